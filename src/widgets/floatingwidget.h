#pragma once

#include <QSize>
#include <QWidget>

class FloatingWidgetContainer;

// A child of a FloatingWidgetContainer that no layout manages: it places itself whenever the
// container's size changes. Clicks and wheel turns on it stay with it, so they never reach the
// container's own handlers. It starts hidden.
class FloatingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FloatingWidget(FloatingWidgetContainer *parent);

    // The size last reported by the container; (-1, -1) until the first report.
    QSize containerSize() const;
    // Stores the size and places the widget; constructors call it with the container's current
    // size so that the widget is placed before the first resize.
    void setContainerSize(QSize size);

    // Whether the container may pass its keyboard focus to this widget while it is visible.
    bool acceptKeyboardFocus() const;
    void setAcceptKeyboardFocus(bool mode);

    // Places the widget inside the container; subclasses decide where.
    virtual void recalculateGeometry();

    // Hiding also gives the keyboard focus to the parent widget when it is still inside this
    // one. Every way of hiding goes through here (hide(), setVisible(false), setHidden(true),
    // also through a QWidget pointer); subclasses extend this instead of redeclaring hide().
    void setVisible(bool visible) override;

public slots:
    void onContainerResized(QSize size);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize m_containerSize{-1, -1};
    bool m_acceptKeyboardFocus = false;
};
