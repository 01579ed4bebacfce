#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of a BMP file. Qt's writer writes 24 bits a pixel under the oldest header, without
// alpha, fields or colour space. A BMP's own layout goes back where it held more: 16 bits a
// pixel in the fields it had (5-6-5, 5-5-5, 4-4-4-4 with alpha, ...), an alpha channel in 32
// bits, and the colour space its header names (calibrated end points and gammas, or a profile)
// as it stands, all under a version 5 header, as image editors and browsers read it. A picture
// with transparency from another format is written in 32 bits with its alpha.
namespace BmpSave {

// What a BMP file holds: the depth of its fields (the widest colour field of a 16 or 32-bit
// pixel, a palette's bits a pixel), an alpha field, and a colour space or profile as metadata.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the BMP writer keeps: transparency where the picture read holds it, and a depth of 8 bits
// a field or fewer.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture as a BMP file, in the source BMP's layout where it held more than Qt's
// writer writes; with its alpha where it has any.
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace BmpSave
