#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include "imageformats/heif/qheifhandler.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The top half red (or top), the bottom half blue (or bottom): a turn or a mirror shows.
QImage halves(int w, int h, QRgb top = qRgb(220, 20, 20), QRgb bottom = qRgb(20, 20, 220))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(top);
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, bottom);
    return image;
}

bool reddish(QRgb c) { return qRed(c) > 150 && qBlue(c) < 100 && qGreen(c) < 100; }
bool greenish(QRgb c) { return qGreen(c) > 150 && qRed(c) < 100; }
bool bluish(QRgb c) { return qBlue(c) > 150 && qRed(c) < 100; }

} // namespace

class HeifHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void brands_data()
    {
        QTest::addColumn<QByteArray>("brand");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("mif1") << QByteArray("mif1") << QByteArray("heif");
        QTest::newRow("msf1") << QByteArray("msf1") << QByteArray("heifs");
        QTest::newRow("heic") << QByteArray("heic") << QByteArray("heic");
        QTest::newRow("heix") << QByteArray("heix") << QByteArray("heic");
        QTest::newRow("hevc") << QByteArray("hevc") << QByteArray("heics");
        QTest::newRow("hevx") << QByteArray("hevx") << QByteArray("heics");
        QTest::newRow("avif") << QByteArray("avif") << QByteArray();
        QTest::newRow("jpeg") << QByteArray("jpeg") << QByteArray();
    }

    void brands()
    {
        QFETCH(QByteArray, brand);
        QFETCH(QByteArray, format);
        QBuffer buffer;
        buffer.setData(QByteArray("\0\0\0\x18" "ftyp", 8) + brand + QByteArray(12, '\0'));
        buffer.open(QIODevice::ReadOnly);
        QHeifHandler handler;
        handler.setDevice(&buffer);
        handler.setFormat("hif");
        QCOMPARE(handler.canRead(), !format.isEmpty());
        if (!format.isEmpty())
            QCOMPARE(handler.format(), format);
        QCOMPARE(buffer.pos(), 0);
    }

    // heif-enc makes the file from a PNG; the suffix "hif" reaches the plugin by its key.
    void encodedFileDecodes()
    {
        REQUIRE_TOOL("heif-enc");
        const QString png = m_dir.filePath("in.png");
        QVERIFY(halves(64, 48).save(png));
        const QString heic = m_dir.filePath("out.hif");
        QVERIFY(Fixtures::runTool("heif-enc", {"-q", "90", png, "-o", heic}));
        QImageReader reader(heic);
        QCOMPARE(reader.size(), QSize(64, 48));
        QCOMPARE(reader.imageCount(), 1);
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(64, 48));
        QVERIFY(reddish(image.pixel(32, 5)));
        QVERIFY(bluish(image.pixel(32, 43)));
    }

    // libheif turns the picture by the file's own rotation box; the EXIF orientation the file
    // also carries says the same, and the handler does not offer it on top: turned once.
    void rotationAppliedOnce()
    {
        const QString heic = m_dir.filePath("turned.heic");
        QVERIFY(Fixtures::writeFile(heic, FormatFixtures::heif({halves(64, 48)}, 6, 6)));
        QImageReader reader(heic);
        QVERIFY(!reader.supportsOption(QImageIOHandler::ImageTransformation));
        QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(48, 64));
        // Red was on top; a quarter turn clockwise puts it on the right.
        QVERIFY(reddish(image.pixel(43, 32)));
        QVERIFY(bluish(image.pixel(4, 32)));
    }

    // A scaled read that the primary's thumbnail covers, in the primary's shape as shown,
    // decodes the thumbnail (green on top, yellow below) instead of the primary (red on top,
    // blue below); the description names the largest such read.
    void thumbnailStandsInForAScaledRead_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("thumbnailOrientation"); // 0: the primary's
        QTest::addColumn<QSize>("thumbnail");          // as stored; invalid for none
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<bool>("usesThumbnail");
        QTest::addColumn<QString>("reach");
        QTest::newRow("covered") << 1 << 0 << QSize(32, 24) << QSize(16, 12) << true << "32x24";
        QTest::newRow("the thumbnail's own size") << 1 << 0 << QSize(32, 24) << QSize(32, 24)
                                                  << true << "32x24";
        QTest::newRow("larger than the thumbnail") << 1 << 0 << QSize(32, 24) << QSize(48, 36)
                                                   << false << "32x24";
        QTest::newRow("no request") << 1 << 0 << QSize(32, 24) << QSize() << false << "32x24";
        QTest::newRow("no thumbnail") << 1 << 0 << QSize() << QSize(16, 12) << false << "";
        QTest::newRow("another shape") << 1 << 0 << QSize(32, 32) << QSize(16, 12) << false
                                       << "8x6";
        // Turned by its own boxes like the primary: upright 24 x 32.
        QTest::newRow("both turned") << 6 << 0 << QSize(32, 24) << QSize(12, 16) << true
                                     << "24x32";
        // Stored without the primary's quarter turn, it shows in another shape: the shapes part
        // by two pixels at 2 x 3 already.
        QTest::newRow("thumbnail not turned") << 6 << 1 << QSize(32, 24) << QSize(12, 16)
                                              << false << "2x3";
    }

    void thumbnailStandsInForAScaledRead()
    {
        QFETCH(int, orientation);
        QFETCH(int, thumbnailOrientation);
        QFETCH(QSize, thumbnail);
        QFETCH(QSize, scaled);
        QFETCH(bool, usesThumbnail);
        QFETCH(QString, reach);
        FormatFixtures::HeifThumbnail small;
        if (thumbnail.isValid()) {
            small.picture = halves(thumbnail.width() * 2, thumbnail.height() * 2,
                                   qRgb(20, 220, 20), qRgb(230, 230, 20));
            small.box = qMax(thumbnail.width(), thumbnail.height());
            small.orientation = thumbnailOrientation;
        }
        const QByteArray bytes = FormatFixtures::heif({halves(64, 48)}, orientation, 0, small);
        QVERIFY(!bytes.isEmpty());
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "heic");
        QCOMPARE(reader.imageCount(), 1);
        QCOMPARE(reader.text(QStringLiteral("ReducedReadSize")), reach);
        const QSize full = orientation == 6 ? QSize(48, 64) : QSize(64, 48);
        QCOMPARE(reader.size(), full);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
        const QImage image = reader.read();
        QCOMPARE(image.size(), scaled.isValid() ? scaled : full);
        // Where the primary's top half is shown: on top, or on the right after a turn.
        const QPoint top = orientation == 6 ? QPoint(image.width() * 3 / 4, image.height() / 2)
                                            : QPoint(image.width() / 2, image.height() / 4);
        const QRgb shown = image.pixel(top);
        QVERIFY2(usesThumbnail ? greenish(shown) : reddish(shown),
                 qPrintable(QColor(shown).name()));
        QVERIFY(image.text(QStringLiteral("ReducedReadSize")).isEmpty());
    }

    void multipleImagesStartAtThePrimary()
    {
        REQUIRE_TOOL("heif-enc");
        const QString first = m_dir.filePath("a.png");
        const QString second = m_dir.filePath("b.png");
        QVERIFY(Fixtures::solidImage(64, 64, Qt::red).save(first));
        QVERIFY(Fixtures::solidImage(64, 64, Qt::blue).save(second));
        const QString heic = m_dir.filePath("two.heic");
        QVERIFY(Fixtures::runTool("heif-enc", {"-q", "90", first, second, "-o", heic}));
        QImageReader reader(heic);
        QCOMPARE(reader.imageCount(), 2);
        QVERIFY(reddish(reader.read().pixel(5, 5)));
        QVERIFY(reader.jumpToImage(1));
        QVERIFY(bluish(reader.read().pixel(5, 5)));
        QVERIFY(!reader.jumpToImage(2));
    }

    void stateBeforeAnyRead()
    {
        QHeifHandler handler;
        QCOMPARE(handler.currentImageNumber(), -1);
        QVERIFY(!handler.jumpToNextImage());
        QCOMPARE(handler.imageCount(), 0);
        QCOMPARE(handler.loopCount(), -1);
        QCOMPARE(handler.nextImageDelay(), 100);
    }

    void qualityOption_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("in range") << QVariant(80) << true;
        QTest::newRow("above 100") << QVariant(101) << false;
        QTest::newRow("negative") << QVariant(-1) << false;
        QTest::newRow("not a number") << QVariant("high") << false;
    }

    // Quality only matters to writing; what is kept shows in the file written at it.
    void qualityOption()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, taken);
        const QImage source = Fixtures::patternImage(64, 64);
        const auto encodedSize = [&source](const QVariant &quality) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QHeifHandler handler;
            handler.setDevice(&buffer);
            if (quality.isValid())
                handler.setOption(QImageIOHandler::Quality, quality);
            return handler.write(source) ? bytes.size() : -1;
        };
        const qsizetype atDefault = encodedSize({});
        const qsizetype atValue = encodedSize(value);
        if (atDefault < 0)
            QSKIP("this libheif has no HEVC encoder: writing fails as it should");
        QCOMPARE(atValue != atDefault, taken);
    }

private:
    QTemporaryDir m_dir;
};

LUMENO_TEST(HeifHandlerTest)
#include "heifhandlertest.moc"
