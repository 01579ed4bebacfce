// The EXIF block reader (model/media/metadata/exifblock.h) on hostile TIFF blocks, held against Exiv2,
// which a save hands every block the reader calls whole. Beside the sanitizers' checks (no read
// outside the block, and libFuzzer's -timeout and -rss_limit_mb for time and memory: the reader
// judges any block within a few times its bytes of work) it asserts:
// - withOrientationUpright gives a block of the same size that differs from its input only in
//   the values of orientation entries (tag 0x0112, of any type and count, in a directory of the
//   chain from the first) whose bytes no other part of the block uses (the header, a directory,
//   another value), and leaves a block without a byte order mark as it stands; readers walk a
//   block with one whatever number follows it. The changed block is whole exactly when the
//   input is. Where readsTurned calls the upright block not turned (else a save refuses it),
//   neither Exiv2 nor a walk of the chain reads an orientation of 2 to 8 in it.
// - Where isWhole is true, Exiv2 decodes the block: ExifParser::decode throws nothing and gives
//   a byte order, and it keeps every entry of the first directory whose type TIFF defines (as
//   many Exif.Image datums of those types as the directory has such entries; entries of other
//   types Exiv2 keeps as bytes, which the reader passes over).
// - Where isWhole is true, the block is rewritten as a save has Exiv2 rewrite it (layout tags and
//   the thumbnail's layout dropped, a thumbnail made anew where there was one, every orientation
//   1), encoded over the block as it stands or anew (for an input of odd size). Where keepsAll
//   says the rewrite lost nothing (else the save sends the block as it stands), every datum
//   Exiv2 reads in the block is read in the rewritten one with its value, every entry a reader
//   walking the directories finds in the block is found there too, but for what a save changes
//   on purpose, and a maker note Exiv2 does not read stays where it was.
// The walks here read up to 32 times the entries a block can hold; a block they cannot walk
// within that is one whose directories lie over one another, which the reader cannot read whole
// either: the checks that need all of it are not made.
#include "model/media/metadata/exifblock.h"
#include "model/media/metadata/exivsetup.h"

#include <QByteArray>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, const char *detail = "")
{
    std::fprintf(stderr, "EXIF block: %s%s\n", what, detail);
    std::abort();
}

constexpr uint16_t kOrientation = 0x0112;

bool hasByteOrder(const QByteArray &tiff)
{
    return tiff.size() >= 8 && (tiff.startsWith("II") || tiff.startsWith("MM"));
}

bool isTiff(const QByteArray &tiff)
{
    if (tiff.size() < 8)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.constData());
    if (tiff.startsWith("II"))
        return qFromLittleEndian<quint16>(bytes + 2) == 42;
    if (tiff.startsWith("MM"))
        return qFromBigEndian<quint16>(bytes + 2) == 42;
    return false;
}

quint16 u16(const QByteArray &tiff, qsizetype at)
{
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.constData()) + at;
    return tiff.startsWith("MM") ? qFromBigEndian<quint16>(bytes) : qFromLittleEndian<quint16>(bytes);
}

quint32 u32(const QByteArray &tiff, qsizetype at)
{
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.constData()) + at;
    return tiff.startsWith("MM") ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
}

int typeSize(quint16 type)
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

// One entry as a reader walking the block sees it: in which directory (its place in the chain,
// or the tag of the entry linking to it), and where its values lie.
struct Seen {
    int directory = 0;
    qsizetype at = 0;
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    quint64 valueAt = 0;
    quint64 valueBytes = 0;
};

// What a walk of the block finds: the entries, and the bytes each directory takes (its count,
// the entries the block holds and its link).
struct Found {
    std::vector<Seen> entries;
    std::vector<std::pair<quint64, quint64>> structure;
    // The walk read more entries than it is allowed (directories laid over one another): what
    // it found is not all there is, and the checks that need all of it are not made.
    bool cut = false;
    qint64 entriesLeft = 0;
};

bool inside(const QByteArray &tiff, quint64 at, quint64 count)
{
    return at <= quint64(tiff.size()) && count <= quint64(tiff.size()) - at;
}

// The first value of a link, as a reader takes it from any whole-number type; -1 for none.
qint64 linkTarget(const QByteArray &tiff, const Seen &entry)
{
    const auto at = qsizetype(entry.valueAt);
    switch (entry.type) {
    case 1: case 7:
        return uchar(tiff[at]);
    case 6:
        return qint8(tiff[at]);
    case 3:
        return u16(tiff, at);
    case 8:
        return qint16(u16(tiff, at));
    case 4: case 13:
        return u32(tiff, at);
    case 9:
        return qint32(u32(tiff, at));
    default:
        return -1;
    }
}

