#include "model/media/metadata/photometadata.h"

#include "model/logging.h"
#include "model/media/metadata/exifblock.h"
#include "model/media/metadata/exivsetup.h"
#include "model/media/metadata/extendedxmp.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/trailer/mpfindex.h"
#include "model/media/pngchunks.h"
#include "model/media/metadata/xmptext.h"

#include <QBuffer>
#include <QtEndian>
#include <QSize>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

namespace {

#if EXIV2_TEST_VERSION(0, 28, 0)
using ExivError = Exiv2::Error;
#else
using ExivError = Exiv2::AnyError;
#endif

// An EXIF thumbnail fits in this square, the usual size cameras write.
constexpr int kThumbnailSide = 160;

auto openBytes(const QByteArray &bytes)
{
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()),
                                     static_cast<long>(bytes.size()));
}

bool writes(const Exiv2::Image &image, Exiv2::MetadataId kind)
{
    const Exiv2::AccessMode mode = image.checkMode(kind);
    return mode == Exiv2::amWrite || mode == Exiv2::amReadWrite;
}

// Whether a directory of Exiv2's is one of the file's other pictures: a TIFF's later pages
// (Image2, Image3, ...), its sub-images and their thumbnails. Written into another file, each
// would be a page of no picture, after an empty one where the thumbnail's place is left.
bool isOtherPicture(const std::string &group)
{
    return (group.rfind("Image", 0) == 0 && group != "Image") || group.rfind("SubImage", 0) == 0
           || group.rfind("SubThumb", 0) == 0;
}

// Whether a datum describes the old file's layout, which the written file's encoder states anew.
// The thumbnail's directory holds more than its picture's place (the artist, the copyright, a
// description): of it, only its layout goes, where the thumbnail is made anew, and all of it
// where the written format keeps no thumbnail (a TIFF would take it for a page of its own) or
// where it is a TIFF's second page rather than a thumbnail. The other pictures' directories go
// whole.
bool isLayoutDatum(const Exiv2::Exifdatum &datum, bool thumbnailKept)
{
    const std::string group = datum.groupName();
    if (isOtherPicture(group) || (group == "Thumbnail" && !thumbnailKept))
        return true;
    return (group == "Image" || group == "Thumbnail") && ExifBlock::isLayoutTag(datum.tag());
}

// An orientation a reader may take: the picture's, the thumbnail's and those of the directories
// after them.
bool isOrientation(const Exiv2::Exifdatum &datum)
{
    const std::string group = datum.groupName();
    return datum.tag() == 0x0112 && (group == "Thumbnail" || group.rfind("Image", 0) == 0);
}

QByteArray thumbnailOf(const QImage &picture)
{
    // A rough reduction first, so that the smooth one works on a few times the result's size.
    const QSize target = picture.size().scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio);
    QImage small = picture;
    if (picture.width() > 4 * target.width())
        small = picture.scaled(target * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    small = small.scaled(target.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(80);
    if (!writer.write(small))
        return {};
    // A thumbnail inside EXIF is the bare picture: no JFIF header, no comment (the writer would
    // make one of the picture's texts).
    QByteArray thumbnail = buffer.data();
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(thumbnail);
    if (!segments)
        return {};
    for (auto it = segments->crbegin(); it != segments->crend(); ++it) {
        if (it->marker == JpegSegments::kApp0 || it->marker == JpegSegments::kComment)
            thumbnail.remove(it->offset, it->size);
    }
    return thumbnail;
}

std::optional<Exiv2::URational> resolutionIn(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() == 0)
        return std::nullopt;
    const Exiv2::Rational value = it->toRational();
    if (value.first <= 0 || value.second <= 0)
        return std::nullopt;
    return Exiv2::URational(uint32_t(value.first), uint32_t(value.second));
}

// The resolution a regenerated thumbnail states: the old thumbnail's, else the picture's, else
// 72 pixels an inch (what cameras write).
struct ThumbnailResolution {
    Exiv2::URational x {72, 1};
    Exiv2::URational y {72, 1};
    uint16_t unit = 2;
};

ThumbnailResolution thumbnailResolution(const Exiv2::ExifData &exif)
{
    ThumbnailResolution resolution;
    for (const char *group : {"Exif.Image.", "Exif.Thumbnail."}) {
        const std::string prefix(group);
        const auto x = resolutionIn(exif, (prefix + "XResolution").c_str());
        const auto y = resolutionIn(exif, (prefix + "YResolution").c_str());
        if (!x || !y)
            continue;
        resolution.x = *x;
        resolution.y = *y;
        const auto unit = exif.findKey(Exiv2::ExifKey(prefix + "ResolutionUnit"));
        const long stated = unit != exif.end() && unit->count() > 0 ? unit->toLong() : 2;
        resolution.unit = stated == 3 ? 3 : 2;
    }
    return resolution;
}

void updateExif(Exiv2::ExifData &exif, const QImage &picture, bool thumbnailKept)
{
    const bool hadThumbnail = Exiv2::ExifThumbC(exif).copy().size_ > 0;
    const ThumbnailResolution resolution = thumbnailResolution(exif);
    for (auto it = exif.begin(); it != exif.end();) {
        if (isLayoutDatum(*it, thumbnailKept))
            it = exif.erase(it);
        else
            ++it;
    }
    for (Exiv2::Exifdatum &datum : exif) {
        if (isOrientation(datum))
            datum = uint16_t(1);
    }
    if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif.end())
        exif["Exif.Photo.PixelXDimension"] = uint32_t(picture.width());
    if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension")) != exif.end())
        exif["Exif.Photo.PixelYDimension"] = uint32_t(picture.height());
    if (hadThumbnail && thumbnailKept && !exif.empty()) {
        const QByteArray thumbnail = thumbnailOf(picture);
        if (!thumbnail.isEmpty())
            Exiv2::ExifThumb(exif).setJpegThumbnail(
                reinterpret_cast<const Exiv2::byte *>(thumbnail.constData()),
                static_cast<long>(thumbnail.size()), resolution.x, resolution.y, resolution.unit);
    }
}

void updateXmp(Exiv2::XmpData &xmp, const QImage &picture)
{
    // Each a plain value, whatever shape the source gave it: Exiv2 would add the value to a
    // list (an rdf:Seq) as one more item, after the one readers take.
    const auto setIfPresent = [&xmp](const char *key, const std::string &value) {
        const auto it = xmp.findKey(Exiv2::XmpKey(key));
        if (it != xmp.end()) {
            const Exiv2::XmpTextValue plain(value);
            it->setValue(&plain);
        }
    };
    setIfPresent("Xmp.tiff.Orientation", "1");
    setIfPresent("Xmp.exif.PixelXDimension", std::to_string(picture.width()));
    setIfPresent("Xmp.exif.PixelYDimension", std::to_string(picture.height()));
    setIfPresent("Xmp.tiff.ImageWidth", std::to_string(picture.width()));
    setIfPresent("Xmp.tiff.ImageLength", std::to_string(picture.height()));
}

