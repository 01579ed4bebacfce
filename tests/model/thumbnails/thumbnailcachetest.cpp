/*
 * Tests the thumbnail cache's disk side. This covers ids hashed from path, size and crop; PNG
 * writes and reads with their text entries; the fast CachePngReader against Qt's readers on
 * hand-built PNG files; folder and file permissions; whole-file replacement; refusal of links,
 * special files and foreign folders; size bounds taken from the PNG header; and the Thumbnail
 * record. The helpers in the anonymous namespace build PNG bytes chunk by chunk (signature, IHDR,
 * text, IDAT, IEND). compareWithQt then checks a cache read against what QImageReader makes of the
 * same file. Most tests run under a ScopedSettings whose thumbnailCacheDir the cache uses as its
 * folder.
 */
#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/specialfiles.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/thumbnails/cachepngreader.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailcache.h"
#include "model/thumbnails/thumbnailmaker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QColorSpace>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A 40 x 30 solid picture carrying three text entries. Round-trip tests compare the entries key by
// key after reading back.
QImage taggedImage(const QColor &colour)
{
    QImage image = Fixtures::solidImage(40, 30, colour);
    image.setText(QStringLiteral("originalWidth"), QStringLiteral("4000"));
    image.setText(QStringLiteral("originalHeight"), QStringLiteral("3000"));
    image.setText(QStringLiteral("lastModified"), QStringLiteral("1700000000123"));
    return image;
}

// PNG files made by hand, for reading them back.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

QByteArray ihdr(int width, int height, int bitDepth, int colorType, int interlace = 0)
{
    // IHDR body of 13 bytes: width and height big-endian at offsets 0 and 4, bit depth at 8,
    // colour type at 9 and interlace at 12. Compression and filter method at 10 and 11 stay 0, the
    // only values PNG defines.
    QByteArray data(13, '\0');
    qToBigEndian<quint32>(quint32(width), data.data());
    qToBigEndian<quint32>(quint32(height), data.data() + 4);
    data[8] = char(bitDepth);
    data[9] = char(colorType);
    data[12] = char(interlace);
    return Fixtures::pngChunk("IHDR", data);
}

// Rows of 8-bit samples, each led by its filter type, the types taken in turn from 0 to 4 (or
// all `onlyFilter`): any bytes are valid filtered samples, so noise exercises every filter.
QByteArray filteredRows(int width, int height, int channels, int onlyFilter = -1)
{
    // Example: width 13 with 3 channels gives rows of 1 + 39 bytes, so 11 rows make 440 bytes.
    QByteArray rows;
    // The fixed seed and linear congruential step make the same bytes on every run, so every row
    // built from them is the same each time.
    quint32 noise = 12345;
    for (int y = 0; y < height; ++y) {
        rows += char(onlyFilter >= 0 ? onlyFilter : y % 5);
        for (int i = 0; i < width * channels; ++i) {
            noise = noise * 1103515245u + 12345u;
            rows += char(noise >> 23);
        }
    }
    return rows;
}

// A zlib stream of data (qCompress puts the length in front of one).
QByteArray zlibStream(const QByteArray &data)
{
    // Dropping the 4-byte length leaves the zlib header, the deflate data and the trailing
    // Adler-32 checksum, which is what IDAT carries.
    return qCompress(data, 6).mid(4);
}

QByteArray pngFile(const QByteArray &header, const QByteArray &beforeData, const QByteArray &stream,
                   const QByteArray &afterData = {})
{
    // Order is signature, header, the chunks before the image data, one IDAT holding the whole
    // stream, the chunks after it, then IEND. Callers damage or leave out parts to make broken
    // files.
    return kPngSignature + header + beforeData + Fixtures::pngChunk("IDAT", stream) + afterData +
           Fixtures::pngChunk("IEND", {});
}

QByteArray textChunk(const QByteArray &key, const QByteArray &value)
{
    // tEXt body: keyword, one NUL separator, then Latin-1 text with no terminator.
    return Fixtures::pngChunk("tEXt", key + '\0' + value);
}

QByteArray internationalTextChunk(const QByteArray &key, const QString &value, const QByteArray &language = {},
                                  const QByteArray &translatedKey = {})
{
    // iTXt body: keyword, NUL, compression flag 0 and method 0 (the three NUL bytes), language
    // tag, NUL, translated keyword, NUL, then uncompressed UTF-8 text.
    return Fixtures::pngChunk("iTXt", key + QByteArray("\0\0\0", 3) + language + '\0' + translatedKey + '\0' +
                                          value.toUtf8());
}

