/*
 * Encodes and checks the frames of the local-socket protocol with QDataStream. header and
 * bodyLength are inverses over an 8-byte qint64. helloBody writes key, kind and index, then a
 * checksum of those bytes; parseHello reads the same fields in the same order and refuses any
 * mismatch.
 */
#include "app/instanceprotocol.h"

#include <QDataStream>
#include <QIODevice>

namespace InstanceProtocol {

namespace {
// The stream version is pinned, so both sides use the same byte layout rather than the library
// default.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_6;
} // namespace

QByteArray header(qint64 length)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << length;
    return bytes;
}

qint64 bodyLength(const QByteArray &bytes)
{
    // Any other size, such as a short read, gives -1, which acceptableLength refuses.
    if (bytes.size() != kHeaderSize)
        return -1;
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    qint64 length = -1;
    stream >> length;
    return length;
}

bool acceptableLength(qint64 length, bool isHello)
{
    // A hello is never empty, but a message body may have length 0.
    if (isHello)
        return length > 0 && length <= kMaxHelloLength;
    return length >= 0 && length <= kMaxMessageLength;
}

QByteArray helloBody(const QString &key, HelloKind kind, quint32 instanceIndex)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    // The key goes out as a QByteArray: a 4-byte length and then the bytes. A 44-character key
    // makes 48 + 1 + 4 = 53 bytes before the checksum, so the body is 55 bytes.
    stream << key.toLatin1() << quint8(kind) << instanceIndex;
    // The checksum covers the bytes written so far, so the reader checks it against the body
    // without its last two bytes.
    stream << qChecksum(QByteArrayView(bytes), Qt::ChecksumIso3309);
    return bytes;
}

std::optional<Hello> parseHello(const QByteArray &body, const QString &expectedKey)
{
    // A body under 2 bytes has no room for the checksum.
    if (body.size() < 2 || body.size() > kMaxHelloLength)
        return std::nullopt;
    QDataStream stream(body);
    stream.setVersion(kStreamVersion);
    QByteArray key;
    quint8 kind = 0;
    quint32 index = 0;
    quint16 checksum = 0;
    // QDataStream bounds the key's announced length by what the body holds.
    stream >> key >> kind >> index >> checksum;
    // atEnd refuses bodies with bytes left over after the checksum.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    const qsizetype nul = key.indexOf('\0');
    if (nul >= 0)
        key.truncate(nul);
    if (QString::fromLatin1(key) != expectedKey)
        return std::nullopt;
    if (checksum != qChecksum(QByteArrayView(body).chopped(2), Qt::ChecksumIso3309))
        return std::nullopt;
    if (kind != Started && kind != Secondary && kind != Sender)
        return std::nullopt;
    return Hello{HelloKind(kind), index};
}

} // namespace InstanceProtocol
