#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads an update package into the program's own downloads folder. The folder is created
// 0700 and opened without following links; the package is written under a name made from the
// version (UpdateFeed::packageFileName) with ".part" appended, and gets its final name only when
// the transfer is complete and the rename succeeded. A package above maxBytes is refused, a
// missing Content-Length is fine. Nothing downloaded is ever started.
class PackageDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxBytes = qint64(2) * 1024 * 1024 * 1024;
    static constexpr int kStallTimeoutMs = 60000;

    explicit PackageDownloader(QObject *parent = nullptr);
    ~PackageDownloader() override;

    // "<application data>/downloads" unless set.
    static QString defaultDownloadDir();
    QString downloadDir() const { return m_downloadDir; }
    void setDownloadDir(const QString &path) { m_downloadDir = path; }
    qint64 maxBytes() const { return m_maxBytes; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    void setAllowLoopbackHttp(bool allow) { m_allowLoopbackHttp = allow; }
    void setUserAgentString(const QString &agent) { m_userAgent = agent; }

    // Starts downloading url for the given version; feedFileName is the last part of the feed's
    // address, of which only a safe extension is kept. False, with failed emitted, when the
    // address or the folder is refused.
    bool start(const QUrl &url, const QString &version, const QString &feedFileName);
    // Stops a running download and removes what it wrote; neither finished nor failed follows.
    void cancel();
    bool isRunning() const { return !m_reply.isNull(); }
    // The full path the running or last download gets when complete.
    QString targetPath() const;

signals:
    void progress(qint64 received, qint64 total);
    void finished(const QString &filePath);
    void failed(const QString &message);

private:
    bool openFolder();
    void onReadyRead();
    void onReplyFinished();
    void fail(const QString &message);
    void cleanUp(bool removePart);

    QString m_downloadDir;
    QString m_userAgent;
    qint64 m_maxBytes = kDefaultMaxBytes;
    bool m_allowLoopbackHttp = false;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    int m_dirFd = -1;
    int m_partFd = -1;
    QString m_fileName;
    qint64 m_received = 0;
};
