/*
 * Builds the main window, the shared DirectoryModel, the thumbnail-strip and folder-grid
 * presenters and the controllers for edits, file commands, printing and comparison, and wires
 * their signals and the actions to its slots. Opening runs from loadPath through openFolder to
 * loadIndex, which makes a file current and asks the model to load it. The model answers through
 * onModelItemReady or onLoadFailed, and startAfterPaint then arms the single-shot timers for the
 * full picture and the neighbours' preload. At the first show that work, and the search for
 * leftovers of interrupted saves, wait for the window's first expose, caught by an event filter.
 * m_currentFilePath and m_documentShown are the shared state that drops late results from the
 * model, the scaler and the leftovers search. The shuffled order is kept in step with the model on
 * every add, removal, rename, sort and reload.
 */
#include "app/core.h"

#include "app/comparecontroller.h"
#include "app/editcontroller.h"
#include "app/filecommands.h"
#include "app/printcontroller.h"
#include "app/logging.h"
#include "app/showablefile.h"
#include "app/startpaths.h"
#include "browsing/folderviewproxy.h"
#include "browsing/thumbnailstripproxy.h"
#include "core/actionmanager.h"
#include "core/settings.h"
#include "model/backgroundtask.h"
#include "model/directorymodel.h"
#include "model/documents/image.h"
#include "model/documents/imageanimated.h"
#include "model/loading/scaler.h"
#include "model/loading/scalerrequest.h"
#include "platform/memoryreturn.h"
#include "viewing/compare/comparewindow.h"
#include "viewing/imageviewerv2.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QWindow>

namespace {

// The values of MW::currentViewMode() that enableDocumentView and folderPageShown test against.
constexpr int DocumentViewMode = 0;
// The paths of a list of leftovers named in the message; the rest are counted.
constexpr int kNamedLeftovers = 3;
constexpr int FolderPageMode = 1;

bool foldersShownBySettings()
{
    return Settings::instance()->folderViewMode() == FolderViewMode(2);
}

// How long the user stays on a picture shown reduced before its full picture is decoded.
constexpr int kFullPictureDelayMs = 150;
// How long after the window's first paint the rest of the interface is set up.
constexpr int kFullUiDelayMs = 50;
// How long a window shown for the first time is given to be exposed before the work that waits
// for its first paint starts anyway.
constexpr int kFirstPaintWaitMs = 1000;
// How long after a picture is shown (its paint done) its neighbours start to be read.
constexpr int kPreloadDelayMs = 30;
// How long after the last large free (and the last step) memory is given back: the trim walks
// the heaps and must not fall between a key press and its paint.
constexpr int kMemoryTrimDelayMs = 4000;

// Read from the settings at each call, so a change applies from the next step on.
bool usePreloader()
{
    return Settings::instance()->usePreloader();
}

// Why a picture document has nothing to show; empty when it has. A video or PDF document is
// opened by its own view, which finds out for itself.
QString unreadableReason(const Image &document)
{
    // Kinds other than still and animated pictures get no reason here. A still picture with no
    // error but an empty size counts as holding no picture, so it is not shown as a blank.
    const DocumentKind kind = document.type();
    if (kind != DocumentKind::StillImage && kind != DocumentKind::AnimatedImage)
        return {};
    if (!document.loadError().isEmpty())
        return document.loadError();
    if (kind == DocumentKind::StillImage && document.size().isEmpty())
        return QStringLiteral("no picture in the file");
    return {};
}

} // namespace

Core::Core(ActionManager *actions, const QString &firstPicture)
{
    // The model exists before the window so that loadAhead can start decoding the first picture,
    // sized by MW::openingShownBox(), while MW is being built.
    m_model = std::make_shared<DirectoryModel>();
    // The first picture decodes on the loader's threads while the window is being built.
    if (!firstPicture.isEmpty())
        m_model->loadAhead(firstPicture, MW::openingShownBox());
    m_mw = std::make_unique<MW>();
    // The window stays hidden until showMainWindow, which also starts the first-paint bookkeeping.
    m_mw->hide();
    m_thumbnailPanelPresenter.setModel(m_model);
    m_folderViewPresenter.setModel(m_model);
    m_folderViewPresenter.setShowDirs(foldersShownBySettings());
    m_edits = std::make_unique<EditController>(m_model.get(), this, m_mw.get());
    m_files = std::make_unique<FileCommands>(this, m_model.get(), this, m_mw.get());
    m_print = std::make_unique<PrintController>(m_model.get(), this, m_mw.get());
    // CompareController gets this Core as its CurrentDocument, so it compares the folder grid's
    // selection, and the window as its prompts.
    m_compare = std::make_unique<CompareController>(this, m_mw.get());
    // One thread at a time, and findLeftovers clears queued searches, so a new folder's search
    // waits behind at most the one that is stopping.
    m_leftoversSearch.setMaxThreadCount(1);
    // The window asks before its close button drops unsaved edits.
    m_mw->setCloseGuard([this] { return m_edits->settleEditsBeforeClosing(); });

    wireComponents();
    // With no ActionManager given, each wiring call uses what ActionManager::init() returns.
    connectActions(actions ? actions : ActionManager::init());
    wireEdits(actions ? actions : ActionManager::init());
    wireFileCommands(actions ? actions : ActionManager::init());
    readSettings();
    m_slideshowTimer.setSingleShot(true);
    // Every single-shot timer here is restarted by later calls, so each one fires only after its
    // delay has passed with no newer start.
    m_memoryTrimTimer.setSingleShot(true);
    m_memoryTrimTimer.setInterval(kMemoryTrimDelayMs);
    m_fullPictureTimer.setSingleShot(true);
    m_fullPictureTimer.setInterval(kFullPictureDelayMs);
    connect(&m_fullPictureTimer, &QTimer::timeout, this, &Core::loadFullPicture);
    m_preloadTimer.setSingleShot(true);
    m_preloadTimer.setInterval(kPreloadDelayMs);
    connect(&m_preloadTimer, &QTimer::timeout, this, &Core::preloadNeighbours);
    connect(&m_memoryTrimTimer, &QTimer::timeout, this, [] { MemoryReturn::trim(); });
    // A closed comparison takes its two pictures with it.
    connect(m_compare.get(), &CompareController::windowOpened, this, [this](CompareWindow *window) {
        // Each compare window, once destroyed, restarts the trim delay so that the memory of its
        // two pictures is given back.
        connect(window, &QObject::destroyed, this, &Core::trimMemorySoon);
    });
    // readSettings runs again on every settings change, not just at start.
    connect(Settings::instance(), &Settings::settingsChanged, this, &Core::readSettings);
}

Core::~Core()
{
    // Nothing that the window, the model or the presenters report while they are taken down may
    // reach this half-destroyed controller.
    m_mw->setCloseGuard({});
    m_mw->disconnect(this);
    m_model->disconnect(this);
    m_model->scaler()->disconnect(this);
    m_thumbnailPanelPresenter.disconnect(this);
    m_folderViewPresenter.disconnect(this);
    m_mw->stopViewerPlayback();
    m_slideshowTimer.stop();
    m_memoryTrimTimer.stop();
    m_fullPictureTimer.stop();
    m_preloadTimer.stop();
    // A search under way ends at its next name.
    *m_stopLeftovers = true;
    // clear drops the searches not yet started, and waitForDone blocks until the running one
    // returns, so no task is left running against a destroyed Core.
    m_leftoversSearch.clear();
    m_leftoversSearch.waitForDone();
    // The presenters end their thumbnail makers and let go of the window's views before the
    // window itself is deleted (member order).
}

