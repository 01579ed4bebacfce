/*
 * Checks IconButton's press tracking and its "pressed" and "checked" dynamic properties, which
 * style sheets select on. It also checks how ActionButton runs named ActionManager actions. A
 * press sets pressed; moving outside the button clears it and moving back inside sets it again. A
 * release clears it and emits clicked only when the pointer ends inside. Checkable buttons toggle
 * on the press instead and emit no clicked. Each test opens a ScopedSettings first and probes
 * buttons of 20 by 20 at the points below.
 */
#include "widgets/actionbutton.h"
#include "core/actionmanager.h"
#include "widgets/iconbutton.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// This point is inside a 20 by 20 button; outside lies well past its right edge.
const QPoint inside(10, 10);
const QPoint outside(60, 10);

// The background the style sheet gives the button right now.
QRgb background(QWidget &widget)
{
    // Grabs the widget and reads one pixel near the corner, masking off alpha so it compares with
    // plain RGB colours.
    return widget.grab().toImage().pixel(1, 1) & 0xffffff;
}

} // namespace

class IconButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void pressDragRelease_data()
    {
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<bool>("pressedBeforeRelease");
        QTest::addColumn<int>("clicks");

        QTest::newRow("click") << QList<QPoint>{} << inside << true << 1;
        QTest::newRow("drag out, release outside") << QList<QPoint>{outside} << outside << false << 0;
        QTest::newRow("drag out and back") << QList<QPoint>{outside, inside} << inside << true << 1;
        // x 19 is the last column of a button 20 wide, so it still counts as inside.
        QTest::newRow("release on the right edge") << QList<QPoint>{} << QPoint(19, 10) << true << 1;
        // x 20 is one past it: the move clears pressed and the release emits nothing.
        QTest::newRow("release just past the edge") << QList<QPoint>{QPoint(20, 10)} << QPoint(20, 10) << false << 0;
    }
    void pressDragRelease()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, pressedBeforeRelease);
        QFETCH(int, clicks);

        ScopedSettings settings;
        IconButton button;
        button.resize(20, 20);
        QSignalSpy clicked(&button, &IconButton::clicked);
        QSignalSpy toggled(&button, &IconButton::toggled);

        WidgetInput::press(&button, inside);
        QCOMPARE(button.property("pressed"), QVariant(true));
        for (const QPoint &point : moves)
            WidgetInput::move(&button, point);
        QCOMPARE(button.property("pressed").toBool(), pressedBeforeRelease);
        WidgetInput::release(&button, releaseAt);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(button.property("pressed"), QVariant(false));
        // The button is not checkable, so toggled never fires and the button never becomes
        // checked.
        QCOMPARE(toggled.count(), 0);
        QVERIFY(!button.isChecked());
    }

    void movingWithoutAPressChangesNothing()
    {
        ScopedSettings settings;
        IconButton button;
        button.resize(20, 20);
        WidgetInput::move(&button, inside);
        // With no press, the property was never set, so it is not false but invalid.
        QVERIFY(!button.property("pressed").isValid());
    }

    void rightButtonPressesAndClicks()
    {
        ScopedSettings settings;
        IconButton button;
        button.resize(20, 20);
        QSignalSpy clicked(&button, &IconButton::clicked);
        WidgetInput::press(&button, inside, Qt::RightButton);
        QCOMPARE(button.property("pressed"), QVariant(true));
        WidgetInput::release(&button, inside, Qt::RightButton);
        // The right button presses and clicks just like the left.
        QCOMPARE(clicked.count(), 1);
    }

    void checkableButtonTogglesOnPress()
    {
        ScopedSettings settings;
        IconButton button;
        button.resize(20, 20);
        button.setCheckable(true);
        QSignalSpy clicked(&button, &IconButton::clicked);
        QSignalSpy toggled(&button, &IconButton::toggled);

        WidgetInput::press(&button, inside);
        // The toggle happens on the press itself, before any release.
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.last().first(), QVariant(true));
        QVERIFY(button.isChecked());
        QCOMPARE(button.property("checked"), QVariant(true));
        // A checked button ignores drags and keeps its look on release.
        WidgetInput::move(&button, outside);
        WidgetInput::release(&button, inside);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(button.property("checked"), QVariant(true));

        WidgetInput::press(&button, inside);
        WidgetInput::release(&button, inside);
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.last().first(), QVariant(false));
        QVERIFY(!button.isChecked());
        QCOMPARE(button.property("pressed"), QVariant(false));
        // Releasing clears pressed, and a checkable button emits no clicked in either round.
        QCOMPARE(clicked.count(), 0);
    }

    void setCheckedFromCodeEmitsNothing()
    {
        ScopedSettings settings;
        IconButton button;
        QSignalSpy toggled(&button, &IconButton::toggled);
        button.setChecked(true);
        // Ignored, because the button is not checkable yet.
        QVERIFY(!button.isChecked()); // not checkable
        button.setCheckable(true);
        button.setChecked(true);
        QVERIFY(button.isChecked());
        QCOMPARE(button.property("checked"), QVariant(true));
        QCOMPARE(button.property("pressed"), QVariant(false));
        // Checking from code sets the property but emits no toggled signal.
        QCOMPARE(toggled.count(), 0);
    }

    void styleSheetFollowsTheStates()
    {
        ScopedSettings settings;
        QWidget window;
        // Each state gets its own colour, so the sampled pixel shows which rule applies.
        window.setStyleSheet(QStringLiteral("QWidget[accessibleName=\"PanelButton\"] { background-color: #000010; }"
                                            "QWidget[accessibleName=\"PanelButton\"][pressed=\"true\"] { background-color: #000020; }"
                                            "QWidget[accessibleName=\"PanelButton\"][checked=\"true\"] { background-color: #000030; }"));
        auto *button = new IconButton(&window);
        button->setAccessibleName(QStringLiteral("PanelButton"));
        button->setGeometry(0, 0, 20, 20);
        window.resize(40, 40);
        window.show();
        QCOMPARE(background(*button), QRgb(0x000010));
        WidgetInput::press(button, inside);
        QCOMPARE(background(*button), QRgb(0x000020));
        WidgetInput::move(button, outside);
        // Dragging out drops the pressed colour; dragging back restores it.
        QCOMPARE(background(*button), QRgb(0x000010));
        WidgetInput::move(button, inside);
        QCOMPARE(background(*button), QRgb(0x000020));
        WidgetInput::release(button, inside);
        QCOMPARE(background(*button), QRgb(0x000010));

        button->setCheckable(true);
        button->setChecked(true);
        // Checking from code alone switches the background to the checked colour.
        QCOMPARE(background(*button), QRgb(0x000030));
    }

    void actionButtonTriggers_data()
    {
        QTest::addColumn<ActionButtonTriggerMode>("mode");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("afterPress");
        QTest::addColumn<int>("afterRelease");

        using M = ActionButtonTriggerMode;
        QTest::newRow("press mode, left") << M::TriggerPress << Qt::LeftButton << inside << 1 << 1;
        // In press mode the action runs once on the left press; the release, inside or outside,
        // does not run it again.
        QTest::newRow("press mode, left, released outside") << M::TriggerPress << Qt::LeftButton << outside << 1 << 1;
        // The right button runs nothing in either mode, and neither does the middle button in
        // release mode.
        QTest::newRow("press mode, right") << M::TriggerPress << Qt::RightButton << inside << 0 << 0;
        QTest::newRow("release mode, left") << M::TriggerRelease << Qt::LeftButton << inside << 0 << 1;
        // In release mode, a release outside the button runs nothing.
        QTest::newRow("release mode, left, released outside") << M::TriggerRelease << Qt::LeftButton << outside << 0 << 0;
        QTest::newRow("release mode, right") << M::TriggerRelease << Qt::RightButton << inside << 0 << 0;
        QTest::newRow("release mode, middle") << M::TriggerRelease << Qt::MiddleButton << inside << 0 << 0;
    }
    void actionButtonTriggers()
    {
        QFETCH(ActionButtonTriggerMode, mode);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, afterPress);
        QFETCH(int, afterRelease);

        ScopedSettings settings;
        // Takes the action name, the icon resource and the size; a size of 30 fixes the button at
        // 30 by 30.
        ActionButton button(QStringLiteral("fitWindow"), QStringLiteral(":/res/icons/common/buttons/contextmenu/fit-window18.png"), 30);
        QCOMPARE(button.size(), QSize(30, 30));
        // Release is the default mode, before the row sets its own.
        QCOMPARE(button.triggerMode(), ActionButtonTriggerMode::TriggerRelease);
        button.setTriggerMode(mode);
        // The spy watches the fitWindow signal, which the action named "fitWindow" must emit.
        QSignalSpy ran(ActionManager::init(), &ActionManager::fitWindow);

        WidgetInput::press(&button, inside, mouseButton);
        QCOMPARE(ran.count(), afterPress);
        WidgetInput::release(&button, releaseAt, mouseButton);
        QCOMPARE(ran.count(), afterRelease);
    }

    void actionButtonDefaults()
    {
        ScopedSettings settings;
        ActionButton button;
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.property("checked"), QVariant(false));
        // Size 0 leaves the button free to take any size.
        ActionButton unsized(QStringLiteral("crop"), QString(), 0, nullptr);
        // maximumSize stays at Qt's widget maximum in both directions.
        QCOMPARE(unsized.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void actionButtonWithoutAKnownActionRunsNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("empty") << QString();
        // ActionManager does have a renameFile signal, but this name must not make the button emit
        // it.
        QTest::newRow("uncatalogued") << QStringLiteral("renameFile");
    }
    void actionButtonWithoutAKnownActionRunsNothing()
    {
        QFETCH(QString, action);
        ScopedSettings settings;
        ActionButton button;
        button.resize(20, 20);
        button.setAction(action);
        QSignalSpy clicked(&button, &IconButton::clicked);
        QSignalSpy renamed(ActionManager::init(), &ActionManager::renameFile);
        WidgetInput::press(&button, inside);
        WidgetInput::release(&button, inside);
        // The button still emits clicked; only the action is skipped.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(renamed.count(), 0);
    }

    void actionButtonCanBeRebound()
    {
        ScopedSettings settings;
        ActionButton button;
        button.resize(20, 20);
        button.setAction(QStringLiteral("zoomIn"));
        button.setAction(QStringLiteral("zoomOut"));
        QSignalSpy zoomIn(ActionManager::init(), &ActionManager::zoomIn);
        QSignalSpy zoomOut(ActionManager::init(), &ActionManager::zoomOut);
        WidgetInput::press(&button, inside);
        WidgetInput::release(&button, inside);
        QCOMPARE(zoomIn.count(), 0);
        // The second setAction replaces the first binding, so only zoomOut runs.
        QCOMPARE(zoomOut.count(), 1);
    }
};

LUMENO_TEST(IconButtonTest)
#include "iconbuttontest.moc"
