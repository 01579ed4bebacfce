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
    // The key follows the bindings in force, as the menu bar's entries do; a row bound again
    // keeps its one connection.
    connect(ActionManager::init(), &ActionManager::bindingsChanged, this, &ContextMenuItem::showBoundKey,
            Qt::UniqueConnection);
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
