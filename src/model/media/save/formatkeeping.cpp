#include "model/media/save/formatkeeping.h"

#include "model/logging.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/save/bmp/bmpsave.h"
#include "model/media/save/heif/heifsave.h"
#include "model/media/save/icon/icnssave.h"
#include "model/media/save/icon/icosave.h"
#include "model/media/save/jpeg/jpegsave.h"
#include "model/media/save/png/pngsave.h"
#include "model/media/save/pnm/pnmsave.h"
#include "model/media/save/tiff/tiffsave.h"
#include "model/media/save/wbmp/wbmpsave.h"
#include "model/media/save/webp/webpsave.h"
#include "model/media/stillreader.h"
#include "model/media/trailer/phototrailer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace FormatKeeping {

namespace {

using Held = MetadataShortfall::Held;
using Why = MetadataShortfall::Unwritten::Why;

using Inspector = Holdings (*)(const QByteArray &);
using Keeper = Kept (*)(const Request &);
using Writer = Written (*)(const Request &);

Written qtWriter(const Request &request);
Written xbmWriter(const Request &request);
Holdings qtHoldings(const QByteArray &file, const QByteArray &format);

// What Qt's reader tells of an X bitmap or pixmap: their formats have no room for metadata.
Holdings xbmHoldings(const QByteArray &file)
{
    Holdings held = qtHoldings(file, "xbm");
    held.metadata = false;
    return held;
}

Holdings xpmHoldings(const QByteArray &file)
{
    Holdings held = qtHoldings(file, "xpm");
    held.metadata = false;
    return held;
}

// A writer of pictures of any depth up to 8 bits: a picture of one bit is written at one bit
// where it still has only two colours (stored1Bit), at 8 where an edit made more.
Kept keepsLowDepth(const Request &request)
{
    return {request.held.bitsPerSample < 8 ? Helds(Held::BitDepth) : Helds(), {}};
}

// A TIFF's pages written back; another format's picture becomes a TIFF of one page, whose
// metadata the save carries after.
Written tiffWriter(const Request &request)
{
    return TiffSave::isTiff(request.source) ? TiffSave::write(request) : qtWriter(request);
}

// What each format's file may hold, and what its writer keeps of it. exact: the format keeps
// every pixel as written (a lossy coding's writer says where it did).
struct Entry {
    const char *format;
    Inspector inspect;
    Keeper keeps;
    Writer writer;
    bool exact;
};

const Entry kEntries[] = {
    {"jpeg", JpegSave::holdings, JpegSave::keeps, JpegSave::write, false},
    {"png", PngSave::holdings, PngSave::keeps, PngSave::write, true},
    {"tiff", TiffSave::holdingsOf, TiffSave::keeps, tiffWriter, true},
    {"webp", WebpSave::holdings, WebpSave::keeps, WebpSave::write, false},
    {"bmp", BmpSave::holdings, BmpSave::keeps, BmpSave::write, true},
    {"ico", IcoSave::holdings, IcoSave::keeps, IcoSave::writeIcon, true},
    {"cur", IcoSave::holdings, IcoSave::keeps, IcoSave::writeCursor, true},
    {"icns", IcnsSave::holdings, IcnsSave::keeps, IcnsSave::write, true},
    {"heif", HeifSave::holdings, HeifSave::keeps, HeifSave::write, false},
    {"avif", HeifSave::holdings, HeifSave::keeps, HeifSave::write, false},
    // Formats Qt's writers write, each pixel as it stands.
    {"pbm", PnmSave::holdings, PnmSave::keeps, PnmSave::write, true},
    {"pgm", PnmSave::holdings, PnmSave::keeps, PnmSave::write, true},
    {"ppm", PnmSave::holdings, PnmSave::keeps, PnmSave::write, true},
    {"xbm", xbmHoldings, keepsLowDepth, xbmWriter, true},
    {"xpm", xpmHoldings, keepsLowDepth, qtWriter, true},
    {"wbmp", WbmpSave::holdings, WbmpSave::keeps, WbmpSave::write, true},
};

const Entry *entryOf(const QByteArray &format)
{
    const QByteArray name = formatName(format);
    for (const Entry &entry : kEntries) {
        if (name == entry.format)
            return &entry;
    }
    return nullptr;
}

QMutex &standInMutex()
{
    static QMutex mutex;
    return mutex;
}

std::map<QByteArray, std::function<Written(const Request &)>> &standIns()
{
    static std::map<QByteArray, std::function<Written(const Request &)>> writers;
    return writers;
}

std::function<Written(const Request &)> standInFor(const QByteArray &format)
{
    QMutexLocker locker(&standInMutex());
    const auto found = standIns().find(formatName(format));
    return found == standIns().end() ? nullptr : found->second;
}

Written qtWriter(const Request &request)
{
    return Written::of(encode(storedDepth(request), formatName(request.format), request.quality));
}

// An X bitmap, of two colours alone, which Qt's writer dithers a picture of more colours to.
Written xbmWriter(const Request &request)
{
    const QImage stored = storedDepth(request);
    Written written = Written::of(encode(stored, "xbm", request.quality));
    written.exact = stored.depth() == 1;
    return written;
}

// The two colours picture has at most, in the order they come; empty where it has more.
QList<QRgb> twoColoursOf(const QImage &picture)
{
    QList<QRgb> colours;
    if (picture.depth() > 8 || picture.isNull())
        return {};
    const QImage pixels = picture.format() == QImage::Format_Grayscale8 || picture.format() == QImage::Format_Indexed8
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb colour = pixels.pixel(x, y);
            if (colours.contains(colour))
                continue;
            if (colours.size() == 2)
                return {};
            colours << colour;
        }
    }
    return colours;
}

