#include "model/loading/loader.h"

#include "model/documents/imagecreator.h"

#include <QMetaType>

Loader::Loader(QObject *parent)
    : QObject(parent)
    , m_pool(new QThreadPool(this))
    , m_build(&ImageCreator::createImage)
{
    registerMetaTypes();
    m_pool->setMaxThreadCount(2);
}

Loader::~Loader()
{
    clearAndWait();
}

void Loader::registerMetaTypes()
{
    qRegisterMetaType<std::shared_ptr<Image>>("std::shared_ptr<Image>");
}

void Loader::setBuildFunction(BuildFunction build)
{
    m_build = build ? std::move(build) : BuildFunction(&ImageCreator::createImage);
}

std::shared_ptr<Image> Loader::load(const QString &path)
{
    return m_build(path);
}

void Loader::preloadAsync(const QString &path)
{
    startLoad(path, 0);
}

void Loader::loadAsyncUrgent(const QString &path)
{
    clearTasks();
    startLoad(path, 1);
}

bool Loader::promoteToUrgent(const QString &path)
{
    if (!isQueued(path))
        return false;
    loadAsyncUrgent(path);
    return true;
}

bool Loader::isBusy() const
{
    return !m_tasks.isEmpty();
}

bool Loader::isLoading(const QString &path) const
{
    return m_tasks.contains(path);
}

bool Loader::isQueued(const QString &path) const
{
    const auto it = m_tasks.constFind(path);
    return it != m_tasks.constEnd() && !it->state->started;
}

void Loader::clearTasks()
{
    for (auto it = m_tasks.begin(); it != m_tasks.end();) {
        // A started task may already be deleted; its pointer must not even be offered to the
        // pool, where a new task could have taken the same address.
        if (!it->state->started && m_pool->tryTake(it->runnable)) {
            // Taken back unstarted: the pool handed ownership back.
            delete it->runnable;
            it = m_tasks.erase(it);
        } else {
            ++it;
        }
    }
}

void Loader::clearAndWait()
{
    clearTasks();
    m_pool->waitForDone(-1);
}

void Loader::startLoad(const QString &path, int priority)
{
    if (m_tasks.contains(path))
        return;
    auto *runnable = new LoaderRunnable(this, path, m_build);
    m_tasks.insert(path, Task{runnable, runnable->state()});
    m_pool->start(runnable, priority);
}

void Loader::onLoadFinished(std::shared_ptr<Image> image, const QString &path,
                            const std::shared_ptr<LoaderRunnable::State> &state)
{
    const auto it = m_tasks.constFind(path);
    if (it != m_tasks.constEnd() && it->state == state)
        m_tasks.erase(it);
    if (image)
        emit loadFinished(std::move(image), path);
    else
        emit loadFailed(path);
}
