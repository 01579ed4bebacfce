/*
 * Tests privateRuntimeDir, isPrivateFolder, currentUserName and processExists. Each
 * runtimeFolderIsPrivate row points XDG_RUNTIME_DIR and HOME into a temporary folder. Only a
 * private folder that exists and is given by its own absolute path is used; every other case
 * expects the folder under HOME's .cache. Environment puts both variables back however the test
 * ends. Tests that act as another user run in a child forked by ForkedChild, and they are skipped
 * where the user cannot be switched.
 */
#include "common/forkedchild.h"
#include "common/testregistry.h"
#include "platform/currentuser.h"
#include "platform/privateruntimedir.h"
#include "platform/processexists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

// Where the program puts its local socket (never a folder others can enter), who the user is,
// and whether a recorded process still lives.
class PrivateRuntimeDirTest : public QObject
{
    Q_OBJECT

    struct Environment {
        // Both values are captured when the struct is built and restored in its destructor, so a
        // QVERIFY that returns early still leaves the environment as it was.
        QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QByteArray home = qgetenv("HOME");
        ~Environment()
        {
            // A null value means the variable was unset beforehand, so it is unset again rather
            // than set to an empty string.
            runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
            qputenv("HOME", home);
        }
    };

private slots:
    void runtimeFolderIsPrivate_data()
    {
        QTest::addColumn<QString>("runtime"); // "private", "open", "link", "missing", "unset"
        QTest::addColumn<bool>("usesRuntime");
        QTest::newRow("private runtime folder") << "private" << true;
        QTest::newRow("runtime folder open to others") << "open" << false;
        QTest::newRow("runtime folder is a link") << "link" << false;
        QTest::newRow("runtime folder missing") << "missing" << false;
        QTest::newRow("relative runtime folder") << "relative" << false;
        QTest::newRow("no runtime folder") << "unset" << false;
    }
    void runtimeFolderIsPrivate()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, usesRuntime);
        Environment saved;
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkdir(target));
        // Only the "open" row gets 0755. Every other target is 0700, so the link, missing and
        // relative rows are rejected for reasons other than the folder's mode.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), runtime == "open" ? 0755 : 0700) == 0);
        QString value = target;
        if (runtime == QLatin1String("link")) {
            value = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(target, value));
        } else if (runtime == QLatin1String("missing")) {
            value = dir.filePath(QStringLiteral("none"));
        } else if (runtime == QLatin1String("relative")) {
            // This is the bare relative name, so any rejection must come from its being relative
            // and not from the folder being absent.
            value = QStringLiteral("run");
        }
        if (runtime == QLatin1String("unset"))
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(value));
        qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        // Only home itself is created here. The .cache/korvanelumeno-run path below it must exist
        // and be private after privateRuntimeDir runs.
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("home"))));

        // ignoreMessage fails the test if the warning never appears, so each rejected row must log
        // it. The private and unset rows expect no warning.
        if (runtime != QLatin1String("private") && runtime != QLatin1String("unset"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a private folder"));
        const QString chosen = privateRuntimeDir();
        if (usesRuntime) {
            QCOMPARE(chosen, target);
        } else {
            // Every rejected case, including an unset variable, ends at this same fallback folder.
            QCOMPARE(chosen, dir.filePath(QStringLiteral("home/.cache/korvanelumeno-run")));
            QVERIFY(isPrivateFolder(chosen));
        }
        // The open folder was not re-moded behind the user's back.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        // Checked on every row, so neither accepting a folder nor refusing one may change the mode
        // of the real target.
        QCOMPARE(int(info.st_mode & 0777), runtime == "open" ? 0755 : 0700);
    }

    void folderOfAnotherUserIsNotPrivate()
    {
        if (!ForkedChild::canSwitchUser())
            QSKIP("needs root to act as another user");
        QTemporaryDir dir;
        // The folder is made 0700 so that its only shortcoming in the child's eyes is its owner.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0700) == 0);
        const QByteArray path = QFile::encodeName(dir.path());
        // Root's private folder, seen by another user: not theirs.
        const QByteArray result = ForkedChild::runAs({}, [path]() -> QByteArray {
            CHILD_VERIFY(!isPrivateFolder(QFile::decodeName(path)));
            return {};
        });
        QCOMPARE(result, QByteArray());
        // The same folder counts as private for its owner, so the child's refusal came from
        // ownership alone.
        QVERIFY(isPrivateFolder(dir.path()));
    }

    void userNameComesFromThePasswordDatabase()
    {
        const passwd *entry = getpwuid(geteuid());
        QVERIFY(entry);
        QCOMPARE(currentUserName(), QString::fromLocal8Bit(entry->pw_name));
        // A user without an entry (a container's bare uid) falls back to the environment.
        if (!ForkedChild::canSwitchUser())
            QSKIP("needs root to act as a user without a password entry");
        // Uid and gid 54321 are taken to have no password entry, so the name has to come from the
        // environment.
        const QByteArray result = ForkedChild::runAs({54321, 54321, {}}, []() -> QByteArray {
            qputenv("USER", "visitor");
            CHILD_VERIFY(currentUserName() == QLatin1String("visitor"));
            // With USER unset, LOGNAME is used next; USER was checked first while both could be
            // set.
            qunsetenv("USER");
            qputenv("LOGNAME", "guest");
            CHILD_VERIFY(currentUserName() == QLatin1String("guest"));
            return {};
        });
        QCOMPARE(result, QByteArray());
    }

    void processExistence()
    {
        QVERIFY(processExists(getpid()));
        QVERIFY(processExists(1)); // another user's process counts
        QVERIFY(!processExists(0));
        QVERIFY(!processExists(-1));
        // 1 << 40 does not fit a pid, and it must give false rather than be cut down to a smaller
        // pid that might exist.
        QVERIFY(!processExists(qint64(1) << 40));
        // A process that has ended and been reaped is gone.
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        int status = 0;
        // Reaping with waitpid is what removes the child; before that, the ended child would still
        // have a process entry.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(!processExists(child));
    }
};

LUMENO_TEST(PrivateRuntimeDirTest)
#include "privateruntimedirtest.moc"
