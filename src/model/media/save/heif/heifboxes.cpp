/*
 * Reads the box structure of a HEIF file into a Layout and writes a new file from one. read walks
 * the top-level boxes, requires an ftyp first and exactly one meta, and hands the meta box to
 * readMeta. readMeta sends each of its children to the reader for that box, then turns each item's
 * iloc entry into absolute extents in the file or its idat. primaryGroup finds the items that
 * belong with the primary image, and groupsLeftOut names the entity groups that touch them.
 * rebuilt drops that group, takes another file's items under new ids, and writes ftyp, a fresh
 * meta and one mdat, then whatever followed pictureEnd. Every read is bounded by the box it lies
 * in, so a short or inconsistent box makes its reader return false.
 */
#include "model/media/save/heif/heifboxes.h"

#include "model/media/save/bytes.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace HeifBoxes {

namespace {

// libheif's limits: a file beyond them is refused as libheif refuses it.
constexpr int kMostChildren = 20000;
// Caps the entries iloc may state and the items left after meta is read; readMeta fails past it.
constexpr int kMostItems = 20000;
// Caps the extents of one iloc entry: a larger count fails the whole read.
constexpr int kMostExtents = 32;
// Caps the ids one reference box lists after its from id.
constexpr int kMostReferences = 10000;

// A stretch of the file read front to back: every read checks that its bytes are there.
class Cursor
{
public:
    // begin and end are offsets into file, normally a box's bounds that childrenOf has already
    // checked. The cursor keeps a pointer into file's data, so file must stay alive and unchanged
    // while the cursor is used.
    Cursor(const QByteArray &file, qint64 begin, qint64 end)
        : m_data(file.constData())
        , m_at(begin)
        , m_end(end)
    {
    }

    qint64 at() const { return m_at; }
    // Bytes still unread before end; every read checks it first, so the position never passes end.
    qint64 left() const { return m_end - m_at; }

    // Fails without moving on a negative count or a count past end.
    bool skip(qint64 count)
    {
        if (count < 0 || left() < count)
            return false;
        m_at += count;
        return true;
    }

    // A big-endian number of 0, 1, 2, 4 or 8 bytes.
    bool number(int bytes, quint64 &value)
    {
        // The bounds check comes before the width is looked at, so a width of 3 fails in the
        // default case without moving. A width of 0 reads nothing and yields 0, which iloc uses
        // for a field it leaves out.
        if (left() < bytes)
            return false;
        const char *at = m_data + m_at;
        switch (bytes) {
        case 0:
            value = 0;
            break;
        case 1:
            value = quint8(*at);
            break;
        case 2:
            value = Bytes::be16(at);
            break;
        case 4:
            value = Bytes::be32(at);
            break;
        case 8:
            value = Bytes::be64(at);
            break;
        default:
            return false;
        }
        m_at += bytes;
        return true;
    }

    // The narrow reads go through number and cut the value to 32 bits; only widths 1, 2 and 4 are
    // passed, so no bits are lost.
    bool u8(quint32 &value) { return read32(1, value); }
    bool u16(quint32 &value) { return read32(2, value); }
    bool u32(quint32 &value) { return read32(4, value); }

    bool fourCc(QByteArray &type)
    {
        if (left() < 4)
            return false;
        type = QByteArray(m_data + m_at, 4);
        m_at += 4;
        return true;
    }

    // A full box's version and flags.
    bool full(int &version, quint32 &flags)
    {
        quint32 word = 0;
        if (!u32(word))
            return false;
        version = int(word >> 24);
        flags = word & 0xffffff;
        return true;
    }

private:
    bool read32(int bytes, quint32 &value)
    {
        quint64 wide = 0;
        if (!number(bytes, wide))
            return false;
        value = quint32(wide);
        return true;
    }

