#pragma once

#include "platform/regularfile.h"

#include <QString>

class QByteArray;
class QFile;

// Reads the whole of the regular file at path, opened through openRegularFile, into bytes: what
// is read is exactly what one open file held. A file larger than maxBytes is refused unread
// (EFBIG), and one that changed while it was read (its size or change time moved) is refused too
// (EAGAIN), so that the facts in info, when given, belong to the bytes. False with errno set;
// silent, like openRegularFile.
bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                     struct stat *info = nullptr);

// Opens file read-only on the regular file at path, through openRegularFile, and names it path.
// An existing path that is not a regular file, or that cannot be opened, is refused with a
// warning naming it; a missing one is refused silently, since files come and go while a folder
// is shown.
bool openRegularFile(QFile &file, const QString &path);
