#include "viewing/imageviewerv2.h"

#include "core/settings.h"
#include "viewing/framepacing.h"
#include "viewing/logging.h"
#include "viewing/pictureitem.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QInputDevice>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QMovie>
#include <QScrollBar>
#include <QTimeLine>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// The viewer's timers are all one-shot children of the viewer, named for tests.
QTimer *singleShotTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setInterval(interval);
    return timer;
}

constexpr int scrollStep = 220;
constexpr int scrollDuration = 150;
constexpr int scrollUpdateInterval = 7;
constexpr double scrollAcceleration = 1.3;
constexpr double pixelDeltaFactor = 0.7;
constexpr int dragOutThreshold = 10;
constexpr int largeViewportArea = 1920 * 1080;
constexpr int scaleRequestDelay = 80;
// A plain wheel notch this long after the last wheel scroll is handed to the window, whose wheel
// shortcuts step through the folder.
constexpr qint64 wheelNotchPassOnAfter = 100;
// While the wheel zooms, frames are drawn with the fast transformation; the smooth one returns
// this long after the last turn.
constexpr int wheelRestDelay = 150;
// A rescaled pixmap that has not come after this long is not waited for any more: the item
// then draws smoothly by itself.
constexpr int rescaleWait = 400;

bool isTouchpad(const QWheelEvent *event)
{
    const QInputDevice *device = event->device();
    return device && device->type() == QInputDevice::DeviceType::TouchPad;
}

} // namespace

ImageViewerV2::ImageViewerV2(QWidget *parent)
    : QGraphicsView(parent)
{
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);

    m_dpr = metric(QPaintDevice::PdmDevicePixelRatioScaled) / double(QPaintDevice::devicePixelRatioFScale());

    m_scrollTimeLineX = new QTimeLine(scrollDuration, this);
    m_scrollTimeLineY = new QTimeLine(scrollDuration, this);
    for (QTimeLine *timeLine : {m_scrollTimeLineX, m_scrollTimeLineY}) {
        timeLine->setEasingCurve(QEasingCurve::OutSine);
        timeLine->setUpdateInterval(scrollUpdateInterval);
        connect(timeLine, &QTimeLine::finished, this, &ImageViewerV2::onScrollTimelineFinished);
    }
    m_scrollTimeLineX->setObjectName("scrollTimeLineX");
    m_scrollTimeLineY->setObjectName("scrollTimeLineY");
    connect(m_scrollTimeLineX, &QTimeLine::frameChanged, this, &ImageViewerV2::scrollToX);
    connect(m_scrollTimeLineY, &QTimeLine::frameChanged, this, &ImageViewerV2::scrollToY);

    m_animationTimer = singleShotTimer(this, "animationTimer", 0);
    m_animationTimer->setTimerType(Qt::PreciseTimer);
    connect(m_animationTimer, &QTimer::timeout, this, &ImageViewerV2::onAnimationTimer, Qt::UniqueConnection);

    m_wheelRestTimer = singleShotTimer(this, "wheelRestTimer", wheelRestDelay);
    connect(m_wheelRestTimer, &QTimer::timeout, this, [this] {
        m_wheelZoomFast = false;
        applyTransformationMode();
    });

    m_rescaleWaitTimer = singleShotTimer(this, "rescaleWaitTimer", rescaleWait);
    connect(m_rescaleWaitTimer, &QTimer::timeout, this, [this] {
        m_rescalePending = false;
        applyTransformationMode();
    });

    m_scaleTimer = singleShotTimer(this, "scaleTimer", scaleRequestDelay);
    connect(m_scaleTimer, &QTimer::timeout, this, &ImageViewerV2::requestScaling);

    // The scene and its items belong to the viewer alone (the scene is a Qt child, the items
    // belong to the scene).
    m_scene = new QGraphicsScene(this);
    m_pixmapItem = new PictureItem();
    m_pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    m_pixmapItem->setScale(1.0);
    m_pixmapItemScaled = new PictureItem();
    m_pixmapItemScaled->setScale(1.0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scene->addItem(m_pixmapItem);
    m_scene->addItem(m_pixmapItemScaled);
    m_pixmapItemScaled->hide();
    setFrameShape(QFrame::NoFrame);
    setScene(m_scene);
    updateSceneRect();

    readSettings();
    connect(Settings::instance(), &Settings::settingsChanged, this, &ImageViewerV2::readSettings);
}

ImageViewerV2::~ImageViewerV2()
{
    // The timers and time lines die with the viewer; stop them first so that nothing fires into
    // a half-destroyed object.
    m_animationTimer->stop();
    m_scaleTimer->stop();
    m_wheelRestTimer->stop();
    m_rescaleWaitTimer->stop();
    m_scrollTimeLineX->stop();
    m_scrollTimeLineY->stop();
}

// ---------------------------------------------------------------------------------------------
// Queries

IVImageFitMode ImageViewerV2::fitMode() const
{
    return m_fitMode;
}

QRect ImageViewerV2::imageRect() const
{
    const QRectF r = m_pixmapItem->sceneBoundingRect();
    return QRect(mapFromScene(r.topLeft()), mapFromScene(r.bottomRight()));
}

float ImageViewerV2::currentScale() const
{
    return float(m_pixmapItem->scale());
}

QSize ImageViewerV2::sourceSize() const
{
    return m_pixmap ? m_sourceSize : QSize(0, 0);
}

