#include "app/instanceserver.h"

#include "app/instanceprotocol.h"
#include "app/logging.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

using namespace InstanceProtocol;

InstanceServer::InstanceServer(const QString &key, bool notifyOnSecondary, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_notifyOnSecondary(notifyOnSecondary)
{}

InstanceServer::~InstanceServer()
{
    // The sockets are our children and close as they go: no handler of ours may run then.
    for (QLocalSocket *socket : m_peers.keys())
        disconnect(socket, nullptr, this, nullptr);
    if (m_server)
        m_server->close();
}

bool InstanceServer::listen(const QString &socketPath)
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this,
                &InstanceServer::slotConnectionEstablished);
    }
    QLocalServer::removeServer(socketPath);
    if (!m_server->listen(socketPath)) {
        qCWarning(lcApp) << "Single instance: cannot listen at" << socketPath << ":"
                         << m_server->errorString();
        return false;
    }
    return true;
}

QString InstanceServer::socketPath() const
{
    return m_server ? m_server->fullServerName() : QString();
}

void InstanceServer::slotConnectionEstablished()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        m_peers.insert(socket, PeerState());
        connect(socket, &QLocalSocket::aboutToClose, this, [this, socket]() {
            slotClientConnectionClosed(socket, m_peers.value(socket).instanceId);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() {
            slotClientConnectionClosed(socket, m_peers.value(socket).instanceId);
            m_peers.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QObject::destroyed, this, [this, socket]() { m_peers.remove(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { processPeer(socket); });
        // Bytes may have arrived with the connection itself.
        processPeer(socket);
    }
}

void InstanceServer::slotDataAvailable(QLocalSocket *socket, uint instanceId)
{
    Q_UNUSED(instanceId)
    processPeer(socket);
}

void InstanceServer::slotClientConnectionClosed(QLocalSocket *socket, uint instanceId)
{
    // A sender that wrote its last frame and closed at once: the frame is still buffered.
    if (m_peers.contains(socket) && socket->bytesAvailable() > 0)
        slotDataAvailable(socket, instanceId);
}

void InstanceServer::reject(QLocalSocket *socket, const char *why)
{
    qCWarning(lcApp) << "Single instance: closing a connection:" << why;
    m_peers.remove(socket);
    socket->abort();
    socket->deleteLater();
}

void InstanceServer::processPeer(QLocalSocket *socket)
{
    QPointer<QLocalSocket> guard(socket);
    for (;;) {
        if (!guard || !m_peers.contains(socket))
            return;
        PeerState state = m_peers.value(socket);
        const bool header = state.stage == AwaitHelloHeader || state.stage == AwaitMessageHeader;
        if (header) {
            if (socket->bytesAvailable() < kHeaderSize)
                return;
            const bool hello = state.stage == AwaitHelloHeader;
            const qint64 length = bodyLength(socket->read(kHeaderSize));
            if (!acceptableLength(length, hello)) {
                reject(socket, hello ? "hello length out of bounds" : "message length out of bounds");
                return;
            }
            state.bodyLength = quint64(length);
            state.stage = hello ? AwaitHelloBody : AwaitMessageBody;
            m_peers.insert(socket, state);
            if (socket->state() == QLocalSocket::ConnectedState)
                socket->write(&kAck, 1);
            continue;
        }

        if (quint64(socket->bytesAvailable()) < state.bodyLength)
            return;
        const QByteArray body = socket->read(qint64(state.bodyLength));
        if (state.stage == AwaitHelloBody) {
            const auto hello = parseHello(body, m_key);
            if (!hello) {
                reject(socket, "invalid hello");
                return;
            }
            state.instanceId = hello->instanceIndex;
            state.stage = AwaitMessageHeader;
            state.bodyLength = 0;
            m_peers.insert(socket, state);
            if (hello->kind == Started || (hello->kind == Secondary && m_notifyOnSecondary))
                emit instanceStarted();
        } else {
            state.stage = AwaitMessageHeader;
            state.bodyLength = 0;
            m_peers.insert(socket, state);
            // The acknowledgement follows the signal: the sender learns of delivery only after
            // the receivers have run.
            emit receivedMessage(state.instanceId, body);
        }
        if (guard && socket->state() == QLocalSocket::ConnectedState)
            socket->write(&kAck, 1);
    }
}
