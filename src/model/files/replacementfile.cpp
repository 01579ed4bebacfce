#include "model/files/replacementfile.h"

#include "model/files/fileactions.h"
#include "model/logging.h"
#include "platform/filesync.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Tries this many random names before giving up: each can only be taken by someone else.
constexpr int kNameAttempts = 100;

constexpr size_t kCopyChunk = 1 << 20;
// Large enough that a file of pictures is one call, small enough that a huge one is not.
constexpr size_t kKernelCopyChunk = size_t(1) << 30;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The file name of path, and the folder it is in ("." for a bare name).
QByteArray nameOf(const QString &path)
{
    return encoded(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

QByteArray folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : encoded(path.left(slash));
}

// The names of the extended attributes of the file open at fd; false when they cannot be read
// (none where the file system has none).
bool attributeNames(int fd, QList<QByteArray> &names)
{
    names.clear();
    ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    if (size == 0)
        return true;
    QByteArray list(size, '\0');
    size = flistxattr(fd, list.data(), list.size());
    if (size < 0)
        return false;
    list.truncate(size);
    for (const QByteArray &name : list.split('\0')) {
        if (!name.isEmpty())
            names << name;
    }
    return true;
}

constexpr const char *kAccessList = "system.posix_acl_access";

} // namespace

ReplacementFile::ReplacementFile(const QString &destination)
    : m_destination(destination)
    , m_name(nameOf(destination))
{
}

ReplacementFile::ReplacementFile(int folder, const QString &destination)
    : m_destination(destination)
    , m_folder(folder)
    , m_name(nameOf(destination))
{
}

ReplacementFile::~ReplacementFile()
{
    discard();
}

bool ReplacementFile::failed(const char *what)
{
    m_error = errno;
    qCWarning(lcModel, "%s %s: %s", what, qUtf8Printable(m_destination), strerror(m_error));
    errno = m_error;
    return false;
}

bool ReplacementFile::openFolder()
{
    if (m_folder >= 0)
        return true;
    // A descriptor that only names the folder: enough to make, rename and remove files in it,
    // also where this user may not list it.
    m_ownFolder = FileDescriptor(::open(folderOf(m_destination).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!m_ownFolder.isValid())
        return failed("Cannot open the folder of");
    m_folder = m_ownFolder.get();
    return true;
}

bool ReplacementFile::open(mode_t mode)
{
    discard();
    // A file too large for the limit set on the program fails to be written, and says so.
    ignoreFileSizeSignal();
    if (!openFolder())
        return false;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString suffix = QStringLiteral(".part-")
            + QString::number(QRandomGenerator::global()->generate(), 16);
        const QByteArray candidate = nameOf(FileActions::nameWithSuffix(m_destination, suffix));
        const int fd = ::openat(m_folder, candidate.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = candidate;
            m_flushed = false;
            return true;
        }
        if (errno != EEXIST)
            return failed("Cannot create a file beside");
    }
    errno = EEXIST;
    return failed("No free temporary name beside");
}

bool ReplacementFile::write(const QByteArray &bytes)
{
    return write(QByteArrayList {bytes});
}

bool ReplacementFile::write(const QByteArrayList &pieces)
{
    m_flushed = false;
    if (m_fd < 0 || !writeAll(m_fd, pieces))
        return failed("Cannot write");
    return true;
}

bool ReplacementFile::copyFrom(int fd)
{
    m_flushed = false;
    if (m_fd < 0 || !copyAll(fd, m_fd))
        return failed("Cannot write");
    return true;
}

bool ReplacementFile::takeIdentityOf(const struct stat &original, int originalFd)
{
    // The owner first: a change of owner clears the set-user and set-group bits, which the mode
    // then sets again. The access list comes with the attributes; the mode last agrees with it.
    return m_fd >= 0 && fchown(m_fd, original.st_uid, original.st_gid) == 0
        && copyExtendedAttributes(originalFd, m_fd) && setMode(original.st_mode);
}

bool ReplacementFile::takeOwnerOf(const struct stat &original)
{
    if (m_fd < 0)
        return false;
    if (ownedLike(original) || fchown(m_fd, original.st_uid, original.st_gid) == 0)
        return true;
    return fchown(m_fd, uid_t(-1), original.st_gid) == 0;
}

bool ReplacementFile::setMode(mode_t mode)
{
    return m_fd >= 0 && fchmod(m_fd, mode & 07777) == 0;
}

bool ReplacementFile::dropAccessList()
{
    return m_fd >= 0 && dropAccessList(m_fd);
}

bool ReplacementFile::setTimes(const struct stat &original)
{
    const timespec times[2] = {original.st_atim, original.st_mtim};
    return m_fd >= 0 && futimens(m_fd, times) == 0;
}

bool ReplacementFile::ownedLike(const struct stat &other) const
{
    struct stat own {};
    return m_fd >= 0 && fstat(m_fd, &own) == 0 && own.st_uid == other.st_uid
        && own.st_gid == other.st_gid;
}

