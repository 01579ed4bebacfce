#include "core/settings.h"

#include "core/logging.h"
#include "core/stylesheet.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace {
std::unique_ptr<Settings> g_settings;

QDir ensureFolder(const QString &path)
{
    // One level only, as the store creates them; missing parents are not its concern.
    QDir dir(path);
    if (!dir.exists())
        QDir().mkdir(path);
    return dir;
}

// Something stands at the path, a dangling link included.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Earlier versions kept the options and state files in the application-data folder. When the
// config folder holds none of them, each old file there is copied across (the old files stay
// as they are, for an older version still installed). Answers the folder to use: the config
// folder, or the old one for this run when a copy cannot be written, so that the user's options
// and bookmarks are never traded for defaults; the next start tries again.
QString settingsFolder(const SettingsLocations &locations, const QStringList &names)
{
    const QString target = QDir(locations.configDir).absolutePath();
    if (locations.legacyConfigDir.isEmpty())
        return target;
    const QString source = QDir(locations.legacyConfigDir).absolutePath();
    if (source == target)
        return target;
    for (const QString &name : names) {
        if (entryExists(target + QLatin1Char('/') + name))
            return target;
    }
    QStringList written;
    for (const QString &name : names) {
        const QString from = source + QLatin1Char('/') + name;
        const QString to = target + QLatin1Char('/') + name;
        const SmallFileRead old = readSmallRegularFile(from, Settings::kMaxFileBytes);
        if (old.status == SmallFileRead::Missing)
            continue;
        if (old.status == SmallFileRead::Refused) {
            qCWarning(lcCore).noquote() << "Not taking over the settings file" << from << "-" << old.reason;
            continue;
        }
        QSaveFile copy(to);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(old.contents) != old.contents.size()
            || !copy.commit()) {
            qCWarning(lcCore).noquote() << "Cannot copy the settings file" << from << "to" << to << "-"
                                        << copy.errorString() << "- using" << source << "for now";
            for (const QString &done : written)
                QFile::remove(done);
            return source;
        }
        written << to;
        qCInfo(lcCore).noquote() << "Settings taken over from" << from << "to" << to;
    }
    return target;
}

// At most kMaxListEntries entries; what stands beyond is dropped with a warning.
QStringList capped(QStringList list, const char *key)
{
    if (list.size() > Settings::kMaxListEntries) {
        qCWarning(lcCore) << "Settings key" << key << "holds" << list.size() << "entries; only the first"
                          << Settings::kMaxListEntries << "are used";
        list.resize(Settings::kMaxListEntries);
    }
    return list;
}
} // namespace

SettingsLocations SettingsLocations::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation), QDir::currentPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

Settings *Settings::instance()
{
    if (!g_settings)
        createInstance(SettingsLocations::standard());
    return g_settings.get();
}

Settings *Settings::createInstance(const SettingsLocations &locations)
{
    destroyInstance();
    // The constructor is private, so make_unique cannot reach it.
    g_settings.reset(new Settings(locations));
    g_settings->createCacheFolders();
    g_settings->readColorScheme();
    return g_settings.get();
}

void Settings::destroyInstance()
{
    g_settings.reset();
}

Settings::Settings(const SettingsLocations &locations)
{
    // The whole path: on a fresh account even the config folder's parent may be missing.
    QDir().mkpath(locations.configDir);
    m_cacheLocation = ensureFolder(locations.cacheLocation);
    const QString appName = QCoreApplication::applicationName();
    const QString optionsName = appName + QStringLiteral(".ini");
    const QString stateName = QStringLiteral("savedState.ini");
    m_configDir = QDir(settingsFolder(locations, {optionsName, stateName}));
    m_options = openFile(m_configDir.absolutePath() + QLatin1Char('/') + optionsName);
    m_state = openFile(m_configDir.absolutePath() + QLatin1Char('/') + stateName);
    m_colors = openFile(QDir(locations.workingDir).filePath(appName));
    fillVideoFormats();
    fillPdfFormats();
}

Settings::~Settings() = default;

