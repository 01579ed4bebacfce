#pragma once

#include <QImageIOHandler>

// Reads the merged picture of Photoshop files (PSD, and PSB, the large document format); layers,
// masks and resources are skipped. Every length the file declares is checked against the bytes
// that remain and against the readers' allocation limit before anything is allocated for it.
class QPsdHandler : public QImageIOHandler
{
public:
    ~QPsdHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;

    static bool psdHasSignature(QIODevice *device);
};
