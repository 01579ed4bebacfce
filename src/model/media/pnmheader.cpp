/*
 * Parses the text header of a PBM, PGM or PPM file: 'P' and a digit, then width, height and,
 * except for bitmaps, maxval as decimal numbers between spaces and '#' comments. It keeps the
 * comments and where the samples begin. numberAt also reads a plain file's samples, and bits() and
 * leastRasterBytes() derive sizes from the parsed fields.
 */
#include "model/media/pnmheader.h"

#include <climits>
#include <limits>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

qint64 PnmHeader::numberAt(const QByteArray &file, qsizetype &at)
{
    while (at < file.size() && isSpace(file[at]))
        ++at;
    if (at >= file.size() || !isDigit(file[at]))
        return -1;
    qint64 value = 0;
    // The test comes before each digit, so reading goes one digit past INT_MAX at most and stays
    // within 64 bits. For example, 99999999999 stops after ten digits at 9999999999, and the last
    // digit stays unread.
    while (at < file.size() && isDigit(file[at]) && value <= INT_MAX)
        value = value * 10 + (file[at++] - '0');
    return value;
}

int PnmHeader::bits() const
{
    if (bitmap())
        return 1;
    int bits = 1;
    // For example, maxval 255 gives 8 bits, 256 gives 9 and 65535 gives 16.
    while ((1 << bits) - 1 < maxval)
        ++bits;
    return bits;
}

qint64 PnmHeader::leastRasterBytes() const
{
    // Sides near 2^31 take more bytes than 64 bits count, and so more than any file holds.
    constexpr qint64 kMostPixels = std::numeric_limits<qint64>::max() / 6;
    const qint64 pixels = qint64(width) * height;
    // Dividing by 6, the most bytes a pixel takes (three channels of two bytes), keeps every
    // product below from overflowing.
    if (pixels > kMostPixels)
        return std::numeric_limits<qint64>::max();
    if (plain())
        return bitmap() ? pixels : pixels * channels() * 2 - 1;
    if (bitmap())
        return (qint64(width) + 7) / 8 * height;
    return pixels * channels() * (maxval > 255 ? 2 : 1);
}

std::optional<PnmHeader> PnmHeader::of(const QByteArray &head)
{
    if (head.size() < 3 || head[0] != 'P' || head[1] < '1' || head[1] > '6')
        return std::nullopt;
    PnmHeader header;
    header.kind = head[1] - '0';
    qsizetype at = 2;
    // maxval starts at 1 so that a bitmap, whose header has none, keeps 1.
    int values[3] = {0, 0, 1};
    const int count = header.bitmap() ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        for (;;) {
            if (at >= head.size())
                return std::nullopt;
            if (head[at] == '#') {
                qsizetype end = at + 1;
                while (end < head.size() && head[end] != '\n' && head[end] != '\r')
                    ++end;
                header.comments << head.mid(at + 1, end - at - 1);
                at = end;
            } else if (isSpace(head[at])) {
                ++at;
            } else {
                break;
            }
        }
        const qint64 value = numberAt(head, at);
        // Zero values are refused, and so is a number that numberAt stopped reading past INT_MAX.
        if (value <= 0 || value > INT_MAX)
            return std::nullopt;
        values[i] = int(value);
    }
    if (at >= head.size() || values[2] > 65535)
        return std::nullopt;
    // One space ends the header, or a comment right after the last number (as Qt's reader takes
    // it, to the end of its line); the samples follow.
    if (head[at] == '#') {
        const qsizetype end = head.indexOf('\n', at + 1);
        if (end < 0)
            return std::nullopt;
        header.comments << head.mid(at + 1, end - at - 1);
        at = end;
    } else if (!isSpace(head[at])) {
        return std::nullopt;
    }
    header.width = values[0];
    header.height = values[1];
    header.maxval = values[2];
    // Steps past the one space, or past the newline that ends the comment.
    header.rasterAt = at + 1;
    return header;
}
