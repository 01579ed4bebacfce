#pragma once

#include <QString>

class QInputEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// Turns key presses, mouse-button events and wheel turns into shortcut texts such as "Ctrl+R",
// "WheelDown", "RMB" or "LMB_DoubleClick". Keys are named by physical position through the
// key-name table; only Shift with a printable non-letter gives the typed character ("!").
// An empty text means the event is no shortcut.
namespace ShortcutFormatter {

QString fromEvent(QInputEvent *event);
QString fromKeyEvent(QKeyEvent *event);
QString keyText(QKeyEvent *event);
QString fromMouseEvent(QMouseEvent *event);
QString fromWheelEvent(QWheelEvent *event);
// The held modifiers as "Alt+", "Ctrl+", "Shift+", always in that order.
QString modifierPrefix(QInputEvent *event);

bool isModifierKey(int key);
// The Qt name of the event's key ("Enter", "Esc", "PageDown") with the modifier prefix.
QString qtKeyName(QKeyEvent *event);

} // namespace ShortcutFormatter
