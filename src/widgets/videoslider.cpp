/*
 * A QSlider whose mouse handling maps the pointer straight to a value and reports each such change
 * through sliderMovedX. QSlider's own press handling never runs. valueAtPosition is the pure
 * mapping, setValueAtPosition applies it to this widget, and moveTo serves moves made from code.
 */
#include "widgets/videoslider.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(parent)
{
}

void VideoSlider::moveTo(int value)
{
    {
        // The blocker silences QSlider's signals. The value reported afterwards is the one
        // setValue clamped, so moveTo(150) on 0..100 reports 100.
        const QSignalBlocker blocker(this);
        setValue(value);
    }
    emit sliderMovedX(this->value());
}

void VideoSlider::setValueAtPosition(QPoint pos)
{
    // Here QSlider's own signals fire as well, before sliderMovedX.
    setValue(valueAtPosition(orientation(), minimum(), maximum(), size(), pos));
    emit sliderMovedX(value());
}

int VideoSlider::valueAtPosition(Qt::Orientation orientation, int minimum, int maximum, QSize size, QPoint pos)
{
    // 64-bit: a long video in milliseconds times a wide bar does not fit in an int.
    const qint64 range = qint64(maximum) - minimum;
    qint64 offset = 0;
    if (orientation == Qt::Vertical) {
        // Measuring from the bottom gives a value of 750 for y 50 on a 200-high slider ranging
        // from 0 to 1000.
        if (size.height() > 0)
            offset = (qint64(size.height()) - pos.y()) * range / size.height();
    } else if (size.width() > 0) {
        offset = range * pos.x() / size.width();
    }
    const qint64 value = minimum + offset;
    // This clamp only guards the int conversion; the result can still lie outside
    // minimum..maximum.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The base handler is not called, so QSlider does no page stepping on a left press.
    event->accept();
    setValueAtPosition(event->position().toPoint());
}

void VideoSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    event->accept();
    setValueAtPosition(event->position().toPoint());
}
