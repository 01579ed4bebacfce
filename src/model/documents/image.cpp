/*
 * Builds a document's file information and path, and tells whether a destination path names the
 * document's own file.
 */
#include "model/documents/image.h"

#include <QDir>
#include <QFileInfo>

Image::Image(std::unique_ptr<MediaFileInfo> info)
    : m_info(info ? std::move(info) : std::make_unique<MediaFileInfo>(QString()))
{
    m_path = m_info->absoluteFilePath();
}

Image::Image(const QString &path)
    : m_info(std::make_unique<MediaFileInfo>(path))
    , m_path(path)
{
}

Image::~Image() = default;

bool Image::isOwnFile(const QString &destPath) const
{
    if (QDir::cleanPath(QFileInfo(destPath).absoluteFilePath()) == m_path)
        return true;
    // canonicalFilePath() is empty for a missing file; the check keeps two missing paths from
    // counting as one file.
    const QString canonical = QFileInfo(m_path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(destPath).canonicalFilePath();
}
