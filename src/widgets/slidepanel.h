#pragma once

#include "widgets/floatingwidget.h"

#include <QEasingCurve>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>

class QGraphicsOpacityEffect;
class QGridLayout;
class QTimeLine;

// A floating widget docked to one edge of its container, shown by its owner while the pointer
// is over its trigger rectangle. The content widget sits in the panel's grid layout.
//
// Ownership of the content: the panel becomes its Qt parent and, from then on, its only owner.
// It deletes the content when another one replaces it and when the panel itself goes. Code that
// also hands the content around as a std::shared_ptr gives that pointer a non-owning deleter
// (parentOwned(widget)), so that no share ever deletes it; a pointer that owns its widget is
// refused, since it and the panel would both delete the widget.
class SlidePanel : public FloatingWidget
{
    Q_OBJECT

public:
    explicit SlidePanel(FloatingWidgetContainer *parent);

    // Puts the widget into cell (0, 0) in place of the previous content, which is deleted. A
    // null pointer is ignored; so, with a warning, is a pointer that owns its widget.
    void setWidget(std::shared_ptr<QWidget> content);
    bool hasWidget() const;
    // Hiding stops a running slide; every way of hiding (hide(), setVisible(false), also
    // through a QWidget pointer) goes through here.
    void setVisible(bool visible) override;
    // Hides the panel without touching the slide.
    void hideImmediately();
    // Gives the panel its own opacity again.
    void restoreOpacity();
    void setPanelRect(QRect rect);
    QRect panelRect() const;

    // The rectangle of the container, in its coordinates, over which the panel should appear.
    virtual QRect triggerRect();
    virtual void setAnimationRange(QPoint start, QPoint end);
    // Recomputes the trigger rectangle after the panel has been placed.
    virtual void updateTriggerRect() = 0;

protected slots:
    void onAnimationFinish();
    void animationUpdate(int frame);

protected:
    QGridLayout *gridLayout() const;
    // The content; null when there is none or it has been deleted.
    QWidget *content() const;
    // Does what setWidget does, with the content at the given cell of the grid layout.
    void placeWidget(std::shared_ptr<QWidget> content, int row, int column);
    // The opacity restoreOpacity gives the panel; 1.0 unless a subclass sets another.
    void setPanelOpacity(qreal opacity);
    qreal panelOpacity() const;
    void setTriggerRect(QRect rect);
    int slideDistance() const;

private:
    QGridLayout *m_layout = nullptr;
    // Null once the content has gone, whoever deleted it.
    QPointer<QWidget> m_content;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    qreal m_panelOpacity = 1.0;
    int m_slideDistance = 40;
    QRect m_panelRect;
    QRect m_triggerRect;
    QTimeLine *m_timeLine = nullptr;
    QEasingCurve m_easing{QEasingCurve::OutQuart};
    QPoint m_startPosition;
    QPoint m_endPosition{0, 0};
};
