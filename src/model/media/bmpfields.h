#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>

class QImage;

// How a BMP file lays out its pixels, as its headers say: the header's kind (by its size), the
// bits a pixel takes, the compression, and for pixels of 16 and 32 bits the bit fields each
// colour and the alpha take in them. Qt's reader takes a field of fewer than 8 bits to the top
// of its 8 bits and no further (five bits of white, 31, become 248, a four-bit alpha of 15
// becomes 240): widen() takes such a picture to full range, each field's bits repeated below
// themselves (v << 3 | v >> 2 for five bits), so white stays white and opaque stays opaque.
struct BmpFields {
    enum Field { Red, Green, Blue, Alpha };

    // The sizes of the headers: OS/2's first, Windows' first and those that add colour masks,
    // an alpha mask, a colour space and a profile.
    static constexpr quint32 kCoreHeader = 12;
    static constexpr quint32 kInfoHeader = 40;
    static constexpr quint32 kV5Header = 124;
    static constexpr qsizetype kFileHeader = 14;
    // As many bytes of a file as the headers and the masks after the oldest of them take.
    static constexpr qsizetype kHeadBytes = kFileHeader + kV5Header;

    static constexpr quint32 kRgb = 0;
    static constexpr quint32 kBitfields = 3;
    static constexpr quint32 kAlphaBitfields = 6;

    quint32 header = 0;
    // The picture's sides as the header gives them (a negative height: rows from the top down),
    // and where its pixels start.
    qint64 width = 0;
    qint64 height = 0;
    quint32 pixelsAt = 0;
    int bits = 0;
    quint32 compression = kRgb;
    // The fields of a pixel of 16 or 32 bits (all zero for other pixels; no alpha: zero).
    std::array<quint32, 4> masks {};

    // The fields of the file whose first bytes are head (kHeadBytes, or all of a shorter file);
    // nothing where it is no BMP or its header is cut short.
    static std::optional<BmpFields> of(const QByteArray &head);

    // The number of bits in mask, which must be one run of them: 0 for no field, -1 where the
    // bits are not one run.
    static int widthOf(quint32 mask);
    // Where mask's run of bits starts.
    static int shiftOf(quint32 mask);
    // value, a field of width bits (1 to 8), at full range in 8 bits: its bits repeated below
    // themselves.
    static int widened(quint32 value, int width);

    // The fewest bytes the pixels take: their rows as laid out, where they are not compressed;
    // 0 where they are (a run-length code may cover a whole picture in a few bytes).
    qint64 leastPixelBytes() const;

    // Of the colour fields, the widest; 0 where the pixels have none (a palette's or 24 bits').
    int widestColour() const;
    // Some field is of 1 to 7 bits, every field one run of 8 at most: Qt's reader reads it short
    // of full range, and widen() takes it there.
    bool readShort() const;

    // picture, read from this file by Qt's reader, with every field of fewer than 8 bits taken
    // to full range; nothing changes where the fields are not readShort() or the picture is not
    // of 32 bits a pixel as Qt's reader makes it.
    void widen(QImage &picture) const;
};
