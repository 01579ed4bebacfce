#include "widgets/contextmenuitem.h"

#include "core/actionmanager.h"

ContextMenuItem::ContextMenuItem(QWidget *parent)
    : MenuItem(parent)
{
}

void ContextMenuItem::setAction(const QString &action)
{
    m_action = action;
    showBoundKey();
    // The key follows the bindings in force, as the menu bar's entries do.
    if (!m_followsBindings) {
        m_followsBindings = true;
        connect(ActionManager::init(), &ActionManager::bindingsChanged, this, &ContextMenuItem::showBoundKey);
    }
}

void ContextMenuItem::showBoundKey()
{
    setShortcutText(ActionManager::init()->shortcutForAction(m_action));
}

void ContextMenuItem::onPress()
{
    emit pressed();
    if (!m_action.isEmpty())
        ActionManager::init()->invokeAction(m_action);
}
