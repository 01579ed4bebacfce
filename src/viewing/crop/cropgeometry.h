#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// What a held left button is doing over the crop overlay. The corner values are 8, plus 1 for
// a right corner, plus 2 for a bottom corner; 2 is not used.
enum CropDragMode : int {
    DragNone = 0,
    DragNewSelection = 1,
    DragMove = 3,
    DragLeft = 4,
    DragRight = 5,
    DragTop = 6,
    DragBottom = 7,
    DragTopLeft = 8,
    DragTopRight = 9,
    DragBottomLeft = 10,
    DragBottomRight = 11,
};

// The arithmetic of the crop selection, apart from the widget so that it can be checked with
// tables. Selections are in image pixels, (x1, y1, x2, y2) inclusive; a width or height of 0
// (x2 == x1 - 1) means "no selection".
namespace CropGeometry {

// Rounds to the nearest integer, halves away from zero (qRound sends -0.5 to 0).
int roundAway(double value);

// True when the rectangle has at least one pixel on each axis.
bool hasArea(const QRect &rect);

// The handle the overlay shows for a mode (0 top-left ... 7 bottom edge), or -1.
int handleIndex(CropDragMode mode);
// The mode a handle starts.
CropDragMode modeForHandle(int index);
// The corner that stays fixed while an aspect-locked resize pulls this handle.
QPoint anchorForMode(const QRect &selection, CropDragMode mode);

// Moves rect inside bounds without changing its size, unless it is larger than bounds on an
// axis: then it takes the bounds' extent on that axis.
QRect moveRectInside(QRect rect, const QRect &bounds);

// An edge or corner moved freely by delta (image pixels). An edge pulled past the opposite one
// changes sides, and the handle with it: the new mode is returned in mode. The result is kept
// inside image; a collapsed selection (width or height 0) keeps its place, so that a drag which
// goes on from it continues where the pointer is instead of jumping to the image's corner.
QRect resizeFree(QRect selection, QPoint delta, CropDragMode &mode, const QRect &image);

// A handle moved by delta while the ratio ratio.x : ratio.y is kept; the corner anchor stays.
// The new size is the largest of the ratio that fits the room the handle leaves. Once the
// pointer passes the opposite side the room is taken as one pixel: the selection stops at its
// smallest size (one pixel on its shorter side) rather than turning inside out.
QRect resizeKeepingAspectRatio(const QRect &selection, QPoint delta, CropDragMode mode, QPoint anchor,
                               QPointF ratio, const QRect &image);

// The selection on screen, in device pixels, for an image drawn from drawTopLeft (device
// pixels) at scale device pixels per image pixel.
QRect selectionToDevice(const QRect &selection, QPoint drawTopLeft, double scale);
// A device rectangle of the overlay in logical coordinates.
QRect deviceToLogical(const QRect &device, double dpr);
// Each coordinate multiplied by dpr and rounded.
QRect logicalToDevice(const QRect &logical, double dpr);

// The image pixel under a device point, limited to the image.
QPoint mapToImage(QPoint device, QPoint drawTopLeft, double scale, const QRect &image);

} // namespace CropGeometry
