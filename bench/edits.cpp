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
//                                               alone, the bytes written and of the source, and
//                                               the median seconds of the peer command given
//                                               after runs, run after each of ours (0 without)
//   bench_edits resize <file.jpg> <runs>        the loaded picture rescaled smoothly to half its
//                                               size; prints the median seconds
#include "benchsupport.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/imagetransforms.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::shared_ptr<ImageStatic> loadStill(const QString &path)
{
    auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path));
    if (!document || document->size() != QSize(6000, 4000)) {
        std::fprintf(stderr, "not a 6000 x 4000 still image: %s\n", qPrintable(path));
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

int timeRotateSave(const QString &source, int runs, const QStringList &peer)
{
    const Bench::ScopedBenchSettings settings;
    ImageReaderLimits::apply();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("photo.jpg"));
    std::vector<double> total;
    std::vector<double> saving;
    std::vector<double> peerSeconds;
    qint64 written = 0;
    // The first run also loads the image plugins and is not counted.
    for (int i = 0; i <= runs; ++i) {
        QFile::remove(copy);
        if (!QFile::copy(source, copy))
            return 1;
        const std::shared_ptr<ImageStatic> document = loadStill(copy);
        if (!document)
            return 1;
        QElapsedTimer timer;
        timer.start();
        // The rotate command's edit: the picture on screen turned, and the turn noted.
        std::unique_ptr<QImage> turned(ImageTransforms::rotateImage(document->currentImage(), 90));
        const qint64 turnedAt = timer.nsecsElapsed();
        if (!document->setEditedImage(std::move(turned), {EditGeometry::Step::Kind::RotateRight, {}})
            || !document->save()) {
            std::fprintf(stderr, "rotate and save failed\n");
            return 1;
        }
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
    std::printf("%.6f %.6f %lld %lld %.6f\n", median(total), median(saving),
                static_cast<long long>(written), static_cast<long long>(QFileInfo(source).size()),
                peerSeconds.empty() ? 0.0 : median(peerSeconds));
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
        return timeRotateSave(args.at(2), qMax(1, args.at(3).toInt()), args.mid(4));
    if (args.size() == 4 && args.at(1) == QLatin1String("resize"))
        return timeResize(args.at(2), qMax(1, args.at(3).toInt()));
    std::fprintf(stderr, "usage: bench_edits make <file.jpg> | halves <file.jpg> <left> <right>"
                         " | rotate-save <file.jpg> <runs> [peer...] | resize <file.jpg> <runs>\n");
    return 2;
}
