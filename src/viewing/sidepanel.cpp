/*
 * Lays out a fixed-width column that holds one panel widget in an inner layout. setWidget swaps
 * that widget, hiding and removing the old one, and show and hide carry the widget's visibility
 * along with the column's.
 */
#include "viewing/sidepanel.h"

#include "widgets/sidepanelwidget.h"

#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

SidePanel::SidePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SidePanel"));
    resize(250, 250);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
    setMinimumSize(250, 160);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_layout = new QVBoxLayout();
    m_layout->setObjectName(QStringLiteral("layout"));
    const QMargins margins = m_layout->contentsMargins();
    // Only the default bottom margin is kept; the other sides are zero.
    m_layout->setContentsMargins(0, 0, 0, margins.bottom());
    outer->addLayout(m_layout);
    QWidget::hide();
}

void SidePanel::setWidget(SidePanelWidget *widget)
{
    // Setting the same widget again only shows it.
    if (widget == m_widget) {
        if (widget)
            widget->show();
        return;
    }
    if (m_widget) {
        m_widget->QWidget::hide();
        m_layout->removeWidget(m_widget);
    }
    m_widget = widget;
    if (!widget)
        return;
    m_layout->addWidget(widget);
    widget->show();
}

void SidePanel::show()
{
    QWidget::show();
    if (m_widget)
        m_widget->show();
}

void SidePanel::hide()
{
    if (m_widget)
        m_widget->QWidget::hide();
    QWidget::hide();
}

void SidePanel::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget lets a style sheet background apply to this plain QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
