/*
 * Packs a picture into rows of one bit a pixel: converts it to Qt's Mono format, then maps each of
 * the two palette indices to a set or clear bit according to blackIsOne.
 */
#include "model/media/save/bitrows.h"

#include <QImage>
#include <QList>

namespace BitRows {

QByteArray of(const QImage &picture, bool blackIsOne, bool &exact)
{
    const QImage mono = picture.format() == QImage::Format_Mono ? picture : picture.convertToFormat(QImage::Format_Mono);
    // For each of the two indices, whether its pixels are set.
    QList<bool> set;
    for (const QRgb colour : mono.colorTable()) {
        set << ((qGray(colour) < 128) == blackIsOne);
        // exact is only ever cleared: a table colour that is not opaque pure black or white makes
        // the result approximate.
        exact = exact && qAlpha(colour) == 255 && ((colour & 0xffffff) == 0 || (colour & 0xffffff) == 0xffffff);
    }
    const qsizetype rowBytes = (qsizetype(mono.width()) + 7) / 8;
    QByteArray rows(rowBytes * mono.height(), '\0');
    for (int y = 0; y < mono.height(); ++y) {
        const uchar *line = mono.constScanLine(y);
        char *row = rows.data() + y * rowBytes;
        for (int x = 0; x < mono.width(); ++x) {
            // set.value gives false for an index the table lacks.
            if (set.value(line[x / 8] >> (7 - x % 8) & 1))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return rows;
}

} // namespace BitRows
