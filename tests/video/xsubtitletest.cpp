/*
 * Checks XSubTitle, which loads a SubRip or SubStation file into timed entries. find(ms) picks the
 * entry showing at a time, and text(), start() and end() then describe it. Test files are written
 * into a temporary directory held by the test object. One test round-trips a file through ffmpeg
 * when the tool exists, and another checks that a FIFO at the subtitle path is refused without
 * hanging.
 */
#include "common/fixtures.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"
#include "video/ffplayer/xsubtitle.h"

#include <QTemporaryDir>
#include <QTest>

class XSubTitleTest : public QObject
{
    Q_OBJECT

private:
    // Removed with the test object. Each test uses its own file names, so the tests do not read
    // each other's files.
    QTemporaryDir m_dir;

private slots:
    // Accepts h:mm:ss with a comma or dot before the fraction, ignores surrounding spaces, and
    // returns milliseconds. 01:02:03,456 is 3600000 + 120000 + 3000 + 456 = 3723456. In 0:00:01.50
    // the .50 counts as hundredths, giving 1500. Letters or an empty string give -1.
    void parsesTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("SubRip") << "01:02:03,456" << 3723456;
        QTest::newRow("SubStation hundredths") << "0:00:01.50" << 1500;
        QTest::newRow("spaces around") << " 00:00:02,000 " << 2000;
        QTest::newRow("letters") << "00:aa:02,000" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void parsesTimes()
    {
        QFETCH(QString, text);
        QFETCH(int, ms);
        QCOMPARE(XSubTitle::parseTime(text), ms);
    }

