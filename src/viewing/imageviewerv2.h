#pragma once

#include "core/viewertypes.h"
#include "viewing/viewgeometry.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointF>
#include <QTransform>

#include <memory>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QMovie;
class QTimeLine;
class QTimer;

// What the zoom and view locks keep when the next image opens.
enum ViewLockMode : int {
    LockNone = 0,
    LockZoom = 1, // keep the scale
    LockView = 2  // keep the scale and the relative position of the view over the image
};

// The gesture the mouse is in.
enum MouseInteractionState : int {
    MouseNone = 0,
    MouseDragOut = 1,  // left button held on an image that fits: may become a drag-out
    MousePan = 3,      // left-button panning of a larger image
    MouseZoomDrag = 4, // right-button vertical zoom drag
    MouseWheelZoom = 5 // the wheel zoomed: moves are ignored until the next release
};

// Shows one decoded still image or one animation in the document view. The image is a pixmap
// item in a private scene; zooming scales the item, panning scrolls the view, and the view is
// never transformed, so one scene unit is one logical viewport pixel. The viewer never decodes
// files: it is handed a pixmap or a QMovie. Below scale 1.0 it asks for a rescaled pixmap made
// off the GUI thread and shows that one 1:1 once it arrives.
//
// Ownership: the scene is the viewer's Qt child and owns both items; the timers and time lines
// are Qt children too; the movie and the rescaled pixmap are held by std::unique_ptr and have no
// Qt parent. Every object has exactly one owner.
class ImageViewerV2 : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ImageViewerV2(QWidget *parent = nullptr);
    ~ImageViewerV2() override;

    virtual IVImageFitMode fitMode() const;
    // The image on screen in viewport coordinates.
    virtual QRect imageRect() const;
    virtual float currentScale() const;
    // Pixel size of the shown picture (of the full picture while a reduced one stands in for
    // it); (0, 0) when nothing is shown.
    virtual QSize sourceSize() const;
    // Shows a still image; a null pixmap leaves the view empty. A pixmap smaller than fullSize
    // is a reduced picture standing in for a picture of that size: it is placed, fitted and
    // zoomed as that picture would be, until replaceReduced brings the picture itself.
    virtual void showImage(std::unique_ptr<QPixmap> pixmap, QSize fullSize = QSize());
    // Swaps the shown pixmap without touching scale, position or fit mode.
    virtual void replacePixmap(std::unique_ptr<QPixmap> pixmap);
    // The full picture for the reduced one on screen, in the same place at the same scale; false,
    // with nothing changed, when no reduced picture is shown or pixmap is not of its full size.
    bool replaceReduced(std::unique_ptr<QPixmap> pixmap);
    // A reduced picture stands in for the shown one.
    bool showsReduced() const;
    // Shows an animation and starts playing it. A null or invalid movie is refused: the view
    // keeps what it showed and the answer is false.
    virtual bool showAnimation(std::unique_ptr<QMovie> movie);
    // A rescaled copy of the shown still image; dropped unless it matches the shown size, and
    // always dropped while an animation is shown.
    virtual void setScaledPixmap(std::unique_ptr<QPixmap> pixmap);
    // Shows at once, and paints, the fitted still image turned or mirrored by turn (a multiple of
    // 90 degrees or a mirror), made from its screen-sized rescaled copy, while the caller makes
    // the full-size picture; the next showImage takes it as that picture's rescaled copy. False,
    // with nothing shown, when the view cannot tell how the turned picture will be shown
    // (not fitted to the window, zoom locked, no rescaled copy on screen).
    bool previewTransform(const QTransform &turn);
    // Puts back what was shown when no picture followed a preview.
    void endTransformPreview();
    virtual bool isDisplaying() const;
    // Whether the image fits into the viewport at scale 1.0 (true when nothing is shown).
    virtual bool imageFits() const;
    virtual IVScalingFilter scalingFilter() const;
    virtual QWidget *widget();

    bool hasAnimation() const;
    // The delay of the animation frame on screen, in ms, as the frame timer was last started
    // for (0 before): its declared delay, never below FramePacing::minimumFrameDelay. The movie
    // reports that delay less its reading time, which the viewer adds back as frameReadMs()
    // measured it, so the result can exceed the declared delay by at most frameReadMs().
    qint64 frameDelay() const;
    // How long reading the animation frame on screen took, in ms.
    qint64 frameReadMs() const;
    void pauseResumeAnimation();
    void enableMouseInteraction();
    void disableMouseInteraction();
    // A pinch step: zooms in (delta > 0) or out (delta < 0) about the cursor; false while
    // mouse interaction is off.
    bool pinchZoom(float delta);

    // The device pixel ratio the pixmaps get; read from the widget at construction. A host that
    // moves the viewer to a screen of another ratio sets it again, followed by a new image.
    qreal devicePixelRatioUsed() const;
    void setDevicePixelRatioUsed(qreal dpr);

    float minScale() const;
    float maxScale() const;
    float fitWindowScale() const;
    ViewLockMode lockMode() const;
    MouseInteractionState mouseState() const;

