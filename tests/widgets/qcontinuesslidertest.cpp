/*
 * Checks QContinuesSlider's mouse handling and value reporting through synthetic input. A press
 * away from the handle jumps straight to the value under the cursor and reports it once. A press
 * on the handle, or a drag, reports a settled valueChanged at release, and a drag also emits
 * valueChanging for each move. setValue takes a second argument that silences the report whatever
 * the caller's own blockSignals state, and wheel events leave the value alone and stay unaccepted.
 */
#include "widgets/qcontinuesslider.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

class QContinuesSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void isHorizontalWithoutFocus()
    {
        QContinuesSlider slider(nullptr);
        QCOMPARE(slider.orientation(), Qt::Horizontal);
        // With NoFocus the slider does not take keyboard focus when clicked.
        QCOMPARE(slider.focusPolicy(), Qt::NoFocus);
        QCOMPARE(slider.singleStep(), 1);
    }

    void clickOffHandleJumpsThere_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        // Each expected value is minimum + x / width * (maximum - minimum) with the fraction
        // dropped. For example, 150 / 200 * 100 is 75, 199 / 200 * 100 is 99.5 and becomes 99, and
        // -50 + 75 / 100 * 100 is 25.
        QTest::newRow("three quarters") << 0 << 100 << 200 << 150.0 << 75;
        QTest::newRow("truncated, not rounded") << 0 << 100 << 200 << 199.0 << 99;
        QTest::newRow("negative range") << -50 << 50 << 100 << 75.0 << 25;
        QTest::newRow("fractional press point") << 0 << 1000 << 300 << 100.5 << 335;
        // When the range is as wide as the widget in pixels, the mapping must be one to one, so
        // 3003 stays 3003 with no floating-point drift.
        QTest::newRow("whole pixel stays exact") << 0 << 10000 << 10000 << 3003.0 << 3003;
        QTest::newRow("thumbnail sizes") << 80 << 400 << 320 << 160.0 << 240;
    }

    void clickOffHandleJumpsThere()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, width);
        QFETCH(double, x);
        QFETCH(int, expected);

        QContinuesSlider slider(nullptr);
        slider.setRange(minimum, maximum);
        // Starting at the minimum keeps the handle at the left end, away from every press point in
        // the table.
        slider.setValue(minimum, true);
        slider.resize(width, 20);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);

        WidgetInput::press(&slider, QPointF(x, 10));
        QCOMPARE(slider.value(), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), expected);

        // The press already reported the value; the release adds nothing.
        WidgetInput::release(&slider, QPointF(x, 10));
        QCOMPARE(changed.count(), 1);
        // A jump is not a drag, so valueChanging is never emitted.
        QCOMPARE(changing.count(), 0);
    }

    void clickOnHandleDoesNotJump()
    {
        QContinuesSlider slider(nullptr);
        slider.setRange(0, 100);
        slider.resize(200, 20);
        slider.setValue(40, true);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        // sliderHandleCentre finds the handle at value 40, so the press lands on it instead of
        // jumping.
        WidgetInput::click(&slider, WidgetInput::sliderHandleCentre(&slider));
        QCOMPARE(slider.value(), 40);
        // The settled value is reported once, at the release.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 40);
    }

    void dragReportsMovesThenSettledValue()
    {
        QContinuesSlider slider(nullptr);
        slider.setRange(0, 100);
        slider.resize(200, 20);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);

        const QPoint start = WidgetInput::sliderHandleCentre(&slider);
        WidgetInput::press(&slider, start);
        WidgetInput::move(&slider, start + QPoint(40, 0));
        WidgetInput::move(&slider, start + QPoint(90, 0));
        // Each of the two moves emits one valueChanging and one valueChanged. The release then
        // adds a single valueChanged that carries the final value.
        QCOMPARE(changing.count(), 2);
        const int moved = changed.count();
        QCOMPARE(moved, 2);
        WidgetInput::release(&slider, start + QPoint(90, 0));
        QCOMPARE(changed.count(), moved + 1);
        QCOMPARE(changed.last().at(0).toInt(), slider.value());
        QVERIFY(slider.value() > 0);
    }

    void setValueReportsUnlessAskedNotTo_data()
    {
        QTest::addColumn<bool>("callerBlocked");
        QTest::addColumn<bool>("blockArgument");
        QTest::addColumn<int>("emissions");
        QTest::newRow("plain") << false << false << 1;
        QTest::newRow("quiet") << false << true << 0;
        // The caller's own blockSignals(true) does not silence the report; only the second
        // argument of setValue does, and the caller's blocking state is back in place afterwards.
        QTest::newRow("caller blocked, reported anyway") << true << false << 1;
        QTest::newRow("caller blocked, quiet") << true << true << 0;
    }

    void setValueReportsUnlessAskedNotTo()
    {
        QFETCH(bool, callerBlocked);
        QFETCH(bool, blockArgument);
        QFETCH(int, emissions);

        QContinuesSlider slider(nullptr);
        slider.setRange(0, 100);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        slider.blockSignals(callerBlocked);
        slider.setValue(30, blockArgument);
        QCOMPARE(slider.value(), 30);
        QCOMPARE(changed.count(), emissions);
        QCOMPARE(slider.signalsBlocked(), callerBlocked);

        // An unchanged value is reported again.
        slider.setValue(30, blockArgument);
        QCOMPARE(changed.count(), 2 * emissions);
    }

    void wheelLeavesValueAndPassesOn()
    {
        QWidget parent;
        auto *slider = new QContinuesSlider(&parent);
        slider->setRange(0, 100);
        slider->setValue(50, true);
        slider->resize(200, 20);
        // A delta of 120 is one wheel notch. The slider ignores it so the event can pass on to the
        // parent.
        const bool accepted = WidgetInput::wheel(slider, QPoint(100, 10), 120);
        QCOMPARE(slider->value(), 50);
        QVERIFY(!accepted);
    }
};

LUMENO_TEST(QContinuesSliderTest)
#include "qcontinuesslidertest.moc"
