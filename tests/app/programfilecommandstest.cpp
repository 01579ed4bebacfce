#include "common/fixtures.h"
#include "common/programrun.h"
#include "common/runningwindowmanager.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

#include <memory>

#include <sys/stat.h>

// The whole program under a real X server and window manager, driven by real keys (the built-in
// bindings): Del moves the shown picture to
// the trash and Shift+Del deletes the next one, each after the question is answered; the file
// leaves the disk and the folder, and the next picture shows. Ctrl+C puts the file on the
// clipboard for other programs.
class ProgramFileCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<RunningWindowManager> m_manager;

    static QString runXdotool(const QStringList &arguments)
    {
        return ProgramRun::xdotool(arguments);
    }

    static bool waitUntil(const std::function<bool()> &check)
    {
        return ProgramRun::waitUntil(check, 30000);
    }

    // Answers the question box of the given title with its preselected button, Yes.
    bool answerQuestion(const QString &title)
    {
        const QString box = ProgramRun::waitForWindow(title, 30000);
        if (box.isEmpty())
            return false;
        runXdotool({"windowactivate", "--sync", box});
        runXdotool({"mousemove", "--window", box, "10", "10"});
        runXdotool({"key", "Return"});
        return true;
    }

    static QStringList trashed(const QString &home)
    {
        QStringList names;
        QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            if (entry.absolutePath().endsWith(QLatin1String("Trash/files")))
                names << entry.fileName();
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        START_WINDOW_MANAGER(m_manager);
    }

    void cleanupTestCase() { m_manager.reset(); }

    void deleteKeysRemoveTheShownPicture()
    {
        REQUIRE_TOOL(QStringLiteral("xclip"));
        QVERIFY(m_root.isValid());
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/korvanelumeno");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

        const QString pictures = m_root.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        for (const char *name : {"a.png", "b.png", "c.png"})
            QVERIFY(Fixtures::patternImage(120, 80).save(pictures + QLatin1Char('/') + QLatin1String(name)));

        // A private home: nothing of the user's is read or written, and no other instance found.
        QProcessEnvironment env = ProgramRun::privateEnvironment(m_root.path());
        QVERIFY(!env.isEmpty());

        ProgramRun::RunningProgram started;
        QVERIFY(started.start(program, {pictures + QStringLiteral("/a.png")}, env, m_root.filePath("work"),
                              Deadlines::kCondition));
        QProcess &run = started.process();
        const QString window = ProgramRun::waitForWindow(QStringLiteral("a\\.png"), Deadlines::kProcess);
        QVERIFY2(!window.isEmpty(), run.readAllStandardError().constData());
        const auto title = [&] { return runXdotool({"getwindowname", window}); };
        QVERIFY2(waitUntil([&] { return title().contains(QLatin1String("/3 ]")); }), qPrintable(title()));

        // Del: to the trash, after the question; b.png shows, one of two.
        runXdotool({"windowactivate", "--sync", window});
        runXdotool({"mousemove", "--window", window, "40", "40"});
        runXdotool({"key", "Delete"});
        QVERIFY(answerQuestion(QStringLiteral("Move to trash")));
        QVERIFY(waitUntil([&] { return !QFileInfo::exists(pictures + QStringLiteral("/a.png")); }));
        QVERIFY2(waitUntil([&] {
                     const QString now = title();
                     return now.contains(QLatin1String("b.png")) && now.contains(QLatin1String("/2 ]"));
                 }),
                 qPrintable(title()));
        QCOMPARE(trashed(m_root.path()), QStringList{"a.png"});

        // Shift+Del: deleted for good; c.png shows, the only one left.
        runXdotool({"mousemove", "--window", window, "40", "40"});
        runXdotool({"key", "shift+Delete"});
        QVERIFY(answerQuestion(QStringLiteral("Delete permanently")));
        QVERIFY(waitUntil([&] { return !QFileInfo::exists(pictures + QStringLiteral("/b.png")); }));
        QVERIFY2(waitUntil([&] {
                     const QString now = title();
                     return now.contains(QLatin1String("c.png")) && now.contains(QLatin1String("/1 ]"));
                 }),
                 qPrintable(title()));
        QCOMPARE(trashed(m_root.path()), QStringList{"a.png"});
        QCOMPARE(QDir(pictures).entryList(QDir::Files), QStringList{"c.png"});

        // Ctrl+C: another program reads the shown file from the clipboard.
        {
            runXdotool({"mousemove", "--window", window, "40", "40"});
            runXdotool({"key", "ctrl+c"});
            const QByteArray url = QUrl::fromLocalFile(pictures + QStringLiteral("/c.png")).toEncoded();
            QByteArray read;
            QVERIFY2(waitUntil([&] {
                         QProcess xclip;
                         xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", "text/uri-list"});
                         xclip.waitForFinished(10000);
                         read = xclip.readAllStandardOutput().trimmed();
                         return read == url;
                     }),
                     read.constData());
        }

        runXdotool({"mousemove", "--window", window, "40", "40"});
        runXdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(30000));
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(ProgramRun::noSanitizerReport(errors), errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }
};

LUMENO_TEST_XVFB(ProgramFileCommandsTest)
#include "programfilecommandstest.moc"
