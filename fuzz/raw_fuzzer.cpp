#include "fuzzinput.h"

#include "imageformats/raw/rawiohandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Both ways through: the embedded preview (a small requested size) and the development.
    for (const QSize scaled : {QSize(8, 8), QSize(-1, -1)}) {
        RawIOHandler handler;
        handler.setOption(QImageIOHandler::ScaledSize, scaled);
        FuzzInput::readAll(handler, data, size, "dng", 1);
    }
    return 0;
}
