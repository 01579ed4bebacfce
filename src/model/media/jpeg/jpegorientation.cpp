/*
 * Finds the transformation that turns a picture upright. For a JPEG, the first EXIF APP1 block is
 * fetched through JpegSegments, and its TIFF header and first directory are parsed for the
 * orientation tag. That value is then mapped to Qt's transformation flags, while other formats
 * defer to QImageReader.
 */
#include "model/media/jpeg/jpegorientation.h"

#include "model/media/jpeg/jpegsegments.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QtEndian>

namespace JpegOrientation {

namespace {

constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kShort = 3;
constexpr qsizetype kEntrySize = 12;

// The orientation in the first directory of tiff (an EXIF block after its signature): the first
// entry of the tag, when it holds one short from 1 to 8; else 0.
int firstDirectoryOrientation(const QByteArray &tiff)
{
    const auto *data = reinterpret_cast<const uchar *>(tiff.constData());
    const qsizetype size = tiff.size();
    if (size < 8)
        return 0;
    // The byte order mark: "II" reads little-endian and "MM" big-endian; anything else is no TIFF
    // block.
    const bool little = data[0] == 'I' && data[1] == 'I';
    if (!little && !(data[0] == 'M' && data[1] == 'M'))
        return 0;
    const auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint16>(data + at) : qFromBigEndian<quint16>(data + at);
    };
    const auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint32>(data + at) : qFromBigEndian<quint32>(data + at);
    };
    if (u16(2) != 42)
        return 0;
    const quint32 directory = u32(4);
    // The directory's two-byte entry count must lie inside the block; size - 2 cannot underflow
    // since size is at least 8.
    if (directory > quint32(size - 2))
        return 0;
    const qsizetype count = u16(directory);
    for (qsizetype i = 0; i < count; ++i) {
        // Entries follow the count, 12 bytes each; for example, with the directory at 8, entry 1
        // starts at 8 + 2 + 12 = 22.
        const qsizetype at = qsizetype(directory) + 2 + i * kEntrySize;
        // An entry cut short by the block's end is none.
        if (at + kEntrySize > size)
            return 0;
        if (u16(at) != kOrientationTag)
            continue;
        const quint16 value = u16(at + 8);
        // Only the first orientation entry counts: a wrong type, a count other than one, or a
        // value outside 1 to 8 gives 0 without searching on.
        return u16(at + 2) == kShort && u32(at + 4) == 1 && value >= 1 && value <= 8 ? value : 0;
    }
    return 0;
}

// The transformations of an EXIF orientation value (1 to 8; none for any other), as Qt's
// readers give them.
int transformationOf(int orientation)
{
    switch (orientation) {
    case 2:
        return QImageIOHandler::TransformationMirror;
    case 3:
        return QImageIOHandler::TransformationRotate180;
    case 4:
        return QImageIOHandler::TransformationFlip;
    case 5:
        return QImageIOHandler::TransformationFlipAndRotate90;
    case 6:
        return QImageIOHandler::TransformationRotate90;
    case 7:
        return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8:
        return QImageIOHandler::TransformationRotate270;
    default:
        return QImageIOHandler::TransformationNone;
    }
}

} // namespace

int transformation(QIODevice &device)
{
    // The literal's own terminating null supplies the sixth byte, so the view holds "Exif" and two
    // zeros.
    static constexpr char kSignature[] = "Exif\0";
    const QByteArrayView signature(kSignature, 6);
    const std::optional<QByteArray> exif = JpegSegments::firstData(device, JpegSegments::kApp1, signature);
    // The signature is dropped so the TIFF header starts at offset 0, since offsets inside it are
    // counted from there.
    return exif ? transformationOf(firstDirectoryOrientation(exif->mid(signature.size()))) : 0;
}

int ofPicture(QImageReader &reader, QIODevice &device)
{
    const QByteArray format = reader.format();
    if (format == "jpg" || format == "jpeg")
        return device.seek(0) ? transformation(device) : 0;
    return reader.supportsOption(QImageIOHandler::ImageTransformation) ? int(reader.transformation()) : 0;
}

int ofPicture(QImageReader &reader, const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    return buffer.open(QIODevice::ReadOnly) ? ofPicture(reader, buffer) : 0;
}

} // namespace JpegOrientation
