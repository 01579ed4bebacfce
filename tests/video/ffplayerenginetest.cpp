#include "common/fixtures.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"
#include "model/media/video/ffmpeglibraries.h"
#include "video/ffplayer/ivideocall.h"
#include "video/ffplayer/xaudioplay.h"
#include "video/ffplayer/xdemux.h"
#include "video/ffplayer/xdemuxthread.h"
#include "video/ffplayer/xplay.h"
#include "video/ffplayer/xsubtitle.h"
#include "video/ffplayer/xvideoformat.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <mutex>
#include <set>
#include <vector>

namespace {

// Where the engine's pictures go in these tests: what came, in which formats and sizes.
class RecordingCall : public QObject, public IVideoCall
{
public:
    void init(int width, int height) override
    {
        std::lock_guard lock(m_mutex);
        m_declared = QSize(width, height);
    }
    void repaint(AVFrame *frame) override
    {
        std::lock_guard lock(m_mutex);
        ++m_frames;
        m_pts.push_back(frame->pts);
        m_formats.insert(frame->format);
        m_lastSize = QSize(frame->width, frame->height);
        // What the widget does with every picture: into YUV 4:2:0 through one converter.
        std::vector<uint8_t> target(size_t(frame->width) * frame->height * 2);
        const int cw = (frame->width + 1) / 2;
        uint8_t *planes[4] = {target.data(), target.data() + frame->width * frame->height,
                              target.data() + frame->width * frame->height
                                  + cw * ((frame->height + 1) / 2),
                              nullptr};
        const int lines[4] = {frame->width, cw, cw, 0};
        if (!m_format.toYuv420p(frame, planes, lines))
            ++m_failedConversions;
    }
    int frames() const
    {
        std::lock_guard lock(m_mutex);
        return m_frames;
    }
    // The time stamps of the pictures from the index-th on, in the order they came.
    std::vector<qint64> ptsFrom(int index) const
    {
        std::lock_guard lock(m_mutex);
        return std::vector<qint64>(m_pts.begin() + qMin<qsizetype>(index, qsizetype(m_pts.size())), m_pts.end());
    }
    std::set<int> formats() const
    {
        std::lock_guard lock(m_mutex);
        return m_formats;
    }
    QSize declared() const
    {
        std::lock_guard lock(m_mutex);
        return m_declared;
    }
    int failedConversions() const
    {
        std::lock_guard lock(m_mutex);
        return m_failedConversions;
    }

private:
    mutable std::mutex m_mutex;
    QSize m_declared{-1, -1};
    QSize m_lastSize;
    int m_frames = 0;
    int m_failedConversions = 0;
    std::vector<qint64> m_pts;
    std::set<int> m_formats;
    XVideoFormat m_format;
};

// A sound output that plays at the real rate into nothing, so that the sound path and the
// clock it drives run without a device. With a report step it tells what it has played only in
// such steps, as a sound server does that asks for more every so often: its free room and what
// it holds stay the same in between.
class FakeAudioOutput : public XAudioPlay
{
public:
    explicit FakeAudioOutput(int reportStepMs = 0) : m_reportStepMs(reportStepMs) {}

    bool open() override
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_written = 0;
        m_clock.start();
        return true;
    }
    void close() override
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }
    void clear() override
    {
        std::lock_guard lock(m_mutex);
        m_written = playedLocked();
    }
    qint64 pendingMs() override
    {
        std::lock_guard lock(m_mutex);
        const qint64 rate = bytesPerSecond();
        return rate > 0 ? (m_written - reportedLocked()) * 1000 / rate : 0;
    }
    bool write(const uchar *data, int size) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_open || !data || size <= 0)
            return false;
        m_written += size;
        m_totalWritten += size;
        return true;
    }
    int bytesFree() override
    {
        std::lock_guard lock(m_mutex);
        // A fifth of a second, and two steps at least so that the sound never runs dry.
        const qint64 buffer = bytesPerSecond() * qMax(200, 2 * m_reportStepMs) / 1000;
        return int(qMax<qint64>(0, buffer - (m_written - reportedLocked())));
    }
    void setPause(bool paused) override
    {
        std::lock_guard lock(m_mutex);
        if (paused && !m_paused)
            m_playedBeforePause = playedLocked();
        if (!paused && m_paused)
            m_clock.restart();
        m_paused = paused;
    }
    void setVolume(double volume) override
    {
        std::lock_guard lock(m_mutex);
        m_volume = volume;
    }
    double volume() override
    {
        std::lock_guard lock(m_mutex);
        return m_volume;
    }
    qint64 totalWritten()
    {
        std::lock_guard lock(m_mutex);
        return m_totalWritten;
    }
    // Bytes played since the open (what a clear dropped never counts).
    qint64 played()
    {
        std::lock_guard lock(m_mutex);
        return playedLocked();
    }
    // How many report steps of sound have been played.
    qint64 reportsMade()
    {
        std::lock_guard lock(m_mutex);
        const qint64 step = stepBytes();
        return step > 0 ? playedLocked() / step : 0;
    }

