/*
 * Tests the FileActions file operations with Qt Test: removing files and folders, moving to the
 * trash, renaming, copying and moving files and links, and building set-aside names. Each test
 * builds its files under a fresh QTemporaryDir, made in init and deleted in cleanup, through the
 * at, make, makeDir, link, names and contents helpers. FileActions::setFailureInjector installs a
 * callback that gets each step with its paths; returning true fails that step. Tests use it to
 * fail a chosen step, to look at the folder in the middle of an operation, or just to record the
 * order of Sync and Remove steps. Tests that need a tmpfs, a file size limit or another user run
 * their checks in a forked child and skip when that cannot be set up.
 */
#include "model/files/fileactions.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Makes a folder the working directory for the lifetime of the object.
class ScopedWorkingFolder
{
public:
    // The previous working directory is read in the initializer, before setCurrent runs, so the
    // destructor can restore it. The result of setCurrent is not checked: if the folder cannot be
    // entered, the working directory just stays as it was.
    explicit ScopedWorkingFolder(const QString &folder)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data supplies the rows for the slot
// with the same name without that suffix, and that slot reads each row's columns with QFETCH.
class FileActionsTest : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for every test in init, so no test sees another's files. The unique_ptr lets cleanup
    // destroy it, which deletes the whole folder, before the next test starts.
    std::unique_ptr<QTemporaryDir> m_root;

    // Joins a relative path onto the test root without cleaning it, so spellings such as
    // "src/../src" or a trailing slash reach FileActions exactly as written.
    QString at(const QString &relative) const { return m_root->filePath(relative); }

    void make(const QString &relative, const QByteArray &bytes)
    {
        // The parent folders are created first, so nested paths like "full/sub/deep.jpg" need no
        // separate makeDir. A failed QVERIFY marks the test as failed but only returns from this
        // helper.
        QVERIFY(QDir().mkpath(QFileInfo(at(relative)).absolutePath()));
        QVERIFY(Fixtures::writeFile(at(relative), bytes));
    }

    void makeDir(const QString &relative) { QVERIFY(QDir().mkpath(at(relative))); }

    void link(const QString &target, const QString &relative)
    {
        // Both paths are made absolute, so every link stores an absolute target; later checks
        // compare symLinkTarget against at(...). A target such as "nowhere" that was never created
        // gives a dangling link.
        QVERIFY(QFile::link(at(target), at(relative)));
    }