// What Qt's own readers make of a cache file: the PNG reader, then whatever its content says.
QImage qtRead(const QString &path)
{
    QImage image;
    // The PNG reader is tried first. If it fails, a second reader picks the format from the bytes,
    // so a JPEG or BMP stored under a .png name still reads.
    QImageReader pngReader(path, "png");
    if (pngReader.read(&image))
        return image;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.read(&image))
        return image;
    return {};
}

// Fails the calling test unless the cache read the file exactly as Qt's readers do.
void compareWithQt(const std::unique_ptr<QImage> &read, const QString &path)
{
    const QImage expected = qtRead(path);
    // A null cache read must match a null Qt image, and the other way round. The cache may then
    // neither drop a file Qt reads nor read one Qt rejects.
    QCOMPARE(bool(read), !expected.isNull());
    if (!read)
        return;
    QCOMPARE(read->format(), expected.format());
    QCOMPARE(read->size(), expected.size());
    // Byte for byte: equality of images ignores the unused byte of RGB32 pixels.
    const qsizetype lineBytes = qsizetype(expected.width()) * expected.depth() / 8;
    for (int y = 0; y < expected.height(); ++y) {
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(read->constScanLine(y)), lineBytes),
                 QByteArray(reinterpret_cast<const char *>(expected.constScanLine(y)), lineBytes));
    }
    // The key lists must be equal as lists, and then each value must be equal too.
    QCOMPARE(read->textKeys(), expected.textKeys());
    for (const QString &key : expected.textKeys())
        QCOMPARE(read->text(key), expected.text(key));
    // Resolution, colour space and offset must match as well. A file whose chunks set any of them
    // has to come out of the cache read the same way Qt reads it.
    QCOMPARE(read->dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(read->dotsPerMeterY(), expected.dotsPerMeterY());
    QCOMPARE(read->colorSpace(), expected.colorSpace());
    QCOMPARE(read->offset(), expected.offset());
}

