#include "widgets/slidehpanel.h"

SlideHPanel::SlideHPanel(FloatingWidgetContainer *parent)
    : SlidePanel(parent)
{
    recalculateGeometry();
}

void SlideHPanel::setPosition(PanelHPosition position)
{
    m_position = position;
    recalculateGeometry();
}

PanelHPosition SlideHPanel::position() const
{
    return m_position;
}

void SlideHPanel::setPanelHeight(int height)
{
    if (height == m_panelHeight)
        return;
    m_panelHeight = height;
    recalculateGeometry();
}

int SlideHPanel::extraHeight() const
{
    return m_extraHeight;
}

void SlideHPanel::recalculateGeometry()
{
    const QSize container = containerSize();
    const int w = container.width();
    const int h = container.height();
    const int current = height();
    QRect rect;
    if (m_position == PanelHPosition::PanelTop) {
        setAnimationRange(QPoint(0, 0), QPoint(0, -slideDistance()));
        rect = QRect(QPoint(0, 0), QPoint(w - 1, m_panelHeight + m_extraHeight - 1));
    } else {
        setAnimationRange(QPoint(0, h - current), QPoint(0, h - current + slideDistance()));
        // At the bottom edge the panel reaches one pixel past the container's right edge and
        // is one row shorter than its panel height, without the extra rows of the top edge.
        rect = QRect(QPoint(0, h - m_panelHeight + 1), QPoint(w, h - 1));
    }
    setPanelRect(rect);
    setGeometry(rect);
    updateTriggerRect();
}

void SlideHPanel::updateTriggerRect()
{
    setTriggerRect(panelRect());
}
