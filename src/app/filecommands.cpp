/*
 * Carries out the window's file commands: delete, trash, rename, copy and move, background
 * transfers, drag and drop, the clipboard and showing a file in its folder. Each command reads its
 * targets from CurrentDocument, acts through DirectoryModel and speaks through WindowPrompts.
 * Multi-file commands collect per-file results in an Outcome, and report turns that into one
 * message. Interactive copies and moves are queued and run one at a time on a reused
 * BackgroundTransfer. When a transfer finishes, the model is brought up to date from the disk,
 * using file stamps taken before it started, and only then does the next queued transfer start.
 */
#include "app/filecommands.h"

#include "app/logging.h"
#include "app/showinfolder.h"
#include "core/settings.h"
#include "model/directorymodel.h"
#include "model/currentdocument.h"
#include "model/documents/image.h"
#include "model/files/backgroundtransfer.h"
#include "model/files/fileactions.h"
#include "model/files/trash.h"
#include "viewing/overlays/renameoverlay.h"
#include "window/transferprogressdialog.h"
#include "window/windowprompts.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The purpose passed to mimeDataForDocument. A clipboard copy also carries the picture itself and
// encodes an edit at quality 30; a drag carries only URLs and encodes at 80.
constexpr int ClipboardPurpose = 0;
constexpr int DragPurpose = 1;
// A failure message names at most this many files; the rest are counted.
constexpr int MaxNamedFailures = 8;

// The last path component, or the whole path when there is none; for example "/tmp/" has an empty
// file name and is shown as "/tmp/".
QString nameOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// Writes the encoded picture to path without ever writing through what stands there: the bytes
// go to a new file of a fresh name beside it (created exclusively, so never through a link),
// which then takes path's place. A link at path is replaced, never followed.
bool writeFileReplacing(const QString &path, const QByteArray &bytes)
{
    // mkstemp replaces the trailing six X's in place, so pattern afterwards holds the name
    // actually created, which the rename and the unlink below use. The temporary file lies in the
    // same folder as path, so the rename stays on one file system.
    QByteArray pattern = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        qCWarning(lcApp) << "Cannot create a file beside" << path << ":" << std::strerror(errno);
        return false;
    }
    // Short writes are resumed from where they stopped, and a write interrupted by a signal is
    // retried. A zero or failed write ends the loop with written short of the size, which makes
    // complete false.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    // mkstemp creates the file readable by its owner alone; it is widened to 0644 only after every
    // byte was written, because the && skips fchmod otherwise.
    const bool complete = written == bytes.size() && ::fchmod(fd, 0644) == 0;
    // The descriptor is closed on every path, before any rename. A failed close also counts as a
    // failed write.
    const int closed = ::close(fd);
    // The rename puts the new file in path's place in one step, replacing a link rather than
    // writing through it. On any failure the temporary file is removed, so no stray file stays
    // beside path.
    if (!complete || closed != 0 || ::rename(pattern.constData(), QFile::encodeName(path).constData()) != 0) {
        qCWarning(lcApp) << "Cannot write" << path << ":" << std::strerror(errno);
        ::unlink(pattern.constData());
        return false;
    }
    return true;
}

// The edited picture as the file other programs receive; a failure leaves the URL naming an
// older edit or nothing, which is not worth a message.
void writeEditedPicture(const QImage &picture, const QString &path, int quality)
{
    // The folder, normally the cache folder, is created when it is missing.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcApp) << "Cannot create the folder of" << path;
        return;
    }
    // The encoding is done in memory first, so a failed encode writes nothing at all. The format
    // comes from the suffix: "image.png" gives "png".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (!picture.save(&buffer, format.constData(), quality)) {
        qCWarning(lcApp) << "Cannot encode the edited picture for" << path;
        return;
    }
    // The result is not checked, as the comment above allows; the reason is already logged inside.
    writeFileReplacing(path, bytes);
}

