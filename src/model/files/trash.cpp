#include "model/files/trash.h"

#include "model/files/replacementfile.h"
#include "model/logging.h"
#include "platform/filedescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trash {

namespace {

// The longest file name the file systems in use take, in bytes.
constexpr qsizetype kMaxNameBytes = 255;
constexpr char kRecordSuffix[] = ".trashinfo";
constexpr qsizetype kRecordSuffixBytes = sizeof(kRecordSuffix) - 1;
// Numbered names tried before the trash counts as full.
constexpr int kMaxAttempts = 100000;
// Folders climbed in search of the top of a file system.
constexpr int kMaxDepth = 4096;

QString shown(const QByteArray &native)
{
    return QFile::decodeName(native);
}

void warn(const QByteArray &what, const char *why)
{
    qCWarning(lcModel).noquote() << "Trash:" << shown(what) << why;
}

void warnErrno(const QByteArray &what, const char *doing)
{
    qCWarning(lcModel).noquote() << "Trash:" << doing << shown(what) << "failed:" << std::strerror(errno);
}

// How strict the check of a trash folder is.
enum class Rule {
    // The user's own, mode exactly 0700: a trash at the top of a file system others share.
    Private,
    // The user's own, written by nobody else: the home trash, inside the user's own data folder.
    Unshared,
};

// The folder name inside the open folder parent, made (mode 0700) when missing, opened without
// following a link. Valid only when it is a real folder of this user on device that keeps rule.
FileDescriptor trashFolder(int parent, const QByteArray &name, dev_t device, Rule rule, const QByteArray &where)
{
    const bool made = ::mkdirat(parent, name.constData(), 0700) == 0;
    if (!made && errno != EEXIST) {
        warnErrno(where, "making");
        return FileDescriptor();
    }
    FileDescriptor folder = FileDescriptor::openFolder(parent, name.constData());
    struct stat facts {};
    if (!folder.isValid() || ::fstat(folder.get(), &facts) != 0) {
        struct stat entry {};
        if (::fstatat(parent, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode))
            warn(where, "is a link: not used");
        else
            warnErrno(where, "opening");
        return FileDescriptor();
    }
    // A narrower process mask cannot leave a folder made here other than private.
    if (made && ::fchmod(folder.get(), 0700) == 0)
        facts.st_mode = (facts.st_mode & ~07777) | 0700;
    const mode_t permissions = facts.st_mode & 07777;
    if (facts.st_uid != ::geteuid()) {
        warn(where, "belongs to another user: not used");
        return FileDescriptor();
    }
    if (rule == Rule::Private ? permissions != 0700 : (permissions & 022) != 0) {
        warn(where, "may be written by other users: not used");
        return FileDescriptor();
    }
    if (facts.st_dev != device) {
        warn(where, "lies on another file system: not used");
        return FileDescriptor();
    }
    return folder;
}

// The two folders of a trash in use.
struct Place {
    FileDescriptor files;
    FileDescriptor info;

    bool isValid() const { return files.isValid() && info.isValid(); }
};

Place placeIn(FileDescriptor trash, dev_t device, Rule rule, const QByteArray &where)
{
    if (!trash.isValid())
        return Place();
    Place place;
    place.files = trashFolder(trash.get(), "files", device, rule, where + "/files");
    if (place.files.isValid())
        place.info = trashFolder(trash.get(), "info", device, rule, where + "/info");
    return place;
}

// The device of the user's data folder (or, while it does not exist, of the nearest folder
// above it that does), and its path.
bool dataHome(QByteArray &path, dev_t &device)
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (location.isEmpty())
        return false;
    QDir().mkpath(location);
    path = QFile::encodeName(location);
    for (QByteArray probe = path; !probe.isEmpty();) {
        struct stat facts {};
        if (::stat(probe.constData(), &facts) == 0) {
            device = facts.st_dev;
            return true;
        }
        const qsizetype slash = probe.lastIndexOf('/');
        probe = slash > 0 ? probe.left(slash) : slash == 0 && probe.size() > 1 ? QByteArray("/") : QByteArray();
    }
    return false;
}