// The entries of the directory at offset and, as exiftool reads them, of the EXIF, GPS and
// interoperability directories it links to (by a link of any whole-number type); withSkipped
// takes in a directory whose first entry has a type TIFF does not define, which exiftool skips.
void walk(const QByteArray &tiff, quint32 offset, int directory, int depth, bool withSkipped,
          std::vector<bool> &visited, Found &found, quint32 *next)
{
    if (offset == 0 || !inside(tiff, offset, 2) || visited[offset])
        return;
    const quint16 count = u16(tiff, offset);
    const quint64 held = std::min<quint64>(count, (quint64(tiff.size()) - offset - 2) / 12);
    found.entriesLeft -= qint64(held) + 1;
    if (found.entriesLeft < 0) {
        found.cut = true;
        return;
    }
    visited[offset] = true;
    const quint64 linkAt = quint64(offset) + 2 + 12 * quint64(count);
    found.structure.push_back({offset, 2 + 12 * held});
    if (inside(tiff, linkAt, 4))
        found.structure.push_back({linkAt, 4});
    if (next)
        *next = inside(tiff, linkAt, 4) ? u32(tiff, qsizetype(linkAt)) : 0;
    for (quint16 i = 0; i < held; ++i) {
        Seen entry;
        entry.directory = directory;
        entry.at = qsizetype(offset) + 2 + 12 * qsizetype(i);
        entry.tag = u16(tiff, entry.at);
        entry.type = u16(tiff, entry.at + 2);
        entry.count = u32(tiff, entry.at + 4);
        // Exiv2 reads a value of a type TIFF does not define as bytes; readers pass it over,
        // but for an orientation.
        const int size = typeSize(entry.type) > 0 ? typeSize(entry.type) : 1;
        if (i == 0 && !withSkipped && typeSize(entry.type) == 0)
            return;
        entry.valueBytes = quint64(entry.count) * quint64(size);
        entry.valueAt = entry.valueBytes <= 4 ? quint64(entry.at) + 8 : u32(tiff, entry.at + 8);
        if (!inside(tiff, entry.valueAt, entry.valueBytes))
            continue;
        found.entries.push_back(entry);
        const bool link = entry.tag == 0x8769 || entry.tag == 0x8825 || entry.tag == 0xa005;
        if (link && depth < 3 && entry.count > 0 && typeSize(entry.type) > 0) {
            if (const qint64 target = linkTarget(tiff, entry); target >= 0)
                walk(tiff, quint32(target), entry.tag, depth + 1, withSkipped, visited, found, nullptr);
        }
    }
}

// What a reader walking the block finds in it: the chain of directories from the first, and
// those linked from them. A block with a byte order mark is walked whatever number follows it.
// The walk reads up to 32 times the entries the block can hold.
Found walkOf(const QByteArray &tiff, bool withSkipped)
{
    Found found;
    if (!hasByteOrder(tiff))
        return found;
    found.entriesLeft = 32 * (tiff.size() / 12 + 8);
    std::vector<bool> visited(size_t(tiff.size()), false);
    quint32 offset = u32(tiff, 4);
    for (int n = 0; n < 10 && offset != 0; ++n) {
        quint32 next = 0;
        walk(tiff, offset, n, 0, withSkipped, visited, found, &next);
        offset = next;
    }
    return found;
}

// The entries a reader finds: those of a type TIFF defines, and orientations of any type.
std::vector<Seen> entriesOf(const Found &found)
{
    std::vector<Seen> entries;
    for (const Seen &entry : found.entries) {
        if (typeSize(entry.type) > 0 || entry.tag == kOrientation)
            entries.push_back(entry);
    }
    return entries;
}

bool isChainOrientation(const Seen &entry)
{
    return entry.tag == kOrientation && entry.directory < 10;
}

// How many parts of the block each byte belongs to: the header, each directory's count,
// entries and link, and each value kept beside its entry.
std::vector<int> partsOf(const QByteArray &tiff, const Found &found)
{
    std::vector<int> parts(size_t(tiff.size()), 0);
    const auto mark = [&parts](quint64 from, quint64 count) {
        for (quint64 i = from; i < from + count && i < parts.size(); ++i)
            ++parts[size_t(i)];
    };
    mark(0, 8);
    for (const auto &[at, bytes] : found.structure)
        mark(at, bytes);
    for (const Seen &entry : found.entries) {
        if (entry.valueBytes > 4)
            mark(entry.valueAt, entry.valueBytes);
    }
    return parts;
}

