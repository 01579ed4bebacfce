/*
 * Builds test files byte by byte: APNG from frame recipes, a small little-endian DNG, HEIF through
 * libheif's HEVC encoder, and PSD with raw or PackBits rows, plus a four-level quarter picture and
 * a way to tell how its quarters ended up. The PNG path wraps payloads with pngChunk and takes
 * compressed pixel data from the IDAT chunks of Qt's own PNG output. The DNG path collects TIFF
 * entries per directory, and writeIfd lays each directory at the end of the file with oversized
 * values right after it. The HEIF path collects libheif's output through a writer callback.
 */
#include "formatfixtures.h"

#include <QBuffer>
#include <QtEndian>

#include <libheif/heif.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace FormatFixtures {

// Most significant byte first: 0x12345678 gives 12 34 56 78.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

namespace {

// Used for the eight-byte layer and mask length of PSD version 2.
QByteArray be64(quint64 value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// fcTL payload of 26 bytes: five 32-bit fields (sequence, width, height, x, y), two 16-bit delay
// parts, then one byte each for dispose and blend; the size comes from the frame's own picture.
QByteArray frameControl(quint32 sequence, const ApngFrameRecipe &frame)
{
    return be32(sequence) + be32(quint32(frame.image.width())) + be32(quint32(frame.image.height()))
           + be32(quint32(frame.x)) + be32(quint32(frame.y)) + be16(frame.delayNum)
           + be16(frame.delayDen) + QByteArray(1, char(frame.dispose))
           + QByteArray(1, char(frame.blend));
}

// Thirteen bytes: width and height as 32-bit values, then five single bytes.
QByteArray ihdr(QSize size)
{
    // 8-bit RGBA, no interlace: what Qt writes for Format_ARGB32.
    return be32(quint32(size.width())) + be32(quint32(size.height())) + QByteArray("\x08\x06\0\0\0", 5);
}

} // namespace

// The CRC covers type and data but not the length, and the length counts data only; an empty IEND
// thus makes 12 bytes.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(body.constData()),
                            uInt(body.size()));
    return be32(quint32(data.size())) + body + be32(quint32(crc));
}

QList<QPair<QByteArray, QByteArray>> pngChunks(const QByteArray &png)
{
    QList<QPair<QByteArray, QByteArray>> chunks;
    // Skips the eight-byte signature.
    qsizetype at = 8;
    // Each chunk needs 12 bytes of length, type and CRC; a length running past the end pushes at
    // beyond the size and ends the loop after taking whatever mid can give.
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += 12 + qsizetype(length);
    }
    return chunks;
}

QByteArray pngImageData(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Converted so the IDAT data matches the 8-bit RGBA header that ihdr declares.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    QByteArray data;
    for (const auto &chunk : pngChunks(png)) {
        if (chunk.first == "IDAT")
            data += chunk.second;
    }
    return data;
}

QByteArray apng(const ApngRecipe &recipe)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    out += pngChunk("IHDR", ihdr(recipe.canvas));
    // A negative declaredFrames means the real count; any other value lets acTL claim a different
    // number.
    const quint32 declared = recipe.declaredFrames < 0 ? quint32(recipe.frames.size())
                                                      : quint32(recipe.declaredFrames);
    const QByteArray actl = pngChunk("acTL", be32(declared) + be32(recipe.playCount));
    if (!recipe.actlAfterIdat)
        out += actl;
    // One counter shared by fcTL and fdAT. With a hidden default and two frames: fcTL 0, fdAT 1,
    // fcTL 2, fdAT 3; without one: fcTL 0 before IDAT, then fcTL 1, fdAT 2.
    quint32 sequence = 0;
    int first = 0;
    // IDAT with no fcTL before it stays outside the animation, so every frame goes to fdAT;
    // otherwise the first frame's fcTL precedes IDAT and the loop starts at the second frame.
    if (!recipe.hiddenDefault.isNull()) {
        out += pngChunk("IDAT", pngImageData(recipe.hiddenDefault));
    } else if (!recipe.frames.isEmpty()) {
        out += pngChunk("fcTL", frameControl(sequence++, recipe.frames.first()));
        out += pngChunk("IDAT", pngImageData(recipe.frames.first().image));
        first = 1;
    }
    if (recipe.actlAfterIdat)
        out += actl;
    for (int i = first; i < recipe.frames.size(); ++i) {
        out += pngChunk("fcTL", frameControl(sequence++, recipe.frames.at(i)));
        // fdAT carries its own sequence number ahead of the same compressed data as IDAT.
        out += pngChunk("fdAT", be32(sequence++) + pngImageData(recipe.frames.at(i).image));
    }
    out += pngChunk("IEND", {});
    return out;
}

