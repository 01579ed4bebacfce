#pragma once

#include <QString>

// A folder only this user can enter, for local sockets: $XDG_RUNTIME_DIR when it is a folder
// owned by the effective user with no access for group or others; otherwise a folder of our own
// under the home folder's cache, created with mode 0700 (never the shared /tmp). The folder is
// never re-moded: one that is too open is not used. Empty, with a warning, when neither will do.
QString privateRuntimeDir();

// True when path is a folder (not a link) owned by the effective user with mode 0700 or stricter.
bool isPrivateFolder(const QString &path);
