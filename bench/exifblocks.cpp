// The save of a small photograph turned by 90 degrees, with its EXIF block crafted or ordinary,
// one save per process so that peak memory can be measured from outside (bench/exifblocks.sh).
// Usage: bench_exifblocks make DIR [BLOCK...]  writes into DIR 203 x 128 JPEGs, each with one
//                                              EXIF block of 65,000 bytes: ordinary.jpg (an
//                                              ordinary block, orientation 6), grid.jpg and
//                                              grid-turned.jpg (CraftedExif::shortLinkGrid,
//                                              without an orientation and with 6), chain.jpg
//                                              (CraftedExif::overlappingChain), and one
//                                              <name>.jpg for each BLOCK file (a TIFF block as
//                                              the EXIF fuzzer takes it)
//        bench_exifblocks save FILE            opens FILE, turns it and saves it over itself;
//                                              prints "outcome <saved|refused>", what the save
//                                              could not read or carry ("unread <n>", "left
//                                              <n>") and "seconds <s>" (the turn and the save)
#include "benchsupport.h"
#include "common/craftedexif.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/metadata/photometadata.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

constexpr qsizetype kBlockSize = 65000;
const QByteArray kExifHeader("Exif\0\0", 6);

// A 203 x 128 picture with some detail, as a baseline JPEG at quality 90.
QByteArray picture()
{
    QImage image(203, 128, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(40, 90, 160));
    for (int i = 0; i < 24; ++i)
        painter.fillRect(i * 9, (i * 37) % 100, 30, 20, QColor::fromHsv((i * 47) % 360, 180, 220));
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    return writer.write(image) ? buffer.data() : QByteArray();
}

bool writeWithBlock(const QString &path, const QByteArray &jpeg, const QByteArray &tiff)
{
    QFile file(path);
    const QByteArray bytes
        = JpegSegments::withSegmentsAtHead(jpeg, JpegSegments::make(JpegSegments::kApp1, kExifHeader + tiff));
    return !tiff.isEmpty() && tiff.size() <= CraftedExif::kLargestBlock && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

int make(const QString &dir, const QStringList &blocks)
{
    const QByteArray jpeg = picture();
    bool ok = !jpeg.isEmpty()
              && writeWithBlock(dir + "/ordinary.jpg", jpeg, CraftedExif::ordinary(QSysInfo::BigEndian, 6, kBlockSize))
              && writeWithBlock(dir + "/grid.jpg", jpeg, CraftedExif::shortLinkGrid(QSysInfo::BigEndian, 0, kBlockSize))
              && writeWithBlock(dir + "/grid-turned.jpg", jpeg,
                                CraftedExif::shortLinkGrid(QSysInfo::LittleEndian, 6, kBlockSize))
              && writeWithBlock(dir + "/chain.jpg", jpeg, CraftedExif::overlappingChain(QSysInfo::BigEndian, kBlockSize));
    for (const QString &block : blocks) {
        QFile file(block);
        ok = ok && file.open(QIODevice::ReadOnly)
             && writeWithBlock(dir + '/' + QFileInfo(block).fileName() + ".jpg", jpeg, file.readAll());
    }
    if (!ok)
        std::fprintf(stderr, "cannot write the files into %s\n", qPrintable(dir));
    return ok ? 0 : 1;
}

int save(const QString &path)
{
    const Bench::ScopedBenchSettings settings;
    ImageReaderLimits::apply();
    auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path));
    if (!document || document->size().isEmpty()) {
        std::fprintf(stderr, "not a still picture: %s\n", qPrintable(path));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QImage> turned(ImageTransforms::rotateImage(document->currentImage(), 90));
    if (!document->setEditedImage(std::move(turned), {EditGeometry::Step::Kind::RotateRight, {}}))
        return 1;
    const bool saved = document->save();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const MetadataShortfall shortfall = document->lastSaveShortfall();
    std::printf("outcome %s\nunread %d\nleft %d\nseconds %.6f\n", saved ? "saved" : "refused",
                shortfall.unread.toInt(), shortfall.left.toInt(), seconds);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("make"))
        return make(args.at(2), args.mid(3));
    if (args.size() == 3 && args.at(1) == QLatin1String("save"))
        return save(args.at(2));
    std::fprintf(stderr, "usage: bench_exifblocks make DIR [BLOCK...] | save FILE\n");
    return 2;
}
