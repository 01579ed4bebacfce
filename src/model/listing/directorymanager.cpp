/*
 * Holds the open folder's subfolders and supported files in two vectors kept in the current sort
 * order, filled by one readdir pass and a sort in openDirectory and then changed one entry at a
 * time. Every order question goes through the isBefore template, so whole sorts and single
 * placements agree. Edits come from the program's own calls or from the watcher slots, which turn
 * bare names into paths under the watched folder and call the add, drop, refresh and move methods.
 * Each edit emits a signal carrying the path and the indexes involved.
 */
#include "model/listing/directorymanager.h"

#include "model/listing/watchers/directorywatcher.h"
#include "model/listing/watchers/dummywatcher.h"
#include "model/logging.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <numeric>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The locale whose rules order names. In the C/POSIX locale the collator compares code points and
// ignores numeric mode, so IMG10 would come before IMG2; English rules apply there instead.
QLocale collationLocale()
{
    const QLocale locale = QLocale().collation();
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Invalid times go first, as QDateTime orders them.
qint64 timeKey(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

QDateTime modificationTime(const struct stat &st)
{
    // Nanoseconds are cut to whole milliseconds, the precision QDateTime keeps: 5 s and 999999999
    // ns give 5999 ms.
    const qint64 msecs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    // QFileInfo follows links, so a link to a regular file counts and a broken link does not
    // exist.
    return info.exists() && info.isFile();
}

// Names beginning with "." are hidden and never listed.
bool isHiddenName(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

// Whether a name read from the disk comes back as the same bytes: a name that is not valid in
// the file-name encoding decodes to another name, maybe that of a different file. Only names
// with bytes above ASCII can fail, so the others are not encoded again.
bool survivesDecoding(const char *raw, const QString &decoded)
{
    for (const char *c = raw; *c; ++c) {
        if (uchar(*c) >= 0x80)
            return QFile::encodeName(decoded) == raw;
    }
    return true;
}

// The last component of a path, and the folder part before it as written (not cleaned, so that
// the system resolves "link/.." as it does for the file operations themselves).
void splitPath(const QString &path, QString &folder, QString &name)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    // For "/a/b/c.jpg" the last slash is at 4, giving folder "/a/b" and name "c.jpg"; for "/x" the
    // slash is at 0, so the folder is "/"; for "/" the name comes out empty.
    folder = slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
    name = absolute.mid(slash + 1);
}

bool statFollowing(const QString &path, struct stat &st)
{
    // stat follows links, so a link reports its target's type, size and time; a missing path, a
    // broken link or a refused lookup gives false.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool sameKeys(const DirectoryEntry &a, const DirectoryEntry &b)
{
    // Only the fields a refresh can change and that the size and time orders use; the path is not
    // compared.
    return a.size == b.size && a.modified == b.modified;
}

// Puts entries into the order of the given permutation of their indexes.
void permute(std::vector<DirectoryEntry> &entries, const std::vector<quint32> &order)
{
    // order[i] is the old index of the entry that goes to position i, so for order {2, 0, 1}
    // entries[2] comes first; each index appears once, so each entry is moved exactly once.
    std::vector<DirectoryEntry> sorted;
    sorted.reserve(entries.size());
    for (const quint32 index : order)
        sorted.push_back(std::move(entries[index]));
    entries.swap(sorted);
}

} // namespace

QString DirectoryManager::normalisedPath(const QString &path)
{
    // cleanPath removes ".", ".." and doubled slashes as text without resolving links: "/a/b/../c"
    // becomes "/a/c".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString DirectoryManager::childPath(const QString &folder, const QString &name)
{
    // "/" and "x" give "/x"; "/a" and "x" give "/a/x".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

DirectoryManager::DirectoryManager(QObject *parent)
    : QObject(parent)
    , m_collator(collationLocale())
{
    // Letter case in a name does not decide whether it passes the format pattern.
    m_nameFilter.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    // Runs of digits compare by value, so IMG2 goes before IMG10.
    m_collator.setNumericMode(true);
    readSettings();
    // Read once; later changes arrive through setSortingMode, since readSettings only touches the
    // name filter.
    m_sortingMode = static_cast<SortingMode>(Settings::instance()->sortingMode());
    connect(Settings::instance(), &Settings::settingsChanged, this, &DirectoryManager::readSettings);
}

// The watcher is destroyed with the manager, which ends and joins its thread.
DirectoryManager::~DirectoryManager() = default;

void DirectoryManager::readSettings()
{
    m_nameFilter.setPattern(Settings::instance()->supportedFormatsRegex());
    // Entries already listed are not checked again against a new pattern.
    m_nameFilter.optimize();
}

bool DirectoryManager::passesNameFilter(const QString &name) const
{
    return m_nameFilter.match(name).hasMatch();
}

bool DirectoryManager::isSupportedFile(const QString &path) const
{
    // The pattern is anchored at the end, so the path answers as its name would.
    return !isHiddenName(QFileInfo(path).fileName()) && isRegularFile(path)
           && passesNameFilter(path);
}

// ---------------------------------------------------------------------------------------------
// Reading and sorting

bool DirectoryManager::openDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString folder = normalisedPath(path);
    const QFileInfo info(folder);
    // exists() and isDir() follow links, so a link to a folder is opened under the link's own
    // path.
    if (!info.exists() || !info.isDir()) {
        qCWarning(lcModel) << "Cannot list" << folder
                           << (info.exists() ? "(not a folder)" : "(missing)");
        return false;
    }
    std::vector<DirectoryEntry> files;
    std::vector<DirectoryEntry> dirs;
    // Read into locals first, so a failed read leaves the current listing, path and mode
    // untouched.
    if (!readListing(folder, files, dirs))
        return false;

    m_listMode = 0;
    m_directoryPath = folder;
    m_files.swap(files);
    m_dirs.swap(dirs);
    // Sorted before loaded is emitted, so receivers see the final order.
    sortListing();
    emit loaded(m_directoryPath);
    // Started after loaded; the existing watcher is reused and pointed at the new folder.
    watchDirectory(m_directoryPath);
    return true;
}

// Reads the folder without QDir's sorting and looks at each name before asking the file system
// about it: only folders and files whose names pass the filter are stat'ed (links and entries
// of unknown type are stat'ed to learn what they are). Names beginning with "." are hidden and
// never listed; links are followed, and broken links, sockets, pipes and devices are left out.
bool DirectoryManager::readListing(const QString &folder, std::vector<DirectoryEntry> &files,
                                   std::vector<DirectoryEntry> &dirs) const
{
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        qCWarning(lcModel) << "Cannot list" << folder << ":" << std::strerror(errno);
        return false;
    }
    // Lets fstatat look names up relative to the open folder without building full paths.
    const int fd = dirfd(dir);
    while (const dirent *item = readdir(dir)) {
        // Skips ".", ".." and every hidden name on its first byte, before any decoding.
        if (item->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(item->d_name);
        if (!survivesDecoding(item->d_name, name)) {
            qCWarning(lcModel) << "Not listed, its name is not valid in the file-name encoding:"
                               << QByteArray(item->d_name).toPercentEncoding("/") << "in" << folder;
            continue;
        }
        // Only DT_REG tells a regular file without stat; links, folders and DT_UNKNOWN need
        // fstatat to learn what they are.
        const bool knownFile = item->d_type == DT_REG;
        if (knownFile && !passesNameFilter(name))
            continue;
        struct stat st;
        // Flags 0 follow links; a broken link or a name removed since readdir fails here and is
        // skipped.
        if (fstatat(fd, item->d_name, &st, 0) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            dirs.emplace_back(childPath(folder, name), name, qint64(st.st_size), modificationTime(st), true);
        } else if (S_ISREG(st.st_mode)) {
            // The filter runs only now for links and unknown types, so a link to a folder named
            // like an image is still listed as a folder, while a link to a file needs a passing
            // name.
            if (!knownFile && !passesNameFilter(name))
                continue;
            files.emplace_back(childPath(folder, name), name, qint64(st.st_size), modificationTime(st), false);
        }
    }
    closedir(dir);
    return true;
}

DirectoryManager::Kind DirectoryManager::readEntry(const QString &path, bool anySuffix,
                                                   DirectoryEntry &entry) const
{
    QString folder;
    QString name;
    splitPath(path, folder, name);
    // An empty name (the path "/") or a hidden one is never listed, so it reads as nothing.
    if (name.isEmpty() || isHiddenName(name))
        return Kind::Nothing;
    struct stat st;
    if (!statFollowing(path, st))
        return Kind::Nothing;
    if (S_ISDIR(st.st_mode)) {
        // Same fields as readListing gives, so comparing this entry with a listed one through
        // sameKeys is meaningful.
        entry = DirectoryEntry(path, name, qint64(st.st_size), modificationTime(st), true);
        return Kind::Folder;
    }
    // Sockets, pipes and devices read as nothing; anySuffix skips only the format filter.
    if (!S_ISREG(st.st_mode) || (!anySuffix && !passesNameFilter(name)))
        return Kind::Nothing;
    entry = DirectoryEntry(path, name, qint64(st.st_size), modificationTime(st), false);
    return Kind::File;
}

// The one definition of the listing's orders, for sorting a whole folder and for placing one
// entry. Entries with equal keys are in no particular order.
template<typename NameOrder>
bool DirectoryManager::isBefore(const DirectoryEntry &a, const DirectoryEntry &b,
                                NameOrder nameOrder) const
{
    // Each case returns false for equal keys in both directions, a strict weak order as std::sort
    // and std::upper_bound need.
    switch (m_sortingMode) {
    case SortingMode::SizeAscending:
        return a.size < b.size;
    case SortingMode::SizeDescending:
        return b.size < a.size;
    case SortingMode::TimeAscending:
        // Invalid times go first when ascending and last when descending.
        return timeKey(a.modified) < timeKey(b.modified);
    case SortingMode::TimeDescending:
        return timeKey(b.modified) < timeKey(a.modified);
    case SortingMode::NameDescending:
        // nameOrder is called only in the two name modes, so sortEntries' key vector, left empty
        // in other modes, is never indexed.
        return nameOrder() > 0;
    case SortingMode::NameAscending:
    // Any other value of the mode sorts by name ascending.
    default:
        return nameOrder() < 0;
    }
}

bool DirectoryManager::isBefore(const DirectoryEntry &a, const DirectoryEntry &b) const
{
    // Each comparison here runs the collator's rules on the two paths; used for single placements,
    // where no sort keys are made.
    return isBefore(a, b, [&] { return m_collator.compare(a.path, b.path); });
}

void DirectoryManager::sortListing()
{
    // Folders and files are sorted separately and never mixed.
    sortEntries(m_dirs);
    sortEntries(m_files);
}

// Sorts once, by the order isBefore defines; names compare through collator sort keys made once
// per entry (comparing two keys gives the collator's answer without running its rules again).
void DirectoryManager::sortEntries(std::vector<DirectoryEntry> &entries) const
{
    if (entries.size() < 2)
        return;
    // Indexes are sorted instead of entries, so keys[a] stays aligned with entries[a] throughout,
    // and permute moves each entry once at the end.
    std::vector<quint32> order(entries.size());
    std::iota(order.begin(), order.end(), 0u);
    std::vector<QCollatorSortKey> keys;
    if (m_sortingMode == SortingMode::NameAscending
        || m_sortingMode == SortingMode::NameDescending) {
        keys.reserve(entries.size());
        for (const DirectoryEntry &entry : entries)
            keys.push_back(m_collator.sortKey(entry.path));
    }
    std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
        return isBefore(entries[a], entries[b], [&] { return keys[a].compare(keys[b]); });
    });
    permute(entries, order);
}

int DirectoryManager::insertSortedEntry(std::vector<DirectoryEntry> &entries, const DirectoryEntry &entry)
{
    const auto before
        = [this](const DirectoryEntry &a, const DirectoryEntry &b) { return isBefore(a, b); };
    // upper_bound places the entry after all its equals: sizes {1, 3, 3, 5} ascending and a new 3
    // give index 3. The vector must already be in the current order.
    const auto place = std::upper_bound(entries.begin(), entries.end(), entry, before);
    return int(entries.insert(place, entry) - entries.begin());
}

int DirectoryManager::placeChangedEntry(std::vector<DirectoryEntry> &entries, int index)
{
    const DirectoryEntry &entry = entries[index];
    // Only this entry's keys changed, so if neither neighbour is out of order the whole vector is
    // still sorted.
    const bool afterNext = index + 1 < int(entries.size()) && isBefore(entries[index + 1], entry);
    const bool beforePrevious = index > 0 && isBefore(entry, entries[index - 1]);
    if (!afterNext && !beforePrevious)
        return index;
    // Moved out before the erase, which ends the life of the reference taken above. Sizes {1, 4,
    // 6} with the middle turned into 7: the next entry goes before it, so it is erased, leaving
    // {1, 6}, and reinserted at index 2.
    DirectoryEntry moved = std::move(entries[index]);
    entries.erase(entries.begin() + index);
    return insertSortedEntry(entries, moved);
}

void DirectoryManager::setSortingMode(SortingMode mode)
{
    if (mode == m_sortingMode)
        return;
    m_sortingMode = mode;
    // With at most one entry in each list no order can change, so nothing is re-sorted or
    // reported; the new mode is still kept.
    if (m_files.size() > 1 || m_dirs.size() > 1) {
        sortListing();
        emit sortingChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

QString DirectoryManager::directoryPath() const
{
    // "" when m_listMode is 2 or more; openDirectory sets it to 0.
    return m_listMode < 2 ? m_directoryPath : QString();
}

int DirectoryManager::listMode() const
{
    return m_listMode;
}

SortingMode DirectoryManager::sortingMode() const
{
    return m_sortingMode;
}

int DirectoryManager::fileCount() const
{
    return int(m_files.size());
}

int DirectoryManager::dirCount() const
{
    return int(m_dirs.size());
}

int DirectoryManager::entryCount() const
{
    return fileCount() + dirCount();
}

bool DirectoryManager::isEmpty() const
{
    return m_files.empty();
}

bool DirectoryManager::isFileIndexValid(int index) const
{
    return index >= 0 && index < fileCount();
}

bool DirectoryManager::isDirIndexValid(int index) const
{
    return index >= 0 && index < dirCount();
}

const DirectoryEntry &DirectoryManager::fileEntryAt(int index) const
{
    // m_emptyEntry lives as long as the manager, so the returned reference stays valid for
    // out-of-range indexes too.
    return isFileIndexValid(index) ? m_files[index] : m_emptyEntry;
}

QString DirectoryManager::filePathAt(int index) const
{
    return isFileIndexValid(index) ? m_files[index].path : QString();
}

QString DirectoryManager::fileNameAt(int index) const
{
    return isFileIndexValid(index) ? m_files[index].name : QString();
}

QString DirectoryManager::dirPathAt(int index) const
{
    return isDirIndexValid(index) ? m_dirs[index].path : QString();
}

QString DirectoryManager::dirNameAt(int index) const
{
    return isDirIndexValid(index) ? m_dirs[index].name : QString();
}

int DirectoryManager::indexOfFile(const QString &path) const
{
    // A linear scan using DirectoryEntry's comparison with a path.
    const auto found = std::find(m_files.begin(), m_files.end(), path);
    return found == m_files.end() ? -1 : int(found - m_files.begin());
}

int DirectoryManager::indexOfDir(const QString &path) const
{
    const auto found = std::find(m_dirs.begin(), m_dirs.end(), path);
    return found == m_dirs.end() ? -1 : int(found - m_dirs.begin());
}

bool DirectoryManager::containsFile(const QString &path) const
{
    return indexOfFile(path) != -1;
}

bool DirectoryManager::containsDir(const QString &path) const
{
    return indexOfDir(path) != -1;
}

QString DirectoryManager::firstFile() const
{
    return m_files.empty() ? QString() : m_files.front().path;
}

QString DirectoryManager::lastFile() const
{
    return m_files.empty() ? QString() : m_files.back().path;
}

QString DirectoryManager::nextOf(const QString &path) const
{
    const int index = indexOfFile(path);
    // No wrapping: the last file gives "", as filePathAt does past the end.
    return index == -1 ? QString() : filePathAt(index + 1);
}

QString DirectoryManager::prevOf(const QString &path) const
{
    const int index = indexOfFile(path);
    // The first file gives "", because index -1 is out of range.
    return index == -1 ? QString() : filePathAt(index - 1);
}

QDateTime DirectoryManager::lastModified(const QString &path) const
{
    if (!containsFile(path))
        return QDateTime();
    // Read from the disk, not from the stored entry, and turned into UTC like the listing's times.
    return QFileInfo(path).lastModified().toUTC();
}

QStringList DirectoryManager::fileList() const
{
    QStringList paths;
    paths.reserve(fileCount());
    for (const DirectoryEntry &entry : m_files)
        paths << entry.path;
    return paths;
}

bool DirectoryManager::isWatching() const
{
    // No watcher exists before the first folder is watched.
    return m_watcher && m_watcher->isObserving();
}

bool DirectoryManager::isOpenFolder(const QString &folder) const
{
    if (m_directoryPath.isEmpty() || folder.isEmpty())
        return false;
    struct stat open;
    struct stat other;
    // Both paths follow links, so "/home/u/link" and "/home/u/pics" match when the link points at
    // the folder.
    return statFollowing(m_directoryPath, open) && statFollowing(folder, other)
           && open.st_dev == other.st_dev && open.st_ino == other.st_ino;
}

QString DirectoryManager::listedPathOf(const QString &path) const
{
    if (path.isEmpty() || m_directoryPath.isEmpty())
        return QString();
    QString folder;
    QString name;
    splitPath(path, folder, name);
    // "." or ".." would name a folder itself or its parent, not an entry in it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // Open "/home/u/pics" and path "/home/u/link/a.jpg" with link pointing there: the folder part
    // stats to the same device and inode, giving "/home/u/pics/a.jpg".
    return isOpenFolder(folder) ? childPath(m_directoryPath, name) : QString();
}

// ---------------------------------------------------------------------------------------------
// Changes

bool DirectoryManager::addFileToListing(const QString &path)
{
    // Refusing a listed path keeps each path in the listing once.
    if (!isRegularFile(path) || containsFile(path))
        return false;
    // The constructor reads the file again for its name, size and time.
    insertSortedEntry(m_files, DirectoryEntry(path));
    emit fileAdded(path);
    return true;
}

bool DirectoryManager::addSupportedFile(const QString &path)
{
    if (!isSupportedFile(path))
        return false;
    return addFileToListing(path);
}

bool DirectoryManager::addDirToListing(const QString &path)
{
    if (containsDir(path))
        return false;
    DirectoryEntry entry;
    // A path that does not read as a visible folder (hidden, gone, or not a folder) is still
    // listed, with size 0 and an invalid time.
    if (readEntry(path, false, entry) != Kind::Folder)
        entry = DirectoryEntry(path, QFileInfo(path).fileName(), true);
    insertSortedEntry(m_dirs, entry);
    emit dirAdded(path);
    return true;
}

void DirectoryManager::replaceFileEntry(int index, const DirectoryEntry &fresh,
                                        bool reportUnchanged)
{
    // Copied, since placeChangedEntry moves entries within the vector.
    const QString path = m_files[index].path;
    const bool changed = !sameKeys(m_files[index], fresh);
    if (changed) {
        m_files[index].size = fresh.size;
        m_files[index].modified = fresh.modified;
        const int indexTo = placeChangedEntry(m_files, index);
        // A move is reported as a rename onto the same path, with the old and new indexes.
        if (indexTo != index)
            emit fileRenamed(path, index, path, indexTo);
    }
    // refreshFileInListing passes true, so an explicit refresh always reports; updateFromDisk
    // passes false and stays silent when the keys agree.
    if (changed || reportUnchanged)
        emit fileModified(path);
}

void DirectoryManager::replaceDirEntry(int index, const DirectoryEntry &fresh)
{
    // Folders get no modification signal; only a move is reported.
    if (sameKeys(m_dirs[index], fresh))
        return;
    const QString path = m_dirs[index].path;
    m_dirs[index].size = fresh.size;
    m_dirs[index].modified = fresh.modified;
    const int indexTo = placeChangedEntry(m_dirs, index);
    if (indexTo != index)
        emit dirRenamed(path, index, path, indexTo);
}

void DirectoryManager::refreshFileInListing(const QString &path)
{
    const int index = indexOfFile(path);
    if (index == -1)
        return;
    DirectoryEntry fresh;
    // anySuffix keeps a listed file of any suffix; anything else now at the path is sorted out by
    // updateFromDisk.
    if (readEntry(path, true, fresh) != Kind::File) {
        updateFromDisk(path);
        return;
    }
    replaceFileEntry(index, fresh, true);
}

void DirectoryManager::updateFromDisk(const QString &path)
{
    // The folder is compared as a string, so other spellings of the open folder are ignored;
    // listedPathOf maps them first.
    if (path.isEmpty() || m_directoryPath.isEmpty()
        || QFileInfo(path).absolutePath() != m_directoryPath)
        return;
    const int fileIndex = indexOfFile(path);
    DirectoryEntry fresh;
    // A file listed whatever its suffix stays listed while it is a regular file.
    const Kind kind = readEntry(path, fileIndex != -1, fresh);
    // Whatever the path no longer is leaves its list: a file that became a folder is dropped from
    // the files, then added to the folders below; nothing at the path drops it from both. Removals
    // are thus reported before additions.
    if (kind != Kind::File)
        dropFromListing(path);
    if (kind != Kind::Folder)
        dropDirFromListing(path);
    if (kind == Kind::File) {
        if (fileIndex == -1) {
            insertSortedEntry(m_files, fresh);
            emit fileAdded(path);
        } else {
            replaceFileEntry(fileIndex, fresh, false);
        }
    } else if (kind == Kind::Folder) {
        const int dirIndex = indexOfDir(path);
        if (dirIndex == -1) {
            insertSortedEntry(m_dirs, fresh);
            emit dirAdded(path);
        } else {
            replaceDirEntry(dirIndex, fresh);
        }
    }
}

void DirectoryManager::dropFromListing(const QString &path)
{
    const int index = indexOfFile(path);
    if (index == -1)
        return;
    m_files.erase(m_files.begin() + index);
    // The index reported is the one the file had before the erase.
    emit fileRemoved(path, index);
}

void DirectoryManager::dropDirFromListing(const QString &path)
{
    const int index = indexOfDir(path);
    if (index == -1)
        return;
    m_dirs.erase(m_dirs.begin() + index);
    emit dirRemoved(path, index);
}

void DirectoryManager::moveInListing(const QString &path, const QString &newName)
{
    // The new path is built from the old path's folder as text.
    const QString newPath = childPath(QFileInfo(path).absolutePath(), newName);
    // A folder listed at the new name (a link to a folder) was replaced by the file.
    if (newPath != path && containsDir(newPath) && !QFileInfo(newPath).isDir())
        dropDirFromListing(newPath);
    // An unlisted old path: the new name is added if supported, or refreshed if it was already
    // listed.
    if (!containsFile(path)) {
        if (!containsFile(newPath))
            addSupportedFile(newPath);
        else
            refreshFileInListing(newPath);
        return;
    }
    // A rename onto a hidden or unsupported name, or onto something no longer a regular file,
    // takes the file out of the listing.
    if (!isSupportedFile(newPath)) {
        dropFromListing(path);
        return;
    }
    // A rename onto its own name changed nothing but, at most, the file's data.
    if (newPath == path) {
        refreshFileInListing(path);
        return;
    }
    const int replaced = indexOfFile(newPath);
    // A listed file at the new name was overwritten by the rename and is reported removed on its
    // own.
    if (replaced != -1) {
        m_files.erase(m_files.begin() + replaced);
        emit fileRemoved(newPath, replaced);
    }
    // Looked up after that removal, which may have shifted it, so the reported index matches the
    // vector at this point.
    const int indexFrom = indexOfFile(path);
    m_files.erase(m_files.begin() + indexFrom);
    DirectoryEntry entry(newPath);
    entry.name = newName;
    const int indexTo = insertSortedEntry(m_files, entry);
    // indexFrom counts in the vector before the old entry's removal, indexTo after the new entry's
    // insertion.
    emit fileRenamed(path, indexFrom, newPath, indexTo);
}

void DirectoryManager::moveDirInListing(const QString &path, const QString &newName)
{
    const QString newPath = childPath(QFileInfo(path).absolutePath(), newName);
    // A folder renamed onto its own name has nothing to refresh.
    if (newPath == path)
        return;
    // An unlisted old folder: the disk decides what the new path shows.
    if (!containsDir(path)) {
        updateFromDisk(newPath);
        return;
    }
    DirectoryEntry entry;
    if (readEntry(newPath, false, entry) != Kind::Folder) {
        // Not a visible folder there (a hidden name, or the disk changed again).
        dropDirFromListing(path);
        updateFromDisk(newPath);
        return;
    }
    // A folder renamed onto an empty folder or a file replaces it; the listing keeps each path
    // once.
    dropDirFromListing(newPath);
    dropFromListing(newPath);
    // Taken after those drops, which may have shifted it.
    const int indexFrom = indexOfDir(path);
    m_dirs.erase(m_dirs.begin() + indexFrom);
    // The entry from readEntry already carries the new path and fresh size and time.
    const int indexTo = insertSortedEntry(m_dirs, entry);
    emit dirRenamed(path, indexFrom, newPath, indexTo);
}

// ---------------------------------------------------------------------------------------------
// Watching

void DirectoryManager::watchDirectory(const QString &path)
{
    if (!m_watcher)
        m_watcher = std::make_unique<DummyWatcher>();
    DirectoryWatcher *watcher = m_watcher.get();
    // UniqueConnection lets every opened folder call this again without doubling the connections
    // and handling each report twice.
    connect(watcher, &DirectoryWatcher::fileCreated, this, &DirectoryManager::onFileAddedExternal,
            Qt::UniqueConnection);
    connect(watcher, &DirectoryWatcher::fileDeleted, this, &DirectoryManager::onFileRemovedExternal,
            Qt::UniqueConnection);
    connect(watcher, &DirectoryWatcher::fileModified, this, &DirectoryManager::onFileModifiedExternal,
            Qt::UniqueConnection);
    connect(watcher, &DirectoryWatcher::fileRenamed, this, &DirectoryManager::onFileRenamedExternal,
            Qt::UniqueConnection);
    // The path is set before observing starts.
    watcher->setWatchPath(path);
    watcher->observe();
}

void DirectoryManager::watchDirectoryIfSet(const QString &path)
{
    if (!path.isEmpty())
        watchDirectory(path);
}

void DirectoryManager::unwatchDirectory()
{
    if (!m_watcher)
        return;
    // Observing stops before the slots are disconnected; watchDirectory connects them again.
    m_watcher->stopObserving();
    disconnect(m_watcher.get(), &DirectoryWatcher::fileCreated, this, &DirectoryManager::onFileAddedExternal);
    disconnect(m_watcher.get(), &DirectoryWatcher::fileDeleted, this, &DirectoryManager::onFileRemovedExternal);
    disconnect(m_watcher.get(), &DirectoryWatcher::fileModified, this, &DirectoryManager::onFileModifiedExternal);
    disconnect(m_watcher.get(), &DirectoryWatcher::fileRenamed, this, &DirectoryManager::onFileRenamedExternal);
}

void DirectoryManager::onFileAddedExternal(const QString &fileName)
{
    // Built from the watcher's path; the result matches listed paths only while that path is the
    // open folder's spelling.
    const QString path = childPath(m_watcher->watchPath(), fileName);
    // isDir follows links, so a link to a folder joins the folders; anything else must pass
    // addSupportedFile's checks.
    if (QFileInfo(path).isDir())
        addDirToListing(path);
    else
        addSupportedFile(path);
}

void DirectoryManager::onFileRemovedExternal(const QString &fileName)
{
    const QString path = childPath(m_watcher->watchPath(), fileName);
    // The entry is gone and its kind cannot be read, so both lists are tried; each drop does
    // nothing when the path is absent.
    dropDirFromListing(path);
    dropFromListing(path);
}

void DirectoryManager::onFileModifiedExternal(const QString &fileName)
{
    // Unlisted names are ignored by refreshFileInListing.
    refreshFileInListing(childPath(m_watcher->watchPath(), fileName));
}

void DirectoryManager::onFileRenamedExternal(const QString &oldFileName, const QString &newFileName)
{
    const QString folder = m_watcher->watchPath();
    // The new name's state on disk decides whether a folder or a file moved.
    if (QFileInfo(childPath(folder, newFileName)).isDir())
        moveDirInListing(childPath(folder, oldFileName), newFileName);
    else
        moveInListing(childPath(folder, oldFileName), newFileName);
}
