// The reduced decode of a big JPEG: our decoder sharing the entropy-coded data among threads,
// the same on one thread, and Qt's reader at the same size (bench/jpegbands.sh adds djpeg).
// Usage: bench_jpegbands FILE EIGHTHS RUNS   prints "parallel <s>", "one <s>", "qt <s>" (median
// wall times) and "one-cpu <s>", "qt-cpu <s>" (median CPU times of the single-threaded decodes)
//        bench_jpegbands stray EIGHTHS RUNS
//     the photo-like 6000x4000 JPEG of the loading benchmarks and copies of it with 1, 2 and 8
//     zero bytes before its end marker (bytes libjpeg skips), each read reduced to EIGHTHS/8, the
//     files taking turns run after run (each round starting with the next file): by the
//     still-picture reader's threaded path as it runs on an idle machine (the file read into
//     memory and decoded on all cores, read again by Qt's reader where the decoder declines it),
//     and by the still-picture reader itself (which takes that path only while three cores are
//     idle, on those). Prints a line a file: "<name> threaded-path <s> decoded <n>/<runs> ratio
//     <r> reader <s> ratio <r> (threaded <n>: <s>, declined <n>, qt alone <n>)": median wall
//     times, how many times the decoder read the file, each time over the clean file's, and of
//     the reader's reads how many the threaded decoder made (and their median), declined, or left
//     to Qt's reader alone.

#include "benchsupport.h"
#include "model/media/jpeg/decodethreads.h"
#include "model/media/imagebuffer.h"
#include "model/media/mediafileinfo.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/stillreader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QCoreApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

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

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? -1 : times[times.size() / 2];
}

// What the still-picture reader's threaded path did, from the model's debug messages.
std::atomic<int> g_threaded{0};
std::atomic<int> g_declined{0};
QtMessageHandler g_defaultHandler = nullptr;

void countPaths(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith(QLatin1String("Reduced picture of"))) {
        ++g_threaded;
        return;
    }
    if (type == QtDebugMsg && message.startsWith(QLatin1String("The threaded decoder found"))) {
        ++g_declined;
        return;
    }
    // Qt's reader says so when it skips bytes before a marker: once a read is enough.
    if (type != QtDebugMsg && !message.contains(QLatin1String("extraneous bytes before marker")))
        g_defaultHandler(type, context, message);
}

// The still-picture reader's threaded path as the reader runs it on an idle machine: the file
// read into memory of its kind in parts on all cores and decoded in place, and read again by
// Qt's reader at the same size where the decoder declines it. Sets decoded to whether the
// decoder read it.
QImage threadedPath(const QString &path, int eighths, QSize size, bool &decoded)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const int threads = QThread::idealThreadCount();
    const qint64 fileSize = file.size();
    const std::shared_ptr<uint8_t[]> bytes
        = ImageBuffer::allocateBytes(size_t(fileSize) + ParallelJpegDecoder::kWorkingPadding);
    if (!bytes)
        return {};
    const qint64 part = std::max<qint64>(qint64(1) << 20, (fileSize + threads - 1) / threads);
    std::atomic<bool> complete{true};
    DecodeThreads::run(int((fileSize + part - 1) / part), threads, [&](int index) {
        const qint64 at = index * part;
        const qint64 count = std::min(fileSize, at + part) - at;
        if (::pread(file.handle(), bytes.get() + at, size_t(count), at) != count)
            complete = false;
    });
    if (!complete)
        return {};
    ParallelJpegDecoder::Result result
        = ParallelJpegDecoder::decodeInPlace(bytes.get(), size_t(fileSize), eighths, threads);
    decoded = result.outcome == ParallelJpegDecoder::Outcome::Decoded;
    if (decoded)
        return std::move(result.image);
    file.seek(0);
    QImageReader reader(&file, "jpeg");
    reader.setScaledSize(size);
    return reader.read();
}

