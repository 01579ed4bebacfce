#include "model/files/treetransfer.h"

#include "model/files/fileactions.h"
#include "model/files/filedescriptor.h"
#include "model/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// The path made absolute and cleaned, so that "folder/" names the folder and not "".
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Whether path is folder itself or lies somewhere beneath it; both canonical.
bool isWithin(const QString &path, const QString &folder)
{
    if (folder == QLatin1String("/"))
        return true;
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The names in a folder as the file system holds them, "." and ".." left out, in byte order.
// The folder is opened without following a link put in its place, and without waiting on
// anything that is not a folder.
bool listFolder(const QString &path, QList<QByteArray> &names, int &error)
{
    const int fd = FileDescriptor::openFolder(path).release();
    if (fd < 0) {
        error = errno;
        return false;
    }
    DIR *folder = ::fdopendir(fd);
    if (!folder) {
        error = errno;
        ::close(fd);
        return false;
    }
    error = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(folder);
        if (!entry) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return error == 0;
}

// Gives a folder created by the transfer the mode, times and, where allowed, the owner and group
// of its source. The times go last: creating the content changed them.
bool giveFolderAttributes(const QString &folder, const struct stat &source)
{
    const FileDescriptor fd = FileDescriptor::openFolder(folder);
    struct stat own {};
    if (!fd.isValid() || ::fstat(fd.get(), &own) != 0)
        return false;
    bool ownedLike = own.st_uid == source.st_uid && own.st_gid == source.st_gid;
    if (!ownedLike) {
        ownedLike = ::fchown(fd.get(), source.st_uid, source.st_gid) == 0;
        if (!ownedLike)
            ::fchown(fd.get(), uid_t(-1), source.st_gid);
    }
    // The set-group bit only stays with the owner and group it was given by, as with files.
    const mode_t mode = ownedLike ? source.st_mode & 07777 : source.st_mode & 01777;
    const timespec times[2] = {source.st_atim, source.st_mtim};
    return ::fchmod(fd.get(), mode) == 0 && ::futimens(fd.get(), times) == 0;
}

QString specialKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return TreeTransfer::tr("a FIFO (named pipe)");
    if (S_ISSOCK(mode))
        return TreeTransfer::tr("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TreeTransfer::tr("a device");
    return TreeTransfer::tr("not a file, folder or link");
}

} // namespace

TreeTransfer::TreeTransfer(Operation operation)
    : m_operation(operation)
{
}

TransferReport TreeTransfer::run(const QStringList &paths, const QString &destDirectory)
{
    m_report = {};
    m_standing = Standing::Ask;
    m_handled = 0;
    m_bytes = 0;

    const QString destination = destDirectory.isEmpty() ? QString() : canonical(destDirectory);
    if (destination.isEmpty() || !QFileInfo(destination).isDir()) {
        m_report.refusal = tr("The destination folder %1 does not exist.").arg(destDirectory);
        m_report.refusalResult = FileOpResult::DestinationDoesNotExist;
        return m_report;
    }
    m_report.refusal = refusalFor(paths, destination);
    if (m_report.refused()) {
        m_report.refusalResult = FileOpResult::OtherError;
        qCWarning(lcModel) << m_report.refusal;
        return m_report;
    }

    for (const QString &given : paths) {
        if (stopping())
            break;
        const QString path = cleanAbsolute(given);
        if (given.isEmpty()) {
            addIssue(TransferReport::Issue::Kind::Failed, given,
                     FileActions::resultMessage(FileOpResult::SourceDoesNotExist),
                     FileOpResult::SourceDoesNotExist);
            continue;
        }
        if (canonical(QFileInfo(path).absolutePath()) == destination) {
            addIssue(TransferReport::Issue::Kind::Skipped, path,
                     tr("%1 is already in the folder %2.").arg(path, destDirectory), FileOpResult::NothingToDo);
            continue;
        }
        transferEntry(path, destination);
    }
    return m_report;
}

QString TreeTransfer::refusalFor(const QStringList &paths, const QString &destination) const
{
    for (const QString &given : paths) {
        if (given.isEmpty())
            continue;
        const QString path = cleanAbsolute(given);
        const QFileInfo info(path);
        // A link is copied as a link, so a link to a folder above the destination is harmless.
        if (info.isSymLink() || !info.isDir())
            continue;
        const QString folder = info.canonicalFilePath();
        if (folder.isEmpty() || !isWithin(destination, folder))
            continue;
        if (destination == folder)
            return (m_operation == Operation::Copy ? tr("Cannot copy the folder %1 into itself (%2).")
                                                   : tr("Cannot move the folder %1 into itself (%2)."))
                .arg(path, destination);
        return (m_operation == Operation::Copy
                    ? tr("Cannot copy the folder %1 into %2, which is one of its own subfolders.")
                    : tr("Cannot move the folder %1 into %2, which is one of its own subfolders."))
            .arg(path, destination);
    }
    return {};
}

