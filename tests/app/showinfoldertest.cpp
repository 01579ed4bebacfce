#include "app/showinfolder.h"
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QDBusConnection>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

// Stands in for the desktop's file manager on a private session bus.
class FakeFileManager : public QObject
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

// Showing a file in the file manager: over D-Bus, with its URL, and never for a missing file.
class ShowInFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesAMissingFile()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such file"));
        QVERIFY(!showInFolder(QStringLiteral("/nonexistent/folder/picture.jpg")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such file"));
        QVERIFY(!showInFolder(QString()));
    }

    void asksTheFileManagerOverTheSessionBus()
    {
        // A private session bus (the install script provides the daemon) with a fake file
        // manager on it.
        REQUIRE_TOOL("dbus-daemon");
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QProcess bus;
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
        QVERIFY(bus.waitForStarted(10000));
        QVERIFY(bus.waitForReadyRead(10000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // The program's own connection is the session bus; it must be this private one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QThread serviceThread;
        auto *manager = new FakeFileManager;
        manager->moveToThread(&serviceThread);
        connect(&serviceThread, &QThread::finished, manager, &QObject::deleteLater);
        serviceThread.start();
        // Also when a check fails half-way: no running thread or daemon is left behind.
        const auto cleanUp = qScopeGuard([&]() {
            QDBusConnection::disconnectFromBus(QStringLiteral("fm"));
            serviceThread.quit();
            serviceThread.wait();
            bus.kill();
            bus.waitForFinished(10000);
        });
        {
            QDBusConnection service
                = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("fm"));
            QVERIFY(service.isConnected());
            QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"),
                                           manager, QDBusConnection::ExportAllSlots));
            QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));

            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("a picture #1.jpg"));
            QVERIFY(Fixtures::writeFile(file, "x"));
            QVERIFY(showInFolder(file));
            QCOMPARE(manager->shownUris(),
                     QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
            QCOMPARE(QUrl(manager->shownUris().value(0)).toLocalFile(), file);
        }
    }
};

LUMENO_TEST(ShowInFolderTest)
#include "showinfoldertest.moc"
