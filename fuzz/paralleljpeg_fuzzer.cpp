// The reduced-size JPEG decoder on hostile data, held against libjpeg: every scale, alone and on
// three threads. Beside the sanitizers' checks it asserts what the threads must never change
// (the outcome and every pixel, and that a decode that does not succeed leaves no picture
// behind), and what the decoder promises about libjpeg: a file it decodes is one libjpeg decodes
// too, from its first marker to its last, without filling in or skipping any of its picture data
// by the rule the program's readers follow (JpegWarnings: bytes libjpeg skips before a marker
// after picture data has begun are damage unless they are an encoder's padding, looked at in the
// input, which libjpeg reads from memory), and every pixel equals libjpeg's own
// decode at the same scale with its default settings (islow inverse DCT, fancy upsampling, RGB
// or grey out).
#include "model/media/jpeg/jpegwarnings.h"
#include "model/media/jpeg/paralleljpegdecoder.h"

#include <QByteArrayView>
#include <QImage>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

[[noreturn]] void fail(int eighths, const char *what)
{
    std::fprintf(stderr, "parallel JPEG decode at %d/8: %s\n", eighths, what);
    std::abort();
}

// libjpeg's decode of a file at one scale.
struct Reference {
    enum class Stage { Header, Rows, End, Done };
    // How far libjpeg got: Done, or the stage at which it refused the file.
    Stage stage = Stage::Header;
    char message[JMSG_LENGTH_MAX] = {};
    int width = 0;
    int height = 0;
    J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
    int components = 0;
    std::vector<uint8_t> pixels; // rows of width * components samples
};

struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings (damaged data patched over, bytes skipped before a marker) do not stop libjpeg, and
// need not be printed a million times; the watch hears of them all the same.
void keepQuiet(j_common_ptr) {}

// Decodes data the way a program that takes libjpeg's defaults does: the whole file, up to its
// end marker, at eighths/8. Everything that lives past the jump back is outside this frame or
// plain data.
void decodeWithLibjpeg(const uint8_t *data, size_t size, int eighths, Reference &reference)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.output_message = keepQuiet;
    jpeg_create_decompress(&info);
    // Whole-picture buffers (several scans) are the one large allocation; a file that needs
    // more than this is not one the decoder may take either.
    info.mem->max_memory_to_use = 512L * 1024 * 1024;
    if (setjmp(errors.jump) != 0) {
        errors.manager.format_message(reinterpret_cast<j_common_ptr>(&info), reference.message);
        jpeg_destroy_decompress(&info);
        return;
    }
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.scale_num = static_cast<unsigned int>(eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    reference.stage = Reference::Stage::Rows;
    reference.width = static_cast<int>(info.output_width);
    reference.height = static_cast<int>(info.output_height);
    reference.colourSpace = info.out_color_space;
    reference.components = info.output_components;
    const size_t stride = size_t(info.output_width) * size_t(info.output_components);
    reference.pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reference.pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    reference.stage = Reference::Stage::End;
    jpeg_finish_decompress(&info);
    reference.stage = Reference::Stage::Done;
    jpeg_destroy_decompress(&info);
}

const char *stageName(Reference::Stage stage)
{
    switch (stage) {
    case Reference::Stage::Header:
        return "in its headers";
    case Reference::Stage::Rows:
        return "in the picture's data";
    case Reference::Stage::End:
        return "after the picture's data, on its way to the end marker";
    case Reference::Stage::Done:
        break;
    }
    return "nowhere";
}

// Aborts unless image, which the decoder made at eighths/8, is what libjpeg makes of data.
void compareWithLibjpeg(const uint8_t *data, size_t size, int eighths, const QImage &image)
{
    Reference reference;
    const JpegWarnings warnings(QByteArrayView(data, qsizetype(size)));
    decodeWithLibjpeg(data, size, eighths, reference);
    char what[JMSG_LENGTH_MAX + 200];
    // libjpeg patches over damaged data with a warning; the program shows such a picture as
    // damaged, which only Qt's reader can tell: the decoder must leave it to that reader.
    if (warnings.damaged()) {
        std::snprintf(what, sizeof what, "decoded a file whose data libjpeg finds damaged: %s",
                      qPrintable(warnings.message()));
        fail(eighths, what);
    }
    if (reference.stage != Reference::Stage::Done) {
        std::snprintf(what, sizeof what, "decoded a file that libjpeg refuses %s: %s",
                      stageName(reference.stage), reference.message);
        fail(eighths, what);
    }
    if (reference.width != image.width() || reference.height != image.height()) {
        std::snprintf(what, sizeof what, "decoded %dx%d where libjpeg decodes %dx%d", image.width(),
                      image.height(), reference.width, reference.height);
        fail(eighths, what);
    }
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const J_COLOR_SPACE expected = grey ? JCS_GRAYSCALE : JCS_RGB;
    if (reference.colourSpace != expected || reference.components != (grey ? 1 : 3)) {
        std::snprintf(what, sizeof what,
                      "decoded %s where libjpeg gives colour space %d of %d components",
                      grey ? "grey" : "RGB", int(reference.colourSpace), reference.components);
        fail(eighths, what);
    }
    const size_t stride = size_t(reference.width) * size_t(reference.components);
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t *line = image.constScanLine(y);
        const uint8_t *expectedLine = reference.pixels.data() + stride * size_t(y);
        for (int x = 0; x < image.width(); ++x) {
            int ours[3];
            int theirs[3];
            int channels = 1;
            if (grey) {
                ours[0] = line[x];
                theirs[0] = expectedLine[x];
            } else {
                const QRgb pixel = reinterpret_cast<const QRgb *>(line)[x];
                ours[0] = qRed(pixel);
                ours[1] = qGreen(pixel);
                ours[2] = qBlue(pixel);
                for (int c = 0; c < 3; ++c)
                    theirs[c] = expectedLine[3 * x + c];
                channels = 3;
            }
            for (int c = 0; c < channels; ++c) {
                if (ours[c] != theirs[c]) {
                    std::snprintf(what, sizeof what,
                                  "pixel (%d, %d) of %dx%d, channel %d, is %d where libjpeg "
                                  "decodes %d",
                                  x, y, image.width(), image.height(), c, ours[c], theirs[c]);
                    fail(eighths, what);
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    for (const int eighths : {1, 2, 4}) {
        const ParallelJpegDecoder::Result alone = ParallelJpegDecoder::decode(bytes, eighths, 1);
        const ParallelJpegDecoder::Result shared = ParallelJpegDecoder::decode(bytes, eighths, 3);
        if (alone.outcome != shared.outcome)
            fail(eighths, "the outcome depends on the thread count");
        if (alone.outcome != ParallelJpegDecoder::Outcome::Decoded) {
            if (!alone.image.isNull() || !shared.image.isNull())
                fail(eighths, "a picture is left by a decode that did not succeed");
            continue;
        }
        if (alone.image.isNull())
            fail(eighths, "a successful decode gave no picture");
        if (alone.image != shared.image)
            fail(eighths, "threads changed pixels");
        // libjpeg is asked only about what the decoder took: its work on a refused file, which
        // may declare a huge picture over a few bytes, would only slow the search down.
        compareWithLibjpeg(data, size, eighths, alone.image);
    }
    return 0;
}
