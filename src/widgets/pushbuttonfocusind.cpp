/*
 * Handles right-button presses and releases itself: it accepts them and emits its own signals
 * without calling the base class. It also paints the highlight triangle over the normal button
 * face.
 */
#include "widgets/pushbuttonfocusind.h"

#include "core/settings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PushButtonFocusInd::PushButtonFocusInd(QWidget *parent)
    : QPushButton(parent)
{
}

void PushButtonFocusInd::setHighlighted(bool mode)
{
    m_highlighted = mode;
    update();
}

bool PushButtonFocusInd::isHighlighted() const
{
    return m_highlighted;
}

void PushButtonFocusInd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightPressed();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void PushButtonFocusInd::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightClicked();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void PushButtonFocusInd::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!m_highlighted)
        return;
    // A right triangle with 9 px legs, anchored at (4, 4). It is filled after the base paint so it
    // lies over the face, in the colour scheme's widget colour.
    QPainterPath corner;
    corner.moveTo(4, 4);
    corner.lineTo(13, 4);
    corner.lineTo(4, 13);
    corner.closeSubpath();
    QPainter painter(this);
    painter.fillPath(corner, QBrush(Settings::instance()->colorScheme().widget, Qt::SolidPattern));
}
