/*
 * Assembles the main window: a vertical layout holds the menu bar on top and, below it, the
 * central widget (document view and folder page) beside a side panel, with overlays floating over
 * the viewer. The window is mostly a relay. Its signals forward viewer commands to ViewerWidget
 * and pass user requests such as open, save, crop, rename and sort outward, while a controller
 * calls its show and set methods to put documents and file details on screen. The methods that
 * change the document kind or start or end crop mode also refresh the menu through
 * updateMenuActions, and file details reach the title through onInfoUpdated. The crop panel and
 * crop overlay appear only in setupFullUi, and the rename and save overlays on first use, so those
 * pointers can be null before then.
 */
#include "window/mw.h"

#include "browsing/folderviewproxy.h"
#include "browsing/thumbnailstripproxy.h"
#include "core/actionmanager.h"
#include "core/kvenv.h"
#include "core/settings.h"
#include "viewing/crop/cropoverlay.h"
#include "viewing/crop/croppanel.h"
#include "viewing/documentwidget.h"
#include "viewing/overlays/controlsoverlay.h"
#include "viewing/overlays/floatingmessageholder.h"
#include "viewing/overlays/fullscreeninfooverlayholder.h"
#include "viewing/overlays/imageinfooverlayholder.h"
#include "viewing/overlays/renameoverlay.h"
#include "viewing/overlays/saveconfirmoverlay.h"
#include "viewing/sidepanel.h"
#include "viewing/viewerwidget.h"
#include "widgets/aboutbox.h"
#include "widgets/filedialogs.h"
#include "widgets/parentowneddeleter.h"
#include "window/iqguidedialog.h"
#include "window/logging.h"
#include "window/mainmenu.h"
#include "window/resizedialog.h"
#include "window/settingsdialog.h"
#include "window/windowstatekeeper.h"
#include "window/windowtitle.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGestureEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMovie>
#include <QScreen>
#include <QPainter>
#include <QPinchGesture>
#include <QPointingDevice>
#include <QUrl>

// The order matters. The menu is made first because the layout and the state keeper take its bar.
// setupUi has to run before updateMenuActions and adaptToWindowState, which use the central
// widget, folder view and viewer. m_infoBarFullscreen is read before adaptToWindowState, which
// reads it.
MW::MW(QWidget *parent)
    : FloatingWidgetContainer(parent)
    , m_mainLayout(new QVBoxLayout(this))
    , m_contentLayout(new QHBoxLayout())
{
    // The background is painted black in paintEvent.
    setAttribute(Qt::WA_TranslucentBackground);
    setLayoutDirection(Qt::LeftToRight);
    setMinimumSize(960, 540);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    setFocusPolicy(Qt::NoFocus);

    m_menu = new MainMenu(this);
    // The layout takes the bar and gives it this window as its parent; from then on, MainMenu's
    // destructor leaves the bar alone.
    m_mainLayout->setMenuBar(m_menu->menuBar());
    m_mainLayout->addLayout(m_contentLayout, 0);
    setWindowTitle(QCoreApplication::applicationName());
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    setAccessibleName(QStringLiteral("mainwindow"));

    m_stateKeeper = new WindowStateKeeper(this);
    m_stateKeeper->setMenuBar(m_menu->menuBar());

    setupUi();
    setupMenu();

    connect(Settings::instance(), &Settings::settingsChanged, this, &MW::readSettings);
    connect(m_stateKeeper, &WindowStateKeeper::fullscreenStateChanged, this, &MW::fullscreenStateChanged);
    // The state keeper's signal is re-emitted as this window's own, and the overlays are
    // rearranged on every switch into or out of full screen.
    connect(this, &MW::fullscreenStateChanged, this, &MW::adaptToWindowState);

    m_infoBarFullscreen = Settings::instance()->infoBarFullscreen();
    adaptToWindowState();
    m_stateKeeper->restoreWindowGeometry();
    updateMenuActions();
    // Without this grab, event() would receive no pinch gestures.
    grabGesture(Qt::PinchGesture);
    // The update check is started by the controller once this window is first shown.
    setAttribute(Qt::WA_QuitOnClose);
}

MW::~MW()
{
    // The holders go first: they only schedule their overlays' deletion, which the widgets'
    // own teardown then makes moot.
    m_imageInfoOverlay.reset();
    m_floatingMessage.reset();
    m_fullscreenInfoOverlay.reset();
    m_centralWidget.reset();
    m_folderView.reset();
    m_docWidget.reset();
    m_viewerWidget.reset();
}

