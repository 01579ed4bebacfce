// The TIFF work of a save on hostile files (model/media/save/tiff/tiffsave.h), held against libtiff: each
// input is written back edited, by a turn or mirror and a crop chosen from its bytes, or by new
// pixels, as a save of a document showing its page does (the first that is no reduced copy of
// one). Its inspector and what its writer says it keeps are asked as the save's table asks
// them. Beside the sanitizers' checks it asserts what a save relies on:
// - a written file is read by libtiff without an error, page for page as many pages as the
//   source held (less the reduced copies of the page shown, before and right after it, which a
//   save drops);
// - the page shown comes first, has the edited size and decodes whole, and keeps its bits,
//   samples, colours and compression; every other page keeps its layout and its first piece of
//   data byte for byte;
// - the inspector of the written file finds the pages the source held;
// - a save the writer cannot make writes nothing and says why.
// Pages above a megapixel are not edited: the work of a save grows with the page, and a few
// bytes may declare any size.
#include "model/media/editgeometry.h"
#include "model/media/save/formatkeeping.h"
#include "model/media/save/tiff/tiffmemory.h"
#include "model/media/save/tiff/tiffsave.h"

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Step = EditGeometry::Step;

constexpr qint64 kMostPixels = qint64(1) << 20;

// Stops the run where the save broke what it relies on, on the page (counted from 1) named.
[[noreturn]] void fail(const char *what, size_t page = 1)
{
    std::fprintf(stderr, "TIFF save, page %zu: %s\n", page, what);
    std::abort();
}

struct PageFacts {
    uint32_t width = 0, height = 0, subfileType = 0;
    uint16_t bits = 0, samples = 0, photometric = 0, compression = 0, planar = 0;
    QByteArray firstPiece;

    bool sameLayout(const PageFacts &other) const
    {
        return bits == other.bits && samples == other.samples && photometric == other.photometric
               && compression == other.compression && planar == other.planar;
    }
};

// Every page libtiff reads in file; false where libtiff reports an error.
bool pagesOf(const QByteArray &file, std::vector<PageFacts> &pages)
{
    TiffMemory memory(file);
    TIFF *tiff = memory.tiff();
    if (!tiff)
        return false;
    do {
        PageFacts page;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &page.width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &page.height);
        TIFFGetField(tiff, TIFFTAG_SUBFILETYPE, &page.subfileType);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &page.bits);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &page.samples);
        TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &page.photometric);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &page.compression);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &page.planar);
        int failed = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, 0, &failed);
        const uint64_t bytes = TIFFGetStrileByteCountWithErr(tiff, 0, &failed);
        if (!failed && offset < uint64_t(file.size()) && bytes <= uint64_t(file.size()) - offset && bytes > 0)
            page.firstPiece = file.mid(qsizetype(offset), qsizetype(bytes));
        pages.push_back(page);
    } while (pages.size() < 4096 && TIFFReadDirectory(tiff));
    return !memory.failed();
}

// Whether the first page of file decodes whole.
bool firstPageDecodes(const QByteArray &file)
{
    TiffMemory memory(file);
    TIFF *tiff = memory.tiff();
    if (!tiff)
        return false;
    const bool tiled = TIFFIsTiled(tiff);
    const tmsize_t size = tiled ? TIFFTileSize(tiff) : TIFFStripSize(tiff);
    if (size <= 0)
        return false;
    std::vector<uint8_t> piece(static_cast<size_t>(size));
    const uint32_t count = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (uint32_t index = 0; index < count; ++index) {
        const tmsize_t read = tiled ? TIFFReadEncodedTile(tiff, index, piece.data(), size)
                                    : TIFFReadEncodedStrip(tiff, index, piece.data(), size);
        if (read < 0)
            return false;
    }
    return !memory.failed();
}

// The steps of an edit chosen by choice: a turn or mirror, then a crop where asked for, or new
// pixels.
std::vector<Step> stepsOf(quint32 choice, QSize size, bool crop)
{
    static constexpr Step::Kind kTurns[] = {Step::Kind::RotateRight, Step::Kind::RotateLeft, Step::Kind::FlipHorizontal,
                                            Step::Kind::FlipVertical};
    if (choice % 9 == 8)
        return {{Step::Kind::Other, {}}};
    std::vector<Step> steps{{kTurns[choice % 4], {}}};
    if (choice % 4 < 2)
        size.transpose();
    if (crop && size.width() > 1 && size.height() > 1) {
        const int x = int((choice >> 4) % quint32(size.width()));
        const int y = int((choice >> 12) % quint32(size.height()));
        steps.push_back(Step::crop(QRect(x, y, std::max(1, (size.width() - x) / 2), std::max(1, (size.height() - y) / 2))));
    }
    return steps;
}

