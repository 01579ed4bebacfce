/*
 * Tests the menu rows. A MenuItem shows text and shortcut in child labels found by accessible
 * name. A ContextMenuItem shows and runs an ActionManager action, and a PathSelectorMenuItem shows
 * and announces a folder. init resets the process-wide action bindings before each test, and the
 * m_settings member keeps one ScopedSettings alive for the whole test object. Presses go through
 * WidgetInput, and a MenuStandIn parent counts whether a press also reaches the row's parent.
 */
#include "core/actionmanager.h"
#include "widgets/contextmenuitem.h"
#include "widgets/menuitem.h"
#include "widgets/pathselectormenuitem.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Stands in for the context menu, which also sees every press on a row.
class MenuStandIn : public QWidget
{
public:
    // Number of presses that reached this widget.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        // Accepting stops the press from travelling further up.
        event->accept();
    }
};

// Returns the first child label with the given accessible name, or nullptr when none matches.
QLabel *label(QWidget &row, const QString &accessibleName)
{
    for (QLabel *candidate : row.findChildren<QLabel *>()) {
        if (candidate->accessibleName() == accessibleName)
            return candidate;
    }
    return nullptr;
}

} // namespace

class MenuItemTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function.
    void init()
    {
        // Other tests of this run may have changed the process-wide bindings.
        ActionManager::init()->resetDefaults();
    }

    void rowShowsTextAndShortcut()
    {
        MenuItem row;
        row.setText(QStringLiteral("Rotate"));
        row.setShortcutText(QStringLiteral("Ctrl+R"));
        QCOMPARE(row.text(), QStringLiteral("Rotate"));
        QCOMPARE(row.shortcutText(), QStringLiteral("Ctrl+R"));
        // The labels carry the same accessible names the style sheet selects.
        QCOMPARE(label(row, QStringLiteral("MenuItemText"))->text(), QStringLiteral("Rotate"));
        QCOMPARE(label(row, QStringLiteral("MenuItemShortcutLabel"))->text(), QStringLiteral("Ctrl+R"));
        QCOMPARE(row.accessibleName(), QStringLiteral("MenuItem"));
        // The row grew to hold the shortcut.
        QVERIFY(row.width() >= row.sizeHint().width());
    }

    void styleSheetSelectsTheRowParts()
    {
        QFile sheet(QStringLiteral(":/res/styles/style-template.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(sheet.readAll());
        MenuItem row;
        QStringList names{row.accessibleName()};
        for (QWidget *child : row.findChildren<QWidget *>())
            names << child->accessibleName();
        // The row and its three children give four names, and each must have a selector in the
        // sheet, so renaming one in code alone fails here.
        QCOMPARE(names.size(), 4);
        for (const QString &name : names)
            QVERIFY2(text.contains(QStringLiteral("[accessibleName=\"%1\"]").arg(name)), qPrintable(name));
    }

    void contextRowShowsTheBoundShortcut_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shortcut");
        // contextMenu is bound to the Menu key and nextImage to Right, saveAs has no default key,
        // and an empty action shows no shortcut.
        QTest::newRow("contextMenu") << QStringLiteral("contextMenu") << QStringLiteral("Menu");
        QTest::newRow("saveAs, unbound") << QStringLiteral("saveAs") << QString();
        QTest::newRow("nextImage") << QStringLiteral("nextImage") << QStringLiteral("Right");
        QTest::newRow("empty") << QString() << QString();
    }
    void contextRowShowsTheBoundShortcut()
    {
        QFETCH(QString, action);
        QFETCH(QString, shortcut);
        ContextMenuItem row;
        row.setAction(action);
        QCOMPARE(row.shortcutText(), shortcut);
    }

    // The row's key follows the bindings in force, as the menu bar's entries do: a row and the
    // key of its action never disagree.
    void shortcutFollowsTheBindings()
    {
        ContextMenuItem row;
        row.setAction(QStringLiteral("saveAs"));
        ActionManager::init()->addShortcut(QStringLiteral("Ctrl+Shift+S"), QStringLiteral("saveAs"));
        // The row shows the new key without setAction being called again.
        QCOMPARE(row.shortcutText(), QStringLiteral("Ctrl+Shift+S"));
        ActionManager::init()->resetDefaults();
        QCOMPARE(row.shortcutText(), QString());
    }

    void pressingARowRunsItsAction_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    void pressingARowRunsItsAction()
    {
        QFETCH(Qt::MouseButton, button);
        MenuStandIn menu;
        auto *row = new ContextMenuItem(&menu);
        row->setAction(QStringLiteral("flipH"));
        row->resize(150, 30);
        QSignalSpy pressed(row, &ContextMenuItem::pressed);
        QSignalSpy flipped(ActionManager::init(), &ActionManager::flipH);
        // The signal of the row comes first, then the action.
        QList<QString> order;
        connect(row, &ContextMenuItem::pressed, this, [&order] { order << QStringLiteral("pressed"); });
        connect(ActionManager::init(), &ActionManager::flipH, this, [&order] { order << QStringLiteral("flipH"); });

        WidgetInput::press(row, QPoint(40, 10), button);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(flipped.count(), 1);
        // With either button, pressed fires before the action.
        QCOMPARE(order, (QList<QString>{QStringLiteral("pressed"), QStringLiteral("flipH")}));
        // The menu sees the press too.
        QCOMPARE(menu.presses, 1);
        // The lambda captures the local order by reference, so this connection to the process-wide
        // manager must not outlive the test; the pressed connection goes with the row.
        disconnect(ActionManager::init(), &ActionManager::flipH, this, nullptr);
    }

    void pressingARowWithoutAKnownActionRunsNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("empty") << QString();
        // A name with no entry for the row runs nothing, even though ActionManager has a
        // renameFile signal; pressed still fires.
        QTest::newRow("uncatalogued") << QStringLiteral("renameFile");
    }
    void pressingARowWithoutAKnownActionRunsNothing()
    {
        QFETCH(QString, action);
        ContextMenuItem row;
        row.setAction(action);
        row.resize(150, 30);
        QSignalSpy pressed(&row, &ContextMenuItem::pressed);
        QSignalSpy renamed(ActionManager::init(), &ActionManager::renameFile);
        WidgetInput::press(&row, QPoint(40, 10));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(renamed.count(), 0);
    }

    void clicksOnTheIconCountForTheRow()
    {
        MenuStandIn menu;
        auto *row = new ContextMenuItem(&menu);
        row->setAction(QStringLiteral("flipV"));
        row->setIconPath(QStringLiteral(":/res/icons/common/menuitem/flip-v16.png"));
        row->resize(150, 30);
        menu.resize(150, 30);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QSignalSpy flipped(ActionManager::init(), &ActionManager::flipV);
        // A real click at the icon goes through the window, which skips the icon.
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
        // A click on the icon at (15, 15) reaches the row and runs flipV.
        QCOMPARE(flipped.count(), 1);
    }

    void pathRowShowsTheFolderName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        // Trailing and doubled slashes are ignored, and the root and an empty path give an empty
        // caption.
        QTest::newRow("folder with slash") << QStringLiteral("/home/user/Pictures/") << QStringLiteral("Pictures");
        QTest::newRow("folder") << QStringLiteral("/home/user/Pictures") << QStringLiteral("Pictures");
        QTest::newRow("root") << QStringLiteral("/") << QString();
        QTest::newRow("double slashes") << QStringLiteral("/srv//photos//") << QStringLiteral("photos");
        QTest::newRow("empty") << QString() << QString();
    }
    void pathRowShowsTheFolderName()
    {
        QFETCH(QString, path);
        QFETCH(QString, caption);
        PathSelectorMenuItem row;
        row.setDirectory(path);
        // directory() returns the path as set, slashes included.
        QCOMPARE(row.directory(), path);
        QCOMPARE(row.text(), caption);
    }

    void pressingAPathRowAnnouncesTheFolder()
    {
        PathSelectorMenuItem row;
        row.resize(150, 30);
        QCOMPARE(row.focusPolicy(), Qt::NoFocus);
        QSignalSpy selected(&row, &PathSelectorMenuItem::directorySelected);
        WidgetInput::press(&row, QPoint(80, 10));
        // With no directory set, a press announces nothing.
        QCOMPARE(selected.count(), 0);
        row.setDirectory(QStringLiteral("/srv/photos"));
        WidgetInput::press(&row, QPoint(80, 10));
        QCOMPARE(selected.count(), 1);
        // The announced string is the directory exactly as set.
        QCOMPARE(selected.last().first().toString(), QStringLiteral("/srv/photos"));
    }

private:
    // One settings scope lasts as long as the test object, across every test function.
    ScopedSettings m_settings;
};

LUMENO_TEST(MenuItemTest)
#include "menuitemtest.moc"
