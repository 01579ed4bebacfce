#include "model/media/save/icon/pixelgrid.h"

#include <QColorSpace>

#include <cstring>

namespace PixelGrid {

namespace {

using Turn = EditGeometry::Turn;

constexpr qsizetype kMaxGridBytes = qsizetype(1) << 30;

// Where the cell at (x, y) of the turned picture was in the stored one, of size w x h.
QPoint storedPoint(int x, int y, int w, int h, Turn turn)
{
    switch (turn) {
    case Turn::None:
        return {x, y};
    case Turn::FlipHorizontal:
        return {w - 1 - x, y};
    case Turn::FlipVertical:
        return {x, h - 1 - y};
    case Turn::Rotate180:
        return {w - 1 - x, h - 1 - y};
    case Turn::Transpose:
        return {y, x};
    case Turn::Transverse:
        return {w - 1 - y, h - 1 - x};
    case Turn::Rotate90:
        return {y, h - 1 - x};
    case Turn::Rotate270:
        return {w - 1 - y, x};
    }
    return {x, y};
}

// Copies the cell at fromX of one row to the cell at x of another, cells of bits each.
void copyCell(uchar *row, int x, const uchar *fromRow, int fromX, int bits)
{
    if (bits >= 8) {
        std::memcpy(row + qsizetype(x) * (bits / 8), fromRow + qsizetype(fromX) * (bits / 8), size_t(bits / 8));
        return;
    }
    const qsizetype bit = qsizetype(x) * bits;
    const qsizetype fromBit = qsizetype(fromX) * bits;
    const int mask = (1 << bits) - 1;
    const int shift = 8 - bits - int(bit % 8);
    const int value = (fromRow[fromBit / 8] >> (8 - bits - int(fromBit % 8))) & mask;
    row[bit / 8] = uchar((row[bit / 8] & ~(mask << shift)) | (value << shift));
}

// Moves the cells of a w x h grid into the turned grid cut to region, row by row: rowOf gives
// where a row of the stored grid starts, toRowOf where one of the new grid does.
template<typename RowOf, typename ToRowOf>
void moveCells(int w, int h, int bits, Turn turn, QRect region, RowOf rowOf, ToRowOf toRowOf)
{
    for (int y = 0; y < region.height(); ++y) {
        uchar *row = toRowOf(y);
        for (int x = 0; x < region.width(); ++x) {
            const QPoint at = storedPoint(x + region.x(), y + region.y(), w, h, turn);
            copyCell(row, x, rowOf(at.y()), at.x(), bits);
        }
    }
}

} // namespace

bool isQuarter(Turn turn)
{
    return turn == Turn::Transpose || turn == Turn::Transverse || turn == Turn::Rotate90 || turn == Turn::Rotate270;
}

qsizetype Layout::rowBytes() const
{
    const qsizetype alignment = qMax(1, rowAlignment);
    const qsizetype bytes = (qsizetype(width) * bits + 7) / 8;
    return (bytes + alignment - 1) / alignment * alignment;
}

qsizetype Layout::bytes() const
{
    const bool cells = bits == 1 || bits == 2 || bits == 4 || (bits >= 8 && bits <= 64 && bits % 8 == 0);
    if (!cells || width <= 0 || height <= 0 || width > kMaxGridBytes || height > kMaxGridBytes)
        return -1;
    const qsizetype row = rowBytes();
    if (row > kMaxGridBytes / height)
        return -1;
    return row * height;
}

QSize turnedSize(QSize size, Turn turn)
{
    return isQuarter(turn) ? size.transposed() : size;
}

QPoint turnedPoint(QPoint stored, QSize size, Turn turn)
{
    const int w = size.width();
    const int h = size.height();
    const int x = stored.x();
    const int y = stored.y();
    // The inverse of storedPoint: the eight turns are their own inverses but the quarter turns.
    switch (turn) {
    case Turn::Rotate90:
        return {h - 1 - y, x};
    case Turn::Rotate270:
        return {y, w - 1 - x};
    default:
        return storedPoint(x, y, w, h, turn);
    }
}

QByteArray turned(const char *data, qsizetype size, const Layout &from, Turn turn, QRect region, Layout &to)
{
    const qsizetype fromBytes = from.bytes();
    const QSize whole = turnedSize(QSize(from.width, from.height), turn);
    if (fromBytes < 0 || size < fromBytes || region.isEmpty() || !QRect(QPoint(), whole).contains(region))
        return {};
    to = from;
    to.width = region.width();
    to.height = region.height();
    QByteArray out(to.bytes(), '\0');
    const qsizetype rowBytes = from.rowBytes();
    const qsizetype toRowBytes = to.rowBytes();
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    auto *outBytes = reinterpret_cast<uchar *>(out.data());
    moveCells(
        from.width, from.height, from.bits, turn, region,
        [&](int y) { return bytes + (from.bottomUp ? from.height - 1 - y : y) * rowBytes; },
        [&](int y) { return outBytes + (to.bottomUp ? to.height - 1 - y : y) * toRowBytes; });
    return out;
}

QImage turned(const QImage &image, Turn turn, QRect region)
{
    // Qt keeps a 1-bit picture's first cell in the low bit of its byte in one of its formats.
    const QImage source = image.format() == QImage::Format_MonoLSB ? image.convertToFormat(QImage::Format_Mono) : image;
    const QSize whole = turnedSize(source.size(), turn);
    if (source.isNull() || region.isEmpty() || !QRect(QPoint(), whole).contains(region))
        return {};
    QImage out(region.size(), source.format());
    if (out.isNull())
        return {};
    moveCells(
        source.width(), source.height(), source.depth(), turn, region,
        [&](int y) { return source.constScanLine(y); }, [&](int y) { return out.scanLine(y); });
    out.setColorTable(source.colorTable());
    out.setColorSpace(source.colorSpace());
    const bool across = isQuarter(turn);
    out.setDotsPerMeterX(across ? source.dotsPerMeterY() : source.dotsPerMeterX());
    out.setDotsPerMeterY(across ? source.dotsPerMeterX() : source.dotsPerMeterY());
    out.setDevicePixelRatio(source.devicePixelRatio());
    for (const QString &key : source.textKeys())
        out.setText(key, source.text(key));
    return out;
}

} // namespace PixelGrid
