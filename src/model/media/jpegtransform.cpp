#include "model/media/jpegtransform.h"

#include "model/logging.h"

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace {

using Turn = EditGeometry::Turn;

// The standard luminance quantization table, row by row.
constexpr std::array<int, 64> kStandardLuminance = {
    16, 11, 10, 16, 24, 40, 51, 61,      12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56,      14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77,    24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101,  72, 92, 95, 98, 112, 100, 103, 99};

// Where the n-th value of a stored table (which lists them in zigzag order) lies in a block.
constexpr std::array<int, 64> kZigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

struct Handle {
    tjhandle handle;
    explicit Handle(tjhandle h)
        : handle(h)
    {
    }
    ~Handle()
    {
        if (handle)
            tjDestroy(handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
};

// The quality whose standard table is nearest to table; exact for files written by the usual
// encoders.
int estimatedQuality(const std::array<int, 64> &table)
{
    int best = 0;
    long bestDistance = -1;
    for (int quality = 1; quality <= 100; ++quality) {
        const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
        long distance = 0;
        for (int i = 0; i < 64; ++i) {
            const int expected
                = std::clamp((kStandardLuminance[kZigzag[i]] * scale + 50) / 100, 1, 255);
            distance += std::abs(expected - table[i]);
        }
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = quality;
        }
    }
    return best;
}

// Walks the marker segments up to the picture data: the luminance table and the coding.
void readSegments(const QByteArray &bytes, JpegTransform::Layout &layout)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xff)
            return;
        const unsigned char marker = data[pos + 1];
        if (marker == 0xff) { // fill byte
            ++pos;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            pos += 2;
            continue;
        }
        if (marker == 0xda || marker == 0xd9)
            return;
        const int length = (data[pos + 2] << 8) | data[pos + 3];
        const qsizetype end = pos + 2 + length;
        if (length < 2 || end > size)
            return;
        if (marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce)
            layout.progressive = true;
        if (marker == 0xdb) {
            qsizetype at = pos + 4;
            while (at < end) {
                const bool wide = (data[at] >> 4) != 0;
                const int id = data[at] & 0x0f;
                const qsizetype tableEnd = at + 1 + (wide ? 128 : 64);
                if (tableEnd > end)
                    break;
                if (id == 0) {
                    std::array<int, 64> table {};
                    for (int i = 0; i < 64; ++i)
                        table[i] = wide ? (data[at + 1 + 2 * i] << 8) | data[at + 2 + 2 * i]
                                        : data[at + 1 + i];
                    layout.quality = estimatedQuality(table);
                }
                at = tableEnd;
            }
        }
        pos = end;
    }
}

bool transposes(Turn turn)
{
    return turn == Turn::Transpose || turn == Turn::Transverse || turn == Turn::Rotate90
           || turn == Turn::Rotate270;
}

int operationOf(Turn turn)
{
    switch (turn) {
    case Turn::None:
        return TJXOP_NONE;
    case Turn::FlipHorizontal:
        return TJXOP_HFLIP;
    case Turn::FlipVertical:
        return TJXOP_VFLIP;
    case Turn::Transpose:
        return TJXOP_TRANSPOSE;
    case Turn::Transverse:
        return TJXOP_TRANSVERSE;
    case Turn::Rotate90:
        return TJXOP_ROT90;
    case Turn::Rotate180:
        return TJXOP_ROT180;
    case Turn::Rotate270:
        return TJXOP_ROT270;
    }
    return TJXOP_NONE;
}

} // namespace

