/*
 * Checks how thumbnails are made, stored, reused and refused, mostly through
 * ThumbnailMaker::makeThumbnail with a ThumbnailCache, and also through the asynchronous
 * Thumbnailer, ImageReaderLimits::pictureSize and the PDF and video readers called directly. Every
 * test opens a ScopedSettings before building a cache or thumbnailer, and the cache folder is
 * taken from those settings. initTestCase writes the shared source pictures once into one
 * temporary folder, and tests that alter a source write their own file there. Stored thumbnails
 * are inspected through the text keys they carry (originalWidth, originalHeight, lastModified,
 * fileSize, changeTime, pageCount, transformation), which decide whether a later request is served
 * from the file or made again.
 */
#include "common/fixtures.h"
#include "common/specialfiles.h"
#include "model/media/imagereaderlimits.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailcache.h"
#include "model/thumbnails/thumbnailer.h"
#include "model/thumbnails/thumbnailmaker.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture in three vertical bands, so crops and orientation show in the colours.
QImage bands(int w, int h, QColor left, QColor middle, QColor right)
{
    // RGB32 has no alpha channel, so every pixel painted here is opaque and compares directly with
    // the expected colours.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, w * 3 / 8, h, left);
    // The middle band spans what is left after two outer bands of 3/8 each: for w = 800 that is
    // 800 - 600 = 200 pixels, from x = 300 to 500, which is exactly the centre square of an 800 x
    // 200 picture.
    painter.fillRect(w * 3 / 8, 0, w - 2 * (w * 3 / 8), h, middle);
    painter.fillRect(w - w * 3 / 8, 0, w * 3 / 8, h, right);
    return image;
}

QString modificationText(const QString &path)
{
    // Milliseconds since the epoch as decimal text, the same form the tests expect in a stored
    // thumbnail's lastModified key.
    return QString::number(QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch());
}

QDateTime modificationTime(const QString &path)
{
    // Kept as a QDateTime so tests can shift the time or put it back after rewriting a file.
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

// Roughly equal colours: JPEG and smooth scaling move them a little.
bool near(QColor a, QColor b)
{
    // Each channel may differ by up to 39 before two colours count as different.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

QColor pixmapColour(const std::shared_ptr<Thumbnail> &thumbnail, int x, int y)
{
    // Reads the pixel after converting to a QImage; with the pixel ratio of 1.0 that make()
    // passes, these coordinates are thumbnail pixels.
    return thumbnail->pixmap()->toImage().pixelColor(x, y);
}

QStringList cacheFiles(const ThumbnailCache &cache)
{
    // Hidden entries are listed too, so any file in the cache folder counts, not only visible
    // ones.
    return QDir(cache.dir()).entryList(QDir::Files | QDir::Hidden);
}

bool writePdf(const QString &path, int pages)
{
    // The page is 500 x 701 points; ExactMatch keeps that size instead of letting QPageSize snap
    // it to a standard paper size.
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(500, 701), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pages; ++i) {
        // The writer starts with one page open, so a new page is added only before the second and
        // later pages.
        if (i > 0)
            writer.newPage();
        // The dark green block sits at the page's top-left corner, where
        // pdfUsesSize400AndCountsPages reads pixel (5, 5).
        painter.fillRect(QRect(0, 0, 2000, 2000), Qt::darkGreen);
        painter.drawText(QPoint(3000, 3000), QString::number(i + 1));
    }
    return painter.end();
}

// A one-page PDF of any page size, fractional points included, which QPdfWriter would round.
QByteArray onePagePdf(const QByteArray &width, const QByteArray &height)
{
    // The page list and page refer to each other as objects 2 and 3, so the three objects are
    // given in that order, catalogue first.
    return Fixtures::pdfFromObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + " " + height + "] >>",
    });
}

} // namespace

// Holds the temporary folder with the shared source files; each slot below is one test, and the
// _data slots feed rows to the test of the same name.
class ThumbnailerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

    // Resolves a bare file name inside the shared temporary folder.
    QString file(const QString &name) const { return m_files.filePath(name); }

    std::shared_ptr<Thumbnail> make(ThumbnailCache *cache, const QString &path, int size, bool crop = false,
                                    bool force = false)
    {
        // Always passes a pixel ratio of 1.0 and the media kinds from the current settings; crop
        // and force default to off.
        return ThumbnailMaker::makeThumbnail(cache, path, size, crop, force, 1.0,
            MediaKinds::fromSettings());
    }

