#include "model/files/savedfile.h"
#include "model/files/fileactions.h"
#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/testregistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using Outcome = SavedFile::Outcome;
using Moment = SavedFile::Moment;
using Step = SavedFile::Step;

constexpr int kNobody = int(ForkedChild::kNobody);
// A group the unprivileged user is given as a supplementary group.
constexpr int kGroup = 4242;

// Each of a different length, so that a file holding one never passes for holding another.
const QByteArray kOld = "the photo as it was";
const QByteArray kNew = "the photo as this save writes it";
const QByteArray kTheirs = "what another program wrote there instead";

QByteArray outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Written:
        return "Written";
    case Outcome::Failed:
        return "Failed";
    case Outcome::LeftAlone:
        return "LeftAlone";
    case Outcome::BackupKept:
        return "BackupKept";
    }
    return "?";
}

QByteArray reasonName(SaveFailure::Reason reason)
{
    using Reason = SaveFailure::Reason;
    switch (reason) {
    case Reason::Unknown:
        return "Unknown";
    case Reason::DiskFull:
        return "DiskFull";
    case Reason::TooLarge:
        return "TooLarge";
    case Reason::ReadOnlyFolder:
        return "ReadOnlyFolder";
    case Reason::NotPermitted:
        return "NotPermitted";
    case Reason::NotAFile:
        return "NotAFile";
    case Reason::UnwritableFormat:
        return "UnwritableFormat";
    case Reason::NoBackupName:
        return "NoBackupName";
    }
    return "?";
}

// The access list of a file as getfacl prints it, by numbers and without the header that names
// the file; empty when it cannot be read.
QByteArray accessOf(const QString &path)
{
    QProcess getfacl;
    getfacl.start(QStringLiteral("getfacl"), {"--omit-header", "--numeric", "--", path});
    if (!getfacl.waitForFinished(Deadlines::kProcess) || getfacl.exitCode() != 0)
        return {};
    return getfacl.readAllStandardOutput().trimmed();
}

bool setAccess(const QStringList &arguments)
{
    return Fixtures::runTool(QStringLiteral("setfacl"), arguments);
}

