#include "common/fixtures.h"
#include "common/testregistry.h"
#include "model/media/jpeg/jpegwarnings.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/readingpaths.h"
#include "model/media/stillreader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

using Outcome = ParallelJpegDecoder::Outcome;

// The picture data of a JPEG between two markers: from a byte after a scan's header or a restart
// marker up to the first 0xFF of the marker that ends it, and that marker's code.
struct Stretch {
    qsizetype from = -1;
    qsizetype to = -1;
    int marker = 0;
};

bool isRestart(int marker)
{
    return marker >= 0xd0 && marker <= 0xd7;
}

// The markers of a scan's data that start at from: restart markers (where they stand), and the
// marker that ends the data.
struct ScanMarkers {
    QList<qsizetype> restarts;
    Stretch end;
};

ScanMarkers markersOfData(const QByteArray &jpeg, qsizetype from)
{
    ScanMarkers found;
    found.end.from = from;
    for (qsizetype at = from; at + 1 < jpeg.size(); ++at) {
        if (uchar(jpeg[at]) != 0xff)
            continue;
        qsizetype code = at + 1;
        while (code < jpeg.size() && uchar(jpeg[code]) == 0xff)
            ++code;
        if (code >= jpeg.size() || jpeg[code] == 0) {
            at = code;
            continue;
        }
        if (isRestart(uchar(jpeg[code]))) {
            found.restarts << at;
            at = code;
            continue;
        }
        found.end.to = at;
        found.end.marker = uchar(jpeg[code]);
        return found;
    }
    return found;
}

// Where the data of the scan whose header starts at sos begins.
qsizetype dataAfter(const QByteArray &jpeg, qsizetype sos)
{
    return sos + 2 + ((uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]));
}

// The data of jpeg's last scan, up to the end marker.
Stretch lastScan(const QByteArray &jpeg)
{
    return markersOfData(jpeg, dataAfter(jpeg, jpeg.lastIndexOf(QByteArray("\xff\xda", 2)))).end;
}

// The data of jpeg's first scan, up to the marker after it.
Stretch firstScan(const QByteArray &jpeg)
{
    return markersOfData(jpeg, Fixtures::jpegScanDataStart(jpeg)).end;
}

// The data of the restart interval in the middle of jpeg's first scan, up to its restart marker.
Stretch middleInterval(const QByteArray &jpeg)
{
    const QList<qsizetype> restarts = markersOfData(jpeg, Fixtures::jpegScanDataStart(jpeg)).restarts;
    if (restarts.size() < 3)
        return {};
    const qsizetype at = restarts.at(restarts.size() / 2);
    return {restarts.at(restarts.size() / 2 - 1) + 2, at, uchar(jpeg[at + 1])};
}

// What djpeg says of file: its exit code and every warning it gives (trace output on, so that it
// gives all, not only the first).
struct DjpegSays {
    int exitCode = -1;
    QStringList warnings;
};

DjpegSays djpeg(const QString &file, bool everyWarning)
{
    QProcess process;
    QStringList arguments{QStringLiteral("-outfile"), QStringLiteral("/dev/null"), file};
    if (everyWarning)
        arguments.prepend(QStringLiteral("-verbose"));
    process.start(QStringLiteral("djpeg"), arguments);
    if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit)
        return {};
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'));
    return {process.exitCode(), everyWarning ? lines.filter(QStringLiteral("Corrupt JPEG data")) : lines.mid(0, 1)};
}

// The count and the marker of djpeg's words for bytes it skipped, or a count of -1.
std::pair<int, int> skippedBytes(const QString &warning)
{
    static const QRegularExpression words(
        QStringLiteral("Corrupt JPEG data: (\\d+) extraneous bytes before marker 0x([0-9a-f]{2})"));
    const QRegularExpressionMatch match = words.match(warning);
    if (!match.hasMatch())
        return {-1, 0};
    return {match.captured(1).toInt(), match.captured(2).toInt(nullptr, 16)};
}