// The construction order follows the dependencies: the document widget needs the viewer, the
// central widget needs the document widget and folder view, and the overlays need the viewer or
// the document widget.
void MW::setupUi()
{
    // Every part is a Qt child; the shared pointers only share access.
    m_viewerWidget = parentOwned(new ViewerWidget(this));
    m_docWidget = parentOwned(new DocumentWidget(m_viewerWidget, this));
    m_folderView = parentOwned(new FolderViewProxy(this));
    FolderViewProxy *folder = m_folderView.get();
    // The folder page's requests are re-emitted as this window's signals, so receivers connect
    // only to the window.
    connect(folder, &FolderViewProxy::sortingSelected, this, &MW::sortingSelected);
    connect(folder, &FolderViewProxy::directorySelected, this, &MW::opened);
    connect(folder, &FolderViewProxy::refreshSelected, this, &MW::refresh);
    connect(folder, &FolderViewProxy::copyUrlsRequested, this, &MW::copyUrlsRequested);
    connect(folder, &FolderViewProxy::moveUrlsRequested, this, &MW::moveUrlsRequested);
    connect(folder, &FolderViewProxy::showFoldersChanged, this, &MW::showFoldersChanged);
    m_centralWidget = parentOwned(new CentralWidget(m_docWidget, m_folderView, this));
    m_contentLayout->addWidget(m_centralWidget.get(), 0);
    // Which entries fit depends on the page: however the page changes, the menu follows it.
    connect(m_centralWidget.get(), &CentralWidget::currentChanged, this, &MW::updateMenuActions);

    // The side panel sits to the right of the central widget; it only ever holds the crop panel,
    // which showCropPanel puts into it.
    m_sidePanel = new SidePanel(this);
    m_contentLayout->addWidget(m_sidePanel);

    // adaptToWindowState shows this overlay only in full screen.
    m_controlsOverlay = new ControlsOverlay(m_docWidget.get());
    // Its init waits for setupFullUi.
    m_fullscreenInfoOverlay = std::make_unique<FullscreenInfoOverlayHolder>(m_viewerWidget.get());
    m_imageInfoOverlay = std::make_unique<ImageInfoOverlayHolder>(this);
    m_floatingMessage = std::make_unique<FloatingMessageHolder>(this);

    ViewerWidget *viewer = m_viewerWidget.get();
    connect(viewer, &ViewerWidget::scalingRequested, this, &MW::scalingRequested);
    connect(viewer, &ViewerWidget::draggedOut, this, &MW::draggedOut);
    connect(viewer, &ViewerWidget::playbackFinished, this, &MW::playbackFinished);

    // These connections let a command that reaches the window as a signal drive the viewer
    // directly.
    connect(this, &MW::zoomIn, viewer, &ViewerWidget::zoomIn);
    connect(this, &MW::zoomOut, viewer, &ViewerWidget::zoomOut);
    connect(this, &MW::zoomInCursor, viewer, &ViewerWidget::zoomInCursor);
    connect(this, &MW::zoomOutCursor, viewer, &ViewerWidget::zoomOutCursor);
    connect(this, &MW::scrollUp, viewer, &ViewerWidget::scrollUp);
    connect(this, &MW::scrollDown, viewer, &ViewerWidget::scrollDown);
    connect(this, &MW::scrollLeft, viewer, &ViewerWidget::scrollLeft);
    connect(this, &MW::scrollRight, viewer, &ViewerWidget::scrollRight);
    connect(this, &MW::toggleTransparencyGrid, viewer, &ViewerWidget::toggleTransparencyGrid);
    connect(this, &MW::pauseVideo, viewer, &ViewerWidget::pauseResumePlayback);
    connect(this, &MW::stopPlayback, viewer, &ViewerWidget::stopPlayback);
    connect(this, &MW::frameStep, viewer, &ViewerWidget::frameStep);
    connect(this, &MW::frameStepBack, viewer, &ViewerWidget::frameStepBack);
    connect(this, &MW::toggleMute, viewer, &ViewerWidget::toggleMute);
    connect(this, &MW::volumeUp, viewer, &ViewerWidget::volumeUp);
    connect(this, &MW::volumeDown, viewer, &ViewerWidget::volumeDown);
    connect(this, &MW::setLoopPlayback, viewer, &ViewerWidget::setLoopPlayback);
}

void MW::setupMenu()
{
    connect(m_menu, &MainMenu::onlineHelpRequested, this, &MW::onlineHelp);
    connect(m_menu, &MainMenu::faqRequested, this, &MW::faq);
    connect(m_menu, &MainMenu::ccsRequested, this, &MW::ccs);
    connect(m_menu, &MainMenu::sortingSelected, this, &MW::sortingSelected);
    connect(m_menu, &MainMenu::sortEntryChosen, this, &MW::updateMenuActions);
    QList<MenuLanguage> languages;
    // The map gives one entry per language that has a code; setLanguages sorts the entries anyway.
    const QMap<QLocale::Language, QString> codes = languageCodeMap();
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        languages << MenuLanguage{int(it.key()), languageNativeName(it.key())};
    // The entry of the language the interface speaks is checked, English included when it
    // speaks English because the system's language has no catalogue.
    m_menu->setLanguages(languages, int(languageInUse(Settings::instance()->language())));
    // The language is already stored by MainMenu at this point; the box only tells the user that
    // it applies after a restart.
    connect(m_menu, &MainMenu::languageChosen, this, [this] {
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(),
                                 tr("The language is switched successfully, please restart your application."),
                                 QMessageBox::Ok);
    });
}

