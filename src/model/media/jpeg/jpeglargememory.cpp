#include "model/media/jpeg/jpeglargememory.h"

#include "model/media/imagebuffer.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

struct Mappings {
    std::mutex mutex;
    // By the address handed to libjpeg: the memory that backs it.
    std::unordered_map<const void *, std::shared_ptr<uint8_t[]>> held;
    size_t soFar = 0;
};

std::atomic<bool> g_recordFails{false};

// Never destroyed: a decode thread may still free a block while the program exits.
Mappings &mappings()
{
    static auto *const all = new Mappings;
    return *all;
}

} // namespace

namespace JpegLargeMemory {

size_t mappedSoFar()
{
    Mappings &all = mappings();
    const std::lock_guard lock(all.mutex);
    return all.soFar;
}

size_t mappedHeld()
{
    Mappings &all = mappings();
    const std::lock_guard lock(all.mutex);
    return all.held.size();
}

void setRecordFails(bool fails)
{
    g_recordFails = fails;
}

} // namespace JpegLargeMemory

// libjpeg's system layer, with its own signatures (the first argument is the library's common
// state, unused here). A block beyond the readers' allocation limit, or one no mapping can be
// had for, comes from malloc as before; libjpeg reports a null block as running out of memory.
// Both are called from C: nothing may be thrown through libjpeg's frames or those of the
// reader that called it.
extern "C" {

void *jpeg_get_large(void *, size_t bytes) noexcept
{
    try {
        // Made before any block is handed out: giving one back never needs memory.
        Mappings &all = mappings();
        // A smaller block would come from the heap anyway, and is left to malloc untracked.
        if (bytes < ImageBuffer::kMappedMinimumBytes)
            return std::malloc(bytes);
        std::shared_ptr<uint8_t[]> block = ImageBuffer::allocateBytes(bytes);
        if (!block)
            return std::malloc(bytes);
        void *const start = block.get();
        const std::lock_guard lock(all.mutex);
        if (g_recordFails.load(std::memory_order_relaxed))
            throw std::bad_alloc();
        all.held.emplace(start, std::move(block));
        ++all.soFar;
        return start;
    } catch (const std::bad_alloc &) {
        // Without room for its record a block goes again, after the lock, and libjpeg fails the
        // read for want of memory.
        return nullptr;
    }
}

void jpeg_free_large(void *, void *object, size_t) noexcept
{
    if (object == nullptr)
        return;
    std::shared_ptr<uint8_t[]> block;
    {
        Mappings &all = mappings();
        const std::lock_guard lock(all.mutex);
        const auto found = all.held.find(object);
        if (found != all.held.end()) {
            block = std::move(found->second);
            all.held.erase(found);
        }
    }
    // The mapping goes with the last reference, outside the lock.
    if (!block)
        std::free(object);
}

} // extern "C"
