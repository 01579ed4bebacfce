#include "model/documents/imagecache.h"

ImageCache::ImageCache() = default;

ImageCache::~ImageCache()
{
    clear();
}

bool ImageCache::contains(const QString &path) const
{
    return m_items.contains(path);
}

std::shared_ptr<Image> ImageCache::get(const QString &path) const
{
    ImageCacheItem *item = m_items.value(path, nullptr);
    return item ? item->image() : nullptr;
}

bool ImageCache::insert(std::shared_ptr<Image> image)
{
    if (!image)
        return true;
    const QString key = image->filePath();
    if (m_items.contains(key))
        return false;
    m_items.insert(key, new ImageCacheItem(std::move(image)));
    return true;
}

void ImageCache::remove(const QString &path)
{
    const auto it = m_items.find(path);
    if (it == m_items.end())
        return;
    ImageCacheItem *item = it.value();
    item->lock();
    m_items.erase(it);
    delete item;
}

void ImageCache::clear()
{
    const QStringList paths = m_items.keys();
    for (const QString &path : paths)
        remove(path);
}

void ImageCache::trimTo(const QStringList &keep)
{
    const QStringList paths = m_items.keys();
    for (const QString &path : paths) {
        // An empty string in keep stands for "no neighbour" and keeps nothing.
        if (path.isEmpty() || !keep.contains(path))
            remove(path);
    }
}

bool ImageCache::reserve(const QString &path)
{
    ImageCacheItem *item = m_items.value(path, nullptr);
    if (!item)
        return false;
    item->lock();
    return true;
}

bool ImageCache::release(const QString &path)
{
    ImageCacheItem *item = m_items.value(path, nullptr);
    if (!item)
        return false;
    item->unlock();
    return true;
}

QStringList ImageCache::keys() const
{
    return m_items.keys();
}
