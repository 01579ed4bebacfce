// Video: openMedia to the first frame drawn for a 1080p H.264 clip, and the frames mpv drops
// while a 1080p 30 fps clip plays. Run under an X server (bench/video.sh uses xvfb-run).
//   bench_video first-frame CLIP RUNS OUT   writes the mean seconds from openMedia to 1st frame
//   bench_video playback CLIP SECONDS OUT   writes "<dropped> <shown>" after playing that long
// mpv writes its own lines to the terminal, so the figures go to the file OUT.
#include "benchsupport.h"

#include "video/iqmpvvideowidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace {

bool writeResult(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Runs the event loop until the player draws a frame or the time-out passes; false on time-out.
bool waitForFrame(IQMPVVideoWidget &player, int timeoutMs)
{
    QEventLoop loop;
    bool drawn = false;
    QObject::connect(&player, &IQMPVVideoWidget::frameRendered, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return drawn;
}

int firstFrame(const QString &clip, int runs, const QString &out)
{
    IQMPVVideoWidget player;
    player.resize(1280, 720);
    player.show();
    QElapsedTimer clock;
    // One run to warm up: the file in the page cache, mpv's decoders loaded.
    double total = 0;
    int failures = 0;
    QObject::connect(&player, &IQMPVVideoWidget::videoFailed, &player, [&] { ++failures; });
    for (int run = 0; run <= runs; ++run) {
        player.stop();
        QCoreApplication::processEvents();
        clock.start();
        if (!player.openMedia(clip) || !waitForFrame(player, 20000)) {
            std::fprintf(stderr, "no frame from %s\n", qPrintable(clip));
            return 1;
        }
        if (run > 0)
            total += clock.nsecsElapsed() / 1e9;
    }
    player.stop();
    if (failures > 0) {
        std::fprintf(stderr, "%d runs failed to open the clip\n", failures);
        return 1;
    }
    const QByteArray text = QByteArray::number(total / runs, 'f', 6) + ' '
                            + (player.softwareRendering() ? "software" : "OpenGL") + '\n';
    return writeResult(out, text) ? 0 : 1;
}

int playback(const QString &clip, int seconds, const QString &out)
{
    IQMPVVideoWidget player;
    player.resize(1280, 720);
    player.show();
    int shown = 0;
    QObject::connect(&player, &IQMPVVideoWidget::frameRendered, &player, [&] { ++shown; });
    if (!player.openMedia(clip))
        return 1;
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 dropped =
        player.mpvProperty(QStringLiteral("frame-drop-count")).toLongLong()
        + player.mpvProperty(QStringLiteral("decoder-frame-drop-count")).toLongLong();
    player.stop();
    const QByteArray text = QByteArray::number(dropped) + ' ' + QByteArray::number(shown) + '\n';
    return writeResult(out, text) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Bench::ScopedBenchSettings settings;
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("first-frame"))
        return firstFrame(args.at(2), qMax(1, args.at(3).toInt()), args.at(4));
    if (args.size() == 5 && args.at(1) == QLatin1String("playback"))
        return playback(args.at(2), qMax(1, args.at(3).toInt()), args.at(4));
    std::fprintf(stderr,
                 "usage: bench_video first-frame CLIP RUNS OUT | playback CLIP SECONDS OUT\n");
    return 2;
}
