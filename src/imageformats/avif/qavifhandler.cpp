/*
 * Reads AVIF through libavif from the whole file held in memory, and writes through AvifEncoder.
 * ensureParsed is the gate of every reading call: on first use it reads the device into m_data,
 * which the decoder reads in place, parses, and checks the size and frame count, remembering a
 * failure so it is not tried again. read decodes the frame after m_current and advances it, so
 * jumpToImage and jumpToNextImage only move that index and the decoding happens in read. The parse
 * state is mutable because const queries of QImageIOHandler are often the first to need it.
 */
#include "imageformats/avif/qavifhandler.h"

#include "imageformats/avif/avifencoder.h"
#include "imageformats/avif/avifpixels.h"

#include "imageformats/logging.h"

#include <QImage>
#include <QImageReader>
#include <QFileDevice>
#include <QIODevice>
#include <QThread>
#include <QTransform>
#include <QVariant>

#include <avif/avif.h>

#include <cmath>
#include <limits>

namespace {

// QImageReader's limit is in megabytes: 256 gives 268,435,456 bytes, and 0 or below means no limit
// at all.
qint64 allocationLimitBytes()
{
    const int limit = QImageReader::allocationLimit();
    return limit > 0 ? qint64(limit) * 1024 * 1024 : std::numeric_limits<qint64>::max();
}

} // namespace

QAVIFHandler::QAVIFHandler() = default;

QAVIFHandler::~QAVIFHandler()
{
    // The decoder exists only once ensureParsed got that far; it is destroyed here whether or not
    // parsing succeeded.
    if (m_decoder)
        avifDecoderDestroy(m_decoder);
}

bool QAVIFHandler::hasAvifBrand(QIODevice *device)
{
    if (!device)
        return false;
    // peek leaves the device position where it was. Bytes 4 to 7 name the first box and 8 to 11
    // its major brand; a file shorter than 12 bytes is refused.
    const QByteArray head = device->peek(12);
    return head.size() == 12 && head.mid(4, 4) == "ftyp"
           && (head.mid(8, 4) == "avif" || head.mid(8, 4) == "avis");
}

bool QAVIFHandler::ensureParsed() const
{
    if (m_parsed)
        return true;
    if (m_failed || !device())
        return false;
    m_failed = true; // until everything below succeeds
    // Checked before readAll so an oversized file is never loaded; a sequential device has no size
    // to check and is read whole.
    if (!device()->isSequential() && device()->size() - device()->pos() > allocationLimitBytes()) {
        qCWarning(lcFormats) << "QAVIFHandler: file larger than the allocation limit";
        return false;
    }
    // The decoder reads these bytes in place through avifDecoderSetIOMemory, so m_data must live
    // as long as m_decoder.
    m_data = device()->readAll();
    if (m_data.isEmpty())
        return false;
    m_decoder = avifDecoderCreate();
    if (!m_decoder)
        return false;
    // Refused while parsing, before a frame is decoded: pictures whose RGBA form is beyond the
    // allocation limit, and sequences longer than any real animation.
    const qint64 maxPixels = allocationLimitBytes() / 4;
    // Four bytes per RGBA pixel: a 256 MiB limit allows 67,108,864 pixels, and libavif's own
    // default caps the value when it is smaller.
    m_decoder->imageSizeLimit = uint32_t(qMin<qint64>(maxPixels, AVIF_DEFAULT_IMAGE_SIZE_LIMIT));
    m_decoder->imageCountLimit = maxFrames;
    m_decoder->ignoreExif = AVIF_TRUE;
    m_decoder->ignoreXMP = AVIF_TRUE;
    // One big picture decodes faster on a few cores; the pools that read many pictures at once
    // keep the total in check.
    m_decoder->maxThreads = qBound(1, QThread::idealThreadCount(), 4);
    avifResult result = avifDecoderSetIOMemory(
        m_decoder, reinterpret_cast<const uint8_t *>(m_data.constData()), size_t(m_data.size()));
    if (result == AVIF_RESULT_OK)
        result = avifDecoderParse(m_decoder);
    if (result != AVIF_RESULT_OK) {
        qCWarning(lcFormats) << "QAVIFHandler: cannot parse:" << avifResultToString(result);
        return false;
    }
    const avifImage *image = m_decoder->image;
    // Parsing can succeed with no usable picture: an empty sequence, a zero edge or a first frame
    // beyond the limit in RGBA bytes each leave m_failed set.
    if (m_decoder->imageCount < 1 || quint32(m_decoder->imageCount) > maxFrames || !image
        || image->width == 0 || image->height == 0
        || qint64(image->width) * image->height * 4 > allocationLimitBytes()) {
        qCWarning(lcFormats) << "QAVIFHandler: size or frame count out of range";
        return false;
    }
    // Only here is the failure mark cleared: every return above leaves m_failed true, and from
    // then on ensureParsed answers false without reading again.
    m_failed = false;
    m_parsed = true;
    return true;
}

bool QAVIFHandler::canRead() const
{
    if (!hasAvifBrand(device()))
        return false;
    // canRead is const in QImageIOHandler, yet it records the format: brand avis becomes avifs,
    // and avif stays avif.
    const_cast<QAVIFHandler *>(this)->setFormat(device()->peek(12).mid(8, 4) == "avis" ? "avifs"
                                                                                       : "avif");
    return true;
}

