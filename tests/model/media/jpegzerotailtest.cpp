#include "common/fixtures.h"
#include "common/jpegtails.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/mediakinds.h"
#include "model/media/readingpaths.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using Outcome = ParallelJpegDecoder::Outcome;

// The ways cjpeg writes the pictures of the tables below, by name.
const QHash<QString, QStringList> kKinds{
    {QStringLiteral("4:2:0"), {}},
    {QStringLiteral("optimised"), {QStringLiteral("-optimize")}},
    {QStringLiteral("optimised grey"), {QStringLiteral("-optimize"), QStringLiteral("-grayscale")}},
    {QStringLiteral("4:4:4 at quality 95"), {QStringLiteral("-sample"), QStringLiteral("1x1"), QStringLiteral("-quality"), QStringLiteral("95")}},
    {QStringLiteral("4:2:2 at quality 95"), {QStringLiteral("-sample"), QStringLiteral("2x1"), QStringLiteral("-quality"), QStringLiteral("95")}},
    {QStringLiteral("restart intervals"), {QStringLiteral("-restart"), QStringLiteral("1")}},
    {QStringLiteral("arithmetic"), {QStringLiteral("-arithmetic")}},
    {QStringLiteral("progressive"), {QStringLiteral("-progressive")}},
};

} // namespace

