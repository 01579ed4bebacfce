/*
 * Checks FormatKeeping against real and broken image files. Each file's bytes and a format name go
 * to holdingsOf, which returns Holdings: counts of pages, sizes and images, bits per sample, CMYK,
 * alpha, the format's own compression, named file parts and a metadata flag. heldsOf turns
 * Holdings into Helds flags, and what a writer loses is those flags minus the ones it keeps. Files
 * are made in a temporary folder by external tools (ImageMagick convert, cwebp, icotool, heif-enc,
 * avifenc) or built byte by byte, and formatName folds file name suffixes into format names.
 */
#include "common/fixtures.h"
#include "model/media/save/formatkeeping.h"
#include "common/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Held = MetadataShortfall::Held;
using Helds = MetadataShortfall::Helds;

} // namespace

// What a file holds beyond one plain picture is read from the file itself, as the tools that
// made it wrote it, and the rule names exactly what a writer does not keep.
class FormatKeepingTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the tool run, its arguments, the file that is then read, the format name
    // passed to holdingsOf, and the expected Holdings fields in column order.
    void holdingsOfFiles_data()
    {
        // How the file is made: the tool and its arguments; "in.png" and "in16.png" are there.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("cmyk");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("compression");
        // Written with compression none, so ownCompression must be false even though TIFF can
        // compress.
        QTest::newRow("TIFF, plain") << "convert" << QStringList{"in.png", "-compress", "none", "a.tif"} << "a.tif"
                                     << QByteArray("tiff") << 1 << 1 << 1 << 8 << false << false << false;
        QTest::newRow("TIFF, 3 pages LZW")
            << "convert" << QStringList{"in.png", "in.png", "in.png", "-compress", "lzw", "a.tif"} << "a.tif"
            << QByteArray("tiff") << 3 << 1 << 1 << 8 << false << false << true;
        QTest::newRow("TIFF, 1-bit Group 4")
            << "convert" << QStringList{"in.png", "-monochrome", "-compress", "group4", "a.tif"} << "a.tif"
            << QByteArray("tiff") << 1 << 1 << 1 << 1 << false << false << true;
        // Passes "tif" rather than "tiff", so holdingsOf must give the same result under either
        // spelling.
        QTest::newRow("TIFF, CMYK") << "convert" << QStringList{"in.png", "-colorspace", "cmyk", "-compress", "none", "a.tif"}
                                    << "a.tif" << QByteArray("tif") << 1 << 1 << 1 << 8 << true << false << false;
        QTest::newRow("JPEG, CMYK") << "convert" << QStringList{"in.png", "-colorspace", "cmyk", "a.jpg"} << "a.jpg"
                                    << QByteArray("jpeg") << 1 << 1 << 1 << 8 << true << false << false;
        // Likewise "jpg" here and "jpeg" in the CMYK row.
        QTest::newRow("JPEG, plain") << "convert" << QStringList{"in.png", "a.jpg"} << "a.jpg" << QByteArray("jpg")
                                     << 1 << 1 << 1 << 8 << false << false << false;
        QTest::newRow("TIFF, 16-bit with alpha")
            << "convert" << QStringList{"in16.png", "-alpha", "set", "-compress", "none", "a.tif"} << "a.tif"
            << QByteArray("tiff") << 1 << 1 << 1 << 16 << false << true << false;
        // Lossless and lossy WebP differ only in the compression column: only the lossless
        // encoding counts as the format's own compression here.
        QTest::newRow("WebP, lossless") << "cwebp" << QStringList{"-quiet", "-lossless", "in.png", "-o", "a.webp"}
                                        << "a.webp" << QByteArray("webp") << 1 << 1 << 1 << 8 << false << false << true;
        QTest::newRow("WebP, lossy") << "cwebp" << QStringList{"-quiet", "-q", "80", "in.png", "-o", "a.webp"}
                                     << "a.webp" << QByteArray("webp") << 1 << 1 << 1 << 8 << false << false << false;
        QTest::newRow("WebP, lossy with alpha")
            << "cwebp" << QStringList{"-quiet", "-q", "80", "alpha.png", "-o", "a.webp"} << "a.webp"
            << QByteArray("webp") << 1 << 1 << 1 << 8 << false << true << false;
        QTest::newRow("WebP, lossless with alpha")
            << "cwebp" << QStringList{"-quiet", "-lossless", "alpha.png", "-o", "a.webp"} << "a.webp"
            << QByteArray("webp") << 1 << 1 << 1 << 8 << false << true << true;
        // The three icons are scaled from alpha.png, so they keep its alpha channel and alpha is
        // expected true, with sizes 3 but pages 1.
        QTest::newRow("ICO, 3 sizes") << "icotool" << QStringList{"-c", "-o", "a.ico", "s16.png", "s32.png", "s48.png"}
                                      << "a.ico" << QByteArray("ico") << 1 << 3 << 1 << 8 << false << true << false;
        QTest::newRow("BMP with alpha") << "convert" << QStringList{"alpha.png", "a.bmp"} << "a.bmp"
                                        << QByteArray("bmp") << 1 << 1 << 1 << 8 << false << true << false;
        // The truecolor type keeps the BMP opaque, unlike the row above that comes from alpha.png.
        QTest::newRow("BMP, opaque") << "convert" << QStringList{"in.png", "-type", "truecolor", "a.bmp"} << "a.bmp"
                                     << QByteArray("bmp") << 1 << 1 << 1 << 8 << false << false << false;
        // Two pictures in one HEIF count as images 2, not pages 2.
        QTest::newRow("HEIF, two images") << "heif-enc" << QStringList{"-q", "60", "in.png", "in.png", "-o", "a.heic"}
                                          << "a.heic" << QByteArray("heic") << 1 << 1 << 2 << 8 << false << false << false;
        QTest::newRow("HEIF, 10-bit") << "heif-enc" << QStringList{"-q", "60", "-b", "10", "in16.png", "-o", "a.heic"}
                                      << "a.heic" << QByteArray("heif") << 1 << 1 << 1 << 10 << false << false << false;
        QTest::newRow("AVIF, 10-bit") << "avifenc" << QStringList{"-d", "10", "-s", "10", "in16.png", "a.avif"}
                                      << "a.avif" << QByteArray("avif") << 1 << 1 << 1 << 10 << false << false << false;
        QTest::newRow("PNG, 16 bits") << "convert" << QStringList{"in16.png", "-depth", "16", "PNG48:a.png"} << "a.png"
                                      << QByteArray("png")
                                      << 1 << 1 << 1 << 16 << false << false << false;
        // The transparent region makes the palette hold a transparent entry, which must count as
        // alpha even though the picture is palette based.
        QTest::newRow("PNG, palette with a transparent colour")
            << "convert"
            << QStringList{"in.png", "-alpha", "set", "-region", "2x2+0+0", "-alpha", "transparent", "+region", "-colors",
                           "16", "PNG8:a.png"}
            << "a.png" << QByteArray("png") << 1 << 1
            << 1 << 8 << false << true << false;
        QTest::newRow("PGM, 16 bits") << "convert" << QStringList{"in16.png", "-colorspace", "gray", "a.pgm"} << "a.pgm"
                                      << QByteArray("pgm") << 1 << 1 << 1 << 16 << false << false << false;
        QTest::newRow("PBM") << "convert" << QStringList{"in.png", "-monochrome", "a.pbm"} << "a.pbm" << QByteArray("pbm")
                             << 1 << 1 << 1 << 1 << false << false << false;
        QTest::newRow("WBMP") << "convert" << QStringList{"in.png", "-monochrome", "a.wbmp"} << "a.wbmp"
                              << QByteArray("wbmp") << 1 << 1 << 1 << 1 << false << false << false;
        // Expects 6 bits, the widest of the three fields of a 5-6-5 pixel.
        QTest::newRow("BMP, 5-6-5") << "convert" << QStringList{"in.png", "-define", "bmp:subtype=RGB565", "a.bmp"}
                                    << "a.bmp" << QByteArray("bmp") << 1 << 1 << 1 << 6 << false << false << false;
        // The tool writes a.tif, but the file read is in.png while the format says TIFF. PNG bytes
        // under a wrong format name must still read as one plain picture.
        QTest::newRow("not the format it is called") << "convert" << QStringList{"in.png", "a.tif"} << "in.png"
                                                     << QByteArray("tiff") << 1 << 1 << 1 << 8 << false << false << false;
    }
    void holdingsOfFiles()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // All inputs come from the same 48 by 32 pattern, so the rows differ only by what the
        // tools add.
        const QImage picture = Fixtures::patternImage(48, 32);
        QVERIFY(picture.save(dir.filePath("in.png")));
        // RGBX64 makes Qt write a 16-bit PNG, the source for the 16-bit and 10-bit rows.
        QVERIFY(picture.convertToFormat(QImage::Format_RGBX64).save(dir.filePath("in16.png")));
        QImage alpha = picture.convertToFormat(QImage::Format_ARGB32);
        // One translucent pixel, so alpha.png really needs its alpha channel.
        alpha.setPixel(3, 3, qRgba(10, 20, 30, 40));
        QVERIFY(alpha.save(dir.filePath("alpha.png")));
        for (int side : {16, 32, 48})
            QVERIFY(alpha.scaled(side, side).save(dir.filePath(QStringLiteral("s%1.png").arg(side))));
        QStringList made;
        // Turns each name with a dot into a path in the folder and keeps any ImageMagick writer
        // prefix in front of it. "PNG48:a.png" splits into "PNG48:" and "a.png" and becomes
        // "PNG48:" plus the full path. An argument with no colon has an empty writer part and is
        // handled as a plain name. Arguments without a dot, such as "-compress" or
        // "bmp:subtype=RGB565", pass unchanged.
        for (const QString &argument : std::as_const(arguments)) {
            // A name in the folder, after the format ImageMagick is to write where it says one.
            const QString writer = argument.section(QLatin1Char(':'), 0, -2, QString::SectionIncludeTrailingSep);
            const QString name = argument.mid(writer.size());
            made << (name.contains(QLatin1Char('.')) ? writer + dir.filePath(name) : argument);
        }
        QVERIFY(Fixtures::runTool(tool, made));

        // Reads the file named in the row, not necessarily the one the tool wrote, and passes the
        // format from the row.
        const FormatKeeping::Holdings held = FormatKeeping::holdingsOf(Fixtures::readFile(dir.filePath(file)), format);
        QTEST(held.pages, "pages");
        QTEST(held.sizes, "sizes");
        QTEST(held.images, "images");
        QTEST(held.bitsPerSample, "bits");
        QTEST(held.cmyk, "cmyk");
        QTEST(held.alpha, "alpha");
        QTEST(held.ownCompression, "compression");
    }

    // Truncated and hostile headers read as far as they hold together, never past their end.
    void holdingsOfDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("empty TIFF") << QByteArray() << QByteArray("tiff");
        QTest::newRow("TIFF header alone") << QByteArray("II*\0", 4) << QByteArray("tiff");
        QTest::newRow("TIFF, first directory past the end") << QByteArray("II*\0\xff\xff\xff\x7f", 8) << QByteArray("tiff");
        QTest::newRow("TIFF, directory pointing at itself")
            << QByteArray("II*\0\x08\0\0\0\x01\0\0\x01\x03\0\x01\0\0\0\x04\0\0\0\x08\0\0\0", 26) << QByteArray("tiff");
        QTest::newRow("ICO header alone") << QByteArray("\0\0\1\0", 4) << QByteArray("ico");
        QTest::newRow("ICO, 65535 entries announced") << QByteArray("\0\0\1\0\xff\xff", 6) << QByteArray("ico");
        QTest::newRow("ICNS, entry longer than the file") << QByteArray("icns\0\0\0\x20ic08\x7f\xff\xff\xff", 16)
                                                          << QByteArray("icns");
        QTest::newRow("ICNS, zero-length entry") << QByteArray("icns\0\0\0\x10ic08\0\0\0\0", 16) << QByteArray("icns");
        QTest::newRow("WebP, chunk of 4 GiB") << QByteArray("RIFF\0\0\0\0WEBPVP8X\xff\xff\xff\xff", 20)
                                              << QByteArray("webp");
        QTest::newRow("WebP, lossless header cut") << QByteArray("RIFF\0\0\0\0WEBPVP8L\x05\0\0\0\x2f", 21)
                                                   << QByteArray("webp");
        QTest::newRow("BMP, header cut") << QByteArray("BM\0\0\0\0\0\0\0\0\0\0\0\0\x7c\0\0\0", 18) << QByteArray("bmp");
        QTest::newRow("HEIF, box of 2^31") << QByteArray("\x7f\xff\xff\xff" "ftypheic", 12) << QByteArray("heif");
        QTest::newRow("PNG, chunk past the end") << QByteArray("\x89PNG\r\n\x1a\n\x7f\xff\xff\xffIHDR", 16)
                                                 << QByteArray("png");
        QTest::newRow("PGM, maximum of 70000") << QByteArray("P5 1 1 70000 \x01\x02") << QByteArray("pgm");
        QTest::newRow("PGM, header cut") << QByteArray("P2\n# comment with no end") << QByteArray("pgm");
        QTest::newRow("PPM, width past 2^31") << QByteArray("P6 99999999999 1 255 ") << QByteArray("ppm");
        QTest::newRow("WBMP, width of six bytes") << QByteArray("\0\0\xff\xff\xff\xff\xff\x7f\x01", 9)
                                                  << QByteArray("wbmp");
        QTest::newRow("BMP, masks cut") << QByteArray("BM\0\0\0\0\0\0\0\0\0\0\0\0\x28\0\0\0\x04\0\0\0\x04\0\0\0"
                                                      "\x01\0\x10\0\x03\0\0\0", 34)
                                        << QByteArray("bmp");
    }
    // Damaged input must give bounded, sane counts: at most two pages, at most the 65535 sizes an
    // ICO header can announce, and exactly one image.
    void holdingsOfDamagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        // A copy of exactly the bytes, so that the sanitizer sees any read past them.
        const QByteArray exact(bytes.constData(), bytes.size());
        const FormatKeeping::Holdings held = FormatKeeping::holdingsOf(exact, format);
        // Only the range is checked, since how far a broken header is followed may differ between
        // formats.
        QVERIFY(held.pages >= 1 && held.pages <= 2);
        QVERIFY(held.sizes >= 1 && held.sizes <= 65535);
        QCOMPARE(held.images, 1);
    }

    // The parts of a file no flag counts and no metadata reader reads are listed by the names the
    // file gives them, each once, and a file says whether it holds metadata at all.
    void partsAndMetadataOfFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArrayList>("parts");
        QTest::addColumn<bool>("metadata");
        const QByteArray png = Fixtures::encoded(Fixtures::patternImage(8, 6), "png", 0);
        // In a PNG, a chunk's four-byte length comes before its type, so this is where the first
        // IDAT chunk starts. withChunks inserts new chunks right before the image data.
        const qsizetype data = png.indexOf("IDAT") - 4;
        const auto withChunks = [&](const QByteArray &chunks) { return png.left(data) + chunks + png.mid(data); };
        // An ordinary density chunk that must not be listed as a part. The ratio chunk below is
        // listed, so the test tells the two pHYs forms apart.
        const QByteArray metres = Fixtures::pngChunk("pHYs", QByteArray("\0\0\x0b\x13\0\0\x0b\x13\x01", 9));
        const QByteArray ratio = Fixtures::pngChunk("pHYs", QByteArray("\0\0\0\x01\0\0\0\x02\0", 9));
        QTest::newRow("PNG, plain") << withChunks(metres) << QByteArray("png") << QByteArrayList() << false;
        // prVt appears twice but must be listed once, in first-seen order and before oFFs. tEXt is
        // not listed as a part, but it makes metadata true.
        QTest::newRow("PNG, chunks of its own and a text")
            << withChunks(Fixtures::pngChunk("prVt", "a") + Fixtures::pngChunk("oFFs", QByteArray(9, '\0'))
                          + Fixtures::pngChunk("prVt", "b") + Fixtures::pngChunk("tEXt", QByteArray("Title\0x", 7)))
            << QByteArray("png") << QByteArrayList{"prVt", "oFFs"} << true;
        QTest::newRow("PNG, an aspect ratio of pixels") << withChunks(ratio) << QByteArray("png") << QByteArrayList{"pHYs"}
                                                       << false;
        // A WebP of a chunk not known here, and its EXIF.
        QByteArray webp("RIFF\0\0\0\0WEBP", 12);
        webp += QByteArray("VP8L\x05\0\0\0\x2f\0\0\0\0\0", 14);
        webp += QByteArray("ABCD\x01\0\0\0x\0", 10);
        webp += QByteArray("EXIF\x02\0\0\0MM", 10);
        QTest::newRow("WebP, chunk of an unknown type") << webp << QByteArray("webp") << QByteArrayList{"ABCD"} << true;
        // A comment in a PGM header counts as metadata. The same file without it, in the next row,
        // does not.
        QTest::newRow("PGM with a comment") << QByteArray("P5\n#made here\n1 1\n255\n\x10") << QByteArray("pgm")
                                            << QByteArrayList() << true;
        QTest::newRow("PGM") << QByteArray("P5\n1 1\n255\n\x10") << QByteArray("pgm") << QByteArrayList() << false;
        QTest::newRow("WBMP") << QByteArray("\0\0\x01\x01\x80", 5) << QByteArray("wbmp") << QByteArrayList() << false;
        // A BMP encoded by Qt carries nothing beyond the picture.
        QTest::newRow("BMP") << Fixtures::encoded(Fixtures::patternImage(4, 4), "bmp") << QByteArray("bmp")
                             << QByteArrayList() << false;
    }
    // The names are compared as an ordered list, so both order and the once-only rule are checked.
    void partsAndMetadataOfFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, format);
        const FormatKeeping::Holdings held = FormatKeeping::holdingsOf(file, format);
        QByteArrayList parts;
        for (const FormatKeeping::FilePart &part : held.parts)
            parts << part.name;
        QTEST(parts, "parts");
        QTEST(held.metadata, "metadata");
    }

    // Each holding beyond a plain picture is lost unless the writer keeps it, and only then.
    void heldsNameWhatTheWriterLoses_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("cmyk");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("compression");
        QTest::addColumn<Helds>("kept");
        QTest::addColumn<Helds>("lost");
        QTest::newRow("plain") << 1 << 1 << 1 << 8 << false << false << false << Helds() << Helds();
        QTest::newRow("pages") << 3 << 1 << 1 << 8 << false << false << false << Helds() << Helds(Held::Pages);
        QTest::newRow("pages kept") << 3 << 1 << 1 << 8 << false << false << false << Helds(Held::Pages) << Helds();
        QTest::newRow("sizes") << 1 << 4 << 1 << 8 << false << false << false << Helds(Held::Alpha) << Helds(Held::Sizes);
        QTest::newRow("images") << 1 << 1 << 2 << 8 << false << false << false << Helds() << Helds(Held::Images);
        // Both 1 and 10 bits per sample count as a BitDepth holding. The plain row shows that 8
        // bits does not.
        QTest::newRow("one bit") << 1 << 1 << 1 << 1 << false << false << false << Helds() << Helds(Held::BitDepth);
        QTest::newRow("ten bits") << 1 << 1 << 1 << 10 << false << false << false << Helds() << Helds(Held::BitDepth);
        // With Alpha kept, only ColourModel and Compression remain lost.
        QTest::newRow("CMYK, compressed, with alpha")
            << 1 << 1 << 1 << 8 << true << true << true << Helds(Held::Alpha)
            << (Helds(Held::ColourModel) | Held::Compression);
        QTest::newRow("everything kept") << 5 << 1 << 1 << 16 << true << true << true
                                         << (Helds(Held::Pages) | Held::BitDepth | Held::ColourModel | Held::Alpha
                                             | Held::Compression)
                                         << Helds();
    }
    void heldsNameWhatTheWriterLoses()
    {
        // Only the fields set below matter. Parts and metadata keep their default values and are
        // not part of this rule.
        FormatKeeping::Holdings held;
        QFETCH(int, pages);
        QFETCH(int, sizes);
        QFETCH(int, images);
        QFETCH(int, bits);
        QFETCH(bool, cmyk);
        QFETCH(bool, alpha);
        QFETCH(bool, compression);
        QFETCH(Helds, kept);
        held.pages = pages;
        held.sizes = sizes;
        held.images = images;
        held.bitsPerSample = bits;
        held.cmyk = cmyk;
        held.alpha = alpha;
        held.ownCompression = compression;
        // The lost set is exactly heldsOf minus the kept flags, checked as a whole flag value.
        QTEST(FormatKeeping::heldsOf(held) & ~kept, "lost");
    }

    // Upper and lower case must give the same name. "mpo" folds into jpeg and "tif" into tiff,
    // while "png" stays as it is.
    void formatNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpg") << QByteArray("JPG") << QByteArray("jpeg");
        QTest::newRow("mpo") << QByteArray("mpo") << QByteArray("jpeg");
        QTest::newRow("tif") << QByteArray("tif") << QByteArray("tiff");
        QTest::newRow("heic") << QByteArray("HEIC") << QByteArray("heif");
        QTest::newRow("png") << QByteArray("png") << QByteArray("png");
    }
    void formatNames()
    {
        QFETCH(QByteArray, name);
        QTEST(FormatKeeping::formatName(name), "format");
    }
};

LUMENO_TEST(FormatKeepingTest)
#include "formatkeepingtest.moc"
