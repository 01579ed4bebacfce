#pragma once

#include "formattable.h"
#include "themecolors.h"

#include <QDir>
#include <QMap>
#include <QObject>
#include <QSettings>
#include <QStringList>

#include <memory>

// Where the settings store keeps its files. The standard locations come from QStandardPaths
// and the process's working directory; tests pass temporary folders instead.
struct SettingsLocations {
    QString appDataDir;    // options file and state file
    QString cacheLocation; // "cache" and "thumbnails" folders beneath it
    QString workingDir;    // colours file (named like the application)

    static SettingsLocations standard();
};

// The one settings store of the process: the options, state and colours INI files, the cache
// folders and the supported-format tables. Getters read their key on every call and apply the
// key's range rule; fixed options return their constant and never read the stored key.
class Settings : public QObject
{
    Q_OBJECT

public:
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

    // Fixed options without a stored key.
    bool pdfSupport() const { return true; }
    int mainPanelSize() const { return 80; }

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
    void fillVideoFormats();
    void fillPdfFormats();
    void createCacheFolders();

    std::unique_ptr<QSettings> m_options;
    std::unique_ptr<QSettings> m_state;
    std::unique_ptr<QSettings> m_colors;
    QDir m_cacheDir;
    QDir m_thumbnailCacheDir;
    QDir m_appDataDir;
    QDir m_cacheLocation;
    ThemeColors m_colorScheme;
    FormatTable m_videoFormats;
    FormatTable m_pdfFormats;
};
