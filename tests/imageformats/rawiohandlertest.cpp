#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include "imageformats/raw/qrawplugin.h"
#include "imageformats/raw/rawiohandler.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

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

bool isReddish(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
bool isBluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }
bool isGrey(QRgb c) { return qAbs(qRed(c) - qGreen(c)) < 40 && qAbs(qBlue(c) - qGreen(c)) < 40; }

struct ReadResult
{
    QImage image;
    QSize size;
};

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

    // The preview serves a request smaller than itself, compared in upright dimensions: with a
    // quarter turn the 32 x 24 preview is 24 x 32 upright.
    void previewChoice_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<bool>("usesPreview");
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller request, upright") << 1 << QSize(16, 12) << true << QSize(64, 48);
        QTest::newRow("no request") << 1 << QSize() << false << QSize(64, 48);
        QTest::newRow("larger request") << 1 << QSize(40, 30) << false << QSize(64, 48);
        QTest::newRow("turned: fits upright") << 6 << QSize(31, 33) << false << QSize(48, 64);
        QTest::newRow("turned: taller upright") << 6 << QSize(30, 20) << true << QSize(48, 64);
    }

    void previewChoice()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, scaled);
        QFETCH(bool, usesPreview);
        QFETCH(QSize, size);
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(32, 24);
        recipe.orientation = quint16(orientation);
        const ReadResult result = readDng(FormatFixtures::dng(recipe), scaled);
        QCOMPARE(result.size, size);
        QCOMPARE(result.image.size(), scaled.isValid() ? scaled : size);
        const QRgb centre = result.image.pixel(result.image.width() / 2 - 1,
                                               result.image.height() / 2 - 1);
        QCOMPARE(!isGrey(centre), usesPreview);
    }

    // A quarter turn is applied to the preview once: its left half (red) ends up on top.
    void turnedPreviewIsUpright()
    {
        FormatFixtures::DngRecipe recipe;
        recipe.preview = twoColourPreview(32, 24);
        recipe.orientation = 6;
        const ReadResult result = readDng(FormatFixtures::dng(recipe), QSize(12, 16));
        QCOMPARE(result.image.size(), QSize(12, 16));
        QVERIFY(isReddish(result.image.pixel(6, 2)));
        QVERIFY(isBluish(result.image.pixel(6, 13)));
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
