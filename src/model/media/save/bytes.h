#pragma once

#include <QByteArray>
#include <QtEndian>

// Numbers as the file formats a save reads and writes lay them out, little-endian (BMP, ICO,
// RIFF) or big-endian (PNG, ICNS, ISO boxes). Readers take a pointer the caller has checked to
// hold the bytes; writers either put the number at a place in bytes already there or append it.
namespace Bytes {

inline quint16 le16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

inline quint32 le32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

inline quint16 be16(const char *at)
{
    return qFromBigEndian<quint16>(at);
}

inline quint32 be32(const char *at)
{
    return qFromBigEndian<quint32>(at);
}

inline quint64 be64(const char *at)
{
    return qFromBigEndian<quint64>(at);
}

inline void putLe16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

inline void putLe32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

inline void putBe32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

inline void appendLe16(QByteArray &bytes, quint16 value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

inline void appendLe32(QByteArray &bytes, quint32 value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, 4);
}

inline void appendBe16(QByteArray &bytes, quint16 value)
{
    char data[2];
    qToBigEndian(value, data);
    bytes.append(data, 2);
}

inline void appendBe32(QByteArray &bytes, quint32 value)
{
    char data[4];
    qToBigEndian(value, data);
    bytes.append(data, 4);
}

inline void appendBe64(QByteArray &bytes, quint64 value)
{
    char data[8];
    qToBigEndian(value, data);
    bytes.append(data, 8);
}

} // namespace Bytes
