#include "app/comparecontroller.h"
#include "app/core.h"
#include "model/media/imagereaderlimits.h"
#include "core/actionmanager.h"
#include "viewing/compare/baimageviewerwidget.h"
#include "viewing/compare/comparewindow.h"
#include "viewing/overlays/floatingmessage.h"
#include "browsing/folderviewproxy.h"
#include "window/mw.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"
#include "controllerfakes.h"
#include "shownmessages.h"

#include <QApplication>
#include <QAtomicInt>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

QList<CompareWindow *> compareWindows()
{
    QList<CompareWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<CompareWindow *>(widget))
            windows << window;
    return windows;
}

void closeCompareWindows()
{
    for (CompareWindow *window : compareWindows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The folder page's Compare: which selections open a window, which are refused and how, and
// where the window goes.
class CompareTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QImage m_left = Fixtures::patternImage(120, 80);
    QImage m_right = Fixtures::solidImage(120, 80, Qt::darkGreen);
    QImage m_other = Fixtures::solidImage(60, 90, Qt::darkRed);

    QString folderWith(const QString &name, const QStringList &files)
    {
        const QString folder = m_dir.filePath(name);
        if (!QDir().mkpath(folder))
            return QString();
        for (const QString &file : files) {
            const QString path = folder + QLatin1Char('/') + file;
            bool written = false;
            if (file.startsWith(QLatin1String("left")))
                written = m_left.save(path, "PNG");
            else if (file.startsWith(QLatin1String("right")))
                written = m_right.save(path, "PNG");
            else if (file.startsWith(QLatin1String("other")))
                written = m_other.save(path, "PNG");
            else if (file.startsWith(QLatin1String("broken")))
                // The signature of a PNG, then nothing a decoder can use.
                written = Fixtures::writeFile(path, QByteArray("\x89PNG\r\n\x1a\n", 8)
                                                        + QByteArray(200, '\x55'));
            else if (file.startsWith(QLatin1String("huge")))
                written = Fixtures::writeFile(path, Fixtures::pngDeclaring(60000));
            else if (file.startsWith(QLatin1String("clip")))
                written = Fixtures::makeVideo(path, QStringLiteral("testsrc=s=64x48:r=10:d=0.5"),
                                              {QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
            if (!written)
                return QString();
        }
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<CompareWindow *>();
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
    }
    void cleanup() { closeCompareWindows(); }

    // Files are listed by name; the selection is given as indexes in selection order.
    void compareChecks_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("title");   // of the window that opens; empty: none opens
        QTest::addColumn<QString>("message"); // the error shown; empty: none

        const QString refused = QStringLiteral("Comparison mode only supports two static images.");
        const QString failed = QStringLiteral("Failed to load images.");
        QTest::newRow("two pictures")
            << QStringList{"left.png", "right.png"} << QList<int>{0, 1}
            << "left.png < --- > right.png" << QString();
        QTest::newRow("selection order")
            << QStringList{"left.png", "right.png"} << QList<int>{1, 0}
            << "right.png < --- > left.png" << QString();
        QTest::newRow("three selected: the first two")
            << QStringList{"left.png", "other.png", "right.png"} << QList<int>{2, 1, 0}
            << "right.png < --- > other.png" << QString();
        QTest::newRow("one selected: nothing")
            << QStringList{"left.png", "right.png"} << QList<int>{1} << QString() << QString();
        QTest::newRow("a picture and a video")
            << QStringList{"clip.mp4", "left.png"} << QList<int>{1, 0} << QString() << refused;
        // A PNG saved under a JPEG name (folderWith writes PNG whatever the suffix).
        QTest::newRow("a picture named as another kind")
            << QStringList{"left.jpg", "right.png"} << QList<int>{0, 1}
            << "left.jpg < --- > right.png" << QString();
        QTest::newRow("undecodable picture")
            << QStringList{"broken.png", "left.png"} << QList<int>{1, 0} << QString() << failed;
        QTest::newRow("picture declaring an absurd size")
            << QStringList{"huge.png", "left.png"} << QList<int>{0, 1} << QString() << failed;
    }

    void compareChecks()
    {
        QFETCH(QStringList, files);
        QFETCH(QList<int>, selection);
        QFETCH(QString, title);
        QFETCH(QString, message);
        const QString folder = folderWith(QString::fromLatin1(QTest::currentDataTag()), files);
        QVERIFY(!folder.isEmpty());

        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        core.loadPath(folder);
        MW *window = core.mainWindow();
        QCOMPARE(window->currentViewMode(), 1);
        window->getFolderView()->select(selection);

        emit actions.compare();
        if (title.isEmpty() && message.isEmpty()) {
            QCOMPARE(core.compareController().pendingCount(), 0);
            QVERIFY(compareWindows().isEmpty());
            QVERIFY(shownMessages(*window).isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(core.compareController().pendingCount() == 0, 30000);
        if (!message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(shownMessages(*window).contains(message), 30000);
            QVERIFY(compareWindows().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(compareWindows().size(), 1, 30000);
        CompareWindow *compare = compareWindows().constFirst();
        QCOMPARE(compare->windowTitle(), title);
        QVERIFY(compare->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!compare->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(compare->viewer()->leftPane()->isDisplaying());
        QVERIFY(compare->viewer()->rightPane()->isDisplaying());
        QVERIFY(shownMessages(*window).isEmpty());
    }

    // A video beside a picture is refused from the file kinds alone: neither file is read.
    void refusalReadsNothing()
    {
        const QString folder = folderWith(QStringLiteral("noread"), {"clip.mp4", "left.png"});
        QVERIFY(!folder.isEmpty());
        FakeDocument document;
        document.selection = {folder + "/left.png", folder + "/clip.mp4"};
        FakePrompts prompts;
        QAtomicInt reads = 0;
        CompareController controller(
            &document, &prompts,
            [&reads](const QString &path) {
                reads.fetchAndAddOrdered(1);
                return CompareController::readImageForCompare(path);
            });
        controller.compare();
        QCOMPARE(controller.pendingCount(), 0);
        QTest::qWait(0);
        QCOMPARE(reads.loadAcquire(), 0);
        QCOMPARE(prompts.messages,
                 QStringList{QStringLiteral("error: Comparison mode only supports two static images.")});
    }

    // Both pictures are decoded on pool threads while the GUI thread goes on handling events;
    // the window opens once both are in.
    void picturesDecodeInTheBackground()
    {
        const QString folder = folderWith(QStringLiteral("background"), {"left.png", "right.png"});
        QVERIFY(!folder.isEmpty());
        FakeDocument document;
        document.selection = {folder + "/left.png", folder + "/right.png"};
        FakePrompts prompts;
        QThread *gui = QThread::currentThread();
        QSemaphore release;
        QAtomicInt onGuiThread = 0;
        QAtomicInt started = 0;
        CompareController controller(
            &document, &prompts,
            [&](const QString &path) {
                if (QThread::currentThread() == gui)
                    onGuiThread.fetchAndAddOrdered(1);
                started.fetchAndAddOrdered(1);
                // Held until the test has seen the GUI thread free while the reads run.
                release.tryAcquire(1, 30000);
                return CompareController::readImageForCompare(path);
            });
        QSignalSpy opened(&controller, &CompareController::windowOpened);
        controller.compare();
        // compare() has returned with both reads still running.
        QCOMPARE(controller.pendingCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(started.loadAcquire(), 2, 30000);
        QVERIFY(opened.isEmpty());
        release.release(2);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 30000);
        QCOMPARE(onGuiThread.loadAcquire(), 0);
        QCOMPARE(controller.pendingCount(), 0);
    }

    // The reader used for comparison keeps the program's limits: a header declaring a huge
    // picture is refused at once, a real picture reads whole.
    void readerKeepsTheLimits()
    {
        const QString folder = folderWith(QStringLiteral("limits"), {"huge.png", "left.png"});
        QVERIFY(!folder.isEmpty());
        // Refused from its header, before any decoding starts.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("declares 60000 x 60000")));
        QVERIFY(CompareController::readImageForCompare(folder + "/huge.png").isNull());
        // The process-wide allocation limit of the readers stays in force afterwards.
        QCOMPARE(QImageReader::allocationLimit(), ImageReaderLimits::allocationLimitMiB);
        QVERIFY(CompareController::readImageForCompare(folder + "/left.png").convertToFormat(
                    QImage::Format_RGB32)
                == m_left.convertToFormat(QImage::Format_RGB32));
        QVERIFY(CompareController::readImageForCompare(folder + "/missing.png").isNull());
    }

    // A FIFO or device put where a selected picture was (after the selection was checked) is
    // refused at once: the reader never waits for a writer on a pool thread.
    void readerRefusesSpecialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("link to a fifo") << QStringLiteral("link");
        QTest::newRow("link to a device") << QStringLiteral("device");
    }
    void readerRefusesSpecialFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("swapped.png"));
        const QString fifo = plantSpecialFile(kind, path, folder.path());
        QVERIFY(!fifo.isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("swapped\\.png.*not a regular file")));
        QImage image;
        QVERIFY2(finishesPromptly([&] { image = CompareController::readImageForCompare(path); },
                                  {fifo}),
                 "the compare reader waited on a special file");
        QVERIFY(image.isNull());
    }

    // Each compare opens a window of its own; the earlier one stays open.
    void eachCompareOpensANewWindow()
    {
        const QString folder = folderWith(QStringLiteral("twice"), {"left.png", "right.png"});
        QVERIFY(!folder.isEmpty());
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        core.loadPath(folder);
        core.mainWindow()->getFolderView()->select(QList<int>{0, 1});
        emit actions.compare();
        QTRY_COMPARE_WITH_TIMEOUT(compareWindows().size(), 1, 30000);
        QPointer<CompareWindow> first = compareWindows().constFirst();
        emit actions.compare();
        QTRY_COMPARE_WITH_TIMEOUT(compareWindows().size(), 2, 30000);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // Closing one deletes it and leaves the other.
        first->close();
        QTRY_VERIFY_WITH_TIMEOUT(!first, 30000);
        QCOMPARE(compareWindows().size(), 1);
    }

    // The window takes the middle two thirds of the available area of its screen, measured from
    // that area's own corner: on a screen to the right of or above the first it opens there.
    void windowGeometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("first screen") << QRect(0, 0, 1920, 1040) << QRect(320, 173, 1280, 692);
        QTest::newRow("panel at the top") << QRect(0, 32, 1920, 1048) << QRect(320, 206, 1280, 698);
        QTest::newRow("second screen to the right")
            << QRect(1920, 0, 1920, 1040) << QRect(2240, 173, 1280, 692);
        QTest::newRow("screen to the left and below")
            << QRect(-1280, 200, 1280, 1024) << QRect(-1067, 370, 852, 682);
        QTest::newRow("odd sizes") << QRect(100, 50, 1001, 601) << QRect(266, 150, 666, 400);
    }

    void windowGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(CompareController::windowGeometry(available), expected);
    }

    // The window opens on the main window's screen.
    void windowOpensOnTheMainWindowsScreen()
    {
        const QString folder = folderWith(QStringLiteral("placed"), {"left.png", "right.png"});
        QVERIFY(!folder.isEmpty());
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        core.loadPath(folder);
        core.mainWindow()->getFolderView()->select(QList<int>{0, 1});
        emit actions.compare();
        QTRY_COMPARE_WITH_TIMEOUT(compareWindows().size(), 1, 30000);
        const QRect expected = CompareController::windowGeometry(
            core.mainWindow()->screen()->availableGeometry());
        // The window's minimum size wins over a small screen (the test screen is 800 x 800).
        CompareWindow *window = compareWindows().constFirst();
        QCOMPARE(window->geometry().topLeft(), expected.topLeft());
        QCOMPARE(window->geometry().size(), expected.size().expandedTo(window->minimumSize()));
    }
};

LUMENO_TEST(CompareTest)
#include "comparetest.moc"
