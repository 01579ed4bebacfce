/*
 * Pure size arithmetic for the resize dialog: each function derives a size from the present one
 * and an input, then brings each side into minSide..maxSide through clampSide. So a 0 x 0 present
 * size, a NaN percentage or a huge product still gives a usable size. fitsAllocationLimit
 * separately checks the memory of a four-byte-per-pixel picture.
 */
#include "window/resizesizes.h"

#include "model/media/imagereaderlimits.h"

#include <cmath>

namespace ResizeSizes {

bool isValidSide(int side)
{
    return side >= minSide && side <= maxSide;
}

int clampSide(double side)
{
    // NaN fails every comparison, hence its own test; e.g. 0.4 gives 1, 12.9 gives 12 by
    // truncation, 70000 gives 65535.
    if (std::isnan(side) || side < minSide)
        return minSide;
    if (side > maxSide)
        return maxSide;
    return int(side);
}

QSize clamped(QSize size)
{
    return QSize(clampSide(size.width()), clampSide(size.height()));
}

QSize fromWidth(QSize initial, QSize current, int width, bool keepRatio)
{
    QSize size(width, current.height());
    // Without a present width there is no shape to keep (and nothing to divide by).
    if (keepRatio && initial.width() > 0)
        size.setHeight(clampSide(std::trunc(float(width) / float(initial.width())
                                            * float(initial.height()))));
    return clamped(size);
}

QSize fromHeight(QSize initial, QSize current, int height, bool keepRatio)
{
    QSize size(current.width(), height);
    if (keepRatio && initial.height() > 0)
        size.setWidth(clampSide(std::trunc(float(height) / float(initial.height())
                                           * float(initial.width()))));
    return clamped(size);
}

QSize fromPercent(QSize initial, double percent)
{
    const double factor = percent / 100.0;
    return QSize(clampSide(std::trunc(initial.width() * factor)),
                 clampSide(std::trunc(initial.height() * factor)));
}

QSize scaledTo(QSize initial, QSize target, Qt::AspectRatioMode mode)
{
    return clamped(initial.scaled(target, mode));
}

bool fitsAllocationLimit(QSize size)
{
    // The product is taken in 64 bits: 65535 * 65535 * 4 is about 17 billion, far beyond int.
    return size.width() > 0 && size.height() > 0
           && qint64(size.width()) * size.height() * 4 <= ImageReaderLimits::allocationLimitBytes;
}

int allocationLimitMiB()
{
    return ImageReaderLimits::allocationLimitMiB;
}

} // namespace ResizeSizes
