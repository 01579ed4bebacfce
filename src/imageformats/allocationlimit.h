#pragma once

#include <QtGlobal>

// The readers' allocation limit (QImageReader::allocationLimit()) as the plugins apply it.
namespace AllocationLimit {

// The limit in bytes; no limit when the readers have none.
qint64 bytes();

// True when a decoded 32-bit picture of this size stays within the limit.
bool fits(int width, int height);

} // namespace AllocationLimit
