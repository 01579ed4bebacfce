#include "model/media/metadata/exifblock.h"

#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace ExifBlock {

namespace {

constexpr quint16 kOrientation = 0x0112;
// Entries that hold the offset of a directory of their own.
constexpr quint16 kExifDirectory = 0x8769;
constexpr quint16 kGpsDirectory = 0x8825;
constexpr quint16 kInteroperabilityDirectory = 0xa005;
constexpr quint16 kSubImages = 0x014a;
constexpr quint16 kMakerNote = 0x927c;
constexpr quint16 kPixelWidth = 0xa002;
constexpr quint16 kPixelHeight = 0xa003;
constexpr quint16 kXResolution = 0x011a;
constexpr quint16 kYResolution = 0x011b;
constexpr quint16 kResolutionUnit = 0x0128;
// The place and size of the thumbnail's picture.
constexpr quint16 kThumbnailAt = 0x0201;
constexpr quint16 kThumbnailBytes = 0x0202;
constexpr quint16 kAscii = 2;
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
// The directory of the chain that holds the thumbnail, which a save makes anew.
constexpr int kThumbnailDirectory = 1;

constexpr std::array<quint16, 27> kLayoutTags = {
    0x00fe, 0x00ff, 0x0100, 0x0101, 0x0102, 0x0103, 0x0106, 0x010a, 0x0111, 0x0115, 0x0116, 0x0117, 0x011c, 0x013d,
    0x0142, 0x0143, 0x0144, 0x0145, 0x0152, 0x0153, 0x015b, 0x0201, 0x0202, 0x02bc, 0x83bb, 0x8649, 0x8773};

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
        m_ordered = little || big;
        m_valid = m_ordered && u16(2) == 42;
    }

    // Whether the header is TIFF's: a byte order mark and 42.
    bool isValid() const { return m_valid; }
    // Whether the block starts with a byte order mark: readers (exiftool) walk the directories of
    // such a block whatever number follows the mark.
    bool hasByteOrder() const { return m_ordered; }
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
    quint64 u64(qsizetype at) const
    {
        return m_bigEndian ? qFromBigEndian<quint64>(m_data + at) : qFromLittleEndian<quint64>(m_data + at);
    }
    quint8 u8(qsizetype at) const { return m_data[at]; }
    QByteArrayView view(qsizetype at, qsizetype count) const { return QByteArrayView(m_data + at, count); }

private:
    const uchar *m_data;
    qsizetype m_size;
    bool m_bigEndian = false;
    bool m_ordered = false;
    bool m_valid = false;
};

// What a walk of a block may still read, in bytes. A directory may start at any offset, and a
// block of overlapping directories linked from one another would have a walk read its bytes over
// and over (thousands of directories holding thousands of entries each): the directories that
// links lead to, all together, and the values compared, all together, may take a few times the
// bytes of the block. Directories and values that do not overlap take it once at most.
class Budget
{
public:
    explicit Budget(const Block &block)
        : m_left(kBudgetTimes * quint64(std::max(block.size(), kHeaderSize)))
    {
    }
    // False, with nothing spent, where fewer than bytes are left.
    bool spend(quint64 bytes)
    {
        if (bytes > m_left)
            return false;
        m_left -= bytes;
        return true;
    }

private:
    static constexpr quint64 kBudgetTimes = 4;
    quint64 m_left;
};

// The bytes of a directory of count entries: its count, entries and link to the next one.
quint64 directoryBytes(quint64 count)
{
    return 2 + count * kEntrySize + 4;
}

bool isSubDirectory(quint16 tag)
{
    return tag == kExifDirectory || tag == kGpsDirectory || tag == kInteroperabilityDirectory;
}

