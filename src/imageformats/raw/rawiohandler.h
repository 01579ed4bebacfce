#pragma once

#include <QImageIOHandler>
#include <QSize>

#include <memory>

struct RawHandlerState;

// Reads camera RAW files through LibRaw: the developed raw data, upright, at its developed size.
// A scaled read that the camera's embedded preview covers, in the picture's own shape, comes from
// the preview instead (thumbnails and first views stay cheap); the description names the largest
// such read (see imageformats/reducedpreview.h).
class RawIOHandler : public QImageIOHandler
{
public:
    RawIOHandler();
    ~RawIOHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;

    // The format names the plugin answers for, lower case.
    static const QList<QByteArray> &formatSuffixes();

    // True when the device starts like a camera RAW file (TIFF-based, Canon CRW/CR3, Fuji,
    // Minolta, Sigma) and is small enough to be read whole: the content probe asks this before
    // it hands a file to LibRaw, so an unknown file is not read into memory for nothing.
    static bool hasRawSignature(QIODevice *device);

    // Asks LibRaw whether it can open the device's data (readable, not sequential, signature
    // and size checked first). The device position is kept.
    static bool probe(QIODevice *device);

    // The largest file read into memory for LibRaw.
    static constexpr qint64 maxFileBytes = qint64(512) * 1024 * 1024;

private:
    std::unique_ptr<RawHandlerState> m_state;
};
