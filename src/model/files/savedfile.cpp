#include "model/files/savedfile.h"

#include "model/files/fileactions.h"
#include "model/files/replacementfile.h"
#include "model/logging.h"
#include "platform/filesync.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Beyond this many taken names an interrupted save has left too many copies to guess at.
constexpr int kMaxBackupNames = 1000;

// Files are compared a mebibyte at a time.
constexpr qint64 kChunk = 1 << 20;

using Outcome = SavedFile::Outcome;
using Reason = SaveFailure::Reason;

SavedFile::Hook &hook()
{
    static SavedFile::Hook hook;
    return hook;
}

struct Injection {
    SavedFile::FailureInjector injector;
    int error = EIO;
};

Injection &injection()
{
    static Injection injection;
    return injection;
}

void reach(SavedFile::Moment moment, const QString &target)
{
    if (hook())
        hook()(moment, target);
}

bool injectedFailure(SavedFile::Step step, const QString &target)
{
    const Injection &current = injection();
    if (!current.injector || !current.injector(step, target))
        return false;
    errno = current.error;
    return true;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The name of path in its folder.
QByteArray nameOf(const QString &path)
{
    return encoded(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Nothing stands at path, not even a link to nothing.
bool isFree(const QString &path)
{
    struct stat status {};
    return lstat(encoded(path).constData(), &status) != 0 && errno == ENOENT;
}

// The two open files hold the same bytes, read from their starts; each is left at its start.
bool sameContent(int a, int b)
{
    struct stat statusA {};
    struct stat statusB {};
    if (fstat(a, &statusA) != 0 || fstat(b, &statusB) != 0 || statusA.st_size != statusB.st_size
        || lseek(a, 0, SEEK_SET) != 0 || lseek(b, 0, SEEK_SET) != 0)
        return false;
    QByteArray partA(kChunk, Qt::Uninitialized);
    QByteArray partB(kChunk, Qt::Uninitialized);
    bool same = true;
    for (;;) {
        const qint64 gotA = readUpTo(a, partA.data(), kChunk);
        const qint64 gotB = readUpTo(b, partB.data(), kChunk);
        if (gotA < 0 || gotA != gotB || std::memcmp(partA.constData(), partB.constData(), size_t(gotA)) != 0) {
            same = false;
            break;
        }
        if (gotA < kChunk)
            break;
    }
    return lseek(a, 0, SEEK_SET) == 0 && lseek(b, 0, SEEK_SET) == 0 && same;
}

bool isLowerHex(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

constexpr qsizetype kHashDigits = 32;

// The parts of the name a copy of a file gets beside it (FileActions::asideName): the file's
// name, possibly cut short, "_", the hash of its path and perhaps "_" and a number. False for
// any other name; a name of any characters, a line break among them, is read the same way.
bool readHashedName(QStringView name, QStringView &stem, QStringView &hash)
{
    if (name.size() < kHashDigits + 2 || name.at(name.size() - kHashDigits - 1) != QLatin1Char('_')
        || !isLowerHex(name.right(kHashDigits)))
        return false;
    hash = name.right(kHashDigits);
    stem = name.left(name.size() - kHashDigits - 1);
    return true;
}

bool readCopyName(QStringView name, QStringView &stem, QStringView &hash)
{
    if (readHashedName(name, stem, hash))
        return true;
    // "_1", "_2", ... after the hash: digits with no leading zero.
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore < 0 || underscore + 1 >= name.size() || name.at(underscore + 1) == QLatin1Char('0'))
        return false;
    const QStringView number = name.mid(underscore + 1);
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })
           && readHashedName(name.left(underscore), stem, hash);
}

// The parts of the name of a new file not yet in place (ReplacementFile): the name of the file
// it is for, possibly cut short, ".part-" and a random number of up to eight hexadecimal digits.
bool readUnfinishedName(QStringView name, QStringView &stem)
{
    static const QLatin1String marker(".part-");
    const qsizetype at = name.lastIndexOf(marker);
    if (at <= 0)
        return false;
    const QStringView number = name.mid(at + marker.size());
    stem = name.left(at);
    return !number.isEmpty() && number.size() <= 8 && isLowerHex(number);
}

thread_local qint64 searchHashes = 0;

// The hash a copy's name holds for path, counted as the work of a search.
QString hashOf(const QString &path)
{
    ++searchHashes;
    return FileActions::pathHash(path);
}

// A name this long may have been cut to make room for the ending a save gives it.
bool mayBeCut(QStringView name)
{
    // The longest ending needs whole characters of up to four bytes cut from the name.
    return QFile::encodeName(name.toString()).size() > 255 - 4;
}

// A name of names (sorted) starts with stem, and is not the name itself.
bool someNameStartsWith(const QStringList &names, QStringView stem, QStringView itself)
{
    auto at = std::lower_bound(names.cbegin(), names.cend(), stem,
                               [](const QString &name, QStringView start) { return QStringView(name) < start; });
    for (; at != names.cend() && at->startsWith(stem); ++at) {
        if (*at != itself)
            return true;
    }
    return false;
}

} // namespace

