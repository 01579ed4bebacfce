#pragma once

#include "model/documents/image.h"

#include <QSemaphore>

#include <memory>

// One entry of the document cache: the cache's share of a document and a lock with one
// resource, taken while the entry is reserved or being removed.
class ImageCacheItem
{
public:
    ImageCacheItem();
    explicit ImageCacheItem(std::shared_ptr<Image> image);
    ~ImageCacheItem();

    ImageCacheItem(const ImageCacheItem &) = delete;
    ImageCacheItem &operator=(const ImageCacheItem &) = delete;

    // Waits while the entry is reserved.
    void lock();
    void unlock();
    int available() const;
    std::shared_ptr<Image> image() const { return m_document; }

private:
    std::shared_ptr<Image> m_document;
    std::unique_ptr<QSemaphore> m_semaphore;
};
