#pragma once

#include <QByteArrayView>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The portable part of the Windows folder watcher: reading the change records that
// ReadDirectoryChangesW writes, the error text, and the retry of a folder that is locked.
namespace WindowsNotify {

// The change kinds of a record (FILE_ACTION_* on Windows).
enum Action : quint32 {
    Added = 1,
    Removed = 2,
    Modified = 3,
    RenamedOldName = 4,
    RenamedNewName = 5,
};

// One change: a copy of a record's action and name, so that it stays valid after the worker
// reuses its buffer.
struct Record {
    quint32 action = 0;
    QString name;

    friend bool operator==(const Record &a, const Record &b) { return a.action == b.action && a.name == b.name; }
};

// Walks the records in a buffer of FILE_NOTIFY_INFORMATION entries (next-entry offset, action,
// name length in bytes, UTF-16 name; little-endian), following each next-entry offset until it
// is 0. Records with action 0 are skipped. A record that does not fit in the buffer ends the walk.
QList<Record> parseRecords(QByteArrayView buffer);

// The text of a failed Windows call: where it happened and the system's message, or only the
// error code in decimal when the system has no message for it.
QString errorText(const QString &systemMessage, quint32 errorCode);

#ifdef Q_OS_WIN
// errorText for the calling thread's last Windows error.
QString lastErrorText();
#endif

// Calls attempt, and again after pause while shouldRetry accepts its result, at most
// maxAttempts times in all; returns the last result.
template <typename Attempt, typename ShouldRetry, typename Pause>
auto retryWhile(Attempt attempt, ShouldRetry shouldRetry, Pause pause, int maxAttempts)
{
    auto result = attempt();
    for (int tried = 1; tried < maxAttempts && shouldRetry(result); ++tried) {
        pause();
        result = attempt();
    }
    return result;
}

} // namespace WindowsNotify

Q_DECLARE_METATYPE(WindowsNotify::Record)
