/*
 * Turns Qt input events into shortcut texts. fromEvent picks the key, wheel or mouse path by the
 * event's dynamic type. Every path ends in modifierPrefix, which takes modifier names from the
 * shared ScanCodeKeyMap; keyText also asks that map for the key's name by native scan code. Each
 * function answers an empty string for a null event or for an event that gives no shortcut.
 */
#include "core/shortcutformatter.h"

#include "core/scancodekeymap.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
const QString doubleClickSuffix = QStringLiteral("_DoubleClick");
const QString modifierSeparator = QStringLiteral("+");

// Buttons outside these five give an empty name, leaving only the modifier prefix.
QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return QStringLiteral("LMB");
    case Qt::RightButton: return QStringLiteral("RMB");
    case Qt::MiddleButton: return QStringLiteral("MiddleButton");
    case Qt::XButton1: return QStringLiteral("XButton1");
    case Qt::XButton2: return QStringLiteral("XButton2");
    default: return QString();
    }
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Shift with a printable character that is no letter is named by what it types, so that "!" or
// "+" can be bound as such; letters, white space and Enter keep their key names.
bool namedByTypedCharacter(QKeyEvent *event, QChar c)
{
    // Only Shift alone qualifies; Ctrl+Shift keeps the key name and the full prefix.
    if (event->modifiers() != Qt::ShiftModifier)
        return false;
    if (isAsciiLetter(c) || !c.isPrint() || c.isSpace())
        return false;
    // Empty event text arrives as a null QChar, which is not printable. ASCII punctuation and
    // digits pass; past ASCII only non-letters pass, so Shift with an accented letter keeps its
    // key name.
    return c.unicode() < 128 || !c.isLetter();
}
} // namespace

namespace ShortcutFormatter {

QString fromEvent(QInputEvent *event)
{
    if (!event)
        return QString();
    if (auto *key = dynamic_cast<QKeyEvent *>(event))
        return fromKeyEvent(key);
    if (auto *wheel = dynamic_cast<QWheelEvent *>(event))
        return fromWheelEvent(wheel);
    if (auto *mouse = dynamic_cast<QMouseEvent *>(event))
        return fromMouseEvent(mouse);
    return QString();
}

QString fromKeyEvent(QKeyEvent *event)
{
    if (!event)
        return QString();
    // Releases and presses of a lone modifier give no text, so Ctrl pressed on its way to Ctrl+R
    // yields nothing.
    if (event->type() != QEvent::KeyPress || isModifierKey(event->key()))
        return QString();
    return keyText(event);
}

QString keyText(QKeyEvent *event)
{
    if (!event)
        return QString();
    const QString name = ScanCodeKeyMap::instance()->keyNameForNativeScanCode(event->nativeScanCode());
    if (name.isEmpty())
        return QString();
    const QString text = event->text();
    const QChar c = text.isEmpty() ? QChar() : text.at(0);
    // The typed character replaces the whole text, prefix included: Shift with the key that types
    // "!" gives "!", not "Shift+" and the key's name.
    if (namedByTypedCharacter(event, c))
        return text;
    return modifierPrefix(event) + name;
}

QString fromMouseEvent(QMouseEvent *event)
{
    if (!event)
        return QString();
    const Qt::MouseButton button = event->button();
    const QString text = modifierPrefix(event) + buttonName(button);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        return text + doubleClickSuffix;
    case QEvent::MouseButtonPress:
        // The right button acts on release, so that the context menu opens when it is let go.
        return button == Qt::RightButton ? QString() : text;
    case QEvent::MouseButtonRelease:
        return button == Qt::RightButton ? text : QString();
    default:
        return QString();
    }
}

QString fromWheelEvent(QWheelEvent *event)
{
    if (!event)
        return QString();
    // Only the vertical delta counts. A negative one (e.g. -120) names "WheelUp" and a positive
    // one "WheelDown"; zero, as for a sideways turn, leaves only the prefix.
    const int dy = event->angleDelta().y();
    QString name;
    if (dy < 0)
        name = QStringLiteral("WheelUp");
    else if (dy > 0)
        name = QStringLiteral("WheelDown");
    return modifierPrefix(event) + name;
}

QString modifierPrefix(QInputEvent *event)
{
    if (!event)
        return QString();
    QString prefix;
    const Qt::KeyboardModifiers held = event->modifiers();
    const auto &modifiers = ScanCodeKeyMap::instance()->modifiers();
    // Names follow the table's order, not the order of pressing, so one combination gives the same
    // text however its keys were pressed.
    for (auto it = modifiers.cbegin(); it != modifiers.cend(); ++it) {
        if (held.testFlag(it.value()))
            prefix += it.key() + modifierSeparator;
    }
    return prefix;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

QString qtKeyName(QKeyEvent *event)
{
    if (!event)
        return QString();
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    QString name = QString::fromLatin1(keys.valueToKey(event->key()));
    if (!name.isEmpty()) {
        // valueToKey answers names such as "Key_PageDown"; dropping four characters leaves
        // "PageDown".
        name = name.mid(4); // drop "Key_"
        if (name == QLatin1String("Return"))
            name = QStringLiteral("Enter");
        else if (name == QLatin1String("Escape"))
            name = QStringLiteral("Esc");
    } else {
        name = QKeySequence(event->key()).toString(QKeySequence::PortableText);
    }
    // A key with no name gets no prefix either, so the caller sees no shortcut.
    return name.isEmpty() ? name : modifierPrefix(event) + name;
}

} // namespace ShortcutFormatter