// The bits per sample of pictures of format: 1 for a bitmap, 16 or 32 for a deep or floating
// point one, 8 otherwise.
int bitsOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
        return 16;
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return 32;
    default:
        return 8;
    }
}

// What Qt's reader tells of file without decoding it: how many images it holds (frames of an
// animation or images of a file), the depth and transparency of the first.
Holdings qtHoldings(const QByteArray &file, const QByteArray &format)
{
    Holdings held;
    ImageReaderLimits::apply();
    QBuffer buffer;
    buffer.setData(file);
    if (!buffer.open(QIODevice::ReadOnly))
        return held;
    QImageReader reader(&buffer, format);
    if (!reader.canRead())
        return held;
    const int count = reader.imageCount();
    if (count > 1) {
        if (reader.supportsAnimation())
            held.frames = count;
        else
            held.images = count;
    }
    const QImage::Format pixels = reader.imageFormat();
    held.bitsPerSample = bitsOf(pixels);
    held.alpha = pixels != QImage::Format_Invalid && QImage(1, 1, pixels).hasAlphaChannel();
    return held;
}

// What source holds that kept lacks: refused in the source's own format, named in another.
MetadataShortfall judged(const Request &request, const Kept &kept)
{
    MetadataShortfall shortfall;
    Helds lost = heldsOf(request.held) & ~kept.helds;
    // A picture of one bit loses nothing in a format of more.
    if (!request.sameFormat() && request.held.bitsPerSample < 8)
        lost &= ~Helds(Held::BitDepth);
    if (lost) {
        shortfall.held = {request.held.pages, request.held.sizes, request.held.images, request.held.bitsPerSample,
                          request.held.frames};
        if (request.sameFormat())
            shortfall.unkept = lost;
        else
            shortfall.notConverted = lost;
    }
    QSet<QByteArray> carried;
    for (const FilePart &part : kept.parts)
        carried.insert(partKey(part));
    for (const FilePart &part : request.held.parts) {
        if (!carried.contains(partKey(part)))
            shortfall.partsLeft.push_back(part);
    }
    return shortfall;
}

// Whether back, what the written file holds, holds what the writer said it kept of held; a
// picture of one bit is written at one bit where oneBit, at 8 bits or more otherwise.
bool holdsWhatWasKept(const Holdings &held, Helds kept, const Holdings &back, bool oneBit)
{
    const Helds both = heldsOf(held) & kept;
    if ((both & Held::Pages) && back.pages != held.pages)
        return false;
    if ((both & Held::Sizes) && back.sizes != held.sizes)
        return false;
    if ((both & Held::Images) && back.images != held.images)
        return false;
    if ((both & Held::Frames) && back.frames != held.frames)
        return false;
    // A depth between the coded ones is written at the next (9 bits as 10).
    if (both & Held::BitDepth) {
        if (held.bitsPerSample == 1 ? back.bitsPerSample != (oneBit ? 1 : 8) : back.bitsPerSample < held.bitsPerSample)
            return false;
    }
    if ((both & Held::ColourModel) && !back.cmyk)
        return false;
    if ((both & Held::Alpha) && !back.alpha)
        return false;
    if ((both & Held::Compression) && !back.ownCompression)
        return false;
    if ((both & Held::Palette) && !back.palette)
        return false;
    return true;
}

