#pragma once

#include <cstdint>

// Counts the heap bytes that one thread takes and gives back while counting is on: every
// operator new and delete and every malloc-family call of the program and its libraries goes
// through this counter (it replaces them for the benchmark program it is linked into). A block
// counts with its whole heap cost, the allocator's header included, so the figure is the memory
// a structure really holds, and the same on every run.
//
// Not available under the address sanitizer, which replaces the allocator itself.
namespace AllocationCounter {

// Whether this build counts at all.
bool available();
// Starts counting on the calling thread (other threads are never counted) from zero.
void start();
// Stops counting; the net bytes taken since start().
std::int64_t stop();
// The most net bytes held at once between start() and stop() (or now, while counting): what a
// piece of work needed at its peak beyond what it found.
std::int64_t peak();

} // namespace AllocationCounter
