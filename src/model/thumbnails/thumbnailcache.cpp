#include "model/thumbnails/thumbnailcache.h"

#include "core/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// zlib's own default effort. Qt's quality 15 means level 8, which on photographs costs about five
// times as long for files a few per cent smaller, and the writing holds up the first showing of
// every thumbnail.
constexpr int kZlibLevel = 6;

void pngWrite(png_structp png, png_bytep data, size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

void pngFlush(png_structp)
{
}

void pngWarning(png_structp, png_const_charp)
{
}

// Only trivially destructible locals here: libpng leaves through longjmp on errors.
bool encodePng(QIODevice *device, int width, int height, int colorType, png_bytep *rows, png_textp texts,
               int textCount)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, pngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, device, pngWrite, pngFlush);
    png_set_compression_level(png, kZlibLevel);
    // Paeth and average rows cost much more to undo than they save here, and a thumbnail is
    // read far more often than it is written.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (textCount > 0)
        png_set_text(png, info, texts, textCount);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes the image as an 8-bit PNG (grey, RGB, or RGBA when it has an alpha channel) with its
// text entries, which QImageReader gives back through QImage::text.
bool writePng(QIODevice *device, const QImage &image)
{
    QImage pixels;
    int colorType = PNG_COLOR_TYPE_RGB;
    if (image.format() == QImage::Format_Grayscale8) {
        pixels = image;
        colorType = PNG_COLOR_TYPE_GRAY;
    } else if (image.hasAlphaChannel()) {
        pixels = image.convertToFormat(QImage::Format_RGBA8888);
        colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    } else {
        pixels = image.convertToFormat(QImage::Format_RGB888);
    }
    if (pixels.isNull())
        return false;
    std::vector<png_bytep> rows(size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(pixels.constScanLine(y));

    std::vector<QByteArray> strings;
    const QStringList keys = image.textKeys();
    strings.reserve(size_t(keys.size()) * 2);
    std::vector<png_text> texts;
    for (const QString &key : keys) {
        const QString value = image.text(key);
        // PNG keywords are 1 to 79 Latin-1 characters.
        if (key.isEmpty() || key.size() > 79 || QString::fromLatin1(key.toLatin1()) != key)
            continue;
        const bool latin1 = QString::fromLatin1(value.toLatin1()) == value;
        strings.push_back(key.toLatin1());
        png_text text{};
        text.key = strings.back().data();
        strings.push_back(latin1 ? value.toLatin1() : value.toUtf8());
        text.text = strings.back().data();
        text.text_length = size_t(strings.back().size());
        text.compression = latin1 ? PNG_TEXT_COMPRESSION_NONE : PNG_ITXT_COMPRESSION_NONE;
        texts.push_back(text);
    }
    return encodePng(device, pixels.width(), pixels.height(), colorType, rows.data(), texts.data(),
                     int(texts.size()));
}

// Reading the files written above. A cache hit is mostly the inflating of the image data; Qt's
// reader does it through libpng a row at a time with pixel transforms on top, while here the
// whole stream is inflated in one call and the rows are undone in place, in a good part less
// time. Only a file exactly as writePng makes it is read this way: 8-bit grey, RGB or RGBA, not
// interlaced, with nothing but uncompressed text chunks before its image data and every checksum
// right. Anything else goes to Qt's reader, so whatever it made of such files stays as it was.

// Far above any thumbnail; larger files go to Qt's reader with its own limits.
constexpr qint64 kMaxOwnPngFileSize = 64 * 1024 * 1024;
constexpr qint64 kMaxOwnPngPixelBytes = 64 * 1024 * 1024;
constexpr quint32 kMaxOwnPngTextLength = 64 * 1024;
constexpr int kMaxOwnPngTexts = 100;

quint32 bigEndian32(const uchar *bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

// A text chunk's key and value as Qt's reader gives them, or false for anything writePng does not
// write (no keyword, a keyword of more than 79 bytes, compressed or NUL-holding text).
bool parseTextChunk(const uchar *data, quint32 length, bool international, QString *key, QString *value)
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
            const auto *fieldEnd = static_cast<const char *>(std::memchr(text, 0, size_t(end - text)));
            if (!fieldEnd)
                return false;
            text = fieldEnd + 1;
        }
    }
    if (std::memchr(text, 0, size_t(end - text)))
        return false;
    *key = QString::fromLatin1(begin, keyEnd - begin);
    *value = international ? QString::fromUtf8(text, end - text) : QString::fromLatin1(text, end - text);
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
                row[i + c] = left[c] = uchar(row[i + c] + ((int(left[c]) + int(previous[i + c])) >> 1));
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

