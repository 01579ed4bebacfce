/*
 * Tests DownloadWindow's remaining-time text and its Stop button. Transfer bundles a temporary
 * download folder, a LocalServer sending a 4096-byte package over TLS with a chosen ending, and
 * the window, with spies on its downloader's failed and progress signals. start relies on the
 * certificate made in initTestCase. A trickling response keeps the download running long enough to
 * answer the cancel question, while one cut off half way ends it with a failure. Message boxes are
 * found among the top-level widgets by object name.
 */
#include "common/testregistry.h"
#include "localserver.h"
#include "updatefixtures.h"
#include "updater/downloadwindow.h"
#include "updater/packagedownloader.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Timeout in milliseconds for each QTRY wait.
constexpr int kWaitMs = 60000;

// Returns the first visible top-level message box with the given object name, or nullptr, so a box
// that has been hidden but not deleted counts as gone.
QMessageBox *openBox(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->objectName() == name && box->isVisible())
            return box;
    }
    return nullptr;
}

// A download window fetching a package from a local server that ends the body as given.
struct Transfer {
    // Members are built in declaration order. The spies come after the window because they connect
    // to its downloader, and the window is destroyed before the server.
    QTemporaryDir root;
    LocalServer server;
    DownloadWindow window;
    QSignalSpy failed{window.downloader(), &PackageDownloader::failed};
    QSignalSpy progress{window.downloader(), &PackageDownloader::progress};

    bool start(const UpdateFixtures::Tls &tls, CannedResponse::Ending ending)
    {
        if (!server.listenTls(tls.certificate, tls.key))
            return false;
        // The body is 4096 'x' bytes with no extra headers, and it ends the way the caller's
        // ending says.
        server.setResponse("/pkg/x.AppImage", {"200 OK", QByteArray(4096, 'x'), {}, ending});
        window.downloader()->setDownloadDir(root.filePath(QStringLiteral("downloads")));
        return window.startDownload(QUrl(server.url(QStringLiteral("/pkg/x.AppImage"))), QStringLiteral("2.1"),
                                    QStringLiteral("x.AppImage"));
    }
    QPushButton *stopButton() const { return window.findChild<QPushButton *>(QStringLiteral("stopButton")); }
};

} // namespace

// The download window: what it tells about a running transfer, and that Stop asks first while
// the transfer runs.
class DownloadWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_certDir;
    UpdateFixtures::Tls m_tls;

