#include "common/fixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What the writer makes of image with this format and quality.
QByteArray encoded(const QImage &image, const QByteArray &format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? buffer.data() : QByteArray();
}

struct WriteCall {
    QString path;
    QByteArray format;
    int quality = -1;
};

// Puts the real writer back when a test ends, also when it fails.
struct WriterGuard {
    ~WriterGuard() { ImageStatic::setWriter({}); }
};

} // namespace

class ImageStaticSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    QStringList entries() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    std::shared_ptr<ImageStatic> open(const QString &name) const
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path(name)));
    }

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(Fixtures::patternImage(64, 48).save(path("photo.jpg"), "jpg", 80));
    }

    void backupName()
    {
        const QString dest = QStringLiteral("C:/a/b.jpg");
        const QString digits = QString::fromLatin1(QCryptographicHash::hash("C:/a/b.jpg", QCryptographicHash::Md5).toHex());
        QCOMPARE(ImageStatic::tempFileName(dest), digits);
        QCOMPARE(digits.size(), 32);
        QCOMPARE(digits, digits.toLower());
        QCOMPARE(ImageStatic::backupPathFor(dest), dest + "_" + digits);
    }

    void backupNameAvoidsLeftovers()
    {
        const QString dest = path("photo.jpg");
        const QString usual = dest + "_" + ImageStatic::tempFileName(dest);
        QVERIFY(Fixtures::writeFile(usual, "left by an interrupted save"));
        QVERIFY(QDir().mkdir(usual + "_1"));
        QCOMPARE(ImageStatic::backupPathFor(dest), usual + "_2");
    }

    void unchangedJpegOverItself()
    {
        auto document = open("photo.jpg");
        QVERIFY(document);
        const QByteArray expected = encoded(*document->currentImage(), "jpg", 95);
        QVERIFY(!expected.isEmpty());
        QVERIFY(document->save());
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), expected);
        QCOMPARE(entries(), QStringList{"photo.jpg"});
        // The file information follows the new file.
        QCOMPARE(document->fileSize(), qint64(expected.size()));
    }

    void qualityAndFormatBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("quality");
        QTest::newRow("png") << "out.png" << QByteArray("png") << 30;
        QTest::newRow("PNG as written") << "out.PNG" << QByteArray("PNG") << 30;
        QTest::newRow("jpg") << "out.jpg" << QByteArray("jpg") << 95;
        QTest::newRow("JPEG") << "out.JPEG" << QByteArray("JPEG") << 95;
        QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp") << 95;
        QTest::newRow("webp") << "out.webp" << QByteArray("webp") << 95;
    }
    void qualityAndFormatBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(int, quality);
        WriterGuard guard;
        WriteCall call;
        ImageStatic::setWriter([&call](const QImage &, const QString &dest, const QByteArray &f, int q) {
            call = {dest, f, q};
            return true;
        });
        auto document = open("photo.jpg");
        QVERIFY(document->save(path(name)));
        QCOMPARE(call.path, path(name));
        QCOMPARE(call.format, format);
        QCOMPARE(call.quality, quality);
    }

    void upperCasePngWrittenForReal()
    {
        auto document = open("photo.jpg");
        QVERIFY(document->save(path("copy.PNG")));
        QCOMPARE(Fixtures::readFile(path("copy.PNG")), encoded(*document->currentImage(), "png", 30));
        QCOMPARE(QImageReader(path("copy.PNG")).format(), QByteArray("png"));
    }

    void saveAsNewFileMakesNoBackup()
    {
        auto document = open("photo.jpg");
        const QByteArray source = Fixtures::readFile(path("photo.jpg"));
        QVERIFY(document->save(path("copy.png")));
        QCOMPARE(entries(), (QStringList{"copy.png", "photo.jpg"}));
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), source);
    }

    void failedWriteLeavesDestinationIntact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("unsupported suffix") << "precious.xyz";
        QTest::newRow("no suffix") << "precious";
    }
    void failedWriteLeavesDestinationIntact()
    {
        QFETCH(QString, name);
        const QByteArray content = "the only copy of something precious";
        QVERIFY(Fixtures::writeFile(path(name), content));
        const QStringList before = entries();
        auto document = open("photo.jpg");
        QVERIFY(!document->save(path(name)));
        QCOMPARE(Fixtures::readFile(path(name)), content);
        QCOMPARE(entries(), before);
    }

    void destinationIsFolder()
    {
        QVERIFY(QDir().mkdir(path("folder.png")));
        const QStringList before = entries();
        auto document = open("photo.jpg");
        QVERIFY(!document->save(path("folder.png")));
        QVERIFY(QFileInfo(path("folder.png")).isDir());
        QCOMPARE(entries(), before);
    }

    void leftoverBackupIsNeverTouched_data()
    {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("successful save") << false;
        QTest::newRow("failed save") << true;
    }
    void leftoverBackupIsNeverTouched()
    {
        QFETCH(bool, writeFails);
        WriterGuard guard;
        if (writeFails)
            ImageStatic::setWriter([](const QImage &, const QString &, const QByteArray &, int) { return false; });
        const QString dest = path("photo.jpg");
        const QString leftover = dest + "_" + ImageStatic::tempFileName(dest);
        const QByteArray leftoverContent = "copy kept by an earlier, interrupted save";
        QVERIFY(Fixtures::writeFile(leftover, leftoverContent));
        const QByteArray original = Fixtures::readFile(dest);
        const QStringList before = entries();

        auto document = open("photo.jpg");
        QCOMPARE(document->save(), !writeFails);
        QCOMPARE(Fixtures::readFile(leftover), leftoverContent);
        QCOMPARE(entries(), before);
        if (writeFails)
            QCOMPARE(Fixtures::readFile(dest), original);
    }

    void damagedDestinationIsRestored()
    {
        WriterGuard guard;
        // A write that fails half-way, leaving a broken file behind.
        ImageStatic::setWriter([](const QImage &, const QString &dest, const QByteArray &, int) {
            Fixtures::writeFile(dest, "half a picture");
            return false;
        });
        const QByteArray original = Fixtures::readFile(path("photo.jpg"));
        auto document = open("photo.jpg");
        QVERIFY(!document->save());
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), original);
        QCOMPARE(entries(), QStringList{"photo.jpg"});
    }

    void backupKeptWhenRestoreFails()
    {
        WriterGuard guard;
        // The destination is replaced by a folder: the former content cannot go back there.
        ImageStatic::setWriter([](const QImage &, const QString &dest, const QByteArray &, int) {
            QFile::remove(dest);
            QDir().mkdir(dest);
            return false;
        });
        const QString dest = path("photo.jpg");
        const QByteArray original = Fixtures::readFile(dest);
        auto document = open("photo.jpg");
        QVERIFY(!document->save());
        const QString backup = dest + "_" + ImageStatic::tempFileName(dest);
        QCOMPARE(Fixtures::readFile(backup), original);
    }

    void editedSavedOverItself()
    {
        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        const auto edit = document->currentImage();
        QVERIFY(document->save());
        QVERIFY(!document->isEdited());
        QCOMPARE(document->currentImage().get(), edit.get());
        QCOMPARE(document->originalImage().get(), edit.get());
        QCOMPARE(QImageReader(path("photo.jpg")).size(), QSize(20, 10));
        QCOMPARE(entries(), QStringList{"photo.jpg"});
    }

    void editedSavedElsewhereStaysEdited()
    {
        auto document = open("photo.jpg");
        const QByteArray source = Fixtures::readFile(path("photo.jpg"));
        const auto original = document->currentImage();
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        QVERIFY(document->save(path("edited.png")));
        QCOMPARE(QImageReader(path("edited.png")).size(), QSize(20, 10));
        QVERIFY(document->isEdited());
        QCOMPARE(document->size(), QSize(20, 10));
        QCOMPARE(document->originalImage().get(), original.get());
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), source);
    }

    void editedFailedSaveStaysEdited()
    {
        WriterGuard guard;
        ImageStatic::setWriter([](const QImage &, const QString &, const QByteArray &, int) { return false; });
        auto document = open("photo.jpg");
        const QByteArray source = Fixtures::readFile(path("photo.jpg"));
        const auto original = document->currentImage();
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        QVERIFY(!document->save());
        QVERIFY(document->isEdited());
        QCOMPARE(document->size(), QSize(20, 10));
        QCOMPARE(document->originalImage().get(), original.get());
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), source);
        QCOMPARE(entries(), QStringList{"photo.jpg"});
    }

    void undecodedPictureIsNotSaved()
    {
        QVERIFY(Fixtures::writeFile(path("broken.png"), "not a picture"));
        auto document = open("broken.png");
        QVERIFY(document);
        QVERIFY(!document->save(path("out.png")));
        QVERIFY(!document->save());
        QCOMPARE(Fixtures::readFile(path("broken.png")), QByteArray("not a picture"));
        QVERIFY(!QFile::exists(path("out.png")));
    }
};

LUMENO_TEST(ImageStaticSaveTest)
#include "imagestaticsavetest.moc"
