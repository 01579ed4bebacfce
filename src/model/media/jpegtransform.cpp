#include "model/media/jpegtransform.h"

#include "model/logging.h"
#include "model/media/jpegsegments.h"
#include "model/media/jpegwarnings.h"

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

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

// Reads the luminance table and the coding from the marker segments before the picture data.
void readSegments(const QByteArray &bytes, JpegTransform::Layout &layout)
{
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(bytes);
    if (!segments)
        return;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (const JpegSegments::Segment &segment : *segments) {
        const quint8 marker = segment.marker;
        if (marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce)
            layout.progressive = true;
        if (marker >= 0xc9 && marker <= 0xcf && marker != 0xcc)
            layout.arithmetic = true;
        if (marker != 0xdb)
            continue;
        const qsizetype end = segment.offset + segment.size;
        qsizetype at = segment.offset + 4;
        while (at < end) {
            const bool wide = (data[at] >> 4) != 0;
            const int id = data[at] & 0x0f;
            const qsizetype tableEnd = at + 1 + (wide ? 128 : 64);
            if (tableEnd > end)
                break;
            if (id == 0) {
                std::array<int, 64> table {};
                for (int i = 0; i < 64; ++i)
                    table[i] = wide ? (data[at + 1 + 2 * i] << 8) | data[at + 2 + 2 * i] : data[at + 1 + i];
                layout.quality = estimatedQuality(table);
            }
            at = tableEnd;
        }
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

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}

// Where libjpeg writes a file: bytes, grown as it fills.
struct ByteDestination {
    jpeg_destination_mgr manager;
    QByteArray *bytes;
};

ByteDestination &destinationOf(j_compress_ptr info)
{
    return *reinterpret_cast<ByteDestination *>(info->dest);
}

void startBytes(j_compress_ptr info)
{
    ByteDestination &to = destinationOf(info);
    to.bytes->resize(qsizetype(1) << 16);
    to.manager.next_output_byte = reinterpret_cast<JOCTET *>(to.bytes->data());
    to.manager.free_in_buffer = size_t(to.bytes->size());
}

boolean growBytes(j_compress_ptr info)
{
    ByteDestination &to = destinationOf(info);
    const qsizetype used = to.bytes->size();
    to.bytes->resize(2 * used);
    to.manager.next_output_byte = reinterpret_cast<JOCTET *>(to.bytes->data()) + used;
    to.manager.free_in_buffer = size_t(used);
    return TRUE;
}

void finishBytes(j_compress_ptr info)
{
    ByteDestination &to = destinationOf(info);
    to.bytes->resize(to.bytes->size() - qsizetype(to.manager.free_in_buffer));
}

// The same coefficients coded with Huffman tables made for them (as an encoder that optimises
// writes them), every marker segment copied in its place; false on failure. The transform
// writes the standard tables, which leave such a file a few percent larger.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
bool codeWithOptimalTables(const QByteArray &bytes, QByteArray *output)
{
    jpeg_decompress_struct in {};
    jpeg_compress_struct out {};
    JpegErrors errors {};
    ByteDestination destination {};
    destination.manager.init_destination = startBytes;
    destination.manager.empty_output_buffer = growBytes;
    destination.manager.term_destination = finishBytes;
    destination.bytes = output;
    in.err = jpeg_std_error(&errors.manager);
    out.err = in.err;
    errors.manager.error_exit = leaveOnError;
    errors.manager.emit_message = ignoreMessage;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&in, JPEG_COM, 0xffff);
    for (int app = 0; app < 16; ++app)
        jpeg_save_markers(&in, JPEG_APP0 + app, 0xffff);
    jpeg_read_header(&in, TRUE);
    jvirt_barray_ptr *coefficients = jpeg_read_coefficients(&in);
    jpeg_copy_critical_parameters(&in, &out);
    out.optimize_coding = TRUE;
    // The segments are copied as they stand, JFIF and Adobe ones included.
    out.write_JFIF_header = FALSE;
    out.write_Adobe_marker = FALSE;
    out.dest = &destination.manager;
    jpeg_write_coefficients(&out, coefficients);
    for (jpeg_saved_marker_ptr marker = in.marker_list; marker != nullptr; marker = marker->next)
        jpeg_write_marker(&out, int(marker->marker), marker->data, marker->data_length);
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    return true;
}

void quietMessage(j_common_ptr) {}

// libjpeg reads every coefficient of the file and walks on to its end marker; false on an
// error. Warnings are reported to the watch on this thread, not printed.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
bool readAllCoefficients(const QByteArray &bytes)
{
    jpeg_decompress_struct in {};
    JpegErrors errors {};
    in.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveOnError;
    errors.manager.output_message = quietMessage;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&in, TRUE);
    jpeg_read_coefficients(&in);
    jpeg_finish_decompress(&in);
    jpeg_destroy_decompress(&in);
    return true;
}

// The file's picture data is whole, by the rule the readers follow (JpegWarnings): a warning
// of libjpeg's may be a harmless note.
bool wholePictureData(const QByteArray &bytes)
{
    const JpegWarnings warnings;
    return readAllCoefficients(bytes) && !warnings.damaged();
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
    if (!decoder.handle)
        return std::nullopt;
    // A warning on the headers (an unknown JFIF revision, say) leaves them read; whether the
    // picture data is whole is for the turn to find out.
    const int read = tjDecompressHeader3(decoder.handle, reinterpret_cast<const unsigned char *>(bytes.constData()),
                                         static_cast<unsigned long>(bytes.size()), &width, &height,
                                         &subsampling, &colorspace);
    if ((read != 0 && tjGetErrorCode(decoder.handle) != TJERR_WARNING) || subsampling < 0
        || subsampling >= TJ_NUMSAMP || width <= 0 || height <= 0)
        return std::nullopt;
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
    // After a warning the turn is complete, but over data libjpeg may have patched: written only
    // when that data is whole.
    const bool warned = result != 0 && tjGetErrorCode(transformer.handle) == TJERR_WARNING;
    if ((result != 0 && !(warned && wholePictureData(bytes))) || !output || outputSize == 0) {
        qCWarning(lcModel, "Cannot turn the JPEG losslessly: %s",
                  tjGetErrorStr2(transformer.handle));
        return {};
    }
    QByteArray written(reinterpret_cast<const char *>(output), qsizetype(outputSize));
    // A progressive file is written with tables of its own already.
    if (!layout.progressive && !layout.arithmetic) {
        QByteArray optimal;
        if (codeWithOptimalTables(written, &optimal))
            written = optimal;
        else
            qCWarning(lcModel, "Cannot code the turned JPEG with optimal tables; it keeps the standard ones");
    }
    // The written picture must be the one planned; anything else is not written at all.
    const std::optional<Layout> writtenLayout = inspect(written);
    const QSize expected = plan.crop.isEmpty() ? plan.kept.size() : plan.crop.size();
    if (!writtenLayout || writtenLayout->size != expected) {
        qCWarning(lcModel, "The lossless turn gave a picture of an unexpected size");
        return {};
    }
    return written;
}