    const char *m_data;
    qint64 m_at;
    qint64 m_end;
};

// A box inside [begin, end): its type, where it starts and ends, and where its content starts.
struct Child {
    // offset is the box's first byte, end is one past its last, and content lies past the header.
    // The header covers the size, the type, any 64-bit size and a uuid's 16-byte user type.
    QByteArray type;
    qint64 offset = 0;
    qint64 end = 0;
    qint64 content = 0;
};

// The boxes that fill [begin, end), at most limit of them; false where one does not fit.
bool childrenOf(const QByteArray &file, qint64 begin, qint64 end, std::vector<Child> &children,
                qsizetype limit = kMostChildren)
{
    const char *data = file.constData();
    for (qint64 at = begin; at < end;) {
        // The read stops with false once limit boxes are read or fewer than 8 bytes remain for a
        // header. The boxes read before that stay in children, and callers that ignore the result
        // use them.
        if (qsizetype(children.size()) >= limit || end - at < 8)
            return false;
        quint64 size = Bytes::be32(data + at);
        qint64 header = 8;
        // A size of 1 means a 64-bit size follows the type, making the header 16 bytes. A size of
        // 0 means the box runs to end.
        if (size == 1) {
            if (end - at < 16)
                return false;
            size = Bytes::be64(data + at + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(end - at);
        }
        const QByteArray type(data + at + 4, 4);
        // A uuid box's 16-byte user type counts as header, so content starts after it.
        if (type == "uuid")
            header += 16;
        // A box must at least hold its header and must fit what is left. For example, at 0 with
        // end 100, a size of 120 fails.
        if (size < quint64(header) || size > quint64(end - at))
            return false;
        children.push_back({type, at, at + qint64(size), at + header});
        at += qint64(size);
    }
    return true;
}

// An item's data as iloc states it, before it is found in the file or the idat.
struct Location {
    // construction 0 counts offsets in the file and 1 counts them in the idat. Any other method,
    // or a nonzero dataReference, is not resolved by readMeta. base is added to every extent's
    // offset.
    int construction = 0;
    quint32 dataReference = 0;
    quint64 base = 0;
    std::vector<std::pair<quint64, quint64>> extents;
};

bool readItemInfo(const QByteArray &file, const Child &box, Layout &layout)
{
    Cursor cursor(file, box.content, box.end);
    int version = 0;
    quint32 flags = 0;
    quint32 count = 0;
    // infe count width follows iinf's version: 16 bits in version 0, 32 bits otherwise.
    if (!cursor.full(version, flags) || !(version == 0 ? cursor.u16(count) : cursor.u32(count)))
        return false;
    std::vector<Child> entries;
    // The count is capped before the entries are split into boxes. Entries past count are ignored,
    // and fewer boxes than count fails.
    if (count > quint32(kMostChildren) || !childrenOf(file, cursor.at(), box.end, entries, kMostChildren))
        return false;
    if (entries.size() < count)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        const Child &entry = entries[i];
        // A box among the first count that is not an infe is skipped, not counted as an item.
        if (entry.type != "infe")
            continue;
        Cursor fields(file, entry.content, entry.end);
        Item item;
        quint32 protection = 0;
        if (!fields.full(version, flags) || version > 3)
            return false;
        // An infe's version 3 holds a 32-bit id and versions below that a 16-bit one. Versions 0
        // and 1 carry no item type, so item.type stays empty for them.
        if (!(version == 3 ? fields.u32(item.id) : fields.u16(item.id)) || !fields.u16(protection))
            return false;
        if (version >= 2 && !fields.fourCc(item.type))
            return false;
        // A protected item does not stop the read: it only marks the layout as one rebuilt refuses
        // to write.
        if (protection != 0)
            layout.notRebuilt = "protected items";
        // The whole infe box is kept so that rebuilt can copy it back, or restate it with a new
        // id.
        item.entry = file.mid(entry.offset, entry.end - entry.offset);
        layout.items.push_back(std::move(item));
    }
    return true;
}

bool readLocations(const QByteArray &file, const Child &box, std::map<quint32, Location> &locations)
{
    Cursor cursor(file, box.content, box.end);
    int version = 0;
    quint32 flags = 0;
    quint32 sizes = 0;
    quint32 more = 0;
    quint32 count = 0;
    if (!cursor.full(version, flags) || version > 2 || !cursor.u8(sizes) || !cursor.u8(more))
        return false;
    // The first byte holds the offset width in its high nibble and the length width in its low
    // one. The next byte holds the base width and, from version 1, the index width. For example,
    // 0x44 gives 4-byte offsets and lengths.
    const int offsetSize = int(sizes >> 4);
    const int lengthSize = int(sizes & 15);
    const int baseSize = int(more >> 4);
    const int indexSize = version >= 1 ? int(more & 15) : 0;
    // Each width must be 0, 4 or 8 bytes. Any other value fails the read, because Cursor::number
    // reads only those widths.
    for (const int size : {offsetSize, lengthSize, baseSize, indexSize}) {
        if (size != 0 && size != 4 && size != 8)
            return false;
    }
    // Both the item ids and the entry count are 16 bits before version 2 and 32 bits from version
    // 2.
    if (!(version < 2 ? cursor.u16(count) : cursor.u32(count)) || count > quint32(kMostItems))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        quint32 id = 0;
        Location location;
        quint32 word = 0;
        if (!(version < 2 ? cursor.u16(id) : cursor.u32(id)))
            return false;
        // From version 1 a 16-bit field precedes the data reference, and its low 4 bits are the
        // construction method. Version 0 leaves the method at 0, meaning file offsets.
        if (version >= 1) {
            if (!cursor.u16(word))
                return false;
            location.construction = int(word & 15);
        }
        quint32 extents = 0;
        if (!cursor.u16(location.dataReference) || !cursor.number(baseSize, location.base) || !cursor.u16(extents)
            || extents > quint32(kMostExtents))
            return false;
        for (quint32 e = 0; e < extents; ++e) {
            quint64 index = 0;
            quint64 offset = 0;
            quint64 length = 0;
            // The extent index is read only to move past it.
            if (!cursor.number(indexSize, index) || !cursor.number(offsetSize, offset) || !cursor.number(lengthSize, length))
                return false;
            location.extents.emplace_back(offset, length);
        }
        // emplace keeps the first entry where two state the same id.
        locations.emplace(id, std::move(location));
    }
    return true;
}

