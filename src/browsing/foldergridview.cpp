/*
 * Shows a folder's thumbnails as a grid of cells that flow in rows, built on ThumbnailView. The
 * base class builds and sizes the cells through the hooks overridden here, and this class keeps a
 * FlowLayout in step with the base's scene. Each keyboard move goes through moveTo, which selects
 * the target or extends the selection to it and then scrolls. Vertical moves keep
 * m_rememberedColumn so that a move into a shorter row and back returns to the starting column.
 * Zoom clamps the size, relays the cells and emits thumbnailSizeChanged. Drag handlers track the
 * hovered cell in m_lastDragTarget and only emit signals.
 */
#include "browsing/foldergridview.h"

#include "browsing/flowlayout.h"
#include "browsing/thumbnailgridwidget.h"
#include "core/actionmanager.h"
#include "core/settings.h"
#include "core/shortcutformatter.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

FolderGridView::FolderGridView(QWidget *parent)
    : ThumbnailView(THUMBNAILVIEW_VERTICAL, parent)
{
    m_offscreenPreloadArea = 2300;
    m_drawScrollbarIndicator = false;
    m_selectMode = 1;
    setAcceptDrops(true);
    // The viewport paints every pixel itself, so Qt need not clear it first; CacheBackground then
    // caches the scene's background brush.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    // Runs once now and again on each settings change, so the background and every existing cell
    // follow the colour scheme.
    readColors();
    setCacheMode(QGraphicsView::CacheBackground);
    connect(Settings::instance(), &Settings::settingsChanged, this, &FolderGridView::readColors);

    // The scene's spatial index at a fixed depth. Left to itself it settles its depth the first
    // time it is built, from the item count of that moment, and keeps it: 14 levels (about 380
    // bytes more per cell) when a large folder comes first, 5 when a small one does. 8 levels
    // keep look-ups quick at any folder size for about 20 bytes per cell.
    m_scene.setBspTreeDepth(kSceneIndexDepth);
    setAlignment(Qt::AlignHCenter);
    m_flowLayout = std::make_unique<FlowLayout>();
    m_flowLayout->setContentsMargins(9, 6, 9, 0);
    // Cells flow from the right in a right-to-left page; changeEvent keeps this in step later.
    m_flowLayout->setDirection(layoutDirection());
    setFrameShape(QFrame::NoFrame);

    // Activating an item ends any vertical run, so the remembered column must not carry over to
    // the next arrow press.
    connect(this, &ThumbnailView::itemActivated, this, &FolderGridView::onitemSelected);
}

FolderGridView::~FolderGridView() = default;

// Repaints the scene background and has each existing cell re-read its settings; cells made later
// take them in createThumbnailWidget.
void FolderGridView::readColors()
{
    m_scene.setBackgroundBrush(Settings::instance()->colorScheme().folderview);
    for (ThumbnailWidget *cell : std::as_const(m_thumbnails))
        cell->readSettings();
}

void FolderGridView::onitemSelected()
{
    m_rememberedColumn = -1;
}

// ---------------------------------------------------------------------------------------------
// Hooks

ThumbnailWidget *FolderGridView::createThumbnailWidget()
{
    // Each new cell takes the grid's current label mode and size, so cells added after a zoom or
    // label change match the rest.
    auto *cell = new ThumbnailGridWidget(false);
    cell->setDrawLabel(m_showLabels);
    cell->setPadding(8);
    cell->setThumbnailSize(m_thumbnailSize);
    return cell;
}

void FolderGridView::addItemToLayout(ThumbnailWidget *widget, int pos)
{
    // The scene draws the cell and the layout positions it at pos, so both must know it.
    m_scene.addItem(widget);
    m_flowLayout->insertItem(pos, widget);
}

void FolderGridView::removeItemFromLayout(int pos)
{
    // Only detaches the cell from the layout; the cell is not deleted here.
    m_flowLayout->removeAt(pos);
}

void FolderGridView::removeAll()
{
    // Detached from the layout first: a cell still in it would search it on destruction.
    m_flowLayout->clear();
    // Deletes the cells only after the layout was cleared above, then empties the list so no later
    // loop touches freed cells.
    qDeleteAll(m_thumbnails);
    m_thumbnails.clear();
}

