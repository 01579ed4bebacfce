/*
 * Builds the compare body from two GraphicsImageViewer panes and relays commands down to them and
 * state back up. The widget's command signals fan out to both panes. Each pane's scale and
 * position changes come back through onScaleChanged and onPositionChanged, which copy them to the
 * other pane while synchronised. setImages turns synchronisation on or off from the two pixel
 * sizes, and setSynchronized turns it on only when both panes show pictures of the same size. The
 * right pane's scale range is the only one reported outward; the left pane's scale is reported
 * only while it is visible.
 */
#include "viewing/compare/baimageviewerwidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

BAImageViewerWidget::BAImageViewerWidget(QWidget *parent)
    : ViewCommandWidget(parent)
{
    // Keys go to the compare window around the panes.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(1);

    // Both panes get stretch 1, so they share the width equally. connectPane leaves each pane
    // hidden until showPanes runs.
    m_leftPane = std::make_unique<GraphicsImageViewer>(this);
    m_layout->addWidget(m_leftPane.get(), 1);
    connectPane(m_leftPane.get());
    m_rightPane = std::make_unique<GraphicsImageViewer>(this);
    m_layout->addWidget(m_rightPane.get(), 1);
    connectPane(m_rightPane.get());

    // showPanes shows the right pane. The left pane appears only if m_leftPaneShown is set, and
    // that starts false, so it stays hidden until setLeftPaneVisible(true).
    showPanes();
    // m_connected starts false, so the constructor always wires the command signals; the check
    // only prevents wiring them twice.
    if (!m_connected)
        enableInteraction();
}

BAImageViewerWidget::~BAImageViewerWidget()
{
    // The remaining pane relays out while the other goes: nothing of that may reach this widget.
    m_leftPane->disconnect(this);
    m_rightPane->disconnect(this);
    // Deleted here, left pane first, rather than left to QWidget's own cleanup of child widgets.
    m_leftPane.reset();
    m_rightPane.reset();
}

void BAImageViewerWidget::showPanes()
{
    // Once m_panesHidden is false, later calls return at once.
    if (!m_panesHidden)
        return;
    m_rightPane->show();
    if (m_leftPaneShown)
        m_leftPane->show();
    m_panesHidden = false;
}

void BAImageViewerWidget::connectPane(GraphicsImageViewer *pane)
{
    // In the compare view, a picture smaller than its pane stays at 1:1 when fitted to the window.
    pane->setExpandImage(false);
    connect(pane, &GraphicsImageViewer::scalingRequested, this,
            &BAImageViewerWidget::scalingRequested);
    connect(pane, &GraphicsImageViewer::scaleChanged, this, &BAImageViewerWidget::onScaleChanged);
    connect(pane, &GraphicsImageViewer::scaleRangeChanged, this,
            &BAImageViewerWidget::onScaleRangeChanged);
    connect(pane, &GraphicsImageViewer::positionChanged, this,
            &BAImageViewerWidget::onPositionChanged);
    // Filter changes flow the other way: the widget's signals drive both panes.
    connect(this, &BAImageViewerWidget::setFilterNearest, pane,
            &GraphicsImageViewer::setFilterNearest);
    connect(this, &BAImageViewerWidget::setFilterBilinear, pane,
            &GraphicsImageViewer::setFilterBilinear);
    pane->hide();
}

