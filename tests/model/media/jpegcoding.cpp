/*
 * Builds, decodes and edits four-channel CMYK or YCCK JPEGs for tests by calling libjpeg directly.
 * encode, decode, readHeader and withCoefficient each set up an Errors record whose error_exit
 * jumps back to a setjmp point in that same function, where the libjpeg objects are destroyed and
 * false is returned. The public functions wrap them and turn failure into an empty result.
 * encodeInks and decodeInks treat the four bytes of each RGBA8888 pixel as the four inks, and
 * headerOf exposes the frame and quantisation tables. withQuantValue, headOf and withCoefficient
 * rewrite or list segments so tests can craft unusual files, while standardTable and psnr give
 * reference tables and a quality measure.
 */
#include "model/media/jpegcoding.h"

#include "model/media/jpeg/jpegsegments.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace JpegCoding {

namespace {

// The jpeg_error_mgr must stay the first member: libjpeg only holds a pointer to it, and leave and
// countWarnings cast that pointer back to the whole Errors record.
struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    // Counts the warnings libjpeg emitted; decode treats any warning as a failure.
    int warnings;
};

[[noreturn]] void leave(j_common_ptr info)
{
    // Replaces libjpeg's default error_exit, which would end the process, with a jump to the
    // setjmp point of the function that owns this record.
    std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
}

void countWarnings(j_common_ptr info, int level)
{
    // libjpeg passes -1 for warnings and 0 or more for trace messages. Only warnings are counted,
    // and nothing is printed.
    if (level < 0)
        ++reinterpret_cast<Errors *>(info->err)->warnings;
}

void setUp(Errors &errors)
{
    // jpeg_std_error fills in every default handler first, so only the two overrides below differ
    // from the standard behaviour.
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.emit_message = countWarnings;
    errors.warnings = 0;
}

// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
bool encode(const unsigned char *bits, size_t bytesPerLine, int width, int height, const Inks &how,
            unsigned char **written, unsigned long *size)
{
    jpeg_compress_struct out {};
    Errors errors {};
    setUp(errors);
    out.err = &errors.manager;
    // setjmp returns 0 on the way in and 1 when leave jumps back. In that case the struct is
    // destroyed, and any partial output is left for the caller to free.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&out);
        return false;
    }
    jpeg_create_compress(&out);
    jpeg_mem_dest(&out, written, size);
    out.image_width = JDIMENSION(width);
    out.image_height = JDIMENSION(height);
    // Input rows always hold four bytes per pixel, taken as C, M, Y and K in that order.
    out.input_components = 4;
    out.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&out);
    // jpeg_set_colorspace rewrites the per-component settings, so the sampling factors below must
    // come after it.
    jpeg_set_colorspace(&out, how.ycck ? JCS_YCCK : JCS_CMYK);
    out.write_Adobe_marker = how.ycck || how.adobe;
    // TRUE keeps every quantisation value within 8 bits, capped at 255.
    jpeg_set_quality(&out, how.quality, TRUE);
    // Sampling sizes are applied per component in order, with width as the horizontal factor and
    // height as the vertical one. Components beyond the list keep the defaults, and entries beyond
    // four are ignored.
    for (int c = 0; c < how.sampling.size() && c < 4; ++c) {
        out.comp_info[c].h_samp_factor = how.sampling[c].width();
        out.comp_info[c].v_samp_factor = how.sampling[c].height();
    }
    if (how.progressive)
        jpeg_simple_progression(&out);
    jpeg_start_compress(&out, TRUE);
    // The row buffer comes from libjpeg's image pool, so the library releases it and it needs no
    // free here.
    JSAMPROW row = static_cast<JSAMPROW>(
        out.mem->alloc_large(reinterpret_cast<j_common_ptr>(&out), JPOOL_IMAGE, size_t(width) * 4));
    while (out.next_scanline < out.image_height) {
        const unsigned char *from = bits + size_t(out.next_scanline) * bytesPerLine;
        for (size_t i = 0; i < size_t(width) * 4; ++i)
            row[i] = how.inverted ? JSAMPLE(255 - from[i]) : from[i];
        jpeg_write_scanlines(&out, &row, 1);
    }
    jpeg_finish_compress(&out);
    jpeg_destroy_compress(&out);
    return true;
}

// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
bool decode(const QByteArray &jpeg, unsigned char *bits, size_t bytesPerLine, int width, int height)
{
    jpeg_decompress_struct in {};
    Errors errors {};
    setUp(errors);
    in.err = &errors.manager;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char *>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&in, TRUE);
    // Output is requested in CMYK whatever the stored colour space, so each row is four bytes per
    // pixel.
    in.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&in);
    // The caller's buffer was sized from the header, so any mismatch with what libjpeg will
    // produce is refused before a row is written.
    if (int(in.output_width) != width || int(in.output_height) != height || in.output_components != 4) {
        jpeg_destroy_decompress(&in);
        return false;
    }
    while (in.output_scanline < in.output_height) {
        // Rows are decoded straight into the caller's picture, stepping by its bytesPerLine so
        // that row padding is skipped.
        JSAMPROW row = bits + size_t(in.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&in, &row, 1);
    }
    jpeg_finish_decompress(&in);
    jpeg_destroy_decompress(&in);
    // A file that libjpeg could finish only with warnings, such as damaged data it worked around,
    // still counts as a failure.
    return errors.warnings == 0;
}

// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
bool readHeader(const QByteArray &jpeg, Header *header, unsigned short tables[][DCTSIZE2])
{
    jpeg_decompress_struct in {};
    Errors errors {};
    setUp(errors);
    in.err = &errors.manager;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char *>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&in, TRUE);
    header->size = QSize(int(in.image_width), int(in.image_height));
    header->colours = in.jpeg_color_space;
    header->components = in.num_components;
    header->adobe = in.saw_Adobe_marker;
    // -1 marks a file with no Adobe marker, distinct from any transform the marker can carry.
    header->adobeTransform = in.saw_Adobe_marker ? in.Adobe_transform : -1;
    header->progressive = in.progressive_mode;
    // One table per component is copied from the table that component points at. A component whose
    // table number is out of range, or whose table is absent, gets zeros.
    for (int c = 0; c < in.num_components && c < MAX_COMPONENTS; ++c) {
        const int id = in.comp_info[c].quant_tbl_no;
        const JQUANT_TBL *table = id >= 0 && id < NUM_QUANT_TBLS ? in.quant_tbl_ptrs[id] : nullptr;
        for (int i = 0; i < DCTSIZE2; ++i)
            tables[c][i] = table ? table->quantval[i] : 0;
    }
    jpeg_destroy_decompress(&in);
    return true;
}

// Base quantisation tables of 64 values each, which standardTable scales by quality; quality 50
// gives them unchanged.
constexpr int kLuminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int kChrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                  24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

} // namespace

QImage inkPicture(QSize size)
{
    QImage inks(size, QImage::Format_RGBA8888);
    // A fixed seed makes the picture the same on every call.
    quint32 noise = 12345;
    for (int y = 0; y < size.height(); ++y) {
        uchar *line = inks.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            // The first two inks ramp from 0 to 255 across the width and height. max keeps a
            // one-pixel side from dividing by zero, and for width 256, x 255 gives 255 * 255 / 255
            // = 255.
            line[4 * x] = uchar(255 * x / std::max(1, size.width() - 1));
            line[4 * x + 1] = uchar(255 * y / std::max(1, size.height() - 1));
            // The third ink is noise in 96 to 159, taken from the top byte of a linear
            // congruential step. The fourth alternates between 40 and 200 in diagonal bands 32
            // pixels wide.
            line[4 * x + 2] = uchar(96 + (noise >> 24) % 64);
            line[4 * x + 3] = uchar((x + y) % 64 < 32 ? 40 : 200);
        }
    }
    return inks;
}

QByteArray encodeInks(const QImage &inks, const Inks &how)
{
    // Converting to RGBA8888 puts the four bytes of each pixel in C, M, Y, K order whatever the
    // input format.
    const QImage bits = inks.convertToFormat(QImage::Format_RGBA8888);
    unsigned char *written = nullptr;
    unsigned long size = 0;
    QByteArray result;
    if (encode(bits.constBits(), size_t(bits.bytesPerLine()), bits.width(), bits.height(), how, &written, &size))
        result = QByteArray(reinterpret_cast<const char *>(written), qsizetype(size));
    // The buffer allocated by jpeg_mem_dest is freed on success and failure alike, since the
    // result holds its own copy.
    std::free(written);
    return result;
}

QImage decodeInks(const QByteArray &jpeg)
{
    const std::optional<Header> header = headerOf(jpeg);
    // A header that fails or declares no area gives a null picture without allocating one.
    if (!header || header->size.isEmpty())
        return {};
    QImage inks(header->size, QImage::Format_RGBA8888);
    if (!decode(jpeg, inks.bits(), size_t(inks.bytesPerLine()), inks.width(), inks.height()))
        return {};
    return inks;
}

std::optional<Header> headerOf(const QByteArray &jpeg)
{
    Header header;
    unsigned short tables[MAX_COMPONENTS][DCTSIZE2] = {};
    if (!readHeader(jpeg, &header, tables))
        return std::nullopt;
    for (int c = 0; c < header.components && c < MAX_COMPONENTS; ++c) {
        std::array<int, 64> table {};
        std::copy(std::begin(tables[c]), std::end(tables[c]), table.begin());
        header.tables << table;
    }
    return header;
}

