#include "model/media/save/heif/heifsave.h"

#include "model/logging.h"
#include "model/media/imagetransforms.h"
#include "model/media/metadata/photometadata.h"
#include "model/media/save/heif/heifboxes.h"

#include <QImageReader>
#include <QThread>
#include <QtEndian>

#include <avif/avif.h>
#include <libheif/heif.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace HeifSave {

namespace {

using Held = MetadataShortfall::Held;
using Part = MetadataShortfall::Part;

struct ContextFree {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(const heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(const heif_image *image) const { heif_image_release(image); }
};
struct EncoderRelease {
    void operator()(heif_encoder *encoder) const { heif_encoder_release(encoder); }
};
struct OptionsFree {
    void operator()(heif_encoding_options *options) const { heif_encoding_options_free(options); }
};
struct AvifImageDestroy {
    void operator()(avifImage *image) const { avifImageDestroy(image); }
};
struct AvifEncoderDestroy {
    void operator()(avifEncoder *encoder) const { avifEncoderDestroy(encoder); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;
using HeifImage = std::unique_ptr<heif_image, ImageRelease>;
using Encoder = std::unique_ptr<heif_encoder, EncoderRelease>;
using Options = std::unique_ptr<heif_encoding_options, OptionsFree>;

// From this quality on, an AVIF's colour keeps full resolution, as the program's AVIF writer
// keeps it; below, it is sampled at half resolution.
constexpr int kFullChromaQuality = 90;
// aom's speed 6, as the program's AVIF writer: seconds for a photo, within a few percent of the
// slowest setting's size.
constexpr int kAvifSpeed = 6;

const char kXmpContentType[] = "application/rdf+xml";

bool succeeded(const heif_error &error)
{
    return error.code == heif_error_Ok;
}

qint64 allocationLimitBytes()
{
    const int limit = QImageReader::allocationLimit();
    return limit > 0 ? qint64(limit) * 1024 * 1024 : std::numeric_limits<qint64>::max();
}

// file, read by libheif in place (the context must not outlive it); null where it cannot be
// read. Pictures beyond what the reader would decode are refused before anything is allocated.
Context contextOf(const QByteArray &file)
{
    Context context(heif_context_alloc());
    if (!context || file.isEmpty())
        return {};
    heif_context_set_maximum_image_size_limit(
        context.get(), int(qMin<qint64>(qint64(std::sqrt(double(allocationLimitBytes() / 4))), INT_MAX)));
    if (!succeeded(heif_context_read_from_memory_without_copy(context.get(), file.constData(),
                                                              size_t(file.size()), nullptr)))
        return {};
    return context;
}

// The bits per sample of an image: its luma's or chroma's, the deeper; 8 where it does not say.
int bitsOf(const heif_image_handle *handle)
{
    return std::max({8, heif_image_handle_get_luma_bits_per_pixel(handle),
                     heif_image_handle_get_chroma_bits_per_pixel(handle)});
}

// The depth an image is written at: HEVC and AV1 code 8, 10 or 12 bits per sample, and a depth
// between them goes to the next (nothing is lost). 0 beyond 12.
int writtenBits(int bits)
{
    return bits <= 8 ? 8 : bits <= 10 ? 10 : bits <= 12 ? 12 : 0;
}

// One item of metadata an image holds, as libheif gives it.
struct Metadata {
    QByteArray type;
    QByteArray contentType;
    QByteArray data;
};

// An image to write, and what goes with it.
struct Picture {
    // Of 8 bits per sample: RGBA8888 or RGB888; deeper: RGBA64 or RGBX64, each sample widened to
    // 16 bits.
    QImage pixels;
    int bits = 8;
    bool alpha = false;
    bool premultiplied = false;
    QByteArray icc;
    heif_color_profile_type iccType = heif_color_profile_type_not_present;
    std::optional<heif_color_profile_nclx> nclx;
    std::vector<Metadata> metadata;
    // The longer side of each thumbnail.
    std::vector<int> thumbnails;
    // It has auxiliary pictures besides its transparency (a depth map, a gain map).
    bool auxiliaries = false;
};

// A sample of bits widened to 16, its bits repeated below: full scale stays full scale.
quint16 widened(quint32 sample, int bits)
{
    sample &= (1u << bits) - 1;
    return quint16((sample << (16 - bits)) | (sample >> (2 * bits - 16)));
}

// A 16-bit sample narrowed to bits, rounded: the exact inverse of widened().
quint16 narrowed(quint16 sample, int bits)
{
    const quint32 top = (1u << bits) - 1;
    return quint16((quint32(sample) * top + 32767) / 65535);
}

// The image of handle decoded at its depth as an RGB picture (libheif turns and crops it by its
// own boxes); null where it cannot be decoded, or would be larger than the allocation limit.
QImage decoded(const heif_image_handle *handle, int bits, bool alpha)
{
    const bool deep = bits > 8;
    const qint64 pixels = qint64(heif_image_handle_get_width(handle)) * heif_image_handle_get_height(handle);
    if (pixels <= 0 || pixels * (deep ? 8 : 4) > allocationLimitBytes())
        return {};
    const heif_chroma chroma = deep ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
                                    : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    heif_image *raw = nullptr;
    if (!succeeded(heif_decode_image(handle, &raw, heif_colorspace_RGB, chroma, nullptr)) || !raw)
        return {};
    const HeifImage image(raw);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(raw, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(raw, heif_channel_interleaved);
    const int height = heif_image_get_height(raw, heif_channel_interleaved);
    const int channels = alpha ? 4 : 3;
    const int planeBits = deep ? heif_image_get_bits_per_pixel_range(raw, heif_channel_interleaved) : 8;
    const qsizetype row = qsizetype(width) * channels * (deep ? 2 : 1);
    if (!plane || width <= 0 || height <= 0 || stride < row || (deep && (planeBits <= 8 || planeBits > 16)))
        return {};
    QImage picture(width, height, deep ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                       : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888));
    if (picture.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uint8_t *from = plane + qsizetype(y) * stride;
        if (!deep) {
            std::memcpy(picture.scanLine(y), from, size_t(row));
            continue;
        }
        auto *to = reinterpret_cast<quint16 *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c)
                to[4 * x + c] = widened(qFromLittleEndian<quint16>(from + 2 * (x * channels + c)), planeBits);
            if (!alpha)
                to[4 * x + 3] = 0xffff;
        }
    }
    return picture;
}

// The rows of a picture converted for an encoder in bands of this many: no second copy of the
// whole picture is held.
constexpr int kBandRows = 64;

// pixels as interleaved samples at plane (rows stride bytes apart): RGB or RGBA, of 8 bits, or
// deeper: 16-bit words holding samples of bits, little-endian where littleEndian, else in the
// machine's order.
bool pack(const QImage &pixels, bool alpha, int bits, uint8_t *plane, qsizetype stride, bool littleEndian)
{
    const bool deep = bits > 8;
    const int width = pixels.width();
    const int channels = alpha ? 4 : 3;
    const qsizetype row = qsizetype(width) * channels * (deep ? 2 : 1);
    if (!plane || stride < row)
        return false;
    const QImage::Format format = deep ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                       : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    for (int top = 0; top < pixels.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, pixels.height() - top);
        const QImage band = pixels.copy(0, top, width, rows).convertToFormat(format);
        if (band.isNull())
            return false;
        for (int y = 0; y < rows; ++y) {
            uint8_t *to = plane + qsizetype(top + y) * stride;
            if (!deep) {
                std::memcpy(to, band.constScanLine(y), size_t(row));
                continue;
            }
            const auto *from = reinterpret_cast<const quint16 *>(band.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < channels; ++c) {
                    const quint16 sample = narrowed(from[4 * x + c], bits);
                    if (littleEndian)
                        qToLittleEndian<quint16>(sample, to + 2 * (x * channels + c));
                    else
                        std::memcpy(to + 2 * (x * channels + c), &sample, 2);
                }
            }
        }
    }
    return true;
}

