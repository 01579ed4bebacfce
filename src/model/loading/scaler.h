#pragma once

#include "model/loading/scalerrequest.h"
#include "model/loading/scalerrunnable.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <memory>

class ImageCache;
class QThreadPool;

// Rescales the shown still image on a worker thread of its own. While a rescale runs at most one
// request waits; a newer request replaces the waiting one, and a finished result is thrown away
// whenever a request waits, so that while requests keep coming only the newest one is delivered.
// A delivered result reaches the GUI thread as a QImage and becomes a QPixmap there.
//
// Lives on the GUI thread. Destroying it waits for a running rescale and drops its result.
class Scaler : public QObject
{
    Q_OBJECT

public:
    // The cache is the model's; the scaler keeps the pointer but takes no hold on its entries.
    // Also registers the meta type "ScalerRequest".
    explicit Scaler(ImageCache *cache, QObject *parent = nullptr);
    ~Scaler() override;

    // Replaces the rescale itself (tests); an empty function restores the real one. Call while
    // no request is under way.
    void setScaleFunction(ScalerRunnable::ScaleFunction scale);

public slots:
    // GUI thread: starts the request at once, or makes it the waiting one.
    void requestScaled(const ScalerRequest &req);

signals:
    // GUI thread: a result that is still wanted, of exactly the requested size.
    void scalingFinished(const QPixmap &result, const ScalerRequest &request);

    // Internal: a kept result on its way to the GUI thread.
    void acceptScalingResult(const QImage &image, const ScalerRequest &req);
    // Internal: starts the waiting request on the worker thread.
    void startBufferedRequest();

private slots:
    void onTaskStart(const ScalerRequest &req);
    void onTaskFinish(const QImage &scaled, const ScalerRequest &req);
    void slotStartBufferedRequest();
    void slotForwardScaledResult(const QImage &image, const ScalerRequest &req);
    void readSettings();

private:
    // Called with m_mutex held.
    void startRequest(const ScalerRequest &req);

    ImageCache *m_cache;
    QThreadPool *m_pool;
    std::unique_ptr<ScalerRunnable> m_runnable;
    QMutex m_mutex; // guards the three fields below and m_stopping
    bool m_buffered = false;
    bool m_running = false;
    ScalerRequest m_bufferedRequest;
    bool m_stopping = false;
    // Read on the GUI thread and handed to each run, so the worker never reads the settings.
    std::atomic<bool> m_smoothUpscaling = true;
};
