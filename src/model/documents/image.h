#pragma once

#include "model/media/documentkind.h"
#include "model/media/mediafileinfo.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

// One opened file, ready to be shown. A document makes its one load attempt in its
// constructor; afterwards it holds its picture, or none when the attempt failed. Documents
// travel as std::shared_ptr<Image> between the loader's threads, the cache and the GUI thread.
class Image
{
public:
    // Takes over the file information; the path becomes its absolute file path.
    explicit Image(std::unique_ptr<MediaFileInfo> info);
    // Builds its own file information and keeps the path exactly as given.
    explicit Image(const QString &path);
    virtual ~Image();

    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    // The current picture as a new pixmap; the caller owns it. Call on the GUI thread.
    virtual std::unique_ptr<QPixmap> createPixmap() const = 0;
    virtual std::shared_ptr<const QImage> currentImage() const = 0;
    virtual int height() const = 0;
    virtual int width() const = 0;
    virtual QSize size() const = 0;
    // Writes the current picture over the document's own file.
    virtual bool save() = 0;
    virtual bool save(const QString &destPath) = 0;
    // The one load attempt; does nothing once the document is loaded.
    virtual void load() = 0;

    QString filePath() const { return m_path; }
    bool isLoaded() const { return m_loaded; }
    bool isEdited() const { return m_edited; }
    DocumentKind type() const { return m_info->type(); }
    QString fileName() const { return m_info->fileName(); }
    QString baseName() const { return m_info->baseName(); }
    qint64 fileSize() const { return m_info->fileSize(); }
    QDateTime lastModified() const { return m_info->lastModified(); }
    QList<QPair<QString, QString>> exifSummary() { return m_info->exifSummary(); }

protected:
    std::unique_ptr<MediaFileInfo> m_info;
    bool m_loaded = false;
    bool m_edited = false;
    QString m_path;
};
