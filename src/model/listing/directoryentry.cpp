/*
 * Builds directory entries either from values the caller already has or, for a single path, from a
 * QFileInfo read of the disk; fields left out keep their defaults of size 0, an invalid time and
 * not a folder.
 */
#include "model/listing/directoryentry.h"

#include <QFileInfo>

DirectoryEntry::DirectoryEntry(const QString &path, const QString &name, qint64 size, const QDateTime &modified,
                               bool isDirectory)
    : path(path)
    , name(name)
    , size(size)
    , modified(modified)
    , isDirectory(isDirectory)
{
}

DirectoryEntry::DirectoryEntry(const QString &path, const QString &name, qint64 size, bool isDirectory)
    : path(path)
    , name(name)
    , size(size)
    , isDirectory(isDirectory)
{
}

DirectoryEntry::DirectoryEntry(const QString &path, const QString &name, bool isDirectory)
    : path(path)
    , name(name)
    , isDirectory(isDirectory)
{
}

DirectoryEntry::DirectoryEntry(const QString &path)
    : path(path)
{
    const QFileInfo info(path);
    name = info.fileName();
    if (info.isDir()) {
        isDirectory = true;
        return;
    }
    size = info.size();
    // Converted to UTC like the times the listing reads with stat, so sameKeys sees equal
    // instants.
    modified = info.lastModified().toUTC();
}
