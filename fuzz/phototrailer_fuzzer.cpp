// What a JPEG holds after its picture (model/media/trailer/phototrailer.h) on hostile files: the parsers
// of where the picture ends (jpegpictureend.h), of the MPF index (mpfindex.h) and of the XMP's
// pointers (trailerxmp.h), and the PhotoTrailer step of a save of the photo left as it is,
// turned (a quarter turn or a mirror, by the input's size) and cropped, held against
// references. Beside the sanitizers' checks, and libFuzzer's -timeout, -rss_limit_mb and
// -malloc_limit_mb for time and memory (each entry and item is judged once, before anything is
// decoded, and the pictures moved with the photo hold twice its pixels at most), it asserts:
// - Where the picture ends: where libjpeg reads a file to its end marker (a decode of its
//   coefficients through a source that counts what it hands over, its data ending at a marker
//   of the file's own and no restart marker resynchronised), JpegPictureEnd finds the same end;
//   for the input and for every file saved.
// - The MPF index: each index the file holds is written again as it was read, and with every
//   other picture left out, at sizes and offsets of its own; read back, it gives those entries,
//   the dependents counted anew, and its size does not depend on the sizes and offsets.
// - The XMP's pointers: stated anew, read back as stated.
// - A save: every picture the saved file's index lists lies inside it, after its picture, on
//   no other, and starts with a JPEG start marker, the first is the picture itself; the video's
//   offset and the directory's items fit the file; a motion photo or a gain map the saved file
//   announces is in it; what the source's video was goes over as it stood, as do the other views
//   of the scene; Exiv2 parses the XMP the step writes (and the one saved) wherever it parsed
//   the source's. A photo stored upright and left as it is, whose index holds together (each
//   entry a JPEG whose header libjpeg reads, inside what follows the picture, on no other, with
//   no index of its own), whose XMP lists no items and whose video lies on none of its pictures,
//   keeps what follows its picture byte for byte, each entry where it was after the picture.
// A photo of more than a million pixels is not saved (nor decoded by libjpeg here): the save
// works on the picture the program decoded, and the step's work follows from the photo's size.
#include "model/media/editgeometry.h"
#include "model/media/metadata/exivsetup.h"
#include "model/media/jpeg/jpegorientation.h"
#include "model/media/jpeg/jpegpictureend.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/trailer/mpfindex.h"
#include "model/media/metadata/photometadata.h"
#include "model/media/trailer/phototrailer.h"
#include "model/media/trailer/trailerxmp.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// jpeglib.h needs the standard I/O declarations first; jerror.h comes after it.
#include <jpeglib.h>
// (kept apart so that the order stays)
#include <jerror.h>

namespace {

[[noreturn]] void fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "photo trailer: %s%s\n", what, detail.c_str());
    std::abort();
}

using Segment = JpegSegments::Segment;
using Step = EditGeometry::Step;

const QByteArray kXmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray kIsoGainMapSignature("urn:iso:std:iso:ts:21496:-1\0", 28);
constexpr qint64 kMostPixels = qint64(1) << 20;
// libjpeg reads a progressive picture over as many times as it has scans: a file of thousands
// of scans is not judged here.
constexpr int kMostScans = 200;

// ---- Where the picture ends, as libjpeg reads it ----

struct Source {
    jpeg_source_mgr manager;
    const JOCTET *data = nullptr;
    // libjpeg asked for more than the file holds: what it read then is the end marker put in.
    bool ended = false;
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info)
{
    static const JOCTET kEnd[] = {0xff, JPEG_EOI};
    auto *source = reinterpret_cast<Source *>(info->src);
    source->ended = true;
    WARNMS(info, JWRN_JPEG_EOF);
    source->manager.next_input_byte = kEnd;
    source->manager.bytes_in_buffer = sizeof kEnd;
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    jpeg_source_mgr *manager = info->src;
    while (count > long(manager->bytes_in_buffer)) {
        count -= long(manager->bytes_in_buffer);
        fillInput(info);
    }
    if (count > 0) {
        manager->next_input_byte += count;
        manager->bytes_in_buffer -= size_t(count);
    }
}

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool resynchronised = false;
};

void errorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
}

void emitMessage(j_common_ptr info, int level)
{
    auto *errors = reinterpret_cast<Errors *>(info->err);
    if (level < 0 && errors->manager.msg_code == JWRN_MUST_RESYNC)
        errors->resynchronised = true;
}

void progress(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans)
        errorExit(info);
}

// Where libjpeg's read of file ends, right after the end marker it reads to; nothing where it
// fails, reads to an end marker it put in itself, resynchronised at a restart (passing over
// markers that it does not read by their lengths), or the picture is too large to judge here.
std::optional<qsizetype> libjpegPictureEnd(QByteArrayView file)
{
    jpeg_decompress_struct info {};
    Errors errors;
    Source source;
    jpeg_progress_mgr monitor {};
    monitor.progress_monitor = progress;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = errorExit;
    errors.manager.emit_message = emitMessage;
    std::optional<qsizetype> end;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&info);
        info.progress = &monitor;
        source.data = reinterpret_cast<const JOCTET *>(file.data());
        source.manager.next_input_byte = source.data;
        source.manager.bytes_in_buffer = size_t(file.size());
        source.manager.init_source = initSource;
        source.manager.fill_input_buffer = fillInput;
        source.manager.skip_input_data = skipInput;
        source.manager.resync_to_restart = jpeg_resync_to_restart;
        source.manager.term_source = termSource;
        info.src = &source.manager;
        jpeg_read_header(&info, TRUE);
        if (qint64(info.image_width) * info.image_height <= kMostPixels) {
            jpeg_read_coefficients(&info);
            jpeg_finish_decompress(&info);
            if (!source.ended && !errors.resynchronised)
                end = qsizetype(source.manager.next_input_byte - source.data);
        }
    }
    jpeg_destroy_decompress(&info);
    return end;
}

void checkPictureEnd(QByteArrayView file, const char *which)
{
    const std::optional<qsizetype> libjpeg = libjpegPictureEnd(file);
    if (!libjpeg)
        return;
    const std::optional<qsizetype> ours = JpegPictureEnd::of(file);
    if (ours != libjpeg) {
        fail("the picture does not end where libjpeg reads to: ",
             std::string(which) + " " + std::to_string(ours.value_or(-1)) + " against " + std::to_string(*libjpeg));
    }
}

// ---- The MPF index ----

const MpfIndex::Entry &entryOf(const MpfIndex &index, int i)
{
    return index.entries()[size_t(i)];
}

// An index written with kept and read back lists those pictures, at their sizes and offsets,
// each depending on the pictures it depended on that are kept, counted anew.
void checkWritten(const MpfIndex &index, const std::vector<MpfIndex::Kept> &kept)
{
    const QByteArray written = index.written(kept);
    std::vector<MpfIndex::Kept> unplaced = kept;
    for (MpfIndex::Kept &each : unplaced)
        each.size = each.offset = 0;
    if (index.written(unplaced).size() != written.size())
        fail("the size of a written index depends on its offsets");
    const std::optional<MpfIndex> again = MpfIndex::read(written);
    if (!again)
        fail("a written index does not read back");
    if (again->entries().size() != kept.size())
        fail("a written index reads back with another number of pictures");
    const auto renumbered = [&](quint16 number) -> quint16 {
        for (size_t i = 0; i < kept.size(); ++i) {
            if (number > 0 && kept[i].entry == number - 1)
                return quint16(i + 1);
        }
        return 0;
    };
    for (size_t i = 0; i < kept.size(); ++i) {
        const MpfIndex::Entry &was = entryOf(index, kept[i].entry);
        const MpfIndex::Entry &now = again->entries()[i];
        if (now.attributes != was.attributes || now.size != kept[i].size || now.offset != kept[i].offset)
            fail("a written index reads back with another entry");
        if (now.dependent1 != renumbered(was.dependent1) || now.dependent2 != renumbered(was.dependent2))
            fail("a written index does not count the dependent pictures anew");
    }
    // Written again as read back, it is the same.
    std::vector<MpfIndex::Kept> all;
    for (size_t i = 0; i < kept.size(); ++i)
        all.push_back({int(i), kept[i].size, kept[i].offset});
    if (again->written(all) != written)
        fail("an index read back and written again changes");
}

