// The JPEG work of a save on hostile files (model/media/jpeg/jpegtransform.h), held against libjpeg:
// the header's layout, the plan of an edit, the lossless turn and the encode like the file. Each
// input is edited twice, by a turn or mirror of the whole picture and by one with a crop, both
// chosen from its bytes. Beside the sanitizers' checks it asserts what a save relies on:
// - inspect reads a header exactly where libjpeg does, and finds its size;
// - what apply writes reads back whole in libjpeg, at the planned size, and holds the source's
//   coefficients moved block for block with its quantisation tables, turned where the turn makes
//   rows of columns; a source libjpeg refuses, or finds damaged, is never turned;
// - what encodeLike writes reads back whole in libjpeg, at the edited size, with the source's
//   components and colour space; a CMYK or YCCK source whose samples libjpeg refuses, or finds
//   damaged, is never encoded.
// Pictures above a megapixel are only inspected and planned: the work of a save grows with the
// picture, and a few bytes may declare any size.
#include "model/media/editgeometry.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/jpeg/jpegwarnings.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <jpeglib.h>

namespace {

using Turn = EditGeometry::Turn;

constexpr qint64 kMostPixels = qint64(1) << 20;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "JPEG save: %s\n", what);
    std::abort();
}

struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings go to the watch on this thread, and need not be printed a million times.
void keepQuiet(j_common_ptr) {}

void setUp(jpeg_decompress_struct &info, ErrorManager &errors)
{
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.output_message = keepQuiet;
}

// What libjpeg makes of a file, read from memory with its own source.
struct Reference {
    bool header = false;
    // Every coefficient read, or every row decoded, and the end of the file reached.
    bool whole = false;
    int width = 0;
    int height = 0;
    int components = 0;
    int colours = 0;
    int h[MAX_COMPONENTS] = {};
    int v[MAX_COMPONENTS] = {};
    int maxH = 1;
    int maxV = 1;
    int widthInBlocks[MAX_COMPONENTS] = {};
    int heightInBlocks[MAX_COMPONENTS] = {};
    UINT16 tables[MAX_COMPONENTS][DCTSIZE2] = {};
    // Each component's blocks, row by row, where asked for (malloc'ed; freed with the reference).
    JCOEF *blocks[MAX_COMPONENTS] = {};

    Reference() = default;
    Reference(const Reference &) = delete;
    Reference &operator=(const Reference &) = delete;
    ~Reference()
    {
        for (JCOEF *each : blocks)
            std::free(each);
    }
};

void noteHeader(const jpeg_decompress_struct &info, Reference &reference)
{
    reference.header = true;
    reference.width = int(info.image_width);
    reference.height = int(info.image_height);
    reference.components = info.num_components;
    reference.colours = info.jpeg_color_space;
    reference.maxH = info.max_h_samp_factor;
    reference.maxV = info.max_v_samp_factor;
    for (int c = 0; c < info.num_components && c < MAX_COMPONENTS; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        reference.h[c] = component.h_samp_factor;
        reference.v[c] = component.v_samp_factor;
        reference.widthInBlocks[c] = int(component.width_in_blocks);
        reference.heightInBlocks[c] = int(component.height_in_blocks);
        // The header names any of 16 tables; libjpeg refuses one it has not got only once it
        // decodes.
        const int id = component.quant_tbl_no;
        const JQUANT_TBL *table = id >= 0 && id < NUM_QUANT_TBLS ? info.quant_tbl_ptrs[id] : nullptr;
        for (int i = 0; table != nullptr && i < DCTSIZE2; ++i)
            reference.tables[c][i] = table->quantval[i];
    }
}

