#include "model/media/save/png/pngsave.h"

#include "model/logging.h"
#include "model/media/pngchunks.h"
#include "model/media/save/bytes.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace PngSave {

namespace {

using Part = MetadataShortfall::Part;
using Held = MetadataShortfall::Held;
using Chunk = PngChunks::Chunk;
using FormatKeeping::FilePart;
using FormatKeeping::Request;

enum ColourType : int { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, Rgba = 6 };

// What a file's header says of its samples, and its palette.
struct Layout {
    int colourType = -1;
    int depth = 0;
    QByteArray palette;

    bool grey() const { return colourType == Grey || colourType == GreyAlpha; }
    bool alpha() const { return colourType == GreyAlpha || colourType == Rgba; }
    // The depth of a colour's samples: a palette's entries are of 8 bits.
    int sampleDepth() const { return colourType == Indexed ? 8 : depth; }
};

std::optional<Layout> layoutOf(const QByteArray &file, const std::vector<Chunk> &chunks)
{
    constexpr qsizetype kHeaderSize = 13;
    if (chunks.empty() || chunks.front().type != "IHDR" || chunks.front().dataSize != kHeaderSize)
        return std::nullopt;
    const QByteArray header = chunks.front().data(file);
    Layout layout;
    layout.depth = uchar(header[8]);
    layout.colourType = uchar(header[9]);
    if (layout.depth < 1 || layout.depth > 16)
        return std::nullopt;
    for (const Chunk &chunk : chunks) {
        if (chunk.type == "PLTE") {
            layout.palette = chunk.data(file);
            break;
        }
    }
    return layout;
}

// A sample of depth bits stated at depth to: nothing where it has no exact value there.
std::optional<quint32> rescaled(quint32 value, int from, int to)
{
    const quint32 fromMax = (1u << from) - 1;
    const quint32 toMax = (1u << to) - 1;
    if (value > fromMax)
        return std::nullopt;
    const quint64 scaled = quint64(value) * toMax;
    if (scaled % fromMax != 0)
        return std::nullopt;
    return quint32(scaled / fromMax);
}

QByteArray bigEndian16(quint32 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

// The significant bits of source's samples as stated for written's colour type: grey stands for
// red, green and blue alike, an alpha the source lacked is significant to the written depth.
std::optional<QByteArray> fittedSignificantBits(const QByteArray &data, const Layout &from, const Layout &to)
{
    const qsizetype colours = from.grey() ? 1 : 3;
    if (data.size() != colours + (from.alpha() ? 1 : 0))
        return std::nullopt;
    std::array<int, 3> rgb {};
    for (int i = 0; i < 3; ++i)
        rgb[i] = uchar(data[from.grey() ? 0 : i]);
    const int alpha = from.alpha() ? uchar(data[colours]) : to.depth;
    QByteArray fitted;
    if (to.grey()) {
        if (rgb[0] != rgb[1] || rgb[1] != rgb[2])
            return std::nullopt;
        fitted.append(char(rgb[0]));
    } else {
        for (const int bits : rgb)
            fitted.append(char(bits));
    }
    if (to.alpha())
        fitted.append(char(alpha));
    for (const char bits : std::as_const(fitted)) {
        if (uchar(bits) < 1 || uchar(bits) > to.sampleDepth())
            return std::nullopt;
    }
    return fitted;
}

// The background colour of source as written's colour type states it: exactly the same colour,
// or nothing.
std::optional<QByteArray> fittedBackground(const QByteArray &data, const Layout &from, const Layout &to)
{
    // The colour as three samples of from's sample depth.
    std::array<quint32, 3> rgb {};
    if (from.colourType == Indexed) {
        const qsizetype at = data.size() == 1 ? 3 * qsizetype(uchar(data[0])) : -1;
        if (at < 0 || at + 3 > from.palette.size())
            return std::nullopt;
        for (int i = 0; i < 3; ++i)
            rgb[i] = uchar(from.palette[at + i]);
    } else if (from.grey() && data.size() == 2) {
        rgb.fill(qFromBigEndian<quint16>(data.constData()));
    } else if (!from.grey() && data.size() == 6) {
        for (int i = 0; i < 3; ++i)
            rgb[i] = qFromBigEndian<quint16>(data.constData() + 2 * i);
    } else {
        return std::nullopt;
    }
    std::array<quint32, 3> stated {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<quint32> sample = rescaled(rgb[i], from.sampleDepth(), to.sampleDepth());
        if (!sample)
            return std::nullopt;
        stated[i] = *sample;
    }
    if (to.colourType == Indexed) {
        for (qsizetype at = 0; at + 3 <= to.palette.size(); at += 3) {
            if (uchar(to.palette[at]) == stated[0] && uchar(to.palette[at + 1]) == stated[1]
                && uchar(to.palette[at + 2]) == stated[2])
                return QByteArray(1, char(at / 3));
        }
        return std::nullopt;
    }
    if (to.grey())
        return stated[0] == stated[1] && stated[1] == stated[2] ? std::optional(bigEndian16(stated[0])) : std::nullopt;
    return bigEndian16(stated[0]) + bigEndian16(stated[1]) + bigEndian16(stated[2]);
}

QByteArray modificationTime(const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    QByteArray data = bigEndian16(quint32(utc.date().year()));
    for (const int part : {utc.date().month(), utc.date().day(), utc.time().hour(), utc.time().minute(),
                           utc.time().second()})
        data.append(char(part));
    return data;
}

const Chunk *firstOf(const std::vector<Chunk> &chunks, const char *type)
{
    for (const Chunk &chunk : chunks) {
        if (chunk.type == type)
            return &chunk;
    }
    return nullptr;
}


// The chunks a reader of the picture (Qt's: its size, depth, palette, transparency and colour
// space) or of metadata (Exiv2's: EXIF, texts, the colour profile) reads: every other chunk is
// a part of the file of its own, carried by the save or named. A resolution in metres is Qt's
// too.
bool readElsewhere(const QByteArray &file, const Chunk &chunk)
{
    static const QByteArrayList read{"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "cHRM", "sRGB",
                                     "iCCP", "eXIf", "tEXt", "zTXt", "iTXt"};
    constexpr qsizetype kResolutionBytes = 9;
    if (chunk.type == "pHYs")
        return chunk.dataSize == kResolutionBytes && file.at(chunk.offset + 8 + 8) == 1;
    return read.contains(chunk.type);
}

// The chunks stated for the written picture by the save itself (withChunksOf's own).
bool statedBySave(const QByteArray &type)
{
    return type == "sBIT" || type == "bKGD" || type == "tIME";
}

// A chunk whose type says it may be copied into a file whose picture changed, whatever it is:
// an ancillary chunk with the safe-to-copy bit (the fourth letter in lower case).
bool safeToCopy(const QByteArray &type)
{
    return type.size() == 4 && (uchar(type[0]) & 0x20) && (uchar(type[3]) & 0x20);
}

// Where a chunk goes among the critical ones.
enum class Place { BeforePalette, BeforeData, AfterData };

struct Carried {
    QByteArray bytes;
    Place place = Place::BeforeData;
};

// The edit's geometry on the stored picture of file, whose header gives its size.
EditGeometry geometryOf(const QByteArray &file, const std::vector<Chunk> &chunks, const Request &request)
{
    const QByteArray header = chunks.front().data(file);
    EditGeometry geometry(QSize(int(Bytes::be32(header.constData())), int(Bytes::be32(header.constData() + 4))),
                          request.orientation);
    for (const EditGeometry::Step &step : request.steps)
        geometry.apply(step);
    return geometry;
}

bool quarterTurn(EditGeometry::Turn turn)
{
    using Turn = EditGeometry::Turn;
    return turn == Turn::Rotate90 || turn == Turn::Rotate270 || turn == Turn::Transpose || turn == Turn::Transverse;
}

// The pixels a metre of the written picture holds across and down, from a resolution in metres
// of the source: nothing where it has none.
std::optional<std::pair<double, double>> pixelsPerMetre(const QByteArray &file, const std::vector<Chunk> &chunks,
                                                        bool turned)
{
    for (const Chunk &chunk : chunks) {
        const QByteArray data = chunk.data(file);
        if (chunk.type != "pHYs" || data.size() != 9 || data[8] != 1)
            continue;
        const double across = Bytes::be32(data.constData());
        const double down = Bytes::be32(data.constData() + 4);
        if (across <= 0 || down <= 0)
            return std::nullopt;
        return turned ? std::pair(down, across) : std::pair(across, down);
    }
    return std::nullopt;
}

// A chunk of the source stated for the edited picture: an offset moved by where a crop starts
// (in micrometres by the resolution), a physical scale or an aspect ratio of pixels turned with
// a quarter turn; nothing where the edit made new pixels (a rescale) and the value depends on
// them, or the chunk is not one of these.
std::optional<QByteArray> restated(const QByteArray &file, const Chunk &chunk, const EditGeometry &geometry,
                                   const std::optional<std::pair<double, double>> &resolution)
{
    QByteArray data = chunk.data(file);
    const bool turned = quarterTurn(geometry.turn());
    if (chunk.type == "oFFs" && data.size() == 9 && uchar(data[8]) <= 1) {
        const QPoint start = geometry.region().topLeft();
        const bool micrometres = data[8] == 1;
        // Where the picture lies on the page stays where it lay, rescaled or not, and its corner
        // goes where a crop starts.
        if (start.isNull())
            return micrometres || geometry.keepsPixels() ? std::optional(data) : std::nullopt;
        if (!geometry.keepsPixels())
            return std::nullopt;
        double across = start.x();
        double down = start.y();
        if (micrometres) {
            if (!resolution)
                return std::nullopt;
            across = across * 1e6 / resolution->first;
            down = down * 1e6 / resolution->second;
        }
        const double x = double(qint32(Bytes::be32(data.constData()))) + std::round(across);
        const double y = double(qint32(Bytes::be32(data.constData() + 4))) + std::round(down);
        if (std::abs(x) > 0x7fffffff || std::abs(y) > 0x7fffffff)
            return std::nullopt;
        Bytes::putBe32(data, 0, quint32(qint32(x)));
        Bytes::putBe32(data, 4, quint32(qint32(y)));
        return data;
    }
    if (!geometry.keepsPixels())
        return std::nullopt;
    if (chunk.type == "sCAL") {
        // The unit, then the width and the height of a pixel as text, apart by a zero.
        const qsizetype apart = data.indexOf('\0', 1);
        if (data.size() < 4 || apart < 2 || apart + 1 >= data.size())
            return std::nullopt;
        return turned ? data.left(1) + data.mid(apart + 1) + '\0' + data.mid(1, apart - 1) : data;
    }
    if (chunk.type == "pHYs" && data.size() == 9) {
        if (turned)
            data = data.mid(4, 4) + data.left(4) + data.mid(8);
        return data;
    }
    return std::nullopt;
}

// Where the source's first palette and first picture data lie: -1 for none.
struct CriticalPlaces {
    qsizetype palette = -1;
    qsizetype data = -1;

    explicit CriticalPlaces(const std::vector<Chunk> &chunks)
    {
        for (const Chunk &chunk : chunks) {
            if (chunk.type == "PLTE" && palette < 0)
                palette = chunk.offset;
            if (chunk.type == "IDAT") {
                data = chunk.offset;
                break;
            }
        }
    }

    // Where chunk lies among them.
    Place of(const Chunk &chunk) const
    {
        if (data < 0)
            return Place::BeforeData;
        return chunk.offset > data                          ? Place::AfterData
               : palette >= 0 && chunk.offset < palette ? Place::BeforePalette
                                                        : Place::BeforeData;
    }
};

// The chunks of a PNG source, beyond what the picture and its metadata carry, that go into the
// written PNG: those stated for the edit (an offset, a physical scale, an aspect ratio of
// pixels), those the edit leaves true (a calibration of the samples' values, coding-independent
// colour code points, suggested palettes), and any other whose type says it is safe to copy.
std::vector<Carried> carriedChunks(const QByteArray &file, const std::vector<Chunk> &chunks, const Request &request)
{
    static const QByteArrayList leftTrue{"pCAL", "cICP", "sPLT"};
    const EditGeometry geometry = geometryOf(file, chunks, request);
    const CriticalPlaces places(chunks);
    const std::optional<std::pair<double, double>> resolution =
        pixelsPerMetre(file, chunks, quarterTurn(geometry.turn()));
    std::vector<Carried> carried;
    for (const Chunk &chunk : chunks) {
        if (readElsewhere(file, chunk) || statedBySave(chunk.type))
            continue;
        const Place place = chunk.type == "cICP" ? Place::BeforePalette : places.of(chunk);
        if (const std::optional<QByteArray> data = restated(file, chunk, geometry, resolution))
            carried.push_back({PngChunks::make(chunk.type, *data), place});
        else if (leftTrue.contains(chunk.type)
                 || (safeToCopy(chunk.type) && chunk.type != "oFFs" && chunk.type != "sCAL" && chunk.type != "pHYs"))
            carried.push_back({chunk.bytes(file), place});
    }
    return carried;
}

// The chunks that state how to show the picture: the source's gamma, chromaticities and sRGB
// intent as they stand, its significant bits and background colour as the written picture's
// colour type states them (left gets those it cannot), its modification time anew; none that
// written holds already.
std::vector<Carried> statedChunks(const QByteArray &source, const std::vector<Chunk> &from, const Layout &fromLayout,
                                  const std::vector<Chunk> &to, const Layout &toLayout, const QDateTime &modified,
                                  MetadataShortfall::Parts &left)
{
    std::vector<Carried> stated;
    for (const char *type : {"gAMA", "cHRM", "sRGB"}) {
        if (const Chunk *chunk = firstOf(from, type); chunk && !firstOf(to, type))
            stated.push_back({chunk->bytes(source), Place::BeforePalette});
    }
    if (const Chunk *chunk = firstOf(from, "sBIT"); chunk && !firstOf(to, "sBIT")) {
        if (const std::optional<QByteArray> fitted = fittedSignificantBits(chunk->data(source), fromLayout, toLayout))
            stated.push_back({PngChunks::make("sBIT", *fitted), Place::BeforePalette});
        else
            left |= Part::SignificantBits;
    }
    if (const Chunk *chunk = firstOf(from, "bKGD"); chunk && !firstOf(to, "bKGD")) {
        if (const std::optional<QByteArray> fitted = fittedBackground(chunk->data(source), fromLayout, toLayout))
            stated.push_back({PngChunks::make("bKGD", *fitted), Place::BeforeData});
        else
            left |= Part::BackgroundColour;
    }
    // The picture changed: its modification time is the save's.
    if (firstOf(from, "tIME") && !firstOf(to, "tIME"))
        stated.push_back({PngChunks::make("tIME", modificationTime(modified)), Place::BeforeData});
    return stated;
}

// written with the chunks put in at their places, without the writer's own chunks of the types
// dropped.
QByteArray assembled(const QByteArray &written, const std::vector<Chunk> &to, const std::vector<Carried> &chunks,
                     const QByteArrayList &dropped)
{
    const Chunk *data = firstOf(to, "IDAT");
    const Chunk *end = firstOf(to, "IEND");
    const Chunk *palette = firstOf(to, "PLTE");
    const std::pair<Place, qsizetype> places[] = {{Place::BeforePalette, palette ? palette->offset : data->offset},
                                                  {Place::BeforeData, data->offset},
                                                  {Place::AfterData, end->offset}};
    QByteArray result;
    qsizetype copied = 0;
    const auto copyUpTo = [&](qsizetype at) {
        for (const Chunk &chunk : to) {
            if (dropped.contains(chunk.type) && chunk.offset >= copied && chunk.offset < at) {
                result += written.mid(copied, chunk.offset - copied);
                copied = chunk.offset + chunk.size();
            }
        }
        result += written.mid(copied, at - copied);
        copied = at;
    };
    for (const auto &[place, at] : places) {
        copyUpTo(at);
        for (const Carried &chunk : chunks) {
            if (chunk.place == place)
                result += chunk.bytes;
        }
    }
    copyUpTo(written.size());
    return result;
}

// The picture's depth held by the PNG written of it: any depth of 8 bits a sample or less (a
// depth between the coded ones at the next), a deeper one where the picture holds it.
bool keepsDepth(const Request &request)
{
    if (request.held.bitsPerSample <= 8)
        return true;
    const QImage::Format format = request.picture.format();
    return format == QImage::Format_Grayscale16 || format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64
           || format == QImage::Format_RGBA64_Premultiplied;
}

} // namespace

QByteArray withChunksOf(const Request &request, const QByteArray &written, const QDateTime &modified,
                        MetadataShortfall::Parts &left)
{
    const QByteArray &source = request.source;
    const std::optional<std::vector<Chunk>> from = PngChunks::list(source);
    const std::optional<std::vector<Chunk>> to = PngChunks::list(written);
    if (!from || !to)
        return written;
    const std::optional<Layout> fromLayout = layoutOf(source, *from);
    const std::optional<Layout> toLayout = layoutOf(written, *to);
    if (!fromLayout || !toLayout || !firstOf(*to, "IDAT") || !firstOf(*to, "IEND"))
        return written;
    std::vector<Carried> chunks = statedChunks(source, *from, *fromLayout, *to, *toLayout, modified, left);
    // The colour profile the writer made where the source holds none goes: without a profile of
    // its own, the writer's restates what the source's gamma and chromaticities say (or less: the
    // gamma alone), and a reader would take it before them.
    QByteArrayList dropped;
    if (!firstOf(*from, "iCCP"))
        dropped << "iCCP";
    for (Carried &chunk : carriedChunks(source, *from, request)) {
        const QByteArray type = chunk.bytes.mid(4, 4);
        // The writer states a resolution in metres of its own, whatever the picture says: an
        // aspect ratio of the source's pixels takes its place.
        if (type == "pHYs" && !dropped.contains(type))
            dropped << type;
        if (type == "pHYs" || !firstOf(*to, type.constData()))
            chunks.push_back(std::move(chunk));
    }
    return assembled(written, *to, chunks, dropped);
}

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    const std::optional<std::vector<Chunk>> chunks = PngChunks::list(file);
    const std::optional<Layout> layout = chunks ? layoutOf(file, *chunks) : std::nullopt;
    if (!layout)
        return held;
    // A palette's colours are of 8 bits; one of two colours alone is a picture of one bit, as a
    // writer makes of it.
    held.bitsPerSample = layout->colourType == Indexed && layout->depth > 1 ? 8 : layout->depth;
    held.alpha = layout->alpha() || firstOf(*chunks, "tRNS");
    held.metadata = false;
    QSet<QByteArray> named;
    for (const Chunk &chunk : *chunks) {
        if (chunk.type == "eXIf" || chunk.type == "tEXt" || chunk.type == "zTXt" || chunk.type == "iTXt"
            || chunk.type == "iCCP")
            held.metadata = true;
        if (!readElsewhere(file, chunk) && !named.contains(chunk.type)) {
            named.insert(chunk.type);
            held.parts.push_back({FilePart::Kind::Chunk, chunk.type});
        }
    }
    FormatKeeping::addFollowing(held, file, chunks->back().offset + chunks->back().size());
    return held;
}

