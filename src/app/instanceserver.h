#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The primary's side of the single-instance guard: listens on a local socket and turns the
// frames of each connection into signals. Frames are read by their announced lengths, so a
// header and body that arrive in one piece (or two messages in one read) are each handled, and
// nothing beyond a frame's end is taken as part of it. Each part is acknowledged as soon as it
// has been read, before the signals run.
class InstanceServer : public QObject
{
    Q_OBJECT

public:
    // key: the instance key a hello must carry; notifyOnSecondary: a secondary's hello emits
    // instanceStarted too.
    InstanceServer(const QString &key, bool notifyOnSecondary, QObject *parent = nullptr);
    ~InstanceServer() override;

    // Listens at the full socket path, open to this user only. A stale socket file left by a
    // killed primary is removed first. False, with a warning, when listening fails.
    bool listen(const QString &socketPath);
    QString socketPath() const;
    // Stops for good: no longer listens (the socket file goes) and drops the connections whose
    // frames are not complete, unacknowledged, so that their senders show their paths
    // themselves. For a primary that is quitting, whose window would not show a path.
    void close();
    bool isClosed() const;

signals:
    void instanceStarted();
    void receivedMessage(uint instanceId, const QByteArray &message);

private slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, uint instanceId);
    void slotClientConnectionClosed(QLocalSocket *socket, uint instanceId);

private:
    enum PeerStage : quint8 {
        AwaitHelloHeader = 0,
        AwaitHelloBody = 1,
        AwaitMessageHeader = 2,
        AwaitMessageBody = 3,
    };
    struct PeerState {
        QByteArray pending; // read from the socket, not yet handled
        quint64 bodyLength = 0;
        quint32 instanceId = 0;
        quint8 stage = AwaitHelloHeader;
        bool busy = false; // processPeer runs for it further up the stack
        bool gone = false; // disconnected while busy: dropped once processPeer is done
    };

    // Handles every complete frame part the peer sent; returns when more bytes are needed.
    void processPeer(QLocalSocket *socket);
    // Handles the next frame part when it is complete: false when more bytes are needed or the
    // peer was rejected.
    bool takeFramePart(QLocalSocket *socket);
    void reject(QLocalSocket *socket, const char *why);
    void acknowledge(QLocalSocket *socket);

    QString m_key;
    bool m_notifyOnSecondary = false;
    QLocalServer *m_server = nullptr;
    bool m_closed = false;
    QMap<QLocalSocket *, PeerState> m_peers;
};
