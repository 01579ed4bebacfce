#pragma once

#include <QGraphicsLayout>
#include <QList>

// Places equal-sized items in rows, left to right, wrapping before the right edge, the block of
// full rows centred in the width; remembers how many columns and rows the last pass made, which
// the grid's keyboard navigation uses to move by rows. It measures only the first item.
//
// The layout owns no item, and it never leaves an item pointing at it: removing, clearing and
// destroying the layout detach the items first.
class FlowLayout : public QGraphicsLayout
{
public:
    FlowLayout();
    ~FlowLayout() override;

    // An index below 0 or beyond the count appends.
    void insertItem(int index, QGraphicsLayoutItem *item);
    void clear();
    void setSpacing(qreal spacingX, qreal spacingY);

    void setGeometry(const QRectF &rect) override;
    int count() const override;
    QGraphicsLayoutItem *itemAt(int index) const override;
    // Takes the item out (it is not deleted).
    void removeAt(int index) override;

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

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF &constraint = QSizeF()) const override;

private:
    QList<QGraphicsLayoutItem *> m_items;
    qreal m_spacingX = 0;
    qreal m_spacingY = 0;
    int m_rowCount = 0;
    int m_columnCount = 0;
};
