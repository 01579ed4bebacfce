#include "window/framelesswindow.h"
#include "common/fixtures.h"
#include "common/runningwindowmanager.h"
#include "common/testregistry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

// The frameless window under a real window manager (openbox on Xvfb), driven by real X pointer
// input: the manager draws no frame, a drag on the caption moves the window and a drag on an
// edge or corner resizes it.
class FramelessWindowWmTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningWindowManager> m_manager;

    static bool runXdotool(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(20000) && tool.exitStatus() == QProcess::NormalExit
               && tool.exitCode() == 0;
    }

    // Counts the presses that reach the window, before any of its handlers sees them.
    struct PressCounter : QObject {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++presses;
            return false;
        }
    };

    // Presses the left button at from, drags to to and lets go. The drag goes on only once the
    // window has taken the press (and handed it to the manager, where it belongs there).
    static bool drag(QWindow *window, QPoint from, QPoint to)
    {
        PressCounter counter;
        window->installEventFilter(&counter);
        const auto moveTo = [](QPoint p) {
            return runXdotool({QStringLiteral("mousemove"), QString::number(p.x()),
                               QString::number(p.y())});
        };
        if (!moveTo(from) || !runXdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        if (!QTest::qWaitFor([&] { return counter.presses > 0; }, 20000))
            return false;
        // Sends what the press asked of the manager before the pointer moves on.
        QCoreApplication::processEvents();
        for (int step = 1; step <= 4; ++step) {
            if (!moveTo(from + (to - from) * step / 4))
                return false;
        }
        return runXdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    struct CaptionedWindow {
        FramelessWindow window;
        QWidget *caption = new QWidget;
        CaptionedWindow()
        {
            auto *central = new QWidget;
            auto *layout = new QVBoxLayout(central);
            layout->setContentsMargins(0, 0, 0, 0);
            caption->setFixedHeight(40);
            caption->setAutoFillBackground(true);
            QPalette palette = caption->palette();
            palette.setColor(QPalette::Window, QColor(40, 80, 160));
            caption->setPalette(palette);
            layout->addWidget(caption);
            layout->addStretch();
            window.setCentralWidget(central);
            window.addCaptionWidget(caption);
            window.setMinimumSize(200, 150);
        }
    };

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        START_WINDOW_MANAGER(m_manager);
    }

    void cleanupTestCase() { m_manager.reset(); }

    void dragsMoveAndResize()
    {
        CaptionedWindow w;
        w.window.setGeometry(200, 150, 500, 350);
        w.window.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.window.windowHandle() && w.window.windowHandle()->isExposed(),
                                 20000);
        // The manager draws no frame around it.
        QTRY_COMPARE_WITH_TIMEOUT(w.window.windowHandle()->frameMargins(), QMargins(), 20000);
        QWindow *handle = w.window.windowHandle();
        w.window.move(200, 150);
        QTRY_VERIFY_WITH_TIMEOUT(w.window.pos() == QPoint(200, 150), 20000);
        const QRect before = w.window.geometry();

        // Caption: the window follows the pointer.
        QVERIFY(drag(handle, w.caption->mapToGlobal(QPoint(150, 20)),
                     w.caption->mapToGlobal(QPoint(150 + 120, 20 + 90))));
        QTRY_COMPARE_WITH_TIMEOUT(w.window.geometry(), before.translated(120, 90), 20000);

        // Bottom right corner: the size follows the pointer, the top left stays.
        const QRect moved = w.window.geometry();
        const QPoint corner = moved.bottomRight() - QPoint(2, 2);
        QCOMPARE(int(w.window.hitAt(corner)), int(FrameHit::BottomRight));
        QVERIFY(drag(handle, corner, corner + QPoint(80, 60)));
        QTRY_COMPARE_WITH_TIMEOUT(w.window.geometry(),
                                  QRect(moved.topLeft(), moved.size() + QSize(80, 60)), 20000);

        // Left edge: the left side follows, the right one stays.
        const QRect grown = w.window.geometry();
        const QPoint left(grown.left() + 2, grown.center().y());
        QCOMPARE(int(w.window.hitAt(left)), int(FrameHit::Left));
        QVERIFY(drag(handle, left, left + QPoint(-50, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(w.window.geometry(), grown.adjusted(-50, 0, 0, 0), 20000);

        // A drag in the body moves nothing: a caption drag after it moves the window by its
        // own distance alone.
        const QRect settled = w.window.geometry();
        const QPoint body = w.window.mapToGlobal(QPoint(settled.width() / 2, settled.height() / 2));
        QVERIFY(drag(handle, body, body + QPoint(60, 60)));
        QVERIFY(drag(handle, w.caption->mapToGlobal(QPoint(100, 20)),
                     w.caption->mapToGlobal(QPoint(100 - 30, 20 - 20))));
        QTRY_COMPARE_WITH_TIMEOUT(w.window.geometry(), settled.translated(-30, -20), 20000);
    }
};

LUMENO_TEST_XVFB(FramelessWindowWmTest)

#include "framelesswindowwmtest.moc"
