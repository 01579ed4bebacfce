/*
 * Implements the arithmetic of a zoomable view. A value built from a picture size, a viewport size
 * and a device pixel ratio answers the fit-scale questions. The static helpers turn scales, sizes,
 * points and scroll positions into the next scale, fit mode, view centre or scroll end. The
 * constructor cleans its inputs once: negative sizes become 0 and a ratio that is not positive
 * becomes 1. After that, the members need only an empty-picture check before they divide. Scale
 * ratios are worked in double and stored as float, so a later equality test between a zoom result
 * and a fit scale compares like with like.
 */
#include "viewing/viewgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// To the nearest integer, halves away from zero; far beyond any screen, the value saturates
// instead of overflowing (a not-a-number gives 0).
int toPixels(double value)
{
    // Half of the int maximum, so the int cast after lround stays in range: 1e12 becomes
    // 1073741823, and -1e12 becomes its negative.
    constexpr double limit = double(std::numeric_limits<int>::max() / 2);
    // std::clamp passes NaN through, because every comparison fails, and lround of NaN has no
    // specified result, so NaN is handled here first.
    if (std::isnan(value))
        return 0;
    return int(std::lround(std::clamp(value, -limit, limit)));
}

// A ratio the viewer may divide by: anything but a positive number counts as 1.
qreal usableRatio(qreal dpr)
{
    // This also rejects NaN, since NaN > 0 is false; 0 and negative ratios become 1.
    return dpr > 0 ? dpr : 1.0;
}

} // namespace

// expandedTo lifts a negative side to 0, so QSize(-5, 10) is stored as (0, 10) and the later
// isEmpty or width() <= 0 checks cover it.
ViewGeometry::ViewGeometry(QSize picture, QSize viewport, qreal dpr, bool expand, double expandLimit)
    : m_picture(picture.expandedTo(QSize(0, 0)))
    , m_viewport(viewport.expandedTo(QSize(0, 0)))
    , m_dpr(usableRatio(dpr))
    , m_expand(expand)
    , m_expandLimit(expandLimit)
{
}

bool ViewGeometry::fitsAtOneToOne() const
{
    // Works in device pixels: a 1000x800 viewport at ratio 2 is 2000x1600, so a 1800x1500 picture
    // fits.
    return m_dpr * m_viewport.width() >= m_picture.width() && m_dpr * m_viewport.height() >= m_picture.height();
}

float ViewGeometry::fitWindowScale() const
{
    // isEmpty is true when either side is 0 or less, which guards both divisions below.
    if (m_picture.isEmpty())
        return 1.0f;
    // Each ratio in double, stored as float, so that a zoom that lands on it compares equal.
    const float sx = float((m_dpr * m_viewport.width()) / m_picture.width());
    const float sy = float((m_dpr * m_viewport.height()) / m_picture.height());
    // The smaller ratio keeps both sides inside. A 1000x800 viewport at ratio 1 with a 2000x1000
    // picture gives sx 0.5 and sy 0.8, so the result is 0.5.
    const float scale = std::min(sx, sy);
    // The cap applies only while enlarging is on. With it off, a small picture can still get a
    // ratio above 1 here; scaleFor turns that into 1.0 for FitWindow.
    if (m_expand && double(scale) > m_expandLimit)
        return float(m_expandLimit);
    return scale;
}

float ViewGeometry::fitWidthScale() const
{
    if (m_picture.width() <= 0)
        return 1.0f;
    // A 1200-wide viewport at ratio 1 with a 600-wide picture gives 2.0. That is cut to 1.0
    // without enlarging, and to the limit whenever the limit is lower.
    float scale = float((m_dpr * m_viewport.width()) / m_picture.width());
    if (!m_expand)
        scale = std::min(1.0f, scale);
    // The limit holds whether or not enlarging is on.
    return std::min(float(m_expandLimit), scale);
}

float ViewGeometry::scaleFor(IVImageFitMode mode, float current) const
{
    switch (mode) {
    case FitWindow:
        // A picture that fits at 1.0 and is not to be enlarged stays at 1.0 instead of growing to
        // its fit ratio.
        return fitsAtOneToOne() && !m_expand ? 1.0f : fitWindowScale();
    case FitWidth:
        return fitWidthScale();
    case FitOriginal:
        return 1.0f;
    case FitFree:
        break;
    }
    // FitFree, and any mode the switch does not name, keep the caller's scale.
    return current;
}