void Core::wireComponents()
{
    // A window without a thumbnail strip leaves that presenter with no view; it is still given the
    // model and still connected.
    if (auto strip = m_mw->getThumbnailPanel())
        m_thumbnailPanelPresenter.setView(strip);
    connect(&m_thumbnailPanelPresenter, &DirectoryPresenter::fileActivated, this,
            &Core::onDirectoryViewFileActivated);
    // A folder activated in either view opens through loadPath like any other path.
    connect(&m_thumbnailPanelPresenter, &DirectoryPresenter::dirActivated, this, &Core::loadPath);

    if (auto grid = m_mw->getFolderView())
        m_folderViewPresenter.setView(grid);
    connect(&m_folderViewPresenter, &DirectoryPresenter::fileActivated, this,
            &Core::onDirectoryViewFileActivated);
    connect(&m_folderViewPresenter, &DirectoryPresenter::dirActivated, this, &Core::loadPath);
    // Drag out and drop into the grid are file commands, wired with them.

    MW *mw = m_mw.get();
    connect(mw, &MW::opened, this, &Core::loadPath);
    connect(mw, &MW::refresh, this, &Core::refreshFolder);
    connect(mw, &MW::sortingSelected, this, &Core::sortBy);
    connect(mw, &MW::showFoldersChanged, this, &Core::setFoldersDisplay);
    connect(mw, &MW::playbackFinished, this, &Core::onPlaybackFinished);
    connect(mw, &MW::scalingRequested, this, &Core::scalingRequest);

    // Scaled pictures come back through onScalingFinished, which drops any result for a file that
    // is no longer current.
    connect(m_model->scaler(), &Scaler::scalingFinished, this, &Core::onScalingFinished);

    DirectoryModel *model = m_model.get();
    connect(model, &DirectoryModel::fileAdded, this, &Core::onFileAdded);
    connect(model, &DirectoryModel::fileRemoved, this, &Core::onFileRemoved);
    connect(model, &DirectoryModel::fileRenamed, this, &Core::onFileRenamed);
    connect(model, &DirectoryModel::loaded, this, &Core::onModelLoaded);
    connect(model, &DirectoryModel::imageReady, this, &Core::onModelItemReady);
    connect(model, &DirectoryModel::imageUpdated, this, &Core::onModelItemUpdated);
    connect(model, &DirectoryModel::fullImageReady, this, &Core::onFullImageReady);
    connect(m_mw->viewerWidget()->imageViewer(), &ImageViewerV2::scaleChanged, this,
            &Core::onViewerScaleChanged);
    connect(model, &DirectoryModel::sortingChanged, this, &Core::onModelSortingChanged);
    connect(model, &DirectoryModel::loadFailed, this, &Core::onLoadFailed);

    connect(&m_slideshowTimer, &QTimer::timeout, this, &Core::nextImageSlideshow);
}

void Core::connectActions(ActionManager *actions)
{
    connect(actions, &ActionManager::nextImage, this, &Core::nextImage);
    connect(actions, &ActionManager::prevImage, this, &Core::prevImage);
    connect(actions, &ActionManager::jumpToFirst, this, &Core::jumpToFirst);
    connect(actions, &ActionManager::jumpToLast, this, &Core::jumpToLast);
    connect(actions, &ActionManager::toggleFolderView, this, &Core::toggleFolderView);
    connect(actions, &ActionManager::sortByName, this, &Core::sortByName);
    connect(actions, &ActionManager::sortByTime, this, &Core::sortByTime);
    connect(actions, &ActionManager::sortBySize, this, &Core::sortBySize);
    connect(actions, &ActionManager::toggleShuffle, this, &Core::toggleShuffle);
    connect(actions, &ActionManager::toggleSlideshow, this, &Core::toggleSlideshow);
    connect(actions, &ActionManager::open, this, &Core::showOpenDialog);
    connect(actions, &ActionManager::exit, this, &Core::close);
    connect(actions, &ActionManager::folderView, this, &Core::enableFolderView);
    connect(actions, &ActionManager::documentView, this, &Core::enableDocumentView);
    // qOverload picks the overload without arguments, which reloads the selected file or else the
    // current one.
    connect(actions, &ActionManager::reloadImage, this,
            qOverload<>(&Core::reloadImage));
    connect(actions, &ActionManager::goUp, this, &Core::loadParentDir);
    connect(actions, &ActionManager::compare, this, &Core::compare);

    // Commands that concern only the window go straight to it, without passing through Core.
    MW *mw = m_mw.get();
    connect(actions, &ActionManager::fitWindow, mw, &MW::fitWindow);
    connect(actions, &ActionManager::fitWidth, mw, &MW::fitWidth);
    connect(actions, &ActionManager::fitNormal, mw, &MW::fitOriginal);
    connect(actions, &ActionManager::toggleFitMode, mw, &MW::switchFitMode);
    connect(actions, &ActionManager::toggleFullscreen, mw, &MW::triggerFullScreen);
    connect(actions, &ActionManager::lockZoom, mw, &MW::toggleLockZoom);
    connect(actions, &ActionManager::lockView, mw, &MW::toggleLockView);
    connect(actions, &ActionManager::openSettings, mw, &MW::showSettings);
    connect(actions, &ActionManager::closeFullScreenOrBackFolderView, mw,
            &MW::closeFullScreenOrBackFolderView);
    connect(actions, &ActionManager::contextMenu, mw, &MW::showContextMenu);
    connect(actions, &ActionManager::toggleImageInfo, mw, &MW::toggleImageInfoOverlay);
    connect(actions, &ActionManager::toggleScalingFilter, mw, &MW::toggleScalingFilter);

    // Passed on to the document view by the window.
    connect(actions, &ActionManager::zoomIn, mw, &MW::zoomIn);
    connect(actions, &ActionManager::zoomOut, mw, &MW::zoomOut);
    connect(actions, &ActionManager::zoomInCursor, mw, &MW::zoomInCursor);
    connect(actions, &ActionManager::zoomOutCursor, mw, &MW::zoomOutCursor);
    connect(actions, &ActionManager::scrollUp, mw, &MW::scrollUp);
    connect(actions, &ActionManager::scrollDown, mw, &MW::scrollDown);
    connect(actions, &ActionManager::scrollLeft, mw, &MW::scrollLeft);
    connect(actions, &ActionManager::scrollRight, mw, &MW::scrollRight);
    connect(actions, &ActionManager::pauseVideo, mw, &MW::pauseVideo);
    connect(actions, &ActionManager::frameStep, mw, &MW::frameStep);
    connect(actions, &ActionManager::frameStepBack, mw, &MW::frameStepBack);
    connect(actions, &ActionManager::toggleTransparencyGrid, mw, &MW::toggleTransparencyGrid);
    connect(actions, &ActionManager::toggleMute, mw, &MW::toggleMute);
    connect(actions, &ActionManager::volumeUp, mw, &MW::volumeUp);
    connect(actions, &ActionManager::volumeDown, mw, &MW::volumeDown);
}

