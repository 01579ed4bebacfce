#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The entries of a TIFF's directories as the file stores them, read by a walk of its bytes of
// our own (every count, offset and length checked against the file before it is used) and
// written back as they stand into a file of the same byte order and kind. The EXIF, GPS and
// interoperability directories go over so: libtiff hands their values over only approximately
// (a rational as a float) and reads them through accessors made for the image directory's
// fields, which a tag of an image field's number in such a directory does not fit.
namespace TiffEntries {

// The byte order and kind of a TIFF, by its header.
struct Header {
    bool little = true;
    // A BigTIFF: counts and offsets of 8 bytes.
    bool big = false;
    uint64_t firstDirectory = 0;
};
std::optional<Header> headerOf(const QByteArray &file);

// Bytes of the file from offset, at most length of them; fewer where the file ends first.
using Reader = std::function<QByteArray(uint64_t offset, uint64_t length)>;
// The reader of file, which must outlive it.
Reader readerOf(const QByteArray &file);

// The bytes of one element of type (TIFF's types 1 to 18); 0 for a type TIFF does not have.
int elementSize(uint16_t type);

struct Directory;

struct Entry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint64_t count = 0;
    // count elements, in the file's byte order.
    QByteArray value;
    // The directory this entry points at (of children), or -1.
    int child = -1;
};

struct Directory {
    std::vector<Entry> entries;
    // The directories its entries point at, read with it.
    std::vector<Directory> children;
    // The tags of the entries not read: a value outside the file, a type TIFF does not have, a
    // directory pointed at that cannot be read or was read already.
    std::vector<uint16_t> dropped;

    const Entry *find(uint16_t tag) const;
    Entry *find(uint16_t tag);
};

// Whether entry points at another directory: the EXIF, GPS and interoperability pointers, and
// any one entry of the types of a directory's offset.
bool pointsAtDirectory(uint16_t tag, uint16_t type, uint64_t count);

// The directory at offset of the file read by read (of header's kind), with the directories it
// points at, at most depth levels down. Every directory's entries and every value read count
// against budget (bytes): a directory whose entries would pass it is not read, nor a value that
// would. The entries and values of a file's directories lie in the file, and a damaged one that
// lets many directories or values lie over the same bytes does not make a save keep them again
// and again: with the file's size as budget, what a walk keeps is bounded by the file. Empty
// where the directory itself does not lie in the file or does not fit the budget.
std::optional<Directory> read(const Reader &read, const Header &header, uint64_t offset, uint64_t &budget,
                              int depth = 3);

// The tags of the directory at offset, as its entries name them; empty where it does not lie in
// the file.
std::vector<uint16_t> tagsAt(const Reader &read, const Header &header, uint64_t offset);

// The entry of tag in the directory at offset, its value read where it is at most maxBytes long;
// empty where the directory holds none that can be read so.
std::optional<Entry> entryIn(const Reader &read, const Header &header, uint64_t offset, uint16_t tag,
                             uint64_t maxBytes);

// Appends directory (after the directories it points at) to out, a file of header's kind, each
// at an even offset, its entries in the order of their tags; the offset it starts at.
uint64_t append(QByteArray &out, const Header &header, const Directory &directory);

// The unsigned number value holds as its first element (a BYTE, SHORT, LONG, LONG8 or an
// offset of a directory), in header's byte order; empty where it holds none.
std::optional<uint64_t> numberOf(const Entry &entry, const Header &header);
// entry made to hold the one LONG value (of the two types EXIF allows a size, the one libtiff
// reads).
void setLong(Entry &entry, const Header &header, uint32_t value);

// The index in the chain of the directory the file's picture is (the first that is not a
// reduced copy of a page: NewSubfileType without its lowest bit); 0 where every one is, or the
// file is no TIFF. The chain is read no further than that directory.
int shownDirectory(const Reader &read);

} // namespace TiffEntries
