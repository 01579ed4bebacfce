#include "model/media/stillreader.h"

#include "imageformats/raw/rawiohandler.h"
#include "model/logging.h"
#include "model/media/bmpfields.h"
#include "model/media/jpeg/decodethreads.h"
#include "model/media/imagebuffer.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpeg/jpegfeed.h"
#include "model/media/jpeg/jpegorientation.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/jpeg/jpegwarnings.h"
#include "model/media/mediafileinfo.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/regularfile.h"
#include "model/media/save/tiff/tiffsave.h"
#include "platform/idleprocessors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <memory>
#include <optional>
#include <unistd.h>

namespace StillReader {

namespace {

// A JPEG with less entropy-coded data than this decodes reduced in a few milliseconds on one
// core; sharing it out among threads would not pay.
constexpr qint64 kParallelJpegBytes = qint64(1) << 20;

// The threaded decode reads the data twice where it has no restart markers, so with fewer idle
// cores than this the reader's single pass is done sooner.
constexpr int kParallelIdleCores = 3;

// The threaded decode reads the whole file into memory first. Baseline coding spends at most
// 27 bits on a coefficient, so a block of one component takes at most 216 bytes, twice that
// with every byte stuffed: under 7 bytes a pixel a component, three components at most here.
// A file beyond that and a generous allowance for metadata segments holds more than its picture
// can use (a flood of markers or padding); and no photograph comes near kMaxParallelJpegBytes
// (a 100 MP camera file at the best quality is about 60 MB). Qt's reader, which streams the
// file, reads those instead, so what the threaded path holds stays bounded both by what the
// header declares and in bytes.
constexpr qint64 kMaxJpegBytesPerPixel = 21;
constexpr qint64 kJpegSegmentsAllowance = qint64(16) << 20;
constexpr qint64 kMaxParallelJpegBytes = qint64(128) << 20;

bool plausibleJpegSize(qint64 fileSize, QSize stored)
{
    return fileSize <= kMaxParallelJpegBytes
           && fileSize <= qint64(stored.width()) * stored.height() * kMaxJpegBytesPerPixel + kJpegSegmentsAllowance;
}

QString tooLarge(QSize declared)
{
    return QStringLiteral("too large (%1 x %2 pixels)").arg(declared.width()).arg(declared.height());
}

// The picture of the given stored size fitted into box, in stored orientation (the box is
// upright): each side rounded up, less what the division's rounding may have added to a whole
// number. Invalid when the picture fits the box as it is.
QSize fittedStoredSize(QSize stored, bool quarterTurn, QSize box)
{
    if (stored.isEmpty() || box.isEmpty())
        return {};
    const QSize upright = quarterTurn ? stored.transposed() : stored;
    const double scale
        = std::min(double(box.width()) / upright.width(), double(box.height()) / upright.height());
    if (scale >= 1.0)
        return {};
    const auto fit = [scale](int side) { return int(std::ceil(side * scale - 1e-6)); };
    return QSize(fit(stored.width()), fit(stored.height()));
}

// The size to ask a reader for that holds a smaller rendering of its picture (a camera's
// preview, a thumbnail): the picture fitted into box, when the reader names a reduced read
// (under the key "ReducedReadSize", as WIDTHxHEIGHT) that covers it; invalid otherwise.
QSize previewReadSize(QImageReader &reader, QSize stored, bool quarterTurn, QSize box)
{
    if (!reader.supportsOption(QImageIOHandler::ScaledSize))
        return {};
    const QSize fitted = fittedStoredSize(stored, quarterTurn, box);
    if (!fitted.isValid())
        return {};
    const QStringList reach = reader.text(QStringLiteral("ReducedReadSize")).split(QLatin1Char('x'));
    bool wide = false;
    bool tall = false;
    const bool covered = reach.size() == 2 && fitted.width() <= reach.at(0).toInt(&wide)
                         && fitted.height() <= reach.at(1).toInt(&tall);
    return covered && wide && tall ? fitted : QSize();
}

// The centred size x size square of a picture scaled to target.
QRect centredSquare(QSize target, int size)
{
    return QRect((target.width() - 1) / 2 - (size - 1) / 2, (target.height() - 1) / 2 - (size - 1) / 2,
                 size, size);
}

// The reduced picture of the JPEG at path, open as file, by the threaded decoder on up to threads
// threads, or a null picture when it does not handle the file or the file does not decode there:
// Qt's reader then reads it, and decides about damage. A frame of another size than the stored
// one the reader found fails. The file is read without moving its position.
QImage parallelJpegDecode(const QFile &file, const QString &path, QSize stored, int eighths, int threads)
{
    const qint64 size = file.size();
    const std::shared_ptr<uint8_t[]> bytes = ImageBuffer::allocateBytes(
        size_t(std::max<qint64>(size, 0)) + ParallelJpegDecoder::kWorkingPadding);
    if (!bytes)
        return {};
    // Read in parts on the decoder's threads: a big file is copied out of the page cache
    // several times faster.
    const qint64 part = std::max<qint64>(qint64(1) << 20, (size + threads - 1) / threads);
    const int parts = int((size + part - 1) / part);
    std::atomic<bool> complete{true};
    DecodeThreads::run(parts, threads, [&](int index) {
        qint64 at = index * part;
        const qint64 end = std::min(size, at + part);
        while (at < end) {
            const ssize_t got = ::pread(file.handle(), bytes.get() + at, size_t(end - at), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                complete = false;
                return;
            }
            at += got;
        }
    });
    // A file cut short meanwhile is left to the reader.
    if (!complete)
        return {};
    ParallelJpegDecoder::Result result
        = ParallelJpegDecoder::decodeInPlace(bytes.get(), size_t(size), eighths, threads, stored);
    if (result.outcome == ParallelJpegDecoder::Outcome::Decoded)
        qCDebug(lcModel, "Reduced picture of %s decoded on up to %d threads", qUtf8Printable(path),
                threads);
    if (result.outcome == ParallelJpegDecoder::Outcome::Failed)
        qCDebug(lcModel, "The threaded decoder found %s damaged; Qt's reader reads it",
                qUtf8Printable(path));
    return result.outcome == ParallelJpegDecoder::Outcome::Decoded ? std::move(result.image) : QImage();
}

// Some pixel of the picture is not black: a decoder that stopped early wrote it. Undecoded
// memory is zero, which a reader may have made opaque.
bool holdsPixels(const QImage &image)
{
    const QImage::Format format = image.format();
    const bool rgb32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                       || format == QImage::Format_ARGB32_Premultiplied;
    const qsizetype rowBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        if (rgb32) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            if (std::any_of(row, row + image.width(), [](QRgb pixel) { return (pixel & 0xffffffu) != 0; }))
                return true;
        } else {
            const uchar *row = image.constScanLine(y);
            if (std::any_of(row, row + rowBytes, [](uchar byte) { return byte != 0; }))
                return true;
        }
    }
    return false;
}

