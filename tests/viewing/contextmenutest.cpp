/*
 * Checks the popup context menu in five areas. First, the pure placement arithmetic in
 * placedOnScreen, which keeps a menu rectangle inside one screen rectangle. Second, a real popup
 * opened through showAt. Third, which rows are enabled with and without a picture. Fourth, how
 * each row's shortcut text follows the current ActionManager bindings. Fifth, how mouse presses
 * and keys run actions or close the menu. ActionManager is a shared singleton and several tests
 * rebind keys on it, so init restores the default bindings before every test function and data
 * row. One ScopedSettings member covers the whole test object.
 */
#include "core/actionmanager.h"
#include "viewing/contextmenu.h"
#include "widgets/contextmenuitem.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// The rows the user sees, top to bottom, with whether each can be used.
QStringList visibleRows(ContextMenu &menu)
{
    // Rows are collected by y position because findChildren returns them in object order, not in
    // the order they are laid out.
    QStringList rows;
    QList<ContextMenuItem *> items = menu.findChildren<ContextMenuItem *>();
    std::sort(items.begin(), items.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    for (ContextMenuItem *item : std::as_const(items)) {
        // isVisibleTo the menu, rather than isVisible, so rows that are laid out but hidden are
        // skipped even before the menu has been shown.
        if (item->isVisibleTo(&menu))
            rows << item->text() + (item->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return rows;
}

} // namespace

// The ScopedSettings member lives as long as the test object, so every slot runs against the same
// scoped settings.
class ContextMenuTest : public QObject
{
    Q_OBJECT

    ScopedSettings m_settings;

private slots:
    // Qt Test runs init before each test function and each data row; without it, a binding changed
    // in rowsShowTheKeyBoundNow or keys would leak into the next case.
    void init() { ActionManager::init()->resetDefaults(); }

    // Worked cases on a 1600 x 1000 screen with a 210 x 300 menu. Near the bottom, 900 + 300 would
    // pass 1000, so the menu opens upwards with its last row on the pointer: top = 900 - 300 + 1 =
    // 601. Near the right, 1500 + 210 passes 1600, so left = 1600 - 210 = 1390.
    void placementOnScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");

        const QRect wide(0, 0, 1600, 1000);
        const QSize menu(210, 300);
        QTest::newRow("room everywhere") << wide << QPoint(100, 100) << menu << QRect(QPoint(100, 100), menu);
        QTest::newRow("near the bottom: opens upwards from the pointer")
            << wide << QPoint(100, 900) << menu << QRect(QPoint(100, 601), menu);
        QTest::newRow("near the right: flush with the edge")
            << wide << QPoint(1500, 100) << menu << QRect(QPoint(1390, 100), menu);
        QTest::newRow("bottom-right corner")
            << wide << QPoint(1599, 999) << menu << QRect(QPoint(1390, 700), menu);
        QTest::newRow("exactly fits") << wide << QPoint(1390, 700) << menu << QRect(QPoint(1390, 700), menu);
        // On a 400-high screen, opening upwards from y 250 would give top 250 - 299 = -49, so the
        // top is clamped to the screen's top, 0.
        QTest::newRow("taller than the room above: stays on the screen")
            << QRect(0, 0, 800, 400) << QPoint(10, 250) << menu << QRect(QPoint(10, 0), menu);
        // This screen starts at (1600, 200), so its last column is 2879 and its last row is 999.
        // Here x = 2880 - 210 = 2670 and y = 990 - 299 = 691.
        const QRect second(1600, 200, 1280, 800);
        QTest::newRow("second screen, bottom-right corner")
            << second << QPoint(2870, 990) << menu << QRect(QPoint(2670, 691), menu);
        // A point far outside the given screen is pulled to that screen's top-left corner, (1600,
        // 200).
        QTest::newRow("point beside the screen")
            << second << QPoint(-50, -50) << menu << QRect(QPoint(1600, 200), menu);
    }

    void placementOnScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        const QRect placed = ContextMenu::placedOnScreen(QRect(pos, size), screen);
        QCOMPARE(placed, expected);
        // Besides the exact rectangle, every row must land fully inside the screen it was placed
        // on.
        QVERIFY(screen.contains(placed));
    }

    // Shown through the popup itself: near the corner of the real screen, and at a point on no
    // screen at all (the primary one is used then).
    void showAtStaysOnScreen_data()
    {
        QTest::addColumn<bool>("offScreen");
        QTest::newRow("bottom-right corner") << false;
        QTest::newRow("no screen under the point") << true;
    }

    void showAtStaysOnScreen()
    {
        QFETCH(bool, offScreen);
        QScreen *primary = QGuiApplication::primaryScreen();
        QVERIFY(primary);
        const QRect screen = primary->geometry();
        ContextMenu menu;
        // The corner case stays 2 pixels inside the bottom-right corner so the point is still on
        // the screen. The other case uses a point so far off that no screen contains it.
        const QPoint pos = offScreen ? QPoint(-100000, -100000) : screen.bottomRight() - QPoint(2, 2);
        menu.showAt(pos);
        QVERIFY(menu.isVisible());
        QVERIFY2(screen.contains(menu.geometry()), qPrintable(QStringLiteral("menu at %1,%2 %3x%4")
                                                                  .arg(menu.x()).arg(menu.y())
                                                                  .arg(menu.width()).arg(menu.height())));
        if (!offScreen) {
            // From near the bottom-right corner, the menu has to open upwards and to the left, so
            // its bottom row is the pointer's row and its right edge is the screen's right edge.
            QCOMPARE(menu.geometry().bottom(), pos.y());
            QCOMPARE(menu.geometry().right(), screen.right());
        }
    }

    void rowsByDocument_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("image shown") << true
                                     << QStringList{"Rotate Left", "Rotate Right", "Flip H", "Flip V", "Crop",
                                                    "Move to Trash", "Open", "Show in folder", "Preference"};
        QTest::newRow("no image") << false
                                  << QStringList{"Rotate Left (off)", "Rotate Right (off)", "Flip H (off)",
                                                 "Flip V (off)", "Crop (off)", "Move to Trash (off)", "Open",
                                                 "Show in folder (off)", "Preference"};
    }

    void rowsByDocument()
    {
        QFETCH(bool, image);
        QFETCH(QStringList, rows);
        ContextMenu menu;
        // The opposite value is set first, so the expected rows come from an actual switch of
        // state and not from whatever the menu starts with.
        menu.setImageEntriesEnabled(!image);
        menu.setImageEntriesEnabled(image);
        menu.showAt(QPoint(10, 10));
        // visibleRows appends " (off)" to disabled rows. Without a picture only Open and
        // Preference stay usable.
        QCOMPARE(visibleRows(menu), rows);
    }

    // A row shows the key bound to its action now, also after the bindings change.
    void rowsShowTheKeyBoundNow()
    {
        ContextMenu menu;
        auto *row = menu.findChild<ContextMenuItem *>(QStringLiteral("flipH"));
        QVERIFY(row);
        // After init's resetDefaults the default binding for flipH is H. The row shows an empty
        // text once no key is bound to it.
        QCOMPARE(row->shortcutText(), QStringLiteral("H"));
        ActionManager *actions = ActionManager::init();
        actions->removeAllActionShortcuts(QStringLiteral("flipH"));
        QCOMPARE(row->shortcutText(), QString());
        actions->addShortcut(QStringLiteral("Ctrl+H"), QStringLiteral("flipH"));
        QCOMPARE(row->shortcutText(), QStringLiteral("Ctrl+H"));
        actions->resetDefaults();
        QCOMPARE(row->shortcutText(), QStringLiteral("H"));
    }

    // A row runs its action once and the menu closes, as menus do; a press on the menu's own
    // background closes it too, running nothing.
    void pressesRunRowsAndClose()
    {
        ContextMenu menu;
        menu.showAt(QPoint(10, 10));
        QSignalSpy flipped(ActionManager::init(), &ActionManager::flipH);
        ContextMenuItem *row = menu.findChild<ContextMenuItem *>(QStringLiteral("flipH"));
        QVERIFY(row);
        // Clicks 20 pixels in from the row's left edge at half its height, so the press lands on
        // the row.
        WidgetInput::click(row, QPointF(20, row->height() / 2));
        QCOMPARE(flipped.count(), 1);
        QVERIFY(!menu.isVisible());
        menu.showAt(QPoint(10, 10));
        // Pressed at the top-right pixel of the menu itself rather than on a row. The flipH count
        // must stay at 1 afterwards.
        WidgetInput::press(&menu, QPointF(menu.width() - 1, 1));
        QVERIFY(!menu.isVisible());
        QCOMPARE(flipped.count(), 1);
    }

    void keys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<bool>("hides");
        // The key's scan code is bound to flipV before the menu opens, so "runs" means the flipV
        // signal fired once.
        QTest::addColumn<bool>("runs"); // the key's bound action ran
        // Esc closes the menu only: its action (leaving the picture for the folder page) stays.
        QTest::newRow("Esc hides, nothing more") << int(Qt::Key_Escape) << 9u << true << false;
        QTest::newRow("other key runs its shortcut") << int(Qt::Key_Right) << 114u << false << true;
        QTest::newRow("Enter is left alone") << int(Qt::Key_Return) << 36u << false << false;
    }

    void keys()
    {
        QFETCH(int, qtKey);
        QFETCH(uint, scanCode);
        QFETCH(bool, hides);
        QFETCH(bool, runs);
        ActionManager *actions = ActionManager::init();
        // keyForNativeScanCode turns the scan code into the shortcut string. Whatever was bound to
        // that key is removed first, so flipV is its only action.
        const QString key = ActionManager::keyForNativeScanCode(scanCode);
        actions->removeShortcut(key);
        actions->addShortcut(key, QStringLiteral("flipV"));
        QSignalSpy ran(actions, &ActionManager::flipV);
        ContextMenu menu;
        menu.showAt(QPoint(10, 10));
        // The native scan code is sent along with the Qt key, because the bindings are looked up
        // through the scan code.
        WidgetInput::key(&menu, qtKey, Qt::NoModifier, scanCode);
        QCOMPARE(menu.isVisible(), !hides);
        QCOMPARE(ran.count(), runs ? 1 : 0);
    }
};

LUMENO_TEST(ContextMenuTest)
#include "contextmenutest.moc"
