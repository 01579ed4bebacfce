#include "model/media/save/icon/icosave.h"

#include "model/logging.h"
#include "model/media/save/icon/iconedit.h"
#include "model/media/save/bytes.h"
#include "model/media/save/icon/pixelgrid.h"
#include "model/media/pngchunks.h"


#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace IcoSave {

namespace {

using Held = MetadataShortfall::Held;
using FormatKeeping::Request;
using FormatKeeping::Written;

constexpr quint16 kIconType = 1;
constexpr quint16 kCursorType = 2;
constexpr qsizetype kHeaderBytes = 6;
constexpr qsizetype kEntryBytes = 16;
// A bitmap header of the oldest kind, which icons use.
constexpr qsizetype kBitmapHeaderBytes = 40;
// Beyond this a size is a PNG: the directory's bytes and a bitmap's readers stop there.
constexpr int kLargestBitmap = 256;

using Bytes::le16;
using Bytes::le32;
using Bytes::putLe16;
using Bytes::putLe32;

// The byte the directory gives a side in: 256 and more as 0.
char sideByte(int side)
{
    return char(side >= kLargestBitmap ? 0 : side);
}

struct Entry {
    // Its 16 bytes in the directory: width, height, palette size, a reserved byte, then the
    // planes and bits per pixel of an icon or the hotspot of a cursor, the data's size and place.
    QByteArray fields;
    qsizetype offset = 0;
    qsizetype size = 0;
};

struct Directory {
    quint16 type = 0;
    std::vector<Entry> entries;
};

// The directory of an icon or cursor file; nothing where the file is none, or its entries lie
// outside it, on its directory or partly over one another (two on the same data are one size
// written twice).
std::optional<Directory> directoryOf(const QByteArray &file)
{
    const char *bytes = file.constData();
    if (file.size() < kHeaderBytes || le16(bytes) != 0)
        return std::nullopt;
    Directory directory;
    directory.type = le16(bytes + 2);
    const int count = le16(bytes + 4);
    const qsizetype end = kHeaderBytes + count * kEntryBytes;
    if ((directory.type != kIconType && directory.type != kCursorType) || count == 0 || end > file.size())
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kHeaderBytes + i * kEntryBytes;
        Entry entry{file.mid(at, kEntryBytes), qsizetype(le32(bytes + at + 12)), qsizetype(le32(bytes + at + 8))};
        if (entry.size == 0 || entry.offset < end || entry.offset > file.size() || entry.size > file.size() - entry.offset)
            return std::nullopt;
        directory.entries.push_back(std::move(entry));
    }
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (const Entry &entry : directory.entries)
        spans.emplace_back(entry.offset, entry.size);
    std::sort(spans.begin(), spans.end());
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i - 1].first + spans[i - 1].second > spans[i].first)
            return std::nullopt;
    }
    return directory;
}

// A size held as a Windows bitmap without its file header: the header (its height counts the
// colours' rows and the mask's), the colour masks and the palette, the colours' rows, then the
// rows of the 1-bit transparency mask, each row padded to four bytes, the bottom row first.
struct Bitmap {
    qsizetype prefix = 0;
    PixelGrid::Layout colours;
    PixelGrid::Layout mask;
};

std::optional<Bitmap> bitmapOf(const QByteArray &data)
{
    const char *bytes = data.constData();
    if (data.size() < kBitmapHeaderBytes)
        return std::nullopt;
    const quint32 header = le32(bytes);
    const auto width = qint32(le32(bytes + 4));
    const auto height = qint32(le32(bytes + 8));
    const int bits = le16(bytes + 14);
    const quint32 compression = le32(bytes + 16);
    const quint32 used = le32(bytes + 32);
    // Uncompressed rows, or 16 and 32 bits given by colour masks: rows of cells all the same.
    const bool rows = compression == 0 || (compression == 3 && (bits == 16 || bits == 32));
    const bool depth = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (header < kBitmapHeaderBytes || header > quint32(data.size()) || width <= 0 || height <= 0 || height % 2 != 0
        || !rows || !depth || used > 256)
        return std::nullopt;
    const qsizetype masks = compression == 3 && header == kBitmapHeaderBytes ? 12 : 0;
    const qsizetype palette = used != 0 ? used : bits <= 8 ? (1 << bits) : 0;
    Bitmap bitmap;
    bitmap.prefix = qsizetype(header) + masks + palette * 4;
    bitmap.colours = {width, height / 2, bits, 4, true};
    bitmap.mask = {width, height / 2, 1, 4, true};
    // Readers take the mask from after the colours whatever the entry's length says: one cut
    // short is read from the bytes after it, which a file written anew does not keep.
    const qsizetype colourBytes = bitmap.colours.bytes();
    if (colourBytes < 0 || bitmap.prefix > data.size() || colourBytes > data.size() - bitmap.prefix
        || bitmap.mask.bytes() > data.size() - bitmap.prefix - colourBytes)
        return std::nullopt;
    return bitmap;
}