void Core::readSettings()
{
    Settings *settings = Settings::instance();
    m_loopSlideshow = settings->loopSlideshow();
    m_folderEndAction = settings->folderEndAction();
    m_slideshowTimer.setInterval(settings->slideshowInterval());
    const bool showDirs = foldersShownBySettings();
    if (showDirs != m_folderViewPresenter.showDirs())
        m_folderViewPresenter.setShowDirs(showDirs);
    // With shuffle on, every settings change starts a new shuffled round from the current file.
    if (m_shuffle)
        rebuildShuffleOrder();
}

void Core::showMainWindow()
{
    bool firstShow = false;
    // Only the first call, made while the window is still hidden, shows the window and tells the
    // update check.
    if (!m_mw->isVisible()) {
        m_mw->showDefault2();
        m_updateCheck.windowShown();
        firstShow = true;
    }
    // The first picture is on screen sooner when nothing else of ours runs until it is painted:
    // the rest of the interface, the neighbours' reads and the full picture wait for the
    // window's first exposure (or a while, for a window that is never exposed).
    QWindow *handle = m_mw->windowHandle();
    // When the window is already exposed, or this is not its first show, no first paint is awaited
    // and the full interface follows after 50 ms.
    if (firstShow && handle && !handle->isExposed()) {
        m_awaitingFirstPaint = true;
        // Timers armed by a picture that arrived before the window showed are stopped and
        // remembered, to be started again by firstPaintDone.
        if (m_preloadTimer.isActive() || m_fullPictureTimer.isActive()) {
            m_preloadTimer.stop();
            m_fullPictureTimer.stop();
            m_startAfterFirstPaint = true;
        }
        handle->installEventFilter(this);
        // The fallback for a window that is never exposed; firstPaintDone does nothing if the
        // expose event has already run it.
        QTimer::singleShot(kFirstPaintWaitMs, this, &Core::firstPaintDone);
    } else {
        QTimer::singleShot(kFullUiDelayMs, m_mw.get(), &MW::setupFullUi);
    }
    // Let the window lay itself out, but run no user input before the window is complete.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Core::eventFilter(QObject *watched, QEvent *event)
{
    // The paint follows at once, in the handling of this very event.
    if (event->type() == QEvent::Expose && watched == m_mw->windowHandle()
        && m_mw->windowHandle()->isExposed())
        firstPaintDone();
    // The base class returns false, so the Expose event still reaches the window and is painted.
    return QObject::eventFilter(watched, event);
}

void Core::firstPaintDone()
{
    // Runs once per first show, from whichever comes first: the expose or the 1000 ms fallback.
    if (!m_awaitingFirstPaint)
        return;
    m_awaitingFirstPaint = false;
    if (QWindow *handle = m_mw->windowHandle())
        handle->removeEventFilter(this);
    QTimer::singleShot(kFullUiDelayMs, m_mw.get(), &MW::setupFullUi);
    // Starts a search that findLeftovers put off while the first paint was awaited;
    // searchLeftovers does nothing when no folder is waiting.
    searchLeftovers();
    if (m_startAfterFirstPaint) {
        m_startAfterFirstPaint = false;
        // The preload follows after 30 ms, and the full picture is asked for on the next turn of
        // the event loop instead of after 150 ms.
        m_preloadTimer.start();
        // No step can follow the first picture's paint yet: its full picture is not held back.
        QTimer::singleShot(0, this, &Core::loadFullPicture);
    }
}

void Core::startAfterPaint()
{
    // Before the first paint the work is only noted, and firstPaintDone starts it.
    if (m_awaitingFirstPaint) {
        m_startAfterFirstPaint = true;
        return;
    }
    // Restarting an active single-shot timer pushes its timeout back. Stepping through pictures
    // more often than every 30 ms therefore preloads nothing, and more often than every 150 ms
    // decodes no full picture, until the user stops on one.
    m_fullPictureTimer.start();
    m_preloadTimer.start();
}

void Core::raiseWindow()
{
    // A minimized window is restored first, and raise and activateWindow then ask for it in front.
    if (m_mw->isMinimized())
        m_mw->showNormal();
    m_mw->raise();
    m_mw->activateWindow();
}

void Core::receivedMessage(quint32 instanceId, const QByteArray &message)
{
    // A received message raises the window even when it holds no path to open.
    Q_UNUSED(instanceId)
    raiseWindow();
    openStartMessage(message);
}

void Core::openStartMessage(const QByteArray &message)
{
    if (message.isEmpty())
        return;
    // startPath turns the message into a path; refused marks a name that cannot be decoded, which
    // is reported by its visible form.
    const StartPath start = startPath(message);
    if (start.refused) {
        qCWarning(lcApp) << "Not opening" << start.visible
                         << "- its name does not survive decoding as a file name";
        m_mw->showError(tr("Cannot open %1: its name is not valid UTF-8").arg(start.visible));
        return;
    }
    loadPath(start.path);
}

void Core::close()
{
    // When settling the edits returns false, nothing closes and the event loop goes on.
    if (!m_edits->settleEditsBeforeClosing())
        return;
    m_mw->close();
    // The window hides itself before it closes, and Qt does not count a hidden window's close as
    // the last window closing: end the event loop here.
    QCoreApplication::quit();
}

bool Core::folderPageShown() const
{
    return m_mw->currentViewMode() == FolderPageMode;
}

// ---- Opening and loading -----------------------------------------------------------------

void Core::loadPath(const QString &input)
{
    // An empty input does nothing, not even stop a slideshow.
    if (input.isEmpty())
        return;
    // Any open stops a running slideshow, except the one toggleSlideshow makes while
    // m_startingSlideshow is set.
    if (!m_startingSlideshow)
        stopSlideshow();

    // "file:" URLs are decoded ("%20" is a space); relative paths are taken from the working
    // folder, as the shell that started the program meant them.
    const OpenTarget target = resolveOpenTarget(input, QDir::currentPath());
    if (target.kind != OpenTarget::File && target.kind != OpenTarget::Folder) {
        qCWarning(lcApp) << "Cannot open" << input;
        // A path that names nothing says so; one that names something else (a FIFO, a device, a
        // socket) cannot be opened.
        const QFileInfo there(target.path);
        // A name that is not UTF-8 comes from a dialog or a drop with its stray bytes replaced:
        // the file is there, under a name this program cannot hold.
        const QByteArray undecodable = there.exists() ? QByteArray() : undecodableName(target.path);
        // Only a target that does not exist is checked for an undecodable name; an existing one
        // gets one of the two general messages below.
        if (!undecodable.isEmpty()) {
            qCWarning(lcApp) << "Not opening" << visibleName(undecodable)
                             << "- its name does not survive decoding as a file name";
            m_mw->showError(tr("Cannot open %1: its name is not valid UTF-8").arg(visibleName(undecodable)));
            return;
        }
        // A broken symbolic link fails exists() but passes isSymLink(), so it gets "Could not
        // open" rather than "does not exist".
        m_mw->showError(there.exists() || there.isSymLink() ? tr("Could not open %1.").arg(target.path)
                                                            : tr("%1 does not exist.").arg(target.path));
        return;
    }
    // A file of a kind that cannot be shown is refused before its folder opens, so that the
    // current document and folder stay as they are.
    if (target.kind == OpenTarget::File && m_model->indexOfFile(target.path) == -1) {
        const QString reason = whyFileCannotBeShown(target.path);
        if (!reason.isEmpty()) {
            refuseFile(target.path, reason);
            return;
        }
    }
    // False when the edits are not settled or the folder cannot be listed; the reason has then
    // already been shown.
    if (!openFolder(target.folder))
        return;
    if (target.kind == OpenTarget::Folder) {
        m_mw->enableFolderView();
        return;
    }

    const QString filePath = target.path;
    int index = m_model->indexOfFile(filePath);
    if (index == -1) {
        // Listed by suffix: a supported picture under another suffix is added by its contents.
        const QString mime = QMimeDatabase().mimeTypeForFile(filePath).name();
        // Example: a JPEG named photo.dat is not in the listing, but its content gives image/jpeg.
        // If that type is supported and addFile takes the file, it gets an index.
        if (Settings::instance()->supportedMimeTypes().contains(mime)
            && m_model->addFile(filePath))
            index = m_model->indexOfFile(filePath);
    }
    if (index == -1) {
        // A name the listing takes but contents it does not (a hidden file, say).
        refuseFile(filePath, tr("the folder's listing does not take it"));
        // When the folder was just changed, resetFolder cleared the current file, so the new
        // folder's page shows instead of an empty document view.
        if (m_currentFilePath.isEmpty())
            m_mw->enableFolderView();
        return;
    }
    m_mw->enableDocumentView();
    // The first load of an opened path is synchronous (async false), while steps pass true.
    loadIndex(index, false, usePreloader());
}

// The log keeps the full path, and the message names only the file.
void Core::refuseFile(const QString &filePath, const QString &reason)
{
    qCWarning(lcApp) << "Not opening" << filePath << "-" << reason;
    m_mw->showError(tr("Cannot open %1: %2").arg(QFileInfo(filePath).fileName(), reason));
}

bool Core::openFolder(const QString &dirPath)
{
    // The current folder is kept with its listing and cache, so opening another file of it does
    // not list the folder again.
    if (m_model->directoryPath() == dirPath)
        return true;
    // The edits of the current file are settled before the folder goes; false leaves the folder
    // and document as they were.
    if (!m_edits->settleEdits())
        return false;
    // The old folder is closed before the new one is listed, so its files are no longer current
    // when the listing's signals arrive.
    resetFolder();
    if (!m_model->openDirectory(dirPath)) {
        qCWarning(lcApp) << "Cannot list folder" << dirPath;
        m_mw->showError(tr("Could not load folder: ") + dirPath);
        return false;
    }
    m_mw->setDirectoryPath(dirPath);
    // Uses the model's form of the path, which the search's completion compares with
    // directoryPath().
    findLeftovers(m_model->directoryPath());
    return true;
}

void Core::findLeftovers(const QString &folder)
{
    m_leftovers = {};
    // A search for a folder left meanwhile is of no use.
    *m_stopLeftovers = true;
    // The flag just set reaches the running search. clear drops a search not yet started, and the
    // next search gets a flag of its own, so this one stays set for the old task.
    m_leftoversSearch.clear();
    m_leftoversFolder = folder;
    // At the start the first picture comes first: the search waits for the window's first paint.
    if (m_awaitingFirstPaint || !m_mw->isVisible()) {
        QTimer::singleShot(0, this, [this, folder] {
            // The folder test drops the deferred call when another folder has been opened
            // meanwhile.
            if (folder == m_leftoversFolder && !m_awaitingFirstPaint)
                searchLeftovers();
        });
        return;
    }
    searchLeftovers();
}

void Core::searchLeftovers()
{
    // Taking and clearing m_leftoversFolder makes each request run once, whether the deferred call
    // or firstPaintDone reaches it first.
    const QString folder = m_leftoversFolder;
    m_leftoversFolder.clear();
    if (folder.isEmpty())
        return;
    // Each search has a flag of its own, so stopping an earlier search never stops this one.
    m_stopLeftovers = std::make_shared<std::atomic<bool>>(false);
    m_leftoversSearch.start(new BackgroundTask(this, [this, folder, stop = m_stopLeftovers]() -> BackgroundTask::Completion {
        const SavedFile::Leftovers left = SavedFile::leftIn(folder, stop.get());
        // A stopped search returns an empty completion, so nothing is shown or emitted for it.
        if (*stop)
            return {};
        return [this, folder, left] {
            // The folder is checked again, because the search may end after the user has moved to
            // another folder.
            if (folder == m_model->directoryPath() && !left.isEmpty()) {
                m_leftovers = left;
                qCWarning(lcApp) << "Interrupted saves left" << left.copies.size() << "copies and"
                                 << left.unfinished.size() << "unfinished files in" << folder << ", first"
                                 << left.copies.mid(0, kNamedLeftovers) << left.unfinished.mid(0, kNamedLeftovers);
                // The message that the picture shown is damaged, if it is, stays beside them.
                const std::shared_ptr<Image> shown = !m_currentFilePath.isEmpty() && m_model->isCached(m_currentFilePath)
                                                         ? m_model->fetchImage(m_currentFilePath)
                                                         : nullptr;
                const bool damaged = shown && shown->isDamaged();
                m_mw->showError(damaged ? damagedText(m_currentFilePath) + QLatin1Char('\n') + leftoversText(left)
                                        : leftoversText(left));
            }
            // Emitted for every search that ends unstopped, whether it found leftovers or not, and
            // even when the folder has changed.
            emit leftoversSearched(folder);
        };
    }));
}

QString Core::leftoversText(const SavedFile::Leftovers &left)
{
    const auto listed = [](const QStringList &paths) {
        // Example: seven copies give the first three paths followed by "and 4 more".
        QStringList shown = paths.mid(0, kNamedLeftovers);
        if (paths.size() > kNamedLeftovers)
            shown << tr("and %n more", nullptr, int(paths.size() - kNamedLeftovers));
        return shown.join(QStringLiteral(", "));
    };
    QStringList lines;
    // One leftover of a kind is told in the singular and more in the plural. An empty list adds no
    // line, so empty leftovers give an empty string.
    if (left.copies.size() == 1)
        lines << tr("A save that was interrupted left a copy of the file it was saving: %1").arg(left.copies.front());
    else if (!left.copies.isEmpty())
        lines << tr("Saves that were interrupted left copies of the files they were saving: %1").arg(listed(left.copies));
    if (left.unfinished.size() == 1)
        lines << tr("A save or copy that was interrupted left an unfinished file beside the one it was writing: %1")
                     .arg(left.unfinished.front());
    else if (!left.unfinished.isEmpty())
        lines << tr("Saves or copies that were interrupted left unfinished files beside the ones they were "
                    "writing: %1")
                     .arg(listed(left.unfinished));
    return lines.join(QLatin1Char('\n'));
}

QString Core::damagedText(const QString &path)
{
    return tr("%1 is damaged: only part of the picture could be read.").arg(QFileInfo(path).fileName());
}

QString Core::withLeftoversOf(const QString &path, const QString &text) const
{
    // Keeps only the leftovers that isLeftFor ties to path; with none, the text comes back
    // unchanged.
    SavedFile::Leftovers own;
    for (const QString &copy : m_leftovers.copies) {
        if (SavedFile::isLeftFor(copy, path))
            own.copies << copy;
    }
    for (const QString &unfinished : m_leftovers.unfinished) {
        if (SavedFile::isLeftFor(unfinished, path))
            own.unfinished << unfinished;
    }
    return own.isEmpty() ? text : text + QLatin1Char('\n') + leftoversText(own);
}

void Core::refreshFolder(const QString &path)
{
    // Only the folder shown is refreshed, and only after its edits are settled; unlike openFolder,
    // it is listed again although the path is the same.
    if (path != m_model->directoryPath() || !m_edits->settleEdits())
        return;
    resetFolder();
    if (m_model->openDirectory(path))
        m_mw->setDirectoryPath(path);
    else
        m_mw->showError(tr("Could not load folder: ") + path);
}

void Core::trimMemorySoon()
{
    // Each call restarts the 4000 ms single-shot timer, so the trim runs once 4 seconds pass
    // without another call.
    m_memoryTrimTimer.start();
}

void Core::resetFolder()
{
    trimMemorySoon();
    // Clearing the current path makes every later result for the old folder fail the path checks
    // in the handlers.
    m_documentShown = false;
    m_currentFilePath.clear();
    m_model->openDirectory(QString());
}

bool Core::loadIndex(int index, bool async, bool preload)
{
    // An entry with an empty path makes loadIndex return false, and onFileRemoved relies on that
    // to fall back to the previous index.
    const DirectoryEntry &entry = m_model->fileEntryAt(index);
    if (entry.path.isEmpty())
        return false;
    if (entry.isDirectory) {
        loadPath(entry.path);
        return true;
    }
    const QString path = entry.path;
    m_currentFilePath = path;
    // The shown box is given before the load, so the decode is sized for the view as it is now.
    m_model->setShownBox(m_mw->shownBox());
    m_model->trimCache(path, preload);
    trimMemorySoon();
    // The neighbours are read once this picture is on screen (or has failed): until then their
    // decodes would compete with its own and with the paint.
    m_preloadNeighbours = preload;
    // A preload still pending for the previous picture is dropped; this picture's neighbours are
    // read once startAfterPaint starts the timer again.
    m_preloadTimer.stop();
    m_model->load(path, async);
    // Both views select and focus the file that is now current.
    m_thumbnailPanelPresenter.selectAndFocus(path);
    m_folderViewPresenter.selectAndFocus(path);
    updateInfoString();
    return true;
}

void Core::onModelItemReady(std::shared_ptr<Image> image, const QString &path)
{
    // Results for any other file, such as a preload or a picture already stepped past, are not
    // shown.
    if (path != m_currentFilePath)
        return;
    displayImage(image);
    updateInfoString();
    // The cache is trimmed again around the file now on screen.
    m_model->trimCache(m_currentFilePath, usePreloader());
    // A reduced picture on screen: the full one follows once the user stays on it, so that its
    // decode never competes with the paint of a step, and is not made at all for a picture
    // stepped past.
    startAfterPaint();
}

void Core::loadFullPictureNow()
{
    // Does nothing when no full picture is waiting, either because it was already asked for or
    // because no reduced picture is on screen.
    if (m_fullPictureTimer.isActive())
        loadFullPicture();
}

void Core::onViewerScaleChanged(double scale)
{
    // A zoom beyond the detail of the reduced picture on screen (to 1:1, say) needs no rescaled
    // copy, so it is told here.
    if (!m_fullPictureTimer.isActive() || !m_documentShown)
        return;
    const auto image = m_model->fetchImage(m_currentFilePath);
    const auto shown = image ? image->shownImage() : nullptr;
    // Example: a picture 6000 pixels wide, shown from a reduced copy 1500 wide, needs 3000 pixels
    // at scale 0.5, more than 1500, so the full picture is asked for now. At scale 0.2 it needs
    // 1200 pixels and waits for the timer.
    if (shown && image->size().width() > 0 && scale * image->size().width() > shown->width())
        loadFullPictureNow();
}

void Core::loadFullPicture()
{
    // Stopping the timer marks the full picture as asked for, so loadFullPictureNow does not ask
    // again.
    m_fullPictureTimer.stop();
    if (m_documentShown && !m_currentFilePath.isEmpty())
        m_model->loadFull(m_currentFilePath);
}

void Core::onFullImageReady(const QString &path)
{
    // Also dropped while nothing counts as shown, as after resetFolder.
    if (path != m_currentFilePath || !m_documentShown)
        return;
    const auto image = m_model->fetchImage(path);
    // An edit shown meanwhile is full-size already.
    if (image && !image->isEdited() && m_mw->replaceReducedImage(image->createPixmap()))
        qCDebug(lcApp) << "Full picture in place of the reduced one:" << path;
}

void Core::onModelItemUpdated(const QString &fileName)
{
    if (fileName != m_currentFilePath)
        return;
    // The current file's document is shown again whenever the model reports it updated; updates
    // for other files are ignored.
    displayImage(m_model->fetchImage(fileName));
    updateInfoString();
}

void Core::displayImage(const std::shared_ptr<Image> &image)
{
    // Set before any check, so the current file counts as shown even when its document is null or
    // unreadable.
    m_documentShown = true;
    if (!image) {
        m_mw->showMessage(tr("Failed to load file."));
        return;
    }
    if (const QString reason = unreadableReason(*image); !reason.isEmpty()) {
        showUnreadable(image->filePath(), reason);
        // An unreadable picture still shows its EXIF summary, without a save overlay.
        m_mw->hideSaveOverlay();
        m_mw->setExifInfo(image->type(), image->exifSummary());
        return;
    }
    switch (image->type()) {
    case DocumentKind::StillImage:
        m_mw->showImage(image->createPixmap(), image->size());
        qCDebug(lcApp) << "Picture shown:" << image->filePath();
        // What decoded of a damaged file is shown, as an interrupted download shows its top
        // rows, and said to be only a part.
        if (image->isDamaged())
            m_mw->showError(withLeftoversOf(image->filePath(), damagedText(image->filePath())));
        break;
    case DocumentKind::AnimatedImage:
        if (auto animated = std::dynamic_pointer_cast<ImageAnimated>(image))
            m_mw->showAnimation(animated->takeMovie());
        break;
    case DocumentKind::VideoFile:
        m_mw->showVideo(image->filePath());
        break;
    case DocumentKind::PdfDocument:
        m_mw->showPdf(image->filePath());
        break;
    case DocumentKind::None:
        break;
    }
    // The save overlay shows only for a document that holds unsaved edits.
    if (image->isEdited())
        m_mw->showSaveOverlay();
    else
        m_mw->hideSaveOverlay();
    m_mw->setExifInfo(image->type(), image->exifSummary());
}

void Core::onLoadFailed(const QString &path, const QString &reason)
{
    // A neighbour that fails to preload is reported when the user goes to it.
    if (path != m_currentFilePath) {
        // Only logged, so a failed neighbour shows no message while another picture is on screen.
        qCInfo(lcApp) << "Preloading" << path << "failed:" << reason;
        return;
    }
    m_documentShown = true;
    showUnreadable(path, reason);
    // The timers run after a failure too, so the neighbours are still preloaded.
    startAfterPaint();
}

void Core::preloadNeighbours()
{
    if (!m_preloadNeighbours || m_currentFilePath.isEmpty())
        return;
    // Cleared so that the neighbours of one load are read only once, even if the timer fires again
    // for the same picture.
    m_preloadNeighbours = false;
    // The next and previous files in the model's order, whatever order a shuffle follows.
    m_model->preload(m_model->nextOf(m_currentFilePath));
    m_model->preload(m_model->prevOf(m_currentFilePath));
}

void Core::showUnreadable(const QString &path, const QString &reason)
{
    qCWarning(lcApp) << "Cannot show" << path << "-" << reason;
    // loadFailureText turns the model's reason into the text that is shown.
    m_mw->showUnreadable(
        withLeftoversOf(path, tr("Cannot open %1: %2").arg(QFileInfo(path).fileName(), loadFailureText(reason))));
}

void Core::onModelLoaded()
{
    // A new listing reloads both views, and with shuffle on a new round is drawn for the new
    // count.
    m_thumbnailPanelPresenter.reloadModel();
    m_folderViewPresenter.reloadModel();
    if (m_shuffle)
        rebuildShuffleOrder();
}

void Core::onModelSortingChanged(SortingMode mode)
{
    m_mw->onSortingChanged(mode);
    m_thumbnailPanelPresenter.reloadModel();
    // After each reload the current file is selected and focused again.
    m_thumbnailPanelPresenter.selectAndFocus(m_currentFilePath);
    m_folderViewPresenter.reloadModel();
    m_folderViewPresenter.selectAndFocus(m_currentFilePath);
    // The round goes on in the new order of indexes; only the current file's place moved.
    keepShuffleInStep();
}

void Core::updateInfoString()
{
    QSize size(0, 0);
    qint64 fileSize = 0;
    bool edited = false;
    // Size, file size and edit state come only from a cached document; otherwise zeros and false
    // are shown.
    if (!m_currentFilePath.isEmpty() && m_model->isCached(m_currentFilePath)) {
        if (const auto image = m_model->fetchImage(m_currentFilePath)) {
            size = image->size();
            fileSize = image->fileSize();
            edited = image->isEdited();
        }
    }
    // With no current file the index is -1, and it is passed on as such.
    const int index = m_model->indexOfFile(m_currentFilePath);
    m_mw->setCurrentInfo(index, m_model->fileCount(), m_model->filePathAt(index),
                         m_model->fileNameAt(index), size, fileSize, m_slideshow, m_shuffle, edited);
}

void Core::onFileAdded(const QString &filePath)
{
    // The new file's index enters the round before the count check in keepShuffleInStep.
    if (m_shuffle)
        m_shuffleOrder.insertFile(m_model->indexOfFile(filePath));
    updateInfoString();
    // The first file to appear in an empty folder, with nothing shown, is opened.
    if (m_model->fileCount() == 1 && m_currentFilePath.isEmpty())
        loadIndex(0, false, usePreloader());
    keepShuffleInStep();
}

void Core::onFileRemoved(const QString &filePath, int index)
{
    // index is where the removed file stood.
    if (m_shuffle)
        m_shuffleOrder.removeFile(index);
    if (m_model->isEmpty()) {
        m_mw->closeImage();
        m_documentShown = false;
        m_currentFilePath.clear();
    } else if (filePath == m_currentFilePath) {
        if (folderPageShown()) {
            // On the folder page nothing is loaded, and the removed file simply stops being
            // current.
            m_documentShown = false;
            m_currentFilePath.clear();
        } else if (!loadIndex(index, true, usePreloader())) {
            loadIndex(index - 1, true, usePreloader());
        }
    }
    updateInfoString();
    keepShuffleInStep();
}

void Core::onFileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo)
{
    Q_UNUSED(toPath)
    if (m_shuffle)
        m_shuffleOrder.moveFile(indexFrom, indexTo);
    // The current file is loaded again under its new name and index.
    if (fromPath == m_currentFilePath)
        loadIndex(indexTo, true, usePreloader());
    keepShuffleInStep();
}

