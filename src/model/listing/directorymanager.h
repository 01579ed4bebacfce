#pragma once

#include "model/listing/directoryentry.h"
#include "model/listing/sortingmode.h"

#include <QCollator>
#include <QDateTime>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class DirectoryWatcher;

// The listing of the open folder: its subfolders and its files of supported formats, in two
// lists kept in the current sort order. A folder is read in one go when it is opened; after that
// the lists change one entry at a time, through the program's own file operations, and every
// change is reported with the path and the index involved. Lives on the GUI thread.
//
// Paths compare as exact strings. The opened folder's path is made absolute and cleaned once
// (links are kept as they are); entries read from it are that path, "/" and the name.
class DirectoryManager : public QObject
{
    Q_OBJECT

public:
    explicit DirectoryManager(QObject *parent = nullptr);
    ~DirectoryManager() override;

    // The form the listing gives to the folder it opens: absolute and cleaned, links kept.
    static QString normalisedPath(const QString &path);
    // The path of a name inside a folder; the root folder gets no second slash.
    static QString childPath(const QString &folder, const QString &name);

    // Replaces the listing with the folder's; false (and no change) for an empty path or a
    // folder that is missing, not a folder or unreadable.
    bool openDirectory(const QString &path);
    // The opened folder, as normalised by openDirectory.
    QString directoryPath() const;
    int listMode() const;
    SortingMode sortingMode() const;
    void setSortingMode(SortingMode mode);

    int fileCount() const;
    int dirCount() const;
    int entryCount() const;
    bool isEmpty() const; // no files; subfolders do not count
    bool isFileIndexValid(int index) const;
    bool isDirIndexValid(int index) const;
    // An empty entry when the index is out of range.
    const DirectoryEntry &fileEntryAt(int index) const;
    // "" when the index is out of range.
    QString filePathAt(int index) const;
    QString fileNameAt(int index) const;
    QString dirPathAt(int index) const;
    QString dirNameAt(int index) const;
    // -1 when the path is not listed.
    int indexOfFile(const QString &path) const;
    int indexOfDir(const QString &path) const;
    bool containsFile(const QString &path) const;
    bool containsDir(const QString &path) const;
    // "" when there is no such file.
    QString firstFile() const;
    QString lastFile() const;
    QString nextOf(const QString &path) const;
    QString prevOf(const QString &path) const;
    // A listed file's modification time read afresh from the disk; invalid for anything else.
    QDateTime lastModified(const QString &path) const;
    QStringList fileList() const;
    bool isWatching() const;

    // Lists an existing regular file that is not listed yet, whatever its suffix.
    bool addFileToListing(const QString &path);
    // As addFileToListing, for files of supported formats only.
    bool addSupportedFile(const QString &path);
    bool addDirToListing(const QString &path);
    // Re-reads a listed file; a changed entry keeps its place in the list.
    void refreshFileInListing(const QString &path);
    void dropFromListing(const QString &path);
    void dropDirFromListing(const QString &path);
    // Follows a rename on disk of a file (newName is a bare name in the same folder).
    void moveInListing(const QString &path, const QString &newName);
    void moveDirInListing(const QString &path, const QString &newName);

    void watchDirectory(const QString &path);
    void watchDirectoryIfSet(const QString &path);
    void unwatchDirectory();

signals:
    void loaded(const QString &path);
    void sortingChanged();
    void fileRemoved(const QString &filePath, int index);
    void fileModified(const QString &filePath);
    void fileAdded(const QString &filePath);
    void fileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo);
    void dirRemoved(const QString &dirPath, int index);
    void dirAdded(const QString &dirPath);
    void dirRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo);

private slots:
    // Reports of the folder watcher, each with a name inside the watched folder.
    void onFileAddedExternal(const QString &fileName);
    void onFileRemovedExternal(const QString &fileName);
    void onFileModifiedExternal(const QString &fileName);
    void onFileRenamedExternal(const QString &oldFileName, const QString &newFileName);
    void readSettings();

private:
    using Comparator = std::function<bool(const DirectoryEntry &, const DirectoryEntry &)>;

    // Whether a goes before b in the given order.
    Comparator comparatorFor(SortingMode mode) const;
    bool readListing(const QString &folder, std::vector<DirectoryEntry> &files,
                     std::vector<DirectoryEntry> &dirs) const;
    void sortListing();
    void sortEntries(std::vector<DirectoryEntry> &entries) const;
    // Inserts after every entry equal to it under the current order; returns its index.
    int insertSortedEntry(std::vector<DirectoryEntry> &entries, const DirectoryEntry &entry);
    bool passesNameFilter(const QString &name) const;
    bool isSupportedFile(const QString &path) const;

    QRegularExpression m_nameFilter;
    QCollator m_collator;
    std::vector<DirectoryEntry> m_files;
    std::vector<DirectoryEntry> m_dirs;
    const DirectoryEntry m_emptyEntry;
    QString m_directoryPath;
    std::unique_ptr<DirectoryWatcher> m_watcher;
    SortingMode m_sortingMode = SortingMode::NameAscending;
    int m_listMode = 0;
};
