/*
 * Routes each update check from its feed address to a cached Updater, and each positive result to
 * a question for the user. updaterForUrl keeps m_urls and m_updaters in step by index.
 * onCheckingFinished shows an UpdatePrompt, and onAnswer opens the web page or hands the package
 * to the one lazily created DownloadWindow, whose result is re-emitted with the feed address.
 */
#include "updater/updatemanager.h"

#include "updater/downloadwindow.h"
#include "updater/logging.h"
#include "updater/packagedownloader.h"
#include "updater/updater.h"
#include "updater/updatefeed.h"
#include "updater/updateprompt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>

UpdateManager *UpdateManager::instance()
{
    // Created once, parented to the application object that exists at the first call.
    static UpdateManager *manager = new UpdateManager(QCoreApplication::instance());
    return manager;
}

UpdateManager::UpdateManager(QObject *parent)
    : QObject(parent)
    , m_moduleName(QCoreApplication::applicationName())
    , m_moduleVersion(QCoreApplication::applicationVersion())
{
}

UpdateManager::~UpdateManager()
{
    // The window has no parent, so it is deleted here; data() is null if it is already gone.
    delete m_downloadWindow.data();
}

Updater *UpdateManager::updaterForUrl(const QString &url)
{
    const qsizetype index = m_urls.indexOf(url);
    if (index >= 0)
        return m_updaters.at(index);
    // Settings are copied only here, so later setters reach updaters created afterwards, not
    // existing ones.
    auto *updater = new Updater(this);
    updater->setUrl(url);
    updater->setModuleName(m_moduleName);
    updater->setModuleVersion(m_moduleVersion);
    updater->setChannel(m_channel);
    updater->setAllowLoopbackHttp(m_allowLoopbackHttp);
    // Zero keeps the updater's own default timeout.
    if (m_timeoutMs > 0)
        updater->setTimeoutMs(m_timeoutMs);
    m_urls.append(url);
    m_updaters.append(updater);
    connect(updater, &Updater::checkingFinished, this, &UpdateManager::onCheckingFinished);
    return updater;
}

DownloadWindow *UpdateManager::downloadWindow()
{
    if (!m_downloadWindow) {
        // A window of its own (no parent widget), deleted with the manager.
        m_downloadWindow = new DownloadWindow;
        PackageDownloader *downloader = m_downloadWindow->downloader();
        downloader->setAllowLoopbackHttp(m_allowLoopbackHttp);
        // An empty path leaves the downloader's default folder.
        if (!m_downloadDir.isEmpty())
            downloader->setDownloadDir(m_downloadDir);
        connect(m_downloadWindow, &DownloadWindow::downloadFinished, this,
                [this](const QString &filePath) { emit downloadFinished(m_downloadUrlId, filePath); });
    }
    return m_downloadWindow;
}

void UpdateManager::setDownloadDir(const QString &path)
{
    m_downloadDir = path;
    if (m_downloadWindow)
        m_downloadWindow->downloader()->setDownloadDir(path);
}

void UpdateManager::checkForUpdates(const QString &url)
{
    updaterForUrl(url)->checkForUpdates();
}

void UpdateManager::onCheckingFinished(const QString &url)
{
    auto *updater = qobject_cast<Updater *>(sender());
    if (updater && updater->updateAvailable()) {
        // The prompt deletes itself when closed, and the guard skips the answer if the updater was
        // deleted meanwhile. open returns at once, so checkingFinished is emitted before the user
        // answers.
        auto *prompt = new UpdatePrompt(updater->latest(), updater->moduleName());
        QPointer<Updater> guard(updater);
        connect(prompt, &QMessageBox::finished, this, [this, guard](int button) {
            if (guard)
                onAnswer(guard, button);
        });
        prompt->open();
    }
    emit checkingFinished(url);
}

void UpdateManager::onAnswer(Updater *updater, int button)
{
    // Declining, even a "mandatory" update, only closes the question.
    if (button != QMessageBox::Yes)
        return;
    const UpdateFeedEntry entry = updater->latest();
    // A page address takes precedence over the download, matching the question the prompt asked.
    if (!entry.openUrl.isEmpty()) {
        const QUrl page(entry.openUrl, QUrl::StrictMode);
        if (!UpdateFeed::isWebPageUrl(page)) {
            refuse(tr("The update's page %1 is not a web address and is not opened.").arg(entry.openUrl));
            return;
        }
        QDesktopServices::openUrl(page);
        return;
    }
    // The download address is not checked here; PackageDownloader::start refuses it when it is not
    // allowed.
    const QUrl package(entry.downloadUrl, QUrl::StrictMode);
    // Set before the download starts, since the single window reports whichever feed address was
    // stored last.
    m_downloadUrlId = updater->url();
    // The download says who asks, as the update check does.
    downloadWindow()->downloader()->setUserAgentString(updater->userAgent());
    downloadWindow()->startDownload(package, entry.latestVersion, package.path().section(QLatin1Char('/'), -1));
}

void UpdateManager::refuse(const QString &message)
{
    qCWarning(lcUpdater).noquote() << message;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Update"), message, QMessageBox::Close);
    box->setObjectName(QStringLiteral("updateRefusedBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
