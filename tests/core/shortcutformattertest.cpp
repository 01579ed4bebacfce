/*
 * Tests that ShortcutFormatter::fromEvent turns key, mouse and wheel events into shortcut text,
 * and checks the ScanCodeKeyMap table behind the key names. formatKey builds each key event as X11
 * delivers it, so the expected names come from the physical key, through NativeScanCode and the
 * map. Each *_data slot fills a table, and the slot of the same name runs once per row. keyPresses
 * also checks auto-repeat and release for every row. The mouse and wheel tables pin which buttons
 * fire on press and which on release, and how wheel direction is named.
 */
#include "platform/nativescancode.h"
#include "core/scancodekeymap.h"
#include "core/shortcutformatter.h"
#include "common/testregistry.h"

#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

namespace {
// Key events as X11 delivers them: the XKB keycode as native scan code and the X modifier
// mask as native modifiers.
quint32 xModifierMask(Qt::KeyboardModifiers modifiers)
{
    // Starts from no bits, and each handled modifier sets its own bit. Meta and Keypad set none.
    // For example, Ctrl|Shift gives 0x1|0x4 = 0x5.
    quint32 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 0x1;
    if (modifiers & Qt::ControlModifier)
        mask |= 0x4;
    if (modifiers & Qt::AltModifier)
        mask |= 0x8;
    return mask;
}

QString formatKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode,
                  const QString &text)
{
    // The native virtual key is 0, so only the scan code and the native modifiers carry the X11
    // data the formatter reads.
    QKeyEvent event(type, key, modifiers, xkbKeycode, 0, xModifierMask(modifiers), text);
    return ShortcutFormatter::fromEvent(&event);
}

QString formatMouse(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Qt reports the buttons still held after the event. A release therefore carries none, while a
    // press or double click carries its own button. A move row passes NoButton, which also gives
    // an empty set.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The positions are arbitrary; no expected text depends on them.
    QMouseEvent event(type, QPointF(10, 10), QPointF(110, 110), button, held, modifiers);
    return ShortcutFormatter::fromEvent(&event);
}
} // namespace

class ShortcutFormatterTest : public QObject
{
    Q_OBJECT

private slots:
    void keyTable()
    {
        const ScanCodeKeyMap *map = ScanCodeKeyMap::instance();
        // Pins the table at 96 named keys. Alt, Ctrl, Shift is also the order the expected strings
        // use, as in "Alt+Ctrl+S".
        QCOMPARE(map->keys().size(), 96);
        QCOMPARE(map->modifiers().keys(), (QStringList{"Alt", "Ctrl", "Shift"}));
        // Scan code 0 has no name. The "no scan code" row in keyPresses relies on this, because
        // events sent by QTest carry scan code 0.
        QVERIFY(map->keyName(0).isEmpty());
        QVERIFY(map->keyName(42).isEmpty()); // left Shift: modifiers have no name
    }

    // Without the platform layer no key would have a name here; every named key must be
    // reachable from some XKB keycode.
    void everyNamedKeyIsReachable()
    {
        const ScanCodeKeyMap *map = ScanCodeKeyMap::instance();
        QSet<quint32> reached;
        // Tries every 8-bit XKB keycode. The set counts a scan code once even if several keycodes
        // reach it. Equality with keys().size() therefore means every named key has at least one
        // keycode.
        for (quint32 xkb = 0; xkb < 256; ++xkb) {
            const quint32 code = NativeScanCode::fromXkbKeycode(xkb);
            if (!map->keyName(code).isEmpty())
                reached.insert(code);
        }
        QCOMPARE(reached.size(), map->keys().size());
    }

