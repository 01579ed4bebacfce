#include "model/media/readingpaths.h"

#include "model/media/mediafileinfo.h"
#include "model/media/mediakinds.h"

namespace ReadingPaths {

StillReader::Picture read(const QString &path, const QString &file, const QByteArray &bytes)
{
    const MediaFileInfo info(file, MediaKinds());
    if (path == QLatin1String("bytes read earlier"))
        return StillReader::readWhole(bytes, file, info);
    StillReader::Request request;
    request.threaded = true;
    if (path == QLatin1String("reduced")) {
        request.reduction = StillReader::Reduction::Cover;
        request.box = QSize(100, 100);
    } else if (path != QLatin1String("whole")) {
        request.reduction = StillReader::Reduction::Thumbnail;
        request.box = QSize(64, 64);
        request.crop = path == QLatin1String("square thumbnail");
    }
    return StillReader::read(file, info, request);
}

} // namespace ReadingPaths
