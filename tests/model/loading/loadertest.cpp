/*
 * Tests Loader, which builds documents for paths either at once with load() or in the background
 * through preloadAsync and loadAsyncUrgent, reporting loadFinished or loadFailed on this thread.
 * Most tests install a GatedBuilds build function whose builds block until the test opens their
 * path. This lets a test keep builds running while other requests wait, then check which waiting
 * tasks are dropped, promoted or started, and in what order. startOrder and reportedPaths turn the
 * gate's record and a signal spy into lists that can be compared. One ScopedSettings lives for the
 * whole test case, because requests read the recognised file kinds from the settings.
 */
#include "model/documents/fakedocument.h"
#include "common/fixtures.h"
#include "common/gatedbuilds.h"
#include "model/documents/imageanimated.h"
#include "model/loading/loader.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

// The start order, with the two builds that ran first sorted: which pool thread starts first
// is up to the pool.
QStringList startOrder(const GatedBuilds &builds)
{
    // Only the first two are sorted; in these tests later builds start one at a time as gates
    // open, so their order is fixed.
    QStringList order = builds.order();
    // E.g. {"/x/b", "/x/a", "/x/c"} becomes {"/x/a", "/x/b", "/x/c"}.
    if (order.size() >= 2 && order.at(0) > order.at(1))
        order.swapItemsAt(0, 1);
    return order;
}

// pathArgument picks the argument holding the path; loadFinished carries the document at 0 and the
// path at 1.
QStringList reportedPaths(const QSignalSpy &spy, int pathArgument)
{
    QStringList paths;
    for (const auto &call : spy)
        paths << call.at(pathArgument).toString();
    return paths;
}

} // namespace

class LoaderTest : public QObject
{
    Q_OBJECT

    // Requests read which kinds of files are recognised from the store, on this thread.
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    // Created once for the whole test case rather than per test.
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    void preloadTwiceMakesOneTask()
    {
        GatedBuilds builds(fakeDocument);
        Loader loader;
        loader.setBuildFunction(builds.function());
        QSignalSpy finished(&loader, &Loader::loadFinished);
        loader.preloadAsync("/x/a");
        // A second preload of a path that is already waiting adds no task.
        loader.preloadAsync("/x/a");
        builds.waitForStarts(1);
        // Asked again while its build runs: still no second task.
        loader.preloadAsync("/x/a");
        builds.open("/x/a");
        QTRY_COMPARE(finished.count(), 1);
        // Handles any late posted result, so a duplicate report would show in the next count.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(builds.order(), QStringList{"/x/a"});
        QVERIFY(!loader.isBusy());
    }

    void urgentTakesBackQueuedTasks()
    {
        GatedBuilds builds(fakeDocument);
        Loader loader;
        loader.setBuildFunction(builds.function());
        QSignalSpy finished(&loader, &Loader::loadFinished);
        QSignalSpy failed(&loader, &Loader::loadFailed);

        loader.preloadAsync("/x/a");
        loader.preloadAsync("/x/b");
        // Both builds block at their gates, so d and e below have to wait.
        builds.waitForStarts(2);
        loader.preloadAsync("/x/d");
        loader.preloadAsync("/x/e");
        QVERIFY(loader.isQueued("/x/d"));
        // The urgent load drops the preloads still waiting and queues c.
        loader.loadAsyncUrgent("/x/c");
        // The preloads that had not started are gone and never reported.
        QVERIFY(!loader.isLoading("/x/d"));
        QVERIFY(!loader.isLoading("/x/e"));
        QVERIFY(loader.isLoading("/x/a") && loader.isLoading("/x/b") && loader.isQueued("/x/c"));
        // A preload made after the urgent one waits behind c and is kept.
        loader.preloadAsync("/x/f");

        // Gates opened before their builds begin let those builds run straight through.
        for (const char *path : {"/x/c", "/x/d", "/x/e", "/x/f"})
            builds.open(path);
        // Freeing a and waiting for one start makes c take that slot before b ends, which fixes
        // the order of the later starts.
        builds.open("/x/a");
        builds.waitForStarts(1);
        builds.open("/x/b");
        builds.waitForStarts(1);
        QTRY_COMPARE(finished.count(), 4);
        QCOMPARE(startOrder(builds), (QStringList{"/x/a", "/x/b", "/x/c", "/x/f"}));
        // Sorted because builds on different pool threads may finish in either order.
        QStringList reported = reportedPaths(finished, 1);
        reported.sort();
        QCOMPARE(reported, (QStringList{"/x/a", "/x/b", "/x/c", "/x/f"}));
        QCOMPARE(failed.count(), 0);
        QVERIFY(!loader.isBusy());
    }

