#include "model/listing/watchers/windowsworker.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <vector>
#endif

namespace {

#ifdef Q_OS_WIN
constexpr DWORD bufferBytes = 65536;
constexpr DWORD notifyFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME
    | FILE_NOTIFY_CHANGE_LAST_WRITE;

bool isValid(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
#endif

} // namespace

WindowsWorker::WindowsWorker(QObject *parent)
    : WatcherWorker(parent)
{
}

WindowsWorker::~WindowsWorker()
{
    closeHandle();
}

void WindowsWorker::setHandle(NativeHandle handle)
{
    QMutexLocker locker(&m_handleMutex);
#ifdef Q_OS_WIN
    // Closing the old handle also ends a read still pending on it.
    if (isValid(m_handle))
        CloseHandle(m_handle);
#endif
    m_handle = handle;
}

void WindowsWorker::closeHandle()
{
    setHandle(nullptr);
}

WindowsWorker::NativeHandle WindowsWorker::handle() const
{
    QMutexLocker locker(&m_handleMutex);
    return m_handle;
}

void WindowsWorker::run()
{
    // The running flag is set by DirectoryWatcher::observe before the thread starts; setting it
    // here again would undo a stop that came before the thread got going.
    emit started();
#ifdef Q_OS_WIN
    // The records must be DWORD-aligned.
    std::vector<DWORD> buffer(bufferBytes / sizeof(DWORD), 0);
    OVERLAPPED overlapped = {};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE reading = nullptr; // the handle of the read in progress, if any
    while (overlapped.hEvent && isRunning()) {
        if (!reading) {
            const HANDLE folder = handle();
            ResetEvent(overlapped.hEvent);
            if (!isValid(folder)
                || !ReadDirectoryChangesW(folder, buffer.data(), bufferBytes, FALSE, notifyFilter, nullptr,
                                          &overlapped, nullptr)) {
                // No folder yet, or a failed read: try again on the next pass.
                Sleep(DWORD(m_interval));
                continue;
            }
            reading = folder;
        }
        // Waiting on the event rather than the read lets a stop take effect within the interval.
        if (WaitForSingleObject(overlapped.hEvent, DWORD(m_interval)) != WAIT_OBJECT_0)
            continue;
        DWORD bytes = 0;
        const bool ok = GetOverlappedResult(reading, &overlapped, &bytes, FALSE);
        reading = nullptr;
        if (!ok || bytes == 0)
            continue;
        const auto records = WindowsNotify::parseRecords(
            QByteArrayView(reinterpret_cast<const char *>(buffer.data()), qsizetype(bytes)));
        for (const WindowsNotify::Record &record : records)
            emit notifyEvent(record);
    }
    if (reading) {
        // The buffer must outlive the read: cancel it and wait until it has ended.
        CancelIoEx(reading, &overlapped);
        DWORD bytes = 0;
        GetOverlappedResult(reading, &overlapped, &bytes, TRUE);
    }
    if (overlapped.hEvent)
        CloseHandle(overlapped.hEvent);
#endif
    emit finished();
}
