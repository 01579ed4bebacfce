#include "app/core.h"
#include "app/updatecheckstarter.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "core/actionmanager.h"
#include "window/mw.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

// The update check starts once, shortly after the window is first shown, and only when the
// user's options turn it on.
class UpdateCheckStarterTest : public QObject
{
    Q_OBJECT

private slots:
    void offByDefault()
    {
        ScopedSettings settings;
        QVERIFY(!settings->checkForUpdates());
        UpdateCheckStarter starter;
        QSignalSpy started(&starter, &UpdateCheckStarter::checkStarted);
        starter.windowShown();
        QVERIFY(!starter.isScheduled());
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 0);
    }

    // Turned on, the check goes to the options' feed address once. The address is plain http
    // on the loopback address, which the program refuses: nothing is even connected to.
    void onceWhenTurnedOn()
    {
        ScopedSettings settings;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("http://127.0.0.1:%1/feed.json").arg(server.serverPort());
        settings->setCheckForUpdates(true);
        settings->setUpdateFeedUrl(url);
        UpdateCheckStarter starter;
        QSignalSpy started(&starter, &UpdateCheckStarter::checkStarted);
        starter.windowShown();
        QVERIFY(starter.isScheduled());
        QCOMPARE(starter.delayMs(), 10);
        QVERIFY(started.wait(60000));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toString(), url);
        starter.windowShown();
        QVERIFY(!starter.isScheduled());
        QCoreApplication::processEvents();
        QVERIFY(!server.hasPendingConnections());
    }

    // The controller schedules the check when it first shows the window.
    void scheduledByTheController()
    {
        ScopedSettings settings;
        settings->setCheckForUpdates(true);
        settings->setUpdateFeedUrl(QStringLiteral("http://127.0.0.1:9/feed.json"));
        ActionManager actions;
        Core core(&actions);
        QVERIFY(!core.updateCheck().isScheduled());
        QSignalSpy started(&core.updateCheck(), &UpdateCheckStarter::checkStarted);
        core.showMainWindow();
        QVERIFY(core.mainWindow()->isVisible());
        QVERIFY(started.count() == 1 || started.wait(60000));
    }
};

LUMENO_TEST(UpdateCheckStarterTest)
#include "updatecheckstartertest.moc"
