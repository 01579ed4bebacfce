#include "model/media/regularfile.h"

#include "model/logging.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int openRegularFile(const QString &path, struct stat *info)
{
    const QByteArray native = QFile::encodeName(path);
    if (!isRegularFile(path))
        return -1;
    // O_NONBLOCK: should a FIFO have taken the file's place since the check, opening it for
    // reading does not wait for a writer, and the check below refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat facts {};
    const bool known = ::fstat(fd, &facts) == 0;
    if (!known || !S_ISREG(facts.st_mode)) {
        const int error = known ? EINVAL : errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    // Regular files never block, but readers expect the ordinary mode.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (info)
        *info = facts;
    return fd;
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

bool openRegularFile(QFile &file, const QString &path)
{
    const int fd = openRegularFile(path);
    if (fd < 0) {
        const int error = errno;
        if (error == EINVAL)
            qCWarning(lcModel) << "Not reading" << path << "- it is not a regular file";
        else if (error != ENOENT && error != ENOTDIR)
            qCWarning(lcModel) << "Cannot read" << path << "-" << qt_error_string(error);
        return false;
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        qCWarning(lcModel) << "Cannot read" << path << "-" << file.errorString();
        return false;
    }
    return true;
}
