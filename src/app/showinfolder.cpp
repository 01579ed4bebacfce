/*
 * Shows a file in the desktop's file manager, first by a blocking call on the session bus and
 * otherwise by opening its folder through the URL handler; each failed step is logged, and only
 * the last one makes the answer false.
 */
#include "app/showinfolder.h"

#include "app/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool showInFolder(const QString &filePath)
{
    const QFileInfo info(filePath);
    // An empty or missing path is refused before either route is tried.
    if (filePath.isEmpty() || !info.exists()) {
        qCWarning(lcApp) << "Show in folder: no such file:" << filePath;
        return false;
    }
    const QString absolute = info.absoluteFilePath();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        const QString name = QStringLiteral("org.freedesktop.FileManager1");
        QDBusMessage call = QDBusMessage::createMethodCall(
            name, QStringLiteral("/org/freedesktop/FileManager1"), name,
            QStringLiteral("ShowItems"));
        // The items as URLs, and no start-up notification id.
        const QString uri = QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
        call << QStringList{uri} << QString();
        // Waits at most three seconds; an error reply or a timeout falls through to opening the
        // folder.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        qCWarning(lcApp) << "Show in folder: no file manager on the session bus:"
                         << reply.errorMessage();
    }
    // For a folder the folder itself is opened, not its parent; this route selects no item.
    const QString folder = info.isDir() ? absolute : info.absolutePath();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return true;
    qCWarning(lcApp) << "Show in folder: cannot open" << folder;
    return false;
}
