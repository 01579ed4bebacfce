#include "model/documents/imagestatic.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "controllers.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Puts a chunk of the given type before a PNG's first IDAT: "pngchunk FILE TYPE DATA", the data
// with Python's escapes ("\\x01").
const char *const kPngChunk = R"(pngchunk() { python3 - "$@" <<'PY'
import struct, sys, zlib
path, kind = sys.argv[1], sys.argv[2].encode()
data = sys.argv[3].encode().decode('unicode_escape').encode('latin1')
png = open(path, 'rb').read()
at = png.index(b'IDAT') - 4
chunk = struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
open(path, 'wb').write(png[:at] + chunk + png[at:])
PY
}
)";

// What a shell command prints in folder; a failed command fails the test with its output.
QString shellOutput(const QString &folder, const QString &command)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QLatin1String(kPngChunk) + command});
    if (!shell.waitForFinished(Deadlines::kProcess) || shell.exitStatus() != QProcess::NormalExit
        || shell.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(command), shell.readAllStandardError().constData());
        return QStringLiteral("(failed)");
    }
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

} // namespace

// A file of every format a save writes back, made by the tools that make such files, edited and
// saved through the window's commands: what the window says is what became of every part of the
// file, and the file, read back by the reference tool of its format, holds what was said to be
// kept; a refused save leaves the file byte for byte as it was. Each row is a kind of file that
// once lost a part in silence, crashed the save or was written damaged.
class EveryPartSaveTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;

