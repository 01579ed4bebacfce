#include "common/forkedchild.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <vector>
#include <csignal>
#include <sys/sem.h>
#include <sys/shm.h>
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
        auto process = prepare(noPrivateFolder, runtime, extraEnv);
        process->start(probe(), QStringList{m_keyData} + paths);
        return process;
    }

    std::unique_ptr<QProcess> prepare(bool noPrivateFolder, const QString &runtime,
                                      const QStringList &extraEnv)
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
        return process;
    }

    // A start with one argument in bytes that a QString cannot carry: the shell's printf makes
    // them (format as printf takes it, e.g. "bad\\377.jpg").
    std::unique_ptr<QProcess> startWithBytes(const QString &printfFormat)
    {
        auto process = prepare(false, {}, {});
        process->start(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1\" \"$(printf '%1')\"")
                                                  .arg(printfFormat),
                        probe(), m_keyData});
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
    QString runSecondary(const QStringList &paths, const QString &runtime = QString())
    {
        auto secondary = start(paths, false, runtime);
        if (!secondary->waitForFinished(15000))
            return QStringLiteral("<did not finish>");
        if (secondary->exitStatus() != QProcess::NormalExit || secondary->exitCode() != 0)
            return QStringLiteral("<exit %1>").arg(secondary->exitCode());
        return QString::fromUtf8(secondary->readAllStandardOutput()).trimmed();
    }

    // The ids of the System V objects listed in table (/proc/sysvipc/sem or shm) that belong to
    // the user nobody, whose uid is in column uidColumn.
    static QSet<int> sysvIdsOf(const char *table, int uidColumn)
    {
        QSet<int> ids;
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            return ids;
        const QList<QByteArray> rows = file.readAll().split('\n');
        for (const QByteArray &row : rows) {
            const QList<QByteArray> columns = row.simplified().split(' ');
            bool numeric = false;
            const int id = columns.value(1).toInt(&numeric);
            if (numeric && columns.size() > uidColumn
                && columns.at(uidColumn).toUInt() == ForkedChild::kNobody)
                ids.insert(id);
        }
        return ids;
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

    // A name that is not UTF-8 reaches the primary in its own bytes (not turned into
    // bad\xEF\xBF\xBD.jpg, another file's name), and a start of its own refuses it.
    void bytesThatAreNotUtf8AreHandedOverExactly()
    {
        auto primary = start({});
        QVERIFY(readLine(*primary).startsWith(QLatin1String("primary ")));
        auto secondary = startWithBytes(QStringLiteral("bad\\377.jpg"));
        QVERIFY(secondary->waitForFinished(15000));
        QCOMPARE(secondary->readAllStandardOutput().trimmed(), QByteArray("secondary 1 1"));
        QCOMPARE(readLine(*primary), QStringLiteral("started"));
        QCOMPARE(readLine(*primary), QStringLiteral("message 1 %1/bad\\xFF.jpg").arg(m_work.path()));
        stop(*primary);

        auto alone = startWithBytes(QStringLiteral("bad\\377.jpg"));
        QVERIFY(readLine(*alone).startsWith(QLatin1String("primary ")));
        QCOMPARE(readLine(*alone), QStringLiteral("refused %1/bad\\xFF.jpg").arg(m_work.path()));
        stop(*alone);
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

    // A killed primary's lock goes with its process: the next start is the primary, whether
    // the dead one's socket file (and its record) stayed behind or not.
    void nextStartAfterAKilledPrimaryIsPrimary_data()
    {
        QTest::addColumn<bool>("socketFileLeft");
        QTest::newRow("socket file left behind") << true;
        QTest::newRow("socket file gone") << false;
    }
    void nextStartAfterAKilledPrimaryIsPrimary()
    {
        QFETCH(bool, socketFileLeft);
        auto killed = start({});
        const QString hello = readLine(*killed);
        QVERIFY(hello.startsWith(QLatin1String("primary ")));
        const QString socketPath = hello.section(QLatin1Char(' '), 2);
        killed->kill(); // SIGKILL: no destructor lets go of anything
        QVERIFY(killed->waitForFinished(15000));
        QCOMPARE(QFileInfo::exists(socketPath), true);
        if (!socketFileLeft)
            QVERIFY(QFile::remove(socketPath));

        auto next = start({});
        const QString line = readLine(*next);
        QVERIFY2(line.startsWith(QLatin1String("primary ")), qPrintable(line));
        QCOMPARE(runSecondary({QStringLiteral("/e.jpg")}), QStringLiteral("secondary 1 1"));
        QCOMPARE(readLine(*next), QStringLiteral("started"));
        QCOMPARE(readLine(*next), QStringLiteral("message 1 /e.jpg"));
        stop(*next);
    }

    // A runtime folder whose path is longer than a socket address holds (108 bytes) still has
    // a primary that later starts reach: the socket is named through the folder's descriptor.
    void longRuntimeFolderStillHandsOver()
    {
        QString folder = m_work.filePath(QStringLiteral("run"));
        while (folder.size() < 130)
            folder += QStringLiteral("/deeper-runtime-folder");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        auto primary = start({}, false, folder);
        const QString hello = readLine(*primary);
        QVERIFY2(hello.startsWith(QLatin1String("primary ")), qPrintable(hello));
        QCOMPARE(runSecondary({QStringLiteral("/long.jpg")}, folder), QStringLiteral("secondary 1 1"));
        QCOMPARE(readLine(*primary), QStringLiteral("started"));
        QCOMPARE(readLine(*primary), QStringLiteral("message 1 /long.jpg"));
        stop(*primary);
        QVERIFY2(!primary->readAllStandardError().contains("too long"), "socket path refused");
    }

    // Another user who makes the objects of shared places first (System V shared memory and
    // semaphores under the instance key, files under /tmp) can neither hold up a start (a
    // semaphore held at 0 would block it for ever), nor stop it, nor read anything of it.
    void objectsOfAnotherUserInSharedPlacesAreIgnored()
    {
        if (!ForkedChild::canSwitchUser())
            QSKIP("needs root to act as another user");
        auto first = start({}, false, {}, {QStringLiteral("LUMENO_PROBE_KEY=1")});
        const QString keyLine = readLine(*first);
        QVERIFY2(keyLine.startsWith(QLatin1String("key ")), qPrintable(keyLine));
        const QString key = keyLine.section(QLatin1Char(' '), 1);
        QVERIFY(readLine(*first).startsWith(QLatin1String("primary ")));
        stop(*first);

        const QSet<int> semaphoresBefore = sysvIdsOf("/proc/sysvipc/sem", 4);
        const QSet<int> segmentsBefore = sysvIdsOf("/proc/sysvipc/shm", 7);
        const QStringList tempList = QDir::temp().entryList(QDir::Files | QDir::System);
        const QSet<QString> tempBefore(tempList.cbegin(), tempList.cend());
        const QByteArray nativeKey = key.toUtf8();
        const QByteArray planted = ForkedChild::runAs({}, [nativeKey]() -> QByteArray {
            const QString sharedKey = QString::fromUtf8(nativeKey);
            // Left behind on purpose when the child ends: a semaphore at 0 and a block open to all.
            auto *semaphore = new QSystemSemaphore(sharedKey, 0, QSystemSemaphore::Create);
            CHILD_VERIFY(semaphore->error() == QSystemSemaphore::NoError);
            auto *memory = new QSharedMemory(sharedKey);
            CHILD_VERIFY(memory->create(152));
            QFile lock(QDir::tempPath() + QStringLiteral("/korvanelumeno-") + sharedKey
                       + QStringLiteral(".lock"));
            CHILD_VERIFY(lock.open(QIODevice::WriteOnly));
            return {};
        });
        const auto cleanUp = qScopeGuard([&] {
            for (int id : sysvIdsOf("/proc/sysvipc/sem", 4) - semaphoresBefore)
                ::semctl(id, 0, IPC_RMID);
            for (int id : sysvIdsOf("/proc/sysvipc/shm", 7) - segmentsBefore)
                ::shmctl(id, IPC_RMID, nullptr);
            const QDir temp = QDir::temp();
            for (const QString &name : temp.entryList(QDir::Files | QDir::System)) {
                if (tempBefore.contains(name))
                    continue;
                if (name.startsWith(QLatin1String("qipc_")) || name.startsWith(QLatin1String("korvanelumeno-")))
                    QFile::remove(temp.filePath(name));
            }
        });
        QCOMPARE(planted, QByteArray());

        auto next = start({});
        const QString line = readLine(*next);
        QVERIFY2(line.startsWith(QLatin1String("primary ")), qPrintable(line));
        const qint64 primaryPid = line.section(QLatin1Char(' '), 1, 1).toLongLong();
        QCOMPARE(runSecondary({QStringLiteral("/k.jpg")}), QStringLiteral("secondary 1 1"));
        QCOMPARE(readLine(*next), QStringLiteral("started"));
        QCOMPARE(readLine(*next), QStringLiteral("message 1 /k.jpg"));

        // Nothing of ours went into the other user's block, and we made no segment of our own.
        QSharedMemory theirs(key);
        QVERIFY2(theirs.attach(QSharedMemory::ReadOnly), qPrintable(theirs.errorString()));
        const QByteArray contents(static_cast<const char *>(theirs.constData()), 152);
        theirs.detach();
        QCOMPARE(contents, QByteArray(152, '\0'));
        QFile segments(QStringLiteral("/proc/sysvipc/shm"));
        QVERIFY(segments.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = segments.readAll().split('\n');
        for (const QByteArray &row : rows) {
            // key shmid perms size cpid lpid ...
            const QList<QByteArray> columns = row.simplified().split(' ');
            QVERIFY2(columns.size() < 5 || columns.at(4).toLongLong() != primaryPid,
                     row.constData());
        }
        stop(*next);
        QVERIFY(!next->readAllStandardError().contains("SingleInstanceApp"));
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