ViewerWidget *MW::viewerWidget() const
{
    return m_viewerWidget.get();
}

RenameOverlay *MW::renameOverlay() const
{
    return m_renameOverlay;
}

SaveConfirmOverlay *MW::saveOverlay() const
{
    return m_saveOverlay;
}

ControlsOverlay *MW::controlsOverlay() const
{
    return m_controlsOverlay;
}

CropPanel *MW::cropPanel() const
{
    return m_cropPanel;
}

CropOverlay *MW::cropOverlay() const
{
    return m_cropOverlay;
}

std::shared_ptr<FolderViewProxy> MW::getFolderView()
{
    return m_folderView;
}

std::shared_ptr<ThumbnailStripProxy> MW::getThumbnailPanel()
{
    return m_viewerWidget->getThumbnailPanel();
}

int MW::currentViewMode() const
{
    // The value goes to MainMenu::updateActions as its page, which acts only on DocumentPage (0)
    // and FolderPage (1).
    return m_centralWidget->viewMode();
}

bool MW::isCropPanelActive() const
{
    return !m_cropPanelHidden;
}

void MW::updateMenuActions()
{
    m_menu->updateActions(currentViewMode(), m_documentKind, isCropPanelActive(),
                          m_folderView->sortingMode());
}

// --- Documents ----------------------------------------------------------------------------

void MW::showImage(std::unique_ptr<QPixmap> pixmap, QSize fullSize)
{
    // The histogram is taken before the pixmap is moved into the viewer, because the pointer is
    // empty afterwards. A null pixmap leaves the histogram as it was.
    if (pixmap)
        m_imageInfoOverlay->setHistogramPixmap(*pixmap);
    m_viewerWidget->showImage(std::move(pixmap), fullSize);
    // This returns at once unless crop mode is on.
    updateCropPanelData();
    m_documentKind = DocumentKind::StillImage;
    updateMenuActions();
}

bool MW::replaceReducedImage(std::unique_ptr<QPixmap> pixmap)
{
    return m_viewerWidget->replaceReducedImage(std::move(pixmap));
}

// The result is in device pixels. For example, a 1200×800 viewer on a screen with ratio 2 gives
// 2400×1600. Before the window or viewer is visible, or while the viewer is empty, the size it
// will open at is used instead.
QSize MW::shownBox() const
{
    if (isVisible() && m_viewerWidget->isVisible() && !m_viewerWidget->size().isEmpty()) {
        const QScreen *onScreen = screen();
        // The window may have no screen yet, in which case the widget's own ratio applies.
        return m_viewerWidget->size() * (onScreen ? onScreen->devicePixelRatio() : devicePixelRatioF());
    }
    return openingShownBox(screen());
}

// For example, a stored size of 1600×1000 on a screen whose available area is 1440×870 at ratio 1
// gives 1440×870. Full screen or maximized uses the whole screen size instead. With no screen at
// all, the result is an empty size.
QSize MW::openingShownBox(const QScreen *onScreen)
{
    if (!onScreen)
        onScreen = QGuiApplication::primaryScreen();
    if (!onScreen)
        return {};
    // The window opens at its stored size, maximized or full screen at the screen's.
    const Settings *settings = Settings::instance();
    QSize size = onScreen->size();
    if (!settings->openInFullscreen() && !settings->maximizedWindow())
        size = settings->windowGeometry().size().boundedTo(onScreen->availableSize());
    return size * onScreen->devicePixelRatio();
}

void MW::showAnimation(std::unique_ptr<QMovie> movie)
{
    // Only still pictures are cropped: an animation ends crop mode rather than leaving a
    // selection over a document that no crop can apply to.
    leaveCropMode();
    m_viewerWidget->showAnimation(std::move(movie));
    updateCropPanelData();
    m_documentKind = DocumentKind::AnimatedImage;
    updateMenuActions();
}

void MW::showVideo(const QString &path)
{
    leaveCropMode();
    m_viewerWidget->showVideo(path);
    m_documentKind = DocumentKind::VideoFile;
    updateMenuActions();
}

void MW::showPdf(const QString &path)
{
    leaveCropMode();
    m_viewerWidget->showPdf(path);
    m_documentKind = DocumentKind::PdfDocument;
    updateMenuActions();
}

// Only the file fields of m_info are cleared; the folder's path and name stay.
void MW::closeImage()
{
    m_info.fileName.clear();
    m_info.filePath.clear();
    // With the picture gone the selection would describe nothing.
    leaveCropMode();
    m_viewerWidget->closeImage();
    if (m_imageInfoOverlay)
        m_imageInfoOverlay->setHistogramImage(QImage());
}

