/*
 * Drives UpdateManager end to end against a LocalServer over HTTPS. checkAndPrompt serves a feed
 * built by UpdateFixtures, waits for the check to finish and finds the question dialog by its
 * object name. Each test then clicks a button and inspects which windows, URLs and downloads
 * follow. URL handlers for four schemes point at m_opened for the whole run, so any request to
 * open a link is recorded instead of reaching the desktop. After each test, cleanup deletes
 * leftover message boxes and clears the recorded URLs, so a later test never finds an earlier
 * dialog.
 */
#include "common/testregistry.h"
#include "localserver.h"
#include "updatefixtures.h"
#include "updater/downloadwindow.h"
#include "updater/updatemanager.h"
#include "updater/updateprompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The module name is both configured in the manager and written into every feed, so the feed's
// entry matches.
const QString kModule = QStringLiteral("Korvane Lumeno");
constexpr int kWaitMs = 60000;

// Returns the first visible top-level widget of type T with the given object name, or null. Hidden
// widgets are ignored, so a dialog that has already closed does not count.
template <typename T>
T *findTopLevel(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->objectName() == name && found->isVisible())
            return found;
    }
    return nullptr;
}

void closeTopLevelBoxes()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // qobject_cast also matches subclasses of QMessageBox, so every such top-level widget is
        // deleted.
        if (qobject_cast<QMessageBox *>(widget))
            delete widget;
    }
}

} // namespace

// Records the addresses the desktop was asked to open, per scheme.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // One list serves every scheme, kept in the order the requests arrived.
    QList<QUrl> urls;

public slots:
    // This must stay a slot named open, because setUrlHandler is given that name and calls it with
    // the URL.
    void open(const QUrl &url) { urls.append(url); }
};

// Watches for the application being told to quit.
class QuitWatcher : public QObject
{
public:
    bool quitRequested = false;

protected:
    // Installed on the application, this filter sees events for every object. A Quit event sets
    // the flag, and the event is passed on unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit)
            quitRequested = true;
        return QObject::eventFilter(watched, event);
    }
};

// From a feed on a local https server to the user's answer: what the feed says is shown as
// text, only web pages open, nothing quits the program, and a package lands in our folder.
class UpdateManagerTest : public QObject
{
    Q_OBJECT

private:
    // Serves feed, checks with a fresh manager and returns the question shown (or null).
    UpdatePrompt *checkAndPrompt(UpdateManager &manager, LocalServer &server, const QByteArray &feed)
    {
        server.setResponse("/feed.json", {"200 OK", feed, {}, {}});
        QSignalSpy finished(&manager, &UpdateManager::checkingFinished);
        manager.checkForUpdates(server.url(QStringLiteral("/feed.json")));
        // The wait is skipped when the check already finished during checkForUpdates. A time-out
        // returns null, which callers treat like no question being shown.
        if (finished.isEmpty() && !finished.wait(kWaitMs))
            return nullptr;
        return findTopLevel<UpdatePrompt>(QStringLiteral("updatePrompt"));
    }

    void configure(UpdateManager &manager)
    {
        manager.setModuleName(kModule);
        // Channel 1 matches the channel UpdateFixtures::feed writes, and installed version 2.0
        // means a feed version of 2.1 counts as newer while 2.0 does not.
        manager.setModuleChannel(1);
        manager.setModuleVersion(QStringLiteral("2.0"));
        manager.setDownloadDir(m_downloads.filePath(QStringLiteral("downloads")));
    }