private:
    qint64 bytesPerSecond() const { return qint64(sampleRate) * channels * 2; }
    qint64 playedLocked() const
    {
        const qint64 played = m_paused ? m_playedBeforePause
                                       : m_playedBeforePause
                                             + m_clock.elapsed() * bytesPerSecond() / 1000;
        return qMin(played, m_written);
    }
    qint64 stepBytes() const { return bytesPerSecond() * m_reportStepMs / 1000; }
    qint64 reportedLocked() const
    {
        const qint64 played = playedLocked();
        const qint64 step = stepBytes();
        return step > 0 ? played - played % step : played;
    }

    const int m_reportStepMs;
    std::mutex m_mutex;
    QElapsedTimer m_clock;
    bool m_open = false;
    bool m_paused = true;
    qint64 m_written = 0;
    qint64 m_totalWritten = 0;
    qint64 m_playedBeforePause = 0;
    double m_volume = 1.0;
};

bool ffmpeg(const QStringList &arguments)
{
    return Fixtures::runTool(QStringLiteral("ffmpeg"),
                             QStringList{"-v", "error", "-y", "-threads", "1"} + arguments);
}

// 160x120 at 25 pictures a second: one picture is 40 ms.
constexpr int frameMs = 40;

bool makeVideoOnly(const QString &path, const QString &seconds = QStringLiteral("2"))
{
    return ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=" + seconds, "-c:v", "libx264",
                   "-g", "25", "-pix_fmt", "yuv420p", path});
}

// Twenty seconds of pictures and sound with a key frame every five seconds only: a seek lands
// seconds after the key frame the demuxer starts from.
bool makeSparseKeyFrames(const QString &path)
{
    return ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=20", "-f", "lavfi", "-i",
                   "sine=f=440:d=20:r=44100", "-c:v", "libx264", "-g", "125", "-keyint_min", "125",
                   "-sc_threshold", "0", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", "-shortest", path});
}

bool makeVideoWithAudio(const QString &path)
{
    return ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=2", "-f", "lavfi", "-i",
                   "sine=f=440:d=2:r=44100", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a",
                   "aac", "-ac", "2", "-shortest", path});
}

// Two seconds of sound alone: AAC in MP4 (stereo, 44.1 kHz), FLAC in Matroska (mono, 48 kHz),
// and AAC with a cover picture, which is no video.
bool makeSoundOnly(const QString &path)
{
    if (path.endsWith(".mka"))
        return ffmpeg({"-f", "lavfi", "-i", "sine=f=330:d=2:r=48000", "-c:a", "flac", path});
    if (path.endsWith("cover.m4a"))
        return ffmpeg({"-f", "lavfi", "-i", "sine=f=440:d=2:r=44100", "-f", "lavfi", "-i",
                       "color=red:s=64x64:d=1", "-map", "0", "-map", "1", "-frames:v", "1", "-c:a",
                       "aac", "-ac", "2", "-c:v", "png", "-disposition:v:0", "attached_pic", path});
    return ffmpeg({"-f", "lavfi", "-i", "sine=f=440:d=2:r=44100", "-c:a", "aac", "-ac", "2", path});
}

// Two transport-stream pieces of one size but different pixel formats, one after the other in
// one stream: the decoder's pictures change format half way.
bool makeFormatChange(const QString &folder, const QString &path)
{
    const QString a = folder + "/a.ts";
    const QString b = folder + "/b.ts";
    if (!ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=1", "-c:v", "libx264",
                 "-pix_fmt", "yuv420p", a})
        || !ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=1", "-c:v", "libx264",
                    "-pix_fmt", "yuv444p", "-output_ts_offset", "1", b}))
        return false;
    return Fixtures::writeFile(path, Fixtures::readFile(a) + Fixtures::readFile(b));
}

// Opens path into a fresh facade that plays pictures alone (or with output) and starts it.
struct Engine {
    RecordingCall call;
    XPlay play;

    explicit Engine(XAudioPlay *output = nullptr)
    {
        play.setAudioOutput(output);
        play.setSource(&call);
    }
    const XDemuxThread &thread() const { return *play.demuxThread(); }
};

} // namespace

class FfplayerEngineTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_videoOnly;
    QString m_withAudio;
    QString m_formatChange;

