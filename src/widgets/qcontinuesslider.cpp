/*
 * Reports a drag through valueChanging and gives a final valueChanged once per press: either at
 * the jump on press, or on release.
 */
#include "widgets/qcontinuesslider.h"

#include "widgets/sliderjump.h"

#include <QMouseEvent>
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
    // Blocking hides QAbstractSlider's own valueChanged, so only the explicit emit reports the
    // value. That emit happens with signals unblocked, even when the caller had blocked them.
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
    const std::optional<int> position = sliderJumpPosition(*this, option, event);
    if (!position) {
        QSlider::mousePressEvent(event);
        return;
    }
    m_jumped = true;
    setValue(*position, false);
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    // A jumped press has already reported its value, so only a normal press or drag reports here.
    if (!m_jumped)
        emit valueChanged(value());
    m_jumped = false;
}

void QContinuesSlider::wheelEvent(QWheelEvent *event)
{
    // The wheel belongs to the view behind the slider.
    QWidget::wheelEvent(event);
}