void MW::showUnreadable(const QString &text)
{
    leaveCropMode();
    m_viewerWidget->showPlaceholder(text);
    if (m_imageInfoOverlay)
        m_imageInfoOverlay->setHistogramImage(QImage());
    m_documentKind = DocumentKind::None;
    updateMenuActions();
    // Below the placeholder, which says the same in the middle of the view.
    m_floatingMessage->showMessageAt(text, FloatingWidgetPosition::Bottom, IconError, 2800);
}

// The name is the last '/'-separated part: "/home/a/pics" gives "pics", while a path ending in '/'
// gives an empty name.
void MW::setDirectoryPath(const QString &path)
{
    closeImage();
    m_info.directoryPath = path;
    m_info.directoryName = path.split(QLatin1Char('/')).last();
    m_folderView->setDirectoryPath(path);
    onInfoUpdated();
}

// All the fields are set before one title refresh, so the title never mixes old and new values.
void MW::setCurrentInfo(int fileIndex, int fileCount, const QString &filePath, const QString &fileName,
                        QSize imageSize, qint64 fileSize, bool slideshow, bool shuffle, bool edited)
{
    m_info.fileIndex = fileIndex;
    m_info.fileCount = fileCount;
    m_info.filePath = filePath;
    m_info.fileName = fileName;
    m_info.imageSize = imageSize;
    m_info.fileSize = fileSize;
    m_info.slideshow = slideshow;
    m_info.shuffle = shuffle;
    m_info.edited = edited;
    onInfoUpdated();
}

void MW::setExifInfo(DocumentKind kind, const ImageInfoOverlay::Entries &entries)
{
    if (m_imageInfoOverlay)
        m_imageInfoOverlay->setExifInfo(kind, entries);
}

void MW::onScalingFinished(std::unique_ptr<QPixmap> scaled)
{
    m_viewerWidget->setScaledPixmap(std::move(scaled));
}

bool MW::previewTransform(const QTransform &turn)
{
    // Without a viewer there is nothing to preview, so the result is false.
    return m_viewerWidget && m_viewerWidget->previewTransform(turn);
}

void MW::endTransformPreview()
{
    if (m_viewerWidget)
        m_viewerWidget->endTransformPreview();
}

void MW::adaptPanelToFile(const QString &path)
{
    m_viewerWidget->setPanelButtonsForFile(path);
}

void MW::stopViewerPlayback()
{
    m_viewerWidget->stopPlayback();
}

void MW::onSortingChanged(SortingMode mode)
{
    m_folderView->onSortingChanged(mode);
    // The Sort entries show the order the folder page now holds, whichever way it was chosen.
    updateMenuActions();
}

// The title, the full-screen info line and the rename overlay's name are all rebuilt from m_info
// on each call, together with the current settings and the viewer's locks.
void MW::onInfoUpdated()
{
    TitleOptions options;
    options.applicationName = QCoreApplication::applicationName();
    options.folderPage = currentViewMode() == FolderView;
    options.extendedInfo = Settings::instance()->windowTitleExtendedInfo();
    options.infoBarWindowed = Settings::instance()->infoBarWindowed();
    options.lockZoom = m_viewerWidget->lockZoomEnabled();
    options.lockView = m_viewerWidget->lockViewEnabled();
    if (m_renameOverlay)
        m_renameOverlay->setName(m_info.fileName);
    const TitleTexts texts = WindowTitle::compose(m_info, options, locale());
    m_fullscreenInfoOverlay->setInfo(texts.position, texts.name, texts.info);
    setWindowTitle(texts.title);
}

// --- Pages --------------------------------------------------------------------------------

void MW::leaveCropMode()
{
    m_sidePanel->hide();
    const bool wasOn = !m_cropPanelHidden;
    m_cropPanelHidden = true;
    if (!wasOn)
        return;
    if (m_cropOverlay)
        m_cropOverlay->hide();
    m_viewerWidget->enableInteraction();
    // However crop mode ends (Escape, the panel's buttons, another document), the menu offers
    // the viewing and editing entries again.
    updateMenuActions();
}

// The document stays in the viewer while the folder page is shown: the page switch pauses its
// playback and resumes it on the way back, so that returning shows the same document, at the
// same place, whatever its kind. The controller replaces or closes it when the file changes.
void MW::enableFolderView()
{
    leaveCropMode();
    if (m_renameOverlay)
        m_renameOverlay->hide();
    m_viewerWidget->hidePanel();
    m_imageInfoOverlay->hide();
    m_centralWidget->showFolderView();
    onInfoUpdated();
}

