#include "model/documents/imagestatic.h"

#include "model/files/savedfile.h"
#include "model/media/save/formatkeeping.h"
#include "model/logging.h"
#include "model/media/imagetransforms.h"
#include "model/media/metadata/photometadata.h"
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

namespace {

// The largest file a save reads back for its data and metadata; a larger one is encoded from
// memory.
constexpr qint64 kMaxSourceBytes = qint64(1) << 30;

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

ImageStatic::WorkRunner &workRunner()
{
    static ImageStatic::WorkRunner runner;
    return runner;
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

// The pixels of image alone, shared: QImage's comparison also weighs the colour space, which a
// quarter turn drops (QImage::transformed) while a mirror keeps it.
QImage pixelsOf(const QImage &image)
{
    QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    pixels.setColorTable(image.colorTable());
    return pixels;
}

// The same pixels, whatever the two formats (a turn may hand back another one) and the colour
// spaces the pictures were read in.
bool samePicture(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.format() == b.format())
        return pixelsOf(a) == pixelsOf(b);
    return pixelsOf(a).convertToFormat(QImage::Format_ARGB32) == pixelsOf(b).convertToFormat(QImage::Format_ARGB32);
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
    // An icon's picture is its largest size, which the reader gives (StillReader).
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
    return m_leftBySave.isValid() ? m_leftBySave : m_identity;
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
        // Nothing left to save again: what the last save read goes with the edit.
        m_sourceOfLeftSave = {};
        return true;
    }
    if (!m_editedImage)
        m_steps.clear();
    // A rescale's step keeps the size it made: the rectangle of a crop after it is counted in it.
    if (step.kind == EditGeometry::Step::Kind::Other && step.rect.isEmpty())
        step.rect = QRect(QPoint(0, 0), image->size());
    m_editedImage = std::move(image);
    m_steps.push_back(step);
    m_edited = true;
    return true;
}

