#include "model/media/mediafileinfo.h"

#include "model/media/stillreader.h"

#include "core/localetexts.h"
#include "model/media/metadata/exivsetup.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/jpeg/jpegorientation.h"
#include "model/media/pngchunks.h"
#include "model/media/regularfile.h"
#include "model/media/stillreader.h"

#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QObject>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <memory>
#include <unistd.h>

namespace {

#if EXIV2_TEST_VERSION(0, 28, 0)
using ExivError = Exiv2::Error;
#else
using ExivError = Exiv2::AnyError;
#endif

const QString kMissingValue = QStringLiteral("------");

// A PNG declares no limit on its chunk count, but libpng itself refuses files with more than a
// thousand ancillary chunks; the walk gives up well beyond that so a hostile file cannot keep
// it busy.
constexpr int kMaxPngChunks = 4096;
constexpr quint32 kMaxPngChunkLength = 0x7fffffff;

// Opens the file through a plain file reader. Exiv2's path-based open would treat names that
// start with "http://", "ftp://", "data://" or "-" as network addresses or standard input.
auto openLocalImage(const QString &absolutePath)
{
    const std::string path = QFile::encodeName(absolutePath).toStdString();
#if EXIV2_TEST_VERSION(0, 28, 0)
    return Exiv2::ImageFactory::open(std::make_unique<Exiv2::FileIo>(path));
#else
    return Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(path)));
#endif
}

// EXIF stores 0/0 or 0/1 for "unknown"; a negative part only comes from a damaged value.
bool isUsableRational(const Exiv2::Rational &value)
{
    return value.first > 0 && value.second > 0;
}

QString exposureTimeText(const Exiv2::Rational &value)
{
    if (!isUsableRational(value))
        return kMissingValue;
    const double n = value.first;
    const double d = value.second;
    const QString seconds = n < d ? countText(1) + QLatin1Char('/') + decimalText(std::round(d / n), 6)
                                  : decimalText(std::round(n / d), 6);
    //: An exposure time in seconds, such as 1/250.
    return QObject::tr("%1 sec").arg(seconds);
}

QString fNumberText(const Exiv2::Rational &value)
{
    if (!isUsableRational(value))
        return kMissingValue;
    return QStringLiteral("F/") + decimalText(double(value.first) / value.second, 3);
}

QString focalLengthText(const Exiv2::Rational &value)
{
    if (!isUsableRational(value))
        return kMissingValue;
    return decimalText(double(value.first) / value.second, 3) + QStringLiteral(" mm");
}

QString valueText(const Exiv2::Exifdatum &datum)
{
    return QString::fromStdString(datum.value().toString());
}

bool isWholeNumberType(Exiv2::TypeId type)
{
    switch (type) {
    case Exiv2::unsignedByte:
    case Exiv2::unsignedShort:
    case Exiv2::unsignedLong:
    case Exiv2::signedByte:
    case Exiv2::signedShort:
    case Exiv2::signedLong:
        return true;
    default:
        return false;
    }
}

// A numeric tag (ISO speed, the flash code) in the interface language's digits, its values
// apart by blanks the way Exiv2 writes them; a tag stored under another type (a damaged or
// hand-edited file) is shown as Exiv2 writes it.
QString numberText(const Exiv2::Exifdatum &datum)
{
    if (!isWholeNumberType(datum.typeId()))
        return valueText(datum);
    QStringList values;
    for (long i = 0; i < long(datum.count()); ++i) {
#if EXIV2_TEST_VERSION(0, 28, 0)
        values << countText(datum.toInt64(i));
#else
        values << countText(datum.toLong(i));
#endif
    }
    return values.join(QLatin1Char(' '));
}

// Opens a regular file without a word on refusal: the animation checks run after the file was
// opened once for its type, where a refusal is reported.
bool openQuietly(QFile &file, const QString &path)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

} // namespace

const QStringList rawCameraSuffixes = {
    QStringLiteral("arw"), QStringLiteral("sr2"), QStringLiteral("srf"), QStringLiteral("nef"),
    QStringLiteral("nrw"), QStringLiteral("dng"), QStringLiteral("orf"), QStringLiteral("x3f"),
    QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("cr3"), QStringLiteral("raw"),
    QStringLiteral("rw2"), QStringLiteral("pef"), QStringLiteral("raf"), QStringLiteral("mrw"),
};

