/*
 * A zoomable, draggable picture pane built on a QGraphicsView whose scene holds two member pixmap
 * items: the picture itself and a downscaled copy made by a Scaler. Every scale change goes
 * through setScale, which clamps the scale, rebuilds the scene rect around the picture and keeps
 * the view's centre. Fitting, zoom commands, the wheel, pinches and right-button drags all end
 * there. Below m_scalingThreshold a still picture is replaced on screen by the rescaled copy once
 * a matching result arrives; any change of scale, filter or picture drops the copy again.
 * Scrolling is animated by two timelines, and a single-shot timer steps animations by swapping
 * frames into the same item.
 */
#include "viewing/compare/graphicsimageviewer.h"

#include "model/loading/scaler.h"
#include "viewing/viewgeometry.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

// The picture's centre in the scene; the scene reaches one pane beyond the picture on every side
// (ViewGeometry::sceneAround), however far it is zoomed.
constexpr QPointF pictureCentre(0, 0);
// The same grey as the compare window's own background.
const QColor background(0x22, 0x22, 0x22);

int rounded(qreal value)
{
    // Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return int(std::lround(value));
}

QPoint roundedPos(const QPointF &pos)
{
    return QPoint(rounded(pos.x()), rounded(pos.y()));
}

} // namespace

// Static, so every pane shares it: a press started in one pane also counts for moves in any other.
bool GraphicsImageViewer::s_mousePressed = false;

GraphicsImageViewer::GraphicsImageViewer(QWidget *parent)
    : QGraphicsView(parent)
{
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // The scene background paints every viewport pixel, so Qt can skip clearing the viewport
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    grabGesture(Qt::PinchGesture);
    // The ratio is read once, and every pixmap shown is given it, so item sizes are in
    // device-independent units.
    m_devicePixelRatio = devicePixelRatioF();

    for (QTimeLine *timeline : {&m_scrollTimelineY, &m_scrollTimelineX}) {
        timeline->setDuration(1000);
        timeline->setEasingCurve(QEasingCurve::OutSine);
        timeline->setDuration(m_scrollDuration);
        timeline->setUpdateInterval(m_scrollUpdateInterval);
        connect(timeline, &QTimeLine::finished, this, &GraphicsImageViewer::onScrollTimelineFinished);
    }

    m_animationTimer.setParent(this);
    m_animationTimer.setSingleShot(true);
    m_scaleTimer.setParent(this);
    m_scaleTimer.setSingleShot(true);
    m_scaleTimer.setInterval(80);
    // Stored in physical pixels. At ratio 2 it is 8, which mouseMoveEvent divides back to 4
    // logical pixels.
    m_zoomDragThreshold = int(m_devicePixelRatio * 4);

    m_pixmapItem.setTransformationMode(Qt::SmoothTransformation);
    m_pixmapItem.setScale(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Before any picture exists, the scene is built around an empty rect at the centre.
    m_scene.setSceneRect(ViewGeometry::sceneAround(QRectF(pictureCentre, QSizeF()), viewport()->size()));
    m_scene.setBackgroundBrush(background);
    m_scene.addItem(&m_pixmapItem);
    // The copy's item starts hidden; onRescaled shows it in place of the picture.
    m_rescaledItem.hide();
    m_scene.addItem(&m_rescaledItem);
    // The rescale the document view uses; its cache is not needed for pictures handed over.
    m_scaler = std::make_unique<Scaler>(nullptr);
    // Results come back through onRescaled, which keeps only those that still match what is shown.
    connect(m_scaler.get(), &Scaler::scalingFinished, this, &GraphicsImageViewer::onRescaled);
    setFrameShape(QFrame::NoFrame);
    setScene(&m_scene);

    connect(&m_scrollTimelineX, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToX);
    connect(&m_scrollTimelineY, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToY);
    connect(&m_animationTimer, &QTimer::timeout, this, &GraphicsImageViewer::onAnimationTimer,
            Qt::UniqueConnection);
    // Each resize restarts the 80 ms single-shot timer, so a copy is requested once resizing has
    // paused.
    connect(&m_scaleTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);
    // Any change of either scroll bar, whether from a drag, a timeline, centerOn or
    // setScrollPosition, reports both bar values together.
    const auto reportPosition = [this] {
        emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value());
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);

    // Runs last, after the scene, items and timers exist, because it fits the picture and requests
    // scaling.
    readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer()
{
    // Deleting the scaler first ends its connection to onRescaled before the rest is torn down.
    m_scaler.reset();
    // The items are members: the scene must not delete them.
    m_scene.removeItem(&m_pixmapItem);
    m_scene.removeItem(&m_rescaledItem);
    m_animationTimer.stop();
    m_movie.reset();
    m_pixmap.reset();
}

// ---- display

ImageFitMode GraphicsImageViewer::fitMode() const
{
    return m_fitMode;
}

QRect GraphicsImageViewer::imageRect() const
{
    const QRectF sceneRect = m_pixmapItem.sceneBoundingRect();
    // Rounded to whole viewport pixels by mapFromScene.
    return QRect(mapFromScene(sceneRect.topLeft()), mapFromScene(sceneRect.bottomRight()));
}

double GraphicsImageViewer::currentScale() const
{
    // The item's scale is the zoom. Because each pixmap carries the device pixel ratio, scale 1
    // draws one picture pixel per device pixel.
    return m_pixmapItem.scale();
}

QSize GraphicsImageViewer::sourceSize() const
{
    // For an animation this is the size of the frame currently shown.
    return m_pixmap ? m_pixmap->size() : QSize();
}

bool GraphicsImageViewer::isDisplaying() const
{
    return m_pixmap != nullptr;
}

QPixmap GraphicsImageViewer::shownPixmap() const
{
    return m_pixmap ? *m_pixmap : QPixmap();
}

bool GraphicsImageViewer::showsRescaledCopy() const
{
    return m_rescaledItem.isVisible();
}

bool GraphicsImageViewer::imageFits() const
{
    // With no picture, the image counts as fitting.
    return !m_pixmap || geometry().fitsAtOneToOne();
}

ScalingFilter GraphicsImageViewer::scalingFilter() const
{
    return m_scalingFilter;
}

QWidget *GraphicsImageViewer::widget()
{
    return this;
}

ImageScrolling GraphicsImageViewer::imageScrolling() const
{
    return ImageScrolling::ByDrag;
}

void GraphicsImageViewer::showImage(std::unique_ptr<QPixmap> pixmap)
{
    // A null pixmap only closes what was shown.
    closeImage();
    if (pixmap)
        setPixmapAndFit(std::move(pixmap));
}

// Swaps the pixels without refitting or recentring: scale, fit mode and scroll position stay as
// they are, and only the scene rect follows the new size.
void GraphicsImageViewer::replacePixmap(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_pixmap->setDevicePixelRatio(m_devicePixelRatio);
    m_pixmapItem.setPixmap(*m_pixmap);
    takePicture();
    dropRescaledCopy();
    updateSceneRect();
    m_pixmapItem.update();
    requestScaling();
}

// Clears the picture the way closeImage does, but leaves scroll animations and any animation
// alone, then fits the new pixmap.
void GraphicsImageViewer::resetAndShowImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    dropRescaledCopy();
    m_pixmapItem.setPixmap(QPixmap());
    m_pixmapItem.setScale(1);
    m_pixmap.reset();
    m_picture.reset();
    updateSceneRect();
    centerOn(pictureCentre);
    viewport()->update();
    setPixmapAndFit(std::move(pixmap));
}