bool readReferences(const QByteArray &file, const Child &box, Layout &layout)
{
    Cursor cursor(file, box.content, box.end);
    int version = 0;
    quint32 flags = 0;
    std::vector<Child> children;
    // Each child of iref is one reference, and its box type is the reference type. In version 0
    // its ids are 16 bits; in version 1 they are 32 bits.
    if (!cursor.full(version, flags) || version > 1 || !childrenOf(file, cursor.at(), box.end, children))
        return false;
    for (const Child &child : children) {
        Cursor fields(file, child.content, child.end);
        Reference reference;
        reference.type = child.type;
        quint32 count = 0;
        if (!(version == 0 ? fields.u16(reference.from) : fields.u32(reference.from)) || !fields.u16(count)
            || count > quint32(kMostReferences))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            quint32 to = 0;
            if (!(version == 0 ? fields.u16(to) : fields.u32(to)))
                return false;
            reference.to.push_back(to);
        }
        // libheif reads the references one after another by their counts, not their sizes: a
        // box of another size is read otherwise there.
        if (fields.left() != 0)
            return false;
        // References are kept in file order, with repeats, for primaryGroup and rebuilt.
        layout.references.push_back(std::move(reference));
    }
    return true;
}

bool readProperties(const QByteArray &file, const Child &box, Layout &layout,
                    std::map<quint32, std::vector<Association>> &associations)
{
    std::vector<Child> children;
    if (!childrenOf(file, box.content, box.end, children))
        return false;
    bool container = false;
    for (const Child &child : children) {
        if (child.type == "ipco") {
            std::vector<Child> properties;
            // There must be exactly one ipco: a second one fails, and an iprp without one returns
            // false below. Each property is kept as its whole box, by position, for 1-based
            // association indices.
            if (container || !childrenOf(file, child.content, child.end, properties))
                return false;
            container = true;
            for (const Child &property : properties)
                layout.properties.push_back(file.mid(property.offset, property.end - property.offset));
        } else if (child.type == "ipma") {
            Cursor cursor(file, child.content, child.end);
            int version = 0;
            quint32 flags = 0;
            quint32 entries = 0;
            // The ipma entry count is not capped. Each entry's reads fail once the box runs out,
            // so the box's size bounds the loop.
            if (!cursor.full(version, flags) || !cursor.u32(entries))
                return false;
            for (quint32 i = 0; i < entries; ++i) {
                quint32 id = 0;
                quint32 count = 0;
                // A repeated item id adds its associations to the same list.
                if (!(version < 1 ? cursor.u16(id) : cursor.u32(id)) || !cursor.u8(count))
                    return false;
                std::vector<Association> &list = associations[id];
                for (quint32 a = 0; a < count; ++a) {
                    quint32 word = 0;
                    // Flag bit 1 selects 16-bit entries with a 15-bit index; otherwise entries are
                    // 8 bits with a 7-bit index. The top bit marks the property as essential. For
                    // example, byte 0x83 means essential, index 3.
                    if (flags & 1) {
                        if (!cursor.u16(word))
                            return false;
                        list.push_back({bool(word & 0x8000), word & 0x7fff});
                    } else {
                        if (!cursor.u8(word))
                            return false;
                        list.push_back({bool(word & 0x80), word & 0x7f});
                    }
                }
            }
        }
    }
    return container;
}

bool readGroups(const QByteArray &file, const Child &box, Layout &layout)
{
    std::vector<Child> children;
    if (!childrenOf(file, box.content, box.end, children))
        return false;
    for (const Child &child : children) {
        Cursor cursor(file, child.content, child.end);
        Group group;
        group.type = child.type;
        quint32 count = 0;
        // count times 4 is checked against the bytes left before reading, so the entity reads in
        // the loop always succeed.
        if (!cursor.full(group.version, group.flags) || !cursor.u32(group.id) || !cursor.u32(count)
            || quint64(count) * 4 > quint64(cursor.left()))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            quint32 entity = 0;
            cursor.u32(entity);
            group.entities.push_back(entity);
        }
        // Bytes after the entity list are kept as they stand and written back after it.
        group.rest = file.mid(cursor.at(), child.end - cursor.at());
        layout.groups.push_back(std::move(group));
    }
    return true;
}

// The sample count of the first track of moov (its stsz or stz2), 0 where it states none.
int framesOf(const QByteArray &file, const Child &moov)
{
    // Descends trak, mdia, minf and stbl, taking the first child of each type. childrenOf's result
    // is ignored, so only the boxes it read before failing are searched.
    Child box = moov;
    for (const char *type : {"trak", "mdia", "minf", "stbl"}) {
        std::vector<Child> children;
        childrenOf(file, box.content, box.end, children);
        const auto found = std::find_if(children.cbegin(), children.cend(), [type](const Child &child) { return child.type == type; });
        if (found == children.cend())
            return 0;
        box = *found;
    }
    std::vector<Child> children;
    childrenOf(file, box.content, box.end, children);
    for (const Child &child : children) {
        if (child.type != "stsz" && child.type != "stz2")
            continue;
        // Version and flags, then a sample size (stz2: reserved bytes and a field size), then the
        // count. Only the samples the file has room for are counted: a table of sizes that fits
        // the box, or samples of one size that fit the file.
        Cursor cursor(file, child.content, child.end);
        quint32 size = 0;
        quint32 count = 0;
        // Both boxes skip their version and flags, then read 32 bits, then the sample count. In
        // stsz those 32 bits are the sample size. In stz2 they are three reserved bytes and the
        // field size, which sits in the low byte.
        if (!cursor.skip(4) || !cursor.u32(size) || !cursor.u32(count))
            return 0;
        quint64 room = 0;
        if (child.type == "stz2") {
            const quint64 bits = size & 0xff;
            // stz2 can hold as many entries as its remaining bits divided by the field size. For
            // example, 100 bytes left at 16 bits room 800 / 16 = 50 samples; any other field size
            // gives 0.
            room = bits == 4 || bits == 8 || bits == 16 ? quint64(cursor.left()) * 8 / bits : 0;
        } else {
            // A sample size of 0 means a table of 4-byte sizes follows. Otherwise there can be at
            // most file size / sample size samples: at 1000 bytes each, a 50000-byte file allows
            // 50.
            room = size == 0 ? quint64(cursor.left()) / 4 : quint64(file.size()) / size;
        }
        // The stated count, the room and INT_MAX, whichever is least.
        return int(std::min<quint64>({count, room, quint64(std::numeric_limits<int>::max())}));
    }
    return 0;
}

