/*
 * Turns the tests' path names into still-picture reader calls, and builds on that a verdict
 * comparing the read from the file with the read from bytes, plus a lossless JPEG quarter-turn.
 */
#include "model/media/readingpaths.h"

#include "common/fixtures.h"
#include "model/media/editgeometry.h"
#include "model/media/jpeg/jpegtransform.h"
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
    // Any name other than "whole", "reduced" or "bytes read earlier" falls to a 64 x 64 thumbnail,
    // cropped only for "square thumbnail".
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

std::pair<QString, QString> verdict(const QString &file, const QByteArray &bytes)
{
    // Both reads need the file on disk, so a failed write ends here with no reader words.
    if (!Fixtures::writeFile(file, bytes))
        return {QStringLiteral("unwritten"), {}};
    std::pair<QString, QString> verdicts[2];
    const char *const ways[] = {"whole", "bytes read earlier"};
    for (int i = 0; i < 2; ++i) {
        const StillReader::Picture picture = read(QString::fromLatin1(ways[i]), file, bytes);
        verdicts[i] = {picture.image.isNull() ? QStringLiteral("no picture")
                       : picture.damaged      ? QStringLiteral("damaged")
                                              : QStringLiteral("whole"),
                       picture.error};
    }
    // Where the two reads disagree, the reader's words are dropped and only both outcomes are
    // named.
    if (verdicts[0] != verdicts[1])
        return {QStringLiteral("%1 whole, %2 from bytes read earlier").arg(verdicts[0].first, verdicts[1].first), {}};
    return verdicts[0];
}

std::optional<QByteArray> losslessTurn(const QByteArray &bytes)
{
    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(bytes);
    // Bytes that JpegTransform cannot inspect, and a turn it cannot plan, both give nullopt rather
    // than an empty result.
    if (!layout)
        return std::nullopt;
    EditGeometry geometry(layout->size, 0);
    // One right turn, 90 degrees clockwise, of the stored size.
    geometry.apply({EditGeometry::Step::Kind::RotateRight, {}});
    const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(*layout, geometry);
    if (!plan)
        return std::nullopt;
    return JpegTransform::apply(bytes, *layout, *plan);
}

} // namespace ReadingPaths
