#pragma once

#include "model/loading/scalejob.h"
#include "model/loading/scalerrequest.h"

#include <QObject>
#include <QPixmap>

#include <memory>
#include <optional>

class ImageCache;
class QThreadPool;

// Rescales the shown still image on a worker thread of its own. While a rescale runs at most one
// request waits; a newer request replaces the waiting one, and a finished result is thrown away
// whenever a request waits, so that while requests keep coming only the newest one is delivered.
// A delivered result reaches the GUI thread as a QImage and becomes a QPixmap there.
//
// Lives on the GUI thread, where all its bookkeeping happens; the worker only rescales. Destroying
// it waits for a running rescale and drops its result.
class Scaler : public QObject
{
    Q_OBJECT

public:
    // The cache is the model's; the scaler keeps the pointer but takes no hold on its entries.
    // Also registers the meta type "ScalerRequest".
    explicit Scaler(ImageCache *cache, QObject *parent = nullptr);
    ~Scaler() override;

    // Replaces the rescale itself (tests); an empty function restores the real one. Affects
    // rescales started afterwards.
    void setScaleFunction(ScaleJob::ScaleFunction scale);

    // A rescale runs, or its result has not been handled yet: more may be delivered.
    bool isBusy() const;

public slots:
    // GUI thread: starts the request at once, or makes it the waiting one.
    void requestScaled(const ScalerRequest &req);

signals:
    // GUI thread: a result that is still wanted, of exactly the requested size.
    void scalingFinished(const QPixmap &result, const ScalerRequest &request);

private:
    void readSettings();
    void startRequest(const ScalerRequest &req);
    void onScaled(const QImage &scaled, const ScalerRequest &req);

    ImageCache *m_cache;
    const std::unique_ptr<QThreadPool> m_pool;
    ScaleJob::ScaleFunction m_scale;
    bool m_running = false;
    std::optional<ScalerRequest> m_waiting;
    // Read on this thread and handed to each rescale, so the worker never reads the settings.
    bool m_smoothUpscaling = true;
};
