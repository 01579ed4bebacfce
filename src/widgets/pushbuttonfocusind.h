#pragma once

#include <QPushButton>

// A push button that reports right-button presses and releases and can show a small filled
// triangle in its top-left corner. The right button never clicks it.
class PushButtonFocusInd : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonFocusInd(QWidget *parent = nullptr);

    void setHighlighted(bool mode);
    bool isHighlighted() const;

signals:
    void rightPressed();
    void rightClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_highlighted = false;
};