void putLittleEndian(QByteArray &bytes, qsizetype at, quint32 value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// Whether the WebP file has a chunk of type at its top level. The chunks are walked: the same
// four letters may stand anywhere in the data of another.
bool hasWebpChunk(const QByteArray &file, const char *type)
{
    constexpr qsizetype kFirstChunk = 12;
    for (qsizetype at = kFirstChunk; at + 8 <= file.size();) {
        if (file.mid(at, 4) == type)
            return true;
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        if (size > quint32(file.size() - at - 8))
            return false;
        at += 8 + qsizetype(size) + qsizetype(size % 2);
    }
    return false;
}

// Puts the colour profile into a WebP file as its ICCP chunk, right after the extended header
// (made when the file is a simple one). Exiv2 0.27 writes that chunk under a wrong name in some
// files, which leaves a file with two headers; this is done here instead. False when the file
// is not a WebP laid out as expected, or has a profile already.
bool insertWebpProfile(QByteArray &file, const QByteArray &profile, QSize size)
{
    constexpr qsizetype kFirstChunk = 12;
    constexpr quint8 kProfileFlag = 0x20;
    constexpr quint8 kAlphaFlag = 0x10;
    if (file.size() < kFirstChunk + 8 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP"
        || profile.isEmpty() || hasWebpChunk(file, "ICCP")) {
        return false;
    }
    const QByteArray first = file.mid(kFirstChunk, 4);
    qsizetype after = 0;
    if (first == "VP8X") {
        if (file.size() < kFirstChunk + 18)
            return false;
        file[kFirstChunk + 8] = char(uchar(file[kFirstChunk + 8]) | kProfileFlag);
        after = kFirstChunk + 18;
    } else if (first == "VP8 " || first == "VP8L") {
        quint8 flags = kProfileFlag;
        // A lossless picture says in its own header whether it uses its alpha channel.
        if (first == "VP8L" && file.size() >= kFirstChunk + 13
            && (qFromLittleEndian<quint32>(file.constData() + kFirstChunk + 9) >> 28) & 1)
            flags |= kAlphaFlag;
        QByteArray header("VP8X\x0a\0\0\0", 8);
        header.append(QByteArray(10, '\0'));
        header[8] = char(flags);
        putLittleEndian(header, 12, quint32(size.width() - 1), 3);
        putLittleEndian(header, 15, quint32(size.height() - 1), 3);
        file.insert(kFirstChunk, header);
        after = kFirstChunk + header.size();
    } else {
        return false;
    }
    QByteArray chunk("ICCP");
    chunk.append(QByteArray(4, '\0'));
    putLittleEndian(chunk, 4, quint32(profile.size()), 4);
    chunk.append(profile);
    if (profile.size() % 2)
        chunk.append('\0');
    file.insert(after, chunk);
    putLittleEndian(file, 4, quint32(file.size() - 8), 4);
    return true;
}

bool isTextChunk(const QByteArray &type)
{
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

// The description, which Exiv2 reads as a PNG's comment. Exiv2 would write it back without its
// language and translated keyword, and drops the description chunks of the file it writes into:
// these go in as they stand once Exiv2 has written.
bool isDescription(const QByteArray &keyword)
{
    return keyword == "Description";
}

// The texts that go into a PNG before Exiv2 writes its metadata: all but the metadata Exiv2
// keeps as text, which it writes itself, and the description.
bool isPlainText(const QByteArray &keyword)
{
    return !keyword.startsWith("Raw profile type ") && keyword != "XML:com.adobe.xmp"
           && !isDescription(keyword);
}

// The PNG written with the texts of the PNG source whose keyword is taken (title, author,
// comment, software, ...) put in before its picture data, each chunk as it stands. One the
// written file holds already is not doubled.
QByteArray withPngTexts(const QByteArray &source, const QByteArray &written,
                        bool (*taken)(const QByteArray &keyword))
{
    const std::optional<std::vector<PngChunks::Chunk>> from = PngChunks::list(source);
    const std::optional<std::vector<PngChunks::Chunk>> to = PngChunks::list(written);
    if (!from || !to)
        return written;
    // The text chunks the written file holds already, whole.
    QList<QByteArray> present;
    for (const PngChunks::Chunk &chunk : *to) {
        if (isTextChunk(chunk.type))
            present.append(chunk.bytes(written));
    }
    QByteArray texts;
    for (const PngChunks::Chunk &chunk : *from) {
        if (!isTextChunk(chunk.type) || !taken(chunk.keyword(source)))
            continue;
        const QByteArray bytes = chunk.bytes(source);
        if (!present.contains(bytes))
            texts += bytes;
    }
    const auto data = std::find_if(to->cbegin(), to->cend(),
                                   [](const PngChunks::Chunk &chunk) { return chunk.type == "IDAT"; });
    if (texts.isEmpty() || data == to->cend())
        return written;
    QByteArray result = written;
    return result.insert(data->offset, texts);
}

// The PNG written with every colour profile named, as readers require: by the source's name
// for it where the source is a PNG that names it, else by a fixed one. (Exiv2 writes the
// profile with an empty name.)
QByteArray withNamedPngProfile(const QByteArray &source, const QByteArray &written)
{
    const std::optional<std::vector<PngChunks::Chunk>> to = PngChunks::list(written);
    if (!to)
        return written;
    QByteArray name("ICC Profile");
    if (const std::optional<std::vector<PngChunks::Chunk>> from = PngChunks::list(source)) {
        for (const PngChunks::Chunk &chunk : *from) {
            if (chunk.type == "iCCP" && PngChunks::isValidKeyword(chunk.keyword(source))) {
                name = chunk.keyword(source);
                break;
            }
        }
    }
    QByteArray result;
    qsizetype copied = 0;
    for (const PngChunks::Chunk &chunk : *to) {
        if (chunk.type != "iCCP")
            continue;
        const QByteArray data = chunk.data(written);
        const qsizetype end = data.indexOf('\0');
        if (end < 0 || PngChunks::isValidKeyword(data.left(end)))
            continue;
        result += written.mid(copied, chunk.offset - copied) + PngChunks::make("iCCP", name + data.mid(end));
        copied = chunk.offset + chunk.size();
    }
    return copied == 0 ? written : result + written.mid(copied);
}

// Whether file is a PNG that holds a chunk of type.
bool hasPngChunk(const QByteArray &file, const char *type)
{
    const std::optional<std::vector<PngChunks::Chunk>> chunks = PngChunks::list(file);
    return chunks && std::any_of(chunks->cbegin(), chunks->cend(),
                                 [type](const PngChunks::Chunk &chunk) { return chunk.type == type; });
}

// The PNG written with exif in an eXIf chunk before its picture data, where browsers and
// desktop shells look for it (Exiv2 writes a PNG's EXIF as a text, which they do not read).
// Nothing where the block cannot be made.
std::optional<QByteArray> withPngExif(const QByteArray &written, const Exiv2::ExifData &exif,
                                      Exiv2::ByteOrder byteOrder)
{
    const std::optional<std::vector<PngChunks::Chunk>> chunks = PngChunks::list(written);
    if (!chunks)
        return std::nullopt;
    Exiv2::Blob block;
    Exiv2::ExifParser::encode(block, byteOrder, exif);
    const auto data = std::find_if(chunks->cbegin(), chunks->cend(),
                                   [](const PngChunks::Chunk &chunk) { return chunk.type == "IDAT"; });
    if (block.empty() || data == chunks->cend())
        return std::nullopt;
    const QByteArray chunk = PngChunks::make("eXIf", QByteArray(reinterpret_cast<const char *>(block.data()),
                                                                 qsizetype(block.size())));
    return QByteArray(written).insert(data->offset, chunk);
}

// The JPEG written with the comment as the source holds it: Exiv2 ends the comment segment it
// writes with a zero byte that was never part of the comment.
QByteArray withExactJpegComment(const QByteArray &written, const std::string &comment)
{
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(written);
    if (!segments)
        return written;
    const QByteArray terminated = QByteArray(comment.data(), qsizetype(comment.size())) + '\0';
    for (const JpegSegments::Segment &segment : *segments) {
        if (segment.marker == JpegSegments::kComment && segment.data(written) == terminated)
            return JpegSegments::withData(written, segment, terminated.chopped(1));
    }
    return written;
}

// The density a JPEG made from source states in its JFIF header: the source's own JFIF density,
// else the resolution its EXIF states, so that the two agree; nothing when neither says.
std::optional<JpegSegments::Density> densityFor(const QByteArray &source, const Exiv2::ExifData &exif)
{
    if (const std::optional<JpegSegments::Density> density = JpegSegments::jfifDensity(source))
        return density;
    const auto x = resolutionIn(exif, "Exif.Image.XResolution");
    const auto y = resolutionIn(exif, "Exif.Image.YResolution");
    if (!x || !y)
        return std::nullopt;
    const auto unit = exif.findKey(Exiv2::ExifKey("Exif.Image.ResolutionUnit"));
    const long stated = unit != exif.end() && unit->count() > 0 ? unit->toLong() : 2;
    const double xValue = double(x->first) / x->second;
    const double yValue = double(y->first) / y->second;
    if (stated < 2 || stated > 3 || xValue < 1 || yValue < 1 || xValue > 0xffff || yValue > 0xffff)
        return std::nullopt;
    return JpegSegments::Density {quint8(stated - 1), quint16(std::lround(xValue)),
                                  quint16(std::lround(yValue))};
}

QByteArray bytesOf(const Exiv2::DataBuf &buffer)
{
    return QByteArray(reinterpret_cast<const char *>(buffer.pData_), buffer.size_);
}

using Part = MetadataShortfall::Part;
using Parts = MetadataShortfall::Parts;
using Segment = JpegSegments::Segment;

// What a JPEG segment holds, told by its marker and the signature its data starts with.
enum class SegmentKind { Other, Exif, Xmp, ColourProfile, Photoshop, Comment };

using JpegSegments::kExifSignature;
using JpegSegments::kExtendedXmpSignature;
using JpegSegments::kXmpSignature;
constexpr QByteArrayView kIccSignature("ICC_PROFILE\0", 12);
constexpr QByteArrayView kPhotoshopSignature("Photoshop 3.0\0", 14);
// The Photoshop resource that holds the IPTC record.
constexpr quint16 kIptcResource = 0x0404;

// An orientation value that turns or mirrors the picture, as readers take it (the first value).
bool turns(const Exiv2::Metadatum &datum)
{
    if (datum.count() == 0)
        return false;
    const long value = datum.toLong();
    return value >= 2 && value <= 8;
}

SegmentKind kindOf(const QByteArray &file, const Segment &segment)
{
    if (segment.marker == JpegSegments::kComment)
        return SegmentKind::Comment;
    const QByteArray data = segment.data(file);
    if (segment.marker == JpegSegments::kApp1 && data.startsWith(kExifSignature))
        return SegmentKind::Exif;
    if (segment.marker == JpegSegments::kApp1
        && (data.startsWith(kXmpSignature) || data.startsWith(kExtendedXmpSignature)))
        return SegmentKind::Xmp;
    if (segment.marker == JpegSegments::kApp2 && data.startsWith(kIccSignature))
        return SegmentKind::ColourProfile;
    if (segment.marker == JpegSegments::kApp13 && data.startsWith(kPhotoshopSignature))
        return SegmentKind::Photoshop;
    return SegmentKind::Other;
}

// The TIFF structure an EXIF segment holds.
QByteArray tiffOf(const QByteArray &file, const Segment &segment)
{
    return segment.data(file).mid(kExifSignature.size());
}

std::vector<Segment> segmentsOf(const QByteArray &file, SegmentKind kind)
{
    std::vector<Segment> found;
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (kindOf(file, segment) == kind)
            found.push_back(segment);
    }
    return found;
}

// Whether Photoshop resources (what follows the signature of their segment) hold one with data
// whose number is wanted. Each is "8BIM", its number, a name padded to an even length, and its
// size and data, padded likewise.
template <typename Wanted>
bool holdsResource(const QByteArray &resources, Wanted wanted)
{
    const auto *data = reinterpret_cast<const uchar *>(resources.constData());
    const qsizetype size = resources.size();
    qsizetype at = 0;
    while (at + 12 <= size && resources.mid(at, 4) == "8BIM") {
        const quint16 id = qFromBigEndian<quint16>(data + at + 4);
        const qsizetype lengthAt = at + 6 + ((qsizetype(data[at + 6]) + 2) & ~qsizetype(1));
        if (lengthAt + 4 > size)
            return false;
        const quint32 length = qFromBigEndian<quint32>(data + lengthAt);
        if (length > 0 && wanted(id))
            return true;
        at = lengthAt + 4 + qsizetype(length) + qsizetype(length % 2);
    }
    return false;
}

bool holdsIptc(const QByteArray &resources)
{
    return holdsResource(resources, [](quint16 id) { return id == kIptcResource; });
}

// The metadata a JPEG holds, told by its segments.
Parts jpegParts(const QByteArray &file)
{
    Parts parts;
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        switch (kindOf(file, segment)) {
        case SegmentKind::Exif:
            parts |= Part::Exif;
            break;
        case SegmentKind::Xmp:
            parts |= Part::Xmp;
            break;
        case SegmentKind::ColourProfile:
            parts |= Part::ColourProfile;
            break;
        case SegmentKind::Photoshop:
            if (holdsIptc(segment.data(file).mid(kPhotoshopSignature.size())))
                parts |= Part::Iptc;
            break;
        case SegmentKind::Comment:
            if (segment.size > 4)
                parts |= Part::Comment;
            break;
        case SegmentKind::Other:
            break;
        }
    }
    return parts;
}