float ViewGeometry::minimumScale(std::optional<float> lockedScale) const
{
    // A fit scale of 0.4 with a lock at 0.25 gives a minimum of 0.25; a lock at 0.6 leaves it at
    // 0.4, because the lock only ever lowers the minimum.
    float minimum = fitsAtOneToOne() ? 1.0f : fitWindowScale();
    if (lockedScale && minimum > *lockedScale)
        minimum = *lockedScale;
    return minimum;
}

float ViewGeometry::clampScale(float scale, float minimum, float maximum)
{
    // When the bounds cross, say a minimum of 2 and a maximum of 1.5, scale 1.8 goes to 1.5 and
    // then up to 2.
    return std::max(std::min(scale, maximum), minimum);
}

float ViewGeometry::steppedScale(float scale, double step, bool in)
{
    // With step 0.1 from scale 0.5, zooming in gives 0.55 and zooming out gives 0.45.
    return float((in ? 1.0 + step : 1.0 - step) * double(scale));
}

float ViewGeometry::dragZoomScale(float scale, int dy, qreal dpr)
{
    // The per-pixel factor is rounded to float first, then multiplied by the ratio. dy 100 at
    // ratio 2 gives a factor of 1.6, so 0.5 becomes 0.8; dy -100 gives a factor of 0.4.
    return float((1.0 + double(float(dy * 0.003)) * usableRatio(dpr)) * double(scale));
}

IVImageFitMode ViewGeometry::fitModeAfterZoom(float scale, float fitWindowScale)
{
    // Exact float comparison: only a scale equal to the very same float returns FitWindow, and
    // 0.5f against 0.50000006f stays FitFree.
    return scale == fitWindowScale ? FitWindow : FitFree;
}

IVImageFitMode ViewGeometry::nextPictureFitMode(IVImageFitMode current, IVImageFitMode defaultMode, bool keep,
                                                bool locked)
{
    if (locked)
        return FitFree;
    // A kept FitWindow or FitWidth carries over; a FitFree current falls back to the default even
    // when keep is set.
    return keep && current != FitFree ? current : defaultMode;
}

Qt::TransformationMode ViewGeometry::transformationMode(const Drawing &drawing)
{
    // The order of these checks matters. A gesture always draws fast. An animation decides by its
    // two settings alone and never reaches the filter or pending-rescale checks.
    if (drawing.fastNow)
        return Qt::FastTransformation;
    if (drawing.animation) {
        if (!drawing.smoothAnimations || (drawing.scale > 1.0f && !drawing.smoothUpscaling))
            return Qt::FastTransformation;
        return Qt::SmoothTransformation;
    }
    // For a still picture, an upscale without smooth upscaling draws fast whatever the filter.
    if (drawing.scale > 1.0f && !drawing.smoothUpscaling)
        return Qt::FastTransformation;
    if (drawing.filter == FilterNearest)
        return Qt::FastTransformation;
    // Only a downscale waits for the rescaled copy; an upscale with a copy pending still draws
    // smoothly.
    if (drawing.rescalePending && drawing.scale < 1.0f)
        return Qt::FastTransformation;
    return Qt::SmoothTransformation;
}

QSize ViewGeometry::shownSize(QSizeF sceneSize)
{
    // A scene size of 100.5 x 99.4 becomes 101 x 99.
    return QSize(toPixels(sceneSize.width()), toPixels(sceneSize.height()));
}

QSize ViewGeometry::deviceSize(QSize logical, qreal dpr)
{
    // A size of 101 x 99 at ratio 1.5 gives 151.5 and 148.5, which become 152 x 149 because halves
    // round away from zero.
    return QSize(toPixels(logical.width() * dpr), toPixels(logical.height() * dpr));
}

bool ViewGeometry::shownWhole(QSize shown, QSize viewport)
{
    // Equal sizes count as whole; one pixel over on either axis leaves something to pan.
    return viewport.width() >= shown.width() && viewport.height() >= shown.height();
}

QPointF ViewGeometry::centredAt(QSizeF laidOut, QPointF centre)
{
    // A 200x100 layout centred on (500, 300) gets its top-left corner at (400, 250).
    return centre - QPointF(laidOut.width() / 2.0, laidOut.height() / 2.0);
}

