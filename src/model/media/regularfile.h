#pragma once

#include <QString>

#include <sys/stat.h>

class QByteArray;
class QFile;

// Pictures, videos and documents are read only from regular files, or links to them: opening a
// FIFO for reading waits for a writer for ever, and a device may never end or may act on being
// read. A name says nothing about what it is; x.jpg may be either.

// A descriptor open for reading on the regular file at path (closed on exec, blocking reads), or
// -1 with errno set (EINVAL for a FIFO, device, socket or folder). The type is checked before
// the open, so a FIFO or device is never opened, and again on the file opened without waiting
// for a writer, so one swapped in between is refused too. info, when given, gets the opened
// file's facts. Silent: the caller decides what a refusal is worth saying.
int openRegularFile(const QString &path, struct stat *info = nullptr);

// True when path names a regular file (links followed); info, when given, gets its facts. One
// stat; opens nothing. On false errno says why, EINVAL for a path of another type.
bool isRegularFile(const QString &path, struct stat *info = nullptr);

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
