/*
 * Tests the libmpv-backed IQMPVVideoWidget, and the VideoPlayerInitProxy that wraps it, by playing
 * small clips made with ffmpeg into a temporary folder and damaged or special files written next
 * to them. Three test classes share the helpers in the anonymous namespace. IQMPVVideoWidgetTest
 * covers drawing, ending, failing, pausing, seeking, volume, wheel and stop behaviour.
 * IQMPVSoftwareRenderTest checks the software-drawn picture. IQMPVConsoleTest redirects standard
 * error with StderrCapture and intercepts the "lumeno.video" log with VideoLogCapture to check
 * that libmpv stays off the console. Most tests wait with QTRY macros bounded by playTimeout,
 * because the player's state changes only when mpv reports them.
 */
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "platform/soundoutput.h"
#include "video/iqmpvvideowidget.h"
#include "video/videoplayerinitproxy.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every QTRY wait on opening, playing and rendering uses this one bound, so all of them can be
// loosened together on a slow machine.
constexpr int playTimeout = Deadlines::kProcess;

// A 320x240 clip of 2.9 s at 10 frames a second: its length is reported as 2 whole seconds.
bool makeClip(const QString &path, const QString &length = QStringLiteral("2.9"))
{
    // The length string is appended after "d=" in the lavfi testsrc description, so "1.2" gives 12
    // frames at 10 frames a second; callers QVERIFY the result because a failed encode leaves no
    // clip.
    return Fixtures::makeVideo(path, QStringLiteral("testsrc=s=320x240:r=10:d=") + length,
                               {"-c:v", "libx264", "-pix_fmt", "yuv420p"});
}

// Collects what is written to standard error (file descriptor 2, where libmpv's terminal output
// goes) while it exists.
class StderrCapture
{
public:
    StderrCapture()
    {
        // Flushing first sends text already buffered for stderr to the real terminal instead of
        // into the capture file.
        std::fflush(stderr);
        // If the temporary file cannot be made, m_file stays null and stderr is left as it was.
        m_file = std::tmpfile();
        // The original descriptor is kept so finish can restore it; the redirect happens only when
        // both the file and the copy exist, otherwise finish returns empty text.
        m_saved = dup(STDERR_FILENO);
        if (m_file && m_saved >= 0)
            dup2(fileno(m_file), STDERR_FILENO);
    }
    // Restoring in the destructor puts stderr back even when a failing QVERIFY returns from the
    // test before finish is called.
    ~StderrCapture() { finish(); }

    // Calling finish a second time finds m_saved at -1 and m_file null, so it returns the text
    // already collected without touching any descriptor.
    QByteArray finish()
    {
        // The stdio buffer for stderr must reach the file before descriptor 2 is pointed back at
        // the terminal, or its tail would be printed instead of captured.
        std::fflush(stderr);
        if (m_saved >= 0) {
            // After dup2 the saved copy is no longer needed, so it is closed and marked with -1.
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        if (m_file) {
            // Writes left the file position at the end; reading starts again from the beginning.
            std::rewind(m_file);
            char buffer[4096];
            size_t n;
            // Reads in 4096-byte chunks until fread returns 0, appending exactly the n bytes each
            // read produced.
            while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
                m_text.append(buffer, qsizetype(n));
            std::fclose(m_file);
            m_file = nullptr;
        }
        return m_text;
    }

private:
    // Null when no capture file exists or once it has been read and closed.
    std::FILE *m_file = nullptr;
    // -1 means there is no saved descriptor to restore.
    int m_saved = -1;
    QByteArray m_text;
};

// Collects the video layer's messages, with their levels, from every thread while it exists.
class VideoLogCapture
{
public:
    // One intercepted message with its Qt level, so tests can check both the wording and the
    // severity.
    struct Message {
        QtMsgType type;
        QString text;
    };

    VideoLogCapture()
    {
        // The static pointer is set before the handler is installed, so a message arriving at once
        // already finds this capture; it holds one capture at a time.
        s_current = this;
        // The previous handler is kept only to be reinstalled; while this capture exists handle
        // does not pass messages on to it.
        m_previous = qInstallMessageHandler(&VideoLogCapture::handle);
    }
    ~VideoLogCapture()
    {
        // The old handler is reinstalled before the pointer is cleared, so no message reaches
        // handle after this object starts going away.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QList<Message> messages() const
    {
        // The handler can append from any thread, so the list is copied out under the lock.
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }

    // The messages that libmpv itself wrote, passed on by the player.
    QList<Message> fromMpv() const
    {
        QList<Message> found;
        for (const Message &message : messages()) {
            // Only messages carrying the "mpv [" prefix count as libmpv's own output.
            if (message.text.startsWith(QLatin1String("mpv [")))
                found << message;
        }
        return found;
    }

private:
    // Static because qInstallMessageHandler takes a plain function; only messages of the
    // "lumeno.video" category are kept, every other category is dropped.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (VideoLogCapture *capture = s_current;
            capture && qstrcmp(context.category, "lumeno.video") == 0) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_messages << Message{type, text};
        }
    }

    // Shared by the static handler to reach the capture currently installed; null when none is.
    static inline VideoLogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    // Mutable so the const messages() can lock it.
    mutable QMutex m_mutex;
    QList<Message> m_messages;
};

} // namespace

