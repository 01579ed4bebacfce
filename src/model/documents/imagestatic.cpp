#include "model/documents/imagestatic.h"

#include "model/files/fileactions.h"
#include "model/logging.h"
#include "model/media/imagebuffer.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/imagetransforms.h"
#include "core/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

const QString kIconMimeType = QStringLiteral("image/vnd.microsoft.icon");

// Beyond this many taken names an interrupted save has left too many copies to guess at.
constexpr int kMaxBackupNames = 1000;

// Files are compared and copied a mebibyte at a time.
constexpr qint64 kChunk = 1 << 20;

ImageStatic::Writer &injectedWriter()
{
    static ImageStatic::Writer writer;
    return writer;
}

bool writeImageFile(const QImage &image, const QString &path, const QByteArray &format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool sameContent(const QString &a, const QString &b)
{
    QFile fileA(a);
    QFile fileB(b);
    if (!fileA.open(QIODevice::ReadOnly) || !fileB.open(QIODevice::ReadOnly) || fileA.size() != fileB.size())
        return false;
    while (!fileA.atEnd()) {
        const QByteArray partA = fileA.read(kChunk);
        if (partA.isEmpty() || partA != fileB.read(kChunk))
            return false;
    }
    return fileB.atEnd();
}

bool copyContentInto(const QString &source, const QString &dest)
{
    QFile in(source);
    QSaveFile out(dest);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray part = in.read(kChunk);
        if (part.isEmpty() || out.write(part) != part.size()) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

// After a failed write: makes sure dest holds the backup's content again, and only then lets
// the backup go. When that cannot be confirmed the backup stays as the only good copy.
void restoreFromBackup(const QString &dest, const QString &backup)
{
    if (sameContent(dest, backup) || (copyContentInto(backup, dest) && sameContent(dest, backup))) {
        QFile::remove(backup);
        return;
    }
    qCWarning(lcModel, "Could not restore %s; its former content is kept in %s",
              qUtf8Printable(dest), qUtf8Printable(backup));
}

} // namespace

ImageStatic::ImageStatic(std::unique_ptr<MediaFileInfo> info)
    : Image(std::move(info))
{
    load();
}

ImageStatic::ImageStatic(const QString &path)
    : Image(path)
{
    load();
}

ImageStatic::~ImageStatic() = default;

void ImageStatic::load()
{
    if (m_loaded)
        return;
    if (m_info->mimeType().name() == kIconMimeType)
        loadIcon();
    else
        loadImage();
}

void ImageStatic::loadImage()
{
    ImageReaderLimits::apply();
    QImageReader reader(m_path, m_info->format().toUtf8());
    // The orientation is applied below from the file information, exactly once.
    reader.setAutoTransform(false);
    auto image = std::make_unique<QImage>();
    // A JPEG decoder fills an image of the right size and format in place, so a big photo can
    // go straight into memory that is cheap to touch for the first time.
    const QByteArray decoder = reader.format();
    const bool intoBuffer = decoder == "jpg" || decoder == "jpeg";
    if (intoBuffer)
        *image = ImageBuffer::allocate(reader.size(), reader.imageFormat());
    // A file that does not decode leaves a null picture; the viewer finds out from that.
    if (!reader.read(image.get()) && intoBuffer)
        *image = QImage();
    image = ImageTransforms::applyExifTransform(
        std::move(image), QImageIOHandler::Transformations(m_info->exifTransformation()));
    if (image->format() == QImage::Format_Mono)
        *image = image->convertToFormat(QImage::Format_Grayscale8, Qt::AutoColor);
    QMutexLocker locker(&m_mutex);
    m_image = std::move(image);
    m_loaded = true;
}

void ImageStatic::loadIcon()
{
    // An icon file holds one picture per size; the widest is shown, the first of equal widths.
    ImageReaderLimits::apply();
    QImageReader reader(m_path, m_info->format().toUtf8());
    auto best = std::make_unique<QImage>();
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage picture;
        if (reader.read(&picture) && picture.width() > best->width())
            *best = std::move(picture);
    }
    QMutexLocker locker(&m_mutex);
    m_image = std::move(best);
    m_loaded = true;
}

