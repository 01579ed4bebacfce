#pragma once

#include "core/viewertypes.h"
#include "model/loading/scalerrequest.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

// The work of one rescale, done on the scaler's pool thread with copies of everything it needs:
// the request, which holds the picture, and the settings' choice about smooth enlarging.
class ScaleJob
{
public:
    // Scales picture to exactly size with the filter.
    using ScaleFunction = std::function<QImage(const std::shared_ptr<const QImage> &picture,
                                               QSize size, IVScalingFilter filter)>;

    // ImageTransforms::scaleShared.
    static ScaleFunction defaultFunction();

    // The filter a run uses: nearest when asked for, or when the picture would be enlarged
    // and smooth enlarging is off; the asked one otherwise.
    static IVScalingFilter chooseFilter(int filter, int pictureWidth, int targetWidth,
                                        bool smoothUpscaling);

    // The request's picture at the request's size.
    static QImage run(const ScalerRequest &request, bool smoothUpscaling,
                      const ScaleFunction &scale);
};