bool readMeta(const QByteArray &file, const Child &meta, Layout &layout)
{
    std::vector<Child> children;
    // meta is a full box, so its children start 4 bytes into its content, past the version and
    // flags.
    if (meta.end - meta.content < 4 || !childrenOf(file, meta.content + 4, meta.end, children))
        return false;
    std::map<quint32, Location> locations;
    std::map<quint32, std::vector<Association>> associations;
    std::optional<Child> idat;
    bool primary = false;
    std::map<QByteArray, int> seen;
    for (const Child &child : children) {
        // Each of the boxes read below stands once.
        const bool once = child.type == "pitm" || child.type == "iloc" || child.type == "iinf" || child.type == "iref"
                          || child.type == "iprp" || child.type == "idat" || child.type == "grpl";
        // A second box of any of these types fails the read; other types may repeat.
        if (once && seen[child.type]++ > 0)
            return false;
        if (child.type == "pitm") {
            Cursor cursor(file, child.content, child.end);
            int version = 0;
            quint32 flags = 0;
            if (!cursor.full(version, flags) || !(version == 0 ? cursor.u16(layout.primary) : cursor.u32(layout.primary)))
                return false;
            primary = true;
        } else if (child.type == "iloc") {
            if (!readLocations(file, child, locations))
                return false;
        } else if (child.type == "iinf") {
            if (!readItemInfo(file, child, layout))
                return false;
        } else if (child.type == "iref") {
            if (!readReferences(file, child, layout))
                return false;
        } else if (child.type == "iprp") {
            if (!readProperties(file, child, layout, associations))
                return false;
        } else if (child.type == "idat") {
            // idat is only recorded here; it is used once the items are placed, for construction
            // 1.
            idat = child;
        } else if (child.type == "grpl") {
            if (!readGroups(file, child, layout))
                return false;
        } else {
            // A box not read here is kept whole and written back ahead of the rebuilt boxes. ipro
            // also marks the layout as one rebuilt refuses to write.
            if (child.type == "ipro")
                layout.notRebuilt = "protected items";
            layout.metaBoxes.push_back(file.mid(child.offset, child.end - child.offset));
        }
    }
    // A meta without pitm fails.
    if (!primary || layout.items.size() > size_t(kMostItems))
        return false;
    std::set<quint32> ids;
    for (Item &item : layout.items) {
        // Two infe entries with one id fail the read.
        if (!ids.insert(item.id).second)
            return false;
        if (const auto found = associations.find(item.id); found != associations.end()) {
            item.properties = found->second;
            // associated records that ipma named the item, even with no properties; rebuilt writes
            // ipma entries only for these.
            item.associated = true;
        }
        const auto found = locations.find(item.id);
        // An item with no iloc entry keeps no extents and stays unlocated; it is still written.
        if (found == locations.end())
            continue;
        const Location &location = found->second;
        item.located = true;
        qint64 begin = 0;
        qint64 end = file.size();
        if (location.construction == 1) {
            if (!idat)
                return false;
            begin = idat->content;
            end = idat->end;
        } else if (location.construction != 0 || location.dataReference != 0) {
            layout.notRebuilt = location.construction == 2 ? "data built from other items" : "data in another file";
            continue;
        }
        for (const auto &[offset, length] : location.extents) {
            // The base, then base plus offset, then the length must each fit the span. For
            // example, in a span of 1000, base 900 and offset 50 start at 950, so a length of 60
            // fails.
            const quint64 span = quint64(end - begin);
            if (location.base > span || offset > span - location.base)
                return false;
            // An extent of length 0 holds nothing, as libheif reads it.
            const quint64 start = location.base + offset;
            if (length > span - start)
                return false;
            if (length > 0)
                item.extents.push_back({begin + qint64(start), qint64(length)});
        }
    }
    // The primary must be one of the items iinf listed.
    if (!ids.count(layout.primary))
        return false;
    return true;
}

