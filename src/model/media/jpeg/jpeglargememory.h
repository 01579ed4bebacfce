#pragma once

#include <cstddef>

// libjpeg asks its system layer, through jpeg_get_large and jpeg_free_large, for every big block
// it works in: above all a progressive picture's coefficients, which it holds whole (over 100 MiB
// for a 24 MP photo) and clears before its first scan. The program defines both functions
// itself, so that the library linked at run time (Qt's JPEG reader included) calls these: a
// big block comes from memory the kernel may back with huge pages, as a big decoded picture does
// (ImageBuffer), and its first touch costs a fraction of what it costs in 4 KiB pages. Smaller
// blocks come from malloc, as in the library's own layer.
namespace JpegLargeMemory {

// Blocks of libjpeg's taken from huge-page memory since the program started.
size_t mappedSoFar();

// Such blocks libjpeg holds now.
size_t mappedHeld();

// For tests: while set, no record of a block taken from huge-page memory can be allocated, as
// when memory runs out.
void setRecordFails(bool fails);

} // namespace JpegLargeMemory
