#pragma once

#include "model/media/jpeg/jpegtransform.h"
#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of a JPEG file. A photo whose edit turns, mirrors and crops it on its blocks is
// written from its own compressed data, without loss (JpegTransform::apply), its every segment
// copied; one whose edit only moves pixels, but not on its blocks, is encoded again as its file
// was (JpegTransform::encodeLike: its tables, sampling and colours); anything else is encoded by
// Qt's writer, at the quality the file's tables are nearest to where its own could not be used.
// The writer only encodes: the table brings the metadata up to date (the segments a lossless
// turn copied still describe the picture as it was) and puts what followed the source's picture
// after the written one (PhotoTrailer).
namespace JpegSave {

// What a JPEG holds, told from its header: one picture of 8 bits per sample, without
// transparency, of inks where it stores CMYK or YCCK. Its metadata and what follows its picture
// are the table's to carry.
FormatKeeping::Holdings holdings(const QByteArray &file);
// The same of the header that JpegTransform::inspect read.
FormatKeeping::Holdings holdingsOf(const JpegTransform::Layout &layout);

// What the JPEG writer keeps of what an inspector counts: the inks of a CMYK or YCCK file where
// the edit only moves its pixels (a lossless turn, or encodeLike from its own samples); nothing
// beyond one plain picture otherwise, as Qt's writer writes.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture as a JPEG file: from the source's own data where its header
// (request.sourceHeader) allows, else encoded; fails (shortfall.unwritten) where a lossless turn
// finds the source's data damaged, which is never encoded in its place. Says where a JPEG whose
// edit only moved pixels is encoded again (shortfall.encodedAgain).
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace JpegSave
