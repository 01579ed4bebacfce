#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/editgeometry.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpeg/jpegtransform.h"
#include "model/media/mediakinds.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <memory>

namespace {

// An uncompressed grey TIFF with its directory ahead of the pixels, rowsPerStrip rows to a
// strip: cut short, it still says what it holds, as a scanner's file does.
QByteArray greyTiff(const QImage &grey, int rowsPerStrip)
{
    const int width = grey.width();
    const int height = grey.height();
    const int strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    QByteArray out;
    const auto u16 = [&out](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        out.append(bytes, 2);
    };
    const auto u32 = [&out](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    };
    out.append("II*\0", 4);
    u32(8);
    constexpr int kEntries = 9;
    const quint32 offsetsAt = 8 + 2 + kEntries * 12 + 4;
    const quint32 countsAt = offsetsAt + 4 * strips;
    const quint32 dataAt = countsAt + 4 * strips;
    const auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        u16(tag);
        u16(type);
        u32(count);
        if (type == 3 && count == 1) {
            u16(quint16(value));
            u16(0);
        } else {
            u32(value);
        }
    };
    u16(kEntries);
    entry(256, 3, 1, quint32(width));
    entry(257, 3, 1, quint32(height));
    entry(258, 3, 1, 8);             // bits per sample
    entry(259, 3, 1, 1);             // no compression
    entry(262, 3, 1, 1);             // black is zero
    entry(273, 4, quint32(strips), offsetsAt);
    entry(277, 3, 1, 1);             // samples per pixel
    entry(278, 3, 1, quint32(rowsPerStrip));
    entry(279, 4, quint32(strips), countsAt);
    u32(0);
    for (int s = 0; s < strips; ++s)
        u32(dataAt + quint32(s * rowsPerStrip * width));
    for (int s = 0; s < strips; ++s)
        u32(quint32(std::min(rowsPerStrip, height - s * rowsPerStrip) * width));
    for (int y = 0; y < height; ++y)
        out.append(reinterpret_cast<const char *>(grey.constScanLine(y)), width);
    return out;
}

