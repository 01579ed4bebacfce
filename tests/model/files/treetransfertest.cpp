#include "model/files/fileactions.h"
#include "model/files/treetransfer.h"
#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/testregistry.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>


namespace {

using Kind = TransferReport::Issue::Kind;
using Answer = TreeTransfer::Answer;
using Operation = TreeTransfer::Operation;

constexpr uid_t kNobody = ForkedChild::kNobody;

using Snapshot = QMap<QByteArray, QByteArray>;

// What stands in a tree, by path relative to its root (in the file system's own bytes, so that
// names that are not UTF-8 show too). Links are looked at, never followed. Without meta a file
// shows its content; with meta its size, and every entry its mode, owner and times (no file is
// read then, so access times stay as they were; those of folders and links are left out).
QMap<QByteArray, QByteArray> snapshot(const QByteArray &root, bool meta = false, const QByteArray &relative = {})
{
    QMap<QByteArray, QByteArray> entries;
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR *dir = opendir(folder.constData());
    if (!dir) {
        entries.insert(relative + "/", "unreadable");
        return entries;
    }
    QList<QByteArray> names;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    closedir(dir);
    for (const QByteArray &name : names) {
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        const QByteArray full = root + '/' + path;
        char target[4096];
        const ssize_t length = readlink(full.constData(), target, sizeof target);
        struct stat status {};
        if (lstat(full.constData(), &status) != 0) {
            entries.insert(path, "vanished");
            continue;
        }
        QByteArray description;
        if (S_ISLNK(status.st_mode)) {
            description = "link " + QByteArray(target, qMax<ssize_t>(length, 0));
        } else if (S_ISDIR(status.st_mode)) {
            description = "folder";
            entries.insert(snapshot(root, meta, path));
        } else if (S_ISFIFO(status.st_mode)) {
            description = "fifo";
        } else if (meta) {
            description = "file of " + QByteArray::number(qint64(status.st_size));
        } else {
            // A name that is not UTF-8 cannot be opened through QFile: read it here.
            const int fd = open(full.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
            QByteArray bytes;
            char buffer[65536];
            ssize_t got = 0;
            while (fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0)
                bytes.append(buffer, got);
            if (fd >= 0)
                close(fd);
            description = "file " + (bytes.size() <= 64 ? bytes : QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
        }
        if (meta) {
            description += " mode " + QByteArray::number(status.st_mode & 07777, 8) + " owner "
                + QByteArray::number(status.st_uid) + ":" + QByteArray::number(status.st_gid) + " mtime "
                + QByteArray::number(qint64(status.st_mtim.tv_sec)) + "." + QByteArray::number(qint64(status.st_mtim.tv_nsec));
            // Looking at a folder or link (reading it) moves its access time on.
            if (S_ISREG(status.st_mode))
                description += " atime " + QByteArray::number(qint64(status.st_atim.tv_sec)) + "."
                    + QByteArray::number(qint64(status.st_atim.tv_nsec));
        }
        entries.insert(path, description);
    }
    return entries;
}

// The entries of a snapshot beneath one folder, relative to it.
QMap<QByteArray, QByteArray> beneath(const QMap<QByteArray, QByteArray> &entries, const QByteArray &folder)
{
    QMap<QByteArray, QByteArray> inside;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.key().startsWith(folder + '/'))
            inside.insert(it.key().mid(folder.size() + 1), it.value());
    return inside;
}

// What a report says, one line per fact, for comparisons that show the difference.
QStringList describe(const TransferReport &report, const QString &root)
{
    QStringList lines{QStringLiteral("files %1 links %2 folders %3 replaced %4")
                          .arg(report.files)
                          .arg(report.links)
                          .arg(report.folders)
                          .arg(report.replaced)};
    if (report.cancelled)
        lines << QStringLiteral("cancelled");
    if (report.refused())
        lines << QStringLiteral("refused");
    for (const TransferReport::Issue &issue : report.issues)
        lines << (issue.kind == Kind::Failed ? QStringLiteral("failed ") : QStringLiteral("skipped "))
                + QDir(root).relativeFilePath(issue.path);
    return lines;
}

QByteArray joined(const QStringList &lines)
{
    return lines.join(QLatin1String(" | ")).toUtf8();
}

bool setTimes(const QByteArray &path, qint64 atime, qint64 mtime)
{
    const timespec times[2] = {{atime, 111}, {mtime, 222}};
    return utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace

class TreeTransferTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_shm; // on another file system (a tmpfs), when there is one

    QString at(const QString &relative) const { return m_root->filePath(relative); }
    QByteArray raw(const QString &relative) const { return QFile::encodeName(at(relative)); }

    void make(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(Fixtures::writeFile(path, bytes));
    }

    // The folder the source tree of a test lives in: beside the destination, or on another file
    // system for the rows that cross one.
    QString sourceRoot(bool crossDevice)
    {
        if (!crossDevice)
            return at("s");
        m_shm = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/treetransfertest-XXXXXX"));
        if (!m_shm->isValid())
            return {};
        struct stat here {}, there {};
        if (stat(QFile::encodeName(m_root->path()).constData(), &here) != 0
            || stat(QFile::encodeName(m_shm->path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
            return {};
        return m_shm->path();
    }

    // Hands a tree to the unprivileged user; the test folder above it becomes passable.
    void giveToNobody(const QString &tree)
    {
        QCOMPARE(chmod(QFile::encodeName(m_root->path()).constData(), 0755), 0);
        QVERIFY(Fixtures::runTool("chown", {"-R", "-h", "65534:65534", tree}));
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(at("d")));
    }

    void cleanup()
    {
        FileActions::setFailureInjector({});
        // QDir cannot remove a name that is not UTF-8.
        for (const QTemporaryDir *dir : {m_root.get(), m_shm.get()})
            if (dir)
                Fixtures::runTool("rm", {"-rf", "--", dir->path()});
        m_root.reset();
        m_shm.reset();
    }

    // A tree arrives whole, under the whole names of its folders (a dot in a folder's name is
    // part of the name), hidden entries and names of the full 255 bytes included, and the report
    // counts what arrived. A move leaves nothing behind, on one file system or across two; a
    // folder of the same name at the destination is merged into.
    void copiesAndMovesTrees_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("crossDevice");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("counts");
        QTest::newRow("copy") << Operation::Copy << false << false << "files 6 links 0 folders 5 replaced 0";
        QTest::newRow("copy, merging") << Operation::Copy << false << true << "files 6 links 0 folders 3 replaced 0";
        // The folder is taken over whole; merging, its subfolders that are new there are.
        QTest::newRow("move") << Operation::Move << false << false << "files 0 links 0 folders 1 replaced 0";
        QTest::newRow("move, merging") << Operation::Move << false << true << "files 3 links 0 folders 2 replaced 0";
        QTest::newRow("move to another file system") << Operation::Move << true << false
                                                     << "files 6 links 0 folders 5 replaced 0";
    }

    void copiesAndMovesTrees()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, crossDevice);
        QFETCH(bool, merge);
        QFETCH(QString, counts);
        const QString root = sourceRoot(crossDevice);
        if (root.isEmpty())
            QSKIP("no second file system (a tmpfs at /dev/shm) here");
        const QString longName = QString(127, QChar(0xe9)) + QLatin1Char('x'); // 255 bytes in UTF-8
        QCOMPARE(QFile::encodeName(longName).size(), 255);
        make(root + "/tree/a.jpg", "a");
        make(root + "/tree/.hidden", "hidden");
        make(root + "/tree/2023.05 Trip/b.jpg", "b");
        make(root + "/tree/2023.05 Trip/deeper/c.jpg", "c");
        make(root + "/tree/" + longName + "/" + longName, "long");
        make(root + "/tree/x.y.z", "dots");
        QVERIFY(QDir().mkpath(root + "/tree/empty"));
        // What a name cut at its first dot would merge into.
        make(at("d/tree/2023/other.jpg"), "other");
        if (!merge)
            QVERIFY(QDir(at("d/tree")).removeRecursively());
        else
            QVERIFY(QDir().mkpath(at("d/tree/empty")));
        const auto before = snapshot(QFile::encodeName(root));

        TreeTransfer transfer(operation);
        QStringList progress;
        transfer.setProgressListener([&](const TreeTransfer::Progress &step) {
            QCOMPARE(step.handled, progress.size());
            progress << QDir(root).relativeFilePath(step.path);
        });
        transfer.setAsker([](const TreeTransfer::ReplaceQuestion &) {
            qWarning("no question expected");
            return Answer::Cancel;
        });
        const TransferReport report = transfer.run({root + "/tree"}, at("d"));
        QCOMPARE(joined(describe(report, root)), counts.toUtf8());
        QVERIFY(report.complete());

        auto arrived = snapshot(raw("d"));
        if (merge) {
            QCOMPARE(arrived.take("tree/2023"), QByteArray("folder"));
            QCOMPARE(arrived.take("tree/2023/other.jpg"), QByteArray("file other"));
        }
        QCOMPARE(arrived, before);
        QVERIFY(arrived.contains("tree/2023.05 Trip/deeper/c.jpg"));
        const auto left = snapshot(QFile::encodeName(root));
        QCOMPARE(left, operation == Operation::Copy ? before : Snapshot());
        QCOMPARE(progress.first(), QStringLiteral("tree"));
        if (operation == Operation::Copy)
            QCOMPARE(progress.size(), before.size());
    }

    // Links are copied as links, with their target text, and never followed: a link to a folder
    // or file outside the tree leaves that folder and file as they were, unread and unmoved, and
    // no copy of their content appears at the destination.
    void linksAreCopiedAsLinks_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("crossDevice");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("counts");
        QTest::newRow("copy") << Operation::Copy << false << false << "files 1 links 6 folders 1 replaced 0";
        QTest::newRow("move") << Operation::Move << false << false << "files 0 links 1 folders 1 replaced 0";
        QTest::newRow("move, merging") << Operation::Move << false << true << "files 1 links 6 folders 0 replaced 0";
        QTest::newRow("move to another file system") << Operation::Move << true << false
                                                     << "files 1 links 6 folders 1 replaced 0";
    }

