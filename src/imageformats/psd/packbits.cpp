/*
 * Decodes PackBits. A header byte n from 0 to 127 copies the next n+1 bytes, one from -1 to -127
 * repeats the next byte 1-n times, and -128 is skipped. Decoding stops as soon as the output is
 * full.
 */
#include "imageformats/psd/packbits.h"

#include <cstring>

qint64 unpackBits(const uchar *input, qint64 inputSize, uchar *output, qint64 outputSize)
{
    qint64 in = 0;
    qint64 out = 0;
    while (out < outputSize) {
        if (in >= inputSize)
            return -1;
        const int n = static_cast<signed char>(input[in++]);
        if (n >= 0) {
            const qint64 count = n + 1;
            if (count > inputSize - in || count > outputSize - out)
                return -1;
            std::memcpy(output + out, input + in, size_t(count));
            in += count;
            out += count;
        } else if (n != -128) {
            // For example, n = -3 repeats one byte 1 - (-3) = 4 times.
            const qint64 count = 1 - n;
            if (in >= inputSize || count > outputSize - out)
                return -1;
            std::memset(output + out, input[in++], size_t(count));
            out += count;
        }
    }
    return in;
}
