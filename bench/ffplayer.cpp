// The program's own FFmpeg playback engine (video/ffplayer).
//   bench_ffplayer decode CLIP OUT
//       Demuxes and decodes every video picture of CLIP as fast as the engine can: XDemux reads
//       the packets and feeds an XVideoThread (queue, decoder and decoder threads as in
//       playback) whose clock stands far ahead, so that nothing waits for a picture's time and
//       nothing is drawn. Writes "<seconds> <pictures> <video packets> <decoder threads>".
//   bench_ffplayer playback CLIP SECONDS OUT
//       Plays CLIP in an IQOpenGLVideoWidget of 1280 x 720 (run under an X server) until the
//       picture after the first SECONDS has been handed to the widget, counting the pictures
//       painted and the painted picture's time against the playback clock at each paint.
//       Writes "<handed> <painted> <last drift ms> <mean drift ms> <worst drift ms> <sound>
//       <paints>": handed and painted count the pictures of the first SECONDS (painted: those
//       that at least one paint drew), the drifts (picture time minus clock when the picture
//       is first painted) are those of the pictures of the last second, sound is 1 when the engine played the sound on a
//       device (the clock is then the sound's), 0 when it played the pictures alone, and paints
//       counts every paint.
#include "benchsupport.h"

#include "model/media/video/ffmpeglibraries.h"
#include "video/ffplayer/ivideocall.h"
#include "video/ffplayer/iqopenglvideowidget.h"
#include "video/ffplayer/playbackclock.h"
#include "video/ffplayer/xdecode.h"
#include "video/ffplayer/xdemux.h"
#include "video/ffplayer/xdemuxthread.h"
#include "video/ffplayer/xplay.h"
#include "video/ffplayer/xvideothread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

