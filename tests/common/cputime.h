#pragma once

#include <QtGlobal>

#include <ctime>

// The CPU time the whole process has spent so far, its threads included, in ms. What a call
// costs in CPU does not grow on a loaded machine as its wall-clock time does, so a bound on work
// ("refused without decoding") is checked on this clock.
inline qint64 processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
