#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The frames a secondary sends to the primary over the local socket. Every frame is an 8-byte
// big-endian body length and then the body; the primary acknowledges the header and the body
// with one line-feed byte each, as soon as it has read them (before it acts on them): an
// acknowledged message is taken, and the sender may exit. The first frame of a connection is a
// hello, every later one a message. Lengths come from another process, so both sides bound them before using them.
namespace InstanceProtocol {

enum HelloKind : quint8 {
    Invalid = 0,   // never sent
    Started = 1,   // a start that exits at once (no secondaries allowed)
    Secondary = 2, // a secondary announcing itself
    Sender = 3,    // a connection made only to send a message
};

constexpr qsizetype kHeaderSize = 8;
constexpr char kAck = '\n';
// A hello holds the key (44 characters) and seven bytes; anything far longer is not ours.
constexpr qint64 kMaxHelloLength = 1024;
// A message is one path: PATH_MAX bytes and then some. Larger announcements are refused
// rather than buffered.
constexpr qint64 kMaxMessageLength = 64 * 1024;

QByteArray header(qint64 bodyLength);
// The announced length of an 8-byte header (as signed, possibly hostile, value).
qint64 bodyLength(const QByteArray &header);
// Whether an announced length is acceptable for a hello (isHello) or a message body.
bool acceptableLength(qint64 length, bool isHello);

QByteArray helloBody(const QString &key, HelloKind kind, quint32 instanceIndex);

struct Hello {
    HelloKind kind = Invalid;
    quint32 instanceIndex = 0;
};
// The hello in body when it is well-formed, carries exactly expectedKey (case matters), a known
// kind and the right checksum, and has nothing after the checksum.
std::optional<Hello> parseHello(const QByteArray &body, const QString &expectedKey);

} // namespace InstanceProtocol
