#pragma once

#include <QtGlobal>

#include <avif/avif.h>

#include <cstdint>

// libavif's view of a QImage's 32-bit pixels (Format_RGB32 or Format_ARGB32: B, G, R, A bytes
// in memory on little-endian machines) for the given AVIF picture's size.
inline avifRGBImage avifPixelsOf(const avifImage *picture, uchar *bits, qsizetype bytesPerLine)
{
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, picture);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    rgb.format = AVIF_RGB_FORMAT_BGRA;
#else
    rgb.format = AVIF_RGB_FORMAT_ARGB;
#endif
    rgb.depth = 8;
    rgb.pixels = bits;
    rgb.rowBytes = uint32_t(bytesPerLine);
    return rgb;
}
