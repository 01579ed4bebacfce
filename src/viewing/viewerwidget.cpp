/*
 * Shows the current document in one of three viewers (images and animations, video, PDF) kept in
 * one zero-margin layout, and lays hover panels, a zoom indicator, a control bar, a placeholder
 * and a context menu over them. Only one viewer is visible at a time, recorded in m_activeViewer.
 * Each show method increments m_documentSerial, pauses the old playback and then switches viewers
 * through the enable and disable pairs. Those pairs also rebuild the per-viewer connection lists
 * that feed the control bar. enableInteraction and disableInteraction add and remove the links
 * that send zoom, scroll and fit commands to the image viewer. Mouse moves decide when the panels
 * and the control bar appear.
 */
#include "viewing/viewerwidget.h"

#include "core/actionmanager.h"
#include "core/settings.h"
#include "model/media/documentkind.h"
#include "video/videocontrolsproxywrapper.h"
#include "viewing/contextmenu.h"
#include "viewing/imageviewerv2.h"
#include "viewing/logging.h"
#include "viewing/mainpanel.h"
#include "viewing/navpanel.h"
#include "viewing/pdfviewer.h"
#include "viewing/unreadableplaceholder.h"
#include "viewing/zoomindicatoroverlayholder.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QTimer>

namespace {

// How far the pointer may stray outside a panel's trigger area before the panel hides.
constexpr int kPanelHideMargin = 8;
// The rows at the bottom of the view over which the control bar shows.
constexpr int kControlBarRows = 160;

} // namespace

// Passes an empty factory, so the other constructor takes the proxy constructor that needs no
// factory.
ViewerWidget::ViewerWidget(QWidget *parent)
    : ViewerWidget(VideoPlayerInitProxy::PlayerFactory(), parent)
{
}

ViewerWidget::ViewerWidget(VideoPlayerInitProxy::PlayerFactory playerFactory, QWidget *parent)
    : ViewCommandWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Mouse tracking delivers mouseMoveEvent with no button held, and the hover panels and the
    // control bar depend on that.
    setAttribute(Qt::WA_MouseTracking);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    // Each viewer is added to the shared layout and hidden at once; the enable methods later show
    // only the active one.
    m_imageViewer = new ImageViewerV2(this);
    m_layout->addWidget(m_imageViewer);
    m_imageViewer->hide();
    connect(m_imageViewer, &ImageViewerV2::scalingRequested, this, &ViewerWidget::scalingRequested);
    connect(m_imageViewer, &ImageViewerV2::scaleChanged, this, &ViewerWidget::onScaleChanged);
    connect(m_imageViewer, &ImageViewerV2::scaleRangeChanged, this, &ViewerWidget::scaleRangeChanged);
    connect(m_imageViewer, &ImageViewerV2::playbackFinished, this, &ViewerWidget::onAnimationPlaybackFinished);
    // The view's own filter and grid signals go to the image viewer and stay connected whichever
    // viewer is active.
    connect(this, &ViewerWidget::toggleTransparencyGrid, m_imageViewer, &ImageViewerV2::toggleTransparencyGrid);
    connect(this, &ViewerWidget::setFilterNearest, m_imageViewer, &ImageViewerV2::setFilterNearest);
    connect(this, &ViewerWidget::setFilterBilinear, m_imageViewer, &ImageViewerV2::setFilterBilinear);

    m_videoPlayer = playerFactory ? new VideoPlayerInitProxy(std::move(playerFactory), this)
                                  : new VideoPlayerInitProxy(this);
    m_layout->addWidget(m_videoPlayer);
    m_videoPlayer->hide();
    // The control-bar wrapper is held by unique_ptr rather than by Qt parenting.
    m_videoControls = std::make_unique<VideoControlsProxyWrapper>(this);
    m_pdfViewer = new PdfViewer(this);
    m_layout->addWidget(m_pdfViewer);
    m_pdfViewer->hide();
    // Made before the panels, so that they stay above it.
    m_placeholder = new UnreadablePlaceholder(this);
    m_placeholder->hide();
    connect(this, &FloatingWidgetContainer::resized, m_placeholder,
            [this](QSize size) { m_placeholder->setGeometry(QRect(QPoint(0, 0), size)); });
    m_zoomIndicator = std::make_unique<ZoomIndicatorOverlayHolder>(this);
    m_mainPanel = new MainPanel(this);

    connect(m_videoPlayer, &VideoPlayerInitProxy::videoFinished, this, &ViewerWidget::onVideoPlaybackFinished);
    connect(m_videoControls.get(), &VideoControlsProxyWrapper::seek, this, &ViewerWidget::seek);
    // scaleRangeChanged is connected twice: it is forwarded from the view and also goes straight
    // to the main panel's slider.
    connect(m_imageViewer, &ImageViewerV2::scaleRangeChanged, m_mainPanel, &MainPanel::onScaleRangeChanged);
    // The zoom slider zooms about the centre of the view.
    connect(m_mainPanel, &MainPanel::scaleChanged, m_imageViewer,
            [this](double value) { m_imageViewer->zoom(float(value)); });

    m_navPanelLeft = new NAVPanel(true, this);
    m_navPanelLeft->setPosition(PanelVPosition::PanelLeft);
    m_navPanelRight = new NAVPanel(false, this);
    m_navPanelRight->setPosition(PanelVPosition::PanelRight);

    // The view starts with the image viewer active and interaction on, before any document is
    // shown. readSettings runs now and again on every settings change.
    enableImageViewer();
    enableInteraction();
    connect(Settings::instance(), &Settings::settingsChanged, this, &ViewerWidget::readSettings);
    readSettings();
}