SavedFile::SavedFile(const QString &destPath)
    : SavedFile(destPath, FileIdentity::of(destPath))
{
}

SavedFile::SavedFile(const QString &destPath, const FileIdentity &approved)
    : m_destPath(destPath)
    , m_approved(approved)
{
}

QString SavedFile::backupPathFor(const QString &path)
{
    for (int attempt = 0; attempt < kMaxBackupNames; ++attempt) {
        const QString candidate = FileActions::asideName(path, attempt);
        if (!FileActions::isTaken(candidate))
            return candidate;
    }
    return {};
}

qint64 SavedFile::hashesOfLastSearch()
{
    return searchHashes;
}

SavedFile::Leftovers SavedFile::leftIn(const QString &folder, const std::atomic<bool> *stop)
{
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    searchHashes = 0;
    Leftovers left;
    DIR *dir = opendir(encoded(folder).constData());
    if (!dir)
        return left;
    const int fd = dirfd(dir);
    const uid_t user = geteuid();
    QStringList names;
    QStringList copies;
    while (const dirent *item = readdir(dir)) {
        if (stopped())
            break;
        if (item->d_name[0] == '.' && (item->d_name[1] == '\0' || (item->d_name[1] == '.' && item->d_name[2] == '\0')))
            continue;
        const QString name = QFile::decodeName(item->d_name);
        // A name that does not come back as the same bytes could not be named truthfully, and no
        // save writes beside a file of such a name.
        if (encoded(name) != item->d_name)
            continue;
        names << name;
        QStringView stem;
        QStringView hash;
        const bool copy = readCopyName(name, stem, hash);
        if ((!copy && !readUnfinishedName(name, stem)) || stem.isEmpty())
            continue;
        // Only a regular file of this user's is a save's: never a link, a FIFO or another
        // user's file planted under such a name.
        if (item->d_type != DT_REG && item->d_type != DT_UNKNOWN)
            continue;
        struct stat status {};
        if (fstatat(fd, item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)
            || status.st_uid != user)
            continue;
        (copy ? copies : left.unfinished) << name;
    }
    closedir(dir);
    names.sort();
    left.unfinished.sort();
    for (QString &name : left.unfinished)
        name = joined(folder, name);
    if (copies.isEmpty())
        return left;

    // The save named the file as it was given; the folder may be opened by another spelling now.
    QStringList spellings{folder};
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty() && canonical != folder)
        spellings << canonical;
    // The hashes of the paths of the folder's files, each made once, and only when a copy needs
    // them: its file's name was cut short to make room for the ending.
    QSet<QString> hashes;
    bool hashed = false;
    const auto hashOfAFile = [&](QStringView hash) {
        if (!hashed) {
            hashed = true;
            hashes.reserve(names.size() * spellings.size());
            for (const QString &spelling : std::as_const(spellings)) {
                for (const QString &name : std::as_const(names)) {
                    if (stopped())
                        return false;
                    hashes.insert(hashOf(joined(spelling, name)));
                }
            }
        }
        return hashes.contains(hash.toString());
    };
    const QSet<QString> present(names.cbegin(), names.cend());
    copies.sort();
    for (const QString &copy : std::as_const(copies)) {
        if (stopped())
            break;
        QStringView stem;
        QStringView hash;
        readCopyName(copy, stem, hash);
        const bool cut = mayBeCut(copy);
        const bool isCopy = present.contains(stem.toString())
                            || std::any_of(spellings.cbegin(), spellings.cend(), [&](const QString &spelling) {
                                   return hashOf(joined(spelling, stem.toString())) == hash;
                               })
                            || (cut && (hashOfAFile(hash) || someNameStartsWith(names, stem, copy)));
        if (isCopy)
            left.copies << joined(folder, copy);
    }
    return left;
}

