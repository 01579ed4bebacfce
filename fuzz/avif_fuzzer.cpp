/*
 * Wraps each fuzz input's bytes in a device and hands them to the AVIF handler through
 * FuzzInput::readAll.
 */
#include "fuzzinput.h"

#include "imageformats/avif/qavifhandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput::Bytes input(data, size);
    QAVIFHandler handler;
    FuzzInput::readAll(handler, input.device(), "avif");
    return 0;
}