bool ImageStatic::discardEdits()
{
    QMutexLocker locker(&m_mutex);
    // Nothing left to save again: what the last save read goes with the edit.
    m_sourceOfLeftSave = {};
    if (!m_editedImage)
        return false;
    m_editedImage.reset();
    m_steps.clear();
    m_edited = false;
    return true;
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
        const int error = errno;
        qCWarning(lcModel, "Cannot read %s back, its data and metadata are not used: %s",
                  qUtf8Printable(m_path), strerror(error));
        Source unread;
        unread.tooLarge = error == EFBIG;
        return unread;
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

ImageStatic::Source ImageStatic::sourceForSave(const QImage &original) const
{
    Source source = readSource(original);
    QMutexLocker locker(&m_mutex);
    if (source.bytes.isEmpty() && !m_sourceOfLeftSave.bytes.isEmpty()) {
        qCInfo(lcModel, "%s is saved with what it held when the last save read it", qUtf8Printable(m_path));
        return m_sourceOfLeftSave;
    }
    return source;
}

// What a save writes, taken from the document by the thread that asks for the save.
struct ImageStatic::SaveJob {
    QString destPath;
    QString suffix;
    // The formats' names, as the table names them.
    QByteArray format;
    QByteArray sourceFormat;
    int quality = 95;
    // The edit; the full picture where there is none, once the save's work has made it.
    std::shared_ptr<const QImage> picture;
    // The full picture, without the edit: made by the save's work.
    std::shared_ptr<const QImage> original;
    std::vector<EditGeometry::Step> steps;
    bool edited = false;
};

// What came of a save's work.
struct ImageStatic::SaveResult {
    SavedFile::Outcome outcome = SavedFile::Outcome::Failed;
    MetadataShortfall shortfall;
    // No writer takes the format the name asks for: no file was touched.
    bool unwritableFormat = false;
    // The file as the save read it.
    Source source;
};

FormatKeeping::Written ImageStatic::encodeEdit(const Source &source, const SaveJob &job) const
{
    // The metadata go through Exiv2 alone: the texts the reader kept beside the picture that
    // hold metadata or the comment would otherwise be written a second time, stale. A PNG's
    // texts go from file to file as they stand; those of another format are written anew.
    const bool keepTexts = job.format == "png" && !PngChunks::isPng(source.bytes);
    // The table keeps what the file holds beyond one plain picture (its pages, sizes, depth,
    // inks, compression, what follows a photo's picture) or refuses, naming it.
    FormatKeeping::Request request;
    request.source = source.bytes;
    request.sourceFormat = job.sourceFormat;
    request.format = job.format;
    request.picture = source.bytes.isEmpty() ? *job.picture : withoutMetadataTexts(*job.picture, keepTexts);
    request.original = job.original ? *job.original : QImage();
    request.orientation = source.orientation;
    request.steps = job.steps;
    request.quality = job.quality;
    FormatKeeping::Written written = FormatKeeping::write(request);
    const MetadataShortfall &shortfall = written.shortfall;
    if (written.bytes.isEmpty())
        return written;
    if (shortfall.left || shortfall.unread)
        qCWarning(lcModel, "%s is written without some of the metadata of %s, or with some unread",
                  qUtf8Printable(job.suffix), qUtf8Printable(m_path));
    if (shortfall.encodedAgain)
        qCWarning(lcModel, "The picture of %s is encoded again: the edit cannot be written from the file's own data",
                  qUtf8Printable(m_path));
    return written;
}

bool ImageStatic::save(const QString &destPath)
{
    // Whatever another program does to the file from here on, while the save reads and encodes
    // (seconds for a large photo), is not written over.
    SavedFile file(destPath);
    return saveTo(destPath, file);
}

bool ImageStatic::save(const QString &destPath, const FileIdentity &approved)
{
    SavedFile file(destPath, approved);
    return saveTo(destPath, file);
}

bool ImageStatic::saveTo(const QString &destPath, SavedFile &file)
{
    forgetLastSave();
    std::optional<SaveJob> job = saveJobFor(destPath);
    if (!job)
        return false;
    if (!job->edited && isOwnFile(destPath)) {
        qCDebug(lcModel, "Nothing to save in %s", qUtf8Printable(destPath));
        return true;
    }
    std::optional<SaveResult> result;
    runWork([&] { result = performSave(*job, file); });
    if (!result)
        return false;
    recordLastSave(destPath, file, *result);
    const bool written = result->outcome == SavedFile::Outcome::Written;
    if (written && destPath == m_path)
        takeWrittenFile(*job, file);
    return written;
}

void ImageStatic::forgetLastSave()
{
    QMutexLocker locker(&m_mutex);
    m_lastShortfall = {};
    m_lastFailure = {};
    m_changedDuringSave = false;
}

bool ImageStatic::damagedForSave() const
{
    if (m_damaged)
        qCWarning(lcModel, "Not saving %s: only part of its picture could be read", qUtf8Printable(m_path));
    return m_damaged.load();
}

std::optional<ImageStatic::SaveJob> ImageStatic::saveJobFor(const QString &destPath) const
{
    if (damagedForSave() || destPath.isEmpty())
        return std::nullopt;
    SaveJob job;
    {
        QMutexLocker locker(&m_mutex);
        job.edited = m_editedImage != nullptr;
        job.picture = m_editedImage;
        job.steps = m_steps;
        // A file that did not decode has no picture to write.
        if (!job.edited && !(m_image && !m_image->isNull()) && !m_reduced)
            return std::nullopt;
    }
    job.destPath = destPath;
    job.suffix = QFileInfo(destPath).suffix();
    job.format = FormatKeeping::formatName(job.suffix.toLatin1());
    job.sourceFormat = FormatKeeping::formatName(m_info->format().toLatin1());
    if (job.format == "png")
        job.quality = 30;
    else if (job.format == "jpeg")
        job.quality = Settings::instance()->jpegSaveQuality();
    return job;
}

std::optional<ImageStatic::SaveResult> ImageStatic::performSave(SaveJob &job, SavedFile &file) const
{
    // Never the reduced picture: what is written, and what an edit is measured against, is the
    // full one.
    job.original = fullImage();
    if (!job.edited)
        job.picture = job.original;
    // The full picture, made just now for a picture shown reduced, may be the first to find the
    // file damaged (cut short on disk since it was shown).
    if (!job.picture || job.picture->isNull() || damagedForSave())
        return std::nullopt;
    SaveResult result;
    const Writer &writer = injectedWriter();
    const Source source = writer && job.edited ? Source() : sourceForSave(job.original ? *job.original : QImage());
    if (!FormatKeeping::encodes(job.edited, job.sourceFormat, job.format) && !source.bytes.isEmpty()) {
        // The file itself, byte for byte: nothing is encoded again.
        result.outcome = file.write(source.bytes);
    } else if (writer) {
        result.outcome = file.writeWith([&](const QString &target) {
            return writer(*job.picture, target, job.suffix.toUtf8(), job.quality);
        });
    } else if (!FormatKeeping::canWrite(job.suffix.toUtf8())) {
        // Nothing can encode the picture in the format the name asks for: no file is touched.
        qCWarning(lcModel, "Not saving %s: pictures cannot be written as \"%s\"", qUtf8Printable(job.destPath),
                  qUtf8Printable(job.suffix));
        result.unwritableFormat = true;
    } else if (source.tooLarge && job.format == job.sourceFormat) {
        // What the file holds beside its picture is not known, and a save in its own format
        // would drop it unseen: a motion video of minutes after a photo, the other pages of a
        // scan. A copy in another format is a conversion, which says that it carried nothing.
        qCWarning(lcModel, "Not saving %s: %s is too large to be read back whole", qUtf8Printable(job.destPath),
                  qUtf8Printable(m_path));
        result.shortfall.sourceTooLarge = true;
    } else {
        result = writeEncoded(job, source, file);
    }
    result.source = source;
    return result;
}

ImageStatic::SaveResult ImageStatic::writeEncoded(const SaveJob &job, const Source &source, SavedFile &file) const
{
    SaveResult result;
    FormatKeeping::Written written = encodeEdit(source, job);
    // The picture is written as shown: a file a reader would turn once more is not written.
    // Readers take the orientation from the head alone, the first piece; what follows the
    // picture is not read for it.
    if (const MetadataShortfall::Parts turned
        = written.bytes.isEmpty() ? MetadataShortfall::Parts() : PhotoMetadata::turnedIn(written.bytes)) {
        qCWarning(lcModel, "Not saving %s: the written file would still be read as turned",
                  qUtf8Printable(job.destPath));
        written = {};
        written.shortfall.staleOrientation = true;
        written.shortfall.staleOrientationIn = turned;
    }
    if (written.shortfall.staleOrientation)
        qCWarning(lcModel, "Not saving %s: an orientation in the metadata of %s cannot be reset",
                  qUtf8Printable(job.destPath), qUtf8Printable(m_path));
    if (!written.bytes.isEmpty()) {
        if (beforeWriting())
            beforeWriting()(m_path);
        result.outcome = file.write(written.pieces());
    }
    result.shortfall = written.shortfall;
    return result;
}

void ImageStatic::recordLastSave(const QString &destPath, const SavedFile &file, const SaveResult &result)
{
    QMutexLocker locker(&m_mutex);
    m_changedDuringSave = result.outcome == SavedFile::Outcome::LeftAlone;
    // Kept only for a save over the document's own file, the one a later save reads: a file of
    // up to the most a save reads back is not held for a destination elsewhere.
    m_sourceOfLeftSave = m_changedDuringSave && destPath == m_path ? result.source : Source();
    m_lastShortfall = m_changedDuringSave ? MetadataShortfall() : result.shortfall;
    // A format no writer knows is found before the file is touched; any other failure is the
    // file's.
    const bool fileFailed
        = result.outcome == SavedFile::Outcome::Failed || result.outcome == SavedFile::Outcome::BackupKept;
    if (result.unwritableFormat)
        m_lastFailure.reason = SaveFailure::Reason::UnwritableFormat;
    else if (fileFailed)
        m_lastFailure = file.failure();
    // A write that failed may have changed the file (emptied, then put back or not): that change
    // is this program's own, and the next save does not take it for another's.
    if (result.outcome != SavedFile::Outcome::Written && destPath == m_path && file.writtenIdentity().isValid())
        m_leftBySave = file.writtenIdentity();
}

void ImageStatic::takeWrittenFile(const SaveJob &job, const SavedFile &file)
{
    QMutexLocker locker(&m_mutex);
    // Only the edit that was written becomes the picture; a newer one stays an edit.
    if (job.edited && m_editedImage == job.picture) {
        m_image = job.picture;
        // The reduced picture showed the content written over.
        m_reduced.reset();
        m_editedImage.reset();
        m_steps.clear();
        m_edited = false;
    }
    // The file now holds upright pixels (a lossless turn writes the orientation as upright, and
    // a picture encoded anew has none or that), and is a new file: the one written, as it was
    // written, whatever another program does at its path from then on.
    m_orientation = 0;
    m_identity = file.writtenIdentity().isValid() ? file.writtenIdentity() : FileIdentity::of(m_path);
    m_leftBySave = {};
    m_info->refresh();
}

void ImageStatic::runWork(const std::function<void()> &work)
{
    const WorkRunner &runner = workRunner();
    if (runner)
        runner(work);
    else
        work();
}

void ImageStatic::setWorkRunner(WorkRunner runner)
{
    workRunner() = std::move(runner);
}

MetadataShortfall ImageStatic::lastSaveShortfall() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastShortfall;
}

bool ImageStatic::writeFile(const QString &destPath, const QByteArray &bytes, SaveFailure *failure)
{
    SavedFile file(destPath);
    const bool written = file.write(bytes) == SavedFile::Outcome::Written;
    if (failure)
        *failure = written ? SaveFailure() : file.failure();
    return written;
}

void ImageStatic::setBeforeWriting(std::function<void(const QString &path)> hook)
{
    beforeWriting() = std::move(hook);
}

SaveFailure ImageStatic::lastSaveFailure() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastFailure;
}

bool ImageStatic::changedDuringLastSave() const
{
    QMutexLocker locker(&m_mutex);
    return m_changedDuringSave;
}