// The reader named format is one of the program's own that replaces the image it is given.
bool makesItsOwnPicture(const QByteArray &format)
{
    static const QList<QByteArray> own = {"heic", "heics", "heif", "heifs", "hif", "avif", "psd", "psb", "apng"};
    // TIFF files are Qt's reader's too, which fills the image in place.
    return own.contains(format)
           || (format != "tif" && format != "tiff" && RawIOHandler::formatSuffixes().contains(format));
}

// Reads the reader's picture into image, decoded at size (the reader's own size when invalid)
// into memory cleared beforehand, so that a decoder stopped by damaged or missing data leaves
// exactly what it decoded. A picture with nothing decoded is null; one with a part is kept with
// damaged set. False, with the reason, when the read failed.
bool decodeInto(QImageReader &reader, QSize size, QImage &image, bool &damaged, QString &error)
{
    damaged = false;
    // Qt's reader puts the samples of 16 bits a TIFF stores apart together wrongly: libtiff
    // decodes such a page itself.
    if ((reader.format() == "tif" || reader.format() == "tiff") && reader.device()) {
        QIODevice &device = *reader.device();
        const qint64 start = device.pos();
        std::optional<QImage> apart = TiffSave::pictureOfSamplesApart(device, std::max(0, reader.currentImageNumber()));
        device.seek(start);
        if (apart) {
            image = apart->size() == size || !size.isValid()
                        ? std::move(*apart)
                        : apart->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return true;
        }
    }
    // A decoder fills an image of the right size and format in place, so a big photo goes
    // straight into memory that is cheap to touch for the first time. The program's own readers
    // of camera, HEIF, AVIF, PSD and animated PNG files make their picture themselves: memory
    // given to them would only be held beside theirs.
    image = makesItsOwnPicture(reader.format()) ? QImage()
                                                : ImageBuffer::allocateCleared(size, reader.imageFormat());
    const uchar *cleared = image.isNull() ? nullptr : image.constBits();
    if (reader.read(&image))
        return true;
    error = QStringLiteral("decoder error: %1").arg(reader.errorString());
    // A picture the reader made for itself holds memory nobody cleared: none of it is shown.
    if (cleared && !image.isNull() && image.constBits() == cleared && holdsPixels(image))
        damaged = true;
    else
        image = QImage();
    return false;
}

