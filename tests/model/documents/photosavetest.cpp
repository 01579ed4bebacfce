#include "common/craftedexif.h"
#include "common/documentedits.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/trailerfixtures.h"
#include "imageformats/formatfixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/metadata/exifblock.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpegcoding.h"
#include "model/media/jpeg/jpegpictureend.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/mediakinds.h"
#include "model/media/pngchunks.h"
#include "model/media/save/formatkeeping.h"

#include <QColorSpace>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = EditGeometry::Step;

// What a program printed on its standard output; empty when it failed.
QByteArray outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAllStandardOutput();
}

// The metadata fields exiv2 reads in a file, by key, with their interpreted values.
QMap<QString, QString> fieldsOf(const QString &path)
{
    QMap<QString, QString> fields;
    const QByteArray text = outputOf(QStringLiteral("exiv2"), {QStringLiteral("-PEIXkt"), path});
    for (const QByteArray &line : text.split('\n')) {
        const QString entry = QString::fromUtf8(line).trimmed();
        const int gap = entry.indexOf(QLatin1Char(' '));
        if (gap > 0)
            fields.insert(entry.left(gap), entry.mid(gap).trimmed());
    }
    return fields;
}

QByteArray commentOf(const QString &path)
{
    return outputOf(QStringLiteral("exiv2"), {QStringLiteral("-pc"), path}).trimmed();
}

QByteArray iccOf(const QString &path)
{
    return outputOf(QStringLiteral("exiv2"), {QStringLiteral("-pC"), path});
}

// The fields a fixture is given, as exiv2's modify commands set them.
const QList<QPair<QString, QString>> kFields = {
    {"Exif.Image.Make", "Korvane Test"},
    {"Exif.Image.Model", "Model 7"},
    {"Exif.Photo.DateTimeOriginal", "2021:05:06 07:08:09"},
    {"Exif.GPSInfo.GPSLatitudeRef", "N"},
    {"Exif.GPSInfo.GPSLatitude", "48/1 51/1 30/1"},
    {"Iptc.Application2.Caption", "A harbour at dawn"},
    {"Xmp.dc.title", "A title"},
};
const QByteArray kComment = "Written by the test";

int maxDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])),
                              std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return worst;
}

// The peak signal-to-noise ratio of a against b over their colour values, in decibels.
double psnr(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            for (const int d : {qRed(p[col]) - qRed(q[col]), qGreen(p[col]) - qGreen(q[col]), qBlue(p[col]) - qBlue(q[col])})
                sum += double(d) * d;
        }
    }
    const double mean = sum / (3.0 * x.width() * x.height());
    return mean == 0 ? 1000 : 10 * std::log10(255.0 * 255.0 / mean);
}

// The mean difference of the colour values, for pictures encoded with loss.
double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

bool samePixels(const QImage &a, const QImage &b)
{
    return !a.isNull() && maxDifference(a, b) == 0;
}

// A file as a reader decodes it, without turning it by its orientation.
QImage storedPixels(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

// The warnings of exiftool's check of a file's structure and metadata, the file's name left out.
QStringList validationWarnings(const QString &path)
{
    QStringList warnings;
    const QByteArray text = outputOf(QStringLiteral("exiftool"), {"-api", "validate", "-warning", "-a", "-s3", path});
    for (const QByteArray &line : text.split('\n')) {
        const QString warning = QString::fromUtf8(line).trimmed();
        if (!warning.isEmpty())
            warnings << warning;
    }
    return warnings;
}

// The same, of the pictures embedded after the file's own too (exiftool -ee).
QStringList embeddedValidationWarnings(const QString &path)
{
    QStringList warnings;
    const QByteArray text = outputOf(QStringLiteral("exiftool"), {"-ee", "-api", "validate", "-warning", "-a", "-s3", path});
    for (const QByteArray &line : text.split('\n')) {
        const QString warning = QString::fromUtf8(line).trimmed();
        if (!warning.isEmpty())
            warnings << warning;
    }
    return warnings;
}

// The warnings of that check of a file that the check of another did not give (before).
QStringList newEmbeddedWarnings(const QStringList &before, const QString &path)
{
    QStringList found;
    for (const QString &warning : embeddedValidationWarnings(path)) {
        if (!before.contains(warning))
            found << warning;
    }
    return found;
}

// What exiftool prints of a tag, each value on its own line, as a list; duplicates kept.
QStringList exiftoolValues(const QString &path, const QString &tag, const QStringList &options = {})
{
    const QString text = QString::fromUtf8(outputOf(QStringLiteral("exiftool"), options + QStringList{"-a", "-s3", "-" + tag, path}));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether the pictures exiftool finds by a JPEG's MPF index lie where it says, each a whole JPEG
// of its length, the first the file's own picture; why not, where they do not.
QString mpfPicturesHoldTrue(const QString &path)
{
    const QByteArray file = Fixtures::readFile(path);
    const QStringList starts = exiftoolValues(path, QStringLiteral("MPImageStart"));
    const QStringList lengths = exiftoolValues(path, QStringLiteral("MPImageLength"));
    if (starts.isEmpty() || starts.size() != lengths.size())
        return QStringLiteral("no index read: %1 starts, %2 lengths").arg(starts.size()).arg(lengths.size());
    if (starts.front() != QLatin1String("0") || lengths.front().toLongLong() != JpegPictureEnd::of(file).value_or(-1))
        return QStringLiteral("the first picture is not the file's own");
    for (int i = 1; i < starts.size(); ++i) {
        const qsizetype start = starts[i].toLongLong();
        const qsizetype length = lengths[i].toLongLong();
        if (start + length > file.size() || JpegPictureEnd::of(QByteArrayView(file).sliced(start, length)) != length)
            return QStringLiteral("picture %1 is not whole at %2 (%3 bytes)").arg(i + 1).arg(start).arg(length);
    }
    return {};
}

// The bytes of the picture a JPEG's MPF index lists at index (counted from 0, the file's own),
// where exiftool finds it; empty where it finds none.
QByteArray mpfPicture(const QString &path, int index)
{
    const QStringList starts = exiftoolValues(path, QStringLiteral("MPImageStart"));
    const QStringList lengths = exiftoolValues(path, QStringLiteral("MPImageLength"));
    if (index >= starts.size() || index >= lengths.size())
        return {};
    return Fixtures::readFile(path).mid(starts[index].toLongLong(), lengths[index].toLongLong());
}

// The JFIF header's unit and densities, as stored; nothing without one.
std::optional<std::array<int, 3>> jfifDensity(const QByteArray &jpeg)
{
    const qsizetype at = jpeg.indexOf(QByteArray("JFIF\0", 5));
    if (at != 6 || jpeg.size() < at + 12)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(jpeg.constData()) + at + 7;
    return std::array<int, 3>{bytes[0], qFromBigEndian<quint16>(bytes + 1), qFromBigEndian<quint16>(bytes + 3)};
}

// The comment segment holding exactly text (no zero byte after it).
QByteArray commentSegment(const QByteArray &text)
{
    QByteArray segment("\xff\xfe\0\0", 4);
    qToBigEndian<quint16>(quint16(text.size() + 2), segment.data() + 2);
    return segment + text + '\xff';
}

// The keywords of a PNG's colour profile chunks, read with the file's own chunk lengths.
QByteArrayList pngProfileNames(const QByteArray &png)
{
    QByteArrayList names;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "iCCP") {
            const QByteArray data = png.mid(at + 8, length);
            names << data.left(data.indexOf('\0'));
        }
        at += 12 + qsizetype(length);
    }
    return names;
}

// The text chunks of a PNG, each as its type and data (keyword, language, translated keyword,
// text), but for the metadata exiv2 keeps as text, which a save writes anew.
QByteArrayList pngTexts(const QByteArray &png)
{
    QByteArrayList texts;
    const std::optional<std::vector<PngChunks::Chunk>> chunks = PngChunks::list(png);
    for (const PngChunks::Chunk &chunk : chunks.value_or(std::vector<PngChunks::Chunk>())) {
        const QByteArray keyword = chunk.keyword(png);
        if ((chunk.type == "tEXt" || chunk.type == "zTXt" || chunk.type == "iTXt")
            && !keyword.startsWith("Raw profile type ") && keyword != "XML:com.adobe.xmp")
            texts << chunk.type + chunk.data(png);
    }
    return texts;
}

// An international text chunk's data: uncompressed, in language, with its keyword translated.
QByteArray itxt(const QByteArray &keyword, const QByteArray &language, const QString &translated,
                const QString &text)
{
    return keyword + QByteArray("\0\0\0", 3) + language + '\0' + translated.toUtf8() + '\0' + text.toUtf8();
}

// What the data of an EXIF and an XMP segment start with.
const QByteArray kExifHeader("Exif\0\0", 6);
const QByteArray kXmpHeader("http://ns.adobe.com/xap/1.0/\0", 29);
// An EXIF segment that ends right after the TIFF byte order and magic number.
const QByteArray kTenByteExif = kExifHeader + QByteArray("II*\0", 4);

using FormatFixtures::be16;
using FormatFixtures::be32;

// An entry of a hand-made EXIF block: its value as stored (big-endian), or the name of the
// directory whose offset it holds, or data put beside the directories whose offset it holds.
struct TiffEntry {
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    QByteArray value;
    QByteArray link;
    QByteArray data;
};

struct TiffDirectory {
    QByteArray name;
    QList<TiffEntry> entries;
    QByteArray next; // the directory after it in the chain
};

constexpr quint16 kAsciiType = 2;
constexpr quint16 kShortType = 3;
constexpr quint16 kLongType = 4;
constexpr quint16 kRationalType = 5;
constexpr quint16 kUndefinedType = 7;

TiffEntry text(quint16 tag, const QByteArray &value)
{
    return {tag, kAsciiType, quint32(value.size() + 1), value + '\0', {}, {}};
}

TiffEntry shortEntry(quint16 tag, quint16 value)
{
    return {tag, kShortType, 1, be16(value), {}, {}};
}

TiffEntry link(quint16 tag, const QByteArray &directory, quint16 type = kLongType)
{
    return {tag, type, 1, {}, directory, {}};
}

// The value of an entry of type, stored big-endian, in order: each number turned round for a
// little-endian block (a rational's two).
QByteArray inOrder(QByteArray value, quint16 type, QSysInfo::Endian order)
{
    int unit = 1;
    if (type == kShortType || type == 8)
        unit = 2;
    else if (type == kLongType || type == kRationalType || type == 9 || type == 10)
        unit = 4;
    if (order == QSysInfo::LittleEndian && unit > 1) {
        for (qsizetype at = 0; at + unit <= value.size(); at += unit)
            std::reverse(value.begin() + at, value.begin() + at + unit);
    }
    return value;
}

// An EXIF block of the directories in order (big-endian by default), laid out one after the
// other from the first (the chain's start), the values of more than four bytes after them all.
// Data put beside the directories goes as it is.
QByteArray tiffBlock(const QList<TiffDirectory> &directories, QSysInfo::Endian order = QSysInfo::BigEndian)
{
    QMap<QByteArray, quint32> offsets;
    quint32 at = 8;
    for (const TiffDirectory &directory : directories) {
        offsets.insert(directory.name, at);
        at += 2 + 12 * quint32(directory.entries.size()) + 4;
    }
    const auto u16 = [order](quint16 value) { return inOrder(be16(value), kShortType, order); };
    const auto u32 = [order](quint32 value) { return inOrder(be32(value), kLongType, order); };
    QByteArray block = QByteArray(order == QSysInfo::BigEndian ? "MM\0*" : "II*\0", 4) + u32(8);
    QByteArray values;
    for (const TiffDirectory &directory : directories) {
        block += u16(quint16(directory.entries.size()));
        for (const TiffEntry &entry : directory.entries) {
            block += u16(entry.tag) + u16(entry.type) + u32(entry.count);
            if (!entry.link.isEmpty()) {
                const quint32 offset = offsets.value(entry.link);
                block += (entry.type == kShortType ? u16(quint16(offset)) + be16(0) : u32(offset));
            } else if (entry.value.size() <= 4 && entry.data.isEmpty()) {
                block += inOrder(entry.value, entry.type, order).leftJustified(4, '\0');
            } else {
                block += u32(at + quint32(values.size()));
                values += entry.data.isEmpty() ? inOrder(entry.value, entry.type, order) : entry.data;
                if (values.size() % 2)
                    values += '\0';
            }
        }
        block += u32(directory.next.isEmpty() ? 0 : offsets.value(directory.next));
    }
    return block + values;
}

// The first directory of the hand-made blocks: a make, an orientation of 6 and a date.
QList<TiffEntry> cameraEntries()
{
    return {text(0x010f, "Korvane Test"), shortEntry(0x0112, 6), text(0x0132, "2021:05:06 07:08:09")};
}

// The thumbnail's directory, named "thumbnail": a small JPEG picture and its resolution, and
// more entries where given. A save makes the thumbnail anew, and so has Exiv2 write the whole
// block anew.
TiffDirectory thumbnailDirectory(const QByteArray &next = {}, const QList<TiffEntry> &more = {})
{
    const QByteArray jpeg = Fixtures::encoded(Fixtures::solidImage(16, 12, Qt::green), "jpg");
    const QByteArray resolution = be32(72) + be32(1);
    QList<TiffEntry> entries{shortEntry(0x0103, 6), {0x011a, kRationalType, 1, resolution, {}, {}},
                             {0x011b, kRationalType, 1, resolution, {}, {}}, shortEntry(0x0128, 2),
                             {0x0201, kLongType, 1, {}, {}, jpeg}, {0x0202, kLongType, 1, be32(quint32(jpeg.size())), {}, {}}};
    entries += more;
    std::sort(entries.begin(), entries.end(), [](const TiffEntry &a, const TiffEntry &b) { return a.tag < b.tag; });
    return {"thumbnail", entries, next};
}

// An EXIF directory with a capture date and an exposure time.
TiffDirectory exifDirectory(const QList<TiffEntry> &more = {})
{
    return {"exif", QList<TiffEntry>{text(0x9003, "2021:05:06 07:08:09"), {0x829a, kRationalType, 1, be32(1) + be32(125), {}, {}}} + more, {}};
}

// The data of a JPEG's APP1 segments that start with signature, in order.
QByteArrayList segmentData(const QByteArray &jpeg, const QByteArray &signature)
{
    QByteArrayList found;
    const auto segments = JpegSegments::list(jpeg);
    for (const JpegSegments::Segment &segment : segments.value_or(std::vector<JpegSegments::Segment>())) {
        if (segment.marker == JpegSegments::kApp1 && segment.data(jpeg).startsWith(signature))
            found << segment.data(jpeg);
    }
    return found;
}

// The JPEG with its APP1 segments that begin with signature replaced, where the first of them
// was, by one APP1 segment holding each of data.
QByteArray withApp1Replaced(const QByteArray &jpeg, const QByteArray &signature, const QByteArrayList &data)
{
    const auto segments = JpegSegments::list(jpeg);
    if (!segments)
        return {};
    std::vector<JpegSegments::Segment> old;
    for (const JpegSegments::Segment &segment : *segments) {
        if (segment.marker == JpegSegments::kApp1 && segment.data(jpeg).startsWith(signature))
            old.push_back(segment);
    }
    if (old.empty())
        return {};
    QByteArray replacement;
    for (const QByteArray &each : data)
        replacement += JpegSegments::make(JpegSegments::kApp1, each);
    QByteArray result = JpegSegments::without(jpeg, old);
    return result.insert(old.front().offset, replacement);
}

// An XMP packet whose description binds the TIFF, Dublin Core and a namespace of no reader's
// ("my") and has the attributes and holds the elements given, with padding before its trailer.
QString xmpPacketText(const QString &attributes, const QString &elements = {})
{
    return QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
                          "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                          "xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                          "xmlns:my=\"http://example.com/my/\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" ")
           + attributes + QLatin1Char('>') + elements + QStringLiteral("</rdf:Description></rdf:RDF></x:xmpmeta>")
           + QString(64, QLatin1Char(' ')) + QStringLiteral("<?xpacket end=\"w\"?>");
}

// text in an encoding of QStringConverter's, with a byte-order mark where asked.
QByteArray encodedText(const QString &text, QStringConverter::Encoding encoding, bool mark)
{
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

const QByteArray kExtensionHeader("http://ns.adobe.com/xmp/extension/\0", 35);

QByteArray md5Of(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper();
}

// The data of the APP1 segments of an extension of a packet, its text cut in two halves, named
// by guid (the digest of the text where none is given).
QByteArrayList extensionChunks(const QByteArray &text, const QByteArray &guid = {})
{
    QByteArrayList chunks;
    const qsizetype half = text.size() / 2;
    for (const qsizetype offset : {qsizetype(0), half}) {
        QByteArray chunk = kExtensionHeader + (guid.isEmpty() ? md5Of(text) : guid) + QByteArray(8, '\0');
        qToBigEndian<quint32>(quint32(text.size()), chunk.data() + kExtensionHeader.size() + 32);
        qToBigEndian<quint32>(quint32(offset), chunk.data() + kExtensionHeader.size() + 36);
        chunks << chunk + text.mid(offset, offset == 0 ? half : -1);
    }
    return chunks;
}

// The text of the extension the chunks of a JPEG's APP1 data hold, joined by their offsets, and
// whether each states the GUID and length of that text and the offset of its part.
QByteArray joinedExtension(const QByteArrayList &app1, bool &consistent)
{
    QList<QPair<quint32, QByteArray>> parts;
    QByteArrayList guids;
    QList<quint32> lengths;
    for (const QByteArray &data : app1) {
        if (!data.startsWith(kExtensionHeader))
            continue;
        guids << data.mid(kExtensionHeader.size(), 32);
        lengths << qFromBigEndian<quint32>(data.constData() + kExtensionHeader.size() + 32);
        parts.append({qFromBigEndian<quint32>(data.constData() + kExtensionHeader.size() + 36), data.mid(kExtensionHeader.size() + 40)});
    }
    std::sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QByteArray text;
    consistent = !parts.isEmpty();
    for (const auto &[offset, part] : parts) {
        consistent = consistent && offset == quint32(text.size());
        text += part;
    }
    for (qsizetype i = 0; i < guids.size(); ++i)
        consistent = consistent && guids[i] == md5Of(text) && lengths[i] == quint32(text.size());
    return text;
}

// jpeg with its JFIF header and EXIF segments right after its start, in the order given
// ("JFIF", "EXIF"); one order does not name is left out.
QByteArray withHead(const QByteArray &jpeg, const QStringList &order)
{
    std::vector<JpegSegments::Segment> moved;
    QByteArray jfif;
    QByteArray exif;
    for (const JpegSegments::Segment &segment : JpegSegments::list(jpeg).value_or(std::vector<JpegSegments::Segment>())) {
        const bool isExif = segment.marker == JpegSegments::kApp1 && segment.data(jpeg).startsWith(kExifHeader);
        if (!JpegSegments::isJfif(jpeg, segment) && !isExif)
            continue;
        (isExif ? exif : jfif) += segment.bytes(jpeg);
        moved.push_back(segment);
    }
    QByteArray head;
    for (const QString &name : order)
        head += name == QLatin1String("JFIF") ? jfif : exif;
    return JpegSegments::without(jpeg, moved).insert(2, head);
}

// The size of each frame Pillow reads in a file, loaded one after another ("96x64"); Pillow's
// error last where it fails.
QStringList pillowFrames(const QString &path)
{
    const char *script = "import sys\n"
                         "from PIL import Image\n"
                         "im = Image.open(sys.argv[1])\n"
                         "for i in range(getattr(im, 'n_frames', 1)):\n"
                         "    im.seek(i)\n"
                         "    im.load()\n"
                         "    print('%dx%d' % im.size, flush=True)\n";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    QStringList frames;
    if (!python.waitForFinished(Deadlines::kProcess))
        return {QStringLiteral("python3 did not finish: ") + python.errorString()};
    frames = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        frames << QString::fromLocal8Bit(python.readAllStandardError()).trimmed().split(QLatin1Char('\n')).last();
    return frames;
}

// The application segments of a JPEG but its EXIF, whole, in their order.
QByteArrayList segmentsBesideExif(const QByteArray &jpeg)
{
    QByteArrayList found;
    for (const JpegSegments::Segment &segment : JpegSegments::list(jpeg).value_or(std::vector<JpegSegments::Segment>())) {
        if (JpegSegments::isApplication(segment.marker)
            && !(segment.marker == JpegSegments::kApp1 && segment.data(jpeg).startsWith(kExifHeader)))
            found << segment.bytes(jpeg);
    }
    return found;
}

} // namespace

