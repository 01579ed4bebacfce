#pragma once

#include "model/documents/image.h"

#include <memory>

// One entry of the document cache: the cache's share of a document, how many reservations hold
// the entry, and whether a removal waits for them to end.
class ImageCacheItem
{
public:
    explicit ImageCacheItem(std::shared_ptr<Image> image);
    ~ImageCacheItem();

    ImageCacheItem(const ImageCacheItem &) = delete;
    ImageCacheItem &operator=(const ImageCacheItem &) = delete;

    std::shared_ptr<Image> image() const { return m_document; }

    void reserve() { ++m_reservations; }
    // False when the entry was not reserved.
    bool release();
    bool isReserved() const { return m_reservations > 0; }

    bool isRemovalPending() const { return m_removalPending; }
    void setRemovalPending() { m_removalPending = true; }

private:
    std::shared_ptr<Image> m_document;
    int m_reservations = 0;
    bool m_removalPending = false;
};