// The reader named format reads icons: a picture per size.
bool namesIcon(const QByteArray &format)
{
    return format == "ico" || format == "cur" || format == "icns";
}

// No icon holds nearly as many sizes; a damaged directory may claim 65535, each of them the
// same picture to decode again.
constexpr int kMostIconSizes = 256;

// An icon's picture: of the pictures its file holds, one per size, the widest, the first of
// equal widths. Null, with the reason, when none decodes.
QImage largestIcon(QImageReader &reader, const QString &path, QString &error)
{
    QImage largest;
    const int count = qBound(1, reader.imageCount(), kMostIconSizes);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage picture;
        if (ImageReaderLimits::allowsDeclaredSize(reader, path) && reader.read(&picture)
            && picture.width() > largest.width())
            largest = std::move(picture);
    }
    if (largest.isNull())
        error = QStringLiteral("no picture in the icon file could be read");
    return largest;
}

// The thumbnail of a whole picture: scaled smoothly to size (covering it where cropped, to the
// centred square).
QImage thumbnailOf(const QImage &full, int size, bool crop)
{
    const QSize target = full.size().scaled(size, size, crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio)
                             .expandedTo(QSize(1, 1));
    QImage image = ImageTransforms::smoothlyScaled(full, target);
    if (crop) {
        const std::unique_ptr<QImage> square(ImageTransforms::cropImage(image, centredSquare(target, size)));
        image = *square;
    }
    return image;
}

// The reader a file's information names, by content where that tells and by suffix otherwise.
QByteArray readerFormat(const QString &path, const MediaFileInfo &info)
{
    return info.format().isEmpty() ? QFileInfo(path).suffix().toLower().toLatin1() : info.format().toUtf8();
}

// The reader named format decodes JPEG files.
bool namesJpeg(const QByteArray &format)
{
    return format == "jpg" || format == "jpeg" || format == "jfif";
}

// Takes the watch's word on the JPEG just read from device (at its start) into result, and what
// it leaves of image: a picture read in part is damaged, a file cut short before its picture
// data holds none.
void judgeJpegData(const JpegWarnings &jpegWarnings, QIODevice &device, QImage &image, Picture &result)
{
    QString damage = jpegWarnings.message();
    bool nothingDecoded = jpegWarnings.nothingDecoded();
    // Qt's reader puts an end marker in where the data ends, as libjpeg asks of a source, so a
    // picture that may have ended early there is damaged only where the file has no end marker.
    bool pictureData = true;
    if (damage.isEmpty() && jpegWarnings.unfinished() && device.seek(0)
        && !JpegSegments::reachesEndMarker(device, &pictureData)) {
        // libjpeg's words where its own sources find the data ending.
        damage = QStringLiteral("Premature end of JPEG file");
        // An arithmetic decoder says nothing of where the data ended: the file tells whether
        // it held any past its headers.
        nothingDecoded = nothingDecoded || !pictureData;
    }
    if (damage.isEmpty())
        return;
    result.error = QStringLiteral("damaged data: %1").arg(damage);
    // A file cut short before its picture data gives libjpeg's grey, not a picture.
    if (nothingDecoded)
        image = QImage();
    else if (!image.isNull())
        result.damaged = true;
}

// The fields of a BMP read by the reader named format whose colours or alpha Qt's reader takes
// short of full range (BmpFields), where head is the file's start; nothing otherwise.
std::optional<BmpFields> shortFields(const QByteArray &head, const QByteArray &format)
{
    if (format != "bmp" && format != "dib")
        return std::nullopt;
    const std::optional<BmpFields> fields = BmpFields::of(head);
    return fields && fields->readShort() ? fields : std::nullopt;
}

} // namespace

int jpegScale(QSize stored, bool quarterTurn, QSize box)
{
    const QSize fitted = fittedStoredSize(stored, quarterTurn, box);
    if (!fitted.isValid())
        return 0;
    for (const int eighths : {1, 2, 4, 5, 6, 7}) {
        const QSize size = ParallelJpegDecoder::scaledSize(stored, eighths);
        if (size.width() >= fitted.width() && size.height() >= fitted.height())
            return eighths;
    }
    return 0;
}

