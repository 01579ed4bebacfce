#include "model/documents/imagestatic.h"

#include "model/files/fileactions.h"
#include "platform/filedescriptor.h"
#include "model/files/replacementfile.h"
#include "model/logging.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpegtransform.h"
#include "model/media/photometadata.h"
#include "model/media/pngchunks.h"
#include "model/media/regularfile.h"
#include "model/media/stillreader.h"
#include "core/settings.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kIconMimeType = QStringLiteral("image/vnd.microsoft.icon");

// Beyond this many taken names an interrupted save has left too many copies to guess at.
constexpr int kMaxBackupNames = 1000;

// Files are compared and copied a mebibyte at a time.
constexpr qint64 kChunk = 1 << 20;

// The largest file a save reads back for its data and metadata; a larger one is encoded from
// memory.
constexpr qint64 kMaxSourceBytes = qint64(1) << 30;

// One name per format, whatever the suffix or reader calls it.
QString formatName(QString name)
{
    name = name.toLower();
    if (name == QLatin1String("jpg") || name == QLatin1String("jpe"))
        return QStringLiteral("jpeg");
    if (name == QLatin1String("tif"))
        return QStringLiteral("tiff");
    return name;
}

ImageStatic::Writer &injectedWriter()
{
    static ImageStatic::Writer writer;
    return writer;
}

std::function<void(const QString &)> &beforeWriting()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// The picture in format, in memory: a picture that cannot be encoded touches no file.
QByteArray encodeImage(const QImage &image, const QByteArray &format, int quality)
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

// The picture with its pixels shared and without the texts a reader kept beside it that are
// metadata in another form (EXIF, IPTC or XMP as text, the comment). The other texts stay for a
// PNG, which keeps them as texts of its own; a JPEG writer would make each a comment.
QImage withoutMetadataTexts(const QImage &image, bool keepTexts)
{
    QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                image.format());
    bare.setColorTable(image.colorTable());
    bare.setDotsPerMeterX(image.dotsPerMeterX());
    bare.setDotsPerMeterY(image.dotsPerMeterY());
    bare.setDevicePixelRatio(image.devicePixelRatio());
    bare.setColorSpace(image.colorSpace());
    const QStringList keys = keepTexts ? image.textKeys() : QStringList();
    for (const QString &key : keys) {
        if (!key.startsWith(QLatin1String("Raw profile type"), Qt::CaseInsensitive)
            && key != QLatin1String("XML:com.adobe.xmp") && key != QLatin1String("Description")
            && key != QLatin1String("Comment")) {
            bare.setText(key, image.text(key));
        }
    }
    return bare;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

using Written = ImageStatic::Written;

// Whether the file a save replaces is still the one it was made from; always, when nothing
// needs to be asked.
using StillAsFound = std::function<bool()>;

bool changedMeanwhile(const StillAsFound &stillAsFound, const QString &path)
{
    if (!stillAsFound || stillAsFound())
        return false;
    qCWarning(lcModel, "Not saving over %s: another program changed it during the save", qUtf8Printable(path));
    return true;
}

// Replaces the content of the regular file at path, the one described by expected, keeping its
// inode and with it every link, the owner, group, mode and access list.
Written writeInPlace(const QString &path, const struct stat &expected, const QByteArray &bytes,
                     const StillAsFound &stillAsFound)
{
    struct stat status {};
    const FileDescriptor file = FileDescriptor::openRegular(path, O_WRONLY | O_NOFOLLOW, status);
    if (!file.isValid() || !sameFile(status, expected)) {
        qCWarning(lcModel, "Cannot write over %s: it changed or cannot be opened",
                  qUtf8Printable(path));
        return Written::No;
    }
    if (changedMeanwhile(stillAsFound, path))
        return Written::LeftAlone;
    if (ftruncate(file.get(), 0) != 0 || !ReplacementFile::writeAll(file.get(), bytes)
        || fsync(file.get()) != 0) {
        qCWarning(lcModel, "Cannot write over %s: %s", qUtf8Printable(path), strerror(errno));
        return Written::No;
    }
    return Written::Yes;
}