// What stands at a path, enough to tell whether a transfer wrote it.
struct Stamp {
    // Taken with lstat, so a link is stamped as itself, not as its target. The defaulted ==
    // compares every field: a different inode, size or modification time means something else now
    // stands at the path.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 seconds = 0;
    long nanoseconds = 0;

    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const QString &path)
{
    Stamp stamp;
    // When lstat fails, the stamp stays all zero with exists false, so two stamps of a path that
    // is missing both times compare equal.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.seconds = status.st_mtim.tv_sec;
    stamp.nanoseconds = status.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

// The transfer in hand: where each item arrives, and what stood there before.
struct FileCommands::RunningTransfer {
    // arrivals and before run parallel to request.paths: entry i is where source i lands and what
    // stood there before the start.
    TransferRequest request;
    QStringList arrivals;
    QList<Stamp> before;
};

// By default the drag runs modally, offering copy, move and link, with copy preferred;
// m_dragRunner is a member so that this step can be swapped.
FileCommands::FileCommands(QObject *owner, DirectoryModel *model, CurrentDocument *document,
                           WindowPrompts *prompts)
    : m_owner(owner)
    , m_model(model)
    , m_document(document)
    , m_prompts(prompts)
    , m_dragRunner([](QDrag *drag) {
        drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
    })
{
}

// The transfer is reset before the progress dialog is deleted, so no progress or finish signal
// reaches a dialog that is gone; deleting a null dialog does nothing.
FileCommands::~FileCommands()
{
    // The transfer stops after the entry in hand; the window goes with it.
    m_transfer.reset();
    delete m_progressDialog.data();
}

QDrag *FileCommands::drag() const
{
    return m_drag.data();
}

// ---- Messages --------------------------------------------------------------------------------

void FileCommands::outputError(const QString &path, FileOpResult result)
{
    // Success and NothingToDo stay silent; every other result shows as "name: reason", or as the
    // reason alone when path is empty.
    if (result == FileOpResult::Success || result == FileOpResult::NothingToDo)
        return;
    const QString message = FileActions::resultMessage(result);
    m_prompts->showError(path.isEmpty() ? message : nameOf(path) + QStringLiteral(": ") + message);
}

// Anything but Success counts as a failure, NothingToDo included, and is logged and recorded as
// "name: reason".
void FileCommands::noteResult(Outcome &outcome, const QString &path, FileOpResult result) const
{
    if (result == FileOpResult::Success) {
        ++outcome.done;
        return;
    }
    qCWarning(lcApp) << "Not done:" << path << FileActions::resultMessage(result);
    outcome.failures << nameOf(path) + QStringLiteral(": ") + FileActions::resultMessage(result);
}

// Names at most MaxNamedFailures items and counts the rest: 11 items give 8 lines plus "and 3
// more".
template <typename Item, typename Line>
void FileCommands::appendNamed(QStringList &lines, const QList<Item> &items, Line line)
{
    for (const Item &item : items.mid(0, MaxNamedFailures))
        lines << line(item);
    if (items.size() > MaxNamedFailures)
        lines << tr("and %n more", nullptr, int(items.size() - MaxNamedFailures));
}

namespace {

QString asItIs(const QString &line)
{
    return line;
}

} // namespace

// With one target, success shows only when exactly one thing was done; otherwise the first failure
// shows.
void FileCommands::report(const Outcome &outcome, int targets, const QString &one,
                          const QString &summary)
{
    if (targets == 1) {
        if (outcome.done == 1)
            m_prompts->showMessageSuccess(one);
        else if (!outcome.failures.isEmpty())
            m_prompts->showError(outcome.failures.first());
        return;
    }
    // The summary counts what really happened; every target that stayed is named, with the reason.
    if (outcome.failures.isEmpty()) {
        m_prompts->showMessageSuccess(summary);
        return;
    }
    QStringList lines{summary};
    appendNamed(lines, outcome.failures, asItIs);
    m_prompts->showError(lines.join(QLatin1Char('\n')));
}

// ---- Delete and trash ------------------------------------------------------------------------

FileOpResult FileCommands::removeFile(const QString &fileName, bool trash)
{
    // Nothing is removed while the folder has no files.
    if (m_model->isEmpty())
        return FileOpResult::NothingToDo;
    bool closed = false;
    // Only the current file can be held open by a player or PDF view, so only it is closed first.
    if (fileName == m_document->currentFilePath()) {
        // A player or a PDF view keeps its file open; it lets go before the file goes.
        if (const auto document = m_model->fetchImage(fileName)) {
            const DocumentKind kind = document->type();
            if (kind == DocumentKind::AnimatedImage || kind == DocumentKind::VideoFile
                || kind == DocumentKind::PdfDocument) {
                m_document->closeImage();
                closed = true;
            }
        }
    }
    // Starts as OtherError, the value reported when the model's call leaves it unchanged.
    FileOpResult result = FileOpResult::OtherError;
    m_model->removeFile(fileName, trash, result);
    // The removal failed after the document was closed, so the document is shown again.
    if (result != FileOpResult::Success && closed)
        m_document->displayImage(m_model->fetchImage(fileName));
    return result;
}

void FileCommands::removePermanent()
{
    const QStringList targets = m_document->targetPaths();
    if (targets.isEmpty())
        return;
    // A question in the singular for one target, or with the count: "Delete 3 items permanently?".
    const QString question = targets.size() == 1
        ? tr("Delete item permanently?")
        : tr("Delete %n items permanently?", nullptr, int(targets.size()));
    if (!m_prompts->showConfirmation(tr("Delete permanently"), question))
        return;
    Outcome outcome;
    // Each target is tried separately, so one failure does not stop the rest.
    for (const QString &path : targets)
        noteResult(outcome, path, removePermanently(path));
    report(outcome, int(targets.size()), tr("File removed."), tr("Removed: %n files", nullptr, outcome.done));
}

void FileCommands::moveToTrash()
{
    const QStringList targets = m_document->targetPaths();
    if (targets.isEmpty())
        return;
    if (!m_prompts->showConfirmation(tr("Move to trash"), tr("Move item(s) to trash?")))
        return;
    Outcome trashed;
    QStringList withoutTrash;
    for (const QString &path : targets) {
        FileOpResult result = FileOpResult::OtherError;
        // A folder goes through the model's folder operation, which also drops its entry.
        if (QFileInfo(path).isDir())
            m_model->removeDir(path, true, true, result);
        else
            result = removeFile(path, true);
        // Never into a trash another user may reach: such an item stays until the user says
        // it may go for good.
        if (result == FileOpResult::OtherError && !Trash::hasSafeTrash(path))
            withoutTrash << path;
        else
            noteResult(trashed, path, result);
    }
    // The targets that were not held back for lack of a safe trash, counting those that failed
    // anyway.
    const int trashTargets = int(targets.size() - withoutTrash.size());
    // When the user declines permanent deletion, or nothing was held back, each held-back item
    // becomes a failure line and a single report covers all targets.
    if (withoutTrash.isEmpty() || !askRemoveWithoutTrash(withoutTrash)) {
        for (const QString &path : withoutTrash)
            trashed.failures << nameOf(path) + QStringLiteral(": ")
                                    + tr("left in place, as its file system has no safe trash");
        report(trashed, int(targets.size()), tr("Moved to trash."),
               tr("Moved to trash: %n files", nullptr, trashed.done));
        return;
    }
    // The user agreed: the held-back items are deleted for good, each on its own.
    Outcome removed;
    for (const QString &path : withoutTrash)
        noteResult(removed, path, removePermanently(path));
    // When every target lacked a safe trash, the message is that of a plain removal of those
    // items.
    if (trashTargets == 0) {
        report(removed, int(withoutTrash.size()), tr("File removed."), tr("Removed: %n files", nullptr, removed.done));
        return;
    }
    // Both kinds in one message: what went to the trash, what was deleted, what stayed.
    QStringList lines{tr("Moved to trash: %n files", nullptr, trashed.done),
                      tr("Removed: %n files", nullptr, removed.done)};
    // Failures of both steps are named together; any of them turns the message into an error.
    const QStringList failures = trashed.failures + removed.failures;
    appendNamed(lines, failures, asItIs);
    if (failures.isEmpty())
        m_prompts->showMessageSuccess(lines.join(QLatin1Char('\n')));
    else
        m_prompts->showError(lines.join(QLatin1Char('\n')));
}

// At most MaxNamedFailures items are named in the question; the rest are counted.
bool FileCommands::askRemoveWithoutTrash(const QStringList &paths)
{
    QStringList names;
    appendNamed(names, paths, nameOf);
    const QString text = tr("No trash folder that only you can reach exists on the file system of these items:")
        + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + tr("Delete permanently instead? This cannot be undone.");
    return m_prompts->showConfirmation(tr("No safe trash"), text);
}

// A folder goes through removeDir without the trash; a file goes through removeFile, which
// releases an open player first.
FileOpResult FileCommands::removePermanently(const QString &path)
{
    FileOpResult result = FileOpResult::OtherError;
    if (QFileInfo(path).isDir())
        m_model->removeDir(path, false, true, result);
    else
        result = removeFile(path, false);
    return result;
}

// ---- Rename ----------------------------------------------------------------------------------

void FileCommands::showRenameDialog()
{
    // The rename box is only offered while the folder has files.
    if (m_model->isEmpty())
        return;
    m_prompts->toggleRenameOverlay();
}

void FileCommands::renameCurrentFile(const QString &newName)
{
    if (m_model->isEmpty() || newName.isEmpty())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    if (path.isEmpty())
        return;
    // The rename box refuses these too, but not every caller comes through it.
    const QString refusal = RenameOverlay::refusalReason(newName);
    if (!refusal.isEmpty()) {
        qCWarning(lcApp) << "Rename refused:" << refusal;
        m_prompts->showError(refusal);
        return;
    }
    FileOpResult result = FileOpResult::OtherError;
    m_model->renameEntry(path, newName, false, result);
    // If the name is taken, a yes renames again with overwrite; a no reopens the rename box for
    // another name, and outputError then still reports the DestinationFileExists result.
    if (result == FileOpResult::DestinationFileExists) {
        if (m_prompts->showConfirmation(tr("File exists"), tr("Overwrite file?")))
            m_model->renameEntry(path, newName, true, result);
        else
            m_prompts->toggleRenameOverlay();
    }
    outputError(path, result);
}

// ---- Copy and move ---------------------------------------------------------------------------

void FileCommands::copyCurrentFile(const QString &destDirectory)
{
    if (m_model->isEmpty())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    if (path.isEmpty())
        return;
    FileOpResult result = FileOpResult::OtherError;
    // The first attempt never overwrites, so an existing destination reaches the user as a
    // question.
    m_model->copyFileTo(path, destDirectory, false, result);
    if (result == FileOpResult::Success) {
        m_prompts->showMessageSuccess(tr("File copied."));
        return;
    }
    if (result == FileOpResult::DestinationFileExists
        && m_prompts->showConfirmation(tr("File exists"), tr("Destination file exists. Overwrite?")))
        m_model->copyFileTo(path, destDirectory, true, result);
    // When the user declined to overwrite, the result stays DestinationFileExists and no error is
    // shown.
    if (result != FileOpResult::DestinationFileExists)
        outputError(path, result);
}

void FileCommands::moveCurrentFile(const QString &destDirectory)
{
    if (m_model->isEmpty())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    if (path.isEmpty())
        return;
    // Repaints are held from closing the document until the end, so the closed state in between is
    // not drawn.
    m_prompts->holdRepaints(true);
    m_document->closeImage();
    FileOpResult result = FileOpResult::OtherError;
    m_model->moveFileTo(path, destDirectory, false, result);
    if (result == FileOpResult::Success) {
        m_prompts->showMessageSuccess(tr("File moved."));
    } else if (result == FileOpResult::DestinationFileExists
               && m_prompts->showConfirmation(tr("File exists"), tr("Destination file exists. Overwrite?"))) {
        m_model->moveFileTo(path, destDirectory, true, result);
    }
    if (result != FileOpResult::Success) {
        // The file stayed: show it again.
        m_document->displayImage(m_model->fetchImage(m_document->selectedOrCurrentPath()));
        m_document->updateInfoString();
        if (result != FileOpResult::DestinationFileExists)
            outputError(path, result);
    }
    m_prompts->holdRepaints(false);
}

void FileCommands::interactiveCopy(const QStringList &paths, const QString &destDirectory)
{
    transfer(TreeTransfer::Operation::Copy, paths, destDirectory);
}

void FileCommands::interactiveMove(const QStringList &paths, const QString &destDirectory)
{
    transfer(TreeTransfer::Operation::Move, paths, destDirectory);
}

// Cancel outranks everything else. Otherwise the all flag turns Yes or No into its to-all form for
// the rest of the transfer.
TreeTransfer::Answer FileCommands::askReplace(const TreeTransfer::ReplaceQuestion &question)
{
    // Closing the dialog without a button answers No for this item only.
    const FileReplaceResult answer = m_prompts->showFileReplaceDialog(
        question.source, question.destination, int(question.question), true);
    if (answer.cancel)
        return TreeTransfer::Answer::Cancel;
    if (answer.yes)
        return answer.all ? TreeTransfer::Answer::YesToAll : TreeTransfer::Answer::Yes;
    return answer.all ? TreeTransfer::Answer::NoToAll : TreeTransfer::Answer::No;
}

void FileCommands::transfer(TreeTransfer::Operation operation, const QStringList &paths,
                            const QString &destDirectory)
{
    // A request without sources or a destination is dropped. Any other request joins the queue and
    // starts at once when nothing is running.
    if (paths.isEmpty() || destDirectory.isEmpty())
        return;
    m_waitingTransfers.append({operation, paths, destDirectory});
    startNextTransfer();
}

bool FileCommands::isTransferring() const
{
    // True from the moment a request is queued until the last queued transfer has finished.
    return m_runningTransfer || !m_waitingTransfers.isEmpty();
}

TransferProgressDialog *FileCommands::transferProgressDialog() const
{
    return m_progressDialog.data();
}

void FileCommands::startNextTransfer()
{
    // Only one transfer runs at a time; the others wait until transferFinished starts them.
    if (m_runningTransfer || m_waitingTransfers.isEmpty())
        return;
    m_runningTransfer = std::make_unique<RunningTransfer>();
    RunningTransfer &running = *m_runningTransfer;
    running.request = m_waitingTransfers.takeFirst();
    for (const QString &path : std::as_const(running.request.paths)) {
        // The arrival is the destination folder joined with the source's last component after
        // cleaning: "/pics/trip/" becomes "/pics/trip" and arrives as "<dest>/trip". Its stamp is
        // taken before the transfer starts.
        running.arrivals << QDir(running.request.destDirectory).filePath(QFileInfo(QDir::cleanPath(path)).fileName());
        running.before << stampOf(running.arrivals.constLast());
    }
    // One BackgroundTransfer is created and reused by every later transfer, so its asker and
    // connections are set up only once. Using it as the context object ends the connections when
    // it is destroyed.
    if (!m_transfer) {
        m_transfer = std::make_unique<BackgroundTransfer>();
        m_transfer->setAsker([this](const TreeTransfer::ReplaceQuestion &question) { return askReplace(question); });
        QObject::connect(m_transfer.get(), &BackgroundTransfer::progressed, m_transfer.get(),
                         [this] { showTransferProgress(); });
        QObject::connect(m_transfer.get(), &BackgroundTransfer::finished, m_transfer.get(),
                         [this](const TransferReport &report) { transferFinished(report); });
    }
    m_transfer->start(running.request.operation, running.request.paths, running.request.destDirectory);
    // A new progress dialog for each transfer; transferFinished deletes it.
    m_progressDialog = new TransferProgressDialog(running.request.operation == TreeTransfer::Operation::Move
                                                      ? TransferProgressDialog::Kind::Move
                                                      : TransferProgressDialog::Kind::Copy,
                                                  m_prompts->dialogParent());
    QObject::connect(m_progressDialog.data(), &TransferProgressDialog::cancelRequested, m_transfer.get(),
                     &BackgroundTransfer::cancel);
    m_progressDialog->start();
}

void FileCommands::showTransferProgress()
{
    // Progress can still arrive after the dialog was deleted.
    if (!m_progressDialog)
        return;
    const BackgroundTransfer::Progress progress = m_transfer->progress();
    m_progressDialog->setProgress(progress.handled, progress.bytes, progress.path);
}

void FileCommands::transferFinished(const TransferReport &result)
{
    delete m_progressDialog.data();
    // Taking the running transfer out clears m_runningTransfer, so the startNextTransfer call at
    // the end can start the next request.
    const std::unique_ptr<RunningTransfer> running = std::move(m_runningTransfer);
    if (!running)
        return;
    const TreeTransfer::Operation operation = running->request.operation;
    // The transfer works beside the model: the listing follows the disk at every path of the
    // open folder it may have touched. Sources that moved leave it; what arrived in the open
    // folder joins it, and a listed file written over is read again. A file the user kept is
    // left as it is, with its document (and any unsaved edit of it) in memory.
    if (!result.refused()) {
        if (operation == TreeTransfer::Operation::Move)
            for (const QString &path : std::as_const(running->request.paths))
                m_model->updateFromDisk(path, false);
        // The second argument is true when the stamp changed, meaning the transfer wrote there, so
        // a listed file at that path is read again.
        for (int i = 0; i < running->arrivals.size(); ++i)
            m_model->updateFromDisk(running->arrivals.at(i),
                                    !(stampOf(running->arrivals.at(i)) == running->before.at(i)));
        m_document->updateInfoString();
    }
    reportTransfer(operation, result);
    startNextTransfer();
}

void FileCommands::reportTransfer(TreeTransfer::Operation operation, const TransferReport &result)
{
    // A refusal is shown as its own text, with no counts.
    if (result.refused()) {
        m_prompts->showError(result.refusal);
        return;
    }
    const bool move = operation == TreeTransfer::Operation::Move;
    // Files, links and folders that arrived; a folder taken over whole counts once.
    const int transferred = result.transferred();
    QString summary = move ? tr("Moved: %n items", nullptr, transferred) : tr("Copied: %n items", nullptr, transferred);
    if (result.cancelled)
        summary = tr("%1 (cancelled)").arg(summary);
    if (result.issues.isEmpty()) {
        if (result.cancelled)
            m_prompts->showMessage(summary);
        else
            m_prompts->showMessageSuccess(summary);
        return;
    }
    QStringList lines{summary};
    // A reason that already names the path is used as it stands; any other reason is prefixed with
    // the file name.
    appendNamed(lines, result.issues, [](const TransferReport::Issue &issue) {
        return issue.reason.contains(issue.path) ? issue.reason
                                                 : nameOf(issue.path) + QStringLiteral(": ") + issue.reason;
    });
    // Entries the user chose to keep are no failure.
    if (result.count(TransferReport::Issue::Kind::Failed) > 0)
        m_prompts->showError(lines.join(QLatin1Char('\n')));
    else
        m_prompts->showMessage(lines.join(QLatin1Char('\n')));
}

// ---- Drag and drop ---------------------------------------------------------------------------

void FileCommands::onDropIn(const QMimeData *mimeData, QObject *source)
{
    // The program's own drag dropped back on its window.
    if (source && source == m_owner)
        return;
    // Only the first URL that maps to a local file is opened; URLs that are not local give an
    // empty path and are skipped.
    if (!mimeData || !mimeData->hasUrls())
        return;
    for (const QUrl &url : mimeData->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty()) {
            m_document->loadPath(path);
            return;
        }
    }
}

