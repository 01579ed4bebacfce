#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

class QImage;

// The save of a BMP file. Qt's writer writes 24 bits a pixel and drops the alpha: a picture
// with transparency, or the picture of a BMP that held an alpha channel, is written here with
// 32 bits a pixel under a version 5 header whose masks name the alpha, as image editors and
// browsers read it.
namespace BmpSave {

// What a BMP file holds: an alpha channel its header's masks name.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the BMP writer keeps: transparency, where the picture read holds it.
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// Writes request.picture as a BMP file, with its alpha where it has any or the source held an
// alpha channel; refuses (shortfall.unkept) a source's alpha the picture no longer has.
FormatKeeping::Written write(const FormatKeeping::Request &request);

// picture as a BMP file of 32 bits a pixel with its alpha, unpremultiplied; empty when it is
// too large for the format's sizes.
QByteArray withAlpha(const QImage &picture);

} // namespace BmpSave
