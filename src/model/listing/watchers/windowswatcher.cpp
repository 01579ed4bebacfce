/*
 * Builds the Windows watcher: it creates the worker and the private part, wires their signals, and
 * opens the folder to watch. The worker is moved to the watcher's thread and started by that
 * thread's started signal. When run returns, its finished signal quits the thread and reports that
 * observing stopped. Opening the folder is retried while another program holds it, and a handle
 * that opens is handed to the worker.
 */
#include "model/listing/watchers/windowswatcher.h"

#include "model/listing/watchers/windowswatcherprivate.h"
#include "model/listing/watchers/windowsworker.h"

#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// A folder that another program holds locked is tried again once a second, this many times.
constexpr int maxOpenAttempts = 10;

// Backup semantics let CreateFileW open a folder at all, and overlapped mode lets the worker wait
// on a read with a time limit; sharing every mode leaves other programs free to change the folder.
HANDLE openFolder(const QString &path)
{
    DWORD error = 0;
    return WindowsNotify::retryWhile(
        [&] {
            const HANDLE folder = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), FILE_LIST_DIRECTORY,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                                              nullptr);
            // The error is kept outside the attempt because only a sharing violation earns another
            // try; a missing folder gives up after one attempt.
            error = folder == INVALID_HANDLE_VALUE ? GetLastError() : 0;
            return folder;
        },
        [&](HANDLE) { return error == ERROR_SHARING_VIOLATION; }, [] { QThread::sleep(1); }, maxOpenAttempts);
}
#endif

} // namespace

WindowsWatcher::WindowsWatcher(QObject *parent)
    : DirectoryWatcher(parent)
{
    // Raw pointers are taken before ownership moves, because the connections below still need the
    // worker and the private part.
    auto ownedWorker = std::make_unique<WindowsWorker>();
    WindowsWorker *worker = ownedWorker.get();
    auto ownedD = std::make_unique<WindowsWatcherPrivate>(this, std::move(ownedWorker));
    WindowsWatcherPrivate *d = ownedD.get();
    setPrivate(std::move(ownedD));

    // Record must be registered to travel through the queued connection between the two threads.
    qRegisterMetaType<WindowsNotify::Record>();
    // Queued: the worker emits on the watcher's thread, the records are handled here.
    connect(worker, &WindowsWorker::notifyEvent, d, &WindowsWatcherPrivate::dispatchNotify);

    connect(d->m_thread.get(), &QThread::started, worker, &WatcherWorker::run);
    // The worker is moved before the thread starts, so run, started through a queued connection,
    // executes on the watcher's thread.
    worker->moveToThread(d->m_thread.get());
    // Ending the thread's event loop once run returns makes isObserving report false.
    connect(worker, &WatcherWorker::finished, d->m_thread.get(), &QThread::quit);
    connect(worker, &WatcherWorker::started, this, &DirectoryWatcher::observingStarted);
    connect(worker, &WatcherWorker::finished, this, &DirectoryWatcher::observingStopped);
}

WindowsWatcher::WindowsWatcher(const QString &path, QObject *parent)
    : WindowsWatcher(parent)
{
    setWatchPath(path);
}

void WindowsWatcher::setWatchPath(const QString &path)
{
    DirectoryWatcher::setWatchPath(path);
#ifdef Q_OS_WIN
    const HANDLE folder = openFolder(path);
    if (folder != INVALID_HANDLE_VALUE)
        worker()->setHandle(folder);
#endif
}

WindowsWorker *WindowsWatcher::worker() const
{
    // The cast holds because the constructor always installs a WindowsWorker.
    return static_cast<WindowsWorker *>(d()->m_worker.get());
}