QByteArray withQuantValue(const QByteArray &jpeg, int id, int position, int value, bool wide)
{
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(jpeg);
    for (const JpegSegments::Segment &segment : segments.value_or(std::vector<JpegSegments::Segment>())) {
        if (segment.marker != 0xdb)
            continue;
        const QByteArray data = segment.data(jpeg);
        QByteArray changed;
        bool found = false;
        qsizetype at = 0;
        while (at < data.size()) {
            // Each table in a DQT segment is one byte, with precision in the high nibble (nonzero
            // meaning 16-bit) and the id in the low nibble, followed by 64 values of one or two
            // bytes each.
            const bool sixteen = (uchar(data[at]) >> 4) != 0;
            const int table = uchar(data[at]) & 0x0f;
            const qsizetype size = sixteen ? 128 : 64;
            // A table running past the end of the segment makes the whole call return empty.
            if (at + 1 + size > data.size())
                return {};
            int values[64];
            for (int i = 0; i < 64; ++i) {
                values[i] = sixteen ? qFromBigEndian<quint16>(data.constData() + at + 1 + 2 * i)
                                    : uchar(data[at + 1 + i]);
            }
            bool widened = sixteen;
            if (table == id) {
                found = true;
                values[position] = value;
                // Values over 255 cannot fit in 8 bits, so the table is rewritten as 16-bit: an
                // 8-bit table 0 set to 300 grows from 65 to 129 bytes. Other tables keep their
                // precision.
                widened = sixteen || wide || value > 255;
            }
            changed += char((widened ? 0x10 : 0) | table);
            for (const int each : values) {
                if (widened)
                    changed += char(each >> 8);
                changed += char(each & 0xff);
            }
            at += 1 + size;
        }
        // Only the first DQT segment that holds the table is changed; when none holds it, the
        // result is empty.
        if (found)
            return JpegSegments::withData(jpeg, segment, changed);
    }
    return {};
}

std::array<int, 64> standardTable(bool chrominance, int quality)
{
    // Quality 75 gives scale 50, so the luminance value 16 becomes (16 * 50 + 50) / 100 = 8, while
    // quality 10 gives scale 500 and a value of 80. Results are kept within 1 to 255.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> table {};
    for (int i = 0; i < 64; ++i)
        table[size_t(i)] = std::clamp(((chrominance ? kChrominance : kLuminance)[i] * scale + 50) / 100, 1, 255);
    return table;
}

double psnr(const QImage &a, const QImage &b)
{
    // Pictures that cannot be compared byte for byte give 0.
    if (a.isNull() || a.size() != b.size() || a.format() != b.format())
        return 0;
    double squares = 0;
    // Only the pixel bytes of each row are compared, leaving out any row padding.
    const qsizetype bytes = qsizetype(a.width()) * a.depth() / 8;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y);
        const uchar *q = b.constScanLine(y);
        for (qsizetype i = 0; i < bytes; ++i)
            squares += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mean = squares / double(bytes * a.height());
    // Identical pictures give 99 instead of infinity. If every byte differs by 1, the mean is 1
    // and the result is 10 * log10(65025), about 48.1.
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

QStringList headOf(const QByteArray &jpeg)
{
    QStringList head;
    for (const JpegSegments::Segment &segment : JpegSegments::list(jpeg).value_or(std::vector<JpegSegments::Segment>())) {
        QString kind;
        if (JpegSegments::isJfif(jpeg, segment))
            kind = QStringLiteral("JFIF");
        else if (segment.marker == JpegSegments::kApp0)
            kind = QStringLiteral("APP0");
        else if (segment.marker == JpegSegments::kApp1 && segment.data(jpeg).startsWith(JpegSegments::kExifSignature))
            kind = QStringLiteral("EXIF");
        else
            continue;
        // The segment right after the start marker, at offset 2, is tagged as first, so a file
        // that opens with JFIF and later holds EXIF lists "JFIF first" and then "EXIF".
        head << (segment.offset == 2 ? kind + QStringLiteral(" first") : kind);
    }
    return head;
}

// The JPEG of jpeg with the first block's first horizontal coefficient set to value, coded
// arithmetically, which codes any value; empty on failure. Only plain C data lives in this
// frame: a libjpeg error comes back here through longjmp.
bool withCoefficient(const QByteArray &jpeg, int value, QByteArray *result)
{
    jpeg_decompress_struct in {};
    jpeg_compress_struct out {};
    Errors errors {};
    unsigned char *written = nullptr;
    unsigned long writtenSize = 0;
    setUp(errors);
    in.err = &errors.manager;
    // Both objects share one error record, so a failure in either jumps to the same point, which
    // destroys both and frees any written output.
    out.err = in.err;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        std::free(written);
        return false;
    }
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char *>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&in, TRUE);
    jvirt_barray_ptr *coefficients = jpeg_read_coefficients(&in);
    // Opens block row 0 of component 0 as writable, so the change to coefficient 1 of its first
    // block goes into the coefficients that are written out.
    JBLOCKARRAY rows = in.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&in), coefficients[0], 0, 1, TRUE);
    rows[0][0][1] = JCOEF(value);
    jpeg_copy_critical_parameters(&in, &out);
    // Set after jpeg_copy_critical_parameters, which restores the default coding and would
    // otherwise reset it.
    out.arith_code = TRUE;
    jpeg_mem_dest(&out, &written, &writtenSize);
    jpeg_write_coefficients(&out, coefficients);
    // The compressor reads coefficient arrays owned by the decompressor, so compression must
    // finish before decompression does.
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    // The output is appended to whatever result already holds, and on failure result is left
    // untouched.
    result->append(reinterpret_cast<const char *>(written), qsizetype(writtenSize));
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    std::free(written);
    return true;
}

} // namespace JpegCoding