bool writeResult(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Takes the decoded pictures and only counts them: the display is off.
class CountingCall : public IVideoCall
{
public:
    void init(int, int) override {}
    void repaint(AVFrame *) override { ++m_pictures; }
    int pictures() const { return m_pictures; }

private:
    std::atomic<int> m_pictures{0};
};

int decode(const QString &clip, const QString &out)
{
    const FfmpegLibraries *ff = FfmpegLibraries::load();
    if (!ff) {
        std::fprintf(stderr, "the FFmpeg libraries cannot be loaded\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    XDemux demux;
    if (!demux.openFile(clip)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(clip));
        return 1;
    }
    // A clock that stands far beyond every picture's time: each is handed on once decoded.
    auto playbackClock = std::make_shared<PlaybackClock>();
    playbackClock->set(std::numeric_limits<qint64>::max() / 4);
    CountingCall call;
    XVideoThread video(playbackClock);
    if (!video.open(demux.copyVideoParameters(), &call, demux.width(), demux.height(),
                    demux.frameMs(), false)) {
        std::fprintf(stderr, "no decoder for %s\n", qPrintable(clip));
        return 1;
    }
    video.start();
    // What the demux thread does: every video packet into the video thread's bounded queue.
    int packets = 0;
    while (AVPacket *packet = demux.read()) {
        if (!demux.isVideo(packet)) {
            ff->av_packet_free(&packet);
            continue;
        }
        ++packets;
        while (!video.push(packet, 10)) {
        }
    }
    video.pushEnd();
    while (!video.finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double seconds = clock.nsecsElapsed() / 1e9;
    video.close();
    const QByteArray text = QByteArray::number(seconds, 'f', 6) + ' '
                            + QByteArray::number(call.pictures()) + ' ' + QByteArray::number(packets)
                            + ' ' + QByteArray::number(XDecode::threadCount()) + '\n';
    return writeResult(out, text) ? 0 : 1;
}

// The player widget, watched: which picture each paint draws, and where the clock stood then.
class WatchedWidget : public IQOpenGLVideoWidget
{
public:
    struct Paint {
        qint64 pts;
        qint64 clock;
    };

    void repaint(AVFrame *frame) override
    {
        // Held across the widget's own copy, so that the time stamp and the picture a paint
        // finds always belong together.
        std::lock_guard lock(m_mutex);
        IQOpenGLVideoWidget::repaint(frame);
        m_latest = frame->pts;
        m_handed.insert(frame->pts);
    }

    std::set<qint64> handed() const
    {
        std::lock_guard lock(m_mutex);
        return m_handed;
    }
    std::vector<Paint> paints() const
    {
        std::lock_guard lock(m_mutex);
        return m_paints;
    }
    int paintCount() const
    {
        std::lock_guard lock(m_mutex);
        return m_paintCount;
    }

protected:
    void paintGL() override
    {
        qint64 pts = -1;
        {
            std::lock_guard lock(m_mutex);
            IQOpenGLVideoWidget::paintGL();
            ++m_paintCount;
            if (hasFrame())
                pts = m_latest;
        }
        // Read without the lock: the engine's decode thread holds its own mutex while it hands
        // a picture over, and the engine's calls take the demux thread's.
        const qint64 clock = player()->demuxThread()->pts();
        std::lock_guard lock(m_mutex);
        if (pts >= 0)
            m_paints.push_back({pts, clock});
    }

private:
    mutable std::mutex m_mutex;
    qint64 m_latest = -1;
    int m_paintCount = 0;
    std::set<qint64> m_handed;
    std::vector<Paint> m_paints;
};

int playback(const QString &clip, int seconds, const QString &out)
{
    WatchedWidget player;
    player.resize(1280, 720);
    player.show();
    const qint64 windowMs = qint64(seconds) * 1000;
    // Opening starts the playback.
    if (!player.openMedia(clip) || !player.player()->openSuccess()) {
        std::fprintf(stderr, "cannot play %s\n", qPrintable(clip));
        return 1;
    }
    const XDemuxThread *engine = player.player()->demuxThread();
    const bool sound = engine->hasSound();
    // Until a picture past the window has been handed on, and a little more so that the last
    // picture of the window gets its paint; bounded, in case the engine falls far behind.
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (engine->shownPts() >= windowMs + 150 || wall.elapsed() > windowMs + 20000)
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    const std::set<qint64> handedAll = player.handed();
    const std::vector<WatchedWidget::Paint> paints = player.paints();
    const int paintCount = player.paintCount();
    player.stop();
    int handed = 0;
    for (qint64 pts : handedAll)
        handed += pts >= 0 && pts < windowMs;
    std::set<qint64> painted;
    double driftSum = 0;
    int driftCount = 0;
    qint64 lastDrift = 0;
    qint64 worstDrift = 0;
    for (const WatchedWidget::Paint &paint : paints) {
        // A picture's drift is taken when it first appears: later paints of the same picture
        // (the widget's own repaints) show it on as it ages, as any player does until the next.
        if (paint.pts < 0 || paint.pts >= windowMs || !painted.insert(paint.pts).second
            || paint.pts < windowMs - 1000)
            continue;
        const qint64 drift = paint.pts - paint.clock;
        driftSum += double(drift);
        ++driftCount;
        lastDrift = drift;
        if (std::llabs(drift) > std::llabs(worstDrift))
            worstDrift = drift;
    }
    if (driftCount == 0) {
        std::fprintf(stderr, "no picture of the last second was painted (%d paints in all)\n",
                     int(paints.size()));
        return 1;
    }
    const QByteArray text = QByteArray::number(handed) + ' ' + QByteArray::number(int(painted.size()))
                            + ' ' + QByteArray::number(lastDrift) + ' '
                            + QByteArray::number(driftSum / driftCount, 'f', 1) + ' '
                            + QByteArray::number(worstDrift) + ' ' + (sound ? "1" : "0") + ' '
                            + QByteArray::number(paintCount) + '\n';
    return writeResult(out, text) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Decoding needs no display.
    const bool decoding = argc == 4 && qstrcmp(argv[1], "decode") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (decoding)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Bench::ScopedBenchSettings settings;
    const QStringList args = app->arguments();
    if (decoding)
        return decode(args.at(2), args.at(3));
    if (args.size() == 5 && args.at(1) == QLatin1String("playback"))
        return playback(args.at(2), qMax(1, args.at(3).toInt()), args.at(4));
    std::fprintf(stderr, "usage: bench_ffplayer decode CLIP OUT | playback CLIP SECONDS OUT\n");
    return 2;
}
