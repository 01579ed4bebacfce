/*
 * Tests OverlayWidget inside a FloatingWidgetContainer: its defaults and opacity effect, where
 * each anchor places it given the container size, margins and size hint, and how the fade started
 * by hideAnimated interacts with show, hide and focus. FixedOverlay fixes the size hint so
 * positions can be worked out by hand. fadeOf finds the overlay's animation child, so tests step
 * the fade with setCurrentTime instead of waiting on the clock. Every setter places the overlay
 * again at once, so the order of the size, margin and position calls doesn't change the result.
 */
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/overlaywidget.h"
#include "common/testregistry.h"
#include "common/widgetvisibility.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QTest>

namespace {

// An overlay whose content asks for a fixed size.
class FixedOverlay : public OverlayWidget
{
public:
    FixedOverlay(FloatingWidgetContainer *parent, QSize hint)
        : OverlayWidget(parent)
        , m_hint(hint)
    {
    }
    // The overlay takes this hint as its size, so geometry is topLeft plus the hint.
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// The fade, driven by the tests through its current time instead of by the clock.
QPropertyAnimation *fadeOf(OverlayWidget &overlay)
{
    // Gives the first QPropertyAnimation child, or nullptr; callers QVERIFY it before use.
    return overlay.findChild<QPropertyAnimation *>();
}

} // namespace

class OverlayWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenWithDefaults()
    {
        FloatingWidgetContainer container;
        OverlayWidget overlay(&container);
        QVERIFY(overlay.isHidden());
        QCOMPARE(overlay.horizontalMargin(), 5);
        QCOMPARE(overlay.verticalMargin(), 35);
        QCOMPARE(overlay.opacity(), 1.0);
        // The effect is what fades the overlay with all its children.
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(overlay.graphicsEffect());
        QVERIFY(effect);
        overlay.setOpacity(0.25);
        QCOMPARE(effect->opacity(), 0.25);
        // The same value is also readable as the "opacity" Qt property.
        QCOMPARE(overlay.property("opacity").toDouble(), 0.25);
    }

    void anchors_data()
    {
        QTest::addColumn<FloatingWidgetPosition>("position");
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<int>("horizontalMargin");
        QTest::addColumn<int>("verticalMargin");
        QTest::addColumn<QPoint>("topLeft");

        const QSize c(800, 600);
        const QSize h(200, 40);
        using P = FloatingWidgetPosition;
        // For an 800x600 container and a 200x40 hint, a centred axis gives (800 - 200) / 2 = 300
        // and (600 - 40) / 2 = 280, the right edge gives 800 - 200 - 5 = 595, and the bottom edge
        // gives 600 - 40 - 35 = 525.
        QTest::newRow("Left") << P::Left << c << h << 5 << 35 << QPoint(5, 280);
        QTest::newRow("Right") << P::Right << c << h << 5 << 35 << QPoint(595, 280);
        QTest::newRow("Bottom") << P::Bottom << c << h << 5 << 35 << QPoint(300, 525);
        QTest::newRow("Top") << P::Top << c << h << 5 << 35 << QPoint(300, 35);
        QTest::newRow("TopLeft") << P::TopLeft << c << h << 5 << 35 << QPoint(5, 35);
        QTest::newRow("TopRight") << P::TopRight << c << h << 5 << 35 << QPoint(595, 35);
        QTest::newRow("BottomLeft") << P::BottomLeft << c << h << 5 << 35 << QPoint(5, 525);
        QTest::newRow("BottomRight") << P::BottomRight << c << h << 5 << 35 << QPoint(595, 525);
        QTest::newRow("Center") << P::Center << c << h << 5 << 35 << QPoint(300, 280);
        // A value outside the enum leaves the overlay at (0, 0).
        QTest::newRow("unknown value") << P(42) << c << h << 5 << 35 << QPoint(0, 0);
        // Other margins; a centred axis ignores its margin.
        QTest::newRow("Left, margins 20/0") << P::Left << c << h << 20 << 0 << QPoint(20, 280);
        QTest::newRow("Bottom, margins 20/0") << P::Bottom << c << h << 20 << 0 << QPoint(300, 560);
        QTest::newRow("BottomRight, margins 0/16") << P::BottomRight << c << h << 0 << 16 << QPoint(600, 544);
        QTest::newRow("Center, margins 50/50") << P::Center << c << h << 50 << 50 << QPoint(300, 280);
        // Wider than the container: (W - w) / 2 truncates towards zero.
        QTest::newRow("Center, 3 px too wide") << P::Center << QSize(197, 41) << h << 5 << 35 << QPoint(-1, 0);
        // Size (-1, -1) stands before any container size is known. A top-left anchor uses only the
        // margins, giving (5, 35), while bottom-right gives -1 - 200 - 5 = -206 and -1 - 40 - 35 =
        // -76.
        QTest::newRow("before the first report") << P::TopLeft << QSize(-1, -1) << h << 5 << 35 << QPoint(5, 35);
        QTest::newRow("BottomRight before the first report") << P::BottomRight << QSize(-1, -1) << h << 5 << 35
                                                             << QPoint(-206, -76);
    }
    void anchors()
    {
        QFETCH(FloatingWidgetPosition, position);
        QFETCH(QSize, container);
        QFETCH(QSize, hint);
        QFETCH(int, horizontalMargin);
        QFETCH(int, verticalMargin);
        QFETCH(QPoint, topLeft);

        FloatingWidgetContainer parent;
        FixedOverlay overlay(&parent, hint);
        overlay.setContainerSize(container);
        overlay.setHorizontalMargin(horizontalMargin);
        overlay.setVerticalMargin(verticalMargin);
        overlay.setPosition(position);
        QCOMPARE(overlay.geometry(), QRect(topLeft, hint));
    }

