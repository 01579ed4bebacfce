/*
 * Tests how the video slider maps a pointer position to a value and how it reacts to mouse input.
 * valueAtPosition() is a static mapping that is checked on its own. The press, move and release
 * tests send events straight to the slider and watch sliderMovedX and valueChanged. moveTo() is
 * checked to set the value and report it without emitting valueChanged.
 */
#include "common/testregistry.h"
#include "widgets/videoslider.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

class VideoSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void valueUnderThePointer_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("value");

        // 50 of 200 pixels is a quarter of 0..1000, which gives 250.
        QTest::newRow("horizontal, a quarter") << Qt::Horizontal << 0 << 1000 << QSize(200, 20) << QPoint(50, 5) << 250;
        // The mapping does not clamp: -30 of 200 pixels gives -150.
        QTest::newRow("horizontal, left of the bar") << Qt::Horizontal << 0 << 1000 << QSize(200, 20) << QPoint(-30, 5) << -150;
        // 100 + 10 * 100 / 30 = 133.3, truncated to 133.
        QTest::newRow("horizontal, offset range") << Qt::Horizontal << 100 << 200 << QSize(30, 20) << QPoint(10, 5) << 133;
        // -1 * 10 / 3 = -3.33 truncates to -3, where rounding down would give -4.
        QTest::newRow("horizontal, truncates towards zero") << Qt::Horizontal << 0 << 10 << QSize(3, 20) << QPoint(-1, 5) << -3;
        // The value is measured from the bottom: (100 - 25) * 10 / 100 = 7.5, truncated to 7.
        QTest::newRow("vertical, top is the maximum") << Qt::Vertical << 0 << 10 << QSize(20, 100) << QPoint(5, 25) << 7;
        QTest::newRow("vertical, bottom") << Qt::Vertical << 0 << 10 << QSize(20, 100) << QPoint(5, 100) << 0;
        // Three hours in milliseconds on a wide bar: the product does not fit in an int.
        QTest::newRow("long video on a wide bar") << Qt::Horizontal << 0 << 10800000 << QSize(2000, 20) << QPoint(1500, 5)
                                                  << 8100000;
        // With no length to divide by, the result is the minimum.
        QTest::newRow("zero width") << Qt::Horizontal << 5 << 10 << QSize(0, 20) << QPoint(0, 5) << 5;
        QTest::newRow("zero height") << Qt::Vertical << 5 << 10 << QSize(20, 0) << QPoint(5, 0) << 5;
    }
    void valueUnderThePointer()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QSize, size);
        QFETCH(QPoint, pos);
        QFETCH(int, value);
        QCOMPARE(VideoSlider::valueAtPosition(orientation, minimum, maximum, size, pos), value);
    }

    void pressJumpsAndDragFollows()
    {
        VideoSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 1000);
        slider.resize(200, 20);
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
        QSignalSpy changed(&slider, &QSlider::valueChanged);

        WidgetInput::press(&slider, QPoint(50, 10));
        // The press jumps straight to the value under the pointer, so one sliderMovedX and one
        // valueChanged follow.
        QCOMPARE(slider.value(), 250);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.last().first().toInt(), 250);
        QCOMPARE(changed.count(), 1);

        WidgetInput::move(&slider, QPoint(-30, 10));
        // The mapping gives -150 for this drag, but the slider's range clamps it to 0, and
        // sliderMovedX reports the clamped 0.
        QCOMPARE(slider.value(), 0);
        QCOMPARE(moved.last().first().toInt(), 0);
        WidgetInput::release(&slider, QPoint(-30, 10));
        QCOMPARE(slider.value(), 0);
        // The release ends the drag and leaves the value where the drag put it.
        QVERIFY(!slider.isSliderDown());
    }

    void otherButtonsDoNothing()
    {
        VideoSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 1000);
        slider.setPageStep(100);
        slider.setValue(500);
        slider.resize(200, 20);
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
        WidgetInput::press(&slider, QPoint(10, 10), Qt::RightButton);
        WidgetInput::press(&slider, QPoint(10, 10), Qt::MiddleButton);
        // A move with no button held must not start a drag either.
        WidgetInput::move(&slider, QPoint(10, 10), Qt::NoButton);
        QCOMPARE(slider.value(), 500);
        // Right, middle and buttonless input change neither the value nor the signals.
        QCOMPARE(moved.count(), 0);
    }

    void verticalClick()
    {
        VideoSlider slider;
        // No orientation is set, so the slider keeps QSlider's default vertical orientation, and
        // the press at y 25 maps to 7 as in the table.
        slider.setRange(0, 10);
        slider.resize(20, 100);
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
        WidgetInput::press(&slider, QPoint(10, 25));
        QCOMPARE(slider.value(), 7);
        QCOMPARE(moved.last().first().toInt(), 7);
    }

    void moveToReportsTheClampedValueOnly()
    {
        VideoSlider slider;
        slider.setRange(0, 1000);
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
        QSignalSpy changed(&slider, &QSlider::valueChanged);
        // 1500 is past the range, so the value is clamped to 1000.
        slider.moveTo(1500);
        QCOMPARE(slider.value(), 1000);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.last().first().toInt(), 1000);
        // This move emits no valueChanged, yet the slider's signals must not be left blocked
        // afterwards.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!slider.signalsBlocked());
    }
};

LUMENO_TEST(VideoSliderTest)
#include "videoslidertest.moc"
