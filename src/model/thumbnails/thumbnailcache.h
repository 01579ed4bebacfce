#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

// Finished thumbnails kept as PNG files in one flat folder, one file per thumbnail id, so that a
// folder opened again shows its thumbnails without decoding the sources. Every operation works
// on the folder opened once at construction, so all worker threads of a thumbnail maker may use
// one cache at once.
//
// The thumbnails show the user's pictures, and the folder's name is known to every local user:
// the cache is only used in a real folder (not a link) that belongs to the user, made private to
// them. Any other folder turns the disk cache off for the cache's lifetime, with a warning: every
// write and read then does nothing, and thumbnails are made afresh each time.
class ThumbnailCache : public QObject
{
    Q_OBJECT

public:
    // Takes the folder from the settings store: GUI thread only.
    explicit ThumbnailCache(QObject *parent = nullptr);
    // Uses dir, made (private) when it is missing, tightened to the user alone when it is the
    // user's own.
    explicit ThumbnailCache(const QString &dir, QObject *parent = nullptr);
    ~ThumbnailCache() override;

    // False when the folder was refused or could not be opened.
    bool isEnabled() const { return m_folder >= 0; }
    QString dir() const { return m_dir; }
    QString thumbnailPath(const QString &id) const;
    // Writes the image as PNG with its text entries into a new file of the user's alone, which
    // then replaces the file of that id in one step: a reader never sees half a thumbnail, and
    // whatever was planted at the name (a link included) is replaced, never written through. A
    // failed write leaves any older file in place and is logged; false then.
    bool saveThumbnail(const QImage *image, const QString &id) const;
    // The stored image with its text entries; null when the file is missing, not a regular file,
    // unreadable or does not load. With a valid maxSize, a file whose picture is wider or taller
    // is refused with a warning, before its pixels are inflated: no thumbnail is ever that big,
    // so it was planted or is damaged.
    std::unique_ptr<QImage> readThumbnail(const QString &id, QSize maxSize = QSize()) const;
    bool exists(const QString &id) const;

    // Bytes held by the regular files in dir and its subfolders. Links are never followed, so a
    // link to a folder elsewhere (or to the folder itself) adds nothing; a missing folder is 0.
    // Runs on any thread; gives up with -1 once cancelled is set.
    static qint64 folderSize(const QString &dir, const std::atomic_bool *cancelled = nullptr);
    // Removes the thumbnails (and unfinished writes) lying directly in dir: only regular files
    // named the way this cache names its files. Links, subfolders and other files stay, nothing
    // is followed through a link and no permission is changed. Returns the number removed.
    static int removeThumbnails(const QString &dir);

private:
    QString m_dir; // ends with "/"
    int m_folder = -1; // the open folder, or -1 when the disk cache is off
};