    QTemporaryDir m_certDir;
    QTemporaryDir m_downloads;
    UpdateFixtures::Tls m_tls;
    OpenedUrls m_opened;

private slots:
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("No TLS backend");
        m_tls = UpdateFixtures::makeTrustedCertificate(m_certDir.path());
        QVERIFY2(!m_tls.certificate.isNull(), "openssl made no certificate");
        // The handlers are registered once per test case and removed in cleanupTestCase, so the
        // desktop is never asked to open anything.
        for (const QString &scheme : {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
                                      QStringLiteral("javascript")})
            QDesktopServices::setUrlHandler(scheme, &m_opened, "open");
    }

    void cleanupTestCase()
    {
        for (const QString &scheme : {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
                                      QStringLiteral("javascript")})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void cleanup()
    {
        closeTopLevelBoxes();
        m_opened.urls.clear();
    }

    void noQuestionWithoutNewerVersion()
    {
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        UpdateManager manager;
        configure(manager);
        // The feed version equals the configured 2.0, so no question appears. Exactly one request
        // shows the feed was fetched.
        QVERIFY(!checkAndPrompt(manager, server, UpdateFixtures::feed(kModule, QStringLiteral("2.0"))));
        QCOMPARE(server.requestCount(), 1);
    }

    // Markup in the feed is shown as the characters it is made of.
    void feedTextShownAsText()
    {
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        UpdateManager manager;
        configure(manager);
        // The text contains bold markup, an image from a remote host and a link to a file URL;
        // none of it may be rendered.
        const QString html = QStringLiteral("<b>bold</b><img src=\"https://korvane.example/t.png\"><a href=\"file:///\">x</a>");
        UpdatePrompt *prompt = checkAndPrompt(manager, server,
                                              UpdateFixtures::feed(kModule, QStringLiteral("2.1"),
                                                                   {{QStringLiteral("changelog"), html}}));
        QVERIFY(prompt);
        // Besides the dialog's own format, every non-empty label inside it is checked, so no child
        // widget renders the text as rich text.
        QCOMPARE(prompt->textFormat(), Qt::PlainText);
        QCOMPARE(prompt->detailedText(), html);
        QVERIFY(prompt->text().contains(QStringLiteral("2.1")));
        const QList<QLabel *> labels = prompt->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (!label->text().isEmpty())
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    // Only http(s) pages of the feed are handed to the desktop.
    void pageLinks_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("opened");
        // Only the https row reaches the handler; the other rows must lead to the refusal box
        // instead.
        QTest::newRow("https") << "https://korvane.example/lumeno" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("no scheme") << "/usr/bin/xterm" << false;
    }
    void pageLinks()
    {
        QFETCH(QString, page);
        QFETCH(bool, opened);
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        UpdateManager manager;
        configure(manager);
        UpdatePrompt *prompt = checkAndPrompt(manager, server,
                                              UpdateFixtures::feed(kModule, QStringLiteral("2.1"),
                                                                   {{QStringLiteral("open-url"), page}}));
        QVERIFY(prompt);
        // The feed has no download URL, so Yes can only open the page or refuse it, and no
        // download window may appear.
        prompt->button(QMessageBox::Yes)->click();
        QCOMPARE(m_opened.urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(m_opened.urls.first(), QUrl(page));
        else
            QTRY_VERIFY_WITH_TIMEOUT(findTopLevel<QMessageBox>(QStringLiteral("updateRefusedBox")), kWaitMs);
        QVERIFY(!findTopLevel<DownloadWindow>(QStringLiteral("downloadWindow")));
    }

    // Declining an update the feed calls mandatory closes the question and nothing else.
    void mandatoryUpdateNeverQuits()
    {
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        UpdateManager manager;
        configure(manager);
        QuitWatcher watcher;
        // The filter is installed before the check, so a Quit event caused by the prompt or by
        // declining it is seen.
        qApp->installEventFilter(&watcher);
        UpdatePrompt *prompt = checkAndPrompt(manager, server,
                                              UpdateFixtures::feed(kModule, QStringLiteral("2.1"),
                                                                   {{QStringLiteral("mandatory-update"), true}}));
        QVERIFY(prompt);
        // The QPointer becomes null when the prompt is destroyed, which is how the test waits for
        // the question to close.
        QPointer<UpdatePrompt> guard(prompt);
        prompt->button(QMessageBox::No)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!guard, kWaitMs);
        // Lets events posted while closing, such as a quit, reach the filter before it is removed.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&watcher);
        QVERIFY(!watcher.quitRequested);
        QVERIFY(!findTopLevel<DownloadWindow>(QStringLiteral("downloadWindow")));
    }

    // Yes downloads the package into our folder under a name of ours and says where it is.
    void acceptedUpdateDownloads()
    {
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        // The package path contains an encoded "../", yet the stored name must still come from the
        // version and the extension only.
        server.setResponse("/files/..%2F..%2Fevil.AppImage", {"200 OK", "the package", {}, {}});
        UpdateManager manager;
        configure(manager);
        const QString feedUrl = server.url(QStringLiteral("/feed.json"));
        UpdatePrompt *prompt = checkAndPrompt(
            manager, server,
            UpdateFixtures::feed(kModule, QStringLiteral("2.1"),
                                 {{QStringLiteral("download-url"), server.url(QStringLiteral("/files/..%2F..%2Fevil.AppImage"))}}));
        QVERIFY(prompt);
        QSignalSpy downloaded(&manager, &UpdateManager::downloadFinished);
        prompt->button(QMessageBox::Yes)->click();
        // The download runs asynchronously after the click; the spy is created before the click so
        // the signal is not missed.
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, kWaitMs);
        const QString path = m_downloads.filePath(QStringLiteral("downloads/korvanelumeno-update-2.1.AppImage"));
        // The signal's first argument is the feed URL the check used, and its second is the stored
        // file path.
        QCOMPARE(downloaded.at(0).at(0).toString(), feedUrl);
        QCOMPARE(downloaded.at(0).at(1).toString(), path);
        QVERIFY(QFile::exists(path));
        QTRY_VERIFY_WITH_TIMEOUT(findTopLevel<QMessageBox>(QStringLiteral("downloadDoneBox")), kWaitMs);
        QVERIFY(findTopLevel<QMessageBox>(QStringLiteral("downloadDoneBox"))->text().contains(path));
        // Downloading must not ask the desktop to open anything.
        QVERIFY(m_opened.urls.isEmpty());
    }

    // The check and the download both say who asks: the program's name and version.
    void requestsNameTheProgram()
    {
        const QString name = QCoreApplication::applicationName();
        const QString version = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        // The guard restores the application name and version when the function leaves, including
        // an early return from a failed check, so later tests see the original values.
        const auto restore = qScopeGuard([&] {
            QCoreApplication::setApplicationName(name);
            QCoreApplication::setApplicationVersion(version);
        });
        LocalServer server;
        QVERIFY(server.listenTls(m_tls.certificate, m_tls.key));
        server.setResponse("/files/package.AppImage", {"200 OK", "the package", {}, {}});
        UpdateManager manager;
        configure(manager);
        UpdatePrompt *prompt = checkAndPrompt(
            manager, server,
            UpdateFixtures::feed(kModule, QStringLiteral("2.1"),
                                 {{QStringLiteral("download-url"), server.url(QStringLiteral("/files/package.AppImage"))}}));
        QVERIFY(prompt);
        QSignalSpy downloaded(&manager, &UpdateManager::downloadFinished);
        prompt->button(QMessageBox::Yes)->click();
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, kWaitMs);
        // The feed request and the package request must both carry name/version as their
        // User-Agent.
        QCOMPARE(server.requestHeader("/feed.json", "User-Agent"), QByteArray("Korvane Lumeno/1.2.3"));
        QCOMPARE(server.requestHeader("/files/package.AppImage", "User-Agent"),
                 QByteArray("Korvane Lumeno/1.2.3"));
    }
};

LUMENO_TEST(UpdateManagerTest)
#include "updatemanagertest.moc"