    QByteArray contents(const QString &relative) const
    {
        QFile file(at(relative));
        // A missing file yields the "<missing>" marker instead of an empty array. That keeps a
        // vanished file apart from an empty one when contents are compared.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    // Every entry of a folder, hidden ones and links included: strays show up here.
    QStringList names(const QString &relative = QString()) const
    {
        // Sorted by name, so tests compare against lists written in alphabetical order. Hidden and
        // System are included so that leftover aside files, FIFOs, device nodes and dangling links
        // also show up.
        return QDir(at(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

    // Moves or copies the file into the folder.
    static void transfer(bool move, const QString &path, const QString &destDirectory, bool force,
                         FileOpResult &result)
    {
        // Lets the copy and move cases share one table and one body; the flag only picks which
        // FileActions call runs.
        if (move)
            FileActions::moveFileTo(path, destDirectory, force, result);
        else
            FileActions::copyFileTo(path, destDirectory, force, result);
    }

    // The aside name the tests expect: the full target path plus "_" plus its 32-character
    // pathHash. For example, dst/b.jpg becomes dst/b.jpg_ followed by the hash of its absolute
    // path. It is built here from pathHash rather than from asideName, so the naming rule is
    // checked on its own.
    static QString aside(const QString &target) { return target + "_" + FileActions::pathHash(target); }

    // Makes the test folder reachable for the unprivileged user and hands it sub-folders.
    void giveToNobody(const QStringList &relatives)
    {
        // QTemporaryDir creates its folder for the owner only, so the root is opened to 0755
        // before another user can reach anything inside. chown needs root; both callers check
        // ForkedChild::canSwitchUser first.
        QCOMPARE(chmod(QFile::encodeName(m_root->path()).constData(), 0755), 0);
        for (const QString &relative : relatives)
            QCOMPARE(chown(QFile::encodeName(at(relative)).constData(), ForkedChild::kNobody,
                           ForkedChild::kNobody), 0);
    }

    // Fails the step at the set-aside rename of the file at target, as a file system might.
    static void failSetAside(const QString &target)
    {
        // Compares the absolute path of the rename's source with target, so callers must pass an
        // absolute path. The destination argument is ignored, and every other step goes through
        // untouched.
        FileActions::setFailureInjector([target](FileActions::Step step, const QString &from, const QString &) {
            return step == FileActions::Step::Rename && QFileInfo(from).absoluteFilePath() == target;
        });
    }

private slots:
    void init()
    {
        // A new folder for each test, so names() in one test never lists files made by another.
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
    }

    void cleanup()
    {
        // The injector is cleared before the folder goes. Many injectors capture locals of the
        // finished test by reference, and a call after the test ended would reach freed stack
        // memory.
        FileActions::setFailureInjector({});
        m_root.reset();
    }

    void resultMessages_data()
    {
        // Values 0 to 7 each expect their own text. The values 8, 9 and -1 all expect the same
        // generic text, so numbers past the named ones, and negative ones, still get a message.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << 0 << "Operation completed successfully.";
        QTest::newRow("1") << 1 << "Destination file exists.";
        QTest::newRow("2") << 2 << "Source file is not writable.";
        QTest::newRow("3") << 3 << "Destination is not writable.";
        QTest::newRow("4") << 4 << "Source file does not exist.";
        QTest::newRow("5") << 5 << "Destination does not exist.";
        QTest::newRow("6") << 6 << "Directory is not empty.";
        QTest::newRow("7") << 7 << "Nothing to do.";
        QTest::newRow("8") << 8 << "Other error.";
        QTest::newRow("9") << 9 << "Other error.";
        QTest::newRow("-1") << -1 << "Other error.";
    }

    void resultMessages()
    {
        QFETCH(int, value);
        QFETCH(QString, message);
        // The int is cast straight to FileOpResult, so out-of-range values reach resultMessage
        // unchanged.
        QCOMPARE(FileActions::resultMessage(static_cast<FileOpResult>(value)), message);
    }

    void pathHashIsMd5OfUtf8()
    {
        // Pins pathHash to the lowercase hex MD5 digest of the UTF-8 bytes: once for an ASCII
        // string, and once for a single non-ASCII character written as its two UTF-8 bytes.
        QCOMPARE(FileActions::pathHash("abc"), QString("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(FileActions::pathHash(QString::fromUtf8("\xc3\xa4")), QString("8419b71c87a225a2c70b50486fbee545"));
    }

    void removeFile()
    {
        make("a.jpg", "a");
        makeDir("folder");
        // Result starts as OtherError so the first call has to overwrite it with
        // SourceDoesNotExist.
        FileOpResult result = FileOpResult::OtherError;

        FileActions::removeFile(at("missing.jpg"), result);
        QCOMPARE(result, FileOpResult::SourceDoesNotExist);

        // A folder is refused with OtherError and left in place, so removeFile never removes a
        // directory.
        FileActions::removeFile(at("folder"), result);
        QCOMPARE(result, FileOpResult::OtherError);
        QVERIFY(QFileInfo(at("folder")).isDir());

        FileActions::setFailureInjector([](FileActions::Step step, const QString &, const QString &) {
            return step == FileActions::Step::Remove;
        });
        // With the Remove step failed, the call reports OtherError and the file keeps its content.
        // Once the injector is cleared, the same file is removed.
        FileActions::removeFile(at("a.jpg"), result);
        QCOMPARE(result, FileOpResult::OtherError);
        QCOMPARE(contents("a.jpg"), QByteArray("a"));

        FileActions::setFailureInjector({});
        FileActions::removeFile(at("a.jpg"), result);
        QCOMPARE(result, FileOpResult::Success);
        // Only the folder is left, so the earlier refusals created nothing beside it.
        QCOMPARE(names(), QStringList{"folder"});
    }

    void removeDir_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<bool>("failRemoval");
        QTest::addColumn<FileOpResult>("expected");
        QTest::addColumn<QStringList>("left");
        // The left column lists only the root's entries after the call. The "a file" row shows
        // that removeDir reports a plain file as SourceDoesNotExist rather than removing it.
        QTest::newRow("missing") << "missing" << true << false << FileOpResult::SourceDoesNotExist
                                 << QStringList{"empty", "file.jpg", "full"};
        QTest::newRow("a file") << "file.jpg" << true << false << FileOpResult::SourceDoesNotExist
                                << QStringList{"empty", "file.jpg", "full"};
        QTest::newRow("empty") << "empty" << false << false << FileOpResult::Success
                               << QStringList{"file.jpg", "full"};
        // Without recursion, a folder holding only a hidden file still counts as not empty.
        QTest::newRow("not empty") << "full" << false << false << FileOpResult::DirectoryNotEmpty
                                   << QStringList{"empty", "file.jpg", "full"};
        QTest::newRow("recursive") << "full" << true << false << FileOpResult::Success
                                   << QStringList{"empty", "file.jpg"};
        // With failRemoval, every Remove step fails except the one for deep.jpg. In a recursive
        // run the deep file may go, but "full" must stay and the result must be OtherError.
        QTest::newRow("recursive fails") << "full" << true << true << FileOpResult::OtherError
                                         << QStringList{"empty", "file.jpg", "full"};
        QTest::newRow("empty fails") << "empty" << false << true << FileOpResult::OtherError
                                     << QStringList{"empty", "file.jpg", "full"};
    }

    void removeDir()
    {
        QFETCH(QString, target);
        QFETCH(bool, recursive);
        QFETCH(bool, failRemoval);
        QFETCH(FileOpResult, expected);
        QFETCH(QStringList, left);
        makeDir("empty");
        make("file.jpg", "f");
        make("full/.hidden", "h");
        make("full/sub/deep.jpg", "d");
        // The injector is installed only for the failing rows; cleanup clears it for the others.
        if (failRemoval) {
            FileActions::setFailureInjector([](FileActions::Step step, const QString &path, const QString &) {
                return step == FileActions::Step::Remove && !path.endsWith("deep.jpg");
            });
        }
        FileOpResult result = FileOpResult::Success;
        FileActions::removeDir(at(target), recursive, result);
        QCOMPARE(result, expected);
        QCOMPARE(names(), left);
        // file.jpg sits beside every target and has to survive each row untouched.
        QCOMPARE(contents("file.jpg"), QByteArray("f"));
    }

    // An empty path names no folder: the working directory and everything in it stay.
    void removeDirWithEmptyPathRemovesNothing_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::newRow("recursive") << true;
        QTest::newRow("not recursive") << false;
    }

    void removeDirWithEmptyPathRemovesNothing()
    {
        QFETCH(bool, recursive);
        makeDir("work/empty");
        make("work/photo.jpg", "photo");
        // The working directory is moved into "work" after its files are made. If an empty path
        // were taken as the current folder, its contents would be the ones to disappear; the
        // destructor restores the old directory before cleanup deletes the tree.
        ScopedWorkingFolder working(at("work"));
        FileOpResult result = FileOpResult::Success;
        FileActions::removeDir(QString(), recursive, result);
        QCOMPARE(names("work"), (QStringList{"empty", "photo.jpg"}));
        QCOMPARE(contents("work/photo.jpg"), QByteArray("photo"));
        // An empty path reports SourceDoesNotExist, for both the recursive and the non-recursive
        // call.
        QCOMPARE(result, FileOpResult::SourceDoesNotExist);
    }

    // A linked folder is never entered: removing a tree removes the link, removing the link
    // itself removes only the link; the linked folder keeps everything.
    void removeDirNeverFollowsLinks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("tree with a link") << "tree" << true << QStringList{"kept"};
        QTest::newRow("link, recursive") << "tree/link" << true << QStringList{"kept", "tree"};
        // A trailing slash would normally make the path resolve through the link into the folder.
        // The row expects only the link to go, with the folder's contents kept.
        QTest::newRow("link, trailing slash") << "tree/link/" << true << QStringList{"kept", "tree"};
        QTest::newRow("link, not recursive") << "tree/link" << false << QStringList{"kept", "tree"};
    }

    void removeDirNeverFollowsLinks()
    {
        QFETCH(QString, target);
        QFETCH(bool, recursive);
        QFETCH(QStringList, left);
        make("kept/photo.jpg", "precious");
        make("kept/sub/more.jpg", "more");
        make("tree/own.jpg", "own");
        // tree/link points at kept, so following the link during a recursive removal would delete
        // the kept files.
        link("kept", "tree/link");
        FileOpResult result = FileOpResult::OtherError;
        FileActions::removeDir(at(target), recursive, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(names(), left);
        QCOMPARE(contents("kept/photo.jpg"), QByteArray("precious"));
        QCOMPARE(contents("kept/sub/more.jpg"), QByteArray("more"));
        // In every row the link itself is gone, including the row that removes the whole tree.
        QVERIFY(!QFileInfo(at("tree/link")).isSymLink());
    }

    void moveToTrash()
    {
        make("photo.jpg", "photo");
        make("album/inner.jpg", "inner");
        const QString home = at("home");
        makeDir("home");
        makeDir("work");
        // The working directory is set to an empty "work" folder so that anything trashed by
        // mistake into the current folder shows up in names("work").
        ScopedTrashHome trashHome(home);
        ScopedWorkingFolder working(at("work"));
        FileOpResult result = FileOpResult::OtherError;

        FileActions::moveToTrash(at("missing.jpg"), result);
        QCOMPARE(result, FileOpResult::SourceDoesNotExist);

        // Failing the Trash step must leave the file in place with its content and report
        // OtherError.
        FileActions::setFailureInjector([](FileActions::Step step, const QString &, const QString &) {
            return step == FileActions::Step::Trash;
        });
        FileActions::moveToTrash(at("photo.jpg"), result);
        QCOMPARE(result, FileOpResult::OtherError);
        QCOMPARE(contents("photo.jpg"), QByteArray("photo"));
        FileActions::setFailureInjector({});

        FileActions::moveToTrash(at("photo.jpg"), result);
        QCOMPARE(result, FileOpResult::Success);
        FileActions::moveToTrash(at("album"), result);
        QCOMPARE(result, FileOpResult::Success);
        // Both items have left the root, and the trash has been placed under "home", not in the
        // working folder.
        QCOMPARE(names(), (QStringList{"home", "work"}));
        QCOMPARE(names("work"), QStringList());

        // Both ended up in the trash under the temporary home, content intact.
        QStringList trashed;
        // Walks the whole temporary home and collects the names whose parent folder ends in
        // Trash/files, the files folder of the freedesktop.org trash layout. inner.jpg is checked
        // wherever it turns up, which proves the folder was moved with its contents.
        QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            if (entry.absolutePath().endsWith("Trash/files"))
                trashed << entry.fileName();
            if (entry.fileName() == "inner.jpg") {
                QFile file(entry.filePath());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), QByteArray("inner"));
            }
        }
        trashed.sort();
        QCOMPARE(trashed, (QStringList{"album", "photo.jpg"}));
    }

    // A link is trashed itself, in the trash of the file system it lies on, never what it
    // points to: a link to a file or folder on another file system (a tmpfs) was refused, since
    // the trash was chosen by where the link points and the link cannot be moved there.
    void linkToAnotherFileSystemIsTrashedItself()
    {
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/lumeno-trash-XXXXXX"));
        struct stat there {};
        struct stat here {};
        // The test needs /dev/shm on a different device from the test root (different st_dev).
        // Otherwise trashing across file systems is not exercised, and the test skips.
        if (!elsewhere.isValid() || ::stat(QFile::encodeName(elsewhere.path()).constData(), &there) != 0
            || ::stat(QFile::encodeName(at("")).constData(), &here) != 0 || there.st_dev == here.st_dev)
            QSKIP("needs /dev/shm on a file system of its own");
        // The per-user trash at the top of that file system, .Trash- plus the effective uid.
        // Whether it existed beforehand is recorded so the test can check it was not created.
        const QString topTrash = QStringLiteral("/dev/shm/.Trash-%1").arg(::geteuid());
        const bool topTrashBefore = QFileInfo::exists(topTrash);
        QVERIFY(Fixtures::writeFile(elsewhere.filePath("target.jpg"), "target"));
        QVERIFY(QDir().mkpath(elsewhere.filePath("album")));
        QVERIFY(Fixtures::writeFile(elsewhere.filePath("album/inner.jpg"), "inner"));
        makeDir("home");
        makeDir("work");
        makeDir("other");
        ScopedTrashHome trashHome(at("home"));
        ScopedWorkingFolder working(at("work"));
        QVERIFY(QFile::link(elsewhere.filePath("target.jpg"), at("link.jpg")));
        QVERIFY(QFile::link(elsewhere.filePath("target.jpg"), at("other/link.jpg")));
        QVERIFY(QFile::link(elsewhere.filePath("album"), at("album link")));

        // Two links share the name link.jpg, one from the root and one from "other", so the second
        // one reaching the trash has to get a numbered name.
        for (const QString &item : {QStringLiteral("link.jpg"), QStringLiteral("other/link.jpg"),
                                    QStringLiteral("album link")}) {
            FileOpResult result = FileOpResult::OtherError;
            FileActions::moveToTrash(at(item), result);
            QCOMPARE(result, FileOpResult::Success);
            QVERIFY(!QFileInfo(at(item)).isSymLink());
        }
        QCOMPARE(names(), (QStringList{"home", "other", "work"}));
        QCOMPARE(Fixtures::readFile(elsewhere.filePath("target.jpg")), QByteArray("target"));
        QCOMPARE(Fixtures::readFile(elsewhere.filePath("album/inner.jpg")), QByteArray("inner"));
        // No trash was created on the tmpfs; whatever existed there before is unchanged.
        QCOMPARE(QFileInfo::exists(topTrash), topTrashBefore);

        // In the home trash, as links, each with its record; the second of a name numbered.
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
        // Confirms that the generic data location, and so the home trash, lies under the temporary
        // home and not under the real one.
        QVERIFY(trash.startsWith(at("home")));
        QCOMPARE(QDir(trash + "/files").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 (QStringList{"album link", "link.jpg", "link_1.jpg"}));
        QCOMPARE(QFileInfo(trash + "/files/link_1.jpg").symLinkTarget(), elsewhere.filePath("target.jpg"));
        QCOMPARE(QFileInfo(trash + "/files/album link").symLinkTarget(), elsewhere.filePath("album"));
        const QByteArray record = Fixtures::readFile(trash + "/info/album link.trashinfo");
        // The record has to begin with the trash info header and the original path,
        // percent-encoded with "/" kept. The space in "album link" therefore appears as %20. The
        // deletion date varies, so only its key is checked.
        QVERIFY2(record.startsWith("[Trash Info]\nPath=" + QUrl::toPercentEncoding(at("album link"), "/") + "\nDeletionDate="),
                 record.constData());
        QVERIFY(QFileInfo::exists(trash + "/info/link_1.jpg.trashinfo"));
    }

    // A link on a file system other than the home's goes to the trash at the top of its own
    // file system, still as a link.
    void linkOnAnotherFileSystemUsesItsTrash()
    {
        make("target.jpg", "target");
        makeDir("home");
        makeDir("mnt");
        ScopedTrashHome trashHome(at("home"));
        const QString mount = at("mnt");
        QByteArray whyNot;
        // The lambda runs in a forked child with 1024 * 1024 passed as the size. When the tmpfs
        // cannot be set up, whyNot is filled and the test skips. An empty outcome is what the
        // lambda returns once every CHILD_VERIFY has passed.
        const QByteArray outcome = ForkedChild::runOnTmpfs(
            QFile::encodeName(mount), 1024 * 1024,
            [&]() -> QByteArray {
                CHILD_VERIFY(QFile::link(at("target.jpg"), mount + "/link.jpg"));
                FileOpResult result = FileOpResult::OtherError;
                FileActions::moveToTrash(mount + "/link.jpg", result);
                CHILD_VERIFY(result == FileOpResult::Success);
                // The trash the link must land in: .Trash- plus the uid, at the top of the mount
                // and not under the home.
                const QString trash = mount + "/.Trash-" + QString::number(::geteuid());
                CHILD_VERIFY(QFileInfo(trash + "/files/link.jpg").symLinkTarget() == at("target.jpg"));
                CHILD_VERIFY(QFileInfo(trash + "/info/link.jpg.trashinfo").isFile());
                CHILD_VERIFY(!QFileInfo(mount + "/link.jpg").isSymLink());
                CHILD_VERIFY(Fixtures::readFile(at("target.jpg")) == "target");
                return {};
            },
            whyNot);
        if (!whyNot.isEmpty())
            QSKIP(("no tmpfs here: " + whyNot).constData());
        QCOMPARE(outcome, QByteArray());
        // Seen from the parent after the child has finished: the file the link pointed to still
        // has its content.
        QCOMPARE(contents("target.jpg"), QByteArray("target"));
    }

    // Without a place for the trash the item stays where it was and the failure is reported;
    // nothing is put into the working folder instead.
    void trashWithoutTrashFolderFails()
    {
        make("photo.jpg", "photo");
        make("album/inner.jpg", "inner");
        makeDir("work");
        // Files where the data folders would have to be.
        make("home/.local", "");
        make("home/.qttest", "");
        ScopedTrashHome trashHome(at("home"));
        ScopedWorkingFolder working(at("work"));
        for (const QString &item : {QStringLiteral("photo.jpg"), QStringLiteral("album")}) {
            // Result starts as Success, which no call here may keep, so each call must actively
            // report OtherError.
            FileOpResult result = FileOpResult::Success;
            FileActions::moveToTrash(at(item), result);
            QCOMPARE(result, FileOpResult::OtherError);
        }
        // Both items are still at the root and nothing was added beside them, not even a partial
        // trash.
        QCOMPARE(names(), (QStringList{"album", "home", "photo.jpg", "work"}));
        QCOMPARE(contents("photo.jpg"), QByteArray("photo"));
        QCOMPARE(contents("album/inner.jpg"), QByteArray("inner"));
        QCOMPARE(names("work"), QStringList());
    }

    void renameChecks_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("force");
        QTest::addColumn<FileOpResult>("expected");
        // newName is taken as a bare name in the source's folder. Names that reach into a
        // subfolder or up a level, "..", and a name of 300 bytes (more than the 255-byte limit)
        // all give OtherError.
        QTest::newRow("missing source") << "missing.jpg" << "c.jpg" << true << FileOpResult::SourceDoesNotExist;
        QTest::newRow("empty name") << "a.jpg" << "" << true << FileOpResult::NothingToDo;
        QTest::newRow("own name") << "a.jpg" << "a.jpg" << true << FileOpResult::NothingToDo;
        QTest::newRow("taken") << "a.jpg" << "b.jpg" << false << FileOpResult::DestinationFileExists;
        // An existing folder under the new name gives DestinationNotWritable even with force, so a
        // folder is never replaced.
        QTest::newRow("folder, forced") << "a.jpg" << "folder" << true << FileOpResult::DestinationNotWritable;
        QTest::newRow("folder") << "a.jpg" << "folder" << false << FileOpResult::DestinationNotWritable;
        QTest::newRow("into a subfolder") << "a.jpg" << "folder/a.jpg" << true << FileOpResult::OtherError;
        QTest::newRow("up a folder") << "a.jpg" << "../a.jpg" << true << FileOpResult::OtherError;
        QTest::newRow("dot dot") << "a.jpg" << ".." << true << FileOpResult::OtherError;
        QTest::newRow("name too long") << "a.jpg" << QString(300, 'x') << true << FileOpResult::OtherError;
        // Renaming a link onto the file it points to, or a file onto its link, is NothingToDo, so
        // nothing gets set aside or overwritten.
        QTest::newRow("link onto its file") << "link.jpg" << "a.jpg" << true << FileOpResult::NothingToDo;
        QTest::newRow("file onto its link") << "a.jpg" << "link.jpg" << true << FileOpResult::NothingToDo;
    }

