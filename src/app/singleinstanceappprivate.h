#pragma once

#include "app/instancekey.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class InstanceSender;
class InstanceServer;
class QSharedMemory;
class SingleInstanceApp;
struct InstanceBlock;

// The workings of SingleInstanceApp: the shared block, the primary's server and a secondary's
// sender.
class SingleInstanceAppPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceAppPrivate(SingleInstanceApp *app);
    ~SingleInstanceAppPrivate() override;

    // Decides primary or secondary; ends the process with code 1 when the block is unusable,
    // with 0 for a start that is not allowed to stay as a secondary.
    void start(bool allowSecondary, int timeout);

    QString makeInstanceKey() const;
    static QString localUserName();
    // The socket path for the key in the user's private runtime folder (made by
    // privateRuntimeDir()); empty without a folder or when the path is too long for a socket.
    static QString serverPathFor(const QString &runtimeFolder, const QString &key);

    InstanceBlock *block() const;

    // A primary that is quitting lets go: its mark in the block is cleared and its server
    // closes, so that a start from now on becomes the primary and shows its path itself rather
    // than hand it to a window that is going away. Nothing for a secondary; runs once.
    void stopServing();
    // After a hand-over failed because the primary went away (it closed the connection or
    // stopped listening): when no other live primary holds the block, this start becomes the
    // primary, so that later starts reach the window that shows its path. True when it did.
    bool takeOverFromGonePrimary();

    SingleInstanceApp *app = nullptr;
    QSharedMemory *memory = nullptr;
    std::unique_ptr<InstanceSender> socket;
    InstanceServer *server = nullptr;
    bool primary = false;
    quint32 instanceIndex = 0;
    QString instanceKey;
    QString runtimeFolder;
    QString serverPath;
    InstanceOptions options = 0;
    QStringList keyData;
    int startLockFd = -1;
    bool startLockOpened = false;

private:
    // Qt's lock of a shared block is a System V semaphore that another process's create() or
    // attach() resets or replaces, so two starts could both hold it at once. Every look at the
    // block that decides or changes who is primary also holds an advisory lock on a file next
    // to the server's socket, which the system drops with its holder.
    void acquireStartLock();
    void releaseStartLock();
    // Both locks, the file's first; false (and neither held) when the block cannot be locked.
    bool lockBlock();
    void unlockBlock();
    void becomePrimary();
    void becomeSecondary();
    [[noreturn]] void failAndExit(const char *what);
};
