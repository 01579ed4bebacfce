#include "fuzzinput.h"

#include "imageformats/avif/qavifhandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QAVIFHandler handler;
    FuzzInput::readAll(handler, data, size, "avif");
    return 0;
}
