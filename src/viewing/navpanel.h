#pragma once

#include "widgets/slidevpanel.h"

class ActionButton;

// A hover panel at the left or right edge of the document view: one large button that steps to
// the previous or the next file. It appears while the pointer is in the outer eighth of the
// view's width at its side, at any height, and is shown and hidden at once, without sliding.
class NAVPanel : public SlideVPanel
{
public:
    NAVPanel(bool left, FloatingWidgetContainer *parent);

    bool isLeft() const { return m_left; }
    ActionButton *button() const { return m_button; }

    void updateTriggerRect() override;

private:
    bool m_left;
    // Owned by the content widget, which the panel owns.
    ActionButton *m_button = nullptr;
};
