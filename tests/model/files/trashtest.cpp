#include "model/files/trash.h"
#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/scopedtrashhome.h"
#include "common/testregistry.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file system without the no-replace rename or without hard links (NFS, FUSE mounts, or
// protected hard links for another user's file), a rival that takes a name in the trash just
// before the move that would take it, and an editor that saves over the item just before it
// leaves its name: this program's own renameat2, renameat, linkat and unlinkat stand in for the
// C library's while these are set.
std::atomic<bool> noReplaceRenameMissing {false};
std::atomic<bool> hardLinksRefused {false};
std::atomic<bool> rivalWaiting {false};
std::atomic<bool> rivalPlanted {false};
std::atomic<bool> saveWaiting {false};
// The item the editor saves over: its folder and its name there, set before saveWaiting.
struct stat savedFolder {};
QByteArray savedName;

template <typename Function>
Function realFunction(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using Renameat = int (*)(int, const char *, int, const char *);

Renameat realRenameat()
{
    static const auto real = realFunction<Renameat>("renameat");
    return real;
}

void plantRival(int folder, const char *name)
{
    if (!rivalWaiting.exchange(false))
        return;
    const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, "rival", 5);
        ::close(fd);
        rivalPlanted = true;
    }
}

// The editor's save: a new file written beside the item and renamed over it.
void saveOver(int folder, const char *name)
{
    struct stat facts {};
    if (!saveWaiting || savedName != name || ::fstat(folder, &facts) != 0 || facts.st_dev != savedFolder.st_dev
        || facts.st_ino != savedFolder.st_ino || !saveWaiting.exchange(false))
        return;
    const QByteArray temporary = savedName + ".saving";
    const int fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, "edited", 6);
    ::close(fd);
    realRenameat()(folder, temporary.constData(), folder, name);
}

} // namespace

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    static const auto real = realFunction<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if ((flags & RENAME_NOREPLACE) && noReplaceRenameMissing) {
        errno = EINVAL;
        return -1;
    }
    saveOver(fromFolder, from);
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to) noexcept
{
    plantRival(toFolder, to);
    saveOver(fromFolder, from);
    return realRenameat()(fromFolder, from, toFolder, to);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) noexcept
{
    static const auto real = realFunction<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (hardLinksRefused) {
        errno = EPERM;
        return -1;
    }
    plantRival(toFolder, to);
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int unlinkat(int folder, const char *name, int flags) noexcept
{
    static const auto real = realFunction<int (*)(int, const char *, int)>("unlinkat");
    saveOver(folder, name);
    return real(folder, name, flags);
}

namespace {

QByteArray uid()
{
    return QByteArray::number(::geteuid());
}

// Writes a small file at the path's own bytes.
bool plantFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "photo", 5) == 5;
    return ::close(fd) == 0 && written;
}

mode_t modeOf(const QByteArray &path)
{
    struct stat facts {};
    return ::lstat(path.constData(), &facts) == 0 ? facts.st_mode & 07777 : mode_t(-1);
}

// Every entry below folder (links not followed) whose name is name or a record of it.
QStringList traces(const QString &folder, const QString &name)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        if (entry.fileName() == name || entry.fileName() == name + ".trashinfo")
            found << QDir(folder).relativeFilePath(entry.filePath());
    }
    found.sort();
    return found;
}

// The Path= and DeletionDate= of a record as GLib reads them: the key file parsed by GLib and
// the path unescaped by it, as hexadecimal bytes, then the date. Empty with the reason in why
// when GLib refuses the record.
QStringList readByGLib(const QByteArray &record, QString &why)
{
    static const char script[] = R"(
import sys
from gi.repository import GLib
with open(bytes.fromhex(sys.argv[1]), 'rb') as f:
    data = f.read().decode('ascii')
keys = GLib.KeyFile()
keys.load_from_data(data, len(data), GLib.KeyFileFlags.NONE)
path = GLib.Uri.unescape_bytes(keys.get_string('Trash Info', 'Path'), -1, None).get_data()
print(path.hex())
print(keys.get_string('Trash Info', 'DeletionDate'))
)";
    QProcess python;
    // Debian's own interpreter, which has the GLib bindings whatever else is first on the PATH.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script),
                                                       QString::fromLatin1(record.toHex())});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        why = QString::fromLocal8Bit(python.readAllStandardError()) + python.errorString();
        return {};
    }
    return QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The trash: where items go on the home file system and on others, the records other programs
