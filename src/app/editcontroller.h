#pragma once

#include "model/media/editgeometry.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QStringList>

#include <functional>
#include <memory>

class DirectoryModel;
class DirectoryPresenter;
class Image;
class ImageStatic;
class MW;

// What happens when the user edits a still picture and saves it: rotate, mirror, crop, resize,
// discard, save and save as. An edit is applied in memory to the document, which then holds the
// edited picture beside its unedited one; the model keeps an edited document in its cache until
// it is saved or discarded, the viewer shows the edit and the window offers save, save as and
// discard. Nothing reaches the disk until the user saves, except for crop-and-save.
//
// The controller owns it and forwards its edit commands here; the few things of the controller's
// that an edit needs (the current file, the path the commands act on, opening a file, the title
// update) come in as functions. Messages are translated in the controller's context.
class EditController
{
    Q_DECLARE_TR_FUNCTIONS(Core)

public:
    // At most this many edited documents are held unsaved. At the bound an edit of a further,
    // unedited document is refused with a message; documents already edited can still be edited,
    // saved and discarded, which makes room again.
    static constexpr int maxUnsavedDocuments = 16;

    struct Host {
        std::function<QString()> currentFilePath;
        // The last selected file in the folder page, else the current file.
        std::function<QString()> selectedOrCurrentPath;
        // Whether a document has been shown since the folder was opened.
        std::function<bool()> documentShown;
        std::function<void(const QString &)> loadPath;
        std::function<void()> updateInfoString;
    };

    EditController(MW *window, DirectoryModel *model, const DirectoryPresenter *folderPresenter,
                   Host host);
    ~EditController();
    EditController(const EditController &) = delete;
    EditController &operator=(const EditController &) = delete;

    void rotateLeft();
    void rotateRight();
    void flipH();
    void flipV();
    void toggleCropPanel();
    void crop(QRect rect);
    void cropAndSave(QRect rect);
    void showResizeDialog();
    void resize(QSize size);
    void discardEdits();
    void requestSavePath();
    void saveCurrentFile();
    void saveCurrentFileAs(const QString &destPath);

    // Saves the document of path to destPath and brings the window up to date; false when
    // nothing was saved (also when the user declined to write over a changed file).
    bool saveFile(const QString &path, const QString &destPath);
    bool saveFile(const QString &path);

    // Before the held edits would be dropped (another folder opened, the folder read anew,
    // quitting): when there are any, asks the user to save or discard them. True when the caller
    // may go on; false when the user cancels or a save does not succeed, and then every edit is
    // still held. The window asks this too before it closes.
    bool settleEdits();
    // The same for the document of path alone, before it is read anew from its file.
    bool settleEditOf(const QString &path);

private:
    // Makes a new picture from the current one; null or empty when the edit cannot apply.
    using Operation = std::function<QImage *(std::shared_ptr<const QImage>)>;
    // What the operation does, for a save that writes it from the file's own data.
    using Step = EditGeometry::Step;

    enum class SaveOutcome { Saved, Failed, Declined };

    // The checks of the rotate and mirror commands, then the edit; refusal is the message for a
    // document that is not a still image.
    // The picture on screen turns or mirrors by preview at once, ahead of the full-size edit.
    void editCommand(const Operation &operation, const QString &refusal, const QTransform &preview,
                     const Step &step);
    // Applies operation to the document of every target path; with save, writes each at once.
    void editCurrentImage(bool save, const Operation &operation, const Step &step);
    QStringList targetPaths() const;
    std::shared_ptr<ImageStatic> stillImageOf(const QString &path) const;
    // Why an edit command cannot act on document (kindRefusal when it is no still image); empty
    // when it can.
    QString editRefusal(const Image *document, const QString &kindRefusal) const;
    bool folderPageShown() const;
    SaveOutcome saveDocument(const QString &path, const QString &destPath);
    // The write alone: the check of a changed file, then the model's save.
    SaveOutcome writeDocument(const QString &path, const QString &destPath);
    bool settle(QStringList paths);
    // False when destPath is the document's own file and it is no longer the file that was
    // loaded (another file, or a link or FIFO, in its place) or another program changed it
    // since, and the user does not want it written over.
    bool overwriteAllowed(const Image &document, const QString &destPath);

    MW *m_mw;
    DirectoryModel *m_model;
    const DirectoryPresenter *m_folderPresenter;
    Host m_host;
    // Set while the unsaved-edits question is open.
    bool m_asking = false;
};
