#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QVariantMap>

// What the update tests share: a self-signed certificate for 127.0.0.1 made at run time with
// openssl, and update feeds in the program's format.
class UpdateFixtures
{
public:
    struct Tls {
        Tls() {}
        QSslCertificate certificate;
        QSslKey key;
    };
    // A new key and self-signed certificate for 127.0.0.1 in dir; empty when openssl fails.
    static Tls makeCertificate(const QString &dir, const QString &name);
    // Adds the certificate to the process's trusted authorities (the loopback servers only).
    static void trust(const QSslCertificate &certificate);
    // makeCertificate ("server") and trust in one.
    static Tls makeTrustedCertificate(const QString &dir);

    // A feed under the Linux key with one entry for the module at channel 1; fields overrides
    // or adds the entry's members.
    static QByteArray feed(const QString &module, const QString &version, const QVariantMap &fields = {});
};
