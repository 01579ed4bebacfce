#include "common/fixtures.h"
#include "common/testregistry.h"
#include "video/ffplayer/glyuvwidget.h"
#include "video/ffplayer/iqopenglvideowidget.h"
#include "video/ffplayer/xdemuxthread.h"
#include "video/ffplayer/xplay.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

namespace {

// A packed YUV 4:2:0 picture of one colour.
std::vector<uchar> packedFrame(int w, int h, uchar y, uchar u, uchar v)
{
    std::vector<uchar> frame(size_t(w) * h + 2 * size_t(w / 2) * (h / 2));
    std::fill(frame.begin(), frame.begin() + qsizetype(w) * h, y);
    std::fill(frame.begin() + qsizetype(w) * h, frame.begin() + qsizetype(w) * h + (w / 2) * (h / 2), u);
    std::fill(frame.begin() + qsizetype(w) * h + (w / 2) * (h / 2), frame.end(), v);
    return frame;
}

// Counts its paints that had a picture to draw.
class CountingYuvWidget : public GLYuvWidget
{
public:
    int picturePaints() const { return m_picturePaints; }

protected:
    void paintGL() override
    {
        GLYuvWidget::paintGL();
        if (hasFrame())
            ++m_picturePaints;
    }

private:
    int m_picturePaints = 0;
};

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12
           && qAbs(a.blue() - b.blue()) <= 12;
}

} // namespace

class IQOpenGLVideoWidgetTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_sound;

