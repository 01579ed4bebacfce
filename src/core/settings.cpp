#include "core/settings.h"

#include "core/stylesheet.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {
Settings *g_settings = nullptr;

QDir ensureFolder(const QString &path)
{
    // One level only, as the store creates them; missing parents are not its concern.
    QDir dir(path);
    if (!dir.exists())
        QDir().mkdir(path);
    return dir;
}
} // namespace

SettingsLocations SettingsLocations::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation), QDir::currentPath()};
}

Settings *Settings::instance()
{
    if (!g_settings)
        createInstance(SettingsLocations::standard());
    return g_settings;
}

Settings *Settings::createInstance(const SettingsLocations &locations)
{
    destroyInstance();
    g_settings = new Settings(locations);
    g_settings->createCacheFolders();
    g_settings->readColorScheme();
    return g_settings;
}

void Settings::destroyInstance()
{
    delete g_settings;
    g_settings = nullptr;
}

Settings::Settings(const SettingsLocations &locations)
{
    m_appDataDir = ensureFolder(locations.appDataDir);
    m_cacheLocation = ensureFolder(locations.cacheLocation);
    const QString appName = QCoreApplication::applicationName();
    m_options = std::make_unique<QSettings>(m_appDataDir.absolutePath() + "/" + appName + ".ini",
                                            QSettings::IniFormat);
    m_state = std::make_unique<QSettings>(m_appDataDir.absolutePath() + "/savedState.ini",
                                          QSettings::IniFormat);
    m_colors = std::make_unique<QSettings>(QDir(locations.workingDir).filePath(appName),
                                           QSettings::IniFormat);
    fillVideoFormats();
    fillPdfFormats();
}

Settings::~Settings() = default;

void Settings::createCacheFolders()
{
    const QString base = m_cacheLocation.absolutePath();
    m_cacheDir = QDir(base + "/cache");
    m_thumbnailCacheDir = QDir(base + "/thumbnails");
    QDir().mkpath(m_cacheDir.absolutePath());
    QDir().mkpath(m_thumbnailCacheDir.absolutePath());
}

QString Settings::cacheDir() const
{
    return m_cacheDir.path() + "/";
}

QString Settings::thumbnailCacheDir() const
{
    return m_thumbnailCacheDir.path() + "/";
}

void Settings::fillVideoFormats()
{
    m_videoFormats.insert("video/webm", "webm");
    m_videoFormats.insert("video/mp4", "mp4");
    m_videoFormats.insert("video/mpeg", "mpg");
    m_videoFormats.insert("video/mpeg", "mpeg");
    m_videoFormats.insert("video/x-matroska", "mkv");
    m_videoFormats.insert("video/x-ms-wmv", "wmv");
    m_videoFormats.insert("video/x-msvideo", "avi");
    m_videoFormats.insert("video/quicktime", "mov");
    m_videoFormats.insert("video/x-flv", "flv");
    m_videoFormats.insert("video/x-flv", "f4v");
}

void Settings::fillPdfFormats()
{
    m_pdfFormats.insert("application/pdf", "pdf");
}

FormatTable Settings::videoFormats() const
{
    return m_videoFormats;
}

FormatTable Settings::pdfFormats() const
{
    return m_pdfFormats;
}

QList<QByteArray> Settings::supportedFormats() const
{
    QList<QByteArray> formats = QImageReader::supportedImageFormats();
    formats << "jfif" << "hif";
    formats << m_videoFormats.suffixes();
    formats << m_pdfFormats.suffixes();
    return formats;
}

QString Settings::supportedFormatsFilter() const
{
    QString filter = QStringLiteral("Supported files (");
    for (const QByteArray &format : supportedFormats())
        filter += QStringLiteral("*.") + QString::fromUtf8(format) + QLatin1Char(' ');
    filter += QLatin1Char(')');
    return filter;
}

QString Settings::supportedFormatsRegex() const
{
    return fileNameRegex(supportedFormats());
}

QString Settings::fileNameRegex(const QList<QByteArray> &suffixes)
{
    // Each suffix is escaped: a suffix is a name, never a pattern.
    QStringList escaped;
    for (const QByteArray &suffix : suffixes)
        escaped << QRegularExpression::escape(QString::fromUtf8(suffix));
    return QStringLiteral(".*\\.(") + escaped.join(QLatin1Char('|')) + QStringLiteral(")$");
}

