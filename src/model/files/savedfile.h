#pragma once

#include "platform/fileidentity.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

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
// over in place and stays the same file.
//
// The file is written only while the path still leads to the file the save may write over,
// unchanged (FileIdentity): the one the user approved, or for a save without an approval the
// one found when the object was made. That is checked before the backup is made and again at
// the last moment: right before the new file is renamed over it, or right before the first byte
// is written in place. A file another program changed, replaced or removed is left as that
// program left it (LeftAlone), and nothing of the save stays beside it, the backup neither.
//
// A failed write leaves the file as it was. A new file that was never renamed over it left it
// untouched; a write in place is undone from the backup into the very file written, never into
// one that took its place, and the backup goes only once that file is confirmed to hold its
// former content again. When that cannot be confirmed the backup stays, the only good copy
// (BackupKept).
class SavedFile
{
public:
    enum class Outcome {
        Written,
        // Nothing written (refused, or the write failed), and the file is as it was.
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

    // Where the former content is kept after BackupKept; empty otherwise.
    QString backupPath() const { return m_backup; }

    // The name for the copy of path: path + "_" + FileActions::pathHash(path) when that is
    // free, otherwise the first free one of that name followed by "_1", "_2", ...; empty when
    // none is free. A file already there may be the only copy left by an interrupted save and is
    // never touched.
    static QString backupPathFor(const QString &path);

    // Test seams. The hook is called at each moment with the file being written: once its backup
    // is made, and at the last moment before it is replaced or written over (after the new file
    // is flushed and closed), where the last check follows. The injector makes a step fail by
    // returning true: Write fails the write of the new content (in place, after the file was
    // emptied), PutBack the restore from the backup. Empty functions remove them.
    enum class Moment { BackupMade, BeforeCommit };
    using Hook = std::function<void(Moment moment, const QString &target)>;
    static void setHook(Hook hook);
    enum class Step { Write, PutBack };
    using FailureInjector = std::function<bool(Step step, const QString &target)>;
    static void setFailureInjector(FailureInjector injector);

private:
    // Examines what stands at the path, checks it against the approval and makes the backup;
    // false with the outcome set when the write ends there.
    bool prepare(Outcome &outcome);
    // Resolves the file to write: the path, or the file a link there leads to.
    bool findTarget();
    // The path still leads to the approved file, unchanged (and so does fd, the file opened to
    // be written); for an approval of no file, no file stands there.
    bool stillApproved(int fd = -1) const;
    // The outcome when the file examined is no longer at the target: left alone when it is not
    // the approved one either, else failed.
    Outcome notTheFileExamined() const;
    Outcome writeNew(const QByteArrayList &bytes);
    // Replaces the file by a new one; false in handled when this user cannot make the new file
    // what the old one was, and it is to be written over in place instead.
    Outcome replace(const QByteArrayList &bytes, bool &handled);
    Outcome writeInPlace(const QByteArrayList &bytes);
    // Puts the backup's content back into the file open at fd.
    Outcome putBack(int fd);
    // Removes the backup unless it is the only good copy.
    Outcome finish(Outcome outcome);

    QString m_destPath;
    QString m_target;
    QString m_backup;
    FileIdentity m_approved;
    // What stood at the target when the write began.
    struct stat m_original {};
    bool m_exists = false;
};
