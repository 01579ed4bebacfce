/*
 * Serves canned HTTP/1.1 responses on localhost, over plain TCP or TLS, for tests. listenPlain or
 * listenTls creates the listening server, after which url builds addresses from the bound port.
 * Each accepted socket is owned by the LocalServer and read by onReadyRead. onReadyRead splits the
 * buffered bytes into request heads, records each head under its path for requestHeader, and
 * answers through respond. respond looks up the response by path, falls back to a 404, and ends
 * the body the way the response's ending says.
 */
#include "localserver.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

LocalServer::LocalServer() = default;

LocalServer::~LocalServer()
{
    // Closing stops listening; the accepted sockets, parented to this object, go with it.
    if (m_server)
        m_server->close();
}

bool LocalServer::listenPlain()
{
    m_server = std::make_unique<QTcpServer>();
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalServer::onPendingConnection);
    return m_server->listen(QHostAddress::LocalHost);
}

bool LocalServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // VerifyNone keeps the server from asking the client for a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    m_server = std::move(server);
    m_tls = true;
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalServer::onPendingConnection);
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 LocalServer::port() const
{
    // Gives 0 before listen has been called.
    return m_server ? m_server->serverPort() : 0;
}

QString LocalServer::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(path);
}

void LocalServer::onPendingConnection()
{
    // Drains every pending connection, since one signal may stand for several.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        // Bytes that came before readyRead was connected would otherwise wait until more data
        // arrives.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void LocalServer::onReadyRead(QTcpSocket *socket)
{
    // The per-socket buffer keeps a partial head across reads and is dropped when the socket
    // disconnects.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Loops so that several requests arriving in one read are each answered in turn.
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        // For example, "GET /pkg/x.AppImage HTTP/1.1" split on spaces gives the path at index 1; a
        // request line without a space gives "/".
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        ++m_requests;
        const QByteArray path = requestLine.size() > 1 ? requestLine.at(1) : QByteArray("/");
        // A later request for the same path replaces the earlier head, so requestHeader sees the
        // latest one.
        m_heads.insert(path, head);
        respond(socket, path);
    }
}

void LocalServer::respond(QTcpSocket *socket, const QByteArray &path)
{
    const auto found = m_responses.constFind(path);
    CannedResponse response;
    if (found != m_responses.constEnd()) {
        response = *found;
    } else {
        response.status = "404 Not Found";
        response.body = "not found";
    }
    QByteArray head = "HTTP/1.1 " + response.status + "\r\n";
    for (const auto &[name, value] : std::as_const(response.headers))
        head += name + ": " + value + "\r\n";
    // Content-Length always gives the full body size, so a client sees the cut-off endings as
    // short. CloseAtEnd instead marks the end by closing the connection.
    if (response.ending != CannedResponse::Ending::CloseAtEnd)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    else
        head += "Connection: close\r\n";
    head += "Content-Type: application/octet-stream\r\n\r\n";
    socket->write(head);

    switch (response.ending) {
    case CannedResponse::Ending::Complete:
        socket->write(response.body);
        break;
    case CannedResponse::Ending::CloseAtEnd:
        socket->write(response.body);
        socket->disconnectFromHost();
        break;
    case CannedResponse::Ending::CloseHalfWay:
        socket->write(response.body.left(response.body.size() / 2));
        socket->disconnectFromHost();
        break;
    case CannedResponse::Ending::Trickle: {
        // The timer is a child of the socket, so it stops ticking when the socket is deleted.
        auto *timer = new QTimer(socket);
        // The counter lives in a shared_ptr so the non-mutable lambda can advance it between
        // ticks.
        auto sent = std::make_shared<qsizetype>(0);
        const QByteArray body = response.body;
        connect(timer, &QTimer::timeout, socket, [socket, sent, body] {
            // Sends one byte every 100 ms and stops one byte short of the body. A 4096-byte body
            // gets 4095 bytes in about 410 s, so the download never completes on its own.
            if (*sent < body.size() - 1)
                socket->write(body.mid((*sent)++, 1));
        });
        timer->start(100);
        break;
    }
    }
}

QByteArray LocalServer::requestHeader(const QByteArray &path, const QByteArray &name) const
{
    const QList<QByteArray> lines = m_heads.value(path).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // colon > 0 skips lines without a name, and names are compared ignoring case. The first
        // match wins; a path never requested gives an empty result.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}