void GraphicsImageViewer::placeItem()
{
    // The offset centres the pixmap on pictureCentre, and the transform origin is the item's own
    // centre, so a scale change grows the picture evenly around scene point (0,0).
    m_pixmapItem.setOffset(ViewGeometry::centredAt(m_pixmapItem.pixmap().deviceIndependentSize(), pictureCentre));
    m_pixmapItem.setTransformOriginPoint(m_pixmapItem.boundingRect().center());
    updateSceneRect();
}

void GraphicsImageViewer::updateSceneRect()
{
    // With no picture, the scene is built around an empty rect at the centre. The rect is set only
    // when it actually changes.
    const QRectF picture = m_pixmap ? m_pixmapItem.sceneBoundingRect() : QRectF(pictureCentre, QSizeF());
    const QRectF scene = ViewGeometry::sceneAround(picture, viewport()->size());
    if (scene != m_scene.sceneRect())
        m_scene.setSceneRect(scene);
}

void GraphicsImageViewer::setPixmapAndFit(std::unique_ptr<QPixmap> pixmap)
{
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_pixmap->setDevicePixelRatio(m_devicePixelRatio);
    m_pixmapItem.setPixmap(*m_pixmap);
    // The image copy for the Scaler is taken from the new pixels, and any old rescaled copy is
    // dropped because it no longer matches.
    takePicture();
    dropRescaledCopy();
    // Nearest draws without smoothing; every other filter draws smoothly until transformationMode
    // is applied at the next scale change.
    m_pixmapItem.setTransformationMode(m_scalingFilter != FilterNearest ? Qt::SmoothTransformation
                                                                        : Qt::FastTransformation);
    m_pixmapItem.show();
    placeItem();
    // Fitting follows placement, because it scales around the centre just set.
    fitNewPicture();
    // Once the scale is final, a rescaled copy can be requested.
    requestScaling();
    viewport()->update();
}

void GraphicsImageViewer::closeImage()
{
    // Back to the empty state: scrolling stopped, both items emptied, scale 1, any animation
    // stopped and released, and the view on the centre.
    stopScrolling();
    dropRescaledCopy();
    m_pixmapItem.setPixmap(QPixmap());
    m_pixmapItem.setScale(1);
    m_pixmap.reset();
    m_picture.reset();
    if (m_movie) {
        stopAnimation();
        m_movie.reset();
    }
    updateSceneRect();
    centerOn(pictureCentre);
    viewport()->update();
}

Qt::TransformationMode GraphicsImageViewer::transformationMode() const
{
    // Nothing answers a rescale request here, so no downscale waits for one.
    return ViewGeometry::transformationMode({float(currentScale()), m_fastWhileZoomDrag, m_movie != nullptr,
                                             m_smoothAnimatedImages, m_smoothUpscaling, m_scalingFilter, false});
}

// ---- settings, filter, scaling requests

