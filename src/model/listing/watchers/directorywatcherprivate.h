#pragma once

#include <QObject>
#include <QString>

class DirectoryWatcher;
class QThread;
class WatcherWorker;

// The state of a watcher: its owner, the worker and the thread it runs on, the watched path.
// The private part owns the worker and the thread.
class DirectoryWatcherPrivate : public QObject
{
    Q_OBJECT

public:
    DirectoryWatcherPrivate(DirectoryWatcher *owner, WatcherWorker *worker);
    ~DirectoryWatcherPrivate() override;

    // Ends the worker's loop and the thread's event loop and waits for the thread to finish.
    void stopThread();

    DirectoryWatcher *const m_owner;
    WatcherWorker *const m_worker;
    QThread *const m_thread;
    QString m_watchPath;
};
