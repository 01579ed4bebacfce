/*
 * Tests MediaFileInfo across four areas: how it settles a file's kind and format (content first,
 * suffix second), how it spots animated PNG and WebP from their chunks, how it reads the EXIF
 * orientation, and how it builds the labelled summary of file facts and EXIF values. Each fixture
 * is written into one temporary directory, either by Qt's image writers, as small hand-built PNG
 * and WebP byte sequences, or by outside tools that are checked with REQUIRE_TOOL before use.
 * make() turns a maker string into a file, toolOf() names the tool that maker needs, and
 * taggedJpeg() writes a JPEG and tags it through exiv2. Several tests pin down when MediaFileInfo
 * reads and keeps each value: the kind at construction, the orientation on first ask, the summary
 * on first build, and only file facts again on refresh().
 */
#include "common/fixtures.h"
#include "model/media/mediafileinfo.h"
#include "core/localetexts.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QDir>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

using Entries = QList<QPair<QString, QString>>;

// The four file entries every summary begins with, in this order, whether or not the file has EXIF
// or even exists; tests compare whole label lists against this, alone or followed by the EXIF
// labels.
const QStringList kFileLabels = {"File name", "File size", "File creation", "File modification"};

// A chunk header that claims `length` bytes, without the data behind it.
QByteArray pngChunkHeader(const QByteArray &type, quint32 length)
{
    // Four big-endian length bytes, then the type, with no data or CRC behind them, so the chunk
    // claims more than the file holds; for example pngChunkHeader("tEXt", 100000) is only 8 bytes
    // long.
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(length, header.data());
    return header + type;
}

// The eight-byte signature every PNG starts with; its length is given so that no byte of it is
// taken as a terminator.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

QByteArray pngIhdr()
{
    // Width and height are both 1 and the image is 8-bit RGB; the last three bytes stay zero, so
    // the remaining header fields are all zero.
    QByteArray data(13, '\0');
    qToBigEndian<quint32>(1, data.data());
    qToBigEndian<quint32>(1, data.data() + 4);
    data[8] = 8; // bit depth
    data[9] = 2; // RGB
    return Fixtures::pngChunk("IHDR", data);
}

QByteArray pngActl()
{
    QByteArray data(8, '\0');
    // The acTL data is a frame count of 2 followed by a play count left at zero.
    qToBigEndian<quint32>(2, data.data()); // frames
    return Fixtures::pngChunk("acTL", data);
}

QByteArray pngIdat()
{
    // A fixed compressed stream serves as the pixel data, so a file built from these pieces is a
    // complete PNG with an IDAT chunk to stand before or after acTL.
    return Fixtures::pngChunk("IDAT", QByteArray::fromHex("789c63f8cfc0f01f0005fe02fe"));
}

QByteArray webpHead(const QByteArray &chunkName, const QByteArray &rest)
{
    // The RIFF header with a fixed size field, then the WEBP form type; chunkName and rest follow
    // directly, so the chunk name always starts at byte 12.
    return QByteArray("RIFF") + QByteArray::fromHex("40000000") + "WEBP" + chunkName + rest;
}

// An extended WebP header: VP8X chunk of 10 bytes with the given flags, then a 16x16 canvas.
QByteArray webpVp8x(quint8 flags)
{
    // The VP8X chunk's little-endian size field; with RIFF, the size, WEBP and VP8X before it, the
    // flags byte lands at offset 20.
    QByteArray vp8x = QByteArray::fromHex("0a000000");
    // Callers pass 0x02, 0x10 or both; the tables below treat 0x02 as the animation flag and 0x10
    // as the alpha flag.
    vp8x += char(flags);
    vp8x += QByteArray::fromHex("0000000f00000f0000");
    // Forty zero bytes follow the header, so readers that want more than the header find data; the
    // truncation rows cut this result with left().
    return webpHead("VP8X", vp8x) + QByteArray(40, '\0');
}

// Returns the value of the first entry with this label; "<absent>" stands for a missing label, so
// a test expecting "------" fails when the entry is missing and does not pass by accident.
QString labelValue(const Entries &entries, const QString &label)
{
    for (const auto &entry : entries)
        if (entry.first == label)
            return entry.second;
    return QStringLiteral("<absent>");
}

// Labels in the order the summary lists them, so order is compared as well as membership.
QStringList labels(const Entries &entries)
{
    QStringList list;
    for (const auto &entry : entries)
        list << entry.first;
    return list;
}

} // namespace

