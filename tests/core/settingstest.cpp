#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/scopedsettings.h"
#include "common/specialfiles.h"
#include "core/settings.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

#include <sys/stat.h>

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

// The warnings a forked child saw, for bodies that cannot use QTest::ignoreMessage.
QStringList g_childWarnings;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_childWarnings << message;
}

bool sawWarning(const QString &pattern)
{
    const QRegularExpression expression(pattern);
    for (const QString &message : g_childWarnings) {
        if (expression.match(message).hasMatch())
            return true;
    }
    return false;
}

// The kind of file at path, the link itself when it is one (0 when nothing is there).
mode_t typeOf(const QString &path)
{
    struct stat facts {};
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_mode & S_IFMT : 0;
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

    // Each file the store reads may be replaced by something hostile: a FIFO (which waited for a
    // writer for ever), a link to one, a device, or a file of many megabytes. Such a file is
    // passed over with a warning: the store runs on defaults and what is set meanwhile never
    // reaches the file. Run in a child, so that a store that does wait cannot hold up the suite.
    void refusedFilesGiveDefaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        for (const char *file : {"options", "state", "colours"}) {
            for (const char *kind : {"fifo", "link", "device", "oversized"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(file, kind))) << file << kind;
        }
    }
    void refusedFilesGiveDefaults()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkpath(root + "/config") && QDir().mkpath(root + "/work"));
        const QString appName = QCoreApplication::applicationName();
        const QString path = file == "options" ? root + "/config/" + appName + ".ini"
                             : file == "state" ? root + "/config/savedState.ini"
                                               : root + "/work/" + appName;
        // What a store that read the file would take from it.
        const QByteArray text = file == "options" ? "[General]\nzoomStep=0.1\n"
                                : file == "state" ? "[General]\nvolume=40\nbookmarks=/x\n"
                                                  : "[Colors]\nbackground=#ff0000\n";
        QByteArray planted;
        if (kind == "oversized") {
            planted = text + ';' + QByteArray(Settings::kMaxFileBytes, 'x') + '\n';
            QVERIFY(Fixtures::writeFile(path, planted));
        } else {
            QVERIFY(!plantSpecialFile(kind, path, root).isEmpty());
        }
        const mode_t plantedType = typeOf(path);

        const QByteArray outcome = ForkedChild::run(
            [&]() -> QByteArray {
                qInstallMessageHandler(recordWarning);
                Settings *store = Settings::createInstance({root + "/config", root + "/cache", root + "/work"});
                CHILD_VERIFY(sawWarning("Ignoring the settings file .*" + QRegularExpression::escape(path)));
                CHILD_VERIFY(store->zoomStep() == 0.05);
                CHILD_VERIFY(store->volume() == 100);
                CHILD_VERIFY(store->bookmarks().isEmpty());
                CHILD_VERIFY(store->colorScheme().background.name() == "#1a1a1a");
                store->setZoomStep(0.15);
                store->setVolume(30);
                store->setLanguage(QLocale::German);
                store->setColorScheme(ThemePresets::colors(3));
                store->saveColorScheme();
                CHILD_VERIFY(store->volume() == 30); // the session still has its own changes
                Settings::destroyInstance();
                return {};
            },
            20000);
        QVERIFY2(outcome.isEmpty(), outcome.constData());
        QCOMPARE(typeOf(path), plantedType);
        if (kind == "oversized")
            QVERIFY(Fixtures::readFile(path) == planted);
    }

    // A state file with a huge list (it made start-up take many seconds, the places panel
    // adding every entry) gives only the first entries, with a warning; the setter keeps to the
    // same bound.
    void longListsAreCapped()
    {
        ScopedSettings s;
        QByteArray text = "[General]\nbookmarks=";
        QByteArray shortcuts = "[Controls]\nshortcuts=";
        for (int i = 0; i < 200000; ++i) {
            text += (i ? ", /b/" : "/b/") + QByteArray::number(i);
            shortcuts += (i ? ", a" : "a") + QByteArray::number(i) + "=F" + QByteArray::number(i);
        }
        QVERIFY(text.size() < Settings::kMaxFileBytes);
        writeIni(s, File::State, text + '\n');
        writeIni(s, File::Options, shortcuts + '\n');

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bookmarks.* 200000 entries"));
        const QStringList bookmarks = s->bookmarks();
        QCOMPARE(bookmarks.size(), Settings::kMaxListEntries);
        QCOMPARE(bookmarks.first(), QStringLiteral("/b/0"));
        QCOMPARE(bookmarks.last(), QStringLiteral("/b/%1").arg(Settings::kMaxListEntries - 1));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Controls/shortcuts.* 200000 entries"));
        QCOMPARE(s->readShortcuts().size(), Settings::kMaxListEntries);

    }
    void longListsAreNotWritten()
    {
        ScopedSettings s;
        QStringList many;
        for (int i = 0; i < 2 * Settings::kMaxListEntries; ++i)
            many << QStringLiteral("/p/%1").arg(i);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("savedPaths.* 2000 entries"));
        s->setSavedPaths(many);
        Settings::destroyInstance();
        QCOMPARE(QSettings(s.stateFilePath(), QSettings::IniFormat).value("savedPaths").toStringList(),
                 many.mid(0, Settings::kMaxListEntries));
    }

    // The files live in the config folder, no longer in the data folder.
    void standardFoldersFollowTheConfigHome()
    {
        const SettingsLocations standard = SettingsLocations::standard();
        QCOMPARE(standard.configDir, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QVERIFY(standard.configDir.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QCOMPARE(standard.legacyConfigDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }

    // The first start with an empty config folder takes the options and state files over from
    // the data folder where earlier versions kept them; the old files stay byte for byte, and
    // later starts never read them again.
    void oldFilesAreTakenOverOnce()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkpath(root + "/old"));
        const QString appName = QCoreApplication::applicationName();
        const QByteArray optionsText = "[General]\nzoomStep=0.1\n\n[Controls]\nshortcuts=zoomIn=eq\n";
        const QByteArray stateText = "[General]\nvolume=40\nbookmarks=/home/u/Pictures, \"/tmp/one, two\"\n";
        QVERIFY(Fixtures::writeFile(root + "/old/" + appName + ".ini", optionsText));
        QVERIFY(Fixtures::writeFile(root + "/old/savedState.ini", stateText));
        const SettingsLocations locations{root + "/new/config", root + "/cache", root + "/work", root + "/old"};

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Settings taken over from .*/old/"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Settings taken over from .*/old/"));
        Settings *store = Settings::createInstance(locations);
        QCOMPARE(store->zoomStep(), 0.1);
        QCOMPARE(store->volume(), 40);
        QCOMPARE(store->bookmarks(), (QStringList{"/home/u/Pictures", "/tmp/one, two"}));
        QCOMPARE(store->readShortcuts().value("="), QStringLiteral("zoomIn"));
        store->setVolume(30);
        Settings::destroyInstance();
        QCOMPARE(Fixtures::readFile(root + "/old/savedState.ini"), stateText);
        QCOMPARE(Fixtures::readFile(root + "/old/" + appName + ".ini"), optionsText);
        QCOMPARE(QSettings(root + "/new/config/savedState.ini", QSettings::IniFormat).value("volume").toInt(), 30);

        // Once there, the new files are the only ones read.
        QVERIFY(Fixtures::writeFile(root + "/old/savedState.ini", "[General]\nvolume=77\n"));
        store = Settings::createInstance(locations);
        QCOMPARE(store->volume(), 30);
        QCOMPARE(store->zoomStep(), 0.1);
        Settings::destroyInstance();
    }

    // A config folder that already holds a file of the store is not filled from the old one,
    // and an old file that is no regular file is passed over without waiting.
    void takingOverSkipsWhatItMustNotRead()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkpath(root + "/old") && QDir().mkpath(root + "/new"));
        QVERIFY(Fixtures::writeFile(root + "/old/savedState.ini", "[General]\nvolume=40\n"));
        QVERIFY(Fixtures::writeFile(root + "/new/" + QCoreApplication::applicationName() + ".ini", "[General]\n"));
        Settings *store = Settings::createInstance({root + "/new", root + "/cache", root + "/work", root + "/old"});
        QCOMPARE(store->volume(), 100);
        Settings::destroyInstance();

        QVERIFY(QFile::remove(root + "/old/savedState.ini"));
        QVERIFY(!plantSpecialFile("fifo", root + "/old/savedState.ini", root).isEmpty());
        const QByteArray outcome = ForkedChild::run(
            [&]() -> QByteArray {
                qInstallMessageHandler(recordWarning);
                Settings *child = Settings::createInstance({root + "/fresh", root + "/cache", root + "/work", root + "/old"});
                CHILD_VERIFY(sawWarning("Not taking over the settings file .*savedState.ini - not a regular file"));
                CHILD_VERIFY(child->volume() == 100);
                Settings::destroyInstance();
                return {};
            },
            20000);
        QVERIFY2(outcome.isEmpty(), outcome.constData());
        QVERIFY(!QFileInfo::exists(root + "/fresh/savedState.ini"));
    }

    // When the copies cannot be written, this run uses the old files where they are, so the
    // user's options and bookmarks are never replaced by defaults; nothing half-copied is left.
    // A file in place of the config folder stops root too; a read-only folder only other users.
    void failedTakeOverUsesTheOldFiles_data()
    {
        QTest::addColumn<bool>("asUser");
        QTest::newRow("file in place of the folder") << false;
        QTest::newRow("read-only folder, unprivileged") << true;
    }
    void failedTakeOverUsesTheOldFiles()
    {
        QFETCH(bool, asUser);
        if (asUser && !ForkedChild::canSwitchUser())
            QSKIP("needs root to run the child as another user");
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkpath(root + "/old"));
        const QString appName = QCoreApplication::applicationName();
        QVERIFY(Fixtures::writeFile(root + "/old/" + appName + ".ini", "[General]\nzoomStep=0.1\n"));
        QVERIFY(Fixtures::writeFile(root + "/old/savedState.ini", "[General]\nvolume=40\n"));
        const SettingsLocations locations{root + "/new", root + "/cache", root + "/work", root + "/old"};
        const auto body = [&]() -> QByteArray {
            qInstallMessageHandler(recordWarning);
            Settings *store = Settings::createInstance(locations);
            CHILD_VERIFY(sawWarning("Cannot copy the settings file .* using .*/old for now"));
            CHILD_VERIFY(store->zoomStep() == 0.1);
            CHILD_VERIFY(store->volume() == 40);
            store->setVolume(35);
            Settings::destroyInstance();
            return {};
        };
        QByteArray outcome;
        if (asUser) {
            QVERIFY(QDir().mkpath(root + "/new"));
            QVERIFY(::chmod(QFile::encodeName(root + "/new").constData(), 0555) == 0);
            QVERIFY(::chmod(QFile::encodeName(root).constData(), 0777) == 0);
            QVERIFY(::chmod(QFile::encodeName(root + "/old").constData(), 0777) == 0);
            for (const QString &name : {appName + ".ini", QStringLiteral("savedState.ini")})
                QVERIFY(::chmod(QFile::encodeName(root + "/old/" + name).constData(), 0666) == 0);
            outcome = ForkedChild::runAs({}, body, 20000);
        } else {
            QVERIFY(Fixtures::writeFile(root + "/new", "x"));
            outcome = ForkedChild::run(body, 20000);
        }
        QVERIFY2(outcome.isEmpty(), outcome.constData());
        QCOMPARE(QSettings(root + "/old/savedState.ini", QSettings::IniFormat).value("volume").toInt(), 35);
        QVERIFY(!QFileInfo::exists(root + "/new/savedState.ini"));
        QVERIFY(!QFileInfo::exists(root + "/new/" + appName + ".ini"));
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
