#include "common/fixtures.h"
#include "common/testregistry.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpeg/jpeglargememory.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/mediafileinfo.h"
#include "model/media/mediakinds.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/readingpaths.h"
#include "model/media/stillreader.h"

#include <QBuffer>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage asRgb32(const QImage &image)
{
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    converted.setDevicePixelRatio(1);
    return converted;
}

// One-byte changes in the entropy-coded data of smallBaseline() (the byte at offset `at` from the
// start of the data set to `value`) that djpeg reads as a bad Huffman code, and a comment
// segment's length that moves the change to where a reader fed 4096 bytes at a time decodes by
// libjpeg's fast path, which says nothing of a bad code: found by trying.
struct BadCode {
    const char *name;
    qsizetype at;
    quint8 value;
    int moveBy;
};
constexpr BadCode kBadCodes[] = {
    {"in the top rows", 613, 0xb4, 3072},
    {"above the middle", 5965, 0x63, 2048},
    {"below the middle", 10396, 0x0d, 1536},
    {"in the bottom rows", 14446, 0xa0, 2048},
};

// A 256 x 256 baseline JPEG of 4:2:0 sampling, as Qt's writer makes it.
QByteArray smallBaseline()
{
    return Fixtures::encodedJpeg(Fixtures::noisyImage(256, 256), QStringLiteral("baseline"), 90);
}

QByteArray withBadCode(const QByteArray &jpeg, const BadCode &change)
{
    const qsizetype data = Fixtures::jpegScanDataStart(jpeg);
    if (data < 0 || data + change.at >= jpeg.size() - 2)
        return {};
    QByteArray changed = jpeg;
    changed[data + change.at] = char(change.value);
    return changed;
}

// What djpeg writes on its error output as it decodes file.
QString djpegMessages(const QString &file)
{
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), file});
    if (!djpeg.waitForFinished(Deadlines::kProcess))
        return {};
    return QString::fromLocal8Bit(djpeg.readAllStandardError());
}

} // namespace