int stray(int eighths, int runs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    if (!Bench::writePhoto(path, 0))
        return 1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray clean = file.readAll();
    if (!clean.endsWith("\xff\xd9")) {
        std::fprintf(stderr, "%s does not end with its end marker\n", qPrintable(path));
        return 1;
    }
    struct Variant {
        QString name;
        QString path;
        std::vector<double> paths;
        std::vector<double> reads;
        std::vector<double> threadedReads;
        int decoded = 0;
        int threaded = 0;
        int declined = 0;
        int qt = 0;
    };
    std::vector<Variant> variants;
    for (const int extra : {0, 1, 2, 8}) {
        Variant variant;
        variant.name = extra == 0 ? QStringLiteral("clean") : QStringLiteral("stray-%1").arg(extra);
        variant.path = dir.filePath(variant.name + QStringLiteral(".jpg"));
        const QByteArray bytes = clean.left(clean.size() - 2) + QByteArray(extra, '\0') + "\xff\xd9";
        QFile out(variant.path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(variant.path));
            return 1;
        }
        variants.push_back(std::move(variant));
    }
    const QSize size = ParallelJpegDecoder::scaledSize(QImageReader(path, "jpeg").size(), eighths);
    QLoggingCategory::setFilterRules(QStringLiteral("lumeno.model.debug=true"));
    g_defaultHandler = qInstallMessageHandler(countPaths);
    // A round first, unmeasured: the pool's threads started, the files in the page cache. Each
    // round starts with the next file, so that none always follows the same one.
    for (int round = -1; round < runs; ++round) {
        for (size_t turn = 0; turn < variants.size(); ++turn) {
            Variant &variant = variants[(turn + size_t(round + 1)) % variants.size()];
            QElapsedTimer timer;
            timer.start();
            bool decoded = false;
            const QImage image = threadedPath(variant.path, eighths, size, decoded);
            const double pathSeconds = double(timer.nsecsElapsed()) / 1e9;

            StillReader::Request request;
            request.reduction = StillReader::Reduction::Cover;
            request.box = size;
            request.threaded = true;
            const int threadedBefore = g_threaded;
            const int declinedBefore = g_declined;
            timer.restart();
            const StillReader::Picture picture
                = StillReader::read(variant.path, MediaFileInfo(variant.path), request);
            const double readSeconds = double(timer.nsecsElapsed()) / 1e9;
            if (image.size() != size || picture.image.size() != size) {
                std::fprintf(stderr, "%s: no picture of %dx%d\n", qPrintable(variant.name), size.width(),
                             size.height());
                return 1;
            }
            if (round < 0)
                continue;
            variant.paths.push_back(pathSeconds);
            variant.reads.push_back(readSeconds);
            variant.decoded += decoded ? 1 : 0;
            const bool threadedRead = g_threaded != threadedBefore;
            const bool declinedRead = g_declined != declinedBefore;
            if (threadedRead)
                variant.threadedReads.push_back(readSeconds);
            variant.threaded += threadedRead ? 1 : 0;
            variant.declined += declinedRead ? 1 : 0;
            variant.qt += !threadedRead && !declinedRead ? 1 : 0;
        }
    }
    qInstallMessageHandler(g_defaultHandler);
    const double cleanPath = median(variants.front().paths);
    const double cleanRead = median(variants.front().reads);
    for (const Variant &variant : variants) {
        const double pathSeconds = median(variant.paths);
        const double readSeconds = median(variant.reads);
        const QString threadedReads = variant.threadedReads.empty()
                                          ? QStringLiteral("-")
                                          : QString::number(median(variant.threadedReads), 'f', 4);
        std::printf("%-8s threaded-path %.4f decoded %d/%d ratio %.2f   reader %.4f ratio %.2f "
                    "(threaded %d: %s, declined %d, qt alone %d)\n",
                    qPrintable(variant.name), pathSeconds, variant.decoded, runs,
                    pathSeconds / cleanPath, readSeconds, readSeconds / cleanRead, variant.threaded,
                    qPrintable(threadedReads), variant.declined, variant.qt);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "stray")
        return stray(std::atoi(argv[2]), std::max(1, std::atoi(argv[3])));
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE EIGHTHS RUNS | stray EIGHTHS RUNS\n", argv[0]);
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
