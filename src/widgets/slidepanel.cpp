/*
 * Runs a panel's slide-out. A QTimeLine counts frames over 230 ms, and animationUpdate moves the
 * panel from the start to the end of its animation range along an OutQuart curve while fading it.
 * When the slide ends, onAnimationFinish hides the panel and puts it back at the start with its
 * opacity restored. A subclass sets the range, the panel rectangle and the trigger rectangle when
 * it places the panel. If the pointer comes back over the trigger rectangle, the slide stops and
 * the panel snaps back. Content goes through placeWidget, which makes it a Qt child in the grid
 * layout.
 */
#include "widgets/slidepanel.h"

#include "widgets/logging.h"
#include "widgets/parentowneddeleter.h"

#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QTimeLine>

namespace {
constexpr int slideFrames = 230;
}

SlidePanel::SlidePanel(FloatingWidgetContainer *parent)
    : FloatingWidget(parent)
{
    m_layout = new QGridLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setOpacity(m_panelOpacity);
    setGraphicsEffect(m_opacityEffect);

    // Frames equal milliseconds, 0 to 230, with a tick every 8 ms; the time line itself stays
    // linear and animationUpdate applies the easing.
    m_timeLine = new QTimeLine(slideFrames, this);
    m_timeLine->setFrameRange(0, slideFrames);
    m_timeLine->setUpdateInterval(8);
    m_timeLine->setEasingCurve(QEasingCurve::Linear);
    connect(m_timeLine, &QTimeLine::frameChanged, this, &SlidePanel::animationUpdate);
    connect(m_timeLine, &QTimeLine::finished, this, &SlidePanel::onAnimationFinish);
    // This serves as the start position until a subclass sets the animation range.
    m_startPosition = pos();

    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    // Panels start hidden; QWidget::hide ends in the setVisible override.
    QWidget::hide();
}

void SlidePanel::setWidget(std::shared_ptr<QWidget> content)
{
    placeWidget(std::move(content), 0, 0);
}

void SlidePanel::placeWidget(std::shared_ptr<QWidget> content, int row, int column)
{
    if (!content)
        return;
    if (!isParentOwned(content)) {
        qCWarning(lcWidgets) << "slide panel: refused content held by an owning pointer;"
                                " hand it over as parentOwned(widget)" << content.get();
        return;
    }
    QWidget *previous = m_content.data();
    if (previous)
        m_layout->removeWidget(previous);
    // The panel owns what is still its child. It goes later: the replacement may come from a
    // slot of the old content.
    if (previous && previous != content.get() && previous->parent() == this) {
        // Hidden at once so that it does not show while waiting for its deletion.
        previous->hide();
        previous->deleteLater();
    }
    m_content = content.get();
    m_content->setParent(this);
    m_layout->addWidget(m_content, row, column);
}

bool SlidePanel::hasWidget() const
{
    return !m_content.isNull();
}

QWidget *SlidePanel::content() const
{
    return m_content.data();
}

QGridLayout *SlidePanel::gridLayout() const
{
    return m_layout;
}

void SlidePanel::setVisible(bool visible)
{
    // QTimeLine::stop does not emit finished, so onAnimationFinish does not run for a slide cut
    // short here.
    if (!visible)
        m_timeLine->stop();
    FloatingWidget::setVisible(visible);
}

void SlidePanel::hideImmediately()
{
    // This bypasses the override, so a running slide goes on and still ends through
    // onAnimationFinish.
    FloatingWidget::setVisible(false);
}

void SlidePanel::restoreOpacity()
{
    m_opacityEffect->setOpacity(m_panelOpacity);
}

void SlidePanel::setPanelOpacity(qreal opacity)
{
    m_panelOpacity = opacity;
}

qreal SlidePanel::panelOpacity() const
{
    return m_panelOpacity;
}

void SlidePanel::setPanelRect(QRect rect)
{
    m_panelRect = rect;
}

QRect SlidePanel::panelRect() const
{
    return m_panelRect;
}

QRect SlidePanel::triggerRect()
{
    return m_triggerRect;
}

void SlidePanel::setTriggerRect(QRect rect)
{
    m_triggerRect = rect;
}

int SlidePanel::slideDistance() const
{
    return m_slideDistance;
}

void SlidePanel::setAnimationRange(QPoint start, QPoint end)
{
    m_startPosition = start;
    m_endPosition = end;
}

void SlidePanel::onAnimationFinish()
{
    // After a full slide the panel hides and returns to its docked place and opacity, ready for
    // the next show.
    hide();
    restoreOpacity();
    move(m_startPosition);
}

void SlidePanel::animationUpdate(int frame)
{
    // The trigger rectangle is in the container's coordinates, so the global cursor is first
    // mapped into the parent.
    const QPoint cursor = parentWidget() ? parentWidget()->mapFromGlobal(QCursor::pos()) : QCursor::pos();
    // The pointer came back over the panel: stay in place.
    if (m_triggerRect.contains(cursor, true)) {
        // contains(..., true) counts only points strictly inside. Stopping here means finished
        // never comes for this slide.
        m_timeLine->stop();
        restoreOpacity();
        move(m_startPosition);
        return;
    }
    // The frame is turned into progress and eased here. Frame 115 gives 0.5, which OutQuart maps
    // to 0.9375. With a range from (0, 0) to (0, -40), the panel then sits at y = -37, because int
    // truncates -37.5, and its opacity is 0.0625.
    const qreal progress = m_easing.valueForProgress(qreal(frame) / slideFrames);
    const QPoint distance = m_endPosition - m_startPosition;
    move(m_startPosition.x() + int(distance.x() * progress), m_startPosition.y() + int(distance.y() * progress));
    // The move and the opacity schedule their repaints; the time line's next frame comes from
    // the event loop, so nothing else (user input, deletions) runs inside a frame.
    m_opacityEffect->setOpacity(1.0 - progress);
}
