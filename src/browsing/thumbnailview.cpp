/*
 * Base of the thumbnail views: keeps one ThumbnailWidget per folder item in the view's scene, with
 * m_thumbnails giving each cell its position, and a selection held as a list of positions whose
 * last entry is the current item. Scroll-bar moves, showing, finished animations and settled
 * layouts each run a load pass. That pass asks the presenter for thumbnails of unloaded cells in
 * and near the visible area and drops the thumbnails of cells further away. Smooth scrolling
 * drives a QTimeLine whose frames are scene coordinates of the viewport centre on the scroll axis,
 * fed to m_scrollFunc. Inserts renumber cells lazily through m_firstStalePosition, and removals
 * defer their relayout to one queued pass that settleLayout runs early whenever cell places are
 * read.
 */
#include "browsing/thumbnailview.h"

#include "browsing/logging.h"
#include "browsing/thumbnailwidget.h"
#include "core/settings.h"
#include "model/directorypresenter.h"
#include "model/thumbnails/thumbnail.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTimeLine>
#include <QWheelEvent>

#include <climits>
#include <cmath>

namespace {

// View distance between press and pointer that starts a drag out of the view.
constexpr qreal kDragThreshold = 40.0;
// The largest cell edge any view shows: the grid's largest thumbnail with its padding and label.
constexpr int kLargestCellEdge = 200 + 2 * 8 + 2 * 2;

} // namespace

// The orientation picks the one scroll bar in use and the scroll function, which centres the view
// on a scroll-axis coordinate while keeping the other coordinate from the centre recorded by the
// last scroll call.
ThumbnailView::ThumbnailView(ThumbnailViewOrientation orientation, QWidget *parent)
    : QGraphicsView(parent),
      m_orientation(orientation)
{
    setAccessibleName(QStringLiteral("thumbnailView"));
    setMouseTracking(true);
    setAcceptDrops(false);
    setScene(&m_scene);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    setRenderHint(QPainter::Antialiasing, false);
    setRenderHint(QPainter::SmoothPixmapTransform, false);

    // Single shot: loadVisibleThumbnailsDelayed restarts it, so a burst of calls less than 150 ms
    // apart ends in one load pass.
    m_loadTimer.setSingleShot(true);
    m_loadTimer.setInterval(150);
    connect(&m_loadTimer, &QTimer::timeout, this, &ThumbnailView::loadVisibleThumbnails);

    if (m_orientation == THUMBNAILVIEW_HORIZONTAL) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollBar = horizontalScrollBar();
        m_scrollFunc = [this](int value) { centerOn(value + 1, m_viewportCenter.y()); };
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scrollBar = verticalScrollBar();
        m_scrollFunc = [this](int value) { centerOn(m_viewportCenter.x(), value + 1); };
    }

    // The animation updates at the fastest screen's refresh rate, never slower than 60 Hz: 144 Hz
    // gives 1000 / 144 = 6 ms, and any screen at or below 60 Hz gives 16 ms.
    qreal refreshRate = 60;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        refreshRate = qMax(refreshRate, screen->refreshRate());
    m_scrollTimeLineUpdateInterval = static_cast<int>(1000 / refreshRate);
    createScrollTimeLine();

    // The filter lets wheel events over the scroll bar scroll like the view and paints the
    // indicator. Every value change, including each animation frame, runs a load pass.
    m_scrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_scrollBar->installEventFilter(this);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &ThumbnailView::loadVisibleThumbnails);

    ensurePixmapCacheFits();
}

ThumbnailView::~ThumbnailView()
{
    // Taking the scene away moves the scroll bar; nothing of this class may answer that any more.
    m_loadTimer.stop();
    disconnect(m_scrollBar, nullptr, this, nullptr);
    m_scrollBar->removeEventFilter(this);
    if (m_scrollTimeLine)
        m_scrollTimeLine->stop();
    // The list owns nothing; the cells go with the scene member once this body returns, so the
    // list is emptied of pointers that would dangle.
    setScene(nullptr);
    m_thumbnails.clear();
}