// Writes bytes to path, a regular file or a free name, the way that keeps what the file is. A
// new file and one this user can recreate exactly (same owner, group, access list and mode, and
// no other link to it) are replaced at once by a complete new file; any other is written over in
// place, which the caller has made safe with a backup copy. A file that stillAsFound no longer
// finds as the save found it is left alone, checked right before it is replaced or written over.
Written writeFileKeepingIdentity(const QString &path, const QByteArray &bytes, const StillAsFound &stillAsFound = {})
{
    const auto done = [](bool written) { return written ? Written::Yes : Written::No; };
    struct stat original {};
    if (lstat(QFile::encodeName(path).constData(), &original) != 0) {
        if (errno != ENOENT) {
            qCWarning(lcModel, "Cannot save %s: %s", qUtf8Printable(path), strerror(errno));
            return Written::No;
        }
        ReplacementFile file(path);
        // A new file gets the usual mode of new files.
        return done(file.open(0666) && file.write(bytes) && file.commit(false));
    }
    if (!S_ISREG(original.st_mode)) {
        qCWarning(lcModel, "Not saving over %s: not a regular file", qUtf8Printable(path));
        return Written::No;
    }
    if (original.st_nlink == 1) {
        struct stat opened {};
        const FileDescriptor source
            = FileDescriptor::openRegular(path, O_RDONLY | O_NOFOLLOW, opened);
        ReplacementFile file(path);
        if (source.isValid() && sameFile(opened, original) && file.open(0600)
            && file.takeIdentityOf(original, source.get())) {
            if (!file.write(bytes))
                return Written::No;
            // Renamed only over the file examined, never over one that took its place meanwhile,
            // nor over one another program wrote to since the save read it.
            struct stat now {};
            if (lstat(QFile::encodeName(path).constData(), &now) != 0 || !sameFile(now, original)) {
                qCWarning(lcModel, "Not saving over %s: it was replaced meanwhile",
                          qUtf8Printable(path));
                return Written::No;
            }
            if (changedMeanwhile(stillAsFound, path))
                return Written::LeftAlone;
            return done(file.commit(true));
        }
    }
    return writeInPlace(path, original, bytes, stillAsFound);
}

bool sameContent(const QString &a, const QString &b)
{
    QFile fileA;
    QFile fileB;
    if (!openRegularFile(fileA, a) || !openRegularFile(fileB, b) || fileA.size() != fileB.size())
        return false;
    while (!fileA.atEnd()) {
        const QByteArray partA = fileA.read(kChunk);
        if (partA.isEmpty() || partA != fileB.read(kChunk))
            return false;
    }
    return fileB.atEnd();
}

