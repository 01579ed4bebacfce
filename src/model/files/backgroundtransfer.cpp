/*
 * Runs a TreeTransfer on a one-thread pool and carries its callbacks to this object's thread.
 * Progress is stored under the mutex, with at most one notice posted at a time. A replace question
 * is posted to the asker while the worker blocks until answer() or the destructor releases it. The
 * completion clears m_transfer and emits finished, after which start works again.
 */
#include "model/files/backgroundtransfer.h"

#include "model/backgroundtask.h"

#include <QPointer>
#include <QThreadPool>

#include <utility>

BackgroundTransfer::BackgroundTransfer(QObject *parent)
    : QObject(parent)
    , m_pool(std::make_unique<QThreadPool>())
{
    // Transfers never run side by side on this pool.
    m_pool->setMaxThreadCount(1);
}

BackgroundTransfer::~BackgroundTransfer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
    }
    // Wakes an ask() blocked on the answer; with m_abandoned set it returns Cancel.
    m_answered.notify_all();
    if (m_transfer)
        m_transfer->cancel();
    // The task uses this object and the transfer, so it must finish before they go.
    m_pool->waitForDone();
}

bool BackgroundTransfer::start(TreeTransfer::Operation operation, const QStringList &paths,
                               const QString &destDirectory)
{
    if (m_transfer)
        return false;
    {
        const std::lock_guard lock(m_mutex);
        m_progress = {};
        m_answer.reset();
        m_waiting = false;
    }
    m_transfer = std::make_unique<TreeTransfer>(operation);
    // The task keeps a raw pointer; m_transfer is reset only in the completion, after run has
    // returned.
    TreeTransfer *transfer = m_transfer.get();
    transfer->setAsker([this](const TreeTransfer::ReplaceQuestion &question) { return ask(question); });
    transfer->setProgressListener([this](const TreeTransfer::Progress &progress) { noteProgress(progress); });
    m_pool->start(new BackgroundTask(this, [this, transfer, paths, destDirectory]() -> BackgroundTask::Completion {
        const TransferReport report = transfer->run(paths, destDirectory);
        return [this, report] {
            m_transfer.reset();
            emit finished(report);
        };
    }));
    return true;
}

void BackgroundTransfer::cancel()
{
    if (m_transfer)
        m_transfer->cancel();
}

BackgroundTransfer::Progress BackgroundTransfer::progress() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

bool BackgroundTransfer::isWaitingForAnswer() const
{
    const std::lock_guard lock(m_mutex);
    return m_waiting;
}

TreeTransfer::Answer BackgroundTransfer::ask(const TreeTransfer::ReplaceQuestion &question)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_abandoned)
            return TreeTransfer::Answer::Cancel;
        m_answer.reset();
        m_waiting = true;
    }
    BackgroundTask::post(this, [this, question] {
        // The asker may run a dialog, and with it the event loop, in which anything may happen.
        const QPointer<BackgroundTransfer> self(this);
        const TreeTransfer::Answer given = m_asker ? m_asker(question) : TreeTransfer::Answer::No;
        if (self)
            answer(given);
    });
    std::unique_lock lock(m_mutex);
    // Blocks the worker until answer() stores a value or the destructor abandons the transfer.
    m_answered.wait(lock, [this] { return m_answer.has_value() || m_abandoned; });
    m_waiting = false;
    return m_answer.value_or(TreeTransfer::Answer::Cancel);
}

void BackgroundTransfer::answer(TreeTransfer::Answer answer)
{
    {
        const std::lock_guard lock(m_mutex);
        m_answer = answer;
    }
    m_answered.notify_all();
}

void BackgroundTransfer::noteProgress(const TreeTransfer::Progress &progress)
{
    bool post = false;
    {
        const std::lock_guard lock(m_mutex);
        m_progress = progress;
        // Only the first note since the last signal posts: three notes before the event runs give
        // one progressed signal, and progress() then holds the third state.
        post = !std::exchange(m_progressPosted, true);
    }
    if (post)
        BackgroundTask::post(this, [this] {
            {
                const std::lock_guard lock(m_mutex);
                // Cleared before the emit, so progress noted during the slots posts again.
                m_progressPosted = false;
            }
            emit progressed();
        });
}
