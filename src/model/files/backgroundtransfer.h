#pragma once

#include "model/files/transferreport.h"
#include "model/files/treetransfer.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class QThreadPool;

// Runs one copy or move of files and folders (TreeTransfer) on a thread of its own, so that the
// thread that started it keeps serving its events for the whole transfer. Everything the
// transfer has to say reaches this object's thread:
// - its progress, as the progressed signal; the notices are coalesced, so progress() always
//   holds the latest state and a fast transfer does not flood the event queue;
// - its replace questions, through the asker, which runs here (it may show a dialog) while the
//   transfer waits for the answer;
// - its report, as the finished signal, once the transfer has ended.
class BackgroundTransfer : public QObject
{
    Q_OBJECT

public:
    using Progress = TreeTransfer::Progress;

    explicit BackgroundTransfer(QObject *parent = nullptr);
    // Cancels a running transfer and waits for the entry in hand to be completed; a question
    // still waiting for its answer is answered Cancel.
    ~BackgroundTransfer() override;
    BackgroundTransfer(const BackgroundTransfer &) = delete;
    BackgroundTransfer &operator=(const BackgroundTransfer &) = delete;

    // Asks the replace questions on this object's thread; without one every question is
    // answered No.
    void setAsker(TreeTransfer::Asker asker) { m_asker = std::move(asker); }

    // Starts copying or moving paths into destDirectory. One transfer at a time: while one
    // runs, nothing starts and the result is false.
    bool start(TreeTransfer::Operation operation, const QStringList &paths, const QString &destDirectory);
    // Stops the running transfer after the entry in hand (see TreeTransfer::cancel).
    void cancel();
    bool isRunning() const { return m_transfer != nullptr; }
    Progress progress() const;
    // Whether the transfer is waiting for the answer to a question.
    bool isWaitingForAnswer() const;

signals:
    void progressed();
    void finished(const TransferReport &report);

private:
    // These two run on the transfer's thread.
    TreeTransfer::Answer ask(const TreeTransfer::ReplaceQuestion &question);
    void noteProgress(const TreeTransfer::Progress &progress);

    void answer(TreeTransfer::Answer answer);

    const std::unique_ptr<QThreadPool> m_pool;
    std::unique_ptr<TreeTransfer> m_transfer;
    TreeTransfer::Asker m_asker;

    mutable std::mutex m_mutex;
    std::condition_variable m_answered;
    bool m_waiting = false;
    std::optional<TreeTransfer::Answer> m_answer;
    bool m_abandoned = false;
    Progress m_progress;
    bool m_progressPosted = false;
};