// Copies the regular file path (the one described by original) to the free name backup. The
// copy is readable by its maker alone unless it can take the original's owner and group, so
// that it never shows the content to anyone the original hides it from.
bool makeBackup(const QString &path, const struct stat &original, const QString &backup)
{
    struct stat status {};
    const FileDescriptor source = FileDescriptor::openRegular(path, O_RDONLY | O_NOFOLLOW, status);
    if (!source.isValid() || !sameFile(status, original))
        return false;
    const FileDescriptor copy(::open(QFile::encodeName(backup).constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!copy.isValid())
        return false;
    const bool copied
        = ReplacementFile::copyAll(source.get(), copy.get()) && fsync(copy.get()) == 0;
    if (copied && fchown(copy.get(), original.st_uid, original.st_gid) == 0)
        fchmod(copy.get(), original.st_mode & 07777);
    if (!copied)
        ::unlink(QFile::encodeName(backup).constData());
    return copied;
}

// Puts the backup's content back into dest, in place so that dest stays the same file; a dest
// that is gone gets the backup itself back.
bool putBack(const QString &dest, const QString &backup)
{
    struct stat destStatus {};
    if (lstat(QFile::encodeName(dest).constData(), &destStatus) != 0) {
        return errno == ENOENT
               && ::link(QFile::encodeName(backup).constData(), QFile::encodeName(dest).constData())
                      == 0;
    }
    struct stat backupStatus {};
    const FileDescriptor from
        = FileDescriptor::openRegular(backup, O_RDONLY | O_NOFOLLOW, backupStatus);
    const FileDescriptor to = FileDescriptor::openRegular(dest, O_WRONLY | O_NOFOLLOW, destStatus);
    return from.isValid() && to.isValid() && ftruncate(to.get(), 0) == 0
        && ReplacementFile::copyAll(from.get(), to.get()) && fsync(to.get()) == 0;
}

// After a failed write: makes sure dest holds the backup's content again, and only then lets
// the backup go. When that cannot be confirmed the backup stays as the only good copy.
void restoreFromBackup(const QString &dest, const QString &backup)
{
    if (sameContent(dest, backup) || (putBack(dest, backup) && sameContent(dest, backup))) {
        QFile::remove(backup);
        return;
    }
    qCWarning(lcModel, "Could not restore %s; its former content is kept in %s",
              qUtf8Printable(dest), qUtf8Printable(backup));
}

// Where a save to destPath writes: destPath itself, or, when it is a link, the file it leads to
// (the user's file; the link stays). Only a regular file the user may write, or a free name, is
// saved to. exists tells which, and original describes the file there.
bool saveTarget(const QString &destPath, QString &target, struct stat &original, bool &exists)
{
    target = destPath;
    exists = false;
    if (lstat(QFile::encodeName(destPath).constData(), &original) != 0) {
        if (errno == ENOENT)
            return true;
        qCWarning(lcModel, "Cannot save %s: %s", qUtf8Printable(destPath), strerror(errno));
        return false;
    }
    if (S_ISLNK(original.st_mode)) {
        target = QFileInfo(destPath).canonicalFilePath();
        // A link to nothing is not followed: the file it would create could be anywhere.
        if (target.isEmpty() || lstat(QFile::encodeName(target).constData(), &original) != 0) {
            qCWarning(lcModel, "Not saving %s: the link leads nowhere", qUtf8Printable(destPath));
            return false;
        }
    }
    if (!S_ISREG(original.st_mode)) {
        qCWarning(lcModel, "Not saving over %s: not a regular file", qUtf8Printable(target));
        return false;
    }
    if (access(QFile::encodeName(target).constData(), W_OK) != 0) {
        qCWarning(lcModel, "Not saving over %s: %s", qUtf8Printable(target), strerror(errno));
        return false;
    }
    exists = true;
    return true;
}

// Writes the file at destPath, or the file a link there leads to, through write. A write that
// left the file alone leaves it as it is now; one that failed is undone from the copy below.
bool writeSafely(const QString &destPath, const std::function<Written(const QString &)> &write)
{
    QString target;
    struct stat original {};
    bool exists = false;
    if (!saveTarget(destPath, target, original, exists))
        return false;

    // The file being replaced is copied aside first. The write either replaces it at once with
    // a complete new file or, where that would change what the file is, writes over it in place;
    // the copy is what a failed write in place is restored from.
    QString backupPath;
    if (exists) {
        backupPath = ImageStatic::backupPathFor(target);
        if (backupPath.isEmpty() || !makeBackup(target, original, backupPath)) {
            qCWarning(lcModel, "Not saving over %s: no backup copy can be made beside it",
                      qUtf8Printable(target));
            return false;
        }
    }

    const Written written = write(target);

    if (!backupPath.isEmpty()) {
        if (written == Written::No)
            restoreFromBackup(target, backupPath);
        else
            QFile::remove(backupPath);
    }
    return written == Written::Yes;
}

// A 1-bit picture is widened to 8 bits per pixel so that it draws as a picture rather than as a
// mask. Black and white (or any two opaque greys) become grey levels; a two-colour palette, or
// one with a transparent entry, keeps its colours as an indexed picture.
QImage expandedTwoColourImage(const QImage &image)
{
    const QList<QRgb> table = image.colorTable();
    const bool grey = std::all_of(table.cbegin(), table.cend(), [](QRgb c) {
        return qAlpha(c) == 255 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
    });
    return image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_Indexed8,
                                 Qt::AutoColor);
}

