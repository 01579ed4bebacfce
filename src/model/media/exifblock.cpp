#include "model/media/exifblock.h"

#include <QtEndian>

#include <set>

namespace ExifBlock {

namespace {

constexpr quint16 kOrientation = 0x0112;
// Entries that hold the offset of a directory of their own.
constexpr quint16 kExifDirectory = 0x8769;
constexpr quint16 kGpsDirectory = 0x8825;
constexpr quint16 kInteroperabilityDirectory = 0xa005;
constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;
constexpr quint16 kDirectory = 13;
constexpr qsizetype kHeaderSize = 8;
constexpr qsizetype kEntrySize = 12;
// EXIF has two directories in its chain, the picture's and the thumbnail's; a reader looking
// for the orientation walks on a little further.
constexpr int kReadChain = 2;
constexpr int kOrientationChain = 10;
// EXIF -> interoperability is the deepest nesting the standard has.
constexpr int kMaxDepth = 3;
// Exiv2 reads no entry of a directory that declares more than this many.
constexpr quint16 kMaxEntries = 256;

// The size of one value of an entry's type; 0 for a type TIFF does not define, whose entries
// readers pass over.
int valueSize(quint16 type)
{
    switch (type) {
    case 1: case 2: case 6: case 7:
        return 1;
    case 3: case 8:
        return 2;
    case 4: case 9: case 11: case 13:
        return 4;
    case 5: case 10: case 12:
        return 8;
    default:
        return 0;
    }
}

class Block
{
public:
    explicit Block(const QByteArray &tiff)
        : m_data(reinterpret_cast<const uchar *>(tiff.constData()))
        , m_size(tiff.size())
    {
        if (m_size < kHeaderSize)
            return;
        const bool little = m_data[0] == 'I' && m_data[1] == 'I';
        const bool big = m_data[0] == 'M' && m_data[1] == 'M';
        m_bigEndian = big;
        m_valid = (little || big) && u16(2) == 42;
    }

    bool isValid() const { return m_valid; }
    bool isBigEndian() const { return m_bigEndian; }
    qsizetype size() const { return m_size; }
    // Whether count bytes from at lie inside the block.
    bool holds(quint64 at, quint64 count) const { return at <= quint64(m_size) && count <= quint64(m_size) - at; }

    quint16 u16(qsizetype at) const
    {
        return m_bigEndian ? qFromBigEndian<quint16>(m_data + at) : qFromLittleEndian<quint16>(m_data + at);
    }
    quint32 u32(qsizetype at) const
    {
        return m_bigEndian ? qFromBigEndian<quint32>(m_data + at) : qFromLittleEndian<quint32>(m_data + at);
    }

private:
    const uchar *m_data;
    qsizetype m_size;
    bool m_bigEndian = false;
    bool m_valid = false;
};

bool isSubDirectory(quint16 tag)
{
    return tag == kExifDirectory || tag == kGpsDirectory || tag == kInteroperabilityDirectory;
}

// The directory at offset and the ones its entries lead to lie inside the block; next gets its
// link to the next directory. seen holds the offsets of the directories already read: a block
// may lead to thousands of them, each looked up.
bool directoryWhole(const Block &block, quint32 offset, int depth, std::set<quint32> &seen, quint32 &next)
{
    if (offset < kHeaderSize || !block.holds(offset, 2) || !seen.insert(offset).second)
        return false;
    const quint16 count = block.u16(offset);
    const quint64 linkAt = quint64(offset) + 2 + quint64(count) * kEntrySize;
    if (count > kMaxEntries || !block.holds(linkAt, 4))
        return false;
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(offset) + 2 + qsizetype(i) * kEntrySize;
        const quint16 tag = block.u16(at);
        const quint16 type = block.u16(at + 2);
        const quint32 values = block.u32(at + 4);
        const int size = valueSize(type);
        if (size == 0)
            continue;
        const quint64 bytes = quint64(values) * quint64(size);
        if (bytes > 4 && !block.holds(block.u32(at + 8), bytes))
            return false;
        if (isSubDirectory(tag) && (type == kLong || type == kDirectory) && values == 1) {
            quint32 ignored = 0;
            if (depth >= kMaxDepth || !directoryWhole(block, block.u32(at + 8), depth + 1, seen, ignored))
                return false;
        }
    }
    next = block.u32(qsizetype(linkAt));
    return true;
}

} // namespace

bool isWhole(const QByteArray &tiff)
{
    const Block block(tiff);
    if (!block.isValid())
        return false;
    std::set<quint32> seen;
    quint32 offset = block.u32(4);
    for (int n = 0; n < kReadChain; ++n) {
        quint32 next = 0;
        if (!directoryWhole(block, offset, 0, seen, next))
            return false;
        // A link to nowhere ends the chain, as Exiv2 takes it: nothing is lost with it.
        if (next == 0 || !block.holds(next, 2))
            return true;
        offset = next;
    }
    return true;
}

QByteArray withOrientationUpright(const QByteArray &tiff)
{
    const Block block(tiff);
    if (!block.isValid())
        return tiff;
    QByteArray result = tiff;
    std::set<quint32> seen;
    quint32 offset = block.u32(4);
    for (int n = 0; n < kOrientationChain && offset != 0; ++n) {
        if (!block.holds(offset, 2) || !seen.insert(offset).second)
            break;
        const quint16 count = block.u16(offset);
        for (quint16 i = 0; i < count; ++i) {
            const qsizetype at = qsizetype(offset) + 2 + qsizetype(i) * kEntrySize;
            if (!block.holds(quint64(at), kEntrySize))
                break;
            if (block.u16(at) == kOrientation && block.u16(at + 2) == kShort && block.u32(at + 4) == 1) {
                uchar *value = reinterpret_cast<uchar *>(result.data()) + at + 8;
                if (block.isBigEndian())
                    qToBigEndian<quint16>(1, value);
                else
                    qToLittleEndian<quint16>(1, value);
            }
        }
        const quint64 linkAt = quint64(offset) + 2 + quint64(count) * kEntrySize;
        if (!block.holds(linkAt, 4))
            break;
        offset = block.u32(qsizetype(linkAt));
    }
    return result;
}

} // namespace ExifBlock
