/*
 * Records the facts of the file a path names from stat results and compares two records field by
 * field; the ways of building one differ only in which stat supplies the facts and how the link
 * flag is set.
 */
#include "platform/fileidentity.h"

#include <QFile>

namespace {

bool sameTime(const struct timespec &a, const struct timespec &b)
{
    // Times compare to the nanosecond, so two writes within the same second still differ.
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

FileIdentity FileIdentity::ofStatus(const struct stat &status, bool link)
{
    FileIdentity identity;
    identity.m_valid = true;
    identity.m_link = link;
    identity.m_mode = status.st_mode;
    identity.m_device = status.st_dev;
    identity.m_inode = status.st_ino;
    identity.m_size = status.st_size;
    identity.m_modified = status.st_mtim;
    identity.m_changed = status.st_ctim;
    return identity;
}

FileIdentity FileIdentity::of(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat own {};
    if (name.isEmpty() || lstat(name.constData(), &own) != 0)
        return {};
    // A link's own facts give way to its target's, so the identity describes the file that would
    // be read; a dangling link gives an invalid identity.
    if (!S_ISLNK(own.st_mode))
        return ofStatus(own, false);
    struct stat target {};
    if (stat(name.constData(), &target) != 0)
        return {};
    return ofStatus(target, true);
}

FileIdentity FileIdentity::ofOpened(const QString &path, int fd)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat own {};
    struct stat opened {};
    if (name.isEmpty() || fd < 0 || lstat(name.constData(), &own) != 0 || fstat(fd, &opened) != 0)
        return {};
    // The lstat of the path only sets the link flag; every other fact comes from fd.
    return ofStatus(opened, S_ISLNK(own.st_mode));
}

bool FileIdentity::sameAs(const FileIdentity &other) const
{
    return sameContentAs(other) && sameTime(m_changed, other.m_changed);
}

bool FileIdentity::sameContentAs(const FileIdentity &other) const
{
    return m_valid && other.m_valid && m_link == other.m_link
           && (m_mode & S_IFMT) == (other.m_mode & S_IFMT) && m_device == other.m_device
           && m_inode == other.m_inode && m_size == other.m_size
           && sameTime(m_modified, other.m_modified);
}
