#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// Pictures, videos, documents and the program's own settings are read only from regular files, or
// links to them: opening a FIFO for reading waits for a writer for ever, and a device may never
// end or may act on being read. A name says nothing about what it is; x.jpg may be either.

// A descriptor open for reading on the regular file at path (closed on exec, blocking reads), or
// -1 with errno set (EINVAL for a FIFO, device, socket or folder). The type is checked before
// the open, so a FIFO or device is never opened, and again on the file opened without waiting
// for a writer, so one swapped in between is refused too. info, when given, gets the opened
// file's facts. Silent: the caller decides what a refusal is worth saying.
int openRegularFile(const QString &path, struct stat *info = nullptr);

// True when path names a regular file (links followed); info, when given, gets its facts. One
// stat; opens nothing. On false errno says why, EINVAL for a path of another type.
bool isRegularFile(const QString &path, struct stat *info = nullptr);

// Reads from fd into data until size bytes are in or the file ends, going on after interrupted
// reads. The count read, or -1 with errno set on a read error.
qint64 readUpTo(int fd, char *data, qint64 size);

// What reading a small file whole found: the settings files and the like, which a program reads
// at start-up and which must neither hold it up nor fill its memory.
struct SmallFileRead {
    enum Status {
        Missing, // nothing at the path (or a dangling link): the caller's defaults apply
        Read,    // a regular file of at most the bound; contents holds it
        Refused, // something else stands there: reason says what, in a few words
    };
    Status status = Missing;
    QByteArray contents;
    QString reason;
};

// Reads the regular file at path whole through openRegularFile, refusing anything that is not a
// regular file and any file larger than maxBytes (checked on the opened file, before reading).
SmallFileRead readSmallRegularFile(const QString &path, qint64 maxBytes);