bool isGrey(const QImage &image)
{
    return image.isGrayscale();
}

// The picture as a file of the written picture's kind holds it: in its fewer colours (grey, two
// colours) where it has fewer, as Qt converts it.
QImage asHeldBy(const QImage &picture, const QImage &back)
{
    const QImage::Format format = back.format();
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB)
        return picture.convertToFormat(format);
    if (isGrey(back) && !isGrey(picture))
        return picture.convertToFormat(bitsOf(format) > 8 ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
    return picture;
}

// How far b is from a (of one size): the largest difference of a sample (on a scale of 255) and
// the squared error of the means of 8 x 8 blocks (on the same scale), over every pixel where alpha
// counts, else over those opaque in a. Pixels are compared as 64-bit or 32-bit premultiplied
// ones, converted in bands of rows: a comparison holds no copy of a whole picture.
struct Difference {
    double largest = 0;
    double blockError = 0;
    qint64 blockSamples = 0;
};

constexpr int kBandRows = 64;

// One band of rows of image in format, shared where image is in it already.
QImage bandOf(const QImage &image, int top, int rows, QImage::Format format)
{
    // An opaque pixel is its own premultiplied one: RGB32's rows are read as they are.
    const bool opaqueAsIs = image.format() == QImage::Format_RGB32 && format == QImage::Format_ARGB32_Premultiplied;
    if (image.format() == format || opaqueAsIs)
        return QImage(image.constScanLine(top), image.width(), rows, image.bytesPerLine(), format);
    return image.copy(0, top, image.width(), rows).convertToFormat(format);
}

template<typename Pixel>
void addBand(const QImage &left, const QImage &right, const QImage &opacity, int shift, Difference &difference)
{
    const int width = left.width();
    const int blocks = (width + 7) / 8;
    // Per block: the sums of a's and b's four samples, and the pixels counted. Eight rows of
    // eight samples of 16 bits at most add up within an int.
    std::vector<int> sums(static_cast<size_t>(blocks) * 8);
    std::vector<int> counts(static_cast<size_t>(blocks));
    int largest = 0;
    const auto flush = [&] {
        for (size_t block = 0; block < counts.size(); ++block) {
            if (counts[block] == 0)
                continue;
            for (size_t c = 0; c < 4; ++c) {
                const double d = double(sums[block * 8 + c] - sums[block * 8 + 4 + c]) / counts[block]
                                 / double(1 << shift);
                difference.blockError += d * d;
                ++difference.blockSamples;
            }
        }
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
    };
    for (int y = 0; y < left.height(); ++y) {
        const auto *one = reinterpret_cast<const Pixel *>(left.constScanLine(y));
        const auto *two = reinterpret_cast<const Pixel *>(right.constScanLine(y));
        const auto *opaque = opacity.isNull() ? nullptr : reinterpret_cast<const QRgb *>(opacity.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (opaque && qAlpha(opaque[x]) != 255)
                continue;
            const int a[4] = {int(one[x].red()), int(one[x].green()), int(one[x].blue()), int(one[x].alpha())};
            const int b[4] = {int(two[x].red()), int(two[x].green()), int(two[x].blue()), int(two[x].alpha())};
            const size_t block = size_t(x / 8);
            int *blockSums = sums.data() + block * 8;
            for (size_t c = 0; c < 4; ++c) {
                largest = std::max(largest, std::abs(a[c] - b[c]));
                blockSums[c] += a[c];
                blockSums[4 + c] += b[c];
            }
            ++counts[block];
        }
        if (y % 8 == 7)
            flush();
    }
    flush();
    difference.largest = std::max(difference.largest, double(largest) / double(1 << shift));
}

// The samples of a 32-bit pixel as QRgba64's accessors name them.
struct Pixel32 {
    QRgb rgb;
    int red() const { return qRed(rgb); }
    int green() const { return qGreen(rgb); }
    int blue() const { return qBlue(rgb); }
    int alpha() const { return qAlpha(rgb); }
};

