/*
 * Hosts one shared viewer as this page's margin-free child and focus proxy. On destruction it
 * detaches the view when it is not parent-owned, so that the last share deletes it rather than the
 * page.
 */
#include "viewing/documentwidget.h"

#include "viewing/viewerwidget.h"
#include "widgets/parentowneddeleter.h"

#include <QVBoxLayout>

DocumentWidget::DocumentWidget(std::shared_ptr<ViewerWidget> view, QWidget *parent)
    : FloatingWidgetContainer(parent)
    , m_view(std::move(view))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    // A null view leaves an empty, translucent page with no focus proxy.
    if (!m_view)
        return;
    m_view->setParent(this);
    layout->addWidget(m_view.get());
    m_view->show();
    setFocusProxy(m_view.get());
}

DocumentWidget::~DocumentWidget()
{
    // A view whose share owns it is not the page's to delete.
    if (m_view && !isParentOwned(m_view))
        m_view->setParent(nullptr);
}

std::shared_ptr<ViewerWidget> DocumentWidget::viewWidget() const
{
    return m_view;
}
