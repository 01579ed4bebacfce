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

// The fuzzing input as a read-only device; it must outlive every handler that reads it.
class Bytes
{
public:
    Bytes(const uint8_t *data, size_t size)
        : m_bytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)))
    {
        limitAllocations();
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
    }
    QBuffer *device() { return &m_buffer; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
};

// Reads every frame (at most maxFrames) that handler offers from device; checkFirst asks
// canRead() first, as Qt's reader does.
inline void readAll(QImageIOHandler &handler, QIODevice *device, const QByteArray &format,
                    int maxFrames = 16, bool checkFirst = true)
{
    handler.setDevice(device);
    handler.setFormat(format);
    if (checkFirst && !handler.canRead())
        return;
    device->seek(0);
    handler.option(QImageIOHandler::Size);
    device->seek(0);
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