bool ImageViewerV2::showsReduced() const
{
    return m_pixmap && !m_movie && m_pixmap->size() != m_sourceSize;
}

bool ImageViewerV2::isDisplaying() const
{
    return m_pixmap != nullptr;
}

bool ImageViewerV2::imageFits() const
{
    return !m_pixmap || geometry().fitsAtOneToOne();
}

IVScalingFilter ImageViewerV2::scalingFilter() const
{
    return m_scalingFilter;
}

QWidget *ImageViewerV2::widget()
{
    return this;
}

bool ImageViewerV2::hasAnimation() const
{
    return m_movie != nullptr;
}

qreal ImageViewerV2::devicePixelRatioUsed() const
{
    return m_dpr;
}

void ImageViewerV2::setDevicePixelRatioUsed(qreal dpr)
{
    if (dpr > 0)
        m_dpr = dpr;
}

float ImageViewerV2::minScale() const
{
    return m_minScale;
}

float ImageViewerV2::maxScale() const
{
    return m_maxScale;
}

float ImageViewerV2::fitWindowScale() const
{
    return m_fitWindowScale;
}

ViewLockMode ImageViewerV2::lockMode() const
{
    return m_lockMode;
}

MouseInteractionState ImageViewerV2::mouseState() const
{
    return m_mouseState;
}

// ---------------------------------------------------------------------------------------------
// Showing

void ImageViewerV2::reset()
{
    stopScrollTimeLines();
    m_pixmapItemScaled->setPixmap(QPixmap());
    m_pixmapScaled.reset();
    m_transformPreview.reset();
    m_pixmapItem->setPixmap(QPixmap());
    m_pixmapItem->setScale(1.0);
    m_pixmap.reset();
    m_rescalePending = false;
    m_rescaleWaitTimer->stop();
    m_wheelZoomScale = 0.0f;
    {
        const QSignalBlocker blocker(this);
        stopAnimation();
    }
    m_movie.reset();
    updateSceneRect();
    centerOn(sceneCenter());
    viewport()->update();
}

void ImageViewerV2::placeItem(QGraphicsPixmapItem *item, const QPixmap &pixmap)
{
    // The pixmap's centre sits on the scene origin; scaling about the bounding rectangle's
    // centre keeps it there. Its laid-out size follows its own ratio: a reduced picture takes
    // the place of the picture it stands for.
    item->setPixmap(pixmap);
    item->setOffset(ViewGeometry::centredAt(pixmap.deviceIndependentSize(), sceneCenter()));
    item->setTransformOriginPoint(item->boundingRect().center());
    // Upright where a turn preview had moved it.
    item->setTransform(QTransform());
    item->setPos(0, 0);
}

void ImageViewerV2::applyPixmapRatio()
{
    // A reduced picture is drawn as many times smaller than the one it stands for.
    const qreal reduction = m_sourceSize.width() > 0
                                ? qreal(m_pixmap->width()) / m_sourceSize.width()
                                : 1.0;
    m_pixmap->setDevicePixelRatio(m_dpr * reduction);
}

void ImageViewerV2::showImage(std::unique_ptr<QPixmap> pixmap, QSize fullSize)
{
    std::unique_ptr<QPixmap> preview = std::move(m_transformPreview);
    const QTransform previewTurn = m_previewTurn;
    reset();
    if (!pixmap || pixmap->isNull())
        return;
    m_pixmapItemScaled->hide();
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    // Only a smaller pixmap stands in for a picture; any other is the picture itself.
    const bool reduced = fullSize.width() > m_pixmap->width() && fullSize.height() > m_pixmap->height();
    m_sourceSize = reduced ? fullSize : m_pixmap->size();
    applyPixmapRatio();
    placeItem(m_pixmapItem, *m_pixmap);
    m_pixmapItem->setTransformationMode(m_scalingFilter == FilterNearest ? Qt::FastTransformation
                                                                         : Qt::SmoothTransformation);
    m_pixmapItem->show();
    updateSceneRect();
    updateMinScale();
    applyFitModeForNewImage();
    requestScaling();
    // The preview of this very picture, turned now, stands in for its rescaled copy until that
    // comes; it is dropped unless it has the size the picture is shown at.
    if (preview)
        setScaledPixmap(std::make_unique<QPixmap>(preview->transformed(previewTurn)));
    viewport()->update();
}

