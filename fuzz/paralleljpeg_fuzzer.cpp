// The reduced-size JPEG decoder on hostile data: every scale, alone and on three threads. Beside
// the sanitizers' checks it asserts what the threads must never change: the outcome and every
// pixel, and that a decode that does not succeed leaves no picture behind.
#include "model/media/paralleljpegdecoder.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what, int eighths)
{
    std::fprintf(stderr, "parallel JPEG decode at %d/8: %s\n", eighths, what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    for (const int eighths : {1, 2, 4}) {
        const ParallelJpegDecoder::Result alone = ParallelJpegDecoder::decode(bytes, eighths, 1);
        const ParallelJpegDecoder::Result shared = ParallelJpegDecoder::decode(bytes, eighths, 3);
        if (alone.outcome != shared.outcome)
            fail("the outcome depends on the thread count", eighths);
        if (alone.outcome != ParallelJpegDecoder::Outcome::Decoded) {
            if (!alone.image.isNull() || !shared.image.isNull())
                fail("a picture is left by a decode that did not succeed", eighths);
            continue;
        }
        if (alone.image.isNull())
            fail("a successful decode gave no picture", eighths);
        if (alone.image != shared.image)
            fail("threads changed pixels", eighths);
    }
    return 0;
}
