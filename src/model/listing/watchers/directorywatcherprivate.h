#pragma once

#include "model/listing/watchers/watcherworker.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class DirectoryWatcher;

// The state of a watcher: its owner, the worker and the thread it runs on, the watched path.
class DirectoryWatcherPrivate : public QObject
{
    Q_OBJECT

public:
    DirectoryWatcherPrivate(DirectoryWatcher *owner, std::unique_ptr<WatcherWorker> worker);
    ~DirectoryWatcherPrivate() override;

    // Ends the worker's loop and the thread's event loop and waits for the thread to finish.
    void stopThread();

    DirectoryWatcher *const m_owner;
    // The thread is declared first so that the worker, which lives on it, goes first.
    const std::unique_ptr<QThread> m_thread;
    const std::unique_ptr<WatcherWorker> m_worker;
    QString m_watchPath;
};
