#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "core/settings.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {

enum class File { Options, State };

// One key of the store: where it lives, what the getter gives with no files, a different value
// to store, and the typed accessors as QVariant functions so one table drives every test.
struct Option {
    const char *key;
    File file;
    bool fixed;
    QVariant defaultValue;
    QVariant other;
    std::function<QVariant(const Settings *)> get;
    std::function<void(Settings *, const QVariant &)> set;
};

#define ACCESSORS(getter, setter, Type)                                                            \
    [](const Settings *s) { return QVariant::fromValue<Type>(s->getter()); },                      \
        [](Settings *s, const QVariant &v) { s->setter(v.value<Type>()); }

// The enum-typed accessors, driven by the stored numbers: values outside the named ones are
// valid values of these types and must pass through unchanged to the store's rules.
#define ENUM_ACCESSORS(getter, setter, Enum)                                                       \
    [](const Settings *s) { return QVariant::fromValue<int>(int(s->getter())); },                  \
        [](Settings *s, const QVariant &v) { s->setter(static_cast<Enum>(v.value<int>())); }

const std::vector<Option> &options()
{
    const File O = File::Options;
    const File S = File::State;
    static const std::vector<Option> list = {
        {"videoPlayback", O, true, true, false, ACCESSORS(videoPlayback, setVideoPlayback, bool)},
        {"useSystemColorScheme", O, false, false, true,
         ACCESSORS(useSystemColorScheme, setUseSystemColorScheme, bool)},
        {"backgroundOpacity", O, false, qreal(1.0), qreal(0.25),
         ACCESSORS(backgroundOpacity, setBackgroundOpacity, qreal)},
        {"blurBackground", O, true, false, true, ACCESSORS(blurBackground, setBlurBackground, bool)},
        {"sortingMode", O, false, 0, 3, ENUM_ACCESSORS(sortingMode, setSortingMode, SortingMode)},
        {"playVideoSounds", O, true, true, false, ACCESSORS(playVideoSounds, setPlayVideoSounds, bool)},
        {"folderViewMode", O, false, 1, 0, ENUM_ACCESSORS(folderViewMode, setFolderViewMode, FolderViewMode)},
        {"usePreloader", O, true, true, false, ACCESSORS(usePreloader, setUsePreloader, bool)},
        {"keepFitMode", O, false, false, true, ACCESSORS(keepFitMode, setKeepFitMode, bool)},
        {"openInFullscreen", O, false, false, true, ACCESSORS(openInFullscreen, setOpenInFullscreen, bool)},
        {"panelEnabled", O, true, true, false, ACCESSORS(panelEnabled, setPanelEnabled, bool)},
        {"panelFullscreenOnly", O, true, false, true,
         ACCESSORS(panelFullscreenOnly, setPanelFullscreenOnly, bool)},
        {"panelPosition", O, true, 1, 0, ENUM_ACCESSORS(panelPosition, setPanelPosition, PanelHPosition)},
        {"defaultFitMode", O, true, 0, 2, ENUM_ACCESSORS(defaultFitMode, setDefaultFitMode, IVImageFitMode)},
        {"loopSlideshow", O, false, false, true, ACCESSORS(loopSlideshow, setLoopSlideshow, bool)},
        {"squareThumbnails", O, true, false, true, ACCESSORS(squareThumbnails, setSquareThumbnails, bool)},
        {"drawTransparencyGrid", O, false, false, true,
         ACCESSORS(drawTransparencyGrid, setDrawTransparencyGrid, bool)},
        {"enableSmoothScroll", O, true, true, false,
         ACCESSORS(enableSmoothScroll, setEnableSmoothScroll, bool)},
        {"thumbnailCache", O, true, true, false, ACCESSORS(thumbnailCache, setThumbnailCache, bool)},
        {"slideshowInterval", O, false, 3000, 5000, ACCESSORS(slideshowInterval, setSlideshowInterval, int)},
        {"thumbnailerThreads", O, true, 4, 2, ACCESSORS(thumbnailerThreads, setThumbnailerThreads, int)},
        {"smoothUpscaling", O, true, true, false, ACCESSORS(smoothUpscaling, setSmoothUpscaling, bool)},
        {"folderViewIconSize", O, false, 120, 200, ACCESSORS(folderViewIconSize, setFolderViewIconSize, int)},
        {"expandImage", O, false, false, true, ACCESSORS(expandImage, setExpandImage, bool)},
        {"expandLimit", O, false, 2, 4, ACCESSORS(expandLimit, setExpandLimit, int)},
        {"wheelZoom", O, false, true, false, ACCESSORS(wheelZoom, setWheelZoom, bool)},
        {"JPEGSaveQuality", O, true, 95, 50, ACCESSORS(jpegSaveQuality, setJpegSaveQuality, int)},
        {"scalingFilter", O, false, 1, 0, ENUM_ACCESSORS(scalingFilter, setScalingFilter, IVScalingFilter)},
        {"smoothAnimatedImages", O, true, true, false,
         ACCESSORS(smoothAnimatedImages, setSmoothAnimatedImages, bool)},
        {"infoBarFullscreen", O, true, true, false, ACCESSORS(infoBarFullscreen, setInfoBarFullscreen, bool)},
        {"infoBarWindowed", O, true, false, true, ACCESSORS(infoBarWindowed, setInfoBarWindowed, bool)},
        {"windowTitleExtendedInfo", O, false, true, false,
         ACCESSORS(windowTitleExtendedInfo, setWindowTitleExtendedInfo, bool)},
        {"useOpenGL", O, true, false, true, ACCESSORS(useOpenGL, setUseOpenGL, bool)},
        {"showSaveOverlay", O, true, true, false, ACCESSORS(showSaveOverlay, setShowSaveOverlay, bool)},
        {"confirmDelete", O, true, true, false, ACCESSORS(confirmDelete, setConfirmDelete, bool)},
        {"confirmTrash", O, true, true, false, ACCESSORS(confirmTrash, setConfirmTrash, bool)},
        {"zoomStep", O, false, qreal(0.05), qreal(0.1), ACCESSORS(zoomStep, setZoomStep, qreal)},
        {"zoomIndicatorMode", O, true, 2, 0, ACCESSORS(zoomIndicatorMode, setZoomIndicatorMode, int)},
        {"focusPointIn1to1Mode", O, false, 1, 2, ENUM_ACCESSORS(focusPointIn1to1Mode, setFocusPointIn1to1Mode, FocusPointMode)},
        {"defaultCropAction", O, false, 0, 1, ACCESSORS(defaultCropAction, setDefaultCropAction, int)},
        {"imageScrolling", O, true, 1, 0, ACCESSORS(imageScrolling, setImageScrolling, int)},
        {"defaultViewMode", O, true, 1, 0, ACCESSORS(defaultViewMode, setDefaultViewMode, int)},
        {"folderEndAction", O, false, 0, 2, ACCESSORS(folderEndAction, setFolderEndAction, int)},

        {"volume", S, false, 100, 40, ACCESSORS(volume, setVolume, int)},
        {"maximizedWindow", S, false, false, true, ACCESSORS(maximizedWindow, setMaximizedWindow, bool)},
        {"lastDisplay", S, false, 0, 1, ACCESSORS(lastDisplay, setLastDisplay, int)},
        {"windowGeometry", S, false, QRect(100, 100, 900, 600), QRect(10, 20, 640, 480),
         ACCESSORS(windowGeometry, setWindowGeometry, QRect)},
        {"savedPaths", S, false, QStringList(), QStringList{"/a", "/b"},
         ACCESSORS(savedPaths, setSavedPaths, QStringList)},
        // A comma inside a path must survive Qt's comma-separated list form.
        {"bookmarks", S, false, QStringList(), QStringList{"/home/u/Pictures", "/tmp/one, two"},
         ACCESSORS(bookmarks, setBookmarks, QStringList)},
        {"placesPanel", S, false, true, false, ACCESSORS(placesPanel, setPlacesPanel, bool)},
        {"placesPanelBookmarksExpanded", S, false, true, false,
         ACCESSORS(placesPanelBookmarksExpanded, setPlacesPanelBookmarksExpanded, bool)},
        {"placesPanelTreeExpanded", S, true, true, false,
         ACCESSORS(placesPanelTreeExpanded, setPlacesPanelTreeExpanded, bool)},
        {"placesPanelWidth", S, false, 260, 300, ACCESSORS(placesPanelWidth, setPlacesPanelWidth, int)},
        {"printLandscape", S, false, false, true, ACCESSORS(printLandscape, setPrintLandscape, bool)},
        {"printPdfDefault", S, false, false, true, ACCESSORS(printPdfDefault, setPrintPdfDefault, bool)},
        {"printColor", S, false, false, true, ACCESSORS(printColor, setPrintColor, bool)},
        {"printFitToPage", S, false, true, false, ACCESSORS(printFitToPage, setPrintFitToPage, bool)},
        {"lastPrinter", S, false, QString(), QStringLiteral("Office printer"),
         ACCESSORS(lastPrinter, setLastPrinter, QString)},
        {"language", S, false, 0, int(QLocale::German), ACCESSORS(language, setLanguage, int)},
    };
    return list;
}