void GraphicsImageViewer::readSettings()
{
    // The pane does not read stored settings; it sets fixed values here. m_zoomStep stays 0.2
    // until setZoomStep changes it, and m_focusPointIn1to1Mode 1 makes fitNormal anchor at the
    // viewport centre.
    m_expandLimit = 4.0;
    m_expandImage = true;
    m_smoothAnimatedImages = true;
    m_smoothUpscaling = true;
    m_keepFitMode = false;
    m_zoomStep = 0.2;
    m_defaultFitMode = FitWindow;
    m_focusPointIn1to1Mode = 1;
    onFullscreenModeChanged(m_fullscreen);
    if (m_pixmap)
        updateScaleRange();
    // The filter and fit mode are applied last, after the scale range is known; setScalingFilter
    // returns at once if the filter is already bilinear.
    setScalingFilter(FilterBilinear);
    setFitMode(m_defaultFitMode);
}

void GraphicsImageViewer::onFullscreenModeChanged(bool mode)
{
    m_fullscreen = mode;
    // The background is the same grey whether or not the view is full screen.
    m_scene.setBackgroundBrush(background);
}

void GraphicsImageViewer::setScalingFilter(ScalingFilter filter)
{
    // If the filter is unchanged, nothing is redrawn and nothing is requested.
    if (filter == m_scalingFilter)
        return;
    m_scalingFilter = filter;
    m_pixmapItem.setTransformationMode(transformationMode());
    // A copy made with the other filter is not what is asked for now.
    dropRescaledCopy();
    requestScaling();
}

void GraphicsImageViewer::setFilterNearest()
{
    if (m_scalingFilter != FilterNearest)
        setScalingFilter(FilterNearest);
}

void GraphicsImageViewer::setFilterBilinear()
{
    if (m_scalingFilter != FilterBilinear)
        setScalingFilter(FilterBilinear);
}

void GraphicsImageViewer::requestScaling()
{
    // Nothing is requested without a still picture, or at scales of m_scalingThreshold and above,
    // where the item draws the picture itself.
    if (!m_pixmap || m_movie || currentScale() >= m_scalingThreshold)
        return;
    const QSize size = ViewGeometry::deviceSize(displayedSize(), m_devicePixelRatio);
    // scalingRequested goes out even when no copy is made here.
    emit scalingRequested(size, m_scalingFilter);
    // Drawn by the item, a picture much smaller than its pixels skips most of them (moire,
    // broken lines); the copy averages them, as the document view's does. Nearest is asked for
    // to see the pixels as they are: the item draws them so.
    if (m_scalingFilter == FilterNearest || !m_picture || size.isEmpty() || showsRescaledCopy())
        return;
    ScalerRequest request;
    request.picture = m_picture;
    request.size = size;
    request.filter = m_scalingFilter;
    m_scaler->requestScaled(request);
}

void GraphicsImageViewer::takePicture()
{
    // The pixmap's own pixels, shared with it (a raster pixmap holds a QImage), never changed.
    m_picture = m_pixmap && !m_movie ? std::make_shared<const QImage>(m_pixmap->toImage()) : nullptr;
}

void GraphicsImageViewer::onRescaled(const QPixmap &scaled, const ScalerRequest &request)
{
    // Only a copy of the picture shown, at the size it is drawn at now, with the filter in use.
    if (!m_pixmap || m_movie || !m_picture || request.picture != m_picture || scaled.isNull()
        || m_scalingFilter == FilterNearest || currentScale() >= m_scalingThreshold
        || scaled.size() != ViewGeometry::deviceSize(displayedSize(), m_devicePixelRatio))
        return;
    QPixmap copy = scaled;
    copy.setDevicePixelRatio(m_devicePixelRatio);
    m_rescaledItem.setPixmap(copy);
    // Centred where the picture is: the picture is scaled about its centre.
    m_rescaledItem.setOffset(ViewGeometry::centredAt(copy.deviceIndependentSize(),
                                                     m_pixmapItem.sceneBoundingRect().center()));
    m_rescaledItem.show();
    // The picture's item stays hidden while the copy stands in for it; dropRescaledCopy shows the
    // item again.
    m_pixmapItem.hide();
}

void GraphicsImageViewer::dropRescaledCopy()
{
    // The copy's item is cleared only when there is something to clear, and the picture's item
    // comes back whenever a picture exists.
    if (m_rescaledItem.isVisible() || !m_rescaledItem.pixmap().isNull()) {
        m_rescaledItem.hide();
        m_rescaledItem.setPixmap(QPixmap());
    }
    if (m_pixmap)
        m_pixmapItem.show();
}

// ---- geometry helpers

ViewGeometry GraphicsImageViewer::geometry() const
{
    return ViewGeometry(sourceSize(), viewport()->size(), m_devicePixelRatio, m_expandImage, m_expandLimit);
}

QRectF GraphicsImageViewer::visibleSceneRect() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

QSize GraphicsImageViewer::displayedSize() const
{
    return ViewGeometry::shownSize(m_pixmapItem.sceneBoundingRect().size());
}

bool GraphicsImageViewer::shownWhole() const
{
    return ViewGeometry::shownWhole(displayedSize(), viewport()->size());
}

int GraphicsImageViewer::horizontalPosition() const
{
    return horizontalScrollBar()->value();
}

int GraphicsImageViewer::verticalPosition() const
{
    return verticalScrollBar()->value();
}

