/*
 * Packs and unpacks the run-length coding of ICNS channels: a control byte below 0x80 is followed
 * by control+1 bytes as they are, and one from 0x80 up repeats its next byte control−0x80+3 times.
 * decode reads every channel in turn from one stream; encode packs a single channel.
 */
#include "model/media/save/icon/icnsrle.h"

namespace IcnsRle {

namespace {

constexpr int kLongestLiteral = 128;
constexpr int kShortestRun = 3;
constexpr int kLongestRun = 130;

} // namespace

// Gives nullopt when the stream ends before each channel has its channelBytes, or when a count
// would run past the channel or the stream; bytes after the last channel are ignored.
std::optional<QByteArray> decode(const char *data, qsizetype size, qsizetype channelBytes, int channels)
{
    QByteArray out;
    out.reserve(channelBytes * channels);
    qsizetype at = 0;
    for (int channel = 0; channel < channels; ++channel) {
        const qsizetype end = out.size() + channelBytes;
        while (out.size() < end) {
            if (at >= size)
                return std::nullopt;
            const auto control = quint8(data[at++]);
            const bool literal = control < 0x80;
            const qsizetype count = literal ? control + 1 : control - 0x80 + kShortestRun;
            if (count > end - out.size() || (literal ? count > size - at : at >= size))
                return std::nullopt;
            if (literal)
                out.append(data + at, count);
            else
                out.append(count, data[at]);
            at += literal ? count : 1;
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
            // A run of 5 bytes gives control 0x82.
            out.append(char(0x80 + run - kShortestRun));
            out.append(channel[at]);
            at += run;
            continue;
        }
        // Bytes as they are, up to the next run worth coding.
        qsizetype literal = 0;
        // Stops at 128 bytes or where three equal bytes begin, so a repeated pair stays inside the
        // literal.
        while (at + literal < size && literal < kLongestLiteral && runAt(at + literal) < kShortestRun)
            ++literal;
        out.append(char(literal - 1));
        out.append(channel + at, literal);
        at += literal;
    }
    return out;
}

} // namespace IcnsRle
