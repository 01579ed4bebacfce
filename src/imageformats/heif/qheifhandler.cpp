/*
 * Reads HEIF and HEIC pictures through libheif and writes them with its HEVC encoder. loadContext
 * reads the whole file once into a HeifReadState holding the bytes libheif reads in place, the
 * context, the IDs of the top-level images, and the index of the one to read, which starts at the
 * primary image. read, option and imageCount load that state on demand and then work on the handle
 * of the current image; jumpToImage only moves the index. When a scaled size is set, read may
 * decode an embedded thumbnail instead of the full picture, and brings whatever it decoded to that
 * size.
 */
#include "imageformats/heif/qheifhandler.h"

#include "imageformats/allocationlimit.h"
#include "imageformats/logging.h"
#include "imageformats/reducedpreview.h"

#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QVariant>

#include <libheif/heif.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

// Everything loadContext builds. It is kept whole or not at all, so a non-null m_readState always
// has a context and a currentIndex inside imageIds.
struct HeifReadState
{
    QByteArray fileData; // libheif reads it in place
    // Declared after fileData, so it is destroyed first and never outlives the bytes it reads;
    // heif_context_free is its deleter.
    std::shared_ptr<heif_context> context;
    // The top-level images in libheif's order; indexes into this list are the image numbers
    // jumpToImage takes.
    std::vector<heif_item_id> imageIds;
    // Position in imageIds of the image read next.
    int currentIndex = 0;
};

namespace {

// An error handed back to heif_context_write; message must outlive the call, which string literals
// do.
heif_error writerError(const char *message)
{
    return {heif_error_Encoding_error, heif_suberror_Cannot_write_output_data, message};
}

// The write callback of heif_context_write, with the device as userData; each block is written
// whole or the write fails.
heif_error heifDeviceWriter(heif_context *, const void *data, size_t size, void *userData)
{
    auto *device = static_cast<QIODevice *>(userData);
    // Guards the conversion to the qint64 that QIODevice::write takes.
    if (size > size_t(std::numeric_limits<qint64>::max()))
        return writerError("size too big");
    const qint64 written = device->write(static_cast<const char *>(data), qint64(size));
    if (written != qint64(size))
        return writerError("not all data written");
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// The cleanup function for the QImage built in decodeHandle, called when that image's last copy is
// gone.
void releaseHeifImage(void *image)
{
    heif_image_release(static_cast<heif_image *>(image));
}

using HandlePointer = std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)>;

// Every handle taken from libheif goes through this, so it is released on every path; a null
// handle is allowed.
HandlePointer ownedHandle(heif_image_handle *handle)
{
    return HandlePointer(handle, heif_image_handle_release);
}

QSize handleSize(const heif_image_handle *handle)
{
    return QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
}

// The picture of handle decoded, turned and cropped by its own boxes; false when it cannot be.
bool decodeHandle(heif_image_handle *handle, QImage *image)
{
    // Checked from the handle's size before any pixel is decoded.
    if (!AllocationLimit::fits(heif_image_handle_get_width(handle),
                             heif_image_handle_get_height(handle))) {
        qCWarning(lcFormats) << "QHeifHandler::read() image larger than the allocation limit:"
                             << heif_image_handle_get_width(handle)
                             << heif_image_handle_get_height(handle);
        return false;
    }
    heif_image *decoded = nullptr;
    // Asked for as interleaved RGBA, so one plane holds all four channels.
    const heif_error error = heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                                               heif_chroma_interleaved_RGBA, nullptr);
    if (error.code != heif_error_Ok || !decoded) {
        qCDebug(lcFormats) << "QHeifHandler::read() failed to decode image:" << error.message;
        return false;
    }
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    if (width < 0 || height < 0) {
        qCWarning(lcFormats) << "QHeifHandler::read() invalid image size:" << width << "x"
                             << height;
        heif_image_release(decoded);
        return false;
    }
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(decoded, heif_channel_interleaved,
                                                         &stride);
    if (!plane) {
        qCWarning(lcFormats) << "QHeifHandler::read() pixel data not found";
        heif_image_release(decoded);
        return false;
    }
    if (stride <= 0) {
        qCWarning(lcFormats) << "QHeifHandler::read() invalid stride:" << stride;
        heif_image_release(decoded);
        return false;
    }
    // libheif may answer with RGB instead; the QImage format follows the chroma it reports.
    const QImage::Format format = heif_image_get_chroma_format(decoded)
                                          == heif_chroma_interleaved_RGB
                                      ? QImage::Format_RGB888
                                      : QImage::Format_RGBA8888;
    *image = QImage(plane, width, height, stride, format, releaseHeifImage, decoded);
    // From here the QImage owns decoded: it reads the plane in place, and releaseHeifImage frees
    // it.
    return true;
}

