#include "updatefixtures.h"

#include "updater/updatefeed.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslConfiguration>

UpdateFixtures::Tls UpdateFixtures::makeCertificate(const QString &dir, const QString &name)
{
    const QString keyPath = QDir(dir).filePath(name + QStringLiteral(".key"));
    const QString certPath = QDir(dir).filePath(name + QStringLiteral(".pem"));
    QProcess openssl;
    // -nodes leaves the key unencrypted so QSslKey can read it without a passphrase. The IP
    // subjectAltName lets hostname checks pass for connections to 127.0.0.1.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // A time-out, a crash or a non-zero exit all yield an empty Tls, and callers test its null
    // certificate.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return Tls();
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return Tls();
    Tls tls;
    tls.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    // Read as an EC key because the request above asks openssl for an EC key on prime256v1.
    tls.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    return tls;
}

void UpdateFixtures::trust(const QSslCertificate &certificate)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // This changes the default configuration, so every later socket in this process that uses the
    // default trusts the certificate.
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

UpdateFixtures::Tls UpdateFixtures::makeTrustedCertificate(const QString &dir)
{
    Tls tls = makeCertificate(dir, QStringLiteral("server"));
    if (!tls.certificate.isNull())
        trust(tls.certificate);
    return tls;
}

QByteArray UpdateFixtures::feed(const QString &module, const QString &version, const QVariantMap &fields)
{
    QJsonObject entry{{QStringLiteral("module-name"), module},
                      {QStringLiteral("channel"), 1},
                      {QStringLiteral("latest-version"), version},
                      {QStringLiteral("changelog"), QStringLiteral("Fixes")}};
    // insert replaces an existing key, so fields can override the channel, version or changelog as
    // well as add new members.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        entry.insert(it.key(), QJsonValue::fromVariant(it.value()));
    QJsonObject root{{UpdateFeed::platformKey(), QJsonArray{entry}}};
    return QJsonDocument(root).toJson();
}
