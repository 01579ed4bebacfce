#pragma once

#include "platform/regularfile.h"

#include <QString>

class QFile;

// Opens file read-only on the regular file at path, through openRegularFile, and names it path.
// An existing path that is not a regular file, or that cannot be opened, is refused with a
// warning naming it; a missing one is refused silently, since files come and go while a folder
// is shown.
bool openRegularFile(QFile &file, const QString &path);
