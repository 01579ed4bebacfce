#include "imageformats/raw/rawiohandler.h"

#include "imageformats/allocationlimit.h"
#include "imageformats/logging.h"
#include "imageformats/reducedpreview.h"

#include <QBuffer>
#include <QImageReader>
#include <QIODevice>
#include <QTransform>
#include <QVariant>

#include <libraw/libraw.h>

#include <cstring>

struct RawHandlerState
{
    std::unique_ptr<LibRaw> raw;
    QByteArray bytes;
    // The developed picture's size, upright.
    QSize defaultSize{-1, -1};
    QSize scaledSize{-1, -1};
    // The camera's preview: looked for once, on the first question that needs it; its size as
    // stored, and the largest read it stands in for (invalid: none).
    bool previewLooked = false;
    QSize previewSize;
    QSize previewReach;
};

namespace {

// LibRaw's orientation: bit 4 swaps rows and columns (after the mirrors below), bit 2 mirrors
// top to bottom, bit 1 left to right. 3 is a half turn, 5 and 6 quarter turns.
int orientation(const LibRaw &raw)
{
    return raw.imgdata.sizes.flip & 7;
}

bool isQuarterTurn(int flip)
{
    return (flip & 4) != 0;
}

// LibRaw's own allocation ceiling follows the readers' limit, so a crafted header cannot make
// it reserve more than any other image reader of the process may.
unsigned libRawMemoryLimitMiB()
{
    const int limit = QImageReader::allocationLimit();
    if (limit <= 0 || limit > LIBRAW_MAX_ALLOC_MB_DEFAULT)
        return LIBRAW_MAX_ALLOC_MB_DEFAULT;
    return unsigned(limit);
}

std::unique_ptr<LibRaw> newLibRaw()
{
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    libraw_output_params_t &params = raw->imgdata.params;
    params.four_color_rgb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    params.output_color = 1;
    params.output_tiff = 0;
    params.use_fuji_rotate = 1;
    params.green_matching = 1;
    params.max_raw_memory_mb = libRawMemoryLimitMiB();
    return raw;
}

// The size of the picture a development gives, upright. Pixels that are not square and Fuji's
// diagonal sensors are stretched or turned by the development: LibRaw works that size out, on an
// instance of its own since the one that did can develop nothing afterwards.
QSize developedSize(LibRaw &raw, const QByteArray &bytes)
{
    const libraw_image_sizes_t &sizes = raw.imgdata.sizes;
    if (sizes.pixel_aspect == 1.0 && !raw.is_fuji_rotated()) {
        const QSize size(sizes.width, sizes.height);
        return isQuarterTurn(orientation(raw)) ? size.transposed() : size;
    }
    const std::unique_ptr<LibRaw> sizing = newLibRaw();
    if (sizing->open_buffer(const_cast<char *>(bytes.constData()), size_t(bytes.size()))
            != LIBRAW_SUCCESS
        || sizing->adjust_sizes_info_only() != LIBRAW_SUCCESS)
        return {};
    return QSize(sizing->imgdata.sizes.iwidth, sizing->imgdata.sizes.iheight);
}

bool loadRawFile(RawHandlerState &state, QIODevice *device)
{
    if (!device || device->isSequential())
        return false;
    const qint64 position = device->pos();
    if (!device->seek(0))
        return false;
    if (state.raw)
        return true;
    if (device->size() <= 0 || device->size() > RawIOHandler::maxFileBytes) {
        qCWarning(lcFormats) << "RawIOHandler: file size out of range:" << device->size();
        device->seek(position);
        return false;
    }
    state.bytes = device->readAll();
    auto raw = newLibRaw();
    if (state.bytes.isEmpty()
        || raw->open_buffer(state.bytes.data(), size_t(state.bytes.size())) != LIBRAW_SUCCESS) {
        device->seek(position);
        state.bytes.clear();
        return false;
    }
    state.raw = std::move(raw);
    state.defaultSize = developedSize(*state.raw, state.bytes);
    return true;
}

// The first byte of a bitmap sample as a colour value: 16-bit samples are stored in the
// machine's order, so their high byte is the one that carries the colour.
inline uchar sampleValue(const uchar *sample, int bytesPerSample)
{
    if (bytesPerSample == 2) {
        quint16 value;
        std::memcpy(&value, sample, 2);
        return uchar(value >> 8);
    }
    return sample[0];
}

QImage bitmapToImage(const libraw_processed_image_t &mem)
{
    const int bytesPerSample = mem.bits / 8;
    const int colours = mem.colors;
    if ((bytesPerSample != 1 && bytesPerSample != 2) || colours < 1 || mem.width == 0
        || mem.height == 0)
        return {};
    const qint64 bytesPerPixel = qint64(colours) * bytesPerSample;
    if (qint64(mem.data_size) < bytesPerPixel * mem.width * mem.height)
        return {};
    QImage image;
    if (!QImageIOHandler::allocateImage(QSize(mem.width, mem.height), QImage::Format_RGB32,
                                        &image))
        return {};
    const uchar *pixel = mem.data;
    if (colours == 3 && bytesPerSample == 1) {
        // What a development gives: packed 8-bit RGB, turned into pixels in one plain loop.
        for (int y = 0; y < int(mem.height); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < int(mem.width); ++x, pixel += 3)
                line[x] = 0xff000000u | uint(pixel[0]) << 16 | uint(pixel[1]) << 8 | pixel[2];
        }
        return image;
    }
    for (int y = 0; y < int(mem.height); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < int(mem.width); ++x, pixel += bytesPerPixel) {
            if (colours == 3) {
                line[x] = qRgb(sampleValue(pixel, bytesPerSample),
                               sampleValue(pixel + bytesPerSample, bytesPerSample),
                               sampleValue(pixel + 2 * bytesPerSample, bytesPerSample));
            } else {
                const uchar grey = sampleValue(pixel, bytesPerSample);
                line[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return image;
}

// The developed picture written by LibRaw straight into the picture's scan lines, when it is
// 8-bit RGB (what the development settings above give): LibRaw packs three bytes a pixel at the
// start of each line, and each line is then widened in place to four bytes a pixel, from its end
// so that no byte is overwritten before it is read. A null picture when the development has
// another form, or the picture cannot be allocated.
QImage developedImage(LibRaw &raw)
{
    int width = 0;
    int height = 0;
    int colours = 0;
    int bits = 0;
    raw.get_mem_image_format(&width, &height, &colours, &bits);
    QImage image;
    if (colours != 3 || bits != 8 || width <= 0 || height <= 0
        || !QImageIOHandler::allocateImage(QSize(width, height), QImage::Format_RGB32, &image))
        return {};
    if (raw.copy_mem_image(image.bits(), int(image.bytesPerLine()), 0) != LIBRAW_SUCCESS)
        return {};
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = width - 1; x >= 0; --x) {
            const uchar *packed = line + 3 * qsizetype(x); // red, green, blue
            const QRgb pixel = qRgb(packed[0], packed[1], packed[2]);
            std::memcpy(line + 4 * qsizetype(x), &pixel, sizeof pixel);
        }
    }
    return image;
}

// A picture stored as the sensor lies (the preview) turned the way the development turns its
// own: mirrored first, then rows and columns swapped.
QImage oriented(const QImage &image, int flip)
{
    if (flip == 0 || image.isNull())
        return image;
    QImage result = image.mirrored((flip & 1) != 0, (flip & 2) != 0);
    if (isQuarterTurn(flip))
        result = result.transformed(QTransform(0, 1, 1, 0, 0, 0), Qt::FastTransformation);
    return result;
}

// The size of the JPEG preview's picture, from its header.
QSize jpegSize(const libraw_thumbnail_t &thumbnail)
{
    QByteArray bytes = QByteArray::fromRawData(thumbnail.thumb, qsizetype(thumbnail.tlength));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "jpeg").size();
}

