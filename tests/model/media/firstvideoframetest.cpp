#include "model/media/video/firstvideoframe.h"
#include "common/fixtures.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>
#include <cstdio>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Collects what a call prints on standard output.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file = std::tmpfile();
        m_saved = dup(STDOUT_FILENO);
        if (m_file && m_saved >= 0)
            dup2(fileno(m_file), STDOUT_FILENO);
    }
    ~StdoutCapture() { finish(); }

    QStringList finish()
    {
        QStringList lines;
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        if (m_file) {
            std::rewind(m_file);
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, m_file))
                lines << QString::fromUtf8(buffer);
            std::fclose(m_file);
            m_file = nullptr;
        }
        return lines;
    }

private:
    std::FILE *m_file = nullptr;
    int m_saved = -1;
};

// Collects the model's debug messages, which say how many pictures a search judged, from
// every thread while it exists.
class ModelDebugCapture
{
public:
    ModelDebugCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&ModelDebugCapture::handle);
        QLoggingCategory::setFilterRules(QStringLiteral("lumeno.model.debug=true"));
    }
    ~ModelDebugCapture()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QStringList messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }

    // The number in the one message that matches pattern (its first capture), or -1.
    int number(const QString &pattern) const
    {
        const QRegularExpression expression(pattern);
        int found = -1;
        for (const QString &message : messages()) {
            const QRegularExpressionMatch match = expression.match(message);
            if (!match.hasMatch())
                continue;
            if (found >= 0)
                return -1;
            found = match.captured(1).toInt();
        }
        return found;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        ModelDebugCapture *capture = s_current;
        if (capture && type == QtDebugMsg && qstrcmp(context.category, "lumeno.model") == 0) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_messages << text;
        } else if (capture && capture->m_previous) {
            capture->m_previous(type, context, text);
        }
    }

    static inline ModelDebugCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};

const QString acceptedPicture = QStringLiteral("^Picture (\\d+) of .* is the first usable one$");
const QString noPicture = QStringLiteral("^No usable picture in .* after (\\d+) decoded pictures$");

std::string utf8(const QString &path)
{
    return path.toStdString();
}

// Mean brightness of an RGB picture.
int meanGrey(const QImage &image)
{
    if (image.isNull())
        return -1;
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    }
    return int(sum / (qint64(image.width()) * image.height()));
}

} // namespace

class FirstVideoFrameTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    bool makeVideo(const char *name, const QString &graph, const QStringList &codec)
    {
        return Fixtures::makeVideo(path(name), graph, codec);
    }