// picture as libheif takes it to encode at bits per sample; null where it cannot be made.
HeifImage heifImageOf(const Picture &picture, int bits)
{
    const int width = picture.pixels.width();
    const int height = picture.pixels.height();
    const bool deep = bits > 8;
    const bool alpha = picture.alpha;
    const heif_chroma chroma = deep ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
                                    : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    heif_image *raw = nullptr;
    if (!succeeded(heif_image_create(width, height, heif_colorspace_RGB, chroma, &raw)) || !raw)
        return {};
    HeifImage image(raw);
    if (!succeeded(heif_image_add_plane(raw, heif_channel_interleaved, width, height, bits)))
        return {};
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(raw, heif_channel_interleaved, &stride);
    if (!pack(picture.pixels, alpha, bits, plane, stride, true))
        return {};
    heif_image_set_premultiplied_alpha(raw, picture.premultiplied);
    if (picture.nclx && !succeeded(heif_image_set_nclx_color_profile(raw, &*picture.nclx)))
        return {};
    if (!picture.icc.isEmpty()) {
        const char *type = picture.iccType == heif_color_profile_type_rICC ? "rICC" : "prof";
        if (!succeeded(heif_image_set_raw_color_profile(raw, type, picture.icc.constData(), size_t(picture.icc.size()))))
            return {};
    }
    return image;
}

