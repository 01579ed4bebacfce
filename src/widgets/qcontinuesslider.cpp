#include "qcontinuesslider.h"

#include "widgetmath.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

QContinuesSlider::QContinuesSlider(QWidget *parent)
    : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::sliderMoved, this, &QContinuesSlider::valueChanging);
}

void QContinuesSlider::setValue(int Value, bool BlockSignals)
{
    const bool wasBlocked = signalsBlocked();
    blockSignals(true);
    QAbstractSlider::setValue(Value);
    blockSignals(false);
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(wasBlocked);
}

void QContinuesSlider::mousePressEvent(QMouseEvent *event)
{
    m_jumped = false;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (handle.contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event);
        return;
    }
    event->accept();
    m_jumped = true;
    setValue(sliderPositionAt(event->position().x(), width(), QSlider::minimum(), QSlider::maximum()), false);
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!m_jumped)
        emit valueChanged(value());
    m_jumped = false;
}

void QContinuesSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
}

void QContinuesSlider::wheelEvent(QWheelEvent *event)
{
    // The wheel belongs to the view behind the slider.
    QWidget::wheelEvent(event);
}
