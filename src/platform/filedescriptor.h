#pragma once

#include <QString>

#include <sys/stat.h>

// An open file descriptor, closed when the object goes.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~FileDescriptor();
    FileDescriptor(FileDescriptor &&other) noexcept
        : m_fd(other.m_fd)
    {
        other.m_fd = -1;
    }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    // Hands the descriptor over to the caller, who closes it.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    bool isValid() const { return m_fd >= 0; }

    // Opens path with flags (O_CLOEXEC and O_NONBLOCK added) and fills status. Anything that is
    // not a regular file gives an invalid descriptor: not blocking, a FIFO is refused before
    // it could wait for a writer, and a device is never read or written. errno tells why.
    static FileDescriptor openRegular(const QString &path, int flags, struct stat &status);
    // The same for name in the folder open at folder.
    static FileDescriptor openRegular(int folder, const char *name, int flags, struct stat &status);

    // Opens a folder for reading its entries or for calls relative to it: never through a link
    // put in its place, never waiting on a FIFO or device (either gives ENOTDIR). name is
    // relative to the open folder parent; the first form opens path from the working folder.
    static FileDescriptor openFolder(const QString &path);
    static FileDescriptor openFolder(int parent, const char *name);

private:
    int m_fd;
};
