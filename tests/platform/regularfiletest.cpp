/*
 * Tests readSmallRegularFile with a bound of 100 bytes on each kind of path: missing, a dangling
 * link, files of 0, 100 and 101 bytes, special files placed by plantSpecialFile, a folder and a
 * path below a file. finishesPromptly runs each read and fails it if the read blocks on the listed
 * FIFOs. Each row checks the status, the reason and that contents come back only when the file was
 * read.
 */
#include "common/fixtures.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class RegularFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Reading a small file whole: only a regular file within the bound is read, anything else is
    // refused at once (a FIFO never waits for a writer), and a missing one is no refusal.
    void readSmallRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << int(SmallFileRead::Missing) << "";
        // A link pointing at nothing counts as Missing, like an absent file, and not as Refused.
        QTest::newRow("dangling link") << "dangling" << int(SmallFileRead::Missing) << "";
        QTest::newRow("empty") << "empty" << int(SmallFileRead::Read) << "";
        QTest::newRow("at the bound") << "bound" << int(SmallFileRead::Read) << "";
        QTest::newRow("one byte over") << "over" << int(SmallFileRead::Refused) << "larger than 100 bytes";
        QTest::newRow("fifo") << "fifo" << int(SmallFileRead::Refused) << "not a regular file";
        QTest::newRow("link to a fifo") << "link" << int(SmallFileRead::Refused) << "not a regular file";
        QTest::newRow("device") << "device" << int(SmallFileRead::Refused) << "not a regular file";
        QTest::newRow("folder") << "folder" << int(SmallFileRead::Refused) << "not a regular file";
        // This reason is the system's error text for ENOTDIR, not wording of the code's own.
        QTest::newRow("below a file") << "belowfile" << int(SmallFileRead::Refused) << "Not a directory";
    }
    void readSmallRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath("file");
        QByteArray contents;
        QStringList fifos;
        if (kind == "dangling") {
            QVERIFY(QFile::link(dir.filePath("nothing"), path));
        } else if (kind == "empty" || kind == "bound" || kind == "over") {
            // 0, 100 or 101 bytes: 100 equals the bound and is read, while 101 is one byte past it
            // and refused.
            contents = QByteArray(kind == "empty" ? 0 : kind == "bound" ? 100 : 101, 'a');
            QVERIFY(Fixtures::writeFile(path, contents));
        } else if (kind == "fifo" || kind == "link" || kind == "device") {
            const QString fifo = plantSpecialFile(kind, path, dir.path());
            QVERIFY(!fifo.isEmpty());
            // Whatever plantSpecialFile returns is handed to finishesPromptly, so a read stuck on
            // it can be detected.
            fifos << fifo;
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "belowfile") {
            QVERIFY(Fixtures::writeFile(path, "x"));
            // The path becomes file/inside, which cannot be opened because file is not a folder.
            path += "/inside";
        }
        SmallFileRead read;
        QVERIFY(finishesPromptly([&] { read = ::readSmallRegularFile(path, 100); }, fifos));
        QCOMPARE(int(read.status), status);
        QCOMPARE(read.reason, reason);
        // On every row that is not Read the contents must be empty, so a refused file never hands
        // back part of its data.
        QCOMPARE(read.contents, status == SmallFileRead::Read ? contents : QByteArray());
    }
};

LUMENO_TEST(RegularFileTest)
#include "regularfiletest.moc"
