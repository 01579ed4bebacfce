#include "model/media/jpeg/jpegtransform.h"

#include "model/logging.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/jpeg/jpegwarnings.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

// jpeglib.h needs the standard I/O declarations first, and jerror.h comes after it.
#include <jpeglib.h>
// (kept apart so that the order stays)
#include <jerror.h>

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

// The quality whose standard luminance table is nearest to table (row by row); exact for files
// written by the usual encoders.
int estimatedQuality(const std::array<int, 64> &table)
{
    int best = 0;
    long bestDistance = -1;
    for (int quality = 1; quality <= 100; ++quality) {
        const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
        long distance = 0;
        for (int i = 0; i < 64; ++i) {
            const int expected = std::clamp((kStandardLuminance[i] * scale + 50) / 100, 1, 255);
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
                    table[kZigzag[i]] = wide ? (data[at + 1 + 2 * i] << 8) | data[at + 2 + 2 * i] : data[at + 1 + i];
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

// The turn as the written picture sees it: the stored picture's rows become its columns first
// where it transposes, and it is then mirrored left to right and top to bottom where it flips.
struct Moves {
    bool transpose = false;
    bool flipX = false;
    bool flipY = false;
};

Moves movesOf(Turn turn)
{
    switch (turn) {
    case Turn::None:
        return {false, false, false};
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
    return {};
}

// The stored picture without the partial blocks at its right and bottom edges that the turn
// would move to the left or top.
QSize trimmedSize(const JpegTransform::Layout &layout, Turn turn)
{
    const Moves moves = movesOf(turn);
    const bool movesRight = moves.transpose ? moves.flipY : moves.flipX;
    const bool movesBottom = moves.transpose ? moves.flipX : moves.flipY;
    const int width = layout.size.width();
    const int height = layout.size.height();
    return {movesRight ? width - width % layout.block.width() : width,
            movesBottom ? height - height % layout.block.height() : height};
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    // libjpeg's words for the error that ended the work.
    char reason[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    info->err->format_message(info, errors->reason);
    std::longjmp(errors->jump, 1);
}

void quietMessage(j_common_ptr) {}

// Errors come back through longjmp, warnings go to the watch on this thread and are not
// printed.
void setUp(JpegErrors &errors)
{
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveOnError;
    errors.manager.output_message = quietMessage;
}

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

// Where libjpeg reads a file from: bytes in memory, handed over in slices too small for the
// Huffman decoder's fast path. That path, taken while 512 bytes or more for each block of an
// MCU are at hand, decodes a bad code as a zero without a warning; the careful path warns of
// every one, and a turn never writes one as picture. At the end of the data it does as
// libjpeg's own memory source: a warning, and an end marker of its own.
struct SliceSource {
    jpeg_source_mgr manager;
    const JOCTET *data;
    size_t size;
    // Where the bytes handed over so far end.
    size_t end;
};

// Below the 512 bytes an MCU of a single block takes the fast path at.
constexpr size_t kSlice = 511;

SliceSource &sourceOf(j_decompress_ptr info)
{
    return *reinterpret_cast<SliceSource *>(info->src);
}

void startSlices(j_decompress_ptr) {}

boolean nextSlice(j_decompress_ptr info)
{
    static const JOCTET kEndMarker[] = {0xff, JPEG_EOI};
    SliceSource &from = sourceOf(info);
    if (from.end < from.size) {
        const size_t slice = std::min(kSlice, from.size - from.end);
        from.manager.next_input_byte = from.data + from.end;
        from.manager.bytes_in_buffer = slice;
        from.end += slice;
        return TRUE;
    }
    WARNMS(info, JWRN_JPEG_EOF);
    from.manager.next_input_byte = kEndMarker;
    from.manager.bytes_in_buffer = sizeof(kEndMarker);
    return TRUE;
}

void skipBytes(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    SliceSource &from = sourceOf(info);
    auto left = size_t(count);
    // Past the end of the data the end markers put in are skipped too, as libjpeg's own sources
    // (and Qt's reader) skip them: a segment that runs past the end of the file is read as they
    // read it, and whatever libjpeg skips after it heard of as they hear of it.
    while (left > from.manager.bytes_in_buffer) {
        left -= from.manager.bytes_in_buffer;
        nextSlice(info);
    }
    from.manager.next_input_byte += left;
    from.manager.bytes_in_buffer -= left;
}

void endSlices(j_decompress_ptr) {}

// in reads bytes through from, which lives as long as in reads.
void readFrom(j_decompress_ptr in, SliceSource *from, const QByteArray &bytes)
{
    from->manager.init_source = startSlices;
    from->manager.fill_input_buffer = nextSlice;
    from->manager.skip_input_data = skipBytes;
    from->manager.resync_to_restart = jpeg_resync_to_restart;
    from->manager.term_source = endSlices;
    from->manager.next_input_byte = nullptr;
    from->manager.bytes_in_buffer = 0;
    from->data = reinterpret_cast<const JOCTET *>(bytes.constData());
    from->size = size_t(bytes.size());
    from->end = 0;
    in->src = &from->manager;
}

// What the header of a JPEG says of its picture.
struct Header {
    int width;
    int height;
    int components;
    int maxH;
    int maxV;
    // The colours the file stores (J_COLOR_SPACE).
    int colours;
};

// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
bool readHeader(const QByteArray &bytes, Header *header)
{
    jpeg_decompress_struct in {};
    SliceSource slices {};
    JpegErrors errors {};
    setUp(errors);
    in.err = &errors.manager;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_create_decompress(&in);
    readFrom(&in, &slices, bytes);
    jpeg_read_header(&in, TRUE);
    *header = {int(in.image_width), int(in.image_height), in.num_components, in.max_h_samp_factor,
               in.max_v_samp_factor, int(in.jpeg_color_space)};
    jpeg_destroy_decompress(&in);
    return true;
}

// The sampling of each component and the quantisation tables of out turned with a picture whose
// rows become its columns: the horizontal and vertical frequencies change places.
void transposeCoding(jpeg_compress_struct &out)
{
    for (int c = 0; c < out.num_components; ++c)
        std::swap(out.comp_info[c].h_samp_factor, out.comp_info[c].v_samp_factor);
    for (JQUANT_TBL *table : out.quant_tbl_ptrs) {
        if (!table)
            continue;
        for (int row = 0; row < DCTSIZE; ++row) {
            for (int column = row + 1; column < DCTSIZE; ++column)
                std::swap(table->quantval[row * DCTSIZE + column], table->quantval[column * DCTSIZE + row]);
        }
    }
}

// What libjpeg's memory manager adds to an allocation of its own, at the most: its header and
// the alignment.
constexpr size_t kAllocationOverhead = 64;

// The data of a JFIF header without a thumbnail: "JFIF", a zero, the version, the unit, the two
// densities and a thumbnail of 0 by 0 pixels.
constexpr unsigned int kJfifSize = 14;

// The room libjpeg holds a component's coefficients in: whole rows and columns of its blocks in
// each row and column of blocks of the picture (of factor blocks each).
size_t arrayBlocks(int pixels, int factor, int maxFactor)
{
    const size_t blocks = (size_t(pixels) * size_t(factor) + 8 * size_t(maxFactor) - 1) / (8 * size_t(maxFactor));
    return (blocks + size_t(factor) - 1) / size_t(factor) * size_t(factor);
}

// The turn of a JPEG's coefficients, in terms libjpeg needs.
struct TurnJob {
    Moves moves;
    // What the file's header must say: the stored picture and its block.
    QSize stored;
    QSize block;
    // The written picture.
    int width;
    int height;
    // The stored picture after the trim, turned: the picture the mirrors mirror.
    int turnedWidth;
    int turnedHeight;
    // Where the written picture starts in it; whole blocks of the written picture.
    int cropX;
    int cropY;
};

// Why the turn did not happen, for the log.
enum class Refusal { None, Library, Damaged, Unfinished, Header, Colours };

// A block turned by the moves, on its coefficients: a transpose swaps the horizontal and
// vertical frequencies, a mirror negates those of odd frequency along its direction.
void turnBlock(const Moves &moves, const JCOEF *from, JCOEF *to)
{
    for (int v = 0; v < DCTSIZE; ++v) {
        for (int u = 0; u < DCTSIZE; ++u) {
            const JCOEF value = moves.transpose ? from[u * DCTSIZE + v] : from[v * DCTSIZE + u];
            const bool negated = (moves.flipX && (u & 1)) != (moves.flipY && (v & 1));
            to[v * DCTSIZE + u] = negated ? JCOEF(-value) : value;
        }
    }
}

// Writes the turned coefficients of bytes, whose picture data must be whole by the watch's
// rule, to output, with Huffman tables made for them and every marker segment of the source
// copied in its place.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
Refusal turnCoefficients(const QByteArray &bytes, const TurnJob &job, const JpegWarnings &watch,
                         QByteArray *output, char *reason)
{
    jpeg_decompress_struct in {};
    jpeg_compress_struct out {};
    SliceSource slices {};
    JpegErrors errors {};
    setUp(errors);
    ByteDestination destination {};
    destination.manager.init_destination = startBytes;
    destination.manager.empty_output_buffer = growBytes;
    destination.manager.term_destination = finishBytes;
    destination.bytes = output;
    in.err = &errors.manager;
    out.err = &errors.manager;
    jvirt_barray_ptr turned[MAX_COMPONENTS] = {};
    size_t turnedColumns[MAX_COMPONENTS] = {};
    size_t turnedRows[MAX_COMPONENTS] = {};
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        std::memcpy(reason, errors.reason, JMSG_LENGTH_MAX);
        return Refusal::Library;
    }
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    readFrom(&in, &slices, bytes);
    jpeg_save_markers(&in, JPEG_COM, 0xffff);
    for (int app = 0; app < 16; ++app)
        jpeg_save_markers(&in, JPEG_APP0 + app, 0xffff);
    jpeg_read_header(&in, TRUE);
    // A picture of one component is made of single blocks, whatever its header says.
    const bool single = in.num_components == 1;
    const int maxH = single ? 1 : in.max_h_samp_factor;
    const int maxV = single ? 1 : in.max_v_samp_factor;
    if (int(in.image_width) != job.stored.width() || int(in.image_height) != job.stored.height()
        || 8 * maxH != job.block.width() || 8 * maxV != job.block.height()) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        return Refusal::Header;
    }
    // Room for the coefficients of the stored and the written picture, as the header declares
    // them, the marker segments kept for the written file (libjpeg counts them against the same
    // limit, and asks for backing store it has not got where they do not fit), and what libjpeg
    // needs beside: never more. The segments after the first scan's header come once the
    // room is taken, and do not count.
    size_t needed = size_t(16) << 20;
    for (jpeg_saved_marker_ptr marker = in.marker_list; marker != nullptr; marker = marker->next)
        needed += sizeof(jpeg_marker_struct) + marker->data_length + kAllocationOverhead;
    for (int c = 0; c < in.num_components; ++c) {
        const jpeg_component_info &component = in.comp_info[c];
        const int h = job.moves.transpose ? component.v_samp_factor : component.h_samp_factor;
        const int v = job.moves.transpose ? component.h_samp_factor : component.v_samp_factor;
        const int turnedMaxH = job.moves.transpose ? in.max_v_samp_factor : in.max_h_samp_factor;
        const int turnedMaxV = job.moves.transpose ? in.max_h_samp_factor : in.max_v_samp_factor;
        turnedColumns[c] = arrayBlocks(job.width, h, turnedMaxH);
        turnedRows[c] = arrayBlocks(job.height, v, turnedMaxV);
        needed += (arrayBlocks(int(in.image_width), component.h_samp_factor, in.max_h_samp_factor)
                       * arrayBlocks(int(in.image_height), component.v_samp_factor, in.max_v_samp_factor)
                   + turnedColumns[c] * turnedRows[c])
                  * sizeof(JBLOCK);
    }
    in.mem->max_memory_to_use = long(std::min<size_t>(needed, size_t(LONG_MAX)));
    for (int c = 0; c < in.num_components; ++c) {
        const jpeg_component_info &component = in.comp_info[c];
        const int v = job.moves.transpose ? component.h_samp_factor : component.v_samp_factor;
        turned[c] = in.mem->request_virt_barray(reinterpret_cast<j_common_ptr>(&in), JPOOL_IMAGE, FALSE,
                                                JDIMENSION(turnedColumns[c]), JDIMENSION(turnedRows[c]),
                                                JDIMENSION(v));
    }
    jvirt_barray_ptr *stored = jpeg_read_coefficients(&in);
    // Data libjpeg patched over is never written as picture, nor arithmetic-coded data that
    // ends before the file's end marker (the watch counts that as damage: its decoder goes on
    // with zeros there without a word).
    if (watch.damaged() || watch.nothingDecoded()) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        return Refusal::Damaged;
    }

    jpeg_copy_critical_parameters(&in, &out);
    out.image_width = JDIMENSION(job.width);
    out.image_height = JDIMENSION(job.height);
    if (job.moves.transpose)
        transposeCoding(out);
    const int outMaxH = job.moves.transpose ? maxV : maxH;
    const int outMaxV = job.moves.transpose ? maxH : maxV;
    for (int c = 0; c < in.num_components; ++c) {
        const jpeg_component_info &component = in.comp_info[c];
        const size_t storedColumns = arrayBlocks(int(in.image_width), component.h_samp_factor, in.max_h_samp_factor);
        const size_t storedRows = arrayBlocks(int(in.image_height), component.v_samp_factor, in.max_v_samp_factor);
        const int h = single ? 1 : (job.moves.transpose ? component.v_samp_factor : component.h_samp_factor);
        const int v = single ? 1 : (job.moves.transpose ? component.h_samp_factor : component.v_samp_factor);
        const int rowsAtOnce = job.moves.transpose ? component.h_samp_factor : component.v_samp_factor;
        // In blocks of this component of the written picture.
        const long turnedColumnCount = long(job.turnedWidth) / (8 * outMaxH) * h;
        const long turnedRowCount = long(job.turnedHeight) / (8 * outMaxV) * v;
        const long firstColumn = long(job.cropX) / (8 * outMaxH) * h;
        const long firstRow = long(job.cropY) / (8 * outMaxV) * v;
        for (size_t top = 0; top < turnedRows[c]; top += size_t(rowsAtOnce)) {
            JBLOCKARRAY rows = in.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&in), turned[c],
                                                          JDIMENSION(top), JDIMENSION(rowsAtOnce), TRUE);
            for (int r = 0; r < rowsAtOnce; ++r) {
                for (size_t column = 0; column < turnedColumns[c]; ++column) {
                    long x = long(column) + firstColumn;
                    long y = long(top) + r + firstRow;
                    if (job.moves.flipX)
                        x = turnedColumnCount - 1 - x;
                    if (job.moves.flipY)
                        y = turnedRowCount - 1 - y;
                    const long storedX = job.moves.transpose ? y : x;
                    const long storedY = job.moves.transpose ? x : y;
                    JCOEF *to = rows[r][column];
                    if (storedX < 0 || storedY < 0 || size_t(storedX) >= storedColumns
                        || size_t(storedY) >= storedRows) {
                        std::fill(to, to + DCTSIZE2, JCOEF(0));
                        continue;
                    }
                    JBLOCKARRAY from = in.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&in), stored[c],
                                                                  JDIMENSION(storedY), 1, FALSE);
                    turnBlock(job.moves, from[0][storedX], to);
                }
            }
        }
    }

    out.optimize_coding = TRUE;
    // A progressive picture stays progressive; an arithmetic one is coded with Huffman tables,
    // which every reader knows.
    if (in.progressive_mode)
        jpeg_simple_progression(&out);
    out.dest = &destination.manager;
    // libjpeg would put a JFIF header and an Adobe segment of its own first, the JFIF header
    // whether the source had one or not: the source's go in their places instead, so that EXIF
    // stays where the source has it (right after the start, as Exif asks) and the picture gains
    // no header that tells readers another thing of its colours. The Adobe segment goes as it
    // stands (it describes the same coefficients); the JFIF header as libjpeg states it, from
    // the source's version and density, without the thumbnail of the picture before the turn.
    const bool restateJfif = out.write_JFIF_header && in.saw_JFIF_marker;
    const bool ownJfif = out.write_JFIF_header;
    out.write_JFIF_header = FALSE;
    out.write_Adobe_marker = FALSE;
    jpeg_write_coefficients(&out, turned);
    bool jfifWritten = false;
    for (jpeg_saved_marker_ptr marker = in.marker_list; marker != nullptr; marker = marker->next) {
        const auto *data = reinterpret_cast<const char *>(marker->data);
        const bool jfif = marker->marker == JPEG_APP0 && marker->data_length >= 5 && std::memcmp(data, "JFIF", 5) == 0;
        if (jfif && ownJfif) {
            if (restateJfif && !jfifWritten && marker->data_length >= kJfifSize) {
                const JOCTET header[kJfifSize] = {'J', 'F', 'I', 'F', 0,
                                                  out.JFIF_major_version, out.JFIF_minor_version, out.density_unit,
                                                  JOCTET(out.X_density >> 8), JOCTET(out.X_density & 0xff),
                                                  JOCTET(out.Y_density >> 8), JOCTET(out.Y_density & 0xff), 0, 0};
                jpeg_write_marker(&out, JPEG_APP0, header, kJfifSize);
                jfifWritten = true;
            }
            continue;
        }
        jpeg_write_marker(&out, int(marker->marker), marker->data, marker->data_length);
    }
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    return Refusal::None;
}

