#pragma once

#include "viewing/compare/imagefitmode.h"
#include "viewing/compare/qmovieproxy.h"
#include "viewing/viewgeometry.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QTimeLine>
#include <QTimer>

#include <functional>
#include <memory>

class QGestureEvent;
class Scaler;
class ScalerRequest;

// One image pane of the compare window: a graphics view that shows one pixmap (or the frames of
// an animation source) on a scene that reaches one pane beyond the picture on every side, fits it
// to the pane, zooms it about a point, keeps it inside the pane while it is moved and can lock
// the zoom or the whole view. Two panes showing pictures of one size at one scale have the same
// scene, so their scroll positions mean the same place and can be coupled. The wheel zooms;
// a left drag scrolls an image larger than the pane, a right drag zooms. GUI thread only.
class GraphicsImageViewer : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsImageViewer(QWidget *parent = nullptr);
    ~GraphicsImageViewer() override;

    virtual ImageFitMode fitMode() const;
    // The image's rectangle in viewport pixels.
    virtual QRect imageRect() const;
    virtual double currentScale() const;
    virtual QSize sourceSize() const;
    virtual void showImage(std::unique_ptr<QPixmap> pixmap);
    // Swaps the picture, keeping scale, fit mode and position.
    virtual void replacePixmap(std::unique_ptr<QPixmap> pixmap);
    virtual void resetAndShowImage(std::unique_ptr<QPixmap> pixmap);
    // Takes the source when it is valid; an invalid one stays with the caller.
    virtual void showAnimation(std::unique_ptr<QMovieProxy> &movie);
    virtual bool isDisplaying() const;
    // The picture shown; null when there is none.
    QPixmap shownPixmap() const;
    // Drawn smaller than its pixels, the picture is shown through a copy rescaled smoothly off
    // the GUI thread (as the document view's is); true while that copy is on screen.
    bool showsRescaledCopy() const;
    // True when the whole image fits the pane at scale 1.0 (or no image is shown).
    virtual bool imageFits() const;
    virtual ScalingFilter scalingFilter() const;
    virtual QWidget *widget();

    // Moves both scroll bars at once, as the partner pane of a synchronised pair does.
    void setScrollPosition(int x, int y);
    void setFrameCallback(std::function<void(QPixmap &, void *)> callback, void *data);

    int horizontalPosition() const;
    int verticalPosition() const;
    double zoomStepValue() const { return m_zoomStep; }
    double minimumScale() const { return m_minScale; }
    double maximumScale() const { return m_maxScale; }
    double fitWindowScale() const { return m_fitWindowScale; }
    bool expandImage() const { return m_expandImage; }
    bool isInteractionEnabled() const { return m_interactionEnabled; }
    void setInteractionEnabled(bool enabled) { m_interactionEnabled = enabled; }
    bool isAnimationRunning() const { return m_animationTimer.isActive(); }
    bool hasAnimation() const { return m_movie != nullptr; }
    int scaleRequestInterval() const { return m_scaleTimer.interval(); }
    // Pixels before a left drag of a fitting image leaves the pane as a drag-out.
    int dragOutThreshold() const { return m_dragOutThreshold; }

public slots:
    void setFitMode(ImageFitMode mode);
    void setFitOriginal();
    void setFitWidth();
    void setFitWindow();
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void zoom(float scale);
    void readSettings();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void startAnimation();
    void stopAnimation();
    void closeImage();
    void setExpandImage(bool mode);
    void show();
    void hide();
    void setFilterNearest();
    void setFilterBilinear();
    void setScalingFilter(ScalingFilter filter);
    void setLoopPlayback(bool mode);
    void nextFrame();
    void prevFrame();
    bool showAnimationFrame(int frame);
    void onFullscreenModeChanged(bool mode);
    void toggleLockZoom();
    bool lockZoomEnabled() const;
    void toggleLockView();
    bool lockViewEnabled() const;
    void setZoomStep(double step = 0.05);
    ImageScrolling imageScrolling() const;
    bool nativeMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSmartMagnifyEvent();
    bool nativeSwipeEvent();

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void scaleChanged(double scale);
    void scaleRangeChanged(double min, double max);
    void sourceSizeChanged(QSize size);
    void imageAreaChanged(QRect area);
    void draggedOut();
    void playbackFinished();
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);
    void positionChanged(int x, int y);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    virtual bool gestureEvent(QGestureEvent *event);
    virtual void setScale(float scale);