signals:
    // A rescaled pixmap of this size in device pixels is wanted.
    void scalingRequested(QSize size, IVScalingFilter filter);
    void scaleChanged(double scale);
    void scaleRangeChanged(double min, double max);
    void sourceSizeChanged(QSize size);
    void imageAreaChanged(QRect area);
    // A left-button drag left the press point on an image that fits: drag the file out.
    void draggedOut();
    // An animation without looping reached its last frame.
    void playbackFinished();
    void animationPaused(bool paused);
    void frameChanged(int frame);
    void durationChanged(int frameCount);

public slots:
    virtual void setFitMode(IVImageFitMode mode);
    virtual void setFitOriginal();
    virtual void setFitWidth();
    virtual void setFitWindow();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomInCursor();
    virtual void zoomOutCursor();
    virtual void zoom(float scale);
    virtual void readSettings();
    virtual void scrollUp();
    virtual void scrollDown();
    virtual void scrollLeft();
    virtual void scrollRight();
    virtual void startAnimation();
    virtual void stopAnimation();
    virtual void closeImage();
    virtual void setExpandImage(bool mode);
    virtual void show();
    virtual void hide();
    virtual void toggleTransparencyGrid();
    virtual void setFilterNearest();
    virtual void setFilterBilinear();
    virtual void setScalingFilter(IVScalingFilter filter);

    void setLoopPlayback(bool mode);
    void nextFrame();
    void prevFrame();
    bool showAnimationFrame(int frame);
    void onFullscreenModeChanged(bool mode);
    void toggleLockZoom();
    bool lockZoomEnabled() const;
    void toggleLockView();
    bool lockViewEnabled() const;