    // The entries and the times they show at, with CR LF and with LF line ends.
    void findsEntriesAtTheirTimes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        // Both formats hold the same two cues. The first has a style tag to strip and a line
        // break, written as a real newline in SubRip and as \N in SubStation. The second has extra
        // text after the timing and a brace group that is dropped while the HTML tag stays. The
        // SubStation Comment line must be skipped.
        const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,500\n{\\an8}Hello\nworld\n\n"
                               "2\n00:00:03,000 --> 00:00:04,000 X1:10 X2:20\n<i>Second</i> {b}line\n";
        QTest::newRow("srt, LF") << "a.srt" << srt;
        QByteArray crlf = srt;
        crlf.replace("\n", "\r\n");
        QTest::newRow("srt, CR LF") << "b.srt" << crlf;
        QTest::newRow("upper-case suffix") << "c.SRT" << srt;
        const QByteArray ass = "[Script Info]\nTitle: x\n\n[V4+ Styles]\nFormat: Name, Fontname\n"
                               "Style: Default,Arial\n\n[Events]\n"
                               "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
                               "Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0,0,0,,{\\i1}Hello\\Nworld\n"
                               "Comment: 0,0:00:02.00,0:00:05.00,Default,,0,0,0,,not shown\n"
                               "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,<i>Second</i> {b}line\n";
        QTest::newRow("ass") << "d.ass" << ass;
    }
    void findsEntriesAtTheirTimes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        const QString path = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(path, contents));
        XSubTitle subtitle;
        QVERIFY(subtitle.open(path));
        QVERIFY(subtitle.isOpen());
        QCOMPARE(subtitle.entries().size(), 2);
        // Start is inclusive and end exclusive: 1000 and 2499 hit the first cue, 999 and 2500
        // miss, and 3500 lands in the second.
        QVERIFY(!subtitle.find(999));
        QVERIFY(subtitle.find(1000));
        QCOMPARE(subtitle.text(), QStringLiteral("Hello\nworld"));
        QCOMPARE(subtitle.start(), 1000);
        QCOMPARE(subtitle.end(), 2500);
        QVERIFY(subtitle.find(2499));
        QVERIFY(!subtitle.find(2500));
        QVERIFY(subtitle.find(3500));
        QCOMPARE(subtitle.text(), QStringLiteral("<i>Second</i> line"));
        // Past the last entry nothing shows.
        QVERIFY(!subtitle.find(60000));
    }

    // What ffmpeg writes of one subtitle, in both formats, reads back at the same times.
    void readsWhatFfmpegWrites_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("srt") << "srt";
        QTest::newRow("ass") << "ass";
    }
    void readsWhatFfmpegWrites()
    {
        QFETCH(QString, suffix);
        REQUIRE_TOOL(QStringLiteral("ffmpeg"));
        const QString source = m_dir.filePath("source.srt");
        QVERIFY(Fixtures::writeFile(source, "1\n00:00:00,500 --> 00:00:01,250\nFirst\n\n"
                                            "2\n00:01:02,000 --> 00:01:03,000\nSecond, with a comma\n"));
        const QString written = m_dir.filePath("written." + suffix);
        QVERIFY(Fixtures::runTool("ffmpeg", {"-v", "error", "-y", "-i", source, written}));
        XSubTitle subtitle;
        QVERIFY(subtitle.open(written));
        // The converted file must keep the half-second start and the times past a minute:
        // 00:01:02,000 to 00:01:03,000 is 62000..63000 ms, so 62500 falls inside.
        QVERIFY(!subtitle.find(400));
        QVERIFY(subtitle.find(500));
        QCOMPARE(subtitle.text(), QStringLiteral("First"));
        QVERIFY(subtitle.find(62500));
        QCOMPARE(subtitle.text(), QStringLiteral("Second, with a comma"));
        QCOMPARE(subtitle.end(), 63000);
    }

    void refusesWhatIsNoFile()
    {
        XSubTitle subtitle;
        // A missing file leaves the reader closed and finding nothing.
        QVERIFY(!subtitle.open(m_dir.filePath("missing.srt")));
        QVERIFY(!subtitle.isOpen());
        QVERIFY(!subtitle.find(1000));
        const QString fifoPath = m_dir.filePath("fifo.srt");
        const QString fifo = plantSpecialFile("fifo", fifoPath, m_dir.path());
        // An empty result means the FIFO could not be made, which fails the test. finishesPromptly
        // then catches an open that blocks on the FIFO, and the open must report failure.
        QVERIFY(!fifo.isEmpty());
        bool opened = true;
        QVERIFY(finishesPromptly([&] { opened = subtitle.open(fifoPath); }, {fifo}));
        QVERIFY(!opened);
    }

    // Each reader keeps its own entries.
    void readersAreIndependent()
    {
        QVERIFY(Fixtures::writeFile(m_dir.filePath("one.srt"), "1\n00:00:01,000 --> 00:00:02,000\nOne\n"));
        QVERIFY(Fixtures::writeFile(m_dir.filePath("two.srt"), "1\n00:00:05,000 --> 00:00:06,000\nTwo\n"));
        XSubTitle one;
        XSubTitle two;
        QVERIFY(one.open(m_dir.filePath("one.srt")));
        QVERIFY(two.open(m_dir.filePath("two.srt")));
        QVERIFY(one.find(1500));
        QCOMPARE(one.text(), QStringLiteral("One"));
        // 5500 lies inside two.srt's only cue, so a hit here would mean the two readers share
        // entries.
        QVERIFY(!one.find(5500));
    }

    // Arbitrary bytes still open successfully but produce no cue at 1000.
    void garbageGivesNoEntries()
    {
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i)
            bytes.append(char((i * 131) % 256));
        QVERIFY(Fixtures::writeFile(m_dir.filePath("garbage.srt"), bytes));
        XSubTitle subtitle;
        QVERIFY(subtitle.open(m_dir.filePath("garbage.srt")));
        QVERIFY(!subtitle.find(1000));
    }
};

// Registers the class with the test runner; the moc include that follows supplies its meta-object
// code.
LUMENO_TEST(XSubTitleTest)

#include "xsubtitletest.moc"
