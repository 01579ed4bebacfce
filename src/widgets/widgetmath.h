#pragma once

// Small numeric rules shared by the sliders and validators of the widget kit.

// Slider position under a horizontal point: x / width of the range above minimum, truncated
// toward zero. A widget without width answers minimum.
int sliderPositionAt(double x, int width, int minimum, int maximum);

// A double truncated toward zero into the int range (NaN gives 0), for slider positions.
int truncatedToInt(double value);
