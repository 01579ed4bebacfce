#include "imageformats/avif/qavifplugin.h"

#include "imageformats/avif/avifencoder.h"
#include "imageformats/avif/qavifhandler.h"

QImageIOPlugin::Capabilities QAVIFPlugin::capabilities(QIODevice *device,
                                                       const QByteArray &format) const
{
    // Still pictures are written, sequences are not; and only where libavif can encode, so that
    // the list of formats offered for saving holds "avif" only when saving one works.
    if (format == "avif")
        return AvifEncoder::isAvailable() ? CanRead | CanWrite : CanRead;
    if (format == "avifs")
        return CanRead;
    if (!format.isEmpty() || !device || !device->isOpen() || !device->isReadable())
        return {};
    return QAVIFHandler::hasAvifBrand(device) ? CanRead : Capabilities();
}

QImageIOHandler *QAVIFPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new QAVIFHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
