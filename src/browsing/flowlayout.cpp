/*
 * Keeps an ordered list of items it does not own and places them in rows through doLayout, giving
 * every item the first item's size. setGeometry applies a pass and stores its column and row
 * counts, which the navigation helpers read. Until then the column count is 0, and those helpers
 * treat all items as one row. sizeHint runs doLayout without moving anything.
 */
#include "browsing/flowlayout.h"

#include "browsing/flowitem.h"

#include <QtMath>

#include <cmath>

FlowLayout::~FlowLayout()
{
    // The items outlive the layout (the grid deletes them); left pointing at it, each would
    // reach into freed memory when it is destroyed.
    clear();
}

void FlowLayout::insertItem(int index, FlowItem *item)
{
    if (!item)
        return;
    // This includes this very layout, so reinserting an item moves it instead of listing it twice.
    if (item->m_flowLayout)
        item->m_flowLayout->forget(item);
    item->m_flowLayout = this;
    if (index < 0 || index > m_items.size())
        m_items.append(item);
    else
        m_items.insert(index, item);
}

void FlowLayout::clear()
{
    for (FlowItem *item : std::as_const(m_items))
        item->m_flowLayout = nullptr;
    m_items.clear();
}

void FlowLayout::forget(FlowItem *item)
{
    // removeOne takes only the first match; insertItem keeps each item listed at most once.
    m_items.removeOne(item);
    item->m_flowLayout = nullptr;
}

void FlowLayout::setSpacing(qreal spacingX, qreal spacingY)
{
    m_spacingX = spacingX;
    m_spacingY = spacingY;
}

void FlowLayout::setContentsMargins(qreal left, qreal top, qreal right, qreal bottom)
{
    m_margins = QMarginsF(left, top, right, bottom);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

FlowItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

void FlowLayout::removeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    FlowItem *item = m_items.takeAt(index);
    item->m_flowLayout = nullptr;
}

void FlowLayout::setGeometry(const QRectF &rect)
{
    m_geometry = rect;
    const Result result = doLayout(rect, true);
    // Without this pass stored, the navigation helpers would see 0 columns.
    m_columnCount = result.columns;
    m_rowCount = result.rows;
}

FlowLayout::Result FlowLayout::doLayout(const QRectF &rect, bool apply) const
{
    const qreal left = m_margins.left();
    const qreal top = m_margins.top();
    const qreal right = m_margins.right();
    const qreal bottom = m_margins.bottom();
    Result result;
    const int n = count();
    if (n == 0) {
        result.height = top - 1 + bottom;
        return result;
    }
    result.rows = 1;
    // Until a row wraps, all n items count as one row's columns; the first wrap sets the real
    // column count to its index.
    result.columns = n;
    const qreal available = rect.width() - left - right;
    const QSizeF first = m_items.first()->sizeHint();
    const qreal w0 = first.width();
    const qreal h0 = first.height();
    int offset = 0;
    // With a 250 width and 60-wide items, 250/60 is 4. So with at least 4 items, the leftover 10
    // halved moves every item by 5. Fewer items stay at the edge.
    if (w0 > 0 && static_cast<int>(available / w0) <= n)
        offset = static_cast<int>(std::fmod(available, w0) / 2);

    qreal w = w0;
    const qreal h = h0;
    qreal x = 0;
    qreal y = 0;
    for (int j = 0; j < n; ++j) {
        qreal next = x + w;
        if (next > available) {
            if (x != 0) {
                if (result.rows == 1)
                    result.columns = j;
                ++result.rows;
                x = 0;
                // The wrapped item starts its row at x 0, so its end is just its width.
                next = w;
            } else {
                // One item wider than the row: this and every following item get a row of
                // their own.
                w = available;
            }
            y += m_spacingY + h;
        }
        if (apply) {
            const qreal start = left + x + offset;
            // A mirrored item is placed from the far edge: start 10 and width 60 in a 300-wide
            // rect give 230.
            const qreal placed = m_direction == Qt::RightToLeft ? rect.width() - start - w : start;
            m_items.at(j)->setGeometry(QRectF(placed, top + y, w, h));
        }
        x = next + m_spacingX;
    }
    result.height = top + y + h + bottom;
    return result;
}

QSizeF FlowLayout::sizeHint(Qt::SizeHint which, const QSizeF &constraint) const
{
    const qreal left = m_margins.left();
    const qreal top = m_margins.top();
    const qreal right = m_margins.right();
    const qreal bottom = m_margins.bottom();
    switch (which) {
    case Qt::MinimumSize: {
        if (constraint.width() >= 0) {
            const Result result = doLayout(QRectF(0, 0, constraint.width(), constraint.height()), false);
            return QSizeF(constraint.width(), result.height);
        }
        if (constraint.height() < 0) {
            QSizeF size;
            for (const FlowItem *item : m_items)
                size = size.expandedTo(item->sizeHint());
            return size + QSizeF(static_cast<int>(left + right), static_cast<int>(top + bottom));
        }
        return QSizeF(0, 0);
    }
    case Qt::PreferredSize: {
        qreal total = 0;
        qreal maxHeight = 0;
        for (int i = 0; i < m_items.size(); ++i) {
            const QSizeF size = m_items.at(i)->sizeHint();
            total += size.width() + (i > 0 ? m_spacingX : 0);
            maxHeight = qMax(maxHeight, size.height());
        }
        maxHeight += m_spacingY;
        // Width over height comes out near the golden ratio. A total width of 1000 and a row
        // height of 50 give sqrt(80901.7), about 284, plus margins.
        const qreal w = std::sqrt(total * maxHeight * 1.61803399) + left + right;
        return sizeHint(Qt::MinimumSize, QSizeF(w, -1));
    }
    case Qt::MaximumSize: {
        qreal totalW = 0;
        qreal totalH = 0;
        for (int i = 0; i < m_items.size(); ++i) {
            const QSizeF size = m_items.at(i)->sizeHint();
            totalW += size.width() + (i > 0 ? m_spacingX : 0);
            totalH += size.height() + (i > 0 ? m_spacingY : 0);
        }
        return QSizeF(totalW + left + right, totalH + top + bottom);
    }
    default:
        return constraint;
    }
}

int FlowLayout::indexAbove(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    const int above = index - m_columnCount;
    // With 5 columns, index 7 goes to 2 and index 3 stays.
    return above < 0 ? index : above;
}

int FlowLayout::indexBelow(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    // With 5 columns and 12 items, index 6 goes to 11. Index 8 would be 13, so it becomes 11.
    // Index 10 shares the last row with 11 and stays.
    if (sameRow(index, count() - 1))
        return index;
    const int below = index + m_columnCount;
    return below >= count() ? count() - 1 : below;
}

bool FlowLayout::sameRow(int a, int b) const
{
    // Before the first pass there are no rows to tell apart.
    if (m_columnCount <= 0)
        return true;
    // A row is the index divided by the last pass's column count.
    return a / m_columnCount == b / m_columnCount;
}

int FlowLayout::columnOf(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    if (m_columnCount <= 0)
        return 0;
    // Counted in item order, so in a right-to-left layout column 0 is the rightmost.
    return index % m_columnCount;
}
