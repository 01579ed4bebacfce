#pragma once

#include <QString>

#include <cerrno>

// Why a save wrote nothing, as far as the program can tell, and where the file's former content
// is kept when the save could not put it back. The window words it; the model only says it.
struct SaveFailure {
    enum class Reason {
        // Nothing known beyond the failure itself (the log has the details).
        Unknown,
        // No room left on the disk, or in the user's quota there.
        DiskFull,
        // Larger than the file system, or a limit set on this program, lets a file be.
        TooLarge,
        // A read-only file system, or a folder this user may not create files in.
        ReadOnlyFolder,
        // The file itself may not be written by this user (its mode, owner or attributes).
        NotPermitted,
        // What stands at the path is not a regular file (a folder, a FIFO, a device, a link to
        // nothing).
        NotAFile,
        // No writer knows the format the file's name asks for.
        UnwritableFormat,
        // Every name the copy of the file's content could take beside it is taken (by copies
        // that interrupted saves left, or by files under such names).
        NoBackupName,
    };

    Reason reason = Reason::Unknown;
    // Set when the file may no longer hold its former content: the path of the copy that does.
    QString keptCopy;

    // The reason an errno from the file system gives; inFolder: the error came from making a new
    // file beside the destination rather than from the destination itself.
    static Reason reasonOf(int error, bool inFolder)
    {
        switch (error) {
        case ENOSPC:
        case EDQUOT:
            return Reason::DiskFull;
        case EFBIG:
            return Reason::TooLarge;
        case EROFS:
            return Reason::ReadOnlyFolder;
        case EACCES:
        case EPERM:
            return inFolder ? Reason::ReadOnlyFolder : Reason::NotPermitted;
        default:
            return Reason::Unknown;
        }
    }
};
