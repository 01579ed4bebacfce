#pragma once

#include <QSlider>

// Slider of doubles over an integer slider scaled by 10000. Like QContinuesSlider it jumps to a
// click, ignores the wheel and reports dragging apart from settled values.
class QDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QDoubleSlider(QWidget *parent = nullptr);

    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    double minimum() const;
    double maximum() const;
    double value() const;

signals:
    void valueChanged(double value);
    void valueChanging(double value);
    void rangeChanged(double Min, double Max);

public slots:
    // Reports an integer position as its double value; every change of the integer position
    // arrives here.
    void setValue(int value);
    // Moves to Value and, unless BlockSignals is set, reports it. The caller's blocking state is
    // restored afterwards.
    void setValue(double Value, bool BlockSignals = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int toPosition(double value) const;

    double m_scale = 10000.0;
    bool m_jumped = false;
};