    // Refused renames change nothing at all.
    void renameChecks()
    {
        QFETCH(QString, source);
        QFETCH(QString, newName);
        QFETCH(bool, force);
        QFETCH(FileOpResult, expected);
        make("a.jpg", "a");
        make("b.jpg", "b");
        make("folder/x.jpg", "x");
        link("a.jpg", "link.jpg");
        // Result starts as Success, which no row expects, so each refusal has to write its own
        // code.
        FileOpResult result = FileOpResult::Success;
        FileActions::rename(at(source), newName, force, result);
        QCOMPARE(result, expected);
        // The full listing catches any aside file or half-renamed entry left behind by a refused
        // rename.
        QCOMPARE(names(), (QStringList{"a.jpg", "b.jpg", "folder", "link.jpg"}));
        QCOMPARE(names("folder"), QStringList{"x.jpg"});
        QCOMPARE(contents("a.jpg"), QByteArray("a"));
        QCOMPARE(contents("b.jpg"), QByteArray("b"));
        // The link is still a link after every row, including the two rows that name it.
        QVERIFY(QFileInfo(at("link.jpg")).isSymLink());
    }

    void renameMovesAndReplaces()
    {
        make("a.jpg", "a");
        make("b.jpg", "b");
        make("c.jpg", "c");
        FileOpResult result = FileOpResult::OtherError;
        // The first rename needs no force because d.jpg is free; the second one replaces b.jpg and
        // so needs force.
        FileActions::rename(at("a.jpg"), "d.jpg", false, result);
        QCOMPARE(result, FileOpResult::Success);
        FileActions::rename(at("d.jpg"), "b.jpg", true, result);
        QCOMPARE(result, FileOpResult::Success);
        // Three files became two and b.jpg holds a's content: the replaced file and its aside copy
        // are both gone.
        QCOMPARE(names(), (QStringList{"b.jpg", "c.jpg"}));
        QCOMPARE(contents("b.jpg"), QByteArray("a"));
        QCOMPARE(contents("c.jpg"), QByteArray("c"));
    }

