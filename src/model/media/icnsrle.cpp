/*
 * Decodes and encodes the byte-run coding of icon colour channels. decode expands control bytes
 * until exactly total bytes are out, and refuses data that ends early or overshoots. encode writes
 * runs of three to 130 equal bytes, and stretches of up to 128 bytes as they are between them.
 */
#include "model/media/icnsrle.h"

namespace IcnsRle {

namespace {

constexpr int kLongestLiteral = 128;
constexpr int kShortestRun = 3;
constexpr int kLongestRun = 130;

} // namespace

std::optional<QByteArray> decode(const char *data, qsizetype size, qsizetype total)
{
    QByteArray out;
    out.reserve(total);
    qsizetype at = 0;
    while (out.size() < total) {
        if (at >= size)
            return std::nullopt;
        const auto control = quint8(data[at++]);
        if (control < 0x80) {
            const qsizetype count = control + 1;
            // count is at most 128 and is checked against both the bytes left in data and the room
            // left before total.
            if (count > size - at || count > total - out.size())
                return std::nullopt;
            out.append(data + at, count);
            at += count;
        } else {
            // 0x80 codes a run of 3 and 0xff a run of 130: 0x85 gives 5 + 3 = 8 copies.
            const qsizetype count = control - 0x80 + kShortestRun;
            if (at >= size || count > total - out.size())
                return std::nullopt;
            out.append(count, data[at++]);
        }
    }
    return out;
}

QByteArray encode(const char *channel, qsizetype size)
{
    QByteArray out;
    qsizetype at = 0;
    const auto runAt = [&](qsizetype from) {
        qsizetype run = 1;
        while (from + run < size && run < kLongestRun && channel[from + run] == channel[from])
            ++run;
        return run;
    };
    while (at < size) {
        const qsizetype run = runAt(at);
        if (run >= kShortestRun) {
            out.append(char(0x80 + run - kShortestRun));
            out.append(channel[at]);
            at += run;
            continue;
        }
        // Bytes as they are, up to the next run worth coding.
        qsizetype literal = 0;
        // A literal stops before any position where a run of three begins, so that run is coded on
        // the next turn; "abccc" gives 0x01 'a' 'b', then 0x80 'c'.
        while (at + literal < size && literal < kLongestLiteral && runAt(at + literal) < kShortestRun)
            ++literal;
        out.append(char(literal - 1));
        out.append(channel + at, literal);
        at += literal;
    }
    return out;
}

} // namespace IcnsRle