void checkUpright(const QByteArray &tiff, const QByteArray &upright)
{
    if (upright.size() != tiff.size())
        fail("the upright block has another size");
    if (!hasByteOrder(tiff) && upright != tiff)
        fail("a block without a byte order mark was changed");
    if (upright == tiff)
        return;
    const Found found = walkOf(tiff, true);
    if (found.cut)
        return;
    std::vector<bool> orientationValue(size_t(tiff.size()), false);
    for (const Seen &entry : entriesOf(found)) {
        if (isChainOrientation(entry)) {
            for (quint64 i = 0; i < entry.valueBytes; ++i)
                orientationValue[size_t(entry.valueAt + i)] = true;
        }
    }
    const std::vector<int> parts = partsOf(tiff, found);
    for (qsizetype i = 0; i < tiff.size(); ++i) {
        if (tiff[i] == upright[i])
            continue;
        if (!orientationValue[size_t(i)])
            fail("a byte outside an orientation value was changed");
        // Its entry (a value kept in it), or the value beside it: nothing else.
        if (parts[size_t(i)] != 1)
            fail("a byte of an orientation value that another part of the block also uses was changed");
    }
    if (ExifBlock::isWhole(upright) != ExifBlock::isWhole(tiff))
        fail("setting the orientation upright changed whether the block is whole");
}

// The first value of an orientation entry turns the picture, as Exiv2 reads a whole number.
bool turnsAt(const QByteArray &tiff, const Seen &entry)
{
    if (entry.count == 0)
        return false;
    const auto at = qsizetype(entry.valueAt);
    long value = 0;
    switch (entry.type) {
    case 1: case 2: case 7:
        value = uchar(tiff[at]);
        break;
    case 3:
        value = u16(tiff, at);
        break;
    case 4: case 13:
        value = long(u32(tiff, at));
        break;
    default:
        if (typeSize(entry.type) > 0)
            return false; // the other types are asked of Exiv2 below
        value = uchar(tiff[at]);
    }
    return value >= 2 && value <= 8;
}

// An upright block that readsTurned lets through is read upright by a walk of its chain, and
// withExiv2, by Exiv2 where it is whole.
void checkNotTurned(const QByteArray &upright, const char *which, bool withExiv2)
{
    if (ExifBlock::readsTurned(upright))
        return;
    // A walk cut short may not have reached the chain's last directories.
    const Found found = walkOf(upright, true);
    for (const Seen &entry : found.cut ? std::vector<Seen>() : entriesOf(found)) {
        if (isChainOrientation(entry) && turnsAt(upright, entry))
            fail("an orientation the reader calls upright turns the picture", which);
    }
    if (!withExiv2 || !ExifBlock::isWhole(upright))
        return;
    Exiv2::ExifData exif;
    try {
        Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte *>(upright.constData()),
                                  uint32_t(upright.size()));
    } catch (const Exiv2::AnyError &) {
        return;
    }
    for (const Exiv2::Exifdatum &datum : exif) {
        const std::string group = datum.groupName();
        const bool chain = group == "Thumbnail" || group.rfind("Image", 0) == 0;
        if (chain && datum.tag() == kOrientation && datum.count() > 0 && datum.toLong() >= 2 && datum.toLong() <= 8)
            fail("Exiv2 reads an orientation the reader calls upright as turned", which);
    }
}

// Exiv2's decode of tiff; a refusal by exception fails the run.
Exiv2::ExifData decodeWithExiv2(const QByteArray &tiff, const char *which)
{
    Exiv2::ExifData exif;
    try {
        const Exiv2::ByteOrder order = Exiv2::ExifParser::decode(
            exif, reinterpret_cast<const Exiv2::byte *>(tiff.constData()), uint32_t(tiff.size()));
        if (order == Exiv2::invalidByteOrder)
            fail("Exiv2 finds no byte order in a whole block", which);
    } catch (const Exiv2::AnyError &error) {
        std::fprintf(stderr, "Exiv2: %s\n", error.what());
        fail("Exiv2 refuses a whole block", which);
    }
    return exif;
}

bool definedType(long type)
{
    return type >= 1 && type <= 13;
}