// The directory at offset and the ones its entries lead to lie inside the block; next gets its
// link to the next directory. seen marks the offsets of the directories already read. Those that
// links lead to are paid for from linked, the values beside the entries from values.
bool directoryWhole(const Block &block, quint32 offset, int depth, std::vector<bool> &seen, Budget &linked,
                    Budget &values, quint32 &next)
{
    if (offset < kHeaderSize || !block.holds(offset, 2) || seen[offset])
        return false;
    seen[offset] = true;
    const quint16 count = block.u16(offset);
    const quint64 linkAt = quint64(offset) + 2 + quint64(count) * kEntrySize;
    if (count > kMaxEntries || !block.holds(linkAt, 4) || (depth > 0 && !linked.spend(directoryBytes(count))))
        return false;
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(offset) + 2 + qsizetype(i) * kEntrySize;
        const quint16 tag = block.u16(at);
        const quint16 type = block.u16(at + 2);
        const quint32 number = block.u32(at + 4);
        const int size = valueSize(type);
        if (size == 0)
            continue;
        const quint64 bytes = quint64(number) * quint64(size);
        if (bytes > 4 && (!block.holds(block.u32(at + 8), bytes) || !values.spend(bytes)))
            return false;
        if (isSubDirectory(tag) && (type == kLong || type == kDirectory) && number == 1) {
            quint32 ignored = 0;
            if (depth >= kMaxDepth
                || !directoryWhole(block, block.u32(at + 8), depth + 1, seen, linked, values, ignored))
                return false;
        }
    }
    next = block.u32(qsizetype(linkAt));
    return true;
}

// One entry of a directory, as it stands in the block.
struct Entry {
    qsizetype at = 0; // its twelve bytes
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    // Where its values are, and how many bytes they take; inside says whether the block holds them.
    quint64 valueAt = 0;
    quint64 valueBytes = 0;
    bool inside = false;
};

Entry entryAt(const Block &block, qsizetype at)
{
    Entry entry;
    entry.at = at;
    entry.tag = block.u16(at);
    entry.type = block.u16(at + 2);
    entry.count = block.u32(at + 4);
    entry.valueBytes = quint64(entry.count) * quint64(valueSize(entry.type));
    entry.valueAt = entry.valueBytes <= 4 ? quint64(at) + 8 : block.u32(at + 8);
    entry.inside = valueSize(entry.type) > 0 && block.holds(entry.valueAt, entry.valueBytes);
    return entry;
}

// The size of one value as Exiv2 reads it: a type TIFF does not define as bytes.
int readSize(quint16 type)
{
    const int size = valueSize(type);
    return size > 0 ? size : 1;
}

bool holdsInteger(quint16 type)
{
    return type == 1 || type == 3 || type == 4 || type == 6 || type == 7 || type == 8 || type == 9 || type == 13;
}

