#pragma once

#include <QtGlobal>

// The most heap bytes the process held at once, beyond what it held when watching began, and
// the largest single block it took meanwhile: what a piece of work asked of memory at its
// worst, whatever its threads and libraries did. Counted through the address sanitizer's
// allocation hooks, so only in the sanitizer build (the one the tests run in); elsewhere
// nothing is counted and available() is false.
class AllocationPeak
{
public:
    AllocationPeak();
    ~AllocationPeak();
    AllocationPeak(const AllocationPeak &) = delete;
    AllocationPeak &operator=(const AllocationPeak &) = delete;

    static bool available();
    qint64 peakBytes() const;
    qint64 largestBlock() const;
};
