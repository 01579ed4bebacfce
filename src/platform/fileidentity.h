#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// Which file a path named at one moment: enough to tell later whether the path still names the
// same, unchanged file. Size and modification time alone are not: another program can put a
// different file of the same size and time in its place, or a link to one. The device and inode
// say which file it is, the change time moves with every write and every change of its facts
// (including the modification time set back by hand), and the kind of the path itself tells a
// link or a FIFO that took a regular file's place.
class FileIdentity
{
public:
    // An identity that matches nothing: a path that could not be examined.
    FileIdentity() = default;

    // The path as it is now: lstat of the path, and the facts of the file it leads to.
    static FileIdentity of(const QString &path);
    // The path, and the file open at fd, which was opened through it: the facts are those of the
    // file actually read, whatever took the path's place since.
    static FileIdentity ofOpened(const QString &path, int fd);
    // The facts of a file as status holds them (fstat of a file this program wrote); link says
    // whether the path it is saved under is a symbolic link to it.
    static FileIdentity ofStatus(const struct stat &status, bool link);

    bool isValid() const { return m_valid; }
    // The path itself is a symbolic link (to the file described).
    bool isLink() const { return m_link; }
    // The file described is a regular file.
    bool isRegularFile() const { return m_valid && S_ISREG(m_mode); }
    qint64 size() const { return m_size; }

    // Both valid, the same kind of path, and the same file with the same size, modification
    // time and change time.
    bool sameAs(const FileIdentity &other) const;
    // The same but for the change time, which a rename of the file moves on with no change of
    // its content (the file a save renamed into place, compared with itself before the rename).
    bool sameContentAs(const FileIdentity &other) const;

private:
    bool m_valid = false;
    bool m_link = false;
    mode_t m_mode = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qint64 m_size = 0;
    struct timespec m_modified {};
    struct timespec m_changed {};
};