bool TreeTransfer::stopping()
{
    if (isCancelled())
        m_report.cancelled = true;
    return m_report.cancelled;
}

void TreeTransfer::transferEntry(const QString &path, const QString &destDirectory)
{
    if (stopping())
        return;
    if (m_progress)
        m_progress({path, m_handled, m_bytes});
    ++m_handled;
    // The listener may have cancelled.
    if (stopping())
        return;

    struct stat status {};
    if (::lstat(encoded(path).constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT)
            addIssue(TransferReport::Issue::Kind::Failed, path,
                     FileActions::resultMessage(FileOpResult::SourceDoesNotExist), FileOpResult::SourceDoesNotExist);
        else
            addIssue(TransferReport::Issue::Kind::Failed, path, tr("Cannot read %1: %2").arg(path, errorText(error)));
        return;
    }
    if (S_ISDIR(status.st_mode))
        transferFolder(path, status, destDirectory);
    else if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
        transferFileOrLink(path, status, destDirectory);
    else
        addIssue(TransferReport::Issue::Kind::Skipped, path,
                 tr("%1 is %2, which is never copied; it is left out.").arg(path, specialKind(status.st_mode)));
}

void TreeTransfer::transferFileOrLink(const QString &path, const struct stat &status, const QString &destDirectory)
{
    const bool isLink = S_ISLNK(status.st_mode);
    const QString target = destDirectory + QLatin1Char('/') + QFileInfo(path).fileName();
    struct stat existing {};
    const bool taken = ::lstat(encoded(target).constData(), &existing) == 0;
    if (taken && S_ISDIR(existing.st_mode)) {
        addIssue(TransferReport::Issue::Kind::Failed, path,
                 tr("A folder named %1 is already in %2.").arg(QFileInfo(path).fileName(), destDirectory),
                 FileOpResult::DestinationNotWritable);
        return;
    }
    const auto step = [&](bool force, FileOpResult &result) {
        if (m_operation == Operation::Move)
            isLink ? FileActions::moveLinkTo(path, destDirectory, force, result)
                   : FileActions::moveFileTo(path, destDirectory, force, result);
        else
            isLink ? FileActions::copyLinkTo(path, destDirectory, force, result)
                   : FileActions::copyFileTo(path, destDirectory, force, result);
    };
    bool force = m_standing == Standing::ReplaceAll;
    FileOpResult result = FileOpResult::OtherError;
    step(force, result);
    if (result == FileOpResult::DestinationFileExists) {
        if (!mayReplace(Question::FileExists, path, target)) {
            if (!m_report.cancelled)
                addIssue(TransferReport::Issue::Kind::Skipped, path,
                         tr("Not replaced: %1 is already there.").arg(target), result);
            return;
        }
        force = true;
        step(force, result);
    }
    if (result != FileOpResult::Success) {
        addIssue(TransferReport::Issue::Kind::Failed, path, FileActions::resultMessage(result), result);
        return;
    }
    ++(isLink ? m_report.links : m_report.files);
    if (!isLink)
        m_bytes += status.st_size;
    if (taken && force)
        ++m_report.replaced;
}