// addBand of two opaque bands of 32-bit pixels, alpha left out (it is 255 in both): the sums of
// a block's row are gathered before they are added to the block's.
void addOpaqueBand(const QImage &left, const QImage &right, Difference &difference)
{
    const int width = left.width();
    const int blocks = (width + 7) / 8;
    std::vector<int> sums(static_cast<size_t>(blocks) * 6);
    std::vector<int> counts(static_cast<size_t>(blocks));
    int largest = 0;
    const auto flush = [&] {
        for (size_t block = 0; block < counts.size(); ++block) {
            for (size_t c = 0; c < 3; ++c) {
                const double d = double(sums[block * 6 + c] - sums[block * 6 + 3 + c]) / counts[block];
                difference.blockError += d * d;
            }
            // Alpha agrees in every opaque pixel: no error, counted as addBand counts it.
            difference.blockSamples += 4;
        }
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
    };
    for (int y = 0; y < left.height(); ++y) {
        const auto *one = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *two = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int block = 0; block < blocks; ++block) {
            const int start = block * 8;
            const int end = std::min(width, start + 8);
            int ra = 0, ga = 0, ba = 0, rb = 0, gb = 0, bb = 0;
            for (int x = start; x < end; ++x) {
                const QRgb p = one[x];
                const QRgb q = two[x];
                const int r1 = qRed(p), g1 = qGreen(p), b1 = qBlue(p);
                const int r2 = qRed(q), g2 = qGreen(q), b2 = qBlue(q);
                largest = std::max({largest, std::abs(r1 - r2), std::abs(g1 - g2), std::abs(b1 - b2)});
                ra += r1;
                ga += g1;
                ba += b1;
                rb += r2;
                gb += g2;
                bb += b2;
            }
            int *blockSums = sums.data() + size_t(block) * 6;
            blockSums[0] += ra;
            blockSums[1] += ga;
            blockSums[2] += ba;
            blockSums[3] += rb;
            blockSums[4] += gb;
            blockSums[5] += bb;
            counts[size_t(block)] += end - start;
        }
        if (y % 8 == 7)
            flush();
    }
    if (left.height() % 8 != 0)
        flush();
    difference.largest = std::max(difference.largest, double(largest));
}

bool opaque32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32;
}

Difference differenceOf(const QImage &a, const QImage &b, bool deep, bool alpha)
{
    Difference difference;
    if (!deep && opaque32(a) && opaque32(b)) {
        for (int top = 0; top < a.height(); top += kBandRows) {
            const int rows = std::min(kBandRows, a.height() - top);
            addOpaqueBand(bandOf(a, top, rows, QImage::Format_RGB32), bandOf(b, top, rows, QImage::Format_RGB32),
                          difference);
        }
        return difference;
    }
    const QImage::Format format = deep ? QImage::Format_RGBA64_Premultiplied : QImage::Format_ARGB32_Premultiplied;
    for (int top = 0; top < a.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, a.height() - top);
        const QImage left = bandOf(a, top, rows, format);
        const QImage right = bandOf(b, top, rows, format);
        const QImage opacity = alpha || !a.hasAlphaChannel() ? QImage() : bandOf(a, top, rows, QImage::Format_ARGB32);
        if (deep)
            addBand<QRgba64>(left, right, opacity, 8, difference);
        else
            addBand<Pixel32>(left, right, opacity, 0, difference);
    }
    return difference;
}

// Whether a and b hold the same samples, row by row, where they are of one format without
// padding bits to compare.
bool sameRows(const QImage &a, const QImage &b)
{
    if (a.format() != b.format() || a.size() != b.size() || a.depth() < 8 || a.format() == QImage::Format_RGB32
        || a.format() == QImage::Format_RGBX64 || a.colorTable() != b.colorTable())
        return false;
    const size_t row = size_t(a.width()) * size_t(a.depth() / 8);
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), row) != 0)
            return false;
    }
    return true;
}

// A lossy coding keeps the means of small blocks of the picture to well within this (as a peak
// signal-to-noise ratio, in dB), at any quality: a picture that misses it is not the picture
// coded but another, garbled one.
constexpr double kLeastBlockPsnr = 20.0;

