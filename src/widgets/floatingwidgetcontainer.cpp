/*
 * Reports each resize with the new size after the base handling, and on gaining focus hands it to
 * a floating child.
 */
#include "widgets/floatingwidgetcontainer.h"

#include "widgets/floatingwidget.h"

#include <QResizeEvent>

FloatingWidgetContainer::FloatingWidgetContainer(QWidget *parent)
    : QWidget(parent)
{
    // StrongFocus lets the container take focus by click or tab, which is when focusInEvent can
    // pass it on.
    setFocusPolicy(Qt::StrongFocus);
}

void FloatingWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized(size());
}

void FloatingWidgetContainer::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Child order is creation order, so the floating widget created first wins.
    for (QObject *child : children()) {
        auto *floating = qobject_cast<FloatingWidget *>(child);
        if (floating && floating->acceptKeyboardFocus() && floating->isVisible()) {
            floating->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
