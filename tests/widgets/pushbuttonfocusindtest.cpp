/*
 * Drives PushButtonFocusInd with synthetic mouse input and screen grabs to check two behaviours. A
 * right-button press and release emits rightPressed and then rightClicked, and never emits
 * clicked. The highlighted state paints a corner triangle in the theme's widget colour. Each slot
 * builds its own button, so no state carries between tests.
 */
#include "widgets/pushbuttonfocusind.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

class PushButtonFocusIndTest : public QObject
{
    Q_OBJECT

private slots:
    void rightClickIsReportedAndNeverClicks()
    {
        PushButtonFocusInd button;
        button.resize(80, 30);
        QSignalSpy rightPressed(&button, &PushButtonFocusInd::rightPressed);
        QSignalSpy rightClicked(&button, &PushButtonFocusInd::rightClicked);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QList<QString> order;
        // The lambdas record the emission order, which two separate spies cannot show.
        connect(&button, &PushButtonFocusInd::rightPressed, this, [&order] { order << QStringLiteral("pressed"); });
        connect(&button, &PushButtonFocusInd::rightClicked, this, [&order] { order << QStringLiteral("clicked"); });

        WidgetInput::press(&button, QPoint(10, 10), Qt::RightButton);
        WidgetInput::release(&button, QPoint(10, 10), Qt::RightButton);
        QCOMPARE(order, (QList<QString>{QStringLiteral("pressed"), QStringLiteral("clicked")}));
        QCOMPARE(clicked.count(), 0);

        // A left click afterwards must give exactly one clicked and leave both right-button counts
        // at one.
        WidgetInput::press(&button, QPoint(10, 10), Qt::LeftButton);
        WidgetInput::release(&button, QPoint(10, 10), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(rightPressed.count(), 1);
        QCOMPARE(rightClicked.count(), 1);
    }

    void cornerMarkInTheWidgetColour()
    {
        ScopedSettings settings;
        ThemeColors colours = ThemePresets::colors(1);
        colours.widget = QColor(0, 200, 100);
        settings->setColorScheme(colours);

        PushButtonFocusInd button;
        button.resize(80, 30);
        QVERIFY(!button.isHighlighted());
        // Masking with 0xffffff drops the alpha byte, so only the RGB bits are compared.
        const QRgb mark = colours.widget.rgb() & 0xffffff;
        // Before highlighting, the same pixel must differ from the mark, which shows the triangle
        // comes from setHighlighted.
        QVERIFY((button.grab().toImage().pixel(6, 6) & 0xffffff) != mark);
        button.setHighlighted(true);
        QVERIFY(button.isHighlighted());
        const QImage image = button.grab().toImage();
        // Inside the triangle (4,4)-(13,4)-(4,13), and outside it beyond the diagonal.
        QCOMPARE(image.pixel(6, 6) & 0xffffff, mark);
        // The diagonal is x + y = 17. Pixels (6,6) and (5,10) sum to 12 and 15 and lie inside it,
        // while (12,12) sums to 24 and lies outside.
        QCOMPARE(image.pixel(5, 10) & 0xffffff, mark);
        QVERIFY((image.pixel(12, 12) & 0xffffff) != mark);
    }
};

LUMENO_TEST(PushButtonFocusIndTest)
#include "pushbuttonfocusindtest.moc"