// The source's header, read once for the whole save, and what follows its picture made ready for
// the format written; request gets what its writer may use of them. What the file holds after
// its picture goes after the written one, moved with it where it shows the same scene; the
// metadata carried point at what the written file holds there.
PhotoTrailer trailerFor(Request &request)
{
    PhotoTrailer trailer(request.source, request.sourceHeader, request.orientation, request.original.size(),
                         request.steps, formatName(request.format) == "jpeg");
    request.metadataSource = trailer.metadataSource();
    return trailer;
}

// The source's metadata carried into written where its writer did not carry them itself: from
// the source as trailer states it (its XMP pointing at what the saved file holds after its
// picture), the fields that described the old pixels brought up to date. The metadata of a
// source not read are not known, and none is carried. False, with nothing left to write, where
// an orientation in them cannot be reset.
bool carried(const Request &request, const PhotoTrailer &trailer, Written &written)
{
    if (request.source.isEmpty()) {
        // Whatever the file held beside its picture is not known, and none of it is carried.
        written.shortfall.left = MetadataShortfall::Part::Unknown;
        return true;
    }
    if (written.metadataCarried)
        return true;
    const MetadataShortfall writers = written.shortfall;
    written.shortfall = PhotoMetadata::carry(trailer.metadataHead(), written.bytes, request.picture);
    if (written.shortfall.staleOrientation) {
        written.bytes.clear();
        return false;
    }
    written.shortfall.left |= writers.left;
    written.shortfall.notConverted = writers.notConverted;
    written.shortfall.held = writers.held;
    written.shortfall.partsLeft = writers.partsLeft;
    written.shortfall.encodedAgain = written.shortfall.encodedAgain || writers.encodedAgain;
    return true;
}

// What followed the source's picture, put after the written one where the format written keeps
// it (a JPEG's); what goes over unchanged and what is left out is named. Nothing is left to
// write where the pointers to it could not be stated anew: false then, and the shortfall says why.
bool followed(const Request &request, const PhotoTrailer &trailer, Written &written)
{
    QByteArrayList pieces = trailer.appendedTo(written.bytes, written.shortfall);
    if (pieces.isEmpty()) {
        written.bytes.clear();
        if (!written.shortfall.pointersTooLarge && !written.shortfall.unwritten)
            written.shortfall.unwritten = {Why::TrailerPointers, 0, {}};
        return false;
    }
    written.bytes = pieces.takeFirst();
    written.following = std::move(pieces);
    if (!written.following.isEmpty())
        written.viewed = request.source;
    return true;
}

// Whether the written file, read back, holds what the writer said it kept and shows the picture.
bool readsBack(const Request &request, const Kept &kept, const Written &written, bool exact)
{
    const QByteArray format = formatName(request.format);
    // What the writer itself named as not converted it did not keep.
    const Helds keptHelds = kept.helds & ~written.shortfall.notConverted;
    // A picture of more colours written at one bit (by a format of one bit alone) is a coding
    // with loss, as its writer says.
    const bool oneBit = storedDepth(request).depth() == 1 || !exact;
    if (!request.source.isEmpty()
        && !holdsWhatWasKept(request.held, keptHelds, holdingsOf(written.bytes, format), oneBit)) {
        qCWarning(lcModel, "The %s file written does not hold what the file saved held", format.constData());
        return false;
    }
    // Transparency the file held and the new one lacks is named, not compared.
    const bool alpha = !(heldsOf(request.held) & Held::Alpha) || (kept.helds & Held::Alpha);
    // A TIFF of one plain picture is compared a row at a time, without a second picture held.
    if (format == "tiff" && exact) {
        if (const std::optional<bool> same = TiffSave::readsBackInRows(written.bytes, request.picture))
            return *same;
    }
    return readsBackAs(written.bytes, format, request.picture, exact, alpha);
}

} // namespace

QByteArray formatName(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    if (lower == "jpg" || lower == "jpe" || lower == "jfif" || lower == "mpo")
        return QByteArrayLiteral("jpeg");
    if (lower == "tif")
        return QByteArrayLiteral("tiff");
    if (lower == "heic" || lower == "hif" || lower == "heics" || lower == "heifs")
        return QByteArrayLiteral("heif");
    return lower;
}

