/*
 * Stateless integer geometry for the crop tool. It converts between image, device and logical
 * coordinates, maps handles to drag modes and back, and resizes a selection freely or at a fixed
 * aspect ratio inside the image rectangle. Every rounding goes through roundAway, so non-finite
 * values become 0 and results stay well away from int overflow. resizeFree hands the flipped drag
 * mode back through its reference when a drag crosses the opposite side. resizeKeepingAspectRatio
 * takes its fixed point as anchor, which anchorForMode gives for each mode.
 */
#include "viewing/crop/cropgeometry.h"

#include <QSizeF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace CropGeometry {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundAway(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Half the int range leaves room for sums such as left + w - 1 on the result.
    const double clamped = std::clamp(value, double(INT_MIN / 2), double(INT_MAX / 2));
    return int(std::lround(clamped));
}

bool hasArea(const QRect &rect)
{
    return rect.width() >= 1 && rect.height() >= 1;
}

// Corners take 0 to 3 and edges 4 to 7; modeForHandle is the exact inverse, and anything else maps
// to -1 or DragNone.
int handleIndex(CropDragMode mode)
{
    switch (mode) {
    case DragTopLeft:
        return 0;
    case DragTopRight:
        return 1;
    case DragBottomLeft:
        return 2;
    case DragBottomRight:
        return 3;
    case DragLeft:
        return 4;
    case DragRight:
        return 5;
    case DragTop:
        return 6;
    case DragBottom:
        return 7;
    default:
        return -1;
    }
}

CropDragMode modeForHandle(int index)
{
    static const CropDragMode modes[8] = {DragTopLeft, DragTopRight, DragBottomLeft, DragBottomRight,
                                          DragLeft,    DragRight,    DragTop,        DragBottom};
    return index >= 0 && index < 8 ? modes[index] : DragNone;
}

// The point the drag keeps fixed: the opposite corner for a corner handle, or a corner of the
// opposite edge for an edge handle.
QPoint anchorForMode(const QRect &s, CropDragMode mode)
{
    switch (mode) {
    case DragTopLeft:
        return {s.right(), s.bottom()};
    case DragTopRight:
        return {s.left(), s.bottom()};
    case DragBottomLeft:
        return {s.right(), s.top()};
    case DragBottomRight:
        return {s.left(), s.top()};
    case DragLeft:
        return {s.right(), s.top()};
    case DragRight:
        return {s.left(), s.bottom()};
    case DragTop:
        return {s.left(), s.bottom()};
    case DragBottom:
        return {s.left(), s.top()};
    default:
        return {0, 0};
    }
}

// Each axis is shifted, not resized, unless the rect is wider or taller than bounds, in which case
// it takes bounds' full span. Example: left -5, width 10 in 0..99 becomes 0..9.
QRect moveRectInside(QRect rect, const QRect &bounds)
{
    if (rect.width() > bounds.width()) {
        rect.setLeft(bounds.left());
        rect.setRight(bounds.right());
    } else if (rect.left() < bounds.left()) {
        rect.moveLeft(bounds.left());
    } else if (rect.right() > bounds.right()) {
        rect.moveRight(bounds.right());
    }
    if (rect.height() > bounds.height()) {
        rect.setTop(bounds.top());
        rect.setBottom(bounds.bottom());
    } else if (rect.top() < bounds.top()) {
        rect.moveTop(bounds.top());
    } else if (rect.bottom() > bounds.bottom()) {
        rect.moveBottom(bounds.bottom());
    }
    return rect;
}

