#include "window/framelesswindow.h"
#include "common/testregistry.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The frameless window's own part: flags, caption widgets and their children, band width and
// contents margins. Where a point lies is decided by frameHit (FrameHitTest).
class FramelessWindowTest : public QObject
{
    Q_OBJECT

    // A shown window with a caption strip holding one button, and a body below.
    struct CaptionedWindow {
        FramelessWindow window;
        QWidget *caption = nullptr;
        QPushButton *button = nullptr;
        CaptionedWindow()
        {
            auto *central = new QWidget;
            auto *layout = new QVBoxLayout(central);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            caption = new QWidget;
            caption->setFixedHeight(40);
            auto *row = new QHBoxLayout(caption);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch();
            button = new QPushButton(QStringLiteral("x"));
            button->setFixedSize(30, 30);
            row->addWidget(button);
            layout->addWidget(caption);
            layout->addWidget(new QWidget, 1);
            window.setCentralWidget(central);
            window.setGeometry(200, 150, 400, 300);
        }
        QPoint global(QWidget *widget, QPoint local) const { return widget->mapToGlobal(local); }
    };

private slots:
    void flags()
    {
        FramelessWindow window;
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window.isWindow());
        QVERIFY(window.resizeByMouse());
        QCOMPARE(window.resizeBandWidth(), 8);
        window.setResizeByMouse(false);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        window.setResizeBandWidth(0);
        QCOMPARE(window.resizeBandWidth(), 1);
        window.setResizeBandWidth(-4);
        QCOMPARE(window.resizeBandWidth(), 1);
    }

    void changingFlagsKeepsTheWindowShown()
    {
        FramelessWindow window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setResizeByMouse(false);
        QVERIFY(window.isVisible());
        window.setResizeByMouse(true);
        QVERIFY(window.isVisible());
    }

    // The caption's empty area moves the window; its button is the button's own unless it is
    // named a caption child. Edges win over the caption.
    void captionAndItsChildren()
    {
        CaptionedWindow w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QPoint empty = w.global(w.caption, QPoint(100, 20));
        const QPoint onButton = w.global(w.button, QPoint(15, 15));
        const QPoint body = w.global(w.caption, QPoint(100, 100));
        QCOMPARE(int(w.window.hitAt(empty)), int(FrameHit::Client)); // no caption yet

        w.window.addCaptionWidget(w.caption);
        w.window.addCaptionWidget(nullptr);
        QCOMPARE(int(w.window.hitAt(empty)), int(FrameHit::Caption));
        QCOMPARE(int(w.window.hitAt(onButton)), int(FrameHit::Client));
        QCOMPARE(int(w.window.hitAt(body)), int(FrameHit::Client));
        QCOMPARE(int(w.window.hitAt(w.window.geometry().topLeft())), int(FrameHit::TopLeft));
        QCOMPARE(int(w.window.hitAt(w.window.geometry().bottomRight())), int(FrameHit::BottomRight));

        w.window.addCaptionChild(w.button);
        w.window.addCaptionChild(w.button);
        w.window.addCaptionChild(nullptr);
        QCOMPARE(int(w.window.hitAt(onButton)), int(FrameHit::Caption));

        // Resizing off: the edges are client area, the caption still moves.
        w.window.setResizeByMouse(false);
        QCOMPARE(int(w.window.hitAt(w.window.geometry().bottomRight())), int(FrameHit::Client));
        QCOMPARE(int(w.window.hitAt(w.window.geometry().topLeft())), int(FrameHit::Caption));

        // A caption widget that is gone is passed over.
        delete w.caption;
        QCOMPARE(int(w.window.hitAt(empty)), int(FrameHit::Client));
    }

    // A window whose width cannot change is resized only vertically.
    void fixedWidthWindow()
    {
        CaptionedWindow w;
        w.window.setFixedWidth(400);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(int(w.window.hitAt(w.window.geometry().topLeft())), int(FrameHit::Top));
        QCOMPARE(int(w.window.hitAt(w.window.geometry().bottomRight())), int(FrameHit::Bottom));
    }

    void contentsMargins()
    {
        FramelessWindow window;
        window.setContentsMargins(1, 2, 3, 4);
        QCOMPARE(window.contentsMargins(), QMargins(1, 2, 3, 4));
        int left = 0, top = 0, right = 0, bottom = 0;
        window.getContentsMargins(&left, &top, &right, &bottom);
        QCOMPARE(QMargins(left, top, right, bottom), QMargins(1, 2, 3, 4));
        window.setContentsMargins(QMargins(5, 6, 7, 8));
        QCOMPARE(window.contentsMargins(), QMargins(5, 6, 7, 8));
        window.resize(200, 100);
        QCOMPARE(window.contentsRect(), QRect(5, 6, 200 - 12, 100 - 14));
    }
};

LUMENO_TEST(FramelessWindowTest)

#include "framelesswindowtest.moc"
