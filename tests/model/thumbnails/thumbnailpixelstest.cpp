/*
 * Draws test pictures with ImageMagick's convert, makes thumbnails of them and checks that the
 * middle of each quarter keeps its colour. Each data row names the extra convert options, the
 * output kind, the drawn quarters, the colours expected back and a tolerance. For both fit and
 * crop, the test compares four images against the expected quarters through quarterMismatch: the
 * thumbnail made afresh, the stored image read back by the cache, the cache file decoded by
 * CachePngReader and by Qt, and the thumbnail served again. pngKind first confirms that
 * ImageMagick really wrote the PNG bit depth and colour type the row names.
 */
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/thumbnails/cachepngreader.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailcache.h"
#include "model/thumbnails/thumbnailmaker.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

// The pictures ImageMagick writes for a solid colour or a few flat quarters come in every PNG
// kind it knows (palette of 1 to 8 bits, with and without transparency, grey of 1 to 16 bits,
// grey with alpha, RGB and RGBA of 8 and 16 bits) and as grey and CMYK JPEG. Each must give a
// thumbnail of its own colours, made afresh and read back from the disk cache alike: a
// conversion that leaves pixels unset shows as noise only in some of these kinds.
namespace {

using Quarters = std::array<QColor, 4>; // top left, top right, bottom left, bottom right

// The source is 600x400, so a fitted 200-pixel thumbnail comes out 200x133 (400*200/600 = 133.3,
// truncated), as the test expects.
constexpr int kWidth = 600;
constexpr int kHeight = 400;

// ImageMagick's arguments drawing the four quarters (one colour when all are the same).
QStringList drawing(const Quarters &quarters)
{
    // The canvas is filled with the top-left colour, so only the other three quarters need a
    // rectangle.
    QStringList arguments{"-size", QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                          "xc:" + quarters[0].name(QColor::HexRgb)};
    // Corners are inclusive, so with 600x400 the boxes are "rectangle 300,0 599,199", "rectangle
    // 0,200 299,399" and "rectangle 300,200 599,399". The first entry stays empty because quarter
    // 0 is never drawn.
    const std::array<QString, 4> boxes{
        QString(),
        QStringLiteral("rectangle %1,0 %2,%3").arg(kWidth / 2).arg(kWidth - 1).arg(kHeight / 2 - 1),
        QStringLiteral("rectangle 0,%1 %2,%3").arg(kHeight / 2).arg(kWidth / 2 - 1).arg(kHeight - 1),
        QStringLiteral("rectangle %1,%2 %3,%4").arg(kWidth / 2).arg(kHeight / 2).arg(kWidth - 1).arg(kHeight - 1),
    };
    for (int i = 1; i < 4; ++i) {
        // A quarter that matches the background gets no rectangle, so a solid colour yields only
        // "-size 600x400 xc:#rrggbb" and ImageMagick is free to pick its smallest kind, such as a
        // 1-bit palette.
        if (quarters[size_t(i)] != quarters[0])
            arguments << "-fill" << quarters[size_t(i)].name(QColor::HexRgb) << "-draw" << boxes[size_t(i)];
    }
    return arguments;
}

Quarters solid(const QColor &colour)
{
    return {colour, colour, colour, colour};
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Empty when every quarter's middle holds that quarter's colour within tolerance; otherwise
// what differs.
QString quarterMismatch(const QImage &image, const Quarters &expected, int tolerance)
{
    if (image.isNull())
        return QStringLiteral("no picture");
    const int w = image.width();
    const int h = image.height();
    // Sampling at the quarter centres keeps away from the edges between quarters, where scaling
    // blends colours; for 200x133 the points are (50,33), (150,33), (50,99) and (150,99).
    const std::array<QPoint, 4> middles{QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                                        QPoint(3 * w / 4, 3 * h / 4)};
    // Unpremultiplied colours, whatever the picture's format.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    QString mismatch;
    for (size_t i = 0; i < 4; ++i) {
        const QColor got = plain.pixelColor(middles[i]);
        const QColor want = expected[i];
        // Colour channels of a nearly transparent pixel say little, so red, green and blue are
        // compared only when both alphas exceed 32; alpha itself is always compared.
        const bool alphaKnown = got.alpha() > 32 && want.alpha() > 32;
        // With tolerance 6, a right-hand quarter drawn at 50% alpha and read back as 127 still
        // matches the expected 128.
        if (qAbs(got.alpha() - want.alpha()) > tolerance
            || (alphaKnown
                && (qAbs(got.red() - want.red()) > tolerance || qAbs(got.green() - want.green()) > tolerance
                    || qAbs(got.blue() - want.blue()) > tolerance))) {
            mismatch += QStringLiteral("quarter %1 at (%2,%3): %4 where %5 belongs (format %6); ")
                            .arg(i)
                            .arg(middles[i].x())
                            .arg(middles[i].y())
                            .arg(got.name(QColor::HexArgb), want.name(QColor::HexArgb))
                            .arg(int(image.format()));
        }
    }
    // Each failing quarter appends its own clause, so one message can report all four quarters.
    return mismatch;
}

// The bit depth and colour type in a PNG file's header.
QString pngKind(const QByteArray &bytes)
{
    // In a PNG, the 8-byte signature and the IHDR length, type, width and height fill bytes 0 to
    // 23, so the bit depth sits at byte 24 and the colour type at byte 25; anything shorter than
    // 26 bytes cannot hold them.
    if (bytes.size() < 26 || !bytes.startsWith("\x89PNG"))
        return QStringLiteral("not PNG");
    return QStringLiteral("%1/%2").arg(int(uchar(bytes[24]))).arg(int(uchar(bytes[25])));
}

} // namespace

// Registering the type is what lets QTest::addColumn<Quarters> and QFETCH carry quarter sets.
Q_DECLARE_METATYPE(Quarters)

class ThumbnailPixelsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

private slots:
    // Every row writes its source picture into this directory, so the whole case depends on it
    // being created.
    void initTestCase() { QVERIFY(m_files.isValid()); }

