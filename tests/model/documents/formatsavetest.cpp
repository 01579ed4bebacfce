/*
 * Builds files of many formats with outside tools, opens each as a document, turns it a quarter
 * and saves it over itself, then checks what came of it. Before the save it reads what the file
 * holds through FormatKeeping::holdingsOf. After a save that succeeds, those holdings read again
 * must match, the reread picture must have the turned size and, for rows marked lossless, every
 * pixel must match. A save that is refused must name in its shortfall something the file held and
 * leave its bytes unchanged. The settings scope spans the whole test case, while each row works in
 * a fresh temporary folder.
 */
#include "common/documentedits.h"
#include "common/fixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/save/formatkeeping.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Compares the seven fields the test checks, one by one; if any one differs, the saved file counts
// as having lost something.
bool sameHoldings(const FormatKeeping::Holdings &a, const FormatKeeping::Holdings &b)
{
    return a.pages == b.pages && a.sizes == b.sizes && a.images == b.images && a.bitsPerSample == b.bitsPerSample
           && a.cmyk == b.cmyk && a.alpha == b.alpha && a.ownCompression == b.ownCompression;
}

// Spells out the same seven fields so a failed comparison can show the held and the kept values
// side by side.
QString described(const FormatKeeping::Holdings &held)
{
    return QStringLiteral("%1 pages, %2 sizes, %3 images, %4 bits, cmyk %5, alpha %6, own compression %7")
        .arg(held.pages)
        .arg(held.sizes)
        .arg(held.images)
        .arg(held.bitsPerSample)
        .arg(held.cmyk)
        .arg(held.alpha)
        .arg(held.ownCompression);
}

} // namespace