// The top folder of the file system holding the open folder: the last one on the way up that is
// still on device.
FileDescriptor topOf(int folder, dev_t device)
{
    FileDescriptor current(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    struct stat here {};
    if (!current.isValid() || ::fstat(current.get(), &here) != 0)
        return FileDescriptor();
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        FileDescriptor up(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat above {};
        if (!up.isValid() || ::fstat(up.get(), &above) != 0)
            return FileDescriptor();
        if (above.st_dev != device || (above.st_dev == here.st_dev && above.st_ino == here.st_ino))
            return current;
        current = std::move(up);
        here = above;
    }
    return FileDescriptor();
}

// The trash for items in the open folder, on its device.
Place placeFor(int folder, dev_t device)
{
    QByteArray home;
    dev_t homeDevice = 0;
    if (dataHome(home, homeDevice) && homeDevice == device) {
        FileDescriptor data(::open(home.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!data.isValid()) {
            warnErrno(home, "opening");
            return Place();
        }
        const QByteArray where = home + "/Trash";
        return placeIn(trashFolder(data.get(), "Trash", device, Rule::Unshared, where), device,
                       Rule::Unshared, where);
    }

    const FileDescriptor top = topOf(folder, device);
    if (!top.isValid()) {
        qCWarning(lcModel) << "Trash: the top of the file system cannot be found:" << std::strerror(errno);
        return Place();
    }
    const QByteArray uid = QByteArray::number(::geteuid());
    // The administrator's shared trash, when it is there and as it must be.
    FileDescriptor shared(::openat(top.get(), ".Trash", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat facts {};
    if (shared.isValid() && ::fstat(shared.get(), &facts) == 0) {
        if (S_ISDIR(facts.st_mode) && (facts.st_mode & S_ISVTX) && facts.st_dev == device) {
            Place place = placeIn(trashFolder(shared.get(), uid, device, Rule::Private, ".Trash/" + uid), device,
                                  Rule::Private, ".Trash/" + uid);
            if (place.isValid())
                return place;
        } else {
            warn(".Trash", "at the top of the file system is no sticky folder: not used");
        }
    }
    const QByteArray own = ".Trash-" + uid;
    return placeIn(trashFolder(top.get(), own, device, Rule::Private, own), device, Rule::Private, own);
}

// The absolute path without trailing slashes; "." and ".." are left alone.
QByteArray absolute(const QByteArray &nativePath)
{
    QByteArray path = nativePath;
    if (!path.startsWith('/'))
        path = QFile::encodeName(QDir::currentPath()) + '/' + path;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

// The item at the absolute path: its folder, opened, and its name in it.
struct Item {
    FileDescriptor folder;
    QByteArray name;
    dev_t device = 0;
};

Item itemAt(const QByteArray &path)
{
    Item item;
    const qsizetype slash = path.lastIndexOf('/');
    item.name = path.mid(slash + 1);
    if (item.name.isEmpty() || item.name == "." || item.name == "..") {
        warn(path, "names no item");
        return Item();
    }
    // Links on the way to the folder are the user's own choice of path and are followed.
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
    item.folder = FileDescriptor(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat facts {};
    if (!item.folder.isValid() || ::fstat(item.folder.get(), &facts) != 0) {
        warnErrno(folder, "opening");
        return Item();
    }
    item.device = facts.st_dev;
    return item;
}

// Drops the last character of text: a whole UTF-8 sequence where the bytes make one, else a byte.
void chopCharacter(QByteArray &text)
{
    const qsizetype last = text.size() - 1;
    qsizetype lead = last;
    while (lead > 0 && last - lead < 3 && (uchar(text.at(lead)) & 0xC0) == 0x80)
        --lead;
    text.truncate((uchar(text.at(lead)) & 0xC0) == 0xC0 ? lead : last);
}

// The name in the trash for attempt number: the item's own name, then name_1.suffix,
// name_2.suffix, ...; shortened so that its record's name still fits the file system.
QByteArray entryName(const QByteArray &name, int number)
{
    const qsizetype room = kMaxNameBytes - kRecordSuffixBytes;
    const qsizetype dot = name.lastIndexOf('.');
    QByteArray base = dot <= 0 ? name : name.left(dot);
    QByteArray suffix = dot <= 0 ? QByteArray() : name.mid(dot);
    // A "suffix" too long to be one is cut like the rest of the name.
    if (suffix.size() > room / 2) {
        base = name;
        suffix.clear();
    }
    const QByteArray tail = (number == 0 ? QByteArray() : '_' + QByteArray::number(number)) + suffix;
    while (!base.isEmpty() && base.size() + tail.size() > room)
        chopCharacter(base);
    return base + tail;
}

QByteArray deletionDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    char text[32] = {};
    if (!::localtime_r(&now, &local) || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local) == 0)
        return {};
    return text;
}

// Moves the item into "files" under entry, never over something that stands there. False with
// errno EEXIST when the name is taken.
bool moveInto(const Item &item, const Place &place, const QByteArray &entry, bool isFolder)
{
    if (::renameat2(item.folder.get(), item.name.constData(), place.files.get(), entry.constData(),
                    RENAME_NOREPLACE)
        == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename (NFS, many FUSE mounts). The record already
    // holds the name against other trash users; an empty file or folder made where the name is
    // still free holds it in "files" too, and a plain rename then replaces only that. The item
    // leaves its own name in that one rename, never by a separate removal: a file saved over it
    // meanwhile is either still there or whole in the trash. No hard link is needed, which file
    // systems and protected hard links (another user's file) may refuse.
    struct stat placeholder {};
    if (isFolder) {
        if (::mkdirat(place.files.get(), entry.constData(), 0700) != 0)
            return false;
    } else {
        FileDescriptor held(::openat(place.files.get(), entry.constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!held.isValid())
            return false;
        if (::fstat(held.get(), &placeholder) != 0)
            placeholder = {};
    }
    if (::renameat(item.folder.get(), item.name.constData(), place.files.get(), entry.constData()) == 0)
        return true;
    const int error = errno;
    // Only what was made here, still empty, goes again: a folder with content is never removed,
    // nor a file that has taken the placeholder's name since.
    if (isFolder) {
        ::unlinkat(place.files.get(), entry.constData(), AT_REMOVEDIR);
    } else {
        struct stat now {};
        if (placeholder.st_ino != 0 && ::fstatat(place.files.get(), entry.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
            && now.st_dev == placeholder.st_dev && now.st_ino == placeholder.st_ino && now.st_size == 0)
            ::unlinkat(place.files.get(), entry.constData(), 0);
    }
    errno = error;
    return false;
}

} // namespace

QByteArray encodedPath(const QByteArray &nativePath)
{
    // The bytes themselves: a name that is not UTF-8 keeps its bytes.
    return nativePath.toPercentEncoding("/");
}

Outcome moveToTrash(const QString &path)
{
    return moveToTrash(QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

Outcome moveToTrash(const QByteArray &nativePath)
{
    const QByteArray path = absolute(nativePath);
    const Item item = itemAt(path);
    struct stat facts {};
    if (!item.folder.isValid())
        return Outcome::Failed;
    if (::fstatat(item.folder.get(), item.name.constData(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        warnErrno(path, "looking at");
        return Outcome::Failed;
    }
    const Place place = placeFor(item.folder.get(), item.device);
    if (!place.isValid()) {
        warn(path, "stays: its file system has no trash that may be used");
        return Outcome::NoSafeTrash;
    }
    const QByteArray record = "[Trash Info]\nPath=" + encodedPath(path) + "\nDeletionDate=" + deletionDate() + '\n';
    for (int number = 0; number < kMaxAttempts; ++number) {
        const QByteArray entry = entryName(item.name, number);
        const QByteArray recordName = entry + kRecordSuffix;
        // The record comes first and is made exclusively: two moves never share a name.
        FileDescriptor out(::openat(place.info.get(), recordName.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out.isValid()) {
            if (errno == EEXIST)
                continue;
            warnErrno(path, "writing the trash record of");
            return Outcome::Failed;
        }
        const bool written = ReplacementFile::writeAll(out.get(), record) && ::close(out.release()) == 0;
        if (written && moveInto(item, place, entry, S_ISDIR(facts.st_mode)))
            return Outcome::Trashed;
        const int error = errno;
        ::unlinkat(place.info.get(), recordName.constData(), 0);
        if (written && error == EEXIST)
            continue;
        errno = error;
        warnErrno(path, "moving to the trash");
        return Outcome::Failed;
    }
    warn(path, "stays: the trash has no free name for it");
    return Outcome::Failed;
}

bool hasSafeTrash(const QString &path)
{
    const Item item = itemAt(QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
    return item.folder.isValid() && placeFor(item.folder.get(), item.device).isValid();
}

} // namespace Trash