// Of the thumbnails of handle, the one that stands in for the largest read, and that read's
// size; a null handle when none stands in for any.
std::pair<HandlePointer, QSize> bestThumbnail(heif_image_handle *handle)
{
    // Starts empty, so a picture without thumbnails, or with none that stands in for any read,
    // returns a null handle and an invalid size.
    std::pair<HandlePointer, QSize> best(ownedHandle(nullptr), QSize());
    const int count = heif_image_handle_get_number_of_thumbnails(handle);
    if (count <= 0)
        return best;
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    // The list may hold fewer IDs than counted; a negative answer empties it.
    ids.resize(size_t(qMax(0, heif_image_handle_get_list_of_thumbnail_IDs(handle, ids.data(),
                                                                         count))));
    const QSize full = handleSize(handle);
    for (const heif_item_id id : ids) {
        heif_image_handle *thumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(handle, id, &thumbnail).code != heif_error_Ok
            || !thumbnail)
            continue;
        HandlePointer owned = ownedHandle(thumbnail);
        // Its size as decoded: libheif turns and crops a thumbnail by its own boxes, so one
        // stored without the picture's quarter turn shows in its shape, and stands in for none.
        const QSize reach = ReducedPreview::reach(full, handleSize(thumbnail));
        // Among the thumbnails with a valid reach the widest wins; assigning to best releases the
        // handle it replaces.
        if (reach.isValid()
            && (!best.second.isValid() || reach.width() > best.second.width()))
            best = {std::move(owned), reach};
    }
    return best;
}

} // namespace

QHeifHandler::QHeifHandler() = default;
QHeifHandler::~QHeifHandler() = default;

// Maps the major brand to an index into canRead's format names: 1 heif, 2 heifs, 3 heic, 4 heics,
// and 0 for any other brand or a file shorter than 12 bytes.
int QHeifHandler::heifBrandFormat(QIODevice *device)
{
    if (!device)
        return 0;
    const QByteArray head = device->peek(12);
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return 0;
    const QByteArray brand = head.mid(8, 4);
    if (brand == "mif1")
        return 1;
    if (brand == "msf1")
        return 2;
    if (brand == "heic" || brand == "heix")
        return 3;
    if (brand == "hevc" || brand == "hevx")
        return 4;
    return 0;
}

bool QHeifHandler::canRead() const
{
    // Index 0 is never looked up: brand 0 returns first.
    static const char *const formats[] = {nullptr, "heif", "heifs", "heic", "heics"};
    const int brand = heifBrandFormat(device());
    if (brand == 0)
        return false;
    // canRead is const in QImageIOHandler, yet it records the format the brand names.
    const_cast<QHeifHandler *>(this)->setFormat(formats[brand]);
    return true;
}

