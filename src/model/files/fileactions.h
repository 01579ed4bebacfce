#pragma once

#include "model/files/fileopresult.h"

#include <QString>

#include <functional>

// The file-system operations behind delete, trash, rename, copy and move. Each runs on the
// calling thread, shows nothing, leaves the folder listing alone and writes its outcome into the
// last argument.
//
// An operation that replaces an existing destination file never deletes it first: the file is
// renamed aside to a free name next to it, put back when the new content cannot be written, and
// deleted only once the replacement is in place. Only files (and links) are replaced this way; a
// folder standing at the destination is reported as DestinationNotWritable.
namespace FileActions {

void removeFile(const QString &path, FileOpResult &result);
// A link to a folder is removed itself; the folder it points to is never touched. The recursive
// removal does not descend into linked folders either.
void removeDir(const QString &path, bool recursive, FileOpResult &result);
// Files, folders and links (the link itself) go into the freedesktop trash of their own file
// system (model/files/trash.h). Where that file system has no trash that may be used the item
// stays and the result is OtherError; Trash::hasSafeTrash tells that case apart.
void moveToTrash(const QString &path, FileOpResult &result);
// newName is a bare file name in the same folder; a name with a path separator is refused.
void rename(const QString &path, const QString &newName, bool force, FileOpResult &result);
// Only a regular file is copied (a FIFO or device is refused). The copy keeps the source's exact
// permission bits and its access and modification times, and its owner and group where this user
// may give them (root; a group this user belongs to), and appears under its name only once it is
// complete.
void copyFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result);
// A copy followed by the removal of the source, never a rename, so the source stays in place
// until its copy is complete and written through to the disk (the copy and its folder). When the source vanishes (or is replaced) before it is removed,
// the copy is kept, being the only complete one, and SourceDoesNotExist (OtherError for a
// replaced source) is reported.
void moveFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result);
// As copyFileTo and moveFileTo for a symbolic link: the link itself is copied, with the same
// target text, its times and (where allowed) its owner; what it points to is never read, and a
// link that points nowhere is copied all the same. Anything but a link is refused (OtherError).
void copyLinkTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result);
void moveLinkTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result);

// Renames whatever stands at path (a file or a link; never a folder) to a free aside name beside
// it, the way a replaced file waits while its replacement is written. Returns that name, or an
// empty text when nothing could be set aside (the entry then stays where it was).
QString setAside(const QString &path);

// Write through to the disk, behind the test seam (Step::Sync with path): the entries of the
// folder at path (names added, renamed or removed), or everything of the file system holding
// path (syncfs). False, with a warning, when that fails.
bool syncFolder(const QString &path);
bool syncFileSystem(const QString &path);

// The fixed message of a result (not translated); "Other error." for any unknown value.
QString resultMessage(FileOpResult result);
// MD5 of the path's UTF-8 bytes as 32 lower-case hexadecimal digits.
QString pathHash(const QString &path);
// Something stands at the path, a broken link included: such a name is never reused.
bool isTaken(const QString &path);
// The names beside path under which the file there waits while it is being replaced: path + "_"
// + pathHash(path) for attempt 0, followed by "_1", "_2", ... for the later attempts. The name is
// shortened as nameWithSuffix() does; the hash of the whole path keeps it unique.
QString asideName(const QString &path, int attempt);
// The path with suffix added to its file name. Where the name would pass the file-name limit of
// 255 bytes (in the local 8-bit encoding) the end of the original name is cut, whole characters
// at a time, to make room for the suffix.
QString nameWithSuffix(const QString &path, const QString &suffix);

// Test seam: file-system steps that root cannot be made to fail otherwise (a full disk, a file
// that cannot be deleted). The injector sees every step before it runs and makes it fail by
// returning true. For Remove, Trash and Sync `to` is empty. Sync writes a copied file or the
// folder holding it through to the disk; it comes before anything is removed on the strength of
// a copy (the source of a move, a replaced file), and a copy under a new name that removes
// nothing is not synced.
enum class Step { Copy, Remove, Rename, Trash, Sync };
using FailureInjector = std::function<bool(Step step, const QString &from, const QString &to)>;
void setFailureInjector(FailureInjector injector);

} // namespace FileActions
