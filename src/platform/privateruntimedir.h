#pragma once

#include <QByteArray>
#include <QString>

// A folder only this user can enter, for local sockets: $XDG_RUNTIME_DIR when it is a folder
// owned by the effective user with no access for group or others; otherwise a folder of our own
// under the home folder's cache, created with mode 0700 (never the shared /tmp). The folder is
// never re-moded: one that is too open is not used. Empty, with a warning, when neither will do.
QString privateRuntimeDir();

// True when path is a folder (not a link) owned by the effective user with mode 0700 or stricter.
bool isPrivateFolder(const QString &path);

// A descriptor on the folder at path (closed on exec) when it is a private folder as above,
// checked on the descriptor itself and opened without following a link; -1 otherwise.
int openPrivateFolder(const QString &path);

// A descriptor (read-write, closed on exec) on the file name inside the folder open as folderFd,
// made with mode 0600 when missing; -1 unless it is a regular file of the effective user (a
// link is not followed).
int openPrivateFile(int folderFd, const QByteArray &name);
