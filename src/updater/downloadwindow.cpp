/*
 * Shows the progress of a PackageDownloader that the window owns. startDownload resets the bar and
 * labels and starts the clock. The downloader's progress signals then update the bar, the size
 * text and the time estimate, and its finished or failed signal hides the window and opens a
 * message box. Stop asks through a question box held in m_question, which closeQuestion answers No
 * when the transfer ends first.
 */
#include "updater/downloadwindow.h"

#include "core/localetexts.h"
#include "updater/packagedownloader.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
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
    m_downloadLabel->setObjectName(QStringLiteral("downloadLabel"));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setMinimumWidth(320);
    m_progressBar->setValue(0);
    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setTextFormat(Qt::PlainText);
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setTextFormat(Qt::PlainText);
    m_stopButton = new QPushButton(tr("Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_stopButton);
    layout->addWidget(m_downloadLabel);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_sizeLabel);
    layout->addWidget(m_timeLabel);
    layout->addLayout(buttons);

    connect(m_stopButton, &QPushButton::clicked, this, &DownloadWindow::stop);
    connect(m_downloader, &PackageDownloader::progress, this, &DownloadWindow::onProgress);
    connect(m_downloader, &PackageDownloader::finished, this, &DownloadWindow::onFinished);
    connect(m_downloader, &PackageDownloader::failed, this, &DownloadWindow::onFailed);
}

QString DownloadWindow::sizesText(qint64 received, qint64 total)
{
    const QString receivedText = isolatedText(dataSizeText(received));
    // A total below 1 means the server gave no size, so only the received amount is shown.
    if (total < 1)
        return receivedText;
    return tr("%1 of %2").arg(receivedText, isolatedText(dataSizeText(total)));
}

QString DownloadWindow::timeRemainingText(qint64 received, qint64 total, qint64 elapsedSeconds)
{
    if (elapsedSeconds < 1)
        return QString();
    // Nothing received yet gives no rate to divide by.
    if (received < 1 || total < received)
        return tr("Time remaining") + QStringLiteral(": ") + tr("unknown");
    // Example: 1,000,000 bytes in 10 s gives 100,000 bytes/s; with a total of 31,000,000,
    // remaining is 300 s, which falls in the minutes branch as int(5 + 0.5) = 5 minutes.
    const double rate = double(received) / double(elapsedSeconds);
    const double remaining = double(total - received) / rate;
    QString text;
    if (remaining > 7200) {
        // Rounded to the nearest hour: 9,000 s gives int(2.5 + 0.5) = 3 hours.
        const int hours = int(remaining / 3600 + 0.5);
        text = hours <= 1 ? tr("about one hour") : tr("about %n hours", nullptr, hours);
    } else if (remaining > 60) {
        const int minutes = int(remaining / 60 + 0.5);
        text = minutes <= 1 ? tr("1 minute") : tr("%n minutes", nullptr, minutes);
    } else {
        const int seconds = int(remaining + 0.5);
        text = seconds <= 1 ? tr("1 second") : tr("%n seconds", nullptr, seconds);
    }
    return tr("Time remaining") + QStringLiteral(": ") + text;
}

bool DownloadWindow::startDownload(const QUrl &url, const QString &version, const QString &feedFileName)
{
    // Every field is reset before the start, so a second download does not show the previous one's
    // figures.
    m_version = version;
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_sizeLabel->clear();
    m_timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + tr("unknown"));
    // The clock starts before the request, so the rate counts from the moment of asking.
    m_started.start();
    if (!m_downloader->start(url, version, feedFileName))
        return false;
    // Shown only after the downloader accepts the start; a refused start leaves the window hidden.
    showNormal();
    return true;
}

void DownloadWindow::onProgress(qint64 received, qint64 total)
{
    if (total < 1) {
        m_progressBar->setRange(0, 0); // busy: the server gave no size
        m_timeLabel->setText(QStringLiteral("%1: %2").arg(tr("Time Remaining"), tr("Unknown")));
    } else {
        m_progressBar->setRange(0, 100);
        // Integer percent, bounded so that more bytes than announced cannot exceed 100: 1,500 of
        // 3,000 gives 50.
        m_progressBar->setValue(int(qBound(qint64(0), received * 100 / total, qint64(100))));
        // Whole seconds. An empty result in the first second leaves the label as it was.
        const QString remaining = timeRemainingText(received, total, m_started.elapsed() / 1000);
        if (!remaining.isEmpty())
            m_timeLabel->setText(remaining);
    }
    m_sizeLabel->setText(sizesText(received, total));
}

void DownloadWindow::onFinished(const QString &filePath)
{
    // Answered before anything else, so a pending question cannot cancel a transfer that has
    // already finished.
    closeQuestion();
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
    // open() returns at once; the box has no parent and deletes itself when closed.
    box->open();
}

void DownloadWindow::onFailed(const QString &message)
{
    closeQuestion();
    hide();
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Error"), message, QMessageBox::Close);
    box->setObjectName(QStringLiteral("downloadFailedBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void DownloadWindow::stop()
{
    // With nothing running, Stop just hides the window without asking.
    if (!m_downloader->isRunning()) {
        hide();
        return;
    }
    // A question already open is not asked a second time.
    if (m_question)
        return;
    m_question = new QMessageBox(QMessageBox::Question, tr("Updater"),
                                 tr("Are you sure you want to cancel the download?"),
                                 QMessageBox::Yes | QMessageBox::No, this);
    m_question->setObjectName(QStringLiteral("cancelDownloadBox"));
    m_question->setTextFormat(Qt::PlainText);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_question, &QMessageBox::finished, this, [this](int answer) {
        // Cleared at once, because the box is deleted only later; a later Stop can then ask again.
        m_question = nullptr; // deleted on its close, later
        // closeQuestion's done(No) ends up here too and returns without cancelling.
        if (answer != QMessageBox::Yes)
            return;
        m_downloader->cancel();
        hide();
    });
    m_question->open();
}

// The transfer ended while the question was open: there is nothing left to cancel.
void DownloadWindow::closeQuestion()
{
    if (m_question)
        m_question->done(QMessageBox::No);
}
