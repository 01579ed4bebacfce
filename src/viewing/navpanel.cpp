/*
 * Builds the navigation panel for one side of the view: a 64-pixel square holding a single
 * 48-pixel button bound to the previous- or next-image action. It also keeps the panel's hover
 * trigger as a full-height strip at that side.
 */
#include "viewing/navpanel.h"

#include "widgets/actionbutton.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/parentowneddeleter.h"

#include <QVBoxLayout>

NAVPanel::NAVPanel(bool left, FloatingWidgetContainer *parent)
    : SlideVPanel(parent)
    , m_left(left)
{
    setContentsMargins(0, 0, 0, 0);
    m_button = left ? new ActionButton(QStringLiteral("prevImage"),
                                       QStringLiteral(":/res/icons/common/buttons/panel/left48.png"), 48)
                    : new ActionButton(QStringLiteral("nextImage"),
                                       QStringLiteral(":/res/icons/common/buttons/panel/right48.png"), 48);
    m_button->setAccessibleName(QStringLiteral("PanelButton"));
    auto *content = new QWidget();
    content->setFixedSize(64, 64);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_button);
    // The panel becomes the content's parent and only owner.
    setWidget(parentOwned(content));
    // The panel takes the content's fixed 64 by 64 size, then the container's size, and only then
    // is placed.
    setFixedSize(content->size());
    if (parent)
        setContainerSize(parent->size());
    recalculateGeometry();
    setStyleSheet(QStringLiteral("background-color: transparent;border: none;"));
}

void NAVPanel::updateTriggerRect()
{
    const QSize container = containerSize();
    const int w = container.width();
    const int h = container.height();
    const QRect panel = panelRect();
    // With a container 800 wide, the left strip runs from the panel's left edge to x = 100, and
    // the right one from x = 700 to the panel's right edge.
    if (m_left)
        setTriggerRect(QRect(QPoint(panel.left(), 0), QPoint(w / 8, h)));
    else
        setTriggerRect(QRect(QPoint(w - w / 8, 0), QPoint(panel.right(), h)));
}