ViewerWidget::~ViewerWidget()
{
    // The children go here, while the view is still whole: a child that reports something while
    // it is being destroyed must not reach a view that is half gone.
    if (Settings *settings = Settings::instance())
        disconnect(settings, nullptr, this, nullptr);
    // Every child's links into the view are cut before any child is deleted.
    for (QObject *child : children())
        disconnect(child, nullptr, this, nullptr);
    // Deleting a QObject child removes it from its parent's list, so the base destructor does not
    // delete these again. delete on a null QPointer target does nothing.
    m_videoControls.reset();
    m_zoomIndicator.reset();
    delete m_contextMenu.data();
    delete m_navPanelRight;
    delete m_navPanelLeft;
    delete m_mainPanel;
    delete m_placeholder;
    delete m_pdfViewer;
    delete m_videoPlayer;
    delete m_imageViewer;
}

void ViewerWidget::disconnectAll(QList<QMetaObject::Connection> &connections)
{
    // Each stored link is cut and the list emptied, so an enable method called twice does not
    // stack duplicate connections.
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
}

// ---------------------------------------------------------------- documents

bool ViewerWidget::replaceReducedImage(std::unique_ptr<QPixmap> pixmap)
{
    // When another viewer is active the call returns false without moving the pixmap, which is
    // freed when the parameter goes out of scope.
    return m_activeViewer == ActiveViewer::Image && m_imageViewer->replaceReduced(std::move(pixmap));
}

bool ViewerWidget::showImage(std::unique_ptr<QPixmap> pixmap, QSize fullSize)
{
    // A null pointer or null pixmap returns false before anything changes, so the previous
    // document stays on screen.
    if (!pixmap || pixmap->isNull())
        return false;
    m_placeholder->hide();
    // Incrementing the serial also cancels a PDF load that showPdf has queued but not yet run.
    ++m_documentSerial;
    // stopPlayback acts on the viewer that is still active, so the old video or animation is
    // paused before the switch.
    stopPlayback();
    m_videoControls->hide();
    switchToImage();
    m_imageViewer->showImage(std::move(pixmap), fullSize);
    m_mainPanel->setButtonsForKind(DocumentKind::StillImage);
    return true;
}

bool ViewerWidget::showAnimation(std::unique_ptr<QMovie> movie)
{
    if (!movie)
        return false;
    m_placeholder->hide();
    ++m_documentSerial;
    stopPlayback();
    switchToImage();
    // On failure the image viewer stays active but empty of buttons, and the serial has already
    // moved on.
    if (!m_imageViewer->showAnimation(std::move(movie))) {
        qCWarning(lcViewing) << "The animation could not be shown";
        m_mainPanel->setButtonsForKind(DocumentKind::None);
        return false;
    }
    m_mainPanel->setButtonsForKind(DocumentKind::AnimatedImage);
    return true;
}

