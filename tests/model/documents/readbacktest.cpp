#include "common/documentedits.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/trailerfixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/save/formatkeeping.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Why = MetadataShortfall::Unwritten::Why;

// The picture in format, as Qt writes it.
QByteArray encoded(const QImage &picture, const QByteArray &format)
{
    return FormatKeeping::encode(picture, format, 90);
}

// What a faulty writer hands back for the picture it was asked to write.
QByteArray faulty(const QString &fault, const QImage &picture, const QByteArray &format)
{
    const QByteArray whole = encoded(picture, format);
    if (fault == QLatin1String("cut short"))
        return whole.left(whole.size() / 2);
    if (fault == QLatin1String("another picture")) {
        QImage other = picture.convertToFormat(QImage::Format_RGB32);
        other.invertPixels();
        return encoded(other, format);
    }
    if (fault == QLatin1String("one pixel off")) {
        QImage other = picture.convertToFormat(QImage::Format_RGB32);
        const QRgb pixel = other.pixel(3, 2);
        other.setPixel(3, 2, qRgb(qRed(pixel) ^ 1, qGreen(pixel), qBlue(pixel)));
        return encoded(other, format);
    }
    if (fault == QLatin1String("a row short"))
        return encoded(picture.copy(0, 0, picture.width(), picture.height() - 1), format);
    if (fault == QLatin1String("shifted")) {
        // Qt's WBMP writer drops a byte of the height: everything after it is read a byte early.
        QByteArray bytes = whole;
        return bytes.remove(bytes.size() / 3, 1);
    }
    return {};
}

} // namespace

