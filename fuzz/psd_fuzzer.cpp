/*
 * Passes each fuzzing input's bytes as a device, with the format name "psd", to a fresh PSD
 * handler.
 */
#include "fuzzinput.h"

#include "imageformats/psd/qpsdhandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput::Bytes input(data, size);
    QPsdHandler handler;
    FuzzInput::readAll(handler, input.device(), "psd");
    return 0;
}