    void everySetterPlacesTheOverlayAgain()
    {
        FloatingWidgetContainer parent;
        FixedOverlay overlay(&parent, QSize(200, 40));
        // The position is set before the container size; the next call places the overlay with
        // both.
        overlay.setPosition(FloatingWidgetPosition::BottomRight);
        overlay.setContainerSize(QSize(800, 600));
        QCOMPARE(overlay.pos(), QPoint(595, 525));
        overlay.setHorizontalMargin(10);
        // 800 - 200 - 10 = 590, and with no vertical margin 600 - 40 = 560.
        QCOMPARE(overlay.pos(), QPoint(590, 525));
        overlay.setVerticalMargin(0);
        QCOMPARE(overlay.pos(), QPoint(590, 560));
        overlay.setPosition(FloatingWidgetPosition::TopLeft);
        QCOMPARE(overlay.pos(), QPoint(10, 0));
        // onContainerResized stores the new size like setContainerSize; centred in 400x300 that
        // gives (400 - 200) / 2 = 100 and (300 - 40) / 2 = 130.
        overlay.onContainerResized(QSize(400, 300));
        overlay.setPosition(FloatingWidgetPosition::Center);
        QCOMPARE(overlay.pos(), QPoint(100, 130));
    }

    void hideAnimatedWithoutFadingHidesAtOnce()
    {
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        FixedOverlay overlay(&parent, QSize(100, 20));
        overlay.show();
        // Fading is off by default, so hideAnimated hides at once and leaves opacity at 1.
        overlay.hideAnimated();
        QVERIFY(overlay.isHidden());
        QCOMPARE(overlay.opacity(), 1.0);
    }

    void hideAnimatedOnAHiddenOverlayStartsNoFade()
    {
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        FixedOverlay overlay(&parent, QSize(100, 20));
        overlay.setFadeEnabled(true);
        overlay.setFadeDuration(10000);
        // On an overlay that was never shown, hideAnimated runs no fade, although the animation
        // object exists.
        overlay.hideAnimated();
        QVERIFY(overlay.isHidden());
        QVERIFY(fadeOf(overlay));
        QCOMPARE(fadeOf(overlay)->state(), QAbstractAnimation::Stopped);
        QCOMPARE(overlay.opacity(), 1.0);
    }

    void fadeEndsHiddenAndTransparentWithoutFocusHandBack()
    {
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        // With NoFocus the parent can only get focus when it is handed over explicitly, so the
        // focus checks show whether the overlay did that.
        parent.setFocusPolicy(Qt::NoFocus);
        FixedOverlay overlay(&parent, QSize(100, 30));
        auto *editor = new QLineEdit(&overlay);
        editor->resize(100, 30);
        overlay.setFadeEnabled(true);
        overlay.setFadeDuration(30);
        parent.show();
        parent.activateWindow();
        // The window must be active for setFocus to take effect.
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        overlay.show();
        editor->setFocus();
        QCOMPARE(QApplication::focusWidget(), editor);

        overlay.hideAnimated();
        // The fade has started, so the overlay stays visible until it ends.
        QVERIFY(overlay.isVisible());
        QPropertyAnimation *fade = fadeOf(overlay);
        QVERIFY(fade);
        fade->setCurrentTime(fade->duration());
        QVERIFY(overlay.isHidden());
        QCOMPARE(overlay.opacity(), 0.0);
        // A faded hide doesn't hand focus to the parent, unlike the plain hide in
        // hidingHandsTheFocusBack.
        QVERIFY(QApplication::focusWidget() != &parent);

        overlay.show();
        // Showing again restores full opacity.
        QCOMPARE(overlay.opacity(), 1.0);
        QVERIFY(overlay.isVisible());
    }

