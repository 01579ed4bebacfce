#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QSize>

// Files of the formats the compiled-in plugins read, written byte by byte where no tool makes
// exactly the case a test needs. Qt, zlib and libheif only: the fuzzing seed maker and the benchmarks build it too.
namespace FormatFixtures {

// A number as its big-endian bytes.
QByteArray be16(quint16 value);
QByteArray be32(quint32 value);

struct ApngFrameRecipe
{
    QImage image; // Format_ARGB32; its size is the frame's region size
    int x = 0;
    int y = 0;
    quint16 delayNum = 1;
    quint16 delayDen = 10;
    quint8 dispose = 0;
    quint8 blend = 0;
};

struct ApngRecipe
{
    QSize canvas;
    QList<ApngFrameRecipe> frames;
    // The default image (IDAT) is not part of the animation: it holds this picture instead.
    QImage hiddenDefault;
    quint32 playCount = 0;
    int declaredFrames = -1; // -1: the number of frames
    bool actlAfterIdat = false;
};

// An animated PNG following recipe, its chunks laid out as the format requires.
QByteArray apng(const ApngRecipe &recipe);

// One PNG chunk: length, type, data and CRC.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data);

// The IDAT payload (zlib stream) of image saved as an 8-bit RGBA PNG.
QByteArray pngImageData(const QImage &image);

// The chunks of a PNG file: type and data, in order (the signature is skipped).
QList<QPair<QByteArray, QByteArray>> pngChunks(const QByteArray &png);

struct DngRecipe
{
    QSize rawSize{64, 48};       // even
    quint16 rawValue = 1200;     // every CFA sample, of 4095
    quint16 redSiteValue = 0;    // not 0: the red samples (top left of each 2 x 2) hold this
    QImage sensor;               // not null: each CFA sample is the grey level here times 16
    QImage preview;              // 8-bit RGB preview in IFD0; null for none
    quint16 orientation = 1;     // TIFF orientation
    int previewBits = 8;         // 8, or 16: each sample v stored as v * 256 + 0x11
    bool jpegPreview = false;    // the preview stored as a baseline JPEG instead
    QSize pixelScale{1, 1};      // how much wider and taller each pixel is shown (DefaultScale)
};

// A small DNG: IFD0 holds the preview and the camera description, a SubIFD the 16-bit CFA
// data (RGGB), white level 4095.
QByteArray dng(const DngRecipe &recipe);

struct PsdRecipe
{
    quint16 version = 1;
    quint16 channels = 3;
    quint32 width = 4;
    quint32 height = 2;
    quint16 depth = 8;
    quint16 colorMode = 3;
    QByteArray colorModeData;
    quint16 compression = 0;
    QList<QByteArray> planes; // one per channel, rows of samples (uncompressed)
};

// A HEIF file holding one HEVC-coded image per picture (the first is the primary), libheif
// made. orientation (1 to 8, as in EXIF) becomes the file's rotation and mirror boxes; when
// exifOrientation is not 0 the file also carries EXIF metadata with that orientation tag. The
// primary gets the thumbnail described, when there is one.
struct HeifThumbnail
{
    QImage picture;      // null for none; scaled by libheif to fit box
    int box = 0;         // smaller than the picture's longer side
    int orientation = 0; // its rotation and mirror boxes, as orientation above; 0: the primary's
};
QByteArray heif(const QList<QImage> &pictures, int orientation = 1, int exifOrientation = 0,
                const HeifThumbnail &thumbnail = {});

// A picture whose quarters have four grey levels (light to dark: top left, top right, bottom
// left, bottom right), so that any turn or mirror shows.
QImage quarters(QSize size);

// The quarters of picture, numbered 0 top left to 3 bottom right, from the lightest to the
// darkest.
QList<int> quartersByLightness(const QImage &picture);

// A PSD or PSB file with no resources and no layers; PackBits compression packs every row as
// literal runs (or a repeat run for constant rows).
QByteArray psd(const PsdRecipe &recipe);

// The plain PackBits form of bytes: literal runs of up to 128 bytes.
QByteArray packBits(const QByteArray &bytes);

} // namespace FormatFixtures

Q_DECLARE_METATYPE(FormatFixtures::PsdRecipe)