void TreeTransfer::transferFolder(const QString &path, const struct stat &status, const QString &destDirectory)
{
    using Kind = TransferReport::Issue::Kind;
    // The whole name: "2023.05 Trip" stays "2023.05 Trip".
    const QString target = destDirectory + QLatin1Char('/') + QFileInfo(path).fileName();
    struct stat existing {};
    const bool taken = ::lstat(encoded(target).constData(), &existing) == 0;
    const bool merge = taken && S_ISDIR(existing.st_mode);

    // On one file system a move takes the folder over whole, with everything in it as it is.
    if (!taken && m_operation == Operation::Move
        && ::renameat2(AT_FDCWD, encoded(path).constData(), AT_FDCWD, encoded(target).constData(), RENAME_NOREPLACE)
               == 0) {
        ++m_report.folders;
        return;
    }
    if (merge && existing.st_dev == status.st_dev && existing.st_ino == status.st_ino) {
        addIssue(Kind::Skipped, path, tr("%1 is already in the folder %2.").arg(path, destDirectory),
                 FileOpResult::NothingToDo);
        return;
    }
    // A file or a link in the way: a link is never merged into, whatever it points to.
    if (taken && !merge && !mayReplace(Question::FileWhereFolder, path, target)) {
        if (!m_report.cancelled)
            addIssue(Kind::Skipped, path,
                     tr("Not copied: the file %1 stands where the folder is to be created.").arg(target),
                     FileOpResult::DestinationFileExists);
        return;
    }

    // The source is read before anything is made for it at the destination.
    QList<QByteArray> names;
    int error = 0;
    if (!listFolder(path, names, error)) {
        addIssue(Kind::Failed, path, tr("Cannot read the folder %1: %2").arg(path, errorText(error)));
        return;
    }

    QString aside;
    if (taken && !merge) {
        aside = FileActions::setAside(target);
        if (aside.isEmpty()) {
            addIssue(Kind::Failed, path,
                     tr("Cannot set aside the file %1, which stands where the folder is to be created.").arg(target),
                     FileOpResult::DestinationNotWritable);
            return;
        }
    }
    const bool created = !merge;
    // Private until complete; the source's mode comes at the end.
    if (created && ::mkdir(encoded(target).constData(), 0700) != 0) {
        error = errno;
        addIssue(Kind::Failed, path, tr("Could not create the folder %1: %2").arg(target, errorText(error)),
                 FileOpResult::DestinationNotWritable);
        if (!aside.isEmpty())
            ::renameat2(AT_FDCWD, encoded(aside).constData(), AT_FDCWD, encoded(target).constData(), RENAME_NOREPLACE);
        return;
    }
    if (created)
        ++m_report.folders;
    // A move removes sources on the strength of what it makes here: the folder's own entry is
    // written through to the disk first, as each moved file and its entry in the folder are.
    if (created && m_operation == Operation::Move && !FileActions::syncFolder(destDirectory)) {
        addIssue(Kind::Failed, path, tr("Could not write the folder %1 to the disk.").arg(target),
                 FileOpResult::DestinationNotWritable);
        ::rmdir(encoded(target).constData());
        if (!aside.isEmpty())
            ::renameat2(AT_FDCWD, encoded(aside).constData(), AT_FDCWD, encoded(target).constData(), RENAME_NOREPLACE);
        return;
    }

    const qsizetype issuesBefore = m_report.issues.size();
    for (const QByteArray &name : names) {
        if (stopping())
            break;
        const QString entryName = QFile::decodeName(name);
        const QString entry = path + QLatin1Char('/') + entryName;
        // Such a name cannot be spelled in a path here: it might even name another entry.
        if (QFile::encodeName(entryName) != name) {
            ++m_handled;
            addIssue(Kind::Skipped, entry, tr("The name of %1 is not valid UTF-8; it is left out.").arg(entry));
            continue;
        }
        transferEntry(entry, target);
    }

    if (created && !giveFolderAttributes(target, status)) {
        error = errno;
        addIssue(Kind::Failed, path,
                 tr("The folder %1 could not be given the mode and times of %2: %3").arg(target, path, errorText(error)));
    }
    const bool complete = !m_report.cancelled && m_report.issues.size() == issuesBefore;
    if (!aside.isEmpty()) {
        // The folder is in place: the file that stood there goes, as a replaced file does.
        // It goes only once the folder's content is on the disk.
        if (!complete || !FileActions::syncFileSystem(target) || ::unlink(encoded(aside).constData()) != 0)
            addIssue(Kind::Skipped, aside,
                     tr("The file that stood where the folder %1 was created is kept as %2.").arg(target, aside));
    }
    if (m_operation == Operation::Move && complete && ::rmdir(encoded(path).constData()) != 0) {
        error = errno;
        addIssue(Kind::Failed, path,
                 tr("The folder %1 could not be removed after its content was moved: %2").arg(path, errorText(error)));
    }
}

bool TreeTransfer::mayReplace(Question question, const QString &source, const QString &destination)
{
    switch (m_standing) {
    case Standing::ReplaceAll:
        return true;
    case Standing::KeepAll:
        return false;
    case Standing::Ask:
        break;
    }
    switch (m_asker ? m_asker({question, source, destination}) : Answer::No) {
    case Answer::Yes:
        return true;
    case Answer::YesToAll:
        m_standing = Standing::ReplaceAll;
        return true;
    case Answer::NoToAll:
        m_standing = Standing::KeepAll;
        return false;
    case Answer::Cancel:
        cancel();
        m_report.cancelled = true;
        return false;
    case Answer::No:
        break;
    }
    return false;
}

void TreeTransfer::addIssue(TransferReport::Issue::Kind kind, const QString &path, const QString &reason,
                            FileOpResult result)
{
    qCInfo(lcModel) << reason;
    m_report.issues.append({kind, path, reason, result});
}
