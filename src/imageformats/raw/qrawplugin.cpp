/*
 * Registers the camera RAW reader: the formats are claimed by name, or by content through a
 * signature and LibRaw probe, and each created handler is bound to the device and format.
 */
#include "imageformats/raw/qrawplugin.h"

#include "imageformats/raw/rawiohandler.h"

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice *device,
                                                      const QByteArray &format) const
{
    // TIFF names are claimed as well, so LibRaw decides them in canRead without the signature
    // test.
    if (RawIOHandler::formatSuffixes().contains(format) || format == "tif" || format == "tiff")
        return CanRead;
    if (!format.isEmpty() || !device || !device->isReadable())
        return {};
    // The probe checks the signature and size cap first and keeps the device position.
    return RawIOHandler::probe(device) ? CanRead : Capabilities();
}

QImageIOHandler *QRawPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new RawIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
