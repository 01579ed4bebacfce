/*
 * Declares the image handler that plays animated PNG frames through the reader, tracking the next
 * frame's index and the last read frame's delay.
 */
#pragma once

#include <QImageIOHandler>

#include <memory>

class ApngReader;

// Serves an animated PNG to QImageReader and QMovie one frame at a time.
class ApngImageHandler : public QImageIOHandler
{
public:
    ApngImageHandler();
    ~ApngImageHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;
    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

private:
    bool open() const;

    std::unique_ptr<ApngReader> m_reader;
    // Index of the frame the next read returns.
    int m_index = 0;
    // Index whose delay m_lastDelayMs holds; -1 until the first read.
    int m_lastRead = -1;
    int m_lastDelayMs = 0;
};