// A box of type holding content.
QByteArray box(const char *type, const QByteArray &content)
{
    // A box with a 32-bit size of content plus 8 and its 4-byte type.
    QByteArray bytes;
    bytes.reserve(content.size() + 8);
    Bytes::appendBe32(bytes, quint32(content.size() + 8));
    bytes.append(type, 4);
    return bytes + content;
}

QByteArray fullBox(const char *type, int version, quint32 flags, const QByteArray &content)
{
    QByteArray head;
    // Version in the top byte and flags in the low 24 bits, ahead of content.
    Bytes::appendBe32(head, quint32(version) << 24 | (flags & 0xffffff));
    return box(type, head + content);
}

void appendId(QByteArray &bytes, quint32 id, bool wide)
{
    // wide selects a 32-bit id; otherwise the id is cut to 16 bits.
    if (wide)
        Bytes::appendBe32(bytes, id);
    else
        Bytes::appendBe16(bytes, quint16(id));
}

// entry, an infe box of version 2 or 3, stating id: of version 3 where the id needs 32 bits.
std::optional<QByteArray> entryWithId(const QByteArray &entry, quint32 id)
{
    // Refuses an entry shorter than 16 bytes, or one whose size field is 1 and so carries a 64-bit
    // size.
    if (entry.size() < 16 || Bytes::be32(entry.constData()) == 1)
        return std::nullopt;
    const int version = quint8(entry[8]);
    if (version < 2)
        return std::nullopt;
    // Version 3 entries hold a 4-byte id and version 2 entries a 2-byte one. Everything after the
    // id, from the protection index on, is copied unchanged.
    const qsizetype idSize = version == 3 ? 4 : 2;
    if (entry.size() < 12 + idSize)
        return std::nullopt;
    const bool wide = id > 0xffff;
    QByteArray content;
    // The new version is chosen by the new id and the old flags are kept. For example, a version 2
    // entry given id 70000 becomes version 3, with a 4-byte id.
    Bytes::appendBe32(content, quint32(wide ? 3 : 2) << 24 | (Bytes::be32(entry.constData() + 8) & 0xffffff));
    appendId(content, id, wide);
    content += entry.mid(12 + idSize);
    return box("infe", content);
}

// One side of a rebuilt file: the items taken from a file and the ids they get.
struct Source {
    // ids maps an item's id in its file to its id in the written file; an item absent from ids is
    // not written.
    const QByteArray *file = nullptr;
    const Layout *layout = nullptr;
    std::vector<const Item *> items;
    std::map<quint32, quint32> ids;
};

} // namespace

// The first item with id, by a linear search; nullptr where none has it.
const Item *Layout::item(quint32 id) const
{
    const auto found = std::find_if(items.cbegin(), items.cend(), [id](const Item &item) { return item.id == id; });
    return found == items.cend() ? nullptr : &*found;
}

bool read(const QByteArray &file, Layout &layout)
{
    // The layout is reset first, so a failed read leaves no fields from an earlier file.
    layout = Layout();
    std::vector<Child> top;
    // What follows the last box that holds together is not the picture's: it goes after it.
    childrenOf(file, 0, file.size(), top, std::numeric_limits<qsizetype>::max());
    const auto meta = std::find_if(top.cbegin(), top.cend(), [](const Child &box) { return box.type == "meta"; });
    // The file must start with ftyp and hold exactly one meta among the boxes that hold together.
    if (top.empty() || top.front().type != "ftyp" || meta == top.cend())
        return false;
    if (std::count_if(top.cbegin(), top.cend(), [](const Child &box) { return box.type == "meta"; }) > 1)
        return false;
    layout.fileType = file.mid(top.front().offset, top.front().end - top.front().offset);
    if (!readMeta(file, *meta, layout))
        return false;
    // The picture ends at least at meta's end, and extents push that end further out.
    qint64 end = meta->end;
    // The boxes follow each other in the file's order: the one an extent starts in is the last
    // that starts at or before it.
    for (const Item &item : layout.items) {
        for (const Extent &extent : item.extents) {
            // The boxes lie in offset order. upper_bound finds the first box starting past the
            // extent, so the one before it is the only box the extent can start in.
            const auto after = std::upper_bound(top.cbegin(), top.cend(), extent.offset,
                                                [](qint64 offset, const Child &box) { return offset < box.offset; });
            const bool held = after != top.cbegin() && extent.offset < std::prev(after)->end;
            // An extent inside a box moves the end to that box's end; otherwise it moves to the
            // extent's own end. For example, with mdat spanning 500 to 9000, an extent at 600
            // moves the end to 9000.
            end = std::max(end, held ? std::prev(after)->end : extent.offset + extent.length);
        }
    }
    // What follows goes after a rebuilt file where it starts a box: read from there, it reads
    // as in the source. Bytes after data that lies outside the boxes are not the file's.
    const bool onBox = std::any_of(top.cbegin(), top.cend(), [end](const Child &box) { return box.offset == end; })
                       || end == top.back().end;
    // Where end lands mid-box or in loose bytes, pictureEnd is the file's size, so rebuilt carries
    // no tail.
    layout.pictureEnd = onBox ? end : file.size();
    for (const Child &box : top) {
        layout.boxes.push_back({box.type, box.offset, box.end - box.offset});
        // Frames come from the first moov that reports a sample count; a later moov is asked only
        // while frames is still 0.
        if (box.type == "moov" && layout.frames == 0)
            layout.frames = framesOf(file, box);
    }
    return true;
}

