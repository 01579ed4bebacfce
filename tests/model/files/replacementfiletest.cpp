#include "model/files/replacementfile.h"
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

// Copying from one descriptor to another: every byte arrives, in the kernel where it can and by
// reading and writing where it cannot, from wherever the input stands.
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
};

LUMENO_TEST(ReplacementFileTest)
#include "replacementfiletest.moc"
