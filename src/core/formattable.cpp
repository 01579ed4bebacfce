/*
 * Keeps (MIME type, suffix) pairs in one list sorted by MIME type. insert finds its place by
 * binary search, and every lookup is a linear scan of that list.
 */
#include "core/formattable.h"

#include <algorithm>

void FormatTable::insert(const QByteArray &mimeType, const QByteArray &suffix)
{
    // After the last pair whose MIME type is not greater: equal keys stay in insertion order.
    const auto at = std::upper_bound(m_pairs.begin(), m_pairs.end(), mimeType,
                                     [](const QByteArray &key, const Pair &pair) { return key < pair.first; });
    m_pairs.insert(at, Pair(mimeType, suffix));
}

bool FormatTable::containsMimeType(const QByteArray &mimeType) const
{
    return std::any_of(m_pairs.cbegin(), m_pairs.cend(),
                       [&](const Pair &pair) { return pair.first == mimeType; });
}

bool FormatTable::containsSuffix(const QByteArray &suffix) const
{
    return std::any_of(m_pairs.cbegin(), m_pairs.cend(),
                       [&](const Pair &pair) { return pair.second == suffix; });
}

QByteArray FormatTable::suffixForMimeType(const QByteArray &mimeType) const
{
    QByteArray suffix;
    // The loop does not stop at a match, so the last pair wins: "jpg" then "jpeg" inserted for one
    // MIME type gives "jpeg".
    for (const Pair &pair : m_pairs) {
        if (pair.first == mimeType)
            suffix = pair.second;
    }
    return suffix;
}

QList<QByteArray> FormatTable::suffixes() const
{
    QList<QByteArray> list;
    list.reserve(m_pairs.size());
    for (const Pair &pair : m_pairs)
        list << pair.second;
    return list;
}

QList<QByteArray> FormatTable::mimeTypes() const
{
    QList<QByteArray> list;
    for (const Pair &pair : m_pairs) {
        // Pairs of one MIME type sit next to each other, so each type appears once, at the place
        // of its first pair.
        if (!list.contains(pair.first))
            list << pair.first;
    }
    return list;
}