// A 32-bit bitmap of picture, with the mask of its transparent pixels for readers that look at
// the mask alone.
QByteArray bitmapOf(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const PixelGrid::Layout colours{argb.width(), argb.height(), 32, 4, true};
    const PixelGrid::Layout mask{argb.width(), argb.height(), 1, 4, true};
    QByteArray bytes(kBitmapHeaderBytes, '\0');
    putLe32(bytes, 0, quint32(kBitmapHeaderBytes));
    putLe32(bytes, 4, quint32(argb.width()));
    putLe32(bytes, 8, quint32(argb.height() * 2));
    putLe16(bytes, 12, 1);
    putLe16(bytes, 14, 32);
    putLe32(bytes, 20, quint32(colours.bytes() + mask.bytes()));
    QByteArray maskRows(mask.bytes(), '\0');
    for (int y = argb.height() - 1; y >= 0; --y) {
        // Little-endian ARGB is the bitmap's blue, green, red and alpha.
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        bytes.append(reinterpret_cast<const char *>(row), qsizetype(argb.width()) * 4);
        char *maskRow = maskRows.data() + (argb.height() - 1 - y) * mask.rowBytes();
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return bytes + maskRows;
}

// A size's data moved by the edit, and its size before and after; empty data where it cannot be.
struct Moved {
    QByteArray data;
    QSize stored;
    QSize size;
};

Moved movedBitmap(const QByteArray &data, const IconEdit &edit)
{
    const std::optional<Bitmap> bitmap = bitmapOf(data);
    if (!bitmap)
        return {};
    Moved moved;
    moved.stored = QSize(bitmap->colours.width, bitmap->colours.height);
    const EditGeometry geometry = edit.geometryOf(moved.stored);
    if (!geometry.keepsPixels())
        return {};
    const char *rows = data.constData() + bitmap->prefix;
    const qsizetype rowsSize = data.size() - bitmap->prefix;
    PixelGrid::Layout colours;
    const QByteArray colourRows = PixelGrid::turned(rows, rowsSize, bitmap->colours, geometry.turn(), geometry.region(), colours);
    PixelGrid::Layout mask;
    const qsizetype maskAt = bitmap->colours.bytes();
    const QByteArray maskRows = PixelGrid::turned(rows + maskAt, rowsSize - maskAt, bitmap->mask, geometry.turn(), geometry.region(), mask);
    if (colourRows.isEmpty() || maskRows.isEmpty())
        return {};
    moved.size = QSize(colours.width, colours.height);
    QByteArray out = data.left(bitmap->prefix);
    putLe32(out, 4, quint32(colours.width));
    putLe32(out, 8, quint32(colours.height * 2));
    if (le32(out.constData() + 20) != 0)
        putLe32(out, 20, quint32(colourRows.size() + maskRows.size()));
    if (PixelGrid::isQuarter(geometry.turn())) {
        const quint32 across = le32(out.constData() + 24);
        putLe32(out, 24, le32(out.constData() + 28));
        putLe32(out, 28, across);
    }
    moved.data = out + colourRows + maskRows;
    return moved;
}

// The sides of a size as its data gives them; invalid where it gives none.
QSize sidesOf(const QByteArray &data)
{
    if (PngChunks::isPng(data)) {
        // The header chunk comes first.
        if (data.size() < 24 || data.mid(12, 4) != "IHDR")
            return {};
        return {int(qFromBigEndian<quint32>(data.constData() + 16)), int(qFromBigEndian<quint32>(data.constData() + 20))};
    }
    const std::optional<Bitmap> bitmap = bitmapOf(data);
    return bitmap ? QSize(bitmap->colours.width, bitmap->colours.height) : QSize();
}

// The directory gives the sides of the size's data (0 for 256 and more): readers size the
// picture by either, and a turn written for one would show another picture by the other.
bool sidesAgree(const Entry &entry, QSize sides)
{
    const auto agrees = [](quint8 side, int actual) { return side == 0 ? actual >= kLargestBitmap : side == actual; };
    return sides.isValid() && agrees(quint8(entry.fields[0]), sides.width()) && agrees(quint8(entry.fields[1]), sides.height());
}

Moved movedSize(const QByteArray &data, const IconEdit &edit)
{
    if (edit.movesNothing())
        return {data, sidesOf(data), sidesOf(data)};
    if (!PngChunks::isPng(data))
        return movedBitmap(data, edit);
    Moved moved;
    moved.data = edit.movedPng(data, moved.stored);
    if (!moved.data.isEmpty())
        moved.size = edit.geometryOf(moved.stored).size();
    return moved;
}

// A writer's failure at the size of entry index (counted from 0).
Written failed(const char *why, int index)
{
    qCWarning(lcModel, "Not saving the icon: %s", why);
    Written written;
    written.shortfall.unwritten = {MetadataShortfall::Unwritten::Why::IconEntry, index + 1, {}};
    return written;
}

// The bits per pixel an icon's directory gives a size.
quint16 bitsOf(const QByteArray &data)
{
    return PngChunks::isPng(data) || data.size() < kBitmapHeaderBytes ? 32 : le16(data.constData() + 14);
}

// The fields of an entry for a file of type, and the size's new data: the picture's sides, a
// cursor's hotspot moved with it (or in its corner when the size came from an icon), an icon's
// planes and depth.
QByteArray fieldsOf(const Entry &entry, quint16 fromType, quint16 type, const Moved &moved, const IconEdit &edit)
{
    QByteArray fields = entry.fields;
    if (!edit.keepsPixels()) {
        // Made anew: no palette, a depth of its own.
        fields[2] = 0;
        if (type == kIconType)
            putLe16(fields, 6, bitsOf(moved.data));
    }
    const EditGeometry geometry = edit.geometryOf(moved.stored);
    if (moved.size == PixelGrid::turnedSize(moved.stored, geometry.turn())) {
        if (PixelGrid::isQuarter(geometry.turn()))
            std::swap(fields[0], fields[1]);
    } else {
        fields[0] = sideByte(moved.size.width());
        fields[1] = sideByte(moved.size.height());
    }
    if (type == kCursorType && fromType == kCursorType) {
        const QPoint hotspot(le16(fields.constData() + 4), le16(fields.constData() + 6));
        // A hotspot outside the picture is nowhere on it, and stays.
        if (QRect(QPoint(), moved.stored).contains(hotspot)) {
            const QPoint at = PixelGrid::turnedPoint(hotspot, moved.stored, geometry.turn()) - geometry.region().topLeft();
            putLe16(fields, 4, quint16(qBound(0, at.x(), moved.size.width() - 1)));
            putLe16(fields, 6, quint16(qBound(0, at.y(), moved.size.height() - 1)));
        }
    } else if (type == kCursorType) {
        putLe32(fields, 4, 0);
    } else if (fromType == kCursorType) {
        putLe16(fields, 4, 1);
        putLe16(fields, 6, bitsOf(moved.data));
    }
    return fields;
}

// The file of type whose entries are fields, each with the data at its index in data.
QByteArray assembled(quint16 type, const std::vector<QByteArray> &fields, const std::vector<int> &dataOf,
                     const std::vector<QByteArray> &data)
{
    const auto count = qsizetype(fields.size());
    QByteArray file(kHeaderBytes, '\0');
    putLe16(file, 2, type);
    putLe16(file, 4, quint16(count));
    std::vector<qsizetype> offsets;
    qsizetype at = kHeaderBytes + count * kEntryBytes;
    for (const QByteArray &bytes : data) {
        offsets.push_back(at);
        at += bytes.size();
    }
    if (at > qsizetype(std::numeric_limits<quint32>::max()))
        return {};
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray entry = fields[size_t(i)];
        const int index = dataOf[size_t(i)];
        putLe32(entry, 8, quint32(data[size_t(index)].size()));
        putLe32(entry, 12, quint32(offsets[size_t(index)]));
        file += entry;
    }
    for (const QByteArray &bytes : data)
        file += bytes;
    return file;
}

