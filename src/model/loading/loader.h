#pragma once

#include "model/documents/image.h"
#include "model/loading/loaderrunnable.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>

// Builds documents from paths: at once on the calling thread, or in the background on a pool
// of two threads. Background results come back to the loader's thread as loadFinished or
// loadFailed. At most one background task exists per path; an urgent load takes every task
// that has not started back from the pool, so the file the user goes to is built first.
// Lives on the GUI thread; destroying it drops queued tasks and waits for running ones.
class Loader : public QObject
{
    Q_OBJECT

public:
    using BuildFunction = LoaderRunnable::BuildFunction;

    // Also registers the meta type "std::shared_ptr<Image>" for queued connections.
    explicit Loader(QObject *parent = nullptr);
    ~Loader() override;

    // Builds on the calling thread; empty when no document could be built. Leaves the
    // background tasks alone and emits nothing.
    std::shared_ptr<Image> load(const QString &path);
    // A background build at low priority; nothing new when the path is already under way.
    void preloadAsync(const QString &path);
    // Takes back every task that has not started, then queues path at high priority. A path
    // whose task was only queued is queued afresh at high priority; one whose task is running
    // keeps that task, whose result is the answer.
    void loadAsyncUrgent(const QString &path);
    // For a path that is only queued (typically as a preload) and is now wanted at once:
    // loadAsyncUrgent(path), true. False, and nothing done, when the path has no task or its
    // task has started.
    bool promoteToUrgent(const QString &path);

    // Some task has not had its result handled yet.
    bool isBusy() const;
    // The path has a task, queued or running, whose result has not been handled.
    bool isLoading(const QString &path) const;
    // The path has a task that has not started yet.
    bool isQueued(const QString &path) const;

    // Takes back every task that has not started; those paths are never reported.
    void clearTasks();
    // clearTasks, then waits for the running tasks without a time limit.
    void clearAndWait();

    // Replaces the function that builds a document (tests); an empty one restores
    // ImageCreator::createImage. Affects tasks started afterwards.
    void setBuildFunction(BuildFunction build);

    static void registerMetaTypes();

signals:
    void loadFinished(std::shared_ptr<Image> image, const QString &path);
    void loadFailed(const QString &path);

private:
    friend class LoaderRunnable;

    struct Task {
        // Only ever compared with the pool's queue, never followed: the pool deletes the
        // runnable once it has run.
        LoaderRunnable *runnable = nullptr;
        std::shared_ptr<LoaderRunnable::State> state;
    };

    void startLoad(const QString &path, int priority);
    void onLoadFinished(std::shared_ptr<Image> image, const QString &path,
                        const std::shared_ptr<LoaderRunnable::State> &state);

    QHash<QString, Task> m_tasks;
    QThreadPool *m_pool;
    BuildFunction m_build;
};