void BAImageViewerWidget::enableInteraction()
{
    for (GraphicsImageViewer *pane : {m_rightPane.get(), m_leftPane.get()}) {
        // The lambda narrows the double scale to the float that the pane's zoom takes.
        connect(this, &BAImageViewerWidget::zoom, pane,
                [pane](double scale) { pane->zoom(float(scale)); });
        connect(this, &BAImageViewerWidget::zoomIn, pane, &GraphicsImageViewer::zoomIn);
        connect(this, &BAImageViewerWidget::zoomOut, pane, &GraphicsImageViewer::zoomOut);
        connect(this, &BAImageViewerWidget::zoomInCursor, pane, &GraphicsImageViewer::zoomInCursor);
        connect(this, &BAImageViewerWidget::zoomOutCursor, pane,
                &GraphicsImageViewer::zoomOutCursor);
        connect(this, &BAImageViewerWidget::scrollUp, pane, &GraphicsImageViewer::scrollUp);
        connect(this, &BAImageViewerWidget::scrollDown, pane, &GraphicsImageViewer::scrollDown);
        connect(this, &BAImageViewerWidget::scrollLeft, pane, &GraphicsImageViewer::scrollLeft);
        connect(this, &BAImageViewerWidget::scrollRight, pane, &GraphicsImageViewer::scrollRight);
        connect(this, &BAImageViewerWidget::fitWindow, pane, &GraphicsImageViewer::setFitWindow);
        connect(this, &BAImageViewerWidget::fitWidth, pane, &GraphicsImageViewer::setFitWidth);
        connect(this, &BAImageViewerWidget::fitOriginal, pane, &GraphicsImageViewer::setFitOriginal);
        connect(this, &BAImageViewerWidget::toggleLockZoom, pane,
                &GraphicsImageViewer::toggleLockZoom);
        connect(this, &BAImageViewerWidget::toggleLockView, pane,
                &GraphicsImageViewer::toggleLockView);
        // draggedOut is the only interaction signal that travels up from a pane.
        connect(pane, &GraphicsImageViewer::draggedOut, this, &BAImageViewerWidget::draggedOut);
        // From here on the panes receive the mouse and respond to it.
        pane->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        pane->setInteractionEnabled(true);
    }
    m_connected = true;
}

bool BAImageViewerWidget::setImages(std::unique_ptr<QPixmap> &first,
                                    std::unique_ptr<QPixmap> &second)
{
    if (!first || !second)
        return false;
    // Synchronisation follows the pixel sizes. For example, 4000x3000 against 4000x3000 turns it
    // on, while 4000x3000 against 3000x4000 turns it off.
    m_synchronized = first->size() == second->size();
    showPanes();
    // The left pane's copy shares first's pixels: whichever side changes its pixmap later gets
    // pixels of its own then. A deep copy of a 24-megapixel picture took tens of milliseconds
    // on the GUI thread before the window could show.
    auto copy = std::make_unique<QPixmap>(*first);
    // second is moved out, leaving the caller's pointer null, while first stays with the caller
    // and only its pixels are shared.
    m_rightPane->showImage(std::move(second));
    m_leftPane->showImage(std::move(copy));
    return true;
}

void BAImageViewerWidget::setLeftPaneVisible(bool visible)
{
    if (m_panesHidden)
        return;
    m_rightPane->show();
    if (visible)
        m_leftPane->show();
    else
        m_leftPane->hide();
    // A left pane shown while synchronised is moved to the right pane's scroll position, so both
    // panes show the same part at once.
    if (visible && m_synchronized)
        m_leftPane->setScrollPosition(m_rightPane->horizontalPosition(),
                                      m_rightPane->verticalPosition());
    // Remembered, so showPanes shows the left pane or keeps it hidden to match.
    m_leftPaneShown = visible;
}

void BAImageViewerWidget::setSynchronized(bool on)
{
    if (on == m_synchronized)
        return;
    // Turning synchronisation on copies the left pane's scale and position to the right pane. If
    // the sizes differ or either pane is empty, it stays off.
    if (on && sameSizeImages()) {
        m_synchronized = true;
        m_rightPane->zoom(float(m_leftPane->currentScale()));
        m_rightPane->setScrollPosition(m_leftPane->horizontalPosition(),
                                       m_leftPane->verticalPosition());
        return;
    }
    m_synchronized = false;
}

bool BAImageViewerWidget::sameSizeImages() const
{
    // An empty pane never counts as the same size, not even against another empty one.
    if (!m_leftPane->isDisplaying() || !m_rightPane->isDisplaying())
        return false;
    return m_leftPane->sourceSize() == m_rightPane->sourceSize();
}

