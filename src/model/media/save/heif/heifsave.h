#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of an edit in HEIF (HEVC) or AVIF (AV1) from a file of either. Saved in its own
// format, the file is rebuilt around its edited primary (HeifBoxes): every other top-level image,
// item, entity group and the boxes after the picture go over as they stand, coded as they were;
// only the primary is encoded again, at its own depth (8, 10 or 12 bits per sample), with its
// transparency, colour profile, metadata items (EXIF and XMP brought up to date, others as they
// stand) and thumbnails made again from the picture. A deep primary is the file's own samples
// edited again (turns, mirrors, crops and rescales), so that it keeps every bit it held; where
// the edit cannot be made again on them, the depth is not kept and the table says so. A 10-bit
// AVIF primary is written by libavif (libheif's AV1 writer cannot make 10-bit pictures), which
// writes no thumbnail: the shortfall names it. Auxiliary pictures made for the picture as it was
// (a depth map, a gain map) are not written, and named.
//
// A copy in the other coding, or a file whose boxes cannot be written back, has its images
// decoded and encoded again one at a time; a copy in AVIF of several images of which one is
// 10-bit keeps the primary alone. A save into HEIF or AVIF from a file of another format writes
// the picture through Qt's writer and leaves its metadata to the save.
namespace HeifSave {

// What a HEIF or AVIF file holds: its top-level images, the depth and transparency of its
// primary, the frames of a sequence, and as parts the top-level boxes, items and entity groups
// libheif does not read as images or metadata (and a primary made of several images); a plain
// picture when libheif cannot read it.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the HEIF and AVIF writers keep: of a HEIF or AVIF file, its transparency, its images where
// they can all be written, its depth where it has a coding and the edit can be made again on its
// samples, and the parts a rebuilt file carries; never a sequence's frames. Of another format's
// picture, its transparency.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// The file request asks for; empty bytes with shortfall.unwritten where an image cannot be read
// or encoded.
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace HeifSave