// libjpeg reads every coefficient of the file, as far as its end marker, and finds the picture
// complete, of the given size, with nothing patched over or skipped; header gets what its header
// says.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
Refusal readsWhole(const QByteArray &bytes, QSize size, const JpegWarnings &watch, char *reason, Header *header)
{
    jpeg_decompress_struct in {};
    SliceSource slices {};
    JpegErrors errors {};
    setUp(errors);
    in.err = &errors.manager;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&in);
        std::memcpy(reason, errors.reason, JMSG_LENGTH_MAX);
        return Refusal::Library;
    }
    jpeg_create_decompress(&in);
    readFrom(&in, &slices, bytes);
    jpeg_read_header(&in, TRUE);
    *header = {int(in.image_width), int(in.image_height), in.num_components, in.max_h_samp_factor,
               in.max_v_samp_factor, int(in.jpeg_color_space)};
    const bool sized = int(in.image_width) == size.width() && int(in.image_height) == size.height();
    jpeg_read_coefficients(&in);
    jpeg_finish_decompress(&in);
    jpeg_destroy_decompress(&in);
    if (!sized)
        return Refusal::Header;
    if (watch.damaged() || watch.nothingDecoded())
        return Refusal::Damaged;
    if (watch.unfinished())
        return Refusal::Unfinished;
    return Refusal::None;
}