Picture read(const QString &path, const MediaFileInfo &info, const Request &request)
{
    ImageReaderLimits::apply();
    Picture result;
    // Only a regular file is read: a FIFO named like a picture would hold the thread for ever,
    // a device would stream without end.
    QFile file;
    if (!openRegularFile(file, path)) {
        result.error = QStringLiteral("not a readable regular file");
        return result;
    }
    result.identity = FileIdentity::ofOpened(path, file.handle());
    // Named by content where that tells and by suffix otherwise: a camera file is a TIFF file
    // too, and read by content alone it would show the camera's preview instead of the picture,
    // while a picture saved under another kind's name would not read at all by its name. Opened
    // through a descriptor, the reader cannot fall back on the name by itself.
    const QByteArray format = readerFormat(path, info);
    // Read whole and taken to full range: a scaled read would blend the short samples first.
    const std::optional<BmpFields> bmpFields = shortFields(file.peek(BmpFields::kHeadBytes), format);
    // A JPEG reaches libjpeg in pieces short enough for it to hear every bad code.
    std::optional<JpegFeed> feed;
    if (namesJpeg(format))
        feed.emplace(file);
    QIODevice &device = feed ? static_cast<QIODevice &>(*feed) : file;
    // Under Qt's reader, libjpeg fills a damaged or cut-short JPEG grey from where its data ends
    // and reports success: only its warnings tell, and the bytes it skips, looked at in the file.
    std::optional<JpegWarnings> jpegWarnings;
    if (feed)
        jpegWarnings.emplace(device);
    else
        jpegWarnings.emplace();
    auto reader = std::make_unique<QImageReader>(&device, format);
    // The orientation is applied below from the file information, exactly once.
    reader->setAutoTransform(false);
    toShownPicture(*reader, device);
    // Even a reduced read walks the whole declared picture: a huge one is refused unread.
    if (!ImageReaderLimits::allowsDeclaredSize(*reader, path)) {
        result.error = tooLarge(reader->size());
        return result;
    }
    const QImageIOHandler::Transformations orientation(info.exifTransformation());
    const bool quarterTurn = orientation & QImageIOHandler::TransformationRotate90;
    QSize stored = reader->size();
    QImage &image = result.image;

    // An icon shows its largest size, whatever was asked; its thumbnail is made from that.
    const bool icon = namesIcon(format);
    if (icon) {
        image = largestIcon(*reader, path, result.error);
        stored = image.size();
        if (request.reduction == Reduction::Thumbnail && !image.isNull()) {
            image = thumbnailOf(image, request.box.width(), request.crop);
            result.reduced = true;
        }
    } else switch (request.reduction) {
    case Reduction::None:
        decodeInto(*reader, stored, image, result.damaged, result.error);
        if (bmpFields)
            bmpFields->widen(image);
        break;
    case Reduction::Cover: {
        const QByteArray decoder = reader->format();
        const bool jpeg = decoder == "jpg" || decoder == "jpeg";
        const int eighths = jpeg ? jpegScale(stored, quarterTurn, request.box) : 0;
        QSize readSize = eighths > 0 ? ParallelJpegDecoder::scaledSize(stored, eighths)
                                     : jpeg ? QSize() : previewReadSize(*reader, stored, quarterTurn, request.box);
        if (request.threaded && ParallelJpegDecoder::isScale(eighths) && file.size() >= kParallelJpegBytes
            && plausibleJpegSize(file.size(), stored)) {
            // Qt's reader gives the threaded decoder's pixels (libjpeg's scaled decode) only
            // where the scale divides the picture evenly: it reads an uneven one a scale larger
            // and shrinks that. There the decoder reads it whatever the load, so that the
            // picture never depends on it.
            const bool even = qint64(readSize.width()) * 8 == qint64(stored.width()) * eighths
                              && qint64(readSize.height()) * 8 == qint64(stored.height()) * eighths;
            const int idle = idleProcessors();
            if (idle >= kParallelIdleCores || !even)
                image = parallelJpegDecode(file, path, stored, eighths, std::max(idle, 1));
            if (!image.isNull() && image.size() != readSize) {
                qCWarning(lcModel, "The threaded decoder made a %d x %d picture of %s; Qt's reader reads it",
                          image.width(), image.height(), qUtf8Printable(path));
                image = QImage();
            }
        }
        if (image.isNull()) {
            if (readSize.isValid())
                reader->setScaledSize(readSize);
            decodeInto(*reader, readSize.isValid() ? readSize : stored, image, result.damaged,
                       result.error);
        }
        if (bmpFields && !readSize.isValid())
            bmpFields->widen(image);
        result.reduced = readSize.isValid() && !image.isNull();
        break;
    }
    case Reduction::Thumbnail: {
        const int size = request.box.width();
        const Qt::AspectRatioMode aspectMode
            = request.crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        // A reader asked for a reduced size scales with Qt's smooth scaling, which spoils the
        // colours of some formats (a 1-bit palette turns into black and white dots): such
        // pictures are read whole and scaled below instead.
        if (reader->supportsOption(QImageIOHandler::Size) && stored.isValid() && !stored.isEmpty()
            && ImageTransforms::smoothScalingKeepsColours(reader->imageFormat()) && !bmpFields) {
            // A JPEG decoder asked for a scaled size decodes at a fraction of the full size.
            const QSize target = stored.scaled(size, size, aspectMode).expandedTo(QSize(1, 1));
            reader->setScaledSize(target);
            if (request.crop)
                reader->setScaledClipRect(centredSquare(target, size));
            if (!reader->read(&image) || !ImageTransforms::smoothScalingKeepsColours(image.format()))
                image = QImage();
        }
        if (image.isNull()) {
            reader.reset();
            if (!device.seek(0))
                return result;
            reader = std::make_unique<QImageReader>(&device, format);
            reader->setAutoTransform(false);
            toShownPicture(*reader, device);
            QImage full;
            if (!reader->read(&full) || full.isNull()) {
                result.error = QStringLiteral("decoder error: %1").arg(reader->errorString());
                return result;
            }
            stored = full.size();
            if (bmpFields)
                bmpFields->widen(full);
            image = thumbnailOf(full, size, request.crop);
        }
        result.reduced = !image.isNull();
        break;
    }
    }

    judgeJpegData(*jpegWarnings, file, image, result);
    if (image.isNull()) {
        result.reduced = false;
        result.damaged = false;
        if (result.error.isEmpty())
            result.error = QStringLiteral("no picture in the file");
        return result;
    }
    result.storedSize = stored;
    result.orientation = int(orientation);
    auto upright = ImageTransforms::applyExifTransform(std::make_unique<QImage>(std::move(image)),
                                                       orientation);
    image = std::move(*upright);
    result.fullSize = result.reduced ? (quarterTurn ? stored.transposed() : stored) : image.size();
    return result;
}

