#include "model/media/save/pnm/pnmsave.h"

#include "model/logging.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/imagetransforms.h"
#include "model/media/pnmheader.h"
#include "model/media/save/bitrows.h"

#include <QImage>

namespace PnmSave {

namespace {

using Held = MetadataShortfall::Held;
using Why = MetadataShortfall::Unwritten::Why;

// A plain file's lines stay within this many characters, as the format asks.
constexpr int kPlainLine = 70;

// The kind of file of format (pbm, pgm, ppm) in its raw form: 4, 5 or 6; 0 for another format.
int rawKindOf(const QByteArray &format)
{
    const QByteArray name = FormatKeeping::formatName(format);
    return name == "pbm" ? 4 : name == "pgm" ? 5 : name == "ppm" ? 6 : 0;
}

// The samples of a file of more than 256 levels at 16 bits, each level taken to the nearest of
// 65535: a grey picture of 16 bits or a colour one of 16 bits a sample. Null where the samples
// are fewer than the header says, one is larger than its maximum, or the picture is larger than
// any picture is read at.
QImage deepSamples(const QByteArray &file, const PnmHeader &header)
{
    if (ImageReaderLimits::pictureSize(QSizeF(header.width, header.height)).isEmpty())
        return {};
    const int channels = header.channels();
    if (header.leastRasterBytes() > file.size() - header.rasterAt)
        return {};
    QImage picture(header.width, header.height, channels == 1 ? QImage::Format_Grayscale16 : QImage::Format_RGBX64);
    if (picture.isNull())
        return {};
    qsizetype at = header.rasterAt;
    const auto sample = [&]() -> int {
        qint64 value = 0;
        if (header.plain()) {
            value = PnmHeader::numberAt(file, at);
        } else {
            value = (uchar(file[at]) << 8) | uchar(file[at + 1]);
            at += 2;
        }
        if (value < 0 || value > header.maxval)
            return -1;
        return int((value * 65535 + header.maxval / 2) / header.maxval);
    };
    for (int y = 0; y < header.height; ++y) {
        auto *line = reinterpret_cast<quint16 *>(picture.scanLine(y));
        for (int x = 0; x < header.width; ++x) {
            for (int c = 0; c < channels; ++c) {
                const int value = sample();
                if (value < 0)
                    return {};
                line[x * (channels == 1 ? 1 : 4) + c] = quint16(value);
            }
            if (channels == 3)
                line[x * 4 + 3] = 0xffff;
        }
    }
    return picture;
}

// The steps of the edit replayed on picture (of 16 bits a sample, opaque): turns, mirrors and
// crops as they stand, a rescale smoothly to the size it made, at 16 bits. Null where a
// rescale's size is not known.
QImage replayedDeep(const QImage &picture, const FormatKeeping::Request &request)
{
    QImage edited = ImageTransforms::replayed(picture, request.orientation, {});
    for (const EditGeometry::Step &step : request.steps) {
        if (step.kind == EditGeometry::Step::Kind::Other)
            // Qt scales a grey picture of 16 bits at 8: it is scaled as colours of 16 bits.
            edited = step.rect.isEmpty() ? QImage()
                                         : edited.convertToFormat(QImage::Format_RGBX64)
                                               .scaled(step.rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        else
            edited = ImageTransforms::replayed(edited, 0, {step});
        if (edited.isNull())
            return {};
    }
    return edited.convertToFormat(picture.format());
}

// Whether the steps can be replayed on the samples: every rescale's size is known.
bool replayable(const std::vector<EditGeometry::Step> &steps)
{
    for (const EditGeometry::Step &step : steps) {
        if (step.kind == EditGeometry::Step::Kind::Other && step.rect.isEmpty())
            return false;
    }
    return true;
}

// The header's text: the kind, the comments, the size and the maximum.
QByteArray headerText(const PnmHeader &header)
{
    QByteArray text = "P" + QByteArray::number(header.kind) + "\n";
    for (const QByteArray &comment : header.comments)
        text += "#" + comment + "\n";
    text += QByteArray::number(header.width) + " " + QByteArray::number(header.height) + "\n";
    if (!header.bitmap())
        text += QByteArray::number(header.maxval) + "\n";
    return text;
}

// Samples written one after another: raw in one byte, or two where the maximum needs them;
// plain as numbers in lines of at most kPlainLine characters.
class Samples
{
public:
    explicit Samples(const PnmHeader &header) : m_header(header) {}

    void add(int value)
    {
        if (!m_header.plain()) {
            if (m_header.maxval > 255)
                m_bytes.append(char(value >> 8));
            m_bytes.append(char(value & 0xff));
            return;
        }
        const QByteArray number = QByteArray::number(value);
        if (m_line > 0 && m_line + 1 + number.size() > kPlainLine) {
            m_bytes.append('\n');
            m_line = 0;
        } else if (m_line > 0) {
            m_bytes.append(' ');
            ++m_line;
        }
        m_bytes.append(number);
        m_line += int(number.size());
    }

    QByteArray bytes() { return m_header.plain() && m_line > 0 ? m_bytes + "\n" : m_bytes; }

private:
    const PnmHeader &m_header;
    QByteArray m_bytes;
    int m_line = 0;
};

// A bitmap's bits, 1 for black; exact stays true where every pixel is black or white.
QByteArray bitmapSamples(const QImage &stored, const PnmHeader &header, bool &exact)
{
    const QByteArray rows = BitRows::of(stored, true, exact);
    if (!header.plain())
        return rows;
    Samples samples(header);
    const qsizetype rowBytes = (qsizetype(header.width) + 7) / 8;
    for (int y = 0; y < header.height; ++y) {
        for (int x = 0; x < header.width; ++x)
            samples.add(rows[y * rowBytes + x / 8] >> (7 - x % 8) & 1);
    }
    return samples.bytes();
}

// The samples of 8 bits a sample (grey or RGB) at the header's maximum: each level the
// smallest whose reading at 8 bits (Qt's reader rounds down) is the sample, so that moved
// pixels read back as they were; exact stays true where each does.
QByteArray levelSamples(const QImage &picture, const PnmHeader &header, bool &exact)
{
    const bool grey = header.channels() == 1;
    const QImage pixels = picture.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    const int most = header.maxval;
    const auto level = [&](int sample) {
        const int value = (sample * most + 254) / 255;
        exact = exact && value * 255 / most == sample;
        return value;
    };
    Samples samples(header);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar *line = pixels.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            if (grey) {
                samples.add(level(line[x]));
                continue;
            }
            const QRgb pixel = reinterpret_cast<const QRgb *>(line)[x];
            for (const int sample : {qRed(pixel), qGreen(pixel), qBlue(pixel)})
                samples.add(level(sample));
        }
    }
    return samples.bytes();
}

// The samples of 16 bits a sample at the header's maximum.
QByteArray deepLevelSamples(const QImage &picture, const PnmHeader &header)
{
    const int channels = header.channels();
    Samples samples(header);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const quint16 *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            for (int c = 0; c < channels; ++c) {
                const quint32 value = line[x * (channels == 1 ? 1 : 4) + c];
                samples.add(int((value * quint32(header.maxval) + 32767) / 65535));
            }
        }
    }
    return samples.bytes();
}

} // namespace

