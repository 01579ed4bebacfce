#include "widgets/slidepanel.h"

#include "widgets/parentowneddeleter.h"

#include <QCoreApplication>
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

    m_timeLine = new QTimeLine(slideFrames, this);
    m_timeLine->setFrameRange(0, slideFrames);
    m_timeLine->setUpdateInterval(8);
    m_timeLine->setEasingCurve(QEasingCurve::Linear);
    connect(m_timeLine, &QTimeLine::frameChanged, this, &SlidePanel::animationUpdate);
    connect(m_timeLine, &QTimeLine::finished, this, &SlidePanel::onAnimationFinish);
    m_startPosition = pos();

    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    QWidget::hide();
}

SlidePanel::~SlidePanel()
{
    // A content widget owned by its shared pointer must not be deleted by this panel as its
    // Qt parent while others still hold it.
    if (m_contentGuard && !isParentOwned(m_content) && m_content.use_count() > 1
        && m_contentGuard->parent() == this)
        m_contentGuard->setParent(nullptr);
}

void SlidePanel::setWidget(std::shared_ptr<QWidget> content)
{
    placeWidget(std::move(content), 0, 0);
}

void SlidePanel::placeWidget(std::shared_ptr<QWidget> content, int row, int column)
{
    if (!content)
        return;
    releaseContent();
    m_content = std::move(content);
    m_contentGuard = m_content.get();
    m_content->setParent(this);
    m_layout->addWidget(m_content.get(), row, column);
}

void SlidePanel::releaseContent()
{
    if (!m_content)
        return;
    QWidget *previous = m_contentGuard.data();
    if (previous)
        m_layout->removeWidget(previous);
    const bool lastShare = m_content.use_count() == 1;
    const bool parentOwned = isParentOwned(m_content);
    const bool child = previous && previous->parent() == this;
    // A widget whose owning pointer lives on elsewhere leaves the panel, which would otherwise
    // delete it as its Qt parent under that pointer.
    if (child && !parentOwned && !lastShare)
        previous->setParent(nullptr);
    // An owning pointer deletes the widget here when this was its last share.
    m_content.reset();
    m_contentGuard.clear();
    // A widget that nobody else holds any longer goes, as it would with an owning pointer.
    if (child && parentOwned && lastShare)
        delete previous;
}

bool SlidePanel::hasWidget() const
{
    return !m_contentGuard.isNull();
}

std::shared_ptr<QWidget> SlidePanel::content() const
{
    return m_contentGuard ? m_content : nullptr;
}

QGridLayout *SlidePanel::gridLayout() const
{
    return m_layout;
}

void SlidePanel::show()
{
    QWidget::show();
}

void SlidePanel::hide()
{
    m_timeLine->stop();
    QWidget::hide();
}

void SlidePanel::hideImmediately()
{
    QWidget::hide();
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
    QWidget::hide();
    restoreOpacity();
    move(m_startPosition);
}

void SlidePanel::animationUpdate(int frame)
{
    const QPoint cursor = parentWidget() ? parentWidget()->mapFromGlobal(QCursor::pos()) : QCursor::pos();
    // The pointer came back over the panel: stay in place.
    if (m_triggerRect.contains(cursor, true)) {
        m_timeLine->stop();
        restoreOpacity();
        move(m_startPosition);
        return;
    }
    const qreal progress = m_easing.valueForProgress(qreal(frame) / slideFrames);
    const QPoint distance = m_endPosition - m_startPosition;
    move(m_startPosition.x() + int(distance.x() * progress), m_startPosition.y() + int(distance.y() * progress));
    m_opacityEffect->setOpacity(1.0 - progress);
    QCoreApplication::processEvents();
}
