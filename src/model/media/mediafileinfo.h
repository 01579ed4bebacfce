#pragma once

#include "model/media/documentkind.h"
#include "model/media/mediakinds.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QMimeType>
#include <QPair>
#include <QString>
#include <QStringList>

// What the program knows about one file: its file-system facts, the MIME type sniffed from its
// content, its document kind, the image-format name Qt's readers decode it with and its EXIF
// orientation. Classification runs once, in the constructor; the orientation and the information
// entries shown by the image-information overlay are read on first request and kept.
class MediaFileInfo
{
public:
    // Reads which kinds are recognised from the settings when path is a file: GUI thread only.
    explicit MediaFileInfo(const QString &path);
    // For any thread: kinds is what the settings said when the work was handed out.
    MediaFileInfo(const QString &path, const MediaKinds &kinds);

    DocumentKind type() const { return m_type; }
    QString format() const { return m_format; }
    // The orientation as QImageIOHandler::Transformations; applied by whoever decodes the image.
    // Only a decoder needs it (a thumbnail served from the disk cache or a listing that only
    // wants the kind does not), so the file's header is read on the first call, where the
    // decoding happens: a file changed after the constructor gives the orientation it has then.
    // Like exifSummary(), not meant for first calls from two threads at once.
    int exifTransformation() const;
    QMimeType mimeType() const { return m_mimeType; }
    // (label, value) entries in display order: four file entries, then the EXIF summary.
    QList<QPair<QString, QString>> exifSummary();

    QString absoluteFilePath() const { return m_fileInfo.absoluteFilePath(); }
    QString absolutePath() const { return m_fileInfo.absolutePath(); }
    QString fileName() const { return m_fileInfo.fileName(); }
    QString baseName() const { return m_fileInfo.baseName(); }
    qint64 fileSize() const { return m_fileInfo.size(); }
    QDateTime lastModified() const;
    // Renews the file-system facts only; kind, format and summary stay as first found.
    void refresh() { m_fileInfo.refresh(); }

    // True when the PNG file at path carries an animation control chunk (acTL) before its
    // first image data chunk (IDAT).
    static bool isAnimatedPng(const QString &path);
    // True when the WebP file at path starts with an extended header whose animation flag is set.
    static bool isAnimatedWebp(const QString &path);

private:
    void detectType(const MediaKinds &kinds);
    void readExifTransformation() const;
    void readExifSummary();

    QFileInfo m_fileInfo;
    DocumentKind m_type = DocumentKind::None;
    mutable int m_exifTransformation = 0;
    mutable bool m_exifTransformationRead = false;
    QString m_format;
    bool m_exifLoaded = false;
    QList<QPair<QString, QString>> m_exifSummary;
    QMimeType m_mimeType;
};

// Suffixes of camera RAW files, lower case.
extern const QStringList rawCameraSuffixes;
// True when the suffix of path is one of rawCameraSuffixes, in any letter case.
bool isRawCameraFile(const QString &path);