// Finds the camera's preview and what it can stand in for, once. A preview that LibRaw cannot
// hand over, or of a size it does not know, stands in for nothing.
void lookForPreview(RawHandlerState &state)
{
    if (state.previewLooked || !state.raw)
        return;
    state.previewLooked = true;
    LibRaw &raw = *state.raw;
    if (raw.unpack_thumb() != LIBRAW_SUCCESS)
        return;
    const libraw_thumbnail_t &thumbnail = raw.imgdata.thumbnail;
    if (thumbnail.tformat == LIBRAW_THUMBNAIL_JPEG)
        state.previewSize = thumbnail.thumb ? jpegSize(thumbnail) : QSize();
    else if (thumbnail.tformat == LIBRAW_THUMBNAIL_BITMAP)
        state.previewSize = QSize(thumbnail.twidth, thumbnail.theight);
    // The preview is decoded whole, or at an eighth of its size at the least: its header may
    // claim any size, so one beyond the readers' allocation limit, which a picture file of that
    // size would be refused for, stands in for nothing.
    if (!AllocationLimit::fits(state.previewSize.width(), state.previewSize.height()))
        state.previewSize = QSize();
    const int flip = orientation(raw);
    state.previewReach = ReducedPreview::reach(
        state.defaultSize,
        isQuarterTurn(flip) ? state.previewSize.transposed() : state.previewSize);
}

// The preview at exactly target (upright), or a null picture when it cannot be read. A JPEG
// preview is decoded at the smallest of the decoder's own scales that covers target.
QImage previewImage(RawHandlerState &state, QSize target)
{
    LibRaw &raw = *state.raw;
    const int flip = orientation(raw);
    const libraw_thumbnail_t &thumbnail = raw.imgdata.thumbnail;
    QImage preview;
    if (thumbnail.tformat == LIBRAW_THUMBNAIL_JPEG) {
        QByteArray bytes = QByteArray::fromRawData(thumbnail.thumb, qsizetype(thumbnail.tlength));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        // Turned by the camera's orientation below, never by the preview's own.
        reader.setAutoTransform(false);
        reader.setScaledSize(isQuarterTurn(flip) ? target.transposed() : target);
        if (!reader.read(&preview))
            qCWarning(lcFormats) << "RawIOHandler: the preview does not decode:"
                                 << reader.errorString();
    } else {
        int error = 0;
        libraw_processed_image_t *mem = raw.dcraw_make_mem_thumb(&error);
        if (mem && mem->type == LIBRAW_IMAGE_BITMAP)
            preview = bitmapToImage(*mem);
        if (mem)
            LibRaw::dcraw_clear_mem(mem);
    }
    preview = oriented(preview, flip);
    if (!preview.isNull() && preview.size() != target)
        preview = preview.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return preview;
}

