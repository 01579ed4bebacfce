#pragma once

// Hands memory the program no longer uses back to the system. A viewer frees tens of megabytes
// at a time (a decoded photo, a closed window's pictures); the C library keeps freed memory for
// reuse unless told otherwise, so the process would stay at its highest size for good.
namespace MemoryReturn {

// At start-up, before large allocations: blocks of at least a mebibyte get mappings of their own,
// which go back to the system the moment they are freed, however long the program has run.
void configure();
// After large frees: gives the free pages at the top of the heaps and inside them back.
void trim();

} // namespace MemoryReturn
