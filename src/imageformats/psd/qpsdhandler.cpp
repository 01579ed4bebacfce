#include "imageformats/psd/qpsdhandler.h"

#include "imageformats/psd/packbits.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QIODevice>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

enum ColorMode : quint16 {
    Bitmap = 0, Grayscale = 1, Indexed = 2, RGB = 3, CMYK = 4, Multichannel = 7, Duotone = 8,
    Lab = 9
};

struct PsdHeader
{
    quint16 version = 0;
    quint16 channels = 0;
    quint32 height = 0;
    quint32 width = 0;
    quint16 depth = 0;
    quint16 colorMode = 0;
};

// Big-endian reads from a device, remembering the first failure.
class PsdInput
{
public:
    explicit PsdInput(QIODevice *device) : m_device(device) {}

    bool ok() const { return m_ok; }
    qint64 remaining() const
    {
        return m_device->isSequential() ? m_device->bytesAvailable()
                                        : m_device->size() - m_device->pos();
    }
    template<typename T> T read()
    {
        char bytes[sizeof(T)];
        if (!m_ok || m_device->read(bytes, sizeof(T)) != qint64(sizeof(T))) {
            m_ok = false;
            return 0;
        }
        return qFromBigEndian<T>(bytes);
    }
    QByteArray readBytes(qint64 length)
    {
        if (!m_ok || length < 0 || length > remaining()) {
            m_ok = false;
            return {};
        }
        QByteArray bytes = m_device->read(length);
        m_ok = bytes.size() == length;
        return bytes;
    }
    // Skips with a 64-bit length that must lie within the file.
    void skip(quint64 length)
    {
        if (!m_ok || length > quint64(remaining())) {
            m_ok = false;
            return;
        }
        if (m_device->isSequential())
            m_ok = m_device->skip(qint64(length)) == qint64(length);
        else
            m_ok = m_device->seek(m_device->pos() + qint64(length));
    }

private:
    QIODevice *m_device;
    bool m_ok = true;
};

qint64 allocationLimitBytes()
{
    const int limit = QImageReader::allocationLimit();
    return limit > 0 ? qint64(limit) * 1024 * 1024 : qint64(std::numeric_limits<int>::max());
}

bool readHeader(PsdInput &in, PsdHeader *header)
{
    if (in.read<quint32>() != 0x38425053) // "8BPS"
        return false;
    header->version = in.read<quint16>();
    if (header->version != 1 && header->version != 2)
        return false;
    in.skip(6);
    header->channels = in.read<quint16>();
    header->height = in.read<quint32>();
    header->width = in.read<quint32>();
    header->depth = in.read<quint16>();
    header->colorMode = in.read<quint16>();
    return in.ok();
}

bool headerWithinLimits(const PsdHeader &header)
{
    const quint32 maxEdge = header.version == 1 ? 30000 : 300000;
    const auto mode = header.colorMode;
    return header.channels != 0 && header.height >= 1 && header.height <= maxEdge
           && header.width >= 1 && header.width <= maxEdge
           && (header.depth == 1 || header.depth == 8 || header.depth == 16 || header.depth == 32)
           && (mode == Bitmap || mode == Grayscale || mode == Indexed || mode == RGB
               || mode == CMYK || mode == Multichannel || mode == Duotone || mode == Lab);
}

// A sample at its full range: 0..255 at 8 bits, 0..65535 at 16.
inline int sample(const uchar *plane, qint64 index, int bytes)
{
    if (bytes == 1)
        return plane[index];
    return plane[2 * index] << 8 | plane[2 * index + 1];
}

// A full-range sample reduced to 8 bits.
inline uchar reduced(int value, int bytes)
{
    return uchar(bytes == 1 ? value : value / 257);
}

inline uchar to8(const uchar *plane, qint64 index, int bytes)
{
    return reduced(sample(plane, index, bytes), bytes);
}

// A 32-bit sample: a big-endian float, linear light where 1.0 is white. NaN reads as 0.
inline float floatSample(const uchar *plane, qint64 index)
{
    const float value = qFromBigEndian<float>(plane + 4 * index);
    return std::isnan(value) ? 0.0f : value;
}

