/*
 * Holds the cache's shared document and counts reservations down, never letting the count drop
 * below zero.
 */
#include "model/documents/imagecacheitem.h"

ImageCacheItem::ImageCacheItem(std::shared_ptr<Image> image)
    : m_document(std::move(image))
{
}

ImageCacheItem::~ImageCacheItem() = default;

bool ImageCacheItem::release()
{
    // Releasing an unreserved entry changes nothing and reports false.
    if (m_reservations == 0)
        return false;
    --m_reservations;
    return true;
}
