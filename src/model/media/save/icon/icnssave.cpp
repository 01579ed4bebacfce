#include "model/media/save/icon/icnssave.h"

#include "model/logging.h"
#include "model/media/save/icon/iconedit.h"
#include "model/media/save/icon/icnsrle.h"
#include "model/media/save/icon/pixelgrid.h"
#include "model/media/pngchunks.h"

#include <QtEndian>

#include <optional>
#include <vector>

namespace IcnsSave {

namespace {

using Held = MetadataShortfall::Held;
using FormatKeeping::Request;
using FormatKeeping::Written;

constexpr qsizetype kHeaderBytes = 8;
// Variants hold icons of their own; one inside another is no icon anybody makes.
constexpr int kDeepestVariant = 1;

enum class Kind {
    // PNG, JPEG 2000 or run-length coded ARGB, by content.
    Picture,
    // Run-length coded red, green and blue channels, or their pixels as they are.
    Rgb,
    // The 8-bit transparency of an Rgb size.
    Mask,
    // Rows of palette indices or bits, a 1-bit size followed by its mask in one entry.
    Cells,
    // An icon of its own: the selected, template or dark variant.
    Variant,
    // The icon's name, information and version: no picture.
    Kept,
    // The table of contents: the types and lengths of the entries.
    Contents,
};

struct Type {
    const char *name;
    Kind kind;
    int width = 0;
    int height = 0;
    int bits = 8;
    int planes = 1;
};

const Type kTypes[] = {
    {"ic04", Kind::Picture, 16, 16},     {"ic05", Kind::Picture, 32, 32},     {"ic07", Kind::Picture, 128, 128},
    {"ic08", Kind::Picture, 256, 256},   {"ic09", Kind::Picture, 512, 512},   {"ic10", Kind::Picture, 1024, 1024},
    {"ic11", Kind::Picture, 32, 32},     {"ic12", Kind::Picture, 64, 64},     {"ic13", Kind::Picture, 256, 256},
    {"ic14", Kind::Picture, 512, 512},   {"icp4", Kind::Picture, 16, 16},     {"icp5", Kind::Picture, 32, 32},
    {"icp6", Kind::Picture, 64, 64},     {"is32", Kind::Rgb, 16, 16},         {"il32", Kind::Rgb, 32, 32},
    {"ih32", Kind::Rgb, 48, 48},         {"it32", Kind::Rgb, 128, 128},       {"s8mk", Kind::Mask, 16, 16},
    {"l8mk", Kind::Mask, 32, 32},        {"h8mk", Kind::Mask, 48, 48},        {"t8mk", Kind::Mask, 128, 128},
    {"ICON", Kind::Cells, 32, 32, 1, 1}, {"ICN#", Kind::Cells, 32, 32, 1, 2}, {"ics#", Kind::Cells, 16, 16, 1, 2},
    {"ich#", Kind::Cells, 48, 48, 1, 2}, {"icm#", Kind::Cells, 16, 12, 1, 2}, {"icl4", Kind::Cells, 32, 32, 4},
    {"ics4", Kind::Cells, 16, 16, 4},    {"ich4", Kind::Cells, 48, 48, 4},    {"icm4", Kind::Cells, 16, 12, 4},
    {"icl8", Kind::Cells, 32, 32, 8},    {"ics8", Kind::Cells, 16, 16, 8},    {"ich8", Kind::Cells, 48, 48, 8},
    {"icm8", Kind::Cells, 16, 12, 8},    {"sbtp", Kind::Variant},             {"slct", Kind::Variant},
    {"\xfd\xd9\x2f\xa8", Kind::Variant}, {"name", Kind::Kept},                {"info", Kind::Kept},
    {"icnV", Kind::Kept},                {"TOC ", Kind::Contents},
};

const Type *typeOf(const QByteArray &name)
{
    for (const Type &type : kTypes) {
        if (name == type.name)
            return &type;
    }
    return nullptr;
}

struct Entry {
    QByteArray type;
    QByteArray data;
};

// An entry's type and length, before its data.
QByteArray entryHeader(const QByteArray &type, qsizetype dataSize)
{
    QByteArray bytes = type;
    bytes.resize(kHeaderBytes);
    qToBigEndian(quint32(dataSize + kHeaderBytes), bytes.data() + 4);
    return bytes;
}

QByteArray entryBytes(const QByteArray &type, const QByteArray &data)
{
    return entryHeader(type, data.size()) + data;
}

// The table of contents at entries[at] of count entries after it.
QByteArray contents(const std::vector<Entry> &entries, size_t at, size_t count)
{
    QByteArray out;
    for (size_t i = at + 1; i <= at + count && i < entries.size(); ++i)
        out += entryHeader(entries[i].type, entries[i].data.size());
    return out;
}

size_t listedCount(const Entry &contents)
{
    return size_t(contents.data.size() / kHeaderBytes);
}

// The entries of an ICNS file; nothing where it is none, where they do not fill it exactly as
// its header says, or where its table of contents does not list the entries after it as they
// are: readers find the pictures by either, and the file would show other pictures by each.
std::optional<std::vector<Entry>> entriesOf(const QByteArray &file)
{
    if (file.size() < kHeaderBytes || !file.startsWith("icns")
        || qFromBigEndian<quint32>(file.constData() + 4) != quint64(file.size()))
        return std::nullopt;
    std::vector<Entry> entries;
    for (qsizetype at = kHeaderBytes; at < file.size();) {
        if (file.size() - at < kHeaderBytes)
            return std::nullopt;
        const qsizetype size = qFromBigEndian<quint32>(file.constData() + at + 4);
        if (size < kHeaderBytes || size > file.size() - at)
            return std::nullopt;
        entries.push_back({file.mid(at, 4), file.mid(at + kHeaderBytes, size - kHeaderBytes)});
        at += size;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].type == "TOC " && contents(entries, i, listedCount(entries[i])) != entries[i].data)
            return std::nullopt;
    }
    if (entries.empty())
        return std::nullopt;
    return entries;
}

