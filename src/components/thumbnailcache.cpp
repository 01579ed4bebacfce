#include "thumbnailcache.h"

#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <png.h>

#include <csetjmp>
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