// What goes with the image of handle: its depth, transparency, colours, metadata, thumbnails and
// other auxiliary pictures. Its pixels are left to the caller.
Picture describe(const heif_image_handle *handle)
{
    Picture picture;
    picture.bits = bitsOf(handle);
    picture.alpha = heif_image_handle_has_alpha_channel(handle);
    picture.premultiplied = heif_image_handle_is_premultiplied_alpha(handle);
    const size_t iccSize = heif_image_handle_get_raw_color_profile_size(handle);
    if (iccSize > 0 && iccSize <= size_t(std::numeric_limits<int>::max())) {
        picture.icc.resize(qsizetype(iccSize));
        if (succeeded(heif_image_handle_get_raw_color_profile(handle, picture.icc.data())))
            picture.iccType = heif_image_handle_get_color_profile_type(handle);
        else
            picture.icc.clear();
    }
    heif_color_profile_nclx *nclx = nullptr;
    if (succeeded(heif_image_handle_get_nclx_color_profile(handle, &nclx)) && nclx)
        picture.nclx = *nclx;
    heif_nclx_color_profile_free(nclx);

    const int blocks = heif_image_handle_get_number_of_metadata_blocks(handle, nullptr);
    std::vector<heif_item_id> ids(size_t(std::max(0, blocks)));
    ids.resize(size_t(std::max(0, heif_image_handle_get_list_of_metadata_block_IDs(handle, nullptr, ids.data(), blocks))));
    for (const heif_item_id id : ids) {
        // An empty item says nothing, and libheif would refuse to write it.
        const size_t size = heif_image_handle_get_metadata_size(handle, id);
        if (size == 0 || size > size_t(std::numeric_limits<int>::max()) - 64)
            continue;
        Metadata item;
        item.type = heif_image_handle_get_metadata_type(handle, id);
        item.contentType = heif_image_handle_get_metadata_content_type(handle, id);
        item.data.resize(qsizetype(size));
        if (!succeeded(heif_image_handle_get_metadata(handle, id, item.data.data())))
            continue;
        picture.metadata.push_back(std::move(item));
    }

    const int count = heif_image_handle_get_number_of_thumbnails(handle);
    std::vector<heif_item_id> thumbnails(size_t(std::max(0, count)));
    thumbnails.resize(size_t(std::max(0, heif_image_handle_get_list_of_thumbnail_IDs(handle, thumbnails.data(), count))));
    for (const heif_item_id id : thumbnails) {
        heif_image_handle *thumbnail = nullptr;
        if (succeeded(heif_image_handle_get_thumbnail(handle, id, &thumbnail)) && thumbnail) {
            const Handle owned(thumbnail);
            const int side = std::max(heif_image_handle_get_width(thumbnail), heif_image_handle_get_height(thumbnail));
            if (side > 0)
                picture.thumbnails.push_back(side);
        }
    }
    picture.auxiliaries = heif_image_handle_get_number_of_auxiliary_images(handle, LIBHEIF_AUX_IMAGE_FILTER_OMIT_ALPHA) > 0
                          || heif_image_handle_has_depth_image(handle);
    return picture;
}

// The EXIF of an item as libheif gives it: the offset of its TIFF header, what stands before
// the header (often "Exif\0\0") and the block from the header on.
struct ExifItem {
    QByteArray prefix;
    QByteArray tiff;
};

std::optional<ExifItem> exifItemOf(const QByteArray &data)
{
    if (data.size() < 4)
        return std::nullopt;
    const quint32 offset = qFromBigEndian<quint32>(data.constData());
    if (offset > quint32(data.size() - 4))
        return std::nullopt;
    return ExifItem{data.mid(4, qsizetype(offset)), data.mid(4 + qsizetype(offset))};
}

// The metadata of picture as the written image holds it: its EXIF and XMP brought up to date
// for the pixels written (upright, at their size), the other items as they stand. unread gets
// what went as it stands because it could not be read.
std::vector<Metadata> carriedMetadata(const Picture &picture, MetadataShortfall::Parts &unread)
{
    std::vector<Metadata> carried;
    for (const Metadata &item : picture.metadata) {
        Metadata written = item;
        bool notRead = false;
        if (item.type == "Exif") {
            if (const std::optional<ExifItem> exif = exifItemOf(item.data)) {
                const QByteArray tiff = PhotoMetadata::exifBlockFor(exif->tiff, picture.pixels, notRead);
                QByteArray offset(4, '\0');
                qToBigEndian<quint32>(quint32(exif->prefix.size()), offset.data());
                written.data = offset + exif->prefix + tiff;
            } else {
                notRead = true;
            }
            if (notRead)
                unread |= Part::Exif;
        } else if (item.type == "mime" && item.contentType == kXmpContentType) {
            written.data = PhotoMetadata::xmpPacketFor(item.data, picture.pixels, notRead);
            if (notRead)
                unread |= Part::Xmp;
        }
        carried.push_back(std::move(written));
    }
    return carried;
}

