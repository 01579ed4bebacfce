#include "model/thumbnails/thumbnailmaker.h"

#include "core/localetexts.h"
#include "model/documents/pdfcheck.h"
#include "model/media/video/firstvideoframe.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/mediafileinfo.h"
#include "model/media/regularfile.h"
#include "model/media/stillreader.h"
#include "model/logging.h"
#include "model/thumbnails/thumbnailcache.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QPdfDocument>

#include <cmath>
#include <utility>

namespace {

const QString kOriginalWidth = QStringLiteral("originalWidth");
const QString kOriginalHeight = QStringLiteral("originalHeight");
const QString kLastModified = QStringLiteral("lastModified");
// The source's size in bytes: a file rewritten with its modification time kept still shows as
// changed. Files stored before this entry existed are judged by their time alone.
const QString kFileSize = QStringLiteral("fileSize");
// The source's last status change, in nanoseconds: a file rewritten in place with its size and
// modification time put back still shows as changed, since putting the time back is itself a
// change. Files stored before this entry existed are judged without it.
const QString kChangeTime = QStringLiteral("changeTime");
const QString kPageCount = QStringLiteral("pageCount");
const QString kLabel = QStringLiteral("label");
// The EXIF orientation (as QImageIOHandler::Transformations) the picture was turned upright by.
// The original size above stays the stored one; files written before this entry existed lack it.
const QString kTransformation = QStringLiteral("transformation");

// Videos and PDF documents are always made at this size, whatever was asked.
constexpr int kDocumentThumbnailSize = 400;
// A document's thumbnail is as wide as the size and as tall as its shape makes it; a stored one
// taller than this many widths is not one of ours.
constexpr int kMaxDocumentAspect = 16;

// A stored size in the interface language's digits; a text that is no whole number (a cache
// file written by someone else) is shown as it is.
QString storedSizeText(const QString &stored)
{
    bool number = false;
    const qint64 value = stored.toLongLong(&number);
    return number ? countText(value) : stored;
}

// The size of the picture as it is shown: a quarter turn swaps the stored width and height.
QString dimensionsLabel(const QImage &image, QImageIOHandler::Transformations transformation)
{
    QString width = storedSizeText(image.text(kOriginalWidth));
    QString height = storedSizeText(image.text(kOriginalHeight));
    if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
        std::swap(width, height);
    return width + QLatin1Char('x') + height + image.text(kLabel);
}

// The orientation the picture was turned upright by: kept with the thumbnail, or read from the
// file for a thumbnail stored before it was kept.
QImageIOHandler::Transformations shownTransformation(const QImage &image, DocumentKind kind,
                                                      const MediaFileInfo &info)
{
    if (kind == DocumentKind::VideoFile || kind == DocumentKind::PdfDocument)
        return QImageIOHandler::TransformationNone;
    bool kept = false;
    const int transformation = image.text(kTransformation).toInt(&kept);
    return QImageIOHandler::Transformations(kept ? transformation : info.exifTransformation());
}

// The modification time as Qt gives it, in milliseconds since the epoch: the form stored in the
// cache files.
QString modificationText(const struct stat &facts)
{
    return QString::number(qint64(facts.st_mtim.tv_sec) * 1000 + facts.st_mtim.tv_nsec / 1000000);
}

// The picture laid over a white background, opaque. Plain arithmetic per pixel: no painter or
// format conversion, which hand large pictures to the shared thread pool.
QImage onWhite(const QImage &picture)
{
    const QImage::Format format = picture.format();
    const bool direct = format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied
        || format == QImage::Format_RGB32;
    const QImage source = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const bool premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied;
    QImage result(source.size(), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.format() == QImage::Format_RGB32 ? (in[x] | 0xff000000u) : in[x];
            const int alpha = qAlpha(pixel);
            const auto over = [alpha, premultiplied](int channel) {
                return (premultiplied ? channel : channel * alpha / 255) + 255 - alpha;
            };
            out[x] = qRgb(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
        }
    }
    return result;
}

std::shared_ptr<Thumbnail> emptyThumbnail(const QString &path, int size, qreal devicePixelRatio)
{
    auto pixmap = std::make_shared<QPixmap>();
    pixmap->setDevicePixelRatio(devicePixelRatio);
    return std::make_shared<Thumbnail>(QFileInfo(path).fileName(), QString(), size,
                                       std::move(pixmap));
}

} // namespace