std::set<quint32> primaryGroup(const Layout &layout)
{
    std::set<quint32> group{layout.primary};
    // An item belongs to the group where each of its thumbnail, auxiliary and description
    // references points into it: counted down as the items they point at join.
    std::map<quint32, std::vector<size_t>> pointingAt;
    // unmet counts, per reference, its distinct targets not yet in the group. unmetOf counts, per
    // item, its thmb, auxl and cdsc references not yet fully met.
    std::vector<size_t> unmet(layout.references.size(), 0);
    std::map<quint32, size_t> unmetOf;
    for (size_t i = 0; i < layout.references.size(); ++i) {
        const Reference &reference = layout.references[i];
        if (reference.type != "thmb" && reference.type != "auxl" && reference.type != "cdsc")
            continue;
        const std::set<quint32> targets(reference.to.cbegin(), reference.to.cend());
        if (targets.empty())
            continue;
        // Repeated targets count once, because targets is a set.
        unmet[i] = targets.size();
        ++unmetOf[reference.from];
        for (const quint32 target : targets)
            pointingAt[target].push_back(i);
    }
    std::vector<quint32> joined{layout.primary};
    // Work list: each id that joins is popped once and settles the references pointing at it. An
    // item joins only when all of its counted references are met. For example, a thumbnail with
    // thmb to the primary joins, while an item whose cdsc names the primary and an item outside
    // the group does not.
    while (!joined.empty()) {
        const quint32 id = joined.back();
        joined.pop_back();
        for (const size_t i : pointingAt[id]) {
            if (--unmet[i] > 0)
                continue;
            const quint32 from = layout.references[i].from;
            // insert's result keeps an item from being pushed twice.
            if (--unmetOf[from] == 0 && group.insert(from).second)
                joined.push_back(from);
        }
    }
    // A derived primary's inputs (a grid's tiles) that no item outside the group uses.
    std::set<quint32> inputs;
    std::set<quint32> usedElsewhere;
    for (const Reference &reference : layout.references) {
        if (reference.type != "dimg")
            continue;
        // Only dimg inputs of items already in the group are taken in, so an input's own inputs
        // are not added. An input also used by an item outside the group stays out.
        for (const quint32 target : reference.to)
            (group.count(reference.from) ? inputs : usedElsewhere).insert(target);
    }
    for (const quint32 input : inputs) {
        if (!usedElsewhere.count(input))
            group.insert(input);
    }
    return group;
}

std::vector<QByteArray> groupsLeftOut(const Layout &layout)
{
    const std::set<quint32> group = primaryGroup(layout);
    std::vector<QByteArray> types;
    for (const Group &each : layout.groups) {
        // A group counts once per group box, so a type can appear more than once.
        if (std::any_of(each.entities.cbegin(), each.entities.cend(), [&group](quint32 id) { return group.count(id) > 0; }))
            types.push_back(each.type);
    }
    return types;
}