// Decodes the picture of bytes, a JPEG of four components (CMYK or YCCK) of width x height, into
// pixels, rows of bytesPerLine, with its samples as they are stored: no colours are converted,
// and whatever convention the file follows (inverted or not) stays.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
Refusal decodeSamples(const QByteArray &bytes, int width, int height, unsigned char *pixels, size_t bytesPerLine,
                      char *reason)
{
    jpeg_decompress_struct in {};
    SliceSource slices {};
    JpegErrors errors {};
    setUp(errors);
    in.err = &errors.manager;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&in);
        std::memcpy(reason, errors.reason, JMSG_LENGTH_MAX);
        return Refusal::Library;
    }
    jpeg_create_decompress(&in);
    readFrom(&in, &slices, bytes);
    jpeg_read_header(&in, TRUE);
    if (int(in.image_width) != width || int(in.image_height) != height || in.num_components != 4
        || (in.jpeg_color_space != JCS_CMYK && in.jpeg_color_space != JCS_YCCK)) {
        jpeg_destroy_decompress(&in);
        return Refusal::Header;
    }
    in.out_color_space = in.jpeg_color_space;
    in.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&in);
    if (in.output_components != 4 || int(in.output_width) != width || int(in.output_height) != height) {
        jpeg_destroy_decompress(&in);
        return Refusal::Header;
    }
    while (in.output_scanline < in.output_height) {
        JSAMPROW row = pixels + size_t(in.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&in, &row, 1);
    }
    jpeg_finish_decompress(&in);
    jpeg_destroy_decompress(&in);
    return Refusal::None;
}

