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
    if (m_closed)
        return;
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        m_peers.insert(socket, PeerState());
        connect(socket, &QLocalSocket::aboutToClose, this, [this, socket]() {
            slotClientConnectionClosed(socket, m_peers.value(socket).instanceId);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() {
            slotClientConnectionClosed(socket, m_peers.value(socket).instanceId);
            const auto peer = m_peers.find(socket);
            if (peer != m_peers.end() && peer->busy) {
                // Frames it sent before closing are still being handled further up the stack.
                peer->gone = true;
                return;
            }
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
    const auto peer = m_peers.constFind(socket);
    if (peer != m_peers.cend() && (socket->bytesAvailable() > 0 || !peer->pending.isEmpty()))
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
    if (m_closed || !m_peers.contains(socket))
        return;
    PeerState &entry = m_peers[socket];
    // Everything the peer sent is taken in before anything is written to it: an acknowledgement
    // to a peer that has already closed fails, and the failed write drops what the socket holds.
    entry.pending += socket->readAll();
    if (entry.busy)
        return; // a call further up the stack (a receiver ran an event loop) reads on
    entry.busy = true;
    QPointer<QLocalSocket> guard(socket);
    while (!m_closed && guard && m_peers.contains(socket) && takeFramePart(socket)) {
    }
    if (m_closed || !guard || !m_peers.contains(socket))
        return;
    PeerState &done = m_peers[socket];
    done.busy = false;
    if (done.gone) {
        m_peers.remove(socket);
        socket->deleteLater();
    }
}

bool InstanceServer::takeFramePart(QLocalSocket *socket)
{
    PeerState &state = m_peers[socket];
    const bool header = state.stage == AwaitHelloHeader || state.stage == AwaitMessageHeader;
    if (header) {
        if (state.pending.size() < kHeaderSize)
            return false;
        const bool hello = state.stage == AwaitHelloHeader;
        const qint64 length = bodyLength(state.pending.first(kHeaderSize));
        state.pending.remove(0, kHeaderSize);
        if (!acceptableLength(length, hello)) {
            reject(socket, hello ? "hello length out of bounds" : "message length out of bounds");
            return false;
        }
        state.bodyLength = quint64(length);
        state.stage = hello ? AwaitHelloBody : AwaitMessageBody;
        acknowledge(socket);
        return true;
    }

    if (quint64(state.pending.size()) < state.bodyLength)
        return false;
    const QByteArray body = state.pending.first(qsizetype(state.bodyLength));
    state.pending.remove(0, qsizetype(state.bodyLength));
    const bool helloBody = state.stage == AwaitHelloBody;
    state.bodyLength = 0;
    state.stage = AwaitMessageHeader;
    if (helloBody) {
        const auto hello = parseHello(body, m_key);
        if (!hello) {
            reject(socket, "invalid hello");
            return false;
        }
        state.instanceId = hello->instanceIndex;
        acknowledge(socket);
        if (hello->kind == Started || (hello->kind == Secondary && m_notifyOnSecondary))
            emit instanceStarted();
        return true;
    }
    const quint32 instanceId = state.instanceId;
    // Receipt is acknowledged before the receivers run: opening a large picture can take longer
    // than the sender waits, and a sender that gave up would show the path too. Nothing lies
    // between the two, so a message that was acknowledged is always acted on.
    acknowledge(socket);
    emit receivedMessage(instanceId, body);
    return true;
}

void InstanceServer::acknowledge(QLocalSocket *socket)
{
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    socket->write(&kAck, 1);
    // Handed to the system now: the receivers that follow may keep the event loop busy.
    socket->flush();
}

void InstanceServer::close()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_server)
        m_server->close();
    // Connections that did not finish their frame get no acknowledgement: their senders learn
    // at once that the path was not taken. Our handlers must not read them as they close.
    const QList<QLocalSocket *> peers = m_peers.keys();
    m_peers.clear();
    for (QLocalSocket *socket : peers) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }
}

bool InstanceServer::isClosed() const
{
    return m_closed;
}
