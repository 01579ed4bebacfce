#include "model/thumbnails/thumbnailcache.h"

#include "core/settings.h"
#include "model/logging.h"
#include "model/thumbnails/cachepngreader.h"
#include "platform/filedescriptor.h"
#include "platform/regularfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>

#include <png.h>

#include <QRegularExpression>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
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

QByteArray fileName(const QString &id)
{
    return QFile::encodeName(id + QStringLiteral(".png"));
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens the cache folder, making it when missing, and returns its descriptor when it may hold
// the user's thumbnails: a real folder (a link is never followed, so nothing is ever changed
// through one), owned by the user, private to them (tightened here, on the opened folder itself).
// -1 with a warning otherwise.
int openPrivateFolder(const QString &dir)
{
    const QString path = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    const QByteArray name = QFile::encodeName(path);
    struct stat facts {};
    if (::lstat(name.constData(), &facts) != 0 && errno == ENOENT) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Private from the start; a folder made by someone else meanwhile is checked below.
        ::mkdir(name.constData(), 0700);
    }
    const int folder = FileDescriptor::openFolder(path).release();
    if (folder < 0) {
        const int error = errno;
        const bool link = ::lstat(name.constData(), &facts) == 0 && S_ISLNK(facts.st_mode);
        qCWarning(lcModel).noquote() << "Thumbnail cache off:" << path
                                     << (link ? QStringLiteral("is a link, not a folder")
                                              : errorText(error));
        return -1;
    }
    QString refusal;
    if (::fstat(folder, &facts) != 0)
        refusal = errorText(errno);
    else if (facts.st_uid != ::geteuid())
        refusal = QStringLiteral("the folder belongs to another user");
    else if ((facts.st_mode & 07777) != 0700 && ::fchmod(folder, 0700) != 0)
        refusal = QStringLiteral("cannot make the folder private: ") + errorText(errno);
    if (!refusal.isEmpty()) {
        qCWarning(lcModel).noquote() << "Thumbnail cache off:" << path << refusal;
        ::close(folder);
        return -1;
    }
    return folder;
}

// Deeper than any cache folder gets; a planted tree of folders ends here.
constexpr int kMaxFolderDepth = 64;

// Sums the regular files beneath the open folder, which it takes and closes.
qint64 sizeBelow(int folder, int depth, const std::atomic_bool *cancelled)
{
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return 0;
    }
    qint64 total = 0;
    while (const dirent *entry = ::readdir(listing)) {
        if (cancelled && cancelled->load(std::memory_order_relaxed)) {
            total = -1;
            break;
        }
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat facts {};
        if (::fstatat(::dirfd(listing), name, &facts, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(facts.st_mode)) {
            total += facts.st_size;
        } else if (S_ISDIR(facts.st_mode) && depth < kMaxFolderDepth) {
            const int sub = FileDescriptor::openFolder(::dirfd(listing), name).release();
            if (sub < 0)
                continue;
            const qint64 below = sizeBelow(sub, depth + 1, cancelled);
            if (below < 0) {
                total = -1;
                break;
            }
            total += below;
        }
    }
    ::closedir(listing);
    return total;
}

// The names this cache gives its files: "<id>.png", and ".<id>.png.<random>" while one is
// being written.
bool isCacheFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:[^.].*\\.png|\\..+\\.png\\.[0-9a-z]+)$"));
    return pattern.match(name).hasMatch();
}

// Qt's PNG reader first, then whatever the content says: every file written here is a PNG, and
// asking that reader first spares probing every image plugin.
std::unique_ptr<QImage> readWithQt(QIODevice *device)
{
    auto image = std::make_unique<QImage>();
    {
        QImageReader pngReader(device, "png");
        if (pngReader.read(image.get()))
            return image;
    }
    if (!device->seek(0))
        return nullptr;
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    if (reader.read(image.get()))
        return image;
    return nullptr;
}

} // namespace

ThumbnailCache::ThumbnailCache(QObject *parent)
    : ThumbnailCache(Settings::instance()->thumbnailCacheDir(), parent)
{
}

