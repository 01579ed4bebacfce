#include "fuzzinput.h"

#include "imageformats/heif/qheifhandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QHeifHandler handler;
    FuzzInput::limitAllocations();
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                               qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    handler.setDevice(&buffer);
    handler.canRead();
    const int count = qMin(handler.imageCount(), 8);
    for (int i = 0; i < count; ++i) {
        QImage image;
        if (!handler.jumpToImage(i) || !handler.read(&image))
            break;
    }
    return 0;
}
