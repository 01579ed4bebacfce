/*
 * Measures damage to decoded JPEGs: where the last scan's entropy-coded data begins, and how many
 * 8 x 8 blocks differ visibly from an undamaged decoding.
 */
#include "jpegtails.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdlib>

qsizetype lastScanData(const QByteArray &jpeg)
{
    const qsizetype sos = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
    if (sos < 0 || sos + 4 > jpeg.size())
        return -1;
    // The length field counts its own two bytes, so data begins at marker + 2 + length; with the
    // marker at 100 and a length of 12, it begins at 114.
    return sos + 2 + ((uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]));
}

int lostBlocks(const QImage &whole, const QImage &damaged)
{
    const QImage a = whole.convertToFormat(QImage::Format_RGB32);
    const QImage b = damaged.convertToFormat(QImage::Format_RGB32);
    // A null damaged picture converts to size 0 x 0 and so also gives -1.
    if (a.isNull() || a.size() != b.size())
        return -1;
    int lost = 0;
    for (int by = 0; by < a.height(); by += 8) {
        for (int bx = 0; bx < a.width(); bx += 8) {
            qint64 sum = 0;
            qint64 samples = 0;
            // Blocks on the right and bottom edges are clipped to the picture.
            for (int y = by; y < std::min(by + 8, a.height()); ++y) {
                const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
                const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
                for (int x = bx; x < std::min(bx + 8, a.width()); ++x) {
                    sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                           + std::abs(qBlue(p[x]) - qBlue(q[x]));
                    samples += 3;
                }
            }
            // Mean absolute difference per channel sample above 8: a full block has 192 samples,
            // so it counts as lost when its sum exceeds 1536.
            if (sum > 8 * samples)
                ++lost;
        }
    }
    return lost;
}
