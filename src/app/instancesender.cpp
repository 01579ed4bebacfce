/*
 * The client side of the single-instance protocol. openPrimaryConnection connects to the primary's
 * local socket and sends the hello; sendMessage checks the size, opens a Sender connection when
 * none stands, then sends one frame. Every frame goes through sendFrame, which writes the header,
 * then the body, and waits for one acknowledgement byte after each. The two flags are cleared
 * before a new attempt and set only on particular failures, so a caller reads them right after a
 * false return to tell a stale record or a closed primary from a time-out.
 */
#include "app/instancesender.h"

#include "app/logging.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>

using namespace InstanceProtocol;

namespace {
// Spreads out starts that happen at the same moment.
void sleepRandom()
{
    // Sleeps 8 to 17 ms, since bounded(10) yields 0 to 9.
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}
} // namespace

InstanceSender::InstanceSender(const QString &key, const QString &socketPath)
    : m_key(key)
    , m_socketPath(socketPath)
{}

InstanceSender::~InstanceSender()
{
    // abort drops the connection at once, discarding unwritten data, before the socket is deleted.
    if (m_socket) {
        m_socket->abort();
        delete m_socket;
    }
}

bool InstanceSender::openPrimaryConnection(int msecs, HelloKind kind, quint32 instanceIndex)
{
    QDeadlineTimer deadline(msecs);
    if (!m_socket)
        m_socket = new QLocalSocket;
    // Nothing is sent: the hello belongs to the connection already made.
    if (m_socket->state() == QLocalSocket::ConnectedState)
        return true;
    m_primaryAbsent = false;
    m_primaryClosed = false;
    for (;;) {
        sleepRandom();
        // A socket still connecting from the previous round is not restarted.
        if (m_socket->state() != QLocalSocket::ConnectingState)
            m_socket->connectToServer(m_socketPath, QIODevice::ReadWrite);
        // The wait is clamped at 0 because -1 would make waitForConnected wait without a limit.
        if (m_socket->state() == QLocalSocket::ConnectingState)
            m_socket->waitForConnected(int(qMax<qint64>(0, deadline.remainingTime())));
        if (m_socket->state() == QLocalSocket::ConnectedState)
            break;
        // A primary marks the block only once it listens, so a missing or refusing socket will
        // not come back by waiting: the record is stale.
        const QLocalSocket::LocalSocketError error = m_socket->error();
        if (error == QLocalSocket::ServerNotFoundError
            || error == QLocalSocket::ConnectionRefusedError) {
            m_primaryAbsent = true;
            qCWarning(lcApp) << "Single instance: nobody listens at" << m_socketPath << ":"
                             << m_socket->errorString();
            return false;
        }
        if (deadline.hasExpired()) {
            qCWarning(lcApp) << "Single instance: the primary did not answer at" << m_socketPath
                             << ":" << m_socket->errorString();
            return false;
        }
    }
    // The hello is sent within the same deadline as the connection.
    return sendFrame(deadline, helloBody(m_key, kind, instanceIndex));
}

bool InstanceSender::sendMessage(const QByteArray &message, int msecs, quint32 instanceIndex)
{
    m_primaryAbsent = false;
    m_primaryClosed = false;
    if (message.size() > kMaxMessageLength) {
        qCWarning(lcApp) << "Single instance: a message of" << message.size()
                         << "bytes is more than the primary accepts";
        return false;
    }
    // This deadline starts before the connection is opened, so connecting, the hello and the
    // message all share msecs.
    QDeadlineTimer deadline(msecs);
    if (!openPrimaryConnection(msecs, Sender, instanceIndex))
        return false;
    return sendFrame(deadline, message);
}

bool InstanceSender::sendFrame(const QDeadlineTimer &deadline, const QByteArray &body)
{
    // The body is sent only after the header was acknowledged.
    return sendAcknowledged(deadline, header(body.size())) && sendAcknowledged(deadline, body);
}

bool InstanceSender::sendAcknowledged(const QDeadlineTimer &deadline, const QByteArray &bytes)
{
    // For an empty body nothing is written, yet its acknowledgement is still awaited.
    if (!bytes.isEmpty()) {
        m_socket->write(bytes);
        m_socket->flush();
    }
    while (m_socket->bytesAvailable() < 1) {
        if (m_socket->state() != QLocalSocket::ConnectedState) {
            // Closed without an acknowledgement: the primary is quitting (it drops what it did
            // not take) or was killed. Either way it will not show the path.
            m_primaryClosed = true;
            qCWarning(lcApp) << "Single instance: the primary closed the connection at"
                             << m_socketPath;
            return false;
        }
        if (deadline.hasExpired())
            return false;
        // The wait is at least 1 ms because -1 would make waitForReadyRead wait without a limit.
        m_socket->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    char ack = 0;
    // Any byte other than kAck counts as a failure.
    return m_socket->getChar(&ack) && ack == kAck;
}