// picture (the only image to write) as an AVIF file of one image through libavif, which codes
// every depth AV1 has; empty where it cannot be. It keeps no thumbnail and no metadata but EXIF
// and XMP: left gets what is not written.
QByteArray avifOf(const Picture &picture, const std::vector<Metadata> &metadata, int quality,
                  MetadataShortfall::Parts &left)
{
    const int bits = writtenBits(picture.bits);
    const int width = picture.pixels.width();
    const int height = picture.pixels.height();
    std::unique_ptr<avifImage, AvifImageDestroy> image(
        avifImageCreate(uint32_t(width), uint32_t(height), uint32_t(bits),
                        quality >= kFullChromaQuality ? AVIF_PIXEL_FORMAT_YUV444 : AVIF_PIXEL_FORMAT_YUV420));
    if (!image)
        return {};
    if (picture.nclx) {
        image->colorPrimaries = avifColorPrimaries(picture.nclx->color_primaries);
        image->transferCharacteristics = avifTransferCharacteristics(picture.nclx->transfer_characteristics);
        image->matrixCoefficients = avifMatrixCoefficients(picture.nclx->matrix_coefficients);
        image->yuvRange = picture.nclx->full_range_flag ? AVIF_RANGE_FULL : AVIF_RANGE_LIMITED;
    } else {
        // sRGB in full range, as the program's AVIF writer states it.
        image->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
        image->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
        image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT601;
        image->yuvRange = AVIF_RANGE_FULL;
    }
    if (!picture.icc.isEmpty())
        avifImageSetProfileICC(image.get(), reinterpret_cast<const uint8_t *>(picture.icc.constData()), size_t(picture.icc.size()));
    for (const Metadata &item : metadata) {
        const auto *data = reinterpret_cast<const uint8_t *>(item.data.constData());
        if (item.type == "Exif" && item.data.size() > 4) {
            // libavif finds the TIFF header itself.
            avifImageSetMetadataExif(image.get(), data + 4, size_t(item.data.size() - 4));
        } else if (item.type == "mime" && item.contentType == kXmpContentType) {
            avifImageSetMetadataXMP(image.get(), data, size_t(item.data.size()));
        } else {
            left |= Part::Unknown;
        }
    }
    // libavif takes samples of 8 bits as bytes, deeper ones as 16-bit words.
    const int channels = picture.alpha ? 4 : 3;
    const qsizetype row = qsizetype(width) * channels * (bits > 8 ? 2 : 1);
    std::vector<uint8_t> samples(size_t(row) * size_t(height));
    if (!pack(picture.pixels, picture.alpha, bits, samples.data(), row, false))
        return {};
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image.get());
    rgb.format = picture.alpha ? AVIF_RGB_FORMAT_RGBA : AVIF_RGB_FORMAT_RGB;
    rgb.depth = uint32_t(bits);
    rgb.pixels = samples.data();
    rgb.rowBytes = uint32_t(row);
    rgb.alphaPremultiplied = picture.premultiplied ? AVIF_TRUE : AVIF_FALSE;
    avifResult result = avifImageRGBToYUV(image.get(), &rgb);
    if (result != AVIF_RESULT_OK) {
        qCWarning(lcModel, "Cannot convert the picture's colours for AVIF: %s", avifResultToString(result));
        return {};
    }
    std::unique_ptr<avifEncoder, AvifEncoderDestroy> encoder(avifEncoderCreate());
    if (!encoder)
        return {};
    // The quantizer of the program's AVIF writer for the quality.
    const int range = AVIF_QUANTIZER_WORST_QUALITY - AVIF_QUANTIZER_BEST_QUALITY;
    const int quantizer = AVIF_QUANTIZER_BEST_QUALITY + int(std::lround((100 - std::clamp(quality, 0, 100)) * range / 100.0));
    encoder->minQuantizer = encoder->maxQuantizer = quantizer;
    encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = quantizer;
    encoder->speed = kAvifSpeed;
    encoder->maxThreads = qBound(1, QThread::idealThreadCount(), 4);
    avifRWData output = AVIF_DATA_EMPTY;
    result = avifEncoderWrite(encoder.get(), image.get(), &output);
    QByteArray bytes;
    if (result == AVIF_RESULT_OK && output.data && output.size > 0 && output.size <= size_t(std::numeric_limits<qsizetype>::max()))
        bytes = QByteArray(reinterpret_cast<const char *>(output.data), qsizetype(output.size));
    else
        qCWarning(lcModel, "Cannot encode the picture as AVIF: %s", avifResultToString(result));
    avifRWDataFree(&output);
    return bytes;
}