// written (a JPEG) with its metadata segments (EXIF, XMP, colour profile, Photoshop resources,
// comments) replaced by those of source, as they stand.
QByteArray withMetadataSegmentsOf(const QByteArray &written, const QByteArray &source)
{
    const std::optional<std::vector<Segment>> to = JpegSegments::list(written);
    const std::optional<std::vector<Segment>> from = JpegSegments::list(source);
    if (!to || !from)
        return written;
    std::vector<Segment> own;
    for (const Segment &segment : *to) {
        if (kindOf(written, segment) != SegmentKind::Other)
            own.push_back(segment);
    }
    QByteArray segments;
    for (const Segment &segment : *from) {
        if (kindOf(source, segment) != SegmentKind::Other)
            segments += segment.bytes(source);
    }
    return JpegSegments::withSegmentsAtHead(JpegSegments::without(written, own), segments);
}

// An XMP packet parses, or is blank.
bool xmpParses(const std::string &packet)
{
    if (std::all_of(packet.cbegin(), packet.cend(), [](char c) { return std::isspace(uchar(c)) != 0; }))
        return true;
    Exiv2::XmpData parsed;
    try {
        return Exiv2::XmpParser::decode(parsed, packet) == 0;
    } catch (const std::exception &) {
        return false;
    }
}