namespace {

// Little-endian TIFF writer: entries are collected per IFD, values that do not fit four bytes
// go to an area after the IFD.
struct TiffEntry
{
    quint16 tag;
    quint16 type; // 1 BYTE, 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL, 10 SRATIONAL
    // Number of values, not bytes: three SHORTs give 3 and six bytes.
    quint32 count;
    // Already little-endian bytes, exactly count values of the type's size.
    QByteArray value;
};

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Two values fit in four bytes and stay inline; three, as for bits per sample in IFD0, go to the
// area after the IFD.
TiffEntry shortEntry(quint16 tag, QList<quint16> values)
{
    QByteArray bytes;
    for (quint16 v : values)
        bytes += le16(v);
    return {tag, 3, quint32(values.size()), bytes};
}

TiffEntry longEntry(quint16 tag, quint32 value)
{
    return {tag, 4, 1, le32(value)};
}

// The count includes the closing NUL: "Korvane" is 7 characters, count 8, stored outside the IFD.
TiffEntry asciiEntry(quint16 tag, const QByteArray &text)
{
    return {tag, 2, quint32(text.size() + 1), text + '\0'};
}

// Eight bytes per value, numerator then denominator, so even one value goes outside the IFD;
// signed values are stored as their two's-complement bit patterns.
TiffEntry rationalEntry(quint16 tag, quint16 type, QList<QPair<qint32, qint32>> values)
{
    QByteArray bytes;
    for (const auto &v : values)
        bytes += le32(quint32(v.first)) + le32(quint32(v.second));
    return {tag, type, quint32(values.size()), bytes};
}

// Writes an IFD at offset (which must be the current end of file); answers the offsets at which
// the entries' values landed, by tag.
void writeIfd(QByteArray &file, QList<TiffEntry> entries, quint32 nextIfd = 0)
{
    // TIFF requires ascending tags, and callers need not supply them so: IFD0 lists 50721 and
    // 50728 before 50718.
    std::sort(entries.begin(), entries.end(),
              [](const TiffEntry &a, const TiffEntry &b) { return a.tag < b.tag; });
    const quint32 start = quint32(file.size());
    // Where the value area begins: 2 bytes of count, 12 per entry, 4 for the next offset; 15
    // entries at offset S put it at S + 186.
    quint32 extra = start + 2 + quint32(entries.size()) * 12 + 4;
    QByteArray ifd = le16(quint16(entries.size()));
    QByteArray area;
    for (const TiffEntry &e : entries) {
        ifd += le16(e.tag) + le16(e.type) + le32(e.count);
        // Short values sit left-justified in the four-byte field, padded with zeros.
        if (e.value.size() <= 4) {
            ifd += e.value + QByteArray(4 - e.value.size(), '\0');
        } else {
            ifd += le32(extra + quint32(area.size()));
            area += e.value;
            // Keeps each following value at an even offset.
            if (area.size() % 2)
                area += '\0';
        }
    }
    // Zero ends the chain of directories.
    ifd += le32(nextIfd);
    file += ifd + area;
}

} // namespace

