#include "model/media/jpeg/decodethreads.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace DecodeThreads {

namespace {

// A pool's threads are as many as the machine has cores.
Q_GLOBAL_STATIC(QThreadPool, sharedPool)

struct Work {
    Work(const std::function<void(int)> &work, int total) : task(work), count(total) { }

    const std::function<void(int)> &task;
    const int count;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable done;
    int helpers = 0;
    std::exception_ptr failure;

    // Never throws: a helper thread must not end the program, nor leave while others still use
    // this state.
    void takeTasks() noexcept
    {
        try {
            for (int index = next.fetch_add(1); index < count; index = next.fetch_add(1))
                task(index);
        } catch (...) {
            next = count;
            const std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
        }
    }
};

} // namespace

void run(int count, int threads, const std::function<void(int)> &task)
{
    if (count <= 0)
        return;
    Work work{task, count};
    const int wanted = std::min(threads, count) - 1;
    for (int i = 0; i < wanted; ++i) {
        {
            const std::lock_guard lock(work.mutex);
            ++work.helpers;
        }
        const bool started = sharedPool()->tryStart([&work] {
            work.takeTasks();
            const std::lock_guard lock(work.mutex);
            if (--work.helpers == 0)
                work.done.notify_all();
        });
        if (!started) {
            const std::lock_guard lock(work.mutex);
            --work.helpers;
            break;
        }
    }
    work.takeTasks();
    // The helpers are running, not queued: each finishes the task it holds and leaves.
    std::unique_lock lock(work.mutex);
    work.done.wait(lock, [&work] { return work.helpers == 0; });
    if (work.failure)
        std::rethrow_exception(work.failure);
}

} // namespace DecodeThreads