    void urgentForQueuedPathRequeuesIt()
    {
        GatedBuilds builds(fakeDocument);
        Loader loader;
        loader.setBuildFunction(builds.function());
        QSignalSpy finished(&loader, &Loader::loadFinished);

        loader.preloadAsync("/x/a");
        loader.preloadAsync("/x/b");
        builds.waitForStarts(2);
        loader.preloadAsync("/x/d");
        loader.preloadAsync("/x/e");
        // The user goes to e, which was only waiting as a preload.
        QVERIFY(loader.promoteToUrgent("/x/e"));
        // e waits at the front now, and d, the other waiting preload, is dropped as with
        // loadAsyncUrgent.
        QVERIFY(loader.isQueued("/x/e"));
        QVERIFY(!loader.isLoading("/x/d"));
        // Running or unknown paths have nothing to promote.
        QVERIFY(!loader.promoteToUrgent("/x/a"));
        QVERIFY(!loader.promoteToUrgent("/x/z"));
        loader.preloadAsync("/x/f");

        builds.open("/x/a");
        builds.waitForStarts(1);
        // The freed slot went to e, ahead of f and instead of the dropped d.
        QCOMPARE(builds.order().last(), QStringLiteral("/x/e"));
        builds.open("/x/e");
        builds.open("/x/f");
        builds.open("/x/b");
        QTRY_COMPARE(finished.count(), 4);
        QCOMPARE(startOrder(builds), (QStringList{"/x/a", "/x/b", "/x/e", "/x/f"}));
    }

    void urgentForRunningPathStartsNothing()
    {
        GatedBuilds builds(fakeDocument);
        Loader loader;
        loader.setBuildFunction(builds.function());
        QSignalSpy finished(&loader, &Loader::loadFinished);
        loader.preloadAsync("/x/a");
        builds.waitForStarts(1);
        // A path whose build has started no longer counts as queued.
        QVERIFY(!loader.isQueued("/x/a"));
        // Neither queues a second task nor restarts the build, so there is one build and one
        // report.
        loader.loadAsyncUrgent("/x/a");
        builds.open("/x/a");
        QTRY_COMPARE(finished.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(builds.order(), QStringList{"/x/a"});
    }

    void busyUntilResultHandled()
    {
        GatedBuilds builds(fakeDocument);
        Loader loader;
        loader.setBuildFunction(builds.function());
        QSignalSpy finished(&loader, &Loader::loadFinished);
        QVERIFY(!loader.isBusy());
        loader.preloadAsync("/x/a");
        QVERIFY(loader.isBusy());
        builds.waitForStarts(1);
        builds.open("/x/a");
        // The worker is done, but the result has not been handled on this thread yet.
        loader.clearAndWait();
        // Busy lasts until the posted result is handled here, even after clearAndWait returns.
        QVERIFY(loader.isBusy());
        QVERIFY(loader.isLoading("/x/a"));
        QCOMPARE(finished.count(), 0);
        // The event loop run by QTRY delivers the result.
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!loader.isBusy());
        QVERIFY(!loader.isLoading("/x/a"));
        // The document comes first, carried as std::shared_ptr<Image>.
        const auto document = finished.first().at(0).value<std::shared_ptr<Image>>();
        QVERIFY(document);
        QCOMPARE(document->filePath(), QStringLiteral("/x/a"));
    }