ino_t inodeOf(const QString &path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Random bytes: a file that does not compress.
QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

// What the save of a file does to the disk: what it writes and how, what it refuses, and that
// whatever another program does to the file meanwhile is never undone.
class SavedFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    QStringList entries(const QString &folder = {}) const
    {
        return QDir(folder.isEmpty() ? m_dir->path() : folder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // What another program does to the file at target: "written" (in place), "renamed over",
    // "removed", "made" (a new file where none stood).
    bool otherProgram(const QString &event, const QString &target) const
    {
        const QByteArray name = QFile::encodeName(target);
        if (event == "written" || event == "made")
            return Fixtures::writeFile(target, kTheirs);
        if (event == "renamed over") {
            const QString aside = path("theirs.tmp");
            return Fixtures::writeFile(aside, kTheirs)
                && ::rename(QFile::encodeName(aside).constData(), name.constData()) == 0;
        }
        if (event == "removed")
            return ::unlink(name.constData()) == 0;
        return event.isEmpty();
    }

    // Gives the folder to the group that the unprivileged user of the tests belongs to.
    bool shareFolderWithGroup(const QString &folder) const
    {
        const QByteArray name = QFile::encodeName(folder);
        return chown(name.constData(), 0, kGroup) == 0 && chmod(name.constData(), 0775) == 0;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(Fixtures::writeFile(path("photo.jpg"), kOld));
    }

    void cleanup()
    {
        SavedFile::setHook({});
        SavedFile::setFailureInjector({});
    }

    void backupName()
    {
        const QString dest = QStringLiteral("C:/a/b.jpg");
        const QString digits = QString::fromLatin1(QCryptographicHash::hash("C:/a/b.jpg", QCryptographicHash::Md5).toHex());
        QCOMPARE(digits.size(), 32);
        QCOMPARE(SavedFile::backupPathFor(dest), dest + "_" + digits);
    }

    void backupNameAvoidsLeftovers()
    {
        const QString dest = path("photo.jpg");
        const QString usual = SavedFile::backupPathFor(dest);
        QVERIFY(Fixtures::writeFile(usual, "left by an interrupted save"));
        QVERIFY(QDir().mkdir(usual + "_1"));
        QCOMPARE(SavedFile::backupPathFor(dest), usual + "_2");
    }

    // Every outcome of a write, for a file replaced by a new one (one link, this user can give
    // the new file everything) and for one written over in place (two links; another user's
    // file, whose owner this user cannot give). Another program that writes to the file,
    // renames another over it or removes it, once the backup is made or at the last moment
    // before the save would replace it or write into it, finds its result standing: nothing of
    // the save is put back, and nothing is left beside it.
    void outcomes_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("moment"); // of the event; -1 for none
        QTest::addColumn<QString>("failure"); // "write", "write and put back", or none
        QTest::addColumn<int>("outcome");
        // "old", "new", "theirs", "none", or "unflushed": the new content, written over the file's
        // start by a write that then failed (the flush), which is all a failed write in place leaves.
        QTest::addColumn<QByteArray>("onDisk");
        const int backupMade = int(Moment::BackupMade);
        const int beforeCommit = int(Moment::BeforeCommit);
        for (const QString layout : {"one link", "two links", "another user's file"}) {
            const QByteArray name = layout.toUtf8() + ": ";
            const bool inPlace = layout != "one link";
            QTest::newRow(name + "written") << layout << "" << -1 << "" << int(Outcome::Written) << QByteArray("new");
            QTest::newRow(name + "write fails") << layout << "" << -1 << "write" << int(Outcome::Failed)
                                                << QByteArray("old");
            // A new file that never replaced the old one leaves nothing to put back.
            QTest::newRow(name + "write and restore fail")
                << layout << "" << -1 << "write and put back"
                << int(inPlace ? Outcome::BackupKept : Outcome::Failed)
                << QByteArray(inPlace ? "unflushed" : "old");
            for (const int moment : {backupMade, beforeCommit}) {
                const QByteArray when = moment == backupMade ? " after the backup" : " at the last moment";
                for (const QString event : {"written", "renamed over", "removed"}) {
                    QTest::newRow(name + event.toUtf8() + when)
                        << layout << event << moment << "" << int(Outcome::LeftAlone)
                        << QByteArray(event == "removed" ? "none" : "theirs");
                }
            }
        }
    }
    void outcomes()
    {
        QFETCH(QString, layout);
        QFETCH(QString, event);
        QFETCH(int, moment);
        QFETCH(QString, failure);
        QFETCH(int, outcome);
        QFETCH(QByteArray, onDisk);
        const bool asUser = layout == "another user's file";
        if (asUser && !ForkedChild::canSwitchUser())
            QSKIP("giving files to other users needs root");
        const QString dest = path("photo.jpg");
        const QString second = path("second link.jpg");
        if (layout == "two links")
            QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(second).constData()), 0);
        if (asUser) {
            QVERIFY(shareFolderWithGroup(m_dir->path()));
            QCOMPARE(chown(QFile::encodeName(dest).constData(), 0, kGroup), 0);
            QCOMPARE(chmod(QFile::encodeName(dest).constData(), 0660), 0);
        }
        const ino_t inode = inodeOf(dest);
        const QString backup = SavedFile::backupPathFor(dest);
        const QStringList before = entries();

        int calls = 0;
        SavedFile::setHook([&](Moment at, const QString &target) {
            if (int(at) == moment && calls++ == 0)
                QVERIFY(otherProgram(event, target));
        });
        SavedFile::setFailureInjector([&](Step step, const QString &) {
            return (step == Step::Write && failure.startsWith("write"))
                || (step == Step::PutBack && failure.endsWith("put back"));
        });
        const auto save = [&]() -> QByteArray {
            const Outcome got = SavedFile(dest).write(kNew);
            return got == Outcome(outcome) ? QByteArray() : "outcome " + outcomeName(got);
        };
        QCOMPARE(asUser ? ForkedChild::runAs({kNobody, kNobody, {gid_t(kGroup)}}, save) : save(), QByteArray());

        const QByteArray expected = onDisk == "old" ? kOld
                                    : onDisk == "new" || onDisk == "unflushed" ? kNew
                                    : onDisk == "theirs" ? kTheirs
                                                         : QByteArray();
        QCOMPARE(QFileInfo::exists(dest), onDisk != "none");
        QCOMPARE(Fixtures::readFile(dest), expected);
        // The file written in place, or left, is the same file; a replaced one is a new file.
        if (onDisk == "old" || onDisk == "unflushed" || (onDisk == "new" && layout != "one link"))
            QCOMPARE(inodeOf(dest), inode);
        if (onDisk == "new" && layout == "one link")
            QVERIFY(inodeOf(dest) != inode);
        if (layout == "two links") {
            // The other name of the file holds whatever the file the save wrote holds.
            const bool sameFile = onDisk != "none" && event != "renamed over";
            QCOMPARE(Fixtures::readFile(second), sameFile ? expected : kOld);
        }
        QStringList left = before;
        if (onDisk == "none")
            left.removeOne("photo.jpg");
        if (outcome == int(Outcome::BackupKept)) {
            QCOMPARE(Fixtures::readFile(backup), kOld);
            left << QFileInfo(backup).fileName();
            left.sort();
        }
        QCOMPARE(entries(), left);
    }

    // A file written in pieces (a photo's new head, then what followed its picture as it was
    // read) is the pieces one after another, empty ones included, with the guarantees of a file
    // written whole: a new file, a file replaced by a new one, a file written over in place
    // that stays the same file for each of its names, and a write that fails leaves it as it was.
    void piecesAreWrittenInOrder_data()
    {
        QTest::addColumn<QString>("layout"); // "new name", "one link" or "two links"
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("a new file") << "new name" << false;
        QTest::newRow("replaced") << "one link" << false;
        QTest::newRow("written in place") << "two links" << false;
        QTest::newRow("replacement fails") << "one link" << true;
        QTest::newRow("write in place fails") << "two links" << true;
    }
    void piecesAreWrittenInOrder()
    {
        QFETCH(QString, layout);
        QFETCH(bool, writeFails);
        const QString dest = path(layout == "new name" ? "new.jpg" : "photo.jpg");
        const QString second = path("second link.jpg");
        if (layout == "two links")
            QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(second).constData()), 0);
        const ino_t inode = inodeOf(dest);
        const QStringList before = entries();
        SavedFile::setFailureInjector([&](Step step, const QString &) { return writeFails && step == Step::Write; });
        // Large enough that each piece takes writes of its own.
        const QByteArray tail = noise(3 << 20);
        const QByteArrayList pieces {"the photo as ", QByteArray(), "this save writes it", tail};

        QCOMPARE(outcomeName(SavedFile(dest).write(pieces)), outcomeName(writeFails ? Outcome::Failed : Outcome::Written));
        QVERIFY(Fixtures::readFile(dest) == (writeFails ? kOld : pieces.join()));
        if (layout == "two links") {
            QCOMPARE(inodeOf(dest), inode);
            QVERIFY(Fixtures::readFile(second) == Fixtures::readFile(dest));
        }
        QStringList expected = before;
        if (layout == "new name" && !writeFails) {
            expected << "new.jpg";
            expected.sort();
        }
        QCOMPARE(entries(), expected);
    }

    // The file written is the one the user agreed to write over, as it was then: one changed,
    // replaced or removed since (even before the save began), a link that leads elsewhere now,
    // or a file where none stood when the user agreed, is left alone before any backup is made.
    void approvalDecides_data()
    {
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QString>("event"); // after the approval
        QTest::addColumn<int>("moment");    // -1: before the save begins
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("onDisk");
        const int beforeCommit = int(Moment::BeforeCommit);
        QTest::newRow("unchanged") << "photo.jpg" << "" << -1 << int(Outcome::Written) << kNew;
        QTest::newRow("written") << "photo.jpg" << "written" << -1 << int(Outcome::LeftAlone) << kTheirs;
        QTest::newRow("renamed over") << "photo.jpg" << "renamed over" << -1 << int(Outcome::LeftAlone) << kTheirs;
        QTest::newRow("removed") << "photo.jpg" << "removed" << -1 << int(Outcome::LeftAlone) << QByteArray();
        QTest::newRow("link now leads elsewhere") << "link.jpg" << "relinked" << -1 << int(Outcome::LeftAlone)
                                                  << kOld;
        QTest::newRow("no file, still none") << "new.jpg" << "" << -1 << int(Outcome::Written) << kNew;
        QTest::newRow("no file, one made since") << "new.jpg" << "made" << -1 << int(Outcome::LeftAlone)
                                                 << kTheirs;
        QTest::newRow("no file, one made at the last moment")
            << "new.jpg" << "made" << beforeCommit << int(Outcome::LeftAlone) << kTheirs;
    }
    void approvalDecides()
    {
        QFETCH(QString, dest);
        QFETCH(QString, event);
        QFETCH(int, moment);
        QFETCH(int, outcome);
        QFETCH(QByteArray, onDisk);
        QVERIFY(QFile::link(path("photo.jpg"), path("link.jpg")));
        QVERIFY(Fixtures::writeFile(path("elsewhere.jpg"), kOld));
        const QString destPath = path(dest);
        const FileIdentity approved = FileIdentity::of(destPath);
        QCOMPARE(approved.isValid(), dest != "new.jpg");
        const auto act = [&](const QString &target) {
            if (event == "relinked") {
                QVERIFY(QFile::remove(target));
                QVERIFY(QFile::link(path("elsewhere.jpg"), target));
            } else {
                QVERIFY(otherProgram(event, target));
            }
        };
        if (moment < 0)
            act(destPath);
        QList<Moment> reached;
        SavedFile::setHook([&](Moment at, const QString &) {
            reached << at;
            if (int(at) == moment)
                act(destPath);
        });
        const QStringList before = entries();

        SavedFile file(destPath, approved);
        QCOMPARE(outcomeName(file.write(kNew)), outcomeName(Outcome(outcome)));

        QCOMPARE(Fixtures::readFile(destPath), onDisk);
        QCOMPARE(QFileInfo(path("link.jpg")).isSymLink(), true);
        // Neither the file the link led to nor the one it leads to now is written.
        if (event == "relinked")
            QCOMPARE(Fixtures::readFile(path("photo.jpg")), kOld);
        QCOMPARE(Fixtures::readFile(path("elsewhere.jpg")), kOld);
        QStringList names = before;
        if (!names.contains(dest) && !onDisk.isEmpty()) {
            names << dest;
            names.sort();
        }
        QCOMPARE(entries(), names);
        // A file left alone at once is not even copied.
        if (outcome == int(Outcome::LeftAlone) && moment < 0)
            QCOMPARE(reached, QList<Moment>());
    }

    // A writer that writes the file by its name: what it damaged is put back from the backup,
    // into the same file; what it put in the file's place is not known to be ours to replace,
    // and the backup stays.
    void writerFailures_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("writes") << "writes" << int(Outcome::Written) << kNew;
        QTest::newRow("fails without writing") << "fails" << int(Outcome::Failed) << kOld;
        QTest::newRow("writes half and fails") << "half" << int(Outcome::Failed) << kOld;
        QTest::newRow("puts a folder in its place and fails") << "folder" << int(Outcome::BackupKept) << QByteArray();
    }
    void writerFailures()
    {
        QFETCH(QString, writer);
        QFETCH(int, outcome);
        QFETCH(QByteArray, onDisk);
        const QString dest = path("photo.jpg");
        const ino_t inode = inodeOf(dest);
        const QString backup = SavedFile::backupPathFor(dest);
        SavedFile file(dest);
        bool wrote = true;
        const Outcome got = file.writeWith([&](const QString &target) {
            if (writer == "writes" || writer == "half")
                wrote = Fixtures::writeFile(target, writer == "half" ? kNew.left(5) : kNew);
            else if (writer == "folder")
                wrote = QFile::remove(target) && QDir().mkdir(target);
            return wrote && writer == "writes";
        });
        QVERIFY(wrote);
        QCOMPARE(outcomeName(got), outcomeName(Outcome(outcome)));
        QCOMPARE(Fixtures::readFile(dest), onDisk);
        if (got == Outcome::BackupKept) {
            QCOMPARE(file.backupPath(), backup);
            QCOMPARE(Fixtures::readFile(backup), kOld);
            QCOMPARE(entries(), (QStringList{"photo.jpg", QFileInfo(backup).fileName()}));
        } else {
            QCOMPARE(inodeOf(dest), inode);
            QVERIFY(file.backupPath().isEmpty());
            QCOMPARE(entries(), QStringList{"photo.jpg"});
        }
    }

    // A file written over keeps its owner, group, mode, extended attributes and links. A file
    // this user can make again exactly is replaced by a new one; one with other links, or one
    // whose owner this user cannot give a new file, is written over in place and keeps its inode.
    void keepsOwnerGroupModeAndLinks_data()
    {
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("another user's file") << kNobody << kNobody << 0644 << false << false << false;
        QTest::newRow("group-shared") << kNobody << kGroup << 0660 << false << false << false;
        QTest::newRow("read-only") << 0 << 0 << 0444 << false << false << false;
        QTest::newRow("private, set-group bit") << 0 << kGroup << 02600 << false << false << false;
        QTest::newRow("two links") << kNobody << kGroup << 0640 << true << false << true;
        QTest::newRow("as user, own file") << kNobody << kGroup << 0640 << false << true << false;
        QTest::newRow("as user, own file with two links") << kNobody << kNobody << 0600 << true << true << true;
        QTest::newRow("as user, another user's group-writable file") << 0 << kGroup << 0660 << false << true << true;
    }
    void keepsOwnerGroupModeAndLinks()
    {
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(int, mode);
        QFETCH(bool, hardLink);
        QFETCH(bool, asUser);
        QFETCH(bool, inPlace);
        if (!ForkedChild::canSwitchUser())
            QSKIP("giving files to other users needs root");
        const QString destPath = path("photo.jpg");
        const QByteArray dest = QFile::encodeName(destPath);
        QCOMPARE(chown(dest.constData(), uid_t(owner), gid_t(group)), 0);
        QCOMPARE(chmod(dest.constData(), mode_t(mode)), 0);
        if (hardLink)
            QCOMPARE(link(dest.constData(), QFile::encodeName(path("other link.jpg")).constData()), 0);
        QVERIFY(shareFolderWithGroup(m_dir->path()));
        // An extended attribute (a tag, an access list) stays with the file too, where the file
        // system has them.
        const QByteArray tag = "kept";
        const bool tagged = setxattr(dest.constData(), "user.lumeno.test", tag.constData(), tag.size(), 0) == 0;
        struct stat before {};
        QCOMPARE(lstat(dest.constData(), &before), 0);
        const QStringList namesBefore = entries();

        const auto save = [&]() -> QByteArray {
            CHILD_VERIFY(SavedFile(destPath).write(kNew) == Outcome::Written);
            return {};
        };
        QCOMPARE(asUser ? ForkedChild::runAs({kNobody, kNobody, {gid_t(kGroup)}}, save) : save(), QByteArray());

        struct stat after {};
        QCOMPARE(lstat(dest.constData(), &after), 0);
        QCOMPARE(int(after.st_uid), owner);
        QCOMPARE(int(after.st_gid), group);
        QCOMPARE(int(after.st_mode & 07777), mode);
        QCOMPARE(after.st_ino == before.st_ino, inPlace);
        if (tagged) {
            QByteArray value(16, '\0');
            const ssize_t length = getxattr(dest.constData(), "user.lumeno.test", value.data(), value.size());
            QCOMPARE(value.left(qMax<ssize_t>(length, 0)), tag);
        }
        QCOMPARE(int(after.st_nlink), hardLink ? 2 : 1);
        QCOMPARE(Fixtures::readFile(destPath), kNew);
        if (hardLink)
            QCOMPARE(Fixtures::readFile(path("other link.jpg")), kNew);
        QCOMPARE(entries(), namesBefore);
    }

    // Saving to a link saves the file it leads to: the link stays a link, the file keeps its
    // place and mode, and nothing is left beside either.
    void savesThroughLink_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("linkText");
        QTest::newRow("same folder") << "photo.jpg" << "photo.jpg";
        QTest::newRow("other folder") << "sub/real.jpg" << "sub/real.jpg";
        QTest::newRow("absolute, through a second link") << "sub/real.jpg" << "";
    }
    void savesThroughLink()
    {
        QFETCH(QString, target);
        QFETCH(QString, linkText);
        if (target != "photo.jpg") {
            QVERIFY(QDir().mkdir(path("sub")));
            QVERIFY(Fixtures::writeFile(path(target), kOld));
        }
        QCOMPARE(chmod(QFile::encodeName(path(target)).constData(), 0640), 0);
        if (linkText.isEmpty()) {
            QVERIFY(QFile::link(path(target), path("middle.jpg")));
            linkText = "middle.jpg";
        }
        QCOMPARE(symlink(QFile::encodeName(linkText).constData(), QFile::encodeName(path("link.jpg")).constData()), 0);
        const QStringList before = entries();
        const QStringList beforeSub = entries(path("sub"));

        QCOMPARE(outcomeName(SavedFile(path("link.jpg")).write(kNew)), outcomeName(Outcome::Written));
        QVERIFY(QFileInfo(path("link.jpg")).isSymLink());
        QCOMPARE(QFile::symLinkTarget(path("link.jpg")), QFileInfo(path(linkText)).absoluteFilePath());
        QCOMPARE(Fixtures::readFile(path(target)), kNew);
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(path(target)).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0640);
        QCOMPARE(entries(), before);
        QCOMPARE(entries(path("sub")), beforeSub);
    }

    // Only a regular file or a free name is written. A FIFO (whose copy would wait for a writer
    // for ever), a device, a folder, or a link to one of them or to nothing is refused at once,
    // and nothing changes.
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a fifo") << "link to fifo";
        QTest::newRow("link to a device") << "link to device";
        QTest::newRow("link to nothing") << "dangling link";
    }
    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        const QString destPath = path("out.png");
        const QByteArray dest = QFile::encodeName(destPath);
        if (kind == "fifo") {
            QCOMPARE(mkfifo(dest.constData(), 0644), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(destPath));
        } else if (kind == "link to fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path("fifo")).constData(), 0644), 0);
            QVERIFY(QFile::link(path("fifo"), destPath));
        } else if (kind == "link to device") {
            // A device of the test's own, never a system one: a save that followed the link
            // would replace it.
            if (mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
            QVERIFY(QFile::link(path("null"), destPath));
        } else {
            QVERIFY(QFile::link(path("missing/new.png"), destPath));
        }
        const QStringList before = entries();
        const QByteArray outcome = ForkedChild::run(
            [&]() -> QByteArray {
                const Outcome got = SavedFile(destPath).write(kNew);
                return got == Outcome::Failed ? QByteArray() : "outcome " + outcomeName(got);
            },
            10000);
        QCOMPARE(outcome, QByteArray());
        QCOMPARE(entries(), before);
        QVERIFY(!QFileInfo::exists(path("missing")));
        QCOMPARE(QFileInfo(destPath).isSymLink(), kind.startsWith("link") || kind == "dangling link");
    }

    // A write that cannot be completed (a full file system, a file size limit, a folder the
    // user may not write, a read-only file) fails cleanly: the file is intact and nothing is
    // left beside it.
    void failsCleanly_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<bool>("inPieces"); // the file written as pieces, which fail part of the way
        QTest::newRow("full tmpfs") << "tmpfs" << false << false;
        QTest::newRow("full tmpfs, written in place") << "tmpfs" << true << false;
        QTest::newRow("file size limit") << "limit" << false << false;
        QTest::newRow("file size limit, written in place") << "limit" << true << false;
        QTest::newRow("read-only folder, as user") << "read-only folder" << false << false;
        QTest::newRow("read-only file, as its owner") << "read-only file" << false << false;
        QTest::newRow("full tmpfs, in pieces") << "tmpfs" << false << true;
        QTest::newRow("file size limit, written in place in pieces") << "limit" << true << true;
    }
    void failsCleanly()
    {
        QFETCH(QString, condition);
        QFETCH(bool, hardLink);
        QFETCH(bool, inPieces);
        if (!ForkedChild::canSwitchUser())
            QSKIP("mounting a tmpfs, limiting file sizes and switching users need root");
        QVERIFY(QDir().mkdir(path("folder")));
        const QString dest = path("folder/photo.jpg");
        const QString second = path("folder/second link.jpg");
        const QByteArray original = noise(12 * 1024);
        // Far more than the tmpfs and the size limit allow.
        const QByteArray bytes = noise(256 * 1024);

        const auto setUp = [&]() -> QByteArray {
            CHILD_VERIFY(Fixtures::writeFile(dest, original));
            if (hardLink)
                CHILD_VERIFY(link(QFile::encodeName(dest).constData(), QFile::encodeName(second).constData()) == 0);
            return {};
        };
        const auto saveAndCheck = [&]() -> QByteArray {
            // The first piece fits; the second does not.
            const Outcome got = inPieces ? SavedFile(dest).write(QByteArrayList {bytes.left(16 * 1024), bytes.mid(16 * 1024)})
                                         : SavedFile(dest).write(bytes);
            if (got != Outcome::Failed)
                return "outcome " + outcomeName(got);
            CHILD_VERIFY(Fixtures::readFile(dest) == original);
            const QStringList left = entries(path("folder"));
            if (left != (hardLink ? QStringList{"photo.jpg", "second link.jpg"} : QStringList{"photo.jpg"}))
                return "left in the folder: " + left.join(", ").toUtf8();
            return {};
        };
        QByteArray outcome;
        if (condition == "tmpfs") {
            QByteArray whyNot;
            outcome = ForkedChild::runOnTmpfs(
                QFile::encodeName(path("folder")), 64 * 1024,
                [&]() -> QByteArray {
                    const QByteArray failed = setUp();
                    return failed.isEmpty() ? saveAndCheck() : failed;
                },
                whyNot);
            if (!whyNot.isEmpty())
                QSKIP(("no tmpfs here: " + whyNot).constData());
        } else if (condition == "limit") {
            QCOMPARE(setUp(), QByteArray());
            outcome = ForkedChild::run([&]() -> QByteArray {
                // Writing past the limit then fails with EFBIG instead of ending the process.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{64 * 1024, 64 * 1024};
                CHILD_VERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
                return saveAndCheck();
            });
        } else {
            QCOMPARE(setUp(), QByteArray());
            QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
            const QByteArray file = QFile::encodeName(dest);
            QCOMPARE(chown(file.constData(), kNobody, kNobody), 0);
            if (condition == "read-only file") {
                QCOMPARE(chmod(file.constData(), 0444), 0);
                QCOMPARE(chown(QFile::encodeName(path("folder")).constData(), kNobody, kNobody), 0);
            }
            outcome = ForkedChild::runAs({}, saveAndCheck);
        }
        QCOMPARE(outcome, QByteArray());
    }

    // A copy left by an earlier, interrupted save may be the only one: a save beside it, whether
    // it succeeds or fails, never touches it.
    void leftoverBackupIsNeverTouched_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("replaced") << false << false;
        QTest::newRow("replacement fails") << false << true;
        QTest::newRow("written in place") << true << false;
        QTest::newRow("write in place fails") << true << true;
    }
    void leftoverBackupIsNeverTouched()
    {
        QFETCH(bool, inPlace);
        QFETCH(bool, writeFails);
        const QString dest = path("photo.jpg");
        if (inPlace)
            QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(path("second link.jpg")).constData()), 0);
        const QString leftover = SavedFile::backupPathFor(dest);
        const QByteArray leftoverContent = "copy kept by an earlier, interrupted save";
        QVERIFY(Fixtures::writeFile(leftover, leftoverContent));
        const QStringList before = entries();
        SavedFile::setFailureInjector([&](Step step, const QString &) { return writeFails && step == Step::Write; });

        QCOMPARE(outcomeName(SavedFile(dest).write(kNew)), outcomeName(writeFails ? Outcome::Failed : Outcome::Written));
        QCOMPARE(Fixtures::readFile(leftover), leftoverContent);
        QCOMPARE(Fixtures::readFile(dest), writeFails ? kOld : kNew);
        QCOMPARE(entries(), before);
    }

    // A folder whose default access list lets another user read every new file: a save there
    // gives neither the saved file nor the copy made beside it anything of that list. Each
    // carries exactly the access of the file it stands for (its own list, or none), whether the
    // file is replaced, written in place, or left empty with the copy kept; a copy this user
    // cannot give the file's owner is its maker's alone.
    void accessIsExactlyTheOriginals_data()
    {
        QTest::addColumn<QString>("layout"); // "one link", "two links" or "another user's file"
        QTest::addColumn<bool>("ownList");   // the file has an access list of its own
        QTest::addColumn<bool>("copyKept");  // the write in place and the restore fail
        QTest::newRow("replaced") << "one link" << false << false;
        QTest::newRow("replaced, with its own list") << "one link" << true << false;
        QTest::newRow("written in place") << "two links" << false << false;
        QTest::newRow("written in place, with its own list") << "two links" << true << false;
        QTest::newRow("written in place, copy kept") << "two links" << false << true;
        QTest::newRow("as user, another user's file") << "another user's file" << false << false;
    }
    void accessIsExactlyTheOriginals()
    {
        QFETCH(QString, layout);
        QFETCH(bool, ownList);
        QFETCH(bool, copyKept);
        REQUIRE_TOOL(QStringLiteral("setfacl"));
        REQUIRE_TOOL(QStringLiteral("getfacl"));
        const bool asUser = layout == "another user's file";
        if (asUser && !ForkedChild::canSwitchUser())
            QSKIP("giving files to other users needs root");
        const QString folder = path("shared");
        QVERIFY(QDir().mkdir(folder));
        const QString dest = folder + "/photo.jpg";
        QVERIFY(Fixtures::writeFile(dest, kOld));
        const QByteArray file = QFile::encodeName(dest);
        QVERIFY(shareFolderWithGroup(m_dir->path()));
        if (asUser) {
            QVERIFY(shareFolderWithGroup(folder));
            QCOMPARE(chown(file.constData(), 0, kGroup), 0);
            QCOMPARE(chmod(file.constData(), 0660), 0);
        } else {
            QCOMPARE(chmod(file.constData(), 0640), 0);
        }
        if (ownList)
            QVERIFY(setAccess({"-m", "u:4243:rw-", dest}));
        if (layout == "two links")
            QCOMPARE(::link(file.constData(), QFile::encodeName(folder + "/second.jpg").constData()), 0);
        QVERIFY(setAccess({"-d", "-m", "u:4244:r--", folder}));
        // The list is in force: a new file gets the entry.
        QVERIFY(Fixtures::writeFile(path("shared/new.jpg"), kOld));
        QVERIFY(accessOf(path("shared/new.jpg")).contains("user:4244:r--"));
        QVERIFY(QFile::remove(path("shared/new.jpg")));
        const QByteArray original = accessOf(dest);
        QVERIFY(!original.isEmpty());
        QVERIFY(!original.contains("4244"));
        const QString backup = SavedFile::backupPathFor(dest);
        // The copy goes again once the save is done: a second name keeps it for a look.
        const QString copy = path("copy seen");

        const auto save = [&]() -> QByteArray {
            SavedFile::setHook([&](Moment at, const QString &) {
                if (at == Moment::BeforeCommit)
                    ::link(QFile::encodeName(backup).constData(), QFile::encodeName(copy).constData());
            });
            SavedFile::setFailureInjector([&](Step step, const QString &) { return copyKept && step != Step::Sync; });
            const Outcome got = SavedFile(dest).write(kNew);
            const Outcome expected = copyKept ? Outcome::BackupKept : Outcome::Written;
            return got == expected ? QByteArray() : "outcome " + outcomeName(got);
        };
        QCOMPARE(asUser ? ForkedChild::runAs({kNobody, kNobody, {gid_t(kGroup)}}, save) : save(), QByteArray());

        // A write in place that failed left what it wrote, not known to be on the disk.
        QCOMPARE(Fixtures::readFile(dest), kNew);
        QCOMPARE(accessOf(dest), original);
        QCOMPARE(Fixtures::readFile(copy), kOld);
        QCOMPARE(accessOf(copy), asUser ? QByteArray("user::rw-\ngroup::---\nother::---") : original);
        QCOMPARE(QFileInfo::exists(backup), copyKept);
    }

    // The identity a save gives is that of the file it wrote, whatever the path leads to after
    // it: another program that writes to the file, or renames another over it, right after the
    // save put it in place, made a change that is not the save's.
    void writtenIdentityIsTheFileWritten_data()
    {
        QTest::addColumn<QString>("dest");
        QTest::addColumn<bool>("twoLinks");
        QTest::addColumn<QString>("event"); // at Committed
        for (const QString event : {"", "written", "renamed over"}) {
            const QByteArray then = event.isEmpty() ? "" : ", then " + event.toUtf8();
            QTest::newRow("replaced" + then) << "photo.jpg" << false << event;
            QTest::newRow("written in place" + then) << "photo.jpg" << true << event;
            QTest::newRow("new file" + then) << "new.jpg" << false << event;
        }
    }
    void writtenIdentityIsTheFileWritten()
    {
        QFETCH(QString, dest);
        QFETCH(bool, twoLinks);
        QFETCH(QString, event);
        const QString destPath = path(dest);
        if (twoLinks)
            QCOMPARE(::link(QFile::encodeName(destPath).constData(), QFile::encodeName(path("second.jpg")).constData()), 0);
        int calls = 0;
        SavedFile::setHook([&](Moment at, const QString &target) {
            if (at == Moment::Committed && calls++ == 0)
                QVERIFY(otherProgram(event, target));
        });
        SavedFile file(destPath);
        QCOMPARE(outcomeName(file.write(kNew)), outcomeName(Outcome::Written));
        QCOMPARE(calls, 1);
        const FileIdentity written = file.writtenIdentity();
        QVERIFY(written.isValid());
        QCOMPARE(written.size(), qint64(kNew.size()));
        QCOMPARE(written.sameAs(FileIdentity::of(destPath)), event.isEmpty());
    }

    // A save killed while it writes leaves its copy beside the file: the only good one where it
    // was writing the file in place (both names of the file are empty then), a spare one where
    // its new file had not yet taken the file's place. The copy is found among the folder's
    // names; the unfinished new file is not, nor what merely looks like a copy.
    void interruptedSaveLeavesACopyThatIsFound_data()
    {
        QTest::addColumn<bool>("twoLinks");
        QTest::newRow("killed while writing in place") << true;
        QTest::newRow("killed while writing the new file") << false;
    }
    void interruptedSaveLeavesACopyThatIsFound()
    {
        QFETCH(bool, twoLinks);
        const QString dest = path("photo.jpg");
        const QString second = path("second link.jpg");
        if (twoLinks)
            QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(second).constData()), 0);
        const QString backup = SavedFile::backupPathFor(dest);
        // The hash of another path, and a folder under a copy's name.
        QVERIFY(Fixtures::writeFile(path("notes.txt_") + FileActions::pathHash(path("other.txt")), kTheirs));
        QVERIFY(QDir().mkdir(FileActions::asideName(dest, 3)));

        const QByteArray ended = ForkedChild::run([&]() -> QByteArray {
            SavedFile::setFailureInjector([](Step step, const QString &) {
                if (step == Step::Write)
                    raise(SIGKILL);
                return false;
            });
            SavedFile(dest).write(kNew);
            return "the save was not killed";
        });
        QCOMPARE(ended, QByteArray("the child ended by signal 9"));

        // Killed as its write in place was flushed: both names lead to what it wrote, which may
        // not be on the disk; the copy holds the content the file had.
        QCOMPARE(Fixtures::readFile(dest), twoLinks ? kNew : kOld);
        if (twoLinks)
            QCOMPARE(Fixtures::readFile(second), kNew);
        QCOMPARE(Fixtures::readFile(backup), kOld);
        QCOMPARE(SavedFile::keptCopiesIn(m_dir->path()), QStringList{backup});
        // The new file that never took the file's place is named apart from the copy.
        const QStringList unfinished = SavedFile::leftIn(m_dir->path()).unfinished;
        QCOMPARE(unfinished.size(), twoLinks ? 0 : 1);
        if (!twoLinks)
            QVERIFY2(unfinished.front().startsWith(dest + ".part-"), qPrintable(unfinished.front()));
    }

    // A copy is known by its name: the hash in it is that of the path of a file of the folder,
    // however the folder is spelled when it is opened, whether that file is still there, and
    // where a long name was cut short to make room; or its file stands beside it, saved under
    // another path of the folder (renamed since, or reached through a link). A name with a line
    // break is read as any other.
    void keptCopiesAreFoundByTheirNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<bool>("throughLink"); // the folder opened through a link to it
        QTest::addColumn<QString>("savedIn");  // the folder's path when the copy was made; empty: as now
        const QString longName = QString(240, QLatin1Char('l')) + ".jpg";
        QTest::newRow("beside its file") << "photo.jpg" << true << 0 << false << "";
        QTest::newRow("a later copy") << "photo.jpg" << true << 2 << false << "";
        QTest::newRow("its file gone since") << "photo.jpg" << false << 0 << false << "";
        QTest::newRow("a long name cut short") << longName << true << 0 << false << "";
        QTest::newRow("the folder opened through a link") << "photo.jpg" << true << 0 << true << "";
        QTest::newRow("saved before the folder was renamed") << "photo.jpg" << true << 0 << false << "old name";
        QTest::newRow("saved through a link to the folder") << "photo.jpg" << true << 1 << false << "link to folder";
        QTest::newRow("a long name cut short, folder renamed") << longName << true << 0 << false << "old name";
        QTest::newRow("a line break in the name") << "two\nlines.jpg" << true << 0 << false << "";
        QTest::newRow("a line break, its file gone") << "two\nlines.jpg" << false << 1 << false << "";
    }
    void keptCopiesAreFoundByTheirNames()
    {
        QFETCH(QString, file);
        QFETCH(bool, fileThere);
        QFETCH(int, attempt);
        QFETCH(bool, throughLink);
        QFETCH(QString, savedIn);
        const QString folder = path("folder");
        QVERIFY(QDir().mkdir(folder));
        const QString filePath = folder + "/" + file;
        if (fileThere)
            QVERIFY(Fixtures::writeFile(filePath, kNew));
        const QString savedAs = savedIn.isEmpty() ? filePath : path(savedIn) + "/" + file;
        const QString copy = folder + "/" + QFileInfo(FileActions::asideName(savedAs, attempt)).fileName();
        QVERIFY(Fixtures::writeFile(copy, kOld));
        QVERIFY(Fixtures::writeFile(folder + "/other.jpg", kOld));
        // The copy of a file of another folder, whose file is not beside it.
        QVERIFY(Fixtures::writeFile(FileActions::asideName(path("other photo.jpg"), 0).replace(m_dir->path(), folder), kOld));
        QString opened = folder;
        if (throughLink) {
            opened = path("link to folder");
            QVERIFY(QFile::link(folder, opened));
        }
        QCOMPARE(SavedFile::keptCopiesIn(opened), QStringList{opened + "/" + QFileInfo(copy).fileName()});
        QCOMPARE(SavedFile::keptCopiesIn(m_dir->path()), QStringList());
    }

    // A save that writes nothing says why, where the system said: no room, a size limit, a
    // read-only file system or folder, a file this user may not write, or no regular file. A
    // copy kept says where it is.
    void failureSaysWhy_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("twoLinks");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("reason");
        const int failed = int(Outcome::Failed);
        for (const bool twoLinks : {false, true}) {
            const QByteArray layout = twoLinks ? "in place: " : "replaced: ";
            QTest::newRow(layout + "no room") << "ENOSPC" << twoLinks << failed << QByteArray("DiskFull");
            QTest::newRow(layout + "over quota") << "EDQUOT" << twoLinks << failed << QByteArray("DiskFull");
            QTest::newRow(layout + "read-only file system") << "EROFS" << twoLinks << failed
                                                            << QByteArray("ReadOnlyFolder");
            QTest::newRow(layout + "refused") << "EACCES" << twoLinks << failed << QByteArray("NotPermitted");
            QTest::newRow(layout + "not permitted") << "EPERM" << twoLinks << failed << QByteArray("NotPermitted");
            QTest::newRow(layout + "input or output error") << "EIO" << twoLinks << failed << QByteArray("Unknown");
            QTest::newRow(layout + "file size limit") << "limit" << twoLinks << failed << QByteArray("TooLarge");
            QTest::newRow(layout + "full tmpfs") << "full tmpfs" << twoLinks << failed << QByteArray("DiskFull");
        }
        QTest::newRow("read-only tmpfs") << "read-only tmpfs" << false << failed << QByteArray("ReadOnlyFolder");
        QTest::newRow("in place: no room, nothing put back")
            << "ENOSPC, put back fails" << true << int(Outcome::BackupKept) << QByteArray("DiskFull");
        QTest::newRow("read-only folder, as user") << "read-only folder" << false << failed
                                                   << QByteArray("ReadOnlyFolder");
        QTest::newRow("another user's file, as user") << "another user's file" << false << failed
                                                      << QByteArray("NotPermitted");
        QTest::newRow("a FIFO") << "fifo" << false << failed << QByteArray("NotAFile");
        QTest::newRow("a link to nothing") << "dangling link" << false << failed << QByteArray("NotAFile");
        QTest::newRow("no such folder") << "no folder" << false << failed << QByteArray("Unknown");
    }
    void failureSaysWhy()
    {
        QFETCH(QString, condition);
        QFETCH(bool, twoLinks);
        QFETCH(int, outcome);
        QFETCH(QByteArray, reason);
        const bool asUser = condition.endsWith("as user") || condition == "read-only folder"
                            || condition == "another user's file";
        if ((asUser || condition == "limit") && !ForkedChild::canSwitchUser())
            QSKIP("switching users and limiting file sizes need root");
        const bool onTmpfs = condition.endsWith("tmpfs");
        QString dest = path("photo.jpg");
        const QByteArray file = QFile::encodeName(dest);
        if (twoLinks && !onTmpfs)
            QCOMPARE(::link(file.constData(), QFile::encodeName(path("second link.jpg")).constData()), 0);
        if (onTmpfs) {
            QVERIFY(QDir().mkdir(path("folder")));
            dest = path("folder/photo.jpg");
        } else if (condition == "fifo") {
            dest = path("fifo.jpg");
            QCOMPARE(mkfifo(QFile::encodeName(dest).constData(), 0644), 0);
        } else if (condition == "dangling link") {
            dest = path("link.jpg");
            QVERIFY(QFile::link(path("missing.jpg"), dest));
        } else if (condition == "no folder") {
            dest = path("missing/photo.jpg");
        } else if (condition == "read-only folder") {
            QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
            QCOMPARE(chown(file.constData(), kNobody, kNobody), 0);
        } else if (condition == "another user's file") {
            QVERIFY(shareFolderWithGroup(m_dir->path()));
            QCOMPARE(chmod(file.constData(), 0644), 0);
        }
        const QString backup = SavedFile::backupPathFor(dest);
        const int injected = condition == "EDQUOT" ? EDQUOT
                             : condition == "EROFS" ? EROFS
                             : condition == "EACCES" ? EACCES
                             : condition == "EPERM" ? EPERM
                             : condition == "EIO" ? EIO
                             : condition.startsWith("ENOSPC") ? ENOSPC
                                                              : 0;
        const QByteArray bytes = noise(256 * 1024);

        const auto save = [&]() -> QByteArray {
            if (onTmpfs) {
                // The mount hides whatever the folder held: the file is made on it.
                CHILD_VERIFY(Fixtures::writeFile(dest, kOld));
                if (twoLinks)
                    CHILD_VERIFY(::link(QFile::encodeName(dest).constData(),
                                        QFile::encodeName(path("folder/second link.jpg")).constData())
                                 == 0);
                if (condition == "read-only tmpfs")
                    CHILD_VERIFY(mount(nullptr, QFile::encodeName(path("folder")).constData(), nullptr,
                                       MS_REMOUNT | MS_RDONLY, nullptr)
                                 == 0);
            }
            if (condition == "limit") {
                // Writing past the limit then fails with EFBIG instead of ending the process.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{64 * 1024, 64 * 1024};
                CHILD_VERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
            }
            SavedFile::setFailureInjector(
                [&](Step step, const QString &) {
                    return injected != 0
                           && (step == Step::Write || (step == Step::PutBack && condition.endsWith("put back fails")));
                },
                injected);
            SavedFile saved(dest);
            const Outcome got = saved.write(bytes);
            CHILD_VERIFY(got == Outcome(outcome));
            const SaveFailure failure = saved.failure();
            if (reasonName(failure.reason) != reason)
                return "reason " + reasonName(failure.reason);
            CHILD_VERIFY(failure.keptCopy == (got == Outcome::BackupKept ? backup : QString()));
            return {};
        };
        QByteArray result;
        if (asUser) {
            result = ForkedChild::runAs({kNobody, kNobody, {gid_t(kGroup)}}, save);
        } else if (onTmpfs) {
            QByteArray whyNot;
            // Far less than the picture written needs.
            result = ForkedChild::runOnTmpfs(QFile::encodeName(path("folder")), 64 * 1024, save, whyNot);
            if (!whyNot.isEmpty())
                QSKIP(("no tmpfs here: " + whyNot).constData());
        } else {
            result = ForkedChild::run(save);
        }
        QCOMPARE(result, QByteArray());
        if (outcome == int(Outcome::Failed) && condition != "fifo" && condition != "no folder")
            QCOMPARE(Fixtures::readFile(path("photo.jpg")), kOld);
    }

    // The folder is moved away while the save runs, or moved away and another one put in its
    // place: the path no longer leads to the file approved, which is left alone, and nothing of
    // the save stays in the folder that moved (neither its new file nor its copy) or comes into
    // the one that took its place.
    void folderMovedDuringTheSave_data()
    {
        QTest::addColumn<bool>("twoLinks");
        QTest::addColumn<int>("moment");
        QTest::addColumn<bool>("replaced");
        for (const bool twoLinks : {false, true}) {
            for (const int moment : {int(Moment::BackupMade), int(Moment::BeforeCommit)}) {
                for (const bool replaced : {false, true}) {
                    QTest::addRow("%s, %s, %s", twoLinks ? "in place" : "replaced",
                                  moment == int(Moment::BackupMade) ? "after the backup" : "at the last moment",
                                  replaced ? "another folder in its place" : "moved away")
                        << twoLinks << moment << replaced;
                }
            }
        }
    }
    void folderMovedDuringTheSave()
    {
        QFETCH(bool, twoLinks);
        QFETCH(int, moment);
        QFETCH(bool, replaced);
        const QString folder = path("folder");
        const QString moved = path("moved");
        QVERIFY(QDir().mkdir(folder));
        const QString dest = folder + "/photo.jpg";
        QVERIFY(Fixtures::writeFile(dest, kOld));
        QStringList names{"photo.jpg"};
        if (twoLinks) {
            QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(folder + "/second.jpg").constData()), 0);
            names << "second.jpg";
        }
        int calls = 0;
        SavedFile::setHook([&](Moment at, const QString &) {
            if (int(at) != moment || calls++ > 0)
                return;
            QCOMPARE(::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()), 0);
            if (replaced) {
                QVERIFY(QDir().mkdir(folder));
                QVERIFY(Fixtures::writeFile(dest, kTheirs));
            }
        });

        QCOMPARE(outcomeName(SavedFile(dest).write(noise(64 * 1024))), outcomeName(Outcome::LeftAlone));
        QCOMPARE(calls, 1);
        QCOMPARE(entries(moved), names);
        QCOMPARE(Fixtures::readFile(moved + "/photo.jpg"), kOld);
        QCOMPARE(entries(folder), replaced ? QStringList{"photo.jpg"} : QStringList());
        QCOMPARE(Fixtures::readFile(dest), replaced ? kTheirs : QByteArray());
    }

    // A copy kept after a failed write in place is named where it is, also when its folder was
    // moved during the write.
    void keptCopyIsNamedWhereItIs_data()
    {
        QTest::addColumn<bool>("folderMoves");
        QTest::newRow("folder in its place") << false;
        QTest::newRow("folder moved during the write") << true;
    }
    void keptCopyIsNamedWhereItIs()
    {
        QFETCH(bool, folderMoves);
        const QString folder = path("folder");
        const QString moved = path("moved");
        QVERIFY(QDir().mkdir(folder));
        const QString dest = folder + "/photo.jpg";
        QVERIFY(Fixtures::writeFile(dest, kOld));
        QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(folder + "/second.jpg").constData()), 0);
        const QString backupName = QFileInfo(SavedFile::backupPathFor(dest)).fileName();
        bool movedAway = false;
        SavedFile::setFailureInjector([&](Step step, const QString &) {
            if (step == Step::Write && folderMoves)
                movedAway = ::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()) == 0;
            return step != Step::Sync;
        }, ENOSPC);

        SavedFile file(dest);
        QCOMPARE(outcomeName(file.write(kNew)), outcomeName(Outcome::BackupKept));
        QCOMPARE(movedAway, folderMoves);
        const QString kept = (folderMoves ? moved : folder) + "/" + backupName;
        QCOMPARE(file.backupPath(), kept);
        QCOMPARE(file.failure().keptCopy, kept);
        QCOMPARE(Fixtures::readFile(kept), kOld);
    }

    // What a save promises after a power cut: the new file is on the disk before it takes the
    // file's place, and the folder after (the rename made, the backup gone); a write in place
    // has its backup on the disk, name and content, before the file changes. Only then does
    // the save say written. A folder that cannot be written through to the disk is no save.
    void savedFileSurvivesAPowerCut_data()
    {
        QTest::addColumn<QString>("layout"); // "one link", "two links" or "new name"
        QTest::addColumn<bool>("syncFails");
        QTest::addColumn<QList<int>>("moments");
        using M = Moment;
        const QList<int> replaced{int(M::BackupMade), int(M::FileSynced), int(M::BeforeCommit), int(M::Checked),
                                  int(M::Swapped),    int(M::Committed),  int(M::FolderSynced)};
        const QList<int> inPlace{int(M::BackupMade), int(M::FolderSynced), int(M::BeforeCommit), int(M::Checked),
                                 int(M::FileSynced), int(M::Committed), int(M::FolderSynced)};
        const QList<int> newName{int(M::FileSynced), int(M::BeforeCommit), int(M::Checked), int(M::Committed),
                                 int(M::FolderSynced)};
        QTest::newRow("save, replaced") << "one link" << false << replaced;
        QTest::newRow("save, written in place") << "two links" << false << inPlace;
        QTest::newRow("save as a new file") << "new name" << false << newName;
        QTest::newRow("save, replaced, folder not synced") << "one link" << true << replaced.mid(0, 6);
        QTest::newRow("save, in place, backup not synced") << "two links" << true << QList<int>{int(M::BackupMade)};
        QTest::newRow("save as, folder not synced") << "new name" << true << newName.mid(0, 4);
    }
    void savedFileSurvivesAPowerCut()
    {
        QFETCH(QString, layout);
        QFETCH(bool, syncFails);
        QFETCH(QList<int>, moments);
        const QString dest = path(layout == "new name" ? "new.jpg" : "photo.jpg");
        if (layout == "two links")
            QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(path("second link.jpg")).constData()), 0);
        const QString backup = SavedFile::backupPathFor(dest);
        const QByteArray before = Fixtures::readFile(dest);
        QList<int> reached;
        QStringList wrong;
        SavedFile::setHook([&](Moment at, const QString &) {
            reached << int(at);
            const QByteArray now = Fixtures::readFile(dest);
            // The new file is synced before it takes the file's place.
            if (at == Moment::FileSynced && layout != "two links" && now != before)
                wrong << "the path held the new file before it was synced";
            // The last folder sync comes once the new file is in place and the backup is gone.
            if (at == Moment::FolderSynced && reached.contains(int(Moment::Committed))
                && (now != kNew || QFileInfo::exists(backup)))
                wrong << "the folder was synced before the rename or before the backup went";
            // A write in place finds its backup on the disk, name and all.
            if (at == Moment::BeforeCommit && layout == "two links" && !reached.contains(int(Moment::FolderSynced)))
                wrong << "the file was written in place before its backup's name was synced";
        });
        SavedFile::setFailureInjector([&](Step step, const QString &) { return syncFails && step == Step::Sync; }, EIO);

        SavedFile file(dest);
        const Outcome got = file.write(kNew);
        QCOMPARE(wrong, QStringList());
        QCOMPARE(reached, moments);
        QCOMPARE(outcomeName(got), outcomeName(syncFails ? Outcome::Failed : Outcome::Written));
        QVERIFY(!QFileInfo::exists(backup));
        if (syncFails) {
            // Not said to be saved: a written file not known to be on the disk is named as the
            // file the save left; a write in place that never began left the file as it was.
            QCOMPARE(reasonName(file.failure().reason), QByteArray("Unknown"));
            QCOMPARE(Fixtures::readFile(dest), layout == "two links" ? kOld : kNew);
            QCOMPARE(file.writtenIdentity().sameAs(FileIdentity::of(dest)), layout != "two links");
        }
    }

    // A file larger than the size limit set on the program (ulimit -f) is refused for that
    // reason, whichever way it is written: the program lives on, even where nothing had told it
    // to ignore the signal that limit sends, and the file stays as it was.
    void fileSizeLimitEndsNothing_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("replaced") << "one link";
        QTest::newRow("written in place") << "two links";
        QTest::newRow("a new file") << "new name";
    }
    void fileSizeLimitEndsNothing()
    {
        QFETCH(QString, layout);
        const QString dest = path(layout == "new name" ? "new.jpg" : "photo.jpg");
        if (layout == "two links")
            QCOMPARE(::link(QFile::encodeName(dest).constData(), QFile::encodeName(path("second link.jpg")).constData()), 0);
        const QStringList before = entries();
        const QByteArray result = ForkedChild::run([&]() -> QByteArray {
            // As a program started with the signal's default action finds it.
            signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{16 * 1024, 16 * 1024};
            CHILD_VERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
            SavedFile file(dest);
            const Outcome got = file.write(noise(64 * 1024));
            if (got != Outcome::Failed)
                return "outcome " + outcomeName(got);
            if (file.failure().reason != SaveFailure::Reason::TooLarge)
                return "reason " + reasonName(file.failure().reason);
            return {};
        });
        QCOMPARE(result, QByteArray());
        QCOMPARE(Fixtures::readFile(dest), layout == "new name" ? QByteArray() : kOld);
        QCOMPARE(entries(), before);
    }

    // A write in place asks for its space before it changes the file: on a full disk, or past
    // the size limit, the file is never written, so nothing has to be put back (the restore
    // fails here, and the file is still whole).
    void inPlaceWriteAsksForItsSpaceFirst_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("full tmpfs") << "tmpfs";
        QTest::newRow("file size limit") << "limit";
    }
    void inPlaceWriteAsksForItsSpaceFirst()
    {
        QFETCH(QString, condition);
        if (!ForkedChild::canSwitchUser())
            QSKIP("mounting a tmpfs and limiting file sizes need root");
        QVERIFY(QDir().mkdir(path("folder")));
        const QString dest = path("folder/photo.jpg");
        const QByteArray original = noise(12 * 1024);
        const auto saveAndCheck = [&]() -> QByteArray {
            CHILD_VERIFY(Fixtures::writeFile(dest, original));
            CHILD_VERIFY(::link(QFile::encodeName(dest).constData(),
                                QFile::encodeName(path("folder/second link.jpg")).constData())
                         == 0);
            if (condition == "limit") {
                const rlimit limit{64 * 1024, 64 * 1024};
                CHILD_VERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
            }
            SavedFile::setFailureInjector([](Step step, const QString &) { return step == Step::PutBack; });
            SavedFile file(dest);
            const Outcome got = file.write(noise(256 * 1024));
            if (got != Outcome::Failed)
                return "outcome " + outcomeName(got);
            const QByteArray reason = reasonName(file.failure().reason);
            if (reason != (condition == "limit" ? "TooLarge" : "DiskFull"))
                return "reason " + reason;
            CHILD_VERIFY(Fixtures::readFile(dest) == original);
            CHILD_VERIFY(file.failure().keptCopy.isEmpty());
            CHILD_VERIFY(entries(path("folder")) == (QStringList{"photo.jpg", "second link.jpg"}));
            return {};
        };
        QByteArray result;
        if (condition == "tmpfs") {
            QByteArray whyNot;
            result = ForkedChild::runOnTmpfs(QFile::encodeName(path("folder")), 64 * 1024, saveAndCheck, whyNot);
            if (!whyNot.isEmpty())
                QSKIP(("no tmpfs here: " + whyNot).constData());
        } else {
            result = ForkedChild::run(saveAndCheck);
        }
        QCOMPARE(result, QByteArray());
    }

    // The last check and the swap that puts the new file in place are one step: what another
    // program does to the path after the check (writes, renames another file over it, removes
    // it, changes its mode, puts a link there, moves the folder away) is what the swap takes
    // out, and it goes back. That program's result stands, nothing of the save is left, and
    // the save says it left the file alone, so that the user is asked. A save as a new name
    // never replaces a file made there meanwhile, nor lands in a folder moved away.
    void lastCheckAndSwapAreOneStep_data()
    {
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QString>("event");
        for (const QString event : {"written", "renamed over", "removed", "mode changed", "made a link",
                                    "folder moved"})
            QTest::newRow(("save, " + event).toUtf8()) << "photo.jpg" << event;
        for (const QString event : {"made", "folder moved"})
            QTest::newRow(("save as, " + event).toUtf8()) << "new.jpg" << event;
    }
    void lastCheckAndSwapAreOneStep()
    {
        QFETCH(QString, dest);
        QFETCH(QString, event);
        const QString folder = path("folder");
        const QString moved = path("moved");
        QVERIFY(QDir().mkdir(folder));
        const QString destPath = folder + "/" + dest;
        if (dest == "photo.jpg")
            QVERIFY(Fixtures::writeFile(destPath, kOld));
        QVERIFY(Fixtures::writeFile(path("other.jpg"), kTheirs));
        int calls = 0;
        SavedFile::setHook([&](Moment at, const QString &target) {
            if (at != Moment::Checked || calls++ > 0)
                return;
            const QByteArray name = QFile::encodeName(target);
            if (event == "mode changed")
                QCOMPARE(chmod(name.constData(), 0600), 0);
            else if (event == "made a link")
                QVERIFY(QFile::remove(target) && QFile::link(path("other.jpg"), target));
            else if (event == "folder moved")
                QCOMPARE(::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()), 0);
            else
                QVERIFY(otherProgram(event, target));
        });
        const mode_t mode = 0644;
        if (dest == "photo.jpg")
            QCOMPARE(chmod(QFile::encodeName(destPath).constData(), mode), 0);

        QCOMPARE(outcomeName(SavedFile(destPath).write(kNew)), outcomeName(Outcome::LeftAlone));
        QCOMPARE(calls, 1);
        QCOMPARE(Fixtures::readFile(path("other.jpg")), kTheirs);
        if (event == "folder moved") {
            QCOMPARE(entries(moved), dest == "photo.jpg" ? QStringList{"photo.jpg"} : QStringList());
            QCOMPARE(Fixtures::readFile(moved + "/photo.jpg"), dest == "photo.jpg" ? kOld : QByteArray());
            return;
        }
        const QByteArray theirs = event == "removed" ? QByteArray()
                                  : event == "mode changed" ? kOld
                                  : event == "made a link" ? kTheirs
                                                           : kTheirs;
        QCOMPARE(Fixtures::readFile(destPath), theirs);
        QCOMPARE(QFileInfo(destPath).isSymLink(), event == "made a link");
        if (event == "mode changed") {
            struct stat status {};
            QCOMPARE(stat(QFile::encodeName(destPath).constData(), &status), 0);
            QCOMPARE(int(status.st_mode & 07777), 0600);
        }
        QCOMPARE(entries(folder), event == "removed" ? QStringList() : QStringList{dest});
    }

    // A swap that cannot be undone (what was swapped out went elsewhere meanwhile) is no save
    // and leaves nothing unnamed: the new file stands at the path and is the file the save says
    // it left, and the file's former content is kept in the backup, which the failure names.
    void swapNotUndoneKeepsTheBackup()
    {
        const QString dest = path("photo.jpg");
        const QString backup = SavedFile::backupPathFor(dest);
        int calls = 0;
        SavedFile::setHook([&](Moment at, const QString &) {
            if (at != Moment::Swapped || calls++ > 0)
                return;
            const QStringList parts = entries().filter(".part-");
            QCOMPARE(parts.size(), 1);
            QCOMPARE(::rename(QFile::encodeName(path(parts.front())).constData(),
                              QFile::encodeName(path("moved.jpg")).constData()), 0);
        });
        SavedFile file(dest);
        QCOMPARE(outcomeName(file.write(kNew)), outcomeName(Outcome::Failed));
        QCOMPARE(calls, 1);
        QCOMPARE(Fixtures::readFile(dest), kNew);
        QVERIFY(file.writtenIdentity().isValid());
        QVERIFY(file.writtenIdentity().sameAs(FileIdentity::of(dest)));
        QCOMPARE(file.failure().keptCopy, backup);
        QCOMPARE(file.backupPath(), backup);
        QCOMPARE(Fixtures::readFile(backup), kOld);
        QCOMPARE(Fixtures::readFile(path("moved.jpg")), kOld);
        QStringList left{"moved.jpg", "photo.jpg", QFileInfo(backup).fileName()};
        left.sort();
        QCOMPARE(entries(), left);
    }

    // What interrupted saves left is told only where it is the program's own: a regular file
    // of this user's under a name a save writes. A link, a FIFO, a folder or another user's file
    // under such a name (planted there, or pointing at a large file elsewhere) is not named, and
    // an unfinished new file is named apart from a copy.
    void onlyTheProgramsOwnLeftoversAreNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named"); // "copy", "unfinished" or "" for nothing
        for (const QString ending : {"copy", "part"}) {
            const QString named = ending == "copy" ? "copy" : "unfinished";
            QTest::newRow((ending + ": a regular file of this user's").toUtf8()) << ending + " file" << named;
            QTest::newRow((ending + ": a link to a file").toUtf8()) << ending + " link" << "";
            QTest::newRow((ending + ": a FIFO").toUtf8()) << ending + " fifo" << "";
            QTest::newRow((ending + ": a folder").toUtf8()) << ending + " folder" << "";
            QTest::newRow((ending + ": another user's file").toUtf8()) << ending + " other user's" << "";
        }
    }
    void onlyTheProgramsOwnLeftoversAreNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        const QString dest = path("photo.jpg");
        const QString left = kind.startsWith("copy") ? SavedFile::backupPathFor(dest) : dest + ".part-1a2b3c4d";
        const QByteArray name = QFile::encodeName(left);
        QVERIFY(Fixtures::writeFile(path("large.bin"), noise(1024)));
        if (kind.endsWith("file") || kind.endsWith("other user's")) {
            QVERIFY(Fixtures::writeFile(left, kOld));
        } else if (kind.endsWith("link")) {
            QVERIFY(QFile::link(path("large.bin"), left));
        } else if (kind.endsWith("fifo")) {
            QCOMPARE(mkfifo(name.constData(), 0644), 0);
        } else {
            QVERIFY(QDir().mkdir(left));
        }
        if (kind.endsWith("other user's")) {
            if (!ForkedChild::canSwitchUser())
                QSKIP("giving files to other users needs root");
            QCOMPARE(chown(name.constData(), kNobody, kNobody), 0);
        }
        const SavedFile::Leftovers found = SavedFile::leftIn(m_dir->path());
        QCOMPARE(found.copies, named == "copy" ? QStringList{left} : QStringList());
        QCOMPARE(found.unfinished, named == "unfinished" ? QStringList{left} : QStringList());
        QCOMPARE(SavedFile::isLeftFor(left, dest), true);
        QCOMPARE(SavedFile::isLeftFor(left, path("other.jpg")), false);
    }

    // A folder of many names a save writes (real copies, copies of files gone since, long names
    // cut short, and names that only look like them) is searched in work that grows with the
    // folder alone, never with the folder's size times the number of copies.
    void searchWorkGrowsWithTheFolder()
    {
        const QString folder = path("many");
        QVERIFY(QDir().mkdir(folder));
        constexpr int kEach = 5000;
        const QString longStem = QString(230, QLatin1Char('m'));
        QStringList expected;
        for (int i = 0; i < kEach; ++i) {
            const QString number = QString::number(i);
            // A copy beside its file, a copy whose file is gone, a long name cut short (its
            // file there), and a name like a copy's whose hash is no file's of the folder.
            const QString beside = folder + "/p" + number + ".jpg";
            QVERIFY(Fixtures::writeFile(beside, {}));
            const QString longFile = folder + "/" + longStem + number + ".jpg";
            QVERIFY(Fixtures::writeFile(longFile, {}));
            for (const QString &copy : {FileActions::asideName(beside, 0), FileActions::asideName(folder + "/gone" + number + ".jpg", 0),
                                        FileActions::asideName(longFile, 0)}) {
                QVERIFY(Fixtures::writeFile(copy, {}));
                expected << copy;
            }
            QVERIFY(Fixtures::writeFile(folder + "/q" + number + ".jpg_" + FileActions::pathHash(number), {}));
        }
        expected.sort();
        const int names = int(entries(folder).size());
        QCOMPARE(names, 6 * kEach);

        const SavedFile::Leftovers found = SavedFile::leftIn(folder);
        QCOMPARE(found.copies.size(), expected.size());
        QCOMPARE(found.copies, expected);
        // One spelling here (the folder's path is its canonical one): each name hashed once for
        // the set of the folder's files, and each name like a copy's once for the file it names.
        QVERIFY2(SavedFile::hashesOfLastSearch() <= 2 * names,
                 qPrintable(QStringLiteral("%1 hashes for %2 names").arg(SavedFile::hashesOfLastSearch()).arg(names)));
    }

    // A save that finds every name for its copy taken says so, and writes nothing.
    void everyBackupNameTaken()
    {
        const QString dest = path("photo.jpg");
        for (int attempt = 0; attempt < 1000; ++attempt)
            QVERIFY(Fixtures::writeFile(FileActions::asideName(dest, attempt), {}));
        QVERIFY(SavedFile::backupPathFor(dest).isEmpty());
        const QStringList before = entries();
        SavedFile file(dest);
        QCOMPARE(outcomeName(file.write(kNew)), outcomeName(Outcome::Failed));
        QCOMPARE(reasonName(file.failure().reason), QByteArray("NoBackupName"));
        QCOMPARE(Fixtures::readFile(dest), kOld);
        QCOMPARE(entries(), before);
    }
};

LUMENO_TEST(SavedFileTest)
#include "savedfiletest.moc"