QString ThumbnailMaker::thumbnailId(const QString &path, int size, bool crop)
{
    QString key = path + QString::number(size);
    if (crop)
        key += QLatin1Char('s');
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex());
}

std::shared_ptr<Thumbnail> ThumbnailMaker::makeThumbnail(ThumbnailCache *cache, const QString &path,
                                                         int size, bool crop, bool force,
                                                         qreal devicePixelRatio,
                                                         const MediaKinds &kinds)
{
    // Only regular files are read: a FIFO named like a picture would hold the thread for ever,
    // a device would stream without end.
    struct stat facts {};
    if (!isRegularFile(path, &facts)) {
        if (QFileInfo::exists(path))
            qCWarning(lcModel) << "No thumbnail for" << path << "- not a regular file";
        return emptyThumbnail(path, size, devicePixelRatio);
    }

    const MediaFileInfo info(path, kinds);
    const DocumentKind kind = info.type();
    // Videos and PDF documents: a fixed size, and a picture that needs no turning upright.
    const bool document = kind == DocumentKind::VideoFile || kind == DocumentKind::PdfDocument;
    if (document)
        size = kDocumentThumbnailSize;

    const QString id = thumbnailId(path, size, crop);
    const QString modifiedText = modificationText(facts);
    const QString sizeText = QString::number(qint64(facts.st_size));
    const QString changedText
        = QString::number(qint64(facts.st_ctim.tv_sec) * 1000000000 + facts.st_ctim.tv_nsec);

    std::unique_ptr<QImage> image;
    if (cache && !force) {
        // No thumbnail is larger than this; a stored picture that is was planted or damaged.
        const QSize largest(size, document ? kMaxDocumentAspect * size : size);
        image = cache->readThumbnail(id, largest);
        // A file without the time is as good as missing: it cannot be told apart from a stale one.
        // One without the size or the change time was stored before these were kept, and is
        // judged by what it has.
        if (image) {
            const QString storedSize = image->text(kFileSize);
            const QString storedChange = image->text(kChangeTime);
            if (image->text(kLastModified) != modifiedText
                || (!storedSize.isEmpty() && storedSize != sizeText)
                || (!storedChange.isEmpty() && storedChange != changedText))
                image.reset();
        }
    }

    if (!image) {
        SourceImage source;
        int pageCount = 0;
        // The orientation the picture was turned upright by, as read.
        int transformation = 0;
        switch (kind) {
        case DocumentKind::VideoFile:
            source = readVideoFrame(path, size);
            break;
        case DocumentKind::PdfDocument:
            source = renderPdfPage(path, size, pageCount);
            break;
        default:
            source = readScaledImage(path, info, size, crop, transformation);
            break;
        }
        image = std::make_unique<QImage>(std::move(source.image));
        if (!image->isNull()) {
            if (kind == DocumentKind::PdfDocument)
                image->setText(kPageCount, QString::number(pageCount));
            if (!document)
                image->setText(kTransformation, QString::number(transformation));
            image->setText(kOriginalWidth, QString::number(source.width));
            image->setText(kOriginalHeight, QString::number(source.height));
            image->setText(kLastModified, modifiedText);
            image->setText(kFileSize, sizeText);
            image->setText(kChangeTime, changedText);
        }
        if (cache && size < qMax(source.width, source.height) && !image->isNull())
            cache->saveThumbnail(image.get(), id);
    }

    QString label;
    if (image->width() != 0) {
        switch (kind) {
        case DocumentKind::StillImage:
        case DocumentKind::AnimatedImage:
        case DocumentKind::VideoFile:
            label = dimensionsLabel(*image, shownTransformation(*image, kind, info));
            break;
        case DocumentKind::PdfDocument: {
            const int pages = image->text(kPageCount).toInt();
            if (pages > 0)
                label = QObject::tr("%n Page(s)", nullptr, pages);
            break;
        }
        default:
            break;
        }
    }

    // The image is not needed any more: the pixmap may take over its pixels.
    auto pixmap = std::make_shared<QPixmap>(QPixmap::fromImage(std::move(*image)));
    pixmap->setDevicePixelRatio(devicePixelRatio);
    return std::make_shared<Thumbnail>(info.fileName(), label, size, std::move(pixmap));
}