std::optional<JpegTransform::Layout> JpegTransform::inspect(const QByteArray &bytes)
{
    if (bytes.size() < 4 || uchar(bytes[0]) != 0xff || uchar(bytes[1]) != 0xd8)
        return std::nullopt;
    const Handle decoder(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = -1;
    int colorspace = -1;
    if (!decoder.handle
        || tjDecompressHeader3(decoder.handle, reinterpret_cast<const unsigned char *>(bytes.constData()),
                               static_cast<unsigned long>(bytes.size()), &width, &height, &subsampling,
                               &colorspace)
               != 0
        || subsampling < 0 || subsampling >= TJ_NUMSAMP) {
        return std::nullopt;
    }
    Layout layout;
    layout.size = QSize(width, height);
    layout.block = QSize(tjMCUWidth[subsampling], tjMCUHeight[subsampling]);
    readSegments(bytes, layout);
    return layout;
}

std::optional<JpegTransform::Plan> JpegTransform::plan(const Layout &layout, const EditGeometry &geometry)
{
    if (!geometry.keepsPixels() || geometry.storedSize() != layout.size || layout.size.isEmpty())
        return std::nullopt;
    Plan plan;
    plan.turn = geometry.turn();
    // The partial blocks at the stored right and bottom edges that this turn would move.
    const Turn t = plan.turn;
    const bool movesRight = t == Turn::FlipHorizontal || t == Turn::Transverse || t == Turn::Rotate180
                            || t == Turn::Rotate270;
    const bool movesBottom = t == Turn::FlipVertical || t == Turn::Transverse || t == Turn::Rotate180
                             || t == Turn::Rotate90;
    const int width = layout.size.width();
    const int height = layout.size.height();
    const int keptWidth = movesRight ? width - width % layout.block.width() : width;
    const int keptHeight = movesBottom ? height - height % layout.block.height() : height;
    if (keptWidth == 0 || keptHeight == 0)
        return std::nullopt;
    plan.trim = keptWidth != width || keptHeight != height;
    const QRect trimmed = geometry.turnedRect(QRect(0, 0, keptWidth, keptHeight));
    const QRect region = geometry.region();
    const QRect whole(QPoint(0, 0), geometry.turnedSize());
    if (region == whole) {
        plan.kept = trimmed;
        return plan;
    }
    // A crop starts on a block of the turned picture, inside what the trim keeps.
    const QSize block = transposes(t) ? layout.block.transposed() : layout.block;
    const QRect crop = region.translated(-trimmed.topLeft());
    if (!trimmed.contains(region) || crop.x() % block.width() != 0 || crop.y() % block.height() != 0)
        return std::nullopt;
    plan.crop = crop;
    plan.kept = QRect(QPoint(0, 0), region.size());
    return plan;
}

QByteArray JpegTransform::apply(const QByteArray &bytes, const Layout &layout, const Plan &plan)
{
    const Handle transformer(tjInitTransform());
    if (!transformer.handle)
        return {};
    tjtransform transform {};
    transform.op = operationOf(plan.turn);
    transform.options = TJXOPT_TRIM;
    if (layout.progressive)
        transform.options |= TJXOPT_PROGRESSIVE;
    if (!plan.crop.isEmpty()) {
        transform.options |= TJXOPT_CROP;
        transform.r = {plan.crop.x(), plan.crop.y(), plan.crop.width(), plan.crop.height()};
    }
    unsigned char *output = nullptr;
    unsigned long outputSize = 0;
    const int result = tjTransform(transformer.handle,
                                   reinterpret_cast<const unsigned char *>(bytes.constData()),
                                   static_cast<unsigned long>(bytes.size()), 1, &output, &outputSize,
                                   &transform, 0);
    const std::unique_ptr<unsigned char, void (*)(unsigned char *)> owned(output, tjFree);
    if (result != 0 || !output || outputSize == 0) {
        qCWarning(lcModel, "Cannot turn the JPEG losslessly: %s",
                  tjGetErrorStr2(transformer.handle));
        return {};
    }
    QByteArray written(reinterpret_cast<const char *>(output), qsizetype(outputSize));
    // The written picture must be the one planned; anything else is not written at all.
    const std::optional<Layout> writtenLayout = inspect(written);
    const QSize expected = plan.crop.isEmpty() ? plan.kept.size() : plan.crop.size();
    if (!writtenLayout || writtenLayout->size != expected) {
        qCWarning(lcModel, "The lossless turn gave a picture of an unexpected size");
        return {};
    }
    return written;
}
