/*
 * Turns each change record into one of the owner's signals, running on the thread this private
 * part lives on. The old name of a rename is held until the new name arrives, so the two records
 * become one fileRenamed.
 */
#include "model/listing/watchers/windowswatcherprivate.h"

#include "model/listing/watchers/directorywatcher.h"
#include "model/listing/watchers/windowsworker.h"

WindowsWatcherPrivate::WindowsWatcherPrivate(DirectoryWatcher *owner,
                                             std::unique_ptr<WindowsWorker> worker)
    : DirectoryWatcherPrivate(owner, std::move(worker))
{
}

void WindowsWatcherPrivate::dispatchNotify(const WindowsNotify::Record &notify)
{
    switch (notify.action) {
    case WindowsNotify::Added:
        emit m_owner->fileCreated(notify.name);
        break;
    case WindowsNotify::Removed:
        emit m_owner->fileDeleted(notify.name);
        break;
    case WindowsNotify::Modified:
        emit m_owner->fileModified(notify.name);
        break;
    case WindowsNotify::RenamedOldName:
        // A second old name that comes before any new name replaces the first; old a, old b, then
        // new c reports b renamed to c.
        m_pendingOldName = notify.name;
        break;
    case WindowsNotify::RenamedNewName:
        // Without its old name (the old record was lost) a new name is only a new file.
        if (m_pendingOldName.isEmpty())
            emit m_owner->fileCreated(notify.name);
        else
            emit m_owner->fileRenamed(m_pendingOldName, notify.name);
        // The old name is cleared either way, so a later new name without its own old record is
        // reported as a created file.
        m_pendingOldName.clear();
        break;
    // Other actions, 0 included, report nothing.
    default:
        break;
    }
}
