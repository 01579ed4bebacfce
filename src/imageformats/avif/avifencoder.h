#pragma once

#include <QByteArray>

class QImage;

// Encodes one still picture as an AVIF file through libavif's AV1 encoder: 8 bits per channel,
// full range, the alpha channel kept when the picture has one. Pictures saved at quality 90 and
// above keep full colour resolution (4:4:4); below that colour is sampled at half resolution
// (4:2:0), where the eye misses it and the file is much smaller.
class AvifEncoder
{
public:
    // The quality of a picture saved without one: the same as the program's other lossy formats.
    static constexpr int defaultQuality = 95;
    // From this quality on, colour keeps full resolution.
    static constexpr int fullChromaQuality = 90;

    // True when libavif was built with an AV1 encoder; without one nothing can be written.
    static bool isAvailable();

    // The AV1 quantizer (0 best to 63 worst) used for a quality from 0 (worst) to 100 (best);
    // a negative quality means the default, one above 100 is 100.
    static int quantizerFor(int quality);

    // The AVIF file of image at quality (see quantizerFor), or an empty array, with a warning,
    // when the picture is null or the encoder fails.
    static QByteArray encode(const QImage &image, int quality);
};