void Core::reloadImage()
{
    reloadImage(selectedOrCurrentPath());
}

void Core::reloadImage(const QString &fileName)
{
    // settleEditOf may ask the user, and a false result leaves the file as it is.
    if (!m_model->isEmpty() && !fileName.isEmpty() && m_edits->settleEditOf(fileName))
        m_model->reload(fileName);
}

QStringList Core::selectedPaths() const
{
    return m_folderViewPresenter.selectedPaths();
}

void Core::closeImage()
{
    m_mw->closeImage();
}

void Core::sortBy(SortingMode mode)
{
    m_model->setSortingMode(mode);
}

void Core::sortByName()
{
    // Example: from TimeAscending, sortByName gives NameAscending; a second sortByName gives
    // NameDescending, and a third gives NameAscending again.
    const bool ascending = m_model->sortingMode() == SortingMode::NameAscending;
    sortBy(ascending ? SortingMode::NameDescending : SortingMode::NameAscending);
}

void Core::sortByTime()
{
    const bool ascending = m_model->sortingMode() == SortingMode::TimeAscending;
    sortBy(ascending ? SortingMode::TimeDescending : SortingMode::TimeAscending);
}

void Core::sortBySize()
{
    const bool ascending = m_model->sortingMode() == SortingMode::SizeAscending;
    sortBy(ascending ? SortingMode::SizeDescending : SortingMode::SizeAscending);
}

