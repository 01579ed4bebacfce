#pragma once

#include "model/listing/watchers/watcherworker.h"
#include "model/listing/watchers/windowsnotify.h"

#include <QMutex>

// Polls a folder for changes with ReadDirectoryChangesW on the watcher's thread and hands every
// change record over as a copy. Elsewhere than on Windows there is nothing to poll and run()
// returns at once.
class WindowsWorker : public WatcherWorker
{
    Q_OBJECT

public:
    using NativeHandle = void *; // a Windows HANDLE

    explicit WindowsWorker(QObject *parent = nullptr);
    ~WindowsWorker() override;

    // Closes the folder handle held so far and keeps the new one.
    void setHandle(NativeHandle handle);
    void closeHandle();
    NativeHandle handle() const;
    int interval() const { return m_interval; }

public slots:
    void run() override;

signals:
    void notifyEvent(const WindowsNotify::Record &notify);

private:
    mutable QMutex m_handleMutex;
    NativeHandle m_handle = nullptr;
    // How long one wait for changes lasts: the longest a stop takes to be noticed.
    int m_interval = 1000;
};
