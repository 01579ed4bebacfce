#include "model/media/save/tiff/tiffsave.h"

#include "model/logging.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/metadata/photometadata.h"
#include "model/media/save/tiff/tiffentries.h"
#include "model/media/save/tiff/tiffgeoreference.h"
#include "model/media/save/tiff/tiffmemory.h"
#include "model/media/save/tiff/tifftags.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace TiffSave {

namespace {

using FormatKeeping::FilePart;
using FormatKeeping::Holdings;
using FormatKeeping::Request;
using FormatKeeping::Written;
using Held = MetadataShortfall::Held;
using Helds = MetadataShortfall::Helds;
using Part = MetadataShortfall::Part;
using Why = MetadataShortfall::Unwritten::Why;

constexpr uint32_t kPhotoshop = 34377;
constexpr uint32_t kImageSourceData = 37724;
constexpr uint16_t kPixelXDimension = 40962;
constexpr uint16_t kPixelYDimension = 40963;
// A JPEG picture of the page (a preview), and its length.
constexpr uint16_t kJpegPreview = 513;
constexpr uint16_t kJpegPreviewLength = 514;
constexpr char kPreviewName[] = "JPEGInterchangeFormat";
// The camera maker's own entries in the EXIF directory: many count the offsets in them from the
// file's header, which a note moved to another place in a new file no longer points by.
constexpr uint16_t kMakerNote = 37500;
constexpr char kMakerNoteName[] = "MakerNote";
// Free space of the old file, an old-style JPEG's stream, a DNG's global parameters: places in
// the file read, which a written file does not have.
constexpr uint32_t kPlacesInFile[] = {288, 289, 400, kJpegPreview, kJpegPreviewLength, TIFFTAG_EXIFIFD,
                                      TIFFTAG_GPSIFD, TIFFTAG_INTEROPERABILITYIFD};
// The tags of a page the save states itself: its layout, its coding, where its pieces lie, its
// sub-images (counted as images) and the directories of EXIF and GPS fields it points at.
constexpr uint32_t kStatedTags[] = {
    TIFFTAG_SUBFILETYPE, TIFFTAG_IMAGEWIDTH, TIFFTAG_IMAGELENGTH, TIFFTAG_BITSPERSAMPLE, TIFFTAG_COMPRESSION,
    TIFFTAG_PHOTOMETRIC, TIFFTAG_THRESHHOLDING, TIFFTAG_FILLORDER, TIFFTAG_STRIPOFFSETS, TIFFTAG_ORIENTATION,
    TIFFTAG_SAMPLESPERPIXEL, TIFFTAG_ROWSPERSTRIP, TIFFTAG_STRIPBYTECOUNTS, TIFFTAG_MINSAMPLEVALUE,
    TIFFTAG_MAXSAMPLEVALUE, TIFFTAG_XRESOLUTION, TIFFTAG_YRESOLUTION, TIFFTAG_PLANARCONFIG, TIFFTAG_XPOSITION,
    TIFFTAG_YPOSITION, 288, 289, TIFFTAG_GROUP3OPTIONS, TIFFTAG_GROUP4OPTIONS, TIFFTAG_RESOLUTIONUNIT,
    TIFFTAG_PAGENUMBER, TIFFTAG_TRANSFERFUNCTION, TIFFTAG_PREDICTOR, TIFFTAG_COLORMAP, TIFFTAG_HALFTONEHINTS,
    TIFFTAG_TILEWIDTH, TIFFTAG_TILELENGTH, TIFFTAG_TILEOFFSETS, TIFFTAG_TILEBYTECOUNTS, TIFFTAG_BADFAXLINES,
    TIFFTAG_CLEANFAXDATA, TIFFTAG_CONSECUTIVEBADFAXLINES, TIFFTAG_SUBIFD, TIFFTAG_INKNAMES, TIFFTAG_NUMBEROFINKS,
    TIFFTAG_EXTRASAMPLES, TIFFTAG_SAMPLEFORMAT, TIFFTAG_SMINSAMPLEVALUE, TIFFTAG_SMAXSAMPLEVALUE,
    TIFFTAG_JPEGTABLES, TIFFTAG_YCBCRSUBSAMPLING, TIFFTAG_YCBCRPOSITIONING, TIFFTAG_REFERENCEBLACKWHITE,
    TIFFTAG_MATTEING, TIFFTAG_DATATYPE, TIFFTAG_EXIFIFD, TIFFTAG_GPSIFD, TIFFTAG_FAXRECVPARAMS,
    TIFFTAG_FAXSUBADDRESS, TIFFTAG_FAXRECVTIME, TIFFTAG_FAXDCS};
// The tags that describe a page's inks and its samples' range, which the save carries and
// another format has no room for.
constexpr uint32_t kSampleTags[] = {TIFFTAG_INKNAMES, TIFFTAG_NUMBEROFINKS, TIFFTAG_SMINSAMPLEVALUE,
                                    TIFFTAG_SMAXSAMPLEVALUE};
// A page's samples decoded at once, at most; a page Qt's reader showed is far smaller.
constexpr uint64_t kMaxRasterBytes = uint64_t(1) << 31;
constexpr int kMaxPages = 65536;
// The sub-images of a page counted, at most.
constexpr int kMaxSubImages = 65536;

template<typename T, size_t N>
bool among(const T (&list)[N], uint32_t tag)
{
    return std::find(std::begin(list), std::end(list), tag) != std::end(list);
}

bool pointsIntoFile(const TiffTags::Value &value)
{
    return value.type == TIFF_IFD || value.type == TIFF_IFD8 || among(kPlacesInFile, value.tag);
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

    bool reduced() const { return subfileType & FILETYPE_REDUCEDIMAGE; }
    bool jpeg() const { return compression == COMPRESSION_JPEG; }
    // YCbCr samples stored at less than the page's size, which only a JPEG coding writes.
    bool subsampled() const
    {
        return photometric == PHOTOMETRIC_YCBCR && (subsamplingX != 1 || subsamplingY != 1);
    }
    bool alpha() const
    {
        return extraCount > 0 && (alphaKind == EXTRASAMPLE_ASSOCALPHA || alphaKind == EXTRASAMPLE_UNASSALPHA);
    }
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

// The smallest and largest sample value of each sample, as libtiff holds one per sample.
void copySampleRange(TIFF *from, TIFF *to)
{
    TIFFSetField(from, TIFFTAG_PERSAMPLE, PERSAMPLE_MULTI);
    TIFFSetField(to, TIFFTAG_PERSAMPLE, PERSAMPLE_MULTI);
    for (const uint32_t tag : {TIFFTAG_SMINSAMPLEVALUE, TIFFTAG_SMAXSAMPLEVALUE}) {
        double *values = nullptr;
        if (TIFFGetField(from, tag, &values) && values)
            TIFFSetField(to, tag, values);
    }
    TIFFSetField(from, TIFFTAG_PERSAMPLE, PERSAMPLE_MERGED);
    TIFFSetField(to, TIFFTAG_PERSAMPLE, PERSAMPLE_MERGED);
}

// The tags of the picture's layout and of its coding, which libtiff keeps apart from the others:
// the page's own, at size, and upright where it is the edited page. inkNames: the names as the
// page's entry stores them, one after another, each with its end.
void copyLayoutTags(TIFF *from, TIFF *to, const Layout &layout, QSize size, bool edited, const QByteArray &inkNames)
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
    // The inks' names first: libtiff counts the inks by them.
    if (!inkNames.isEmpty() && inkNames.size() <= 0xffff)
        TIFFSetField(to, TIFFTAG_INKNAMES, int(inkNames.size()), inkNames.constData());
    copyValue<uint16_t, int>(from, to, TIFFTAG_NUMBEROFINKS);
    copySampleRange(from, to);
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

    // False where the samples would take more than most bytes.
    bool make(uint32_t w, uint32_t h, int bits, int planeCount, uint64_t most)
    {
        width = w;
        height = h;
        pixelBits = bits;
        rowBytes = (uint64_t(w) * uint64_t(bits) + 7) / 8;
        if (w == 0 || h == 0 || bits <= 0 || planeCount <= 0 || rowBytes * h > most / uint64_t(planeCount))
            return false;
        planes.resize(size_t(planeCount));
        for (std::vector<uint8_t> &plane : planes)
            plane.resize(size_t(rowBytes * h));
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

// The page's samples as libtiff decodes them (a JPEG page's YCbCr as RGB), where they and a
// piece of them take at most most bytes.
std::optional<Raster> readRaster(TIFF *tiff, const Layout &layout, uint64_t most)
{
    Raster raster;
    const int planes = planesOf(layout);
    if (!raster.make(layout.width, layout.height, pixelBitsOf(layout), planes, most))
        return std::nullopt;
    if (layout.tiled) {
        const uint64_t tileRowBytes = (uint64_t(layout.tileWidth) * uint64_t(raster.pixelBits) + 7) / 8;
        const uint64_t tileBytes = tileRowBytes * layout.tileLength;
        if (layout.tileWidth == 0 || layout.tileLength == 0 || uint64_t(TIFFTileRowSize64(tiff)) != tileRowBytes
            || uint64_t(TIFFTileSize64(tiff)) != tileBytes || tileBytes > most)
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

void pictureRow(const QImage &picture, const Layout &layout, uint32_t y, size_t plane, uint8_t *to);

// The edited page's samples, a row at a time: each taken from where map says it lies in the
// stored samples (the page's own, moved; or the edited picture's, as they stand), or from the
// edited picture itself where it holds the page's samples moved. No second picture of the page
// is held: its rows are made as they are written.
struct EditedRows {
    // Of the stored samples, the pieces' sizes alone where the rows come from the picture.
    Raster stored;
    // The edited picture, shared, where it holds the page's samples moved; and their layout.
    QImage picture;
    Layout layout;
    TiffGeoreference::PixelMap map;
    uint32_t width = 0;
    uint32_t height = 0;
    // The stored samples are the page's own, moved by map; else the picture's new ones.
    bool moved = false;
    // The bytes a piece written may take, at most.
    uint64_t most = 0;

    uint64_t rowBytes() const { return (uint64_t(width) * uint64_t(stored.pixelBits) + 7) / 8; }
    size_t planes() const { return picture.isNull() ? stored.planes.size() : size_t(planesOf(layout)); }

    // Whether every pixel of the edited page lies in the stored samples: every corner does, and
    // so does all between them.
    bool inside() const
    {
        if (width == 0 || height == 0)
            return false;
        for (const QPoint corner : {QPoint(0, 0), QPoint(int(width) - 1, 0), QPoint(0, int(height) - 1),
                                    QPoint(int(width) - 1, int(height) - 1)}) {
            const int64_t u = int64_t(map.a) * corner.x() + int64_t(map.b) * corner.y() + map.c;
            const int64_t v = int64_t(map.d) * corner.x() + int64_t(map.e) * corner.y() + map.f;
            if (u < 0 || v < 0 || u >= int64_t(stored.width) || v >= int64_t(stored.height))
                return false;
        }
        return true;
    }

    void row(size_t plane, uint32_t y, uint8_t *to) const
    {
        if (!picture.isNull()) {
            pictureRow(picture, layout, y, plane, to);
            return;
        }
        const int bits = stored.pixelBits;
        if (map.a == 1 && map.b == 0 && map.d == 0 && (uint64_t(map.c) * uint64_t(bits)) % 8 == 0) {
            const auto v = uint32_t(map.e * int64_t(y) + map.f);
            std::memcpy(to, stored.row(plane, v) + uint64_t(map.c) * uint64_t(bits) / 8, size_t(rowBytes()));
            return;
        }
        if (bits % 8 != 0)
            std::memset(to, 0, size_t(rowBytes()));
        for (uint32_t x = 0; x < width; ++x) {
            const auto u = uint64_t(int64_t(map.a) * x + int64_t(map.b) * y + map.c);
            const auto v = uint32_t(int64_t(map.d) * x + int64_t(map.e) * y + map.f);
            const uint8_t *from = stored.row(plane, v);
            if (bits % 8 == 0) {
                std::memcpy(to + uint64_t(x) * uint64_t(bits / 8), from + u * uint64_t(bits / 8), size_t(bits / 8));
            } else {
                for (int bit = 0; bit < bits; ++bit)
                    setBit(to, uint64_t(x) * uint64_t(bits) + uint64_t(bit), bitAt(from, u * uint64_t(bits) + uint64_t(bit)));
            }
        }
    }
};

// Writes the edited page's rows as its strips or tiles, cut as layout says.
bool writeRows(TIFF *to, const EditedRows &rows, const Layout &layout)
{
    const uint64_t rowBytes = rows.rowBytes();
    if (layout.tiled) {
        const uint64_t tileRowBytes = (uint64_t(layout.tileWidth) * uint64_t(rows.stored.pixelBits) + 7) / 8;
        const uint64_t tileBytes = tileRowBytes * layout.tileLength;
        if (tileBytes == 0 || tileBytes > rows.most || rowBytes * layout.tileLength > rows.most)
            return false;
        std::vector<uint8_t> tile(static_cast<size_t>(tileBytes));
        // The rows of one row of tiles.
        std::vector<uint8_t> band(static_cast<size_t>(rowBytes * layout.tileLength));
        for (size_t plane = 0; plane < rows.planes(); ++plane) {
            for (uint32_t y = 0; y < rows.height; y += layout.tileLength) {
                const uint32_t bandRows = std::min(layout.tileLength, rows.height - y);
                for (uint32_t row = 0; row < bandRows; ++row)
                    rows.row(plane, y + row, band.data() + row * rowBytes);
                for (uint32_t x = 0; x < rows.width; x += layout.tileWidth) {
                    std::fill(tile.begin(), tile.end(), 0);
                    const uint64_t at = uint64_t(x) * uint64_t(rows.stored.pixelBits) / 8;
                    const uint64_t bytes = std::min(tileRowBytes, rowBytes - at);
                    for (uint32_t row = 0; row < bandRows; ++row)
                        std::memcpy(tile.data() + row * tileRowBytes, band.data() + row * rowBytes + at, size_t(bytes));
                    const uint32_t index = TIFFComputeTile(to, x, y, 0, uint16_t(plane));
                    if (TIFFWriteEncodedTile(to, index, tile.data(), tmsize_t(tileBytes)) < 0)
                        return false;
                }
            }
        }
        return true;
    }
    uint32_t stripRows = 0;
    TIFFGetField(to, TIFFTAG_ROWSPERSTRIP, &stripRows);
    stripRows = std::max<uint32_t>(1, std::min(stripRows, rows.height));
    if (rowBytes * stripRows > rows.most)
        return false;
    const uint32_t stripsPerPlane = (rows.height + stripRows - 1) / stripRows;
    std::vector<uint8_t> strip(static_cast<size_t>(rowBytes * stripRows));
    for (size_t plane = 0; plane < rows.planes(); ++plane) {
        for (uint32_t index = 0; index < stripsPerPlane; ++index) {
            const uint32_t first = index * stripRows;
            const uint32_t count = std::min(stripRows, rows.height - first);
            for (uint32_t row = 0; row < count; ++row)
                rows.row(plane, first + row, strip.data() + row * rowBytes);
            if (TIFFWriteEncodedStrip(to, uint32_t(plane) * stripsPerPlane + index, strip.data(),
                                      tmsize_t(uint64_t(count) * rowBytes))
                < 0)
                return false;
        }
    }
    return true;
}

// Whether the page's layout holds a picture of new pixels exactly: 8 or 16 bits of grey, RGB or
// RGB with alpha; what it holds that such a picture cannot is named in lost.
Helds lostToNewPixels(const Layout &layout, bool jpegColours)
{
    Helds lost;
    const bool grey = layout.photometric == PHOTOMETRIC_MINISBLACK || layout.photometric == PHOTOMETRIC_MINISWHITE;
    const bool rgb = layout.photometric == PHOTOMETRIC_RGB || (jpegColours && layout.samples == 3);
    const int colours = layout.samples - layout.extraCount;
    if ((layout.bits != 8 && layout.bits != 16) || layout.sampleFormat != SAMPLEFORMAT_UINT)
        lost |= Held::BitDepth;
    if (layout.photometric == PHOTOMETRIC_PALETTE)
        lost |= Held::Palette;
    else if (!(grey && colours == 1) && !(rgb && colours == 3))
        lost |= Held::ColourModel;
    if (layout.extraCount > 0 && !(layout.extraCount == 1 && layout.alpha() && rgb))
        lost |= Held::Alpha;
    return lost;
}

// The picture format whose pixels hold the samples of a page of layout, which lostToNewPixels()
// finds holds new pixels exactly: grey, RGB or RGB with alpha, of 8 or 16 bits.
QImage::Format samplesFormatOf(const Layout &layout)
{
    const bool grey = layout.photometric == PHOTOMETRIC_MINISBLACK || layout.photometric == PHOTOMETRIC_MINISWHITE;
    const bool alpha = layout.extraCount == 1 && layout.alpha();
    const bool wide = layout.bits == 16;
    if (grey)
        return wide ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8;
    if (!alpha)
        return wide ? QImage::Format_RGBX64 : QImage::Format_RGB888;
    if (layout.alphaKind == EXTRASAMPLE_ASSOCALPHA)
        return wide ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBA8888_Premultiplied;
    return wide ? QImage::Format_RGBA64 : QImage::Format_RGBA8888;
}

// One row of pixels in samplesFormatOf(layout), as the page stores it: the samples of plane (the
// only one, or one sample's where the samples are stored apart) put in to.
void putSamples(const uchar *line, uint32_t width, const Layout &layout, size_t plane, uint8_t *to)
{
    const size_t sampleBytes = layout.bits / 8;
    const size_t samples = layout.samples;
    // RGBX64 holds a fourth sample the page does not.
    const QImage::Format format = samplesFormatOf(layout);
    const size_t stride = format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16 ? 1
                          : format == QImage::Format_RGB888                                             ? 3
                                                                                                        : 4;
    if (layout.planar == PLANARCONFIG_SEPARATE) {
        for (uint32_t x = 0; x < width; ++x)
            std::memcpy(to + x * sampleBytes, line + (x * stride + plane) * sampleBytes, sampleBytes);
    } else if (stride == samples) {
        std::memcpy(to, line, width * samples * sampleBytes);
    } else {
        for (uint32_t x = 0; x < width; ++x)
            std::memcpy(to + x * samples * sampleBytes, line + x * stride * sampleBytes, samples * sampleBytes);
    }
}

// The samples of picture in the page's layout, where that layout holds them exactly.
std::optional<Raster> rasterOfPicture(const QImage &picture, const Layout &layout, bool jpegColours, uint64_t most)
{
    if (lostToNewPixels(layout, jpegColours))
        return std::nullopt;
    QImage samples = picture.convertToFormat(samplesFormatOf(layout));
    if (layout.photometric == PHOTOMETRIC_MINISWHITE)
        samples.invertPixels();
    if (samples.isNull())
        return std::nullopt;
    Raster raster;
    if (!raster.make(uint32_t(samples.width()), uint32_t(samples.height()), pixelBitsOf(layout), planesOf(layout), most))
        return std::nullopt;
    for (uint32_t y = 0; y < raster.height; ++y) {
        for (size_t plane = 0; plane < raster.planes.size(); ++plane)
            putSamples(samples.constScanLine(int(y)), raster.width, layout, plane, raster.row(plane, y));
    }
    return raster;
}

// Whether picture, the page shown, holds the page's samples as they are: a page of grey or RGB
// of 8 or 16 bits without other samples, its samples stored together, which the program's
// reader shows in a picture of the same colours and depth. What is written of such a page must
// read back as the picture exactly, so its samples moved are the picture's own, taken from it a
// row at a time rather than decoded again.
bool pictureHoldsPage(const QImage &picture, const Layout &layout)
{
    if (lostToNewPixels(layout, false) || layout.extraCount > 0 || layout.jpeg()
        || (layout.planar == PLANARCONFIG_SEPARATE && layout.samples > 1)
        || (layout.photometric != PHOTOMETRIC_MINISBLACK && layout.photometric != PHOTOMETRIC_RGB))
        return false;
    const bool wide = layout.bits == 16;
    switch (picture.format()) {
    case QImage::Format_Grayscale8:
        return layout.photometric == PHOTOMETRIC_MINISBLACK && !wide;
    case QImage::Format_Grayscale16:
        return layout.photometric == PHOTOMETRIC_MINISBLACK && wide;
    case QImage::Format_RGB32:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
    case QImage::Format_RGBX8888:
        return layout.photometric == PHOTOMETRIC_RGB && !wide;
    case QImage::Format_RGBX64:
        return layout.photometric == PHOTOMETRIC_RGB && wide;
    default:
        return false;
    }
}

// Row y of picture as the page of layout stores it, in plane; a picture of another format than
// the samples' is converted a row at a time.
void pictureRow(const QImage &picture, const Layout &layout, uint32_t y, size_t plane, uint8_t *to)
{
    const QImage::Format format = samplesFormatOf(layout);
    if (picture.format() == format) {
        putSamples(picture.constScanLine(int(y)), uint32_t(picture.width()), layout, plane, to);
        return;
    }
    const QImage row = QImage(picture.constScanLine(int(y)), picture.width(), 1, picture.bytesPerLine(), picture.format())
                           .convertToFormat(format);
    putSamples(row.constScanLine(0), uint32_t(row.width()), layout, plane, to);
}

// The bytes a save copies from the file as they stand (pieces, tags, previews): a file's pages
// each hold their own, so a damaged file whose pages point at the same bytes again and again is
// not copied past twice its size.
struct CopyBudget {
    uint64_t left = 0;

    explicit CopyBudget(qint64 fileSize)
        : left(uint64_t(fileSize) * 2 + (uint64_t(1) << 20))
    {
    }
    bool take(uint64_t bytes)
    {
        if (bytes > left)
            return false;
        left -= bytes;
        return true;
    }
};

// Copies the page's compressed strips or tiles as they stand.
bool copyPieces(TIFF *from, TIFF *to, qint64 fileSize, CopyBudget &budget)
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
        if (failed || offset > uint64_t(fileSize) || bytes > uint64_t(fileSize) - offset || !budget.take(bytes))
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

// Whether a maker note counts its offsets from its own bytes, so that it may move: Nikon's with
// a TIFF header of its own, Fujifilm's counted from its start.
bool makerNoteMoves(const QByteArray &note)
{
    return note.startsWith(QByteArrayView("Nikon\0\x02", 7)) || note.startsWith("FUJIFILM");
}

// The directory of EXIF or GPS fields (tag) the page at offset points at, with the
// interoperability directory an EXIF one points at; empty where it points at none that can be
// read. Its values count against budget. A maker note that cannot move is left out, among the
// entries not read.
std::optional<TiffEntries::Directory> subDirectoryOf(const TiffEntries::Reader &read, const TiffEntries::Header &header,
                                                     uint64_t offset, uint16_t tag, uint64_t &budget)
{
    const std::optional<TiffEntries::Entry> pointer = TiffEntries::entryIn(read, header, offset, tag, 8);
    if (!pointer || !TiffEntries::pointsAtDirectory(tag, pointer->type, pointer->count))
        return std::nullopt;
    const std::optional<uint64_t> at = TiffEntries::numberOf(*pointer, header);
    std::optional<TiffEntries::Directory> directory = at ? TiffEntries::read(read, header, *at, budget, 2) : std::nullopt;
    if (directory && tag == TIFFTAG_EXIFIFD) {
        const auto unmoved = [](const TiffEntries::Entry &entry) {
            return entry.tag == kMakerNote && entry.child < 0 && !makerNoteMoves(entry.value);
        };
        if (std::erase_if(directory->entries, unmoved) > 0)
            directory->dropped.push_back(kMakerNote);
    }
    return directory;
}

// Where the JPEG preview of the page at offset lies in the file (its offset and length); empty
// where it holds none that lies in the file.
std::optional<std::pair<uint64_t, uint64_t>> previewOf(const TiffEntries::Reader &read, const TiffEntries::Header &header,
                                                       uint64_t offset, qint64 fileSize)
{
    const std::optional<TiffEntries::Entry> start = TiffEntries::entryIn(read, header, offset, kJpegPreview, 8);
    const std::optional<TiffEntries::Entry> length = TiffEntries::entryIn(read, header, offset, kJpegPreviewLength, 8);
    const std::optional<uint64_t> at = start ? TiffEntries::numberOf(*start, header) : std::nullopt;
    const std::optional<uint64_t> bytes = length ? TiffEntries::numberOf(*length, header) : std::nullopt;
    if (!at || !bytes || *bytes == 0 || *at > uint64_t(fileSize) || *bytes > uint64_t(fileSize) - *at)
        return std::nullopt;
    return std::pair(*at, *bytes);
}

// Repeats are dropped once the survey is done (dropRepeats).
void addPart(std::vector<FilePart> &parts, const QByteArray &name)
{
    parts.push_back({FilePart::Kind::Tag, name});
}

// A tag by the name libtiff gives it, else by its number.
QByteArray tagName(TIFF *tiff, uint32_t tag)
{
    const TIFFField *field = TIFFFindField(tiff, tag, TIFF_ANY);
    if (field && !TIFFFieldIsAnonymous(field) && TIFFFieldName(field))
        return QByteArray(TIFFFieldName(field));
    return QByteArray::number(tag);
}

// The tags of a directory of EXIF or GPS fields (and of those it points at) not read.
void addDropped(std::vector<FilePart> &parts, const TiffEntries::Directory &directory)
{
    for (const uint16_t tag : directory.dropped)
        addPart(parts, tag == kMakerNote ? QByteArray(kMakerNoteName) : QByteArray::number(tag));
    for (const TiffEntries::Directory &child : directory.children)
        addDropped(parts, child);
}

// What the file holds, as a save meets it: the directories of its chain, the page shown (the
// first that is no reduced copy of a page), its pages and sub-images, and the tags of the
// directories it writes that nothing else counts.
struct Survey {
    bool read = false;
    TiffEntries::Header header;
    std::vector<uint64_t> offsets;
    std::vector<Layout> layouts;
    size_t shown = 0;
    // The first directory after the shown one that is no reduced copy of it: it and all after
    // it are written as they stand.
    size_t copiedFrom = 0;
    // The pages as the user counts them, for each directory.
    std::vector<int> pageNumbers;
    int pages = 0;
    int subImages = 0;
    bool oldJpeg = false;
    bool compressed = false;
    std::vector<FilePart> parts;
    // Of parts, those a save of the file as a TIFF carries.
    std::vector<FilePart> carried;
    // The page shown holds a JPEG preview, which shows the picture before the edit.
    bool previewShown = false;

    bool keptAt(size_t index) const { return index == shown || index >= copiedFrom; }
    int pageAt(size_t index) const { return index < pageNumbers.size() ? pageNumbers[index] : pages + 1; }
};

// The tags of the directory tiff reads now, the survey's directory at index, that no flag
// counts and the save does not state itself; the sub-directories' values count against budget,
// as they do when the save reads them.
void noteTags(Survey &survey, TIFF *tiff, const TiffEntries::Reader &read, size_t index, qint64 fileSize,
              uint64_t &budget)
{
    const uint64_t offset = survey.offsets[index];
    std::vector<uint32_t> held;
    for (int i = 0, count = TIFFGetTagListCount(tiff); i < count; ++i)
        held.push_back(TIFFGetTagListEntry(tiff, i));
    const Layout &layout = survey.layouts[index];
    for (const uint16_t tag : TiffEntries::tagsAt(read, survey.header, offset)) {
        if (among(kSampleTags, tag)) {
            addPart(survey.parts, tagName(tiff, tag));
            addPart(survey.carried, tagName(tiff, tag));
            continue;
        }
        if (among(kStatedTags, tag) || tag == kJpegPreviewLength)
            continue;
        if (tag == kJpegPreview) {
            // An old-style JPEG page's own stream, which the save refuses.
            if (layout.compression == COMPRESSION_OJPEG)
                continue;
            addPart(survey.parts, kPreviewName);
            if (index == survey.shown)
                survey.previewShown = true;
            else if (previewOf(read, survey.header, offset, fileSize))
                addPart(survey.carried, kPreviewName);
            continue;
        }
        const TIFFField *field = TIFFFindField(tiff, tag, TIFF_ANY);
        const bool directory = field && (TIFFFieldDataType(field) == TIFF_IFD || TIFFFieldDataType(field) == TIFF_IFD8);
        if (std::find(held.cbegin(), held.cend(), uint32_t(tag)) != held.cend() && !directory && !among(kPlacesInFile, tag))
            continue;
        addPart(survey.parts, tagName(tiff, tag));
    }
    for (const uint16_t tag : {uint16_t(TIFFTAG_EXIFIFD), uint16_t(TIFFTAG_GPSIFD)}) {
        if (!TiffEntries::entryIn(read, survey.header, offset, tag, 8))
            continue;
        const std::optional<TiffEntries::Directory> directory = subDirectoryOf(read, survey.header, offset, tag, budget);
        if (directory)
            addDropped(survey.parts, *directory);
        else
            addPart(survey.parts, tagName(tiff, tag));
    }
}

Survey surveyOf(const QByteArray &file)
{
    Survey survey;
    const std::optional<TiffEntries::Header> header = TiffEntries::headerOf(file);
    TiffMemory memory(file);
    TIFF *tiff = memory.tiff();
    if (!header || !tiff)
        return survey;
    survey.header = *header;
    do {
        survey.offsets.push_back(TIFFCurrentDirOffset(tiff));
        survey.layouts.push_back(layoutOf(tiff));
    } while (int(survey.offsets.size()) < kMaxPages && TIFFReadDirectory(tiff));
    const TiffEntries::Reader read = TiffEntries::readerOf(file);
    // The directory the program shows, found as the reader finds it.
    survey.shown = size_t(TiffEntries::shownDirectory(read));
    survey.read = !memory.failed() && survey.shown < survey.offsets.size();
    if (survey.shown >= survey.offsets.size())
        survey.shown = 0;
    survey.copiedFrom = survey.shown + 1;
    while (survey.copiedFrom < survey.layouts.size() && survey.layouts[survey.copiedFrom].reduced())
        ++survey.copiedFrom;
    for (size_t index = 0; index < survey.layouts.size(); ++index) {
        const Layout &layout = survey.layouts[index];
        if (!layout.reduced())
            ++survey.pages;
        survey.pageNumbers.push_back(std::max(1, survey.pages));
        if (!survey.keptAt(index))
            continue;
        survey.subImages = std::min(kMaxSubImages, survey.subImages + layout.subDirectories);
        survey.oldJpeg = survey.oldJpeg || layout.compression == COMPRESSION_OJPEG;
        survey.compressed = survey.compressed || layout.compression != COMPRESSION_NONE
                            || (index == survey.shown && layout.subsampled());
    }
    uint64_t budget = uint64_t(file.size());
    for (size_t index = 0; index < survey.offsets.size(); ++index) {
        if (survey.keptAt(index) && TIFFSetSubDirectory(tiff, survey.offsets[index]))
            noteTags(survey, tiff, read, index, file.size(), budget);
    }
    FormatKeeping::dropRepeats(survey.parts);
    FormatKeeping::dropRepeats(survey.carried);
    // The previews of the pages copied go over, but the name stands for the edited page's too.
    if (survey.previewShown)
        std::erase(survey.carried, FilePart{FilePart::Kind::Tag, kPreviewName});
    return survey;
}

Holdings holdingsFrom(const Survey &survey)
{
    Holdings held;
    if (survey.layouts.empty())
        return held;
    const Layout &shown = survey.layouts[survey.shown];
    held.pages = std::max(1, survey.pages);
    held.images = 1 + survey.subImages;
    held.bitsPerSample = shown.bits;
    held.cmyk = shown.photometric == PHOTOMETRIC_SEPARATED;
    held.alpha = shown.alpha();
    held.palette = shown.photometric == PHOTOMETRIC_PALETTE;
    held.ownCompression = survey.compressed;
    held.parts = survey.parts;
    return held;
}

// What the TIFF writer cannot write back of the surveyed file under request's edit: an
// old-style JPEG page, sub-images, the shown page's lossy coding other than JPEG (or its
// subsampled colours), and, where the edit makes new pixels, what the page's layout cannot hold
// of them.
Helds lostBy(const Survey &survey, const Request &request)
{
    Helds lost;
    if (survey.layouts.empty())
        return lost;
    if (survey.oldJpeg)
        lost |= Held::Compression;
    if (survey.subImages > 0)
        lost |= Held::Images;
    const Layout &layout = survey.layouts[survey.shown];
    if (!layout.jpeg() && (!encodesLosslessly(layout.compression) || layout.subsampled()))
        lost |= Held::Compression;
    EditGeometry geometry(QSize(int(layout.width), int(layout.height)), request.orientation);
    for (const EditGeometry::Step &step : request.steps)
        geometry.apply(step);
    if (!geometry.keepsPixels())
        lost |= lostToNewPixels(layout, layout.jpeg() && layout.photometric == PHOTOMETRIC_YCBCR);
    return lost;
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

// The file a save reads: libtiff over its bytes, what it holds, and what may still be copied.
struct Source {
    const QByteArray &bytes;
    Survey survey;
    TiffMemory memory;
    TiffEntries::Reader read;
    CopyBudget copies;
    // The values of the EXIF and GPS directories read, as the survey counted them.
    uint64_t subBudget = 0;

    explicit Source(const QByteArray &file)
        : bytes(file)
        , survey(surveyOf(file))
        , memory(file)
        , read(TiffEntries::readerOf(file))
        , copies(file.size())
        , subBudget(uint64_t(file.size()))
    {
    }
    TIFF *tiff() const { return memory.tiff(); }
};

// One page on its way from the file read to the file written.
struct Page {
    size_t index = 0;
    Layout layout;
    TiffTags tags;
    std::optional<TiffEntries::Directory> exif;
    std::optional<TiffEntries::Directory> gps;
    // As the page's entry stores them.
    QByteArray inkNames;
    // The page's JPEG preview, which a page copied keeps.
    QByteArray preview;
};

// The page at index of the source, with its tags and the directories it points at; libtiff
// reads it after. The edited page's JPEG preview shows the picture before the edit and is left.
bool readPage(Source &source, size_t index, bool edited, Page &page)
{
    TIFF *tiff = source.tiff();
    const uint64_t offset = source.survey.offsets[index];
    const TiffEntries::Header &header = source.survey.header;
    if (!TIFFSetSubDirectory(tiff, offset))
        return false;
    page.index = index;
    page.layout = source.survey.layouts[index];
    page.tags = TiffTags::of(tiff);
    for (const TiffTags::Value &value : page.tags.values()) {
        if (!source.copies.take(value.data.size()))
            return false;
    }
    std::optional<std::pair<uint64_t, uint64_t>> preview;
    if (!edited && page.layout.compression != COMPRESSION_OJPEG)
        preview = previewOf(source.read, header, offset, source.bytes.size());
    if (preview) {
        if (!source.copies.take(preview->second))
            return false;
        page.preview = source.read(preview->first, preview->second);
    }
    page.tags.removeIf(pointsIntoFile);
    const std::optional<TiffEntries::Entry> inks = TiffEntries::entryIn(source.read, header, offset, TIFFTAG_INKNAMES, 0xffff);
    if (inks && inks->type == TIFF_ASCII)
        page.inkNames = inks->value;
    page.exif = subDirectoryOf(source.read, header, offset, TIFFTAG_EXIFIFD, source.subBudget);
    page.gps = subDirectoryOf(source.read, header, offset, TIFFTAG_GPSIFD, source.subBudget);
    return !source.memory.failed();
}

// The edited page's rows: its own samples moved, or the picture's where the edit made new
// pixels; empty where the page cannot be decoded whole or is not the picture shown.
std::optional<EditedRows> editedRows(TIFF *from, const Layout &layout, const Request &request, bool jpegColours)
{
    EditGeometry geometry(QSize(int(layout.width), int(layout.height)), request.orientation);
    if (geometry.size() != request.original.size()) {
        qCWarning(lcModel, "Not saving: the TIFF's page is not the picture shown");
        return std::nullopt;
    }
    for (const EditGeometry::Step &step : request.steps)
        geometry.apply(step);
    EditedRows rows;
    // The samples of a page the program shows take a few times its picture (or the edited one)
    // at most: a page that declares many more samples per pixel than it holds is not decoded.
    const qsizetype pictureBytes = std::max(request.original.sizeInBytes(), request.picture.sizeInBytes());
    rows.most = std::min(kMaxRasterBytes, std::max(uint64_t(4) * uint64_t(pictureBytes), uint64_t(1) << 20));
    rows.moved = geometry.keepsPixels();
    if (rows.moved && pictureHoldsPage(request.picture, layout)) {
        // The page's samples moved are the edited picture's: the page is not decoded again.
        if (request.picture.size() != geometry.size())
            return std::nullopt;
        rows.stored.width = layout.width;
        rows.stored.height = layout.height;
        rows.stored.pixelBits = pixelBitsOf(layout);
        rows.stored.rowBytes = (uint64_t(layout.width) * uint64_t(rows.stored.pixelBits) + 7) / 8;
        rows.picture = request.picture;
        rows.layout = layout;
    } else {
        std::optional<Raster> samples = rows.moved ? readRaster(from, layout, rows.most)
                                                   : rasterOfPicture(request.picture, layout, jpegColours, rows.most);
        if (!samples) {
            qCWarning(lcModel, "Not saving: the TIFF's edited page cannot be decoded whole");
            return std::nullopt;
        }
        rows.stored = std::move(*samples);
    }
    if (rows.moved) {
        rows.map = TiffGeoreference::pixelMapOf(geometry);
        rows.width = uint32_t(geometry.size().width());
        rows.height = uint32_t(geometry.size().height());
    } else {
        rows.width = rows.stored.width;
        rows.height = rows.stored.height;
    }
    if (!rows.inside())
        return std::nullopt;
    return rows;
}

// The edited page's tags that described its old pixels, brought up to date for them (moved
// where the edit kept the pixels, size the new size).
void restateEditedTags(Page &page, const Request &request, bool pixelsKept, const TiffGeoreference::PixelMap &map,
                       QSize size, const TiffEntries::Header &header, MetadataShortfall &shortfall)
{
    TiffTags &tags = page.tags;
    if (TiffGeoreference::holds(tags)) {
        if (pixelsKept) {
            TiffGeoreference::restate(tags, map);
        } else {
            TiffGeoreference::remove(tags);
            shortfall.left |= Part::Georeferencing;
        }
    }
    if (const TiffTags::Value *xmp = tags.find(TIFFTAG_XMLPACKET)) {
        bool unread = false;
        const QByteArray packet = PhotoMetadata::xmpPacketFor(
            QByteArray(reinterpret_cast<const char *>(xmp->data.data()), qsizetype(xmp->data.size())), request.picture,
            unread);
        tags.setData(TIFFTAG_XMLPACKET, std::vector<uint8_t>(packet.cbegin(), packet.cend()));
        if (unread)
            shortfall.unread |= Part::Xmp;
    }
    if (const TiffTags::Value *resources = tags.find(kPhotoshop)) {
        std::vector<uint8_t> kept;
        if (resources->elementSize == 1 && withoutThumbnails(resources->data, kept)) {
            tags.setData(kPhotoshop, kept);
            shortfall.left |= Part::OldPictureData;
        }
    }
    if (tags.has(kImageSourceData)) {
        // Photoshop's layers of the old picture, which it would open in place of the new one.
        tags.remove(kImageSourceData);
        shortfall.left |= Part::OldPictureData;
    }
    if (page.exif) {
        for (const auto &[tag, length] : {std::pair(kPixelXDimension, size.width()), std::pair(kPixelYDimension, size.height())}) {
            if (TiffEntries::Entry *entry = page.exif->find(tag))
                TiffEntries::setLong(*entry, header, uint32_t(length));
        }
    }
}

// Appends what the page points at in the file (its directories of EXIF and GPS fields, its
// JPEG preview) to out, the file libtiff writes, and points the page at them there.
void writeBeside(TIFF *to, QByteArray &out, const TiffEntries::Header &header, Page &page)
{
    if (page.exif)
        setOffset(to, TIFFTAG_EXIFIFD, TiffEntries::append(out, header, *page.exif));
    if (page.gps)
        setOffset(to, TIFFTAG_GPSIFD, TiffEntries::append(out, header, *page.gps));
    if (!page.preview.isEmpty()) {
        if (out.size() % 2)
            out.append('\0');
        page.tags.setLong(kJpegPreview, uint32_t(out.size()), kPreviewName);
        page.tags.setLong(kJpegPreviewLength, uint32_t(page.preview.size()), "JPEGInterchangeFormatLength");
        out.append(page.preview);
    }
}

bool writeEditedPage(TIFF *from, TIFF *to, QByteArray &out, const Source &source, Page &page, const EditedRows &rows,
                     const Request &request, Written &written, std::deque<std::string> &names)
{
    const Layout &layout = page.layout;
    copyLayoutTags(from, to, layout, QSize(int(rows.width), int(rows.height)), true, page.inkNames);
    setPieces(to, layout, rows.height);
    if (layout.jpeg()) {
        TIFFSetField(to, TIFFTAG_JPEGQUALITY, jpegQualityOf(from, request.quality));
        if (layout.photometric == PHOTOMETRIC_YCBCR)
            TIFFSetField(to, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        written.shortfall.encodedAgain = true;
        written.exact = false;
    }
    writeBeside(to, out, source.survey.header, page);
    page.tags.writeTo(to, names);
    return writeRows(to, rows, layout) && TIFFWriteDirectory(to);
}

// A page after the edited one, its data copied as stored.
bool copyPage(TIFF *from, TIFF *to, QByteArray &out, Source &source, Page &page, std::deque<std::string> &names)
{
    const Layout &layout = page.layout;
    copyLayoutTags(from, to, layout, QSize(int(layout.width), int(layout.height)), false, page.inkNames);
    setPieces(to, layout, layout.height);
    uint32_t count = 0;
    const void *tables = nullptr;
    if (layout.jpeg() && TIFFGetField(from, TIFFTAG_JPEGTABLES, &count, &tables))
        TIFFSetField(to, TIFFTAG_JPEGTABLES, count, tables);
    writeBeside(to, out, source.survey.header, page);
    page.tags.writeTo(to, names);
    return copyPieces(from, to, source.bytes.size(), source.copies) && TIFFWriteDirectory(to);
}

Written unwritten(Why why, int index, const QByteArray &detail = {})
{
    Written written;
    written.shortfall.unwritten = {why, index, detail};
    return written;
}

// libtiff's mode for a file of the same byte order and kind as the one read.
std::string writeModeOf(TIFF *from)
{
    std::string mode = "wm";
    mode += TIFFIsBigEndian(from) ? "b" : "l";
    if (TIFFIsBigTIFF(from))
        mode += "8";
    return mode;
}

// The file of request: its page shown edited and first, the pages after it copied; empty where
// it cannot be written, saying why.
Written writePages(const Request &request)
{
    Source source(request.source);
    const Survey &survey = source.survey;
    TIFF *from = source.tiff();
    if (!from || !survey.read) {
        qCWarning(lcModel, "Not saving: libtiff cannot read every page of the file");
        return unwritten(Why::PageUnreadable, survey.pages + 1);
    }
    if (lostBy(survey, request)) {
        qCWarning(lcModel, "Not saving: the TIFF holds what its writer cannot keep");
        return unwritten(Why::Encoder, 0, "tiff");
    }
    const int shownPage = survey.pageAt(survey.shown);
    Page edited;
    if (!readPage(source, survey.shown, true, edited))
        return unwritten(Why::PageUnreadable, shownPage);
    // A JPEG page's YCbCr is read as the RGB it shows, and written so.
    if (edited.layout.jpeg() && edited.layout.photometric == PHOTOMETRIC_YCBCR)
        TIFFSetField(from, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    std::optional<EditedRows> rows = editedRows(from, edited.layout, request, edited.layout.jpeg());
    if (!rows || source.memory.failed())
        return unwritten(Why::PageUnreadable, shownPage);

    Written written;
    restateEditedTags(edited, request, rows->moved, rows->map, QSize(int(rows->width), int(rows->height)),
                      survey.header, written.shortfall);
    // The reduced copies of the edited page show the old picture.
    if (survey.shown > 0 || survey.copiedFrom > survey.shown + 1)
        written.shortfall.left |= Part::Thumbnail;

    QByteArray bytes;
    std::deque<std::string> names;
    {
        TiffMemory out(&bytes, writeModeOf(from).c_str());
        TIFF *to = out.tiff();
        // libtiff wrote the header: what is put beside the pages comes after it.
        if (!to || bytes.size() < (survey.header.big ? 16 : 8))
            return unwritten(Why::Encoder, 0, "tiff");
        // The file written is about as large as the one read: its bytes are held once, rather
        // than grown again and again with room to spare.
        bytes.reserve(request.source.size() + request.source.size() / 8 + 65536);
        if (!writeEditedPage(from, to, bytes, source, edited, *rows, request, written, names)) {
            qCWarning(lcModel, "Not saving: libtiff cannot write the edited page");
            return unwritten(Why::Encoder, 0, "tiff");
        }
        rows.reset();
        for (size_t index = survey.copiedFrom; index < survey.offsets.size(); ++index) {
            Page page;
            if (!readPage(source, index, false, page) || !copyPage(from, to, bytes, source, page, names)
                || source.memory.failed()) {
                qCWarning(lcModel, "Not saving: page %d of the TIFF cannot be copied", survey.pageAt(index));
                return unwritten(Why::PageUncopyable, survey.pageAt(index));
            }
        }
        if (!out.close()) {
            qCWarning(lcModel, "Not saving: libtiff could not write the pages");
            return unwritten(Why::Encoder, 0, "tiff");
        }
    }
    bytes.squeeze();
    written.bytes = std::move(bytes);
    written.metadataCarried = true;
    return written;
}

} // namespace

Holdings holdingsOf(const QByteArray &file)
{
    return holdingsFrom(surveyOf(file));
}

FormatKeeping::Kept keeps(const Request &request)
{
    const Helds any = Helds(Held::BitDepth) | Held::Alpha;
    if (!isTiff(request.source))
        return {any, {}};
    const Survey survey = surveyOf(request.source);
    const Helds all = any | Held::Pages | Held::Images | Held::ColourModel | Held::Palette | Held::Compression;
    return {all & ~lostBy(survey, request), survey.carried};
}

bool isTiff(const QByteArray &file)
{
    return file.startsWith(QByteArrayLiteral("II*\0")) || file.startsWith(QByteArrayLiteral("MM\0*"))
           || file.startsWith(QByteArrayLiteral("II+\0")) || file.startsWith(QByteArrayLiteral("MM\0+"));
}

Written write(const Request &request)
{
    return writePages(request);
}

namespace {

// Whether the rows of the page libtiff reads, a strip's or a row of tiles' at a time, are the
// picture's; the page is one pictureHoldsPage() takes.
bool rowsArePicture(TIFF *tiff, const TiffMemory &memory, const Layout &layout, const QImage &picture)
{
    const uint64_t rowBytes = (uint64_t(layout.width) * uint64_t(pixelBitsOf(layout)) + 7) / 8;
    // The rows decoded at once: a strip's one by one, a row of tiles' together.
    const uint32_t bandRows = layout.tiled ? layout.tileLength : 1;
    const uint64_t tileRowBytes = (uint64_t(layout.tileWidth) * uint64_t(pixelBitsOf(layout)) + 7) / 8;
    const uint64_t tileBytes = tileRowBytes * layout.tileLength;
    if (layout.tiled
        && (layout.tileWidth == 0 || layout.tileLength == 0 || uint64_t(TIFFTileRowSize64(tiff)) != tileRowBytes
            || uint64_t(TIFFTileSize64(tiff)) != tileBytes || tileBytes > kMaxRasterBytes
            || rowBytes * bandRows > kMaxRasterBytes))
        return false;
    std::vector<uint8_t> band(static_cast<size_t>(rowBytes * bandRows));
    std::vector<uint8_t> tile(static_cast<size_t>(layout.tiled ? tileBytes : 0));
    std::vector<uint8_t> expected(static_cast<size_t>(rowBytes));
    for (uint32_t top = 0; top < layout.height; top += bandRows) {
        const uint32_t rows = std::min(bandRows, layout.height - top);
        bool decoded = !memory.failed();
        if (layout.tiled) {
            for (uint32_t x = 0; x < layout.width && decoded; x += layout.tileWidth) {
                decoded = TIFFReadEncodedTile(tiff, TIFFComputeTile(tiff, x, top, 0, 0), tile.data(), tmsize_t(tileBytes))
                          == tmsize_t(tileBytes);
                const uint64_t at = uint64_t(x) * uint64_t(pixelBitsOf(layout)) / 8;
                for (uint32_t row = 0; row < rows && decoded; ++row)
                    std::memcpy(band.data() + row * rowBytes + at, tile.data() + row * tileRowBytes,
                                size_t(std::min(tileRowBytes, rowBytes - at)));
            }
        } else {
            // libtiff decodes a strip a row at a time, in order.
            decoded = decoded && TIFFReadScanline(tiff, band.data(), top, 0) == 1;
        }
        if (!decoded || memory.failed()) {
            qCWarning(lcModel, "The TIFF file written does not read back: row %u cannot be decoded", top);
            return false;
        }
        for (uint32_t row = 0; row < rows; ++row) {
            pictureRow(picture, layout, top + row, 0, expected.data());
            if (std::memcmp(band.data() + row * rowBytes, expected.data(), size_t(rowBytes)) != 0) {
                qCWarning(lcModel, "The TIFF file written reads back with row %u other than the picture's", top + row);
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::optional<bool> readsBackInRows(const QByteArray &bytes, const QImage &picture)
{
    TiffMemory memory(bytes);
    TIFF *tiff = memory.tiff();
    if (!tiff || !TIFFSetDirectory(tiff, tdir_t(TiffEntries::shownDirectory(TiffEntries::readerOf(bytes)))))
        return std::nullopt;
    const Layout layout = layoutOf(tiff);
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    if (!encodesLosslessly(layout.compression) || orientation != ORIENTATION_TOPLEFT
        || !pictureHoldsPage(picture, layout) || layout.width != uint32_t(picture.width())
        || layout.height != uint32_t(picture.height())
        || uint64_t(TIFFScanlineSize64(tiff)) != (uint64_t(layout.width) * uint64_t(pixelBitsOf(layout)) + 7) / 8)
        return std::nullopt;
    return rowsArePicture(tiff, memory, layout, picture);
}

std::optional<QImage> pictureOfSamplesApart(QIODevice &device, int index)
{
    TiffMemory memory(&device);
    TIFF *tiff = memory.tiff();
    if (!tiff || index < 0 || !TIFFSetDirectory(tiff, tdir_t(index)))
        return std::nullopt;
    const Layout layout = layoutOf(tiff);
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    if (layout.planar != PLANARCONFIG_SEPARATE || layout.bits != 16 || layout.photometric != PHOTOMETRIC_RGB
        || orientation != ORIENTATION_TOPLEFT || lostToNewPixels(layout, false))
        return std::nullopt;
    const std::optional<Raster> raster = readRaster(tiff, layout, uint64_t(ImageReaderLimits::allocationLimitBytes));
    if (!raster || memory.failed())
        return std::nullopt;
    // The fourth sample of RGBX64, which the page does not hold, is opaque.
    QImage picture(int(raster->width), int(raster->height), samplesFormatOf(layout));
    if (picture.isNull())
        return std::nullopt;
    picture.fill(Qt::black);
    for (uint32_t y = 0; y < raster->height; ++y) {
        auto *line = reinterpret_cast<quint16 *>(picture.scanLine(int(y)));
        for (size_t plane = 0; plane < raster->planes.size(); ++plane) {
            const uint8_t *row = raster->row(plane, y);
            for (uint32_t x = 0; x < raster->width; ++x)
                std::memcpy(line + size_t(x) * 4 + plane, row + size_t(x) * 2, 2);
        }
    }
    return picture;
}

int shownDirectory(QIODevice &device)
{
    return TiffEntries::shownDirectory([&device](uint64_t offset, uint64_t length) {
        if (offset > uint64_t(std::numeric_limits<qint64>::max()) || !device.seek(qint64(offset)))
            return QByteArray();
        return device.read(qint64(std::min<uint64_t>(length, uint64_t(1) << 24)));
    });
}

} // namespace TiffSave
