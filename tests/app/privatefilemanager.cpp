/*
 * Starts a private dbus-daemon, reads the address it prints, makes that the session bus address
 * and exports a RecordingFileManager on it under the file manager's name. The manager lives in the
 * service thread and is reached over the named connection "fm". Teardown runs in reverse order:
 * the connection, then the thread (whose finished signal deletes the manager), then the daemon.
 */
#include "privatefilemanager.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QStandardPaths>

namespace {
const QString kConnection = QStringLiteral("fm");
const QString kService = QStringLiteral("org.freedesktop.FileManager1");
} // namespace

PrivateFileManager::~PrivateFileManager()
{
    // Dropped first so that no further calls reach the manager while its thread stops.
    QDBusConnection::disconnectFromBus(kConnection);
    m_serviceThread.quit();
    m_serviceThread.wait();
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.kill();
        m_bus.waitForFinished(10000);
    }
}

bool PrivateFileManager::start()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1")});
    // --print-address=1 writes the address to stdout, so the first readable line is the address.
    if (!m_bus.waitForStarted(10000) || !m_bus.waitForReadyRead(10000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_bus.errorString();
        return false;
    }
    const QByteArray address = m_bus.readLine().trimmed();
    if (address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    m_manager = new RecordingFileManager;
    // The manager's slots then run in the service thread, which is why its list is guarded by a
    // mutex.
    m_manager->moveToThread(&m_serviceThread);
    QObject::connect(&m_serviceThread, &QThread::finished, m_manager, &QObject::deleteLater);
    m_serviceThread.start();
    QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(address), kConnection);
    if (!service.isConnected()
        || !service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), m_manager,
                                   QDBusConnection::ExportAllSlots)
        || !service.registerService(kService)) {
        m_error = QStringLiteral("the file manager could not be put on the bus: ")
                  + service.lastError().message();
        return false;
    }
    return true;
}

bool PrivateFileManager::unregister()
{
    // Uses the named connection opened in start(); gives false if that never connected.
    return QDBusConnection(kConnection).unregisterService(kService);
}