int ThumbnailView::pixmapCacheNeededKb(QSize screenSize, qreal dpr)
{
    // Cells are cached whole in device pixels: a screenful plus a row and a column of partly
    // visible cells, for two views (grid and strip) at most.
    const qint64 w = screenSize.width() + kLargestCellEdge;
    const qint64 h = screenSize.height() + kLargestCellEdge;
    const qint64 bytes = static_cast<qint64>(std::ceil(w * h * dpr * dpr)) * 4 * 2;
    return static_cast<int>(qMin<qint64>(bytes / 1024, INT_MAX));
}

void ThumbnailView::ensurePixmapCacheFits()
{
    int needed = 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The largest need over all screens wins, and the limit is only ever raised, so a setting made
    // elsewhere that is already larger stays.
    for (const QScreen *screen : screens)
        needed = qMax(needed, pixmapCacheNeededKb(screen->size(), screen->devicePixelRatio()));
    if (needed > QPixmapCache::cacheLimit())
        QPixmapCache::setCacheLimit(needed);
}

// ---------------------------------------------------------------------------------------------
// Items

void ThumbnailView::setDirectoryPath(QString path)
{
    // The base view keeps no folder path.
    Q_UNUSED(path)
}

int ThumbnailView::itemCount() const
{
    return static_cast<int>(m_thumbnails.size());
}

bool ThumbnailView::checkRange(int index) const
{
    return index >= 0 && index < m_thumbnails.size();
}

ThumbnailWidget *ThumbnailView::thumbnailWidget(int index) const
{
    return checkRange(index) ? m_thumbnails.at(index) : nullptr;
}

int ThumbnailView::positionOf(const ThumbnailWidget *widget) const
{
    if (!widget)
        return -1;
    // Lazy renumbering: an insert at 5 among 10 cells marks 5 on as stale, and this lookup tells
    // cells 5 to 10 their new positions once. INT_MAX then means nothing is stale.
    if (m_firstStalePosition < m_thumbnails.size()) {
        for (int i = m_firstStalePosition; i < m_thumbnails.size(); ++i)
            m_thumbnails.at(i)->setViewPosition(i);
    }
    m_firstStalePosition = INT_MAX;
    const int position = widget->viewPosition();
    // A cell whose stored position holds another cell, or lies outside the list, belongs to no
    // position here and gives -1.
    return checkRange(position) && m_thumbnails.at(position) == widget ? position : -1;
}

int ThumbnailView::itemAt(QPoint viewPos) const
{
    QGraphicsItem *item = QGraphicsView::itemAt(viewPos);
    // Only the topmost item under the point counts; anything that is not a ThumbnailWidget, child
    // items included, gives -1.
    if (!item || item->type() != ThumbnailWidget::Type)
        return -1;
    return positionOf(static_cast<ThumbnailWidget *>(item));
}

int ThumbnailView::thumbnailSize() const
{
    return m_thumbnailSize;
}

int ThumbnailView::requestSize() const
{
    // For example, 120 at a ratio of 1.25 asks for 150, and at 1.5 it asks for 180.
    return static_cast<int>(m_thumbnailSize * qApp->devicePixelRatio());
}

bool ThumbnailView::thumbnailFits(int madeSize, int requestSize)
{
    if (madeSize == requestSize)
        return true;
    // The thumbnail maker makes file thumbnails at its fixed size for the request, and videos
    // and PDF documents always at its larger one; either is the final picture for this request.
    const int fixedSize = DirectoryPresenter::thumbnailSizeFor(requestSize, DocumentKind::None);
    const int documentSize = DirectoryPresenter::thumbnailSizeFor(requestSize, DocumentKind::VideoFile);
    return madeSize == fixedSize || madeSize == documentSize;
}