// Saving an edited photograph keeps what its file held besides the pixels, turns and mirrors of
// a JPEG lose nothing, and a save without an edit writes nothing.
class PhotoSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;
    QByteArray m_icc;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::shared_ptr<ImageStatic> open(const QString &name) const
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path(name)));
    }

    // Opened for a box a quarter of its size: only the reduced picture is decoded at first.
    std::shared_ptr<ImageStatic> openReduced(const QString &name, QSize size) const
    {
        auto document = std::dynamic_pointer_cast<ImageStatic>(
            ImageCreator::buildShown(path(name), MediaKinds::fromSettings(), size / 4));
        return document && document->isReduced() ? document : nullptr;
    }

    // A picture of size written by ImageMagick in the format of name's suffix, 4:2:0 for a
    // JPEG at quality, without metadata.
    bool makePicture(const QString &name, QSize size, int quality = 85) const
    {
        const QString base = path(QStringLiteral("base-%1.png").arg(name));
        return Fixtures::patternImage(size.width(), size.height()).save(base)
               && Fixtures::runTool(QStringLiteral("convert"),
                                    {base, QStringLiteral("-depth"), QStringLiteral("8"),
                                     QStringLiteral("-sampling-factor"), QStringLiteral("2x2"),
                                     QStringLiteral("-quality"), QString::number(quality), path(name)})
               && QFile::remove(base);
    }

    // The same, with every field of kFields, orientation 6 (stored sideways), the pixel-size
    // fields, a comment and the colour profile, as far as exiv2 writes them in that format.
    bool makePhoto(const QString &name, QSize storedSize, bool thumbnail = false) const
    {
        if (!makePicture(name, storedSize))
            return false;
        QStringList arguments;
        for (const auto &[key, value] : kFields)
            arguments << QStringLiteral("-M") << QStringLiteral("set %1 %2").arg(key, value);
        arguments << "-M" << "set Exif.Image.Orientation 6" << "-M" << "set Xmp.tiff.Orientation 6"
                  << "-M" << QStringLiteral("set Exif.Photo.PixelXDimension %1").arg(storedSize.width())
                  << "-M" << QStringLiteral("set Exif.Photo.PixelYDimension %1").arg(storedSize.height());
        if (!Fixtures::runTool(QStringLiteral("exiv2"), arguments << path(name)))
            return false;
        // Comments exist in some formats only; exiv2 refuses the others.
        Fixtures::runTool(QStringLiteral("exiv2"), {QStringLiteral("-c"), QString::fromUtf8(kComment), path(name)});
        const QString stem = path(QFileInfo(name).completeBaseName());
        if (!Fixtures::writeFile(stem + QStringLiteral(".icc"), m_icc)
            || !Fixtures::runTool(QStringLiteral("exiv2"), {QStringLiteral("-iC"), path(name)}))
            return false;
        QFile::remove(stem + QStringLiteral(".icc"));
        if (thumbnail) {
            // A landscape thumbnail of the stored picture.
            const QString thumb = stem + QStringLiteral("-thumb.jpg");
            if (!Fixtures::solidImage(80, 60, Qt::green).save(thumb, "jpg")
                || !Fixtures::runTool(QStringLiteral("exiv2"), {QStringLiteral("-it"), path(name)}))
                return false;
            QFile::remove(thumb);
        }
        return true;
    }

    // A JPEG as a camera writes it: a detailed picture of size at quality 90 with optimised
    // Huffman tables, big-endian EXIF stating 72 pixels an inch, its pixel size and a capture
    // date, a thumbnail in IFD1 with its own resolution, and a comment.
    bool makeCameraJpeg(const QString &name, QSize size) const
    {
        const QString base = path("camera-base.png");
        const QString thumb = path("camera-thumb.jpg");
        const QString picture = path(name);
        return Fixtures::noisyImage(size.width(), size.height()).save(base)
               && Fixtures::runTool("convert", {base, "-sampling-factor", "2x2", "-quality", "90", "-define",
                                                "jpeg:optimize-coding=true", picture})
               && Fixtures::runTool("convert", {base, "-thumbnail", "160x120", "-strip", thumb})
               && Fixtures::runTool("exiftool",
                                    {"-q", "-overwrite_original", "-ExifByteOrder=Big-endian", "-Make=Korvane Test",
                                     "-Model=Model 7", "-XResolution=72", "-YResolution=72", "-ResolutionUnit=inches",
                                     "-DateTimeOriginal=2021:05:06 07:08:09",
                                     QStringLiteral("-ExifImageWidth=%1").arg(size.width()),
                                     QStringLiteral("-ExifImageHeight=%1").arg(size.height()),
                                     "-Comment=" + QString::fromUtf8(kComment), picture})
               && Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-ThumbnailImage<=" + thumb,
                                                 "-IFD1:XResolution=72", "-IFD1:YResolution=72",
                                                 "-IFD1:ResolutionUnit=inches", picture})
               && QFile::remove(base) && QFile::remove(thumb);
    }

    // A JPEG photograph of size (4:2:0, from ImageMagick) with a camera's EXIF, a title in XMP,
    // a caption in IPTC, a comment, the colour profile and a JFIF density of 300 pixels an inch;
    // then its EXIF segment replaced by one APP1 segment for each of exif (none: the EXIF stays)
    // and, with xmp given, its XMP segment's data by xmp.
    bool makeDamagedPhoto(const QString &name, QSize size, const QByteArrayList &exif,
                          const QByteArray &xmp = {}) const
    {
        if (!makePicture(name, size)
            || !Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", "-M", "set Xmp.dc.title A title",
                                            "-M", "set Iptc.Application2.Caption A harbour at dawn", path(name)})
            || !Fixtures::runTool("exiv2", {"-c", QString::fromUtf8(kComment), path(name)}))
            return false;
        const QString stem = path(QFileInfo(name).completeBaseName());
        if (!Fixtures::writeFile(stem + ".icc", m_icc) || !Fixtures::runTool("exiv2", {"-iC", path(name)}))
            return false;
        QByteArray bytes = JpegSegments::withJfifDensity(Fixtures::readFile(path(name)), {1, 300, 300});
        if (!exif.isEmpty())
            bytes = withApp1Replaced(bytes, kExifHeader, exif);
        if (!xmp.isEmpty())
            bytes = withApp1Replaced(bytes, kXmpHeader, {xmp});
        return !bytes.isEmpty() && Fixtures::writeFile(path(name), bytes);
    }

    // The metadata fields exiv2 reads in a JPEG beside its EXIF (exiv2 reads nothing of a file
    // whose EXIF it cannot read): those of a copy without the EXIF segments.
    QMap<QString, QString> fieldsBesideExif(const QString &name) const
    {
        const QString copy = path("beside-exif.jpg");
        const QByteArray bytes = Fixtures::readFile(path(name));
        const QByteArray withoutExif = withApp1Replaced(bytes, kExifHeader, {});
        if (!Fixtures::writeFile(copy, withoutExif.isEmpty() ? bytes : withoutExif))
            return {};
        QMap<QString, QString> fields = fieldsOf(copy);
        fields.insert("icc", QString::fromLatin1(iccOf(copy).toHex()));
        fields.insert("comment", QString::fromUtf8(commentOf(copy)));
        QFile::remove(copy);
        return fields;
    }

    // Which of the fixture fields a file of this format holds once exiv2 has written them.
    QMap<QString, QString> heldFields(const QString &format) const
    {
        const QString name = QStringLiteral("capacity.") + format;
        if (!makePhoto(name, QSize(32, 16)))
            return {};
        const QMap<QString, QString> fields = fieldsOf(path(name));
        QFile::remove(path(name));
        return fields;
    }

    // picture encoded by Qt as a camera writes a picture: EXIF right after its start, stating a
    // make and the pixel size, and no JFIF header; empty where exiv2 fails.
    QByteArray cameraPicture(const QImage &picture) const
    {
        const QString name = path(QStringLiteral("camera-picture.jpg"));
        if (!Fixtures::writeFile(name, Fixtures::encoded(picture, "jpg", 90))
            || !Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test",
                                            "-M", QStringLiteral("set Exif.Photo.PixelXDimension %1").arg(picture.width()),
                                            "-M", QStringLiteral("set Exif.Photo.PixelYDimension %1").arg(picture.height()),
                                            name}))
            return {};
        const QByteArray bytes = withHead(Fixtures::readFile(name), {QStringLiteral("EXIF")});
        QFile::remove(name);
        return bytes;
    }

    // photo.jpg opened, edited by the edit named and saved in the format to: over itself as a
    // JPEG, else as "saved.<to>". The saved file's name, with the save's shortfall; empty where
    // the edit or the save failed.
    QString saveEdited(const QString &edit, const QString &to, MetadataShortfall &shortfall) const
    {
        auto document = open(QStringLiteral("photo.jpg"));
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        const QString dest = to == QLatin1String("jpg") ? QStringLiteral("photo.jpg") : QStringLiteral("saved.") + to;
        if (!document || !document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step)
            || !document->save(path(dest)))
            return {};
        shortfall = document->lastSaveShortfall();
        return dest;
    }

