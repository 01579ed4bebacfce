#pragma once

#include <QColor>
#include <QWidget>

// Spinning busy indicator: twelve capsules in a circle, fading from opaque to transparent,
// turning by 30 degrees per step.
class BusySpinner : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit BusySpinner(QWidget *parent = nullptr);

    bool isAnimated() const { return m_timerId != -1; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    int animationDelay() const { return m_delay; }
    QColor color() const { return m_color; }
    int angle() const { return m_angle; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

    // Capsule geometry for a spinner whose smaller side is side pixels: distance of the outer
    // end from the centre, capsule length and capsule width.
    struct Capsule {
        int outer;
        int length;
        int width;
    };
    static Capsule capsuleFor(int side);

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor &color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_timerId = -1;
    int m_delay = 40;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::black;
};