// Always returns true; a failure to open is reported later through videoFailed to the control bar.
bool ViewerWidget::showVideo(const QString &path)
{
    m_placeholder->hide();
    ++m_documentSerial;
    stopPlayback();
    // If the video player is already active its links are reused. Coming from a PDF,
    // enableVideoPlayer itself closes the PDF viewer.
    if (m_activeViewer != ActiveViewer::Video) {
        if (m_activeViewer == ActiveViewer::Image)
            disableImageViewer();
        enableVideoPlayer();
    }
    m_videoPlayer->openMedia(path);
    m_mainPanel->setButtonsForKind(DocumentKind::VideoFile);
    return true;
}

bool ViewerWidget::showPdf(const QString &path)
{
    m_placeholder->hide();
    // For example, showPdf takes serial 5, then showImage runs before the event loop turns and
    // sets 6; the queued lambda compares 5 with 6 and skips the load.
    const quint64 serial = ++m_documentSerial;
    stopPlayback();
    enablePdfViewer();
    // Opened once the view is laid out, and only if no other document was shown meanwhile:
    // a PDF followed at once by an image must not open (nor ask for a password) unseen.
    QTimer::singleShot(0, this, [this, serial, path] {
        if (serial == m_documentSerial && m_activeViewer == ActiveViewer::Pdf)
            m_pdfViewer->load(path);
    });
    m_mainPanel->setButtonsForKind(DocumentKind::PdfDocument);
    return true;
}

// The image viewer becomes active but empty, and the placeholder covers it until a show method or
// closeImage hides it.
void ViewerWidget::showPlaceholder(const QString &text)
{
    ++m_documentSerial;
    stopPlayback();
    m_videoControls->hide();
    switchToImage();
    m_imageViewer->closeImage();
    m_zoomIndicator->hide();
    m_mainPanel->setButtonsForKind(DocumentKind::None);
    m_placeholder->setText(text);
    // The geometry is set here because the resized connection only fires on later resizes.
    m_placeholder->setGeometry(rect());
    m_placeholder->show();
}

QString ViewerWidget::placeholderText() const
{
    // Returns a null QString while the placeholder is hidden.
    return m_placeholder->isHidden() ? QString() : m_placeholder->text();
}

void ViewerWidget::setScaledPixmap(std::unique_ptr<QPixmap> pixmap)
{
    m_imageViewer->setScaledPixmap(std::move(pixmap));
}

bool ViewerWidget::previewTransform(const QTransform &turn)
{
    // Returns false when any viewer other than the image viewer is active.
    return m_activeViewer == ActiveViewer::Image && m_imageViewer->previewTransform(turn);
}

void ViewerWidget::endTransformPreview()
{
    m_imageViewer->endTransformPreview();
}

QRect ViewerWidget::imageRect() const
{
    // When no image is shown the result is a rectangle with width and height of -1, which is not
    // valid.
    return m_activeViewer == ActiveViewer::Image ? m_imageViewer->imageRect() : QRect(0, 0, -1, -1);
}

float ViewerWidget::currentScale() const
{
    // Reports 1.0 while a video or PDF is shown.
    return m_activeViewer == ActiveViewer::Image ? m_imageViewer->currentScale() : 1.0f;
}

QSize ViewerWidget::sourceSize() const
{
    return m_activeViewer == ActiveViewer::Image ? m_imageViewer->sourceSize() : QSize(0, 0);
}

bool ViewerWidget::lockZoomEnabled() const
{
    // This accessor and the three below read the image viewer whatever viewer is active, so they
    // report its last state even under a video or PDF.
    return m_imageViewer->lockZoomEnabled();
}

bool ViewerWidget::lockViewEnabled() const
{
    return m_imageViewer->lockViewEnabled();
}

IVScalingFilter ViewerWidget::scalingFilter() const
{
    return m_imageViewer->scalingFilter();
}

IVImageFitMode ViewerWidget::fitMode() const
{
    return m_imageViewer->fitMode();
}

// ---------------------------------------------------------------- switching viewers

