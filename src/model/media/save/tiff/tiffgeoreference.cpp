#include "model/media/save/tiff/tiffgeoreference.h"

#include "model/media/save/tiff/tifftags.h"

#include <array>
#include <vector>

namespace TiffGeoreference {

namespace {

constexpr uint32_t kPixelScale = 33550;
constexpr uint32_t kTiepoints = 33922;
constexpr uint32_t kTransformation = 34264;
constexpr uint32_t kKeyDirectory = 34735;
constexpr uint32_t kDoubleParameters = 34736;
constexpr uint32_t kTextParameters = 34737;
constexpr int kRasterTypeKey = 1025;
constexpr int kPixelIsPoint = 2;

// Whether the raster's coordinates name pixel centres (PixelIsPoint) rather than the corner of
// the first pixel's area, as the key directory says.
bool pixelIsPoint(const TiffTags &tags)
{
    const std::vector<double> keys = tags.numbers(kKeyDirectory);
    if (keys.size() < 4)
        return false;
    for (size_t at = 4; at + 4 <= keys.size(); at += 4) {
        if (int(keys[at]) == kRasterTypeKey && keys[at + 1] == 0)
            return int(keys[at + 3]) == kPixelIsPoint;
    }
    return false;
}

using Matrix = std::array<double, 16>;

} // namespace

PixelMap pixelMapOf(const EditGeometry &geometry)
{
    using Turn = EditGeometry::Turn;
    const int lastU = geometry.storedSize().width() - 1;
    const int lastV = geometry.storedSize().height() - 1;
    PixelMap map;
    // Where the stored picture turned whole has its pixel (X, Y) in the stored one.
    switch (geometry.turn()) {
    case Turn::None:
        break;
    case Turn::FlipHorizontal:
        map = {-1, 0, lastU, 0, 1, 0};
        break;
    case Turn::FlipVertical:
        map = {1, 0, 0, 0, -1, lastV};
        break;
    case Turn::Rotate180:
        map = {-1, 0, lastU, 0, -1, lastV};
        break;
    case Turn::Transpose:
        map = {0, 1, 0, 1, 0, 0};
        break;
    case Turn::Transverse:
        map = {0, -1, lastU, -1, 0, lastV};
        break;
    case Turn::Rotate90:
        map = {0, 1, 0, -1, 0, lastV};
        break;
    case Turn::Rotate270:
        map = {0, -1, lastU, 1, 0, 0};
        break;
    }
    // The edited picture starts at the region's corner of the turned one.
    const QPoint corner = geometry.region().topLeft();
    map.c += map.a * corner.x() + map.b * corner.y();
    map.f += map.d * corner.x() + map.e * corner.y();
    return map;
}

bool holds(const TiffTags &tags)
{
    return tags.has(kPixelScale) || tags.has(kTiepoints) || tags.has(kTransformation);
}

void remove(TiffTags &tags)
{
    for (const uint32_t tag : {kPixelScale, kTiepoints, kTransformation, kKeyDirectory, kDoubleParameters, kTextParameters})
        tags.remove(tag);
}

void restate(TiffTags &tags, const PixelMap &map)
{
    // Raster coordinates of the edited picture (x, y) to the stored one's (u, v), where the
    // raster's coordinates are continuous: a mirrored area's corner is the far edge of its
    // last pixel.
    const bool point = pixelIsPoint(tags);
    const double c = point ? map.c : map.c + 0.5 - 0.5 * (map.a + map.b);
    const double f = point ? map.f : map.f + 0.5 - 0.5 * (map.d + map.e);
    const bool cropOnly = map.a == 1 && map.e == 1 && map.b == 0 && map.d == 0;

    std::vector<double> tiepoints = tags.numbers(kTiepoints);
    const std::vector<double> scale = tags.numbers(kPixelScale);
    std::vector<double> transformation = tags.numbers(kTransformation);
    if (tiepoints.size() < 6)
        tiepoints.clear();
    if (transformation.size() < 16)
        transformation.clear();
    // A scale and one tie point are a transformation of their own, which a turn or a mirror
    // has to be stated as.
    if (!cropOnly && transformation.empty() && scale.size() >= 3 && tiepoints.size() == 6) {
        const double i = tiepoints[0], j = tiepoints[1], k = tiepoints[2];
        const double x = tiepoints[3], y = tiepoints[4], z = tiepoints[5];
        transformation = {scale[0], 0, 0, x - i * scale[0], 0, -scale[1], 0, y + j * scale[1],
                          0, 0, scale[2], z - k * scale[2], 0, 0, 0, 1};
        tiepoints.clear();
        tags.remove(kTiepoints);
    }
    if (!cropOnly)
        tags.remove(kPixelScale);
    if (!tiepoints.empty()) {
        // Each tie point's raster place in the edited picture: the map's turn is orthogonal, its
        // inverse its transpose.
        for (size_t at = 0; at + 6 <= tiepoints.size(); at += 6) {
            const double u = tiepoints[at] - c;
            const double v = tiepoints[at + 1] - f;
            tiepoints[at] = map.a * u + map.d * v;
            tiepoints[at + 1] = map.b * u + map.e * v;
        }
        tags.setDoubles(kTiepoints, tiepoints, "ModelTiepointTag");
    }
    if (!transformation.empty()) {
        Matrix turned {};
        for (int row = 0; row < 4; ++row) {
            const double *m = transformation.data() + 4 * row;
            turned[4 * row] = m[0] * map.a + m[1] * map.d;
            turned[4 * row + 1] = m[0] * map.b + m[1] * map.e;
            turned[4 * row + 2] = m[2];
            turned[4 * row + 3] = m[0] * c + m[1] * f + m[3];
        }
        tags.setDoubles(kTransformation, std::vector<double>(turned.begin(), turned.end()),
                        "ModelTransformationTag");
    }
}

} // namespace TiffGeoreference