// The raw data developed, upright; a null picture when it does not develop.
QImage developedPicture(LibRaw &raw)
{
    if (raw.unpack() != LIBRAW_SUCCESS || raw.dcraw_process() != LIBRAW_SUCCESS)
        return {};
    QImage picture = developedImage(raw);
    if (!picture.isNull())
        return picture;
    int error = 0;
    libraw_processed_image_t *mem = raw.dcraw_make_mem_image(&error);
    if (!mem)
        return {};
    if (mem->type == LIBRAW_IMAGE_BITMAP)
        picture = bitmapToImage(*mem);
    LibRaw::dcraw_clear_mem(mem);
    return picture;
}

} // namespace

RawIOHandler::RawIOHandler()
    : m_state(std::make_unique<RawHandlerState>())
{
}

RawIOHandler::~RawIOHandler() = default;

const QList<QByteArray> &RawIOHandler::formatSuffixes()
{
    static const QList<QByteArray> suffixes = {"crw", "cr2", "cr3", "arw", "sr2", "srf",
                                               "nef", "nrw", "raf", "orf", "dng", "pef",
                                               "mrw", "x3f", "rw2", "raw"};
    return suffixes;
}

bool RawIOHandler::hasRawSignature(QIODevice *device)
{
    if (!device || device->isSequential() || device->size() > maxFileBytes)
        return false;
    const QByteArray head = device->peek(16);
    if (head.size() < 16)
        return false;
    const auto startsWith = [&head](const char *magic, int length, int at = 0) {
        return std::memcmp(head.constData() + at, magic, size_t(length)) == 0;
    };
    return startsWith("II*\0", 4) || startsWith("MM\0*", 4)        // TIFF-based: most cameras
           || startsWith("IIRO", 4) || startsWith("IIRS", 4) || startsWith("MMOR", 4) // Olympus
           || startsWith("IIU\0", 4)                                // Panasonic
           || startsWith("HEAPCCDR", 8, 6)                          // Canon CRW
           || (startsWith("ftyp", 4, 4) && startsWith("crx ", 4, 8)) // Canon CR3
           || startsWith("FUJIFILM", 8)                             // Fuji RAF
           || startsWith("\0MRM", 4)                                // Minolta MRW
           || startsWith("FOVb", 4);                                // Sigma X3F
}

bool RawIOHandler::probe(QIODevice *device)
{
    if (!hasRawSignature(device))
        return false;
    const qint64 position = device->pos();
    RawHandlerState state;
    const bool opened = loadRawFile(state, device);
    device->seek(position);
    return opened;
}

bool RawIOHandler::canRead() const
{
    // Reached by one of the plugin's keys: LibRaw decides, without the signature test of the
    // content probe (the size cap still holds).
    if (!device())
        return false;
    const qint64 position = device()->pos();
    RawHandlerState state;
    const bool opened = loadRawFile(state, device());
    device()->seek(position);
    if (!opened)
        return false;
    const_cast<RawIOHandler *>(this)->setFormat("raw");
    return true;
}

bool RawIOHandler::read(QImage *image)
{
    if (!image || !loadRawFile(*m_state, device()))
        return false;
    const bool scaled = m_state->scaledSize.isValid() && !m_state->scaledSize.isEmpty();
    const QSize target = scaled ? m_state->scaledSize : m_state->defaultSize;
    QImage decoded;
    if (scaled) {
        lookForPreview(*m_state);
        if (ReducedPreview::serves(m_state->previewReach, target))
            decoded = previewImage(*m_state, target);
    }
    // Without a preview that serves, or one that does not decode: the raw data itself.
    if (decoded.isNull())
        decoded = developedPicture(*m_state->raw);
    if (decoded.isNull())
        return false;
    if (decoded.format() != QImage::Format_RGB32)
        decoded = decoded.convertToFormat(QImage::Format_RGB32);
    if (scaled && decoded.size() != target)
        decoded = decoded.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = decoded;
    return !image->isNull();
}

QVariant RawIOHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        loadRawFile(*m_state, device());
        return m_state->defaultSize;
    case ScaledSize:
        return m_state->scaledSize;
    case Description:
        if (!loadRawFile(*m_state, device()))
            return {};
        lookForPreview(*m_state);
        return ReducedPreview::description(m_state->previewReach);
    case ImageFormat:
        return QImage::Format_RGB32;
    default:
        return {};
    }
}

void RawIOHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize)
        m_state->scaledSize = value.toSize();
}

bool RawIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat
           || option == Description;
}