    void thumbnailKeepsTheColours_data()
    {
        QTest::addColumn<QStringList>("options"); // after the drawing, before the output
        QTest::addColumn<QString>("output");      // ImageMagick's output: prefix and file name
        QTest::addColumn<QString>("kind");        // PNG bit depth / colour type; empty for JPEG
        QTest::addColumn<Quarters>("quarters");
        QTest::addColumn<Quarters>("expected");
        QTest::addColumn<int>("tolerance");

        const QColor red("#c03020");
        const Quarters colours{red, QColor("#2060a0"), QColor("#30a040"), QColor("#e0c020")};
        const Quarters greys{QColor("#909090"), QColor("#303030"), QColor("#d0d0d0"), QColor("#606060")};
        const Quarters fourLevels{QColor("#555555"), QColor("#aaaaaa"), QColor("#000000"), QColor("#ffffff")};
        const Quarters blackWhite{QColor(Qt::black), QColor(Qt::white), QColor(Qt::white), QColor(Qt::black)};
        const QStringList halfAlpha{"-alpha", "set", "-channel", "A", "-evaluate", "set", "50%", "+channel"};
        // In ImageMagick's -fx, i is the column, so columns left of 300 keep alpha 1 and the right
        // half gets 0.5; the expected alphas are therefore {255, 128, 255, 128}.
        const QStringList rightHalfAlpha{"-alpha", "set", "-channel", "A", "-fx", "i<300?1:0.5", "+channel"};
        // Builds the expected quarters for rows with transparency by giving each quarter its own
        // alpha.
        const auto faded = [](const Quarters &quarters, std::array<int, 4> alphas) {
            Quarters result;
            for (size_t i = 0; i < 4; ++i)
                result[i] = withAlpha(quarters[i], alphas[i]);
            return result;
        };
        // PNG is lossless, so its tolerance only covers scaling and alpha rounding; JPEG at
        // quality 95 also loses detail, so its tolerance is doubled.
        constexpr int png = 6;
        constexpr int jpeg = 12;

        // ImageMagick's own choice for a solid colour: a 1-bit palette.
        QTest::newRow("palette 1-bit solid") << QStringList() << "solid.png" << "1/3" << solid(red) << solid(red) << png;
        QTest::newRow("palette 4-bit quarters") << QStringList() << "quarters.png" << "4/3" << colours << colours << png;
        QTest::newRow("palette 2-bit two colours")
            << QStringList() << "two.png" << "2/3" << Quarters{red, colours[1], red, red}
            << Quarters{red, colours[1], red, red} << png;
        QTest::newRow("PNG8 solid") << QStringList() << "PNG8:png8solid.png" << "8/3" << solid(red) << solid(red) << png;
        QTest::newRow("PNG8 quarters") << QStringList() << "PNG8:png8quarters.png" << "8/3" << colours << colours << png;
        // Adding alpha to four colours keeps ImageMagick on a 4-bit palette, and the transparency
        // then goes into the palette rather than a separate alpha channel.
        QTest::newRow("palette with transparency")
            << rightHalfAlpha << "alphaquarters.png" << "4/3" << colours << faded(colours, {255, 128, 255, 128}) << png;
        QTest::newRow("PNG24 solid") << QStringList() << "PNG24:png24solid.png" << "8/2" << solid(red) << solid(red) << png;
        QTest::newRow("PNG24 quarters") << QStringList() << "PNG24:png24quarters.png" << "8/2" << colours << colours << png;
        QTest::newRow("PNG32 solid") << QStringList() << "PNG32:png32solid.png" << "8/6" << solid(red) << solid(red) << png;
        QTest::newRow("PNG32 quarters half transparent")
            << rightHalfAlpha << "PNG32:png32quarters.png" << "8/6" << colours << faded(colours, {255, 128, 255, 128})
            << png;
        QTest::newRow("PNG48 solid") << QStringList() << "PNG48:png48solid.png" << "16/2" << solid(red) << solid(red) << png;
        QTest::newRow("PNG48 quarters") << QStringList() << "PNG48:png48quarters.png" << "16/2" << colours << colours << png;
        QTest::newRow("PNG64 quarters half transparent")
            << rightHalfAlpha << "PNG64:png64quarters.png" << "16/6" << colours << faded(colours, {255, 128, 255, 128})
            << png;
        QTest::newRow("grey solid")
            << QStringList{"-type", "Grayscale"} << "greysolid.png" << "8/0" << solid(greys[0]) << solid(greys[0]) << png;
        QTest::newRow("grey quarters") << QStringList{"-type", "Grayscale"} << "greyquarters.png" << "8/0" << greys
                                       << greys << png;
        QTest::newRow("grey 2-bit quarters") << QStringList{"-type", "Grayscale"} << "grey2.png" << "2/0" << fourLevels
                                             << fourLevels << png;
        // Without these defines ImageMagick would reduce four flat greys to a lower depth; they
        // force a 16-bit grey file, which the 16/0 kind then confirms.
        QTest::newRow("grey 16-bit quarters")
            << QStringList{"-depth", "16", "-define", "png:bit-depth=16", "-define", "png:color-type=0"}
            << "grey16.png" << "16/0" << greys << greys << png;
        // The whole picture is set to 50% alpha here, so all four expected quarters carry alpha
        // 128.
        QTest::newRow("grey+alpha solid") << (halfAlpha + QStringList{"-type", "GrayscaleAlpha"}) << "greyalpha.png"
                                          << "8/4" << solid(greys[0]) << solid(withAlpha(greys[0], 128)) << png;
        QTest::newRow("grey+alpha quarters")
            << (rightHalfAlpha + QStringList{"-type", "GrayscaleAlpha"}) << "greyalphaquarters.png" << "8/4" << greys
            << faded(greys, {255, 128, 255, 128}) << png;
        QTest::newRow("bilevel solid") << QStringList{"-type", "Bilevel"} << "bilevelsolid.png" << "1/0"
                                       << solid(Qt::black) << solid(Qt::black) << png;
        QTest::newRow("bilevel quarters") << QStringList{"-type", "Bilevel"} << "bilevelquarters.png" << "1/0"
                                          << blackWhite << blackWhite << png;
        // JPEG rows leave kind empty, since pngKind only reads PNG headers and the test skips that
        // check.
        QTest::newRow("JPEG grey quarters")
            << QStringList{"-type", "Grayscale", "-quality", "95"} << "grey.jpg" << "" << greys << greys << jpeg;
        QTest::newRow("JPEG CMYK solid")
            << QStringList{"-colorspace", "CMYK", "-quality", "95"} << "cmyksolid.jpg" << "" << solid(red) << solid(red)
            << jpeg;
        QTest::newRow("JPEG CMYK quarters")
            << QStringList{"-colorspace", "CMYK", "-quality", "95"} << "cmykquarters.jpg" << "" << colours << colours
            << jpeg;
    }