bool ReplacementFile::status(struct stat &status) const
{
    return m_fd >= 0 && fstat(m_fd, &status) == 0;
}

bool ReplacementFile::flush()
{
    if (m_fd >= 0 && fsync(m_fd) == 0) {
        m_flushed = true;
        return true;
    }
    return failed("Cannot write");
}

bool ReplacementFile::close(bool flush)
{
    if (m_fd < 0)
        return false;
    const bool flushed = !flush || m_flushed || fsync(m_fd) == 0;
    const int flushError = errno;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!flushed || !closed) {
        if (!flushed)
            errno = flushError;
        failed("Cannot write");
        discard();
        return false;
    }
    return true;
}

bool ReplacementFile::commit(bool replace, const std::function<bool()> &mayRename)
{
    if (!close(replace))
        return false;
    if (mayRename && !mayRename()) {
        discard();
        return false;
    }
    int renamed = ::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(),
                              replace ? 0 : RENAME_NOREPLACE);
    // A file system without the no-replace rename: a hard link fails just as well on a taken name.
    if (renamed != 0 && !replace && (errno == EINVAL || errno == ENOSYS)) {
        renamed = ::linkat(m_folder, m_temporary.constData(), m_folder, m_name.constData(), 0);
        if (renamed == 0)
            ::unlinkat(m_folder, m_temporary.constData(), 0);
    }
    if (renamed != 0) {
        failed("Cannot put in place");
        discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

ReplacementFile::Swap ReplacementFile::exchange(const std::function<bool()> &mayRename)
{
    if (!close(true))
        return Swap::Failed;
    if (mayRename && !mayRename()) {
        discard();
        return Swap::Refused;
    }
    if (::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(), RENAME_EXCHANGE) == 0)
        return Swap::Swapped;
    // A file system that cannot swap two names (EINVAL): the rename replaces the destination in
    // one step all the same, but whatever another program did to it since mayRename looked is
    // replaced with it. That moment is kept as short as the two calls.
    if (errno == EINVAL || errno == ENOSYS) {
        if (::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) == 0) {
            m_temporary.clear();
            return Swap::Renamed;
        }
    }
    failed("Cannot put in place");
    discard();
    return Swap::Failed;
}

bool ReplacementFile::swapBack()
{
    if (m_temporary.isEmpty())
        return false;
    if (::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(), RENAME_EXCHANGE) == 0)
        return true;
    // The file swapped in is gone from the destination already: what was swapped out goes back
    // to a free name only, and nothing of this object's stays to be removed.
    if (errno == ENOENT
        && ::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(), RENAME_NOREPLACE) == 0) {
        m_temporary.clear();
        return true;
    }
    failed("Cannot put back what stood at");
    qCWarning(lcModel, "What stood at %s is kept beside it as %s", qUtf8Printable(m_destination),
              m_temporary.constData());
    m_temporary.clear();
    return false;
}

void ReplacementFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder, m_temporary.constData(), 0);
    m_temporary.clear();
}

bool ReplacementFile::copyExtendedAttributes(int from, int to)
{
    QList<QByteArray> wanted;
    QList<QByteArray> present;
    if (!attributeNames(from, wanted) || !attributeNames(to, present))
        return false;
    for (const QByteArray &name : std::as_const(present)) {
        if (!wanted.contains(name) && fremovexattr(to, name.constData()) != 0 && errno != ENODATA)
            return false;
    }
    for (const QByteArray &name : std::as_const(wanted)) {
        const ssize_t length = fgetxattr(from, name.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, '\0');
        if (fgetxattr(from, name.constData(), value.data(), value.size()) != length
            || fsetxattr(to, name.constData(), value.constData(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

bool ReplacementFile::dropAccessList(int fd)
{
    return fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP;
}

bool ReplacementFile::writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool ReplacementFile::writeAll(int fd, const QByteArrayList &pieces)
{
    return std::all_of(pieces.cbegin(), pieces.cend(), [fd](const QByteArray &piece) { return writeAll(fd, piece); });
}

bool ReplacementFile::copyAll(int from, int to)
{
    // In the kernel where both sides allow it: the bytes do not pass through this process, and a
    // file system that can share blocks shares them. A first call that copies nothing may mean a
    // file whose size the system does not know (such as those in /proc): reading tells.
    bool copiedInKernel = false;
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, kKernelCopyChunk, 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied > 0) {
            copiedInKernel = true;
            continue;
        }
        if (copied == 0 && copiedInKernel)
            return true;
        if (copied < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP
            && errno != EBADF && errno != EPERM)
            return false;
        // What is left goes by reading and writing, from where the kernel stopped.
        break;
    }
    QByteArray buffer(kCopyChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), kCopyChunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(to, QByteArray::fromRawData(buffer.constData(), got)))
            return false;
    }
}
