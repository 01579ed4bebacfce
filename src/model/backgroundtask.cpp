/*
 * Runs the work on a pool thread and queues any completion it returns onto the owner's thread.
 */
#include "model/backgroundtask.h"

#include <QMetaObject>

BackgroundTask::BackgroundTask(QObject *owner, Work work)
    : m_owner(owner)
    , m_work(std::move(work))
{
}

void BackgroundTask::run()
{
    Completion done = m_work();
    // An empty completion means there is nothing to report, so nothing is posted.
    if (done)
        post(m_owner, std::move(done));
}

void BackgroundTask::post(QObject *owner, Completion call)
{
    QMetaObject::invokeMethod(owner, std::move(call), Qt::QueuedConnection);
}
