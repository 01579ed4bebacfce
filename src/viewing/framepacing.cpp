/*
 * Computes frame delays and due times for animation playback.
 */
#include "viewing/framepacing.h"

#include <algorithm>

namespace FramePacing {

qint64 frameDelay(int movieDelay, qint64 readMs)
{
    return std::max<qint64>(minimumFrameDelay, movieDelay + std::max<qint64>(0, readMs));
}

qint64 nextFrameDue(qint64 previousDue, qint64 delay, qint64 now, bool continuing)
{
    const qint64 due = continuing ? previousDue + delay : now + delay;
    // Example: previousDue 100, delay 40 and now 200 give 140, which the clamp raises to 200.
    return std::clamp(due, now, now + delay);
}

} // namespace FramePacing
