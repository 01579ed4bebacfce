#pragma once

#include <QtGlobal>

// Expands PackBits-compressed bytes into exactly outputSize bytes at output. Answers the number
// of input bytes used, or -1 when the input ends first or a run would write past the output.
qint64 unpackBits(const uchar *input, qint64 inputSize, uchar *output, qint64 outputSize);