void BAImageViewerWidget::setZoomStep(double step)
{
    m_leftPane->setZoomStep(step);
    m_rightPane->setZoomStep(step);
}

void BAImageViewerWidget::onScaleChanged(double scale)
{
    if (!isVisible())
        return;
    // sender() is null for a direct call and then matches neither pane, so nothing is copied and
    // nothing is emitted.
    auto *from = qobject_cast<GraphicsImageViewer *>(sender());
    // Both panes' signals are blocked while the partner zooms, so the partner's own scaleChanged
    // does not come back here and zoom the first pane in turn.
    m_leftPane->blockSignals(true);
    m_rightPane->blockSignals(true);
    if (m_synchronized) {
        GraphicsImageViewer *partner = from == m_rightPane.get() ? m_leftPane.get()
                                                                 : m_rightPane.get();
        if (from == m_rightPane.get() || from == m_leftPane.get()) {
            partner->zoom(float(scale));
            partner->viewport()->update();
        }
    }
    m_leftPane->blockSignals(false);
    m_rightPane->blockSignals(false);
    // Only the right pane, or the left pane while it is visible, passes its scale outward.
    if (from == m_rightPane.get() || (from == m_leftPane.get() && m_leftPane->isVisible()))
        emit scaleChanged(scale);
}

void BAImageViewerWidget::onScaleRangeChanged(double min, double max)
{
    // Only the right pane's scale range is reported.
    if (isVisible() && sender() == m_rightPane.get())
        emit scaleRangeChanged(min, max);
}

void BAImageViewerWidget::connectPositions()
{
    for (GraphicsImageViewer *pane : {m_leftPane.get(), m_rightPane.get()})
        connect(pane, &GraphicsImageViewer::positionChanged, this,
                &BAImageViewerWidget::onPositionChanged);
}

void BAImageViewerWidget::disconnectPositions()
{
    for (GraphicsImageViewer *pane : {m_leftPane.get(), m_rightPane.get()})
        disconnect(pane, &GraphicsImageViewer::positionChanged, this,
                   &BAImageViewerWidget::onPositionChanged);
}

void BAImageViewerWidget::onPositionChanged(int x, int y)
{
    if (!isVisible())
        return;
    QObject *from = sender();
    // Position connections are cut while the partner moves, so its positionChanged cannot come
    // back and move the first pane again.
    disconnectPositions();
    if (m_synchronized) {
        if (from == m_rightPane.get())
            m_leftPane->setScrollPosition(x, y);
        else if (from == m_leftPane.get())
            m_rightPane->setScrollPosition(x, y);
    }
    connectPositions();
}

void BAImageViewerWidget::setFitMode(ImageFitMode mode)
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
    // Any other mode emits nothing.
    default:
        break;
    }
}

void BAImageViewerWidget::closeImage()
{
    m_rightPane->closeImage();
    m_leftPane->closeImage();
}

void BAImageViewerWidget::slotZoomIn()
{
    emit zoomIn();
}

void BAImageViewerWidget::slotZoomOut()
{
    emit zoomOut();
}

void BAImageViewerWidget::slotZoom(double scale)
{
    emit zoom(scale);
}

// Context menu requests do nothing in the compare view.
void BAImageViewerWidget::showContextMenu() {}

void BAImageViewerWidget::hideContextMenu() {}

void BAImageViewerWidget::showContextMenu(QPoint) {}

void BAImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    m_rightPane->onFullscreenModeChanged(mode);
    m_leftPane->onFullscreenModeChanged(mode);
    // Passed on to both panes and also kept here.
    m_fullscreen = mode;
}

void BAImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    // The panes handle their own mouse input; mouse events that reach this widget are ignored and
    // go on to its parent.
    event->ignore();
}

void BAImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void BAImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

void BAImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    // Key presses that reach this widget are accepted and stop here.
    event->accept();
}

bool BAImageViewerWidget::focusNextPrevChild(bool)
{
    // Returning false keeps Tab and Backtab from moving focus on from here.
    return false;
}