// A JPEG read reduced for a box comes out at the one scale the box asks for, with the same
// pixels whether the threaded decoder or Qt's reader made it: what the machine is doing
// meanwhile changes how soon the picture is there, never the picture.
class StillReaderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A noisy JPEG big enough to be shared out among threads.
    QString bigJpeg(QSize size)
    {
        const QString file = m_dir.filePath(QStringLiteral("big-%1x%2.jpg").arg(size.width()).arg(size.height()));
        if (!QFileInfo::exists(file) && !Fixtures::noisyImage(size.width(), size.height()).save(file, "jpg", 95))
            return {};
        return QFileInfo(file).size() > (1 << 20) ? file : QString();
    }

    // A progressive JPEG whose coefficients libjpeg takes from huge-page memory: its brightness
    // alone takes 300 x 225 blocks of 128 bytes, 8.6 MB.
    QString progressiveJpeg()
    {
        const QString file = m_dir.filePath(QStringLiteral("progressive.jpg"));
        if (QFileInfo::exists(file))
            return file;
        QImageWriter writer(file, "jpg");
        writer.setProgressiveScanWrite(true);
        writer.setQuality(95);
        return writer.write(Fixtures::noisyImage(2400, 1800)) ? file : QString();
    }

    static StillReader::Picture readFor(const QString &file, QSize box, bool threaded)
    {
        StillReader::Request request;
        request.reduction = StillReader::Reduction::Cover;
        request.box = box;
        request.threaded = threaded;
        return StillReader::read(file, MediaFileInfo(file, MediaKinds()), request);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void scaleFollowsTheBoxAlone_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("quarterTurn");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("eighths");
        QTest::newRow("an eighth") << QSize(2000, 1504) << false << QSize(250, 188) << 1;
        QTest::newRow("a quarter") << QSize(2000, 1504) << false << QSize(500, 376) << 2;
        // Three eighths would cover too; the threaded decoder has no such scale.
        QTest::newRow("half, not three eighths") << QSize(2000, 1504) << false << QSize(700, 527) << 4;
        QTest::newRow("five eighths") << QSize(1600, 1200) << false << QSize(1000, 1000) << 5;
        QTest::newRow("seven eighths") << QSize(1600, 1200) << false << QSize(1400, 1050) << 7;
        QTest::newRow("turned, fitted upright") << QSize(1600, 1200) << true << QSize(300, 400) << 2;
        QTest::newRow("fits the box") << QSize(1600, 1200) << false << QSize(1600, 1200) << 0;
        QTest::newRow("no box") << QSize(1600, 1200) << false << QSize() << 0;
    }
    void scaleFollowsTheBoxAlone()
    {
        QFETCH(QSize, stored);
        QFETCH(bool, quarterTurn);
        QFETCH(QSize, box);
        QFETCH(int, eighths);
        QCOMPARE(StillReader::jpegScale(stored, quarterTurn, box), eighths);
    }

    // Where the scale divides the picture evenly, Qt's reader asked for the scale's own size
    // decodes by libjpeg's scaling, as the threaded decoder does: either may make the picture.
    void bothPathsGiveOnePicture_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("size");
        QTest::newRow("an eighth") << QSize(250, 188) << QSize(250, 188);
        QTest::newRow("a quarter") << QSize(500, 376) << QSize(500, 376);
        QTest::newRow("half") << QSize(700, 527) << QSize(1000, 752);
    }
    void bothPathsGiveOnePicture()
    {
        QFETCH(QSize, box);
        QFETCH(QSize, size);
        const QString file = bigJpeg(QSize(2000, 1504));
        QVERIFY(!file.isEmpty());
        const StillReader::Picture alone = readFor(file, box, false);
        QVERIFY(alone.reduced);
        QCOMPARE(alone.image.size(), size);
        QCOMPARE(alone.fullSize, QSize(2000, 1504));

        const int eighths = StillReader::jpegScale(QSize(2000, 1504), false, box);
        const ParallelJpegDecoder::Result threaded
            = ParallelJpegDecoder::decode(Fixtures::readFile(file), eighths, 2);
        QCOMPARE(int(threaded.outcome), int(ParallelJpegDecoder::Outcome::Decoded));
        QCOMPARE(threaded.image.size(), size);
        QCOMPARE(asRgb32(alone.image), asRgb32(threaded.image));

        // Allowed threads, the reader gives that same picture however many cores are idle.
        const StillReader::Picture shared = readFor(file, box, true);
        QCOMPARE(asRgb32(shared.image), asRgb32(threaded.image));
    }

    // An uneven picture Qt's reader would decode a scale larger and shrink: the threaded
    // decoder makes it, busy machine or not, at the scale's own size.
    void unevenPictureDecodedOneWay()
    {
        const QString file = bigJpeg(QSize(2001, 1503));
        QVERIFY(!file.isEmpty());
        const QSize box(500, 376);
        const int eighths = StillReader::jpegScale(QSize(2001, 1503), false, box);
        QCOMPARE(eighths, 2);
        const ParallelJpegDecoder::Result threaded
            = ParallelJpegDecoder::decode(Fixtures::readFile(file), eighths, 1);
        QCOMPARE(int(threaded.outcome), int(ParallelJpegDecoder::Outcome::Decoded));
        const StillReader::Picture shown = readFor(file, box, true);
        QCOMPARE(shown.image.size(), QSize(501, 376));
        QCOMPARE(asRgb32(shown.image), asRgb32(threaded.image));
        // Without the decoder, Qt's reader still gives that size.
        QCOMPARE(readFor(file, box, false).image.size(), QSize(501, 376));
    }

    // A JPEG cut short (an interrupted download) or with damaged data is read as libjpeg reads
    // it, grey where the data ends, but marked damaged with libjpeg's reason, by every path:
    // Qt's reader whole, reduced or as a thumbnail, and the threaded decoder, which leaves such a
    // file to that reader. Cut before its picture data, it holds no picture at all; cut between
    // two scans of a progressive picture, it is damaged though libjpeg meets no bad data, and so
    // it is with bytes skipped before a restart marker, zero bytes too. A whole picture is whole
    // whatever stray bytes libjpeg skips between the segments before its first scan, with zero
    // bytes of padding before its end marker and with no end marker at all, and a note on the
    // headers alone (an unknown JFIF revision) changes nothing. An arithmetic-coded
    // picture is damaged wherever its data ends before its end marker, though libjpeg says
    // nothing of it, and a picture with a component in no scan is damaged whatever its end.
    void damagedJpegOnEveryPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QString>("outcome");
        const struct {
            const char *name;
            StillReader::Reduction reduction;
            QSize box;
            bool crop;
        } paths[] = {
            {"whole", StillReader::Reduction::None, {}, false},
            // 2001 x 1503 at a quarter is uneven: the threaded decoder reads it, however busy
            // the machine is.
            {"reduced", StillReader::Reduction::Cover, QSize(500, 376), false},
            {"thumbnail", StillReader::Reduction::Thumbnail, QSize(128, 128), false},
            // Qt's reader decodes only the rows of the square it is asked for.
            {"square thumbnail", StillReader::Reduction::Thumbnail, QSize(128, 128), true},
        };
        const struct {
            const char *kind;
            const char *damage;
            const char *outcome;
        } files[] = {
            {"baseline", "cut at 60 %", "damaged"},
            {"baseline", "cut after its headers", "no picture"},
            {"baseline", "a marker in its data", "damaged"},
            {"baseline", "a damaged restart interval", "damaged"},
            {"baseline", "a byte before a table marker", "whole"},
            {"baseline", "bytes between two segments", "whole"},
            {"baseline", "a segment longer than its length", "whole"},
            {"baseline", "padded before its end", "whole"},
            {"baseline", "padded before its restart markers", "damaged"},
            {"baseline", "data after its end", "whole"},
            {"baseline", "no end marker", "whole"},
            {"baseline", "JFIF revision 2", "whole"},
            {"progressive", "cut at 60 %", "damaged"},
            {"progressive", "cut after its headers", "no picture"},
            {"progressive", "cut between two scans", "damaged"},
            {"progressive", "padded before its end", "whole"},
            {"progressive", "no end marker", "whole"},
            // libjpeg takes the end of the data for a progressive picture's end; a segment length
            // too short for itself is taken for nothing to skip.
            {"progressive", "its last scan left out", "whole"},
            {"progressive", "its last scan left out; an APP1 segment of length 0", "whole"},
            {"progressive", "its last scan left out; an APP1 segment of length 1", "whole"},
            {"progressive", "its last scan left out; a comment segment of length 0", "whole"},
            {"progressive", "its last scan left out; a comment segment of length 1", "whole"},
            {"progressive", "its last scan left out; a line count segment of length 0", "whole"},
            // The arithmetic decoder takes the end of the data for the end of a scan without a
            // word, and Qt's reader puts an end marker in there.
            {"arithmetic", "cut at 60 %", "damaged"},
            {"arithmetic", "cut after its headers", "no picture"},
            {"arithmetic", "no end marker", "damaged"},
            {"arithmetic", "padded before its end", "whole"},
            {"arithmetic", "an APP1 segment of length 0", "whole"},
            {"arithmetic", "a comment segment of length 1", "whole"},
            {"arithmetic progressive", "cut at 60 %", "damaged"},
            {"arithmetic progressive", "cut after its headers", "no picture"},
            {"arithmetic progressive", "cut inside its last scan", "damaged"},
            {"arithmetic progressive", "padded before its end", "whole"},
            // A component in no scan, with the file's own end marker.
            {"non-interleaved", "its last scan left out", "damaged"},
            {"non-interleaved", "padded before its end", "whole"},
        };
        for (const auto &file : files)
            for (const auto &path : paths)
                QTest::addRow("%s, %s, %s", file.kind, file.damage, path.name)
                    << file.kind << file.damage << int(path.reduction) << path.box << path.crop << file.outcome;
    }
    void damagedJpegOnEveryPath()
    {
        QFETCH(QString, kind);
        QFETCH(QString, damage);
        QFETCH(int, reduction);
        QFETCH(QSize, box);
        QFETCH(bool, crop);
        QFETCH(QString, outcome);
        const QSize size(2001, 1503);
        const QString source = m_dir.filePath(QStringLiteral("whole-") + kind + QStringLiteral(".jpg"));
        if (!QFileInfo::exists(source))
            QVERIFY(Fixtures::writeFile(
                source, Fixtures::encodedJpeg(Fixtures::noisyImage(size.width(), size.height()), kind, 95)));
        const QByteArray whole = Fixtures::readFile(source);
        QVERIFY(whole.size() > (1 << 20));
        const QByteArray bytes = Fixtures::alteredJpeg(whole, damage);
        QVERIFY(!bytes.isEmpty());
        const QString file = m_dir.filePath(QStringLiteral("damaged.jpg"));
        QVERIFY(Fixtures::writeFile(file, bytes));
        StillReader::Request request;
        request.reduction = StillReader::Reduction(reduction);
        request.box = box;
        request.crop = crop;
        request.threaded = true;
        const StillReader::Picture picture = StillReader::read(file, MediaFileInfo(file, MediaKinds()), request);
        if (outcome == QLatin1String("no picture")) {
            QVERIFY(picture.image.isNull());
            QVERIFY(!picture.damaged);
            QVERIFY2(picture.error.contains(QStringLiteral("damaged data")), qPrintable(picture.error));
            return;
        }
        QVERIFY2(!picture.image.isNull(), qPrintable(picture.error));
        QCOMPARE(picture.damaged, outcome == QLatin1String("damaged"));
        // The data ending early, where no bad code or marker out of place tells of it.
        const bool ended = damage == QLatin1String("cut between two scans") || kind.startsWith(QLatin1String("arithmetic"));
        if (picture.damaged)
            QVERIFY2(picture.error.contains(ended ? QStringLiteral("Premature end of JPEG file")
                                                  : QStringLiteral("Corrupt JPEG data")),
                     qPrintable(picture.error));
        else
            QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
        if (request.reduction == StillReader::Reduction::Thumbnail)
            return;
        // The picture's top rows are the file's own.
        const StillReader::Picture intact = StillReader::read(source, MediaFileInfo(source, MediaKinds()), request);
        QVERIFY(!intact.damaged);
        QCOMPARE(picture.image.size(), intact.image.size());
        const QImage shown = asRgb32(picture.image);
        const QImage expected = asRgb32(intact.image);
        // A damaged file's reduced picture is Qt's reader's, which reads an uneven scale a scale
        // larger and shrinks it; a progressive file's first scans stand for the whole picture.
        const bool topRows = (kind == QLatin1String("baseline") || kind == QLatin1String("arithmetic"))
                             && request.reduction == StillReader::Reduction::None;
        // A scan left out leaves a picture of its own.
        const bool sourcePicture = !damage.contains(QLatin1String("left out"));
        const int rows = !sourcePicture ? 0 : outcome == QLatin1String("whole") ? shown.height() : topRows ? shown.height() / 4 : 0;
        for (int y = 0; y < rows; ++y)
            QVERIFY2(std::equal(shown.constScanLine(y), shown.constScanLine(y) + shown.width() * 4,
                                expected.constScanLine(y)),
                     qPrintable(QString::number(y)));
    }

    // A bad Huffman code is damage wherever it falls in the data and whatever reads the file: the
    // picture shows as far as it decodes and is marked damaged with libjpeg's words, on every
    // path a file is read by (whole, reduced, as a thumbnail) and from bytes read earlier. Each
    // change is read as djpeg finds it and moved on by a comment segment, where a reader given a
    // file 4096 bytes at a time would have decoded past it without a word, as one given all the
    // bytes at once does anywhere.
    void badHuffmanCodeOnEveryPath_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("path");
        const char *const paths[] = {"whole", "reduced", "thumbnail", "square thumbnail", "bytes read earlier"};
        for (int change = 0; change < int(std::size(kBadCodes)); ++change)
            for (const bool moved : {false, true})
                for (const char *path : paths)
                    QTest::addRow("%s, %s, %s", kBadCodes[change].name, moved ? "moved on" : "as written", path)
                        << change << moved << QString::fromLatin1(path);
    }
    void badHuffmanCodeOnEveryPath()
    {
        QFETCH(int, change);
        QFETCH(bool, moved);
        QFETCH(QString, path);
        REQUIRE_TOOL("djpeg");
        const BadCode &badCode = kBadCodes[change];
        QByteArray bytes = withBadCode(smallBaseline(), badCode);
        QVERIFY(!bytes.isEmpty());
        const QString file = m_dir.filePath(QStringLiteral("bad-code.jpg"));
        QVERIFY(Fixtures::writeFile(file, bytes));
        // The fixture itself: should the writer's output change, the changes are to be found anew.
        QVERIFY2(djpegMessages(file).contains(QStringLiteral("Corrupt JPEG data: bad Huffman code")),
                 "djpeg finds no bad code in this change any more");
        if (moved) {
            const QByteArray comment = JpegSegments::make(JpegSegments::kComment, QByteArray(badCode.moveBy - 4, 'x'));
            bytes = JpegSegments::withSegmentsAtHead(bytes, comment);
            QVERIFY(Fixtures::writeFile(file, bytes));
        }
        const StillReader::Picture picture = ReadingPaths::read(path, file, bytes);
        if (path != QLatin1String("bytes read earlier"))
            QCOMPARE(picture.reduced, path != QLatin1String("whole"));
        QVERIFY2(!picture.image.isNull(), qPrintable(picture.error));
        QVERIFY(picture.damaged);
        QVERIFY2(picture.error.contains(QStringLiteral("Corrupt JPEG data: bad Huffman code")), qPrintable(picture.error));
    }

    // A JPEG is turned as the picture's own directory in its first EXIF segment says, wherever
    // that segment stands (after an XMP segment too); an orientation in the thumbnail's directory
    // alone is not the picture's. Every path gives the same answer: whole, reduced by Qt's
    // reader or by the threaded decoder, as a thumbnail, and from bytes read earlier.
    void orientationOfTheFirstExifBlock_data()
    {
        QTest::addColumn<QByteArrayList>("segments");
        QTest::addColumn<int>("transformation");
        QTest::addColumn<QString>("path");
        const QByteArray exif = Fixtures::kExifSignature;
        const struct {
            const char *name;
            QByteArrayList segments;
            QImageIOHandler::Transformations transformation;
        } layouts[] = {
            {"EXIF after XMP", {Fixtures::xmpSegmentData(), exif + Fixtures::exifBlock(6)},
             QImageIOHandler::TransformationRotate90},
            {"thumbnail's orientation alone", {exif + Fixtures::exifBlockWithThumbnail(0, 6)},
             QImageIOHandler::TransformationNone},
            {"orientation 6", {exif + Fixtures::exifBlock(6)}, QImageIOHandler::TransformationRotate90},
            {"orientation 7", {exif + Fixtures::exifBlock(7)}, QImageIOHandler::TransformationMirrorAndRotate90},
            {"orientation 8", {exif + Fixtures::exifBlock(8)}, QImageIOHandler::TransformationRotate270},
        };
        const char *const paths[] = {"whole", "reduced", "threaded", "thumbnail", "bytes read earlier"};
        for (const auto &layout : layouts)
            for (const char *path : paths)
                QTest::addRow("%s, %s", layout.name, path)
                    << layout.segments << int(layout.transformation) << QString::fromLatin1(path);
    }
    void orientationOfTheFirstExifBlock()
    {
        QFETCH(QByteArrayList, segments);
        QFETCH(int, transformation);
        QFETCH(QString, path);
        const auto turned = [transformation](QImage image) {
            return *ImageTransforms::applyExifTransform(std::make_unique<QImage>(std::move(image)),
                                                        QImageIOHandler::Transformations(transformation));
        };
        const bool quarterTurn = transformation & QImageIOHandler::TransformationRotate90;
        // The threaded decoder takes a file of a megabyte or more.
        const bool threaded = path == QLatin1String("threaded");
        QByteArray plain;
        if (threaded) {
            const QString big = bigJpeg(QSize(2001, 1503));
            QVERIFY(!big.isEmpty());
            plain = Fixtures::readFile(big);
        } else {
            plain = Fixtures::encoded(Fixtures::patternImage(64, 48), "jpg", 95);
        }
        const QByteArray bytes = Fixtures::withApp1Segments(plain, segments);
        QVERIFY(!bytes.isEmpty());
        const QString file = m_dir.filePath(QStringLiteral("oriented.jpg"));
        QVERIFY(Fixtures::writeFile(file, bytes));
        const MediaFileInfo info(file, MediaKinds());

        if (path == QLatin1String("bytes read earlier") || path == QLatin1String("whole")) {
            StillReader::Picture picture = path == QLatin1String("whole")
                                               ? StillReader::read(file, info, {})
                                               : StillReader::readWhole(bytes, file, info);
            QCOMPARE(picture.orientation, transformation);
            QCOMPARE(picture.storedSize, QSize(64, 48));
            QCOMPARE(picture.fullSize, quarterTurn ? QSize(48, 64) : QSize(64, 48));
            QImage stored;
            QVERIFY(stored.loadFromData(plain, "jpg"));
            QCOMPARE(asRgb32(picture.image), asRgb32(turned(stored)));
            return;
        }
        StillReader::Request request;
        request.threaded = threaded;
        QSize size;
        if (path == QLatin1String("thumbnail")) {
            request.reduction = StillReader::Reduction::Thumbnail;
            request.box = QSize(32, 32);
            size = QSize(32, 24);
        } else {
            // A quarter of the stored size, turned or not.
            request.reduction = StillReader::Reduction::Cover;
            request.box = threaded ? QSize(376, 501) : QSize(16, 16);
            size = threaded ? QSize(501, 376) : QSize(16, 12);
        }
        const StillReader::Picture picture = StillReader::read(file, info, request);
        QCOMPARE(picture.orientation, transformation);
        QCOMPARE(picture.image.size(), quarterTurn ? size.transposed() : size);
        if (threaded) {
            // The threaded decoder takes the file with its segments, and its picture is turned.
            ParallelJpegDecoder::Result decoded = ParallelJpegDecoder::decode(bytes, 2, 2);
            QCOMPARE(int(decoded.outcome), int(ParallelJpegDecoder::Outcome::Decoded));
            QCOMPARE(asRgb32(picture.image), asRgb32(turned(std::move(decoded.image))));
        }
    }

    // The threaded decoder, with a Huffman decoder of its own, refuses each of those files at
    // every scale, so that Qt's reader reads it and judges the damage.
    // A TIFF of 16-bit samples stored apart (one plane per sample), which Qt's own reader puts
    // together wrongly, reads as the picture it holds: from the file, from bytes read earlier,
    // and reduced.
    void tiffSamplesApartReadAsStored_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QString>("compression");
        QTest::newRow("RGB, none") << false << "none";
        QTest::newRow("RGB, LZW") << false << "lzw";
        QTest::newRow("RGB and alpha, Deflate") << true << "zip";
    }
    void tiffSamplesApartReadAsStored()
    {
        QFETCH(bool, alpha);
        QFETCH(QString, compression);
        // Every sample of its own 16-bit value, none a byte repeated.
        QImage picture(37, 23, alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, QColor::fromRgba64(quint16(x * 1771 + 3), quint16(y * 2801 + 5),
                                                               quint16((x + y) * 997 + 7),
                                                               alpha ? quint16(40000 + x * 300 + y) : 0xffff));
        }
        const QString png = m_dir.filePath(QStringLiteral("apart.png"));
        const QString file = m_dir.filePath(QStringLiteral("apart-%1.tif").arg(compression));
        QVERIFY(picture.save(png));
        QVERIFY(Fixtures::runTool(QStringLiteral("convert"),
                                  {png, QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("-interlace"),
                                   QStringLiteral("plane"), QStringLiteral("-compress"), compression, file}));
        const MediaFileInfo info(file, MediaKinds());
        const QImage expected = picture.convertToFormat(QImage::Format_RGBA64);
        const StillReader::Picture whole = StillReader::read(file, info, {});
        QVERIFY2(!whole.image.isNull(), qPrintable(whole.error));
        QCOMPARE(whole.image.convertToFormat(QImage::Format_RGBA64), expected);
        const StillReader::Picture fromBytes = StillReader::readWhole(Fixtures::readFile(file), file, info);
        QCOMPARE(fromBytes.image.convertToFormat(QImage::Format_RGBA64), expected);
        const StillReader::Picture reduced = readFor(file, QSize(18, 11), false);
        QVERIFY(!reduced.image.isNull());
        QVERIFY(reduced.image.width() <= picture.width());
    }

    void badHuffmanCodeFailsTheThreadedDecoder_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("eighths");
        for (int change = 0; change < int(std::size(kBadCodes)); ++change)
            for (const int eighths : {1, 2, 4})
                QTest::addRow("%s, %d/8", kBadCodes[change].name, eighths) << change << eighths;
    }
    void badHuffmanCodeFailsTheThreadedDecoder()
    {
        QFETCH(int, change);
        QFETCH(int, eighths);
        const QByteArray whole = smallBaseline();
        QCOMPARE(int(ParallelJpegDecoder::decode(whole, eighths, 2).outcome), int(ParallelJpegDecoder::Outcome::Decoded));
        const QByteArray bytes = withBadCode(whole, kBadCodes[change]);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(int(ParallelJpegDecoder::decode(bytes, eighths, 2).outcome), int(ParallelJpegDecoder::Outcome::Failed));
    }

    // libjpeg holds a progressive picture's coefficients whole while it reads the scans: that
    // block comes from the program's huge-page memory, whichever reader asks, and every such
    // block is given back once the read is over, a read that fails half-way included.
    void progressiveJpegWorksInMappedMemory()
    {
        const QString file = progressiveJpeg();
        QVERIFY(!file.isEmpty());
        const QString cut = m_dir.filePath(QStringLiteral("progressive-cut.jpg"));
        QFile whole(file);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile part(cut);
        QVERIFY(part.open(QIODevice::WriteOnly));
        QVERIFY(part.write(whole.read(whole.size() * 2 / 3)) > 0);
        part.close();

        const size_t before = JpegLargeMemory::mappedSoFar();
        const StillReader::Picture reduced = readFor(file, QSize(600, 450), true);
        QCOMPARE(reduced.image.size(), QSize(600, 450));
        QVERIFY(JpegLargeMemory::mappedSoFar() > before);
        QCOMPARE(JpegLargeMemory::mappedHeld(), size_t(0));

        StillReader::Request request;
        request.reduction = StillReader::Reduction::None;
        const StillReader::Picture full = StillReader::read(file, MediaFileInfo(file, MediaKinds()), request);
        QCOMPARE(full.image.size(), QSize(2400, 1800));
        QCOMPARE(JpegLargeMemory::mappedHeld(), size_t(0));
        // The same picture as libjpeg gives in its own memory: djpeg is another process.
        QVERIFY(Fixtures::runTool("djpeg", {"-outfile", m_dir.filePath("progressive.ppm"), file}));
        QCOMPARE(asRgb32(full.image), asRgb32(QImage(m_dir.filePath("progressive.ppm"))));

        const size_t beforeCut = JpegLargeMemory::mappedSoFar();
        StillReader::read(cut, MediaFileInfo(cut, MediaKinds()), request);
        QVERIFY(JpegLargeMemory::mappedSoFar() > beforeCut);
        QCOMPARE(JpegLargeMemory::mappedHeld(), size_t(0));
    }

    // Memory running out while a block from huge pages is recorded reaches libjpeg as any
    // allocation that fails does: a null block, which it reports through its own error handling
    // as out of memory. Nothing is thrown through libjpeg, the block is not kept, and the next
    // read has its memory again.
    void aBlockWithoutMemoryForItsRecordFailsTheRead()
    {
        const QString file = progressiveJpeg();
        QVERIFY(!file.isEmpty());
        const size_t before = JpegLargeMemory::mappedSoFar();
        {
            JpegLargeMemory::setRecordFails(true);
            const auto recordAgain = qScopeGuard([] { JpegLargeMemory::setRecordFails(false); });
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Insufficient memory")));
            QVERIFY(QImageReader(file, "jpg").read().isNull());
            QCOMPARE(JpegLargeMemory::mappedSoFar(), before);
            QCOMPARE(JpegLargeMemory::mappedHeld(), size_t(0));
        }
        QCOMPARE(QImageReader(file, "jpg").read().size(), QSize(2400, 1800));
        QVERIFY(JpegLargeMemory::mappedSoFar() > before);
    }
};

LUMENO_TEST(StillReaderTest)
#include "stillreadertest.moc"
