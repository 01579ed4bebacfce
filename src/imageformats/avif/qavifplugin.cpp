#include "imageformats/avif/qavifplugin.h"

#include "imageformats/avif/qavifhandler.h"

QImageIOPlugin::Capabilities QAVIFPlugin::capabilities(QIODevice *device,
                                                       const QByteArray &format) const
{
    if (format == "avif" || format == "avifs")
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
