#pragma once

#include "widgets/iconwidget.h"

// A clickable or checkable icon. Its pressed and checked states are also the dynamic properties
// "pressed" and "checked", which the style sheet selects on; every change re-applies the style.
class IconButton : public IconWidget
{
    Q_OBJECT

public:
    explicit IconButton(QWidget *parent = nullptr);

    void setCheckable(bool mode);
    bool isChecked() const;

public slots:
    // Changes the state of a checkable button without emitting anything.
    void setChecked(bool mode);

signals:
    // A non-checkable button was released over itself.
    void clicked();
    // A checkable button changed its state by a press.
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void reapplyStyle();

    bool m_checkable = false;
    bool m_checked = false;
    bool m_pressed = false;
};
