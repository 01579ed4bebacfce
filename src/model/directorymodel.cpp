/*
 * Keeps the open folder's listing, a cache of built documents and the background work on them in
 * step, and turns each change into one of its own signals. Listing and watcher events from the
 * DirectoryManager are forwarded, and file removals, renames and changes also update the cache
 * first. Documents come from the Loader, by an urgent or preload build or at once, and go into the
 * cache on arrival unless an edited one is already there. A single-thread pool makes the full
 * picture of one reduced still at a time; m_fullPath, m_fullTask and m_fullStarted track that
 * decode. File operations run through FileActions, then make the listing match the disk at the
 * paths they touched.
 */
#include "model/directorymodel.h"

#include "model/backgroundtask.h"
#include "model/documents/imagestatic.h"
#include "model/files/fileactions.h"
#include "model/loading/scaler.h"
#include "model/media/mediafileinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

#include <utility>

DirectoryModel::DirectoryModel(QObject *parent)
    : QObject(parent)
    , m_scaler(std::make_unique<Scaler>(&m_cache))
    , m_fullPool(std::make_unique<QThreadPool>())
{
    // One thread, so a second full decode waits behind the first instead of competing with it.
    m_fullPool->setMaxThreadCount(1);
    // Removals, additions, renames, changes and the sort order pass through slots that first bring
    // the cache up to date; folder events and loaded are forwarded as they are.
    connect(&m_manager, &DirectoryManager::fileRemoved, this, &DirectoryModel::onFileRemoved);
    connect(&m_manager, &DirectoryManager::fileAdded, this, &DirectoryModel::onFileAdded);
    connect(&m_manager, &DirectoryManager::fileRenamed, this, &DirectoryModel::onFileRenamed);
    connect(&m_manager, &DirectoryManager::fileModified, this, &DirectoryModel::onFileModified);
    connect(&m_manager, &DirectoryManager::dirRemoved, this, &DirectoryModel::dirRemoved);
    connect(&m_manager, &DirectoryManager::dirAdded, this, &DirectoryModel::dirAdded);
    connect(&m_manager, &DirectoryManager::dirRenamed, this, &DirectoryModel::dirRenamed);
    connect(&m_manager, &DirectoryManager::loaded, this, &DirectoryModel::loaded);
    connect(&m_manager, &DirectoryManager::sortingChanged, this, &DirectoryModel::onSortingChanged);
    connect(&m_loader, &Loader::loadFinished, this, &DirectoryModel::onImageReady);
    connect(&m_loader, &Loader::loadFailed, this, &DirectoryModel::loadFailed);
}

DirectoryModel::~DirectoryModel()
{
    // No build or rescale may run once the cache and the loader are gone; the listing's
    // watcher thread is joined when the listing goes.
    m_loader.clearAndWait();
    // Queued full decodes are dropped and the running one is waited for, since its task holds this
    // model.
    m_fullPool->clear();
    m_fullPool->waitForDone(-1);
    // m_scaler is declared before m_cache and was given its address, so without this reset it
    // would outlive the cache.
    m_scaler.reset();
}

Scaler *DirectoryModel::scaler() const
{
    return m_scaler.get();
}

void DirectoryModel::setBuildFunction(Loader::BuildFunction build)
{
    m_loader.setBuildFunction(std::move(build));
}

void DirectoryModel::processPendingEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
}

// ---------------------------------------------------------------------------------------------
// Queries

int DirectoryModel::entryCount() const
{
    return m_manager.entryCount();
}

int DirectoryModel::fileCount() const
{
    return m_manager.fileCount();
}

int DirectoryModel::dirCount() const
{
    return m_manager.dirCount();
}

SortingMode DirectoryModel::sortingMode() const
{
    return m_manager.sortingMode();
}

const DirectoryEntry &DirectoryModel::fileEntryAt(int index) const
{
    return m_manager.fileEntryAt(index);
}

QString DirectoryModel::fileNameAt(int index) const
{
    return m_manager.fileNameAt(index);
}

QString DirectoryModel::filePathAt(int index) const
{
    return m_manager.filePathAt(index);
}

QString DirectoryModel::dirNameAt(int index) const
{
    return m_manager.dirNameAt(index);
}

QString DirectoryModel::dirPathAt(int index) const
{
    return m_manager.dirPathAt(index);
}

QString DirectoryModel::directoryPath() const
{
    return m_manager.directoryPath();
}

