#pragma once

#include "model/documents/image.h"

#include <memory>

// A document that loads nothing: for tests of the cache and the loader, which only care about
// a document's path and identity. A path that names no file needs no settings store.
class FakeDocument : public Image
{
public:
    explicit FakeDocument(const QString &path)
        : Image(path)
    {
    }

    std::unique_ptr<QPixmap> createPixmap() const override { return std::make_unique<QPixmap>(); }
    std::shared_ptr<const QImage> currentImage() const override { return {}; }
    int height() const override { return 0; }
    int width() const override { return 0; }
    QSize size() const override { return {0, 0}; }
    bool save() override { return false; }
    bool save(const QString &) override { return false; }
    void load() override { m_loaded = true; }
};

// A fake document shared the way the cache and the loader hold documents.
inline std::shared_ptr<Image> fakeDocument(const QString &path)
{
    auto document = std::make_shared<FakeDocument>(path);
    document->load();
    return document;
}
