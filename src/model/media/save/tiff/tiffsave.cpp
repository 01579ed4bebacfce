#include "model/media/save/tiff/tiffsave.h"

#include "model/logging.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/save/tiff/tiffgeoreference.h"
#include "model/media/save/tiff/tiffmemory.h"
#include "model/media/save/tiff/tifftags.h"
#include "model/media/metadata/xmptext.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace TiffSave {

namespace {

using FormatKeeping::Holdings;
using FormatKeeping::Request;
using FormatKeeping::Written;
using Held = MetadataShortfall::Held;
using Helds = MetadataShortfall::Helds;
using Part = MetadataShortfall::Part;

constexpr uint32_t kPhotoshop = 34377;
constexpr uint32_t kImageSourceData = 37724;
constexpr uint32_t kPixelXDimension = 40962;
constexpr uint32_t kPixelYDimension = 40963;
// Free space of the old file, an old-style JPEG's stream, a DNG's global parameters: places in
// the file read, which a written file does not have.
constexpr uint32_t kPlacesInFile[] = {288, 289, 400, 513, 514, TIFFTAG_EXIFIFD, TIFFTAG_GPSIFD,
                                      TIFFTAG_INTEROPERABILITYIFD};
// A page's samples decoded at once, at most; a page Qt's reader showed is far smaller.
constexpr uint64_t kMaxRasterBytes = uint64_t(1) << 31;
constexpr int kMaxPages = 65536;

bool pointsIntoFile(const TiffTags::Value &value)
{
    return value.type == TIFF_IFD || value.type == TIFF_IFD8
           || std::find(std::begin(kPlacesInFile), std::end(kPlacesInFile), value.tag) != std::end(kPlacesInFile);
}

// The layout of a page's picture, as its directory states it.
struct Layout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 1;
    uint16_t samples = 1;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t compression = COMPRESSION_NONE;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    uint16_t subfileType = 0;
    uint16_t extraCount = 0;
    uint16_t alphaKind = 0;
    uint16_t subsamplingX = 1;
    uint16_t subsamplingY = 1;
    bool tiled = false;
    uint32_t rowsPerStrip = 0;
    uint32_t tileWidth = 0;
    uint32_t tileLength = 0;
    uint16_t subDirectories = 0;
};

Layout layoutOf(TIFF *tiff)
{
    Layout layout;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &layout.compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &layout.planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &layout.sampleFormat);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric))
        layout.photometric = layout.samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    uint32_t subfileType = 0;
    TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &subfileType);
    layout.subfileType = uint16_t(subfileType & 0xffff);
    uint16_t *extras = nullptr;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &layout.extraCount, &extras);
    if (layout.extraCount > 0 && extras)
        layout.alphaKind = extras[0];
    TIFFGetFieldDefaulted(tiff, TIFFTAG_YCBCRSUBSAMPLING, &layout.subsamplingX, &layout.subsamplingY);
    layout.tiled = TIFFIsTiled(tiff);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &layout.rowsPerStrip);
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &layout.tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &layout.tileLength);
    uint64_t *subDirectories = nullptr;
    TIFFGetField(tiff, TIFFTAG_SUBIFD, &layout.subDirectories, &subDirectories);
    return layout;
}

bool knows(TIFF *tiff, uint32_t tag)
{
    return TIFFFindField(tiff, tag, TIFF_ANY) != nullptr;
}

// Copies the tag of one value of type T, where from holds it and to knows it.
template<typename T, typename Passed = T>
void copyValue(TIFF *from, TIFF *to, uint32_t tag)
{
    T value {};
    if (knows(to, tag) && TIFFGetField(from, tag, &value))
        TIFFSetField(to, tag, Passed(value));
}

void copyPair(TIFF *from, TIFF *to, uint32_t tag)
{
    uint16_t first = 0, second = 0;
    if (TIFFGetField(from, tag, &first, &second))
        TIFFSetField(to, tag, int(first), int(second));
}

void copyText(TIFF *from, TIFF *to, uint32_t tag)
{
    const char *text = nullptr;
    if (knows(to, tag) && TIFFGetField(from, tag, &text) && text)
        TIFFSetField(to, tag, text);
}