void QHeifHandler::loadContext() const
{
    if (!device())
        return;
    // Loaded once; the state then stays for the handler's life.
    if (m_readState) {
        qCDebug(lcFormats) << "QHeifHandler::loadContext() fcontext already loaded";
        return;
    }
    // The size is checked before readAll; a sequential device cannot report it and is read whole.
    if (!device()->isSequential() && device()->size() - device()->pos() > AllocationLimit::bytes()) {
        qCWarning(lcFormats) << "QHeifHandler::loadContext() file larger than the allocation limit";
        return;
    }
    // Built aside and moved into m_readState only at the end: any return before that leaves
    // m_readState null, and the next call starts over.
    auto state = std::make_unique<HeifReadState>();
    state->fileData = device()->readAll();
    if (state->fileData.isEmpty()) {
        qCDebug(lcFormats) << "QHeifHandler::loadContext() failed to read file data";
        return;
    }
    heif_context *context = heif_context_alloc();
    if (!context) {
        qCDebug(lcFormats) << "QHeifHandler::loadContext() failed to alloc context";
        return;
    }
    // From here the context is freed with the state, on the early returns below as well.
    state->context.reset(context, heif_context_free);
    // libheif refuses images beyond this edge before it allocates anything for them.
    heif_context_set_maximum_image_size_limit(
        context, int(qMin<qint64>(std::sqrt(double(AllocationLimit::bytes() / 4)), INT_MAX)));
    // The edge limit set just above is the square root of the pixels that fit: a 256 MiB limit
    // gives 67,108,864 pixels, an edge of 8192. The file is read without a copy, which fileData in
    // the same state keeps alive.
    heif_error error = heif_context_read_from_memory_without_copy(
        context, state->fileData.constData(), size_t(state->fileData.size()), nullptr);
    if (error.code != heif_error_Ok) {
        qCDebug(lcFormats) << "QHeifHandler::loadContext() failed to read context:"
                           << error.message;
        return;
    }
    // Only top-level images count; a thumbnail is reached through the handle of the picture it
    // belongs to.
    const int count = heif_context_get_number_of_top_level_images(context);
    if (count <= 0) {
        qCDebug(lcFormats) << "QHeifHandler::loadContext() primary image not found in id list";
        return;
    }
    state->imageIds.resize(size_t(count));
    const int listed = heif_context_get_list_of_top_level_image_IDs(context,
                                                                    state->imageIds.data(), count);
    // libheif may list fewer IDs than it counted; the list is cut to what it filled.
    state->imageIds.resize(size_t(qMax(0, listed)));
    heif_item_id primary = 0;
    error = heif_context_get_primary_image_ID(context, &primary);
    if (error.code != heif_error_Ok) {
        qCDebug(lcFormats) << "QHeifHandler::loadContext() failed to get primary ID:"
                           << error.message;
        return;
    }
    const auto found = std::find(state->imageIds.begin(), state->imageIds.end(), primary);
    if (found == state->imageIds.end()) {
        qCDebug(lcFormats) << "QHeifHandler::loadContext() primary image not found in id list";
        return;
    }
    // The primary image is the one read first, even when it is not first in the list.
    state->currentIndex = int(found - state->imageIds.begin());
    m_readState = std::move(state);
}

// Loads the state first and gives a null handle when there is none. Each call asks libheif for a
// fresh handle, which the returned HandlePointer releases.
HandlePointer QHeifHandler::currentHandle() const
{
    loadContext();
    if (!m_readState)
        return ownedHandle(nullptr);
    heif_image_handle *handle = nullptr;
    const heif_error error = heif_context_get_image_handle(
        m_readState->context.get(), m_readState->imageIds[size_t(m_readState->currentIndex)],
        &handle);
    if (error.code != heif_error_Ok || !handle) {
        qCDebug(lcFormats) << "QHeifHandler: failed to get image handle:" << error.message;
        return ownedHandle(nullptr);
    }
    return ownedHandle(handle);
}

