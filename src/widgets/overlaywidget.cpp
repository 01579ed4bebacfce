/*
 * Places an overlay, sized by its hint, at one of nine anchor points of its container. It fades
 * out through an opacity effect that the animation drives via the opacity property. setVisible and
 * hideAnimated both stop a running fade first, so the last call wins. Showing restores full
 * opacity, which the end of a fade leaves at zero.
 */
#include "widgets/overlaywidget.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

OverlayWidget::OverlayWidget(FloatingWidgetContainer *parent)
    : FloatingWidget(parent)
{
    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);

    // Animates the widget's own opacity property, which setOpacity forwards to the effect;
    // setFadeDuration changes only the duration, and the 1.0-to-0.0 range stays.
    m_fadeAnimation = new QPropertyAnimation(this, "opacity", this);
    m_fadeAnimation->setDuration(120);
    m_fadeAnimation->setStartValue(1.0);
    m_fadeAnimation->setEndValue(0.0);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutQuad);
    // The faded overlay is gone from sight already: no focus hand-back at the end of a fade.
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this,
            [this] { QWidget::setVisible(false); });
}

void OverlayWidget::setPosition(FloatingWidgetPosition position)
{
    m_position = position;
    recalculateGeometry();
}

void OverlayWidget::setHorizontalMargin(int margin)
{
    m_horizontalMargin = margin;
    recalculateGeometry();
}

void OverlayWidget::setVerticalMargin(int margin)
{
    m_verticalMargin = margin;
    recalculateGeometry();
}

int OverlayWidget::horizontalMargin() const
{
    return m_horizontalMargin;
}

int OverlayWidget::verticalMargin() const
{
    return m_verticalMargin;
}

void OverlayWidget::setFadeEnabled(bool mode)
{
    m_fadeEnabled = mode;
}

void OverlayWidget::setFadeDuration(int milliseconds)
{
    m_fadeAnimation->setDuration(milliseconds);
}

void OverlayWidget::recalculateGeometry()
{
    // Free space is the container size minus the hint. Center ignores both margins, and Left,
    // Right, Top and Bottom ignore the margin across their side. With an 800×600 container, a
    // 200×40 hint and the default margins 5 and 35, Right gives (595, 280) and BottomRight gives
    // (595, 525).
    const QSize container = containerSize();
    const QSize hint = sizeHint();
    const int freeWidth = container.width() - hint.width();
    const int freeHeight = container.height() - hint.height();
    const int mx = m_horizontalMargin;
    const int my = m_verticalMargin;
    QPoint topLeft(0, 0);
    switch (m_position) {
    case FloatingWidgetPosition::Left: topLeft = {mx, freeHeight / 2}; break;
    case FloatingWidgetPosition::Right: topLeft = {freeWidth - mx, freeHeight / 2}; break;
    case FloatingWidgetPosition::Bottom: topLeft = {freeWidth / 2, freeHeight - my}; break;
    case FloatingWidgetPosition::Top: topLeft = {freeWidth / 2, my}; break;
    case FloatingWidgetPosition::TopLeft: topLeft = {mx, my}; break;
    case FloatingWidgetPosition::TopRight: topLeft = {freeWidth - mx, my}; break;
    case FloatingWidgetPosition::BottomLeft: topLeft = {mx, freeHeight - my}; break;
    case FloatingWidgetPosition::BottomRight: topLeft = {freeWidth - mx, freeHeight - my}; break;
    case FloatingWidgetPosition::Center: topLeft = {freeWidth / 2, freeHeight / 2}; break;
    }
    setGeometry(QRect(topLeft, hint));
}

void OverlayWidget::setVisible(bool visible)
{
    // Without the stop, a fade still running would go on dimming an overlay that was just shown
    // and then hide it.
    m_fadeAnimation->stop();
    if (visible)
        setOpacity(1.0);
    FloatingWidget::setVisible(visible);
}

void OverlayWidget::hideAnimated()
{
    if (!m_fadeEnabled || isHidden()) {
        hide();
        return;
    }
    // A restart always begins at full opacity, so a second call during a fade starts it over.
    m_fadeAnimation->stop();
    m_fadeAnimation->start();
}

void OverlayWidget::setOpacity(qreal opacity)
{
    m_opacityEffect->setOpacity(opacity);
    update();
}

qreal OverlayWidget::opacity() const
{
    return m_opacityEffect->opacity();
}
