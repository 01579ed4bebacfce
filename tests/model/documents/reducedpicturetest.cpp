#include "imageformats/formatfixtures.h"
#include "common/fixtures.h"
#include "common/gatedbuilds.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/directorymodel.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/mediakinds.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

namespace {

// The picture as a plain read of the whole file gives it, turned upright.
QImage fullDecode(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

// A still picture shown in a box smaller than itself loads first reduced, by the JPEG decoder's
// own scaling or from the smaller rendering a camera or HEIF file holds, and its full picture
// follows: whatever works on the picture (an edit, a save) gets the full one, pixel for pixel what
// a plain decode of the file gives.
class ReducedPictureTest : public QObject
{
    Q_OBJECT

    // The pictures of every kind, as stored, and the box they are shown in.
    static constexpr QSize kStored{320, 240};
    static constexpr QSize kBox{150, 150};

    QTemporaryDir m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A JPEG of the given size; orientation, when given, is written as its EXIF tag.
    QString jpeg(const QString &name, QSize size, const QString &orientation = QString())
    {
        const QString target = path(name);
        if (!Fixtures::patternImage(size.width(), size.height()).save(target, "jpg", 90))
            return {};
        if (!orientation.isEmpty()
            && !Fixtures::runTool("exiv2", {"-Mset Exif.Image.Orientation " + orientation, target}))
            return {};
        return target;
    }

    // A picture of the given kind: "jpeg" (orientation as its EXIF tag), "heic" (orientation as
    // its rotation and mirror boxes, a thumbnail of the preview size when one is given), "heic
    // exif" (orientation as EXIF metadata only) or "dng" (orientation as its TIFF tag, a JPEG
    // preview of the preview size when one is given). Sizes are as stored.
    QString picture(const QString &name, const QString &kind, QSize stored, int orientation,
                    QSize preview)
    {
        if (kind == QLatin1String("jpeg"))
            return jpeg(name + ".jpg", stored,
                        orientation > 1 ? QString::number(orientation) : QString());
        QByteArray bytes;
        if (kind.startsWith(QLatin1String("heic"))) {
            FormatFixtures::HeifThumbnail thumbnail;
            if (preview.isValid()) {
                thumbnail.picture = FormatFixtures::quarters(stored);
                thumbnail.box = qMax(preview.width(), preview.height());
            }
            const bool exif = kind == QLatin1String("heic exif");
            bytes = FormatFixtures::heif({FormatFixtures::quarters(stored)}, exif ? 1 : orientation,
                                         exif ? orientation : 0, thumbnail);
        } else if (kind == QLatin1String("dng")) {
            FormatFixtures::DngRecipe recipe;
            recipe.rawSize = stored;
            recipe.sensor = FormatFixtures::quarters(stored);
            if (preview.isValid())
                recipe.preview = FormatFixtures::quarters(preview);
            recipe.jpegPreview = true;
            recipe.orientation = quint16(orientation);
            bytes = FormatFixtures::dng(recipe);
        }
        const QString target = path(name + (kind == QLatin1String("dng") ? ".dng" : ".heic"));
        return !bytes.isEmpty() && Fixtures::writeFile(target, bytes) ? target : QString();
    }

    // The kinds of picture that load reduced, each with a file whose full picture is kStored, for
    // kBox.
    static void reducedKinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("preview");
        QTest::newRow("jpeg") << "jpeg" << 1 << QSize();
        QTest::newRow("jpeg turned right") << "jpeg" << 6 << QSize();
        QTest::newRow("jpeg upside down") << "jpeg" << 3 << QSize();
        QTest::newRow("heic with a thumbnail") << "heic" << 1 << QSize(160, 120);
        QTest::newRow("heic turned right") << "heic" << 6 << QSize(160, 120);
        QTest::newRow("dng with a preview") << "dng" << 1 << QSize(160, 120);
        QTest::newRow("dng turned right") << "dng" << 6 << QSize(160, 120);
        QTest::newRow("dng mirrored and turned") << "dng" << 7 << QSize(160, 120);
    }

    static std::shared_ptr<ImageStatic> shownIn(const QString &file, QSize box)
    {
        return std::dynamic_pointer_cast<ImageStatic>(
            ImageCreator::buildShown(file, MediaKinds::fromSettings(), box));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
        REQUIRE_TOOL("exiv2");
    }
    void cleanupTestCase() { m_settings.reset(); }

    void decodedAtTheSmallestScaleThatCovers_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("shown"); // upright; the full size when not reduced
        QTest::addColumn<QSize>("full");  // upright
        QTest::newRow("a quarter") << QSize(1600, 1200) << "" << QSize(400, 300) << QSize(400, 300)
                                   << QSize(1600, 1200);
        QTest::newRow("height decides") << QSize(1600, 1200) << "" << QSize(500, 300)
                                        << QSize(400, 300) << QSize(1600, 1200);
        QTest::newRow("five eighths") << QSize(1600, 1200) << "" << QSize(1000, 1000)
                                      << QSize(1000, 750) << QSize(1600, 1200);
        QTest::newRow("fits the box") << QSize(1600, 1200) << "" << QSize(1600, 1200)
                                      << QSize(1600, 1200) << QSize(1600, 1200);
        QTest::newRow("no scale below the whole") << QSize(1600, 1200) << "" << QSize(1500, 1200)
                                                  << QSize(1600, 1200) << QSize(1600, 1200);
        QTest::newRow("no box") << QSize(1600, 1200) << "" << QSize() << QSize(1600, 1200)
                                << QSize(1600, 1200);
        // The fitted picture is 250 x 188: a quarter, 250.25 x 187.75, is rounded up.
        QTest::newRow("uneven sides") << QSize(1001, 751) << "" << QSize(250, 250)
                                      << QSize(251, 188) << QSize(1001, 751);
        // Fitted upright: the box is portrait like the picture shown.
        QTest::newRow("turned right") << QSize(1600, 1200) << "6" << QSize(300, 400)
                                      << QSize(300, 400) << QSize(1200, 1600);
        QTest::newRow("turned left, landscape box") << QSize(1600, 1200) << "8" << QSize(400, 300)
                                                    << QSize(300, 400) << QSize(1200, 1600);
    }
    void decodedAtTheSmallestScaleThatCovers()
    {
        QFETCH(QSize, stored);
        QFETCH(QString, orientation);
        QFETCH(QSize, box);
        QFETCH(QSize, shown);
        QFETCH(QSize, full);
        const QString file = jpeg(QStringLiteral("scaled.jpg"), stored, orientation);
        QVERIFY(!file.isEmpty());
        const auto document = shownIn(file, box);
        QVERIFY(document && document->isLoaded());
        QCOMPARE(document->shownImage()->size(), shown);
        const std::unique_ptr<QPixmap> pixmap = document->createPixmap();
        QCOMPARE(pixmap->size(), shown);
        // Laid out at the full picture's size as it is, so that showing it needs no copy: its
        // width exactly, its height within a pixel of the reduced picture.
        const QSizeF laidOut = pixmap->deviceIndependentSize();
        QCOMPARE(qRound(laidOut.width()), full.width());
        QVERIFY2(qAbs(laidOut.height() - full.height()) <= 1.0 / pixmap->devicePixelRatio(),
                 qPrintable(QString::number(laidOut.height())));
        QCOMPARE(document->isReduced(), shown != full);
        // The document's size is the picture's, reduced or not.
        QCOMPARE(document->size(), full);
        QCOMPARE(document->currentImage()->size(), full);
        QVERIFY(!document->isReduced());
    }

