#pragma once

#include "core/viewertypes.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

// The arithmetic of a zoomable picture view, shared by the document view's image viewer and the
// compare window's panes: fit scales, zoom steps and limits, the fit mode a zoom or the next
// picture leaves, where the view must go so that a picture stays centred or flush with the
// viewport's edges, sizes in logical and device pixels, and whether the scaled picture is drawn
// smoothly. No widgets: a value describes one picture (its pixel size) in one viewport (logical
// pixels); the static helpers work on points and rectangles of an untransformed view, where one
// scene unit is one logical viewport pixel.
//
// Empty or zero sizes never divide by zero: a picture without pixels fits anywhere at 1.0, and a
// viewport without pixels fits a picture at 0.
class ViewGeometry
{
public:
    ViewGeometry(QSize picture, QSize viewport, qreal dpr, bool expand, double expandLimit);

    // Whether the picture fits into the viewport at scale 1.0 (one picture pixel per device
    // pixel); true for a picture without pixels.
    bool fitsAtOneToOne() const;
    // The scale that shows the whole picture; when enlarging is on it stops at the limit.
    float fitWindowScale() const;
    // The scale at which the picture's width is the viewport's; never above 1.0 without
    // enlarging, never above the limit with it.
    float fitWidthScale() const;
    // The scale a fit mode shows the picture at: FitWindow falls back to 1.0 for a picture that
    // fits and is not to be enlarged; FitFree keeps the current scale.
    float scaleFor(IVImageFitMode mode, float current) const;
    // The lowest scale a zoom may reach: 1.0 for a picture that fits at 1.0, else the
    // whole-picture scale; a lock lowers it to the locked scale.
    float minimumScale(std::optional<float> lockedScale = std::nullopt) const;

    static constexpr float maximumScale = 10.0f;

    // The scale limited to the maximum first and then raised to the minimum, so that the minimum
    // wins when the two cross.
    static float clampScale(float scale, float minimum, float maximum = maximumScale);
    // One zoom step in (1 + step) or out (1 - step), worked in double.
    static float steppedScale(float scale, double step, bool in);
    // A right-button drag of dy logical pixels upwards (dy > 0) or downwards: 0.3 % per device
    // pixel.
    static float dragZoomScale(float scale, int dy, qreal dpr);
    // After a zoom: fitting again when the zoom landed exactly on the whole-picture scale.
    static IVImageFitMode fitModeAfterZoom(float scale, float fitWindowScale);
    // The fit mode the next picture opens in: the default one unless the mode is kept, and a
    // free zoom is never kept; with the zoom or the view locked it opens free, at the locked
    // scale.
    static IVImageFitMode nextPictureFitMode(IVImageFitMode current, IVImageFitMode defaultMode, bool keep,
                                             bool locked);

    // What decides how the scaled picture is drawn.
    struct Drawing
    {
        float scale = 1.0f;
        // A gesture is under way whose every frame must paint quickly.
        bool fastNow = false;
        bool animation = false;
        bool smoothAnimations = true;
        bool smoothUpscaling = true;
        IVScalingFilter filter = FilterBilinear;
        // A rescaled copy has been asked for: a downscale draws fast until it comes.
        bool rescalePending = false;
    };
    static Qt::TransformationMode transformationMode(const Drawing &drawing);

    // A scaled picture's size on screen, each side to the nearest logical pixel.
    static QSize shownSize(QSizeF sceneSize);
    // The same size in device pixels, each side to the nearest pixel.
    static QSize deviceSize(QSize logical, qreal dpr);
    // Whether a picture shown at that size is seen whole (nothing to pan).
    static bool shownWhole(QSize shown, QSize viewport);
    // The top-left corner that puts the centre of a pixmap laid out at that size (its pixel size
    // over its device pixel ratio) on `centre`.
    static QPointF centredAt(QSizeF laidOut, QPointF centre);
    // The scene around a shown picture: the picture plus one viewport on every side, so that
    // any point of it can be centred however far it is zoomed, and a small picture centred too.
    static QRectF sceneAround(QRectF picture, QSize viewport);

    // The exact centre of the viewport: the point zooms about when no other point is given.
    static QPointF viewportCentre(QSize viewport);
    // The pixel at the centre of the viewport, ((w - 1) / 2, (h - 1) / 2).
    static QPoint centrePixel(QSize viewport);
    // Where to centre the view so that the scene point `anchor` lies under the viewport point
    // `under`. Worked in scene units, so repeated zooms do not gather a pixel of rounding each.
    static QPointF anchoredCentre(QPointF anchor, QPointF under, QSize viewport);
    // A picture no wider (no taller) than the viewport is centred on that axis: the view centre
    // with those coordinates replaced by the picture's centre.
    static QPointF centredIfSmaller(QPointF viewCentre, QSize shown, QSize viewport, QPointF pictureCentre);
    // How far to move the view so that a picture at least as large as the viewport leaves no gap
    // at an edge: `picture` holds its edges in viewport pixels, the mapped top-left and
    // bottom-right corners of its scene rectangle (as imageRect gives them). A gap on the left
    // (top) moves it flush left (top); else a gap on the right (bottom) flush right (bottom).
    static QPoint edgeShift(QRect picture, QSize viewport);
    // Where a scene point lies over a picture, as fractions of its width and height in [0, 1];
    // nothing for a picture without area.
    static std::optional<QPointF> fractionsAt(QPointF scenePoint, QRectF picture);
    static QPointF pointAtFractions(QRectF picture, QPointF fractions);

    // The end of a smooth scroll of one step in the direction of delta, from the scroll
    // position `value`: a scroll that goes on in the same direction while the last one runs
    // starts from that one's end with a longer step; a turn starts a plain step from here.
    static int scrollTarget(int value, int lastEnd, bool running, int delta, int step, double acceleration);

private:
    QSize m_picture;
    QSize m_viewport;
    qreal m_dpr;
    bool m_expand;
    double m_expandLimit;
};
