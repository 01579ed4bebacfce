#include "common/craftedexif.h"

#include <QList>
#include <QtEndian>

namespace CraftedExif {

namespace {

constexpr quint16 kAscii = 2;
constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;
constexpr quint16 kRational = 5;
constexpr quint16 kUndefined = 7;
constexpr quint16 kByte = 1;

// Numbers in one byte order.
class Writer
{
public:
    explicit Writer(QSysInfo::Endian order)
        : m_big(order == QSysInfo::BigEndian)
    {
    }

    QByteArray header() const { return QByteArray(m_big ? "MM\0*" : "II*\0", 4) + u32(8); }
    QByteArray u16(quint16 value) const
    {
        QByteArray bytes(2, '\0');
        if (m_big)
            qToBigEndian(value, bytes.data());
        else
            qToLittleEndian(value, bytes.data());
        return bytes;
    }
    QByteArray u32(quint32 value) const
    {
        QByteArray bytes(4, '\0');
        if (m_big)
            qToBigEndian(value, bytes.data());
        else
            qToLittleEndian(value, bytes.data());
        return bytes;
    }
    // An entry whose value fits in it (value, padded to four bytes), or lies at offset.
    QByteArray entry(quint16 tag, quint16 type, quint32 count, const QByteArray &value) const
    {
        return u16(tag) + u16(type) + u32(count) + value.leftJustified(4, '\0');
    }

private:
    bool m_big;
};

} // namespace

QByteArray shortLinkGrid(QSysInfo::Endian order, int orientation, qsizetype size)
{
    const Writer w(order);
    const QByteArray make("Korvane Test", 13);
    const int entries = orientation > 0 ? 3 : 2;
    const quint32 makeAt = 8 + 2 + 12 * entries + 4;
    // The grid's first directory, where the first directory's EXIF link leads.
    const quint32 gridAt = makeAt + quint32(make.size()) + 1;
    QByteArray block = w.header() + w.u16(quint16(entries)) + w.entry(0x010f, kAscii, quint32(make.size()), w.u32(makeAt));
    if (orientation > 0)
        block += w.entry(0x0112, kShort, 1, w.u16(quint16(orientation)));
    block += w.entry(0x8769, kShort, 1, w.u16(quint16(gridAt))) + w.u32(0) + make + '\0';
    block += w.u16(0xffff);
    // Entry r ends with the count of the directory whose entries start after it.
    for (int r = 0; block.size() + 12 <= size; ++r) {
        const quint32 next = quint32(block.size()) + 10;
        if (r % 2 == 0)
            block += w.u16(0x8769) + w.u16(kShort) + w.u32(1) + w.u16(quint16(next)) + w.u16(0xffff);
        else
            block += w.u16(0x9c9b) + w.u16(kByte) + w.u32(4) + QByteArray("gr", 2) + w.u16(0xffff);
    }
    return block.leftJustified(size, '\0');
}

QByteArray overlappingChain(QSysInfo::Endian order, qsizetype size)
{
    const Writer w(order);
    constexpr quint32 kSecondAt = 8 + 2 + 12 + 4;
    constexpr quint32 kThirdAt = kSecondAt + 2 + 12 + 4;
    // Entry r of the grid after the third directory's count; directory k (3 to 9) of the chain
    // starts in the last two bytes of entry k - 3, and its link to the next one is the first
    // four bytes of one of the last eight entries.
    constexpr quint32 kGridAt = kThirdAt + 2;
    const auto entries = int((size - kGridAt) / 12);
    const auto entryAt = [](int r) { return kGridAt + 12 * quint32(r); };
    const auto chainAt = [&entryAt](int k) { return k == 2 ? kThirdAt : entryAt(k - 3) + 10; };
    const auto linkEntry = [entries](int k) { return entries - 8 + (k - 2); };
    const auto firstEntry = [](int k) { return k - 2; };
    // Directories the chain links to, each holding the entries after it.
    const QList<int> linked{100, 200, 300};

    QByteArray block = w.header() + w.u16(1) + w.entry(0x010f, kAscii, 4, "Abc") + w.u32(kSecondAt);
    block += w.u16(1) + w.entry(0x013b, kAscii, 4, "Def") + w.u32(kThirdAt);
    block += w.u16(quint16(linkEntry(2) - firstEntry(2)));
    for (int r = 0; r < entries; ++r) {
        if (r < 7) {
            // The count of the chain's directory k = r + 3.
            const int k = r + 3;
            block += w.entry(0x9c9b, kByte, 4, QByteArray("gr", 2) + w.u16(quint16(linkEntry(k) - firstEntry(k))));
        } else if (r >= entries - 8) {
            const int k = r - (entries - 8) + 2;
            block += (k < 9 ? w.u32(chainAt(k + 1)) : w.u32(0)) + w.u32(0) + w.u32(0);
        } else if (r >= 20 && r < 20 + linked.size()) {
            block += w.entry(0x8769, kLong, 1, w.u32(entryAt(linked.at(r - 20)) + 10));
        } else {
            block += w.entry(0x9c9b, kByte, 4, QByteArray("gr", 2) + w.u16(0xffff));
        }
    }
    return block.leftJustified(size, '\0');
}

QByteArray ordinary(QSysInfo::Endian order, int orientation, qsizetype size)
{
    const Writer w(order);
    const QByteArray make("Korvane Test", 13);
    const QByteArray model("Model 7", 8);
    const QByteArray date("2021:05:06 07:08:09", 20);
    const int entries = orientation > 0 ? 5 : 4;
    const quint32 firstValues = 8 + 2 + 12 * entries + 4;
    const quint32 modelAt = firstValues + quint32(make.size()) + 1;
    const quint32 dateAt = modelAt + quint32(model.size());
    const quint32 exifAt = dateAt + quint32(date.size());
    constexpr int kExifEntries = 3;
    const quint32 exifValues = exifAt + 2 + 12 * kExifEntries + 4;
    const quint32 exposureAt = exifValues + quint32(date.size());
    const quint32 commentAt = exposureAt + 8;
    const auto commentSize = quint32(qMax<qsizetype>(size - commentAt, 16));

    QByteArray block = w.header() + w.u16(quint16(entries)) + w.entry(0x010f, kAscii, quint32(make.size()), w.u32(firstValues))
                       + w.entry(0x0110, kAscii, quint32(model.size()), w.u32(modelAt));
    if (orientation > 0)
        block += w.entry(0x0112, kShort, 1, w.u16(quint16(orientation)));
    block += w.entry(0x0132, kAscii, quint32(date.size()), w.u32(dateAt)) + w.entry(0x8769, kLong, 1, w.u32(exifAt))
             + w.u32(0) + make + '\0' + model + date;
    block += w.u16(kExifEntries) + w.entry(0x829a, kRational, 1, w.u32(exposureAt))
             + w.entry(0x9003, kAscii, quint32(date.size()), w.u32(exifValues))
             + w.entry(0x9286, kUndefined, commentSize, w.u32(commentAt)) + w.u32(0);
    block += date + w.u32(1) + w.u32(125) + QByteArray("ASCII\0\0\0", 8) + QByteArray(commentSize - 8, 'c');
    return block;
}

} // namespace CraftedExif
