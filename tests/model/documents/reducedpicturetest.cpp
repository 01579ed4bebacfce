#include "common/fixtures.h"
#include "common/gatedbuilds.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/directorymodel.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/mediakinds.h"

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
// own scaling, and its full picture follows: whatever works on the picture (an edit, a save)
// gets the full one, pixel for pixel what a plain decode of the file gives.
class ReducedPictureTest : public QObject
{
    Q_OBJECT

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

    // Only JPEG has a cheap reduced decode; other formats load whole.
    void otherFormatsLoadWhole()
    {
        const QString file = path(QStringLiteral("whole.png"));
        QVERIFY(Fixtures::patternImage(1600, 1200).save(file));
        const auto document = shownIn(file, QSize(400, 300));
        QVERIFY(document);
        QVERIFY(!document->isReduced());
        QCOMPARE(document->shownImage()->size(), QSize(1600, 1200));
    }

    void fullPictureIsThePlainDecode_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::newRow("untagged") << "";
        QTest::newRow("6 turned right") << "6";
        QTest::newRow("3 upside down") << "3";
    }
    void fullPictureIsThePlainDecode()
    {
        QFETCH(QString, orientation);
        const QString file = jpeg(QStringLiteral("exact.jpg"), QSize(1200, 800), orientation);
        QVERIFY(!file.isEmpty());
        const QImage expected = fullDecode(file);
        const auto document = shownIn(file, QSize(300, 300));
        QVERIFY(document->isReduced());
        // The reduced picture is upright too: the same shape as the full one.
        const QSize reduced = document->shownImage()->size();
        QCOMPARE(reduced.width() > reduced.height(), expected.width() > expected.height());
        QCOMPARE(*document->originalImage(), expected);
        QCOMPARE(*document->currentImage(), expected);
        QCOMPARE(*document->shownImage(), expected);
    }

    // A save of an unedited reduced document writes the full picture.
    void saveWritesTheFullPicture()
    {
        const QString file = jpeg(QStringLiteral("tosave.jpg"), QSize(1200, 800), "6");
        QVERIFY(!file.isEmpty());
        const auto document = shownIn(file, QSize(300, 300));
        QVERIFY(document->isReduced());
        const QString copy = path(QStringLiteral("saved.png"));
        QVERIFY(document->save(copy));
        QCOMPARE(QImage(copy).convertToFormat(QImage::Format_RGB32), fullDecode(file));
    }

    void dropFullKeepsTheReducedPicture()
    {
        const QString file = jpeg(QStringLiteral("drop.jpg"), QSize(1200, 800));
        QVERIFY(!file.isEmpty());
        const auto document = shownIn(file, QSize(300, 300));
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
        const auto document = shownIn(file, QSize(300, 300));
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
