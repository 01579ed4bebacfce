#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// What the header of a PBM, PGM or PPM file says: its kind, its size, the sample value that
// stands for full intensity, its comments and where its samples start.
struct PnmHeader {
    // The digit after its 'P': 1 to 3 plain (text), 4 to 6 raw; bitmap, grey, colour in each.
    int kind = 0;
    int width = 0;
    int height = 0;
    // 1 for a bitmap.
    int maxval = 1;
    // Each comment's text after its '#', to the end of its line.
    QList<QByteArray> comments;
    // Where the samples start.
    qsizetype rasterAt = 0;

    bool plain() const { return kind <= 3; }
    bool bitmap() const { return kind % 3 == 1; }
    // 1 for a bitmap or grey, 3 for colour.
    int channels() const { return kind % 3 == 0 ? 3 : 1; }
    // Bits of a sample: 1 for a bitmap, the fewest that hold maxval otherwise.
    int bits() const;
    // The fewest bytes the samples take: raw as they are laid out, plain at one character a
    // bitmap's pixel and a digit and a space a sample otherwise.
    qint64 leastRasterBytes() const;

    // The header of the file that starts with head; nothing where it is none, does not hold
    // together or does not end within head.
    static std::optional<PnmHeader> of(const QByteArray &head);
    // The number at at in file (a plain file's sample, a size), past any space before it, at
    // moved past it; -1 where none stands there. One past INT_MAX stops being read there.
    static qint64 numberAt(const QByteArray &file, qsizetype &at);
};
