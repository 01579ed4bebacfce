#pragma once

#include "app/instanceprotocol.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

class QLocalSocket;

// A secondary's connection to the primary: announces itself with a hello, then sends messages.
// Every wait is bounded by the caller's time limit.
class InstanceSender
{
public:
    InstanceSender(const QString &key, const QString &socketPath);
    ~InstanceSender();
    InstanceSender(const InstanceSender &) = delete;
    InstanceSender &operator=(const InstanceSender &) = delete;

    // Connects (within msecs) and sends the hello of kind with instanceIndex. True at once when
    // the connection already stands.
    bool openPrimaryConnection(int msecs, InstanceProtocol::HelloKind kind, quint32 instanceIndex);
    // Sends one message frame over the open connection (opening one as a Sender when needed);
    // true when both its header and body were acknowledged within msecs.
    bool sendMessage(const QByteArray &message, int msecs, quint32 instanceIndex);
    // After a failed connection: nobody listens at the socket path (no socket file, or one that
    // refuses), so the recorded primary is not running there. False after a time-out, which a
    // busy primary can cause as well.
    bool primaryAbsent() const { return m_primaryAbsent; }
    // After a failure: the primary closed the connection without acknowledging (it is quitting
    // and dropped what it had not taken, or it was killed), so it will not show the path.
    bool primaryClosed() const { return m_primaryClosed; }

private:
    bool sendFrame(const QDeadlineTimer &deadline, const QByteArray &body);
    bool sendAcknowledged(const QDeadlineTimer &deadline, const QByteArray &bytes);

    QString m_key;
    QString m_socketPath;
    QLocalSocket *m_socket = nullptr;
    bool m_primaryAbsent = false;
    bool m_primaryClosed = false;
};
