#pragma once

#include "model/media/editgeometry.h"
#include "model/media/metadata/photometadata.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QStringList>

#include <functional>
#include <memory>

class CurrentDocument;
class DirectoryModel;
class FileIdentity;
class Image;
class ImageStatic;
class WindowPrompts;

// What happens when the user edits a still picture and saves it: rotate, mirror, crop, resize,
// discard, save and save as. An edit is applied in memory to the document, which then holds the
// edited picture beside its unedited one; the model keeps an edited document in its cache until
// it is saved or discarded, the viewer shows the edit and the window offers save, save as and
// discard. Nothing reaches the disk until the user saves, except for crop-and-save.
//
// The controller owns it and forwards its edit commands here. An edit sees the current document
// and the selection through CurrentDocument, and the window's messages, questions and edit tools
// through WindowPrompts; the documents themselves are the model's. Messages are translated in
// the controller's context.
class EditController
{
    Q_DECLARE_TR_FUNCTIONS(Core)

public:
    // At most this many edited documents are held unsaved. At the bound an edit of a further,
    // unedited document is refused with a message; documents already edited can still be edited,
    // saved and discarded, which makes room again.
    static constexpr int maxUnsavedDocuments = 16;

    EditController(DirectoryModel *model, CurrentDocument *document, WindowPrompts *prompts);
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
    // The same before the window closes: what the saves have to say beyond success is shown
    // in a message the user dismisses, before the caller goes on.
    bool settleEditsBeforeClosing();
    // The same for the document of path alone, before it is read anew from its file.
    bool settleEditOf(const QString &path);

private:
    // Makes a new picture from the current one; null or empty when the edit cannot apply.
    using Operation = std::function<QImage *(std::shared_ptr<const QImage>)>;
    // What the operation does, for a save that writes it from the file's own data.
    using Step = EditGeometry::Step;

    // A picture document read whole (a video or PDF document is not judged here): false for a
    // file that did not decode, or only in part.
    static bool hasWholePicture(const Image &document);
    // NothingToSave: the file could not be read, or only in part; nothing was written.
    // Refused: the file's EXIF or XMP holds an orientation the save could not bring up to date,
    // or its XMP could not point at what follows the picture within its segment; nothing was
    // written.
    enum class SaveOutcome { Saved, Failed, Declined, NothingToSave, Refused };

    // The checks of the rotate and mirror commands, then the edit; refusal is the message for a
    // document that is not a still image.
    // The picture on screen turns or mirrors by preview at once, ahead of the full-size edit.
    void editCommand(const Operation &operation, const QString &refusal, const QTransform &preview,
                     const Step &step);
    // Applies operation to the document of every target path; with save, writes each at once.
    void editCurrentImage(bool save, const Operation &operation, const Step &step);
    std::shared_ptr<ImageStatic> stillImageOf(const QString &path) const;
    // Why an edit command cannot act on document (kindRefusal when it is no still image); empty
    // when it can.
    QString editRefusal(const Image *document, const QString &kindRefusal) const;
    // shortfall gets what the save could not do with the file's metadata.
    SaveOutcome saveDocument(const QString &path, const QString &destPath, MetadataShortfall &shortfall);
    // The write alone: the check of a changed file, then the model's save.
    SaveOutcome writeDocument(const QString &path, const QString &destPath, MetadataShortfall &shortfall);
    // Runs save (a save through the model) with a still image's long work on a thread of its own
    // while the window waits, showing that it is busy once that takes a while (BusyWait); what
    // would save or drop edits meanwhile is refused.
    bool runSave(const std::function<bool()> &save);
    // Drops the edit of the document of path, which the viewer then shows unedited.
    void discardEditsOf(const QString &path);
    // What the window says of a save that wrote the file: that it did, what of the metadata it
    // wrote without or copied unread, and what of the data after the picture it kept unchanged
    // or left out.
    static QString savedText(const MetadataShortfall &shortfall);
    // What it says of a save of the file at path that was refused: what the file holds that its
    // format's writer could not keep, why the writer wrote nothing (a page it could not read, a
    // file made that did not read back as the picture), a file too large to read back, the XMP
    // that grew too large, or the metadata whose orientation could not be brought up to date.
    static QString refusedText(const QString &path, const MetadataShortfall &shortfall);
    // What the window says of a save of the document of path to destPath that wrote nothing
    // (SaveOutcome::Failed): why, as far as the document knows, and where the former content of
    // a file the save could not put back is kept.
    QString failedText(const QString &path, const QString &destPath) const;
    // What a save of several files (one edit on each, or the saves before a quit) says of the
    // file at path beyond success: its refusal, or the metadata it could not carry; empty
    // otherwise.
    static QString noteOn(SaveOutcome outcome, const QString &path, const MetadataShortfall &shortfall);
    // Adds note to notes, each note once.
    static void addNote(QStringList &notes, const QString &note);
    // The names of what a file holds beyond one plain picture, with the shortfall's counts.
    static QString heldNames(const MetadataShortfall &shortfall, MetadataShortfall::Helds held);
    // The names of the kinds of metadata, as a list in the interface language.
    static QString partNames(MetadataShortfall::Parts parts);
    // The names of what lies after a photo's picture, as a list in the interface language.
    static QString trailerNames(MetadataShortfall::TrailerParts parts);
    // The names of parts of a file by the names the file gives them ("the chunk prVt"), listed
    // after others: the first few, then how many more there are ("and 5 more").
    static QStringList filePartNames(const std::vector<MetadataShortfall::FilePart> &parts);
    // Why a writer wrote nothing, for the file named name.
    static QString unwrittenText(const QString &name, const MetadataShortfall::Unwritten &unwritten);
    // closing: the window closes once this returns true.
    bool settle(QStringList paths, bool closing);
    // Whether document may be written over its own file at destPath, and approved gets what
    // the save may write over: the file as it is now, the one loaded where nothing needs to be
    // asked. False when it is no longer the file that was loaded (another file, or a link or
    // FIFO, in its place) or another program changed it since, or changedDuringSave (the last
    // save left it alone), and the user does not want it written over.
    bool overwriteAllowed(const Image &document, const QString &destPath, bool changedDuringSave,
                          FileIdentity &approved);
    // The question overwriteAllowed asks of a file another program changed: where the path is a
    // link now and was none when the file was opened, it names the file the link leads to,
    // which is the one a yes writes over.
    static QString changedQuestion(const Image &document);

    DirectoryModel *m_model;
    CurrentDocument *m_document;
    WindowPrompts *m_prompts;
    // Set while the unsaved-edits question is open.
    bool m_asking = false;
    // Set while a save runs.
    bool m_saving = false;
};