private slots:
    void initTestCase()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        m_clip = m_dir.filePath("clip.mp4");
        QVERIFY(Fixtures::makeVideo(m_clip, QStringLiteral("testsrc=s=160x120:r=25:d=2"),
                                    {"-c:v", "libx264", "-pix_fmt", "yuv420p"}));
        m_sound = m_dir.filePath("sound.m4a");
        QVERIFY(Fixtures::makeVideo(m_sound, QStringLiteral("sine=f=440:d=2:r=44100"),
                                    {"-c:a", "aac", "-ac", "2"}));
    }

    // Bars beside a picture narrower than the widget, the picture itself between them, and only
    // the clear colour once the picture is forgotten (the picture's memory is gone then).
    void drawsThePictureInItsShape()
    {
        GLYuvWidget widget;
        widget.resize(400, 100);
        widget.setClearColor(QColor(0, 0, 255));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(widget.repaintInterval(), 40);
        QVERIFY(near(widget.grabFramebuffer().pixelColor(200, 50), QColor(0, 0, 255)));
        // Grey: Y 128, no colour.
        const std::vector<uchar> frame = packedFrame(100, 100, 128, 128, 128);
        widget.setFrame(frame.data(), 100, 100);
        const QImage shown = widget.grabFramebuffer();
        QVERIFY2(near(shown.pixelColor(200, 50), QColor(128, 128, 128)),
                 qPrintable(shown.pixelColor(200, 50).name()));
        QVERIFY(near(shown.pixelColor(20, 50), QColor(0, 0, 255)));
        QVERIFY(near(shown.pixelColor(380, 50), QColor(0, 0, 255)));
        widget.clearFrame();
        QVERIFY(!widget.hasFrame());
        QVERIFY(near(widget.grabFramebuffer().pixelColor(200, 50), QColor(0, 0, 255)));
    }

    // A picture set on a decode thread is painted without waiting for the repaint timer, which
    // alone would drop every picture of a frame rate above its own 25 a second. Forgetting the
    // picture stops the timer, so here only the new picture can bring a paint.
    void aPictureFromAnotherThreadIsPainted()
    {
        CountingYuvWidget widget;
        widget.resize(200, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.clearFrame();
        QTest::qWait(0);
        QCOMPARE(widget.picturePaints(), 0);
        const std::vector<uchar> frame = packedFrame(64, 32, 128, 128, 128);
        std::thread decoder([&] { widget.setFrame(frame.data(), 64, 32); });
        decoder.join();
        QTRY_VERIFY(widget.picturePaints() >= 1);
    }

    void viewportKeepsTheShape_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("port");
        QTest::newRow("wide view") << QSize(400, 100) << QSize(100, 100) << QRect(150, 0, 100, 100);
        QTest::newRow("tall view") << QSize(100, 400) << QSize(100, 50) << QRect(0, 175, 100, 50);
        QTest::newRow("same shape") << QSize(320, 240) << QSize(160, 120) << QRect(0, 0, 320, 240);
        QTest::newRow("no frame") << QSize(320, 240) << QSize(0, 0) << QRect();
    }
    void viewportKeepsTheShape()
    {
        QFETCH(QSize, view);
        QFETCH(QSize, frame);
        QFETCH(QRect, port);
        QCOMPARE(GLYuvWidget::viewport(view, frame), port);
    }

    void playsToTheEnd()
    {
        IQOpenGLVideoWidget player;
        player.resize(320, 240);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        QSignalSpy duration(&player, &IQOpenGLVideoWidget::durationChanged);
        QSignalSpy paused(&player, &IQOpenGLVideoWidget::videoPaused);
        QSignalSpy finished(&player, &IQOpenGLVideoWidget::videoFinished);
        QSignalSpy failed(&player, &IQOpenGLVideoWidget::videoFailed);
        QVERIFY(player.openMedia(m_clip));
        QCOMPARE(duration.count(), 1);
        QCOMPARE(duration.first().first().toLongLong(), 2);
        QVERIFY(!paused.isEmpty());
        QCOMPARE(paused.last().first().toBool(), false);
        QTRY_VERIFY(player.hasFrame());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);
        // The picture is drawn: the middle is no longer the clear colour.
        QVERIFY(!near(player.grabFramebuffer().pixelColor(160, 120), QColor(23, 23, 23)));
    }

    // A file of sound alone after a video: the video's picture goes and none comes while the
    // sound plays (silently without a device) to one end; pause, seek and volume work on it.
    void soundAloneDrawsNothingAndEndsOnce()
    {
        IQOpenGLVideoWidget player;
        player.resize(320, 240);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        // Switched to while a video plays (a few times, as the video thread may be just about
        // to hand on a picture): its picture goes at once.
        for (int round = 0; round < 20; ++round) {
            QVERIFY(player.openMedia(m_clip));
            QTRY_VERIFY(player.player()->demuxThread()->shownFrames() >= 2);
            QVERIFY(player.hasFrame());
            // The video's threads are gone when openMedia returns.
            QVERIFY(player.openMedia(m_sound));
            QVERIFY2(!player.hasFrame(), qPrintable(QString("round %1").arg(round)));
        }
        QVERIFY(player.openMedia(m_clip));
        QTRY_VERIFY(player.player()->demuxThread()->shownFrames() >= 5);
        QVERIFY(player.hasFrame());
        QSignalSpy duration(&player, &IQOpenGLVideoWidget::durationChanged);
        QSignalSpy finished(&player, &IQOpenGLVideoWidget::videoFinished);
        QSignalSpy failed(&player, &IQOpenGLVideoWidget::videoFailed);
        QVERIFY(player.openMedia(m_sound));
        QCOMPARE(duration.count(), 1);
        QCOMPARE(duration.first().first().toLongLong(), 2);
        QVERIFY(player.player()->isPlay());
        QVERIFY(!player.player()->demuxThread()->hasPictures());
        player.setVolume(50);
        player.setMuted(true);
        QVERIFY(player.muted());
        player.setMuted(false);
        QCOMPARE(player.volume(), 50);
        // Paused and sent to the middle, it stays there until played on.
        player.setPaused(true);
        player.seek(1);
        QTRY_VERIFY(qAbs(player.player()->demuxThread()->pts() - 1000) < 50);
        QVERIFY(player.player()->demuxThread()->isPause());
        player.setPaused(false);
        QElapsedTimer deadline;
        deadline.start();
        while (finished.isEmpty() && deadline.elapsed() < Deadlines::kCondition) {
            QVERIFY(!player.hasFrame());
            QTest::qWait(20);
        }
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!player.hasFrame());
        QVERIFY(near(player.grabFramebuffer().pixelColor(160, 120), QColor(23, 23, 23)));
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
    }

    // setPaused sets the state it is given; it does not toggle.
    void setPausedSets()
    {
        IQOpenGLVideoWidget player;
        QVERIFY(player.openMedia(m_clip));
        QVERIFY(player.player()->isPlay());
        player.setPaused(true);
        QVERIFY(!player.player()->isPlay());
        player.setPaused(true);
        QVERIFY(!player.player()->isPlay());
        QVERIFY(player.player()->demuxThread()->isPause());
        player.setPaused(false);
        player.setPaused(false);
        QVERIFY(player.player()->isPlay());
        player.pauseResume();
        QVERIFY(!player.player()->isPlay());
        player.seek(1);
        QTRY_VERIFY2(qAbs(player.player()->demuxThread()->shownPts() - 1000) < 40,
                     qPrintable(QString::number(player.player()->demuxThread()->shownPts())));
    }

    // A seek in whole seconds lands on that second, not on the same fraction of the length
    // rounded to whole seconds (5 s of a 10.9 s file was 5.45 s), and the position is told at
    // once while paused.
    void seekLandsOnTheSecond()
    {
        const QString clip = m_dir.filePath("odd-length.mp4");
        QVERIFY(Fixtures::makeVideo(clip, QStringLiteral("testsrc=s=160x120:r=25:d=10.9"),
                                    {"-c:v", "libx264", "-pix_fmt", "yuv420p"}));
        IQOpenGLVideoWidget player;
        QSignalSpy position(&player, &IQOpenGLVideoWidget::positionChanged);
        QVERIFY(player.openMedia(clip));
        player.setPaused(true);
        position.clear();
        player.seek(5);
        QVERIFY(!position.isEmpty());
        QCOMPARE(position.last().first().toLongLong(), 5);
        QTRY_VERIFY(player.player()->demuxThread()->shownPts() > 4900);
        const qint64 shown = player.player()->demuxThread()->shownPts();
        QVERIFY2(shown > 5000 - 40 && shown <= 5000, qPrintable(QString::number(shown)));
        QCOMPARE(player.player()->demuxThread()->pts(), 5000);
    }

    void volumeAndMute()
    {
        IQOpenGLVideoWidget player;
        QVERIFY(player.openMedia(m_clip));
        player.setVolume(60);
        QCOMPARE(player.volume(), 60);
        player.setMuted(true);
        QVERIFY(player.muted());
        QCOMPARE(player.volume(), 0);
        // The remembered volume survives another file.
        QVERIFY(player.openMedia(m_clip));
        player.setMuted(false);
        QCOMPARE(player.volume(), 60);
        player.setVolume(95);
        player.volumeUp();
        QCOMPARE(player.volume(), 100);
        player.setVolume(5);
        player.volumeDown();
        QCOMPARE(player.volume(), 0);
        player.setVolume(250);
        QCOMPARE(player.volume(), 100);
    }

    void failsCleanly()
    {
        IQOpenGLVideoWidget player;
        QSignalSpy duration(&player, &IQOpenGLVideoWidget::durationChanged);
        QSignalSpy failed(&player, &IQOpenGLVideoWidget::videoFailed);
        QVERIFY(!player.openMedia(m_dir.filePath("missing.mp4")));
        const QString truncated = m_dir.filePath("truncated.mp4");
        const QByteArray bytes = Fixtures::readFile(m_clip);
        QVERIFY(Fixtures::writeFile(truncated, bytes.left(bytes.size() / 2)));
        QVERIFY(player.openMedia(truncated));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), truncated);
        QCOMPARE(duration.last().first().toLongLong(), 0);
        // A good file plays after a failed one.
        QSignalSpy finished(&player, &IQOpenGLVideoWidget::videoFinished);
        QVERIFY(player.openMedia(m_clip));
        QTRY_COMPARE(finished.count(), 1);
        player.stop();
        QVERIFY(!player.hasFrame());
    }
};

LUMENO_TEST_XVFB(IQOpenGLVideoWidgetTest)

#include "iqopenglvideowidgettest.moc"
