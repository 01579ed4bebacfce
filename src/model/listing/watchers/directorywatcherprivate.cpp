#include "model/listing/watchers/directorywatcherprivate.h"

DirectoryWatcherPrivate::DirectoryWatcherPrivate(DirectoryWatcher *owner,
                                                 std::unique_ptr<WatcherWorker> worker)
    : m_owner(owner)
    , m_thread(std::make_unique<QThread>())
    , m_worker(std::move(worker))
{
}

// The thread is joined before the worker and the thread are destroyed.
DirectoryWatcherPrivate::~DirectoryWatcherPrivate()
{
    stopThread();
}

void DirectoryWatcherPrivate::stopThread()
{
    m_worker->setRunning(false);
    m_thread->quit();
    m_thread->wait();
}
