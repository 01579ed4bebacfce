#include "window/windowstatekeeper.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/runningwindowmanager.h"
#include "common/testregistry.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

// The state keeper under a real window manager (openbox on Xvfb): the window has a frame, so its
// frame position and its client position differ, and full screen is the manager's business.
class WindowStateKeeperWmTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningWindowManager> m_manager;

    // A window with a menu bar, as the main window is.
    struct KeptWindow {
        QWidget window;
        QMenuBar *menuBar = new QMenuBar();
        WindowStateKeeper *keeper = new WindowStateKeeper(&window);
        KeptWindow()
        {
            auto *layout = new QVBoxLayout(&window);
            layout->setMenuBar(menuBar);
            keeper->setMenuBar(menuBar);
        }
    };

    // Shown windowed and framed by the manager, with no geometry change still on its way.
    static bool settledWindowed(KeptWindow &kept, const QRect &client)
    {
        QWindow *handle = kept.window.windowHandle();
        return handle && handle->isExposed() && !kept.window.isFullScreen()
               && handle->frameMargins().top() > 0 && kept.window.geometry() == client
               && !kept.keeper->geometryTimer().isActive();
    }

    // What the window is in, for failure messages.
    static QString describe(const KeptWindow &kept)
    {
        const QWindow *handle = kept.window.windowHandle();
        QString text;
        QDebug(&text).nospace() << "widget state " << kept.window.windowState() << ", handle state "
                                << (handle ? handle->windowStates() : Qt::WindowStates())
                                << ", frame margins "
                                << (handle ? handle->frameMargins() : QMargins()) << ", geometry "
                                << kept.window.geometry() << ", frame " << kept.window.frameGeometry()
                                << ", exposed " << (handle && handle->isExposed());
        return text;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        START_WINDOW_MANAGER(m_manager);
    }

    void cleanupTestCase() { m_manager.reset(); }

    // Every round trip to full screen and back leaves the window exactly where it was, and the
    // stored geometry (frame position, client size) stays as it was.
    void fullScreenRoundTripsKeepThePlace()
    {
        ScopedSettings settings;
        settings->setWindowGeometry(QRect(180, 140, 800, 500));
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        kept.keeper->showWindowed();
        // The manager places a new window as it likes; wait for its frame, then put the window
        // somewhere of our own as a user would.
        QTRY_VERIFY_WITH_TIMEOUT(kept.window.windowHandle() && kept.window.windowHandle()->isExposed()
                                     && kept.window.windowHandle()->frameMargins().top() > 0,
                                 20000);
        kept.window.move(180, 140);
        QTRY_VERIFY_WITH_TIMEOUT(kept.window.pos() == QPoint(180, 140)
                                     && !kept.keeper->geometryTimer().isActive(),
                                 20000);
        const QRect client = kept.window.geometry();
        const QRect frame = kept.window.frameGeometry();
        QVERIFY2(client.topLeft() != frame.topLeft(), "the window has no frame");
        const QRect stored = settings->windowGeometry();
        QCOMPARE(stored, QRect(frame.topLeft(), client.size()));

        for (int round = 1; round <= 3; ++round) {
            kept.keeper->showFullScreen();
            QTRY_VERIFY_WITH_TIMEOUT(kept.window.isFullScreen()
                                         && kept.window.geometry() == kept.window.screen()->geometry(),
                                     20000);
            kept.keeper->showWindowed();
            QTRY_VERIFY2_WITH_TIMEOUT(settledWindowed(kept, client),
                                      qPrintable(QStringLiteral("round %1: at %2,%3")
                                                     .arg(round)
                                                     .arg(kept.window.geometry().x())
                                                     .arg(kept.window.geometry().y())),
                                      20000);
            QCOMPARE(kept.window.frameGeometry(), frame);
            QCOMPARE(settings->windowGeometry(), stored);
        }

        // And once more after a restart from what was stored.
        kept.keeper->saveWindowState();
        QCOMPARE(settings->windowGeometry(), stored);
        KeptWindow next;
        next.keeper->restoreWindowGeometry();
        next.keeper->showWindowed();
        QTRY_VERIFY_WITH_TIMEOUT(settledWindowed(next, client), 20000);
    }

    // On a screen of 1024 x 768 a window whose minimum is wider than the stored geometry opens
    // whole, the frame the manager draws around it included.
    void windowWiderThanItsStoredSizeOpensWholeOnASmallScreen()
    {
        const QRect smallScreen(0, 0, 1024, 768);
        ScopedSettings settings;
        QWidget window;
        window.setMinimumSize(960, 540);
        auto *keeper = new WindowStateKeeper(&window);
        keeper->setScreenAreaSource([smallScreen] { return QList<QRect>{smallScreen}; });
        keeper->restoreWindowGeometry();
        keeper->showWindowed();
        QTRY_VERIFY_WITH_TIMEOUT(window.windowHandle() && window.windowHandle()->isExposed()
                                     && window.windowHandle()->frameMargins().top() > 0,
                                 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(!keeper->geometryTimer().isActive() && window.size() == QSize(960, 600),
                                  qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())),
                                  20000);
        const QRect frame = window.frameGeometry();
        QVERIFY2(smallScreen.contains(frame),
                 qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    }

    // A maximized window comes back from full screen maximized, and leaving the maximized state
    // then returns it to its stored normal place.
    void maximizedWindowKeepsItsNormalPlace()
    {
        ScopedSettings settings;
        settings->setWindowGeometry(QRect(220, 160, 700, 450));
        settings->setMaximizedWindow(true);
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        kept.keeper->showWindowed();
        QTRY_VERIFY2_WITH_TIMEOUT(kept.window.isMaximized() && kept.window.windowHandle()->isExposed(),
                                  qPrintable(describe(kept)), 20000);
        kept.keeper->showFullScreen();
        // Stay in full screen until the state is written, as a user would: the manager may
        // report the normal state on the way in, which is not leaving the maximized state.
        QTRY_VERIFY2_WITH_TIMEOUT(kept.window.isFullScreen()
                                      && kept.window.geometry() == kept.window.screen()->geometry()
                                      && !kept.keeper->geometryTimer().isActive(),
                                  qPrintable(describe(kept)), 20000);
        QVERIFY(kept.keeper->maximized());
        QVERIFY(settings->maximizedWindow());
        kept.keeper->showWindowed();
        QTRY_VERIFY2_WITH_TIMEOUT(kept.window.isMaximized() && !kept.window.isFullScreen()
                                      && kept.window.windowHandle()->frameMargins().top() > 0,
                                  qPrintable(describe(kept)), 20000);
        QCOMPARE(settings->windowGeometry(), QRect(220, 160, 700, 450));

        kept.window.showNormal();
        QTRY_VERIFY2_WITH_TIMEOUT(!kept.window.isMaximized() && kept.window.size() == QSize(700, 450)
                                      && kept.window.pos() == QPoint(220, 160),
                                  qPrintable(describe(kept)), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!kept.keeper->maximized(), 20000);
        kept.keeper->saveWindowState();
        QCOMPARE(settings->windowGeometry(), QRect(220, 160, 700, 450));
        QVERIFY(!settings->maximizedWindow());
    }
};

LUMENO_TEST_XVFB(WindowStateKeeperWmTest)
#include "windowstatekeeperwmtest.moc"