void MW::toggleFolderView()
{
    leaveCropMode();
    if (m_renameOverlay)
        m_renameOverlay->hide();
    m_viewerWidget->hidePanel();
    m_imageInfoOverlay->hide();
    // Unlike enableFolderView, this can go either way, so the menu is refreshed here for both
    // pages.
    m_centralWidget->toggleViewMode();
    onInfoUpdated();
    updateMenuActions();
}

void MW::enableDocumentView()
{
    m_centralWidget->showDocumentView();
    onInfoUpdated();
    updateMenuActions();
}

void MW::triggerCropPanel()
{
    if (m_cropPanelHidden)
        showCropPanel();
    else
        hideCropPanel();
    updateMenuActions();
}

void MW::showCropPanel()
{
    // This does nothing before setupFullUi has made the crop parts, on the folder page, or when
    // crop mode is already on.
    if (!m_cropPanel || !m_cropOverlay || currentViewMode() == FolderView || !m_cropPanelHidden)
        return;
    // Crop works on a still picture that the viewer shows; anything else has no pixels to cut.
    if (m_documentKind != DocumentKind::StillImage || m_viewerWidget->activeViewer() != ActiveViewer::Image
        || m_viewerWidget->sourceSize().isEmpty()) {
        qCDebug(lcWindow) << "Crop mode needs a still picture on screen";
        return;
    }
    m_viewerWidget->hidePanel();
    m_sidePanel->setWidget(m_cropPanel);
    m_sidePanel->show();
    m_cropOverlay->show();
    m_cropPanelHidden = false;
    m_viewerWidget->setShowZoomIndicator(false);
    // The viewer's signal is emitted directly, because MW::fitWindow would refuse once interaction
    // is off; the fit has to happen before interaction is disabled below.
    emit m_viewerWidget->fitWindow();
    m_viewerWidget->disableInteraction();
    // The side panel takes its room now rather than at the next layout pass, so that the
    // picture's place handed to the overlay below is the one the user will see.
    m_mainLayout->activate();
    // The overlay gets the picture's rectangle only after the layout has made room for the side
    // panel, so the selection frame lands on the picture as drawn.
    updateCropPanelData();
    updateMenuActions();
}

void MW::hideCropPanel()
{
    leaveCropMode();
}

void MW::updateCropPanelData()
{
    // Unlike updateCropGeometry, this also passes the picture's real size to the panel and
    // overlay, which is needed whenever the document changes.
    if (m_cropPanelHidden || !m_cropPanel || !m_cropOverlay)
        return;
    const QSize size = m_viewerWidget->sourceSize();
    m_cropPanel->setImageRealSize(size);
    m_cropOverlay->setImageDrawRect(m_viewerWidget->imageRect());
    m_cropOverlay->setImageScale(m_viewerWidget->currentScale());
    m_cropOverlay->setImageRealSize(size);
}

// Runs on every resize of the window or viewer; it does nothing outside crop mode.
void MW::updateCropGeometry()
{
    if (m_cropPanelHidden || !m_cropOverlay)
        return;
    m_cropOverlay->setImageScale(m_viewerWidget->currentScale());
    m_cropOverlay->setImageDrawRect(m_viewerWidget->imageRect());
}

// --- Window state -------------------------------------------------------------------------

void MW::showDefault()
{
    m_stateKeeper->showDefault();
}

// Same as showDefault.
void MW::showDefault2()
{
    showDefault();
}

void MW::setupFullUi()
{
    qCDebug(lcWindow) << "Setting up the rest of the interface";
    // Only the crop part is guarded, so it is made once. setupMainPanel and init run again on
    // every call.
    if (!m_cropPanel) {
        m_cropOverlay = new CropOverlay(m_viewerWidget.get());
        m_cropPanel = new CropPanel(m_cropOverlay, this);
        connect(m_cropPanel, &CropPanel::cancel, this, &MW::hideCropPanel);
        connect(m_cropPanel, &CropPanel::crop, this, &MW::hideCropPanel);
        // Slots run in connection order, so crop mode has already ended, with the panel hidden and
        // interaction back on, when the receivers of cropRequested run; the same holds for
        // cropAndSaveRequested.
        connect(m_cropPanel, &CropPanel::crop, this, &MW::cropRequested);
        connect(m_cropPanel, &CropPanel::cropAndSave, this, &MW::hideCropPanel);
        connect(m_cropPanel, &CropPanel::cropAndSave, this, &MW::cropAndSaveRequested);
        // The document view changes size without the window doing so (the side panel opening,
        // full screen); the picture moves with it, and so must the selection's frame.
        connect(m_viewerWidget.get(), &ViewerWidget::resized, this, &MW::updateCropGeometry);
    }
    // The strip is built here rather than at start so that the first picture shows sooner.
    m_viewerWidget->setupMainPanel();
    m_fullscreenInfoOverlay->init();
    qCDebug(lcWindow) << "The rest of the interface is set up";
}

void MW::showFullScreen()
{
    m_stateKeeper->showFullScreen();
}

