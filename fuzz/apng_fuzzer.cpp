#include "fuzzinput.h"

#include "imageformats/apng/apngimagehandler.h"
#include "imageformats/apng/apngreader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput::Bytes input(data, size);
    // The walk over the chunk headers that decides which PNGs this reader takes reads within the
    // bytes and leaves the device where it found it.
    ApngReader::outlineOf(input.device());
    if (input.device()->pos() != 0)
        std::abort();
    ApngImageHandler handler;
    FuzzInput::readAll(handler, input.device(), "apng", 64);
    // Looping back is served from the kept frames, or decoded again.
    if (handler.jumpToImage(0)) {
        QImage first;
        handler.read(&first);
    }
    return 0;
}
