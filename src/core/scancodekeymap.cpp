/*
 * Maps each physical key position to the name that shortcut texts use for it, and each modifier
 * name to its Qt flag. A position is a set-1 code, with 256 added for extended keys. The
 * constructor fills both tables once; lookups only read them afterwards. A native scan code from a
 * key event is first turned into a set-1 code by the platform layer, then looked up like any other
 * code. Numeric-pad keys share names with the main keys, so several codes can map to one name.
 */
#include "core/scancodekeymap.h"

#include "platform/nativescancode.h"

namespace {
ScanCodeKeyMap *g_keyMap = nullptr;
}

ScanCodeKeyMap *ScanCodeKeyMap::instance()
{
    // Created on the first call; every later call returns that same table.
    if (!g_keyMap)
        g_keyMap = new ScanCodeKeyMap();
    return g_keyMap;
}

ScanCodeKeyMap::ScanCodeKeyMap()
{
    initKeys();
    initModifiers();
}

QString ScanCodeKeyMap::keyName(quint32 scanCode) const
{
    // An unknown code yields a default-constructed, empty QString.
    return m_keys.value(scanCode);
}

QString ScanCodeKeyMap::keyNameForNativeScanCode(quint32 nativeScanCode) const
{
    const quint32 scanCode = NativeScanCode::toSetOne(nativeScanCode);
    // A conversion result of 0 gives an empty name without any lookup.
    return scanCode == 0 ? QString() : keyName(scanCode);
}

void ScanCodeKeyMap::initKeys()
{
    // A run of one-character names on consecutive codes.
    const auto insertRow = [this](quint32 firstCode, const QString &names) {
        // Each character becomes its own key: insertRow(2, "1234567890") maps 2 to "1" through 11
        // to "0".
        for (int i = 0; i < names.size(); ++i)
            m_keys.insert(firstCode + quint32(i), names.at(i));
    };

    // Function row.
    m_keys.insert(1, QStringLiteral("Esc"));
    // F1 to F10 take codes 59 to 68, while F11 and F12 sit apart at 87 and 88.
    for (quint32 i = 1; i <= 10; ++i)
        m_keys.insert(58 + i, QStringLiteral("F%1").arg(i));
    m_keys.insert(87, QStringLiteral("F11"));
    m_keys.insert(88, QStringLiteral("F12"));
    m_keys.insert(70, QStringLiteral("ScrollLock"));
    m_keys.insert(69, QStringLiteral("Pause"));

    // Digit row.
    m_keys.insert(41, QStringLiteral("`"));
    insertRow(2, QStringLiteral("1234567890"));
    m_keys.insert(12, QStringLiteral("-"));
    m_keys.insert(13, QStringLiteral("="));
    m_keys.insert(14, QStringLiteral("Backspace"));

    // Upper letter row.
    m_keys.insert(15, QStringLiteral("Tab"));
    insertRow(16, QStringLiteral("QWERTYUIOP[]"));
    m_keys.insert(28, QStringLiteral("Enter"));

    // Middle letter row.
    m_keys.insert(58, QStringLiteral("CapsLock"));
    insertRow(30, QStringLiteral("ASDFGHJKL;'"));
    m_keys.insert(43, QStringLiteral("\\"));

    // Lower letter row.
    m_keys.insert(86, QStringLiteral("<"));
    insertRow(44, QStringLiteral("ZXCVBNM,./"));

    m_keys.insert(57, QStringLiteral("Space"));
    // Extended keys carry 256 on top of their code, so Menu is 256 + 93.
    m_keys.insert(349, QStringLiteral("Menu"));

    // Editing and cursor block.
    m_keys.insert(338, QStringLiteral("Ins"));
    m_keys.insert(327, QStringLiteral("Home"));
    m_keys.insert(329, QStringLiteral("PgUp"));
    m_keys.insert(339, QStringLiteral("Del"));
    m_keys.insert(335, QStringLiteral("End"));
    m_keys.insert(337, QStringLiteral("PgDown"));
    m_keys.insert(328, QStringLiteral("Up"));
    m_keys.insert(331, QStringLiteral("Left"));
    m_keys.insert(336, QStringLiteral("Down"));
    m_keys.insert(333, QStringLiteral("Right"));

    // Numeric pad: named like the main keys, so a binding serves both.
    m_keys.insert(325, QStringLiteral("NumLock"));
    // Keypad slash is extended (256 + 53), so it has a different code from the main slash at 53
    // but shares its name.
    m_keys.insert(309, QStringLiteral("/"));
    m_keys.insert(55, QStringLiteral("*"));
    m_keys.insert(74, QStringLiteral("-"));
    m_keys.insert(71, QStringLiteral("7"));
    m_keys.insert(72, QStringLiteral("8"));
    m_keys.insert(73, QStringLiteral("9"));
    m_keys.insert(78, QStringLiteral("+"));
    m_keys.insert(75, QStringLiteral("4"));
    m_keys.insert(76, QStringLiteral("5"));
    m_keys.insert(77, QStringLiteral("6"));
    m_keys.insert(79, QStringLiteral("1"));
    m_keys.insert(80, QStringLiteral("2"));
    m_keys.insert(81, QStringLiteral("3"));
    m_keys.insert(82, QStringLiteral("0"));
    m_keys.insert(83, QStringLiteral("."));
    // Keypad Enter is 256 + 28, the main Enter's code plus the extended offset.
    m_keys.insert(284, QStringLiteral("Enter"));
}

void ScanCodeKeyMap::initModifiers()
{
    m_modifiers.insert(QStringLiteral("Alt"), Qt::AltModifier);
    m_modifiers.insert(QStringLiteral("Ctrl"), Qt::ControlModifier);
    m_modifiers.insert(QStringLiteral("Shift"), Qt::ShiftModifier);
}
