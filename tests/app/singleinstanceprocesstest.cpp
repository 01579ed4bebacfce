#include "app/instanceblock.h"
#include "common/testregistry.h"
#include "platform/currentuser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <vector>
#include <csignal>
#include <sys/stat.h>

// Whole starts of a program that uses the guard as the viewer does: one primary, secondaries
// that hand over their paths, and recovery after a primary that was killed.
class SingleInstanceProcessTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;
    QTemporaryDir m_work;
    QString m_keyData;

    QString probe() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/lumeno_instanceprobe");
    }

    // With noPrivateFolder the start finds neither a runtime folder nor a way to make one;
    // runtime names another private runtime folder than the test's own.
    // extraEnv: the probe's LUMENO_PROBE_* settings.
    std::unique_ptr<QProcess> start(const QStringList &paths, bool noPrivateFolder = false,
                                    const QString &runtime = QString(),
                                    const QStringList &extraEnv = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &setting : extraEnv)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.isEmpty() ? m_runtime.path() : runtime);
        if (noPrivateFolder) {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("HOME"), m_work.filePath(QStringLiteral("home")));
        }
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(m_work.path());
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(probe(), QStringList{m_keyData} + paths);
        return process;
    }

    // The next line of output, waiting at most timeoutMs.
    static QString readLine(QProcess &process, int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!process.canReadLine() && !deadline.hasExpired()) {
            if (!process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                break;
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    // Starts a secondary and returns its one line; it must exit with code 0.
    QString runSecondary(const QStringList &paths)
    {
        auto secondary = start(paths);
        if (!secondary->waitForFinished(15000))
            return QStringLiteral("<did not finish>");
        if (secondary->exitStatus() != QProcess::NormalExit || secondary->exitCode() != 0)
            return QStringLiteral("<exit %1>").arg(secondary->exitCode());
        return QString::fromUtf8(secondary->readAllStandardOutput()).trimmed();
    }

    static void stop(QProcess &primary)
    {
        primary.closeWriteChannel();
        QVERIFY(primary.waitForFinished(15000));
        QCOMPARE(primary.exitCode(), 0);
    }

private slots:
    void init()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700) == 0);
        // Each test its own instance, so that nothing of an earlier test is found.
        m_keyData = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    void secondaryHandsItsPathToThePrimary_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // relative to the work folder; "" for no message
        QTest::newRow("relative file") << QStringList{"shot 1.jpg"} << "shot 1.jpg";
        QTest::newRow("relative with dots") << QStringList{"./sub/../b.png"} << "b.png";
        QTest::newRow("absolute") << QStringList{"/srv/x.gif"} << "/srv/x.gif";
        QTest::newRow("file URL") << QStringList{"file:///srv/a%20b.png"} << "/srv/a b.png";
        QTest::newRow("backslash is part of a name") << QStringList{"a\\b.jpg"} << "a\\b.jpg";
        QTest::newRow("no path") << QStringList{} << "";
        QTest::newRow("two paths") << QStringList{"a.jpg", "b.jpg"} << "";
    }
    void secondaryHandsItsPathToThePrimary()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        auto primary = start({});
        const QString hello = readLine(*primary);
        QVERIFY2(hello.startsWith(QLatin1String("primary ")), qPrintable(hello));
        // The server lives in the private runtime folder.
        QVERIFY2(hello.contains(m_runtime.path() + QLatin1Char('/')), qPrintable(hello));

        QCOMPARE(runSecondary(arguments), QStringLiteral("secondary 1 1"));
        QCOMPARE(readLine(*primary), QStringLiteral("started"));
        const QString path = expected.isEmpty() || expected.startsWith(QLatin1Char('/'))
                                 ? expected
                                 : QDir(m_work.path()).filePath(expected);
        QCOMPARE(readLine(*primary), QStringLiteral("message 1 %1").arg(path).trimmed());

        // Numbers go on counting.
        QCOMPARE(runSecondary({QStringLiteral("/c.jpg")}), QStringLiteral("secondary 2 1"));
        stop(*primary);
    }

    void simultaneousStartsMakeOnePrimary()
    {
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 4; ++i)
            starts.push_back(start({}));
        QProcess *primary = nullptr;
        QStringList secondaries;
        for (auto &process : starts) {
            const QString line = readLine(*process);
            if (line.startsWith(QLatin1String("primary "))) {
                QVERIFY2(!primary, "two primaries");
                primary = process.get();
            } else {
                secondaries << line;
            }
        }
        QVERIFY(primary);
        secondaries.sort();
        QCOMPARE(secondaries, (QStringList{"secondary 1 1", "secondary 2 1", "secondary 3 1"}));
        for (auto &process : starts) {
            if (process.get() == primary)
                continue;
            QVERIFY(process->waitForFinished(15000));
            QCOMPARE(process->exitCode(), 0);
        }
        stop(*primary);
    }

    // A primary that cannot listen must not strand later starts as secondaries whose paths go
    // nowhere: each start then runs on its own.
    void startsWithoutAServerRunOnTheirOwn()
    {
        QVERIFY(QDir(m_work.path()).mkpath(QStringLiteral("home")));
        // A file where the cache folder belongs: no private folder can be made.
        QFile blocker(m_work.filePath(QStringLiteral("home/.cache")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto first = start({}, true);
        const QString firstLine = readLine(*first);
        QVERIFY2(firstLine.startsWith(QLatin1String("primary ")), qPrintable(firstLine));
        auto second = start({}, true);
        const QString secondLine = readLine(*second);
        QVERIFY2(secondLine.startsWith(QLatin1String("primary ")), qPrintable(secondLine));
        stop(*second);
        stop(*first);
        QVERIFY(first->readAllStandardError().contains("no server"));
    }

    void nextStartAfterAPrimaryThatQuitIsPrimary()
    {
        auto first = start({});
        QVERIFY(readLine(*first).startsWith(QLatin1String("primary ")));
        stop(*first);
        auto second = start({});
        QVERIFY(readLine(*second).startsWith(QLatin1String("primary ")));
        QCOMPARE(runSecondary({QStringLiteral("/d.jpg")}), QStringLiteral("secondary 1 1"));
        stop(*second);
    }

    void nextStartAfterAKilledPrimaryIsPrimary_data()
    {
        QTest::addColumn<bool>("withSecondaryAttached");
        QTest::newRow("block left alone") << false;
        // A secondary still attached keeps the block alive: the dead owner must be noticed.
        QTest::newRow("block kept by another process") << true;
    }
    void nextStartAfterAKilledPrimaryIsPrimary()
    {
        QFETCH(bool, withSecondaryAttached);
        auto killed = start({});
        const QString hello = readLine(*killed);
        QVERIFY(hello.startsWith(QLatin1String("primary ")));
        QSharedMemory holder(hello.section(QStringLiteral("/korvanelumeno-"), 1));
        if (withSecondaryAttached)
            QVERIFY2(holder.attach(QSharedMemory::ReadOnly), qPrintable(holder.errorString()));
        killed->kill(); // SIGKILL: no destructor clears the block
        QVERIFY(killed->waitForFinished(15000));

        auto next = start({});
        const QString line = readLine(*next);
        QVERIFY2(line.startsWith(QLatin1String("primary ")), qPrintable(line));
        QCOMPARE(runSecondary({QStringLiteral("/e.jpg")}), QStringLiteral("secondary 1 1"));
        QCOMPARE(readLine(*next), QStringLiteral("started"));
        QCOMPARE(readLine(*next), QStringLiteral("message 1 /e.jpg"));
        stop(*next);
        // With the block kept alive the new start must have seen the dead owner itself.
        const QByteArray log = next->readAllStandardError();
        QCOMPARE(log.contains("is gone; this start takes over"), withSecondaryAttached);
    }

    // The block names a primary whose process id now belongs to another, live process (ids are
    // reused), and nobody listens at its socket: a start must take over and show its path,
    // not hand it to nobody and exit.
    void startTakesOverARecordOfAnotherLiveProcess_data()
    {
        QTest::addColumn<bool>("socketFileLeft");
        QTest::newRow("socket file left behind") << true;
        QTest::newRow("socket file gone") << false;
    }
    void startTakesOverARecordOfAnotherLiveProcess()
    {
        QFETCH(bool, socketFileLeft);
        auto killed = start({});
        const QString hello = readLine(*killed);
        QVERIFY(hello.startsWith(QLatin1String("primary ")));
        const QString socketPath = hello.section(QLatin1Char(' '), 2);
        QSharedMemory holder(hello.section(QStringLiteral("/korvanelumeno-"), 1));
        QVERIFY2(holder.attach(), qPrintable(holder.errorString()));
        killed->kill();
        QVERIFY(killed->waitForFinished(15000));
        QCOMPARE(QFileInfo::exists(socketPath), true);
        if (!socketFileLeft)
            QVERIFY(QFile::remove(socketPath));
        // This test process stands for the unrelated process that got the dead primary's id.
        QVERIFY(holder.lock());
        static_cast<InstanceBlock *>(holder.data())
            ->markPrimary(QCoreApplication::applicationPid(), currentUserName());
        QVERIFY(holder.unlock());

        auto next = start({});
        const QString line = readLine(*next);
        QVERIFY2(line.startsWith(QLatin1String("primary ")), qPrintable(line));
        QCOMPARE(runSecondary({QStringLiteral("/f.jpg")}), QStringLiteral("secondary 2 1"));
        QCOMPARE(readLine(*next), QStringLiteral("started"));
        QCOMPARE(readLine(*next), QStringLiteral("message 2 /f.jpg"));
        stop(*next);
        const QByteArray log = next->readAllStandardError();
        QVERIFY2(log.contains("nobody listens") && log.contains("this start takes over"),
                 log.constData());
    }

    // A primary that does not answer in time (here: stopped) may still be alive: the start
    // runs on its own, and the primary keeps the block.
    void startRunsOnItsOwnWhenThePrimaryDoesNotAnswer()
    {
        auto stopped = start({});
        const QString hello = readLine(*stopped);
        QVERIFY(hello.startsWith(QLatin1String("primary ")));
        const auto resume = qScopeGuard([&stopped] { ::kill(pid_t(stopped->processId()), SIGCONT); });
        QVERIFY(::kill(pid_t(stopped->processId()), SIGSTOP) == 0);

        auto next = start({});
        const QString line = readLine(*next);
        QVERIFY2(line.startsWith(QLatin1String("primary ")), qPrintable(line));
        stop(*next);
        QVERIFY2(next->readAllStandardError().contains("runs on its own"), "no warning");

        ::kill(pid_t(stopped->processId()), SIGCONT);
        QCOMPARE(runSecondary({QStringLiteral("/g.jpg")}), QStringLiteral("secondary 2 1"));
        stop(*stopped);
    }

    // A primary that takes long to open the path (a large picture) has acknowledged it on
    // receipt: the start that handed it over exits, and the path is opened once, by the
    // primary, instead of by both.
    void slowOpenStillCountsAsHandedOver()
    {
        auto primary = start({}, false, {}, {QStringLiteral("LUMENO_PROBE_OPEN_MS=2500")});
        QVERIFY(readLine(*primary).startsWith(QLatin1String("primary ")));
        // A start that did not hand over would go on showing the path and not exit.
        QCOMPARE(runSecondary({QStringLiteral("/photos/large.jpg")}), QStringLiteral("secondary 1 1"));
        QCOMPARE(readLine(*primary), QStringLiteral("started"));
        QCOMPARE(readLine(*primary), QStringLiteral("message 1 /photos/large.jpg"));
        stop(*primary);
        QCOMPARE(primary->readAllStandardOutput().trimmed(), QByteArray("quit"));
    }

    // A start while the primary shuts down (its process lives on for a while after the window
    // closed) must end with its path shown, by a window that later starts reach: the quitting
    // primary lets go at once, and the start becomes the primary, whether it found the primary
    // quitting or had announced itself just before.
    void startDuringShutDownShowsItsPath_data()
    {
        QTest::addColumn<bool>("announcedBefore");
        QTest::newRow("started after the quit") << false;
        QTest::newRow("announced before the quit, sent after") << true;
    }
    void startDuringShutDownShowsItsPath()
    {
        QFETCH(bool, announcedBefore);
        auto quitting = start({}, false, {}, {QStringLiteral("LUMENO_PROBE_LINGER_MS=4000")});
        QVERIFY(readLine(*quitting).startsWith(QLatin1String("primary ")));

        std::unique_ptr<QProcess> next;
        if (announcedBefore) {
            next = start({QStringLiteral("/s.jpg")}, false, {}, {QStringLiteral("LUMENO_PROBE_HOLD=1")});
            QCOMPARE(readLine(*next), QStringLiteral("announced 1"));
            QCOMPARE(readLine(*quitting), QStringLiteral("started"));
        }
        quitting->closeWriteChannel();
        QCOMPARE(readLine(*quitting), QStringLiteral("quit"));
        if (announcedBefore)
            next->write("send\n");
        else
            next = start({QStringLiteral("/s.jpg")});

        QStringList lines;
        for (QString line = readLine(*next); !line.isEmpty(); line = readLine(*next)) {
            // The primary's id and socket path are of no interest here.
            lines << (line.startsWith(QLatin1String("primary ")) ? QStringLiteral("primary") : line);
            if (line.startsWith(QLatin1String("open ")))
                break;
        }
        const QStringList expected = announcedBefore
                                         ? QStringList{"secondary 1 0", "primary", "open /s.jpg"}
                                         : QStringList{"primary", "open /s.jpg"};
        QCOMPARE(lines, expected);

        // The start is the primary now (most likely while the old process still lives).
        const QString third = runSecondary({QStringLiteral("/t.jpg")});
        QVERIFY2(third.startsWith(QLatin1String("secondary ")) && third.endsWith(QLatin1String(" 1")),
                 qPrintable(third));
        QCOMPARE(readLine(*next), QStringLiteral("started"));
        QVERIFY(readLine(*next).endsWith(QLatin1String(" /t.jpg")));

        QVERIFY(quitting->waitForFinished(15000));
        QCOMPARE(quitting->exitCode(), 0);
        // The quitting primary took nothing after its quit.
        QCOMPARE(quitting->readAllStandardOutput().trimmed(), QByteArray());
        stop(*next);
    }

    // Starts that see different private runtime folders cannot reach each other's server: they
    // are separate instances, and neither disturbs the other's hand-over.
    void startsInAnotherRuntimeFolderAreSeparateInstances()
    {
        QTemporaryDir otherRuntime;
        QVERIFY(otherRuntime.isValid());
        QVERIFY(::chmod(QFile::encodeName(otherRuntime.path()).constData(), 0700) == 0);
        auto first = start({});
        QVERIFY(readLine(*first).startsWith(QLatin1String("primary ")));
        auto other = start({}, false, otherRuntime.path());
        const QString line = readLine(*other);
        QVERIFY2(line.startsWith(QLatin1String("primary ")), qPrintable(line));
        QVERIFY2(line.contains(otherRuntime.path() + QLatin1Char('/')), qPrintable(line));

        QCOMPARE(runSecondary({QStringLiteral("/h.jpg")}), QStringLiteral("secondary 1 1"));
        QCOMPARE(readLine(*first), QStringLiteral("started"));
        QCOMPARE(readLine(*first), QStringLiteral("message 1 /h.jpg"));
        stop(*other);
        stop(*first);
        QVERIFY(!other->readAllStandardError().contains("takes over"));
    }
};

LUMENO_TEST(SingleInstanceProcessTest)
#include "singleinstanceprocesstest.moc"
