#include "app/singleinstanceappprivate.h"

#include "app/instanceblock.h"
#include "app/instanceprotocol.h"
#include "app/instancesender.h"
#include "app/instanceserver.h"
#include "app/logging.h"
#include "app/singleinstanceapp.h"
#include "platform/currentuser.h"
#include "platform/processexists.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Polls of the block and connection attempts of simultaneous starts are spread out.
void sleepRandom()
{
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

// A block that stays invalid this long is taken to be damaged and is reset.
constexpr qint64 kInvalidBlockPatienceMs = 5000;

} // namespace

SingleInstanceAppPrivate::SingleInstanceAppPrivate(SingleInstanceApp *owner)
    : QObject(owner)
    , app(owner)
{}

SingleInstanceAppPrivate::~SingleInstanceAppPrivate()
{
    socket.reset();
    delete server;
    server = nullptr;
    if (!memory)
        return;
    if (memory->isAttached() && lockBlock()) {
        InstanceBlock *b = block();
        // Only our own mark is cleared: a start that took over from us keeps its own.
        if (primary && b->isValid() && b->isPrimaryRunning
            && b->ownerPid == QCoreApplication::applicationPid())
            b->clearPrimary();
        unlockBlock();
    }
    delete memory;
    memory = nullptr;
    if (startLockFd >= 0)
        ::close(startLockFd);
}

