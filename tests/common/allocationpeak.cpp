/*
 * Measures peak heap use through the address sanitizer's malloc and free hooks. The hooks are
 * installed once per process and stay installed. Every AllocationPeak zeroes the shared counters
 * and counts as a watcher. While at least one watcher exists, each allocation adds its size to the
 * bytes held and raises the peak and largest-block counters, and each free subtracts the block's
 * size. Outside a sanitizer build no hooks exist, so the counters stay zero.
 */
#include "common/allocationpeak.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define LUMENO_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMENO_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef LUMENO_ALLOCATION_HOOKS
// The address sanitizer's runtime has these; GCC installs no header that declares them.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                              void (*free_hook)(const volatile void *));
size_t __sanitizer_get_allocated_size(const volatile void *pointer);
}
#endif

namespace {

std::atomic<int> g_watchers{0};
std::atomic<qint64> g_held{0};
std::atomic<qint64> g_peak{0};
std::atomic<qint64> g_largest{0};

// An atomic maximum. On failure compare_exchange_weak reloads now, and the loop ends once the
// value is at least to. For example 50 raised to 80 becomes 80, while 90 stays 90.
void raise(std::atomic<qint64> &value, qint64 to)
{
    qint64 now = value.load(std::memory_order_relaxed);
    while (now < to && !value.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
    }
}

#ifdef LUMENO_ALLOCATION_HOOKS
void taken(const volatile void *, size_t size)
{
    if (g_watchers.load(std::memory_order_relaxed) == 0)
        return;
    // fetch_add returns the old total, so size is added again to get the new one.
    const qint64 held = g_held.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size);
    raise(g_peak, held);
    raise(g_largest, qint64(size));
}

void given(const volatile void *pointer)
{
    if (g_watchers.load(std::memory_order_relaxed) == 0 || !pointer)
        return;
    // The free hook receives no size, so the sanitizer is asked for the block's allocated size.
    g_held.fetch_sub(qint64(__sanitizer_get_allocated_size(pointer)),
                     std::memory_order_relaxed);
}
#endif

void installOnce()
{
#ifdef LUMENO_ALLOCATION_HOOKS
    static std::once_flag once;
    // call_once installs the hooks a single time, however many watchers are created and from
    // however many threads.
    std::call_once(once, [] { __sanitizer_install_malloc_and_free_hooks(taken, given); });
#endif
}

} // namespace

AllocationPeak::AllocationPeak()
{
    installOnce();
    // Counting starts at zero here, so the peak is measured from this point on.
    g_held = 0;
    g_peak = 0;
    g_largest = 0;
    // The watcher count rises only after the reset, so the hooks begin counting on zeroed values.
    ++g_watchers;
}

AllocationPeak::~AllocationPeak()
{
    --g_watchers;
}

bool AllocationPeak::available()
{
#ifdef LUMENO_ALLOCATION_HOOKS
    return true;
#else
    return false;
#endif
}

qint64 AllocationPeak::peakBytes() const
{
    return g_peak.load();
}

qint64 AllocationPeak::largestBlock() const
{
    return g_largest.load();
}