int DirectoryModel::listMode() const
{
    return m_manager.listMode();
}

bool DirectoryModel::isEmpty() const
{
    return m_manager.isEmpty();
}

QString DirectoryModel::firstFile() const
{
    return m_manager.firstFile();
}

QString DirectoryModel::lastFile() const
{
    return m_manager.lastFile();
}

int DirectoryModel::indexOfFile(const QString &path) const
{
    return m_manager.indexOfFile(path);
}

int DirectoryModel::indexOfDir(const QString &path) const
{
    return m_manager.indexOfDir(path);
}

bool DirectoryModel::containsFile(const QString &path) const
{
    return m_manager.containsFile(path);
}

bool DirectoryModel::containsDir(const QString &path) const
{
    return m_manager.containsDir(path);
}

QString DirectoryModel::nextOf(const QString &path) const
{
    return m_manager.nextOf(path);
}

QString DirectoryModel::prevOf(const QString &path) const
{
    return m_manager.prevOf(path);
}

QDateTime DirectoryModel::lastModified(const QString &path) const
{
    return m_manager.lastModified(path);
}

bool DirectoryModel::isLoaderBusy() const
{
    return m_loader.isBusy();
}

bool DirectoryModel::isCached(const QString &path) const
{
    return m_cache.contains(path);
}

bool DirectoryModel::isCachedAt(int index) const
{
    return m_cache.contains(filePathAt(index));
}

bool DirectoryModel::isWatching() const
{
    return m_manager.isWatching();
}

// ---------------------------------------------------------------------------------------------
// Folder and documents

bool DirectoryModel::openDirectory(const QString &path)
{
    // Cleared before the open is tried, so a failed open also leaves the cache empty.
    m_cache.clear();
    return m_manager.openDirectory(path);
}

void DirectoryModel::setSortingMode(SortingMode mode)
{
    m_manager.setSortingMode(mode);
}

bool DirectoryModel::addFile(const QString &path)
{
    return m_manager.addFileToListing(path);
}

void DirectoryModel::load(const QString &path, bool async)
{
    // A path outside the listing gets no answer at all, neither imageReady nor loadFailed.
    if (!containsFile(path))
        return;
    // A document built here, or by the build begun ahead, answers at once.
    const auto answer = [this, &path](const std::shared_ptr<Image> &document, const QString &reason) {
        if (!document) {
            emit loadFailed(path, reason);
            return;
        }
        m_cache.insert(document);
        emit imageReady(document, path);
    };
    QString reason;
    // Every load clears m_aheadPath, so only the first load after loadAhead can wait for that
    // build. A different path leaves that build running, to arrive through onImageReady.
    if (std::exchange(m_aheadPath, QString()) == path && m_loader.isLoading(path)) {
        // Blocks this thread until the early build ends. A result for another file counts as a
        // failure, and reason keeps what the loader said.
        const std::shared_ptr<Image> document = m_loader.waitFor(path, &reason);
        answer(document && document->filePath() == path ? document : nullptr, reason);
        return;
    }
    // Checked before the cache, so a fresh build under way is not answered by an older cached
    // document.
    if (m_loader.isLoading(path)) {
        // The build under way answers; a preload still waiting in the queue is wanted now.
        m_loader.promoteToUrgent(path);
        return;
    }
    if (const std::shared_ptr<Image> cached = m_cache.get(path)) {
        emit imageReady(cached, path);
        return;
    }
    // A PDF is vetted in a helper process first, which may take its whole time limit on a
    // hostile file: it is always built in the background, so that the window (at start-up, not
    // even shown yet) never waits for it.
    if (async || MediaFileInfo(path).type() == DocumentKind::PdfDocument) {
        m_loader.loadAsyncUrgent(path);
        return;
    }
    // Built on this thread; answer caches it and emits imageReady, or emits loadFailed with
    // reason.
    const std::shared_ptr<Image> document = m_loader.load(path, &reason, true);
    answer(document, reason);
}

void DirectoryModel::loadAhead(const QString &path, QSize box)
{
    // Normalised so that the later comparison in load, against a listed path, matches however the
    // caller spelled it.
    m_aheadPath = DirectoryManager::normalisedPath(path);
    // The box is set before the build is queued, so this build already uses it.
    m_loader.setShownBox(box);
    m_loader.loadAsyncUrgent(m_aheadPath);
}

