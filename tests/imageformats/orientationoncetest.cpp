#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Red on top, blue below: after a quarter turn clockwise red is on the right.
QImage halves(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(220, 20, 20));
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(20, 20, 220));
    return image;
}

} // namespace

// A photo that stores its orientation is shown upright: turned once, whether the decoder turns
// it (HEIF, where libheif applies the file's rotation) or the program does (JPEG with EXIF).
class OrientationOnceTest : public QObject
{
    Q_OBJECT

private slots:
    void turnedOnce_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("jpeg with exif") << "jpg";
        QTest::newRow("heic") << "heic";
    }

    void turnedOnce()
    {
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        QString path = dir.filePath("photo." + suffix);
        if (suffix == "heic") {
            // The rotation box and the EXIF orientation both say "a quarter turn clockwise".
            QVERIFY(Fixtures::writeFile(path, FormatFixtures::heif({halves(64, 48)}, 6, 6)));
        } else {
            REQUIRE_TOOL("exiv2");
            QVERIFY(halves(64, 48).save(path, "JPEG", 95));
            QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Orientation Short 6", path}));
        }
        auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path));
        QVERIFY(document);
        const auto image = document->currentImage();
        QVERIFY(image && !image->isNull());
        QCOMPARE(image->size(), QSize(48, 64));
        const QColor right = image->pixel(43, 32);
        const QColor left = image->pixel(4, 32);
        QVERIFY2(right.red() > 150 && right.blue() < 100, qPrintable(right.name()));
        QVERIFY2(left.blue() > 150 && left.red() < 100, qPrintable(left.name()));
    }
};

LUMENO_TEST(OrientationOnceTest)
#include "orientationoncetest.moc"
