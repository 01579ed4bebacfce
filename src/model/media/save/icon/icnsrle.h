#pragma once

#include <QByteArray>

#include <optional>

// The run-length coding of an Apple icon's colour channels (its 16 to 128 pixel sizes and its
// ARGB ones): a byte under 128 is followed by that many plus one bytes as they are, any other
// byte by one byte that repeats that many less 125 times. Each channel is coded whole, one after
// another.
namespace IcnsRle {

// The channels coded in data, of channelBytes each, one after another; nothing where data
// ends first or a run goes on past the end of its channel (readers differ in where they take
// the rest of it). Bytes after the last channel are no picture and are passed by.
std::optional<QByteArray> decode(const char *data, qsizetype size, qsizetype channelBytes, int channels);

// One channel, coded.
QByteArray encode(const char *channel, qsizetype size);

} // namespace IcnsRle
