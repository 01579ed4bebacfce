#include "fuzzinput.h"

#include "imageformats/apng/apngimagehandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ApngImageHandler handler;
    FuzzInput::readAll(handler, data, size, "apng", 64);
    // Looping back is served from the kept frames, or decoded again.
    if (handler.jumpToImage(0)) {
        QImage first;
        handler.read(&first);
    }
    return 0;
}
