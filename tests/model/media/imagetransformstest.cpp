/*
 * Checks the image transforms on tiny pictures whose pixels each carry one letter's colour, so a
 * result can be read back as rows of letters and compared with the expected arrangement.
 * letterImage turns rows of letters into a picture, and letterRows turns a picture back into rows;
 * both rely on letterColour. Most transforms are called through both their plain or raw-pointer
 * form and their shared-pointer form, and the tests also check that the input picture comes back
 * unchanged. Scaling, cropping and tinting are checked by output sizes and by sampled pixel
 * colours with small tolerances.
 */
#include "common/fixtures.h"
#include "model/media/imagetransforms.h"
#include "common/testregistry.h"

#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// Small pictures written as rows of letters, one distinct colour per letter, so that every
// orientation mistake shows as a wrong letter.
QRgb letterColour(QChar letter)
{
    // Letter a is 0, b is 1 and so on. For a to f the red part alone, 20, 50, 80, 110, 140 and
    // 170, differs per letter, so letterRows can tell them apart; d, for example, gives qRgb(110,
    // 175, 210).
    const int i = letter.unicode() - 'a';
    return qRgb(20 + i * 30, 250 - i * 25, (i * 70) % 256);
}

QImage letterImage(const QStringList &rows, QImage::Format format = QImage::Format_RGB32)
{
    // Width comes from the first row and height from the row count, so rows must be non-empty and
    // of equal length. Drawing is always done in RGB32, and only the result is converted to the
    // requested format, so the same letters can be tested in other formats.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, letterColour(rows.at(y).at(x)));
    }
    return image.convertToFormat(format);
}

QStringList letterRows(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // A pixel that matches no letter's colour reads as '?', so a transform that blends or
            // shifts colours shows up as question marks rather than as a silent match.
            QChar found = QLatin1Char('?');
            for (char c = 'a'; c <= 'z'; ++c) {
                if (image.pixel(x, y) == letterColour(QLatin1Char(c)))
                    found = QLatin1Char(c);
            }
            row += found;
        }
        rows << row;
    }
    return rows;
}

// Three columns by two rows is the smallest shape where a rotation, a mirror and a flip each give
// a different arrangement, and where a quarter turn swaps width and height.
const QStringList source{QStringLiteral("abc"), QStringLiteral("def")};

// Wraps a copy in a shared pointer to reach the overloads that take a shared source.
std::shared_ptr<const QImage> shared(const QImage &image)
{
    return std::make_shared<const QImage>(image);
}

} // namespace