// Decodes the still picture at path for showing in box, turned upright: reduced where that is
// cheap (see StillReader::Reduction::Cover), whole without a box. A file that is refused or
// does not decode leaves a null picture, and the reason; the viewer finds out from the picture.
StillReader::Picture decodeStill(const QString &path, const MediaFileInfo &info, QSize box)
{
    StillReader::Request request;
    request.reduction = box.isEmpty() ? StillReader::Reduction::None : StillReader::Reduction::Cover;
    request.box = box;
    request.threaded = true;
    StillReader::Picture result = StillReader::read(path, info, request);
    QImage &image = result.image;
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
        image = expandedTwoColourImage(image);
    if (result.damaged)
        qCWarning(lcModel, "%s is damaged; only part of its picture could be read: %s",
                  qUtf8Printable(path), qUtf8Printable(result.error));
    // The reduced picture is laid out at the full picture's size: as many device pixels to a
    // picture pixel as it is smaller. Shown, it needs no copy to say so.
    if (result.reduced && result.fullSize.width() > 0)
        image.setDevicePixelRatio(qreal(image.width()) / result.fullSize.width());
    return result;
}

// The same pixels, whatever the two formats (a turn may hand back another one).
bool samePicture(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    if (a.format() == b.format())
        return a == b;
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// The picture as its file stores it, before orientation turned it upright
// (QImageIOHandler::Transformations). Every orientation is its own inverse but the quarter turns.
QImage storedPicture(const QImage &upright, int orientation)
{
    const int inverse = orientation == QImageIOHandler::TransformationRotate90    ? QImageIOHandler::TransformationRotate270
                        : orientation == QImageIOHandler::TransformationRotate270 ? QImageIOHandler::TransformationRotate90
                                                                                  : orientation;
    return *ImageTransforms::applyExifTransform(std::make_unique<QImage>(upright),
                                                QImageIOHandler::Transformations(inverse));
}

// Only turns, mirrors and crops, or no edit at all.
bool movesPixelsOnly(const std::vector<EditGeometry::Step> &steps)
{
    return std::none_of(steps.cbegin(), steps.cend(), [](const EditGeometry::Step &step) {
        return step.kind == EditGeometry::Step::Kind::Other;
    });
}

bool turnsOrMirrors(const std::vector<EditGeometry::Step> &steps)
{
    return std::any_of(steps.cbegin(), steps.cend(), [](const EditGeometry::Step &step) {
        return step.kind != EditGeometry::Step::Kind::Other && step.kind != EditGeometry::Step::Kind::Crop;
    });
}

} // namespace

ImageStatic::ImageStatic(std::unique_ptr<MediaFileInfo> info)
    : Image(std::move(info))
{
}

ImageStatic::ImageStatic(const QString &path)
    : Image(path)
{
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

void ImageStatic::setShownBox(QSize box)
{
    QMutexLocker locker(&m_mutex);
    m_shownBox = box;
}

void ImageStatic::loadImage()
{
    QSize box;
    {
        QMutexLocker locker(&m_mutex);
        box = m_shownBox;
    }
    StillReader::Picture decoded = decodeStill(m_path, *m_info, box);
    auto image = std::make_shared<const QImage>(std::move(decoded.image));
    QMutexLocker locker(&m_mutex);
    if (decoded.reduced)
        m_reduced = std::move(image);
    else
        m_image = std::move(image);
    m_fullSize = decoded.fullSize;
    m_identity = decoded.identity;
    m_orientation = decoded.orientation;
    // A picture shown in part is shown: its error is only that it is damaged.
    m_damaged = decoded.damaged;
    if (!decoded.damaged)
        m_loadError = decoded.error;
    m_loaded = true;
}

bool ImageStatic::loadFull()
{
    return fullImage() != nullptr;
}

std::shared_ptr<const QImage> ImageStatic::fullImage() const
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_image || !m_reduced)
            return m_image;
    }
    // One decode at a time: whoever comes second finds the picture made.
    QMutexLocker decoding(&m_fullMutex);
    {
        QMutexLocker locker(&m_mutex);
        if (m_image)
            return m_image;
    }
    StillReader::Picture decoded = decodeStill(m_path, *m_info, QSize());
    if (decoded.image.isNull()) {
        qCWarning(lcModel, "Cannot make the full picture of %s: %s", qUtf8Printable(m_path),
                  qUtf8Printable(decoded.error));
        return {};
    }
    QMutexLocker locker(&m_mutex);
    m_image = std::make_shared<const QImage>(std::move(decoded.image));
    if (decoded.damaged)
        m_damaged = true;
    // The file's bytes and metadata go with the pixels they were decoded from.
    m_identity = decoded.identity;
    m_orientation = decoded.orientation;
    return m_image;
}

