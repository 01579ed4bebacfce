/*
 * Picks the filter for one rescale and calls a replaceable scale function. The default function
 * wraps ImageTransforms::scaleShared and turns its heap result into a plain QImage.
 */
#include "model/loading/scalejob.h"

#include "model/media/imagetransforms.h"

namespace {

QImage scaleWithTransforms(const std::shared_ptr<const QImage> &picture, QSize size,
                           IVScalingFilter filter)
{
    const std::unique_ptr<QImage> scaled(ImageTransforms::scaleShared(picture, size, filter));
    // A null result from scaleShared becomes a null QImage.
    return scaled ? std::move(*scaled) : QImage();
}

} // namespace

ScaleJob::ScaleFunction ScaleJob::defaultFunction()
{
    return &scaleWithTransforms;
}

IVScalingFilter ScaleJob::chooseFilter(int filter, int pictureWidth, int targetWidth,
                                       bool smoothUpscaling)
{
    if (filter == FilterNearest)
        return FilterNearest;
    // With a picture 800 wide, bilinear stays bilinear for a target 400 wide. For a target 1600
    // wide with smooth enlarging off, it becomes nearest.
    if (pictureWidth >= targetWidth || smoothUpscaling)
        return static_cast<IVScalingFilter>(filter);
    return FilterNearest;
}

QImage ScaleJob::run(const ScalerRequest &request, bool smoothUpscaling, const ScaleFunction &scale)
{
    // A request without a picture counts as width 0, so any wider target counts as enlarging.
    const int pictureWidth = request.picture ? request.picture->width() : 0;
    const IVScalingFilter filter =
        chooseFilter(request.filter, pictureWidth, request.size.width(), smoothUpscaling);
    QImage scaled = scale(request.picture, request.size, filter);
    // Its own pixels, whatever ratio the picture it was made from was laid out at.
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}