// read back, names that collide or are long, and trash folders that another user controls,
// which never receive the user's file.
class TrashTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    QString at(const QString &relative) const { return m_root->filePath(relative); }
    QByteArray native(const QString &relative) const { return QFile::encodeName(at(relative)); }
    QString homeTrash() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(at("home")));
    }

    void cleanup()
    {
        noReplaceRenameMissing = false;
        hardLinksRefused = false;
        rivalWaiting = false;
        rivalPlanted = false;
        saveWaiting = false;
        m_root.reset();
    }

    // What another program's restore reads from the record: the exact bytes of the original
    // path (spaces, accents, '%', a line break, bytes that are not UTF-8) and the local time.
    void recordReadBack_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("space and accent") << QByteArray("saved copy \xc3\xa9.jpg");
        QTest::newRow("percent") << QByteArray("100% sure %41.jpg");
        QTest::newRow("URL characters") << QByteArray("a+b&c=d#e?;f:g@h[i].jpg");
        QTest::newRow("line break") << QByteArray("two\nlines\\n.jpg");
        QTest::newRow("not UTF-8") << QByteArray("bad\xff\xfe name.jpg");
        QTest::newRow("CJK") << QByteArray("\xe5\x86\x99\xe7\x9c\x9f.png");
    }
    void recordReadBack()
    {
        QFETCH(QByteArray, name);
        ScopedTrashHome home(at("home"));
        QVERIFY(QDir().mkpath(at("pics/sub dir")));
        const QByteArray path = native("pics/sub dir") + '/' + name;
        QVERIFY(plantFile(path));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QCOMPARE(Trash::moveToTrash(path), Trash::Outcome::Trashed);
        QVERIFY(::access(path.constData(), F_OK) != 0);

        const QByteArray trash = QFile::encodeName(homeTrash());
        const QByteArray record = trash + "/info/" + name + ".trashinfo";
        // Names that are not UTF-8 cannot be named to the temporary folder's own clean-up.
        const auto cleanUp = qScopeGuard([&] {
            for (const QByteArray &left : {path, record, trash + "/files/" + name})
                ::unlink(left.constData());
        });
        QVERIFY(::access((trash + "/files/" + name).constData(), F_OK) == 0);
        QString why;
        const QStringList read = readByGLib(record, why);
        QVERIFY2(read.size() == 2, qPrintable(why));
        QCOMPARE(read.at(0).toLatin1(), path.toHex());
        const QDateTime deleted = QDateTime::fromString(read.at(1), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        QVERIFY2(deleted.isValid() && deleted >= before.addSecs(-1)
                     && deleted <= QDateTime::currentDateTime().addSecs(1),
                 qPrintable(read.at(1)));
    }

    // A trashed name that is already taken in "files" or in "info" (left there by another
    // program) is numbered on until both are free; what stood there is not touched, also on a
    // file system with neither the no-replace rename nor hard links. Names whose record would
    // pass the 255-byte limit are shortened, whole characters at a time.
    void namesInTheTrash_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArrayList>("taken"); // entries already in the trash
        QTest::addColumn<QByteArray>("entry");      // the name given in the trash
        QTest::addColumn<bool>("plainRename");      // the file system has only the plain rename
        QTest::newRow("free") << QByteArray("photo.jpg") << QByteArrayList{} << QByteArray("photo.jpg") << false;
        QTest::newRow("taken in files and info")
            << QByteArray("photo.jpg") << QByteArrayList{"files/photo.jpg", "info/photo_1.jpg.trashinfo"}
            << QByteArray("photo_2.jpg") << false;
        QTest::newRow("taken by a link") << QByteArray("photo.jpg") << QByteArrayList{"files/photo.jpg@"}
                                         << QByteArray("photo_1.jpg") << false;
        QTest::newRow("no suffix") << QByteArray("README") << QByteArrayList{"files/README"}
                                   << QByteArray("README_1") << false;
        QTest::newRow("hidden") << QByteArray(".hidden") << QByteArrayList{"info/.hidden.trashinfo"}
                                << QByteArray(".hidden_1") << false;
        QTest::newRow("255 bytes") << QByteArray(251, 'x') + ".jpg" << QByteArrayList{}
                                   << QByteArray(241, 'x') + ".jpg" << false;
        QTest::newRow("255 bytes, taken")
            << QByteArray(251, 'x') + ".jpg" << QByteArrayList{"files/" + QByteArray(241, 'x') + ".jpg"}
            << QByteArray(239, 'x') + "_1.jpg" << false;
        // 2-byte characters: 120 of them fit beside the suffix and the record's ending.
        QTest::newRow("accents") << QByteArray("\xc3\xa9").repeated(125) + ".jpg" << QByteArrayList{}
                                 << QByteArray("\xc3\xa9").repeated(120) + ".jpg" << false;
        // A file left in "files" without a record holds its name as much as a record does.
        QTest::newRow("taken in files, plain rename")
            << QByteArray("photo.jpg") << QByteArrayList{"files/photo.jpg"} << QByteArray("photo_1.jpg") << true;
        QTest::newRow("taken by a link, plain rename")
            << QByteArray("photo.jpg") << QByteArrayList{"files/photo.jpg@"} << QByteArray("photo_1.jpg") << true;
        QTest::newRow("taken in files and info, plain rename")
            << QByteArray("photo.jpg") << QByteArrayList{"files/photo.jpg", "info/photo_1.jpg.trashinfo"}
            << QByteArray("photo_2.jpg") << true;
    }
    void namesInTheTrash()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArrayList, taken);
        QFETCH(QByteArray, entry);
        QFETCH(bool, plainRename);
        ScopedTrashHome home(at("home"));
        noReplaceRenameMissing = plainRename;
        hardLinksRefused = plainRename;
        const QByteArray trash = QFile::encodeName(homeTrash());
        QVERIFY(QDir().mkpath(homeTrash() + "/files") && QDir().mkpath(homeTrash() + "/info"));
        for (const QByteArray &stale : taken) {
            if (stale.endsWith('@'))
                QVERIFY(::symlink("nowhere", (trash + '/' + stale.chopped(1)).constData()) == 0);
            else
                QVERIFY(plantFile(trash + '/' + stale));
        }
        const QByteArray path = native("") + '/' + name;
        QVERIFY(plantFile(path));
        QCOMPARE(Trash::moveToTrash(path), Trash::Outcome::Trashed);
        QCOMPARE(Fixtures::readFile(QFile::decodeName(trash + "/files/" + entry)), QByteArray("photo"));
        const QByteArray record = Fixtures::readFile(QFile::decodeName(trash + "/info/" + entry + ".trashinfo"));
        QVERIFY2(record.startsWith("[Trash Info]\nPath=" + Trash::encodedPath(path) + "\nDeletionDate="),
                 record.constData());
        for (const QByteArray &stale : taken) {
            struct stat facts {};
            QVERIFY(::lstat((trash + '/' + (stale.endsWith('@') ? stale.chopped(1) : stale)).constData(), &facts) == 0);
            QCOMPARE(S_ISLNK(facts.st_mode), stale.endsWith('@'));
        }
    }

    // Where the file system has no rename that refuses to replace, a rival that tries to take
    // the name in the trash at the last moment (just before the step that would take it) either
    // finds it held already or keeps what it put there: the item goes in under the next free
    // name, and a folder or a link goes in as well as a file.
    void noReplaceWithoutTheRename_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "file";
        QTest::newRow("link") << "link";
        QTest::newRow("folder") << "folder";
    }
    void noReplaceWithoutTheRename()
    {
        QFETCH(QString, kind);
        ScopedTrashHome home(at("home"));
        const QByteArray trash = QFile::encodeName(homeTrash());
        QVERIFY(QDir().mkpath(homeTrash() + "/files") && QDir().mkpath(homeTrash() + "/info"));
        const QByteArray path = native("photo.jpg");
        if (kind == "folder")
            QVERIFY(::mkdir(path.constData(), 0755) == 0 && plantFile(path + "/inside.jpg"));
        else if (kind == "link")
            QVERIFY(::symlink("elsewhere.jpg", path.constData()) == 0);
        else
            QVERIFY(plantFile(path));

        noReplaceRenameMissing = true;
        rivalWaiting = true;
        QCOMPARE(Trash::moveToTrash(path), Trash::Outcome::Trashed);
        QVERIFY2(!rivalWaiting, "the move took no name the rival could have taken first");
        const QByteArray entry = rivalPlanted ? "photo_1.jpg" : "photo.jpg";
        struct stat gone {};
        QVERIFY(::lstat(path.constData(), &gone) != 0 && errno == ENOENT);
        const QByteArray moved = trash + "/files/" + entry;
        if (kind == "folder") {
            QCOMPARE(Fixtures::readFile(QFile::decodeName(moved + "/inside.jpg")), QByteArray("photo"));
        } else if (kind == "link") {
            char target[64] = {};
            QCOMPARE(::readlink(moved.constData(), target, sizeof target - 1), ssize_t(13));
            QCOMPARE(QByteArray(target), QByteArray("elsewhere.jpg"));
        } else {
            QCOMPARE(Fixtures::readFile(QFile::decodeName(moved)), QByteArray("photo"));
        }
        QVERIFY(Fixtures::readFile(QFile::decodeName(trash + "/info/" + entry + ".trashinfo"))
                    .startsWith("[Trash Info]\nPath=" + Trash::encodedPath(path) + '\n'));
        // What took the name first is still there, untouched, and has no record of this item.
        if (rivalPlanted) {
            QCOMPARE(Fixtures::readFile(QFile::decodeName(trash + "/files/photo.jpg")), QByteArray("rival"));
            QVERIFY(::access((trash + "/info/photo.jpg.trashinfo").constData(), F_OK) != 0);
        }
    }

    // Without the no-replace rename and without hard links (a file system that has none, or
    // protected hard links: another user's file in a folder the user may write to) the item
    // still goes into the trash, keeping its owner, mode and times.
    void withoutHardLinks_data()
    {
        QTest::addColumn<bool>("anotherUsersFile");
        QTest::newRow("refused by the file system") << false;
        QTest::newRow("another user's file, protected hard links") << true;
    }
    void withoutHardLinks()
    {
        QFETCH(bool, anotherUsersFile);
        if (anotherUsersFile && !ForkedChild::canSwitchUser())
            QSKIP("needs root, to trash another user's file as an unprivileged user");
        if (anotherUsersFile && Fixtures::readFile(QStringLiteral("/proc/sys/fs/protected_hardlinks")).trimmed() != "1")
            QSKIP("hard links are not protected on this machine");
        ScopedTrashHome home(at("home"));
        QVERIFY(QDir().mkpath(at("shared")));
        const QByteArray path = native("shared/photo.jpg");
        QVERIFY(plantFile(path));
        QCOMPARE(::chmod(path.constData(), 0640), 0);
        static constexpr timespec kTimes[2] = {{981173106, 0}, {981173106, 123456789}};
        QCOMPARE(::utimensat(AT_FDCWD, path.constData(), kTimes, 0), 0);
        const uid_t owner = ::geteuid();
        if (anotherUsersFile) {
            // The other user reaches the shared folder and owns the home.
            QCOMPARE(::chmod(QFile::encodeName(m_root->path()).constData(), 0755), 0);
            QCOMPARE(::chmod(native("shared").constData(), 0777), 0);
            QCOMPARE(::chown(native("home").constData(), ForkedChild::kNobody, ForkedChild::kNobody), 0);
        } else {
            hardLinksRefused = true;
        }
        noReplaceRenameMissing = true;
        const QByteArray trash = QFile::encodeName(homeTrash());
        const QByteArray probe = native("home/probe");
        const auto trashIt = [&]() -> QByteArray {
            if (anotherUsersFile)
                CHILD_VERIFY(::link(path.constData(), probe.constData()) != 0 && errno == EPERM);
            CHILD_VERIFY(Trash::moveToTrash(path) == Trash::Outcome::Trashed);
            struct stat facts {};
            CHILD_VERIFY(::lstat(path.constData(), &facts) != 0 && errno == ENOENT);
            CHILD_VERIFY(::lstat((trash + "/files/photo.jpg").constData(), &facts) == 0);
            CHILD_VERIFY(facts.st_uid == owner && (facts.st_mode & 07777) == 0640);
            CHILD_VERIFY(facts.st_mtim.tv_sec == kTimes[1].tv_sec && facts.st_mtim.tv_nsec == kTimes[1].tv_nsec);
            CHILD_VERIFY(Fixtures::readFile(QFile::decodeName(trash + "/info/photo.jpg.trashinfo"))
                             .startsWith("[Trash Info]\nPath=" + Trash::encodedPath(path) + '\n'));
            return {};
        };
        QCOMPARE(anotherUsersFile ? ForkedChild::runAs({}, trashIt) : trashIt(), QByteArray());
        QCOMPARE(Fixtures::readFile(QFile::decodeName(trash + "/files/photo.jpg")), QByteArray("photo"));
    }

    // An editor that saves over the item while it is trashed (a new file renamed over its name
    // after the record was made, just before the item leaves that name) never loses its file:
    // the new file is still at its name, or whole in the trash with its record.
    void saveDuringTheMove_data()
    {
        QTest::addColumn<bool>("plainRename");
        QTest::addColumn<bool>("hardLinks");
        QTest::newRow("no-replace rename") << false << true;
        QTest::newRow("plain rename, hard links") << true << true;
        QTest::newRow("plain rename, no hard links") << true << false;
    }
    void saveDuringTheMove()
    {
        QFETCH(bool, plainRename);
        QFETCH(bool, hardLinks);
        ScopedTrashHome home(at("home"));
        const QByteArray path = native("photo.jpg");
        QVERIFY(plantFile(path));
        QCOMPARE(::stat(QFile::encodeName(m_root->path()).constData(), &savedFolder), 0);
        savedName = "photo.jpg";
        saveWaiting = true;
        noReplaceRenameMissing = plainRename;
        hardLinksRefused = !hardLinks;
        const Trash::Outcome outcome = Trash::moveToTrash(path);
        QVERIFY2(!saveWaiting, "the item never left its name");

        QStringList holders; // where the editor's file is
        if (Fixtures::readFile(QFile::decodeName(path)) == "edited")
            holders << QStringLiteral("its name");
        const QDir files(homeTrash() + "/files");
        for (const QString &entry : files.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (Fixtures::readFile(files.filePath(entry)) == "edited")
                holders << "files/" + entry;
            QVERIFY2(Fixtures::readFile(homeTrash() + "/info/" + entry + ".trashinfo")
                         .startsWith("[Trash Info]\nPath=" + Trash::encodedPath(path) + '\n'),
                     qPrintable(entry + " has no record"));
        }
        QCOMPARE(holders.size(), 1);
        QCOMPARE(outcome == Trash::Outcome::Trashed, holders.first() != QStringLiteral("its name"));
    }

    // The home trash is the user's own: a link in its place, or folders others may write to,
    // are not used, and the item stays; a folder only its owner writes to is fine.
    void homeTrashChecked_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("used");
        QTest::newRow("made when missing") << "" << true;
        QTest::newRow("readable by all") << "Trash 0755" << true;
        QTest::newRow("a link") << "Trash link" << false;
        QTest::newRow("open to all") << "Trash 0777" << false;
        QTest::newRow("files a link") << "files link" << false;
        QTest::newRow("info a link") << "info link" << false;
        QTest::newRow("another user's") << "Trash nobody" << false;
    }
    void homeTrashChecked()
    {
        QFETCH(QString, setup);
        QFETCH(bool, used);
        ScopedTrashHome home(at("home"));
        const QString trash = homeTrash();
        const QString theirs = at("theirs");
        QVERIFY(QDir().mkpath(theirs));
        QVERIFY(QDir().mkpath(QFileInfo(trash).absolutePath()));
        if (setup == "Trash link") {
            QVERIFY(QFile::link(theirs, trash));
        } else if (setup.startsWith("Trash ")) {
            QVERIFY(QDir().mkpath(trash));
            if (setup == "Trash nobody") {
                if (!ForkedChild::canSwitchUser())
                    QSKIP("needs root to give a folder to another user");
                QCOMPARE(::chown(QFile::encodeName(trash).constData(), ForkedChild::kNobody, ForkedChild::kNobody), 0);
                QCOMPARE(::chmod(QFile::encodeName(trash).constData(), 0700), 0);
            } else {
                QCOMPARE(::chmod(QFile::encodeName(trash).constData(), setup.endsWith("0777") ? 0777 : 0755), 0);
            }
        } else if (setup.endsWith(" link")) {
            QVERIFY(QDir().mkpath(trash));
            QVERIFY(QFile::link(theirs, trash + '/' + setup.section(' ', 0, 0)));
        }
        const QByteArray path = native("photo.jpg");
        QVERIFY(plantFile(path));
        QCOMPARE(Trash::hasSafeTrash(at("photo.jpg")), used);
        QCOMPARE(Trash::moveToTrash(at("photo.jpg")), used ? Trash::Outcome::Trashed : Trash::Outcome::NoSafeTrash);
        QCOMPARE(QFileInfo::exists(at("photo.jpg")), !used);
        QCOMPARE(traces(theirs, "photo.jpg"), QStringList());
        if (used) {
            QCOMPARE(Fixtures::readFile(trash + "/files/photo.jpg"), QByteArray("photo"));
            QCOMPARE(modeOf(QFile::encodeName(trash + "/files")), mode_t(0700));
            QCOMPARE(modeOf(QFile::encodeName(trash + "/info")), mode_t(0700));
        }
    }

    // On a file system of its own (a private tmpfs whose top is open to all, as on a shared
    // disk), folders another user (65534) made where the user's trash would be are never used:
    // the item lands in the user's own trash there, or stays where it is (and the caller asks).
    void otherUsersTrashNeverUsed_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("trash"); // where the item lands, empty: it stays
        const QString own = ".Trash-" + uid();
        const QString shared = ".Trash/" + uid();
        QTest::newRow("nothing there") << "" << own;
        QTest::newRow("administrator's sticky .Trash") << "sticky" << shared;
        QTest::newRow("their link as .Trash-uid") << "own link" << "";
        QTest::newRow("their .Trash-uid, 0777") << "own theirs 0777" << "";
        QTest::newRow("their .Trash-uid, 0700") << "own theirs 0700" << "";
        QTest::newRow("own .Trash-uid open to all") << "own 0777" << "";
        QTest::newRow("files a link to theirs") << "own files link" << "";
        QTest::newRow("info a link to theirs") << "own info link" << "";
        QTest::newRow("sticky .Trash, their uid folder") << "sticky theirs" << own;
        QTest::newRow("sticky .Trash, their uid link") << "sticky link" << own;
        QTest::newRow("sticky .Trash, their uid folder and link as .Trash-uid")
            << "sticky theirs, own link" << "";
        QTest::newRow("their .Trash, not sticky") << "unsticky" << own;
        QTest::newRow("their .Trash, a link to a sticky folder") << "shared link" << own;
    }
    void otherUsersTrashNeverUsed()
    {
        QFETCH(QString, setup);
        QFETCH(QString, trash);
        if (!ForkedChild::canSwitchUser())
            QSKIP("needs root, to plant folders as another user on a private mount");
        ScopedTrashHome home(at("home"));
        QVERIFY(QDir().mkpath(at("mnt")));
        const QString top = at("mnt");
        // The other user reaches the mount through the test's folder.
        QCOMPARE(::chmod(QFile::encodeName(m_root->path()).constData(), 0755), 0);
        const QByteArray id = uid();
        QByteArray whyNot;
        const QByteArray outcome = ForkedChild::runOnTmpfs(
            QFile::encodeName(top), 1024 * 1024,
            [&]() -> QByteArray {
                const QByteArray t = QFile::encodeName(top);
                CHILD_VERIFY(::chmod(t.constData(), 01777) == 0);
                // Root's part: the administrator's folders, and links inside the user's own trash.
                if (setup.startsWith("sticky")) {
                    CHILD_VERIFY(::mkdir((t + "/.Trash").constData(), 0777) == 0);
                    CHILD_VERIFY(::chmod((t + "/.Trash").constData(), 01777) == 0);
                }
                if (setup == "shared link") {
                    CHILD_VERIFY(::mkdir((t + "/sticky").constData(), 0777) == 0);
                    CHILD_VERIFY(::chmod((t + "/sticky").constData(), 01777) == 0);
                }
                // The other user's part.
                const QByteArray planted = ForkedChild::runAs({}, [&]() -> QByteArray {
                    CHILD_VERIFY(::mkdir((t + "/theirs").constData(), 0777) == 0);
                    CHILD_VERIFY(::chmod((t + "/theirs").constData(), 0777) == 0);
                    if (setup.contains("own link"))
                        CHILD_VERIFY(::symlink("theirs", (t + "/.Trash-" + id).constData()) == 0);
                    if (setup.startsWith("own theirs")) {
                        CHILD_VERIFY(::mkdir((t + "/.Trash-" + id).constData(), 0700) == 0);
                        CHILD_VERIFY(::chmod((t + "/.Trash-" + id).constData(), setup.endsWith("0777") ? 0777 : 0700) == 0);
                    }
                    if (setup.startsWith("sticky theirs")) {
                        CHILD_VERIFY(::mkdir((t + "/.Trash/" + id).constData(), 0777) == 0);
                        CHILD_VERIFY(::chmod((t + "/.Trash/" + id).constData(), 0777) == 0);
                    }
                    if (setup == "sticky link")
                        CHILD_VERIFY(::symlink("../theirs", (t + "/.Trash/" + id).constData()) == 0);
                    if (setup == "unsticky") {
                        CHILD_VERIFY(::mkdir((t + "/.Trash").constData(), 0777) == 0);
                        CHILD_VERIFY(::chmod((t + "/.Trash").constData(), 0777) == 0);
                        CHILD_VERIFY(::mkdir((t + "/.Trash/" + id).constData(), 0777) == 0);
                    }
                    if (setup == "shared link")
                        CHILD_VERIFY(::symlink("sticky", (t + "/.Trash").constData()) == 0);
                    return {};
                });
                CHILD_VERIFY(planted.isEmpty());
                if (setup.startsWith("own ") && !setup.startsWith("own theirs") && setup != "own link") {
                    CHILD_VERIFY(::mkdir((t + "/.Trash-" + id).constData(), 0700) == 0);
                    if (setup == "own 0777")
                        CHILD_VERIFY(::chmod((t + "/.Trash-" + id).constData(), 0777) == 0);
                    if (setup.endsWith(" link"))
                        CHILD_VERIFY(::symlink("../theirs", (t + "/.Trash-" + id + '/' + setup.section(' ', 1, 1).toLatin1()).constData()) == 0);
                }

                CHILD_VERIFY(plantFile(t + "/photo.jpg"));
                const bool used = !trash.isEmpty();
                CHILD_VERIFY(Trash::hasSafeTrash(top + "/photo.jpg") == used);
                const Trash::Outcome moved = Trash::moveToTrash(top + "/photo.jpg");
                CHILD_VERIFY(moved == (used ? Trash::Outcome::Trashed : Trash::Outcome::NoSafeTrash));
                CHILD_VERIFY(traces(top + "/theirs", "photo.jpg").isEmpty());
                const QStringList expected = used ? QStringList{trash + "/files/photo.jpg", trash + "/info/photo.jpg.trashinfo"}
                                                  : QStringList{"photo.jpg"};
                const QStringList found = traces(top, "photo.jpg");
                if (found != expected)
                    return "found " + found.join(", ").toUtf8();
                if (used) {
                    const QByteArray where = QFile::encodeName(top + '/' + trash);
                    for (const QByteArray &folder : {where, where + "/files", where + "/info"}) {
                        struct stat facts {};
                        CHILD_VERIFY(::lstat(folder.constData(), &facts) == 0 && S_ISDIR(facts.st_mode));
                        CHILD_VERIFY(facts.st_uid == ::geteuid() && (facts.st_mode & 07777) == 0700);
                    }
                    CHILD_VERIFY(Fixtures::readFile(top + '/' + trash + "/info/photo.jpg.trashinfo")
                                     .startsWith("[Trash Info]\nPath=" + Trash::encodedPath(t + "/photo.jpg") + '\n'));
                }
                return {};
            },
            whyNot);
        if (!whyNot.isEmpty())
            QSKIP(("no tmpfs here: " + whyNot).constData());
        QCOMPARE(outcome, QByteArray());
    }
};

LUMENO_TEST(TrashTest)
#include "trashtest.moc"