void MW::showWindowed()
{
    m_stateKeeper->showWindowed();
    updateMenuActions();
}

void MW::triggerFullScreen()
{
    if (isFullScreen())
        showWindowed();
    else
        showFullScreen();
    updateMenuActions();
}

void MW::closeFullScreenOrBackFolderView()
{
    if (isFullScreen())
        showWindowed();
    else if (currentViewMode() == DocumentView)
        enableFolderView();
    updateMenuActions();
}

// In full screen, the controls overlay shows unless the panel is enabled and placed somewhere
// other than the bottom. In a window, both overlays are hidden.
void MW::adaptToWindowState()
{
    m_viewerWidget->hidePanel();
    const bool fullscreen = isFullScreen();
    if (fullscreen) {
        if (m_infoBarFullscreen)
            m_fullscreenInfoOverlay->show();
        else
            m_fullscreenInfoOverlay->hide();
        if (m_viewerWidget->panelEnabled() && m_viewerWidget->panelPosition() != PanelHPosition::PanelBottom)
            m_controlsOverlay->hide();
        else
            m_controlsOverlay->show();
    } else {
        m_fullscreenInfoOverlay->hide();
        m_controlsOverlay->hide();
    }
    m_folderView->onFullscreenModeChanged(fullscreen);
    m_viewerWidget->onFullscreenModeChanged(fullscreen);
}

void MW::readSettings()
{
    // Only the info-bar setting is read here; the rest of the window state is rearranged from it.
    m_infoBarFullscreen = Settings::instance()->infoBarFullscreen();
    adaptToWindowState();
}

void MW::close()
{
    // The state is saved before hiding. QWidget::close still sends the close event, so
    // closeEvent's guard and the exit command run afterwards.
    m_stateKeeper->saveWindowState();
    m_stateKeeper->saveDisplayIndex();
    hide();
    QWidget::close();
}

// --- Viewer commands ----------------------------------------------------------------------

void MW::fitWindow()
{
    // While crop mode has interaction disabled, the fit commands do nothing.
    if (m_viewerWidget->interactionEnabled())
        emit m_viewerWidget->fitWindow();
}

void MW::fitWidth()
{
    if (m_viewerWidget->interactionEnabled())
        emit m_viewerWidget->fitWidth();
}

void MW::fitOriginal()
{
    if (m_viewerWidget->interactionEnabled())
        emit m_viewerWidget->fitOriginal();
}

void MW::switchFitMode()
{
    // Any mode other than FitWindow switches to FitWindow; only FitWindow switches to FitOriginal.
    m_viewerWidget->setFitMode(m_viewerWidget->fitMode() == FitWindow ? FitOriginal : FitWindow);
}

void MW::toggleLockZoom()
{
    emit m_viewerWidget->toggleLockZoom();
    showMessage(m_viewerWidget->lockZoomEnabled() ? tr("Zoom lock: ON") : tr("Zoom lock: OFF"));
    onInfoUpdated();
}

void MW::toggleLockView()
{
    emit m_viewerWidget->toggleLockView();
    showMessage(m_viewerWidget->lockViewEnabled() ? tr("View lock: ON") : tr("View lock: OFF"));
    onInfoUpdated();
}

void MW::setFilterNearest()
{
    // The message is given a short duration of 600, against 1500 for plain messages.
    showMessage(tr("Filter: nearest"), 600);
    emit m_viewerWidget->setFilterNearest();
}

void MW::setFilterBilinear()
{
    showMessage(tr("Filter: bilinear"), 600);
    emit m_viewerWidget->setFilterBilinear();
}

void MW::toggleScalingFilter()
{
    // Any filter other than bilinear switches to bilinear.
    if (m_viewerWidget->scalingFilter() == FilterBilinear)
        setFilterNearest();
    else
        setFilterBilinear();
}

void MW::showContextMenu()
{
    m_viewerWidget->showContextMenu();
}

// --- Overlays -----------------------------------------------------------------------------

void MW::toggleImageInfoOverlay()
{
    // On the folder page the key does nothing at all.
    if (currentViewMode() == FolderView)
        return;
    // While the crop tool is open the menu's entry is off, and its key opens nothing either;
    // an overlay already open can still be closed.
    if (m_imageInfoOverlay->isHidden()) {
        if (!isCropPanelActive())
            m_imageInfoOverlay->show();
    } else {
        m_imageInfoOverlay->hide();
    }
}

void MW::toggleRenameOverlay()
{
    // The overlay is made on the first call even on the folder page, where the call then stops
    // before showing it.
    if (!m_renameOverlay) {
        m_renameOverlay = new RenameOverlay(m_viewerWidget.get());
        m_renameOverlay->setName(m_info.fileName);
        connect(m_renameOverlay, &RenameOverlay::renameRequested, this, &MW::renameRequested);
    }
    if (currentViewMode() == FolderView)
        return;
    if (m_renameOverlay->isHidden())
        m_renameOverlay->show();
    else
        m_renameOverlay->hide();
}