bool ImageViewerV2::previewTransform(const QTransform &turn)
{
    m_transformPreview.reset();
    if (!m_pixmap || m_movie || !m_pixmapScaled || !m_pixmapItemScaled->isVisible()
        || m_lockMode != LockNone || m_fitMode != FitWindow || !turn.isInvertible())
        return false;
    // The turned picture is shown the way a new picture is: only fitted to the window, as the
    // picture is now (and so centred), can its place be told here.
    if (ViewGeometry::nextPictureFitMode(m_fitMode, m_defaultFitMode, m_keepFitMode, false) != FitWindow)
        return false;
    const QSize turned = turn.mapRect(QRect(QPoint(0, 0), m_sourceSize)).size();
    const ViewGeometry turnedGeometry = geometryFor(turned);
    if (turned.isEmpty() || (turnedGeometry.fitsAtOneToOne() && !m_expandImage))
        return false;
    // The size in device pixels that the rescale of the turned picture will ask for.
    const QSize shown = ViewGeometry::shownSize(QSizeF(turned) / m_dpr * double(turnedGeometry.fitWindowScale()));
    const QSize device = ViewGeometry::deviceSize(shown, m_dpr);
    if (device.isEmpty())
        return false;
    // The copy is rescaled as it stands and drawn turned: the key shows its effect without a
    // turned copy of its own, whose freshly mapped memory costs more than the turn and the
    // rescale together. (A mirror keeps its size and draws the rescaled copy itself.)
    const QSize unturned = turn.inverted().mapRect(QRect(QPoint(0, 0), device)).size();
    QPixmap preview = *m_pixmapScaled;
    if (preview.size() != unturned)
        preview = preview.scaled(unturned, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    preview.setDevicePixelRatio(m_dpr);
    m_transformPreview = std::make_unique<QPixmap>(preview);
    m_previewTurn = turn;
    // Fitted, the picture's centre is the view's: the preview takes the rescaled copy's place,
    // turned about that centre. An upright copy is drawn from the whole device pixel nearest its
    // corner; the turned one is moved onto that pixel too, or it would be sampled between its
    // pixels and drawn a pixel off what the turned picture's own copy shows next.
    placeItem(m_pixmapItemScaled, *m_transformPreview);
    m_pixmapItemScaled->setTransform(turn);
    const QPointF corner =
        viewportTransform().map(ViewGeometry::centredAt(QSizeF(device) / m_dpr, sceneCenter())) * m_dpr;
    m_pixmapItemScaled->setPos((QPointF(qRound(corner.x()), qRound(corner.y())) - corner) / m_dpr);
    viewport()->repaint();
    return true;
}

void ImageViewerV2::endTransformPreview()
{
    if (!m_transformPreview)
        return;
    m_transformPreview.reset();
    if (m_pixmapScaled)
        placeItem(m_pixmapItemScaled, *m_pixmapScaled);
    viewport()->update();
}

void ImageViewerV2::replacePixmap(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_sourceSize = m_pixmap->size();
    applyPixmapRatio();
    placeItem(m_pixmapItem, *m_pixmap);
    updateSceneRect();
    m_pixmapItem->update();
}

bool ImageViewerV2::replaceReduced(std::unique_ptr<QPixmap> pixmap)
{
    if (!showsReduced() || !pixmap || pixmap->size() != m_sourceSize)
        return false;
    const int reducedWidth = m_pixmap->width();
    replacePixmap(std::move(pixmap));
    // The full picture is drawn fast while its rescaled copy is awaited, as any big picture is.
    applyTransformationMode();
    // A rescaled copy on screen larger than the reduced picture was made by enlarging it: the
    // full picture makes a sharper one.
    if (m_pixmapItemScaled->isVisible() && m_pixmapScaled && m_pixmapScaled->width() > reducedWidth)
        requestScaling();
    return true;
}

bool ImageViewerV2::showAnimation(std::unique_ptr<QMovie> movie)
{
    // A movie whose first frame cannot be read shows nothing: refuse it and keep the view as it
    // is, so the caller learns that the document is not on screen.
    qint64 readMs = 0;
    if (!movie || !movie->isValid() || !readMovieFrame(*movie, 0, readMs)
        || movie->currentPixmap().isNull()) {
        qCWarning(lcViewing) << "Refusing an animation that cannot be played"
                             << (movie ? movie->fileName() : QString());
        return false;
    }
    reset();
    m_movie = std::move(movie);
    m_frameReadMs = readMs;
    m_pixmapItem->setTransformationMode(m_smoothAnimatedImages ? Qt::SmoothTransformation
                                                               : Qt::FastTransformation);
    updatePixmap(std::make_unique<QPixmap>(m_movie->currentPixmap()));
    emit durationChanged(m_movie->frameCount());
    emit frameChanged(0);
    updateMinScale();
    applyFitModeForNewImage();
    startAnimation();
    return true;
}

void ImageViewerV2::updatePixmap(std::unique_ptr<QPixmap> frame)
{
    m_pixmap = std::shared_ptr<QPixmap>(frame.release());
    m_sourceSize = m_pixmap->size();
    applyPixmapRatio();
    placeItem(m_pixmapItem, *m_pixmap);
    m_pixmapItem->show();
    updateSceneRect();
    m_pixmapItem->update();
}

void ImageViewerV2::closeImage()
{
    reset();
}

// ---------------------------------------------------------------------------------------------
// Scale

ViewGeometry ImageViewerV2::geometryFor(QSize picture) const
{
    return ViewGeometry(picture, viewport()->size(), m_dpr, m_expandImage, m_expandLimit);
}

ViewGeometry ImageViewerV2::geometry() const
{
    return geometryFor(sourceSize());
}

void ImageViewerV2::updateFitWindowScale()
{
    if (!m_pixmap)
        return;
    m_fitWindowScale = geometry().fitWindowScale();
}

void ImageViewerV2::updateMinScale()
{
    updateFitWindowScale();
    m_minScale = geometry().minimumScale(m_lockMode != LockNone ? std::optional(m_lockScale) : std::nullopt);
    emit scaleRangeChanged(m_minScale, m_maxScale);
}

void ImageViewerV2::updateSceneRect()
{
    const QRectF picture = m_pixmap ? m_pixmapItem->sceneBoundingRect() : QRectF();
    const QRectF r = ViewGeometry::sceneAround(picture, viewport()->size());
    if (r != sceneRect())
        setSceneRect(r);
}

void ImageViewerV2::setScale(float scale)
{
    if (!m_pixmap)
        return;
    scale = ViewGeometry::clampScale(scale, m_minScale, m_maxScale);
    const QPointF center = visibleSceneCenter();
    m_pixmapItem->setScale(scale);
    updateSceneRect();
    centerOn(center);
    applyTransformationMode();
    hideScaledPixmap();
    emit scaleChanged(scale);
}

Qt::TransformationMode ImageViewerV2::transformationMode() const
{
    // A reduced picture has about the pixels of the view: drawing it smoothly costs no more than
    // drawing its rescaled copy, so it is never drawn fast while that copy is awaited.
    return ViewGeometry::transformationMode({currentScale(), m_forceFastTransform || m_wheelZoomFast,
                                             m_movie != nullptr, m_smoothAnimatedImages, m_smoothUpscaling,
                                             m_scalingFilter, m_rescalePending && !showsReduced()});
}

void ImageViewerV2::applyTransformationMode()
{
    const Qt::TransformationMode mode = transformationMode();
    if (m_pixmapItem->transformationMode() != mode)
        m_pixmapItem->setTransformationMode(mode);
}

void ImageViewerV2::hideScaledPixmap()
{
    if (!m_pixmap || !m_pixmapItemScaled->isVisible())
        return;
    m_pixmapItemScaled->hide();
    m_pixmapItemScaled->setPixmap(QPixmap());
    m_pixmapScaled.reset();
    m_pixmapItem->show();
}

QSize ImageViewerV2::scaledSize() const
{
    if (!m_pixmap)
        return QSize(0, 0);
    return ViewGeometry::shownSize(m_pixmapItem->sceneBoundingRect().size());
}

bool ImageViewerV2::scaledImageFits() const
{
    return ViewGeometry::shownWhole(scaledSize(), viewport()->size());
}

QPointF ImageViewerV2::visibleSceneCenter() const
{
    return mapToScene(viewport()->rect()).boundingRect().center();
}

QPointF ImageViewerV2::sceneCenter() const
{
    return QPointF(0, 0);
}

QPointF ImageViewerV2::viewportCenter() const
{
    return ViewGeometry::viewportCentre(viewport()->size());
}

// The scene point at the viewport's top-left corner. The view is never transformed, so a
// viewport point p lies at sceneOrigin() + p, without the rounding of mapToScene(QPoint).
QPointF ImageViewerV2::sceneOrigin() const
{
    return QPointF(mapToScene(QPoint(0, 0)));
}

void ImageViewerV2::centerIfSmaller()
{
    if (!m_pixmap)
        return;
    centerOn(ViewGeometry::centredIfSmaller(visibleSceneCenter(), scaledSize(), viewport()->size(), sceneCenter()));
}

void ImageViewerV2::snapEdges()
{
    if (!m_pixmap)
        return;
    const QPoint shift = ViewGeometry::edgeShift(imageRect(), viewport()->size());
    if (!shift.isNull())
        centerOn(visibleSceneCenter() + QPointF(shift));
}

void ImageViewerV2::keepInView()
{
    centerIfSmaller();
    snapEdges();
}

void ImageViewerV2::centerOnImage()
{
    centerOn(m_pixmapItem->sceneBoundingRect().center());
}

void ImageViewerV2::saveAnchor(QPointF viewportPoint)
{
    m_anchorViewportPoint = viewportPoint;
    m_anchorItemPoint = m_pixmapItem->mapFromScene(sceneOrigin() + viewportPoint);
}

void ImageViewerV2::zoomAnchored(float scale)
{
    if (currentScale() == scale)
        return;
    setScale(scale);
    // Centre the view so that the anchored image point lands on the anchor again.
    const QPointF anchor = m_pixmapItem->mapToScene(m_anchorItemPoint);
    centerOn(ViewGeometry::anchoredCentre(anchor, m_anchorViewportPoint, viewport()->size()));
    requestScaling();
}

void ImageViewerV2::applyZoomFitRule()
{
    m_fitMode = ViewGeometry::fitModeAfterZoom(currentScale(), m_fitWindowScale);
}

void ImageViewerV2::zoomAt(float scale, QPointF viewportPoint)
{
    if (!m_pixmap)
        return;
    saveAnchor(viewportPoint);
    zoomAnchored(scale);
    keepInView();
    applyZoomFitRule();
}

bool ImageViewerV2::cursorOverViewer(QPoint *viewportPoint) const
{
    if (!testAttribute(Qt::WA_UnderMouse))
        return false;
    *viewportPoint = viewport()->mapFromGlobal(QCursor::pos());
    return true;
}

void ImageViewerV2::zoomStepAt(bool in, bool atCursor)
{
    if (isHidden())
        return;
    const float scale = ViewGeometry::steppedScale(currentScale(), m_zoomStep, in);
    QPoint cursorPoint;
    if (atCursor && cursorOverViewer(&cursorPoint))
        zoomAt(scale, cursorPoint);
    else
        zoomAt(scale, viewportCenter());
}

void ImageViewerV2::zoomIn()
{
    zoomStepAt(true, false);
}

void ImageViewerV2::zoomOut()
{
    zoomStepAt(false, false);
}

void ImageViewerV2::zoomInCursor()
{
    zoomStepAt(true, true);
}

void ImageViewerV2::zoomOutCursor()
{
    zoomStepAt(false, true);
}

void ImageViewerV2::zoom(float scale)
{
    zoomAt(scale, viewportCenter());
}

// ---------------------------------------------------------------------------------------------
// Fit modes

void ImageViewerV2::fitWindow()
{
    if (!m_pixmap)
        return;
    if (imageFits() && !m_expandImage) {
        fitNormal(1.0f);
        return;
    }
    if (currentScale() != m_fitWindowScale) {
        hideScaledPixmap();
        setScale(m_fitWindowScale);
    }
    centerOnImage();
}

void ImageViewerV2::fitWidth()
{
    if (!m_pixmap)
        return;
    const float scale = geometry().fitWidthScale();
    if (currentScale() != scale) {
        hideScaledPixmap();
        setScale(scale);
    }
    centerIfSmaller();
    if (scaledSize().height() > viewport()->height())
        centerOn(visibleSceneCenter().x(), m_pixmapItem->sceneBoundingRect().top());
    snapEdges();
}

void ImageViewerV2::fitNormal(float scale)
{
    if (!m_pixmap || isHidden())
        return;
    switch (m_focusPointIn1to1Mode) {
    case FocusTop:
        setScale(scale);
        centerIfSmaller();
        if (scaledSize().height() > viewport()->height())
            centerOn(sceneCenter().x(), m_pixmapItem->sceneBoundingRect().top());
        snapEdges();
        return;
    case FocusCenter:
        saveAnchor(viewportCenter());
        break;
    case FocusCursor:
    default: {
        QPoint point;
        if (!cursorOverViewer(&point))
            point = viewport()->mapFromGlobal(QCursor::pos());
        saveAnchor(point);
        break;
    }
    }
    zoomAnchored(scale);
    keepInView();
}

void ImageViewerV2::setFitMode(IVImageFitMode mode)
{
    if (isHidden())
        return;
    m_scaleTimer->stop();
    stopScrollTimeLines();
    m_fitMode = mode;
    fitToMode();
    requestScaling();
}

void ImageViewerV2::setFitOriginal()
{
    setFitMode(FitOriginal);
}

void ImageViewerV2::setFitWidth()
{
    setFitMode(FitWidth);
}

void ImageViewerV2::setFitWindow()
{
    setFitMode(FitWindow);
}

void ImageViewerV2::setExpandImage(bool mode)
{
    m_expandImage = mode;
    if (m_pixmap)
        updateMinScale();
    fitToMode();
    requestScaling();
}

void ImageViewerV2::applyFitModeForNewImage()
{
    m_fitMode = ViewGeometry::nextPictureFitMode(m_fitMode, m_defaultFitMode, m_keepFitMode, m_lockMode != LockNone);
    if (m_lockMode != LockNone) {
        fitNormal(m_lockScale);
        if (m_lockMode == LockView)
            restoreViewCenter();
        return;
    }
    fitToMode();
}

void ImageViewerV2::fitToMode()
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
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Locks

void ImageViewerV2::toggleLockZoom()
{
    if (!isDisplaying())
        return;
    if (m_lockMode == LockZoom) {
        m_lockMode = LockNone;
        return;
    }
    m_lockMode = LockZoom;
    m_lockScale = currentScale();
    m_fitMode = FitFree;
}

bool ImageViewerV2::lockZoomEnabled() const
{
    return m_lockMode == LockZoom;
}

void ImageViewerV2::toggleLockView()
{
    if (!isDisplaying())
        return;
    if (m_lockMode == LockView) {
        m_lockMode = LockNone;
        return;
    }
    m_lockMode = LockView;
    m_lockScale = currentScale();
    m_fitMode = FitFree;
    saveViewCenter();
}

bool ImageViewerV2::lockViewEnabled() const
{
    return m_lockMode == LockView;
}

void ImageViewerV2::saveViewCenter()
{
    if (!m_pixmap)
        return;
    const QPointF centre = mapToScene(ViewGeometry::centrePixel(viewport()->size()));
    if (const auto fractions = ViewGeometry::fractionsAt(centre, m_pixmapItem->sceneBoundingRect()))
        m_lockViewCenter = *fractions;
}

void ImageViewerV2::restoreViewCenter()
{
    centerOn(ViewGeometry::pointAtFractions(m_pixmapItem->sceneBoundingRect(), m_lockViewCenter));
    keepInView();
}

// ---------------------------------------------------------------------------------------------
// Background rescaling and filters

void ImageViewerV2::requestScaling()
{
    const float scale = currentScale();
    const bool wanted = m_pixmap && !m_movie && scale != 1.0f && (m_smoothUpscaling || scale < 1.0f)
                        && scale < m_scalingThreshold;
    // Only a listener can answer; without one the item keeps drawing smoothly by itself.
    m_rescalePending = wanted && isSignalConnected(QMetaMethod::fromSignal(&ImageViewerV2::scalingRequested));
    if (m_rescalePending)
        m_rescaleWaitTimer->start();
    else
        m_rescaleWaitTimer->stop();
    applyTransformationMode();
    if (!wanted)
        return;
    emit scalingRequested(ViewGeometry::deviceSize(scaledSize(), m_dpr), m_scalingFilter);
}

void ImageViewerV2::setScaledPixmap(std::unique_ptr<QPixmap> pixmap)
{
    // A rescaled still would cover an animation's frames; the size test below only makes sense
    // for still images.
    if (m_movie || !m_pixmap || !pixmap || pixmap->isNull())
        return;
    if (pixmap->size() != ViewGeometry::deviceSize(scaledSize(), m_dpr))
        return;
    m_pixmapScaled = std::move(pixmap);
    m_pixmapScaled->setDevicePixelRatio(m_dpr);
    placeItem(m_pixmapItemScaled, *m_pixmapScaled);
    m_rescalePending = false;
    m_rescaleWaitTimer->stop();
    m_pixmapItem->hide();
    m_pixmapItemScaled->show();
}

void ImageViewerV2::setScalingFilter(IVScalingFilter filter)
{
    if (filter == m_scalingFilter)
        return;
    m_scalingFilter = filter;
    applyTransformationMode();
    if (filter == FilterNearest)
        hideScaledPixmap();
    requestScaling();
}

void ImageViewerV2::setFilterNearest()
{
    if (m_scalingFilter != FilterNearest)
        setScalingFilter(FilterNearest);
}

void ImageViewerV2::setFilterBilinear()
{
    if (m_scalingFilter == FilterBilinear)
        return;
    m_scalingFilter = FilterBilinear;
    applyTransformationMode();
    requestScaling();
}

void ImageViewerV2::toggleTransparencyGrid()
{
    m_drawTransparencyGrid = !m_drawTransparencyGrid;
    requestScaling();
}

void ImageViewerV2::readSettings()
{
    Settings *settings = Settings::instance();
    m_smoothAnimatedImages = settings->smoothAnimatedImages();
    m_smoothUpscaling = settings->smoothUpscaling();
    m_expandImage = settings->expandImage();
    m_expandLimit = float(settings->expandLimit());
    if (m_expandLimit < 1.0f)
        m_expandLimit = m_maxScale;
    m_keepFitMode = settings->keepFitMode();
    m_defaultFitMode = settings->defaultFitMode();
    m_zoomStep = settings->zoomStep();
    m_drawTransparencyGrid = settings->drawTransparencyGrid();
    m_focusPointIn1to1Mode = settings->focusPointIn1to1Mode();
    m_wheelZoom = settings->wheelZoom();
    onFullscreenModeChanged(m_fullscreen);
    setScalingFilter(settings->scalingFilter());
    m_fitMode = m_defaultFitMode;
}

void ImageViewerV2::show()
{
    setAttribute(Qt::WA_MouseTracking, false);
    QWidget::show();
    setAttribute(Qt::WA_MouseTracking, true);
}

void ImageViewerV2::hide()
{
    setAttribute(Qt::WA_MouseTracking, false);
    QWidget::hide();
}

void ImageViewerV2::onFullscreenModeChanged(bool mode)
{
    m_fullscreen = mode;
    QColor colour;
    if (mode) {
        colour = Settings::instance()->colorScheme().background_fullscreen;
        colour.setAlphaF(1.0f);
    } else {
        colour = QColor("#242424");
        colour.setAlphaF(float(Settings::instance()->backgroundOpacity()));
    }
    m_scene->setBackgroundBrush(colour);
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void ImageViewerV2::stopScrollTimeLines()
{
    if (m_scrollTimeLineX->state() == QTimeLine::Running)
        m_scrollTimeLineX->stop();
    if (m_scrollTimeLineY->state() == QTimeLine::Running)
        m_scrollTimeLineY->stop();
}

void ImageViewerV2::scrollAxis(QTimeLine *timeLine, int delta, bool horizontal)
{
    if (delta == 0)
        return;
    const int value = horizontal ? horizontalScrollBar()->value() : verticalScrollBar()->value();
    const int target = ViewGeometry::scrollTarget(value, timeLine->endFrame(), timeLine->state() == QTimeLine::Running,
                                                  delta, scrollStep, scrollAcceleration);
    timeLine->stop();
    timeLine->setFrameRange(value, target);
    timeLine->start();
}

void ImageViewerV2::scrollBy(int dx, int dy)
{
    scrollAxis(m_scrollTimeLineX, dx, true);
    scrollAxis(m_scrollTimeLineY, dy, false);
    if (m_lockMode == LockView)
        saveViewCenter();
}

void ImageViewerV2::scrollUp()
{
    scrollBy(0, -scrollStep);
}

void ImageViewerV2::scrollDown()
{
    scrollBy(0, scrollStep);
}

void ImageViewerV2::scrollLeft()
{
    scrollBy(-scrollStep, 0);
}

void ImageViewerV2::scrollRight()
{
    scrollBy(scrollStep, 0);
}

// Each time-line frame only schedules a repaint: painting happens in the normal event loop,
// never by processing events from inside a scroll step (which could re-enter the viewer
// through any queued call, a close or a new image among them).
void ImageViewerV2::scrollToX(int x)
{
    horizontalScrollBar()->setValue(x);
    keepInView();
    viewport()->update();
}

void ImageViewerV2::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    keepInView();
    viewport()->update();
}

void ImageViewerV2::onScrollTimelineFinished()
{
    if (m_lockMode == LockView)
        saveViewCenter();
}

void ImageViewerV2::scrollImmediate(int dx, int dy)
{
    stopScrollTimeLines();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    keepInView();
    if (m_lockMode == LockView)
        saveViewCenter();
}

void ImageViewerV2::scrollByDelta(QPointF delta)
{
    stopScrollTimeLines();
    horizontalScrollBar()->setValue(int(horizontalScrollBar()->value() - delta.x() * pixelDeltaFactor));
    verticalScrollBar()->setValue(int(verticalScrollBar()->value() - delta.y() * pixelDeltaFactor));
    keepInView();
}

// ---------------------------------------------------------------------------------------------
// Input

void ImageViewerV2::setCursorIfDifferent(Qt::CursorShape shape)
{
    if (cursor().shape() != shape)
        setCursor(shape);
}

void ImageViewerV2::mousePressEvent(QMouseEvent *event)
{
    if (!m_pixmap) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressPos = m_lastPos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        saveAnchor(m_pressPos);
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void ImageViewerV2::mouseMoveEvent(QMouseEvent *event)
{
    // The move stays unaccepted, so the document view sees it too (its panels follow the cursor).
    QWidget::mouseMoveEvent(event);
    if (!m_pixmap || m_mouseState == MouseWheelZoom)
        return;
    const QPoint pos = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        if (m_mouseState == MouseNone) {
            if (scaledImageFits()) {
                m_mouseState = MouseDragOut;
            } else {
                m_mouseState = MousePan;
                setCursorIfDifferent(Qt::ClosedHandCursor);
            }
        }
        if (m_mouseState == MouseDragOut) {
            if (std::abs(m_pressPos.x() - pos.x()) > dragOutThreshold
                || std::abs(m_pressPos.y() - pos.y()) > dragOutThreshold) {
                m_mouseState = MouseNone;
                emit draggedOut();
            }
        } else if (m_mouseState == MousePan) {
            if (m_pixmap && !scaledImageFits()) {
                scrollImmediate(m_lastPos.x() - pos.x(), m_lastPos.y() - pos.y());
                m_lastPos = pos;
                if (m_lockMode == LockView)
                    saveViewCenter();
            }
        }
        return;
    }
    if (event->buttons() & Qt::RightButton) {
        const int zoomDragThreshold = int(4 * m_dpr);
        if (m_mouseState != MouseZoomDrag && std::abs(m_pressPos.y() - pos.y()) <= zoomDragThreshold / m_dpr)
            return;
        setCursorIfDifferent(Qt::SizeVerCursor);
        m_mouseState = MouseZoomDrag;
        if (viewport()->width() * viewport()->height() > largeViewportArea)
            m_forceFastTransform = true;
        const int dy = m_lastPos.y() - pos.y();
        m_lastPos = pos;
        zoomAnchored(ViewGeometry::dragZoomScale(currentScale(), dy, m_dpr));
        keepInView();
        applyZoomFitRule();
        if (m_lockMode == LockView)
            saveViewCenter();
    }
}

void ImageViewerV2::mouseReleaseEvent(QMouseEvent *event)
{
    unsetCursor();
    if (m_forceFastTransform) {
        m_forceFastTransform = false;
        applyTransformationMode();
    }
    if (!m_pixmap || m_mouseState == MouseNone) {
        // A plain click goes on to the document view and the window (a right click opens the
        // context menu there).
        QGraphicsView::mouseReleaseEvent(event);
        event->ignore();
    } else {
        event->accept();
    }
    m_mouseState = MouseNone;
}

void ImageViewerV2::wheelEvent(QWheelEvent *event)
{
    const bool touchpad = isTouchpad(event);
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) {
        event->accept();
        return;
    }
    if (((event->buttons() & Qt::RightButton) || m_wheelZoom) && !touchpad) {
        event->accept();
        m_mouseState = MouseWheelZoom;
        const int delta = event->angleDelta().y();
        if (delta == 0 || isHidden() || !m_pixmap)
            return;
        // The image point under the wheel stays where it is. While the wheel turns at one spot
        // and nothing else moved the view, the anchor of the previous turn is kept: anchoring
        // again on the rounded view position would let the point creep with every turn.
        const QPointF point = event->position();
        const bool sameSpot = point == m_anchorViewportPoint && currentScale() == m_wheelZoomScale
                              && visibleSceneCenter() == m_wheelZoomCenter;
        if (!sameSpot)
            saveAnchor(point);
        m_wheelZoomFast = true;
        m_wheelRestTimer->start();
        zoomAnchored(ViewGeometry::steppedScale(currentScale(), m_zoomStep, delta > 0));
        keepInView();
        applyZoomFitRule();
        m_wheelZoomScale = currentScale();
        m_wheelZoomCenter = visibleSceneCenter();
        return;
    }
    if (event->modifiers() != Qt::NoModifier) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    if (!event->pixelDelta().isNull()) {
        scrollByDelta(event->pixelDelta());
    } else if (!event->angleDelta().isNull()) {
        const int dy = event->angleDelta().y();
        // An idle wheel is invalid: the first notch counts as long after the last scroll.
        const bool idle = !m_lastWheelEvent.isValid() || m_lastWheelEvent.elapsed() > wheelNotchPassOnAfter;
        if (dy != 0 && dy % 120 == 0 && idle) {
            QWidget::wheelEvent(event);
            return;
        }
        scrollByDelta(event->angleDelta());
        m_lastWheelEvent.start();
    }
    if (m_lockMode == LockView)
        saveViewCenter();
}

