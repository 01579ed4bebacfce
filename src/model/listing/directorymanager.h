#pragma once

#include "model/listing/directoryentry.h"
#include "core/sortingmode.h"

#include <QCollator>
#include <QDateTime>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <vector>

class DirectoryWatcher;

// The listing of the open folder: its subfolders and its files of supported formats, in two
// lists kept in the current sort order. A folder is read in one go when it is opened; after that
// the lists change one entry at a time, through the program's own file operations, and every
// change is reported with the path and the index involved. Lives on the GUI thread.
//
// Paths compare as exact strings. The opened folder's path is made absolute and cleaned once
// (links are kept as they are); entries read from it are that path, "/" and the name. A path
// spelled another way (through a link to the folder, "..") is mapped to the listed spelling by
// listedPathOf, which knows the open folder by its device and inode.
//
// Names that do not survive decoding and encoding again (bytes that are not valid in the
// file-name encoding) are never listed: their decoded name is another file's name, and acting
// on it would act on that file.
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
    // folder that is missing, not a folder or unreadable, which is logged.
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
    // The listed spelling of a path whose folder is the open folder, however that folder is
    // named (a link to it, "..", another mount of it): the open folder's path, "/" and the
    // name; "" when the path lies elsewhere or no folder is open. The path need not exist.
    QString listedPathOf(const QString &path) const;
    // Whether folder is the open folder: the same device and inode.
    bool isOpenFolder(const QString &folder) const;

    // Lists an existing regular file that is not listed yet, whatever its suffix.
    bool addFileToListing(const QString &path);
    // As addFileToListing, for files of supported formats only.
    bool addSupportedFile(const QString &path);
    bool addDirToListing(const QString &path);
    // Re-reads a listed file and reports it modified; a changed entry moves to the place the
    // order gives it (reported as a rename onto the same path). A path that is no longer a
    // regular file is handled as updateFromDisk does.
    void refreshFileInListing(const QString &path);
    // Makes the listing agree with the disk at one listed spelling of a path of the open folder:
    // the entry a fresh read of the folder would give there (a file, a folder or nothing)
    // replaces what the listing holds, and each change is reported. A listed file of an
    // unsupported suffix stays while it is a regular file. Reports nothing when they agree.
    void updateFromDisk(const QString &path);
    void dropFromListing(const QString &path);
    void dropDirFromListing(const QString &path);
    // Follow a rename on disk of a file or a folder (newName is a bare name in the same
    // folder); whatever the listing held at the new name is replaced.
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
    enum class Kind { Nothing, File, Folder };

    bool readListing(const QString &folder, std::vector<DirectoryEntry> &files,
                     std::vector<DirectoryEntry> &dirs) const;
    // What a fresh read of the folder would list at path; anySuffix also takes a regular file
    // whose name the format filter refuses.
    Kind readEntry(const QString &path, bool anySuffix, DirectoryEntry &entry) const;
    // Whether a goes before b in the current order. Names compare through nameOrder, which
    // gives the collator's answer for the two paths (<0, 0, >0).
    template <typename NameOrder>
    bool isBefore(const DirectoryEntry &a, const DirectoryEntry &b, NameOrder nameOrder) const;
    bool isBefore(const DirectoryEntry &a, const DirectoryEntry &b) const;
    void sortListing();
    void sortEntries(std::vector<DirectoryEntry> &entries) const;
    // Inserts after every entry equal to it under the current order; returns its index.
    int insertSortedEntry(std::vector<DirectoryEntry> &entries, const DirectoryEntry &entry);
    // Puts entries[index], whose keys changed, where the order wants it when its neighbours
    // say it is out of place; returns its index.
    int placeChangedEntry(std::vector<DirectoryEntry> &entries, int index);
    // Replaces a listed file's entry by a fresh one; reports a move and, when
    // reportUnchanged or the entry changed, a modification.
    void replaceFileEntry(int index, const DirectoryEntry &fresh, bool reportUnchanged);
    void replaceDirEntry(int index, const DirectoryEntry &fresh);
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
