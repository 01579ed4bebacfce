#include "model/listing/watchers/directorywatcher.h"

#include "model/listing/watchers/directorywatcherprivate.h"
#include "model/listing/watchers/watcherworker.h"

#include <QThread>

DirectoryWatcher::DirectoryWatcher(QObject *parent)
    : QObject(parent)
{
}

DirectoryWatcher::~DirectoryWatcher()
{
    // The thread is joined while the whole watcher still exists, so that nothing it runs can
    // reach a half-destroyed watcher.
    if (m_d)
        m_d->stopThread();
}

void DirectoryWatcher::setPrivate(std::unique_ptr<DirectoryWatcherPrivate> d)
{
    m_d = std::move(d);
}

void DirectoryWatcher::setWatchPath(const QString &path)
{
    m_d->m_watchPath = path;
}

QString DirectoryWatcher::watchPath() const
{
    return m_d->m_watchPath;
}

bool DirectoryWatcher::isObserving() const
{
    return m_d->m_thread->isRunning();
}

void DirectoryWatcher::observe()
{
    if (m_d->m_thread->isRunning())
        return;
    m_d->m_worker->setRunning(true);
    m_d->m_thread->start(QThread::InheritPriority);
}

void DirectoryWatcher::stopObserving()
{
    m_d->m_worker->setRunning(false);
}
