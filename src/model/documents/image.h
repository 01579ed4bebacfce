#pragma once

#include "model/files/savefailure.h"
#include "model/media/documentkind.h"
#include "model/media/mediafileinfo.h"
#include "model/media/metadata/photometadata.h"
#include "platform/fileidentity.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

// One opened file, ready to be shown. A document is constructed unloaded and makes its one load
// attempt when load() is called (ImageCreator does both), so that the load of the most derived
// class runs; afterwards it holds its picture, or none when the attempt failed, with the reason
// in loadError(). Documents travel as std::shared_ptr<Image> between the loader's threads, the
// cache and the GUI thread.
class Image
{
public:
    // Takes over the file information; the path becomes its absolute file path.
    explicit Image(std::unique_ptr<MediaFileInfo> info);
    // Builds its own file information and keeps the path exactly as given. For a file that
    // reads which kinds are recognised from the settings: GUI thread only.
    explicit Image(const QString &path);
    virtual ~Image();

    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    // The current picture as a new pixmap; the caller owns it. Call on the GUI thread.
    virtual std::unique_ptr<QPixmap> createPixmap() const = 0;
    virtual std::shared_ptr<const QImage> currentImage() const = 0;
    // The picture to draw: the current one, or a smaller stand-in for it while the full picture
    // is still being made. Never for edits, saves or copies, which take currentImage().
    virtual std::shared_ptr<const QImage> shownImage() const { return currentImage(); }
    virtual int height() const = 0;
    virtual int width() const = 0;
    virtual QSize size() const = 0;
    // Writes the current picture over the document's own file.
    virtual bool save() = 0;
    virtual bool save(const QString &destPath) = 0;
    // As save(destPath), writing over the file at destPath only while it is still the one
    // approved describes (FileIdentity::of(destPath) when the user agreed to write over it; an
    // invalid identity agrees to a save where no file stands). A document that does not write
    // over files itself saves as save(destPath) does.
    virtual bool save(const QString &destPath, const FileIdentity &approved)
    {
        Q_UNUSED(approved)
        return save(destPath);
    }
    // What the last save of this document could not do with the metadata of its file: what the
    // written file lacks or holds unread, or (for a save that wrote nothing) that the orientation
    // could not be brought up to date. Empty for a document that carries no metadata.
    virtual MetadataShortfall lastSaveShortfall() const { return {}; }
    // The last save found the file it was to write over changed, replaced or removed by another
    // program since it began or was approved, and wrote nothing: whether to write over that file
    // is for the user to say again.
    virtual bool changedDuringLastSave() const { return false; }
    // Why the last save of this document wrote nothing, as far as is known, and where the
    // former content of a file it could not put back is kept.
    virtual SaveFailure lastSaveFailure() const { return {}; }
    // The one load attempt; does nothing once the document is loaded. Not from a constructor:
    // there an override of a subclass would not run.
    virtual void load() = 0;

    QString filePath() const { return m_path; }
    bool isLoaded() const { return m_loaded; }
    bool isEdited() const { return m_edited; }
    // The file decoded only in part (damaged, or cut short): the picture is the part that
    // decoded. It is shown, with loadError() empty, but never edited or saved.
    bool isDamaged() const { return m_damaged; }
    // Why the load attempt gave nothing to show; empty when it did, or before load(). Set by
    // load() before the document is handed to anyone else.
    QString loadError() const { return m_loadError; }
    DocumentKind type() const { return m_info->type(); }
    QString fileName() const { return m_info->fileName(); }
    // The format the file's content names (its reader's name; empty where none names it).
    QString format() const { return m_info->format(); }
    QString baseName() const { return m_info->baseName(); }
    qint64 fileSize() const { return m_info->fileSize(); }
    QDateTime lastModified() const { return m_info->lastModified(); }
    QList<QPair<QString, QString>> exifSummary() { return m_info->exifSummary(); }
    // The file the picture was read from (or last saved to) as it was then, or as a save of
    // this document that failed left it; invalid for a document that records none. A save over
    // the file compares it with what is there now.
    virtual FileIdentity identityAtLoad() const { return {}; }
    // destPath names the document's own file: the same path however it is spelled, or a path
    // that leads to the same file.
    bool isOwnFile(const QString &destPath) const;

protected:
    std::unique_ptr<MediaFileInfo> m_info;
    // Written by the thread that loads or edits the document, read by any thread that holds it
    // (the GUI thread asks while the scaler or a loader thread works on the document). Each is
    // a single flag that no other field has to agree with at the moment of reading, so atomics
    // are enough; the pictures themselves are guarded by the subclasses' locks.
    std::atomic<bool> m_loaded = false;
    std::atomic<bool> m_edited = false;
    // Mutable: a full picture made on demand may be the first to find the file damaged.
    mutable std::atomic<bool> m_damaged = false;
    QString m_loadError;
    QString m_path;
};