const Option &option(const QString &key)
{
    for (const Option &o : options()) {
        if (key == QLatin1String(o.key))
            return o;
    }
    qFatal("no option %s", qPrintable(key));
}

QString pathOf(const ScopedSettings &s, File file)
{
    return file == File::Options ? s.optionsFilePath() : s.stateFilePath();
}

// Puts INI text on disk as a user or an older version would have left it, and lets the store
// pick it up.
void writeIni(ScopedSettings &s, File file, const QByteArray &text)
{
    QVERIFY(Fixtures::writeFile(pathOf(s, file), text));
    s->sync();
}

QVariant converted(QVariant value, const QVariant &like)
{
    if (!value.convert(like.metaType()))
        return {};
    return value;
}

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithNoFiles_data()
    {
        QTest::addColumn<QString>("key");
        for (const Option &o : options())
            QTest::newRow(o.key) << QString::fromLatin1(o.key);
    }
    void defaultsWithNoFiles()
    {
        QFETCH(QString, key);
        ScopedSettings s;
        const Option &o = option(key);
        QCOMPARE(o.get(s.get()), o.defaultValue);
    }

    void fixedValues()
    {
        ScopedSettings s;
        QCOMPARE(s->pdfSupport(), true);
        QCOMPARE(s->mainPanelSize(), 80);
    }

    // Every setter writes its own key into its own file, and every key that is not fixed reads
    // back what was written, also after the store has been written out and reopened.
    void settersWriteTheirKey_data() { defaultsWithNoFiles_data(); }
    void settersWriteTheirKey()
    {
        QFETCH(QString, key);
        const Option &o = option(key);
        ScopedSettings s;
        o.set(s.get(), o.other);
        if (!o.fixed)
            QCOMPARE(o.get(s.get()), o.other);
        const QString ownPath = pathOf(s, o.file);
        const QString otherPath = pathOf(s, o.file == File::Options ? File::State : File::Options);
        Settings::destroyInstance();

        QVERIFY(QFileInfo(ownPath).isFile());
        const QSettings own(ownPath, QSettings::IniFormat);
        const QSettings other(otherPath, QSettings::IniFormat);
        QVERIFY(!other.contains(key));
        if (key == QLatin1String("panelPosition"))
            QCOMPARE(own.value(key).toString(), QStringLiteral("top"));
        else
            QCOMPARE(converted(own.value(key), o.other), o.other);
    }

    void fixedOptionsIgnoreStoredValues()
    {
        ScopedSettings s;
        QByteArray optionsText = "[General]\n";
        QByteArray stateText = "[General]\n";
        for (const Option &o : options()) {
            if (!o.fixed)
                continue;
            QByteArray &text = o.file == File::Options ? optionsText : stateText;
            text += QByteArray(o.key) + '=' + o.other.toString().toUtf8() + '\n';
        }
        writeIni(s, File::Options, optionsText);
        writeIni(s, File::State, stateText);
        QCOMPARE(s->blurBackground(), false);
        // The store did pick the file up: the stored text is there, just not used.
        QCOMPARE(QSettings(s.optionsFilePath(), QSettings::IniFormat).value("confirmDelete").toBool(), false);
        for (const Option &o : options()) {
            if (o.fixed)
                QVERIFY2(o.get(s.get()) == o.defaultValue, o.key);
        }
    }

    void rangeRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QVariant>("expected");

        auto row = [](const char *key, const char *stored, const QVariant &expected) {
            QTest::addRow("%s=%s", key, stored) << QString::fromLatin1(key) << QByteArray(stored) << expected;
        };
        row("zoomStep", "0.25", qreal(0.05));
        row("zoomStep", "0.01", qreal(0.05));
        row("zoomStep", "0.2", qreal(0.2));
        row("zoomStep", "0.02", qreal(0.02));
        row("zoomStep", "0.12", qreal(0.12));
        row("zoomStep", "fast", qreal(0.05));
        row("zoomStep", "", qreal(0.05));
        row("zoomStep", "nan", qreal(0.05));
        row("zoomStep", "inf", qreal(0.05));
        row("zoomStep", "-inf", qreal(0.05));
        row("backgroundOpacity", "1.5", qreal(1.0));
        row("backgroundOpacity", "-0.5", qreal(0.0));
        row("backgroundOpacity", "0.4", qreal(0.4));
        row("backgroundOpacity", "opaque", qreal(0.0));
        row("backgroundOpacity", "nan", qreal(0.0));
        row("backgroundOpacity", "inf", qreal(0.0));
        row("backgroundOpacity", "-inf", qreal(0.0));
        row("folderViewMode", "7", 2);
        row("folderViewMode", "-1", 2);
        row("folderViewMode", "0", 0);
        row("folderViewMode", "grid", 0); // a failed conversion gives 0, which is in range
        row("scalingFilter", "5", 1);
        row("scalingFilter", "-1", 1);
        row("scalingFilter", "2", 2);
        row("scalingFilter", "0", 0);
        row("focusPointIn1to1Mode", "5", 1);
        row("focusPointIn1to1Mode", "0", 0);
        row("sortingMode", "9", 0);
        row("sortingMode", "-1", 0);
        row("sortingMode", "5", 5);
        row("sortingMode", "6", 0);
        row("slideshowInterval", "0", 3000);
        row("slideshowInterval", "-200", 3000);
        row("slideshowInterval", "1", 1);
        row("slideshowInterval", "99999999999", 3000); // does not fit an int
        row("slideshowInterval", "4294967297", 3000);
        row("folderViewMode", "4294967297", 0);
        row("volume", "99999999999", 0);
        row("volume", "-7", -7);
        row("defaultCropAction", "2", 0);
        row("defaultCropAction", "-1", 0);
        row("defaultCropAction", "1", 1);
        row("folderEndAction", "3", 0);
        row("folderEndAction", "-1", 0);
        row("folderEndAction", "2", 2);
        row("windowGeometry", "@Rect(0 0 0 0)", QRect(100, 100, 900, 600));
        row("windowGeometry", "@Rect(10 20 300 0)", QRect(100, 100, 900, 600));
        row("windowGeometry", "@Rect(10 20 0 300)", QRect(100, 100, 900, 600));
        row("windowGeometry", "@Rect(10 20 -5 300)", QRect(100, 100, 900, 600));
        row("windowGeometry", "big", QRect(100, 100, 900, 600));
        row("windowGeometry", "@Rect(5 6 1 1)", QRect(5, 6, 1, 1));
        row("windowGeometry", "@Rect(-50 -60 800 500)", QRect(-50, -60, 800, 500));
    }
    void rangeRules()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QVariant, expected);
        const Option &o = option(key);
        ScopedSettings s;
        writeIni(s, o.file, "[General]\n" + key.toLatin1() + '=' + stored + '\n');
        QCOMPARE(o.get(s.get()), expected);
    }

    void settersClamp_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("written");
        QTest::newRow("opacity above") << "backgroundOpacity" << QVariant(1.5) << QVariant(1.0);
        QTest::newRow("opacity below") << "backgroundOpacity" << QVariant(-0.5) << QVariant(0.0);
        QTest::newRow("opacity nan") << "backgroundOpacity" << QVariant(qQNaN()) << QVariant(0.0);
        QTest::newRow("opacity inf") << "backgroundOpacity" << QVariant(qInf()) << QVariant(1.0);
        QTest::newRow("opacity inside") << "backgroundOpacity" << QVariant(0.3) << QVariant(0.3);
        QTest::newRow("sorting 9") << "sortingMode" << QVariant(9) << QVariant(0);
        QTest::newRow("sorting 6") << "sortingMode" << QVariant(6) << QVariant(0);
        QTest::newRow("sorting 5") << "sortingMode" << QVariant(5) << QVariant(5);
        QTest::newRow("sorting -1 kept") << "sortingMode" << QVariant(-1) << QVariant(-1);
        QTest::newRow("panel top") << "panelPosition" << QVariant(0) << QVariant("top");
        QTest::newRow("panel bottom") << "panelPosition" << QVariant(1) << QVariant("bottom");
        QTest::newRow("panel 2") << "panelPosition" << QVariant(2) << QVariant("");
        QTest::newRow("panel -1") << "panelPosition" << QVariant(-1) << QVariant("");
        QTest::newRow("fit 3") << "defaultFitMode" << QVariant(3) << QVariant(0);
        QTest::newRow("fit -1") << "defaultFitMode" << QVariant(-1) << QVariant(0);
        QTest::newRow("fit 2") << "defaultFitMode" << QVariant(2) << QVariant(2);
        QTest::newRow("zoom step unchecked") << "zoomStep" << QVariant(0.5) << QVariant(0.5);
    }
    void settersClamp()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, written);
        const Option &o = option(key);
        ScopedSettings s;
        o.set(s.get(), value);
        s->sync();
        const QSettings file(pathOf(s, o.file), QSettings::IniFormat);
        QVERIFY(file.contains(key));
        QCOMPARE(converted(file.value(key), written), written);
    }

    // A store that replaces another starts after the first has written its pending changes, so
    // it reads them, and the process-wide instance is the new store.
    void replacingTheStoreKeepsPendingChanges()
    {
        ScopedSettings s;
        s->setVolume(35);
        s->setSortingMode(SortingMode::TimeDescending);
        Settings *replaced = s.reopen();
        QCOMPARE(Settings::instance(), replaced);
        QCOMPARE(replaced->volume(), 35);
        QCOMPARE(replaced->sortingMode(), SortingMode::TimeDescending);
        Settings::destroyInstance();
        QCOMPARE(QSettings(s.stateFilePath(), QSettings::IniFormat).value("volume").toInt(), 35);
    }

    void languageIsOnDiskAtOnce()
    {
        ScopedSettings s;
        s->setLanguage(QLocale::French);
        QVERIFY(Fixtures::readFile(s.stateFilePath()).contains("language=" + QByteArray::number(int(QLocale::French))));
    }

    void readShortcuts_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("plain") << QByteArray("shortcuts=rotateRight=Ctrl+R")
                               << QVariantMap{{"Ctrl+R", "rotateRight"}};
        QTest::newRow("eq is the equals key") << QByteArray("shortcuts=zoomIn=eq") << QVariantMap{{"=", "zoomIn"}};
        QTest::newRow("EQ is not") << QByteArray("shortcuts=zoomIn=EQ") << QVariantMap{{"EQ", "zoomIn"}};
        QTest::newRow("two equals signs") << QByteArray("shortcuts=zoomIn==") << QVariantMap{};
        QTest::newRow("no equals sign") << QByteArray("shortcuts=zoomIn") << QVariantMap{};
        QTest::newRow("leading equals sign") << QByteArray("shortcuts==F5") << QVariantMap{};
        QTest::newRow("empty shortcut") << QByteArray("shortcuts=zoomIn=") << QVariantMap{};
        QTest::newRow("further parts ignored") << QByteArray("shortcuts=zoomIn=Up=Down")
                                               << QVariantMap{{"Up", "zoomIn"}};
        QTest::newRow("later entry wins") << QByteArray("shortcuts=zoomIn=F5, refresh=F5")
                                          << QVariantMap{{"F5", "refresh"}};
        QTest::newRow("mixed") << QByteArray("shortcuts=open=Ctrl+O, broken, =F1, zoomOut=minus, x==")
                               << QVariantMap{{"Ctrl+O", "open"}, {"minus", "zoomOut"}};
        QTest::newRow("no key") << QByteArray() << QVariantMap{};
    }
    void readShortcuts()
    {
        QFETCH(QByteArray, line);
        QFETCH(QVariantMap, expected);
        ScopedSettings s;
        writeIni(s, File::Options, "[Controls]\n" + line + '\n');
        const QMap<QString, QString> read = s->readShortcuts();
        QVariantMap got;
        for (auto it = read.cbegin(); it != read.cend(); ++it)
            got.insert(it.key(), it.value());
        QCOMPARE(got, expected);
    }

    void saveShortcutsWritesEqAndReadsBack()
    {
        ScopedSettings s;
        const QMap<QString, QString> shortcuts{
            {"=", "zoomIn"}, {"Ctrl+R", "rotateRight"}, {"F5", "refresh"}, {"Ctrl+,", "openSettings"}};
        s->saveShortcuts(shortcuts);
        s->sync();
        QSettings file(s.optionsFilePath(), QSettings::IniFormat);
        file.beginGroup("Controls");
        QCOMPARE(file.value("shortcuts").toStringList(),
                 (QStringList{"zoomIn=eq", "openSettings=Ctrl+,", "rotateRight=Ctrl+R", "refresh=F5"}));
        file.endGroup();
        QVERIFY(!file.contains("shortcuts")); // only in the group
        QCOMPARE(s->readShortcuts(), shortcuts);
    }

    void cacheFoldersExist()
    {
        ScopedSettings s;
        const QString base = s.root() + "/cachelocation";
        QCOMPARE(s->cacheDir(), base + "/cache/");
        QCOMPARE(s->thumbnailCacheDir(), base + "/thumbnails/");
        QVERIFY(QFileInfo(s->cacheDir()).isDir());
        QVERIFY(QFileInfo(s->thumbnailCacheDir()).isDir());
    }

    // On a fresh account even the parents of the standard folders may be missing.
    void foldersWithMissingParents()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        Settings *settings = Settings::createInstance({root + "/a/b/appdata", root + "/c/d/cache", root + "/e/work"});
        QVERIFY(QFileInfo(settings->cacheDir()).isDir());
        QVERIFY(QFileInfo(settings->thumbnailCacheDir()).isDir());
        QCOMPARE(settings->volume(), 100);
        settings->setVolume(30);
        QCOMPARE(settings->volume(), 30);
        Settings::destroyInstance();
        QCOMPARE(QSettings(root + "/a/b/appdata/savedState.ini", QSettings::IniFormat).value("volume").toInt(), 30);
    }

    // A file where a folder should be: nothing can be created, yet the store works on defaults.
    void fileInPlaceOfFolders()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(Fixtures::writeFile(root + "/appdata", "x"));
        QVERIFY(Fixtures::writeFile(root + "/cache", "x"));
        Settings *settings = Settings::createInstance({root + "/appdata", root + "/cache", root + "/work"});
        QVERIFY(!QFileInfo(settings->cacheDir()).isDir());
        QCOMPARE(settings->zoomStep(), 0.05);
        QCOMPARE(settings->windowGeometry(), QRect(100, 100, 900, 600));
        settings->setLanguage(QLocale::German);
        settings->setZoomStep(0.1);
        Settings::destroyInstance();
        QCOMPARE(Fixtures::readFile(root + "/appdata"), QByteArray("x"));
    }
};

LUMENO_TEST(SettingsTest)
#include "settingstest.moc"