class ImageTransformsTest : public QObject
{
    Q_OBJECT

private slots:
    void rotationSwapsSides_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QStringList>("expected");
        // A clockwise quarter turn: the left column read from bottom to top, d then a, becomes the
        // top row.
        QTest::newRow("right") << 90 << QStringList{"da", "eb", "fc"};
        QTest::newRow("left") << -90 << QStringList{"cf", "be", "ad"};
        QTest::newRow("half turn") << 180 << QStringList{"fed", "cba"};
    }
    void rotationSwapsSides()
    {
        QFETCH(int, degrees);
        QFETCH(QStringList, expected);
        const QImage image = letterImage(source);
        std::unique_ptr<QImage> plain(ImageTransforms::rotateImage(image, degrees));
        std::unique_ptr<QImage> viaShared(ImageTransforms::rotateImage(shared(image), degrees));
        QCOMPARE(letterRows(*plain), expected);
        QCOMPARE(letterRows(*viaShared), expected);
        // Both calls return new pictures, and the input must still read abc, def afterwards.
        QCOMPARE(letterRows(image), source);

        // A larger non-square picture checks that only quarter turns swap the sides: 40 x 24
        // becomes 24 x 40, while a half turn keeps 40 x 24.
        const QImage big = Fixtures::patternImage(40, 24);
        std::unique_ptr<QImage> turned(ImageTransforms::rotateImage(big, degrees));
        QCOMPARE(turned->size(), degrees == 180 ? QSize(40, 24) : QSize(24, 40));
    }

    void cropKeepsOnlyRectanglesInside_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("fits");
        // Rectangles are checked against a 20 x 10 picture. One that ends exactly on the right or
        // bottom edge fits, since x 15 plus width 5 is 20. One pixel more, a negative origin or an
        // empty rectangle gives a null picture.
        QTest::newRow("whole image") << QRect(0, 0, 20, 10) << true;
        QTest::newRow("inner") << QRect(3, 2, 5, 4) << true;
        QTest::newRow("touching bottom right") << QRect(15, 5, 5, 5) << true;
        QTest::newRow("one beyond right") << QRect(0, 0, 21, 10) << false;
        QTest::newRow("one beyond bottom") << QRect(0, 0, 20, 11) << false;
        QTest::newRow("left of image") << QRect(-1, 0, 5, 5) << false;
        QTest::newRow("empty") << QRect(2, 2, 0, 0) << false;
    }
    void cropKeepsOnlyRectanglesInside()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, fits);
        const QImage image = Fixtures::patternImage(20, 10, QImage::Format_RGB888);
        std::unique_ptr<QImage> plain(ImageTransforms::cropImage(image, rect));
        std::unique_ptr<QImage> viaShared(ImageTransforms::cropImage(shared(image), rect));
        QCOMPARE(plain->isNull(), !fits);
        QCOMPARE(viaShared->isNull(), !fits);
        if (fits) {
            QCOMPARE(*plain, image.copy(rect));
            // Cropping keeps the source format, here RGB888, rather than converting to a 32-bit
            // one.
            QCOMPARE(plain->format(), QImage::Format_RGB888);
            QCOMPARE(*viaShared, *plain);
        }
    }

    void mirrorsEveryVariant()
    {
        const QImage image = letterImage(source);
        // Mirroring reverses each row, while flipping reverses the order of the rows.
        const QStringList horizontal{"cba", "fed"};
        const QStringList vertical{"def", "abc"};
        std::unique_ptr<QImage> h1(ImageTransforms::flipHorizontal(shared(image)));
        std::unique_ptr<QImage> h2(ImageTransforms::flipHorizontal(&image));
        std::unique_ptr<QImage> v1(ImageTransforms::flipVertical(shared(image)));
        std::unique_ptr<QImage> v2(ImageTransforms::flipVertical(&image));
        QCOMPARE(letterRows(*h1), horizontal);
        QCOMPARE(letterRows(*h2), horizontal);
        QCOMPARE(letterRows(*v1), vertical);
        QCOMPARE(letterRows(*v2), vertical);
        QCOMPARE(letterRows(image), source);
    }

    void missingSourceGivesNullImage()
    {
        const std::shared_ptr<const QImage> none;
        const QImage *noImage = nullptr;
        // For a missing source, each of these returns an owned picture that is null, rather than
        // no picture at all.
        std::unique_ptr<QImage> results[] = {
            std::unique_ptr<QImage>(ImageTransforms::rotateImage(none, 90)),
            std::unique_ptr<QImage>(ImageTransforms::cropImage(none, QRect(0, 0, 1, 1))),
            std::unique_ptr<QImage>(ImageTransforms::flipHorizontal(none)),
            std::unique_ptr<QImage>(ImageTransforms::flipVertical(noImage)),
            std::unique_ptr<QImage>(ImageTransforms::scaleShared(none, QSize(4, 4), FilterBilinear)),
        };
        for (const auto &result : results) {
            QVERIFY(result);
            QVERIFY(result->isNull());
        }
        // applyExifTransform behaves differently: given no picture, it returns none.
        QVERIFY(!ImageTransforms::applyExifTransform(nullptr, QImageIOHandler::TransformationRotate90));
    }

    void exifOrientationTurnsUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("expected");
        // Rows are named after the QImageIOHandler transformation values 0 to 7. The values 8 and
        // 255 fall outside them and must leave the picture as it is.
        QTest::newRow("0 none") << 0 << source;
        QTest::newRow("1 mirror") << 1 << QStringList{"cba", "fed"};
        QTest::newRow("2 flip") << 2 << QStringList{"def", "abc"};
        QTest::newRow("3 rotate 180") << 3 << QStringList{"fed", "cba"};
        QTest::newRow("4 rotate 90") << 4 << QStringList{"da", "eb", "fc"};
        // Worked case for 5: mirroring gives cba, fed, and a clockwise quarter turn of that gives
        // fc, eb, da.
        QTest::newRow("5 mirror and rotate 90") << 5 << QStringList{"fc", "eb", "da"};
        QTest::newRow("6 flip and rotate 90") << 6 << QStringList{"ad", "be", "cf"};
        QTest::newRow("7 rotate 270") << 7 << QStringList{"cf", "be", "ad"};
        QTest::newRow("8 unknown") << 8 << source;
        QTest::newRow("255 unknown") << 255 << source;
    }
    void exifOrientationTurnsUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QStringList, expected);
        auto image = std::make_unique<QImage>(letterImage(source, QImage::Format_ARGB32));
        const auto result = ImageTransforms::applyExifTransform(
            std::move(image), QImageIOHandler::Transformations(orientation));
        QVERIFY(result);
        QCOMPARE(letterRows(*result), expected);
        // When nothing was turned, the picture must come back in its own format, ARGB32, without
        // conversion.
        if (expected == source)
            QCOMPARE(result->format(), QImage::Format_ARGB32);
    }

    void scalesToExactSize()
    {
        const QImage image = Fixtures::patternImage(30, 10);
        // Scaling ignores the aspect ratio: 30 x 10 goes to exactly 7 x 19 both fast and smooth,
        // and a zero width gives a null picture.
        std::unique_ptr<QImage> fast(ImageTransforms::scaleImage(image, QSize(7, 19), false));
        std::unique_ptr<QImage> smooth(ImageTransforms::scaleImage(image, QSize(7, 19), true));
        QCOMPARE(fast->size(), QSize(7, 19));
        QCOMPARE(smooth->size(), QSize(7, 19));
        std::unique_ptr<QImage> empty(ImageTransforms::scaleImage(image, QSize(0, 5), true));
        QVERIFY(empty->isNull());
    }

    // Pictures reduced smoothly keep their colours and transparency whatever their format: a
    // palette or 1-bit one is not forced back into a black and white or stock palette, a 16-bit
    // or floating-point one with transparency does not fade.
    void smoothReductionKeepsColours_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        const QColor red(0xc0, 0x30, 0x20);
        const QColor blue(0x20, 0x60, 0xa0);
        const QColor halfBlue(0x20, 0x60, 0xa0, 128);
        // Builds a 60 x 40 picture whose left half uses palette index 0 and whose right half uses
        // index 1, so each half's colour comes straight from the given table.
        const auto halves = [](QImage::Format format, QList<QRgb> table) {
            QImage image(60, 40, format);
            image.setColorTable(table);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, x < image.width() / 2 ? 0 : 1);
            }
            return image;
        };
        // With both table entries red, the whole 1-bit picture is red, and a reduction that
        // treated 1-bit pictures as black and white would lose that colour.
        QTest::newRow("1-bit one colour") << halves(QImage::Format_Mono, {red.rgb(), red.rgb()}) << red << red;
        QTest::newRow("1-bit LSB two colours") << halves(QImage::Format_MonoLSB, {red.rgb(), blue.rgb()}) << red << blue;
        QTest::newRow("palette with transparency")
            << halves(QImage::Format_Indexed8, {red.rgb(), halfBlue.rgba()}) << red << halfBlue;
        // The same two halves in ARGB32, and from there in RGBA64, with the right half at alpha
        // 128.
        const QImage eightBits = halves(QImage::Format_Indexed8, {red.rgb(), halfBlue.rgba()})
                                     .convertToFormat(QImage::Format_ARGB32);
        QTest::newRow("16-bit with transparency")
            << eightBits.convertToFormat(QImage::Format_RGBA64) << red << halfBlue;
        QTest::newRow("8-bit with transparency") << eightBits << red << halfBlue;
    }
    void smoothReductionKeepsColours()
    {
        QFETCH(QImage, image);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        // Reducing 60 x 40 to 20 x 13 puts the seam near x 10. Columns 3 and 16 lie well inside
        // each half, so they must keep the pure colour within 4 per channel, alpha included.
        const std::unique_ptr<QImage> scaled(ImageTransforms::scaleImage(image, QSize(20, 13), true));
        QCOMPARE(scaled->size(), QSize(20, 13));
        const QImage plain = scaled->convertToFormat(QImage::Format_ARGB32);
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.alpha() - b.alpha()) <= 4 && qAbs(a.red() - b.red()) <= 4
                && qAbs(a.green() - b.green()) <= 4 && qAbs(a.blue() - b.blue()) <= 4;
        };
        for (int y = 0; y < plain.height(); ++y) {
            QVERIFY2(near(plain.pixelColor(3, y), left), qPrintable(plain.pixelColor(3, y).name(QColor::HexArgb)));
            QVERIFY2(near(plain.pixelColor(16, y), right), qPrintable(plain.pixelColor(16, y).name(QColor::HexArgb)));
        }
    }

    // A black and a white pixel stretched to four: fast scaling repeats them, smooth scaling
    // blends them.
    void scalingFilterChoosesSmoothness_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("smooth");
        QTest::newRow("nearest") << int(FilterNearest) << false;
        QTest::newRow("bilinear") << int(FilterBilinear) << true;
        // Only FilterNearest repeats pixels; any other value, even one outside the enum, is taken
        // as smooth.
        QTest::newRow("value 2") << 2 << true;
        QTest::newRow("negative") << -1 << true;
    }
    void scalingFilterChoosesSmoothness()
    {
        QFETCH(int, filter);
        QFETCH(bool, smooth);
        // Between a black and a white pixel, any grey level strictly between 0 and 255 can only
        // come from blending.
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(0, 0, 0));
        image.setPixel(1, 0, qRgb(255, 255, 255));
        const auto source = shared(image);
        std::unique_ptr<QImage> scaled(
            ImageTransforms::scaleShared(source, QSize(8, 1), IVScalingFilter(filter)));
        QCOMPARE(scaled->size(), QSize(8, 1));
        bool blended = false;
        for (int x = 0; x < 8; ++x) {
            const int grey = qGray(scaled->pixel(x, 0));
            blended = blended || (grey > 0 && grey < 255);
        }
        QCOMPARE(blended, smooth);
        // Scaling must leave the shared source unchanged.
        QCOMPARE(*source, image);
    }

    void tintKeepsAlpha()
    {
        QImage image(3, 1, QImage::Format_ARGB32);
        // Three alphas are tested: opaque, half and fully transparent. Tinting replaces the colour
        // and keeps each pixel's alpha, so the opaque pixel becomes pure red.
        image.setPixel(0, 0, qRgba(10, 200, 30, 255));
        image.setPixel(1, 0, qRgba(0, 0, 255, 128));
        image.setPixel(2, 0, qRgba(0, 0, 0, 0));
        QPixmap pixmap = QPixmap::fromImage(image);
        ImageTransforms::tintPixmap(pixmap, QColor(255, 0, 0));
        const QImage tinted = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(tinted.pixel(0, 0), qRgba(255, 0, 0, 255));
        QVERIFY(qAbs(qAlpha(tinted.pixel(1, 0)) - 128) <= 1);
        // The half-transparent pixel is checked with a margin for both alpha and red, allowing for
        // rounding of its stored colour.
        QVERIFY(qRed(tinted.pixel(1, 0)) >= 250);
        QCOMPARE(qBlue(tinted.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(tinted.pixel(2, 0)), 0);
    }

    void tintLeavesTransparentPixmapTransparent()
    {
        QPixmap pixmap(6, 5);
        pixmap.fill(Qt::transparent);
        // A device pixel ratio is set so the tint has to handle a scaled pixmap, and transparent
        // pixels must stay transparent everywhere.
        pixmap.setDevicePixelRatio(2.0);
        ImageTransforms::tintPixmap(pixmap, QColor(0, 120, 255));
        const QImage tinted = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < tinted.height(); ++y) {
            for (int x = 0; x < tinted.width(); ++x)
                QCOMPARE(qAlpha(tinted.pixel(x, y)), 0);
        }

        // A null pixmap is accepted and stays null.
        QPixmap none;
        ImageTransforms::tintPixmap(none, Qt::red);
        QVERIFY(none.isNull());
    }

    void tintCoversHighDensityPixmap()
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::white);
        pixmap.setDevicePixelRatio(2.0);
        ImageTransforms::tintPixmap(pixmap, QColor(0, 120, 255));
        const QImage tinted = pixmap.toImage();
        // At ratio 2 the 8 x 8 pixmap is only 4 x 4 in logical units. The far corner at 7, 7 being
        // tinted shows that the tint covers every device pixel, not just the logical area.
        QCOMPARE(tinted.pixel(0, 0), qRgb(0, 120, 255));
        QCOMPARE(tinted.pixel(7, 7), qRgb(0, 120, 255));
    }
};

LUMENO_TEST(ImageTransformsTest)
#include "imagetransformstest.moc"