// The rows libjpeg is given: those of a picture in memory, or a file's stored samples read
// through the moves of an edit.
struct Rows {
    const unsigned char *bits;
    size_t bytesPerLine;
    // The written picture.
    int width;
    int height;
    // What a pixel of bits holds, and in how many bytes.
    J_COLOR_SPACE space;
    int samples;
    // Written pixel (x, y) is pixel (a x + b y + c, d x + e y + f) of bits.
    int a = 1, b = 0, c = 0;
    int d = 0, e = 1, f = 0;
};

// Row y of rows: where it lies whole in bits, else gathered into scratch.
JSAMPROW rowOf(const Rows &rows, int y, JSAMPROW scratch)
{
    const auto samples = size_t(rows.samples);
    const long startX = long(rows.b) * y + rows.c;
    const long startY = long(rows.e) * y + rows.f;
    // libjpeg reads the rows it is given and never writes to them.
    auto *bits = const_cast<JSAMPLE *>(rows.bits);
    if (rows.a == 1 && rows.d == 0)
        return bits + size_t(startY) * rows.bytesPerLine + size_t(startX) * samples;
    for (int x = 0; x < rows.width; ++x) {
        const size_t at = size_t(startY + long(rows.d) * x) * rows.bytesPerLine + size_t(startX + long(rows.a) * x) * samples;
        std::memcpy(scratch + size_t(x) * samples, bits + at, samples);
    }
    return scratch;
}

