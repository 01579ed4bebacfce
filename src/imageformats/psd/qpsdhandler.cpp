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
#include <limits>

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

inline uchar to8(const uchar *plane, qint64 index, int bytes)
{
    if (bytes == 1)
        return plane[index];
    const quint16 v = quint16(plane[2 * index] << 8 | plane[2 * index + 1]);
    return uchar(v / 257);
}

QRgb labToRgb(uchar l, uchar a, uchar b, uchar alpha)
{
    const double lightness = l / 2.55;
    const double fy = (lightness + 16) / 116;
    const double y = lightness > 0 ? fy * fy * fy : lightness / 903;
    const double fx = (a - 128) / 500.0 + fy;
    double x = fx * fx * fx > 0 ? fx * fx * fx : (116 * fx - 16) / 903;
    const double fz = fy - (b - 128) / 200.0;
    double z = fz * fz * fz > 0 ? fz * fz * fz : (116 * fz - 16) / 903;
    x *= 0.9642;
    z *= 0.8249;
    const auto channel = [](double v) {
        return std::clamp(v < 0 ? 0.0 : std::sqrt(v), 0.0, 1.0);
    };
    const double r = channel(1.9624274 * x - 0.6105343 * y - 0.3413404 * z);
    const double g = channel(-0.9787684 * x + 1.9161415 * y + 0.033454 * z);
    const double bl = channel(0.0286869 * x - 0.1406752 * y + 1.3487655 * z);
    return QColor::fromRgbF(float(r), float(g), float(bl), alpha == 255 ? 1.0f : 0.0f).rgba();
}