FormatKeeping::Kept keeps(const Request &request)
{
    FormatKeeping::Kept kept;
    // The file's alpha not read with its picture would be lost written without it.
    if (!request.held.alpha || request.picture.hasAlphaChannel())
        kept.helds |= Held::Alpha;
    if (keepsDepth(request))
        kept.helds |= Held::BitDepth;
    const std::optional<std::vector<Chunk>> chunks = PngChunks::list(request.source);
    if (!chunks || !layoutOf(request.source, *chunks))
        return kept;
    // The chunks the save states for the picture (those it cannot are named as metadata), and
    // those it carries.
    for (const Chunk &chunk : *chunks) {
        if (statedBySave(chunk.type))
            kept.parts.push_back({FilePart::Kind::Chunk, chunk.type});
    }
    for (const Carried &chunk : carriedChunks(request.source, *chunks, request))
        kept.parts.push_back({FilePart::Kind::Chunk, chunk.bytes.mid(4, 4)});
    return kept;
}

FormatKeeping::Written write(const Request &request)
{
    FormatKeeping::Written written;
    written.bytes = FormatKeeping::encode(FormatKeeping::storedDepth(request), "png", request.quality);
    if (!written.bytes.isEmpty() && PngChunks::isPng(request.source)) {
        written.bytes = withChunksOf(request, written.bytes, QDateTime::currentDateTimeUtc(), written.shortfall.left);
        if (written.shortfall.left)
            qCInfo(lcModel, "Some of the PNG's chunks cannot be stated for the written picture");
    }
    return written;
}

} // namespace PngSave
