#include "common/fixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "common/forkedchild.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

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

constexpr int kNobody = int(ForkedChild::kNobody);
// A group the unprivileged user is given as a supplementary group.
constexpr int kGroup = 4242;

// Random pixels: an image whose encoded file is about as big as the picture.
QImage noiseImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        QRandomGenerator::global()->fillRange(line, w);
    }
    return image;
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

    // Without an edit there is nothing to write: the file keeps its bytes and no copy is made.
    void unchangedJpegOverItself()
    {
        WriterGuard guard;
        int calls = 0;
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
        QVERIFY(document->save(path("copy.PNG")));
        QCOMPARE(Fixtures::readFile(path("copy.PNG")), encoded(*document->currentImage(), "png", 30));
        QCOMPARE(QImageReader(path("copy.PNG")).format(), QByteArray("png"));
    }

    // AVIF is written by the compiled-in plugin, at the quality of the other lossy formats.
    void avifWrittenForReal()
    {
        auto document = open("photo.jpg");
        QVERIFY(document->save(path("copy.avif")));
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
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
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
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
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
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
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

    // Saving over a file keeps its owner, group, mode and links. A file this user can recreate
    // exactly is replaced by a new one; one with other links, or one whose owner this user
    // cannot give a new file, is written over in place and keeps its inode.
    void saveKeepsOwnerGroupModeAndLinks_data()
    {
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("another user's file") << kNobody << kNobody << 0644 << false << false << false;
        QTest::newRow("group-shared") << kNobody << kGroup << 0660 << false << false << false;
        QTest::newRow("read-only") << 0 << 0 << 0444 << false << false << false;
        QTest::newRow("private, set-group bit") << 0 << kGroup << 02600 << false << false << false;
        QTest::newRow("two links") << kNobody << kGroup << 0640 << true << false << true;
        QTest::newRow("as user, own file") << kNobody << kGroup << 0640 << false << true << false;
        QTest::newRow("as user, own file with two links") << kNobody << kNobody << 0600 << true << true << true;
        QTest::newRow("as user, another user's group-writable file")
            << 0 << kGroup << 0660 << false << true << true;
    }

    void saveKeepsOwnerGroupModeAndLinks()
    {
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(int, mode);
        QFETCH(bool, hardLink);
        QFETCH(bool, asUser);
        QFETCH(bool, inPlace);
        if (!ForkedChild::canSwitchUser())
            QSKIP("giving files to other users needs root");
        const QByteArray dest = QFile::encodeName(path("photo.jpg"));
        QCOMPARE(chown(dest.constData(), uid_t(owner), gid_t(group)), 0);
        QCOMPARE(chmod(dest.constData(), mode_t(mode)), 0);
        if (hardLink)
            QCOMPARE(link(dest.constData(), QFile::encodeName(path("other link.jpg")).constData()), 0);
        // A folder shared with the group, as the unprivileged user needs it.
        QCOMPARE(chown(QFile::encodeName(m_dir->path()).constData(), 0, kGroup), 0);
        QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0775), 0);
        // An extended attribute (a tag, an access list) stays with the file too, where the file
        // system has them.
        const QByteArray tag = "kept";
        const bool tagged = setxattr(dest.constData(), "user.lumeno.test", tag.constData(), tag.size(), 0) == 0;
        struct stat before {};
        QCOMPARE(lstat(dest.constData(), &before), 0);
        const QStringList namesBefore = entries();

        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        const auto save = [&]() -> QByteArray {
            CHILD_VERIFY(document->save());
            return {};
        };
        QCOMPARE(asUser ? ForkedChild::runAs({kNobody, kNobody, {gid_t(kGroup)}}, save) : save(), QByteArray());

        struct stat after {};
        QCOMPARE(lstat(dest.constData(), &after), 0);
        QCOMPARE(int(after.st_uid), owner);
        QCOMPARE(int(after.st_gid), group);
        QCOMPARE(int(after.st_mode & 07777), mode);
        QCOMPARE(after.st_ino == before.st_ino, inPlace);
        if (tagged) {
            QByteArray value(16, '\0');
            const ssize_t length = getxattr(dest.constData(), "user.lumeno.test", value.data(), value.size());
            QCOMPARE(value.left(qMax<ssize_t>(length, 0)), tag);
        }
        QCOMPARE(int(after.st_nlink), hardLink ? 2 : 1);
        QCOMPARE(QImageReader(path("photo.jpg")).size(), QSize(20, 10));
        if (hardLink)
            QCOMPARE(Fixtures::readFile(path("other link.jpg")), Fixtures::readFile(path("photo.jpg")));
        QCOMPARE(entries(), namesBefore);
    }

    // Saving to a link saves the file it leads to: the link stays a link, the file keeps its
    // place, owner and mode, and nothing is left beside either. A link to nothing is refused.
    void saveThroughLink_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("linkText");
        QTest::newRow("same folder") << "photo.jpg" << "photo.jpg";
        QTest::newRow("other folder") << "sub/real.jpg" << "sub/real.jpg";
        QTest::newRow("absolute, through a second link") << "sub/real.jpg" << "";
    }

    void saveThroughLink()
    {
        QFETCH(QString, target);
        QFETCH(QString, linkText);
        if (target != "photo.jpg") {
            QVERIFY(QDir().mkdir(path("sub")));
            QVERIFY(QFile::copy(path("photo.jpg"), path(target)));
        }
        QCOMPARE(chmod(QFile::encodeName(path(target)).constData(), 0640), 0);
        if (linkText.isEmpty()) {
            QVERIFY(QFile::link(path(target), path("middle.jpg")));
            linkText = "middle.jpg";
        }
        QCOMPARE(symlink(QFile::encodeName(linkText).constData(), QFile::encodeName(path("link.jpg")).constData()), 0);
        const QStringList before = entries();
        const QStringList beforeSub = QDir(path("sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        QVERIFY(document->save(path("link.jpg")));
        QVERIFY(QFileInfo(path("link.jpg")).isSymLink());
        QCOMPARE(QFile::symLinkTarget(path("link.jpg")), QFileInfo(path(linkText)).absoluteFilePath());
        QCOMPARE(QImageReader(path(target)).size(), QSize(20, 10));
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(path(target)).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0640);
        QCOMPARE(entries(), before);
        QCOMPARE(QDir(path("sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), beforeSub);
    }

    // Only a regular file or a free name is saved to. A FIFO (whose copy would wait for a writer
    // for ever), a device, or a link to one of them or to nothing is refused at once, and
    // nothing changes.
    void saveRefusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a fifo") << "link to fifo";
        QTest::newRow("link to a device") << "link to device";
        QTest::newRow("link to nothing") << "dangling link";
    }

    void saveRefusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        const QByteArray dest = QFile::encodeName(path("out.png"));
        if (kind == "fifo") {
            QCOMPARE(mkfifo(dest.constData(), 0644), 0);
        } else if (kind == "link to fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path("fifo")).constData(), 0644), 0);
            QVERIFY(QFile::link(path("fifo"), path("out.png")));
        } else if (kind == "link to device") {
            // A device of the test's own, never a system one: a save that followed the link
            // would replace it.
            if (mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
            QVERIFY(QFile::link(path("null"), path("out.png")));
        } else {
            QVERIFY(QFile::link(path("missing/new.png"), path("out.png")));
        }
        const QStringList before = entries();
        auto document = open("photo.jpg");
        const QString destPath = path("out.png");
        const QByteArray outcome = ForkedChild::run(
            [&]() -> QByteArray {
                CHILD_VERIFY(!document->save(destPath));
                return {};
            },
            10000);
        QCOMPARE(outcome, QByteArray());
        QCOMPARE(entries(), before);
        QVERIFY(!QFileInfo::exists(path("missing")));
        QCOMPARE(QFileInfo(path("out.png")).isSymLink(), kind != "fifo");
    }

    // A save that cannot be completed (a full file system, a folder the user may not write, a
    // read-only file) fails cleanly: the file is intact and nothing is left beside it.
    void saveFailsCleanly_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("full tmpfs") << "tmpfs" << false;
        QTest::newRow("full tmpfs, written in place") << "tmpfs" << true;
        QTest::newRow("file size limit") << "limit" << false;
        QTest::newRow("file size limit, written in place") << "limit" << true;
        QTest::newRow("read-only folder, as user") << "read-only folder" << false;
        QTest::newRow("read-only file, as its owner") << "read-only file" << false;
    }

    void saveFailsCleanly()
    {
        QFETCH(QString, condition);
        QFETCH(bool, hardLink);
        if (!ForkedChild::canSwitchUser())
            QSKIP("mounting a tmpfs, limiting file sizes and switching users need root");
        QVERIFY(QDir().mkdir(path("folder")));
        const QString dest = path("folder/photo.jpg");
        const QString second = path("folder/second link.jpg");
        const QByteArray original = Fixtures::readFile(path("photo.jpg"));
        QVERIFY(original.size() < 16 * 1024);
        auto document = open("photo.jpg");
        // Noise does not compress: far more than the tmpfs and the size limit allow.
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(noiseImage(256, 256))));

        const auto setUp = [&]() -> QByteArray {
            CHILD_VERIFY(Fixtures::writeFile(dest, original));
            if (hardLink)
                CHILD_VERIFY(link(QFile::encodeName(dest).constData(), QFile::encodeName(second).constData()) == 0);
            return {};
        };
        const auto saveAndCheck = [&]() -> QByteArray {
            CHILD_VERIFY(!document->save(dest));
            CHILD_VERIFY(Fixtures::readFile(dest) == original);
            const QStringList left = QDir(path("folder")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            if (left != (hardLink ? QStringList{"photo.jpg", "second link.jpg"} : QStringList{"photo.jpg"}))
                return "left in the folder: " + left.join(", ").toUtf8();
            return {};
        };
        QByteArray outcome;
        if (condition == "tmpfs") {
            QByteArray whyNot;
            outcome = ForkedChild::runOnTmpfs(
                QFile::encodeName(path("folder")), 64 * 1024,
                [&]() -> QByteArray {
                    const QByteArray failed = setUp();
                    return failed.isEmpty() ? saveAndCheck() : failed;
                },
                whyNot);
            if (!whyNot.isEmpty())
                QSKIP(("no tmpfs here: " + whyNot).constData());
        } else if (condition == "limit") {
            QCOMPARE(setUp(), QByteArray());
            outcome = ForkedChild::run([&]() -> QByteArray {
                // Writing past the limit then fails with EFBIG instead of ending the process.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{64 * 1024, 64 * 1024};
                CHILD_VERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
                return saveAndCheck();
            });
        } else {
            QCOMPARE(setUp(), QByteArray());
            QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
            const QByteArray file = QFile::encodeName(dest);
            QCOMPARE(chown(file.constData(), kNobody, kNobody), 0);
            if (condition == "read-only file") {
                QCOMPARE(chmod(file.constData(), 0444), 0);
                QCOMPARE(chown(QFile::encodeName(path("folder")).constData(), kNobody, kNobody), 0);
            }
            outcome = ForkedChild::runAs({}, saveAndCheck);
        }
        QCOMPARE(outcome, QByteArray());
    }

    // Files with names of up to 255 bytes are saved over like any other: the backup and
    // temporary names are shortened to fit.
    void saveOverLongName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("223 bytes") << QString(219, 'n') + ".png";
        QTest::newRow("255 bytes") << QString(251, 'n') + ".png";
        QTest::newRow("255 bytes, two-byte characters") << QString(125, QChar(0xe9)) + "x.png";
    }

    void saveOverLongName()
    {
        QFETCH(QString, name);
        QVERIFY(Fixtures::patternImage(30, 30).save(path(name), "png"));
        const QString backup = ImageStatic::backupPathFor(path(name));
        QVERIFY(!backup.isEmpty());
        QVERIFY(QFile::encodeName(QFileInfo(backup).fileName()).size() <= 255);
        QVERIFY(Fixtures::writeFile(backup, "the backup name can be made"));
        QVERIFY(QFile::remove(backup));

        auto document = open("photo.jpg");
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(20, 10))));
        QVERIFY(document->save(path(name)));
        QCOMPARE(QImageReader(path(name)).size(), QSize(20, 10));
        const QStringList before = entries();
        QCOMPARE(before.size(), 2);
        QVERIFY(before.contains(name));
        // And a document opened under the long name saves over itself.
        auto longNamed = open(name);
        QVERIFY(longNamed->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(12, 8))));
        QVERIFY(longNamed->save());
        QCOMPARE(QImageReader(path(name)).size(), QSize(12, 8));
        QCOMPARE(entries(), before);
    }
};

LUMENO_TEST(ImageStaticSaveTest)
#include "imagestaticsavetest.moc"
