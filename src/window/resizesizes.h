#pragma once

#include <QSize>
#include <Qt>

// The arithmetic of the resize dialog, apart from its widgets. Every size it gives has sides of
// minSide to maxSide pixels, whatever the present size (a document without a picture has 0 x 0)
// or the input.
namespace ResizeSizes {

constexpr int minSide = 1;
constexpr int maxSide = 65535;

bool isValidSide(int side);
// A computed side brought into minSide..maxSide; not a number counts as minSide.
int clampSide(double side);
QSize clamped(QSize size);

// The size after the width was typed: with keepRatio the height follows the present shape
// (truncated); without it, or when the present size has no shape, the height of current stays.
QSize fromWidth(QSize initial, QSize current, int width, bool keepRatio);
QSize fromHeight(QSize initial, QSize current, int height, bool keepRatio);
// The present size times percent / 100, each side truncated.
QSize fromPercent(QSize initial, double percent);
// The present size scaled to target (QSize::scaled with mode).
QSize scaledTo(QSize initial, QSize target, Qt::AspectRatioMode mode);

// True when a 32-bit picture of this size stays within what the image readers allocate, so
// that the program can hold it and read the saved file back.
bool fitsAllocationLimit(QSize size);
int allocationLimitMiB();

} // namespace ResizeSizes
