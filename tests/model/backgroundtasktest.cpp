/*
 * Checks that a BackgroundTask run on a QThreadPool does its work on a pool thread and returns a
 * completion that is posted to the owner object. The completion runs only when the owner's posted
 * events are delivered on the test thread. An empty completion posts nothing, and one whose owner
 * is destroyed before delivery never runs. Each test drains the pool before delivering events, so
 * work always comes before delivery.
 */
#include "model/backgroundtask.h"
#include "common/testregistry.h"

#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

class BackgroundTaskTest : public QObject
{
    Q_OBJECT

private slots:
    void workOnPoolCompletionOnOwnerThread()
    {
        QObject owner;
        QThreadPool pool;
        QThread *workThread = nullptr;
        QThread *doneThread = nullptr;
        int result = 0;
        pool.start(new BackgroundTask(&owner, [&]() -> BackgroundTask::Completion {
            workThread = QThread::currentThread();
            const int computed = 6 * 7;
            // computed is captured by value because the work lambda's frame is gone by the time
            // the completion runs.
            return [&, computed]() {
                doneThread = QThread::currentThread();
                result = computed;
            };
        }));
        QVERIFY(pool.waitForDone(10000));
        QCOMPARE(result, 0); // posted, not run from the pool thread
        QCoreApplication::sendPostedEvents(&owner);
        QCOMPARE(result, 42);
        QVERIFY(workThread != QThread::currentThread());
        QCOMPARE(doneThread, QThread::currentThread());
    }

    void emptyCompletionPostsNothing()
    {
        QObject owner;
        QThreadPool pool;
        pool.start(new BackgroundTask(&owner, []() { return BackgroundTask::Completion(); }));
        QVERIFY(pool.waitForDone(10000));
        QCoreApplication::sendPostedEvents(&owner); // nothing to run, nothing to crash
    }

    void completionDroppedWhenOwnerIsGone()
    {
        auto owner = std::make_unique<QObject>();
        auto ran = std::make_shared<std::atomic<bool>>(false);
        QThreadPool pool;
        pool.start(new BackgroundTask(owner.get(), [ran]() -> BackgroundTask::Completion {
            return [ran]() { *ran = true; };
        }));
        QVERIFY(pool.waitForDone(10000));
        // Deleting the owner discards the events posted to it, so the completion never runs on
        // delivery.
        owner.reset();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!*ran);
    }
};

LUMENO_TEST(BackgroundTaskTest)
#include "backgroundtasktest.moc"