mode_t folderMode(const QString &path)
{
    // Gives the rwx bits (mask 0777) of the path after following links, or 0 when stat fails.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

// The facts of the entry itself, a link not followed.
struct stat linkFacts(const QString &path)
{
    // lstat's result is not checked. For a missing entry the zero-filled struct comes back, whose
    // mode is not a regular file.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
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
        // All four rows share one photo path except the last, so only size and the crop suffix
        // change the digest.
        QTest::newRow("200") << photo << 200 << false << QStringLiteral("ab35ce69dc17d49e78917b4d606b02e3");
        QTest::newRow("400") << photo << 400 << false << QStringLiteral("f412856562864d9845f164de5cfbe978");
        QTest::newRow("200 square") << photo << 200 << true << QStringLiteral("353dbc17e3aa2a8d88e9999bb85aca42");
        // Letters outside ASCII enter the digest as their UTF-8 bytes, so this row checks the
        // path's encoding as well as the hashing.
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
        // The id is 32 lowercase hex digits, the MD5 digest as text.
        QCOMPARE(ThumbnailMaker::thumbnailId(path, size, crop), expected);
    }

    void pathIsInTheSettingsFolder()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        QCOMPARE(cache.dir(), settings->thumbnailCacheDir());
        // Because dir ends with a slash, thumbnailPath is dir, id and ".png" joined with nothing
        // between them.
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
        // Mode 0755 here: owner rwx, group and others r-x.
        QCOMPARE(folderMode(folder), mode_t(0755));
        {
            // Constructing the cache is enough to tighten the folder. The block ends its life
            // before the mode is read again.
            ThumbnailCache cache;
        }
        // 0755 becomes 0700: the group and other bits are cleared and the owner's are kept.
        QCOMPARE(folderMode(folder), mode_t(0700));

        // A missing folder is made private from the start.
        QVERIFY(QDir(folder).removeRecursively());
        // With the folder gone, the constructor creates it, already at 0700.
        ThumbnailCache cache;
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(folderMode(folder), mode_t(0700));
    }

    void textEntriesRoundTrip()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QImage image = taggedImage(Qt::darkCyan);
        // exists is false before the save and true right after it, with no read in between.
        QVERIFY(!cache.exists(QStringLiteral("id1")));
        cache.saveThumbnail(&image, QStringLiteral("id1"));
        QVERIFY(cache.exists(QStringLiteral("id1")));

        // readThumbnail hands back an owning pointer, which is null on a miss.
        const std::unique_ptr<QImage> read = cache.readThumbnail(QStringLiteral("id1"));
        QVERIFY(read);
        QCOMPARE(read->size(), image.size());
        // Pixel (5, 5) lies inside the 40 x 30 solid picture, so it must carry the saved colour.
        QCOMPARE(read->pixelColor(5, 5), QColor(Qt::darkCyan));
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
        // Column 10 made fully transparent and one half-transparent red pixel give alpha values of
        // 0, 128 and 255 to carry through the round trip.
        for (int y = 0; y < 48; ++y)
            transparent.setPixel(10, y, qRgba(0, 0, 0, 0));
        transparent.setPixel(20, 20, qRgba(255, 0, 0, 128));
        QImage grey = Fixtures::patternImage(64, 48).convertToFormat(QImage::Format_Grayscale8);
        // Grey and indexed pictures check that formats other than RGB or RGBA still come back with
        // the same colours once both sides are converted to ARGB32.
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
        // The leading space must survive. € is not in Latin-1, so a tEXt chunk cannot hold this
        // value.
        image.setText(QStringLiteral("label"), QStringLiteral(" \u00fcber \u20ac"));
        cache.saveThumbnail(&image, QStringLiteral("picture"));
        const std::unique_ptr<QImage> read = cache.readThumbnail(QStringLiteral("picture"));
        QVERIFY(read);
        // Opaque pictures must come back without alpha and transparent ones with it, as well as
        // matching pixel for pixel.
        QCOMPARE(read->hasAlphaChannel(), image.hasAlphaChannel());
        QCOMPARE(read->convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(read->text(QStringLiteral("lastModified")), QStringLiteral("1700000000123"));
        QCOMPARE(read->text(QStringLiteral("label")), QStringLiteral(" \u00fcber \u20ac"));
        compareWithQt(read, cache.thumbnailPath(QStringLiteral("picture")));
        // Every file the cache writes takes the fast way back.
        QVERIFY(!CachePngReader::read(Fixtures::readFile(cache.thumbnailPath(QStringLiteral("picture")))).isNull());
    }

    void filesReadAsQtReadsThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Whether the cache's own reader takes the file; Qt's readers get the others.
        QTest::addColumn<bool>("own");
        // texts mixes a plain value, Latin-1 bytes outside ASCII, and an international entry
        // holding characters outside Latin-1.
        const QByteArray texts = textChunk("lastModified", "1700000000123") + textChunk("originalWidth", "\xe9t\xe9") +
                                 internationalTextChunk("label", QStringLiteral(" \u00fcber \u20ac"));
        // rgb is 13 x 11 RGB with filters 0 to 4 in turn: 11 rows of 1 + 39 bytes, 440 bytes in
        // all. It serves the rows below that only vary the chunks.
        const QByteArray rgb = filteredRows(13, 11, 3);
        // Enough rows of each filter for the rarer turns of its arithmetic to come up.
        const int width = 64;
        // Filters taken in turn over 40 rows give each of the five filters 8 rows.
        const int height = 40;
        // What the cache writes: 8-bit grey, RGB or RGBA with text before the image data.
        QTest::newRow("rgb, every filter")
            << pngFile(ihdr(width, height, 8, 2), texts, zlibStream(filteredRows(width, height, 3))) << true;
        QTest::newRow("rgba, every filter")
            << pngFile(ihdr(width, height, 8, 6), texts, zlibStream(filteredRows(width, height, 4))) << true;
        QTest::newRow("grey, every filter")
            << pngFile(ihdr(width, height, 8, 0), texts, zlibStream(filteredRows(width, height, 1))) << true;
        // A single pixel with filter 4 only: there is no row above and no pixel to the left, so
        // all neighbours count as zero.
        QTest::newRow("one pixel") << pngFile(ihdr(1, 1, 8, 2), {}, zlibStream(filteredRows(1, 1, 3, 4))) << true;
        QTest::newRow("no text") << pngFile(ihdr(13, 11, 8, 2), {}, zlibStream(rgb)) << true;
        {
            const QByteArray stream = zlibStream(rgb);
            // The stream is split after 10 bytes with an empty IDAT in between. The reader has to
            // join consecutive IDAT chunks, empty ones included.
            QTest::newRow("image data over several chunks")
                << kPngSignature + ihdr(13, 11, 8, 2) + Fixtures::pngChunk("IDAT", stream.left(10)) +
                       Fixtures::pngChunk("IDAT", {}) + Fixtures::pngChunk("IDAT", stream.mid(10)) +
                       Fixtures::pngChunk("IEND", {}) << true;
        }
        QTest::newRow("text with language") << pngFile(
            ihdr(13, 11, 8, 2), internationalTextChunk("label", QStringLiteral("\u20ac"), "de", "Etikett"),
            zlibStream(rgb)) << true;
        // Whichever value Qt keeps for the repeated key, the cache's read must keep the same one,
        // since compareWithQt compares every key.
        QTest::newRow("same key twice")
            << pngFile(ihdr(13, 11, 8, 2), textChunk("label", "first") + textChunk("label", "second"), zlibStream(rgb))
            << true;
        QTest::newRow("empty text") << pngFile(ihdr(13, 11, 8, 2), textChunk("label", ""), zlibStream(rgb)) << true;
        // Bytes after IEND still leave the file to the cache's own reader, and the read must match
        // Qt's.
        QTest::newRow("bytes after the end") << pngFile(ihdr(13, 11, 8, 2), texts, zlibStream(rgb)) + "trailing" << true;

        // Files the cache does not write, which must read as they always did.
        QTest::newRow("palette") << pngFile(ihdr(4, 3, 8, 3), Fixtures::pngChunk("PLTE", "\xff\0\0\0\xff\0"),
                                            zlibStream(QByteArray(3 * 5, '\1'))) << false;
        // 16-bit RGB takes 6 bytes per pixel, hence 6 channels of 8-bit noise.
        QTest::newRow("16 bits") << pngFile(ihdr(5, 4, 16, 2), texts, zlibStream(filteredRows(5, 4, 6))) << false;
        // Interlace method 1 (Adam7) on one pixel, filter 0.
        QTest::newRow("interlaced") << pngFile(ihdr(1, 1, 8, 2, 1), {}, zlibStream(filteredRows(1, 1, 3, 0))) << false;
        // A pHYs chunk gives Qt's read a resolution, which compareWithQt checks against the
        // cache's read.
        QTest::newRow("pixel size") << pngFile(ihdr(13, 11, 8, 2),
                                               Fixtures::pngChunk("pHYs", QByteArray::fromHex("000007d0000007d001")),
                                               zlibStream(rgb)) << false;
        QTest::newRow("gamma") << pngFile(ihdr(13, 11, 8, 2), Fixtures::pngChunk("gAMA", QByteArray::fromHex("0000b18f")),
                                          zlibStream(rgb)) << false;
        // Key b comes after IDAT. The cache's reader declines such a file, and the full read must
        // still show both keys as Qt does.
        QTest::newRow("text after the image data")
            << pngFile(ihdr(13, 11, 8, 2), textChunk("a", "before"), zlibStream(rgb), textChunk("b", "after")) << false;
        // zTXt body: keyword, NUL, compression method 0, then the zlib stream of the text.
        QTest::newRow("compressed text") << pngFile(
            ihdr(13, 11, 8, 2), Fixtures::pngChunk("zTXt", QByteArray("label\0\0", 7) + zlibStream("packed")),
            zlibStream(rgb)) << false;
        // iTXt with compression flag 1 and method 0, then empty language and translated keyword,
        // then compressed text.
        QTest::newRow("compressed international text") << pngFile(
            ihdr(13, 11, 8, 2),
            Fixtures::pngChunk("iTXt", QByteArray("label\0\1\0\0\0", 10) + zlibStream("packed")), zlibStream(rgb)) << false;
        // PNG keywords are 1 to 79 bytes long, so both an empty keyword and one of 80 bytes fall
        // outside the standard.
        QTest::newRow("empty keyword") << pngFile(ihdr(13, 11, 8, 2), textChunk("", "x"), zlibStream(rgb)) << false;
        QTest::newRow("keyword of 80 bytes")
            << pngFile(ihdr(13, 11, 8, 2), textChunk(QByteArray(80, 'k'), "x"), zlibStream(rgb)) << false;
        // PNG text may not contain NUL, so a value holding one is left to Qt's reader.
        QTest::newRow("NUL in text") << pngFile(ihdr(13, 11, 8, 2), textChunk("label", QByteArray("a\0b", 3)),
                                                zlibStream(rgb)) << false;

        // Damaged files.
        QTest::newRow("unknown filter type")
            << pngFile(ihdr(13, 11, 8, 2), {}, zlibStream(filteredRows(13, 11, 3, 5))) << false;
        // The header calls for 440 bytes of rows. This stream inflates to 400, and the next row
        // gives 480.
        QTest::newRow("too little image data") << pngFile(ihdr(13, 11, 8, 2), {}, zlibStream(rgb.left(rgb.size() - 40))) << false;
        QTest::newRow("too much image data") << pngFile(ihdr(13, 11, 8, 2), {}, zlibStream(rgb + QByteArray(40, '\0'))) << false;
        {
            QByteArray stream = zlibStream(rgb);
            // Flipping bits in the last byte breaks the Adler-32 checksum that closes the zlib
            // stream, while the deflate data before it is untouched.
            stream[stream.size() - 1] = char(stream.at(stream.size() - 1) ^ 0x55);
            QTest::newRow("wrong stream checksum") << pngFile(ihdr(13, 11, 8, 2), texts, stream) << false;
        }
        {
            QByteArray file = pngFile(ihdr(13, 11, 8, 2), texts, zlibStream(rgb));
            // data points just past the IDAT type. Offset 20 lands inside the deflate data, beyond
            // the 2-byte zlib header.
            const qsizetype data = file.indexOf("IDAT") + 4;
            file[data + 20] = char(file.at(data + 20) ^ 0x55);
            QTest::newRow("damaged image data") << file << false;
        }
        {
            QByteArray file = pngFile(ihdr(13, 11, 8, 2), texts, zlibStream(rgb));
            // Skipping the 4 type bytes reaches the keyword lastModified. The +6 lands on its
            // third letter, and XOR 0x20 flips that letter's case, so the chunk's CRC no longer
            // matches.
            const qsizetype text = file.indexOf("tEXt") + 6;
            file[text] = char(file.at(text) ^ 0x20);
            QTest::newRow("damaged text") << file << false;
        }
        {
            const QByteArray file = pngFile(ihdr(13, 11, 8, 2), texts, zlibStream(rgb));
            // Dropping 30 bytes takes away IEND's 12 and the last 18 of the IDAT chunk.
            QTest::newRow("cut short") << file.left(file.size() - 30) << false;
            // Exactly IEND's 12 bytes are dropped: length, type and CRC, with no data.
            QTest::newRow("no end chunk") << file.left(file.size() - 12) << false;
        }
        // IDAT comes straight after the signature, with no IHDR to say the picture's size.
        QTest::newRow("no header") << kPngSignature + Fixtures::pngChunk("IDAT", zlibStream(rgb)) +
                                          Fixtures::pngChunk("IEND", {}) << false;
        // Zero width: 11 rows that are each only a filter byte.
        QTest::newRow("zero width") << pngFile(ihdr(0, 11, 8, 2), {}, zlibStream(QByteArray(11, '\0'))) << false;
        QTest::newRow("chunk longer than the file")
            << kPngSignature + ihdr(13, 11, 8, 2) + QByteArray::fromHex("7fffffff") + "IDAT" + zlibStream(rgb) << false;
    }

    void filesReadAsQtReadsThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, own);
        // own is the fast reader's verdict on the bytes alone. The same bytes then go through
        // readThumbnail, which must match Qt either way.
        QCOMPARE(!CachePngReader::read(file).isNull(), own);
        ScopedSettings settings;
        ThumbnailCache cache;
        const QString path = cache.thumbnailPath(QStringLiteral("handmade"));
        QVERIFY(Fixtures::writeFile(path, file));
        compareWithQt(cache.readThumbnail(QStringLiteral("handmade")), path);
    }

    void otherFormatsLoadByContent()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        QImage jpeg = taggedImage(Qt::yellow);
        // JPEG bytes stored under the .png name still read, at the picture's size.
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
        // A correct signature followed by garbage is a plain miss, a null pointer, with no warning
        // expected.
        QVERIFY(Fixtures::writeFile(cache.thumbnailPath(QStringLiteral("broken")), "\x89PNG\r\n\x1a\nnot really"));
        QVERIFY(!cache.readThumbnail(QStringLiteral("broken")));
        // A folder where a file is expected.
        QVERIFY(QDir().mkdir(cache.thumbnailPath(QStringLiteral("folder"))));
        QVERIFY(!cache.readThumbnail(QStringLiteral("folder")));
        QVERIFY(!cache.exists(QStringLiteral("folder")));
    }

    void failedWritesLeaveNothing()
    {
        ScopedSettings settings;
        ThumbnailCache cache;
        const QImage empty;
        // An empty image and a null pointer both write nothing. The listing includes hidden
        // entries, so no temporary file may be left either.
        cache.saveThumbnail(&empty, QStringLiteral("empty"));
        cache.saveThumbnail(nullptr, QStringLiteral("none"));
        QVERIFY(QDir(cache.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

        // The folder vanished while the program runs: the write fails with a warning.
        QVERIFY(QDir(cache.dir()).removeRecursively());
        const QImage image = taggedImage(Qt::red);
        // ignoreMessage makes the test fail if this warning, naming lost.png, does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Thumbnail cache: cannot write .*lost\\.png"));
        QVERIFY(!cache.saveThumbnail(&image, QStringLiteral("lost")));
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
        // The old file is opened before the second save, so this handle stays on the first file.
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QImage second = taggedImage(Qt::blue);
        second.setText(QStringLiteral("lastModified"), QStringLiteral("1800000000000"));
        cache.saveThumbnail(&second, id);

        QImage seenByReader;
        // The open handle still yields the whole red PNG, which proves the first file was neither
        // truncated nor overwritten.
        QVERIFY(seenByReader.loadFromData(reader.readAll(), "PNG"));
        QCOMPARE(seenByReader.pixelColor(0, 0), QColor(Qt::red));

        const std::unique_ptr<QImage> now = cache.readThumbnail(id);
        QVERIFY(now);
        QCOMPARE(now->pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(now->text(QStringLiteral("lastModified")), QStringLiteral("1800000000000"));
        // No temporary file stays behind.
        QCOMPARE(QDir(cache.dir()).entryList(QDir::Files | QDir::Hidden), QStringList{id + ".png"});
    }

    // Whatever sits at a thumbnail's name is replaced by a new file of the user's alone; a link
    // there is never written through, whatever it points at.
    void writeReplacesWhatIsAtTheName_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("nothing") << QString();
        QTest::newRow("link to a file of the user") << QStringLiteral("file");
        QTest::newRow("link to a missing file") << QStringLiteral("missing");
        QTest::newRow("older thumbnail open to all") << QStringLiteral("open");
    }

    void writeReplacesWhatIsAtTheName()
    {
        QFETCH(QString, planted);
        ScopedSettings settings;
        // victim sits outside the cache folder, so any file made or changed there by following a
        // link shows up in the final listing.
        QTemporaryDir elsewhere;
        ThumbnailCache cache;
        QVERIFY(cache.isEnabled());
        const QString id = QStringLiteral("target");
        const QString path = cache.thumbnailPath(id);
        const QString victim = elsewhere.filePath("victim.txt");
        const QByteArray victimBytes("the user's own words\n");
        if (planted == "file") {
            QVERIFY(Fixtures::writeFile(victim, victimBytes));
            QVERIFY(QFile::link(victim, path));
        } else if (planted == "missing") {
            QVERIFY(QFile::link(victim, path));
        } else if (planted == "open") {
            QVERIFY(Fixtures::writeFile(path, "old"));
            // Mode 0646 lets others write the old thumbnail. The replacement must nevertheless
            // come out 0600.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther | QFile::WriteOther));
        }

        const QImage image = taggedImage(Qt::darkCyan);
        QVERIFY(cache.saveThumbnail(&image, id));

        // lstat is used, so a link still sitting at the name would fail S_ISREG here.
        const struct stat facts = linkFacts(path);
        QVERIFY(S_ISREG(facts.st_mode));
        QCOMPARE(facts.st_mode & 07777, mode_t(0600));
        // The new file belongs to the effective user running the test.
        QCOMPARE(facts.st_uid, ::geteuid());
        const std::unique_ptr<QImage> read = cache.readThumbnail(id);
        QVERIFY(read);
        QCOMPARE(read->pixelColor(5, 5), QColor(Qt::darkCyan));
        if (planted == "file")
            QCOMPARE(Fixtures::readFile(victim), victimBytes);
        // Writing never followed the dangling link to create the file it points at.
        if (planted == "missing")
            QVERIFY(!QFileInfo::exists(victim));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 planted == "file" ? QStringList{"victim.txt"} : QStringList{});
        // Only the thumbnail is left in the cache folder: no temporary file and no link.
        QCOMPARE(QDir(cache.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{id + ".png"});
    }

    // A cache folder that is not a real folder of the user's turns the disk cache off: nothing is
    // written, read or changed there, and a warning says why.
    void foreignFolderTurnsTheCacheOff_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a shared folder") << QStringLiteral("link");
        QTest::newRow("link to a missing folder") << QStringLiteral("dangling");
        QTest::newRow("folder of another user") << QStringLiteral("foreign");
        QTest::newRow("a file") << QStringLiteral("file");
    }

    void foreignFolderTurnsTheCacheOff()
    {
        QFETCH(QString, kind);
        QTemporaryDir root;
        const QString folder = root.filePath("thumbnails");
        const QString shared = root.filePath("shared");
        QVERIFY(QDir().mkdir(shared));
        // A group folder whose members must keep their access.
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 02775) == 0);
        if (kind == "link") {
            QVERIFY(QFile::link(shared, folder));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(root.filePath("nowhere"), folder));
        } else if (kind == "foreign") {
            // Only root can chown, so this row is skipped for any other user.
            if (::geteuid() != 0)
                QSKIP("giving a folder to another user needs root");
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
            QVERIFY(::chown(QFile::encodeName(folder).constData(), ForkedChild::kNobody, ForkedChild::kNobody) == 0);
        } else {
            QVERIFY(Fixtures::writeFile(folder, "not a folder"));
        }
        // The folder's and the shared folder's facts are taken with lstat before construction, so
        // any chmod or chown by the cache shows as a difference.
        const struct stat before = linkFacts(folder);
        const struct stat sharedBefore = linkFacts(shared);

        // The constructor is expected to warn, with a message ending in the folder's name.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Thumbnail cache off: .*thumbnails"));
        // The folder is given directly, so no settings are involved in this test.
        ThumbnailCache cache(folder);
        QVERIFY(!cache.isEnabled());
        const QImage image = taggedImage(Qt::red);
        QVERIFY(!cache.saveThumbnail(&image, QStringLiteral("id")));
        QVERIFY(!cache.exists(QStringLiteral("id")));
        QVERIFY(!cache.readThumbnail(QStringLiteral("id")));

        const struct stat after = linkFacts(folder);
        // Mode and owner of whatever sits at the name, link or folder, are exactly as before.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(linkFacts(shared).st_mode, sharedBefore.st_mode);
        // The shared folder receives no file, even when the cache folder is a link to it.
        QVERIFY(QDir(shared).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        // The dangling link's target was not created.
        QVERIFY(!QFileInfo::exists(root.filePath("nowhere")));
        if (kind == "foreign")
            QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // As an ordinary user: the user's own folder is tightened and used; a world-writable folder
    // of someone else's, which the user cannot tighten, is left alone and not used.
    void folderCheckedAsAnOrdinaryUser_data()
    {
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("modeAfter");
        // Rows are owner, mode, whether the cache is used, and the mode expected afterwards. Only
        // the first row is expected to be tightened.
        QTest::newRow("own folder open to all") << ForkedChild::kNobody << 0755 << true << 0700;
        QTest::newRow("root's world-writable folder") << uid_t(0) << 0777 << false << 0777;
        QTest::newRow("root's private folder") << uid_t(0) << 0700 << false << 0700;
    }

    void folderCheckedAsAnOrdinaryUser()
    {
        QFETCH(uid_t, owner);
        QFETCH(int, mode);
        QFETCH(bool, enabled);
        QFETCH(int, modeAfter);
        if (::geteuid() != 0)
            QSKIP("switching to another user needs root");
        QTemporaryDir root;
        // The ordinary user must reach the folder.
        QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
        const QString folder = root.filePath("thumbnails");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), owner, owner) == 0);
        // The mode is set after chown, so it is exactly the row's value whatever the system's
        // umask.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0);

        // The cache is built in a forked child so its effective user differs from this root
        // process. A non-empty return is the failure text reported below.
        const QByteArray failure = ForkedChild::runAs({}, [&folder, enabled]() -> QByteArray {
            ThumbnailCache cache(folder);
            const QImage image = Fixtures::solidImage(8, 8, Qt::red);
            const bool saved = cache.saveThumbnail(&image, QStringLiteral("id"));
            CHILD_VERIFY(cache.isEnabled() == enabled);
            if (enabled) {
                CHILD_VERIFY(saved && cache.readThumbnail(QStringLiteral("id")));
            } else {
                CHILD_VERIFY(!saved);
                CHILD_VERIFY(!QFileInfo::exists(cache.thumbnailPath(QStringLiteral("id"))));
            }
            return {};
        });
        QVERIFY2(failure.isEmpty(), failure.constData());
        // Read from the parent after the child has finished: only the own folder goes from 0755 to
        // 0700, and root's folders keep their modes.
        QCOMPARE(int(linkFacts(folder).st_mode & 07777), modeAfter);
        QCOMPARE(linkFacts(folder).st_uid, owner);
    }

    // Reading never waits on a FIFO or reads a device put at a thumbnail's name.
    void specialFilesAreMisses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("link to a fifo") << QStringLiteral("link");
        QTest::newRow("link to a device") << QStringLiteral("device");
    }

    void specialFilesAreMisses()
    {
        QFETCH(QString, kind);
        ScopedSettings settings;
        QTemporaryDir elsewhere;
        ThumbnailCache cache;
        const QString id = QStringLiteral("special");
        const QString path = cache.thumbnailPath(id);
        // An empty path from plantSpecialFile means planting failed. The path is handed to
        // finishesPromptly below.
        const QString fifo = plantSpecialFile(kind, path, elsewhere.path());
        QVERIFY(!fifo.isEmpty());

        // Both start true, so only the cache's calls can make them false.
        bool found = true;
        bool read = true;
        // exists and readThumbnail run under finishesPromptly, so an open that blocks on the FIFO
        // fails the test instead of hanging it.
        QVERIFY(finishesPromptly(
            [&] {
                found = cache.exists(id);
                read = bool(cache.readThumbnail(id));
            },
            {fifo}));
        QVERIFY(!found);
        QVERIFY(!read);
    }

    // A file whose picture is larger than the thumbnail asked for is refused from its header,
    // before a pixel is inflated: such a file declaring 65535 x 65535 with a stream that would
    // not even inflate is refused all the same, where a read would fail only after the work.
    // Without a bound, what is stored is read as before.
    void picturesLargerThanAskedAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("maxSize");
        // An invalid expected size means the file is refused with a warning, and readThumbnail
        // gives a null pointer.
        QTest::addColumn<QSize>("expected"); // invalid: refused with a warning
        const QByteArray fits = pngFile(ihdr(200, 150, 8, 6), {}, zlibStream(filteredRows(200, 150, 4)));
        const QByteArray wide = pngFile(ihdr(201, 150, 8, 6), {}, zlibStream(filteredRows(201, 150, 4)));
        // 201 rows in RGB, 200 columns: only the height is past a 200 x 200 bound.
        const QByteArray tall = pngFile(ihdr(200, 201, 8, 2), {}, zlibStream(filteredRows(200, 201, 3)));
        // 65535 x 65535 RGBA would inflate to about 17 GB of pixels. The 64-byte stream is not a
        // zlib stream at all.
        const QByteArray huge = pngFile(ihdr(65535, 65535, 8, 6), {}, QByteArray(64, '\x55'));
        QByteArray bmp;
        {
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(Fixtures::solidImage(300, 10, Qt::red).save(&buffer, "BMP"));
        }
        QTest::newRow("fits") << fits << QSize(200, 200) << QSize(200, 150);
        QTest::newRow("one column too wide") << wide << QSize(200, 200) << QSize();
        QTest::newRow("one row too tall") << tall << QSize(200, 200) << QSize();
        // Each side is checked against its own bound: 200 fits 200, and 201 fits 3200.
        QTest::newRow("tall within a taller bound") << tall << QSize(200, 3200) << QSize(200, 201);
        QTest::newRow("huge, broken stream") << huge << QSize(200, 200) << QSize();
        QTest::newRow("no bound") << wide << QSize() << QSize(201, 150);
        // The BMP is 300 wide. Its size is known only after a full read, and it is then refused
        // just the same.
        QTest::newRow("other format, checked once read") << bmp << QSize(200, 200) << QSize();
    }
    void picturesLargerThanAskedAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, maxSize);
        QFETCH(QSize, expected);
        ScopedSettings settings;
        ThumbnailCache cache;
        QVERIFY(Fixtures::writeFile(cache.thumbnailPath("planted"), file));
        if (!expected.isValid())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("planted\\.png holds a picture of .* where at most"));
        const std::unique_ptr<QImage> read = cache.readThumbnail("planted", maxSize);
        // A refusal and a miss both give a null pointer, compared here as an invalid QSize.
        QCOMPARE(read ? read->size() : QSize(), expected);
    }

    void declaredSize_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QSize>("expected");
        // 4096 x 4096 comes straight from the IHDR width and height fields.
        QTest::newRow("png") << (kPngSignature + ihdr(4096, 4096, 8, 6)) << QSize(4096, 4096);
        // ihdr(-1) writes 0xffffffff as the width. declaredSize clamps it to INT_MAX rather than
        // letting it turn negative.
        QTest::newRow("beyond an int") << (kPngSignature + ihdr(-1, 3, 8, 6)) << QSize(std::numeric_limits<int>::max(), 3);
        // 23 bytes are 8 of signature, 8 of chunk length and type, and 7 of the header: the width
        // is whole, but the height is one byte short.
        QTest::newRow("short") << (kPngSignature + ihdr(40, 30, 8, 6)).left(23) << QSize();
        QTest::newRow("no signature") << (QByteArray(8, 'x') + ihdr(40, 30, 8, 6)) << QSize();
        // The first chunk has IHDR's 13-byte length but another type, and no size is read from it.
        QTest::newRow("other first chunk") << (kPngSignature + Fixtures::pngChunk("tEXt", QByteArray(13, 'a'))) << QSize();
    }
    void declaredSize()
    {
        QFETCH(QByteArray, head);
        QFETCH(QSize, expected);
        QCOMPARE(CachePngReader::declaredSize(head), expected);
    }

    void thumbnailRecord()
    {
        // shared_ptr lets the test check that Thumbnail hands back the very pixmap object it was
        // given.
        auto opaque = std::make_shared<QPixmap>(QPixmap::fromImage(taggedImage(Qt::red)));
        QImage transparentImage(10, 10, QImage::Format_ARGB32);
        transparentImage.fill(Qt::transparent);
        auto transparent = std::make_shared<QPixmap>(QPixmap::fromImage(transparentImage));

        const Thumbnail a(QStringLiteral("a.jpg"), QStringLiteral("4000x3000"), 200, opaque);
        QCOMPARE(a.name(), QStringLiteral("a.jpg"));
        QCOMPARE(a.label(), QStringLiteral("4000x3000"));
        QCOMPARE(a.size(), 200);
        QCOMPARE(a.pixmap(), opaque);
        QVERIFY(!a.hasAlphaChannel());
        QVERIFY(Thumbnail(QString(), QString(), 400, transparent).hasAlphaChannel());
        // A null pixmap counts as having no alpha channel.
        QVERIFY(!Thumbnail(QStringLiteral("x"), QString(), 400, nullptr).hasAlphaChannel());
    }
};

LUMENO_TEST(ThumbnailCacheTest)
#include "thumbnailcachetest.moc"