void DirectoryModel::preload(const QString &path)
{
    if (containsFile(path) && !m_cache.contains(path))
        m_loader.preloadAsync(path);
}

std::shared_ptr<Image> DirectoryModel::fetchImage(const QString &path)
{
    // A cached document is returned even for a path that is no longer listed.
    if (const std::shared_ptr<Image> cached = m_cache.get(path))
        return cached;
    if (path.isEmpty())
        return {};
    // Not inserted into the cache and not signalled, so the caller alone holds the result.
    return m_loader.load(path);
}

void DirectoryModel::setShownBox(QSize box)
{
    m_loader.setShownBox(box);
}

void DirectoryModel::loadFull(const QString &path)
{
    // Runs first, even when no decode follows, so that only path keeps a full picture and a queued
    // decode of another path is taken back.
    keepFullOnly(path);
    const auto document = std::dynamic_pointer_cast<ImageStatic>(m_cache.get(path));
    // Only a cached still that holds just its reduced picture needs a decode. While any decode is
    // registered, even one for another path that is already running, nothing more starts here;
    // that decode's completion starts this one.
    if (!document || !document->isReduced() || m_fullTask)
        return;
    // Set on the pool thread as the decode begins; wantFullOf reads it to tell a queued task,
    // which can still be taken back, from a running one.
    auto started = std::make_shared<std::atomic<bool>>(false);
    // The document is held by the task: a decode that ends after the file left the cache has
    // nothing to report.
    auto *task = new BackgroundTask(this, [this, path, document, started]() -> BackgroundTask::Completion {
        *started = true;
        document->loadFull();
        return [this, path, document, started] {
            // Compared by identity, so a completion only clears the registration it owns.
            if (m_fullStarted == started) {
                m_fullTask = nullptr;
                m_fullStarted.reset();
            }
            // The result is thrown away if another path is wanted by now or the file's cached
            // document was replaced. The decode for the wanted path then starts here, because the
            // check in loadFull refused it while this one ran.
            if (path != m_fullPath || m_cache.get(path) != document) {
                document->dropFull();
                // The picture wanted now waited for this decode.
                if (!m_fullPath.isEmpty())
                    loadFull(m_fullPath);
                return;
            }
            emit fullImageReady(path);
        };
    });
    m_fullTask = task;
    m_fullStarted = started;
    m_fullPool->start(task);
}

void DirectoryModel::wantFullOf(const QString &path)
{
    // Nothing is taken back when the same path is asked for again, or when no decode is
    // registered.
    if (path != m_fullPath && m_fullTask) {
        // A decode that has started may already be deleted: it is not offered to the pool.
        if (!*m_fullStarted && m_fullPool->tryTake(m_fullTask)) {
            // tryTake hands ownership back from the pool, so the task is deleted here and will
            // never run.
            delete m_fullTask;
            m_fullTask = nullptr;
            m_fullStarted.reset();
        }
    }
    // Set even when a running decode could not be taken back; that decode compares against it when
    // it ends.
    m_fullPath = path;
}

void DirectoryModel::keepFullOnly(const QString &path)
{
    wantFullOf(path);
    for (const QString &cached : m_cache.keys()) {
        if (cached == path)
            continue;
        // Only stills carry a full picture to drop; other document kinds are skipped.
        if (const auto still = std::dynamic_pointer_cast<ImageStatic>(m_cache.get(cached)))
            still->dropFull();
    }
}

std::shared_ptr<Image> DirectoryModel::fetchImageAt(int index)
{
    return fetchImage(filePathAt(index));
}

void DirectoryModel::trimCache(const QString &path, bool withNeighbours)
{
    QStringList keep{path};
    // At either end of the listing, prevOf or nextOf may add an empty path to keep.
    if (withNeighbours)
        keep << prevOf(path) << nextOf(path);
    // Documents with unsaved edits always survive the trim, whatever their distance from path.
    keep << editedFiles();
    m_cache.trimTo(keep);
    // The other full pictures go when path's own is asked for (loadFull): not in the middle of
    // a step.
    wantFullOf(path);
}

QStringList DirectoryModel::editedFiles() const
{
    QStringList edited;
    for (const QString &path : m_cache.keys()) {
        const std::shared_ptr<Image> document = m_cache.get(path);
        if (document && document->isEdited())
            edited << path;
    }
    return edited;
}

void DirectoryModel::unload(const QString &path)
{
    m_cache.remove(path);
}

