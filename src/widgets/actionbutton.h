#pragma once

#include "widgets/iconbutton.h"

// When an action button runs its action.
enum class ActionButtonTriggerMode : int {
    TriggerPress = 0,
    TriggerRelease = 1,
};

// An icon button that runs a named action of the action manager with the left mouse button: on
// the press, or on a release over the button.
class ActionButton : public IconButton
{
    Q_OBJECT

public:
    explicit ActionButton(QWidget *parent = nullptr);
    ActionButton(const QString &action, const QString &iconPath, QWidget *parent = nullptr);
    // A size above 0 fixes the button to size × size.
    ActionButton(const QString &action, const QString &iconPath, int size, QWidget *parent = nullptr);

    void setAction(const QString &action);
    void setTriggerMode(ActionButtonTriggerMode mode);
    ActionButtonTriggerMode triggerMode() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_action;
    ActionButtonTriggerMode m_triggerMode = ActionButtonTriggerMode::TriggerRelease;
};
