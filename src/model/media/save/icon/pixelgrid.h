#pragma once

#include "model/media/editgeometry.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The samples of a picture as a file lays them out: rows of cells of 1 to 64 bits each (palette
// indices, colours, one channel, mask bits; a cell narrower than a byte in its byte's high bits
// first), every row padded to a multiple of some bytes, the first row at the top or at the
// bottom. A turn, a mirror or a crop moves cells without looking into them, so whatever a cell
// means stays exactly as it was: an icon's sizes are moved in their own encodings and depths.
namespace PixelGrid {

struct Layout {
    int width = 0;
    int height = 0;
    int bits = 8;
    // A row's bytes are a multiple of this.
    int rowAlignment = 1;
    // The last row of the picture comes first (a Windows bitmap's).
    bool bottomUp = false;

    qsizetype rowBytes() const;
    // Of all rows; -1 when the layout is no grid (no cells, an unknown cell width) or would
    // need more than a gigabyte.
    qsizetype bytes() const;
};

// The turn is a quarter turn, with or without a mirror: it swaps width and height.
bool isQuarter(EditGeometry::Turn turn);

// The size of a picture of size turned by turn.
QSize turnedSize(QSize size, EditGeometry::Turn turn);

// Where the cell at stored, of a picture of size, lies in the picture turned by turn.
QPoint turnedPoint(QPoint stored, QSize size, EditGeometry::Turn turn);

// The grid at data, laid out as from, turned by turn and cut to region of the turned grid; to
// gets its layout (from's cells, row alignment and row order at region's size). Empty when
// data is shorter than from asks or region does not lie in the turned grid.
QByteArray turned(const char *data, qsizetype size, const Layout &from, EditGeometry::Turn turn,
                  QRect region, Layout &to);

// The picture's pixels moved the same way, in its own format, with its palette, colour space
// and texts; its resolution turns with it. Null when region does not lie in the turned picture.
QImage turned(const QImage &image, EditGeometry::Turn turn, QRect region);

} // namespace PixelGrid
