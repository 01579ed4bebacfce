/*
 * Puts a picture, a three-second video with sound and fifteen more pictures in a folder, then
 * starts the program on the first picture under a window manager with a private environment. One
 * Right key moves to the video, and fifteen quick Right presses follow while the player joins the
 * window. The test then checks that the same X window, found by its id, names the last picture.
 * After Ctrl+Q it checks the error output for sound-driver messages and sanitizer reports, and
 * that the exit code is 0.
 */
#include "common/fixtures.h"
#include "common/programrun.h"
#include "common/runningwindowmanager.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The whole program under a window manager: the first video of the process joins the window
// without the window being made anew (its X window keeps its id), so keys pressed meanwhile all
// arrive; without a sound device the video plays silently with no sound driver's failure on the
// console.
class ProgramFirstVideoTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // Each call is bounded by the condition deadline, so a hung xdotool fails the test instead of
    // stalling it.
    static QString xdotool(const QStringList &arguments)
    {
        return ProgramRun::xdotool(arguments, Deadlines::kCondition);
    }

private slots:
    void windowStaysAcrossTheFirstVideo()
    {
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        QVERIFY(m_root.isValid());
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/korvanelumeno");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

        // A picture, then a video with sound, then 15 pictures.
        constexpr int kPicturesAfter = 15;
        const QString folder = m_root.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Fixtures::patternImage(320, 200).save(folder + QStringLiteral("/00.png")));
        QVERIFY(Fixtures::runTool(QStringLiteral("ffmpeg"),
                                  {"-y", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=s=320x240:r=10:d=3",
                                   "-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:v", "libx264",
                                   "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", folder + "/01.mp4"}));
        // Files 02.png to 16.png, each two pixels wider than its number would suggest (302 to
        // 316), so neighbouring pictures differ; the number is zero-padded, so 2 becomes "02.png".
        for (int i = 2; i < 2 + kPicturesAfter; ++i)
            QVERIFY(Fixtures::patternImage(300 + i, 200).save(folder + QStringLiteral("/%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        // With 15 pictures after the video, 1 + 15 gives "16.png", the last file made above.
        const QString last = QStringLiteral("%1.png").arg(1 + kPicturesAfter, 2, 10, QLatin1Char('0'));

        // Started here rather than per test case, and released when the method returns.
        std::unique_ptr<RunningWindowManager> windowManager;
        START_WINDOW_MANAGER(windowManager);
        const QProcessEnvironment env = ProgramRun::privateEnvironment(m_root.path());
        QVERIFY(!env.isEmpty());
        ProgramRun::RunningProgram started;
        QVERIFY(started.start(program, {folder + QStringLiteral("/00.png")}, env,
                              m_root.filePath(QStringLiteral("work")), Deadlines::kCondition));
        QProcess &run = started.process();
        const QString window = ProgramRun::waitForWindow(QStringLiteral("00\\.png"), Deadlines::kProcess);
        QVERIFY2(!window.isEmpty(), run.readAllStandardError().constData());
        xdotool({"windowactivate", "--sync", window});

        // One press to the video, and the rest quickly after it, while the player joins the
        // window.
        xdotool({"key", "Right"});
        // The remaining presses go out only once the title names the video; on timeout the message
        // lists every visible window showing a png or mp4.
        QVERIFY2(ProgramRun::waitUntil([&] { return xdotool({"getwindowname", window}).contains("01.mp4"); },
                                       Deadlines::kProcess),
                 qPrintable(xdotool({"search", "--onlyvisible", "--name", "\\.(png|mp4)"})));
        // xdotool sends all fifteen Right presses in one call, 30 ms apart.
        QStringList presses{"key", "--delay", "30"};
        for (int i = 0; i < kPicturesAfter; ++i)
            presses << QStringLiteral("Right");
        xdotool(presses);
        const bool arrived = ProgramRun::waitUntil(
            [&] { return xdotool({"getwindowname", window}).contains(last); }, Deadlines::kProcess);
        QVERIFY2(arrived, qPrintable(QStringLiteral("the window shows %1; its windows now: %2")
                                         .arg(xdotool({"getwindowname", window}),
                                              xdotool({"search", "--onlyvisible", "--name", "\\.(png|mp4)"}))));
        // The name is regex-escaped because of its dot; the search must return exactly the first
        // window's id, so a second visible window or a remade one fails the comparison.
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", QRegularExpression::escape(last)}), window);

        xdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(Deadlines::kProcess));
        const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
        static const QRegularExpression drivers(QStringLiteral("alsa|jack|sdl|pipewire|pulse"),
                                                QRegularExpression::CaseInsensitiveOption);
        // A line may name a driver (case-insensitive) only if it is the program's own "No sound
        // output" notice.
        for (const QString &line : errors.split(QLatin1Char('\n')))
            QVERIFY2(line.contains(QLatin1String("No sound output")) || !line.contains(drivers), qPrintable(errors));
        QVERIFY2(!errors.contains(QLatin1String("AddressSanitizer")) && !errors.contains(QLatin1String("runtime error")),
                 qPrintable(errors));
        QCOMPARE(run.exitCode(), 0);
    }
};

LUMENO_TEST_XVFB(ProgramFirstVideoTest)
#include "programfirstvideotest.moc"