void DirectoryModel::unloadAt(int index)
{
    unload(filePathAt(index));
}

void DirectoryModel::reload(const QString &path)
{
    // Only a document that is already cached is rebuilt; an uncached path is left to a later load.
    if (!m_cache.contains(path))
        return;
    // Removed before load, which would otherwise answer straight from the cache. The listing entry
    // is also re-read first, so the rebuild sees the file's current facts.
    m_cache.remove(path);
    m_manager.refreshFileInListing(path);
    // Not asynchronous, but load still builds a PDF in the background.
    load(path, false);
}

void DirectoryModel::updateImage(const QString &path, std::shared_ptr<Image> img)
{
    // A document for a file outside the listing is neither cached nor reported.
    if (!containsFile(path))
        return;
    m_cache.insert(std::move(img));
    emit imageUpdated(path);
}

bool DirectoryModel::saveFile(const QString &path)
{
    return saveFile(path, path);
}

bool DirectoryModel::saveFile(const QString &path, const QString &destPath)
{
    return saveFileWith(path, destPath, [](Image &document, const QString &dest) {
        return document.save(dest);
    });
}

bool DirectoryModel::saveFile(const QString &path, const QString &destPath, const FileIdentity &approved)
{
    return saveFileWith(path, destPath, [&approved](Image &document, const QString &dest) {
        return document.save(dest, approved);
    });
}

bool DirectoryModel::saveFileWith(const QString &path, const QString &destPath,
                                  const std::function<bool(Image &document, const QString &dest)> &save)
{
    // A missing destination, an unlisted source or an uncached document each returns false before
    // anything is written.
    if (destPath.isEmpty() || !containsFile(path))
        return false;
    const std::shared_ptr<Image> document = m_cache.get(path);
    if (!document)
        return false;
    const QString dest = DirectoryManager::normalisedPath(destPath);
    if (!save(*document, dest))
        return false;

    // The listed file written, however the destination was spelled.
    const QString written = m_manager.listedPathOf(dest);
    // The source itself was written: its entry is re-read. Its cached document stays, since that
    // document holds what was just saved.
    if (written == path) {
        m_manager.refreshFileInListing(path);
        emit fileModified(path);
    } else if (!written.isEmpty()) {
        // A new file in the open folder is listed by a read from disk, and is reported only if
        // that read actually listed it.
        if (!containsFile(written)) {
            m_manager.updateFromDisk(written);
            if (containsFile(written))
                emit fileModified(written);
        } else {
            // Another listed file was written over: its entry is re-read and its stale document
            // dropped.
            takeWrittenFile(written);
        }
    }
    // True once the save succeeded, even when the destination lies outside the open folder and the
    // listing is untouched.
    return true;
}

void DirectoryModel::onImageReady(std::shared_ptr<Image> img, const QString &path)
{
    if (!img) {
        emit loadFailed(path, QStringLiteral("no document could be built"));
        return;
    }
    // A document with unsaved edits stays: a build from the file would silently drop them.
    if (const std::shared_ptr<Image> cached = m_cache.get(path); cached && cached->isEdited()) {
        emit imageReady(cached, path);
        return;
    }
    // Removed first so that the fresh build takes the place of any older entry.
    m_cache.remove(path);
    m_cache.insert(img);
    emit imageReady(img, path);
}

void DirectoryModel::onSortingChanged()
{
    emit sortingChanged(sortingMode());
}

void DirectoryModel::onFileAdded(const QString &filePath)
{
    emit fileAdded(filePath);
}

void DirectoryModel::onFileRemoved(const QString &filePath, int index)
{
    // The cache is updated before listeners hear of the change, so none of them can fetch the
    // removed file's document.
    m_cache.remove(filePath);
    emit fileRemoved(filePath, index);
}

void DirectoryModel::onFileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo)
{
    // A file that only moved to another place in the order keeps its document.
    if (fromPath != toPath)
        m_cache.remove(fromPath);
    emit fileRenamed(fromPath, indexFrom, toPath, indexTo);
}

void DirectoryModel::onFileModified(const QString &filePath)
{
    const QDateTime modified = lastModified(filePath);
    // An invalid time means the file is no longer listed, and nothing is reported.
    if (!modified.isValid())
        return;
    const std::shared_ptr<Image> cached = m_cache.get(filePath);
    // An unsaved edit is not dropped for the file's new content: saving it over the file asks
    // first.
    if (cached && !cached->isEdited() && cached->lastModified() != modified)
        reload(filePath);
    // Reported whether or not a reload happened.
    emit fileModified(filePath);
}