// Zero bytes before a JPEG's end marker are an encoder's padding only where they begin at the
// end of the picture data. A tail of the data set to zero, or a download cut short and filled
// with zeros to the file's length with its end marker kept, decodes as flat blocks (zero bits
// are valid short codes in arithmetic coding and in tables whose all-zero code is short) that
// finish the picture early, the zeros left over before the end marker: such a file is damaged
// wherever djpeg's picture of it has lost blocks, to the still-picture reader, the threaded
// decoder and the lossless turn alike, and its document is shown in part and never edited or
// saved. Zero padding of any length after a whole picture leaves it whole on every path.
class JpegZeroTailTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ScopedSettings> m_settings;
    QHash<QString, QByteArray> m_made;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The picture written as kind by cjpeg: a photo-like picture, smooth shading with detail.
    QByteArray made(const QString &kind)
    {
        if (m_made.contains(kind))
            return m_made.value(kind);
        const QString ppm = path(QStringLiteral("photo.ppm"));
        if (!QFileInfo::exists(ppm)
            && !Fixtures::runTool(QStringLiteral("convert"),
                                  {QStringLiteral("-seed"), QStringLiteral("7"), QStringLiteral("-size"),
                                   QStringLiteral("320x240"), QStringLiteral("plasma:fractal"),
                                   QStringLiteral("-attenuate"), QStringLiteral("0.2"), QStringLiteral("+noise"),
                                   QStringLiteral("Gaussian"), ppm}))
            return {};
        const QString out = path(QStringLiteral("made.jpg"));
        if (!Fixtures::runTool(QStringLiteral("cjpeg"), kKinds.value(kind) + QStringList{QStringLiteral("-outfile"), out, ppm}))
            return {};
        const QByteArray jpeg = Fixtures::readFile(out);
        m_made.insert(kind, jpeg);
        return jpeg;
    }

    // djpeg's picture of bytes; null where it refuses them.
    QImage djpeg(const QByteArray &bytes)
    {
        const QString in = path(QStringLiteral("djpeg.jpg"));
        const QString out = path(QStringLiteral("djpeg.ppm"));
        QFile::remove(out);
        if (!Fixtures::writeFile(in, bytes))
            return {};
        QProcess process;
        process.start(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), out, in});
        // 0 decoded, 2 decoded with warnings, 1 refused.
        if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() == 1)
            return {};
        return QImage(out, "ppm");
    }

    std::pair<QString, QString> readersVerdict(const QByteArray &bytes)
    {
        return ReadingPaths::verdict(path(QStringLiteral("judged.jpg")), bytes);
    }

    // jpeg with every byte from from up to its end marker set to zero.
    static QByteArray zeroedFrom(QByteArray jpeg, qsizetype from)
    {
        for (qsizetype at = from; at < jpeg.size() - 2; ++at)
            jpeg[at] = '\0';
        return jpeg;
    }

    // The file of kind changed as named: the last bytes of its last scan's data set to zero
    // ("last N bytes", "last N %"), or cut at a share of its length and filled with zeros to it,
    // its end marker kept ("cut at N %").
    QByteArray zeroTail(const QString &kind, const QString &tail)
    {
        const QByteArray jpeg = made(kind);
        const qsizetype data = lastScanData(jpeg);
        if (jpeg.isEmpty() || data < 0 || !jpeg.endsWith("\xff\xd9"))
            return {};
        const qsizetype scan = jpeg.size() - 2 - data;
        const QStringList words = tail.split(QLatin1Char(' '));
        const int number = words.value(words.size() - 2).toInt();
        if (tail.startsWith(QLatin1String("cut at ")))
            return zeroedFrom(jpeg, jpeg.size() * number / 100);
        const qsizetype count = tail.endsWith(QLatin1String(" %")) ? scan * number / 100 : number;
        return count > 0 && count <= scan ? zeroedFrom(jpeg, jpeg.size() - 2 - count) : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
        REQUIRE_TOOL("convert");
        REQUIRE_TOOL("cjpeg");
        REQUIRE_TOOL("djpeg");
    }
    void cleanupTestCase() { m_settings.reset(); }

    void zeroTailIsDamage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tail");
        for (const char *kind : {"4:2:0", "optimised", "optimised grey", "4:4:4 at quality 95", "4:2:2 at quality 95",
                                 "restart intervals", "arithmetic", "progressive"}) {
            for (const char *tail : {"last 1 bytes", "last 4 bytes", "last 64 bytes", "last 400 bytes", "last 1 %",
                                     "last 5 %", "last 25 %", "last 60 %", "cut at 35 %", "cut at 90 %"})
                QTest::addRow("%s, %s", kind, tail) << kind << tail;
        }
    }
    // Judged damaged, on every path, wherever djpeg's picture has lost 8 blocks or more; and
    // alike on every path: the threaded decoder and the lossless turn take no file the reader
    // does not call whole.
    void zeroTailIsDamage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tail);
        const QByteArray whole = made(kind);
        const QByteArray bytes = zeroTail(kind, tail);
        QVERIFY(!bytes.isEmpty());
        const int lost = lostBlocks(djpeg(whole), djpeg(bytes));
        const auto [verdict, words] = readersVerdict(bytes);
        const Outcome threaded = ParallelJpegDecoder::decode(bytes, 2, 2).outcome;
        const std::optional<QByteArray> turn = ReadingPaths::losslessTurn(bytes);
        const QString said = QStringLiteral("%1 blocks lost; the reader: %2 %3; the threaded decoder: %4; the turn: %5")
                                 .arg(lost).arg(verdict, words).arg(int(threaded))
                                 .arg(!turn ? QStringLiteral("none") : turn->isEmpty() ? QStringLiteral("refused") : QStringLiteral("written"));
        if (lost >= 8 || lost < 0) {
            QVERIFY2(verdict == QLatin1String("damaged") || verdict == QLatin1String("no picture"), qPrintable(said));
            QVERIFY2(threaded != Outcome::Decoded, qPrintable(said));
            QVERIFY2(!turn || turn->isEmpty(), qPrintable(said));
        }
        if (verdict != QLatin1String("whole")) {
            QVERIFY2(threaded != Outcome::Decoded, qPrintable(said));
            QVERIFY2(!turn || turn->isEmpty(), qPrintable(said));
        } else {
            QVERIFY2(words.isEmpty(), qPrintable(said));
        }
    }

    void paddingAfterAWholePictureIsWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qsizetype>("zeros");
        for (const char *kind : {"4:2:0", "optimised", "optimised grey", "4:4:4 at quality 95", "restart intervals",
                                 "arithmetic", "progressive"}) {
            for (const qsizetype zeros : {1, 2, 3, 7, 8, 9, 64, 65, 4096, 1 << 20})
                QTest::addRow("%s, %lld zero bytes", kind, qlonglong(zeros)) << kind << zeros;
        }
    }
    // Zero bytes from where the picture data ends to the end marker, as an encoder pads with: the
    // file is whole on every path, and the threaded decoder decodes it where it takes its kind.
    void paddingAfterAWholePictureIsWhole()
    {
        QFETCH(QString, kind);
        QFETCH(qsizetype, zeros);
        const QByteArray whole = made(kind);
        QVERIFY(whole.endsWith("\xff\xd9"));
        const QByteArray bytes = whole.left(whole.size() - 2) + QByteArray(zeros, '\0') + "\xff\xd9";
        const auto [verdict, words] = readersVerdict(bytes);
        QVERIFY2(verdict == QLatin1String("whole") && words.isEmpty(), qPrintable(verdict + QLatin1Char(' ') + words));
        const bool taken = kind != QLatin1String("arithmetic") && kind != QLatin1String("progressive");
        QCOMPARE(ParallelJpegDecoder::decode(bytes, 2, 2).outcome, taken ? Outcome::Decoded : Outcome::NotHandled);
        const std::optional<QByteArray> turn = ReadingPaths::losslessTurn(bytes);
        QVERIFY(turn && !turn->isEmpty());
    }

    void markerAcrossTwoPiecesOfTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QByteArray>("marker");
        for (const char *kind : {"4:2:0", "arithmetic"}) {
            // The still-picture reader is handed a file 256 bytes at a time, the lossless turn
            // 511 at a time.
            for (const int piece : {256, 511}) {
                QTest::addRow("%s, pieces of %d, the end marker split", kind, piece)
                    << kind << piece << QByteArray("\xff\xd9");
                QTest::addRow("%s, pieces of %d, fill bytes before the end marker split", kind, piece)
                    << kind << piece << QByteArray("\xff\xff\xff\xff\xd9");
            }
        }
    }
    // Zero padding whose end marker (or the fill bytes before it) is split between two pieces
    // of the file as a reader is handed them, libjpeg reading on into the next piece for the
    // marker: the padding is found where it lies, and the file is whole.
    void markerAcrossTwoPiecesOfTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, piece);
        QFETCH(QByteArray, marker);
        const QByteArray whole = made(kind);
        QVERIFY(whole.endsWith("\xff\xd9"));
        // More zeros than a decoder reads ahead, up to where the marker's second byte starts a
        // piece.
        const qsizetype data = whole.size() - 2;
        qsizetype split = data + 16 + 2;
        split += (piece - split % piece) % piece;
        const QByteArray bytes = whole.left(data) + QByteArray(split - 1 - data, '\0') + marker;
        QCOMPARE(bytes.indexOf(marker, data) + 1, split);
        const auto [verdict, words] = readersVerdict(bytes);
        QVERIFY2(verdict == QLatin1String("whole") && words.isEmpty(), qPrintable(verdict + QLatin1Char(' ') + words));
        const std::optional<QByteArray> turn = ReadingPaths::losslessTurn(bytes);
        QVERIFY(turn && !turn->isEmpty());
    }

    // The document of a file whose tail is zeros shows the part that decoded, marked damaged,
    // and is neither edited nor saved, here or elsewhere; its file stays as it was.
    void documentShowsThePartAndRefusesEdits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tail");
        QTest::newRow("4:4:4, a tail of zeros") << "4:4:4 at quality 95" << "last 25 %";
        QTest::newRow("arithmetic, a tail of zeros") << "arithmetic" << "last 25 %";
        QTest::newRow("4:2:0, cut and filled with zeros") << "4:2:0" << "cut at 35 %";
    }
    void documentShowsThePartAndRefusesEdits()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tail);
        const QByteArray bytes = zeroTail(kind, tail);
        QVERIFY(!bytes.isEmpty());
        const QString file = path(QStringLiteral("document.jpg"));
        QVERIFY(Fixtures::writeFile(file, bytes));
        const auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::build(file, MediaKinds()));
        QVERIFY(document && document->isLoaded());
        QVERIFY(document->isDamaged());
        QCOMPARE(document->size(), QSize(320, 240));
        QVERIFY(!document->createPixmap()->isNull());
        QVERIFY(!document->setEditedImage(std::make_unique<QImage>(document->shownImage()->mirrored())));
        QVERIFY(!document->isEdited());
        const QString copy = path(QStringLiteral("copy.jpg"));
        QVERIFY(!document->save(copy));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!document->save());
        QCOMPARE(Fixtures::readFile(file), bytes);
    }
};

LUMENO_TEST(JpegZeroTailTest)
#include "jpegzerotailtest.moc"