bool isSize(const QByteArray &type)
{
    const Type *known = typeOf(type);
    return !known || known->kind == Kind::Picture || known->kind == Kind::Rgb || known->kind == Kind::Cells;
}

// A grid of 8-bit cells, one channel of a square size, as the file lays it out.
PixelGrid::Layout channel(const Type &type)
{
    return {type.width, type.height, 8, 1, false};
}

// Channels of a size, one after another, each moved by geometry; empty where data is short.
QByteArray movedChannels(const char *data, qsizetype size, const PixelGrid::Layout &layout, int channels,
                         const EditGeometry &geometry)
{
    QByteArray out;
    const qsizetype bytes = layout.bytes();
    for (int i = 0; i < channels; ++i) {
        PixelGrid::Layout moved;
        const QByteArray plane = i * bytes <= size ? PixelGrid::turned(data + i * bytes, size - i * bytes, layout, geometry.turn(), geometry.region(), moved)
                                                   : QByteArray();
        if (plane.isEmpty())
            return {};
        out += plane;
    }
    return out;
}

// Run-length coded channels moved by geometry and coded again; empty where they do not decode.
QByteArray movedCoded(const char *data, qsizetype size, const Type &type, int channels, const EditGeometry &geometry)
{
    const PixelGrid::Layout layout = channel(type);
    const std::optional<QByteArray> planes = IcnsRle::decode(data, size, layout.bytes(), channels);
    if (!planes)
        return {};
    const QByteArray moved = movedChannels(planes->constData(), planes->size(), layout, channels, geometry);
    QByteArray out;
    for (int i = 0; i < channels && !moved.isEmpty(); ++i)
        out += IcnsRle::encode(moved.constData() + i * layout.bytes(), layout.bytes());
    return out;
}

QByteArray written(const std::vector<Entry> &entries, const IconEdit &edit, int depth, QByteArray &failed);