// libjpeg reads the header of data, and with coefficients every coefficient of it, to the end.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
void readCoefficients(const uint8_t *data, size_t size, bool coefficients, Reference &reference)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    setUp(info, errors);
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return;
    }
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    noteHeader(info, reference);
    if (!coefficients) {
        jpeg_destroy_decompress(&info);
        return;
    }
    jvirt_barray_ptr *arrays = jpeg_read_coefficients(&info);
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        const size_t count = size_t(component.width_in_blocks) * component.height_in_blocks * DCTSIZE2;
        reference.blocks[c] = static_cast<JCOEF *>(std::malloc(std::max<size_t>(count, 1) * sizeof(JCOEF)));
        for (JDIMENSION row = 0; row < component.height_in_blocks; ++row) {
            JBLOCKARRAY blocks = info.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&info), arrays[c], row, 1,
                                                              FALSE);
            std::memcpy(reference.blocks[c] + size_t(row) * component.width_in_blocks * DCTSIZE2, blocks[0],
                        size_t(component.width_in_blocks) * sizeof(JBLOCK));
        }
    }
    jpeg_finish_decompress(&info);
    reference.whole = true;
    jpeg_destroy_decompress(&info);
}

// libjpeg decodes every row of data, in the colours it decodes the file's to by default.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
void decodeRows(const uint8_t *data, size_t size, Reference &reference)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    setUp(info, errors);
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return;
    }
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    noteHeader(info, reference);
    jpeg_start_decompress(&info);
    JSAMPARRAY row = info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                            info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, row, 1);
    jpeg_finish_decompress(&info);
    reference.whole = true;
    jpeg_destroy_decompress(&info);
}

// The file libjpeg reads whole, by the rule the program's readers follow: nothing patched over.
void readWhole(const QByteArray &bytes, bool coefficients, Reference &reference)
{
    const JpegWarnings watch{QByteArrayView(bytes)};
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    if (coefficients)
        readCoefficients(data, size_t(bytes.size()), true, reference);
    else
        decodeRows(data, size_t(bytes.size()), reference);
    if (watch.damaged() || watch.nothingDecoded())
        reference.whole = false;
}

// How the turn moves a block: the stored picture's rows become its columns first where it
// transposes, then it is mirrored left to right and top to bottom.
struct Moves {
    bool transpose;
    bool flipX;
    bool flipY;
};

Moves movesOf(Turn turn)
{
    switch (turn) {
    case Turn::None:
        break;
    case Turn::FlipHorizontal:
        return {false, true, false};
    case Turn::FlipVertical:
        return {false, false, true};
    case Turn::Rotate180:
        return {false, true, true};
    case Turn::Transpose:
        return {true, false, false};
    case Turn::Rotate90:
        return {true, true, false};
    case Turn::Rotate270:
        return {true, false, true};
    case Turn::Transverse:
        return {true, true, true};
    }
    return {false, false, false};
}