void FileCommands::onDraggedOut()
{
    onDraggedOut(m_document->targetPaths());
}

void FileCommands::onDraggedOut(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QMimeData *data = nullptr;
    // A single file known to the model goes through mimeDataForDocument, so an edited still image
    // is dragged as its edit. Otherwise, or when no URL came back, plain file URLs are used.
    if (paths.size() == 1 && m_model->containsFile(paths.first()))
        data = mimeDataForDocument(m_model->fetchImage(paths.first()), DragPurpose);
    if (!data || !data->hasUrls()) {
        delete data;
        data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
    }
    // m_drag follows the drag so that drag() can return it while it exists.
    auto *drag = new QDrag(m_owner);
    m_drag = drag;
    drag->setMimeData(data);
    // What the receiving program does with the files is its business: nothing here deletes or
    // moves them, whatever the outcome.
    m_dragRunner(drag);
}

// ---- Clipboard -------------------------------------------------------------------------------

QMimeData *FileCommands::mimeDataForDocument(const std::shared_ptr<Image> &document, int purpose)
{
    auto *data = new QMimeData;
    // A null document gives empty data; the callers then add the plain file URLs themselves.
    if (!document)
        return data;
    const DocumentKind kind = document->type();
    QString path = document->filePath();
    // The edit is written to one fixed file in the cache folder, so each copy or drag of an edit
    // replaces the previous one there.
    if (kind == DocumentKind::StillImage && document->isEdited()) {
        // Other programs get the edit, not the file as it is on disk.
        path = Settings::instance()->cacheDir() + QStringLiteral("image.png");
        if (const auto picture = document->currentImage())
            writeEditedPicture(*picture, path, purpose == ClipboardPurpose ? 30 : 80);
    }
    data->setUrls({QUrl::fromLocalFile(path)});
    // Only the clipboard gets the picture itself, and only for still and animated images.
    if (purpose == ClipboardPurpose
        && (kind == DocumentKind::StillImage || kind == DocumentKind::AnimatedImage)) {
        if (const auto picture = document->currentImage())
            data->setImageData(*picture);
    }
    return data;
}