// The data of an entry of type moved by the edit; empty where it cannot be.
QByteArray moved(const Type &type, const QByteArray &data, const IconEdit &edit, int depth, QByteArray &failed)
{
    const QSize size(type.width, type.height);
    const EditGeometry geometry = edit.geometryOf(size);
    // Its type fixes its size: a quarter turn of a size that is not square has no type.
    if (type.kind != Kind::Picture && type.kind != Kind::Variant && type.kind != Kind::Kept
        && PixelGrid::turnedSize(size, geometry.turn()) != size)
        return {};
    switch (type.kind) {
    case Kind::Picture: {
        if (PngChunks::isPng(data)) {
            QSize stored;
            return edit.movedPng(data, stored);
        }
        if (data.startsWith("ARGB")) {
            const QByteArray coded = movedCoded(data.constData() + 4, data.size() - 4, type, 4, geometry);
            return coded.isEmpty() ? coded : QByteArrayLiteral("ARGB") + coded;
        }
        // JPEG 2000, which no encoder here writes.
        return {};
    }
    case Kind::Rgb: {
        const PixelGrid::Layout pixels{type.width, type.height, 32, 1, false};
        if (data.size() == pixels.bytes()) {
            // Not coded: four bytes a pixel.
            PixelGrid::Layout to;
            return PixelGrid::turned(data.constData(), data.size(), pixels, geometry.turn(), geometry.region(), to);
        }
        // The largest is coded after four zero bytes, which readers pass by where they are zeros.
        const qsizetype prefix = type.width == 128 && data.startsWith(QByteArray(4, '\0')) ? 4 : 0;
        const QByteArray coded = movedCoded(data.constData() + prefix, data.size() - prefix, type, 3, geometry);
        return coded.isEmpty() ? coded : data.left(prefix) + coded;
    }
    case Kind::Mask:
        return movedChannels(data.constData(), data.size(), channel(type), 1, geometry);
    case Kind::Cells:
        return movedChannels(data.constData(), data.size(), {type.width, type.height, type.bits, 1, false},
                             type.planes, geometry);
    case Kind::Variant: {
        const std::optional<std::vector<Entry>> entries = depth < kDeepestVariant ? entriesOf(data) : std::nullopt;
        return entries ? written(*entries, edit, depth + 1, failed) : QByteArray();
    }
    case Kind::Kept:
    case Kind::Contents:
        return data;
    }
    return {};
}

// The name of an entry's type as a message shows it: its four letters, any byte that is no
// printable letter by its code.
QByteArray typeName(const QByteArray &type)
{
    return type.toPercentEncoding(" #");
}

// The file of the entries moved by the edit; empty where one of them cannot be, whose type
// failed gets (an entry inside a variant by its own).
QByteArray written(const std::vector<Entry> &entries, const IconEdit &edit, int depth, QByteArray &failed)
{
    std::vector<Entry> out;
    for (const Entry &entry : entries) {
        const Type *type = typeOf(entry.type);
        QByteArray data = type ? moved(*type, entry.data, edit, depth, failed) : QByteArray();
        if (data.isEmpty() && !entry.data.isEmpty()) {
            qCWarning(lcModel, "Not saving the icon: its entry %s cannot be written back", typeName(entry.type).constData());
            if (failed.isEmpty())
                failed = entry.type;
            return {};
        }
        out.push_back({entry.type, std::move(data)});
    }
    QByteArray body;
    for (size_t i = 0; i < out.size(); ++i)
        body += entryBytes(out[i].type, out[i].type == "TOC " ? contents(out, i, listedCount(out[i])) : out[i].data);
    if (body.size() > qsizetype(0xffffffffu) - kHeaderBytes)
        return {};
    return entryBytes("icns", body);
}

// A picture coded in JPEG 2000, as a file or a bare code stream, which no encoder here writes.
bool isJpeg2000(const QByteArray &data)
{
    return data.startsWith(QByteArray("\0\0\0\x0cjP  \r\n\x87\n", 12)) || data.startsWith("\xff\x4f\xff\x51");
}