// QImage::Format_RGB32's bytes in memory: 0xffRRGGBB in the machine's byte order.
constexpr J_COLOR_SPACE kFourByteColours = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// The largest quantisation value libjpeg's encoder quantises by: its integer DCT divides by the
// value times 8, held in 16 bits, so that 0 and every multiple of 8192 divide by zero and any
// other value above this one quantises by a divisor the written table does not tell its readers.
// (jpeg_add_quant_table lets values up to 32767 through.)
constexpr UINT16 kMostQuantValue = 8191;

// Every table a component of out is quantised with holds only values the encoder divides by.
bool encodableTables(const jpeg_compress_struct &out)
{
    for (int c = 0; c < out.num_components; ++c) {
        const JQUANT_TBL *table = out.quant_tbl_ptrs[out.comp_info[c].quant_tbl_no];
        if (table == nullptr)
            return false;
        for (const UINT16 value : table->quantval) {
            if (value == 0 || value > kMostQuantValue)
                return false;
        }
    }
    return true;
}

// The quality the table of out's first component is nearest to.
int tableQuality(const jpeg_compress_struct &out)
{
    const JQUANT_TBL *table = out.quant_tbl_ptrs[out.comp_info[0].quant_tbl_no];
    std::array<int, 64> values {};
    for (int i = 0; table != nullptr && i < DCTSIZE2; ++i)
        values[size_t(i)] = table->quantval[i];
    return estimatedQuality(values);
}

// out quantised with the standard tables at quality: the luminance one for brightness (and the
// black of YCCK), the chrominance one for the colour differences, as libjpeg assigns them.
void useStandardTables(jpeg_compress_struct &out, int quality)
{
    jpeg_set_quality(&out, quality, TRUE);
    const bool differences = out.jpeg_color_space == JCS_YCbCr || out.jpeg_color_space == JCS_YCCK;
    for (int c = 0; c < out.num_components; ++c)
        out.comp_info[c].quant_tbl_no = differences && (c == 1 || c == 2) ? 1 : 0;
}

