/*
 * Serves a JPEG's bytes to a reader at most kPiece at a time, either reading through to a source
 * device or copying from held bytes; a seek moves the source and this device's position together.
 */
#include "model/media/jpeg/jpegfeed.h"

#include <algorithm>
#include <cstring>

JpegFeed::JpegFeed(QIODevice &source)
    : m_source(&source)
{
    // Unbuffered: each read of the reader's is one read here, never topped up to its request.
    if (m_source->seek(0))
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

JpegFeed::JpegFeed(const QByteArray &bytes)
    : m_bytes(bytes)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 JpegFeed::size() const
{
    return m_source ? m_source->size() : m_bytes.size();
}

bool JpegFeed::seek(qint64 pos)
{
    if (pos < 0 || (m_source && !m_source->seek(pos)))
        return false;
    return QIODevice::seek(pos);
}

qint64 JpegFeed::readData(char *data, qint64 maxSize)
{
    const qint64 wanted = std::min(maxSize, kPiece);
    if (m_source)
        return m_source->read(data, wanted);
    // A position past the bytes' end gives a negative difference, clamped to 0, so the read
    // reports no data.
    const qint64 count = std::clamp<qint64>(m_bytes.size() - pos(), 0, wanted);
    if (count == 0)
        return 0;
    std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
    return count;
}

qint64 JpegFeed::writeData(const char *, qint64)
{
    return -1;
}
