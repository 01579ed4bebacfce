#include "model/media/save/webp/webpsave.h"

#include "model/logging.h"

namespace WebpSave {

namespace {

using Held = MetadataShortfall::Held;

// Qt's WebP writer encodes lossless at this quality, and lossy below it.
constexpr int kLosslessQuality = 100;

// Only turns, mirrors and crops: the edit itself made no new pixels, so whatever the picture
// loses is the encoder's.
bool movesPixelsOnly(const FormatKeeping::Request &request)
{
    EditGeometry geometry(request.original.size(), 0);
    for (const EditGeometry::Step &step : request.steps)
        geometry.apply(step);
    return geometry.keepsPixels();
}

} // namespace

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    const bool fromWebp = !request.source.isEmpty() && FormatKeeping::formatName(request.sourceFormat) == "webp";
    const FormatKeeping::Holdings held = fromWebp ? FormatKeeping::holdingsOf(request.source, "webp") : FormatKeeping::Holdings();
    const bool lossless = held.ownCompression;
    written.bytes = FormatKeeping::encode(request.picture, "webp", lossless ? kLosslessQuality : request.quality);
    if (written.bytes.isEmpty())
        return written;
    if (lossless && !FormatKeeping::holdingsOf(written.bytes, "webp").ownCompression) {
        // A writer that would not encode lossless: the file keeps its pixels by being left as
        // it is.
        qCWarning(lcModel, "Not saving: the WebP writer did not keep the picture lossless");
        written.bytes.clear();
        written.shortfall.unkept = Held::Compression;
        return written;
    }
    written.shortfall.encodedAgain = fromWebp && !lossless && movesPixelsOnly(request);
    return written;
}

} // namespace WebpSave
