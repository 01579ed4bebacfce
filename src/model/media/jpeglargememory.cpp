#include "model/media/jpeglargememory.h"

#include "model/media/imagebuffer.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

struct Mappings {
    std::mutex mutex;
    // By the address handed to libjpeg: the memory that backs it.
    std::unordered_map<const void *, std::shared_ptr<uint8_t[]>> held;
    size_t soFar = 0;
};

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

} // namespace JpegLargeMemory

// libjpeg's system layer, with its own signatures (the first argument is the library's common
// state, unused here). A block beyond the readers' allocation limit, or one no mapping can be
// had for, comes from malloc as before; libjpeg reports a null block as running out of memory.
extern "C" {

void *jpeg_get_large(void *, size_t bytes)
{
    // A smaller block would come from the heap anyway, and is left to malloc untracked.
    if (bytes >= ImageBuffer::kMappedMinimumBytes) {
        if (std::shared_ptr<uint8_t[]> block = ImageBuffer::allocateBytes(bytes)) {
            Mappings &all = mappings();
            void *const start = block.get();
            const std::lock_guard lock(all.mutex);
            all.held.emplace(start, std::move(block));
            ++all.soFar;
            return start;
        }
    }
    return std::malloc(bytes);
}

void jpeg_free_large(void *, void *object, size_t)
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
