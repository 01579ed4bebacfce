/*
 * Implements the horizontal thumbnail strip on a ThumbnailView: compact label-less cells placed
 * left to right by layoutItems, a thumbnail size taken from the strip's height on each height
 * change, and a scroll-bar mark for the last selected item. Resizing the cells runs relayout, then
 * a scene fit, then recentring on the selection.
 */
#include "browsing/thumbnailstrip.h"

#include "browsing/thumbnailgridwidget.h"
#include "core/settings.h"

#include <QResizeEvent>
#include <QScrollBar>

ThumbnailStrip::ThumbnailStrip(QWidget *parent)
    : ThumbnailView(THUMBNAILVIEW_HORIZONTAL, parent)
{
    // Mouse events stay in the strip instead of passing to its parent; settings changes re-read
    // the crop mode and every cell's settings.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setCropThumbnails(Settings::instance()->squareThumbnails());
    connect(Settings::instance(), &Settings::settingsChanged, this, &ThumbnailStrip::readSettings);
}

void ThumbnailStrip::readSettings()
{
    setCropThumbnails(Settings::instance()->squareThumbnails());
    for (ThumbnailWidget *cell : std::as_const(m_thumbnails))
        cell->readSettings();
}

int ThumbnailStrip::thumbnailSizeForHeight(int height)
{
    // Example: height 100 gives 99 + 1 - 24 = 76, and height 101 gives 100 + 0 - 24 = 76.
    return (height - 1) + ((height - 1) % 2) - 24;
}

ThumbnailWidget *ThumbnailStrip::createThumbnailWidget()
{
    auto *cell = new ThumbnailGridWidget(true);
    cell->setDrawLabel(false);
    cell->setPadding(4);
    cell->setThumbnailSize(m_thumbnailSize);
    return cell;
}

void ThumbnailStrip::addItemToLayout(ThumbnailWidget *widget, int pos)
{
    m_scene.addItem(widget);
    // Cells from the new position to the end are all placed again, since each of them moves one
    // slot.
    layoutItems(pos, itemCount() - 1);
}

void ThumbnailStrip::removeItemFromLayout(int pos)
{
    if (!checkRange(pos))
        return;
    // The removed cell is still in the list here, so the cells from pos + 1 on each shift left by
    // one cell's width.
    ThumbnailWidget *removed = m_thumbnails.at(pos);
    m_scene.removeItem(removed);
    for (int i = pos + 1; i < itemCount(); ++i) {
        ThumbnailWidget *cell = m_thumbnails.at(i);
        cell->setPos(cell->pos().x() - cell->boundingRect().width(), cell->pos().y());
    }
}

void ThumbnailStrip::removeAll()
{
    // QGraphicsScene::clear deletes the cells, so the list is emptied too rather than left holding
    // deleted pointers.
    m_scene.clear();
    m_thumbnails.clear();
}

void ThumbnailStrip::layoutItems(int start, int end)
{
    if (end < start || !checkRange(start) || !checkRange(end))
        return;
    // Every cell is taken to be as wide as the start cell; on an empty strip end is -1 and nothing
    // is placed.
    const int w = static_cast<int>(m_thumbnails.at(start)->boundingRect().width());
    int x = start * (w + m_itemSpacing);
    for (int i = start; i <= end; ++i) {
        m_thumbnails.at(i)->setPos(x, 0);
        x += w + m_itemSpacing;
    }
}

QRectF ThumbnailStrip::contentsRect() const
{
    if (m_thumbnails.isEmpty())
        return QRectF();
    const QRectF cell = m_thumbnails.first()->boundingRect();
    return QRectF(0, 0, itemCount() * (cell.width() + m_itemSpacing) - m_itemSpacing, cell.height());
}

void ThumbnailStrip::setStripThumbnailSize(int size)
{
    m_thumbnailSize = size;
    for (ThumbnailWidget *cell : std::as_const(m_thumbnails))
        cell->setThumbnailSize(size);
    layoutItems(0, itemCount() - 1);
    fitSceneToContents();
    centerOnItem(lastSelected());
}

void ThumbnailStrip::centerOnItem(int index)
{
    if (!checkRange(index))
        return;
    settleLayout();
    // A horizontal margin of half a thumbnail leaves room beside the item; focusOn uses no margin
    // and then loads the thumbnails now visible.
    ensureVisible(m_thumbnails.at(index)->sceneBoundingRect(), m_thumbnailSize / 2, 0);
}

void ThumbnailStrip::focusOn(int index)
{
    if (!checkRange(index))
        return;
    settleLayout();
    ensureVisible(m_thumbnails.at(index), 0, 0);
    loadVisibleThumbnails();
}

void ThumbnailStrip::resizeEvent(QResizeEvent *event)
{
    ThumbnailView::resizeEvent(event);
    fitSceneToContents();
    // The strip's own size counts, not the viewport's (whose resizes arrive here too and which
    // loses the scroll bar's height).
    const QSize now = size();
    if (now.height() != m_lastSize.height()) {
        const int thumbnailSize = thumbnailSizeForHeight(now.height());
        if (thumbnailSize != m_thumbnailSize && thumbnailSize >= kMinimumThumbnailSize)
            setStripThumbnailSize(thumbnailSize);
    }
    // m_lastSize starts as an invalid QSize, so the first resize counts as both a height change
    // and a widening.
    const bool wider = now.width() > m_lastSize.width();
    m_lastSize = now;
    if (wider)
        loadVisibleThumbnailsDelayed();
}

void ThumbnailStrip::updateScrollbarIndicator()
{
    if (m_thumbnails.isEmpty() || m_selection.isEmpty())
        return;
    // Example with 10 items, item 4 selected and a 200-pixel bar: f = 0.45, and the mark spans
    // from 90 - g to 89, ending just before the item's share of the bar.
    const qreal f = (lastSelected() + 0.5) / itemCount();
    const int g = m_indicatorSize;
    const int w = m_scrollBar->width();
    const int h = m_scrollBar->height();
    if (m_scrollBar->orientation() == Qt::Horizontal) {
        const int x = static_cast<int>(w * f - g);
        m_indicatorRect = QRect(QPoint(x, 2), QPoint(x + g - 1, h - 3));
    } else {
        const int y = static_cast<int>(h * f - g);
        m_indicatorRect = QRect(QPoint(2, y), QPoint(w - 3, y + g - 1));
    }
    m_scrollBar->update();
}
