#pragma once

#include <QByteArray>

#include <optional>

// The run-length coding of an Apple icon's colour channels (its 16 to 128 pixel sizes and its
// ARGB ones): a byte under 128 is followed by that many plus one bytes as they are, any other
// byte by one byte that repeats that many less 125 times. Each channel is coded whole, one after
// another.
namespace IcnsRle {

// The total bytes of the channels coded in data, one after another; nothing where data ends
// first or codes more than total. Bytes after the last channel are no picture and are passed by.
std::optional<QByteArray> decode(const char *data, qsizetype size, qsizetype total);

// One channel, coded.
QByteArray encode(const char *channel, qsizetype size);

} // namespace IcnsRle