// The picture as a file of one size, its hotspot in the corner for a cursor.
QByteArray fileOfPicture(const QImage &picture, quint16 type)
{
    const bool bitmap = picture.width() <= kLargestBitmap && picture.height() <= kLargestBitmap;
    const QByteArray data = bitmap ? bitmapOf(picture) : IconEdit::png(picture);
    if (data.isEmpty())
        return {};
    QByteArray fields(kEntryBytes, '\0');
    fields[0] = sideByte(picture.width());
    fields[1] = sideByte(picture.height());
    if (type == kIconType) {
        putLe16(fields, 4, 1);
        putLe16(fields, 6, 32);
    }
    return assembled(type, {fields}, {0}, {data});
}

// The kind of file written: a file under its own kind's name stays of its kind (a cursor named
// as an icon).
quint16 writtenKind(const Request &request, const Directory &directory, quint16 type)
{
    return FormatKeeping::formatName(request.format) == FormatKeeping::formatName(request.sourceFormat) ? directory.type
                                                                                                       : type;
}

// The file of a picture from another format, or none read: an icon as Qt's writer writes it, a
// cursor of one size with its hotspot in the corner.
Written pictureAlone(const Request &request, quint16 type)
{
    return Written::of(type == kIconType ? FormatKeeping::encode(request.picture, "ico", request.quality)
                                         : fileOfPicture(request.picture, type));
}