heif_error collect(heif_context *, const void *data, size_t size, void *userData)
{
    auto *bytes = static_cast<QByteArray *>(userData);
    if (size > size_t(std::numeric_limits<qsizetype>::max() - bytes->size()))
        return {heif_error_Encoding_error, heif_suberror_Cannot_write_output_data, "too large"};
    bytes->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

Encoder encoderFor(heif_context *context, heif_compression_format format, int quality)
{
    heif_encoder *raw = nullptr;
    if (!succeeded(heif_context_get_encoder_for_format(context, format, &raw)) || !raw)
        return {};
    Encoder encoder(raw);
    if (!succeeded(heif_encoder_set_lossy_quality(raw, std::clamp(quality, 0, 100))))
        return {};
    if (format == heif_compression_AV1) {
        if (quality >= kFullChromaQuality)
            heif_encoder_set_parameter(raw, "chroma", "444");
        heif_encoder_set_parameter(raw, "speed", QByteArray::number(kAvifSpeed).constData());
    }
    return encoder;
}

// A HEIF file of one coding made by libheif image by image: each image is encoded as it is
// added, so that no more than its own pixels are held at a time.
class HeifWriter
{
public:
    HeifWriter(heif_compression_format format, int quality)
        : m_context(heif_context_alloc())
        , m_options(heif_encoding_options_alloc())
    {
        if (m_context)
            m_encoder = encoderFor(m_context.get(), format, quality);
        if (!m_encoder)
            qCWarning(lcModel, "libheif has no encoder for the format");
    }

    // picture, with what goes with it (its metadata brought up to date, its thumbnails made again
    // from it); primary makes it the file's primary image. False where libheif refused it.
    bool add(const Picture &picture, bool primary, MetadataShortfall &shortfall)
    {
        if (!m_context || !m_encoder || !m_options)
            return false;
        const HeifImage image = heifImageOf(picture, writtenBits(picture.bits));
        if (!image)
            return false;
        m_options->save_two_colr_boxes_when_ICC_and_nclx_available = picture.nclx && !picture.icc.isEmpty();
        heif_image_handle *raw = nullptr;
        heif_error error = heif_context_encode_image(m_context.get(), image.get(), m_encoder.get(), m_options.get(), &raw);
        Handle handle(raw);
        if (!succeeded(error) || !handle) {
            qCWarning(lcModel, "Cannot encode an image of the HEIF file: %s", error.message);
            return false;
        }
        MetadataShortfall::Parts unread;
        for (const Metadata &item : carriedMetadata(picture, unread)) {
            error = heif_context_add_generic_metadata(m_context.get(), handle.get(), item.data.constData(),
                                                      int(item.data.size()), item.type.constData(),
                                                      item.contentType.isEmpty() ? nullptr : item.contentType.constData());
            if (!succeeded(error)) {
                qCWarning(lcModel, "Cannot write the metadata of an image of the HEIF file: %s", error.message);
                return false;
            }
        }
        shortfall.unread |= unread;
        // Each thumbnail made again from the picture written, at its size: a picture that is now
        // as small needs none. libheif cannot make one whose shorter side would be a pixel or
        // less (it reads past its picture): such a thumbnail is not made, and named.
        const qint64 longer = std::max(picture.pixels.width(), picture.pixels.height());
        const qint64 shorter = std::min(picture.pixels.width(), picture.pixels.height());
        for (const int side : picture.thumbnails) {
            if (side >= longer)
                continue;
            if (shorter * side / longer < 2) {
                shortfall.left |= Part::Thumbnail;
                continue;
            }
            heif_image_handle *thumbnail = nullptr;
            error = heif_context_encode_thumbnail(m_context.get(), image.get(), handle.get(), m_encoder.get(),
                                                  m_options.get(), side, &thumbnail);
            heif_image_handle_release(thumbnail);
            if (!succeeded(error)) {
                qCWarning(lcModel, "Cannot encode a thumbnail of the HEIF file: %s", error.message);
                return false;
            }
        }
        if (picture.auxiliaries)
            shortfall.left |= Part::OldPictureData;
        if (primary)
            m_primary = std::move(handle);
        return true;
    }

    // The file made; empty where it has no primary image or libheif cannot write it.
    QByteArray finish()
    {
        if (!m_primary || !succeeded(heif_context_set_primary_image(m_context.get(), m_primary.get())))
            return {};
        QByteArray bytes;
        heif_writer writer{};
        writer.writer_api_version = 1;
        writer.write = collect;
        const heif_error error = heif_context_write(m_context.get(), &writer, &bytes);
        if (!succeeded(error)) {
            qCWarning(lcModel, "Cannot write the HEIF file: %s", error.message);
            return {};
        }
        return bytes;
    }

private:
    Context m_context;
    Options m_options;
    Encoder m_encoder;
    Handle m_primary;
};

// picture as an AVIF file of it alone through libavif, which writes 10 bits: its EXIF and XMP
// brought up to date; no thumbnail, and nothing else, which shortfall names.
QByteArray avifAlone(const Picture &picture, int quality, MetadataShortfall &shortfall)
{
    MetadataShortfall::Parts unread;
    const std::vector<Metadata> metadata = carriedMetadata(picture, unread);
    shortfall.unread |= unread;
    if (!picture.thumbnails.empty())
        shortfall.left |= Part::Thumbnail;
    if (picture.auxiliaries)
        shortfall.left |= Part::OldPictureData;
    return avifOf(picture, metadata, quality, shortfall.left);
}

bool isHeifFamily(const QByteArray &format)
{
    const QByteArray name = FormatKeeping::formatName(format);
    return name == "heif" || name == "avif";
}

// Top-level boxes every HEIF file has or may hold without meaning (free space), and a sequence's
// track boxes, which the count of frames stands for.
bool isStructural(const QByteArray &type)
{
    return type == "ftyp" || type == "meta" || type == "mdat" || type == "free" || type == "skip" || type == "moov";
}

// Items libheif reads as images or metadata.
bool isKnownItem(const QByteArray &type)
{
    return type == "hvc1" || type == "av01" || type == "grid" || type == "iden" || type == "iovl" || type == "Exif"
           || type == "mime" || type == "uri ";
}

// Whether item is made of several images (a grid of tiles, an overlay), which a save of its
// edit writes as one coded image. A grid of one tile is how libheif itself writes a picture
// smaller than its encoder's least size.
bool isComposed(const HeifBoxes::Layout &layout, const HeifBoxes::Item &item)
{
    if (item.type != "grid" && item.type != "iovl")
        return false;
    size_t inputs = 0;
    for (const HeifBoxes::Reference &reference : layout.references) {
        if (reference.type == "dimg" && reference.from == item.id)
            inputs += reference.to.size();
    }
    return inputs > 1;
}

// The parts of a file no count and no metadata reader stands for: top-level boxes of other
// kinds, items of kinds libheif does not read, entity groups, and a primary made of several
// images. carried: only those a file rebuilt around its edited primary keeps (the boxes after
// the picture, the items and groups apart from the primary's).
std::vector<FormatKeeping::FilePart> partsOf(const HeifBoxes::Layout &layout, bool carried)
{
    using Kind = FormatKeeping::FilePart::Kind;
    std::vector<FormatKeeping::FilePart> parts;
    const std::set<quint32> dropped = carried ? HeifBoxes::primaryGroup(layout) : std::set<quint32>();
    for (const HeifBoxes::Box &box : layout.boxes) {
        if (!isStructural(box.type) && (!carried || box.offset >= layout.pictureEnd))
            parts.push_back({Kind::Box, box.type});
    }
    for (const HeifBoxes::Item &item : layout.items) {
        if (dropped.count(item.id))
            continue;
        if (item.id == layout.primary ? isComposed(layout, item) : !isKnownItem(item.type))
            parts.push_back({Kind::Item, item.type});
    }
    std::set<QByteArray> leftOut;
    if (carried) {
        for (QByteArray &type : HeifBoxes::groupsLeftOut(layout))
            leftOut.insert(std::move(type));
    }
    for (const HeifBoxes::Group &group : layout.groups) {
        if (!leftOut.count(group.type))
            parts.push_back({Kind::Box, group.type});
    }
    FormatKeeping::dropRepeats(parts);
    return parts;
}

// A save into HEIF or AVIF of a file of another format: the picture by Qt's writer.
FormatKeeping::Written plainWrite(const FormatKeeping::Request &request)
{
    return FormatKeeping::Written::of(FormatKeeping::encode(request.picture, FormatKeeping::formatName(request.format), request.quality));
}

// Nothing written: image index (from 1) of the file cannot be read.
FormatKeeping::Written unreadable(int index)
{
    FormatKeeping::Written written;
    written.shortfall.unwritten = {MetadataShortfall::Unwritten::Why::ImageUnreadable, index, {}};
    return written;
}

// stored, a deep picture as its file holds it, edited as the document edited its picture: turned,
// mirrored and cropped, and rescaled to the size each rescale made. Null where a step's result is
// not known (a rescale without its size). Each step's input goes as soon as it is used: a deep
// picture is held as few times as the steps need.
QImage deepReplayed(QImage stored, int orientation, const std::vector<EditGeometry::Step> &steps)
{
    QImage image = std::move(stored);
    std::vector<EditGeometry::Step> moves;
    for (const EditGeometry::Step &step : steps) {
        if (step.kind != EditGeometry::Step::Kind::Other) {
            moves.push_back(step);
            continue;
        }
        if (step.rect.isEmpty())
            return {};
        image = ImageTransforms::replayed(std::exchange(image, QImage()), orientation, moves);
        orientation = 0;
        moves.clear();
        // Qt scales pixels with transparency right only premultiplied.
        const bool alpha = image.hasAlphaChannel();
        QImage premultiplied
            = std::move(image).convertToFormat(alpha ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBX64);
        image = QImage();
        QImage scaled = premultiplied.scaled(step.rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        premultiplied = QImage();
        image = std::move(scaled).convertToFormat(alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    }
    return ImageTransforms::replayed(std::exchange(image, QImage()), orientation, moves);
}

// Whether every step of an edit can be made again on the file's own deep samples.
bool replayable(const std::vector<EditGeometry::Step> &steps)
{
    return std::none_of(steps.cbegin(), steps.cend(), [](const EditGeometry::Step &step) {
        return step.kind == EditGeometry::Step::Kind::Other && step.rect.isEmpty();
    });
}

// What a save finds in a HEIF or AVIF source before it writes: its top-level images in libheif's
// order with their depths, which is the primary, and its boxes.
struct Source {
    Context context;
    std::vector<heif_item_id> ids;
    std::vector<int> bits;
    size_t primary = 0;
    HeifBoxes::Layout layout;
    bool boxesRead = false;

    int primaryBits() const { return bits[primary]; }
    bool anyOfBits(int written) const
    {
        return std::any_of(bits.cbegin(), bits.cend(), [written](int each) { return writtenBits(each) == written; });
    }
};

// The source of request as libheif and the box reader read it; no context where libheif cannot.
Source sourceOf(const FormatKeeping::Request &request)
{
    Source source;
    source.context = contextOf(request.source);
    if (!source.context)
        return source;
    const int count = heif_context_get_number_of_top_level_images(source.context.get());
    source.ids.resize(size_t(std::max(0, count)));
    source.ids.resize(size_t(std::max(0, heif_context_get_list_of_top_level_image_IDs(source.context.get(), source.ids.data(), count))));
    heif_item_id primary = 0;
    if (source.ids.empty() || !succeeded(heif_context_get_primary_image_ID(source.context.get(), &primary))
        || std::find(source.ids.cbegin(), source.ids.cend(), primary) == source.ids.cend()) {
        qCWarning(lcModel, "The HEIF file has no primary image to write back");
        source.context.reset();
        return source;
    }
    source.primary = size_t(std::find(source.ids.cbegin(), source.ids.cend(), primary) - source.ids.cbegin());
    for (const heif_item_id id : source.ids) {
        heif_image_handle *raw = nullptr;
        const bool read = succeeded(heif_context_get_image_handle(source.context.get(), id, &raw)) && raw;
        const Handle handle(raw);
        source.bits.push_back(read ? bitsOf(raw) : 8);
    }
    source.boxesRead = HeifBoxes::read(request.source, source.layout);
    return source;
}

// The file is rebuilt around its edited primary, every other item going over as it is coded: a
// save in its own format of a file whose boxes can be written back.
bool rebuilds(const FormatKeeping::Request &request, const Source &source)
{
    return request.sameFormat() && source.boxesRead && source.layout.notRebuilt.isEmpty();
}

// Every top-level image is written: carried as coded, or each encoded again at a depth its
// coding has (libavif, the writer of 10-bit AVIF, writes one image alone).
bool keepsImages(const FormatKeeping::Request &request, const Source &source)
{
    if (rebuilds(request, source))
        return true;
    if (source.anyOfBits(0))
        return false;
    return !(FormatKeeping::formatName(request.format) == "avif" && source.anyOfBits(10) && source.ids.size() > 1);
}

// The primary as the save writes it: the edited picture, from the file's own samples where they
// are deeper (every edit made again on them), at 8 bits where they are deeper and the edit cannot
// be made again on them. False where the primary cannot be decoded.
bool editedPrimary(const FormatKeeping::Request &request, const Source &source, Picture &edited)
{
    heif_image_handle *raw = nullptr;
    if (!succeeded(heif_context_get_image_handle(source.context.get(), source.ids[source.primary], &raw)) || !raw)
        return false;
    const Handle handle(raw);
    edited = describe(raw);
    edited.pixels = request.picture;
    if (edited.bits <= 8)
        return true;
    if (!replayable(request.steps)) {
        edited.bits = 8;
        return true;
    }
    QImage stored = decoded(raw, edited.bits, edited.alpha);
    if (stored.isNull()) {
        qCWarning(lcModel, "The primary image of the HEIF file cannot be decoded at its depth");
        return false;
    }
    QImage deep = deepReplayed(std::move(stored), request.orientation, request.steps);
    if (deep.size() == request.picture.size())
        edited.pixels = std::move(deep);
    else
        qCWarning(lcModel, "The edit made again on the deep samples gives another size: the picture is written as edited");
    return true;
}

// The edited primary alone, as a file of the request's format: by libavif where it is a 10-bit
// AVIF, by libheif otherwise.
QByteArray primaryFile(const FormatKeeping::Request &request, const Picture &edited, MetadataShortfall &shortfall)
{
    const bool avif = FormatKeeping::formatName(request.format) == "avif";
    if (avif && writtenBits(edited.bits) == 10)
        return avifAlone(edited, request.quality, shortfall);
    HeifWriter writer(avif ? heif_compression_AV1 : heif_compression_HEVC, request.quality);
    return writer.add(edited, true, shortfall) ? writer.finish() : QByteArray();
}

// The source rebuilt around its edited primary: the other images, items, groups and boxes after
// the picture go over as they stand. Empty where the boxes cannot be written back.
FormatKeeping::Written rebuiltAround(const FormatKeeping::Request &request, const Source &source, const Picture &edited)
{
    FormatKeeping::Written written;
    const QByteArray patch = primaryFile(request, edited, written.shortfall);
    HeifBoxes::Layout patchLayout;
    if (patch.isEmpty() || !HeifBoxes::read(patch, patchLayout)) {
        qCWarning(lcModel, "The edited primary image cannot be encoded");
        return {};
    }
    QByteArray why;
    written.bytes = HeifBoxes::rebuilt(request.source, source.layout, &patch, &patchLayout, why);
    if (written.bytes.isEmpty()) {
        qCWarning(lcModel, "The HEIF file cannot be written back around its edited image (%s): every image is encoded again",
                  why.constData());
        return {};
    }
    written.metadataCarried = true;
    written.shortfall.encodedAgain = EditGeometry::movesPixelsOnly(request.steps);
    return written;
}

// Every image of the source encoded again, one at a time, the edited primary among them; only the
// primary where the format cannot hold them all.
FormatKeeping::Written encodedWhole(const FormatKeeping::Request &request, const Source &source, const Picture &edited)
{
    FormatKeeping::Written written;
    written.metadataCarried = true;
    MetadataShortfall &shortfall = written.shortfall;
    const bool avif = FormatKeeping::formatName(request.format) == "avif";
    const bool all = keepsImages(request, source);
    if (avif && writtenBits(edited.bits) == 10 && (!all || source.ids.size() == 1)) {
        written.bytes = avifAlone(edited, request.quality, shortfall);
    } else {
        HeifWriter writer(avif ? heif_compression_AV1 : heif_compression_HEVC, request.quality);
        for (size_t i = 0; i < source.ids.size(); ++i) {
            if (i == source.primary) {
                if (!writer.add(edited, true, shortfall))
                    return {};
                continue;
            }
            if (!all)
                continue;
            heif_image_handle *raw = nullptr;
            if (!succeeded(heif_context_get_image_handle(source.context.get(), source.ids[i], &raw)) || !raw)
                return unreadable(int(i) + 1);
            const Handle handle(raw);
            Picture picture = describe(raw);
            picture.pixels = decoded(raw, picture.bits, picture.alpha);
            if (picture.pixels.isNull()) {
                qCWarning(lcModel, "Image %d of the HEIF file cannot be decoded", int(i) + 1);
                return unreadable(int(i) + 1);
            }
            if (!writer.add(picture, false, shortfall))
                return {};
        }
        written.bytes = writer.finish();
    }
    // In its own format, each image was encoded again where its coded data should have gone over.
    if (request.sameFormat()) {
        shortfall.encodedAgain = true;
        if (source.boxesRead)
            shortfall.partsLeft = partsOf(source.layout, false);
    }
    return written;
}

} // namespace

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    const Context context = contextOf(file);
    if (!context)
        return held;
    held.images = std::max(1, heif_context_get_number_of_top_level_images(context.get()));
    heif_image_handle *raw = nullptr;
    if (succeeded(heif_context_get_primary_image_handle(context.get(), &raw)) && raw) {
        const Handle handle(raw);
        held.bitsPerSample = bitsOf(handle.get());
        held.alpha = heif_image_handle_has_alpha_channel(handle.get());
        held.metadata = heif_image_handle_get_number_of_metadata_blocks(handle.get(), nullptr) > 0
                        || heif_image_handle_get_color_profile_type(handle.get()) != heif_color_profile_type_not_present;
    }
    HeifBoxes::Layout layout;
    if (HeifBoxes::read(file, layout)) {
        if (layout.frames > 1)
            held.frames = layout.frames;
        held.parts = partsOf(layout, false);
    }
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    if (!isHeifFamily(request.sourceFormat) || request.source.isEmpty())
        return {Held::Alpha, {}};
    const Source source = sourceOf(request);
    if (!source.context)
        return {Held::Alpha, {}};
    FormatKeeping::Kept kept{Held::Alpha, {}};
    // A depth beyond 12 bits has no coding; a deep one is kept where the edit can be made again
    // on the file's own samples.
    const int bits = source.primaryBits();
    if (writtenBits(bits) != 0 && (bits <= 8 || replayable(request.steps)))
        kept.helds |= Held::BitDepth;
    if (keepsImages(request, source))
        kept.helds |= Held::Images;
    if (rebuilds(request, source))
        kept.parts = partsOf(source.layout, true);
    return kept;
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    if (request.source.isEmpty() || !isHeifFamily(request.sourceFormat))
        return plainWrite(request);
    const Source source = sourceOf(request);
    if (!source.context) {
        qCWarning(lcModel, "libheif cannot read the file back: nothing is written");
        return unreadable(1);
    }
    Picture edited;
    if (!editedPrimary(request, source, edited))
        return unreadable(int(source.primary) + 1);
    if (rebuilds(request, source)) {
        FormatKeeping::Written written = rebuiltAround(request, source, edited);
        if (!written.bytes.isEmpty())
            return written;
    }
    return encodedWhole(request, source, edited);
}

} // namespace HeifSave
