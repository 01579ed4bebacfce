#pragma once

#include "model/files/fileopresult.h"
#include "model/files/transferreport.h"
#include "model/files/treetransfer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BackgroundTransfer;
class CurrentDocument;
class DirectoryModel;
class Image;
class QDrag;
class QMimeData;
class QObject;
class TransferProgressDialog;
class WindowPrompts;

// What happens when the user acts on files rather than on pictures: delete and trash, rename,
// copy and move into a folder (single files and whole folders, with the replace questions), a
// drop on the window, a drag out to other programs, the clipboard and showing a file in the file
// manager. The model's file operations and the folder transfer do the work; this class chooses
// the targets, asks the user, keeps the listing true to the disk and says what really happened,
// naming every file that failed and why.
//
// The controller owns it and forwards its file commands here. A command sees the current
// document and the selection through CurrentDocument, and asks and tells the user through
// WindowPrompts. Messages are translated in the controller's context. Drags carry the controller as their source, so that a drop of the program's own drag
// is known as such.
class FileCommands
{
    Q_DECLARE_TR_FUNCTIONS(Core)

public:
    // Runs a drag that has its data; the default runs QDrag::exec with copy, move and link
    // allowed and copy preferred. Replaced by tests, which cannot take part in a real drag.
    using DragRunner = std::function<void(QDrag *)>;

    // owner is the controller: the parent and the source of every drag started here.
    FileCommands(QObject *owner, DirectoryModel *model, CurrentDocument *document,
                 WindowPrompts *prompts);
    ~FileCommands();
    FileCommands(const FileCommands &) = delete;
    FileCommands &operator=(const FileCommands &) = delete;

    void removePermanent();
    void moveToTrash();
    // Deletes or trashes one listed file; a shown animation, video or PDF document is closed
    // first and shown again when the file stays.
    FileOpResult removeFile(const QString &fileName, bool trash);

    void showRenameDialog();
    // Renames the selected or current file within its folder; a name that cannot name a file
    // there ("/", NUL, "." or "..", too long) is refused before anything is touched.
    void renameCurrentFile(const QString &newName);

    void copyCurrentFile(const QString &destDirectory);
    void moveCurrentFile(const QString &destDirectory);
    // Copies or moves files and whole folders, asking before anything is replaced. The work
    // runs beside the event loop, with a progress window once it takes a while; a transfer
    // asked for while another runs waits for it. The listing follows and the outcome is told
    // once the transfer has ended.
    void interactiveCopy(const QStringList &paths, const QString &destDirectory);
    void interactiveMove(const QStringList &paths, const QString &destDirectory);
    // Whether a transfer runs or waits to run.
    bool isTransferring() const;
    // The progress window of the running transfer; null when none runs.
    TransferProgressDialog *transferProgressDialog() const;

    // A drop on the window opens the first dropped file; the program's own drag does nothing.
    void onDropIn(const QMimeData *mimeData, QObject *source);
    // A drag out of the document view carries the target paths.
    void onDraggedOut();
    void onDraggedOut(const QStringList &paths);

    void copyFileClipboard();
    void showInDirectory();

    // The clipboard (purpose 0) or drag (purpose 1) data of a document, for the caller to hand
    // on: its file's URL (for an edited still picture, "image.png" in the cache folder, written
    // now with the edit), and for the clipboard its picture. Empty without a document.
    QMimeData *mimeDataForDocument(const std::shared_ptr<Image> &document, int purpose);

    // The drag last started; null once it is over and gone.
    QDrag *drag() const;
    void setDragRunner(DragRunner runner) { m_dragRunner = std::move(runner); }

private:
    struct Outcome {
        int done = 0;
        QStringList failures; // "name: why", one per target that stayed
    };

    // The error of one operation, naming its file; nothing for NothingToDo.
    void outputError(const QString &path, FileOpResult result);
    void noteResult(Outcome &outcome, const QString &path, FileOpResult result) const;
    // One target: its message; several: the summary, then the failures.
    void report(const Outcome &outcome, int targets, const QString &one, const QString &summary);
    // Appends line(item) for the first items, then, for a longer list, how many more there are.
    template <typename Item, typename Line>
    static void appendNamed(QStringList &lines, const QList<Item> &items, Line line);
    // Asks whether items whose file system has no safe trash may be deleted for good instead.
    bool askRemoveWithoutTrash(const QStringList &paths);
    // Deletes a file, or a folder with all it holds, without the trash.
    FileOpResult removePermanently(const QString &path);

    struct TransferRequest {
        TreeTransfer::Operation operation = TreeTransfer::Operation::Copy;
        QStringList paths;
        QString destDirectory;
    };
    struct RunningTransfer;

    void transfer(TreeTransfer::Operation operation, const QStringList &paths,
                  const QString &destDirectory);
    void startNextTransfer();
    void showTransferProgress();
    void transferFinished(const TransferReport &report);
    void reportTransfer(TreeTransfer::Operation operation, const TransferReport &report);
    TreeTransfer::Answer askReplace(const TreeTransfer::ReplaceQuestion &question);

    QObject *m_owner;
    DirectoryModel *m_model;
    CurrentDocument *m_document;
    WindowPrompts *m_prompts;
    // Qt deletes a drag once it ends; the pointer then turns null by itself.
    QPointer<QDrag> m_drag;
    DragRunner m_dragRunner;
    QList<TransferRequest> m_waitingTransfers;
    std::unique_ptr<RunningTransfer> m_runningTransfer;
    QPointer<TransferProgressDialog> m_progressDialog;
    // Goes first: it waits for its transfer to stop.
    std::unique_ptr<BackgroundTransfer> m_transfer;
};