private slots:
    void initTestCase()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(m_dir.isValid());
        // H.264 with B-frames holds pictures back until the end of the stream is signalled.
        const QStringList h264{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-bf", "3"};
        // Lossless, so that black stays exactly black.
        const QStringList lossless{"-c:v", "ffv1", "-pix_fmt", "yuv420p"};
        QVERIFY(makeVideo("plain.mp4", "testsrc=s=320x240:r=10:d=0.5", h264));
        QVERIFY(makeVideo("blackstart.mkv",
                          "color=black:s=160x120:r=10:d=1[a];smptebars=s=160x120:r=10:d=1[b];"
                          "[a][b]concat=n=2:v=1:a=0",
                          lossless));
        QVERIFY(makeVideo("blacklast.mp4",
                          "color=black:s=160x120:r=10:d=0.5[a];smptebars=s=160x120:r=10:d=0.1[b];"
                          "[a][b]concat=n=2:v=1:a=0",
                          h264));
        QVERIFY(makeVideo("dark.mkv",
                          "smptebars=s=160x120:r=10:d=0.3,lutyuv=y=val/6[a];"
                          "smptebars=s=160x120:r=10:d=0.3[b];[a][b]concat=n=2:v=1:a=0",
                          lossless));
        QVERIFY(makeVideo("black.mkv", "color=black:s=64x48:r=10:d=0.4", lossless));
        QVERIFY(makeVideo("odd.mkv", "testsrc=s=75x33:r=10:d=0.2", lossless));
        QVERIFY(makeVideo("mono.mkv", "testsrc=s=640x16:r=10:d=0.2",
                          QStringList{"-c:v", "png", "-pix_fmt", "monob"}));
        QVERIFY(makeVideo("audio.wav", "sine=d=0.2", QStringList{}));
        for (const char *image : {"image.png", "image.jpg"})
            QVERIFY(Fixtures::patternImage(64, 48).save(path(image)));
        QVERIFY(makeVideo("image.gif", "testsrc=s=64x48:r=10:d=0.3", QStringList{}));
        QVERIFY(Fixtures::writeFile(path("garbage.mp4"), QByteArray(4096, '\x17')));
        QVERIFY(QFile::copy(path("plain.mp4"), path("vidéo ü.mp4")));
    }

    void decodesAtFrameSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("h264") << "plain.mp4" << QSize(320, 240);
        QTest::newRow("odd size") << "odd.mkv" << QSize(75, 33);
        QTest::newRow("non-ASCII path") << "vidéo ü.mp4" << QSize(320, 240);
    }
    void decodesAtFrameSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QString file = m_dir.filePath(name);
        ModelDebugCapture debug;
        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(file), -1);
        const QStringList lines = capture.finish();
        QCOMPARE(frame.size(), size);
        QCOMPARE(frame.format(), QImage::Format_RGB888);
        QCOMPARE(lines, QStringList());
        QCOMPARE(debug.number(acceptedPicture), 1);
        // The test picture's top-left area is not the colour of its bottom-right area.
        QVERIFY(frame.pixel(2, 2) != frame.pixel(size.width() - 3, size.height() - 3));
        QCOMPARE(videoFrameSize(utf8(file)), size);
    }

    // Ten black pictures, then the bars: the eleventh picture is the first usable one.
    void skipsUniformBlackPictures()
    {
        ModelDebugCapture debug;
        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(path("blackstart.mkv")), -1);
        const QStringList lines = capture.finish();
        QCOMPARE(frame.size(), QSize(160, 120));
        QVERIFY(meanGrey(frame) > 40);
        QCOMPARE(lines, QStringList());
        QCOMPARE(debug.number(acceptedPicture), 11);
    }

    void passesOverDarkPictures()
    {
        ModelDebugCapture debug;
        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(path("dark.mkv")), -1);
        const QStringList lines = capture.finish();
        QVERIFY(meanGrey(frame) > 40);
        QCOMPARE(lines, QStringList());
        QCOMPARE(debug.number(acceptedPicture), 4);
    }

    // The only usable picture is the last one, which the decoder gives out only at the end.
    void judgesPicturesHeldUntilTheEnd()
    {
        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(path("blacklast.mp4")), -1);
        const QStringList lines = capture.finish();
        QCOMPARE(frame.size(), QSize(160, 120));
        QVERIFY(meanGrey(frame) > 40);
        QCOMPARE(lines, QStringList());
    }

    void videoWithoutUsablePictureGivesNull()
    {
        ModelDebugCapture debug;
        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(path("black.mkv")), -1);
        const QStringList lines = capture.finish();
        QVERIFY(frame.isNull());
        QCOMPARE(lines, QStringList());
        QCOMPARE(debug.number(noPicture), 4);
    }

    void unusableFilesGiveNull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("audio only") << "audio.wav";
        QTest::newRow("png image") << "image.png";
        QTest::newRow("jpeg image") << "image.jpg";
        QTest::newRow("gif image") << "image.gif";
        QTest::newRow("garbage") << "garbage.mp4";
        QTest::newRow("missing") << "missing.mp4";
        QTest::newRow("folder") << ".";
        QTest::newRow("empty path") << "";
    }
    void unusableFilesGiveNull()
    {
        QFETCH(QString, name);
        const std::string file = name.isEmpty() ? std::string() : utf8(m_dir.filePath(name));
        QVERIFY(firstVideoFrame(file, -1).isNull());
        QCOMPARE(videoFrameSize(file), QSize(-1, -1));
    }

    // A text file that only names other files is no video, even when one of the files it names
    // is; one that names itself must not open itself over and over.
    void fileListsGiveNull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("list of a video") << "list.mp4" << QByteArray("ffconcat version 1.0\nfile plain.mp4\n");
        QTest::newRow("list of itself") << "self.mp4" << QByteArray("ffconcat version 1.0\nfile self.mp4\n");
        QTest::newRow("playlist of a video")
            << "playlist.mp4"
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nplain.mp4\n#EXT-X-ENDLIST\n");
    }
    void fileListsGiveNull()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString file = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(file, content));
        // On a pool thread, as the loader and the thumbnail maker call it.
        QFuture<QImage> run = QtConcurrent::run(firstVideoFrame, utf8(file), qint64(-1));
        QVERIFY(run.result().isNull());
        QCOMPARE(videoFrameSize(utf8(file)), QSize(-1, -1));
    }

    // A one-bit picture holds fewer bytes in its first plane than it has pixels.
    void readsOnlyWithinThePicture()
    {
        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(path("mono.mkv")), -1);
        QCOMPARE(capture.finish(), QStringList());
        QVERIFY(frame.isNull() || frame.size() == QSize(640, 16));
        QCOMPARE(videoFrameSize(utf8(path("mono.mkv"))), QSize(640, 16));
    }

    void runsOnSeveralThreadsAtOnce()
    {
        const std::string first = utf8(path("plain.mp4"));
        const std::string second = utf8(path("blackstart.mkv"));
        StdoutCapture capture;
        const QImage expectedFirst = firstVideoFrame(first, -1);
        const QImage expectedSecond = firstVideoFrame(second, -1);
        // Four at once on a pool of their own (the test programs keep the global pool small).
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        QList<QFuture<QImage>> runs;
        for (int i = 0; i < 4; ++i)
            runs << QtConcurrent::run(&pool, firstVideoFrame, i % 2 ? second : first, qint64(-1));
        for (int i = 0; i < runs.size(); ++i)
            QCOMPARE(runs[i].result(), i % 2 ? expectedSecond : expectedFirst);
        QCOMPARE(capture.finish(), QStringList());
    }

    // A clip recorded with the camera turned carries the turn as stream side data; the picture
    // is shown the way ffmpeg's own decoder turns it.
    void appliesTheDisplayRotation_data()
    {
        QTest::addColumn<int>("rotate");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("none") << 0 << QSize(240, 160);
        QTest::newRow("90") << 90 << QSize(160, 240);
        QTest::newRow("180") << 180 << QSize(240, 160);
        QTest::newRow("270") << 270 << QSize(160, 240);
    }
    void appliesTheDisplayRotation()
    {
        QFETCH(int, rotate);
        QFETCH(QSize, shown);
        const QString plain = path("upright.mp4");
        if (!QFile::exists(plain)) {
            QVERIFY(Fixtures::makeVideo(plain, QStringLiteral("testsrc2=s=240x160:r=10:d=0.3"),
                                        {"-c:v", "libx264", "-qp", "0", "-pix_fmt", "yuv444p"}));
        }
        const QString turned = m_dir.filePath(QStringLiteral("turned%1.mp4").arg(rotate));
        QVERIFY(Fixtures::runTool(QStringLiteral("ffmpeg"),
                                  {"-v", "error", "-y", "-i", plain, "-c", "copy",
                                   "-metadata:s:v:0", QStringLiteral("rotate=%1").arg(rotate),
                                   turned}));
        const QString reference = m_dir.filePath(QStringLiteral("reference%1.png").arg(rotate));
        QVERIFY(Fixtures::runTool(QStringLiteral("ffmpeg"),
                                  {"-v", "error", "-y", "-i", turned, "-frames:v", "1", reference}));
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB888);
        QCOMPARE(expected.size(), shown);

        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(turned), -1);
        QCOMPARE(capture.finish(), QStringList());
        QCOMPARE(frame.size(), shown);
        QCOMPARE(videoFrameSize(utf8(turned)), shown);
        qint64 difference = 0;
        qint64 samples = 0;
        for (int y = 2; y < shown.height(); y += 7) {
            for (int x = 2; x < shown.width(); x += 7) {
                difference += qAbs(qGray(frame.pixel(x, y)) - qGray(expected.pixel(x, y)));
                ++samples;
            }
        }
        QVERIFY2(difference / samples < 10, qPrintable(QString::number(difference / samples)));
    }

    // The file is opened once, and what was opened is what FFmpeg reads: a FIFO renamed over the
    // video at any moment (between a look at the path and an open by its name, say) is refused
    // at once, never waited on. The names alternate between the video and a FIFO as fast as a
    // second thread can rename them while frames are asked for.
    void fifoSwappedInDoesNotHang()
    {
        const QString video = path("swap-video.src");
        const QString fifo = path("swap-pipe.src");
        const QString target = path("swapped.mp4");
        QVERIFY(QFile::copy(path("plain.mp4"), video));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::copy(video, target));
        QLoggingCategory::setFilterRules(QStringLiteral("lumeno.model.warning=false"));

        std::atomic<bool> stop = false;
        std::atomic<int> swaps = 0;
        std::thread swapper([&] {
            const QByteArray sources[2] = {QFile::encodeName(fifo), QFile::encodeName(video)};
            const QByteArray next = QFile::encodeName(path("swap-next"));
            const QByteArray to = QFile::encodeName(target);
            for (int i = 0; !stop; ++i) {
                if (::link(sources[i % 2].constData(), next.constData()) == 0
                    && ::rename(next.constData(), to.constData()) == 0)
                    ++swaps;
                ::unlink(next.constData());
            }
        });
        QList<QImage> frames;
        const bool prompt = finishesPromptly(
            [&] {
                for (int i = 0; i < 100; ++i)
                    frames << firstVideoFrame(utf8(target), -1);
            },
            {fifo});
        stop = true;
        swapper.join();
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(prompt, "a frame was read through a FIFO renamed over the video");
        QVERIFY(swaps > 0);
        for (const QImage &frame : std::as_const(frames))
            QVERIFY(frame.isNull() || frame.size() == QSize(320, 240));
    }

    // A long dark video is searched for a few seconds of its time, not to its end.
    void searchOfADarkVideoIsBounded()
    {
        const QString file = path("long-dark.mp4");
        QVERIFY(makeVideo("long-dark.mp4", "color=black:s=64x48:r=25:d=120",
                          {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"}));
        ModelDebugCapture debug;
        StdoutCapture capture;
        const QImage frame = firstVideoFrame(utf8(file), -1);
        const QStringList lines = capture.finish();
        QVERIFY(frame.isNull());
        QCOMPARE(lines, QStringList());
        // 3000 pictures in the file; the search stops after ten seconds (250 of them).
        const int judged = debug.number(noPicture);
        QVERIFY2(judged >= 200 && judged <= 300, qPrintable(QString::number(judged)));
    }
};

LUMENO_TEST(FirstVideoFrameTest)
#include "firstvideoframetest.moc"
