#pragma once

#include <QtGlobal>

// The arithmetic that keeps an animation at its declared rate.
namespace FramePacing {

// A frame delay of 0 (common in GIFs) would spin the frame timer; browsers treat such delays as
// "as fast as reasonable", and so does the viewer.
constexpr qint64 minimumFrameDelay = 20;

// The delay of the frame just read: the movie has already taken its reading time off the
// declared delay, so that time is added back; the result is never below the minimum.
qint64 frameDelay(int movieDelay, qint64 readMs);

// When the next frame is due, on a running clock, given when the previous one was due. A
// continuing run keeps one delay between due times, so showing a frame and a late timer do not
// add up over the run; a run that fell behind is not rushed, and no frame waits longer than its
// delay from now. A starting run is due one delay from now.
qint64 nextFrameDue(qint64 previousDue, qint64 delay, qint64 now, bool continuing);

} // namespace FramePacing