// The first value of an entry, as a number; nothing for a rational of denominator 0.
std::optional<double> firstValue(const Block &block, const Entry &entry)
{
    if (!entry.inside || entry.count == 0)
        return std::nullopt;
    const auto at = qsizetype(entry.valueAt);
    switch (entry.type) {
    case 6:
        return double(qint8(block.u8(at)));
    case 3:
        return double(block.u16(at));
    case 8:
        return double(qint16(block.u16(at)));
    case 4: case 13:
        return double(block.u32(at));
    case 9:
        return double(qint32(block.u32(at)));
    case 5:
        if (block.u32(at + 4) == 0)
            return std::nullopt;
        return double(block.u32(at)) / double(block.u32(at + 4));
    case 10:
        if (block.u32(at + 4) == 0)
            return std::nullopt;
        return double(qint32(block.u32(at))) / double(qint32(block.u32(at + 4)));
    case 11: {
        const quint32 bits = block.u32(at);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return double(value);
    }
    case 12: {
        const quint64 bits = block.u64(at);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    default: // bytes, text, and types TIFF does not define, which Exiv2 reads as bytes
        return double(block.u8(at));
    }
}

// One value of type, holding 1, in the block's byte order.
QByteArray one(quint16 type, bool bigEndian)
{
    QByteArray value(readSize(type), '\0');
    auto *at = reinterpret_cast<uchar *>(value.data());
    const auto put32 = [&](quint32 number, uchar *where) {
        if (bigEndian)
            qToBigEndian<quint32>(number, where);
        else
            qToLittleEndian<quint32>(number, where);
    };
    switch (type) {
    case 3: case 8:
        if (bigEndian)
            qToBigEndian<quint16>(1, at);
        else
            qToLittleEndian<quint16>(1, at);
        break;
    case 4: case 9: case 13:
        put32(1, at);
        break;
    case 5: case 10:
        put32(1, at);
        put32(1, at + 4);
        break;
    case 11:
        put32(0x3f800000, at); // 1.0f
        break;
    case 12:
        if (bigEndian)
            qToBigEndian<quint64>(0x3ff0000000000000, at); // 1.0
        else
            qToLittleEndian<quint64>(0x3ff0000000000000, at);
        break;
    default:
        at[0] = 1;
        break;
    }
    return value;
}

// A directory of the block: where it lies and which it is, its place in the chain from the
// first (0, 1, ...) or, for one an entry links to, that entry's tag.
struct Directory {
    quint32 offset = 0;
    int kind = 0;
    quint16 count = 0;
    // Its entries as far as the block holds them.
    quint16 held = 0;
};

// The directories a reader finds in a block.
struct Walk {
    std::vector<Directory> directories;
    // False where the budget ran out before every directory a link leads to was read: some of
    // the block's structure is not known.
    bool complete = true;
};

// A directory that starts with an entry of a type TIFF does not define is taken for garbage by
// readers (exiftool), which read none of it.
bool readersSkip(const Block &block, const Directory &directory)
{
    return directory.held > 0 && valueSize(block.u16(qsizetype(directory.offset) + 2 + 2)) == 0;
}

Entry entryOf(const Block &block, const Directory &directory, quint16 i)
{
    return entryAt(block, qsizetype(directory.offset) + 2 + qsizetype(i) * kEntrySize);
}

// Adds the directory at offset and, down to kMaxDepth, those its entries link to. The chain's
// directories (depth 0) are read whatever the budget: there are ten at most, each no larger
// than the block, and they hold the orientations.
void collect(const Block &block, quint32 offset, int kind, int depth, bool asReaders, std::vector<bool> &seen,
             Budget &linked, Walk &walk)
{
    // Exiv2 reads a directory wherever a link leads, the header's bytes too.
    if (offset == 0 || !block.holds(offset, 2) || seen[offset])
        return;
    Directory directory;
    directory.offset = offset;
    directory.kind = kind;
    directory.count = block.u16(offset);
    directory.held = quint16(std::min<quint64>(directory.count, (quint64(block.size()) - offset - 2) / kEntrySize));
    if (depth > 0 && !linked.spend(directoryBytes(directory.held))) {
        walk.complete = false;
        return;
    }
    seen[offset] = true;
    walk.directories.push_back(directory);
    if (depth >= kMaxDepth || (asReaders && readersSkip(block, directory)))
        return;
    for (quint16 i = 0; i < directory.held; ++i) {
        const Entry entry = entryOf(block, directory, i);
        // Readers follow a link of any type of whole numbers, as exiftool does.
        if (isSubDirectory(entry.tag) && holdsInteger(entry.type) && entry.inside && entry.count > 0) {
            if (const std::optional<double> target = firstValue(block, entry); target && *target >= 0)
                collect(block, quint32(*target), entry.tag, depth + 1, asReaders, seen, linked, walk);
        }
    }
}

// The directories of the block: the chain from the first and those linked from them, in the
// order a reader reads them. asReaders leaves out what exiftool does not read.
Walk directories(const Block &block, bool asReaders)
{
    Walk walk;
    if (!block.hasByteOrder())
        return walk;
    std::vector<bool> seen(size_t(block.size()), false);
    Budget linked(block);
    quint32 offset = block.u32(4);
    for (int n = 0; n < kOrientationChain && offset != 0; ++n) {
        const size_t before = walk.directories.size();
        collect(block, offset, n, 0, asReaders, seen, linked, walk);
        if (walk.directories.size() == before)
            break;
        const Directory &directory = walk.directories[before];
        const quint64 linkAt = quint64(offset) + 2 + quint64(directory.count) * kEntrySize;
        if (!block.holds(linkAt, 4))
            break;
        offset = block.u32(qsizetype(linkAt));
    }
    return walk;
}

bool inChain(const Directory &directory)
{
    return directory.kind >= 0 && directory.kind < kOrientationChain && !isSubDirectory(quint16(directory.kind));
}

// An entry with where its values lie as Exiv2 reads them: the values of a type TIFF does not
// define as bytes.
Entry asRead(const Block &block, Entry entry)
{
    entry.valueBytes = quint64(entry.count) * quint64(readSize(entry.type));
    entry.valueAt = entry.valueBytes <= 4 ? quint64(entry.at) + 8 : block.u32(entry.at + 8);
    entry.inside = block.holds(entry.valueAt, entry.valueBytes);
    return entry;
}

// The orientation entries readers may take: in the directories of the chain, whatever their
// first entry, of any type (Exiv2 reads one of a type TIFF does not define as bytes).
std::vector<Entry> orientations(const Block &block, const Walk &walk)
{
    std::vector<Entry> found;
    for (const Directory &directory : walk.directories) {
        if (!inChain(directory))
            continue;
        for (quint16 i = 0; i < directory.held; ++i) {
            const Entry entry = entryOf(block, directory, i);
            if (entry.tag == kOrientation)
                found.push_back(asRead(block, entry));
        }
    }
    return found;
}

// The bytes a reader takes for a maker note that Exiv2 does not read: readers that know the
// camera read a directory at its offset, which a count cut short leaves partly outside the
// note; that directory, where the block holds it, counts as part of the note.
quint64 makerNoteBytes(const Block &block, const Entry &entry)
{
    if (entry.valueBytes < 2)
        return entry.valueBytes;
    const quint64 directory = 2 + quint64(block.u16(qsizetype(entry.valueAt))) * kEntrySize + 4;
    return directory > entry.valueBytes && block.holds(entry.valueAt, directory) ? directory : entry.valueBytes;
}

bool isMakerNote(const Directory &directory, const Entry &entry)
{
    return directory.kind == kExifDirectory && entry.tag == kMakerNote;
}

// How many parts of the block each byte belongs to: its header, each directory's count, entries
// and link, each value kept beside its entry (a maker note as readers take it), and the
// thumbnail's picture. Each part is counted where it starts and where it ends, so that the work
// is one pass over the parts and one over the block, however large they are.
std::vector<quint8> partsCover(const Block &block, const Walk &walk)
{
    const auto size = quint64(block.size());
    std::vector<qint32> change(size_t(size) + 1, 0);
    const auto mark = [&change, size](quint64 from, quint64 count) {
        if (from >= size || count == 0)
            return;
        ++change[size_t(from)];
        --change[size_t(std::min(size, from + count))];
    };
    mark(0, kHeaderSize);
    for (const Directory &directory : walk.directories) {
        mark(directory.offset, 2);
        mark(quint64(directory.offset) + 2, quint64(directory.held) * kEntrySize);
        mark(quint64(directory.offset) + 2 + quint64(directory.count) * kEntrySize, 4);
        std::optional<double> thumbnailAt;
        std::optional<double> thumbnailBytes;
        for (quint16 i = 0; i < directory.held; ++i) {
            const Entry entry = asRead(block, entryOf(block, directory, i));
            if (entry.inside && entry.valueBytes > 4)
                mark(entry.valueAt, isMakerNote(directory, entry) ? makerNoteBytes(block, entry) : entry.valueBytes);
            if (entry.tag == kThumbnailAt && holdsInteger(entry.type))
                thumbnailAt = firstValue(block, entry);
            else if (entry.tag == kThumbnailBytes && holdsInteger(entry.type))
                thumbnailBytes = firstValue(block, entry);
        }
        if (thumbnailAt && thumbnailBytes && *thumbnailAt >= 0 && *thumbnailBytes > 0)
            mark(quint64(*thumbnailAt), quint64(*thumbnailBytes));
    }
    std::vector<quint8> cover(size_t(size), 0);
    qint32 parts = 0;
    for (size_t i = 0; i < cover.size(); ++i) {
        parts += change[i];
        cover[i] = quint8(std::min(parts, 255));
    }
    return cover;
}

// What a save makes anew of the thumbnail's directory with the thumbnail: the picture's place,
// compression and layout, and its resolution.
bool isThumbnailTag(quint16 tag)
{
    return isLayoutTag(tag) || tag == kXResolution || tag == kYResolution || tag == kResolutionUnit;
}

// Whether a directory's entry is one a save changes on purpose. makerNoteRead: Exiv2 read the
// maker note's own entries, which it lays out anew.
bool changedOnPurpose(int kind, quint16 tag, bool makerNoteRead)
{
    if (isSubDirectory(tag))
        return true;
    if (kind == kThumbnailDirectory && (tag == kSubImages || isThumbnailTag(tag)))
        return true;
    const bool inChain = kind >= 0 && kind < kOrientationChain;
    if (inChain && tag == kOrientation)
        return true;
    if (kind == 0 && (tag == kSubImages || isLayoutTag(tag)))
        return true;
    return kind == kExifDirectory
           && (tag == kPixelWidth || tag == kPixelHeight || (tag == kMakerNote && makerNoteRead));
}

// Appends the bytes of one value of type to values, in big-endian order whatever the block's,
// and a text without the zero bytes after it (Exiv2 ends every text with one).
void appendComparable(QByteArray &values, QByteArrayView value, quint16 type, bool bigEndian)
{
    const qsizetype from = values.size();
    values.append(value);
    if (type == kAscii) {
        while (values.size() > from && values.endsWith('\0'))
            values.chop(1);
        return;
    }
    const int unit = type == 5 || type == 10 ? 4 : valueSize(type);
    if (!bigEndian && unit > 1) {
        for (qsizetype at = from; at + unit <= values.size(); at += unit)
            std::reverse(values.begin() + at, values.begin() + at + unit);
    }
}

QByteArray comparable(QByteArrayView value, quint16 type, bool bigEndian)
{
    QByteArray result;
    appendComparable(result, value, type, bigEndian);
    return result;
}

std::string signature(const std::string &where, quint16 type, quint32 count, const QByteArray &value)
{
    const std::string counted = type == kAscii ? std::string() : std::to_string(count);
    std::string result = where + '/' + std::to_string(type) + '/' + counted + '/';
    return result.append(value.constData(), size_t(value.size()));
}

// What a reader walking a block finds of one entry: where (its directory and tag) and its type,
// its count (none for a text), and its value as appendComparable() makes it, the bytes of
// ReadersFind::values from at, the first eight of them in head for a quick order.
struct Finding {
    quint64 where = 0;
    quint32 count = 0;
    quint64 head = 0;
    qsizetype at = 0;
    qsizetype size = 0;
};

// What a reader walking a block finds in it, entry by entry, in order: a block may hold tens of
// thousands of entries, each found with no allocation of its own.
struct ReadersFind {
    std::vector<Finding> entries;
    QByteArray values;

    QByteArrayView valueOf(const Finding &finding) const
    {
        return QByteArrayView(values).sliced(finding.at, finding.size);
    }
};

// The order of a finding in x and one in y: by where, count and value.
int compare(const ReadersFind &x, const Finding &a, const ReadersFind &y, const Finding &b)
{
    if (std::tie(a.where, a.count, a.head) != std::tie(b.where, b.count, b.head))
        return std::tie(a.where, a.count, a.head) < std::tie(b.where, b.count, b.head) ? -1 : 1;
    // Values of eight bytes or fewer that start alike differ in the zero bytes after them.
    if (a.size <= 8 && b.size <= 8)
        return a.size == b.size ? 0 : a.size < b.size ? -1 : 1;
    return x.valueOf(a).compare(y.valueOf(b));
}

// What a reader walking the block finds in it, but for what a save changes on purpose; nothing
// where entries and values read over and over run past the budget.
std::optional<ReadersFind> readersFind(const Block &block, const Walk &walk, bool makerNoteRead)
{
    ReadersFind found;
    size_t entries = 0;
    for (const Directory &directory : walk.directories)
        entries += directory.held;
    found.entries.reserve(entries);
    Budget read(block);
    for (const Directory &directory : walk.directories) {
        if (readersSkip(block, directory))
            continue;
        for (quint16 i = 0; i < directory.held; ++i) {
            const Entry entry = entryOf(block, directory, i);
            if (!entry.inside || changedOnPurpose(directory.kind, entry.tag, makerNoteRead))
                continue;
            const quint64 bytes = isMakerNote(directory, entry) ? makerNoteBytes(block, entry) : entry.valueBytes;
            if (!read.spend(kEntrySize + bytes))
                return std::nullopt;
            Finding finding;
            finding.where = quint64(quint32(directory.kind)) << 32 | quint64(entry.tag) << 16 | entry.type;
            finding.count = entry.type == kAscii ? 0 : entry.count;
            finding.at = found.values.size();
            appendComparable(found.values, block.view(qsizetype(entry.valueAt), qsizetype(bytes)), entry.type,
                             block.isBigEndian());
            finding.size = found.values.size() - finding.at;
            for (qsizetype n = 0; n < 8; ++n)
                finding.head = finding.head << 8 | (n < finding.size ? quint8(found.values.at(finding.at + n)) : 0);
            found.entries.push_back(finding);
        }
    }
    std::sort(found.entries.begin(), found.entries.end(),
              [&found](const Finding &a, const Finding &b) { return compare(found, a, found, b) < 0; });
    return found;
}

// Whether every entry of some is found in all, as many times.
bool includes(const ReadersFind &all, const ReadersFind &some)
{
    auto it = all.entries.cbegin();
    for (const Finding &each : some.entries) {
        while (it != all.entries.cend() && compare(all, *it, some, each) < 0)
            ++it;
        if (it == all.entries.cend() || compare(all, *it, some, each) != 0)
            return false;
        ++it;
    }
    return true;
}

// Where the maker note of an EXIF directory starts, where it lies beside its entry.
std::optional<quint64> makerNoteAt(const Block &block, const Walk &walk)
{
    for (const Directory &directory : walk.directories) {
        if (directory.kind != kExifDirectory)
            continue;
        for (quint16 i = 0; i < directory.held; ++i) {
            const Entry entry = entryOf(block, directory, i);
            if (entry.tag == kMakerNote && entry.inside && entry.valueBytes > 4)
                return entry.valueAt;
        }
    }
    return std::nullopt;
}

bool exivChangesOnPurpose(const Exiv2::Exifdatum &datum, bool makerNoteRead)
{
    const std::string group = datum.groupName();
    const quint16 tag = datum.tag();
    if (group == "Thumbnail")
        return isThumbnailTag(tag) || tag == kOrientation || tag == kSubImages || isSubDirectory(tag);
    if (group.rfind("SubImage", 0) == 0 || datum.key() == "Exif.MakerNote.Offset")
        return true;
    if (Exiv2::ExifTags::isMakerGroup(group))
        return false;
    // The chain's directories past the thumbnail's are Image2, Image3, ...
    if (isSubDirectory(tag) || (group.rfind("Image", 0) == 0 && tag == kOrientation))
        return true;
    if (group == "Image" && (tag == kSubImages || isLayoutTag(tag)))
        return true;
    return group == "Photo" && (tag == kPixelWidth || tag == kPixelHeight || (tag == kMakerNote && makerNoteRead));
}

// What Exiv2 reads in a block, datum by datum (each a signature); with kept, but for what a save
// changes on purpose.
std::multiset<std::string> exivFinds(const Exiv2::ExifData &exif, bool kept, bool makerNoteRead)
{
    std::multiset<std::string> found;
    for (const Exiv2::Exifdatum &datum : exif) {
        if (kept && exivChangesOnPurpose(datum, makerNoteRead))
            continue;
        QByteArray value(qsizetype(datum.size()), '\0');
        if (!value.isEmpty())
            datum.copy(reinterpret_cast<Exiv2::byte *>(value.data()), Exiv2::bigEndian);
        const auto type = quint16(datum.typeId());
        found.insert(signature(datum.key(), type, quint32(datum.count()), comparable(value, type, true)));
    }
    return found;
}

// Exiv2's reading of a block; false where it cannot read it.
bool decode(const QByteArray &tiff, Exiv2::ExifData &exif)
{
    try {
        return Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte *>(tiff.constData()),
                                         uint32_t(tiff.size()))
               != Exiv2::invalidByteOrder;
    } catch (const std::exception &) {
        return false;
    }
}

