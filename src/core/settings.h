#pragma once

#include "core/folderviewmode.h"
#include "core/formattable.h"
#include "core/panelhposition.h"
#include "core/sortingmode.h"
#include "core/themecolors.h"
#include "core/viewertypes.h"

#include <QDir>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Where the settings store keeps its files. The standard locations come from QStandardPaths
// and the process's working directory; tests pass temporary folders instead.
struct SettingsLocations {
    QString configDir;     // options file and state file
    QString cacheLocation; // "cache" and "thumbnails" folders beneath it
    QString workingDir;    // colours file (named like the application)
    // Where earlier versions kept the options and state files (the application-data folder).
    // They are copied from there once, when the config folder holds neither; empty: never.
    QString legacyConfigDir = {};

    static SettingsLocations standard();
};

// The one settings store of the process: the options, state and colours INI files, the cache
// folders and the supported-format tables. One table in settings.cpp gives every key its file,
// type, default, range rules and whether its value is fixed; the named getters and setters below
// go through it. Getters read their key on every call and apply the key's range rule; fixed
// options return their constant and never read the stored key, so they are safe on any thread.
//
// Every file the store reads must be a regular file of at most kMaxFileBytes: anything else (a
// FIFO left in the working folder, a device, a huge file) is ignored with a warning, never
// opened, and the store runs on defaults for that file; what is set meanwhile is not saved, so
// the file stays as it was. String lists (bookmarks, saved paths, shortcuts) keep at most
// kMaxListEntries entries, with a warning.
class Settings : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr int kMaxListEntries = 1000;
    // The zoom steps the store keeps; any other reads as the default.
    static constexpr qreal kMinZoomStep = 0.02;
    static constexpr qreal kMaxZoomStep = 0.2;

    // The store, created with the standard locations on the first call.
    static Settings *instance();
    // Creates the store on the given locations, replacing any existing one (tests and start-up).
    static Settings *createInstance(const SettingsLocations &locations);
    // Deletes the store, which writes pending changes to disk.
    static void destroyInstance();

    ~Settings() override;

    QString cacheDir() const;          // ends with "/"
    QString thumbnailCacheDir() const; // ends with "/"

    // Supported formats.
    FormatTable videoFormats() const;
    FormatTable pdfFormats() const;
    QList<QByteArray> supportedFormats() const;
    QString supportedFormatsFilter() const;
    QString supportedFormatsRegex() const;
    QStringList supportedMimeTypes() const;
    QList<QByteArray> supportedWriteFormats() const;
    QString supportedFormatsString() const; // the fixed "*.bmp *.png *.jpg"; nothing calls it
    // The file-name pattern of supportedFormatsRegex over the given suffixes.
    static QString fileNameRegex(const QList<QByteArray> &suffixes);

    // Fixed options without a stored key.
    bool pdfSupport() const { return true; }
    int mainPanelSize() const { return 80; }

    // Options file, top level. Fixed options ignore their stored key; their setters still write it.
    bool useSystemColorScheme() const;
    void setUseSystemColorScheme(bool mode);
    qreal backgroundOpacity() const; // 0.0 .. 1.0
    void setBackgroundOpacity(qreal opacity);
    bool blurBackground() const; // fixed false
    void setBlurBackground(bool mode);
    SortingMode sortingMode() const; // 0 .. 5
    void setSortingMode(SortingMode mode); // 6 and above write 0
    bool playVideoSounds() const; // fixed true
    void setPlayVideoSounds(bool mode);
    FolderViewMode folderViewMode() const; // 0 .. 2
    void setFolderViewMode(FolderViewMode mode);
    bool usePreloader() const; // fixed true
    void setUsePreloader(bool mode);
    bool keepFitMode() const;
    void setKeepFitMode(bool mode);
    bool openInFullscreen() const;
    void setOpenInFullscreen(bool mode);
    bool panelEnabled() const; // fixed true
    void setPanelEnabled(bool mode);
    bool panelFullscreenOnly() const; // fixed false
    void setPanelFullscreenOnly(bool mode);
    PanelHPosition panelPosition() const; // fixed PanelBottom
    void setPanelPosition(PanelHPosition edge); // stored as "top", "bottom" or empty
    IVImageFitMode defaultFitMode() const; // fixed FitWindow
    void setDefaultFitMode(IVImageFitMode mode); // values outside 0 .. 2 write 0
    bool loopSlideshow() const;
    void setLoopSlideshow(bool mode);
    bool squareThumbnails() const; // fixed false
    void setSquareThumbnails(bool mode);
    bool drawTransparencyGrid() const;
    void setDrawTransparencyGrid(bool mode);
    bool enableSmoothScroll() const; // fixed true
    void setEnableSmoothScroll(bool mode);
    bool thumbnailCache() const; // fixed true
    void setThumbnailCache(bool mode);
    int slideshowInterval() const; // milliseconds, above 0
    void setSlideshowInterval(int ms);
    int thumbnailerThreads() const; // fixed 4
    void setThumbnailerThreads(int count);
    bool smoothUpscaling() const; // fixed true
    void setSmoothUpscaling(bool mode);
    int folderViewIconSize() const;
    void setFolderViewIconSize(int size);
    bool expandImage() const;
    void setExpandImage(bool mode);
    int expandLimit() const;
    void setExpandLimit(int limit);
    bool wheelZoom() const;
    void setWheelZoom(bool mode);
    int jpegSaveQuality() const; // fixed 95
    void setJpegSaveQuality(int quality);
    IVScalingFilter scalingFilter() const; // 0 .. 2
    void setScalingFilter(IVScalingFilter filter);
    bool smoothAnimatedImages() const; // fixed true
    void setSmoothAnimatedImages(bool mode);
    bool infoBarFullscreen() const; // fixed true
    void setInfoBarFullscreen(bool mode);
    bool infoBarWindowed() const; // fixed false
    void setInfoBarWindowed(bool mode);
    bool windowTitleExtendedInfo() const;
    void setWindowTitleExtendedInfo(bool mode);
    bool useOpenGL() const; // fixed false
    void setUseOpenGL(bool mode);
    bool showSaveOverlay() const; // fixed true
    void setShowSaveOverlay(bool mode);
    bool confirmDelete() const; // fixed true
    void setConfirmDelete(bool mode);
    bool confirmTrash() const; // fixed true
    void setConfirmTrash(bool mode);
    qreal zoomStep() const; // kMinZoomStep .. kMaxZoomStep
    void setZoomStep(qreal step);
    int zoomIndicatorMode() const; // fixed 2
    void setZoomIndicatorMode(int mode);
    FocusPointMode focusPointIn1to1Mode() const; // 0 .. 2
    void setFocusPointIn1to1Mode(FocusPointMode mode);
    int defaultCropAction() const; // 0 .. 1
    void setDefaultCropAction(int action);
    int imageScrolling() const; // fixed 1
    void setImageScrolling(int mode);
    int defaultViewMode() const; // fixed 1
    void setDefaultViewMode(int mode);
    int folderEndAction() const; // 0 .. 2
    void setFolderEndAction(int action);
    // The update check ("checkupdate/enabled", off by default) and its feed address
    // ("checkupdate/url", empty for the maker's feed).
    bool checkForUpdates() const;
    void setCheckForUpdates(bool mode);
    QString updateFeedUrl() const;
    void setUpdateFeedUrl(const QString &url);

    // State file.
    int volume() const;
    void setVolume(int volume);
    bool maximizedWindow() const;
    void setMaximizedWindow(bool mode);
    int lastDisplay() const;
    void setLastDisplay(int display);
    QRect windowGeometry() const; // a valid rectangle, (100, 100, 900 x 600) when none is stored
    void setWindowGeometry(const QRect &geometry);
    QStringList savedPaths() const;
    void setSavedPaths(const QStringList &paths);
    QStringList bookmarks() const;
    void setBookmarks(const QStringList &paths);
    bool placesPanel() const;
    void setPlacesPanel(bool mode);
    bool placesPanelBookmarksExpanded() const;
    void setPlacesPanelBookmarksExpanded(bool mode);
    bool placesPanelTreeExpanded() const; // fixed true
    void setPlacesPanelTreeExpanded(bool mode);
    int placesPanelWidth() const;
    void setPlacesPanelWidth(int width);
    bool printLandscape() const;
    void setPrintLandscape(bool mode);
    bool printPdfDefault() const;
    void setPrintPdfDefault(bool mode);
    bool printColor() const;
    void setPrintColor(bool mode);
    bool printFitToPage() const;
    void setPrintFitToPage(bool mode);
    QString lastPrinter() const;
    void setLastPrinter(const QString &name);
    int language() const; // QLocale::Language; 0 follows the system language
    void setLanguage(int language); // written to disk at once

    // Fixed option "videoPlayback".
    bool videoPlayback() const;
    void setVideoPlayback(bool mode);

    // Colour scheme and application style sheet. The record stays at one address for the
    // store's lifetime; reading or setting a scheme changes its contents in place.
    const ThemeColors &colorScheme() const;
    // Replaces the scheme and rebuilds the style sheet; writes nothing and emits nothing.
    void setColorScheme(const ThemeColors &colors);
    // Takes the scheme from the desktop palette when "useSystemColorScheme" is on, otherwise from
    // group "Colors" of the colours file, then rebuilds the style sheet.
    void readColorScheme();
    // Writes the twelve base colours to group "Colors" of the colours file, unless the scheme
    // follows the desktop palette.
    void saveColorScheme();
    // Fills the style-sheet template from the scheme and sets it on the application; without a
    // template the current style sheet stays.
    void loadStylesheet();

    // Shortcut bindings of group "Controls", key "shortcuts": shortcut text -> action name.
    QMap<QString, QString> readShortcuts() const;
    void saveShortcuts(const QMap<QString, QString> &shortcuts);

    void sync();

signals:
    void settingsChanged();

public slots:
    void sendChangeNotification();

private:
    explicit Settings(const SettingsLocations &locations);
    // The value of the table row with the given index (see settings.cpp), after its range rule;
    // a fixed row gives its constant.
    QVariant value(int row) const;
    // Writes the value to the row's key after the row's write rule.
    void setValue(int row, const QVariant &value);
    void fillVideoFormats();
    void fillPdfFormats();
    void createCacheFolders();
    // A QSettings on the file at path, or on a scratch file when what stands there is refused.
    std::unique_ptr<QSettings> openFile(const QString &path);

    // Holds the stand-ins for refused files; made on the first refusal. Declared before the
    // files, so that it outlives them: they write their pending changes when they go.
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<QSettings> m_options;
    std::unique_ptr<QSettings> m_state;
    std::unique_ptr<QSettings> m_colors;
    QDir m_cacheDir;
    QDir m_thumbnailCacheDir;
    QDir m_configDir;
    QDir m_cacheLocation;
    ThemeColors m_colorScheme;
    FormatTable m_videoFormats;
    FormatTable m_pdfFormats;
};
