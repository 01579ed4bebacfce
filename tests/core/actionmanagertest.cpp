/*
 * Tests ActionManager, which binds shortcut texts such as Ctrl+S or RMB to catalogued action names
 * and emits one parameterless signal per action. processEvent runs the action bound to a key,
 * mouse or wheel event, and invokeAction runs one by name. Bindings start as the built-in set;
 * loadShortcuts or readShortcuts can replace them from stored settings, they can be edited one at
 * a time and saved back, and each change is announced through bindingsChanged. SignalRecorder
 * records which action signals fired, so each test can compare them with the list it expects.
 */
#include "core/actioncatalog.h"
#include "core/actionmanager.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QFile>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <vector>

namespace {
// Watches every action signal of a manager and tells which fired.
class SignalRecorder
{
public:
    // Starting at methodOffset skips signals inherited from QObject, such as destroyed, and
    // bindingsChanged is left out, so only action signals are spied on. The spies are made here,
    // so only emissions after construction count.
    explicit SignalRecorder(ActionManager *manager)
    {
        const QMetaObject *meta = manager->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() != "bindingsChanged")
                m_spies.emplace_back(QString::fromLatin1(method.name()),
                                     std::make_unique<QSignalSpy>(manager, method));
        }
    }
    // Names are grouped by signal in declaration order, each repeated once per emission; the list
    // does not follow the order in which the signals fired.
    QStringList fired() const
    {
        QStringList names;
        for (const auto &[name, spy] : m_spies) {
            for (int i = 0; i < spy->count(); ++i)
                names << name;
        }
        return names;
    }

private:
    // QSignalSpy is a QObject and cannot be moved, so each spy sits behind a unique_ptr inside the
    // growing vector.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

// Builds the same signal list as SignalRecorder, read from the static meta-object so that no
// manager is needed.
QStringList actionSignalNames()
{
    QStringList names;
    const QMetaObject &meta = ActionManager::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal && meta.method(i).name() != "bindingsChanged")
            names << QString::fromLatin1(meta.method(i).name());
    }
    return names;
}

// Key events as X11 delivers them, with the XKB keycode as native scan code.
std::unique_ptr<QInputEvent> key(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode,
                                 const QString &text = QString())
{
    // Native virtual key and native modifiers are left at 0; only the scan code is given, and the
    // "no scan code" row shows the manager depends on it.
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, qtKey, modifiers, xkbKeycode, 0, 0, text);
}

std::unique_ptr<QInputEvent> mouse(QEvent::Type type, Qt::MouseButton button)
{
    // A release holds no buttons, while a press or double click holds the button it reports. The
    // positions are fixed, since no test here depends on them.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return std::make_unique<QMouseEvent>(type, QPointF(3, 3), QPointF(30, 30), button, held, Qt::NoModifier);
}

std::unique_ptr<QInputEvent> wheel(int dy, Qt::KeyboardModifiers modifiers)
{
    // Only the vertical angle delta is set; the pixel delta is empty and the event is not marked
    // inverted.
    return std::make_unique<QWheelEvent>(QPointF(3, 3), QPointF(30, 30), QPoint(), QPoint(0, dy), Qt::NoButton,
                                         modifiers, Qt::NoScrollPhase, false);
}

using EventMaker = std::function<std::unique_ptr<QInputEvent>()>;
using Bindings = QMap<QString, QString>;
} // namespace

// Lets a std::function be stored in a QTest data column. Each row keeps a factory, so every run
// builds its own event.
Q_DECLARE_METATYPE(EventMaker)

class ActionManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void oneSignalPerAction()
    {
        const QStringList signalNames = actionSignalNames();
        // There are 62 distinct signals but 59 catalogued names, so three action signals have no
        // catalogue entry; the loop below shows that every catalogued name has a signal.
        QCOMPARE(signalNames.size(), 62);
        QCOMPARE(QSet<QString>(signalNames.cbegin(), signalNames.cend()).size(), 62);
        for (const QString &name : ActionCatalog::instance()->actionNames())
            QVERIFY2(signalNames.contains(name), qPrintable(name));
        const QMetaObject &meta = ActionManager::staticMetaObject;
        // This loop does not skip bindingsChanged, so it too must take no parameters.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                QCOMPARE(meta.method(i).parameterCount(), 0);
        }
    }

    void defaultBindings()
    {
        ActionManager manager;
        const QMap<QString, QString> bindings = manager.allShortcuts();
        QCOMPARE(bindings.size(), 42);
        for (const QString &action : bindings)
            QVERIFY2(ActionCatalog::instance()->contains(action), qPrintable(action));
        QCOMPARE(bindings.value("Ctrl+WheelDown"), QStringLiteral("zoomInCursor"));
        QCOMPARE(bindings.value("Shift+Del"), QStringLiteral("removeFile"));
    }

    void eventsRunBoundActions_data()
    {
        QTest::addColumn<EventMaker>("event");
        QTest::addColumn<QString>("action"); // empty: nothing runs

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const auto row = [](const char *name, EventMaker make, const char *action) {
            QTest::newRow(name) << make << QString::fromLatin1(action);
        };
        row("Right", [=] { return key(Qt::Key_Right, none, 114); }, "nextImage");
        row("Left", [=] { return key(Qt::Key_Left, none, 113); }, "prevImage");
        row("Up", [=] { return key(Qt::Key_Up, none, 111); }, "zoomIn");
        row("=", [=] { return key(Qt::Key_Equal, none, 21, "="); }, "zoomIn");
        row("keypad -", [=] { return key(Qt::Key_Minus, Qt::KeypadModifier, 82, "-"); }, "zoomOut");
        row("Home", [=] { return key(Qt::Key_Home, none, 110); }, "jumpToFirst");
        row("End", [=] { return key(Qt::Key_End, none, 115); }, "jumpToLast");
        row("Del", [=] { return key(Qt::Key_Delete, none, 119, "\x7f"); }, "moveToTrash");
        row("Shift+Del", [=] { return key(Qt::Key_Delete, Qt::ShiftModifier, 119, "\x7f"); }, "removeFile");
        row("Menu", [=] { return key(Qt::Key_Menu, none, 135); }, "contextMenu");
        row("Esc", [=] { return key(Qt::Key_Escape, none, 9, "\x1b"); }, "closeFullScreenOrBackFolderView");
        row("Ctrl+S", [=] { return key(Qt::Key_S, ctrl, 39, "\x13"); }, "save");
        row("Ctrl+Q", [=] { return key(Qt::Key_Q, ctrl, 24, "\x11"); }, "exit");
        row("F5", [=] { return key(Qt::Key_F5, none, 71); }, "reloadImage");
        // A signal fires whether or not anything is connected to it, so processEvent still reports
        // the key as handled.
        row("Ctrl+Right, nothing receives it", [=] { return key(Qt::Key_Right, ctrl, 114); }, "seekVideoForward");
        row("Ctrl+Shift+S is unbound", [=] { return key(Qt::Key_S, ctrl | Qt::ShiftModifier, 39, "\x13"); }, "");
        row("unnamed key", [=] { return key(Qt::Key_Print, none, 107); }, "");
        // Right alone is bound to nextImage, yet with scan code 0 nothing runs, so matching goes
        // through the native scan code.
        row("no scan code", [=] { return key(Qt::Key_Right, none, 0); }, "");
        // A modifier key pressed on its own runs no action, even with Ctrl held.
        row("Ctrl alone", [=] { return key(Qt::Key_Control, ctrl, 37); }, "");
        // A negative angle delta, the wheel turned towards the user, goes to the next image and a
        // positive one to the previous; with Ctrl held the wheel zooms at the cursor instead.
        row("wheel towards the user", [] { return wheel(-120, Qt::NoModifier); }, "nextImage");
        row("wheel away from the user", [] { return wheel(120, Qt::NoModifier); }, "prevImage");
        row("Ctrl, wheel away from the user", [] { return wheel(120, Qt::ControlModifier); }, "zoomInCursor");
        row("Ctrl, wheel towards the user", [] { return wheel(-120, Qt::ControlModifier); }, "zoomOutCursor");
        row("left double click", [] { return mouse(QEvent::MouseButtonDblClick, Qt::LeftButton); }, "toggleFullscreen");
        // The right button acts on release: its press binds nothing. A left press also does
        // nothing, while a left double click toggles full screen.
        row("left press is unbound", [] { return mouse(QEvent::MouseButtonPress, Qt::LeftButton); }, "");
        row("right press", [] { return mouse(QEvent::MouseButtonPress, Qt::RightButton); }, "");
        row("right release", [] { return mouse(QEvent::MouseButtonRelease, Qt::RightButton); }, "contextMenu");
    }
    void eventsRunBoundActions()
    {
        QFETCH(EventMaker, event);
        QFETCH(QString, action);
        ActionManager manager;
        SignalRecorder recorder(&manager);
        const auto input = event();
        // processEvent returns true exactly when an action ran, and in that case exactly one
        // signal must have fired.
        QCOMPARE(manager.processEvent(input.get()), !action.isEmpty());
        QCOMPARE(recorder.fired(), action.isEmpty() ? QStringList() : QStringList{action});
    }

    void storedBindingsReplaceDefaults()
    {
        ScopedSettings settings;
        settings->saveShortcuts(
            {{"PgDown", "nextImage"}, {"S", "toggleSlideshow"}, {"Q", "compare"}, {"W", "fitWidth"}});
        ActionManager manager;
        manager.loadShortcuts();
        // W names an uncatalogued action, so that entry is dropped while the other three wholly
        // replace the built-in set.
        QCOMPARE(manager.allShortcuts(), (QMap<QString, QString>{{"PgDown", "nextImage"},
                                                                 {"S", "toggleSlideshow"},
                                                                 {"Q", "compare"}}));

        SignalRecorder recorder(&manager);
        QVERIFY(manager.processEvent(key(Qt::Key_PageDown, Qt::NoModifier, 117).get()));
        QVERIFY(manager.processEvent(key(Qt::Key_S, Qt::NoModifier, 39, "s").get()));
        // Right and the wheel were built-in bindings. After loading they run nothing, so the
        // stored set replaced the defaults rather than merging with them.
        QVERIFY(!manager.processEvent(key(Qt::Key_Right, Qt::NoModifier, 114).get()));
        QVERIFY(!manager.processEvent(wheel(-120, Qt::NoModifier).get()));
        // Expected in signal declaration order, which is the order fired() returns.
        QCOMPARE(recorder.fired(), (QStringList{"nextImage", "toggleSlideshow"}));

        // Until the next start: resetting brings the built-in bindings back.
        manager.resetDefaults();
        // A fresh manager holds exactly the built-in bindings, so it serves as the reference.
        QCOMPARE(manager.allShortcuts(), ActionManager().allShortcuts());
    }

    void unusableStoredBindingsKeepDefaults_data()
    {
        QTest::addColumn<Bindings>("stored");
        // No row leaves a usable binding: nothing stored, only uncatalogued actions, or a name in
        // another letter case.
        QTest::newRow("nothing stored") << Bindings();
        QTest::newRow("uncatalogued actions") << Bindings{{"C", "renameFile"}, {"W", "fitWidth"}};
        QTest::newRow("other letter case") << Bindings{{"Right", "NextImage"}};
    }
    void unusableStoredBindingsKeepDefaults()
    {
        QFETCH(Bindings, stored);
        ScopedSettings settings;
        // The first row skips saveShortcuts entirely, so nothing has been stored at all.
        if (!stored.isEmpty())
            settings->saveShortcuts(stored);
        ActionManager manager;
        manager.loadShortcuts();
        // With nothing usable, loadShortcuts falls back to the 42 built-in bindings.
        QCOMPARE(manager.allShortcuts().size(), 42);
        QCOMPARE(manager.allShortcuts(), ActionManager().allShortcuts());

        // Reading without the fallback leaves nothing bound.
        manager.readShortcuts();
        QVERIFY(manager.allShortcuts().isEmpty());
    }

    void storedEqualsSign()
    {
        ScopedSettings settings;
        // An equals sign used as shortcut text must survive being stored and read back, though the
        // options file also uses that sign between keys and values.
        settings->saveShortcuts({{"=", "zoomOut"}});
        ActionManager manager;
        manager.loadShortcuts();
        SignalRecorder recorder(&manager);
        QVERIFY(manager.processEvent(key(Qt::Key_Equal, Qt::NoModifier, 21, "=").get()));
        QCOMPARE(recorder.fired(), QStringList{"zoomOut"});
    }

    void initLoadsStoredBindingsOnce()
    {
        ScopedSettings settings;
        settings->saveShortcuts({{"PgUp", "prevImage"}});
        // The second call returns the same manager and does not read the settings again, so the
        // later save leaves its bindings as the first call loaded them.
        ActionManager *manager = ActionManager::init();
        QCOMPARE(manager->allShortcuts(), (QMap<QString, QString>{{"PgUp", "prevImage"}}));
        settings->saveShortcuts({{"PgDown", "nextImage"}});
        QCOMPARE(ActionManager::init(), manager);
        QCOMPARE(manager->allShortcuts(), (QMap<QString, QString>{{"PgUp", "prevImage"}}));
    }

    void invokeActionRunsSlotsBeforeReturning()
    {
        ActionManager manager;
        bool ran = false;
        // A direct connection within one thread runs the lambda inside the emit, so ran is set
        // before invokeAction returns.
        connect(&manager, &ActionManager::save, this, [&ran] { ran = true; });
        QVERIFY(manager.invokeAction(QStringLiteral("save")));
        QVERIFY(ran);
    }

    void invokeActionEmitsItsOwnSignal()
    {
        ActionManager manager;
        for (const QString &name : ActionCatalog::instance()->actionNames()) {
            // A new recorder for each name counts only the emission of that one call.
            SignalRecorder recorder(&manager);
            QVERIFY2(manager.invokeAction(name), qPrintable(name));
            QCOMPARE(recorder.fired(), QStringList{name});
        }
    }

    void invokeActionRefusesOtherNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("renameFile") << "renameFile";
        QTest::newRow("fitWidth") << "fitWidth";
        QTest::newRow("other letter case") << "Save";
        // Slots of the manager, whether inherited or its own, are not actions and must not be
        // invoked by name.
        QTest::newRow("a slot of the manager") << "deleteLater";
        QTest::newRow("the manager's own slot") << "invokeAction";
        QTest::newRow("empty") << "";
    }
    void invokeActionRefusesOtherNames()
    {
        QFETCH(QString, name);
        ActionManager manager;
        SignalRecorder recorder(&manager);
        QSignalSpy destroyed(&manager, &QObject::destroyed);
        QVERIFY(!manager.invokeAction(name));
        QVERIFY(!manager.invokeActionForShortcut(name));
        // Delivers any queued deferred delete now, so a deleteLater wrongly invoked above would
        // show up as a destroyed emission.
        QCoreApplication::sendPostedEvents(&manager, QEvent::DeferredDelete);
        QCOMPARE(recorder.fired(), QStringList());
        QCOMPARE(destroyed.count(), 0);
    }

    void shortcutForAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("nextImage") << "nextImage" << "Right";
        QTest::newRow("prevImage") << "prevImage" << "Left";
        QTest::newRow("toggleFullscreen") << "toggleFullscreen" << "F";
        // Where several shortcuts share an action, the rows expect = over Up and Menu over RMB, in
        // both cases the text that sorts first.
        QTest::newRow("zoomIn: = before Up") << "zoomIn" << "=";
        QTest::newRow("zoomOut") << "zoomOut" << "-";
        QTest::newRow("contextMenu: Menu before RMB") << "contextMenu" << "Menu";
        // An action with no binding and an unknown action both give an empty string.
        QTest::newRow("saveAs has none") << "saveAs" << "";
        QTest::newRow("unknown") << "renameFile" << "";
    }
    void shortcutForAction()
    {
        QFETCH(QString, action);
        QFETCH(QString, shortcut);
        QCOMPARE(ActionManager().shortcutForAction(action), shortcut);
    }

    void keyForNativeScanCode_data()
    {
        QTest::addColumn<quint32>("xkbKeycode");
        QTest::addColumn<QString>("name");
        QTest::newRow("Esc") << 9u << "Esc";
        QTest::newRow("Enter") << 36u << "Enter";
        // Two keycodes may share one name, while a modifier key and keycode 0 have no name at all.
        QTest::newRow("keypad Enter") << 104u << "Enter";
        QTest::newRow("Down") << 116u << "Down";
        QTest::newRow("digit 5") << 14u << "5";
        QTest::newRow("left Shift") << 50u << "";
        QTest::newRow("none") << 0u << "";
    }
    void keyForNativeScanCode()
    {
        QFETCH(quint32, xkbKeycode);
        QFETCH(QString, name);
        QCOMPARE(ActionManager::keyForNativeScanCode(xkbKeycode), name);
    }

    void editingBindings()
    {
        ActionManager manager;
        manager.removeAllShortcuts();
        manager.addShortcut("S", "toggleSlideshow");
        manager.addShortcut("C", "renameFile"); // uncatalogued: ignored
        QCOMPARE(manager.actionForShortcut("S"), QStringLiteral("toggleSlideshow"));
        QVERIFY(manager.actionForShortcut("C").isEmpty());

        // Restores only that action's two built-in bindings and keeps the S binding added above.
        manager.resetDefaultsForAction("contextMenu");
        QCOMPARE(manager.allShortcuts(),
                 (QMap<QString, QString>{{"S", "toggleSlideshow"}, {"Menu", "contextMenu"}, {"RMB", "contextMenu"}}));
        manager.removeAllActionShortcuts("contextMenu");
        manager.removeShortcut("S");
        QVERIFY(manager.allShortcuts().isEmpty());

        // Only the defaults of actions newer than 0.9.1, and never over a text already bound.
        manager.addShortcut("Ctrl+Z", "goUp");
        // Ctrl+P for print is among the added defaults, and the catalogue records print at 0.9.2,
        // just above the cut.
        manager.addDefaultsNewerThan(QVersionNumber(0, 9, 1));
        QCOMPARE(manager.allShortcuts(), (QMap<QString, QString>{{"Ctrl+Z", "goUp"},
                                                                 {"Ctrl+Right", "seekVideoForward"},
                                                                 {"Ctrl+Left", "seekVideoBackward"},
                                                                 {"Ctrl+P", "print"}}));
        // actionList gives exactly the catalogue's names, in the same order.
        QCOMPARE(manager.actionList(), ActionCatalog::instance()->actionNames());
    }

    // Whatever shows a key hears of every change of the bindings in force, and of nothing else.
    void changesAreAnnounced()
    {
        ScopedSettings settings;
        ActionManager manager;
        QSignalSpy changed(&manager, &ActionManager::bindingsChanged);
        // Each step must emit bindingsChanged exactly once, even steps that touch many bindings,
        // such as remove all or load.
        const std::pair<const char *, std::function<void()>> steps[] = {
            {"add", [&] { manager.addShortcut("S", "toggleSlideshow"); }},
            {"remove", [&] { manager.removeShortcut("S"); }},
            {"remove an action's", [&] { manager.removeAllActionShortcuts("nextImage"); }},
            {"reset an action's", [&] { manager.resetDefaultsForAction("nextImage"); }},
            {"remove all", [&] { manager.removeAllShortcuts(); }},
            {"defaults", [&] { manager.resetDefaults(); }},
            {"newer defaults", [&] { manager.addDefaultsNewerThan(QVersionNumber(0, 9, 1)); }},
            {"read", [&] { manager.readShortcuts(); }},
            {"load", [&] { manager.loadShortcuts(); }},
        };
        for (const auto &[name, step] : steps) {
            const int before = changed.count();
            step();
            QVERIFY2(changed.count() == before + 1, name);
        }
        // Refused edits change nothing and say nothing.
        const int before = changed.count();
        manager.addShortcut("C", "renameFile");
        manager.removeShortcut("Nothing");
        manager.removeAllActionShortcuts("renameFile");
        // Running an action does not change any binding and must stay silent.
        QVERIFY(manager.invokeAction(QStringLiteral("nextImage")));
        QCOMPARE(changed.count(), before);
    }

    // The README's built-in list, copied into the options file as it stands, binds exactly the
    // built-in bindings: a user who starts from it loses none.
    void readmeListIsTheBuiltInOne()
    {
        QFile readme(QStringLiteral(LUMENO_README));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        QString line;
        bool inControls = false;
        // Only the first shortcuts= line after the [Controls] header is taken; such a line before
        // the header is skipped.
        while (!readme.atEnd()) {
            const QString text = QString::fromUtf8(readme.readLine()).trimmed();
            if (text == QLatin1String("[Controls]"))
                inControls = true;
            else if (inControls && text.startsWith(QLatin1String("shortcuts="))) {
                line = text;
                break;
            }
        }
        QVERIFY(!line.isEmpty());
        ScopedSettings settings;
        settings->sync();
        {
            QFile options(settings.optionsFilePath());
            QVERIFY(options.open(QIODevice::WriteOnly | QIODevice::Text));
            // The file holds only the copied section and is closed at the end of this block,
            // before reopen() has the settings read it.
            options.write("[Controls]\n" + line.toUtf8() + "\n");
        }
        settings.reopen();
        ActionManager manager;
        manager.readShortcuts();
        // readShortcuts is used rather than loadShortcuts, so a line that bound nothing would not
        // be hidden by the fallback to defaults.
        QCOMPARE(manager.allShortcuts(), ActionManager().allShortcuts());
    }

    void savesBindingsInForce()
    {
        ScopedSettings settings;
        ActionManager manager;
        // A fresh manager holds the built-in set, so saving writes that set, which the settings
        // must return unchanged.
        manager.saveShortcuts();
        QCOMPARE(settings->readShortcuts(), manager.allShortcuts());
    }
};

LUMENO_TEST(ActionManagerTest)
#include "actionmanagertest.moc"
