#include "model/media/jpeg/jpegpictureend.h"

#include <cstring>

namespace JpegPictureEnd {

namespace {

constexpr uchar kStartOfImage = 0xd8;
constexpr uchar kEndOfImage = 0xd9;
constexpr uchar kLineCount = 0xdc;
constexpr uchar kComment = 0xfe;

bool isRestart(uchar marker)
{
    return marker >= 0xd0 && marker <= 0xd7;
}

// Segments libjpeg only skips or keeps: a length too short to count itself holds nothing there,
// and the next marker follows it.
bool isSkipped(uchar marker)
{
    return (marker >= 0xe0 && marker <= 0xef) || marker == kComment || marker == kLineCount;
}

} // namespace

std::optional<qsizetype> of(QByteArrayView file)
{
    const auto *data = reinterpret_cast<const uchar *>(file.data());
    const qsizetype size = file.size();
    if (size < 4 || data[0] != 0xff || data[1] != kStartOfImage)
        return std::nullopt;
    qsizetype at = 2;
    // In a scan's data a 0xFF followed by zero stands for the byte itself and a restart marker
    // goes on with the data; any other marker ends the scan. Between segments libjpeg skips any
    // byte up to the next marker.
    for (;;) {
        const auto *found = static_cast<const uchar *>(std::memchr(data + at, 0xff, size_t(size - at)));
        if (!found)
            return std::nullopt;
        qsizetype markerAt = found - data + 1;
        while (markerAt < size && data[markerAt] == 0xff)
            ++markerAt;
        if (markerAt >= size)
            return std::nullopt;
        const uchar marker = data[markerAt];
        at = markerAt + 1;
        if (marker == 0 || marker == 0x01 || isRestart(marker))
            continue;
        if (marker == kEndOfImage)
            return at;
        if (marker == kStartOfImage)
            return std::nullopt;
        if (at + 2 > size)
            return std::nullopt;
        qsizetype length = qsizetype(data[at]) << 8 | data[at + 1];
        if (length < 2 && isSkipped(marker))
            length = 2;
        if (length < 2 || at + length > size)
            return std::nullopt;
        // A scan's data follows its header: the walk reads on through it to the next marker.
        at += length;
    }
}

} // namespace JpegPictureEnd
