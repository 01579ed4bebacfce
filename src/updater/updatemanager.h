#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class DownloadWindow;
class Updater;

// The update check's one entry point: keeps one Updater per feed address, asks the user when a
// newer version is found, and then either opens the feed's web page (http or https only, through
// the desktop) or downloads the package with a DownloadWindow. Nothing it does can quit the
// program or run what was downloaded.
class UpdateManager : public QObject
{
    Q_OBJECT

public:
    // The program's instance, created on the first call.
    static UpdateManager *instance();

    explicit UpdateManager(QObject *parent = nullptr);
    ~UpdateManager() override;

    // The updater of url, created on first use with the settings below.
    Updater *updaterForUrl(const QString &url);
    DownloadWindow *downloadWindow();

    void setModuleName(const QString &name) { m_moduleName = name; }
    void setModuleChannel(int channel) { m_channel = channel; }
    void setModuleVersion(const QString &version) { m_moduleVersion = version; }
    void setDownloadDir(const QString &path);
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // Plain http on the loopback address, for the tests' local servers.
    void setAllowLoopbackHttp(bool allow) { m_allowLoopbackHttp = allow; }

public slots:
    void checkForUpdates(const QString &url);

signals:
    void checkingFinished(const QString &url);
    void downloadFinished(const QString &url, const QString &filePath);

private:
    void onCheckingFinished(const QString &url);
    void onAnswer(Updater *updater, int button);
    void refuse(const QString &message);

    QStringList m_urls;
    QList<Updater *> m_updaters;
    QPointer<DownloadWindow> m_downloadWindow;
    QString m_downloadUrlId;
    QString m_moduleName;
    QString m_moduleVersion;
    QString m_downloadDir;
    int m_channel = 0;
    int m_timeoutMs = 0;
    bool m_allowLoopbackHttp = false;
};
