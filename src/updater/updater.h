#pragma once

#include "updater/updatefeed.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

// Asks one update feed whether a newer version of a module exists. The feed is fetched over
// https only (plain http only on the loopback address, and only when allowed for a test's local
// server); redirects follow Qt's no-less-safe policy, so never from https down to http, and a
// certificate error fails the check. The feed is read up to UpdateFeed::kMaxFeedBytes and within
// timeoutMs; anything that goes wrong ends as "no update". The updater only finds out: asking the
// user and downloading are the manager's.
class Updater : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    QString moduleName() const { return m_moduleName; }
    void setModuleName(const QString &name) { m_moduleName = name; }
    int channel() const { return m_channel; }
    void setChannel(int channel) { m_channel = channel; }
    QString moduleVersion() const { return m_moduleVersion; }
    void setModuleVersion(const QString &version) { m_moduleVersion = version; }
    QString platformKey() const { return m_platformKey; }
    void setPlatformKey(const QString &key) { m_platformKey = key; }
    QString userAgent() const { return m_userAgent; }
    void setUserAgentString(const QString &agent) { m_userAgent = agent; }
    // The whole check, from request to the last byte, is bounded by this.
    int timeoutMs() const { return m_deadline.interval(); }
    void setTimeoutMs(int ms) { m_deadline.setInterval(ms); }
    bool allowLoopbackHttp() const { return m_allowLoopbackHttp; }
    void setAllowLoopbackHttp(bool allow) { m_allowLoopbackHttp = allow; }

    // The result of the last check.
    bool updateAvailable() const { return m_updateAvailable; }
    UpdateFeedEntry latest() const { return m_latest; }
    bool isChecking() const { return !m_reply.isNull(); }

public slots:
    // Starts a check (a running one is dropped); checkingFinished follows in every case.
    void checkForUpdates();

signals:
    void checkingFinished(const QString &url);

private:
    void onReadyRead();
    void onReplyFinished();
    void onDeadline();
    void finish(bool available);
    void dropReply();

    QString m_url;
    QString m_userAgent;
    QString m_moduleName;
    QString m_moduleVersion;
    QString m_platformKey = UpdateFeed::platformKey();
    int m_channel = 0;
    bool m_allowLoopbackHttp = false;
    bool m_updateAvailable = false;
    UpdateFeedEntry m_latest;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
    bool m_tooLarge = false;
    QTimer m_deadline;
};
