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
#include "benchsupport.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/mediakinds.h"
#include "model/media/imagereaderlimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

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
    if (args.size() == 5 && args.at(1) == QLatin1String("first"))
        return timeFirstPicture(args.at(2), QSize(args.at(3).toInt(), args.at(4).toInt()));
    std::fprintf(stderr, "usage: bench_loading make <file.jpg> | run <file.jpg> <runs> | "
                         "first <file> <width> <height>\n");
    return 2;
}
