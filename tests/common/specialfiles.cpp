/*
 * Plants FIFOs and device links where a reader expects a picture. It also runs a call on a worker
 * thread under a deadline, releasing a stuck reader by opening and closing the named FIFOs until
 * the call returns.
 */
#include "common/specialfiles.h"

#include <QFile>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool finishesPromptly(const std::function<void()> &call, const QStringList &fifos,
                      std::chrono::milliseconds limit)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread worker([&] {
        call();
        // done is set under the mutex, so the waiting thread can't miss the notification between
        // its check and its wait.
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    // Only this first wait decides the answer; the releasing loop below only lets the worker end.
    const bool prompt = finished.wait_for(lock, limit, [&] { return done; });
    while (!done) {
        for (const QString &fifo : fifos) {
            // O_NONBLOCK makes the open fail at once when no reader waits, and the loop retries
            // after 20 ms.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
    }
    lock.unlock();
    // Joined before returning because the worker refers to this function's locals.
    worker.join();
    return prompt;
}

QString plantSpecialFile(const QString &kind, const QString &path, const QString &scratchFolder)
{
    const QString fifo = kind == QLatin1String("fifo") ? path : scratchFolder + QStringLiteral("/pipe");
    if (kind != QLatin1String("device") && ::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        return QString();
    if (kind == QLatin1String("link") && !QFile::link(fifo, path))
        return QString();
    if (kind == QLatin1String("device") && !QFile::link(QStringLiteral("/dev/zero"), path))
        return QString();
    return fifo;
}
