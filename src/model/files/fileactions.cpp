#include "model/files/fileactions.h"

#include "platform/filedescriptor.h"
#include "model/files/replacementfile.h"
#include "model/files/trash.h"
#include "model/logging.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileActions {

namespace {

FailureInjector &failureInjector()
{
    static FailureInjector injector;
    return injector;
}

bool injectedFailure(Step step, const QString &from, const QString &to = {})
{
    const FailureInjector &injector = failureInjector();
    return injector && injector(step, from, to);
}

// The longest file name the file systems in use take, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

// Which file a path held: its device and inode, the same however it is spelled, and its size
// and time of last status change, which tell a new file under a reused inode number from the old.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
};

// Writes a copy of the regular file from under the free name to: the content, the exact
// permission bits and the access and modification times. Special files are refused (reading a
// FIFO would wait for a writer for ever). The copy appears under its name only once complete;
// with durable its content is on the disk before then.
bool copyRegularFile(const QString &from, const QString &to, bool durable, FileIdentity &copied)
{
    struct stat status {};
    const FileDescriptor source = FileDescriptor::openRegular(from, O_RDONLY, status);
    if (!source.isValid()) {
        qCWarning(lcModel, "Not copying %s: %s", qUtf8Printable(from),
                  errno == EINVAL ? "not a regular file" : strerror(errno));
        return false;
    }
    ReplacementFile copy(to);
    if (!copy.open(0600) || !copy.copyFrom(source.get()))
        return false;
    // Where this user may not give the copy the source's owner it stays the user's own, as any
    // copy the user makes by hand.
    copy.takeOwnerOf(status);
    // The set-user and set-group bits only stay with the owner and group they were given by.
    // The bits are all the access the copy has: none comes from its folder's default list.
    const mode_t mode = copy.ownedLike(status) ? status.st_mode : status.st_mode & 01777;
    if (!copy.dropAccessList() || !copy.setMode(mode) || !copy.setTimes(status)) {
        qCWarning(lcModel, "Cannot give %s the mode and times of %s: %s", qUtf8Printable(to),
                  qUtf8Printable(from), strerror(errno));
        return false;
    }
    if (durable && (injectedFailure(Step::Sync, to) || !copy.flush()))
        return false;
    if (!copy.commit(false))
        return false;
    copied = {status.st_dev, status.st_ino, status.st_size, status.st_ctim};
    return true;
}

// Writes a link with the target text of the link from under the free name to, with its times
// and, where allowed, its owner. The target is never looked at. Like a file copy it appears under
// its name only once complete, through a temporary name beside it.
bool copySymbolicLink(const QString &from, const QString &to, FileIdentity &copied)
{
    const QByteArray source = QFile::encodeName(from);
    struct stat status {};
    if (::lstat(source.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        qCWarning(lcModel, "Not copying %s: not a symbolic link", qUtf8Printable(from));
        return false;
    }
    // The size lstat gives can be wrong (some file systems report 0) or stale: grow until the
    // text fits with room to spare.
    QByteArray target(qMax<qsizetype>(status.st_size, 255) + 1, '\0');
    for (;;) {
        const ssize_t length = ::readlink(source.constData(), target.data(), size_t(target.size()));
        if (length < 0) {
            qCWarning(lcModel, "Cannot read the link %s: %s", qUtf8Printable(from), strerror(errno));
            return false;
        }
        if (length < target.size()) {
            target.truncate(length);
            break;
        }
        target.resize(target.size() * 2);
    }
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && temporary.isEmpty(); ++attempt) {
        const QByteArray candidate = QFile::encodeName(nameWithSuffix(
            to, QStringLiteral(".part-") + QString::number(QRandomGenerator::global()->generate(), 16)));
        if (::symlink(target.constData(), candidate.constData()) == 0)
            temporary = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (temporary.isEmpty()) {
        qCWarning(lcModel, "Cannot create a link beside %s: %s", qUtf8Printable(to), strerror(errno));
        return false;
    }
    if (::lchown(temporary.constData(), status.st_uid, status.st_gid) != 0)
        ::lchown(temporary.constData(), uid_t(-1), status.st_gid);
    const timespec times[2] = {status.st_atim, status.st_mtim};
    const QByteArray destination = QFile::encodeName(to);
    int renamed = -1;
    bool linked = false;
    if (::utimensat(AT_FDCWD, temporary.constData(), times, AT_SYMLINK_NOFOLLOW) == 0) {
        renamed = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, destination.constData(),
                              RENAME_NOREPLACE);
        // A file system without the no-replace rename: a hard link of the link fails just as well
        // on a taken name.
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
            renamed = ::link(temporary.constData(), destination.constData());
            linked = renamed == 0;
        }
    }
    if (renamed != 0) {
        qCWarning(lcModel, "Cannot put the link %s in place: %s", qUtf8Printable(to), strerror(errno));
        ::unlink(temporary.constData());
        return false;
    }
    if (linked)
        ::unlink(temporary.constData());
    copied = {status.st_dev, status.st_ino, status.st_size, status.st_ctim};
    return true;
}

