#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

#include <optional>
#include <utility>
#include <vector>

// The marker segments at the head of a JPEG file, before its first scan: where each lies, so
// that a save can read or change one (a comment, the JFIF density) without decoding the picture.
namespace JpegSegments {

constexpr quint8 kApp0 = 0xe0;
constexpr quint8 kApp1 = 0xe1;
constexpr quint8 kApp2 = 0xe2;
constexpr quint8 kApp13 = 0xed;
constexpr quint8 kApp14 = 0xee;
constexpr quint8 kComment = 0xfe;

// What the data of an APP1 segment starts with where it holds XMP: the main packet, or a chunk
// of the packet's extension.
constexpr QByteArrayView kXmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr QByteArrayView kExtendedXmpSignature("http://ns.adobe.com/xmp/extension/\0", 35);
// What the data of an APP1 segment starts with where it holds EXIF, as Exiv2 and Qt read it.
constexpr QByteArrayView kExifSignature("Exif\0\0", 6);
// What the data of an APP0 segment starts with where it is a JFIF header.
constexpr QByteArrayView kJfifSignature("JFIF\0", 5);

// An application segment's marker: APP0 to APP15.
constexpr bool isApplication(quint8 marker)
{
    return marker >= kApp0 && marker <= kApp0 + 15;
}

struct Segment {
    quint8 marker = 0;
    // From the segment's 0xFF to its end.
    qsizetype offset = 0;
    qsizetype size = 0;

    // What follows the marker and the two length bytes.
    QByteArray data(const QByteArray &file) const { return file.mid(offset + 4, size - 4); }
    // The segment whole, marker and length included.
    QByteArray bytes(const QByteArray &file) const { return file.mid(offset, size); }
};

// Every segment with a length from the start of the file up to its first scan, found as libjpeg
// finds them (stray bytes before a marker and fill bytes passed over, and left where they are by
// the functions below). An application segment, a comment or a line count whose length is too
// short to count itself (0 or 1) is read on from right after that length, as libjpeg does: it
// holds nothing, its four bytes its whole size. Nothing when the file does not start as a JPEG,
// a segment runs past its end, or another segment's length is too short.
std::optional<std::vector<Segment>> list(const QByteArray &file);

// The segment of the main XMP packet among segments (file's): the first APP1 segment with its
// signature, as readers take it; nothing without one.
std::optional<Segment> mainXmp(const QByteArray &file, const std::vector<Segment> &segments);

// file with the data of segment (one of its segments) replaced by data.
QByteArray withData(const QByteArray &file, const Segment &segment, const QByteArray &data);

// A whole segment of marker holding data; empty when data does not fit in one.
QByteArray make(quint8 marker, const QByteArray &data);
// file without the given segments of its own.
QByteArray without(const QByteArray &file, const std::vector<Segment> &segments);
// A change of one of a file's segments: its data replaced, or the segment left out where no
// data is given.
using Change = std::pair<Segment, std::optional<QByteArray>>;
// file with the changes made, in one pass however many there are; data that does not fit in a
// segment leaves it as it was.
QByteArray withChanges(const QByteArray &file, std::vector<Change> changes);
// file with the whole segments put in after its start and the JFIF (APP0) segments that follow
// it, where EXIF belongs; file itself when it does not start as a JPEG.
QByteArray withSegmentsAtHead(const QByteArray &file, const QByteArray &segments);

// Whether segment (one of file's) is a JFIF header as libjpeg takes one: an APP0 segment with
// JFIF's signature, long enough to state the density.
bool isJfif(const QByteArray &file, const Segment &segment);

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
// marker skipped too. False where the data ends first or a read fails. dataAfterFirstScanHeader,
// where given, gets whether any byte follows the header of the file's first scan.
bool reachesEndMarker(QIODevice &device, bool *dataAfterFirstScanHeader = nullptr);

// The data of the first segment of marker whose data starts with signature, among the segments
// of the JPEG file read from device's position up to its first scan, found as libjpeg finds them
// (a length too short to count itself stands for no data, and the next segment follows it);
// nothing where there is none before the first scan, or the data ends first.
std::optional<QByteArray> firstData(QIODevice &device, quint8 marker, QByteArrayView signature);

} // namespace JpegSegments
