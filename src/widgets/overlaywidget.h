#pragma once

#include "widgets/floatingwidget.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The place of an overlay in its container.
enum class FloatingWidgetPosition : int {
    Left = 0,
    Right = 1,
    Bottom = 2,
    Top = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
    Center = 8,
};

// A floating widget at a fixed place over a view: it takes its size hint, anchors itself to
// one of nine places of the container with two margins, and can fade out instead of vanishing.
class OverlayWidget : public FloatingWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit OverlayWidget(FloatingWidgetContainer *parent);

    void setPosition(FloatingWidgetPosition position);
    void setHorizontalMargin(int margin);
    void setVerticalMargin(int margin);
    int horizontalMargin() const;
    int verticalMargin() const;
    // Whether hideAnimated fades the overlay out.
    void setFadeEnabled(bool mode);
    void setFadeDuration(int milliseconds);

    void recalculateGeometry() override;
    // Showing ends a fade and makes the overlay fully opaque; hiding ends a fade and hands the
    // focus back like every floating widget. show(), hide() and a call through a QWidget
    // pointer all land here.
    void setVisible(bool visible) override;

public slots:
    // Fades the overlay out when fading is on and it is visible; hides it at once otherwise.
    void hideAnimated();
    // The opacity of the whole overlay with its children.
    void setOpacity(qreal opacity);
    qreal opacity() const;

private:
    int m_horizontalMargin = 5;
    int m_verticalMargin = 35;
    bool m_fadeEnabled = false;
    // Both belong to the overlay: the effect once installed, the fade as its child.
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    QPropertyAnimation *m_fadeAnimation = nullptr;
    // Every overlay sets its place before it is first shown; until then it is centred.
    FloatingWidgetPosition m_position = FloatingWidgetPosition::Center;
};
