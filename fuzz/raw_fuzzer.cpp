#include "fuzzinput.h"

#include "imageformats/raw/rawiohandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput::Bytes input(data, size);
    // The content probe, then both ways through a read: the embedded preview (a small
    // requested size) and the development.
    if (!RawIOHandler::probe(input.device()))
        return 0;
    for (const QSize scaled : {QSize(8, 8), QSize(-1, -1)}) {
        RawIOHandler handler;
        handler.setOption(QImageIOHandler::ScaledSize, scaled);
        FuzzInput::readAll(handler, input.device(), "dng", 1, false);
    }
    return 0;
}
