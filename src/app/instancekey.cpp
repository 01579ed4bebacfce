#include "app/instancekey.h"

#include <QCryptographicHash>

// Hashes the parts that identify an instance in a fixed order, each optional part only when the
// options keep it. The digest is returned in Base64 so that the same inputs always give the same
// key for the shared block and the server name.
QString makeInstanceKey(const InstanceKeyInputs &inputs)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("SingleInstanceApp"));
    hash.addData(inputs.applicationName.toUtf8());
    hash.addData(inputs.organizationName.toUtf8());
    hash.addData(inputs.organizationDomain.toUtf8());
    if (!inputs.keyData.isEmpty())
        hash.addData(inputs.keyData.join(QString()).toUtf8());
    if (!(inputs.options & IgnoreVersion))
        hash.addData(inputs.applicationVersion.toUtf8());
    if (!(inputs.options & IgnorePath))
        hash.addData(inputs.applicationFilePath.toUtf8());
    if (inputs.options & PerUser)
        hash.addData(inputs.userName.toUtf8());
    if (!inputs.runtimeFolder.isEmpty()) {
        // Set apart from the parts before, so that no two different inputs hash alike.
        hash.addData(QByteArrayView("\0runtime\0"));
        hash.addData(inputs.runtimeFolder.toUtf8());
    }
    // A 32-byte SHA-256 digest gives 44 Base64 characters, one of them "=" padding; only "/" is
    // replaced, since it cannot appear in a file name.
    return QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'),
                                                                 QLatin1Char('_'));
}
