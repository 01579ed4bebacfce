#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include "imageformats/raw/qrawplugin.h"
#include "imageformats/raw/rawiohandler.h"

#include <QBuffer>
#include <QImageReader>
#include <QScopeGuard>
#include <QTest>
#include <QTransform>

namespace {

// A preview whose left half is red and right half blue, so a turn shows.
QImage twoColourPreview(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// The turn and mirror an EXIF orientation (1 to 8) stands for, from stored to upright.
QTransform exifTransform(int orientation)
{
    switch (orientation) {
    case 2: return QTransform::fromScale(-1, 1);
    case 3: return QTransform().rotate(180);
    case 4: return QTransform::fromScale(1, -1);
    case 5: return QTransform(0, 1, 1, 0, 0, 0);
    case 6: return QTransform().rotate(90);
    case 7: return QTransform(0, -1, -1, 0, 0, 0);
    case 8: return QTransform().rotate(270);
    default: return {};
    }
}

QImage withoutRed(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, result.pixel(x, y) & 0xff00ffffu);
    return result;
}

// Makes the first Huffman table of the JPEG inside bytes impossible (three codes of one bit)
// without changing its length, so that the header reads and the picture does not decode.
bool spoilHuffmanTable(QByteArray &bytes)
{
    const qsizetype table = bytes.indexOf(QByteArray("\xff\xc4", 2));
    if (table < 0 || table + 5 + 16 > bytes.size())
        return false;
    char *counts = bytes.data() + table + 5; // after the marker, the length and the class byte
    const int total = counts[0] + counts[1] + counts[2];
    counts[0] = 3;
    counts[1] = 0;
    counts[2] = char(total - 3);
    return total >= 3;
}

bool isGrey(QRgb c) { return qAbs(qRed(c) - qGreen(c)) < 40 && qAbs(qBlue(c) - qGreen(c)) < 40; }

struct ReadResult
{
    QImage image;
    QSize size;
};

// The largest read the reader of bytes names as coming from the camera's preview.
QString reducedReadSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "dng").text(QStringLiteral("ReducedReadSize"));
}

ReadResult readDng(const QByteArray &bytes, QSize scaled = QSize())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "dng");
    ReadResult result;
    result.size = reader.size();
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    result.image = reader.read();
    return result;
}

} // namespace

class RawIOHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void developsTheRawData()
    {
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(16, 12);
        const ReadResult result = readDng(FormatFixtures::dng(recipe));
        QCOMPARE(result.size, QSize(64, 48));
        QCOMPARE(result.image.size(), QSize(64, 48));
        QCOMPARE(result.image.format(), QImage::Format_RGB32);
        // Flat grey sensor data develops to a flat neutral picture, not the preview.
        const QRgb centre = result.image.pixel(32, 24);
        QVERIFY2(isGrey(centre) && qGreen(centre) > 30, qPrintable(QColor(centre).name()));
    }

    // The size told before reading is the developed picture's, upright, also where the camera's
    // pixels are not square and the development stretches them.
    void sizeIsTheDevelopedSize_data()
    {
        QTest::addColumn<QSize>("pixelScale");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("square pixels") << QSize(1, 1) << 1 << QSize(64, 48);
        QTest::newRow("wide pixels") << QSize(2, 1) << 1 << QSize(128, 48);
        QTest::newRow("tall pixels") << QSize(1, 2) << 1 << QSize(64, 96);
        QTest::newRow("wide pixels, turned") << QSize(2, 1) << 6 << QSize(48, 128);
    }

    void sizeIsTheDevelopedSize()
    {
        QFETCH(QSize, pixelScale);
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        FormatFixtures::DngRecipe recipe;
        recipe.pixelScale = pixelScale;
        recipe.orientation = quint16(orientation);
        const ReadResult result = readDng(FormatFixtures::dng(recipe));
        QCOMPARE(result.size, size);
        QCOMPARE(result.image.size(), size);
    }

    // The developed colours keep their order: sensor data with strong red samples develops with
    // red the strongest channel (the camera matrix mixes in the others: here #ffc3e4).
    void developedColourOrder()
    {
        FormatFixtures::DngRecipe recipe;
        recipe.rawValue = 200;
        recipe.redSiteValue = 1500;
        const ReadResult result = readDng(FormatFixtures::dng(recipe));
        QCOMPARE(result.image.format(), QImage::Format_RGB32);
        const QRgb centre = result.image.pixel(32, 24);
        QVERIFY2(qRed(centre) > qBlue(centre) + 15 && qRed(centre) > qGreen(centre) + 30,
                 qPrintable(QColor(centre).name()));
        QCOMPARE(qAlpha(centre), 255);
    }

    // The preview serves a scaled read it covers in the picture's own shape, compared in upright
    // sizes: with a quarter turn the 32 x 24 preview is 24 x 32 upright. The description names
    // the largest such read.
    void previewChoice_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("preview"); // as stored
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<bool>("usesPreview");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reach");
        QTest::newRow("covered") << 1 << QSize(32, 24) << QSize(16, 12) << true << QSize(64, 48)
                                 << "32x24";
        QTest::newRow("the preview's own size") << 1 << QSize(32, 24) << QSize(32, 24) << true
                                                << QSize(64, 48) << "32x24";
        QTest::newRow("no request") << 1 << QSize(32, 24) << QSize() << false << QSize(64, 48)
                                    << "32x24";
        QTest::newRow("larger than the preview") << 1 << QSize(32, 24) << QSize(40, 30) << false
                                                 << QSize(64, 48) << "32x24";
        QTest::newRow("turned: covered upright") << 6 << QSize(32, 24) << QSize(12, 16) << true
                                                 << QSize(48, 64) << "24x32";
        QTest::newRow("turned: wider than the preview upright")
            << 6 << QSize(32, 24) << QSize(30, 40) << false << QSize(48, 64) << "24x32";
        // Taller than asked but narrower: never stretched up.
        QTest::newRow("turned: one side covered") << 6 << QSize(32, 24) << QSize(30, 20) << false
                                                  << QSize(48, 64) << "24x32";
        // A pixel off the picture's shape: stretched by less than a pixel at the size read.
        QTest::newRow("nearly the shape") << 1 << QSize(32, 25) << QSize(16, 12) << true
                                          << QSize(64, 48) << "32x24";
        // Square against 4:3: the shapes part by two pixels already at 8 x 6.
        QTest::newRow("another shape") << 1 << QSize(32, 32) << QSize(16, 12) << false
                                       << QSize(64, 48) << "8x6";
        QTest::newRow("no preview") << 1 << QSize() << QSize(16, 12) << false << QSize(64, 48)
                                    << "";
    }

    void previewChoice()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, preview);
        QFETCH(QSize, scaled);
        QFETCH(bool, usesPreview);
        QFETCH(QSize, size);
        QFETCH(QString, reach);
        for (const bool jpeg : {false, true}) {
            FormatFixtures::DngRecipe recipe;
            if (preview.isValid())
                recipe.preview = twoColourPreview(preview.width(), preview.height());
            recipe.jpegPreview = jpeg;
            recipe.orientation = quint16(orientation);
            const QByteArray bytes = FormatFixtures::dng(recipe);
            QCOMPARE(reducedReadSize(bytes), reach);
            const ReadResult result = readDng(bytes, scaled);
            QCOMPARE(result.size, size);
            QCOMPARE(result.image.size(), scaled.isValid() ? scaled : size);
            const QRgb centre = result.image.pixel(result.image.width() / 2 - 1,
                                                   result.image.height() / 2 - 1);
            QVERIFY2(!isGrey(centre) == usesPreview, jpeg ? "JPEG preview" : "bitmap preview");
            // What the reader tells is not carried into the picture.
            QVERIFY(result.image.text(QStringLiteral("ReducedReadSize")).isEmpty());
        }
    }

    // The preview and the developed picture are turned alike, for every orientation the camera
    // records: the quarters of the sensor and of the preview come out in the same places.
    void previewTurnedLikeTheDevelopment_data()
    {
        QTest::addColumn<int>("orientation");
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::newRow(qPrintable(QString::number(orientation))) << orientation;
    }

    void previewTurnedLikeTheDevelopment()
    {
        QFETCH(int, orientation);
        for (const bool jpeg : {false, true}) {
            FormatFixtures::DngRecipe recipe;
            recipe.rawSize = QSize(96, 64);
            recipe.sensor = FormatFixtures::quarters(recipe.rawSize);
            recipe.preview = withoutRed(FormatFixtures::quarters(QSize(48, 32)));
            recipe.jpegPreview = jpeg;
            recipe.orientation = quint16(orientation);
            const QByteArray bytes = FormatFixtures::dng(recipe);
            const ReadResult developed = readDng(bytes);
            const bool turned = orientation >= 5;
            QCOMPARE(developed.size, turned ? QSize(64, 96) : QSize(96, 64));
            QCOMPARE(developed.image.size(), developed.size);
            const QSize half = developed.size / 2;
            const ReadResult preview = readDng(bytes, half);
            QCOMPARE(preview.image.size(), half);
            // The preview, not the development: it has no red.
            QVERIFY(qRed(preview.image.pixel(half.width() / 4, half.height() / 4)) < 60);
            QCOMPARE(FormatFixtures::quartersByLightness(preview.image),
                     FormatFixtures::quartersByLightness(developed.image));
            // And turned the way the orientation says.
            const QImage upright = FormatFixtures::quarters(QSize(48, 32))
                                       .transformed(exifTransform(orientation));
            QCOMPARE(FormatFixtures::quartersByLightness(preview.image),
                     FormatFixtures::quartersByLightness(upright));
        }
    }

    // A preview that does not decode leaves the read to the raw data.
    void undecodablePreviewFallsBackToTheRawData()
    {
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(32, 24);
        recipe.jpegPreview = true;
        QByteArray bytes = FormatFixtures::dng(recipe);
        QVERIFY(spoilHuffmanTable(bytes));
        const ReadResult result = readDng(bytes, QSize(16, 12));
        QCOMPARE(result.image.size(), QSize(16, 12));
        QVERIFY(isGrey(result.image.pixel(7, 5)));
    }

    // A preview is held to the readers' allocation limit as a picture file of its size would
    // be, though the picture it stands in for is smaller and it is decoded at a fraction.
    void previewWithinTheAllocationLimit_data()
    {
        QTest::addColumn<int>("limitMiB");
        QTest::addColumn<bool>("usesPreview");
        QTest::addColumn<QString>("reach");
        // 640 x 480 pixels of four bytes: 1.17 MiB.
        QTest::newRow("within") << 2 << true << "64x48";
        QTest::newRow("beyond") << 1 << false << "";
    }

    void previewWithinTheAllocationLimit()
    {
        QFETCH(int, limitMiB);
        QFETCH(bool, usesPreview);
        QFETCH(QString, reach);
        const int previous = QImageReader::allocationLimit();
        const auto restore
            = qScopeGuard([previous] { QImageReader::setAllocationLimit(previous); });
        QImageReader::setAllocationLimit(limitMiB);
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(640, 480);
        recipe.jpegPreview = true;
        const QByteArray bytes = FormatFixtures::dng(recipe);
        QCOMPARE(reducedReadSize(bytes), reach);
        const ReadResult result = readDng(bytes, QSize(16, 12));
        QCOMPARE(result.image.size(), QSize(16, 12));
        QCOMPARE(!isGrey(result.image.pixel(7, 5)), usesPreview);
    }

    // Preview samples of 16 bits carry their colour in the high byte.
    void sixteenBitPreview()
    {
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(32, 24);
        recipe.previewBits = 16;
        const ReadResult result = readDng(FormatFixtures::dng(recipe), QSize(16, 12));
        QCOMPARE(result.image.size(), QSize(16, 12));
        const QRgb left = result.image.pixel(2, 6);
        const QRgb right = result.image.pixel(13, 6);
        // The low bytes alone would make a dark grey (0x111111).
        QVERIFY2(qRed(left) > qBlue(left) + 100, qPrintable(QColor(left).name()));
        QVERIFY2(qBlue(right) > qRed(right) + 100, qPrintable(QColor(right).name()));
    }

    // The content probe answers only for data that starts like a camera file, and leaves the
    // device where it was.
    void contentProbe_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("claimed");
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(8, 6);
        QTest::newRow("dng") << FormatFixtures::dng(recipe) << true;
        QTest::newRow("text") << QByteArray(4096, 'a') << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("tiff magic, nothing else") << QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(64, '\0')
                                                  << false;
    }

    void contentProbe()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, claimed);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(0);
        QCOMPARE(RawIOHandler::probe(&buffer), claimed);
        QCOMPARE(buffer.pos(), 0);
    }

    // The plugin answers its keys exactly: an upper-case name is left to the content probe.
    void keysAreLowerCase()
    {
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(8, 6);
        QBuffer buffer;
        buffer.setData(FormatFixtures::dng(recipe));
        buffer.open(QIODevice::ReadOnly);
        QRawPlugin plugin;
        QCOMPARE(plugin.capabilities(nullptr, "cr2"), QImageIOPlugin::CanRead);
        QCOMPARE(plugin.capabilities(nullptr, "CR2"), QImageIOPlugin::Capabilities());
        QCOMPARE(plugin.capabilities(&buffer, "CR2"), QImageIOPlugin::Capabilities());
        QCOMPARE(plugin.capabilities(&buffer, ""), QImageIOPlugin::CanRead);
        QCOMPARE(plugin.capabilities(nullptr, "tiff"), QImageIOPlugin::CanRead);
        QVERIFY(QImageReader::supportedImageFormats().contains("cr2"));

        RawIOHandler handler;
        handler.setDevice(&buffer);
        buffer.seek(5);
        QVERIFY(handler.canRead());
        QCOMPARE(handler.format(), QByteArray("raw"));
        QCOMPARE(buffer.pos(), 5);
    }

    void withoutDeviceNothingIsRead()
    {
        RawIOHandler handler;
        QVERIFY(!handler.canRead());
        QImage image;
        QVERIFY(!handler.read(&image));
        QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(-1, -1));
        QCOMPARE(handler.option(QImageIOHandler::ImageFormat).value<QImage::Format>(),
                 QImage::Format_RGB32);
    }
};

LUMENO_TEST(RawIOHandlerTest)
#include "rawiohandlertest.moc"