void Core::showOpenDialog()
{
    m_mw->showOpenDialog(m_model->directoryPath());
}

void Core::onDirectoryViewFileActivated(const QString &filePath)
{
    // The panel adapts to the file before loadPath opens it.
    m_mw->enableDocumentView();
    m_mw->adaptPanelToFile(filePath);
    loadPath(filePath);
}

void Core::enableDocumentView()
{
    if (m_mw->currentViewMode() == DocumentViewMode)
        return;
    m_mw->enableDocumentView();
    // A file already current stays as it is. Only when none is current does the first selected
    // file of the folder page open, or else the model's first file.
    if (m_model->isEmpty() || !m_currentFilePath.isEmpty())
        return;
    const QStringList selected = m_folderViewPresenter.selectedPaths();
    if (!selected.isEmpty() && m_model->containsFile(selected.first()))
        loadPath(selected.first());
    else
        loadPath(m_model->firstFile());
}

void Core::enableFolderView()
{
    if (folderPageShown())
        return;
    // Leaving for the folder page always stops a slideshow.
    stopSlideshow();
    m_mw->enableFolderView();
}

void Core::toggleFolderView()
{
    if (folderPageShown()) {
        enableDocumentView();
        return;
    }
    // Same as enableFolderView, while a toggle from the folder page goes back to the document
    // view.
    stopSlideshow();
    m_mw->enableFolderView();
}

