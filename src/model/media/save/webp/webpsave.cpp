#include "model/media/save/webp/webpsave.h"

#include "model/logging.h"
#include "model/media/save/bytes.h"

namespace WebpSave {

namespace {

using Held = MetadataShortfall::Held;

// Qt's WebP writer encodes lossless at this quality, and lossy below it.
constexpr int kLosslessQuality = 100;

} // namespace

// A RIFF file whose first picture chunk says lossy (VP8) or lossless (VP8L).
FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP")
        return held;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray type = file.mid(at, 4);
        const quint32 size = Bytes::le32(file.constData() + at + 4);
        if (type == "VP8X" && size >= 1 && at + 9 <= file.size())
            held.alpha = held.alpha || (file.at(at + 8) & 0x10);
        if (type == "ALPH")
            held.alpha = true;
        if (type == "VP8L") {
            held.ownCompression = true;
            // The lossless bit stream says in its header whether its alpha is used.
            if (at + 13 <= file.size())
                held.alpha = held.alpha || (Bytes::le32(file.constData() + at + 9) >> 28 & 1);
            break;
        }
        if (type == "VP8 ")
            break;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    return {request.sameFormat() ? FormatKeeping::Helds(Held::Alpha) | Held::Compression : Held::Alpha, {}};
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    // A lossless file is written lossless again, which the table reads back to be sure.
    const bool lossless = request.sameFormat() && request.held.ownCompression;
    written.bytes = FormatKeeping::encode(request.picture, "webp", lossless ? kLosslessQuality : request.quality);
    written.exact = lossless;
    written.shortfall.encodedAgain
        = request.sameFormat() && !lossless && !request.source.isEmpty() && EditGeometry::movesPixelsOnly(request.steps);
    return written;
}

} // namespace WebpSave
