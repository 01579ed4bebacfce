#pragma once

#include "image.h"

// A PDF file, shown as the picture of its first page at one pixel per point. A file that Qt
// PDF cannot open (damaged, or locked by a password) stays unloaded, without a picture.
class Pdf : public Image
{
public:
    explicit Pdf(std::unique_ptr<MediaFileInfo> info);
    explicit Pdf(const QString &path);
    ~Pdf() override;

    std::unique_ptr<QPixmap> createPixmap() const override;
    std::shared_ptr<const QImage> currentImage() const override;
    // The document has no size of its own: 0 and 0 x 0.
    int height() const override;
    int width() const override;
    QSize size() const override;
    bool save() override;
    bool save(const QString &destPath) override;
    void load() override;

private:
    QSize m_size = QSize(0, 0);
    std::shared_ptr<const QImage> m_pageImage;
};