void GraphicsImageViewer::updateFitWindowScale()
{
    if (!m_pixmap || m_pixmap->isNull())
        return;
    // Read by fitWindow and markZoomed. The value is left unchanged while there is no picture or
    // the picture is null.
    m_fitWindowScale = geometry().fitWindowScale();
}

void GraphicsImageViewer::updateScaleRange()
{
    updateFitWindowScale();
    // While either lock is on, the locked scale is passed into the minimum-scale computation.
    // m_maxScale is not touched here.
    m_minScale = geometry().minimumScale(m_lockMode != 0 ? std::optional(float(m_lockedScale)) : std::nullopt);
    emit scaleRangeChanged(m_minScale, m_maxScale);
}

void GraphicsImageViewer::setScale(float scale)
{
    if (!m_pixmap)
        return;
    // Clamped to the range last set by updateScaleRange.
    scale = ViewGeometry::clampScale(scale, float(m_minScale), float(m_maxScale));
    // The scene follows the picture's size; the view keeps its centre.
    const QPointF centre = visibleSceneRect().center();
    // A copy made at the old scale no longer fits; if the scale is unchanged, the copy is kept.
    if (scale != float(currentScale()))
        dropRescaledCopy();
    m_pixmapItem.setScale(scale);
    updateSceneRect();
    centerOn(centre);
    m_pixmapItem.setTransformationMode(transformationMode());
    // The item stays hidden only while the copy is on screen.
    if (!showsRescaledCopy())
        m_pixmapItem.show();
    // Emitted even when the clamped scale equals the old one.
    emit scaleChanged(scale);
}

// ---- fitting

void GraphicsImageViewer::fitWindow()
{
    if (!m_pixmap)
        return;
    // With m_expandImage off, a picture that fits at 1:1 is shown at 1:1 rather than enlarged.
    if (imageFits() && !m_expandImage) {
        fitNormal(1.0f);
        return;
    }
    if (currentScale() != m_fitWindowScale) {
        m_pixmapItem.show();
        setScale(float(m_fitWindowScale));
    }
    // The view is centred on the picture even when the scale did not change.
    centerOn(m_pixmapItem.sceneBoundingRect().center());
}

void GraphicsImageViewer::fitWidth()
{
    if (!m_pixmap)
        return;
    const float scale = geometry().fitWidthScale();
    if (currentScale() != scale) {
        m_pixmapItem.show();
        setScale(scale);
    }
    centerIfSmall();
    // For a picture taller than the view, the view is centred on its top edge, and clampToImage
    // then corrects the position.
    if (displayedSize().height() > viewport()->height())
        centerOn(visibleSceneRect().center().x(), m_pixmapItem.sceneBoundingRect().top());
    clampToImage();
}

void GraphicsImageViewer::fitNormal(float scale)
{
    if (!m_pixmap)
        return;
    // Mode 0 just scales and centres. Other modes keep the picture point under the cursor (mode 2)
    // or under the viewport centre fixed while the scale changes.
    if (m_focusPointIn1to1Mode == 0) {
        setScale(scale);
        centerIfSmall();
        if (displayedSize().height() > viewport()->height())
            centerOn(pictureCentre.x(), m_pixmapItem.sceneBoundingRect().top());
    } else {
        const QPointF anchor = m_focusPointIn1to1Mode == 2 ? QPointF(mapFromGlobal(QCursor::pos()))
                                                           : ViewGeometry::viewportCentre(viewport()->size());
        saveZoomAnchor(anchor);
        zoomAnchored(scale);
        centerIfSmall();
    }
    clampToImage();
}

// A new picture takes the default fit unless the fit is kept, or the locked zoom (and with a
// view lock the same part of the picture).
void GraphicsImageViewer::fitNewPicture()
{
    // The range comes first, because both fitting and the locked scale are clamped to it.
    updateScaleRange();
    // The new mode is chosen from the current mode, the default mode, the keep flag and whether a
    // lock is on.
    m_fitMode = ViewGeometry::nextPictureFitMode(m_fitMode, m_defaultFitMode, m_keepFitMode, m_lockMode != 0);
    if (m_lockMode != 0) {
        fitNormal(float(m_lockedScale));
        if (viewLocked())
            restoreViewFractions();
    } else {
        applyFitMode();
    }
}

void GraphicsImageViewer::applyFitMode()
{
    switch (m_fitMode) {
    case FitWindow:
        fitWindow();
        break;
    case FitWidth:
        fitWidth();
        break;
    case FitOriginal:
        fitNormal(1.0f);
        break;
    case FitFree:
        // FitFree leaves the scale and position as they are.
        break;
    }
}