private slots:
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS backend");
        // One certificate and key serve every test in the case, and they are made before any
        // Transfer starts.
        m_tls = UpdateFixtures::makeTrustedCertificate(m_certDir.path());
        QVERIFY2(!m_tls.certificate.isNull(), "openssl made no certificate");
    }

    void timeRemaining_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("expected");
        const QString prefix = QStringLiteral("Time remaining: ");
        // Zero seconds elapsed gives an empty string, which leaves the label as it was.
        QTest::newRow("under a second: label kept") << qint64(10) << qint64(20) << qint64(0) << QString();
        // 500 bytes in 1 s is 500 bytes/s, and the remaining 500 bytes take 1 second.
        QTest::newRow("half in one second") << qint64(500) << qint64(1000) << qint64(1) << prefix + "1 second";
        // Even with nothing left to fetch, the text still reads 1 second.
        QTest::newRow("done") << qint64(1000) << qint64(1000) << qint64(5) << prefix + "1 second";
        // 100 bytes in 10 s is 10 bytes/s, so the remaining 300 bytes take 30 seconds.
        QTest::newRow("30 s") << qint64(100) << qint64(400) << qint64(10) << prefix + "30 seconds";
        QTest::newRow("exactly a minute") << qint64(100) << qint64(700) << qint64(10) << prefix + "60 seconds";
        // 610 bytes left at 10 bytes/s is 61 s; past 60 seconds the text switches to whole
        // minutes.
        QTest::newRow("61 s is a minute") << qint64(100) << qint64(710) << qint64(10) << prefix + "1 minute";
        QTest::newRow("a quarter hour") << qint64(100) << qint64(9100) << qint64(10) << prefix + "15 minutes";
        QTest::newRow("two hours") << qint64(100) << qint64(72100) << qint64(10) << prefix + "120 minutes";
        // 72010 bytes left at 10 bytes/s is 7201 s, just past 120 minutes, so the text turns to
        // hours.
        QTest::newRow("just over two hours") << qint64(100) << qint64(72110) << qint64(10) << prefix + "about 2 hours";
        // 36000 bytes left at 1 byte/s is 36000 s, which is 10 hours.
        QTest::newRow("ten hours") << qint64(1) << qint64(36001) << qint64(1) << prefix + "about 10 hours";
        // No rate yet: nothing to divide by.
        QTest::newRow("nothing received") << qint64(0) << qint64(1000) << qint64(3) << prefix + "unknown";
    }
    void timeRemaining()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(qint64, elapsed);
        QFETCH(QString, expected);
        QCOMPARE(DownloadWindow::timeRemainingText(received, total, elapsed), expected);
    }

    // Stop while the package still arrives asks; No lets it go on, Yes cancels it silently and
    // leaves nothing behind.
    void stopAsksWhileRunning()
    {
        Transfer transfer;
        QVERIFY(transfer.start(m_tls, CannedResponse::Ending::Trickle));
        DownloadWindow &window = transfer.window;
        QVERIFY(window.isVisible());
        auto *timeLabel = window.findChild<QLabel *>(QStringLiteral("timeLabel"));
        QVERIFY(timeLabel);
        // Before any progress has arrived the label reads unknown.
        QCOMPARE(timeLabel->text(), QStringLiteral("Time remaining: unknown"));
        // Waiting for a progress signal makes sure the download is really running before Stop is
        // pressed.
        QTRY_VERIFY_WITH_TIMEOUT(!transfer.progress.isEmpty(), kWaitMs);
        QVERIFY(window.downloader()->isRunning());

        QPushButton *stop = transfer.stopButton();
        QVERIFY(stop);
        stop->click();
        QTRY_VERIFY_WITH_TIMEOUT(openBox(QStringLiteral("cancelDownloadBox")), kWaitMs);
        QMessageBox *question = openBox(QStringLiteral("cancelDownloadBox"));
        if (qEnvironmentVariableIsSet("LUMENO_SHOTS")) {
            window.grab().save(qEnvironmentVariable("LUMENO_SHOTS") + QStringLiteral("/download.png"));
            question->grab().save(qEnvironmentVariable("LUMENO_SHOTS") + QStringLiteral("/question.png"));
        }
        QCOMPARE(question->text(), QStringLiteral("Are you sure you want to cancel the download?"));
        // No must leave the window shown and the download still running.
        question->button(QMessageBox::No)->click();
        QVERIFY(window.isVisible());
        QVERIFY(window.downloader()->isRunning());

        stop->click();
        QTRY_VERIFY_WITH_TIMEOUT(openBox(QStringLiteral("cancelDownloadBox")), kWaitMs);
        openBox(QStringLiteral("cancelDownloadBox"))->button(QMessageBox::Yes)->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!window.downloader()->isRunning());
        // Cancelling with Yes is not a failure: no failed signal and no failure box, and the
        // downloads folder holds no files, not even hidden partial ones.
        QCOMPARE(transfer.failed.count(), 0);
        QVERIFY(!openBox(QStringLiteral("downloadFailedBox")));
        QCOMPARE(QDir(transfer.root.filePath(QStringLiteral("downloads"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // With nothing running, Stop (then "Close") just hides; a question still open when the
    // transfer ends goes away with it.
    void stopWithoutTransferHides()
    {
        Transfer transfer;
        QVERIFY(transfer.start(m_tls, CannedResponse::Ending::CloseHalfWay));
        DownloadWindow &window = transfer.window;
        QPushButton *stop = transfer.stopButton();
        // The download cut off half way may already have failed. Stop is clicked only if it still
        // runs, which opens the question.
        if (window.downloader()->isRunning())
            stop->click();
        QTRY_VERIFY_WITH_TIMEOUT(!transfer.failed.isEmpty(), kWaitMs);
        // Once the failure arrives, any cancel question still open must have closed along with it.
        QVERIFY(!openBox(QStringLiteral("cancelDownloadBox")));
        QVERIFY(!window.isVisible());
        // The failure box is closed so it cannot stand in the way of the checks that follow.
        if (QMessageBox *box = openBox(QStringLiteral("downloadFailedBox")))
            box->close();
        window.show();
        // With nothing running, Stop hides the window at once and asks nothing.
        stop->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!openBox(QStringLiteral("cancelDownloadBox")));
    }
};

LUMENO_TEST(DownloadWindowTest)
#include "downloadwindowtest.moc"