void MW::showSaveOverlay()
{
    // With the setting off, no overlay is made and nothing is shown.
    if (!Settings::instance()->showSaveOverlay())
        return;
    // Made and connected once, so repeated calls do not duplicate the connections.
    if (!m_saveOverlay) {
        m_saveOverlay = new SaveConfirmOverlay(m_viewerWidget.get());
        connect(m_saveOverlay, &SaveConfirmOverlay::saveClicked, this, &MW::saveRequested);
        connect(m_saveOverlay, &SaveConfirmOverlay::saveAsClicked, this, &MW::saveAsClicked);
        connect(m_saveOverlay, &SaveConfirmOverlay::discardClicked, this, &MW::discardEditsRequested);
    }
    m_saveOverlay->show();
}

void MW::hideSaveOverlay()
{
    if (m_saveOverlay)
        m_saveOverlay->hide();
}

// --- Messages and dialogs -----------------------------------------------------------------

void MW::showMessage(const QString &text)
{
    m_floatingMessage->showMessage(text, NoIcon, 1500);
}

void MW::showMessage(const QString &text, int duration)
{
    m_floatingMessage->showMessage(text, NoIcon, duration);
}

void MW::showMessageSuccess(const QString &text)
{
    m_floatingMessage->showMessage(text, IconSuccess, 1500);
}

void MW::showError(const QString &text)
{
    // The middle of the view holds the broken-picture sign and its line while they are shown:
    // a message there would cover them, so it goes below them.
    const bool signShown = m_viewerWidget->isVisible() && !m_viewerWidget->placeholderText().isEmpty();
    m_floatingMessage->showMessageAt(text, signShown ? FloatingWidgetPosition::Bottom : FloatingWidgetPosition::Center,
                                     IconError, 2800);
}

void MW::showMessageDirectory(const QString &dirName)
{
    m_floatingMessage->showMessage(dirName, IconDirectory, 1300);
}

void MW::showMessageDirectoryStart()
{
    m_floatingMessage->showMessage(tr("First Photo"), NoIcon, 300);
}

void MW::showMessageDirectoryEnd()
{
    m_floatingMessage->showMessage(tr("Last Photo"), NoIcon, 300);
}

bool MW::showConfirmation(const QString &title, const QString &text)
{
    QMessageBox box(this);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setModal(true);
    box.exec();
    // Any outcome other than the Yes button, including closing the box, gives false.
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void MW::showNote(const QString &text)
{
    QMessageBox box(this);
    box.setWindowTitle(QGuiApplication::applicationDisplayName());
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Ok);
    box.setModal(true);
    box.exec();
}

UnsavedEditsAnswer MW::askAboutUnsavedEdits(const QStringList &fileNames)
{
    if (m_viewerWidget)
        m_viewerWidget->hidePanel();
    // A prompt set through setUnsavedEditsPrompt replaces the dialog; with none set, the dialog
    // asks.
    if (m_unsavedEditsPrompt)
        return m_unsavedEditsPrompt(this, fileNames);
    return UnsavedEditsQuestion::askWithDialog(this, fileNames);
}

void MW::setUnsavedEditsPrompt(UnsavedEditsQuestion::Prompt prompt)
{
    // An empty prompt brings the dialog back.
    m_unsavedEditsPrompt = std::move(prompt);
}

void MW::setCloseGuard(std::function<bool()> guard)
{
    // With no guard set, every close is accepted.
    m_closeGuard = std::move(guard);
}

void MW::holdRepaints(bool hold)
{
    setUpdatesEnabled(!hold);
    // The update on release repaints whatever changed while repaints were held.
    if (!hold)
        update();
}

FileReplaceResult MW::showFileReplaceDialog(const QString &source, const QString &destination, int mode,
                                            bool multiple)
{
    FileReplaceDialog dialog(this);
    dialog.setModal(true);
    dialog.setSource(source);
    dialog.setDestination(destination);
    dialog.setMode(mode);
    dialog.setMulti(multiple);
    dialog.exec();
    return dialog.getResult();
}

