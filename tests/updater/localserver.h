#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <memory>

class QTcpServer;
class QTcpSocket;

// What the local server answers for one path.
struct CannedResponse {
    enum class Ending {
        Complete,     // the whole body, then the connection stays open (keep-alive)
        CloseHalfWay, // announces the whole length, sends half of the body and closes
        Trickle,      // one byte of the body every 100 ms, never finishing on its own
        CloseAtEnd,   // no Content-Length: the body is delimited by closing the connection
    };
    QByteArray status = "200 OK";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Ending ending = Ending::Complete;
};

// A small HTTP/1.1 server on 127.0.0.1 for the update tests: plain (QTcpServer) or with TLS
// (QSslServer, with a certificate the test made). Paths it does not know get 404.
class LocalServer : public QObject
{
    Q_OBJECT

public:
    LocalServer();
    ~LocalServer() override;

    bool listenPlain();
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key);

    quint16 port() const;
    // "http(s)://127.0.0.1:<port><path>"
    QString url(const QString &path) const;
    void setResponse(const QByteArray &path, const CannedResponse &response) { m_responses.insert(path, response); }
    int requestCount() const { return m_requests; }
    int connectionCount() const { return m_connections; }
    // The value of a header of the last request for path; empty when it had none.
    QByteArray requestHeader(const QByteArray &path, const QByteArray &name) const;

private:
    void onPendingConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const QByteArray &path);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QByteArray, CannedResponse> m_responses;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    // The head of the last request of each path.
    QHash<QByteArray, QByteArray> m_heads;
    int m_requests = 0;
    int m_connections = 0;
};
