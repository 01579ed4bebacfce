/*
 * Tests how ImageStatic documents save to disk. Each test gets a new temporary folder holding a
 * 64x48 JPEG named photo.jpg, and one ScopedSettings object lives for the whole test case.
 * ImageStatic::setWriter replaces the encoder so a test can record or fail writes, and
 * setBeforeWriting runs a hook on the destination just before writing, which lets a test act as
 * another program mid-save. The checks cover the format and quality chosen by suffix, the absence
 * of leftover backup or temporary files, untouched destinations and still-edited documents after
 * failed saves, files changed by others, sources too large to read back, undecodable pictures and
 * long file names.
 */
#include "common/fixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/files/savedfile.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the writer makes of image with this format and quality.
QByteArray encoded(const QImage &image, const QByteArray &format, int quality)
{
    // Encodes in memory at the given quality and returns an empty array when the writer fails.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? buffer.data() : QByteArray();
}

// Records the arguments of the last call to a writer hook. Quality stays -1 until the hook runs.
struct WriteCall {
    QString path;
    QByteArray format;
    int quality = -1;
};

// Puts the real writer back when a test ends, also when it fails.
struct WriterGuard {
    // Each test declares the guard before setting its hook, so the writer is restored even when a
    // QVERIFY returns early.
    ~WriterGuard() { ImageStatic::setWriter({}); }
};

} // namespace

class ImageStaticSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // m_settings lives for the whole test case, while m_dir is rebuilt for every test function in
    // init.
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    QStringList entries() const
    {
        // Hidden entries are listed, sorted by name, so any leftover backup or temporary file
        // appears and the list compares in a fixed order.
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    std::shared_ptr<ImageStatic> open(const QString &name) const
    {
        // The cast gives null when the creator returns another kind of document, which some tests
        // check with QVERIFY(document).
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path(name)));
    }

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The source is written at quality 80, so output written at 95 differs from it byte for
        // byte.
        QVERIFY(Fixtures::patternImage(64, 48).save(path("photo.jpg"), "jpg", 80));
    }

    // Without an edit there is nothing to write: the file keeps its bytes and no copy is made.
    void unchangedJpegOverItself()
    {
        WriterGuard guard;
        int calls = 0;
        // The hook counts calls and fails, so any attempt to write would show as calls above zero
        // or as a failed save.
        ImageStatic::setWriter([&calls](const QImage &, const QString &, const QByteArray &, int) {
            ++calls;
            return false;
        });
        const QByteArray bytes = Fixtures::readFile(path("photo.jpg"));
        auto document = open("photo.jpg");
        QVERIFY(document);
        QVERIFY(document->save());
        QCOMPARE(calls, 0);
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), bytes);
        QCOMPARE(entries(), QStringList{"photo.jpg"});
    }

    // A resize (new pixels) of a JPEG is written at the configured quality.
    void editedJpegOverItself()
    {
        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(32, 24))));
        // The expected bytes encode the edited 32x24 picture at quality 95.
        const QByteArray expected = encoded(*document->currentImage(), "jpg", 95);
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
        // PNG is written at 30 and every other listed suffix at 95. The format string keeps the
        // case of the suffix, so "PNG" and "JPEG" are passed as written.
        QTest::newRow("png") << "out.png" << QByteArray("png") << 30;
        QTest::newRow("PNG as written") << "out.PNG" << QByteArray("PNG") << 30;
        QTest::newRow("jpg") << "out.jpg" << QByteArray("jpg") << 95;
        QTest::newRow("JPEG") << "out.JPEG" << QByteArray("JPEG") << 95;
        QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp") << 95;
        QTest::newRow("webp") << "out.webp" << QByteArray("webp") << 95;
        QTest::newRow("avif") << "out.avif" << QByteArray("avif") << 95;
    }
    void qualityAndFormatBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(int, quality);
        WriterGuard guard;
        WriteCall call;
        // The hook records its arguments and reports success without writing, so only the chosen
        // format and quality are checked.
        ImageStatic::setWriter([&call](const QImage &, const QString &dest, const QByteArray &f, int q) {
            call = {dest, f, q};
            return true;
        });
        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        QVERIFY(document->save(path(name)));
        QCOMPARE(call.path, path(name));
        QCOMPARE(call.format, format);
        QCOMPARE(call.quality, quality);
    }

    void upperCasePngWrittenForReal()
    {
        auto document = open("photo.jpg");
        // Even with no edit, saving to a new path writes the file. QImageReader detects PNG
        // content despite the upper-case suffix.
        QVERIFY(document->save(path("copy.PNG")));
        QCOMPARE(Fixtures::readFile(path("copy.PNG")), encoded(*document->currentImage(), "png", 30));
        QCOMPARE(QImageReader(path("copy.PNG")).format(), QByteArray("png"));
    }

    // AVIF is written by the compiled-in plugin, at the quality of the other lossy formats.
    void avifWrittenForReal()
    {
        auto document = open("photo.jpg");
        QVERIFY(document->save(path("copy.avif")));
        // The bytes must match an in-memory AVIF encoding at 95. Reading the file back gives the
        // picture's size, and the folder listing shows no extra files.
        QCOMPARE(Fixtures::readFile(path("copy.avif")), encoded(*document->currentImage(), "avif", 95));
        QImageReader reader(path("copy.avif"));
        QCOMPARE(reader.format(), QByteArray("avif"));
        QCOMPARE(reader.read().size(), document->currentImage()->size());
        QCOMPARE(entries(), (QStringList{"copy.avif", "photo.jpg"}));
    }

    void saveAsNewFileMakesNoBackup()
    {
        auto document = open("photo.jpg");
        const QByteArray source = Fixtures::readFile(path("photo.jpg"));
        QVERIFY(document->save(path("copy.png")));
        // Only the copy is added and the source keeps its bytes, so no backup of the source is
        // made.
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
        // The destination already holds data. The save fails for an unknown suffix or no suffix,
        // and both the content and the folder listing stay unchanged.
        QVERIFY(Fixtures::writeFile(path(name), content));
        const QStringList before = entries();
        auto document = open("photo.jpg");
        QVERIFY(!document->save(path(name)));
        QCOMPARE(Fixtures::readFile(path(name)), content);
        QCOMPARE(entries(), before);
    }

    void destinationIsFolder()
    {
        // A folder named like a PNG cannot be written over. The save fails and the folder remains.
        QVERIFY(QDir().mkdir(path("folder.png")));
        const QStringList before = entries();
        auto document = open("photo.jpg");
        QVERIFY(!document->save(path("folder.png")));
        QVERIFY(QFileInfo(path("folder.png")).isDir());
        QCOMPARE(entries(), before);
    }

    // A save writes over the file the user agreed to write over, as it was then; over the file
    // it found when it began where nothing was asked. One that another program changed,
    // replaced or removed since is left as that program left it, the document stays edited, and
    // the save says why it wrote nothing.
    void changedFileIsLeftAlone_data()
    {
        QTest::addColumn<bool>("approved");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("duringTheSave"); // else between the approval and the save
        QTest::newRow("approved, unchanged") << true << "" << false;
        QTest::newRow("approved, rewritten since") << true << "rewritten" << false;
        QTest::newRow("approved, removed since") << true << "removed" << false;
        QTest::newRow("approved, rewritten during the save") << true << "rewritten" << true;
        QTest::newRow("found, unchanged") << false << "" << true;
        QTest::newRow("found, renamed over during the save") << false << "renamed over" << true;
        QTest::newRow("found, removed during the save") << false << "removed" << true;
    }
    void changedFileIsLeftAlone()
    {
        QFETCH(bool, approved);
        QFETCH(QString, event);
        QFETCH(bool, duringTheSave);
        const QString dest = path("photo.jpg");
        const QByteArray theirs = encoded(Fixtures::patternImage(8, 8), "png", 30);
        // "rewritten" changes the file in place. "renamed over" writes a separate file and renames
        // it onto the destination, which replaces the file entry. "removed" deletes it, and an
        // empty event does nothing.
        const auto otherProgram = [&] {
            if (event == "rewritten")
                QVERIFY(Fixtures::writeFile(dest, theirs));
            else if (event == "renamed over")
                QVERIFY(Fixtures::writeFile(path("theirs"), theirs)
                        && ::rename(QFile::encodeName(path("theirs")).constData(), QFile::encodeName(dest).constData()) == 0);
            else if (event == "removed")
                QVERIFY(QFile::remove(dest));
        };
        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        // The identity is taken after the edit but before any event, and it stands for the file
        // the user agreed to write over.
        const FileIdentity agreed = FileIdentity::of(dest);
        if (!duringTheSave)
            otherProgram();
        // The hook receives the destination just before writing. Rows with duringTheSave set make
        // their change there instead of beforehand.
        ImageStatic::setBeforeWriting([&](const QString &) {
            if (duringTheSave)
                otherProgram();
        });
        const auto noHook = qScopeGuard([] { ImageStatic::setBeforeWriting({}); });

        // Approved rows pass the agreed identity, and the others save over the document's own file
        // with none. For example, "approved, removed since" deletes the file first, so the save
        // returns false and the document stays edited.
        const bool saved = approved ? document->save(dest, agreed) : document->save();
        QCOMPARE(saved, event.isEmpty());
        QCOMPARE(document->changedDuringLastSave(), !event.isEmpty());
        QCOMPARE(document->isEdited(), !event.isEmpty());
        if (event.isEmpty()) {
            QCOMPARE(QImageReader(dest).size(), QSize(20, 10));
            QCOMPARE(entries(), QStringList{"photo.jpg"});
            return;
        }
        // The failure is reported through changedDuringLastSave, and the shortfall stays empty.
        QVERIFY(document->lastSaveShortfall().isEmpty());
        // The other program's bytes remain; after a removal, the file is expected to read as empty
        // and the folder as empty.
        QCOMPARE(Fixtures::readFile(dest), event == "removed" ? QByteArray() : theirs);
        QCOMPARE(entries(), event == "removed" ? QStringList() : QStringList{"photo.jpg"});
    }

    // A save over the document's own file that another program acted on keeps what it read for
    // the save asked again, while its edit is held; a save elsewhere keeps nothing, nor does an
    // edit turned back to the picture as loaded: a later save over a file that holds another
    // picture carries nothing of the first.
    void sourceOfLeftSaveServesItsOwnEditAlone_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("carried");
        QTest::newRow("asked again") << "own file" << true;
        QTest::newRow("saved elsewhere") << "elsewhere" << false;
        QTest::newRow("edit turned back") << "own file, turned back" << false;
    }
    void sourceOfLeftSaveServesItsOwnEditAlone()
    {
        QFETCH(QString, first);
        QFETCH(bool, carried);
        // The exiv2 tool puts a marker string into the metadata, so the final check can tell
        // whether data read from this first file reached a later save.
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make the first file", path("photo.jpg")}));
        const QByteArray firstFile = Fixtures::readFile(path("photo.jpg"));
        QVERIFY(firstFile.contains("the first file"));
        // other.jpg gets the same bytes, as the destination for the "elsewhere" row.
        QVERIFY(Fixtures::writeFile(path("other.jpg"), firstFile));
        const auto renamedOver = [&](const QString &name, const QByteArray &bytes) {
            return Fixtures::writeFile(path("theirs"), bytes)
                   && ::rename(QFile::encodeName(path("theirs")).constData(), QFile::encodeName(path(name)).constData()) == 0;
        };
        auto document = open("photo.jpg");
        // Rotates the current picture by 90 degrees either way and records the matching geometry
        // step with the edit.
        const auto turned = [&](bool left) {
            QTransform turn;
            turn.rotate(left ? -90 : 90);
            return document->setEditedImage(std::make_unique<QImage>(document->currentImage()->transformed(turn)),
                                            {left ? EditGeometry::Step::Kind::RotateLeft : EditGeometry::Step::Kind::RotateRight, {}});
        };
        QVERIFY(turned(false));
        const QString dest = path(first == QLatin1String("elsewhere") ? "other.jpg" : "photo.jpg");
        // The hook renames identical bytes over the destination. The file then has the same
        // content but a new entry, so the save sees a change and fails.
        ImageStatic::setBeforeWriting([&](const QString &) { QVERIFY(renamedOver(QFileInfo(dest).fileName(), firstFile)); });
        auto noHook = qScopeGuard([] { ImageStatic::setBeforeWriting({}); });
        QVERIFY(!document->save(dest));
        QVERIFY(document->changedDuringLastSave());
        ImageStatic::setBeforeWriting({});
        if (first.endsWith(QLatin1String("turned back"))) {
            // Turning back left returns the document to its loaded picture, which it must treat as
            // unedited; turning right again gives a new edit.
            QVERIFY(turned(true));
            QVERIFY(!document->isEdited());
            QVERIFY(turned(false));
        }
        // Another program puts another picture in the document's file.
        QImage other = Fixtures::patternImage(64, 48);
        other.invertPixels();
        // The replacement is an inverted pattern with no marker, so the marker reappears only if
        // data kept from the first read is used.
        QVERIFY(renamedOver("photo.jpg", encoded(other, "jpg", 80)));
        QVERIFY(document->save());
        QCOMPARE(Fixtures::readFile(path("photo.jpg")).contains("the first file"), carried);
    }

    void editedSavedOverItself()
    {
        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        const auto edit = document->currentImage();
        // After a save over its own file, the document is no longer edited and the edit becomes
        // both its current and its original picture. No backup is left.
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
        // A save elsewhere writes the edit, but the document stays edited with its original
        // picture and source file unchanged.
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
        // A failing writer makes the save return false and leaves the size, original picture,
        // source bytes and folder as they were.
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

    // A photo whose file is larger than a save reads back (a long motion video after it, here a
    // hole of zeros): what follows its picture cannot be seen, so a save in its own format
    // writes nothing and says why, while a copy in another format is written.
    void fileTooLargeToReadBackIsNotWrittenOver()
    {
        const QString photo = path("photo.jpg");
        // The file is extended with zeros to one gibibyte plus 4096 bytes, after the JPEG data it
        // already holds.
        const qint64 size = (qint64(1) << 30) + 4096;
        {
            QFile file(photo);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(size));
        }
        // Inode, size and mtime nanoseconds are compared afterwards, so a replacement, a
        // truncation or a rewrite of the file would show.
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(photo).constData(), &before), 0);
        QFile read(photo);
        QVERIFY(read.open(QIODevice::ReadOnly));
        // The first 64 KiB are kept to confirm later that the content is unchanged.
        const QByteArray start = read.read(65536);
        read.close();
        auto document = open("photo.jpg");
        QVERIFY(document);
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(
                                             document->currentImage()->transformed(QTransform().rotate(90))),
                                         {EditGeometry::Step::Kind::RotateRight, {}}));
        // The rotated edit cannot be saved over the file. The shortfall names the size of the
        // source, not a change by another program, and the edit is kept.
        QVERIFY(!document->save());
        QVERIFY(document->lastSaveShortfall().sourceTooLarge);
        QVERIFY(!document->changedDuringLastSave());
        QVERIFY(document->isEdited());
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(photo).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.read(65536), start);
        QCOMPARE(entries(), QStringList{"photo.jpg"});

        QVERIFY(document->save(path("copy.png")));
        // The rotation turns 64x48 into 48x64, and the next save clears the sourceTooLarge flag.
        QCOMPARE(QImageReader(path("copy.png")).size(), QSize(48, 64));
        QVERIFY(!document->lastSaveShortfall().sourceTooLarge);
    }

    void undecodedPictureIsNotSaved()
    {
        // The bytes are not a picture, yet the creator still returns a document. Neither save
        // writes anything, and out.png is never created.
        QVERIFY(Fixtures::writeFile(path("broken.png"), "not a picture"));
        auto document = open("broken.png");
        QVERIFY(document);
        QVERIFY(!document->save(path("out.png")));
        QVERIFY(!document->save());
        QCOMPARE(Fixtures::readFile(path("broken.png")), QByteArray("not a picture"));
        QVERIFY(!QFile::exists(path("out.png")));
    }

    // Files with names of up to 255 bytes are saved over like any other: the backup and
    // temporary names are shortened to fit.
    void saveOverLongName_data()
    {
        QTest::addColumn<QString>("name");
        // 219 n plus ".png" is 223 bytes and 251 plus 4 is 255. Each é takes two bytes in UTF-8,
        // so 125 of them is 250 bytes, plus "x.png" makes 255.
        QTest::newRow("223 bytes") << QString(219, 'n') + ".png";
        QTest::newRow("255 bytes") << QString(251, 'n') + ".png";
        QTest::newRow("255 bytes, two-byte characters") << QString(125, QChar(0xe9)) + "x.png";
    }

    void saveOverLongName()
    {
        QFETCH(QString, name);
        QVERIFY(Fixtures::patternImage(30, 30).save(path(name), "png"));
        // The backup name must fit within 255 bytes. Writing and removing it shows the file system
        // accepts that name.
        const QString backup = SavedFile::backupPathFor(path(name));
        QVERIFY(!backup.isEmpty());
        QVERIFY(QFile::encodeName(QFileInfo(backup).fileName()).size() <= 255);
        QVERIFY(Fixtures::writeFile(backup, "the backup name can be made"));
        QVERIFY(QFile::remove(backup));

        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        // Saving another document over the long name leaves exactly two entries, photo.jpg and the
        // long name, so no backup or temporary file remains.
        QVERIFY(document->save(path(name)));
        QCOMPARE(QImageReader(path(name)).size(), QSize(20, 10));
        const QStringList before = entries();
        QCOMPARE(before.size(), 2);
        QVERIFY(before.contains(name));
        // And a document opened under the long name saves over itself.
        auto longNamed = open(name);
        QVERIFY(longNamed->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(12, 8))));
        // The save over its own long name leaves the folder listing as it was.
        QVERIFY(longNamed->save());
        QCOMPARE(QImageReader(path(name)).size(), QSize(12, 8));
        QCOMPARE(entries(), before);
    }
};

LUMENO_TEST(ImageStaticSaveTest)
#include "imagestaticsavetest.moc"
