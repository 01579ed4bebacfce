#include "widgets/qdoubleslider.h"

#include "widgets/sliderjump.h"
#include "widgets/widgetmath.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

QDoubleSlider::QDoubleSlider(QWidget *parent)
    : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    // Every change of the integer position, by any route, is reported as a double: the inherited
    // valueChanged(int) goes to this class's setValue(int), which hides QAbstractSlider's.
    connect(this, &QAbstractSlider::valueChanged, this, qOverload<int>(&QDoubleSlider::setValue));
    connect(this, &QAbstractSlider::sliderMoved, this,
            [this](int position) { emit valueChanging(position / m_scale); });
}

int QDoubleSlider::toPosition(double value) const
{
    return truncatedToInt(m_scale * value);
}

void QDoubleSlider::setRange(double min, double max)
{
    QAbstractSlider::setRange(toPosition(min), toPosition(max));
    emit rangeChanged(min, max);
}

void QDoubleSlider::setMinimum(double min)
{
    QAbstractSlider::setMinimum(toPosition(min));
    emit rangeChanged(minimum(), maximum());
}

void QDoubleSlider::setMaximum(double max)
{
    QAbstractSlider::setMaximum(toPosition(max));
    emit rangeChanged(minimum(), maximum());
}

double QDoubleSlider::minimum() const
{
    return QAbstractSlider::minimum() / m_scale;
}

double QDoubleSlider::maximum() const
{
    return QAbstractSlider::maximum() / m_scale;
}

double QDoubleSlider::value() const
{
    return QAbstractSlider::value() / m_scale;
}

void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / m_scale);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    const bool wasBlocked = signalsBlocked();
    blockSignals(BlockSignals);
    QAbstractSlider::setValue(toPosition(Value));
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(wasBlocked);
}

void QDoubleSlider::mousePressEvent(QMouseEvent *event)
{
    m_jumped = false;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const std::optional<int> position = sliderJumpPosition(*this, option, event);
    if (!position) {
        QSlider::mousePressEvent(event);
        return;
    }
    m_jumped = true;
    // The click is a user move: it is reported even while signals are blocked, and the blocking
    // state is left as it was.
    const bool wasBlocked = signalsBlocked();
    blockSignals(false);
    QAbstractSlider::setValue(*position);
    emit valueChanged(*position / m_scale);
    blockSignals(wasBlocked);
}

void QDoubleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!m_jumped)
        emit valueChanged(value());
    m_jumped = false;
}

void QDoubleSlider::wheelEvent(QWheelEvent *event)
{
    // The wheel belongs to the view behind the slider.
    QWidget::wheelEvent(event);
}
