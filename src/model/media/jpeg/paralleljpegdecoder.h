#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>

// Decodes a baseline JPEG at 1/8, 1/4 or 1/2 of its size with its entropy-coded data shared out
// among threads: at restart markers where the file has them, otherwise at byte offsets where
// each thread starts decoding speculatively and a short sequential pass finds where its guess
// joins the true stream. The pixels are those of libjpeg's own reduced decode (its scaled
// inverse DCTs, upsampling and colour conversion), so that the picture looks the same whichever
// decoder made it, and no thread count changes a pixel.
//
// Files it does not cover (progressive, arithmetic coding, 12-bit, CMYK, RGB, several scans,
// unusual sampling, pictures over the readers' size limit, an ICC profile in pieces out of
// order) are reported as not handled, and so is every header that libjpeg refuses or might read
// otherwise (unknown markers, components named twice or scanned out of order, quantisation
// values it takes as negative); damaged data as failed: every file whose picture data libjpeg
// would fill in or skip (data that runs short of an interval's or the picture's blocks, a bad
// code, a restart marker missing or out of place, bytes left between an interval's or the
// picture's last block and the marker after it, or skipped among the markers after the data,
// that are no encoder's padding by JpegWarnings::isPadding, or that follow zeros the last blocks
// were decoded from, JpegWarnings::zerosReadAsPicture). Either way the caller reads the
// file with Qt's reader instead, which decides about damage. (Where libjpeg itself hears no
// bytes left, those its bit buffer had read ahead, the decoder refuses all the same.)
//
// Whatever the file, a decode holds no more than the reduced picture (its planes and the image)
// and kWorkingBudget: the restart markers kept are at most those the header allows, the
// speculative pass works within a fixed share of the budget, and of a colour profile no more is
// kept than the 255 pieces a profile may have, put together once the rest is given back.
class ParallelJpegDecoder
{
public:
    enum class Outcome { Decoded, NotHandled, Failed };

    struct Result {
        Outcome outcome = Outcome::NotHandled;
        QImage image; // Format_RGB32 for colour, Format_Grayscale8 for grey, as Qt's reader
    };

    // The scales, in eighths of the stored size, that decode() offers.
    static bool isScale(int eighths) { return eighths == 1 || eighths == 2 || eighths == 4; }

    // The size of the picture of the given stored size decoded at eighths (rounded up, as the
    // decoder's scaling does).
    static QSize scaledSize(QSize stored, int eighths);

    // What a decode holds beyond the reduced picture, at most, on any input.
    static constexpr size_t kWorkingBudget = size_t(64) << 20;

    // Decodes the JPEG file held in data at eighths/8 of its size on up to threads threads
    // (the caller's included). With stored, the size the caller read from the file's header,
    // a frame of any other size fails: the picture is never one of another size than the one
    // the caller chose the scale for.
    static Result decode(QByteArrayView data, int eighths, int threads, QSize stored = {});

    // The bytes that decodeInPlace needs after the file.
    static constexpr size_t kWorkingPadding = 512;

    // As decode, with the file's bytes (size of them, and kWorkingPadding more) as working
    // memory: what follows its headers is overwritten. Saves a copy of a big file.
    static Result decodeInPlace(uint8_t *bytes, size_t size, int eighths, int threads,
                                QSize stored = {});

private:
    static Result decodeUnguarded(uint8_t *bytes, size_t size, int eighths, int threads,
                                  QSize stored);
};