    void linksAreCopiedAsLinks()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, crossDevice);
        QFETCH(bool, merge);
        QFETCH(QString, counts);
        const QString root = sourceRoot(crossDevice);
        if (root.isEmpty())
            QSKIP("no second file system (a tmpfs at /dev/shm) here");
        make(at("outside/secret.txt"), "secret");
        make(at("outside/folder/deep.txt"), "deep");
        // Long read before they were last written: any read now would move the access times on.
        for (const char *name : {"outside/secret.txt", "outside/folder/deep.txt", "outside/folder", "outside"})
            QVERIFY(setTimes(raw(name), 1000000000, 1100000000));
        const auto outsideContents = snapshot(raw("outside"));
        make(root + "/tree/inside.txt", "inside");
        QVERIFY(QFile::link(at("outside"), root + "/tree/to-outside"));
        QVERIFY(QFile::link(at("outside/secret.txt"), root + "/tree/to-secret"));
        QVERIFY(QFile::link("inside.txt", root + "/tree/relative"));
        QVERIFY(QFile::link(at("nowhere"), root + "/tree/dangling"));
        QVERIFY(QFile::link("..", root + "/tree/up"));
        QVERIFY(QFile::link(at("outside/folder"), root + "/top-link"));
        QVERIFY(setTimes(QFile::encodeName(root + "/tree/to-secret"), 1000000000, 1100000000));
        if (merge)
            QVERIFY(QDir().mkpath(at("d/tree")));
        const auto outside = snapshot(raw("outside"), true);
        const auto tree = snapshot(QFile::encodeName(root), true);

        TreeTransfer transfer(operation);
        const TransferReport report = transfer.run({root + "/tree", root + "/top-link"}, at("d"));
        QCOMPARE(joined(describe(report, root)), counts.toUtf8());
        QCOMPARE(snapshot(raw("outside"), true), outside);
        QCOMPARE(snapshot(raw("outside")), outsideContents);
        const auto arrived = snapshot(raw("d"), true);
        for (const QByteArray name : {"tree/to-outside", "tree/to-secret", "tree/relative", "tree/dangling", "tree/up", "top-link"})
            QCOMPARE(arrived.value(name), tree.value(name));
        QCOMPARE(arrived.value("tree/to-outside").left(5), QByteArray("link "));
        QVERIFY(!arrived.contains("tree/to-outside/secret.txt"));
        QCOMPARE(QFile::symLinkTarget(at("d/tree/relative")), at("d/tree/inside.txt"));
        QCOMPARE(snapshot(QFile::encodeName(root)).isEmpty(), operation == Operation::Move);
    }

    // A folder copied or moved into itself or one of its own subfolders, however the destination
    // is spelled, is refused before anything is touched, with a message naming both folders; a
    // folder whose name merely begins like the source's is no subfolder.
    void folderIntoItselfIsRefused_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("refused");
        for (const Operation operation : {Operation::Copy, Operation::Move}) {
            const char *name = operation == Operation::Copy ? "copy" : "move";
            QTest::addRow("%s into itself", name) << operation << "a" << true;
            QTest::addRow("%s into its subfolder", name) << operation << "a/sub" << true;
            QTest::addRow("%s into a deeper subfolder", name) << operation << "a/sub/deeper" << true;
            QTest::addRow("%s into its subfolder, through a link", name) << operation << "link-to-a/sub" << true;
            QTest::addRow("%s into its subfolder, with dots", name) << operation << "d/../a/./sub/" << true;
            QTest::addRow("%s into a folder with a longer name", name) << operation << "ab" << false;
        }
    }

    void folderIntoItselfIsRefused()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, destination);
        QFETCH(bool, refused);
        make(at("a/sub/deeper/f.jpg"), "f");
        make(at("a/g.jpg"), "g");
        make(at("ab/h.jpg"), "h");
        QVERIFY(QFile::link(at("a"), at("link-to-a")));
        const auto before = snapshot(raw(""));
        TreeTransfer transfer(operation);
        // The refused folder is not the first: nothing at all is done.
        const TransferReport report = transfer.run({at("ab/h.jpg"), at("a")}, at(destination));
        QCOMPARE(report.refused(), refused);
        if (refused) {
            QVERIFY2(report.refusal.contains(at("a")), qPrintable(report.refusal));
            QVERIFY2(report.refusal.contains(QFileInfo(at(destination)).canonicalFilePath()), qPrintable(report.refusal));
            QCOMPARE(report.transferred(), 0);
            QCOMPARE(snapshot(raw("")), before);
        } else {
            QCOMPARE(report.issues.size(), 1); // h.jpg is already there
            QCOMPARE(snapshot(raw("ab/a")), beneath(before, "a"));
        }
    }

    // The file-exists question: each answer holds for its file only, "to all" answers hold for
    // the rest without another question (a file in the way of a folder included), and Cancel
    // stops everything after that point. Every file not replaced is named in the report.
    void replaceQuestions_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("report");
        const QString none = "files 0 links 0 folders 0 replaced 0";
        for (const Operation operation : {Operation::Copy, Operation::Move}) {
            const char *name = operation == Operation::Copy ? "copy" : "move";
            QTest::addRow("%s: yes, no, yes", name)
                << operation << QStringList{"Yes", "No", "Yes", "No"} << "a new, b old, c new, d file"
                << "files 2 links 0 folders 0 replaced 2 | skipped s/b.jpg | skipped s/d";
            QTest::addRow("%s: yes to all", name) << operation << QStringList{"YesToAll"}
                                                  << "a new, b new, c new, d folder"
                                                  << "files 4 links 0 folders 1 replaced 3";
            QTest::addRow("%s: no, yes to all", name)
                << operation << QStringList{"No", "YesToAll"} << "a old, b new, c new, d folder"
                << "files 3 links 0 folders 1 replaced 2 | skipped s/a.jpg";
            QTest::addRow("%s: no to all", name)
                << operation << QStringList{"NoToAll"} << "a old, b old, c old, d file"
                << none + " | skipped s/a.jpg | skipped s/b.jpg | skipped s/c.jpg | skipped s/d";
            QTest::addRow("%s: yes, cancel", name) << operation << QStringList{"Yes", "Cancel"}
                                                   << "a new, b old, c old, d file"
                                                   << "files 1 links 0 folders 0 replaced 1 | cancelled";
            QTest::addRow("%s: no answer", name) << operation << QStringList{} << "a old, b old, c old, d file"
                                                 << none + " | skipped s/a.jpg | skipped s/b.jpg | skipped s/c.jpg | skipped s/d";
        }
    }

    void replaceQuestions()
    {
        QFETCH(Operation, operation);
        QFETCH(QStringList, answers);
        QFETCH(QString, expected);
        QFETCH(QString, report);
        const QStringList names{"a.jpg", "b.jpg", "c.jpg"};
        for (const QString &name : names) {
            make(at("s/" + name), "new");
            make(at("d/" + name), "old");
        }
        make(at("s/d/inner.jpg"), "inner");
        make(at("d/d"), "file");
        const QStringList sources{at("s/a.jpg"), at("s/b.jpg"), at("s/c.jpg"), at("s/d")};

        TreeTransfer transfer(operation);
        QList<TreeTransfer::ReplaceQuestion> asked;
        const bool answered = !answers.isEmpty();
        transfer.setAsker([&](const TreeTransfer::ReplaceQuestion &question) {
            asked << question;
            if (answers.isEmpty())
                return Answer::Cancel; // more questions than expected
            const QString answer = answers.takeFirst();
            return answer == "Yes"        ? Answer::Yes
                   : answer == "No"       ? Answer::No
                   : answer == "YesToAll" ? Answer::YesToAll
                   : answer == "NoToAll"  ? Answer::NoToAll
                                          : Answer::Cancel;
        });
        if (!answered)
            transfer.setAsker({});
        const TransferReport result = transfer.run(sources, at("d"));
        QCOMPARE(joined(describe(result, m_root->path())), report.toUtf8());
        QVERIFY(answers.isEmpty());
        for (const TreeTransfer::ReplaceQuestion &question : asked) {
            const QString name = QFileInfo(question.source).fileName();
            QCOMPARE(question.question, name == "d" ? TreeTransfer::Question::FileWhereFolder
                                                    : TreeTransfer::Question::FileExists);
            QCOMPARE(question.source, at("s/" + name));
            QCOMPARE(question.destination, QFileInfo(at("d")).canonicalFilePath() + "/" + name);
        }

        QStringList found;
        for (const QString &name : names)
            found << name.left(1) + " " + Fixtures::readFile(at("d/" + name));
        found << (QFileInfo(at("d/d")).isDir() ? "d folder" : "d " + Fixtures::readFile(at("d/d")));
        QCOMPARE(found.join(", "), expected);
        if (QFileInfo(at("d/d")).isDir())
            QCOMPARE(Fixtures::readFile(at("d/d/inner.jpg")), QByteArray("inner"));
        // No set-aside or temporary file is left.
        QCOMPARE(QDir(at("d")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"a.jpg", "b.jpg", "c.jpg", "d"}));
        // A move takes away exactly the sources that arrived.
        for (const QString &name : names + QStringList{"d"}) {
            const bool arrived = name == "d" ? QFileInfo(at("d/d")).isDir() : Fixtures::readFile(at("d/" + name)) == "new";
            QCOMPARE(QFileInfo::exists(at("s/" + name)), operation == Operation::Copy || !arrived);
        }
    }

    // A file or a link standing where a folder is to be created is never deleted before the
    // folder is complete: it is set aside while the folder is made, deleted once the folder is
    // complete, and kept (and named in the report) when anything in the folder failed. A link
    // there is never merged into: what it points to stays untouched.
    void fileWhereFolderIsToBeCreated_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("failInside");
        for (const Operation operation : {Operation::Copy, Operation::Move}) {
            const char *name = operation == Operation::Copy ? "copy" : "move";
            QTest::addRow("%s over a file", name) << operation << false << false;
            QTest::addRow("%s over a link to a folder", name) << operation << true << false;
            QTest::addRow("%s over a file, failing inside", name) << operation << false << true;
            QTest::addRow("%s over a link, failing inside", name) << operation << true << true;
        }
    }

    void fileWhereFolderIsToBeCreated()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, link);
        QFETCH(bool, failInside);
        make(at("s/trip/a.jpg"), "a");
        make(at("s/trip/b.jpg"), "b");
        make(at("outside/keep.txt"), "keep");
        if (link)
            QVERIFY(QFile::link(at("outside"), at("d/trip")));
        else
            make(at("d/trip"), "the user's file");
        const auto outside = snapshot(raw("outside"), true);
        if (failInside)
            FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
                return step == FileActions::Step::Copy && from.endsWith("/s/trip/b.jpg");
            });

        TreeTransfer transfer(operation);
        transfer.setAsker([](const TreeTransfer::ReplaceQuestion &) { return Answer::Yes; });
        const TransferReport report = transfer.run({at("s/trip")}, at("d"));
        QCOMPARE(snapshot(raw("outside"), true), outside);
        QVERIFY(QFileInfo(at("d/trip")).isDir() && !QFileInfo(at("d/trip")).isSymLink());
        QCOMPARE(Fixtures::readFile(at("d/trip/a.jpg")), QByteArray("a"));
        const QString aside = at("d/trip") + "_" + FileActions::pathHash(QFileInfo(at("d")).canonicalFilePath() + "/trip");
        if (!failInside) {
            QVERIFY2(report.complete(), joined(describe(report, m_root->path())).constData());
            QCOMPARE(QDir(at("d")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{"trip"});
            QCOMPARE(QFileInfo::exists(at("s/trip")), operation == Operation::Copy);
            return;
        }
        // The folder is incomplete: what stood there waits under its aside name, and is named.
        QCOMPARE(joined(describe(report, m_root->path())),
                 "files 1 links 0 folders 1 replaced 0 | failed s/trip/b.jpg | skipped "
                     + QDir(m_root->path()).relativeFilePath(aside).toUtf8());
        QVERIFY(report.issues.last().reason.contains(aside));
        if (link)
            QCOMPARE(QFile::symLinkTarget(aside), at("outside"));
        else
            QCOMPARE(Fixtures::readFile(aside), QByteArray("the user's file"));
        QVERIFY(QFileInfo::exists(at("s/trip/b.jpg")));
        QCOMPARE(QFileInfo::exists(at("s/trip/a.jpg")), operation == Operation::Copy);
    }

    // Hostile trees: a FIFO is skipped and named without ever being opened (the transfer does
    // not wait on it), a folder that cannot be read is named and stays, a name that is not valid
    // UTF-8 is skipped and named (and not mistaken for the file whose name shows the same), and
    // the rest arrives complete. Runs as an unprivileged user, whom permissions bind.
    void hostileTrees_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("crossDevice");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("report");
        const QString issues = " | failed tree/locked | skipped tree/pipe | skipped tree/x\xef\xbf\xbd.jpg";
        QTest::newRow("copy") << Operation::Copy << false << false << "files 2 links 0 folders 1 replaced 0" + issues;
        QTest::newRow("move, merging") << Operation::Move << false << true << "files 2 links 0 folders 0 replaced 0" + issues;
        QTest::newRow("move to another file system")
            << Operation::Move << true << false << "files 2 links 0 folders 1 replaced 0" + issues;
        // On one file system the folder is taken over whole, with everything in it.
        QTest::newRow("move") << Operation::Move << false << false << "files 0 links 0 folders 1 replaced 0";
    }

    void hostileTrees()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, crossDevice);
        QFETCH(bool, merge);
        QFETCH(QString, report);
        if (!ForkedChild::canSwitchUser())
            QSKIP("an unreadable folder needs the unprivileged user, which needs root to switch to");
        const QString root = sourceRoot(crossDevice);
        if (root.isEmpty())
            QSKIP("no second file system (a tmpfs at /dev/shm) here");
        const QByteArray tree = QFile::encodeName(root + "/tree");
        make(root + "/tree/locked/hidden.jpg", "locked away");
        QCOMPARE(mkfifo((tree + "/pipe").constData(), 0644), 0);
        const QString lookalike = root + "/tree/x\xef\xbf\xbd.jpg"; // U+FFFD, what Qt shows for the byte
        make(lookalike, "lookalike");
        {
            const int fd = open((tree + "/x\xff.jpg").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(write(fd, "not utf-8", 9), ssize_t(9));
            close(fd);
        }
        const QString longName = QString(255, QLatin1Char('n'));
        make(root + "/tree/" + longName, "long");
        if (merge)
            QVERIFY(QDir().mkpath(at("d/tree")));
        giveToNobody(root);
        giveToNobody(at("d"));
        const auto before = snapshot(QFile::encodeName(root));
        QCOMPARE(chmod((tree + "/locked").constData(), 0), 0);

        const QString destination = at("d");
        const QByteArray outcome = ForkedChild::runAs(
            {},
            [&]() -> QByteArray {
                TreeTransfer transfer(operation);
                const TransferReport result = transfer.run({root + "/tree"}, destination);
                const QByteArray text = joined(describe(result, root));
                if (text != report.toUtf8())
                    return text;
                for (const TransferReport::Issue &issue : result.issues)
                    CHILD_VERIFY(issue.reason.contains(issue.path));
                return {};
            },
            60000);
        QCOMPARE(outcome, QByteArray());
        chmod((tree + "/locked").constData(), 0700);
        chmod(QFile::encodeName(at("d/tree/locked")).constData(), 0700);

        const auto arrived = snapshot(raw("d"));
        const auto left = snapshot(QFile::encodeName(root));
        if (operation == Operation::Move && !merge && !crossDevice) {
            QCOMPARE(left, Snapshot());
            QCOMPARE(arrived, before);
            return;
        }
        QMap<QByteArray, QByteArray> expected = before;
        for (const QByteArray name : {"tree/locked", "tree/locked/hidden.jpg", "tree/pipe", "tree/x\xff.jpg"})
            expected.remove(name);
        QCOMPARE(arrived, expected);
        QCOMPARE(arrived.value("tree/x\xef\xbf\xbd.jpg"), QByteArray("file lookalike"));
        QCOMPARE(arrived.value("tree/" + longName.toUtf8()), QByteArray("file long"));
        if (operation == Operation::Copy) {
            QCOMPARE(left, before);
        } else {
            // What was not moved stays where it was, and so does the folder holding it.
            QCOMPARE(left.keys(), (QList<QByteArray>{"tree", "tree/locked", "tree/locked/hidden.jpg", "tree/pipe", "tree/x\xff.jpg"}));
        }
    }

    // A destination the user may not write to: a folder that cannot be created there is named
    // with the reason and its content is not looked at, files that cannot be written are named,
    // and a move leaves every such source where it was.
    void unwritableDestination_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("copy") << Operation::Copy;
        QTest::newRow("move") << Operation::Move;
    }

    void unwritableDestination()
    {
        QFETCH(Operation, operation);
        if (!ForkedChild::canSwitchUser())
            QSKIP("a folder the user may not write needs the unprivileged user, which needs root to switch to");
        make(at("s/tree/new/a.jpg"), "a");
        make(at("s/tree/old/b.jpg"), "b");
        QVERIFY(QDir().mkpath(at("d/tree/old")));
        giveToNobody(at("s"));
        giveToNobody(at("d"));
        QCOMPARE(chmod(raw("d/tree").constData(), 0555), 0);
        QCOMPARE(chmod(raw("d/tree/old").constData(), 0555), 0);
        const auto before = snapshot(raw("s"));
        const QString source = at("s/tree");
        const QString destination = at("d");
        const QByteArray outcome = ForkedChild::runAs({}, [&]() -> QByteArray {
            TreeTransfer transfer(operation);
            const TransferReport report = transfer.run({source}, destination);
            const QByteArray text = joined(describe(report, QFileInfo(source).path()));
            if (text != "files 0 links 0 folders 0 replaced 0 | failed tree/new | failed tree/old/b.jpg")
                return text;
            CHILD_VERIFY(report.issues.first().reason.contains(destination + "/tree/new"));
            CHILD_VERIFY(report.issues.first().reason.contains(QString::fromLocal8Bit(strerror(EACCES))));
            CHILD_VERIFY(report.issues.last().result == FileOpResult::DestinationNotWritable);
            return {};
        });
        QCOMPARE(outcome, QByteArray());
        QCOMPARE(snapshot(raw("s")), before);
        QCOMPARE(snapshot(raw("d")).keys(), (QList<QByteArray>{"tree", "tree/old"}));
    }

    // A move to another file system removes each source only once its copy is complete: a file
    // whose copy fails stays, named in the report, and so do the folders above it; the rest of
    // the tree is moved.
    void moveAcrossFileSystemsRemovesOnlyCompleteCopies()
    {
        const QString root = sourceRoot(true);
        if (root.isEmpty())
            QSKIP("no second file system (a tmpfs at /dev/shm) here");
        make(root + "/tree/a.jpg", "a");
        make(root + "/tree/sub/b.jpg", "b");
        make(root + "/tree/sub/c.jpg", "c");
        make(root + "/tree/other/d.jpg", "d");
        FileActions::setFailureInjector([](FileActions::Step step, const QString &from, const QString &) {
            return step == FileActions::Step::Copy && from.endsWith("/tree/sub/b.jpg");
        });
        TreeTransfer transfer(Operation::Move);
        const TransferReport report = transfer.run({root + "/tree"}, at("d"));
        QCOMPARE(joined(describe(report, root)), QByteArray("files 3 links 0 folders 3 replaced 0 | failed tree/sub/b.jpg"));
        QCOMPARE(report.issues.first().result, FileOpResult::OtherError);
        QCOMPARE(snapshot(QFile::encodeName(root)).keys(), (QList<QByteArray>{"tree", "tree/sub", "tree/sub/b.jpg"}));
        QCOMPARE(snapshot(raw("d")).keys(),
                 (QList<QByteArray>{"tree", "tree/a.jpg", "tree/other", "tree/other/d.jpg", "tree/sub", "tree/sub/c.jpg"}));
    }

    // A move to another file system removes no source before its copy, the copy's entry in its
    // folder and every folder it created on the way are written through to the disk; a copy
    // syncs nothing, which keeps it as fast as a copy by hand.
    void moveSyncsCopiesBeforeRemovingSources_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("move to another file system") << Operation::Move;
        QTest::newRow("copy") << Operation::Copy;
    }

    void moveSyncsCopiesBeforeRemovingSources()
    {
        QFETCH(Operation, operation);
        const QString root = sourceRoot(true);
        if (root.isEmpty())
            QSKIP("no second file system (a tmpfs at /dev/shm) here");
        make(root + "/tree/a.jpg", "a");
        make(root + "/tree/sub/b.jpg", "b");
        QVERIFY(QFile::link("a.jpg", root + "/tree/sub/link"));
        const QString destination = QFileInfo(at("d")).canonicalFilePath();
        QStringList steps;
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            QString path = QDir::cleanPath(from);
            if (path.startsWith(destination))
                path.replace(0, destination.size(), QStringLiteral("d"));
            else if (path.startsWith(root))
                path.replace(0, root.size(), QStringLiteral("s"));
            if (step == FileActions::Step::Sync)
                steps << "sync " + path;
            else if (step == FileActions::Step::Remove)
                steps << "remove " + path;
            return false;
        });
        TreeTransfer transfer(operation);
        const TransferReport report = transfer.run({root + "/tree"}, at("d"));
        QVERIFY(report.issues.isEmpty());
        if (operation == Operation::Copy) {
            QCOMPARE(steps, QStringList());
            return;
        }
        // The folders are created before what is in them, each entry synced in its parent.
        const QStringList expected{"sync d", "sync d/tree/a.jpg", "sync d/tree", "remove s/tree/a.jpg",
                                   "sync d/tree", "sync d/tree/sub/b.jpg", "sync d/tree/sub",
                                   "remove s/tree/sub/b.jpg", "sync d/tree/sub", "remove s/tree/sub/link"};
        QCOMPARE(steps, expected);
        QCOMPARE(snapshot(QFile::encodeName(root)).keys(), QList<QByteArray>());
    }

    // Cancelled at any moment, from another thread while files are being written or from the
    // progress listener, a transfer leaves every file either complete at the destination or not
    // there at all (never half written, no temporary file), and a move loses no file.
    void cancelLeavesOnlyCompleteFiles_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("fromThread");
        QTest::addColumn<bool>("crossDevice");
        QTest::newRow("copy, cancelled from another thread") << Operation::Copy << true << false;
        QTest::newRow("copy, cancelled by the listener") << Operation::Copy << false << false;
        QTest::newRow("move, cancelled from another thread") << Operation::Move << true << true;
        QTest::newRow("move, cancelled by the listener") << Operation::Move << false << true;
    }

    void cancelLeavesOnlyCompleteFiles()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, fromThread);
        QFETCH(bool, crossDevice);
        const QString root = sourceRoot(crossDevice);
        if (root.isEmpty())
            QSKIP("no second file system (a tmpfs at /dev/shm) here");
        constexpr int count = 24;
        QMap<QString, QByteArray> contents;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("tree/%1/f%2.bin").arg(i % 3).arg(i, 2, 10, QLatin1Char('0'));
            contents.insert(name, QByteArray(512 * 1024 + i, char('a' + i)));
            make(root + "/" + name, contents.value(name));
        }
        TreeTransfer transfer(operation);
        std::atomic<int> handled{0};
        transfer.setProgressListener([&](const TreeTransfer::Progress &step) {
            handled = step.handled;
            if (!fromThread && step.handled == 9)
                transfer.cancel();
        });
        TransferReport report;
        if (fromThread) {
            std::thread worker([&] { report = transfer.run({root + "/tree"}, at("d")); });
            QDeadlineTimer deadline(60000);
            while (handled < 5 && !deadline.hasExpired())
                std::this_thread::yield();
            transfer.cancel();
            worker.join();
        } else {
            report = transfer.run({root + "/tree"}, at("d"));
        }
        QVERIFY(report.issues.isEmpty());
        int arrived = 0;
        for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
            const QString copy = at("d/" + it.key());
            const QString source = root + "/" + it.key();
            if (QFileInfo::exists(copy)) {
                QCOMPARE(Fixtures::readFile(copy), it.value());
                ++arrived;
            }
            if (operation == Operation::Move)
                QCOMPARE(QFileInfo::exists(source), !QFileInfo::exists(copy));
            if (QFileInfo::exists(source))
                QCOMPARE(Fixtures::readFile(source), it.value());
        }
        QCOMPARE(report.files, arrived);
        // A loaded machine may finish the copy before the other thread cancels it.
        QVERIFY(report.cancelled ? arrived < count : fromThread && arrived == count);
        if (!fromThread)
            QCOMPARE(arrived, 7); // the entries before the tenth: the tree, folder 0 and its files
        // Nothing but the files that arrived, and their folders.
        for (const QByteArray &path : snapshot(raw("d")).keys())
            QVERIFY2(!path.contains(".part-"), path.constData());
    }

    // Copied files, links and folders keep their owner, group, mode (read-only folders included)
    // and times, on one file system and across two.
    void keepsOwnerModeAndTimes_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("crossDevice");
        QTest::newRow("copy") << Operation::Copy << false;
        QTest::newRow("copy to another file system") << Operation::Copy << true;
        QTest::newRow("move to another file system") << Operation::Move << true;
    }

    void keepsOwnerModeAndTimes()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, crossDevice);
        if (!ForkedChild::canSwitchUser())
            QSKIP("giving files to another owner needs root");
        const QString root = sourceRoot(crossDevice);
        if (root.isEmpty())
            QSKIP("no second file system (a tmpfs at /dev/shm) here");
        const QByteArray tree = QFile::encodeName(root + "/tree");
        make(root + "/tree/sub/a.jpg", "a");
        make(root + "/tree/b.jpg", "b");
        QVERIFY(QFile::link("b.jpg", root + "/tree/link"));
        QCOMPARE(lchown((tree + "/link").constData(), kNobody, kNobody), 0);
        QCOMPARE(chown((tree + "/b.jpg").constData(), kNobody, 0), 0);
        QCOMPARE(chown((tree + "/sub/a.jpg").constData(), 0, kNobody), 0);
        QCOMPARE(chown((tree + "/sub").constData(), kNobody, kNobody), 0);
        QCOMPARE(chmod((tree + "/b.jpg").constData(), 0640), 0);
        QCOMPARE(chmod((tree + "/sub/a.jpg").constData(), 0400), 0);
        QCOMPARE(chmod((tree + "/sub").constData(), 02555), 0);
        QCOMPARE(chmod(tree.constData(), 0751), 0);
        for (const QByteArray name : {"/sub/a.jpg", "/b.jpg", "/link", "/sub", ""})
            QVERIFY(setTimes(tree + name, 1000000000, 1100000000 + name.size()));
        const auto before = snapshot(QFile::encodeName(root), true);

        TreeTransfer transfer(operation);
        const TransferReport report = transfer.run({root + "/tree"}, at("d"));
        QVERIFY2(report.complete(), joined(describe(report, root)).constData());
        QCOMPARE(snapshot(raw("d"), true), before);
    }

    // Inputs that name nothing to do or nothing at all: a missing destination refuses the whole
    // operation; a missing source, or one already in the destination, is named and the rest goes.
    void unusableInputs_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("report");
        QTest::addColumn<FileOpResult>("result");
        QTest::newRow("missing destination") << QStringList{"s/a.jpg"} << "missing" << "files 0 links 0 folders 0 replaced 0 | refused"
                                             << FileOpResult::DestinationDoesNotExist;
        QTest::newRow("file as destination") << QStringList{"s/a.jpg"} << "s/a.jpg" << "files 0 links 0 folders 0 replaced 0 | refused"
                                             << FileOpResult::DestinationDoesNotExist;
        QTest::newRow("missing source") << QStringList{"s/missing.jpg", "s/a.jpg"} << "d"
                                        << "files 1 links 0 folders 0 replaced 0 | failed s/missing.jpg"
                                        << FileOpResult::SourceDoesNotExist;
        QTest::newRow("already there") << QStringList{"s/a.jpg", "s/sub"} << "s"
                                       << "files 0 links 0 folders 0 replaced 0 | skipped s/a.jpg | skipped s/sub"
                                       << FileOpResult::NothingToDo;
    }

    void unusableInputs()
    {
        QFETCH(QStringList, sources);
        QFETCH(QString, destination);
        QFETCH(QString, report);
        QFETCH(FileOpResult, result);
        for (QString &source : sources)
            source = at(source);
        for (const Operation operation : {Operation::Copy, Operation::Move}) {
            make(at("s/a.jpg"), "a");
            make(at("s/sub/b.jpg"), "b");
            TreeTransfer transfer(operation);
            const TransferReport outcome = transfer.run(sources, at(destination));
            QCOMPARE(joined(describe(outcome, m_root->path())), report.toUtf8());
            QCOMPARE(outcome.refused() ? outcome.refusalResult : outcome.issues.first().result, result);
            if (outcome.refused())
                QVERIFY(outcome.refusal.contains(at(destination)));
            QVERIFY(QFileInfo::exists(at("s/sub/b.jpg")));
            QCOMPARE(QFileInfo::exists(at("s/a.jpg")), operation == Operation::Copy || report.startsWith("files 0"));
            QFile::remove(at("d/a.jpg"));
        }
    }
};

LUMENO_TEST(TreeTransferTest)
#include "treetransfertest.moc"