bool isRawCameraFile(const QString &path)
{
    return rawCameraSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

MediaFileInfo::MediaFileInfo(const QString &path)
    : m_fileInfo(path)
{
    // Anything that is there and no folder is looked into, and refused (with a warning) unless it
    // is a regular file: a FIFO or device would hold the reading thread. A path that names
    // nothing needs no settings store.
    if (m_fileInfo.exists() && !m_fileInfo.isDir())
        detectType(MediaKinds::fromSettings());
}

MediaFileInfo::MediaFileInfo(const QString &path, const MediaKinds &kinds)
    : m_fileInfo(path)
{
    if (m_fileInfo.exists() && !m_fileInfo.isDir())
        detectType(kinds);
}

QDateTime MediaFileInfo::lastModified() const
{
    return m_fileInfo.fileTime(QFileDevice::FileModificationTime);
}

int MediaFileInfo::exifTransformation() const
{
    if (!m_exifTransformationRead)
        readExifTransformation();
    return m_exifTransformation;
}

QList<QPair<QString, QString>> MediaFileInfo::exifSummary()
{
    if (!m_exifLoaded)
        readExifSummary();
    return m_exifSummary;
}

void MediaFileInfo::detectType(const MediaKinds &kinds)
{
    if (m_type != DocumentKind::None || m_fileInfo.isDir())
        return;

    QFile file;
    if (!openRegularFile(file, m_fileInfo.filePath()))
        return;
    // Content only: a file's name says nothing reliable about what it holds.
    const QMimeDatabase mimeDatabase;
    m_mimeType = mimeDatabase.mimeTypeForData(&file);
    file.close();
    const QByteArray mime = m_mimeType.name().toUtf8();
    const QByteArray suffix = m_fileInfo.suffix().toLower().toUtf8();

    const bool videos = kinds.videos;
    const bool pdfs = kinds.pdfs;
    const FormatTable &videoFormats = kinds.videoFormats;
    const FormatTable &pdfFormats = kinds.pdfFormats;

    if (mime == "image/jpeg") {
        m_format = QStringLiteral("jpg");
        m_type = DocumentKind::StillImage;
    } else if (mime == "image/png") {
        if (QImageReader::supportedImageFormats().contains("apng") && isAnimatedPng(m_fileInfo.filePath())) {
            m_format = QStringLiteral("apng");
            m_type = DocumentKind::AnimatedImage;
        } else {
            m_format = QStringLiteral("png");
            m_type = DocumentKind::StillImage;
        }
    } else if (mime == "image/gif") {
        m_format = QStringLiteral("gif");
        m_type = DocumentKind::AnimatedImage;
    } else if (mime == "image/webp" || suffix == "webp") {
        m_format = QStringLiteral("webp");
        m_type = isAnimatedWebp(m_fileInfo.filePath()) ? DocumentKind::AnimatedImage
                                                       : DocumentKind::StillImage;
    } else if (mime == "image/avifs") {
        m_format = QString::fromUtf8(suffix);
        m_type = DocumentKind::AnimatedImage;
    } else if (mime == "image/avif") {
        m_format = QString::fromUtf8(suffix);
        m_type = suffix == "avifs" ? DocumentKind::AnimatedImage : DocumentKind::StillImage;
    } else if (mime == "image/bmp") {
        m_format = QStringLiteral("bmp");
        m_type = DocumentKind::StillImage;
    } else if (videos && videoFormats.containsMimeType(mime)) {
        m_format = QString::fromUtf8(videoFormats.suffixForMimeType(mime));
        m_type = DocumentKind::VideoFile;
    } else if (videos && videoFormats.containsSuffix(suffix)) {
        // Recognised by name only: no format name, the player finds out itself.
        m_format = QString::fromUtf8(videoFormats.suffixForMimeType(mime));
        m_type = DocumentKind::VideoFile;
    } else if (pdfs && pdfFormats.containsMimeType(mime)) {
        m_format = QString::fromUtf8(pdfFormats.suffixForMimeType(mime));
        m_type = DocumentKind::PdfDocument;
    } else {
        // Whatever the listing let through is tried as an image named by its suffix; whether it
        // decodes is found out when the document loads. (A video suffix went to the branch above.)
        m_format = suffix == "jfif" ? QStringLiteral("jpg") : QString::fromUtf8(suffix);
        m_type = pdfs && pdfFormats.containsSuffix(suffix) ? DocumentKind::PdfDocument : DocumentKind::StillImage;
    }
}

void MediaFileInfo::readExifTransformation() const
{
    // Marked first, so a file whose header cannot be read is not tried again.
    m_exifTransformationRead = true;
    if (m_type != DocumentKind::StillImage && m_type != DocumentKind::AnimatedImage)
        return;
    const QString path = m_fileInfo.absoluteFilePath();
    QFile file;
    if (!openRegularFile(file, path))
        return;
    QImageReader reader(&file, m_format.toUtf8());
    StillReader::toShownPicture(reader, file);
    // A reader that turns its pictures itself (camera files, HEIF) has no orientation to give:
    // its file, which it may have to read whole to know it, is not read for nothing.
    if (reader.supportsOption(QImageIOHandler::ImageTransformation) && reader.canRead()
        && ImageReaderLimits::allowsDeclaredSize(reader, path))
        m_exifTransformation = JpegOrientation::ofPicture(reader, file);
}

void MediaFileInfo::readExifSummary()
{
    // Marked first, so a file whose metadata cannot be read is not tried again.
    m_exifLoaded = true;
    m_exifSummary.clear();

    m_exifSummary.append({QObject::tr("File name"), m_fileInfo.fileName()});
    m_exifSummary.append({QObject::tr("File size"), dataSizeText(m_fileInfo.size())});
    m_exifSummary.append({QObject::tr("File creation"),
                          dateTimeText(m_fileInfo.fileTime(QFileDevice::FileBirthTime))});
    m_exifSummary.append({QObject::tr("File modification"),
                          dateTimeText(m_fileInfo.fileTime(QFileDevice::FileModificationTime))});

    if (m_type != DocumentKind::StillImage && m_type != DocumentKind::AnimatedImage)
        return;

    // Exiv2 opens the file by name itself: a FIFO put in the file's place is refused first.
    if (!isRegularFile(m_fileInfo.absoluteFilePath()))
        return;
    setUpExiv2();
    try {
        auto image = openLocalImage(m_fileInfo.absoluteFilePath());
        if (image.get() == nullptr) // a file type Exiv2 does not know
            return;
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        if (exif.empty())
            return;

        // Entries are appended one by one: those read before a damaged value stay in the list.
        const auto find = [&exif](const char *key) { return exif.findKey(Exiv2::ExifKey(key)); };
        const auto appendText = [&](const QString &label, const char *key,
                                    QString (*text)(const Exiv2::Exifdatum &) = valueText) {
            const auto it = find(key);
            m_exifSummary.append({label, it == exif.end() ? kMissingValue : text(*it)});
        };
        const auto appendRational = [&](const QString &label, const char *key,
                                        QString (*text)(const Exiv2::Rational &)) {
            const auto it = find(key);
            m_exifSummary.append({label, it == exif.end() ? kMissingValue : text(it->toRational(0))});
        };

        appendText(QObject::tr("Maker"), "Exif.Image.Make");
        appendText(QObject::tr("Model"), "Exif.Image.Model");
        appendRational(QObject::tr("Exposure Time"), "Exif.Photo.ExposureTime", exposureTimeText);
        appendRational(QObject::tr("F Number"), "Exif.Photo.FNumber", fNumberText);
        appendText(QStringLiteral("ISO"), "Exif.Photo.ISOSpeedRatings", numberText);
        appendText(QObject::tr("Flash"), "Exif.Photo.Flash", numberText);
        appendRational(QObject::tr("Focal Length"), "Exif.Photo.FocalLength", focalLengthText);
    } catch (const ExivError &) {
        // Unknown file type or damaged metadata: the summary just ends here.
    } catch (const std::exception &) {
        // Exiv2 also lets range and overflow errors from damaged values escape.
    }
}

bool MediaFileInfo::isAnimatedPng(const QString &path)
{
    // Only regular files: opening a FIFO would wait for a writer.
    QFile file;
    if (!openQuietly(file, path))
        return false;
    if (!PngChunks::isPng(file.read(8)))
        return false;

    // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC. The
    // animation control chunk must come before the first image data for the file to animate.
    const qint64 fileSize = file.size();
    qint64 position = 8;
    for (int count = 0; count < kMaxPngChunks; ++count) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return false;
        const quint32 length = qFromBigEndian<quint32>(header.constData());
        const qint64 next = position + 8 + qint64(length) + 4;
        if (length > kMaxPngChunkLength || next > fileSize)
            return false;
        const QByteArray type = header.mid(4);
        if (type == "acTL")
            return true;
        if (type == "IDAT" || type == "IEND")
            return false;
        if (!file.seek(next))
            return false;
        position = next;
    }
    return false;
}

bool MediaFileInfo::isAnimatedWebp(const QString &path)
{
    QFile file;
    if (!openQuietly(file, path))
        return false;
    // "RIFF", the RIFF size and "WEBP", then the first chunk's name and size.
    if (file.read(12).size() != 12 || file.read(4) != "VP8X" || file.read(4).size() != 4)
        return false;
    const QByteArray flags = file.read(1);
    return flags.size() == 1 && (quint8(flags.at(0)) & 0x02) != 0;
}
