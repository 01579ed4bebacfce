/*
 * Keeps the picture a subclass's load() hands to setPicture as a shared read-only image, and gives
 * it out as an image or a pixmap.
 */
#include "model/documents/picturedocument.h"

PictureDocument::~PictureDocument() = default;

void PictureDocument::setPicture(const QImage &picture)
{
    m_picture = std::make_shared<const QImage>(picture);
    // Once set, Pdf::load() returns at once on later calls.
    m_loaded = true;
}

std::unique_ptr<QPixmap> PictureDocument::createPixmap() const
{
    auto pixmap = std::make_unique<QPixmap>();
    // Before a picture is set, the pixmap is returned null rather than missing.
    if (m_picture)
        pixmap->convertFromImage(*m_picture, Qt::NoFormatConversion);
    return pixmap;
}

std::shared_ptr<const QImage> PictureDocument::currentImage() const
{
    return m_picture;
}

int PictureDocument::height() const
{
    return 0;
}

int PictureDocument::width() const
{
    return 0;
}

QSize PictureDocument::size() const
{
    return QSize(0, 0);
}

bool PictureDocument::save()
{
    return false;
}

bool PictureDocument::save(const QString &)
{
    return false;
}