void FolderGridView::updateLayout()
{
    m_rememberedColumn = -1;
    // Setting the layout's own geometry again re-places every cell at the current width. Columns
    // may shift, so the remembered column no longer means anything.
    m_flowLayout->setGeometry(m_flowLayout->geometry());
}

QRectF FolderGridView::contentsRect() const
{
    // An empty grid reports an empty rect rather than the layout's margins.
    if (m_thumbnails.isEmpty())
        return QRectF();
    // The height the rows take in the layout's width; the scene's index need not be asked.
    const qreal w = m_flowLayout->geometry().width();
    // Asks the layout for the height its rows need at width w, starting from a zero-height rect,
    // and uses only that height.
    return QRectF(0, 0, w, m_flowLayout->doLayout(QRectF(0, 0, w, 0), false).height);
}

void FolderGridView::fitSceneToContents()
{
    // The layout gets the viewport's usable width: when the vertical scrollbar shows, rows are
    // narrowed by its width so no cell sits under it.
    int w = width();
    if (verticalScrollBar()->isVisible())
        w -= verticalScrollBar()->width();
    m_flowLayout->setGeometry(QRectF(0, 0, w, height()));
    ThumbnailView::fitSceneToContents();
}

void FolderGridView::ensureSelectedItemVisible()
{
    if (m_thumbnails.isEmpty() || !checkRange(lastSelected()))
        return;
    // The layout is settled first so that ensureVisible reads the cell's current position.
    settleLayout();
    ensureVisible(m_thumbnails.at(lastSelected()), 0, 0);
}

void FolderGridView::focusOn(int index)
{
    if (!checkRange(index))
        return;
    settleLayout();
    ensureVisible(m_thumbnails.at(index), 0, 0);
    // Scrolling changes which cells are on screen, so their thumbnails are requested after it.
    loadVisibleThumbnailsDelayed();
}

void FolderGridView::setDragHover(int index)
{
    if (!checkRange(index))
        return;
    // Only sets the hover mark; dragMoveEvent and dragLeaveEvent clear it.
    m_thumbnails.at(index)->setDropHovered(true);
}

// ---------------------------------------------------------------------------------------------
// Slots

void FolderGridView::show()
{
    QWidget::show();
    // Showing the grid gives it the keyboard, so arrows work at once.
    setFocus(Qt::OtherFocusReason);
}

void FolderGridView::hide()
{
    QWidget::hide();
    clearFocus();
}

void FolderGridView::setShowLabels(bool mode)
{
    m_showLabels = mode;
    for (ThumbnailWidget *cell : std::as_const(m_thumbnails))
        cell->setDrawLabel(mode);
    // Labels change each cell's height, so the rows are re-placed, the scene resized and the
    // selection brought back into view, in that order.
    updateLayout();
    fitSceneToContents();
    ensureSelectedItemVisible();
}

void FolderGridView::setThumbnailSize(int newSize)
{
    // For example, zoomIn at 200 asks for 210 and gets 200; the signal below is still emitted with
    // 200.
    const int size = qBound(kThumbnailSizeMinimum, newSize, kThumbnailSizeMaximum);
    m_thumbnailSize = size;
    for (ThumbnailWidget *cell : std::as_const(m_thumbnails))
        cell->setThumbnailSize(size);
    updateLayout();
    fitSceneToContents();
    if (checkRange(lastSelected()))
        ensureVisible(m_thumbnails.at(lastSelected()), 0, 40);
    emit thumbnailSizeChanged(size);
    // Cells moved and changed size, so the thumbnails now on screen are loaded at once.
    loadVisibleThumbnails();
}

void FolderGridView::zoomIn()
{
    setThumbnailSize(m_thumbnailSize + kZoomStep);
}

void FolderGridView::zoomOut()
{
    setThumbnailSize(m_thumbnailSize - kZoomStep);
}

// ---------------------------------------------------------------------------------------------
// Navigation

void FolderGridView::moveTo(int target)
{
    // Shift, tracked in m_shiftHeld, extends the selection to target instead of replacing it.
    if (m_shiftHeld)
        selectRange(target);
    else
        select(target);
    scrollToItem(lastSelected());
}