void SingleInstanceAppPrivate::acquireStartLock()
{
    if (!startLockOpened) {
        startLockOpened = true;
        const QString folder = runtimeFolder.isEmpty() ? QDir::tempPath() : runtimeFolder;
        const QString path = folder + QStringLiteral("/korvanelumeno-") + instanceKey
                             + QStringLiteral(".lock");
        startLockFd = ::open(QFile::encodeName(path).constData(),
                             O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (startLockFd < 0)
            qCWarning(lcApp) << "Single instance: cannot open the start lock" << path << ":"
                             << qt_error_string(errno);
    }
    if (startLockFd < 0)
        return; // the block's own lock is all there is
    while (::flock(startLockFd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

void SingleInstanceAppPrivate::releaseStartLock()
{
    if (startLockFd >= 0)
        ::flock(startLockFd, LOCK_UN);
}

bool SingleInstanceAppPrivate::lockBlock()
{
    acquireStartLock();
    if (memory->lock())
        return true;
    releaseStartLock();
    return false;
}

void SingleInstanceAppPrivate::unlockBlock()
{
    memory->unlock();
    releaseStartLock();
}

QString SingleInstanceAppPrivate::localUserName()
{
    return currentUserName();
}

QString SingleInstanceAppPrivate::makeInstanceKey() const
{
    InstanceKeyInputs inputs;
    inputs.applicationName = QCoreApplication::applicationName();
    inputs.organizationName = QCoreApplication::organizationName();
    inputs.organizationDomain = QCoreApplication::organizationDomain();
    inputs.keyData = keyData;
    inputs.applicationVersion = QCoreApplication::applicationVersion();
    inputs.applicationFilePath = QCoreApplication::applicationFilePath();
    inputs.userName = localUserName();
    inputs.runtimeFolder = runtimeFolder;
    inputs.options = options;
    return ::makeInstanceKey(inputs);
}

QString SingleInstanceAppPrivate::serverPathFor(const QString &folder, const QString &key)
{
    if (folder.isEmpty())
        return {};
    const QString path = folder + QStringLiteral("/korvanelumeno-") + key;
    // A socket path must fit sockaddr_un, NUL included.
    if (QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        qCWarning(lcApp) << "Single instance: socket path too long:" << path;
        return {};
    }
    return path;
}

InstanceBlock *SingleInstanceAppPrivate::block() const
{
    return static_cast<InstanceBlock *>(memory->data());
}

void SingleInstanceAppPrivate::failAndExit(const char *what)
{
    qCCritical(lcApp).nospace() << "SingleInstanceApp: " << what << " " << memory->error() << " "
                                << memory->errorString();
    delete memory;
    memory = nullptr;
    std::exit(1);
}

void SingleInstanceAppPrivate::start(bool allowSecondary, int timeout)
{
    sleepRandom();
    // Held from before the block is made or attached: another start's create() or attach()
    // would otherwise reset the block's lock while this start holds it.
    acquireStartLock();
    memory = new QSharedMemory(instanceKey);
    // System V blocks outlive their processes. The last detach frees a block, so attaching and
    // detaching once frees one that a killed primary left with nobody attached.
    if (memory->attach())
        memory->detach();

    if (memory->create(sizeof(InstanceBlock))) {
        if (!memory->lock())
            failAndExit("Unable to lock memory block after create.");
        block()->reset();
    } else {
        if (memory->error() != QSharedMemory::AlreadyExists)
            failAndExit("Unable to create block.");
        if (!memory->attach())
            failAndExit("Unable to attach to shared memory block.");
        if (!memory->lock())
            failAndExit("Unable to lock memory block after attach.");
    }

    QElapsedTimer waiting;
    waiting.start();
    // A recorded primary found not listening at its socket: its process id now belongs to
    // another program (ids are reused), or it is on its way out.
    qint64 absentOwner = -1;
    bool lookedAgain = false;
    for (;;) {
        InstanceBlock *b = block();
        const qint64 owner = b->ownerPid;
        const bool ownerAlive = owner != QCoreApplication::applicationPid() && owner != absentOwner
                                && processExists(owner);
        switch (instanceRoleFor(*b, ownerAlive)) {
        case InstanceRole::Secondary:
            if (!allowSecondary) {
                unlockBlock();
                socket = std::make_unique<InstanceSender>(instanceKey, serverPath);
                socket->openPrimaryConnection(timeout, InstanceProtocol::Started, 0);
                socket.reset();
                delete memory;
                memory = nullptr;
                std::exit(0);
            }
            becomeSecondary();
            unlockBlock();
            // The announcement is bounded by timeout and does not hold the block's lock, so
            // other starts are not kept waiting on a slow primary.
            if (!(options & NotifyOnSecondary)
                || socket->openPrimaryConnection(timeout, InstanceProtocol::Secondary,
                                                 instanceIndex))
                return;
            if (socket->primaryClosed() && !lookedAgain) {
                // The primary closed the connection: it is quitting (and has cleared its mark
                // first) or was killed. Look once more; the block tells which start is primary.
                lookedAgain = true;
                socket.reset();
                if (!lockBlock())
                    failAndExit("Unable to lock memory block after a failed announcement.");
                continue;
            }
            if (!socket->primaryAbsent()) {
                // A primary that does not answer in time may still be alive: this start shows
                // its path itself rather than hand it to nobody, and leaves the block alone.
                qCWarning(lcApp) << "Single instance: the primary" << owner
                                 << "did not answer; this start runs on its own";
                socket.reset();
                primary = true;
                return;
            }
            // Nobody listens for the recorded primary: look again, with that owner taken as
            // gone (the block may have changed meanwhile).
            socket.reset();
            absentOwner = owner;
            if (!lockBlock())
                failAndExit("Unable to lock memory block after a failed announcement.");
            continue;
        case InstanceRole::TakeOver:
            qCWarning(lcApp) << "Single instance: the recorded primary" << owner
                             << "is gone; this start takes over";
            becomePrimary();
            unlockBlock();
            return;
        case InstanceRole::Primary:
            becomePrimary();
            unlockBlock();
            return;
        case InstanceRole::Wait:
            if (waiting.elapsed() > kInvalidBlockPatienceMs) {
                qCWarning(lcApp) << "Single instance: the shared block stayed invalid; reset";
                b->reset();
                continue;
            }
            break;
        }
        unlockBlock();
        sleepRandom();
        if (!lockBlock())
            failAndExit("Unable to lock memory after random wait.");
    }
}

void SingleInstanceAppPrivate::stopServing()
{
    if (!primary || !server || server->isClosed())
        return;
    if (memory && memory->isAttached() && lockBlock()) {
        InstanceBlock *b = block();
        if (b->isValid() && b->isPrimaryRunning
            && b->ownerPid == QCoreApplication::applicationPid())
            b->clearPrimary();
        unlockBlock();
    }
    server->close();
    qCDebug(lcApp) << "Single instance: quitting; later starts become the primary";
}

bool SingleInstanceAppPrivate::takeOverFromGonePrimary()
{
    if (primary || !memory || !lockBlock())
        return false;
    InstanceBlock *b = block();
    // A primary that quits clears its mark before it closes its connections.
    const bool vacant = b->isValid()
                        && (!b->isPrimaryRunning
                            || (b->ownerPid != QCoreApplication::applicationPid()
                                && !processExists(b->ownerPid)));
    if (vacant) {
        qCWarning(lcApp) << "Single instance: the primary went away; this start takes over";
        socket.reset();
        becomePrimary();
    }
    unlockBlock();
    return vacant;
}

void SingleInstanceAppPrivate::becomePrimary()
{
    primary = true;
    instanceIndex = 0;
    server = new InstanceServer(instanceKey, options & NotifyOnSecondary);
    connect(server, &InstanceServer::instanceStarted, app, &SingleInstanceApp::instanceStarted);
    connect(server, &InstanceServer::receivedMessage, app, &SingleInstanceApp::receivedMessage);
    if (serverPath.isEmpty() || !server->listen(serverPath)) {
        // Without a server later starts could not reach us: leave the block unmarked, so they
        // become primaries of their own instead of secondaries whose paths go nowhere.
        qCWarning(lcApp) << "Single instance: no server; later starts run on their own";
        return;
    }
    block()->markPrimary(QCoreApplication::applicationPid(), localUserName());
}

void SingleInstanceAppPrivate::becomeSecondary()
{
    primary = false;
    instanceIndex = block()->addSecondary();
    socket = std::make_unique<InstanceSender>(instanceKey, serverPath);
}
