#pragma once

#include "platform/filedescriptor.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>
#include <sys/stat.h>

// A new file written beside its destination and renamed onto it only once it is complete, so
// that the destination never holds half a file. The temporary file is created exclusively and
// without following links (a name planted by someone else is never written through), and it is
// removed again unless it was committed. It is made, renamed and removed in the destination's
// folder as that folder was when the file was made (a descriptor), never in one that took the
// folder's path since: a folder moved away keeps no half-written file of ours.
class ReplacementFile
{
public:
    // The folder is the one destination's path leads to when the file is made.
    explicit ReplacementFile(const QString &destination);
    // The folder is the one open at folder, which the caller keeps open while this object lives;
    // destination is the path the file takes, named in messages.
    ReplacementFile(int folder, const QString &destination);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Creates the temporary file with mode (the umask, or the folder's default access list,
    // applies). Its name is the destination's with a random ending, shortened to fit the
    // file-name limit.
    bool open(mode_t mode);
    bool write(const QByteArray &bytes);
    // Writes the pieces one after another, each from where it lies: a large file made of parts
    // of others is never joined in memory first.
    bool write(const QByteArrayList &pieces);
    // Copies everything that can be read from fd.
    bool copyFrom(int fd);
    // Gives the file the owner, group, extended attributes (access lists among them) and
    // permission bits of original, and no access beyond them (what the folder's default access
    // list gave it goes). False when this user may not do so: the file would differ.
    bool takeIdentityOf(const struct stat &original, int originalFd);
    // Gives the file the owner and group of original, or failing that its group alone; false
    // when this user may give neither (the file then stays the user's own).
    bool takeOwnerOf(const struct stat &original);
    bool setMode(mode_t mode);
    // Removes the access list the file took from its folder's default list, if any.
    bool dropAccessList();
    // The access and modification times of original, to the nanosecond.
    bool setTimes(const struct stat &original);
    // The owner and group the file got when it was created.
    bool ownedLike(const struct stat &other) const;
    // The facts of the file as written so far; false when it is not open.
    bool status(struct stat &status) const;
    // Writes the file's content through to the disk now (fsync).
    bool flush();
    // Renames the file onto the destination. With replace it first flushes the file to disk, so
    // that a crash can never leave an empty or partial file where a complete one stood. Without
    // replace an existing destination stays and the commit fails; a file under a new name is not
    // flushed of its own (nothing is lost if it does not survive a crash), and a caller that is
    // about to remove something on the strength of the new file, or that promises the file
    // survives a power cut, calls flush() first.
    // mayRename, when given, runs once the file is flushed and closed, right before the rename:
    // false leaves the destination alone, and the file is removed.
    bool commit(bool replace, const std::function<bool()> &mayRename = {});

    // What exchange() did.
    enum class Swap {
        // The file is at the destination, and what stood there is under the temporary name.
        Swapped,
        // The file system cannot swap two names: the file was renamed over the destination.
        Renamed,
        // mayRename said no: nothing changed, and the file is removed.
        Refused,
        // Nothing changed (the destination is gone, or a step failed: error() says which).
        Failed,
    };
    // Flushes the file and swaps it with the file at the destination in one step, so that
    // nothing another program does to the destination between a check and the swap is lost: it
    // is what is swapped out, under the temporary name, where the caller examines it
    // (temporaryName()). The caller then keeps the swap (discard() removes what was swapped out)
    // or undoes it (swapBack()). mayRename runs as for commit.
    Swap exchange(const std::function<bool()> &mayRename = {});
    // After Swapped: puts what was swapped out back at the destination, and the file under its
    // temporary name again, where it goes with this object. False, with the temporary name
    // forgotten so that nothing there is removed, when that cannot be done.
    bool swapBack();
    // The file's name in the folder while it is not committed; after Swapped, the name of what
    // was swapped out.
    QByteArray temporaryName() const { return m_temporary; }
    // Closes and removes the temporary file.
    void discard();
    // The errno of the last step that failed.
    int error() const { return m_error; }

    // Writes all of bytes to fd, resuming after interruptions and short writes.
    static bool writeAll(int fd, const QByteArray &bytes);
    static bool writeAll(int fd, const QByteArrayList &pieces);
    // Copies from one descriptor to the other until the end of the input, from and to where
    // each stands (in the kernel where it can, else by reading and writing).
    static bool copyAll(int from, int to);
    // Gives the file open at to exactly the extended attributes of the one open at from: each
    // of from's is copied and each other one removed, such as the access list a new file takes
    // from its folder's default list. False when one cannot be read, set or removed.
    static bool copyExtendedAttributes(int from, int to);
    // Removes the access list of the file open at fd (one it took from its folder's default
    // list), leaving its permission bits alone; true when it has none now.
    static bool dropAccessList(int fd);

private:
    bool openFolder();
    // Flushes the file unless it was flushed since its last write (with flush), and closes it;
    // on failure the file is removed.
    bool close(bool flush);
    // Records errno as the reason of the step that failed and logs what failed.
    bool failed(const char *what);

    QString m_destination;
    // The folder's descriptor when this object opened it itself.
    FileDescriptor m_ownFolder;
    int m_folder = -1;
    // The destination's and the temporary file's names in the folder.
    QByteArray m_name;
    QByteArray m_temporary;
    int m_fd = -1;
    int m_error = 0;
    // Nothing was written since the file was last flushed.
    bool m_flushed = false;
};
