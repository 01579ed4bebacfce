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
// GUI thread as thumbnailReady.
class Thumbnailer : public QObject
{
    Q_OBJECT

public:
    Thumbnailer();
    // Drops queued tasks and waits for the running ones: no task runs once this returns.
    ~Thumbnailer() override;

    // Drops every task that has not started yet; those never report.
    void clearTasks();
    // Makes a thumbnail on the calling thread, without the disk cache.
    std::shared_ptr<Thumbnail> getThumbnail(const QString &path, int size);
    void waitForDone();

public slots:
    void getThumbnailAsync(const QString &path, int size, bool crop, bool force);

signals:
    void thumbnailReady(std::shared_ptr<Thumbnail> thumbnail, const QString &filePath);

private slots:
    void onTaskStart(const QString &filePath, int size);
    void onTaskEnd(std::shared_ptr<Thumbnail> thumbnail, const QString &filePath, int size);

private:
    void startTask(const QString &path, int size, bool crop, bool force);

    ThumbnailCache *m_cache;
    QThreadPool *m_pool;
    QMultiMap<QString, int> m_runningTasks;
};
