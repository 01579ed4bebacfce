#pragma once

#include <QList>

// What a lazy proxy keeps of a thumbnail view's item operations while the view does not exist
// yet: the item count and the selection, changed by the same rules the view itself follows, so
// that the proxy answers selection() as the view would and the replay yields the same view.
// The count never goes below 0 and the selection holds only positions below the count.
class KeptViewState
{
public:
    int count() const { return m_count; }
    QList<int> selection() const { return m_selection; }

    // A negative count keeps the items as they are; the selection is cleared in every case.
    void populate(int count);
    // Positions out of range are dropped.
    void select(const QList<int> &indexes);
    // Out of range selects item 0 (nothing when there are no items).
    void select(int index);
    // One more item at index (bounded to 0..count); selected positions at or behind it move up.
    void insertItem(int index);
    // One more item at the end.
    void addItem();
    // Out of range: nothing. Otherwise the item leaves the selection, positions behind it move
    // down, and an emptied selection moves to the item now at index (or the last item).
    void removeItem(int index);

private:
    bool inRange(int index) const { return index >= 0 && index < m_count; }

    int m_count = 0;
    QList<int> m_selection;
};
