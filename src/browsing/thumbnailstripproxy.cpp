/*
 * Holds the strip's count and selection in a KeptViewState until init or the first show builds the
 * strip, then forwards each call to it. From the strip, only item activation and thumbnail
 * requests are relayed; full-screen state, sorting and path are not tracked.
 */
#include "browsing/thumbnailstripproxy.h"

#include "browsing/thumbnailstrip.h"
#include "model/directorypresenter.h"

#include <QCoreApplication>
#include <QVBoxLayout>

ThumbnailStripProxy::ThumbnailStripProxy(QWidget *parent)
    : QWidget(parent)
{
    // No margins or spacing, so the strip fills the proxy.
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

ThumbnailStrip *ThumbnailStripProxy::view() const
{
    return m_view;
}

ThumbnailStripProxy::~ThumbnailStripProxy()
{
    // The strip goes first, while the proxy is still whole.
    delete m_view.data();
}

void ThumbnailStripProxy::init()
{
    if (m_view)
        return;
    m_view = new ThumbnailStrip(this);
    m_layout->addWidget(m_view);
    // Focus given to the proxy passes to the strip.
    setFocusProxy(m_view);
    connect(m_view, &ThumbnailStrip::itemActivated, this, &ThumbnailStripProxy::itemActivated);
    connect(m_view, &ThumbnailStrip::thumbnailsRequested, this, &ThumbnailStripProxy::thumbnailsRequested);
    m_view->show();
    // The count is replayed before the selection, so the selected positions refer to existing
    // items.
    m_view->populate(m_kept.count());
    m_view->select(m_kept.selection());
    // The strip places its cells when it gets its size: settle the layouts now, without running
    // the event loop (a click let through here would reach a half-built view).
    m_layout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!m_view->selection().isEmpty())
        m_view->focusOn(m_kept.selection().last());
}

void ThumbnailStripProxy::showEvent(QShowEvent *event)
{
    // init runs before the base handler; after the first show it returns at once.
    init();
    QWidget::showEvent(event);
}

void ThumbnailStripProxy::populate(int count)
{
    if (m_view)
        m_view->populate(count);
    else
        m_kept.populate(count);
}

void ThumbnailStripProxy::setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb)
{
    // Before the strip exists the thumbnail is dropped: the strip asks again after populating.
    if (m_view)
        m_view->setThumbnail(pos, std::move(thumb));
}

void ThumbnailStripProxy::select(QList<int> indexes)
{
    if (m_view)
        m_view->select(indexes);
    else
        m_kept.select(indexes);
}

void ThumbnailStripProxy::select(int index)
{
    if (m_view)
        m_view->select(index);
    else
        m_kept.select(index);
}

QList<int> ThumbnailStripProxy::selection()
{
    return m_view ? m_view->selection() : m_kept.selection();
}

void ThumbnailStripProxy::focusOn(int index)
{
    if (m_view)
        m_view->focusOn(index);
}

void ThumbnailStripProxy::insertItem(int index)
{
    if (m_view)
        m_view->insertItem(index);
    else
        m_kept.insertItem(index);
}

void ThumbnailStripProxy::removeItem(int index)
{
    if (m_view)
        m_view->removeItem(index);
    else
        m_kept.removeItem(index);
}

void ThumbnailStripProxy::reloadItem(int index)
{
    if (m_view)
        m_view->reloadItem(index);
}

void ThumbnailStripProxy::setDragHover(int index)
{
    if (m_view)
        m_view->setDragHover(index);
}

void ThumbnailStripProxy::connectSignals(DirectoryPresenter &presenter)
{
    // The presenter connects to the proxy, so its connections hold across the strip's creation.
    presenter.connectView(this);
}

// Nothing is kept either, so init has no path to replay.
void ThumbnailStripProxy::setDirectoryPath(QString)
{
}

void ThumbnailStripProxy::addItem()
{
    if (m_view)
        m_view->addItem();
    else
        m_kept.addItem();
}
