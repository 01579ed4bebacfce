/*
 * Allocates pixel and working memory for decoders and refuses sizes past the image readers'
 * allocation limit. On Linux, blocks of kMappedMinimumBytes or more come from an anonymous mapping
 * aligned to a 2 MiB huge page and advised for huge pages. The QImage or shared_ptr then carries a
 * deleter that unmaps it. Smaller blocks, other systems and failed mappings fall back to the heap.
 */
#include "model/media/imagebuffer.h"

#include "model/media/imagereaderlimits.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>
#include <new>

namespace ImageBuffer {

namespace {

#ifdef Q_OS_LINUX
constexpr size_t kHugePage = size_t(2) << 20;

struct Mapping {
    void *start;
    size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// Anonymous memory aligned to a huge page, with huge pages asked for; null when mapping fails.
Mapping *mapAligned(size_t bytes)
{
    // length rounds bytes up to whole huge pages, and one extra huge page is mapped so that an
    // aligned start lies inside the mapping: 5 MiB gives a length of 6 MiB and maps 8 MiB.
    const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void *raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto rawAddress = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (rawAddress + kHugePage - 1) / kHugePage * kHugePage;
    // The unused head before the aligned start and the tail past start + length are unmapped,
    // which leaves exactly length bytes mapped.
    const size_t head = start - rawAddress;
    if (head > 0)
        munmap(raw, head);
    if (kHugePage - head > 0)
        munmap(reinterpret_cast<void *>(start + length), kHugePage - head);
    madvise(reinterpret_cast<void *>(start), length, MADV_HUGEPAGE);
    auto *mapping = new (std::nothrow) Mapping{reinterpret_cast<void *>(start), length};
    if (mapping == nullptr)
        munmap(reinterpret_cast<void *>(start), length);
    return mapping;
}
#endif

QImage allocateImage(QSize size, QImage::Format format, bool cleared)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows are padded to 32 bits, as QImage pads its own: 3 pixels of 24 bits take 72 bits,
    // rounded up to 96, so 12 bytes.
    const qint64 bytesPerLine = (qint64(size.width()) * depth + 31) / 32 * 4;
    const qint64 bytes = bytesPerLine * size.height();
    if (depth <= 0 || bytes > ImageReaderLimits::allocationLimitBytes)
        return {};
#ifdef Q_OS_LINUX
    if (bytes >= qint64(kMappedMinimumBytes)) {
        if (Mapping *mapping = mapAligned(size_t(bytes))) {
            QImage image(static_cast<uchar *>(mapping->start), size.width(), size.height(), bytesPerLine, format,
                         unmap, mapping);
            if (image.isNull())
                unmap(mapping);
            return image;
        }
    }
#endif
    QImage image(size, format);
    // A fresh mapping is zero already; memory from the heap is not.
    if (cleared && !image.isNull())
        image.fill(0);
    return image;
}

} // namespace

QImage allocate(QSize size, QImage::Format format)
{
    return allocateImage(size, format, false);
}

QImage allocateCleared(QSize size, QImage::Format format)
{
    return allocateImage(size, format, true);
}

std::shared_ptr<uint8_t[]> allocateBytes(size_t bytes) noexcept
{
    if (bytes == 0 || bytes > size_t(ImageReaderLimits::allocationLimitBytes))
        return {};
    // The shared count needs memory of its own; where there is none, the block is given back.
    try {
#ifdef Q_OS_LINUX
        if (bytes >= kMappedMinimumBytes) {
            if (Mapping *mapping = mapAligned(bytes))
                return {static_cast<uint8_t *>(mapping->start), [mapping](uint8_t *) { unmap(mapping); }};
        }
#endif
        uint8_t *const block = new (std::nothrow) uint8_t[bytes];
        if (block == nullptr)
            return {};
        return std::shared_ptr<uint8_t[]>(block);
    } catch (const std::bad_alloc &) {
        return {};
    }
}

} // namespace ImageBuffer