// Whether the XMP of a JPEG, whose segments these are, parses: its main packet.
bool jpegXmpParses(const QByteArray &file, const std::vector<Segment> &xmp)
{
    const std::optional<Segment> main = JpegSegments::mainXmp(file, xmp);
    if (!main)
        return true;
    const QByteArray packet = main->data(file).mid(kXmpSignature.size());
    return xmpParses(std::string(packet.constData(), size_t(packet.size())));
}

// file (a JPEG) with the whole segments put in after the JFIF and EXIF segments at its head,
// where XMP belongs.
QByteArray withSegmentsAfterExif(const QByteArray &file, const QByteArray &segments)
{
    const std::optional<std::vector<Segment>> listed = JpegSegments::list(file);
    if (!listed)
        return file;
    qsizetype at = 2;
    for (const Segment &segment : *listed) {
        if (segment.offset != at
            || (segment.marker != JpegSegments::kApp0 && kindOf(file, segment) != SegmentKind::Exif))
            break;
        at = segment.offset + segment.size;
    }
    QByteArray result = file;
    return result.insert(at, segments);
}

// Where a reader that takes EXIF wherever it may stand finds the TIFF structure in the data of
// an APP1 segment: after "Exif", a zero and one byte more, with up to four bytes of anything
// before, the letters in either case; the most bytes before that fit are taken (exiftool reads
// EXIF so). -1 where it finds none. Exiv2 and QImageReader take "Exif\0\0" at the start alone.
qsizetype readersTiffAt(const QByteArray &data)
{
    constexpr qsizetype kMostBefore = 4;
    for (qsizetype before = kMostBefore; before >= 0; --before) {
        if (data.size() >= before + 5 && QByteArrayView(data).sliced(before, 4).compare("exif", Qt::CaseInsensitive) == 0
            && data[before + 4] == '\0') {
            return before + kExifSignature.size();
        }
    }
    return -1;
}

// The EXIF segments of a JPEG as any reader takes them, with where each one's TIFF structure
// starts in its data.
std::vector<std::pair<Segment, qsizetype>> readersExifOf(const QByteArray &file)
{
    std::vector<std::pair<Segment, qsizetype>> found;
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (segment.marker != JpegSegments::kApp1)
            continue;
        if (const qsizetype at = readersTiffAt(segment.data(file)); at >= 0)
            found.emplace_back(segment, at);
    }
    return found;
}

// file (a JPEG) with the orientation of each EXIF block any reader takes set upright, as far as
// it can be.
QByteArray withEveryExifUpright(const QByteArray &file)
{
    std::vector<JpegSegments::Change> changes;
    for (const auto &[segment, at] : readersExifOf(file)) {
        const QByteArray data = segment.data(file);
        const QByteArray upright = data.left(at) + ExifBlock::withOrientationUpright(data.mid(at));
        if (upright != data)
            changes.emplace_back(segment, upright);
    }
    return changes.empty() ? file : JpegSegments::withChanges(file, std::move(changes));
}

// The APP1 segments of a JPEG that a reader takes for XMP: with XMP's signature, or with another
// header or none that says XMP follows (exiftool reads these too); not the extensions of a
// packet, which go by their offsets.
std::vector<Segment> readersXmpOf(const QByteArray &file)
{
    std::vector<Segment> found;
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (segment.marker != JpegSegments::kApp1)
            continue;
        const QByteArray data = segment.data(file);
        if (readersTiffAt(data) >= 0 || data.startsWith(kExtendedXmpSignature))
            continue;
        if (data.startsWith("http") || data.startsWith(QByteArrayView("XMP\0", 4)) || data.contains("<exif:")
            || data.contains("<?xpacket"))
            found.push_back(segment);
    }
    return found;
}

// file (a JPEG) with each orientation in the text of its XMP set upright where it stands alone,
// in its packets and in the extensions of its packet.
QByteArray withEveryXmpUpright(const QByteArray &file)
{
    std::vector<JpegSegments::Change> changes;
    for (const Segment &segment : readersXmpOf(file)) {
        const QByteArray data = segment.data(file);
        const QByteArray upright = XmpText::withOrientationUpright(data);
        if (upright != data)
            changes.emplace_back(segment, upright);
    }
    return ExtendedXmp::withOrientationUpright(changes.empty() ? file : JpegSegments::withChanges(file, std::move(changes)));
}

// Whether a reader takes a turning orientation from the XMP of an APP1 segment: the one Exiv2
// parses out of a packet it can parse, else one found in the text as it stands.
bool xmpSegmentReadsTurned(const QByteArray &data)
{
    const qsizetype header = data.startsWith(kXmpSignature) ? kXmpSignature.size() : 0;
    const QByteArray packet = data.mid(header);
    const std::string text(packet.constData(), size_t(packet.size()));
    if (header > 0 && xmpParses(text)) {
        Exiv2::XmpData parsed;
        try {
            if (Exiv2::XmpParser::decode(parsed, text) == 0) {
                const auto orientation = parsed.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
                return orientation != parsed.end() && turns(*orientation);
            }
        } catch (const std::exception &) {
        }
    }
    return XmpText::readsTurned(data);
}

// file with the segments whose length is too short to count itself left out: libjpeg reads
// them as holding nothing, Exiv2 as no JPEG. file itself when it is no JPEG.
QByteArray withoutHollowSegments(const QByteArray &file)
{
    std::vector<Segment> hollow;
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(file);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (qFromBigEndian<quint16>(file.constData() + segment.offset + 2) < 2)
            hollow.push_back(segment);
    }
    return hollow.empty() ? file : JpegSegments::without(file, hollow);
}