// The tags of the picture's layout and of its coding, which libtiff keeps apart from the others:
// the page's own, at size, and upright where it is the edited page.
void copyLayoutTags(TIFF *from, TIFF *to, const Layout &layout, QSize size, bool edited)
{
    TIFFSetField(to, TIFFTAG_COMPRESSION, int(layout.compression));
    TIFFSetField(to, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
    TIFFSetField(to, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
    for (const uint32_t tag : {TIFFTAG_BITSPERSAMPLE, TIFFTAG_SAMPLESPERPIXEL, TIFFTAG_PHOTOMETRIC, TIFFTAG_PLANARCONFIG,
                               TIFFTAG_FILLORDER, TIFFTAG_SAMPLEFORMAT, TIFFTAG_THRESHHOLDING, TIFFTAG_MINSAMPLEVALUE,
                               TIFFTAG_MAXSAMPLEVALUE, TIFFTAG_RESOLUTIONUNIT, TIFFTAG_YCBCRPOSITIONING})
        copyValue<uint16_t, int>(from, to, tag);
    uint16_t orientation = 0;
    if (TIFFGetField(from, TIFFTAG_ORIENTATION, &orientation))
        TIFFSetField(to, TIFFTAG_ORIENTATION, edited ? int(ORIENTATION_TOPLEFT) : int(orientation));
    uint16_t extraCount = 0;
    uint16_t *extras = nullptr;
    if (TIFFGetField(from, TIFFTAG_EXTRASAMPLES, &extraCount, &extras) && extraCount > 0)
        TIFFSetField(to, TIFFTAG_EXTRASAMPLES, int(extraCount), extras);
    copyValue<uint32_t>(from, to, TIFFTAG_SUBFILETYPE);
    for (const uint32_t tag : {TIFFTAG_XRESOLUTION, TIFFTAG_YRESOLUTION, TIFFTAG_XPOSITION, TIFFTAG_YPOSITION})
        copyValue<float, double>(from, to, tag);
    for (const uint32_t tag : {TIFFTAG_PAGENUMBER, TIFFTAG_HALFTONEHINTS, TIFFTAG_YCBCRSUBSAMPLING})
        copyPair(from, to, tag);
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (TIFFGetField(from, TIFFTAG_COLORMAP, &red, &green, &blue))
        TIFFSetField(to, TIFFTAG_COLORMAP, red, green, blue);
    // One curve, or three where the page has three colour samples.
    uint16_t *curves[3] = {nullptr, nullptr, nullptr};
    if (TIFFGetField(from, TIFFTAG_TRANSFERFUNCTION, &curves[0], &curves[1], &curves[2]))
        TIFFSetField(to, TIFFTAG_TRANSFERFUNCTION, curves[0], curves[1], curves[2]);
    float *referenceBlackWhite = nullptr;
    if (TIFFGetField(from, TIFFTAG_REFERENCEBLACKWHITE, &referenceBlackWhite))
        TIFFSetField(to, TIFFTAG_REFERENCEBLACKWHITE, referenceBlackWhite);
    // The coding's own tags, known once the compression is set.
    copyValue<uint16_t, int>(from, to, TIFFTAG_PREDICTOR);
    copyValue<uint16_t, int>(from, to, TIFFTAG_CLEANFAXDATA);
    for (const uint32_t tag : {TIFFTAG_GROUP3OPTIONS, TIFFTAG_GROUP4OPTIONS, TIFFTAG_BADFAXLINES,
                               TIFFTAG_CONSECUTIVEBADFAXLINES, TIFFTAG_FAXRECVPARAMS, TIFFTAG_FAXRECVTIME})
        copyValue<uint32_t>(from, to, tag);
    copyText(from, to, TIFFTAG_FAXSUBADDRESS);
    copyText(from, to, TIFFTAG_FAXDCS);
}

// The strips or tiles a written page is cut into: the page's own, a page of one strip staying
// one strip at its new height.
void setPieces(TIFF *to, const Layout &layout, uint32_t height)
{
    if (layout.tiled) {
        TIFFSetField(to, TIFFTAG_TILEWIDTH, layout.tileWidth);
        TIFFSetField(to, TIFFTAG_TILELENGTH, layout.tileLength);
    } else {
        TIFFSetField(to, TIFFTAG_ROWSPERSTRIP, layout.rowsPerStrip >= layout.height ? height : layout.rowsPerStrip);
    }
}

// A page's samples, row by row, for each plane (one, or one per sample where the samples are
// stored apart).
struct Raster {
    uint32_t width = 0;
    uint32_t height = 0;
    int pixelBits = 0;
    uint64_t rowBytes = 0;
    std::vector<std::vector<uint8_t>> planes;

    bool make(uint32_t w, uint32_t h, int bits, int planeCount)
    {
        width = w;
        height = h;
        pixelBits = bits;
        rowBytes = (uint64_t(w) * uint64_t(bits) + 7) / 8;
        if (w == 0 || h == 0 || bits <= 0 || rowBytes * h * uint64_t(planeCount) > kMaxRasterBytes)
            return false;
        planes.assign(size_t(planeCount), std::vector<uint8_t>(size_t(rowBytes * h)));
        return true;
    }
    uint8_t *row(size_t plane, uint32_t y) { return planes[plane].data() + rowBytes * y; }
    const uint8_t *row(size_t plane, uint32_t y) const { return planes[plane].data() + rowBytes * y; }
};

int pixelBitsOf(const Layout &layout)
{
    return layout.bits * (layout.planar == PLANARCONFIG_SEPARATE ? 1 : layout.samples);
}

int planesOf(const Layout &layout)
{
    return layout.planar == PLANARCONFIG_SEPARATE ? layout.samples : 1;
}

// The page's samples as libtiff decodes them (a JPEG page's YCbCr as RGB).
std::optional<Raster> readRaster(TIFF *tiff, const Layout &layout)
{
    Raster raster;
    const int planes = planesOf(layout);
    if (!raster.make(layout.width, layout.height, pixelBitsOf(layout), planes))
        return std::nullopt;
    if (layout.tiled) {
        const uint64_t tileRowBytes = (uint64_t(layout.tileWidth) * uint64_t(raster.pixelBits) + 7) / 8;
        const uint64_t tileBytes = tileRowBytes * layout.tileLength;
        if (layout.tileWidth == 0 || layout.tileLength == 0 || uint64_t(TIFFTileRowSize64(tiff)) != tileRowBytes
            || uint64_t(TIFFTileSize64(tiff)) != tileBytes || tileBytes > kMaxRasterBytes)
            return std::nullopt;
        std::vector<uint8_t> tile(static_cast<size_t>(tileBytes));
        for (int plane = 0; plane < planes; ++plane) {
            for (uint32_t y = 0; y < layout.height; y += layout.tileLength) {
                for (uint32_t x = 0; x < layout.width; x += layout.tileWidth) {
                    const uint32_t index = TIFFComputeTile(tiff, x, y, 0, uint16_t(plane));
                    if (TIFFReadEncodedTile(tiff, index, tile.data(), tmsize_t(tileBytes)) != tmsize_t(tileBytes))
                        return std::nullopt;
                    const uint64_t at = uint64_t(x) * uint64_t(raster.pixelBits) / 8;
                    const uint64_t bytes = std::min(tileRowBytes, raster.rowBytes - at);
                    for (uint32_t row = 0; row < layout.tileLength && y + row < layout.height; ++row)
                        std::memcpy(raster.row(size_t(plane), y + row) + at, tile.data() + row * tileRowBytes, size_t(bytes));
                }
            }
        }
        return raster;
    }
    const uint32_t rows = std::max<uint32_t>(1, std::min(layout.rowsPerStrip, layout.height));
    const uint32_t stripsPerPlane = (layout.height + rows - 1) / rows;
    if (uint64_t(TIFFScanlineSize64(tiff)) != raster.rowBytes
        || uint64_t(TIFFNumberOfStrips(tiff)) != uint64_t(stripsPerPlane) * uint64_t(planes))
        return std::nullopt;
    for (int plane = 0; plane < planes; ++plane) {
        for (uint32_t strip = 0; strip < stripsPerPlane; ++strip) {
            const uint32_t first = strip * rows;
            const uint64_t bytes = uint64_t(std::min(rows, layout.height - first)) * raster.rowBytes;
            const tmsize_t read = TIFFReadEncodedStrip(tiff, uint32_t(plane) * stripsPerPlane + strip,
                                                       raster.row(size_t(plane), first), tmsize_t(bytes));
            if (read != tmsize_t(bytes))
                return std::nullopt;
        }
    }
    return raster;
}

bool bitAt(const uint8_t *row, uint64_t bit)
{
    return (row[bit / 8] >> (7 - bit % 8)) & 1;
}

void setBit(uint8_t *row, uint64_t bit, bool on)
{
    const uint8_t mask = uint8_t(0x80 >> (bit % 8));
    row[bit / 8] = on ? uint8_t(row[bit / 8] | mask) : uint8_t(row[bit / 8] & ~mask);
}

// The samples of the edited picture, of size, each taken from where map says it was stored.
std::optional<Raster> movedRaster(const Raster &stored, const TiffGeoreference::PixelMap &map, QSize size)
{
    Raster moved;
    if (!moved.make(uint32_t(size.width()), uint32_t(size.height()), stored.pixelBits, int(stored.planes.size())))
        return std::nullopt;
    // Every corner lies in the stored picture, and so does all between them.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                QPoint(size.width() - 1, size.height() - 1)}) {
        const int64_t u = int64_t(map.a) * corner.x() + int64_t(map.b) * corner.y() + map.c;
        const int64_t v = int64_t(map.d) * corner.x() + int64_t(map.e) * corner.y() + map.f;
        if (u < 0 || v < 0 || u >= int64_t(stored.width) || v >= int64_t(stored.height))
            return std::nullopt;
    }
    const int bits = stored.pixelBits;
    const bool rowsStay = map.a == 1 && map.b == 0 && map.d == 0 && (uint64_t(map.c) * uint64_t(bits)) % 8 == 0;
    for (size_t plane = 0; plane < stored.planes.size(); ++plane) {
        for (uint32_t y = 0; y < moved.height; ++y) {
            uint8_t *to = moved.row(plane, y);
            if (rowsStay) {
                const uint32_t v = uint32_t(map.e * int64_t(y) + map.f);
                std::memcpy(to, stored.row(plane, v) + uint64_t(map.c) * uint64_t(bits) / 8, size_t(moved.rowBytes));
                continue;
            }
            for (uint32_t x = 0; x < moved.width; ++x) {
                const uint64_t u = uint64_t(int64_t(map.a) * x + int64_t(map.b) * y + map.c);
                const uint32_t v = uint32_t(int64_t(map.d) * x + int64_t(map.e) * y + map.f);
                const uint8_t *from = stored.row(plane, v);
                if (bits % 8 == 0) {
                    std::memcpy(to + uint64_t(x) * uint64_t(bits / 8), from + u * uint64_t(bits / 8), size_t(bits / 8));
                } else {
                    for (int bit = 0; bit < bits; ++bit)
                        setBit(to, uint64_t(x) * uint64_t(bits) + uint64_t(bit), bitAt(from, u * uint64_t(bits) + uint64_t(bit)));
                }
            }
        }
    }
    return moved;
}

// Writes raster as the page's strips or tiles, cut as layout says.
bool writeRaster(TIFF *to, Raster &raster, const Layout &layout)
{
    const size_t planes = raster.planes.size();
    if (layout.tiled) {
        const uint64_t tileRowBytes = (uint64_t(layout.tileWidth) * uint64_t(raster.pixelBits) + 7) / 8;
        const uint64_t tileBytes = tileRowBytes * layout.tileLength;
        std::vector<uint8_t> tile(static_cast<size_t>(tileBytes));
        for (size_t plane = 0; plane < planes; ++plane) {
            for (uint32_t y = 0; y < raster.height; y += layout.tileLength) {
                for (uint32_t x = 0; x < raster.width; x += layout.tileWidth) {
                    std::fill(tile.begin(), tile.end(), 0);
                    const uint64_t at = uint64_t(x) * uint64_t(raster.pixelBits) / 8;
                    const uint64_t bytes = std::min(tileRowBytes, raster.rowBytes - at);
                    for (uint32_t row = 0; row < layout.tileLength && y + row < raster.height; ++row)
                        std::memcpy(tile.data() + row * tileRowBytes, raster.row(plane, y + row) + at, size_t(bytes));
                    const uint32_t index = TIFFComputeTile(to, x, y, 0, uint16_t(plane));
                    if (TIFFWriteEncodedTile(to, index, tile.data(), tmsize_t(tileBytes)) < 0)
                        return false;
                }
            }
        }
        return true;
    }
    uint32_t rows = 0;
    TIFFGetField(to, TIFFTAG_ROWSPERSTRIP, &rows);
    rows = std::max<uint32_t>(1, std::min(rows, raster.height));
    const uint32_t stripsPerPlane = (raster.height + rows - 1) / rows;
    for (size_t plane = 0; plane < planes; ++plane) {
        for (uint32_t strip = 0; strip < stripsPerPlane; ++strip) {
            const uint32_t first = strip * rows;
            const uint64_t bytes = uint64_t(std::min(rows, raster.height - first)) * raster.rowBytes;
            if (TIFFWriteEncodedStrip(to, uint32_t(plane) * stripsPerPlane + strip, raster.row(plane, first),
                                      tmsize_t(bytes))
                < 0)
                return false;
        }
    }
    return true;
}

// The samples of picture in the page's layout, where that layout holds them exactly: 8 or 16
// bits of grey, RGB or RGB with alpha. What the layout holds that the picture cannot is named
// in refused.
std::optional<Raster> rasterOfPicture(const QImage &picture, const Layout &layout, bool jpegColours, Helds &refused)
{
    const bool grey = layout.photometric == PHOTOMETRIC_MINISBLACK || layout.photometric == PHOTOMETRIC_MINISWHITE;
    const bool rgb = layout.photometric == PHOTOMETRIC_RGB || (jpegColours && layout.samples == 3);
    const int colours = layout.samples - layout.extraCount;
    const bool alpha = layout.extraCount == 1
                       && (layout.alphaKind == EXTRASAMPLE_ASSOCALPHA || layout.alphaKind == EXTRASAMPLE_UNASSALPHA);
    if ((layout.bits != 8 && layout.bits != 16) || layout.sampleFormat != SAMPLEFORMAT_UINT)
        refused |= Held::BitDepth;
    if (layout.photometric == PHOTOMETRIC_PALETTE)
        refused |= Held::Palette;
    else if (!(grey && colours == 1) && !(rgb && colours == 3))
        refused |= Held::ColourModel;
    if (layout.extraCount > 0 && !(alpha && rgb))
        refused |= Held::Alpha;
    if (refused)
        return std::nullopt;
    const bool wide = layout.bits == 16;
    QImage samples;
    if (grey) {
        samples = picture.convertToFormat(wide ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
        if (layout.photometric == PHOTOMETRIC_MINISWHITE)
            samples.invertPixels();
    } else if (!alpha) {
        samples = picture.convertToFormat(wide ? QImage::Format_RGBX64 : QImage::Format_RGB888);
    } else if (layout.alphaKind == EXTRASAMPLE_ASSOCALPHA) {
        samples = picture.convertToFormat(wide ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBA8888_Premultiplied);
    } else {
        samples = picture.convertToFormat(wide ? QImage::Format_RGBA64 : QImage::Format_RGBA8888);
    }
    if (samples.isNull())
        return std::nullopt;
    const int sampleBytes = layout.bits / 8;
    // RGBX64 holds a fourth sample the page does not.
    const int stride = grey ? 1 : (wide || alpha) ? 4 : 3;
    const bool separate = layout.planar == PLANARCONFIG_SEPARATE;
    Raster raster;
    if (!raster.make(uint32_t(samples.width()), uint32_t(samples.height()), pixelBitsOf(layout), planesOf(layout)))
        return std::nullopt;
    for (uint32_t y = 0; y < raster.height; ++y) {
        const uchar *line = samples.constScanLine(int(y));
        for (uint32_t x = 0; x < raster.width; ++x) {
            for (int sample = 0; sample < layout.samples; ++sample) {
                const uchar *from = line + (size_t(x) * stride + size_t(sample)) * sampleBytes;
                uint8_t *to = separate ? raster.row(size_t(sample), y) + size_t(x) * sampleBytes
                                       : raster.row(0, y) + (size_t(x) * layout.samples + size_t(sample)) * sampleBytes;
                std::memcpy(to, from, size_t(sampleBytes));
            }
        }
    }
    return raster;
}

// Copies the page's compressed strips or tiles as they stand.
bool copyPieces(TIFF *from, TIFF *to, qint64 fileSize)
{
    const bool tiled = TIFFIsTiled(from);
    const uint32_t count = tiled ? TIFFNumberOfTiles(from) : TIFFNumberOfStrips(from);
    // Each piece has its place in the file stated; more pieces than that could state are no file.
    if (uint64_t(count) > uint64_t(fileSize) / 4 + 1 || count != (tiled ? TIFFNumberOfTiles(to) : TIFFNumberOfStrips(to)))
        return false;
    std::vector<uint8_t> piece;
    for (uint32_t index = 0; index < count; ++index) {
        int failed = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(from, index, &failed);
        const uint64_t bytes = TIFFGetStrileByteCountWithErr(from, index, &failed);
        if (failed || offset > uint64_t(fileSize) || bytes > uint64_t(fileSize) - offset)
            return false;
        piece.resize(size_t(bytes));
        if (bytes > 0) {
            const tmsize_t read = tiled ? TIFFReadRawTile(from, index, piece.data(), tmsize_t(bytes))
                                        : TIFFReadRawStrip(from, index, piece.data(), tmsize_t(bytes));
            if (read != tmsize_t(bytes))
                return false;
        }
        const tmsize_t written = tiled ? TIFFWriteRawTile(to, index, piece.data(), tmsize_t(bytes))
                                       : TIFFWriteRawStrip(to, index, piece.data(), tmsize_t(bytes));
        if (written != tmsize_t(bytes))
            return false;
    }
    return true;
}

// Photoshop's resources without the thumbnails of the old picture; false where there were none
// or the resources do not hold together (they then stay as they are).
bool withoutThumbnails(const std::vector<uint8_t> &resources, std::vector<uint8_t> &kept)
{
    kept.clear();
    bool dropped = false;
    size_t at = 0;
    while (at + 12 <= resources.size()) {
        if (std::memcmp(resources.data() + at, "8BIM", 4) != 0)
            return false;
        const uint16_t id = qFromBigEndian<quint16>(resources.data() + at + 4);
        const size_t nameBytes = (size_t(resources[at + 6]) + 2) & ~size_t(1);
        if (at + 6 + nameBytes + 4 > resources.size())
            return false;
        const size_t dataAt = at + 6 + nameBytes + 4;
        const size_t size = qFromBigEndian<quint32>(resources.data() + at + 6 + nameBytes);
        const size_t end = dataAt + ((size + 1) & ~size_t(1));
        if (size > resources.size() - dataAt)
            return false;
        const size_t blockEnd = std::min(end, resources.size());
        // 1033 and 1036: the thumbnail, in Photoshop 4's colours and in later ones'.
        if (id == 1033 || id == 1036)
            dropped = true;
        else
            kept.insert(kept.end(), resources.begin() + qsizetype(at), resources.begin() + qsizetype(blockEnd));
        at = blockEnd;
    }
    return dropped && at == resources.size();
}

// The tags of the directory at offset of file, as its entries name them; empty where the
// directory does not lie in the file.
std::vector<uint32_t> entryTagsAt(const QByteArray &file, uint64_t offset)
{
    std::vector<uint32_t> tags;
    if (file.size() < 16)
        return tags;
    const bool little = file.startsWith("II");
    const bool big = (little ? qFromLittleEndian<quint16>(file.constData() + 2) : qFromBigEndian<quint16>(file.constData() + 2)) == 43;
    const auto number = [&](uint64_t at, int bytes) -> uint64_t {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const uint64_t byte = uchar(file[qsizetype(at) + (little ? bytes - 1 - i : i)]);
            value = (value << 8) | byte;
        }
        return value;
    };
    const int countBytes = big ? 8 : 2;
    const uint64_t entryBytes = big ? 20 : 12;
    const auto size = uint64_t(file.size());
    if (offset > size || size - offset < uint64_t(countBytes))
        return tags;
    const uint64_t count = number(offset, countBytes);
    if (count > (size - offset - uint64_t(countBytes)) / entryBytes)
        return tags;
    for (uint64_t i = 0; i < count; ++i)
        tags.push_back(uint32_t(number(offset + uint64_t(countBytes) + i * entryBytes, 2)));
    return tags;
}

// A directory of EXIF or GPS fields read from the file, to be written before the page that
// points at it.
struct SubDirectory {
    bool held = false;
    TiffTags tags;
    // Tags its entries hold that libtiff did not take (one of a type it does not expect).
    std::vector<uint32_t> unread;
};

SubDirectory readSubDirectory(TIFF *tiff, const QByteArray &file, uint64_t offset, bool gps)
{
    SubDirectory directory;
    if (offset == 0)
        return directory;
    directory.held = gps ? TIFFReadGPSDirectory(tiff, offset) : TIFFReadEXIFDirectory(tiff, offset);
    if (!directory.held)
        return directory;
    directory.tags = TiffTags::of(tiff);
    for (const uint32_t tag : entryTagsAt(file, offset)) {
        if (!directory.tags.has(tag) && tag != TIFFTAG_INTEROPERABILITYIFD)
            directory.unread.push_back(tag);
    }
    return directory;
}

// Sets tag, an offset of a directory, in the width the file's libtiff takes it in.
void setOffset(TIFF *tiff, uint32_t tag, uint64_t offset)
{
    const TIFFField *field = TIFFFindField(tiff, tag, TIFF_ANY);
    if (!field)
        return;
    if (TIFFFieldSetGetSize(field) == 8)
        TIFFSetField(tiff, tag, offset);
    else
        TIFFSetField(tiff, tag, uint32_t(offset));
}

// One page on its way from the file read to the file written.
struct Page {
    Layout layout;
    TiffTags tags;
    SubDirectory exif;
    SubDirectory interoperability;
    SubDirectory gps;

    // Some of its EXIF or GPS fields libtiff did not read, and the written file lacks.
    bool exifLeft() const { return !exif.unread.empty() || !interoperability.unread.empty() || !gps.unread.empty(); }
};

// The page the file reads at offset, with its tags and the directories it points at; false
// where libtiff cannot read them.
bool readPage(TIFF *tiff, const QByteArray &file, uint64_t offset, Page &page)
{
    if (!TIFFSetSubDirectory(tiff, offset))
        return false;
    page.layout = layoutOf(tiff);
    page.tags = TiffTags::of(tiff);
    const std::vector<double> exifAt = page.tags.numbers(TIFFTAG_EXIFIFD);
    const std::vector<double> gpsAt = page.tags.numbers(TIFFTAG_GPSIFD);
    page.tags.removeIf(pointsIntoFile);
    if (!exifAt.empty()) {
        page.exif = readSubDirectory(tiff, file, uint64_t(exifAt.front()), false);
        const std::vector<double> interoperabilityAt = page.exif.tags.numbers(TIFFTAG_INTEROPERABILITYIFD);
        page.exif.tags.removeIf(pointsIntoFile);
        if (!interoperabilityAt.empty())
            page.interoperability = readSubDirectory(tiff, file, uint64_t(interoperabilityAt.front()), false);
    }
    if (!gpsAt.empty())
        page.gps = readSubDirectory(tiff, file, uint64_t(gpsAt.front()), true);
    // Back at the page, for its pixels.
    return TIFFSetSubDirectory(tiff, offset);
}

// Writes the directories the page points at, then starts the page's own: their offsets.
struct SubOffsets {
    uint64_t exif = 0;
    uint64_t gps = 0;
};

SubOffsets writeSubDirectories(TIFF *to, const Page &page, std::deque<std::string> &names)
{
    SubOffsets offsets;
    uint64_t interoperability = 0;
    if (page.interoperability.held) {
        TIFFCreateEXIFDirectory(to);
        page.interoperability.tags.writeTo(to, names);
        TIFFWriteCustomDirectory(to, &interoperability);
    }
    if (page.exif.held) {
        TIFFCreateEXIFDirectory(to);
        page.exif.tags.writeTo(to, names);
        if (interoperability)
            setOffset(to, TIFFTAG_INTEROPERABILITYIFD, interoperability);
        TIFFWriteCustomDirectory(to, &offsets.exif);
    }
    if (page.gps.held) {
        TIFFCreateGPSDirectory(to);
        page.gps.tags.writeTo(to, names);
        TIFFWriteCustomDirectory(to, &offsets.gps);
    }
    if (page.exif.held || page.gps.held || page.interoperability.held) {
        TIFFFreeDirectory(to);
        TIFFCreateDirectory(to);
    }
    return offsets;
}

void writeTags(TIFF *to, const Page &page, const SubOffsets &offsets, std::deque<std::string> &names)
{
    page.tags.writeTo(to, names);
    if (offsets.exif)
        setOffset(to, TIFFTAG_EXIFIFD, offsets.exif);
    if (offsets.gps)
        setOffset(to, TIFFTAG_GPSIFD, offsets.gps);
}

// The compressions a page is written in again without a loss; JPEG is encoded again, and said.
bool encodesLosslessly(uint16_t compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
    case COMPRESSION_LZW:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
    case COMPRESSION_PACKBITS:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
    case COMPRESSION_LZMA:
    case COMPRESSION_ZSTD:
        return TIFFIsCODECConfigured(compression);
    default:
        return false;
    }
}

