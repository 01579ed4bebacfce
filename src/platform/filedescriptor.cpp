/*
 * Owns one POSIX descriptor, which is closed on destruction or when a move assigns over it, and
 * opens regular files and folders relative to a folder descriptor so that the kind check is made
 * on the opened file itself.
 */
#include "platform/filedescriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    // Without this check, self-assignment would close the descriptor it keeps.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FileDescriptor FileDescriptor::openRegular(const QString &path, int flags, struct stat &status)
{
    return openRegular(AT_FDCWD, QFile::encodeName(path).constData(), flags, status);
}

FileDescriptor FileDescriptor::openRegular(int folder, const char *name, int flags, struct stat &status)
{
    // fstat on the open descriptor, not on the path, checks the very file opened, and O_NONBLOCK
    // keeps the open of a FIFO from waiting.
    FileDescriptor file(::openat(folder, name, flags | O_NONBLOCK | O_CLOEXEC));
    if (!file.isValid() || fstat(file.get(), &status) != 0)
        return FileDescriptor();
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return FileDescriptor();
    }
    // Regular files never block; later reads and writes go the usual way.
    const int current = fcntl(file.get(), F_GETFL);
    if (current >= 0)
        fcntl(file.get(), F_SETFL, current & ~O_NONBLOCK);
    return file;
}

FileDescriptor FileDescriptor::openFolder(const QString &path)
{
    return openFolder(AT_FDCWD, QFile::encodeName(path).constData());
}

FileDescriptor FileDescriptor::openFolder(int parent, const char *name)
{
    return FileDescriptor(
        ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}
