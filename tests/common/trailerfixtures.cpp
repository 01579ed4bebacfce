/*
 * Builds JPEGs that carry data after their picture. MPF indexes are TIFF structures in APP2,
 * written in either byte order through Numbers. withMpfPictures and withMpfEntries insert the
 * index where afterApplicationSegments points and then append pictures or a trailer. Each first
 * builds the segment once to learn its size, and again with the offsets filled in.
 */
#include "common/trailerfixtures.h"

#include "common/fixtures.h"

#include <QDir>
#include <QtEndian>

namespace TrailerFixtures {

QByteArray Numbers::u16(quint16 value) const
{
    QByteArray bytes(2, '\0');
    bigEndian ? qToBigEndian(value, bytes.data()) : qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Numbers::u32(quint32 value) const
{
    QByteArray bytes(4, '\0');
    bigEndian ? qToBigEndian(value, bytes.data()) : qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Numbers::field(quint16 tag, quint16 type, quint32 count, const QByteArray &value) const
{
    // A 12-byte field: callers pass exactly four bytes as value.
    return u16(tag) + u16(type) + u32(count) + value;
}

qsizetype afterApplicationSegments(const QByteArray &jpeg)
{
    qsizetype at = 2;
    // Steps over each APPn segment (markers ff e0 to ff ef) by its length, which counts its own
    // two bytes but not the marker: an APP0 of length 16 at 2 moves at to 20.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff && (uchar(jpeg[at + 1]) & 0xf0) == 0xe0)
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    return at;
}

QByteArray segment(quint8 marker, const QByteArray &data)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(0xff);
    bytes[1] = char(marker);
    // The length counts itself, so 10 bytes of data give 12.
    qToBigEndian<quint16>(quint16(data.size() + 2), bytes.data() + 2);
    return bytes + data;
}

QByteArray mpfData(const QList<MpfEntry> &entries, bool bigEndian, int count)
{
    const Numbers n {bigEndian};
    constexpr quint16 kLong = 4;
    constexpr quint16 kUndefinedType = 7;
    const quint32 pictures = count >= 0 ? quint32(count) : quint32(entries.size());
    // The header, the index of three fields and the attributes of two, then the entries.
    constexpr quint32 kIndexAt = 8;
    // The index IFD takes 2 + 3 × 12 + 4 bytes, so the attributes start at 50 and the entries at
    // 50 + 30 = 80, counted from the TIFF header.
    constexpr quint32 kAttributesAt = kIndexAt + 2 + 3 * 12 + 4;
    constexpr quint32 kEntriesAt = kAttributesAt + 2 + 2 * 12 + 4;
    QByteArray list;
    for (int i = 0; i < entries.size(); ++i) {
        const MpfEntry &entry = entries[i];
        const quint32 flags = i == 0 ? 0x20000000 : 0; // the representative picture
        // 16 bytes per entry: flags and type, size, offset and two zero dependent-picture fields.
        list += n.u32(flags | entry.type) + n.u32(entry.size) + n.u32(entry.offset) + n.u16(0) + n.u16(0);
    }
    QByteArray tiff = QByteArray(bigEndian ? "MM\0*" : "II*\0", 4) + n.u32(kIndexAt);
    tiff += n.u16(3) + n.field(0xb000, kUndefinedType, 4, "0100") + n.field(0xb001, kLong, 1, n.u32(pictures))
            + n.field(0xb002, kUndefinedType, quint32(list.size()), n.u32(kEntriesAt)) + n.u32(kAttributesAt);
    tiff += n.u16(2) + n.field(0xb000, kUndefinedType, 4, "0100") + n.field(0xb101, kLong, 1, n.u32(1)) + n.u32(0);
    return QByteArray("MPF\0", 4) + tiff + list;
}

qsizetype mpfHeaderAt(const QByteArray &jpeg)
{
    qsizetype at = 2;
    // Stops at start of scan (da); 12 bytes are needed to read the marker, length and identifier.
    while (at + 12 <= jpeg.size() && uchar(jpeg[at]) == 0xff && uchar(jpeg[at + 1]) != 0xda) {
        if (uchar(jpeg[at + 1]) == 0xe2 && jpeg.mid(at + 4, 4) == QByteArray("MPF\0", 4))
            return at + 8;
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return -1;
}

QByteArray withMpfPictures(const QByteArray &primary, const QList<Picture> &pictures, bool bigEndian)
{
    QList<MpfEntry> entries {{kPrimary, 0, 0}};
    for (const Picture &picture : pictures)
        entries.append({picture.type, quint32(picture.jpeg.size()), 0});
    const qsizetype at = afterApplicationSegments(primary);
    // The index's size does not depend on its offsets: they are stated once its place is known.
    const qsizetype size = segment(0xe2, mpfData(entries, bigEndian)).size();
    const qsizetype header = at + 8;
    // A 1000-byte primary with a 120-byte segment at 20 gives next 1120 and header 28, so the
    // first appended picture's offset is 1092.
    quint32 next = quint32(primary.size() + size);
    entries[0].size = next;
    for (int i = 1; i < entries.size(); ++i) {
        entries[i].offset = quint32(next - header);
        next += entries[i].size;
    }
    QByteArray file = QByteArray(primary).insert(at, segment(0xe2, mpfData(entries, bigEndian)));
    for (const Picture &picture : pictures)
        file += picture.jpeg;
    return file;
}

QByteArray withMpfEntries(const QByteArray &primary, const QList<Placed> &entries, const QByteArray &trailer, int count)
{
    QList<MpfEntry> listed {{kPrimary, 0, 0}};
    for (const Placed &entry : entries)
        listed.append({entry.type, entry.size, 0});
    const qsizetype at = afterApplicationSegments(primary);
    // count goes into both builds, so the measured size matches the final segment.
    const qint64 pictureEnd = primary.size() + segment(0xe2, mpfData(listed, true, count)).size();
    const qint64 header = at + 8;
    listed[0].size = quint32(pictureEnd);
    for (int i = 0; i < entries.size(); ++i)
        listed[i + 1].offset = quint32(pictureEnd + entries[i].start - header);
    return QByteArray(primary).insert(at, segment(0xe2, mpfData(listed, true, count))) + trailer;
}

QByteArray withXmp(const QByteArray &jpeg, const QByteArray &packet)
{
    // The 29 bytes include the identifier's terminating zero; the packet follows directly.
    return QByteArray(jpeg).insert(afterApplicationSegments(jpeg),
                                   segment(0xe1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet));
}

QByteArray xmpPacket(const QByteArray &attributes, const QByteArray &elements)
{
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description rdf:about=\"\"\n"
           "    xmlns:GCamera=\"http://ns.google.com/photos/1.0/camera/\"\n"
           "    xmlns:Container=\"http://ns.google.com/photos/1.0/container/\"\n"
           "    xmlns:Item=\"http://ns.google.com/photos/1.0/container/item/\"\n"
           "    xmlns:hdrgm=\"http://ns.adobe.com/hdr-gain-map/1.0/\"\n"
           "    "
           + attributes + ">\n" + elements + "\n  </rdf:Description>\n </rdf:RDF>\n</x:xmpmeta>\n";
}

QByteArray directory(const QList<Item> &items)
{
    QByteArray text = "<Container:Directory><rdf:Seq>\n";
    for (const Item &item : items) {
        text += "<rdf:li rdf:parseType=\"Resource\"><Container:Item Item:Mime=\"" + item.mime + "\" Item:Semantic=\""
                + item.semantic + "\"";
        // A negative value leaves the attribute out.
        if (item.length >= 0)
            text += " Item:Length=\"" + QByteArray::number(item.length) + "\"";
        if (item.padding >= 0)
            text += " Item:Padding=\"" + QByteArray::number(item.padding) + "\"";
        text += "/></rdf:li>\n";
    }
    return text + "</rdf:Seq></Container:Directory>";
}

QByteArray motionVideo(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("motion.mp4"));
    // Half a second of a 64x48 test pattern at 10 frames per second, as MPEG-4 in MP4.
    if (!Fixtures::makeVideo(path, QStringLiteral("testsrc=s=64x48:r=10:d=0.5"), {"-c:v", "mpeg4", "-f", "mp4"}))
        return {};
    return Fixtures::readFile(path);
}

} // namespace TrailerFixtures
