// The reduced decode of a big JPEG: our decoder sharing the entropy-coded data among threads,
// the same on one thread, and Qt's reader at the same size (bench/jpegbands.sh adds djpeg).
// Usage: bench_jpegbands FILE EIGHTHS RUNS   prints "parallel <s>", "one <s>", "qt <s>" (median
// wall times) and "one-cpu <s>", "qt-cpu <s>" (median CPU times of the single-threaded decodes)

#include "model/media/paralleljpegdecoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QCoreApplication>
#include <QImageReader>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The median wall time of runs decodes, or with onThread the time the calling thread ran (a
// single-threaded decode's cost however busy the machine is).
double medianSeconds(int runs, const std::function<bool()> &decode, bool onThread = false)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double start = threadSeconds();
        if (!decode())
            return -1;
        times.push_back(onThread ? threadSeconds() - start : double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE EIGHTHS RUNS\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int eighths = std::atoi(argv[2]);
    const int runs = std::max(1, std::atoi(argv[3]));
    const QByteArray bytes = file.readAll();
    const int threads = QThread::idealThreadCount();
    const auto ours = [&](int count) {
        return ParallelJpegDecoder::decode(bytes, eighths, count).outcome
               == ParallelJpegDecoder::Outcome::Decoded;
    };
    const QSize size = ParallelJpegDecoder::scaledSize(QImageReader(file.fileName()).size(), eighths);
    const auto qt = [&] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        reader.setScaledSize(size);
        return !reader.read().isNull();
    };
    ours(threads); // warm-up: the pool's threads started
    std::printf("parallel %.4f\n", medianSeconds(runs, [&] { return ours(threads); }));
    std::printf("one %.4f\n", medianSeconds(runs, [&] { return ours(1); }));
    std::printf("qt %.4f\n", medianSeconds(runs, qt));
    std::printf("one-cpu %.4f\n", medianSeconds(runs, [&] { return ours(1); }, true));
    std::printf("qt-cpu %.4f\n", medianSeconds(runs, qt, true));
    std::printf("threads %d\n", threads);
    return 0;
}
