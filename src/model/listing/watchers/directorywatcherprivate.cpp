#include "model/listing/watchers/directorywatcherprivate.h"

#include "model/listing/watchers/watcherworker.h"

#include <QThread>

DirectoryWatcherPrivate::DirectoryWatcherPrivate(DirectoryWatcher *owner, WatcherWorker *worker)
    : m_owner(owner)
    , m_worker(worker)
    , m_thread(new QThread)
{
}

DirectoryWatcherPrivate::~DirectoryWatcherPrivate()
{
    stopThread();
    delete m_worker;
    delete m_thread;
}

void DirectoryWatcherPrivate::stopThread()
{
    m_worker->setRunning(false);
    m_thread->quit();
    m_thread->wait();
}
