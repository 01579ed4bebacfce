/*
 * Replaces the C allocation functions and the global operator new and delete with wrappers that
 * call glibc's __libc_* entry points. While counting is on, and only on the thread that called
 * start(), each returned block's cost is added to a running net total and the highest total is
 * remembered. Releases subtract the same cost, so blocks taken before start() and given back while
 * counting drive the total down, even below zero. Under the address sanitizer the same interface
 * reports nothing.
 */
#include "allocationcounter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <pthread.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer supplies the allocator itself, so these replacements are left out and only the
// stubs at the end are built.
#define LUMENO_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMENO_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef LUMENO_COUNT_ALLOCATIONS
#define LUMENO_COUNT_ALLOCATIONS 1
#endif

#if LUMENO_COUNT_ALLOCATIONS

extern "C" {
// The allocator's own entry points: the wrappers below call these rather than malloc and the
// others, which they replace and would otherwise recurse into.
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
}

namespace {

// Read by every thread on each allocation; the plain fields below are written only by start() and
// by the counted thread.
std::atomic<bool> g_counting{false};
pthread_t g_thread;
std::int64_t g_bytes = 0;
std::int64_t g_peak = 0;

// The block's whole cost: what it can hold plus the allocator's header word.
inline std::int64_t cost(void *pointer)
{
    return static_cast<std::int64_t>(malloc_usable_size(pointer) + sizeof(size_t));
}

inline bool counting()
{
    return g_counting.load(std::memory_order_relaxed) && pthread_equal(pthread_self(), g_thread);
}

inline void *taken(void *pointer)
{
    if (pointer && counting()) {
        g_bytes += cost(pointer);
        g_peak = std::max(g_peak, g_bytes);
    }
    return pointer;
}

inline void given(void *pointer)
{
    if (pointer && counting())
        g_bytes -= cost(pointer);
}

void *allocate(size_t size, size_t alignment)
{
    // Alignments beyond what malloc guarantees go to memalign: with a 16-byte max_align_t, a
    // 64-byte request takes that path, while operator new's 0 takes malloc.
    void *pointer = alignment > alignof(std::max_align_t) ? __libc_memalign(alignment, size)
                                                          : __libc_malloc(size);
    return taken(pointer);
}

} // namespace

extern "C" {

void *malloc(size_t size)
{
    return taken(__libc_malloc(size));
}

void *calloc(size_t count, size_t size)
{
    return taken(__libc_calloc(count, size));
}

void *realloc(void *pointer, size_t size)
{
    // The old block's cost is read before the call, while the block still exists; if realloc fails
    // for a non-zero size the block is untouched and its cost is added back, while a null result
    // for size 0 leaves it uncounted.
    given(pointer);
    void *moved = __libc_realloc(pointer, size);
    if (!moved && size != 0) {
        // The old block stays where it was.
        taken(pointer);
        return nullptr;
    }
    return taken(moved);
}

void free(void *pointer)
{
    // Subtracted before the release, as malloc_usable_size needs a live block.
    given(pointer);
    __libc_free(pointer);
}

void *memalign(size_t alignment, size_t size)
{
    return taken(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return taken(__libc_memalign(alignment, size));
}

int posix_memalign(void **result, size_t alignment, size_t size)
{
    void *pointer = __libc_memalign(alignment, size);
    if (!pointer)
        return ENOMEM;
    *result = taken(pointer);
    return 0;
}

void *valloc(size_t size)
{
    return taken(__libc_memalign(4096, size));
}

} // extern "C"

void *operator new(size_t size)
{
    if (void *pointer = allocate(size, 0))
        return pointer;
    throw std::bad_alloc();
}

void *operator new[](size_t size)
{
    return operator new(size);
}

void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size, 0);
}

void *operator new[](size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size, 0);
}

void *operator new(size_t size, std::align_val_t alignment)
{
    if (void *pointer = allocate(size, static_cast<size_t>(alignment)))
        return pointer;
    throw std::bad_alloc();
}

void *operator new[](size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

void operator delete(void *pointer) noexcept
{
    free(pointer);
}

void operator delete[](void *pointer) noexcept
{
    free(pointer);
}

void operator delete(void *pointer, size_t) noexcept
{
    free(pointer);
}

void operator delete[](void *pointer, size_t) noexcept
{
    free(pointer);
}

void operator delete(void *pointer, std::align_val_t) noexcept
{
    free(pointer);
}

void operator delete[](void *pointer, std::align_val_t) noexcept
{
    free(pointer);
}

void operator delete(void *pointer, size_t, std::align_val_t) noexcept
{
    free(pointer);
}

void operator delete[](void *pointer, size_t, std::align_val_t) noexcept
{
    free(pointer);
}

namespace AllocationCounter {

bool available()
{
    return true;
}

void start()
{
    // The thread and the zeroed totals are set before the flag goes up, so the first counted
    // allocation finds them in place.
    g_thread = pthread_self();
    g_bytes = 0;
    g_peak = 0;
    g_counting.store(true);
}

std::int64_t stop()
{
    // The peak stays readable after this, until the next start().
    g_counting.store(false);
    return g_bytes;
}

std::int64_t peak()
{
    return g_peak;
}

} // namespace AllocationCounter

#else

namespace AllocationCounter {

bool available()
{
    return false;
}

void start() {}

std::int64_t stop()
{
    return 0;
}

std::int64_t peak()
{
    return 0;
}

} // namespace AllocationCounter

#endif
