/*
 * Tests the directory watchers: how an inert watcher and a Windows watcher start, keep, end and
 * join their background thread, and how the Windows watcher's private dispatcher turns change
 * records into signals. record() connects a watcher's four change signals to lambdas, and each
 * lambda appends one text line per event. A test can then compare the whole event sequence as one
 * list, which init() empties before every test. ProbedWatcher subclasses a watcher only to expose
 * the thread held in its private data, so tests can compare that thread or connect to it.
 */
#include "model/listing/watchers/directorywatcherprivate.h"
#include "model/listing/watchers/dummywatcher.h"
#include "common/testregistry.h"
#include "common/threadwarnings.h"
#include "model/listing/watchers/windowswatcher.h"
#include "model/listing/watchers/windowswatcherprivate.h"
#include "model/listing/watchers/windowsworker.h"

#include <QAtomicInt>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

// Lets the test see the watcher's thread.
template <typename Watcher>
class ProbedWatcher : public Watcher
{
public:
    // Reaches the private data through d(); the pointer stays owned there, so it is only usable
    // while the watcher lives.
    QThread *thread() const { return this->d()->m_thread.get(); }
};

} // namespace

class FolderWatchersTest : public QObject
{
    Q_OBJECT

private:
    // One entry per signal received, in arrival order, such as "renamed old.jpg new.jpg".
    QStringList m_events;

    // The lambdas use this test object as context, so each entry is appended when the signal
    // reaches this thread.
    void record(DirectoryWatcher *watcher)
    {
        connect(watcher, &DirectoryWatcher::fileCreated, this, [this](const QString &name) { m_events << "created " + name; });
        connect(watcher, &DirectoryWatcher::fileDeleted, this, [this](const QString &name) { m_events << "deleted " + name; });
        connect(watcher, &DirectoryWatcher::fileModified, this,
                [this](const QString &name) { m_events << "modified " + name; });
        connect(watcher, &DirectoryWatcher::fileRenamed, this,
                [this](const QString &from, const QString &to) { m_events << "renamed " + from + " " + to; });
    }

private slots:
    void init() { m_events.clear(); }

    // The inert watcher runs an idle thread from the first observe on; a stop only clears the
    // flag, and observing again or changing the path starts nothing new.
    void inertWatcherRunsOneIdleThread()
    {
        ProbedWatcher<DummyWatcher> watcher;
        record(&watcher);
        // Taken before any observe, so the later comparison shows the same thread object survives
        // path changes and repeated observe calls.
        QThread *thread = watcher.thread();
        QVERIFY(!watcher.isObserving());
        QVERIFY(watcher.watchPath().isEmpty());

        watcher.setWatchPath("/first");
        watcher.observe();
        QVERIFY(watcher.isObserving());
        watcher.setWatchPath("/second");
        watcher.observe();
        watcher.stopObserving();
        QVERIFY(watcher.isObserving());
        QCOMPARE(watcher.watchPath(), QString("/second"));
        QCOMPARE(watcher.thread(), thread);
        // Lets any signal queued from the watcher's thread arrive before checking that none came.
        QCoreApplication::processEvents();
        QVERIFY(m_events.isEmpty());
    }