void ViewerWidget::switchToImage()
{
    // Does nothing if the image viewer is active. Leaving a video disables the player, and a PDF
    // is closed inside enableImageViewer.
    if (m_activeViewer == ActiveViewer::Image)
        return;
    if (m_activeViewer == ActiveViewer::Video)
        disableVideoPlayer();
    enableImageViewer();
}

void ViewerWidget::enableImageViewer()
{
    if (m_activeViewer == ActiveViewer::Pdf)
        disablePdfViewer();
    // The control bar switches to animation mode and is wired to the image viewer's duration,
    // frame and pause signals. Clearing the old links first keeps each signal connected at most
    // once.
    m_videoControls->setMode(PlaybackMode::Animation);
    VideoControlsProxyWrapper *controls = m_videoControls.get();
    disconnectAll(m_imageLinks);
    m_imageLinks << connect(m_imageViewer, &ImageViewerV2::durationChanged, controls,
                            &VideoControlsProxyWrapper::setPlaybackDuration)
                 << connect(m_imageViewer, &ImageViewerV2::frameChanged, controls,
                            &VideoControlsProxyWrapper::setPlaybackPosition)
                 << connect(m_imageViewer, &ImageViewerV2::animationPaused, controls,
                            &VideoControlsProxyWrapper::onPlaybackPaused);
    m_imageViewer->show();
    m_activeViewer = ActiveViewer::Image;
}

void ViewerWidget::disableImageViewer()
{
    // The viewer is marked None before closing, so the hidden image viewer holds no picture and no
    // longer drives the control bar.
    m_activeViewer = ActiveViewer::None;
    m_imageViewer->closeImage();
    m_imageViewer->hide();
    m_zoomIndicator->hide();
    disconnectAll(m_imageLinks);
}

void ViewerWidget::enableVideoPlayer()
{
    if (m_activeViewer == ActiveViewer::Pdf)
        disablePdfViewer();
    // Same pattern as the image viewer, plus finished and failed reports, all rebuilt from an
    // empty list.
    m_videoControls->setMode(PlaybackMode::Video);
    VideoControlsProxyWrapper *controls = m_videoControls.get();
    disconnectAll(m_videoLinks);
    m_videoLinks << connect(m_videoPlayer, &VideoPlayerInitProxy::durationChanged, controls,
                            &VideoControlsProxyWrapper::setPlaybackDuration)
                 << connect(m_videoPlayer, &VideoPlayerInitProxy::positionChanged, controls,
                            &VideoControlsProxyWrapper::setPlaybackPosition)
                 << connect(m_videoPlayer, &VideoPlayerInitProxy::videoPaused, controls,
                            &VideoControlsProxyWrapper::onPlaybackPaused)
                 << connect(m_videoPlayer, &VideoPlayerInitProxy::videoFinished, controls,
                            &VideoControlsProxyWrapper::onVideoFinished)
                 << connect(m_videoPlayer, &VideoPlayerInitProxy::videoFailed, controls,
                            &VideoControlsProxyWrapper::onVideoFailed);
    // The zoom indicator is hidden on every change of viewer.
    m_zoomIndicator->hide();
    m_videoPlayer->show();
    m_activeViewer = ActiveViewer::Video;
}

void ViewerWidget::disableVideoPlayer()
{
    m_activeViewer = ActiveViewer::None;
    m_zoomIndicator->hide();
    disconnectAll(m_videoLinks);
    // The player is stopped rather than paused, so leaving video unloads the file.
    m_videoPlayer->stop();
    m_videoPlayer->hide();
}

void ViewerWidget::enablePdfViewer()
{
    // Re-entering an active PDF viewer returns at once, keeping its fit links and its open
    // document.
    if (m_activeViewer == ActiveViewer::Pdf)
        return;
    if (m_activeViewer == ActiveViewer::Image)
        disableImageViewer();
    else if (m_activeViewer == ActiveViewer::Video)
        disableVideoPlayer();
    m_zoomIndicator->hide();
    m_pdfViewer->show();
    disconnectAll(m_pdfLinks);
    // Only fitWindow and fitOriginal reach the PDF viewer; fitWidth has no PDF link. While
    // interaction is on, the same signals also reach the hidden image viewer.
    m_pdfLinks << connect(this, &ViewerWidget::fitWindow, m_pdfViewer, &PdfViewer::fitToPage)
               << connect(this, &ViewerWidget::fitOriginal, m_pdfViewer, &PdfViewer::fitToActualSize);
    m_activeViewer = ActiveViewer::Pdf;
    // The control bar is hidden because a PDF has no playback.
    m_videoControls->hide();
}