// A turned file holds the blocks of source moved by plan: kept is the part of the stored picture
// the turn keeps (all of it, or without the partial edge blocks a trim cuts off), written where
// the written picture lies in that part turned.
void checkTurned(const Reference &source, const QByteArray &bytes, Turn turn, QSize kept, QRect written)
{
    Reference turned;
    readWhole(bytes, true, turned);
    if (!turned.header || !turned.whole)
        fail("a lossless turn wrote a file that libjpeg does not read whole");
    if (turned.width != written.width() || turned.height != written.height())
        fail("a lossless turn wrote a picture of another size than planned");
    if (turned.components != source.components || turned.colours != source.colours)
        fail("a lossless turn changed the components or their colours");
    const Moves moves = movesOf(turn);
    const QSize whole = moves.transpose ? kept.transposed() : kept;
    const bool single = source.components == 1;
    for (int c = 0; c < source.components; ++c) {
        // The component's blocks, and the picture's, in the turned picture.
        const int h = single ? 1 : (moves.transpose ? source.v[c] : source.h[c]);
        const int v = single ? 1 : (moves.transpose ? source.h[c] : source.v[c]);
        const int maxH = single ? 1 : (moves.transpose ? source.maxV : source.maxH);
        const int maxV = single ? 1 : (moves.transpose ? source.maxH : source.maxV);
        const int left = written.x() / (8 * maxH) * h;
        const int top = written.y() / (8 * maxV) * v;
        const int across = whole.width() / (8 * maxH) * h;
        const int down = whole.height() / (8 * maxV) * v;
        for (int i = 0; i < DCTSIZE2; ++i) {
            const int row = i / DCTSIZE;
            const int column = i % DCTSIZE;
            const int from = moves.transpose ? column * DCTSIZE + row : i;
            if (turned.tables[c][i] != source.tables[c][from])
                fail("a lossless turn changed a quantisation table");
        }
        for (int by = 0; by < turned.heightInBlocks[c]; ++by) {
            for (int bx = 0; bx < turned.widthInBlocks[c]; ++bx) {
                int x = bx + left;
                int y = by + top;
                if (moves.flipX)
                    x = across - 1 - x;
                if (moves.flipY)
                    y = down - 1 - y;
                const int storedX = moves.transpose ? y : x;
                const int storedY = moves.transpose ? x : y;
                if (storedX < 0 || storedY < 0 || storedX >= source.widthInBlocks[c]
                    || storedY >= source.heightInBlocks[c])
                    fail("a lossless turn wrote a block the source does not hold");
                const JCOEF *ours = turned.blocks[c] + (size_t(by) * turned.widthInBlocks[c] + bx) * DCTSIZE2;
                const JCOEF *theirs = source.blocks[c] + (size_t(storedY) * source.widthInBlocks[c] + storedX) * DCTSIZE2;
                for (int u = 0; u < DCTSIZE; ++u) {
                    for (int w = 0; w < DCTSIZE; ++w) {
                        // Coefficient (w, u) across and down; a mirror negates the odd ones
                        // along it.
                        const JCOEF value = moves.transpose ? theirs[w * DCTSIZE + u] : theirs[u * DCTSIZE + w];
                        const bool negated = (moves.flipX && (w & 1)) != (moves.flipY && (u & 1));
                        if (ours[u * DCTSIZE + w] != (negated ? JCOEF(-value) : value))
                            fail("a lossless turn changed a coefficient");
                    }
                }
            }
        }
    }
}

// An encode like the file reads back whole as the edited picture in the file's colours.
void checkEncoded(const Reference &source, const QByteArray &bytes, QSize size)
{
    Reference encoded;
    readWhole(bytes, false, encoded);
    if (!encoded.header || !encoded.whole)
        fail("an encode like the file wrote a file that libjpeg does not decode whole");
    if (encoded.width != size.width() || encoded.height != size.height())
        fail("an encode like the file wrote a picture of another size than the edited one");
    if (encoded.components != source.components || encoded.colours != source.colours)
        fail("an encode like the file changed the components or their colours");
}

// A picture of size to stand for the one the viewer holds: what counts is how it is coded.
QImage pictureOf(QSize size, int components)
{
    QImage picture(size, components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        uchar *line = picture.scanLine(y);
        for (qsizetype x = 0; x < picture.bytesPerLine(); ++x)
            line[x] = uchar((x * 7 + y * 13) ^ (x * y));
    }
    return picture;
}

// A number made of every byte of the input, to choose its edits by: the same input, the same
// edits.
quint32 hashOf(const QByteArray &bytes)
{
    quint32 hash = 2166136261u;
    for (const char byte : bytes)
        hash = (hash ^ quint8(byte)) * 16777619u;
    return hash;
}

// The stored picture turned as orientation turns it, then perhaps cropped.
EditGeometry editOf(QSize size, int orientation, quint32 crop)
{
    EditGeometry geometry(size, orientation);
    if (crop == 0)
        return geometry;
    const QSize turned = geometry.size();
    // Near the blocks' corners as often as not, so that crops on blocks are planned too.
    const int x = int(crop % 3 == 0 ? (crop >> 2) % 4 * 8 : (crop >> 2) % quint32(turned.width()));
    const int y = int(crop % 5 == 0 ? (crop >> 4) % 4 * 8 : (crop >> 8) % quint32(turned.height()));
    const int width = 1 + int((crop >> 12) % quint32(qMax(1, turned.width() - x)));
    const int height = 1 + int((crop >> 20) % quint32(qMax(1, turned.height() - y)));
    if (x < turned.width() && y < turned.height())
        geometry.apply(EditGeometry::Step::crop(QRect(x, y, width, height)));
    return geometry;
}