    // The replaced file waits under its aside name while the rename runs, and returns under its
    // own name when the rename fails.
    void renameFailurePutsReplacedFileBack()
    {
        make("a.jpg", "a");
        make("b.jpg", "b");
        const QString target = QFileInfo(at("b.jpg")).absoluteFilePath();
        bool asideSeen = false;
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            // Only the main rename of a.jpg is failed. Any earlier rename, such as the one that
            // sets b.jpg aside, goes through.
            if (step != FileActions::Step::Rename || !from.endsWith("a.jpg"))
                return false;
            // At the moment of the main rename, b.jpg must already be under its aside name and
            // absent from its own name. This shows the set-aside happens first.
            asideSeen = QFileInfo::exists(aside(target)) && !QFileInfo::exists(target);
            return true;
        });
        FileOpResult result = FileOpResult::Success;
        FileActions::rename(at("a.jpg"), "b.jpg", true, result);
        QCOMPARE(result, FileOpResult::OtherError);
        QVERIFY(asideSeen);
        QCOMPARE(names(), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(contents("a.jpg"), QByteArray("a"));
        QCOMPARE(contents("b.jpg"), QByteArray("b"));
    }

    // When the existing file cannot be set aside nothing happens.
    void renameFailsCleanlyWhenSetAsideFails()
    {
        make("a.jpg", "a");
        make("b.jpg", "old");
        // The set-aside rename of b.jpg fails, so a.jpg must not be renamed over it.
        failSetAside(QFileInfo(at("b.jpg")).absoluteFilePath());
        FileOpResult result = FileOpResult::Success;
        FileActions::rename(at("a.jpg"), "b.jpg", true, result);
        QCOMPARE(result, FileOpResult::OtherError);
        QCOMPARE(names(), (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(contents("a.jpg"), QByteArray("a"));
        QCOMPARE(contents("b.jpg"), QByteArray("old"));
    }

    // A file under an aside name left by an interrupted earlier run may be the only copy of the
    // user's data: it is never reused or deleted.
    void leftoverAsideFilesSurvive_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("rename") << "rename";
        QTest::newRow("copy") << "copy";
        QTest::newRow("move") << "move";
    }

    void leftoverAsideFilesSurvive()
    {
        QFETCH(QString, operation);
        make("src/b.jpg", "new");
        make("dst/b.jpg", "old");
        make("src/a.jpg", "a");
        // target is absolute because aside() hashes the full path, and this must match the aside
        // name FileActions would use.
        const QString target = QFileInfo(at("dst/b.jpg")).absoluteFilePath();
        const QString leftover = aside(target);
        QVERIFY(Fixtures::writeFile(leftover, "leftover"));
        // A second leftover under the aside name plus "_1" also blocks that spelling, in case a
        // retry name is formed that way.
        QVERIFY(Fixtures::writeFile(leftover + "_1", "second leftover"));
        // Taken after the leftovers exist, so the listing after the operation must match exactly.
        // Any aside file the operation used must have been removed again, and both leftovers kept.
        const QStringList before = names("dst");

        FileOpResult result = FileOpResult::OtherError;
        if (operation == "rename") {
            // The rename row first puts the new file into dst under another name with QFile, so
            // FileActions::rename replaces b.jpg inside the same folder.
            QVERIFY(QFile::rename(at("src/b.jpg"), at("dst/c.jpg")));
            FileActions::rename(at("dst/c.jpg"), "b.jpg", true, result);
        } else if (operation == "copy") {
            FileActions::copyFileTo(at("src/b.jpg"), at("dst"), true, result);
        } else {
            FileActions::moveFileTo(at("src/b.jpg"), at("dst"), true, result);
        }
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(names("dst"), before);
        QCOMPARE(contents("dst/b.jpg"), QByteArray("new"));
        // The leftover keeps its content; the operation neither reused nor overwrote it.
        QCOMPARE(Fixtures::readFile(leftover), QByteArray("leftover"));
    }

    void copyNothingToDo_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::newRow("same folder") << "src/a.jpg" << "src";
        // A missing source in its own folder still gives NothingToDo and not SourceDoesNotExist,
        // so the same-folder check comes before the existence check.
        QTest::newRow("missing file, same folder") << "src/missing.jpg" << "src";
        QTest::newRow("dot dot spelling") << "src/a.jpg" << "src/../src";
        QTest::newRow("linked folder") << "src/a.jpg" << "srclink";
        // Each row names the folder the source already lies in, by a different spelling: directly,
        // through "..", through a linked folder, or from the link side with a trailing slash.
        QTest::newRow("through the linked folder") << "srclink/a.jpg" << "src/";
    }

    void copyNothingToDo()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        make("src/a.jpg", "a");
        link("src", "srclink");
        // The same row is run as a copy and then as a move; neither may touch the only file.
        for (bool move : {false, true}) {
            FileOpResult result = FileOpResult::OtherError;
            transfer(move, at(source), at(destination), true, result);
            QCOMPARE(result, FileOpResult::NothingToDo);
            QCOMPARE(names("src"), QStringList{"a.jpg"});
            QCOMPARE(contents("src/a.jpg"), QByteArray("a"));
        }
    }

    void copyChecks_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("force");
        QTest::addColumn<FileOpResult>("expected");
        QTest::newRow("missing source") << "src/missing.jpg" << "dst" << true << FileOpResult::SourceDoesNotExist;
        QTest::newRow("missing destination") << "src/a.jpg" << "nowhere" << true
                                             << FileOpResult::DestinationDoesNotExist;
        // A destination that is a file, not a folder, counts as a missing destination.
        QTest::newRow("destination is a file") << "src/a.jpg" << "dst/b.jpg" << true
                                               << FileOpResult::DestinationDoesNotExist;
        QTest::newRow("target exists") << "src/b.jpg" << "dst" << false << FileOpResult::DestinationFileExists;
        // src/sub is a file and dst/sub a folder, so even a forced transfer must not replace the
        // folder.
        QTest::newRow("target is a folder") << "src/sub" << "dst" << true << FileOpResult::DestinationNotWritable;
    }

    // Refused copies and moves change nothing.
    void copyChecks()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(bool, force);
        QFETCH(FileOpResult, expected);
        make("src/a.jpg", "a");
        make("src/b.jpg", "new b");
        make("src/sub", "a file named like a folder");
        make("dst/b.jpg", "old b");
        make("dst/sub/x.jpg", "x");
        // The move runs after the copy on the same files, which relies on the refused copy having
        // changed nothing.
        for (bool move : {false, true}) {
            FileOpResult result = FileOpResult::Success;
            transfer(move, at(source), at(destination), force, result);
            QCOMPARE(result, expected);
            QCOMPARE(names("src"), (QStringList{"a.jpg", "b.jpg", "sub"}));
            QCOMPARE(names("dst"), (QStringList{"b.jpg", "sub"}));
            QCOMPARE(names("dst/sub"), QStringList{"x.jpg"});
            QCOMPARE(contents("dst/b.jpg"), QByteArray("old b"));
            QCOMPARE(contents("src/b.jpg"), QByteArray("new b"));
        }
    }

    void copyAndMoveKeepModificationTime_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("replace");
        QTest::newRow("copy") << false << false;
        QTest::newRow("forced copy") << false << true;
        QTest::newRow("move") << true << false;
        QTest::newRow("forced move") << true << true;
    }

    void copyAndMoveKeepModificationTime()
    {
        QFETCH(bool, move);
        QFETCH(bool, replace);
        make("src/a.jpg", "content of a");
        if (replace)
            make("dst/a.jpg", "old");
        else
            makeDir("dst");
        // A fixed second-resolution stamp that any file system can store, so the comparison is
        // exact.
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1000000000);
        QVERIFY(Fixtures::setModificationTime(at("src/a.jpg"), stamp));
        FileOpResult result = FileOpResult::OtherError;
        transfer(move, at("src/a.jpg"), at("dst"), replace, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(names("dst"), QStringList{"a.jpg"});
        QCOMPARE(names("src"), move ? QStringList() : QStringList{"a.jpg"});
        QCOMPARE(contents("dst/a.jpg"), QByteArray("content of a"));
        // Checked for plain transfers and forced replacements alike, so the modification time
        // survives the aside path too.
        QCOMPARE(QFileInfo(at("dst/a.jpg")).fileTime(QFileDevice::FileModificationTime), stamp);
    }

    // A forced copy or move whose copy fails leaves the old destination file under its own
    // name, the source in place and no other file behind.
    void failedCopyKeepsOldFile_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("injected");
        QTest::newRow("copy, source is a folder") << false << false;
        QTest::newRow("copy, injected") << false << true;
        QTest::newRow("move, source is a folder") << true << false;
        QTest::newRow("move, injected") << true << true;
    }

    void failedCopyKeepsOldFile()
    {
        QFETCH(bool, move);
        QFETCH(bool, injected);
        // Copying a folder with QFile fails for root too.
        if (injected)
            make("src/a.jpg", "new");
        else
            make("src/a.jpg/inside.jpg", "inside");
        make("dst/a.jpg", "old destination");
        const QString target = QFileInfo(at("dst/a.jpg")).absoluteFilePath();
        bool asideSeen = false;
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &, const QString &) {
            if (step != FileActions::Step::Copy)
                return false;
            // Recorded at the Copy step in every row, even those where injected is false and the
            // step goes ahead. It must show the old file already moved to its aside name before
            // any copying starts.
            asideSeen = QFileInfo::exists(aside(target)) && !QFileInfo::exists(target);
            return injected;
        });
        FileOpResult result = FileOpResult::Success;
        transfer(move, at("src/a.jpg"), at("dst"), true, result);
        QCOMPARE(result, FileOpResult::OtherError);
        QVERIFY(asideSeen);
        // Afterwards the old file is back under its own name, and there is no aside file or
        // partial copy in dst.
        QCOMPARE(names("dst"), QStringList{"a.jpg"});
        QCOMPARE(contents("dst/a.jpg"), QByteArray("old destination"));
        QCOMPARE(names("src"), QStringList{"a.jpg"});
        if (injected)
            QCOMPARE(contents("src/a.jpg"), QByteArray("new"));
        else
            QCOMPARE(contents("src/a.jpg/inside.jpg"), QByteArray("inside"));
    }

    void copyFailsCleanlyWhenSetAsideFails()
    {
        make("src/b.jpg", "new");
        make("dst/b.jpg", "old");
        failSetAside(QFileInfo(at("dst/b.jpg")).absoluteFilePath());
        // Copy and move run in turn on the same files. The injector stays active, so the second
        // pass hits the same failed set-aside.
        for (bool move : {false, true}) {
            FileOpResult result = FileOpResult::Success;
            transfer(move, at("src/b.jpg"), at("dst"), true, result);
            QCOMPARE(result, FileOpResult::OtherError);
            QCOMPARE(names("dst"), QStringList{"b.jpg"});
            QCOMPARE(names("src"), QStringList{"b.jpg"});
            QCOMPARE(contents("dst/b.jpg"), QByteArray("old"));
            QCOMPARE(contents("src/b.jpg"), QByteArray("new"));
        }
    }

    // The source cannot be deleted after the copy: the copy is taken back and the old
    // destination file returns; when the copy cannot be taken back either, the old file stays
    // under its aside name rather than being lost.
    void moveWithUndeletableSource_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("copyStuck");
        QTest::addColumn<FileOpResult>("expected");
        QTest::newRow("new target") << false << false << FileOpResult::OtherError;
        QTest::newRow("replaced target") << true << false << FileOpResult::OtherError;
        // When the copy cannot be removed either, the expected code changes to SourceNotWritable,
        // telling the caller the move stopped with two copies in place.
        QTest::newRow("new target, copy stuck") << false << true << FileOpResult::SourceNotWritable;
        QTest::newRow("replaced target, copy stuck") << true << true << FileOpResult::SourceNotWritable;
    }

    void moveWithUndeletableSource()
    {
        QFETCH(bool, replace);
        QFETCH(bool, copyStuck);
        QFETCH(FileOpResult, expected);
        make("src/a.jpg", "new");
        if (replace)
            make("dst/a.jpg", "old");
        else
            makeDir("dst");
        const QString source = QFileInfo(at("src/a.jpg")).absoluteFilePath();
        const QString target = QFileInfo(at("dst/a.jpg")).absoluteFilePath();
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            // Fails removal of the source always, and removal of the copy at the target only when
            // copyStuck is set. Both paths are absolute to match from.
            return step == FileActions::Step::Remove && (from == source || (copyStuck && from == target));
        });
        FileOpResult result = FileOpResult::Success;
        FileActions::moveFileTo(at("src/a.jpg"), at("dst"), true, result);
        QCOMPARE(result, expected);
        QCOMPARE(names("src"), QStringList{"a.jpg"});
        QCOMPARE(contents("src/a.jpg"), QByteArray("new"));
        if (!copyStuck) {
            // The copy was taken back: a new target leaves dst empty, and a replaced target gets
            // its old file back.
            QCOMPARE(names("dst"), replace ? QStringList{"a.jpg"} : QStringList());
            if (replace)
                QCOMPARE(contents("dst/a.jpg"), QByteArray("old"));
            return;
        }
        QCOMPARE(contents("dst/a.jpg"), QByteArray("new"));
        if (replace) {
            // With the copy stuck in place, dst holds the copy and the old file under its aside
            // name, two entries in all.
            QCOMPARE(names("dst").size(), 2);
            QCOMPARE(Fixtures::readFile(aside(target)), QByteArray("old"));
        } else {
            QCOMPARE(names("dst"), QStringList{"a.jpg"});
        }
    }

    // Whatever is removed on the strength of a copy (the source of a move, the file a copy
    // replaces) goes only after the copy and its entry in the folder are written through to the
    // disk; a copy under a new name that removes nothing is not synced at all (that is what keeps
    // copying a folder of many files fast).
    void syncsBeforeRemovingOnTheStrengthOfACopy_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("asLink");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QStringList>("expected");
        // The plain copy expects no steps at all, because it removes nothing. The link rows have
        // no file sync, only the sync of the folder that holds the new link.
        QTest::newRow("copy") << false << false << false << QStringList();
        QTest::newRow("copy replacing") << false << false << true
                                        << QStringList{"sync dst/a.jpg", "sync dst", "remove aside"};
        QTest::newRow("move") << true << false << false
                              << QStringList{"sync dst/a.jpg", "sync dst", "remove src/a.jpg"};
        // In a forced move, the source is removed before the aside file, and both removals come
        // after both syncs.
        QTest::newRow("move replacing") << true << false << true
                                        << QStringList{"sync dst/a.jpg", "sync dst", "remove src/a.jpg", "remove aside"};
        QTest::newRow("copy link") << false << true << false << QStringList();
        QTest::newRow("copy link replacing") << false << true << true << QStringList{"sync dst", "remove aside"};
        QTest::newRow("move link") << true << true << false << QStringList{"sync dst", "remove src/a.jpg"};
    }

    void syncsBeforeRemovingOnTheStrengthOfACopy()
    {
        QFETCH(bool, move);
        QFETCH(bool, asLink);
        QFETCH(bool, replace);
        QFETCH(QStringList, expected);
        if (asLink) {
            makeDir("src");
            link("elsewhere.jpg", "src/a.jpg");
        } else {
            make("src/a.jpg", "new");
        }
        if (replace)
            make("dst/a.jpg", "old");
        else
            makeDir("dst");
        const QString prefix = m_root->path() + "/";
        const QString asideName = aside(QFileInfo(at("dst/a.jpg")).absoluteFilePath());
        QStringList steps;
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            // Records Sync and Remove steps and never fails one, since it always returns false.
            // Other steps are ignored.
            if (step != FileActions::Step::Sync && step != FileActions::Step::Remove)
                return false;
            // Paths are cleaned and made absolute, then the aside path is replaced by "aside" and
            // the root prefix is stripped. The log then reads like the table, for example "sync
            // dst/a.jpg".
            const QString path = QDir::cleanPath(QFileInfo(from).absoluteFilePath());
            QString name = path == asideName ? QStringLiteral("aside") : path;
            name.remove(0, name.startsWith(prefix) ? prefix.size() : 0);
            steps << (step == FileActions::Step::Sync ? "sync " : "remove ") + name;
            return false;
        });
        FileOpResult result = FileOpResult::OtherError;
        if (asLink)
            move ? FileActions::moveLinkTo(at("src/a.jpg"), at("dst"), true, result)
                 : FileActions::copyLinkTo(at("src/a.jpg"), at("dst"), true, result);
        else
            transfer(move, at("src/a.jpg"), at("dst"), true, result);
        QCOMPARE(result, FileOpResult::Success);
        // An exact list, so an extra sync, a missing one or a changed order all fail the test.
        QCOMPARE(steps, expected);
        QCOMPARE(names("dst"), QStringList{"a.jpg"});
        QCOMPARE(names("src"), move ? QStringList() : QStringList{"a.jpg"});
    }

    // A copy that cannot be written through to the disk removes nothing: the source of a move and
    // a file it was to replace stay as they were, and the copy goes again.
    void failedSyncRemovesNothing_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("replace");
        // There is no plain copy row: a copy under a new name removes nothing and does no sync, so
        // there is no sync to fail.
        QTest::addColumn<bool>("ofFolder"); // the sync of the folder fails, not that of the file
        for (const bool ofFolder : {false, true}) {
            const char *what = ofFolder ? "folder" : "file";
            QTest::addRow("move, %s", what) << true << false << ofFolder;
            QTest::addRow("move replacing, %s", what) << true << true << ofFolder;
            QTest::addRow("copy replacing, %s", what) << false << true << ofFolder;
        }
    }

    void failedSyncRemovesNothing()
    {
        QFETCH(bool, move);
        QFETCH(bool, replace);
        QFETCH(bool, ofFolder);
        make("src/a.jpg", "new");
        if (replace)
            make("dst/a.jpg", "old");
        else
            makeDir("dst");
        // The absolute path whose Sync step is to fail: either the folder or the new file in it.
        const QString failing = QFileInfo(at(ofFolder ? "dst" : "dst/a.jpg")).absoluteFilePath();
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            return step == FileActions::Step::Sync && QDir::cleanPath(QFileInfo(from).absoluteFilePath()) == failing;
        });
        FileOpResult result = FileOpResult::Success;
        transfer(move, at("src/a.jpg"), at("dst"), true, result);
        QCOMPARE(result, FileOpResult::OtherError);
        QCOMPARE(names("src"), QStringList{"a.jpg"});
        QCOMPARE(contents("src/a.jpg"), QByteArray("new"));
        // Without replace dst ends empty, so the copy whose sync failed was removed and not left
        // as a file that might be incomplete.
        QCOMPARE(names("dst"), replace ? QStringList{"a.jpg"} : QStringList());
        if (replace)
            QCOMPARE(contents("dst/a.jpg"), QByteArray("old"));
    }

    // A link standing at the destination is replaced as a link: the file it points to is
    // neither written through nor deleted.
    void replacingALinkKeepsItsTarget()
    {
        make("src/a.jpg", "new");
        make("elsewhere/a.jpg", "elsewhere");
        makeDir("dst");
        // The destination is a link to elsewhere/a.jpg, and the forced copy has to replace that
        // link.
        link("elsewhere/a.jpg", "dst/a.jpg");
        FileOpResult result = FileOpResult::OtherError;
        FileActions::copyFileTo(at("src/a.jpg"), at("dst"), true, result);
        QCOMPARE(result, FileOpResult::Success);
        // dst/a.jpg is now a regular file with the new content, and the file the link pointed to
        // keeps its own content.
        QVERIFY(!QFileInfo(at("dst/a.jpg")).isSymLink());
        QCOMPARE(contents("dst/a.jpg"), QByteArray("new"));
        QCOMPARE(names("dst"), QStringList{"a.jpg"});
        QCOMPARE(contents("elsewhere/a.jpg"), QByteArray("elsewhere"));
    }

    // Names near the 255-byte limit: the aside names are shortened to fit, whole characters at
    // a time, and stay apart for names that differ only at their end.
    void asideNamesFitTheNameLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << QString("b.jpg");
        // Names of up to 222 bytes leave room for "_" and the 32-character hash within 255 bytes
        // (222 + 1 + 32 = 255). At 223 bytes the aside name has to be shortened.
        QTest::newRow("222 bytes") << QString(222, 'n');
        QTest::newRow("223 bytes") << QString(223, 'n');
        QTest::newRow("240 bytes") << QString(240, 'n');
        // 251 + 4 = 255 bytes. The two-byte row is 127 * 2 + 1 = 255 bytes, and the four-byte row
        // 63 * 4 + 2 = 254 bytes, so any cut lands next to a multi-byte character.
        QTest::newRow("255 bytes") << QString(251, 'n') + ".jpg";
        QTest::newRow("255 bytes, two-byte characters") << QString(127, QChar(0xe9)) + "x";
        QTest::newRow("254 bytes, four-byte characters") << QString::fromUtf8("\xf0\x9f\x93\xb7").repeated(63) + "ab";
    }

    void asideNamesFitTheNameLimit()
    {
        QFETCH(QString, name);
        const QString folder = m_root->path() + "/";
        // Three attempt numbers, including a large one, are each checked against the byte limit.
        for (int attempt : {0, 1, 99}) {
            const QString aside = FileActions::asideName(folder + name, attempt);
            QVERIFY(aside.startsWith(folder));
            const QString asideFileName = aside.mid(folder.size());
            QVERIFY2(QFile::encodeName(asideFileName).size() <= 255, qPrintable(asideFileName));
            // No character cut in half.
            QCOMPARE(QFile::decodeName(QFile::encodeName(asideFileName)), asideFileName);
            // Writing the file proves the file system accepts the name, not just the byte count.
            QVERIFY(Fixtures::writeFile(aside, "fits"));
            // Another name with the same beginning gets another aside name.
            QString other = name;
            // Changing only the last character means a shortened aside name can stay distinct only
            // through the hash.
            other.back() = other.back() == QLatin1Char('z') ? QLatin1Char('y') : QLatin1Char('z');
            QVERIFY(FileActions::asideName(folder + other, attempt) != aside);
        }
        // A name with room to spare keeps the usual aside name.
        if (QFile::encodeName(name).size() <= 222)
            QCOMPARE(FileActions::asideName(folder + name, 0), aside(folder + name));
    }

    // Files with names of up to 255 bytes are replaced like any other, leaving nothing behind.
    void longNamesAreReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("operation");
        const QString ascii = QString(251, 'n') + ".jpg";
        const QString wide = QString(125, QChar(0xe9)) + ".jpg";
        for (const char *operation : {"rename", "copy", "move"}) {
            // 219 + 4 = 223 bytes, one more than the usual aside name allows. The 255-byte ASCII
            // name and 125 * 2 + 4 = 254 bytes of two-byte characters push the limit further.
            QTest::addRow("223 bytes, %s", operation) << QString(219, 'n') + ".jpg" << QString(operation);
            QTest::addRow("255 bytes, %s", operation) << ascii << QString(operation);
            QTest::addRow("254 bytes in two-byte characters, %s", operation) << wide << QString(operation);
        }
    }

    void longNamesAreReplaced()
    {
        QFETCH(QString, name);
        QFETCH(QString, operation);
        make("src/" + name, "new");
        make("dst/" + name, "old");
        FileOpResult result = FileOpResult::OtherError;
        if (operation == "rename") {
            // The rename row renames another file in dst onto the long name, so the same
            // replacement path runs within one folder.
            make("dst/other.jpg", "new");
            FileActions::rename(at("dst/other.jpg"), name, true, result);
        } else {
            transfer(operation == "move", at("src/" + name), at("dst"), true, result);
        }
        QCOMPARE(result, FileOpResult::Success);
        // Only the long name remains in dst, so no shortened aside file was left behind.
        QCOMPARE(names("dst"), QStringList{name});
        QCOMPARE(contents("dst/" + name), QByteArray("new"));
        QCOMPARE(names("src"), operation == "move" ? QStringList{} : QStringList{name});
    }

    // A copy has the source's exact permission bits and times (to the nanosecond), also when
    // the source is read-only and the copy is made by its unprivileged owner.
    void copyKeepsModeAndTimes_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("asUser");
        QTest::newRow("copy, read-only") << false << false << 0444 << false;
        QTest::newRow("copy, read-only, as its owner") << false << false << 0444 << true;
        QTest::newRow("forced copy, read-only, as its owner") << false << true << 0444 << true;
        QTest::newRow("copy, private") << false << false << 0600 << false;
        QTest::newRow("copy, group-readable, as its owner") << false << false << 0640 << true;
        QTest::newRow("copy, executable") << false << false << 0755 << false;
        QTest::newRow("move, read-only") << true << false << 0444 << false;
        QTest::newRow("forced move, private, as its owner") << true << true << 0600 << true;
    }

    void copyKeepsModeAndTimes()
    {
        QFETCH(bool, move);
        QFETCH(bool, replace);
        QFETCH(int, mode);
        QFETCH(bool, asUser);
        if (asUser && !ForkedChild::canSwitchUser())
            QSKIP("switching to the unprivileged user needs root");
        make("src/a.jpg", "content of a");
        if (replace)
            make("dst/a.jpg", "old");
        else
            makeDir("dst");
        if (asUser) {
            // Hands the source and the destination folder to the unprivileged user, and the
            // replaced file too when there is one, so that user owns everything the operation
            // touches.
            giveToNobody({"src", "src/a.jpg", "dst"});
            if (replace)
                giveToNobody({"dst/a.jpg"});
        }
        const QByteArray source = QFile::encodeName(at("src/a.jpg"));
        // Access time first, then modification time, each with nanoseconds, in the order utimensat
        // expects. The copy must carry both exactly.
        const timespec times[2] = {{1000000000, 123456789}, {1100000000, 987654321}};
        // The times are set before chmod, so the mode tested is the final one even when it is
        // read-only.
        QCOMPARE(utimensat(AT_FDCWD, source.constData(), times, 0), 0);
        QCOMPARE(chmod(source.constData(), mode_t(mode)), 0);
        const QString destination = at("dst");
        const QByteArray copy = QFile::encodeName(at("dst/a.jpg"));
        const auto operation = [&]() -> QByteArray {
            FileOpResult result = FileOpResult::OtherError;
            transfer(move, QString::fromUtf8(source), destination, replace, result);
            CHILD_VERIFY(result == FileOpResult::Success);
            struct stat status {};
            CHILD_VERIFY(lstat(copy.constData(), &status) == 0);
            // On a mode mismatch the mode is returned in octal, so the failure message shows which
            // bits came out.
            if ((status.st_mode & 07777) != mode_t(mode))
                return "mode " + QByteArray::number(status.st_mode & 07777, 8);
            CHILD_VERIFY(status.st_atim.tv_sec == times[0].tv_sec && status.st_atim.tv_nsec == times[0].tv_nsec);
            CHILD_VERIFY(status.st_mtim.tv_sec == times[1].tv_sec && status.st_mtim.tv_nsec == times[1].tv_nsec);
            return {};
        };
        // With asUser the checks run in a forked child as the unprivileged user; otherwise they
        // run in this process. An empty array means every check passed.
        QCOMPARE(asUser ? ForkedChild::runAs({}, operation) : operation(), QByteArray());
        QCOMPARE(names("dst"), QStringList{"a.jpg"});
        QCOMPARE(contents("dst/a.jpg"), QByteArray("content of a"));
        QCOMPARE(names("src"), move ? QStringList() : QStringList{"a.jpg"});
    }

    // A copy into a folder whose default access list lets another user read every new file
    // has the source's permission bits and nothing of that list.
    void copyTakesNoAccessFromItsFolder()
    {
        REQUIRE_TOOL(QStringLiteral("setfacl"));
        REQUIRE_TOOL(QStringLiteral("getfacl"));
        make("src/a.jpg", "content of a");
        makeDir("dst");
        QCOMPARE(chmod(QFile::encodeName(at("src/a.jpg")).constData(), 0640), 0);
        // Gives the folder a default access entry that would let that numeric user read any file
        // created inside it.
        QVERIFY(Fixtures::runTool(QStringLiteral("setfacl"), {"-d", "-m", "u:4244:r--", at("dst")}));
        FileOpResult result = FileOpResult::OtherError;
        // A plain copy without force; the source's mode is 0640.
        transfer(false, at("src/a.jpg"), at("dst"), false, result);
        QCOMPARE(result, FileOpResult::Success);
        QProcess getfacl;
        getfacl.start(QStringLiteral("getfacl"), {"--omit-header", "--numeric", "--", at("dst/a.jpg")});
        QVERIFY(getfacl.waitForFinished(Deadlines::kProcess));
        // The copy's list holds only the owner, group and other entries matching 0640, with no
        // extra user entry and no mask.
        QCOMPARE(getfacl.readAllStandardOutput().trimmed(), QByteArray("user::rw-\ngroup::r--\nother::---"));
    }

    // A FIFO or a device is never read as a source (a FIFO would wait for a writer for ever):
    // the copy fails at once and nothing changes.
    void copyRefusesSpecialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("move");
        QTest::newRow("fifo") << "fifo" << false;
        QTest::newRow("fifo, move") << "fifo" << true;
        QTest::newRow("device") << "device" << false;
    }

    void copyRefusesSpecialFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, move);
        makeDir("src");
        make("dst/a.jpg", "old");
        if (kind == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(at("src/a.jpg")).constData(), 0644), 0);
        else if (mknod(QFile::encodeName(at("src/a.jpg")).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        const QString source = at("src/a.jpg");
        const QString destination = at("dst");
        const QByteArray outcome = ForkedChild::run(
            [&]() -> QByteArray {
                FileOpResult result = FileOpResult::Success;
                transfer(move, source, destination, true, result);
                // The check runs inside ForkedChild::run. A source that is not a regular file must
                // give OtherError.
                CHILD_VERIFY(result == FileOpResult::OtherError);
                return {};
            },
            10000);
        QCOMPARE(outcome, QByteArray());
        QCOMPARE(names("dst"), QStringList{"a.jpg"});
        QCOMPARE(contents("dst/a.jpg"), QByteArray("old"));
        // The special file stays at its source and the old destination file keeps its content.
        QCOMPARE(names("src"), QStringList{"a.jpg"});
    }

    // The source of a move goes away (or is replaced) between its copy and its removal: the
    // copy, now the only complete one, stays, and the move reports the failure.
    void moveKeepsCopyWhenSourceVanishes_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("replacedSource");
        QTest::addColumn<FileOpResult>("expected");
        QTest::newRow("source deleted") << false << false << FileOpResult::SourceDoesNotExist;
        QTest::newRow("source deleted, forced") << true << false << FileOpResult::SourceDoesNotExist;
        QTest::newRow("source replaced") << false << true << FileOpResult::OtherError;
        QTest::newRow("source replaced, forced") << true << true << FileOpResult::OtherError;
    }

    void moveKeepsCopyWhenSourceVanishes()
    {
        QFETCH(bool, replace);
        QFETCH(bool, replacedSource);
        QFETCH(FileOpResult, expected);
        make("src/a.jpg", "moved");
        if (replace)
            make("dst/a.jpg", "old");
        else
            makeDir("dst");
        const QString source = QFileInfo(at("src/a.jpg")).absoluteFilePath();
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            // Reacts only to the Remove of the move's source, which comes after the copy has been
            // made.
            if (step != FileActions::Step::Remove || from != source)
                return false;
            // Someone else deletes the source just before the move removes it.
            QFile::remove(source);
            // Without a replacement, the step goes ahead on a source that is already gone, and the
            // move reports SourceDoesNotExist.
            if (!replacedSource)
                return false;
            Fixtures::writeFile(source, "another file");
            // With a replacement, the step is failed so the other file is not deleted, and the
            // move reports OtherError.
            return true;
        });
        FileOpResult result = FileOpResult::Success;
        FileActions::moveFileTo(at("src/a.jpg"), at("dst"), true, result);
        QCOMPARE(result, expected);
        QCOMPARE(names("dst"), QStringList{"a.jpg"});
        QCOMPARE(contents("dst/a.jpg"), QByteArray("moved"));
        // The copy always stays in dst with the moved content. src holds the other file only in
        // the replaced-source rows.
        QCOMPARE(names("src"), replacedSource ? QStringList{"a.jpg"} : QStringList());
        if (replacedSource)
            QCOMPARE(contents("src/a.jpg"), QByteArray("another file"));
    }

    // A copy that cannot be completed, on a full file system or in a folder the user may not
    // write, fails cleanly: the old destination file is intact under its own name and no
    // partial or temporary file is left.
    void copyFailsCleanlyWhenTheDiskIsFullOrReadOnly_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("move");
        QTest::addColumn<FileOpResult>("expected");
        // The tmpfs and limit rows expect OtherError for both copy and move. The read-only row is
        // a copy run as a user who may not write dst, and expects DestinationNotWritable.
        QTest::newRow("full tmpfs, copy") << "tmpfs" << false << FileOpResult::OtherError;
        QTest::newRow("full tmpfs, move") << "tmpfs" << true << FileOpResult::OtherError;
        QTest::newRow("file size limit, copy") << "limit" << false << FileOpResult::OtherError;
        QTest::newRow("file size limit, move") << "limit" << true << FileOpResult::OtherError;
        QTest::newRow("read-only folder, as user") << "read-only" << false << FileOpResult::DestinationNotWritable;
    }

    void copyFailsCleanlyWhenTheDiskIsFullOrReadOnly()
    {
        QFETCH(QString, condition);
        QFETCH(bool, move);
        QFETCH(FileOpResult, expected);
        if (!ForkedChild::canSwitchUser())
            QSKIP("mounting a tmpfs, limiting file sizes and switching users need root");
        // Far more than the tmpfs and the size limit allow.
        make("src/a.jpg", QByteArray(512 * 1024, 'x'));
        make("dst/a.jpg", "old");
        const QString source = at("src/a.jpg");
        const QString destination = at("dst");
        const QString old = at("dst/a.jpg");
        // Shared by all three conditions: the expected code, the old file intact, dst holding only
        // a.jpg, and the full 512 KiB source still present.
        const auto copyAndCheck = [&]() -> QByteArray {
            FileOpResult result = FileOpResult::Success;
            transfer(move, source, destination, true, result);
            CHILD_VERIFY(result == expected);
            CHILD_VERIFY(Fixtures::readFile(old) == "old");
            CHILD_VERIFY(QDir(destination).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot)
                         == QStringList{"a.jpg"});
            CHILD_VERIFY(Fixtures::readFile(source).size() == 512 * 1024);
            return {};
        };
        QByteArray outcome;
        if (condition == "tmpfs") {
            QByteArray whyNot;
            // The child is given 64 * 1024, far below the 512 KiB source. The old file is written
            // again inside the child so the destination it sees there holds one.
            outcome = ForkedChild::runOnTmpfs(
                QFile::encodeName(destination), 64 * 1024,
                [&]() -> QByteArray {
                    CHILD_VERIFY(Fixtures::writeFile(old, "old"));
                    return copyAndCheck();
                },
                whyNot);
            if (!whyNot.isEmpty())
                QSKIP(("no tmpfs here: " + whyNot).constData());
        } else if (condition == "limit") {
            outcome = ForkedChild::run([&]() -> QByteArray {
                // Writing past the limit then fails with EFBIG instead of ending the process.
                signal(SIGXFSZ, SIG_IGN);
                // A 64 KiB limit on the size of any file this child writes, against a 512 KiB
                // source.
                const rlimit limit{64 * 1024, 64 * 1024};
                CHILD_VERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
                return copyAndCheck();
            });
        } else {
            // Only the source side is handed over; dst stays owned by root, so the unprivileged
            // user cannot write into it.
            giveToNobody({"src", "src/a.jpg"});
            outcome = ForkedChild::runAs({}, copyAndCheck);
        }
        QCOMPARE(outcome, QByteArray());
    }

    // A link is copied or moved as a link: the same target text, pointing nowhere or not, and
    // what it points to is never read or moved. An existing destination is replaced only with
    // force, through the set-aside name; anything but a link is refused.
    void linksAreCopiedAsLinks_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("source"); // "link", "dangling" or "file"
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("force");
        QTest::addColumn<FileOpResult>("expected");
        for (const bool move : {false, true}) {
            const char *name = move ? "move" : "copy";
            QTest::addRow("%s a link", name) << move << "link" << false << false << FileOpResult::Success;
            QTest::addRow("%s a dangling link", name) << move << "dangling" << false << false << FileOpResult::Success;
            QTest::addRow("%s a link onto a file", name) << move << "link" << true << false << FileOpResult::DestinationFileExists;
            QTest::addRow("%s a link onto a file, forced", name) << move << "link" << true << true << FileOpResult::Success;
            // The "file" rows pass a regular file to copyLinkTo or moveLinkTo. That is refused
            // with OtherError, and nothing appears in dst.
            QTest::addRow("%s a file as a link", name) << move << "file" << false << false << FileOpResult::OtherError;
        }
    }

    void linksAreCopiedAsLinks()
    {
        QFETCH(bool, move);
        QFETCH(QString, source);
        QFETCH(bool, existing);
        QFETCH(bool, force);
        QFETCH(FileOpResult, expected);
        make("outside/data.jpg", "data");
        makeDir("src");
        if (source == "file")
            make("src/a.jpg", "file");
        else
            link(source == "link" ? "outside/data.jpg" : "nowhere", "src/a.jpg");
        if (existing)
            make("dst/a.jpg", "old");
        else
            makeDir("dst");
        FileOpResult result = FileOpResult::OtherError;
        if (move)
            FileActions::moveLinkTo(at("src/a.jpg"), at("dst"), force, result);
        else
            FileActions::copyLinkTo(at("src/a.jpg"), at("dst"), force, result);
        QCOMPARE(result, expected);
        QCOMPARE(names("outside"), QStringList{"data.jpg"});
        QCOMPARE(contents("outside/data.jpg"), QByteArray("data"));
        QCOMPARE(names("dst"), source == "file" ? QStringList() : QStringList{"a.jpg"});
        // src is empty only after a successful move. Every failed call leaves the source link or
        // file where it was.
        QCOMPARE(names("src"), move && result == FileOpResult::Success ? QStringList() : QStringList{"a.jpg"});
        if (result != FileOpResult::Success) {
            if (existing)
                QCOMPARE(contents("dst/a.jpg"), QByteArray("old"));
            return;
        }
        QVERIFY(QFileInfo(at("dst/a.jpg")).isSymLink());
        // The copied link keeps the absolute target text written by link(), whether or not the
        // target exists.
        QCOMPARE(QFile::symLinkTarget(at("dst/a.jpg")), at(source == "link" ? "outside/data.jpg" : "nowhere"));
    }

    // setAside moves a file or a link (a dangling one too) to its aside name and leaves a folder
    // or a missing name alone.
    void setAsideMovesFilesAndLinksOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("file") << "file" << true;
        QTest::newRow("dangling link") << "dangling" << true;
        QTest::newRow("link to a folder") << "folder link" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("nothing") << "nothing" << false;
    }

    void setAsideMovesFilesAndLinksOnly()
    {
        QFETCH(QString, kind);
        QFETCH(bool, setAside);
        makeDir("folder");
        if (kind == "file")
            make("x", "x");
        else if (kind == "dangling")
            link("nowhere", "x");
        else if (kind == "folder link")
            link("folder", "x");
        else if (kind == "folder")
            makeDir("x");
        // The folder-link row adds a trailing slash, which would normally resolve into the folder.
        // It must still move the link itself.
        const QString aside = FileActions::setAside(at("x") + (kind == "folder link" ? "/" : ""));
        // An empty return means nothing was set aside, for a real folder and for a missing name
        // alike.
        QCOMPARE(aside.isEmpty(), !setAside);
        if (!setAside) {
            // A folder is left under its own name, and a missing name creates nothing.
            QCOMPARE(names(), kind == "folder" ? (QStringList{"folder", "x"}) : QStringList{"folder"});
            return;
        }
        // The expected aside name is built from the path without the trailing slash, so the slash
        // does not change the name.
        QCOMPARE(aside, this->aside(QFileInfo(at("x")).absoluteFilePath()));
        QCOMPARE(names(), (QStringList{"folder", QFileInfo(aside).fileName()}));
        // The linked folder is still empty, so nothing was moved into it or through it.
        QCOMPARE(names("folder"), QStringList());
    }
};

LUMENO_TEST(FileActionsTest)
#include "fileactionstest.moc"
