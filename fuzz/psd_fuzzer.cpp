#include "fuzzinput.h"

#include "imageformats/psd/qpsdhandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QPsdHandler handler;
    FuzzInput::readAll(handler, data, size, "psd");
    return 0;
}
