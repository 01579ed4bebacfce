#pragma once

#include "model/thumbnails/thumbnail.h"

#include <QMultiMap>
#include <QObject>
#include <QString>

#include <memory>

class QThreadPool;
class ThumbnailCache;

// Makes the thumbnails of files on its own small pool for one directory presenter. Requests for a
// (path, size) pair whose task is already running are dropped; finished thumbnails arrive on the
// owner's thread as thumbnailReady. Each task gets what it needs from the settings and the screen
// when it is queued; nothing on the pool reads them.
class Thumbnailer : public QObject
{
    Q_OBJECT

public:
    // Reads the settings: GUI thread.
    Thumbnailer();
    // Drops queued tasks and waits for the running ones: no task runs once this returns.
    ~Thumbnailer() override;

    // Drops every task that has not started yet; those never report.
    void clearTasks();
    // Makes a thumbnail on the calling thread, without the disk cache.
    std::shared_ptr<Thumbnail> getThumbnail(const QString &path, int size);
    void waitForDone();

public slots:
    // size is the size asked for; videos and PDF documents are always made at 400, which the
    // task finds out itself.
    void getThumbnailAsync(const QString &path, int size, bool crop, bool force);

signals:
    void thumbnailReady(std::shared_ptr<Thumbnail> thumbnail, const QString &filePath);

private:
    void onTaskStart(const QString &filePath, int size);
    void onTaskEnd(std::shared_ptr<Thumbnail> thumbnail, const QString &filePath, int size);

    std::unique_ptr<ThumbnailCache> m_cache;
    QThreadPool *m_pool;
    QMultiMap<QString, int> m_runningTasks;
};