    void failureIsReported()
    {
        GatedBuilds builds(fakeDocument);
        Loader loader;
        loader.setBuildFunction(builds.function());
        // One failure with a message and one with an empty message; both gates are opened before
        // the requests, so the builds end at once.
        builds.failOn("/x/bad", "decoder error: broken");
        builds.failOn("/x/silent", QString());
        builds.open("/x/bad");
        builds.open("/x/silent");
        QSignalSpy finished(&loader, &Loader::loadFinished);
        QSignalSpy failed(&loader, &Loader::loadFailed);
        loader.loadAsyncUrgent("/x/bad");
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("/x/bad"));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("decoder error: broken"));
        // A build that gives no reason still reports one.
        loader.preloadAsync("/x/silent");
        QTRY_COMPARE(failed.count(), 2);
        // An empty reason is replaced by this fixed text.
        QCOMPARE(failed.at(1).at(1).toString(), QStringLiteral("no document could be built"));
        QCOMPARE(finished.count(), 0);
        QVERIFY(!loader.isLoading("/x/bad"));
        QVERIFY(!loader.isBusy());
    }

    // Without a document the real builder says why, the same way at once and in the
    // background, and logs it.
    void realBuilderNamesTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The folder, the dangling link and the fifo are made in the test body; the missing file
        // never exists.
        QTest::newRow("missing") << "missing.jpg" << "file missing";
        QTest::newRow("dangling link") << "dangling.jpg" << "file missing";
        QTest::newRow("folder") << "folder.jpg" << "not a regular file";
        QTest::newRow("fifo") << "pipe.jpg" << "not a regular file";
        QTest::newRow("no path") << "" << "no path given";
    }
    void realBuilderNamesTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.jpg"));
        QVERIFY(QFile::link(dir.filePath("gone.jpg"), dir.filePath("dangling.jpg")));
        // mkfifo makes a named pipe, which exists but is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
        // The empty-name row passes a null path rather than the directory.
        const QString path = name.isEmpty() ? QString() : dir.filePath(name);

        Loader loader;
        QSignalSpy failed(&loader, &Loader::loadFailed);
        QString why;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No document for .*: " + reason));
        // A null document means failure, and the reason is written through the pointer.
        QVERIFY(!loader.load(path, &why));
        QCOMPARE(why, reason);
        loader.loadAsyncUrgent(path);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), path);
        QCOMPARE(failed.first().at(1).toString(), reason);
        QVERIFY(!loader.isLoading(path));
    }

    // A background build gets the settings' choice of file kinds with the request, taken on
    // this thread, so it never asks the settings from the pool.
    void buildsGetTheKindsOfTheRequest()
    {
        Loader loader;
        // The build function runs on a pool thread for the preload and on this thread for load, so
        // the list is guarded.
        QMutex mutex;
        QList<MediaKinds> given;
        loader.setBuildFunction([&](const QString &path, const MediaKinds &kinds, QSize, QString *) {
            QMutexLocker locker(&mutex);
            given << kinds;
            return fakeDocument(path);
        });
        QSignalSpy finished(&loader, &Loader::loadFinished);
        loader.preloadAsync("/x/a");
        // Builds here while the preload may still be running in the background.
        QVERIFY(loader.load("/x/b"));
        QTRY_COMPARE(finished.count(), 1);
        const MediaKinds expected = MediaKinds::fromSettings();
        QMutexLocker locker(&mutex);
        QCOMPARE(given.size(), 2);
        for (const MediaKinds &kinds : std::as_const(given)) {
            QCOMPARE(kinds.videos, expected.videos);
            QCOMPARE(kinds.pdfs, expected.pdfs);
            QCOMPARE(kinds.videoFormats.pairs(), expected.videoFormats.pairs());
            QCOMPARE(kinds.pdfFormats.pairs(), expected.pdfFormats.pairs());
            // Keeps two empty format sets from passing the comparisons above.
            QVERIFY(!kinds.pdfFormats.isEmpty());
        }
    }

    void blockingLoadLeavesTaskAlone()
    {
        GatedBuilds builds(fakeDocument);
        Loader loader;
        loader.setBuildFunction(builds.function());
        QSignalSpy finished(&loader, &Loader::loadFinished);
        loader.preloadAsync("/x/a");
        builds.waitForStarts(1);
        builds.open("/x/a");
        // A blocking load runs a build of its own while the same path's task is in flight, and
        // leaves that task to report as usual.
        const auto direct = loader.load("/x/a");
        QVERIFY(direct);
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(finished.count(), 1);
        // Two separate builds give two distinct documents.
        QVERIFY(finished.first().at(0).value<std::shared_ptr<Image>>() != direct);
        QCOMPARE(builds.order(), (QStringList{"/x/a", "/x/a"}));
    }

    void shutdownWithTasksInFlight()
    {
        GatedBuilds builds(fakeDocument);
        auto loader = std::make_unique<Loader>();
        loader->setBuildFunction(builds.function());
        int reports = 0;
        connect(loader.get(), &Loader::loadFinished, this, [&reports] { ++reports; });
        loader->preloadAsync("/x/a");
        loader->preloadAsync("/x/b");
        builds.waitForStarts(2);
        // c waits behind the two running builds.
        loader->preloadAsync("/x/c");
        builds.open("/x/c");
        builds.open("/x/a");
        builds.open("/x/b");
        // Waits for the running builds; the queued one is dropped.
        loader.reset();
        QCoreApplication::processEvents();
        // Results posted before the reset went with the loader, so handling events brings no
        // report.
        QCOMPARE(reports, 0);
        // Results that were still on their way are released with the loader.
        for (const auto &document : builds.built())
            QVERIFY(document.expired());
        // The running builds had started, so the expired checks above covered real documents.
        QVERIFY(!builds.order().isEmpty());
    }

    void movieFromPoolAdvancesOnGuiThread()
    {
        // Skipped when the convert tool is not available.
        REQUIRE_TOOL(QStringLiteral("convert"));
        ScopedSettings settings;
        QTemporaryDir dir;
        const QString file = dir.filePath("anim.gif");
        QVERIFY(Fixtures::makeGif(file, QSize(16, 16), {"red", "green", "blue", "white"}));
        Loader loader;
        QSignalSpy finished(&loader, &Loader::loadFinished);
        loader.loadAsyncUrgent(file);
        QTRY_COMPARE(finished.count(), 1);
        // An animated GIF must come back as ImageAnimated.
        auto document = std::dynamic_pointer_cast<ImageAnimated>(finished.first().at(0).value<std::shared_ptr<Image>>());
        QVERIFY(document);
        QCOMPARE(document->size(), QSize(16, 16));
        QCOMPARE(document->frameCount(), 4);
        std::unique_ptr<QMovie> movie = document->takeMovie();
        QVERIFY(movie);
        // Built in the background, the movie must still belong to this thread, where its timer is
        // driven by the event loop.
        QCOMPARE(movie->thread(), QThread::currentThread());
        QSignalSpy frames(movie.get(), &QMovie::frameChanged);
        movie->start();
        // At least three frame changes show the movie advances here.
        QTRY_VERIFY(frames.count() >= 3);
        QVERIFY(movie->currentFrameNumber() >= 0);
    }

    void metaTypeRegistered()
    {
        // The Loader is made first, so any registration it performs has already happened before
        // the lookup.
        Loader loader;
        QVERIFY(QMetaType::fromName("std::shared_ptr<Image>").isValid());
    }
};

LUMENO_TEST(LoaderTest)
#include "loadertest.moc"