void ThumbnailView::populate(int count)
{
    // No event processing here: a click delivered in the middle of a rebuild would reach cells
    // that are about to go.
    clearSelection();
    setUpdatesEnabled(false);
    // A negative count builds no cells but still lays out, refits and rewinds the scroll bar.
    if (count >= 0) {
        // Same count: the cells are reset in place rather than deleted and made again.
        if (count == itemCount()) {
            for (ThumbnailWidget *cell : std::as_const(m_thumbnails))
                cell->reset();
        } else {
            removeAll();
            // Every new cell has to learn its position, so the whole list is marked stale.
            invalidatePositions(0);
            m_thumbnails.reserve(count);
            for (int i = 0; i < count; ++i) {
                ThumbnailWidget *cell = createThumbnailWidget();
                // The size is set before the cell enters the layout, so the layout places it at
                // its final size.
                cell->setThumbnailSize(m_thumbnailSize);
                m_thumbnails.append(cell);
                addItemToLayout(cell, i);
            }
        }
    }
    updateLayout();
    fitSceneToContents();
    if (m_scrollTimeLine)
        m_scrollTimeLine->stop();
    // One pass at the end, not another one from the scroll bar's move back to the start.
    m_passesHeld = true;
    m_scrollBar->setValue(0);
    m_passesHeld = false;
    setUpdatesEnabled(true);
    loadVisibleThumbnails();
}

void ThumbnailView::addItem()
{
    insertItem(itemCount());
}

void ThumbnailView::insertItem(int index)
{
    // Out-of-range indexes are clamped: -3 inserts first, and anything past the end appends.
    index = qBound(0, index, itemCount());
    ThumbnailWidget *cell = createThumbnailWidget();
    m_thumbnails.insert(index, cell);
    invalidatePositions(index);
    addItemToLayout(cell, index);
    updateLayout();
    fitSceneToContents();
    // Selected positions at or behind the new cell move up one, so the same cells stay selected:
    // {2, 5} with an insert at 3 becomes {2, 6}. select() then re-highlights them and emits
    // selectionChanged.
    QList<int> moved = m_selection;
    for (int &position : moved) {
        if (position >= index)
            ++position;
    }
    select(moved);
    updateScrollbarIndicator();
    loadVisibleThumbnails();
}

void ThumbnailView::removeItem(int index)
{
    if (!checkRange(index))
        return;
    // The subclass removes by position, so it runs while the cell is still in the list.
    removeItemFromLayout(index);
    ThumbnailWidget *cell = m_thumbnails.takeAt(index);
    invalidatePositions(index);
    delete cell;
    // The selected cells stay highlighted as they are (touching every one of them for each
    // removal made deleting a large selection quadratic); only the positions behind the removed
    // cell move down.
    QList<int> kept;
    kept.reserve(m_selection.size());
    for (const int position : std::as_const(m_selection)) {
        if (position != index)
            kept << (position > index ? position - 1 : position);
    }
    // When the removed cell was the only selected one, its successor becomes current, or the new
    // last cell when it was the last one. With 5 cells and 4 removed, min(4, 3) selects 3. An
    // emptied view keeps an empty selection.
    if (kept.isEmpty() && itemCount() > 0) {
        select(qMin(index, itemCount() - 1));
    } else {
        m_selection = kept;
        emit selectionChanged();
    }
    // Layout, scene fit and loading wait for the queued pass, so deleting 100 cells in a row makes
    // one pass.
    scheduleLayoutPass();
}

void ThumbnailView::scheduleLayoutPass()
{
    // Only one queued call exists at a time; later removals ride on it.
    if (m_layoutPassPending)
        return;
    m_layoutPassPending = true;
    QTimer::singleShot(0, this, &ThumbnailView::settleLayout);
}

void ThumbnailView::settleLayout()
{
    // Safe to call at any time: with nothing pending it returns at once, and a queued call that
    // finds the pass already run does nothing.
    if (!m_layoutPassPending)
        return;
    m_layoutPassPending = false;
    updateLayout();
    fitSceneToContents();
    updateScrollbarIndicator();
    loadVisibleThumbnails();
}

void ThumbnailView::reloadItem(int index)
{
    if (!checkRange(index))
        return;
    m_thumbnails.at(index)->unsetThumbnail();
    m_thumbnails.at(index)->update();
    // force is true, and only this cell is asked for, whatever the visible area.
    emit thumbnailsRequested({index}, requestSize(), m_cropThumbnails, true);
}

