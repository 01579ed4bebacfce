#include "model/media/save/formatkeeping.h"

#include "model/logging.h"
#include "model/media/save/bmp/bmpsave.h"
#include "model/media/save/heif/heifsave.h"
#include "model/media/save/icon/icnssave.h"
#include "model/media/save/icon/icosave.h"
#include "model/media/save/png/pngsave.h"
#include "model/media/save/tiff/tiffsave.h"
#include "model/media/save/webp/webpsave.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace FormatKeeping {

namespace {

using Held = MetadataShortfall::Held;
using Helds = MetadataShortfall::Helds;

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// WebP: a RIFF file whose first picture chunk says lossy (VP8) or lossless (VP8L).
Holdings webpHoldings(const QByteArray &file)
{
    Holdings held;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP")
        return held;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray type = file.mid(at, 4);
        const quint32 size = le32(file, at + 4);
        if (type == "VP8X" && size >= 1 && at + 9 <= file.size())
            held.alpha = held.alpha || (file.at(at + 8) & 0x10);
        if (type == "ALPH")
            held.alpha = true;
        if (type == "VP8L") {
            held.ownCompression = true;
            // The lossless bit stream says in its header whether its alpha is used.
            if (at + 13 <= file.size())
                held.alpha = held.alpha || (le32(file, at + 9) >> 28 & 1);
            break;
        }
        if (type == "VP8 ")
            break;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return held;
}

// BMP: a picture of 32 bits whose header gives an alpha mask.
Holdings bmpHoldings(const QByteArray &file)
{
    Holdings held;
    if (file.size() < 54 || !file.startsWith("BM"))
        return held;
    const quint32 header = le32(file, 14);
    const quint16 bits = le16(file, 28);
    const quint32 compression = le32(file, 30);
    // BI_BITFIELDS or BI_ALPHABITFIELDS with a header that holds the alpha mask (56 bytes and up).
    if (bits == 32 && header >= 56 && (compression == 3 || compression == 6) && file.size() >= 14 + 56)
        held.alpha = le32(file, 14 + 52) != 0;
    return held;
}

using Inspector = Holdings (*)(const QByteArray &);
using Writer = Written (*)(const Request &);

Written qtWriter(const Request &request);

// A TIFF's pages written back; another format's picture becomes a TIFF of one page, whose
// metadata the save carries after.
Written tiffWriter(const Request &request)
{
    return TiffSave::isTiff(request.source) ? TiffSave::write(request) : qtWriter(request);
}

// What each format's file may hold, and what its writer keeps of it.
struct Entry {
    const char *format;
    Inspector inspect;
    Helds keeps;
    Writer writer;
};

const Entry kEntries[] = {
    {"jpeg", nullptr, {}, qtWriter},
    {"png", nullptr, Helds(Held::Alpha) | Held::BitDepth, PngSave::write},
    {"tiff", TiffSave::holdingsOf,
     Helds(Held::Pages) | Held::BitDepth | Held::ColourModel | Held::Alpha | Held::Compression, tiffWriter},
    {"webp", webpHoldings, Helds(Held::Alpha) | Held::Compression, WebpSave::write},
    {"bmp", bmpHoldings, Held::Alpha, BmpSave::write},
    {"ico", IcoSave::holdings, Helds(Held::Alpha) | Held::Sizes, IcoSave::writeIcon},
    {"cur", IcoSave::holdings, Helds(Held::Alpha) | Held::Sizes, IcoSave::writeCursor},
    {"icns", IcnsSave::holdings, Helds(Held::Alpha) | Held::Sizes, IcnsSave::write},
    {"heif", HeifSave::holdings, Helds(Held::Alpha) | Held::BitDepth | Held::Images, HeifSave::write},
    {"avif", HeifSave::holdings, Helds(Held::Alpha) | Held::BitDepth | Held::Images, HeifSave::write},
};

const Entry *entryOf(const QByteArray &format)
{
    const QByteArray name = formatName(format);
    for (const Entry &entry : kEntries) {
        if (name == entry.format)
            return &entry;
    }
    return nullptr;
}

Written qtWriter(const Request &request)
{
    Written written;
    written.bytes = encode(request.picture, formatName(request.format), request.quality);
    return written;
}

void countHeld(const Holdings &held, MetadataShortfall &shortfall)
{
    shortfall.held = {held.pages, held.sizes, held.images, held.bitsPerSample};
}

} // namespace

QByteArray formatName(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    if (lower == "jpg" || lower == "jpe" || lower == "jfif" || lower == "mpo")
        return QByteArrayLiteral("jpeg");
    if (lower == "tif")
        return QByteArrayLiteral("tiff");
    if (lower == "heic" || lower == "hif" || lower == "heics" || lower == "heifs")
        return QByteArrayLiteral("heif");
    return lower;
}

Holdings holdingsOf(const QByteArray &file, const QByteArray &format)
{
    const Entry *entry = entryOf(format);
    return entry && entry->inspect && !file.isEmpty() ? entry->inspect(file) : Holdings();
}

bool canWrite(const QByteArray &format)
{
    const QByteArray name = formatName(format);
    return !name.isEmpty() && QImageWriter::supportedImageFormats().contains(name);
}

Helds keptBy(const QByteArray &format)
{
    const Entry *entry = entryOf(format);
    return entry ? entry->keeps : Helds();
}

Helds notKept(const Holdings &holdings, Helds kept)
{
    Helds lost;
    if (holdings.pages > 1)
        lost |= Held::Pages;
    if (holdings.sizes > 1)
        lost |= Held::Sizes;
    if (holdings.images > 1)
        lost |= Held::Images;
    if (holdings.bitsPerSample != 8)
        lost |= Held::BitDepth;
    if (holdings.cmyk)
        lost |= Held::ColourModel;
    if (holdings.alpha)
        lost |= Held::Alpha;
    if (holdings.ownCompression)
        lost |= Held::Compression;
    return lost & ~kept;
}

QByteArray encode(const QImage &image, const QByteArray &format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        qCWarning(lcModel, "Cannot encode the picture as %s: %s", format.constData(),
                  qUtf8Printable(writer.errorString()));
        return {};
    }
    return buffer.data();
}

Written write(const Request &request)
{
    const Entry *entry = entryOf(request.format);
    MetadataShortfall judged;
    if (!request.source.isEmpty()) {
        const Holdings held = holdingsOf(request.source, request.sourceFormat);
        const Helds lost = notKept(held, entry ? entry->keeps : Helds());
        if (lost) {
            countHeld(held, judged);
            if (formatName(request.sourceFormat) == formatName(request.format)) {
                qCWarning(lcModel, "Not saving: the %s writer cannot keep what the file holds (0x%x)",
                          formatName(request.format).constData(), unsigned(lost.toInt()));
                judged.unkept = lost;
                return {QByteArray(), judged, false};
            }
            judged.notConverted = lost;
        }
    }
    Written written = entry ? entry->writer(request) : qtWriter(request);
    if (written.shortfall.unkept) {
        written.bytes.clear();
        return written;
    }
    if (judged.notConverted) {
        written.shortfall.notConverted |= judged.notConverted;
        written.shortfall.held = judged.held;
    }
    return written;
}

} // namespace FormatKeeping