// The data of a size moved by the edit; where the edit made new pixels (the one size rescaled),
// the picture made anew in the size's own encoding where that keeps it.
Moved editedSize(const Request &request, const QByteArray &bytes, const IconEdit &edit)
{
    if (edit.keepsPixels())
        return movedSize(bytes, edit);
    const bool bitmap = !PngChunks::isPng(bytes) && request.picture.width() <= kLargestBitmap
                        && request.picture.height() <= kLargestBitmap;
    return {bitmap ? bitmapOf(request.picture) : IconEdit::png(request.picture), sidesOf(bytes), request.picture.size()};
}

// Each entry's fields and the index of its data among the sizes moved, each size's data moved
// once however many entries share it.
struct Plan {
    std::vector<QByteArray> fields;
    std::vector<int> dataOf;
    std::vector<QByteArray> data;
};

Written plannedFile(const Request &request, const Directory &directory, quint16 kind, Plan &plan)
{
    const IconEdit edit(request);
    std::map<std::pair<qsizetype, qsizetype>, int> indexOf;
    std::vector<Moved> moves;
    for (size_t i = 0; i < directory.entries.size(); ++i) {
        const Entry &entry = directory.entries[i];
        const auto span = std::make_pair(entry.offset, entry.size);
        auto found = indexOf.find(span);
        if (found == indexOf.end()) {
            Moved moved = editedSize(request, request.source.mid(entry.offset, entry.size), edit);
            if (moved.data.isEmpty())
                return failed("one of its sizes cannot be read or written", int(i));
            found = indexOf.emplace(span, int(moves.size())).first;
            moves.push_back(std::move(moved));
        }
        const Moved &moved = moves[size_t(found->second)];
        if (!sidesAgree(entry, moved.stored))
            return failed("its directory does not give the sides of its pictures", int(i));
        plan.dataOf.push_back(found->second);
        plan.fields.push_back(fieldsOf(entry, directory.type, kind, moved, edit));
    }
    for (Moved &moved : moves)
        plan.data.push_back(std::move(moved.data));
    return {};
}

