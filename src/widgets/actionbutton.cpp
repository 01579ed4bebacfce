/*
 * Lets an icon button run a named action of the action manager. The constructors chain, and the
 * last one fixes a square size. Each mouse handler first passes the event to the base button, then
 * invokes the stored action. In press mode this happens on a left press; in release mode it
 * happens on a left release inside the button.
 */
#include "widgets/actionbutton.h"

#include "core/actionmanager.h"

#include <QMouseEvent>

ActionButton::ActionButton(QWidget *parent)
    : IconButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setProperty("checked", false);
}

ActionButton::ActionButton(const QString &action, const QString &iconPath, QWidget *parent)
    : ActionButton(parent)
{
    setIconPath(iconPath);
    setAction(action);
}

ActionButton::ActionButton(const QString &action, const QString &iconPath, int size, QWidget *parent)
    : ActionButton(action, iconPath, parent)
{
    // A size of 0 or less leaves the size unfixed.
    if (size > 0)
        setFixedSize(size, size);
}

void ActionButton::setAction(const QString &action)
{
    m_action = action;
}

void ActionButton::setTriggerMode(ActionButtonTriggerMode mode)
{
    m_triggerMode = mode;
}

ActionButtonTriggerMode ActionButton::triggerMode() const
{
    return m_triggerMode;
}

void ActionButton::mousePressEvent(QMouseEvent *event)
{
    IconButton::mousePressEvent(event);
    // Press mode runs the action on every left press, with no check of where the release happens.
    if (m_triggerMode == ActionButtonTriggerMode::TriggerPress && event->button() == Qt::LeftButton)
        ActionManager::init()->invokeAction(m_action);
}

void ActionButton::mouseReleaseEvent(QMouseEvent *event)
{
    IconButton::mouseReleaseEvent(event);
    // A release outside the button counts as a cancelled click and runs nothing.
    if (m_triggerMode == ActionButtonTriggerMode::TriggerRelease && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        ActionManager::init()->invokeAction(m_action);
}