QStringList SavedFile::keptCopiesIn(const QString &folder)
{
    return leftIn(folder).copies;
}

bool SavedFile::isLeftFor(const QString &left, const QString &file)
{
    const qsizetype slash = left.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || !file.startsWith(QStringView(left).left(slash + 1)) || file.indexOf(QLatin1Char('/'), slash + 1) >= 0)
        return false;
    const QStringView name = QStringView(left).mid(slash + 1);
    const QStringView fileName = QStringView(file).mid(slash + 1);
    QStringView stem;
    QStringView hash;
    if (!readCopyName(name, stem, hash) && !readUnfinishedName(name, stem))
        return false;
    return stem == fileName || (mayBeCut(name) && fileName.startsWith(stem));
}

void SavedFile::setHook(Hook hook)
{
    ::hook() = std::move(hook);
}

void SavedFile::setFailureInjector(FailureInjector injector, int error)
{
    injection() = {std::move(injector), error};
}

SavedFile::Outcome SavedFile::failWith(int error, bool inFolder)
{
    m_reason = SaveFailure::reasonOf(error, inFolder);
    return Outcome::Failed;
}

bool SavedFile::findTarget()
{
    m_target = m_destPath;
    m_exists = false;
    m_throughLink = false;
    if (m_destPath.isEmpty())
        return false;
    if (lstat(encoded(m_destPath).constData(), &m_original) != 0) {
        if (errno == ENOENT)
            return true;
        const int error = errno;
        qCWarning(lcModel, "Cannot save %s: %s", qUtf8Printable(m_destPath), strerror(error));
        failWith(error, false);
        return false;
    }
    if (S_ISLNK(m_original.st_mode)) {
        m_throughLink = true;
        m_target = QFileInfo(m_destPath).canonicalFilePath();
        // A link to nothing is not followed: the file it would create could be anywhere.
        if (m_target.isEmpty() || lstat(encoded(m_target).constData(), &m_original) != 0) {
            qCWarning(lcModel, "Not saving %s: the link leads nowhere", qUtf8Printable(m_destPath));
            m_reason = Reason::NotAFile;
            return false;
        }
    }
    if (!S_ISREG(m_original.st_mode)) {
        qCWarning(lcModel, "Not saving over %s: not a regular file", qUtf8Printable(m_target));
        m_reason = Reason::NotAFile;
        return false;
    }
    if (access(encoded(m_target).constData(), W_OK) != 0) {
        const int error = errno;
        qCWarning(lcModel, "Not saving over %s: %s", qUtf8Printable(m_target), strerror(error));
        failWith(error, false);
        return false;
    }
    m_exists = true;
    return true;
}

bool SavedFile::stillApproved(int fd) const
{
    // Where no file stood, a file that can be examined is another program's; a link to nothing
    // is refused as it would have been before.
    const FileIdentity now = FileIdentity::of(m_destPath);
    const bool approved = m_approved.isValid()
                              ? now.sameAs(m_approved)
                                    && (fd < 0 || FileIdentity::ofOpened(m_destPath, fd).sameAs(m_approved))
                              : !now.isValid();
    if (!approved)
        qCWarning(lcModel, "Not saving over %s: another program changed, replaced or removed it",
                  qUtf8Printable(m_destPath));
    return approved;
}

SavedFile::Outcome SavedFile::notTheFileExamined(int error)
{
    if (!stillApproved())
        return Outcome::LeftAlone;
    qCWarning(lcModel, "Cannot write over %s: it cannot be opened as the file examined: %s",
              qUtf8Printable(m_target), strerror(error));
    return failWith(error, false);
}

FileDescriptor SavedFile::openInFolder(int flags, struct stat &status) const
{
    return FileDescriptor::openRegular(m_folder.get(), m_name.constData(), flags | O_NOFOLLOW, status);
}

FileDescriptor SavedFile::openToWrite(struct stat &status) const
{
    // For reading too where that is allowed, so that what is written can be read back through
    // the same descriptor.
    FileDescriptor file = openInFolder(O_RDWR, status);
    if (!file.isValid() && errno == EACCES)
        file = openInFolder(O_WRONLY, status);
    return file;
}

