#include "fuzzinput.h"

#include "imageformats/apng/apngimagehandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput::Bytes input(data, size);
    ApngImageHandler handler;
    FuzzInput::readAll(handler, input.device(), "apng", 64);
    // Looping back is served from the kept frames, or decoded again.
    if (handler.jumpToImage(0)) {
        QImage first;
        handler.read(&first);
    }
    return 0;
}
