/*
 * Runs the update check once, a moment after the main window is first shown. windowShown arms a
 * single-shot timer only on its first call. The timer's timeout runs start, which sets up the
 * shared update manager once and hands it the feed address.
 */
#include "app/updatecheckstarter.h"

#include "app/logging.h"
#include "app/showinfolder.h"
#include "core/kvenv.h"
#include "core/settings.h"
#include "updater/updatemanager.h"

UpdateCheckStarter::UpdateCheckStarter(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &UpdateCheckStarter::start);
}

void UpdateCheckStarter::windowShown()
{
    // Later shows return here, so hiding and showing the window again never re-arms the timer.
    if (m_windowShown)
        return;
    m_windowShown = true;
    if (Settings::instance()->checkForUpdates())
        m_timer.start();
}

void UpdateCheckStarter::start()
{
    UpdateManager *manager = UpdateManager::instance();
    // Function-static, so the module name, channel and download handler are set once per process,
    // even if start runs again or several starters exist.
    static bool connected = false;
    if (!connected) {
        connected = true;
        manager->setModuleName(productName());
        manager->setModuleChannel(updateChannel());
        // The manager is the connection's context, so the handler lives as long as the manager,
        // not this starter.
        connect(manager, &UpdateManager::downloadFinished, manager, [](const QString &, const QString &path) {
            if (!showInFolder(path))
                qCWarning(lcApp) << "The downloaded update could not be shown in its folder:" << path;
        });
    }
    const QString url = checkUpdateUrl();
    manager->checkForUpdates(url);
    emit checkStarted(url);
}
