// Writes the fuzzing seed corpus: a few small, valid files per format, each exercising a
// different path of its reader (colour modes, compression, frame operations, preview choice).
// Usage: fuzz_makeseeds OUTPUT_FOLDER  (makes OUTPUT_FOLDER/<target>/...)
#include "formatfixtures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <avif/avif.h>

#include <cstdio>
#include <cstring>

using namespace FormatFixtures;

namespace {

// Output folder from the command line; main sets it before any seed is written, and every seed
// lands in a subfolder of it named after its target.
QString g_root;

// Creates the target's subfolder and writes the bytes; an empty byte array counts as failure, so a
// builder that produced nothing is reported on stderr instead of leaving an empty seed.
bool write(const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(g_root + "/" + target);
    QFile file(g_root + "/" + target + "/" + name);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write seed %s/%s\n", qPrintable(target), qPrintable(name));
        return false;
    }
    return true;
}

// Red follows x, green follows y, blue is the low byte of x XOR y; with alpha, alpha is
// (x*8)&0xff, which wraps every 32 columns (x=31 gives 248, x=32 gives 0).
QImage pattern(int w, int h, bool alpha = false)
{
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 255 / w, y * 255 / h, (x ^ y) & 0xff,
                                       alpha ? (x * 8) & 0xff : 255));
    return image;
}

// Converts each frame to RGBA8888 and then to 8-bit YUV 4:2:0, and adds it with a duration of 1; a
// lone frame takes the single-image flag, several make a sequence. Any failed step returns an
// empty array, which write refuses.
QByteArray avifFile(const QList<QImage> &frames)
{
    avifEncoder *encoder = avifEncoderCreate();
    encoder->speed = AVIF_SPEED_FASTEST;
    bool ok = true;
    for (const QImage &source : frames) {
        const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
        avifImage *image = avifImageCreate(rgba.width(), rgba.height(), 8, AVIF_PIXEL_FORMAT_YUV420);
        avifRGBImage rgb;
        avifRGBImageSetDefaults(&rgb, image);
        rgb.format = AVIF_RGB_FORMAT_RGBA;
        // rgb only points into rgba's pixels, so rgba must outlive the conversion below.
        rgb.pixels = const_cast<uint8_t *>(rgba.constBits());
        rgb.rowBytes = uint32_t(rgba.bytesPerLine());
        // Once ok is false, later frames are neither converted nor added, though each created
        // image is still destroyed.
        ok = ok && avifImageRGBToYUV(image, &rgb) == AVIF_RESULT_OK
             && avifEncoderAddImage(encoder, image, 1,
                                    frames.size() > 1 ? AVIF_ADD_IMAGE_FLAG_NONE
                                                      : AVIF_ADD_IMAGE_FLAG_SINGLE)
                    == AVIF_RESULT_OK;
        avifImageDestroy(image);
    }
    avifRWData output = AVIF_DATA_EMPTY;
    QByteArray out;
    if (ok && avifEncoderFinish(encoder, &output) == AVIF_RESULT_OK)
        out = QByteArray(reinterpret_cast<const char *>(output.data), qsizetype(output.size));
    avifRWDataFree(&output);
    avifEncoderDestroy(encoder);
    return out;
}

