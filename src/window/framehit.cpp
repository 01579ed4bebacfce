/*
 * Classifies a point in physical screen pixels against a frameless window's rectangle. A resize
 * band or corner comes first, then the optional caption callback, and Client when neither applies.
 * The function uses nothing but its arguments, so the event filter and the Windows handler share
 * it.
 */
#include "window/framehit.h"

FrameHit frameHit(const FrameHitGeometry &geometry, QPoint point,
                  const std::function<bool(QPoint logical)> &isCaption)
{
    const QRect &r = geometry.window;
    // A band width of zero or less would match nothing, so it becomes 1.
    const int band = geometry.bandWidth > 0 ? geometry.bandWidth : 1;
    const int x = point.x();
    const int y = point.y();
    // QRect::right() is x + width - 1, hence the exclusive edges. For x 100 and width 400, right
    // is 500 and an 8-pixel band covers x 492 to 499.
    const int right = r.x() + r.width();   // exclusive
    const int bottom = r.y() + r.height(); // exclusive
    const bool inside = x >= r.x() && x < right && y >= r.y() && y < bottom;

    FrameHit hit = FrameHit::Client;
    // Points outside the window, and every point of a non-resizable window, can only become
    // Caption or Client.
    if (geometry.resizable && inside) {
        const bool left = x < r.x() + band;
        const bool rightBand = x >= right - band;
        const bool top = y < r.y() + band;
        const bool bottomBand = y >= bottom - band;
        if (geometry.horizontal) {
            if (left)
                hit = FrameHit::Left;
            if (rightBand)
                hit = FrameHit::Right;
        }
        if (geometry.vertical) {
            if (bottomBand)
                hit = FrameHit::Bottom;
            if (top)
                hit = FrameHit::Top;
        }
        if (geometry.horizontal && geometry.vertical) {
            if (left && bottomBand)
                hit = FrameHit::BottomLeft;
            if (rightBand && bottomBand)
                hit = FrameHit::BottomRight;
            if (left && top)
                hit = FrameHit::TopLeft;
            if (rightBand && top)
                hit = FrameHit::TopRight;
        }
    }
    // When no callback is given, Caption is never returned.
    if (hit != FrameHit::Client || !isCaption)
        return hit;
    const qreal ratio = geometry.devicePixelRatio > 0 ? geometry.devicePixelRatio : 1.0;
    // With a ratio of 1.5, x 301 becomes int(200.67) = 200.
    const QPoint logical(int(x / ratio), int(y / ratio));
    return isCaption(logical) ? FrameHit::Caption : FrameHit::Client;
}
