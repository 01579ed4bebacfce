#pragma once

#include "model/files/savefailure.h"
#include "platform/filedescriptor.h"
#include "platform/fileidentity.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <functional>
#include <sys/stat.h>

// The file a save writes: the file at a path, or the file a link there leads to (the link
// stays), written so that a failed save leaves it as it was and so that a save never undoes
// what another program did to it meanwhile. One object writes once.
//
// Only a regular file this user may write, or a free name, is written: a FIFO, a device, a
// folder or a link to nothing is refused, and no link planted on the way is written through.
// Before a file is written over its content is copied aside, under a free name beside it
// (backupPathFor), readable only by those who may read the file. The file is then replaced by a
// complete new file where this user can give the new file everything the old one had (owner,
// group, mode, extended attributes and access lists, no other link); otherwise it is written
// over in place and stays the same file. Neither the new file nor the copy is ever open to more
// people than the file: each is made with no more than the owner's permission bits, and takes
// the file's access list, or none, in place of what the folder's default list gives new files.
//
// Everything the save makes beside the file it makes, renames and removes in the folder the
// save began in (a descriptor): a folder moved away meanwhile keeps nothing of the save.
//
// The file is written only while the path still leads to the file the save may write over,
// unchanged (FileIdentity): the one the user approved, or for a save without an approval the
// one found when the object was made. That is checked before the backup is made and again at
// the last moment: right before the new file takes its place, or right before the first byte
// is written in place. A file another program changed, replaced or removed is left as that
// program left it (LeftAlone), and nothing of the save stays beside it, the backup neither.
// The new file takes the file's place by swapping names with it in one step, and what it
// swapped out is checked once more: another program's file, or the file changed in between, or
// a path that no longer leads there (a link changed, a folder moved), is swapped back. Where
// the file system cannot swap names the new file is renamed over the file right after the
// check. A write in place has no such step: the check is made on the file opened to be
// written, right before the first byte.
//
// Written means written to the disk: the new file is flushed before it takes the file's place
// and its folder after (the rename, the backup removed), so that a power cut after the save
// leaves the new file, never an empty one or the old one back. A write in place first asks the
// file system for the space the new content needs, and writes only once it has it: a full disk
// or a size limit refuses the save with the file untouched. The backup is on the disk, name and
// content, before the first byte is written in place.
//
// A failed write leaves the file as it was. A new file that was never renamed over it left it
// untouched; a write in place is undone from the backup into the very file written, never into
// one that took its place, and the backup goes only once that file is confirmed to hold its
// former content again. When that cannot be confirmed the backup stays, the only good copy
// (BackupKept). What a save left because it was killed (its copy, its unfinished new file) is
// found by leftIn.
class SavedFile
{
public:
    enum class Outcome {
        Written,
        // Nothing written (refused, or the write failed), and the file is as it was. Also a file
        // written whose folder could not be written through to the disk: the file may hold its
        // new content now, but a power cut could undo that (writtenIdentity() says which). And a
        // new file that took the place of what another program put there and could not be swapped
        // back: the new file stands at the path (writtenIdentity()), what was swapped out beside
        // it, and the file's former content in backupPath().
        Failed,
        // Changed, replaced or removed by another program since it was approved: nothing written.
        LeftAlone,
        // The write in place failed and the file may not hold its former content: that is in
        // backupPath().
        BackupKept,
    };

    // A save over whatever stands at destPath now.
    explicit SavedFile(const QString &destPath);
    // A save over the file approved describes (FileIdentity::of(destPath) when the user agreed);
    // an invalid identity approves a save where no file stands.
    SavedFile(const QString &destPath, const FileIdentity &approved);

    Outcome write(const QByteArray &bytes);
    // The same, for a file made of pieces written one after another (a photo's new head, then
    // what followed its old picture, as parts of the file read): none is joined to another in
    // memory, and the guarantees are those of a file written whole.
    Outcome write(const QByteArrayList &pieces);
    // For a writer that writes a file by its path: it is given the file to write (a link at
    // destPath resolved) once the backup is made, writes over it in place and says whether it
    // succeeded. A file it left elsewhere than in place of the original is not restored.
    Outcome writeWith(const std::function<bool(const QString &target)> &writer);

    // Where the former content is kept after BackupKept, or after a swap that could not be
    // undone (where it is now, should its folder have moved); empty otherwise.
    QString backupPath() const { return m_keptCopy; }
    // Why the write did not happen, where that is known, and the kept copy where there is one.
    SaveFailure failure() const { return {m_reason, m_keptCopy}; }
    // The file at the path as this save left it, taken from the file written rather than from
    // the path: what another program did to the path after the save is never taken for the
    // save's own. After Written, the file written (where another program wrote to it right
    // after the rename, the file as this save wrote it, which the path no longer matches); after
    // a write in place that failed, the file as the save and the restore left it. Invalid where
    // the save changed no file.
    FileIdentity writtenIdentity() const { return m_written; }

    // The name for the copy of path: path + "_" + FileActions::pathHash(path) when that is
    // free, otherwise the first free one of that name followed by "_1", "_2", ...; empty when
    // none is free. A file already there may be the only copy left by an interrupted save and is
    // never touched.
    static QString backupPathFor(const QString &path);