void checkFirstDirectoryKept(const QByteArray &tiff, const Exiv2::ExifData &exif)
{
    const quint32 offset = u32(tiff, 4);
    const quint16 count = u16(tiff, offset);
    long entries = 0;
    for (quint16 i = 0; i < count; ++i) {
        if (definedType(u16(tiff, qsizetype(offset) + 2 + qsizetype(i) * 12 + 2)))
            ++entries;
    }
    long kept = 0;
    for (const Exiv2::Exifdatum &datum : exif) {
        if (datum.groupName() == "Image" && definedType(long(datum.typeId())))
            ++kept;
    }
    if (kept != entries) {
        char detail[80];
        std::snprintf(detail, sizeof detail, " (%ld of %ld)", kept, entries);
        fail("Exiv2 drops entries of the first directory of a whole block", detail);
    }
}

bool isLink(quint16 tag)
{
    return tag == 0x8769 || tag == 0x8825 || tag == 0xa005 || tag == 0x014a;
}

// What a save makes anew of the thumbnail's directory: its layout (the picture's place and
// compression) and resolution.
bool isThumbnailTag(quint16 tag)
{
    return ExifBlock::isLayoutTag(tag) || tag == 0x011a || tag == 0x011b || tag == 0x0128;
}

// What a save changes on purpose, as Exiv2 names it.
bool changedOnPurpose(const Exiv2::Exifdatum &datum, bool makerNoteRead)
{
    const std::string group = datum.groupName();
    if (group == "Thumbnail" && (isThumbnailTag(datum.tag()) || datum.tag() == kOrientation))
        return true;
    if (group.rfind("SubImage", 0) == 0 || datum.key() == "Exif.MakerNote.Offset")
        return true;
    if (Exiv2::ExifTags::isMakerGroup(group))
        return false;
    if (isLink(datum.tag()) || (datum.tag() == kOrientation && group.rfind("Image", 0) == 0))
        return true;
    if (group == "Image" && ExifBlock::isLayoutTag(datum.tag()))
        return true;
    return datum.key() == "Exif.Photo.PixelXDimension" || datum.key() == "Exif.Photo.PixelYDimension"
           || (makerNoteRead && datum.key() == "Exif.Photo.MakerNote");
}

// A save's rewrite through Exiv2, over the block as it stands (as over the block a lossless turn
// copied) or, intrusive, anew; empty where Exiv2 throws.
QByteArray rewritten(const QByteArray &tiff, Exiv2::ExifData exif, bool intrusive)
{
    static const std::array<Exiv2::byte, 4> kThumbnail = {0xff, 0xd8, 0xff, 0xd9};
    const bool thumbnail = Exiv2::ExifThumbC(exif).copy().size_ > 0;
    for (auto it = exif.begin(); it != exif.end();) {
        const std::string group = it->groupName();
        if (group.rfind("SubImage", 0) == 0 || ((group == "Image" || group == "Thumbnail") && ExifBlock::isLayoutTag(it->tag())))
            it = exif.erase(it);
        else
            ++it;
    }
    for (Exiv2::Exifdatum &datum : exif) {
        const std::string group = datum.groupName();
        if (datum.tag() == kOrientation && (group == "Thumbnail" || group.rfind("Image", 0) == 0))
            datum = uint16_t(1);
    }
    try {
        if (thumbnail && !exif.empty())
            Exiv2::ExifThumb(exif).setJpegThumbnail(kThumbnail.data(), long(kThumbnail.size()));
        Exiv2::Blob blob;
        // Where the changes fit in the block as it stands, Exiv2 writes them into it (for all its
        // const) and gives nothing.
        std::vector<Exiv2::byte> block(tiff.cbegin(), tiff.cend());
        const Exiv2::ByteOrder order = tiff.startsWith("MM") ? Exiv2::bigEndian : Exiv2::littleEndian;
        if (intrusive)
            Exiv2::ExifParser::encode(blob, order, exif);
        else if (Exiv2::ExifParser::encode(blob, block.data(), uint32_t(block.size()), order, exif)
                     == Exiv2::wmNonIntrusive
                 && blob.empty())
            blob = block;
        return QByteArray(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size()));
    } catch (const Exiv2::AnyError &) {
        return {};
    }
}

// A datum with its type, count and value; a text without the zero bytes after it, which Exiv2
// may add.
std::string described(const Exiv2::Exifdatum &datum)
{
    if (datum.typeId() == Exiv2::asciiString) {
        std::string text = datum.toString();
        while (!text.empty() && text.back() == '\0')
            text.pop_back();
        return datum.key() + " text " + text;
    }
    return datum.key() + " " + std::to_string(datum.typeId()) + " " + std::to_string(datum.count()) + " "
           + datum.toString();
}