void GraphicsImageViewer::setFitMode(ImageFitMode mode)
{
    // Cancels a pending resize-triggered request and any running scroll, then requests a copy
    // right after the new fit.
    m_scaleTimer.stop();
    stopScrolling();
    m_fitMode = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setFitOriginal()
{
    setFitMode(FitOriginal);
}

void GraphicsImageViewer::setFitWidth()
{
    setFitMode(FitWidth);
}

void GraphicsImageViewer::setFitWindow()
{
    setFitMode(FitWindow);
}

void GraphicsImageViewer::setExpandImage(bool mode)
{
    m_expandImage = mode;
    // The range and the fit are redone at once, so the current picture follows the new rule.
    if (m_pixmap)
        updateScaleRange();
    applyFitMode();
    requestScaling();
}

// ---- zoom

// The anchor is kept in scene units: the view is never transformed, so a viewport point p lies
// at the scene point under the viewport's corner plus p, with no rounding to whole pixels.
void GraphicsImageViewer::saveZoomAnchor(QPointF viewportPos)
{
    // Stored in item coordinates, so the anchor stays on the same picture point when the item's
    // scale changes.
    m_zoomAnchor = m_pixmapItem.mapFromScene(QPointF(mapToScene(QPoint(0, 0))) + viewportPos);
    m_zoomAnchorViewport = viewportPos;
}

void GraphicsImageViewer::zoomAnchored(float scale)
{
    // If the scale is unchanged, nothing moves and no copy is requested.
    if (double(scale) == currentScale())
        return;
    setScale(scale);
    const QPointF anchor = m_pixmapItem.mapToScene(m_zoomAnchor);
    // After scaling, the view is centred so the anchored picture point comes back under the
    // viewport point it was saved at.
    centerOn(ViewGeometry::anchoredCentre(anchor, m_zoomAnchorViewport, viewport()->size()));
    requestScaling();
}

void GraphicsImageViewer::markZoomed()
{
    m_fitMode = ViewGeometry::fitModeAfterZoom(float(currentScale()), float(m_fitWindowScale));
}

void GraphicsImageViewer::zoomAt(float scale, QPointF viewportPos)
{
    saveZoomAnchor(viewportPos);
    zoomAnchored(scale);
    // After zooming, the picture is centred if it became small and clamped against the edges
    // otherwise.
    keepInView();
    markZoomed();
}

void GraphicsImageViewer::zoomBy(bool in, bool atCursor)
{
    const float scale = ViewGeometry::steppedScale(float(currentScale()), m_zoomStep, in);
    // The zoom goes to the cursor only while the mouse is over the pane; otherwise it is around
    // the viewport centre.
    if (atCursor && testAttribute(Qt::WA_UnderMouse))
        zoomAt(scale, mapFromGlobal(QCursor::pos()));
    else
        zoom(scale);
}

void GraphicsImageViewer::zoomIn()
{
    zoomBy(true, false);
}

void GraphicsImageViewer::zoomOut()
{
    zoomBy(false, false);
}

void GraphicsImageViewer::zoomInCursor()
{
    zoomBy(true, true);
}

void GraphicsImageViewer::zoomOutCursor()
{
    zoomBy(false, true);
}

void GraphicsImageViewer::zoom(float scale)
{
    zoomAt(scale, ViewGeometry::viewportCentre(viewport()->size()));
}

void GraphicsImageViewer::setZoomStep(double step)
{
    // Used from the next step on; the current scale is left as it is.
    m_zoomStep = step;
}

// ---- keeping the view on the image

void GraphicsImageViewer::centerIfSmall()
{
    if (!m_pixmap)
        return;
    centerOn(ViewGeometry::centredIfSmaller(visibleSceneRect().center(), displayedSize(), viewport()->size(),
                                            pictureCentre));
}

void GraphicsImageViewer::clampToImage()
{
    const QPoint shift = ViewGeometry::edgeShift(imageRect(), viewport()->size());
    centerOn(visibleSceneRect().center() + QPointF(shift));
}

void GraphicsImageViewer::keepInView()
{
    centerIfSmall();
    clampToImage();
}

void GraphicsImageViewer::saveViewFractions()
{
    const QPointF centre = mapToScene(ViewGeometry::centrePixel(viewport()->size()));
    // Saved only when ViewGeometry::fractionsAt returns a value for the viewport centre; otherwise
    // the last saved fractions remain.
    if (const auto fractions = ViewGeometry::fractionsAt(centre, m_pixmapItem.sceneBoundingRect()))
        m_viewFractions = *fractions;
}

void GraphicsImageViewer::restoreViewFractions()
{
    // The saved fractions become a scene point on the current picture, so the same part is shown
    // at any size.
    centerOn(ViewGeometry::pointAtFractions(m_pixmapItem.sceneBoundingRect(), m_viewFractions));
    keepInView();
}

// ---- locks

void GraphicsImageViewer::toggleLockZoom()
{
    if (!m_pixmap)
        return;
    // Toggling the active lock turns locking off; toggling the other lock replaces the active one.
    if (m_lockMode == 1) {
        m_lockMode = 0;
        return;
    }
    m_lockMode = 1;
    // The current scale becomes the one every new picture gets, and FitFree stops resizes from
    // refitting.
    m_lockedScale = currentScale();
    m_fitMode = FitFree;
}

void GraphicsImageViewer::toggleLockView()
{
    if (!m_pixmap)
        return;
    if (m_lockMode == 2) {
        m_lockMode = 0;
        return;
    }
    m_lockMode = 2;
    m_lockedScale = currentScale();
    m_fitMode = FitFree;
    // The part of the picture in view is saved as well, for restoreViewFractions on the next
    // picture.
    saveViewFractions();
}

bool GraphicsImageViewer::lockZoomEnabled() const
{
    return m_lockMode == 1;
}

bool GraphicsImageViewer::lockViewEnabled() const
{
    return m_lockMode == 2;
}

// ---- scrolling

void GraphicsImageViewer::stopScrolling()
{
    if (m_scrollTimelineX.state() == QTimeLine::Running)
        m_scrollTimelineX.stop();
    if (m_scrollTimelineY.state() == QTimeLine::Running)
        m_scrollTimelineY.stop();
}

void GraphicsImageViewer::scrollAxis(QTimeLine &timeline, QScrollBar *bar, int delta)
{
    const int value = bar->value();
    // The running timeline's end frame is passed along, so ViewGeometry::scrollTarget can take a
    // scroll already under way into account.
    const int target = ViewGeometry::scrollTarget(value, timeline.endFrame(), timeline.state() == QTimeLine::Running,
                                                  delta, m_scrollStep, m_scrollAcceleration);
    // The timeline restarts from the bar's current value, so a new scroll continues from wherever
    // the bar is now.
    timeline.stop();
    timeline.setFrameRange(value, target);
    timeline.start();
}

void GraphicsImageViewer::scrollBy(int dx, int dy)
{
    if (dx != 0)
        scrollAxis(m_scrollTimelineX, horizontalScrollBar(), dx);
    if (dy != 0)
        scrollAxis(m_scrollTimelineY, verticalScrollBar(), dy);
    // Fractions are saved when the scroll starts, and again in onScrollTimelineFinished when it
    // ends.
    if (viewLocked())
        saveViewFractions();
}

void GraphicsImageViewer::scrollUp()
{
    scrollBy(0, -m_scrollStep);
}

void GraphicsImageViewer::scrollDown()
{
    scrollBy(0, m_scrollStep);
}

void GraphicsImageViewer::scrollLeft()
{
    scrollBy(-m_scrollStep, 0);
}

void GraphicsImageViewer::scrollRight()
{
    scrollBy(m_scrollStep, 0);
}

// A scroll step only schedules a repaint: processing events from inside it could re-enter the
// pane through any queued call (a close or a new picture among them).
void GraphicsImageViewer::scrollToX(int x)
{
    horizontalScrollBar()->setValue(x);
    // keepInView runs on every animation step.
    keepInView();
    viewport()->update();
}

void GraphicsImageViewer::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    keepInView();
    viewport()->update();
}

