/*
 * Runs rescales one at a time on a single-thread pool and keeps at most one request waiting. Each
 * job returns a completion that calls onScaled with the result. onScaled then either starts the
 * waiting request in place of delivering, or converts the result and emits it. m_running and
 * m_waiting decide between starting at once and waiting.
 */
#include "model/loading/scaler.h"

#include "core/settings.h"
#include "model/backgroundtask.h"

#include <QThreadPool>

Scaler::Scaler(ImageCache *cache, QObject *parent)
    : QObject(parent)
    , m_cache(cache)
    , m_pool(std::make_unique<QThreadPool>())
    , m_scale(ScaleJob::defaultFunction())
{
    ScalerRequest::registerMetaType();
    // With one thread two rescales never overlap, which m_running relies on.
    m_pool->setMaxThreadCount(1);
    readSettings();
    connect(Settings::instance(), &Settings::settingsChanged, this, &Scaler::readSettings);
}

Scaler::~Scaler()
{
    // Order matters here. First the waiting request is dropped, then queued tasks are removed, and
    // finally the call blocks with no time limit until a running rescale ends.
    m_waiting.reset();
    m_pool->clear();
    m_pool->waitForDone(-1);
    // A result still on its way to this thread is dropped with this object's posted events.
}

void Scaler::setScaleFunction(ScaleJob::ScaleFunction scale)
{
    // An empty function falls back to the default, so startRequest always captures a callable.
    m_scale = scale ? std::move(scale) : ScaleJob::defaultFunction();
}

bool Scaler::isBusy() const
{
    return m_running;
}

void Scaler::readSettings()
{
    m_smoothUpscaling = Settings::instance()->smoothUpscaling();
}

void Scaler::requestScaled(const ScalerRequest &req)
{
    if (m_running) {
        // A request waiting before is forgotten.
        m_waiting = req;
        return;
    }
    startRequest(req);
}

void Scaler::startRequest(const ScalerRequest &req)
{
    m_running = true;
    m_pool->start(new BackgroundTask(
        this,
        [this, req, smooth = m_smoothUpscaling, scale = m_scale]() -> BackgroundTask::Completion {
            QImage scaled = ScaleJob::run(req, smooth, scale);
            return [this, scaled = std::move(scaled), req] { onScaled(scaled, req); };
        }));
}

void Scaler::onScaled(const QImage &scaled, const ScalerRequest &req)
{
    // This is cleared first, so the startRequest below can set it again for the waiting request.
    m_running = false;
    if (m_waiting) {
        // A newer request waits: this result is already out of date.
        const ScalerRequest next = std::move(*m_waiting);
        m_waiting.reset();
        startRequest(next);
        return;
    }
    emit scalingFinished(QPixmap::fromImage(scaled), req);
}
