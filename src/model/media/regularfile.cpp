#include "model/media/regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int openRegularFile(const QString &path, struct stat *info)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return false;
    if (info)
        *info = facts;
    return true;
}
