#pragma once

#include "model/files/transferreport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

#include <sys/stat.h>

// Copies or moves files and whole folders into a destination folder, the way a file manager
// does, and reports what really happened (TransferReport).
//
// - Files go through FileActions: a copy appears under its name only once complete, keeps the
//   source's mode, times and (where allowed) owner and group, and an existing file it replaces is
//   set aside until the new one is in place.
// - Symbolic links are copied as links and never followed: nothing a link points to is read,
//   changed or moved.
// - A folder is created at the destination under its whole name; an existing folder of that name
//   is merged into. A file or link standing where a folder is to be created is set aside (as a
//   replaced file is), never deleted before the folder is complete.
// - A folder is never copied or moved into itself or one of its own subfolders: such an
//   operation is refused before anything is touched.
// - A move takes a folder over whole with a rename where it can; otherwise (another file system,
//   a folder to merge into) it copies entry by entry and removes each source only once its copy
//   is complete, so a folder that is not fully moved stays with what is left in it.
// - FIFOs, devices and sockets are never opened; they are skipped and named, as are names that
//   are not valid in the file-name encoding and folders that cannot be read.
//
// The object shows nothing and touches no widget: it runs on whatever thread calls run(), and
// everything it needs from the user comes through the callbacks, which it calls on that thread.
// cancel() may be called from any thread.
class TreeTransfer
{
    Q_DECLARE_TR_FUNCTIONS(TreeTransfer)

public:
    enum class Operation { Copy, Move };

    // The two questions of the file-replace dialog that a transfer asks; the values are the
    // dialog's modes.
    enum class Question {
        FileExists = 0, // a file or link of the same name is at the destination
        FileWhereFolder = 3, // a file or link stands where a folder is to be created
    };
    enum class Answer { Yes, No, YesToAll, NoToAll, Cancel };
    struct ReplaceQuestion {
        Question question = Question::FileExists;
        QString source;
        QString destination;
    };
    // Answers a question; may block as long as the user takes. Without one every question is
    // answered No.
    using Asker = std::function<Answer(const ReplaceQuestion &)>;

    struct Progress {
        QString path; // the entry about to be handled
        int handled = 0; // entries handled before it
        qint64 bytes = 0; // the size of the files that arrived before it
    };
    using ProgressListener = std::function<void(const Progress &)>;

    explicit TreeTransfer(Operation operation);

    void setAsker(Asker asker) { m_asker = std::move(asker); }
    void setProgressListener(ProgressListener listener) { m_progress = std::move(listener); }

    // Stops the transfer after the entry in hand: a file being copied is completed (or not
    // started), never left half written. Once cancelled, an object stays cancelled.
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }

    // Copies or moves each of paths, in order, into destDirectory.
    TransferReport run(const QStringList &paths, const QString &destDirectory);

private:
    enum class Standing { Ask, ReplaceAll, KeepAll };

    QString refusalFor(const QStringList &paths, const QString &destination) const;
    // Whether the transfer is to stop (cancelled from outside or by the user); marks the report.
    bool stopping();
    void transferEntry(const QString &path, const QString &destDirectory);
    void transferFileOrLink(const QString &path, const struct stat &status, const QString &destDirectory);
    void transferFolder(const QString &path, const struct stat &status, const QString &destDirectory);
    // Whether to replace what stands at destination; false to keep it. Follows and updates the
    // standing answer, and cancels on Cancel.
    bool mayReplace(Question question, const QString &source, const QString &destination);
    void addIssue(TransferReport::Issue::Kind kind, const QString &path, const QString &reason,
                  FileOpResult result = FileOpResult::OtherError);

    Operation m_operation;
    Asker m_asker;
    ProgressListener m_progress;
    std::atomic<bool> m_cancelled{false};
    Standing m_standing = Standing::Ask;
    TransferReport m_report;
    int m_handled = 0;
    qint64 m_bytes = 0;
};