void ViewerWidget::disablePdfViewer()
{
    m_activeViewer = ActiveViewer::None;
    m_zoomIndicator->hide();
    m_pdfViewer->closeDocument();
    m_pdfViewer->hide();
    disconnectAll(m_pdfLinks);
}

// ---------------------------------------------------------------- interaction

void ViewerWidget::enableInteraction()
{
    // The flag guard keeps a second call from adding a second set of links.
    if (m_interactionOn)
        return;
    ImageViewerV2 *viewer = m_imageViewer;
    m_interactionLinks << connect(this, &ViewerWidget::zoomIn, viewer, &ImageViewerV2::zoomIn)
                       << connect(this, &ViewerWidget::zoomOut, viewer, &ImageViewerV2::zoomOut)
                       << connect(this, &ViewerWidget::zoomInCursor, viewer, &ImageViewerV2::zoomInCursor)
                       << connect(this, &ViewerWidget::zoomOutCursor, viewer, &ImageViewerV2::zoomOutCursor)
                       << connect(this, &ViewerWidget::scrollUp, viewer, &ImageViewerV2::scrollUp)
                       << connect(this, &ViewerWidget::scrollDown, viewer, &ImageViewerV2::scrollDown)
                       << connect(this, &ViewerWidget::scrollLeft, viewer, &ImageViewerV2::scrollLeft)
                       << connect(this, &ViewerWidget::scrollRight, viewer, &ImageViewerV2::scrollRight)
                       << connect(this, &ViewerWidget::fitWindow, viewer, &ImageViewerV2::setFitWindow)
                       << connect(this, &ViewerWidget::fitWidth, viewer, &ImageViewerV2::setFitWidth)
                       << connect(this, &ViewerWidget::fitOriginal, viewer, &ImageViewerV2::setFitOriginal)
                       << connect(viewer, &ImageViewerV2::draggedOut, this, &ViewerWidget::draggedOut);
    // The lock toggles are connected on the first call only and are kept out of
    // m_interactionLinks, so disableInteraction leaves them working.
    if (!m_lockTogglesConnected) {
        // The locks keep working while the crop tool is open.
        connect(this, &ViewerWidget::toggleLockZoom, viewer, &ImageViewerV2::toggleLockZoom);
        connect(this, &ViewerWidget::toggleLockView, viewer, &ImageViewerV2::toggleLockView);
        m_lockTogglesConnected = true;
    }
    // Undoes the transparency that disableInteraction set.
    viewer->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    viewer->enableMouseInteraction();
    m_interactionOn = true;
    // Turns the zoom indicator back on, even after setShowZoomIndicator(false).
    m_showZoomIndicator = true;
}

void ViewerWidget::disableInteraction()
{
    if (!m_interactionOn)
        return;
    // Only the command links go; the lock toggles and the view's own filter and grid links remain.
    disconnectAll(m_interactionLinks);
    // Mouse events go to the widgets above the viewer (the crop tool).
    m_imageViewer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_imageViewer->disableMouseInteraction();
    // The menu is closed because showContextMenu refuses to open while interaction is off.
    hideContextMenu();
    m_interactionOn = false;
    m_showZoomIndicator = false;
}

bool ViewerWidget::pinchZoom(float delta)
{
    // False means the gesture was not handled: another viewer is active, the image viewer is
    // hidden, or interaction is off.
    if (m_activeViewer != ActiveViewer::Image || !m_imageViewer->isVisible() || !m_interactionOn)
        return false;
    return m_imageViewer->pinchZoom(delta);
}

// ---------------------------------------------------------------- playback

// Playback stops and starts again where it was, as an animation keeps its frame: a video is
// paused, not stopped, since the player's stop unloads the file and nothing would be left to
// resume. Closing the document (closeImage) or showing another one unloads the video.
void ViewerWidget::stopPlayback()
{
    // Only an animated image or a video is affected; a still picture or a PDF is left as it is.
    if (m_activeViewer == ActiveViewer::Image && m_imageViewer->hasAnimation())
        m_imageViewer->stopAnimation();
    else if (m_activeViewer == ActiveViewer::Video)
        m_videoPlayer->setPaused(true);
}

