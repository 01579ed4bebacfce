#include "model/media/save/webp/webpsave.h"

#include "model/logging.h"
#include "model/media/save/bytes.h"

#include <QSet>

namespace WebpSave {

namespace {

using Held = MetadataShortfall::Held;

// Qt's WebP writer encodes lossless at this quality, and lossy below it.
constexpr int kLosslessQuality = 100;

} // namespace

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    held.metadata = false;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP")
        return held;
    static const QByteArrayList known{"VP8X", "VP8 ", "VP8L", "ALPH", "ANIM", "ANMF", "ICCP", "EXIF", "XMP "};
    int frames = 0;
    bool picture = false;
    QSet<QByteArray> named;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray type = file.mid(at, 4);
        const quint32 size = Bytes::le32(file.constData() + at + 4);
        const bool whole = qint64(size) <= file.size() - at - 8;
        if (type == "VP8X" && size >= 1 && whole)
            held.alpha = held.alpha || (file.at(at + 8) & 0x10);
        if (type == "ALPH")
            held.alpha = true;
        // The first picture tells its coding; a lossless bit stream tells in its header
        // whether its alpha is used.
        if (type == "VP8L" && !picture) {
            held.ownCompression = true;
            if (at + 13 <= file.size())
                held.alpha = held.alpha || (Bytes::le32(file.constData() + at + 9) >> 28 & 1);
        }
        picture = picture || type == "VP8L" || type == "VP8 ";
        frames += type == "ANMF" ? 1 : 0;
        held.metadata = held.metadata || type == "ICCP" || type == "EXIF" || type == "XMP ";
        if (!known.contains(type) && !named.contains(type)) {
            named.insert(type);
            held.parts.push_back({FormatKeeping::FilePart::Kind::Chunk, type});
        }
        if (!whole)
            break;
        at += 8 + qsizetype(size) + (size & 1);
    }
    held.frames = qMax(1, frames);
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    FormatKeeping::Kept kept;
    kept.helds = request.sameFormat() ? FormatKeeping::Helds(Held::Alpha) | Held::Compression : Held::Alpha;
    // A lossy picture can only be encoded anew, which the save says where the edit itself made
    // no new pixels (a turn, a mirror, a crop).
    kept.encodedAgain = request.sameFormat() && !request.held.ownCompression && !request.source.isEmpty()
                        && EditGeometry::movesPixelsOnly(request.steps);
    return kept;
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    // A lossless file is written lossless again, which the table reads back to be sure.
    const bool lossless = request.sameFormat() && request.held.ownCompression;
    written.bytes = FormatKeeping::encode(request.picture, "webp", lossless ? kLosslessQuality : request.quality);
    written.exact = lossless;
    return written;
}

} // namespace WebpSave
