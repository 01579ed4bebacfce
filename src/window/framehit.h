#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

// Where a point lies on a window without a system frame: on one of the resize bands along its
// edges, at a corner, on a caption area (which moves the window) or on the client area. The
// values are the codes Windows expects from a hit test, so the Windows message handler can
// return them as they are.
enum class FrameHit : int {
    Client = 0,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

struct FrameHitGeometry {
    QRect window;        // the window in physical screen pixels
    int bandWidth = 8;   // physical pixels along each edge that resize
    bool resizable = true;
    bool horizontal = true; // the width may change (minimum and maximum width differ)
    bool vertical = true;   // the height may change
    qreal devicePixelRatio = 1.0;
};

// The hit at point (physical screen pixels). The edge bands come first; then isCaption is asked
// with the point in logical screen coordinates (physical divided by the device pixel ratio,
// truncated toward zero). A band that matches overwrites an earlier one in the order left, right,
// bottom, top, and a corner overwrites both of its edges: in a window narrower than two bands
// the right edge wins.
FrameHit frameHit(const FrameHitGeometry &geometry, QPoint point,
                  const std::function<bool(QPoint logical)> &isCaption);
