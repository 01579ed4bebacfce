/*
 * Reads a TIFF's directories by walking its bytes through a Reader, checking every count, offset
 * and length against what the reader returns, and writes them back with append. headerOf gives the
 * byte order, the kind (classic or BigTIFF) and the first directory's offset, which every other
 * function takes. read walks one directory and, through readAt, the directories its pointer
 * entries lead to. These share one byte budget and one set of entered offsets, so overlapping or
 * looping directories end the walk. tagsAt, entryIn and shownDirectory read a single directory's
 * entries without any budget, and append lays out children before their parent so each pointer can
 * be given its child's new offset.
 */
#include "model/media/save/tiff/tiffentries.h"

#include "model/media/save/bytes.h"

#include <QtEndian>

#include <algorithm>
#include <unordered_set>

namespace TiffEntries {

namespace {

constexpr uint16_t kExifPointer = 34665;
constexpr uint16_t kGpsPointer = 34853;
constexpr uint16_t kInteroperabilityPointer = 40965;
constexpr uint16_t kNewSubfileType = 254;
constexpr uint16_t kLong = 4;
constexpr uint16_t kShort = 3;
constexpr uint16_t kDirectoryOffset = 13;
constexpr uint16_t kLong8 = 16;
constexpr uint16_t kDirectoryOffset8 = 18;
// A directory of more entries than this is no directory a writer made.
constexpr uint64_t kMostEntries = 4096;
// Past this many directories of reduced copies a chain is no file a writer made.
constexpr int kMostDirectories = 4096;

// Reads an unsigned number of 1, 2, 4 or 8 bytes in the given order; any other width gives 0. The
// caller must make sure that many bytes lie at at.
uint64_t numberAt(const char *at, int bytes, bool little)
{
    switch (bytes) {
    case 1:
        return uchar(*at);
    case 2:
        return little ? Bytes::le16(at) : Bytes::be16(at);
    case 4:
        return little ? Bytes::le32(at) : Bytes::be32(at);
    case 8:
        return little ? qFromLittleEndian<quint64>(at) : Bytes::be64(at);
    default:
        return 0;
    }
}

// Writes the low size bytes of value from at, lowest first where little, else highest first, so
// 0x0102 at size 2 big-endian gives 01 02. bytes must already reach at + size, since nothing is
// resized here.
void putNumber(QByteArray &bytes, qsizetype at, uint64_t value, int size, bool little)
{
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (little ? i : size - 1 - i);
        bytes[at + i] = char((value >> shift) & 0xff);
    }
}

// Grows bytes by size and fills the new tail, so the number lands at the old end.
void appendNumber(QByteArray &bytes, uint64_t value, int size, bool little)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + size);
    putNumber(bytes, at, value, size, little);
}

// Bytes of a directory's entry count: 8 in a BigTIFF, 2 in a classic TIFF.
int countBytes(const Header &header)
{
    return header.big ? 8 : 2;
}

// Bytes of one entry: tag (2), type (2), then a count field and a value field, 4 + 4 classic or 8
// + 8 BigTIFF.
int entryBytes(const Header &header)
{
    return header.big ? 20 : 12;
}

// Width of an entry's value field, which holds the value itself when it fits and its offset
// otherwise; also the width of the next directory's offset after the entries.
int inlineBytes(const Header &header)
{
    return header.big ? 8 : 4;
}

// The count of entries at offset and the bytes of them (with the next directory's offset after);
// empty where they do not lie in the file.
std::optional<QByteArray> entriesBytesAt(const Reader &read, const Header &header, uint64_t offset, uint64_t &count)
{
    const int countSize = countBytes(header);
    const QByteArray head = read(offset, uint64_t(countSize));
    if (head.size() != countSize)
        return std::nullopt;
    count = numberAt(head.constData(), countSize, header.little);
    // Refusing more than kMostEntries keeps the read below small, at most 4096 × 20 + 8 bytes.
    if (count == 0 || count > kMostEntries)
        return std::nullopt;
    // The entries plus the next directory's offset: 10 classic entries read 10 × 12 + 4 = 124
    // bytes after the 2-byte count.
    const uint64_t length = count * uint64_t(entryBytes(header)) + uint64_t(inlineBytes(header));
    QByteArray bytes = read(offset + uint64_t(countSize), length);
    // A short read means the directory runs past the file's end.
    if (uint64_t(bytes.size()) != length)
        return std::nullopt;
    return bytes;
}