void checkIndex(QByteArrayView data)
{
    const std::optional<MpfIndex> index = MpfIndex::read(data);
    if (!index)
        return;
    if (index->entries().empty())
        fail("an index read lists no picture");
    const int count = int(index->entries().size());
    std::vector<MpfIndex::Kept> all;
    std::vector<MpfIndex::Kept> some;
    for (int i = 0; i < count; ++i) {
        const MpfIndex::Entry &entry = entryOf(*index, i);
        all.push_back({i, entry.size, entry.offset});
        if (i % 2 == 0)
            some.push_back({i, quint32(1000 + i), quint32(0x7fff0000u - quint32(i))});
    }
    checkWritten(*index, all);
    checkWritten(*index, some);
}

// ---- The XMP's pointers ----

// The packets of the file's XMP segments, in order.
QByteArrayList xmpPacketsOf(const QByteArray &file)
{
    QByteArrayList packets;
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (segment.marker == JpegSegments::kApp1) {
            const QByteArray data = segment.data(file);
            if (data.startsWith(kXmpSignature))
                packets << data.mid(kXmpSignature.size());
        }
    }
    return packets;
}

// The packet of the file's first XMP segment, the one readers take; nothing without one.
std::optional<QByteArray> xmpPacketOf(const QByteArray &file)
{
    const QByteArrayList packets = xmpPacketsOf(file);
    return packets.isEmpty() ? std::nullopt : std::optional<QByteArray>(packets.front());
}

bool exiv2Parses(const QByteArray &packet)
{
    Exiv2::XmpData data;
    try {
        return Exiv2::XmpParser::decode(data, std::string(packet.constData(), size_t(packet.size()))) == 0;
    } catch (const std::exception &) {
        return false;
    }
}

// The pointers stated anew (a video's offset, each item's length and padding) read back as
// stated.
void checkPointersStated(const QByteArray &packet, const TrailerXmp::Pointers &pointers)
{
    TrailerXmp::Update update;
    update.microVideoOffset = 12345;
    for (size_t i = 0; i < pointers.items.size(); ++i) {
        TrailerXmp::Item item = pointers.items[i];
        item.length = qint64(7 * i + 1);
        item.padding = qint64(i);
        update.items.emplace_back(item);
    }
    const std::optional<QByteArray> written = TrailerXmp::written(packet, pointers, update);
    if (!written)
        return;
    if (!exiv2Parses(*written))
        fail("Exiv2 cannot parse the pointers stated anew");
    const std::optional<TrailerXmp::Pointers> again = TrailerXmp::read(*written);
    if (!again)
        fail("the pointers stated anew do not read back");
    if (pointers.microVideoOffset && again->microVideoOffset != 12345)
        fail("the video's offset stated anew reads back otherwise");
    if (pointers.directoryBroken || pointers.items.size() < 2) {
        if (!again->items.empty())
            fail("a directory that does not hold together or names the picture alone is stated anew");
        return;
    }
    if (again->directoryBroken || again->items.size() != pointers.items.size())
        fail("the items stated anew read back otherwise");
    // An item a save keeps states its length: its length and padding are stated anew.
    for (size_t i = 0; i < pointers.items.size(); ++i) {
        const TrailerXmp::Item &now = again->items[i];
        if (pointers.items[i].length >= 0 && (now.length != update.items[i]->length || now.padding != update.items[i]->padding))
            fail("an item's length or padding stated anew reads back otherwise");
        if (now.mime != pointers.items[i].mime || now.semantic != pointers.items[i].semantic)
            fail("an item's kind stated anew reads back otherwise");
    }
}

