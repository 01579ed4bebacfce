#pragma once

#include "app/instancekey.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class InstanceSender;
class InstanceServer;
class SingleInstanceApp;

// The workings of SingleInstanceApp. Everything lives in the user's private runtime folder,
// which no other user can enter, and nothing in shared places: a start lock that every start
// takes while it decides (and that also holds the count of secondaries), a primary lock that the
// primary holds for as long as it serves (the system drops it with a killed process, so no
// record can go stale), and the primary's socket. All are opened relative to the folder's
// descriptor; the socket is reached through that descriptor too when the folder's path is too
// long for a socket address.
class SingleInstanceAppPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceAppPrivate(SingleInstanceApp *app);
    ~SingleInstanceAppPrivate() override;

    // Opens the private runtime folder and works out the names in it; without a folder the start
    // runs on its own.
    void openRuntimeFolder(const QString &folder);
    // Decides primary or secondary; ends the process with 0 for a start that is not allowed to
    // stay as a secondary.
    void start(bool allowSecondary, int timeout);

    QString makeInstanceKey() const;
    static QString localUserName();
    // Where the socket of name in the folder is reached: the plain path when it fits a socket
    // address; otherwise the same file through this process's descriptor of the folder
    // (/proc/self/fd/N/name); empty when neither fits or /proc is not there.
    static QString serverPathFor(const QString &folder, int folderFd, const QString &name);
    // The file names of an instance key in the folder: short, so that they fit any folder.
    static QString baseNameFor(const QString &key);

    // The primary's process id and user name as it recorded them; -1 and empty when no primary
    // holds the primary lock.
    qint64 recordedPrimaryPid() const;
    QString recordedPrimaryUser() const;

    // A primary that is quitting lets go: it gives up the primary lock and its server closes,
    // so that a start from now on becomes the primary and shows its path itself rather than
    // hand it to a window that is going away. Nothing for a secondary; runs once.
    void stopServing();
    // After a hand-over failed because the primary went away (it closed the connection or
    // stopped listening): when no other primary holds the lock, this start becomes the primary,
    // so that later starts reach the window that shows its path. True when it did.
    bool takeOverFromGonePrimary();

    SingleInstanceApp *app = nullptr;
    std::unique_ptr<InstanceSender> socket;
    InstanceServer *server = nullptr;
    bool primary = false;
    quint32 instanceIndex = 0;
    QString instanceKey;
    QString runtimeFolder;
    QString serverPath;
    InstanceOptions options = 0;
    QStringList keyData;

private:
    // The start lock: waits a bounded time for it (another start holds it for a moment only)
    // and goes on without it rather than hang when a start that holds it is stopped.
    void lockStart();
    void unlockStart();
    // Takes the primary lock when nobody holds it; true when this process holds it now.
    bool tryPrimaryLock();
    void releasePrimaryLock();
    // The record (pid and user) in the primary lock file, as written by its holder.
    QByteArray primaryRecord() const;
    void becomePrimary();
    void becomeSecondary();

    int m_folderFd = -1;
    int m_startLockFd = -1;
    int m_primaryLockFd = -1;
    bool m_startLocked = false;
    bool m_holdsPrimaryLock = false;
};
