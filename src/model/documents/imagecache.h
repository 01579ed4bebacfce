#pragma once

#include "model/documents/imagecacheitem.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// The built documents of the open folder, by absolute file path. The cache decides nothing
// about what stays: its owner inserts, removes and trims. Removing an entry drops only the
// cache's share of the document; whoever else holds it keeps it. Used on the GUI thread only,
// so nothing in it ever waits.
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
    // A reserved entry stays until its last reservation is released, and goes then.
    void remove(const QString &path);
    // Removes every entry, reserved or not.
    void clear();
    // Removes every entry whose path is not in keep (reserved ones when released).
    void trimTo(const QStringList &keep);
    // Keeps the entry through removals until release; reservations count. False when absent.
    bool reserve(const QString &path);
    // Ends one reservation, and with the last one a removal asked for meanwhile. False when
    // the path is absent or not reserved.
    bool release(const QString &path);
    QStringList keys() const;

private:
    std::map<QString, std::unique_ptr<ImageCacheItem>> m_items;
};
