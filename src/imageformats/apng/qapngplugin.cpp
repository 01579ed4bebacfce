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
    // A plain PNG stays with Qt's own reader: only an animation (acTL before IDAT) is claimed,
    // and a PNG with a chunk that declares more than the file holds, which Qt's reader would
    // hand to libpng to allocate what it declares. This reader reads such a file only as far
    // as its chunks hold together: the picture where its data comes before the damage,
    // nothing otherwise. Qt asks the plugins keyed "png" before its own reader of the format,
    // whoever reads a PNG (a file, a thumbnail, a PNG inside an icon), so no PNG reaches
    // libpng unchecked.
    if (!device || !device->isOpen() || !device->isReadable() || !ApngReader::hasPngSignature(device))
        return {};
    if (device->isSequential())
        return ApngReader::isAnimatedPng(device) ? CanRead : Capabilities();
    const ApngReader::Outline outline = ApngReader::outlineOf(device);
    return outline.animated || outline.declaresMoreThanHeld ? CanRead : Capabilities();
}

QImageIOHandler *QApngPlugin::create(QIODevice *device, const QByteArray &format) const
{
    // Qt asks capabilities() before it creates a handler; the walk it makes over a PNG's chunks
    // is not made twice. The handler reads a still PNG too, should it be given one.
    if (!device || (!format.isEmpty() && format != "png" && format != "apng"))
        return nullptr;
    auto *handler = new ApngImageHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