bool QHeifHandler::read(QImage *image)
{
    if (!image) {
        qCWarning(lcFormats) << "QHeifHandler::read() QImage to read into is null";
        return false;
    }
    const HandlePointer handle = currentHandle();
    if (!handle) {
        qCWarning(lcFormats) << "QHeifHandler::read() no picture to read";
        return false;
    }
    // A scaled size with a zero or negative edge counts as none, and the picture is read at its
    // stored size.
    const bool scaled = m_scaledSize.isValid() && !m_scaledSize.isEmpty();
    QImage decoded;
    if (scaled) {
        // A thumbnail that stands in for the size asked is decoded instead of the picture; one
        // that does not decode leaves decoded null, and the picture to be.
        const std::pair<HandlePointer, QSize> thumbnail = bestThumbnail(handle.get());
        // ReducedPreview decides from the thumbnail's reach whether it serves the size asked; the
        // thumbnail is decoded only then.
        if (ReducedPreview::serves(thumbnail.second, m_scaledSize))
            decodeHandle(thumbnail.first.get(), &decoded);
    }
    // Also reached when no thumbnail served or the chosen one failed to decode.
    if (decoded.isNull() && !decodeHandle(handle.get(), &decoded))
        return false;
    // Either source is brought to exactly the size asked, the aspect ratio not kept: a 512 x 384
    // thumbnail asked at 400 x 300 is scaled down the same way a full picture would be.
    if (scaled && decoded.size() != m_scaledSize)
        decoded = decoded.scaled(m_scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = decoded;
    // decodeHandle can succeed with a zero edge, which gives a null image and so false.
    return !image->isNull();
}

bool QHeifHandler::write(const QImage &image)
{
    if (!device()) {
        qCWarning(lcFormats) << "QHeifHandler::write() device null before write";
        return false;
    }
    if (image.isNull()) {
        qCWarning(lcFormats) << "QHeifHandler::write() source image is null";
        return false;
    }
    // One byte per channel in R, G, B, A order, the layout of libheif's interleaved RGBA plane.
    const QImage source = image.convertToFormat(QImage::Format_RGBA8888);
    if (source.isNull() || source.width() < 0 || source.height() < 0) {
        qCWarning(lcFormats) << "QHeifHandler::write() source image format conversion failed";
        return false;
    }
    heif_image *target = nullptr;
    heif_error error = heif_image_create(source.width(), source.height(), heif_colorspace_RGB,
                                         heif_chroma_interleaved_RGBA, &target);
    if (error.code != heif_error_Ok || !target) {
        qCWarning(lcFormats) << "QHeifHandler::write() dest image creation failed:"
                             << error.message;
        return false;
    }
    std::unique_ptr<heif_image, decltype(&heif_image_release)> targetGuard(target,
                                                                          heif_image_release);
    error = heif_image_add_plane(target, heif_channel_interleaved, source.width(),
                                 source.height(), 32);
    if (error.code != heif_error_Ok) {
        qCDebug(lcFormats) << "QHeifHandler::write() failed to add image plane:" << error.message;
        return false;
    }
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(target, heif_channel_interleaved, &stride);
    if (!plane) {
        qCWarning(lcFormats) << "QHeifHandler::write() could not get libheif image plane";
        return false;
    }
    if (stride < 1) {
        qCWarning(lcFormats) << "QHeifHandler::write() invalid destination stride:" << stride;
        return false;
    }
    const qsizetype sourceStride = source.bytesPerLine();
    if (sourceStride < 1) {
        qCWarning(lcFormats) << "QHeifHandler::write() invalid source image stride:"
                             << sourceStride;
        return false;
    }
    // Each source row is copied whole into a destination row, so a shorter destination row would
    // be overrun.
    if (stride < sourceStride) {
        qCWarning(lcFormats) << "QHeifHandler::write() source line larger than destination";
        return false;
    }
    // Copied row by row because the two strides may differ; any padding at the end of a
    // destination row is left as libheif made it.
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, source.constScanLine(y), size_t(sourceStride));

    heif_encoder *encoder = nullptr;
    // A null context asks libheif for any HEVC encoder it was built with.
    error = heif_context_get_encoder_for_format(nullptr, heif_compression_HEVC, &encoder);
    if (error.code != heif_error_Ok || !encoder) {
        qCWarning(lcFormats) << "QHeifHandler::write() failed to get encoder:" << error.message;
        return false;
    }
    std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoderGuard(
        encoder, heif_encoder_release);
    // m_quality holds the value setOption last accepted, from 0 to 100.
    error = heif_encoder_set_lossy_quality(encoder, m_quality);
    if (error.code != heif_error_Ok) {
        qCWarning(lcFormats) << "QHeifHandler::write() failed to set quality:" << error.message;
        return false;
    }
    heif_context *context = heif_context_alloc();
    if (!context) {
        qCWarning(lcFormats) << "QHeifHandler::write() failed to alloc context";
        return false;
    }
    std::unique_ptr<heif_context, decltype(&heif_context_free)> contextGuard(context,
                                                                            heif_context_free);
    heif_image_handle *handle = nullptr;
    // The image is encoded into the context, which keeps it for heif_context_write.
    error = heif_context_encode_image(context, target, encoder, nullptr, &handle);
    if (error.code != heif_error_Ok || !handle) {
        qCWarning(lcFormats) << "QHeifHandler::write() failed to encode image:" << error.message;
        return false;
    }
    // Released at once: the context keeps the encoded image, and the handle is not needed to write
    // it.
    heif_image_handle_release(handle);
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = heifDeviceWriter;
    // libheif calls heifDeviceWriter with the device as its user data; a short write ends here
    // with an error.
    error = heif_context_write(context, &writer, device());
    if (error.code != heif_error_Ok) {
        qCWarning(lcFormats) << "QHeifHandler::write() failed to write image:" << error.message;
        return false;
    }
    return true;
}