Written write(const Request &request, quint16 type)
{
    const std::optional<Directory> directory = request.source.isEmpty() ? std::nullopt : directoryOf(request.source);
    // An icon or cursor whose directory does not hold together is refused by what it keeps.
    if (!directory)
        return pictureAlone(request, type);
    const quint16 kind = writtenKind(request, *directory, type);
    Plan plan;
    if (Written failure = plannedFile(request, *directory, kind, plan); failure.shortfall.unwritten)
        return failure;
    Written out;
    out.bytes = assembled(kind, plan.fields, plan.dataOf, plan.data);
    if (out.bytes.isEmpty()) {
        qCWarning(lcModel, "Not saving the icon: it would grow past what its directory can place");
        out.shortfall.unwritten = {MetadataShortfall::Unwritten::Why::Encoder, 0, FormatKeeping::formatName(request.format)};
        return out;
    }
    // An icon holds no metadata beside its pictures: all it held is written.
    out.metadataCarried = true;
    return out;
}

// What a directory that does not hold together really has: its entries in turn, up to the first
// whose 16 bytes run into the data an entry read so far points at, that point at data inside the
// file after the directory; and the first entry (from 0) that does not.
struct Survey {
    int there = 0;
    int firstDamaged = 0;
};

Survey surveyOf(const QByteArray &file)
{
    Survey survey;
    const int count = le16(file.constData() + 4);
    qsizetype directoryEnd = file.size();
    survey.firstDamaged = count;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kHeaderBytes + qsizetype(i) * kEntryBytes;
        if (at + kEntryBytes > directoryEnd) {
            survey.firstDamaged = qMin(survey.firstDamaged, i);
            break;
        }
        const qsizetype offset = le32(file.constData() + at + 12);
        const qsizetype size = le32(file.constData() + at + 8);
        if (size == 0 || offset < at + kEntryBytes || offset > file.size() || size > file.size() - offset) {
            survey.firstDamaged = qMin(survey.firstDamaged, i);
            continue;
        }
        directoryEnd = qMin(directoryEnd, offset);
        ++survey.there;
    }
    return survey;
}

} // namespace

FormatKeeping::Kept keeps(const Request &request)
{
    FormatKeeping::Kept kept(Held::Alpha, {});
    const QByteArray from = FormatKeeping::formatName(request.sourceFormat);
    if (from != "ico" && from != "cur")
        return kept;
    // A directory that does not hold together keeps none of the sizes it holds; where it holds
    // one at most, the entry that is damaged is named.
    const std::optional<Directory> directory = directoryOf(request.source);
    if (!directory) {
        if (request.held.sizes <= 1 && request.source.size() >= kHeaderBytes)
            kept.refusal = {MetadataShortfall::Unwritten::Why::IconEntry, surveyOf(request.source).firstDamaged + 1, {}};
        else if (request.held.sizes <= 1)
            kept.refusal = {MetadataShortfall::Unwritten::Why::IconEntry, 1, {}};
        return kept;
    }
    const IconEdit edit(request);
    // Sizes written as they stand keep every chunk of their PNG pictures.
    if (edit.movesNothing())
        kept.parts = request.held.parts;
    // A crop's rectangle or a rescale has no exact counterpart in another size's pixels.
    if (directory->entries.size() > 1 && !edit.movesOnly())
        return kept;
    const quint16 kind = writtenKind(request, *directory, FormatKeeping::formatName(request.format) == "cur"
                                                                 ? kCursorType
                                                                 : kIconType);
    if (!edit.keepsPixels() && directory->type == kCursorType && kind == kCursorType) {
        kept.refusal = {MetadataShortfall::Unwritten::Why::HotspotAfterRescale, 0, {}};
        return kept;
    }
    kept.helds |= Held::Sizes;
    return kept;
}

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    // An icon holds no metadata beside its pictures.
    held.metadata = false;
    if (const std::optional<Directory> directory = directoryOf(file)) {
        held.sizes = int(directory->entries.size());
        // Every size has its transparency: a bitmap's mask, a PNG's alpha.
        held.alpha = true;
        for (const Entry &entry : directory->entries)
            IconEdit::addPngParts(file.mid(entry.offset, entry.size), held);
    } else if (file.size() >= kHeaderBytes && le16(file.constData()) == 0) {
        // A damaged directory: the sizes really there, not the slots its count declares.
        held.sizes = qMax(1, surveyOf(file).there);
    }
    return held;
}

Written writeIcon(const Request &request)
{
    return write(request, kIconType);
}

Written writeCursor(const Request &request)
{
    return write(request, kCursorType);
}

} // namespace IcoSave