// The quality a JPEG page was written at: its tables' and first strip's stream read as one.
int jpegQualityOf(TIFF *tiff, int fallback)
{
    uint32_t count = 0;
    const uint8_t *tables = nullptr;
    int failed = 0;
    const uint64_t bytes = TIFFGetStrileByteCountWithErr(tiff, 0, &failed);
    if (failed || bytes < 4 || bytes > (uint64_t(1) << 24))
        return fallback;
    std::vector<uint8_t> strip(static_cast<size_t>(bytes));
    const tmsize_t read = TIFFIsTiled(tiff) ? TIFFReadRawTile(tiff, 0, strip.data(), tmsize_t(bytes))
                                            : TIFFReadRawStrip(tiff, 0, strip.data(), tmsize_t(bytes));
    if (read != tmsize_t(bytes))
        return fallback;
    QByteArray stream;
    if (TIFFGetField(tiff, TIFFTAG_JPEGTABLES, &count, &tables) && tables && count > 4)
        stream = QByteArray(reinterpret_cast<const char *>(tables), qsizetype(count) - 2);
    stream += stream.isEmpty() ? QByteArray(reinterpret_cast<const char *>(strip.data()), qsizetype(bytes))
                               : QByteArray(reinterpret_cast<const char *>(strip.data()) + 2, qsizetype(bytes) - 2);
    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(stream);
    return layout && layout->quality > 0 ? layout->quality : fallback;
}

