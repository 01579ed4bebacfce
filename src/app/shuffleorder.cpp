#include "app/shuffleorder.h"

#include <algorithm>
#include <chrono>

ShuffleOrder::ShuffleOrder(int count)
{
    reset(count);
}

void ShuffleOrder::setSeed(std::uint32_t seed)
{
    m_seeded.emplace(seed);
}

void ShuffleOrder::reset(int count)
{
    m_order.resize(static_cast<std::size_t>(std::max(count, 0)));
    fillIdentity();
    m_position = 0;
}

void ShuffleOrder::fillIdentity()
{
    for (std::size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = static_cast<int>(i);
}

void ShuffleOrder::shuffle()
{
    if (m_seeded) {
        std::shuffle(m_order.begin(), m_order.end(), *m_seeded);
        return;
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::mt19937 engine(static_cast<std::uint32_t>(ticks));
    std::shuffle(m_order.begin(), m_order.end(), engine);
}

void ShuffleOrder::setCurrent(int fileIndex)
{
    m_position = indexOf(fileIndex);
}

int ShuffleOrder::indexOf(int fileIndex) const
{
    if (fileIndex < 0 || fileIndex >= static_cast<int>(m_order.size()))
        return -1;
    const auto it = std::find(m_order.begin(), m_order.end(), fileIndex);
    return it == m_order.end() ? -1 : static_cast<int>(it - m_order.begin());
}

void ShuffleOrder::removeFile(int fileIndex)
{
    const int place = indexOf(fileIndex);
    if (place < 0)
        return;
    m_order.erase(m_order.begin() + place);
    for (int &entry : m_order) {
        if (entry > fileIndex)
            --entry;
    }
    // Stepping on from the place before goes to the file that followed the removed one.
    if (place <= m_position)
        --m_position;
}

void ShuffleOrder::insertFile(int fileIndex)
{
    const int count = static_cast<int>(m_order.size());
    if (fileIndex < 0 || fileIndex > count)
        return;
    for (int &entry : m_order) {
        if (entry >= fileIndex)
            ++entry;
    }
    // Somewhere after the current place, so that the new file comes up in this round.
    const int place = randomPlace(std::max(m_position + 1, 0), count);
    m_order.insert(m_order.begin() + place, fileIndex);
}

void ShuffleOrder::moveFile(int from, int to)
{
    const int count = static_cast<int>(m_order.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    for (int &entry : m_order) {
        if (entry == from)
            entry = to;
        else if (from < to && entry > from && entry <= to)
            --entry;
        else if (to < from && entry >= to && entry < from)
            ++entry;
    }
}

int ShuffleOrder::randomPlace(int first, int last)
{
    if (first >= last)
        return last;
    std::uniform_int_distribution<int> pick(first, last);
    if (m_seeded)
        return pick(*m_seeded);
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::mt19937 engine(static_cast<std::uint32_t>(ticks));
    return pick(engine);
}

int ShuffleOrder::next()
{
    const int count = static_cast<int>(m_order.size());
    if (count == 0)
        return -1;
    // One entry is both first and last: reshuffling could never move it off the end.
    if (count == 1) {
        m_position = 0;
        return m_order[0];
    }
    // A new order begins at the end; the current entry is moved off the last place first, so
    // that the step goes to another file. With two or more entries a shuffle eventually does.
    while (m_position == count - 1) {
        const int current = m_order[static_cast<std::size_t>(m_position)];
        shuffle();
        m_position = indexOf(current);
    }
    // position may be -1 (current file not in the order): the step goes to the first place.
    ++m_position;
    return m_order[static_cast<std::size_t>(m_position)];
}

int ShuffleOrder::prev()
{
    const int count = static_cast<int>(m_order.size());
    if (count == 0)
        return -1;
    if (count == 1) {
        m_position = 0;
        return m_order[0];
    }
    // Without a known place the step goes to the last entry, which is an entry of the order.
    if (m_position < 0 || m_position >= count)
        m_position = count;
    while (m_position == 0) {
        const int current = m_order[0];
        shuffle();
        m_position = indexOf(current);
    }
    --m_position;
    return m_order[static_cast<std::size_t>(m_position)];
}