// ---- A save ----

struct Index {
    qint64 header = 0;
    MpfIndex index;
};

// The file's MPF indexes, and the first of them read whole.
std::optional<Index> indexOf(const QByteArray &file, int *count = nullptr)
{
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    std::optional<Index> found;
    int indexes = 0;
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        const QByteArray data = segment.data(file);
        if (segment.marker != JpegSegments::kApp2 || !MpfIndex::isMpf(data))
            continue;
        if (indexes++ == 0) {
            if (const std::optional<MpfIndex> index = MpfIndex::read(data))
                found = Index{segment.offset + 4 + MpfIndex::kHeaderAt, *index};
        }
    }
    if (count)
        *count = indexes;
    return found;
}

bool holdsIndexOfItsOwn(const QByteArray &picture)
{
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(picture);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (segment.marker == JpegSegments::kApp2 && MpfIndex::read(segment.data(picture)))
            return true;
    }
    return false;
}

bool hasIsoGainMap(const QByteArray &file)
{
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (segment.marker == JpegSegments::kApp2 && segment.data(file).startsWith(kIsoGainMapSignature))
            return true;
    }
    return false;
}

// The pictures of the index, but the first: where each lies in the file.
struct Placed {
    qint64 start = 0;
    qint64 end = 0;
    quint32 attributes = 0;
};

std::vector<Placed> placesOf(const Index &index)
{
    std::vector<Placed> places;
    for (size_t i = 1; i < index.index.entries().size(); ++i) {
        const MpfIndex::Entry &entry = index.index.entries()[i];
        places.push_back({index.header + entry.offset, index.header + entry.offset + entry.size, entry.attributes});
    }
    return places;
}

// Whether the source's index holds together: each picture but the first inside what follows the
// picture, on no other, a JPEG whose header libjpeg reads (within the pixels a save allows) with
// no index of its own.
bool indexHoldsTogether(const QByteArray &source, qsizetype pictureEnd)
{
    const std::optional<Index> index = indexOf(source);
    if (!index || index->index.entries().front().offset != 0)
        return false;
    std::vector<Placed> places = placesOf(*index);
    std::sort(places.begin(), places.end(), [](const Placed &a, const Placed &b) { return a.start < b.start; });
    qint64 end = pictureEnd;
    for (const Placed &place : places) {
        if (place.start < end || place.end <= place.start || place.end > source.size())
            return false;
        const QByteArray picture = source.mid(place.start, place.end - place.start);
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(picture);
        if (!layout || qint64(layout->size.width()) * layout->size.height() > kMostPixels || holdsIndexOfItsOwn(picture))
            return false;
        end = place.end;
    }
    return true;
}

// Whether the source's video, counted back from its end, starts after its picture on a picture
// of its index: the two claims disagree, and neither pointer is kept.
bool videoOverIndex(const QByteArray &source, qsizetype pictureEnd, const std::optional<TrailerXmp::Pointers> &pointers)
{
    const std::optional<Index> index = indexOf(source);
    if (!index || !pointers || !pointers->microVideoOffset || *pointers->microVideoOffset <= 0)
        return false;
    const qint64 start = source.size() - *pointers->microVideoOffset;
    if (start < pictureEnd)
        return false;
    const std::vector<Placed> places = placesOf(*index);
    return std::any_of(places.cbegin(), places.cend(), [&](const Placed &place) { return place.end > start; });
}

struct Saved {
    QByteArray file;
    QByteArray metadataSource;
};

