#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>

#include <cstddef>
#include <cstdint>

// What every fuzzing entry shares: the bytes as a read-only device, a bounded allocation limit
// (a real reader has one), and a read of every frame the handler offers.
namespace FuzzInput {

inline void limitAllocations()
{
    // Well inside libFuzzer's memory ceiling, so a refused size shows as a clean failure.
    static const bool once = [] {
        QImageReader::setAllocationLimit(256);
        return true;
    }();
    Q_UNUSED(once);
}

// Reads every frame (at most maxFrames) that handler offers for data.
inline void readAll(QImageIOHandler &handler, const uint8_t *data, size_t size,
                    const QByteArray &format, int maxFrames = 16)
{
    limitAllocations();
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                               qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    handler.setDevice(&buffer);
    handler.setFormat(format);
    if (!handler.canRead())
        return;
    buffer.seek(0);
    handler.option(QImageIOHandler::Size);
    buffer.seek(0);
    for (int i = 0; i < maxFrames; ++i) {
        QImage image;
        if (!handler.read(&image))
            break;
        if (!image.isNull())
            (void)image.pixel(image.width() - 1, image.height() - 1);
        handler.nextImageDelay();
        if (handler.imageCount() <= i + 1)
            break;
    }
}

} // namespace FuzzInput
