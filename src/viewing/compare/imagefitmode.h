#pragma once

#include "core/viewertypes.h"

// The compare window's panes number their fit modes and filters as the document viewer does.
using ImageFitMode = IVImageFitMode;
using ScalingFilter = IVScalingFilter;

// How the panes move an image that is larger than the pane: the wheel zooms, scrolling is by
// drag and the scroll commands only.
enum class ImageScrolling : int { None = 0, ByDrag = 1 };
