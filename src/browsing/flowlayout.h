#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

#include <Qt>

class FlowItem;

// Places equal-sized items in rows, left to right (right to left in a mirrored layout), wrapping
// before the far edge, the block of full rows centred in the width; remembers how many columns and rows the last pass made, which
// the grid's keyboard navigation uses to move by rows. It measures only the first item.
//
// A plain object rather than a graphics layout: its owner gives it a rectangle and each call of
// setGeometry is one pass over the items, so the grid's cells need no layout-item machinery.
//
// The layout owns no item, and it never leaves an item pointing at it: removing, clearing and
// destroying the layout detach the items first, and an item destroyed while still in the layout
// takes itself out.
class FlowLayout
{
public:
    FlowLayout() = default;
    FlowLayout(const FlowLayout &) = delete;
    FlowLayout &operator=(const FlowLayout &) = delete;
    ~FlowLayout();

    // An index below 0 or beyond the count appends. An item in another layout (or already in
    // this one) is taken out of it first: an item is in one place of one layout at a time.
    void insertItem(int index, FlowItem *item);
    void clear();
    void setSpacing(qreal spacingX, qreal spacingY);
    void setContentsMargins(qreal left, qreal top, qreal right, qreal bottom);
    QMarginsF contentsMargins() const { return m_margins; }
    // Right to left fills each row from the right edge; the next pass places the items so.
    void setDirection(Qt::LayoutDirection direction) { m_direction = direction; }
    Qt::LayoutDirection direction() const { return m_direction; }

    // Takes the rectangle and runs one pass over it, moving the items.
    void setGeometry(const QRectF &rect);
    QRectF geometry() const { return m_geometry; }
    int count() const;
    FlowItem *itemAt(int index) const;
    // Takes the item out (it is not deleted).
    void removeAt(int index);

    // -1 out of range; one row up, or index itself in the first row.
    int indexAbove(int index) const;
    // -1 out of range; index itself in the last row; one row down or the last index.
    int indexBelow(int index) const;
    bool sameRow(int a, int b) const;
    int columnOf(int index) const;
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }

    struct Result {
        int columns = 0;
        int rows = 0;
        qreal height = 0;
    };
    // One layout pass over rect; with apply the items are moved.
    Result doLayout(const QRectF &rect, bool apply) const;
    // The minimum size is the height the rows take in the constraint's width; the preferred
    // size is a block of golden-ratio proportions; the maximum puts every item in a row and
    // column of its own.
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF &constraint = QSizeF(-1, -1)) const;

private:
    friend class FlowItem;
    // Called by an item being destroyed while still in the layout.
    void forget(FlowItem *item);

    QList<FlowItem *> m_items;
    QRectF m_geometry;
    QMarginsF m_margins;
    qreal m_spacingX = 0;
    qreal m_spacingY = 0;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    int m_rowCount = 0;
    int m_columnCount = 0;
};
