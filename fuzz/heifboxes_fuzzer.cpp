// The box reader and writer of a HEIF save (model/media/save/heif/heifboxes.h) on hostile files,
// held against libheif. A save rebuilds only files libheif reads; for each such input it asserts:
// - the reader finds libheif's primary item and every top-level image libheif lists;
// - the file rebuilt as it stands is no larger than a few times the input, and libheif reads it
//   with the same primary, the same top-level images of the same sizes, transparency and
//   thumbnails, and the same metadata byte for byte;
// - the file rebuilt around another primary (a small HEIC made once) is read by libheif with that
//   primary, and every other top-level image as it was.
// A file the reader refuses is not rebuilt; libheif may read it (the save then encodes every
// image again), which is no fault.
#include "model/media/save/heif/heifboxes.h"

#include <QByteArray>

#include <libheif/heif.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

struct ContextFree {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "HEIF boxes: %s\n", what);
    std::abort();
}

// What libheif reads of an image, and the metadata it holds.
struct ImageFacts {
    heif_item_id id = 0;
    int width = 0;
    int height = 0;
    bool alpha = false;
    int thumbnails = 0;
    std::vector<QByteArray> metadata;

    bool operator==(const ImageFacts &other) const = default;
};

struct FileFacts {
    heif_item_id primary = 0;
    std::vector<ImageFacts> images;
};

Context contextOf(const QByteArray &file)
{
    Context context(heif_context_alloc());
    heif_context_set_maximum_image_size_limit(context.get(), 1 << 14);
    if (heif_context_read_from_memory_without_copy(context.get(), file.constData(), size_t(file.size()), nullptr).code
        != heif_error_Ok)
        return {};
    return context;
}

// What libheif reads in file; false where it does not read it.
bool factsOf(const QByteArray &file, FileFacts &facts)
{
    const Context context = contextOf(file);
    if (!context || heif_context_get_primary_image_ID(context.get(), &facts.primary).code != heif_error_Ok)
        return false;
    const int count = heif_context_get_number_of_top_level_images(context.get());
    std::vector<heif_item_id> ids(size_t(std::max(0, count)));
    ids.resize(size_t(std::max(0, heif_context_get_list_of_top_level_image_IDs(context.get(), ids.data(), count))));
    for (const heif_item_id id : ids) {
        heif_image_handle *handle = nullptr;
        if (heif_context_get_image_handle(context.get(), id, &handle).code != heif_error_Ok)
            return false;
        ImageFacts image;
        image.id = id;
        image.width = heif_image_handle_get_width(handle);
        image.height = heif_image_handle_get_height(handle);
        image.alpha = heif_image_handle_has_alpha_channel(handle);
        image.thumbnails = heif_image_handle_get_number_of_thumbnails(handle);
        const int blocks = heif_image_handle_get_number_of_metadata_blocks(handle, nullptr);
        std::vector<heif_item_id> metadata(size_t(std::max(0, blocks)));
        metadata.resize(size_t(std::max(0, heif_image_handle_get_list_of_metadata_block_IDs(handle, nullptr, metadata.data(), blocks))));
        for (const heif_item_id block : metadata) {
            const size_t size = heif_image_handle_get_metadata_size(handle, block);
            QByteArray bytes(qsizetype(std::min<size_t>(size, size_t(file.size()))), '\0');
            if (size <= size_t(file.size()) && heif_image_handle_get_metadata(handle, block, bytes.data()).code == heif_error_Ok)
                image.metadata.push_back(bytes);
            else
                image.metadata.push_back("(unread)");
        }
        heif_image_handle_release(handle);
        facts.images.push_back(std::move(image));
    }
    return true;
}

heif_error appended(heif_context *, const void *data, size_t size, void *bytes)
{
    static_cast<QByteArray *>(bytes)->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// A HEIC of one grey picture of 24 x 16, made once: the edited primary every input is rebuilt
// around.
const QByteArray &patch()
{
    static const QByteArray bytes = [] {
        QByteArray file;
        Context context(heif_context_alloc());
        heif_encoder *encoder = nullptr;
        heif_image *image = nullptr;
        if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code != heif_error_Ok
            || heif_image_create(24, 16, heif_colorspace_monochrome, heif_chroma_monochrome, &image).code != heif_error_Ok)
            fail("no HEVC encoder");
        heif_image_add_plane(image, heif_channel_Y, 24, 16, 8);
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_Y, &stride);
        for (int y = 0; y < 16; ++y)
            std::fill(plane + y * stride, plane + y * stride + 24, uint8_t(100));
        heif_context_encode_image(context.get(), image, encoder, nullptr, nullptr);
        heif_writer writer{};
        writer.writer_api_version = 1;
        writer.write = appended;
        heif_context_write(context.get(), &writer, &file);
        heif_image_release(image);
        heif_encoder_release(encoder);
        return file;
    }();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    FileFacts source;
    HeifBoxes::Layout layout;
    if (!factsOf(file, source) || !HeifBoxes::read(file, layout))
        return 0;
    if (layout.primary != source.primary)
        fail("the primary is not libheif's");
    for (const ImageFacts &image : source.images) {
        if (!layout.item(image.id))
            fail("an image libheif lists is not among the items");
    }

    QByteArray why;
    const QByteArray same = HeifBoxes::rebuilt(file, layout, nullptr, nullptr, why);
    if (same.isEmpty())
        return 0;
    if (same.size() > 3 * file.size() + 4096)
        fail("the file rebuilt as it stands is far larger than the input");
    FileFacts back;
    if (!factsOf(same, back))
        fail("libheif does not read the file rebuilt as it stands");
    if (back.primary != source.primary || back.images != source.images)
        fail("the file rebuilt as it stands holds other images or metadata");

    HeifBoxes::Layout patchLayout;
    if (!HeifBoxes::read(patch(), patchLayout))
        fail("the patch does not read");
    const QByteArray around = HeifBoxes::rebuilt(file, layout, &patch(), &patchLayout, why);
    if (around.isEmpty())
        return 0;
    FileFacts rebuilt;
    if (!factsOf(around, rebuilt) || rebuilt.primary != source.primary)
        fail("libheif does not read the file rebuilt around another primary with it");
    const std::set<quint32> replaced = HeifBoxes::primaryGroup(layout);
    for (const ImageFacts &image : rebuilt.images) {
        if (image.id == rebuilt.primary && (image.width != 24 || image.height != 16))
            fail("the primary of the file rebuilt is not the new one");
    }
    for (const ImageFacts &image : source.images) {
        if (replaced.count(image.id))
            continue;
        const bool kept = std::any_of(rebuilt.images.cbegin(), rebuilt.images.cend(), [&image](const ImageFacts &each) {
            return each.id == image.id && each.width == image.width && each.height == image.height && each.alpha == image.alpha;
        });
        if (!kept)
            fail("an image besides the primary was not kept");
    }
    return 0;
}