// written (a JPEG, its EXIF written by Exiv2) with the EXIF segments of source after the first,
// exif[1..], as they stand, right after the one Exiv2 wrote: Exiv2 reads and writes the first
// alone, and keeps the others only where the written file held them already (a lossless turn
// copies them).
QByteArray withLaterExifOf(const QByteArray &written, const QByteArray &source, const std::vector<Segment> &exif)
{
    QByteArrayList later;
    for (auto it = exif.cbegin() + 1; it != exif.cend(); ++it)
        later << it->bytes(source);
    const QSet<QByteArray> wanted(later.cbegin(), later.cend());
    std::vector<Segment> copied;
    QSet<QByteArray> found;
    for (const Segment &segment : segmentsOf(written, SegmentKind::Exif)) {
        QByteArray bytes = segment.bytes(written);
        if (wanted.contains(bytes)) {
            copied.push_back(segment);
            found.insert(std::move(bytes));
        }
    }
    if (found.size() == wanted.size())
        return written;
    const QByteArray result = JpegSegments::without(written, copied);
    const std::vector<Segment> own = segmentsOf(result, SegmentKind::Exif);
    if (own.empty())
        return JpegSegments::withSegmentsAtHead(result, later.join());
    return QByteArray(result).insert(own.front().offset + own.front().size, later.join());
}

// What becomes of a JPEG source's application segment that holds none of the metadata carried
// through Exiv2 or beside it (SegmentKind::Other) when the picture is encoded anew.
enum class Passage {
    // It goes over as it stands: data of its own (a vendor's notes, the quality and texts of a
    // Ducky segment, EXIF or XMP under a signature Exiv2 does not take, the ISO gain map
    // metadata, the MPF attributes of a picture after the photo, which hold no index).
    AsItStands,
    // The written file states it anew, for the picture it holds: the JFIF and SPIFF headers
    // (where the source has them: see withHeadOf), the colour transform of the Adobe segment, a
    // Motion JPEG frame's field layout, the MPF index of the pictures after the picture
    // (written with them).
    Restated,
    // It holds or describes the picture as it was: JFIF's thumbnail, FlashPix data (with its
    // screen picture), JPEG XT and JUMBF boxes (layers of the picture, manifests bound to its
    // bytes). Left out, and said.
    OfOldPicture,
};

Passage passageOf(const QByteArray &file, const Segment &segment)
{
    const QByteArray data = segment.data(file);
    switch (segment.marker) {
    case JpegSegments::kApp0:
        if (data.startsWith(QByteArrayView("JFXX\0", 5)))
            return Passage::OfOldPicture;
        return data.startsWith(JpegSegments::kJfifSignature) || data.startsWith("AVI1") ? Passage::Restated
                                                                                         : Passage::AsItStands;
    case JpegSegments::kApp2:
        if (data.startsWith(QByteArrayView("FPXR\0", 5)))
            return Passage::OfOldPicture;
        return MpfIndex::read(data).has_value() ? Passage::Restated : Passage::AsItStands;
    case JpegSegments::kApp0 + 8:
        return data.startsWith(QByteArrayView("SPIFF\0", 6)) ? Passage::Restated : Passage::AsItStands;
    case JpegSegments::kApp0 + 11:
        return Passage::OfOldPicture;
    case JpegSegments::kApp0 + 14:
        return data.startsWith("Adobe") ? Passage::Restated : Passage::AsItStands;
    default:
        return Passage::AsItStands;
    }
}

// The application segments of source that written (a JPEG made from it) lacks and that go
// over as they stand, whole and in their order: those of no kind carried otherwise, and the
// extensions of the XMP packet, which Exiv2 does not read. oldPictureLeft tells whether
// segments made for the old picture were left out.
QByteArray segmentsToCarry(const QByteArray &source, const QByteArray &written, bool &oldPictureLeft)
{
    oldPictureLeft = false;
    QSet<QByteArray> present;
    const std::optional<std::vector<Segment>> own = JpegSegments::list(written);
    for (const Segment &segment : own.value_or(std::vector<Segment>())) {
        if (JpegSegments::isApplication(segment.marker))
            present.insert(segment.bytes(written));
    }
    QByteArray carried;
    const std::optional<std::vector<Segment>> segments = JpegSegments::list(source);
    for (const Segment &segment : segments.value_or(std::vector<Segment>())) {
        if (!JpegSegments::isApplication(segment.marker) || present.contains(segment.bytes(source)))
            continue;
        const SegmentKind kind = kindOf(source, segment);
        // Into a picture encoded anew Exiv2 writes the IPTC record alone: the other resources
        // (Photoshop's thumbnail, paths, slices, print settings) were made for the picture
        // before the edit.
        if (kind == SegmentKind::Photoshop) {
            if (holdsResource(segment.data(source).mid(kPhotoshopSignature.size()),
                              [](quint16 id) { return id != kIptcResource; }))
                oldPictureLeft = true;
            continue;
        }
        const bool extension = kind == SegmentKind::Xmp && segment.data(source).startsWith(kExtendedXmpSignature);
        if (kind != SegmentKind::Other && !extension)
            continue;
        switch (extension ? Passage::AsItStands : passageOf(source, segment)) {
        case Passage::AsItStands:
            carried += segment.bytes(source);
            break;
        case Passage::OfOldPicture:
            oldPictureLeft = true;
            break;
        case Passage::Restated:
            break;
        }
    }
    return carried;
}

// file (a JPEG) with the whole segments put in after the application segments and comments at
// its head, before its tables and frame header.
QByteArray withSegmentsBeforeTables(const QByteArray &file, const QByteArray &segments)
{
    const std::optional<std::vector<Segment>> listed = JpegSegments::list(file);
    if (!listed || segments.isEmpty())
        return file;
    qsizetype at = 2;
    for (const Segment &segment : *listed) {
        if (segment.offset != at
            || !(JpegSegments::isApplication(segment.marker) || segment.marker == JpegSegments::kComment))
            break;
        at = segment.offset + segment.size;
    }
    return QByteArray(file).insert(at, segments);
}

// written (a JPEG made from source, a JPEG) with the JFIF header and the EXIF in the order the
// source has them: no JFIF header where the source has none (the encoders and Qt's writer write
// one of their own), and the EXIF segments right after the file's start, as Exif asks, where
// the source's EXIF comes before any JFIF header (readers of a Multi-Picture file take a
// picture's size from the EXIF found there). written itself where its head is so already.
QByteArray withHeadOf(const QByteArray &written, const QByteArray &source)
{
    const std::vector<Segment> from = JpegSegments::list(source).value_or(std::vector<Segment>());
    const auto jfif = std::find_if(from.cbegin(), from.cend(),
                                   [&](const Segment &segment) { return JpegSegments::isJfif(source, segment); });
    const auto exif = std::find_if(from.cbegin(), from.cend(), [&](const Segment &segment) {
        return kindOf(source, segment) == SegmentKind::Exif;
    });
    const bool exifFirst = exif < jfif;
    std::vector<Segment> moved;
    std::vector<Segment> gone;
    bool exifLeads = true; // the first segment written keeps is EXIF
    bool first = true;
    const std::optional<std::vector<Segment>> to = JpegSegments::list(written);
    for (const Segment &segment : to.value_or(std::vector<Segment>())) {
        if (jfif == from.cend() && JpegSegments::isJfif(written, segment)) {
            gone.push_back(segment);
            continue;
        }
        const bool isExif = kindOf(written, segment) == SegmentKind::Exif;
        if (first)
            exifLeads = isExif;
        first = false;
        if (isExif)
            moved.push_back(segment);
    }
    if (!exifFirst || exifLeads)
        moved.clear();
    if (gone.empty() && moved.empty())
        return written;
    QByteArray segments;
    for (const Segment &segment : moved)
        segments += segment.bytes(written);
    gone.insert(gone.end(), moved.cbegin(), moved.cend());
    return JpegSegments::without(written, gone).insert(2, segments);
}

