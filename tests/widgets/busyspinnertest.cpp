/*
 * Tests BusySpinner, a widget that steps a rotation angle on each timer tick while animated and
 * paints capsules around its centre. The tests read its timers straight from the event dispatcher
 * to count them and check intervals. They feed it hand-made QTimerEvents to advance the angle
 * without waiting. They check the capsule sizes capsuleFor derives from a side length, and render
 * the widget through Fixtures::rendered to test single pixels.
 */
#include "widgets/busyspinner.h"
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QTimerEvent>

namespace {
// Lists the timers the event dispatcher holds for the object, with their ids and intervals, so
// tests need no accessor on the spinner.
QList<QAbstractEventDispatcher::TimerInfo> timersOf(QObject *object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object);
}
} // namespace

class BusySpinnerTest : public QObject
{
    Q_OBJECT

private slots:
    void startsStoppedAndSmall()
    {
        BusySpinner spinner(nullptr);
        QVERIFY(!spinner.isAnimated());
        QCOMPARE(spinner.animationDelay(), 40);
        QCOMPARE(spinner.color(), QColor(Qt::black));
        QCOMPARE(spinner.sizeHint(), QSize(20, 20));
        // The height follows the width, keeping the spinner square.
        QCOMPARE(spinner.heightForWidth(33), 33);
        QCOMPARE(spinner.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(spinner.focusPolicy(), Qt::NoFocus);
        QCOMPARE(spinner.property("delay").toInt(), 40);
    }

    void startTwiceRunsOneTimer()
    {
        BusySpinner spinner(nullptr);
        spinner.startAnimation();
        spinner.startAnimation();
        QVERIFY(spinner.isAnimated());
        // A second start while running must not register another timer.
        QCOMPARE(timersOf(&spinner).size(), 1);
        spinner.stopAnimation();
        QVERIFY(!spinner.isAnimated());
        QCOMPARE(timersOf(&spinner).size(), 0);
    }

    void stepsThirtyDegreesPerTick()
    {
        BusySpinner spinner(nullptr);
        spinner.startAnimation();
        // A QTimerEvent carrying the spinner's own timer id makes it step as if the timer had
        // fired.
        const int id = timersOf(&spinner).first().timerId;
        QTimerEvent tick(id);
        QApplication::sendEvent(&spinner, &tick);
        QCOMPARE(spinner.angle(), 30);
        // Twelve ticks of 30 degrees make a full turn, so the angle wraps from 330 back to 0.
        for (int i = 0; i < 11; ++i)
            QApplication::sendEvent(&spinner, &tick);
        QCOMPARE(spinner.angle(), 0);
        QApplication::sendEvent(&spinner, &tick);
        // The extra tick moves the angle off 0, so the check below shows that starting again while
        // running resets it.
        spinner.startAnimation();
        QCOMPARE(spinner.angle(), 0);
    }

    void newDelayRestartsRunningTimer()
    {
        BusySpinner spinner(nullptr);
        spinner.setAnimationDelay(70);
        // Setting the delay while stopped only stores it and starts no timer.
        QCOMPARE(timersOf(&spinner).size(), 0);
        spinner.startAnimation();
        QCOMPARE(timersOf(&spinner).first().interval, 70);
        // While running, a new delay replaces the timer rather than adding a second one.
        spinner.setAnimationDelay(100);
        const auto timers = timersOf(&spinner);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first().interval, 100);
    }

    void capsuleGeometry_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        // In every row, outer is (side − 1) / 2 in integer division: 79 / 2 = 39 and 31 / 2 = 15.
        // Sides 32 and 33 share length 10 but get widths 3 and 2.
        QTest::newRow("waiting dialog") << 80 << 39 << 24 << 5;
        QTest::newRow("default size") << 20 << 9 << 6 << 2;
        QTest::newRow("just above 32") << 33 << 16 << 10 << 2;
        QTest::newRow("32 uses the thick ratio") << 32 << 15 << 10 << 3;
    }

    void capsuleGeometry()
    {
        QFETCH(int, side);
        QFETCH(int, outer);
        QFETCH(int, length);
        QFETCH(int, width);
        const BusySpinner::Capsule capsule = BusySpinner::capsuleFor(side);
        QCOMPARE(capsule.outer, outer);
        QCOMPARE(capsule.length, length);
        QCOMPARE(capsule.width, width);
    }

    void paintsOnlyWhenRunningOrAsked()
    {
        BusySpinner spinner(nullptr);
        spinner.resize(80, 80);
        spinner.setColor(Qt::white);
        // Stopped, and not set to show while stopped, the spinner paints nothing, so a pixel on
        // the top capsule's path is fully transparent.
        QCOMPARE(Fixtures::rendered(spinner).pixelColor(39, 12).alpha(), 0);

        spinner.startAnimation();
        QImage running = Fixtures::rendered(spinner);
        // The opaque capsule points up, from 39 to 15 pixels above the centre (39, 39).
        QCOMPARE(running.pixelColor(39, 12), QColor(Qt::white));
        QCOMPARE(running.pixelColor(39, 2), QColor(Qt::white));
        // Rows 30 and 39 lie between the centre and the capsules' inner ends, so they stay
        // transparent.
        QCOMPARE(running.pixelColor(39, 30).alpha(), 0);
        QCOMPARE(running.pixelColor(39, 39).alpha(), 0);
        // The one pointing down is half transparent.
        QVERIFY(qAbs(running.pixelColor(39, 66).alpha() - 128) <= 2);

        spinner.stopAnimation();
        QCOMPARE(Fixtures::rendered(spinner).pixelColor(39, 12).alpha(), 0);
        // With display-when-stopped on, a stopped spinner paints its capsules again, the top one
        // fully opaque.
        spinner.setDisplayedWhenStopped(true);
        QCOMPARE(Fixtures::rendered(spinner).pixelColor(39, 12), QColor(Qt::white));
    }
};

LUMENO_TEST(BusySpinnerTest)
#include "busyspinnertest.moc"
