// Times the edit commands on a loaded 24-megapixel picture, the way the controller runs them.
//   bench_edits make <file.jpg>                 writes a 6000 x 4000 photograph-like baseline JPEG
//   bench_edits halves <file.jpg> <left> <right>
//                                               writes a 6000 x 4000 JPEG whose left and right
//                                               halves have the two colours (RRGGBB)
//   bench_edits rotate-save <file.jpg> <runs> [peer...]
//                                               per run: a fresh copy of the file is loaded, then
//                                               timed: turned by 90 degrees and saved over itself
//                                               (the save key's path: backup, the lossless turn of
//                                               the file, its metadata, the write); prints the
//                                               median seconds of turn and save, of the save
//                                               alone, the bytes written and of the source, the
//                                               median seconds of the peer command given after
//                                               runs, run after each of ours (0 without), the
//                                               most bytes the save allocated at once (its
//                                               thread's, of all runs; 0 where the allocations
//                                               cannot be counted), and the same of the photo's
//                                               own save: loaded and saved unedited under another
//                                               name, its file read once and written
//   bench_edits rotate-save-pages <file.tif> <runs> [peer...]
//                                               the same for a file of pages of any size (the
//                                               first page turned, the others kept)
//   bench_edits resize <file.jpg> <runs>        the loaded picture rescaled smoothly to half its
//                                               size; prints the median seconds
//   bench_edits make-mpf <photo.jpg> <out.jpg>  writes the photo as a camera does with a large
//                                               preview: an MPF index in an APP2 segment after
//                                               its other application segments, and a 1920 x 1280
//                                               JPEG of the picture after its end
//   bench_edits make-trailer <photo.jpg> <out.jpg> <MiB>
//                                               writes the photo scaled to 2000 x 1500 followed
//                                               by MiB mebibytes of random data, a maker's own
//                                               trailer that nothing describes
#include "allocationcounter.h"
#include "benchsupport.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/imagetransforms.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The still picture at path, of size unless that is empty.
std::shared_ptr<ImageStatic> loadStill(const QString &path, QSize size = QSize(6000, 4000))
{
    auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path));
    if (!document || (!size.isEmpty() && document->size() != size)) {
        std::fprintf(stderr, "not a still image of the size measured: %s\n", qPrintable(path));
        return {};
    }
    return document;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int timeRotateSave(const QString &source, int runs, const QStringList &peer, QSize size)
{
    const Bench::ScopedBenchSettings settings;
    ImageReaderLimits::apply();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("photo.") + QFileInfo(source).suffix());
    std::vector<double> total;
    std::vector<double> saving;
    std::vector<double> peerSeconds;
    qint64 written = 0;
    std::int64_t peak = 0;
    // The first run also loads the image plugins and is not counted.
    for (int i = 0; i <= runs; ++i) {
        QFile::remove(copy);
        if (!QFile::copy(source, copy))
            return 1;
        const std::shared_ptr<ImageStatic> document = loadStill(copy, size);
        if (!document)
            return 1;
        QElapsedTimer timer;
        timer.start();
        // The rotate command's edit: the picture on screen turned, and the turn noted.
        std::unique_ptr<QImage> turned(ImageTransforms::rotateImage(document->currentImage(), 90));
        const qint64 turnedAt = timer.nsecsElapsed();
        if (!document->setEditedImage(std::move(turned), {EditGeometry::Step::Kind::RotateRight, {}})) {
            std::fprintf(stderr, "rotate failed\n");
            return 1;
        }
        AllocationCounter::start();
        const bool saved = document->save();
        AllocationCounter::stop();
        if (!saved) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        peak = std::max(peak, AllocationCounter::peak());
        if (i > 0) {
            total.push_back(double(timer.nsecsElapsed()) / 1e9);
            saving.push_back(double(timer.nsecsElapsed() - turnedAt) / 1e9);
        }
        written = QFileInfo(copy).size();
        // The peer runs right after each of ours, so that both meet the same load on the machine.
        if (!peer.isEmpty()) {
            QElapsedTimer peerTimer;
            peerTimer.start();
            if (QProcess::execute(peer.first(), peer.mid(1)) != 0) {
                std::fprintf(stderr, "the peer failed\n");
                return 1;
            }
            if (i > 0)
                peerSeconds.push_back(double(peerTimer.nsecsElapsed()) / 1e9);
        }
    }
    // The photo's own save: what a save that holds the file once and nothing else needs.
    const std::shared_ptr<ImageStatic> unedited = loadStill(source, size);
    AllocationCounter::start();
    const bool copied = unedited && unedited->save(dir.filePath(QStringLiteral("copy.") + QFileInfo(source).suffix()));
    AllocationCounter::stop();
    if (!copied) {
        std::fprintf(stderr, "the photo's own save failed\n");
        return 1;
    }
    std::printf("%.6f %.6f %lld %lld %.6f %lld %lld\n", median(total), median(saving),
                static_cast<long long>(written), static_cast<long long>(QFileInfo(source).size()),
                peerSeconds.empty() ? 0.0 : median(peerSeconds), static_cast<long long>(peak),
                static_cast<long long>(AllocationCounter::peak()));
    return 0;
}

int timeResize(const QString &source, int runs)
{
    const Bench::ScopedBenchSettings settings;
    ImageReaderLimits::apply();
    const std::shared_ptr<ImageStatic> document = loadStill(source);
    if (!document)
        return 1;
    const QSize half = document->size() / 2;
    std::vector<double> seconds;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QImage> scaled(
            ImageTransforms::scaleShared(document->currentImage(), half, FilterBilinear));
        if (!scaled || scaled->size() != half)
            return 1;
        if (i > 0)
            seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::printf("%.6f\n", median(seconds));
    return 0;
}