Holdings holdingsIn(TiffMemory &file)
{
    Holdings held;
    TIFF *tiff = file.tiff();
    if (!tiff)
        return held;
    const Layout first = layoutOf(tiff);
    int pages = 0;
    do {
        uint32_t subfileType = 0;
        TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &subfileType);
        if (!(subfileType & FILETYPE_REDUCEDIMAGE))
            ++pages;
    } while (pages < kMaxPages && TIFFReadDirectory(tiff));
    held.pages = std::max(1, pages);
    held.bitsPerSample = first.bits;
    held.cmyk = first.photometric == PHOTOMETRIC_SEPARATED;
    held.alpha = first.extraCount > 0
                 && (first.alphaKind == EXTRASAMPLE_ASSOCALPHA || first.alphaKind == EXTRASAMPLE_UNASSALPHA);
    held.ownCompression = first.compression != COMPRESSION_NONE;
    return held;
}

Written refused(Helds what, const Holdings &held)
{
    Written written;
    written.shortfall.unkept = what;
    written.shortfall.held = {held.pages, held.sizes, held.images, held.bitsPerSample};
    return written;
}

// The file of request, its pages kept and the first edited; empty where it cannot be written,
// with shortfall.unkept naming what would be lost.
Written writePages(const Request &request)
{
    const QByteArray &source = request.source;
    TiffMemory in(source);
    TIFF *from = in.tiff();
    if (!from)
        return {};
    std::vector<uint64_t> offsets;
    do
        offsets.push_back(TIFFCurrentDirOffset(from));
    while (int(offsets.size()) < kMaxPages && TIFFReadDirectory(from));
    if (in.failed() || offsets.empty()) {
        qCWarning(lcModel, "Not saving: libtiff cannot read every page of the file");
        return {};
    }
    TiffMemory counting(source);
    const Holdings held = holdingsIn(counting);

    // What no page of this file can be written back with.
    std::vector<Layout> layouts;
    for (const uint64_t offset : offsets) {
        if (!TIFFSetSubDirectory(from, offset))
            return {};
        layouts.push_back(layoutOf(from));
        const Layout &layout = layouts.back();
        if (layout.compression == COMPRESSION_OJPEG)
            return refused(Held::Compression, held);
        if (layout.subDirectories > 0) {
            Holdings images = held;
            images.images = layout.subDirectories + 1;
            return refused(Held::Images, images);
        }
    }

    Page edited;
    if (!readPage(from, source, offsets.front(), edited))
        return {};
    const Layout &layout = edited.layout;
    const bool jpeg = layout.compression == COMPRESSION_JPEG;
    if (!jpeg && !encodesLosslessly(layout.compression))
        return refused(Held::Compression, held);
    // A JPEG page's YCbCr is read as the RGB it shows, and written so.
    const bool jpegColours = jpeg && layout.photometric == PHOTOMETRIC_YCBCR;
    if (jpegColours)
        TIFFSetField(from, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    else if (layout.photometric == PHOTOMETRIC_YCBCR && (layout.subsamplingX != 1 || layout.subsamplingY != 1))
        return refused(Held::ColourModel, held);

    EditGeometry geometry(QSize(int(layout.width), int(layout.height)), request.orientation);
    if (geometry.size() != request.original.size()) {
        qCWarning(lcModel, "Not saving: the TIFF's first page is not the picture shown");
        return {};
    }
    for (const EditGeometry::Step &step : request.steps)
        geometry.apply(step);

    Written written;
    MetadataShortfall &shortfall = written.shortfall;
    std::optional<Raster> raster;
    const TiffGeoreference::PixelMap map = TiffGeoreference::pixelMapOf(geometry);
    if (geometry.keepsPixels()) {
        const std::optional<Raster> stored = readRaster(from, layout);
        if (!stored) {
            qCWarning(lcModel, "Not saving: the TIFF's first page cannot be decoded whole");
            return {};
        }
        raster = movedRaster(*stored, map, geometry.size());
        if (TiffGeoreference::holds(edited.tags))
            TiffGeoreference::restate(edited.tags, map);
    } else {
        Helds unkept;
        raster = rasterOfPicture(request.picture, layout, jpegColours, unkept);
        if (unkept)
            return refused(unkept, held);
        if (TiffGeoreference::holds(edited.tags)) {
            TiffGeoreference::remove(edited.tags);
            shortfall.left |= Part::Georeferencing;
        }
    }
    if (!raster)
        return {};
    const QSize size(int(raster->width), int(raster->height));

    // The edited page's tags that described its old pixels.
    if (const TiffTags::Value *xmp = edited.tags.find(TIFFTAG_XMLPACKET)) {
        const QByteArray upright = XmpText::withOrientationUpright(
            QByteArray(reinterpret_cast<const char *>(xmp->data.data()), qsizetype(xmp->data.size())));
        edited.tags.setData(TIFFTAG_XMLPACKET, std::vector<uint8_t>(upright.cbegin(), upright.cend()));
    }
    if (const TiffTags::Value *resources = edited.tags.find(kPhotoshop)) {
        std::vector<uint8_t> kept;
        if (resources->elementSize == 1 && withoutThumbnails(resources->data, kept)) {
            edited.tags.setData(kPhotoshop, kept);
            shortfall.left |= Part::OldPictureData;
        }
    }
    if (edited.tags.has(kImageSourceData)) {
        // Photoshop's layers of the old picture, which it would open in place of the new one.
        edited.tags.remove(kImageSourceData);
        shortfall.left |= Part::OldPictureData;
    }
    // The picture's size, which libtiff takes only as a LONG, is stated anew whatever it was.
    for (const auto &[tag, length] : {std::pair(kPixelXDimension, size.width()), std::pair(kPixelYDimension, size.height())}) {
        if (edited.exif.tags.has(tag) || std::erase(edited.exif.unread, tag) > 0)
            edited.exif.tags.setLong(tag, uint32_t(length));
    }
    if (edited.exifLeft())
        shortfall.left |= Part::Exif;

    // The same byte order and kind as the file read.
    std::string mode = "wm";
    mode += TIFFIsBigEndian(from) ? "b" : "l";
    if (TIFFIsBigTIFF(from))
        mode += "8";
    QByteArray bytes;
    std::deque<std::string> names;
    {
        TiffMemory out(&bytes, mode.c_str());
        TIFF *to = out.tiff();
        if (!to)
            return {};
        const SubOffsets subOffsets = writeSubDirectories(to, edited, names);
        copyLayoutTags(from, to, layout, size, true);
        setPieces(to, layout, uint32_t(size.height()));
        if (jpeg) {
            TIFFSetField(to, TIFFTAG_JPEGQUALITY, jpegQualityOf(from, request.quality));
            if (jpegColours)
                TIFFSetField(to, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
            shortfall.encodedAgain = true;
            written.exact = false;
        }
        writeTags(to, edited, subOffsets, names);
        if (!writeRaster(to, *raster, layout) || !TIFFWriteDirectory(to)) {
            qCWarning(lcModel, "Not saving: libtiff cannot write the edited page");
            return {};
        }
        raster.reset();
        // The reduced copies of the edited page that follow it show the old picture.
        size_t next = 1;
        while (next < offsets.size() && (layouts[next].subfileType & FILETYPE_REDUCEDIMAGE)) {
            shortfall.left |= Part::Thumbnail;
            ++next;
        }
        for (; next < offsets.size(); ++next) {
            Page page;
            if (!readPage(from, source, offsets[next], page))
                return {};
            if (page.exifLeft())
                shortfall.left |= Part::Exif;
            const SubOffsets pageOffsets = writeSubDirectories(to, page, names);
            copyLayoutTags(from, to, page.layout, QSize(int(page.layout.width), int(page.layout.height)), false);
            setPieces(to, page.layout, page.layout.height);
            uint32_t count = 0;
            const void *tables = nullptr;
            if (page.layout.compression == COMPRESSION_JPEG && TIFFGetField(from, TIFFTAG_JPEGTABLES, &count, &tables))
                TIFFSetField(to, TIFFTAG_JPEGTABLES, count, tables);
            writeTags(to, page, pageOffsets, names);
            if (!copyPieces(from, to, source.size()) || !TIFFWriteDirectory(to)) {
                qCWarning(lcModel, "Not saving: page %zu of the TIFF cannot be copied", next + 1);
                return {};
            }
        }
        if (!out.close() || in.failed()) {
            qCWarning(lcModel, "Not saving: libtiff could not write the pages");
            return {};
        }
    }
    written.bytes = std::move(bytes);
    written.metadataCarried = true;
    return written;
}

} // namespace

Holdings holdingsOf(const QByteArray &file)
{
    TiffMemory tiff(file);
    return holdingsIn(tiff);
}

FormatKeeping::Kept keeps(const Request &request)
{
    const Helds any = Helds(Held::BitDepth) | Held::Alpha;
    if (!isTiff(request.source))
        return {any, {}};
    return {any | Held::Pages | Held::ColourModel | Held::Palette | Held::Compression, {}};
}

bool isTiff(const QByteArray &file)
{
    return file.startsWith(QByteArrayLiteral("II*\0")) || file.startsWith(QByteArrayLiteral("MM\0*"))
           || file.startsWith(QByteArrayLiteral("II+\0")) || file.startsWith(QByteArrayLiteral("MM\0+"));
}

Written write(const Request &request)
{
    Written written = writePages(request);
    if (written.shortfall.unkept)
        qCWarning(lcModel, "Not saving: the TIFF holds what its writer cannot keep (0x%x)",
                  unsigned(written.shortfall.unkept.toInt()));
    return written;
}

} // namespace TiffSave
