#pragma once

#include "model/documents/image.h"

#include <QMovie>

// An animated image. A movie only advances on the thread that made it, so the document holds
// a ready QMovie only when it was built on the GUI thread; built on a loader thread it keeps
// just the frame size and count, and takeMovie() makes the movie on the caller's thread.
class ImageAnimated : public Image
{
public:
    explicit ImageAnimated(std::unique_ptr<MediaFileInfo> info);
    explicit ImageAnimated(const QString &path);
    ~ImageAnimated() override;

    // The first frame, read afresh from the file.
    std::unique_ptr<QPixmap> createPixmap() const override;
    std::shared_ptr<const QImage> currentImage() const override;
    int height() const override;
    int width() const override;
    QSize size() const override;
    bool save() override;
    // Copies the file; an existing destination is not replaced.
    bool save(const QString &destPath) override;
    void load() override;

    // The movie, owned by the caller from now on and belonging to the caller's thread; a second
    // call builds a fresh one.
    std::unique_ptr<QMovie> takeMovie();
    int frameCount() const { return m_frameCount; }

private:
    std::unique_ptr<QMovie> createMovie();
    void loadMovie();
    void dropMovie();

    QSize m_frameSize = QSize(0, 0);
    int m_frameCount = 0;
    std::unique_ptr<QMovie> m_movie;
};