// The primitive steps, each behind the test seam.
bool copyPath(const QString &from, const QString &to, bool asLink, bool durable, FileIdentity &copied)
{
    if (injectedFailure(Step::Copy, from, to))
        return false;
    return asLink ? copySymbolicLink(from, to, copied) : copyRegularFile(from, to, durable, copied);
}


bool removePath(const QString &path)
{
    return !injectedFailure(Step::Remove, path) && QFile::remove(path);
}

bool removeEmptyFolder(const QString &path)
{
    return !injectedFailure(Step::Remove, path) && QDir().rmdir(path);
}

bool renamePath(const QString &from, const QString &to)
{
    return !injectedFailure(Step::Rename, from, to) && QFile::rename(from, to);
}

bool trashPath(const QString &path)
{
    return !injectedFailure(Step::Trash, path) && Trash::moveToTrash(path) == Trash::Outcome::Trashed;
}

// A real folder, not a link to one: it cannot be replaced by a file.
bool isRealFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

// The path with links and "." / ".." resolved, so that two spellings of one location compare
// equal; a path that does not exist is only cleaned.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isSameFile(const QFileInfo &a, const QFileInfo &b)
{
    const QString canonical = a.canonicalFilePath();
    return !canonical.isEmpty() && canonical == b.canonicalFilePath();
}

bool isBareFileName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

// Removes a folder tree without following links: a linked folder inside is removed as a link.
bool removeTree(const QString &folder)
{
    bool ok = true;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const bool removed = isRealFolder(entry) ? removeTree(entry.filePath()) : removePath(entry.filePath());
        ok = removed && ok;
    }
    return ok && removeEmptyFolder(folder);
}

// Whether the file copied is still at path (links followed, as the copy of a file followed them;
// a copied link is looked at itself).
bool stillThere(const QString &path, bool asLink, const FileIdentity &copied)
{
    struct stat status {};
    const QByteArray encoded = QFile::encodeName(path);
    return (asLink ? ::lstat(encoded.constData(), &status) : ::stat(encoded.constData(), &status)) == 0
           && status.st_dev == copied.device && status.st_ino == copied.inode
           && status.st_size == copied.size && status.st_ctim.tv_sec == copied.changed.tv_sec
           && status.st_ctim.tv_nsec == copied.changed.tv_nsec;
}

// An existing destination file moved out of the way while its replacement is written. The file
// under the aside name may be the only copy of the user's data, so it is deleted only after the
// replacement is in place, and a file that already carries an aside name (left by an earlier,
// interrupted run) is never touched.
class SetAside
{
public:
    // Moves the file at target to a free name beside it; false leaves the target untouched.
    bool take(const QString &target)
    {
        m_aside = setAside(target);
        if (m_aside.isEmpty())
            return false;
        m_target = target;
        return true;
    }

    // Puts the file back under the target's name; it keeps the aside name when that fails.
    void restore()
    {
        if (!m_aside.isEmpty())
            renamePath(m_aside, m_target);
        m_aside.clear();
    }

    bool holdsFile() const { return !m_aside.isEmpty(); }

    // The replacement is in place: the old file goes.
    void discard()
    {
        if (!m_aside.isEmpty())
            removePath(m_aside);
        m_aside.clear();
    }

private:
    QString m_target;
    QString m_aside;
};

// Checks of the existing destination of a replacing operation; sets the aside file when it
// may go ahead. False with result set when it may not.
bool prepareDestination(const QString &target, bool force, SetAside &aside, FileOpResult &result)
{
    const QFileInfo info(target);
    // A broken link counts as taken too: writing through it would create a file elsewhere.
    if (!isTaken(target))
        return true;
    if ((info.exists() && !info.isWritable()) || isRealFolder(info)) {
        result = FileOpResult::DestinationNotWritable;
        return false;
    }
    if (!force) {
        result = FileOpResult::DestinationFileExists;
        return false;
    }
    if (!aside.take(target)) {
        result = FileOpResult::OtherError;
        return false;
    }
    return true;
}

