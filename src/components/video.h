#pragma once

#include "image.h"

// A video file. Playback goes by the path; the document only holds the first usable frame,
// for the clipboard and for printing. Without such a frame it stays unloaded.
class Video : public Image
{
public:
    explicit Video(std::unique_ptr<MediaFileInfo> info);
    explicit Video(const QString &path);
    ~Video() override;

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
    std::shared_ptr<const QImage> m_frameImage;
};
