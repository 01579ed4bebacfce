#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Input events delivered straight to a widget, the way the window delivers them once the
// widget has taken the press: moves and releases go to the pressed widget wherever they are.
namespace WidgetInput {

inline bool mouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    Qt::MouseButtons held = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)
        held = button;
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

inline void press(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonPress, button, pos);
}

inline void move(QWidget *widget, QPoint pos, Qt::MouseButton held = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseMove, held, pos);
}

inline void release(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonRelease, button, pos);
}

inline bool wheel(QWidget *widget, QPoint pos, int delta)
{
    QWheelEvent event(QPointF(pos), widget->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// A key as X11 delivers it: the XKB keycode is the native scan code.
inline bool key(QWidget *widget, int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode,
                const QString &text = QString())
{
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, xkbKeycode, 0, 0, text);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace WidgetInput
