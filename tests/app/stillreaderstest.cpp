/*
 * Writes each sample picture to a temporary file and reads it three ways: through the document
 * builder, the compare window's reader and the thumbnail maker. It then checks that all three
 * agree on the upright size, the pixels and the orientation, or that all three refuse the file.
 * Each data row gives a file name, its bytes, an optional orientation to stamp into the file with
 * exiv2, and the expected upright size. An empty size means no reader may return a picture. One
 * ScopedSettings is held from initTestCase to cleanupTestCase and so spans every row.
 */
#include "app/comparecontroller.h"
#include "model/documents/imagecreator.h"
#include "model/media/mediakinds.h"
#include "model/thumbnails/thumbnailmaker.h"
#include "imageformats/formatfixtures.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

// The document loader, the thumbnail maker and the compare window read a still picture the
// same way: the same reader for a file named as another kind, the same orientation, the same
// refusal of a picture over the limit.
class StillReadersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held by pointer so it is created only after the temporary directory is checked and is
    // dropped explicitly in cleanupTestCase.
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
        // Rows with an orientation run exiv2 on the written file, so the run depends on that tool.
        REQUIRE_TOOL("exiv2");
    }
    void cleanupTestCase() { m_settings.reset(); }

    void callersAgree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("orientation"); // written as the EXIF tag when not empty
        QTest::addColumn<QSize>("upright");       // empty: refused by all
        // The order check in callersAgree samples one point in each quarter of the picture, so it
        // relies on this picture's quarters differing in shade.
        const QImage picture = FormatFixtures::quarters(QSize(320, 240));
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            // Encoded once into memory; every JPEG row below reuses these bytes and writes its own
            // file under its own name.
            QVERIFY(picture.save(&buffer, "jpg", 95));
        }
        QByteArray png;
        {
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QVERIFY(picture.save(&buffer, "png"));
        }
        QTest::newRow("jpeg") << "plain.jpg" << jpeg << "" << QSize(320, 240);
        // Orientation 6 swaps the sides, so 320x240 must read as 240x320.
        QTest::newRow("jpeg turned by its EXIF tag") << "turned.jpg" << jpeg << "6" << QSize(240, 320);
        // Orientation 2 only mirrors, so the size stays 320x240 while the quarter order changes.
        QTest::newRow("jpeg mirrored by its EXIF tag") << "mirrored.jpg" << jpeg << "2" << QSize(320, 240);
        // Orientation 7 also swaps the sides: 320x240 reads as 240x320.
        QTest::newRow("jpeg turned 7 by its EXIF tag") << "turned7.jpg" << jpeg << "7" << QSize(240, 320);
        // The picture's own directory of the first EXIF segment, wherever that stands.
        const QByteArray small = Fixtures::encoded(FormatFixtures::quarters(QSize(64, 48)), "jpg", 95);
        // No tag is stamped here; orientation 6 comes from the EXIF segment placed after an XMP
        // segment, so the readers must skip the XMP one. The 64x48 picture must read as 48x64.
        QTest::newRow("jpeg turned by an EXIF segment after an XMP one")
            << "xmp-first.jpg"
            << Fixtures::withApp1Segments(small, {Fixtures::xmpSegmentData(),
                                                  Fixtures::kExifSignature + Fixtures::exifBlock(6)})
            << "" << QSize(48, 64);
        // The 6 here belongs to the embedded thumbnail's directory; the main directory says 0. The
        // picture must stay 64x48, unturned.
        QTest::newRow("jpeg with an orientation for its thumbnail alone")
            << "thumbnail-turned.jpg"
            << Fixtures::withApp1Segments(small, {Fixtures::kExifSignature + Fixtures::exifBlockWithThumbnail(0, 6)})
            << "" << QSize(64, 48);
        // PNG bytes under a .jpg name: each reader must go by the content, not the suffix.
        QTest::newRow("png named as a jpeg") << "named.jpg" << png << "" << QSize(320, 240);
        // JPEG bytes under a .png name, stamped with orientation 8, which swaps the sides to
        // 240x320.
        QTest::newRow("turned jpeg named as a png") << "named.png" << jpeg << "8" << QSize(240, 320);
        // The empty expected size sends this row down the refusal branch, where all three reads
        // must come back null.
        QTest::newRow("over the limit") << "huge.png" << Fixtures::pngDeclaring(60000) << "" << QSize();
        // A DNG built from the same picture, with a JPEG preview and orientation 6 in its own data
        // rather than stamped by exiv2. It must read as 240x320.
        FormatFixtures::DngRecipe camera;
        camera.rawSize = QSize(320, 240);
        camera.sensor = picture;
        camera.preview = picture;
        camera.jpegPreview = true;
        camera.orientation = 6;
        QTest::newRow("camera file turned by its tag")
            << "camera.dng" << FormatFixtures::dng(camera) << "" << QSize(240, 320);
        // Expected at 320x240, the size the picture was encoded at.
        QTest::newRow("heic with an EXIF orientation")
            << "exif.heic" << FormatFixtures::heif({picture}, 1, 6) << "" << QSize(320, 240);
    }
    void callersAgree()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, orientation);
        QFETCH(QSize, upright);
        const QString file = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(file, bytes));
        // The tag is stamped into the file on disk after it is written, so every reader sees the
        // same edited bytes.
        if (!orientation.isEmpty())
            QVERIFY(Fixtures::runTool("exiv2", {"-Mset Exif.Image.Orientation " + orientation, file}));
        // The builder and the thumbnail maker get the same media kinds, read from the current
        // settings.
        const MediaKinds kinds = MediaKinds::fromSettings();

        const std::shared_ptr<Image> document = ImageCreator::build(file, kinds);
        QVERIFY(document);
        // A missing current image becomes a null QImage, so the refusal branch can test all three
        // results with isNull alike.
        const QImage loaded = document->currentImage() ? *document->currentImage() : QImage();
        const QImage compared = CompareController::readImageForCompare(file);
        const std::shared_ptr<Thumbnail> thumbnail
            = ThumbnailMaker::makeThumbnail(nullptr, file, 200, false, true, 1.0, kinds);
        // The thumbnail and its pixmap must exist even for a refused file; the refusal shows only
        // as a null image.
        QVERIFY(thumbnail && thumbnail->pixmap());
        const QImage small = thumbnail->pixmap()->toImage();

        if (upright.isEmpty()) {
            QVERIFY(loaded.isNull());
            QVERIFY(compared.isNull());
            QVERIFY(small.isNull());
            return;
        }
        QCOMPARE(loaded.size(), upright);
        // Both sides are converted to RGB32 so images decoded into different formats still compare
        // pixel by pixel.
        QCOMPARE(compared.convertToFormat(QImage::Format_RGB32), loaded.convertToFormat(QImage::Format_RGB32));
        // The thumbnail has the picture's shape, its label the picture's size, and its quarters
        // the order of shades of the picture's: turned and mirrored as the picture is.
        QCOMPARE(small.width() > small.height(), upright.width() > upright.height());
        // The label carries the upright size, e.g. "240x320" for the row turned by tag 6.
        QCOMPARE(thumbnail->label(), QStringLiteral("%1x%2").arg(upright.width()).arg(upright.height()));
        // Samples the points at one and three quarters of each side and records three shade
        // comparisons. On a 240x320 image, shade(1, 1) reads pixel (60, 80). Comparing these
        // orders, not pixels, lets the scaled thumbnail be checked against the full-size picture
        // for turning and mirroring.
        const auto order = [](const QImage &image) {
            const auto shade = [&image](int x, int y) {
                return qGray(image.pixel(image.width() * x / 4, image.height() * y / 4));
            };
            return QList<bool>{shade(1, 1) > shade(3, 1), shade(1, 1) > shade(1, 3),
                               shade(3, 1) > shade(3, 3)};
        };
        // Equal orders mean the thumbnail is turned and mirrored the same way as the loaded
        // picture.
        QCOMPARE(order(small), order(loaded));
    }
};

LUMENO_TEST(StillReadersTest)
#include "stillreaderstest.moc"
