#include "model/media/photometadata.h"

#include "model/logging.h"
#include "model/media/exivsetup.h"

#include <QBuffer>
#include <QtEndian>
#include <QSize>
#include <QImage>
#include <QImageWriter>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

#if EXIV2_TEST_VERSION(0, 28, 0)
using ExivError = Exiv2::Error;
#else
using ExivError = Exiv2::AnyError;
#endif

// An EXIF thumbnail fits in this square, the usual size cameras write.
constexpr int kThumbnailSide = 160;

// Tags of the first directory that say how the source file lays out its pixels: they belong to
// the written file's own encoder, never to the copy.
// The containers of XMP, IPTC and Photoshop data in a TIFF go too: those are carried as such.
constexpr std::array<std::string_view, 27> kLayoutTags = {
    "NewSubfileType", "SubfileType", "ImageWidth", "ImageLength", "BitsPerSample", "Compression",
    "PhotometricInterpretation", "FillOrder", "StripOffsets", "SamplesPerPixel", "RowsPerStrip",
    "StripByteCounts", "PlanarConfiguration", "Predictor", "TileWidth", "TileLength",
    "TileOffsets", "TileByteCounts", "ExtraSamples", "SampleFormat", "JPEGTables",
    "JPEGInterchangeFormat", "JPEGInterchangeFormatLength", "InterColorProfile", "XMLPacket",
    "IPTCNAA", "ImageResources"};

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

bool isLayoutDatum(const Exiv2::Exifdatum &datum)
{
    const std::string group = datum.groupName();
    if (group == "Thumbnail" || group.rfind("SubImage", 0) == 0)
        return true;
    if (group != "Image")
        return false;
    const std::string tag = datum.tagName();
    return std::find(kLayoutTags.cbegin(), kLayoutTags.cend(), tag) != kLayoutTags.cend();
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
    return writer.write(small) ? buffer.data() : QByteArray();
}

void updateExif(Exiv2::ExifData &exif, const QImage &picture, bool thumbnailKept)
{
    const bool hadThumbnail = Exiv2::ExifThumbC(exif).copy().size_ > 0;
    for (auto it = exif.begin(); it != exif.end();) {
        if (isLayoutDatum(*it))
            it = exif.erase(it);
        else
            ++it;
    }
    if (exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")) != exif.end())
        exif["Exif.Image.Orientation"] = uint16_t(1);
    if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif.end())
        exif["Exif.Photo.PixelXDimension"] = uint32_t(picture.width());
    if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension")) != exif.end())
        exif["Exif.Photo.PixelYDimension"] = uint32_t(picture.height());
    if (hadThumbnail && thumbnailKept && !exif.empty()) {
        const QByteArray thumbnail = thumbnailOf(picture);
        if (!thumbnail.isEmpty())
            Exiv2::ExifThumb(exif).setJpegThumbnail(
                reinterpret_cast<const Exiv2::byte *>(thumbnail.constData()),
                static_cast<long>(thumbnail.size()));
    }
}

void updateXmp(Exiv2::XmpData &xmp, const QImage &picture)
{
    const auto setIfPresent = [&xmp](const char *key, const std::string &value) {
        if (xmp.findKey(Exiv2::XmpKey(key)) != xmp.end())
            xmp[key] = value;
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

// Puts the colour profile into a WebP file as its ICCP chunk, right after the extended header
// (made when the file is a simple one). Exiv2 0.27 writes that chunk under a wrong name in some
// files, which leaves a file with two headers; this is done here instead. False when the file
// is not a WebP laid out as expected.
bool insertWebpProfile(QByteArray &file, const QByteArray &profile, QSize size)
{
    constexpr qsizetype kFirstChunk = 12;
    constexpr quint8 kProfileFlag = 0x20;
    constexpr quint8 kAlphaFlag = 0x10;
    if (file.size() < kFirstChunk + 8 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP"
        || profile.isEmpty() || file.contains("ICCP")) {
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

} // namespace

bool PhotoMetadata::carry(const QByteArray &source, QByteArray &written, const QImage &picture)
{
    setUpExiv2();
    try {
        auto from = openBytes(source);
        if (from.get() == nullptr)
            return true; // a format Exiv2 does not know holds nothing it could carry
        from->readMetadata();
        const bool hasIcc = from->iccProfileDefined();
        if (from->exifData().empty() && from->iptcData().empty() && from->xmpData().empty()
            && from->comment().empty() && !hasIcc) {
            return true;
        }
        auto to = openBytes(written);
        if (to.get() == nullptr) {
            qCInfo(lcModel, "The written format keeps no metadata");
            return false;
        }
        if (writes(*to, Exiv2::mdExif)) {
            Exiv2::ExifData exif = from->exifData();
            // A TIFF keeps a thumbnail as a second picture of its own; that is not made here.
            updateExif(exif, picture, to->mimeType() != "image/tiff");
            to->setExifData(exif);
        }
        if (writes(*to, Exiv2::mdIptc))
            to->setIptcData(from->iptcData());
        if (writes(*to, Exiv2::mdXmp)) {
            Exiv2::XmpData xmp = from->xmpData();
            updateXmp(xmp, picture);
            to->setXmpData(xmp);
        }
        if (writes(*to, Exiv2::mdComment) && !from->comment().empty())
            to->setComment(from->comment());
        const bool webp = to->mimeType() == "image/webp";
        // Exiv2 lists the profile among no format's writable kinds; the formats it writes take it.
        if (hasIcc && !webp) {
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
        QByteArray carried(reinterpret_cast<const char *>(result.pData_), result.size_);
        if (hasIcc && webp
            && !insertWebpProfile(carried,
                                  QByteArray(reinterpret_cast<const char *>(from->iccProfile()->pData_),
                                             from->iccProfile()->size_),
                                  picture.size())) {
            qCWarning(lcModel, "The colour profile cannot be put into the WebP file");
        }
        written = carried;
        return true;
    } catch (const ExivError &error) {
        qCWarning(lcModel, "Cannot carry the metadata over: %s", error.what());
    } catch (const std::exception &error) {
        qCWarning(lcModel, "Cannot carry the metadata over: %s", error.what());
    }
    return false;
}