bool ImageViewerV2::pinchZoom(float delta)
{
    if (!m_mouseInteraction)
        return false;
    if (delta > 0)
        zoomInCursor();
    else if (delta < 0)
        zoomOutCursor();
    return true;
}

void ImageViewerV2::enableMouseInteraction()
{
    m_mouseInteraction = true;
}

void ImageViewerV2::disableMouseInteraction()
{
    m_mouseInteraction = false;
}

void ImageViewerV2::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    m_pressPos = mapFromGlobal(QCursor::pos());
    updateSceneRect();
    const QWidget *host = parentWidget() ? parentWidget() : this;
    if (!host->isVisible())
        return;
    stopScrollTimeLines();
    if (m_pixmap)
        updateMinScale();
    switch (m_fitMode) {
    case FitOriginal:
    case FitFree:
        keepInView();
        break;
    case FitWindow:
        fitWindow();
        break;
    case FitWidth:
        fitWidth();
        break;
    }
    viewport()->update();
    m_scaleTimer->stop();
    m_scaleTimer->start();
    if (m_lockMode == LockView)
        saveViewCenter();
}

void ImageViewerV2::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The geometry is final once shown; a fixed scale places its focus point only now. No
    // events are processed from here: a queued call could close or replace the image mid-way.
    if (m_fitMode == FitOriginal)
        fitNormal(1.0f);
}

