#include "common/deadlines.h"
#include "common/fixtures.h"
#include "common/programrun.h"
#include "common/runningwindowmanager.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The whole program under a real X server and window manager with bindings of the user's own in
// "Controls/shortcuts": they replace the built-in ones and the keys do what they name, whatever
// the menu once bound to the same keys.
class ProgramKeysTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<RunningWindowManager> m_manager;

    static QString runXdotool(const QStringList &arguments)
    {
        return ProgramRun::xdotool(arguments, Deadlines::kCondition);
    }

private slots:
    void initTestCase()
    {
        START_WINDOW_MANAGER(m_manager);
    }

    void cleanupTestCase() { m_manager.reset(); }

    void storedBindingsRunFromTheKeyboard()
    {
        QVERIFY(m_root.isValid());
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/korvanelumeno");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        const QString pictures = m_root.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        for (const char *name : {"a.png", "b.png", "c.png"})
            QVERIFY(Fixtures::patternImage(160, 100).save(pictures + QLatin1Char('/') + QLatin1String(name)));

        QProcessEnvironment env = ProgramRun::privateEnvironment(m_root.path());
        QVERIFY(!env.isEmpty());
        {
            // H, the built-in key of mirroring, turns shuffle on; mirroring moves to Ctrl+H.
            // V, no longer bound, does nothing.
            QSettings options(m_root.filePath("config") + "/Korvane Lumeno/Korvane Lumeno.ini",
                              QSettings::IniFormat);
            options.setValue(QStringLiteral("Controls/shortcuts"),
                             QStringList{"toggleShuffle=H", "flipH=Ctrl+H", "discardEdits=Ctrl+Z",
                                         "exit=Ctrl+Q"});
        }

        ProgramRun::RunningProgram started;
        QVERIFY(started.start(program, {pictures + QStringLiteral("/a.png")}, env, m_root.filePath("work"),
                              Deadlines::kCondition));
        QProcess &run = started.process();
        const QString window = ProgramRun::waitForWindow(QStringLiteral("a\\.png"), Deadlines::kProcess);
        QVERIFY2(!window.isEmpty(), run.readAllStandardError().constData());
        const auto title = [&] { return runXdotool({"getwindowname", window}); };
        const auto titleShows = [&](const std::function<bool(const QString &)> &check) {
            return ProgramRun::waitUntil([&] { return check(title()); }, Deadlines::kProcess);
        };
        runXdotool({"windowactivate", "--sync", window});
        runXdotool({"mousemove", "--window", window, "40", "40"});

        // X delivers the keys in order: once shuffle shows, V and H have both been handled, and
        // neither mirrored the picture.
        runXdotool({"key", "v", "h"});
        QVERIFY2(titleShows([](const QString &now) { return now.contains(QLatin1String("[shuffle]")); }),
                 qPrintable(title()));
        QVERIFY2(!title().startsWith(QLatin1String("* ")), qPrintable(title()));

        runXdotool({"key", "ctrl+h"});
        QVERIFY2(titleShows([](const QString &now) { return now.startsWith(QLatin1String("* ")); }),
                 qPrintable(title()));
        runXdotool({"key", "ctrl+z"});
        QVERIFY2(titleShows([](const QString &now) { return !now.startsWith(QLatin1String("* ")); }),
                 qPrintable(title()));

        runXdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(Deadlines::kProcess));
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(ProgramRun::noSanitizerReport(errors), errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }
};

LUMENO_TEST_XVFB(ProgramKeysTest)
#include "programkeystest.moc"
