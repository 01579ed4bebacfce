#pragma once

#include "model/media/editgeometry.h"

class TiffTags;

// A GeoTIFF's georeferencing (where a map puts each pixel: tie points and a pixel scale, or a
// transformation) restated for a picture edited by turns, mirrors and crops, so that the same
// place of the earth stays under the same pixel.
namespace TiffGeoreference {

// Where the edited picture's pixel (x, y) lies in the stored picture: (a x + b y + c,
// d x + e y + f), each coefficient of the turn 0, 1 or -1.
struct PixelMap {
    int a = 1, b = 0, c = 0;
    int d = 0, e = 1, f = 0;
};
PixelMap pixelMapOf(const EditGeometry &geometry);

// Whether tags hold georeferencing (tie points, a pixel scale or a transformation).
bool holds(const TiffTags &tags);
// tags without their georeferencing and the keys that describe it.
void remove(TiffTags &tags);
// tags' georeferencing restated for the picture map leads to: tie points moved where the
// picture was only cropped, else a transformation in their place.
void restate(TiffTags &tags, const PixelMap &map);

} // namespace TiffGeoreference