bool contains(std::multiset<std::string> &all, const std::multiset<std::string> &some)
{
    for (const std::string &each : some) {
        const auto it = all.find(each);
        if (it == all.end())
            return false;
        all.erase(it);
    }
    return true;
}

} // namespace

bool isWhole(const QByteArray &tiff)
{
    const Block block(tiff);
    if (!block.isValid())
        return false;
    std::vector<bool> seen(size_t(block.size()), false);
    Budget linked(block);
    Budget values(block);
    quint32 offset = block.u32(4);
    for (int n = 0; n < kReadChain; ++n) {
        quint32 next = 0;
        if (!directoryWhole(block, offset, 0, seen, linked, values, next))
            return false;
        // A link to nowhere ends the chain, as Exiv2 takes it: nothing is lost with it.
        if (next == 0 || !block.holds(next, 2))
            break;
        offset = next;
    }
    // A block whose directories a reader cannot walk within the budget cannot be read whole, the
    // chain's included (a walk reads those whatever it costs, for their orientations); nor can
    // one whose values, read over and over (entries pointing at one another's), run past it:
    // Exiv2 would keep a copy of each of them.
    const Walk walk = directories(block, false);
    if (!walk.complete)
        return false;
    Budget everyDirectory(block);
    Budget everyValue(block);
    for (const Directory &directory : walk.directories) {
        if (!everyDirectory.spend(directoryBytes(directory.held)))
            return false;
        for (quint16 i = 0; i < directory.held; ++i) {
            const Entry entry = asRead(block, entryOf(block, directory, i));
            if (entry.inside && entry.valueBytes > 4 && !everyValue.spend(entry.valueBytes))
                return false;
        }
    }
    return true;
}

