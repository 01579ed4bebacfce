#pragma once

#include "model/media/save/formatkeeping.h"

// The save of an edited TIFF. Every page is written back: the one shown (the first) with the
// edit, the others as they stand, their compressed data copied unread. The edited page keeps
// its own layout: turns, mirrors and crops move its own decoded samples (any depth, CMYK,
// palette, planes, tiles), and a rescale is written where the page's layout holds the edited
// picture exactly (8 or 16 bits of grey, RGB or RGBA); both in the page's own compression,
// predictor, fill order and resolution (a JPEG page is encoded again, as the shortfall says).
// Each page keeps its tags: texts, the colour profile, XMP, IPTC, Photoshop's resources, the
// white point and primaries, its EXIF and GPS directories; the edited page's orientation
// becomes upright, its EXIF pixel size the new one, and its georeferencing is restated for the
// moved pixels (or left out where the pixels are new, as the shortfall says). What cannot be
// written so is refused, naming it, and nothing is written.
namespace TiffSave {

// What the TIFF file holds beyond one plain picture: its pages (the reduced copies of a page
// are none), and the first page's depth, inks, transparency and compression.
FormatKeeping::Holdings holdingsOf(const QByteArray &file);

// What the TIFF writer keeps: of a TIFF, its pages, depth, inks, palette, transparency and
// compression; of another format's picture, its depth and transparency.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Whether file is a TIFF (or a BigTIFF), by its header.
bool isTiff(const QByteArray &file);

// request, whose source is a TIFF, written as one with the source's pages; empty where it cannot
// be written, with shortfall.unkept naming what would be lost where that is why.
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace TiffSave
