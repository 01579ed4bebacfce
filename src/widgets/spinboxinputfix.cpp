#include "widgets/spinboxinputfix.h"

#include "core/actionmanager.h"

#include <QKeyEvent>

SpinBoxInputFix::SpinBoxInputFix(QWidget *parent)
    : QSpinBox(parent)
    , m_allowedKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Up", "Down", "Left", "Right", "PgUp",
                    "PgDown", "Enter", "Home", "End", "Del", "Backspace"}
{
}

void SpinBoxInputFix::keyPressEvent(QKeyEvent *event)
{
    const QString name = ActionManager::keyForNativeScanCode(event->nativeScanCode());
    if (m_allowedKeys.contains(name))
        QSpinBox::keyPressEvent(event);
    else
        event->ignore();
}
