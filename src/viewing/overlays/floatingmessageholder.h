#pragma once

#include "viewing/overlays/floatingmessage.h"

#include <QPointer>

// Creates the window's floating message on the first request and hands every request on. The
// message belongs to its parent widget; the holder only watches it, so either may go first.
class FloatingMessageHolder
{
public:
    explicit FloatingMessageHolder(FloatingWidgetContainer *parent);
    ~FloatingMessageHolder();
    FloatingMessageHolder(const FloatingMessageHolder &) = delete;
    FloatingMessageHolder &operator=(const FloatingMessageHolder &) = delete;

    void showMessage(const QString &text, FloatingMessageIcon icon, int duration);
    void showMessageAt(const QString &text, FloatingWidgetPosition position, FloatingMessageIcon icon,
                       int duration);

    // The message, or null before the first request.
    FloatingMessage *widget() const { return m_message; }

private:
    FloatingMessage *message();

    QPointer<FloatingWidgetContainer> m_parent;
    QPointer<FloatingMessage> m_message;
};
