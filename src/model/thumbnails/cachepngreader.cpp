#include "model/thumbnails/cachepngreader.h"

#include <QString>
#include <QStringList>

#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Far above any thumbnail.
constexpr qint64 kMaxPixelBytes = 64 * 1024 * 1024;
constexpr quint32 kMaxTextLength = 64 * 1024;
constexpr int kMaxTexts = 100;
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

quint32 bigEndian32(const uchar *bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8
           | quint32(bytes[3]);
}

// A text chunk's key and value as Qt's reader gives them, or false for anything the cache does not
// write (no keyword, a keyword of more than 79 bytes, compressed or NUL-holding text).
bool parseTextChunk(const uchar *data, quint32 length, bool international, QString *key,
                    QString *value)
{
    const auto *begin = reinterpret_cast<const char *>(data);
    const char *end = begin + length;
    const auto *keyEnd = static_cast<const char *>(std::memchr(begin, 0, length));
    if (!keyEnd || keyEnd == begin || keyEnd - begin > 79)
        return false;
    const char *text = keyEnd + 1;
    if (international) {
        // Compression flag and method, then the language tag and the translated keyword, each
        // ended by NUL.
        if (end - text < 2 || text[0] != 0 || text[1] != 0)
            return false;
        text += 2;
        for (int field = 0; field < 2; ++field) {
            const auto *fieldEnd
                = static_cast<const char *>(std::memchr(text, 0, size_t(end - text)));
            if (!fieldEnd)
                return false;
            text = fieldEnd + 1;
        }
    }
    if (std::memchr(text, 0, size_t(end - text)))
        return false;
    *key = QString::fromLatin1(begin, keyEnd - begin);
    *value = international ? QString::fromUtf8(text, end - text)
                           : QString::fromLatin1(text, end - text);
    return true;
}

uchar paeth(uchar left, uchar up, uchar upLeft)
{
    const int p = int(left) + int(up) - int(upLeft);
    const int pa = std::abs(p - int(left));
    const int pb = std::abs(p - int(up));
    const int pc = std::abs(p - int(upLeft));
    if (pa <= pb && pa <= pc)
        return left;
    return pb <= pc ? up : upLeft;
}

// Undoes one row's filter in place, given the row above (already undone; zeros above the first
// row). Bytes take their left neighbours from registers rather than from the row just written,
// which would make every byte wait for the one before. False for an unknown filter type.
template<int BytesPerPixel>
bool unfilterRow(uchar filter, uchar *__restrict row, const uchar *__restrict previous, int length)
{
    uchar left[BytesPerPixel] = {};
    uchar upLeft[BytesPerPixel] = {};
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (int i = 0; i < length; i += BytesPerPixel) {
            for (int c = 0; c < BytesPerPixel; ++c)
                row[i + c] = left[c] = uchar(row[i + c] + left[c]);
        }
        return true;
    case 2:
        for (int i = 0; i < length; ++i)
            row[i] = uchar(row[i] + previous[i]);
        return true;
    case 3:
        for (int i = 0; i < length; i += BytesPerPixel) {
            for (int c = 0; c < BytesPerPixel; ++c)
                row[i + c] = left[c]
                    = uchar(row[i + c] + ((int(left[c]) + int(previous[i + c])) >> 1));
        }
        return true;
    case 4:
        for (int i = 0; i < length; i += BytesPerPixel) {
            for (int c = 0; c < BytesPerPixel; ++c) {
                const uchar up = previous[i + c];
                row[i + c] = left[c] = uchar(row[i + c] + paeth(left[c], up, upLeft[c]));
                upLeft[c] = up;
            }
        }
        return true;
    default:
        return false;
    }
}

// Undoes the filters of the inflated rows (each a filter-type byte, then the samples) and writes
// the pixels into image, whose format matches the channel count.
template<int Channels>
bool decodeRows(uchar *raw, QImage *image)
{
    const int width = image->width();
    const int length = width * Channels;
    const std::vector<uchar> zeros(size_t(length), 0);
    const uchar *previous = zeros.data();
    for (int y = 0; y < image->height(); ++y) {
        uchar *row = raw + qsizetype(y) * (length + 1);
        uchar *pixels = row + 1;
        if (!unfilterRow<Channels>(row[0], pixels, previous, length))
            return false;
        previous = pixels;
        uchar *line = image->scanLine(y);
        if constexpr (Channels == 1) {
            std::memcpy(line, pixels, size_t(length));
        } else {
            auto *out = reinterpret_cast<QRgb *>(line);
            for (int x = 0; x < width; ++x, pixels += Channels)
                out[x] = qRgba(pixels[0], pixels[1], pixels[2], Channels == 4 ? pixels[3] : 0xff);
        }
    }
    return true;
}

} // namespace