    // However the overlay is shown or hidden, also through a plain QWidget pointer, a running
    // fade ends: showing makes it opaque again, hiding keeps the opacity it had.
    void showOrHideDuringAFadeStopsIt_data()
    {
        QTest::addColumn<bool>("showAgain");
        QTest::addColumn<WidgetVisibility::Call>("call");
        using C = WidgetVisibility::Call;
        QTest::newRow("show") << true << C::ShowHide;
        QTest::newRow("hide") << false << C::ShowHide;
        QTest::newRow("setVisible(true)") << true << C::SetVisible;
        QTest::newRow("setVisible(false)") << false << C::SetVisible;
        QTest::newRow("setHidden(false)") << true << C::SetHidden;
        QTest::newRow("setHidden(true)") << false << C::SetHidden;
    }
    void showOrHideDuringAFadeStopsIt()
    {
        QFETCH(bool, showAgain);
        QFETCH(WidgetVisibility::Call, call);
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        FixedOverlay overlay(&parent, QSize(100, 20));
        overlay.setFadeEnabled(true);
        overlay.setFadeDuration(10000);
        overlay.show();
        overlay.hideAnimated();
        QPropertyAnimation *fade = fadeOf(overlay);
        QVERIFY(fade);
        // Halfway through a 10 s fade the opacity is below 1.
        fade->setCurrentTime(5000);
        const qreal midway = overlay.opacity();
        QVERIFY(midway < 1.0);
        QVERIFY(overlay.isVisible());

        WidgetVisibility::set(&overlay, call, showAgain);
        // Showing restores opacity 1; hiding keeps the value reached midway.
        QCOMPARE(overlay.opacity(), showAgain ? 1.0 : midway);
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(overlay.isVisible(), showAgain);
    }

    // Hiding through a plain QWidget pointer hands the focus back like hideAnimated without a
    // fade does.
    void hidingHandsTheFocusBack_data()
    {
        QTest::addColumn<WidgetVisibility::Call>("call");
        WidgetVisibility::addRows("QWidget");
    }
    void hidingHandsTheFocusBack()
    {
        QFETCH(WidgetVisibility::Call, call);
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.setFocusPolicy(Qt::NoFocus);
        FixedOverlay overlay(&parent, QSize(100, 30));
        auto *editor = new QLineEdit(&overlay);
        editor->resize(100, 30);
        parent.show();
        parent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        // Fading is off here, so visibility changes take effect at once.
        WidgetVisibility::set(&overlay, call, true);
        editor->setFocus();
        QCOMPARE(QApplication::focusWidget(), editor);

        WidgetVisibility::set(&overlay, call, false);
        QVERIFY(overlay.isHidden());
        // The parent gets the focus despite its NoFocus policy.
        QCOMPARE(QApplication::focusWidget(), &parent);
    }

    void hideAnimatedDuringAFadeStartsAgainFromOpaque()
    {
        FloatingWidgetContainer parent;
        parent.resize(400, 300);
        parent.show();
        FixedOverlay overlay(&parent, QSize(100, 20));
        overlay.setFadeEnabled(true);
        overlay.setFadeDuration(10000);
        overlay.show();
        overlay.hideAnimated();
        // 100 ms into the 10 s fade the opacity has just left 1.
        fadeOf(overlay)->setCurrentTime(100);
        QVERIFY(overlay.opacity() < 0.995);
        // A second hideAnimated restarts the fade from opaque instead of continuing from where it
        // was.
        overlay.hideAnimated();
        QVERIFY(overlay.opacity() > 0.995);
        QVERIFY(overlay.isVisible());
    }
};

LUMENO_TEST(OverlayWidgetTest)
#include "overlaywidgettest.moc"