std::unique_ptr<QSettings> Settings::openFile(const QString &path)
{
    // Checked before QSettings opens it, since QSettings would wait for ever on a FIFO and read
    // any amount. QSettings opens the path anew; only a file swapped in within that moment
    // escapes the check.
    const SmallFileRead check = readSmallRegularFile(path, kMaxFileBytes);
    if (check.status != SmallFileRead::Refused)
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    qCWarning(lcCore).noquote() << "Ignoring the settings file" << path << "-" << check.reason
                                << "- defaults apply, and changes are not saved to it";
    if (!m_scratch)
        m_scratch = std::make_unique<QTemporaryDir>();
    const QString name = QFileInfo(path).fileName();
    // Without a scratch folder, a path nothing can be read from or written to.
    const QString standIn = m_scratch->isValid() ? m_scratch->filePath(name) : QStringLiteral("/dev/null/") + name;
    return std::make_unique<QSettings>(standIn, QSettings::IniFormat);
}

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
    QString filter = tr("Supported files") + QStringLiteral(" (");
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

enum class File : quint8 { Options, State };

// How a row's value is stored and converted.
enum class Type : quint8 {
    Bool,
    Int,
    Real,
    Rect,
    String,
    StringList,
    EdgeName, // an edge number held by name: 0 "top", 1 "bottom", any other number ""
};

// Stored: the getter reads the key. Fixed: the option is not configurable in this program; the
// getter returns the row's value and never reads the key, though the setter still writes it.
enum class Source : quint8 { Stored, Fixed };

// Whether a setter leaves writing the file to QSettings or writes it out at once.
enum class Flush : quint8 { Later, AtOnce };

// A range rule, applied by the getter to the stored value or by the setter to the given one.
struct Rule {
    enum Kind : quint8 {
        Any,       // every value stands
        Replace,   // a value outside [low, high] becomes fallback
        Clamp,     // a value outside [low, high] becomes the nearer bound; NaN becomes low
        ValidRect, // a rectangle that is not valid becomes kDefaultWindowGeometry
    };
    Kind kind = Any;
    double low = 0;
    double high = 0;
    double fallback = 0;
};

constexpr Rule any{};
constexpr Rule validRect{Rule::ValidRect};
constexpr Rule replaceOutside(double low, double high, double fallback)
{
    return {Rule::Replace, low, high, fallback};
}
constexpr Rule clampTo(double low, double high)
{
    return {Rule::Clamp, low, high, 0};
}

constexpr QRect kDefaultWindowGeometry(100, 100, 900, 600);
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

// One key of the options or state file. For a bool or int row, value is a whole number; string,
// list and rectangle rows have no default beyond the empty value (the rectangle has its rule).
struct Row {
    const char *key;
    File file;
    Type type;
    Source source;
    double value; // the default when nothing usable is stored; for a fixed row, the constant
    Rule read = any;
    Rule write = any;
    Flush flush = Flush::Later;
};

