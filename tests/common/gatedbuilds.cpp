/*
 * Wraps a builder in a build function whose calls first record their path and count as started,
 * then block on a per-path semaphore until the test releases it. The maps and lists are shared
 * with the loader's threads under m_mutex. Gates are shared pointers, so a build keeps its
 * semaphore while it waits outside the lock. function() captures this, so the object must outlive
 * every build it hands out.
 */
#include "common/gatedbuilds.h"

namespace {
// Enough to let every later build of a path through as well.
constexpr int kOpenGate = 1000;
}

GatedBuilds::GatedBuilds(Loader::BuildFunction builder)
    : m_builder(std::move(builder))
{
}

// Adapts a plain function pointer and ignores kinds, box and reason.
GatedBuilds::GatedBuilds(std::shared_ptr<Image> (*builder)(const QString &path))
    : m_builder([builder](const QString &path, const MediaKinds &, QSize, QString *) {
        return builder(path);
    })
{
}

Loader::BuildFunction GatedBuilds::function()
{
    return [this](const QString &path, const MediaKinds &kinds, QSize box, QString *reason) {
        return build(path, kinds, box, reason);
    };
}

void GatedBuilds::waitForStarts(int count)
{
    m_started.acquire(count);
}

void GatedBuilds::open(const QString &path)
{
    // Goes through gate(), so a gate opened before its build arrives already holds permits when
    // the build comes.
    gate(path)->release(kOpenGate);
}

void GatedBuilds::openAll()
{
    QMutexLocker locker(&m_mutex);
    // Makes gates created from now on start open, as well as opening every existing one.
    m_allOpen = true;
    for (auto &[path, semaphore] : m_gates)
        semaphore->release(kOpenGate);
}

void GatedBuilds::failOn(const QString &path, const QString &reason)
{
    QMutexLocker locker(&m_mutex);
    m_failing[path] = reason;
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
    // A new gate holds no permits unless openAll has run.
    if (!slot)
        slot = std::make_shared<QSemaphore>(m_allOpen ? kOpenGate : 0);
    return slot;
}

std::shared_ptr<Image> GatedBuilds::build(const QString &path, const MediaKinds &kinds, QSize box,
                                          QString *reason)
{
    const std::shared_ptr<QSemaphore> wait = gate(path);
    {
        QMutexLocker locker(&m_mutex);
        m_order << path;
    }
    // Released before waiting, so waitForStarts counts builds that reached their gate, not builds
    // that finished.
    m_started.release();
    wait->acquire();
    {
        QMutexLocker locker(&m_mutex);
        // A failing path still waits at its gate, and it adds nothing to m_built.
        if (const auto failing = m_failing.find(path); failing != m_failing.end()) {
            if (reason)
                *reason = failing->second;
            return {};
        }
    }
    // Built outside the lock: builds of several paths run side by side.
    std::shared_ptr<Image> document = m_builder(path, kinds, box, reason);
    QMutexLocker locker(&m_mutex);
    // Kept as weak pointers, so a test can check whether documents were freed.
    m_built << document;
    return document;
}
