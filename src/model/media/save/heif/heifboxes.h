#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <set>
#include <vector>

// The boxes of a HEIF or AVIF file as a save needs them: the top-level boxes, and in the meta box
// every item with where its data lies, its properties and references, the entity groups and the
// primary item; and a file rebuilt from them with the primary image and what belongs to it (its
// transparency, thumbnails, metadata, a grid's tiles) replaced by the one image of another file,
// every other item going over with its coded data and properties as they stand.
//
// Every count, size and offset is checked against the bytes before it is used; a file is refused
// (Layout::read false) where libheif refuses such a box too: more than its limits of children,
// items, extents per item or references, a box that does not fit its parent, an extent outside
// the file or its idat. Work and memory stay within a small multiple of the file's size.
namespace HeifBoxes {

// A top-level box: where it starts, how long it is, and its type.
struct Box {
    QByteArray type;
    qint64 offset = 0;
    qint64 size = 0;
};

// A piece of an item's data, as an offset into the file and a length.
struct Extent {
    qint64 offset = 0;
    qint64 length = 0;

    bool operator<(const Extent &other) const
    {
        return offset != other.offset ? offset < other.offset : length < other.length;
    }
};

// A property of an item: its index in the property container (from 1) and whether a reader
// must understand it.
struct Association {
    bool essential = false;
    quint32 index = 0;
};

struct Item {
    quint32 id = 0;
    // The item's type (hvc1, av01, grid, Exif, mime, ...); empty for an item entry of the old
    // kinds that name none.
    QByteArray type;
    // Its item-information entry (infe) as the file holds it.
    QByteArray entry;
    // Its data, in order; empty where the item has none.
    std::vector<Extent> extents;
    // The file states where its data lies (iloc), though there may be none.
    bool located = false;
    std::vector<Association> properties;
    // The file lists the item's properties (ipma), though they may be none.
    bool associated = false;
};

// A reference of one type from one item to others (thmb, auxl, cdsc, dimg, ...).
struct Reference {
    QByteArray type;
    quint32 from = 0;
    std::vector<quint32> to;
};

// An entity group (altr, ster, ...): its id, the items it groups, and the bytes after them.
struct Group {
    QByteArray type;
    int version = 0;
    quint32 flags = 0;
    quint32 id = 0;
    std::vector<quint32> entities;
    QByteArray rest;
};

struct Layout {
    std::vector<Box> boxes;
    QByteArray fileType;
    quint32 primary = 0;
    std::vector<Item> items;
    std::vector<Reference> references;
    // The property boxes of the file, whole, in order: Association::index 1 is the first.
    std::vector<QByteArray> properties;
    std::vector<Group> groups;
    // The boxes of the meta box that are written back as they stand (hdlr, dinf, ...), whole.
    std::vector<QByteArray> metaBoxes;
    // Where the picture ends: the end of the last top-level box that holds the meta box or an
    // item's data. What follows (a motion photo's video) goes after a rebuilt file as it stands.
    qint64 pictureEnd = 0;
    // The samples of the first track of a sequence (moov), 0 where the file holds none.
    int frames = 0;
    // Why the file cannot be rebuilt though it was read (data in another file or built from
    // other items' data, protected items); empty where it can.
    QByteArray notRebuilt;

    const Item *item(quint32 id) const;
};

// The boxes of file; false where they do not hold together, with layout as far as read.
bool read(const QByteArray &file, Layout &layout);

// The primary image of layout and the items that go with it alone: its transparency and other
// auxiliary pictures, its thumbnails, the metadata that describes it alone, and a derived
// primary's inputs that nothing else uses.
std::set<quint32> primaryGroup(const Layout &layout);

// What a rebuilt file leaves out: the entity groups that hold an item of the primary's group
// (they described the picture before the edit), by their types.
std::vector<QByteArray> groupsLeftOut(const Layout &layout);

// file (read as layout) with the primary's group replaced by every item of patch (read as
// patchLayout), whose primary becomes the file's: the other items, their data, properties,
// references and groups as they stand, the boxes after the picture after it. Without a patch,
// every item goes over as it stands. Empty, with why said, where it cannot be built.
QByteArray rebuilt(const QByteArray &file, const Layout &layout, const QByteArray *patch, const Layout *patchLayout,
                   QByteArray &why);

} // namespace HeifBoxes