void appendBig(QByteArray &out, quint32 value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

// The data of an APP2 segment indexing two pictures in big-endian byte order: the photo, of
// photoSize bytes at offset 0, and a large preview of previewSize bytes at previewOffset from
// the index's header.
QByteArray mpfIndexData(quint32 photoSize, quint32 previewSize, quint32 previewOffset)
{
    QByteArray data("MPF\0MM\0\x2a", 8);
    appendBig(data, 8, 4); // the directory, right after the header
    appendBig(data, 3, 2);
    const auto field = [&data](quint32 tag, quint32 type, quint32 count) {
        appendBig(data, tag, 2);
        appendBig(data, type, 2);
        appendBig(data, count, 4);
    };
    field(0xb000, 7, 4); // the version
    data.append("0100", 4);
    field(0xb001, 4, 1); // the number of pictures
    appendBig(data, 2, 4);
    field(0xb002, 7, 32); // the entries, stored after the directory
    appendBig(data, 8 + 2 + 3 * 12 + 4, 4);
    appendBig(data, 0, 4); // no further directory
    const auto entry = [&data](quint32 attributes, quint32 size, quint32 offset) {
        appendBig(data, attributes, 4);
        appendBig(data, size, 4);
        appendBig(data, offset, 4);
        appendBig(data, 0, 4);
    };
    entry(0x20030000, photoSize, 0); // the photo, its representative picture
    entry(0x010001, previewSize, previewOffset);
    return data;
}

// picture scaled smoothly to size, as a JPEG of quality 90; empty where it cannot be encoded.
QByteArray scaledJpeg(const QImage &picture, QSize size)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "jpg", 90))
        return {};
    return jpeg;
}

bool writeMpf(const QString &photoPath, const QString &outPath)
{
    QFile in(photoPath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray photo = in.readAll();
    QImage preview;
    if (!preview.loadFromData(photo, "jpg"))
        return false;
    const QByteArray previewJpeg = scaledJpeg(preview, QSize(1920, 1280));
    if (previewJpeg.isEmpty())
        return false;
    // After the start marker and every application segment.
    qsizetype at = 2;
    while (at + 4 <= photo.size() && quint8(photo[at]) == 0xff && (quint8(photo[at + 1]) & 0xf0) == 0xe0)
        at += 2 + ((quint8(photo[at + 2]) << 8) | quint8(photo[at + 3]));
    const qsizetype dataSize = mpfIndexData(0, 0, 0).size();
    const quint32 photoSize = quint32(photo.size() + 4 + dataSize);
    const quint32 header = quint32(at + 4 + 4); // the marker, the length, "MPF\0"
    QByteArray out = photo.left(at);
    out.append("\xff\xe2", 2);
    appendBig(out, quint32(dataSize + 2), 2);
    out.append(mpfIndexData(photoSize, quint32(previewJpeg.size()), photoSize - header));
    out.append(photo.mid(at));
    out.append(previewJpeg);
    QFile file(outPath);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

bool writeWithTrailer(const QString &photoPath, const QString &outPath, int mebibytes)
{
    QImage photo;
    if (!photo.load(photoPath, "jpg"))
        return false;
    QByteArray out = scaledJpeg(photo, QSize(2000, 1500));
    if (out.isEmpty())
        return false;
    const qsizetype pictureSize = out.size();
    out.resize(pictureSize + qsizetype(mebibytes) * 1024 * 1024);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(out.data() + pictureSize), (out.size() - pictureSize) / 4);
    QFile file(outPath);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

bool writeHalves(const QString &path, const QString &left, const QString &right)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 3000, 4000, QColor(QLatin1Char('#') + left));
    painter.fillRect(3000, 0, 3000, 4000, QColor(QLatin1Char('#') + right));
    painter.end();
    return image.save(path, "jpg", 90);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("make"))
        return Bench::writePhoto(args.at(2), 0) ? 0 : 1;
    if (args.size() == 5 && args.at(1) == QLatin1String("halves"))
        return writeHalves(args.at(2), args.at(3), args.at(4)) ? 0 : 1;
    if (args.size() >= 4 && args.at(1) == QLatin1String("rotate-save"))
        return timeRotateSave(args.at(2), qMax(1, args.at(3).toInt()), args.mid(4), QSize());
    if (args.size() >= 4 && args.at(1) == QLatin1String("rotate-save-pages"))
        return timeRotateSave(args.at(2), qMax(1, args.at(3).toInt()), args.mid(4), QSize());
    if (args.size() == 4 && args.at(1) == QLatin1String("make-mpf"))
        return writeMpf(args.at(2), args.at(3)) ? 0 : 1;
    if (args.size() == 5 && args.at(1) == QLatin1String("make-trailer"))
        return writeWithTrailer(args.at(2), args.at(3), args.at(4).toInt()) ? 0 : 1;
    if (args.size() == 4 && args.at(1) == QLatin1String("resize"))
        return timeResize(args.at(2), qMax(1, args.at(3).toInt()));
    std::fprintf(stderr, "usage: bench_edits make <file.jpg> | halves <file.jpg> <left> <right>"
                         " | rotate-save <file.jpg> <runs> [peer...] | rotate-save-pages <file.tif> <runs> [peer...]"
                         " | resize <file.jpg> <runs>"
                         " | make-mpf <photo.jpg> <out.jpg> | make-trailer <photo.jpg> <out.jpg> <MiB>\n");
    return 2;
}
