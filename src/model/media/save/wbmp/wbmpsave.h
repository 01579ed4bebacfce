#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of a WBMP file (a wireless bitmap: a header of the kind of bitmap and its sides, each
// side seven bits a byte, then one bit a pixel, white set). Qt's writer drops the second byte of
// a side of 128 pixels and more, and what it writes then reads as no picture: the bitmap is
// written here.
namespace WbmpSave {

// What a WBMP file holds: one bit a pixel, and no room for metadata.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the WBMP writer keeps: one bit a pixel.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture as a WBMP file, its colours taken to black and white.
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace WbmpSave
