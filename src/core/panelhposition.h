#pragma once

// The edge a full-width panel is docked to. The settings store keeps it under "panelPosition".
enum class PanelHPosition : int {
    PanelTop = 0,
    PanelBottom = 1,
};
