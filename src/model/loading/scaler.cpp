#include "model/loading/scaler.h"

#include "core/settings.h"

#include <QThreadPool>

Scaler::Scaler(ImageCache *cache, QObject *parent)
    : QObject(parent)
    , m_cache(cache)
    , m_pool(new QThreadPool(this))
    , m_runnable(std::make_unique<ScalerRunnable>())
{
    ScalerRequest::registerMetaType();
    m_pool->setMaxThreadCount(1);
    readSettings();
    connect(Settings::instance(), &Settings::settingsChanged, this, &Scaler::readSettings);

    // The bookkeeping runs on the worker thread, under m_mutex; only a kept result crosses to
    // the GUI thread.
    connect(this, &Scaler::startBufferedRequest, this, &Scaler::slotStartBufferedRequest, Qt::DirectConnection);
    connect(m_runnable.get(), &ScalerRunnable::started, this, &Scaler::onTaskStart, Qt::DirectConnection);
    connect(m_runnable.get(), &ScalerRunnable::finished, this, &Scaler::onTaskFinish, Qt::DirectConnection);
    connect(this, &Scaler::acceptScalingResult, this, &Scaler::slotForwardScaledResult, Qt::QueuedConnection);
}

Scaler::~Scaler()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stopping = true;
        m_buffered = false;
        m_bufferedRequest = ScalerRequest();
    }
    m_pool->clear();
    m_pool->waitForDone(-1);
    // A result still on its way to the GUI thread is dropped with this object's posted events.
}

void Scaler::setScaleFunction(ScalerRunnable::ScaleFunction scale)
{
    m_runnable->setScaleFunction(std::move(scale));
}

void Scaler::readSettings()
{
    m_smoothUpscaling = Settings::instance()->smoothUpscaling();
}

void Scaler::requestScaled(const ScalerRequest &req)
{
    QMutexLocker locker(&m_mutex);
    const bool idle = !m_running && !m_buffered;
    // A request waiting before is forgotten.
    m_bufferedRequest = req;
    m_buffered = true;
    if (idle)
        startRequest(req);
}

void Scaler::startRequest(const ScalerRequest &req)
{
    if (m_stopping)
        return;
    m_runnable->setRequest(req, m_smoothUpscaling);
    m_pool->start(m_runnable.get(), 0);
}

void Scaler::onTaskStart(const ScalerRequest &req)
{
    QMutexLocker locker(&m_mutex);
    m_running = true;
    if (m_buffered && req.isSameAs(m_bufferedRequest)) {
        m_buffered = false;
        m_bufferedRequest = ScalerRequest();
    }
}

void Scaler::onTaskFinish(const QImage &scaled, const ScalerRequest &req)
{
    QMutexLocker locker(&m_mutex);
    m_running = false;
    if (m_stopping)
        return;
    if (!m_buffered) {
        locker.unlock();
        emit acceptScalingResult(scaled, req);
        return;
    }
    // A newer request waits: this result is already out of date. The waiting request stays
    // marked until its run reports its start.
    emit startBufferedRequest();
}

void Scaler::slotStartBufferedRequest()
{
    startRequest(m_bufferedRequest);
}

void Scaler::slotForwardScaledResult(const QImage &image, const ScalerRequest &req)
{
    emit scalingFinished(QPixmap::fromImage(image), req);
}
