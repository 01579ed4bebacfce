#include "model/media/jpeg/jpegsegments.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace JpegSegments {

namespace {

constexpr quint8 kStartOfScan = 0xda;
constexpr quint8 kEndOfImage = 0xd9;
constexpr quint8 kLineCount = 0xdc;
// "JFIF\0", version (2 bytes), then the unit and the two densities.
constexpr qsizetype kJfifDensityAt = 7;
constexpr qsizetype kJfifMinimumSize = 14;

std::optional<Segment> jfifSegment(const QByteArray &file)
{
    const std::optional<std::vector<Segment>> segments = list(file);
    if (!segments)
        return std::nullopt;
    for (const Segment &segment : *segments) {
        if (isJfif(file, segment))
            return segment;
    }
    return std::nullopt;
}

// Whether libjpeg only skips or keeps a segment of marker (an application segment, a comment, a
// line count) and so takes a length too short to count itself for nothing to skip.
bool isSkipped(quint8 marker)
{
    return isApplication(marker) || marker == kComment || marker == kLineCount;
}

// A device's bytes, read through a buffer.
class ByteSource
{
public:
    explicit ByteSource(QIODevice &device)
        : m_device(device)
    {
    }

    // The next byte, or -1 where the data ends or a read fails.
    int next()
    {
        if (m_at == m_end && !refill())
            return -1;
        return m_buffer[size_t(m_at++)];
    }

    // The next count bytes; fewer where the data ends first.
    QByteArray take(qint64 count)
    {
        QByteArray taken;
        while (count > 0) {
            if (m_at == m_end && !refill())
                break;
            const qint64 step = std::min(count, m_end - m_at);
            taken.append(reinterpret_cast<const char *>(m_buffer.data() + m_at), step);
            m_at += step;
            count -= step;
        }
        return taken;
    }

    // Passes over count bytes; false where the data ends first.
    bool skip(qint64 count)
    {
        while (count > 0) {
            if (m_at == m_end && !refill())
                return false;
            const qint64 step = std::min(count, m_end - m_at);
            m_at += step;
            count -= step;
        }
        return true;
    }

    // No byte is left to read, or a read fails.
    bool atEnd() { return m_at == m_end && !refill(); }

    // Passes over the bytes up to the next 0xFF and that one; false where the data ends first.
    bool passNextFF()
    {
        for (;;) {
            if (m_at == m_end && !refill())
                return false;
            const auto *from = m_buffer.data() + m_at;
            if (const void *found = std::memchr(from, 0xff, size_t(m_end - m_at))) {
                m_at += static_cast<const uchar *>(found) - from + 1;
                return true;
            }
            m_at = m_end;
        }
    }

private:
    bool refill()
    {
        const qint64 got = m_device.read(reinterpret_cast<char *>(m_buffer.data()), qint64(m_buffer.size()));
        if (got <= 0)
            return false;
        m_at = 0;
        m_end = got;
        return true;
    }

    QIODevice &m_device;
    std::vector<uchar> m_buffer = std::vector<uchar>(size_t(1) << 16);
    qint64 m_at = 0;
    qint64 m_end = 0;
};

} // namespace

std::optional<std::vector<Segment>> list(const QByteArray &file)
{
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype size = file.size();
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8)
        return std::nullopt;
    std::vector<Segment> segments;
    qsizetype at = 2;
    for (;;) {
        // As libjpeg looks for the next marker: bytes before a 0xFF are skipped (it warns of
        // them), fill bytes too, and a 0xFF followed by zero is no marker.
        const auto *found = static_cast<const uchar *>(std::memchr(data + at, 0xff, size_t(size - at)));
        if (!found)
            return std::nullopt;
        at = found - data;
        qsizetype markerAt = at + 1;
        while (markerAt < size && data[markerAt] == 0xff)
            ++markerAt;
        if (markerAt >= size)
            return std::nullopt;
        const quint8 marker = data[markerAt];
        // The segment starts at its last 0xFF.
        at = markerAt - 1;
        if (marker == 0) {
            at = markerAt + 1;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage)
            return segments;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // no length
            at += 2;
            continue;
        }
        if (at + 4 > size)
            return std::nullopt;
        qsizetype length = qFromBigEndian<quint16>(data + at + 2);
        // A length too short to count itself, in a segment libjpeg only skips or keeps,
        // holds nothing: libjpeg reads on right after it. In any other segment it is an error.
        if (length < 2 && isSkipped(marker))
            length = 2;
        if (length < 2 || at + 2 + length > size)
            return std::nullopt;
        segments.push_back({marker, at, length + 2});
        at += length + 2;
    }
}

std::optional<Segment> mainXmp(const QByteArray &file, const std::vector<Segment> &segments)
{
    for (const Segment &segment : segments) {
        const QByteArrayView data = QByteArrayView(file).sliced(segment.offset + 4, segment.size - 4);
        if (segment.marker == kApp1 && data.startsWith(kXmpSignature))
            return segment;
    }
    return std::nullopt;
}

QByteArray make(quint8 marker, const QByteArray &data)
{
    if (data.size() + 2 > 0xffff)
        return {};
    QByteArray segment(4, '\0');
    segment[0] = char(0xff);
    segment[1] = char(marker);
    qToBigEndian<quint16>(quint16(data.size() + 2), segment.data() + 2);
    return segment + data;
}

QByteArray withData(const QByteArray &file, const Segment &segment, const QByteArray &data)
{
    const QByteArray whole = make(segment.marker, data);
    if (whole.isEmpty())
        return file;
    return file.left(segment.offset) + whole + file.mid(segment.offset + segment.size);
}