void FolderGridView::selectFirst()
{
    if (itemCount() <= 0)
        return;
    m_rememberedColumn = -1;
    moveTo(0);
}

void FolderGridView::selectLast()
{
    if (itemCount() <= 0)
        return;
    m_rememberedColumn = -1;
    moveTo(itemCount() - 1);
}

void FolderGridView::selectPrev()
{
    const int c = lastSelected();
    // At the first cell there is nowhere to go. With no selection, if c is -1, target is -2, and
    // when checkRange rejects it the first cell is chosen.
    if (itemCount() <= 0 || c == 0)
        return;
    m_rememberedColumn = -1;
    const int target = c - 1;
    moveTo(checkRange(target) ? target : 0);
}

void FolderGridView::selectNext()
{
    const int n = itemCount();
    const int c = lastSelected();
    // At the last cell there is nowhere to go. If c is -1, target is 0 and the first cell is
    // chosen.
    if (n <= 0 || c == n - 1)
        return;
    m_rememberedColumn = -1;
    const int target = c + 1;
    moveTo(checkRange(target) ? target : n - 1);
}

void FolderGridView::selectAbove()
{
    const int c = lastSelected();
    // Already on the top row, Up does nothing.
    if (itemCount() <= 0 || c == -1 || m_flowLayout->sameRow(0, c))
        return;
    int target = m_flowLayout->indexAbove(c);
    // A column remembered by Down is restored. For example, with 4 cells a row, Down from 7 with
    // no cell below falls to 9 and remembers column 3. Up from 9 then adds 3 − 1 = 2 to the cell
    // above 9.
    if (m_rememberedColumn >= 0) {
        target += m_rememberedColumn - m_flowLayout->columnOf(c);
        m_rememberedColumn = -1;
    }
    moveTo(checkRange(target) ? target : 0);
}

void FolderGridView::pageUp()
{
    const int c = lastSelected();
    if (itemCount() <= 0 || c == -1 || m_flowLayout->sameRow(0, c))
        return;
    int target = c;
    // Climbs up to 4 rows. A step that leaves the range keeps the last good cell, so near the top
    // it stops early.
    for (int i = 0; i < 4; ++i) {
        const int above = m_flowLayout->indexAbove(target);
        if (checkRange(above))
            target = above;
    }
    if (m_rememberedColumn >= 0) {
        // The offset is taken from the column of the cell reached, not from that of the starting
        // cell.
        target += m_rememberedColumn - m_flowLayout->columnOf(target);
        m_rememberedColumn = -1;
    }
    moveTo(checkRange(target) ? target : 0);
}

void FolderGridView::selectBelow()
{
    const int n = itemCount();
    const int c = lastSelected();
    if (n <= 0 || c == -1 || m_flowLayout->sameRow(c, n - 1))
        return;
    // Cleared first, then set again below only when the move lands in a different column.
    m_rememberedColumn = -1;
    int target = m_flowLayout->indexBelow(c);
    if (!checkRange(target))
        target = n - 1;
    // Remembers where the move came from when the landing cell is in another column, for example
    // the short last row, so Up can return there.
    if (m_flowLayout->columnOf(target) != m_flowLayout->columnOf(c))
        m_rememberedColumn = m_flowLayout->columnOf(c);
    moveTo(target);
}

void FolderGridView::pageDown()
{
    const int n = itemCount();
    const int c = lastSelected();
    if (n <= 0 || c == -1 || m_flowLayout->sameRow(c, n - 1))
        return;
    m_rememberedColumn = -1;
    int target = c;
    // Descends up to 4 rows, keeping the last cell in range, like pageUp.
    for (int i = 0; i < 4; ++i) {
        const int below = m_flowLayout->indexBelow(target);
        if (checkRange(below))
            target = below;
    }
    if (m_flowLayout->columnOf(target) != m_flowLayout->columnOf(c))
        m_rememberedColumn = m_flowLayout->columnOf(c);
    moveTo(target);
}

// ---------------------------------------------------------------------------------------------
// Input