// State of one recursive walk. budget is the caller's, held by reference, so what a child
// directory spends is gone for its parent and for the caller. seen holds every directory offset
// entered.
struct Walk {
    const Reader &read;
    const Header &header;
    uint64_t &budget;
    std::unordered_set<uint64_t> seen;
};

std::optional<Directory> readAt(Walk &walk, uint64_t offset, int depth)
{
    // An offset entered before is refused, so pointers that lead back to a directory end the walk
    // instead of recursing.
    if (!walk.seen.insert(offset).second)
        return std::nullopt;
    const Header &header = walk.header;
    uint64_t count = 0;
    const std::optional<QByteArray> bytes = entriesBytesAt(walk.read, header, offset, count);
    if (!bytes)
        return std::nullopt;
    // The entries count against the budget as their values do: directories that overlap, each
    // at a few bytes from the last, would otherwise make the bytes of one read as thousands.
    const uint64_t entriesLength = count * uint64_t(entryBytes(header));
    if (entriesLength > walk.budget)
        return std::nullopt;
    walk.budget -= entriesLength;
    Directory directory;
    // Width of an entry's count field (4 classic, 8 BigTIFF), not of the directory's entry count.
    const int countSize = header.big ? 8 : 4;
    const int inlined = inlineBytes(header);
    for (uint64_t i = 0; i < count; ++i) {
        const char *at = bytes->constData() + i * uint64_t(entryBytes(header));
        Entry entry;
        entry.tag = uint16_t(numberAt(at, 2, header.little));
        entry.type = uint16_t(numberAt(at + 2, 2, header.little));
        entry.count = numberAt(at + 4, countSize, header.little);
        const int size = elementSize(entry.type);
        // The value's length cannot pass what the file may hold of it.
        if (size == 0 || entry.count == 0 || entry.count > (uint64_t(1) << 40) / uint64_t(size)) {
            // The entry is skipped, but its tag is kept in dropped so the caller knows what a save
            // will not carry over.
            directory.dropped.push_back(entry.tag);
            continue;
        }
        // The check above caps count × size at 2^40, so this product cannot overflow.
        const uint64_t length = entry.count * uint64_t(size);
        // A value of at most inlined bytes sits in the entry itself, such as two SHORTs (4 bytes)
        // in a classic TIFF. It costs nothing more, since the entry's bytes were charged above.
        if (length <= uint64_t(inlined)) {
            entry.value = QByteArray(at + 4 + countSize, qsizetype(length));
        } else {
            // An out-of-line value is charged before it is read, so many entries pointing at the
            // same large value cannot multiply what is kept.
            if (length > walk.budget) {
                directory.dropped.push_back(entry.tag);
                continue;
            }
            const uint64_t valueAt = numberAt(at + 4 + countSize, inlined, header.little);
            entry.value = walk.read(valueAt, length);
            // A short read means the value runs past the file's end.
            if (uint64_t(entry.value.size()) != length) {
                directory.dropped.push_back(entry.tag);
                continue;
            }
            walk.budget -= length;
        }
        // A pointer that has no number, reaches past the depth, or leads to a directory that
        // cannot be read or was seen is dropped with its tag. No entry is kept pointing at a
        // directory that append would not write.
        if (pointsAtDirectory(entry.tag, entry.type, entry.count)) {
            const std::optional<uint64_t> childAt = numberOf(entry, header);
            std::optional<Directory> child;
            if (childAt && depth > 0)
                child = readAt(walk, *childAt, depth - 1);
            if (!child) {
                directory.dropped.push_back(entry.tag);
                continue;
            }
            // Index into directory.children, which append replaces by that child's new offset.
            entry.child = int(directory.children.size());
            directory.children.push_back(std::move(*child));
        }
        directory.entries.push_back(std::move(entry));
    }
    return directory;
}

} // namespace

