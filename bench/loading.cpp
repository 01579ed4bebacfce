// Times building the still-image document of a JPEG file.
//   bench_loading make <file.jpg>        writes a 6000 x 4000 baseline JPEG (quality 90) whose
//                                        content has the detail and noise of a photograph
//   bench_loading run <file.jpg> <runs>  builds the document runs times after one warm-up and
//                                        prints the mean time per build in seconds
//   bench_loading first <file> <W> <H>   builds the document of any still picture to be shown
//                                        in a W x H box (what is on screen first) and to be shown
//                                        whole, in turn, once after a warm-up of each; prints
//                                        "seconds_shown seconds_whole reduced" (reduced 1 when
//                                        the first picture was a reduced one)
//   bench_loading feed <runs>            writes the 6000 x 4000 photograph of "make" as a baseline
//                                        and as a progressive JPEG and reads each whole by Qt's
//                                        reader, as the still-picture reader runs it, fed in the
//                                        careful pieces it is given now (JpegFeed) and as Qt
//                                        feeds itself (a QBuffer's bytes at once, a file 4096
//                                        bytes at a time), the four reads of a file taking turns;
//                                        prints for each file and feed the median wall time and
//                                        the median time the reading thread ran, in seconds, each
//                                        with its ratio to the same source fed Qt's way
#include "benchsupport.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/jpeg/jpegfeed.h"
#include "model/media/jpeg/jpegwarnings.h"
#include "model/media/mediakinds.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

int timeLoads(const QString &path, int runs)
{
    const Bench::ScopedBenchSettings settings;
    ImageReaderLimits::apply();

    const auto check = [&path] {
        const std::shared_ptr<Image> document = ImageCreator::createImage(path);
        if (!document || document->type() != DocumentKind::StillImage || document->size() != QSize(6000, 4000)) {
            std::fprintf(stderr, "not a 6000 x 4000 still image: %s\n", qPrintable(path));
            return false;
        }
        return true;
    };
    // The first build also loads the image plugins.
    if (!check())
        return 1;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        if (!check())
            return 1;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9 / runs;
    std::printf("%.6f\n", seconds);
    return 0;
}

int timeFirstPicture(const QString &path, QSize box)
{
    const Bench::ScopedBenchSettings settings;
    ImageReaderLimits::apply();
    const MediaKinds kinds = MediaKinds::fromSettings();
    const auto build = [&](QSize shownBox, bool *reduced) {
        QElapsedTimer timer;
        timer.start();
        const auto document = std::dynamic_pointer_cast<ImageStatic>(
            ImageCreator::buildShown(path, kinds, shownBox));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!document || !document->shownImage() || document->shownImage()->isNull())
            return -1.0;
        if (reduced)
            *reduced = document->isReduced();
        return seconds;
    };
    // The first builds also load the image plugins and bring the file into the page cache.
    if (build(box, nullptr) < 0 || build(QSize(), nullptr) < 0) {
        std::fprintf(stderr, "not a still picture: %s\n", qPrintable(path));
        return 1;
    }
    bool reduced = false;
    const double shown = build(box, &reduced);
    const double whole = build(QSize(), nullptr);
    std::printf("%.6f %.6f %d\n", shown, whole, reduced ? 1 : 0);
    return 0;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One whole read of device by Qt's JPEG reader under the watch, as the still-picture reader
// makes it; false when no whole 6000 x 4000 picture came out.
bool readsWhole(QIODevice &device)
{
    const JpegWarnings watch;
    QImageReader reader(&device, "jpg");
    reader.setAutoTransform(false);
    QImage image;
    return reader.read(&image) && image.size() == QSize(6000, 4000) && !watch.damaged();
}

int timeFeeds(int runs)
{
    ImageReaderLimits::apply();
    QTemporaryDir dir;
    const QString baseline = dir.filePath(QStringLiteral("baseline.jpg"));
    const QString progressive = dir.filePath(QStringLiteral("progressive.jpg"));
    if (!Bench::writePhoto(baseline, 0))
        return 1;
    QImageWriter writer(progressive, "jpg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(QImage(baseline))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(progressive));
        return 1;
    }
    for (const QString &path : {baseline, progressive}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        struct Feed {
            const char *name;
            std::function<bool()> read;
            std::vector<double> times;
            std::vector<double> cpuTimes;
        };
        std::vector<Feed> feeds;
        feeds.push_back({"bytes-at-once", [&] {
                             QBuffer buffer;
                             buffer.setData(bytes);
                             return buffer.open(QIODevice::ReadOnly) && readsWhole(buffer);
                         }, {}, {}});
        feeds.push_back({"bytes-careful", [&] {
                             JpegFeed feed(bytes);
                             return readsWhole(feed);
                         }, {}, {}});
        feeds.push_back({"file-4096", [&] { return file.seek(0) && readsWhole(file); }, {}, {}});
        feeds.push_back({"file-careful", [&] {
                             JpegFeed feed(file);
                             return readsWhole(feed);
                         }, {}, {}});
        // A round first, unmeasured; each round starts with the next feed.
        for (int round = -1; round < runs; ++round) {
            for (size_t turn = 0; turn < feeds.size(); ++turn) {
                Feed &feed = feeds[(turn + size_t(round + 1)) % feeds.size()];
                QElapsedTimer timer;
                timer.start();
                const double start = threadSeconds();
                if (!feed.read()) {
                    std::fprintf(stderr, "%s: no whole picture by %s\n", qPrintable(path), feed.name);
                    return 1;
                }
                if (round >= 0) {
                    feed.times.push_back(double(timer.nsecsElapsed()) / 1e9);
                    feed.cpuTimes.push_back(threadSeconds() - start);
                }
            }
        }
        const QString name = QFileInfo(path).completeBaseName();
        // Each careful feed beside the same source fed Qt's way, just before it in the list.
        for (size_t i = 0; i < feeds.size(); ++i) {
            const double seconds = median(feeds[i].times);
            const double qtWay = median(feeds[i - i % 2].times);
            const double cpu = median(feeds[i].cpuTimes);
            const double qtWayCpu = median(feeds[i - i % 2].cpuTimes);
            std::printf("%s %s wall %.4f ratio %.3f cpu %.4f ratio %.3f\n", qPrintable(name), feeds[i].name,
                        seconds, seconds / qtWay, cpu, cpu / qtWayCpu);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("make"))
        return Bench::writePhoto(args.at(2), 0) ? 0 : 1;
    if (args.size() == 4 && args.at(1) == QLatin1String("run"))
        return timeLoads(args.at(2), qMax(1, args.at(3).toInt()));
    if (args.size() == 3 && args.at(1) == QLatin1String("feed"))
        return timeFeeds(qMax(1, args.at(2).toInt()));
    if (args.size() == 5 && args.at(1) == QLatin1String("first"))
        return timeFirstPicture(args.at(2), QSize(args.at(3).toInt(), args.at(4).toInt()));
    std::fprintf(stderr, "usage: bench_loading make <file.jpg> | run <file.jpg> <runs> | "
                         "first <file> <width> <height> | feed <runs>\n");
    return 2;
}
