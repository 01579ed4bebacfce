#pragma once

#include <QByteArray>

class QIODevice;

#include <optional>
#include <vector>

// The marker segments at the head of a JPEG file, before its first scan: where each lies, so
// that a save can read or change one (a comment, the JFIF density) without decoding the picture.
namespace JpegSegments {

constexpr quint8 kApp0 = 0xe0;
constexpr quint8 kComment = 0xfe;

struct Segment {
    quint8 marker = 0;
    // From the segment's 0xFF to its end.
    qsizetype offset = 0;
    qsizetype size = 0;

    // What follows the marker and the two length bytes.
    QByteArray data(const QByteArray &file) const { return file.mid(offset + 4, size - 4); }
};

// Every segment with a length from the start of the file up to its first scan; nothing when the
// file does not start as a JPEG or a segment runs past its end.
std::optional<std::vector<Segment>> list(const QByteArray &file);

// file with the data of segment (one of its segments) replaced by data.
QByteArray withData(const QByteArray &file, const Segment &segment, const QByteArray &data);

// The JFIF segment's density, as stored: the unit (0 none, 1 per inch, 2 per centimetre) and the
// horizontal and vertical values.
struct Density {
    quint8 unit = 0;
    quint16 x = 1;
    quint16 y = 1;
};
std::optional<Density> jfifDensity(const QByteArray &file);
// file with its JFIF segment given density; file itself when it has none.
QByteArray withJfifDensity(const QByteArray &file, const Density &density);

// The JPEG file read from device's position comes to an end marker where libjpeg looks for
// one: a scan's data and the segments are walked as libjpeg reads them, bytes it skips before a
// marker skipped too. False where the data ends first or a read fails.
bool reachesEndMarker(QIODevice &device);

} // namespace JpegSegments