// ---------------------------------------------------------------------------------------------
// File operations

// Each operation finds the listed entries it touched by listedPathOf, which knows the open
// folder by its device and inode however the paths were spelled, and then makes the listing
// agree with the disk at those paths.

void DirectoryModel::removeFile(const QString &path, bool trash, FileOpResult &result)
{
    // Looked up before the file goes, so that the listing is updated at the spelling it uses.
    const QString listed = m_manager.listedPathOf(path);
    if (trash)
        FileActions::moveToTrash(path, result);
    else
        FileActions::removeFile(path, result);
    // The listing follows only a successful removal, as does removeDir below.
    if (result == FileOpResult::Success)
        m_manager.updateFromDisk(listed);
}

void DirectoryModel::removeDir(const QString &path, bool trash, bool recursive, FileOpResult &result)
{
    const QString listed = m_manager.listedPathOf(path);
    if (trash)
        FileActions::moveToTrash(path, result);
    else
        FileActions::removeDir(path, recursive, result);
    if (result == FileOpResult::Success)
        m_manager.updateFromDisk(listed);
}

void DirectoryModel::renameEntry(const QString &path, const QString &newName, bool force, FileOpResult &result)
{
    const QString listed = m_manager.listedPathOf(path);
    FileActions::rename(path, newName, force, result);
    // Runs even when the rename failed, so that watcher events are handled before the listing is
    // touched.
    processPendingEvents(QEventLoop::ExcludeUserInputEvents);
    if (result != FileOpResult::Success || listed.isEmpty())
        return;
    // The entry is moved to its new name in the listing, and then both the old and the new path
    // are re-read from disk. The disk thus decides when, for instance, force replaced an existing
    // entry of the new name.
    if (containsDir(listed))
        m_manager.moveDirInListing(listed, newName);
    else
        m_manager.moveInListing(listed, newName);
    m_manager.updateFromDisk(listed);
    m_manager.updateFromDisk(DirectoryManager::childPath(directoryPath(), newName));
}

void DirectoryModel::copyFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result)
{
    // No source lookup: the source stays where it was, and only the copy may need listing.
    FileActions::copyFileTo(path, destDirectory, force, result);
    if (result == FileOpResult::Success)
        takeTransferredFile(path, destDirectory);
}

void DirectoryModel::moveFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result)
{
    const QString listed = m_manager.listedPathOf(path);
    FileActions::moveFileTo(path, destDirectory, force, result);
    processPendingEvents(QEventLoop::ExcludeUserInputEvents);
    if (result != FileOpResult::Success)
        return;
    // When the destination is the open folder, the moved file is listed there and target names it;
    // otherwise target is empty.
    const QString target = takeTransferredFile(path, destDirectory);
    // The source's entry is re-read only when it differs from target. A file moved out of the open
    // folder then leaves the listing, while a move onto its own listed path was already handled by
    // takeWrittenFile.
    if (!listed.isEmpty() && listed != target)
        m_manager.updateFromDisk(listed);
}

void DirectoryModel::updateFromDisk(const QString &path, bool written)
{
    const QString listed = m_manager.listedPathOf(path);
    // A path outside the open folder changes nothing.
    if (listed.isEmpty())
        return;
    if (written)
        takeWrittenFile(listed);
    else
        m_manager.updateFromDisk(listed);
}

QString DirectoryModel::takeTransferredFile(const QString &path, const QString &destDirectory)
{
    // destDirectory may name the open folder through a link, which isOpenFolder still recognises.
    if (!m_manager.isOpenFolder(destDirectory))
        return QString();
    // The target is spelled from the open folder and the source's file name, not from
    // destDirectory. For example, with /data/pics open and a.jpg copied to a link to it, the
    // target is /data/pics/a.jpg.
    const QString target = DirectoryManager::childPath(directoryPath(), QFileInfo(path).fileName());
    takeWrittenFile(target);
    return target;
}

void DirectoryModel::takeWrittenFile(const QString &target)
{
    // A listed file written over: its cached document shows what is gone.
    m_cache.remove(target);
    // Listed: re-read in place. Not yet listed: a read from disk lists it if it exists.
    if (containsFile(target))
        m_manager.refreshFileInListing(target);
    else
        m_manager.updateFromDisk(target);
}