// A one-byte change of jpeg in stretch after which djpeg decodes every block and then skips
// bytes before the stretch's marker that are no zero padding, its one word of damage: the
// decoder went out of step with the data without meeting a bad code, and finished early. Found
// by flipping single bits from the stretch's end backwards; empty where none is.
QByteArray outOfStep(const QByteArray &jpeg, const Stretch &stretch, const QString &file)
{
    for (qsizetype at = stretch.to - 1; at > stretch.from && at >= stretch.to - 400; --at) {
        if (uchar(jpeg[at]) == 0xff || uchar(jpeg[at - 1]) == 0xff)
            continue;
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray changed = jpeg;
            changed[at] = char(uchar(jpeg[at]) ^ (1u << bit));
            if (uchar(changed[at]) == 0xff || !Fixtures::writeFile(file, changed))
                continue;
            const DjpegSays says = djpeg(file, true);
            if (says.exitCode != 2 || says.warnings.size() != 1)
                continue;
            const auto [count, marker] = skippedBytes(says.warnings.first());
            if (count < 1 || marker != stretch.marker)
                continue;
            const QByteArray skipped = changed.mid(stretch.to - count, count);
            if (skipped.count('\0') != skipped.size())
                return changed;
        }
    }
    return {};
}

QByteArray qtJpeg(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    return writer.write(image) ? buffer.data() : QByteArray();
}

// jpeg with bytes put in at at.
QByteArray inserted(const QByteArray &jpeg, qsizetype at, const QByteArray &bytes)
{
    QByteArray changed = jpeg;
    return changed.insert(at, bytes);
}

// jpeg with bytes put in before every restart marker of its first scan; empty where it has
// fewer than three.
QByteArray beforeEveryRestart(const QByteArray &jpeg, const QByteArray &bytes)
{
    QByteArray changed = jpeg;
    const QList<qsizetype> restarts = markersOfData(jpeg, Fixtures::jpegScanDataStart(jpeg)).restarts;
    for (auto at = restarts.crbegin(); at != restarts.crend(); ++at)
        changed.insert(*at, bytes);
    return restarts.size() >= 3 ? changed : QByteArray();
}

const char *const kPaths[] = {"whole",           "reduced",          "thumbnail",    "square thumbnail",
                              "bytes read earlier", "threaded decoder", "lossless turn"};

} // namespace