// Every configurable key of the options file (top level) and the state file. The shortcut list
// (group "Controls") and the colours file have their own formats below.
constexpr auto kRows = [] {
    using enum File;
    using enum Type;
    using enum Source;
    return std::to_array<Row>({
        // key, file, type, source, default or constant, read rule, write rule
        {"videoPlayback", Options, Bool, Fixed, 1},
        {"useSystemColorScheme", Options, Bool, Stored, 0},
        // Qt reads "nan" and "inf" as numbers; here they count as no number, that is 0.0.
        {"backgroundOpacity", Options, Real, Stored, 1.0, clampTo(0, 1), clampTo(0, 1)},
        {"blurBackground", Options, Bool, Fixed, 0},
        // The setter lets negative numbers through; only the getter catches them.
        {"sortingMode", Options, Int, Stored, 0, replaceOutside(0, 5, 0),
         replaceOutside(kIntMin, 5, 0)},
        {"playVideoSounds", Options, Bool, Fixed, 1},
        {"folderViewMode", Options, Int, Stored, 1, replaceOutside(0, 2, 2)},
        {"usePreloader", Options, Bool, Fixed, 1},
        {"keepFitMode", Options, Bool, Stored, 0},
        {"openInFullscreen", Options, Bool, Stored, 0},
        {"panelEnabled", Options, Bool, Fixed, 1},
        {"panelFullscreenOnly", Options, Bool, Fixed, 0},
        {"panelPosition", Options, EdgeName, Fixed, 1},
        {"defaultFitMode", Options, Int, Fixed, 0, any, replaceOutside(0, 2, 0)},
        {"loopSlideshow", Options, Bool, Stored, 0},
        {"squareThumbnails", Options, Bool, Fixed, 0},
        {"drawTransparencyGrid", Options, Bool, Stored, 0},
        {"enableSmoothScroll", Options, Bool, Fixed, 1},
        {"thumbnailCache", Options, Bool, Fixed, 1},
        {"slideshowInterval", Options, Int, Stored, 3000, replaceOutside(1, kIntMax, 3000)},
        {"thumbnailerThreads", Options, Int, Fixed, 4},
        {"smoothUpscaling", Options, Bool, Fixed, 1},
        {"folderViewIconSize", Options, Int, Stored, 120},
        {"expandImage", Options, Bool, Stored, 0},
        {"expandLimit", Options, Int, Stored, 2},
        {"wheelZoom", Options, Bool, Stored, 1},
        {"JPEGSaveQuality", Options, Int, Fixed, 95},
        {"scalingFilter", Options, Int, Stored, 1, replaceOutside(0, 2, 1)},
        {"smoothAnimatedImages", Options, Bool, Fixed, 1},
        {"infoBarFullscreen", Options, Bool, Fixed, 1},
        {"infoBarWindowed", Options, Bool, Fixed, 0},
        {"windowTitleExtendedInfo", Options, Bool, Stored, 1},
        {"useOpenGL", Options, Bool, Fixed, 0},
        {"showSaveOverlay", Options, Bool, Fixed, 1},
        {"confirmDelete", Options, Bool, Fixed, 1},
        {"confirmTrash", Options, Bool, Fixed, 1},
        // The setter writes any step; only the getter keeps it in range.
        {"zoomStep", Options, Real, Stored, 0.05, replaceOutside(Settings::kMinZoomStep, Settings::kMaxZoomStep, 0.05)},
        {"zoomIndicatorMode", Options, Int, Fixed, 2},
        {"focusPointIn1to1Mode", Options, Int, Stored, 1, replaceOutside(0, 2, 1)},
        {"defaultCropAction", Options, Int, Stored, 0, replaceOutside(0, 1, 0)},
        {"imageScrolling", Options, Int, Fixed, 1},
        {"defaultViewMode", Options, Int, Fixed, 1},
        {"folderEndAction", Options, Int, Stored, 0, replaceOutside(0, 2, 0)},
        // The update check stays off until the user turns it on; the feed address is read from
        // here only (empty: the maker's feed), never from a file in the working folder.
        {"checkupdate/enabled", Options, Bool, Stored, 0},
        {"checkupdate/url", Options, String, Stored, 0},

        {"volume", State, Int, Stored, 100},
        {"maximizedWindow", State, Bool, Stored, 0},
        {"lastDisplay", State, Int, Stored, 0},
        {"windowGeometry", State, Rect, Stored, 0, validRect},
        {"savedPaths", State, StringList, Stored, 0},
        {"bookmarks", State, StringList, Stored, 0},
        {"placesPanel", State, Bool, Stored, 1},
        {"placesPanelBookmarksExpanded", State, Bool, Stored, 1},
        {"placesPanelTreeExpanded", State, Bool, Fixed, 1},
        {"placesPanelWidth", State, Int, Stored, 260},
        {"printLandscape", State, Bool, Stored, 0},
        {"printPdfDefault", State, Bool, Stored, 0},
        {"printColor", State, Bool, Stored, 0},
        {"printFitToPage", State, Bool, Stored, 1},
        {"lastPrinter", State, String, Stored, 0},
        // The language takes effect at the next start: keep it even if the process ends abruptly.
        {"language", State, Int, Stored, 0, any, any, Flush::AtOnce},
    });
}();

constexpr bool keysAreUnique()
{
    for (size_t i = 0; i < kRows.size(); ++i) {
        for (size_t j = i + 1; j < kRows.size(); ++j) {
            if (std::string_view(kRows[i].key) == kRows[j].key)
                return false;
        }
    }
    return true;
}
static_assert(keysAreUnique(), "a settings key is listed twice");

// The index of a key's row, found while compiling: a key missing from the table fails the build.
consteval int rowOf(std::string_view key)
{
    for (size_t i = 0; i < kRows.size(); ++i) {
        if (key == kRows[i].key)
            return int(i);
    }
    throw "no such settings key";
}

constexpr std::array<const char *, 2> kEdgeNames = {"top", "bottom"};

double applyRule(const Rule &rule, double value)
{
    switch (rule.kind) {
    case Rule::Replace:
        // Written so that NaN is outside the range too.
        return value >= rule.low && value <= rule.high ? value : rule.fallback;
    case Rule::Clamp:
        return qBound(rule.low, value, rule.high);
    case Rule::Any:
    case Rule::ValidRect:
        break;
    }
    return value;
}

