#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of an edit in HEIF (HEVC) or AVIF (AV1) from a file of either: every top-level image
// of the file is written back in its order with the same one primary, each at its own bit depth
// (8, 10 or 12 bits per sample), with its transparency, colour profile, metadata items (EXIF and
// XMP brought up to date, others as they stand) and thumbnails (made again from the picture).
// The primary is the edited picture, made from the file's own samples where the edit only turns,
// mirrors and crops them, so that a deep picture keeps every bit it held; the other images are
// decoded and encoded again as they are.
//
// What cannot be written back refuses the save (Written.shortfall.unkept): an image that does
// not decode, a depth beyond 12 bits, and a 10-bit AVIF of several images (libheif's AV1 writer
// cannot make 10-bit pictures; libavif, which can, writes one image alone). A 10-bit AVIF of one
// image goes through libavif, which writes no thumbnail: the shortfall names it. Auxiliary
// pictures made for the picture as it was (a depth map, a gain map) are not written, and named.
//
// A save into HEIF or AVIF from a file of another format writes the picture through Qt's writer
// and leaves its metadata to the save.
namespace HeifSave {

// What a HEIF or AVIF file holds: its top-level images, and the depth and transparency of its
// primary; a plain picture when libheif cannot read it.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the HEIF and AVIF writers keep: of a HEIF or AVIF file, its images, depth and
// transparency; of another format's picture, its transparency.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// The file request asks for, or a refusal (empty bytes, shortfall.unkept and its counts).
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace HeifSave
