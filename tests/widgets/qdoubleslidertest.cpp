/*
 * Checks QDoubleSlider, which keeps a double value on top of QAbstractSlider's integer position
 * scaled by 10000, so 0.25 becomes 2500. Range, value and clicks are checked on both sides of that
 * scaling, as are its limits: a range past int is clamped, and NaN lands at position 0.
 * Integer-side changes, whether from setValue(int), slider actions or drags, are re-emitted as the
 * double valueChanged, so a single double setValue reports twice. As with QContinuesSlider,
 * presses off the handle jump, drags emit valueChanging, and wheel events are passed on.
 */
#include "widgets/qdoubleslider.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Reads the integer position through the base class, because QDoubleSlider::value returns the
// scaled double.
int position(const QDoubleSlider &slider)
{
    return slider.QAbstractSlider::value();
}
} // namespace

class QDoubleSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void rangeIsScaledAndReported()
    {
        QDoubleSlider slider(nullptr);
        // qOverload selects the (double, double) rangeChanged signal rather than the integer one
        // from QAbstractSlider.
        QSignalSpy ranges(&slider, qOverload<double, double>(&QDoubleSlider::rangeChanged));
        slider.setRange(0.25, 4.0);
        QCOMPARE(slider.QAbstractSlider::minimum(), 2500);
        QCOMPARE(slider.QAbstractSlider::maximum(), 40000);
        QCOMPARE(slider.minimum(), 0.25);
        QCOMPARE(slider.maximum(), 4.0);
        QCOMPARE(ranges.count(), 1);

        slider.setMaximum(0.1);
        // Qt moves the lower bound along; the signal carries both bounds as read back.
        QCOMPARE(ranges.last().at(0).toDouble(), 0.1);
        QCOMPARE(ranges.last().at(1).toDouble(), 0.1);
        slider.setMinimum(-1.5);
        QCOMPARE(ranges.last().at(0).toDouble(), -1.5);
        QCOMPARE(ranges.last().at(1).toDouble(), 0.1);
    }

    void hugeValuesStayInRange()
    {
        QDoubleSlider slider(nullptr);
        slider.setRange(0.0, 1e12);
        // 1e12 times 10000 is far beyond int, so the integer maximum stops at INT_MAX instead of
        // overflowing.
        QCOMPARE(slider.QAbstractSlider::maximum(), std::numeric_limits<int>::max());
        slider.setValue(std::numeric_limits<double>::quiet_NaN(), true);
        // A NaN value maps to integer position 0.
        QCOMPARE(position(slider), 0);
    }

    void clickOffHandleJumpsThere_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expectedPosition");
        // The position is the scaled minimum plus x / width of the scaled span. For example, 2500
        // + 50 / 100 * 37500 is 21250 (2.125), and -10000 + 100 / 400 * 20000 is -5000.
        QTest::newRow("zoom range middle") << 0.25 << 4.0 << 100 << 50.0 << 21250;
        QTest::newRow("three quarters") << 0.0 << 1.0 << 200 << 150.0 << 7500;
        QTest::newRow("whole pixel stays exact") << 0.0 << 1.0 << 10000 << 3.0 << 3;
        QTest::newRow("negative range") << -1.0 << 1.0 << 400 << 100.0 << -5000;
    }

    void clickOffHandleJumpsThere()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, width);
        QFETCH(double, x);
        QFETCH(int, expectedPosition);

        QDoubleSlider slider(nullptr);
        slider.setRange(minimum, maximum);
        // The handle rests at the far end from every click of the table.
        slider.setValue(x < width / 2 ? maximum : minimum, true);
        slider.resize(width, 20);
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));

        WidgetInput::press(&slider, QPointF(x, 10));
        QCOMPARE(position(slider), expectedPosition);
        QCOMPARE(slider.value(), expectedPosition / 10000.0);
        // Once through the integer position, once from the click itself.
        QCOMPARE(changed.count(), 2);
        for (const auto &arguments : changed)
            QCOMPARE(arguments.at(0).toDouble(), expectedPosition / 10000.0);

        WidgetInput::release(&slider, QPointF(x, 10));
        // After a jump, the release adds no valueChanged.
        QCOMPARE(changed.count(), 2);
    }

    void clickKeepsCallersBlockingState()
    {
        QDoubleSlider slider(nullptr);
        slider.setRange(0.0, 1.0);
        slider.resize(200, 20);
        slider.blockSignals(true);
        WidgetInput::press(&slider, QPointF(150, 10));
        WidgetInput::release(&slider, QPointF(150, 10));
        // The click moves the value to 150 / 200 = 0.75 even with signals blocked, and leaves them
        // blocked afterwards.
        QCOMPARE(slider.value(), 0.75);
        QVERIFY(slider.signalsBlocked());
    }

    void dragReportsMovesChangesAndSettledValue()
    {
        QDoubleSlider slider(nullptr);
        slider.setRange(0.0, 1.0);
        slider.resize(200, 20);
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        QSignalSpy changing(&slider, qOverload<double>(&QDoubleSlider::valueChanging));

        const QPoint start = WidgetInput::sliderHandleCentre(&slider);
        WidgetInput::press(&slider, start);
        WidgetInput::move(&slider, start + QPoint(50, 0));
        WidgetInput::move(&slider, start + QPoint(100, 0));
        QCOMPARE(changing.count(), 2);
        // Each move emits one valueChanging and one valueChanged. The release adds the settled
        // value as the third valueChanged.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changing.last().at(0).toDouble(), slider.value());
        QVERIFY(slider.value() > 0.0);

        WidgetInput::release(&slider, start + QPoint(100, 0));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().at(0).toDouble(), slider.value());
    }

    void setValueKeepsCallersBlockingState_data()
    {
        QTest::addColumn<bool>("callerBlocked");
        QTest::addColumn<bool>("blockArgument");
        QTest::addColumn<int>("emissions");
        // Unblocked, setValue(2.0) emits 2.0 twice: once as the integer position moves to 20000,
        // and once for the given value.
        QTest::newRow("plain: integer change and given value") << false << false << 2;
        // The second argument silences both reports, and the slider is unblocked again afterwards.
        QTest::newRow("quiet, unblocked afterwards") << false << true << 0;
        QTest::newRow("caller blocked, stays blocked") << true << false << 2;
        QTest::newRow("caller blocked, quiet") << true << true << 0;
    }

    void setValueKeepsCallersBlockingState()
    {
        QFETCH(bool, callerBlocked);
        QFETCH(bool, blockArgument);
        QFETCH(int, emissions);

        QDoubleSlider slider(nullptr);
        slider.setRange(0.25, 4.0);
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        slider.blockSignals(callerBlocked);
        slider.setValue(2.0, blockArgument);
        QCOMPARE(slider.value(), 2.0);
        QCOMPARE(changed.count(), emissions);
        for (const auto &arguments : changed)
            QCOMPARE(arguments.at(0).toDouble(), 2.0);
        QCOMPARE(slider.signalsBlocked(), callerBlocked);
    }

    void integerSlotReportsScaledValue()
    {
        QDoubleSlider slider(nullptr);
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        // The int overload takes a raw position, so 12500 is reported as 12500 / 10000 = 1.25.
        slider.setValue(12500);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDouble(), 1.25);
    }

    void integerMovesAreReportedAsDoubles()
    {
        // Keys and page clicks move the integer position through QAbstractSlider alone.
        QDoubleSlider slider(nullptr);
        slider.setRange(0.0, 1.0);
        slider.setPageStep(2500);
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        // A page step of 2500 moves from 0 to 0.25. A single step of 1 then adds 0.0001, giving
        // 0.2501.
        slider.triggerAction(QAbstractSlider::SliderPageStepAdd);
        slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toDouble(), 0.25);
        QCOMPARE(changed.at(1).at(0).toDouble(), 0.2501);
    }

    void wheelLeavesValueAndPassesOn()
    {
        QWidget parent;
        auto *slider = new QDoubleSlider(&parent);
        slider->setRange(0.25, 4.0);
        slider->setValue(1.0, true);
        slider->resize(200, 20);
        // A downward notch (delta -120) is likewise left unaccepted, and the value stays at 1.0.
        const bool accepted = WidgetInput::wheel(slider, QPoint(100, 10), -120);
        QCOMPARE(slider->value(), 1.0);
        QVERIFY(!accepted);
    }
};

LUMENO_TEST(QDoubleSliderTest)
#include "qdoubleslidertest.moc"
