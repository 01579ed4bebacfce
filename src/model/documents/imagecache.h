#pragma once

#include "model/documents/imagecacheitem.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// The built documents of the open folder, by absolute file path. The cache decides nothing
// about what stays: its owner inserts, removes and trims. Removing an entry drops only the
// cache's share of the document; whoever else holds it keeps it. Used on the GUI thread.
class ImageCache
{
public:
    ImageCache();
    ~ImageCache();

    ImageCache(const ImageCache &) = delete;
    ImageCache &operator=(const ImageCache &) = delete;

    bool contains(const QString &path) const;
    // Empty when the path is not cached.
    std::shared_ptr<Image> get(const QString &path) const;
    // Keys the document by its file path. An empty pointer changes nothing and answers true; a
    // path already cached keeps its first document and answers false.
    bool insert(std::shared_ptr<Image> image);
    // Waits while the entry is reserved.
    void remove(const QString &path);
    void clear();
    // Removes every entry whose path is not in keep.
    void trimTo(const QStringList &keep);
    // Takes the entry's lock, so that its removal waits until release; false when absent.
    bool reserve(const QString &path);
    bool release(const QString &path);
    QStringList keys() const;

private:
    QMap<QString, ImageCacheItem *> m_items;
};