// The libmpv player on a real X server with OpenGL.
class IQMPVVideoWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, making the 2.9 s clip for normal playback and a 1.2 s clip so
    // that playing to the end stays quick.
    void initTestCase()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(m_dir.isValid());
        m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(makeClip(m_clip));
        m_shortClip = m_dir.filePath(QStringLiteral("short.mp4"));
        QVERIFY(makeClip(m_shortClip, QStringLiteral("1.2")));
    }

    void drawsThroughOpenGL()
    {
        QVERIFY2(IQMPVVideoWidget::openGLAvailable(), "the X server offers no OpenGL");
        // Red with a white band along the top, so an upside-down picture shows.
        const QString clip = m_dir.filePath(QStringLiteral("band.mp4"));
        // Built here instead of with makeClip because the solid colour and white band give fixed
        // pixels to test orientation against.
        QVERIFY(Fixtures::makeVideo(clip,
                                    QStringLiteral("color=c=red:s=320x240:r=10:d=2.9,"
                                                   "drawbox=x=0:y=0:w=320:h=60:c=white:t=fill"),
                                    {"-c:v", "libx264", "-pix_fmt", "yuv420p"}));
        ScopedSettings settings;
        QWidget window;
        window.resize(320, 240);
        // Made as a child of the window, so the window deletes it and the test can check the
        // window's own surface afterwards.
        auto *player = new IQMPVVideoWidget(&window);
        player->resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The native window id is remembered to prove at the end that the window was not
        // recreated.
        const WId shownAs = window.winId();
        // Checked before and after playback, so a fall back to software drawing during playback
        // would also fail the test.
        QVERIFY(!player->softwareRendering());
        QSignalSpy frames(player, &IQMPVVideoWidget::frameRendered);
        QSignalSpy duration(player, &IQMPVVideoWidget::durationChanged);
        QVERIFY(player->openMedia(clip));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, playTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty(), playTimeout);
        // The 2.9 s clip is expected to report 2, so durationChanged carries whole seconds rounded
        // down.
        QCOMPARE(duration.last().first().toLongLong(), 2);
        QVERIFY(!player->softwareRendering());
        // The picture reached mpv's video output, not just the sound, upright and opaque.
        QVERIFY(player->mpvProperty(QStringLiteral("video-params")).isValid());
        const auto white = [](const QColor &c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
        // Row 20 lies in the band covering rows 0 to 59; the check repeats because the first
        // rendered frames may not yet show it, and a picture drawn upside down would have the band
        // at the bottom.
        QTRY_VERIFY_WITH_TIMEOUT(white(Fixtures::rendered(*player).pixelColor(160, 20)), playTimeout);
        // Row 200 lies in the red part; full alpha proves the picture is opaque, and green below
        // 60 rules out white.
        const QColor bottom = Fixtures::rendered(*player).pixelColor(160, 200);
        QVERIFY2(bottom.alpha() == 255 && bottom.red() > 200 && bottom.green() < 60,
                 qPrintable(bottom.name(QColor::HexArgb)));
        // The window around the video stays the raster window it was made as: an OpenGL surface
        // joining it would have it made anew, as another native window.
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
        QCOMPARE(window.winId(), shownAs);
    }

    // Plays the 1.2 s clip to its end and checks that the widget pauses on the first frame with
    // only one end reported.
    void playsToTheEndOnceAndRewinds()
    {
        ScopedSettings settings;
        IQMPVVideoWidget player;
        player.resize(320, 240);
        player.show();
        QSignalSpy finished(&player, &IQMPVVideoWidget::videoFinished);
        QSignalSpy paused(&player, &IQMPVVideoWidget::videoPaused);
        QSignalSpy failed(&player, &IQMPVVideoWidget::videoFailed);
        QVERIFY(player.openMedia(m_shortClip));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, playTimeout);
        // Afterwards the video stands paused on its first frame.
        const auto standsAtStart = [&player] {
            // Position below 0.5 s allows for the first frame not being at exactly zero, and
            // eof-reached must be false, showing the rewind really happened.
            return player.playState() == IQMPVVideoWidget::PlayState::Paused
                   && player.mpvProperty(QStringLiteral("time-pos")).toDouble() < 0.5
                   && player.mpvProperty(QStringLiteral("eof-reached")) == false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(standsAtStart(), playTimeout);
        QCOMPARE(player.mpvProperty(QStringLiteral("pause")).toBool(), true);
        QVERIFY(!paused.isEmpty());
        QCOMPARE(paused.last().first().toBool(), true);
        // Still one after the rewind: going back to the start must not report another end.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);

        // Playing again from there reaches the end a second time.
        player.pauseResume();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, playTimeout);
    }

    // A damaged file (cut short, or emptied while it plays) ends early. It is rewound once;
    // where the start cannot be sought again, the video stays at its end and the log says so
    // once, instead of rewinding, failing and ending again as fast as mpv can report it.
    void cutShortFilesEndOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("keptPercent");
        QTest::addColumn<bool>("emptiedWhilePlaying");
        // Ten seconds at 25 frames a second with a 4M VP8 bitrate, so a tenth of the file still
        // holds some playable frames.
        const QStringList webm{"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=10"};
        const QStringList vp8{"-c:v", "libvpx", "-b:v", "4M", "-deadline", "realtime", "-cpu-used", "8"};
        QTest::newRow("WebM cut to a tenth") << "cut.webm" << webm << vp8 << 10 << false;
        // With faststart the index sits at the front, so keeping 95 % removes only the end of the
        // sound data.
        QTest::newRow("sound alone in MP4 cut at 95 %")
            << "cut.m4a" << QStringList{"-f", "lavfi", "-i", "sine=frequency=440:duration=3"}
            << QStringList{"-c:a", "aac", "-movflags", "+faststart"} << 95 << false;
        // Its start may be gone when the rewind asks for it.
        QTest::newRow("WebM cut to a tenth, emptied while it plays") << "emptied.webm" << webm << vp8 << 10 << true;
    }
    void cutShortFilesEndOnce()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, options);
        QFETCH(int, keptPercent);
        QFETCH(bool, emptiedWhilePlaying);
        // The whole file is encoded first, then a shortened copy with the row's name is written
        // next to it.
        const QString whole = m_dir.filePath(QStringLiteral("whole-") + name);
        QVERIFY(Fixtures::runTool(QStringLiteral("ffmpeg"),
                                  QStringList{"-v", "error", "-y"} + inputs + options + QStringList{whole}));
        const QByteArray bytes = Fixtures::readFile(whole);
        const QString path = m_dir.filePath(name);
        // Keeps the first keptPercent of the bytes: a 1,000,000-byte file at 10 keeps 100,000
        // bytes.
        QVERIFY(Fixtures::writeFile(path, bytes.left(bytes.size() * keptPercent / 100)));

        ScopedSettings settings;
        VideoLogCapture log;
        IQMPVVideoWidget player;
        player.resize(320, 240);
        player.show();
        QSignalSpy finished(&player, &IQMPVVideoWidget::videoFinished);
        QSignalSpy states(&player, &IQMPVVideoWidget::stateChanged);
        QSignalSpy frames(&player, &IQMPVVideoWidget::frameRendered);
        QVERIFY(player.openMedia(path));
        // Waiting for a frame makes the truncation happen during playback, and the empty finished
        // spy confirms the video had not ended before it.
        if (emptiedWhilePlaying) {
            QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, playTimeout);
            QVERIFY(finished.isEmpty());
            // Resizing to zero empties the file under the player.
            QVERIFY(QFile::resize(path, 0));
        }
        // At least one, so a flood of extra ends fails on the exact count below instead of passing
        // here.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, playTimeout);
        // At rest: paused at the start after a rewind that took, or at the end after one that
        // did not.
        const auto atRest = [&player] {
            const auto state = player.playState();
            // Pause must be set in both outcomes: either Paused at a start that was reached again,
            // or Finished when the rewind did not take.
            return player.mpvProperty(QStringLiteral("pause")).toBool()
                   && ((state == IQMPVVideoWidget::PlayState::Paused
                        && player.mpvProperty(QStringLiteral("eof-reached")) == false)
                       || state == IQMPVVideoWidget::PlayState::Finished);
        };
        QTRY_VERIFY_WITH_TIMEOUT(atRest(), playTimeout);
        // What mpv still had to report comes in; a spinning player reports thousands of ends.
        QTest::qWait(500);
        QVERIFY(atRest());
        QCOMPARE(finished.count(), 1);
        // Upper bounds of 6 state changes and 12 log lines allow for the single end and rewind,
        // but not for a repeating cycle.
        QVERIFY2(states.count() <= 6, qPrintable(QString::number(states.count())));
        const qsizetype lines = log.messages().size();
        QVERIFY2(lines <= 12, qPrintable(QString::number(lines)));
        int stuck = 0;
        // Adding a bool counts 1 for each message with the phrase.
        for (const auto &message : log.messages())
            stuck += message.text.contains(QLatin1String("stays at its end"));
        QVERIFY(stuck <= 1);
        // A logged stuck video must actually be in the Finished state.
        if (stuck == 1)
            QCOMPARE(player.playState(), IQMPVVideoWidget::PlayState::Finished);
    }

    void filesMpvCannotPlayFail_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::newRow("text named .mp4")
            << QByteArray("hello, this is not a video\n") << "text.mp4";
        QTest::newRow("empty file") << QByteArray() << "empty.mp4";
        // A short header byte sequence followed by 4000 repeated filler bytes, so the file starts
        // like an MP4 but holds no playable data.
        QTest::newRow("mp4 box header and noise")
            << (QByteArray::fromHex("0000001866747970") + QByteArray("isom")
                + QByteArray(4000, '\x5a'))
            << "corrupt.mp4";
        // A list naming another file must not make the player open that file.
        QTest::newRow("playlist dressed as a video") << QByteArray() << "list.mp4";
    }

    // Each row opens a file mpv cannot play, expects exactly one failure, then checks the same
    // player still opens a good clip.
    void filesMpvCannotPlayFail()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        // A playlist whose only entry is the good clip; playing that entry would report a duration
        // and fail the count of zero below.
        if (name == QLatin1String("list.mp4"))
            content = "#EXTM3U\n" + m_clip.toUtf8() + "\n";
        const QString path = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(path, content));
        ScopedSettings settings;
        IQMPVVideoWidget player;
        player.resize(320, 240);
        player.show();
        QSignalSpy failed(&player, &IQMPVVideoWidget::videoFailed);
        QSignalSpy duration(&player, &IQMPVVideoWidget::durationChanged);
        // Opening still succeeds here: mpv's failure is reported later through videoFailed.
        QVERIFY(player.openMedia(path));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, playTimeout);
        // The failure signal carries the path that was opened.
        QCOMPARE(failed.first().first().toString(), path);
        QCOMPARE(player.playState(), IQMPVVideoWidget::PlayState::Failed);
        // No duration means nothing from the file, nor from any file it names, was ever loaded.
        QCOMPARE(duration.count(), 0);
        // The player is still usable.
        QVERIFY(player.openMedia(m_clip));
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty(), playTimeout);
        QCOMPARE(failed.count(), 1);
    }

    void corruptMp4ThroughTheProxyShowsTheFailureLine()
    {
        ScopedSettings settings;
        const QString path = m_dir.filePath(QStringLiteral("broken.mp4"));
        // Starts from the good clip, so the file is recognised as MP4 but cannot be decoded.
        QByteArray bytes = Fixtures::readFile(m_clip);
        // Over 2000 bytes leaves plenty of data past byte 40 to wreck.
        QVERIFY(bytes.size() > 2000);
        // Keep the first box, wreck the rest.
        for (qsizetype i = 40; i < bytes.size(); i += 2)
            bytes[i] = char(0xff);
        QVERIFY(Fixtures::writeFile(path, bytes));
        VideoPlayerInitProxy proxy;
        proxy.resize(320, 240);
        proxy.show();
        QSignalSpy failed(&proxy, &VideoPlayerInitProxy::videoFailed);
        QVERIFY(proxy.openMedia(path));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, playTimeout);
        QVERIFY(proxy.errorLabel());
        // The proxy shows "Failed to open " followed by the full path in its error label.
        QCOMPARE(proxy.errorLabel()->text(), QStringLiteral("Failed to open ") + path);
    }

    void missingOrSpecialFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
    }

    void missingOrSpecialFilesAreRefused()
    {
        QFETCH(QString, kind);
        // The default path is never created, so the "missing" row opens a file that does not
        // exist.
        QString path = m_dir.filePath(QStringLiteral("nothing-here.mp4"));
        if (kind == QLatin1String("folder")) {
            path = m_dir.filePath(QStringLiteral("folder.mp4"));
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            path = m_dir.filePath(QStringLiteral("fifo.mp4"));
            // Mode 0600 makes a named pipe only the test user can open; the folder row's expected
            // warning is registered later, just before openMedia.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            // ignoreMessage also fails the test if the warning never comes, so refused fifos and
            // folders must log "not a regular file"; the missing row expects no warning.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a regular file"));
        }
        ScopedSettings settings;
        IQMPVVideoWidget player;
        QSignalSpy failed(&player, &IQMPVVideoWidget::videoFailed);
        if (kind == QLatin1String("folder"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a regular file"));
        // Refused synchronously: openMedia returns false instead of failing later.
        QVERIFY(!player.openMedia(path));
        // Delivers posted events, so a failure signal sent through the event queue would be
        // counted before the check.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(failed.count(), 0);
    }

    void pauseAndResume_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("pausedAfter");
        QTest::newRow("setPaused(true)") << "pause" << true;
        QTest::newRow("pauseResume while playing") << "toggle" << true;
        QTest::newRow("setPaused(false) after a pause") << "pause,resume" << false;
        QTest::newRow("pauseResume twice") << "toggle,toggle" << false;
    }

    void pauseAndResume()
    {
        QFETCH(QString, operation);
        QFETCH(bool, pausedAfter);
        ScopedSettings settings;
        IQMPVVideoWidget player;
        player.resize(320, 240);
        player.show();
        QSignalSpy paused(&player, &IQMPVVideoWidget::videoPaused);
        QSignalSpy duration(&player, &IQMPVVideoWidget::durationChanged);
        QVERIFY(player.openMedia(m_clip));
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty(), playTimeout);
        // The operation string is split on commas into steps, each waiting until mpv's report has
        // moved the state, so "toggle,toggle" pauses and then resumes.
        for (const QString &step : operation.split(QLatin1Char(','))) {
            const auto before = player.playState();
            if (step == QLatin1String("pause"))
                player.setPaused(true);
            else if (step == QLatin1String("resume"))
                player.setPaused(false);
            else
                player.pauseResume();
            // The state moves when mpv reports the change.
            QTRY_VERIFY_WITH_TIMEOUT(player.playState() != before, playTimeout);
        }
        QCOMPARE(player.mpvProperty(QStringLiteral("pause")).toBool(), pausedAfter);
        // The last videoPaused argument agrees with mpv's pause property.
        QCOMPARE(paused.last().first().toBool(), pausedAfter);
    }

    // A resume asked for right after a pause, before mpv has reported the pause, is kept (the
    // page switch does both when the folder page is left at once).
    void resumeRightAfterAPause_data()
    {
        QTest::addColumn<bool>("byToggle");
        QTest::newRow("setPaused") << false;
        QTest::newRow("pauseResume, then setPaused") << true;
    }
    void resumeRightAfterAPause()
    {
        QFETCH(bool, byToggle);
        ScopedSettings settings;
        IQMPVVideoWidget player;
        player.resize(320, 240);
        player.show();
        QSignalSpy duration(&player, &IQMPVVideoWidget::durationChanged);
        QVERIFY(player.openMedia(m_clip));
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty(), playTimeout);
        // Waiting for Playing makes the pause a real change from a running video.
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), IQMPVVideoWidget::PlayState::Playing, playTimeout);
        if (byToggle)
            player.pauseResume();
        else
            player.setPaused(true);
        // The pause property is checked without waiting: the request reaches mpv at once, before
        // the state report.
        QCOMPARE(player.mpvProperty(QStringLiteral("pause")).toBool(), true);
        player.setPaused(false);
        // The resume, sent before mpv reported the pause, is applied straight away too.
        QCOMPARE(player.mpvProperty(QStringLiteral("pause")).toBool(), false);
        // Once mpv's reports are in, the player plays.
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), IQMPVVideoWidget::PlayState::Playing, playTimeout);
        QCOMPARE(player.mpvProperty(QStringLiteral("pause")).toBool(), false);
    }

    void seeksToWholeSeconds()
    {
        ScopedSettings settings;
        IQMPVVideoWidget player;
        player.resize(320, 240);
        player.show();
        QSignalSpy position(&player, &IQMPVVideoWidget::positionChanged);
        QSignalSpy duration(&player, &IQMPVVideoWidget::durationChanged);
        QVERIFY(player.openMedia(m_clip));
        // mpv takes seeks once the file is open, which its length shows.
        QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty(), playTimeout);
        // Paused, so the position stays where the seek puts it instead of moving on.
        player.setPaused(true);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), IQMPVVideoWidget::PlayState::Paused,
                                  playTimeout);
        player.seek(2);
        // Positions arrive in whole seconds; 2 is inside the 2.9 s clip.
        QTRY_VERIFY_WITH_TIMEOUT(!position.isEmpty() && position.last().first().toLongLong() == 2,
                                 playTimeout);
        player.seek(1);
        QTRY_VERIFY_WITH_TIMEOUT(position.last().first().toLongLong() == 1, playTimeout);
        // Within 0.15 s of 1.0: at 10 frames a second one frame lasts 0.1 s.
        QVERIFY(qAbs(player.mpvProperty(QStringLiteral("time-pos")).toDouble() - 1.0) < 0.15);
    }

    void volumeSteps_data()
    {
        // The rows fit a step of 5 added to the stored value and then bounded to 0..100: 97 gives
        // 100, 3 gives 0, 120 gives 100, -10 up gives 0 and 50 down gives 45.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        QTest::newRow("up from 97") << 97 << true << 100;
        QTest::newRow("up at 100") << 100 << true << 100;
        QTest::newRow("down from 3") << 3 << false << 0;
        QTest::newRow("down at 0") << 0 << false << 0;
        QTest::newRow("up from a stored 120") << 120 << true << 100;
        QTest::newRow("up from a stored -10") << -10 << true << 0;
        QTest::newRow("down from a stored -10") << -10 << false << 0;
        QTest::newRow("down from 50") << 50 << false << 45;
    }

    void volumeSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, after);
        ScopedSettings settings;
        IQMPVVideoWidget player;
        // The start value may lie outside 0..100 to stand for a stored setting out of range.
        player.setVolume(start);
        // mpv never gets a volume outside 0..100.
        QCOMPARE(player.volume(), qBound(0, start, 100));
        up ? player.volumeUp() : player.volumeDown();
        // Both the stored value and mpv's value are bounded after a step.
        QCOMPARE(player.storedVolume(), after);
        QCOMPARE(player.volume(), after);
    }

    void mute_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("mute") << true;
        QTest::newRow("unmute") << false;
    }

    void mute()
    {
        QFETCH(bool, muted);
        ScopedSettings settings;
        IQMPVVideoWidget player;
        // Setting the opposite first makes each row check a real change of state.
        player.setMuted(!muted);
        QCOMPARE(player.muted(), !muted);
        player.setMuted(muted);
        QCOMPARE(player.muted(), muted);
    }

    void volumeSurvivesARestart()
    {
        ScopedSettings settings;
        // The setting is written before any proxy exists, so the first proxy must read 40 from it.
        settings->setVolume(40);
        {
            VideoPlayerInitProxy proxy;
            proxy.show();
            QCOMPARE(proxy.volume(), 40);
            QCOMPARE(proxy.muted(), false);
            // The step to 45 happens inside the block, and that proxy is destroyed at its end.
            proxy.volumeUp();
        }
        settings.reopen();
        VideoPlayerInitProxy proxy;
        proxy.show();
        // A new proxy after reopen reads 45, so the stepped volume was written back to the
        // settings.
        QCOMPARE(proxy.volume(), 45);
    }

    void wheelGoesToTheViewUnlessItZooms_data()
    {
        QTest::addColumn<bool>("wheelZoom");
        QTest::newRow("wheel zoom on: consumed") << true;
        QTest::newRow("wheel zoom off: passed on") << false;
    }

    void wheelGoesToTheViewUnlessItZooms()
    {
        QFETCH(bool, wheelZoom);
        ScopedSettings settings;
        settings->setWheelZoom(wheelZoom);
        IQMPVVideoWidget player;
        // One wheel notch upward: angle delta 120, no pixel delta, no buttons or modifiers.
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Starting from not accepted means only the widget accepting the event makes it accepted.
        event.setAccepted(false);
        // sendEvent delivers synchronously, so the result is known on return without showing the
        // widget.
        QCoreApplication::sendEvent(&player, &event);
        QCOMPARE(event.isAccepted(), wheelZoom);
    }

    // Stepping away from a video stops the proxy: the player keeps neither the file nor a
    // picture of it, and the video shown again plays from its start, drawn as before.
    void stopLetsGoOfTheVideoAndItPlaysAgain_data()
    {
        QTest::addColumn<bool>("software");
        QTest::newRow("OpenGL") << false;
        QTest::newRow("software") << true;
    }

    void stopLetsGoOfTheVideoAndItPlaysAgain()
    {
        QFETCH(bool, software);
        const auto rendering = software ? IQMPVVideoWidget::Rendering::Software
                                        : IQMPVVideoWidget::Rendering::Automatic;
        ScopedSettings settings;
        QWidget window;
        window.resize(320, 240);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The factory gives the proxy a player with the row's rendering; with Automatic on this X
        // server the player is expected to draw through OpenGL.
        auto *proxy = new VideoPlayerInitProxy(
            [rendering] { return new IQMPVVideoWidget(nullptr, rendering); }, &window);
        layout->addWidget(proxy);
        proxy->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const WId shownAs = window.winId();
        // A player of any other type gives null and fails the next check.
        auto *player = dynamic_cast<IQMPVVideoWidget *>(proxy->player());
        QVERIFY(player);
        QSignalSpy frames(player, &IQMPVVideoWidget::frameRendered);
        // Playing means a new frame signal, a non-null frame, the Playing state and a loaded path
        // all at once.
        const auto plays = [&] {
            return !frames.isEmpty() && !player->frame().isNull()
                   && player->playState() == IQMPVVideoWidget::PlayState::Playing
                   && player->mpvProperty(QStringLiteral("path")).isValid();
        };

        QVERIFY(proxy->openMedia(m_clip));
        QTRY_VERIFY_WITH_TIMEOUT(plays(), playTimeout);
        QCOMPARE(player->softwareRendering(), software);
        // Well into the clip, so that a second showing that merely resumed would be told apart.
        QTRY_VERIFY_WITH_TIMEOUT(player->mpvProperty(QStringLiteral("time-pos")).toDouble() >= 1.0,
                                 playTimeout);

        // Stop and hide stand for stepping away from the video.
        proxy->stop();
        proxy->hide();
        // No path and no current video output show that mpv has unloaded the file and dropped its
        // output.
        QVERIFY(!player->mpvProperty(QStringLiteral("path")).isValid());
        QVERIFY(!player->mpvProperty(QStringLiteral("current-vo")).isValid());
        QVERIFY(player->frame().isNull());
        // The renderer waits a while for a next video, then goes; the next video makes one.
        QVERIFY(player->holdsRenderer());
        QVERIFY(player->rendererRelease().isActive());
        QVERIFY(player->rendererRelease().isSingleShot());
        QVERIFY(player->rendererRelease().interval() >= 1000);
        QSignalSpy released(&player->rendererRelease(), &QTimer::timeout);
        // The release must fire within its interval plus the condition deadline.
        QVERIFY(released.wait(player->rendererRelease().interval() + Deadlines::kCondition));
        QVERIFY(!player->holdsRenderer());

        // Cleared so plays() needs a frame from the second showing.
        frames.clear();
        QSignalSpy position(proxy, &VideoPlayerInitProxy::positionChanged);
        proxy->show();
        QVERIFY(proxy->openMedia(m_clip));
        QTRY_VERIFY_WITH_TIMEOUT(plays(), playTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!position.isEmpty(), playTimeout);
        // The first position after reopening is 0, so the clip started again instead of resuming
        // past one second.
        QCOMPARE(position.first().first().toLongLong(), 0);
        QCOMPARE(player->softwareRendering(), software);
        // The picture is the clip's again, not the background colour.
        const QColor centre = player->frame().pixelColor(player->frame().width() / 2,
                                                         player->frame().height() / 2);
        QVERIFY2(centre != QColor(0x24, 0x24, 0x24), qPrintable(centre.name()));
        // The window keeps its raster surface and native window through the stop and the second
        // showing.
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
        QCOMPARE(window.winId(), shownAs);

        // A video opened soon after a stop finds the renderer still there.
        proxy->stop();
        // The second stop starts the release timer again.
        QVERIFY(player->rendererRelease().isActive());
        frames.clear();
        QVERIFY(proxy->openMedia(m_clip));
        // Opening stops the pending release synchronously, so the renderer is reused instead of
        // made anew.
        QVERIFY(!player->rendererRelease().isActive());
        QVERIFY(player->holdsRenderer());
        QTRY_VERIFY_WITH_TIMEOUT(plays(), playTimeout);
    }