void ThumbnailView::setDragHover(int index)
{
    Q_UNUSED(index)
}

void ThumbnailView::connectSignals(DirectoryPresenter &presenter)
{
    presenter.connectView(this);
}

void ThumbnailView::setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb)
{
    // A null thumbnail, or a position no longer in the list, is dropped.
    if (!thumb || !checkRange(pos))
        return;
    const bool fits = thumbnailFits(thumb->size(), requestSize());
    m_thumbnails.at(pos)->setThumbnail(std::move(thumb), fits);
}

void ThumbnailView::setCropThumbnails(bool crop)
{
    if (crop == m_cropThumbnails)
        return;
    // Every held thumbnail is dropped, visible ones too, and the load pass asks again with the new
    // crop flag.
    for (ThumbnailWidget *cell : std::as_const(m_thumbnails))
        cell->unsetThumbnail();
    m_cropThumbnails = crop;
    loadVisibleThumbnails();
}

// ---------------------------------------------------------------------------------------------
// Selection

QList<int> ThumbnailView::selection()
{
    // A copy in selection order: the last entry is the current item.
    return m_selection;
}

int ThumbnailView::lastSelected() const
{
    return m_selection.isEmpty() ? -1 : m_selection.last();
}

void ThumbnailView::clearSelection()
{
    for (int position : std::as_const(m_selection)) {
        // Positions that fell out of range are skipped rather than touched.
        if (checkRange(position))
            m_thumbnails.at(position)->setHighlighted(false);
    }
    m_selection.clear();
}

void ThumbnailView::select(QList<int> indexes)
{
    clearSelection();
    QList<int> cleaned;
    cleaned.reserve(indexes.size());
    // Out-of-range positions are dropped silently and the order is kept, so the last valid entry
    // becomes current. selectionChanged is emitted even when nothing changed.
    for (int position : std::as_const(indexes)) {
        if (!checkRange(position))
            continue;
        m_thumbnails.at(position)->setHighlighted(true);
        cleaned << position;
    }
    m_selection = cleaned;
    emit selectionChanged();
    updateScrollbarIndicator();
}

void ThumbnailView::select(int index)
{
    // An out-of-range index falls back to 0: select(-1) with 10 cells selects {0}. In an empty
    // view even 0 is out of range, and the selection ends up empty.
    select(QList<int>{checkRange(index) ? index : 0});
}

void ThumbnailView::deselect(int index)
{
    if (!checkRange(index))
        return;
    // The only selected item stays selected; the signal is emitted either way.
    if (m_selection.size() > 1) {
        m_selection.removeAll(index);
        m_thumbnails.at(index)->setHighlighted(false);
    }
    emit selectionChanged();
}

void ThumbnailView::selectRange(int target)
{
    // The snapshot is taken when the Shift key goes down in keyPressEvent. Without it, a
    // Shift-click does nothing.
    if (m_rangeSelectionSnapshot.isEmpty() || m_selection.isEmpty())
        return;
    QList<int> range = m_rangeSelectionSnapshot;
    // The anchor is the snapshot's current item. Each position from just past the anchor up to the
    // target inclusive moves to the end, so the target ends last. Snapshot {2} with target 5 gives
    // {2, 3, 4, 5}; with target 0 it gives {2, 1, 0}.
    const int anchor = range.last();
    const int step = anchor < target ? 1 : -1;
    if (anchor != target) {
        for (int i = anchor + step; i != target + step; i += step) {
            range.removeAll(i);
            range << i;
        }
    }
    select(range);
}

void ThumbnailView::selectAll()
{
    QList<int> all;
    all.reserve(itemCount());
    for (int i = 0; i < itemCount(); ++i)
        all << i;
    const int current = lastSelected();
    // all[i] == i here, so removeAt(current) takes out the current position. With 5 cells and
    // current 2 the result is {0, 1, 3, 4, 2}.
    if (current != -1 && current != itemCount() - 1) {
        all.removeAt(current);
        all << current;
    }
    select(all);
}

// ---------------------------------------------------------------------------------------------
// Thumbnail loading

