/*
 * Reads the change records that a folder read fills in and formats the text of a failed Windows
 * call. Each record's action and UTF-16 name are copied into a Record. Every header and name is
 * checked against the bytes left before it is read, so a short or truncated buffer ends the walk
 * instead of reading past its end.
 */
#include "model/listing/watchers/windowsnotify.h"

#include <QtEndian>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace WindowsNotify {

namespace {

constexpr qsizetype headerSize = 12; // next-entry offset, action, name length

quint32 readWord(QByteArrayView buffer, qsizetype at)
{
    return qFromLittleEndian<quint32>(buffer.data() + at);
}

} // namespace

QList<Record> parseRecords(QByteArrayView buffer)
{
    QList<Record> records;
    qsizetype at = 0;
    // A record needs at least its 12-byte header in what is left of the buffer.
    while (buffer.size() - at >= headerSize) {
        const quint32 next = readWord(buffer, at);
        const quint32 action = readWord(buffer, at + 4);
        const quint32 nameBytes = readWord(buffer, at + 8);
        // The comparison is made in 64 bits so that a huge length cannot wrap; with 20 bytes left
        // after the header, a length of 24 stops the walk.
        if (nameBytes > quint64(buffer.size() - at - headerSize))
            break;
        if (action != 0) {
            // The length is in bytes, so an odd count drops its last byte; 7 bytes give 3
            // characters.
            const qsizetype length = nameBytes / 2;
            QString name(length, Qt::Uninitialized);
            const char *chars = buffer.data() + at + headerSize;
            for (qsizetype i = 0; i < length; ++i)
                name[i] = QChar(qFromLittleEndian<quint16>(chars + 2 * i));
            records.append({action, name});
        }
        if (next == 0)
            break;
        // The offset counts from the start of the current record, not from the buffer's start.
        at += next;
    }
    return records;
}

QString errorText(const QString &systemMessage, quint32 errorCode)
{
    // Without a system message only the code is given, so code 5 gives "5".
    if (systemMessage.isEmpty())
        return QString::number(errorCode);
    return QStringLiteral("components\\directorymanager\\watchers\\windows\\windowswatcher::16: ") + systemMessage;
}

#ifdef Q_OS_WIN
QString lastErrorText()
{
    const DWORD code = GetLastError();
    char message[1024] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), message, sizeof message, nullptr);
    // FormatMessageA returns the number of characters written, or 0 on failure, so a code it
    // cannot describe gives an empty message and the numeric fallback.
    return errorText(QString::fromLocal8Bit(message, qsizetype(length)), code);
}
#endif

} // namespace WindowsNotify