protected slots:
    void onAnimationTimer();
    void requestScaling();
    void scrollToX(int x);
    void scrollToY(int y);
    void onScrollTimelineFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Display, fit and zoom.
    void reset();
    void setScale(float scale);
    Qt::TransformationMode transformationMode() const;
    void applyTransformationMode();
    void hideScaledPixmap();
    // The shown picture (or a picture of that pixel size) in the viewport as it is now.
    ViewGeometry geometry() const;
    ViewGeometry geometryFor(QSize picture) const;
    void updateFitWindowScale();
    void updateMinScale();
    void updateSceneRect();
    void placeItem(QGraphicsPixmapItem *item, const QPixmap &pixmap);
    // Gives m_pixmap the ratio that lays it out at m_sourceSize's size.
    void applyPixmapRatio();
    QSize scaledSize() const;
    bool scaledImageFits() const;
    QPointF visibleSceneCenter() const;
    QPointF sceneCenter() const;
    QPointF viewportCenter() const;
    QPointF sceneOrigin() const;
    void centerIfSmaller();
    void snapEdges();
    // Both rules above, in that order.
    void keepInView();
    void centerOnImage();
    void saveAnchor(QPointF viewportPoint);
    void zoomAnchored(float scale);
    void zoomStepAt(bool in, bool atCursor);
    void zoomAt(float scale, QPointF viewportPoint);
    void applyZoomFitRule();
    void fitWindow();
    void fitWidth();
    void fitNormal(float scale);
    void applyFitModeForNewImage();
    // Places the picture as the fit mode says; a free scale stays as it is.
    void fitToMode();
    void saveViewCenter();
    void restoreViewCenter();
    bool cursorOverViewer(QPoint *viewportPoint) const;

    // Scrolling, input and animation.
    void scrollBy(int dx, int dy);
    void scrollAxis(QTimeLine *timeLine, int delta, bool horizontal);
    void scrollImmediate(int dx, int dy);
    void stopScrollTimeLines();
    void scrollByDelta(QPointF delta);
    void updatePixmap(std::unique_ptr<QPixmap> frame);
    static bool readMovieFrame(QMovie &movie, int frame, qint64 &readMs);
    void startAnimationTimer(bool continuing, qint64 readMs);
    void setCursorIfDifferent(Qt::CursorShape shape);

    QGraphicsScene *m_scene = nullptr;
    std::shared_ptr<QPixmap> m_pixmap;
    // The pixel size of the shown picture; larger than m_pixmap while a reduced one stands in.
    QSize m_sourceSize;
    std::unique_ptr<QPixmap> m_pixmapScaled;
    // The rescaled copy shown turned by previewTransform until the next picture comes: it is
    // drawn through m_previewTurn, and turned itself only once the turned picture has come.
    std::unique_ptr<QPixmap> m_transformPreview;
    QTransform m_previewTurn;
    std::unique_ptr<QMovie> m_movie;
    QGraphicsPixmapItem *m_pixmapItem = nullptr;
    QGraphicsPixmapItem *m_pixmapItemScaled = nullptr;
    QTimer *m_animationTimer = nullptr;
    QTimer *m_scaleTimer = nullptr;
    QTimer *m_wheelRestTimer = nullptr;
    QTimer *m_rescaleWaitTimer = nullptr;
    QTimeLine *m_scrollTimeLineX = nullptr;
    QTimeLine *m_scrollTimeLineY = nullptr;

    QPoint m_lastPos;
    QPoint m_pressPos;
    QElapsedTimer m_lastWheelEvent;
    // When the pending animation frame is due, on m_frameClock.
    QElapsedTimer m_frameClock;
    qint64 m_frameDueAt = 0;
    // How long the movie took to read the frame on screen (see readMovieFrame).
    qint64 m_frameReadMs = 0;
    // The delay the frame timer was last started for.
    qint64 m_frameDelay = 0;

    bool m_drawTransparencyGrid = false;
    bool m_expandImage = false;
    float m_expandLimit = 2.0f;
    bool m_smoothAnimatedImages = true;
    bool m_smoothUpscaling = true;
    bool m_keepFitMode = false;
    IVImageFitMode m_defaultFitMode = FitWindow;
    IVImageFitMode m_fitMode = FitWindow;
    double m_zoomStep = 0.05;
    FocusPointMode m_focusPointIn1to1Mode = FocusCenter;
    bool m_wheelZoom = true;
    IVScalingFilter m_scalingFilter = FilterBilinear;
    qreal m_dpr = 1.0;
    float m_minScale = 0.01f;
    const float m_maxScale = ViewGeometry::maximumScale;
    float m_fitWindowScale = 0.125f;
    ViewLockMode m_lockMode = LockNone;
    float m_lockScale = 1.0f;
    QPointF m_lockViewCenter{0.5, 0.5};
    QPointF m_anchorItemPoint;
    QPointF m_anchorViewportPoint;
    const float m_scalingThreshold = 1.0f;
    bool m_fullscreen = false;
    bool m_loopPlayback = true;
    bool m_mouseInteraction = true;
    bool m_forceFastTransform = false;
    // Set while the wheel zooms (until m_wheelRestTimer fires): each frame must paint quickly.
    bool m_wheelZoomFast = false;
    // A rescaled pixmap has been asked for and not arrived: downscales are drawn with the fast
    // transformation meanwhile, so that opening or zooming a big photo never stalls a paint.
    // m_rescaleWaitTimer ends the wait when no pixmap comes.
    bool m_rescalePending = false;
    MouseInteractionState m_mouseState = MouseNone;
    // Scale and view centre after the last wheel zoom: a turn that finds both unchanged keeps
    // that turn's anchor.
    float m_wheelZoomScale = 0.0f;
    QPointF m_wheelZoomCenter;
};
