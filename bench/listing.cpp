// Opens a folder with the folder listing in name order several times and prints the best time
// in seconds and the number of files listed. Usage: bench_listing FOLDER [RUNS]
#include "benchsupport.h"
#include "model/listing/directorymanager.h"
#include "core/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>
#include <limits>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_listing FOLDER [RUNS]\n");
        return 2;
    }
    const QString folder = args.at(1);
    const int runs = args.size() > 2 ? qMax(1, args.at(2).toInt()) : 5;

    // A settings store of its own, in name order, so the user's settings play no part.
    const Bench::ScopedBenchSettings settings;
    Settings::instance()->setSortingMode(SortingMode::NameAscending);

    // One untimed open reads the format plugins and warms the file-system caches, as the
    // peer's first run does.
    int count = 0;
    {
        DirectoryManager warmUp;
        if (!warmUp.openDirectory(folder)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(folder));
            return 1;
        }
        count = warmUp.fileCount();
    }

    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < runs; ++run) {
        DirectoryManager manager;
        QElapsedTimer timer;
        timer.start();
        manager.openDirectory(folder);
        best = qMin(best, timer.nsecsElapsed());
    }
    std::printf("%.4f %d\n", double(best) / 1e9, count);
    return 0;
}