void ViewerWidget::startPlayback()
{
    if (m_activeViewer == ActiveViewer::Image && m_imageViewer->hasAnimation())
        m_imageViewer->startAnimation();
    else if (m_activeViewer == ActiveViewer::Video)
        m_videoPlayer->setPaused(false);
}

void ViewerWidget::setFitMode(IVImageFitMode mode)
{
    // Ignored while a video is shown. Any other value of mode emits nothing, and which viewer
    // reacts depends on the current links.
    if (m_activeViewer == ActiveViewer::Video)
        return;
    if (mode == FitWindow)
        emit fitWindow();
    else if (mode == FitWidth)
        emit fitWidth();
    else if (mode == FitOriginal)
        emit fitOriginal();
}

void ViewerWidget::closeImage()
{
    // A PDF whose opening is still pending stays unopened.
    ++m_documentSerial;
    m_placeholder->hide();
    m_imageViewer->closeImage();
    m_videoPlayer->stop();
    m_pdfViewer->closeDocument();
}

void ViewerWidget::pauseResumePlayback()
{
    // A video toggles its pause; otherwise the image viewer's animation is toggled if it has one.
    if (m_activeViewer == ActiveViewer::Video)
        m_videoPlayer->pauseResume();
    else if (m_imageViewer->hasAnimation())
        m_imageViewer->pauseResumeAnimation();
}

void ViewerWidget::seek(int pos)
{
    // Reached from the control bar's seek signal as well as from callers, with pos passed to
    // whichever player is active.
    if (m_activeViewer == ActiveViewer::Video) {
        m_videoPlayer->seek(pos);
    } else if (m_imageViewer->hasAnimation()) {
        // A position that is no frame of the animation leaves it playing.
        if (m_imageViewer->showAnimationFrame(pos))
            m_imageViewer->stopAnimation();
    }
}

void ViewerWidget::frameStep()
{
    if (m_activeViewer == ActiveViewer::Video) {
        m_videoPlayer->frameStep();
    } else if (m_activeViewer == ActiveViewer::Image && m_imageViewer->hasAnimation()) {
        // The animation is stopped first so the stepped frame stays on screen.
        m_imageViewer->stopAnimation();
        m_imageViewer->nextFrame();
    }
}

void ViewerWidget::frameStepBack()
{
    if (m_activeViewer == ActiveViewer::Video) {
        m_videoPlayer->frameStepBack();
    } else if (m_activeViewer == ActiveViewer::Image && m_imageViewer->hasAnimation()) {
        m_imageViewer->stopAnimation();
        m_imageViewer->prevFrame();
    }
}

void ViewerWidget::toggleMute()
{
    if (m_activeViewer != ActiveViewer::Video)
        return;
    // The control bar is given the player's state as read back after the toggle.
    m_videoPlayer->setMuted(!m_videoPlayer->muted());
    m_videoControls->onVideoMuted(m_videoPlayer->muted());
}

void ViewerWidget::volumeUp()
{
    if (m_activeViewer == ActiveViewer::Video)
        m_videoPlayer->volumeUp();
}

void ViewerWidget::volumeDown()
{
    if (m_activeViewer == ActiveViewer::Video)
        m_videoPlayer->volumeDown();
}

void ViewerWidget::setLoopPlayback(bool mode)
{
    // Only animations loop by this setting; the video player is not told.
    m_imageViewer->setLoopPlayback(mode);
}

// Still connected to videoFinished in the constructor, but does nothing.
void ViewerWidget::onVideoPlaybackFinished()
{
    // The end of a video only updates the control bar (the wrapper's own link does that).
}

void ViewerWidget::onAnimationPlaybackFinished()
{
    // A finish reported while another viewer is active is dropped.
    if (m_activeViewer == ActiveViewer::Image)
        emit playbackFinished();
}

// ---------------------------------------------------------------- context menu

void ViewerWidget::showContextMenu()
{
    // The no-argument form opens at the cursor and never for a video.
    if (m_activeViewer != ActiveViewer::Video)
        showContextMenu(QCursor::pos());
}

