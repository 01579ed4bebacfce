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
// Ownership of the content: the panel becomes its Qt parent and deletes it with itself. Hand it
// over as parentOwned(widget) when other objects keep shares of it. A pointer that owns the
// widget itself (std::make_shared, or a plain std::shared_ptr) stays its only owner: the panel
// then lets go of the widget when it is destroyed while others still hold it, instead of
// deleting it under their feet.
class SlidePanel : public FloatingWidget
{
    Q_OBJECT

public:
    explicit SlidePanel(FloatingWidgetContainer *parent);
    ~SlidePanel() override;

    // Puts the widget into cell (0, 0) in place of the previous content; a null pointer is
    // ignored.
    void setWidget(std::shared_ptr<QWidget> content);
    bool hasWidget() const;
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

public slots:
    void show();
    void hide();

protected slots:
    void onAnimationFinish();
    void animationUpdate(int frame);

protected:
    QGridLayout *gridLayout() const;
    // The content as it was handed over; empty when there is none or it has been deleted.
    std::shared_ptr<QWidget> content() const;
    // Does what setWidget does, with the content at the given cell of the grid layout.
    void placeWidget(std::shared_ptr<QWidget> content, int row, int column);
    // The opacity restoreOpacity gives the panel; 1.0 unless a subclass sets another.
    void setPanelOpacity(qreal opacity);
    qreal panelOpacity() const;
    void setTriggerRect(QRect rect);
    int slideDistance() const;

private:
    void releaseContent();

    QGridLayout *m_layout = nullptr;
    std::shared_ptr<QWidget> m_content;
    // Tells whether the content still exists: its owner may have deleted it.
    QPointer<QWidget> m_contentGuard;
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