    // What saves killed before they could clean up left in a folder, by path, each list in the
    // order of the names. Only regular files of this user whose names are the ones a save
    // writes count: a link, a FIFO or another user's file under such a name is not the
    // program's. The work grows with the folder's size alone: each name is read once, and
    // hashed at most twice for each spelling of the folder (as a file of the folder, and as the
    // file a copy's name names).
    struct Leftovers {
        // Copies of a file's former content (backupPathFor), and files set aside under the same
        // names by a transfer that was killed: name + "_" + a path's hash (+ "_" and a number).
        // A name counts where its hash is that of a path of the folder however it is spelled
        // (the folder as given or its canonical path), with or without the file there now, or
        // where the file it names stands beside it (the folder was renamed or reached through
        // a link since).
        QStringList copies;
        // New files that never took a file's place: name + ".part-" + a random number. A save
        // or a copy writes them beside the file it writes; one killed meanwhile leaves them.
        QStringList unfinished;

        bool isEmpty() const { return copies.isEmpty() && unfinished.isEmpty(); }
    };
    // stop, when given and set (from another thread), ends the search at the next name, with
    // what it found so far.
    static Leftovers leftIn(const QString &folder, const std::atomic<bool> *stop = nullptr);
    // The copies alone.
    static QStringList keptCopiesIn(const QString &folder);
    // left (one of leftIn's) was left by a save of the file at file: same folder, and a name
    // made from the file's (possibly cut short to fit).
    static bool isLeftFor(const QString &left, const QString &file);

    // Test seams. The hook is called at each moment with the file being written: once its backup
    // is made, at the last moment before it is replaced or written over (after the new file
    // is flushed and closed), where the last check follows, once that check has passed (what
    // another program does then is what the swap catches), once the new file swapped names
    // with what stood at the path (before what was swapped out is checked), once it is in place
    // (renamed, or written in place and flushed), and whenever the new file or the folder has
    // been written through to the disk. The injector makes a step fail with error (an errno) by
    // returning true: Write fails the write of the new content (in place, once it is written
    // over the file's start and before it is cut to length and flushed), PutBack the restore
    // from the backup, Sync the sync of the folder. Empty functions remove them.
    enum class Moment { BackupMade, BeforeCommit, Checked, Swapped, Committed, FileSynced, FolderSynced };
    // How many paths the last leftIn on the calling thread hashed: the work of a search, counted.
    static qint64 hashesOfLastSearch();
    using Hook = std::function<void(Moment moment, const QString &target)>;
    static void setHook(Hook hook);
    enum class Step { Write, PutBack, Sync };
    using FailureInjector = std::function<bool(Step step, const QString &target)>;
    static void setFailureInjector(FailureInjector injector, int error = EIO);

private:
    // Examines what stands at the path, checks it against the approval and makes the backup;
    // false with the outcome set when the write ends there.
    bool prepare(Outcome &outcome);
    // Resolves the file to write: the path, or the file a link there leads to.
    bool findTarget();
    // Copies the file open at source to a free name beside it, kept open for the restore.
    bool makeBackup(int source);
    // Opens the file to write in the folder, with flags, for a write in place or a restore;
    // status gets its facts.
    FileDescriptor openInFolder(int flags, struct stat &status) const;
    FileDescriptor openToWrite(struct stat &status) const;
    // Records why the save fails: errno, from making a file in the folder or from the file.
    Outcome failWith(int error, bool inFolder);
    // Records the file written once it is in place: status is that of the new file before its
    // rename.
    void recordWritten(const struct stat &status);
    // Records the file open at fd as the save left it: written in place, or restored.
    void recordLeft(int fd);
    // The path of the name in the folder the save began in, where that folder is now.
    QString pathInFolder(const QByteArray &name) const;
    // The path still leads to the approved file, unchanged (and so does fd, the file opened to
    // be written); for an approval of no file, no file stands there.
    bool stillApproved(int fd = -1) const;
    // The outcome when the file examined is no longer at the target (error, when it could not
    // be opened at all): left alone when it is not the approved one either, else failed.
    Outcome notTheFileExamined(int error);
    Outcome writeNew(const QByteArrayList &bytes);
    // Replaces the file by a new one; false in handled when this user cannot make the new file
    // what the old one was, and it is to be written over in place instead.
    Outcome replace(const QByteArrayList &bytes, bool &handled);
    Outcome writeInPlace(const QByteArrayList &bytes);
    // Puts the backup's content back into the file open at fd.
    Outcome putBack(int fd);
    // Removes the backup unless it is the only good copy, and once the file is written,
    // writes the folder through to the disk.
    Outcome finish(Outcome outcome);
    // Writes the folder's entries through to the disk; false, with the reason recorded, when
    // that cannot be done.
    bool syncFolder();
    // What the swap took out of the path is the file examined and approved, as it was, and the
    // path now leads to the new file (status): no other program acted in between.
    bool swappedOutIsTheFile(const QByteArray &swappedOut, const struct stat &status) const;
    // The path leads to the file written (status): through the same folders, and the same link.
    bool pathLeadsTo(const struct stat &status) const;

    QString m_destPath;
    // The file written: the path, or the file a link there leads to; its folder (the path it
    // was opened by and the descriptor) and its name there.
    QString m_target;
    QString m_folderPath;
    FileDescriptor m_folder;
    QByteArray m_name;
    // The copy of the file's content, open for the restore, and its name in the folder.
    FileDescriptor m_backup;
    QByteArray m_backupName;
    QString m_keptCopy;
    FileIdentity m_approved;
    FileIdentity m_written;
    SaveFailure::Reason m_reason = SaveFailure::Reason::Unknown;
    // What stood at the target when the write began.
    struct stat m_original {};
    bool m_exists = false;
    // The path itself is a symbolic link to the file written.
    bool m_throughLink = false;
};
