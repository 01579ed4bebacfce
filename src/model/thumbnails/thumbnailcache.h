#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

// Finished thumbnails kept as PNG files in one flat folder, one file per thumbnail id, so that a
// folder opened again shows its thumbnails without decoding the sources. Every operation only
// reads the folder name and touches files, so all worker threads of a thumbnail maker may use one
// cache at once.
class ThumbnailCache : public QObject
{
    Q_OBJECT

public:
    // Takes the folder from the settings store. The folder is made private to the user: the
    // thumbnails show the user's pictures.
    explicit ThumbnailCache(QObject *parent = nullptr);

    QString dir() const { return m_dir; }
    QString thumbnailPath(const QString &id) const;
    // Writes the image as PNG with its text entries. The file is replaced in one step, so a
    // reader never sees half a thumbnail; a failed write leaves any older file in place and is
    // not reported.
    void saveThumbnail(const QImage *image, const QString &id) const;
    // The stored image with its text entries; null when the file is missing, unreadable or
    // does not load.
    std::unique_ptr<QImage> readThumbnail(const QString &id) const;
    bool exists(const QString &id) const;

private:
    QString m_dir; // ends with "/"
};
