/*
 * Tests the helpers that read change notifications on Windows: parseRecords walks a chain of
 * little-endian records, errorText formats a system error, and retryWhile repeats a call while its
 * error is worth waiting out. The anonymous helpers build test buffers byte by byte. record()
 * writes the next-entry offset, the action, the name length in bytes and the UTF-16 name. padded()
 * zero-fills a record up to the size its offset claims, so the next record starts where the chain
 * says.
 */
#include "common/testregistry.h"
#include "model/listing/watchers/windowsnotify.h"

#include <QTest>
#include <QtEndian>

namespace {

// Four bytes with the least significant byte first, e.g. 20 gives 14 00 00 00 in hex.
QByteArray word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// One FILE_NOTIFY_INFORMATION record; nameBytes < 0 gives the name's true length.
QByteArray record(quint32 next, quint32 action, const QString &name, qint64 nameBytes = -1)
{
    // The header is three words, 12 bytes; the name length counts UTF-16 bytes, so "old" gives 6
    // unless nameBytes overrides it to fake a bad length.
    QByteArray bytes = word(next) + word(action) + word(nameBytes < 0 ? name.size() * 2 : quint32(nameBytes));
    // Low byte then high byte per QChar, giving UTF-16LE.
    for (QChar c : name) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray padded(QByteArray bytes, qsizetype size)
{
    // size must be at least bytes.size(); e.g. record(24, 4, "old") is 12 + 6 = 18 bytes, so 6
    // zero bytes bring it to 24.
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace

class WindowsNotifyTest : public QObject
{
    Q_OBJECT

private slots:
    void parseRecords_data()
    {
        using R = WindowsNotify::Record;
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QList<R>>("expected");
        QTest::newRow("empty") << QByteArray() << QList<R>{};
        // Fewer than the 12 header bytes give no records.
        QTest::newRow("short header") << QByteArray(11, '\0') << QList<R>{};
        QTest::newRow("one") << record(0, 1, "a.jpg") << QList<R>{{1, "a.jpg"}};
        // Offsets count from the start of each record, and 24 and 20 equal the padded sizes, so
        // the three records sit back to back; the last name checks that a non-ASCII character
        // survives.
        QTest::newRow("chain") << padded(record(24, 4, "old"), 24) + padded(record(20, 5, "new"), 20)
                                          + record(0, 3, QString::fromUtf8("Bild \xc3\xa4.jpg"))
                               << QList<R>{{4, "old"}, {5, "new"}, {3, QString::fromUtf8("Bild \xc3\xa4.jpg")}};
        // A record with action 0 is dropped, but its offset is still followed to the next one.
        QTest::newRow("action 0 skipped") << padded(record(20, 0, "x"), 20) + record(0, 2, "y")
                                          << QList<R>{{2, "y"}};
        // An offset of 17, not a multiple of four, is still followed.
        QTest::newRow("unaligned offset") << padded(record(17, 1, "a"), 17) + record(0, 2, "b")
                                          << QList<R>{{1, "a"}, {2, "b"}};
        // An offset beyond the buffer ends the walk, keeping the records already read.
        QTest::newRow("offset past the end") << record(400, 1, "a") + record(0, 2, "b") << QList<R>{{1, "a"}};
        // A name length running past the buffer drops that record but keeps earlier ones.
        QTest::newRow("name past the end") << padded(record(20, 1, "a"), 20) + record(0, 2, "b", 1000)
                                           << QList<R>{{1, "a"}};
        // A length of 3 bytes covers only one whole UTF-16 unit, so the name is "a".
        QTest::newRow("odd name length") << record(0, 1, "ab", 3) << QList<R>{{1, "a"}};
    }

    void parseRecords()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QList<WindowsNotify::Record>, expected);
        QCOMPARE(WindowsNotify::parseRecords(buffer), expected);
    }

    void errorText()
    {
        QCOMPARE(WindowsNotify::errorText("Access is denied.", 5),
                 QString("components\\directorymanager\\watchers\\windows\\windowswatcher::16: Access is denied."));
        // With no message the text is just the decimal error code.
        QCOMPARE(WindowsNotify::errorText(QString(), 1234), QString("1234"));
    }

    void retryWhile_data()
    {
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<int>("maxAttempts");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("attempts");
        // 32 stands for a sharing violation, the one failure worth waiting out.
        QTest::newRow("first try") << QList<int>{0} << 10 << 0 << 1;
        // Each 32 is retried after a pause until the third call returns 0.
        QTest::newRow("locked twice") << QList<int>{32, 32, 0} << 10 << 0 << 3;
        // An error the predicate does not match is returned at once, after the second call.
        QTest::newRow("other failure") << QList<int>{32, 5, 0} << 10 << 5 << 2;
        // After maxAttempts calls the last error is returned even though it still matches; the
        // remaining results are never read.
        QTest::newRow("stays locked") << QList<int>{32, 32, 32, 32, 32} << 3 << 32 << 3;
    }

    void retryWhile()
    {
        QFETCH(QList<int>, results);
        QFETCH(int, maxAttempts);
        QFETCH(int, expected);
        QFETCH(int, attempts);
        // Also the index of the next result, so it ends as the number of calls.
        int tried = 0;
        int pauses = 0;
        const int result = WindowsNotify::retryWhile([&] { return results.at(tried++); },
                                                     [](int error) { return error == 32; }, [&] { ++pauses; },
                                                     maxAttempts);
        QCOMPARE(result, expected);
        QCOMPARE(tried, attempts);
        // Pauses fall only between attempts, never after the last one, hence one fewer than the
        // calls.
        QCOMPARE(pauses, attempts - 1);
    }
};

LUMENO_TEST(WindowsNotifyTest)
#include "windowsnotifytest.moc"
