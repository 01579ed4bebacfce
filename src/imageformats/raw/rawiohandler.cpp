#include "imageformats/raw/rawiohandler.h"

#include "imageformats/logging.h"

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
    QSize defaultSize{-1, -1};
    QSize scaledSize{-1, -1};
};

namespace {

bool isQuarterTurn(int flip)
{
    return flip == 5 || flip == 6;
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
    const libraw_image_sizes_t &sizes = state.raw->imgdata.sizes;
    state.defaultSize = QSize(sizes.width, sizes.height);
    if (isQuarterTurn(sizes.flip))
        state.defaultSize.transpose();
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

QImage oriented(const QImage &image, int flip)
{
    int angle = 0;
    if (flip == 3)
        angle = 180;
    else if (flip == 5)
        angle = -90;
    else if (flip == 6)
        angle = 90;
    if (angle == 0 || image.isNull())
        return image;
    return image.transformed(QTransform().rotate(angle), Qt::FastTransformation);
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
    LibRaw &raw = *m_state->raw;
    const QSize target = (m_state->scaledSize.width() >= 0 && m_state->scaledSize.height() >= 0)
                             ? m_state->scaledSize
                             : m_state->defaultSize;
    const int flip = raw.imgdata.sizes.flip;
    // The preview is stored as the sensor lies; the target is upright.
    QSize preview(raw.imgdata.thumbnail.twidth, raw.imgdata.thumbnail.theight);
    if (isQuarterTurn(flip))
        preview.transpose();

    libraw_processed_image_t *mem = nullptr;
    int error = 0;
    QImage decoded;
    const bool usePreview = preview.width() > target.width() || preview.height() > target.height();
    if (usePreview) {
        qCDebug(lcFormats) << "Using thumbnail";
        if (raw.unpack_thumb() == LIBRAW_SUCCESS)
            mem = raw.dcraw_make_mem_thumb(&error);
    } else {
        qCDebug(lcFormats) << "Decoding raw data";
        if (raw.unpack() == LIBRAW_SUCCESS && raw.dcraw_process() == LIBRAW_SUCCESS) {
            decoded = developedImage(raw);
            if (decoded.isNull())
                mem = raw.dcraw_make_mem_image(&error);
        }
    }
    if (!mem && decoded.isNull())
        return false;

    if (!mem) {
        // Developed straight into the picture.
    } else if (mem->type == LIBRAW_IMAGE_JPEG) {
        decoded.loadFromData(mem->data, int(qMin<quint64>(mem->data_size, INT_MAX)), "JPEG");
        decoded = oriented(decoded, flip);
    } else if (mem->type == LIBRAW_IMAGE_BITMAP) {
        decoded = bitmapToImage(*mem);
        // A developed image comes upright from LibRaw; a bitmap preview, like a JPEG one, is
        // stored as the sensor lies.
        if (usePreview)
            decoded = oriented(decoded, flip);
    }
    if (mem)
        LibRaw::dcraw_clear_mem(mem);
    if (decoded.isNull())
        return false;
    if (decoded.format() != QImage::Format_RGB32)
        decoded = decoded.convertToFormat(QImage::Format_RGB32);
    if (target.isValid() && !target.isEmpty() && decoded.size() != target)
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
    return option == Size || option == ScaledSize || option == ImageFormat;
}
