/*
 * Converts the readers' megabyte limit to bytes and tests 32-bit picture sizes against it.
 */
#include "imageformats/allocationlimit.h"

#include <QImageReader>

#include <limits>

namespace AllocationLimit {

qint64 bytes()
{
    const int limit = QImageReader::allocationLimit();
    // For example, a limit of 256 gives 268435456 bytes.
    return limit > 0 ? qint64(limit) * 1024 * 1024 : std::numeric_limits<qint64>::max();
}

bool fits(int width, int height)
{
    return width > 0 && height > 0 && qint64(width) * height * 4 <= bytes();
}

} // namespace AllocationLimit
