/*
 * Docks a panel of fixed size to the left or right edge, centred vertically, with the end of its
 * animation range on the matching side.
 */
#include "widgets/slidevpanel.h"

namespace {
constexpr int sideSlideDistance = 20;
}

SlideVPanel::SlideVPanel(FloatingWidgetContainer *parent)
    : SlidePanel(parent)
{
    // This range matches the default right position.
    setAnimationRange(QPoint(0, 0), QPoint(sideSlideDistance, 0));
    recalculateGeometry();
}

void SlideVPanel::setPosition(PanelVPosition position)
{
    m_position = position;
    if (position == PanelVPosition::PanelRight)
        setAnimationRange(QPoint(0, 0), QPoint(sideSlideDistance, 0));
    else
        setAnimationRange(QPoint(0, 0), QPoint(-sideSlideDistance, 0));
    recalculateGeometry();
}

void SlideVPanel::recalculateGeometry()
{
    const QSize container = containerSize();
    const QSize own = size();
    // In a 600-pixel-high container, a 200-pixel panel gets y = 300 - 100 = 200; on the right
    // edge, x is the container width minus the panel's width.
    const int y = container.height() / 2 - own.height() / 2;
    const int x = m_position == PanelVPosition::PanelRight ? container.width() - own.width() : 0;
    const QRect rect(QPoint(x, y), own);
    setPanelRect(rect);
    setGeometry(rect);
    updateTriggerRect();
}

void SlideVPanel::updateTriggerRect()
{
    setTriggerRect(panelRect());
}