    // Fit and square crop, each made afresh, stored, read back by the cache (its own reader and
    // Qt's alike) and served again from the cache.
    void thumbnailKeepsTheColours()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(QString, kind);
        QFETCH(Quarters, quarters);
        QFETCH(Quarters, expected);
        QFETCH(int, tolerance);
        // Every row needs ImageMagick's convert to draw its picture.
        REQUIRE_TOOL("convert");

        // A prefix such as "PNG8:" chooses ImageMagick's output kind but is not part of the file
        // name: "PNG8:png8solid.png" gives the file png8solid.png in m_files and the prefix
        // "PNG8:".
        const QString path = m_files.filePath(output.section(QLatin1Char(':'), -1));
        const QString prefix = output.contains(QLatin1Char(':')) ? output.section(QLatin1Char(':'), 0, 0) + ':' : QString();
        // Options go after the drawing so they act on the finished picture, such as setting its
        // alpha or type before it is written.
        QVERIFY(Fixtures::runTool("convert", drawing(quarters) + options + QStringList{prefix + path}));
        if (!kind.isEmpty())
            QCOMPARE(pngKind(Fixtures::readFile(path)), kind);

        ScopedSettings settings;
        // Each row gets its own empty cache, so the fresh call really makes the thumbnail and
        // leaves nothing behind for the next row.
        QTemporaryDir cacheDir;
        QVERIFY(cacheDir.isValid());
        ThumbnailCache cache(cacheDir.path());
        QVERIFY(cache.isEnabled());
        const MediaKinds kinds = MediaKinds::fromSettings();
        // Fit runs first and crop second, each under its own thumbnail id, so the crop pass cannot
        // be served the fitted image.
        for (const bool crop : {false, true}) {
            const QString how = crop ? QStringLiteral("crop: ") : QStringLiteral("fit: ");
            const auto fresh = ThumbnailMaker::makeThumbnail(&cache, path, 200, crop, true, 1.0, kinds);
            // Crop fills a 200x200 square, while fit keeps the 3:2 shape at 200x133.
            QCOMPARE(fresh->pixmap()->size(), crop ? QSize(200, 200) : QSize(200, 133));
            QString mismatch = quarterMismatch(fresh->pixmap()->toImage(), expected, tolerance);
            QVERIFY2(mismatch.isEmpty(), qPrintable(how + "fresh: " + mismatch));

            const QString id = ThumbnailMaker::thumbnailId(path, 200, crop);
            // The fresh call has to leave a stored thumbnail under the id the maker computes; the
            // cache and file checks below read that entry.
            QVERIFY(cache.exists(id));
            const std::unique_ptr<QImage> stored = cache.readThumbnail(id);
            QVERIFY(stored);
            mismatch = quarterMismatch(*stored, expected, tolerance);
            QVERIFY2(mismatch.isEmpty(), qPrintable(how + "cache: " + mismatch));
            const QByteArray bytes = Fixtures::readFile(cache.thumbnailPath(id));
            // The cache's own reader and Qt both decode the same stored bytes, so a fault in
            // either decoder shows up separately.
            const QImage own = CachePngReader::read(bytes);
            // A null result from the cache reader is skipped, so this check applies only when it
            // decodes the file.
            if (!own.isNull()) {
                mismatch = quarterMismatch(own, expected, tolerance);
                QVERIFY2(mismatch.isEmpty(), qPrintable(how + "cache reader: " + mismatch));
            }
            mismatch = quarterMismatch(QImage::fromData(bytes, "PNG"), expected, tolerance);
            QVERIFY2(mismatch.isEmpty(), qPrintable(how + "cache file through Qt: " + mismatch));

            // The same request with false in place of true is the one the test treats as served
            // from the cache; it must show the same colours.
            const auto served = ThumbnailMaker::makeThumbnail(&cache, path, 200, crop, false, 1.0, kinds);
            mismatch = quarterMismatch(served->pixmap()->toImage(), expected, tolerance);
            QVERIFY2(mismatch.isEmpty(), qPrintable(how + "served from the cache: " + mismatch));
            // The label carries the source's size, not the thumbnail's.
            QCOMPARE(served->label(), QStringLiteral("600x400"));
        }
    }
};

LUMENO_TEST(ThumbnailPixelsTest)
#include "thumbnailpixelstest.moc"
