#include "platform/nativescancode.h"

namespace {
// XKB keycodes are evdev codes shifted past the eight codes X11 reserves.
constexpr quint32 xkbOffset = 8;
constexpr quint32 extended = 256;

quint32 fromEvdev(quint32 evdev)
{
    // The main block, the function keys up to F12 and most of the numeric pad share their codes
    // with set 1; NumLock is the one key there whose set-1 code is extended.
    if (evdev == 69)
        return extended + 0x45; // NumLock
    if (evdev >= 1 && evdev <= 88)
        return evdev;
    switch (evdev) {
    case 96: return extended + 0x1C;  // keypad Enter
    case 98: return extended + 0x35;  // keypad /
    case 102: return extended + 0x47; // Home
    case 103: return extended + 0x48; // Up
    case 104: return extended + 0x49; // PgUp
    case 105: return extended + 0x4B; // Left
    case 106: return extended + 0x4D; // Right
    case 107: return extended + 0x4F; // End
    case 108: return extended + 0x50; // Down
    case 109: return extended + 0x51; // PgDown
    case 110: return extended + 0x52; // Ins
    case 111: return extended + 0x53; // Del
    case 119: return 0x45;            // Pause
    case 127: return extended + 0x5D; // Menu
    default: return 0;
    }
}
} // namespace

namespace NativeScanCode {

quint32 fromXkbKeycode(quint32 xkbKeycode)
{
    if (xkbKeycode < xkbOffset)
        return 0;
    return fromEvdev(xkbKeycode - xkbOffset);
}

quint32 toSetOne(quint32 nativeScanCode)
{
#if defined(Q_OS_WIN)
    return nativeScanCode;
#else
    return fromXkbKeycode(nativeScanCode);
#endif
}

} // namespace NativeScanCode