// The picture of a PNG as writePng makes it, in the format and with the text entries Qt's reader
// gives; a null image for any other file.
QImage readOwnPng(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    const qint64 fileSize = file.size();
    if (fileSize <= 0 || fileSize > kMaxOwnPngFileSize)
        return {};
    QByteArray bytes(fileSize, Qt::Uninitialized);
    if (file.read(bytes.data(), fileSize) != fileSize)
        return {};
    file.close();

    static const char signature[] = "\x89PNG\r\n\x1a\n";
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 8 || std::memcmp(data, signature, 8) != 0)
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
            if (length > kMaxOwnPngTextLength || texts.size() >= 2 * kMaxOwnPngTexts)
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

    const int channels = colorType == PNG_COLOR_TYPE_GRAY ? 1 : colorType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    const QImage::Format format = colorType == PNG_COLOR_TYPE_GRAY  ? QImage::Format_Grayscale8
                                  : colorType == PNG_COLOR_TYPE_RGB ? QImage::Format_RGB32
                                                                    : QImage::Format_ARGB32;
    const qint64 rowLength = qint64(width) * channels;
    const qint64 rawSize = (rowLength + 1) * height;
    if (rawSize > kMaxOwnPngPixelBytes || qint64(width) * height * 4 > kMaxOwnPngPixelBytes)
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

constexpr QFile::Permissions kPrivateFolder =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

void makePrivateFolder(const QString &path)
{
    QDir folder(path);
    if (!folder.exists()) {
        const QString parent = QFileInfo(folder.absolutePath()).absolutePath();
        QDir().mkpath(parent);
        QDir().mkdir(folder.absolutePath(), kPrivateFolder);
    }
    // An older folder may have been made with the default mode, open to every local user.
    const QString absolute = folder.absolutePath();
    const QFileInfo info(absolute);
    if (info.isDir() && (info.permissions() & ~kPrivateFolder) != 0)
        QFile::setPermissions(absolute, kPrivateFolder);
}

} // namespace

ThumbnailCache::ThumbnailCache(QObject *parent)
    : QObject(parent)
    , m_dir(Settings::instance()->thumbnailCacheDir())
{
    makePrivateFolder(m_dir);
}

QString ThumbnailCache::thumbnailPath(const QString &id) const
{
    return m_dir + id + QStringLiteral(".png");
}

void ThumbnailCache::saveThumbnail(const QImage *image, const QString &id) const
{
    if (!image || image->isNull())
        return;
    // The temporary file sits in the cache folder itself, so the final rename cannot cross file
    // systems; tasks writing the same id each use their own temporary file.
    QSaveFile file(thumbnailPath(id));
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (!writePng(&file, *image)) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

std::unique_ptr<QImage> ThumbnailCache::readThumbnail(const QString &id) const
{
    const QString path = thumbnailPath(id);
    QImage own = readOwnPng(path);
    if (!own.isNull())
        return std::make_unique<QImage>(std::move(own));
    auto image = std::make_unique<QImage>();
    // Every file written here is a PNG: asking that reader first spares probing every image
    // plugin. Anything else is still recognised by its content.
    QImageReader pngReader(path, "png");
    if (pngReader.read(image.get()))
        return image;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.read(image.get()))
        return image;
    return nullptr;
}

bool ThumbnailCache::exists(const QString &id) const
{
    const QFileInfo info(thumbnailPath(id));
    return info.isFile() && info.isReadable();
}