private slots:
    void initTestCase()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(FfmpegLibraries::load());
        QVERIFY(m_dir.isValid());
        m_videoOnly = m_dir.filePath("video.mp4");
        m_withAudio = m_dir.filePath("sound.mkv");
        m_formatChange = m_dir.filePath("formats.ts");
        QVERIFY(makeVideoOnly(m_videoOnly));
        QVERIFY(makeVideoWithAudio(m_withAudio));
        QVERIFY(makeFormatChange(m_dir.path(), m_formatChange));
        for (const char *name : {"sound.m4a", "sound.mka", "cover.m4a"})
            QVERIFY(makeSoundOnly(m_dir.filePath(name)));
        // 25 pictures a second for the first second, then 12.5 a second for 1.2 s.
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=1.6", "-vf",
                        "setpts='if(lt(N,25),N*0.04,1+(N-25)*0.08)/TB'", "-fps_mode", "vfr",
                        "-c:v", "libx264", "-pix_fmt", "yuv420p", m_dir.filePath("variable.mkv")}));
    }

    void demuxerFindsStreams()
    {
        XDemux demux;
        QVERIFY(demux.openFile(m_withAudio));
        QCOMPARE(demux.width(), 160);
        QCOMPARE(demux.height(), 120);
        QVERIFY(demux.hasAudio());
        QCOMPARE(demux.sampleRate(), 44100);
        QCOMPARE(demux.channels(), 2);
        QVERIFY(qAbs(demux.totalMs() - 2000) < 100);
        QCOMPARE(demux.frameMs(), frameMs);
        int video = 0;
        int audio = 0;
        while (AVPacket *packet = demux.read()) {
            video += demux.isVideo(packet);
            audio += demux.isAudio(packet);
            FfmpegLibraries::load()->av_packet_free(&packet);
        }
        QVERIFY(demux.atEnd());
        QCOMPARE(video, 50);
        QVERIFY(audio > 0);
        QVERIFY(demux.openFile(m_videoOnly));
        QVERIFY(!demux.hasAudio());
        QVERIFY(demux.hasVideo());
        // Sound alone, with or without a cover picture: no pictures, the sound and its length.
        for (const char *name : {"sound.m4a", "cover.m4a"}) {
            QVERIFY(demux.openFile(m_dir.filePath(name)));
            QVERIFY(!demux.hasVideo());
            QCOMPARE(demux.width(), 0);
            QVERIFY(demux.hasAudio());
            QCOMPARE(demux.sampleRate(), 44100);
            QVERIFY(qAbs(demux.totalMs() - 2000) < 100);
            int packets = 0;
            while (AVPacket *packet = demux.read()) {
                QVERIFY(!demux.isVideo(packet));
                packets += demux.isAudio(packet);
                FfmpegLibraries::load()->av_packet_free(&packet);
            }
            QVERIFY(packets > 50);
        }
    }

    void playsToTheEndOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withOutput");
        QTest::addColumn<int>("minFrames");
        QTest::newRow("video only") << "video.mp4" << false << 50;
        // No sound device: the pictures play alone.
        QTest::newRow("video and sound, no device") << "sound.mkv" << false << 50;
        QTest::newRow("video and sound on an output") << "sound.mkv" << true << 50;
        QTest::newRow("pixel format changes") << "formats.ts" << false << 50;
        QTest::newRow("variable frame rate") << "variable.mkv" << false << 40;
    }
    // Through the process-wide sound output: on a machine without a sound device (CI) the
    // pictures play alone, with one the sound plays too; the end comes either way.
    void playsOnTheSystemOutput()
    {
        RecordingCall call;
        XPlay play;
        play.setSource(&call);
        QSignalSpy finished(&play, &XPlay::videoPlayFinished);
        play.urlPass(m_withAudio);
        QVERIFY(play.openSuccess());
        play.play();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(call.frames() >= 50);
    }
    void playsToTheEndOnce()
    {
        QFETCH(QString, name);
        QFETCH(bool, withOutput);
        QFETCH(int, minFrames);
        FakeAudioOutput output;
        Engine engine(withOutput ? &output : nullptr);
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        engine.play.urlPass(m_dir.filePath(name));
        QVERIFY(engine.play.openSuccess());
        QCOMPARE(engine.thread().hasSound(), withOutput);
        QVERIFY(!engine.play.isPlay());
        QElapsedTimer clock;
        clock.start();
        engine.play.play();
        QTRY_COMPARE(finished.count(), 1);
        // Played at its own speed, not as fast as it decodes.
        QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(engine.call.frames() >= minFrames);
        QCOMPARE(engine.call.failedConversions(), 0);
        if (name == "formats.ts")
            QCOMPARE(engine.call.formats().size(), size_t(2));
        if (withOutput)
            QVERIFY(output.totalWritten() > 44100 * 4);
        // Back at the start, paused, and no second signal.
        QVERIFY(!engine.play.isPlay());
        QTRY_VERIFY2(engine.thread().shownPts() < frameMs, qPrintable(QString::number(engine.thread().shownPts())));
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
    }

    // A file of sound alone plays at its own speed to the end and says so once: heard on an
    // output, or timed silently without one (no device); no picture ever reaches the sink.
    void soundAlonePlaysToTheEndOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withOutput");
        QTest::newRow("AAC in MP4 on an output") << "sound.m4a" << true;
        QTest::newRow("AAC in MP4, no device") << "sound.m4a" << false;
        QTest::newRow("FLAC in Matroska on an output") << "sound.mka" << true;
        QTest::newRow("FLAC in Matroska, no device") << "sound.mka" << false;
        QTest::newRow("with a cover picture, no device") << "cover.m4a" << false;
    }
    void soundAlonePlaysToTheEndOnce()
    {
        QFETCH(QString, name);
        QFETCH(bool, withOutput);
        FakeAudioOutput output;
        Engine engine(withOutput ? &output : nullptr);
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        QSignalSpy position(&engine.play, &XPlay::posNumChanged);
        engine.play.urlPass(m_dir.filePath(name));
        QVERIFY(engine.play.openSuccess());
        QVERIFY(!engine.thread().hasPictures());
        QCOMPARE(engine.thread().hasSound(), withOutput);
        QCOMPARE(engine.call.declared(), QSize(0, 0));
        QVERIFY(qAbs(engine.play.totalPts() - 2000) < 100);
        QVERIFY(!engine.play.isPlay());
        qint64 playedAtTheEnd = -1;
        connect(&engine.play, &XPlay::videoPlayFinished, this,
                [&] { playedAtTheEnd = output.played(); });
        QElapsedTimer clock;
        clock.start();
        engine.play.play();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
        // The position went through the sound on the way.
        double furthest = 0.0;
        for (const QList<QVariant> &change : std::as_const(position))
            furthest = qMax(furthest, change.first().toDouble());
        QVERIFY2(furthest > 0.5, qPrintable(QString::number(furthest)));
        QCOMPARE(engine.call.frames(), 0);
        if (withOutput) {
            // All of it was written: two seconds of 16-bit samples.
            const qint64 whole = qint64(output.sampleRate) * output.channels * 2 * 2;
            QVERIFY2(output.totalWritten() > whole * 95 / 100,
                     qPrintable(QString::number(output.totalWritten())));
            // And heard before the end was said: at most 50 ms of it was still in the output.
            const qint64 slack = qint64(output.sampleRate) * output.channels * 2 / 20;
            QVERIFY2(playedAtTheEnd >= output.totalWritten() - slack,
                     qPrintable(QString("%1 of %2").arg(playedAtTheEnd).arg(output.totalWritten())));
        }
        // Back at the start, paused, and no second signal.
        QVERIFY(!engine.play.isPlay());
        QTRY_VERIFY(engine.thread().pts() < 100);
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(engine.call.frames(), 0);
    }

    // Pause stops the clock, a seek lands where it was asked (paused or playing), and the volume
    // reaches the output; then the rest plays to one end.
    void soundAlonePausesSeeksAndSetsTheVolume_data()
    {
        QTest::addColumn<bool>("withOutput");
        QTest::newRow("on an output") << true;
        QTest::newRow("no device") << false;
    }
    void soundAlonePausesSeeksAndSetsTheVolume()
    {
        QFETCH(bool, withOutput);
        FakeAudioOutput output;
        Engine engine(withOutput ? &output : nullptr);
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        engine.play.urlPass(m_dir.filePath("sound.m4a"));
        QVERIFY(engine.play.openSuccess());
        engine.play.play();
        QTRY_VERIFY(engine.thread().pts() >= 300);
        engine.play.pause();
        QVERIFY(!engine.play.isPlay());
        const qint64 stopped = engine.thread().pts();
        QTest::qWait(300);
        QCOMPARE(engine.thread().pts(), stopped);
        // Seeking while paused: the clock stands at the target.
        engine.play.posFind(0.5);
        QTRY_VERIFY2(qAbs(engine.thread().pts() - 1000) < 50,
                     qPrintable(QString::number(engine.thread().pts())));
        QVERIFY(engine.thread().isPause());
        QTest::qWait(100);
        QVERIFY(qAbs(engine.thread().pts() - 1000) < 50);
        engine.play.setVolume(0.4);
        QCOMPARE(engine.play.volume(), 0.4);
        engine.play.setVolume(0.0);
        QCOMPARE(engine.play.volume(), 0.0);
        if (withOutput)
            QCOMPARE(output.volume(), 0.0);
        engine.play.setVolume(0.7);
        if (withOutput)
            QCOMPARE(output.volume(), 0.7);
        // Seeking while playing: back to a quarter, and on from there.
        engine.play.play();
        QTRY_VERIFY(engine.thread().pts() > 1100);
        engine.play.posFind(0.25);
        QTRY_VERIFY2(engine.thread().pts() < 1000, qPrintable(QString::number(engine.thread().pts())));
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE(finished.count(), 1);
        // The rest from about 500 ms on played at its own speed.
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
    }

    void seekLandsWithinOneFrame_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<qint64>("target");
        QTest::newRow("paused, between key frames") << false << qint64(1300);
        QTest::newRow("paused, back to the start") << false << qint64(0);
        QTest::newRow("playing") << true << qint64(1000);
    }
    void seekLandsWithinOneFrame()
    {
        QFETCH(bool, playing);
        QFETCH(qint64, target);
        Engine engine;
        engine.play.urlPass(m_videoOnly);
        QVERIFY(engine.play.openSuccess());
        // The first picture shows while paused.
        QTRY_VERIFY(engine.call.frames() >= 1);
        if (playing) {
            engine.play.play();
            QTRY_VERIFY(engine.thread().shownPts() >= 200);
        } else {
            engine.play.posFind(0.5);
            QTRY_VERIFY(engine.thread().shownPts() >= 900);
        }
        // Playing, a picture from before the seek may still reach the screen until the seek
        // has returned: the pictures after it are counted from there. Each picture's time stamp
        // is the one it was painted with (the thread's own notes it only after the paint).
        int before = engine.call.frames();
        const_cast<XDemuxThread &>(engine.thread()).seekMs(target);
        if (playing)
            before = engine.call.frames();
        QTRY_VERIFY(engine.call.frames() > before);
        const qint64 first = engine.call.ptsFrom(before).front();
        if (!playing) {
            QVERIFY2(qAbs(first - target) < frameMs, qPrintable(QString::number(first)));
            QVERIFY(!engine.play.isPlay());
            // The clock stands at the picture shown.
            QVERIFY(qAbs(engine.thread().pts() - target) < frameMs);
        } else {
            QVERIFY2(first >= target - frameMs && first < target + 500, qPrintable(QString::number(first)));
        }
    }

    // A seek while playing a file with sound and sparse key frames: the demuxer starts at the
    // key frame 2.5 s before the target, and neither the pictures nor the sound from there are
    // played; the position never goes back before the target.
    void seekWithSoundStartsAtTheTarget_data()
    {
        QTest::addColumn<bool>("withOutput");
        QTest::newRow("on an output") << true;
        QTest::newRow("no device") << false;
    }
    void seekWithSoundStartsAtTheTarget()
    {
        QFETCH(bool, withOutput);
        const QString clip = m_dir.filePath("sparse.mkv");
        if (!QFileInfo::exists(clip))
            QVERIFY(makeSparseKeyFrames(clip));
        FakeAudioOutput output;
        Engine engine(withOutput ? &output : nullptr);
        engine.play.urlPass(clip);
        QVERIFY(engine.play.openSuccess());
        QCOMPARE(engine.thread().hasSound(), withOutput);
        engine.play.play();
        QTRY_VERIFY(engine.thread().shownPts() >= 400);
        QSignalSpy position(&engine.play, &XPlay::posNumChanged);
        constexpr qint64 target = 7500;
        engine.play.seekMs(target);
        // Nothing from before the seek is shown once it has returned.
        const int firstAfter = engine.call.frames();
        const qint64 writtenAtTheSeek = output.totalWritten();
        std::vector<qint64> clock;
        QElapsedTimer wall;
        wall.start();
        while (engine.thread().shownPts() < target + 500 && wall.elapsed() < Deadlines::kCondition) {
            clock.push_back(engine.thread().pts());
            QTest::qWait(5);
        }
        QVERIFY2(engine.thread().shownPts() >= target + 500, qPrintable(QString::number(engine.thread().shownPts())));
        const std::vector<qint64> shown = engine.call.ptsFrom(firstAfter);
        QVERIFY(!shown.empty());
        QVERIFY2(shown.front() > target - frameMs && shown.front() <= target,
                 qPrintable(QString::number(shown.front())));
        for (const qint64 pts : shown)
            QVERIFY2(pts > target - frameMs, qPrintable(QString::number(pts)));
        for (const qint64 now : clock)
            QVERIFY2(now >= target, qPrintable(QString::number(now)));
        const double total = double(engine.play.totalPts());
        QVERIFY(!position.isEmpty());
        for (const QList<QVariant> &change : std::as_const(position))
            QVERIFY2(change.first().toDouble() * total >= target - 1,
                     qPrintable(QString::number(change.first().toDouble() * total)));
        if (withOutput) {
            // Half a second of pictures came with about half a second of sound (and the
            // output's fifth of a second ahead), not with the 2.5 s before the target.
            const qint64 bytesPerSecond = qint64(output.sampleRate) * output.channels * 2;
            const qint64 written = output.totalWritten() - writtenAtTheSeek;
            QVERIFY2(written < bytesPerSecond, qPrintable(QString("%1 ms of sound").arg(written * 1000 / bytesPerSecond)));
        }
    }

    // Seeks are to the millisecond; a seek while paused reports its position at once; the end
    // says that playing stopped before it says the file finished.
    void seekReportsItsPositionAndTheEndPauses()
    {
        const QString clip = m_dir.filePath("sparse.mkv");
        if (!QFileInfo::exists(clip))
            QVERIFY(makeSparseKeyFrames(clip));
        Engine engine;
        engine.play.urlPass(clip);
        QVERIFY(engine.play.openSuccess());
        QTRY_VERIFY(engine.call.frames() >= 1);
        QSignalSpy position(&engine.play, &XPlay::posNumChanged);
        const qint64 total = engine.play.totalPts();
        const qint64 target = std::llround(0.12345 * double(total));
        engine.play.posFind(0.12345);
        QCOMPARE(position.count(), 1);
        QVERIFY(qAbs(position.last().first().toDouble() * double(total) - double(target)) < 1);
        QTRY_VERIFY(engine.thread().shownPts() > target - frameMs);
        QCOMPARE(engine.thread().pts(), target);
        QVERIFY(!engine.play.isPlay());
        engine.play.seekMs(19000);
        QCOMPARE(position.count(), 2);
        QVERIFY(qAbs(position.last().first().toDouble() * double(total) - 19000.0) < 1);

        QSignalSpy playing(&engine.play, &XPlay::isPlayingChanged);
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        QStringList order;
        connect(&engine.play, &XPlay::isPlayingChanged, this,
                [&](bool on) { order << (on ? QStringLiteral("playing") : QStringLiteral("paused")); });
        connect(&engine.play, &XPlay::videoPlayFinished, this, [&] { order << QStringLiteral("finished"); });
        engine.play.play();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(order, (QStringList{"playing", "paused", "finished"}));
        QVERIFY(!engine.play.isPlay());
        QCOMPARE(position.last().first().toDouble(), 0.0);
    }

    // A file cut short ends where its data ends: the end is said once, the player stands paused
    // (rewound where the start can be sought) and plays to the end again when asked, never
    // ending again by itself.
    void cutShortFilesEndOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("keptPercent");
        QTest::newRow("WebM cut to a tenth")
            << "cut.webm"
            << QStringList{"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=10", "-c:v", "libvpx", "-b:v", "200k"}
            << 10;
        QTest::newRow("sound alone in MP4 cut at 95 %")
            << "cut.m4a"
            << QStringList{"-f", "lavfi", "-i", "sine=f=440:d=2:r=44100", "-c:a", "aac", "-movflags", "+faststart"}
            << 95;
    }
    void cutShortFilesEndOnce()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(int, keptPercent);
        const QString whole = m_dir.filePath("whole-" + name);
        QVERIFY(ffmpeg(arguments + QStringList{whole}));
        const QByteArray bytes = Fixtures::readFile(whole);
        const QString path = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(path, bytes.left(bytes.size() * keptPercent / 100)));
        Engine engine;
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        engine.play.urlPass(path);
        QVERIFY(engine.play.openSuccess());
        engine.play.play();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!engine.play.isPlay());
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!engine.play.isPlay());
        engine.play.play();
        QTRY_COMPARE(finished.count(), 2);
        QTest::qWait(300);
        QCOMPARE(finished.count(), 2);
        QVERIFY(!engine.play.isPlay());
    }

    void pauseHoldsThePicture()
    {
        Engine engine;
        engine.play.urlPass(m_videoOnly);
        engine.play.play();
        QTRY_VERIFY(engine.thread().shownPts() >= 400);
        engine.play.pause();
        QVERIFY(!engine.play.isPlay());
        const qint64 clock = engine.thread().pts();
        const qint64 shown = engine.thread().shownPts();
        QTest::qWait(400);
        QCOMPARE(engine.thread().pts(), clock);
        // At most the picture already on its way when the pause came.
        QVERIFY(engine.thread().shownPts() <= shown + frameMs);
        // Pausing twice keeps it paused.
        engine.play.pause();
        QVERIFY(!engine.play.isPlay());
        engine.play.play();
        QTRY_VERIFY(engine.thread().shownPts() >= shown + 200);
    }

    // Left paused, the video queue fills up while the picture waits: stopping, seeking and
    // closing must still answer at once.
    void fullQueueDoesNotStall()
    {
        const QString longer = m_dir.filePath("long.mp4");
        QVERIFY(makeVideoOnly(longer, QStringLiteral("20")));
        Engine engine;
        engine.play.urlPass(longer);
        QVERIFY(engine.play.openSuccess());
        QTest::qWait(500);
        QElapsedTimer clock;
        clock.start();
        engine.play.posFind(0.5);
        engine.play.goOn();
        engine.play.setStop();
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!engine.play.openSuccess());
    }

    // The output reports what it has played every 400 ms: the clock set from those reports must
    // run on between them, or the pictures stand still and then come in a burst.
    void clockRunsBetweenTheOutputsReports()
    {
        const QString clip = m_dir.filePath("long-sound.mkv");
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=8", "-f", "lavfi", "-i",
                        "sine=f=440:d=8:r=44100", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a",
                        "aac", "-ac", "2", "-shortest", clip}));
        FakeAudioOutput output(400);
        Engine engine(&output);
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        engine.play.urlPass(clip);
        QVERIFY(engine.play.openSuccess());
        QVERIFY(engine.thread().hasSound());
        engine.play.play();
        struct Sample {
            qint64 wall;
            qint64 clock;
            qint64 report;
        };
        std::vector<Sample> samples;
        QElapsedTimer wall;
        wall.start();
        // Pairs of samples at least 100 ms apart between the same two reports: the clock must
        // have moved on by half that at least.
        int pairs = 0;
        QStringList stalls;
        while (pairs < 10 && finished.isEmpty() && wall.elapsed() < 30000) {
            QTest::qWait(10);
            const qint64 report = output.reportsMade();
            const Sample now{wall.elapsed(), engine.thread().pts(), report};
            if (report < 1 || output.reportsMade() != report)
                continue;
            for (const Sample &before : samples) {
                if (before.report == now.report && now.wall - before.wall >= 100) {
                    ++pairs;
                    if (now.clock - before.clock < (now.wall - before.wall) / 2)
                        stalls << QStringLiteral("%1 ms of clock in %2 ms")
                                      .arg(now.clock - before.clock)
                                      .arg(now.wall - before.wall);
                    break;
                }
            }
            samples.push_back(now);
        }
        QVERIFY2(pairs > 0, "no two samples between the same two reports");
        QVERIFY2(stalls.isEmpty(), qPrintable(stalls.join(", ")));
    }

    // Left paused with a full queue, the engine answers the position the GUI thread asks for
    // every few milliseconds at once: the demux thread never holds its mutex while it waits for
    // room in a queue.
    void positionAnswersWhileTheQueueIsFull()
    {
        const QString longer = m_dir.filePath("long-for-queue.mp4");
        QVERIFY(makeVideoOnly(longer, QStringLiteral("20")));
        Engine engine;
        engine.play.urlPass(longer);
        QVERIFY(engine.play.openSuccess());
        QTRY_VERIFY(engine.call.frames() >= 1);
        // 500 packets, 200 of them fit in the queue: it is full once this many were read.
        QElapsedTimer inCalls;
        qint64 blockedNs = 0;
        for (int i = 0; i < 300; ++i) {
            QTest::qWait(1);
            inCalls.start();
            (void)engine.thread().pts();
            blockedNs += inCalls.nsecsElapsed();
        }
        QVERIFY2(blockedNs < 250'000'000, qPrintable(QString::number(blockedNs / 1'000'000) + " ms"));
    }

    void hostileFilesFailCleanly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("mayPlay");
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("truncated mp4") << "truncated-mp4" << false;
        QTest::newRow("truncated stream") << "truncated-ts" << true;
        QTest::newRow("bit-flipped") << "flipped" << true;
        QTest::newRow("picture named .mp4") << "picture" << false;
        QTest::newRow("video named .txt") << "suffix" << true;
        QTest::newRow("declared 65535 x 65535") << "huge" << false;
        QTest::newRow("playlist naming a file") << "playlist" << false;
        QTest::newRow("concat list") << "concat" << false;
        QTest::newRow("fifo") << "fifo" << false;
        QTest::newRow("missing") << "missing" << false;
    }
    void hostileFilesFailCleanly()
    {
        QFETCH(QString, kind);
        QFETCH(bool, mayPlay);
        const QString path = m_dir.filePath("hostile-" + kind + ".mp4");
        QString fifo;
        if (kind == "empty") {
            QVERIFY(Fixtures::writeFile(path, {}));
        } else if (kind == "truncated-mp4") {
            const QByteArray bytes = Fixtures::readFile(m_videoOnly);
            QVERIFY(Fixtures::writeFile(path, bytes.left(bytes.size() / 2)));
        } else if (kind == "truncated-ts") {
            const QByteArray bytes = Fixtures::readFile(m_formatChange);
            QVERIFY(Fixtures::writeFile(path, bytes.left(bytes.size() / 3 + 77)));
        } else if (kind == "flipped") {
            QByteArray bytes = Fixtures::readFile(m_withAudio);
            for (qsizetype i = 200; i < bytes.size(); i += 97)
                bytes[i] = char(bytes[i] ^ 0x5a);
            QVERIFY(Fixtures::writeFile(path, bytes));
        } else if (kind == "picture") {
            QVERIFY(Fixtures::patternImage(64, 48).save(path, "PNG"));
        } else if (kind == "suffix") {
            QVERIFY(Fixtures::writeFile(path + ".txt", Fixtures::readFile(m_videoOnly)));
        } else if (kind == "huge") {
            QByteArray bytes("YUV4MPEG2 W65535 H65535 F25:1 Ip A1:1 C420jpeg\nFRAME\n");
            bytes.append(4096, '\x80');
            QVERIFY(Fixtures::writeFile(path, bytes));
        } else if (kind == "playlist") {
            QVERIFY(Fixtures::writeFile(path, "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n"
                                                  + m_videoOnly.toUtf8() + "\n#EXT-X-ENDLIST\n"));
        } else if (kind == "concat") {
            QVERIFY(Fixtures::writeFile(path, "ffconcat version 1.0\nfile '" + m_videoOnly.toUtf8()
                                                  + "'\n"));
        } else if (kind == "fifo") {
            fifo = plantSpecialFile("fifo", path, m_dir.path());
            QVERIFY(!fifo.isEmpty());
        }
        const QString opened = kind == "suffix" ? path + ".txt" : path;
        Engine engine;
        QSignalSpy failed(&engine.play, &XPlay::openSuccessChanged);
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(finishesPromptly([&] { engine.play.urlPass(opened); }, fifo.isEmpty() ? QStringList{} : QStringList{fifo},
                                 std::chrono::seconds(10)));
        if (!mayPlay) {
            QVERIFY(!engine.play.openSuccess());
            QCOMPARE(failed.count(), 1);
            QCOMPARE(failed.first().first().toBool(), false);
        } else if (engine.play.openSuccess()) {
            engine.play.play();
            QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 15000);
        }
        engine.play.setStop();
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    }

    // One converter meets pictures of one size in two pixel formats: each must be read as
    // what it is.
    void conversionFollowsThePixelFormat()
    {
        const FfmpegLibraries &ff = *FfmpegLibraries::load();
        auto makeFrame = [&ff](AVPixelFormat format, int w, int h) {
            AVFrame *frame = ff.av_frame_alloc();
            frame->format = format;
            frame->width = w;
            frame->height = h;
            if (ff.av_frame_get_buffer(frame, 1) < 0)
                ff.av_frame_free(&frame);
            return frame;
        };
        constexpr int w = 64;
        constexpr int h = 32;
        AVFrame *rgb = makeFrame(AV_PIX_FMT_RGB24, w, h);
        AVFrame *gray = makeFrame(AV_PIX_FMT_GRAY8, w, h);
        QVERIFY(rgb && gray);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint8_t *p = rgb->data[0] + y * rgb->linesize[0] + 3 * x;
                p[0] = 255;
                p[1] = 0;
                p[2] = 0;
                gray->data[0][y * gray->linesize[0] + x] = 128;
            }
        }
        XVideoFormat format;
        QImage first;
        QVERIFY(format.toRgb(gray, first));
        QImage second;
        QVERIFY(format.toRgb(rgb, second));
        QCOMPARE(second.pixelColor(w / 2, h / 2), QColor(255, 0, 0));
        const QColor grey = first.pixelColor(w / 2, h / 2);
        QVERIFY2(qAbs(grey.red() - 128) <= 2 && qAbs(grey.green() - 128) <= 2
                     && qAbs(grey.blue() - 128) <= 2,
                 qPrintable(grey.name()));
        // An image of another size is refused and left alone.
        QImage small(8, 8, QImage::Format_BGR888);
        small.fill(Qt::blue);
        QVERIFY(!format.toRgb(rgb, small));
        QCOMPARE(small.pixelColor(0, 0), QColor(Qt::blue));
        ff.av_frame_free(&rgb);
        ff.av_frame_free(&gray);

        // Planar 4:2:0 of a width whose RGB rows the image pads (161 x 3 = 483 bytes, rows of
        // 484): every row lands in its own row, red on the left and blue on the right.
        constexpr int oddWidth = 161;
        constexpr int rows = 21;
        AVFrame *yuv = makeFrame(AV_PIX_FMT_YUV420P, oddWidth, rows);
        QVERIFY(yuv);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < oddWidth; ++x)
                yuv->data[0][y * yuv->linesize[0] + x] = x < oddWidth / 2 ? 81 : 41;
        for (int y = 0; y < (rows + 1) / 2; ++y)
            for (int x = 0; x < (oddWidth + 1) / 2; ++x) {
                const bool left = 2 * x + 1 < oddWidth / 2;
                yuv->data[1][y * yuv->linesize[1] + x] = left ? 90 : 240;
                yuv->data[2][y * yuv->linesize[2] + x] = left ? 240 : 110;
            }
        QImage picture;
        QVERIFY(format.toRgb(yuv, picture));
        QVERIFY(picture.bytesPerLine() > oddWidth * 3);
        for (int y = 0; y < rows; ++y) {
            const QColor left = picture.pixelColor(2, y);
            const QColor right = picture.pixelColor(oddWidth - 3, y);
            QVERIFY2(left.red() > 200 && left.green() < 40 && left.blue() < 40,
                     qPrintable(QStringLiteral("row %1: %2").arg(y).arg(left.name())));
            QVERIFY2(right.blue() > 200 && right.red() < 40 && right.green() < 40,
                     qPrintable(QStringLiteral("row %1: %2").arg(y).arg(right.name())));
        }
        ff.av_frame_free(&yuv);
    }

    // A subtitle file read beside the clip agrees with the engine's clock while it plays: at
    // every position the engine reports, the entry showing is the one written for that time,
    // and between entries none shows. The subtitles are muxed into the clip (whose subtitle
    // stream the engine passes over) and taken out again by ffmpeg as SubRip and SubStation.
    // The sound is FLAC: AAC's encoder delay would make ffmpeg shift the whole clip by 23 ms.
    void subtitlesFollowThePlayingClock_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("withOutput");
        QTest::newRow("srt, clock from the sound") << "srt" << true;
        QTest::newRow("srt, clock from the pictures") << "srt" << false;
        QTest::newRow("ass, clock from the sound") << "ass" << true;
        QTest::newRow("ass, clock from the pictures") << "ass" << false;
    }
    void subtitlesFollowThePlayingClock()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, withOutput);
        struct Cue {
            int start;
            int end;
            QString text;
        };
        const QList<Cue> cues{{300, 600, "One"}, {900, 1200, "Two"}, {1500, 1800, "Three"}};
        const QString clip = m_dir.filePath("subtitled.mkv");
        if (!QFileInfo::exists(clip)) {
            const QString source = m_dir.filePath("cues.srt");
            QVERIFY(Fixtures::writeFile(source, "1\n00:00:00,300 --> 00:00:00,600\nOne\n\n"
                                                "2\n00:00:00,900 --> 00:00:01,200\nTwo\n\n"
                                                "3\n00:00:01,500 --> 00:00:01,800\nThree\n"));
            QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=2", "-f", "lavfi", "-i",
                            "sine=f=440:d=2:r=44100", "-i", source, "-map", "0", "-map", "1", "-map",
                            "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "flac", "-ac", "2",
                            "-c:s", "srt", "-shortest", clip}));
        }
        const QString subtitles = m_dir.filePath("subtitled." + suffix);
        QVERIFY(ffmpeg({"-i", clip, "-map", "0:s:0", subtitles}));
        XSubTitle reader;
        QVERIFY(reader.open(subtitles));
        QCOMPARE(reader.entries().size(), cues.size());

        FakeAudioOutput output;
        Engine engine(withOutput ? &output : nullptr);
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        engine.play.urlPass(clip);
        QVERIFY(engine.play.openSuccess());
        QCOMPARE(engine.thread().hasSound(), withOutput);
        // Each entry and a gap between two must be seen at least once; a machine that stalls
        // through one plays the clip again.
        QList<int> seen(cues.size(), 0);
        int gapsSeen = 0;
        QElapsedTimer deadline;
        deadline.start();
        while ((gapsSeen == 0 || seen.contains(0)) && deadline.elapsed() < Deadlines::kCondition) {
            const qsizetype rounds = finished.count();
            engine.play.play();
            while (finished.count() == rounds && deadline.elapsed() < Deadlines::kCondition) {
                const qint64 pos = engine.thread().pts();
                const bool found = reader.find(int(pos));
                for (qsizetype i = 0; i < cues.size(); ++i) {
                    const Cue &cue = cues[i];
                    if (pos > cue.start && pos < cue.end) {
                        QVERIFY2(found && reader.text() == cue.text,
                                 qPrintable(QString("%1 ms: %2").arg(pos).arg(reader.text())));
                        QCOMPARE(reader.start(), cue.start);
                        QCOMPARE(reader.end(), cue.end);
                        ++seen[i];
                    }
                    const bool betweenThisAndNext = i + 1 < cues.size() && pos > cue.end
                                                    && pos < cues[i + 1].start;
                    if (betweenThisAndNext) {
                        QVERIFY2(!found, qPrintable(QString("%1 ms: %2").arg(pos).arg(reader.text())));
                        ++gapsSeen;
                    }
                }
                QTest::qWait(5);
            }
        }
        QVERIFY2(!seen.contains(0) && gapsSeen > 0,
                 qPrintable(QString("entries seen %1 %2 %3, gaps %4")
                                .arg(seen[0]).arg(seen[1]).arg(seen[2]).arg(gapsSeen)));
    }

    void openDataPlays()
    {
        Engine engine;
        QSignalSpy finished(&engine.play, &XPlay::videoPlayFinished);
        engine.play.dataPass(Fixtures::readFile(m_videoOnly));
        QVERIFY(engine.play.openSuccess());
        engine.play.play();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(engine.call.frames() >= 50);
    }
};

LUMENO_TEST(FfplayerEngineTest)

#include "ffplayerenginetest.moc"