QByteArray dng(const DngRecipe &recipe)
{
    const QImage preview = recipe.preview.isNull()
                               ? QImage()
                               : recipe.preview.convertToFormat(QImage::Format_RGB888);
    QByteArray previewBytes;
    if (recipe.jpegPreview && !preview.isNull()) {
        QBuffer buffer(&previewBytes);
        buffer.open(QIODevice::WriteOnly);
        preview.save(&buffer, "JPEG", 95);
    }
    // The loop condition keeps uncompressed rows out when JPEG is chosen; a null preview has
    // height 0 and adds nothing.
    for (int y = 0; y < preview.height() && !recipe.jpegPreview; ++y) {
        const QByteArray row(reinterpret_cast<const char *>(preview.constScanLine(y)),
                             preview.width() * 3);
        if (recipe.previewBits == 16) {
            for (char sample : row)
                previewBytes += le16(quint16(uchar(sample) << 8 | 0x11));
        } else {
            previewBytes += row;
        }
    }
    QByteArray rawBytes;
    // One 16-bit sample per site. A sensor picture's grey times 16 spans 0 to 4080, under the
    // white level of 4095; otherwise every site gets rawValue, except that even-row, even-column
    // sites take a nonzero redSiteValue.
    for (int y = 0; y < recipe.rawSize.height(); ++y) {
        for (int x = 0; x < recipe.rawSize.width(); ++x) {
            const bool redSite = y % 2 == 0 && x % 2 == 0;
            if (!recipe.sensor.isNull())
                rawBytes += le16(quint16(qGray(recipe.sensor.pixel(x, y)) * 16));
            else
                rawBytes += le16(redSite && recipe.redSiteValue ? recipe.redSiteValue
                                                                 : recipe.rawValue);
        }
    }

    // Layout: header, pixel data, SubIFD, IFD0.
    QByteArray file = QByteArray("II", 2) + le16(42) + le32(0);
    // Directly after the eight-byte header, so this is always 8.
    const quint32 previewOffset = quint32(file.size());
    file += previewBytes;
    const quint32 rawOffset = quint32(file.size());
    file += rawBytes;
    // Pads so the SubIFD starts at an even offset.
    if (file.size() % 2)
        file += '\0';

    const quint32 subIfdOffset = quint32(file.size());
    // The raw picture: full resolution, 16 bits, uncompressed, photometric CFA, one strip holding
    // every row, a 2 by 2 CFA pattern and white level 4095.
    writeIfd(file, {
        longEntry(254, 0),
        longEntry(256, quint32(recipe.rawSize.width())),
        longEntry(257, quint32(recipe.rawSize.height())),
        shortEntry(258, {16}),
        shortEntry(259, {1}),
        shortEntry(262, {32803}),
        longEntry(273, rawOffset),
        shortEntry(277, {1}),
        longEntry(278, quint32(recipe.rawSize.height())),
        longEntry(279, quint32(rawBytes.size())),
        shortEntry(284, {1}),
        shortEntry(33421, {2, 2}),
        {33422, 1, 4, QByteArray("\x00\x01\x01\x02", 4)},
        shortEntry(50714, {0}),
        longEntry(50717, 4095),
    });
    if (file.size() % 2)
        file += '\0';

    const quint32 ifd0Offset = quint32(file.size());
    // A null preview still declares 1 by 1, with a strip byte count of 0.
    const QSize previewSize = preview.isNull() ? QSize(1, 1) : preview.size();
    // A JPEG preview is declared as 8 bits whatever previewBits says.
    const quint16 bits = recipe.jpegPreview ? 8 : quint16(recipe.previewBits);
    // IFD0 is written last because it points at the SubIFD through tag 330, whose offset is known
    // only now.
    QList<TiffEntry> ifd0 = {
        longEntry(254, 1),
        longEntry(256, quint32(previewSize.width())),
        longEntry(257, quint32(previewSize.height())),
        shortEntry(258, {bits, bits, bits}),
        shortEntry(259, {quint16(recipe.jpegPreview ? 7 : 1)}),
        shortEntry(262, {quint16(recipe.jpegPreview ? 6 : 2)}),
        asciiEntry(271, "Korvane"),
        asciiEntry(272, "Fixture One"),
        longEntry(273, previewOffset),
        shortEntry(274, {recipe.orientation}),
        shortEntry(277, {3}),
        longEntry(278, quint32(previewSize.height())),
        longEntry(279, quint32(previewBytes.size())),
        shortEntry(284, {1}),
        longEntry(330, subIfdOffset),
        {50706, 1, 4, QByteArray("\x01\x04\x00\x00", 4)},
        asciiEntry(50708, "Korvane Fixture One"),
        rationalEntry(50721, 10, {{1, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {0, 1}, {0, 1},
                                  {0, 1}, {1, 1}}),
        rationalEntry(50728, 5, {{1, 1}, {1, 1}, {1, 1}}),
        rationalEntry(50718, 5, {{recipe.pixelScale.width(), 1}, {recipe.pixelScale.height(), 1}}),
        shortEntry(50778, {21}),
    };
    writeIfd(file, ifd0);
    // The header's IFD0 offset, left as zero at bytes 4 to 7, is filled in now that the position
    // is known.
    qToLittleEndian(ifd0Offset, file.data() + 4);
    return file;
}

namespace {

// libheif's write callback: appends each block to the QByteArray passed as userData, here out, and
// returns success so writing goes on.
heif_error collectBytes(heif_context *, const void *data, size_t size, void *userData)
{
    static_cast<QByteArray *>(userData)->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// EXIF as HEIF stores it: a TIFF header and IFD0 with the orientation tag alone.
QByteArray exifWithOrientation(int orientation)
{
    // 26 bytes: header and IFD offset 8, an entry count of 1, one 12-byte SHORT entry for tag 274
    // with its value padded to four bytes, and a next offset of 0.
    return QByteArray("II*\0", 4) + le32(8) + le16(1) + le16(274) + le16(3) + le32(1)
           + le16(quint16(orientation)) + le16(0) + le32(0);
}

} // namespace

namespace {

// The picture as a libheif image, 8-bit RGBA.
heif_image *heifImage(const QImage &picture)
{
    // RGBA8888 keeps bytes in R, G, B, A memory order on any platform, as interleaved RGBA
    // expects.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    heif_image *image = nullptr;
    heif_image_create(rgba.width(), rgba.height(), heif_colorspace_RGB,
                      heif_chroma_interleaved_RGBA, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgba.width(), rgba.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgba.constScanLine(y), size_t(rgba.width()) * 4);
    return image;
}

} // namespace

QImage quarters(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    const int levels[] = {230, 165, 100, 35};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Index 0 top left, 1 top right, 2 bottom left, 3 bottom right: levels 230, 165, 100,
            // 35. A width of 5 puts columns 0 and 1 on the left.
            const int level = levels[(y < halfHeight ? 0 : 2) + (x < halfWidth ? 0 : 1)];
            image.setPixel(x, y, qRgb(level, level, level));
        }
    return image;
}

QList<int> quartersByLightness(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QList<QPair<double, int>> lightness;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The middle half of each quarter: clear of the edges, where scaling blends the levels.
        const int w = image.width() / 2;
        const int h = image.height() / 2;
        // Width 100 gives w 50; quarter 1 then averages columns 62 to 86.
        const QRect area(quarter % 2 * w + w / 4, quarter / 2 * h + h / 4, qMax(1, w / 2),
                         qMax(1, h / 2));
        double sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                sum += qGray(image.pixel(x, y));
        // Negated, so the ascending sort lists the lightest first; an unchanged quarters picture
        // gives 0, 1, 2, 3, and one turned half a circle gives 3, 2, 1, 0. Equal means fall back
        // to quarter index.
        lightness.append({-sum / (area.width() * area.height()), quarter});
    }
    std::sort(lightness.begin(), lightness.end());
    QList<int> order;
    for (const auto &entry : lightness)
        order.append(entry.second);
    return order;
}

