/*
 * Feeds the fuzzer's bytes to the HEIF handler, probes them with canRead, then jumps to and reads
 * each of at most eight images.
 */
#include "fuzzinput.h"

#include "imageformats/heif/qheifhandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput::Bytes input(data, size);
    QHeifHandler handler;
    handler.setDevice(input.device());
    handler.canRead();
    // The cap of eight bounds each run's work, however many images the file declares.
    const int count = qMin(handler.imageCount(), 8);
    for (int i = 0; i < count; ++i) {
        QImage image;
        if (!handler.jumpToImage(i) || !handler.read(&image))
            break;
    }
    return 0;
}
