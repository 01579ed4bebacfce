#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

#include <array>
#include <optional>

// JPEG fixtures made and read by libjpeg itself: files of four components (CMYK, YCCK) as
// prepress programs write them, quantisation tables no encoder writes, and what a file's header
// and samples hold. Four components are held in a QImage of Format_RGBA8888, whose bytes lie in
// memory as C, M, Y, K: a QImage turns, mirrors and crops them as it does colours.
namespace JpegCoding {

// How a picture of four components is written.
struct Inks {
    // Stored as YCCK (colour differences and black), else as CMYK.
    bool ycck = false;
    // With libjpeg's Adobe segment; a YCCK file always has one.
    bool adobe = true;
    // The samples stored as 255 less the ink, as Photoshop stores them.
    bool inverted = false;
    bool progressive = false;
    int quality = 90;
    // Each component's sampling; empty: one sample a pixel for each.
    QList<QSize> sampling;
};

// A CMYK picture of size: gradients in C, M and K under noise in Y, the same for the same size.
QImage inkPicture(QSize size);

// inks, a picture of four components, encoded as told; empty where libjpeg fails.
QByteArray encodeInks(const QImage &inks, const Inks &how);

// The picture of jpeg decoded as CMYK by libjpeg (YCCK converted, nothing inverted); null where
// libjpeg fails or warns.
QImage decodeInks(const QByteArray &jpeg);

// What a JPEG's header says.
struct Header {
    QSize size;
    int colours = 0; // J_COLOR_SPACE
    int components = 0;
    bool adobe = false;
    int adobeTransform = -1;
    bool progressive = false;
    // Each component's quantisation table, row by row.
    QList<std::array<int, 64>> tables;
};
std::optional<Header> headerOf(const QByteArray &jpeg);

// jpeg with value at position (in the stored, zigzag order) of its quantisation table id, that
// table written with 16-bit values where value needs them or wide says so; empty where jpeg has
// no such table.
QByteArray withQuantValue(const QByteArray &jpeg, int id, int position, int value, bool wide = false);

// The standard luminance and chrominance tables at quality, row by row, as libjpeg makes them
// for a baseline file.
std::array<int, 64> standardTable(bool chrominance, int quality);

// The peak signal-to-noise ratio of b against a, in dB, over every byte of their pixels: two
// pictures of the same size and format.
double psnr(const QImage &a, const QImage &b);

// The JPEG of jpeg with the first block's first horizontal coefficient set to value, coded
// arithmetically, which codes any value (libjpeg reads it without a word, but a Huffman coding
// has no code for a value beyond its range); false on failure.
bool withCoefficient(const QByteArray &jpeg, int value, QByteArray *result);

// The JFIF headers, other APP0 segments and EXIF segments at a JPEG's head, in their order
// ("JFIF", "APP0", "EXIF"), the one that starts right after the file's start marked "first".
QStringList headOf(const QByteArray &jpeg);

} // namespace JpegCoding