// Whether QImageReader turns the picture of file by an orientation.
bool qtReadsTurned(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    return reader.transformation() != QImageIOHandler::TransformationNone;
}

// The colours a colour profile, or a written file's picture data, is made of, as far as the two
// must agree: grey, RGB (a JPEG's YCbCr among them) or CMYK (a JPEG's YCCK among them).
enum class Colours { Unknown, Grey, Rgb, Cmyk };

// As the profile's header names them (its data colour space).
Colours profileColours(const QByteArray &profile)
{
    constexpr qsizetype kColourSpaceAt = 16;
    const QByteArray space = profile.mid(kColourSpaceAt, 4);
    if (space == "GRAY")
        return Colours::Grey;
    if (space == "RGB ")
        return Colours::Rgb;
    if (space == "CMYK")
        return Colours::Cmyk;
    return Colours::Unknown;
}

// As the header of a written JPEG (its frame's components) or PNG (its colour type) states them;
// unknown for another format, whose writer keeps the picture's colours.
Colours writtenColours(const QByteArray &written)
{
    if (const std::optional<std::vector<Segment>> segments = JpegSegments::list(written)) {
        for (const Segment &segment : *segments) {
            const quint8 marker = segment.marker;
            const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (!frame)
                continue;
            // Precision, height and width come before the number of components.
            const QByteArray data = segment.data(written);
            const int components = data.size() > 5 ? uchar(data[5]) : 0;
            return components == 1 ? Colours::Grey
                   : components == 3 ? Colours::Rgb
                   : components == 4 ? Colours::Cmyk
                                     : Colours::Unknown;
        }
        return Colours::Unknown;
    }
    if (const std::optional<std::vector<PngChunks::Chunk>> chunks = PngChunks::list(written)) {
        constexpr qsizetype kColourTypeAt = 9;
        if (chunks->empty() || chunks->front().type != "IHDR")
            return Colours::Unknown;
        const QByteArray header = chunks->front().data(written);
        if (header.size() <= kColourTypeAt)
            return Colours::Unknown;
        const int type = uchar(header[kColourTypeAt]);
        return type == 0 || type == 4 ? Colours::Grey : Colours::Rgb;
    }
    return Colours::Unknown;
}

// Whether the profile may describe the written file's picture: a profile of other colours than
// it is stored in (the CMYK profile of a CMYK photo rescaled and written in RGB) would have every
// colour-managed reader show it wrong.
bool profileFits(const QByteArray &profile, const QByteArray &written)
{
    const Colours of = profileColours(profile);
    const Colours in = writtenColours(written);
    return of == Colours::Unknown || in == Colours::Unknown || of == in;
}

// The profile a JPEG's first colour-profile segment starts, after its signature and the
// segment's number and count.
QByteArray jpegProfileStart(const QByteArray &file, const std::vector<Segment> &profile)
{
    constexpr qsizetype kNumberAndCount = 2;
    return profile.empty() ? QByteArray()
                           : profile.front().data(file).mid(kIccSignature.size() + kNumberAndCount);
}

// Carries the metadata over through Exiv2, as PhotoMetadata::carry tells. False, with written
// unchanged, where Exiv2 throws on reading or writing them. held gets what the source holds as
// far as Exiv2 read it (Unknown where it could not); shortfall gets what the written format has
// no room for.
bool carryWithExiv2(const QByteArray &source, QByteArray &written, const QImage &picture,
                    MetadataShortfall &shortfall, Parts &held)
{
    held = Part::Unknown;
    // A PNG's texts are no metadata Exiv2 carries: they go over chunk by chunk, the description
    // (a PNG's comment) among them.
    const bool textsCarried = PngChunks::isPng(source) && PngChunks::isPng(written);
    const QByteArray withTexts = withPngTexts(source, written, isPlainText);
    try {
        auto from = openBytes(source);
        if (from.get() == nullptr) {
            held = {};
            written = withTexts;
            return true; // a format Exiv2 does not know holds nothing else it could carry
        }
        from->readMetadata();
        const bool hasIcc = from->iccProfileDefined();
        const std::string comment = textsCarried ? std::string() : from->comment();
        const bool xmpUnread = from->xmpData().empty() && !xmpParses(from->xmpPacket());
        held = {};
        if (!from->exifData().empty())
            held |= Part::Exif;
        if (!from->iptcData().empty())
            held |= Part::Iptc;
        if (!from->xmpData().empty() || xmpUnread)
            held |= Part::Xmp;
        if (!comment.empty())
            held |= Part::Comment;
        if (hasIcc)
            held |= Part::ColourProfile;
        if (!held) {
            written = textsCarried ? withPngTexts(source, withTexts, isDescription) : withTexts;
            return true;
        }
        auto to = openBytes(withTexts);
        if (to.get() == nullptr) {
            qCInfo(lcModel, "The written format keeps no metadata");
            shortfall.left |= held;
            return true;
        }
        const std::string mimeType = to->mimeType();
        const bool jpeg = mimeType == "image/jpeg";
        const bool png = mimeType == "image/png";
        const bool webp = mimeType == "image/webp";
        // EXIF keeps the byte order it was written in (a TIFF is written whole in its own).
        if (mimeType != "image/tiff" && from->byteOrder() != Exiv2::invalidByteOrder)
            to->setByteOrder(from->byteOrder());
        Exiv2::ExifData exif = from->exifData();
        // A PNG's EXIF in the chunk made for it stays there; Exiv2 would make a text of it.
        const bool exifChunk = png && hasPngChunk(source, "eXIf");
        const Exiv2::ByteOrder byteOrder = from->byteOrder() != Exiv2::invalidByteOrder ? from->byteOrder()
                                                                                         : Exiv2::littleEndian;
        if (writes(*to, Exiv2::mdExif)) {
            // A TIFF keeps a thumbnail as a second picture of its own; that is not made here.
            // A TIFF's second directory is its second page, no thumbnail of the picture.
            updateExif(exif, picture, mimeType != "image/tiff" && from->mimeType() != "image/tiff");
            if (!exifChunk)
                to->setExifData(exif);
        } else if (held & Part::Exif) {
            shortfall.left |= Part::Exif;
        }
        const bool keepsIptc = writes(*to, Exiv2::mdIptc);
        const bool keepsComment = writes(*to, Exiv2::mdComment);
        const bool keepsXmp = writes(*to, Exiv2::mdXmp);
        if (keepsIptc)
            to->setIptcData(from->iptcData());
        // Exiv2 writes no XMP packet it cannot parse.
        if (xmpUnread || ((held & Part::Xmp) && !keepsXmp))
            shortfall.left |= Part::Xmp;
        if (keepsXmp) {
            Exiv2::XmpData xmp = from->xmpData();
            // Where the format has no room for IPTC or a comment, they go as XMP (caption,
            // keywords, ...), as far as the XMP does not say otherwise already.
            Exiv2::XmpData converted;
            if (!keepsIptc && !from->iptcData().empty())
                Exiv2::copyIptcToXmp(from->iptcData(), converted);
            if (!keepsComment && !comment.empty())
                converted["Xmp.exif.UserComment"] = comment;
            for (const Exiv2::Xmpdatum &datum : converted) {
                if (xmp.findKey(Exiv2::XmpKey(datum.key())) == xmp.end())
                    xmp.add(datum);
            }
            updateXmp(xmp, picture);
            to->setXmpData(xmp);
        }
        // IPTC and a comment go as XMP where the format has no room for them but for XMP.
        if (!keepsIptc && !keepsXmp && (held & Part::Iptc))
            shortfall.left |= Part::Iptc;
        if (!keepsComment && !keepsXmp && (held & Part::Comment))
            shortfall.left |= Part::Comment;
        if (keepsComment && !comment.empty())
            to->setComment(comment);
        // A profile of other colours than the written picture's stays behind.
        const bool profileCarried = hasIcc && profileFits(bytesOf(*from->iccProfile()), withTexts);
        if (hasIcc && !profileCarried) {
            qCInfo(lcModel, "The colour profile describes other colours than the written picture's");
            shortfall.left |= Part::ColourProfile;
        }
        // Exiv2 lists the profile among no format's writable kinds; the formats it writes take it.
        if (profileCarried && !webp) {
            Exiv2::DataBuf profile(from->iccProfile()->pData_, from->iccProfile()->size_);
            to->setIccProfile(profile, false);
        }
        to->writeMetadata();
        Exiv2::BasicIo &io = to->io();
        io.open();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf result = io.read(static_cast<long>(io.size()));
        io.close();
        if (result.size_ <= 0)
            return false;
        QByteArray carried = bytesOf(result);
        if (jpeg) {
            if (keepsComment && !comment.empty())
                carried = withExactJpegComment(carried, comment);
            if (const std::optional<JpegSegments::Density> density = densityFor(source, exif))
                carried = JpegSegments::withJfifDensity(carried, *density);
        }
        if (png && profileCarried)
            carried = withNamedPngProfile(source, carried);
        if (exifChunk && !exif.empty()) {
            if (const std::optional<QByteArray> withExif = withPngExif(carried, exif, byteOrder))
                carried = *withExif;
            else
                shortfall.left |= Part::Exif;
        }
        if (textsCarried)
            carried = withPngTexts(source, carried, isDescription);
        if (profileCarried && webp && !insertWebpProfile(carried, bytesOf(*from->iccProfile()), picture.size())) {
            qCWarning(lcModel, "The colour profile cannot be put into the WebP file");
            shortfall.left |= Part::ColourProfile;
        }
        written = carried;
        return true;
    } catch (const ExivError &error) {
        qCWarning(lcModel, "Exiv2 cannot carry the metadata over: %s", error.what());
    } catch (const std::exception &error) {
        qCWarning(lcModel, "Exiv2 cannot carry the metadata over: %s", error.what());
    }
    return false;
}

} // namespace

