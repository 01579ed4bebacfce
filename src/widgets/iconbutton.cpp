/*
 * Keeps the pressed and checked states in members and in dynamic properties, re-polishing after
 * changes so selectors match. A press toggles a checkable button; a non-checkable one looks
 * pressed while the pointer stays inside.
 */
#include "widgets/iconbutton.h"

#include <QMouseEvent>
#include <QStyle>

IconButton::IconButton(QWidget *parent)
    : IconWidget(parent)
{
}

void IconButton::setCheckable(bool mode)
{
    m_checkable = mode;
}

bool IconButton::isChecked() const
{
    return m_checked;
}

void IconButton::setChecked(bool mode)
{
    if (!m_checkable || mode == m_checked)
        return;
    // Becoming checked or unchecked also ends any pressed look.
    m_pressed = false;
    setProperty("pressed", false);
    m_checked = mode;
    setProperty("checked", mode);
    reapplyStyle();
}

void IconButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (m_checkable) {
        setChecked(!property("checked").toBool());
        emit toggled(m_checked);
    } else {
        m_pressed = true;
        setProperty("pressed", true);
    }
    reapplyStyle();
}

void IconButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_pressed = false;
    // Checkable buttons never emit clicked; their press already emitted toggled.
    if (rect().contains(event->position().toPoint()) && !m_checkable)
        emit clicked();
    if (!m_checked) {
        setProperty("pressed", false);
        reapplyStyle();
    }
}

void IconButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Moves only matter during a press of a non-checkable button, which never becomes checked.
    if (!m_pressed || m_checked)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != property("pressed").toBool()) {
        setProperty("pressed", inside);
        reapplyStyle();
    }
}

void IconButton::reapplyStyle()
{
    // Property selectors are matched when the style polishes the widget.
    style()->unpolish(this);
    style()->polish(this);
    update();
}
