#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include "imageformats/psd/packbits.h"
#include "imageformats/psd/qpsdhandler.h"
#include "imageformats/psd/qpsdplugin.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using FormatFixtures::PsdRecipe;

namespace {

QImage readPsd(const QByteArray &bytes, QByteArray *format = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPsdHandler handler;
    handler.setDevice(&buffer);
    handler.setFormat("psd");
    QImage image;
    if (!handler.read(&image))
        return {};
    if (format)
        *format = handler.format();
    return image;
}

// The planes of picture (RGB32 or ARGB32) in file order: red, green, blue (and alpha).
QList<QByteArray> planesOf(const QImage &picture, int channels)
{
    QList<QByteArray> planes(channels);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int values[] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            for (int c = 0; c < channels; ++c)
                planes[c] += char(values[c]);
        }
    }
    return planes;
}

// The image data of the PackBits file bytes made from recipe, replaced: a new byte-count table
// and new packed data.
QByteArray withPackedData(const QByteArray &bytes, const PsdRecipe &recipe,
                          const QByteArray &table, const QByteArray &data)
{
    const qsizetype start = 26 + 4 + recipe.colorModeData.size() + 4
                            + (recipe.version == 1 ? 4 : 8) + 2;
    return bytes.left(start) + table + data;
}

QByteArray plane(int size, char value)
{
    return QByteArray(size, value);
}

// A plane of 32-bit samples: big-endian floats.
QByteArray floatPlane(const QList<float> &values)
{
    QByteArray bytes(values.size() * 4, '\0');
    for (qsizetype i = 0; i < values.size(); ++i)
        qToBigEndian<float>(values[i], bytes.data() + 4 * i);
    return bytes;
}

// The picture the colour-mode comparisons start from. Its values stay where every mode can
// hold them: as L, a and b they are colours of moderate chroma, well within sRGB. With alpha, each colour is stored as it
// would be over white, the way the merged picture of a transparent document holds it; one
// column is wholly clear.
QImage colourSource(bool alpha)
{
    QImage image(48, 24, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int r = 30 + x * 4;
            const int g = 110 + y * 2 + (x % 5) * 2;
            const int b = 150 - x - y / 2;
            const int a = x == 0 ? 0 : 96 + (x * 159) / (image.width() - 1);
            const auto overWhite = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            image.setPixel(x, y, alpha ? qRgba(overWhite(r), overWhite(g), overWhite(b), a)
                                       : qRgb(r, g, b));
        }
    }
    return image;
}

// The largest difference between two pictures: in alpha everywhere, in colour where the
// reference is opaque enough for its colour to mean anything.
// The picture that ImageMagick's pixel list ("txt:" output at 8 bits) describes: a header, then
// "x,y: (c1,c2,c3[,alpha])  ..." per pixel.
QImage pictureFromPixelList(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    const QRegularExpression header(QStringLiteral("^# ImageMagick pixel enumeration: (\\d+),(\\d+),"));
    const QRegularExpressionMatch size = header.match(QString::fromLatin1(lines.value(0)));
    if (!size.hasMatch())
        return {};
    QImage image(size.captured(1).toInt(), size.captured(2).toInt(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRegularExpression pixel(
        QStringLiteral("^(\\d+),(\\d+): \\((\\d+),(\\d+),(\\d+)(?:,(\\d+))?\\)"));
    for (const QByteArray &line : lines) {
        const QRegularExpressionMatch m = pixel.match(QString::fromLatin1(line));
        if (!m.hasMatch())
            continue;
        const int alpha = m.captured(6).isEmpty() ? 255 : m.captured(6).toInt();
        image.setPixel(m.captured(1).toInt(), m.captured(2).toInt(),
                       qRgba(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(),
                             alpha));
    }
    return image;
}

struct Difference {
    int alpha = 0;
    int colour = 0;
    QPoint worst;
};

Difference compare(const QImage &image, const QImage &reference)
{
    Difference d;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const QRgb q = reference.pixel(x, y);
            d.alpha = qMax(d.alpha, qAbs(qAlpha(p) - qAlpha(q)));
            if (qAlpha(q) < 64)
                continue;
            const int colour = qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                    qAbs(qBlue(p) - qBlue(q)));
            if (colour > d.colour) {
                d.colour = colour;
                d.worst = QPoint(x, y);
            }
        }
    }
    return d;
}

} // namespace

class PsdHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void imageMagickFileDecodes()
    {
        REQUIRE_TOOL("convert");
        QTemporaryDir dir;
        const QString png = dir.filePath("in.png");
        const QString psd = dir.filePath("out.psd");
        QVERIFY(Fixtures::patternImage(40, 30).save(png));
        QVERIFY(Fixtures::runTool("convert", {png, "-compress", "RLE", psd}));
        QImageReader reader(psd);
        QCOMPARE(reader.format(), QByteArray("psd"));
        QCOMPARE(reader.size(), QSize(40, 30));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(40, 30));
        const QImage expected = Fixtures::patternImage(40, 30);
        for (const QPoint &p : {QPoint(0, 0), QPoint(20, 15), QPoint(39, 29), QPoint(5, 25)})
            QCOMPARE(QColor(image.pixel(p)).name(), QColor(expected.pixel(p)).name());
    }

    // Each colour mode at 8 and 16 bits, with and without alpha, as ImageMagick writes it: the
    // picture matches ImageMagick's own reading of the file. ImageMagick writes no Lab files, so
    // the Lab rows take its RGB file and mark it Lab: the same planes are then L, a and b.
    void matchesImageMagick_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("tolerance");
        for (const int depth : {8, 16}) {
            for (const bool alpha : {false, true}) {
                const QString suffix = (alpha ? QStringLiteral("+alpha ") : QStringLiteral(" "))
                                       + QString::number(depth);
                QTest::addRow("rgb%s", qPrintable(suffix)) << "rgb" << depth << alpha << 2;
                QTest::addRow("cmyk%s", qPrintable(suffix)) << "cmyk" << depth << alpha << 2;
                QTest::addRow("gray%s", qPrintable(suffix)) << "gray" << depth << alpha << 2;
                // ImageMagick takes Lab as relative to the D65 white; the file's Lab is relative
                // to D50, and the reader adapts it to sRGB's D65.
                QTest::addRow("lab%s", qPrintable(suffix)) << "lab" << depth << alpha << 12;
            }
        }
    }

    void matchesImageMagick()
    {
        QFETCH(QString, mode);
        QFETCH(int, depth);
        QFETCH(bool, alpha);
        QFETCH(int, tolerance);
        REQUIRE_TOOL("convert");
        QTemporaryDir dir;
        const QString source = dir.filePath("source.png");
        const QString psd = dir.filePath("picture.psd");
        const QString reference = dir.filePath("reference.png");
        QVERIFY(colourSource(alpha).save(source));
        QStringList arguments{source};
        if (mode == QLatin1String("cmyk"))
            arguments << "-colorspace" << "CMYK";
        else if (mode == QLatin1String("gray"))
            arguments << "-colorspace" << "Gray";
        arguments << "-depth" << QString::number(depth) << "-compress" << "RLE" << psd;
        QVERIFY(Fixtures::runTool("convert", arguments));

        const int modeNumber = mode == QLatin1String("cmyk") ? 4
                               : mode == QLatin1String("gray") ? 1
                               : mode == QLatin1String("lab")  ? 9
                                                               : 3;
        QByteArray bytes = Fixtures::readFile(psd);
        QVERIFY(bytes.size() > 26);
        if (modeNumber == 9) {
            QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 24), quint16(3));
            qToBigEndian<quint16>(9, bytes.data() + 24);
            QVERIFY(Fixtures::writeFile(psd, bytes));
        }
        const int colours = modeNumber == 1 ? 1 : modeNumber == 4 ? 4 : 3;
        QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 24), quint16(modeNumber));
        QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 22), quint16(depth));
        QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 12), quint16(colours + int(alpha)));

        // The first image of ImageMagick's reading is the merged picture; the layers follow.
        // ImageMagick 6.9 scrambles the alpha of a grayscale picture when it turns it into RGB
        // (as its PNG writer does), so that one is handed over as its list of pixel values.
        const bool grey = mode == QLatin1String("gray");
        QVERIFY(Fixtures::runTool("convert", {psd + "[0]", "-depth", "8",
                                              (grey ? "txt:" : "png:") + reference}));
        QImage expected = grey ? pictureFromPixelList(Fixtures::readFile(reference))
                               : QImage(reference, "png");
        QVERIFY(!expected.isNull());
        expected = expected.convertToFormat(QImage::Format_ARGB32);

        QImageReader reader(psd);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(image.hasAlphaChannel(), alpha);
        const Difference d = compare(image.convertToFormat(QImage::Format_ARGB32), expected);
        QVERIFY2(d.alpha <= 1, qPrintable(QStringLiteral("alpha off by %1").arg(d.alpha)));
        QVERIFY2(d.colour <= tolerance,
                 qPrintable(QStringLiteral("colour off by %1 at (%2, %3): %4 against %5")
                                .arg(d.colour)
                                .arg(d.worst.x())
                                .arg(d.worst.y())
                                .arg(QColor::fromRgba(image.pixel(d.worst)).name(QColor::HexArgb),
                                     QColor::fromRgba(expected.pixel(d.worst))
                                         .name(QColor::HexArgb))));
    }

    // 32-bit samples are linear-light floats: clamped to 0..1 and encoded with the sRGB curve.
    void floatSamples_data()
    {
        QTest::addColumn<PsdRecipe>("recipe");
        QTest::addColumn<QList<QRgb>>("pixels");

        PsdRecipe rgb;
        rgb.depth = 32;
        rgb.width = 4;
        rgb.height = 1;
        // Black, mid grey (0.5 linear is 188 in sRGB), white, and values beyond both ends.
        rgb.planes = {floatPlane({0.0f, 0.5f, 1.0f, 4.0f}), floatPlane({0.0f, 0.5f, 1.0f, -1.0f}),
                      floatPlane({0.0f, 0.5f, 1.0f, 0.18f})};
        const QList<QRgb> rgbPixels{qRgb(0, 0, 0), qRgb(188, 188, 188), qRgb(255, 255, 255),
                                    qRgb(255, 0, 118)};
        QTest::newRow("rgb") << rgb << rgbPixels;
        PsdRecipe packed = rgb;
        packed.compression = 1;
        QTest::newRow("rgb packbits") << packed << rgbPixels;

        // Over white as at the other depths: 0.5 linear at alpha 0.5 is stored as 0.75.
        PsdRecipe rgba = rgb;
        rgba.channels = 4;
        rgba.planes = {floatPlane({0.75f, 1.0f, 0.2f, 0.5f}), floatPlane({0.75f, 1.0f, 0.2f, 0.5f}),
                       floatPlane({0.75f, 1.0f, 0.2f, 0.5f}),
                       floatPlane({0.5f, 0.0f, 1.0f, 2.0f})};
        QTest::newRow("rgb+alpha") << rgba
                                   << QList<QRgb>{qRgba(188, 188, 188, 128),
                                                  qRgba(255, 255, 255, 0),
                                                  qRgba(124, 124, 124, 255),
                                                  qRgba(188, 188, 188, 255)};

        PsdRecipe grey = rgb;
        grey.colorMode = 1;
        grey.channels = 2;
        grey.planes = {floatPlane({0.0f, 0.5f, 1.0f, 0.0031308f}),
                       floatPlane({1.0f, 0.25f, 0.0f, 1.0f})};
        QTest::newRow("grey+alpha") << grey
                                    << QList<QRgb>{qRgb(0, 0, 0), qRgba(188, 188, 188, 64),
                                                   qRgba(255, 255, 255, 0), qRgb(10, 10, 10)};
    }

    void floatSamples()
    {
        QFETCH(PsdRecipe, recipe);
        QFETCH(QList<QRgb>, pixels);
        QTemporaryDir dir;
        const QString path = dir.filePath("float.psd");
        QVERIFY(Fixtures::writeFile(path, FormatFixtures::psd(recipe)));
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(pixels.size(), 1));
        for (int x = 0; x < pixels.size(); ++x) {
            QCOMPARE(QColor::fromRgba(image.pixel(x, 0)).name(QColor::HexArgb),
                     QColor::fromRgba(pixels[x]).name(QColor::HexArgb));
        }
    }

    // Colour modes, depths and channel counts, each with one pixel worth checking.
    void colourModes_data()
    {
        QTest::addColumn<PsdRecipe>("recipe");
        QTest::addColumn<QRgb>("pixel");

        PsdRecipe rgb;
        rgb.planes = {plane(8, char(10)), plane(8, char(20)), plane(8, char(30))};
        QTest::newRow("rgb") << rgb << qRgb(10, 20, 30);
        PsdRecipe rle = rgb;
        rle.compression = 1;
        QTest::newRow("rgb packbits") << rle << qRgb(10, 20, 30);
        PsdRecipe psb = rle;
        psb.version = 2;
        QTest::newRow("psb packbits") << psb << qRgb(10, 20, 30);

        PsdRecipe clear = rgb;
        clear.channels = 4;
        clear.planes = {plane(8, char(255)), plane(8, char(255)), plane(8, char(255)), plane(8, 0)};
        QTest::newRow("rgba fully clear") << clear << qRgba(255, 255, 255, 0);
        PsdRecipe half = clear;
        half.planes = {plane(8, char(128)), plane(8, char(128)), plane(8, char(128)),
                       plane(8, char(128))};
        QTest::newRow("rgba matted against white") << half << qRgba(1, 1, 1, 128);
        // Dark colours below the matte clamp to black instead of wrapping round to light ones.
        PsdRecipe dark = clear;
        dark.planes = {plane(8, 0), plane(8, 0), plane(8, 0), plane(8, char(128))};
        QTest::newRow("rgba below the matte") << dark << qRgba(0, 0, 0, 128);

        PsdRecipe grey16;
        grey16.channels = 1;
        grey16.depth = 16;
        grey16.colorMode = 1;
        QByteArray g16;
        for (int i = 0; i < 8; ++i)
            g16 += QByteArray("\x80\x00", 2); // 32768 / 257 = 127
        grey16.planes = {g16};
        QTest::newRow("grey 16-bit") << grey16 << qRgb(127, 127, 127);

        PsdRecipe cmyk;
        cmyk.channels = 4;
        cmyk.colorMode = 4;
        cmyk.planes = {plane(8, char(255)), plane(8, char(255)), plane(8, char(255)),
                       plane(8, char(255))};
        QTest::newRow("cmyk no ink") << cmyk << qRgb(255, 255, 255);

        PsdRecipe lab;
        lab.colorMode = 9;
        lab.planes = {plane(8, char(255)), plane(8, char(128)), plane(8, char(128))};
        QTest::newRow("lab white") << lab << qRgb(255, 255, 255);

        PsdRecipe bitmap;
        bitmap.channels = 1;
        bitmap.depth = 1;
        bitmap.colorMode = 0;
        bitmap.width = 10; // rows of two bytes
        // Row 0: first pixel black; row 1: pixel 9 black, read from the second byte.
        bitmap.planes = {QByteArray("\x80\x00\x00\x40", 4)};
        QTest::newRow("bitmap, first pixel") << bitmap << qRgb(0, 0, 0);

        PsdRecipe indexed;
        indexed.channels = 1;
        indexed.colorMode = 2;
        QByteArray palette(768, '\0');
        palette[5] = char(200);       // red of entry 5
        palette[256 + 5] = char(100); // green
        palette[512 + 5] = char(50);  // blue
        indexed.colorModeData = palette;
        indexed.planes = {plane(8, char(5))};
        QTest::newRow("indexed") << indexed << qRgb(200, 100, 50);
        // A palette of three entries: index 200 gets black, not whatever memory held.
        PsdRecipe shortPalette = indexed;
        shortPalette.colorModeData = QByteArray(9, char(90));
        shortPalette.planes = {plane(8, char(200))};
        QTest::newRow("indexed, short palette") << shortPalette << qRgb(0, 0, 0);
    }

    void colourModes()
    {
        QFETCH(PsdRecipe, recipe);
        QFETCH(QRgb, pixel);
        QByteArray format;
        const QImage image = readPsd(FormatFixtures::psd(recipe), &format);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(int(recipe.width), int(recipe.height)));
        QCOMPARE(format, recipe.version == 1 ? QByteArray("psd") : QByteArray("psb"));
        QCOMPARE(QColor::fromRgba(image.pixel(0, 0)).name(QColor::HexArgb),
                 QColor::fromRgba(pixel).name(QColor::HexArgb));
    }

    void bitmapRowsArePaddedToBytes()
    {
        PsdRecipe bitmap;
        bitmap.channels = 1;
        bitmap.depth = 1;
        bitmap.colorMode = 0;
        bitmap.width = 10;
        bitmap.planes = {QByteArray("\x80\x00\x00\x40", 4)};
        const QImage image = readPsd(FormatFixtures::psd(bitmap));
        QCOMPARE(image.size(), QSize(10, 2));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(1, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(9, 1), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(0, 1), qRgb(255, 255, 255));
    }

    // Lengths the file declares but does not hold, and sizes beyond the limits, fail the read
    // before anything is allocated for them.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        PsdRecipe rgb;
        rgb.planes = {plane(8, 1), plane(8, 2), plane(8, 3)};
        const QByteArray good = FormatFixtures::psd(rgb);

        QByteArray colourBomb = good;
        qToBigEndian<quint32>(0xfffffff0, colourBomb.data() + 26);
        QTest::newRow("colour-mode length beyond the file") << colourBomb;
        QByteArray resourceBomb = good;
        qToBigEndian<quint32>(0x7ffffff0, resourceBomb.data() + 30);
        QTest::newRow("resource length beyond the file") << resourceBomb;

        PsdRecipe psb = rgb;
        psb.version = 2;
        QByteArray layerBomb = FormatFixtures::psd(psb);
        // The 64-bit layer length: 2^32 + 4 must not be taken as 4.
        qToBigEndian<quint64>(0x100000004ull, layerBomb.data() + 34);
        QTest::newRow("psb layer length beyond 32 bits") << layerBomb;

        PsdRecipe wide = rgb;
        wide.width = 30001;
        wide.planes = {};
        QTest::newRow("psd wider than 30000") << FormatFixtures::psd(wide);

        PsdRecipe huge = rgb;
        huge.version = 2;
        huge.width = 300000;
        huge.height = 300000;
        huge.compression = 1;
        huge.planes = {};
        QByteArray hugeBytes = FormatFixtures::psd(huge);
        hugeBytes += QByteArray(4096, char(0x81)); // runs of 128 bytes each
        QTest::newRow("packbits image beyond the allocation limit") << hugeBytes;

        PsdRecipe rleShort = rgb;
        rleShort.compression = 1;
        QByteArray cut = FormatFixtures::psd(rleShort);
        cut.chop(3);
        QTest::newRow("packbits data cut short") << cut;

        // Only RGB and grayscale pictures hold 32-bit samples.
        PsdRecipe lab32 = rgb;
        lab32.depth = 32;
        lab32.colorMode = 9;
        lab32.planes = {plane(32, 0), plane(32, 0), plane(32, 0)};
        QTest::newRow("32-bit Lab") << FormatFixtures::psd(lab32);
        PsdRecipe cmyk32 = lab32;
        cmyk32.colorMode = 4;
        cmyk32.channels = 4;
        cmyk32.planes << plane(32, 0);
        QTest::newRow("32-bit CMYK") << FormatFixtures::psd(cmyk32);
        PsdRecipe raw32Short = rgb;
        raw32Short.depth = 32;
        raw32Short.planes = {plane(32, 0), plane(32, 0), plane(31, 0)};
        QTest::newRow("32-bit RGB cut short") << FormatFixtures::psd(raw32Short);

        PsdRecipe twoChannelRgb = rgb;
        twoChannelRgb.channels = 2;
        twoChannelRgb.planes = {plane(8, 0), plane(8, 0)};
        QTest::newRow("rgb with two channels") << FormatFixtures::psd(twoChannelRgb);

        QByteArray compression = good;
        compression[good.size() - 24 - 1] = 2;
        QTest::newRow("unknown compression") << compression;
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(readPsd(bytes).isNull());
    }

    void packBitsRuns_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("outputSize");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("literal") << QByteArray("\x02" "abc") << 3 << QByteArray("abc");
        QTest::newRow("repeat") << QByteArray("\xfd" "z") << 4 << QByteArray("zzzz");
        QTest::newRow("-128 is skipped") << QByteArray("\x80\x00q", 3) << 1 << QByteArray("q");
        QTest::newRow("run past the output") << QByteArray("\xfd" "z") << 3 << QByteArray();
        QTest::newRow("input ends early") << QByteArray("\x05" "ab") << 6 << QByteArray();
    }

    void packBitsRuns()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, outputSize);
        QFETCH(QByteArray, output);
        QByteArray out(outputSize, '\0');
        const qint64 used = unpackBits(reinterpret_cast<const uchar *>(input.constData()),
                                       input.size(), reinterpret_cast<uchar *>(out.data()),
                                       outputSize);
        if (output.isEmpty()) {
            QCOMPARE(used, -1);
        } else {
            QCOMPARE(used, input.size());
            QCOMPARE(out, output);
        }
    }

    // However the rows are packed, the same picture comes out: files whose rows are packed one by
    // one as their table says are read a band of rows at a time, others (runs across rows, a
    // false table) as one stream.
    void dataLayouts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("alpha");

        // Tall enough for several bands; 700 samples a row, so literal runs of 128 cross rows
        // when the data is packed as one stream.
        const int w = 700;
        const int h = 1500;
        for (const bool alpha : {false, true}) {
            const int channels = alpha ? 4 : 3;
            const QImage picture = Fixtures::patternImage(
                w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            PsdRecipe recipe;
            recipe.width = w;
            recipe.height = h;
            recipe.channels = quint16(channels);
            recipe.planes = planesOf(picture, channels);
            const QByteArray raw = FormatFixtures::psd(recipe);
            recipe.compression = 1;
            const QByteArray rle = FormatFixtures::psd(recipe);
            const QByteArray suffix = alpha ? " with alpha" : "";
            QTest::newRow("raw" + suffix) << raw << alpha;
            QTest::newRow("packbits by rows" + suffix) << rle << alpha;
            if (alpha)
                continue;

            const QByteArray whole = recipe.planes.join();
            const QByteArray zeros(channels * h * 2, '\0');
            QTest::newRow("packbits as one stream, table of zeros")
                << withPackedData(rle, recipe, zeros, FormatFixtures::packBits(whole)) << alpha;
            // Rows packed one by one, each followed by a no-op byte that its count includes.
            QByteArray table;
            QByteArray padded;
            for (int c = 0; c < channels; ++c) {
                for (int y = 0; y < h; ++y) {
                    const QByteArray row = FormatFixtures::packBits(
                                               recipe.planes[c].mid(qsizetype(y) * w, w))
                                           + char(0x80);
                    table += char(row.size() >> 8);
                    table += char(row.size() & 0xff);
                    padded += row;
                }
            }
            QTest::newRow("packbits rows padded with no-ops")
                << withPackedData(rle, recipe, table, padded) << alpha;
            // The same table over data packed as one stream: the counts are plausible but false.
            QTest::newRow("packbits as one stream, false table")
                << withPackedData(rle, recipe, table, FormatFixtures::packBits(whole) + padded)
                << alpha;
        }
    }
    void dataLayouts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, alpha);
        const QImage expected = Fixtures::patternImage(
            700, 1500, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QImage image = readPsd(bytes);
        QVERIFY(!image.isNull());
        QCOMPARE(image.format(), expected.format());
        QVERIFY(image == expected);
    }

    // Rows whose runs need bytes beyond the data, or write beyond the picture, fail the read.
    void damagedPackBitsFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        PsdRecipe recipe;
        recipe.width = 64;
        recipe.height = 32;
        recipe.channels = 3;
        recipe.compression = 1;
        for (int c = 0; c < 3; ++c)
            recipe.planes.append(plane(64 * 32, char(40 * c)));
        const QByteArray good = FormatFixtures::psd(recipe);
        // Every row one repeat run of 64 bytes (-63), as its table says.
        QByteArray table;
        QByteArray rows;
        for (int i = 0; i < 3 * 32; ++i) {
            table += QByteArray("\x00\x02", 2);
            rows += QByteArray("\xc1\x28", 2);
        }
        QVERIFY(!readPsd(withPackedData(good, recipe, table, rows)).isNull());
        QTest::newRow("cut in the last row")
            << withPackedData(good, recipe, table, rows.left(rows.size() - 1));
        // The last run one byte longer (-64): past the end of the picture.
        QByteArray overrun = rows;
        overrun[overrun.size() - 2] = char(0xc0);
        QTest::newRow("last run past the picture") << withPackedData(good, recipe, table, overrun);
        // A run in the middle one byte longer: in one stream the rest shifts by a byte and the
        // last run passes the end.
        QByteArray shifted = rows;
        shifted[100] = char(0xc0);
        QTest::newRow("a run across a row end") << withPackedData(good, recipe, table, shifted);
    }
    void damagedPackBitsFails()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(readPsd(bytes).isNull());
    }

    // "psb" is no key: a PSB file is found by its content, or by naming the format.
    void psbIsFoundByContent()
    {
        QVERIFY(QImageReader::supportedImageFormats().contains("psd"));
        QVERIFY(!QImageReader::supportedImageFormats().contains("psb"));
        QPsdPlugin plugin;
        QCOMPARE(plugin.capabilities(nullptr, "psb"), QImageIOPlugin::CanRead);
        QCOMPARE(plugin.capabilities(nullptr, "png"), QImageIOPlugin::Capabilities());
        PsdRecipe psb;
        psb.version = 2;
        psb.width = 30001;
        psb.height = 1;
        psb.channels = 1;
        psb.colorMode = 1;
        psb.planes = {plane(30001, char(77))};
        QBuffer buffer;
        buffer.setData(FormatFixtures::psd(psb));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("psb"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(30001, 1));
        QCOMPARE(image.pixel(30000, 0), qRgb(77, 77, 77));
    }
};

LUMENO_TEST(PsdHandlerTest)
#include "psdhandlertest.moc"