FormatKeeping::Holdings holdings(const QByteArray &file)
{
    FormatKeeping::Holdings held;
    const std::optional<PnmHeader> header = PnmHeader::of(file);
    held.metadata = header && !header->comments.isEmpty();
    if (header)
        held.bitsPerSample = header->bits();
    // A raw file's samples take the bytes its header says (a plain one's, as many as their
    // digits do).
    if (header && !header->plain())
        FormatKeeping::addFollowing(held, file, header->rasterAt + header->leastRasterBytes());
    return held;
}

FormatKeeping::Kept keeps(const FormatKeeping::Request &request)
{
    if (!request.sameFormat())
        return {};
    const std::optional<PnmHeader> header = PnmHeader::of(request.source);
    // Up to 256 levels the picture read holds them all; more are read here at 16 bits.
    const bool depth = header && (header->maxval <= 255 || replayable(request.steps));
    return {depth ? FormatKeeping::Helds(Held::BitDepth) : FormatKeeping::Helds(), {}};
}

FormatKeeping::Written write(const FormatKeeping::Request &request)
{
    FormatKeeping::Written written;
    const std::optional<PnmHeader> source = request.sameFormat() ? PnmHeader::of(request.source) : std::nullopt;
    PnmHeader header;
    header.kind = source ? source->kind : rawKindOf(request.format);
    header.maxval = source ? source->maxval : header.bitmap() ? 1 : 255;
    if (source)
        header.comments = source->comments;
    header.width = request.picture.width();
    header.height = request.picture.height();
    if (header.kind == 0)
        return written;
    bool exact = true;
    QByteArray samples;
    if (header.bitmap()) {
        samples = bitmapSamples(FormatKeeping::storedDepth(request), header, exact);
    } else if (source && source->maxval > 255) {
        const QImage deep = replayedDeep(deepSamples(request.source, *source), request);
        if (deep.size() != request.picture.size()) {
            qCWarning(lcModel, "The samples of the %s file cannot be read at 16 bits", request.format.constData());
            written.shortfall.unwritten = {Why::Encoder, 0, FormatKeeping::formatName(request.format)};
            return written;
        }
        samples = deepLevelSamples(deep, header);
        // What Qt's reader reads of them at 8 bits is the picture where the edit only moved its
        // pixels; a rescale at 16 bits rounds otherwise than one at 8.
        exact = EditGeometry::movesPixelsOnly(request.steps);
    } else {
        samples = levelSamples(request.picture, header, exact);
    }
    written.bytes = headerText(header) + samples;
    written.exact = exact;
    // The comments, all the metadata such a file holds, went with the header.
    written.metadataCarried = source.has_value();
    return written;
}

} // namespace PnmSave