void Core::setFoldersDisplay(bool mode)
{
    if (mode != m_folderViewPresenter.showDirs())
        m_folderViewPresenter.setShowDirs(mode);
}

void Core::scalingRequest(QSize size, IVScalingFilter filter)
{
    // Only a still picture on screen for the current file is scaled.
    if (!m_documentShown || m_currentFilePath.isEmpty())
        return;
    const auto image = m_model->fetchImage(m_currentFilePath);
    if (!image || image->type() != DocumentKind::StillImage)
        return;
    // More detail than the reduced picture holds is wanted at once.
    if (const auto shown = image->shownImage();
        shown && (size.width() > shown->width() || size.height() > shown->height()))
        loadFullPictureNow();
    m_model->scaler()->requestScaled(ScalerRequest(image, size, m_currentFilePath, int(filter)));
}

void Core::onScalingFinished(const QPixmap &scaled, const ScalerRequest &request)
{
    // A result for a file that is no longer shown is dropped.
    if (!m_documentShown || request.path != m_currentFilePath)
        return;
    // The scaled pixmap is copied into a heap pixmap that the window takes.
    m_mw->onScalingFinished(std::make_unique<QPixmap>(scaled));
}

// ---- Navigation, slideshow and shuffle -----------------------------------------------------

void Core::stopSlideshow()
{
    if (!m_slideshow)
        return;
    // A stop with no slideshow running does nothing, so callers may call this freely.
    m_slideshow = false;
    // Videos and animations loop again once the slideshow stops; toggleSlideshow turned looping
    // off so that the end of their playback advances it.
    emit m_mw->setLoopPlayback(true);
    m_slideshowTimer.stop();
    updateInfoString();
}

