/*
 * Finds or makes a per-user folder for local sockets and opens files in it. privateRuntimeDir
 * picks $XDG_RUNTIME_DIR or makes a folder under the home cache, both judged by isPrivateFolder.
 * openPrivateFolder repeats the same ownership and mode test on an open descriptor, and
 * openPrivateFile works relative to that descriptor, so later steps act on what was checked rather
 * than on a path that could change.
 */
#include "platform/privateruntimedir.h"

#include "platform/filedescriptor.h"
#include "platform/logging.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool isPrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info {};
    // lstat, not stat: a symbolic link is judged as a link and fails S_ISDIR, even one that points
    // at a private folder.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // Mode 0700 gives 0700 & 077 = 0 and passes; 0755 gives 055 and is refused.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

namespace {

// mkdir of one folder with mode 0700; an existing folder is accepted only when it is private.
bool makePrivateFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(path);
}

} // namespace

QString privateRuntimeDir()
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty()) {
        // A relative value is refused, since its meaning would depend on the current folder.
        if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
            return QDir::cleanPath(runtime);
        qCWarning(lcPlatform) << "XDG_RUNTIME_DIR is not a private folder of this user, not used:"
                              << runtime;
    }

    // $HOME/.cache/korvanelumeno-run: the cache folder may not exist yet; each level is made
    // with 0700 only when missing, and only the last one has to be private.
    const QString home = QDir::homePath();
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
        qCWarning(lcPlatform) << "No home folder for a private runtime folder";
        return {};
    }
    const QString cache = home + QStringLiteral("/.cache");
    if (::mkdir(QFile::encodeName(cache).constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcPlatform) << "Cannot create" << cache;
        return {};
    }
    const QString folder = cache + QStringLiteral("/korvanelumeno-run");
    if (!makePrivateFolder(folder)) {
        qCWarning(lcPlatform) << "No private runtime folder at" << folder;
        return {};
    }
    return folder;
}

int openPrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return -1;
    const int fd = FileDescriptor::openFolder(path).release();
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()
        || (info.st_mode & 077) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int openPrivateFile(int folderFd, const QByteArray &name)
{
    // A name holding '/' could reach past folderFd, so only a single plain entry is accepted.
    if (folderFd < 0 || name.isEmpty() || name.contains('/'))
        return -1;
    // O_NOFOLLOW refuses a link as the entry itself, and O_NONBLOCK keeps a FIFO found there from
    // waiting for a writer before fstat rejects it.
    const int fd = ::openat(folderFd, name.constData(),
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}