private:
    QTemporaryDir m_dir;
    QString m_clip;
    QString m_shortClip;
};

LUMENO_TEST_XVFB(IQMPVVideoWidgetTest)

// Without OpenGL (the offscreen platform) mpv's software renderer draws the picture.
class IQMPVSoftwareRenderTest : public QObject
{
    Q_OBJECT

private slots:
    // Under the offscreen platform the proxy's player draws in software, and the test compares its
    // frame with what the widget paints.
    void frameArrivesAsAPicture()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("red.mp4"));
        // A red picture with a white box, so the drawn frame can be told from the background.
        QVERIFY(Fixtures::makeVideo(clip,
                                    QStringLiteral("color=c=red:s=160x120:r=10:d=2,"
                                                   "drawbox=x=40:y=30:w=80:h=60:c=white:t=fill"),
                                    {"-c:v", "libx264", "-pix_fmt", "yuv420p"}));
        ScopedSettings settings;
        VideoPlayerInitProxy proxy;
        proxy.resize(160, 120);
        proxy.show();
        // A player of another type gives null and fails the next check.
        auto *player = dynamic_cast<IQMPVVideoWidget *>(proxy.player());
        QVERIFY(player);
        // Software rendering is chosen here without being asked for.
        QVERIFY(player->softwareRendering());
        QSignalSpy frames(player, &IQMPVVideoWidget::frameRendered);
        QVERIFY(proxy.openMedia(clip));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, playTimeout);
        const QImage frame = player->frame();
        QVERIFY(!frame.isNull());
        const QColor corner = frame.pixelColor(5, 5);
        // The white box covers x 40 to 119 and y 30 to 89, so the centre (80, 60) is white while
        // (5, 5) stays red.
        const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        QVERIFY2(corner.red() > 200 && corner.green() < 60 && corner.blue() < 60,
                 qPrintable(corner.name()));
        QVERIFY2(centre.red() > 200 && centre.green() > 200 && centre.blue() > 200,
                 qPrintable(centre.name()));
        // What the widget paints is that picture.
        const QImage painted = Fixtures::rendered(*player);
        // The painted image matches the frame in size, so pixel (5, 5) means the same point in
        // both.
        QCOMPARE(painted.size(), frame.size());
        const QColor paintedCorner = painted.pixelColor(5, 5);
        // Full alpha and red show the frame is painted opaque, not left blank.
        QVERIFY2(paintedCorner.alpha() == 255 && paintedCorner.red() > 200
                     && paintedCorner.green() < 60,
                 qPrintable(paintedCorner.name(QColor::HexArgb)));
    }
};

