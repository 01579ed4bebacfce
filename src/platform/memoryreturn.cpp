#include "platform/memoryreturn.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX) && defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoryReturn {

void configure()
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    // A fixed threshold also stops the library from raising it after each large free, which
    // would put the next pictures on the heap, where their memory stays.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void trim()
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace MemoryReturn
