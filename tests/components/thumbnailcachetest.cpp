/*
 * Exercises the on-disk thumbnail cache and the id scheme that names its files. Each test creates
 * a ScopedSettings first and a ThumbnailCache after it, so the cache works in the folder those
 * settings name. Tests write through saveThumbnail and read back through readThumbnail or the file
 * system, then inspect exists(), the folder listing and its permission bits. Images carry text
 * entries that must survive the round trip along with their pixels. The last test checks the
 * Thumbnail record, which holds a name, a label, a size and a shared pixmap.
 */
#include "fixtures.h"
#include "scopedsettings.h"
#include "testregistry.h"
#include "thumbnail.h"
#include "thumbnailcache.h"
#include "thumbnailerrunnable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include <sys/stat.h>

namespace {

// Builds a 40x30 solid image carrying the three text entries the round-trip tests compare; fixed
// values let the read-back copy be matched exactly.
QImage taggedImage(const QColor &colour)
{
    QImage image = Fixtures::solidImage(40, 30, colour);
    image.setText(QStringLiteral("originalWidth"), QStringLiteral("4000"));
    image.setText(QStringLiteral("originalHeight"), QStringLiteral("3000"));
    image.setText(QStringLiteral("lastModified"), QStringLiteral("1700000000123"));
    return image;
}

// Returns only the nine permission bits of path, or 0 when stat fails, so a missing folder fails
// any comparison with 0700 or 0755. QFile::encodeName turns the path into the native file-system
// encoding.
mode_t folderMode(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

} // namespace

class ThumbnailCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void thumbnailId_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QString>("expected");
        // Digests of the UTF-8 string path + size + "s" for crops, made with another MD5 tool.
        const QString photo = QStringLiteral("/photos/holiday/IMG_0001.JPG");
        // The same path at 200, at 400 and with the crop flag gives three different digests, so
        // both size and crop take part in the id.
        QTest::newRow("200") << photo << 200 << false << QStringLiteral("ab35ce69dc17d49e78917b4d606b02e3");
        QTest::newRow("400") << photo << 400 << false << QStringLiteral("f412856562864d9845f164de5cfbe978");
        QTest::newRow("200 square") << photo << 200 << true << QStringLiteral("353dbc17e3aa2a8d88e9999bb85aca42");
        QTest::newRow("non-ASCII path")
            << QStringLiteral("/home/ana/Bilder/\u00c4rger \u00fcber Stra\u00dfe.png") << 400 << true
            << QStringLiteral("5f86c5c8438284d5bad8b18d8ef5eed9");
    }

    void thumbnailId()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(bool, crop);
        QFETCH(QString, expected);
        QCOMPARE(ThumbnailerRunnable::thumbnailId(path, size, crop), expected);
    }

    void pathIsInTheSettingsFolder()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        QCOMPARE(cache.dir(), settings->thumbnailCacheDir());
        // The trailing slash lets thumbnailPath join folder and id by plain concatenation, as the
        // next check shows with id abc.
        QVERIFY(cache.dir().endsWith('/'));
        QCOMPARE(cache.thumbnailPath(QStringLiteral("abc")), settings->thumbnailCacheDir() + "abc.png");
    }

    void folderIsPrivate()
    {
        ScopedSettings settings;
        const QString folder = settings->thumbnailCacheDir();
        // A folder left open by an older start is closed to other users.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::ExeOther));
        // The setPermissions call succeeded, so ScopedSettings has already made the folder, and it
        // is now open to group and others before any cache exists.
        QCOMPARE(folderMode(folder), mode_t(0755));
        {
            ThumbnailCache cache;
        }
        // This check runs after the first cache has been destroyed, so the folder must have been
        // narrowed to owner-only 0700 by then.
        QCOMPARE(folderMode(folder), mode_t(0700));

        // A missing folder is made private from the start.
        QVERIFY(QDir(folder).removeRecursively());
        ThumbnailCache cache;
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(folderMode(folder), mode_t(0700));
    }

    void textEntriesRoundTrip()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QImage image = taggedImage(Qt::darkCyan);
        QVERIFY(!cache.exists(QStringLiteral("id1")));
        cache.saveThumbnail(&image, QStringLiteral("id1"));
        QVERIFY(cache.exists(QStringLiteral("id1")));

        const std::unique_ptr<QImage> read = cache.readThumbnail(QStringLiteral("id1"));
        QVERIFY(read);
        QCOMPARE(read->size(), image.size());
        QCOMPARE(read->pixelColor(5, 5), QColor(Qt::darkCyan));
        // Each of the three text entries comes back unchanged, so saving neither drops nor
        // rewrites the image's text.
        for (const char *key : {"originalWidth", "originalHeight", "lastModified"})
            QCOMPARE(read->text(key), image.text(key));
        // Written as PNG.
        QCOMPARE(QImageReader(cache.thumbnailPath(QStringLiteral("id1"))).format(), QByteArray("png"));
    }

    void picturesRoundTrip_data()
    {
        QTest::addColumn<QImage>("image");
        QImage opaque = Fixtures::patternImage(64, 48);
        QImage transparent = Fixtures::patternImage(64, 48, QImage::Format_ARGB32);
        // Column 10 becomes fully transparent and one pixel half-transparent red, so both alpha 0
        // and alpha 128 have to survive.
        for (int y = 0; y < 48; ++y)
            transparent.setPixel(10, y, qRgba(0, 0, 0, 0));
        transparent.setPixel(20, 20, qRgba(255, 0, 0, 128));
        // Greyscale and indexed sources check that other pixel formats are written and read back
        // without any pixel changing.
        QImage grey = Fixtures::patternImage(64, 48).convertToFormat(QImage::Format_Grayscale8);
        QImage indexed = Fixtures::patternImage(64, 48).convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("opaque") << opaque;
        QTest::newRow("transparent") << transparent;
        QTest::newRow("grey") << grey;
        QTest::newRow("indexed") << indexed;
    }

    void picturesRoundTrip()
    {
        QFETCH(QImage, image);
        ScopedSettings settings;
        ThumbnailCache cache;
        image.setText(QStringLiteral("lastModified"), QStringLiteral("1700000000123"));
        // The label starts with a space and holds non-ASCII characters, so text entries must keep
        // leading whitespace and round-trip as Unicode.
        image.setText(QStringLiteral("label"), QStringLiteral(" \u00fcber \u20ac"));
        cache.saveThumbnail(&image, QStringLiteral("picture"));
        const std::unique_ptr<QImage> read = cache.readThumbnail(QStringLiteral("picture"));
        QVERIFY(read);
        // hasAlphaChannel must match, but pixels are compared after both sides are converted to
        // ARGB32, so the stored format may differ from the source as long as every pixel value is
        // the same.
        QCOMPARE(read->hasAlphaChannel(), image.hasAlphaChannel());
        QCOMPARE(read->convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(read->text(QStringLiteral("lastModified")), QStringLiteral("1700000000123"));
        QCOMPARE(read->text(QStringLiteral("label")), QStringLiteral(" \u00fcber \u20ac"));
    }

    void otherFormatsLoadByContent()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        QImage jpeg = taggedImage(Qt::yellow);
        // A JPEG is written under the .png name the cache uses, so reading has to go by the file's
        // content, not its extension. Only the size is compared, because JPEG is lossy.
        QVERIFY(jpeg.save(cache.thumbnailPath(QStringLiteral("jpeg")), "JPEG"));
        const std::unique_ptr<QImage> read = cache.readThumbnail(QStringLiteral("jpeg"));
        QVERIFY(read);
        QCOMPARE(read->size(), jpeg.size());
    }

    void missingOrBrokenFilesAreMisses()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        QVERIFY(!cache.readThumbnail(QStringLiteral("nothing")));
        QVERIFY(Fixtures::writeFile(cache.thumbnailPath(QStringLiteral("broken")), "\x89PNG\r\n\x1a\nnot really"));
        // A file that cannot be decoded counts as a miss: readThumbnail gives a null pointer, not
        // an empty image.
        QVERIFY(!cache.readThumbnail(QStringLiteral("broken")));
        // A folder where a file is expected.
        QVERIFY(QDir().mkdir(cache.thumbnailPath(QStringLiteral("folder"))));
        QVERIFY(!cache.readThumbnail(QStringLiteral("folder")));
        // exists() is false for a folder, so it tests for a regular file and not just for a name.
        QVERIFY(!cache.exists(QStringLiteral("folder")));
    }

    void failedWritesLeaveNothing()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QImage empty;
        cache.saveThumbnail(&empty, QStringLiteral("empty"));
        cache.saveThumbnail(nullptr, QStringLiteral("none"));
        // An empty image and a null pointer both write nothing. The listing includes hidden
        // entries, so a leftover temporary dot-file would also fail.
        QVERIFY(QDir(cache.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

        // The folder vanished while the program runs: the write fails quietly.
        QVERIFY(QDir(cache.dir()).removeRecursively());
        const QImage image = taggedImage(Qt::red);
        // With its folder removed, the cache does not rebuild it to complete this save. The write
        // fails, no error escapes and the id stays a miss.
        cache.saveThumbnail(&image, QStringLiteral("lost"));
        QVERIFY(!cache.exists(QStringLiteral("lost")));
        QVERIFY(!cache.readThumbnail(QStringLiteral("lost")));
    }

    void existingFileIsReplacedWhole()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString id = QStringLiteral("replaced");
        const QImage first = taggedImage(Qt::red);
        cache.saveThumbnail(&first, id);

        // A reader that already opened the old file goes on reading all of it: the new
        // thumbnail arrives as a new file, never by rewriting the old one in place.
        QFile reader(cache.thumbnailPath(id));
        // An open file keeps its old contents even after its name points to a new file. Rewriting
        // in place would hand this reader blue or mixed bytes instead of the red it checks for.
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QImage second = taggedImage(Qt::blue);
        second.setText(QStringLiteral("lastModified"), QStringLiteral("1800000000000"));
        cache.saveThumbnail(&second, id);

        QImage seenByReader;
        QVERIFY(seenByReader.loadFromData(reader.readAll(), "PNG"));
        QCOMPARE(seenByReader.pixelColor(0, 0), QColor(Qt::red));

        const std::unique_ptr<QImage> now = cache.readThumbnail(id);
        QVERIFY(now);
        QCOMPARE(now->pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(now->text(QStringLiteral("lastModified")), QStringLiteral("1800000000000"));
        // No temporary file stays behind.
        QCOMPARE(QDir(cache.dir()).entryList(QDir::Files | QDir::Hidden), QStringList{id + ".png"});
    }

    void thumbnailRecord()
    {
        auto opaque = std::make_shared<QPixmap>(QPixmap::fromImage(taggedImage(Qt::red)));
        QImage transparentImage(10, 10, QImage::Format_ARGB32);
        transparentImage.fill(Qt::transparent);
        auto transparent = std::make_shared<QPixmap>(QPixmap::fromImage(transparentImage));

        const Thumbnail a(QStringLiteral("a.jpg"), QStringLiteral("4000x3000"), 200, opaque);
        QCOMPARE(a.name(), QStringLiteral("a.jpg"));
        QCOMPARE(a.label(), QStringLiteral("4000x3000"));
        QCOMPARE(a.size(), 200);
        // pixmap() returns the very shared pointer it was given, compared by address, not a copy
        // of the picture.
        QCOMPARE(a.pixmap(), opaque);
        QVERIFY(!a.hasAlphaChannel());
        QVERIFY(Thumbnail(QString(), QString(), 400, transparent).hasAlphaChannel());
        // A record without a pixmap reports no alpha channel instead of failing.
        QVERIFY(!Thumbnail(QStringLiteral("x"), QString(), 400, nullptr).hasAlphaChannel());
    }
};

LUMENO_TEST(ThumbnailCacheTest)
#include "thumbnailcachetest.moc"
