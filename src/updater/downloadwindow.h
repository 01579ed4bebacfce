#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class PackageDownloader;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

// The small window that shows an update package downloading, with the sizes, the time it still
// needs and a Stop button (which asks first while the transfer runs).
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

    // "1.5 MiB of 3.0 MiB"; without a total only the received size.
    static QString sizesText(qint64 received, qint64 total);
    // "Time remaining: 3 minutes" from the rate so far; empty before a whole second has passed
    // (the label keeps what it shows), "unknown" while nothing has arrived.
    static QString timeRemainingText(qint64 received, qint64 total, qint64 elapsedSeconds);

signals:
    void downloadFinished(const QString &filePath);

private:
    void onProgress(qint64 received, qint64 total);
    void onFinished(const QString &filePath);
    void onFailed(const QString &message);
    void stop();
    void closeQuestion();

    PackageDownloader *m_downloader = nullptr;
    QLabel *m_downloadLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPointer<QMessageBox> m_question;
    QElapsedTimer m_started;
    QString m_version;
};
