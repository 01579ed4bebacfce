#include "window/windowstatekeeper.h"
#include "common/pendingevents.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QRect firstScreen(0, 0, 1920, 1050);         // 30 pixels of panel at the bottom
const QRect secondScreen(1920, 0, 2560, 1410);      // to the right of the first
const QRect leftScreen(-1280, 200, 1280, 1024);     // to the left, lower

// A window with a menu bar and its state keeper on two large screens.
struct KeptWindow {
    QWidget window;
    QMenuBar *menuBar = new QMenuBar();
    WindowStateKeeper *keeper = new WindowStateKeeper(&window);
    explicit KeptWindow(QList<QRect> screens = {firstScreen, secondScreen})
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setMenuBar(menuBar);
        keeper->setMenuBar(menuBar);
        keeper->setScreenAreaSource([screens] { return screens; });
    }
};

} // namespace

class WindowStateKeeperTest : public QObject
{
    Q_OBJECT

private slots:
    void clamp_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("placed");
        const QList<QRect> one = {firstScreen};
        const QList<QRect> two = {firstScreen, secondScreen};
        QTest::newRow("inside") << one << QRect(100, 100, 900, 600) << QRect(100, 100, 900, 600);
        QTest::newRow("on a vanished second screen") << one << QRect(2200, 300, 900, 600)
                                                     << QRect(1020, 300, 900, 600);
        QTest::newRow("on the second screen, still there") << two << QRect(2200, 300, 900, 600)
                                                           << QRect(2200, 300, 900, 600);
        QTest::newRow("on a vanished screen to the left") << one << QRect(-1000, 400, 960, 540)
                                                          << QRect(0, 400, 960, 540);
        QTest::newRow("far below") << one << QRect(300, 5000, 960, 540) << QRect(300, 510, 960, 540);
        QTest::newRow("half off the right edge") << one << QRect(1500, 100, 900, 600)
                                                 << QRect(1020, 100, 900, 600);
        QTest::newRow("larger than the screen") << one << QRect(50, 50, 2500, 1400) << firstScreen;
        QTest::newRow("mostly on the second") << two << QRect(1800, 100, 900, 600) << QRect(1920, 100, 900, 600);
        QTest::newRow("mostly on the first") << two << QRect(1300, 100, 900, 600) << QRect(1020, 100, 900, 600);
        QTest::newRow("screen with an offset") << QList<QRect>{leftScreen} << QRect(100, 100, 900, 600)
                                               << QRect(-900, 200, 900, 600);
        QTest::newRow("no screens") << QList<QRect>{} << QRect(9000, 9000, 900, 600)
                                    << QRect(9000, 9000, 900, 600);
    }
    void clamp()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, saved);
        QFETCH(QRect, placed);
        QCOMPARE(WindowStateKeeper::clampToScreens(saved, screens), placed);
    }

    // The frame around the client (here 2-pixel borders and a 20-pixel title bar) stays on the
    // screen too: the stored position is the frame's, the stored size the client's.
    void clampWithAFrame_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("inside") << QRect(100, 100, 900, 600) << QRect(100, 100, 900, 600);
        QTest::newRow("client inside, frame past the right edge") << QRect(1020, 100, 900, 600)
                                                                  << QRect(1016, 100, 900, 600);
        QTest::newRow("client inside, frame past the bottom") << QRect(100, 450, 900, 600)
                                                              << QRect(100, 428, 900, 600);
        QTest::newRow("as large as the screen") << firstScreen << QRect(0, 0, 1916, 1028);
        QTest::newRow("on a vanished screen") << QRect(2200, 300, 900, 600) << QRect(1016, 300, 900, 600);
    }
    void clampWithAFrame()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, placed);
        const QMargins frame(2, 20, 2, 2);
        const QRect result = WindowStateKeeper::clampToScreens(saved, {firstScreen}, frame);
        QCOMPARE(result, placed);
        QVERIFY(firstScreen.contains(result.adjusted(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom())));
    }

    // The window opens whole on the screen: at the size it really takes (never below its
    // minimum), with room for a frame, and with a minimum that a small screen cannot hold
    // shrunk to the screen.
    void restoredWindowFitsItsScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("saved"); // empty: nothing stored
        QTest::addColumn<QSize>("shrunkMinimum");
        QTest::addColumn<QRect>("placed");
        const QRect small(0, 0, 1024, 744); // 1024 x 768 with a panel at the bottom
        QTest::newRow("first start, minimum wider than the default")
            << small << QSize(960, 540) << QRect() << QSize(960, 540) << QRect(56, 100, 960, 600);
        QTest::newRow("stored below the minimum") << firstScreen << QSize(960, 540) << QRect(300, 200, 640, 400)
                                                  << QSize(960, 540) << QRect(300, 200, 960, 540);
        QTest::newRow("screen narrower than the minimum")
            << QRect(0, 0, 800, 600) << QSize(960, 540) << QRect() << QSize(792, 540) << QRect(0, 0, 792, 564);
        QTest::newRow("upright screen") << QRect(0, 0, 768, 1024) << QSize(960, 540) << QRect(100, 100, 900, 700)
                                        << QSize(760, 540) << QRect(0, 100, 760, 700);
        QTest::newRow("no minimum") << small << QSize() << QRect(500, 300, 900, 600) << QSize(0, 0)
                                    << QRect(116, 108, 900, 600);
    }
    void restoredWindowFitsItsScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, minimum);
        QFETCH(QRect, saved);
        QFETCH(QSize, shrunkMinimum);
        QFETCH(QRect, placed);
        ScopedSettings settings;
        if (!saved.isEmpty())
            settings->setWindowGeometry(saved);
        QWidget window;
        if (minimum.isValid())
            window.setMinimumSize(minimum);
        auto *keeper = new WindowStateKeeper(&window);
        keeper->setScreenAreaSource([screen] { return QList<QRect>{screen}; });
        keeper->restoreWindowGeometry();
        QCOMPARE(window.minimumSize(), shrunkMinimum);
        QCOMPARE(keeper->windowedGeometry(), placed);
        QCOMPARE(window.size(), placed.size());
        QCOMPARE(window.pos(), placed.topLeft());
        const QMargins frame = WindowStateKeeper::kAssumedFrame;
        QVERIFY(screen.contains(placed.adjusted(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom())));
        // The minimum asked for comes back on a screen that holds it.
        keeper->setScreenAreaSource([] { return QList<QRect>{firstScreen}; });
        keeper->restoreWindowGeometry();
        QCOMPARE(window.minimumSize(), minimum.isValid() ? minimum : QSize(0, 0));
    }

    void restoredGeometryOnAVanishedScreenIsBroughtBack()
    {
        ScopedSettings settings;
        settings->setWindowGeometry(QRect(2200, 300, 900, 600));
        KeptWindow kept({firstScreen});
        kept.keeper->restoreWindowGeometry();
        // Room for a frame at the right edge: the window is not framed yet.
        QCOMPARE(kept.keeper->windowedGeometry(), QRect(1012, 300, 900, 600));
        QCOMPARE(kept.window.pos(), QPoint(1012, 300));
        QCOMPARE(kept.window.size(), QSize(900, 600));
    }

    void firstStartDefaults()
    {
        ScopedSettings settings;
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        QCOMPARE(kept.keeper->windowedGeometry(), QRect(100, 100, 900, 600));
        QCOMPARE(kept.window.size(), QSize(900, 600));
        QCOMPARE(kept.window.pos(), QPoint(100, 100));
        QVERIFY(!kept.keeper->maximized());
        QCOMPARE(kept.window.windowState(), Qt::WindowNoState);
        QCOMPARE(kept.keeper->currentDisplay(), 0);

        QSignalSpy fullscreen(kept.keeper, &WindowStateKeeper::fullscreenStateChanged);
        kept.keeper->showDefault();
        QVERIFY(kept.window.isVisible());
        QVERIFY(!kept.window.isFullScreen());
        QVERIFY(kept.menuBar->isVisible());
        QCOMPARE(fullscreen.size(), 1);
        QCOMPARE(fullscreen.first().first().toBool(), false);
        // Already visible: nothing more.
        kept.keeper->showDefault();
        QCOMPARE(fullscreen.size(), 1);
    }

    // Entering or leaving full screen lets no other event in half-way through (a key press
    // waiting for the window must not act on a window between states), and the slots of the
    // signal still see the new state.
    void stateChangesRunNoPendingEvents_data()
    {
        QTest::addColumn<bool>("toFullscreen");
        QTest::newRow("to full screen") << true;
        QTest::newRow("to windowed") << false;
    }
    void stateChangesRunNoPendingEvents()
    {
        QFETCH(bool, toFullscreen);
        ScopedSettings settings;
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        if (toFullscreen)
            kept.keeper->showWindowed();
        else
            kept.keeper->showFullScreen();
        QCoreApplication::sendPostedEvents();

        PendingEvents pending;
        QCoreApplication::postEvent(&pending, new QEvent(QEvent::User));
        QList<bool> seenStates;
        QList<int> seenDelivered;
        connect(kept.keeper, &WindowStateKeeper::fullscreenStateChanged, &pending,
                [&](bool fullscreen) {
                    QCOMPARE(fullscreen, toFullscreen);
                    seenStates << kept.window.isFullScreen() << kept.menuBar->isHidden();
                    seenDelivered << pending.delivered;
                });
        if (toFullscreen)
            kept.keeper->showFullScreen();
        else
            kept.keeper->showWindowed();
        QCOMPARE(seenStates, (QList<bool>{toFullscreen, toFullscreen}));
        QCOMPARE(seenDelivered, QList<int>{0});
        QCOMPARE(pending.delivered, 0);
        QCoreApplication::sendPostedEvents(&pending);
        QCOMPARE(pending.delivered, 1);
    }

    void openInFullscreenOption()
    {
        ScopedSettings settings;
        settings->setOpenInFullscreen(true);
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        QSignalSpy fullscreen(kept.keeper, &WindowStateKeeper::fullscreenStateChanged);
        kept.keeper->showDefault();
        QVERIFY(kept.window.isFullScreen());
        QVERIFY(kept.menuBar->isHidden());
        QCOMPARE(fullscreen.size(), 1);
        QCOMPARE(fullscreen.first().first().toBool(), true);
    }

    // A burst of moves and resizes writes the state once, 30 ms after the last one.
    void burstOfGeometryChangesSavesOnce()
    {
        ScopedSettings settings;
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        kept.keeper->showWindowed();
        QSignalSpy saved(kept.keeper, &WindowStateKeeper::stateSaved);
        QCoreApplication::processEvents();
        if (kept.keeper->geometryTimer().isActive())
            QVERIFY(saved.wait(Deadlines::kCondition));
        saved.clear();

        kept.window.move(150, 120);
        kept.window.resize(1000, 700);
        QCoreApplication::processEvents();
        for (int i = 0; i < 5; ++i) {
            QResizeEvent resize(QSize(1000, 700), QSize(990, 700));
            QCoreApplication::sendEvent(&kept.window, &resize);
            QMoveEvent move(QPoint(150, 120), QPoint(149, 120));
            QCoreApplication::sendEvent(&kept.window, &move);
            QCOMPARE(saved.size(), 0);
            QVERIFY(kept.keeper->geometryTimer().isActive());
            QCOMPARE(kept.keeper->geometryTimer().interval(), 30);
        }
        QVERIFY(saved.wait(Deadlines::kCondition));
        QCOMPARE(saved.size(), 1);
        // Single shot and nothing pending: no second write can follow.
        QVERIFY(!kept.keeper->geometryTimer().isActive());
        QCOMPARE(settings->windowGeometry(), QRect(kept.window.pos(), QSize(1000, 700)));
        QCOMPARE(settings->windowGeometry().topLeft(), QPoint(150, 120));
    }

    // Maximized and full-screen sizes are never stored as the window's own geometry.
    void geometryIsTakenOnlyInTheNormalState()
    {
        ScopedSettings settings;
        KeptWindow kept;
        settings->setWindowGeometry(QRect(120, 80, 960, 600));
        kept.keeper->restoreWindowGeometry();
        kept.keeper->showWindowed();
        const QRect normal(kept.window.pos(), kept.window.size());

        kept.window.showMaximized();
        QTRY_VERIFY(kept.window.isMaximized());
        QTRY_VERIFY(kept.keeper->maximized());
        kept.keeper->saveWindowState();
        QCOMPARE(settings->windowGeometry(), normal);
        QVERIFY(settings->maximizedWindow());

        kept.keeper->showFullScreen();
        QVERIFY(kept.window.isFullScreen());
        kept.keeper->saveWindowState();
        QCOMPARE(settings->windowGeometry(), normal);
        // Entering full screen does not count as leaving the maximized state.
        QVERIFY(settings->maximizedWindow());
    }

    void maximizedStateSurvivesARestartAndFullScreen()
    {
        ScopedSettings settings;
        settings->setWindowGeometry(QRect(200, 150, 1000, 640));
        settings->setMaximizedWindow(true);
        KeptWindow kept;
        QVERIFY(kept.keeper->maximized());
        kept.keeper->restoreWindowGeometry();
        kept.keeper->showWindowed();
        QTRY_VERIFY(kept.window.isMaximized());
        QCOMPARE(kept.keeper->windowedGeometry(), QRect(200, 150, 1000, 640));

        QSignalSpy fullscreen(kept.keeper, &WindowStateKeeper::fullscreenStateChanged);
        kept.keeper->showFullScreen();
        QVERIFY(kept.window.isFullScreen());
        QVERIFY(kept.menuBar->isHidden());
        kept.keeper->showWindowed();
        QVERIFY(!kept.window.isFullScreen());
        QTRY_VERIFY(kept.window.isMaximized());
        QVERIFY(kept.menuBar->isVisible());
        QCOMPARE(fullscreen.size(), 2);
        QCOMPARE(fullscreen.at(0).first().toBool(), true);
        QCOMPARE(fullscreen.at(1).first().toBool(), false);

        // Leaving the maximized state by the user is remembered.
        kept.window.showNormal();
        QTRY_VERIFY(!kept.keeper->maximized());
        kept.keeper->saveWindowState();
        QVERIFY(!settings->maximizedWindow());
    }

    // On the way into full screen a window manager may report the normal state in between (the
    // maximized state dropped before full screen is added). That is not the user leaving the
    // maximized state: a save while in full screen keeps it, and the window comes back maximized
    // at its normal geometry.
    void passingStatesOnTheWayInAndOutKeepMaximized()
    {
        ScopedSettings settings;
        settings->setWindowGeometry(QRect(200, 150, 1000, 640));
        settings->setMaximizedWindow(true);
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        kept.keeper->showWindowed();
        QTRY_VERIFY(kept.window.isMaximized());

        kept.keeper->showFullScreen();
        // The manager's reports: the normal state, still at the maximized size (the geometry
        // timer may run out just then), then full screen.
        kept.window.setWindowState(Qt::WindowNoState);
        kept.window.setGeometry(firstScreen);
        kept.keeper->saveWindowState();
        kept.window.setWindowState(Qt::WindowFullScreen);
        QVERIFY(kept.keeper->maximized());
        kept.keeper->saveWindowState();
        QVERIFY(settings->maximizedWindow());
        QCOMPARE(settings->windowGeometry(), QRect(200, 150, 1000, 640));

        // On the way back a manager may report the normal state at the size of the whole
        // screen first: not the window's normal geometry either.
        kept.keeper->showWindowed();
        QVERIFY(!kept.window.isFullScreen());
        kept.window.setWindowState(Qt::WindowNoState);
        kept.window.setGeometry(QRect(QPoint(1, 20), kept.window.screen()->geometry().size()));
        kept.keeper->saveWindowState();
        QCOMPARE(settings->windowGeometry(), QRect(200, 150, 1000, 640));
        kept.window.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(kept.window.isMaximized());
        QVERIFY(kept.keeper->maximized());
        kept.keeper->saveWindowState();
        QVERIFY(settings->maximizedWindow());
        QCOMPARE(settings->windowGeometry(), QRect(200, 150, 1000, 640));
    }

    void closingInFullScreenKeepsTheNormalGeometry()
    {
        ScopedSettings settings;
        settings->setWindowGeometry(QRect(300, 200, 960, 560));
        KeptWindow kept;
        kept.keeper->restoreWindowGeometry();
        kept.keeper->showWindowed();
        const QRect normal(kept.window.pos(), kept.window.size());
        kept.keeper->showFullScreen();
        QSignalSpy saved(kept.keeper, &WindowStateKeeper::stateSaved);
        if (kept.keeper->geometryTimer().isActive())
            QVERIFY(saved.wait(Deadlines::kCondition));
        kept.keeper->saveWindowState();
        kept.keeper->saveDisplayIndex();
        QCOMPARE(settings->windowGeometry(), normal);
        QCOMPARE(settings->lastDisplay(), WindowStateKeeper::primaryScreenIndex());
        QCOMPARE(settings->lastDisplay(), 0);
    }
};

LUMENO_TEST(WindowStateKeeperTest)
#include "windowstatekeepertest.moc"
