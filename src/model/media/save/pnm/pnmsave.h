#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of a PBM, PGM or PPM file. Qt's writer writes 8 bits a sample in the raw form and
// drops the comments; Qt's reader reads a file of more levels than 256 at 8 bits. A file of its
// own format is written back as it was made: in its plain (text) or raw form, with its maximum
// sample value and its comments; a file of more than 256 levels with every level, its samples
// read here at 16 bits and edited as the picture was (turned, mirrored, cropped, rescaled). A
// picture of another format is written raw, at 8 bits a sample (one bit for a PBM), without
// comments.
namespace PnmSave {

// What a PBM, PGM or PPM file holds: the bits its maximum sample value takes, and its comments
// as metadata.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the writer keeps: the depth of a file of its own format (of more than 8 bits where its
// samples can be read here and each step of the edit replayed on them), and its comments.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture in request.format (pbm, pgm or ppm), as a file of that format was made.
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace PnmSave
