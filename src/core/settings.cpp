#include "settings.h"

#include "stylesheet.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>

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
    // Each suffix is escaped: a suffix is a name, never a pattern.
    QStringList escaped;
    for (const QByteArray &format : supportedFormats())
        escaped << QRegularExpression::escape(QString::fromUtf8(format));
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
    if (m_options->value("useSystemColorScheme", false).toBool()) {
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
    if (m_options->value("useSystemColorScheme", false).toBool())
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