QImage storedDepth(const Request &request)
{
    if (!request.stored.isNull())
        return request.stored;
    const QImage &picture = request.picture;
    if (request.held.bitsPerSample != 1)
        return picture;
    const QList<QRgb> colours = twoColoursOf(picture);
    if (colours.isEmpty())
        return picture;
    QImage stored(picture.size(), QImage::Format_Mono);
    if (stored.isNull())
        return picture;
    stored.setColorTable(colours.size() == 2 ? colours : QList<QRgb>{colours.front(), colours.front()});
    stored.setDotsPerMeterX(picture.dotsPerMeterX());
    stored.setDotsPerMeterY(picture.dotsPerMeterY());
    stored.setColorSpace(picture.colorSpace());
    for (const QString &key : picture.textKeys())
        stored.setText(key, picture.text(key));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            stored.setPixel(x, y, picture.pixel(x, y) == colours.front() ? 0 : 1);
    }
    return stored;
}

bool Request::sameFormat() const
{
    return formatName(sourceFormat) == formatName(format);
}

QByteArray partKey(const FilePart &part)
{
    return char(part.kind) + part.name;
}

void dropRepeats(std::vector<FilePart> &parts)
{
    QSet<QByteArray> seen;
    std::erase_if(parts, [&seen](const FilePart &part) {
        const QByteArray key = partKey(part);
        if (seen.contains(key))
            return true;
        seen.insert(key);
        return false;
    });
}

void addFollowing(Holdings &held, const QByteArray &file, qint64 end)
{
    if (end < 0 || end >= file.size())
        return;
    for (qsizetype at = qsizetype(end); at < file.size(); ++at) {
        const char c = file[at];
        if (c != '\0' && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            held.parts.push_back({FilePart::Kind::Following, {}});
            return;
        }
    }
}

Helds heldsOf(const Holdings &holdings)
{
    Helds held;
    if (holdings.pages > 1)
        held |= Held::Pages;
    if (holdings.sizes > 1)
        held |= Held::Sizes;
    if (holdings.images > 1)
        held |= Held::Images;
    if (holdings.frames > 1)
        held |= Held::Frames;
    if (holdings.bitsPerSample != 8)
        held |= Held::BitDepth;
    if (holdings.cmyk)
        held |= Held::ColourModel;
    if (holdings.alpha)
        held |= Held::Alpha;
    if (holdings.ownCompression)
        held |= Held::Compression;
    if (holdings.palette)
        held |= Held::Palette;
    return held;
}

Holdings holdingsOf(const QByteArray &file, const QByteArray &format)
{
    if (file.isEmpty())
        return {};
    const Entry *entry = entryOf(format);
    return entry && entry->inspect ? entry->inspect(file) : qtHoldings(file, formatName(format));
}

bool canWrite(const QByteArray &format)
{
    const QByteArray name = formatName(format);
    return !name.isEmpty() && QImageWriter::supportedImageFormats().contains(name);
}

bool encodes(bool edited, const QByteArray &sourceFormat, const QByteArray &format)
{
    return edited || formatName(sourceFormat) != formatName(format);
}

void setStandInWriter(const QByteArray &format, std::function<Written(const Request &)> writer)
{
    QMutexLocker locker(&standInMutex());
    if (writer)
        standIns()[formatName(format)] = std::move(writer);
    else
        standIns().erase(formatName(format));
}

QByteArray encode(const QImage &image, const QByteArray &format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        qCWarning(lcModel, "Cannot encode the picture as %s: %s", format.constData(),
                  qUtf8Printable(writer.errorString()));
        return {};
    }
    return buffer.data();
}

