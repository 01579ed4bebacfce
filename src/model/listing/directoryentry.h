#pragma once

#include <QDateTime>
#include <QString>

// One listed file or folder of the open folder, copied freely.
//
// Modification times read by the listing are in UTC: turning each one into local time costs a
// time-zone look-up, which dominates reading a large folder. They compare as the same instants;
// use toLocalTime() to show one.
class DirectoryEntry
{
public:
    DirectoryEntry() = default;
    DirectoryEntry(const QString &path, const QString &name, qint64 size, const QDateTime &modified,
                   bool isDirectory);
    DirectoryEntry(const QString &path, const QString &name, qint64 size, bool isDirectory);
    DirectoryEntry(const QString &path, const QString &name, bool isDirectory);
    // Reads the file system, following links: a folder gets size 0 and no time; anything else
    // (also a missing path) its size and modification time.
    explicit DirectoryEntry(const QString &path);

    // An entry stands for its path; paths compare exactly, case included.
    bool operator==(const QString &otherPath) const { return path == otherPath; }

    QString path;
    QString name;
    qint64 size = 0;
    QDateTime modified;
    bool isDirectory = false;
};
