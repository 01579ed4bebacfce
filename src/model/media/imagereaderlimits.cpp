#include "model/media/imagereaderlimits.h"

#include "model/logging.h"
#include "model/media/bmpfields.h"
#include "model/media/pnmheader.h"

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

bool holdsDeclaredData(QIODevice *device)
{
    // As much as any header and its comments take.
    constexpr qint64 kHeadBytes = 64 * 1024;
    // A picture whose data is this small is read however little of it the file holds.
    constexpr qint64 kAnyPicture = 64 * 1024;
    if (!device || device->isSequential())
        return true;
    // Only a file that starts as these formats do is looked into further.
    const QByteArray start = device->peek(2);
    const bool pnmStart = start.size() == 2 && start[0] == 'P' && start[1] >= '1' && start[1] <= '6';
    if (start != "BM" && !pnmStart)
        return true;
    const QByteArray head = device->peek(kHeadBytes);
    qint64 declared = 0;
    qint64 dataAt = 0;
    if (const std::optional<PnmHeader> pnm = PnmHeader::of(head)) {
        declared = pnm->leastRasterBytes();
        dataAt = pnm->rasterAt;
    } else if (pnmStart) {
        // A header that does not hold together, or runs on past what any header takes, declares
        // nothing that can be checked: Qt's reader may still take a picture's memory from it.
        return false;
    } else if (const std::optional<BmpFields> bmp = BmpFields::of(head.left(BmpFields::kHeadBytes))) {
        declared = bmp->leastPixelBytes();
        dataAt = bmp->pixelsAt;
    } else {
        return true;
    }
    const qint64 held = qMax<qint64>(0, device->size() - device->pos() - dataAt);
    return declared <= kAnyPicture || declared / kLeastShareHeld <= held;
}

bool allowsDeclaredSize(QImageReader &reader, const QString &path)
{
    if (!holdsDeclaredData(reader.device())) {
        qCWarning(lcModel) << "Not decoding" << path << "- its header declares far more picture data than it holds";
        return false;
    }
    const QSize declared = reader.size();
    if (allowsDeclaredSize(declared))
        return true;
    qCWarning(lcModel) << "Not decoding" << path << "- it declares" << declared.width() << "x"
                       << declared.height() << "pixels, more than any picture is read at";
    return false;
}

} // namespace ImageReaderLimits