ThumbnailMaker::SourceImage ThumbnailMaker::readScaledImage(const QString &path, const MediaFileInfo &info,
                                                            int size, bool crop, int &transformation)
{
    StillReader::Request request;
    request.reduction = StillReader::Reduction::Thumbnail;
    request.box = QSize(size, size);
    request.crop = crop;
    StillReader::Picture picture = StillReader::read(path, info, request);
    // A thumbnail shows a picture whole or not at all.
    if (picture.image.isNull() || picture.damaged)
        return {};
    transformation = picture.orientation;
    SourceImage result;
    result.image = std::move(picture.image);
    // The source size stays the stored one; the label turns it with the orientation.
    result.width = picture.storedSize.width();
    result.height = picture.storedSize.height();
    return result;
}

ThumbnailMaker::SourceImage ThumbnailMaker::readVideoFrame(const QString &path, int width)
{
    SourceImage result;
    QImage frame = firstVideoFrame(path.toUtf8().toStdString(), -1);
    if (frame.isNull())
        return result;
    // A tall, narrow frame taken to the thumbnail width could ask for gigabytes: such a video
    // gets nothing, like an unreadable file.
    if (width > 0 && ImageReaderLimits::pictureSize(frame.size(), width).isEmpty())
        return result;
    result.width = frame.width();
    result.height = frame.height();
    result.image = width > 0 ? frame.scaledToWidth(width, Qt::SmoothTransformation) : std::move(frame);
    return result;
}

ThumbnailMaker::SourceImage ThumbnailMaker::renderPdfPage(const QString &path, int width,
                                                          int &pageCount)
{
    SourceImage result;
    pageCount = 0;
    // Read once and vetted in the helper process: a file that would hang the PDF library, or
    // one swapped in after the check, is never what is opened here.
    const PdfCheck::Vetted vetted = PdfCheck::open(path);
    QBuffer source;
    source.setData(vetted.bytes);
    // Declared after its source, so that it goes first.
    QPdfDocument document;
    QPdfDocument::Error error = QPdfDocument::Error::Unknown;
    if (vetted.result.status == PdfCheck::Status::Ok && source.open(QIODevice::ReadOnly)) {
        document.load(&source);
        error = document.error();
    }
    if (error != QPdfDocument::Error::None) {
        // Locked or broken: a picture that says so, with no source size, so it is never stored.
        pageCount = document.pageCount();
        result.image = QImage(QStringLiteral(":/res/icons/common/other/pdf_lock.png"));
        if (width > 0 && !result.image.isNull())
            result.image = result.image.scaledToWidth(width, Qt::SmoothTransformation);
        return result;
    }
    const QSizeF pageSize = document.pagePointSize(0);
    // One pixel per point, taken straight to the thumbnail width: a page declared huge must not
    // cost a huge bitmap first, and a small page comes out sharp instead of enlarged. A page
    // whose picture would be absurdly large gets nothing, like an unreadable file.
    const QSize renderSize = ImageReaderLimits::pictureSize(pageSize, width);
    if (renderSize.isEmpty())
        return {};
    const QImage drawn = document.render(0, renderSize);
    if (drawn.isNull())
        return {};
    // The library leaves everything but the page's marks transparent: drawn on white, as the
    // document view shows pages, or black text would vanish into a dark grid.
    result.image = onWhite(drawn);
    result.width = int(pageSize.width());
    result.height = int(pageSize.height());
    pageCount = document.pageCount();
    return result;
}
