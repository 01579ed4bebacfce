#include "model/media/save/jpeg/jpegsave.h"

#include "model/media/jpeg/jpegtransform.h"

#include <algorithm>
#include <optional>

namespace JpegSave {

namespace {

using Step = EditGeometry::Step;
using Why = MetadataShortfall::Unwritten::Why;

bool turnsOrMirrors(const std::vector<Step> &steps)
{
    return std::any_of(steps.cbegin(), steps.cend(), [](const Step &step) {
        return step.kind != Step::Kind::Other && step.kind != Step::Kind::Crop;
    });
}

// The edit as it moves the source's stored picture; nothing where the source's data cannot stand
// in for the picture: no JPEG source, or one whose picture in memory is not its whole picture.
std::optional<EditGeometry> editOfSource(const FormatKeeping::Request &request)
{
    if (request.source.isEmpty() || !request.sourceHeader)
        return std::nullopt;
    EditGeometry geometry(request.sourceHeader->size, request.orientation);
    // The picture in memory must be the file's whole picture for its data to stand in.
    if (geometry.size() != request.original.size())
        return std::nullopt;
    for (const Step &step : request.steps)
        geometry.apply(step);
    return geometry;
}

// The source turned, mirrored or cropped by plan on its own blocks, with its every segment (those
// of request.metadataSource, which point at what the saved file holds after its picture). The
// copied segments hold the old orientation: the table never writes them without the metadata
// brought up to date. Nor is the picture encoded again instead: what cannot be carried over is
// said, and an orientation that cannot be reset leaves nothing to write.
FormatKeeping::Written turnedWithoutLoss(const FormatKeeping::Request &request, const JpegTransform::Plan &plan)
{
    QByteArray why;
    // The table reads back the file written whole, as the picture edited: the turn is not read
    // back twice.
    FormatKeeping::Written written = FormatKeeping::Written::of(
        JpegTransform::apply(request.metadataSource, *request.sourceHeader, plan, &why, false));
    // Data libjpeg cannot turn whole is damaged: an encode of the picture in its place would
    // write the damage back as picture.
    if (written.bytes.isEmpty())
        written.shortfall.unwritten = {Why::LosslessTurn, 0, why};
    return written;
}

// The picture encoded again. Pixels moved but not changed keep the quality they were encoded at:
// the file's own tables, sampling and colours (a CMYK or YCCK file's from its own samples), or
// where it cannot be encoded so, the quality its tables are nearest to.
QByteArray encoded(const FormatKeeping::Request &request, const std::optional<EditGeometry> &geometry)
{
    int quality = request.quality;
    if (geometry && geometry->keepsPixels()) {
        QByteArray moved = JpegTransform::encodeLike(request.source, *request.sourceHeader, request.picture, *geometry);
        if (!moved.isEmpty())
            return moved;
        // Qt's writer has no inks: a file of them that encodeLike was to keep is not written.
        if (request.held.cmyk)
            return {};
        if (request.sourceHeader->quality > 0)
            quality = request.sourceHeader->quality;
    }
    return FormatKeeping::encode(FormatKeeping::storedDepth(request), "jpeg", quality);
}

} // namespace

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(file);
    return layout ? holdingsOf(*layout) : FormatKeeping::Holdings();
}

FormatKeeping::Holdings holdingsOf(const JpegTransform::Layout &layout)
{
    FormatKeeping::Holdings held;
    held.cmyk = JpegTransform::holdsInks(layout);
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    // The inks of a CMYK or YCCK file are kept where its own data or samples are written again:
    // an edit that only moves its pixels, of the whole picture it holds.
    FormatKeeping::Kept kept;
    if (!request.held.cmyk || !request.sameFormat())
        return kept;
    const std::optional<EditGeometry> geometry = editOfSource(request);
    if (geometry && geometry->keepsPixels())
        kept.helds |= MetadataShortfall::Held::ColourModel;
    return kept;
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    const std::optional<EditGeometry> geometry = editOfSource(request);
    if (const std::optional<JpegTransform::Plan> plan
        = geometry ? JpegTransform::plan(*request.sourceHeader, *geometry) : std::nullopt)
        return turnedWithoutLoss(request, *plan);
    FormatKeeping::Written written = FormatKeeping::Written::of(encoded(request, geometry));
    // Quality is lost where the file's own data should have stood in: a JPEG turned or mirrored,
    // or one whose data could not be used at all. A crop alone that does not start on a block, a
    // rescale or another format is an encode whatever the file.
    written.shortfall.encodedAgain = request.sameFormat() && EditGeometry::movesPixelsOnly(request.steps)
                                     && (turnsOrMirrors(request.steps) || request.source.isEmpty());
    return written;
}

} // namespace JpegSave
