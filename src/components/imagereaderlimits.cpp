/*
 * Applies the process-wide QImageReader allocation limit; std::call_once lets only the first call
 * set it.
 */
#include "imagereaderlimits.h"

#include <QImageReader>

#include <mutex>

namespace ImageReaderLimits {

void apply()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(allocationLimitMiB); });
}

} // namespace ImageReaderLimits
