/*
 * Decides whether a slider press jumps. The style's handle rectangle for the given option tells a
 * press on the handle from a press elsewhere.
 */
#include "widgets/sliderjump.h"

#include "widgets/widgetmath.h"

#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

std::optional<int> sliderJumpPosition(const QSlider &slider, const QStyleOptionSlider &option, QMouseEvent *event)
{
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    if (handle.contains(event->position().toPoint()))
        return std::nullopt;
    event->accept();
    return sliderPositionAt(event->position().x(), slider.width(), slider.minimum(), slider.maximum());
}