// A picture with no black pixel, so that any row decoded shows.
QImage greyPicture(QSize size)
{
    QImage grey(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            grey.scanLine(y)[x] = uchar(1 + (x * 3 + y * 5) % 250);
    return grey;
}

// A file's pixels as a reader decodes them, not turned by their orientation.
QImage storedPixels(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace

// A file cut short (an interrupted download) or damaged part way shows the part that decoded,
// marked damaged; such a picture is never edited or saved. A file that yields no pixels has no
// picture, and says why.
class DamagedPictureTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    static std::shared_ptr<ImageStatic> load(const QString &file)
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::build(file, MediaKinds()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
    }
    void cleanupTestCase() { m_settings.reset(); }

    // What stands where the data ends: nothing decoded (black), or libjpeg's patch, blocks of
    // no detail (grey).
    void partShownAndMarked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<QImage>("source");
        QTest::addColumn<uint>("missing");
        const QImage colour = Fixtures::noisyImage(400, 300);
        QTest::newRow("png") << "cut.png" << Fixtures::encoded(colour, "png") << colour << uint(qRgb(0, 0, 0));
        const QImage grey = greyPicture(QSize(200, 100));
        QTest::newRow("tiff, a row to a strip") << "cut.tif" << greyTiff(grey, 1) << grey << uint(qRgb(0, 0, 0));
        QTest::newRow("tiff, eight rows to a strip") << "cut8.tif" << greyTiff(grey, 8) << grey << uint(qRgb(0, 0, 0));
        const QByteArray jpeg = Fixtures::encoded(colour, "jpg", 90);
        QTest::newRow("jpeg") << "cut.jpg" << jpeg << QImage::fromData(jpeg, "jpg") << uint(qRgb(128, 128, 128));
    }
    void partShownAndMarked()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, whole);
        QFETCH(QImage, source);
        QFETCH(uint, missing);
        const QString file = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(file, whole.left(whole.size() * 2 / 3)));
        const auto document = load(file);
        QVERIFY(document && document->isLoaded());
        QVERIFY(document->isDamaged());
        QVERIFY2(document->loadError().isEmpty(), qPrintable(document->loadError()));
        QCOMPARE(document->size(), source.size());
        const QImage shown = document->shownImage()->convertToFormat(QImage::Format_RGB32);
        const QImage expected = source.convertToFormat(QImage::Format_RGB32);
        // The top rows are the picture's, the last is not there.
        for (int y = 0; y < source.height() / 4; ++y)
            QVERIFY2(std::equal(shown.constScanLine(y), shown.constScanLine(y) + shown.width() * 4,
                                expected.constScanLine(y)),
                     qPrintable(QString::number(y)));
        QCOMPARE(shown.pixel(0, source.height() - 1), QRgb(missing));
        QVERIFY(!document->createPixmap()->isNull());

        // Neither edited nor saved, here or elsewhere.
        QVERIFY(!document->setEditedImage(std::make_unique<QImage>(source.mirrored())));
        QVERIFY(!document->isEdited());
        const QString copy = m_dir.filePath(QStringLiteral("copy-") + name);
        QVERIFY(!document->save(copy));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!document->save());
        QCOMPARE(Fixtures::readFile(file), whole.left(whole.size() * 2 / 3));
    }

    // A picture shown reduced whose file is cut short afterwards: the full picture, made for a
    // save under another name or format, is the first to find the damage, and nothing is
    // written.
    void fullPictureFindsTheDamage_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::newRow("as PNG") << "copy.png";
        QTest::newRow("as JPEG") << "copy.jpg";
    }
    void fullPictureFindsTheDamage()
    {
        QFETCH(QString, copy);
        const QString file = m_dir.filePath(QStringLiteral("shown-reduced.jpg"));
        const QByteArray whole = Fixtures::encoded(Fixtures::noisyImage(1600, 1200), "jpg", 90);
        QVERIFY(Fixtures::writeFile(file, whole));
        auto document = std::dynamic_pointer_cast<ImageStatic>(
            ImageCreator::buildShown(file, MediaKinds(), QSize(400, 300)));
        QVERIFY(document && document->isReduced());
        QVERIFY(!document->isDamaged());
        QVERIFY(Fixtures::writeFile(file, whole.left(whole.size() * 6 / 10)));
        const QString target = m_dir.filePath(copy);
        QVERIFY(!document->save(target));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(document->isDamaged());
        QVERIFY(!document->save());
        QCOMPARE(Fixtures::readFile(file), whole.left(whole.size() * 6 / 10));
    }

    // A whole JPEG opens whole and turns as jpegtran turns it, whatever stray bytes libjpeg
    // skips between the segments before its first scan, with zero bytes of padding before its
    // end marker and with no end marker at all, an arithmetic-coded one included. Bytes skipped
    // before a restart marker are damage, zero bytes too. A
    // damaged one, a progressive picture cut between two scans, an arithmetic-coded one whose
    // data ends before its end marker and one with a component in no scan included, is neither
    // turned in the document nor by the lossless turn itself, and its file stays as it was.
    void turnsOnlyWholeJpegs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("alteration");
        QTest::addColumn<bool>("whole");
        for (const char *alteration :
             {"a byte before a table marker", "bytes between two segments", "a segment longer than its length",
              "padded before its end", "data after its end", "no end marker"})
            QTest::addRow("baseline, %s", alteration) << "baseline" << alteration << true;
        for (const char *alteration : {"padded before its end", "no end marker"})
            QTest::addRow("progressive, %s", alteration) << "progressive" << alteration << true;
        for (const char *alteration : {"padded before its end", "an APP1 segment of length 0"})
            QTest::addRow("arithmetic, %s", alteration) << "arithmetic" << alteration << true;
        QTest::newRow("arithmetic progressive, padded before its end")
            << "arithmetic progressive" << "padded before its end" << true;
        for (const char *alteration :
             {"cut at 60 %", "cut after its headers", "a marker in its data", "a damaged restart interval",
              "padded before its restart markers"})
            QTest::addRow("baseline, %s", alteration) << "baseline" << alteration << false;
        for (const char *alteration : {"cut at 60 %", "cut between two scans"})
            QTest::addRow("progressive, %s", alteration) << "progressive" << alteration << false;
        for (const char *alteration : {"cut at 60 %", "cut after its headers", "no end marker"})
            QTest::addRow("arithmetic, %s", alteration) << "arithmetic" << alteration << false;
        QTest::newRow("arithmetic progressive, cut inside its last scan")
            << "arithmetic progressive" << "cut inside its last scan" << false;
        QTest::newRow("non-interleaved, its last scan left out")
            << "non-interleaved" << "its last scan left out" << false;
    }
    void turnsOnlyWholeJpegs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, alteration);
        QFETCH(bool, whole);
        // Whole blocks of 4:2:0, so that jpegtran turns every one.
        const QByteArray source = Fixtures::encodedJpeg(Fixtures::noisyImage(320, 240), kind);
        const QByteArray bytes = Fixtures::alteredJpeg(source, alteration);
        QVERIFY(!bytes.isEmpty());
        const QString file = m_dir.filePath(QStringLiteral("turned.jpg"));
        QVERIFY(Fixtures::writeFile(file, bytes));
        const auto document = load(file);
        QVERIFY(document && document->isLoaded());
        const auto turned = [&] {
            return std::unique_ptr<QImage>(ImageTransforms::rotateImage(document->currentImage(), 90));
        };
        const EditGeometry::Step turn{EditGeometry::Step::Kind::RotateRight, {}};
        if (!whole) {
            QVERIFY(document->isDamaged() || document->size().isEmpty());
            QVERIFY(!document->currentImage() || !document->setEditedImage(turned(), turn));
            QVERIFY(!document->save());
            QCOMPARE(Fixtures::readFile(file), bytes);
            const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(bytes);
            if (layout) {
                EditGeometry geometry(layout->size, 0);
                geometry.apply(turn);
                const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(*layout, geometry);
                QVERIFY(plan);
                QVERIFY(JpegTransform::apply(bytes, *layout, *plan).isEmpty());
            }
            return;
        }
        QVERIFY(!document->isDamaged());
        QVERIFY2(document->loadError().isEmpty(), qPrintable(document->loadError()));
        // jpegtran's turn of the file as written, with the same blocks (jpegtran warns of the
        // stray bytes with a failing exit code, though it turns the file all the same).
        const QString clean = m_dir.filePath(QStringLiteral("clean.jpg"));
        const QString peer = m_dir.filePath(QStringLiteral("peer.jpg"));
        QVERIFY(Fixtures::writeFile(clean, source));
        QVERIFY(Fixtures::runTool(QStringLiteral("jpegtran"),
                                  {QStringLiteral("-rotate"), QStringLiteral("90"), QStringLiteral("-outfile"), peer, clean}));
        QVERIFY(document->setEditedImage(turned(), turn));
        QVERIFY(document->save());
        const QImage ours = storedPixels(file);
        QVERIFY(!ours.isNull());
        QCOMPARE(ours, storedPixels(peer));
    }

    // Cut before any pixel: no picture, not marked damaged, with the reason.
    void nothingDecodedIsNoPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray png = Fixtures::encoded(Fixtures::noisyImage(400, 300), "png");
        // The signature and the header chunk alone.
        QTest::newRow("png header only") << "header.png" << png.left(8 + 25);
        const QByteArray jpeg = Fixtures::encoded(Fixtures::noisyImage(400, 300), "jpg", 90);
        QTest::newRow("jpeg headers only") << "headers.jpg" << jpeg.left(Fixtures::jpegScanDataStart(jpeg));
        const QByteArray arithmetic = Fixtures::encodedJpeg(Fixtures::noisyImage(400, 300), "arithmetic");
        QTest::newRow("arithmetic jpeg headers only")
            << "arithmetic.jpg" << arithmetic.left(Fixtures::jpegScanDataStart(arithmetic));
        const QByteArray tiff = greyTiff(greyPicture(QSize(200, 100)), 8);
        QTest::newRow("tiff directory only") << "directory.tif" << tiff.left(8 + 2 + 9 * 12 + 4 + 8 * 13);
    }
    void nothingDecodedIsNoPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString file = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(file, bytes));
        const auto document = load(file);
        QVERIFY(document && document->isLoaded());
        QVERIFY(!document->isDamaged());
        QVERIFY(!document->loadError().isEmpty());
        QVERIFY(document->size().isEmpty());
    }
};

LUMENO_TEST(DamagedPictureTest)
#include "damagedpicturetest.moc"