namespace {

CropDragMode flipHorizontally(CropDragMode mode)
{
    switch (mode) {
    case DragLeft:
        return DragRight;
    case DragRight:
        return DragLeft;
    case DragTopLeft:
        return DragTopRight;
    case DragTopRight:
        return DragTopLeft;
    case DragBottomLeft:
        return DragBottomRight;
    case DragBottomRight:
        return DragBottomLeft;
    default:
        return mode;
    }
}

CropDragMode flipVertically(CropDragMode mode)
{
    switch (mode) {
    case DragTop:
        return DragBottom;
    case DragBottom:
        return DragTop;
    case DragTopLeft:
        return DragBottomLeft;
    case DragBottomLeft:
        return DragTopLeft;
    case DragTopRight:
        return DragBottomRight;
    case DragBottomRight:
        return DragTopRight;
    default:
        return mode;
    }
}

// One axis of a free resize kept inside [lo, hi]; an empty span (end == start - 1) keeps its
// place at the border it was pushed against.
void clampSpan(int &start, int &end, int lo, int hi)
{
    // Example with lo 0 and hi 99: start 120, end 130 becomes start 100, end 99, an empty span at
    // the right border; start -10, end -5 becomes 0 and -1.
    start = std::clamp(start, lo, hi + 1);
    end = std::clamp(end, lo - 1, hi);
    if (end < start - 1)
        end = start - 1;
}

} // namespace

