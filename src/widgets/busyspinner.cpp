/*
 * Animates the spinner with a Qt timer: each tick of the timer held in m_timerId turns the angle
 * one step and repaints, and paintEvent draws every capsule from that angle. An m_timerId of -1
 * means stopped, which both isAnimated and paintEvent read.
 */
#include "widgets/busyspinner.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {
constexpr int capsuleCount = 12;
constexpr int stepDegrees = 30;
} // namespace

BusySpinner::BusySpinner(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize BusySpinner::sizeHint() const
{
    return QSize(20, 20);
}

int BusySpinner::heightForWidth(int w) const
{
    return w;
}

void BusySpinner::startAnimation()
{
    m_angle = 0;
    // Starting while already running keeps the timer and only resets the angle.
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void BusySpinner::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void BusySpinner::setAnimationDelay(int delay)
{
    m_delay = delay;
    // A running timer is restarted so the new delay applies at once; a stopped one uses it at the
    // next start.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = startTimer(m_delay);
    }
}

void BusySpinner::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void BusySpinner::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void BusySpinner::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Wraps after twelve ticks: 330 + 30 gives 0.
    m_angle = (m_angle + stepDegrees) % 360;
    update();
}

BusySpinner::Capsule BusySpinner::capsuleFor(int side)
{
    // For side 20: outer = int(9.5) = 9, length = 9 - int(3.61) = 6, width = int(6 * 0.35) = 2.
    const int outer = int((side - 1) * 0.5);
    const int length = outer - int((side - 1) * 0.5 * 0.38);
    const int width = side > 32 ? int(length * 0.23) : int(length * 0.35);
    return {outer, length, width};
}

void BusySpinner::paintEvent(QPaintEvent *)
{
    if (!isAnimated() && !m_displayedWhenStopped)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Capsule capsule = capsuleFor(std::min(width(), height()));
    for (int i = 0; i < capsuleCount; ++i) {
        QColor color = m_color;
        // Capsule 0 is opaque and capsule 11 keeps alpha 1/12, so the trail fades behind the
        // leading one.
        color.setAlphaF(1.0 - double(i) / capsuleCount);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        painter.rotate(m_angle - stepDegrees * i);
        painter.drawRoundedRect(int(-capsule.width * 0.5), -capsule.outer, capsule.width, capsule.length,
                                capsule.width / 2, capsule.width / 2);
        painter.restore();
    }
}