// ---------------------------------------------------------------------------------------------
// Animation: the movie is never started; the viewer pulls its frames.

bool ImageViewerV2::readMovieFrame(QMovie &movie, int frame, qint64 &readMs)
{
    // QMovie takes the time it spent reading a frame off the delay before the next one; the
    // viewer adds it back when it waits, so every frame is due its declared delay after the last.
    QElapsedTimer reading;
    reading.start();
    const bool ok = frame < 0 ? movie.jumpToNextFrame() : movie.jumpToFrame(frame);
    readMs = reading.elapsed();
    return ok;
}

void ImageViewerV2::startAnimationTimer(bool continuing, qint64 readMs)
{
    const qint64 delay = FramePacing::frameDelay(m_movie->nextFrameDelay(), readMs);
    m_frameDelay = delay;
    if (!m_frameClock.isValid())
        m_frameClock.start();
    const qint64 now = m_frameClock.elapsed();
    m_frameDueAt = FramePacing::nextFrameDue(m_frameDueAt, delay, now, continuing);
    m_animationTimer->start(int(m_frameDueAt - now));
}

qint64 ImageViewerV2::frameDelay() const
{
    return m_frameDelay;
}

qint64 ImageViewerV2::frameReadMs() const
{
    return m_frameReadMs;
}

