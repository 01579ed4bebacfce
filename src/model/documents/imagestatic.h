#pragma once

#include "model/documents/image.h"
#include "model/media/editgeometry.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMutex>

#include <functional>
#include <optional>
#include <vector>

class SavedFile;
namespace FormatKeeping {
struct Written;
}

// A still image. Besides the picture as loaded (or as last saved over its own file) it may
// hold an edit that has not been saved yet; currentImage() is the edit while there is one.
// Pictures are shared and never changed in place, so a reader on another thread (the scaler)
// keeps a consistent picture while the GUI thread edits.
//
// Given a shown box before load(), a JPEG larger than the box loads first as a reduced picture:
// decoded by the decoder's own scaling at the smallest size that still covers the picture fitted
// into the box. Only shownImage() and createPixmap() give that one; size() is the full picture's,
// and everything that works on the picture itself (currentImage, originalImage, save) makes the
// full picture first, or waits for the loadFull() under way on another thread.
class ImageStatic : public Image
{
public:
    explicit ImageStatic(std::unique_ptr<MediaFileInfo> info);
    explicit ImageStatic(const QString &path);
    ~ImageStatic() override;

    // The shown picture (see shownImage) as a pixmap.
    std::unique_ptr<QPixmap> createPixmap() const override;
    // Makes the full picture first when only the reduced one is there.
    std::shared_ptr<const QImage> currentImage() const override;
    // The edit, else the full picture when it is there, else the reduced one.
    std::shared_ptr<const QImage> shownImage() const override;
    int height() const override;
    int width() const override;
    QSize size() const override;
    bool save() override;
    // Writes the current picture to destPath in the format named by its suffix, with the
    // metadata of the document's file (EXIF, IPTC, XMP, comments, colour profile) as far as that
    // format holds it. A JPEG edited by turns, mirrors and block-aligned crops alone is written
    // from the file's own compressed data, without loss (JpegTransform), where that keeps every
    // pixel of the edit; one turned where the partial blocks at its edge would be trimmed, or
    // cropped elsewhere, is encoded whole with the file's own tables and sampling. Without an
    // edit nothing is encoded: a save over the document's own file does nothing, and a save
    // elsewhere in the same format copies the file.
    // The file's data and metadata are used only while they hold the picture that was read:
    // the file unchanged, or changed by another program in its metadata alone (its bytes now
    // decode whole to the same picture), whose metadata are then the ones carried. Otherwise
    // the picture is encoded from memory without them, and the shortfall says that metadata
    // were not carried and, for a JPEG, that it was encoded again. A failed save
    // leaves an existing destination as it was. A file saved over keeps its owner, group, mode
    // and links: it is replaced by a complete new file only when this user can give that file
    // all of these, and otherwise written over in place after a backup copy. A link at destPath
    // is saved through to its file and stays a link; anything but a regular file or a free name
    // (a FIFO, a device, a folder, a link to nothing) and a file this user may not write are
    // refused. An edit becomes the document's picture only when it was written over the
    // document's own file; saved elsewhere, the document stays edited.
    // A file another program changed, replaced or removed since the save began is left as it is
    // (SavedFile), and changedDuringLastSave() says so.
    bool save(const QString &destPath) override;
    // As save(destPath), over the file approved describes instead of the one the save finds.
    bool save(const QString &destPath, const FileIdentity &approved) override;
    // What the last save could not do with the file's metadata (PhotoMetadata::carry): a JPEG
    // turned or mirrored without loss is written with what can be carried and never encoded
    // again instead, and one whose EXIF keeps an orientation that cannot be reset is not
    // written at all. A JPEG saved as a JPEG, unedited or edited by turns and mirrors (with or
    // without crops), that had to be encoded again says so (encodedAgain); a crop alone, a
    // rescale or another format cannot be written otherwise and does not.
    MetadataShortfall lastSaveShortfall() const override;
    void load() override;
    FileIdentity identityAtLoad() const override;

    // Before load(): the size, in device pixels, of the area the picture is fitted into on
    // screen; an empty box (the default) loads the full picture at once.
    void setShownBox(QSize box);
    // Only the reduced picture is there.
    bool isReduced() const;
    // Makes the full picture when only the reduced one is there; one under way on another
    // thread is waited for. False when there is no full picture (the file no longer decodes).
    bool loadFull();
    // Lets the full picture go and keeps the reduced one, for a picture no longer current; false,
    // with nothing changed, when there is no reduced picture to go back to, an edit is held or
    // the full picture is being made (never waits for that).
    bool dropFull();

    // The picture as loaded or last saved, without the edit; the full one.
    std::shared_ptr<const QImage> originalImage() const;

    // Refuses (false, nothing changes) a missing or empty image. step says what the edit did to
    // the current picture; an edit that is not a turn, mirror or crop makes new pixels. An image
    // with the pixels of the picture as loaded drops the edit instead: the document is then no
    // longer edited.
    bool setEditedImage(std::unique_ptr<QImage> image, EditGeometry::Step step = {});
    // False when there is no edit to drop.
    bool discardEdits();

    // Writes image to path in format with quality; true when the file is in place. The path is
    // the file a save writes (a link at the save path resolved), and a file there has been
    // copied aside so that the writer may write over it in place.
    using Writer = std::function<bool(const QImage &image, const QString &path, const QByteArray &format,
                                      int quality)>;
    // Replaces the file writer of every still image (tests inject failures); an empty
    // function restores the real one.
    static void setWriter(Writer writer);

    // Writes bytes to destPath the way save does (SavedFile): the same refusals, the same care
    // for a file written over. failure, when given, gets why nothing was written and the copy
    // kept of a file that could not be put back.
    static bool writeFile(const QString &destPath, const QByteArray &bytes, SaveFailure *failure = nullptr);

