#include "model/media/save/bmp/bmpsave.h"

#include "model/logging.h"
#include "model/media/bmpfields.h"
#include "model/media/save/bytes.h"

#include <QImage>

#include <limits>
#include <optional>

namespace BmpSave {

namespace {

using Held = MetadataShortfall::Held;
using Masks = std::array<quint32, 4>;

// Where a version 4 or 5 header keeps its colour space: its kind, then the end points and the
// gammas of a calibrated one; a version 5 header then its rendering intent and where its profile
// lies (from the header's start) and how long it is.
constexpr qsizetype kSpaceAt = BmpFields::kFileHeader + 56;
constexpr qsizetype kCalibrationBytes = 36 + 12;
constexpr qsizetype kIntentAt = BmpFields::kFileHeader + 108;
constexpr qsizetype kProfileAt = BmpFields::kFileHeader + 112;
constexpr quint32 kV4Header = 108;

// The kinds of colour space: calibrated by the header's end points and gammas, sRGB (and the
// system's, which is sRGB), and a profile in the file or named by it.
constexpr quint32 kCalibrated = 0;
constexpr quint32 kSrgb = 0x73524742;
constexpr quint32 kProfileLinked = 0x4c494e4b;
constexpr quint32 kProfileEmbedded = 0x4d424544;
// Rendering intent: LCS_GM_IMAGES (perceptual).
constexpr quint32 kPerceptual = 4;

const Masks kArgb{0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u};

using Bytes::appendLe16;
using Bytes::appendLe32;

// The colour space a BMP's header names.
struct ColourSpace {
    quint32 kind = kSrgb;
    QByteArray calibration = QByteArray(kCalibrationBytes, '\0');
    quint32 intent = kPerceptual;
    // An embedded profile, or a linked profile's file name.
    QByteArray profile;

