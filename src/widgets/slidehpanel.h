#pragma once

#include "core/panelhposition.h"
#include "widgets/slidepanel.h"

// A slide panel across the full width of its container at the top or bottom edge.
class SlideHPanel : public SlidePanel
{
    Q_OBJECT

public:
    explicit SlideHPanel(FloatingWidgetContainer *parent);

    void setPosition(PanelHPosition position);
    PanelHPosition position() const;
    // Places the panel again only when the height changes.
    void setPanelHeight(int height);
    // The rows a panel at the top edge has below its panel height.
    int extraHeight() const;

    void recalculateGeometry() override;
    void updateTriggerRect() override;

private:
    PanelHPosition m_position = PanelHPosition::PanelTop;
    int m_extraHeight = 6;
    int m_panelHeight = 100;
};
