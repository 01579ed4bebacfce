#pragma once

#include "model/loading/scalerrequest.h"
#include "core/viewertypes.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSize>

#include <functional>
#include <memory>

// The scaler's one task object, started again for every request. A run takes a copy of its
// request first and touches nothing of its own after it has reported finished, so its owner may
// set the next request and start it again while the report is being handled.
class ScalerRunnable : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // Scales picture to exactly size with the filter.
    using ScaleFunction =
        std::function<QImage(const std::shared_ptr<const QImage> &picture, QSize size, IVScalingFilter filter)>;

    ScalerRunnable();
    ~ScalerRunnable() override;

    // The request of the next run; smoothUpscaling lets a smooth filter enlarge too.
    void setRequest(const ScalerRequest &request, bool smoothUpscaling);
    // An empty function restores ImageTransforms::scaleShared.
    void setScaleFunction(ScaleFunction scale);

    void run() override;

    // The filter a run uses: nearest when asked for, or when the picture would be enlarged
    // and smooth enlarging is off; the asked one otherwise.
    static IVScalingFilter chooseFilter(int filter, int pictureWidth, int targetWidth, bool smoothUpscaling);

signals:
    // Both on the worker thread.
    void started(const ScalerRequest &request);
    void finished(const QImage &scaled, const ScalerRequest &request);

private:
    mutable QMutex m_mutex; // the next run's request, written by the thread that starts it
    ScalerRequest m_request;
    bool m_smoothUpscaling = true;
    ScaleFunction m_scale;
};
