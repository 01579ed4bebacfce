#pragma once

#include "widgets/slidepanel.h"

// The edge a vertical panel is docked to.
enum class PanelVPosition : int {
    PanelLeft = 0,
    PanelRight = 1,
};

// A slide panel that keeps its size and sits vertically centred at the left or right edge.
class SlideVPanel : public SlidePanel
{
    Q_OBJECT

public:
    explicit SlideVPanel(FloatingWidgetContainer *parent);

    void setPosition(PanelVPosition position);

    void recalculateGeometry() override;
    void updateTriggerRect() override;

private:
    PanelVPosition m_position = PanelVPosition::PanelRight;
};