QByteArray withOrientationUpright(const QByteArray &tiff)
{
    const Block block(tiff);
    const Walk walk = directories(block, false);
    // Past the budget, any byte may belong to a directory not read.
    if (!block.hasByteOrder() || !walk.complete)
        return tiff;
    QByteArray result = tiff;
    const std::vector<quint8> cover = partsCover(block, walk);
    for (const Entry &entry : orientations(block, walk)) {
        if (!entry.inside || entry.valueBytes == 0)
            continue;
        // A value kept in its entry belongs to that entry alone, and one kept beside it to
        // itself alone: else the change would change another value, move a directory or change
        // its entries.
        const auto from = cover.cbegin() + qsizetype(entry.valueAt);
        if (std::any_of(from, from + qsizetype(entry.valueBytes), [](quint8 parts) { return parts != 1; }))
            continue;
        const QByteArray value = one(entry.type, block.isBigEndian());
        for (quint32 i = 0; i < entry.count; ++i)
            result.replace(qsizetype(entry.valueAt) + qsizetype(i) * value.size(), value.size(), value);
    }
    return result;
}

bool readsTurned(const QByteArray &tiff)
{
    const Block block(tiff);
    for (const Entry &entry : orientations(block, directories(block, false))) {
        const std::optional<double> value = firstValue(block, entry);
        if (value && *value >= 2 && *value < 9)
            return true;
    }
    return false;
}

