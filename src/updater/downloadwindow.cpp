#include "updater/downloadwindow.h"

#include "updater/packagedownloader.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

DownloadWindow::DownloadWindow(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_downloader(new PackageDownloader(this))
{
    setObjectName(QStringLiteral("downloadWindow"));
    setWindowTitle(tr("Updater"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_downloadLabel = new QLabel(tr("Downloading updates"), this);
    m_downloadLabel->setTextFormat(Qt::PlainText);
    QFont bold = m_downloadLabel->font();
    bold.setBold(true);
    m_downloadLabel->setFont(bold);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setMinimumWidth(320);
    m_progressBar->setValue(0);
    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setTextFormat(Qt::PlainText);
    m_stopButton = new QPushButton(tr("Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_stopButton);
    layout->addWidget(m_downloadLabel);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_sizeLabel);
    layout->addLayout(buttons);

    connect(m_stopButton, &QPushButton::clicked, this, &DownloadWindow::stop);
    connect(m_downloader, &PackageDownloader::progress, this, &DownloadWindow::onProgress);
    connect(m_downloader, &PackageDownloader::finished, this, &DownloadWindow::onFinished);
    connect(m_downloader, &PackageDownloader::failed, this, &DownloadWindow::onFailed);
}

QString DownloadWindow::sizesText(qint64 received, qint64 total)
{
    const QLocale locale;
    if (total < 1)
        return locale.formattedDataSize(received);
    return tr("%1 of %2").arg(locale.formattedDataSize(received), locale.formattedDataSize(total));
}

bool DownloadWindow::startDownload(const QUrl &url, const QString &version, const QString &feedFileName)
{
    m_version = version;
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_sizeLabel->clear();
    if (!m_downloader->start(url, version, feedFileName))
        return false;
    showNormal();
    return true;
}

void DownloadWindow::onProgress(qint64 received, qint64 total)
{
    if (total < 1) {
        m_progressBar->setRange(0, 0); // busy: the server gave no size
    } else {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(int(qBound(qint64(0), received * 100 / total, qint64(100))));
    }
    m_sizeLabel->setText(sizesText(received, total));
}

void DownloadWindow::onFinished(const QString &filePath)
{
    hide();
    emit downloadFinished(filePath);
    auto *box = new QMessageBox(QMessageBox::Information, tr("Update downloaded"),
                                tr("The package of version %1 has been downloaded to\n%2")
                                    .arg(m_version, QDir::toNativeSeparators(filePath)),
                                QMessageBox::Close);
    box->setObjectName(QStringLiteral("downloadDoneBox"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(tr("It has not been opened or run. Install it the way your system "
                               "installs packages, once you have checked where it came from."));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void DownloadWindow::onFailed(const QString &message)
{
    hide();
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Error"), message, QMessageBox::Close);
    box->setObjectName(QStringLiteral("downloadFailedBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void DownloadWindow::stop()
{
    m_downloader->cancel();
    hide();
}