// The first entry the edit cannot be written to as its type stands, by its type and, for a
// picture in JPEG 2000, that; nothing where every one can. What cannot be seen without decoding
// (run-length data that does not decode) is found by the writer.
std::optional<QByteArray> unwritableEntry(const std::vector<Entry> &entries, const IconEdit &edit, int depth)
{
    for (const Entry &entry : entries) {
        const Type *type = typeOf(entry.type);
        if (!type)
            return typeName(entry.type);
        const QSize size(type->width, type->height);
        switch (type->kind) {
        case Kind::Picture:
            if (isJpeg2000(entry.data))
                return typeName(entry.type) + " (JPEG 2000)";
            if (!PngChunks::isPng(entry.data) && !entry.data.startsWith("ARGB"))
                return typeName(entry.type);
            break;
        case Kind::Rgb:
        case Kind::Mask:
        case Kind::Cells:
            // Its type fixes its size: a quarter turn of a size that is not square has no type.
            if (PixelGrid::turnedSize(size, edit.geometryOf(size).turn()) != size)
                return typeName(entry.type);
            break;
        case Kind::Variant: {
            const std::optional<std::vector<Entry>> inner = depth < kDeepestVariant ? entriesOf(entry.data) : std::nullopt;
            if (!inner)
                return typeName(entry.type);
            if (std::optional<QByteArray> bad = unwritableEntry(*inner, edit, depth + 1))
                return bad;
            break;
        }
        case Kind::Kept:
        case Kind::Contents:
            break;
        }
    }
    return std::nullopt;
}

// The entries of a file that does not hold together as far as they do: the sizes among them,
// and the type of the first that does not (empty where the file ends short of an entry).
struct Survey {
    int sizes = 0;
    QByteArray damaged;
};

Survey surveyOf(const QByteArray &file)
{
    Survey survey;
    for (qsizetype at = kHeaderBytes; at + kHeaderBytes <= file.size();) {
        const qsizetype size = qFromBigEndian<quint32>(file.constData() + at + 4);
        const QByteArray type = file.mid(at, 4);
        if (size < kHeaderBytes || size > file.size() - at) {
            survey.damaged = typeName(type);
            break;
        }
        survey.sizes += isSize(type) ? 1 : 0;
        at += size;
    }
    return survey;
}

} // namespace

FormatKeeping::Kept keeps(const Request &request)
{
    using Why = MetadataShortfall::Unwritten::Why;
    FormatKeeping::Kept kept(Held::Alpha, {});
    if (FormatKeeping::formatName(request.sourceFormat) != "icns")
        return kept;
    // A file that does not hold together keeps none of the sizes it holds; where it holds one at
    // most, the entry that is damaged is named.
    const std::optional<std::vector<Entry>> entries = entriesOf(request.source);
    if (!entries) {
        if (request.held.sizes <= 1)
            kept.refusal = {Why::IconEntry, 1, surveyOf(request.source).damaged};
        return kept;
    }
    const IconEdit edit(request);
    // An entry's type fixes its size: several sizes are named, one is told why.
    if (!edit.movesOnly()) {
        if (request.held.sizes <= 1)
            kept.refusal = {Why::IconSizeFixed, 0, {}};
        return kept;
    }
    if (const std::optional<QByteArray> entry = unwritableEntry(*entries, edit, 0)) {
        kept.refusal = {Why::IconEntry, 0, *entry};
        return kept;
    }
    kept.helds |= Held::Sizes;
    return kept;
}

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    // Its name and information go with it; it holds no other metadata.
    held.metadata = false;
    if (const std::optional<std::vector<Entry>> entries = entriesOf(file)) {
        held.sizes = 0;
        for (const Entry &entry : *entries)
            held.sizes += isSize(entry.type) ? 1 : 0;
        held.sizes = qMax(1, held.sizes);
        // Its sizes have their transparency: masks, alpha in their coding.
        held.alpha = true;
        for (const Entry &entry : *entries)
            IconEdit::addPngParts(entry.data, held);
    } else if (file.startsWith("icns")) {
        // The sizes really there, up to an entry that does not hold together.
        held.sizes = qMax(1, surveyOf(file).sizes);
    }
    return held;
}

Written write(const Request &request)
{
    const std::optional<std::vector<Entry>> entries = request.source.isEmpty() ? std::nullopt : entriesOf(request.source);
    // A file of another format, or none read, gives its picture alone.
    if (!entries)
        return Written::of(FormatKeeping::encode(request.picture, "icns", request.quality));
    Written out;
    QByteArray failed;
    out.bytes = written(*entries, IconEdit(request), 0, failed);
    if (out.bytes.isEmpty()) {
        out.shortfall.unwritten = {MetadataShortfall::Unwritten::Why::IconEntry, 0, typeName(failed)};
        return out;
    }
    // All the icon holds beside its pictures (its name, information) is written.
    out.metadataCarried = true;
    return out;
}

} // namespace IcnsSave
