#pragma once

// Enums shared by the image viewer, the compare window, the scaler, the image operations and the
// settings store. Each carries a fixed underlying type: the scaling-filter setting may deliver
// values outside the named ones (every value other than FilterNearest scales smoothly), and such
// values must stay valid values of the type.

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

// Where the viewer keeps its focus when it goes to a fixed scale (setting "focusPointIn1to1Mode").
enum FocusPointMode : int {
    FocusTop = 0,    // the top edge of the image
    FocusCenter = 1, // the centre of the view
    FocusCursor = 2  // the point under the cursor
};
