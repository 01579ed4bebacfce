#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Photos that hold data after their picture, made as phones and cameras make them: the pictures
// of the Multi-Picture Format listed by an index in the first picture's APP2 segment, a motion
// photo's video announced in its XMP, a maker's own trailer.
namespace TrailerFixtures {

// Numbers as a TIFF structure in the given byte order writes them, and its fields (tag, type,
// count and value or offset).
struct Numbers {
    bool bigEndian = true;

    QByteArray u16(quint16 value) const;
    QByteArray u32(quint32 value) const;
    QByteArray field(quint16 tag, quint16 type, quint32 count, const QByteArray &value) const;
};

// A JPEG segment of marker holding data.
QByteArray segment(quint8 marker, const QByteArray &data);

// Where a segment goes after the application segments at a JPEG's head.
qsizetype afterApplicationSegments(const QByteArray &jpeg);

// The kinds of picture an MPF entry names.
constexpr quint32 kPrimary = 0x030000;
constexpr quint32 kLargeThumbnail = 0x010001;
constexpr quint32 kDisparity = 0x020002;
constexpr quint32 kUndefined = 0;

struct MpfEntry {
    quint32 type = kUndefined;
    quint32 size = 0;
    // From the index's header; 0 for the first picture.
    quint32 offset = 0;
};

// The data of an APP2 segment with an MPF index of entries in the given byte order: the version,
// the number of pictures and the entries, then the first picture's attributes (the version and
// its number). count stands for the number of pictures where it is not negative.
QByteArray mpfData(const QList<MpfEntry> &entries, bool bigEndian = true, int count = -1);

// Where an MPF index's offsets count from in a JPEG: its header, 8 bytes into its segment's data
// and marker; -1 without an index.
qsizetype mpfHeaderAt(const QByteArray &jpeg);

struct Picture {
    quint32 type = kLargeThumbnail;
    QByteArray jpeg;
};

// primary (a JPEG) with an MPF index after its other application segments that lists it and
// each of pictures, which follow its picture in order.
QByteArray withMpfPictures(const QByteArray &primary, const QList<Picture> &pictures, bool bigEndian = true);

// primary (a JPEG) with an MPF index after its other application segments that lists it and
// the given entries, each a kind, where its picture starts counted from primary's picture end
// (in the file written) and its size, and with trailer after its picture. count stands for the
// number of pictures where it is not negative.
struct Placed {
    quint32 type = kLargeThumbnail;
    qint64 start = 0;
    quint32 size = 0;
};
QByteArray withMpfEntries(const QByteArray &primary, const QList<Placed> &entries, const QByteArray &trailer,
                          int count = -1);

// jpeg with an XMP segment holding packet put in after its application segments.
QByteArray withXmp(const QByteArray &jpeg, const QByteArray &packet);

// An XMP packet of one description with the namespaces of motion photos (GCamera, Container,
// Item) and gain maps (hdrgm) declared, holding attributes (as written in its start tag) and
// elements.
QByteArray xmpPacket(const QByteArray &attributes, const QByteArray &elements = {});

struct Item {
    QByteArray mime;
    QByteArray semantic;
    // Not stated where negative.
    qint64 length = -1;
    qint64 padding = -1;
};
// A Container:Directory element listing items.
QByteArray directory(const QList<Item> &items);

// A small MP4 video made by ffmpeg in folder; empty where it could not be made.
QByteArray motionVideo(const QString &folder);

} // namespace TrailerFixtures
