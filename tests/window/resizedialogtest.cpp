/*
 * Checks ResizeSizes' size arithmetic from a table, its allocation limit, and a ResizeDialog
 * driven through widgets found by object name. computedSizes picks the ResizeSizes function by the
 * row's "input" string and compares its result with the expected size. The dialog tests set spin
 * boxes, radio buttons, the size list and buttons, then read newSize() and count sizeSelected
 * emissions with a QSignalSpy. Each dialog test builds its own dialog, so the slots share no
 * state.
 */
#include "window/resizedialog.h"
#include "window/resizesizes.h"
#include "common/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// The resize dialog: the sizes it computes from each kind of input, and what confirming emits.
class ResizeDialogTest : public QObject
{
    Q_OBJECT

    template<typename T>
    static T *part(ResizeDialog &dialog, const char *name)
    {
        // findChild returns null when no child has that object name, so these names must match the
        // ones the dialog gives its widgets.
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }

    // Sends a left press and release at the button's centre through the event system, which the
    // button treats as a click.
    static void press(QPushButton *button)
    {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    // Switches to "By Absolute Size:".
    static void absoluteMode(ResizeDialog &dialog)
    {
        // Checking this enables the width and height spin boxes and disables the percent box, as
        // controlsSetTheSize checks.
        part<QRadioButton>(dialog, "byAbsoluteSize")->setChecked(true);
    }

private slots:
    // Every input, every present size (none, for a document without a picture, too) gives a
    // size whose sides are 1 to 65535.
    void computedSizes_data()
    {
        // "width", "height" and "percent" call fromWidth, fromHeight and fromPercent; "keep" and
        // "ignore" call scaledTo with KeepAspectRatio and IgnoreAspectRatio; any other value,
        // "fill" in these rows, uses KeepAspectRatioByExpanding.
        QTest::addColumn<QString>("input");  // width, height, percent, keep, ignore, fill
        QTest::addColumn<QSize>("initial");
        QTest::addColumn<QSize>("current");
        QTest::addColumn<double>("value");   // the typed side or percentage
        QTest::addColumn<QSize>("target");   // for the scaled inputs
        QTest::addColumn<bool>("keepRatio");
        QTest::addColumn<QSize>("expected");
        // A default QSize is -1 x -1; rows pass it in the columns their input does not read.
        const QSize none;
        // 1000 * 2000 / 3000 is 666.67, and the expected 666 shows the side is truncated, not
        // rounded.
        QTest::newRow("width, ratio kept") << "width" << QSize(3000, 2000) << QSize(3000, 2000)
                                           << 1000.0 << none << true << QSize(1000, 666);
        // With the ratio free the untyped side comes from current (1234), not from initial.
        QTest::newRow("width, ratio free") << "width" << QSize(3000, 2000) << QSize(3000, 1234)
                                           << 1000.0 << none << false << QSize(1000, 1234);
        // 1000 * 3000 / 2000 gives 1500.
        QTest::newRow("height, ratio kept") << "height" << QSize(3000, 2000) << QSize(3000, 2000)
                                            << 1000.0 << none << true << QSize(1500, 1000);
        QTest::newRow("height, ratio free") << "height" << QSize(3000, 2000) << QSize(77, 2000)
                                            << 1000.0 << none << false << QSize(77, 1000);
        // A 0 x 0 initial size has no ratio, so the current height 40 stays even with the ratio
        // kept.
        QTest::newRow("width of 0 x 0") << "width" << QSize(0, 0) << QSize(0, 40) << 50.0 << none
                                        << true << QSize(50, 40);
        QTest::newRow("height of 0 x 0") << "height" << QSize(0, 0) << QSize(70, 0) << 50.0 << none
                                         << true << QSize(70, 50);
        // 2 * 65535 / 1 would be 131070; the side is clamped to 65535.
        QTest::newRow("kept ratio beyond the limit") << "width" << QSize(1, 65535)
                                                     << QSize(1, 65535) << 2.0 << none << true
                                                     << QSize(2, 65535);
        // 100 * 1 / 65535 is below one pixel and is raised to 1.
        QTest::newRow("kept ratio below a pixel") << "width" << QSize(65535, 1) << QSize(65535, 1)
                                                  << 100.0 << none << true << QSize(100, 1);
        // 1001 * 0.5 = 500.5 and 667 * 0.5 = 333.5 both drop their fraction.
        QTest::newRow("50 percent, truncated") << "percent" << QSize(1001, 667) << none << 50.0
                                               << none << true << QSize(500, 333);
        // 50 * 0.01 = 0.5 is raised to 1, while 3000 * 0.01 gives 30.
        QTest::newRow("1 percent of a strip") << "percent" << QSize(50, 3000) << none << 1.0 << none
                                              << true << QSize(1, 30);
        // 10000 * 16 = 160000 is clamped to 65535 while 100 * 16 = 1600 is not, so clamping one
        // side does not shrink the other.
        QTest::newRow("1600 percent, clamped") << "percent" << QSize(10000, 100) << none << 1600.0
                                               << none << true << QSize(65535, 1600);
        // Any percentage of 0 is 0, raised to 1 on both sides.
        QTest::newRow("percent of 0 x 0") << "percent" << QSize(0, 0) << none << 200.0 << none
                                          << true << QSize(1, 1);
        // 4000 x 3000 in 1920 x 1080 is bound by the height: 1080 * 4 / 3 = 1440.
        QTest::newRow("FullHD, ratio kept") << "keep" << QSize(4000, 3000) << none << 0.0
                                            << QSize(1920, 1080) << true << QSize(1440, 1080);
        QTest::newRow("FullHD, ratio free") << "ignore" << QSize(4000, 3000) << none << 0.0
                                            << QSize(1920, 1080) << false << QSize(1920, 1080);
        // Expanding must cover both sides: a square needs 1920 x 1920 to cover 1920 x 1080.
        QTest::newRow("fill the desktop") << "fill" << QSize(1000, 1000) << none << 0.0
                                          << QSize(1920, 1080) << true << QSize(1920, 1920);
        // Covering width 1920 from 1 x 1000 would need height 1920000, clamped to 65535.
        QTest::newRow("fill from a thin strip") << "fill" << QSize(1, 1000) << none << 0.0
                                                << QSize(1920, 1080) << true << QSize(1920, 65535);
        // With no ratio to keep, scaling 0 x 0 gives the target itself.
        QTest::newRow("FullHD from 0 x 0") << "keep" << QSize(0, 0) << none << 0.0
                                           << QSize(1920, 1080) << true << QSize(1920, 1080);
    }
    void computedSizes()
    {
        QFETCH(QString, input);
        QFETCH(QSize, initial);
        QFETCH(QSize, current);
        QFETCH(double, value);
        QFETCH(QSize, target);
        QFETCH(bool, keepRatio);
        QFETCH(QSize, expected);
        QSize result;
        if (input == QLatin1String("width"))
            result = ResizeSizes::fromWidth(initial, current, int(value), keepRatio);
        else if (input == QLatin1String("height"))
            result = ResizeSizes::fromHeight(initial, current, int(value), keepRatio);
        else if (input == QLatin1String("percent"))
            result = ResizeSizes::fromPercent(initial, value);
        else if (input == QLatin1String("keep"))
            result = ResizeSizes::scaledTo(initial, target, Qt::KeepAspectRatio);
        else if (input == QLatin1String("ignore"))
            result = ResizeSizes::scaledTo(initial, target, Qt::IgnoreAspectRatio);
        else
            result = ResizeSizes::scaledTo(initial, target, Qt::KeepAspectRatioByExpanding);
        QCOMPARE(result, expected);
    }

    // A picture is only made when the image readers could hold it.
    void allocationLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fits");
        // The rows show 16384 x 16384 passing and one more column failing; a zero side never fits.
        QTest::newRow("24 MP") << QSize(6000, 4000) << true;
        QTest::newRow("exactly the limit") << QSize(16384, 16384) << true;
        QTest::newRow("one column more") << QSize(16385, 16384) << false;
        QTest::newRow("largest sides") << QSize(65535, 65535) << false;
        QTest::newRow("no width") << QSize(0, 10) << false;
    }
    void allocationLimit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fits);
        QCOMPARE(ResizeSizes::fitsAllocationLimit(size), fits);
    }

    // The dialog starts at 100 percent of the present size; confirming without a change emits
    // nothing, and Escape or Cancel never emit.
    void unchangedSizeIsNotEmitted()
    {
        // The dialog opens in percent mode at 100 percent, which is why the width box is disabled.
        ResizeDialog dialog(QSize(1001, 667), nullptr);
        QSignalSpy selected(&dialog, &ResizeDialog::sizeSelected);
        QCOMPARE(part<QSpinBox>(dialog, "width")->value(), 1001);
        QVERIFY(!part<QSpinBox>(dialog, "width")->isEnabled());
        QCOMPARE(part<QPushButton>(dialog, "resetButton")->text(), QStringLiteral("Reset: 1001 x 667"));
        // Pressing OK at the present size accepts the dialog without emitting sizeSelected.
        press(part<QPushButton>(dialog, "okButton"));
        QVERIFY(selected.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // A changed size is still not emitted when the dialog is rejected with Escape.
        part<QDoubleSpinBox>(dialog, "percent")->setValue(50);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(selected.isEmpty());
    }

    // What each control sets, and what Enter or OK then emits.
    void controlsSetTheSize()
    {
        ResizeDialog dialog(QSize(4000, 3000), nullptr);
        QSignalSpy selected(&dialog, &ResizeDialog::sizeSelected);
        // 50 percent of 4000 x 3000 is 2000 x 1500, and the height box follows the percentage.
        part<QDoubleSpinBox>(dialog, "percent")->setValue(50);
        QCOMPARE(dialog.newSize(), QSize(2000, 1500));
        QCOMPARE(part<QSpinBox>(dialog, "height")->value(), 1500);

        absoluteMode(dialog);
        QVERIFY(part<QSpinBox>(dialog, "width")->isEnabled());
        QVERIFY(!part<QDoubleSpinBox>(dialog, "percent")->isEnabled());
        // With the ratio kept, width 1000 from 4:3 gives 1000 * 3 / 4 = 750.
        part<QSpinBox>(dialog, "width")->setValue(1000);
        QCOMPARE(dialog.newSize(), QSize(1000, 750));

        QComboBox *common = part<QComboBox>(dialog, "resComboBox");
        // Index 5 is the 1920 x 1080 entry, as the ratio-free result below shows; kept, 4000 x
        // 3000 fits into it as 1440 x 1080.
        common->setCurrentIndex(5);
        QCOMPARE(dialog.newSize(), QSize(1440, 1080));
        QCheckBox *keep = part<QCheckBox>(dialog, "keepAspectRatio");
        // Toggling the ratio box sets the list back and recomputes from the last typed side.
        keep->setChecked(false);
        QCOMPARE(common->currentIndex(), 0);
        QCOMPARE(dialog.newSize(), QSize(1440, 1080));
        common->setCurrentIndex(5);
        QCOMPARE(dialog.newSize(), QSize(1920, 1080));
        // Typing a height with the ratio free keeps width 1920 and leaves the list at index 5.
        part<QSpinBox>(dialog, "height")->setValue(600);
        QCOMPARE(dialog.newSize(), QSize(1920, 600));
        QCOMPARE(common->currentIndex(), 5);
        // Checking the box recomputes from the height last typed: 600 * 4 / 3 = 800.
        keep->setChecked(true);
        QCOMPARE(dialog.newSize(), QSize(800, 600));

        // Reset goes back to the present size and the list to its first entry.
        press(part<QPushButton>(dialog, "resetButton"));
        QCOMPARE(dialog.newSize(), QSize(4000, 3000));
        QCOMPARE(common->currentIndex(), 0);

        part<QPushButton>(dialog, "fillDesktopButton")->click();
        const QSize filled = dialog.newSize();
        // desktopSize() depends on the screen, so the expected size is computed with the same
        // function rather than written out.
        QCOMPARE(filled, ResizeSizes::scaledTo(QSize(4000, 3000), dialog.desktopSize(),
                                               Qt::KeepAspectRatioByExpanding));
        QTest::keyClick(&dialog, Qt::Key_Return);
        // On a desktop whose fill equals the present size, confirming emits nothing.
        QCOMPARE(selected.size(), filled == QSize(4000, 3000) ? 0 : 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A document without a picture offers 0 x 0; every control still gives a usable size.
    void emptyPresentSize()
    {
        ResizeDialog dialog(QSize(0, 0), nullptr);
        QSignalSpy selected(&dialog, &ResizeDialog::sizeSelected);
        // 150 percent of 0 x 0 gives the 1 x 1 minimum.
        part<QDoubleSpinBox>(dialog, "percent")->setValue(150);
        QCOMPARE(dialog.newSize(), QSize(1, 1));
        absoluteMode(dialog);
        // The untyped height stays at the current 1, as 0 x 0 gives no ratio to follow.
        part<QSpinBox>(dialog, "width")->setValue(300);
        QCOMPARE(dialog.newSize(), QSize(300, 1));
        part<QSpinBox>(dialog, "height")->setValue(200);
        QCOMPARE(dialog.newSize(), QSize(300, 200));
        // OK emits once, carrying the size last shown.
        press(part<QPushButton>(dialog, "okButton"));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().toSize(), QSize(300, 200));
    }
};

LUMENO_TEST(ResizeDialogTest)
#include "resizedialogtest.moc"