// Where the maker note found in an EXIF directory starts, where it lies beside its entry; -1
// where there is none.
qint64 makerNoteAt(const Found &found)
{
    for (const Seen &entry : entriesOf(found)) {
        if (entry.directory == 0x8769 && entry.tag == 0x927c && entry.valueBytes > 4)
            return qint64(entry.valueAt);
    }
    return -1;
}

// Where keepsAll lets a rewrite through, nothing readers find in the block is lost, and a maker
// note Exiv2 does not read stays where it was.
void checkRewrite(const QByteArray &tiff, const Exiv2::ExifData &exif, bool intrusive)
{
    const QByteArray result = rewritten(tiff, exif, intrusive);
    if (result.isEmpty() || !ExifBlock::keepsAll(tiff, result))
        return;
    Exiv2::ExifData after;
    try {
        Exiv2::ExifParser::decode(after, reinterpret_cast<const Exiv2::byte *>(result.constData()),
                                  uint32_t(result.size()));
    } catch (const Exiv2::AnyError &) {
        fail("Exiv2 cannot read a rewrite the reader lets through");
    }
    const bool makerNoteRead = exif.findKey(Exiv2::ExifKey("Exif.MakerNote.Offset")) != exif.end();
    std::multiset<std::string> found;
    for (const Exiv2::Exifdatum &datum : after)
        found.insert(described(datum));
    for (const Exiv2::Exifdatum &datum : exif) {
        if (changedOnPurpose(datum, makerNoteRead))
            continue;
        const auto it = found.find(described(datum));
        if (it == found.end())
            fail("a rewrite the reader lets through loses ", described(datum).substr(0, 200).c_str());
        found.erase(it);
    }
    // Entries Exiv2 does not read (a directory linked from where it does not look for one) or
    // that it writes where readers miss them.
    const Found before = walkOf(tiff, false);
    const Found written = walkOf(result, false);
    if (before.cut || written.cut)
        fail("the reader lets through a rewrite of directories laid over one another");
    std::multiset<std::pair<int, quint16>> there;
    for (const Seen &entry : entriesOf(written))
        there.insert({entry.directory, entry.tag});
    for (const Seen &entry : entriesOf(before)) {
        const bool onPurpose = (entry.directory == 1 && isThumbnailTag(entry.tag)) || isLink(entry.tag)
                               || (entry.directory < 10 && entry.tag == kOrientation)
                               || (entry.directory == 0 && ExifBlock::isLayoutTag(entry.tag))
                               || (entry.directory == 0x8769 && (entry.tag == 0xa002 || entry.tag == 0xa003));
        if (onPurpose)
            continue;
        const auto it = there.find({entry.directory, entry.tag});
        if (it == there.end()) {
            char detail[64];
            std::snprintf(detail, sizeof detail, " (directory %x, tag %04x)", entry.directory, entry.tag);
            fail("a rewrite the reader lets through hides an entry from readers", detail);
        }
        there.erase(it);
    }
    // A maker note Exiv2 does not read may count its offsets from the block's start: moved, they
    // point at other bytes. It is looked for wherever a link leads: the rewrite may leave it
    // where readers find it.
    const Found everyBefore = walkOf(tiff, true);
    const Found everyWritten = walkOf(result, true);
    if (!makerNoteRead && !everyBefore.cut && !everyWritten.cut && makerNoteAt(everyBefore) != makerNoteAt(everyWritten))
        fail("a rewrite the reader lets through moves a maker note Exiv2 does not read");
    checkNotTurned(ExifBlock::withOrientationUpright(result), " (rewritten)", false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Once per process; later calls return at once.
    setUpExiv2();
    const QByteArray tiff = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool whole = ExifBlock::isWhole(tiff);
    const QByteArray upright = ExifBlock::withOrientationUpright(tiff);
    checkUpright(tiff, upright);
    checkNotTurned(upright, "", true);
    if (!whole)
        return 0;
    if (!isTiff(tiff))
        fail("a block that is not TIFF's is called whole");
    const Exiv2::ExifData exif = decodeWithExiv2(tiff, "");
    checkFirstDirectoryKept(tiff, exif);
    // Exiv2's decode takes most of the time: one rewrite of the two kinds each run.
    checkRewrite(tiff, exif, size % 2 == 1);
    return 0;
}