bool SavedFile::prepare(Outcome &outcome)
{
    outcome = Outcome::Failed;
    // A file too large for the limit set on the program fails to be written, and says so.
    ignoreFileSizeSignal();
    // A file that is no longer the one approved is left alone whatever it has become, a FIFO or
    // a folder included: whether to write there is for the user to say again.
    if (!stillApproved()) {
        outcome = Outcome::LeftAlone;
        return false;
    }
    if (!findTarget())
        return false;
    // A name only: enough to make, rename and remove files in the folder, also where this user
    // may not list it.
    const qsizetype slash = m_target.lastIndexOf(QLatin1Char('/'));
    m_folderPath = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : m_target.left(slash);
    m_name = nameOf(m_target);
    m_folder = FileDescriptor(::open(encoded(m_folderPath).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!m_folder.isValid()) {
        const int error = errno;
        qCWarning(lcModel, "Cannot save %s: its folder cannot be opened: %s", qUtf8Printable(m_target),
                  strerror(error));
        failWith(error, false);
        return false;
    }
    if (!m_exists)
        return true;
    struct stat status {};
    const FileDescriptor source = openInFolder(O_RDONLY, status);
    if (!source.isValid() || !sameFile(status, m_original)) {
        outcome = notTheFileExamined(source.isValid() ? 0 : errno);
        return false;
    }
    if (!makeBackup(source.get()))
        return false;
    reach(Moment::BackupMade, m_target);
    return true;
}

bool SavedFile::makeBackup(int source)
{
    const QString backup = backupPathFor(m_target);
    m_backupName = backup.isEmpty() ? QByteArray() : nameOf(backup);
    int error = EEXIST;
    if (!m_backupName.isEmpty()) {
        // Made with no more than the owner's permission bits: whatever the folder's default
        // access list names gets nothing through them while the content is copied.
        m_backup = FileDescriptor(::openat(m_folder.get(), m_backupName.constData(),
                                           O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                           m_original.st_mode & 0600));
        error = errno;
        if (m_backup.isValid()) {
            const int copy = m_backup.get();
            // The copy takes the file's owner, group, attributes and mode where this user may
            // give them all; otherwise it stays its maker's, readable by its maker alone. It
            // never keeps the access list its folder gave it.
            const bool copied = ReplacementFile::copyAll(source, copy) && fsync(copy) == 0;
            const bool likeOriginal = copied && fchown(copy, m_original.st_uid, m_original.st_gid) == 0
                                      && ReplacementFile::copyExtendedAttributes(source, copy)
                                      && fchmod(copy, m_original.st_mode & 07777) == 0;
            if (copied && !likeOriginal)
                error = ReplacementFile::dropAccessList(copy) && fchmod(copy, 0600) == 0 ? 0 : errno;
            else
                error = copied ? 0 : errno;
            if (error == 0)
                return true;
            ::unlinkat(m_folder.get(), m_backupName.constData(), 0);
            m_backup = FileDescriptor();
        }
    }
    m_backupName.clear();
    if (backup.isEmpty()) {
        qCWarning(lcModel, "Not saving over %s: every name for its backup copy is taken", qUtf8Printable(m_target));
        m_reason = Reason::NoBackupName;
        return false;
    }
    qCWarning(lcModel, "Not saving over %s: no backup copy can be made beside it: %s",
              qUtf8Printable(m_target), strerror(error));
    failWith(error, true);
    return false;
}

SavedFile::Outcome SavedFile::write(const QByteArray &bytes)
{
    return write(QByteArrayList {bytes});
}

SavedFile::Outcome SavedFile::write(const QByteArrayList &bytes)
{
    Outcome outcome = Outcome::Failed;
    if (!prepare(outcome))
        return outcome;
    if (!m_exists)
        return finish(writeNew(bytes));
    if (m_original.st_nlink == 1) {
        bool handled = false;
        outcome = replace(bytes, handled);
        if (handled)
            return finish(outcome);
    }
    return finish(writeInPlace(bytes));
}

SavedFile::Outcome SavedFile::writeNew(const QByteArrayList &bytes)
{
    ReplacementFile file(m_folder.get(), m_target);
    // A new file gets the usual mode of new files, and the access list its folder gives them.
    if (!file.open(0666))
        return failWith(file.error(), true);
    if (injectedFailure(Step::Write, m_target) || !file.write(bytes))
        return failWith(errno, false);
    // On the disk before its name is: a power cut never leaves an empty file under the name.
    if (!file.flush())
        return failWith(file.error(), false);
    reach(Moment::FileSynced, m_target);
    struct stat written {};
    file.status(written);
    bool leftAlone = false;
    const bool committed = file.commit(false, [&] {
        reach(Moment::BeforeCommit, m_target);
        leftAlone = !stillApproved();
        if (!leftAlone)
            reach(Moment::Checked, m_target);
        return !leftAlone;
    });
    // The rename never replaces: a file another program put there after the last check stays.
    if (!committed)
        return leftAlone || !isFree(m_target) ? Outcome::LeftAlone : failWith(file.error(), true);
    if (!pathLeadsTo(written)) {
        // The folder moved (or a link on the way changed) between the last check and the
        // rename: the file went where the path no longer leads, and goes again.
        qCWarning(lcModel, "Not saving %s: its folder was moved or replaced during the save", qUtf8Printable(m_destPath));
        struct stat there {};
        if (fstatat(m_folder.get(), m_name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(there, written))
            ::unlinkat(m_folder.get(), m_name.constData(), 0);
        return Outcome::LeftAlone;
    }
    recordWritten(written);
    return Outcome::Written;
}

SavedFile::Outcome SavedFile::replace(const QByteArrayList &bytes, bool &handled)
{
    handled = true;
    struct stat opened {};
    const FileDescriptor source = openInFolder(O_RDONLY, opened);
    if (!source.isValid() || !sameFile(opened, m_original))
        return notTheFileExamined(source.isValid() ? 0 : errno);
    ReplacementFile file(m_folder.get(), m_target);
    // No more than the owner's permission bits until the file has the original's access.
    if (!file.open(m_original.st_mode & 0600) || !file.takeIdentityOf(m_original, source.get())) {
        handled = false;
        return Outcome::Failed;
    }
    if (injectedFailure(Step::Write, m_target) || !file.write(bytes))
        return failWith(errno, false);
    if (!file.flush())
        return failWith(file.error(), false);
    reach(Moment::FileSynced, m_target);
    struct stat written {};
    file.status(written);
    // Put in place only over the file examined and approved, as it is once the new file is on
    // the disk: never over one that took its place, nor over one another program wrote to.
    bool leftAlone = false;
    const ReplacementFile::Swap swap = file.exchange([&] {
        reach(Moment::BeforeCommit, m_target);
        struct stat now {};
        leftAlone = fstatat(m_folder.get(), m_name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0
                    || !sameFile(now, m_original) || !stillApproved();
        if (!leftAlone)
            reach(Moment::Checked, m_target);
        return !leftAlone;
    });
    switch (swap) {
    case ReplacementFile::Swap::Swapped:
        // What another program did between the last check and the swap is what was swapped out:
        // it goes back, and the user is asked again.
        reach(Moment::Swapped, m_target);
        if (!swappedOutIsTheFile(file.temporaryName(), written)) {
            qCWarning(lcModel, "Not saving over %s: another program acted on it during the save",
                      qUtf8Printable(m_destPath));
            if (file.swapBack())
                return Outcome::LeftAlone;
            // The new file stays at the path, and what was swapped out beside it under the new
            // file's name: the file's former content is in the backup, which stays. The new file
            // is taken as after a rename: the swap moved its change time on, and nothing else.
            const FileIdentity ours = FileIdentity::ofStatus(written, m_throughLink);
            const FileIdentity now = FileIdentity::of(m_destPath);
            m_written = now.sameContentAs(ours) ? now : ours;
            m_keptCopy = pathInFolder(m_backupName);
            qCWarning(lcModel, "Could not put back what stood at %s; its former content is kept in %s",
                      qUtf8Printable(m_target), qUtf8Printable(m_keptCopy));
            return Outcome::Failed;
        }
        // The file written over goes; its content is in the backup until the save is done.
        file.discard();
        break;
    case ReplacementFile::Swap::Renamed:
        break;
    case ReplacementFile::Swap::Refused:
        return Outcome::LeftAlone;
    case ReplacementFile::Swap::Failed:
        // Nothing to swap with: another program removed the file after the last check.
        return leftAlone || file.error() == ENOENT ? Outcome::LeftAlone : failWith(file.error(), true);
    }
    recordWritten(written);
    return Outcome::Written;
}

bool SavedFile::swappedOutIsTheFile(const QByteArray &swappedOut, const struct stat &status) const
{
    // The swap moved the change time of both files on, and nothing else: a file that differs in
    // anything else (its content, size, times, owner, group, mode or links) was changed by
    // another program since the last check. (A change of extended attributes alone moves only
    // the change time, and cannot be told from the swap.)
    struct stat out {};
    return fstatat(m_folder.get(), swappedOut.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0
           && sameFile(out, m_original) && out.st_mode == m_original.st_mode && out.st_uid == m_original.st_uid
           && out.st_gid == m_original.st_gid && out.st_size == m_original.st_size
           && out.st_nlink == m_original.st_nlink && out.st_mtim.tv_sec == m_original.st_mtim.tv_sec
           && out.st_mtim.tv_nsec == m_original.st_mtim.tv_nsec && pathLeadsTo(status);
}

bool SavedFile::pathLeadsTo(const struct stat &status) const
{
    struct stat own {};
    struct stat now {};
    const QByteArray path = encoded(m_destPath);
    return lstat(path.constData(), &own) == 0 && S_ISLNK(own.st_mode) == m_throughLink
           && stat(path.constData(), &now) == 0 && sameFile(now, status);
}

SavedFile::Outcome SavedFile::writeInPlace(const QByteArrayList &bytes)
{
    struct stat status {};
    const FileDescriptor file = openToWrite(status);
    if (!file.isValid() || !sameFile(status, m_original))
        return notTheFileExamined(file.isValid() ? 0 : errno);
    // The backup, name and content, is on the disk before the file changes.
    if (!syncFolder())
        return Outcome::Failed;
    reach(Moment::BeforeCommit, m_target);
    // There is no swap to make here: the last check is made on the file opened, right before
    // the space is asked for and the first byte written.
    if (!stillApproved(file.get()))
        return Outcome::LeftAlone;
    reach(Moment::Checked, m_target);
    // From here on the file open is the one this save changes, and the one it restores. The
    // space comes first: a full disk or a size limit leaves the file as it was.
    qint64 length = 0;
    for (const QByteArray &piece : bytes)
        length += piece.size();
    if (const int error = reserveSpace(file.get(), off_t(length))) {
        qCWarning(lcModel, "Cannot write over %s: %s", qUtf8Printable(m_target), strerror(error));
        // Asking may have moved the file's times on; its content is as it was.
        const timespec times[2] = {m_original.st_atim, m_original.st_mtim};
        futimens(file.get(), times);
        recordLeft(file.get());
        return failWith(error, false);
    }
    // Written over from its start, then cut to its new length: never emptied first.
    if (lseek(file.get(), 0, SEEK_SET) != 0 || !ReplacementFile::writeAll(file.get(), bytes)
        || injectedFailure(Step::Write, m_target) || ftruncate(file.get(), off_t(length)) != 0
        || fsync(file.get()) != 0) {
        const int error = errno;
        qCWarning(lcModel, "Cannot write over %s: %s", qUtf8Printable(m_target), strerror(error));
        failWith(error, false);
        return putBack(file.get());
    }
    reach(Moment::FileSynced, m_target);
    recordLeft(file.get());
    reach(Moment::Committed, m_target);
    return Outcome::Written;
}

SavedFile::Outcome SavedFile::writeWith(const std::function<bool(const QString &target)> &writer)
{
    Outcome outcome = Outcome::Failed;
    if (!prepare(outcome))
        return outcome;
    // The writer may write in place: the backup is on the disk before it does.
    if (m_exists && !syncFolder())
        return finish(Outcome::Failed);
    reach(Moment::BeforeCommit, m_target);
    if (!stillApproved())
        return finish(Outcome::LeftAlone);
    if (writer(m_target)) {
        // The writer wrote by name: the path is all there is to go by.
        m_written = FileIdentity::of(m_destPath);
        reach(Moment::Committed, m_target);
        return finish(Outcome::Written);
    }
    if (!m_exists)
        return Outcome::Failed;
    // The writer wrote by name: the file it damaged is the one still there. Whoever else put
    // something in its place, the backup is the only copy known to be good.
    struct stat status {};
    const FileDescriptor file = openToWrite(status);
    if (!file.isValid() || !sameFile(status, m_original)) {
        m_keptCopy = pathInFolder(m_backupName);
        qCWarning(lcModel, "Could not restore %s; its former content is kept in %s",
                  qUtf8Printable(m_target), qUtf8Printable(m_keptCopy));
        return finish(Outcome::BackupKept);
    }
    return finish(putBack(file.get()));
}

SavedFile::Outcome SavedFile::putBack(int fd)
{
    const int backup = m_backup.get();
    // Content the write never changed needs nothing put back.
    bool restored = backup >= 0 && sameContent(fd, backup);
    if (!restored) {
        restored = backup >= 0 && !injectedFailure(Step::PutBack, m_target) && ftruncate(fd, 0) == 0
                   && lseek(fd, 0, SEEK_SET) == 0 && lseek(backup, 0, SEEK_SET) == 0
                   && ReplacementFile::copyAll(backup, fd) && fsync(fd) == 0 && sameContent(fd, backup);
    }
    // Whatever the file holds now, this save put it there: it is not another program's doing.
    recordLeft(fd);
    if (restored)
        return Outcome::Failed;
    m_keptCopy = pathInFolder(m_backupName);
    qCWarning(lcModel, "Could not restore %s; its former content is kept in %s",
              qUtf8Printable(m_target), qUtf8Printable(m_keptCopy));
    return Outcome::BackupKept;
}

SavedFile::Outcome SavedFile::finish(Outcome outcome)
{
    // Removed from the folder it was made in, wherever that folder is now.
    if (outcome != Outcome::BackupKept && m_keptCopy.isEmpty() && !m_backupName.isEmpty()) {
        ::unlinkat(m_folder.get(), m_backupName.constData(), 0);
        m_backupName.clear();
    }
    m_backup = FileDescriptor();
    // Not saved until the folder says so on the disk: the new name, and the backup gone.
    if (outcome == Outcome::Written && !syncFolder())
        return Outcome::Failed;
    return outcome;
}

bool SavedFile::syncFolder()
{
    if (injectedFailure(Step::Sync, m_target) || !::syncFolder(m_folder.get(), m_name.constData())) {
        const int error = errno;
        qCWarning(lcModel, "Cannot write the folder of %s to the disk: %s", qUtf8Printable(m_target),
                  strerror(error));
        failWith(error, true);
        return false;
    }
    reach(Moment::FolderSynced, m_target);
    return true;
}

void SavedFile::recordWritten(const struct stat &status)
{
    reach(Moment::Committed, m_target);
    // The rename moved the file's change time on, and nothing else: a file that differs in
    // anything else was written by another program since, and is not taken for this save's.
    // (A write of the same size within the same tick of the file system's clock cannot be told
    // from none.)
    const FileIdentity written = FileIdentity::ofStatus(status, m_throughLink);
    const FileIdentity now = FileIdentity::of(m_destPath);
    if (now.sameContentAs(written)) {
        m_written = now;
        return;
    }
    qCInfo(lcModel, "%s was changed by another program right after it was saved", qUtf8Printable(m_destPath));
    m_written = written;
}

void SavedFile::recordLeft(int fd)
{
    struct stat status {};
    m_written = fstat(fd, &status) == 0 ? FileIdentity::ofStatus(status, m_throughLink) : FileIdentity();
}

QString SavedFile::pathInFolder(const QByteArray &name) const
{
    const QString file = QFile::decodeName(name);
    struct stat opened {};
    struct stat named {};
    if (fstat(m_folder.get(), &opened) != 0
        || (stat(encoded(m_folderPath).constData(), &named) == 0 && sameFile(opened, named)))
        return joined(m_folderPath, file);
    // The folder was moved since the save began: the system knows where it is now.
    QByteArray where(PATH_MAX, '\0');
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_folder.get());
    const ssize_t length = readlink(link.constData(), where.data(), size_t(where.size()));
    if (length <= 0 || length >= where.size())
        return joined(m_folderPath, file);
    where.truncate(length);
    return joined(QFile::decodeName(where), file);
}