bool isLayoutTag(quint16 tag)
{
    return std::find(kLayoutTags.cbegin(), kLayoutTags.cend(), tag) != kLayoutTags.cend();
}

bool keepsAll(const QByteArray &source, const QByteArray &rewritten)
{
    Exiv2::ExifData before;
    Exiv2::ExifData after;
    if (!decode(source, before) || (!rewritten.isEmpty() && !decode(rewritten, after)))
        return false;
    const bool makerNoteRead = before.findKey(Exiv2::ExifKey("Exif.MakerNote.Offset")) != before.end();
    std::multiset<std::string> exivReadsAfter = exivFinds(after, false, makerNoteRead);
    if (!contains(exivReadsAfter, exivFinds(before, true, makerNoteRead)))
        return false;
    const Block from(source);
    const Block to(rewritten);
    const Walk walkFrom = directories(from, true);
    const Walk walkTo = directories(to, true);
    if (!walkFrom.complete || !walkTo.complete)
        return false;
    // A maker note Exiv2 does not read may count the offsets in it from the block's start:
    // moved, they point at other bytes. It is looked for wherever a link leads, as Exiv2 finds
    // it: the rewrite may leave it where readers find it.
    if (!makerNoteRead) {
        const std::optional<quint64> note = makerNoteAt(from, directories(from, false));
        if (note && makerNoteAt(to, directories(to, false)) != note)
            return false;
    }
    const std::optional<ReadersFind> readersFindAfter = readersFind(to, walkTo, makerNoteRead);
    const std::optional<ReadersFind> readersFindBefore = readersFind(from, walkFrom, makerNoteRead);
    return readersFindAfter && readersFindBefore && includes(*readersFindAfter, *readersFindBefore);
}

} // namespace ExifBlock
