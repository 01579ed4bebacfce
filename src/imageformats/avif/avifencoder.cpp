/*
 * Turns a QImage into an AVIF file held in memory. encode converts the picture to 32-bit RGB, has
 * libavif convert that to YUV in a picture owned through ImageDeleter, then runs an encoder whose
 * quantizer quantizerFor derives from the quality. The result is copied out of libavif's buffer,
 * which OutputData frees on every return path. isAvailable is asked before anything else, so a
 * libavif without an AV1 encoder fails with a warning instead of inside the encoder.
 */
#include "imageformats/avif/avifencoder.h"

#include "imageformats/avif/avifpixels.h"
#include "imageformats/logging.h"

#include <QImage>
#include <QThread>

#include <avif/avif.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// aom's speed 6, libavif's own command-line default: a 12 MP photo takes seconds, not minutes,
// and the file is within a few percent of the slowest setting.
constexpr int kEncoderSpeed = 6;

// Lets unique_ptr free a libavif picture with libavif's own destroy call, so each early return in
// encode releases it.
struct ImageDeleter
{
    void operator()(avifImage *image) const { avifImageDestroy(image); }
};
struct EncoderDeleter
{
    void operator()(avifEncoder *encoder) const { avifEncoderDestroy(encoder); }
};
// Owns the encoded bytes libavif allocates; copying is deleted so the buffer is freed once, when
// encode returns.
struct OutputData
{
    avifRWData data = AVIF_DATA_EMPTY;
    OutputData() = default;
    OutputData(const OutputData &) = delete;
    OutputData &operator=(const OutputData &) = delete;
    ~OutputData() { avifRWDataFree(&data); }
};

} // namespace

bool AvifEncoder::isAvailable()
{
    // Worked out on the first call only; later calls return the stored answer.
    static const bool available
        = avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE) != nullptr;
    return available;
}

int AvifEncoder::quantizerFor(int quality)
{
    if (quality < 0)
        quality = defaultQuality;
    quality = qMin(quality, 100);
    const int range = AVIF_QUANTIZER_WORST_QUALITY - AVIF_QUANTIZER_BEST_QUALITY;
    // Quality maps linearly onto the quantizer range, rounded half away from zero: with libavif's
    // 0 to 63, quality 95 gives 5 * 63 / 100 = 3.15, so 3; quality 50 gives 31.5, so 32; quality
    // 100 gives 0.
    return AVIF_QUANTIZER_BEST_QUALITY + int(std::lround((100 - quality) * range / 100.0));
}

QByteArray AvifEncoder::encode(const QImage &image, int quality)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        qCWarning(lcFormats) << "AVIF writer: no picture to write";
        return {};
    }
    if (!isAvailable()) {
        qCWarning(lcFormats) << "AVIF writer: libavif has no AV1 encoder";
        return {};
    }
    if (quality < 0)
        quality = defaultQuality;
    const bool alpha = image.hasAlphaChannel();
    // ARGB32 and RGB32 are handed to libavif as they lie in memory; other formats are converted
    // once (a picture already in one of these two is not copied).
    const QImage source = image.convertToFormat(alpha ? QImage::Format_ARGB32
                                                      : QImage::Format_RGB32);
    if (source.isNull()) {
        qCWarning(lcFormats) << "AVIF writer: cannot convert the picture";
        return {};
    }

    // The default quality 95 lands on 4:4:4; 89 and below land on 4:2:0.
    const avifPixelFormat yuvFormat = quality >= fullChromaQuality ? AVIF_PIXEL_FORMAT_YUV444
                                                                   : AVIF_PIXEL_FORMAT_YUV420;
    std::unique_ptr<avifImage, ImageDeleter> picture(
        avifImageCreate(uint32_t(source.width()), uint32_t(source.height()), 8, yuvFormat));
    if (!picture) {
        qCWarning(lcFormats) << "AVIF writer: cannot make a picture of" << source.size();
        return {};
    }
    // sRGB, as Qt's pixels are taken to be, in full range.
    picture->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
    picture->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
    // These values are stored in the file, and a reader uses them to turn the YUV planes back into
    // RGB.
    picture->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT601;
    picture->yuvRange = AVIF_RANGE_FULL;

    // libavif only reads the pixels.
    avifRGBImage rgb = avifPixelsOf(picture.get(), const_cast<uint8_t *>(source.constBits()),
                                    source.bytesPerLine());
    // An opaque picture's fourth byte is padding: no alpha plane is made for it.
    rgb.ignoreAlpha = alpha ? AVIF_FALSE : AVIF_TRUE;
    avifResult result = avifImageRGBToYUV(picture.get(), &rgb);
    if (result != AVIF_RESULT_OK) {
        qCWarning(lcFormats) << "AVIF writer: cannot convert the colours:"
                             << avifResultToString(result);
        return {};
    }

    std::unique_ptr<avifEncoder, EncoderDeleter> encoder(avifEncoderCreate());
    if (!encoder) {
        qCWarning(lcFormats) << "AVIF writer: cannot make an encoder";
        return {};
    }
    const int quantizer = quantizerFor(quality);
    // Setting minimum and maximum to one value fixes the quantizer, so the quality asked is the
    // quality written; the alpha plane gets the same value.
    encoder->minQuantizer = quantizer;
    encoder->maxQuantizer = quantizer;
    encoder->minQuantizerAlpha = quantizer;
    encoder->maxQuantizerAlpha = quantizer;
    encoder->speed = kEncoderSpeed;
    // Bounded to 1 to 4 threads, so a single encode never takes every core.
    encoder->maxThreads = qBound(1, QThread::idealThreadCount(), 4);

    OutputData output;
    result = avifEncoderWrite(encoder.get(), picture.get(), &output.data);
    // A success code with no bytes counts as a failure too, so the caller never gets an empty file
    // reported as written.
    if (result != AVIF_RESULT_OK || !output.data.data || output.data.size == 0) {
        qCWarning(lcFormats) << "AVIF writer: encoding failed:" << avifResultToString(result)
                             << encoder->diag.error;
        return {};
    }
    // A QByteArray's size is a qsizetype; a larger buffer could not be held, so it is refused
    // rather than cut.
    if (output.data.size > size_t(std::numeric_limits<qsizetype>::max())) {
        qCWarning(lcFormats) << "AVIF writer: the encoded file is too large";
        return {};
    }
    // The bytes are copied into the QByteArray before OutputData frees libavif's buffer at the end
    // of the scope.
    return QByteArray(reinterpret_cast<const char *>(output.data.data),
                      qsizetype(output.data.size));
}