QRectF ViewGeometry::sceneAround(QRectF picture, QSize viewport)
{
    // A 400x300 picture at (0, 0) in an 800x600 viewport gives the scene (-800, -600) with size
    // 2000x1500.
    return picture.adjusted(-viewport.width(), -viewport.height(), viewport.width(), viewport.height());
}

QPointF ViewGeometry::viewportCentre(QSize viewport)
{
    return QPointF(viewport.width() / 2.0, viewport.height() / 2.0);
}

QPoint ViewGeometry::centrePixel(QSize viewport)
{
    // Integer division: width 800 gives 399 and width 801 gives 400; width 0 gives 0, since -1 / 2
    // truncates to 0.
    return QPoint((viewport.width() - 1) / 2, (viewport.height() - 1) / 2);
}

QPointF ViewGeometry::anchoredCentre(QPointF anchor, QPointF under, QSize viewport)
{
    // Anchor (300, 200) under viewport point (100, 50) in an 800x600 viewport gives the centre
    // (600, 450). The viewport centre (400, 300) then shows (600, 450), and (100, 50) shows the
    // anchor.
    return anchor - under + viewportCentre(viewport);
}

QPointF ViewGeometry::centredIfSmaller(QPointF viewCentre, QSize shown, QSize viewport, QPointF pictureCentre)
{
    // The axes are independent: a picture that is wider but not taller than the viewport keeps its
    // panned x, and only y is replaced.
    if (viewport.width() >= shown.width())
        viewCentre.setX(pictureCentre.x());
    if (viewport.height() >= shown.height())
        viewCentre.setY(pictureCentre.y());
    return viewCentre;
}

QPoint ViewGeometry::edgeShift(QRect picture, QSize viewport)
{
    // In 64 bits: the corners of a picture zoomed far beyond the screen are far apart.
    const auto shift = [](qint64 low, qint64 high, qint64 extent) -> int {
        // QRect right and bottom are inclusive, so high - low is the span minus 1. A picture
        // exactly as wide as the viewport counts as narrower here.
        if (high - low <= extent - 1)
            return 0; // narrower than the viewport: centring is the other rule's
        // A gap on the low side wins over one on the high side. Left 30 and right 1129 in an 800
        // viewport gives 30.
        if (low > 0)
            return int(low);
        if (high <= extent - 1)
            return int(high - extent);
        // Both edges lie outside the viewport, so there is no gap to close.
        return 0;
    };
    return QPoint(shift(picture.left(), picture.right(), viewport.width()),
                  shift(picture.top(), picture.bottom(), viewport.height()));
}

std::optional<QPointF> ViewGeometry::fractionsAt(QPointF scenePoint, QRectF picture)
{
    // Written as !(x > 0), so a NaN width or height also gives nullopt.
    if (!(picture.width() > 0) || !(picture.height() > 0))
        return std::nullopt;
    // The point is the top-left corner of the centre pixel; its far corner counts.
    return QPointF(std::clamp((scenePoint.x() + 1 - picture.x()) / picture.width(), 0.0, 1.0),
                   std::clamp((scenePoint.y() + 1 - picture.y()) / picture.height(), 0.0, 1.0));
}

QPointF ViewGeometry::pointAtFractions(QRectF picture, QPointF fractions)
{
    // No +1 here: on the same picture, fractions (0.5, 0.5) map to (300, 150).
    return QPointF(picture.x() + picture.width() * fractions.x(), picture.y() + picture.height() * fractions.y());
}

int ViewGeometry::scrollTarget(int value, int lastEnd, bool running, int delta, int step, double acceleration)
{
    // No wheel movement leaves the position where it is.
    if (delta == 0)
        return value;
    // qint64, so that step and value can be added without int overflow before the final clamp.
    const qint64 signedStep = delta < 0 ? -qint64(step) : qint64(step);
    // A turn means the running scroll ends on the far side of value from the new direction;
    // lastEnd equal to value is not a turn.
    const bool turned = (signedStep < 0 && lastEnd > value) || (signedStep > 0 && lastEnd < value);
    qint64 target = qint64(value) + signedStep;
    // Step 120, acceleration 1.5, value 500 and lastEnd 600 give 600 + 180 = 780 while the last
    // scroll runs. After a turn, or when nothing is running, the result is 500 + 120 = 620.
    if (!turned && running)
        target = qint64(lastEnd) + qint64(double(signedStep) * acceleration);
    return int(std::clamp<qint64>(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
