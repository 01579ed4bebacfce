#pragma once

#include <QEvent>
#include <QObject>

// Counts the user events that reach it: one posted before a call and still pending after it
// shows that the call ran no event loop of its own.
class PendingEvents : public QObject
{
public:
    int delivered = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User) {
            ++delivered;
            return true;
        }
        return QObject::event(event);
    }
};
