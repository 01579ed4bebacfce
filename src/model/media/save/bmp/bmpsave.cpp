#include "model/media/save/bmp/bmpsave.h"

#include "model/logging.h"

#include <QImage>
#include <QtEndian>

#include <limits>

namespace BmpSave {

namespace {

using Held = MetadataShortfall::Held;

constexpr qsizetype kFileHeader = 14;
constexpr quint32 kV5Header = 124;
constexpr quint32 kBitfields = 3;
// The colour space a version 5 header names: sRGB, in which the pixels are written.
constexpr quint32 kSrgbSpace = 0x73524742;
// Rendering intent: LCS_GM_IMAGES (perceptual).
constexpr quint32 kPerceptual = 4;

void put32(QByteArray &bytes, quint32 value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, 4);
}

void put16(QByteArray &bytes, quint16 value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

bool allOpaque(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

QByteArray withAlpha(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const quint64 pixelBytes = quint64(argb.width()) * quint64(argb.height()) * 4;
    const quint64 offset = quint64(kFileHeader) + kV5Header;
    if (argb.isNull() || pixelBytes + offset > std::numeric_limits<quint32>::max()) {
        qCWarning(lcModel, "The picture is too large for a BMP file with its alpha");
        return {};
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(offset + pixelBytes));
    bytes.append("BM");
    put32(bytes, quint32(offset + pixelBytes));
    put32(bytes, 0); // reserved
    put32(bytes, quint32(offset));
    put32(bytes, kV5Header);
    put32(bytes, quint32(argb.width()));
    // Positive: the rows go from the bottom up, as every reader takes them.
    put32(bytes, quint32(argb.height()));
    put16(bytes, 1); // planes
    put16(bytes, 32);
    put32(bytes, kBitfields);
    put32(bytes, quint32(pixelBytes));
    put32(bytes, quint32(qMax(0, argb.dotsPerMeterX())));
    put32(bytes, quint32(qMax(0, argb.dotsPerMeterY())));
    put32(bytes, 0); // colours used
    put32(bytes, 0); // colours important
    for (const quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        put32(bytes, mask);
    put32(bytes, kSrgbSpace);
    bytes.append(QByteArray(36 + 12, '\0')); // the end points and gammas of a calibrated space
    put32(bytes, kPerceptual);
    bytes.append(QByteArray(12, '\0')); // no profile, reserved
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            put32(bytes, line[x]);
    }
    return bytes;
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    const bool fromBmp = !request.source.isEmpty() && FormatKeeping::formatName(request.sourceFormat) == "bmp";
    const bool heldAlpha = fromBmp && FormatKeeping::holdingsOf(request.source, "bmp").alpha;
    const QImage &picture = request.picture;
    if (heldAlpha && !picture.hasAlphaChannel()) {
        // The file's alpha was not read with its picture: written without it, it would be lost.
        qCWarning(lcModel, "Not saving: the BMP file's alpha channel is not in the picture read");
        written.shortfall.unkept = Held::Alpha;
        return written;
    }
    const bool alpha = heldAlpha || (picture.hasAlphaChannel() && !allOpaque(picture));
    written.bytes = alpha ? withAlpha(picture) : FormatKeeping::encode(picture, "bmp", request.quality);
    return written;
}

} // namespace BmpSave
