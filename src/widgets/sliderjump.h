#pragma once

#include <optional>

class QMouseEvent;
class QSlider;
class QStyleOptionSlider;

// The press of a slider that jumps straight to a click instead of paging. A press on the handle
// (as option, filled by the slider's initStyleOption, places it) gives nothing: it is left to
// QSlider for normal dragging. A press anywhere else is accepted and gives the integer position
// under it.
std::optional<int> sliderJumpPosition(const QSlider &slider, const QStyleOptionSlider &option, QMouseEvent *event);
