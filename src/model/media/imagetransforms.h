#pragma once

#include "core/viewertypes.h"
#include "model/media/editgeometry.h"

#include <QColor>
#include <QImage>
#include <QImageIOHandler>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

// Stateless image operations shared by the edit commands, the loader, the thumbnail maker, the
// scaler and the tinted icons. They may run on any thread and never change their source image.
// Operations that return a QImage pointer hand a newly allocated image to the caller, who owns
// it; a null source gives a new null image.
namespace ImageTransforms {

// Every pixel takes the colour and keeps its own alpha, so an icon keeps its shape.
void tintPixmap(QPixmap &pixmap, QColor color);

// Rotates clockwise by degrees (negative: counter-clockwise), with smooth transformation; a
// quarter turn swaps the resolution across and down.
QImage *rotateImage(const QImage &image, int degrees);
QImage *rotateImage(std::shared_ptr<const QImage> image, int degrees);

// A copy of rect in the source's pixel format; a null image when rect does not lie inside the
// image (touching the edges counts as inside).
QImage *cropImage(const QImage &image, QRect rect);
QImage *cropImage(std::shared_ptr<const QImage> image, QRect rect);

// Mirrored left to right / top to bottom.
QImage *flipHorizontal(std::shared_ptr<const QImage> image);
QImage *flipVertical(std::shared_ptr<const QImage> image);
QImage *flipHorizontal(const QImage *image);
QImage *flipVertical(const QImage *image);

// Turns an image upright according to its EXIF orientation. Consumes the input; values other
// than 1..7 return it unchanged.
std::unique_ptr<QImage> applyExifTransform(std::unique_ptr<QImage> image,
                                           QImageIOHandler::Transformations orientation);

// The picture a file stores, edited as a document edits it: turned upright by the orientation it
// was read with, then turned, mirrored and cropped by each step. Null where a step made new
// pixels (a rescale), which only the edited picture holds.
QImage replayed(const QImage &stored, int orientation, const std::vector<EditGeometry::Step> &steps);

// Whether Qt's smooth scaling gives a picture of this format its own colours. It does not for
// palette and 1-bit pictures, whose blended colours it forces back into the indexed format (a
// 1-bit one into black and white dots, a palette with transparency into a stock palette without
// it), nor for 16-bit and floating-point pictures with transparency, whose partly transparent
// pixels come out fainter and too bright. An invalid or unknown format gives true.
bool smoothScalingKeepsColours(QImage::Format format);
// Scales smoothly to exactly size, ignoring the aspect ratio. A picture whose format Qt scales
// wrongly is scaled in 8 bits per channel, with its colours and transparency.
QImage smoothlyScaled(const QImage &image, QSize size);
// Scales to exactly size, ignoring the aspect ratio.
QImage *scaleImage(const QImage &image, QSize size, bool smooth);
// FilterNearest scales fast; FilterBilinear and every other value smoothly.
QImage *scaleShared(std::shared_ptr<const QImage> image, QSize size, IVScalingFilter filter);

} // namespace ImageTransforms