protected slots:
    void onAnimationTimer();

private slots:
    void requestScaling();
    void scrollToX(int x);
    void scrollToY(int y);
    void onScrollTimelineFinished();

private:
    void setPixmapAndFit(std::unique_ptr<QPixmap> pixmap);
    // The picture that rescaled copies are made from: the pixmap's pixels, shared.
    void takePicture();
    void onRescaled(const QPixmap &scaled, const ScalerRequest &request);
    // Back to drawing the picture itself (its scale or the picture changed).
    void dropRescaledCopy();
    void presentFrame(bool fitAgain);
    void swapFrame(const QPixmap &frame);
    void placeItem();
    void updateSceneRect();
    Qt::TransformationMode transformationMode() const;
    void updateFitWindowScale();
    void updateScaleRange();
    void fitWindow();
    void fitWidth();
    void fitNormal(float scale);
    void applyFitMode();
    void fitNewPicture();
    void saveZoomAnchor(QPointF viewportPos);
    void zoomAnchored(float scale);
    void zoomAt(float scale, QPointF viewportPos);
    void zoomBy(bool in, bool atCursor);
    void markZoomed();
    void centerIfSmall();
    void clampToImage();
    // Both rules above, in that order.
    void keepInView();
    void saveViewFractions();
    void restoreViewFractions();
    void scrollBy(int dx, int dy);
    void scrollAxis(QTimeLine &timeline, QScrollBar *bar, int delta);
    void moveBy(int dx, int dy);
    void stopScrolling();
    // The shown picture in the pane as it is now.
    ViewGeometry geometry() const;
    QRectF visibleSceneRect() const;
    QSize displayedSize() const;
    bool shownWhole() const;
    bool viewLocked() const { return m_lockMode == 2; }

    QGraphicsScene m_scene;
    std::shared_ptr<QPixmap> m_pixmap;
    std::unique_ptr<QMovieProxy> m_movie;
    QGraphicsPixmapItem m_pixmapItem;
    // The rescaled copy, shown 1:1 in the picture's place instead of m_pixmapItem.
    QGraphicsPixmapItem m_rescaledItem;
    std::shared_ptr<const QImage> m_picture;
    QTimer m_animationTimer;
    QTimer m_scaleTimer;
    QPoint m_lastPos;
    QPoint m_pressPos;
    bool m_expandImage = false;
    bool m_smoothAnimatedImages = true;
    bool m_smoothUpscaling = true;
    bool m_fastWhileZoomDrag = false;
    bool m_keepFitMode = false;
    bool m_loopPlayback = true;
    bool m_fullscreen = false;
    int m_mouseState = 0;
    int m_scrollStep = 220;
    double m_scrollAcceleration = 1.3;
    int m_scrollDuration = 150;
    int m_scrollUpdateInterval = 7;
    float m_scalingThreshold = 1.0f;
    int m_largeViewportPixels = 1920 * 1080;
    int m_zoomDragThreshold = 4;
    int m_dragOutThreshold = 10;
    double m_zoomStep = 0.05;
    double m_devicePixelRatio = 1.0;
    double m_minScale = 0.01;
    double m_maxScale = ViewGeometry::maximumScale;
    double m_fitWindowScale = 0.125;
    double m_expandLimit = 4.0;
    double m_lockedScale = 0;
    QPointF m_viewFractions;
    int m_lockMode = 0;
    std::function<void(QPixmap &, void *)> m_frameCallback;
    void *m_frameCallbackData = nullptr;
    QPointF m_zoomAnchor;
    QPointF m_zoomAnchorViewport;
    ImageFitMode m_fitMode = FitWindow;
    ImageFitMode m_defaultFitMode = FitWindow;
    int m_focusPointIn1to1Mode = 1;
    ScalingFilter m_scalingFilter = FilterBilinear;
    bool m_interactionEnabled = true;
    QTimeLine m_scrollTimelineY;
    QTimeLine m_scrollTimelineX;

    // Last, so that it goes first: a rescale still running is waited for, its result dropped.
    std::unique_ptr<Scaler> m_scaler;

    // One press at a time across every pane.
    static bool s_mousePressed;
};
