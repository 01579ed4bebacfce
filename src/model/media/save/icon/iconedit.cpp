/*
 * Turns an edit of an icon's shown picture into the geometry each stored size takes, and moves and
 * re-encodes PNG sizes. The constructor replays the steps once on the original picture to set the
 * three flags. geometryOf then replays them on any size, leaving out crops when the edit moves
 * only. movedPng decodes a PNG, applies that geometry and encodes it again through png.
 * addPngParts stands apart: it gathers the parts a PNG size holds into a file's holdings.
 */
#include "model/media/save/icon/iconedit.h"

#include "model/logging.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/pngchunks.h"
#include "model/media/save/icon/pixelgrid.h"
#include "model/media/save/png/pngsave.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>

#include <utility>

namespace {

// The compression a PNG file is saved at: the sizes of an icon are written alike.
constexpr int kPngQuality = 30;

QSize storedSizeOf(QSize upright, int orientation)
{
    // A quarter turn in the orientation swaps the sides: an upright 48x32 picture is stored as
    // 32x48.
    return orientation & QImageIOHandler::TransformationRotate90 ? upright.transposed() : upright;
}

} // namespace

IconEdit::IconEdit(const FormatKeeping::Request &request)
    : m_steps(request.steps)
    , m_orientation(request.orientation)
{
    // Starts as geometryOf does, from the stored size and the orientation, so the flags describe
    // what geometryOf will apply.
    EditGeometry shown(storedSizeOf(request.original.size(), m_orientation), m_orientation);
    for (const EditGeometry::Step &step : m_steps)
        shown.apply(step);
    m_keepsPixels = shown.keepsPixels();
    // Crops leave the picture whole only where each took all of it.
    m_movesOnly = m_keepsPixels && shown.size() == shown.turnedSize();
    m_movesNothing = m_movesOnly && shown.turn() == EditGeometry::Turn::None;
}

EditGeometry IconEdit::geometryOf(QSize size) const
{
    EditGeometry geometry(size, m_orientation);
    for (const EditGeometry::Step &step : m_steps) {
        // A crop of the whole shown picture is no crop of another size's pixels.
        if (!m_movesOnly || step.kind != EditGeometry::Step::Kind::Crop)
            geometry.apply(step);
    }
    return geometry;
}

QByteArray IconEdit::movedPng(const QByteArray &png, QSize &size) const
{
    ImageReaderLimits::apply();
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The orientation reaches the pixels through geometryOf, so the reader must not apply it too.
    reader.setAutoTransform(false);
    QImage picture;
    // The declared size is checked from the header before any pixels are decoded.
    if (!ImageReaderLimits::allowsDeclaredSize(reader.size()) || !reader.read(&picture)) {
        qCWarning(lcModel, "A PNG picture of the icon does not decode: %s", qUtf8Printable(reader.errorString()));
        return {};
    }
    // Set before the geometry check, so a caller gets the stored size even when the result is
    // empty.
    size = picture.size();
    const EditGeometry geometry = geometryOf(size);
    if (!geometry.keepsPixels())
        return {};
    return IconEdit::png(PixelGrid::turned(picture, geometry.turn(), geometry.region()));
}

QByteArray IconEdit::png(const QImage &picture)
{
    return picture.isNull() ? QByteArray() : FormatKeeping::encode(picture, "png", kPngQuality);
}

void IconEdit::addPngParts(const QByteArray &data, FormatKeeping::Holdings &held)
{
    const std::optional<std::vector<PngChunks::Chunk>> chunks = PngChunks::list(data);
    if (!chunks)
        return;
    std::vector<FormatKeeping::FilePart> parts = PngSave::holdings(data).parts;
    for (const PngChunks::Chunk &chunk : *chunks) {
        if (chunk.type == "eXIf") {
            parts.push_back({FormatKeeping::FilePart::Kind::Chunk, chunk.type});
            break;
        }
    }
    // Seeded with parts already held from earlier sizes, so each part is added once across the
    // whole file.
    QSet<QByteArray> named;
    for (const FormatKeeping::FilePart &part : held.parts)
        named.insert(FormatKeeping::partKey(part));
    for (FormatKeeping::FilePart &part : parts) {
        if (!named.contains(FormatKeeping::partKey(part))) {
            named.insert(FormatKeeping::partKey(part));
            held.parts.push_back(std::move(part));
        }
    }
}