// 32-bit pictures are shown tone-mapped by a plain clamp: linear light from 0 to 1 (anything
// brighter is white, anything below 0 black) encoded with the sRGB curve into 8 bits.
uchar linearToSrgb8(float linear)
{
    constexpr int steps = 16383; // fine enough that the steep start of the curve keeps every level
    static const std::vector<uchar> table = [] {
        std::vector<uchar> values(steps + 1);
        for (int i = 0; i <= steps; ++i) {
            const double v = double(i) / steps;
            const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            values[size_t(i)] = uchar(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
        }
        return values;
    }();
    return table[size_t(std::lround(std::clamp(linear, 0.0f, 1.0f) * steps))];
}

inline uchar unit8(float value)
{
    return uchar(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Lab as the file stores it (L from 0 to 255 for 0 to 100, a and b offset by 128), relative to
// the D50 white, to sRGB: through XYZ, adapted to D65 (Bradford) within the matrix, then the sRGB
// primaries and curve. Colours outside sRGB are clamped channel by channel.
QRgb labToRgb(uchar l, uchar a, uchar b, uchar alpha)
{
    constexpr double delta = 6.0 / 29;
    const auto inverse = [](double t) {
        return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29);
    };
    const double fy = (l / 2.55 + 16) / 116;
    const double x = 0.9642 * inverse(fy + (a - 128) / 500.0);
    const double y = inverse(fy);
    const double z = 0.8249 * inverse(fy - (b - 128) / 200.0);
    const auto encode = [](double linear) { return linearToSrgb8(float(linear)); };
    return qRgba(encode(3.1338561 * x - 1.6168667 * y - 0.4906146 * z),
                 encode(-0.9787684 * x + 1.9161415 * y + 0.0334540 * z),
                 encode(0.0719453 * x - 0.2289914 * y + 1.4052427 * z), alpha);
}

// The common case: three planes interleaved into a scan line in one plain loop, which the
// compiler turns into vector code since the rows never overlap the line.
void interleaveRgb8(QRgb *__restrict out, const uchar *__restrict r, const uchar *__restrict g,
                    const uchar *__restrict b, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] = 0xff000000u | uint(r[x]) << 16 | uint(g[x]) << 8 | b[x];
}

// The picture being made and how each of its rows is made from the channels' rows.
class RowWriter
{
public:
    // False, with nothing allocated, for a combination the reader does not handle or a picture
    // that cannot be allocated.
    bool prepare(const PsdHeader &header, const QByteArray &colorData);
    // Writes row y from rows[c], the samples of channel c in that row.
    void writeRow(int y, const uchar *const *rows);
    QImage take() { return std::move(m_image); }

private:
    enum Kind { Bitmap1, Indexed8, Rgb8, Generic, Float32 };
    void writeGeneric(QRgb *line, const uchar *const *rows) const;
    void writeFloat(QRgb *line, const uchar *const *rows) const;

    QImage m_image;
    Kind m_kind = Generic;
    int m_width = 0;
    int m_mode = 0;
    int m_depth = 0;
    int m_bytes = 0;
    int m_channels = 0;
    qsizetype m_rowBytes = 0;
    bool m_grey = false;
    bool m_alpha = false;
};

bool RowWriter::prepare(const PsdHeader &header, const QByteArray &colorData)
{
    m_width = int(header.width);
    const int height = int(header.height);
    m_channels = header.channels;
    m_depth = header.depth;
    m_bytes = m_depth / 8;
    m_mode = header.colorMode;
    const QSize size(m_width, height);

    if (m_mode == Bitmap) {
        if (m_depth != 1)
            return false;
        if (!QImageIOHandler::allocateImage(size, QImage::Format_Mono, &m_image))
            return false;
        // As in a PBM file, a set bit is black; rows are padded to whole bytes.
        m_image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        m_kind = Bitmap1;
        m_rowBytes = (qsizetype(m_width) + 7) / 8;
        return true;
    }
    // 32-bit samples are floats, which only RGB and grayscale pictures hold.
    if (m_depth == 32 && m_mode != RGB && m_mode != Grayscale)
        return false;
    if (m_depth != 8 && m_depth != 16 && m_depth != 32)
        return false;
    m_grey = m_mode == Grayscale || (m_mode == Duotone && m_depth == 8 && m_channels == 1);
    if (m_grey)
        m_alpha = m_mode == Grayscale && m_channels >= 2;
    else if (m_mode == RGB || m_mode == Lab)
        m_alpha = m_channels >= 4;
    else if (m_mode == CMYK || m_mode == Multichannel)
        m_alpha = m_channels >= 5;

    if (m_mode == Indexed) {
        if (m_depth != 8 || m_channels != 1)
            return false;
        if (!QImageIOHandler::allocateImage(size, QImage::Format_Indexed8, &m_image))
            return false;
        // Every index gets a colour: entries the palette does not hold are black, so a short
        // palette cannot leave pixels without one.
        const int n = int(colorData.size() / 3);
        QList<QRgb> table(256, qRgb(0, 0, 0));
        for (int i = 0; i < qMin(n, 256); ++i)
            table[i] = qRgb(uchar(colorData[i]), uchar(colorData[n + i]),
                            uchar(colorData[2 * n + i]));
        m_image.setColorTable(table);
        m_kind = Indexed8;
        return true;
    }
    if ((m_mode == RGB || m_mode == Lab) && m_channels < 3)
        return false;
    if ((m_mode == CMYK || m_mode == Multichannel)
        && (m_channels < 3 || (m_depth == 16 && m_channels < 4)))
        return false;
    if (m_mode == Duotone && !m_grey)
        return false;
    if (!m_grey && m_mode != RGB && m_mode != Lab && m_mode != CMYK && m_mode != Multichannel)
        return false;

    const QImage::Format format = m_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (!QImageIOHandler::allocateImage(size, format, &m_image))
        return false;
    if (m_depth == 32)
        m_kind = Float32;
    else
        m_kind = m_mode == RGB && m_depth == 8 && !m_alpha ? Rgb8 : Generic;
    return true;
}

void RowWriter::writeRow(int y, const uchar *const *rows)
{
    uchar *line = m_image.scanLine(y);
    switch (m_kind) {
    case Bitmap1:
        std::memcpy(line, rows[0], size_t(m_rowBytes));
        return;
    case Indexed8:
        std::memcpy(line, rows[0], size_t(m_width));
        return;
    case Rgb8:
        interleaveRgb8(reinterpret_cast<QRgb *>(line), rows[0], rows[1], rows[2], m_width);
        return;
    case Generic:
        writeGeneric(reinterpret_cast<QRgb *>(line), rows);
        return;
    case Float32:
        writeFloat(reinterpret_cast<QRgb *>(line), rows);
        return;
    }
}

void RowWriter::writeGeneric(QRgb *line, const uchar *const *rows) const
{
    const int bytes = m_bytes;
    for (int x = 0; x < m_width; ++x) {
        QRgb pixel;
        if (m_grey) {
            const uchar g = to8(rows[0], x, bytes);
            pixel = qRgba(g, g, g, m_alpha ? to8(rows[1], x, bytes) : 255);
        } else if (m_mode == RGB) {
            if (!m_alpha) {
                const uchar r = to8(rows[0], x, bytes);
                const uchar g = to8(rows[1], x, bytes);
                const uchar b = to8(rows[2], x, bytes);
                pixel = qRgb(r, g, b);
            } else {
                // The merged picture of a transparent RGB document is matted against white, at
                // every depth: the white is taken out again at the samples' own precision,
                // clamped, since rounding in the file can leave a colour just below it. A clear
                // pixel keeps its colour as stored.
                const int full = bytes == 1 ? 255 : 65535;
                const int a = sample(rows[3], x, bytes);
                const auto unmatte = [a, full, bytes](int c) {
                    if (a == 0)
                        return reduced(c, bytes);
                    const qint64 v = (qint64(c) + a - full) * full / a;
                    return reduced(int(std::clamp<qint64>(v, 0, full)), bytes);
                };
                pixel = qRgba(unmatte(sample(rows[0], x, bytes)),
                              unmatte(sample(rows[1], x, bytes)),
                              unmatte(sample(rows[2], x, bytes)), reduced(a, bytes));
            }
        } else if (m_mode == Lab) {
            // Alpha is a plain transparency value, as in every other mode; no matte is taken out.
            pixel = labToRgb(to8(rows[0], x, bytes), to8(rows[1], x, bytes),
                             to8(rows[2], x, bytes), m_alpha ? to8(rows[3], x, bytes) : 255);
        } else { // CMYK, multichannel: stored inverted, 255 is no ink
            const int c = 255 - to8(rows[0], x, bytes);
            const int m = 255 - to8(rows[1], x, bytes);
            const int yl = 255 - to8(rows[2], x, bytes);
            const int k = m_channels >= 4 ? 255 - to8(rows[3], x, bytes) : 0;
            // Only the inks are stored inverted; alpha is stored as it is, at every depth.
            const int a = m_alpha ? to8(rows[4], x, bytes) : 255;
            pixel = QColor::fromCmyk(c, m, yl, k, a).rgba();
        }
        line[x] = pixel;
    }
}

void RowWriter::writeFloat(QRgb *line, const uchar *const *rows) const
{
    for (int x = 0; x < m_width; ++x) {
        const float a = m_alpha ? std::clamp(floatSample(rows[m_grey ? 1 : 3], x), 0.0f, 1.0f)
                                : 1.0f;
        if (m_grey) {
            const uchar g = linearToSrgb8(floatSample(rows[0], x));
            line[x] = qRgba(g, g, g, unit8(a));
            continue;
        }
        // Matted against white as at the other depths; the matte is taken out in linear light.
        const auto colour = [this, a](float c) {
            if (m_alpha && a > 0.0f)
                c = (c + a - 1.0f) / a;
            return linearToSrgb8(c);
        };
        line[x] = qRgba(colour(floatSample(rows[0], x)), colour(floatSample(rows[1], x)),
                        colour(floatSample(rows[2], x)), unit8(a));
    }
}

// Rows of every channel are read and unpacked a band of rows at a time, each row into a small
// buffer that stays in the processor's cache, and the picture's rows are written straight from
// them: the file's image data is never held whole, nor unpacked into planes first.
// This needs a file that can seek and, for PackBits, a byte-count table that describes the data
// as the format lays it out, each row packed on its own. Where that is not so, readBands() says
// so and the caller unpacks the whole data as one stream instead, which reads every file the same
// way, however its rows are packed.
class BandReader
{
public:
    enum Result { Done, Failed, NotBanded };

    BandReader(QIODevice *device, const PsdHeader &header, qint64 rowBytes, bool packed)
        : m_device(device), m_header(header), m_rowBytes(rowBytes), m_packed(packed)
    {
    }

    // Reads from the device's position: the byte-count table (PackBits) and the image data.
    Result readBands(RowWriter &writer);

private:
    bool readCounts(qint64 *dataStart);

    QIODevice *m_device;
    const PsdHeader &m_header;
    qint64 m_rowBytes;
    bool m_packed;
    // Where each channel's row starts, from the image data's start: channels x height + 1.
    std::vector<qint64> m_offsets;
};

bool BandReader::readCounts(qint64 *dataStart)
{
    const qint64 rows = qint64(m_header.channels) * m_header.height;
    const int entryBytes = m_header.version == 1 ? 2 : 4;
    const qint64 remaining = m_device->size() - m_device->pos();
    // A table larger than the data it describes is not worth holding: the stream decoding reads
    // such a file without it.
    if (rows * entryBytes > remaining || rows * entryBytes > rows * m_rowBytes + 65536)
        return false;
    const QByteArray table = m_device->read(rows * entryBytes);
    if (table.size() != rows * entryBytes)
        return false;
    *dataStart = m_device->pos();
    // A row packs to at most one header byte per 128 samples more than itself; anything much
    // larger is padding or a false table, left to the stream decoding.
    const qint64 maxRow = m_rowBytes + m_rowBytes / 64 + 16;
    m_offsets.resize(size_t(rows) + 1);
    m_offsets[0] = 0;
    const auto *entries = reinterpret_cast<const uchar *>(table.constData());
    for (qint64 i = 0; i < rows; ++i) {
        const qint64 count = entryBytes == 2 ? qFromBigEndian<quint16>(entries + 2 * i)
                                             : qFromBigEndian<quint32>(entries + 4 * i);
        if (count > maxRow)
            return false;
        m_offsets[size_t(i) + 1] = m_offsets[size_t(i)] + count;
    }
    return m_offsets.back() <= remaining - rows * entryBytes;
}

BandReader::Result BandReader::readBands(RowWriter &writer)
{
    // Rows of a few bytes gain nothing from bands, and their offsets would outweigh the data.
    if (m_device->isSequential() || m_rowBytes < 8)
        return NotBanded;
    const int channels = m_header.channels;
    const int height = int(m_header.height);
    qint64 dataStart = m_device->pos();
    if (m_packed) {
        if (!readCounts(&dataStart))
            return NotBanded;
    } else {
        m_offsets.resize(size_t(channels) * size_t(height) + 1);
        for (size_t i = 0; i < m_offsets.size(); ++i)
            m_offsets[i] = qint64(i) * m_rowBytes;
    }
    const auto offset = [&](int channel, int y) {
        return m_offsets[size_t(channel) * size_t(height) + size_t(y)];
    };

    // About a mebibyte of file data per band.
    const qint64 maxRowInput = m_packed ? m_rowBytes + m_rowBytes / 64 + 16 : m_rowBytes;
    const qint64 fit = (qint64(1) << 20) / (maxRowInput * channels);
    const int bandRows = int(std::clamp<qint64>(fit, 1, height));
    QByteArray input;
    input.resize(qsizetype(maxRowInput * channels * bandRows));
    QByteArray unpacked;
    if (m_packed)
        unpacked.resize(qsizetype(m_rowBytes * channels));
    std::vector<const uchar *> rows(static_cast<size_t>(channels));
    std::vector<qint64> bandStart(static_cast<size_t>(channels));

    for (int y0 = 0; y0 < height; y0 += bandRows) {
        const int y1 = qMin(height, y0 + bandRows);
        qint64 at = 0;
        for (int c = 0; c < channels; ++c) {
            const qint64 length = offset(c, y1) - offset(c, y0);
            if (!m_device->seek(dataStart + offset(c, y0))
                || m_device->read(input.data() + at, length) != length)
                return m_packed ? NotBanded : Failed;
            bandStart[size_t(c)] = at - offset(c, y0);
            at += length;
        }
        const auto *base = reinterpret_cast<const uchar *>(input.constData());
        for (int y = y0; y < y1; ++y) {
            for (int c = 0; c < channels; ++c) {
                const uchar *row = base + bandStart[size_t(c)] + offset(c, y);
                if (!m_packed) {
                    rows[size_t(c)] = row;
                    continue;
                }
                auto *out = reinterpret_cast<uchar *>(unpacked.data()) + c * m_rowBytes;
                const qint64 count = offset(c, y + 1) - offset(c, y);
                const qint64 used = unpackBits(row, count, out, m_rowBytes);
                // What is left of the row's bytes would start the next row in one stream: only
                // no-op bytes (-128) leave that the same.
                if (used < 0 || std::any_of(row + used, row + count, [](uchar b) {
                        return b != 0x80;
                    }))
                    return NotBanded;
                rows[size_t(c)] = out;
            }
            writer.writeRow(y, rows.data());
        }
    }
    return Done;
}

} // namespace