bool ImageStatic::isReduced() const
{
    QMutexLocker locker(&m_mutex);
    return m_reduced && !m_image;
}

bool ImageStatic::dropFull()
{
    // Not while a full decode runs, which would put the picture back at once; nor waiting for
    // it, on the GUI thread in the middle of a step: whoever asked for that decode lets its
    // picture go when it ends.
    const std::unique_lock<QMutex> decoding(m_fullMutex, std::try_to_lock);
    if (!decoding.owns_lock())
        return false;
    QMutexLocker locker(&m_mutex);
    if (!m_reduced || !m_image || m_editedImage)
        return false;
    m_image.reset();
    return true;
}

void ImageStatic::loadIcon()
{
    // An icon file holds one picture per size; the widest is shown, the first of equal widths.
    ImageReaderLimits::apply();
    auto best = std::make_unique<QImage>();
    QFile file;
    if (openRegularFile(file, m_path)) {
        const FileIdentity identity = FileIdentity::ofOpened(m_path, file.handle());
        {
            QMutexLocker locker(&m_mutex);
            m_identity = identity;
        }
        QImageReader reader(&file, m_info->format().toUtf8());
        const int count = qMax(1, reader.imageCount());
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !reader.jumpToImage(i))
                break;
            QImage picture;
            if (ImageReaderLimits::allowsDeclaredSize(reader, m_path) && reader.read(&picture)
                && picture.width() > best->width())
                *best = std::move(picture);
        }
    }
    QMutexLocker locker(&m_mutex);
    if (best->isNull())
        m_loadError = QStringLiteral("no picture in the icon file could be read");
    m_image = std::move(best);
    m_loaded = true;
}

std::shared_ptr<const QImage> ImageStatic::currentImage() const
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_editedImage)
            return m_editedImage;
    }
    return fullImage();
}

std::shared_ptr<const QImage> ImageStatic::shownImage() const
{
    QMutexLocker locker(&m_mutex);
    if (m_editedImage)
        return m_editedImage;
    return m_image ? m_image : m_reduced;
}

std::shared_ptr<const QImage> ImageStatic::originalImage() const
{
    return fullImage();
}

int ImageStatic::height() const
{
    return size().height();
}

int ImageStatic::width() const
{
    return size().width();
}

QSize ImageStatic::size() const
{
    // Known without decoding: the reduced picture stands for a picture of the full size.
    QMutexLocker locker(&m_mutex);
    if (m_editedImage)
        return m_editedImage->size();
    if (m_image)
        return m_image->size();
    return m_reduced ? m_fullSize : QSize(0, 0);
}

std::unique_ptr<QPixmap> ImageStatic::createPixmap() const
{
    std::shared_ptr<const QImage> edited;
    std::shared_ptr<const QImage> image;
    {
        QMutexLocker locker(&m_mutex);
        edited = m_editedImage;
        image = m_image ? m_image : m_reduced;
    }
    auto pixmap = std::make_unique<QPixmap>();
    // An unedited picture is shown in the format it was decoded in; an edit may have any.
    if (edited)
        pixmap->convertFromImage(*edited, Qt::AutoColor);
    else if (image)
        pixmap->convertFromImage(*image, Qt::NoFormatConversion);
    return pixmap;
}

FileIdentity ImageStatic::identityAtLoad() const
{
    QMutexLocker locker(&m_mutex);
    return m_identity;
}

