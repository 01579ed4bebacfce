/*
 * Classifies files as pictures by their detected MIME type or by suffix, and finds a free file
 * name in a folder. isSupportedImageFile accepts a file whose MIME type, looked up by
 * QMimeDatabase, matches one QImageReader reads; otherwise it falls back to the HEIF and
 * camera-RAW suffix checks. All comparisons ignore case.
 */
#include "model/files/fileutils.h"

#include "model/media/mediafileinfo.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace {

bool suffixIn(const QString &path, std::initializer_list<const char *> suffixes)
{
    // QFileInfo::suffix is the text after the last dot, so "a.tar.GZ" is tested as "GZ".
    const QString suffix = QFileInfo(path).suffix();
    for (const char *candidate : suffixes) {
        if (suffix.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool isSupportedImageFile(QString path)
{
    const QString mimeName = QMimeDatabase().mimeTypeForFile(path).name();
    for (const QByteArray &supported : QImageReader::supportedMimeTypes()) {
        if (mimeName.compare(QString::fromLatin1(supported), Qt::CaseInsensitive) == 0)
            return true;
    }
    return isHeifSuffix(path) || isRawSuffix(path);
}

bool isHeifSuffix(QString path)
{
    return suffixIn(path, {"heic", "heif", "heics", "heifs", "hif"});
}

bool isRawSuffix(QString path)
{
    // File classification owns the one list of camera-RAW suffixes.
    return isRawCameraFile(path);
}

QString uniqueFileName(QString fileName, QString directory)
{
    // A name without a dot has no suffix: its numbered forms are base_1, base_2, ...
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot);
    QString candidate = directory + QLatin1Char('/') + base + suffix;
    // Example: with photo.jpg and photo_1.jpg present, the loop returns dir/photo_2.jpg.
    for (int counter = 1; QFile::exists(candidate); ++counter)
        candidate = directory + QLatin1Char('/') + base + QLatin1Char('_')
                    + QString::number(counter) + suffix;
    return candidate;
}