private slots:
    void everyPartKeptNamedOrRefused_data()
    {
        // make: shell commands run in a folder holding a.png (48 x 32), alpha.png (with a
        // translucent pixel), deep.png (16 bits a sample) and s32.png (32 x 32, translucent);
        // commands: the window's, as ControllersTest names them; message: a pattern for all the
        // window said; check: a shell command run after the save, whose output must match
        // checked (empty: no check); unchanged: the save was refused and the file is as it was.
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("unchanged");
        const QStringList turnAndSave{"rotateRight", "save"};
        const QString saved = QStringLiteral("^success: File saved\\.$");

        QTest::newRow("TIFF whose GPS directory is the picture's own")
            << "convert a.png -compress none f.tif && tiffset -s 34853 $(od -An -tu4 -j4 -N4 f.tif) f.tif"
            << "f.tif" << turnAndSave << "^success: File saved\\..*" << "identify -format '%wx%h' f.tif"
            << "^32x48$" << false;
        QTest::newRow("TIFF with EXIF rationals and XMP sizes")
            << "convert a.png -compress lzw f.tif && exiftool -q -overwrite_original -ExposureTime=1/250 -FNumber=5.6 "
               "-XMP-exif:ExifImageWidth=48 -XMP-exif:ExifImageHeight=32 f.tif"
            << "f.tif" << turnAndSave << saved
            << "exiv2 -Pv -g ExposureTime -g FNumber f.tif; exiftool -s3 -XMP-exif:ExifImageWidth "
               "-XMP-exif:ExifImageHeight f.tif"
            << "^1/250\\s+28/5\\s+32\\s+48$" << false;
        QTest::newRow("TIFF whose first directory is a thumbnail")
            << "convert s32.png a.png -compress none f.tif && tiffset -d 0 -s 254 1 f.tif" << "f.tif" << turnAndSave
            << "^error: File saved\\. Metadata not carried over: thumbnail\\.$" << "identify -format '%wx%h' f.tif"
            << "^32x48$" << false;
        QTest::newRow("CMYK TIFF with ink names")
            << "convert a.png -colorspace cmyk -compress lzw f.tif && tiffset -s 333 Cyan f.tif 2>/dev/null" << "f.tif"
            << turnAndSave << saved << "tiffinfo f.tif 2>/dev/null | grep -c 'Ink Names: Cyan'" << "^1$" << false;
        QTest::newRow("16-bit TIFF with its samples stored apart")
            << "convert deep.png -depth 16 -interlace plane -compress lzw f.tif" << "f.tif" << turnAndSave << saved
            << "identify -format '%wx%h %z ' f.tif; tiffinfo f.tif | grep -c 'Planar Configuration: separate'"
            << "^32x48 16\\s+1$" << false;
        QTest::newRow("PNG with an offset, a scale, code points, a palette and private chunks")
            << "convert a.png f.png && pngchunk f.png oFFs '\\0\\0\\0\\1\\0\\0\\0\\2\\0' && pngchunk f.png prVt copy "
               "&& pngchunk f.png prVT stay && pngchunk f.png sCAL '\\x011.5\\x002' && "
               "pngchunk f.png cICP '\\x01\\x0d\\x00\\x01' && "
               "pngchunk f.png sPLT 'pal\\x00\\x08\\x01\\x02\\x03\\xff\\x00\\x01'"
            << "f.png" << turnAndSave << "^error: File saved\\. Left out: the chunk prVT\\.$"
            << "grep -a -o -E 'oFFs|sCAL|cICP|sPLT|prVt|prVT' f.png | sort | tr '\\n' ' '"
            << "^cICP oFFs prVt sCAL sPLT$" << false;
        QTest::newRow("16-bit PNG with alpha, saved as a JPEG")
            << "convert a.png -alpha set -channel A -evaluate set 90% +channel PNG64:f.png" << "f.png"
            << QStringList{"rotateRight", "save as:g.jpg"}
            << "^error: File saved\\..*Not kept in the new format: 16 bits per sample, transparency\\.$"
            << "identify -format '%wx%h %m' g.jpg" << "^32x48 JPEG$" << false;
        QTest::newRow("16-bit PGM") << "convert deep.png -colorspace gray -depth 16 f.pgm" << "f.pgm" << turnAndSave
                                    << saved << "identify -format '%wx%h %z' f.pgm" << "^32x48 16$" << false;
        QTest::newRow("PBM") << "convert a.png -monochrome f.pbm" << "f.pbm" << turnAndSave << saved
                             << "identify -format '%wx%h' f.pbm" << "^32x48$" << false;
        QTest::newRow("XPM") << "convert a.png -colors 16 f.xpm" << "f.xpm" << turnAndSave << saved
                             << "identify -format '%wx%h' f.xpm" << "^32x48$" << false;
        QTest::newRow("XBM") << "convert a.png -monochrome f.xbm" << "f.xbm" << turnAndSave << saved
                             << "identify -format '%wx%h' f.xbm" << "^32x48$" << false;
        QTest::newRow("WBMP of a side over 128")
            << "convert a.png -resize '640x427!' -monochrome f.wbmp" << "f.wbmp" << turnAndSave << saved
            << "identify -format '%wx%h' f.wbmp" << "^427x640$" << false;
        QTest::newRow("BMP of 5-6-5 fields")
            << "convert a.png -define bmp:subtype=RGB565 f.bmp" << "f.bmp" << turnAndSave << saved
            << "identify -format '%wx%h ' f.bmp; od -An -tu2 -j28 -N2 f.bmp" << "^32x48\\s+16$" << false;
        QTest::newRow("10-bit HEIC, rescaled")
            << "heif-enc -q 90 -b 10 deep.png -o f.heic >/dev/null" << "f.heic"
            << QStringList{"resize:96x64", "save"} << saved
            << "heif-convert f.heic out.png >/dev/null && identify -format '%wx%h %z' out.png" << "^96x64 16$"
            << false;
        QTest::newRow("HEIC with a motion photo's video box after its picture")
            << "heif-enc -q 60 a.png -o f.heic >/dev/null && printf '\\0\\0\\0\\20mpvdVIDEOVID' >> f.heic" << "f.heic"
            << turnAndSave << "^error: File saved\\. The picture was encoded again\\.$"
            << "heif-info f.heic | grep -o 'image: [0-9x]*'; grep -a -c VIDEOVID f.heic" << "^image: 32x48\\s+1$"
            << false;
        QTest::newRow("AVIF sequence of 3 frames")
            << "avifenc -s 10 a.png a.png a.png f.avif >/dev/null" << "f.avif" << turnAndSave
            << "^error: Cannot save f\\.avif: it holds 3 frames, which cannot be written back in its format\\..*$"
            << "" << "" << true;
        QTest::newRow("ICO whose directory claims 65535 sizes, cropped")
            << "convert s32.png -define icon:auto-resize=16,32,48 f.ico && "
               "printf '\\377\\377' | dd of=f.ico bs=1 seek=4 conv=notrunc 2>/dev/null"
            << "f.ico" << QStringList{"crop:0,0,10,10", "save"}
            << "^error: Cannot save f\\.ico: it holds 3 icon sizes.*$"
            << "" << "" << true;
        QTest::newRow("cursor of one size, rescaled")
            << "icotool -c --cursor -X 3 -Y 4 -o f.cur s32.png" << "f.cur" << QStringList{"resize:16x16", "save"}
            << "^error: Cannot save f\\.cur: .*hotspot cannot be placed after a rescale.*$" << "" << "" << true;
    }
    void everyPartKeptNamedOrRefused()
    {
        QFETCH(QString, make);
        QFETCH(QString, file);
        QFETCH(QStringList, commands);
        QFETCH(QString, message);
        QFETCH(QString, check);
        QFETCH(QString, checked);
        QFETCH(bool, unchanged);
        ScopedSettings settings;
        const QString folder = m_dir.filePath(QStringLiteral("f%1").arg(++m_serial));
        QVERIFY(QDir().mkpath(folder));
        const QImage picture = Fixtures::patternImage(48, 32);
        QVERIFY(picture.save(folder + QStringLiteral("/a.png")));
        QImage alpha = picture.convertToFormat(QImage::Format_ARGB32);
        alpha.setPixel(3, 3, qRgba(10, 20, 30, 40));
        QVERIFY(alpha.save(folder + QStringLiteral("/alpha.png")));
        QVERIFY(alpha.scaled(32, 32).save(folder + QStringLiteral("/s32.png")));
        QVERIFY(picture.convertToFormat(QImage::Format_RGBX64).save(folder + QStringLiteral("/deep.png")));
        QCOMPARE(shellOutput(folder, make + QStringLiteral(" && rm a.png alpha.png s32.png deep.png")), QString());
        const QString path = folder + QLatin1Char('/') + file;
        const QByteArray before = Fixtures::readFile(path);
        QVERIFY(!before.isEmpty());

        Controllers controllers;
        QVERIFY(controllers.show(folder, QStringLiteral("open:") + file));
        for (const QString &command : std::as_const(commands))
            controllers.runSave(command, folder);
        const QString said = controllers.prompts.messageText();
        QVERIFY2(QRegularExpression(message).match(said).hasMatch(), qPrintable(said));
        if (unchanged) {
            QCOMPARE(Fixtures::readFile(path), before);
            return;
        }
        const QString output = shellOutput(folder, check);
        QVERIFY2(QRegularExpression(checked).match(output).hasMatch(), qPrintable(output));
    }
};

LUMENO_TEST(EveryPartSaveTest)
#include "everypartsavetest.moc"