Reader readerOf(const QByteArray &file)
{
    // file is captured by reference, hence it must outlive the reader. An offset at or past the
    // end gives an empty array, and a length past the end is cut: offset 90, length 20 of a
    // 100-byte file gives 10 bytes.
    return [&file](uint64_t offset, uint64_t length) {
        if (offset >= uint64_t(file.size()))
            return QByteArray();
        return file.mid(qsizetype(offset), qsizetype(std::min<uint64_t>(length, uint64_t(file.size()) - offset)));
    };
}

std::optional<Header> headerOf(const QByteArray &file)
{
    // A classic header needs 8 bytes: the order mark, the version and a 4-byte offset.
    if (file.size() < 8)
        return std::nullopt;
    Header header;
    if (file.startsWith("II"))
        header.little = true;
    else if (file.startsWith("MM"))
        header.little = false;
    else
        return std::nullopt;
    // The version is read in the byte order the mark has just set; 42 is a classic TIFF.
    const uint64_t version = numberAt(file.constData() + 2, 2, header.little);
    if (version == 42) {
        header.firstDirectory = numberAt(file.constData() + 4, 4, header.little);
        return header;
    }
    // A BigTIFF: 43, the offsets' size (8) and 0, then the first directory's offset.
    if (version != 43 || file.size() < 16 || numberAt(file.constData() + 4, 2, header.little) != 8)
        return std::nullopt;
    header.big = true;
    header.firstDirectory = numberAt(file.constData() + 8, 8, header.little);
    return header;
}

// Types 14 and 15, and any above 18, give 0, which readAt and entryIn treat as unreadable.
int elementSize(uint16_t type)
{
    switch (type) {
    case 1: // BYTE
    case 2: // ASCII
    case 6: // SBYTE
    case 7: // UNDEFINED
        return 1;
    case 3: // SHORT
    case 8: // SSHORT
        return 2;
    case 4: // LONG
    case 9: // SLONG
    case 11: // FLOAT
    case 13: // IFD
        return 4;
    case 5: // RATIONAL
    case 10: // SRATIONAL
    case 12: // DOUBLE
    case 16: // LONG8
    case 17: // SLONG8
    case 18: // IFD8
        return 8;
    default:
        return 0;
    }
}

// The first entry of tag in stored order, or null. Any change to entries can invalidate the
// pointer.
const Entry *Directory::find(uint16_t tag) const
{
    const auto it = std::find_if(entries.cbegin(), entries.cend(), [tag](const Entry &entry) { return entry.tag == tag; });
    return it == entries.cend() ? nullptr : &*it;
}

Entry *Directory::find(uint16_t tag)
{
    const auto it = std::find_if(entries.begin(), entries.end(), [tag](const Entry &entry) { return entry.tag == tag; });
    return it == entries.end() ? nullptr : &*it;
}

// The three named pointers may be a LONG, LONG8 or either directory-offset type; any other tag
// counts only when typed as a directory offset. Both need count 1, so an array of offsets is never
// followed.
bool pointsAtDirectory(uint16_t tag, uint16_t type, uint64_t count)
{
    const bool offsetType = type == kLong || type == kDirectoryOffset || type == kLong8 || type == kDirectoryOffset8;
    if (tag == kExifPointer || tag == kGpsPointer || tag == kInteroperabilityPointer)
        return offsetType && count == 1;
    return (type == kDirectoryOffset || type == kDirectoryOffset8) && count == 1;
}