    // Destroying a watcher ends and joins its thread, whether it ever started or not.
    void destroyingAWatcherJoinsItsThread_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<bool>("observe");
        QTest::newRow("inert, idle") << false << false;
        QTest::newRow("inert, observing") << false << true;
        QTest::newRow("windows, idle") << true << false;
        QTest::newRow("windows, observing") << true << true;
    }

    void destroyingAWatcherJoinsItsThread()
    {
        QFETCH(bool, windows);
        QFETCH(bool, observe);
        // Declared outside the inner block so it is still counting while the watcher is destroyed.
        const RunningThreadWarnings warnings;
        // Atomic because the finished handler runs on the watcher's thread, not this one.
        QAtomicInt finished;
        {
            // Destroyed at the end of this inner block, before the checks below.
            std::unique_ptr<DirectoryWatcher> watcher;
            QThread *thread = nullptr;
            if (windows) {
                auto *probed = new ProbedWatcher<WindowsWatcher>;
                // Taken while the concrete ProbedWatcher type is still known.
                thread = probed->thread();
                watcher.reset(probed);
            } else {
                auto *probed = new ProbedWatcher<DummyWatcher>;
                thread = probed->thread();
                watcher.reset(probed);
            }
            // A direct connection with the thread as context bumps the counter on the ending
            // thread itself, without this thread's event loop.
            connect(thread, &QThread::finished, thread, [&finished] { finished.ref(); }, Qt::DirectConnection);
            if (observe)
                watcher->observe();
        }
        QCOMPARE(warnings.count(), 0);
        // A QThread that never started emits no finished, so only the observing rows expect 1.
        QCOMPARE(finished.loadRelaxed(), observe ? 1 : 0);
    }

    void windowsRecordsBecomeSignals_data()
    {
        QTest::addColumn<QList<WindowsNotify::Record>>("records");
        QTest::addColumn<QStringList>("events");
        using R = WindowsNotify::Record;
        QTest::newRow("added, removed, modified")
            << QList<R>{{1, "a.jpg"}, {2, "b.jpg"}, {3, "c.jpg"}}
            << QStringList{"created a.jpg", "deleted b.jpg", "modified c.jpg"};
        // Action 4 carries the old name and the following 5 the new one; together they make one
        // rename.
        QTest::newRow("rename pair") << QList<R>{{4, "old.jpg"}, {5, "new.jpg"}}
                                     << QStringList{"renamed old.jpg new.jpg"};
        QTest::newRow("two renames") << QList<R>{{4, "a"}, {5, "b"}, {4, "c"}, {5, "d"}}
                                     << QStringList{"renamed a b", "renamed c d"};
        QTest::newRow("new name without old") << QList<R>{{5, "x.jpg"}} << QStringList{"created x.jpg"};
        // The second 5 has no 4 waiting before it, so it becomes a created event, as in the row
        // above.
        QTest::newRow("old name is used once") << QList<R>{{4, "a"}, {5, "b"}, {5, "c"}}
                                               << QStringList{"renamed a b", "created c"};
        // Actions 0 and 9 give no signal, and a 4 left at the end with no 5 after it gives none
        // either.
        QTest::newRow("unknown actions") << QList<R>{{0, "a"}, {9, "b"}, {4, "c"}} << QStringList{};
    }

    void windowsRecordsBecomeSignals()
    {
        QFETCH(QList<WindowsNotify::Record>, records);
        QFETCH(QStringList, events);
        WindowsWatcher watcher;
        record(&watcher);
        // Records are fed straight to the dispatcher on this thread, so the signals are recorded
        // at once with no thread or event loop involved.
        WindowsWatcherPrivate dispatcher(&watcher, std::make_unique<WindowsWorker>());
        for (const auto &notify : records)
            dispatcher.dispatchNotify(notify);
        QCOMPARE(m_events, events);
    }

    // Here the worker has nothing to poll: it reports start and end, its thread ends, and the
    // watcher can be started again.
    void windowsWatcherCanObserveAgain()
    {
        WindowsWatcher watcher(QStringLiteral("/some/folder"));
        QCOMPARE(watcher.watchPath(), QString("/some/folder"));
        QSignalSpy started(&watcher, &DirectoryWatcher::observingStarted);
        QSignalSpy stopped(&watcher, &DirectoryWatcher::observingStopped);
        watcher.observe();
        // QTRY polls with the event loop running, so the stop signal queued from the worker's
        // thread can arrive.
        QTRY_COMPARE(stopped.count(), 1);
        QTRY_VERIFY(!watcher.isObserving());
        watcher.observe();
        QTRY_COMPARE(stopped.count(), 2);
        // Two calls to observe give two starts.
        QCOMPARE(started.count(), 2);
    }
};

LUMENO_TEST(FolderWatchersTest)
#include "folderwatcherstest.moc"
