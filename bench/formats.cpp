// The compiled-in image readers against each format's own command-line decoder.
//   bench_formats make-png PATH W H        a photo-like PNG (the encoders' input)
//   bench_formats make-dng PATH W H        a DNG with a 1/4-size embedded preview
//   bench_formats make-apng PATH W H N     an animated PNG of N full frames
//   bench_formats run FORMAT PATH RUNS     average seconds to decode every frame
//   bench_formats preview FORMAT PATH RUNS the same with a small requested size (RAW preview)
#include "formatfixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QRandomGenerator>

#include <cstdio>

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