// Whether rows hold the colours the file of in stores, or ones libjpeg makes them of: grey for
// grey, RGB for YCbCr or RGB, and the file's own samples for CMYK and YCCK.
bool fitsColours(const jpeg_decompress_struct &in, const Rows &rows)
{
    switch (in.jpeg_color_space) {
    case JCS_GRAYSCALE:
        return in.num_components == 1 && rows.space == JCS_GRAYSCALE && rows.samples == 1;
    case JCS_YCbCr:
    case JCS_RGB:
        return in.num_components == 3 && rows.space == kFourByteColours && rows.samples == 4;
    case JCS_CMYK:
    case JCS_YCCK:
        return in.num_components == 4 && rows.space == in.jpeg_color_space && rows.samples == 4;
    default:
        return false;
    }
}

// Writes rows to output coded as the file of bytes is: with its quantisation tables, the
// sampling of each component and its colours, both tables and sampling turned with the picture
// where transpose, progressive where it is, with Huffman tables made for the picture, and with
// an Adobe segment where a CMYK or YCCK file has one. Tables the encoder cannot divide by give
// way to the standard ones at the quality the file's first is nearest to, which standard gets;
// else it gets 0.
// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
Refusal encodeRows(const QByteArray &bytes, const Rows &rows, bool transpose, QByteArray *output, char *reason,
                   int *standard)
{
    jpeg_decompress_struct in {};
    jpeg_compress_struct out {};
    SliceSource slices {};
    JpegErrors errors {};
    setUp(errors);
    ByteDestination destination {};
    destination.manager.init_destination = startBytes;
    destination.manager.empty_output_buffer = growBytes;
    destination.manager.term_destination = finishBytes;
    destination.bytes = output;
    in.err = &errors.manager;
    out.err = &errors.manager;
    *standard = 0;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        std::memcpy(reason, errors.reason, JMSG_LENGTH_MAX);
        return Refusal::Library;
    }
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    readFrom(&in, &slices, bytes);
    jpeg_read_header(&in, TRUE);
    if (!fitsColours(in, rows)) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        return Refusal::Colours;
    }
    jpeg_copy_critical_parameters(&in, &out);
    out.image_width = JDIMENSION(rows.width);
    out.image_height = JDIMENSION(rows.height);
    out.input_components = rows.samples;
    out.in_color_space = rows.space;
    // A CMYK file keeps its Adobe segment, or its lack of one: readers take the segment for the
    // sign of samples stored inverted, as Photoshop stores them.
    if (in.jpeg_color_space == JCS_CMYK)
        out.write_Adobe_marker = in.saw_Adobe_marker;
    // Nor does it gain a JFIF header the file lacked: Exif asks its segment right after the
    // start, and a reader of a Multi-Picture file takes a picture's size from it there.
    out.write_JFIF_header = out.write_JFIF_header && in.saw_JFIF_marker;
    const int quality = tableQuality(out);
    if (transpose)
        transposeCoding(out);
    if (!encodableTables(out)) {
        useStandardTables(out, quality);
        *standard = quality;
    }
    out.dct_method = JDCT_ISLOW;
    out.optimize_coding = TRUE;
    // An arithmetic-coded file is written with Huffman tables, which every reader knows.
    if (in.progressive_mode)
        jpeg_simple_progression(&out);
    out.dest = &destination.manager;
    jpeg_start_compress(&out, TRUE);
    auto scratch = static_cast<JSAMPROW>(out.mem->alloc_large(reinterpret_cast<j_common_ptr>(&out), JPOOL_IMAGE,
                                                                size_t(rows.width) * size_t(rows.samples)));
    while (out.next_scanline < out.image_height) {
        JSAMPROW row = rowOf(rows, int(out.next_scanline), scratch);
        jpeg_write_scanlines(&out, &row, 1);
    }
    jpeg_finish_compress(&out);
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    return Refusal::None;
}

// The stored samples of a file (rows of bytesPerLine, four bytes a pixel) read as the picture of
// geometry, which must lie within them.
Rows movedSamples(const unsigned char *bits, size_t bytesPerLine, J_COLOR_SPACE space, const EditGeometry &geometry)
{
    const Moves moves = movesOf(geometry.turn());
    const QSize turned = geometry.turnedSize();
    const QRect region = geometry.region();
    // Written pixel (x, y) is pixel (x + left, y + top) of the stored picture turned whole, and
    // that one is pixel (p, q) of the stored picture transposed where the turn transposes,
    // before it is mirrored.
    const int pStep = moves.flipX ? -1 : 1;
    const int pStart = moves.flipX ? turned.width() - 1 - region.x() : region.x();
    const int qStep = moves.flipY ? -1 : 1;
    const int qStart = moves.flipY ? turned.height() - 1 - region.y() : region.y();
    Rows rows {bits, bytesPerLine, region.width(), region.height(), space, 4};
    if (moves.transpose) {
        rows.a = 0, rows.b = qStep, rows.c = qStart;
        rows.d = pStep, rows.e = 0, rows.f = pStart;
    } else {
        rows.a = pStep, rows.b = 0, rows.c = pStart;
        rows.d = 0, rows.e = qStep, rows.f = qStart;
    }
    return rows;
}

