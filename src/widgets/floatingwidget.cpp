#include "widgets/floatingwidget.h"

#include "widgets/floatingwidgetcontainer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWheelEvent>

FloatingWidget::FloatingWidget(FloatingWidgetContainer *parent)
    : QWidget(parent)
{
    // The style sheet styles every floating widget by this name as well as by class.
    setAccessibleName(QStringLiteral("OverlayWidget"));
    if (parent)
        connect(parent, &FloatingWidgetContainer::resized, this, &FloatingWidget::onContainerResized);
    hide();
}

QSize FloatingWidget::containerSize() const
{
    return m_containerSize;
}

void FloatingWidget::setContainerSize(QSize size)
{
    onContainerResized(size);
}

bool FloatingWidget::acceptKeyboardFocus() const
{
    return m_acceptKeyboardFocus;
}

void FloatingWidget::setAcceptKeyboardFocus(bool mode)
{
    m_acceptKeyboardFocus = mode;
}

void FloatingWidget::recalculateGeometry()
{
}

void FloatingWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        return;
    // Qt moves the focus off a hidden widget only when another widget takes it; otherwise the
    // focus would stay on something the user cannot see.
    if ((hasFocus() || isAncestorOf(QApplication::focusWidget())) && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

void FloatingWidget::onContainerResized(QSize size)
{
    m_containerSize = size;
    recalculateGeometry();
}

void FloatingWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FloatingWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void FloatingWidget::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void FloatingWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
