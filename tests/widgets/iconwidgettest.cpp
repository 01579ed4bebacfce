/*
 * Tests the icon loader and the icon widget. For the loader it checks that the normal picture or
 * its doubled twin is picked for a given screen ratio, that a picture with no twin is used as it
 * is, that the result matches the placeholder loader, and that a missing file gives a null pixmap.
 * For the widget it checks that the picture is painted in the scheme's icon colour, centred and
 * shifted by an offset, half transparent when disabled, and retinted only after a change
 * notification. Rendered images are reduced by inkOf to their inked bounds, peak alpha and opaque
 * colours, and each painting test creates a ScopedSettings before its widget.
 */
#include "core/highdensitypixmap.h"
#include "common/fixtures.h"
#include "widgets/iconloader.h"
#include "widgets/iconwidget.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Resource picture used by several tests; the rows of choosesThePictureForTheScreen expect it 16
// px wide and its high-resolution twin 32 px wide.
const QString folderIcon = QStringLiteral(":/res/icons/common/menuitem/folder16.png");

// The smallest rectangle that holds every pixel with some alpha, and the highest alpha in it.
struct Ink {
    // Starts as a null QRect, and uniting a null rect with a pixel rect gives that pixel rect, so
    // an image without ink leaves it null.
    QRect bounds;
    // Stays 0 when no pixel has any alpha, which missingPathPaintsNoPicture relies on.
    int maxAlpha = 0;
    // RGB of fully opaque pixels only, with alpha masked off, so partly blended edge pixels add no
    // stray colours.
    QSet<QRgb> colours;
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    // Converting to plain ARGB32 makes qAlpha and the colour channels read unpremultiplied,
    // whatever format the caller rendered in.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            // Growing by 1x1 rects: a 10 px square painted at (8, 8) ends as QRect(8, 8, 10, 10).
            ink.bounds |= QRect(x, y, 1, 1);
            ink.maxAlpha = qMax(ink.maxAlpha, qAlpha(pixel));
            if (qAlpha(pixel) == 255)
                ink.colours.insert(pixel & 0xffffff);
        }
    }
    return ink;
}

// What the widget paints, on a transparent background.
QImage paint(QWidget &widget)
{
    return Fixtures::rendered(widget, QImage::Format_ARGB32_Premultiplied);
}

bool writePicture(const QString &path, int size, QColor colour)
{
    // Returns the result of save(), so callers can QVERIFY that the one-colour square was written.
    return Fixtures::solidImage(size, size, colour, QImage::Format_ARGB32).save(path);
}

} // namespace

class IconWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesThePictureForTheScreen_data()
    {
        // The screen ratio goes in; the expected flag, pixmap ratio and width in pixels come out.
        QTest::addColumn<qreal>("screenRatio");
        QTest::addColumn<bool>("highResolution");
        QTest::addColumn<qreal>("pixmapRatio");
        QTest::addColumn<int>("pixels");

        // Ratios up to 1.0009 count as normal density, keep the screen ratio as the pixmap ratio
        // and use the 16 px picture. From 1.001 the 32 px twin is taken: up to 1.998 the ratio is
        // reported as 2.0, while 1.999 and above keep the screen ratio itself.
        QTest::newRow("1.0") << 1.0 << false << 1.0 << 16;
        QTest::newRow("1.0009") << 1.0009 << false << 1.0009 << 16;
        QTest::newRow("1.001") << 1.001 << true << 2.0 << 32;
        QTest::newRow("1.25") << 1.25 << true << 2.0 << 32;
        QTest::newRow("1.998") << 1.998 << true << 2.0 << 32;
        QTest::newRow("1.999") << 1.999 << true << 1.999 << 32;
        QTest::newRow("2.0") << 2.0 << true << 2.0 << 32;
        QTest::newRow("3.0") << 3.0 << true << 3.0 << 32;
    }
    void choosesThePictureForTheScreen()
    {
        QFETCH(qreal, screenRatio);
        QFETCH(bool, highResolution);
        QFETCH(qreal, pixmapRatio);
        QFETCH(int, pixels);

        const LoadedIcon icon = IconLoader::load(folderIcon, screenRatio);
        QVERIFY(!icon.pixmap.isNull());
        QCOMPARE(icon.highResolution, highResolution);
        QCOMPARE(icon.pixmapRatio, pixmapRatio);
        QCOMPARE(icon.pixmap.width(), pixels);
        // Only a high-resolution pick carries its ratio on the pixmap; a normal pick stays at 1.0
        // even when pixmapRatio is 1.0009.
        QCOMPARE(icon.pixmap.devicePixelRatio(), highResolution ? pixmapRatio : 1.0);
    }

    void fallsBackToThePictureWithoutATwin()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A folder with a dot, so a twin name built at the wrong dot would point elsewhere.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("icons.v2")));
        // single.png gets no @2x sibling, while paired.png gets a 32 px one next to it.
        const QString single = dir.filePath(QStringLiteral("icons.v2/single.png"));
        QVERIFY(writePicture(single, 16, Qt::white));
        const QString paired = dir.filePath(QStringLiteral("icons.v2/paired.png"));
        QVERIFY(writePicture(paired, 16, Qt::white));
        QVERIFY(writePicture(dir.filePath(QStringLiteral("icons.v2/paired@2x.png")), 32, Qt::white));

        // At ratio 2.0 a picture without a twin loads as the plain 16 px picture and is flagged
        // normal.
        const LoadedIcon fallback = IconLoader::load(single, 2.0);
        QVERIFY(!fallback.pixmap.isNull());
        QVERIFY(!fallback.highResolution);
        QCOMPARE(fallback.pixmap.width(), 16);
        QCOMPARE(fallback.pixmap.devicePixelRatio(), 1.0);

        // The twin beside paired.png is found despite the dot in the folder name.
        const LoadedIcon twin = IconLoader::load(paired, 2.0);
        QVERIFY(twin.highResolution);
        QCOMPARE(twin.pixmap.width(), 32);
    }

    // Icon widgets and thumbnail placeholders pick the same picture for the same screen.
    void iconsAndPlaceholdersPickAlike_data()
    {
        QTest::addColumn<qreal>("screenRatio");
        QTest::newRow("1.0") << 1.0;
        QTest::newRow("1.0009") << 1.0009;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.999") << 1.999;
        QTest::newRow("3.0") << 3.0;
    }
    void iconsAndPlaceholdersPickAlike()
    {
        QFETCH(qreal, screenRatio);
        // Both loaders read the same resource, and size, ratio and pixels are compared, so they
        // agree for every ratio in the rows.
        const QString path = QStringLiteral(":/res/icons/common/other/loading72.png");
        const LoadedIcon icon = IconLoader::load(path, screenRatio);
        const QPixmap placeholder = HighDensityPixmap::load(path, screenRatio).pixmap;
        QVERIFY(!icon.pixmap.isNull());
        QCOMPARE(placeholder.size(), icon.pixmap.size());
        QCOMPARE(placeholder.devicePixelRatio(), icon.pixmap.devicePixelRatio());
        QCOMPARE(placeholder.toImage(), icon.pixmap.toImage());
    }

    void missingPictureLoadsNothing_data()
    {
        QTest::addColumn<qreal>("screenRatio");
        QTest::newRow("1.0") << 1.0;
        QTest::newRow("2.0") << 2.0;
    }
    void missingPictureLoadsNothing()
    {
        QFETCH(qreal, screenRatio);
        // A path with no picture behind it gives a null pixmap that isn't flagged high resolution,
        // at either ratio.
        const LoadedIcon icon = IconLoader::load(QStringLiteral(":/res/icons/common/menuitem/none16.png"), screenRatio);
        QVERIFY(icon.pixmap.isNull());
        QVERIFY(!icon.highResolution);
    }

    void paintsTheTintedPictureCentred_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("centred") << QPoint(0, 0);
        QTest::newRow("offset") << QPoint(3, -2);
    }
    void paintsTheTintedPictureCentred()
    {
        QFETCH(QPoint, offset);
        ScopedSettings settings;
        // A preset scheme whose icons colour is the tint expected below.
        const ThemeColors colours = ThemePresets::colors(1);
        settings->setColorScheme(colours);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("square.png"));
        QVERIFY(writePicture(path, 10, Qt::white));
        IconWidget icon;
        // A 26x26 widget and a 10 px picture give (26 - 10) / 2 = 8, so centred ink starts at (8,
        // 8); the offset (3, -2) moves it to (11, 6).
        icon.resize(26, 26);
        icon.setIconPath(path);
        icon.setIconOffset(offset.x(), offset.y());
        const Ink ink = inkOf(paint(icon));
        QCOMPARE(ink.bounds, QRect(QPoint(8, 8) + offset, QSize(10, 10)));
        // Every opaque pixel has the scheme's icon colour, so the white picture was tinted
        // throughout.
        QCOMPARE(ink.colours, QSet<QRgb>{colours.icons.rgb() & 0xffffff});
    }

    void disabledIconIsHalfTransparent()
    {
        ScopedSettings settings;
        IconWidget icon;
        icon.resize(26, 26);
        icon.setIconPath(folderIcon);
        QCOMPARE(inkOf(paint(icon)).maxAlpha, 255);
        icon.setEnabled(false);
        const int alpha = inkOf(paint(icon)).maxAlpha;
        // Half of 255 is 127.5; the range allows for rounding in the blend.
        QVERIFY2(alpha >= 126 && alpha <= 129, qPrintable(QString::number(alpha)));
    }

    void missingPathPaintsNoPicture()
    {
        ScopedSettings settings;
        IconWidget icon;
        icon.resize(26, 26);
        icon.setIconPath(folderIcon);
        // Replacing a loaded path with a missing one clears the picture instead of keeping the old
        // one.
        icon.setIconPath(QStringLiteral("/no/such/icon.png"));
        QCOMPARE(inkOf(paint(icon)).maxAlpha, 0);
        // Only the style-sheet background.
        icon.setStyleSheet(QStringLiteral("IconWidget { background-color: #102030; }"));
        const Ink ink = inkOf(paint(icon));
        // The background colour is then the only opaque colour painted.
        QCOMPARE(ink.colours, QSet<QRgb>{0x102030});
    }

    void tintFollowsTheColourScheme()
    {
        ScopedSettings settings;
        settings->setColorScheme(ThemePresets::colors(1));
        IconWidget icon;
        icon.resize(26, 26);
        icon.setIconPath(folderIcon);

        ThemeColors changed = ThemePresets::colors(1);
        changed.icons = QColor(200, 10, 40);
        settings->setColorScheme(changed);
        // Changing the scheme alone doesn't retint the widget; only the notification sent next
        // does.
        QVERIFY(!inkOf(paint(icon)).colours.contains(changed.icons.rgb() & 0xffffff));
        settings->sendChangeNotification();
        QCOMPARE(inkOf(paint(icon)).colours, QSet<QRgb>{changed.icons.rgb() & 0xffffff});
    }
};

LUMENO_TEST(IconWidgetTest)
#include "iconwidgettest.moc"
