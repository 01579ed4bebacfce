#include "app/singleinstanceappprivate.h"

#include "app/instanceprotocol.h"
#include "app/instancesender.h"
#include "app/instanceserver.h"
#include "app/logging.h"
#include "app/singleinstanceapp.h"
#include "platform/currentuser.h"
#include "platform/privateruntimedir.h"
#include "platform/processexists.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Polls of the start lock and connection attempts of simultaneous starts are spread out.
void sleepRandom()
{
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

// A start holds the start lock for a moment: one held this long belongs to a start that hangs.
constexpr int kStartLockPatienceMs = 5000;

// How often a start looks again after the primary it found went away before it could reach it.
constexpr int kMaxLookAgain = 3;

// The characters of the instance key kept in the file names: 72 bits tell instances apart.
constexpr qsizetype kNameKeyLength = 12;

constexpr qsizetype kMaxRecordBytes = 512;

QByteArray readWhole(int fd, qsizetype limit)
{
    QByteArray bytes(limit, Qt::Uninitialized);
    ssize_t got = -1;
    do {
        got = ::pread(fd, bytes.data(), size_t(limit), 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        return {};
    bytes.truncate(got);
    return bytes;
}

bool replaceWhole(int fd, const QByteArray &bytes)
{
    if (::ftruncate(fd, 0) != 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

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
    releasePrimaryLock();
    for (int fd : {m_primaryLockFd, m_startLockFd, m_folderFd}) {
        if (fd >= 0)
            ::close(fd);
    }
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

QString SingleInstanceAppPrivate::baseNameFor(const QString &key)
{
    return QStringLiteral("korvanelumeno-") + key.left(kNameKeyLength);
}

QString SingleInstanceAppPrivate::serverPathFor(const QString &folder, int folderFd,
                                                const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    // A socket address holds the path and its NUL.
    const auto fits = [](const QString &path) {
        return QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path));
    };
    const QString path = folder + QLatin1Char('/') + name;
    if (fits(path))
        return path;
    // The same folder through our descriptor of it: short whatever the folder's own path.
    const QString viaDescriptor = QStringLiteral("/proc/self/fd/%1").arg(folderFd);
    if (folderFd >= 0 && QFileInfo(viaDescriptor).isDir() && fits(viaDescriptor + QLatin1Char('/') + name))
        return viaDescriptor + QLatin1Char('/') + name;
    qCWarning(lcApp) << "Single instance: socket path too long and no way to reach the folder"
                     << folder << "by its descriptor";
    return {};
}

void SingleInstanceAppPrivate::openRuntimeFolder(const QString &folder)
{
    runtimeFolder = folder;
    instanceKey = makeInstanceKey();
    if (folder.isEmpty())
        return;
    m_folderFd = openPrivateFolder(folder);
    if (m_folderFd < 0) {
        qCWarning(lcApp) << "Single instance: the runtime folder" << folder
                         << "is not a private folder of this user";
        return;
    }
    const QString base = baseNameFor(instanceKey);
    const QByteArray nativeBase = QFile::encodeName(base);
    m_startLockFd = openPrivateFile(m_folderFd, nativeBase + ".lock");
    m_primaryLockFd = openPrivateFile(m_folderFd, nativeBase + ".primary");
    if (m_startLockFd < 0 || m_primaryLockFd < 0) {
        qCWarning(lcApp) << "Single instance: cannot open the locks in" << folder << ":"
                         << qt_error_string(errno);
        return;
    }
    serverPath = serverPathFor(folder, m_folderFd, base);
}

void SingleInstanceAppPrivate::lockStart()
{
    if (m_startLockFd < 0 || m_startLocked)
        return;
    const QDeadlineTimer patience(kStartLockPatienceMs);
    for (;;) {
        if (::flock(m_startLockFd, LOCK_EX | LOCK_NB) == 0) {
            m_startLocked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (patience.hasExpired()) {
            qCWarning(lcApp) << "Single instance: another start holds the start lock too long;"
                             << "going on without it";
            return;
        }
        sleepRandom();
    }
    qCWarning(lcApp) << "Single instance: cannot take the start lock:" << qt_error_string(errno);
}

void SingleInstanceAppPrivate::unlockStart()
{
    if (!m_startLocked)
        return;
    m_startLocked = false;
    ::flock(m_startLockFd, LOCK_UN);
}

bool SingleInstanceAppPrivate::tryPrimaryLock()
{
    if (m_holdsPrimaryLock)
        return true;
    if (m_primaryLockFd < 0)
        return false;
    while (::flock(m_primaryLockFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    m_holdsPrimaryLock = true;
    return true;
}

void SingleInstanceAppPrivate::releasePrimaryLock()
{
    if (!m_holdsPrimaryLock)
        return;
    m_holdsPrimaryLock = false;
    // The record goes first: whoever reads it finds either our live lock or nothing.
    replaceWhole(m_primaryLockFd, {});
    ::flock(m_primaryLockFd, LOCK_UN);
}

QByteArray SingleInstanceAppPrivate::primaryRecord() const
{
    if (m_primaryLockFd < 0)
        return {};
    if (!m_holdsPrimaryLock) {
        // A record nobody holds the lock for is left by a primary that was killed.
        if (::flock(m_primaryLockFd, LOCK_SH | LOCK_NB) == 0) {
            ::flock(m_primaryLockFd, LOCK_UN);
            return {};
        }
    }
    return readWhole(m_primaryLockFd, kMaxRecordBytes);
}

qint64 SingleInstanceAppPrivate::recordedPrimaryPid() const
{
    bool ok = false;
    const qint64 pid = primaryRecord().split('\n').value(0).toLongLong(&ok);
    return ok && pid > 0 ? pid : -1;
}

QString SingleInstanceAppPrivate::recordedPrimaryUser() const
{
    return QString::fromUtf8(primaryRecord().split('\n').value(1));
}

void SingleInstanceAppPrivate::start(bool allowSecondary, int timeout)
{
    sleepRandom();
    if (serverPath.isEmpty()) {
        qCWarning(lcApp) << "Single instance: no private runtime folder, so no server; this"
                         << "start runs on its own";
        primary = true;
        return;
    }
    for (int lookedAgain = 0;; ++lookedAgain) {
        lockStart();
        if (tryPrimaryLock()) {
            becomePrimary();
            unlockStart();
            return;
        }
        if (!allowSecondary) {
            unlockStart();
            socket = std::make_unique<InstanceSender>(instanceKey, serverPath);
            socket->openPrimaryConnection(timeout, InstanceProtocol::Started, 0);
            socket.reset();
            std::exit(0);
        }
        becomeSecondary();
        unlockStart();
        // The announcement is bounded by timeout and does not hold the start lock, so other
        // starts are not kept waiting on a slow primary.
        if (!(options & NotifyOnSecondary)
            || socket->openPrimaryConnection(timeout, InstanceProtocol::Secondary, instanceIndex))
            return;
        const bool gone = socket->primaryClosed() || socket->primaryAbsent();
        socket.reset();
        if (gone && lookedAgain < kMaxLookAgain) {
            // The primary quit (it gave up its lock first) or was killed since we looked: look
            // again; the primary lock tells which start is primary now.
            continue;
        }
        // A primary that does not answer in time may still be alive: this start shows its path
        // itself rather than hand it to nobody.
        qCWarning(lcApp) << "Single instance: the primary" << recordedPrimaryPid()
                         << "did not answer; this start runs on its own";
        primary = true;
        return;
    }
}

void SingleInstanceAppPrivate::stopServing()
{
    if (!primary || !server || server->isClosed())
        return;
    lockStart();
    releasePrimaryLock();
    server->close();
    unlockStart();
    qCDebug(lcApp) << "Single instance: quitting; later starts become the primary";
}

bool SingleInstanceAppPrivate::takeOverFromGonePrimary()
{
    if (primary)
        return false;
    lockStart();
    const bool vacant = tryPrimaryLock();
    if (vacant) {
        qCWarning(lcApp) << "Single instance: the primary went away; this start takes over";
        socket.reset();
        becomePrimary();
    }
    unlockStart();
    return vacant;
}

void SingleInstanceAppPrivate::becomePrimary()
{
    primary = true;
    instanceIndex = 0;
    server = new InstanceServer(instanceKey, options & NotifyOnSecondary);
    connect(server, &InstanceServer::instanceStarted, app, &SingleInstanceApp::instanceStarted);
    connect(server, &InstanceServer::receivedMessage, app, &SingleInstanceApp::receivedMessage);
    if (!server->listen(serverPath)) {
        // Without a server later starts could not reach us: the lock goes, so they become
        // primaries of their own instead of secondaries whose paths go nowhere.
        qCWarning(lcApp) << "Single instance: no server; later starts run on their own";
        releasePrimaryLock();
        return;
    }
    replaceWhole(m_primaryLockFd, QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                      + localUserName().toUtf8() + '\n');
}

void SingleInstanceAppPrivate::becomeSecondary()
{
    primary = false;
    // The count lives in the start lock file, under its lock: numbers go on counting for as
    // long as the runtime folder keeps the file (until the user's session ends).
    bool ok = false;
    quint32 count = m_startLockFd >= 0 ? readWhole(m_startLockFd, 16).trimmed().toUInt(&ok) : 0;
    if (!ok)
        count = 0;
    instanceIndex = count + 1;
    if (m_startLockFd >= 0)
        replaceWhole(m_startLockFd, QByteArray::number(instanceIndex) + '\n');
    socket = std::make_unique<InstanceSender>(instanceKey, serverPath);
}