// The save of source, a JPEG of layout turned upright by orientation, edited by steps, as the
// program saves it: turned and cropped on its blocks where that loses nothing, else encoded
// again, its metadata carried from the trailer's metadata source, then the trailer put after
// its picture. An empty file where the save writes nothing.
Saved saved(const QByteArray &source, const JpegTransform::Layout &layout, int orientation, const std::vector<Step> &steps)
{
    EditGeometry geometry(layout.size, orientation);
    const PhotoTrailer trailer(source, layout, orientation, geometry.size(), steps, true);
    for (const Step &step : steps)
        geometry.apply(step);
    Saved result{{}, trailer.metadataSource()};
    QByteArray bytes;
    QImage picture;
    if (const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(layout, geometry)) {
        bytes = JpegTransform::apply(trailer.metadataSource(), layout, *plan);
        if (bytes.isEmpty())
            return result;
        picture = QImage(geometry.size(), QImage::Format_RGB32);
    } else {
        picture = QImage(geometry.size(), QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        if (!writer.write(picture))
            fail("cannot encode the edited picture");
        bytes = buffer.data();
    }
    picture.fill(Qt::darkGreen);
    MetadataShortfall shortfall = PhotoMetadata::carry(trailer.metadataSource(), bytes, picture);
    if (shortfall.staleOrientation)
        return result;
    result.file = trailer.appendTo(bytes, shortfall);
    return result;
}

bool isVideo(const TrailerXmp::Item &item)
{
    return item.semantic == QLatin1String("MotionPhoto") || item.mime.startsWith(QLatin1String("video/"));
}

// What the saved file points at lies in it, and what it announces is there. withXmp: its XMP is
// the one the step stated (see checkSave).
void checkPointers(const QByteArray &file, qsizetype pictureEnd, const QByteArray &source, bool withXmp)
{
    int indexes = 0;
    const std::optional<Index> index = indexOf(file, &indexes);
    if (indexes > 1)
        fail("the saved file holds more than one index");
    if (indexes == 1 && !index)
        fail("the saved file's index does not hold together");
    bool gainMapHeld = false;
    if (index) {
        const MpfIndex::Entry &first = index->index.entries().front();
        if (first.offset != 0 || qint64(first.size) != pictureEnd)
            fail("the saved index's first entry is not the picture");
        if (index->index.entries().size() < 2)
            fail("the saved index lists the picture alone");
        std::vector<Placed> places = placesOf(*index);
        std::sort(places.begin(), places.end(), [](const Placed &a, const Placed &b) { return a.start < b.start; });
        qint64 end = pictureEnd;
        for (const Placed &place : places) {
            if (place.start < end || place.end <= place.start || place.end > file.size())
                fail("a picture the saved index lists lies outside what follows the picture, or on another");
            if (!file.mid(place.start, 2).startsWith("\xff\xd8"))
                fail("a picture the saved index lists does not start as a JPEG");
            end = place.end;
        }
        // A gain map is a picture of no kind of its own, or one named by its own metadata.
        for (const Placed &place : places) {
            const quint32 type = place.attributes & 0xffffff;
            gainMapHeld = gainMapHeld
                          || (type != MpfIndex::kLargeThumbnail && type != MpfIndex::kLargeThumbnailFullHd
                              && type != MpfIndex::kPanoramaFrame && type != MpfIndex::kDisparity && type != MpfIndex::kMultiAngle);
        }
    }

    const std::optional<QByteArray> packet = withXmp ? xmpPacketOf(file) : std::nullopt;
    const std::optional<TrailerXmp::Pointers> pointers = packet ? TrailerXmp::read(*packet) : std::nullopt;
    bool videoHeld = false;
    if (pointers && pointers->microVideoOffset) {
        const qint64 offset = *pointers->microVideoOffset;
        if (offset <= 0 || file.size() - offset < pictureEnd)
            fail("the saved video's offset does not fit the file");
        videoHeld = true;
        // What the video was goes over as it stood: it ends the file.
        const std::optional<QByteArray> sourcePacket = xmpPacketOf(source);
        const std::optional<TrailerXmp::Pointers> was = sourcePacket ? TrailerXmp::read(*sourcePacket) : std::nullopt;
        if (!was || was->microVideoOffset != offset || file.right(offset) != source.right(offset))
            fail("the saved video is not the source's as it stood");
    }
    if (pointers && !pointers->items.empty()) {
        if (pointers->directoryBroken || pointers->items.size() < 2 || pointers->items.front().semantic != QLatin1String("Primary"))
            fail("the saved directory of items does not hold together");
        qint64 at = pictureEnd + pointers->items.front().padding;
        for (size_t i = 1; i < pointers->items.size(); ++i) {
            const TrailerXmp::Item &item = pointers->items[i];
            if (item.length < 0 || item.padding < 0 || at + item.length > file.size())
                fail("a saved item does not fit the file");
            videoHeld = videoHeld || isVideo(item);
            gainMapHeld = gainMapHeld || item.semantic == QLatin1String("GainMap");
            at += item.length + item.padding;
        }
    }
    if (pointers && pointers->motionPhoto && !videoHeld)
        fail("the saved file announces a motion photo without its video");
    if (((pointers && pointers->gainMap) || hasIsoGainMap(file)) && !gainMapHeld)
        fail("the saved file announces a gain map it does not hold");
}

// Pictures of other views of the scene go over as they stood.
void checkOtherViewsKept(const QByteArray &file, const QByteArray &source)
{
    const std::optional<Index> now = indexOf(file);
    const std::optional<Index> was = indexOf(source);
    if (!now)
        return;
    for (const Placed &place : placesOf(*now)) {
        const quint32 type = place.attributes & 0xffffff;
        if (type != MpfIndex::kPanoramaFrame && type != MpfIndex::kDisparity && type != MpfIndex::kMultiAngle)
            continue;
        const QByteArray picture = file.mid(place.start, place.end - place.start);
        bool found = false;
        bool reworked = false;
        for (const Placed &old : was ? placesOf(*was) : std::vector<Placed>()) {
            const QByteArray before = source.mid(old.start, old.end - old.start);
            found = found || (old.attributes == place.attributes && before == picture);
            reworked = reworked || holdsIndexOfItsOwn(before);
        }
        if (!found && !reworked)
            fail("another view of the scene did not go over as it stood");
    }
}

void checkSave(const QByteArray &source, const JpegTransform::Layout &layout, int orientation, const std::vector<Step> &steps,
               const char *which, bool keepsTrailer)
{
    const Saved result = saved(source, layout, orientation, steps);
    const std::optional<QByteArray> sourcePacket = xmpPacketOf(source);
    // The packets after the first go into the saved file as they stand, which PhotoMetadata::carry
    // puts before the one Exiv2 writes (which readers then take for the photo's): the saved
    // file's XMP is the step's where the source holds one packet at most.
    const bool onePacket = xmpPacketsOf(source).size() <= 1;
    if (sourcePacket && exiv2Parses(*sourcePacket)) {
        const std::optional<QByteArray> stated = xmpPacketOf(result.metadataSource);
        if (stated && !exiv2Parses(*stated))
            fail("Exiv2 parses the source's XMP, not the one the trailer states: ", which);
        const std::optional<QByteArray> written = onePacket ? xmpPacketOf(result.file) : std::nullopt;
        if (written && !exiv2Parses(*written))
            fail("Exiv2 parses the source's XMP, not the one saved: ", which);
    }
    if (result.file.isEmpty())
        return;
    const std::optional<qsizetype> pictureEnd = JpegPictureEnd::of(result.file);
    if (!pictureEnd)
        fail("the saved picture has no end: ", which);
    checkPictureEnd(result.file, which);
    checkPointers(result.file, *pictureEnd, source, onePacket);
    checkOtherViewsKept(result.file, source);
    if (keepsTrailer) {
        const qsizetype sourceEnd = JpegPictureEnd::of(source).value_or(source.size());
        if (result.file.mid(*pictureEnd) != source.mid(sourceEnd))
            fail("a photo left as it is did not keep what follows its picture byte for byte");
        const std::optional<Index> was = indexOf(source);
        const std::optional<Index> now = indexOf(result.file);
        if (!was || was->index.entries().size() < 2)
            return;
        if (!now || now->index.entries().size() != was->index.entries().size())
            fail("a photo left as it is did not keep its index");
        std::vector<Placed> before = placesOf(*was);
        std::vector<Placed> after = placesOf(*now);
        const auto byStart = [](const Placed &a, const Placed &b) { return a.start < b.start; };
        std::sort(before.begin(), before.end(), byStart);
        std::sort(after.begin(), after.end(), byStart);
        for (size_t i = 0; i < before.size(); ++i) {
            if (before[i].start - sourceEnd != after[i].start - *pictureEnd || before[i].end - before[i].start != after[i].end - after[i].start
                || before[i].attributes != after[i].attributes)
                fail("a photo left as it is did not keep an entry of its index where it was");
        }
    }
}

// Whether a quantisation table anywhere in the file (the photo's or a picture's after it) holds
// a 0. libjpeg's encoder divides by each value: an encode like the file of such a picture
// stops the process until the JPEG save's own fix (branch jpegsave, its fuzzer holds that
// encode) is in, and the save step is not run on such files till then.
bool quantisesByZero(const QByteArray &file)
{
    for (qsizetype at = file.indexOf("\xff\xdb"); at >= 0 && at + 4 <= file.size(); at = file.indexOf("\xff\xdb", at + 2)) {
        const qsizetype end = std::min<qsizetype>(file.size(), at + 2 + qFromBigEndian<quint16>(file.constData() + at + 2));
        for (qsizetype table = at + 4; table < end;) {
            const bool wide = uchar(file[table]) >> 4;
            for (int i = 0; i < 64; ++i) {
                const qsizetype value = table + 1 + (wide ? 2 * i : i);
                if (value + (wide ? 1 : 0) >= end)
                    break;
                if (file[value] == 0 && (!wide || file[value + 1] == 0))
                    return true;
            }
            table += 1 + (wide ? 128 : 64);
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Once per process; later calls return at once.
    setUpExiv2();
    const QByteArray source(reinterpret_cast<const char *>(data), qsizetype(size));

    checkPictureEnd(source, "source");
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(source);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (segment.marker == JpegSegments::kApp2)
            checkIndex(segment.data(source));
    }
    const std::optional<QByteArray> packet = xmpPacketOf(source);
    const std::optional<TrailerXmp::Pointers> pointers = packet ? TrailerXmp::read(*packet) : std::nullopt;
    if (pointers && pointers->any())
        checkPointersStated(*packet, *pointers);

    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
    if (layout && qint64(layout->size.width()) * layout->size.height() <= kMostPixels && !quantisesByZero(source)) {
        QBuffer buffer;
        buffer.setData(source);
        buffer.open(QIODevice::ReadOnly);
        const int orientation = JpegOrientation::transformation(buffer);
        const QSize shown = EditGeometry(layout->size, orientation).size();
        const qsizetype pictureEnd = JpegPictureEnd::of(source).value_or(source.size());
        // A photo stored upright, without an index that reads or with one that holds together,
        // without items, and whose video lies on none of its pictures: no picture is moved or
        // left out, and nothing is.
        const bool keepsTrailer = orientation == 0 && (!indexOf(source) || indexHoldsTogether(source, pictureEnd))
                                  && !(pointers && !pointers->items.empty()) && !videoOverIndex(source, pictureEnd, pointers);
        checkSave(source, *layout, orientation, {}, "left as it is", keepsTrailer);
        // A quarter turn or a mirror, by the input's size.
        constexpr Step::Kind kTurns[] = {Step::Kind::RotateRight, Step::Kind::FlipHorizontal, Step::Kind::RotateLeft,
                                         Step::Kind::FlipVertical};
        checkSave(source, *layout, orientation, {{kTurns[size % 4], {}}}, "turned", false);
        const QRect crop(shown.width() / 4, shown.height() / 4, std::max(1, shown.width() / 2), std::max(1, shown.height() / 2));
        checkSave(source, *layout, orientation, {Step::crop(crop)}, "cropped", false);
    }
    // Each input is judged alone: the namespaces a packet bound are forgotten, or a prefix one
    // bound to another namespace would name that one for the inputs after it.
    Exiv2::XmpProperties::unregisterNs();
    return 0;
}
