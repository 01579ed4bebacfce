#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// An ordered table of (MIME type, suffix) pairs. Pairs are kept ordered by MIME type in byte
// order; pairs of one MIME type keep the order in which they were inserted. A plain ordered list
// is used on purpose: Qt 6's QMultiMap hands back equal keys newest first.
class FormatTable
{
public:
    using Pair = QPair<QByteArray, QByteArray>; // (MIME type, suffix)

    void insert(const QByteArray &mimeType, const QByteArray &suffix);

    const QList<Pair> &pairs() const { return m_pairs; }
    bool isEmpty() const { return m_pairs.isEmpty(); }

    bool containsMimeType(const QByteArray &mimeType) const;
    bool containsSuffix(const QByteArray &suffix) const;
    // The one suffix of a MIME type: the suffix of its last pair; empty when it has none.
    QByteArray suffixForMimeType(const QByteArray &mimeType) const;
    // Every suffix, in table order.
    QList<QByteArray> suffixes() const;
    // Every MIME type once, in table order.
    QList<QByteArray> mimeTypes() const;

private:
    QList<Pair> m_pairs;
};