int Core::indexPastEnd(int index, bool forward)
{
    // Example with 10 files, stepping forward from the last: case 1 wraps to index 0, case 0 shows
    // the end message and returns -1, and any other value returns 10, which lists nothing.
    switch (m_folderEndAction) {
    case 1:
        return forward ? 0 : m_model->fileCount() - 1;
    case 0:
        // No message is shown while the loader is busy.
        if (!m_model->isLoaderBusy()) {
            if (forward)
                m_mw->showMessageDirectoryEnd();
            else
                m_mw->showMessageDirectoryStart();
        }
        return -1;
    default:
        // Requested as it is: past the end nothing is listed, so nothing loads.
        return index;
    }
}

void Core::nextImage()
{
    if (m_model->isEmpty() || folderPageShown())
        return;
    stopSlideshow();
    // The shuffled round picks the next file, and no preload is asked, since preloadNeighbours
    // reads folder neighbours rather than the round's next file.
    if (m_shuffle) {
        loadIndex(m_shuffleOrder.next(), true, false);
        return;
    }
    // With no current file, indexOfFile gives -1, so the first file opens.
    int index = m_model->indexOfFile(m_currentFilePath) + 1;
    if (index >= m_model->fileCount()) {
        index = indexPastEnd(index, true);
        if (index == -1)
            return;
    }
    loadIndex(index, true, usePreloader());
}

void Core::prevImage()
{
    if (m_model->isEmpty() || folderPageShown())
        return;
    stopSlideshow();
    if (m_shuffle) {
        loadIndex(m_shuffleOrder.prev(), true, false);
        return;
    }
    int index = m_model->indexOfFile(m_currentFilePath) - 1;
    if (index < 0) {
        index = indexPastEnd(index, false);
        if (index == -1)
            return;
    }
    loadIndex(index, true, usePreloader());
}

void Core::jumpToFirst()
{
    if (m_model->isEmpty())
        return;
    stopSlideshow();
    loadIndex(0, true, usePreloader());
    // The start message shows even when the first file was already current.
    m_mw->showMessageDirectoryStart();
}

void Core::jumpToLast()
{
    if (m_model->isEmpty())
        return;
    stopSlideshow();
    loadIndex(m_model->fileCount() - 1, true, usePreloader());
    m_mw->showMessageDirectoryEnd();
}

void Core::loadParentDir()
{
    const QString folder = m_model->directoryPath();
    // Only from the folder page, and only while a folder is open.
    if (folder.isEmpty() || !folderPageShown())
        return;
    stopSlideshow();
    const QFileInfo folderInfo(folder);
    const QFileInfo parent(folderInfo.absolutePath());
    if (parent.exists() && parent.isReadable())
        loadPath(parent.absoluteFilePath());
    // The folder just left is selected in the parent's grid.
    m_folderViewPresenter.selectAndFocus(folderInfo.absoluteFilePath());
}

void Core::rebuildShuffleOrder()
{
    // A new round for the current count, placed at the current file's index, which is -1 when none
    // is current.
    m_shuffleOrder.reset(m_model->fileCount());
    m_shuffleOrder.shuffle();
    m_shuffleOrder.setCurrent(m_model->indexOfFile(m_currentFilePath));
}

void Core::keepShuffleInStep()
{
    if (!m_shuffle)
        return;
    // A change the order could not follow step by step starts a new round.
    if (static_cast<int>(m_shuffleOrder.order().size()) != m_model->fileCount()) {
        rebuildShuffleOrder();
        return;
    }
    // Otherwise only the current file's place is updated, and the round itself stays.
    const int current = m_model->indexOfFile(m_currentFilePath);
    if (current >= 0)
        m_shuffleOrder.setCurrent(current);
}

void Core::toggleShuffle()
{
    // Turning shuffle on always draws a new round; turning it off keeps the old order until it is
    // turned on again.
    if (m_shuffle) {
        m_mw->showMessage(tr("Shuffle mode: OFF"));
    } else {
        rebuildShuffleOrder();
        m_mw->showMessage(tr("Shuffle mode: ON"));
    }
    m_shuffle = !m_shuffle;
    updateInfoString();
}

void Core::toggleSlideshow()
{
    if (m_slideshow) {
        stopSlideshow();
        m_mw->showMessage(tr("Slideshow: OFF"));
        return;
    }
    m_slideshow = true;
    emit m_mw->setLoopPlayback(false);
    // The flag keeps the loadPath that enableDocumentView may make from stopping the slideshow
    // just started.
    m_startingSlideshow = true;
    enableDocumentView();
    m_startingSlideshow = false;
    // Started for whatever picture is current once the document view is up.
    startSlideshowTimer();
    updateInfoString();
    m_mw->showMessage(tr("Slideshow: ON"));
}

void Core::startSlideshowTimer()
{
    const auto image = m_model->fetchImage(m_currentFilePath);
    // With no document the timer is not started.
    if (!image)
        return;
    bool still = image->type() == DocumentKind::StillImage;
    if (image->type() == DocumentKind::AnimatedImage) {
        const auto animated = std::dynamic_pointer_cast<ImageAnimated>(image);
        // An animated file with at most one frame has no playback to end, so it is timed like a
        // still picture.
        still = animated && animated->frameCount() <= 1;
    }
    // Videos and animations advance when their playback ends; a PDF document rests.
    if (still)
        m_slideshowTimer.start();
}