ThumbnailCache::ThumbnailCache(const QString &dir, QObject *parent)
    : QObject(parent)
    , m_dir(dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/'))
    , m_folder(openPrivateFolder(dir))
{
}

ThumbnailCache::~ThumbnailCache()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

QString ThumbnailCache::thumbnailPath(const QString &id) const
{
    return m_dir + id + QStringLiteral(".png");
}

bool ThumbnailCache::saveThumbnail(const QImage *image, const QString &id) const
{
    if (!image || image->isNull() || m_folder < 0)
        return false;
    const QByteArray name = fileName(id);
    // A new file beside the final one, so the rename cannot cross file systems; tasks writing the
    // same id each make their own. Never an existing name, never through a link.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary
            = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::openat(m_folder, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        qCWarning(lcModel).noquote()
            << "Thumbnail cache: cannot write" << thumbnailPath(id) << errorText(errno);
        return false;
    }

    bool written;
    int error = 0;
    {
        QFile file;
        written = file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                  && writePng(&file, *image) && file.flush();
        if (!written)
            error = errno;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::renameat(m_folder, temporary.constData(), m_folder, name.constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlinkat(m_folder, temporary.constData(), 0);
        qCWarning(lcModel).noquote()
            << "Thumbnail cache: cannot write" << thumbnailPath(id)
            << (error != 0 ? errorText(error) : QStringLiteral("encoding failed"));
    }
    return written;
}

std::unique_ptr<QImage> ThumbnailCache::readThumbnail(const QString &id, QSize maxSize) const
{
    // A PNG file is judged by its header; anything else once read.
    const auto tooLarge = [&](QSize size) {
        if (!maxSize.isValid() || !size.isValid()
            || (size.width() <= maxSize.width() && size.height() <= maxSize.height()))
            return false;
        qCWarning(lcModel).noquote() << "Thumbnail cache:" << thumbnailPath(id) << "holds a picture of"
                                     << size.width() << "x" << size.height() << "where at most"
                                     << maxSize.width() << "x" << maxSize.height() << "belongs; not used";
        return true;
    };
    const auto checked = [&](std::unique_ptr<QImage> image) {
        return image && tooLarge(image->size()) ? nullptr : std::move(image);
    };
    if (m_folder < 0)
        return nullptr;
    // Without waiting: a FIFO or device planted at the name must not hold the thread.
    const int fd = ::openat(m_folder, fileName(id).constData(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        qCWarning(lcModel).noquote() << "Thumbnail cache: not a regular file:" << thumbnailPath(id);
        return nullptr;
    }
    if (facts.st_size > CachePngReader::kMaxFileSize) {
        const QByteArray head = file.read(24);
        if (!file.seek(0) || tooLarge(CachePngReader::declaredSize(head)))
            return nullptr;
        return checked(readWithQt(&file));
    }

    QByteArray bytes(qsizetype(facts.st_size), Qt::Uninitialized);
    const qint64 got = readUpTo(fd, bytes.data(), bytes.size());
    if (got < 0)
        return nullptr;
    bytes.truncate(got);
    if (tooLarge(CachePngReader::declaredSize(bytes)))
        return nullptr;
    QImage own = CachePngReader::read(bytes);
    if (!own.isNull())
        return std::make_unique<QImage>(std::move(own));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return checked(readWithQt(&buffer));
}

bool ThumbnailCache::exists(const QString &id) const
{
    if (m_folder < 0)
        return false;
    const QByteArray name = fileName(id);
    struct stat facts {};
    return ::fstatat(m_folder, name.constData(), &facts, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(facts.st_mode)
           && ::faccessat(m_folder, name.constData(), R_OK, AT_EACCESS) == 0;
}

qint64 ThumbnailCache::folderSize(const QString &dir, const std::atomic_bool *cancelled)
{
    const int folder = FileDescriptor::openFolder(QDir::cleanPath(dir)).release();
    if (folder < 0)
        return 0;
    return sizeBelow(folder, 0, cancelled);
}

int ThumbnailCache::removeThumbnails(const QString &dir)
{
    const int folder = FileDescriptor::openFolder(QDir::cleanPath(dir)).release();
    if (folder < 0) {
        if (errno != ENOENT)
            qCWarning(lcModel).noquote() << "Thumbnail cache: cannot clear" << dir << errorText(errno);
        return 0;
    }
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return 0;
    }
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!isCacheFileName(name))
            continue;
        struct stat facts {};
        if (::fstatat(::dirfd(listing), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(facts.st_mode))
            continue;
        if (::unlinkat(::dirfd(listing), entry->d_name, 0) == 0)
            ++removed;
        else
            qCWarning(lcModel).noquote() << "Thumbnail cache: cannot remove" << dir + name << errorText(errno);
    }
    ::closedir(listing);
    return removed;
}