void ImageViewerV2::startAnimation()
{
    if (!m_movie || m_movie->frameCount() <= 1)
        return;
    stopAnimation();
    emit animationPaused(false);
    startAnimationTimer(false, m_frameReadMs);
}

void ImageViewerV2::stopAnimation()
{
    if (!m_movie)
        return;
    emit animationPaused(true);
    m_animationTimer->stop();
}

void ImageViewerV2::pauseResumeAnimation()
{
    if (!m_movie)
        return;
    if (!m_animationTimer->isActive())
        startAnimation();
    else
        stopAnimation();
}

void ImageViewerV2::onAnimationTimer()
{
    if (!m_movie)
        return;
    if (m_movie->frameCount() == m_movie->currentFrameNumber() + 1) {
        if (!m_loopPlayback) {
            emit animationPaused(true);
            emit playbackFinished();
            return;
        }
        readMovieFrame(*m_movie, 0, m_frameReadMs);
    } else if (!readMovieFrame(*m_movie, -1, m_frameReadMs)) {
        qCWarning(lcViewing) << "Animation frame" << m_movie->currentFrameNumber() + 1 << "cannot be read";
        stopAnimation();
        return;
    }
    emit frameChanged(m_movie->currentFrameNumber());
    updatePixmap(std::make_unique<QPixmap>(m_movie->currentPixmap()));
    startAnimationTimer(true, m_frameReadMs);
}