void Core::nextImageSlideshow()
{
    if (m_model->isEmpty() || folderPageShown())
        return;
    if (m_shuffle) {
        // Slideshow steps load synchronously. Shuffled steps never preload, while folder-order
        // steps always do, whatever the preloader setting.
        loadIndex(m_shuffleOrder.next(), false, false);
    } else {
        int index = m_model->indexOfFile(m_currentFilePath) + 1;
        if (index >= m_model->fileCount()) {
            // Without looping, the slideshow stops at the last file.
            if (!m_loopSlideshow) {
                stopSlideshow();
                m_mw->showMessage(tr("Last Photo"));
                return;
            }
            index = 0;
        }
        loadIndex(index, false, true);
    }
    // Restarted for each new picture, and left stopped for a video, an animation with frames or a
    // PDF.
    startSlideshowTimer();
}

void Core::onPlaybackFinished()
{
    // The end of a video or animation advances only a running slideshow.
    if (m_slideshow)
        nextImageSlideshow();
}

// ---- Edits and saving ------------------------------------------------------------------------

void Core::wireEdits(ActionManager *actions)
{
    MW *mw = m_mw.get();
    connect(mw, &MW::cropRequested, this, &Core::crop);
    connect(mw, &MW::cropAndSaveRequested, this, &Core::cropAndSave);
    // Save As in the window first asks for a path, and saveAsRequested later carries the chosen
    // path.
    connect(mw, &MW::saveAsClicked, this, &Core::requestSavePath);
    connect(mw, &MW::saveRequested, this, &Core::saveCurrentFile);
    connect(mw, &MW::saveAsRequested, this, &Core::saveCurrentFileAs);
    connect(mw, &MW::resizeRequested, this, &Core::resize);
    connect(mw, &MW::discardEditsRequested, this, &Core::discardEdits);

    connect(actions, &ActionManager::rotateLeft, this, &Core::rotateLeft);
    connect(actions, &ActionManager::rotateRight, this, &Core::rotateRight);
    connect(actions, &ActionManager::flipH, this, &Core::flipH);
    connect(actions, &ActionManager::flipV, this, &Core::flipV);
    connect(actions, &ActionManager::crop, this, &Core::toggleCropPanel);
    connect(actions, &ActionManager::resize, this, &Core::showResizeDialog);
    connect(actions, &ActionManager::discardEdits, this, &Core::discardEdits);
    connect(actions, &ActionManager::save, this, &Core::saveCurrentFile);
    // The Save As action also goes through requestSavePath.
    connect(actions, &ActionManager::saveAs, this, &Core::requestSavePath);
    connect(actions, &ActionManager::print, this, &Core::print);
}

void Core::rotateLeft() { m_edits->rotateLeft(); }
void Core::rotateRight() { m_edits->rotateRight(); }
void Core::showResizeDialog() { m_edits->showResizeDialog(); }
void Core::resize(QSize size) { m_edits->resize(size); }
void Core::flipH() { m_edits->flipH(); }
void Core::flipV() { m_edits->flipV(); }
void Core::crop(QRect rect) { m_edits->crop(rect); }
void Core::cropAndSave(QRect rect) { m_edits->cropAndSave(rect); }
void Core::discardEdits()
{
    m_edits->discardEdits();
    // Once edits are dropped, their memory is given back after the trim delay.
    trimMemorySoon();
}
void Core::toggleCropPanel() { m_edits->toggleCropPanel(); }
void Core::requestSavePath() { m_edits->requestSavePath(); }
void Core::saveCurrentFile() { m_edits->saveCurrentFile(); }
void Core::saveCurrentFileAs(const QString &destPath) { m_edits->saveCurrentFileAs(destPath); }

// ---- File commands ---------------------------------------------------------------------------

void Core::wireFileCommands(ActionManager *actions)
{
    // The grid's drag reports its paths, while the window's draggedOut carries none and
    // FileCommands decides what it drags.
    connect(&m_folderViewPresenter, &DirectoryPresenter::draggedOut, this,
            qOverload<const QStringList &>(&Core::onDraggedOut));
    // A drop into the grid moves its paths, while copyUrlsRequested copies them.
    connect(&m_folderViewPresenter, &DirectoryPresenter::droppedInto, this, &Core::movePathsTo);

    MW *mw = m_mw.get();
    connect(mw, &MW::droppedIn, this, &Core::onDropIn);
    connect(mw, &MW::copyRequested, this, &Core::copyCurrentFile);
    connect(mw, &MW::moveRequested, this, &Core::moveCurrentFile);
    connect(mw, &MW::copyUrlsRequested, this, &Core::copyPathsTo);
    connect(mw, &MW::moveUrlsRequested, this, &Core::movePathsTo);
    connect(mw, &MW::renameRequested, this, &Core::renameCurrentFile);
    connect(mw, &MW::draggedOut, this, qOverload<>(&Core::onDraggedOut));

    connect(actions, &ActionManager::moveToTrash, this, &Core::moveToTrash);
    connect(actions, &ActionManager::removeFile, this, &Core::removePermanent);
    connect(actions, &ActionManager::renameFile, this, &Core::showRenameDialog);
    connect(actions, &ActionManager::copyFileClipboard, this, &Core::copyFileClipboard);
    connect(actions, &ActionManager::showInDirectory, this, &Core::showInDirectory);
}

void Core::copyCurrentFile(const QString &destDirectory) { m_files->copyCurrentFile(destDirectory); }
void Core::moveCurrentFile(const QString &destDirectory) { m_files->moveCurrentFile(destDirectory); }
void Core::copyPathsTo(const QStringList &paths, const QString &destDirectory)
{
    interactiveCopy(paths, destDirectory);
}
void Core::interactiveCopy(const QStringList &paths, const QString &destDirectory)
{
    m_files->interactiveCopy(paths, destDirectory);
}
void Core::interactiveMove(const QStringList &paths, const QString &destDirectory)
{
    m_files->interactiveMove(paths, destDirectory);
}
void Core::movePathsTo(const QStringList &paths, const QString &destDirectory)
{
    interactiveMove(paths, destDirectory);
}
FileOpResult Core::removeFile(const QString &fileName, bool trash) { return m_files->removeFile(fileName, trash); }
void Core::removePermanent() { m_files->removePermanent(); }
void Core::moveToTrash() { m_files->moveToTrash(); }
void Core::copyFileClipboard() { m_files->copyFileClipboard(); }
void Core::renameCurrentFile(const QString &newName) { m_files->renameCurrentFile(newName); }
void Core::showRenameDialog() { m_files->showRenameDialog(); }
void Core::onDraggedOut() { m_files->onDraggedOut(); }
void Core::onDraggedOut(const QStringList &paths) { m_files->onDraggedOut(paths); }
void Core::onDropIn(const QMimeData *mimeData, QObject *source) { m_files->onDropIn(mimeData, source); }
void Core::showInDirectory() { m_files->showInDirectory(); }
void Core::print() { m_print->print(); }
void Core::compare()
{
    // The comparison reads the folder grid's selection through selectedPaths, since the controller
    // was given this Core as its document.
    m_compare->compare();
}