void GraphicsImageViewer::onScrollTimelineFinished()
{
    if (viewLocked())
        saveViewFractions();
}

void GraphicsImageViewer::setScrollPosition(int x, int y)
{
    // A running scroll animation would keep moving the bars afterwards, so it is stopped first.
    stopScrolling();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    keepInView();
    if (viewLocked())
        saveViewFractions();
}

void GraphicsImageViewer::moveBy(int dx, int dy)
{
    // Any scroll animation is stopped first, so the drag alone decides the position.
    stopScrolling();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    keepInView();
    if (viewLocked())
        saveViewFractions();
}

// ---- input

bool GraphicsImageViewer::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent *>(event));
    return QGraphicsView::event(event);
}

bool GraphicsImageViewer::gestureEvent(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    // A pinch counts only over the pane, and only when its scale factor has changed.
    if (!pinch || !testAttribute(Qt::WA_UnderMouse))
        return false;
    if (!(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
        return false;
    event->accept();
    // The factor is measured from the gesture's start. For example, 1.3 calls
    // nativeMagnifyEvent(0.3), which zooms in one step, and 0.8 gives -0.2, one step out.
    const qreal factor = pinch->totalScaleFactor();
    if (factor != 1.0)
        nativeMagnifyEvent(float(factor - 1), 0, 0);
    return true;
}

bool GraphicsImageViewer::nativeMagnifyEvent(float delta, float, float)
{
    // Only the sign of delta matters: each event is one zoom step at the cursor.
    if (m_interactionEnabled) {
        if (delta > 0)
            zoomInCursor();
        else if (delta < 0)
            zoomOutCursor();
    }
    return m_interactionEnabled;
}

bool GraphicsImageViewer::nativeSmartMagnifyEvent()
{
    if (m_interactionEnabled) {
        // Toggles between fitting the window and 1:1; FitWidth is left unchanged.
        if (m_fitMode == FitOriginal || m_fitMode == FitFree)
            setFitWindow();
        else if (m_fitMode == FitWindow)
            setFitOriginal();
    }
    return m_interactionEnabled;
}

bool GraphicsImageViewer::nativeSwipeEvent()
{
    // Swipes are reported as handled without doing anything.
    return true;
}

void GraphicsImageViewer::mousePressEvent(QMouseEvent *event)
{
    if (!m_pixmap || !m_interactionEnabled) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // The view's own handling sees the press first; only a press it leaves unaccepted starts pan
    // or zoom tracking.
    QGraphicsView::mousePressEvent(event);
    if (event->isAccepted())
        return;
    m_lastPos = m_pressPos = roundedPos(event->position());
    if (event->button() == Qt::RightButton)
        saveZoomAnchor(m_pressPos);
    s_mousePressed = true;
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pixmap || !m_interactionEnabled) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
    // States 2 and 5 stop drag handling; wheelEvent sets state 5 while it zooms.
    if (!s_mousePressed || m_mouseState == 2 || m_mouseState == 5)
        return;
    const QPoint pos = roundedPos(event->position());
    if (event->buttons() & Qt::LeftButton) {
        // The first left-button move decides the gesture: state 1 drags the picture out when all
        // of it is shown, and state 3 pans with a closed hand otherwise.
        if (m_mouseState == 0) {
            if (shownWhole()) {
                m_mouseState = 1;
            } else {
                m_mouseState = 3;
                if (cursor().shape() != Qt::ClosedHandCursor)
                    setCursor(Qt::ClosedHandCursor);
            }
        }
        if (m_mouseState == 1) {
            // Dragging out fires once the pointer is more than m_dragOutThreshold from the press
            // point on either axis.
            if (std::abs(pos.x() - m_pressPos.x()) > m_dragOutThreshold
                || std::abs(pos.y() - m_pressPos.y()) > m_dragOutThreshold) {
                m_mouseState = 0;
                emit draggedOut();
            }
        } else if (m_mouseState == 3 && m_pixmap && !shownWhole()) {
            // The view moves by the pointer's travel since the last move: moving right by 5 pixels
            // scrolls left by 5, so the picture follows the hand.
            moveBy(m_lastPos.x() - pos.x(), m_lastPos.y() - pos.y());
            m_lastPos = pos;
            if (viewLocked())
                saveViewFractions();
        }
    } else if (event->buttons() & Qt::RightButton) {
        // The zoom drag starts only after a vertical move beyond the threshold from the press;
        // once in state 4, every move counts.
        if (m_mouseState != 4
            && std::abs(pos.y() - m_pressPos.y()) <= m_zoomDragThreshold / m_devicePixelRatio)
            return;
        if (cursor().shape() != Qt::SizeVerCursor)
            setCursor(Qt::SizeVerCursor);
        m_mouseState = 4;
        // On a large viewport the zoom drag uses the fast drawing mode, which the release
        // restores.
        if (viewport()->width() * viewport()->height() > m_largeViewportPixels)
            m_fastWhileZoomDrag = true;
        // Moving up gives a positive dy.
        const int dy = m_lastPos.y() - pos.y();
        m_lastPos = pos;
        zoomAnchored(ViewGeometry::dragZoomScale(float(currentScale()), dy, m_devicePixelRatio));
        keepInView();
        markZoomed();
    } else {
        event->ignore();
    }
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared first, whatever else the release does.
    s_mousePressed = false;
    if (!m_interactionEnabled) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    unsetCursor();
    // The fast mode used during a zoom drag is replaced by the normal mode.
    if (m_fastWhileZoomDrag) {
        m_fastWhileZoomDrag = false;
        m_pixmapItem.setTransformationMode(transformationMode());
    }
    // A release that ends a drag-out, pan or zoom is accepted. A plain click goes to the view and
    // is then ignored, so it reaches the parent.
    if (m_pixmap && m_mouseState != 0) {
        m_mouseState = 0;
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
    event->ignore();
    m_mouseState = 0;
}

void GraphicsImageViewer::wheelEvent(QWheelEvent *event)
{
    // Every wheel event is accepted, so none reaches a parent. The begin and end phases of a
    // scroll gesture are skipped.
    event->accept();
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd
        || !m_interactionEnabled)
        return;
    // State 5 keeps mouseMoveEvent from handling drags during the zoom. Each event is one step at
    // the cursor, whatever the size of its delta.
    m_mouseState = 5;
    if (event->angleDelta().y() > 0)
        zoomInCursor();
    else if (event->angleDelta().y() < 0)
        zoomOutCursor();
    m_mouseState = 0;
}

void GraphicsImageViewer::keyPressEvent(QKeyEvent *event)
{
    // Key presses stop here and never reach the parent.
    event->accept();
}

void GraphicsImageViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // The press point is reset to the cursor, so a drag still under way measures from here after
    // the resize.
    m_pressPos = mapFromGlobal(QCursor::pos());
    updateSceneRect();
    // While the parent is hidden, only the scene rect follows the new size.
    if (parentWidget() && !parentWidget()->isVisible())
        return;
    stopScrolling();
    if (m_pixmap)
        updateScaleRange();
    // FitOriginal and FitFree keep their scale and only keep the picture in view. FitWindow and
    // FitWidth refit to the new size.
    if (m_fitMode == FitOriginal || m_fitMode == FitFree) {
        keepInView();
    } else if (m_fitMode == FitWindow) {
        fitWindow();
    } else {
        fitWidth();
    }
    viewport()->update();
    // When the timer fires, requestScaling asks for a copy at the settled size.
    m_scaleTimer.start();
    if (viewLocked())
        saveViewFractions();
}

void GraphicsImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // Of the fit modes, only FitOriginal is applied again when the pane is shown.
    if (m_fitMode == FitOriginal)
        fitNormal(1.0f);
}

void GraphicsImageViewer::show()
{
    setMouseTracking(false);
    QGraphicsView::show();
    setMouseTracking(true);
}

void GraphicsImageViewer::hide()
{
    setMouseTracking(false);
    QGraphicsView::hide();
}

// ---- animation

void GraphicsImageViewer::setFrameCallback(std::function<void(QPixmap &, void *)> callback, void *data)
{
    // The callback receives each frame before it is shown and may change it; data is passed along
    // as given.
    m_frameCallback = std::move(callback);
    m_frameCallbackData = data;
}

void GraphicsImageViewer::swapFrame(const QPixmap &frame)
{
    // Frames skip takePicture, so animations never get a rescaled copy.
    m_pixmap = std::make_shared<QPixmap>(frame);
    m_pixmap->setDevicePixelRatio(m_devicePixelRatio);
    m_pixmapItem.setPixmap(*m_pixmap);
    m_pixmapItem.show();
    // placeItem recentres the item for the frame's size without changing the scale or the fit.
    placeItem();
    m_pixmapItem.update();
}

void GraphicsImageViewer::presentFrame(bool fitAgain)
{
    QPixmap frame = m_movie->currentPixmap();
    if (m_frameCallback)
        m_frameCallback(frame, m_frameCallbackData);
    // frameChanged carries the frame after the callback has run, converted to an image.
    emit frameChanged(m_movie->currentFrameNumber(), frame.toImage());
    // A frame of the shown size only replaces the pixels, and fitAgain refits through
    // setPixmapAndFit; any other frame is swapped in and recentred.
    if (!fitAgain && m_pixmap && frame.size() == m_pixmap->size()) {
        swapFrame(frame);
        return;
    }
    if (fitAgain) {
        setPixmapAndFit(std::make_unique<QPixmap>(frame));
        return;
    }
    swapFrame(frame);
}

