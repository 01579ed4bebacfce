/*
 * Creates the floating message under the container on the first show request and passes both kinds
 * of show call on to it. Both fields are QPointers, so if the message is gone the next request
 * makes a new one, and if the container is gone the request is only logged.
 */
#include "viewing/overlays/floatingmessageholder.h"

#include "widgets/floatingwidgetcontainer.h"

#include "viewing/logging.h"

FloatingMessageHolder::FloatingMessageHolder(FloatingWidgetContainer *parent)
    : m_parent(parent)
{
}

FloatingMessageHolder::~FloatingMessageHolder()
{
    // The message is deleted later through the event loop, and not at all when its parent has
    // already deleted it.
    if (m_message)
        m_message->deleteLater();
}

FloatingMessage *FloatingMessageHolder::message()
{
    // With no container left, this returns null.
    if (!m_message && m_parent)
        m_message = new FloatingMessage(m_parent);
    return m_message;
}

void FloatingMessageHolder::showMessage(const QString &text, FloatingMessageIcon icon, int duration)
{
    if (FloatingMessage *target = message())
        target->showMessage(text, icon, duration);
    else
        qCWarning(lcViewing) << "Message without a window to show it in:" << text;
}

void FloatingMessageHolder::showMessageAt(const QString &text, FloatingWidgetPosition position,
                                          FloatingMessageIcon icon, int duration)
{
    if (FloatingMessage *target = message())
        target->showMessageAt(text, position, icon, duration);
    else
        qCWarning(lcViewing) << "Message without a window to show it in:" << text;
}
