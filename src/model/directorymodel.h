#pragma once

#include "model/listing/directoryentry.h"
#include "model/listing/directorymanager.h"
#include "model/files/fileopresult.h"
#include "model/documents/image.h"
#include "model/documents/imagecache.h"
#include "model/loading/loader.h"
#include "core/sortingmode.h"

#include <QDateTime>
#include <QEventLoop>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class BackgroundTask;
class QThreadPool;
class Scaler;

// The open folder as the controller and the folder views see it: the sorted listing, the cache of
// built documents, the loader that builds them in the background and the scaler that rescales
// the shown picture. It hands out documents, keeps the cache trimmed around the current file,
// runs the file operations that change the folder and reports every change by a signal.
//
// Lives on the GUI thread; every method is called there. Paths are absolute, with "/"
// separators, exactly as the listing holds them, and compare as exact strings; folder paths given
// to the model are made absolute and cleaned first, as the listing does.
class DirectoryModel : public QObject
{
    Q_OBJECT

public:
    explicit DirectoryModel(QObject *parent = nullptr);
    // Drops queued background builds and waits for running ones and for a running rescale.
    ~DirectoryModel() override;

    // The rescaler of the shown picture.
    Scaler *scaler() const;

    // Queries, answered from the listing. Out of range: "" or an empty entry; absent: -1.
    int entryCount() const;
    int fileCount() const;
    int dirCount() const;
    SortingMode sortingMode() const;
    const DirectoryEntry &fileEntryAt(int index) const;
    QString fileNameAt(int index) const;
    QString filePathAt(int index) const;
    QString dirNameAt(int index) const;
    QString dirPathAt(int index) const;
    // The open folder, absolute and cleaned; "" before any folder was opened.
    QString directoryPath() const;
    int listMode() const;
    bool isEmpty() const; // no files; subfolders do not count
    QString firstFile() const;
    QString lastFile() const;
    int indexOfFile(const QString &path) const;
    int indexOfDir(const QString &path) const;
    bool containsFile(const QString &path) const;
    bool containsDir(const QString &path) const;
    QString nextOf(const QString &path) const;
    QString prevOf(const QString &path) const;
    // A listed file's modification time read afresh; invalid for anything else.
    QDateTime lastModified(const QString &path) const;
    bool isLoaderBusy() const;
    bool isCached(const QString &path) const;
    bool isCachedAt(int index) const;
    bool isWatching() const;

    // Empties the cache whatever the outcome, then reads and sorts the folder; false (listing
    // unchanged) for a folder that is missing, not a folder or unreadable, or an empty path.
    bool openDirectory(const QString &path);
    void setSortingMode(SortingMode mode);
    // Lists an existing regular file that is not listed yet, whatever its suffix.
    bool addFile(const QString &path);

    // Delivers a listed file's document by imageReady, or reports loadFailed. A cached document
    // is answered at once; otherwise it is built on this thread (async false; never a PDF, whose
    // check may take seconds) or as an urgent background build. A path whose background build is under way is left to that build; one
    // only queued as a preload is moved ahead of every other queued build.
    void load(const QString &path, bool async);
    // A low-priority background build of a listed, uncached file.
    void preload(const QString &path);
    // Starts the build of path's document for showing in box on the loader's threads before its
    // folder is open (the file the program was started with, while the window is still being
    // set up): the next load of path waits for that build instead of building again. A load of
    // another path lets it go, to be reported as any background build is.
    void loadAhead(const QString &path, QSize box);
    // The cached document, or one built at once, neither cached nor reported; empty on failure.
    // A document built here is whole; a cached one may hold only its reduced picture (see
    // ImageStatic), whose full picture its users make when they take it.
    std::shared_ptr<Image> fetchImage(const QString &path);

    // The size, in device pixels, of the area documents are shown in: documents loaded for
    // showing and preloads are built for it, a still picture larger than it as a reduced
    // picture first. Empty (the default): documents are built whole.
    void setShownBox(QSize box);
    // Makes the full picture of the cached document of path, the one shown, in the background
    // when only its reduced picture is there, and reports fullImageReady when it is made. Only
    // one path's full picture is wanted at a time: asking for another, or trimming the cache to
    // another current file, takes back a decode that has not started, and the cached documents
    // of the other files drop their full pictures.
    void loadFull(const QString &path);
    std::shared_ptr<Image> fetchImageAt(int index);
    // The cached documents that hold an unsaved edit.
    QStringList editedFiles() const;
    // Keeps only path (and, withNeighbours, its previous and next files) in the cache, and every
    // document with an unsaved edit: those go only when saved, discarded, or with their folder.
    // Path is the current file: a full decode of another file that has not started is taken
    // back (the other documents drop their full pictures at the next loadFull).
    void trimCache(const QString &path, bool withNeighbours);
    void unload(const QString &path);
    void unloadAt(int index);
    // Rebuilds a cached document at once from the file.
    void reload(const QString &path);
    // Caches an edited document (an entry already there stays) and reports imageUpdated.
    void updateImage(const QString &path, std::shared_ptr<Image> img);
    // Saves the cached document of a listed file to destPath and brings the listing up to
    // date: a new file of the open folder is listed, and a listed file that was written over
    // is re-read and loses its cached document. The open folder counts however destPath names
    // it (through a link, for one). False when nothing was saved.
    bool saveFile(const QString &path, const QString &destPath);
    bool saveFile(const QString &path);
    // The same over the file approved describes, the one the user agreed to write over
    // (Image::save).
    bool saveFile(const QString &path, const QString &destPath, const FileIdentity &approved);

