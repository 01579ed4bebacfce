/*
 * Reads or opens regular files through openRegularFile. readRegularFile reads the whole file at
 * once and compares fstat before and after the read, and openRegularFile hands the descriptor to a
 * QFile.
 */
#include "model/media/regularfile.h"

#include "model/logging.h"
#include "platform/filedescriptor.h"

#include <QFile>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <unistd.h>

bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes, struct stat *info)
{
    bytes.clear();
    struct stat before {};
    const FileDescriptor file(openRegularFile(path, &before));
    if (!file.isValid())
        return false;
    // The size is checked before allocating, so an oversized file costs no memory.
    if (before.st_size > maxBytes || before.st_size > qint64(std::numeric_limits<qsizetype>::max())) {
        errno = EFBIG;
        return false;
    }
    // One byte more than the file holds: a file that grew since it was opened shows at once.
    QByteArray read(qsizetype(before.st_size) + 1, Qt::Uninitialized);
    const qint64 done = readUpTo(file.get(), read.data(), read.size());
    if (done < 0)
        return false;
    struct stat after {};
    if (::fstat(file.get(), &after) != 0)
        return false;
    // A file that grew fills the extra byte and one that shrank falls short; the change time
    // catches a rewrite that kept the same size.
    if (done != before.st_size || after.st_size != before.st_size
        || after.st_ctim.tv_sec != before.st_ctim.tv_sec
        || after.st_ctim.tv_nsec != before.st_ctim.tv_nsec) {
        errno = EAGAIN;
        return false;
    }
    // Here done equals the size at open, so this drops only the spare byte.
    read.truncate(done);
    bytes = std::move(read);
    if (info)
        *info = after;
    return true;
}

bool openRegularFile(QFile &file, const QString &path)
{
    const int fd = openRegularFile(path);
    if (fd < 0) {
        // errno is kept before the logging calls below can change it.
        const int error = errno;
        if (error == EINVAL)
            qCWarning(lcModel) << "Not reading" << path << "- it is not a regular file";
        else if (error != ENOENT && error != ENOTDIR)
            qCWarning(lcModel) << "Cannot read" << path << "-" << qt_error_string(error);
        return false;
    }
    file.setFileName(path);
    // With AutoCloseHandle the QFile closes fd along with itself; when the open fails, fd is
    // closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        qCWarning(lcModel) << "Cannot read" << path << "-" << file.errorString();
        return false;
    }
    return true;
}
