#include "model/loading/loader.h"

#include "model/backgroundtask.h"
#include "model/documents/imagecreator.h"

#include <QMetaType>
#include <QThreadPool>

namespace {

// What a build that gives no document and names no reason is reported with.
QString reasonOrDefault(const QString &reason)
{
    return reason.isEmpty() ? QStringLiteral("no document could be built") : reason;
}

} // namespace

Loader::Loader(QObject *parent)
    : QObject(parent)
    , m_pool(std::make_unique<QThreadPool>())
    , m_build(&ImageCreator::buildShown)
{
    registerMetaTypes();
    m_pool->setMaxThreadCount(2);
}

Loader::~Loader()
{
    clearAndWait();
    // Completions still on their way are dropped with this object's posted events.
}

void Loader::registerMetaTypes()
{
    qRegisterMetaType<std::shared_ptr<Image>>("std::shared_ptr<Image>");
}

void Loader::setBuildFunction(BuildFunction build)
{
    m_build = build ? std::move(build) : BuildFunction(&ImageCreator::buildShown);
}

void Loader::setShownBox(QSize box)
{
    m_shownBox = box;
}

std::shared_ptr<Image> Loader::load(const QString &path, QString *reason, bool forShowing)
{
    QString why;
    std::shared_ptr<Image> document
        = m_build(path, MediaKinds::fromSettings(), forShowing ? m_shownBox : QSize(), &why);
    if (!document && reason)
        *reason = reasonOrDefault(why);
    return document;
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

std::shared_ptr<Image> Loader::waitFor(const QString &path, QString *reason)
{
    const auto it = m_tasks.find(path);
    if (it == m_tasks.end())
        return {};
    if (!*it->started && m_pool->tryTake(it->runnable)) {
        // Taken back unstarted: built here rather than waited for behind other tasks.
        delete it->runnable;
        m_tasks.erase(it);
        return load(path, reason, true);
    }
    const std::shared_ptr<Outcome> outcome = it->outcome;
    m_tasks.erase(it);
    std::unique_lock<std::mutex> lock(outcome->mutex);
    outcome->built.wait(lock, [&outcome] { return outcome->ready; });
    outcome->taken = true;
    if (!outcome->document && reason)
        *reason = reasonOrDefault(outcome->reason);
    return std::move(outcome->document);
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
    return it != m_tasks.constEnd() && !*it->started;
}

void Loader::clearTasks()
{
    for (auto it = m_tasks.begin(); it != m_tasks.end();) {
        // A started task may already be deleted; its pointer must not even be offered to the
        // pool, where a new task could have taken the same address.
        if (!*it->started && m_pool->tryTake(it->runnable)) {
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
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto outcome = std::make_shared<Outcome>();
    // The work gets copies of everything it needs, the settings included; only its completion,
    // run back on this thread, touches the loader.
    BackgroundTask::Work work
        = [this, path, started, outcome, build = m_build, kinds = MediaKinds::fromSettings(),
           box = m_shownBox]() -> BackgroundTask::Completion {
        *started = true;
        QString reason;
        std::shared_ptr<Image> document = build ? build(path, kinds, box, &reason) : nullptr;
        {
            const std::lock_guard<std::mutex> lock(outcome->mutex);
            outcome->document = std::move(document);
            outcome->reason = reason;
            outcome->ready = true;
        }
        outcome->built.notify_all();
        return [this, path, started, outcome] { onBuilt(path, started, outcome); };
    };
    auto *task = new BackgroundTask(this, std::move(work));
    m_tasks.insert(path, Task{task, started, outcome});
    m_pool->start(task, priority);
}

void Loader::onBuilt(const QString &path, const std::shared_ptr<std::atomic<bool>> &started,
                     const std::shared_ptr<Outcome> &outcome)
{
    // A newer task of the same path (after this one was taken back and queued again) keeps its
    // entry.
    const auto it = m_tasks.constFind(path);
    if (it != m_tasks.constEnd() && it->started == started)
        m_tasks.erase(it);
    std::shared_ptr<Image> image;
    QString reason;
    {
        const std::lock_guard<std::mutex> lock(outcome->mutex);
        if (outcome->taken)
            return;
        image = std::move(outcome->document);
        reason = outcome->reason;
    }
    if (image)
        emit loadFinished(std::move(image), path);
    else
        emit loadFailed(path, reasonOrDefault(reason));
}