// Each test makes its fixtures under m_dir by name, so rows that reuse a name overwrite the
// previous file.
class MediaFileInfoTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Created in initTestCase and released in cleanupTestCase, so it lasts for the whole run of
    // tests.
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Makes the fixture `maker` at `target`; skips the test when a tool or writer is missing.
    bool make(const QString &maker, const QString &target)
    {
        // A "qt:" maker names a Qt writer format after the prefix: "qt:webp" gives "webp", and the
        // file is a 32x24 pattern saved in that format.
        if (maker == "qt:jpg" || maker == "qt:png" || maker == "qt:bmp" || maker == "qt:webp") {
            const QByteArray format = maker.mid(3).toLatin1();
            // Returns false when this Qt build has no writer for the format; the caller's QVERIFY
            // then fails on it.
            if (!QImageWriter::supportedImageFormats().contains(format))
                return false;
            return Fixtures::patternImage(32, 24).save(target, format.constData());
        }
        // Plain text that no image, video or PDF check recognises, so suffix-only rows test the
        // fallback on the name.
        if (maker == "text")
            return Fixtures::writeFile(target, "just a few words of plain text, nothing else\n");
        if (maker == "convert:gif")
            return Fixtures::makeGif(target, QSize(8, 8), {"red"});
        if (maker == "convert:anim-gif")
            return Fixtures::makeGif(target, QSize(8, 8), {"red", "blue"});
        // "ffmpeg:" gives two 25 fps frames of a 32x32 test pattern, muxed in the container named
        // after the prefix, e.g. "ffmpeg:mpeg" gives -f mpeg.
        if (maker.startsWith("ffmpeg:"))
            return Fixtures::makeVideo(target, "testsrc=size=32x32:rate=25", {"-frames:v", "2", "-f", maker.mid(7)});
        if (maker == "avifenc") {
            // The PNG source sits beside the target; avifenc writes target plus ".avif", which is
            // then renamed to the target, so the AVIF content can carry any name, such as
            // pic.avifs.
            const QString png = target + ".source.png";
            return Fixtures::patternImage(64, 64).save(png, "png")
                && Fixtures::runTool("avifenc", {png, "-o", target + ".avif"})
                && QFile::rename(target + ".avif", target);
        }
        if (maker == "pdf") {
            // QPainter on a QPdfWriter draws one page; the result is painter.end()'s, so a writer
            // that failed to open its file reports false.
            QPdfWriter writer(target);
            QPainter painter(&writer);
            painter.drawText(100, 100, QStringLiteral("page"));
            return painter.end();
        }
        // 0x02 | 0x10 is 0x12: a file with both the animation and the alpha flags.
        if (maker == "webp:animated")
            return Fixtures::writeFile(target, webpVp8x(0x02 | 0x10));
        if (maker == "webp:extended-still")
            return Fixtures::writeFile(target, webpVp8x(0x10));
        // A simple lossy WebP is just a "VP8 " chunk with no VP8X header, so it carries no flags
        // at all.
        if (maker == "webp:simple")
            return Fixtures::writeFile(target, webpHead("VP8 ", QByteArray(40, '\0')));
        // An unknown maker stops the whole run, so a misspelt maker in a data table cannot turn
        // into a silent false result.
        qFatal("unknown fixture maker %s", qPrintable(maker));
    }

    // The outside program a maker needs, or an empty string for fixtures made in-process; callers
    // test REQUIRE_TOOL only when this is non-empty.
    static QString toolOf(const QString &maker)
    {
        if (maker.startsWith("convert:"))
            return "convert";
        if (maker.startsWith("ffmpeg:"))
            return "ffmpeg";
        if (maker == "avifenc")
            return "avifenc";
        return {};
    }

    // A JPEG carrying the EXIF tags set by the exiv2 modify commands.
    QString taggedJpeg(const QString &name, const QStringList &commands)
    {
        // Always starts from a fresh 32x24 Qt-written JPEG, so calling again with the same name
        // replaces the earlier file and its tags.
        const QString target = path(name);
        if (!Fixtures::patternImage(32, 24).save(target, "jpg"))
            return {};
        QStringList arguments;
        // Each exiv2 modify command becomes its own -M argument, and the target path is appended
        // after them all.
        for (const QString &command : commands)
            arguments << "-M" + command;
        // With no commands exiv2 is not run, and the JPEG stays untagged; on any failure the empty
        // string is returned, which callers check with QVERIFY.
        if (!commands.isEmpty() && !Fixtures::runTool("exiv2", arguments << target))
            return {};
        return target;
    }

