#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of a WebP file. A lossless picture (a VP8L bit stream) is written lossless again, with
// every pixel as edited; a lossy one (VP8) can only be encoded anew, with some loss, which the
// save says where the edit itself changed no pixel (a turn, a mirror, a crop).
namespace WebpSave {

// What a WebP file holds: its transparency, whether its picture is coded lossless, the frames
// of an animation, whether it holds metadata (a colour profile, EXIF, XMP), and every chunk of a
// type not known here.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the WebP writer keeps: transparency, and a lossless WebP's coding.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture as a WebP file, lossless where the source is a lossless WebP.
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace WebpSave
