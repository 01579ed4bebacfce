#include "model/media/save/bmp/bmpsave.h"

#include "model/logging.h"
#include "model/media/save/bytes.h"

#include <QImage>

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

using Bytes::appendLe16;
using Bytes::appendLe32;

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
    appendLe32(bytes, quint32(offset + pixelBytes));
    appendLe32(bytes, 0); // reserved
    appendLe32(bytes, quint32(offset));
    appendLe32(bytes, kV5Header);
    appendLe32(bytes, quint32(argb.width()));
    // Positive: the rows go from the bottom up, as every reader takes them.
    appendLe32(bytes, quint32(argb.height()));
    appendLe16(bytes, 1); // planes
    appendLe16(bytes, 32);
    appendLe32(bytes, kBitfields);
    appendLe32(bytes, quint32(pixelBytes));
    appendLe32(bytes, quint32(qMax(0, argb.dotsPerMeterX())));
    appendLe32(bytes, quint32(qMax(0, argb.dotsPerMeterY())));
    appendLe32(bytes, 0); // colours used
    appendLe32(bytes, 0); // colours important
    for (const quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        appendLe32(bytes, mask);
    appendLe32(bytes, kSrgbSpace);
    bytes.append(QByteArray(36 + 12, '\0')); // the end points and gammas of a calibrated space
    appendLe32(bytes, kPerceptual);
    bytes.append(QByteArray(12, '\0')); // no profile, reserved
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            appendLe32(bytes, line[x]);
    }
    return bytes;
}

// A picture of 32 bits whose header gives an alpha mask: BI_BITFIELDS or BI_ALPHABITFIELDS with
// a header that holds the alpha mask (56 bytes and up).
FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    if (file.size() < 54 || !file.startsWith("BM"))
        return held;
    const char *bytes = file.constData();
    const quint32 header = Bytes::le32(bytes + 14);
    const quint16 bits = Bytes::le16(bytes + 28);
    const quint32 compression = Bytes::le32(bytes + 30);
    if (bits == 32 && header >= 56 && (compression == 3 || compression == 6) && file.size() >= 14 + 56)
        held.alpha = Bytes::le32(bytes + 14 + 52) != 0;
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    // The file's alpha not read with its picture would be lost written without it.
    if (request.held.alpha && !request.picture.hasAlphaChannel())
        return {};
    return {Held::Alpha, {}};
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    const QImage &picture = request.picture;
    const bool alpha = (request.sameFormat() && request.held.alpha) || (picture.hasAlphaChannel() && !allOpaque(picture));
    written.bytes = alpha ? withAlpha(picture) : FormatKeeping::encode(FormatKeeping::storedDepth(request), "bmp", request.quality);
    return written;
}

} // namespace BmpSave