// What a writer makes is read back by the program's own reader before any of it is written:
// bytes that do not decode, or decode to another picture, leave the file as it was and say so.
class ReadBackTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        for (const char *format : {"png", "bmp", "tiff", "webp", "jpeg", "ppm"})
            FormatKeeping::setStandInWriter(format, nullptr);
    }

    void writerWhoseBytesDoNotReadBackLeavesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("why");
        const int readBack = int(Why::ReadBack);
        for (const char *name : {"a.png", "a.bmp", "a.tif", "a.ppm"}) {
            for (const char *fault : {"cut short", "another picture", "one pixel off", "a row short", "shifted"})
                QTest::addRow("%s, %s", name, fault) << name << "turn" << fault << readBack;
        }
        // Lossy codings are held to the encoder's loss: another picture is caught, a pixel is not.
        for (const char *name : {"a.webp", "a.jpg"}) {
            for (const char *fault : {"cut short", "another picture", "a row short"})
                QTest::addRow("%s, %s", name, fault) << name << "resize 30x20" << fault << readBack;
        }
        // A JPEG turned or cropped from its own data is the JPEG writer's too, and read back as
        // any other: encoded as its file was, or cut on its blocks without loss.
        for (const char *fault : {"cut short", "another picture"}) {
            QTest::addRow("a.jpg, turned, %s", fault) << "a.jpg" << "turn" << fault << readBack;
            QTest::addRow("a.jpg, cropped on its blocks, %s", fault) << "a.jpg" << "crop 16,0,24,16" << fault << readBack;
        }
        QTest::newRow("a.png, nothing made") << "a.png" << "turn" << "nothing" << int(Why::Encoder);
    }
    void writerWhoseBytesDoNotReadBackLeavesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, edit);
        QFETCH(QString, fault);
        QFETCH(int, why);
        const QString path = m_dir->filePath(name);
        QVERIFY(Fixtures::patternImage(40, 30).save(path, nullptr, 90));
        const QByteArray before = Fixtures::readFile(path);
        const QByteArray format = FormatKeeping::formatName(QFileInfo(path).suffix().toLatin1());
        int asked = 0;
        FormatKeeping::setStandInWriter(format, [&](const FormatKeeping::Request &request) {
            ++asked;
            return FormatKeeping::Written::of(faulty(fault, request.picture, format));
        });
        auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path));
        QVERIFY(document && document->currentImage());
        const DocumentEdits::Edit change = DocumentEdits::named(edit);
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(!document->save());
        QCOMPARE(asked, 1);
        QCOMPARE(int(document->lastSaveShortfall().unwritten.why), why);
        QVERIFY(document->lastSaveShortfall().refuses());
        QCOMPARE(Fixtures::readFile(path), before);
        QVERIFY(document->isEdited());

        // The format's own writer saves the same edit.
        FormatKeeping::setStandInWriter(format, nullptr);
        QVERIFY(document->save());
        QVERIFY(Fixtures::readFile(path) != before);
    }

    // What is read back is the file as it is written, with what followed the source's picture
    // put after the written one: where the pointers to that cannot be stated anew, nothing is
    // written, and the save says so rather than judge bytes that would never be written.
    void headIsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the picture") << "";
        QTest::newRow("another picture") << "another picture";
    }
    void headIsReadBackAsWritten()
    {
        QFETCH(QString, fault);
        // Pointers at a motion video that, stated anew without it, outgrow their segment.
        const QByteArray packet = TrailerFixtures::xmpPacket(
            "GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\"1000000\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"",
            "<xmp:Label>" + QByteArray("a\n").repeated(12000) + "</xmp:Label>");
        const QString path = m_dir->filePath("a.jpg");
        QVERIFY(Fixtures::writeFile(path, TrailerFixtures::withXmp(encoded(Fixtures::patternImage(40, 32), "jpeg"), packet)));
        const QByteArray before = Fixtures::readFile(path);
        FormatKeeping::setStandInWriter("jpeg", [&](const FormatKeeping::Request &request) {
            return FormatKeeping::Written::of(fault.isEmpty() ? encoded(request.picture, "jpeg")
                                                              : faulty(fault, request.picture, "jpeg"));
        });
        auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path));
        QVERIFY(document && document->currentImage());
        const DocumentEdits::Edit change = DocumentEdits::named("resize 30x20");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(!document->save());
        QVERIFY(document->lastSaveShortfall().pointersTooLarge);
        QCOMPARE(int(document->lastSaveShortfall().unwritten.why), int(Why::None));
        QCOMPARE(Fixtures::readFile(path), before);
    }

    // The comparison itself: exact for an exact coding (a sample one level off is another
    // picture), within the encoder's loss for a lossy one, and in the written file's fewer
    // colours or depth where it has fewer.
    void readsBackAsThePicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QImage>("written");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("same");
        const QImage pattern = Fixtures::patternImage(40, 30);
        QImage onePixel = pattern.copy();
        onePixel.setPixel(5, 5, pattern.pixel(5, 5) ^ 0x000100);
        QImage inverted = pattern.copy();
        inverted.invertPixels();
        const QImage deep = pattern.convertToFormat(QImage::Format_RGBX64);
        QImage deepOneLevel = deep.copy();
        QRgba64 sample = deepOneLevel.pixelColor(1, 1).rgba64();
        sample.setRed(sample.red() ^ 1);
        deepOneLevel.setPixelColor(1, 1, QColor::fromRgba64(sample));
        QImage grey(40, 30, QImage::Format_Grayscale8);
        for (int y = 0; y < grey.height(); ++y) {
            for (int x = 0; x < grey.width(); ++x)
                grey.setPixelColor(x, y, (x / 3 + y / 2) % 2 ? Qt::white : Qt::black);
        }
        QImage translucent(40, 30, QImage::Format_ARGB32);
        translucent.fill(qRgba(200, 100, 50, 128));

        QTest::newRow("png, the picture") << QByteArray("png") << pattern << pattern << true << true;
        QTest::newRow("png, a sample one level off") << QByteArray("png") << onePixel << pattern << true << false;
        QTest::newRow("png, 16 bits") << QByteArray("png") << deep << deep << true << true;
        QTest::newRow("png, 16 bits one level off") << QByteArray("png") << deepOneLevel << deep << true << false;
        QTest::newRow("png, 16 bits written at 8") << QByteArray("png") << pattern << deep << true << true;
        QTest::newRow("png, translucent") << QByteArray("png") << translucent << translucent << true << true;
        QTest::newRow("jpeg, the picture") << QByteArray("jpeg") << pattern << pattern << false << true;
        QTest::newRow("jpeg, a sample one level off") << QByteArray("jpeg") << onePixel << pattern << false << true;
        QTest::newRow("jpeg, another picture") << QByteArray("jpeg") << inverted << pattern << false << false;
        QTest::newRow("jpeg, translucent picture") << QByteArray("jpeg") << translucent << translucent << false << true;
        QTest::newRow("pbm, two colours") << QByteArray("pbm") << grey << grey << true << true;
        QTest::newRow("pgm, colours") << QByteArray("pgm") << pattern << pattern << true << true;
    }
    void readsBackAsThePicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QImage, written);
        QFETCH(QImage, picture);
        QFETCH(bool, exact);
        const QByteArray bytes = encoded(written, format);
        QVERIFY(!bytes.isEmpty());
        QTEST(FormatKeeping::readsBackAs(bytes, format, picture, exact), "same");
    }
};

LUMENO_TEST(ReadBackTest)

#include "readbacktest.moc"