QByteArray without(const QByteArray &file, const std::vector<Segment> &segments)
{
    std::vector<Change> changes;
    changes.reserve(segments.size());
    for (const Segment &segment : segments)
        changes.emplace_back(segment, std::nullopt);
    return withChanges(file, std::move(changes));
}

QByteArray withChanges(const QByteArray &file, std::vector<Change> changes)
{
    // Nothing to change: the file itself, shared rather than copied (a photo's bytes are
    // megabytes, and a save asks this of them several times).
    if (changes.empty())
        return file;
    std::sort(changes.begin(), changes.end(),
              [](const Change &a, const Change &b) { return a.first.offset < b.first.offset; });
    QByteArray result;
    result.reserve(file.size());
    qsizetype copied = 0;
    for (const auto &[segment, data] : changes) {
        // A segment named twice is changed once.
        if (segment.offset < copied)
            continue;
        result += QByteArrayView(file).sliced(copied, segment.offset - copied);
        if (data) {
            const QByteArray whole = make(segment.marker, *data);
            result += whole.isEmpty() ? QByteArrayView(file).sliced(segment.offset, segment.size) : QByteArrayView(whole);
        }
        copied = segment.offset + segment.size;
    }
    result += QByteArrayView(file).sliced(copied);
    return result;
}

QByteArray withSegmentsAtHead(const QByteArray &file, const QByteArray &segments)
{
    const std::optional<std::vector<Segment>> listed = list(file);
    if (!listed)
        return file;
    qsizetype at = 2;
    for (const Segment &segment : *listed) {
        if (segment.marker != kApp0 || segment.offset != at)
            break;
        at = segment.offset + segment.size;
    }
    QByteArray result = file;
    return result.insert(at, segments);
}

bool isJfif(const QByteArray &file, const Segment &segment)
{
    return segment.marker == kApp0 && segment.size - 4 >= kJfifMinimumSize
           && QByteArrayView(file).sliced(segment.offset + 4, segment.size - 4).startsWith(kJfifSignature);
}

std::optional<Density> jfifDensity(const QByteArray &file)
{
    const std::optional<Segment> jfif = jfifSegment(file);
    if (!jfif)
        return std::nullopt;
    const QByteArray data = jfif->data(file);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData()) + kJfifDensityAt;
    return Density {bytes[0], qFromBigEndian<quint16>(bytes + 1), qFromBigEndian<quint16>(bytes + 3)};
}

QByteArray withJfifDensity(const QByteArray &file, const Density &density)
{
    const std::optional<Segment> jfif = jfifSegment(file);
    if (!jfif)
        return file;
    QByteArray result = file;
    const qsizetype at = jfif->offset + 4 + kJfifDensityAt;
    result[at] = char(density.unit);
    qToBigEndian<quint16>(density.x, result.data() + at + 1);
    qToBigEndian<quint16>(density.y, result.data() + at + 3);
    return result;
}

bool reachesEndMarker(QIODevice &device, bool *dataAfterFirstScanHeader)
{
    if (dataAfterFirstScanHeader)
        *dataAfterFirstScanHeader = false;
    bool scanMet = false;
    ByteSource in(device);
    if (in.next() != 0xff || in.next() != 0xd8)
        return false;
    // As libjpeg looks for a marker: to a 0xFF, past fill bytes, to a byte that is not zero.
    // In a scan's data a zero after 0xFF stands for the 0xFF itself and a restart marker goes
    // on with the data; between segments a zero is a stray byte skipped like any other.
    for (;;) {
        if (!in.passNextFF())
            return false;
        int marker = in.next();
        while (marker == 0xff)
            marker = in.next();
        if (marker < 0)
            return false;
        if (marker == kEndOfImage)
            return true;
        if (marker == 0 || marker == 0x01 || marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        const int high = in.next();
        const int low = in.next();
        if (low < 0)
            return false;
        const int length = high << 8 | low;
        // libjpeg reads on right after a length too short in a segment it only skips or keeps;
        // every other segment is an error there.
        if (length < 2 && isSkipped(quint8(marker)))
            continue;
        if (length < 2 || !in.skip(length - 2))
            return false;
        if (marker == kStartOfScan && !scanMet) {
            scanMet = true;
            if (dataAfterFirstScanHeader)
                *dataAfterFirstScanHeader = !in.atEnd();
        }
    }
}

std::optional<QByteArray> firstData(QIODevice &device, quint8 marker, QByteArrayView signature)
{
    ByteSource in(device);
    if (in.next() != 0xff || in.next() != 0xd8)
        return std::nullopt;
    for (;;) {
        if (!in.passNextFF())
            return std::nullopt;
        int found = in.next();
        while (found == 0xff)
            found = in.next();
        // A second start marker is an error to libjpeg: the file holds no picture it reads.
        if (found < 0 || found == kStartOfScan || found == kEndOfImage || found == 0xd8)
            return std::nullopt;
        if (found == 0 || found == 0x01 || (found >= 0xd0 && found <= 0xd7))
            continue;
        const int high = in.next();
        const int low = in.next();
        if (low < 0)
            return std::nullopt;
        const int length = (high << 8 | low) - 2;
        if (length <= 0)
            continue;
        if (found != marker || length < signature.size()) {
            if (!in.skip(length))
                return std::nullopt;
            continue;
        }
        QByteArray data = in.take(length);
        if (data.size() < length)
            return std::nullopt;
        if (data.startsWith(signature))
            return data;
    }
}

} // namespace JpegSegments
