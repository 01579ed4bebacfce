#pragma once

#include <QSlider>

// The seek bar: a press of the left button jumps to the pressed point and dragging follows the
// pointer; each such move is reported by sliderMovedX. Other buttons do nothing.
class VideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit VideoSlider(QWidget *parent = nullptr);

    // Sets the value without QSlider's own signals, then reports the (clamped) value.
    void moveTo(int value);
    // Sets the value under a point of the widget, then reports it.
    void setValueAtPosition(QPoint pos);

    // The value under a point: the top of a vertical slider is its maximum. Integer arithmetic
    // that truncates towards zero; not clamped to the range.
    static int valueAtPosition(Qt::Orientation orientation, int minimum, int maximum, QSize size, QPoint pos);

signals:
    void sliderMovedX(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