QByteArray rebuilt(const QByteArray &file, const Layout &layout, const QByteArray *patch, const Layout *patchLayout,
                   QByteArray &why)
{
    if (!layout.notRebuilt.isEmpty() || (patchLayout && !patchLayout->notRebuilt.isEmpty())) {
        // The layout's own reason is reported before the patch's.
        why = layout.notRebuilt.isEmpty() ? patchLayout->notRebuilt : layout.notRebuilt;
        return {};
    }
    // Without both a patch and its layout nothing is dropped or added: every item keeps its id,
    // and the file is written anew as laid out.
    const bool replacing = patch && patchLayout;
    const std::set<quint32> dropped = replacing ? primaryGroup(layout) : std::set<quint32>();
    Source own{&file, &layout, {}, {}};
    quint32 next = 0;
    for (const Item &item : layout.items) {
        // next starts at the highest id in the file, dropped items included, so new ids never meet
        // old ones.
        next = std::max(next, item.id);
        if (!dropped.count(item.id)) {
            own.items.push_back(&item);
            own.ids[item.id] = item.id;
        }
    }
    Source added{patch, patchLayout, {}, {}};
    if (replacing) {
        for (const Item &item : patchLayout->items) {
            // Checked before each new id so that ++next never wraps. For example, with ids 1 to
            // 10, dropping 1 and 2, a patch with primary 1 and items 2 and 3 maps them to 1, 11
            // and 12.
            if (next == std::numeric_limits<quint32>::max()) {
                why = "no item id left";
                return {};
            }
            added.items.push_back(&item);
            // The new primary takes the old one's id: readers list images by their ids.
            added.ids[item.id] = item.id == patchLayout->primary ? layout.primary : ++next;
        }
    }
    const quint32 primary = replacing ? added.ids.at(patchLayout->primary) : layout.primary;
    // The items in the file's order, the patch's where the primary stood: readers list the images
    // in that order.
    std::vector<std::pair<const Source *, const Item *>> order;
    // The patch's items take the primary's place in the file's order; dropped items vanish from
    // it.
    for (const Item &item : layout.items) {
        if (replacing && item.id == layout.primary) {
            for (const Item *each : added.items)
                order.emplace_back(&added, each);
        } else if (!dropped.count(item.id)) {
            order.emplace_back(&own, &item);
        }
    }
    // One id above 0xffff makes every id 32 bits in iref, ipma and iloc, which are then written as
    // versions 1, 1 and 2.
    bool wideIds = primary > 0xffff;
    for (const Source *source : {&own, &added}) {
        for (const auto &[from, to] : source->ids)
            wideIds = wideIds || to > 0xffff;
    }

    // References among the items written, each side's ids as they now are; a reference of a kept
    // item to the primary's group goes, where that item does not need what it pointed at.
    QByteArray references;
    for (const Source *source : {&own, &added}) {
        if (!source->layout)
            continue;
        // A reference from an item not written is skipped, and so is a target not written. A dimg
        // or base target not written fails instead, since the image built from it would lose an
        // input.
        for (const Reference &reference : source->layout->references) {
            const auto from = source->ids.find(reference.from);
            if (from == source->ids.end())
                continue;
            QByteArray targets;
            quint32 count = 0;
            for (const quint32 to : reference.to) {
                const auto target = source->ids.find(to);
                if (target == source->ids.end()) {
                    if (reference.type == "dimg" || reference.type == "base") {
                        why = "an image is made from the primary image";
                        return {};
                    }
                    continue;
                }
                appendId(targets, target->second, wideIds);
                ++count;
            }
            // A reference left with no targets is not written.
            if (count == 0)
                continue;
            QByteArray content;
            appendId(content, from->second, wideIds);
            // The count was read as 16 bits, and targets only drop, so it fits.
            Bytes::appendBe16(content, quint16(count));
            references += box(reference.type.constData(), content + targets);
        }
    }

    // The properties the written items use, each once, in the order first used.
    QByteArray container;
    QByteArray associations;
    quint32 associated = 0;
    std::map<std::pair<const Layout *, quint32>, quint32> propertyIndex;
    std::vector<std::pair<quint32, std::vector<Association>>> mapped;
    for (const auto &[source, item] : order) {
        std::vector<Association> list;
        for (const Association &association : item->properties) {
            // Index 0 names no property and is kept as it stands.
            if (association.index == 0) {
                list.push_back(association);
                continue;
            }
            if (association.index > source->layout->properties.size()) {
                why = "an item names a property the file does not hold";
                return {};
            }
            // The key includes the layout, so index 3 of the file and index 3 of the patch become
            // two properties. For example, they become 1 and 2 in order of first use.
            const auto key = std::make_pair(source->layout, association.index);
            auto found = propertyIndex.find(key);
            if (found == propertyIndex.end()) {
                found = propertyIndex.emplace(key, quint32(propertyIndex.size() + 1)).first;
                container += source->layout->properties[association.index - 1];
            }
            list.push_back({association.essential, found->second});
        }
        // ipma states each item's association count in one byte.
        if (list.size() > 255) {
            why = "an item has too many properties";
            return {};
        }
        // Only items ipma named get an entry, with their new id.
        if (item->associated)
            mapped.emplace_back(source->ids.at(item->id), std::move(list));
    }
    // The written index has 15 bits at most.
    if (propertyIndex.size() > 0x7fff) {
        why = "too many properties";
        return {};
    }
    // More than 127 properties need 16-bit association entries, which set ipma's flag bit 1.
    const bool wideIndex = propertyIndex.size() > 0x7f;
    // Listed by increasing item id, as readers expect.
    std::sort(mapped.begin(), mapped.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[id, list] : mapped) {
        appendId(associations, id, wideIds);
        associations.append(char(list.size()));
        for (const Association &association : list) {
            if (wideIndex)
                Bytes::appendBe16(associations, quint16((association.essential ? 0x8000 : 0) | association.index));
            else
                associations.append(char((association.essential ? 0x80 : 0) | association.index));
        }
        ++associated;
    }

    // The item entries, those of the patch with their new ids.
    QByteArray entries;
    quint32 entryCount = 0;
    for (const auto &[source, item] : order) {
        const quint32 id = source->ids.at(item->id);
        // An entry whose id is unchanged is copied byte for byte.
        if (id == item->id) {
            entries += item->entry;
        } else if (const std::optional<QByteArray> entry = entryWithId(item->entry, id)) {
            entries += *entry;
        } else {
            why = "an item entry cannot take a new id";
            return {};
        }
        ++entryCount;
    }

    // The entity groups whose items are all written.
    QByteArray groups;
    // Only the file's own groups are written, and their entity ids unchanged: kept items keep
    // their ids. A group touching any dropped item is left out whole.
    for (const Group &group : layout.groups) {
        if (std::any_of(group.entities.cbegin(), group.entities.cend(), [&dropped](quint32 id) { return dropped.count(id) > 0; }))
            continue;
        QByteArray content;
        Bytes::appendBe32(content, group.id);
        Bytes::appendBe32(content, quint32(group.entities.size()));
        for (const quint32 entity : group.entities)
            Bytes::appendBe32(content, entity);
        groups += fullBox(group.type.constData(), group.version, group.flags, content + group.rest);
    }

    // Every item's data in one mdat, each piece once, however many items share it.
    struct Piece {
        const QByteArray *file;
        Extent extent;
    };
    std::vector<Piece> pieces;
    std::map<std::pair<const QByteArray *, Extent>, qint64> placed;
    qint64 total = 0;
    for (const auto &[source, item] : order) {
        for (const Extent &extent : item->extents) {
            // Pieces are keyed by file and extent, so data shared by several items is placed once.
            // Empty extents take no place.
            if (extent.length == 0 || placed.count({source->file, extent}))
                continue;
            placed[{source->file, extent}] = total;
            pieces.push_back({source->file, extent});
            total += extent.length;
            // A file of sound items holds each piece of data once.
            if (total > file.size() + (patch ? patch->size() : 0)) {
                why = "items share their data";
                return {};
            }
        }
    }
    // The tail is what followed pictureEnd, which read set to the file's size where nothing may
    // follow.
    const QByteArray tail = file.mid(std::min<qint64>(layout.pictureEnd, file.size()));
    // Past the threshold, sizes and offsets no longer fit 32 bits with room to spare. iloc then
    // uses 8-byte fields and mdat a 64-bit size.
    const bool large = quint64(total) + quint64(file.size()) + quint64(tail.size()) > 0xf0000000u;
    const int mdatHeader = large ? 16 : 8;

    // The meta box, with the item locations counted from where its mdat's data starts.
    const auto metaWith = [&](qint64 dataStart) {
        QByteArray locations;
        quint32 located = 0;
        for (const auto &[source, item] : order) {
            std::vector<const Extent *> extents;
            for (const Extent &extent : item->extents) {
                if (extent.length > 0)
                    extents.push_back(&extent);
            }
            // An item ipma and iinf name but iloc did not is written with no location, as it was
            // read.
            if (!item->located)
                continue;
            appendId(locations, source->ids.at(item->id), wideIds);
            // Construction from the file, in this file, at no base offset.
            Bytes::appendBe16(locations, 0);
            Bytes::appendBe16(locations, 0);
            Bytes::appendBe16(locations, quint16(extents.size()));
            for (const Extent *extent : extents) {
                const quint64 offset = quint64(dataStart + placed.at({source->file, *extent}));
                if (large) {
                    Bytes::appendBe64(locations, offset);
                    Bytes::appendBe64(locations, quint64(extent->length));
                } else {
                    Bytes::appendBe32(locations, quint32(offset));
                    Bytes::appendBe32(locations, quint32(extent->length));
                }
            }
            ++located;
        }
        QByteArray location;
        // 0x88 gives 8-byte offsets and lengths and 0x44 4-byte ones. The next byte is 0, leaving
        // out the base offset and the extent index.
        location.append(char(large ? 0x88 : 0x44));
        location.append(char(0));
        // The entry count is 32 bits in iloc version 2 and 16 bits in version 1, matching the
        // version chosen below by wideIds.
        appendId(location, located, wideIds);
        location += locations;

        QByteArray primaryItem;
        appendId(primaryItem, primary, primary > 0xffff);
        QByteArray info;
        // iinf version 1 takes a 32-bit entry count and version 0 a 16-bit one.
        appendId(info, entryCount, entryCount > 0xffff);
        QByteArray associationBox;
        Bytes::appendBe32(associationBox, associated);

        QByteArray content;
        // The boxes kept from the source come first, in their order, ahead of the rebuilt ones.
        for (const QByteArray &each : layout.metaBoxes)
            content += each;
        content += fullBox("pitm", primary > 0xffff ? 1 : 0, 0, primaryItem);
        content += fullBox("iinf", entryCount > 0xffff ? 1 : 0, 0, info + entries);
        if (!references.isEmpty())
            content += fullBox("iref", wideIds ? 1 : 0, 0, references);
        content += box("iprp", box("ipco", container)
                                   + fullBox("ipma", wideIds ? 1 : 0, wideIndex ? 1 : 0, associationBox + associations));
        content += fullBox("iloc", wideIds ? 2 : 1, 0, location);
        if (!groups.isEmpty())
            content += box("grpl", groups);
        return fullBox("meta", 0, 0, content);
    };
    // ftyp, then meta, then mdat's header; data starts right after. For example, 24 + 400 + 8 puts
    // the first piece at offset 432.
    const qint64 head = layout.fileType.size() + metaWith(0).size() + mdatHeader;
    const QByteArray meta = metaWith(head);

    QByteArray bytes;
    bytes.reserve(head + total + tail.size());
    bytes += layout.fileType;
    bytes += meta;
    // A size field of 1 followed by the 64-bit size, which counts the 16-byte header.
    if (large) {
        Bytes::appendBe32(bytes, 1);
        bytes.append("mdat", 4);
        Bytes::appendBe64(bytes, quint64(total + 16));
    } else {
        Bytes::appendBe32(bytes, quint32(total + 8));
        bytes.append("mdat", 4);
    }
    // Pieces are copied in the order they were placed, so each one lands where iloc says.
    for (const Piece &piece : pieces)
        bytes.append(piece.file->constData() + piece.extent.offset, piece.extent.length);
    // The tail follows mdat, starting a box where read found one there.
    bytes += tail;
    return bytes;
}

} // namespace HeifBoxes