bool ImageStatic::setEditedImage(std::unique_ptr<QImage> image, EditGeometry::Step step)
{
    // A picture shown in part is not the file's picture: an edit of it would save the damage.
    if (!image || image->isNull() || m_damaged)
        return false;
    QMutexLocker locker(&m_mutex);
    // Edits that lead back to the picture as loaded (turned right, then left) leave no edit.
    if (m_image && samePicture(*image, *m_image)) {
        m_editedImage.reset();
        m_steps.clear();
        m_edited = false;
        return true;
    }
    if (!m_editedImage)
        m_steps.clear();
    m_editedImage = std::move(image);
    m_steps.push_back(step);
    m_edited = true;
    return true;
}

bool ImageStatic::discardEdits()
{
    QMutexLocker locker(&m_mutex);
    if (!m_editedImage)
        return false;
    m_editedImage.reset();
    m_steps.clear();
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

ImageStatic::Source ImageStatic::readSource(const QImage &original) const
{
    FileIdentity loaded;
    Source source;
    {
        QMutexLocker locker(&m_mutex);
        loaded = m_identity;
        source.orientation = m_orientation;
    }
    // The same file, unchanged, before and after the read: the bytes are the ones decoded.
    const bool unchanged = FileIdentity::of(m_path).sameAs(loaded);
    if (!readRegularFile(m_path, kMaxSourceBytes, source.bytes)) {
        qCWarning(lcModel, "Cannot read %s back, its data and metadata are not used: %s",
                  qUtf8Printable(m_path), strerror(errno));
        return {};
    }
    if (unchanged && loaded.isRegularFile() && FileIdentity::of(m_path).sameAs(loaded))
        return source;
    // Another program changed the file since it was read; a photo manager or a sync tool that
    // rewrote its metadata alone left the picture as it was. The bytes judged are the bytes
    // used: decoded from memory, never read again. What is compared is the picture as stored:
    // one whose orientation alone was changed still holds the pixels the user saw turned by
    // the orientation read at first, and the edit is of that picture.
    const StillReader::Picture now = StillReader::readWhole(source.bytes, m_path, *m_info);
    if (!now.image.isNull() && !now.damaged
        && (now.orientation == source.orientation ? samePicture(now.image, original)
                                                  : samePicture(storedPicture(now.image, now.orientation),
                                                                storedPicture(original, source.orientation)))) {
        qCInfo(lcModel, "%s changed since it was read, but not its picture", qUtf8Printable(m_path));
        return source;
    }
    qCWarning(lcModel, "%s holds another picture than the one read: its data and metadata are not used",
              qUtf8Printable(m_path));
    return {};
}

QByteArray ImageStatic::encodeEdit(const Source &source, const std::shared_ptr<const QImage> &picture,
                                   const QImage &original, const std::vector<EditGeometry::Step> &steps,
                                   const QString &suffix, int quality, std::shared_ptr<const QImage> &kept,
                                   MetadataShortfall &shortfall) const
{
    kept = picture;
    const QByteArray format = suffix.toUtf8();
    const bool jpeg = formatName(suffix) == QLatin1String("jpeg");
    // The picture encoded as its JPEG was, where pixels moved but not changed cannot be written
    // from the file's blocks.
    QByteArray moved;
    if (jpeg && !source.bytes.isEmpty()) {
        if (const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source.bytes)) {
            EditGeometry geometry(layout->size, source.orientation);
            // The picture in memory must be the file's whole picture for its data to stand in.
            const bool whole = geometry.size() == original.size();
            for (const EditGeometry::Step &step : steps)
                geometry.apply(step);
            const std::optional<JpegTransform::Plan> plan
                = whole ? JpegTransform::plan(*layout, geometry) : std::nullopt;
            if (plan) {
                QByteArray bytes = JpegTransform::apply(source.bytes, *layout, *plan);
                // Data libjpeg cannot turn whole is damaged: an encode of the picture in its
                // place would write the damage back as picture.
                if (bytes.isEmpty())
                    return {};
                if (plan->kept != picture->rect())
                    kept = std::make_shared<const QImage>(picture->copy(plan->kept));
                // The copied segments hold the old orientation: never written without the
                // metadata brought up to date. Nor is the picture encoded again instead: what
                // cannot be carried over is said, and an orientation that cannot be reset
                // leaves nothing to write.
                shortfall = PhotoMetadata::carry(source.bytes, bytes, *kept);
                if (shortfall.staleOrientation) {
                    kept = picture;
                    return {};
                }
                return bytes;
            }
            // Pixels moved but not changed keep the quality they were encoded at: the file's own
            // tables, sampling and colours (a CMYK or YCCK file's from its own samples), or where
            // it cannot be encoded so, the quality its tables are nearest to.
            if (whole && geometry.keepsPixels()) {
                moved = JpegTransform::encodeLike(source.bytes, *picture, geometry);
                if (moved.isEmpty() && layout->quality > 0)
                    quality = layout->quality;
            }
        }
    }
    // The metadata go through Exiv2 alone: the texts the reader kept beside the picture that
    // hold metadata or the comment would otherwise be written a second time, stale. A PNG's
    // texts go from file to file as they stand; those of another format are written anew.
    const QByteArray &from = source.bytes;
    const bool textsCarried = PngChunks::isPng(from);
    QByteArray bytes = moved;
    if (bytes.isEmpty()) {
        const bool keepTexts = formatName(suffix) == QLatin1String("png") && !textsCarried;
        bytes = encodeImage(from.isEmpty() ? *picture : withoutMetadataTexts(*picture, keepTexts), format, quality);
    }
    if (bytes.isEmpty())
        return bytes;
    if (from.isEmpty()) {
        // Whatever the file held beside its picture is not known, and none of it is carried.
        shortfall.left = MetadataShortfall::Part::Unknown;
    } else {
        shortfall = PhotoMetadata::carry(from, bytes, *picture);
        if (shortfall.staleOrientation)
            return {};
    }
    // Quality is lost where the file's own data should have stood in: a JPEG turned or mirrored,
    // or one whose data could not be used at all. A crop alone that does not start on a block,
    // a rescale or another format is an encode whatever the file.
    shortfall.encodedAgain = jpeg && formatName(m_info->format()) == QLatin1String("jpeg")
                             && movesPixelsOnly(steps) && (turnsOrMirrors(steps) || from.isEmpty());
    if (shortfall.left || shortfall.unread)
        qCWarning(lcModel, "%s is written without some of the metadata of %s, or with some unread",
                  qUtf8Printable(suffix), qUtf8Printable(m_path));
    if (shortfall.encodedAgain)
        qCWarning(lcModel, "The picture of %s is encoded again: the edit cannot be written from the file's own data",
                  qUtf8Printable(m_path));
    return bytes;
}