QSize CachePngReader::declaredSize(const QByteArray &head)
{
    // The signature, then the header chunk's length (13) and type, then width and height.
    const auto *data = reinterpret_cast<const uchar *>(head.constData());
    if (head.size() < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return {};
    const quint32 width = bigEndian32(data + 16);
    const quint32 height = bigEndian32(data + 20);
    // Beyond an int: larger than anything asked for all the same.
    const auto side = [](quint32 value) { return int(qMin<quint32>(value, quint32(std::numeric_limits<int>::max()))); };
    return QSize(side(width), side(height));
}

QImage CachePngReader::read(const QByteArray &bytes)
{
    if (bytes.size() > kMaxFileSize)
        return {};
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0)
        return {};

    quint32 width = 0;
    quint32 height = 0;
    int colorType = -1;
    QStringList texts; // key, value, key, value, ...
    QByteArray compressed;
    enum class Stage { Header, BeforeData, Data } stage = Stage::Header;
    bool ended = false;
    for (qint64 position = 8; !ended;) {
        if (size - position < 12)
            return {};
        const uchar *chunk = data + position;
        const quint32 length = bigEndian32(chunk);
        if (length > quint32(size - position - 12))
            return {};
        const uchar *type = chunk + 4;
        const uchar *payload = chunk + 8;
        if (bigEndian32(payload + length) != quint32(crc32(0, type, length + 4)))
            return {};
        position += 12 + qint64(length);

        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (stage != Stage::Header || length != 13)
                return {};
            width = bigEndian32(payload);
            height = bigEndian32(payload + 4);
            colorType = payload[9];
            // 8 bits per sample; deflate, the standard filters, no interlacing.
            if (payload[8] != 8 || payload[10] != 0 || payload[11] != 0 || payload[12] != 0)
                return {};
            if (colorType != PNG_COLOR_TYPE_GRAY && colorType != PNG_COLOR_TYPE_RGB &&
                colorType != PNG_COLOR_TYPE_RGB_ALPHA)
                return {};
            if (width == 0 || height == 0 || width > 65535 || height > 65535)
                return {};
            stage = Stage::BeforeData;
        } else if (stage == Stage::Header) {
            return {};
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            stage = Stage::Data;
            compressed.append(reinterpret_cast<const char *>(payload), length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (stage != Stage::Data || length != 0)
                return {};
            ended = true;
        } else if (stage == Stage::BeforeData &&
                   (std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0)) {
            if (length > kMaxTextLength || texts.size() >= 2 * kMaxTexts)
                return {};
            QString key;
            QString value;
            if (!parseTextChunk(payload, length, type[0] == 'i', &key, &value))
                return {};
            texts << key << value;
        } else {
            // Any other chunk, and anything between or after the image data chunks.
            return {};
        }
    }

    const int channels = colorType == PNG_COLOR_TYPE_GRAY  ? 1
                         : colorType == PNG_COLOR_TYPE_RGB ? 3
                                                           : 4;
    const QImage::Format format = colorType == PNG_COLOR_TYPE_GRAY  ? QImage::Format_Grayscale8
                                  : colorType == PNG_COLOR_TYPE_RGB ? QImage::Format_RGB32
                                                                    : QImage::Format_ARGB32;
    const qint64 rowLength = qint64(width) * channels;
    const qint64 rawSize = (rowLength + 1) * height;
    if (rawSize > kMaxPixelBytes || qint64(width) * height * 4 > kMaxPixelBytes)
        return {};

    // The whole stream in one call, which must use up every byte and fill the rows exactly.
    const auto raw = std::make_unique_for_overwrite<uchar[]>(size_t(rawSize));
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_in = uInt(compressed.size());
    stream.next_out = raw.get();
    stream.avail_out = uInt(rawSize);
    const int status = inflate(&stream, Z_FINISH);
    const bool complete = status == Z_STREAM_END && stream.avail_in == 0 && stream.avail_out == 0;
    inflateEnd(&stream);
    if (!complete)
        return {};

    QImage image(int(width), int(height), format);
    if (image.isNull())
        return {};
    const bool decoded = channels == 1   ? decodeRows<1>(raw.get(), &image)
                         : channels == 3 ? decodeRows<3>(raw.get(), &image)
                                         : decodeRows<4>(raw.get(), &image);
    if (!decoded)
        return {};
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2)
        image.setText(texts.at(i), texts.at(i + 1));
    return image;
}
