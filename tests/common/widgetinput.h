#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QWidget>

// Input events delivered straight to a widget, the way the window delivers them once the
// widget has taken the press: moves and releases go to the pressed widget wherever they are.
namespace WidgetInput {

inline bool mouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, QPointF pos)
{
    Qt::MouseButtons held = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)
        held = button;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

inline void press(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonPress, button, pos);
}

inline void move(QWidget *widget, QPointF pos, Qt::MouseButton held = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseMove, held, pos);
}

inline void release(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonRelease, button, pos);
}

inline void click(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    press(widget, pos, button);
    release(widget, pos, button);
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

// Centre of a slider's handle as the style places it.
inline QPoint sliderHandleCentre(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// A parent that records the keys its child passes on.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

} // namespace WidgetInput