// Copies or moves a file, or with asLink a symbolic link as a link.
void transfer(const QString &path, const QString &destDirectory, bool force, bool move, bool asLink,
              FileOpResult &result)
{
    const QFileInfo source(path);
    if (resolvedPath(source.absolutePath()) == resolvedPath(destDirectory)) {
        result = FileOpResult::NothingToDo;
        return;
    }
    if (asLink ? !source.isSymLink() : !source.exists()) {
        result = asLink && source.exists() ? FileOpResult::OtherError : FileOpResult::SourceDoesNotExist;
        return;
    }
    // Whether a link may be removed is up to its folder alone, whatever it points to.
    if (move && !asLink && !source.isWritable()) {
        result = FileOpResult::SourceNotWritable;
        return;
    }
    const QFileInfo destination(destDirectory);
    if (!destination.isDir()) {
        result = FileOpResult::DestinationDoesNotExist;
        return;
    }
    if (!destination.isWritable()) {
        result = FileOpResult::DestinationNotWritable;
        return;
    }

    const QString target = QDir(destDirectory).absoluteFilePath(source.fileName());
    SetAside aside;
    if (!prepareDestination(target, force, aside, result))
        return;

    // What is removed on the strength of the copy (the source of a move, the replaced file) is
    // removed only once the copy is on the disk: a crash in between must not lose both. A copy
    // that removes nothing is left to the system's own write-back, as a copy by hand is.
    const bool durable = move || aside.holdsFile();
    FileIdentity copied;
    if (!copyPath(source.absoluteFilePath(), target, asLink, durable, copied)) {
        aside.restore();
        result = FileOpResult::OtherError;
        return;
    }
    if (durable && !syncFolder(QFileInfo(target).absolutePath())) {
        // Not known to be on the disk: the copy goes again and everything stays as it was.
        if (removePath(target))
            aside.restore();
        result = FileOpResult::OtherError;
        return;
    }

    if (move) {
        FileOpResult removal = FileOpResult::OtherError;
        if (asLink)
            removal = removePath(source.absoluteFilePath()) ? FileOpResult::Success : FileOpResult::OtherError;
        else
            removeFile(source.absoluteFilePath(), removal);
        if (removal != FileOpResult::Success && !stillThere(source.absoluteFilePath(), asLink, copied)) {
            // The source went away (or was replaced) after it was copied: the copy may now be
            // the only one left, so it stays, completing the replacement asked for.
            qCWarning(lcModel, "%s vanished while it was moved; its copy %s is kept",
                      qUtf8Printable(source.absoluteFilePath()), qUtf8Printable(target));
            aside.discard();
            const bool replaced = asLink ? isTaken(source.absoluteFilePath())
                                         : QFileInfo::exists(source.absoluteFilePath());
            result = replaced
                         ? FileOpResult::OtherError
                         : FileOpResult::SourceDoesNotExist;
            return;
        }
        if (removal != FileOpResult::Success) {
            // The source stays; take the copy back so that the old destination can return.
            // When the copy cannot be deleted the old file keeps its aside name.
            result = FileOpResult::SourceNotWritable;
            if (removePath(target)) {
                result = FileOpResult::OtherError;
                aside.restore();
            }
            return;
        }
    }

    aside.discard();
    result = FileOpResult::Success;
}

// Delete and trash: the item must exist and be writable before the step runs.
FileOpResult takeAway(const QString &path, bool (*step)(const QString &))
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileOpResult::SourceDoesNotExist;
    if (!info.isWritable())
        return FileOpResult::SourceNotWritable;
    return step(path) ? FileOpResult::Success : FileOpResult::OtherError;
}

} // namespace