void GraphicsImageViewer::showAnimation(std::unique_ptr<QMovieProxy> &movie)
{
    if (!movie || !movie->isValid())
        return;
    closeImage();
    m_movie = std::move(movie);
    // Playback always starts from frame 0, which is shown before the duration is reported and the
    // picture is fitted.
    m_movie->jumpToFrame(0);
    m_pixmapItem.setTransformationMode(m_smoothAnimatedImages ? Qt::SmoothTransformation
                                                              : Qt::FastTransformation);
    // Swapped in without fitting, because closeImage left no pixmap; fitNewPicture below does the
    // fitting.
    presentFrame(false);
    // Reports the first frame's delay together with the frame count.
    emit durationChanged(m_movie->nextFrameDelay(), m_movie->frameCount());
    fitNewPicture();
    // A single-frame animation is shown without starting the timer.
    startAnimation();
}

void GraphicsImageViewer::onAnimationTimer()
{
    if (!m_movie)
        return;
    // On the last frame, without looping, playback pauses, reports the end and leaves the timer
    // stopped; with looping it wraps to frame 0. For example, with 10 frames, frame 0 follows
    // frame 9.
    if (m_movie->frameCount() == m_movie->currentFrameNumber() + 1) {
        if (!m_loopPlayback) {
            emit animationPaused(true);
            emit playbackFinished();
            return;
        }
        m_movie->jumpToFrame(0);
    } else if (!m_movie->jumpToNextFrame()) {
        stopAnimation();
        return;
    }
    const bool sameSize = m_pixmap && m_movie->currentPixmap().size() == m_pixmap->size();
    // A frame of another size refits the picture; a frame of the same size only swaps the pixels.
    presentFrame(!sameSize);
    // Each frame's own delay schedules the next tick.
    m_animationTimer.start(m_movie->nextFrameDelay());
}

void GraphicsImageViewer::startAnimation()
{
    if (!m_movie || m_movie->frameCount() <= 1)
        return;
    // Stopping first emits animationPaused(true) before the false below.
    stopAnimation();
    emit animationPaused(false);
    m_animationTimer.start(m_movie->nextFrameDelay());
}

void GraphicsImageViewer::stopAnimation()
{
    if (!m_movie)
        return;
    emit animationPaused(true);
    m_animationTimer.stop();
}

void GraphicsImageViewer::setLoopPlayback(bool mode)
{
    // Turning looping on while an animation exists restarts the timer, so an animation paused on
    // its last frame wraps to frame 0 at the next tick.
    if (m_movie && mode && !m_loopPlayback) {
        m_loopPlayback = mode;
        startAnimation();
    }
    m_loopPlayback = mode;
}

bool GraphicsImageViewer::showAnimationFrame(int frame)
{
    if (!m_movie || frame < 0 || frame >= m_movie->frameCount())
        return false;
    // Going back replays from frame 0 one frame at a time. For example, moving from frame 7 to
    // frame 3 steps through frames 0 to 3.
    if (frame < m_movie->currentFrameNumber())
        m_movie->jumpToFrame(0);
    while (m_movie->currentFrameNumber() < frame) {
        // A frame that cannot be read ends the walk; the frame reached is shown anyway and true is
        // still returned.
        if (!m_movie->jumpToNextFrame())
            break;
    }
    const bool sameSize = m_pixmap && m_movie->currentPixmap().size() == m_pixmap->size();
    presentFrame(!sameSize);
    return true;
}

void GraphicsImageViewer::nextFrame()
{
    if (!m_movie)
        return;
    const int next = m_movie->currentFrameNumber() + 1;
    // Wraps after the last frame: with 5 frames, next from frame 4 shows frame 0.
    showAnimationFrame(next < m_movie->frameCount() ? next : 0);
}

void GraphicsImageViewer::prevFrame()
{
    if (!m_movie)
        return;
    const int previous = m_movie->currentFrameNumber() - 1;
    // Wraps before the first frame: with 5 frames, previous from frame 0 shows frame 4.
    showAnimationFrame(previous >= 0 ? previous : m_movie->frameCount() - 1);
}
