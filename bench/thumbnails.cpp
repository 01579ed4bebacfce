// Thumbnail benchmark: 400-pixel thumbnails of large JPEGs through the Thumbnailer, cold (making
// and storing every thumbnail) on one thread and on the full pool, and warm (served from the disk
// cache).
//
//   bench_thumbnails generate DIR COUNT   writes COUNT 6000x4000 JPEGs (quality 90) into DIR
//   bench_thumbnails run DIR ROUNDS       times the Thumbnailer on every JPEG in DIR (best of ROUNDS)

#include "benchsupport.h"
#include "core/settings.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThreadPool>

#include <cstdio>
#include <limits>

namespace {

constexpr int kSize = 400;

int generate(const QString &dir, int count)
{
    return Bench::writePhotos(dir, count, 1000, [](int i) { return QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')); });
}

// Requests every file and waits for all thumbnails; returns the elapsed milliseconds.
double timeRequests(Thumbnailer &thumbnailer, const QStringList &paths, int *made)
{
    int ready = 0;
    int withPixels = 0;
    QEventLoop loop;
    QObject::connect(&thumbnailer, &Thumbnailer::thumbnailReady, &loop,
                     [&](std::shared_ptr<Thumbnail> thumbnail, const QString &) {
                         if (thumbnail->pixmap() && !thumbnail->pixmap()->isNull())
                             ++withPixels;
                         if (++ready == paths.size())
                             loop.quit();
                     });
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : paths)
        thumbnailer.getThumbnailAsync(path, kSize, false, false);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(&thumbnailer, nullptr, &loop, nullptr);
    *made = withPixels;
    return ms;
}

void clearCache()
{
    QDir dir(Settings::instance()->thumbnailCacheDir());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

int run(const QString &dir, int rounds)
{
    const Bench::ScopedBenchSettings settings;

    QStringList paths;
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths << QDir(dir).filePath(name);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "no JPEG files in %s\n", qPrintable(dir));
        return 1;
    }
    const int n = int(paths.size());
    const int globalThreads = QThreadPool::globalInstance()->maxThreadCount();
    int made = 0;

    // The Thumbnailer takes its thread count from the global pool's maximum. Each figure is the
    // best of a few rounds: the machine is shared.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Each best starts above any time measured.
    double cold = std::numeric_limits<double>::infinity();
    double warm = cold;
    for (int round = 0; round < rounds; ++round) {
        clearCache();
        Thumbnailer thumbnailer;
        cold = qMin(cold, timeRequests(thumbnailer, paths, &made));
        if (made != n) {
            std::fprintf(stderr, "only %d of %d thumbnails made\n", made, n);
            return 1;
        }
        const int stored = int(QDir(Settings::instance()->thumbnailCacheDir()).entryList(QDir::Files).size());
        if (stored != n) {
            std::fprintf(stderr, "only %d of %d thumbnails stored\n", stored, n);
            return 1;
        }
    }
    {
        // Warm: every thumbnail comes from the disk cache.
        Thumbnailer thumbnailer;
        for (int round = 0; round < 5; ++round)
            warm = qMin(warm, timeRequests(thumbnailer, paths, &made));
    }

    QThreadPool::globalInstance()->setMaxThreadCount(globalThreads);
    const int poolThreads = qMin(globalThreads, Settings::instance()->thumbnailerThreads());
    double pooled = std::numeric_limits<double>::infinity();
    double warmPooled = pooled;
    for (int round = 0; round < rounds; ++round) {
        clearCache();
        Thumbnailer thumbnailer;
        pooled = qMin(pooled, timeRequests(thumbnailer, paths, &made));
        if (round == rounds - 1) {
            for (int warmRound = 0; warmRound < 5; ++warmRound)
                warmPooled = qMin(warmPooled, timeRequests(thumbnailer, paths, &made));
        }
    }

    std::printf("files %d\n", n);
    std::printf("cold_one_thread_ms %.1f\n", cold);
    std::printf("cold_pool_ms %.1f\n", pooled);
    std::printf("pool_threads %d\n", poolThreads);
    std::printf("warm_per_thumbnail_ms %.3f\n", warm / n);
    std::printf("warm_pool_per_thumbnail_ms %.3f\n", warmPooled / n);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("generate"))
        return generate(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("run"))
        return run(args[2], qMax(1, args[3].toInt()));
    std::fprintf(stderr, "usage: bench_thumbnails generate DIR COUNT | run DIR ROUNDS\n");
    return 2;
}