// The directory of source the save edits: the first that is no reduced copy of a page.
size_t shownOf(const std::vector<PageFacts> &source)
{
    for (size_t index = 0; index < source.size(); ++index) {
        if (!(source[index].subfileType & FILETYPE_REDUCEDIMAGE))
            return index;
    }
    return 0;
}

void saveEdited(const QByteArray &bytes, const std::vector<PageFacts> &source, int orientation,
                const std::vector<Step> &steps)
{
    const size_t shown = shownOf(source);
    const PageFacts &first = source[shown];
    EditGeometry geometry(QSize(int(first.width), int(first.height)), orientation);
    FormatKeeping::Request request;
    request.source = bytes;
    request.sourceFormat = "tiff";
    request.format = "tiff";
    request.held = TiffSave::holdingsOf(bytes);
    request.original = QImage(geometry.size(), QImage::Format_RGB32);
    request.original.fill(Qt::gray);
    for (const Step &step : steps)
        geometry.apply(step);
    request.picture = geometry.keepsPixels() ? QImage(geometry.size(), QImage::Format_RGB32)
                                             : request.original.scaled(request.original.size() / 2 + QSize(1, 1));
    request.picture.fill(Qt::darkCyan);
    request.orientation = orientation;
    request.steps = steps;
    const FormatKeeping::Kept kept = TiffSave::keeps(request);
    const FormatKeeping::Written written = TiffSave::write(request);
    if (written.shortfall.unkept)
        fail("the writer refused by itself");
    if (written.bytes.isEmpty()) {
        if (!written.shortfall.unwritten)
            fail("a save that wrote nothing does not say why");
        return;
    }
    std::vector<PageFacts> saved;
    if (!pagesOf(written.bytes, saved))
        fail("libtiff reports an error in the written file");
    size_t copiedFrom = shown + 1;
    while (copiedFrom < source.size() && (source[copiedFrom].subfileType & FILETYPE_REDUCEDIMAGE))
        ++copiedFrom;
    if (saved.size() != 1 + source.size() - copiedFrom)
        fail("the written file holds another count of pages");
    if ((kept.helds & MetadataShortfall::Held::Pages) && TiffSave::holdingsOf(written.bytes).pages != request.held.pages)
        fail("the inspector counts other pages in the written file");
    const QSize edited = geometry.keepsPixels() ? geometry.size() : request.picture.size();
    if (saved.front().width != uint32_t(edited.width()) || saved.front().height != uint32_t(edited.height()))
        fail("the page shown is not of the edited size");
    if (!saved.front().sameLayout(first))
        fail("the page shown changed its layout");
    if (!firstPageDecodes(written.bytes))
        fail("the page shown does not decode whole");
    for (size_t page = 1; page < saved.size(); ++page) {
        const PageFacts &was = source[page - 1 + copiedFrom];
        if (!saved[page].sameLayout(was) || saved[page].width != was.width || saved[page].height != was.height
            || saved[page].firstPiece != was.firstPiece)
            fail("a page was not copied as it stood", page + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // What libtiff and the save say of a million hostile files is not read.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("lumeno.*=false"));
        return true;
    }();
    Q_UNUSED(quiet);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!TiffSave::isTiff(bytes))
        return 0;
    std::vector<PageFacts> source;
    // A file libtiff does not read whole is not shown, nor saved.
    if (!pagesOf(bytes, source) || source.empty())
        return 0;
    const PageFacts &page = source[shownOf(source)];
    if (page.width == 0 || page.height == 0 || qint64(page.width) * page.height > kMostPixels)
        return 0;
    quint32 hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    const QSize stored(int(page.width), int(page.height));
    const int orientation = int(hash % 8);
    const QSize shown = EditGeometry(stored, orientation).size();
    saveEdited(bytes, source, orientation, stepsOf(hash >> 3, shown, false));
    saveEdited(bytes, source, orientation, stepsOf(hash >> 7, shown, true));
    return 0;
}