// Picture data that goes out of step with its file without a bad code (a byte changed so that
// the decoder finishes the picture's blocks, or an interval's, early) leaves bytes that libjpeg
// skips before the marker after it, with a warning only: the picture below the change is garbled.
// Such a file is damaged on every path that reads or writes a JPEG, and whatever decoder runs:
// the still-picture reader whole, reduced, as a thumbnail and from bytes read earlier (Qt's
// reader under the libjpeg watch), the threaded decoder (which leaves it to that reader), and the
// lossless turn (which writes nothing). An encoder's padding (zero bytes where a scan's data ends,
// however many before the end marker, up to JpegWarnings::kMaxPaddingBytes before another, 0xFF
// fill bytes before any marker, stray bytes between the segments before the first scan) leaves a
// file whole on every path.
// Checked against djpeg: the one-byte changes are found by its warnings, a sample of changes at
// random gets its verdict, and the files of every encoder at hand are whole.
class JpegOutOfStepTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QByteArray source(const QString &kind)
    {
        const QImage noisy = Fixtures::noisyImage(320, 240);
        if (kind == QLatin1String("baseline") || kind == QLatin1String("progressive"))
            return Fixtures::encodedJpeg(noisy, kind, 90);
        if (kind == QLatin1String("grey"))
            return qtJpeg(Fixtures::noisyImage(320, 240, true).convertToFormat(QImage::Format_Grayscale8));
        if (kind == QLatin1String("restart markers")) {
            const QString in = m_dir.filePath(QStringLiteral("restart-in.jpg"));
            const QString out = m_dir.filePath(QStringLiteral("restart-out.jpg"));
            if (!Fixtures::writeFile(in, source(QStringLiteral("baseline")))
                || !Fixtures::runTool(QStringLiteral("jpegtran"), {QStringLiteral("-restart"), QStringLiteral("1"),
                                                                   QStringLiteral("-outfile"), out, in}))
                return {};
            return Fixtures::readFile(out);
        }
        return {};
    }

    // The file changed as named.
    QByteArray changedAs(const QString &kind, const QString &change)
    {
        const QByteArray jpeg = source(kind);
        if (jpeg.isEmpty())
            return {};
        const QString scratch = m_dir.filePath(QStringLiteral("search.jpg"));
        const Stretch end = lastScan(jpeg);
        const Stretch next = firstScan(jpeg);
        if (change == QLatin1String("a byte changed, the data ending early before its end marker"))
            return outOfStep(jpeg, end, scratch);
        if (change == QLatin1String("a byte changed, an interval ending early before its restart marker"))
            return outOfStep(jpeg, middleInterval(jpeg), scratch);
        if (change == QLatin1String("a byte changed, the first scan ending early before the next"))
            return outOfStep(jpeg, next, scratch);
        if (change == QLatin1String("16 bytes of data before its end marker"))
            return inserted(jpeg, end.to, QByteArray(16, '\x5a'));
        if (change == QLatin1String("16 bytes of data before the next scan"))
            return inserted(jpeg, next.to, QByteArray(16, '\x5a'));
        if (change == QLatin1String("16 bytes of data in place of its end marker"))
            return jpeg.left(end.to) + QByteArray(16, '\x5a');
        if (change == QLatin1String("16 zero bytes in place of its end marker"))
            return jpeg.left(end.to) + QByteArray(16, '\0');
        if (change == QLatin1String("200 zero bytes before its end marker"))
            return inserted(jpeg, end.to, QByteArray(200, '\0'));
        if (change == QLatin1String("200 zero bytes before the next scan"))
            return inserted(jpeg, next.to, QByteArray(200, '\0'));
        if (change == QLatin1String("200 zero bytes in place of its end marker"))
            return jpeg.left(end.to) + QByteArray(200, '\0');
        if (change == QLatin1String("a zero byte before every restart marker"))
            return beforeEveryRestart(jpeg, QByteArray(1, '\0'));
        if (change == QLatin1String("a zero byte before its end marker"))
            return inserted(jpeg, end.to, QByteArray(1, '\0'));
        if (change == QLatin1String("as many zero bytes as padding takes before its end marker"))
            return inserted(jpeg, end.to, QByteArray(JpegWarnings::kMaxPaddingBytes, '\0'));
        if (change == QLatin1String("as many zero bytes as padding takes before the next scan"))
            return inserted(jpeg, next.to, QByteArray(JpegWarnings::kMaxPaddingBytes, '\0'));
        if (change == QLatin1String("16 zero bytes before its end marker"))
            return inserted(jpeg, end.to, QByteArray(16, '\0'));
        if (change == QLatin1String("fill bytes before its end marker"))
            return inserted(jpeg, end.to, QByteArray(5, '\xff'));
        if (change == QLatin1String("fill bytes before every restart marker"))
            return beforeEveryRestart(jpeg, QByteArray(3, '\xff'));
        if (change == QLatin1String("zero bytes before the next scan"))
            return inserted(jpeg, next.to, QByteArray(8, '\0'));
        if (change == QLatin1String("stray bytes between the segments before the first scan"))
            return inserted(jpeg, jpeg.indexOf(QByteArray("\xff\xdb", 2)), QByteArray("\x5a\x12\x34", 3));
        return {};
    }

    // The verdict on bytes, written to a file, on path: "whole", "damaged" or "no picture", and
    // the words for it.
    std::pair<QString, QString> verdict(const QByteArray &bytes, const QString &path)
    {
        if (path == QLatin1String("threaded decoder")) {
            const Outcome outcome = ParallelJpegDecoder::decode(bytes, 2, 2).outcome;
            return {outcome == Outcome::Decoded ? QStringLiteral("whole")
                    : outcome == Outcome::Failed ? QStringLiteral("damaged")
                                                 : QStringLiteral("not handled"),
                    {}};
        }
        if (path == QLatin1String("lossless turn")) {
            const std::optional<QByteArray> written = ReadingPaths::losslessTurn(bytes);
            if (!written)
                return {QStringLiteral("no plan"), {}};
            return {written->isEmpty() ? QStringLiteral("damaged") : QStringLiteral("whole"), {}};
        }
        const QString file = m_dir.filePath(QStringLiteral("judged.jpg"));
        if (!Fixtures::writeFile(file, bytes))
            return {QStringLiteral("unwritten"), {}};
        const StillReader::Picture picture = ReadingPaths::read(path, file, bytes);
        if (picture.image.isNull())
            return {QStringLiteral("no picture"), picture.error};
        return {picture.damaged ? QStringLiteral("damaged") : QStringLiteral("whole"), picture.error};
    }

    void addRows(const char *kind, const char *change)
    {
        for (const char *path : kPaths)
            QTest::addRow("%s, %s, %s", kind, change, path) << kind << change << path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(Fixtures::haveTool(QStringLiteral("djpeg")));
        QVERIFY(Fixtures::haveTool(QStringLiteral("jpegtran")));
    }

    void outOfStepDataIsDamagedOnEveryPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("path");
        addRows("baseline", "a byte changed, the data ending early before its end marker");
        addRows("restart markers", "a byte changed, an interval ending early before its restart marker");
        addRows("progressive", "a byte changed, the first scan ending early before the next");
        addRows("grey", "a byte changed, the data ending early before its end marker");
        // Beyond what libjpeg's bit buffer reads ahead, so that it says so.
        addRows("baseline", "16 bytes of data before its end marker");
        addRows("progressive", "16 bytes of data before the next scan");
        addRows("progressive", "200 zero bytes before the next scan");
        // Where the data ends, the readers' sources put an end marker in.
        addRows("baseline", "16 bytes of data in place of its end marker");
        addRows("baseline", "200 zero bytes in place of its end marker");
        // Those its bit buffer read ahead, which it never warns of, too.
        addRows("restart markers", "a zero byte before every restart marker");
    }
    void outOfStepDataIsDamagedOnEveryPath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, change);
        QFETCH(QString, path);
        const QByteArray bytes = changedAs(kind, change);
        QVERIFY2(!bytes.isEmpty(), "no such change found (should the writer's output change, the search "
                                   "may need to reach further)");
        const auto [outcome, words] = verdict(bytes, path);
        if (path == QLatin1String("threaded decoder")) {
            // A progressive file is no file for it at all.
            QCOMPARE(outcome, kind == QLatin1String("progressive") ? QStringLiteral("not handled")
                                                                    : QStringLiteral("damaged"));
            return;
        }
        QCOMPARE(outcome, QStringLiteral("damaged"));
        if (path != QLatin1String("lossless turn"))
            QVERIFY2(words.contains(QStringLiteral("extraneous bytes before marker")), qPrintable(words));
    }

    void paddingKeepsTheFileWholeOnEveryPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("path");
        addRows("baseline", "a zero byte before its end marker");
        addRows("baseline", "as many zero bytes as padding takes before its end marker");
        addRows("baseline", "200 zero bytes before its end marker");
        addRows("baseline", "fill bytes before its end marker");
        addRows("baseline", "16 zero bytes in place of its end marker");
        addRows("baseline", "stray bytes between the segments before the first scan");
        addRows("restart markers", "fill bytes before every restart marker");
        addRows("progressive", "zero bytes before the next scan");
        addRows("progressive", "as many zero bytes as padding takes before the next scan");
        addRows("progressive", "16 zero bytes before its end marker");
        addRows("grey", "16 zero bytes before its end marker");
    }
    void paddingKeepsTheFileWholeOnEveryPath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, change);
        QFETCH(QString, path);
        const QByteArray bytes = changedAs(kind, change);
        QVERIFY(!bytes.isEmpty());
        const auto [outcome, words] = verdict(bytes, path);
        if (path == QLatin1String("threaded decoder") && kind == QLatin1String("progressive"))
            QCOMPARE(outcome, QStringLiteral("not handled"));
        else
            QVERIFY2(outcome == QLatin1String("whole"), qPrintable(outcome + QStringLiteral(": ") + words));
        QVERIFY2(words.isEmpty(), qPrintable(words));
    }

    // One-byte changes at random in the picture data of five small files (4:2:0, 4:4:4,
    // progressive, restart markers, grey), a few of each that djpeg finds out of step and a few
    // others: the still-picture reader's verdict (whole or not) is djpeg's (whether it warns or
    // refuses), but where djpeg cannot hear what the program does: a bad code its fast decode
    // reads as a zero, bytes before a restart marker that its bit buffer held. Where the reader
    // calls a file whole, the threaded decoder never calls it damaged by another rule than the
    // bytes left that libjpeg cannot see, and never decodes one the reader does not call whole.
    void oneByteChangesAgreeWithDjpeg()
    {
        const QString ppm = m_dir.filePath(QStringLiteral("five.ppm"));
        QVERIFY(Fixtures::noisyImage(160, 120).save(ppm, "ppm"));
        const QList<std::pair<QString, QStringList>> fives{
            {QStringLiteral("4:2:0"), {QStringLiteral("-sample"), QStringLiteral("2x2")}},
            {QStringLiteral("4:4:4"), {QStringLiteral("-sample"), QStringLiteral("1x1")}},
            {QStringLiteral("progressive"), {QStringLiteral("-progressive")}},
            {QStringLiteral("restart markers"), {QStringLiteral("-restart"), QStringLiteral("1")}},
            {QStringLiteral("grey"), {QStringLiteral("-grayscale")}},
        };
        const QString file = m_dir.filePath(QStringLiteral("changed.jpg"));
        int outOfStepSeen = 0;
        for (int f = 0; f < fives.size(); ++f) {
            const QString made = m_dir.filePath(QStringLiteral("five-%1.jpg").arg(f));
            QVERIFY(Fixtures::runTool(QStringLiteral("cjpeg"), fives.at(f).second + QStringList{
                QStringLiteral("-quality"), QStringLiteral("85"), QStringLiteral("-outfile"), made, ppm}));
            const QByteArray jpeg = Fixtures::readFile(made);
            const Stretch data = firstScan(jpeg);
            QVERIFY(data.to > data.from);
            const qsizetype end = jpeg.size() - 2;
            std::mt19937 random(7u + unsigned(f));
            int outOfStep = 0;
            int others = 0;
            for (int tries = 0; tries < 150 && (outOfStep < 4 || others < 4); ++tries) {
                const qsizetype at = std::uniform_int_distribution<qsizetype>(data.from, end - 1)(random);
                QByteArray changed = jpeg;
                changed[at] = char(uchar(jpeg[at]) + std::uniform_int_distribution<int>(1, 255)(random));
                QVERIFY(Fixtures::writeFile(file, changed));
                const DjpegSays says = djpeg(file, false);
                const auto [count, marker] = skippedBytes(says.warnings.value(0));
                const bool skipped = says.exitCode == 2 && count > 0;
                if ((skipped ? outOfStep : others) >= 4)
                    continue;
                ++(skipped ? outOfStep : others);
                const QString name = QStringLiteral("%1, byte %2 set to 0x%3: djpeg %4 %5")
                                         .arg(fives.at(f).first).arg(at).arg(uchar(changed[at]), 2, 16, QLatin1Char('0'))
                                         .arg(says.exitCode).arg(says.warnings.value(0));
                const auto [ours, words] = verdict(changed, QStringLiteral("whole"));
                const QString both = name + QStringLiteral("; ours ") + ours + QStringLiteral(" ") + words;
                if (says.exitCode != 0) {
                    // Zero bytes before a marker that ends a scan's data are padding to the
                    // program, though djpeg warns of them.
                    const bool padding = skipped
                                         && JpegWarnings::isPadding(marker, changed.mid(markersOfData(changed, at).end.to - count, count));
                    QVERIFY2(padding || ours != QLatin1String("whole"), qPrintable(both));
                } else if (ours != QLatin1String("whole")) {
                    const bool unheard = words.contains(QStringLiteral("bad Huffman code"))
                                         || QRegularExpression(QStringLiteral("extraneous bytes before marker 0xd[0-7]"))
                                                .match(words).hasMatch();
                    QVERIFY2(unheard, qPrintable(both));
                }
                const Outcome threaded = ParallelJpegDecoder::decode(changed, 2, 2).outcome;
                if (ours != QLatin1String("whole"))
                    QVERIFY2(threaded != Outcome::Decoded, qPrintable(both));
            }
            QVERIFY2(outOfStep + others >= 6, qPrintable(fives.at(f).first));
            outOfStepSeen += outOfStep;
        }
        QVERIFY(outOfStepSeen >= 10);
    }

    // JPEG files as the encoders at hand write them (libjpeg's tools with their options,
    // ImageMagick, Pillow, ffmpeg) and as metadata tools edit them (exiftool, exiv2) are whole on
    // every path. A tool that is not installed is left out.
    void encodersFilesAreWhole()
    {
        const QString dir = m_dir.filePath(QStringLiteral("encoders"));
        QVERIFY(QDir().mkpath(dir));
        QStringList written;
        const auto write = [&](const QString &name, const QString &tool, const QStringList &arguments) {
            if (!Fixtures::haveTool(tool))
                return;
            const QString out = dir + QLatin1Char('/') + name + QStringLiteral(".jpg");
            QVERIFY2(Fixtures::runTool(tool, QStringList(arguments).replaceInStrings(QStringLiteral("OUT"), out)),
                     qPrintable(name));
            written << out;
        };
        for (const QSize size : {QSize(333, 251), QSize(640, 480)}) {
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            const QString ppm = m_dir.filePath(tag + QStringLiteral(".ppm"));
            QVERIFY(Fixtures::noisyImage(size.width(), size.height()).save(ppm, "ppm"));
            const QList<std::pair<QString, QStringList>> cjpeg{
                {QStringLiteral("q75"), {}},
                {QStringLiteral("q95-optimized"), {QStringLiteral("-quality"), QStringLiteral("95"), QStringLiteral("-optimize")}},
                {QStringLiteral("progressive"), {QStringLiteral("-progressive")}},
                {QStringLiteral("restart"), {QStringLiteral("-restart"), QStringLiteral("2")}},
                {QStringLiteral("444"), {QStringLiteral("-sample"), QStringLiteral("1x1")}},
                {QStringLiteral("grey"), {QStringLiteral("-grayscale")}},
                {QStringLiteral("arithmetic"), {QStringLiteral("-arithmetic")}},
            };
            for (const auto &[name, options] : cjpeg)
                write(QStringLiteral("cjpeg-%1-%2").arg(tag, name), QStringLiteral("cjpeg"),
                      options + QStringList{QStringLiteral("-outfile"), QStringLiteral("OUT"), ppm});
            const QString plain = dir + QStringLiteral("/cjpeg-%1-q75.jpg").arg(tag);
            write(QStringLiteral("jpegtran-%1-turned").arg(tag), QStringLiteral("jpegtran"),
                  {QStringLiteral("-rotate"), QStringLiteral("90"), QStringLiteral("-outfile"), QStringLiteral("OUT"), plain});
            write(QStringLiteral("jpegtran-%1-restart").arg(tag), QStringLiteral("jpegtran"),
                  {QStringLiteral("-restart"), QStringLiteral("1"), QStringLiteral("-outfile"), QStringLiteral("OUT"), plain});
            write(QStringLiteral("magick-%1").arg(tag), QStringLiteral("convert"),
                  {ppm, QStringLiteral("-quality"), QStringLiteral("85"), QStringLiteral("OUT")});
            write(QStringLiteral("magick-%1-progressive").arg(tag), QStringLiteral("convert"),
                  {ppm, QStringLiteral("-interlace"), QStringLiteral("Plane"), QStringLiteral("OUT")});
            write(QStringLiteral("magick-%1-grey").arg(tag), QStringLiteral("convert"),
                  {ppm, QStringLiteral("-colorspace"), QStringLiteral("Gray"), QStringLiteral("OUT")});
            write(QStringLiteral("ffmpeg-%1-420").arg(tag), QStringLiteral("ffmpeg"),
                  {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-i"), ppm, QStringLiteral("-pix_fmt"),
                   QStringLiteral("yuvj420p"), QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("OUT")});
            write(QStringLiteral("ffmpeg-%1-444").arg(tag), QStringLiteral("ffmpeg"),
                  {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-i"), ppm, QStringLiteral("-pix_fmt"),
                   QStringLiteral("yuvj444p"), QStringLiteral("-q:v"), QStringLiteral("2"), QStringLiteral("-frames:v"),
                   QStringLiteral("1"), QStringLiteral("OUT")});
            // Pillow, where the system's Python has it.
            if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import PIL")}) == 0) {
                const QString script = QStringLiteral(
                    "import sys\nfrom PIL import Image\np = Image.open(sys.argv[1])\n"
                    "p.save(sys.argv[2] + '.jpg', quality=85)\n"
                    "p.save(sys.argv[2] + '-progressive.jpg', quality=90, progressive=True, optimize=True)\n"
                    "p.save(sys.argv[2] + '-444.jpg', quality=95, subsampling=0)\n"
                    "p.convert('L').save(sys.argv[2] + '-grey.jpg', quality=75)\n");
                const QString stem = dir + QStringLiteral("/pillow-") + tag;
                QVERIFY(Fixtures::runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, ppm, stem}));
                for (const char *suffix : {".jpg", "-progressive.jpg", "-444.jpg", "-grey.jpg"})
                    written << stem + QLatin1String(suffix);
            }
            // Metadata added, and all of it taken away, in place.
            if (Fixtures::haveTool(QStringLiteral("exiftool"))) {
                for (const QString &edit : {QStringLiteral("added"), QStringLiteral("stripped")}) {
                    const QString out = dir + QStringLiteral("/exiftool-%1-%2.jpg").arg(tag, edit);
                    QVERIFY(QFile::copy(plain, out));
                    const QStringList tags = edit == QLatin1String("added")
                        ? QStringList{QStringLiteral("-Artist=Someone"), QStringLiteral("-XMP:Title=A title"),
                                      QStringLiteral("-Comment=edited")}
                        : QStringList{QStringLiteral("-all=")};
                    QVERIFY(Fixtures::runTool(QStringLiteral("exiftool"),
                                              QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + tags + QStringList{out}));
                    written << out;
                }
            }
            if (Fixtures::haveTool(QStringLiteral("exiv2"))) {
                const QString out = dir + QStringLiteral("/exiv2-%1.jpg").arg(tag);
                QVERIFY(QFile::copy(plain, out));
                QVERIFY(Fixtures::runTool(QStringLiteral("exiv2"), {QStringLiteral("-q"), QStringLiteral("-M"),
                                                                   QStringLiteral("set Exif.Image.Artist Someone"), out}));
                written << out;
            }
        }
        QVERIFY(written.size() >= 18);
        for (const QString &file : written) {
            const QByteArray bytes = Fixtures::readFile(file);
            QVERIFY2(!bytes.isEmpty(), qPrintable(file));
            for (const char *path : kPaths) {
                const auto [outcome, words] = verdict(bytes, QString::fromLatin1(path));
                const bool fine = outcome == QLatin1String("whole") || outcome == QLatin1String("not handled")
                                  || outcome == QLatin1String("no plan");
                QVERIFY2(fine && words.isEmpty(),
                         qPrintable(QStringLiteral("%1, %2: %3 %4").arg(file, QLatin1String(path), outcome, words)));
            }
        }
    }
};

LUMENO_TEST(JpegOutOfStepTest)
#include "jpegoutofsteptest.moc"