bool ImageStatic::save(const QString &destPath)
{
    const auto damaged = [this] {
        if (m_damaged)
            qCWarning(lcModel, "Not saving %s: only part of its picture could be read",
                      qUtf8Printable(m_path));
        return m_damaged.load();
    };
    {
        QMutexLocker locker(&m_mutex);
        m_lastShortfall = {};
        m_changedDuringSave = false;
    }
    if (damaged())
        return false;
    std::shared_ptr<const QImage> picture;
    std::shared_ptr<const QImage> original;
    std::vector<EditGeometry::Step> steps;
    bool wasEdited = false;
    bool hasPicture = false;
    {
        QMutexLocker locker(&m_mutex);
        wasEdited = m_editedImage != nullptr;
        picture = m_editedImage;
        steps = m_steps;
        // A file that did not decode has no picture to write.
        hasPicture = wasEdited || (m_image && !m_image->isNull()) || m_reduced;
    }
    if (!hasPicture || destPath.isEmpty())
        return false;
    if (!wasEdited && isOwnFile(destPath)) {
        qCDebug(lcModel, "Nothing to save in %s", qUtf8Printable(destPath));
        return true;
    }
    // Never the reduced picture: what is written, and what an edit is measured against, is the
    // full one.
    original = fullImage();
    if (!wasEdited)
        picture = original;
    if (!picture || picture->isNull())
        return false;
    // The full picture, made just now for a picture shown reduced, may be the first to find the
    // file damaged (cut short on disk since it was shown).
    if (damaged())
        return false;

    const QString suffix = QFileInfo(destPath).suffix();
    int quality = 95;
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        quality = 30;
    else if (suffix.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0
             || suffix.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0)
        quality = Settings::instance()->jpegSaveQuality();

    // The document's file as the save finds it: whatever another program does to it from here
    // on, while the save reads and encodes (seconds for a large photo), is not written over
    // without a question.
    const FileIdentity found = isOwnFile(destPath) ? FileIdentity::of(destPath) : FileIdentity();
    const StillAsFound stillAsFound = [&] {
        return !isOwnFile(destPath) || FileIdentity::of(destPath).sameAs(found);
    };

    std::shared_ptr<const QImage> kept = picture;
    bool written = false;
    bool copied = false;
    const Writer &writer = injectedWriter();
    const Source source = writer && wasEdited ? Source() : readSource(original ? *original : QImage());
    if (!wasEdited && formatName(suffix) == formatName(m_info->format())) {
        // The file itself, byte for byte: nothing is encoded again.
        copied = !source.bytes.isEmpty();
        written = copied && writeFile(destPath, source.bytes);
    }
    if (!copied && writer) {
        written = writeSafely(destPath, [&](const QString &target) {
            return writer(*picture, target, suffix.toUtf8(), quality) ? Written::Yes : Written::No;
        });
    } else if (!copied) {
        MetadataShortfall shortfall;
        QByteArray bytes = encodeEdit(source, picture, original ? *original : QImage(), steps,
                                      suffix, quality, kept, shortfall);
        // The picture is written as shown: a file a reader would turn once more is not written.
        if (!bytes.isEmpty() && PhotoMetadata::readsTurned(bytes)) {
            qCWarning(lcModel, "Not saving %s: the written file would still be read as turned",
                      qUtf8Printable(destPath));
            bytes.clear();
            shortfall = {};
            shortfall.staleOrientation = true;
        }
        if (shortfall.staleOrientation)
            qCWarning(lcModel, "Not saving %s: the orientation in the EXIF data of %s cannot be reset",
                      qUtf8Printable(destPath), qUtf8Printable(m_path));
        if (!bytes.isEmpty() && beforeWriting())
            beforeWriting()(m_path);
        bool leftAlone = false;
        written = !bytes.isEmpty() && writeSafely(destPath, [&](const QString &target) {
            const Written result = writeFileKeepingIdentity(target, bytes, stillAsFound);
            leftAlone = result == Written::LeftAlone;
            return result;
        });
        QMutexLocker locker(&m_mutex);
        m_lastShortfall = leftAlone ? MetadataShortfall() : shortfall;
        m_changedDuringSave = leftAlone;
    }

    if (written && destPath == m_path) {
        QMutexLocker locker(&m_mutex);
        // Only the edit that was written becomes the picture; a newer one stays an edit.
        if (wasEdited && m_editedImage == picture) {
            m_image = kept;
            // The reduced picture showed the content written over.
            m_reduced.reset();
            m_editedImage.reset();
            m_steps.clear();
            m_edited = false;
        }
        // The file now holds upright pixels (a lossless turn writes the orientation as upright,
        // and a picture encoded anew has none or that), and is a new file.
        m_orientation = 0;
        m_identity = FileIdentity::of(m_path);
        m_info->refresh();
    }
    return written;
}

MetadataShortfall ImageStatic::lastSaveShortfall() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastShortfall;
}

bool ImageStatic::writeFile(const QString &destPath, const QByteArray &bytes)
{
    return !destPath.isEmpty() && writeSafely(destPath, [&bytes](const QString &target) {
        return writeFileKeepingIdentity(target, bytes);
    });
}

void ImageStatic::setBeforeWriting(std::function<void(const QString &path)> hook)
{
    beforeWriting() = std::move(hook);
}

bool ImageStatic::changedDuringLastSave() const
{
    QMutexLocker locker(&m_mutex);
    return m_changedDuringSave;
}