void toShownPicture(QImageReader &reader, QIODevice &device)
{
    const QByteArray format = reader.format();
    if (format != "tif" && format != "tiff")
        return;
    const qint64 start = device.pos();
    const int index = TiffSave::shownDirectory(device);
    device.seek(start);
    if (index > 0 && !reader.jumpToImage(index))
        qCWarning(lcModel, "The TIFF's page %d cannot be read", index + 1);
}

Picture readWhole(const QByteArray &bytes, const QString &path, const MediaFileInfo &info)
{
    return readBytes(bytes, readerFormat(path, info), path);
}

Picture readWritten(const QByteArray &bytes, const QByteArray &format)
{
    return readBytes(bytes, format, QStringLiteral("the written file"));
}

Picture readBytes(const QByteArray &bytes, const QByteArray &format, const QString &path)
{
    ImageReaderLimits::apply();
    Picture result;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("not readable");
        return result;
    }
    // As read() feeds a JPEG file to the reader, so that its data is judged the same.
    std::optional<JpegFeed> feed;
    if (namesJpeg(format))
        feed.emplace(bytes);
    std::optional<JpegWarnings> jpegWarnings;
    if (feed)
        jpegWarnings.emplace(static_cast<QIODevice &>(*feed));
    else
        jpegWarnings.emplace();
    QImageReader reader(feed ? static_cast<QIODevice *>(&*feed) : &buffer, format);
    reader.setAutoTransform(false);
    toShownPicture(reader, buffer);
    if (!ImageReaderLimits::allowsDeclaredSize(reader, path)) {
        result.error = tooLarge(reader.size());
        return result;
    }
    // As the file information reads the orientation of a file.
    result.orientation = JpegOrientation::ofPicture(reader, bytes);
    result.storedSize = reader.size();
    QImage image;
    if (namesIcon(format)) {
        // The picture an icon's file was shown by.
        image = largestIcon(reader, path, result.error);
        result.storedSize = image.size();
    } else {
        decodeInto(reader, result.storedSize, image, result.damaged, result.error);
        if (const std::optional<BmpFields> fields = shortFields(bytes.left(BmpFields::kHeadBytes), format))
            fields->widen(image);
    }
    judgeJpegData(*jpegWarnings, buffer, image, result);
    if (image.isNull()) {
        result.damaged = false;
        if (result.error.isEmpty())
            result.error = QStringLiteral("no picture in the file");
        return result;
    }
    result.image = std::move(*ImageTransforms::applyExifTransform(
        std::make_unique<QImage>(std::move(image)), QImageIOHandler::Transformations(result.orientation)));
    result.fullSize = result.image.size();
    return result;
}

} // namespace StillReader