void FolderGridView::wheelEvent(QWheelEvent *event)
{
    // Ctrl with the wheel zooms instead of scrolling. Pixel deltas from touchpads and angle deltas
    // from wheels both count, and an event with no vertical motion is swallowed without zooming.
    if (event->modifiers() & Qt::ControlModifier) {
        event->accept();
        const QPoint pixel = event->pixelDelta();
        const QPoint angle = event->angleDelta();
        if (pixel.y() > 0 || angle.y() > 0)
            zoomIn();
        else if (pixel.y() < 0 || angle.y() < 0)
            zoomOut();
        return;
    }
    ThumbnailView::wheelEvent(event);
}

void FolderGridView::keyPressEvent(QKeyEvent *event)
{
    // The base handles the key first; the event is then marked handled whatever happens below.
    ThumbnailView::keyPressEvent(event);
    event->accept();
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit itemActivated(lastSelected());
        return;
    }
    // Backspace is swallowed here and never reaches the action manager.
    if (key == Qt::Key_Backspace)
        return;
    if (event->modifiers() & Qt::ControlModifier) {
        // With Ctrl held, only Ctrl+A is handled here; every other Ctrl combination, arrows
        // included, goes to the action manager and does not navigate.
        if (ShortcutFormatter::fromEvent(event) == QLatin1String("Ctrl+A"))
            selectAll();
        else
            ActionManager::init()->processEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Home:
        selectFirst();
        break;
    case Qt::Key_End:
        selectLast();
        break;
    // The arrows move the way they point: in a mirrored grid the next cell lies to the left.
    case Qt::Key_Left:
        isRightToLeft() ? selectNext() : selectPrev();
        break;
    case Qt::Key_Up:
        selectAbove();
        break;
    case Qt::Key_Right:
        isRightToLeft() ? selectPrev() : selectNext();
        break;
    case Qt::Key_Down:
        selectBelow();
        break;
    case Qt::Key_PageUp:
        pageUp();
        break;
    case Qt::Key_PageDown:
        pageDown();
        break;
    default:
        // Unhandled keys go to the action manager as application shortcuts.
        ActionManager::init()->processEvent(event);
        break;
    }
}

void FolderGridView::resizeEvent(QResizeEvent *event)
{
    // A hidden grid keeps its layout; showing it runs the thumbnail pass.
    if (!isVisible())
        return;
    // Rows are re-flowed to the new width before thumbnails are requested for what is now visible.
    ThumbnailView::resizeEvent(event);
    fitSceneToContents();
    loadVisibleThumbnailsDelayed();
}

void FolderGridView::changeEvent(QEvent *event)
{
    ThumbnailView::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The layout takes the new direction and re-places every cell.
        m_flowLayout->setDirection(layoutDirection());
        updateLayout();
    }
}

bool FolderGridView::focusNextPrevChild(bool next)
{
    // Returning false keeps Tab and Shift+Tab from moving focus out of the grid; Qt then delivers
    // them to keyPressEvent, which passes them to the action manager.
    Q_UNUSED(next)
    return false;
}

// ---------------------------------------------------------------------------------------------
// Drops

void FolderGridView::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted here; what a drop may do is decided by the receiver of droppedInto.
    event->accept();
}

void FolderGridView::dragMoveEvent(QDragMoveEvent *event)
{
    event->accept();
    // The hover mark moves off the previous cell when the pointer reaches another cell or empty
    // space; checkRange skips it when there was none.
    const int position = itemAt(event->position().toPoint());
    if (position != m_lastDragTarget && checkRange(m_lastDragTarget))
        m_thumbnails.at(m_lastDragTarget)->setDropHovered(false);
    // Emitted on every move, even over the same cell. The receiver may call setDragHover back to
    // mark the new cell.
    emit draggedOver(position);
    m_lastDragTarget = position;
}

void FolderGridView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    // Leaving the view clears the last hovered cell's mark.
    if (checkRange(m_lastDragTarget))
        m_thumbnails.at(m_lastDragTarget)->setDropHovered(false);
}

void FolderGridView::dropEvent(QDropEvent *event)
{
    event->accept();
    const int position = itemAt(event->position().toPoint());
    // The mark is cleared on the drop target itself.
    if (checkRange(position))
        m_thumbnails.at(position)->setDropHovered(false);
    // What happens to the files is the receiver's decision: the view moves nothing itself.
    emit droppedInto(event->mimeData(), event->source(), position);
}
