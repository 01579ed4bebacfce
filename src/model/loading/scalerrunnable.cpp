/*
 * One reusable task object. setRequest stores the next run's request and setting under a mutex,
 * and run takes them out. run then picks the filter as ScaleJob::chooseFilter does, scales, and
 * emits started and finished on the worker thread. The default scale wraps
 * ImageTransforms::scaleShared.
 */
#include "model/loading/scalerrunnable.h"

#include "model/media/imagetransforms.h"

#include <utility>

namespace {

QImage scaleWithTransforms(const std::shared_ptr<const QImage> &picture, QSize size, IVScalingFilter filter)
{
    const std::unique_ptr<QImage> scaled(ImageTransforms::scaleShared(picture, size, filter));
    return scaled ? std::move(*scaled) : QImage();
}

} // namespace

ScalerRunnable::ScalerRunnable()
    : m_scale(&scaleWithTransforms)
{
    // The pool does not delete the object, so the same object can be started again for every
    // request.
    setAutoDelete(false);
}

ScalerRunnable::~ScalerRunnable() = default;

void ScalerRunnable::setRequest(const ScalerRequest &request, bool smoothUpscaling)
{
    QMutexLocker locker(&m_mutex);
    m_request = request;
    m_smoothUpscaling = smoothUpscaling;
}

void ScalerRunnable::setScaleFunction(ScaleFunction scale)
{
    QMutexLocker locker(&m_mutex);
    // An empty function restores the default, so run() always has a callable.
    m_scale = scale ? std::move(scale) : ScaleFunction(&scaleWithTransforms);
}

IVScalingFilter ScalerRunnable::chooseFilter(int filter, int pictureWidth, int targetWidth, bool smoothUpscaling)
{
    if (filter == FilterNearest)
        return FilterNearest;
    if (pictureWidth >= targetWidth || smoothUpscaling)
        return static_cast<IVScalingFilter>(filter);
    return FilterNearest;
}

void ScalerRunnable::run()
{
    ScalerRequest request;
    bool smoothUpscaling = true;
    ScaleFunction scale;
    {
        QMutexLocker locker(&m_mutex);
        // The copy is all this run needs; the runnable keeps no document alive between runs.
        request = std::exchange(m_request, ScalerRequest());
        smoothUpscaling = m_smoothUpscaling;
        // Everything is copied under the lock, and the scaling below runs unlocked, so setRequest
        // is never blocked by a long rescale.
        scale = m_scale;
    }
    emit started(request);
    // A missing picture counts as width 0, so any positive target width picks nearest unless
    // smooth enlarging is on.
    const int pictureWidth = request.picture ? request.picture->width() : 0;
    const IVScalingFilter filter = chooseFilter(request.filter, pictureWidth, request.size.width(), smoothUpscaling);
    const QImage scaled = scale(request.picture, request.size, filter);
    // No member is read after the copy, so the owner may store the next request while this signal
    // is handled.
    emit finished(scaled, request);
}
