#pragma once

#include "model/media/mediakinds.h"

#include "model/thumbnails/thumbnail.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class MediaFileInfo;
class ThumbnailCache;

// Making one thumbnail, on whatever thread calls it: serves a valid file from the disk cache or
// makes the thumbnail from the source by its document kind, and stores it when the source is
// larger than the thumbnail. The source is classified here, once, so that nothing reads it on the
// GUI thread; only regular files are read at all.
class ThumbnailMaker
{
public:
    // What a reader got from the source: the picture and the source's own width and height,
    // both 0 when nothing was read.
    struct SourceImage {
        QImage image;
        int width = 0;
        int height = 0;
    };

    // Never returns null: a file that cannot be read gives a thumbnail with an empty pixmap.
    // cache may be null (no disk cache). devicePixelRatio is the screen's and kinds the
    // settings' choice of videos and PDFs, both read on the GUI thread by whoever asks.
    static std::shared_ptr<Thumbnail> makeThumbnail(ThumbnailCache *cache, const QString &path,
                                                    int size, bool crop, bool force,
                                                    qreal devicePixelRatio,
                                                    const MediaKinds &kinds);
    static QString thumbnailId(const QString &path, int size, bool crop);
    // A still picture scaled for a thumbnail, turned upright; transformation gets how it was
    // turned (QImageIOHandler::Transformations).
    static SourceImage readScaledImage(const QString &path, const MediaFileInfo &info, int size,
                                       bool crop, int &transformation);
    static SourceImage readVideoFrame(const QString &path, int width);
    static SourceImage renderPdfPage(const QString &path, int width, int &pageCount);
};
