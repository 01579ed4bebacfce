#include "app/core.h"
#include "browsing/folderviewproxy.h"
#include "core/actionmanager.h"
#include "window/mw.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

namespace {

// Stands in for the desktop's file manager on a private session bus and records what it is
// asked to show.
class RecordingFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shownUris() const
    {
        QMutexLocker lock(&m_mutex);
        return m_uris;
    }

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        QMutexLocker lock(&m_mutex);
        m_uris += uris;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_uris;
};

// Records the URLs the desktop would open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// "Show in folder" as the user starts it: the file manager is asked over the session bus to
// show the current file; without a file manager the folder opens through the desktop; without a
// current file the open folder opens.
class ShowInDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void showInDirectory()
    {
        REQUIRE_TOOL("dbus-daemon");
        // A private session bus; the program's own connection to the session bus must be this
        // one, so it is set before anything connects.
        QProcess bus;
        bus.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(bus.waitForStarted(10000));
        QVERIFY(bus.waitForReadyRead(10000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QThread serviceThread;
        auto *manager = new RecordingFileManager;
        manager->moveToThread(&serviceThread);
        connect(&serviceThread, &QThread::finished, manager, &QObject::deleteLater);
        serviceThread.start();
        const auto cleanUp = qScopeGuard([&]() {
            QDBusConnection::disconnectFromBus(QStringLiteral("fm"));
            serviceThread.quit();
            serviceThread.wait();
            bus.kill();
            bus.waitForFinished(10000);
        });
        QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("fm"));
        QVERIFY(service.isConnected());
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), manager,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("a picture #1.png"));
        QVERIFY(Fixtures::patternImage(8, 8).save(file, "PNG"));
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        core.loadPath(file);
        QCOMPARE(core.currentFilePath(), file);

        // The file manager shows the file, by its fully encoded URL.
        emit actions.showInDirectory();
        QCOMPARE(manager->shownUris(), QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
        QVERIFY(opened.urls.isEmpty());

        // No file manager on the bus: the folder opens through the desktop.
        QVERIFY(service.unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
        emit actions.showInDirectory();
        QCOMPARE(manager->shownUris().size(), 1);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(dir.path())});

        // No current file (the folder page, nothing selected): the open folder itself opens.
        emit actions.folderView();
        core.mainWindow()->getFolderView()->select(QList<int>{});
        emit actions.showInDirectory();
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile(dir.path())}));
        QCOMPARE(manager->shownUris().size(), 1);
    }
};

LUMENO_TEST(ShowInDirectoryTest)
#include "showindirectorytest.moc"