// Returns empty bytes when no HEVC encoder is available or any encoding step fails; nothing
// partial is written.
QByteArray heif(const QList<QImage> &pictures, int orientation, int exifOrientation,
                const HeifThumbnail &thumbnail)
{
    QByteArray out;
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code
        != heif_error_Ok) {
        heif_context_free(context);
        return out;
    }
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_encoding_options *options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation(orientation);
    bool ok = true;
    for (const QImage &picture : pictures) {
        heif_image *image = heifImage(picture);
        heif_image_handle *handle = nullptr;
        // Once a step fails, the short circuit skips encoding of later pictures, though their
        // images are still built and released.
        ok = ok && heif_context_encode_image(context, image, encoder, options, &handle).code
                       == heif_error_Ok;
        if (ok && exifOrientation != 0) {
            const QByteArray exif = exifWithOrientation(exifOrientation);
            ok = heif_context_add_exif_metadata(context, handle, exif.constData(),
                                                int(exif.size())).code == heif_error_Ok;
        }
        // Compares addresses, so only the first list element receives the thumbnail.
        if (ok && !thumbnail.picture.isNull() && &picture == &pictures.first()) {
            // A picture of its own, so that it can differ from the primary in content and boxes.
            heif_encoding_options *thumbnailOptions = heif_encoding_options_alloc();
            thumbnailOptions->image_orientation = heif_orientation(
                thumbnail.orientation ? thumbnail.orientation : orientation);
            heif_image *large = heifImage(thumbnail.picture);
            heif_image_handle *thumbnailHandle = nullptr;
            // Fails too when libheif gives back no handle.
            ok = heif_context_encode_thumbnail(context, large, handle, encoder, thumbnailOptions,
                                               thumbnail.box, &thumbnailHandle).code
                     == heif_error_Ok
                 && thumbnailHandle;
            if (thumbnailHandle)
                heif_image_handle_release(thumbnailHandle);
            heif_image_release(large);
            heif_encoding_options_free(thumbnailOptions);
        }
        if (handle)
            heif_image_handle_release(handle);
        heif_image_release(image);
    }
    heif_encoding_options_free(options);
    heif_encoder_release(encoder);
    // Zero-initialised, with version 1 and collectBytes writing into out.
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = collectBytes;
    if (ok)
        heif_context_write(context, &writer, &out);
    heif_context_free(context);
    return out;
}