LUMENO_TEST(IQMPVSoftwareRenderTest)

// libmpv keeps off the console: no status line or log on standard error; what it has to say
// from warnings up comes through the video log.
class IQMPVConsoleTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once; the environment it sets holds for every test in the class, including the first.
    void initTestCase()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(m_dir.isValid());
        // No sound server of the user's is found from here; an ALSA device of the machine may
        // still be.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("runtime"))));
        // Points the runtime directory at a new empty folder so no session sound server is found
        // from there.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))));
        qunsetenv("PULSE_SERVER");
        qunsetenv("PIPEWIRE_REMOTE");
    }

    // Without a sound output, videos with sound play silently: no sound driver is tried (each
    // prints its failure on the console), and the video log says once in the process that
    // there is no sound output. First in the class, so that no player came before.
    void withoutSoundOutputVideosPlaySilently()
    {
        const QString clip = m_dir.filePath(QStringLiteral("sound.mp4"));
        // A clip with both a picture and a sine tone, so mpv has a sound track to open.
        QVERIFY(Fixtures::runTool(QStringLiteral("ffmpeg"),
                                  {"-y", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=s=160x120:r=10:d=1.2",
                                   "-f", "lavfi", "-i", "sine=frequency=440:duration=1.2", "-c:v", "libx264",
                                   "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", clip}));
        // Computed before any player exists; a non-empty reason means there is no sound output.
        const bool noOutput = !SoundOutput::sessionMissingReason().isEmpty();
        ScopedSettings settings;
        // The captures span both rounds, so a second message or driver attempt from the second
        // player is counted too.
        StderrCapture capture;
        VideoLogCapture log;
        // Two rounds, each player destroyed at the end of its loop, check that the message about
        // no sound output comes once in the process, not once per player.
        for (int round = 0; round < 2; ++round) {
            IQMPVVideoWidget player;
            player.resize(160, 120);
            player.show();
            QSignalSpy finished(&player, &IQMPVVideoWidget::videoFinished);
            QVERIFY(player.openMedia(clip));
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), playTimeout);
        }
        const QString written = QString::fromUtf8(capture.finish());
        // Compiled once; the case-insensitive alternatives match driver names and general sound
        // words in either stream.
        static const QRegularExpression drivers(QStringLiteral("alsa|jack|sdl|pipewire|pulse|audio|sound"),
                                                QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!written.contains(drivers), qPrintable(written.left(2000)));
        int said = 0;
        // The "No sound output" lines are counted; every other message must not name a driver.
        for (const VideoLogCapture::Message &message : log.messages()) {
            if (message.text.startsWith(QLatin1String("No sound output")))
                ++said;
            else
                QVERIFY2(!message.text.contains(drivers), qPrintable(message.text));
        }
        // The message appears once exactly when no sound output exists, and never otherwise.
        QCOMPARE(said, noOutput ? 1 : 0);
    }

    // Reads back the options mpv was given: no terminal output, no terminal input, and messages
    // only from warning level up.
    void handleKeepsOffTheTerminal()
    {
        ScopedSettings settings;
        IQMPVVideoWidget player;
        QCOMPARE(player.mpvProperty(QStringLiteral("terminal")), QVariant(false));
        QCOMPARE(player.mpvProperty(QStringLiteral("input-terminal")), QVariant(false));
        const QVariantMap levels{{QStringLiteral("all"), QStringLiteral("warn")}};
        QCOMPARE(player.mpvProperty(QStringLiteral("msg-level")).toMap(), levels);
    }

    void playingWritesNothingOnStandardError()
    {
        const QString clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(makeClip(clip, QStringLiteral("1.5")));
        ScopedSettings settings;
        StderrCapture capture;
        {
            IQMPVVideoWidget player;
            player.resize(160, 120);
            player.show();
            QSignalSpy finished(&player, &IQMPVVideoWidget::videoFinished);
            QVERIFY(player.openMedia(clip));
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), playTimeout);
        }
        // Captured text from the whole playback and teardown.
        const QByteArray written = capture.finish();
        // The escape sequence start would mean terminal control codes; percent-encoding the
        // failure text keeps unprintable bytes readable.
        QVERIFY2(!written.contains("\x1b["), written.left(400).toPercentEncoding(" /:[]()"));
        // Neither mpv's terminal status line nor its track listing may appear.
        QVERIFY2(!written.contains("AV:") && !written.contains("(+) Video"),
                 written.left(400).constData());
    }

    void mpvMessagesComeThroughTheVideoLog()
    {
        const QString path = m_dir.filePath(QStringLiteral("noise.mp4"));
        // The same header-and-filler file as the corrupt row, which mpv fails to open with its own
        // messages.
        QVERIFY(Fixtures::writeFile(path, QByteArray::fromHex("0000001866747970")
                                              + QByteArray("isom") + QByteArray(4000, '\x5a')));
        ScopedSettings settings;
        VideoLogCapture log;
        IQMPVVideoWidget player;
        player.resize(160, 120);
        player.show();
        QSignalSpy failed(&player, &IQMPVVideoWidget::videoFailed);
        QVERIFY(player.openMedia(path));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, playTimeout);
        // mpv's messages can arrive after the failure signal, so they are waited for separately.
        QTRY_VERIFY_WITH_TIMEOUT(!log.fromMpv().isEmpty(), playTimeout);
        // Every libmpv message reaches the video log as a Qt warning.
        for (const VideoLogCapture::Message &message : log.fromMpv())
            QCOMPARE(message.type, QtWarningMsg);
    }

private:
    QTemporaryDir m_dir;
};

LUMENO_TEST(IQMPVConsoleTest)
#include "iqmpvvideowidgettest.moc"
