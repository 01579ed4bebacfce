/*
 * Registers the PSD reader: the format names "psd" and "psb" are claimed outright, and an unnamed
 * format is claimed only when the device's data starts with a PSD signature. Each handler it
 * creates reads from the given device under the given format name.
 */
#include "imageformats/psd/qpsdplugin.h"

#include "imageformats/psd/qpsdhandler.h"

QImageIOPlugin::Capabilities QPsdPlugin::capabilities(QIODevice *device,
                                                      const QByteArray &format) const
{
    if (format == "psd" || format == "psb")
        return CanRead;
    // Any other explicit name, or a device that is missing, closed or unreadable, gets no
    // capability and is never peeked at.
    if (!format.isEmpty() || !device || !device->isOpen() || !device->isReadable())
        return {};
    return QPsdHandler::psdHasSignature(device) ? CanRead : Capabilities();
}

QImageIOHandler *QPsdPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new QPsdHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