    void keyPresses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("xkbKeycode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

        // key is what Qt reports for the active layout, xkbKeycode is the physical key, and text
        // is what was typed. With Ctrl the text is a control character, yet the name still comes
        // from the key position.
        QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << (ctrl | shift) << 39u << "\x13" << "Ctrl+Shift+S";
        QTest::newRow("Alt+Ctrl+S") << int(Qt::Key_S) << (ctrl | Qt::AltModifier) << 39u << "\x13" << "Alt+Ctrl+S";
        // Meta is held but not named in the output, while Ctrl still is.
        QTest::newRow("Meta is not named") << int(Qt::Key_S) << (ctrl | Qt::MetaModifier) << 39u << "\x13" << "Ctrl+S";
        QTest::newRow("Shift+A keeps the key name") << int(Qt::Key_A) << shift << 38u << "A" << "Shift+A";
        QTest::newRow("Shift+Space") << int(Qt::Key_Space) << shift << 65u << " " << "Shift+Space";
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << shift << 36u << "\r" << "Shift+Enter";
        // With Shift as the only modifier, printable ASCII text replaces the key name and Shift is
        // dropped, so Shift+1 gives "!". Once Ctrl is also held (next row), the position name is
        // used and Shift is kept.
        QTest::newRow("Shift+1 types !") << int(Qt::Key_Exclam) << shift << 10u << "!" << "!";
        QTest::newRow("Ctrl+Shift+1") << int(Qt::Key_Exclam) << (ctrl | shift) << 10u << "!" << "Ctrl+Shift+1";
        QTest::newRow("Shift+= types +") << int(Qt::Key_Plus) << shift << 21u << "+" << "+";
        QTest::newRow("Shift+. types >") << int(Qt::Key_Greater) << shift << 60u << ">" << ">";
        // A non-ASCII sign stays as typed. A non-ASCII letter, in the next row, falls back to the
        // position name with Shift, giving "Shift+2".
        QTest::newRow("Shift with a non-ASCII sign") << int(Qt::Key_section) << shift << 12u << "§" << "§";
        QTest::newRow("Shift with a non-ASCII letter") << int(Qt::Key_Eacute) << shift << 11u << "É" << "Shift+2";
        // The text is a control character, not printable, so the key name is used and Shift is
        // kept.
        QTest::newRow("Shift+Del, text not printable") << int(Qt::Key_Delete) << shift << 119u << "\x7f" << "Shift+Del";
        QTest::newRow("=") << int(Qt::Key_Equal) << none << 21u << "=" << "=";
        QTest::newRow("main -") << int(Qt::Key_Minus) << none << 20u << "-" << "-";
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 82u << "-" << "-";
        QTest::newRow("keypad 7, NumLock on") << int(Qt::Key_7) << keypad << 79u << "7" << "7";
        // With NumLock off, the keypad 7 arrives as Key_Home with no text. The keycode still names
        // it "7", so the physical key decides.
        QTest::newRow("keypad 7, NumLock off") << int(Qt::Key_Home) << keypad << 79u << "" << "7";
        // Keypad Enter and the main Enter (the Shift+Enter row) share the name "Enter".
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 104u << "\r" << "Enter";
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 106u << "/" << "/";
        QTest::newRow("Home") << int(Qt::Key_Home) << none << 110u << "" << "Home";
        QTest::newRow("End") << int(Qt::Key_End) << none << 115u << "" << "End";
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 111u << "" << "Up";
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 116u << "" << "Down";
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 113u << "" << "Left";
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 114u << "" << "Right";
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << 114u << "" << "Ctrl+Right";
        QTest::newRow("PgDown") << int(Qt::Key_PageDown) << none << 117u << "" << "PgDown";
        QTest::newRow("Del") << int(Qt::Key_Delete) << none << 119u << "\x7f" << "Del";
        QTest::newRow("Menu") << int(Qt::Key_Menu) << none << 135u << "" << "Menu";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 9u << "\x1b" << "Esc";
        QTest::newRow("F5") << int(Qt::Key_F5) << none << 71u << "" << "F5";
        QTest::newRow("Pause") << int(Qt::Key_Pause) << none << 127u << "" << "Pause";
        QTest::newRow("NumLock") << int(Qt::Key_NumLock) << none << 77u << "" << "NumLock";
        QTest::newRow("grave accent") << int(Qt::Key_QuoteLeft) << none << 49u << "`" << "`";
        QTest::newRow("backslash") << int(Qt::Key_Backslash) << none << 51u << "\\" << "\\";
        // Qt reports Key_Z and types "z", but keycode 29 is named Y. Shortcuts follow the key
        // position, not the layout.
        QTest::newRow("German layout: the key right of T") << int(Qt::Key_Z) << none << 29u << "z" << "Y";
        // A key with no name gives empty text even when modifiers are held. This differs from
        // unnamed mouse buttons and horizontal wheel steps, where the modifiers alone still come
        // out.
        QTest::newRow("unnamed key") << int(Qt::Key_Print) << none << 107u << "" << "";
        QTest::newRow("unnamed key with modifiers") << int(Qt::Key_Print) << (ctrl | shift) << 107u << "" << "";
        QTest::newRow("no scan code, as QTest sends") << int(Qt::Key_A) << ctrl << 0u << "a" << "";
        // A modifier pressed on its own gives nothing, so modifier presses before the real key
        // record no shortcut.
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << ctrl << 37u << "" << "";
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << 50u << "" << "";
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << 64u << "" << "";
        QTest::newRow("Super alone") << int(Qt::Key_Super_L) << Qt::KeyboardModifiers(Qt::MetaModifier) << 133u << "" << "";
    }
    void keyPresses()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, xkbKeycode);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(formatKey(QEvent::KeyPress, key, modifiers, xkbKeycode, text), expected);
        // Auto-repeat formats like the first press; a release is never a shortcut.
        QKeyEvent repeated(QEvent::KeyPress, key, modifiers, xkbKeycode, 0, xModifierMask(modifiers), text, true);
        QCOMPARE(ShortcutFormatter::fromEvent(&repeated), expected);
        // The release of every row must give empty text, even for keys whose press produced a
        // name.
        QCOMPARE(formatKey(QEvent::KeyRelease, key, modifiers, xkbKeycode, text), QString());
    }

    // The modifiers held when S goes down decide the text, not the order they were pressed in.
    void modifierOrderDoesNotMatter_data()
    {
        QTest::addColumn<bool>("shiftFirst");
        QTest::newRow("Ctrl, Shift, S") << false;
        QTest::newRow("Shift, Ctrl, S") << true;
    }
    void modifierOrderDoesNotMatter()
    {
        QFETCH(bool, shiftFirst);
        // Pairs a modifier key with the flag its press adds and its XKB keycode, the same keycodes
        // that the Ctrl alone and Shift alone rows use.
        struct Press {
            int key;
            Qt::KeyboardModifier modifier;
            quint32 xkb;
        };
        const Press ctrl{Qt::Key_Control, Qt::ControlModifier, 37};
        const Press shift{Qt::Key_Shift, Qt::ShiftModifier, 50};
        const QList<Press> order = shiftFirst ? QList<Press>{shift, ctrl} : QList<Press>{ctrl, shift};

        QStringList texts;
        // held accumulates across the loop, so each modifier press already includes the modifiers
        // pressed before it, itself included, as a real event stream reports them.
        Qt::KeyboardModifiers held;
        for (const Press &press : order) {
            held |= press.modifier;
            texts << formatKey(QEvent::KeyPress, press.key, held, press.xkb, QString());
        }
        texts << formatKey(QEvent::KeyPress, Qt::Key_S, held, 39, QStringLiteral("\x13"));
        texts << formatKey(QEvent::KeyRelease, Qt::Key_S, held, 39, QStringLiteral("\x13"));
        // Dropping the empty strings leaves only what would be recorded. Exactly one
        // "Ctrl+Shift+S" shows that neither modifier press nor the S release produced text,
        // whichever order was used.
        texts.removeAll(QString());
        QCOMPARE(texts, QStringList{"Ctrl+Shift+S"});
    }

    void mouseButtons_data()
    {
        QTest::addColumn<QEvent::Type>("type");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("expected");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // Left, middle and the X buttons fire on press; right fires only on release. Left and
        // right double clicks get the "_DoubleClick" suffix. Every other release gives nothing.
        QTest::newRow("left press") << QEvent::MouseButtonPress << Qt::LeftButton << none << "LMB";
        QTest::newRow("left double click") << QEvent::MouseButtonDblClick << Qt::LeftButton << none << "LMB_DoubleClick";
        QTest::newRow("left release") << QEvent::MouseButtonRelease << Qt::LeftButton << none << "";
        QTest::newRow("right press") << QEvent::MouseButtonPress << Qt::RightButton << none << "";
        QTest::newRow("right release") << QEvent::MouseButtonRelease << Qt::RightButton << none << "RMB";
        QTest::newRow("right double click") << QEvent::MouseButtonDblClick << Qt::RightButton << none << "RMB_DoubleClick";
        QTest::newRow("Ctrl+right release") << QEvent::MouseButtonRelease << Qt::RightButton << ctrl << "Ctrl+RMB";
        QTest::newRow("middle press") << QEvent::MouseButtonPress << Qt::MiddleButton << none << "MiddleButton";
        QTest::newRow("middle release") << QEvent::MouseButtonRelease << Qt::MiddleButton << none << "";
        QTest::newRow("back press") << QEvent::MouseButtonPress << Qt::XButton1 << none << "XButton1";
        QTest::newRow("Ctrl+forward press") << QEvent::MouseButtonPress << Qt::XButton2 << ctrl << "Ctrl+XButton2";
        QTest::newRow("Ctrl+Shift+left press") << QEvent::MouseButtonPress << Qt::LeftButton
                                               << (ctrl | Qt::ShiftModifier) << "Ctrl+Shift+LMB";
        QTest::newRow("unnamed button") << QEvent::MouseButtonPress << Qt::ExtraButton4 << none << "";
        // An unnamed button with a modifier still yields the modifier prefix "Alt+", unlike an
        // unnamed key.
        QTest::newRow("unnamed button with Alt") << QEvent::MouseButtonPress << Qt::ExtraButton4
                                                 << Qt::KeyboardModifiers(Qt::AltModifier) << "Alt+";
        QTest::newRow("move") << QEvent::MouseMove << Qt::NoButton << ctrl << "";
    }
    void mouseButtons()
    {
        QFETCH(QEvent::Type, type);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, expected);
        QCOMPARE(formatMouse(type, button, modifiers), expected);
    }

    void wheel_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("expected");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // A negative vertical angle delta is named WheelUp and a positive one WheelDown. The size
        // does not matter, as the "smallest step" row shows with -1.
        QTest::newRow("towards the user") << QPoint(0, -120) << none << "WheelUp";
        QTest::newRow("away from the user") << QPoint(0, 120) << none << "WheelDown";
        QTest::newRow("Ctrl, towards the user") << QPoint(0, -120) << ctrl << "Ctrl+WheelUp";
        QTest::newRow("Ctrl, away from the user") << QPoint(0, 120) << ctrl << "Ctrl+WheelDown";
        QTest::newRow("smallest step") << QPoint(0, -1) << none << "WheelUp";
        // Only the y component decides the direction: 15 gives WheelDown even though the x step of
        // -40 is larger.
        QTest::newRow("diagonal") << QPoint(-40, 15) << none << "WheelDown";
        // A purely horizontal step has no direction name. It gives empty text alone, and only the
        // modifier prefix "Ctrl+" when a modifier is held.
        QTest::newRow("horizontal") << QPoint(120, 0) << none << "";
        QTest::newRow("horizontal with Ctrl") << QPoint(-120, 0) << ctrl << "Ctrl+";
    }
    void wheel()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, expected);
        // The pixel delta is empty, so only angleDelta carries the direction. The event is marked
        // as not inverted.
        QWheelEvent event(QPointF(5, 5), QPointF(50, 50), QPoint(), angleDelta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCOMPARE(ShortcutFormatter::fromEvent(&event), expected);
    }

    void otherEventsGiveNothing()
    {
        // A null event and an unrelated event type both give empty text. The hover event holds
        // Ctrl to show that modifiers alone produce nothing.
        QCOMPARE(ShortcutFormatter::fromEvent(nullptr), QString());
        QHoverEvent hover(QEvent::HoverMove, QPointF(1, 1), QPointF(1, 1), QPointF(0, 0), Qt::ControlModifier);
        QCOMPARE(ShortcutFormatter::fromEvent(&hover), QString());
    }

    void qtKeyNames()
    {
        // qtKeyName works from Qt's key code, not from the scan-code map. Return becomes "Enter"
        // with the Ctrl prefix, and PageDown is spelled "PageDown" where the map in keyPresses
        // uses "PgDown".
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, 36, 0, 0x4, QStringLiteral("\r"));
        QCOMPARE(ShortcutFormatter::qtKeyName(&enter), QStringLiteral("Ctrl+Enter"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9, 0, 0);
        QCOMPARE(ShortcutFormatter::qtKeyName(&esc), QStringLiteral("Esc"));
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, 117, 0, 0);
        QCOMPARE(ShortcutFormatter::qtKeyName(&pageDown), QStringLiteral("PageDown"));
        // AltGr counts as a modifier key, while CapsLock does not.
        QVERIFY(ShortcutFormatter::isModifierKey(Qt::Key_AltGr));
        QVERIFY(!ShortcutFormatter::isModifierKey(Qt::Key_CapsLock));
    }
};

LUMENO_TEST(ShortcutFormatterTest)
#include "shortcutformattertest.moc"
