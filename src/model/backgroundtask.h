#pragma once

#include <QObject>
#include <QRunnable>

#include <functional>

// The one way background work reports to the object that queued it. The work runs on a pool
// thread and returns its completion, which is posted to the owner's thread and runs there; the
// worker holds no pointer into its owner's class, emits no signal and takes no lock of the
// owner's. A completion whose owner is destroyed before it is delivered is dropped.
//
// The owner must not be destroyed while one of its tasks runs: owners take their queued tasks
// back from the pool and wait for the running ones in their destructors.
class BackgroundTask : public QRunnable
{
public:
    using Completion = std::function<void()>;
    using Work = std::function<Completion()>;

    BackgroundTask(QObject *owner, Work work);
    void run() override;

    // Runs call on owner's thread after the events already posted there (for a "started" notice
    // from inside a task, or a completion built elsewhere).
    static void post(QObject *owner, Completion call);

private:
    QObject *m_owner;
    Work m_work;
};
