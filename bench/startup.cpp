// Makes the pictures of the start-up benchmark (bench/startup.sh): JPEGs of one colour with
// noise, so that each file is recognised on screen by its colour and still costs a photograph's
// decoding time.
//   bench_startup make <file.jpg> <width> <height> <RRGGBB> <seed>

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <random>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7 || args.at(1) != QLatin1String("make")) {
        std::fprintf(stderr, "usage: bench_startup make <file.jpg> <width> <height> <RRGGBB> <seed>\n");
        return 2;
    }
    const int width = args.at(3).toInt();
    const int height = args.at(4).toInt();
    bool ok = false;
    const uint rgb = args.at(5).toUInt(&ok, 16);
    if (!ok || width <= 0 || height <= 0)
        return 2;
    std::mt19937 engine(args.at(6).toUInt());
    std::uniform_int_distribution<int> noise(-12, 12);
    QImage image(width, height, QImage::Format_RGB32);
    const int base[3] = {int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff)};
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = std::clamp(base[i] + noise(engine), 0, 255);
            line[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    if (!image.save(args.at(2), "JPEG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