private slots:
    void initTestCase()
    {
        // Without a usable temporary folder none of the fixture files can be written.
        QVERIFY(m_files.isValid());
        // Written once; tests that change a file work on their own copy.
        QVERIFY(Fixtures::patternImage(4000, 3000).save(file("large.jpg"), "JPEG", 90));
        QVERIFY(bands(800, 200, Qt::red, Qt::green, Qt::blue).save(file("wide.png")));
        QVERIFY(Fixtures::patternImage(300, 500).save(file("tall.png")));
        // 150 x 100 is smaller than the 200 requested, so it is enlarged.
        QVERIFY(Fixtures::patternImage(150, 100).save(file("small.png")));
        // 201 and 200 wide sit on either side of the 200-pixel request, to test where storing
        // begins.
        QVERIFY(Fixtures::patternImage(201, 100).save(file("justlarger.png")));
        QVERIFY(Fixtures::patternImage(200, 100).save(file("equal.png")));
    }

    void sizesLabelsAndStorage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("stored");
        // Each row gives a source, the requested size and crop flag, the expected pixmap size, the
        // expected label and whether a cache file should appear.
        QTest::newRow("jpeg crop 400") << "large.jpg" << 400 << true << QSize(400, 400) << "4000x3000" << true;
        QTest::newRow("jpeg fit 200") << "large.jpg" << 200 << false << QSize(200, 150) << "4000x3000" << true;
        // A 300 x 500 source fit into 200: the height becomes 200 and the width 300 x 200 / 500 =
        // 120.
        QTest::newRow("portrait fit") << "tall.png" << 200 << false << QSize(120, 200) << "300x500" << true;
        QTest::newRow("portrait crop") << "tall.png" << 200 << true << QSize(200, 200) << "300x500" << true;
        // 150 x 100 enlarged to width 200 gives a height of 100 x 200 / 150 = 133.3, shown as 133;
        // a picture no larger than the request is not stored.
        QTest::newRow("smaller source enlarged, not stored")
            << "small.png" << 200 << false << QSize(200, 133) << "150x100" << false;
        // 100 x 200 / 201 is about 99.5 and comes out as 99; one pixel past the request is enough
        // to be stored.
        QTest::newRow("one pixel larger is stored")
            << "justlarger.png" << 200 << false << QSize(200, 99) << "201x100" << true;
        QTest::newRow("equal size is not stored") << "equal.png" << 200 << false << QSize(200, 100) << "200x100" << false;
    }

    void sizesLabelsAndStorage()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, crop);
        QFETCH(QSize, pixels);
        QFETCH(QString, label);
        QFETCH(bool, stored);

        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file(name);
        // A null cache is never passed here, so a request that should store a file has somewhere
        // to put it.
        const auto thumbnail = make(&cache, path, size, crop);
        QVERIFY(thumbnail);
        QCOMPARE(thumbnail->pixmap()->size(), pixels);
        QCOMPARE(thumbnail->label(), label);
        // The thumbnail's name is the bare file name, not the full path the request was made with.
        QCOMPARE(thumbnail->name(), name);
        // size() reports the size that was asked for, not the pixmap's dimensions.
        QCOMPARE(thumbnail->size(), size);

        // The id depends on path, size and crop, so the test recomputes it to find the stored
        // file.
        const QString id = ThumbnailMaker::thumbnailId(path, size, crop);
        QCOMPARE(QFileInfo::exists(cache.thumbnailPath(id)), stored);
        // The cache folder must hold exactly this one file, or none when nothing was stored.
        QCOMPARE(cacheFiles(cache).size(), stored ? 1 : 0);
        if (stored) {
            const std::unique_ptr<QImage> file = cache.readThumbnail(id);
            QVERIFY(file);
            QCOMPARE(file->size(), pixels);
            QCOMPARE(file->text("originalWidth") + "x" + file->text("originalHeight"), label);
            // The stored time must equal the source's modification time in milliseconds, the value
            // later requests compare against.
            QCOMPARE(file->text("lastModified"), modificationText(path));
            // Picture sources carry no page count; only PDFs set that key.
            QVERIFY(file->text("pageCount").isEmpty());
        }
    }

    // The size under a thumbnail is written in the interface language's digits, whether the
    // thumbnail is made or served from its file.
    void sizeLabelFollowsTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << QLocale(QLocale::English) << "4000x3000";
        // German expects the same plain text as English, so the label is written without group
        // separators.
        QTest::newRow("German") << QLocale(QLocale::German) << "4000x3000";
        // Arabic expects Arabic-Indic digits, though the separating x stays Latin.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic) << QStringLiteral("٤٠٠٠x٣٠٠٠");
    }

    void sizeLabelFollowsTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, label);
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("large.jpg");
        // A default-constructed QLocale captures the current default, which is put back below.
        const QLocale old;
        QLocale::setDefault(locale);
        // The first call decodes the source and stores a file, because 4000 x 3000 is larger than
        // 200.
        const auto made = make(&cache, path, 200);
        // The second call finds that file, so it tests a label built from the stored keys.
        const auto served = make(&cache, path, 200);
        // The default is restored before any check, so a failing comparison cannot leave the
        // locale changed for later tests.
        QLocale::setDefault(old);
        QVERIFY(made && served);
        QCOMPARE(made->label(), label);
        QCOMPARE(served->label(), label);
        // The file keeps the size in plain digits, whatever the language.
        const std::unique_ptr<QImage> stored = cache.readThumbnail(ThumbnailMaker::thumbnailId(path, 200, false));
        QVERIFY(stored);
        // The stored key uses ASCII digits whatever the locale, so a file written under one
        // language reads back under another.
        QCOMPARE(stored->text("originalWidth"), QStringLiteral("4000"));
    }

    void cropKeepsTheCentre()
    {
        ScopedSettings settings;
        // A null cache is accepted: the thumbnail is made and nothing is stored.
        const auto square = make(nullptr, file("wide.png"), 200, true);
        QCOMPARE(square->pixmap()->size(), QSize(200, 200));
        // Cropping the 800 x 200 bands to a square keeps x = 300 to 500, which is all green, so
        // even the outermost columns are green.
        QVERIFY(near(pixmapColour(square, 0, 100), Qt::green));
        QVERIFY(near(pixmapColour(square, 199, 100), Qt::green));

        const auto whole = make(nullptr, file("wide.png"), 200, false);
        // Fitting 800 x 200 into 200 gives 200 x 50, with the red band 75 pixels wide on the left
        // and blue on the right.
        QCOMPARE(whole->pixmap()->size(), QSize(200, 50));
        QVERIFY(near(pixmapColour(whole, 2, 25), Qt::red));
        QVERIFY(near(pixmapColour(whole, 197, 25), Qt::blue));
    }

    void sizesGetDistinctFiles()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("tall.png");
        // Three requests that differ in size or crop give three ids, so none overwrites another.
        make(&cache, path, 200, false);
        make(&cache, path, 400, false);
        make(&cache, path, 200, true);
        QCOMPARE(cacheFiles(cache).size(), 3);
    }

    void pixelRatioIsTheCallers()
    {
        ScopedSettings settings;
        const auto thumbnail = ThumbnailMaker::makeThumbnail(nullptr, file("tall.png"), 200, false, false, 2.0,
            MediaKinds::fromSettings());
        // The ratio handed to makeThumbnail is set on the pixmap as given.
        QCOMPARE(thumbnail->pixmap()->devicePixelRatio(), 2.0);
    }

    void cacheHitDoesNotDecode()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("hit.jpg");
        // One colour throughout, so any green read back can only come from the altered cache file.
        QVERIFY(bands(800, 600, Qt::red, Qt::red, Qt::red).save(path, "JPEG", 95));
        // The first request decodes the source and stores the thumbnail.
        QVERIFY(make(&cache, path, 200)->pixmap()->width() == 200);

        // The stored file, repainted with every entry kept: only the cache can answer green.
        // (Rewriting the source instead would change its change time, which makes it stale.)
        const QString id = ThumbnailMaker::thumbnailId(path, 200, false);
        // The file written just above must exist, since it is dereferenced without a check.
        QImage stored = *cache.readThumbnail(id);
        // fill() changes the pixels but keeps the image's text keys, so the stored timestamp and
        // sizes still match the source.
        stored.fill(Qt::green);
        QVERIFY(cache.saveThumbnail(&stored, id));
        const auto served = make(&cache, path, 200);
        // 800 x 600 fit into 200 is 200 x 150.
        QCOMPARE(served->pixmap()->size(), QSize(200, 150));
        QVERIFY(near(pixmapColour(served, 100, 75), Qt::green));
        // The label comes from the stored originalWidth and originalHeight, not from the source.
        QCOMPARE(served->label(), QStringLiteral("800x600"));

        // Forced requests skip the cache.
        const auto forced = make(&cache, path, 200, false, true);
        QVERIFY(near(pixmapColour(forced, 100, 75), Qt::red));
        QCOMPARE(forced->label(), QStringLiteral("800x600"));
    }

    void forcedRequestRewritesTheFile()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("forced.png");
        QVERIFY(bands(800, 600, Qt::red, Qt::red, Qt::red).save(path));
        const QString id = ThumbnailMaker::thumbnailId(path, 200, false);

        // A hand-made cache entry with only the dimensions and modification time, no fileSize or
        // changeTime, still counts as current.
        QImage fake = Fixtures::solidImage(200, 150, Qt::green);
        fake.setText("originalWidth", "800");
        fake.setText("originalHeight", "600");
        fake.setText("lastModified", modificationText(path));
        // The save result is not checked here; the green read back below shows it worked.
        cache.saveThumbnail(&fake, id);

        QVERIFY(near(pixmapColour(make(&cache, path, 200), 10, 10), Qt::green));
        // A forced request ignores the green file and decodes the red source.
        QVERIFY(near(pixmapColour(make(&cache, path, 200, false, true), 10, 10), Qt::red));
        // The forced request also overwrites the stored file, so later unforced requests get red
        // too.
        QVERIFY(near(cache.readThumbnail(id)->pixelColor(10, 10), Qt::red));
    }

    void staleFileIsRemade()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("stale.png");
        QVERIFY(bands(800, 600, Qt::red, Qt::red, Qt::red).save(path));
        make(&cache, path, 200);
        const QString id = ThumbnailMaker::thumbnailId(path, 200, false);
        // Right after storing, the recorded time matches the source's.
        const QString before = cache.readThumbnail(id)->text("lastModified");
        QCOMPARE(before, modificationText(path));

        // Same dimensions, different colour, so only the staleness check can make the result blue.
        QVERIFY(bands(800, 600, Qt::blue, Qt::blue, Qt::blue).save(path));
        // Moving the time an hour ahead makes it differ from the stored value even if the rewrite
        // landed within the same timestamp tick.
        QVERIFY(Fixtures::setModificationTime(path, modificationTime(path).addSecs(3600)));
        const auto remade = make(&cache, path, 200);
        QVERIFY(near(pixmapColour(remade, 100, 75), Qt::blue));
        const std::unique_ptr<QImage> stored = cache.readThumbnail(id);
        QCOMPARE(stored->text("lastModified"), modificationText(path));
        // The stored file is replaced in place under the same id, not added next to the old one.
        QVERIFY(stored->text("lastModified") != before);
        QVERIFY(near(stored->pixelColor(100, 75), Qt::blue));
        // The remade thumbnail replaces the old file, so the folder still holds one.
        QCOMPARE(cacheFiles(cache).size(), 1);
    }

    // A file rewritten with its modification time put back is told apart by its size; a stored
    // file from before the size was kept is still judged by its time (forcedRequestRewritesTheFile).
    void rewriteKeepingTheTimeIsRemade()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("retimed.png");
        QVERIFY(bands(800, 600, Qt::red, Qt::red, Qt::red).save(path));
        QVERIFY(near(pixmapColour(make(&cache, path, 200), 100, 75), Qt::red));
        const QString id = ThumbnailMaker::thumbnailId(path, 200, false);
        // fileSize holds the source's size in bytes as decimal text.
        QCOMPARE(cache.readThumbnail(id)->text("fileSize"), QString::number(QFileInfo(path).size()));

        const QDateTime time = modificationTime(path);
        const qint64 sizeBefore = QFileInfo(path).size();
        QImage blue = bands(800, 600, Qt::blue, Qt::blue, Qt::blue);
        // The extra text chunk makes the PNG longer, so the size differs while pixels and
        // dimensions stay comparable.
        blue.setText("comment", "makes the file longer");
        QVERIFY(blue.save(path));
        // The modification time is put back, so the time alone would call the old file current.
        QVERIFY(Fixtures::setModificationTime(path, time));
        // Guards the test's premise: without a size change this case would show nothing.
        QVERIFY(QFileInfo(path).size() != sizeBefore);

        QVERIFY(near(pixmapColour(make(&cache, path, 200), 100, 75), Qt::blue));
        const std::unique_ptr<QImage> stored = cache.readThumbnail(id);
        QVERIFY(near(stored->pixelColor(100, 75), Qt::blue));
        // The remade file records the new byte count.
        QCOMPARE(stored->text("fileSize"), QString::number(QFileInfo(path).size()));
    }

    // A picture rewritten in place with the same size and its modification time put back: the
    // change time (which putting the time back moves on) tells it from the stored thumbnail.
    void rewriteInPlaceKeepingSizeAndTimeIsRemade()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("inplace.bmp");
        // BMP stores pixels uncompressed, so a picture of the same dimensions in another colour
        // has exactly the same byte count.
        QVERIFY(bands(800, 600, Qt::red, Qt::red, Qt::red).save(path, "BMP"));
        QVERIFY(near(pixmapColour(make(&cache, path, 200), 100, 75), Qt::red));
        const QString id = ThumbnailMaker::thumbnailId(path, 200, false);
        // Reads the inode change time as whole nanoseconds in decimal, the form the stored
        // changeTime key is compared with.
        const auto changeTime = [&] {
            // The zero-initialised struct makes a failed stat yield the text 0.
            struct stat facts {};
            ::stat(QFile::encodeName(path).constData(), &facts);
            return QString::number(qint64(facts.st_ctim.tv_sec) * 1000000000 + facts.st_ctim.tv_nsec);
        };
        const QString changedBefore = changeTime();
        // The first request recorded the source's change time in the stored file.
        QCOMPARE(cache.readThumbnail(id)->text("changeTime"), changedBefore);

        const QDateTime time = modificationTime(path);
        const qint64 sizeBefore = QFileInfo(path).size();
        QByteArray blue;
        {
            // The blue picture is encoded in memory so it can be written over the old bytes
            // instead of replacing the file.
            QBuffer buffer(&blue);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(bands(800, 600, Qt::blue, Qt::blue, Qt::blue).save(&buffer, "BMP"));
        }
        // Equal length is what lets the rewrite keep the file's size unchanged.
        QCOMPARE(qint64(blue.size()), sizeBefore);
        QFile same(path);
        // ReadWrite opens without truncating, so the bytes are overwritten in the same file.
        QVERIFY(same.open(QIODevice::ReadWrite)); // in place: same inode, no truncation
        QCOMPARE(same.write(blue), qint64(blue.size()));
        same.close();
        // The clock behind change times moves in ticks: put the time back until it shows.
        QTRY_VERIFY_WITH_TIMEOUT(Fixtures::setModificationTime(path, time) && changeTime() != changedBefore, 10000);
        // Modification time and size now both match the stored entry, leaving the change time as
        // the only difference.
        QCOMPARE(modificationTime(path), time);
        QCOMPARE(QFileInfo(path).size(), sizeBefore);

        QVERIFY(near(pixmapColour(make(&cache, path, 200), 100, 75), Qt::blue));
        const std::unique_ptr<QImage> stored = cache.readThumbnail(id);
        QVERIFY(near(stored->pixelColor(100, 75), Qt::blue));
        // The remade file records the current change time.
        QCOMPARE(stored->text("changeTime"), changeTime());
    }

    // A planted cache file as large as a picture (4096 x 4096, 64 MiB of pixels) where a
    // 200 x 150 thumbnail belongs is refused unread, and the thumbnail made afresh and stored.
    void oversizedCacheFileIsRemade()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("planted.png");
        QVERIFY(bands(800, 600, Qt::red, Qt::red, Qt::red).save(path));
        const QString id = ThumbnailMaker::thumbnailId(path, 200, false);
        // 4096 x 4096 pixels at four bytes each in ARGB32 is the 64 MiB the comment above names.
        QImage planted(4096, 4096, QImage::Format_ARGB32);
        planted.fill(Qt::green);
        planted.setText("originalWidth", "800");
        planted.setText("originalHeight", "600");
        // The keys match the source, so the file would count as current if its size were not
        // checked.
        planted.setText("lastModified", modificationText(path));
        planted.setText("fileSize", QString::number(QFileInfo(path).size()));
        QVERIFY(cache.saveThumbnail(&planted, id));
        // Releases the 64 MiB image before the thumbnail is made.
        planted = QImage();

        // The cache warns about the oversized file; declaring the message first lets the test pass
        // while still requiring that warning.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("holds a picture of 4096 x 4096 where at most 200 x 200 belongs"));
        const auto thumbnail = make(&cache, path, 200);
        QCOMPARE(thumbnail->pixmap()->size(), QSize(200, 150));
        QVERIFY(near(pixmapColour(thumbnail, 100, 75), Qt::red));
        // The second argument bounds the picture size accepted; the remade 200 x 150 file fits
        // within 200 x 200.
        QCOMPARE(cache.readThumbnail(id, QSize(200, 200))->size(), QSize(200, 150));
    }

    // Only regular files are read: a FIFO or a device named like a picture gives an empty
    // thumbnail at once, with a warning, and nothing stored.
    void specialSourcesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        // The three rows give a FIFO, a link to a FIFO and a link to a device, each named x.jpg.
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("link to a fifo") << QStringLiteral("link");
        QTest::newRow("link to a device") << QStringLiteral("device");
    }

    void specialSourcesAreRefused()
    {
        QFETCH(QString, kind);
        ScopedSettings settings;
        ThumbnailCache cache;
        QTemporaryDir folder;
        const QString path = folder.filePath("x.jpg");
        // Plants the special file of this kind at the picture path; the path it returns, empty on
        // failure, is handed to finishesPromptly below.
        const QString fifo = plantSpecialFile(kind, path, folder.path());
        QVERIFY(!fifo.isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No thumbnail for .*x\\.jpg.* not a regular file"));
        std::shared_ptr<Thumbnail> thumbnail;
        // Opening a FIFO for reading blocks until a writer appears, so this checks that making the
        // thumbnail returns without waiting.
        QVERIFY(finishesPromptly([&] { thumbnail = make(&cache, path, 200); }, {fifo}));
        // Refusal still gives a thumbnail object, carrying the name but no picture.
        QVERIFY(thumbnail);
        QCOMPARE(thumbnail->name(), QStringLiteral("x.jpg"));
        QVERIFY(thumbnail->pixmap()->isNull());
        QVERIFY(thumbnail->label().isEmpty());
        // Nothing is written for a refused source.
        QVERIFY(cacheFiles(cache).isEmpty());
    }

    // A refused cache folder costs the disk cache only: thumbnails are still made and delivered.
    void refusedCacheFolderStillGivesThumbnails()
    {
        ScopedSettings settings;
        QTemporaryDir elsewhere;
        // cleanPath drops a trailing separator, so the link is created at the folder's own path.
        const QString folder = QDir::cleanPath(settings->thumbnailCacheDir());
        QVERIFY(QDir(folder).removeRecursively());
        // The cache folder is replaced with a symbolic link to another folder, which the cache
        // refuses.
        QVERIFY(QFile::link(elsewhere.path(), folder));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Thumbnail cache off: .* is a link"));
        Thumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &Thumbnailer::thumbnailReady);
        // The arguments are path, size, crop and force.
        thumbnailer.getThumbnailAsync(file("large.jpg"), 200, false, false);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 60000);
        // The signal's first argument is the thumbnail and its second the path, as
        // videoUsesSize400 also reads them.
        const auto thumbnail = ready.at(0).at(0).value<std::shared_ptr<Thumbnail>>();
        QCOMPARE(thumbnail->pixmap()->size(), QSize(200, 150));
        QCOMPARE(thumbnail->label(), QStringLiteral("4000x3000"));
        // Nothing was written through the link into the other folder.
        QVERIFY(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    void fileWithoutTimestampIsAMiss()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("untimed.png");
        QVERIFY(bands(800, 600, Qt::red, Qt::red, Qt::red).save(path));
        QImage fake = Fixtures::solidImage(200, 150, Qt::green);
        // The fake carries no text keys at all, and its save result is not checked.
        cache.saveThumbnail(&fake, ThumbnailMaker::thumbnailId(path, 200, false));
        // Without lastModified the stored file is not trusted, so the red source is decoded again.
        QVERIFY(near(pixmapColour(make(&cache, path, 200), 10, 10), Qt::red));
    }

    void exifOrientationComesOutUpright()
    {
        // Skips the test when the exiv2 command is not available.
        REQUIRE_TOOL("exiv2");
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("rotated.jpg");
        // Stored as 600 x 300: red on the left half, blue on the right.
        QImage stored(600, 300, QImage::Format_RGB32);
        QPainter painter(&stored);
        painter.fillRect(0, 0, 300, 300, Qt::red);
        painter.fillRect(300, 0, 300, 300, Qt::blue);
        painter.end();
        QVERIFY(stored.save(path, "JPEG", 95));
        // Orientation 6 is written into the EXIF data without touching the pixels.
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Orientation 6", path}));

        const auto thumbnail = make(&cache, path, 200);
        // Orientation 6: the stored picture is turned a quarter clockwise, its left edge on top.
        QCOMPARE(thumbnail->pixmap()->size(), QSize(100, 200));
        // The red left half, now on top, is sampled high; the blue half is sampled low.
        QVERIFY(near(pixmapColour(thumbnail, 50, 20), Qt::red));
        QVERIFY(near(pixmapColour(thumbnail, 50, 180), Qt::blue));
        // The label gives the size as shown, like the window title: 300 wide, 600 high.
        QCOMPARE(thumbnail->label(), QStringLiteral("300x600"));
        const QString id = ThumbnailMaker::thumbnailId(path, 200, false);
        std::unique_ptr<QImage> file = cache.readThumbnail(id);
        QCOMPARE(file->size(), QSize(100, 200));
        // The stored size stays the file's own.
        QCOMPARE(file->text("originalWidth") + "x" + file->text("originalHeight"), QStringLiteral("600x300"));

        // Served from the cache: the same label.
        QCOMPARE(make(&cache, path, 200)->label(), QStringLiteral("300x600"));
        // A thumbnail stored before the orientation was kept with it: read from the file.
        file->setText("transformation", QString());
        // Saving with an empty transformation key imitates a file written before orientation was
        // recorded.
        QVERIFY(cache.saveThumbnail(file.get(), id));
        QVERIFY(cache.readThumbnail(id)->text("transformation").isEmpty());
        // With no orientation stored, the label is still turned by reading it from the source
        // file.
        QCOMPARE(make(&cache, path, 200)->label(), QStringLiteral("300x600"));
        // Cropped to a square, the label is still the picture's.
        QCOMPARE(make(&cache, path, 200, true)->label(), QStringLiteral("300x600"));
    }

    void unreadableFilesGiveEmptyThumbnails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // 20000 bytes of one repeated value with a .jpg name.
        QTest::newRow("garbage jpeg") << "garbage.jpg" << QByteArray(20000, '\x11');
        // A JPEG start marker and JFIF header with no picture data after them.
        QTest::newRow("jpeg header only") << "header.jpg" << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11);
        // A PDF header with no objects, which the PDF reader cannot open.
        QTest::newRow("garbage pdf") << "garbage.pdf" << QByteArray("%PDF-1.7\nnothing else here");
        QTest::newRow("garbage video") << "garbage.mp4" << QByteArray(4096, '\x00');
        // An empty name stands for a path that is never created.
        QTest::newRow("missing") << "" << QByteArray();
    }

    void unreadableFilesGiveEmptyThumbnails()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        ScopedSettings settings;
        ThumbnailCache cache;
        // A missing file is requested through a name that nothing writes.
        const QString path = name.isEmpty() ? file("does-not-exist.png") : file(name);
        if (!name.isEmpty())
            QVERIFY(Fixtures::writeFile(path, content));
        // Both sizes are tried, since PDFs and videos use 400 whatever size is asked for.
        for (int size : {200, 400}) {
            const auto thumbnail = make(&cache, path, size);
            QVERIFY(thumbnail);
            if (name.endsWith(".pdf")) {
                // A PDF that does not open shows the lock picture.
                QCOMPARE(thumbnail->pixmap()->width(), 400);
            } else {
                QVERIFY(thumbnail->pixmap()->isNull());
            }
            QVERIFY(thumbnail->label().isEmpty());
        }
        // Failures store nothing, not even the lock picture.
        QVERIFY(cacheFiles(cache).isEmpty());
    }

    void pdfUsesSize400AndCountsPages()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("three.pdf");
        // Three pages of 500 x 701 points.
        QVERIFY(writePdf(path, 3));
        const auto thumbnail = make(&cache, path, 200);
        // A request for 200 is answered at 400 for a PDF.
        QCOMPARE(thumbnail->size(), 400);
        QCOMPARE(thumbnail->pixmap()->width(), 400);
        // 701 x 400 / 500 = 560.8, which comes out as 561.
        QCOMPARE(thumbnail->pixmap()->height(), 561);
        // The label is the translated page count, taken through the plural form for 3.
        QCOMPARE(thumbnail->label(), QObject::tr("%n Page(s)", nullptr, 3));
        QVERIFY(near(pixmapColour(thumbnail, 5, 5), Qt::darkGreen));

        // Nothing is stored under the size asked for; the file sits under size 400.
        QVERIFY(!QFileInfo::exists(cache.thumbnailPath(ThumbnailMaker::thumbnailId(path, 200, false))));
        const std::unique_ptr<QImage> stored = cache.readThumbnail(ThumbnailMaker::thumbnailId(path, 400, false));
        QVERIFY(stored);
        // The page count is kept in the file so a cached thumbnail can give the same label.
        QCOMPARE(stored->text("pageCount"), QStringLiteral("3"));
        // The page size is kept in points.
        QCOMPARE(stored->text("originalWidth"), QStringLiteral("500"));
        QCOMPARE(stored->text("originalHeight"), QStringLiteral("701"));

        // Served from the file the second time, with the same label.
        QCOMPARE(make(&cache, path, 200)->label(), thumbnail->label());
    }

    // The library leaves a page's background transparent; shown on the grid's dark background a
    // page of black text would be black on black. The page is white, as in the document view,
    // fresh and served from the cache alike.
    void pdfPageIsDrawnOnWhite()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("black text.pdf");
        {
            QPdfWriter writer(path);
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(800, 800), QPageSize::Point, QString(),
                                                       QPageSize::ExactMatch),
                                             QPageLayout::Portrait, QMarginsF()));
            // At 72 dpi one device unit is one point, so the coordinates below are positions on
            // the 800-point page.
            writer.setResolution(72);
            QPainter painter;
            QVERIFY(painter.begin(&writer));
            // A black square from 0 to 200 points in the top-left corner.
            painter.fillRect(QRect(0, 0, 200, 200), Qt::black);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(300, 600), QStringLiteral("Black text"));
            QVERIFY(painter.end());
        }
        // Larger than the thumbnail, so stored.
        for (const bool force : {true, false}) {
            const QImage page = make(&cache, path, 400, false, force)->pixmap()->toImage();
            // An 800-point square page at width 400 is drawn at half scale.
            QCOMPARE(page.size(), QSize(400, 400));
            // Page point (700, 100) is left empty, so white here shows the background was filled.
            QCOMPARE(page.pixelColor(350, 50), QColor(Qt::white));
            // Page point (400, 400) is empty as well, between the square and the text.
            QCOMPARE(page.pixelColor(200, 200), QColor(Qt::white));
            // Page point (100, 100) lies inside the black square.
            QCOMPARE(page.pixelColor(50, 50), QColor(Qt::black));
        }
        QVERIFY(cache.exists(ThumbnailMaker::thumbnailId(path, 400, false)));
    }

    void pdfPageSizeIsTruncated()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("fractional.pdf");
        // 500.9 x 700.8 points, sizes QPdfWriter could not produce.
        QVERIFY(Fixtures::writeFile(path, onePagePdf("500.9", "700.8")));
        const auto thumbnail = make(&cache, path, 400);
        // The page drawn 400 wide comes out 560 high.
        QCOMPARE(thumbnail->pixmap()->size(), QSize(400, 560));
        QCOMPARE(thumbnail->label(), QObject::tr("%n Page(s)", nullptr, 1));
        const std::unique_ptr<QImage> stored = cache.readThumbnail(ThumbnailMaker::thumbnailId(path, 400, false));
        QVERIFY(stored);
        // Stored dimensions are cut down, not rounded: 500.9 becomes 500 and 700.8 becomes 700.
        QCOMPARE(stored->text("originalWidth"), QStringLiteral("500"));
        QCOMPARE(stored->text("originalHeight"), QStringLiteral("700"));
    }

    void documentPictureSize_data()
    {
        QTest::addColumn<QSizeF>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("expected");
        // Infinity and NaN rows check that non-finite sizes are refused.
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // 841.89 x 400 / 595.276 is about 565.7, which comes out as 566.
        QTest::newRow("A4 page") << QSizeF(595.276, 841.89) << 400 << QSize(400, 566);
        // 792 x 400 / 612 is about 517.6, giving 518.
        QTest::newRow("letter page") << QSizeF(612, 792) << 400 << QSize(400, 518);
        // 595 x 400 / 842 is about 282.7, giving 283.
        QTest::newRow("landscape page") << QSizeF(842, 595) << 400 << QSize(400, 283);
        QTest::newRow("small page enlarged") << QSizeF(100, 50) << 400 << QSize(400, 200);
        // 1 x 400 / 14400 is about 0.03 of a row, kept as one row instead of an empty picture.
        QTest::newRow("very wide page keeps one row") << QSizeF(14400, 1) << 400 << QSize(400, 1);
        // Huge sizes are accepted when the scaled result is reasonable: 2e9 / 1e9 x 400 = 800.
        QTest::newRow("page of absurd size but sane shape") << QSizeF(1e9, 2e9) << 400 << QSize(400, 800);
        // A width of 0 means no scaling: one pixel per point, rounded to 595 x 842.
        QTest::newRow("no width: one pixel per point") << QSizeF(595.276, 841.89) << 0 << QSize(595, 842);
        // 0.3 points rounds to no pixels, so the size is refused.
        QTest::newRow("no width: a page under half a point") << QSizeF(0.3, 0.3) << 0 << QSize();
        // 400 wide by 5,760,000 high is far over the limit the next rows set.
        QTest::newRow("tall narrow page") << QSizeF(1, 14400) << 400 << QSize();
        QTest::newRow("tall narrow video frame") << QSizeF(2, 100000) << 400 << QSize();
        // 1920 x 400 / 1080 is about 711.1, giving 711.
        QTest::newRow("portrait video frame") << QSizeF(1080, 1920) << 400 << QSize(400, 711);
        // 400 x 671088 = 268,435,200 pixels is accepted and one more row is refused; with the
        // 16384-pixel squares below this puts the limit at 16384 x 16384 = 268,435,456 pixels,
        // inclusive.
        QTest::newRow("height at the limit") << QSizeF(400, 671088) << 400 << QSize(400, 671088);
        QTest::newRow("height past the limit") << QSizeF(400, 671089) << 400 << QSize();
        QTest::newRow("no width: square at the limit") << QSizeF(16384, 16384) << 0 << QSize(16384, 16384);
        QTest::newRow("no width: past the limit") << QSizeF(16384, 16385) << 0 << QSize();
        QTest::newRow("width beyond int") << QSizeF(3e9, 3e9) << 400 << QSize();
        QTest::newRow("height beyond int") << QSizeF(3e9, 1) << 400 << QSize();
        // Zero, negative, infinite and NaN dimensions all give an empty size.
        QTest::newRow("zero width") << QSizeF(0, 800) << 400 << QSize();
        QTest::newRow("zero height") << QSizeF(600, 0) << 400 << QSize();
        QTest::newRow("negative") << QSizeF(-600, -800) << 400 << QSize();
        QTest::newRow("infinite height") << QSizeF(600, inf) << 400 << QSize();
        QTest::newRow("infinite width") << QSizeF(inf, 800) << 400 << QSize();
        QTest::newRow("not a number") << QSizeF(nan, 800) << 400 << QSize();
    }

    void documentPictureSize()
    {
        QFETCH(QSizeF, source);
        QFETCH(int, width);
        QFETCH(QSize, expected);
        // The expected value is an invalid QSize wherever the picture is refused.
        QCOMPARE(ImageReaderLimits::pictureSize(source, width), expected);
    }

    void absurdPdfPageIsRefused_data()
    {
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QByteArray>("height");
        // 400 x 5,760,000 pixels at the thumbnail width: about 9 GB.
        QTest::newRow("tall narrow page") << QByteArray("1") << QByteArray("14400");
        // Both sides are larger than an int can hold.
        QTest::newRow("page beyond int") << QByteArray("3000000000") << QByteArray("3000000000");
    }

    void absurdPdfPageIsRefused()
    {
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, height);
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = file("absurd.pdf");
        QVERIFY(Fixtures::writeFile(path, onePagePdf(width, height)));

        // pageCount is an out parameter; -1 marks it as not yet set.
        int pageCount = -1;
        // Read directly, the renderer refuses the page: null image and zero dimensions.
        const ThumbnailMaker::SourceImage page = ThumbnailMaker::renderPdfPage(path, 400, pageCount);
        QVERIFY(page.image.isNull());
        QCOMPARE(page.width, 0);
        QCOMPARE(page.height, 0);

        // Through makeThumbnail the refusal becomes an empty thumbnail with nothing stored.
        const auto thumbnail = make(&cache, path, 400);
        QVERIFY(thumbnail->pixmap()->isNull());
        QVERIFY(thumbnail->label().isEmpty());
        QVERIFY(cacheFiles(cache).isEmpty());
    }

    void protectedPdfShowsTheLock()
    {
        // Skips the test when the qpdf command is not available.
        REQUIRE_TOOL("qpdf");
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString plain = file("open.pdf");
        const QString locked = file("locked.pdf");
        QVERIFY(writePdf(plain, 2));
        // Encrypts with user password u, owner password o and a 256-bit key, so the file cannot be
        // opened without a password.
        QVERIFY(Fixtures::runTool("qpdf", {"--encrypt", "u", "o", "256", "--", plain, locked}));

        QImage lock(QStringLiteral(":/res/icons/common/other/pdf_lock.png"));
        QVERIFY(!lock.isNull());
        // Scaled the way the thumbnail is expected to be, so the two can be compared pixel for
        // pixel.
        lock = lock.scaledToWidth(400, Qt::SmoothTransformation);

        // Two rounds: the lock is not stored, so the second request shows it again instead of
        // reading a file.
        for (int round = 0; round < 2; ++round) {
            const auto thumbnail = make(&cache, locked, 200);
            QCOMPARE(thumbnail->size(), 400);
            QVERIFY(thumbnail->label().isEmpty());
            // Both sides are converted to one format, so only pixel values are compared.
            QCOMPARE(thumbnail->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     lock.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            QVERIFY(cacheFiles(cache).isEmpty());
        }
    }

    void videoUsesSize400()
    {
        // Skips the test when the ffmpeg command is not available.
        REQUIRE_TOOL("ffmpeg");
        ScopedSettings settings;
        const QString path = file("clip.mp4");
        // A one-second 640 x 480 test pattern.
        QVERIFY(Fixtures::makeVideo(path, "testsrc=size=640x480:rate=10", {"-t", "1", "-pix_fmt", "yuv420p"}));
        Thumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &Thumbnailer::thumbnailReady);
        thumbnailer.getThumbnailAsync(path, 200, false, false);
        // The thumbnail arrives through the queued signal; the test waits up to 60 s.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 60000);
        const auto thumbnail = ready.at(0).at(0).value<std::shared_ptr<Thumbnail>>();
        QCOMPARE(ready.at(0).at(1).toString(), path);
        QCOMPARE(thumbnail->size(), 400);
        // 640 x 480 fit into 400 is 400 x 300.
        QCOMPARE(thumbnail->pixmap()->size(), QSize(400, 300));
        QCOMPARE(thumbnail->label(), QStringLiteral("640x480"));

        const QString dir = settings->thumbnailCacheDir();
        // The cache folder setting is joined directly to the id, so the paths here assume it ends
        // with a separator.
        QVERIFY(QFileInfo::exists(dir + ThumbnailMaker::thumbnailId(path, 400, false) + ".png"));
        // Nothing is stored under 200, the size that was asked for.
        QVERIFY(!QFileInfo::exists(dir + ThumbnailMaker::thumbnailId(path, 200, false) + ".png"));

        // The task was recorded under the size asked for; once it ended, asking again runs again.
        thumbnailer.getThumbnailAsync(path, 200, false, false);
        // A second thumbnailReady shows the earlier task no longer blocks a request for the same
        // path and size.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 60000);
        QCOMPARE(ready.at(1).at(0).value<std::shared_ptr<Thumbnail>>()->size(), 400);
    }

    void absurdlyTallVideoIsRefused()
    {
        REQUIRE_TOOL("ffmpeg");
        ScopedSettings settings;
        ThumbnailCache cache;
        // 2 x 3400 taken to 400 wide is 400 x 680,000 pixels: just past the allocation limit.
        const QString path = file("tall.mkv");
        // A gradient from top to bottom: a uniform frame would be passed over as a blank one.
        QVERIFY(Fixtures::makeVideo(path, "nullsrc=size=2x3400:rate=1,geq=lum=Y*255/H:cb=128:cr=128",
                                    {"-t", "1", "-pix_fmt", "yuv444p", "-c:v", "ffv1"}));

        // A width of 0 reads the frame at its own size, which is small enough.
        const ThumbnailMaker::SourceImage unscaled = ThumbnailMaker::readVideoFrame(path, 0);
        QCOMPARE(unscaled.image.size(), QSize(2, 3400));

        // Scaled to 400 wide the frame is refused: null image and zero dimensions.
        const ThumbnailMaker::SourceImage scaled = ThumbnailMaker::readVideoFrame(path, 400);
        QVERIFY(scaled.image.isNull());
        QCOMPARE(scaled.width, 0);
        QCOMPARE(scaled.height, 0);

        const auto thumbnail = make(&cache, path, 200);
        // The thumbnail still reports size 400, but carries no picture or label.
        QCOMPARE(thumbnail->size(), 400);
        QVERIFY(thumbnail->pixmap()->isNull());
        QVERIFY(thumbnail->label().isEmpty());
        QVERIFY(cacheFiles(cache).isEmpty());
    }

    void concurrentRequests()
    {
        ScopedSettings settings;
        QStringList paths;
        for (int i = 0; i < 8; ++i) {
            paths << file(QStringLiteral("many%1.jpg").arg(i));
            // Widths differ by 10 pixels, so each source file is distinct.
            QVERIFY(Fixtures::patternImage(900 + 10 * i, 600).save(paths.last(), "JPEG", 85));
        }
        QStringList pdfs;
        for (int i = 0; i < 3; ++i) {
            pdfs << file(QStringLiteral("many%1.pdf").arg(i));
            // PDF i has i + 1 pages, giving page counts 1 to 3.
            QVERIFY(writePdf(pdfs.last(), i + 1));
        }
        Thumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &Thumbnailer::thumbnailReady);
        for (const QString &path : paths) {
            thumbnailer.getThumbnailAsync(path, 200, false, false);
            // Each picture is asked for twice, at 200 fitted and at 400 cropped, two ids.
            thumbnailer.getThumbnailAsync(path, 400, true, false);
        }
        for (const QString &path : pdfs)
            thumbnailer.getThumbnailAsync(path, 200, false, false);
        // 8 pictures x 2 requests + 3 PDFs = 19 signals.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 19, 60000);
        // Thumbnails arrive in no fixed order, so results are gathered per path and sorted below.
        QMap<QString, QList<int>> sizes;
        QMap<QString, QString> labels;
        for (const QList<QVariant> &arguments : ready) {
            const auto thumbnail = arguments.at(0).value<std::shared_ptr<Thumbnail>>();
            QVERIFY(thumbnail && !thumbnail->pixmap()->isNull());
            sizes[arguments.at(1).toString()] << thumbnail->size();
            labels[arguments.at(1).toString()] = thumbnail->label();
        }
        for (const QString &path : paths) {
            QList<int> found = sizes.value(path);
            std::sort(found.begin(), found.end());
            QCOMPARE(found, (QList<int>{200, 400}));
        }
        for (int i = 0; i < pdfs.size(); ++i) {
            // Each PDF answers once, at 400.
            QCOMPARE(sizes.value(pdfs[i]), QList<int>{400});
            QCOMPARE(labels.value(pdfs[i]), QObject::tr("%n Page(s)", nullptr, i + 1));
        }
        // All 19 thumbnails are stored: the pictures exceed both sizes, and the PDF pages are 500
        // points wide against 400.
        QCOMPARE(QDir(settings->thumbnailCacheDir()).entryList(QDir::Files).size(), 19);
    }

    void destructionWaitsForRunningTasks()
    {
        ScopedSettings settings;
        QStringList paths;
        for (int i = 0; i < 6; ++i) {
            paths << file(QStringLiteral("inflight%1.jpg").arg(i));
            // Heights differ by one pixel, so each source is distinct.
            QVERIFY(Fixtures::patternImage(1600, 1200 + i).save(paths.last(), "JPEG", 85));
        }
        auto thumbnailer = std::make_unique<Thumbnailer>();
        QSignalSpy ready(thumbnailer.get(), &Thumbnailer::thumbnailReady);
        for (int round = 0; round < 3; ++round) {
            for (const QString &path : paths)
                thumbnailer->getThumbnailAsync(path, 200 + 100 * round, round == 1, true);
        }
        // Destruction starts once at least one thumbnail has been delivered, while later tasks are
        // likely still running.
        QTRY_VERIFY_WITH_TIMEOUT(ready.count() > 0, 60000);
        // The count is taken before destruction so any later delivery would show.
        const qsizetype delivered = ready.count();
        // Destroying the thumbnailer must wait for tasks already running.
        thumbnailer.reset();
        // Nothing is half written: every task finished its file before the destructor returned.
        const QStringList left = QDir(settings->thumbnailCacheDir()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : left)
            QVERIFY2(name.endsWith(".png") && name.size() == 36, qPrintable(name));
        // Queued reports of the finished tasks die with the thumbnail maker.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ready.count(), delivered);
    }
};

// Registers the test class through the macro from testregistry.h; the moc include below is needed
// because a Q_OBJECT class is declared in this .cpp file.
LUMENO_TEST(ThumbnailerTest)
#include "thumbnailertest.moc"