void ViewerWidget::showContextMenu(QPoint pos)
{
    // The menu is built on first use with the view as parent. Because the QPointer resets to null
    // if the menu is deleted elsewhere, the next request builds a new one.
    if (!isVisible() || !m_interactionOn || m_activeViewer != ActiveViewer::Image)
        return;
    if (!m_contextMenu)
        m_contextMenu = new ContextMenu(this);
    m_contextMenu->setImageEntriesEnabled(m_imageViewer->isDisplaying());
    // A request while the menu is open closes it, so the same command toggles it.
    if (m_contextMenu->isVisible())
        m_contextMenu->hide();
    else
        m_contextMenu->showAt(pos);
}

void ViewerWidget::hideContextMenu()
{
    if (m_contextMenu)
        m_contextMenu->hide();
}

// ---------------------------------------------------------------- panels and settings

void ViewerWidget::onFullscreenModeChanged(bool mode)
{
    // The stored flag feeds panelsAllowed.
    m_imageViewer->onFullscreenModeChanged(mode);
    m_fullscreen = mode;
}

void ViewerWidget::readSettings()
{
    Settings *settings = Settings::instance();
    m_panelEnabled = settings->panelEnabled();
    m_panelFullscreenOnly = settings->panelFullscreenOnly();
    // Only the control bar's mute display is set, muted when video sounds are off; the player's
    // mute state is not changed here.
    m_videoControls->onVideoMuted(!settings->playVideoSounds());
}

void ViewerWidget::onScaleChanged(double scale)
{
    // Reports are dropped while the view is hidden; showMainPanel resyncs the slider later.
    if (!isVisible())
        return;
    m_zoomIndicator->setScale(scale);
    // The indicator flashes for 400 ms, unless interaction is off or setShowZoomIndicator turned
    // it off.
    if (m_showZoomIndicator)
        m_zoomIndicator->showFor(400);
    m_mainPanel->onScaleChanged(scale);
}

bool ViewerWidget::panelsAllowed() const
{
    // For example, with panels enabled and fullscreen-only set, a windowed view gives false and a
    // fullscreen one gives true.
    return m_panelEnabled && (m_fullscreen || !m_panelFullscreenOnly);
}

void ViewerWidget::showMainPanel()
{
    // While the panel was hidden its zoom slider may have missed scale reports (the view drops
    // them while it is not on screen, and a new scale range moves the slider to its minimum):
    // it comes up showing the viewer's scale as it is now.
    if (!m_mainPanel->isVisible() && m_imageViewer->isDisplaying())
        m_mainPanel->onScaleChanged(m_imageViewer->currentScale());
    m_mainPanel->show();
}

void ViewerWidget::hidePanel()
{
    m_mainPanel->hide();
}

void ViewerWidget::hidePanelImmediately()
{
    m_mainPanel->hideImmediately();
}

void ViewerWidget::hideNavPanels()
{
    m_navPanelLeft->hide();
    m_navPanelRight->hide();
}

PanelHPosition ViewerWidget::panelPosition() const
{
    return m_mainPanel->position();
}

void ViewerWidget::setPanelButtonsForFile(const QString &path)
{
    m_mainPanel->setButtonsForFile(path);
}

void ViewerWidget::setupMainPanel()
{
    if (m_panelEnabled)
        m_mainPanel->setupThumbnailStrip();
}

std::shared_ptr<ThumbnailStripProxy> ViewerWidget::getThumbnailPanel() const
{
    return m_mainPanel->getThumbnailStrip();
}

void ViewerWidget::showPanelTimed(int ms)
{
    // The timer is made on the first call and reused, and each call restarts it with the new
    // delay.
    if (!m_panelHideTimer) {
        m_panelHideTimer = new QTimer(this);
        m_panelHideTimer->setSingleShot(true);
        connect(m_panelHideTimer, &QTimer::timeout, this, [this] {
            m_panelHideTimer->stop();
            // On timeout the panel hides only if the pointer is outside its trigger area;
            // otherwise mouseMoveEvent decides later.
            if (m_mainPanel->isVisible() && !m_mainPanel->triggerRect().contains(mapFromGlobal(QCursor::pos())))
                m_mainPanel->hideImmediately();
        });
    }
    showMainPanel();
    m_panelHideTimer->start(ms);
}

void ViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QRect mainTrigger = m_mainPanel->triggerRect();
    // While a button is held the panels do not react. A drag that passes over the trigger area
    // sets m_pressedOnPanel, which keeps the panel from popping up once the button is released
    // inside it.
    if (event->buttons() != Qt::NoButton) {
        if (mainTrigger.contains(pos))
            m_pressedOnPanel = true;
        event->accept();
        return;
    }
    if (panelsAllowed() && !m_pressedOnPanel) {
        if (mainTrigger.contains(pos)) {
            showMainPanel();
            // Stopping the timer keeps a timed hide from removing a panel that the pointer has
            // reached.
            if (m_panelHideTimer)
                m_panelHideTimer->stop();
        }
        for (NAVPanel *panel : {m_navPanelLeft, m_navPanelRight}) {
            if (panel->triggerRect().contains(pos))
                panel->show();
        }
    }
    if (m_mainPanel->isVisible()) {
        // While a timed show runs, the margin rule is skipped, so the panel stays for its full
        // time even if the pointer is far away.
        if (m_panelHideTimer && m_panelHideTimer->isActive()) {
            event->accept();
            return;
        }
        const int m = kPanelHideMargin;
        // For example, a trigger area whose top is at y 900 grows to 892; the pointer at y 895
        // keeps the panel and at y 880 hides it.
        if (!mainTrigger.adjusted(-m, -m, m, m).contains(pos))
            m_mainPanel->hideImmediately();
    }
    for (NAVPanel *panel : {m_navPanelLeft, m_navPanelRight}) {
        const int m = kPanelHideMargin;
        if (panel->isVisible() && !panel->triggerRect().adjusted(-m, -m, m, m).contains(pos))
            panel->hide();
    }
    // The flag clears only once the pointer is outside the trigger area with no button held.
    if (!mainTrigger.contains(pos))
        m_pressedOnPanel = false;
    if (m_activeViewer == ActiveViewer::Video
        || (m_activeViewer == ActiveViewer::Image && m_imageViewer->hasAnimation())) {
        // For example, with a view 1000 pixels tall, the bar shows for y from 840 down to the
        // bottom edge. This applies only to a video or an animated image.
        if (pos.y() >= height() - kControlBarRows)
            m_videoControls->show();
        else
            m_videoControls->hide();
    }
    // The main window sees every move too.
    event->ignore();
}

void ViewerWidget::enterEvent(QEnterEvent *event)
{
    FloatingWidgetContainer::enterEvent(event);
    // No panel is shown on entry while interaction is off, a check that mouseMoveEvent does not
    // make.
    if (!m_interactionOn || !panelsAllowed() || m_pressedOnPanel)
        return;
    if (m_mainPanel->triggerRect().contains(mapFromGlobal(QCursor::pos())))
        showMainPanel();
}

void ViewerWidget::leaveEvent(QEvent *event)
{
    FloatingWidgetContainer::leaveEvent(event);
    // Leaving the view ends any drag state and hides the control bar.
    m_pressedOnPanel = false;
    m_videoControls->hide();
}

void ViewerWidget::hideEvent(QHideEvent *event)
{
    FloatingWidgetContainer::hideEvent(event);
    // The context menu closes whenever the view is hidden.
    hideContextMenu();
}

void ViewerWidget::mousePressEvent(QMouseEvent *event)
{
    hideContextMenu();
    // Buttons are mapped to actions by the main window.
    event->ignore();
}

void ViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void ViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Every key is accepted here; Space toggles a video, a PDF takes its scroll keys first, and
    // the rest go to the action manager.
    event->accept();
    if (m_activeViewer == ActiveViewer::Video && event->key() == Qt::Key_Space) {
        m_videoPlayer->pauseResume();
        return;
    }
    // A PDF scrolls with the keys of a page; they do not step or zoom while one is shown.
    if (m_activeViewer == ActiveViewer::Pdf && m_pdfViewer->scrollForKey(event))
        return;
    ActionManager::init()->processEvent(event);
}

bool ViewerWidget::focusNextPrevChild(bool)
{
    // Returning false keeps Tab and Backtab from moving focus, so they reach keyPressEvent and
    // from there the action manager.
    return false;
}
