/*
 * Holds a thumbnail's data, noting alpha once; a null pixmap counts as having none.
 */
#include "model/thumbnails/thumbnail.h"

Thumbnail::Thumbnail(const QString &name, const QString &label, int size, std::shared_ptr<QPixmap> pixmap)
    : m_name(name)
    , m_label(label)
    , m_size(size)
    , m_pixmap(std::move(pixmap))
    , m_hasAlphaChannel(m_pixmap && m_pixmap->hasAlphaChannel())
{
}