QPsdHandler::~QPsdHandler() = default;

bool QPsdHandler::psdHasSignature(QIODevice *device)
{
    return device && device->peek(4) == "8BPS";
}

bool QPsdHandler::canRead() const
{
    if (!psdHasSignature(device()))
        return false;
    const QByteArray head = device()->peek(6);
    if (head.size() < 6)
        return false;
    const quint16 version = qFromBigEndian<quint16>(head.constData() + 4);
    if (version != 1 && version != 2)
        return false;
    const_cast<QPsdHandler *>(this)->setFormat(version == 1 ? "psd" : "psb");
    return true;
}

bool QPsdHandler::read(QImage *image)
{
    if (!image || !device())
        return false;
    PsdInput in(device());
    PsdHeader header;
    if (!readHeader(in, &header))
        return false;
    setFormat(header.version == 1 ? "psd" : "psb");
    if (!headerWithinLimits(header))
        return false;

    // The colour-mode data is a palette (768 bytes) or a duotone description; only the palette
    // is kept, and a length beyond the file fails the read.
    const quint32 colorLength = in.read<quint32>();
    QByteArray colorData;
    if (header.colorMode == Indexed && colorLength <= 768)
        colorData = in.readBytes(colorLength);
    else
        in.skip(colorLength);
    in.skip(in.read<quint32>()); // image resources
    const quint64 layerLength = header.version == 1 ? in.read<quint32>() : in.read<quint64>();
    in.skip(layerLength);
    const quint16 compression = in.read<quint16>();
    if (!in.ok() || compression > 1)
        return false;
    // The byte-count table must lie within the file.
    const quint64 tableBytes = compression == 1
        ? quint64(header.channels) * header.height * (header.version == 1 ? 2 : 4) : 0;
    if (tableBytes > quint64(in.remaining()))
        return false;

    const qint64 rowBytes = header.depth == 1 ? (qint64(header.width) + 7) / 8
                                              : qint64(header.width) * (header.depth / 8);
    const qint64 planeSize = rowBytes * header.height;
    const qint64 expected = planeSize * header.channels;
    // Up to 32-bit samples of up to 300000 x 300000 x 65535: within 64 bits, and far beyond
    // the limit, so the check below refuses it before anything is allocated.
    if (expected > allocationLimitBytes() || expected > qint64(std::numeric_limits<int>::max()))
        return false;
    const qint64 remaining = in.remaining() - qint64(tableBytes); // the image data
    if (compression == 0 && expected > remaining)
        return false;
    // PackBits turns two bytes into at most 128.
    if (compression == 1 && (expected > remaining * 64 || remaining > allocationLimitBytes()))
        return false;

    RowWriter writer;
    if (!writer.prepare(header, colorData))
        return false;
    const qint64 tableStart = device()->pos();
    BandReader bands(device(), header, rowBytes, compression == 1);
    switch (bands.readBands(writer)) {
    case BandReader::Done:
        *image = writer.take();
        return true;
    case BandReader::Failed:
        return false;
    case BandReader::NotBanded:
        break;
    }

    // The whole data in memory, unpacked as one stream.
    if (!device()->isSequential() && !device()->seek(tableStart))
        return false;
    if (compression == 1)
        in.skip(quint64(header.channels) * header.height * (header.version == 1 ? 2 : 4));
    if (!in.ok())
        return false;
    QByteArray data;
    if (compression == 0) {
        data = in.readBytes(expected);
        if (!in.ok())
            return false;
    } else {
        const QByteArray packed = in.readBytes(in.remaining());
        if (!in.ok())
            return false;
        data.resize(expected);
        if (unpackBits(reinterpret_cast<const uchar *>(packed.constData()), packed.size(),
                       reinterpret_cast<uchar *>(data.data()), expected) < 0)
            return false;
    }
    const auto *planes = reinterpret_cast<const uchar *>(data.constData());
    std::vector<const uchar *> rows(header.channels);
    for (int y = 0; y < int(header.height); ++y) {
        for (int c = 0; c < header.channels; ++c)
            rows[size_t(c)] = planes + c * planeSize + y * rowBytes;
        writer.writeRow(y, rows.data());
    }
    *image = writer.take();
    return true;
}

QVariant QPsdHandler::option(ImageOption option) const
{
    if (option != Size || !device())
        return {};
    const QByteArray head = device()->peek(26);
    if (head.size() < 26 || !head.startsWith("8BPS"))
        return {};
    const quint16 version = qFromBigEndian<quint16>(head.constData() + 4);
    if (version != 1 && version != 2)
        return {};
    const quint32 height = qFromBigEndian<quint32>(head.constData() + 14);
    const quint32 width = qFromBigEndian<quint32>(head.constData() + 18);
    return QSize(int(qMin<quint32>(width, INT_MAX)), int(qMin<quint32>(height, INT_MAX)));
}

bool QPsdHandler::supportsOption(ImageOption option) const
{
    return option == Size;
}
