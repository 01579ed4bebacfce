#include "core/kvenv.h"
#include "common/fixtures.h"
#include "common/programrun.h"
#include "common/runningwindowmanager.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// The whole program under a real X server and window manager, with the built-in keys: started on
// a file, stepped with real key events, switched to the folder page and back (Esc, then Enter on
// the grid), and quit with the exit shortcut.
class ProgramRunTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<RunningWindowManager> m_manager;

    static QString runXdotool(const QStringList &arguments)
    {
        return ProgramRun::xdotool(arguments, Deadlines::kCondition);
    }

    // Polls xdotool until the answer satisfies the test, or the deadline for another process
    // has passed (a sanitized program starting on a loaded machine takes its time).
    template<typename Check>
    QString waitFor(const QStringList &arguments, Check check)
    {
        QDeadlineTimer deadline(Deadlines::kProcess);
        QString answer;
        do {
            answer = runXdotool(arguments);
            if (check(answer))
                return answer;
            QTest::qWait(50);
        } while (!deadline.hasExpired());
        return answer;
    }

private slots:
    void initTestCase()
    {
        START_WINDOW_MANAGER(m_manager);
    }

    void cleanupTestCase() { m_manager.reset(); }

    void stepsAndQuits()
    {
        QVERIFY(m_root.isValid());
        const QString program = QCoreApplication::applicationDirPath()
                                + QStringLiteral("/korvanelumeno");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

        const QString pictures = m_root.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        const QStringList names = {QStringLiteral("first.png"), QStringLiteral("second.png"),
                                   QStringLiteral("third.png")};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(Fixtures::patternImage(300 + 50 * i, 200).save(pictures + "/" + names[i]));

        // A private home: nothing of the user's is read or written, and no other instance found.
        QProcessEnvironment env = ProgramRun::privateEnvironment(m_root.path());
        QVERIFY(!env.isEmpty());


        // A failed check must not leave the program running.
        ProgramRun::RunningProgram started;
        QVERIFY(started.start(program, {pictures + "/" + names[0]}, env, m_root.filePath("work"),
                              Deadlines::kCondition));
        QProcess &run = started.process();
        const QString window = ProgramRun::waitForWindow(QStringLiteral("first\\.png"), Deadlines::kProcess);
        QVERIFY2(!window.isEmpty(), run.readAllStandardError().constData());

        const auto hasName = [](const QString &name) {
            return [name](const QString &answer) { return answer.contains(name); };
        };

        runXdotool({"windowactivate", "--sync", window});
        runXdotool({"mousemove", "--window", window, "40", "40"});
        const auto keyAndTitle = [&](const QString &key, const QString &expected) {
            runXdotool({"key", key});
            return waitFor({"getwindowname", window}, hasName(expected));
        };
        QVERIFY(keyAndTitle("Right", "second.png").contains("second.png"));
        QVERIFY(keyAndTitle("Right", "third.png").contains("third.png"));
        QVERIFY(keyAndTitle("Left", "second.png").contains("second.png"));
        // To the folder page and back: the folder page's title is the program's name alone, and
        // the document view returns to the same file.
        const QString programName = productName();
        runXdotool({"key", "Escape"});
        QCOMPARE(waitFor({"getwindowname", window},
                         [&programName](const QString &title) { return title == programName; }),
                 programName);
        QVERIFY(keyAndTitle("Return", "second.png").contains("second.png"));
        QVERIFY(keyAndTitle("Right", "third.png").contains("third.png"));
        // Nothing the program started runs beside it: no bus launcher forked by a library (in the
        // sanitizer build such a child can hang at its start and, waited for, keep the program's
        // window from coming), no helper left behind.
        QCOMPARE(ProgramRun::othersInProcessGroup(started.group()), QList<qint64>());

        runXdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(Deadlines::kProcess));
        QCOMPARE(ProgramRun::othersInProcessGroup(started.group()), QList<qint64>());
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"),
                 errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }

    // Ctrl+Q does not wait for a PDF check that is running: the picture's neighbour is a PDF
    // whose page tree loops, its preload starts the check (which would run into its 10 s limit),
    // and the quit ends the check's helper at once. Nothing is lost: the state file is written.
    void quitEndsARunningPdfCheck()
    {
        REQUIRE_TOOL(QStringLiteral("xdotool"));
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString program = QCoreApplication::applicationDirPath()
                                + QStringLiteral("/korvanelumeno");
        const QString pictures = root.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        QVERIFY(Fixtures::patternImage(320, 200).save(pictures + QStringLiteral("/a.png")));
        QVERIFY(Fixtures::writeFile(pictures + QStringLiteral("/b.pdf"),
                                    Fixtures::pdfFromObjects(
                                        {"<< /Type /Catalog /Pages 2 0 R >>",
                                         "<< /Type /Pages /Kids [2 0 R] /Count 1 >>"})));
        QProcessEnvironment env = ProgramRun::privateEnvironment(root.path());
        QVERIFY(!env.isEmpty());

        ProgramRun::RunningProgram started;
        QVERIFY(started.start(program, {pictures + QStringLiteral("/a.png")}, env, root.filePath("work"),
                              Deadlines::kCondition));
        QProcess &run = started.process();
        const QString window = ProgramRun::waitForWindow(QStringLiteral("a\\.png"), Deadlines::kProcess);
        QVERIFY2(!window.isEmpty(), run.readAllStandardError().constData());

        // The check's helper, a child of the program, runs on the neighbour.
        qint64 helper = -1;
        QVERIFY2(ProgramRun::waitUntil(
                     [&] {
                         helper = childNamed(run.processId(), "korvanelumeno-p");
                         return helper > 0;
                     },
                     Deadlines::kProcess),
                 "no PDF check started for the neighbour");

        runXdotool({"windowactivate", "--sync", window});
        runXdotool({"mousemove", "--window", window, "40", "40"});
        runXdotool({"key", "ctrl+q"});
        // The check would hold the quit until its 10 s limit; the quit ends it instead. The
        // bound is far below that limit and far above a quit's own time.
        QVERIFY2(run.waitForFinished(4000), "the quit waited for the PDF check");
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(helper)));
        QVERIFY(QFileInfo::exists(root.filePath("config") + "/Korvane Lumeno/savedState.ini"));
        const QByteArray errors = run.readAllStandardError();
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"),
                 errors.constData());
    }

private:
    // The id of a child of parent whose command name is name (cut to 15 characters as the
    // system keeps it), or -1.
    static qint64 childNamed(qint64 parent, const QByteArray &name)
    {
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString &entry : entries) {
            bool numeric = false;
            const qint64 pid = entry.toLongLong(&numeric);
            if (!numeric)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // pid (comm) state ppid ...
            const qsizetype open = line.indexOf('(');
            const qsizetype close = line.lastIndexOf(')');
            if (open < 0 || close < open)
                continue;
            const QList<QByteArray> rest = line.mid(close + 2).split(' ');
            if (line.mid(open + 1, close - open - 1) == name && rest.size() > 1
                && rest.at(1).toLongLong() == parent && rest.at(0) != "Z")
                return pid;
        }
        return -1;
    }
};

LUMENO_TEST_XVFB(ProgramRunTest)
#include "programruntest.moc"
