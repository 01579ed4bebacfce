#pragma once

#include "model/listing/watchers/directorywatcher.h"

class WindowsWorker;

// Watches a folder with ReadDirectoryChangesW. Only Windows gives it anything to report; the
// program uses the inert watcher.
class WindowsWatcher : public DirectoryWatcher
{
    Q_OBJECT

public:
    explicit WindowsWatcher(QObject *parent = nullptr);
    explicit WindowsWatcher(const QString &path, QObject *parent = nullptr);

    // Stores the path and hands the worker the newly opened folder; a folder that cannot be
    // opened leaves the worker with the folder it had.
    void setWatchPath(const QString &path) override;

private:
    WindowsWorker *worker() const;
};
