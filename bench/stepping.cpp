// Times stepping through a folder with preloading: after the preload of the next file has
// finished, the time from the load request for that file to the model's imageReady.
//   bench_stepping run <folder>   steps forward through every file of the folder and back,
//                                 as the controller does (trim the cache, load, preload the
//                                 neighbours), and prints one line per measured step and a
//                                 summary line "median <ms> max <ms> steps <n>"
#include "benchsupport.h"
#include "model/directorymodel.h"
#include "model/media/imagereaderlimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs the event loop until the model's background work is done.
bool waitForLoader(DirectoryModel &model)
{
    QElapsedTimer patience;
    patience.start();
    while (model.isLoaderBusy()) {
        if (patience.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

int runSteps(const QString &folder)
{
    const Bench::ScopedBenchSettings settings;
    ImageReaderLimits::apply();

    std::vector<double> times;
    {
        DirectoryModel model;
        if (!model.openDirectory(folder) || model.fileCount() < 2) {
            std::fprintf(stderr, "no folder with at least two files: %s\n", qPrintable(folder));
            return 1;
        }

        QString wanted;
        QElapsedTimer timer;
        qint64 elapsed = -1;
        QObject::connect(&model, &DirectoryModel::imageReady, &model,
                         [&](const std::shared_ptr<Image> &, const QString &path) {
                             if (path == wanted && elapsed < 0)
                                 elapsed = timer.nsecsElapsed();
                         });

        const int count = model.fileCount();
        std::vector<int> order;
        for (int i = 0; i < count; ++i)
            order.push_back(i);
        for (int i = count - 2; i >= 0; --i)
            order.push_back(i);

        for (size_t step = 0; step < order.size(); ++step) {
            const QString path = model.filePathAt(order[step]);
            // The preload of this file (started by the previous step) has finished.
            if (!waitForLoader(model))
                return 1;
            const bool preloaded = model.isCached(path);
            model.trimCache(path, true);
            wanted = path;
            elapsed = -1;
            timer.start();
            model.load(path, true);
            if (elapsed < 0 && !waitForLoader(model))
                return 1;
            if (elapsed < 0) {
                std::fprintf(stderr, "no document for %s\n", qPrintable(path));
                return 1;
            }
            if (step > 0) {
                if (!preloaded) {
                    std::fprintf(stderr, "%s was not preloaded\n", qPrintable(path));
                    return 1;
                }
                times.push_back(double(elapsed) / 1e6);
                std::printf("step %2zu  %-12s %.4f ms\n", step, qPrintable(model.fileNameAt(order[step])),
                            times.back());
            }
            model.preload(model.nextOf(path));
            model.preload(model.prevOf(path));
        }
        waitForLoader(model);
    }

    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("median %.4f max %.4f steps %zu\n", median, sorted.back(), n);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("run"))
        return runSteps(args.at(2));
    std::fprintf(stderr, "usage: bench_stepping run <folder>\n");
    return 2;
}
