#include "model/files/linktrash.h"

#include "model/logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Makes the folder (private) when missing; true when it is then a real folder of this user.
bool privateFolder(const QString &path)
{
    if (::mkdir(native(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat facts {};
    return ::lstat(native(path).constData(), &facts) == 0 && S_ISDIR(facts.st_mode)
           && facts.st_uid == ::geteuid();
}

// The trash for items on the file system of device, whose folder is given: the home trash on
// the home's own file system, otherwise $top/.Trash/$uid when the administrator made a shared,
// sticky .Trash at the top of that file system, else $top/.Trash-$uid. Empty when none can be
// made.
QString trashFor(dev_t device, const QString &folder)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(dataHome);
    struct stat facts {};
    if (::stat(native(dataHome).constData(), &facts) == 0 && facts.st_dev == device) {
        const QString trash = dataHome + QStringLiteral("/Trash");
        return privateFolder(trash) ? trash : QString();
    }
    const QString top = QStorageInfo(folder).rootPath();
    if (top.isEmpty())
        return {};
    const QString uid = QString::number(::geteuid());
    const QString shared = top + QStringLiteral("/.Trash");
    if (::lstat(native(shared).constData(), &facts) == 0 && S_ISDIR(facts.st_mode) && (facts.st_mode & S_ISVTX)
        && privateFolder(shared + QLatin1Char('/') + uid))
        return shared + QLatin1Char('/') + uid;
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    return privateFolder(own) ? own : QString();
}

// name, then name_1, name_2, ... with any suffix kept at the end.
QString numbered(const QString &name, int number)
{
    if (number == 0)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot <= 0 ? name : name.left(dot);
    const QString suffix = dot <= 0 ? QString() : name.mid(dot);
    return base + QLatin1Char('_') + QString::number(number) + suffix;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Never over an entry another program put there meanwhile; a file system without that kind of
// rename gets a plain one, the name having been checked free.
bool renameWithoutReplacing(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    return errno == EINVAL && ::rename(native(from).constData(), native(to).constData()) == 0;
}

bool refuse(const QString &path, const QString &why)
{
    qCWarning(lcModel).noquote() << "Cannot move the link" << path << "to the trash:" << why;
    return false;
}

} // namespace

bool moveLinkToTrash(const QString &path)
{
    const QFileInfo link(path);
    const QString absolute = link.absoluteFilePath();
    const QString folder = link.absolutePath();
    struct stat facts {};
    if (::stat(native(folder).constData(), &facts) != 0)
        return refuse(path, QString::fromLocal8Bit(std::strerror(errno)));
    const QString trash = trashFor(facts.st_dev, folder);
    const QString files = trash + QStringLiteral("/files");
    const QString infos = trash + QStringLiteral("/info");
    if (trash.isEmpty() || !privateFolder(files) || !privateFolder(infos))
        return refuse(path, QStringLiteral("no trash folder can be made on its file system"));

    // The record's name is taken first, without replacing anything, so two moves never share it.
    QString entry;
    QString record;
    int fd = -1;
    for (int number = 0; fd < 0 && number < 10000; ++number) {
        entry = numbered(link.fileName(), number);
        struct stat taken {};
        if (::lstat(native(files + QLatin1Char('/') + entry).constData(), &taken) == 0)
            continue;
        record = infos + QLatin1Char('/') + entry + QStringLiteral(".trashinfo");
        fd = ::open(native(record).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return refuse(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (fd < 0)
        return refuse(path, QStringLiteral("no free name in the trash"));
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/") + "\nDeletionDate="
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1()
                            + "\n";
    const bool written = writeAll(fd, text);
    const bool closed = ::close(fd) == 0;
    const QString target = files + QLatin1Char('/') + entry;
    if (!written || !closed || !renameWithoutReplacing(absolute, target)) {
        const int error = errno;
        ::unlink(native(record).constData());
        return refuse(path, QString::fromLocal8Bit(std::strerror(error)));
    }
    return true;
}
