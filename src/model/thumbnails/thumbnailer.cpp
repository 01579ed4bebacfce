#include "model/thumbnails/thumbnailer.h"

#include "core/settings.h"
#include "model/thumbnails/thumbnailcache.h"
#include "model/thumbnails/thumbnailerrunnable.h"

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
    : m_cache(new ThumbnailCache(this))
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
    startTask(path, size, crop, force);
}

void Thumbnailer::startTask(const QString &path, int size, bool crop, bool force)
{
    ThumbnailCache *cache = Settings::instance()->thumbnailCache() ? m_cache : nullptr;
    auto *runnable = new ThumbnailerRunnable(cache, path, size, crop, force, guiDevicePixelRatio());
    connect(runnable, &ThumbnailerRunnable::taskStart, this, &Thumbnailer::onTaskStart);
    connect(runnable, &ThumbnailerRunnable::taskEnd, this, &Thumbnailer::onTaskEnd);
    m_pool->start(runnable, 0);
}

void Thumbnailer::clearTasks()
{
    m_pool->clear();
}

std::shared_ptr<Thumbnail> Thumbnailer::getThumbnail(const QString &path, int size)
{
    return ThumbnailerRunnable::makeThumbnail(nullptr, path, size, false, false, guiDevicePixelRatio());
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
    // One entry per started task: a second task for the same pair keeps its own.
    const auto it = m_runningTasks.find(filePath, size);
    if (it != m_runningTasks.end())
        m_runningTasks.erase(it);
    emit thumbnailReady(std::move(thumbnail), filePath);
}
