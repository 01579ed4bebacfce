#pragma once

#include <QByteArrayView>

#include <optional>

// Where the picture of a JPEG ends: right after the end marker that closes its last scan, found
// as libjpeg reads to it. What a file holds after that (a phone's motion video, the other
// pictures of the Multi-Picture Format, a maker's own data) is no part of the picture.
namespace JpegPictureEnd {

// The offset in file just past the end marker of the JPEG that starts at its first byte: the
// segments are walked by their lengths and each scan's data to the marker that ends it, bytes
// libjpeg skips before a marker skipped too. Nothing where the file does not start as a JPEG, a
// segment's length is one libjpeg refuses, a second start marker comes first, or the data ends
// before an end marker. The work is one pass over the bytes up to the end marker.
std::optional<qsizetype> of(QByteArrayView file);

} // namespace JpegPictureEnd
