#pragma once

#include "widgets/floatingwidget.h"

class ActionButton;

// The full-screen close button: flush with the top-right corner of its container, it leaves full
// screen (or goes back to the folder page) through the action of the same name.
class ControlsOverlay : public FloatingWidget
{
    Q_OBJECT

public:
    explicit ControlsOverlay(FloatingWidgetContainer *parent);

    void recalculateGeometry() override;
    ActionButton *closeButton() const { return m_closeButton; }

private:
    ActionButton *m_closeButton;
};
