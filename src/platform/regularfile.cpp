#include "platform/regularfile.h"

#include "platform/filedescriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int openRegularFile(const QString &path, struct stat *info)
{
    // Checked before the open, so that a FIFO or device is never opened at all; the open checks
    // again, so that one swapped in since is refused as well.
    if (!isRegularFile(path))
        return -1;
    struct stat facts {};
    FileDescriptor file = FileDescriptor::openRegular(path, O_RDONLY, facts);
    if (!file.isValid())
        return -1;
    if (info)
        *info = facts;
    return file.release();
}

bool isRegularFile(const QString &path, struct stat *info)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat facts {};
    if (native.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    if (::stat(native.constData(), &facts) != 0)
        return false;
    if (!S_ISREG(facts.st_mode)) {
        errno = EINVAL;
        return false;
    }
    if (info)
        *info = facts;
    return true;
}

qint64 readUpTo(int fd, char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

SmallFileRead readSmallRegularFile(const QString &path, qint64 maxBytes)
{
    SmallFileRead result;
    struct stat facts {};
    const FileDescriptor file(openRegularFile(path, &facts));
    if (!file.isValid()) {
        const int error = errno;
        // Only a missing file is silent; ENOTDIR and the like mean the path itself is unusable.
        if (error == ENOENT)
            return result;
        result.status = SmallFileRead::Refused;
        result.reason = error == EINVAL ? QStringLiteral("not a regular file") : qt_error_string(error);
        return result;
    }
    if (facts.st_size > maxBytes) {
        result.status = SmallFileRead::Refused;
        result.reason = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        return result;
    }
    // The size may change while the file is read: never more than the bound is kept.
    QByteArray bytes(qsizetype(facts.st_size) + 1, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes)
                break;
            bytes.resize(qMin<qint64>(maxBytes + 1, done * 2 + 4096));
        }
        const qint64 got = readUpTo(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            result.status = SmallFileRead::Refused;
            result.reason = qt_error_string(errno);
            return result;
        }
        if (got == 0)
            break;
        done += got;
    }
    if (done > maxBytes) {
        result.status = SmallFileRead::Refused;
        result.reason = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        return result;
    }
    bytes.truncate(done);
    result.status = SmallFileRead::Read;
    result.contents = std::move(bytes);
    return result;
}