QStringList Settings::supportedMimeTypes() const
{
    QStringList types;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        types << QString::fromUtf8(type);
    for (const QByteArray &type : m_videoFormats.mimeTypes())
        types << QString::fromUtf8(type);
    types << QStringLiteral("application/pdf");
    return types;
}

QList<QByteArray> Settings::supportedWriteFormats() const
{
    QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    formats.removeAll("pdf");
    return formats;
}

QString Settings::supportedFormatsString() const
{
    return QStringLiteral("*.bmp *.png *.jpg");
}

namespace {
// Qt's number parsing accepts "nan" and "inf" too; no option can use them, so they count as
// text that is not a number.
std::optional<qreal> finiteReal(const QVariant &stored)
{
    bool ok = false;
    const qreal value = stored.toReal(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// QVariant::toInt silently wraps a number that does not fit an int ("99999999999" would give an
// arbitrary setting); such a text is no int at all and reads like any failed conversion, as 0.
int storedInt(const QVariant &stored)
{
    bool ok = false;
    const qlonglong value = stored.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

int inRange(int value, int low, int high, int fallback)
{
    return value >= low && value <= high ? value : fallback;
}
} // namespace

// Options file, top level.

bool Settings::useSystemColorScheme() const
{
    return m_options->value("useSystemColorScheme", false).toBool();
}

void Settings::setUseSystemColorScheme(bool mode)
{
    m_options->setValue("useSystemColorScheme", mode);
}

qreal Settings::backgroundOpacity() const
{
    const std::optional<qreal> value = finiteReal(m_options->value("backgroundOpacity", 1.0));
    return value ? std::clamp(*value, 0.0, 1.0) : 0.0;
}

void Settings::setBackgroundOpacity(qreal value)
{
    // qBound keeps a NaN out of the file: it comes back as the lower bound.
    m_options->setValue("backgroundOpacity", qBound(0.0, value, 1.0));
}

bool Settings::blurBackground() const
{
    return false;
}

void Settings::setBlurBackground(bool mode)
{
    m_options->setValue("blurBackground", mode);
}

int Settings::sortingMode() const
{
    return inRange(storedInt(m_options->value("sortingMode", 0)), 0, 5, 0);
}

void Settings::setSortingMode(int mode)
{
    m_options->setValue("sortingMode", mode >= 6 ? 0 : mode);
}

bool Settings::playVideoSounds() const
{
    return true;
}

void Settings::setPlayVideoSounds(bool mode)
{
    m_options->setValue("playVideoSounds", mode);
}

int Settings::folderViewMode() const
{
    const int value = storedInt(m_options->value("folderViewMode", 1));
    return inRange(value, 0, 2, 2);
}

void Settings::setFolderViewMode(int mode)
{
    m_options->setValue("folderViewMode", mode);
}

bool Settings::usePreloader() const
{
    return true;
}

void Settings::setUsePreloader(bool mode)
{
    m_options->setValue("usePreloader", mode);
}

bool Settings::keepFitMode() const
{
    return m_options->value("keepFitMode", false).toBool();
}

void Settings::setKeepFitMode(bool mode)
{
    m_options->setValue("keepFitMode", mode);
}

bool Settings::openInFullscreen() const
{
    return m_options->value("openInFullscreen", false).toBool();
}

void Settings::setOpenInFullscreen(bool mode)
{
    m_options->setValue("openInFullscreen", mode);
}

bool Settings::panelEnabled() const
{
    return true;
}

void Settings::setPanelEnabled(bool mode)
{
    m_options->setValue("panelEnabled", mode);
}

bool Settings::panelFullscreenOnly() const
{
    return false;
}

void Settings::setPanelFullscreenOnly(bool mode)
{
    m_options->setValue("panelFullscreenOnly", mode);
}

int Settings::panelPosition() const
{
    return 1;
}

void Settings::setPanelPosition(int edge)
{
    const QString name = edge == 0 ? QStringLiteral("top") : edge == 1 ? QStringLiteral("bottom") : QString();
    m_options->setValue("panelPosition", name);
}

int Settings::defaultFitMode() const
{
    return 0;
}

void Settings::setDefaultFitMode(int mode)
{
    m_options->setValue("defaultFitMode", inRange(mode, 0, 2, 0));
}

bool Settings::loopSlideshow() const
{
    return m_options->value("loopSlideshow", false).toBool();
}

void Settings::setLoopSlideshow(bool mode)
{
    m_options->setValue("loopSlideshow", mode);
}

bool Settings::squareThumbnails() const
{
    return false;
}

void Settings::setSquareThumbnails(bool mode)
{
    m_options->setValue("squareThumbnails", mode);
}

bool Settings::drawTransparencyGrid() const
{
    return m_options->value("drawTransparencyGrid", false).toBool();
}

void Settings::setDrawTransparencyGrid(bool mode)
{
    m_options->setValue("drawTransparencyGrid", mode);
}

bool Settings::enableSmoothScroll() const
{
    return true;
}

void Settings::setEnableSmoothScroll(bool mode)
{
    m_options->setValue("enableSmoothScroll", mode);
}

bool Settings::thumbnailCache() const
{
    return true;
}

void Settings::setThumbnailCache(bool mode)
{
    m_options->setValue("thumbnailCache", mode);
}

int Settings::slideshowInterval() const
{
    const int value = storedInt(m_options->value("slideshowInterval", 3000));
    return value > 0 ? value : 3000;
}

void Settings::setSlideshowInterval(int ms)
{
    m_options->setValue("slideshowInterval", ms);
}

int Settings::thumbnailerThreads() const
{
    return 4;
}

void Settings::setThumbnailerThreads(int count)
{
    m_options->setValue("thumbnailerThreads", count);
}

bool Settings::smoothUpscaling() const
{
    return true;
}

void Settings::setSmoothUpscaling(bool mode)
{
    m_options->setValue("smoothUpscaling", mode);
}

int Settings::folderViewIconSize() const
{
    return storedInt(m_options->value("folderViewIconSize", 120));
}

void Settings::setFolderViewIconSize(int size)
{
    m_options->setValue("folderViewIconSize", size);
}

bool Settings::expandImage() const
{
    return m_options->value("expandImage", false).toBool();
}

void Settings::setExpandImage(bool mode)
{
    m_options->setValue("expandImage", mode);
}

int Settings::expandLimit() const
{
    return storedInt(m_options->value("expandLimit", 2));
}

void Settings::setExpandLimit(int limit)
{
    m_options->setValue("expandLimit", limit);
}

bool Settings::wheelZoom() const
{
    return m_options->value("wheelZoom", true).toBool();
}

void Settings::setWheelZoom(bool mode)
{
    m_options->setValue("wheelZoom", mode);
}

int Settings::jpegSaveQuality() const
{
    return 95;
}

void Settings::setJpegSaveQuality(int quality)
{
    m_options->setValue("JPEGSaveQuality", quality);
}

int Settings::scalingFilter() const
{
    const int value = storedInt(m_options->value("scalingFilter", 1));
    return inRange(value, 0, 2, 1);
}

void Settings::setScalingFilter(int filter)
{
    m_options->setValue("scalingFilter", filter);
}

bool Settings::smoothAnimatedImages() const
{
    return true;
}

void Settings::setSmoothAnimatedImages(bool mode)
{
    m_options->setValue("smoothAnimatedImages", mode);
}

bool Settings::infoBarFullscreen() const
{
    return true;
}

void Settings::setInfoBarFullscreen(bool mode)
{
    m_options->setValue("infoBarFullscreen", mode);
}

bool Settings::infoBarWindowed() const
{
    return false;
}

void Settings::setInfoBarWindowed(bool mode)
{
    m_options->setValue("infoBarWindowed", mode);
}

bool Settings::windowTitleExtendedInfo() const
{
    return m_options->value("windowTitleExtendedInfo", true).toBool();
}

void Settings::setWindowTitleExtendedInfo(bool mode)
{
    m_options->setValue("windowTitleExtendedInfo", mode);
}

bool Settings::useOpenGL() const
{
    return false;
}

void Settings::setUseOpenGL(bool mode)
{
    m_options->setValue("useOpenGL", mode);
}

bool Settings::showSaveOverlay() const
{
    return true;
}

void Settings::setShowSaveOverlay(bool mode)
{
    m_options->setValue("showSaveOverlay", mode);
}

bool Settings::confirmDelete() const
{
    return true;
}

void Settings::setConfirmDelete(bool mode)
{
    m_options->setValue("confirmDelete", mode);
}

bool Settings::confirmTrash() const
{
    return true;
}

void Settings::setConfirmTrash(bool mode)
{
    m_options->setValue("confirmTrash", mode);
}

qreal Settings::zoomStep() const
{
    const std::optional<qreal> value = finiteReal(m_options->value("zoomStep", 0.05));
    return value && *value >= 0.02 && *value <= 0.2 ? *value : 0.05;
}

void Settings::setZoomStep(qreal step)
{
    m_options->setValue("zoomStep", step);
}

int Settings::zoomIndicatorMode() const
{
    return 2;
}

void Settings::setZoomIndicatorMode(int mode)
{
    m_options->setValue("zoomIndicatorMode", mode);
}

int Settings::focusPointIn1to1Mode() const
{
    const int value = storedInt(m_options->value("focusPointIn1to1Mode", 1));
    return inRange(value, 0, 2, 1);
}

void Settings::setFocusPointIn1to1Mode(int mode)
{
    m_options->setValue("focusPointIn1to1Mode", mode);
}

int Settings::defaultCropAction() const
{
    const int value = storedInt(m_options->value("defaultCropAction", 0));
    return inRange(value, 0, 1, 0);
}

void Settings::setDefaultCropAction(int action)
{
    m_options->setValue("defaultCropAction", action);
}

int Settings::imageScrolling() const
{
    return 1;
}

void Settings::setImageScrolling(int mode)
{
    m_options->setValue("imageScrolling", mode);
}

int Settings::defaultViewMode() const
{
    return 1;
}

void Settings::setDefaultViewMode(int mode)
{
    m_options->setValue("defaultViewMode", mode);
}

int Settings::folderEndAction() const
{
    const int value = storedInt(m_options->value("folderEndAction", 0));
    return inRange(value, 0, 2, 0);
}

void Settings::setFolderEndAction(int action)
{
    m_options->setValue("folderEndAction", action);
}

// State file.

int Settings::volume() const
{
    return storedInt(m_state->value("volume", 100));
}

void Settings::setVolume(int volume)
{
    m_state->setValue("volume", volume);
}

bool Settings::maximizedWindow() const
{
    return m_state->value("maximizedWindow", false).toBool();
}

void Settings::setMaximizedWindow(bool mode)
{
    m_state->setValue("maximizedWindow", mode);
}

int Settings::lastDisplay() const
{
    return storedInt(m_state->value("lastDisplay", 0));
}

void Settings::setLastDisplay(int display)
{
    m_state->setValue("lastDisplay", display);
}

QRect Settings::windowGeometry() const
{
    const QRect geometry = m_state->value("windowGeometry").toRect();
    return geometry.isValid() ? geometry : QRect(100, 100, 900, 600);
}

void Settings::setWindowGeometry(const QRect &geometry)
{
    m_state->setValue("windowGeometry", geometry);
}

QStringList Settings::savedPaths() const
{
    return m_state->value("savedPaths", QStringList()).toStringList();
}

void Settings::setSavedPaths(const QStringList & paths)
{
    m_state->setValue("savedPaths", paths);
}

QStringList Settings::bookmarks() const
{
    return m_state->value("bookmarks", QStringList()).toStringList();
}

void Settings::setBookmarks(const QStringList & paths)
{
    m_state->setValue("bookmarks", paths);
}

bool Settings::placesPanel() const
{
    return m_state->value("placesPanel", true).toBool();
}

void Settings::setPlacesPanel(bool mode)
{
    m_state->setValue("placesPanel", mode);
}

bool Settings::placesPanelBookmarksExpanded() const
{
    return m_state->value("placesPanelBookmarksExpanded", true).toBool();
}

void Settings::setPlacesPanelBookmarksExpanded(bool mode)
{
    m_state->setValue("placesPanelBookmarksExpanded", mode);
}

bool Settings::placesPanelTreeExpanded() const
{
    return true;
}

void Settings::setPlacesPanelTreeExpanded(bool mode)
{
    m_state->setValue("placesPanelTreeExpanded", mode);
}

int Settings::placesPanelWidth() const
{
    return storedInt(m_state->value("placesPanelWidth", 260));
}

void Settings::setPlacesPanelWidth(int width)
{
    m_state->setValue("placesPanelWidth", width);
}

bool Settings::printLandscape() const
{
    return m_state->value("printLandscape", false).toBool();
}

void Settings::setPrintLandscape(bool mode)
{
    m_state->setValue("printLandscape", mode);
}

bool Settings::printPdfDefault() const
{
    return m_state->value("printPdfDefault", false).toBool();
}

void Settings::setPrintPdfDefault(bool mode)
{
    m_state->setValue("printPdfDefault", mode);
}

bool Settings::printColor() const
{
    return m_state->value("printColor", false).toBool();
}

void Settings::setPrintColor(bool mode)
{
    m_state->setValue("printColor", mode);
}

bool Settings::printFitToPage() const
{
    return m_state->value("printFitToPage", true).toBool();
}

void Settings::setPrintFitToPage(bool mode)
{
    m_state->setValue("printFitToPage", mode);
}

QString Settings::lastPrinter() const
{
    return m_state->value("lastPrinter", QString()).toString();
}

void Settings::setLastPrinter(const QString & name)
{
    m_state->setValue("lastPrinter", name);
}

int Settings::language() const
{
    return storedInt(m_state->value("language", 0));
}

void Settings::setLanguage(int language)
{
    // The language takes effect at the next start: keep it even if the process ends abruptly.
    m_state->setValue("language", language);
    m_state->sync();
}

bool Settings::videoPlayback() const
{
    return true;
}

void Settings::setVideoPlayback(bool mode)
{
    m_options->setValue("videoPlayback", mode);
}

const ThemeColors &Settings::colorScheme() const
{
    return m_colorScheme;
}

void Settings::setColorScheme(const ThemeColors &colors)
{
    m_colorScheme = colors;
    loadStylesheet();
}

void Settings::readColorScheme()
{
    if (useSystemColorScheme()) {
        m_colorScheme = ThemePresets::colors(0);
    } else {
        std::array<QColor, 12> base;
        m_colors->beginGroup("Colors");
        for (size_t i = 0; i < base.size(); ++i) {
            const ThemeBaseColor &entry = themeBaseColors()[i];
            // A name QColor does not know leaves the colour invalid; it paints as black.
            base[i] = QColor::fromString(m_colors->value(entry.key, entry.defaultName).toString());
        }
        m_colors->endGroup();
        m_colorScheme = themeColorsFromBase(base);
    }
    loadStylesheet();
}

void Settings::saveColorScheme()
{
    if (useSystemColorScheme())
        return;
    m_colors->beginGroup("Colors");
    for (const ThemeBaseColor &entry : themeBaseColors())
        m_colors->setValue(entry.key, (m_colorScheme.*entry.field).name());
    m_colors->endGroup();
}

void Settings::loadStylesheet()
{
    StyleSheet::apply(m_colorScheme);
}

QMap<QString, QString> Settings::readShortcuts() const
{
    QMap<QString, QString> shortcuts;
    m_options->beginGroup("Controls");
    const QStringList entries = m_options->value("shortcuts").toStringList();
    m_options->endGroup();
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        if (parts.size() < 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
            continue;
        const QString shortcut = parts.at(1) == QLatin1String("eq") ? QStringLiteral("=") : parts.at(1);
        shortcuts.insert(shortcut, parts.at(0));
    }
    return shortcuts;
}

void Settings::saveShortcuts(const QMap<QString, QString> &shortcuts)
{
    QStringList entries;
    for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it) {
        const QString shortcut = it.key() == QLatin1String("=") ? QStringLiteral("eq") : it.key();
        entries << it.value() + QLatin1Char('=') + shortcut;
    }
    m_options->beginGroup("Controls");
    m_options->setValue("shortcuts", entries);
    m_options->endGroup();
}

void Settings::sync()
{
    m_options->sync();
    m_state->sync();
}

void Settings::sendChangeNotification()
{
    emit settingsChanged();
}
