#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/testregistry.h"
#include "platform/filedescriptor.h"
#include "platform/filesync.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// What writing files asks of the system: the folder's names written through to the disk
// whatever descriptor of it is held, and space asked for within the size limit set on the
// program.
class FileSyncTest : public QObject
{
    Q_OBJECT

private slots:
    // A folder held by a descriptor that only names it (O_PATH, which cannot be synced itself)
    // is synced all the same; one this user may not read is synced through a file in it.
    void folderIsSyncedThroughAnyDescriptor_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("a folder this user may read") << true;
        QTest::newRow("a folder this user may only write to") << false;
    }
    void folderIsSyncedThroughAnyDescriptor()
    {
        QFETCH(bool, readable);
        if (!readable && !ForkedChild::canSwitchUser())
            QSKIP("a folder root cannot read needs another user");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray folder = QFile::encodeName(dir.filePath(QStringLiteral("folder")));
        QCOMPARE(mkdir(folder.constData(), 0755), 0);
        QVERIFY(Fixtures::writeFile(dir.filePath(QStringLiteral("folder/photo.jpg")), "picture"));
        QCOMPARE(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const auto sync = [&]() -> QByteArray {
            const FileDescriptor named(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            CHILD_VERIFY(named.isValid());
            // The descriptor itself cannot be synced: the reason for the call.
            CHILD_VERIFY(::fsync(named.get()) != 0 && errno == EBADF);
            CHILD_VERIFY(syncFolder(named.get(), "photo.jpg"));
            return {};
        };
        if (readable) {
            QCOMPARE(sync(), QByteArray());
            return;
        }
        const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("folder/photo.jpg")));
        QCOMPARE(chown(folder.constData(), ForkedChild::kNobody, ForkedChild::kNobody), 0);
        QCOMPARE(chown(file.constData(), ForkedChild::kNobody, ForkedChild::kNobody), 0);
        QCOMPARE(chmod(folder.constData(), 0300), 0);
        QCOMPARE(ForkedChild::runAs({}, [&]() -> QByteArray {
                     CHILD_VERIFY(::open(folder.constData(), O_RDONLY | O_DIRECTORY) < 0 && errno == EACCES);
                     return sync();
                 }),
                 QByteArray());
    }

    // Space asked for past the size limit is refused with EFBIG before anything is asked of the
    // file system, and the program, whose signal for that limit is ignored, lives on; within
    // the limit the file's size and content stay as they were.
    void spaceIsAskedForWithinTheSizeLimit()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(Fixtures::writeFile(path, "picture"));
        const QByteArray result = ForkedChild::run([&]() -> QByteArray {
            signal(SIGXFSZ, SIG_DFL);
            ignoreFileSizeSignal();
            const rlimit limit{64 * 1024, 64 * 1024};
            CHILD_VERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
            CHILD_VERIFY(fileSizeLimit() == 64 * 1024);
            const FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
            CHILD_VERIFY(file.isValid());
            CHILD_VERIFY(reserveSpace(file.get(), 64 * 1024 + 1) == EFBIG);
            CHILD_VERIFY(reserveSpace(file.get(), 32 * 1024) == 0);
            // Past the limit a write fails with EFBIG rather than ending the program.
            CHILD_VERIFY(::pwrite(file.get(), "x", 1, 64 * 1024) < 0 && errno == EFBIG);
            return {};
        });
        QCOMPARE(result, QByteArray());
        QCOMPARE(Fixtures::readFile(path), QByteArray("picture"));
    }
};

LUMENO_TEST(FileSyncTest)
#include "filesynctest.moc"
