#pragma once

#include <QWidget>

class PackageDownloader;
class QLabel;
class QProgressBar;
class QPushButton;

// The small window that shows an update package downloading, with the sizes and a Stop button.
// When the package is complete it hides and tells where the package is; the package itself is
// never opened or run.
class DownloadWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadWindow(QWidget *parent = nullptr);

    PackageDownloader *downloader() const { return m_downloader; }
    // Starts the download and shows the window; false when it was refused (with a message).
    bool startDownload(const QUrl &url, const QString &version, const QString &feedFileName);

    // "1.5 MB of 3.0 MB"; without a total only the received size.
    static QString sizesText(qint64 received, qint64 total);

signals:
    void downloadFinished(const QString &filePath);

private:
    void onProgress(qint64 received, qint64 total);
    void onFinished(const QString &filePath);
    void onFailed(const QString &message);
    void stop();

    PackageDownloader *m_downloader = nullptr;
    QLabel *m_downloadLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QPushButton *m_stopButton = nullptr;
    QString m_version;
};
