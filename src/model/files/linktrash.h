#pragma once

#include <QString>

// Moves the symbolic link at path itself into the freedesktop trash of the file system the link
// lies on, with its record in the trash's "info" folder; what the link points to is never
// touched. (Qt's own trashing picks the trash by where a link points, and so fails for a link to
// another file system.) False, with the link left in place and a warning, when no trash can be
// set up there or the move fails.
bool moveLinkToTrash(const QString &path);
