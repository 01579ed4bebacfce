#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include "imageformats/heif/qheifhandler.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The top half red, the bottom half blue: a turn or a mirror shows.
QImage halves(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(220, 20, 20));
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(20, 20, 220));
    return image;
}

bool reddish(QRgb c) { return qRed(c) > 150 && qBlue(c) < 100; }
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
