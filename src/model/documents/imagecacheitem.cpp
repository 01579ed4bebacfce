#include "model/documents/imagecacheitem.h"

ImageCacheItem::ImageCacheItem()
    : m_semaphore(std::make_unique<QSemaphore>(1))
{
}

ImageCacheItem::ImageCacheItem(std::shared_ptr<Image> image)
    : m_document(std::move(image))
    , m_semaphore(std::make_unique<QSemaphore>(1))
{
}

ImageCacheItem::~ImageCacheItem() = default;

void ImageCacheItem::lock()
{
    m_semaphore->acquire();
}

void ImageCacheItem::unlock()
{
    m_semaphore->release();
}

int ImageCacheItem::available() const
{
    return m_semaphore->available();
}
