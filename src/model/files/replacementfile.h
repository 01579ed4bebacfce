#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>
#include <sys/stat.h>

// A new file written beside its destination and renamed onto it only once it is complete, so
// that the destination never holds half a file. The temporary file is created exclusively and
// without following links (a name planted by someone else is never written through), and it is
// removed again unless it was committed.
class ReplacementFile
{
public:
    explicit ReplacementFile(const QString &destination);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Creates the temporary file with mode (the umask applies). Its name is the destination's
    // with a random ending, shortened to fit the file-name limit.
    bool open(mode_t mode);
    bool write(const QByteArray &bytes);
    // Writes the pieces one after another, each from where it lies: a large file made of parts
    // of others is never joined in memory first.
    bool write(const QByteArrayList &pieces);
    // Copies everything that can be read from fd.
    bool copyFrom(int fd);
    // Gives the file the owner, group, extended attributes (access lists among them) and
    // permission bits of original. False when this user may not do so: the file would differ.
    bool takeIdentityOf(const struct stat &original, int originalFd);
    // Gives the file the owner and group of original, or failing that its group alone; false
    // when this user may give neither (the file then stays the user's own).
    bool takeOwnerOf(const struct stat &original);
    bool setMode(mode_t mode);
    // The access and modification times of original, to the nanosecond.
    bool setTimes(const struct stat &original);
    // The owner and group the file got when it was created.
    bool ownedLike(const struct stat &other) const;
    // Writes the file's content through to the disk now (fsync).
    bool flush();
    // Renames the file onto the destination. With replace it first flushes the file to disk, so
    // that a crash can never leave an empty or partial file where a complete one stood. Without
    // replace an existing destination stays and the commit fails; a file under a new name is not
    // flushed of its own (nothing is lost if it does not survive a crash), and a caller that is
    // about to remove something on the strength of the new file calls flush() first.
    // mayRename, when given, runs once the file is flushed and closed, right before the rename:
    // false leaves the destination alone, and the file is removed.
    bool commit(bool replace, const std::function<bool()> &mayRename = {});
    // Closes and removes the temporary file.
    void discard();

    // Writes all of bytes to fd, resuming after interruptions and short writes.
    static bool writeAll(int fd, const QByteArray &bytes);
    static bool writeAll(int fd, const QByteArrayList &pieces);
    // Copies from one descriptor to the other until the end of the input, from and to where
    // each stands (in the kernel where it can, else by reading and writing).
    static bool copyAll(int from, int to);

private:
    QString m_destination;
    QString m_temporary;
    int m_fd = -1;
};
