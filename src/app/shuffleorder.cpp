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
