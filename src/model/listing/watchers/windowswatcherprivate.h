#pragma once

#include "model/listing/watchers/directorywatcherprivate.h"
#include "model/listing/watchers/windowsnotify.h"

#include <memory>

class WindowsWorker;

// Turns the Windows worker's change records into the watcher's signals. A rename arrives as two
// records, the old name and then the new one.
class WindowsWatcherPrivate : public DirectoryWatcherPrivate
{
    Q_OBJECT

public:
    WindowsWatcherPrivate(DirectoryWatcher *owner, std::unique_ptr<WindowsWorker> worker);

    QString m_pendingOldName;

public slots:
    void dispatchNotify(const WindowsNotify::Record &notify);
};
