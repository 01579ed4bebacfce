/*
 * Tests the switch button's knob. A click flips the checked state and emits stateChanged; by
 * default the knob jumps at once, and with animation on it slides on a 30 ms timer.
 * tickUntilResting drives that timer by hand through updateValue and records startX after each
 * tick, so the expected offsets can be compared exactly. Other cases cover setChecked, resizing
 * while checked, the property getters and setters, and the disabled look.
 */
#include "common/fixtures.h"
#include "widgets/iqswitchbutton.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Runs timer ticks by hand until the knob rests; answers the offsets passed on the way.
QList<int> tickUntilResting(IQSwitchButton &button, int limit = 1000)
{
    QList<int> offsets;
    // The limit stops a knob that never settles from looping forever; the list then holds limit
    // entries.
    while (button.timer()->isActive() && offsets.size() < limit) {
        // Calling updateValue directly takes the place of a timer timeout, so no real time passes.
        button.updateValue();
        offsets << button.startX();
    }
    return offsets;
}
} // namespace

class IQSwitchButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void clickJumpsWithoutAnimation()
    {
        IQSwitchButton button(nullptr);
        button.resize(60, 30);
        QSignalSpy changed(&button, &IQSwitchButton::stateChanged);
        WidgetInput::press(&button, QPoint(5, 5));
        QVERIFY(button.isChecked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        // A checked 60x30 switch rests its knob at 30, width minus height; startX and endX agree
        // because no slide is running.
        QCOMPARE(button.startX(), 30);
        QCOMPARE(button.endX(), 30);
        QVERIFY(!button.timer()->isActive());

        // A second press unchecks the switch and puts the knob straight back at 0.
        WidgetInput::press(&button, QPoint(5, 5));
        QCOMPARE(changed.last().at(0).toBool(), false);
        QCOMPARE(button.startX(), 0);
    }

    void clickSlidesWithAnimation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("onTicks");
        // The steps follow width / 10. For 60 px that is 6 per tick, reaching 30 on the fifth
        // tick, and the sixth tick records the resting 30 as the timer stops. For 8 px the step of
        // 0 is raised to 1 and the knob ends at 8 - 4 = 4. For 50 px steps of 5 pass the end of 28
        // at 30, and the last tick snaps back to 28.
        QTest::newRow("60 x 30, 6 per tick") << QSize(60, 30) << QList<int>{6, 12, 18, 24, 30, 30};
        QTest::newRow("narrow, at least 1 per tick") << QSize(8, 4) << QList<int>{1, 2, 3, 4, 4};
        QTest::newRow("overshoot snaps back") << QSize(50, 22) << QList<int>{5, 10, 15, 20, 25, 30, 28};
    }

    void clickSlidesWithAnimation()
    {
        QFETCH(QSize, size);
        QFETCH(QList<int>, onTicks);
        IQSwitchButton button(nullptr);
        button.resize(size);
        button.setAnimation(true);
        WidgetInput::press(&button, QPoint(5, 5));
        QVERIFY(button.timer()->isActive());
        QCOMPARE(button.timer()->interval(), 30);
        // The press only starts the slide; the knob hasn't moved before the first tick.
        QCOMPARE(button.startX(), 0);
        QCOMPARE(tickUntilResting(button), onTicks);
        QVERIFY(!button.timer()->isActive());

        // And back to the start.
        WidgetInput::press(&button, QPoint(5, 5));
        const QList<int> offTicks = tickUntilResting(button);
        QVERIFY(!button.timer()->isActive());
        // Unchecking slides back down to 0; only the end point is fixed here.
        QCOMPARE(offTicks.last(), 0);
        QCOMPARE(button.startX(), 0);
    }

    void animationEndsOnItsOwn()
    {
        IQSwitchButton button(nullptr);
        button.resize(9, 3);
        button.setAnimation(true);
        WidgetInput::press(&button, QPoint(5, 5));
        // QTRY_VERIFY lets the real timer run; a 9x3 switch ends at 9 - 3 = 6.
        QTRY_VERIFY(!button.timer()->isActive());
        QCOMPARE(button.startX(), 6);
    }

    void knobFollowsSetChecked()
    {
        IQSwitchButton button(nullptr);
        button.resize(60, 30);
        QSignalSpy changed(&button, &IQSwitchButton::stateChanged);
        // With animation off, setChecked moves the knob at once, like a click.
        button.setChecked(true);
        QVERIFY(button.isChecked());
        QCOMPARE(button.startX(), 30);
        button.setChecked(false);
        QCOMPARE(button.startX(), 0);

        button.setAnimation(true);
        button.setChecked(true);
        QVERIFY(button.timer()->isActive());
        QCOMPARE(tickUntilResting(button).last(), 30);
        // None of the three setChecked calls emitted stateChanged, unlike a click.
        QCOMPARE(changed.count(), 0);
    }

    void knobFollowsResize()
    {
        // Checked before the layout gives the switch its size.
        QWidget window;
        // The window owns the switch, which is checked before it gets its final size.
        auto *button = new IQSwitchButton(&window);
        button->setChecked(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->resize(80, 20);
        // The knob follows each resize: 80 - 20 = 60, then 40 - 20 = 20.
        QCOMPARE(button->startX(), 60);
        button->resize(40, 20);
        QCOMPARE(button->startX(), 20);
    }

    void settersStoreAndGettersRead()
    {
        IQSwitchButton button(nullptr);
        QCOMPARE(button.space(), 2);
        QCOMPARE(button.radius(), 5);
        QCOMPARE(button.bgColorOn(), QColor("#4177ea"));
        QCOMPARE(button.bgColorOff(), QColor("#e1e1e1"));
        button.setSpace(4);
        button.setRadius(8);
        button.setShowText(true);
        button.setShowCircle(true);
        button.setTextOn(QStringLiteral("On"));
        button.setTextOff(QStringLiteral("Off"));
        button.setTextColor(Qt::black);
        button.setSliderColorOn(Qt::yellow);
        button.setSliderColorOff(Qt::gray);
        button.setBgColorOn(Qt::green);
        button.setBgColorOff(Qt::darkGray);
        QCOMPARE(button.space(), 4);
        QCOMPARE(button.radius(), 8);
        QVERIFY(button.showText());
        QVERIFY(button.showCircle());
        QCOMPARE(button.textOn(), QStringLiteral("On"));
        QCOMPARE(button.textOff(), QStringLiteral("Off"));
        QCOMPARE(button.textColor(), QColor(Qt::black));
        QCOMPARE(button.sliderColorOn(), QColor(Qt::yellow));
        QCOMPARE(button.sliderColorOff(), QColor(Qt::gray));
        QCOMPARE(button.bgColorOn(), QColor(Qt::green));
        QCOMPARE(button.bgColorOff(), QColor(Qt::darkGray));
    }

    void disabledShowsFadedTrackWithoutKnob()
    {
        IQSwitchButton button(nullptr);
        button.resize(60, 30);
        QImage enabled = Fixtures::rendered(button);
        // Enabled, the knob at (15, 15) is white and the track at (45, 15) has the off colour.
        QCOMPARE(enabled.pixelColor(15, 15), QColor(Qt::white));
        QCOMPARE(enabled.pixelColor(45, 15), QColor("#e1e1e1"));

        button.setEnabled(false);
        QImage disabled = Fixtures::rendered(button);
        QColor knobPlace = disabled.pixelColor(15, 15);
        // Disabled, no knob is drawn, so (15, 15) shows the track at about half alpha with a red
        // near 0xe1.
        QVERIFY(qAbs(knobPlace.alpha() - 128) <= 1);
        QVERIFY(qAbs(knobPlace.red() - 0xe1) <= 2);
    }
};

LUMENO_TEST(IQSwitchButtonTest)
#include "iqswitchbuttontest.moc"
