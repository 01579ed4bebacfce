/*
 * Reads the BMP header fields needed from a file's first bytes. For pixels of 16 and 32 bits it
 * also reads their colour masks. of() fills the struct, and the other methods work from its
 * fields. leastPixelBytes bounds the size of uncompressed pixel data, and widen() uses the masks
 * to take fields narrower than 8 bits in a picture Qt decoded to full range.
 */
#include "model/media/bmpfields.h"

#include "model/media/save/bytes.h"

#include <QImage>

#include <bit>
#include <cstdlib>
#include <limits>

namespace {

// Where the headers keep what is read here.
constexpr qsizetype kPixelsAtAt = 10;
constexpr qsizetype kHeaderSizeAt = 14;
constexpr qsizetype kSidesAt = 18;
constexpr qsizetype kCoreBitsAt = 24;
constexpr qsizetype kBitsAt = 28;
constexpr qsizetype kCompressionAt = 30;
// The masks: inside a header of 52 bytes and more, after a header of 40 bytes otherwise.
constexpr qsizetype kMasksAt = 54;

} // namespace

std::optional<BmpFields> BmpFields::of(const QByteArray &head)
{
    // Each read below is preceded by a size check, so no read goes past head. This first check
    // needs 18 bytes, enough for the pixel offset and the header size.
    if (!head.startsWith("BM") || head.size() < kHeaderSizeAt + 4)
        return std::nullopt;
    const char *bytes = head.constData();
    BmpFields fields;
    fields.pixelsAt = Bytes::le32(bytes + kPixelsAtAt);
    fields.header = Bytes::le32(bytes + kHeaderSizeAt);
    // The 12-byte header has unsigned 16-bit sides and no compression field, so compression stays
    // kRgb and the masks stay zero.
    if (fields.header == kCoreHeader) {
        if (head.size() < kCoreBitsAt + 2)
            return std::nullopt;
        fields.width = Bytes::le16(bytes + kSidesAt);
        fields.height = Bytes::le16(bytes + kSidesAt + 2);
        fields.bits = Bytes::le16(bytes + kCoreBitsAt);
        return fields;
    }
    // A header size between 12 and 40 is refused. Any size of 40 or more is read by the 40-byte
    // layout.
    if (fields.header < kInfoHeader || head.size() < kCompressionAt + 4)
        return std::nullopt;
    // The sides are signed 32-bit values, so a negative height keeps its sign.
    fields.width = qint32(Bytes::le32(bytes + kSidesAt));
    fields.height = qint32(Bytes::le32(bytes + kSidesAt + 4));
    fields.bits = Bytes::le16(bytes + kBitsAt);
    fields.compression = Bytes::le32(bytes + kCompressionAt);
    // Only depths of 16 and 32 bits have masks, so any other depth keeps them all zero.
    if (fields.bits != 16 && fields.bits != 32)
        return fields;
    const bool given = fields.compression == kBitfields || fields.compression == kAlphaBitfields;
    if (!given) {
        // Without fields of its own: five bits a colour in 16, eight in 32.
        fields.masks = fields.bits == 16 ? std::array<quint32, 4>{0x7c00, 0x03e0, 0x001f, 0}
                                         : std::array<quint32, 4>{0xff0000, 0xff00, 0xff, 0};
        return fields;
    }
    // Three masks, four with an alpha: in the header where it has room, after it otherwise.
    const int count = fields.compression == kAlphaBitfields || fields.header >= 56 ? 4 : 3;
    if (head.size() < kMasksAt + count * 4)
        return std::nullopt;
    for (int i = 0; i < count; ++i)
        fields.masks[size_t(i)] = Bytes::le32(bytes + kMasksAt + i * 4);
    return fields;
}

qint64 BmpFields::leastPixelBytes() const
{
    // Any other compression gives 0, since its coded size is not fixed.
    if (compression != kRgb && compression != kBitfields && compression != kAlphaBitfields)
        return 0;
    // A row takes less than 2^47 bytes (a side of 2^31 pixels of 65535 bits); rows as many as
    // the height would count past 64 bits, and so more than any file holds.
    const qint64 row = (std::abs(width) * bits + 31) / 32 * 4;
    const qint64 rows = std::abs(height);
    // The result is capped at the largest qint64 when the product would not fit.
    if (rows != 0 && row > std::numeric_limits<qint64>::max() / rows)
        return std::numeric_limits<qint64>::max();
    return row * rows;
}

int BmpFields::widthOf(quint32 mask)
{
    if (mask == 0)
        return 0;
    const int width = std::popcount(mask);
    // Mask 0x03e0 has 5 bits, and shifted down by 5 it is 0x1f, or 2^5 - 1, so its width is 5.
    // Mask 0x05 gives 5 against 3, so -1. The shift is done in 64 bits so that a full 32-bit mask
    // works.
    return (mask >> shiftOf(mask)) == (quint64(1) << width) - 1 ? width : -1;
}

int BmpFields::shiftOf(quint32 mask)
{
    // An empty mask gets 0 here, not the 32 that countr_zero would return for it.
    return mask == 0 ? 0 : std::countr_zero(mask);
}

int BmpFields::widened(quint32 value, int width)
{
    // For five bits of 31: 31 << 3 is 248, then 248 | 248 >> 5 is 255 and the loop ends. For one
    // bit, each pass doubles the filled bits: 128, 192, 240, 255.
    int result = int(value << (8 - width)) & 0xff;
    for (int filled = width; filled < 8; filled *= 2)
        result |= result >> filled;
    return result;
}

int BmpFields::widestColour() const
{
    int widest = 0;
    for (const Field field : {Red, Green, Blue})
        widest = std::max(widest, widthOf(masks[field]));
    return widest;
}

bool BmpFields::readShort() const
{
    bool shorter = false;
    // The alpha mask is checked too, so any field wider than 8 bits, or not one run of bits, rules
    // widening out.
    for (const quint32 mask : masks) {
        const int width = widthOf(mask);
        if (width < 0 || width > 8)
            return false;
        shorter = shorter || (width > 0 && width < 8);
    }
    return shorter;
}

void BmpFields::widen(QImage &picture) const
{
    const QImage::Format format = picture.format();
    // Only the two 32-bit formats are walked, and every other picture is left as read.
    if (!readShort() || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32))
        return;
    const auto widenedField = [this](int sample, Field field) {
        const int width = widthOf(masks[field]);
        // The field's value is the top width bits of the 8-bit sample, so a five-bit 248 gives 31
        // again before widening.
        return width > 0 && width < 8 ? widened(quint32(sample) >> (8 - width), width) : sample;
    };
    // In an RGB32 picture the alpha is left as it is.
    const bool alpha = format == QImage::Format_ARGB32;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(widenedField(qRed(pixel), Red), widenedField(qGreen(pixel), Green),
                            widenedField(qBlue(pixel), Blue),
                            alpha ? widenedField(qAlpha(pixel), Alpha) : qAlpha(pixel));
        }
    }
}
