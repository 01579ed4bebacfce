#include "widgets/contextmenuitem.h"

#include "core/actionmanager.h"

ContextMenuItem::ContextMenuItem(QWidget *parent)
    : MenuItem(parent)
{
}

void ContextMenuItem::setAction(const QString &action)
{
    m_action = action;
    setShortcutText(ActionManager::init()->shortcutForAction(action));
}

void ContextMenuItem::onPress()
{
    emit pressed();
    if (!m_action.isEmpty())
        ActionManager::init()->invokeAction(m_action);
}
