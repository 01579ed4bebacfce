#pragma once

#include <QImageIOHandler>

#include <QSize>

#include <memory>

struct heif_image_handle;

struct HeifReadState;

// Reads HEIF and HEIC files through libheif. The file's top-level images are the frames of an
// animation that starts at the primary image, so a plain read gives the primary image. libheif
// applies the image's own rotation, mirroring and crop; the handler offers no transformation of
// its own, so the picture is turned exactly once. A scaled read that one of the picture's
// thumbnails covers, in the picture's shape, decodes that thumbnail instead; the description
// names the largest such read (see imageformats/reducedpreview.h).
class QHeifHandler : public QImageIOHandler
{
public:
    QHeifHandler();
    ~QHeifHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;
    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

    // 1 "mif1" (heif), 2 "msf1" (heifs), 3 "heic"/"heix" (heic), 4 "hevc"/"hevx" (heics); 0 for
    // anything else. Peeks without consuming.
    static int heifBrandFormat(QIODevice *device);

private:
    void loadContext() const;
    // The handle of the picture the reader is at; null when there is none.
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)> currentHandle() const;

    mutable std::unique_ptr<HeifReadState> m_readState;
    int m_quality = 50;
    QSize m_scaledSize;
};
