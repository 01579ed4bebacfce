/*
 * Keeps the running flag as an atomic 1 or 0; ordered stores and acquiring loads let any thread
 * change or read it.
 */
#include "model/listing/watchers/watcherworker.h"

WatcherWorker::WatcherWorker(QObject *parent)
    : QObject(parent)
{
}

bool WatcherWorker::isRunning() const
{
    return m_running.loadAcquire() != 0;
}

void WatcherWorker::setRunning(bool running)
{
    m_running.fetchAndStoreOrdered(running ? 1 : 0);
}