void ImageViewerV2::setLoopPlayback(bool mode)
{
    if (m_movie && mode && !m_loopPlayback)
        startAnimation();
    m_loopPlayback = mode;
}

bool ImageViewerV2::showAnimationFrame(int frame)
{
    if (!m_movie || frame < 0 || frame >= m_movie->frameCount())
        return false;
    if (frame != m_movie->currentFrameNumber()) {
        if (frame < m_movie->currentFrameNumber())
            readMovieFrame(*m_movie, 0, m_frameReadMs);
        while (m_movie->currentFrameNumber() != frame) {
            if (!readMovieFrame(*m_movie, -1, m_frameReadMs))
                break;
        }
        emit frameChanged(m_movie->currentFrameNumber());
        updatePixmap(std::make_unique<QPixmap>(m_movie->currentPixmap()));
    }
    return true;
}

void ImageViewerV2::nextFrame()
{
    if (!m_movie)
        return;
    if (m_movie->currentFrameNumber() == m_movie->frameCount() - 1)
        showAnimationFrame(0);
    else
        showAnimationFrame(m_movie->currentFrameNumber() + 1);
}

void ImageViewerV2::prevFrame()
{
    if (!m_movie)
        return;
    const int current = m_movie->currentFrameNumber();
    showAnimationFrame((current == 0 ? m_movie->frameCount() : current) - 1);
}
