#pragma once

#include <QByteArray>

class QImage;

// A picture as rows of one bit a pixel, the leftmost pixel in each byte's highest bit, each
// row padded to whole bytes: the rasters of the bitmap formats (PBM, WBMP), which differ in
// which bit stands for black.
namespace BitRows {

// picture's rows in two colours: black and white as they stand, any other colours as Qt
// takes them to two (each then set by its grey, the darker black). blackIsOne: a set bit is
// black (PBM), else white (WBMP). exact stays true where every pixel was black or white.
QByteArray of(const QImage &picture, bool blackIsOne, bool &exact);

} // namespace BitRows
