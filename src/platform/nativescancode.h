#pragma once

#include <QtGlobal>

// The key-name table names keys by their set-1 make code, with 256 added for extended keys.
// Windows reports that code as a key event's native scan code; X11 (xcb) and Wayland report the
// XKB keycode instead, which is the kernel's evdev key code plus 8. These functions bring either
// form to the set-1 code, so that a key keeps its name whatever window system delivered it.
namespace NativeScanCode {

// The set-1 code of an XKB keycode, or 0 for a key the table has no code for.
quint32 fromXkbKeycode(quint32 xkbKeycode);

// The set-1 code of QKeyEvent::nativeScanCode on the platform the program runs on, or 0.
quint32 toSetOne(quint32 nativeScanCode);

} // namespace NativeScanCode
