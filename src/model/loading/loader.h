#pragma once

#include "model/documents/image.h"
#include "model/media/mediakinds.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class BackgroundTask;
class QThreadPool;

// Builds documents from paths: at once on the calling thread, or in the background on a pool
// of two threads. Background results come back to the loader's thread as loadFinished or
// loadFailed. At most one background task exists per path; an urgent load takes every task
// that has not started back from the pool, so the file the user goes to is built first.
// Lives on the GUI thread; destroying it drops queued tasks and waits for running ones.
class Loader : public QObject
{
    Q_OBJECT

public:
    // Builds the document for path with the given kinds (read from the settings on the loader's
    // thread when the build was asked for), for showing in shownBox (device pixels; empty when
    // the document is wanted whole, see ImageCreator::buildShown); without a document, says why
    // in reason.
    using BuildFunction = std::function<std::shared_ptr<Image>(
        const QString &path, const MediaKinds &kinds, QSize shownBox, QString *reason)>;

    // Also registers the meta type "std::shared_ptr<Image>" for queued connections.
    explicit Loader(QObject *parent = nullptr);
    ~Loader() override;

    // Builds on the calling thread (the GUI thread: it reads the settings); empty when no
    // document could be built, with the reason in reason when given. Leaves the background
    // tasks alone and emits nothing. A document for showing is built for the shown box, any
    // other whole.
    std::shared_ptr<Image> load(const QString &path, QString *reason = nullptr,
                                bool forShowing = false);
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

    // For a path whose task is under way: waits for its build and returns the document here
    // (empty on failure, with the reason in reason when given); the task then reports nothing.
    // A task still queued is taken back and built on the calling thread instead. Empty, with
    // nothing done, for a path that has no task.
    std::shared_ptr<Image> waitFor(const QString &path, QString *reason = nullptr);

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
    // ImageCreator::buildShown. Affects tasks started afterwards.
    void setBuildFunction(BuildFunction build);

    // The size, in device pixels, of the area documents are shown in; background builds and
    // builds for showing are made for it. Empty (the default): documents are built whole.
    void setShownBox(QSize box);
    QSize shownBox() const { return m_shownBox; }

    static void registerMetaTypes();

signals:
    void loadFinished(std::shared_ptr<Image> image, const QString &path);
    // No document could be built; reason says why in a few words ("file missing", ...).
    void loadFailed(const QString &path, const QString &reason);

private:
    // What a task built, for whoever waits for it on the loader's thread.
    struct Outcome {
        std::mutex mutex;
        std::condition_variable built;
        bool ready = false;
        // Handed out by waitFor: the task's completion reports nothing.
        bool taken = false;
        std::shared_ptr<Image> document;
        QString reason;
    };

    struct Task {
        // Only ever compared with the pool's queue, never followed: the pool deletes the task
        // once it has run.
        BackgroundTask *runnable = nullptr;
        // Set by the task when it begins; from then on the pool may delete it at any time.
        std::shared_ptr<std::atomic<bool>> started;
        std::shared_ptr<Outcome> outcome;
    };

    void startLoad(const QString &path, int priority);
    void onBuilt(const QString &path, const std::shared_ptr<std::atomic<bool>> &started,
                 const std::shared_ptr<Outcome> &outcome);

    QHash<QString, Task> m_tasks;
    const std::unique_ptr<QThreadPool> m_pool;
    BuildFunction m_build;
    QSize m_shownBox;
};
