#include "common/gatedbuilds.h"

namespace {
// Enough to let every later build of a path through as well.
constexpr int kOpenGate = 1000;
}

GatedBuilds::GatedBuilds(Loader::BuildFunction builder)
    : m_builder(std::move(builder))
{
}

Loader::BuildFunction GatedBuilds::function()
{
    return [this](const QString &path) { return build(path); };
}

void GatedBuilds::waitForStarts(int count)
{
    m_started.acquire(count);
}

void GatedBuilds::open(const QString &path)
{
    gate(path)->release(kOpenGate);
}

void GatedBuilds::openAll()
{
    QMutexLocker locker(&m_mutex);
    m_allOpen = true;
    for (auto &[path, semaphore] : m_gates)
        semaphore->release(kOpenGate);
}

void GatedBuilds::failOn(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_failing << path;
}

QStringList GatedBuilds::order() const
{
    QMutexLocker locker(&m_mutex);
    return m_order;
}

QList<std::weak_ptr<Image>> GatedBuilds::built() const
{
    QMutexLocker locker(&m_mutex);
    return m_built;
}

std::shared_ptr<QSemaphore> GatedBuilds::gate(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    auto &slot = m_gates[path];
    if (!slot)
        slot = std::make_shared<QSemaphore>(m_allOpen ? kOpenGate : 0);
    return slot;
}

std::shared_ptr<Image> GatedBuilds::build(const QString &path)
{
    const std::shared_ptr<QSemaphore> wait = gate(path);
    {
        QMutexLocker locker(&m_mutex);
        m_order << path;
    }
    m_started.release();
    wait->acquire();
    {
        QMutexLocker locker(&m_mutex);
        if (m_failing.contains(path))
            return {};
    }
    // Built outside the lock: builds of several paths run side by side.
    std::shared_ptr<Image> document = m_builder(path);
    QMutexLocker locker(&m_mutex);
    m_built << document;
    return document;
}