bool syncFolder(const QString &path)
{
    if (injectedFailure(Step::Sync, path))
        return false;
    const FileDescriptor folder(::open(QFile::encodeName(path).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    if (folder.isValid() && ::fsync(folder.get()) == 0)
        return true;
    qCWarning(lcModel, "Cannot write the folder %s to the disk: %s", qUtf8Printable(path), strerror(errno));
    return false;
}

bool syncFileSystem(const QString &path)
{
    if (injectedFailure(Step::Sync, path))
        return false;
    const FileDescriptor entry(::open(QFile::encodeName(path).constData(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (entry.isValid() && ::syncfs(entry.get()) == 0)
        return true;
    qCWarning(lcModel, "Cannot write %s to the disk: %s", qUtf8Printable(path), strerror(errno));
    return false;
}

void removeFile(const QString &path, FileOpResult &result)
{
    result = takeAway(path, removePath);
}

void removeDir(const QString &path, bool recursive, FileOpResult &result)
{
    // An empty path names no folder; QDir would take it for the working directory.
    if (path.isEmpty() || !QDir(path).exists()) {
        result = FileOpResult::SourceDoesNotExist;
        return;
    }
    // Cleaned, so that a trailing slash does not make the link stand for its folder.
    const QString cleaned = QDir::cleanPath(path);
    if (QFileInfo(cleaned).isSymLink()) {
        result = removePath(cleaned) ? FileOpResult::Success : FileOpResult::OtherError;
        return;
    }
    if (recursive ? removeTree(path) : removeEmptyFolder(path))
        result = FileOpResult::Success;
    else if (recursive || QDir(path).isEmpty())
        result = FileOpResult::OtherError;
    else
        result = FileOpResult::DirectoryNotEmpty;
}

void moveToTrash(const QString &path, FileOpResult &result)
{
    result = takeAway(path, trashPath);
}

void rename(const QString &path, const QString &newName, bool force, FileOpResult &result)
{
    const QFileInfo source(path);
    if (!source.exists()) {
        result = FileOpResult::SourceDoesNotExist;
        return;
    }
    if (!source.isWritable()) {
        result = FileOpResult::SourceNotWritable;
        return;
    }
    if (newName.isEmpty() || newName == source.fileName()) {
        result = FileOpResult::NothingToDo;
        return;
    }
    // A rename stays in the file's folder.
    if (!isBareFileName(newName)) {
        result = FileOpResult::OtherError;
        return;
    }

    const QString newPath = source.absolutePath() + QLatin1Char('/') + newName;
    // A link and the file it points to are one file: replacing one by the other would delete
    // the data and leave a link to nothing.
    if (isSameFile(source, QFileInfo(newPath))) {
        result = FileOpResult::NothingToDo;
        return;
    }
    SetAside aside;
    if (!prepareDestination(newPath, force, aside, result))
        return;
    if (!renamePath(path, newPath)) {
        aside.restore();
        result = FileOpResult::OtherError;
        return;
    }
    aside.discard();
    result = FileOpResult::Success;
}

void copyFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result)
{
    transfer(path, destDirectory, force, false, false, result);
}

void moveFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result)
{
    transfer(path, destDirectory, force, true, false, result);
}

void copyLinkTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result)
{
    transfer(path, destDirectory, force, false, true, result);
}

void moveLinkTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result)
{
    transfer(path, destDirectory, force, true, true, result);
}

QString setAside(const QString &path)
{
    // A trailing slash would make a link stand for its folder.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!isTaken(absolute) || isRealFolder(QFileInfo(absolute)))
        return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = asideName(absolute, attempt);
        if (isTaken(candidate))
            continue;
        if (renamePath(absolute, candidate))
            return candidate;
        // Someone took the name in between: try the next one; any other failure is final.
        if (!isTaken(candidate))
            return {};
    }
    return {};
}

QString resultMessage(FileOpResult result)
{
    switch (result) {
    case FileOpResult::Success:
        return QCoreApplication::translate("FileActions", "Operation completed successfully.");
    case FileOpResult::DestinationFileExists:
        return QCoreApplication::translate("FileActions", "Destination file exists.");
    case FileOpResult::SourceNotWritable:
        return QCoreApplication::translate("FileActions", "Source file is not writable.");
    case FileOpResult::DestinationNotWritable:
        return QCoreApplication::translate("FileActions", "Destination is not writable.");
    case FileOpResult::SourceDoesNotExist:
        return QCoreApplication::translate("FileActions", "Source file does not exist.");
    case FileOpResult::DestinationDoesNotExist:
        return QCoreApplication::translate("FileActions", "Destination does not exist.");
    case FileOpResult::DirectoryNotEmpty:
        return QCoreApplication::translate("FileActions", "Directory is not empty.");
    case FileOpResult::NothingToDo:
        return QCoreApplication::translate("FileActions", "Nothing to do.");
    case FileOpResult::OtherError:
        break;
    }
    return QCoreApplication::translate("FileActions", "Other error.");
}

QString pathHash(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString asideName(const QString &path, int attempt)
{
    QString suffix = QLatin1Char('_') + pathHash(path);
    if (attempt > 0)
        suffix += QLatin1Char('_') + QString::number(attempt);
    return nameWithSuffix(path, suffix);
}

QString nameWithSuffix(const QString &path, const QString &suffix)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString stem = path.mid(slash + 1);
    const qsizetype room = kMaxNameBytes - QFile::encodeName(suffix).size();
    while (!stem.isEmpty() && QFile::encodeName(stem).size() > room) {
        // Whole characters only: a surrogate pair goes as one.
        const bool pair = stem.size() >= 2 && stem.back().isLowSurrogate()
            && stem.at(stem.size() - 2).isHighSurrogate();
        stem.chop(pair ? 2 : 1);
    }
    return path.left(slash + 1) + stem + suffix;
}

void setFailureInjector(FailureInjector injector)
{
    failureInjector() = std::move(injector);
}

} // namespace FileActions
