/*
 * Tells Qt what the HEIF plugin can do and makes its handler. A known key with no device claims
 * both reading and writing, while an unknown non-empty key claims nothing.
 */
#include "imageformats/heif/qheifplugin.h"

#include "imageformats/heif/qheifhandler.h"

QImageIOPlugin::Capabilities QHeifPlugin::capabilities(QIODevice *device,
                                                       const QByteArray &format) const
{
    static const QList<QByteArray> keys = {"heic", "heics", "heif", "heifs", "hif"};
    const bool known = keys.contains(format);
    if (known && !device)
        return CanRead | CanWrite;
    if (!format.isEmpty() && !known)
        return {};
    if (!device)
        return {};
    Capabilities capabilities;
    // Reading needs a recognised HEIF brand; heifBrandFormat only peeks, so the device position
    // stays where the handler expects it.
    if (device->isReadable() && QHeifHandler::heifBrandFormat(device) != 0)
        capabilities |= CanRead;
    if (device->isWritable())
        capabilities |= CanWrite;
    return capabilities;
}

QImageIOHandler *QHeifPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new QHeifHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