// The row's default, or its constant, with the row's type.
QVariant constantOf(const Row &row)
{
    switch (row.type) {
    case Type::Bool:
        return row.value != 0;
    case Type::Int:
    case Type::EdgeName:
        return int(row.value);
    case Type::Real:
        return row.value;
    case Type::Rect:
        return kDefaultWindowGeometry;
    case Type::String:
        return QString();
    case Type::StringList:
        return QStringList();
    }
    return {};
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

// Qt's number parsing accepts "nan" and "inf" too; no option can use them, so they count as
// text that is not a number and read, like any failed conversion, as 0.
qreal storedReal(const QVariant &stored)
{
    bool ok = false;
    const qreal value = stored.toReal(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

QVariant Settings::value(int index) const
{
    const Row &row = kRows[size_t(index)];
    if (row.source == Source::Fixed)
        return constantOf(row);
    const QSettings &file = row.file == File::Options ? *m_options : *m_state;
    switch (row.type) {
    case Type::Bool:
        return file.value(row.key, constantOf(row)).toBool();
    case Type::Int:
        return int(applyRule(row.read, storedInt(file.value(row.key, constantOf(row)))));
    case Type::Real:
        return applyRule(row.read, storedReal(file.value(row.key, constantOf(row))));
    case Type::Rect: {
        const QRect rect = file.value(row.key).toRect();
        return row.read.kind == Rule::ValidRect && !rect.isValid() ? kDefaultWindowGeometry : rect;
    }
    case Type::String:
        return file.value(row.key, QString()).toString();
    case Type::StringList:
        return capped(file.value(row.key, QStringList()).toStringList(), row.key);
    case Type::EdgeName: {
        const QString name = file.value(row.key).toString();
        for (size_t edge = 0; edge < kEdgeNames.size(); ++edge) {
            if (name == QLatin1String(kEdgeNames[edge]))
                return int(edge);
        }
        return constantOf(row);
    }
    }
    return constantOf(row);
}

void Settings::setValue(int index, const QVariant &value)
{
    const Row &row = kRows[size_t(index)];
    QSettings &file = row.file == File::Options ? *m_options : *m_state;
    switch (row.type) {
    case Type::Int:
        file.setValue(row.key, int(applyRule(row.write, value.toInt())));
        break;
    case Type::Real:
        file.setValue(row.key, applyRule(row.write, value.toDouble()));
        break;
    case Type::EdgeName: {
        const int edge = value.toInt();
        const bool named = edge >= 0 && size_t(edge) < kEdgeNames.size();
        file.setValue(row.key, named ? QString::fromLatin1(kEdgeNames[size_t(edge)]) : QString());
        break;
    }
    case Type::StringList:
        file.setValue(row.key, capped(value.toStringList(), row.key));
        break;
    case Type::Bool:
    case Type::Rect:
    case Type::String:
        file.setValue(row.key, value);
        break;
    }
    if (row.flush == Flush::AtOnce)
        file.sync();
}

// The named getters and setters. Each names its key once more; rowOf checks it while compiling.

// Options file, top level.

bool Settings::useSystemColorScheme() const
{
    return value(rowOf("useSystemColorScheme")).toBool();
}

void Settings::setUseSystemColorScheme(bool mode)
{
    setValue(rowOf("useSystemColorScheme"), mode);
}

qreal Settings::backgroundOpacity() const
{
    return value(rowOf("backgroundOpacity")).toReal();
}

void Settings::setBackgroundOpacity(qreal opacity)
{
    setValue(rowOf("backgroundOpacity"), opacity);
}

bool Settings::blurBackground() const
{
    return value(rowOf("blurBackground")).toBool();
}

void Settings::setBlurBackground(bool mode)
{
    setValue(rowOf("blurBackground"), mode);
}

SortingMode Settings::sortingMode() const
{
    return static_cast<SortingMode>(value(rowOf("sortingMode")).toInt());
}

void Settings::setSortingMode(SortingMode mode)
{
    setValue(rowOf("sortingMode"), int(mode));
}

bool Settings::playVideoSounds() const
{
    return value(rowOf("playVideoSounds")).toBool();
}

void Settings::setPlayVideoSounds(bool mode)
{
    setValue(rowOf("playVideoSounds"), mode);
}

FolderViewMode Settings::folderViewMode() const
{
    return static_cast<FolderViewMode>(value(rowOf("folderViewMode")).toInt());
}

void Settings::setFolderViewMode(FolderViewMode mode)
{
    setValue(rowOf("folderViewMode"), int(mode));
}

bool Settings::usePreloader() const
{
    return value(rowOf("usePreloader")).toBool();
}

void Settings::setUsePreloader(bool mode)
{
    setValue(rowOf("usePreloader"), mode);
}

bool Settings::keepFitMode() const
{
    return value(rowOf("keepFitMode")).toBool();
}

void Settings::setKeepFitMode(bool mode)
{
    setValue(rowOf("keepFitMode"), mode);
}

bool Settings::openInFullscreen() const
{
    return value(rowOf("openInFullscreen")).toBool();
}

void Settings::setOpenInFullscreen(bool mode)
{
    setValue(rowOf("openInFullscreen"), mode);
}

bool Settings::panelEnabled() const
{
    return value(rowOf("panelEnabled")).toBool();
}

void Settings::setPanelEnabled(bool mode)
{
    setValue(rowOf("panelEnabled"), mode);
}

bool Settings::panelFullscreenOnly() const
{
    return value(rowOf("panelFullscreenOnly")).toBool();
}

void Settings::setPanelFullscreenOnly(bool mode)
{
    setValue(rowOf("panelFullscreenOnly"), mode);
}

PanelHPosition Settings::panelPosition() const
{
    return static_cast<PanelHPosition>(value(rowOf("panelPosition")).toInt());
}

void Settings::setPanelPosition(PanelHPosition edge)
{
    setValue(rowOf("panelPosition"), int(edge));
}

IVImageFitMode Settings::defaultFitMode() const
{
    return static_cast<IVImageFitMode>(value(rowOf("defaultFitMode")).toInt());
}

void Settings::setDefaultFitMode(IVImageFitMode mode)
{
    setValue(rowOf("defaultFitMode"), int(mode));
}

bool Settings::loopSlideshow() const
{
    return value(rowOf("loopSlideshow")).toBool();
}

void Settings::setLoopSlideshow(bool mode)
{
    setValue(rowOf("loopSlideshow"), mode);
}

bool Settings::squareThumbnails() const
{
    return value(rowOf("squareThumbnails")).toBool();
}

void Settings::setSquareThumbnails(bool mode)
{
    setValue(rowOf("squareThumbnails"), mode);
}

bool Settings::drawTransparencyGrid() const
{
    return value(rowOf("drawTransparencyGrid")).toBool();
}

void Settings::setDrawTransparencyGrid(bool mode)
{
    setValue(rowOf("drawTransparencyGrid"), mode);
}

bool Settings::enableSmoothScroll() const
{
    return value(rowOf("enableSmoothScroll")).toBool();
}

void Settings::setEnableSmoothScroll(bool mode)
{
    setValue(rowOf("enableSmoothScroll"), mode);
}

bool Settings::thumbnailCache() const
{
    return value(rowOf("thumbnailCache")).toBool();
}

void Settings::setThumbnailCache(bool mode)
{
    setValue(rowOf("thumbnailCache"), mode);
}

int Settings::slideshowInterval() const
{
    return value(rowOf("slideshowInterval")).toInt();
}

void Settings::setSlideshowInterval(int ms)
{
    setValue(rowOf("slideshowInterval"), ms);
}

int Settings::thumbnailerThreads() const
{
    return value(rowOf("thumbnailerThreads")).toInt();
}

void Settings::setThumbnailerThreads(int count)
{
    setValue(rowOf("thumbnailerThreads"), count);
}

bool Settings::smoothUpscaling() const
{
    return value(rowOf("smoothUpscaling")).toBool();
}

void Settings::setSmoothUpscaling(bool mode)
{
    setValue(rowOf("smoothUpscaling"), mode);
}

int Settings::folderViewIconSize() const
{
    return value(rowOf("folderViewIconSize")).toInt();
}

void Settings::setFolderViewIconSize(int size)
{
    setValue(rowOf("folderViewIconSize"), size);
}

bool Settings::expandImage() const
{
    return value(rowOf("expandImage")).toBool();
}

void Settings::setExpandImage(bool mode)
{
    setValue(rowOf("expandImage"), mode);
}

int Settings::expandLimit() const
{
    return value(rowOf("expandLimit")).toInt();
}

void Settings::setExpandLimit(int limit)
{
    setValue(rowOf("expandLimit"), limit);
}

bool Settings::wheelZoom() const
{
    return value(rowOf("wheelZoom")).toBool();
}

void Settings::setWheelZoom(bool mode)
{
    setValue(rowOf("wheelZoom"), mode);
}

int Settings::jpegSaveQuality() const
{
    return value(rowOf("JPEGSaveQuality")).toInt();
}

void Settings::setJpegSaveQuality(int quality)
{
    setValue(rowOf("JPEGSaveQuality"), quality);
}

IVScalingFilter Settings::scalingFilter() const
{
    return static_cast<IVScalingFilter>(value(rowOf("scalingFilter")).toInt());
}

void Settings::setScalingFilter(IVScalingFilter filter)
{
    setValue(rowOf("scalingFilter"), int(filter));
}

bool Settings::smoothAnimatedImages() const
{
    return value(rowOf("smoothAnimatedImages")).toBool();
}

void Settings::setSmoothAnimatedImages(bool mode)
{
    setValue(rowOf("smoothAnimatedImages"), mode);
}

bool Settings::infoBarFullscreen() const
{
    return value(rowOf("infoBarFullscreen")).toBool();
}

void Settings::setInfoBarFullscreen(bool mode)
{
    setValue(rowOf("infoBarFullscreen"), mode);
}

bool Settings::infoBarWindowed() const
{
    return value(rowOf("infoBarWindowed")).toBool();
}

void Settings::setInfoBarWindowed(bool mode)
{
    setValue(rowOf("infoBarWindowed"), mode);
}

bool Settings::windowTitleExtendedInfo() const
{
    return value(rowOf("windowTitleExtendedInfo")).toBool();
}

void Settings::setWindowTitleExtendedInfo(bool mode)
{
    setValue(rowOf("windowTitleExtendedInfo"), mode);
}

bool Settings::useOpenGL() const
{
    return value(rowOf("useOpenGL")).toBool();
}

void Settings::setUseOpenGL(bool mode)
{
    setValue(rowOf("useOpenGL"), mode);
}

bool Settings::showSaveOverlay() const
{
    return value(rowOf("showSaveOverlay")).toBool();
}

void Settings::setShowSaveOverlay(bool mode)
{
    setValue(rowOf("showSaveOverlay"), mode);
}

bool Settings::confirmDelete() const
{
    return value(rowOf("confirmDelete")).toBool();
}

void Settings::setConfirmDelete(bool mode)
{
    setValue(rowOf("confirmDelete"), mode);
}

bool Settings::confirmTrash() const
{
    return value(rowOf("confirmTrash")).toBool();
}

void Settings::setConfirmTrash(bool mode)
{
    setValue(rowOf("confirmTrash"), mode);
}

qreal Settings::zoomStep() const
{
    return value(rowOf("zoomStep")).toReal();
}

void Settings::setZoomStep(qreal step)
{
    setValue(rowOf("zoomStep"), step);
}

int Settings::zoomIndicatorMode() const
{
    return value(rowOf("zoomIndicatorMode")).toInt();
}

void Settings::setZoomIndicatorMode(int mode)
{
    setValue(rowOf("zoomIndicatorMode"), mode);
}

FocusPointMode Settings::focusPointIn1to1Mode() const
{
    return static_cast<FocusPointMode>(value(rowOf("focusPointIn1to1Mode")).toInt());
}

void Settings::setFocusPointIn1to1Mode(FocusPointMode mode)
{
    setValue(rowOf("focusPointIn1to1Mode"), int(mode));
}

int Settings::defaultCropAction() const
{
    return value(rowOf("defaultCropAction")).toInt();
}

void Settings::setDefaultCropAction(int action)
{
    setValue(rowOf("defaultCropAction"), action);
}

int Settings::imageScrolling() const
{
    return value(rowOf("imageScrolling")).toInt();
}

void Settings::setImageScrolling(int mode)
{
    setValue(rowOf("imageScrolling"), mode);
}

int Settings::defaultViewMode() const
{
    return value(rowOf("defaultViewMode")).toInt();
}

void Settings::setDefaultViewMode(int mode)
{
    setValue(rowOf("defaultViewMode"), mode);
}

int Settings::folderEndAction() const
{
    return value(rowOf("folderEndAction")).toInt();
}

void Settings::setFolderEndAction(int action)
{
    setValue(rowOf("folderEndAction"), action);
}

// State file.

int Settings::volume() const
{
    return value(rowOf("volume")).toInt();
}

void Settings::setVolume(int volume)
{
    setValue(rowOf("volume"), volume);
}

bool Settings::maximizedWindow() const
{
    return value(rowOf("maximizedWindow")).toBool();
}

void Settings::setMaximizedWindow(bool mode)
{
    setValue(rowOf("maximizedWindow"), mode);
}

int Settings::lastDisplay() const
{
    return value(rowOf("lastDisplay")).toInt();
}

void Settings::setLastDisplay(int display)
{
    setValue(rowOf("lastDisplay"), display);
}

QRect Settings::windowGeometry() const
{
    return value(rowOf("windowGeometry")).toRect();
}

void Settings::setWindowGeometry(const QRect &geometry)
{
    setValue(rowOf("windowGeometry"), geometry);
}

QStringList Settings::savedPaths() const
{
    return value(rowOf("savedPaths")).toStringList();
}

void Settings::setSavedPaths(const QStringList &paths)
{
    setValue(rowOf("savedPaths"), paths);
}

QStringList Settings::bookmarks() const
{
    return value(rowOf("bookmarks")).toStringList();
}

void Settings::setBookmarks(const QStringList &paths)
{
    setValue(rowOf("bookmarks"), paths);
}

bool Settings::placesPanel() const
{
    return value(rowOf("placesPanel")).toBool();
}

void Settings::setPlacesPanel(bool mode)
{
    setValue(rowOf("placesPanel"), mode);
}

bool Settings::placesPanelBookmarksExpanded() const
{
    return value(rowOf("placesPanelBookmarksExpanded")).toBool();
}

void Settings::setPlacesPanelBookmarksExpanded(bool mode)
{
    setValue(rowOf("placesPanelBookmarksExpanded"), mode);
}

bool Settings::placesPanelTreeExpanded() const
{
    return value(rowOf("placesPanelTreeExpanded")).toBool();
}

void Settings::setPlacesPanelTreeExpanded(bool mode)
{
    setValue(rowOf("placesPanelTreeExpanded"), mode);
}

int Settings::placesPanelWidth() const
{
    return value(rowOf("placesPanelWidth")).toInt();
}

void Settings::setPlacesPanelWidth(int width)
{
    setValue(rowOf("placesPanelWidth"), width);
}

bool Settings::printLandscape() const
{
    return value(rowOf("printLandscape")).toBool();
}

void Settings::setPrintLandscape(bool mode)
{
    setValue(rowOf("printLandscape"), mode);
}

bool Settings::printPdfDefault() const
{
    return value(rowOf("printPdfDefault")).toBool();
}

void Settings::setPrintPdfDefault(bool mode)
{
    setValue(rowOf("printPdfDefault"), mode);
}

bool Settings::printColor() const
{
    return value(rowOf("printColor")).toBool();
}

void Settings::setPrintColor(bool mode)
{
    setValue(rowOf("printColor"), mode);
}

bool Settings::printFitToPage() const
{
    return value(rowOf("printFitToPage")).toBool();
}

void Settings::setPrintFitToPage(bool mode)
{
    setValue(rowOf("printFitToPage"), mode);
}

QString Settings::lastPrinter() const
{
    return value(rowOf("lastPrinter")).toString();
}

void Settings::setLastPrinter(const QString &name)
{
    setValue(rowOf("lastPrinter"), name);
}

int Settings::language() const
{
    return value(rowOf("language")).toInt();
}

void Settings::setLanguage(int language)
{
    setValue(rowOf("language"), language);
}

bool Settings::videoPlayback() const
{
    return value(rowOf("videoPlayback")).toBool();
}

void Settings::setVideoPlayback(bool mode)
{
    setValue(rowOf("videoPlayback"), mode);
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
    const QStringList entries = capped(m_options->value("shortcuts").toStringList(), "Controls/shortcuts");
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

bool Settings::checkForUpdates() const
{
    return value(rowOf("checkupdate/enabled")).toBool();
}

void Settings::setCheckForUpdates(bool mode)
{
    setValue(rowOf("checkupdate/enabled"), mode);
}

QString Settings::updateFeedUrl() const
{
    return value(rowOf("checkupdate/url")).toString();
}

void Settings::setUpdateFeedUrl(const QString &url)
{
    setValue(rowOf("checkupdate/url"), url);
}