QVariant QHeifHandler::option(ImageOption option) const
{
    // On a sequential device every option but Animation is refused here; of the rest, only
    // ScaledSize, Size and Description give a value.
    if (!supportsOption(option))
        return {};
    if (option == ScaledSize)
        return m_scaledSize;
    if (option != Size && option != Description)
        return {};
    const HandlePointer handle = currentHandle();
    if (!handle)
        return {};
    if (option == Description)
        return ReducedPreview::description(bestThumbnail(handle.get()).second);
    // The current image's size as stored in the file.
    return handleSize(handle.get());
}

void QHeifHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize) {
        // An invalid or empty size turns scaling off in read.
        m_scaledSize = value.toSize();
        return;
    }
    if (option != Quality)
        return;
    bool ok = false;
    const int quality = value.toInt(&ok);
    // A quality outside 0 to 100, or one that is not a number, leaves the previous quality in
    // place.
    if (ok && quality >= 0 && quality <= 100)
        m_quality = quality;
}

bool QHeifHandler::supportsOption(ImageOption option) const
{
    if (option == Animation)
        return true;
    // These options need a device that can seek.
    if (option == Size || option == Quality || option == ScaledSize || option == Description)
        return device() && !device()->isSequential();
    return false;
}

bool QHeifHandler::jumpToNextImage()
{
    // Works from the state an earlier call loaded; before one, the move is refused.
    if (!m_readState) {
        qCDebug(lcFormats) << "QHeifHandler::jumpToNextImage() failed to create context";
        return false;
    }
    return jumpToImage(m_readState->currentIndex + 1);
}

bool QHeifHandler::jumpToImage(int imageNumber)
{
    loadContext();
    if (!m_readState) {
        qCDebug(lcFormats) << "QHeifHandler::jumpToImage() failed to create context";
        return false;
    }
    // Image numbers are indexes into imageIds; a number out of range leaves the current image
    // unchanged.
    if (imageNumber < 0 || size_t(imageNumber) >= m_readState->imageIds.size()) {
        qCDebug(lcFormats) << "QHeifHandler::jumpToImage() error";
        return false;
    }
    m_readState->currentIndex = imageNumber;
    return true;
}

int QHeifHandler::loopCount() const
{
    // -1 asks for endless looping whenever the file holds several images.
    return -1;
}

int QHeifHandler::imageCount() const
{
    // Counts top-level images; a file that cannot be loaded gives 0.
    loadContext();
    if (!m_readState) {
        qCDebug(lcFormats) << "QHeifHandler::imageCount() error";
        return 0;
    }
    return int(m_readState->imageIds.size());
}

int QHeifHandler::nextImageDelay() const
{
    // Every image is shown for 100 ms.
    return 100;
}

int QHeifHandler::currentImageNumber() const
{
    // Before the state is loaded there is no current image, so -1.
    if (!m_readState) {
        qCDebug(lcFormats) << "QHeifHandler::currentImageNumber() error";
        return -1;
    }
    return m_readState->currentIndex;
}
