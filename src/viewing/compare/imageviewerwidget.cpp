/*
 * Wraps one GraphicsImageViewer pane in a margin-free layout, turns the window's commands into
 * signals or direct calls on it, and relays its signals outward. Two connection lists are kept
 * apart. m_relays carries the pane's duration, frame and pause signals out and exists only while
 * the pane is shown. m_commands carries zoom, scroll, fit and lock commands in and exists only
 * while interaction is enabled. Every show or replace call first goes through prepareViewer. A
 * mouse release, or a move with no left or right button held, shows the cursor and restarts the
 * cursor timer.
 */
#include "viewing/compare/imageviewerwidget.h"

#include <QMouseEvent>

// Registering the pointer type under its name lets it travel through queued connections and
// QVariant.
int ImageViewerWidget::registerMetaType()
{
    return qRegisterMetaType<QMovieProxy *>("QMovieProxy*");
}

ImageViewerWidget::ImageViewerWidget(QWidget *parent)
    : ViewCommandWidget(parent)
    , m_viewer(std::make_unique<GraphicsImageViewer>(this))
{
    setUp();
}

// A null viewer is replaced by a new pane, so m_viewer is never null after construction; the pane
// given is made a child of this widget.
ImageViewerWidget::ImageViewerWidget(std::unique_ptr<GraphicsImageViewer> viewer, QWidget *parent)
    : ViewCommandWidget(parent)
    , m_viewer(viewer ? std::move(viewer) : std::make_unique<GraphicsImageViewer>())
{
    m_viewer->setParent(this);
    setUp();
}

// Stops the timer so no timeout reaches hideCursor during teardown, then deletes the pane first;
// deleting a child widget removes it from its parent's children, so the base class does not delete
// it again.
ImageViewerWidget::~ImageViewerWidget()
{
    m_cursorTimer.stop();
    m_viewer.reset();
}

// Runs once from each constructor. m_viewerHidden starts true and m_connected starts false, so
// every pane leaves here shown, with relays and commands connected. The connections made directly
// here are never stored and last for the widget's life.
void ImageViewerWidget::setUp()
{
    // Keys go to the compare window around the pane.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_viewer.get());
    // Hidden at first; the showViewer call below shows it again once its relays are connected.
    m_viewer->hide();

    GraphicsImageViewer *viewer = m_viewer.get();
    connect(viewer, &GraphicsImageViewer::scalingRequested, this,
            &ImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &ImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this,
            &ImageViewerWidget::onScaleRangeChanged);
    connect(viewer, &GraphicsImageViewer::playbackFinished, this,
            &ImageViewerWidget::onAnimationPlaybackFinished);
    connect(this, &ImageViewerWidget::setFilterNearest, viewer,
            &GraphicsImageViewer::setFilterNearest);
    connect(this, &ImageViewerWidget::setFilterBilinear, viewer,
            &GraphicsImageViewer::setFilterBilinear);

    if (m_viewerHidden)
        showViewer();
    if (!m_connected)
        enableInteraction();
    connect(&m_cursorTimer, &QTimer::timeout, this, &ImageViewerWidget::hideCursor);
}

void ImageViewerWidget::showViewer()
{
    GraphicsImageViewer *viewer = m_viewer.get();
    // Each relay is stored so that hideViewer can drop exactly these and leave the setUp
    // connections alone.
    m_relays << connect(viewer, &GraphicsImageViewer::durationChanged, this,
                        &ImageViewerWidget::durationChanged)
             << connect(viewer, &GraphicsImageViewer::frameChanged, this,
                        &ImageViewerWidget::frameChanged)
             << connect(viewer, &GraphicsImageViewer::animationPaused, this,
                        &ImageViewerWidget::animationPaused);
    viewer->show();
    m_viewerHidden = false;
}

// A hidden pane sends no frame, duration or pause signals and shows no image; a second call while
// hidden does nothing.
void ImageViewerWidget::hideViewer()
{
    if (m_viewerHidden)
        return;
    m_viewerHidden = true;
    m_viewer->closeImage();
    m_viewer->hide();
    for (const QMetaObject::Connection &relay : std::as_const(m_relays))
        disconnect(relay);
    m_relays.clear();
}

