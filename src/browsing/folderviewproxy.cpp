/*
 * Holds the folder page's state until the page is first shown, then builds it and forwards to it.
 * Each slot either calls the page, when the QPointer holds one, or records into KeptViewState and
 * the proxy's own fields. init replays those records in a fixed order, and showEvent calls init,
 * so the first show is what builds the page. The presenter is connected to the proxy, never to the
 * page, and the page's signals are re-emitted as the proxy's.
 */
#include "browsing/folderviewproxy.h"

#include "browsing/folderview.h"
#include "core/settings.h"
#include "model/directorypresenter.h"

#include <QCoreApplication>
#include <QVBoxLayout>

// The sorting mode starts from the stored setting, so sortingMode() has an answer before any
// onSortingChanged call.
FolderViewProxy::FolderViewProxy(QWidget *parent)
    : QWidget(parent)
    , m_sortingMode(Settings::instance()->sortingMode())
{
    // No margins or spacing: the page, once added, fills the proxy.
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

FolderView *FolderViewProxy::view() const
{
    return m_view;
}

FolderViewProxy::~FolderViewProxy()
{
    // The page goes first, while the proxy whose signals it feeds is still whole.
    delete m_view.data();
}

void FolderViewProxy::init()
{
    // A second call, from a later show or from the owner, leaves the built page alone.
    if (m_view)
        return;
    m_view = new FolderView(this);
    m_layout->addWidget(m_view);
    // Focus given to the proxy goes on to the page.
    setFocusProxy(m_view);
    connect(m_view, &FolderView::itemActivated, this, &FolderViewProxy::itemActivated);
    connect(m_view, &FolderView::thumbnailsRequested, this, &FolderViewProxy::thumbnailsRequested);
    connect(m_view, &FolderView::sortingSelected, this, &FolderViewProxy::sortingSelected);
    connect(m_view, &FolderView::showFoldersChanged, this, &FolderViewProxy::showFoldersChanged);
    connect(m_view, &FolderView::directorySelected, this, &FolderViewProxy::directorySelected);
    connect(m_view, &FolderView::refreshSelected, this, &FolderViewProxy::refreshSelected);
    connect(m_view, &FolderView::draggedOut, this, &FolderViewProxy::draggedOut);
    connect(m_view, &FolderView::copyUrlsRequested, this, &FolderViewProxy::copyUrlsRequested);
    connect(m_view, &FolderView::moveUrlsRequested, this, &FolderViewProxy::moveUrlsRequested);
    connect(m_view, &FolderView::droppedInto, this, &FolderViewProxy::droppedInto);
    connect(m_view, &FolderView::draggedOver, this, &FolderViewProxy::draggedOver);

    // Replays in order: the path (only when one was kept), the full-screen state, the item count,
    // then the selection, so the selected positions refer to items that exist.
    m_view->show();
    if (!m_directoryPath.isEmpty())
        m_view->setDirectoryPath(m_directoryPath);
    m_view->onFullscreenModeChanged(m_fullscreen);
    m_view->populate(m_kept.count());
    m_view->select(m_kept.selection());
    // The grid places its cells when it gets its size: settle the layouts now, without running
    // the event loop (a click let through here would reach a half-built page).
    m_layout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!m_kept.selection().isEmpty())
        m_view->focusOn(m_kept.selection().last());
}

// init runs before the base handler, so the page exists and is laid out by the time the show
// completes; only the first show builds anything.
void FolderViewProxy::showEvent(QShowEvent *event)
{
    init();
    QWidget::showEvent(event);
}

void FolderViewProxy::populate(int count)
{
    if (m_view)
        m_view->populate(count);
    else
        m_kept.populate(count);
}

void FolderViewProxy::setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb)
{
    // Before the page exists the thumbnail is dropped: the grid asks again after populating.
    if (m_view)
        m_view->setThumbnail(pos, std::move(thumb));
}

void FolderViewProxy::select(QList<int> indexes)
{
    if (m_view)
        m_view->select(indexes);
    else
        m_kept.select(indexes);
}

void FolderViewProxy::select(int index)
{
    if (m_view)
        m_view->select(index);
    else
        m_kept.select(index);
}

QList<int> FolderViewProxy::selection()
{
    return m_view ? m_view->selection() : m_kept.selection();
}

void FolderViewProxy::focusOn(int index)
{
    if (m_view)
        m_view->focusOn(index);
}

void FolderViewProxy::setDirectoryPath(QString path)
{
    if (m_view)
        m_view->setDirectoryPath(path);
    else
        m_directoryPath = path;
}

void FolderViewProxy::insertItem(int index)
{
    if (m_view)
        m_view->insertItem(index);
    else
        m_kept.insertItem(index);
}

void FolderViewProxy::removeItem(int index)
{
    if (m_view)
        m_view->removeItem(index);
    else
        m_kept.removeItem(index);
}

void FolderViewProxy::reloadItem(int index)
{
    if (m_view)
        m_view->reloadItem(index);
}

void FolderViewProxy::setDragHover(int index)
{
    if (m_view)
        m_view->setDragHover(index);
}

// The presenter connects to the proxy itself, so its connections hold from before the page exists
// and need no redoing when init builds it.
void FolderViewProxy::connectSignals(DirectoryPresenter &presenter)
{
    presenter.connectView(this);
}

void FolderViewProxy::addItem()
{
    if (m_view)
        m_view->addItem();
    else
        m_kept.addItem();
}

void FolderViewProxy::onFullscreenModeChanged(bool mode)
{
    if (m_view)
        m_view->onFullscreenModeChanged(mode);
    else
        m_fullscreen = mode;
}

// The mode is recorded even while the page exists, so sortingMode() always reports the last one
// given.
void FolderViewProxy::onSortingChanged(SortingMode mode)
{
    m_sortingMode = mode;
    if (m_view)
        m_view->onSortingChanged(mode);
}
