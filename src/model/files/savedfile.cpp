#include "model/files/savedfile.h"

#include "model/files/fileactions.h"
#include "model/files/replacementfile.h"
#include "model/logging.h"
#include "platform/filedescriptor.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Beyond this many taken names an interrupted save has left too many copies to guess at.
constexpr int kMaxBackupNames = 1000;

// Files are compared a mebibyte at a time.
constexpr qint64 kChunk = 1 << 20;

using Outcome = SavedFile::Outcome;

SavedFile::Hook &hook()
{
    static SavedFile::Hook hook;
    return hook;
}

SavedFile::FailureInjector &injector()
{
    static SavedFile::FailureInjector injector;
    return injector;
}

void reach(SavedFile::Moment moment, const QString &target)
{
    if (hook())
        hook()(moment, target);
}

bool injectedFailure(SavedFile::Step step, const QString &target)
{
    if (!injector() || !injector()(step, target))
        return false;
    errno = EIO;
    return true;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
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

// Copies the regular file path (the one described by original) to the free name backup. The
// copy is readable by its maker alone unless it can take the original's owner and group, so
// that it never shows the content to anyone the original hides it from.
bool makeBackup(const QString &path, const struct stat &original, const QString &backup)
{
    struct stat status {};
    const FileDescriptor source = FileDescriptor::openRegular(path, O_RDONLY | O_NOFOLLOW, status);
    if (!source.isValid() || !sameFile(status, original))
        return false;
    const FileDescriptor copy(::open(encoded(backup).constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!copy.isValid())
        return false;
    const bool copied = ReplacementFile::copyAll(source.get(), copy.get()) && fsync(copy.get()) == 0;
    if (copied && fchown(copy.get(), original.st_uid, original.st_gid) == 0)
        fchmod(copy.get(), original.st_mode & 07777);
    if (!copied)
        ::unlink(encoded(backup).constData());
    return copied;
}

// Opens the file at path to be written in place: for reading too where that is allowed, so that
// what is written can be read back through the same descriptor.
FileDescriptor openToWrite(const QString &path, struct stat &status)
{
    FileDescriptor file = FileDescriptor::openRegular(path, O_RDWR | O_NOFOLLOW, status);
    if (!file.isValid() && errno == EACCES)
        file = FileDescriptor::openRegular(path, O_WRONLY | O_NOFOLLOW, status);
    return file;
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

void SavedFile::setHook(Hook hook)
{
    ::hook() = std::move(hook);
}

void SavedFile::setFailureInjector(FailureInjector injector)
{
    ::injector() = std::move(injector);
}

bool SavedFile::findTarget()
{
    m_target = m_destPath;
    m_exists = false;
    if (m_destPath.isEmpty())
        return false;
    if (lstat(encoded(m_destPath).constData(), &m_original) != 0) {
        if (errno == ENOENT)
            return true;
        qCWarning(lcModel, "Cannot save %s: %s", qUtf8Printable(m_destPath), strerror(errno));
        return false;
    }
    if (S_ISLNK(m_original.st_mode)) {
        m_target = QFileInfo(m_destPath).canonicalFilePath();
        // A link to nothing is not followed: the file it would create could be anywhere.
        if (m_target.isEmpty() || lstat(encoded(m_target).constData(), &m_original) != 0) {
            qCWarning(lcModel, "Not saving %s: the link leads nowhere", qUtf8Printable(m_destPath));
            return false;
        }
    }
    if (!S_ISREG(m_original.st_mode)) {
        qCWarning(lcModel, "Not saving over %s: not a regular file", qUtf8Printable(m_target));
        return false;
    }
    if (access(encoded(m_target).constData(), W_OK) != 0) {
        qCWarning(lcModel, "Not saving over %s: %s", qUtf8Printable(m_target), strerror(errno));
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

Outcome SavedFile::notTheFileExamined() const
{
    if (!stillApproved())
        return Outcome::LeftAlone;
    qCWarning(lcModel, "Cannot write over %s: it cannot be opened as the file examined",
              qUtf8Printable(m_target));
    return Outcome::Failed;
}

bool SavedFile::prepare(Outcome &outcome)
{
    // A file that is no longer the one approved is left alone whatever it has become, a FIFO or
    // a folder included: whether to write there is for the user to say again.
    if (!stillApproved()) {
        outcome = Outcome::LeftAlone;
        return false;
    }
    if (!findTarget()) {
        outcome = Outcome::Failed;
        return false;
    }
    if (!m_exists)
        return true;
    m_backup = backupPathFor(m_target);
    if (m_backup.isEmpty() || !makeBackup(m_target, m_original, m_backup)) {
        qCWarning(lcModel, "Not saving over %s: no backup copy can be made beside it",
                  qUtf8Printable(m_target));
        m_backup.clear();
        outcome = Outcome::Failed;
        return false;
    }
    reach(Moment::BackupMade, m_target);
    return true;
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
        return writeNew(bytes);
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
    ReplacementFile file(m_target);
    // A new file gets the usual mode of new files.
    if (!file.open(0666) || injectedFailure(Step::Write, m_target) || !file.write(bytes))
        return Outcome::Failed;
    bool leftAlone = false;
    const bool committed = file.commit(false, [&] {
        reach(Moment::BeforeCommit, m_target);
        leftAlone = !stillApproved();
        return !leftAlone;
    });
    if (committed)
        return Outcome::Written;
    // The rename never replaces: a file another program put there after the last check stays.
    return leftAlone || !isFree(m_target) ? Outcome::LeftAlone : Outcome::Failed;
}

SavedFile::Outcome SavedFile::replace(const QByteArrayList &bytes, bool &handled)
{
    handled = true;
    struct stat opened {};
    const FileDescriptor source = FileDescriptor::openRegular(m_target, O_RDONLY | O_NOFOLLOW, opened);
    if (!source.isValid() || !sameFile(opened, m_original))
        return notTheFileExamined();
    ReplacementFile file(m_target);
    if (!file.open(0600) || !file.takeIdentityOf(m_original, source.get())) {
        handled = false;
        return Outcome::Failed;
    }
    if (injectedFailure(Step::Write, m_target) || !file.write(bytes))
        return Outcome::Failed;
    // Renamed only over the file examined and approved, as it is once the new file is on the
    // disk: never over one that took its place, nor over one another program wrote to meanwhile.
    bool leftAlone = false;
    const bool committed = file.commit(true, [&] {
        reach(Moment::BeforeCommit, m_target);
        struct stat now {};
        leftAlone = lstat(encoded(m_target).constData(), &now) != 0 || !sameFile(now, m_original)
                    || !stillApproved();
        return !leftAlone;
    });
    if (committed)
        return Outcome::Written;
    return leftAlone ? Outcome::LeftAlone : Outcome::Failed;
}

SavedFile::Outcome SavedFile::writeInPlace(const QByteArrayList &bytes)
{
    struct stat status {};
    const FileDescriptor file = openToWrite(m_target, status);
    if (!file.isValid() || !sameFile(status, m_original))
        return notTheFileExamined();
    reach(Moment::BeforeCommit, m_target);
    if (!stillApproved(file.get()))
        return Outcome::LeftAlone;
    // From here on the file open is the one this save changes, and the one it restores.
    if (ftruncate(file.get(), 0) != 0 || injectedFailure(Step::Write, m_target)
        || !ReplacementFile::writeAll(file.get(), bytes) || fsync(file.get()) != 0) {
        qCWarning(lcModel, "Cannot write over %s: %s", qUtf8Printable(m_target), strerror(errno));
        return putBack(file.get());
    }
    return Outcome::Written;
}

SavedFile::Outcome SavedFile::writeWith(const std::function<bool(const QString &target)> &writer)
{
    Outcome outcome = Outcome::Failed;
    if (!prepare(outcome))
        return outcome;
    reach(Moment::BeforeCommit, m_target);
    if (!stillApproved())
        return finish(Outcome::LeftAlone);
    if (writer(m_target))
        return finish(Outcome::Written);
    if (!m_exists)
        return Outcome::Failed;
    // The writer wrote by name: the file it damaged is the one still there. Whoever else put
    // something in its place, the backup is the only copy known to be good.
    struct stat status {};
    const FileDescriptor file = openToWrite(m_target, status);
    if (!file.isValid() || !sameFile(status, m_original)) {
        qCWarning(lcModel, "Could not restore %s; its former content is kept in %s",
                  qUtf8Printable(m_target), qUtf8Printable(m_backup));
        return finish(Outcome::BackupKept);
    }
    return finish(putBack(file.get()));
}

SavedFile::Outcome SavedFile::putBack(int fd)
{
    struct stat status {};
    const FileDescriptor backup = FileDescriptor::openRegular(m_backup, O_RDONLY | O_NOFOLLOW, status);
    // Content the write never changed needs nothing put back.
    if (backup.isValid() && sameContent(fd, backup.get()))
        return Outcome::Failed;
    const bool back = backup.isValid() && !injectedFailure(Step::PutBack, m_target)
                      && ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0
                      && ReplacementFile::copyAll(backup.get(), fd) && fsync(fd) == 0;
    if (back && sameContent(fd, backup.get()))
        return Outcome::Failed;
    qCWarning(lcModel, "Could not restore %s; its former content is kept in %s",
              qUtf8Printable(m_target), qUtf8Printable(m_backup));
    return Outcome::BackupKept;
}

SavedFile::Outcome SavedFile::finish(Outcome outcome)
{
    if (outcome != Outcome::BackupKept && !m_backup.isEmpty()) {
        ::unlink(encoded(m_backup).constData());
        m_backup.clear();
    }
    return outcome;
}