private slots:
    void initTestCase()
    {
        m_settings = std::make_unique<ScopedSettings>();
        REQUIRE_TOOL(QStringLiteral("convert"));
        REQUIRE_TOOL(QStringLiteral("exiv2"));
        REQUIRE_TOOL(QStringLiteral("jpegtran"));
        m_icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
        QVERIFY(!m_icc.isEmpty());
    }
    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Every field that went in comes out of the saved file, as far as its format holds it: the
    // orientation says upright, the size fields give the new size, and the colour profile is
    // byte for byte the same.
    void metadataCarried_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("edit");
        const QStringList formats{"jpg", "png", "webp", "tiff"};
        for (const QString &format : formats) {
            for (const char *edit : {"turn", "flip", "crop 8,8,24,16", "resize"})
                QTest::addRow("%s, %s", qPrintable(format), edit) << format << format << edit;
        }
        QTest::newRow("jpg to png, turn") << "jpg" << "png" << "turn";
        QTest::newRow("png to jpg, turn") << "png" << "jpg" << "turn";
        QTest::newRow("tiff to jpg, crop") << "tiff" << "jpg" << "crop 8,8,24,16";
        QTest::newRow("jpg to webp, flip") << "jpg" << "webp" << "flip";
        QTest::newRow("webp to tiff, resize") << "webp" << "tiff" << "resize";
    }
    void metadataCarried()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, edit);
        for (const QString &format : {from, to}) {
            if (!QImageWriter::supportedImageFormats().contains(format.toUtf8()))
                QFAIL(qPrintable(QStringLiteral("no writer for ") + format));
        }
        const QString source = QStringLiteral("photo.") + from;
        QVERIFY(makePhoto(source, QSize(64, 48)));
        const QMap<QString, QString> before = fieldsOf(path(source));
        const QMap<QString, QString> destinationHolds = heldFields(to);
        const bool commentHeld = !commentOf(path(source)).isEmpty()
                                 && (to == from || to == QLatin1String("jpg") || to == QLatin1String("png"));

        auto document = open(source);
        QVERIFY(document);
        // Stored 64 x 48, and turned upright on loading where the reader knows the orientation
        // field. The picture is written as shown, and the field says so.
        const bool turnedOnLoad = document->size() == QSize(48, 64);
        QVERIFY(turnedOnLoad || document->size() == QSize(64, 48));
        QVERIFY(turnedOnLoad || from == QLatin1String("png") || from == QLatin1String("webp"));
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QImage expected = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        const QString dest = to == from ? source : QStringLiteral("saved.") + to;
        QVERIFY(to == from ? document->save() : document->save(path(dest)));
        // EXIF Exiv2 writes whole is written through it, brought up to date.
        QVERIFY(!(document->lastSaveShortfall().unread & MetadataShortfall::Part::Exif));

        const QMap<QString, QString> after = fieldsOf(path(dest));
        for (const auto &field : kFields) {
            const QString key = field.first;
            if (!before.contains(key) || !destinationHolds.contains(key))
                continue;
            QVERIFY2(after.value(key) == before.value(key),
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(key, after.value(key), before.value(key))));
        }
        QVERIFY(before.contains("Exif.Image.Make"));
        QVERIFY(after.contains("Exif.Image.Make"));
        for (const char *key : {"Exif.Image.Orientation", "Xmp.tiff.Orientation"}) {
            if (before.contains(key) && destinationHolds.contains(key))
                QCOMPARE(after.value(key), QStringLiteral("top, left"));
        }
        QCOMPARE(after.value("Exif.Photo.PixelXDimension"), QString::number(expected.width()));
        QCOMPARE(after.value("Exif.Photo.PixelYDimension"), QString::number(expected.height()));
        // Nothing of the source file's layout is copied in.
        QVERIFY(!after.contains("Exif.Image.XMLPacket") || to == QLatin1String("tiff"));
        QVERIFY(!after.contains("Exif.Image.StripOffsets") || to == QLatin1String("tiff"));
        if (commentHeld)
            QCOMPARE(commentOf(path(dest)), kComment);
        QVERIFY2(iccOf(path(dest)) == m_icc, outputOf("exiv2", {"-pS", path(dest)}).constData());

        // The file shows the edited picture upright, whatever reads it.
        QImageReader reader(path(dest));
        reader.setAutoTransform(true);
        const QImage written = reader.read();
        QCOMPARE(written.size(), expected.size());
        QVERIFY2(meanDifference(written, expected) <= 6, qPrintable(QString::number(meanDifference(written, expected))));
        if (to == from) {
            QVERIFY(!document->isEdited());
            QCOMPARE(document->size(), expected.size());
        }
    }

    // An EXIF thumbnail is made again from the saved picture: a turned photo has a turned one.
    void thumbnailFollowsThePicture()
    {
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48), true));
        QVERIFY(fieldsOf(path("photo.jpg")).contains("Exif.Thumbnail.JPEGInterchangeFormat"));
        auto document = open("photo.jpg");
        const DocumentEdits::Edit change = DocumentEdits::named("crop 0,0,48,16");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        QVERIFY(QDir().mkpath(path("thumbs")));
        // exiv2 reports a failure even where it writes the thumbnail: the file tells.
        Fixtures::runTool("exiv2", {"-et", "-l", path("thumbs"), path("photo.jpg")});
        const QImage thumbnail(path("thumbs/photo-thumb.jpg"));
        QVERIFY(!thumbnail.isNull());
        // 48 x 16: three times as wide as high, and no longer the green square of the source.
        QVERIFY2(qAbs(thumbnail.width() - 3 * thumbnail.height()) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(thumbnail.width()).arg(thumbnail.height())));
        QVERIFY(meanDifference(thumbnail.scaled(48, 16), *document->currentImage()) < 12);
    }

    // A JPEG turned four times, saved each time, is the same picture, pixel for pixel.
    void fourTurnsLoseNothing()
    {
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        const QImage original = storedPixels(path("photo.jpg"));
        for (int turn = 0; turn < 4; ++turn) {
            auto document = open("photo.jpg");
            const DocumentEdits::Edit change = DocumentEdits::named("turn");
            QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                             change.step));
            QVERIFY(document->save());
            QCOMPARE(QImageReader(path("photo.jpg")).size(), turn % 2 ? QSize(64, 48) : QSize(48, 64));
        }
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), original));
    }

    // A turn or mirror of a picture of whole blocks, and a crop on blocks, is jpegtran's, pixel
    // for pixel, and the document shows what was written.
    void turnsMatchJpegtran_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("peer");
        QTest::newRow("turn") << "turn" << QSize(64, 48) << QStringList{"-rotate", "90"};
        QTest::newRow("turn left") << "turn left" << QSize(64, 48) << QStringList{"-rotate", "270"};
        QTest::newRow("flip") << "flip" << QSize(64, 48) << QStringList{"-flip", "horizontal"};
        QTest::newRow("flip vertically") << "flip vertically" << QSize(64, 48) << QStringList{"-flip", "vertical"};
        QTest::newRow("turn, turn") << "turn;turn" << QSize(64, 48) << QStringList{"-rotate", "180"};
        QTest::newRow("flip, turn") << "flip;turn" << QSize(64, 48) << QStringList{"-transverse"};
        QTest::newRow("crop on blocks") << "crop 16,16,40,20" << QSize(64, 48)
                                        << QStringList{"-crop", "40x20+16+16"};
        QTest::newRow("turn, crop on blocks") << "turn;crop 16,0,20,40" << QSize(64, 48)
                                              << QStringList{"-rotate", "90", "-crop", "20x40+16+0"};
    }
    void turnsMatchJpegtran()
    {
        QFETCH(QString, edits);
        QFETCH(QSize, size);
        QFETCH(QStringList, peer);
        QVERIFY(makePicture("photo.jpg", size));
        QVERIFY(Fixtures::runTool("jpegtran", peer << "-outfile" << path("peer.jpg") << path("photo.jpg")));
        auto document = open("photo.jpg");
        for (const QString &name : edits.split(QLatin1Char(';'))) {
            const DocumentEdits::Edit change = DocumentEdits::named(name);
            QVERIFY(document->setEditedImage(
                std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
        }
        QVERIFY(document->save());
        const QImage ours = storedPixels(path("photo.jpg"));
        const QImage theirs = storedPixels(path("peer.jpg"));
        QCOMPARE(ours.size(), theirs.size());
        QVERIFY(samePixels(ours, theirs));
        // The picture in memory is what the file holds, as a fresh decoding would show it (up to
        // the colour's smoothing at a cut edge).
        QCOMPARE(document->size(), ours.size());
        QVERIFY(meanDifference(*document->currentImage(), ours) <= 1.5);
    }

    // A turn or mirror of a photo whose picture is not whole blocks where the turn would trim
    // them keeps every pixel: the picture turned in memory is encoded again whole with the
    // file's own coding, as close to it as a fresh encode at the file's quality and sampling
    // (cjpeg's), with the photo's metadata, and the save says it was encoded again. One of whole
    // blocks still turns as jpegtran does, and the save has nothing to say.
    void turnOffTheBlocksKeepsEveryPixel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("peer"); // jpegtran's lossless turn; empty: encoded again
        const QList<QPair<const char *, const char *>> turns = {
            {"turned right", "turn"}, {"turned left", "turn left"}, {"turned 180", "turn;turn"},
            {"mirrored", "flip"}, {"mirrored vertically", "flip vertically"}};
        for (const QSize size : {QSize(203, 131), QSize(10, 200), QSize(67, 45), QSize(1279, 957)}) {
            for (const auto &[name, edits] : turns)
                QTest::addRow("%dx%d, %s", size.width(), size.height(), name) << size << edits << QStringList();
        }
        QTest::newRow("1280x960, turned right") << QSize(1280, 960) << "turn" << QStringList{"-rotate", "90"};
        QTest::newRow("1280x960, mirrored") << QSize(1280, 960) << "flip" << QStringList{"-flip", "horizontal"};
    }
    void turnOffTheBlocksKeepsEveryPixel()
    {
        QFETCH(QSize, size);
        QFETCH(QString, edits);
        QFETCH(QStringList, peer);
        REQUIRE_TOOL(QStringLiteral("cjpeg"));
        QVERIFY(Fixtures::noisyImage(size.width(), size.height()).save(path("base.ppm")));
        QVERIFY(Fixtures::runTool("cjpeg", {"-quality", "90", "-sample", "2x2", "-outfile", path("photo.jpg"),
                                            path("base.ppm")}));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", "-M",
                                            "set Iptc.Application2.Caption A harbour at dawn", path("photo.jpg")}));
        QVERIFY(Fixtures::runTool("exiv2", {"-c", QString::fromUtf8(kComment), path("photo.jpg")}));
        if (!peer.isEmpty())
            QVERIFY(Fixtures::runTool("jpegtran", peer << "-outfile" << path("peer.jpg") << path("photo.jpg")));
        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage());
        for (const QString &name : edits.split(QLatin1Char(';'))) {
            const DocumentEdits::Edit change = DocumentEdits::named(name);
            QVERIFY(document->setEditedImage(
                std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
        }
        const QImage turned = *document->currentImage();
        QVERIFY(document->save());

        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY(!shortfall.left && !shortfall.unread && !shortfall.staleOrientation);
        const QImage written = storedPixels(path("photo.jpg"));
        QCOMPARE(written.size(), turned.size());
        const QMap<QString, QString> fields = fieldsOf(path("photo.jpg"));
        QCOMPARE(fields.value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
        QCOMPARE(fields.value("Iptc.Application2.Caption"), QStringLiteral("A harbour at dawn"));
        QCOMPARE(commentOf(path("photo.jpg")), kComment);
        if (!peer.isEmpty()) {
            QVERIFY(!shortfall.encodedAgain);
            QVERIFY(samePixels(written, storedPixels(path("peer.jpg"))));
            return;
        }
        QVERIFY(shortfall.encodedAgain);
        // A fresh encode of the turned picture at the file's quality and sampling.
        QVERIFY(turned.save(path("turned.ppm")));
        QVERIFY(Fixtures::runTool("cjpeg", {"-quality", "90", "-sample", "2x2", "-outfile", path("fresh.jpg"),
                                            path("turned.ppm")}));
        const double ours = psnr(written, turned);
        const double fresh = psnr(QImage(path("fresh.jpg")), turned);
        QVERIFY2(ours >= fresh, qPrintable(QStringLiteral("%1 dB, a fresh encode %2 dB").arg(ours).arg(fresh)));
    }

    // A turn writes only data libjpeg reads whole: a file whose headers it notes with a warning
    // (an unknown JFIF revision) turns as jpegtran turns it; data cut short, which it would
    // patch over, is never turned.
    void turnNeedsWholeData()
    {
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        const QByteArray whole = Fixtures::readFile(path("photo.jpg"));
        QVERIFY(whole.mid(6, 5) == QByteArray("JFIF\0", 5));
        QByteArray noted = whole;
        noted[11] = 2;
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), noted));
        auto document = open("photo.jpg");
        QVERIFY(document && !document->isDamaged());
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));

        const QByteArray cut = whole.left(whole.size() * 6 / 10);
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(cut);
        QVERIFY(layout);
        EditGeometry geometry(layout->size, 0);
        geometry.apply(change.step);
        const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(*layout, geometry);
        QVERIFY(plan);
        QVERIFY(JpegTransform::apply(cut, *layout, *plan).isEmpty());
        QVERIFY(!JpegTransform::apply(whole, *layout, *plan).isEmpty());
    }

    // A turn the library cannot write (a coefficient arithmetic coding holds that the Huffman
    // coding of a turn has no code for, which libjpeg reads without a word) leaves the file as it
    // was and says why in the library's words, never only that the save failed.
    void losslessTurnThatFailsSaysWhy()
    {
        QVERIFY(Fixtures::patternImage(64, 48).save(path("source.ppm")));
        QVERIFY(Fixtures::runTool("cjpeg", {"-arithmetic", "-outfile", path("arithmetic.jpg"), path("source.ppm")}));
        QByteArray crafted;
        QVERIFY(JpegCoding::withCoefficient(Fixtures::readFile(path("arithmetic.jpg")), 3000, &crafted));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), crafted));
        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage() && !document->isDamaged());
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(!document->save());
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(shortfall.unwritten.why, MetadataShortfall::Unwritten::Why::LosslessTurn);
        QVERIFY2(!shortfall.unwritten.detail.isEmpty(), "the library's words");
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), crafted);
    }

    // A JPEG whose metadata cannot all be read keeps them: a turn or mirror is jpegtran's all the
    // same, pixel for pixel, and a crop or rescale is encoded again, as usual. An EXIF block that
    // does not hold together goes into the written JPEG byte for byte (with its orientation
    // reset where the picture was turned upright by it), an XMP packet that does not parse
    // likewise; the rest is carried over as usual, and the save says what it wrote unread or
    // left out.
    void unreadMetadataGoesOverAsItStands_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QByteArrayList>("exif"); // the EXIF segments' data; none: as exiv2 wrote it
        QTest::addColumn<bool>("xmpBroken");
        QTest::addColumn<QStringList>("peer"); // jpegtran's arguments for the same edit; none: encoded
        QTest::addColumn<QByteArrayList>("savedExif"); // none: not compared
        QTest::addColumn<int>("unread");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("stray"); // bytes between segments, which libjpeg skips, and a JFIF density of none 1:1
        qsizetype end = 0;
        const QByteArray cut = kExifHeader + Fixtures::exifBlock(0, &end).left(end + 6);
        const QByteArray cutTurned = kExifHeader + Fixtures::exifBlock(6, &end).left(end + 6);
        QByteArray cutUpright = cutTurned;
        qToLittleEndian<quint16>(1, cutUpright.data() + kExifHeader.size() + end - 4);
        const int exif = int(MetadataShortfall::Part::Exif);
        const int xmp = int(MetadataShortfall::Part::Xmp);
        const QByteArrayList ten{kTenByteExif};
        QTest::newRow("turn, ten-byte EXIF") << "turn" << "photo.jpg" << ten << false
                                             << QStringList{"-rotate", "90"} << ten << exif << 0 << false;
        QTest::newRow("flip, ten-byte EXIF") << "flip" << "photo.jpg" << ten << false
                                             << QStringList{"-flip", "horizontal"} << ten << exif << 0 << false;
        QTest::newRow("turn, EXIF cut short") << "turn" << "photo.jpg" << QByteArrayList{cut} << false
                                              << QStringList{"-rotate", "90"} << QByteArrayList{cut} << exif << 0 << false;
        QTest::newRow("turn, EXIF cut short after its orientation")
            << "turn" << "photo.jpg" << QByteArrayList{cutTurned} << false << QStringList{"-rotate", "180"}
            << QByteArrayList{cutUpright} << exif << 0 << false;
        QTest::newRow("turn left, XMP that does not parse") << "turn left" << "photo.jpg" << QByteArrayList() << true
                                                            << QStringList{"-rotate", "270"} << QByteArrayList() << xmp << 0 << false;
        QTest::newRow("crop off the blocks, ten-byte EXIF") << "crop 3,5,40,20" << "photo.jpg" << ten << false
                                                            << QStringList() << ten << exif << 0 << false;
        QTest::newRow("resize, EXIF cut short after its orientation")
            << "resize" << "photo.jpg" << QByteArrayList{cutTurned} << false << QStringList()
            << QByteArrayList{cutUpright} << exif << 0 << false;
        QTest::newRow("resize, XMP that does not parse") << "resize" << "photo.jpg" << QByteArrayList() << true
                                                         << QStringList() << QByteArrayList() << xmp << 0 << false;
        QTest::newRow("resize, ten-byte EXIF, saved as PNG") << "resize" << "saved.png" << ten << false
                                                             << QStringList() << QByteArrayList() << 0 << exif << false;
        QTest::newRow("turn, ten-byte EXIF, stray bytes after it") << "turn" << "photo.jpg" << ten << false
                                                                   << QStringList{"-rotate", "90"} << ten << exif << 0 << true;
        QTest::newRow("turn left, XMP that does not parse, stray bytes after the EXIF")
            << "turn left" << "photo.jpg" << QByteArrayList() << true << QStringList{"-rotate", "270"} << QByteArrayList()
            << xmp << 0 << true;
        QTest::newRow("resize, EXIF cut short after its orientation, stray bytes after it")
            << "resize" << "photo.jpg" << QByteArrayList{cutTurned} << false << QStringList()
            << QByteArrayList{cutUpright} << exif << 0 << true;
    }
    void unreadMetadataGoesOverAsItStands()
    {
        QFETCH(QString, edit);
        QFETCH(QString, dest);
        QFETCH(QByteArrayList, exif);
        QFETCH(bool, xmpBroken);
        QFETCH(QStringList, peer);
        QFETCH(QByteArrayList, savedExif);
        QFETCH(int, unread);
        QFETCH(int, left);
        QFETCH(bool, stray);
        const QByteArray brokenXmp = kXmpHeader
                                     + "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF><dc:title>cut";
        QVERIFY(makeDamagedPhoto("photo.jpg", QSize(64, 48), exif, xmpBroken ? brokenXmp : QByteArray()));
        // jpegtran calls stray bytes a fault: it turns the picture without them.
        if (!peer.isEmpty())
            QVERIFY(Fixtures::runTool("jpegtran", peer << "-outfile" << path("peer.jpg") << path("photo.jpg")));
        if (stray) {
            QByteArray bytes = JpegSegments::withJfifDensity(Fixtures::readFile(path("photo.jpg")), {0, 1, 1});
            const QByteArrayList exifData = segmentData(bytes, kExifHeader);
            QVERIFY(!exifData.isEmpty());
            bytes.insert(bytes.indexOf(exifData.front()) + exifData.front().size(), QByteArray("\x01\x02\x03", 3));
            QVERIFY(Fixtures::writeFile(path("photo.jpg"), bytes));
        }
        const QByteArray source = Fixtures::readFile(path("photo.jpg"));
        const QMap<QString, QString> before = fieldsBesideExif("photo.jpg");
        QCOMPARE(before.value("Iptc.Application2.Caption"), QStringLiteral("A harbour at dawn"));
        QCOMPARE(before.value("Xmp.dc.title").isEmpty(), xmpBroken);
        QCOMPARE(before.value("comment").toUtf8(), kComment);

        auto document = open("photo.jpg");
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        const QImage expected = *document->currentImage();
        QVERIFY(dest == QLatin1String("photo.jpg") ? document->save() : document->save(path(dest)));

        const QByteArray saved = Fixtures::readFile(path(dest));
        if (!peer.isEmpty())
            QVERIFY(samePixels(storedPixels(path(dest)), storedPixels(path("peer.jpg"))));
        // Upright, as it was shown.
        QImageReader reader(path(dest));
        QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
        QVERIFY(meanDifference(reader.read(), expected) <= 6);
        if (!savedExif.isEmpty())
            QCOMPARE(segmentData(saved, kExifHeader), savedExif);
        if (xmpBroken)
            QCOMPARE(segmentData(saved, kXmpHeader), segmentData(source, kXmpHeader));
        const QMap<QString, QString> after = fieldsBesideExif(dest);
        for (const char *key : {"Iptc.Application2.Caption", "Xmp.dc.title", "icc"})
            QVERIFY2(after.value(key) == before.value(key), key);
        if (dest.endsWith(QLatin1String(".jpg"))) {
            QCOMPARE(after.value("comment"), before.value("comment"));
            QCOMPARE(jfifDensity(saved), jfifDensity(source));
        }
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(shortfall.unread.toInt(), unread);
        QCOMPARE(shortfall.left.toInt(), left);
        QVERIFY(!shortfall.staleOrientation);
    }

    // EXIF that Exiv2 would write without some of what readers find in it (a directory it does
    // not read or drops, an entry it moves where exiftool stops reading, a maker note it cuts,
    // a comment it leaves out for room) goes over as it stands, and the save says so; EXIF it
    // writes whole is carried as usual. Either way every tag exiftool reads in the source is read
    // in the saved file (the orientation and the thumbnail's directory aside), each orientation
    // any reader may take says upright (every entry, every EXIF segment, wherever a reader finds
    // it first), and the picture is jpegtran's turn of the picture as it was shown.
    void whatReadersFindInExifIsKept_data()
    {
        QTest::addColumn<QByteArrayList>("exif"); // the EXIF segments' data
        QTest::addColumn<bool>("xmpFirst");        // an XMP segment before them
        QTest::addColumn<int>("commentSize");      // a camera's EXIF with a thumbnail and this long a comment instead
        QTest::addColumn<bool>("unread");
        const auto block = [](const QList<TiffDirectory> &directories) {
            return QByteArrayList{kExifHeader + tiffBlock(directories)};
        };
        // Cut after the first directory: the values beside it are missing.
        const auto cut = [](const QList<TiffEntry> &entries) {
            return QByteArrayList{kExifHeader + tiffBlock({{"0", entries, {}}}).left(8 + 2 + 12 * entries.size() + 4)};
        };
        const TiffDirectory gps{"gps", {text(0x0001, "N"), {0x0002, kRationalType, 3, be32(48) + be32(1) + be32(51) + be32(1) + be32(30) + be32(1), {}, {}}}, {}};
        const TiffDirectory thumbnail = thumbnailDirectory();
        QTest::newRow("EXIF link typed short")
            << block({{"0", cameraEntries() << link(0x8769, "exif", kShortType), "thumbnail"}, thumbnail, exifDirectory()})
            << false << 0 << true;
        QTest::newRow("GPS directory linked from the EXIF directory")
            << block({{"0", cameraEntries() << link(0x8769, "exif"), "thumbnail"}, thumbnail, exifDirectory({link(0x8825, "gps")}), gps})
            << false << 0 << true;
        QTest::newRow("interoperability directory linked from the first")
            << block({{"0", cameraEntries() << link(0xa005, "iop"), "thumbnail"}, thumbnail, {"iop", {text(0x0001, "R98")}, {}}})
            << false << 0 << true;
        QTest::newRow("entry of a type TIFF does not define, last")
            << block({{"0", cameraEntries() << link(0x8825, "gps") << TiffEntry{0x0010, 0x20, 1, be32(5), {}, {}}, "thumbnail"},
                      thumbnail, gps})
            << false << 0 << true;
        QTest::newRow("third directory in the chain")
            << block({{"0", cameraEntries(), "thumbnail"}, thumbnailDirectory("2"), {"2", {text(0x010e, "The third")}, {}}})
            << false << 0 << true;
        // A maker note read as a directory, as its camera's readers take it, whose count ends
        // inside the directory.
        const QByteArray makerNote = be16(2) + be16(0x0010) + be16(kLongType) + be32(1) + be32(0x80000281) + be16(0x0015)
                                     + be16(kShortType) + be32(1) + be16(7) + be16(0) + be32(0);
        QTest::newRow("maker note with its count cut short")
            << block({{"0", {text(0x010f, "Canon"), shortEntry(0x0112, 6), link(0x8769, "exif")}, "thumbnail"}, thumbnail,
                      exifDirectory({{0x927c, kUndefinedType, 12, makerNote, {}, {}}})})
            << false << 0 << true;
        QTest::newRow("two orientations")
            << block({{"0", cameraEntries() << shortEntry(0x0112, 6), {}}}) << false << 0 << false;
        QTest::newRow("two orientations, thumbnail")
            << block({{"0", cameraEntries() << shortEntry(0x0112, 6), "thumbnail"}, thumbnail}) << false << 0 << false;
        QTest::newRow("two EXIF segments")
            << (block({{"0", cameraEntries(), {}}}) + block({{"0", {shortEntry(0x0112, 6), text(0x010e, "Second")}, {}}}))
            << false << 0 << false;
        QTest::newRow("orientation typed long, EXIF cut short")
            << cut({text(0x010f, "Korvane Test"), {0x0112, kLongType, 1, be32(6), {}, {}}, text(0x0132, "2021:05:06 07:08:09")})
            << false << 0 << true;
        QTest::newRow("orientation of two shorts, EXIF cut short")
            << cut({text(0x010f, "Korvane Test"), {0x0112, kShortType, 2, be16(6) + be16(6), {}, {}}, text(0x0132, "2021:05:06 07:08:09")})
            << false << 0 << true;
        QTest::newRow("EXIF cut short after XMP")
            << cut(cameraEntries()) << true << 0 << true;
        QTest::newRow("long comment beside a thumbnail") << QByteArrayList() << false << 63400 << true;
        // The thumbnail's directory says who made the photograph and what it shows: only the
        // thumbnail's own fields are made anew.
        const TiffDirectory described = thumbnailDirectory({}, {text(0x010e, "A harbour at dawn"), text(0x013b, "Korvane Artist"),
                                                               text(0x8298, "Korvane Rights")});
        for (const QSysInfo::Endian order : {QSysInfo::BigEndian, QSysInfo::LittleEndian}) {
            const char *orderName = order == QSysInfo::BigEndian ? "big-endian" : "little-endian";
            QTest::addRow("artist, copyright and description beside the thumbnail, %s", orderName)
                << QByteArrayList{kExifHeader + tiffBlock({{"0", cameraEntries() << link(0x8769, "exif"), "thumbnail"}, described,
                                                           exifDirectory()}, order)}
                << false << 0 << false;
            // A header whose number is not TIFF's 42: Exiv2 reads nothing of it, exiftool all.
            for (const quint16 number : {quint16(43), quint16(0)}) {
                QByteArray tiff = tiffBlock({{"0", cameraEntries() << link(0x8769, "exif"), {}}, exifDirectory()}, order);
                tiff.replace(2, 2, inOrder(be16(number), kShortType, order));
                QTest::addRow("TIFF number %d, %s", number, orderName) << QByteArrayList{kExifHeader + tiff} << false << 0 << true;
            }
            // A maker note that Exiv2 does not read, whose offsets count from the block's start
            // (Ricoh's): its directory holds a text beside it. Exiv2 would move the note away
            // from the text its offset points at.
            const auto u16 = [order](quint16 value) { return inOrder(be16(value), kShortType, order); };
            const auto u32 = [order](quint32 value) { return inOrder(be32(value), kLongType, order); };
            const QByteArray noteHeader("Ricoh\0\0\0", 8);
            const QByteArray noteType("Rdc-type-ricoh", 15);
            const qsizetype noteTypeAt = noteHeader.size() + 2 + 12 + 4;
            const QByteArray note = noteHeader + u16(1) + u16(0x0001) + u16(kAsciiType) + u32(quint32(noteType.size()))
                                    + u32(0) + u32(0) + noteType + '\0';
            QByteArray ricoh = tiffBlock({{"0", {text(0x010f, "RICOH"), text(0x0110, "Caplio RR30"), shortEntry(0x0112, 6),
                                                 link(0x8769, "exif")}, "thumbnail"},
                                          thumbnailDirectory(),
                                          exifDirectory({{0x927c, kUndefinedType, quint32(note.size()), {}, {}, note}})},
                                         order);
            const qsizetype noteAt = ricoh.indexOf(noteHeader);
            ricoh.replace(noteAt + noteHeader.size() + 2 + 8, 4, u32(quint32(noteAt + noteTypeAt)));
            QTest::addRow("maker note of offsets from the block's start, %s", orderName)
                << QByteArrayList{kExifHeader + ricoh} << false << 0 << true;
        }
    }
    void whatReadersFindInExifIsKept()
    {
        QFETCH(QByteArrayList, exif);
        QFETCH(bool, xmpFirst);
        QFETCH(int, commentSize);
        QFETCH(bool, unread);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QSize size(64, 48);
        if (commentSize > 0) {
            // A tiny thumbnail leaves room for the comment in the source; the one a save makes
            // of the detailed picture does not.
            size = QSize(640, 480);
            QVERIFY(makeCameraJpeg("photo.jpg", size));
            QVERIFY(Fixtures::writeFile(path("tiny.jpg"), Fixtures::encoded(Fixtures::solidImage(16, 12, Qt::green), "jpg")));
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-Orientation#=6", "-ThumbnailImage<=" + path("tiny.jpg"),
                                                   "-UserComment=" + QString(commentSize, QLatin1Char('c')), path("photo.jpg")}));
        } else {
            QVERIFY(makePicture("photo.jpg", size));
            QByteArray segments;
            if (xmpFirst)
                segments += JpegSegments::make(JpegSegments::kApp1, kXmpHeader + "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                                               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/><?xpacket end=\"w\"?>");
            for (const QByteArray &data : exif)
                segments += JpegSegments::make(JpegSegments::kApp1, data);
            QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                        JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")), segments)));
        }
        const QMap<QString, QString> before = DocumentEdits::exiftoolTags(path("photo.jpg"), {"-EXIF:all", "-MakerNotes:all"});
        QVERIFY(!before.isEmpty());

        auto document = open("photo.jpg");
        QVERIFY(document);
        // Turned upright by the orientation where the program found it: the turn follows it.
        const bool shownTurned = document->size() == size.transposed();
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", shownTurned ? "180" : "90", "-outfile", path("peer.jpg"),
                                               path("photo.jpg")}));
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(bool(shortfall.unread & MetadataShortfall::Part::Exif), unread);
        QVERIFY(!shortfall.left);
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));

        const QMap<QString, QString> after = DocumentEdits::exiftoolTags(path("photo.jpg"), {"-EXIF:all", "-MakerNotes:all"});
        // The thumbnail is made anew with its place, size and resolution; the rest of its
        // directory stays.
        const QStringList thumbnailFields{"IFD1:Compression", "IFD1:XResolution", "IFD1:YResolution", "IFD1:ResolutionUnit",
                                          "IFD1:ThumbnailOffset", "IFD1:ThumbnailLength", "IFD1:ThumbnailImage"};
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const bool remade = thumbnailFields.contains(it.key()) || it.key().endsWith(QLatin1String(":Orientation"))
                                || it.key().endsWith(QLatin1String(":ExifImageWidth"))
                                || it.key().endsWith(QLatin1String(":ExifImageHeight"));
            if (!remade)
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + ": " + after.value(it.key()).left(80)));
        }
        const QByteArrayList orientations
            = outputOf("exiftool", {"-a", "-s3", "-n", "-Orientation", path("photo.jpg")}).trimmed().split('\n');
        for (const QByteArray &orientation : orientations) {
            for (const QByteArray &value : orientation.split(' '))
                QVERIFY2(value == "1" || value.isEmpty(), orientation.constData());
        }
        const QByteArrayList exiv2 = outputOf("exiv2", {"-q", "-Pkv", path("photo.jpg")}).split('\n');
        for (const QByteArray &line : exiv2) {
            if (line.contains(".Orientation "))
                QVERIFY2(line.simplified().endsWith(" 1"), line.constData());
        }
        QCOMPARE(QImageReader(path("photo.jpg")).transformation(), QImageIOHandler::TransformationNone);
    }

    // An orientation a reader may turn the picture by that cannot be reset: the EXIF block goes
    // on in a second segment (which Qt's reader takes as its continuation) holding the
    // orientation, the first being cut short there; the program shows the picture as the first
    // segment alone says, unturned. Nothing is written, neither the edit with the orientation as
    // it was nor a picture encoded anew: the file keeps its bytes, the edit stays and the save
    // says why. Saved as PNG, the picture goes without the EXIF, and says so.
    void staleOrientationIsNeverWritten_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArrayList>("exif"); // the data of the APP1 segments in its place
        QTest::addColumn<QSize>("shown");
        qsizetype end = 0;
        const QByteArray block = Fixtures::exifBlock(6, &end);
        // The orientation's entry lies in the second segment, which Qt's reader takes for the
        // first one's continuation; the program reads the first EXIF segment alone, as other
        // readers do, and shows the picture as stored.
        const QByteArrayList continued{kExifHeader + block.left(end - 12), block.mid(end - 12)};
        QTest::newRow("turn") << "turn" << continued << QSize(64, 48);
        QTest::newRow("flip") << "flip" << continued << QSize(64, 48);
        QTest::newRow("crop off the blocks") << "crop 3,5,40,20" << continued << QSize(64, 48);
        QTest::newRow("resize") << "resize" << continued << QSize(64, 48);
        // The link to the next directory leads into the orientation's value, and the block is
        // cut short after the first directory: the value cannot change without moving the next.
        const QList<TiffEntry> entries{text(0x010f, "Korvane Test"), shortEntry(0x0112, 6)};
        QByteArray overlapping = tiffBlock({{"0", entries, {}}}).left(8 + 2 + 12 * 2 + 4);
        qToBigEndian<quint32>(8 + 2 + 12 + 8, overlapping.data() + 8 + 2 + 12 * 2);
        QTest::newRow("turn, orientation where the next directory starts")
            << "turn" << QByteArrayList{kExifHeader + overlapping} << QSize(48, 64);
        QTest::newRow("resize, orientation where the next directory starts")
            << "resize" << QByteArrayList{kExifHeader + overlapping} << QSize(48, 64);
    }
    void staleOrientationIsNeverWritten()
    {
        QFETCH(QString, edit);
        QFETCH(QByteArrayList, exif);
        QFETCH(QSize, shown);
        QVERIFY(makeDamagedPhoto("photo.jpg", QSize(64, 48), exif));
        const QByteArray before = Fixtures::readFile(path("photo.jpg"));
        auto document = open("photo.jpg");
        QVERIFY(document);
        // Turned upright by the orientation where the first EXIF segment holds it.
        QCOMPARE(document->size(), shown);
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(!document->save());
        QVERIFY(document->lastSaveShortfall().staleOrientation);
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), before);
        QVERIFY(document->isEdited());

        QVERIFY(document->save(path("saved.png")));
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY(!shortfall.staleOrientation);
        QCOMPARE(shortfall.left, MetadataShortfall::Parts(MetadataShortfall::Part::Exif));
        QCOMPARE(QImageReader(path("saved.png")).size(), document->size());
    }

    // Orientations that other readers take where the program reads none, in segments that go over
    // as they stand: EXIF that exiftool finds a few bytes into its segment or under its
    // signature in other letters, and XMP that does not parse, whose text still states an
    // orientation. A turn writes each of them upright, every other byte as it stood (a value
    // written shorter gives its bytes to the packet's padding); where the text cannot be set
    // upright safely, nothing is written.
    void orientationsOtherReadersTakeAreUpright_data()
    {
        QTest::addColumn<QByteArrayList>("segments"); // the data of APP1 segments put at the head
        QTest::addColumn<QByteArrayList>("saved");    // the data of them the saved file holds; none: refused
        const auto block = [](quint16 orientation) {
            return tiffBlock({{"0", {text(0x010f, "Korvane Test"), shortEntry(0x0112, orientation), text(0x010e, "Odd")}, {}}});
        };
        for (const QByteArray &header : {QByteArray("Exif\0\xff", 6), QByteArray("exif\0\0", 6), QByteArray("EXIF\0\0", 6),
                                         QByteArray("\0Exif\0\0", 7), QByteArray("abcdExif\0\0", 10)}) {
            QTest::addRow("EXIF under \"%s\"", header.toPercentEncoding().constData())
                << QByteArrayList{header + block(6)} << QByteArrayList{header + block(1)};
        }
        // A bare ampersand: Exiv2 parses nothing of the packet, exiftool reads on.
        const QByteArray head = kXmpHeader
                                + "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
                                  "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                                  "xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"";
        const QByteArray tail = "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Salt & pepper</rdf:li></rdf:Alt></dc:title>"
                                "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
        QTest::newRow("XMP that does not parse, orientation as an attribute")
            << QByteArrayList{head + " tiff:Orientation=\"6\">" + tail} << QByteArrayList{head + " tiff:Orientation=\"1\">" + tail};
        QTest::newRow("XMP that does not parse, orientation as an element")
            << QByteArrayList{head + "><tiff:Orientation> 6 </tiff:Orientation>" + tail}
            << QByteArrayList{head + "><tiff:Orientation> 1 </tiff:Orientation>" + tail};
        // Written shorter, the value leaves the packet its length: the bytes it gave up go to the
        // padding before the packet's trailer.
        const qsizetype trailer = tail.indexOf("<?xpacket end");
        QTest::newRow("XMP that does not parse, orientation as a character reference")
            << QByteArrayList{head + " tiff:Orientation='&#54;'>" + tail}
            << QByteArrayList{head + " tiff:Orientation='1'>" + QByteArray(tail).insert(trailer, "    ")};
        QTest::newRow("XMP under another header")
            << QByteArrayList{QByteArray("XMP\0", 4) + head.mid(4) + " tiff:Orientation=\"6\">" + tail}
            << QByteArrayList{QByteArray("XMP\0", 4) + head.mid(4) + " tiff:Orientation=\"1\">" + tail};
        QTest::newRow("XMP that does not parse, orientation holding markup")
            << QByteArrayList{head + "><tiff:Orientation><rdf:Seq><rdf:li>6</rdf:li></rdf:Seq></tiff:Orientation>" + tail}
            << QByteArrayList();
    }
    void orientationsOtherReadersTakeAreUpright()
    {
        QFETCH(QByteArrayList, segments);
        QFETCH(QByteArrayList, saved);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        QByteArray whole;
        for (const QByteArray &data : segments)
            whole += JpegSegments::make(JpegSegments::kApp1, data);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")), whole)));
        // What the test holds against: exiftool reads the picture as turned.
        QVERIFY(outputOf("exiftool", {"-a", "-s3", "-n", "-Orientation", path("photo.jpg")}).contains('6'));
        const QByteArray before = Fixtures::readFile(path("photo.jpg"));

        auto document = open("photo.jpg");
        QVERIFY(document);
        // The program reads no orientation there: the picture is shown as stored.
        QCOMPARE(document->size(), QSize(64, 48));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        if (saved.isEmpty()) {
            QVERIFY(!document->save());
            QVERIFY(document->lastSaveShortfall().staleOrientation);
            QCOMPARE(Fixtures::readFile(path("photo.jpg")), before);
            return;
        }
        QVERIFY(document->save());
        QVERIFY(!document->lastSaveShortfall().left);
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));
        const QByteArrayList app1 = segmentData(Fixtures::readFile(path("photo.jpg")), QByteArray());
        for (const QByteArray &data : saved)
            QVERIFY2(app1.contains(data), data.toPercentEncoding().constData());
        const QByteArrayList orientations
            = outputOf("exiftool", {"-a", "-s3", "-n", "-Orientation", path("photo.jpg")}).trimmed().split('\n');
        for (const QByteArray &orientation : orientations)
            QVERIFY2(orientation == "1" || orientation.isEmpty(), orientation.constData());
    }

    // An orientation whose values lie where another entry's value lies (three shorts read from
    // the bytes of the make) cannot be set upright without changing that value. The block goes
    // over as it stands (Exiv2 would drop its EXIF directory, linked by a short): its make stays
    // as it is, and where the orientation is still read as turned nothing is written.
    void valueSharedWithTheOrientationStays_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("big-endian") << true;
        QTest::newRow("little-endian") << false;
    }
    void valueSharedWithTheOrientationStays()
    {
        QFETCH(bool, bigEndian);
        const QSysInfo::Endian order = bigEndian ? QSysInfo::BigEndian : QSysInfo::LittleEndian;
        const QByteArray make = inOrder(be16(6), kShortType, order) + "Camera";
        const TiffEntry orientation{0x0112, kShortType, 3, be16(6) + be16(6) + be16(6), {}, {}};
        QByteArray tiff = tiffBlock({{"0", {{0x010f, kAsciiType, quint32(make.size() + 1), make + '\0', {}, {}}, orientation,
                                            link(0x8769, "exif", kShortType)}, {}},
                                     exifDirectory()},
                                    order);
        // The orientation's values where the make's are.
        const auto u32 = [&tiff, bigEndian](qsizetype at) {
            return bigEndian ? qFromBigEndian<quint32>(tiff.constData() + at) : qFromLittleEndian<quint32>(tiff.constData() + at);
        };
        const quint32 makeAt = u32(8 + 2 + 8);
        tiff.replace(8 + 2 + 12 + 8, 4, inOrder(be32(makeAt), kLongType, order));
        QCOMPARE(tiff.mid(makeAt, 2), inOrder(be16(6), kShortType, order));
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                    JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")),
                                                                     JpegSegments::make(JpegSegments::kApp1, kExifHeader + tiff))));
        const QByteArray before = Fixtures::readFile(path("photo.jpg"));

        auto document = open("photo.jpg");
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        if (!document->save()) {
            QVERIFY(document->lastSaveShortfall().staleOrientation);
            QCOMPARE(Fixtures::readFile(path("photo.jpg")), before);
            return;
        }
        const QByteArrayList saved = segmentData(Fixtures::readFile(path("photo.jpg")), kExifHeader);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.front().mid(kExifHeader.size() + makeAt, make.size()), make);
        for (const QByteArray &value : outputOf("exiftool", {"-a", "-s3", "-n", "-Orientation", path("photo.jpg")}).simplified().split(' '))
            QVERIFY2(value == "1" || value.isEmpty(), value.constData());
    }

    // EXIF blocks of directories laid over one another, which a reader following every link would
    // read over and over: a grid of directories, each declaring 0xffff entries, linked to one
    // another by EXIF links typed SHORT (thousands of directories of thousands of entries each),
    // and a chain of eight directories that each hold nearly every entry of the block. Each is
    // judged on a budget of its bytes, as quickly as any block, and cannot be read whole: it goes
    // over as it stands. Past the budget (the grid) none of its values is changed: its
    // orientation, still read, keeps anything from being written where it turns the picture.
    void exifOfDirectoriesLaidOverOneAnother_data()
    {
        QTest::addColumn<QByteArray>("tiff");
        QTest::addColumn<bool>("refused");
        QTest::newRow("grid, orientation 6, little-endian") << CraftedExif::shortLinkGrid(QSysInfo::LittleEndian, 6) << true;
        QTest::newRow("grid, orientation 6, big-endian") << CraftedExif::shortLinkGrid(QSysInfo::BigEndian, 6) << true;
        QTest::newRow("grid, big-endian") << CraftedExif::shortLinkGrid(QSysInfo::BigEndian, 0) << false;
        QTest::newRow("chain, big-endian") << CraftedExif::overlappingChain(QSysInfo::BigEndian) << false;
        QTest::newRow("chain, little-endian") << CraftedExif::overlappingChain(QSysInfo::LittleEndian) << false;
    }
    void exifOfDirectoriesLaidOverOneAnother()
    {
        QFETCH(QByteArray, tiff);
        QFETCH(bool, refused);
        QVERIFY(!ExifBlock::isWhole(tiff));
        QCOMPARE(ExifBlock::withOrientationUpright(tiff), tiff);
        QCOMPARE(ExifBlock::readsTurned(tiff), refused);

        const QSize size(203, 128);
        QVERIFY(makePicture("photo.jpg", size));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                    JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")),
                                                                     JpegSegments::make(JpegSegments::kApp1, kExifHeader + tiff))));
        const QByteArray before = Fixtures::readFile(path("photo.jpg"));
        auto document = open("photo.jpg");
        QVERIFY(document);
        QCOMPARE(document->size(), refused ? size.transposed() : size);
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-trim", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        const bool saved = document->save();
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        if (refused) {
            QVERIFY(!saved);
            QVERIFY(shortfall.staleOrientation);
            QCOMPARE(Fixtures::readFile(path("photo.jpg")), before);
            return;
        }
        QVERIFY(saved);
        QCOMPARE(shortfall.unread, MetadataShortfall::Parts(MetadataShortfall::Part::Exif));
        QVERIFY(!shortfall.left);
        QCOMPARE(segmentData(Fixtures::readFile(path("photo.jpg")), kExifHeader), QByteArrayList{kExifHeader + tiff});
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));
    }

    // A photo stored sideways (orientation 6: turn clockwise to show) and turned clockwise once
    // more: the saved file holds the stored blocks turned half way round, and says it is upright.
    // A document shown reduced at first is turned and saved from its full picture all the same.
    // A segment whose length is too short to count itself holds nothing, and libjpeg reads on
    // right after it: the file turns and keeps its metadata like any other.
    void orientationIsFoldedIntoTheTurn_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<QByteArray>("hollow"); // a segment put right after the start
        QTest::newRow("opened whole") << false << QByteArray();
        QTest::newRow("opened reduced") << true << QByteArray();
        QTest::newRow("APP5 of length 0") << false << QByteArray("\xff\xe5\0\0", 4);
        QTest::newRow("comment of length 1") << false << QByteArray("\xff\xfe\0\x01", 4);
    }
    void orientationIsFoldedIntoTheTurn()
    {
        QFETCH(bool, reduced);
        QFETCH(QByteArray, hollow);
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "180", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), Fixtures::readFile(path("photo.jpg")).insert(2, hollow)));
        auto document = reduced ? openReduced("photo.jpg", QSize(48, 64)) : open("photo.jpg");
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        QVERIFY(document->lastSaveShortfall().isEmpty());
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));
        QCOMPARE(fieldsOf(path("photo.jpg")).value("Exif.Image.Orientation"), QStringLiteral("top, left"));
        QCOMPARE(fieldsOf(path("photo.jpg")).value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
    }

    // A crop off the blocks, or a rescale, is encoded again: a crop at the file's own quality.
    void reencodedCropKeepsTheQuality_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("quality");
        QTest::newRow("crop off the blocks") << "crop 3,5,40,20" << 70;
        QTest::newRow("resize") << "resize" << 95;
    }
    void reencodedCropKeepsTheQuality()
    {
        QFETCH(QString, edit);
        QFETCH(int, quality);
        QVERIFY(makePicture("photo.jpg", QSize(64, 48), 70));
        const auto layout = JpegTransform::inspect(Fixtures::readFile(path("photo.jpg")));
        QVERIFY(layout);
        QCOMPARE(layout->quality, 70);
        auto document = open("photo.jpg");
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QImage expected = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        QVERIFY(document->save());
        const auto written = JpegTransform::inspect(Fixtures::readFile(path("photo.jpg")));
        QVERIFY(written);
        QCOMPARE(written->size, expected.size());
        QCOMPARE(written->quality, quality);
    }

    // Nothing to save: the file keeps its bytes, its inode and its times. Saved under another
    // name in its own format, it is copied byte for byte, also while only the reduced picture
    // is there.
    void saveWithoutEditWritesNothing_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("opened whole") << false;
        QTest::newRow("opened reduced") << true;
    }
    void saveWithoutEditWritesNothing()
    {
        QFETCH(bool, reduced);
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48)));
        const QByteArray bytes = Fixtures::readFile(path("photo.jpg"));
        struct stat before {};
        QCOMPARE(stat(QFile::encodeName(path("photo.jpg")).constData(), &before), 0);
        auto document = reduced ? openReduced("photo.jpg", QSize(48, 64)) : open("photo.jpg");
        QVERIFY(document);
        QVERIFY(document->save());
        QVERIFY(document->save(path("./photo.jpg")));
        struct stat after {};
        QCOMPARE(stat(QFile::encodeName(path("photo.jpg")).constData(), &after), 0);
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), bytes);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
        QCOMPARE(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);

        QVERIFY(document->save(path("copy.jpg")));
        QVERIFY(document->save(path("copy.JPEG")));
        QCOMPARE(Fixtures::readFile(path("copy.jpg")), bytes);
        QCOMPARE(Fixtures::readFile(path("copy.JPEG")), bytes);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"copy.JPEG", "copy.jpg", "photo.jpg"}));
    }

    // A photograph as a camera writes it: optimised Huffman tables, EXIF with its thumbnail in
    // IFD1 and that thumbnail's resolution. Turned and saved, it keeps its size within 1 %, and
    // exiftool's check finds nothing it did not find in the source; the new thumbnail states its
    // resolution.
    void cameraJpegTurnedStaysWholeAndValid()
    {
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makeCameraJpeg("photo.jpg", QSize(1600, 1200)));
        const QStringList before = validationWarnings(path("photo.jpg"));
        const qint64 sourceSize = QFileInfo(path("photo.jpg")).size();
        const QMap<QString, QString> sourceFields = fieldsOf(path("photo.jpg"));
        for (const char *key : {"Exif.Thumbnail.XResolution", "Exif.Thumbnail.YResolution", "Exif.Thumbnail.ResolutionUnit"})
            QVERIFY2(sourceFields.contains(key), key);

        auto document = open("photo.jpg");
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        QVERIFY(document->lastSaveShortfall().isEmpty());
        QCOMPARE(QImageReader(path("photo.jpg")).size(), QSize(1200, 1600));

        const qint64 savedSize = QFileInfo(path("photo.jpg")).size();
        QVERIFY2(std::abs(savedSize - sourceSize) <= sourceSize / 100,
                 qPrintable(QStringLiteral("%1 bytes from %2").arg(savedSize).arg(sourceSize)));
        const QStringList after = validationWarnings(path("photo.jpg"));
        for (const QString &warning : after)
            QVERIFY2(before.contains(warning), qPrintable(warning));
        const QMap<QString, QString> fields = fieldsOf(path("photo.jpg"));
        for (const char *key : {"Exif.Thumbnail.XResolution", "Exif.Thumbnail.YResolution", "Exif.Thumbnail.ResolutionUnit"})
            QCOMPARE(fields.value(key), sourceFields.value(key));
    }

    // What a save changes of a JPEG besides the picture: nothing else. The comment keeps its
    // bytes, EXIF its byte order, the JFIF header its density (none is written where the source
    // has none), and the thumbnail made anew is the bare picture.
    void jpegSaveKeepsTheRest_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("jfif"); // whether the source has a JFIF header
        for (const char *edit : {"turn", "crop 3,5,40,20", "resize"}) {
            QTest::addRow("%s", edit) << edit << true;
            QTest::addRow("%s, no JFIF", edit) << edit << false;
        }
    }
    void jpegSaveKeepsTheRest()
    {
        QFETCH(QString, edit);
        QFETCH(bool, jfif);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makeCameraJpeg("photo.jpg", QSize(64, 48)));
        // A density without a unit (a pixel's aspect only), as many encoders write it.
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-JFIF:ResolutionUnit=None",
                                               "-JFIF:XResolution=1", "-JFIF:YResolution=1", path("photo.jpg")}));
        if (!jfif)
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-JFIF:all=", path("photo.jpg")}));
        const QByteArray source = Fixtures::readFile(path("photo.jpg"));
        QVERIFY(source.contains(commentSegment(kComment)));
        QCOMPARE(jfifDensity(source).has_value(), jfif);
        QCOMPARE(DocumentEdits::exiftoolTags(path("photo.jpg"), {"-ExifByteOrder"}).value("File:ExifByteOrder").left(10),
                 QStringLiteral("Big-endian"));

        auto document = open("photo.jpg");
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        QVERIFY(document->lastSaveShortfall().isEmpty());

        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        QVERIFY2(saved.contains(commentSegment(kComment)), qPrintable(commentOf(path("photo.jpg"))));
        QCOMPARE(DocumentEdits::exiftoolTags(path("photo.jpg"), {"-ExifByteOrder"}).value("File:ExifByteOrder").left(10),
                 QStringLiteral("Big-endian"));
        const auto density = jfifDensity(saved);
        if (jfif)
            QCOMPARE(density, jfifDensity(source));
        else
            QVERIFY(!density);
        QVERIFY(QDir().mkpath(path("thumbs")));
        Fixtures::runTool("exiv2", {"-et", "-l", path("thumbs"), path("photo.jpg")});
        const QByteArray thumbnail = Fixtures::readFile(path("thumbs/photo-thumb.jpg"));
        QVERIFY(!QImage::fromData(thumbnail).isNull());
        QVERIFY(!thumbnail.contains(QByteArray("JFIF\0", 5)));
        QVERIFY(!thumbnail.contains("\xff\xfe"));
    }

    // A PNG keeps a colour profile readers take (its chunk named as the PNG standard requires:
    // the source's name, or a fixed one) and every text it holds, plain, compressed or
    // international, as it stands.
    void pngKeepsProfileAndTexts_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("profileName");
        QTest::newRow("png, turn") << "png" << "turn" << QByteArray("icc");
        QTest::newRow("png, resize") << "png" << "resize" << QByteArray("icc");
        QTest::newRow("jpg to png, turn") << "jpg" << "turn" << QByteArray("ICC Profile");
    }
    void pngKeepsProfileAndTexts()
    {
        QFETCH(QString, from);
        QFETCH(QString, edit);
        QFETCH(QByteArray, profileName);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        const QString source = "photo." + from;
        QVERIFY(makePicture("plain." + from, QSize(64, 48)));
        QVERIFY(Fixtures::writeFile(path("profile.icc"), m_icc));
        QVERIFY(Fixtures::runTool("convert", {path("plain." + from), "-profile", path("profile.icc"), path(source)}));
        QStringList texts;
        if (from == QLatin1String("png")) {
            texts = QStringList{"PNG:Comment", "PNG:Author", "PNG:Copyright", "PNG:Title-de"};
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-Comment=A comment as exiftool writes it",
                                                   "-Author=Someone", path(source)}));
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-z",
                                                   "-Copyright=" + QString("Rights reserved. ").repeated(8), path(source)}));
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-PNG:Title-de=Ein Titel \u00e4", path(source)}));
        }
        const QMap<QString, QString> sourceTags = DocumentEdits::exiftoolTags(path(source), {"-PNG:all"});
        for (const QString &text : texts)
            QVERIFY2(sourceTags.contains(text), qPrintable(text));
        if (from == QLatin1String("png")) {
            const QByteArray bytes = Fixtures::readFile(path(source));
            QVERIFY(bytes.contains("zTXtCopyright") && bytes.contains("iTXtTitle") && bytes.contains("tEXtComment"));
        }

        auto document = open(source);
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        // Turned and saved in place, or saved under another name.
        const QString dest = from == QLatin1String("png") && edit == QLatin1String("turn") ? source : "saved.png";
        QVERIFY(dest == source ? document->save() : document->save(path(dest)));

        QCOMPARE(pngProfileNames(Fixtures::readFile(path(dest))), QByteArrayList{profileName});
        // ImageMagick takes the profile: it gives it back byte for byte.
        QVERIFY(Fixtures::runTool("convert", {path(dest), path("back.icc")}));
        QCOMPARE(Fixtures::readFile(path("back.icc")), m_icc);
        const QMap<QString, QString> tags = DocumentEdits::exiftoolTags(path(dest), {"-PNG:all"});
        for (const QString &text : texts) {
            const QString key = text;
            QCOMPARE(tags.value(key), sourceTags.value(key));
        }
        // Each text once.
        const QByteArray saved = Fixtures::readFile(path(dest));
        for (const char *chunk : {"tEXtComment", "tEXtAuthor", "zTXtCopyright", "iTXtTitle"})
            QVERIFY2(saved.count(chunk) == (from == QLatin1String("png") ? 1 : 0), chunk);
    }

    // Every text of a PNG source comes out of a saved PNG once and as it stands, the description
    // too (which is also the comment Exiv2 reads): an international one keeps its language and
    // translated keyword, whichever way the file is saved and whatever else it holds.
    void pngTextsKeepTheirLanguage_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<bool>("withExif");
        QTest::addColumn<QByteArrayList>("texts");
        const QByteArrayList german{
            "iTXt" + itxt("Description", "de", "Beschreibung", "Ein Hafen im Morgenlicht \u00e4"),
            "iTXt" + itxt("Title", "fr", "Titre", "Un port \u00e0 l'aube")};
        QByteArrayList twoLanguages = german;
        twoLanguages << "iTXt" + itxt("Description", "fr", "Description", "Un port");
        const QByteArrayList plain{"tEXtDescription" + QByteArray(1, '\0') + "A harbour",
                                   "tEXtAuthor" + QByteArray(1, '\0') + "Someone"};
        QTest::newRow("turn, in place") << "turn" << "photo.png" << false << german;
        QTest::newRow("turn, in place, with EXIF") << "turn" << "photo.png" << true << german;
        QTest::newRow("resize, saved as png") << "resize" << "saved.png" << false << german;
        QTest::newRow("not edited, saved as png") << "" << "saved.png" << true << german;
        QTest::newRow("two descriptions") << "flip" << "photo.png" << true << twoLanguages;
        QTest::newRow("plain description") << "turn" << "photo.png" << true << plain;
    }
    void pngTextsKeepTheirLanguage()
    {
        QFETCH(QString, edit);
        QFETCH(QString, dest);
        QFETCH(bool, withExif);
        QFETCH(QByteArrayList, texts);
        // Written by Qt, which adds no texts of its own.
        QVERIFY(Fixtures::patternImage(64, 48).save(path("plain.png")));
        if (withExif)
            QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", path("plain.png")}));
        QByteArray png = Fixtures::readFile(path("plain.png"));
        const std::optional<std::vector<PngChunks::Chunk>> chunks = PngChunks::list(png);
        QVERIFY(chunks && chunks->size() > 1);
        QByteArray chunkBytes;
        for (const QByteArray &text : texts)
            chunkBytes += PngChunks::make(text.left(4), text.mid(4));
        png.insert(chunks->at(0).size() + 8, chunkBytes);
        QVERIFY(Fixtures::writeFile(path("photo.png"), png));
        QCOMPARE(pngTexts(png), texts);

        auto document = open("photo.png");
        QVERIFY(document);
        if (!edit.isEmpty()) {
            const DocumentEdits::Edit change = DocumentEdits::named(edit);
            QVERIFY(document->setEditedImage(
                std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
        }
        QVERIFY(dest == QLatin1String("photo.png") ? document->save() : document->save(path(dest)));

        const QByteArray saved = Fixtures::readFile(path(dest));
        QVERIFY(!QImage::fromData(saved).isNull());
        QByteArrayList savedTexts = pngTexts(saved);
        QByteArrayList expected = texts;
        std::sort(savedTexts.begin(), savedTexts.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(savedTexts, expected);
        if (withExif)
            QCOMPARE(fieldsOf(path(dest)).value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
    }

    // Saved as WebP, which has no room for IPTC or a comment, a photo keeps its caption,
    // keywords and comment as XMP; and its colour profile, whatever bytes its metadata hold.
    void webpKeepsIptcAsXmp()
    {
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "add Iptc.Application2.Keywords harbour", "-M",
                                            "add Iptc.Application2.Keywords dawn", "-M",
                                            "set Exif.Image.Artist ICCP and friends", path("photo.jpg")}));
        auto document = open("photo.jpg");
        const DocumentEdits::Edit change = DocumentEdits::named("flip");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save(path("saved.webp")));
        const QMap<QString, QString> fields = fieldsOf(path("saved.webp"));
        QCOMPARE(fields.value("Xmp.dc.description"), QStringLiteral("lang=\"x-default\" A harbour at dawn"));
        QCOMPARE(fields.value("Xmp.dc.subject"), QStringLiteral("harbour, dawn"));
        QCOMPARE(fields.value("Xmp.exif.UserComment"), QStringLiteral("lang=\"x-default\" ") + kComment);
        QCOMPARE(fields.value("Xmp.dc.title"), QStringLiteral("lang=\"x-default\" A title"));
        QCOMPARE(fields.value("Exif.Image.Artist"), QStringLiteral("ICCP and friends"));
        QCOMPARE(iccOf(path("saved.webp")), m_icc);
    }

    // A photo another program changed on disk after it was read, then turned and saved (over
    // the file or elsewhere): where only its metadata changed (a tag added), the bytes now on
    // disk hold the picture read, so the turn is still jpegtran's and carries their metadata,
    // the new tag too, with nothing to say. Where its picture changed or the file is gone, the
    // edit is encoded from memory with nothing of that file, and the shortfall says that
    // metadata were not carried and that the picture was encoded again.
    void changedOnDiskPhoto_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("dest"); // empty: over the file
        QTest::newRow("a tag added") << "tag" << "";
        QTest::newRow("a tag added, saved as") << "tag" << "copy.jpg";
        // The stored picture is the same: what the user saw is turned, the orientation set upright.
        QTest::newRow("orientation changed") << "orientation" << "";
        QTest::newRow("orientation changed, saved as") << "orientation" << "copy.jpg";
        QTest::newRow("picture changed") << "picture" << "";
        QTest::newRow("picture changed, saved as") << "picture" << "copy.jpg";
        QTest::newRow("gone") << "gone" << "";
        QTest::newRow("gone, saved as") << "gone" << "copy.jpg";
    }
    void changedOnDiskPhoto()
    {
        QFETCH(QString, change);
        QFETCH(QString, dest);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", "-M", "set Xmp.dc.title A title",
                                            "-M", "set Iptc.Application2.Keywords harbour", path("photo.jpg")}));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage());
        if (change == QLatin1String("tag")) {
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-Artist=x", path("photo.jpg")}));
        } else if (change == QLatin1String("orientation")) {
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=8",
                                                   path("photo.jpg")}));
        } else if (change == QLatin1String("picture")) {
            // Another picture of the same size, with metadata of its own.
            QVERIFY(Fixtures::patternImage(64, 48).mirrored(true, false).save(path("photo.jpg"), "jpg", 85));
            QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Someone Else", path("photo.jpg")}));
        } else {
            QVERIFY(QFile::remove(path("photo.jpg")));
        }
        const DocumentEdits::Edit turn = DocumentEdits::named("turn");
        std::unique_ptr<QImage> edited(turn.operation(document->currentImage()));
        const QImage expected = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), turn.step));
        const QString target = path(dest.isEmpty() ? QStringLiteral("photo.jpg") : dest);
        QVERIFY(document->save(target));

        const MetadataShortfall shortfall = document->lastSaveShortfall();
        const QMap<QString, QString> fields = fieldsOf(target);
        if (change == QLatin1String("tag") || change == QLatin1String("orientation")) {
            QVERIFY(shortfall.isEmpty());
            QVERIFY(samePixels(storedPixels(target), storedPixels(path("peer.jpg"))));
            QCOMPARE(fields.value("Exif.Image.Orientation", QStringLiteral("top, left")), QStringLiteral("top, left"));
            QCOMPARE(fields.value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
            QVERIFY2(fields.value("Xmp.dc.title").endsWith(QLatin1String("A title")),
                     qPrintable(fields.value("Xmp.dc.title")));
            QCOMPARE(fields.value("Iptc.Application2.Keywords"), QStringLiteral("harbour"));
            if (change == QLatin1String("tag"))
                QCOMPARE(fields.value("Exif.Image.Artist"), QStringLiteral("x"));
            return;
        }
        QVERIFY(shortfall.encodedAgain);
        QCOMPARE(shortfall.left, MetadataShortfall::Parts(MetadataShortfall::Part::Unknown));
        QVERIFY(!shortfall.staleOrientation);
        QVERIFY2(!fields.contains("Exif.Image.Make"), qPrintable(fields.value("Exif.Image.Make")));
        QVERIFY(meanDifference(QImage(target), expected) <= 6);
    }

    // A photo with a colour profile (most camera and phone photos hold one), its orientation
    // changed on disk by another program after it was read (as photo managers turn photos), then
    // turned and saved: the picture the file stores is the one read, whatever the profile and
    // however a quarter turn treats it in memory, so the turn is jpegtran's of the stored picture
    // the user saw, and the file keeps every tag, its profile byte for byte and a thumbnail, with
    // nothing to say. Every reader reads it upright.
    void profiledPhotoWhoseOrientationChangedOnDisk_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("thumbnail");
        const QByteArray srgb = QColorSpace(QColorSpace::SRgb).iccProfile();
        const QByteArray displayP3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
        const QByteArray madeUp = QColorSpace(QPointF(0.3127, 0.3290), QPointF(0.66, 0.32), QPointF(0.28, 0.62),
                                              QPointF(0.14, 0.07), QColorSpace::TransferFunction::Gamma, 2.1)
                                      .iccProfile();
        for (const int orientation : {3, 6, 8}) {
            QTest::addRow("orientation %d, sRGB", orientation) << orientation << srgb << false;
            QTest::addRow("orientation %d, Display P3", orientation) << orientation << displayP3 << false;
            QTest::addRow("orientation %d, sRGB, thumbnail", orientation) << orientation << srgb << true;
        }
        QTest::newRow("orientation 8, made-up RGB, thumbnail") << 8 << madeUp << true;
    }
    void profiledPhotoWhoseOrientationChangedOnDisk()
    {
        QFETCH(int, orientation);
        QFETCH(QByteArray, profile);
        QFETCH(bool, thumbnail);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(!profile.isEmpty());
        const QSize size(1280, 960);
        QVERIFY(makePicture("photo.jpg", size));
        QStringList fields;
        for (const auto &[key, value] : kFields)
            fields << QStringLiteral("-M") << QStringLiteral("set %1 %2").arg(key, value);
        QVERIFY(Fixtures::runTool("exiv2", fields << path("photo.jpg")));
        QVERIFY(Fixtures::writeFile(path("photo.icc"), profile));
        QVERIFY(Fixtures::runTool("exiv2", {"-iC", path("photo.jpg")}));
        if (thumbnail) {
            QVERIFY(Fixtures::solidImage(160, 120, Qt::green).save(path("photo-thumb.jpg"), "jpg"));
            QVERIFY(Fixtures::runTool("exiv2", {"-it", path("photo.jpg")}));
        }
        const QMap<QString, QString> before = fieldsOf(path("photo.jpg"));
        QCOMPARE(before.contains("Exif.Thumbnail.JPEGInterchangeFormat"), thumbnail);
        QCOMPARE(iccOf(path("photo.jpg")), profile);
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", path("peer.jpg"), path("photo.jpg")}));

        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage());
        QCOMPARE(document->size(), size);
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", QStringLiteral("-Orientation#=%1").arg(orientation),
                                               path("photo.jpg")}));
        QCOMPARE(fieldsOf(path("photo.jpg")).contains("Exif.Image.Orientation"), true);
        const DocumentEdits::Edit turn = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(turn.operation(document->currentImage())), turn.step));
        QVERIFY(document->save());

        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY(shortfall.isEmpty());
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));
        const QMap<QString, QString> after = fieldsOf(path("photo.jpg"));
        for (const auto &[key, value] : kFields)
            QVERIFY2(after.value(key) == before.value(key), qPrintable(key + ": " + after.value(key)));
        QCOMPARE(after.value("Exif.Image.Orientation"), QStringLiteral("top, left"));
        QCOMPARE(after.contains("Exif.Thumbnail.JPEGInterchangeFormat"), thumbnail);
        QCOMPARE(iccOf(path("photo.jpg")), profile);
        for (const QByteArray &value : outputOf("exiftool", {"-a", "-s3", "-n", "-Orientation", path("photo.jpg")}).simplified().split(' '))
            QVERIFY2(value == "1" || value.isEmpty(), value.constData());
        QCOMPARE(QImageReader(path("photo.jpg")).transformation(), QImageIOHandler::TransformationNone);
        QCOMPARE(QImageReader(path("photo.jpg")).size(), size.transposed());
        QCOMPARE(document->size(), size.transposed());
    }

    // Edits that lead back to the picture as read leave no edit, whatever colour profile the
    // photo holds (a quarter turn in memory drops the colour space a mirror keeps).
    void editsBackToAProfiledPhotoLeaveNoEdit_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::newRow("right, then left") << "turn;turn left";
        QTest::newRow("four turns") << "turn;turn;turn;turn";
        QTest::newRow("mirrored twice") << "flip;flip";
    }
    void editsBackToAProfiledPhotoLeaveNoEdit()
    {
        QFETCH(QString, edits);
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::writeFile(path("photo.icc"), QColorSpace(QColorSpace::SRgb).iccProfile()));
        QVERIFY(Fixtures::runTool("exiv2", {"-iC", path("photo.jpg")}));
        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage());
        QVERIFY(document->currentImage()->colorSpace().isValid());
        for (const QString &name : edits.split(QLatin1Char(';'))) {
            const DocumentEdits::Edit change = DocumentEdits::named(name);
            QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                             change.step));
        }
        QVERIFY(!document->isEdited());
    }

    // The XMP orientation readers take as the picture's (tiff:Orientation, whatever the prefix)
    // is upright in the saved file, as exiftool and Exiv2 read it, in every shape it can be set
    // upright in: a packet Exiv2 parses (the orientation written as a list too, made a plain
    // value), a packet in UTF-16 or UTF-32 of either byte order, with or without a byte-order
    // mark (Exiv2 parses UTF-16 big-endian alone: the others go over as they stand, said unread),
    // the extension of a packet, kept whole and named by its new digest. Another namespace's
    // orientation stays as it was. Where the text cannot be set upright (a list in a packet or
    // an extension that does not parse), nothing is written and the refusal names XMP.
    void xmpOrientationIsUprightForEveryReader_data()
    {
        QTest::addColumn<QByteArrayList>("segments"); // the data of APP1 segments put at the head
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("outcome"); // "saved", "unread" (XMP said unread), "refused"
        const QByteArray header("http://ns.adobe.com/xap/1.0/\0", 29);
        const QString turned = QStringLiteral("my:Orientation=\"3\" tiff:Orientation=\"6\"");
        const QString title = QStringLiteral("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">A harbour \u00e4</rdf:li></rdf:Alt></dc:title>");
        const QString list = QStringLiteral("<tiff:Orientation><rdf:Seq><rdf:li>6</rdf:li></rdf:Seq></tiff:Orientation>");
        // A bare ampersand: Exiv2 parses nothing of the packet, exiftool reads on.
        const QString brokenTitle = QStringLiteral("<dc:title>Salt & pepper</dc:title>");
        for (const char *edit : {"turn", "resize"}) {
            QTest::addRow("another namespace's orientation beside it, %s", edit)
                << QByteArrayList{header + xmpPacketText(turned, title).toUtf8()} << edit << "saved";
            QTest::addRow("UTF-16 little-endian with a mark, %s", edit)
                << QByteArrayList{header + encodedText(xmpPacketText(turned, title), QStringConverter::Utf16LE, true)} << edit << "unread";
        }
        const QList<std::tuple<const char *, QStringConverter::Encoding, bool, const char *>> encodings{
            {"UTF-16 little-endian", QStringConverter::Utf16LE, false, "unread"},
            {"UTF-16 big-endian", QStringConverter::Utf16BE, false, "saved"},
            {"UTF-16 big-endian with a mark", QStringConverter::Utf16BE, true, "saved"},
            {"UTF-32 little-endian with a mark", QStringConverter::Utf32LE, true, "unread"},
            {"UTF-32 big-endian", QStringConverter::Utf32BE, false, "unread"}};
        for (const auto &[name, encoding, mark, outcome] : encodings) {
            QTest::addRow("%s, turn", name) << QByteArrayList{header + encodedText(xmpPacketText(turned, title), encoding, mark)} << "turn"
                                            << outcome;
        }
        QTest::newRow("a list, turn") << QByteArrayList{header + xmpPacketText({}, list + title).toUtf8()} << "turn" << "saved";
        QTest::newRow("a list, in a packet that does not parse")
            << QByteArrayList{header + xmpPacketText({}, list + brokenTitle).toUtf8()} << "turn" << "refused";
        QTest::newRow("a list, UTF-16")
            << QByteArrayList{header + encodedText(xmpPacketText({}, list + title), QStringConverter::Utf16LE, true)} << "turn" << "refused";
        // The extension of a packet: a long description and the orientation.
        const auto extension = [](const QString &attributes, const QString &elements) {
            return xmpPacketText(attributes, elements + QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">")
                                             + QStringLiteral("A long description. ").repeated(20)
                                             + QStringLiteral("</rdf:li></rdf:Alt></dc:description>"))
                .toUtf8();
        };
        const auto withExtension = [&](const QByteArray &text) {
            return QByteArrayList{header + xmpPacketText("xmpNote:HasExtendedXMP=\"" + md5Of(text) + "\"", title).toUtf8()}
                   + extensionChunks(text);
        };
        for (const char *edit : {"turn", "resize"})
            QTest::addRow("extension, %s", edit) << withExtension(extension(turned, {})) << edit << "saved";
        QTest::newRow("extension, value written shorter, turn") << withExtension(extension("tiff:Orientation=\"&#54;\"", {}))
                                                                << "turn" << "saved";
        QTest::newRow("extension, a list, turn") << withExtension(extension({}, list)) << "turn" << "refused";
    }
    void xmpOrientationIsUprightForEveryReader()
    {
        QFETCH(QByteArrayList, segments);
        QFETCH(QString, edit);
        QFETCH(QString, outcome);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        QByteArray whole;
        for (const QByteArray &data : segments)
            whole += JpegSegments::make(JpegSegments::kApp1, data);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")), whole)));
        // What the test holds against: exiftool reads the picture as turned by its XMP.
        QVERIFY(outputOf("exiftool", {"-s3", "-n", "-XMP-tiff:Orientation", path("photo.jpg")}).contains('6'));
        const QByteArray before = Fixtures::readFile(path("photo.jpg"));
        const QMap<QString, QString> tagsBefore = DocumentEdits::exiftoolTags(path("photo.jpg"), {"-XMP:all"});

        auto document = open("photo.jpg");
        QVERIFY(document);
        // The program reads no orientation there: the picture is shown as stored.
        QCOMPARE(document->size(), QSize(64, 48));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QSize expectedSize = edited->size();
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        const bool saved = document->save();
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        if (outcome == QLatin1String("refused")) {
            QVERIFY(!saved);
            QVERIFY(shortfall.staleOrientation);
            QCOMPARE(shortfall.staleOrientationIn, MetadataShortfall::Parts(MetadataShortfall::Part::Xmp));
            QCOMPARE(Fixtures::readFile(path("photo.jpg")), before);
            return;
        }
        QVERIFY(saved);
        QVERIFY(!shortfall.left && !shortfall.staleOrientation);
        QCOMPARE(bool(shortfall.unread & MetadataShortfall::Part::Xmp), outcome == QLatin1String("unread"));
        QCOMPARE(QImageReader(path("photo.jpg")).size(), expectedSize);
        if (edit == QLatin1String("turn"))
            QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));

        // Upright for exiftool, which reads every packet, every encoding and the extension, and
        // for Exiv2; the rest of what exiftool reads as it was.
        const QMap<QString, QString> tags = DocumentEdits::exiftoolTags(path("photo.jpg"), {"-XMP:all", "-n"});
        QVERIFY(tags.contains("XMP-tiff:Orientation"));
        for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
            if (it.key() == QLatin1String("XMP-tiff:Orientation"))
                QCOMPARE(it.value(), QStringLiteral("1"));
            else if (it.key() != QLatin1String("XMP-xmpNote:HasExtendedXMP") && it.key() != QLatin1String("XMP-x:XMPToolkit"))
                QVERIFY2(tagsBefore.value(it.key()) == it.value() || it.key() == QLatin1String("XMP-tiff:Orientation"),
                         qPrintable(it.key() + ": " + it.value() + " instead of " + tagsBefore.value(it.key())));
        }
        for (auto it = tagsBefore.cbegin(); it != tagsBefore.cend(); ++it)
            QVERIFY2(tags.contains(it.key()), qPrintable(it.key()));
        QVERIFY(validationWarnings(path("photo.jpg")).filter(QStringLiteral("extended XMP"), Qt::CaseInsensitive).isEmpty());
        const QByteArrayList exiv2 = outputOf("exiv2", {"-q", "-PXkv", path("photo.jpg")}).split('\n');
        for (const QByteArray &line : exiv2) {
            if (line.startsWith("Xmp.tiff.Orientation "))
                QVERIFY2(line.simplified().endsWith(" 1"), line.constData());
        }
        // An extension is whole, named by its digest in its chunks and in the main packet.
        const QByteArrayList app1 = segmentData(Fixtures::readFile(path("photo.jpg")), QByteArray());
        if (std::any_of(segments.cbegin(), segments.cend(), [](const QByteArray &data) { return data.startsWith(kExtensionHeader); })) {
            bool consistent = false;
            const QByteArray text = joinedExtension(app1, consistent);
            QVERIFY(consistent);
            QCOMPARE(tags.value("XMP-xmpNote:HasExtendedXMP").toLatin1(), md5Of(text));
        }
    }

    // Application segments Exiv2 does not know (a Ducky segment's quality and copyright, a
    // vendor's APP4) go into a picture encoded anew as they stand, once, as a lossless turn
    // keeps them. What the new encode states anew (the Adobe segment's colour transform) is not
    // carried and not missed; what was made for the old picture (a JFIF thumbnail, FlashPix
    // data, JPEG XT boxes) is left out, and the save says so.
    void unknownSegmentsAreCarriedOrNamed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("oldPicture"); // segments made for the old picture in the source
        QTest::addColumn<bool>("encoded");
        for (const bool oldPicture : {false, true}) {
            const char *with = oldPicture ? ", with data of the old picture" : "";
            QTest::addRow("resize%s", with) << QSize(64, 48) << "resize" << oldPicture << true;
            QTest::addRow("crop off the blocks%s", with) << QSize(64, 48) << "crop 3,5,40,20" << oldPicture << true;
            QTest::addRow("tiny, turned: encoded again%s", with) << QSize(200, 10) << "turn" << oldPicture << true;
        }
        QTest::newRow("turn") << QSize(64, 48) << "turn" << false << false;
    }
    void unknownSegmentsAreCarriedOrNamed()
    {
        QFETCH(QSize, size);
        QFETCH(QString, edit);
        QFETCH(bool, oldPicture);
        QFETCH(bool, encoded);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makePicture("photo.jpg", size));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", path("photo.jpg")}));
        const QByteArray copyright = QByteArray("\0K\0o\0r\0v\0a\0n\0e", 14);
        const QByteArray ducky = JpegSegments::make(0xec, "Ducky" + be16(1) + be16(4) + be32(80) + be16(3) + be16(quint16(copyright.size() + 4))
                                                              + be32(quint32(copyright.size() / 2)) + copyright + QByteArray(2, '\0'));
        const QByteArray vendor = JpegSegments::make(0xe4, QByteArray("Vendor\0notes", 13));
        // A YCbCr picture's Adobe segment: version 100, no flags, transform 1.
        const QByteArray adobe = JpegSegments::make(0xee, "Adobe" + be16(100) + be16(0) + be16(0) + QByteArray(1, '\1'));
        QByteArray segments = ducky + vendor + adobe;
        const QByteArray thumbnail = JpegSegments::make(JpegSegments::kApp0, QByteArray("JFXX\0\x10", 6)
                                                                               + Fixtures::encoded(Fixtures::solidImage(8, 8, Qt::green), "jpg"));
        const QByteArray flashPix = JpegSegments::make(JpegSegments::kApp2, QByteArray("FPXR\0\0\1", 7) + QByteArray(20, 'x'));
        const QByteArray jpegXt = JpegSegments::make(0xeb, QByteArray("JP\0\x01\0\0\0\x01", 8) + QByteArray(20, 'y'));
        if (oldPicture)
            segments += thumbnail + flashPix + jpegXt;
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")), segments)));
        const QMap<QString, QString> duckyBefore = DocumentEdits::exiftoolTags(path("photo.jpg"), {"-Ducky:all"});
        QCOMPARE(duckyBefore.value("Ducky:Quality"), QStringLiteral("80%"));

        auto document = open("photo.jpg");
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QImage shown = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        QVERIFY(document->save());

        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(shortfall.left, oldPicture ? MetadataShortfall::Parts(MetadataShortfall::Part::OldPictureData) : MetadataShortfall::Parts());
        QVERIFY(!shortfall.unread && !shortfall.staleOrientation);
        QCOMPARE(shortfall.encodedAgain, encoded && edit == QLatin1String("turn"));
        QCOMPARE(saved.count(ducky), 1);
        QCOMPARE(saved.count(vendor), 1);
        QCOMPARE(DocumentEdits::exiftoolTags(path("photo.jpg"), {"-Ducky:all"}), duckyBefore);
        QCOMPARE(fieldsOf(path("photo.jpg")).value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
        if (encoded) {
            QVERIFY(!saved.contains(adobe));
            QVERIFY(!saved.contains(thumbnail) && !saved.contains(flashPix) && !saved.contains(jpegXt));
        }
        QCOMPARE(QImageReader(path("photo.jpg")).size(), shown.size());
        QVERIFY(meanDifference(QImage(path("photo.jpg")), shown) <= 6);
    }

    // A Photoshop segment's IPTC record goes into a picture encoded anew; its other resources
    // (here the print resolution) were made for the picture before the edit, and the save names
    // them as left out. A lossless turn keeps the segment as it stands.
    void photoshopResourcesAreKeptOrNamed_data()
    {
        QTest::addColumn<bool>("iptc");
        QTest::addColumn<bool>("others");
        QTest::addColumn<QString>("edit");
        QTest::newRow("IPTC alone, resized") << true << false << "resize";
        QTest::newRow("IPTC and the print resolution, resized") << true << true << "resize";
        QTest::newRow("the print resolution alone, resized") << false << true << "resize";
        QTest::newRow("IPTC and the print resolution, cropped off the blocks") << true << true << "crop 3,5,40,20";
        QTest::newRow("IPTC and the print resolution, turned") << true << true << "turn";
    }
    void photoshopResourcesAreKeptOrNamed()
    {
        QFETCH(bool, iptc);
        QFETCH(bool, others);
        QFETCH(QString, edit);
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        const auto resource = [](quint16 id, const QByteArray &data) {
            return "8BIM" + be16(id) + QByteArray(2, '\0') + be32(quint32(data.size())) + data
                   + QByteArray(data.size() % 2, '\0');
        };
        const QByteArray caption("A harbour at dawn");
        QByteArray resources;
        if (iptc)
            resources += resource(0x0404, QByteArray("\x1c\x02\x78", 3) + be16(quint16(caption.size())) + caption);
        if (others)
            resources += resource(0x03ed, be32(300 << 16) + be16(1) + be16(1) + be32(300 << 16) + be16(1) + be16(1));
        const QByteArray photoshop = JpegSegments::make(JpegSegments::kApp13, QByteArray("Photoshop 3.0\0", 14) + resources);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                    JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")), photoshop)));
        if (iptc)
            QCOMPARE(fieldsOf(path("photo.jpg")).value("Iptc.Application2.Caption"), QString::fromLatin1(caption));

        auto document = open("photo.jpg");
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        QVERIFY(document->save());

        const bool lossless = edit == QLatin1String("turn");
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(shortfall.left, others && !lossless ? MetadataShortfall::Parts(MetadataShortfall::Part::OldPictureData)
                                                     : MetadataShortfall::Parts());
        QVERIFY(!shortfall.unread);
        if (iptc)
            QCOMPARE(fieldsOf(path("photo.jpg")).value("Iptc.Application2.Caption"), QString::fromLatin1(caption));
        if (lossless)
            QCOMPARE(Fixtures::readFile(path("photo.jpg")).count(photoshop), 1);
    }

    // Plain success means lossless where the edit allows it. A turn or mirror that cannot be done
    // on the blocks without trimming the picture (one not of whole blocks in the direction the
    // trim takes) is encoded again and the shortfall says so; one of whole blocks is jpegtran's,
    // whatever its sampling; a crop alone off the blocks, a rescale and a save into another
    // format are encodes whatever the file, and say nothing of it.
    void encodedAgainIsSaid_data()
    {
        QTest::addColumn<QString>("sampling"); // cjpeg's
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QString>("expected"); // "said", "lossless", "silent"
        const QString usual = QStringLiteral("2x2,1x1,1x1");
        QTest::newRow("tiny, turned right") << usual << QSize(200, 10) << "turn" << "" << "said";
        QTest::newRow("tiny, flipped vertically") << usual << QSize(200, 10) << "flip vertically" << "" << "said";
        QTest::newRow("tiny, turned, saved as") << usual << QSize(200, 10) << "turn" << "copy.jpg" << "said";
        QTest::newRow("tiny, turned and cropped") << usual << QSize(200, 10) << "turn;crop 0,0,10,100" << ""
                                                  << "said";
        QTest::newRow("odd sampling, turned") << "1x2,2x1,1x1" << QSize(64, 48) << "turn" << "" << "lossless";
        QTest::newRow("turned") << usual << QSize(64, 48) << "turn" << "" << "lossless";
        QTest::newRow("tiny, flipped") << usual << QSize(200, 10) << "flip" << "" << "said";
        QTest::newRow("crop off the blocks") << usual << QSize(64, 48) << "crop 3,3,20,20" << "" << "silent";
        QTest::newRow("resize") << usual << QSize(64, 48) << "resize" << "" << "silent";
        QTest::newRow("tiny, turned, saved as PNG") << usual << QSize(200, 10) << "turn" << "copy.png" << "silent";
    }
    void encodedAgainIsSaid()
    {
        QFETCH(QString, sampling);
        QFETCH(QSize, size);
        QFETCH(QString, edits);
        QFETCH(QString, dest);
        QFETCH(QString, expected);
        REQUIRE_TOOL(QStringLiteral("cjpeg"));
        QVERIFY(Fixtures::patternImage(size.width(), size.height()).save(path("base.ppm")));
        QVERIFY(Fixtures::runTool("cjpeg", {"-sample", sampling, "-quality", "90", "-outfile", path("photo.jpg"),
                                            path("base.ppm")}));
        QStringList peer;
        if (edits == QLatin1String("turn"))
            peer = QStringList{"-rotate", "90"};
        else if (edits == QLatin1String("flip"))
            peer = QStringList{"-flip", "horizontal"};
        if (!peer.isEmpty())
            QVERIFY(Fixtures::runTool("jpegtran", peer << "-outfile" << path("peer.jpg") << path("photo.jpg")));
        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage());
        for (const QString &name : edits.split(QLatin1Char(';'))) {
            const DocumentEdits::Edit change = DocumentEdits::named(name);
            QVERIFY(document->setEditedImage(
                std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
        }
        const QImage shown = *document->currentImage();
        const QString target = path(dest.isEmpty() ? QStringLiteral("photo.jpg") : dest);
        QVERIFY(document->save(target));

        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY(!shortfall.left && !shortfall.unread && !shortfall.staleOrientation);
        const bool lossless = !peer.isEmpty() && samePixels(storedPixels(target), storedPixels(path("peer.jpg")));
        if (expected == QLatin1String("said")) {
            QVERIFY(shortfall.encodedAgain);
            QVERIFY(meanDifference(QImage(target), shown) <= 6);
        } else {
            QVERIFY(!shortfall.encodedAgain);
            QVERIFY(lossless || expected == QLatin1String("silent"));
        }
    }

    // A photo whose quantisation table holds a value libjpeg's encoder cannot divide by (0, a
    // multiple of 8192, any value above 8191), which the viewer reads without a word, turns and
    // saves with its metadata: off its blocks it is encoded again at the standard tables of the
    // quality its own are nearest to, decodes whole at the turned size, as close to the picture as a
    // fresh encode at that quality, and the save says it was encoded again; on its blocks it
    // turns as jpegtran turns it, its table kept.
    void tableTheEncoderCannotTakeSaves_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("lossless");
        for (const int value : {0, 8192, 8193, 65535})
            QTest::addRow("101x75, first luminance value %d", value) << QSize(101, 75) << value << false;
        QTest::newRow("96x48, first luminance value 0") << QSize(96, 48) << 0 << true;
    }
    void tableTheEncoderCannotTakeSaves()
    {
        QFETCH(QSize, size);
        QFETCH(int, value);
        QFETCH(bool, lossless);
        REQUIRE_TOOL(QStringLiteral("cjpeg"));
        REQUIRE_TOOL(QStringLiteral("djpeg"));
        QVERIFY(Fixtures::noisyImage(size.width(), size.height()).save(path("base.ppm")));
        QVERIFY(Fixtures::runTool("cjpeg", {"-quality", "90", "-sample", "2x2", "-outfile", path("made.jpg"),
                                            path("base.ppm")}));
        const QByteArray crafted = JpegCoding::withQuantValue(Fixtures::readFile(path("made.jpg")), 0, 0, value);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), crafted));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", path("photo.jpg")}));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage() && !document->isDamaged());
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        const QImage turned = *document->currentImage();
        QVERIFY(document->save());

        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(shortfall.encodedAgain, !lossless);
        QVERIFY(!shortfall.left && !shortfall.unread && !shortfall.staleOrientation);
        QCOMPARE(fieldsOf(path("photo.jpg")).value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
        // djpeg decodes it whole, without a warning.
        QVERIFY(Fixtures::runTool("djpeg", {"-outfile", path("written.ppm"), path("photo.jpg")}));
        const QImage written = storedPixels(path("photo.jpg"));
        QCOMPARE(written.size(), turned.size());
        if (lossless) {
            QVERIFY(samePixels(written, storedPixels(path("peer.jpg"))));
            QCOMPARE(JpegCoding::headerOf(Fixtures::readFile(path("photo.jpg")))->tables[0][0], value);
            return;
        }
        QVERIFY(turned.save(path("turned.ppm")));
        QVERIFY(Fixtures::runTool("cjpeg", {"-quality", "90", "-sample", "2x2", "-outfile", path("fresh.jpg"),
                                            path("turned.ppm")}));
        const double ours = psnr(written, turned);
        const double fresh = psnr(QImage(path("fresh.jpg")), turned);
        QVERIFY2(ours >= fresh - 1, qPrintable(QStringLiteral("%1 dB, a fresh encode %2 dB").arg(ours).arg(fresh)));
    }

    // A CMYK photo (as ImageMagick writes it, in YCCK; in plain CMYK; inverted in YCCK, as
    // Photoshop writes it) with a CMYK colour profile, turned, mirrored or cropped off its
    // blocks, stays what its profile describes: four components in its own colour transform,
    // full size, with its Adobe segment and its profile, which exiftool finds as they were; its
    // samples, decoded as CMYK by libjpeg, within a fresh encode's error of the source's moved in
    // memory; and the save says it was encoded again.
    void cmykPhotoStaysCmyk_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("edits");
        for (const char *maker : {"ImageMagick", "CMYK", "Photoshop"}) {
            for (const char *edits : {"turn", "turn left", "flip vertically", "turn;crop 3,5,60,70"})
                QTest::addRow("%s, %s", maker, edits) << maker << edits;
        }
    }
    void cmykPhotoStaysCmyk()
    {
        QFETCH(QString, maker);
        QFETCH(QString, edits);
        const QSize size(101, 75);
        JpegCoding::Inks how;
        how.ycck = maker != QLatin1String("CMYK");
        how.inverted = maker == QLatin1String("Photoshop");
        if (maker == QLatin1String("ImageMagick")) {
            QVERIFY(Fixtures::noisyImage(size.width(), size.height()).save(path("base.png")));
            QVERIFY(Fixtures::runTool("convert", {path("base.png"), "-colorspace", "CMYK", "-sampling-factor", "1x1",
                                                  "-quality", "90", path("photo.jpg")}));
        } else {
            QVERIFY(Fixtures::writeFile(path("photo.jpg"), JpegCoding::encodeInks(JpegCoding::inkPicture(size), how)));
        }
        QVERIFY(Fixtures::writeFile(path("photo.icc"), Fixtures::cmykProfile()));
        QVERIFY(Fixtures::runTool("exiv2", {"-iC", path("photo.jpg")}));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", path("photo.jpg")}));
        const QByteArray source = Fixtures::readFile(path("photo.jpg"));
        const QMap<QString, QString> before = DocumentEdits::exiftoolTags(path("photo.jpg"), {});
        QCOMPARE(before.value("File:ColorComponents"), QStringLiteral("4"));
        QCOMPARE(before.value("ICC-header:ColorSpaceData"), QStringLiteral("CMYK"));
        QVERIFY(before.contains("Adobe:ColorTransform"));
        // The source's samples moved in memory as the picture is.
        auto stored = std::make_shared<const QImage>(JpegCoding::decodeInks(source));
        QVERIFY(!stored->isNull());

        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage() && !document->isDamaged());
        for (const QString &name : edits.split(QLatin1Char(';'))) {
            const DocumentEdits::Edit change = DocumentEdits::named(name);
            QVERIFY(document->setEditedImage(
                std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
            stored.reset(change.operation(stored));
        }
        const QImage expected = *stored;
        QVERIFY(document->save());

        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY(shortfall.encodedAgain);
        QVERIFY(!shortfall.left && !shortfall.unread && !shortfall.staleOrientation);
        const QMap<QString, QString> after = DocumentEdits::exiftoolTags(path("photo.jpg"), {});
        QCOMPARE(after.value("File:ColorComponents"), QStringLiteral("4"));
        QCOMPARE(after.value("File:ImageWidth"), QString::number(expected.width()));
        QCOMPARE(after.value("File:ImageHeight"), QString::number(expected.height()));
        QCOMPARE(after.value("ICC-header:ColorSpaceData"), QStringLiteral("CMYK"));
        QCOMPARE(after.value("Adobe:ColorTransform"), before.value("Adobe:ColorTransform"));
        QCOMPARE(after.value("IFD0:Make"), QStringLiteral("Korvane Test"));
        QVERIFY(iccOf(path("photo.jpg")) == Fixtures::cmykProfile());
        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        // One Adobe segment, as the source had.
        const auto adobeSegments = [](const QByteArray &jpeg) {
            int count = 0;
            for (const JpegSegments::Segment &segment : JpegSegments::list(jpeg).value_or(std::vector<JpegSegments::Segment>()))
                count += segment.marker == 0xee && segment.data(jpeg).startsWith("Adobe") ? 1 : 0;
            return count;
        };
        QCOMPARE(adobeSegments(saved), adobeSegments(source));
        const QImage written = JpegCoding::decodeInks(saved);
        QCOMPARE(written.size(), expected.size());
        JpegCoding::Inks fresh;
        fresh.ycck = how.ycck;
        const double ours = JpegCoding::psnr(expected, written);
        const double again = JpegCoding::psnr(expected, JpegCoding::decodeInks(JpegCoding::encodeInks(expected, fresh)));
        QVERIFY2(ours >= again - 0.5, qPrintable(QStringLiteral("%1 dB, a fresh encode %2 dB").arg(ours).arg(again)));
    }

    // A CMYK photo (as ImageMagick writes it) keeps its inks only where the edit moves its pixels:
    // rescaled, it is not written over in its own format, whose writer would store it in other
    // colours, and the save says the colour model is what it cannot keep; written in another
    // format, the loss of the colour model is named; turned, it stays CMYK.
    void cmykPhotoLosesNoInksUnnamed_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("components");
        QTest::newRow("resized") << "resize" << "photo.jpg" << false << "4";
        QTest::newRow("resized, saved as another JPEG") << "resize" << "other.jpg" << false << "";
        QTest::newRow("resized, saved as PNG") << "resize" << "saved.png" << true << "";
        QTest::newRow("turned") << "turn" << "photo.jpg" << true << "4";
    }
    void cmykPhotoLosesNoInksUnnamed()
    {
        QFETCH(QString, edit);
        QFETCH(QString, dest);
        QFETCH(bool, saved);
        QFETCH(QString, components);
        using Held = MetadataShortfall::Held;
        QVERIFY(Fixtures::noisyImage(101, 75).save(path("base.png")));
        QVERIFY(Fixtures::runTool("convert", {path("base.png"), "-colorspace", "cmyk", "-quality", "90", path("photo.jpg")}));
        const QByteArray before = Fixtures::readFile(path("photo.jpg"));
        QVERIFY(FormatKeeping::holdingsOf(before, "jpeg").cmyk);

        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage() && !document->isDamaged());
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QCOMPARE(document->save(path(dest)), saved);
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        const bool otherFormat = !dest.endsWith(QLatin1String(".jpg"));
        QCOMPARE(bool(shortfall.unkept & Held::ColourModel), !saved);
        QCOMPARE(bool(shortfall.notConverted & Held::ColourModel), otherFormat);
        if (!saved) {
            QCOMPARE(Fixtures::readFile(path("photo.jpg")), before);
            QVERIFY(!QFileInfo::exists(path("other.jpg")));
        }
        if (!components.isEmpty())
            QCOMPARE(DocumentEdits::exiftoolTags(path(dest), {}).value("File:ColorComponents"), components);
    }

    // A colour profile describes the colours a picture is stored in: a CMYK photo written in other
    // colours (rescaled and saved as a PNG) leaves its CMYK profile
    // behind, and says so, rather than have colour-managed readers show its RGB as inks. A
    // profile of the written picture's own colours goes with it as ever.
    void profileOfOtherColoursStaysBehind_data()
    {
        QTest::addColumn<QString>("inks");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("profileKept");
        QTest::newRow("CMYK, resized, saved as PNG") << "CMYK" << "resize" << "saved.png" << "" << false;
        QTest::newRow("YCCK, resized, saved as PNG") << "YCCK" << "resize" << "saved.png" << "" << false;
        QTest::newRow("CMYK, turned, saved as PNG") << "CMYK" << "turn" << "saved.png" << "" << false;
        QTest::newRow("CMYK, saved as PNG") << "CMYK" << "" << "saved.png" << "" << false;
        QTest::newRow("CMYK, turned: stays CMYK") << "CMYK" << "turn" << "photo.jpg" << "4" << true;
        QTest::newRow("RGB, resized") << "RGB" << "resize" << "photo.jpg" << "3" << true;
        QTest::newRow("RGB, saved as PNG") << "RGB" << "" << "saved.png" << "" << true;
    }
    void profileOfOtherColoursStaysBehind()
    {
        QFETCH(QString, inks);
        QFETCH(QString, edit);
        QFETCH(QString, dest);
        QFETCH(QString, written);
        QFETCH(bool, profileKept);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        const QSize size(101, 75);
        QByteArray profile;
        if (inks == QLatin1String("RGB")) {
            QVERIFY(Fixtures::noisyImage(size.width(), size.height()).save(path("photo.jpg"), "jpeg", 90));
            profile = QColorSpace(QColorSpace::SRgb).iccProfile();
        } else {
            JpegCoding::Inks how;
            how.ycck = inks == QLatin1String("YCCK");
            QVERIFY(Fixtures::writeFile(path("photo.jpg"), JpegCoding::encodeInks(JpegCoding::inkPicture(size), how)));
            profile = Fixtures::cmykProfile();
        }
        QVERIFY(Fixtures::writeFile(path("photo.icc"), profile));
        QVERIFY(Fixtures::runTool("exiv2", {"-iC", path("photo.jpg")}));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", path("photo.jpg")}));
        QVERIFY(iccOf(path("photo.jpg")) == profile);

        auto document = open("photo.jpg");
        QVERIFY(document && document->currentImage() && !document->isDamaged());
        if (!edit.isEmpty()) {
            const DocumentEdits::Edit change = DocumentEdits::named(edit);
            QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                             change.step));
        }
        QVERIFY(document->save(path(dest)));

        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(bool(shortfall.left & MetadataShortfall::Part::ColourProfile), !profileKept);
        QVERIFY(!shortfall.staleOrientation);
        const QMap<QString, QString> after = DocumentEdits::exiftoolTags(path(dest), {});
        if (!written.isEmpty())
            QCOMPARE(after.value("File:ColorComponents"), written);
        QCOMPARE(after.value("IFD0:Make"), QStringLiteral("Korvane Test"));
        QCOMPARE(iccOf(path(dest)) == profile, profileKept);
        if (!profileKept)
            QVERIFY2(!after.contains("ICC-header:ColorSpaceData"), qPrintable(after.value("ICC-header:ColorSpaceData")));
    }

    // Exiv2 reads and writes a JPEG's first EXIF segment alone: the later ones go into a written
    // JPEG as they stand, their orientation upright, however the picture was written; a format
    // without room for them says EXIF is left out.
    void laterExifSegmentsAreCarried_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("dest");
        QTest::newRow("tiny, turned: encoded again") << QSize(200, 10) << "turn" << "photo.jpg";
        QTest::newRow("resize") << QSize(64, 48) << "resize" << "photo.jpg";
        QTest::newRow("tiny, turned, saved as PNG") << QSize(200, 10) << "turn" << "saved.png";
    }
    void laterExifSegmentsAreCarried()
    {
        QFETCH(QSize, size);
        QFETCH(QString, edit);
        QFETCH(QString, dest);
        REQUIRE_TOOL(QStringLiteral("cjpeg"));
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(Fixtures::patternImage(size.width(), size.height()).save(path("base.ppm")));
        QVERIFY(Fixtures::runTool("cjpeg", {"-sample", "2x2,1x1,1x1", "-quality", "90", "-outfile", path("photo.jpg"),
                                            path("base.ppm")}));
        // QImageReader takes the first segment alone, which says nothing of the orientation.
        const QByteArray segments
            = JpegSegments::make(JpegSegments::kApp1, kExifHeader + tiffBlock({{"0", {text(0x010f, "Korvane Test")}, {}}}))
              + JpegSegments::make(JpegSegments::kApp1,
                                   kExifHeader + tiffBlock({{"0", {shortEntry(0x0112, 6), text(0x010e, "Second")}, {}}}));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("photo.jpg")), segments)));

        auto document = open("photo.jpg");
        QVERIFY(document);
        QCOMPARE(document->size(), size);
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        const QImage shown = *document->currentImage();
        QVERIFY(document->save(path(dest)));
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY(!shortfall.unread && !shortfall.staleOrientation);
        const QMap<QString, QString> tags = DocumentEdits::exiftoolTags(path(dest), {"-EXIF:all"});
        QCOMPARE(tags.value("IFD0:Make"), QStringLiteral("Korvane Test"));
        if (dest.endsWith(QLatin1String(".jpg"))) {
            QVERIFY(!shortfall.left);
            QCOMPARE(tags.value("IFD0:ImageDescription"), QStringLiteral("Second"));
            const QByteArrayList orientations
                = outputOf("exiftool", {"-a", "-s3", "-n", "-Orientation", path(dest)}).trimmed().split('\n');
            for (const QByteArray &orientation : orientations)
                QVERIFY2(orientation == "1" || orientation.isEmpty(), orientation.constData());
        } else {
            QCOMPARE(shortfall.left, MetadataShortfall::Parts(MetadataShortfall::Part::Exif));
        }
        QImageReader reader(path(dest));
        QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
        QVERIFY(meanDifference(reader.read(), shown) <= 6);
    }

    // A file replaced after it was read is not taken for the picture's source: the edit is
    // encoded from memory, and nothing of the other file (its pixels, its metadata) gets in.
    void replacedSourceIsNotUsed()
    {
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48)));
        auto document = open("photo.jpg");
        // Another picture: the same pattern encoded at another quality, so that its stored pixels
        // differ too (a file whose stored picture is the same is the photo with other metadata).
        QVERIFY(makePicture("other.jpg", QSize(64, 48), 70));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Someone Else", path("other.jpg")}));
        QVERIFY(QFile::remove(path("photo.jpg")));
        QVERIFY(QFile::rename(path("other.jpg"), path("photo.jpg")));
        const DocumentEdits::Edit change = DocumentEdits::named("turn");
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QImage expected = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        QVERIFY(document->save());
        QVERIFY(!fieldsOf(path("photo.jpg")).contains("Exif.Image.Make"));
        QImageReader reader(path("photo.jpg"));
        QVERIFY(meanDifference(reader.read(), expected) <= 6);
    }

    // A motion photo turned, cropped or rescaled keeps its video at the file's end, byte for
    // byte, where its offset counted back from the end (exiftool's GCamera tags) or its
    // directory's lengths still find it, and ffprobe reads it there; exiftool finds no fault the
    // source did not have. The save names the video where the picture moved. Saved as PNG, the
    // video is left out, and nothing points at it or announces it.
    void motionPhotoKeepsItsVideo_data()
    {
        QTest::addColumn<QString>("pointer"); // "offset" or "directory"
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("to");
        for (const char *pointer : {"offset", "directory"}) {
            for (const char *edit : {"turn", "crop 8,8,24,16", "resize"})
                QTest::addRow("%s, %s", pointer, edit) << pointer << edit << "jpg";
            QTest::addRow("%s, turn, as PNG", pointer) << pointer << "turn" << "png";
        }
    }
    void motionPhotoKeepsItsVideo()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, edit);
        QFETCH(QString, to);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        REQUIRE_TOOL(QStringLiteral("ffprobe"));
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        const QByteArray video = TrailerFixtures::motionVideo(m_dir->path());
        QVERIFY(!video.isEmpty());
        if (pointer == QLatin1String("offset")) {
            QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-XMP-GCamera:MicroVideo=1",
                                                   "-XMP-GCamera:MicroVideoVersion=1",
                                                   "-XMP-GCamera:MicroVideoOffset=" + QString::number(video.size()),
                                                   "-XMP-GCamera:MicroVideoPresentationTimestampUs=0", path("photo.jpg")}));
        } else {
            const QByteArray packet = TrailerFixtures::xmpPacket(
                "GCamera:MotionPhoto=\"1\" GCamera:MotionPhotoVersion=\"1\"",
                TrailerFixtures::directory({{"image/jpeg", "Primary", 0, 0}, {"video/mp4", "MotionPhoto", video.size(), 0}}));
            QVERIFY(Fixtures::writeFile(path("photo.jpg"), TrailerFixtures::withXmp(Fixtures::readFile(path("photo.jpg")), packet)));
        }
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), Fixtures::readFile(path("photo.jpg")) + video));
        const QStringList before = validationWarnings(path("photo.jpg"));

        auto document = open("photo.jpg");
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QSize size = edited->size();
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        const QString dest = to == QLatin1String("jpg") ? QStringLiteral("photo.jpg") : QStringLiteral("saved.png");
        QVERIFY(document->save(path(dest)));
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        const QByteArray saved = Fixtures::readFile(path(dest));
        QCOMPARE(QImageReader(path(dest)).size(), size);
        if (to == QLatin1String("png")) {
            QCOMPARE(shortfall.leftOut, MetadataShortfall::TrailerParts(MetadataShortfall::TrailerPart::MotionVideo));
            QVERIFY(!saved.contains(video.left(64)));
            QCOMPARE(outputOf("exiftool", {"-s3", "-XMP-GCamera:all", "-XMP-Container:all", path(dest)}), QByteArray());
            return;
        }
        QVERIFY(saved.endsWith(video));
        QCOMPARE(shortfall.leftOut, MetadataShortfall::TrailerParts());
        QCOMPARE(shortfall.keptUnchanged, edit == QLatin1String("resize")
                                              ? MetadataShortfall::TrailerParts()
                                              : MetadataShortfall::TrailerParts(MetadataShortfall::TrailerPart::MotionVideo));
        qint64 offset = 0;
        if (pointer == QLatin1String("offset")) {
            offset = exiftoolValues(path(dest), "XMP-GCamera:MicroVideoOffset").value(0).toLongLong();
        } else {
            QCOMPARE(exiftoolValues(path(dest), "XMP-GCamera:MotionPhoto"), QStringList{"1"});
            const QStringList lengths = exiftoolValues(path(dest), "XMP-Container:DirectoryItemLength");
            QCOMPARE(lengths.size(), 2);
            offset = lengths.last().toLongLong();
        }
        QCOMPARE(offset, qint64(video.size()));
        const QString extracted = path("extracted.mp4");
        QVERIFY(Fixtures::writeFile(extracted, saved.right(offset)));
        QCOMPARE(outputOf("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", extracted}).trimmed(),
                 QByteArray("video"));
        for (const QString &warning : validationWarnings(path(dest)))
            QVERIFY2(before.contains(warning), qPrintable(warning));
    }

    // A camera's MPF preview turns, mirrors and crops with the picture (without loss where its
    // blocks allow, encoded again as it was otherwise, in either byte order of the index), so
    // that exiftool extracts it the right way round and whole, finds no fault in the file or
    // the preview, and the index gives each picture's size and offset. The save has nothing to
    // say of it. A preview of another shape than the picture's is turned with it, but a crop
    // cannot tell which part of it to keep: it is left out, rather than show what the crop took
    // away. Saved as PNG, the preview is left out.
    void mpfPreviewMovesWithThePicture_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("jpegtran"); // its turn of the preview, where it goes without loss
        const QSize blocks(48, 32);
        const QSize offBlocks(30, 20);
        QTest::newRow("turn") << "turn" << blocks << true << "jpg" << QStringList{"-rotate", "90"};
        QTest::newRow("turn left, little-endian index") << "turn left" << blocks << false << "jpg" << QStringList{"-rotate", "270"};
        QTest::newRow("flip") << "flip" << blocks << true << "jpg" << QStringList{"-flip", "horizontal"};
        QTest::newRow("flip vertically, preview off the blocks")
            << "flip vertically" << offBlocks << true << "jpg" << QStringList();
        QTest::newRow("turn, preview off the blocks") << "turn" << offBlocks << true << "jpg" << QStringList();
        QTest::newRow("crop") << "crop 16,16,48,32" << blocks << true << "jpg" << QStringList();
        QTest::newRow("resize") << "resize" << blocks << true << "jpg" << QStringList();
        QTest::newRow("turn, as PNG") << "turn" << blocks << true << "png" << QStringList();
        QTest::newRow("turn, preview of another shape") << "turn" << QSize(48, 16) << true << "jpg" << QStringList();
        QTest::newRow("crop, preview of another shape") << "crop 16,16,48,32" << QSize(48, 16) << true << "jpg"
                                                       << QStringList();
    }
    void mpfPreviewMovesWithThePicture()
    {
        QFETCH(QString, edit);
        QFETCH(QSize, preview);
        QFETCH(bool, bigEndian);
        QFETCH(QString, to);
        QFETCH(QStringList, jpegtran);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        const QSize size(96, 64);
        QVERIFY(makePicture("photo.jpg", size));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", path("photo.jpg")}));
        const QImage previewPicture = Fixtures::patternImage(preview.width(), preview.height());
        const QByteArray previewJpeg = Fixtures::encoded(previewPicture, "jpg", 90);
        const QImage previewStored = QImage::fromData(previewJpeg);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), TrailerFixtures::withMpfPictures(Fixtures::readFile(path("photo.jpg")),
                                                                                      {{TrailerFixtures::kLargeThumbnail, previewJpeg}},
                                                                                      bigEndian)));
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());
        const QStringList before = embeddedValidationWarnings(path("photo.jpg"));

        MetadataShortfall shortfall;
        const QString dest = saveEdited(edit, to, shortfall);
        QVERIFY(!dest.isEmpty());
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        const bool shaped = preview.width() * size.height() == preview.height() * size.width();
        if (to == QLatin1String("png") || (!shaped && edit.startsWith(QLatin1String("crop")))) {
            QCOMPARE(shortfall.leftOut, MetadataShortfall::TrailerParts(MetadataShortfall::TrailerPart::Preview));
            QVERIFY(!Fixtures::readFile(path(dest)).contains(previewJpeg.right(64)));
            QCOMPARE(TrailerFixtures::mpfHeaderAt(Fixtures::readFile(path(dest))), qsizetype(-1));
            return;
        }
        QVERIFY2(shortfall.isEmpty(), qPrintable(QString::number(int(shortfall.keptUnchanged | shortfall.leftOut))));
        QCOMPARE(mpfPicturesHoldTrue(path(dest)), QString());
        QCOMPARE(newEmbeddedWarnings(before, path(dest)), QStringList());
        const QByteArray extracted = outputOf("exiftool", {"-b", "-PreviewImage", path(dest)});
        // The preview shows what the picture shows, at its own scale; a rescale leaves it as it was.
        QImage expected = previewStored;
        if (edit.startsWith(QLatin1String("crop")))
            expected = previewStored.copy(8, 8, 24, 16);
        else if (edit != QLatin1String("resize"))
            expected = *std::unique_ptr<QImage>(change.operation(std::make_shared<const QImage>(previewStored)));
        const QImage moved = QImage::fromData(extracted);
        QVERIFY2(meanDifference(moved, expected) <= 6, qPrintable(QString::number(meanDifference(moved, expected))));
        if (edit == QLatin1String("resize"))
            QVERIFY(Fixtures::readFile(path(dest)).endsWith(previewJpeg));
        if (!jpegtran.isEmpty()) {
            QVERIFY(Fixtures::writeFile(path("preview.jpg"), previewJpeg));
            QVERIFY(Fixtures::runTool("jpegtran", jpegtran + QStringList{"-outfile", path("peer.jpg"), path("preview.jpg")}));
            QVERIFY(samePixels(moved, QImage(path("peer.jpg"))));
        }
    }

    // Pictures of the index that are not of the photo's scene go over as they stand, turned with
    // nothing: the other view of a stereo pair, a picture of unknown kind. The index lists them
    // where they now lie, and the save names them where the picture moved.
    void otherViewsStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("kept");
        using P = MetadataShortfall::TrailerPart;
        QTest::newRow("turn") << "turn" << int(P::OtherViews | P::OtherPictures);
        QTest::newRow("crop") << "crop 16,16,48,32" << int(P::OtherViews | P::OtherPictures);
        QTest::newRow("resize") << "resize" << 0;
    }
    void otherViewsStayAsTheyAre()
    {
        QFETCH(QString, edit);
        QFETCH(int, kept);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makePicture("photo.jpg", QSize(96, 64)));
        const QByteArray view = Fixtures::encoded(Fixtures::patternImage(96, 64).mirrored(true, false), "jpg", 80);
        const QByteArray other = Fixtures::encoded(Fixtures::solidImage(20, 20, Qt::red), "jpg", 80);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                    TrailerFixtures::withMpfPictures(Fixtures::readFile(path("photo.jpg")),
                                                                     {{TrailerFixtures::kDisparity, view},
                                                                      {TrailerFixtures::kUndefined, other}})));
        const QStringList before = embeddedValidationWarnings(path("photo.jpg"));
        MetadataShortfall shortfall;
        QCOMPARE(saveEdited(edit, "jpg", shortfall), QStringLiteral("photo.jpg"));
        QCOMPARE(int(shortfall.keptUnchanged), kept);
        QCOMPARE(int(shortfall.leftOut), 0);
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());
        QCOMPARE(newEmbeddedWarnings(before, path("photo.jpg")), QStringList());
        QCOMPARE(outputOf("exiftool", {"-b", "-MPImage2", path("photo.jpg")}), view);
        QCOMPARE(outputOf("exiftool", {"-b", "-MPImage3", path("photo.jpg")}), other);
    }

    // An Ultra HDR photo (hdrgm XMP with a directory that gives its gain map's length, the ISO
    // gain map metadata's version, an MPF index, a grey gain map at a quarter of its size with
    // hdrgm XMP and ISO metadata of its own) turned or cropped, on the blocks or off them: the
    // gain map takes the same turn and the same part of the scene at its own scale (each edge
    // at its nearest pixel), the directory and the index give its new length and place, and
    // both pictures still say what it is. Saved as PNG, the gain map is left out and nothing
    // announces it.
    void gainMapMovesWithThePicture_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QRect>("part"); // of the gain map, under a crop
        for (const char *edit : {"turn", "turn left", "resize"})
            QTest::addRow("%s", edit) << edit << "jpg" << QRect();
        QTest::newRow("crop") << "crop 16,16,48,32" << "jpg" << QRect(4, 4, 12, 8);
        QTest::newRow("crop off the blocks") << "crop 3,5,40,20" << "jpg" << QRect(1, 1, 10, 5);
        QTest::newRow("turn, as PNG") << "turn" << "png" << QRect();
    }
    void gainMapMovesWithThePicture()
    {
        QFETCH(QString, edit);
        QFETCH(QString, to);
        QFETCH(QRect, part);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        const QSize size(96, 64);
        QVERIFY(makePicture("photo.jpg", size));
        const QByteArray iso("urn:iso:std:iso:ts:21496:-1\0", 28);
        QImage grey = Fixtures::patternImage(24, 16).convertToFormat(QImage::Format_Grayscale8);
        const QByteArray gainMap = TrailerFixtures::withXmp(
            JpegSegments::withSegmentsAtHead(Fixtures::encoded(grey, "jpg", 90),
                                             JpegSegments::make(JpegSegments::kApp2, iso + QByteArray("\0\0\0\0gain map metadata", 21))),
            TrailerFixtures::xmpPacket("hdrgm:Version=\"1.0\" hdrgm:GainMapMax=\"2.5\""));
        const QImage gainStored = QImage::fromData(gainMap);
        QCOMPARE(gainStored.format(), QImage::Format_Grayscale8);
        const QByteArray packet = TrailerFixtures::xmpPacket(
            "hdrgm:Version=\"1.0\"",
            TrailerFixtures::directory({{"image/jpeg", "Primary", -1, -1}, {"image/jpeg", "GainMap", gainMap.size(), -1}}));
        const QByteArray announced = JpegSegments::withSegmentsAtHead(
            TrailerFixtures::withXmp(Fixtures::readFile(path("photo.jpg")), packet),
            JpegSegments::make(JpegSegments::kApp2, iso + QByteArray("\0\0\0\0", 4)));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), TrailerFixtures::withMpfPictures(announced, {{TrailerFixtures::kUndefined, gainMap}})));
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());
        const QStringList before = embeddedValidationWarnings(path("photo.jpg"));

        MetadataShortfall shortfall;
        const QString dest = saveEdited(edit, to, shortfall);
        QVERIFY(!dest.isEmpty());
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        const QByteArray saved = Fixtures::readFile(path(dest));
        if (to == QLatin1String("png")) {
            QCOMPARE(shortfall.leftOut, MetadataShortfall::TrailerParts(MetadataShortfall::TrailerPart::GainMap));
            QVERIFY(!saved.contains("hdr-gain-map"));
            QVERIFY(!saved.contains(iso));
            QCOMPARE(outputOf("exiftool", {"-s3", "-XMP-Container:all", path(dest)}), QByteArray());
            return;
        }
        QVERIFY(shortfall.isEmpty());
        QCOMPARE(mpfPicturesHoldTrue(path(dest)), QString());
        QCOMPARE(newEmbeddedWarnings(before, path(dest)), QStringList());
        const QByteArray extracted = outputOf("exiftool", {"-b", "-MPImage2", path(dest)});
        // The directory gives the gain map's length, which follows the picture right away.
        QCOMPARE(exiftoolValues(path(dest), "XMP-Container:DirectoryItemSemantic"), (QStringList{"Primary", "GainMap"}));
        QCOMPARE(exiftoolValues(path(dest), "XMP-Container:DirectoryItemLength").value(0).toLongLong(), qint64(extracted.size()));
        QCOMPARE(exiftoolValues(path(dest), "MPImageStart").value(1).toLongLong(), JpegPictureEnd::of(saved).value_or(-1));
        QVERIFY(saved.left(JpegPictureEnd::of(saved).value_or(0)).contains("hdr-gain-map"));
        QVERIFY(saved.left(JpegPictureEnd::of(saved).value_or(0)).contains(iso));
        QVERIFY(extracted.contains("GainMapMax"));
        QVERIFY(extracted.contains(iso + QByteArray("\0\0\0\0gain map metadata", 21)));
        QImage expected = gainStored;
        if (part.isValid())
            expected = gainStored.copy(part);
        else if (edit != QLatin1String("resize"))
            expected = *std::unique_ptr<QImage>(change.operation(std::make_shared<const QImage>(gainStored)));
        const QImage moved = QImage::fromData(extracted);
        QCOMPARE(moved.size(), expected.size());
        QVERIFY2(meanDifference(moved, expected) <= 6, qPrintable(QString::number(meanDifference(moved, expected))));
    }

    // A preview is judged, and follows the edit, as the photo does: one its encoder padded
    // before its end marker (20 zero bytes) is whole, and encoded again under a turn its blocks
    // do not allow; a crop after a rescale takes the same part of it as of the photo, of 3:2 or
    // of 4:3, as a crop alone does. The save has nothing to say of it.
    void previewFollowsAsThePhotoDoes_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<bool>("padded");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QRect>("part"); // of the preview as stored, under a crop; else it is turned
        QTest::newRow("a padded preview off the blocks, turned")
            << QSize(96, 64) << QSize(30, 20) << true << QStringList{"turn"} << QRect();
        QTest::newRow("resized, then cropped, 3:2")
            << QSize(96, 64) << QSize(48, 32) << false << QStringList{"resize", "crop 5,5,15,10"} << QRect(8, 8, 24, 16);
        QTest::newRow("resized, then cropped, 4:3")
            << QSize(96, 72) << QSize(32, 24) << false << QStringList{"resize 48x36", "crop 12,9,24,18"} << QRect(8, 6, 16, 12);
        QTest::newRow("cropped, 4:3") << QSize(96, 72) << QSize(32, 24) << false << QStringList{"crop 24,18,48,36"}
                                      << QRect(8, 6, 16, 12);
    }
    void previewFollowsAsThePhotoDoes()
    {
        QFETCH(QSize, photo);
        QFETCH(QSize, preview);
        QFETCH(bool, padded);
        QFETCH(QStringList, edits);
        QFETCH(QRect, part);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        QVERIFY(makePicture("photo.jpg", photo));
        QByteArray previewJpeg = Fixtures::encoded(Fixtures::patternImage(preview.width(), preview.height()), "jpg", 90);
        if (padded)
            previewJpeg.insert(previewJpeg.size() - 2, QByteArray(20, '\0'));
        const QImage previewStored = QImage::fromData(previewJpeg);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), TrailerFixtures::withMpfPictures(Fixtures::readFile(path("photo.jpg")),
                                                                                      {{TrailerFixtures::kLargeThumbnail, previewJpeg}})));
        auto document = open("photo.jpg");
        QVERIFY(document);
        for (const QString &edit : edits) {
            const DocumentEdits::Edit change = DocumentEdits::named(edit);
            QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
        }
        QVERIFY(document->save());
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY2(shortfall.isEmpty(), qPrintable(QString::number(int(shortfall.keptUnchanged | shortfall.leftOut))));
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());
        const QImage moved = QImage::fromData(outputOf("exiftool", {"-b", "-PreviewImage", path("photo.jpg")}));
        const QImage expected = part.isValid() ? previewStored.copy(part) : previewStored.transformed(QTransform().rotate(90));
        QCOMPARE(moved.size(), expected.size());
        QVERIFY2(meanDifference(moved, expected) <= 6, qPrintable(QString::number(meanDifference(moved, expected))));
    }

    // A picture left out never takes a motion video's bytes with it: a motion photo whose gain
    // map another program stripped (its directory still lists it, before the video), or whose
    // MPF entry lies over the start of the video its offset finds, turned, ends with the whole
    // video, which ffprobe reads. The pointers that disagree are gone, and named: exiftool finds
    // none of them.
    void motionVideoOutlivesAPictureLeftOut_data()
    {
        QTest::addColumn<QString>("pointer"); // "directory" or "offset"
        QTest::addColumn<int>("leftOut");
        using P = MetadataShortfall::TrailerPart;
        QTest::newRow("a gain map stripped before the video") << "directory" << int(P::GainMap | P::MotionVideo);
        QTest::newRow("an entry over the start of the video") << "offset" << int(P::Preview | P::MotionVideo);
    }
    void motionVideoOutlivesAPictureLeftOut()
    {
        QFETCH(QString, pointer);
        QFETCH(int, leftOut);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        REQUIRE_TOOL(QStringLiteral("ffprobe"));
        using namespace TrailerFixtures;
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        const QByteArray video = motionVideo(m_dir->path());
        QVERIFY(video.size() > 300);
        const QByteArray primary = Fixtures::readFile(path("photo.jpg"));
        QByteArray source;
        if (pointer == QLatin1String("directory")) {
            source = withXmp(primary, xmpPacket("GCamera:MotionPhoto=\"1\" GCamera:MotionPhotoVersion=\"1\"",
                                                directory({{"image/jpeg", "Primary", 0, 0},
                                                           {"image/jpeg", "GainMap", video.size() / 3, 0},
                                                           {"video/mp4", "MotionPhoto", video.size(), 0}})))
                     + video;
        } else {
            source = withMpfEntries(withXmp(primary, xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\""
                                                               + QByteArray::number(video.size()) + "\"")),
                                    {{kLargeThumbnail, 0, quint32(video.size() / 3)}}, video);
        }
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), source));
        MetadataShortfall shortfall;
        QCOMPARE(saveEdited("turn", "jpg", shortfall), QStringLiteral("photo.jpg"));
        QCOMPARE(int(shortfall.leftOut), leftOut);
        QCOMPARE(shortfall.keptUnchanged, MetadataShortfall::TrailerParts(MetadataShortfall::TrailerPart::Data));
        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        QCOMPARE(saved.mid(JpegPictureEnd::of(saved).value_or(0)), video);
        QVERIFY(Fixtures::writeFile(path("extracted.mp4"), video));
        QCOMPARE(outputOf("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", path("extracted.mp4")}).trimmed(),
                 QByteArray("video"));
        QCOMPARE(mpfHeaderAt(saved), qsizetype(-1));
        QCOMPARE(outputOf("exiftool", {"-s3", "-XMP-GCamera:all", "-XMP-Container:all", path("photo.jpg")}), QByteArray());
    }

    // Tens of megabytes after a photo's picture go over byte for byte when it is turned and
    // saved, over its file (a new file renamed over it, or written in place where a second link
    // shares it) or under another name: a maker's data at the file's end, or a motion photo's
    // video after a gain map that turns with the picture, which the directory finds whole at
    // the length it states, after the gain map at its new length.
    void largeTrailerGoesOverByteForByte_data()
    {
        QTest::addColumn<QString>("trailer"); // "data" or "motion photo"
        QTest::addColumn<QString>("dest");    // "over it", "in place" or "another name"
        for (const char *trailer : {"data", "motion photo"}) {
            for (const char *dest : {"over it", "in place", "another name"})
                QTest::addRow("%s, %s", trailer, dest) << trailer << dest;
        }
    }
    void largeTrailerGoesOverByteForByte()
    {
        QFETCH(QString, trailer);
        QFETCH(QString, dest);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        using namespace TrailerFixtures;
        using P = MetadataShortfall::TrailerPart;
        QVERIFY(makePicture("photo.jpg", QSize(96, 64)));
        // Random bytes: a piece written twice, left out or out of its place shows.
        QByteArray big(40 << 20, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(big.data()), big.size() / 4);
        const QByteArray primary = Fixtures::readFile(path("photo.jpg"));
        const bool motion = trailer == QLatin1String("motion photo");
        QByteArray source = primary + big;
        if (motion) {
            big.replace(0, 12, QByteArray("\0\0\0\x18" "ftypmp42", 12));
            const QImage grey = Fixtures::patternImage(24, 16).convertToFormat(QImage::Format_Grayscale8);
            const QByteArray gainMap = withXmp(Fixtures::encoded(grey, "jpg", 90), xmpPacket("hdrgm:Version=\"1.0\""));
            source = withXmp(primary, xmpPacket("GCamera:MotionPhoto=\"1\" GCamera:MotionPhotoVersion=\"1\" hdrgm:Version=\"1.0\"",
                                                directory({{"image/jpeg", "Primary", 0, 0},
                                                           {"image/jpeg", "GainMap", gainMap.size(), 0},
                                                           {"video/mp4", "MotionPhoto", big.size(), 0}})))
                     + gainMap + big;
        }
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), source));
        const QString second = path("second link.jpg");
        if (dest == QLatin1String("in place"))
            QCOMPARE(::link(QFile::encodeName(path("photo.jpg")).constData(), QFile::encodeName(second).constData()), 0);
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(path("photo.jpg")).constData(), &before), 0);

        auto document = open(QStringLiteral("photo.jpg"));
        QVERIFY(document);
        const DocumentEdits::Edit change = DocumentEdits::named(QStringLiteral("turn"));
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
        const QString name = dest == QLatin1String("another name") ? QStringLiteral("saved.jpg") : QStringLiteral("photo.jpg");
        QVERIFY(document->save(path(name)));
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QCOMPARE(shortfall.leftOut, MetadataShortfall::TrailerParts());
        QCOMPARE(shortfall.keptUnchanged, MetadataShortfall::TrailerParts(motion ? P::MotionVideo : P::Data));
        const QByteArray saved = Fixtures::readFile(path(name));
        QCOMPARE(QImageReader(path(name)).size(), QSize(64, 96));
        const qsizetype end = JpegPictureEnd::of(saved).value_or(-1);
        QVERIFY(end > 0);
        QVERIFY2(saved.endsWith(big), "what followed the picture did not go over byte for byte");
        if (!motion) {
            QCOMPARE(saved.size() - end, big.size());
        } else {
            const QStringList lengths = exiftoolValues(path(name), "XMP-Container:DirectoryItemLength");
            QCOMPARE(lengths.size(), 3);
            QCOMPARE(QImage::fromData(saved.mid(end, lengths[1].toLongLong())).size(), QSize(16, 24));
            QCOMPARE(lengths[2].toLongLong(), qint64(big.size()));
            QCOMPARE(qint64(saved.size()), end + lengths[1].toLongLong() + lengths[2].toLongLong());
        }
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(path("photo.jpg")).constData(), &after), 0);
        if (dest == QLatin1String("in place")) {
            QCOMPARE(after.st_ino, before.st_ino);
            QVERIFY(Fixtures::readFile(second) == saved);
        } else if (dest == QLatin1String("another name")) {
            QVERIFY(Fixtures::readFile(path("photo.jpg")) == source);
        }
    }

    // An Ultra HDR motion photo whose XMP Exiv2 cannot parse (a prefix it does not declare),
    // which exiftool still reads, turned: what follows the picture stays where and as it is, so
    // that the directory exiftool reads finds the gain map where the index does and the whole
    // video after it. The save says the XMP went over unread, and what stayed unchanged.
    void unreadPointersLeaveTheTrailerAsItStands()
    {
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        using namespace TrailerFixtures;
        QVERIFY(makePicture("photo.jpg", QSize(96, 64)));
        const QImage grey = Fixtures::patternImage(24, 16).convertToFormat(QImage::Format_Grayscale8);
        const QByteArray gainMap = withXmp(Fixtures::encoded(grey, "jpg", 90), xmpPacket("hdrgm:Version=\"1.0\""));
        const QByteArray video = motionVideo(m_dir->path());
        QVERIFY(!video.isEmpty());
        QByteArray packet = xmpPacket("GCamera:MotionPhoto=\"1\" hdrgm:Version=\"1.0\"",
                                      directory({{"image/jpeg", "Primary", 0, 0},
                                                 {"image/jpeg", "GainMap", gainMap.size(), 0},
                                                 {"video/mp4", "MotionPhoto", video.size(), 0}}));
        const qsizetype declaration = packet.indexOf("xmlns:hdrgm=");
        packet.remove(declaration, packet.indexOf('\n', declaration) + 1 - declaration);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                    withMpfPictures(withXmp(Fixtures::readFile(path("photo.jpg")), packet), {{kUndefined, gainMap}}) + video));
        QCOMPARE(exiftoolValues(path("photo.jpg"), "XMP-Container:DirectoryItemLength").size(), 3);

        MetadataShortfall shortfall;
        QCOMPARE(saveEdited("turn", "jpg", shortfall), QStringLiteral("photo.jpg"));
        QVERIFY(shortfall.unread & MetadataShortfall::Part::Xmp);
        using P = MetadataShortfall::TrailerPart;
        QCOMPARE(shortfall.keptUnchanged, P::GainMap | P::Data);
        QCOMPARE(shortfall.leftOut, MetadataShortfall::TrailerParts());
        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        const qsizetype end = JpegPictureEnd::of(saved).value_or(0);
        QCOMPARE(saved.mid(end), gainMap + video);
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());
        QCOMPARE(exiftoolValues(path("photo.jpg"), "MPImageStart").value(1).toLongLong(), end);
        const QStringList lengths = exiftoolValues(path("photo.jpg"), "XMP-Container:DirectoryItemLength");
        QCOMPARE(lengths.size(), 3);
        QCOMPARE(lengths[1].toLongLong(), qint64(gainMap.size()));
        QCOMPARE(saved.mid(end + lengths[1].toLongLong(), lengths[2].toLongLong()), video);
    }

    // A trailer nothing describes (a maker's own data) stays at the file's end byte for byte,
    // and the save names it where the picture moved; saved as PNG it is left out, and said so.
    // Padding after the picture stays too, without a word.
    void unknownTrailerStaysAtTheEnd_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("padding");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("leftOut");
        const int data = int(MetadataShortfall::TrailerPart::Data);
        QTest::newRow("turn") << "turn" << "jpg" << false << data << 0;
        QTest::newRow("crop off the blocks") << "crop 3,5,40,20" << "jpg" << false << data << 0;
        QTest::newRow("resize") << "resize" << "jpg" << false << 0 << 0;
        QTest::newRow("turn, as PNG") << "turn" << "png" << false << 0 << data;
        QTest::newRow("turn, padding") << "turn" << "jpg" << true << 0 << 0;
    }
    void unknownTrailerStaysAtTheEnd()
    {
        QFETCH(QString, edit);
        QFETCH(QString, to);
        QFETCH(bool, padding);
        QFETCH(int, kept);
        QFETCH(int, leftOut);
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        QByteArray trailer("MAKER DATA");
        for (int i = 0; i < 3000; ++i)
            trailer += char(i * 7 % 251);
        trailer += QByteArray("\0\0\0\x08QDIOBS", 10);
        if (padding)
            trailer = QByteArray(512, '\0');
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), Fixtures::readFile(path("photo.jpg")) + trailer));
        MetadataShortfall shortfall;
        const QString dest = saveEdited(edit, to, shortfall);
        QVERIFY(!dest.isEmpty());
        QCOMPARE(int(shortfall.keptUnchanged), kept);
        QCOMPARE(int(shortfall.leftOut), leftOut);
        const QByteArray saved = Fixtures::readFile(path(dest));
        QCOMPARE(saved.endsWith(trailer), to == QLatin1String("jpg"));
        if (to == QLatin1String("jpg"))
            QCOMPARE(JpegPictureEnd::of(saved).value_or(-1), saved.size() - trailer.size());
    }

    // What cannot be carried soundly is left out with every pointer to it, and the save names
    // it: an index that does not hold together (more pictures than entries), a preview that
    // cannot be read (no JPEG where its entry points), an entry past the file's end, a video
    // offset larger than the file, a directory item longer than the file. exiftool then finds no
    // fault in the saved file, nor a picture it cannot read; the data nothing points at any more
    // stays, and is named.
    void leftOutLeavesNoPointer_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<int>("kept");
        using P = MetadataShortfall::TrailerPart;
        QTest::newRow("an index that does not hold together") << "broken index" << int(P::PictureIndex) << int(P::Data);
        QTest::newRow("a preview that cannot be read") << "unreadable preview" << int(P::Preview) << 0;
        QTest::newRow("an entry past the file's end") << "entry past the end" << int(P::Preview) << int(P::Data);
        QTest::newRow("a video offset larger than the file") << "video offset past the file" << int(P::MotionVideo)
                                                             << int(P::Data);
        QTest::newRow("a directory item longer than the file") << "item past the file" << int(P::MotionVideo)
                                                               << int(P::Data);
    }
    void leftOutLeavesNoPointer()
    {
        QFETCH(QString, shape);
        QFETCH(int, leftOut);
        QFETCH(int, kept);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        using namespace TrailerFixtures;
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        const QByteArray primary = Fixtures::readFile(path("photo.jpg"));
        const QByteArray preview = Fixtures::encoded(Fixtures::patternImage(32, 24), "jpg", 90);
        const QByteArray video = QByteArray("\0\0\0\x18", 4) + "ftypmp42" + QByteArray(200, 'v');
        QByteArray source;
        if (shape == QLatin1String("broken index"))
            source = withMpfEntries(primary, {{kLargeThumbnail, 0, quint32(preview.size())}}, preview, 5);
        else if (shape == QLatin1String("unreadable preview"))
            source = withMpfEntries(primary, {{kLargeThumbnail, 0, 500}}, QByteArray(500, 'x'));
        else if (shape == QLatin1String("entry past the end"))
            source = withMpfEntries(primary, {{kLargeThumbnail, 0, quint32(preview.size()) + 100}}, preview);
        else if (shape == QLatin1String("video offset past the file"))
            source = withXmp(primary, xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\"99999999\"")) + video;
        else
            source = withXmp(primary, xmpPacket("GCamera:MotionPhoto=\"1\"",
                                                directory({{"image/jpeg", "Primary", 0, 0}, {"video/mp4", "MotionPhoto", 99999, 0}})))
                     + video;
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), source));

        MetadataShortfall shortfall;
        QCOMPARE(saveEdited("turn", "jpg", shortfall), QStringLiteral("photo.jpg"));
        QCOMPARE(int(shortfall.leftOut), leftOut);
        QCOMPARE(int(shortfall.keptUnchanged), kept);
        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        QCOMPARE(mpfHeaderAt(saved), qsizetype(-1));
        QCOMPARE(outputOf("exiftool", {"-s3", "-XMP-GCamera:all", "-XMP-Container:all", path("photo.jpg")}), QByteArray());
        QCOMPARE(embeddedValidationWarnings(path("photo.jpg")), QStringList());
        QCOMPARE(QImageReader(path("photo.jpg")).size(), QSize(48, 64));
    }

    // The save's check that nothing in the written file still reads as turned holds with data
    // after the picture: a photo whose orientation cannot be reset is still refused, its file as
    // it was. A preview stored as the photo is, its own EXIF stating the photo's orientation, is
    // written upright with it: exiftool reads it the right way round, turned by nothing.
    void orientationWithATrailer()
    {
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        qsizetype end = 0;
        const QByteArray block = Fixtures::exifBlock(6, &end);
        QVERIFY(makeDamagedPhoto("stale.jpg", QSize(64, 48), {kExifHeader + block.left(end - 12), block.mid(end - 12)}));
        QVERIFY(Fixtures::writeFile(path("stale.jpg"), Fixtures::readFile(path("stale.jpg")) + QByteArray(300, 't')));
        const QByteArray before = Fixtures::readFile(path("stale.jpg"));
        auto stale = open("stale.jpg");
        const DocumentEdits::Edit turn = DocumentEdits::named("turn");
        QVERIFY(stale->setEditedImage(std::unique_ptr<QImage>(turn.operation(stale->currentImage())), turn.step));
        QVERIFY(!stale->save());
        QVERIFY(stale->lastSaveShortfall().staleOrientation);
        QCOMPARE(Fixtures::readFile(path("stale.jpg")), before);

        // Stored 96 x 64 and turned upright by its orientation (6), as is its 48 x 32 preview.
        QVERIFY(makePicture("photo.jpg", QSize(96, 64)));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Orientation 6", path("photo.jpg")}));
        const QImage previewStored = Fixtures::patternImage(48, 32);
        QVERIFY(Fixtures::writeFile(path("preview.jpg"), Fixtures::encoded(previewStored, "jpg", 90)));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Orientation 6", path("preview.jpg")}));
        const QByteArray previewJpeg = Fixtures::readFile(path("preview.jpg"));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), TrailerFixtures::withMpfPictures(Fixtures::readFile(path("photo.jpg")),
                                                                                      {{TrailerFixtures::kLargeThumbnail, previewJpeg}})));
        auto document = open("photo.jpg");
        QCOMPARE(document->size(), QSize(64, 96));
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(turn.operation(document->currentImage())), turn.step));
        QVERIFY(document->save());
        QVERIFY(document->lastSaveShortfall().isEmpty());
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());
        const QStringList orientations = exiftoolValues(path("photo.jpg"), "Orientation", {"-ee", "-n"});
        QCOMPARE(orientations, (QStringList{"1", "1"}));
        // Shown turned by its orientation, then turned once more: turned half round as stored.
        const QImage moved = QImage::fromData(outputOf("exiftool", {"-b", "-PreviewImage", path("photo.jpg")}));
        QVERIFY(meanDifference(moved, QImage::fromData(previewJpeg).mirrored(true, true)) <= 6);
    }
    // A save keeps the order of a JPEG's JFIF header and EXIF, whichever way it writes the
    // picture (losslessly turned, encoded again as the file was, or by Qt's writer): no JFIF
    // header where the source had none, and the EXIF right after the start where the source
    // had it there, as Exif asks.
    void jpegHeadKeepsItsOrder_data()
    {
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("edit");
        const QList<QPair<const char *, QStringList>> heads = {
            {"EXIF alone", {"EXIF"}}, {"JFIF, then EXIF", {"JFIF", "EXIF"}}, {"EXIF, then JFIF", {"EXIF", "JFIF"}}};
        const QList<std::tuple<const char *, QSize, const char *>> edits = {
            {"turned losslessly", QSize(64, 48), "turn"},
            {"turned off the blocks", QSize(77, 43), "turn"},
            {"cropped off the blocks", QSize(64, 48), "crop 3,5,40,20"},
            {"resized", QSize(64, 48), "resize"}};
        for (const auto &[name, head] : heads) {
            for (const auto &[how, size, edit] : edits)
                QTest::addRow("%s, %s", name, how) << head << size << edit;
        }
    }
    void jpegHeadKeepsItsOrder()
    {
        QFETCH(QStringList, head);
        QFETCH(QSize, size);
        QFETCH(QString, edit);
        QVERIFY(makePicture("photo.jpg", size));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", path("photo.jpg")}));
        const QByteArray source = withHead(JpegSegments::withJfifDensity(Fixtures::readFile(path("photo.jpg")), {1, 300, 300}),
                                           head);
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), source));
        const QStringList before = JpegCoding::headOf(source);
        QCOMPARE(before.size(), head.size());
        MetadataShortfall shortfall;
        QCOMPARE(saveEdited(edit, "jpg", shortfall), QStringLiteral("photo.jpg"));
        QCOMPARE(shortfall.left, MetadataShortfall::Parts());
        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        QCOMPARE(JpegCoding::headOf(saved), before);
        QCOMPARE(JpegSegments::jfifDensity(saved).has_value(), head.contains(QStringLiteral("JFIF")));
        if (head.contains(QStringLiteral("JFIF")))
            QCOMPARE(JpegSegments::jfifDensity(saved)->x, quint16(300));
        QCOMPARE(fieldsOf(path("photo.jpg")).value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
    }

    // Every picture a save writes of a Multi-Picture file whose pictures have their EXIF first
    // and no JFIF header, as cameras write them (the photo, and its large preview or its gain map
    // moved with it), has them so after the save, losslessly turned or encoded again. Pillow
    // takes a large preview's size from the EXIF right after its start, and reads each frame of
    // the saved file whole at its size.
    void mpfPicturesKeepExifFirst_data()
    {
        QTest::addColumn<QString>("picture"); // after the photo: "preview" or "gain map"
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("after"); // the size of the picture after the photo
        const QList<std::tuple<const char *, const char *, QSize, QSize>> edits = {
            {"turned losslessly", "turn", QSize(96, 64), QSize(48, 32)},
            {"turned off the blocks", "turn", QSize(90, 60), QSize(30, 20)},
            {"cropped off the blocks", "crop 3,5,40,20", QSize(96, 64), QSize(48, 32)},
            {"resized", "resize", QSize(96, 64), QSize(48, 32)},
        };
        for (const char *picture : {"preview", "gain map"}) {
            for (const auto &[name, edit, size, after] : edits)
                QTest::addRow("%s, %s", picture, name) << picture << edit << size << after;
        }
    }
    void mpfPicturesKeepExifFirst()
    {
        QFETCH(QString, picture);
        QFETCH(QString, edit);
        QFETCH(QSize, size);
        QFETCH(QSize, after);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        const bool gainMap = picture == QLatin1String("gain map");
        QByteArray photo = cameraPicture(Fixtures::patternImage(size.width(), size.height()));
        QByteArray next = cameraPicture(gainMap ? Fixtures::patternImage(after.width(), after.height())
                                                      .convertToFormat(QImage::Format_Grayscale8)
                                                : Fixtures::patternImage(after.width(), after.height()));
        QVERIFY(!photo.isEmpty() && !next.isEmpty());
        if (gainMap) {
            const QByteArray iso("urn:iso:std:iso:ts:21496:-1\0", 28);
            next = TrailerFixtures::withXmp(next, TrailerFixtures::xmpPacket("hdrgm:Version=\"1.0\" hdrgm:GainMapMax=\"2.5\""));
            photo = TrailerFixtures::withXmp(photo, TrailerFixtures::xmpPacket("hdrgm:Version=\"1.0\""));
            photo.insert(TrailerFixtures::afterApplicationSegments(photo),
                         JpegSegments::make(JpegSegments::kApp2, iso + QByteArray("\0\0\0\0", 4)));
        }
        QCOMPARE(JpegCoding::headOf(photo), QStringList{"EXIF first"});
        QCOMPARE(JpegCoding::headOf(next), QStringList{"EXIF first"});
        QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                    TrailerFixtures::withMpfPictures(photo, {{gainMap ? TrailerFixtures::kUndefined
                                                                                      : TrailerFixtures::kLargeThumbnail,
                                                                              next}})));
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());

        MetadataShortfall shortfall;
        QCOMPARE(saveEdited(edit, "jpg", shortfall), QStringLiteral("photo.jpg"));
        QVERIFY(!shortfall.left && !shortfall.leftOut);
        QCOMPARE(mpfPicturesHoldTrue(path("photo.jpg")), QString());
        const QByteArray saved = Fixtures::readFile(path("photo.jpg"));
        const QByteArray moved = mpfPicture(path("photo.jpg"), 1);
        QCOMPARE(JpegCoding::headOf(saved), QStringList{"EXIF first"});
        QCOMPARE(JpegCoding::headOf(moved), QStringList{"EXIF first"});
        if (edit == QLatin1String("resize"))
            QCOMPARE(moved, next);
        const QSize photoSize = QImageReader(path("photo.jpg")).size();
        const QSize movedSize = QImage::fromData(moved).size();
        QVERIFY(!movedSize.isEmpty());
        // The preview's EXIF states the size it has now.
        if (!gainMap) {
            QCOMPARE(exiftoolValues(path("photo.jpg"), "ExifImageWidth", {"-ee"}),
                     (QStringList{QString::number(photoSize.width()), QString::number(movedSize.width())}));
            QCOMPARE(pillowFrames(path("photo.jpg")),
                     (QStringList{QStringLiteral("%1x%2").arg(photoSize.width()).arg(photoSize.height()),
                                  QStringLiteral("%1x%2").arg(movedSize.width()).arg(movedSize.height())}));
        }
    }

    // A picture after the photo that a save encodes again keeps or loses its segments as the
    // same JPEG saved alone does: a vendor's APP4 and a Ducky segment go over, FlashPix data and
    // JPEG XT boxes made for the picture as it was are left out and named; a lossless turn keeps
    // them all in both.
    void previewSegmentsGoAsTheJpegAlone_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<bool>("encoded");
        QTest::newRow("turned off the blocks") << "turn" << QSize(90, 60) << QSize(30, 20) << true;
        QTest::newRow("cropped off the blocks") << "crop 3,5,40,20" << QSize(96, 64) << QSize(48, 32) << true;
        QTest::newRow("turned losslessly") << "turn" << QSize(96, 64) << QSize(48, 32) << false;
    }
    void previewSegmentsGoAsTheJpegAlone()
    {
        QFETCH(QString, edit);
        QFETCH(QSize, size);
        QFETCH(QSize, preview);
        QFETCH(bool, encoded);
        REQUIRE_TOOL(QStringLiteral("exiftool"));
        const QByteArray vendor = JpegSegments::make(0xe4, QByteArray("Vendor\0notes", 13));
        const QByteArray ducky = JpegSegments::make(0xec, "Ducky" + be16(1) + be16(4) + be32(80) + be16(0));
        const QByteArray flashPix = JpegSegments::make(JpegSegments::kApp2, QByteArray("FPXR\0\0\1", 7) + QByteArray(20, 'x'));
        const QByteArray jpegXt = JpegSegments::make(0xeb, QByteArray("JP\0\x01\0\0\0\x01", 8) + QByteArray(20, 'y'));
        QByteArray previewJpeg = cameraPicture(Fixtures::patternImage(preview.width(), preview.height()));
        QVERIFY(!previewJpeg.isEmpty());
        previewJpeg.insert(TrailerFixtures::afterApplicationSegments(previewJpeg), vendor + ducky + flashPix + jpegXt);

        // The preview alone.
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), previewJpeg));
        MetadataShortfall alone;
        QCOMPARE(saveEdited(edit, "jpg", alone), QStringLiteral("photo.jpg"));
        const QByteArrayList aloneSegments = segmentsBesideExif(Fixtures::readFile(path("photo.jpg")));

        // The same JPEG after a photo.
        const QByteArray photo = cameraPicture(Fixtures::patternImage(size.width(), size.height()));
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), TrailerFixtures::withMpfPictures(photo, {{TrailerFixtures::kLargeThumbnail,
                                                                                                previewJpeg}})));
        MetadataShortfall shortfall;
        QCOMPARE(saveEdited(edit, "jpg", shortfall), QStringLiteral("photo.jpg"));
        QVERIFY(!shortfall.leftOut);
        const QByteArray moved = mpfPicture(path("photo.jpg"), 1);
        QVERIFY(!moved.isEmpty());
        QCOMPARE(segmentsBesideExif(moved), aloneSegments);
        const MetadataShortfall::Parts oldPicture = encoded ? MetadataShortfall::Parts(MetadataShortfall::Part::OldPictureData)
                                                            : MetadataShortfall::Parts();
        QCOMPARE(alone.left, oldPicture);
        QCOMPARE(shortfall.left, oldPicture);
        QVERIFY(aloneSegments.contains(vendor) && aloneSegments.contains(ducky));
        QCOMPARE(aloneSegments.contains(flashPix), !encoded);
        QCOMPARE(aloneSegments.contains(jpegXt), !encoded);
    }
};

LUMENO_TEST(PhotoSaveTest)
#include "photosavetest.moc"
