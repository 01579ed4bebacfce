#include "model/files/replacementfile.h"
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

// Copying from one descriptor to another: every byte arrives, in the kernel where it can and by
// reading and writing where it cannot, from wherever the input stands. And the commit's last
// check before the rename.
class ReplacementFileTest : public QObject
{
    Q_OBJECT

private slots:
    void copyAllCopiesEveryByte_data()
    {
        QTest::addColumn<QString>("source"); // "file", "pipe" or "proc"
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("skip");       // bytes read off the input before the copy
        QTest::newRow("empty file") << "file" << 0 << 0;
        QTest::newRow("one byte") << "file" << 1 << 0;
        QTest::newRow("several MiB, odd size") << "file" << (5 << 20) + 7 << 0;
        QTest::newRow("from the middle of a file") << "file" << 100000 << 4097;
        QTest::newRow("pipe") << "pipe" << (3 << 20) + 3 << 0;
        // A file whose size the system reports as 0, though it has content.
        QTest::newRow("proc file") << "proc" << 0 << 0;
    }
    void copyAllCopiesEveryByte()
    {
        QFETCH(QString, source);
        QFETCH(int, size);
        QFETCH(int, skip);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(QRandomGenerator::global()->bounded(256));

        int from = -1;
        std::thread writer;
        if (source == "file") {
            QVERIFY(Fixtures::writeFile(dir.filePath("in"), bytes));
            from = ::open(QFile::encodeName(dir.filePath("in")).constData(), O_RDONLY | O_CLOEXEC);
        } else if (source == "pipe") {
            int ends[2];
            QCOMPARE(::pipe(ends), 0);
            from = ends[0];
            writer = std::thread([ends, bytes] {
                ReplacementFile::writeAll(ends[1], bytes);
                ::close(ends[1]);
            });
        } else {
            bytes = Fixtures::readFile("/proc/self/mounts");
            QVERIFY(!bytes.isEmpty());
            from = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
        }
        QVERIFY(from >= 0);
        if (skip > 0) {
            QByteArray skipped(skip, '\0');
            QCOMPARE(::read(from, skipped.data(), skip), ssize_t(skip));
        }
        const int to = ::open(QFile::encodeName(dir.filePath("out")).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(to >= 0);
        const bool copied = ReplacementFile::copyAll(from, to);
        if (writer.joinable())
            writer.join();
        ::close(from);
        ::close(to);
        QVERIFY(copied);
        const QByteArray out = Fixtures::readFile(dir.filePath("out"));
        if (source == "proc")
            QVERIFY(!out.isEmpty() && out.startsWith(bytes.left(bytes.indexOf('\n'))));
        else
            QVERIFY(out == bytes.mid(skip));
    }

    // The last word before the rename comes once the new file is complete on the disk and
    // closed: a no leaves the destination as it is and takes the new file away.
    void commitAsksRightBeforeTheRename_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("answer");
        QTest::newRow("replacing, yes") << true << true;
        QTest::newRow("replacing, no") << true << false;
        QTest::newRow("new name, yes") << false << true;
        QTest::newRow("new name, no") << false << false;
    }
    void commitAsksRightBeforeTheRename()
    {
        QFETCH(bool, replace);
        QFETCH(bool, answer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString dest = dir.filePath("photo.jpg");
        if (replace)
            QVERIFY(Fixtures::writeFile(dest, "old"));
        ReplacementFile file(dest);
        QVERIFY(file.open(0644));
        QVERIFY(file.write("new content"));
        int asked = 0;
        const bool committed = file.commit(replace, [&] {
            ++asked;
            const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            const QStringList parts = names.filter(".part-");
            [&] {
                QCOMPARE(parts.size(), 1);
                QCOMPARE(Fixtures::readFile(dir.filePath(parts.front())), QByteArray("new content"));
            }();
            return answer;
        });
        QCOMPARE(asked, 1);
        QCOMPARE(committed, answer);
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(left, (replace || answer) ? QStringList{"photo.jpg"} : QStringList());
        QCOMPARE(Fixtures::readFile(dest), answer ? QByteArray("new content") : replace ? QByteArray("old") : QByteArray());
    }
};

LUMENO_TEST(ReplacementFileTest)
#include "replacementfiletest.moc"
