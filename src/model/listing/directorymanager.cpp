#include "model/listing/directorymanager.h"

#include "model/listing/watchers/directorywatcher.h"
#include "model/listing/watchers/dummywatcher.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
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
    const qint64 msecs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// Puts entries into the order of the given permutation of their indexes.
void permute(std::vector<DirectoryEntry> &entries, const std::vector<quint32> &order)
{
    std::vector<DirectoryEntry> sorted;
    sorted.reserve(entries.size());
    for (const quint32 index : order)
        sorted.push_back(std::move(entries[index]));
    entries.swap(sorted);
}

} // namespace

QString DirectoryManager::normalisedPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString DirectoryManager::childPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

DirectoryManager::DirectoryManager(QObject *parent)
    : QObject(parent)
    , m_collator(collationLocale())
{
    m_nameFilter.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    m_collator.setNumericMode(true);
    readSettings();
    m_sortingMode = static_cast<SortingMode>(Settings::instance()->sortingMode());
    connect(Settings::instance(), &Settings::settingsChanged, this, &DirectoryManager::readSettings);
}

// The watcher is destroyed with the manager, which ends and joins its thread.
DirectoryManager::~DirectoryManager() = default;

void DirectoryManager::readSettings()
{
    m_nameFilter.setPattern(Settings::instance()->supportedFormatsRegex());
    m_nameFilter.optimize();
}

bool DirectoryManager::passesNameFilter(const QString &name) const
{
    return m_nameFilter.match(name).hasMatch();
}

bool DirectoryManager::isSupportedFile(const QString &path) const
{
    // The pattern is anchored at the end, so the path answers as its name would.
    return isRegularFile(path) && passesNameFilter(path);
}

// ---------------------------------------------------------------------------------------------
// Reading and sorting

bool DirectoryManager::openDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString folder = normalisedPath(path);
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir() || !QDir(folder).isReadable())
        return false;
    std::vector<DirectoryEntry> files;
    std::vector<DirectoryEntry> dirs;
    if (!readListing(folder, files, dirs))
        return false;

    m_listMode = 0;
    m_directoryPath = folder;
    m_files.swap(files);
    m_dirs.swap(dirs);
    sortListing();
    emit loaded(m_directoryPath);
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
    if (!dir)
        return false;
    const int fd = dirfd(dir);
    while (const dirent *item = readdir(dir)) {
        if (item->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(item->d_name);
        const bool knownFile = item->d_type == DT_REG;
        if (knownFile && !passesNameFilter(name))
            continue;
        struct stat st;
        if (fstatat(fd, item->d_name, &st, 0) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            dirs.emplace_back(childPath(folder, name), name, qint64(st.st_size), modificationTime(st), true);
        } else if (S_ISREG(st.st_mode)) {
            if (!knownFile && !passesNameFilter(name))
                continue;
            files.emplace_back(childPath(folder, name), name, qint64(st.st_size), modificationTime(st), false);
        }
    }
    closedir(dir);
    return true;
}

DirectoryManager::Comparator DirectoryManager::comparatorFor(SortingMode mode) const
{
    using Entry = DirectoryEntry;
    switch (mode) {
    case SortingMode::NameDescending:
        return [this](const Entry &a, const Entry &b) { return m_collator.compare(a.path, b.path) > 0; };
    case SortingMode::SizeAscending:
        return [](const Entry &a, const Entry &b) { return a.size < b.size; };
    case SortingMode::SizeDescending:
        return [](const Entry &a, const Entry &b) { return b.size < a.size; };
    case SortingMode::TimeAscending:
        return [](const Entry &a, const Entry &b) { return timeKey(a.modified) < timeKey(b.modified); };
    case SortingMode::TimeDescending:
        return [](const Entry &a, const Entry &b) { return timeKey(b.modified) < timeKey(a.modified); };
    case SortingMode::NameAscending:
    default:
        return [this](const Entry &a, const Entry &b) { return m_collator.compare(a.path, b.path) < 0; };
    }
}

void DirectoryManager::sortListing()
{
    sortEntries(m_dirs);
    sortEntries(m_files);
}

// Sorts once by keys made once per entry: collator sort keys for the name orders (comparing
// two keys gives the collator's answer without running its rules again) and plain numbers for
// the others. Entries with equal keys end up in no particular order.
void DirectoryManager::sortEntries(std::vector<DirectoryEntry> &entries) const
{
    if (entries.size() < 2)
        return;
    std::vector<quint32> order(entries.size());
    std::iota(order.begin(), order.end(), 0u);
    switch (m_sortingMode) {
    case SortingMode::SizeAscending:
    case SortingMode::SizeDescending: {
        const bool ascending = m_sortingMode == SortingMode::SizeAscending;
        std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
            return ascending ? entries[a].size < entries[b].size : entries[b].size < entries[a].size;
        });
        break;
    }
    case SortingMode::TimeAscending:
    case SortingMode::TimeDescending: {
        const bool ascending = m_sortingMode == SortingMode::TimeAscending;
        std::vector<qint64> keys;
        keys.reserve(entries.size());
        for (const DirectoryEntry &entry : entries)
            keys.push_back(timeKey(entry.modified));
        std::sort(order.begin(), order.end(),
                  [&](quint32 a, quint32 b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
        break;
    }
    default: {
        const bool ascending = m_sortingMode != SortingMode::NameDescending;
        std::vector<QCollatorSortKey> keys;
        keys.reserve(entries.size());
        for (const DirectoryEntry &entry : entries)
            keys.push_back(m_collator.sortKey(entry.path));
        std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
            const int result = keys[a].compare(keys[b]);
            return ascending ? result < 0 : result > 0;
        });
        break;
    }
    }
    permute(entries, order);
}

