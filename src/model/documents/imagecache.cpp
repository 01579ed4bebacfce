/*
 * Keeps documents in a map keyed by file path, each in an item that counts its reservations.
 * Removing or trimming away a reserved entry only marks it for removal. The release that ends its
 * last reservation then erases it.
 */
#include "model/documents/imagecache.h"

ImageCache::ImageCache() = default;

ImageCache::~ImageCache() = default;

bool ImageCache::contains(const QString &path) const
{
    return m_items.count(path) > 0;
}

std::shared_ptr<Image> ImageCache::get(const QString &path) const
{
    const auto it = m_items.find(path);
    return it != m_items.end() ? it->second->image() : nullptr;
}

bool ImageCache::insert(std::shared_ptr<Image> image)
{
    if (!image)
        return true;
    const QString key = image->filePath();
    if (m_items.count(key) > 0)
        return false;
    m_items.emplace(key, std::make_unique<ImageCacheItem>(std::move(image)));
    return true;
}

void ImageCache::remove(const QString &path)
{
    const auto it = m_items.find(path);
    if (it == m_items.end())
        return;
    // Waiting for the release here would wait for the caller itself: the removal is put off.
    if (it->second->isReserved()) {
        it->second->setRemovalPending();
        return;
    }
    m_items.erase(it);
}

void ImageCache::clear()
{
    // Reserved entries go too, with no removal marked: only the cache's share of each document is
    // dropped.
    m_items.clear();
}

void ImageCache::trimTo(const QStringList &keep)
{
    // Erasing returns the next iterator, so the loop advances by itself only past entries it keeps
    // or marks.
    for (auto it = m_items.begin(); it != m_items.end();) {
        const QString &path = it->first;
        // An empty string in keep stands for "no neighbour" and keeps nothing.
        if (path.isEmpty() || !keep.contains(path)) {
            if (it->second->isReserved()) {
                it->second->setRemovalPending();
            } else {
                it = m_items.erase(it);
                continue;
            }
        }
        ++it;
    }
}

bool ImageCache::reserve(const QString &path)
{
    const auto it = m_items.find(path);
    if (it == m_items.end())
        return false;
    it->second->reserve();
    return true;
}

bool ImageCache::release(const QString &path)
{
    const auto it = m_items.find(path);
    if (it == m_items.end() || !it->second->release())
        return false;
    // The item's release() fails for an entry not reserved. Once no reservation is left, a removal
    // asked for meanwhile is carried out here.
    if (!it->second->isReserved() && it->second->isRemovalPending())
        m_items.erase(it);
    return true;
}

QStringList ImageCache::keys() const
{
    QStringList paths;
    // The map is ordered, so the keys come in path order.
    paths.reserve(qsizetype(m_items.size()));
    for (const auto &[path, item] : m_items)
        paths << path;
    return paths;
}
