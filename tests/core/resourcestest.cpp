/*
 * Checks the compiled-in resources against IconList. Each raster entry must have a 1x picture and
 * an @2x twin of the listed sizes, both with a transparent background, and glyphs must be pure
 * white. Every resource file under the icon roots must be listed and every listed path must exist,
 * and style-sheet references must name listed icons. Further cases check the scalable folder
 * picture's rendering, resource paths without the slash after the colon, and the compiled-in
 * qt.conf.
 */
#include "core/highdensitypixmap.h"
#include "resources/iconlist.h"
#include "common/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Gathers the listed paths, all 1x names, into a set, so duplicate entries collapse.
QSet<QString> listedPaths()
{
    QSet<QString> paths;
    for (const auto &entry : IconList::entries)
        paths.insert(QString::fromLatin1(entry.path));
    return paths;
}

struct AlphaSummary {
    int solid = 0;       // alpha at least one half
    int transparent = 0; // alpha 0
    int offWhite = 0;    // drawn pixels whose colour is not pure white
};

// Converting to unpremultiplied ARGB32 lets each scanline be read as QRgb, with colour channels
// not scaled by alpha. A pixel with alpha from 1 to 127 counts as neither solid nor transparent.
AlphaSummary summarize(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    AlphaSummary summary;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            summary.solid += alpha >= 128 ? 1 : 0;
            summary.transparent += alpha == 0 ? 1 : 0;
            if (alpha > 0 && (qRed(pixel) < 250 || qGreen(pixel) < 250 || qBlue(pixel) < 250))
                ++summary.offWhite;
        }
    }
    return summary;
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // Scalable entries have no pixel size or twin and are left out; the Glyph flag turns on the
    // colour check.
    void rasterPictureHasBothResolutions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("glyph");
        for (const auto &entry : IconList::entries) {
            if (entry.kind == IconList::Kind::Scalable)
                continue;
            QTest::newRow(entry.path) << QString::fromLatin1(entry.path) << entry.size
                                      << (entry.kind == IconList::Kind::Glyph);
        }
    }

    void rasterPictureHasBothResolutions()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(bool, glyph);

        // The whole path, folders included, has exactly one dot, so the twin is the name with @2x
        // just before the suffix.
        QCOMPARE(path.count(QLatin1Char('.')), 1);
        const QString twin = HighDensityPixmap::twinPath(path);
        // The twin must be exactly twice the listed side, for example 16 and 32.
        for (const auto &[file, side] : {std::pair(path, size), std::pair(twin, 2 * size)}) {
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file));
            QCOMPARE(image.size(), QSize(side, side));
            QVERIFY2(image.hasAlphaChannel(), qPrintable(file));

            const AlphaSummary summary = summarize(image);
            QVERIFY2(summary.solid > 0, qPrintable(file + QLatin1String(" draws nothing solid")));
            QVERIFY2(summary.transparent > 0, qPrintable(file + QLatin1String(" has no background")));
            if (glyph) // the program tints glyphs through their alpha: any colour is a slip
                QCOMPARE(summary.offWhite, 0);
        }
    }

    void compiledInPicturesAreAllListed()
    {
        const QSet<QString> listed = listedPaths();
        QSet<QString> found;
        for (const QString &root : {QStringLiteral(":/res/icons"), QStringLiteral(":/icons")}) {
            // Both roots are walked recursively, and turning @2x. into . folds each twin onto its
            // 1x entry. Any file absent from the list fails here, and the final set comparison
            // fails for a listed path that no file backs.
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QString path = it.next();
                path.replace(QLatin1String("@2x."), QLatin1String("."));
                QVERIFY2(listed.contains(path), qPrintable(path + QLatin1String(" is not listed")));
                found.insert(path);
            }
        }
        QCOMPARE(found, listed);
    }

    void folderPictureRendersAtThumbnailSize()
    {
        const QString path = QStringLiteral(":/res/icons/common/other/folder32-scalable.svg");
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(32, 32));

        // The folder grid draws it at 90 % of a 200-pixel cell in whole multiples of its size.
        const int factor = int(200 * 0.9f / renderer.defaultSize().width());
        // 200 * 0.9 = 180 over the 32-pixel default gives 5.625, truncated to 5, so the picture is
        // drawn into a 160x160 image.
        QCOMPARE(factor, 5);
        QImage image(renderer.defaultSize() * factor, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        QCOMPARE(qAlpha(image.pixel(80, 100)), 255); // body of the folder
        QCOMPARE(qAlpha(image.pixel(40, 30)), 255);  // the tab
        QCOMPARE(qAlpha(image.pixel(120, 30)), 0);   // beside the tab
        QCOMPARE(qAlpha(image.pixel(80, 57)), 0);    // the gap above the front flap
        // Every drawn pixel of the folder is pure white.
        QCOMPARE(summarize(image).offWhite, 0);
    }

    void pathWithoutLeadingSlashNamesTheSameResource_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("panel button") << QStringLiteral(":res/icons/common/buttons/panel/info20.png");
        QTest::newRow("video control")
            << QStringLiteral(":res/icons/common/buttons/videocontrols/pause24.png");
        QTest::newRow("high density twin") << QStringLiteral(":res/icons/common/overlay/edit16@2x.png");
    }

    void pathWithoutLeadingSlashNamesTheSameResource()
    {
        QFETCH(QString, path);
        // mid(1) drops the colon, so :res/x becomes :/res/x. Both forms must exist and load
        // identical images.
        const QString absolute = QLatin1String(":/") + path.mid(1);
        QVERIFY(QFile::exists(absolute));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QImage(path), QImage(absolute));
    }

    void styleSheetImagesExist()
    {
        QFile file(QStringLiteral(":/res/styles/style-template.qss"));
        // The template is compiled into the core like the icons: without it nothing is checked.
        QVERIFY2(file.open(QIODevice::ReadOnly), "no style-sheet template is compiled in");
        // The %icontheme% placeholder is filled with light before scanning.
        const QString text = QString::fromLatin1(file.readAll())
                                 .replace(QLatin1String("%icontheme%"), QLatin1String("light"));
        const QSet<QString> listed = listedPaths();
        // A reference runs from :/res/icons or :res/icons up to whitespace, a quote, a parenthesis
        // or a semicolon. A missing slash is inserted after the colon before the list lookup.
        static const QRegularExpression reference(QStringLiteral(":/?res/icons/[^\\s\"'();]+"));
        int count = 0;
        for (auto it = reference.globalMatch(text); it.hasNext(); ++count) {
            QString path = it.next().captured();
            if (!path.startsWith(QLatin1String(":/")))
                path.insert(1, QLatin1Char('/'));
            QVERIFY2(listed.contains(path), qPrintable(path + QLatin1String(" is not listed")));
        }
        // count rises with each match in the loop header, so this fails when the regular
        // expression found no reference at all.
        QVERIFY(count > 0);
    }

    void qtConfigurationKeepsInstalledPaths()
    {
        const QString path = QStringLiteral(":/qt/etc/qt.conf");
        QVERIFY(QFile::exists(path));
        const QSettings conf(path, QSettings::IniFormat);
        QCOMPARE(conf.value(QStringLiteral("Platforms/WindowsArguments")).toString(),
                 QStringLiteral("fontengine=freetype"));
        // Besides the Windows platform arguments, the file must have no [Paths] group.
        QVERIFY(!conf.childGroups().contains(QStringLiteral("Paths")));

        // A configuration that moved Qt's paths would lose the installed image plugins.
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
        QVERIFY2(plugins.exists(QStringLiteral("imageformats")), qPrintable(plugins.path()));
        // The webp reader must be available, which needs the installed image-format plugins.
        QVERIFY(QImageReader::supportedImageFormats().contains("webp"));
    }
};

LUMENO_TEST(ResourcesTest)
#include "resourcestest.moc"