// Why, in words; libjpeg's own follow where it gave any.
const char *wordsFor(Refusal refusal, const char *reason)
{
    switch (refusal) {
    case Refusal::None:
        return "";
    case Refusal::Library:
        return reason;
    case Refusal::Damaged:
        return "";
    case Refusal::Unfinished:
        return "a part of the picture is missing";
    case Refusal::Header:
        return "the picture is not the one planned";
    case Refusal::Colours:
        return "the file's colours cannot be made from the picture";
    }
    return "";
}

} // namespace

std::optional<JpegTransform::Layout> JpegTransform::inspect(const QByteArray &bytes)
{
    if (bytes.size() < 4 || uchar(bytes[0]) != 0xff || uchar(bytes[1]) != 0xd8)
        return std::nullopt;
    // A warning on the headers (an unknown JFIF revision, say) leaves them read; whether the
    // picture data is whole is for the turn to find out.
    Header header {};
    if (!readHeader(bytes, &header) || header.width <= 0 || header.height <= 0)
        return std::nullopt;
    Layout layout;
    layout.size = QSize(header.width, header.height);
    // The blocks of the component sampled most densely, as many as make one of each other
    // component; a picture of one component is made of single blocks whatever its header says.
    layout.block = header.components == 1 ? QSize(8, 8) : QSize(8 * header.maxH, 8 * header.maxV);
    layout.components = header.components;
    layout.colourSpace = header.colours;
    readSegments(bytes, layout);
    return layout;
}

std::optional<JpegTransform::Plan> JpegTransform::plan(const Layout &layout, const EditGeometry &geometry)
{
    if (!geometry.keepsPixels() || geometry.storedSize() != layout.size || layout.size.isEmpty())
        return std::nullopt;
    Plan plan;
    plan.turn = geometry.turn();
    const QSize kept = trimmedSize(layout, plan.turn);
    // A picture less than a block across in the direction the trim takes: a turn would keep
    // nothing of it.
    if (kept.isEmpty())
        return std::nullopt;
    plan.trim = kept != layout.size;
    const QRect trimmed = geometry.turnedRect(QRect(QPoint(0, 0), kept));
    const QRect region = geometry.region();
    const QRect whole(QPoint(0, 0), geometry.turnedSize());
    if (region == whole) {
        // The whole picture is written whole: the partial blocks a trim would cut off are
        // pixels the user kept.
        if (plan.trim)
            return std::nullopt;
        return plan;
    }
    // A crop starts on a block of the turned picture, inside what the trim keeps: the pixels
    // trimmed lie outside what the user chose.
    const QSize block = transposes(plan.turn) ? layout.block.transposed() : layout.block;
    const QRect crop = region.translated(-trimmed.topLeft());
    if (!trimmed.contains(region) || crop.x() % block.width() != 0 || crop.y() % block.height() != 0)
        return std::nullopt;
    plan.crop = crop;
    return plan;
}

QByteArray JpegTransform::apply(const QByteArray &bytes, const Layout &layout, const Plan &plan, QByteArray *why,
                                bool readBack)
{
    const auto failed = [why](const QByteArray &words) {
        if (why)
            *why = words;
        return QByteArray();
    };
    // The coefficients of the stored and the turned picture are held whole: no more of them than
    // the readers would decode.
    if (!ImageReaderLimits::allowsDeclaredSize(layout.size)) {
        qCWarning(lcModel, "Cannot turn the JPEG losslessly: it declares more pixels than any picture is read at");
        return failed("it declares more pixels than any picture is read at");
    }
    const QSize kept = trimmedSize(layout, plan.turn);
    const QSize turned = transposes(plan.turn) ? kept.transposed() : kept;
    const QSize written = plan.crop.isEmpty() ? turned : plan.crop.size();
    if (kept.isEmpty() || (!plan.crop.isEmpty() && !QRect(QPoint(0, 0), turned).contains(plan.crop))) {
        qCWarning(lcModel, "Cannot turn the JPEG losslessly: the plan does not fit its picture");
        return failed("the plan does not fit its picture");
    }
    const TurnJob job {movesOf(plan.turn), layout.size,    layout.block,  written.width(), written.height(),
                       turned.width(),     turned.height(), plan.crop.x(), plan.crop.y()};
    char reason[JMSG_LENGTH_MAX] = {};
    QByteArray output;
    {
        const JpegWarnings watch(bytes);
        const Refusal refusal = turnCoefficients(bytes, job, watch, &output, reason);
        if (refusal != Refusal::None) {
            qCWarning(lcModel, "Cannot turn the JPEG losslessly: %s%s", wordsFor(refusal, reason),
                      qPrintable(watch.message()));
            return failed(QByteArray(wordsFor(refusal, reason)) + watch.message().toUtf8());
        }
    }
    if (!readBack)
        return output;
    // What is written must read back whole, as the picture planned, whatever the source was.
    const JpegWarnings watch(output);
    Header header {};
    const Refusal refusal = readsWhole(output, written, watch, reason, &header);
    if (refusal != Refusal::None) {
        qCWarning(lcModel, "The losslessly turned JPEG does not read back whole, and is not written: %s%s",
                  wordsFor(refusal, reason), qPrintable(watch.message()));
        return failed(QByteArray(wordsFor(refusal, reason)) + watch.message().toUtf8());
    }
    return output;
}

