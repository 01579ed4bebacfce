#pragma once

#include "model/thumbnails/thumbnail.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class ThumbnailCache;

// One thumbnail request on the thumbnail maker's pool: serves a valid file from the disk cache or
// makes the thumbnail from the source by its document kind, stores it when the source is larger
// than the thumbnail, and reports by signal. The pool deletes the task after run().
class ThumbnailerRunnable : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // What a reader got from the source: the picture and the source's own width and height,
    // both 0 when nothing was read.
    struct SourceImage {
        QImage image;
        int width = 0;
        int height = 0;
    };

    // cache may be null (no disk cache). devicePixelRatio is the screen's, read on the GUI thread
    // by whoever queues the task.
    ThumbnailerRunnable(ThumbnailCache *cache, const QString &path, int size, bool crop, bool force,
                        qreal devicePixelRatio);

    void run() override;

    // Never returns null: a file that cannot be read gives a thumbnail with an empty pixmap.
    static std::shared_ptr<Thumbnail> makeThumbnail(ThumbnailCache *cache, const QString &path, int size,
                                                    bool crop, bool force, qreal devicePixelRatio);
    static QString thumbnailId(const QString &path, int size, bool crop);
    static SourceImage readScaledImage(const QString &path, const QByteArray &format, int size, bool crop);
    static SourceImage readVideoFrame(const QString &path, int width);
    static SourceImage renderPdfPage(const QString &path, int width, int &pageCount);

signals:
    void taskStart(const QString &path, int size);
    // size is the size that was asked for, which taskStart reported; the thumbnail may have been
    // made at another size (videos and PDF documents always use 400).
    void taskEnd(std::shared_ptr<Thumbnail> thumbnail, const QString &path, int size);

private:
    ThumbnailCache *m_cache;
    QString m_path;
    int m_size;
    bool m_crop;
    bool m_force;
    qreal m_devicePixelRatio;
};
