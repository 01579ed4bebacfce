#include "platform/filesync.h"

#include "platform/filedescriptor.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

off_t fileSizeLimit()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return off_t(limit.rlim_cur);
}

int reserveSpace(int fd, off_t length)
{
    const off_t limit = fileSizeLimit();
    if (limit >= 0 && length > limit)
        return EFBIG;
    if (length <= 0)
        return 0;
    // Blocks past the end are reserved without moving it: the file reads as it did.
    for (;;) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) == 0)
            return 0;
        if (errno != EINTR)
            break;
    }
    // A file system that cannot reserve (some network and FUSE ones): the write is the test.
    if (errno == EOPNOTSUPP || errno == ENOSYS)
        return 0;
    return errno;
}

bool syncFolder(int folder, const char *name)
{
    // An O_PATH descriptor cannot be synced: the folder is opened again, for reading, through it.
    FileDescriptor entries(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.isValid())
        return ::fsync(entries.get()) == 0;
    if (errno != EACCES)
        return false;
    const FileDescriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file.isValid() && ::syncfs(file.get()) == 0;
}
