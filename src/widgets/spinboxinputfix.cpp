#include "widgets/spinboxinputfix.h"

#include "core/actionmanager.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// Only digits, at least one: what the field's keys can type.
bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

SpinBoxInputFix::SpinBoxInputFix(QWidget *parent)
    : QSpinBox(parent)
    , m_allowedKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Up", "Down", "Left", "Right", "PgUp",
                    "PgDown", "Enter", "Home", "End", "Del", "Backspace"}
{
}

QValidator::State SpinBoxInputFix::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // QSpinBox refuses a keystroke that leaves the number above the maximum, so typing over a
    // number left the old digits in place; such a number waits for fixup instead.
    return isDigits(QStringView(input).trimmed()) ? QValidator::Intermediate : QValidator::Invalid;
}

void SpinBoxInputFix::fixup(QString &input) const
{
    const QString trimmed = input.trimmed();
    if (!isDigits(trimmed)) {
        QSpinBox::fixup(input);
        return;
    }
    bool ok = false;
    const qlonglong typed = trimmed.toLongLong(&ok);
    // Too many digits for any number: as far above the range as can be.
    const qlonglong value = ok ? std::clamp<qlonglong>(typed, minimum(), maximum()) : maximum();
    input = textFromValue(int(value));
}

void SpinBoxInputFix::keyPressEvent(QKeyEvent *event)
{
    const QString name = ActionManager::keyForNativeScanCode(event->nativeScanCode());
    if (m_allowedKeys.contains(name))
        QSpinBox::keyPressEvent(event);
    else
        event->ignore();
}
