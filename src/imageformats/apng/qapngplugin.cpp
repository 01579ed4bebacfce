#include "imageformats/apng/qapngplugin.h"

#include "imageformats/apng/apngimagehandler.h"
#include "imageformats/apng/apngreader.h"

QImageIOPlugin::Capabilities QApngPlugin::capabilities(QIODevice *device,
                                                       const QByteArray &format) const
{
    if (format == "apng")
        return CanRead;
    if (!format.isEmpty() && format != "png")
        return {};
    // A plain PNG stays with Qt's own reader: only an animation (acTL before IDAT) is claimed.
    if (!device || !device->isOpen() || !device->isReadable())
        return {};
    return ApngReader::isAnimatedPng(device) ? CanRead : Capabilities();
}

QImageIOHandler *QApngPlugin::create(QIODevice *device, const QByteArray &format) const
{
    if (!device || !(capabilities(device, format) & CanRead))
        return nullptr;
    auto *handler = new ApngImageHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