void ThumbnailView::loadVisibleThumbnails()
{
    // Stopping the timer keeps a pending delayed pass from repeating this one.
    m_loadTimer.stop();
    // A hidden view asks for nothing; showEvent runs the pass. populate holds passes while it
    // rewinds the scroll bar.
    if (!isVisible() || m_passesHeld)
        return;
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    // Bands m_offscreenPreloadArea scene units deep (3000 by default) lie just before and just
    // after the visible area along the scroll axis.
    const qreal m = m_offscreenPreloadArea;
    QRectF before, after;
    if (m_orientation == THUMBNAILVIEW_HORIZONTAL) {
        before = QRectF(visible.x() - m, visible.y(), m, visible.height());
        after = QRectF(visible.x() + visible.width(), visible.y(), m, visible.height());
    } else {
        before = QRectF(visible.x(), visible.y() - m, visible.width(), m);
        after = QRectF(visible.x(), visible.y() + visible.height(), visible.width(), m);
    }
    // The request order follows the collected order: visible cells first, then the band before,
    // then the band after. The visible sort order flips with the last scroll direction.
    QList<QGraphicsItem *> collected = m_scene.items(
        visible, Qt::IntersectsItemShape, m_lastScrollDirection == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    collected += m_scene.items(before, Qt::IntersectsItemShape, Qt::DescendingOrder);
    collected += m_scene.items(after, Qt::IntersectsItemShape, Qt::AscendingOrder);

    // One mark per cell: it is in range (kept) and, once, whether it was asked for.
    QList<int> request;
    QSet<int> inRange;
    inRange.reserve(collected.size());
    for (QGraphicsItem *item : std::as_const(collected)) {
        if (item->type() != ThumbnailWidget::Type)
            continue;
        auto *cell = static_cast<ThumbnailWidget *>(item);
        const int position = positionOf(cell);
        // The bands touch the visible area, so a cell can be collected twice; the set counts it
        // once.
        if (position < 0 || inRange.contains(position))
            continue;
        inRange.insert(position);
        if (!cell->isLoaded())
            request << position;
    }
    // Nothing is emitted when every cell in range already has its thumbnail.
    if (!request.isEmpty())
        emit thumbnailsRequested(request, requestSize(), m_cropThumbnails, false);

    // Every cell outside both the visible area and the bands gives its thumbnail back, which
    // bounds the memory held to roughly the visible area plus the bands.
    for (int i = 0; i < m_thumbnails.size(); ++i) {
        ThumbnailWidget *cell = m_thumbnails.at(i);
        if (cell->hasThumbnail() && !inRange.contains(i))
            cell->unsetThumbnail();
    }
}

void ThumbnailView::loadVisibleThumbnailsDelayed()
{
    m_loadTimer.start();
}

// ---------------------------------------------------------------------------------------------
// Scroll-bar mark

bool ThumbnailView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollBar) {
        if (event->type() == QEvent::Wheel) {
            // Consumed here, so a wheel over the scroll bar scrolls through the same smooth or
            // precise paths as a wheel over the view.
            wheelEvent(static_cast<QWheelEvent *>(event));
            return true;
        }
        // The indicator is gray at 30% opacity over m_indicatorRect. The event still goes on to
        // the scroll bar, because the base filter does not stop it.
        if (event->type() == QEvent::Paint && m_drawScrollbarIndicator) {
            QPainter painter(m_scrollBar);
            painter.setOpacity(0.3);
            painter.fillRect(m_indicatorRect, Qt::gray);
            painter.setOpacity(1);
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Show, hide and resize

void ThumbnailView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    updateScrollbarIndicator();
    ensureSelectedItemVisible();
    // Needed here because every pass is skipped while the view is hidden.
    loadVisibleThumbnails();
}

void ThumbnailView::hideEvent(QHideEvent *event)
{
    QGraphicsView::hideEvent(event);
    // A Shift release while hidden would never arrive, so the held state is dropped.
    m_shiftHeld = false;
}

void ThumbnailView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    updateScrollbarIndicator();
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void ThumbnailView::createScrollTimeLine()
{
    // The old time line is stopped and left for deleteLater; its connections go with it.
    if (m_scrollTimeLine) {
        m_scrollTimeLine->stop();
        m_scrollTimeLine->deleteLater();
    }
    m_scrollTimeLine = new QTimeLine(m_scrollTimeLineDuration, this);
    m_scrollTimeLine->setEasingCurve(QEasingCurve::OutSine);
    m_scrollTimeLine->setUpdateInterval(m_scrollTimeLineUpdateInterval);
    // Direct connections run each frame and the finish at once, inside the time line's own timer
    // callback.
    connect(m_scrollTimeLine, &QTimeLine::frameChanged, this, &ThumbnailView::onScrollFrame, Qt::DirectConnection);
    connect(m_scrollTimeLine, &QTimeLine::finished, this, &ThumbnailView::onScrollFinished, Qt::DirectConnection);
}

void ThumbnailView::onScrollFrame(int value)
{
    // No event processing inside a frame: the repaint follows when the frame returns, and a
    // nested loop could run the next frame or user input inside this one.
    m_frameTimer.restart();
    m_scrollFunc(value);
    m_lastFrameTime = static_cast<int>(m_frameTimer.elapsed());
    // Example: with a 16 ms interval, a 40 ms frame at time 30 jumps the animation to 70, never
    // past its 120 ms duration.
    if (m_scrollTimeLine->state() == QTimeLine::Running && m_lastFrameTime > m_scrollTimeLineUpdateInterval) {
        // A slow frame moves the animation on by its own duration, so it ends on time.
        m_scrollTimeLine->setPaused(true);
        m_scrollTimeLine->setCurrentTime(
            qMin(m_scrollTimeLine->duration(), m_scrollTimeLine->currentTime() + m_lastFrameTime));
        m_scrollTimeLine->setPaused(false);
    }
}

void ThumbnailView::onScrollFinished()
{
    // Frames only move the scroll bar; this last pass catches the final position.
    loadVisibleThumbnails();
}

bool ThumbnailView::atSceneStart() const
{
    return m_scrollBar->value() <= m_scrollBar->minimum();
}

bool ThumbnailView::atSceneEnd() const
{
    return m_scrollBar->value() >= m_scrollBar->maximum();
}

void ThumbnailView::scrollPrecise(int delta)
{
    // Direction 1 means delta >= 0, which moves the centre toward the scene start.
    m_lastScrollDirection = delta >= 0 ? 1 : 0;
    m_viewportCenter = mapToScene(viewport()->rect().center());
    if (m_scrollTimeLine->state() != QTimeLine::NotRunning)
        m_scrollTimeLine->stop();
    // At the start, a positive delta has nowhere to go, and at the end, a negative one; both are
    // ignored.
    if ((delta > 0 && atSceneStart()) || (delta < 0 && atSceneEnd()))
        return;
    const qreal centre = m_orientation == THUMBNAILVIEW_HORIZONTAL ? m_viewportCenter.x() : m_viewportCenter.y();
    // The new centre is the old one less the delta: a centre of 500 with a delta of 120 goes to
    // 380.
    m_scrollFunc(static_cast<int>(centre - delta));
}

void ThumbnailView::scrollSmooth(int delta, qreal multiplier, qreal acceleration, bool additive)
{
    m_lastScrollDirection = delta >= 0 ? 1 : 0;
    m_viewportCenter = mapToScene(viewport()->rect().center());
    if ((delta > 0 && atSceneStart()) || (delta < 0 && atSceneEnd()))
        return;
    const int c = static_cast<int>(m_orientation == THUMBNAILVIEW_HORIZONTAL ? m_viewportCenter.x()
                                                                            : m_viewportCenter.y());
    // Example: centre 1000, delta -120 and multiplier 2.5 give a target of 1300.
    int target = c - static_cast<int>(delta * multiplier);
    const int endFrame = m_scrollTimeLine->endFrame();
    // Reversed means the new target lies on the other side of the centre from where the running
    // animation was heading.
    const bool reversed = (target < c && c < endFrame) || (target > c && endFrame < c);
    if (m_scrollTimeLine->state() != QTimeLine::NotRunning) {
        const int e = endFrame;
        const int t = m_scrollTimeLine->currentTime();
        // When the centre already sits on the old end frame, a fresh time line replaces it. The
        // lines below then act on the new one, while e still holds the old end.
        if (c == e)
            createScrollTimeLine();
        // Same direction and additive: the step stacks on the running end instead of the centre.
        // With e = 1300, delta -120 and 2.5 times 1.4, the target becomes 1720.
        if (!reversed && additive)
            target = e - static_cast<int>(delta * multiplier * acceleration);
        m_scrollTimeLine->stop();
        // A new step within 50 ms of the last animation's start runs shorter: 120 / 1.4, which
        // gives 85 ms.
        m_scrollTimeLine->setDuration(t < m_scrollAccelerationThreshold
                                          ? static_cast<int>(m_scrollTimeLineDuration / m_scrollAcceleration)
                                          : m_scrollTimeLineDuration);
    } else {
        m_scrollTimeLine->stop();
        m_scrollTimeLine->setDuration(m_scrollTimeLineDuration);
    }
    // Frames run from the current centre to the target, in scene coordinates, and reach
    // m_scrollFunc through onScrollFrame.
    m_scrollTimeLine->setFrameRange(c, target);
    m_scrollTimeLine->start();
}

void ThumbnailView::scrollSmooth(int delta)
{
    // One plain step: no multiplier, no acceleration and no stacking on a running animation.
    scrollSmooth(delta, 1, 1, false);
}

void ThumbnailView::resetViewport()
{
    if (m_scrollTimeLine->state() != QTimeLine::NotRunning)
        m_scrollTimeLine->stop();
    m_scrollBar->setValue(0);
}

void ThumbnailView::scrollToItem(int index)
{
    if (!checkRange(index))
        return;
    // A removal's layout pass may still be queued; it runs first, so the cell rectangle is where
    // the cell really is.
    settleLayout();
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    ThumbnailWidget *cell = m_thumbnails.at(index);
    const QRectF cellRect = cell->mapRectToScene(QRectF(QPointF(0, 0), cell->boundingRect().size()));
    if (visible.contains(cellRect))
        return;
    int delta;
    // Below the visible top, the cell's bottom is lined up with the visible bottom; above it, its
    // top with the visible top. Visible 0 to 600 and a cell from 620 to 760 give a delta of -160,
    // which moves the centre forward by 160.
    if (cellRect.top() >= visible.top())
        delta = static_cast<int>((visible.top() + visible.height()) - (cellRect.top() + cellRect.height()));
    else
        delta = static_cast<int>(visible.top() - cellRect.top());
    if (Settings::instance()->enableSmoothScroll())
        scrollSmooth(delta);
    else
        scrollPrecise(delta);
}

QRectF ThumbnailView::contentsRect() const
{
    return m_scene.itemsBoundingRect();
}

void ThumbnailView::fitSceneToContents()
{
    const QRectF contents = contentsRect();
    const QPointF centre = mapToScene(viewport()->rect().center());
    if (m_orientation == THUMBNAILVIEW_HORIZONTAL) {
        // The scene is never smaller than the view on the scroll axis, and across it matches the
        // view. The view is then recentred on its old centre along the scroll axis.
        m_scene.setSceneRect(0, 0, qMax(static_cast<int>(contents.width()), width()), height());
        centerOn(centre.x(), 0);
    } else {
        m_scene.setSceneRect(0, 0, width(), qMax(static_cast<int>(contents.height()), height()));
        centerOn(0, centre.y() + 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Input

void ThumbnailView::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // Only the y components are read, in both orientations.
    const int pixelDelta = event->pixelDelta().y();
    const int angleDelta = event->angleDelta().y();
    if (Settings::instance()->enableSmoothScroll()) {
        // With smooth scrolling on, touchpad pixel deltas and wheel steps under the threshold (one
        // notch is 120) move the view directly. Full notches animate and stack on a running
        // animation.
        if (pixelDelta != 0)
            scrollPrecise(pixelDelta);
        else if (std::abs(angleDelta) < m_wheelStepThreshold)
            scrollPrecise(angleDelta);
        else if (angleDelta != 0)
            scrollSmooth(angleDelta, m_scrollMultiplier, m_scrollAcceleration, true);
    } else if (pixelDelta != 0) {
        scrollPrecise(pixelDelta);
    } else if (angleDelta != 0) {
        scrollPrecise(angleDelta);
    }
}

void ThumbnailView::mousePressEvent(QMouseEvent *event)
{
    // Per-press state starts over, so a drag or release-select from an earlier press cannot carry
    // over.
    m_mouseReleaseSelect = false;
    m_pressPos = QPoint(0, 0);
    m_dragStarted = false;
    const int position = itemAt(event->position().toPoint());
    // A press on empty space goes to the base view untouched.
    if (position == -1) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        if (event->modifiers() & Qt::ControlModifier) {
            // Ctrl-click toggles. An added cell goes to the end and becomes current, while
            // deselect keeps a lone selected item.
            if (m_selection.contains(position))
                deselect(position);
            else
                select(m_selection + QList<int>{position});
        } else if (event->modifiers() & Qt::ShiftModifier) {
            selectRange(position);
        } else if (m_selection.size() > 1) {
            // The selection stays so that a drag takes all of it; the release narrows it.
            m_mouseReleaseSelect = true;
        } else if (m_selectMode == 0) {
            // The press opens the item. Its position is kept all the same, so that dragging the
            // item (which the receiver makes current) drags it out of the view.
            emit itemActivated(position);
            m_pressPos = event->position().toPoint();
            return;
        } else {
            select(position);
        }
        m_pressPos = event->position().toPoint();
        QGraphicsView::mousePressEvent(event);
    } else if (event->button() == Qt::RightButton) {
        // A right click makes the clicked cell the only selection, even inside a multiple
        // selection.
        select(position);
    } else {
        QGraphicsView::mousePressEvent(event);
    }
}

void ThumbnailView::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    // Only a drag with the left button alone, a selection, and no drag already started from this
    // press is considered.
    if (event->buttons() != Qt::LeftButton || m_selection.isEmpty() || m_dragStarted)
        return;
    if (QLineF(m_pressPos, event->position()).length() < kDragThreshold)
        return;
    // The drag only starts when the press landed on a cell that is now selected.
    const int pressed = itemAt(m_pressPos);
    if (pressed != -1 && m_selection.contains(pressed)) {
        // One drag per press: the receiver runs it, and later moves of the same press would
        // start it again.
        m_dragStarted = true;
        emit draggedOut();
    }
}

void ThumbnailView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    // A press on a multiple selection that moved less than 40 pixels was a click, and the release
    // narrows the selection to the cell under it.
    if (m_mouseReleaseSelect && QLineF(m_pressPos, event->position()).length() < kDragThreshold) {
        const int position = itemAt(event->position().toPoint());
        if (position != -1)
            select(position);
    }
    m_mouseReleaseSelect = false;
}

void ThumbnailView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double clicks open only in mode 1. Otherwise, or off a cell, the event is ignored and goes
    // on to the parent.
    if (m_selectMode == 1 && event->button() == Qt::LeftButton) {
        const int position = itemAt(event->position().toPoint());
        if (position != -1) {
            emit itemActivated(position);
            return;
        }
    }
    event->ignore();
}

void ThumbnailView::keyPressEvent(QKeyEvent *event)
{
    // Moving by rows and columns reads the cells' places.
    settleLayout();
    // The snapshot taken when Shift goes down is what a later Shift-click range grows from.
    if (event->key() == Qt::Key_Shift)
        m_rangeSelectionSnapshot = m_selection;
    if (event->modifiers() & Qt::ShiftModifier)
        m_shiftHeld = true;
}

void ThumbnailView::keyReleaseEvent(QKeyEvent *event)
{
    // Only the Shift key's own release clears the held state; focus loss and hiding clear it too.
    if (event->key() == Qt::Key_Shift)
        m_shiftHeld = false;
}

void ThumbnailView::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    m_shiftHeld = false;
}