// Every kind of file a save writes back, turned and saved over itself through the document: the
// file then holds all it held (its pages, sizes, images, depth, inks, transparency and
// compression, as the file itself says), with the picture shown turned and, where the format is
// lossless, every pixel as it was; or the save is refused, names what it could not keep and
// leaves the file byte for byte as it was.
class FormatSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Made in initTestCase and reset in cleanupTestCase, so the one settings scope covers the
    // saves of every row.
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    // Each row gives the tool and its arguments, the file the tool writes (the one that is then
    // opened and saved), and whether pixels are compared after the save.
    void turnedAndSaved_data()
    {
        // How the file is made: the tool and its arguments (names with a dot are in the test's
        // folder, where "a.png", "b.png", "alpha.png", "deep.png" and "s16.png" ... "s48.png" are).
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("lossless");
        const QStringList pages{"a.png", "b.png", "a.png"};
        // QStringList(pages) copies the list before appending, so this row's TIFF gets three
        // pages: a, b and a again.
        QTest::newRow("TIFF, 3 pages, LZW") << "convert" << (QStringList(pages) << "-compress" << "lzw" << "f.tif")
                                            << "f.tif" << true;
        QTest::newRow("TIFF, 2 pages, Deflate") << "convert" << QStringList{"a.png", "b.png", "-compress", "zip", "f.tif"}
                                                << "f.tif" << true;
        QTest::newRow("TIFF, 2 pages, JPEG") << "convert" << QStringList{"a.png", "b.png", "-compress", "jpeg", "f.tif"}
                                             << "f.tif" << false;
        QTest::newRow("TIFF, 2 pages, Group 4")
            << "convert" << QStringList{"a.png", "b.png", "-monochrome", "-compress", "group4", "f.tif"} << "f.tif" << true;
        QTest::newRow("TIFF, 1 bit, Group 4") << "convert" << QStringList{"a.png", "-monochrome", "-compress", "group4", "f.tif"}
                                              << "f.tif" << true;
        QTest::newRow("TIFF, CMYK") << "convert" << QStringList{"a.png", "-colorspace", "cmyk", "-compress", "lzw", "f.tif"}
                                    << "f.tif" << false;
        // A row marked false is still checked for its holdings and its size, but its pixels are
        // not compared.
        QTest::newRow("TIFF, 16 bits") << "convert" << QStringList{"deep.png", "-compress", "none", "f.tif"} << "f.tif" << false;
        QTest::newRow("PNG, 16 bits") << "convert" << QStringList{"deep.png", "f.png"} << "f.png" << true;
        QTest::newRow("WebP, lossless") << "cwebp" << QStringList{"-quiet", "-lossless", "alpha.png", "-o", "f.webp"}
                                        << "f.webp" << true;
        QTest::newRow("WebP, lossy") << "cwebp" << QStringList{"-quiet", "-q", "80", "a.png", "-o", "f.webp"} << "f.webp"
                                     << false;
        QTest::newRow("BMP, alpha") << "convert" << QStringList{"alpha.png", "f.bmp"} << "f.bmp" << true;
        QTest::newRow("ICO, 3 sizes") << "icotool" << QStringList{"-c", "-o", "f.ico", "s16.png", "s32.png", "s48.png"}
                                      << "f.ico" << true;
        QTest::newRow("CUR, 2 sizes") << "icotool"
                                      << QStringList{"-c", "--cursor", "--hotspot-x=3", "--hotspot-y=5", "-o", "f.cur",
                                                     "s32.png", "s48.png"}
                                      << "f.cur" << true;
        QTest::newRow("ICNS, 2 sizes") << "png2icns" << QStringList{"f.icns", "s16.png", "s32.png"} << "f.icns" << true;
        QTest::newRow("HEIC, 2 images") << "heif-enc" << QStringList{"-q", "60", "a.png", "b.png", "-o", "f.heic"}
                                        << "f.heic" << false;
        QTest::newRow("HEIC, 10 bits") << "heif-enc" << QStringList{"-q", "60", "-b", "10", "deep.png", "-o", "f.heic"}
                                       << "f.heic" << false;
        QTest::newRow("AVIF, 10 bits") << "avifenc" << QStringList{"-d", "10", "-s", "10", "deep.png", "f.avif"} << "f.avif"
                                       << false;
        QTest::newRow("AVIF, 2 images") << "heif-enc" << QStringList{"-A", "-q", "60", "a.png", "b.png", "-o", "f.avif"}
                                        << "f.avif" << false;
        QTest::newRow("PNG, 1 bit") << "convert" << QStringList{"a.png", "-monochrome", "f.png"} << "f.png" << true;
        QTest::newRow("PNG, palette") << "convert" << QStringList{"a.png", "-colors", "16", "-type", "Palette", "f.png"} << "f.png" << true;
        QTest::newRow("PNG, grey") << "convert" << QStringList{"a.png", "-colorspace", "gray", "f.png"} << "f.png" << true;
        QTest::newRow("PBM") << "convert" << QStringList{"a.png", "-monochrome", "f.pbm"} << "f.pbm" << true;
        QTest::newRow("PGM") << "convert" << QStringList{"a.png", "-colorspace", "gray", "f.pgm"} << "f.pgm" << true;
        QTest::newRow("PPM") << "convert" << QStringList{"a.png", "f.ppm"} << "f.ppm" << true;
        QTest::newRow("XPM") << "convert" << QStringList{"a.png", "-colors", "16", "f.xpm"} << "f.xpm" << true;
        QTest::newRow("XBM") << "convert" << QStringList{"a.png", "-monochrome", "f.xbm"} << "f.xbm" << true;
        QTest::newRow("JPEG, grey") << "convert" << QStringList{"a.png", "-colorspace", "gray", "f.jpg"} << "f.jpg" << false;
    }
    void turnedAndSaved()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(bool, lossless);
        // Replacing the pointer deletes the previous row's folder, so files from one row never
        // show up in the next.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        const auto path = [&](const QString &name) { return m_dir->filePath(name); };
        const QImage picture = Fixtures::patternImage(48, 32);
        QVERIFY(picture.save(path("a.png")));
        QVERIFY(Fixtures::patternImage(40, 36).save(path("b.png")));
        // A copy of the same pattern at 16 bits per sample, for the rows that need a deep source.
        QVERIFY(picture.convertToFormat(QImage::Format_RGBX64).save(path("deep.png")));
        QImage alpha = picture.convertToFormat(QImage::Format_ARGB32);
        // One translucent pixel gives alpha.png real transparency, and the s16, s32 and s48 icons
        // are scaled from it.
        alpha.setPixel(3, 3, qRgba(10, 20, 30, 40));
        QVERIFY(alpha.save(path("alpha.png")));
        for (int side : {16, 32, 48})
            QVERIFY(alpha.scaled(side, side).save(path(QStringLiteral("s%1.png").arg(side))));
        QStringList made;
        for (const QString &argument : std::as_const(arguments))
            made << (argument.contains(QLatin1Char('.')) && !argument.startsWith(QLatin1Char('-')) ? path(argument) : argument);
        QVERIFY(Fixtures::runTool(tool, made));

        const QString target = path(file);
        const QByteArray before = Fixtures::readFile(target);
        // The format comes from the suffix, for example "tif" for f.tif, and is used to read the
        // holdings both before and after the save.
        const QByteArray format = QFileInfo(target).suffix().toLatin1();
        const FormatKeeping::Holdings held = FormatKeeping::holdingsOf(before, format);
        auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(target));
        QVERIFY(document);
        const std::shared_ptr<const QImage> shown = document->currentImage();
        QVERIFY(shown && !shown->isNull());
        // The expected picture is the shown one turned 90 degrees: a 48 x 32 picture becomes 32 x
        // 48. Converting it to ARGB32 makes its pixels comparable with the reread picture, which
        // is converted the same way.
        const QImage expected = shown->transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_ARGB32);
        const DocumentEdits::Edit turn = DocumentEdits::named(QStringLiteral("turn"));
        // The named "turn" edit makes the new picture from the one shown; its step goes with it
        // into the document.
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(turn.operation(shown)), turn.step));

        if (!document->save()) {
            // Refused: named, and nothing of the file touched.
            const MetadataShortfall shortfall = document->lastSaveShortfall();
            // A refusal has to give a reason, either something it could not keep or a source that
            // is too large.
            QVERIFY2(shortfall.unkept || shortfall.sourceTooLarge, "refused without naming what");
            // The unkept flags must overlap what the file itself held, so a refusal that gives
            // only sourceTooLarge, or names something the file never held, fails here.
            QVERIFY(FormatKeeping::heldsOf(held) & shortfall.unkept);
            // Compares byte for byte with what was read before the save.
            QCOMPARE(Fixtures::readFile(target), before);
            return;
        }
        const QByteArray after = Fixtures::readFile(target);
        const FormatKeeping::Holdings kept = FormatKeeping::holdingsOf(after, format);
        // On failure the message reads as the held holdings, then "became", then the kept ones.
        QVERIFY2(sameHoldings(kept, held), qPrintable(described(held) + QStringLiteral(" became ") + described(kept)));
        auto saved = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(target));
        QVERIFY(saved);
        const std::shared_ptr<const QImage> reread = saved->currentImage();
        QVERIFY(reread && !reread->isNull());
        // Size is checked for every row, lossy ones included.
        QCOMPARE(reread->size(), expected.size());
        // Pixel by pixel: the colour space a reader gives the saved file (a PNG's gamma) is no
        // change of the pixels.
        if (lossless) {
            // The loop stops at the first pixel that differs and reports its position and both
            // values as eight hex digits.
            const QImage got = reread->convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < got.height(); ++y) {
                for (int x = 0; x < got.width(); ++x) {
                    if (got.pixel(x, y) != expected.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 for %4").arg(x).arg(y).arg(got.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16)));
                }
            }
        }
    }
};

LUMENO_TEST(FormatSaveTest)
#include "formatsavetest.moc"