// The budget is left reduced by what the walk read, so several calls given one budget share its
// bound; the set of seen offsets is new for each call.
std::optional<Directory> read(const Reader &read, const Header &header, uint64_t offset, uint64_t &budget, int depth)
{
    Walk walk{read, header, budget, {}};
    return readAt(walk, offset, depth);
}

// Tags in stored order, duplicates kept; no budget is charged.
std::vector<uint16_t> tagsAt(const Reader &read, const Header &header, uint64_t offset)
{
    std::vector<uint16_t> tags;
    uint64_t count = 0;
    const std::optional<QByteArray> bytes = entriesBytesAt(read, header, offset, count);
    if (!bytes)
        return tags;
    for (uint64_t i = 0; i < count; ++i)
        tags.push_back(uint16_t(numberAt(bytes->constData() + i * uint64_t(entryBytes(header)), 2, header.little)));
    return tags;
}

// Only the first entry of tag is tried. If its value passes maxBytes or the file, the result is
// empty even where a later entry of the same tag could be read.
std::optional<Entry> entryIn(const Reader &read, const Header &header, uint64_t offset, uint16_t tag,
                             uint64_t maxBytes)
{
    uint64_t count = 0;
    const std::optional<QByteArray> bytes = entriesBytesAt(read, header, offset, count);
    if (!bytes)
        return std::nullopt;
    const int countSize = header.big ? 8 : 4;
    const int inlined = inlineBytes(header);
    for (uint64_t i = 0; i < count; ++i) {
        const char *at = bytes->constData() + i * uint64_t(entryBytes(header));
        if (numberAt(at, 2, header.little) != tag)
            continue;
        Entry entry;
        entry.tag = tag;
        entry.type = uint16_t(numberAt(at + 2, 2, header.little));
        entry.count = numberAt(at + 4, countSize, header.little);
        const int size = elementSize(entry.type);
        // Dividing maxBytes instead of multiplying count keeps count × size from overflowing.
        if (size == 0 || entry.count == 0 || entry.count > maxBytes / uint64_t(size))
            return std::nullopt;
        const uint64_t length = entry.count * uint64_t(size);
        entry.value = length <= uint64_t(inlined)
                          ? QByteArray(at + 4 + countSize, qsizetype(length))
                          : read(numberAt(at + 4 + countSize, inlined, header.little), length);
        if (uint64_t(entry.value.size()) != length)
            return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

uint64_t append(QByteArray &out, const Header &header, const Directory &directory)
{
    // Children are written first, recursively, so their offsets are known when this directory's
    // pointer entries are filled in.
    std::vector<uint64_t> childOffsets;
    for (const Directory &child : directory.children)
        childOffsets.push_back(append(out, header, child));
    std::vector<const Entry *> entries;
    for (const Entry &entry : directory.entries)
        entries.push_back(&entry);
    // Ascending tags, as TIFF directories keep them; stable_sort leaves entries of one tag in
    // their stored order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry *a, const Entry *b) { return a->tag < b->tag; });

    // Each directory starts at an even offset, padded by one zero byte where needed.
    if (out.size() % 2)
        out.append('\0');
    const auto start = uint64_t(out.size());
    const int countSize = header.big ? 8 : 4;
    const int inlined = inlineBytes(header);
    appendNumber(out, entries.size(), countBytes(header), header.little);
    const qsizetype firstEntry = out.size();
    // The entry table and the trailing next-directory offset are reserved as zeros, so the chain
    // ends here unless a caller overwrites that offset.
    out.resize(firstEntry + qsizetype(entries.size()) * entryBytes(header) + inlined, '\0');
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry &entry = *entries[i];
        const qsizetype at = firstEntry + qsizetype(i) * entryBytes(header);
        putNumber(out, at, entry.tag, 2, header.little);
        putNumber(out, at + 2, entry.type, 2, header.little);
        putNumber(out, at + 4, entry.count, countSize, header.little);
        // A copy, so a child's offset can be written into it without changing directory.
        QByteArray value = entry.value;
        // A pointer entry gets its child's new offset, written at the value's own width: 4 bytes
        // for LONG or IFD, 8 for LONG8 or IFD8.
        if (entry.child >= 0 && size_t(entry.child) < childOffsets.size())
            putNumber(value, 0, childOffsets[size_t(entry.child)], int(value.size()), header.little);
        // A short value goes into the entry's field; the rest of the field stays zero from the
        // reservation.
        if (value.size() <= inlined) {
            std::copy(value.cbegin(), value.cend(), out.begin() + at + 4 + countSize);
            continue;
        }
        // Out-of-line values also start at even offsets; the field gets the offset before the
        // bytes are appended there.
        if (out.size() % 2)
            out.append('\0');
        putNumber(out, at + 4 + countSize, uint64_t(out.size()), inlined, header.little);
        out.append(value);
    }
    // The offset of the directory's entry count, which the parent's pointer or the header must
    // name.
    return start;
}

std::optional<uint64_t> numberOf(const Entry &entry, const Header &header)
{
    const int size = elementSize(entry.type);
    const bool unsignedWhole = entry.type == 1 || entry.type == kShort || entry.type == kLong
                               || entry.type == kDirectoryOffset || entry.type == kLong8
                               || entry.type == kDirectoryOffset8;
    // Signed, rational and floating types give empty. value must hold one whole element, e.g. 2
    // bytes for a SHORT.
    if (!unsignedWhole || entry.count == 0 || entry.value.size() < size)
        return std::nullopt;
    return numberAt(entry.value.constData(), size, header.little);
}

void setLong(Entry &entry, const Header &header, uint32_t value)
{
    // Only type, count and value change; tag and child stay as they were.
    entry.type = kLong;
    entry.count = 1;
    entry.value = QByteArray(4, '\0');
    putNumber(entry.value, 0, value, 4, header.little);
}

int shownDirectory(const Reader &read)
{
    // 16 bytes are enough for either kind of header.
    const std::optional<Header> header = headerOf(read(0, 16));
    if (!header)
        return 0;
    // The chain is walked up to the first directory that is no reduced copy, each directory's
    // entries read once: a file of reduced copies only is shown by its first. A chain that loops
    // or leaves the file ends there.
    std::unordered_set<uint64_t> seen;
    uint64_t offset = header->firstDirectory;
    for (int index = 0; offset != 0 && index < kMostDirectories && seen.insert(offset).second; ++index) {
        uint64_t count = 0;
        const std::optional<QByteArray> bytes = entriesBytesAt(read, *header, offset, count);
        if (!bytes)
            break;
        // Where NewSubfileType appears more than once, the last one decides.
        bool reduced = false;
        for (uint64_t i = 0; i < count; ++i) {
            const char *at = bytes->constData() + i * uint64_t(entryBytes(*header));
            if (numberAt(at, 2, header->little) != kNewSubfileType)
                continue;
            // The entry is built from the inline field alone with a count of 1, and numberOf reads
            // its first element by the size of its type.
            Entry entry;
            entry.type = uint16_t(numberAt(at + 2, 2, header->little));
            entry.count = 1;
            entry.value = QByteArray(at + 4 + (header->big ? 8 : 4), inlineBytes(*header));
            const std::optional<uint64_t> type = numberOf(entry, *header);
            // The lowest bit marks a reduced copy: 1 or 3 is reduced, 0 or 2 is not.
            reduced = type && (*type & 1);
        }
        if (!reduced)
            return index;
        // The next directory's offset follows the last entry; 0 ends the loop.
        offset = numberAt(bytes->constData() + count * uint64_t(entryBytes(*header)), inlineBytes(*header), header->little);
    }
    // Reached when the chain ends, loops, leaves the file or passes kMostDirectories without a
    // full-size directory; the first directory is taken.
    return 0;
}

} // namespace TiffEntries
