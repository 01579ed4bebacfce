/*
 * Tests FileDescriptor::openFolder on an entry that is a folder, a link, a FIFO, a device link, a
 * plain file, or missing. It opens the entry both by path and by name inside its opened parent
 * folder, and both ways must give the same errno: 0, ENOTDIR or ENOENT. A success is then
 * confirmed through fstat to be a directory. Both opens run inside finishesPromptly, which also
 * gets the planted FIFO paths, so an open that waits on a FIFO fails the test.
 */
#include "common/fixtures.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"
#include "platform/filedescriptor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

class FileDescriptorTest : public QObject
{
    Q_OBJECT

private slots:
    // A folder opens by path and by name inside an open folder; whatever stands in its place (a
    // link, even to a real folder, a FIFO, a device, a file) is refused at once with the reason,
    // and a FIFO never waits for a writer.
    void openFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("folder") << "folder" << 0;
        QTest::newRow("link to a folder") << "folderlink" << ENOTDIR;
        QTest::newRow("fifo") << "fifo" << ENOTDIR;
        QTest::newRow("link to a fifo") << "link" << ENOTDIR;
        QTest::newRow("link to a device") << "device" << ENOTDIR;
        QTest::newRow("regular file") << "file" << ENOTDIR;
        // The missing row creates nothing at "entry", so both opens must report ENOENT.
        QTest::newRow("missing") << "missing" << ENOENT;
    }
    void openFolder()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("entry");
        QStringList fifos;
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "folderlink") {
            QVERIFY(QDir().mkdir(dir.filePath("real")));
            QVERIFY(QFile::link(dir.filePath("real"), path));
        } else if (kind == "fifo" || kind == "link" || kind == "device") {
            // An empty path means the special file could not be planted, and the row fails there.
            const QString fifo = plantSpecialFile(kind, path, dir.path());
            QVERIFY(!fifo.isEmpty());
            fifos << fifo;
        } else if (kind == "file") {
            QVERIFY(Fixtures::writeFile(path, "x"));
        }

        int byPathError = -1;
        int byNameError = -1;
        bool byPathIsFolder = false;
        QVERIFY(finishesPromptly(
            [&] {
                // errno is cleared before each open, so the value read afterwards comes only from
                // that call.
                errno = 0;
                const FileDescriptor byPath = FileDescriptor::openFolder(path);
                byPathError = byPath.isValid() ? 0 : errno;
                struct stat facts {};
                // A valid descriptor alone is not enough: fstat must show that it refers to a
                // directory.
                byPathIsFolder = byPath.isValid() && ::fstat(byPath.get(), &facts) == 0
                                 && S_ISDIR(facts.st_mode);
                const FileDescriptor parent = FileDescriptor::openFolder(dir.path());
                errno = 0;
                const FileDescriptor byName = FileDescriptor::openFolder(parent.get(), "entry");
                byNameError = byName.isValid() ? 0 : errno;
            },
            fifos));
        QCOMPARE(byPathError, error);
        QCOMPARE(byNameError, error);
        // Only the folder row may yield a directory descriptor; every refused row must leave this
        // false.
        QCOMPARE(byPathIsFolder, error == 0);
    }
};

LUMENO_TEST(FileDescriptorTest)
#include "filedescriptortest.moc"
