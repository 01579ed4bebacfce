#pragma once

#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>

// Stands in for the desktop's file manager on a private session bus and records what it is
// asked to show.
class RecordingFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shownUris() const
    {
        QMutexLocker lock(&m_mutex);
        return m_uris;
    }

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        QMutexLocker lock(&m_mutex);
        m_uris += uris;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_uris;
};

// A private session bus (dbus-daemon, installed by the set-up script) that the program's own
// session-bus connection uses, with a RecordingFileManager serving it from a thread of its own.
// start() before anything connects to the session bus; everything is taken down with the object,
// also when a check failed half-way.
class PrivateFileManager
{
public:
    PrivateFileManager() = default;
    ~PrivateFileManager();
    PrivateFileManager(const PrivateFileManager &) = delete;
    PrivateFileManager &operator=(const PrivateFileManager &) = delete;

    // Starts the bus, points DBUS_SESSION_BUS_ADDRESS at it and registers the file manager;
    // false (with the reason in error()) when any step fails.
    bool start();
    QString error() const { return m_error; }
    // Takes the file manager's name off the bus: the desktop then has none.
    bool unregister();
    QStringList shownUris() const { return m_manager ? m_manager->shownUris() : QStringList(); }

private:
    QProcess m_bus;
    QThread m_serviceThread;
    RecordingFileManager *m_manager = nullptr;
    QString m_error;
};