int DirectoryManager::insertSortedEntry(std::vector<DirectoryEntry> &entries, const DirectoryEntry &entry)
{
    const auto place = std::upper_bound(entries.begin(), entries.end(), entry, comparatorFor(m_sortingMode));
    return int(entries.insert(place, entry) - entries.begin());
}

void DirectoryManager::setSortingMode(SortingMode mode)
{
    if (mode == m_sortingMode)
        return;
    m_sortingMode = mode;
    if (m_files.size() > 1 || m_dirs.size() > 1) {
        sortListing();
        emit sortingChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

QString DirectoryManager::directoryPath() const
{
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
    return index == -1 ? QString() : filePathAt(index + 1);
}

QString DirectoryManager::prevOf(const QString &path) const
{
    const int index = indexOfFile(path);
    return index == -1 ? QString() : filePathAt(index - 1);
}

QDateTime DirectoryManager::lastModified(const QString &path) const
{
    if (!containsFile(path))
        return QDateTime();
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
    return m_watcher && m_watcher->isObserving();
}

// ---------------------------------------------------------------------------------------------
// Changes

bool DirectoryManager::addFileToListing(const QString &path)
{
    if (!isRegularFile(path) || containsFile(path))
        return false;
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
    insertSortedEntry(m_dirs, DirectoryEntry(path, QFileInfo(path).fileName(), true));
    emit dirAdded(path);
    return true;
}

void DirectoryManager::refreshFileInListing(const QString &path)
{
    const int index = indexOfFile(path);
    if (index == -1)
        return;
    DirectoryEntry fresh(path);
    if (fresh.modified != m_files[index].modified)
        m_files[index] = std::move(fresh);
    emit fileModified(path);
}

void DirectoryManager::dropFromListing(const QString &path)
{
    const int index = indexOfFile(path);
    if (index == -1)
        return;
    m_files.erase(m_files.begin() + index);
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
    const QString newPath = childPath(QFileInfo(path).absolutePath(), newName);
    if (!containsFile(path)) {
        if (!containsFile(newPath))
            addSupportedFile(newPath);
        else
            refreshFileInListing(newPath);
        return;
    }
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
    if (replaced != -1) {
        m_files.erase(m_files.begin() + replaced);
        emit fileRemoved(newPath, replaced);
    }
    const int indexFrom = indexOfFile(path);
    m_files.erase(m_files.begin() + indexFrom);
    DirectoryEntry entry(newPath);
    entry.name = newName;
    const int indexTo = insertSortedEntry(m_files, entry);
    emit fileRenamed(path, indexFrom, newPath, indexTo);
}

void DirectoryManager::moveDirInListing(const QString &path, const QString &newName)
{
    const QString newPath = childPath(QFileInfo(path).absolutePath(), newName);
    if (newPath == path || !containsDir(path))
        return;
    // A folder renamed onto an empty folder replaces it; the listing keeps each path once.
    dropDirFromListing(newPath);
    const int indexFrom = indexOfDir(path);
    m_dirs.erase(m_dirs.begin() + indexFrom);
    const int indexTo = insertSortedEntry(m_dirs, DirectoryEntry(newPath, newName, true));
    emit dirRenamed(path, indexFrom, newPath, indexTo);
}

// ---------------------------------------------------------------------------------------------
// Watching

void DirectoryManager::watchDirectory(const QString &path)
{
    if (!m_watcher)
        m_watcher = std::make_unique<DummyWatcher>();
    DirectoryWatcher *watcher = m_watcher.get();
    connect(watcher, &DirectoryWatcher::fileCreated, this, &DirectoryManager::onFileAddedExternal,
            Qt::UniqueConnection);
    connect(watcher, &DirectoryWatcher::fileDeleted, this, &DirectoryManager::onFileRemovedExternal,
            Qt::UniqueConnection);
    connect(watcher, &DirectoryWatcher::fileModified, this, &DirectoryManager::onFileModifiedExternal,
            Qt::UniqueConnection);
    connect(watcher, &DirectoryWatcher::fileRenamed, this, &DirectoryManager::onFileRenamedExternal,
            Qt::UniqueConnection);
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
    m_watcher->stopObserving();
    disconnect(m_watcher.get(), &DirectoryWatcher::fileCreated, this, &DirectoryManager::onFileAddedExternal);
    disconnect(m_watcher.get(), &DirectoryWatcher::fileDeleted, this, &DirectoryManager::onFileRemovedExternal);
    disconnect(m_watcher.get(), &DirectoryWatcher::fileModified, this, &DirectoryManager::onFileModifiedExternal);
    disconnect(m_watcher.get(), &DirectoryWatcher::fileRenamed, this, &DirectoryManager::onFileRenamedExternal);
}

void DirectoryManager::onFileAddedExternal(const QString &fileName)
{
    const QString path = childPath(m_watcher->watchPath(), fileName);
    if (QFileInfo(path).isDir())
        addDirToListing(path);
    else
        addSupportedFile(path);
}

void DirectoryManager::onFileRemovedExternal(const QString &fileName)
{
    const QString path = childPath(m_watcher->watchPath(), fileName);
    dropDirFromListing(path);
    dropFromListing(path);
}

void DirectoryManager::onFileModifiedExternal(const QString &fileName)
{
    refreshFileInListing(childPath(m_watcher->watchPath(), fileName));
}

void DirectoryManager::onFileRenamedExternal(const QString &oldFileName, const QString &newFileName)
{
    const QString folder = m_watcher->watchPath();
    if (QFileInfo(childPath(folder, newFileName)).isDir())
        moveDirInListing(childPath(folder, oldFileName), newFileName);
    else
        moveInListing(childPath(folder, oldFileName), newFileName);
}
