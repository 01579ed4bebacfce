#include "model/files/fileactions.h"

#include "platform/filedescriptor.h"
#include "model/files/linktrash.h"
#include "model/files/replacementfile.h"
#include "model/logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
// FIFO would wait for a writer for ever). The copy appears under its name only once complete.
bool copyRegularFile(const QString &from, const QString &to, FileIdentity &copied)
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
    // The set-user and set-group bits only stay with the owner and group they were given by.
    const mode_t mode = copy.ownedLike(status) ? status.st_mode : status.st_mode & 01777;
    if (!copy.setMode(mode) || !copy.setTimes(status)) {
        qCWarning(lcModel, "Cannot give %s the mode and times of %s: %s", qUtf8Printable(to),
                  qUtf8Printable(from), strerror(errno));
        return false;
    }
    if (!copy.commit(false))
        return false;
    copied = {status.st_dev, status.st_ino, status.st_size, status.st_ctim};
    return true;
}

// The primitive steps, each behind the test seam.
bool copyPath(const QString &from, const QString &to, FileIdentity &copied)
{
    return !injectedFailure(Step::Copy, from, to) && copyRegularFile(from, to, copied);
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
    if (injectedFailure(Step::Trash, path))
        return false;
    // The trash lives in the user's data folder; when that folder is missing Qt cannot set up
    // the trash there.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // Qt picks the trash by where a link points: a link is trashed itself, on its own file
    // system, and what it points to stays where it is.
    const QString cleaned = QDir::cleanPath(path);
    if (QFileInfo(cleaned).isSymLink())
        return moveLinkToTrash(cleaned);
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash))
        return false;
    if (inTrash.isEmpty() || QDir::isAbsolutePath(inTrash))
        return true;
    // Qt could not set up a trash folder and still reported success, having moved the item into
    // "files" under the working directory (with its record in "info" beside it). Bring it back.
    const QFileInfo misplaced(inTrash);
    const QString filesFolder = misplaced.absolutePath();
    const QString infoFolder = QFileInfo(filesFolder).absolutePath() + QLatin1String("/info");
    if (QFile::rename(misplaced.absoluteFilePath(), path)) {
        QFile::remove(infoFolder + QLatin1Char('/') + misplaced.fileName() + QLatin1String(".trashinfo"));
        QDir().rmdir(filesFolder);
        QDir().rmdir(infoFolder);
    }
    return false;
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

// Whether the file copied is still at path (links followed, as the copy followed them).
bool stillThere(const QString &path, const FileIdentity &copied)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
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
        const QString absolute = QFileInfo(target).absoluteFilePath();
        for (int attempt = 0; attempt < maxAttempts; ++attempt) {
            const QString candidate = asideName(absolute, attempt);
            if (isTaken(candidate))
                continue;
            if (renamePath(target, candidate)) {
                m_target = target;
                m_aside = candidate;
                return true;
            }
            // Someone took the name in between: try the next one; any other failure is final.
            if (!isTaken(candidate))
                return false;
        }
        return false;
    }

    // Puts the file back under the target's name; it keeps the aside name when that fails.
    void restore()
    {
        if (!m_aside.isEmpty())
            renamePath(m_aside, m_target);
        m_aside.clear();
    }

    // The replacement is in place: the old file goes.
    void discard()
    {
        if (!m_aside.isEmpty())
            removePath(m_aside);
        m_aside.clear();
    }

private:
    static constexpr int maxAttempts = 100;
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

void transfer(const QString &path, const QString &destDirectory, bool force, bool move, FileOpResult &result)
{
    const QFileInfo source(path);
    if (resolvedPath(source.absolutePath()) == resolvedPath(destDirectory)) {
        result = FileOpResult::NothingToDo;
        return;
    }
    if (!source.exists()) {
        result = FileOpResult::SourceDoesNotExist;
        return;
    }
    if (move && !source.isWritable()) {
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

    FileIdentity copied;
    if (!copyPath(source.absoluteFilePath(), target, copied)) {
        aside.restore();
        result = FileOpResult::OtherError;
        return;
    }

    if (move) {
        FileOpResult removal = FileOpResult::OtherError;
        removeFile(source.absoluteFilePath(), removal);
        if (removal != FileOpResult::Success && !stillThere(source.absoluteFilePath(), copied)) {
            // The source went away (or was replaced) after it was copied: the copy may now be
            // the only one left, so it stays, completing the replacement asked for.
            qCWarning(lcModel, "%s vanished while it was moved; its copy %s is kept",
                      qUtf8Printable(source.absoluteFilePath()), qUtf8Printable(target));
            aside.discard();
            result = QFileInfo::exists(source.absoluteFilePath())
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
    transfer(path, destDirectory, force, false, result);
}

void moveFileTo(const QString &path, const QString &destDirectory, bool force, FileOpResult &result)
{
    transfer(path, destDirectory, force, true, result);
}

QString resultMessage(FileOpResult result)
{
    switch (result) {
    case FileOpResult::Success:
        return QStringLiteral("Operation completed succesfully.");
    case FileOpResult::DestinationFileExists:
        return QStringLiteral("Destination file exists.");
    case FileOpResult::SourceNotWritable:
        return QStringLiteral("Source file is not writable.");
    case FileOpResult::DestinationNotWritable:
        return QStringLiteral("Destination is not writable.");
    case FileOpResult::SourceDoesNotExist:
        return QStringLiteral("Source file does not exist.");
    case FileOpResult::DestinationDoesNotExist:
        return QStringLiteral("Destination does not exist.");
    case FileOpResult::DirectoryNotEmpty:
        return QStringLiteral("Directory is not empty.");
    case FileOpResult::NothingToDo:
        return QStringLiteral("Nothing to do.");
    case FileOpResult::OtherError:
        break;
    }
    return QStringLiteral("Other error.");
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
