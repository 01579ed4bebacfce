#include "model/thumbnails/thumbnailer.h"

#include "core/settings.h"
#include "model/backgroundtask.h"
#include "model/thumbnails/thumbnailcache.h"
#include "model/thumbnails/thumbnailmaker.h"

#include <QGuiApplication>
#include <QThread>
#include <QThreadPool>

namespace {

// The screen's pixel ratio may only be read on the GUI thread, where the screens live.
qreal guiDevicePixelRatio()
{
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return 1.0;
    return qGuiApp->devicePixelRatio();
}

} // namespace

Thumbnailer::Thumbnailer()
    : m_cache(std::make_unique<ThumbnailCache>(Settings::instance()->thumbnailCacheDir()))
    , m_pool(new QThreadPool(this))
{
    qRegisterMetaType<std::shared_ptr<Thumbnail>>("std::shared_ptr<Thumbnail>");
    m_pool->setMaxThreadCount(
        qMin(QThreadPool::globalInstance()->maxThreadCount(), Settings::instance()->thumbnailerThreads()));
}

Thumbnailer::~Thumbnailer()
{
    m_pool->clear();
    m_pool->waitForDone(-1);
}

void Thumbnailer::getThumbnailAsync(const QString &path, int size, bool crop, bool force)
{
    if (m_runningTasks.contains(path, size))
        return;
    // Everything the task needs is taken here, on this thread; the cache outlives every task
    // (the destructor waits for them) and a refused cache folder means no disk cache at all.
    ThumbnailCache *cache =
        Settings::instance()->thumbnailCache() && m_cache->isEnabled() ? m_cache.get() : nullptr;
    const qreal devicePixelRatio = guiDevicePixelRatio();
    auto *task = new BackgroundTask(this, [this, cache, path, size, crop, force, devicePixelRatio,
                                           kinds = MediaKinds::fromSettings()] {
        // Recorded once the task runs: a task dropped from the queue never reports, so it must
        // not hold back later requests for the same pair.
        BackgroundTask::post(this, [this, path, size] { onTaskStart(path, size); });
        std::shared_ptr<Thumbnail> thumbnail =
            ThumbnailMaker::makeThumbnail(cache, path, size, crop, force, devicePixelRatio, kinds);
        return [this, thumbnail = std::move(thumbnail), path, size]() mutable {
            onTaskEnd(std::move(thumbnail), path, size);
        };
    });
    m_pool->start(task, 0);
}

void Thumbnailer::clearTasks()
{
    m_pool->clear();
}

std::shared_ptr<Thumbnail> Thumbnailer::getThumbnail(const QString &path, int size)
{
    return ThumbnailMaker::makeThumbnail(nullptr, path, size, false, false, guiDevicePixelRatio(),
                                         MediaKinds::fromSettings());
}

void Thumbnailer::waitForDone()
{
    m_pool->waitForDone(-1);
}

void Thumbnailer::onTaskStart(const QString &filePath, int size)
{
    m_runningTasks.insert(filePath, size);
}

void Thumbnailer::onTaskEnd(std::shared_ptr<Thumbnail> thumbnail, const QString &filePath, int size)
{
    // One entry per started task: a second task for the same pair keeps its own. size is the
    // size asked for, which the start recorded; the thumbnail may have been made at another.
    const auto it = m_runningTasks.find(filePath, size);
    if (it != m_runningTasks.end())
        m_runningTasks.erase(it);
    emit thumbnailReady(std::move(thumbnail), filePath);
}
