#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>
#include <QDateTime>

// The save of a PNG file. Qt's writer keeps the picture, its depth and its alpha, but of the
// chunks that say how to show it writes only a colour profile of its own making (which takes
// precedence, in every reader, over the gamma and chromaticities it was made from) and a
// resolution in metres (the picture's, or its own where the picture states none), and of the
// rest nothing. A PNG source's gamma, chromaticities and sRGB intent go over as they stand, its
// significant bits and background colour as the written picture's colour type states them, and
// its modification time anew; its offset on a page, the physical scale of its pixels and their
// aspect ratio are stated for the edit (turned with a quarter turn, moved by a crop), its
// calibration of the samples, colour code points and suggested palettes go over as they stand,
// and so does any chunk whose type says it is safe to copy. What cannot be stated for the
// written picture, and every other chunk, is left out and named.
namespace PngSave {

// What a PNG file holds: the bits of its samples, its transparency (an alpha channel or a
// transparent colour), whether it holds metadata (EXIF, texts, a colour profile), and every
// chunk no reader of the picture or of metadata reads.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What a PNG's writer keeps: transparency, any depth the picture holds, and the chunks above of
// a PNG source.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture as a PNG file with the chunks above of a PNG source.
FormatKeeping::Written write(const FormatKeeping::Request &request);

// written (a PNG made from the picture of request's PNG source) with the chunks above of the
// source, none that written holds already (but an aspect ratio of pixels in place of the writer's
// resolution), and without the colour profile the writer made where the source holds none; left gets what could not be stated for written's picture. modified is
// the time the modification time chunk states. written itself where either is no PNG.
QByteArray withChunksOf(const FormatKeeping::Request &request, const QByteArray &written, const QDateTime &modified,
                        MetadataShortfall::Parts &left);

} // namespace PngSave