MetadataShortfall PhotoMetadata::carry(const QByteArray &file, QByteArray &written, const QImage &picture)
{
    setUpExiv2();
    MetadataShortfall shortfall;
    // A segment whose length is too short to count itself holds nothing, and Exiv2 reads no file
    // that has one: the metadata are carried from the file without it.
    const QByteArray source = withoutHollowSegments(file);
    const bool jpegSource = JpegSegments::list(source).has_value();
    const bool jpegWritten = JpegSegments::list(written).has_value();
    // A JPEG's EXIF block that does not hold together and an XMP packet that does not parse never
    // reach Exiv2, which would keep what it can read of them and drop the rest without a word:
    // they go over as they stand.
    const std::vector<Segment> exif = jpegSource ? segmentsOf(source, SegmentKind::Exif) : std::vector<Segment>();
    const std::vector<Segment> xmp = jpegSource ? segmentsOf(source, SegmentKind::Xmp) : std::vector<Segment>();
    bool exifAsItStands = !exif.empty() && !ExifBlock::isWhole(tiffOf(source, exif.front()));
    const bool xmpAsItStands = !jpegXmpParses(source, xmp);
    std::vector<Segment> apart;
    std::vector<Segment> copied; // what a lossless turn copied of them: they go in again below
    if (exifAsItStands) {
        apart.insert(apart.end(), exif.cbegin(), exif.cend());
        const std::vector<Segment> there = segmentsOf(written, SegmentKind::Exif);
        copied.insert(copied.end(), there.cbegin(), there.cend());
    }
    if (xmpAsItStands) {
        apart.insert(apart.end(), xmp.cbegin(), xmp.cend());
        const std::vector<Segment> there = segmentsOf(written, SegmentKind::Xmp);
        copied.insert(copied.end(), there.cbegin(), there.cend());
    }
    // A colour profile of other colours than the written picture's goes with nothing: neither
    // through Exiv2 nor as the segments stand where Exiv2 can do nothing with them.
    const std::vector<Segment> profile = jpegSource ? segmentsOf(source, SegmentKind::ColourProfile) : std::vector<Segment>();
    if (!profile.empty() && !profileFits(jpegProfileStart(source, profile), written)) {
        qCInfo(lcModel, "The colour profile describes other colours than the written picture's");
        apart.insert(apart.end(), profile.cbegin(), profile.cend());
        const std::vector<Segment> there = segmentsOf(written, SegmentKind::ColourProfile);
        copied.insert(copied.end(), there.cbegin(), there.cend());
        shortfall.left |= Part::ColourProfile;
    }
    QByteArray from = JpegSegments::without(source, apart);
    QByteArray to = JpegSegments::without(written, copied);
    Parts held;
    const bool carried = carryWithExiv2(from, to, picture, shortfall, held);
    if (!carried) {
        if (jpegSource && jpegWritten) {
            // Exiv2 can do nothing with them: the segments go over as they stand, the EXIF
            // with them.
            if (!exifAsItStands && !exif.empty()) {
                exifAsItStands = true;
                apart.insert(apart.end(), exif.cbegin(), exif.cend());
                from = JpegSegments::without(source, apart);
            }
            to = withMetadataSegmentsOf(to, from);
            shortfall.unread |= jpegParts(from);
            if (const std::optional<JpegSegments::Density> density = JpegSegments::jfifDensity(source))
                to = JpegSegments::withJfifDensity(to, *density);
        } else {
            shortfall.left |= jpegSource ? jpegParts(from) : held;
        }
    } else if (jpegWritten && !exifAsItStands && !exif.empty()) {
        // Exiv2 wrote the block anew from what it read, and drops on the way what it cannot
        // write, or writes it where readers no longer find it: the block then goes over as it
        // stands.
        const std::vector<Segment> rewritten = segmentsOf(to, SegmentKind::Exif);
        if (!ExifBlock::keepsAll(tiffOf(source, exif.front()),
                                 rewritten.empty() ? QByteArray() : tiffOf(to, rewritten.front()))) {
            qCInfo(lcModel, "Exiv2 would write the EXIF block without some of what readers find in it");
            exifAsItStands = true;
            to = JpegSegments::without(to, rewritten);
        } else if (exif.size() > 1) {
            to = withLaterExifOf(to, source, exif);
        }
    }
    // Exiv2 reads and writes the first EXIF segment alone: the written format has no room for
    // the others as they stand.
    if (carried && !exifAsItStands && exif.size() > 1 && !jpegWritten)
        shortfall.left |= Part::Exif;
    if (exifAsItStands && !jpegWritten) {
        shortfall.left |= Part::Exif;
    } else if (exifAsItStands) {
        // A block that goes on past its segment (in one QImageReader takes for its continuation)
        // may hold an orientation no change to the segments can reach: it is gone only when the
        // source, with its blocks set upright, is no longer read as turned.
        if (qtReadsTurned(withEveryExifUpright(source))) {
            qCWarning(lcModel, "The orientation in an EXIF block that cannot be read cannot be reset");
            MetadataShortfall stale;
            stale.staleOrientation = true;
            stale.staleOrientationIn = Part::Exif;
            return stale;
        }
        QByteArray segments;
        for (const Segment &segment : exif)
            segments += segment.bytes(source);
        to = JpegSegments::withSegmentsAtHead(to, segments);
        shortfall.unread |= Part::Exif;
    }
    if (xmpAsItStands && !jpegWritten) {
        shortfall.left |= Part::Xmp;
    } else if (xmpAsItStands) {
        QByteArray segments;
        for (const Segment &segment : xmp)
            segments += segment.bytes(source);
        to = withSegmentsAfterExif(to, segments);
        shortfall.unread |= Part::Xmp;
    }
    // Application data Exiv2 does not know goes over as it stands where the written file lacks
    // it (a picture encoded anew holds none of the source's segments), but for what the written
    // file states anew and what was made for the old picture, which is said.
    if (jpegSource && jpegWritten) {
        bool oldPictureLeft = false;
        to = withSegmentsBeforeTables(to, segmentsToCarry(source, to, oldPictureLeft));
        if (oldPictureLeft)
            shortfall.left |= Part::OldPictureData;
    }
    // Whatever else a JPEG source holds and the written JPEG lacks was dropped on the way (Exiv2
    // drops an IPTC record it cannot read). EXIF that Exiv2 read whole is written without what
    // described the old file alone, which may be all of it.
    if (jpegSource && jpegWritten)
        shortfall.left |= jpegParts(source) & ~jpegParts(to) & ~Parts(Part::Exif) & ~shortfall.unread;
    // Every EXIF block, as Exiv2 wrote it or as it stands, each read by some reader, and the
    // XMP, parsed or not. Whatever the source's orientation turned, the written pixels are the
    // picture as shown.
    if (jpegWritten)
        to = withEveryXmpUpright(withEveryExifUpright(to));
    if (jpegSource && jpegWritten)
        to = withHeadOf(to, source);
    written = to;
    return shortfall;
}