// Literal runs only: each up to 128 bytes behind a header of length minus one, never a repeat run.
// 300 bytes become runs of 128, 128 and 44 with headers 127, 127, 43, 303 bytes in all; empty
// input gives empty output.
QByteArray packBits(const QByteArray &bytes)
{
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size(); at += 128) {
        const QByteArray run = bytes.mid(at, 128);
        out += char(run.size() - 1);
        out += run;
    }
    return out;
}

QByteArray psd(const PsdRecipe &recipe)
{
    // The fixed 26-byte header: signature, version, six reserved zeros, channels, height, width,
    // depth and colour mode.
    QByteArray out = "8BPS" + be16(recipe.version) + QByteArray(6, '\0') + be16(recipe.channels)
                     + be32(recipe.height) + be32(recipe.width) + be16(recipe.depth)
                     + be16(recipe.colorMode);
    out += be32(quint32(recipe.colorModeData.size())) + recipe.colorModeData;
    out += be32(0);                                           // image resources
    // Version 1 uses a four-byte length, any other version eight.
    out += recipe.version == 1 ? be32(0) : be64(0);             // layers and masks
    out += be16(recipe.compression);
    // Depth 1 packs eight pixels per byte, rounded up: width 10 gives 2 bytes; depth 16 with width
    // 10 gives 20.
    const qsizetype rowBytes = recipe.depth == 1 ? (recipe.width + 7) / 8
                                               : qsizetype(recipe.width) * (recipe.depth / 8);
    if (recipe.compression == 1) {
        QByteArray counts;
        QByteArray rows;
        for (const QByteArray &plane : recipe.planes) {
            for (quint32 y = 0; y < recipe.height; ++y) {
                const QByteArray packed = packBits(plane.mid(y * rowBytes, rowBytes));
                counts += recipe.version == 1 ? be16(quint16(packed.size()))
                                            : be32(quint32(packed.size()));
                rows += packed;
            }
        }
        // Every row's byte count for all planes comes first, two bytes each in version 1 and four
        // otherwise, then all packed rows in the same order.
        out += counts + rows;
    } else {
        for (const QByteArray &plane : recipe.planes)
            out += plane;
    }
    return out;
}

} // namespace FormatFixtures