    // File operations; the listing and the cache change only on Success, and a failure emits
    // nothing. After a success the listing holds what a fresh read of the folder would at every
    // path of the open folder the operation touched (also when a path names the folder through
    // a link), and a listed file written over loses its cached document.
    void removeFile(const QString &path, bool trash, FileOpResult &result);
    void removeDir(const QString &path, bool trash, bool recursive, FileOpResult &result);
    void renameEntry(const QString &path, const QString &newName, bool force, FileOpResult &result);
    void copyFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result);
    void moveFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result);
    // After work done beside the model (a folder copy or move): the listing takes what a fresh
    // read of the folder gives at path, when path lies in the open folder, and reports each
    // change. With written, a listed file there may have been written over and loses its cached
    // document.
    void updateFromDisk(const QString &path, bool written);

    // Replaces the function that builds documents (tests).
    void setBuildFunction(Loader::BuildFunction build);

signals:
    void loaded(const QString &filePath);
    void sortingChanged(SortingMode mode);
    void fileAdded(const QString &filePath);
    void fileRemoved(const QString &filePath, int index);
    void fileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo);
    void fileModified(const QString &filePath);
    void dirAdded(const QString &dirPath);
    void dirRemoved(const QString &dirPath, int index);
    void dirRenamed(const QString &dirPath, int indexFrom, const QString &toPath, int indexTo);
    void imageReady(std::shared_ptr<Image> img, const QString &path);
    // No document could be built; reason says why in a few words ("file missing", ...).
    void loadFailed(const QString &path, const QString &reason);
    void imageUpdated(const QString &filePath);
    // The full picture of path's cached document, asked for by loadFull, is made.
    void fullImageReady(const QString &filePath);
    // Declared for the views; the model never emits it.
    void indexChanged(int oldIndex, int index);

protected:
    // Handles the events that piled up during a file operation. Keyboard and mouse input waits:
    // a key press handled here could start another file operation in the middle of this one.
    virtual void processPendingEvents(QEventLoop::ProcessEventsFlags flags);

private slots:
    void onImageReady(std::shared_ptr<Image> img, const QString &path);
    void onSortingChanged();
    void onFileAdded(const QString &filePath);
    void onFileRemoved(const QString &filePath, int index);
    void onFileRenamed(const QString &fromPath, int indexFrom, const QString &toPath, int indexTo);
    void onFileModified(const QString &filePath);

private:
    // A file copied or moved into destDirectory: when that is the open folder, the file is
    // listed or re-read there; returns its listed path, or "".
    QString takeTransferredFile(const QString &path, const QString &destDirectory);
    // A file of the open folder the program wrote: listed or re-read, its cached document gone.
    void takeWrittenFile(const QString &target);
    // saveFile with the save to run on the document and its normalised destination.
    bool saveFileWith(const QString &path, const QString &destPath,
                      const std::function<bool(Image &document, const QString &dest)> &save);

    // Makes path the one whose full picture is wanted, and takes back a full decode of another
    // path that has not started.
    void wantFullOf(const QString &path);
    // wantFullOf, and lets every cached document but the one of path go back to its reduced
    // picture.
    void keepFullOnly(const QString &path);

    std::unique_ptr<Scaler> m_scaler;
    DirectoryManager m_manager;
    Loader m_loader;
    ImageCache m_cache;
    // Full decodes, one at a time, beside the loader's pool so that preloads are not held up.
    std::unique_ptr<QThreadPool> m_fullPool;
    // The path whose full picture is wanted, and its decode not yet started.
    QString m_fullPath;
    BackgroundTask *m_fullTask = nullptr;
    // The path of the build begun by loadAhead, until a load asks for a path.
    QString m_aheadPath;
    std::shared_ptr<std::atomic<bool>> m_fullStarted;
};