    // A big JPEG's reduced picture comes from the threaded decoder where the machine has idle
    // cores for it, otherwise from the reader, at one size either way: the smallest of the
    // decoder's scales (1/8, 1/4, 1/2) that covers the fitted picture. Either way it is pixel for
    // pixel what Qt's reader gives at that size, turned upright, laid out at the full size and
    // then replaced by the full picture.
    void bigJpegReducedOnSeveralThreads_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("size"); // stored orientation
        QTest::newRow("a quarter") << "" << QSize(500, 376) << QSize(500, 376);
        QTest::newRow("half, though three eighths would cover")
            << "" << QSize(700, 527) << QSize(1000, 752);
        QTest::newRow("turned right") << "6" << QSize(376, 500) << QSize(500, 376);
    }
    void bigJpegReducedOnSeveralThreads()
    {
        QFETCH(QString, orientation);
        QFETCH(QSize, box);
        QFETCH(QSize, size);
        const QString file = path(QStringLiteral("big.jpg"));
        QVERIFY(Fixtures::noisyImage(2000, 1504).save(file, "jpg", 95));
        QVERIFY2(QFileInfo(file).size() > (1 << 20), "the file is too small to be shared out");
        if (!orientation.isEmpty())
            QVERIFY(Fixtures::runTool("exiv2", {"-Mset Exif.Image.Orientation " + orientation, file}));
        const auto document = shownIn(file, box);
        QVERIFY(document && document->isReduced());
        const std::shared_ptr<const QImage> shown = document->shownImage();
        const bool turned = !orientation.isEmpty();
        const QSize stored = turned ? shown->size().transposed() : shown->size();
        QCOMPARE(stored, size);
        QImageReader reader(file);
        reader.setAutoTransform(true);
        reader.setScaledSize(stored);
        const QImage expected = reader.read();
        QCOMPARE(shown->size(), expected.size());
        QCOMPARE(qRound(shown->deviceIndependentSize().width()), expected.width() > expected.height() ? 2000 : 1504);
        QImage pixels = shown->convertToFormat(QImage::Format_RGB32);
        pixels.setDevicePixelRatio(1);
        QCOMPARE(pixels, expected.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(*document->currentImage(), fullDecode(file));
        QVERIFY(!document->isReduced());
    }

    // Formats with no cheap reduced decode load whole.
    void otherFormatsLoadWhole()
    {
        const QString file = path(QStringLiteral("whole.png"));
        QVERIFY(Fixtures::patternImage(1600, 1200).save(file));
        const auto document = shownIn(file, QSize(400, 300));
        QVERIFY(document);
        QVERIFY(!document->isReduced());
        QCOMPARE(document->shownImage()->size(), QSize(1600, 1200));
    }

    // A camera file whose preview, or a HEIF file whose thumbnail, covers the box in the
    // picture's shape loads that first, laid out at the full picture's size; any other loads
    // whole at once.
    void previewsStandInWhenTheyCover_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("preview"); // as stored; invalid for none
        QTest::addColumn<QSize>("shown");   // upright
        QTest::addColumn<QSize>("full");    // upright
        const QSize landscape = kStored;
        const QSize portrait = kStored.transposed();
        QTest::newRow("heic, thumbnail covers") << "heic" << 1 << QSize(160, 120)
                                                << QSize(150, 113) << landscape;
        QTest::newRow("heic, thumbnail too small") << "heic" << 1 << QSize(80, 60) << landscape
                                                   << landscape;
        QTest::newRow("heic, no thumbnail") << "heic" << 1 << QSize() << landscape << landscape;
        QTest::newRow("heic turned by its boxes") << "heic" << 6 << QSize(160, 120)
                                                  << QSize(113, 150) << portrait;
        // The EXIF orientation of a HEIF file is not its own: neither picture follows it.
        QTest::newRow("heic with an EXIF orientation") << "heic exif" << 6 << QSize(160, 120)
                                                       << QSize(150, 113) << landscape;
        QTest::newRow("dng, preview covers") << "dng" << 1 << QSize(160, 120) << QSize(150, 113)
                                             << landscape;
        QTest::newRow("dng, preview too small") << "dng" << 1 << QSize(80, 60) << landscape
                                                << landscape;
        QTest::newRow("dng, preview of another shape") << "dng" << 1 << QSize(160, 160)
                                                       << landscape << landscape;
        QTest::newRow("dng turned right") << "dng" << 6 << QSize(160, 120) << QSize(113, 150)
                                          << portrait;
        QTest::newRow("dng turned left") << "dng" << 8 << QSize(160, 120) << QSize(113, 150)
                                         << portrait;
        QTest::newRow("dng mirrored") << "dng" << 2 << QSize(160, 120) << QSize(150, 113)
                                      << landscape;
    }
    void previewsStandInWhenTheyCover()
    {
        QFETCH(QString, kind);
        QFETCH(int, orientation);
        QFETCH(QSize, preview);
        QFETCH(QSize, shown);
        QFETCH(QSize, full);
        const QString file = picture(QStringLiteral("preview"), kind, kStored,
                                     orientation, preview);
        QVERIFY(!file.isEmpty());
        const QImage expected = fullDecode(file);
        QCOMPARE(expected.size(), full);
        const auto document = shownIn(file, kBox);
        QVERIFY(document && document->isLoaded());
        QCOMPARE(document->isReduced(), shown != full);
        QCOMPARE(document->shownImage()->size(), shown);
        const std::unique_ptr<QPixmap> pixmap = document->createPixmap();
        // Within a pixel of the reduced picture, as a reduced JPEG.
        QCOMPARE(qRound(pixmap->deviceIndependentSize().width()), full.width());
        QVERIFY(qAbs(pixmap->deviceIndependentSize().height() - full.height())
                <= 1.0 / pixmap->devicePixelRatio());
        QCOMPARE(document->size(), full);
        // Turned and mirrored alike: the quarters of the picture in the same places.
        QCOMPARE(FormatFixtures::quartersByLightness(*document->shownImage()),
                 FormatFixtures::quartersByLightness(expected));
        QCOMPARE(*document->currentImage(), expected);
        QVERIFY(!document->isReduced());
    }

    void fullPictureIsThePlainDecode_data() { reducedKinds(); }
    void fullPictureIsThePlainDecode()
    {
        QFETCH(QString, kind);
        QFETCH(int, orientation);
        QFETCH(QSize, preview);
        const QString file = picture(QStringLiteral("exact"), kind, kStored, orientation,
                                     preview);
        QVERIFY(!file.isEmpty());
        const QImage expected = fullDecode(file);
        const auto document = shownIn(file, kBox);
        QVERIFY(document->isReduced());
        // The reduced picture is upright too: the same shape as the full one.
        const QSize reduced = document->shownImage()->size();
        QCOMPARE(reduced.width() > reduced.height(), expected.width() > expected.height());
        QCOMPARE(*document->originalImage(), expected);
        QCOMPARE(*document->currentImage(), expected);
        QCOMPARE(*document->shownImage(), expected);
    }

    // A save of an unedited reduced document writes the full picture, and so does a save of an
    // edit made while the reduced picture was shown.
    void saveWritesTheFullPicture_data() { reducedKinds(); }
    void saveWritesTheFullPicture()
    {
        QFETCH(QString, kind);
        QFETCH(int, orientation);
        QFETCH(QSize, preview);
        const QString file = picture(QStringLiteral("tosave"), kind, kStored, orientation,
                                     preview);
        QVERIFY(!file.isEmpty());
        const QImage expected = fullDecode(file);
        {
            const auto document = shownIn(file, kBox);
            QVERIFY(document->isReduced());
            const QString copy = path(QStringLiteral("saved.png"));
            QVERIFY(document->save(copy));
            QCOMPARE(QImage(copy).convertToFormat(expected.format()), expected);
        }
        {
            const auto document = shownIn(file, kBox);
            QVERIFY(document->isReduced());
            QVERIFY(document->setEditedImage(
                std::make_unique<QImage>(document->currentImage()->mirrored())));
            const QString copy = path(QStringLiteral("edited.png"));
            QVERIFY(document->save(copy));
            QCOMPARE(QImage(copy).convertToFormat(expected.format()), expected.mirrored());
        }
    }

    void dropFullKeepsTheReducedPicture()
    {
        const QString file = jpeg(QStringLiteral("drop.jpg"), QSize(1200, 800));
        QVERIFY(!file.isEmpty());
        const auto document = shownIn(file, kBox);
        const QSize reduced = document->shownImage()->size();
        QVERIFY(!document->dropFull()); // nothing to drop yet
        QVERIFY(document->loadFull());
        QCOMPARE(document->shownImage()->size(), QSize(1200, 800));
        QVERIFY(document->dropFull());
        QVERIFY(document->isReduced());
        QCOMPARE(document->shownImage()->size(), reduced);
        QCOMPARE(document->size(), QSize(1200, 800));

        // An edit is kept whole, with the picture it was made from.
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(document->currentImage()->mirrored())));
        QVERIFY(!document->dropFull());
        QCOMPARE(document->originalImage()->size(), QSize(1200, 800));

        // A picture loaded whole has nothing to go back to.
        const auto whole = shownIn(file, QSize());
        QVERIFY(!whole->dropFull());
        QCOMPARE(whole->shownImage()->size(), QSize(1200, 800));
    }

    // Two threads asking for the full picture at once get one decode.
    void fullPictureMadeOnce()
    {
        const QString file = jpeg(QStringLiteral("once.jpg"), QSize(1200, 800));
        QVERIFY(!file.isEmpty());
        const auto document = shownIn(file, kBox);
        std::shared_ptr<const QImage> first;
        std::thread other([&] { first = document->currentImage(); });
        const auto second = document->currentImage();
        other.join();
        QVERIFY(first && second);
        QCOMPARE(first.get(), second.get());
    }

    // The model: preloads and the current file load reduced; the full picture is made for the
    // current file only, and a neighbour that becomes current gets its own.
    void modelMakesTheFullPictureOfTheCurrentFileOnly()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString a = folder.filePath(QStringLiteral("a.jpg"));
        const QString b = folder.filePath(QStringLiteral("b.jpg"));
        QVERIFY(Fixtures::patternImage(1200, 800).save(a, "jpg", 90));
        QVERIFY(Fixtures::patternImage(800, 1200).save(b, "jpg", 90));
        DirectoryModel model;
        model.setShownBox(QSize(300, 300));
        QVERIFY(model.openDirectory(folder.path()));
        QSignalSpy ready(&model, &DirectoryModel::imageReady);
        QSignalSpy full(&model, &DirectoryModel::fullImageReady);

        model.trimCache(a, true);
        model.load(a, false);
        model.preload(b);
        QTRY_VERIFY(model.isCached(b));
        const auto docA = std::dynamic_pointer_cast<ImageStatic>(model.fetchImage(a));
        const auto docB = std::dynamic_pointer_cast<ImageStatic>(model.fetchImage(b));
        QVERIFY(docA->isReduced());
        QVERIFY(docB->isReduced());

        model.loadFull(a);
        QTRY_COMPARE(full.size(), 1);
        QCOMPARE(full.at(0).at(0).toString(), a);
        QVERIFY(!docA->isReduced());
        QVERIFY(docB->isReduced());

        // b becomes current: once b's full picture is asked for, a goes back to its reduced
        // picture and b gets its full one.
        model.trimCache(b, true);
        model.load(b, true);
        model.loadFull(b);
        QVERIFY(docA->isReduced());
        QTRY_COMPARE(full.size(), 2);
        QCOMPARE(full.at(1).at(0).toString(), b);
        QVERIFY(!docB->isReduced());
        QCOMPARE(*docB->currentImage(), fullDecode(b));
    }

    // A full decode that ends after another file became current is let go, not reported.
    void fullPictureOfAFileLeftIsDropped()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString a = folder.filePath(QStringLiteral("a.jpg"));
        const QString b = folder.filePath(QStringLiteral("b.jpg"));
        QVERIFY(Fixtures::patternImage(1200, 800).save(a, "jpg", 90));
        QVERIFY(Fixtures::patternImage(1200, 800).save(b, "jpg", 90));
        DirectoryModel model;
        model.setShownBox(QSize(300, 300));
        QVERIFY(model.openDirectory(folder.path()));
        QSignalSpy full(&model, &DirectoryModel::fullImageReady);
        model.trimCache(a, true);
        model.load(a, false);
        model.load(b, false);
        const auto docA = std::dynamic_pointer_cast<ImageStatic>(model.fetchImage(a));
        const auto docB = std::dynamic_pointer_cast<ImageStatic>(model.fetchImage(b));
        model.loadFull(a);
        model.trimCache(b, true);
        model.loadFull(b);
        QTRY_VERIFY(!docB->isReduced());
        QTRY_COMPARE(full.size(), 1);
        QCOMPARE(full.at(0).at(0).toString(), b);
        QVERIFY(docA->isReduced());
    }
};

LUMENO_TEST(ReducedPictureTest)
#include "reducedpicturetest.moc"
