/*
 * Checks the instance protocol's hello parsing and frame-length rules against bodies built both by
 * helloBody and by hand. The hand-built bodies use QDataStream's layout: a length-prefixed key, a
 * one-byte kind and a 32-bit index, followed by an ISO 3309 checksum of those bytes. Building them
 * by hand allows cases helloBody cannot produce, such as padded keys, unknown kinds and oversized
 * keys. parseHello must return the kind and index only for a body with the expected key, a known
 * kind, a matching checksum and no extra bytes. The length tests cover acceptableLength's bounds
 * for hellos and messages and the round trip through the eight-byte big-endian header.
 */
#include "app/instanceprotocol.h"
#include "common/testregistry.h"

#include <QDataStream>
#include <QIODevice>
#include <QTest>

#include <cstring>

using namespace InstanceProtocol;

// The hello a primary accepts and the lengths it accepts.
class InstanceProtocolTest : public QObject
{
    Q_OBJECT

    static QByteArray withChecksum(const QByteArray &bytes)
    {
        // Checksums the bytes as given, then appends the 16-bit result through a stream in Append
        // mode, so the original bytes stay in front.
        QByteArray out = bytes;
        QDataStream stream(&out, QIODevice::WriteOnly | QIODevice::Append);
        stream << qChecksum(QByteArrayView(bytes), Qt::ChecksumIso3309);
        return out;
    }
    static QByteArray fields(const QByteArray &key, quint8 kind, quint32 index)
    {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        // QDataStream writes the key with a 32-bit length in front, then the kind byte and then
        // the index.
        stream << key << kind << index;
        return out;
    }

private slots:
    void helloValidation_data()
    {
        const QString key = QStringLiteral("Zm9vYmFy+base64key=");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("index");
        QTest::newRow("secondary") << helloBody(key, Secondary, 4) << true << int(Secondary) << 4u;
        QTest::newRow("sender") << helloBody(key, Sender, 9) << true << int(Sender) << 9u;
        QTest::newRow("started") << helloBody(key, Started, 0) << true << int(Started) << 0u;
        // Three NUL bytes after the key still give a valid hello, so trailing NULs are not counted
        // as part of the key.
        QTest::newRow("key with NUL padding")
            << withChecksum(fields(key.toLatin1() + QByteArray(3, '\0'), Secondary, 1)) << true
            << int(Secondary) << 1u;
        QTest::newRow("invalid kind") << helloBody(key, Invalid, 1) << false << 0 << 0u;
        // Kind 77 is none of the enumerated kinds, and helloBody takes the enum, so this body is
        // built by hand.
        QTest::newRow("unknown kind") << withChecksum(fields(key.toLatin1(), 77, 1)) << false << 0
                                      << 0u;
        QTest::newRow("other key") << helloBody(QStringLiteral("x"), Secondary, 1) << false << 0
                                   << 0u;
        // The key comparison keeps case, so the upper-cased key is rejected.
        QTest::newRow("key in other case") << helloBody(key.toUpper(), Secondary, 1) << false << 0
                                           << 0u;
        QTest::newRow("key prefix") << helloBody(key.left(10), Secondary, 1) << false << 0 << 0u;
        QTest::newRow("truncated") << helloBody(key, Secondary, 1).chopped(3) << false << 0 << 0u;
        QTest::newRow("trailing bytes") << helloBody(key, Secondary, 1) + "zz" << false << 0 << 0u;
        QByteArray flipped = helloBody(key, Secondary, 1);
        // Byte 6 lies inside the key's bytes, just after the four-byte length. Flipping one bit
        // there leaves the length intact but breaks both the key and the checksum.
        flipped[6] = char(flipped.at(6) ^ 0x20);
        QTest::newRow("damaged byte") << flipped << false << 0 << 0u;
        QByteArray lying = helloBody(key, Secondary, 1);
        lying[0] = '\x7f'; // announces a key of almost 2 GiB
        QTest::newRow("key length beyond the body") << lying << false << 0 << 0u;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0u;
        QTest::newRow("longer than any hello")
            << withChecksum(fields(QByteArray(2000, 'k'), Secondary, 1)) << false << 0 << 0u;
    }
    void helloValidation()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        const auto hello = parseHello(body, QStringLiteral("Zm9vYmFy+base64key="));
        QCOMPARE(hello.has_value(), valid);
        if (valid) {
            QFETCH(int, kind);
            QFETCH(uint, index);
            QCOMPARE(int(hello->kind), kind);
            QCOMPARE(hello->instanceIndex, index);
        }
    }

    void lengthBounds_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("hello");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("hello of 55 bytes") << qint64(55) << true << true;
        QTest::newRow("empty hello") << qint64(0) << true << false;
        // A hello must be between 1 and kMaxHelloLength bytes long. A message may be empty and may
        // reach exactly kMaxMessageLength.
        QTest::newRow("hello too long") << kMaxHelloLength + 1 << true << false;
        QTest::newRow("negative hello") << qint64(-1) << true << false;
        QTest::newRow("empty message") << qint64(0) << false << true;
        QTest::newRow("longest message") << kMaxMessageLength << false << true;
        QTest::newRow("message too long") << kMaxMessageLength + 1 << false << false;
        QTest::newRow("negative message") << std::numeric_limits<qint64>::min() << false << false;
    }
    void lengthBounds()
    {
        QFETCH(qint64, length);
        QFETCH(bool, hello);
        QFETCH(bool, accepted);
        QCOMPARE(acceptableLength(length, hello), accepted);
        // The header carries the length through unchanged, big-endian.
        QCOMPARE(bodyLength(header(length)), length);
    }

    void headerIsBigEndian()
    {
        // 0x0102 fills the last two of the eight bytes, most significant byte first.
        QCOMPARE(header(0x0102), QByteArray::fromHex("0000000000000102"));
        // A header shorter than eight bytes yields -1 rather than a length.
        QCOMPARE(bodyLength(QByteArray(7, '\0')), qint64(-1));
    }
};

LUMENO_TEST(InstanceProtocolTest)
#include "instanceprotocoltest.moc"