// Moves only the dragged edges by d; an unknown mode returns s with the mode unchanged.
QRect resizeFree(QRect s, QPoint d, CropDragMode &mode, const QRect &image)
{
    int x1 = s.left(), y1 = s.top(), x2 = s.right(), y2 = s.bottom();
    switch (mode) {
    case DragLeft:
        x1 += d.x();
        break;
    case DragRight:
        x2 += d.x();
        break;
    case DragTop:
        y1 += d.y();
        break;
    case DragBottom:
        y2 += d.y();
        break;
    case DragTopLeft:
        x1 += d.x();
        y1 += d.y();
        break;
    case DragTopRight:
        x2 += d.x();
        y1 += d.y();
        break;
    case DragBottomLeft:
        x1 += d.x();
        y2 += d.y();
        break;
    case DragBottomRight:
        x2 += d.x();
        y2 += d.y();
        break;
    default:
        return s;
    }
    // Width zero (x2 == x1 - 1) is still allowed; past that the sides swap. Example: x1 10, x2 20,
    // DragLeft by 15 gives x1 25, which swaps to 20..25 with the mode now DragRight.
    if (x2 < x1 - 1) {
        std::swap(x1, x2);
        mode = flipHorizontally(mode);
    }
    if (y2 < y1 - 1) {
        std::swap(y1, y2);
        mode = flipVertically(mode);
    }
    // The mode may already be flipped when an image without area yields a null rect.
    if (!hasArea(image))
        return QRect();
    clampSpan(x1, x2, image.left(), image.right());
    clampSpan(y1, y2, image.top(), image.bottom());
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QRect resizeKeepingAspectRatio(const QRect &s, QPoint d, CropDragMode mode, QPoint anchor, QPointF ratio,
                               const QRect &image)
{
    // A non-positive or non-finite ratio, or an image without area, leaves the selection
    // unchanged.
    if (!hasArea(image) || !(ratio.x() > 0) || !(ratio.y() > 0) || !std::isfinite(ratio.x())
        || !std::isfinite(ratio.y()))
        return s;
    const int x1 = s.left(), y1 = s.top(), x2 = s.right(), y2 = s.bottom();
    const double w = x2 - x1 + 1;
    // The height the ratio implies for the current width, not the selection's own height.
    const double hA = w / ratio.x() * ratio.y();
    const double iw = image.width(), ih = image.height();

    double bw = 0, bh = 0;
    // bw and bh form the box the new size must fit: the size the drag asks for, capped by the
    // columns or rows between the fixed side and the image edge, and x2 + 1 counts the columns up
    // to x2.
    switch (mode) {
    case DragLeft:
    case DragBottomLeft:
        bw = std::min(w - d.x(), double(x2 + 1));
        bh = ih - y1;
        break;
    case DragTop:
        bw = iw - x1;
        bh = std::min(hA - d.y(), double(y2 + 1));
        break;
    case DragBottom:
        bw = iw - x1;
        bh = std::min(hA + d.y(), ih - y1);
        break;
    case DragTopLeft:
        bw = std::min(w - d.x(), double(x2 + 1));
        bh = y2 + 1;
        break;
    case DragTopRight:
        bw = std::min(w + d.x(), iw - x1);
        bh = y2 + 1;
        break;
    default: // DragRight, DragBottomRight and every other mode
        bw = std::min(w + d.x(), iw - x1);
        bh = ih - y1;
        break;
    }
    // Past the opposite side the room would be zero or negative; the selection stops at its
    // smallest size instead.
    bw = std::max(bw, 1.0);
    bh = std::max(bh, 1.0);
    // Example: ratio 16:9, s 160×90 at (0, 0) in a 1000×1000 image, DragRight by +40 gives a box
    // of 200×1000, fitted 200×112.5, so the result is 200×113.
    const QSizeF fitted = QSizeF(ratio.x(), ratio.y()).scaled(QSizeF(bw, bh), Qt::KeepAspectRatio);
    const int nw = std::max(1, roundAway(fitted.width()));
    const int nh = std::max(1, roundAway(fitted.height()));

    // Left and top modes grow away from the anchor; every other mode keeps the selection's
    // top-left.
    QRect r;
    switch (mode) {
    case DragLeft:
    case DragBottomLeft:
        r = QRect(QPoint(anchor.x() - nw + 1, anchor.y()), QPoint(anchor.x(), anchor.y() + nh - 1));
        break;
    case DragTop:
        r = QRect(QPoint(anchor.x(), anchor.y() - nh + 1), QPoint(anchor.x() + nw - 1, anchor.y()));
        break;
    case DragTopLeft:
        r = QRect(QPoint(anchor.x() - nw + 1, anchor.y() - nh + 1), anchor);
        break;
    case DragTopRight:
        r = QRect(QPoint(anchor.x(), anchor.y() - nh + 1), QPoint(anchor.x() + nw - 1, anchor.y()));
        break;
    default:
        r = QRect(x1, y1, nw, nh);
        break;
    }
    // The room above keeps the result inside; this only guards a selection that was not.
    return r.intersected(image);
}

// Example: scale 4 and a selection left 2, width 3 give left drawTopLeft.x + 8 and width 12.
QRect selectionToDevice(const QRect &s, QPoint drawTopLeft, double scale)
{
    const int left = drawTopLeft.x() + roundAway(s.left() * scale);
    const int top = drawTopLeft.y() + roundAway(s.top() * scale);
    // The frame encloses every selected pixel: its width is the selection's width times the
    // scale, so at a high zoom the last column and row are inside it too.
    const int w = roundAway(s.width() * scale);
    const int h = roundAway(s.height() * scale);
    return QRect(QPoint(left, top), QPoint(left + w - 1, top + h - 1));
}

// Edges and size are rounded separately. Example: dpr 2, left 10, width 21 gives left 5 and width
// roundAway(10.5) = 11.
QRect deviceToLogical(const QRect &device, double dpr)
{
    const int left = roundAway(device.left() / dpr);
    const int top = roundAway(device.top() / dpr);
    const int w = roundAway((device.right() - device.left() + 1) / dpr);
    const int h = roundAway((device.bottom() - device.top() + 1) / dpr);
    return QRect(QPoint(left, top), QPoint(left + w - 1, top + h - 1));
}

// Each corner is rounded on its own, so the width may differ by one from the rounded scaled width.
QRect logicalToDevice(const QRect &r, double dpr)
{
    return QRect(QPoint(roundAway(r.left() * dpr), roundAway(r.top() * dpr)),
                 QPoint(roundAway(r.right() * dpr), roundAway(r.bottom() * dpr)));
}

QPoint mapToImage(QPoint p, QPoint drawTopLeft, double scale, const QRect &image)
{
    // Zero, negative or NaN scales map as 1.
    if (!(scale > 0))
        scale = 1.0;
    // Points left of or above the drawn image map to 0. Example: origin (100, 50), scale 2, point
    // (151, 50) gives (26, 0).
    const int x = roundAway((std::max(p.x(), drawTopLeft.x()) - drawTopLeft.x()) / scale);
    const int y = roundAway((std::max(p.y(), drawTopLeft.y()) - drawTopLeft.y()) / scale);
    // The result is capped at the image's last column and row, and at 0 for an image without area.
    return {std::min(x, std::max(0, image.right())), std::min(y, std::max(0, image.bottom()))};
}

} // namespace CropGeometry