bool QAVIFHandler::read(QImage *image)
{
    if (!image || !ensureParsed())
        return false;
    // m_current starts at -1, so the first read decodes frame 0; after the last frame read answers
    // false.
    const int next = m_current + 1;
    if (next >= m_decoder->imageCount)
        return false;
    const avifResult result = avifDecoderNthImage(m_decoder, uint32_t(next));
    if (result != AVIF_RESULT_OK) {
        qCWarning(lcFormats) << "QAVIFHandler: cannot decode frame" << next << ":"
                             << avifResultToString(result);
        return false;
    }
    // Advanced only after the frame decodes, so a failed read leaves the same frame next in line.
    m_current = next;
    const avifImage *decoded = m_decoder->image;
    // Every frame's size is checked again: a sequence may change it.
    // Without alpha the conversion writes opaque pixels straight into an RGB32 picture.
    QImage picture;
    const QImage::Format format = decoded->alphaPlane ? QImage::Format_ARGB32
                                                      : QImage::Format_RGB32;
    // The product is taken in 64 bits, so a large width times height cannot wrap before the
    // comparison.
    if (qint64(decoded->width) * decoded->height * 4 > allocationLimitBytes()
        || !QImageIOHandler::allocateImage(QSize(int(decoded->width), int(decoded->height)),
                                           format, &picture))
        return false;
    // libavif writes the converted pixels straight into the QImage's buffer, each row at its
    // bytesPerLine.
    avifRGBImage rgb = avifPixelsOf(decoded, picture.bits(), picture.bytesPerLine());
    if (avifImageYUVToRGB(decoded, &rgb) != AVIF_RESULT_OK)
        return false;

    QTransform transform;
    // irot.angle counts quarter turns: angle 1 gives rotate(-90), angle 2 rotate(-180). The
    // rotation is applied before the mirroring.
    if (decoded->transformFlags & AVIF_TRANSFORM_IROT && decoded->irot.angle != 0)
        transform.rotate(-90.0 * decoded->irot.angle);
    if (!transform.isIdentity())
        picture = picture.transformed(transform);
    if (decoded->transformFlags & AVIF_TRANSFORM_IMIR) {
        // 0 exchanges top and bottom, 1 left and right.
        picture = decoded->imir.mode == 0 ? picture.mirrored(false, true)
                                          : picture.mirrored(true, false);
    }
    *image = picture;
    return true;
}

bool QAVIFHandler::write(const QImage &image)
{
    QIODevice *out = device();
    if (!out || !out->isWritable()) {
        qCWarning(lcFormats) << "QAVIFHandler: no device to write to";
        return false;
    }
    // Encoded whole in memory first: a picture the encoder refuses writes nothing.
    const QByteArray bytes = AvifEncoder::encode(image, m_quality);
    // encode has already warned when it returns nothing.
    if (bytes.isEmpty())
        return false;
    if (out->write(bytes) != bytes.size()) {
        qCWarning(lcFormats) << "QAVIFHandler: cannot write the file:" << out->errorString();
        return false;
    }
    // A file keeps written data in its buffer: a full disk shows only when it is flushed, and
    // that must fail the write rather than leave a cut-off file reported as saved.
    if (auto *file = qobject_cast<QFileDevice *>(out); file && !file->flush()) {
        qCWarning(lcFormats) << "QAVIFHandler: cannot write the file:" << file->errorString();
        return false;
    }
    return true;
}

void QAVIFHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == Quality) {
        bool ok = false;
        const int quality = value.toInt(&ok);
        // A value that is not a number resets the quality to the default instead of keeping the
        // previous one.
        m_quality = ok ? quality : -1;
    }
}

QVariant QAVIFHandler::option(ImageOption option) const
{
    if (option == Quality)
        return m_quality;
    if (option == Animation)
        return ensureParsed() ? m_decoder->imageCount > 1 : false;
    if (option == Size && ensureParsed()) {
        QSize size(int(m_decoder->image->width), int(m_decoder->image->height));
        const avifImage *image = m_decoder->image;
        // An odd number of quarter turns swaps the edges: 4000 x 3000 stored with angle 1 is
        // reported as 3000 x 4000, the shape read returns.
        if (image->transformFlags & AVIF_TRANSFORM_IROT && image->irot.angle % 2 == 1)
            size.transpose();
        return size;
    }
    return {};
}

bool QAVIFHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == Animation || option == Quality;
}

bool QAVIFHandler::jumpToNextImage()
{
    // Moves the index only; the frame is decoded by the next read.
    if (!ensureParsed() || m_current + 1 >= m_decoder->imageCount)
        return false;
    ++m_current;
    return true;
}

bool QAVIFHandler::jumpToImage(int imageNumber)
{
    if (!ensureParsed() || imageNumber < 0 || imageNumber >= m_decoder->imageCount)
        return false;
    // read() decodes the frame after the current one.
    m_current = imageNumber - 1;
    return true;
}

int QAVIFHandler::loopCount() const
{
    // -1 asks for endless looping of a sequence; a still picture or an unreadable file gives 0.
    return ensureParsed() && m_decoder->imageCount > 1 ? -1 : 0;
}

int QAVIFHandler::imageCount() const
{
    return ensureParsed() ? m_decoder->imageCount : 0;
}

int QAVIFHandler::nextImageDelay() const
{
    if (!ensureParsed() || m_current < 0)
        return 0;
    avifImageTiming timing;
    // The timing of the frame last read: before any read m_current is -1, and the delay is 0.
    if (avifDecoderNthImageTiming(m_decoder, uint32_t(m_current), &timing) != AVIF_RESULT_OK)
        return 0;
    // Seconds to milliseconds, rounded and clamped: 0.0417 s gives 42 ms, and a negative duration
    // gives 0.
    return int(qBound(0.0, std::round(timing.duration * 1000.0), double(INT_MAX)));
}

int QAVIFHandler::currentImageNumber() const
{
    if (!ensureParsed())
        return -1;
    // Before the first read the current frame is reported as 0, the one read will decode.
    return m_current < 0 ? 0 : m_current;
}
