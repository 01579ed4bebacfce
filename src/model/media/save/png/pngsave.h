#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>
#include <QDateTime>

// The save of a PNG file. Qt's writer keeps the picture, its depth and its alpha, but of the
// chunks that say how to show it writes only a colour profile of its own making (which takes
// precedence, in every reader, over the gamma and chromaticities it was made from). A PNG
// source's gamma, chromaticities and sRGB intent go over as they stand, its significant bits and
// background colour as the written picture's colour type states them, and its modification time
// anew; one that cannot be stated for the written picture is left out and named.
namespace PngSave {

// What a PNG's writer keeps: transparency and any depth.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture as a PNG file with the chunks above of a PNG source.
FormatKeeping::Written write(const FormatKeeping::Request &request);

// written (a PNG made from the picture of the PNG source) with the chunks above of source, none
// that written holds already, and without the colour profile the writer made where source holds
// none; left gets what could not be stated for written's picture. modified is the time the
// modification time chunk states. written itself where either is no PNG.
QByteArray withChunksOf(const QByteArray &source, const QByteArray &written, const QDateTime &modified,
                        MetadataShortfall::Parts &left);

} // namespace PngSave