void FileCommands::copyFileClipboard()
{
    if (m_model->isEmpty())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    if (path.isEmpty())
        return;
    QMimeData *data = mimeDataForDocument(m_model->fetchImage(path), ClipboardPurpose);
    if (!data->hasUrls())
        data->setUrls({QUrl::fromLocalFile(path)});
    // The first URL is marked as a copy, not a cut, in the formats that GNOME and KDE file
    // managers read when pasting.
    const QByteArray url = data->urls().constFirst().toEncoded(QUrl::FullyEncoded);
    data->setData(QStringLiteral("x-special/gnome-copied-files"), QByteArray("copy\n") + url);
    data->setData(QStringLiteral("application/x-kde-cutselection"), QByteArray("0"));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    m_prompts->showMessage(tr("File Copied"));
}

// ---- Show in folder --------------------------------------------------------------------------

void FileCommands::showInDirectory()
{
    // The model is checked first; without it nothing is shown.
    if (!m_model)
        return;
    const QString path = m_document->selectedOrCurrentPath();
    // With a selected or current file, that file is shown in its folder; otherwise the open folder
    // itself is opened.
    if (!path.isEmpty()) {
        if (!showInFolder(path))
            m_prompts->showError(tr("Could not show %1 in its folder.").arg(nameOf(path)));
        return;
    }
    const QString folder = m_model->directoryPath();
    if (folder.isEmpty())
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        qCWarning(lcApp) << "Cannot open the folder" << folder;
        m_prompts->showError(tr("Could not open the folder %1.").arg(folder));
    }
}
