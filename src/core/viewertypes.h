#pragma once

// Enums shared by the image viewer, the compare window, the scaler and the image operations.
// Both carry a fixed underlying type: the scaling-filter setting may deliver values outside the
// named ones (every value other than FilterNearest scales smoothly), and such values must stay
// valid values of the type.

enum IVImageFitMode : int {
    FitWindow = 0,   // the whole image in the viewport
    FitWidth = 1,    // image width equals the viewport width
    FitOriginal = 2, // scale 1.0
    FitFree = 3      // any scale the user zoomed to
};

enum IVScalingFilter : int {
    FilterNearest = 0,
    FilterBilinear = 1
};
