#include "qdoubleslider.h"
#include "testregistry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

namespace {
void sendMouse(QWidget *widget, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QPoint handleCentre(QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->QAbstractSlider::minimum();
    option.maximum = slider->QAbstractSlider::maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->QAbstractSlider::value();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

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
        QCOMPARE(slider.QAbstractSlider::maximum(), std::numeric_limits<int>::max());
        slider.setValue(std::numeric_limits<double>::quiet_NaN(), true);
        QCOMPARE(position(slider), 0);
    }

    void clickOffHandleJumpsThere_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expectedPosition");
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

        sendMouse(&slider, QEvent::MouseButtonPress, QPointF(x, 10), Qt::LeftButton);
        QCOMPARE(position(slider), expectedPosition);
        QCOMPARE(slider.value(), expectedPosition / 10000.0);
        // Once through the integer position, once from the click itself.
        QCOMPARE(changed.count(), 2);
        for (const auto &arguments : changed)
            QCOMPARE(arguments.at(0).toDouble(), expectedPosition / 10000.0);

        sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(x, 10), Qt::NoButton);
        QCOMPARE(changed.count(), 2);
    }

    void clickKeepsCallersBlockingState()
    {
        QDoubleSlider slider(nullptr);
        slider.setRange(0.0, 1.0);
        slider.resize(200, 20);
        slider.blockSignals(true);
        sendMouse(&slider, QEvent::MouseButtonPress, QPointF(150, 10), Qt::LeftButton);
        sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(150, 10), Qt::NoButton);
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

        const QPoint start = handleCentre(&slider);
        sendMouse(&slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
        sendMouse(&slider, QEvent::MouseMove, start + QPoint(50, 0), Qt::LeftButton);
        sendMouse(&slider, QEvent::MouseMove, start + QPoint(100, 0), Qt::LeftButton);
        QCOMPARE(changing.count(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changing.last().at(0).toDouble(), slider.value());
        QVERIFY(slider.value() > 0.0);

        sendMouse(&slider, QEvent::MouseButtonRelease, start + QPoint(100, 0), Qt::NoButton);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().at(0).toDouble(), slider.value());
    }

    void setValueKeepsCallersBlockingState_data()
    {
        QTest::addColumn<bool>("callerBlocked");
        QTest::addColumn<bool>("blockArgument");
        QTest::addColumn<int>("emissions");
        QTest::newRow("plain: integer change and given value") << false << false << 2;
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
        slider.setValue(12500);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDouble(), 1.25);
    }

    void wheelLeavesValueAndPassesOn()
    {
        QWidget parent;
        auto *slider = new QDoubleSlider(&parent);
        slider->setRange(0.25, 4.0);
        slider->setValue(1.0, true);
        slider->resize(200, 20);
        QWheelEvent wheel(QPointF(100, 10), slider->mapToGlobal(QPointF(100, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        QCOMPARE(slider->value(), 1.0);
        QVERIFY(!wheel.isAccepted());
    }
};

LUMENO_TEST(QDoubleSliderTest)
#include "qdoubleslidertest.moc"