void MW::showOpenDialog(const QString &path)
{
    m_viewerWidget->hidePanel();
    QFileDialog dialog(this);
    dialog.setDirectory(path);
    dialog.setNameFilters({Settings::instance()->supportedFormatsFilter()});
    dialog.setWindowTitle(tr("Open image"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // The path is passed on only when the user accepts a file; cancelling emits nothing.
    connect(&dialog, &QFileDialog::fileSelected, this, &MW::opened);
    dialog.exec();
}

void MW::showSaveDialog(const QString &filePath)
{
    m_viewerWidget->hidePanel();
    QString path;
    const int result = showSaveFileDialog(this, path, QFileInfo(filePath).dir().absolutePath(),
                                          saveFilterFor(filePath));
    // Cancelling, or accepting with an empty path, emits nothing.
    if (result == QDialog::Accepted && !path.isEmpty())
        emit saveAsRequested(path);
}

void MW::showResizeDialog(QSize initialSize)
{
    ResizeDialog dialog(initialSize, this);
    // The chosen size leaves through resizeRequested while the dialog is still running.
    connect(&dialog, &ResizeDialog::sizeSelected, this, &MW::resizeRequested);
    dialog.exec();
}

void MW::showSettings()
{
    m_viewerWidget->hidePanel();
    SettingsDialog dialog(this);
    dialog.exec();
}

void MW::showGuide()
{
    IQGuideDialog dialog(nullptr);
    dialog.exec();
}

void MW::about()
{
    showAboutBox(this, standardAboutFields(), false);
}

void MW::onlineHelp()
{
    QDesktopServices::openUrl(QUrl(KVEnv::instance()->guideUrl(), QUrl::TolerantMode));
}

void MW::faq()
{
    QDesktopServices::openUrl(QUrl(KVEnv::instance()->faqUrl(), QUrl::TolerantMode));
}

void MW::ccs()
{
    QDesktopServices::openUrl(QUrl(KVEnv::instance()->supportUrl(), QUrl::TolerantMode));
}

// --- Events -------------------------------------------------------------------------------

bool MW::event(QEvent *event)
{
    // Every gesture event goes to the pinch handler and never reaches the base class.
    if (event->type() == QEvent::Gesture)
        return pinchGestureEvent(static_cast<QGestureEvent *>(event));
    return FloatingWidgetContainer::event(event);
}

bool MW::pinchGestureEvent(QGestureEvent *event)
{
    // Returning false lets the event go on unhandled on the folder page.
    if (currentViewMode() == FolderView)
        return false;
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    // A pinch that changed anything other than the scale is still taken, but it does not zoom.
    if (!pinch || !(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
        return true;
    event->accept();
    // The total factor since the pinch began, less one, gives the change: 1.25 becomes 0.25 and
    // 0.8 becomes -0.2.
    m_viewerWidget->pinchZoom(float(pinch->totalScaleFactor() - 1.0));
    return true;
}

bool MW::overDocumentView(QPointF position) const
{
    // The central widget's geometry is in this window's coordinates, like the event's position.
    return currentViewMode() == DocumentView && m_centralWidget->geometry().contains(position.toPoint());
}

void MW::mousePressEvent(QMouseEvent *event)
{
    // Mouse presses are accepted everywhere, so none reach a parent, but only those over the
    // document page become commands.
    event->accept();
    if (overDocumentView(event->position()))
        ActionManager::init()->processEvent(event);
}

void MW::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (overDocumentView(event->position()))
        ActionManager::init()->processEvent(event);
}

void MW::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (!overDocumentView(event->position()))
        return;
    // The plain button's action first, then the double click's: "LMB", then "LMB_DoubleClick".
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(event->position().toPoint()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(),
                      QPointingDevice::primaryPointingDevice());
    ActionManager::init()->processEvent(&press);
    ActionManager::init()->processEvent(event);
}

void MW::mouseMoveEvent(QMouseEvent *event)
{
    // Ignored, so the move goes on to the parent.
    event->ignore();
}

void MW::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (overDocumentView(event->position()))
        ActionManager::init()->processEvent(event);
}

void MW::keyPressEvent(QKeyEvent *event)
{
    // Keys reach the action manager on either page.
    event->accept();
    ActionManager::init()->processEvent(event);
}

void MW::leaveEvent(QEvent *event)
{
    FloatingWidgetContainer::leaveEvent(event);
    // Leaving the window hides the panel without its usual delay, together with the navigation
    // panels.
    m_viewerWidget->hidePanelImmediately();
    m_viewerWidget->hideNavPanels();
}

void MW::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // With a translucent background, this black fill is what shows behind the children.
    painter.fillRect(rect(), Qt::black);
    FloatingWidgetContainer::paintEvent(event);
}

void MW::resizeEvent(QResizeEvent *event)
{
    // The crop frame is moved before the base class handles the resize.
    updateCropGeometry();
    FloatingWidgetContainer::resizeEvent(event);
}

void MW::closeEvent(QCloseEvent *event)
{
    // Unsaved edits may keep the window open, when the user cancels.
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    // Once the guard allows the close, the window's close button and the menu's Exit take the same
    // path.
    event->accept();
    ActionManager::init()->invokeAction(QStringLiteral("exit"));
}

void MW::dragEnterEvent(QDragEnterEvent *event)
{
    // Data without URLs is not accepted, so it is never dropped here.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MW::dropEvent(QDropEvent *event)
{
    // dragEnterEvent has already let only URL data through; the data and its source are passed on
    // as they come.
    emit droppedIn(event->mimeData(), event->source());
}