// Turns the planes into a picture; null for a combination the reader does not handle.
QImage convert(const PsdHeader &header, const QByteArray &colorData, const uchar *data,
               qint64 planeSize)
{
    const int width = int(header.width);
    const int height = int(header.height);
    const int channels = header.channels;
    const int depth = header.depth;
    const int bytes = depth / 8;
    const auto plane = [&](int i) { return data + i * planeSize; };
    QImage image;

    if (header.colorMode == Bitmap) {
        if (depth != 1)
            return {};
        if (!QImageIOHandler::allocateImage(QSize(width, height), QImage::Format_Mono, &image))
            return {};
        // As in a PBM file, a set bit is black; rows are padded to whole bytes.
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        const qint64 rowBytes = (qint64(width) + 7) / 8;
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), data + y * rowBytes, size_t(rowBytes));
        return image;
    }
    if (depth != 8 && depth != 16)
        return {};
    const int mode = header.colorMode;
    const bool grey = mode == Grayscale || (mode == Duotone && depth == 8 && channels == 1);
    bool alpha = false;
    if (grey)
        alpha = mode == Grayscale && channels >= 2;
    else if (mode == Indexed)
        alpha = false;
    else if (mode == RGB || mode == Lab)
        alpha = channels >= 4;
    else if (mode == CMYK || mode == Multichannel)
        alpha = channels >= 5;

    if (mode == Indexed) {
        if (depth != 8 || channels != 1)
            return {};
        if (!QImageIOHandler::allocateImage(QSize(width, height), QImage::Format_Indexed8, &image))
            return {};
        // Every index gets a colour: entries the palette does not hold are black, so a short
        // palette cannot leave pixels without one.
        const int n = int(colorData.size() / 3);
        QList<QRgb> table(256, qRgb(0, 0, 0));
        for (int i = 0; i < qMin(n, 256); ++i)
            table[i] = qRgb(uchar(colorData[i]), uchar(colorData[n + i]),
                            uchar(colorData[2 * n + i]));
        image.setColorTable(table);
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), data + qint64(y) * width, size_t(width));
        return image;
    }
    if ((mode == RGB || mode == Lab) && channels < 3)
        return {};
    if ((mode == CMYK || mode == Multichannel) && (channels < 3 || (depth == 16 && channels < 4)))
        return {};
    if (mode == Duotone && !grey)
        return {};
    if (!grey && mode != RGB && mode != Lab && mode != CMYK && mode != Multichannel)
        return {};

    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (!QImageIOHandler::allocateImage(QSize(width, height), format, &image))
        return {};
    if (mode == RGB && depth == 8 && !alpha) {
        // The common case, kept to a plain loop.
        for (int y = 0; y < height; ++y) {
            const qint64 row = qint64(y) * width;
            const uchar *r = plane(0) + row;
            const uchar *g = plane(1) + row;
            const uchar *b = plane(2) + row;
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = 0xff000000u | uint(r[x]) << 16 | uint(g[x]) << 8 | b[x];
        }
        return image;
    }
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const qint64 row = qint64(y) * width;
        for (int x = 0; x < width; ++x) {
            const qint64 i = row + x;
            QRgb pixel;
            if (grey) {
                const uchar g = to8(plane(0), i, bytes);
                pixel = qRgba(g, g, g, alpha ? to8(plane(1), i, bytes) : 255);
            } else if (mode == RGB) {
                const uchar r = to8(plane(0), i, bytes);
                const uchar g = to8(plane(1), i, bytes);
                const uchar b = to8(plane(2), i, bytes);
                if (!alpha) {
                    pixel = qRgb(r, g, b);
                } else {
                    const uchar a = to8(plane(3), i, bytes);
                    if (depth == 16 || a == 0) {
                        pixel = qRgba(r, g, b, a);
                    } else {
                        // The merged picture is matted against white: take the white out again,
                        // clamped, since rounding in the file can leave a colour just below it.
                        const auto unmatte = [a](int c) {
                            return std::clamp((c + a - 255) * 255 / a, 0, 255);
                        };
                        pixel = qRgba(unmatte(r), unmatte(g), unmatte(b), a);
                    }
                }
            } else if (mode == Lab) {
                pixel = labToRgb(to8(plane(0), i, bytes), to8(plane(1), i, bytes),
                                 to8(plane(2), i, bytes), alpha ? to8(plane(3), i, bytes) : 255);
            } else { // CMYK, multichannel: stored inverted, 255 is no ink
                const int c = 255 - to8(plane(0), i, bytes);
                const int m = 255 - to8(plane(1), i, bytes);
                const int yl = 255 - to8(plane(2), i, bytes);
                const int k = channels >= 4 ? 255 - to8(plane(3), i, bytes) : 0;
                int a = 255;
                if (alpha) {
                    a = to8(plane(4), i, bytes);
                    if (depth == 16)
                        a = 255 - a;
                }
                pixel = QColor::fromCmyk(c, m, yl, k, a).rgba();
            }
            line[x] = pixel;
        }
    }
    return image;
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
    if (compression == 1)
        in.skip(quint64(header.channels) * header.height * (header.version == 1 ? 2 : 4));
    if (!in.ok())
        return false;

    const qint64 rowBytes = header.depth == 1 ? (qint64(header.width) + 7) / 8
                                              : qint64(header.width) * (header.depth / 8);
    const qint64 planeSize = rowBytes * header.height;
    const qint64 expected = planeSize * header.channels;
    // Up to 32-bit samples of up to 300000 x 300000 x 65535: within 64 bits, and far beyond
    // the limit, so the check below refuses it before anything is allocated.
    if (expected > allocationLimitBytes() || expected > qint64(std::numeric_limits<int>::max()))
        return false;
    const qint64 remaining = in.remaining();
    QByteArray data;
    if (compression == 0) {
        if (expected > remaining)
            return false;
        data = in.readBytes(expected);
        if (!in.ok())
            return false;
    } else {
        // PackBits turns two bytes into at most 128.
        if (expected > remaining * 64 || remaining > allocationLimitBytes())
            return false;
        const QByteArray packed = in.readBytes(remaining);
        if (!in.ok())
            return false;
        data.resize(expected);
        if (unpackBits(reinterpret_cast<const uchar *>(packed.constData()), packed.size(),
                       reinterpret_cast<uchar *>(data.data()), expected) < 0)
            return false;
    }
    const QImage result = convert(header, colorData,
                                  reinterpret_cast<const uchar *>(data.constData()), planeSize);
    if (result.isNull())
        return false;
    *image = result;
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
