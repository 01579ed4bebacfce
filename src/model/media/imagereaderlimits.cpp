#include "model/media/imagereaderlimits.h"

#include "model/logging.h"

#include <QImageReader>

#include <cmath>
#include <mutex>

namespace ImageReaderLimits {

void apply()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(allocationLimitMiB); });
}

QSize pictureSize(QSizeF source, int width)
{
    const double sourceWidth = source.width();
    const double sourceHeight = source.height();
    // Also refuses NaN: every comparison with it is false.
    constexpr double intRange = 2147483648.0;
    if (!(sourceWidth > 0 && sourceWidth < intRange && sourceHeight > 0 && sourceHeight < intRange))
        return {};
    double pictureWidth = std::round(sourceWidth);
    double pictureHeight = std::round(sourceHeight);
    if (width > 0) {
        pictureWidth = width;
        pictureHeight = qMax(1.0, std::round(sourceHeight * width / sourceWidth));
    }
    // A tall, narrow source taken to a fixed width grows without bound; past the limit that any
    // image reader of the process keeps to, the picture is refused before anything is allocated.
    const double bytes = pictureWidth * pictureHeight * 4;
    if (!(bytes >= 1) || bytes > double(allocationLimitBytes))
        return {};
    return QSize(int(pictureWidth), int(pictureHeight));
}

bool allowsDeclaredSize(QSize declared)
{
    if (declared.width() <= 0 || declared.height() <= 0)
        return true;
    return !pictureSize(QSizeF(declared)).isEmpty();
}

bool allowsDeclaredSize(QImageReader &reader, const QString &path)
{
    const QSize declared = reader.size();
    if (allowsDeclaredSize(declared))
        return true;
    qCWarning(lcModel) << "Not decoding" << path << "- it declares" << declared.width() << "x"
                       << declared.height() << "pixels, more than any picture is read at";
    return false;
}

} // namespace ImageReaderLimits
