/*
 * Draws a pill-shaped switch whose knob offset m_startX chases the target m_endX. knobTarget picks
 * the end for the state, and moveKnob either starts the 30 ms timer or jumps there. Each timer
 * tick runs updateValue, which steps the knob and repaints until it arrives. Mouse presses and
 * setChecked both go through moveKnob, so they share one animation, and resizes re-aim the target.
 * Every look setter repaints only when its value changes.
 */
#include "widgets/iqswitchbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace {

// Stores the new value of a look setting and repaints, when the value changes.
template <typename T>
void repaintOnChange(QWidget *button, T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    button->update();
}

} // namespace

IQSwitchButton::IQSwitchButton(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    // With a step of a tenth of the width, a 60×30 switch moves 6 px per tick over its 30 px of
    // travel: five ticks, about 150 ms.
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &IQSwitchButton::updateValue);
}

int IQSwitchButton::knobTarget() const
{
    // The knob is as wide as the track is high, so at the right end it starts at width minus
    // height; 60×30 gives 30.
    return m_checked ? width() - height() : 0;
}

void IQSwitchButton::moveKnob()
{
    // At least one pixel per tick, or a narrow switch would never arrive.
    m_step = std::max(1, width() / 10);
    m_endX = knobTarget();
    if (m_animation) {
        m_timer->start();
    } else {
        m_startX = m_endX;
        update();
    }
}

void IQSwitchButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The state is flipped and announced before the knob moves, so a listener sees the new state
    // while the knob still rests at the old end.
    m_checked = !m_checked;
    emit stateChanged(m_checked);
    moveKnob();
}

void IQSwitchButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The ends of the track moved: a resting knob follows its end, a sliding one gets there.
    m_endX = knobTarget();
    if (!m_timer->isActive())
        m_startX = m_endX;
}

void IQSwitchButton::updateValue()
{
    // The direction comes from the current state, so flipping mid-slide turns the knob around.
    // Once there is nowhere left to go that way, the knob snaps to the target and the timer stops.
    if (m_checked && m_startX < m_endX) {
        m_startX += m_step;
    } else if (!m_checked && m_startX > m_endX) {
        m_startX -= m_step;
    } else {
        m_startX = m_endX;
        m_timer->stop();
    }
    update();
}

void IQSwitchButton::setSpace(int space)
{
    repaintOnChange(this, m_space, space);
}

void IQSwitchButton::setRadius(int radius)
{
    repaintOnChange(this, m_radius, radius);
}

void IQSwitchButton::setChecked(bool checked)
{
    if (m_checked != checked) {
        m_checked = checked;
        moveKnob();
    }
}

void IQSwitchButton::setShowText(bool show)
{
    repaintOnChange(this, m_showText, show);
}

void IQSwitchButton::setShowCircle(bool show)
{
    repaintOnChange(this, m_showCircle, show);
}

void IQSwitchButton::setAnimation(bool ok)
{
    repaintOnChange(this, m_animation, ok);
}

void IQSwitchButton::setBgColorOn(const QColor &color)
{
    repaintOnChange(this, m_bgColorOn, color);
}

void IQSwitchButton::setBgColorOff(const QColor &color)
{
    repaintOnChange(this, m_bgColorOff, color);
}

void IQSwitchButton::setSliderColorOn(const QColor &color)
{
    repaintOnChange(this, m_sliderColorOn, color);
}

void IQSwitchButton::setSliderColorOff(const QColor &color)
{
    repaintOnChange(this, m_sliderColorOff, color);
}

void IQSwitchButton::setTextColor(const QColor &color)
{
    repaintOnChange(this, m_textColor, color);
}

void IQSwitchButton::setTextOn(const QString &text)
{
    repaintOnChange(this, m_textOn, text);
}

void IQSwitchButton::setTextOff(const QString &text)
{
    repaintOnChange(this, m_textOff, text);
}

void IQSwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int w = width();
    const int h = height();
    const int d = std::min(w, h);

    // A disabled switch shows its track at half opacity and draws no knob.
    QColor track = m_checked ? m_bgColorOn : m_bgColorOff;
    if (!isEnabled())
        track.setAlpha(128);
    QPainterPath trackPath;
    // The two end circles of diameter d and the rectangle between their centres overlap; winding
    // fill keeps the overlaps filled instead of cancelling them out.
    trackPath.setFillRule(Qt::WindingFill);
    trackPath.addEllipse(QRectF(0, 0, d, d));
    trackPath.addEllipse(QRectF(w - d, 0, d, d));
    trackPath.addRect(QRectF(d / 2, 0, w - d, h));
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawPath(trackPath);

    // The text keeps clear of the knob's end. With d 30 and space 2 this gives 21, so on-text
    // stays left of the right 21 px and off-text right of the left 21 px.
    const int margin = d - 2 * m_space - 5;
    painter.setPen(m_textColor);
    if (m_checked && !m_textOn.isEmpty())
        painter.drawText(QRect(0, 0, w - margin, h), Qt::AlignCenter, m_textOn);
    else if (!m_checked && !m_textOff.isEmpty())
        painter.drawText(QRect(margin, 0, w - margin, h), Qt::AlignCenter, m_textOff);

    if (isEnabled()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_checked ? m_sliderColorOn : m_sliderColorOff);
        // The knob is inset by m_space on every side: in a 30 px high track it is 26 px across,
        // drawn at x = 2 + offset.
        const int side = d - 2 * m_space;
        painter.drawEllipse(QRect(m_space + m_startX, m_space, side, side));
    }
}
