#pragma once

#include "model/documents/image.h"

// A document that is shown through one picture made from the file (a PDF's first page, a
// video's first usable frame) but has no size of its own and cannot be saved. Subclasses make
// the picture in load() and hand it over with setPicture.
class PictureDocument : public Image
{
public:
    using Image::Image;
    ~PictureDocument() override;

    std::unique_ptr<QPixmap> createPixmap() const override;
    std::shared_ptr<const QImage> currentImage() const override;
    // The document has no size of its own: 0 and 0 x 0.
    int height() const override;
    int width() const override;
    QSize size() const override;
    bool save() override;
    bool save(const QString &destPath) override;

protected:
    // Keeps the picture and marks the document loaded.
    void setPicture(const QImage &picture);

private:
    std::shared_ptr<const QImage> m_picture;
};