    // Something readers show the picture by beyond plain sRGB.
    bool named() const { return kind == kCalibrated || kind == kProfileLinked || kind == kProfileEmbedded; }
};

// The colour space of a BMP file; sRGB where its header names none or what it names does not lie
// in the file.
ColourSpace colourSpaceOf(const QByteArray &file, const BmpFields &fields)
{
    ColourSpace space;
    if (fields.header < kV4Header || file.size() < kSpaceAt + 4 + kCalibrationBytes)
        return space;
    space.kind = Bytes::le32(file.constData() + kSpaceAt);
    space.calibration = file.mid(kSpaceAt + 4, kCalibrationBytes);
    if (space.kind != kProfileLinked && space.kind != kProfileEmbedded)
        return space;
    if (fields.header < BmpFields::kV5Header || file.size() < kProfileAt + 8)
        return {};
    space.intent = Bytes::le32(file.constData() + kIntentAt);
    const quint64 at = quint64(BmpFields::kFileHeader) + Bytes::le32(file.constData() + kProfileAt);
    const quint64 size = Bytes::le32(file.constData() + kProfileAt + 4);
    if (size == 0 || at > quint64(file.size()) || size > quint64(file.size()) - at)
        return {};
    space.profile = file.mid(qsizetype(at), qsizetype(size));
    return space;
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

// Fields a 16-bit pixel can be written in again: colours of one run of 1 to 8 bits each, an
// alpha of at most 8 bits or none.
bool writableSixteen(const BmpFields &fields)
{
    if (fields.bits != 16)
        return false;
    for (const quint32 mask : fields.masks) {
        const int width = BmpFields::widthOf(mask);
        if (width < 0 || width > 8)
            return false;
    }
    return fields.masks[BmpFields::Red] && fields.masks[BmpFields::Green] && fields.masks[BmpFields::Blue];
}

// A pixel's samples in fields, each rounded to its field's levels; exact stays true where each
// sample is a level of its field as widen() states it.
quint32 packed(QRgb pixel, const Masks &masks, bool &exact)
{
    const int samples[] = {qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
    quint32 value = 0;
    for (size_t field = 0; field < masks.size(); ++field) {
        const int width = BmpFields::widthOf(masks[field]);
        if (width <= 0)
            continue;
        const quint32 most = (quint32(1) << width) - 1;
        const quint32 level = (quint32(samples[field]) * most + 127) / 255;
        exact = exact && (width == 8 || BmpFields::widened(level, width) == samples[field]);
        value |= level << BmpFields::shiftOf(masks[field]);
    }
    return value;
}

// The version 5 header of a picture of size and bits a pixel, with its masks and colour space,
// for pixelBytes of pixels after it and the profile after them.
QByteArray headerOf(const QImage &picture, int bits, const Masks &masks, const ColourSpace &space,
                    quint32 pixelBytes)
{
    const quint32 offset = quint32(BmpFields::kFileHeader + BmpFields::kV5Header);
    QByteArray bytes;
    bytes.append("BM");
    appendLe32(bytes, offset + pixelBytes + quint32(space.profile.size()));
    appendLe32(bytes, 0); // reserved
    appendLe32(bytes, offset);
    appendLe32(bytes, BmpFields::kV5Header);
    appendLe32(bytes, quint32(picture.width()));
    // Positive: the rows go from the bottom up, as every reader takes them.
    appendLe32(bytes, quint32(picture.height()));
    appendLe16(bytes, 1); // planes
    appendLe16(bytes, quint16(bits));
    appendLe32(bytes, bits == 24 ? BmpFields::kRgb : BmpFields::kBitfields);
    appendLe32(bytes, pixelBytes);
    appendLe32(bytes, quint32(qMax(0, picture.dotsPerMeterX())));
    appendLe32(bytes, quint32(qMax(0, picture.dotsPerMeterY())));
    appendLe32(bytes, 0); // colours used
    appendLe32(bytes, 0); // colours important
    for (const quint32 mask : masks)
        appendLe32(bytes, bits == 24 ? 0 : mask);
    appendLe32(bytes, space.kind);
    bytes.append(space.calibration);
    appendLe32(bytes, space.intent);
    // The profile's place counts from the header's start.
    appendLe32(bytes, space.profile.isEmpty() ? 0 : BmpFields::kV5Header + pixelBytes);
    appendLe32(bytes, quint32(space.profile.size()));
    appendLe32(bytes, 0); // reserved
    return bytes;
}

// picture as a BMP file of bits a pixel (16 or 32 in masks, 24 as blue, green and red) under a
// version 5 header naming space; exact says whether every sample is a level of its field.
// Empty when the picture is too large for the format's sizes.
QByteArray encoded(const QImage &picture, int bits, const Masks &masks, const ColourSpace &space, bool &exact)
{
    exact = true;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const quint64 rowBytes = (quint64(argb.width()) * quint64(bits) + 31) / 32 * 4;
    const quint64 pixelBytes = rowBytes * quint64(argb.height());
    const quint64 total = quint64(BmpFields::kFileHeader + BmpFields::kV5Header) + pixelBytes
                          + quint64(space.profile.size());
    if (argb.isNull() || total > std::numeric_limits<quint32>::max()) {
        qCWarning(lcModel, "The picture is too large for a BMP file of %d bits a pixel", bits);
        return {};
    }
    QByteArray bytes = headerOf(argb, bits, masks, space, quint32(pixelBytes));
    bytes.reserve(qsizetype(total));
    const QByteArray padding(qsizetype(rowBytes) - qsizetype(argb.width()) * bits / 8, '\0');
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (bits == 24) {
                const char sample[] = {char(qBlue(line[x])), char(qGreen(line[x])), char(qRed(line[x]))};
                bytes.append(sample, 3);
            } else if (bits == 16) {
                appendLe16(bytes, quint16(packed(line[x], masks, exact)));
            } else {
                appendLe32(bytes, packed(line[x], masks, exact));
            }
        }
        bytes.append(padding);
    }
    return bytes + space.profile;
}

} // namespace

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    const std::optional<BmpFields> fields = BmpFields::of(file.left(BmpFields::kHeadBytes));
    if (!fields)
        return held;
    // A palette's pixels of fewer than 8 bits; the widest field of a pixel given by fields.
    if (fields->bits == 1 || fields->bits == 2 || fields->bits == 4)
        held.bitsPerSample = fields->bits;
    else if (fields->widestColour() > 0)
        held.bitsPerSample = fields->widestColour();
    held.alpha = fields->masks[BmpFields::Alpha] != 0;
    // A BMP holds no metadata but the colour space its header may name.
    const ColourSpace space = colourSpaceOf(file, *fields);
    held.metadata = space.named();
    // Uncompressed pixels take the bytes their sides say; an embedded profile may follow them.
    if (const qint64 pixels = fields->leastPixelBytes(); pixels > 0 && pixels <= file.size()) {
        qint64 end = qint64(fields->pixelsAt) + pixels;
        if (!space.profile.isEmpty() && fields->header >= BmpFields::kV5Header)
            end = qMax(end, qint64(BmpFields::kFileHeader) + qint64(Bytes::le32(file.constData() + kProfileAt))
                                + space.profile.size());
        FormatKeeping::addFollowing(held, file, end);
    }
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    FormatKeeping::Helds kept;
    // The file's alpha not read with its picture would be lost written without it.
    if (!request.held.alpha || request.picture.hasAlphaChannel())
        kept |= Held::Alpha;
    // Fields wider than 8 bits are read at 8 and written so.
    if (request.held.bitsPerSample <= 8)
        kept |= Held::BitDepth;
    return {kept, {}};
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    const QImage &picture = request.picture;
    const std::optional<BmpFields> fields
        = request.sameFormat() ? BmpFields::of(request.source.left(BmpFields::kHeadBytes)) : std::nullopt;
    const ColourSpace space = fields ? colourSpaceOf(request.source, *fields) : ColourSpace();
    const bool translucent = picture.hasAlphaChannel() && !allOpaque(picture);
    const bool alpha = (fields && request.held.alpha) || translucent;
    bool exact = true;
    if (fields && writableSixteen(*fields) && (!translucent || fields->masks[BmpFields::Alpha] != 0))
        written.bytes = encoded(picture, 16, fields->masks, space, exact);
    else if (alpha)
        written.bytes = encoded(picture, 32, kArgb, space, exact);
    else if (space.named())
        written.bytes = encoded(picture, 24, {}, space, exact);
    else
        written.bytes = FormatKeeping::encode(FormatKeeping::storedDepth(request), "bmp", request.quality);
    // A picture whose samples are not all levels of the file's fields is written to the nearest.
    written.exact = exact;
    // The colour space, the one piece of metadata a BMP holds, went with the header.
    written.metadataCarried = space.named();
    return written;
}

} // namespace BmpSave
