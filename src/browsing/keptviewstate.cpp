/*
 * Mirrors the view's count and selection rules for a proxy whose view is not built yet.
 */
#include "browsing/keptviewstate.h"

#include <QtGlobal>

void KeptViewState::populate(int count)
{
    if (count >= 0)
        m_count = count;
    m_selection.clear();
}

void KeptViewState::select(const QList<int> &indexes)
{
    m_selection.clear();
    for (int index : indexes) {
        if (inRange(index))
            m_selection << index;
    }
}

void KeptViewState::select(int index)
{
    // With no items, inRange(0) also fails and the selection ends empty.
    select(QList<int>{inRange(index) ? index : 0});
}

void KeptViewState::insertItem(int index)
{
    index = qBound(0, index, m_count);
    ++m_count;
    for (int &position : m_selection) {
        if (position >= index)
            ++position;
    }
}

void KeptViewState::addItem()
{
    ++m_count;
}

void KeptViewState::removeItem(int index)
{
    if (!inRange(index))
        return;
    m_count = qMax(0, m_count - 1);
    m_selection.removeAll(index);
    for (int &position : m_selection) {
        if (position > index)
            --position;
    }
    // Example: count 3, selection {2}, removeItem(2) leaves count 2 and an empty selection, so
    // item min(2, 1) = 1 is selected.
    if (m_selection.isEmpty() && m_count > 0)
        m_selection << qMin(index, m_count - 1);
}