    // Called with the document's path when a save has read its file and made the bytes it is
    // to write, right before it writes them (tests stand in for another program there); an empty
    // function removes it.
    static void setBeforeWriting(std::function<void(const QString &path)> hook);

    // Runs the long work of a save (the full picture made, the file read, the picture encoded,
    // read back and written) to its end before it returns. What the work reads of the document
    // beyond the job taken from it (the full picture, made where only the reduced one is there;
    // the file's identity and orientation as read; what the last save left) it reads under the
    // document's lock, and it reads no settings: it may run on a thread of its own while the
    // thread asking for the save waits. The default runs it at once.
    using WorkRunner = std::function<void(const std::function<void()> &work)>;
    // Sets how every still image runs that work; an empty function puts the default back.
    static void setWorkRunner(WorkRunner runner);

    // The last save found the file it was to write over changed, replaced or removed by another
    // program since it began (or since the approval), and left it as that program left it;
    // nothing was written.
    bool changedDuringLastSave() const override;
    // Why the last save wrote nothing (SavedFile's reason, or a format no writer knows), and
    // the copy of the former content it kept.
    SaveFailure lastSaveFailure() const override;

private:
    // The document's file as a save finds it.
    struct Source {
        // The file whole, read once, when it holds the picture in memory, unedited: the file
        // that was read, or one changed since whose picture decodes whole to the same pixels.
        // Empty otherwise, and when it cannot be read (gone, no regular file, larger than a save
        // reads back): nothing of another picture's file, its metadata included, is used.
        QByteArray bytes;
        // How the pixels of bytes are turned upright (QImageIOHandler::Transformations).
        int orientation = 0;
        // The file is larger than a save reads back: bytes is empty.
        bool tooLarge = false;
    };
    // Reads the document's file; original is the unedited full picture, which a file changed
    // since it was read must still decode to for its data to stand in.
    Source readSource(const QImage &original) const;
    // readSource, or where that finds nothing to use (the file removed, no longer a regular
    // file, unreadable, larger than a save reads back, or holding another picture since), the
    // file as the last save over it read it before it left the file to another program
    // (m_sourceOfLeftSave), while the edit of that save is held: a save the user asked for
    // again over that program's doing still writes what the file held beside the picture
    // edited (a motion video, other pages).
    Source sourceForSave(const QImage &original) const;
    struct SaveJob;
    struct SaveResult;

    // A save, step by step: what it writes is taken from the document, the long work runs (see
    // WorkRunner), and what came of it is recorded and, for the document's own file, taken in.
    bool saveTo(const QString &destPath, SavedFile &file);
    void forgetLastSave();
    // Whether the picture was read only in part, which is never written; said in the log.
    bool damagedForSave() const;
    // What a save to destPath writes; nothing where there is nothing to write (a file that did
    // not decode, or only in part).
    std::optional<SaveJob> saveJobFor(const QString &destPath) const;
    // The long work: the full picture made, the file read and copied, or the picture written by
    // the injected writer, or encoded (writeEncoded); nothing where there turned out to be no
    // picture to write.
    std::optional<SaveResult> performSave(SaveJob &job, SavedFile &file) const;
    // The picture encoded by the table from source (encodeEdit), and written where a reader would
    // not turn it once more.
    SaveResult writeEncoded(const SaveJob &job, const Source &source, SavedFile &file) const;
    void recordLastSave(const QString &destPath, const SavedFile &file, const SaveResult &result);
    // After a save over the document's own file: the edit written becomes the picture, and the
    // file written the document's file.
    void takeWrittenFile(const SaveJob &job, const SavedFile &file);
    static void runWork(const std::function<void()> &work);
    // The file the table (FormatKeeping::write) makes for job's picture, edited by its steps from
    // its original, with the data and metadata of source and what its file holds after its
    // picture (PhotoTrailer): its head and the pieces that follow it, which may be views of
    // source's bytes. Its shortfall says what the file could not get of the metadata and of that
    // data, whether the picture was encoded again, and why nothing may be written where its
    // bytes are empty.
    FormatKeeping::Written encodeEdit(const Source &source, const SaveJob &job) const;
    void loadImage();
    // The full picture, made first when only the reduced one is there.
    std::shared_ptr<const QImage> fullImage() const;

    // Guards the pictures (full, reduced, edited), the shown box and the full size, the steps,
    // the orientation, the file's identity as read and as a failed save left it, and what the
    // last save left: its shortfall, its failure, whether the file changed during it and the
    // source it read.
    mutable QMutex m_mutex;
    // Held while the full picture is decoded, so that a second asker waits for that decode.
    mutable QMutex m_fullMutex;
    // The full picture; empty while only the reduced one is there.
    mutable std::shared_ptr<const QImage> m_image;
    std::shared_ptr<const QImage> m_reduced;
    std::shared_ptr<const QImage> m_editedImage;
    QSize m_shownBox;
    // The full picture's size, upright, known from the file's header before it is decoded.
    QSize m_fullSize;
    // What the edit did, step by step, to the picture as loaded.
    std::vector<EditGeometry::Step> m_steps;
    // How the file's pixels were turned upright when read (QImageIOHandler::Transformations).
    mutable int m_orientation = 0;
    mutable FileIdentity m_identity;
    // The file as a save that failed left it, when it changed it: the next save over it asks
    // nothing for that change, which is this program's own. The bytes there are not the ones
    // read (m_identity), and are used only as a file changed since would be.
    FileIdentity m_leftBySave;
    MetadataShortfall m_lastShortfall;
    SaveFailure m_lastFailure;
    bool m_changedDuringSave = false;
    // The file as the last save over it read it, when that save left the file alone because
    // another program acted on it, until the edit is dropped; empty otherwise.
    Source m_sourceOfLeftSave;
};