bool readsBackAs(const QByteArray &bytes, const QByteArray &format, const QImage &picture, bool exact, bool alphaKept)
{
    const QByteArray name = formatName(format);
    const StillReader::Picture back = StillReader::readWritten(bytes, name);
    if (back.image.isNull() || back.damaged) {
        qCWarning(lcModel, "The %s file written does not read back: %s", name.constData(), qUtf8Printable(back.error));
        return false;
    }
    if (back.image.size() != picture.size()) {
        qCWarning(lcModel, "The %s file written reads back at %dx%d, not %dx%d", name.constData(), back.image.width(),
                  back.image.height(), picture.width(), picture.height());
        return false;
    }
    const QImage expected = asHeldBy(picture, back.image);
    if (sameRows(expected, back.image))
        return true;
    const bool deep = bitsOf(expected.format()) > 8 && bitsOf(back.image.format()) > 8;
    // Transparency counts where the written file keeps it; elsewhere the opaque pixels do.
    const bool alpha = alphaKept && back.image.hasAlphaChannel();
    const Difference difference = differenceOf(expected, back.image, deep, alpha);
    if (exact) {
        // Pixels converted to the written file's fewer colours may round a level or two apart.
        const double allowed = expected.format() == picture.format() ? 0.0 : 2.0;
        if (difference.largest > allowed) {
            qCWarning(lcModel, "The %s file written reads back with samples %.1f levels off the picture",
                      name.constData(), difference.largest);
            return false;
        }
        return true;
    }
    const double meanSquare = difference.blockSamples > 0 ? difference.blockError / double(difference.blockSamples) : 0;
    const double psnr = meanSquare > 0 ? 10 * std::log10(255.0 * 255.0 / meanSquare) : 99;
    if (psnr < kLeastBlockPsnr) {
        qCWarning(lcModel, "The %s file written reads back as another picture (%.1f dB)", name.constData(), psnr);
        return false;
    }
    return true;
}

Written write(const Request &in)
{
    Request request = in;
    // A JPEG's header is read once, for what it holds, the writer and the trailer.
    request.sourceHeader = JpegTransform::inspect(request.source);
    request.held = request.sourceHeader && formatName(request.sourceFormat) == "jpeg"
                       ? JpegSave::holdingsOf(*request.sourceHeader)
                       : holdingsOf(request.source, request.sourceFormat);
    request.stored = storedDepth(request);
    const Entry *entry = entryOf(request.format);
    const Kept kept = entry ? entry->keeps(request) : Kept();
    MetadataShortfall decided = judged(request, kept);
    if (kept.refusal) {
        qCWarning(lcModel, "Not saving: the %s writer cannot write the file under this edit",
                  formatName(request.format).constData());
        MetadataShortfall refused;
        refused.unwritten = kept.refusal;
        return {QByteArray(), refused, false, std::nullopt};
    }
    if (decided.unkept) {
        qCWarning(lcModel, "Not saving: the %s writer cannot keep what the file holds (0x%x)",
                  formatName(request.format).constData(), unsigned(decided.unkept.toInt()));
        return {QByteArray(), decided, false, std::nullopt};
    }
    const PhotoTrailer trailer = trailerFor(request);
    const std::function<Written(const Request &)> standIn = standInFor(request.format);
    Written written = standIn ? standIn(request) : entry ? entry->writer(request) : qtWriter(request);
    // A writer's own refusal (the layout of a page it cannot write) stands as the table's.
    if (written.shortfall.unkept) {
        written.bytes.clear();
        return written;
    }
    if (written.bytes.isEmpty()) {
        if (!written.shortfall.unwritten)
            written.shortfall.unwritten = {Why::Encoder, 0, formatName(request.format)};
        return written;
    }
    // Nothing to carry where the file held no metadata.
    if (!request.held.metadata)
        written.metadataCarried = true;
    if (!carried(request, trailer, written))
        return written;
    // The head is read back as it is written: with what followed the source's picture after it,
    // which changes the head (its end, its index of the pictures that follow).
    if (!followed(request, trailer, written))
        return written;
    const bool exact = written.exact.value_or(entry ? entry->exact : false);
    if (!readsBack(request, kept, written, exact)) {
        qCWarning(lcModel, "Not saving: the %s file written does not read back as the picture",
                  formatName(request.format).constData());
        written.bytes.clear();
        written.following.clear();
        written.shortfall = {};
        written.shortfall.unwritten = {Why::ReadBack, 0, {}};
        return written;
    }
    written.shortfall.encodedAgain = written.shortfall.encodedAgain || kept.encodedAgain;
    written.shortfall.notConverted |= decided.notConverted;
    if (decided.notConverted)
        written.shortfall.held = decided.held;
    QSet<QByteArray> named;
    for (const FilePart &part : written.shortfall.partsLeft)
        named.insert(partKey(part));
    for (FilePart &part : decided.partsLeft) {
        if (!named.contains(partKey(part))) {
            named.insert(partKey(part));
            written.shortfall.partsLeft.push_back(std::move(part));
        }
    }
    return written;
}

QByteArrayList Written::pieces() const
{
    return bytes.isEmpty() ? QByteArrayList() : QByteArrayList{bytes} + following;
}

} // namespace FormatKeeping
