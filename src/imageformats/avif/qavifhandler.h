#pragma once

#include <QByteArray>
#include <QImageIOHandler>

struct avifDecoder;

// Reads AVIF still pictures and sequences through libavif. The picture size and the frame count
// are checked against the readers' limits before anything is decoded; the file's rotation and
// mirroring are applied to the pixels, and no further transformation is offered.
// Writes still pictures (AvifEncoder) at the Quality option, 0 to 100.
class QAVIFHandler : public QImageIOHandler
{
public:
    QAVIFHandler();
    ~QAVIFHandler() override;
    QAVIFHandler(const QAVIFHandler &) = delete;
    QAVIFHandler &operator=(const QAVIFHandler &) = delete;

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;
    void setOption(ImageOption option, const QVariant &value) override;
    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;
    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

    // True when the data starts with an ISO-BMFF "ftyp" box of brand avif or avis.
    static bool hasAvifBrand(QIODevice *device);

    // Sequences with more frames than this are refused.
    static constexpr quint32 maxFrames = 10000;

private:
    bool ensureParsed() const;

    mutable avifDecoder *m_decoder = nullptr;
    mutable QByteArray m_data;
    mutable bool m_parsed = false;
    mutable bool m_failed = false;
    int m_current = -1; // the frame last decoded
    int m_quality = -1;  // for writing; below 0 the default
};