// The stored picture without the partial edge blocks a turn would move to the left or top.
QSize trimmedSize(const JpegTransform::Layout &layout, Turn turn)
{
    const Moves moves = movesOf(turn);
    const bool movesRight = moves.transpose ? moves.flipY : moves.flipX;
    const bool movesBottom = moves.transpose ? moves.flipX : moves.flipY;
    const int width = layout.size.width();
    const int height = layout.size.height();
    return {movesRight ? width / layout.block.width() * layout.block.width() : width,
            movesBottom ? height / layout.block.height() * layout.block.height() : height};
}

void saveEdited(const QByteArray &bytes, const JpegTransform::Layout &layout, const Reference &source,
                const EditGeometry &geometry, bool trimAlso)
{
    // The source's coefficients as libjpeg reads them, once a turn was written.
    const auto checkTurn = [&](const QByteArray &turned, Turn turn, QSize kept, QRect written) {
        Reference whole;
        readWhole(bytes, true, whole);
        if (!whole.header || !whole.whole)
            fail("a lossless turn wrote a file from one that libjpeg does not read whole");
        checkTurned(whole, turned, turn, kept, written);
    };
    const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(layout, geometry);
    if (plan) {
        const QSize kept = plan->trim ? trimmedSize(layout, plan->turn) : layout.size;
        const QSize turnedKept = movesOf(plan->turn).transpose ? kept.transposed() : kept;
        const QRect written = plan->crop.isEmpty() ? QRect(QPoint(0, 0), turnedKept) : plan->crop;
        // The plan writes the edited picture, all of it and nothing else.
        if (plan->turn != geometry.turn() || (plan->trim && plan->crop.isEmpty())
            || written.translated(geometry.turnedRect(QRect(QPoint(0, 0), kept)).topLeft()) != geometry.region())
            fail("a plan does not write the edited picture");
        const QByteArray turned = JpegTransform::apply(bytes, layout, *plan);
        if (!turned.isEmpty())
            checkTurn(turned, plan->turn, kept, written);
    } else if (trimAlso && geometry.region() == QRect(QPoint(0, 0), geometry.turnedSize())) {
        // The turn jpegtran -trim makes, which a caller may plan itself.
        const JpegTransform::Plan trimmed {geometry.turn(), true, {}};
        const QByteArray turned = JpegTransform::apply(bytes, layout, trimmed);
        if (!turned.isEmpty()) {
            const QSize kept = trimmedSize(layout, geometry.turn());
            const QSize turnedKept = movesOf(geometry.turn()).transpose ? kept.transposed() : kept;
            checkTurn(turned, geometry.turn(), kept, QRect(QPoint(0, 0), turnedKept));
        }
    }
    const QByteArray encoded = JpegTransform::encodeLike(bytes, layout, pictureOf(geometry.size(), source.components), geometry);
    if (encoded.isEmpty())
        return;
    if (source.components == 4) {
        Reference samples;
        readWhole(bytes, false, samples);
        if (!samples.whole)
            fail("an encode like the file wrote the samples of one that libjpeg does not decode whole");
    }
    checkEncoded(source, encoded, geometry.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Reference header;
    readCoefficients(data, size, false, header);
    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(bytes);
    const bool sized = header.header && header.width > 0 && header.height > 0;
    if (bool(layout) != sized)
        fail(layout ? "inspect read a header that libjpeg refuses" : "inspect refused a header that libjpeg reads");
    if (!layout)
        return 0;
    if (layout->size != QSize(header.width, header.height))
        fail("inspect read another size than libjpeg");
    const quint32 hash = hashOf(bytes);
    const EditGeometry whole = editOf(layout->size, int(hash % 8), 0);
    const EditGeometry cropped = editOf(layout->size, int((hash >> 3) % 8), (hash >> 6) | 1);
    if (qint64(layout->size.width()) * layout->size.height() > kMostPixels) {
        JpegTransform::plan(*layout, whole);
        JpegTransform::plan(*layout, cropped);
        return 0;
    }
    saveEdited(bytes, *layout, header, whole, true);
    if (cropped.keepsPixels())
        saveEdited(bytes, *layout, header, cropped, false);
    return 0;
}