// Every command signal of this widget reaches the pane only through these stored connections, so
// disableInteraction can cut them all at once.
void ImageViewerWidget::enableInteraction()
{
    GraphicsImageViewer *viewer = m_viewer.get();
    m_commands
        << connect(this, &ImageViewerWidget::toggleLockZoom, viewer, &GraphicsImageViewer::toggleLockZoom)
        << connect(this, &ImageViewerWidget::toggleLockView, viewer, &GraphicsImageViewer::toggleLockView)
        << connect(this, &ImageViewerWidget::zoomIn, viewer, &GraphicsImageViewer::zoomIn)
        << connect(this, &ImageViewerWidget::zoomOut, viewer, &GraphicsImageViewer::zoomOut)
        << connect(this, &ImageViewerWidget::zoomInCursor, viewer, &GraphicsImageViewer::zoomInCursor)
        << connect(this, &ImageViewerWidget::zoomOutCursor, viewer, &GraphicsImageViewer::zoomOutCursor)
        << connect(this, &ImageViewerWidget::scrollUp, viewer, &GraphicsImageViewer::scrollUp)
        << connect(this, &ImageViewerWidget::scrollDown, viewer, &GraphicsImageViewer::scrollDown)
        << connect(this, &ImageViewerWidget::scrollLeft, viewer, &GraphicsImageViewer::scrollLeft)
        << connect(this, &ImageViewerWidget::scrollRight, viewer, &GraphicsImageViewer::scrollRight)
        << connect(this, &ImageViewerWidget::fitWindow, viewer, &GraphicsImageViewer::setFitWindow)
        << connect(this, &ImageViewerWidget::fitWidth, viewer, &GraphicsImageViewer::setFitWidth)
        << connect(this, &ImageViewerWidget::fitOriginal, viewer, &GraphicsImageViewer::setFitOriginal)
        << connect(viewer, &GraphicsImageViewer::draggedOut, this, &ImageViewerWidget::draggedOut);
    viewer->setInteractionEnabled(true);
    m_connected = true;
}

void ImageViewerWidget::disableInteraction()
{
    if (!m_connected)
        return;
    for (const QMetaObject::Connection &command : std::as_const(m_commands))
        disconnect(command);
    m_commands.clear();
    m_viewer->setInteractionEnabled(false);
    m_connected = false;
}

// Reconnects and shows a hidden pane, or stops a playing animation so the new content does not
// race the old animation's timer.
void ImageViewerWidget::prepareViewer()
{
    if (m_viewerHidden)
        showViewer();
    else if (m_viewer->hasAnimation())
        m_viewer->stopAnimation();
}

void ImageViewerWidget::startCursorTimer()
{
    // Unlike hideCursorTimed(true), this leaves a running timer alone and only starts an idle one.
    if (!m_cursorTimer.isActive())
        m_cursorTimer.start(m_cursorHideInterval);
}

// A null pixmap returns false and leaves the pane as it was.
bool ImageViewerWidget::showImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return false;
    prepareViewer();
    m_viewer->showImage(std::move(pixmap));
    startCursorTimer();
    return true;
}

// make_unique never yields null, so this always returns true, even for a null image.
bool ImageViewerWidget::showImage(const QImage &image)
{
    return showImage(std::make_unique<QPixmap>(QPixmap::fromImage(image)));
}

bool ImageViewerWidget::showAnimation(std::unique_ptr<QMovieProxy> movie)
{
    if (!movie)
        return false;
    prepareViewer();
    m_viewer->showAnimation(movie);
    startCursorTimer();
    return true;
}

// Unlike showImage, neither replace call starts the cursor timer or reports a null pixmap.
void ImageViewerWidget::replacePixmap(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    prepareViewer();
    m_viewer->replacePixmap(std::move(pixmap));
}

void ImageViewerWidget::resetAndShowImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    prepareViewer();
    m_viewer->resetAndShowImage(std::move(pixmap));
}

QRect ImageViewerWidget::imageRect() const
{
    // While hidden, the queries give neutral values: an empty rect, scale 1.0, size 0×0 and "not
    // displaying".
    return m_viewerHidden ? QRect() : m_viewer->imageRect();
}

double ImageViewerWidget::currentScale() const
{
    return m_viewerHidden ? 1.0 : m_viewer->currentScale();
}

QSize ImageViewerWidget::sourceSize() const
{
    return m_viewerHidden ? QSize(0, 0) : m_viewer->sourceSize();
}

bool ImageViewerWidget::isDisplaying() const
{
    return !m_viewerHidden && m_viewer->isDisplaying();
}

// Unlike the queries above, these read the pane even while it is hidden.
ImageFitMode ImageViewerWidget::fitMode() const
{
    return m_viewer->fitMode();
}

ScalingFilter ImageViewerWidget::scalingFilter() const
{
    return m_viewer->scalingFilter();
}

bool ImageViewerWidget::lockZoomEnabled() const
{
    return m_viewer->lockZoomEnabled();
}

bool ImageViewerWidget::lockViewEnabled() const
{
    return m_viewer->lockViewEnabled();
}

double ImageViewerWidget::minimumScale() const
{
    return m_viewer->minimumScale();
}