bool psdSeeds()
{
    bool ok = true;
    // Builds count planes of size*depthBytes bytes each, offset by channel so that no two channels
    // hold the same bytes.
    const auto planes = [](int count, int size, int depthBytes) {
        QList<QByteArray> list;
        for (int c = 0; c < count; ++c) {
            QByteArray plane;
            for (int i = 0; i < size * depthBytes; ++i)
                plane += char((i * 7 + c * 31) & 0xff);
            list.append(plane);
        }
        return list;
    };
    // The base recipe is 12x6, so each plane holds 72 pixels; every later recipe copies a base and
    // changes only what differs.
    PsdRecipe rgb;
    rgb.width = 12;
    rgb.height = 6;
    rgb.planes = planes(3, 72, 1);
    ok &= write("psd", "rgb-raw.psd", psd(rgb));
    PsdRecipe rle = rgb;
    rle.compression = 1;
    rle.channels = 4;
    rle.planes = planes(4, 72, 1);
    ok &= write("psd", "rgba-rle.psd", psd(rle));
    PsdRecipe psb = rle;
    psb.version = 2;
    ok &= write("psd", "rgba-rle.psb", psd(psb));
    PsdRecipe grey16 = rgb;
    grey16.channels = 2;
    grey16.colorMode = 1;
    grey16.depth = 16;
    grey16.planes = planes(2, 72, 2);
    ok &= write("psd", "grey16.psd", psd(grey16));
    PsdRecipe cmyk = rle;
    cmyk.colorMode = 4;
    cmyk.channels = 5;
    cmyk.planes = planes(5, 72, 1);
    ok &= write("psd", "cmyka-rle.psd", psd(cmyk));
    // Lab keeps the three planes it copies from rgb.
    PsdRecipe lab = rgb;
    lab.colorMode = 9;
    ok &= write("psd", "lab.psd", psd(lab));
    PsdRecipe indexed = rgb;
    indexed.channels = 1;
    indexed.colorMode = 2;
    indexed.colorModeData = QByteArray(768, 'p');
    indexed.planes = planes(1, 72, 1);
    ok &= write("psd", "indexed.psd", psd(indexed));
    PsdRecipe bitmap = rgb;
    bitmap.channels = 1;
    bitmap.colorMode = 0;
    bitmap.depth = 1;
    bitmap.width = 13;
    // At one bit per pixel, 13 pixels round up to 2 bytes a row, and 6 rows make the 12 bytes
    // asked for here.
    bitmap.planes = planes(1, 12, 1);
    ok &= write("psd", "bitmap.psd", psd(bitmap));
    return ok;
}

bool apngSeeds()
{
    bool ok = true;
    ApngRecipe recipe;
    recipe.canvas = QSize(16, 12);
    recipe.frames.append({pattern(16, 12, true)});
    // Six 8x6 frames, placed at (i, i). Dispose cycles 0,1,2; blend is 0 for the first three and 1
    // after; odd frames get a delay denominator of 0. For example, i=4 gives dispose 1, blend 1
    // and a delay of 4/100.
    for (int i = 0; i < 6; ++i) {
        ApngFrameRecipe frame{pattern(8, 6, true), i, i};
        frame.dispose = quint8(i % 3);
        frame.blend = quint8((i / 3) % 2);
        frame.delayNum = quint16(i);
        frame.delayDen = quint16(i % 2 ? 0 : 100);
        recipe.frames.append(frame);
    }
    ok &= write("apng", "operations.png", apng(recipe));
    ApngRecipe hidden;
    hidden.canvas = QSize(8, 8);
    // The canvas-sized default image is set apart from the two animation frames; the second frame
    // is 4x4 at (4, 4).
    hidden.hiddenDefault = pattern(8, 8);
    hidden.frames.append({pattern(8, 8, true)});
    hidden.frames.append({pattern(4, 4, true), 4, 4});
    hidden.playCount = 3;
    ok &= write("apng", "hidden-default.png", apng(hidden));
    // A plain PNG without animation data; the buffer closes at the end of the block, before still
    // is written.
    QByteArray still;
    {
        QBuffer buffer(&still);
        buffer.open(QIODevice::WriteOnly);
        pattern(9, 7).save(&buffer, "PNG");
    }
    ok &= write("apng", "still.png", still);
    return ok;
}

bool rawSeeds()
{
    bool ok = true;
    DngRecipe plain;
    plain.rawSize = QSize(16, 12);
    plain.preview = pattern(8, 6);
    ok &= write("raw", "preview.dng", dng(plain));
    DngRecipe turned = plain;
    turned.orientation = 6;
    // The preview is larger than the 16x12 raw size, while the first seed's preview is smaller.
    turned.preview = pattern(24, 18);
    ok &= write("raw", "turned.dng", dng(turned));
    DngRecipe bare = plain;
    bare.preview = QImage();
    ok &= write("raw", "no-preview.dng", dng(bare));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Returns 2 on wrong usage, 1 when any seed could not be written, and 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // If psdSeeds fails, the && skips the APNG and raw seeds, but each &= below still calls write,
    // so the HEIF and AVIF seeds are always attempted.
    bool ok = psdSeeds() && apngSeeds() && rawSeeds();
    ok &= write("heif", "one.heic", heif({pattern(64, 64)}));
    ok &= write("heif", "two.heic", heif({pattern(64, 64), pattern(32, 48, true)}, 6, 6));
    ok &= write("avif", "still.avif", avifFile({pattern(32, 24)}));
    ok &= write("avif", "alpha.avif", avifFile({pattern(16, 16, true)}));
    ok &= write("avif", "sequence.avif", avifFile({pattern(16, 16), pattern(16, 16, true)}));
    return ok ? 0 : 1;
}