std::shared_ptr<const QImage> ImageStatic::currentImage() const
{
    QMutexLocker locker(&m_mutex);
    return m_editedImage ? m_editedImage : m_image;
}

std::shared_ptr<const QImage> ImageStatic::originalImage() const
{
    QMutexLocker locker(&m_mutex);
    return m_image;
}

int ImageStatic::height() const
{
    const auto picture = currentImage();
    return picture ? picture->height() : 0;
}

int ImageStatic::width() const
{
    const auto picture = currentImage();
    return picture ? picture->width() : 0;
}

QSize ImageStatic::size() const
{
    const auto picture = currentImage();
    return picture ? picture->size() : QSize(0, 0);
}

std::unique_ptr<QPixmap> ImageStatic::createPixmap() const
{
    std::shared_ptr<const QImage> edited;
    std::shared_ptr<const QImage> image;
    {
        QMutexLocker locker(&m_mutex);
        edited = m_editedImage;
        image = m_image;
    }
    auto pixmap = std::make_unique<QPixmap>();
    // An unedited picture is shown in the format it was decoded in; an edit may have any.
    if (edited)
        pixmap->convertFromImage(*edited, Qt::AutoColor);
    else if (image)
        pixmap->convertFromImage(*image, Qt::NoFormatConversion);
    return pixmap;
}

bool ImageStatic::setEditedImage(std::unique_ptr<QImage> image)
{
    if (!image || image->isNull())
        return false;
    QMutexLocker locker(&m_mutex);
    m_editedImage = std::move(image);
    m_edited = true;
    return true;
}

bool ImageStatic::discardEdits()
{
    QMutexLocker locker(&m_mutex);
    if (!m_editedImage)
        return false;
    m_editedImage.reset();
    m_edited = false;
    return true;
}

QString ImageStatic::tempFileName(const QString &path)
{
    return FileActions::pathHash(path);
}

QString ImageStatic::backupPathFor(const QString &destPath)
{
    for (int attempt = 0; attempt < kMaxBackupNames; ++attempt) {
        const QString candidate = FileActions::asideName(destPath, attempt);
        if (!FileActions::isTaken(candidate))
            return candidate;
    }
    return {};
}

void ImageStatic::setWriter(Writer writer)
{
    injectedWriter() = std::move(writer);
}

bool ImageStatic::save()
{
    return save(m_path);
}

bool ImageStatic::save(const QString &destPath)
{
    std::shared_ptr<const QImage> picture;
    bool wasEdited = false;
    {
        QMutexLocker locker(&m_mutex);
        wasEdited = m_editedImage != nullptr;
        picture = wasEdited ? m_editedImage : m_image;
    }
    if (!picture || picture->isNull() || destPath.isEmpty())
        return false;

    const QString suffix = QFileInfo(destPath).suffix();
    int quality = 95;
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        quality = 30;
    else if (suffix.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0
             || suffix.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0)
        quality = Settings::instance()->jpegSaveQuality();

    // The file being replaced is copied aside first; the write itself goes through a temporary
    // file, and the copy is the last resort should the destination still end up damaged.
    QString backupPath;
    if (FileActions::isTaken(destPath)) {
        backupPath = backupPathFor(destPath);
        if (backupPath.isEmpty() || !QFile::copy(destPath, backupPath))
            return false;
    }

    const Writer &writer = injectedWriter();
    const bool written = writer ? writer(*picture, destPath, suffix.toUtf8(), quality)
                                : writeImageFile(*picture, destPath, suffix.toUtf8(), quality);

    if (!backupPath.isEmpty()) {
        if (written)
            QFile::remove(backupPath);
        else
            restoreFromBackup(destPath, backupPath);
    }

    if (written && destPath == m_path) {
        if (wasEdited) {
            QMutexLocker locker(&m_mutex);
            // Only the edit that was written becomes the picture; a newer one stays an edit.
            if (m_editedImage == picture) {
                m_image = picture;
                m_editedImage.reset();
                m_edited = false;
            }
        }
        m_info->refresh();
    }
    return written;
}
