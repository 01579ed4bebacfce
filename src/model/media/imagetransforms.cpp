/*
 * Implements stateless image operations that each return a new image and leave their source as it
 * is. The shared_ptr and pointer overloads forward to the reference ones, or give a new null image
 * for null input. applyExifTransform and replayed chain these operations and replace the owned
 * image at each step, so replayed rebuilds an edited picture from the stored one, an orientation
 * and a list of geometry steps. Smooth scaling goes through smoothScalingKeepsColours and converts
 * to a 32-bit format where Qt's scaler would change the colours.
 */
#include "model/media/imagetransforms.h"

#include <QPainter>
#include <QTransform>

namespace ImageTransforms {

void tintPixmap(QPixmap &pixmap, QColor color)
{
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    // SourceIn keeps each pixel's alpha and replaces its colour with the fill's, so transparent
    // pixels stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in device-independent pixels; the pixmap's own rectangle in device
    // pixels covers it whatever its pixel ratio.
    painter.fillRect(pixmap.rect(), color);
}

QImage *rotateImage(const QImage &image, int degrees)
{
    if (image.isNull())
        return new QImage();
    QTransform transform;
    transform.rotate(degrees, Qt::ZAxis);
    auto *turned = new QImage(image.transformed(transform, Qt::SmoothTransformation));
    // The pixels a metre holds across and down go with the sides of a quarter turn, which Qt
    // leaves as they were.
    if (degrees % 180 != 0 && degrees % 90 == 0) {
        turned->setDotsPerMeterX(image.dotsPerMeterY());
        turned->setDotsPerMeterY(image.dotsPerMeterX());
    }
    return turned;
}

QImage *rotateImage(std::shared_ptr<const QImage> image, int degrees)
{
    return image ? rotateImage(*image, degrees) : new QImage();
}

QImage *cropImage(const QImage &image, QRect rect)
{
    // With false as the second argument, edges count as inside, so a rect of the image's full size
    // is allowed.
    if (!image.rect().contains(rect, false))
        return new QImage();
    return new QImage(image.copy(rect));
}

QImage *cropImage(std::shared_ptr<const QImage> image, QRect rect)
{
    return image ? cropImage(*image, rect) : new QImage();
}

QImage *flipHorizontal(const QImage *image)
{
    return image ? new QImage(image->mirrored(true, false)) : new QImage();
}

QImage *flipVertical(const QImage *image)
{
    return image ? new QImage(image->mirrored(false, true)) : new QImage();
}

QImage *flipHorizontal(std::shared_ptr<const QImage> image)
{
    return flipHorizontal(image.get());
}

QImage *flipVertical(std::shared_ptr<const QImage> image)
{
    return flipVertical(image.get());
}

std::unique_ptr<QImage> applyExifTransform(std::unique_ptr<QImage> image,
                                           QImageIOHandler::Transformations orientation)
{
    if (!image)
        return image;
    const auto mirror = [&image](bool horizontal, bool vertical) {
        image = std::make_unique<QImage>(image->mirrored(horizontal, vertical));
    };
    const auto rotate = [&image](int degrees) {
        image.reset(rotateImage(*image, degrees));
    };
    // Qt's Transformations flags are mirror 1, flip 2 and rotate 90 by 4, combined bitwise. So 3
    // is a half turn, 5 is a mirror then a turn, 6 is a flip then a turn, and 7 (mirror, flip and
    // turn) comes to a quarter turn counter-clockwise.
    switch (int(orientation)) {
    case 1:
        mirror(true, false);
        break;
    case 2:
        mirror(false, true);
        break;
    case 3:
        mirror(true, false);
        mirror(false, true);
        break;
    case 4:
        rotate(90);
        break;
    case 5:
        mirror(true, false);
        rotate(90);
        break;
    case 6:
        mirror(false, true);
        rotate(90);
        break;
    case 7:
        rotate(-90);
        break;
    default:
        break;
    }
    return image;
}

bool smoothScalingKeepsColours(QImage::Format format)
{
    // A reader asked about a file it cannot decode may answer with any number at all.
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return true;
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8)
        return false;
    const QPixelFormat pixel = QImage::toPixelFormat(format);
    // Without alpha in use, any depth keeps its colours; with alpha, only formats of 32 bits per
    // pixel or fewer do, so RGBA64 with alpha gives false.
    return pixel.alphaUsage() != QPixelFormat::UsesAlpha || pixel.bitsPerPixel() <= 32;
}

QImage smoothlyScaled(const QImage &image, QSize size)
{
    if (smoothScalingKeepsColours(image.format()))
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Premultiplied ARGB32 keeps the transparency; an opaque picture takes RGB32.
    const QImage direct = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                        : QImage::Format_RGB32);
    return direct.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage *scaleImage(const QImage &image, QSize size, bool smooth)
{
    if (image.isNull() || size.isEmpty())
        return new QImage();
    return new QImage(smooth ? smoothlyScaled(image, size)
                             : image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QImage *scaleShared(std::shared_ptr<const QImage> image, QSize size, IVScalingFilter filter)
{
    if (!image)
        return new QImage();
    return scaleImage(*image, size, filter != FilterNearest);
}

QImage replayed(const QImage &stored, int orientation, const std::vector<EditGeometry::Step> &steps)
{
    using Kind = EditGeometry::Step::Kind;
    std::unique_ptr<QImage> image
        = applyExifTransform(std::make_unique<QImage>(stored), QImageIOHandler::Transformations(orientation));
    for (const EditGeometry::Step &step : steps) {
        switch (step.kind) {
        case Kind::RotateRight:
            image.reset(rotateImage(*image, 90));
            break;
        case Kind::RotateLeft:
            image.reset(rotateImage(*image, -90));
            break;
        case Kind::FlipHorizontal:
            image.reset(flipHorizontal(image.get()));
            break;
        case Kind::FlipVertical:
            image.reset(flipVertical(image.get()));
            break;
        case Kind::Crop:
            // A crop outside the current image gives a null image, and every later step then works
            // on that null image.
            image.reset(cropImage(*image, step.rect));
            break;
        case Kind::Other:
            // A step of another kind made pixels that cannot be rebuilt from stored, so a null
            // image is returned instead of a partial one.
            return {};
        }
    }
    return *image;
}

} // namespace ImageTransforms
