#include "model/media/save/png/pngsave.h"

#include "model/logging.h"
#include "model/media/pngchunks.h"

#include <QtEndian>

#include <array>
#include <optional>

namespace PngSave {

namespace {

using Part = MetadataShortfall::Part;
using Chunk = PngChunks::Chunk;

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

} // namespace

QByteArray withChunksOf(const QByteArray &source, const QByteArray &written, const QDateTime &modified,
                        MetadataShortfall::Parts &left)
{
    const std::optional<std::vector<Chunk>> from = PngChunks::list(source);
    const std::optional<std::vector<Chunk>> to = PngChunks::list(written);
    if (!from || !to)
        return written;
    const std::optional<Layout> fromLayout = layoutOf(source, *from);
    const std::optional<Layout> toLayout = layoutOf(written, *to);
    const Chunk *firstData = firstOf(*to, "IDAT");
    if (!fromLayout || !toLayout || !firstData)
        return written;
    // The chunks that go before the palette, and those that go after it; both before the
    // picture's data.
    QByteArray beforePalette;
    QByteArray afterPalette;
    for (const char *type : {"gAMA", "cHRM", "sRGB"}) {
        if (const Chunk *chunk = firstOf(*from, type); chunk && !firstOf(*to, type))
            beforePalette += chunk->bytes(source);
    }
    if (const Chunk *chunk = firstOf(*from, "sBIT"); chunk && !firstOf(*to, "sBIT")) {
        if (const std::optional<QByteArray> fitted = fittedSignificantBits(chunk->data(source), *fromLayout, *toLayout))
            beforePalette += PngChunks::make("sBIT", *fitted);
        else
            left |= Part::SignificantBits;
    }
    if (const Chunk *chunk = firstOf(*from, "bKGD"); chunk && !firstOf(*to, "bKGD")) {
        if (const std::optional<QByteArray> fitted = fittedBackground(chunk->data(source), *fromLayout, *toLayout))
            afterPalette += PngChunks::make("bKGD", *fitted);
        else
            left |= Part::BackgroundColour;
    }
    // The picture changed: its modification time is the save's.
    if (firstOf(*from, "tIME") && !firstOf(*to, "tIME"))
        afterPalette += PngChunks::make("tIME", modificationTime(modified));
    const Chunk *palette = firstOf(*to, "PLTE");
    const qsizetype paletteAt = palette ? palette->offset : firstData->offset;
    // Without a profile of the source's own, the writer's restates what those chunks say (or
    // less: the gamma alone), and a reader would take it before them.
    std::vector<Chunk> madeProfiles;
    if (!firstOf(*from, "iCCP")) {
        for (const Chunk &chunk : *to) {
            if (chunk.type == "iCCP")
                madeProfiles.push_back(chunk);
        }
    }
    QByteArray result;
    qsizetype copied = 0;
    const auto copyUpTo = [&](qsizetype at) {
        for (const Chunk &chunk : madeProfiles) {
            if (chunk.offset >= copied && chunk.offset < at) {
                result += written.mid(copied, chunk.offset - copied);
                copied = chunk.offset + chunk.size();
            }
        }
        result += written.mid(copied, at - copied);
        copied = at;
    };
    copyUpTo(paletteAt);
    result += beforePalette;
    copyUpTo(firstData->offset);
    result += afterPalette;
    copyUpTo(written.size());
    return result;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &)
{
    return {MetadataShortfall::Helds(MetadataShortfall::Held::Alpha) | MetadataShortfall::Held::BitDepth, {}};
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    written.bytes = FormatKeeping::encode(FormatKeeping::storedDepth(request), "png", request.quality);
    if (!written.bytes.isEmpty() && PngChunks::isPng(request.source)) {
        written.bytes = withChunksOf(request.source, written.bytes, QDateTime::currentDateTimeUtc(),
                                     written.shortfall.left);
        if (written.shortfall.left)
            qCInfo(lcModel, "Some of the PNG's chunks cannot be stated for the written picture");
    }
    return written;
}

} // namespace PngSave