double ImageViewerWidget::maximumScale() const
{
    return m_viewer->maximumScale();
}

void ImageViewerWidget::setExpandImage(bool mode)
{
    m_viewer->setExpandImage(mode);
}

void ImageViewerWidget::setZoomStep(double step)
{
    m_viewer->setZoomStep(step);
}

void ImageViewerWidget::onScaleChanged(double scale)
{
    // Only a visible widget passes scale changes on, so an invisible pane does not move the
    // window's zoom controls.
    if (isVisible())
        emit scaleChanged(scale);
}

void ImageViewerWidget::onScaleRangeChanged(double min, double max)
{
    if (isVisible())
        emit scaleRangeChanged(min, max);
}

void ImageViewerWidget::onAnimationPlaybackFinished()
{
    // After hideViewer, the end of playback is not reported.
    if (!m_viewerHidden)
        emit playbackFinished();
}

void ImageViewerWidget::setFitMode(ImageFitMode mode)
{
    switch (mode) {
    case FitWindow:
        emit fitWindow();
        break;
    case FitWidth:
        emit fitWidth();
        break;
    case FitOriginal:
        emit fitOriginal();
        break;
    // Any other fit mode is ignored.
    default:
        break;
    }
}

// Unlike hideViewer, this keeps the pane shown and its relays connected.
void ImageViewerWidget::closeImage()
{
    m_viewer->closeImage();
    showCursor();
}

void ImageViewerWidget::slotZoomIn()
{
    emit zoomIn();
}

void ImageViewerWidget::slotZoomOut()
{
    emit zoomOut();
}

void ImageViewerWidget::slotZoom(double scale)
{
    // The pane takes a float, so the scale is narrowed here.
    m_viewer->zoom(float(scale));
}

void ImageViewerWidget::startPlayback()
{
    if (!m_viewerHidden && m_viewer->hasAnimation())
        m_viewer->startAnimation();
}

void ImageViewerWidget::stopPlayback()
{
    if (!m_viewerHidden && m_viewer->hasAnimation())
        m_viewer->stopAnimation();
}

// Starts a stopped animation or stops a running one; with no animation nothing happens.
void ImageViewerWidget::pauseResumePlayback()
{
    if (!m_viewer->hasAnimation())
        return;
    if (!m_viewer->isAnimationRunning())
        m_viewer->startAnimation();
    else
        m_viewer->stopAnimation();
}

void ImageViewerWidget::frameStep()
{
    if (!m_viewer->hasAnimation())
        return;
    // Playback stops first so the animation's own timer cannot advance past the stepped frame.
    m_viewer->stopAnimation();
    m_viewer->nextFrame();
}

void ImageViewerWidget::frameStepBack()
{
    if (!m_viewer->hasAnimation())
        return;
    m_viewer->stopAnimation();
    m_viewer->prevFrame();
}

void ImageViewerWidget::seek(int pos)
{
    if (!m_viewer->hasAnimation())
        return;
    m_viewer->stopAnimation();
    // Seeking always leaves the animation stopped, on frame pos.
    m_viewer->showAnimationFrame(pos);
}

void ImageViewerWidget::setLoopPlayback(bool mode)
{
    m_viewer->setLoopPlayback(mode);
}

void ImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    m_viewer->onFullscreenModeChanged(mode);
    m_fullscreen = mode;
}

// true restarts the full interval from now; false only starts the timer when it is idle.
void ImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    if (restartTimer || !m_cursorTimer.isActive())
        m_cursorTimer.start(m_cursorHideInterval);
}

void ImageViewerWidget::showCursor()
{
    m_cursorTimer.stop();
    // Only the blank cursor is replaced, so any other shape set on the widget is kept.
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void ImageViewerWidget::hideCursor()
{
    // The cursor stays: over a still picture in a small pane a vanishing pointer confuses more
    // than it helps.
    m_cursorTimer.stop();
}

void ImageViewerWidget::showContextMenu() {}

void ImageViewerWidget::hideContextMenu() {}

void ImageViewerWidget::showContextMenu(QPoint) {}

void ImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    // Ignored events pass to the parent widget, so the compare window handles clicks on the pane.
    event->ignore();
}

void ImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor();
    startCursorTimer();
    event->ignore();
}

void ImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    // With interaction disabled, moves neither show the cursor nor restart the timer.
    if (!m_connected)
        return;
    // During a left or right drag the timer is left as it is.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        m_cursorTimer.start(m_cursorHideInterval);
    }
    event->ignore();
}

void ImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Keys reaching the pane are swallowed here rather than passed to the parent.
    event->accept();
}

bool ImageViewerWidget::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab never move focus out of or within the pane.
    return false;
}