MetadataShortfall::Parts PhotoMetadata::turnedIn(const QByteArray &file)
{
    Parts turned;
    if (qtReadsTurned(file))
        turned |= Part::Exif;
    // Other readers take other orientations than the first Qt finds: any of a JPEG's EXIF
    // blocks, wherever they take one to stand, a later entry or directory, the XMP's, parsed or
    // read as it stands, in its packets and the extensions of its packet.
    for (const auto &[segment, at] : readersExifOf(file)) {
        if (ExifBlock::readsTurned(segment.data(file).mid(at)))
            turned |= Part::Exif;
    }
    setUpExiv2();
    for (const Segment &segment : readersXmpOf(file)) {
        if (xmpSegmentReadsTurned(segment.data(file)))
            turned |= Part::Xmp;
    }
    if (ExtendedXmp::readsTurned(file))
        turned |= Part::Xmp;
    try {
        auto image = openBytes(file);
        if (image.get() == nullptr)
            return turned;
        image->readMetadata();
        // A TIFF's later directories are its other pages, each turned by its own orientation.
        const bool pages = image->mimeType() == "image/tiff";
        for (const Exiv2::Exifdatum &datum : image->exifData()) {
            if (isOrientation(datum) && turns(datum) && (!pages || datum.groupName() == "Image"))
                turned |= Part::Exif;
        }
        const Exiv2::XmpData &xmp = image->xmpData();
        const auto orientation = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
        if (orientation != xmp.end() && turns(*orientation))
            turned |= Part::Xmp;
    } catch (const std::exception &error) {
        qCInfo(lcModel, "Exiv2 cannot read the orientation: %s", error.what());
    }
    return turned;
}

bool PhotoMetadata::readsTurned(const QByteArray &file)
{
    return turnedIn(file) != Parts();
}

QByteArray PhotoMetadata::exifBlockFor(const QByteArray &tiff, const QImage &picture, bool &unread)
{
    setUpExiv2();
    unread = true;
    if (ExifBlock::isWhole(tiff)) {
        try {
            Exiv2::ExifData exif;
            const Exiv2::ByteOrder order = Exiv2::ExifParser::decode(
                exif, reinterpret_cast<const Exiv2::byte *>(tiff.constData()), uint32_t(tiff.size()));
            if (order != Exiv2::invalidByteOrder) {
                updateExif(exif, picture, true);
                Exiv2::Blob blob;
                Exiv2::ExifParser::encode(blob, order, exif);
                const QByteArray rewritten(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size()));
                if (ExifBlock::keepsAll(tiff, rewritten)) {
                    unread = false;
                    return ExifBlock::withOrientationUpright(rewritten);
                }
                qCInfo(lcModel, "Exiv2 would write the EXIF block without some of what readers find in it");
            }
        } catch (const std::exception &error) {
            qCWarning(lcModel, "Exiv2 cannot bring the EXIF block up to date: %s", error.what());
        }
    }
    return ExifBlock::withOrientationUpright(tiff);
}

QByteArray PhotoMetadata::xmpPacketFor(const QByteArray &packet, const QImage &picture, bool &unread)
{
    setUpExiv2();
    unread = true;
    try {
        Exiv2::XmpData xmp;
        std::string text;
        if (Exiv2::XmpParser::decode(xmp, std::string(packet.constData(), size_t(packet.size()))) == 0) {
            // A packet of no properties has nothing to bring up to date.
            if (xmp.empty()) {
                unread = false;
                return packet;
            }
            updateXmp(xmp, picture);
            if (Exiv2::XmpParser::encode(text, xmp, Exiv2::XmpParser::useCompactFormat) == 0) {
                unread = false;
                return XmpText::withOrientationUpright(QByteArray::fromStdString(text));
            }
        }
    } catch (const std::exception &error) {
        qCWarning(lcModel, "Exiv2 cannot bring the XMP packet up to date: %s", error.what());
    }
    return XmpText::withOrientationUpright(packet);
}
