// The compiled-in image readers against each format's own command-line decoder.
//   bench_formats make-png PATH W H        a photo-like PNG (the encoders' input)
//   bench_formats make-dng PATH W H        a DNG with a 1/4-size embedded preview
//   bench_formats make-apng PATH W H N     an animated PNG of N full frames
//   bench_formats run FORMAT PATH RUNS     average seconds to decode every frame
//   bench_formats preview FORMAT PATH RUNS the same with a small requested size (RAW preview)
//   bench_formats compare FORMAT PATH REPS PEER ARGS...
//       ours (decoding every frame of PATH in this process) and the peer command (a whole run
//       of it, its output thrown away), measured in turn REPS times after one warm-up run of
//       each; the order alternates from one repetition to the next, so that a change of load on
//       the machine falls on both. Prints "ours_median ours_p25 ours_p75 peer_median peer_p25
//       peer_p75" in seconds.
#include "formatfixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// Gradients with noise and blocks: compresses like a photo, not like a flat test card.
QImage photoLike(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int noise = int(random.bounded(24));
            line[x] = qRgb((x * 255 / w + noise) & 0xff, (y * 255 / h + noise) & 0xff,
                           ((x / 64 + y / 64) % 2 ? 200 : 60) + noise / 2);
        }
    }
    return image;
}

double decodeSeconds(const QByteArray &format, const QString &path, int runs, QSize scaled)
{
    QElapsedTimer timer;
    qint64 pixels = 0;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        QImageReader reader(path, format);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
        QImage image;
        while (reader.read(&image)) {
            pixels += image.width();
            if (!reader.supportsAnimation() || reader.imageCount() <= 1)
                break;
        }
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9 / runs;
    if (pixels == 0) {
        std::fprintf(stderr, "nothing decoded from %s\n", qPrintable(path));
        return -1;
    }
    return seconds;
}

// Seconds one run of argv takes, from its start to its end; -1 when it cannot be started or
// fails. Its output goes to /dev/null.
double peerSeconds(const QStringList &arguments)
{
    std::vector<QByteArray> owned;
    for (const QString &argument : arguments)
        owned.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

// The value below which the given share of the sorted values lies (linear between neighbours).
double quantile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const auto low = size_t(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - double(low));
}

int compare(const QByteArray &format, const QString &path, int reps, const QStringList &peer)
{
    // Warm-up: libraries loaded, file in the page cache, for both sides.
    if (decodeSeconds(format, path, 1, QSize()) < 0 || peerSeconds(peer) < 0) {
        std::fprintf(stderr, "cannot decode %s, or the peer fails\n", qPrintable(path));
        return 1;
    }
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int i = 0; i < reps; ++i) {
        for (int side = 0; side < 2; ++side) {
            if ((side + i) % 2 == 0)
                ours.push_back(decodeSeconds(format, path, 1, QSize()));
            else
                theirs.push_back(peerSeconds(peer));
        }
    }
    if (std::any_of(theirs.begin(), theirs.end(), [](double s) { return s < 0; })) {
        std::fprintf(stderr, "the peer failed\n");
        return 1;
    }
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f\n", quantile(ours, 0.5), quantile(ours, 0.25),
                quantile(ours, 0.75), quantile(theirs, 0.5), quantile(theirs, 0.25),
                quantile(theirs, 0.75));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(2048);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    const QString path = args.value(2);
    if (command == "make-png" && args.size() == 5)
        return photoLike(args[3].toInt(), args[4].toInt(), 1).save(path) ? 0 : 1;
    if (command == "make-dng" && args.size() == 5) {
        FormatFixtures::DngRecipe recipe;
        recipe.rawSize = QSize(args[3].toInt(), args[4].toInt());
        recipe.rawValue = 1500;
        recipe.preview = photoLike(recipe.rawSize.width() / 4, recipe.rawSize.height() / 4, 2);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(FormatFixtures::dng(recipe)) > 0 ? 0 : 1;
    }
    if (command == "make-apng" && args.size() == 6) {
        FormatFixtures::ApngRecipe recipe;
        const int w = args[3].toInt();
        const int h = args[4].toInt();
        recipe.canvas = QSize(w, h);
        const QImage base = photoLike(w, h, 3).convertToFormat(QImage::Format_ARGB32);
        for (int i = 0; i < args[5].toInt(); ++i) {
            // Each frame the same picture moved along, so every frame holds new data.
            QImage frame = base.copy((i * 7) % 64, 0, w, h);
            recipe.frames.append({frame.convertToFormat(QImage::Format_ARGB32)});
        }
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(FormatFixtures::apng(recipe)) > 0 ? 0 : 1;
    }
    if (command == "compare" && args.size() >= 6)
        return compare(path.toLatin1(), args[3], qMax(1, args[4].toInt()), args.mid(5));
    if ((command == "run" || command == "preview") && args.size() == 5) {
        const double seconds = decodeSeconds(path.toLatin1(), args[3], args[4].toInt(),
                                             command == "preview" ? QSize(400, 300) : QSize());
        if (seconds < 0)
            return 1;
        std::printf("%.6f\n", seconds);
        return 0;
    }
    std::fprintf(stderr, "usage: see the comment at the top of bench/formats.cpp\n");
    return 2;
}