private slots:
    void initTestCase()
    {
        // Every fixture path depends on the temporary directory, so nothing can run if it could
        // not be made.
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
    }

    void cleanupTestCase() { m_settings.reset(); }

    void detectsKindAndFormat_data()
    {
        // maker picks the fixture, fileName is the name it is saved under, and format and kind are
        // what MediaFileInfo must report for it.
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("format");
        QTest::addColumn<DocumentKind>("kind");

        using K = DocumentKind;
        // Content wins over the suffix where content is recognised (JPEG named .webp, PNG named
        // .jpg, WebP named .bin, PDF named .dat); the suffix decides only for unrecognised
        // content.
        QTest::newRow("jpeg") << "qt:jpg" << "photo.jpg" << "jpg" << K::StillImage;
        QTest::newRow("jpeg content beats webp suffix") << "qt:jpg" << "photo.webp" << "jpg" << K::StillImage;
        QTest::newRow("png") << "qt:png" << "plain.png" << "png" << K::StillImage;
        QTest::newRow("png named jpg") << "qt:png" << "plain.jpg" << "png" << K::StillImage;
        // A GIF counts as AnimatedImage even with a single frame, unlike WebP, where only the
        // animation flag makes it animated.
        QTest::newRow("gif, one frame") << "convert:gif" << "one.gif" << "gif" << K::AnimatedImage;
        QTest::newRow("gif, two frames") << "convert:anim-gif" << "two.gif" << "gif" << K::AnimatedImage;
        QTest::newRow("webp written by Qt") << "qt:webp" << "still.webp" << "webp" << K::StillImage;
        QTest::newRow("webp, simple format") << "webp:simple" << "simple.webp" << "webp" << K::StillImage;
        QTest::newRow("webp, extended, still") << "webp:extended-still" << "ext.webp" << "webp" << K::StillImage;
        QTest::newRow("webp, animation flag") << "webp:animated" << "anim.webp" << "webp" << K::AnimatedImage;
        QTest::newRow("webp content, other suffix") << "webp:animated" << "anim.bin" << "webp" << K::AnimatedImage;
        // Unrecognised content is reported with the lower-cased suffix as the format: "odd.WebP"
        // gives "webp" and "notes.Xyz" gives "xyz"; "photo.JFIF" maps to "jpg".
        QTest::newRow("webp suffix, unknown content") << "text" << "odd.WebP" << "webp" << K::StillImage;
        QTest::newRow("avif") << "avifenc" << "pic.avif" << "avif" << K::StillImage;
        // The same AVIF bytes are StillImage as .avif but AnimatedImage as .avifs, so here the
        // name decides the kind even though the content is recognised.
        QTest::newRow("avif named avifs") << "avifenc" << "pic.avifs" << "avifs" << K::AnimatedImage;
        QTest::newRow("bmp") << "qt:bmp" << "pic.bmp" << "bmp" << K::StillImage;
        QTest::newRow("mp4") << "ffmpeg:mp4" << "clip.mp4" << "mp4" << K::VideoFile;
        QTest::newRow("webm") << "ffmpeg:webm" << "clip.webm" << "webm" << K::VideoFile;
        QTest::newRow("mpeg named mpg") << "ffmpeg:mpeg" << "clip.mpg" << "mpeg" << K::VideoFile;
        // Video suffixes give VideoFile with an empty format when the content is plain text, in
        // upper case too; a name with no suffix falls back to StillImage with no format.
        QTest::newRow("video by suffix only") << "text" << "clip.mkv" << "" << K::VideoFile;
        QTest::newRow("video by upper-case suffix") << "text" << "clip.FLV" << "" << K::VideoFile;
        QTest::newRow("pdf") << "pdf" << "doc.pdf" << "pdf" << K::PdfDocument;
        QTest::newRow("pdf content, other suffix") << "pdf" << "doc.dat" << "pdf" << K::PdfDocument;
        QTest::newRow("pdf suffix, unknown content") << "text" << "notes.pdf" << "pdf" << K::PdfDocument;
        QTest::newRow("jfif suffix, unknown content") << "text" << "photo.JFIF" << "jpg" << K::StillImage;
        QTest::newRow("other suffix, unknown content") << "text" << "notes.Xyz" << "xyz" << K::StillImage;
        QTest::newRow("no suffix, unknown content") << "text" << "notes" << "" << K::StillImage;
    }

    void detectsKindAndFormat()
    {
        QFETCH(QString, maker);
        QFETCH(QString, fileName);
        QFETCH(QString, format);
        QFETCH(DocumentKind, kind);

        const QString tool = toolOf(maker);
        // Tool checks come before the file is made, so a missing outside program stops the row at
        // the check rather than as a failed fixture.
        if (!tool.isEmpty())
            REQUIRE_TOOL(tool);
        // The WebP writer comes with Qt's image format plugins, which the install script installs.
        if (maker == "qt:webp" && !QImageWriter::supportedImageFormats().contains("webp"))
            QFAIL("fixture writer missing: Qt's WebP image plugin (qt6-image-formats-plugins)");
        const QString target = path(fileName);
        QVERIFY(make(maker, target));

        // Constructed only after the file exists, because the kind is read at construction.
        const MediaFileInfo info(target);
        QCOMPARE(info.format(), format);
        QCOMPARE(info.type(), kind);
        QVERIFY(info.mimeType().isValid());
        // fileName is the bare name without the directory, even though the object was built from
        // the full path.
        QCOMPARE(info.fileName(), fileName);
    }

    void animatedPngNeedsTheApngReader()
    {
        REQUIRE_TOOL("apngasm");
        // Frames are plain 16x16 PNGs, the second mirrored; the first also serves as the still PNG
        // checked below.
        const QString frame1 = path("frame01.png");
        const QString frame2 = path("frame02.png");
        QVERIFY(Fixtures::patternImage(16, 16).save(frame1, "png"));
        QVERIFY(Fixtures::patternImage(16, 16).mirrored().save(frame2, "png"));
        const QString animated = path("moving.png");
        QVERIFY(Fixtures::runTool("apngasm", {animated, frame1}));
        // The file apngasm wrote must carry the acTL chunk before isAnimatedPng can see it; the
        // plain PNG frame must not.
        QVERIFY(MediaFileInfo::isAnimatedPng(animated));

        const MediaFileInfo plain(frame1);
        QCOMPARE(plain.format(), QString("png"));
        QCOMPARE(plain.type(), DocumentKind::StillImage);

        // The compiled-in animated-PNG reader is linked into every program that reads images.
        QVERIFY(QImageReader::supportedImageFormats().contains("apng"));
        // An animated PNG reports the format "apng" rather than "png", so it reaches the reader
        // that can play it.
        const MediaFileInfo info(animated);
        QCOMPARE(info.format(), QString("apng"));
        QCOMPARE(info.type(), DocumentKind::AnimatedImage);
    }

    void findsAnimationChunkBeforeImageData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("animated");

        // Every row starts with a valid signature and IHDR, so only what follows decides the
        // result.
        const QByteArray head = kPngSignature + pngIhdr();
        const QByteArray tail = pngIdat() + Fixtures::pngChunk("IEND", {});
        // acTL counts only when it comes before the first IDAT; the one placed after IDAT is
        // ignored.
        QTest::newRow("acTL after IHDR") << head + pngActl() + tail << true;
        // A 5000-byte text chunk before acTL: the check must walk past whole chunks by their
        // lengths, not give up after a short prefix.
        QTest::newRow("acTL behind a large text chunk")
            << head + Fixtures::pngChunk("tEXt", "Comment" + QByteArray(1, '\0') + QByteArray(5000, 'x')) + pngActl() + tail
            << true;
        QTest::newRow("no acTL") << head + tail << false;
        QTest::newRow("acTL after IDAT") << head + pngIdat() + pngActl() + Fixtures::pngChunk("IEND", {}) << false;
        // The bytes "acTL" inside a text chunk's data are not a chunk type, so a plain byte search
        // would be wrong; the chunk walk reports false.
        QTest::newRow("the word acTL inside a text chunk")
            << head + Fixtures::pngChunk("tEXt", QByteArray("Comment\0acTL acTL", 17)) + tail << false;
        // Lengths that run past the end of the file, or set the top bit, stop the walk before it
        // can reach the acTL placed after them.
        QTest::newRow("chunk longer than the file")
            << head + pngChunkHeader("tEXt", 100000) + pngActl() << false;
        QTest::newRow("length with the top bit set") << head + pngChunkHeader("tEXt", 0x80000000u) + pngActl()
                                                     << false;
        // 0xfffffff4 plus the 12 bytes of a chunk's length, type and CRC fields is exactly 2^32,
        // so 32-bit offset arithmetic would wrap back to where the chunk began; the answer must be
        // false.
        QTest::newRow("length that wraps a 32-bit offset")
            << head + pngChunkHeader("tEXt", 0xfffffff4u) + QByteArray(4, '\0') + pngActl() << false;
        // The signature and only two more bytes: too short for a chunk header, which must give
        // false without reading past the end.
        QTest::newRow("truncated after the signature") << kPngSignature + QByteArray("\0\0", 2) << false;
        // left(10) keeps the acTL's length and type and two of its eight data bytes, so a
        // cut-short acTL does not count.
        QTest::newRow("acTL chunk cut short") << head + pngActl().left(10) << false;
        // The acTL bytes without a PNG signature in front: the signature is checked before any
        // chunk is read.
        QTest::newRow("not a png") << QByteArray("GIF89a") + pngActl() << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void findsAnimationChunkBeforeImageData()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, animated);
        const QString target = path("chunks.png");
        QVERIFY(Fixtures::writeFile(target, bytes));
        QCOMPARE(MediaFileInfo::isAnimatedPng(target), animated);
    }

    void animationTestsFailOnUnreadablePaths()
    {
        // A missing file and a directory both give false from either check, with no failure.
        for (const QString &target : {path("missing.png"), m_dir.path()}) {
            QVERIFY(!MediaFileInfo::isAnimatedPng(target));
            QVERIFY(!MediaFileInfo::isAnimatedWebp(target));
        }
    }

    void readsWebpAnimationFlag_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("animated");
        // Only the 0x02 bit matters: 0x12 is animated and 0x10 alone is not.
        QTest::newRow("animation flag") << webpVp8x(0x02) << true;
        QTest::newRow("animation and alpha flags") << webpVp8x(0x12) << true;
        QTest::newRow("alpha flag only") << webpVp8x(0x10) << false;
        // Simple lossy and lossless WebP have no VP8X chunk and so no flags; both are still
        // images.
        QTest::newRow("simple lossy") << webpHead("VP8 ", QByteArray(20, '\x02')) << false;
        QTest::newRow("lossless") << webpHead("VP8L", QByteArray(20, '\x02')) << false;
        // left(16) ends just after "VP8X", and left(20) just before the flags byte at offset 20;
        // both are false.
        QTest::newRow("cut after the chunk name") << webpVp8x(0x02).left(16) << false;
        QTest::newRow("cut before the flags") << webpVp8x(0x02).left(20) << false;
        // left(21) keeps the flags byte at offset 20, and that byte alone is enough to report the
        // animation.
        QTest::newRow("cut at the flags") << webpVp8x(0x02).left(21) << true;
    }

    void readsWebpAnimationFlag()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, animated);
        const QString target = path("flags.webp");
        QVERIFY(Fixtures::writeFile(target, bytes));
        QCOMPARE(MediaFileInfo::isAnimatedWebp(target), animated);
    }

    void readsExifOrientation_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<int>("transformation");
        // Standard EXIF orientation values map to Qt transformations: 1 is none, 3 is Rotate180, 6
        // is Rotate90, 8 is Rotate270; with no tag the result is none.
        QTest::newRow("untagged") << "" << int(QImageIOHandler::TransformationNone);
        QTest::newRow("1 upright") << "1" << int(QImageIOHandler::TransformationNone);
        QTest::newRow("3 upside down") << "3" << int(QImageIOHandler::TransformationRotate180);
        QTest::newRow("6 turned right") << "6" << int(QImageIOHandler::TransformationRotate90);
        QTest::newRow("8 turned left") << "8" << int(QImageIOHandler::TransformationRotate270);
    }

    void readsExifOrientation()
    {
        QFETCH(QString, orientation);
        QFETCH(int, transformation);
        REQUIRE_TOOL("exiv2");
        QStringList commands;
        // The untagged row passes no commands, so taggedJpeg skips exiv2 and the JPEG carries no
        // EXIF.
        if (!orientation.isEmpty())
            commands << "set Exif.Image.Orientation " + orientation;
        const QString target = taggedJpeg("oriented.jpg", commands);
        QVERIFY(!target.isEmpty());
        const MediaFileInfo info(target);
        QCOMPARE(info.exifTransformation(), transformation);
    }

    // A JPEG's orientation is the one in the picture's own directory of its first EXIF segment,
    // wherever that stands among the APP1 segments; another directory's or segment's is not.
    void readsThePicturesOrientationInTheFirstExifSegment_data()
    {
        // segments are the payloads of APP1 segments, in file order, inserted into the JPEG by
        // Fixtures::withApp1Segments.
        QTest::addColumn<QByteArrayList>("segments");
        QTest::addColumn<int>("transformation");
        const QByteArray exif = Fixtures::kExifSignature;
        // An XMP segment placed first is skipped; the EXIF segment after it still decides.
        QTest::newRow("after an XMP segment") << QByteArrayList{Fixtures::xmpSegmentData(), exif + Fixtures::exifBlock(6)}
                                              << int(QImageIOHandler::TransformationRotate90);
        // With the picture's orientation 0 and the thumbnail's 6, the result is none; with 8 and
        // 6, the picture's 8 gives Rotate270.
        QTest::newRow("in the thumbnail's directory alone")
            << QByteArrayList{exif + Fixtures::exifBlockWithThumbnail(0, 6)} << int(QImageIOHandler::TransformationNone);
        QTest::newRow("the picture's and the thumbnail's")
            << QByteArrayList{exif + Fixtures::exifBlockWithThumbnail(8, 6)} << int(QImageIOHandler::TransformationRotate270);
        QTest::newRow("the first of two EXIF segments")
            << QByteArrayList{exif + Fixtures::exifBlock(6), exif + Fixtures::exifBlock(3)}
            << int(QImageIOHandler::TransformationRotate90);
        // A first EXIF segment with orientation 0 still decides, so the second segment's 6 is
        // ignored and the result is none.
        QTest::newRow("in a second EXIF segment alone")
            << QByteArrayList{exif + Fixtures::exifBlock(0), exif + Fixtures::exifBlock(6)}
            << int(QImageIOHandler::TransformationNone);
    }
    void readsThePicturesOrientationInTheFirstExifSegment()
    {
        QFETCH(QByteArrayList, segments);
        QFETCH(int, transformation);
        // The JPEG is encoded in memory and the APP1 segments are added before it is written, so
        // each row's file differs only in its segments.
        const QByteArray jpeg = Fixtures::encoded(Fixtures::patternImage(32, 24), "jpg");
        const QString target = path("segments.jpg");
        QVERIFY(Fixtures::writeFile(target, Fixtures::withApp1Segments(jpeg, segments)));
        QCOMPARE(MediaFileInfo(target).exifTransformation(), transformation);
    }

    void orientationOnlyForImages()
    {
        REQUIRE_TOOL("exiv2");
        // A tagged JPEG whose suffix says video: classified by content, it keeps its orientation;
        // recognised as a video by its name only, nothing is read.
        const QString tagged = taggedJpeg("turned.jpg", {"set Exif.Image.Orientation 6"});
        QVERIFY(!tagged.isEmpty());
        QCOMPARE(MediaFileInfo(tagged).exifTransformation(), int(QImageIOHandler::TransformationRotate90));
        // A .pdf file with text content is classified as a PDF by its suffix, and no orientation
        // is read from it.
        const QString pdfLike = path("turned.pdf");
        QVERIFY(Fixtures::writeFile(pdfLike, "not really a pdf\n"));
        QCOMPARE(MediaFileInfo(pdfLike).exifTransformation(), 0);
    }

    void orientationIsReadOnFirstAskAndKept()
    {
        REQUIRE_TOOL("exiv2");
        // The kind comes from the constructor; the orientation from the file as it is when a
        // decoder first asks, and then stays.
        const QString target = taggedJpeg("later.jpg", {"set Exif.Image.Orientation 6"});
        QVERIFY(!target.isEmpty());
        // The object is built before the file is retagged with 3, and the first ask then reads the
        // file as it is at that moment: 3, giving Rotate180.
        const MediaFileInfo info(target);
        QVERIFY(!taggedJpeg("later.jpg", {"set Exif.Image.Orientation 3"}).isEmpty());
        QCOMPARE(info.exifTransformation(), int(QImageIOHandler::TransformationRotate180));
        // Retagging with 8 after the first ask changes nothing: the kept value is still Rotate180.
        QVERIFY(!taggedJpeg("later.jpg", {"set Exif.Image.Orientation 8"}).isEmpty());
        QCOMPARE(info.exifTransformation(), int(QImageIOHandler::TransformationRotate180));
        QCOMPARE(info.type(), DocumentKind::StillImage);

        // Gone before anyone asked: no orientation, and no failure.
        const QString gone = taggedJpeg("gone.jpg", {"set Exif.Image.Orientation 6"});
        QVERIFY(!gone.isEmpty());
        // The file is removed before the first ask; the orientation is then 0, while the kind
        // taken at construction stays StillImage.
        const MediaFileInfo goneInfo(gone);
        QVERIFY(QFile::remove(gone));
        QCOMPARE(goneInfo.exifTransformation(), 0);
        QCOMPARE(goneInfo.type(), DocumentKind::StillImage);
    }

    void summarisesExif_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");

        // A Make tag alone is also used to check that ISO shows "------" when it is absent.
        const QString make = "set Exif.Image.Make Acme";
        QTest::newRow("maker") << QStringList{make} << "Maker" << "Acme";
        // "Ascii" is exiv2's type word in the set command, so the value stored and shown is "Field
        // Camera 2".
        QTest::newRow("model with blanks") << QStringList{"set Exif.Image.Model Ascii Field Camera 2"} << "Model"
                                           << "Field Camera 2";
        QTest::newRow("exposure 1/250") << QStringList{"set Exif.Photo.ExposureTime 1/250"} << "Exposure Time"
                                        << "1/250 sec";
        // Exposure fractions are reduced and written as seconds: 10/300 gives "1/30 sec", and 2/1
        // gives "2 sec" with no fraction.
        QTest::newRow("exposure 10/300") << QStringList{"set Exif.Photo.ExposureTime 10/300"} << "Exposure Time"
                                         << "1/30 sec";
        QTest::newRow("exposure 2/1") << QStringList{"set Exif.Photo.ExposureTime 2/1"} << "Exposure Time"
                                      << "2 sec";
        // A zero numerator or denominator in any rational shows the "------" placeholder instead
        // of a number or a division error.
        QTest::newRow("exposure 0/1") << QStringList{"set Exif.Photo.ExposureTime 0/1"} << "Exposure Time"
                                      << "------";
        QTest::newRow("exposure 1/0") << QStringList{"set Exif.Photo.ExposureTime 1/0"} << "Exposure Time"
                                      << "------";
        // The f-number is divided out: 28/10 gives "F/2.8"; 50/1 for focal length gives "50 mm".
        QTest::newRow("f-number 28/10") << QStringList{"set Exif.Photo.FNumber 28/10"} << "F Number" << "F/2.8";
        QTest::newRow("f-number 0/0") << QStringList{"set Exif.Photo.FNumber 0/0"} << "F Number" << "------";
        QTest::newRow("f-number 28/0") << QStringList{"set Exif.Photo.FNumber 28/0"} << "F Number" << "------";
        QTest::newRow("focal length 50/1") << QStringList{"set Exif.Photo.FocalLength 50/1"} << "Focal Length"
                                           << "50 mm";
        QTest::newRow("focal length 0/1") << QStringList{"set Exif.Photo.FocalLength 0/1"} << "Focal Length"
                                          << "------";
        QTest::newRow("focal length 50/0") << QStringList{"set Exif.Photo.FocalLength 50/0"} << "Focal Length"
                                           << "------";
        QTest::newRow("iso") << QStringList{"set Exif.Photo.ISOSpeedRatings 200"} << "ISO" << "200";
        QTest::newRow("iso absent") << QStringList{make} << "ISO" << "------";
        // Flash is shown as its raw numeric code, 16, not as a description.
        QTest::newRow("flash is the raw code") << QStringList{"set Exif.Photo.Flash 16"} << "Flash" << "16";
        // Several ISO values are joined with a space; an ISO stored as text is shown as the text
        // itself.
        QTest::newRow("iso with two values") << QStringList{"set Exif.Photo.ISOSpeedRatings 100 200"} << "ISO"
                                             << "100 200";
        QTest::newRow("iso stored as text") << QStringList{"set Exif.Photo.ISOSpeedRatings Ascii 200 fast"}
                                            << "ISO" << "200 fast";
        QTest::newRow("absent text tag") << QStringList{"set Exif.Photo.Flash 1"} << "Model" << "------";
    }

    void summarisesExif()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, label);
        QFETCH(QString, value);
        REQUIRE_TOOL("exiv2");
        const QString target = taggedJpeg("exif.jpg", commands);
        QVERIFY(!target.isEmpty());
        MediaFileInfo info(target);
        QCOMPARE(labelValue(info.exifSummary(), label), value);
    }

    // The panel's entries are written by the rules of the interface language, the default
    // locale: digits, decimal separators, the date's form; sizes in KiB whatever the language.
    void summaryFollowsTheLanguage_data()
    {
        // Each row sets this as the default locale while the summary is built.
        QTest::addColumn<QLocale>("locale");
        // size, modification, exposure, f-number, focal length, ISO, flash
        QTest::addColumn<QStringList>("values");
        QTest::newRow("English") << QLocale(QLocale::English)
                                 << QStringList{"2.0 KiB", "12/15/26 4:03 AM", "1/250 sec", "F/2.8", "35.5 mm",
                                                "1600", "16"};
        QTest::newRow("German") << QLocale(QLocale::German)
                                << QStringList{"2,0 KiB", "15.12.26 04:03", "1/250 sec", "F/2,8", "35,5 mm",
                                               "1600", "16"};
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic)
                                << QStringList{QStringLiteral("٢٫٠ KiB"), QStringLiteral("١٥\u200f/١٢\u200f/٢٠٢٦ ٤:٠٣ ص"),
                                               QStringLiteral("١/٢٥٠ sec"), QStringLiteral("F/٢٫٨"), QStringLiteral("٣٥٫٥ mm"),
                                               QStringLiteral("١٦٠٠"), QStringLiteral("١٦")};
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese)
                                  << QStringList{"2.0 KiB", "2026/12/15 4:03", "1/250 sec", "F/2.8", "35.5 mm",
                                                 "1600", "16"};
    }
    void summaryFollowsTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, values);
        REQUIRE_TOOL("exiv2");
        // The focal length 71/2 is 35.5, chosen so the decimal separator shows in "35.5 mm" or
        // "35,5 mm".
        const QString target = taggedJpeg("language.jpg", {"set Exif.Photo.ExposureTime 1/250",
                                                           "set Exif.Photo.FNumber 28/10",
                                                           "set Exif.Photo.FocalLength 71/2",
                                                           "set Exif.Photo.ISOSpeedRatings 1600",
                                                           "set Exif.Photo.Flash 16"});
        QVERIFY(!target.isEmpty());
        // The same size for every row: the JPEG padded with bytes after its end.
        {
            // The JPEG must be under 2048 bytes, so resize only appends bytes; at exactly 2048
            // bytes the size shows as 2.0 KiB (2048 / 1024) in every row.
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() < 2048);
            QVERIFY(file.resize(2048));
            // A fixed modification time keeps the date text the same in every run; the file is
            // closed at the end of the block, before MediaFileInfo reads it.
            QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(4, 3, 7)),
                                     QFileDevice::FileModificationTime));
        }
        // The previous default locale is restored right after the summary is built and before any
        // check, so a failing row cannot leave its locale set for later tests.
        const QLocale old;
        QLocale::setDefault(locale);
        MediaFileInfo info(target);
        const Entries entries = info.exifSummary();
        QLocale::setDefault(old);
        const QStringList shown{labelValue(entries, "File size"), labelValue(entries, "File modification"),
                                labelValue(entries, "Exposure Time"), labelValue(entries, "F Number"),
                                labelValue(entries, "Focal Length"), labelValue(entries, "ISO"),
                                labelValue(entries, "Flash")};
        QCOMPARE(shown, values);
    }

    void readsExifOfLocalFileNamedLikeAnAddress()
    {
        REQUIRE_TOOL("exiv2");
        // "http://example.invalid/a.jpg" is a legal relative path: folders "http:" and
        // "example.invalid". Its metadata comes from that file, never from the network.
        QVERIFY(QDir(m_dir.path()).mkpath("http:/example.invalid"));
        const QString tagged = taggedJpeg("http:/example.invalid/a.jpg", {"set Exif.Image.Make Acme"});
        QVERIFY(!tagged.isEmpty());
        // The relative path only resolves from m_dir, so the working directory is switched for the
        // construction and the summary, and restored before any check.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        MediaFileInfo info(QStringLiteral("http://example.invalid/a.jpg"));
        const Entries entries = info.exifSummary();
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(info.type(), DocumentKind::StillImage);
        QCOMPARE(labelValue(entries, "Maker"), QString("Acme"));
    }

    void summaryListsEntriesInDisplayOrder()
    {
        REQUIRE_TOOL("exiv2");
        const QString target = taggedJpeg("full.jpg", {"set Exif.Image.Make Acme", "set Exif.Image.Model X1",
                                                       "set Exif.Photo.ExposureTime 1/60",
                                                       "set Exif.Photo.FNumber 4/1",
                                                       "set Exif.Photo.ISOSpeedRatings 400",
                                                       "set Exif.Photo.Flash 0",
                                                       "set Exif.Photo.FocalLength 35/1"});
        QVERIFY(!target.isEmpty());
        MediaFileInfo info(target);
        const Entries entries = info.exifSummary();
        // The four file labels come first, then the EXIF labels in this fixed order.
        const QStringList exifLabels = {"Maker", "Model", "Exposure Time", "F Number", "ISO", "Flash", "Focal Length"};
        QCOMPARE(labels(entries), kFileLabels + exifLabels);
        QCOMPARE(entries.at(0).second, QString("full.jpg"));
        // mid(4) skips the four file entries; "4/1" shows as "F/4", with no decimal part when the
        // quotient is whole.
        const Entries exif = entries.mid(4);
        QCOMPARE(exif, (Entries{{"Maker", "Acme"}, {"Model", "X1"}, {"Exposure Time", "1/60 sec"},
                                {"F Number", "F/4"}, {"ISO", "400"}, {"Flash", "0"},
                                {"Focal Length", "35 mm"}}));
    }

    void summaryWithoutExifHasOnlyFileEntries_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("jpeg without exif") << "qt:jpg" << "plain.jpg";
        QTest::newRow("bmp") << "qt:bmp" << "plain.bmp";
        QTest::newRow("video") << "ffmpeg:mp4" << "clip.mp4";
        // "damaged" is not a make() maker: its bytes are written inline below, and the summary
        // must still hold the four file entries and nothing else.
        QTest::newRow("damaged jpeg") << "damaged" << "damaged.jpg";
        QTest::newRow("unknown content") << "text" << "notes.xyz";
    }

    void summaryWithoutExifHasOnlyFileEntries()
    {
        QFETCH(QString, maker);
        QFETCH(QString, fileName);
        const QString tool = toolOf(maker);
        if (!tool.isEmpty())
            REQUIRE_TOOL(tool);
        const QString target = path(fileName);
        if (maker == "damaged")
            QVERIFY(Fixtures::writeFile(target, QByteArray::fromHex("ffd8ffe1ffff457869660000") + QByteArray(64, '\xee')));
        else
            QVERIFY(make(maker, target));
        MediaFileInfo info(target);
        QCOMPARE(labels(info.exifSummary()), kFileLabels);
    }

    void describesFileFacts()
    {
        const QString target = path("sized.xyz");
        // 1536 bytes is 1.5 KiB, so the size text must be dataSizeText(1536) and contain "1.5".
        QVERIFY(Fixtures::writeFile(target, QByteArray(1536, 'x')));
        MediaFileInfo info(target);
        const Entries entries = info.exifSummary();
        QCOMPARE(labels(entries), kFileLabels);
        QCOMPARE(entries.at(0).second, QString("sized.xyz"));
        QCOMPARE(entries.at(1).second, dataSizeText(1536));
        QVERIFY(entries.at(1).second.contains("1.5"));
        // Entry 3 is the modification time, and it must not be empty for a file that exists.
        QVERIFY(!entries.at(3).second.isEmpty());
        QCOMPARE(info.fileSize(), qint64(1536));
        QCOMPARE(info.baseName(), QString("sized"));
        QCOMPARE(info.absoluteFilePath(), QFileInfo(target).absoluteFilePath());
        QCOMPARE(info.lastModified(), QFileInfo(target).lastModified());
    }

    void nonFilesStayNone_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::newRow("directory") << true;
        QTest::newRow("missing path") << false;
    }

    void nonFilesStayNone()
    {
        QFETCH(bool, directory);
        // A directory named like a JPEG and a path that does not exist are both kind None, with no
        // format, no orientation and an invalid MIME type.
        const QString target = path(directory ? "folder.jpg" : "missing.jpg");
        if (directory)
            QVERIFY(QDir().mkpath(target));
        MediaFileInfo info(target);
        QCOMPARE(info.type(), DocumentKind::None);
        QVERIFY(info.format().isEmpty());
        QCOMPARE(info.exifTransformation(), 0);
        QVERIFY(!info.mimeType().isValid());
        const Entries entries = info.exifSummary();
        QCOMPARE(labels(entries), kFileLabels);
        // Even then the summary lists the four file labels, with the name taken from the path.
        QCOMPARE(entries.at(0).second, QString(directory ? "folder.jpg" : "missing.jpg"));
    }

    void summaryIsBuiltOnce()
    {
        REQUIRE_TOOL("exiv2");
        const QString target = taggedJpeg("once.jpg", {"set Exif.Image.Make Acme"});
        QVERIFY(!target.isEmpty());
        MediaFileInfo info(target);
        const Entries first = info.exifSummary();
        QCOMPARE(labelValue(first, "Maker"), QString("Acme"));
        // The summary built before the file was removed comes back unchanged afterwards: it is
        // built once and kept.
        QVERIFY(QFile::remove(target));
        QCOMPARE(info.exifSummary(), first);
    }

    void refreshRenewsOnlyFileFacts()
    {
        const QString target = path("changing.png");
        QVERIFY(Fixtures::patternImage(8, 8).save(target, "png"));
        MediaFileInfo info(target);
        // After the PNG is overwritten with text, refresh() picks up the new size, while kind,
        // format and MIME type stay as read at construction.
        QVERIFY(Fixtures::writeFile(target, QByteArray(5000, 'x')));
        info.refresh();
        QCOMPARE(info.fileSize(), qint64(5000));
        QCOMPARE(info.type(), DocumentKind::StillImage);
        QCOMPARE(info.format(), QString("png"));
        QCOMPARE(info.mimeType().name(), QString("image/png"));
    }

    void recognisesRawCameraSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("raw");
        // Only the final suffix counts, in any case: "a.nef.jpg" is not raw, "/photos/nef" has no
        // suffix, and a raw-looking folder name does not make its file raw.
        QTest::newRow("nef") << "/photos/a.nef" << true;
        QTest::newRow("upper case") << "/photos/A.CR3" << true;
        QTest::newRow("mixed case") << "b.Rw2" << true;
        QTest::newRow("last of the list") << "c.mrw" << true;
        QTest::newRow("jpeg") << "/photos/a.jpg" << false;
        QTest::newRow("raw suffix before another") << "a.nef.jpg" << false;
        QTest::newRow("raw name without a dot") << "/photos/nef" << false;
        QTest::newRow("raw folder") << "/photos/card.dng/a.png" << false;
    }

    void recognisesRawCameraSuffixes()
    {
        QFETCH(QString, name);
        QFETCH(bool, raw);
        QCOMPARE(isRawCameraFile(name), raw);
    }

    void rawSuffixListIsComplete()
    {
        // Compared with QCOMPARE, so the list must hold exactly these 16 suffixes in exactly this
        // order.
        const QStringList expected = {"arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "x3f",
                                      "crw", "cr2", "cr3", "raw", "rw2", "pef", "raf", "mrw"};
        QCOMPARE(rawCameraSuffixes, expected);
    }
};

LUMENO_TEST(MediaFileInfoTest)
#include "mediafileinfotest.moc"