bool JpegTransform::holdsInks(const Layout &layout)
{
    return (layout.colourSpace == JCS_CMYK || layout.colourSpace == JCS_YCCK) && layout.components == 4;
}

QByteArray JpegTransform::encodeLike(const QByteArray &bytes, const Layout &layout, const QImage &picture,
                                     const EditGeometry &geometry)
{
    const QSize stored = layout.size;
    const QSize size = geometry.size();
    const QSize turned = transposes(geometry.turn()) ? stored.transposed() : stored;
    if (!geometry.keepsPixels() || geometry.storedSize() != stored || size.isEmpty() || geometry.turnedSize() != turned
        || !QRect(QPoint(0, 0), turned).contains(geometry.region())) {
        qCWarning(lcModel, "Cannot encode the picture as its JPEG was: the edit does not move the file's pixels");
        return {};
    }
    const int space = layout.colourSpace;
    const bool grey = space == JCS_GRAYSCALE && layout.components == 1;
    const bool colours = (space == JCS_YCbCr || space == JCS_RGB) && layout.components == 3;
    const bool inks = holdsInks(layout);
    if (!grey && !colours && !inks) {
        qCInfo(lcModel, "Cannot encode the picture as its JPEG was: the file's colours cannot be made from it");
        return {};
    }
    char reason[JMSG_LENGTH_MAX] = {};
    QByteArray output;
    Refusal refusal = Refusal::None;
    int standard = 0;
    if (inks) {
        // The stored samples are held whole: no more of them than the readers would decode.
        if (!ImageReaderLimits::allowsDeclaredSize(stored)) {
            qCWarning(lcModel, "Cannot encode the picture as its JPEG was: it declares more pixels than any picture "
                               "is read at");
            return {};
        }
        const size_t bytesPerLine = size_t(stored.width()) * 4;
        const auto samples = std::make_unique_for_overwrite<unsigned char[]>(bytesPerLine * size_t(stored.height()));
        {
            // Data libjpeg would patch over is never encoded as picture.
            const JpegWarnings watch(bytes);
            refusal = decodeSamples(bytes, stored.width(), stored.height(), samples.get(), bytesPerLine, reason);
            if (refusal == Refusal::None && (watch.damaged() || watch.nothingDecoded()))
                refusal = Refusal::Damaged;
            if (refusal != Refusal::None) {
                qCWarning(lcModel, "Cannot encode the picture as its JPEG was: its samples do not decode whole: %s%s",
                          wordsFor(refusal, reason), qPrintable(watch.message()));
                return {};
            }
        }
        const Rows rows = movedSamples(samples.get(), bytesPerLine, J_COLOR_SPACE(space), geometry);
        refusal = encodeRows(bytes, rows, transposes(geometry.turn()), &output, reason, &standard);
    } else {
        if (picture.size() != size) {
            qCWarning(lcModel, "Cannot encode the picture as its JPEG was: the picture is not the edited one");
            return {};
        }
        const QImage pixels = picture.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        const Rows rows {pixels.constBits(), size_t(pixels.bytesPerLine()), pixels.width(), pixels.height(),
                         grey ? JCS_GRAYSCALE : kFourByteColours, grey ? 1 : 4};
        refusal = encodeRows(bytes, rows, transposes(geometry.turn()), &output, reason, &standard);
    }
    if (refusal != Refusal::None) {
        qCWarning(lcModel, "Cannot encode the picture as its JPEG was: %s", wordsFor(refusal, reason));
        return {};
    }
    if (standard > 0)
        qCWarning(lcModel, "The JPEG's quantisation tables hold values its encoder cannot take: the picture is "
                           "encoded with the standard tables at quality %d", standard);
    // What is written must read back whole, as the edited picture in the file's colours.
    const JpegWarnings watch(output);
    Header written {};
    refusal = readsWhole(output, size, watch, reason, &written);
    if (refusal == Refusal::None && (written.components != layout.components || written.colours != space))
        refusal = Refusal::Colours;
    if (refusal != Refusal::None) {
        qCWarning(lcModel, "The JPEG encoded again does not read back whole, and is not written: %s%s",
                  wordsFor(refusal, reason), qPrintable(watch.message()));
        return {};
    }
    return output;
}
