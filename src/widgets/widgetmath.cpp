/*
 * Maps a horizontal pointer position to a slider value in double arithmetic and narrows the result
 * with truncatedToInt, which saturates at the int limits.
 */
#include "widgets/widgetmath.h"

#include <cmath>
#include <limits>

int sliderPositionAt(double x, int width, int minimum, int maximum)
{
    if (width <= 0)
        return minimum;
    // Multiplying first keeps whole-pixel positions exact (3 / 10000 * 10000 is not 3).
    const double range = double(maximum) - double(minimum);
    // With x 3, width 10000 and range 0..10000, this gives 3 * 10000 / 10000 + 0 = 3.
    return truncatedToInt(x * range / width + minimum);
}

int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Out-of-range doubles saturate, because converting them directly to int is undefined
    // behaviour.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}
