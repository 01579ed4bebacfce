/*
 * Checks DirectoryManager, which lists one folder's supported files and subfolders, keeps them in
 * a chosen sort order, and reports each change through signals. Each test builds its files in a
 * fresh temporary folder with fixed sizes and modification times, opens the folder, and compares
 * names, entries and the signal lines recorded by SignalLog. init and cleanup give every test its
 * own settings and folder, so a stored sorting mode or a changed default locale cannot leak into
 * the next test. Many tests then open a second manager on the same folder and use that fresh read
 * as the reference for what the first manager should list after an incremental change.
 */
#include "model/listing/directorymanager.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/threadwarnings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// Fixed base time so modification times compare as whole seconds through toSecsSinceEpoch; tests
// add small offsets to it to set a time order.
constexpr qint64 baseTime = 1600000000; // seconds since the epoch

// Returns false when the fixture cannot set the time, so callers wrap it in QVERIFY.
bool setTime(const QString &path, qint64 secs)
{
    return Fixtures::setModificationTime(path, QDateTime::fromSecsSinceEpoch(secs));
}

// A file of the given size, modified at baseTime + offset seconds.
bool makeFile(const QString &path, qint64 size = 0, qint64 offset = 0)
{
    // The time is set after the write, because writing the content would otherwise give the file
    // the current time; the && skips setting the time when the write fails.
    return Fixtures::writeFile(path, QByteArray(size, 'x')) && setTime(path, baseTime + offset);
}

// Collects names in listing order, so a QCOMPARE against a list checks both membership and order.
QStringList fileNames(const DirectoryManager &manager)
{
    QStringList names;
    for (int i = 0; i < manager.fileCount(); ++i)
        names << manager.fileNameAt(i);
    return names;
}

// Same as fileNames, for the separate list of subfolders.
QStringList dirNames(const DirectoryManager &manager)
{
    QStringList names;
    for (int i = 0; i < manager.dirCount(); ++i)
        names << manager.dirNameAt(i);
    return names;
}

// Signals carry full paths; keeping only the last component makes the logged lines independent of
// where the temporary folder lives.
QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Keeps the change signals of a listing as short lines ("renamed c.jpg 1 f.jpg 2").
class SignalLog : public QObject
{
public:
    // Each lambda uses this as its context object, so the connections end when the log is
    // destroyed. Tests create the log only after opening the folder, so the entries added by the
    // open itself are not recorded.
    explicit SignalLog(DirectoryManager *manager)
    {
        connect(manager, &DirectoryManager::fileAdded, this,
                [this](const QString &p) { lines << "added " + nameOf(p); });
        connect(manager, &DirectoryManager::fileModified, this,
                [this](const QString &p) { lines << "modified " + nameOf(p); });
        // The index is the entry's position just before removal: dropping c, a, e from "a c e"
        // logs c at 1, then a at 0, then e at 0.
        connect(manager, &DirectoryManager::fileRemoved, this, [this](const QString &p, int i) {
            lines << QString("removed %1 %2").arg(nameOf(p)).arg(i);
        });
        // The first index is where the old entry stood and the second is where the new one stands
        // once the old one is gone: c.jpg at 1 renamed to f.jpg leaves "a e", and f.jpg then sorts
        // to 2.
        connect(manager, &DirectoryManager::fileRenamed, this,
                [this](const QString &from, int i, const QString &to, int j) {
                    lines << QString("renamed %1 %2 %3 %4").arg(nameOf(from)).arg(i).arg(nameOf(to)).arg(j);
                });
        connect(manager, &DirectoryManager::dirAdded, this,
                [this](const QString &p) { lines << "dirAdded " + nameOf(p); });
        connect(manager, &DirectoryManager::dirRemoved, this, [this](const QString &p, int i) {
            lines << QString("dirRemoved %1 %2").arg(nameOf(p)).arg(i);
        });
        connect(manager, &DirectoryManager::dirRenamed, this,
                [this](const QString &from, int i, const QString &to, int j) {
                    lines << QString("dirRenamed %1 %2 %3 %4").arg(nameOf(from)).arg(i).arg(nameOf(to)).arg(j);
                });
        connect(manager, &DirectoryManager::sortingChanged, this, [this]() { lines << "sortingChanged"; });
    }
    QStringList lines;
};

// The number of threads of this process.
int threadCount()
{
    // Reads the Linux process status file; returns -1 when it cannot be opened or has no
    // "Threads:" line, which is 8 characters long, hence mid(8).
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

} // namespace

// Qt test class; init and cleanup run around every slot, so every slot starts with empty settings
// and an empty folder.
class DirectoryManagerTest : public QObject
{
    Q_OBJECT

private:
    // Settings holder for the whole test; tests store a sorting mode through it before
    // constructing a manager, and a new manager takes its mode from there.
    std::unique_ptr<ScopedSettings> m_settings;
    // Recreated for every test, so each test sees only the entries it makes.
    std::unique_ptr<QTemporaryDir> m_dir;

    // Full path of a name inside the temporary folder; the name may hold subfolders such as
    // "sub/x.jpg".
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // a.jpg, c.jpg and e.jpg, opened in name order.
    void openThreeFiles(DirectoryManager &manager)
    {
        // Sizes 1, 2, 3 and times +1, +2, +3 rise with the name, so name, size and time orders
        // start out alike; later tests change one file to move it.
        QVERIFY(makeFile(path("a.jpg"), 1, 1));
        QVERIFY(makeFile(path("c.jpg"), 2, 2));
        QVERIFY(makeFile(path("e.jpg"), 3, 3));
        // The check below expects name order, the mode a fresh settings store gives here.
        QVERIFY(manager.openDirectory(m_dir->path()));
        QCOMPARE(fileNames(manager), QStringList({"a.jpg", "c.jpg", "e.jpg"}));
    }

private slots:
    void init()
    {
        // Settings are created before the folder and released after it in cleanup.
        m_settings = std::make_unique<ScopedSettings>();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // naturalOrderInEveryLocale changes the default locale; restoring it keeps the remaining
        // tests independent of the row that ran last.
        QLocale::setDefault(QLocale::system());
        m_dir.reset();
        m_settings.reset();
    }

    void entryFromPathReadsTheDisk()
    {
        // Size 5 and offset 7 are distinct values, so a swapped or stale field would fail the
        // comparisons below.
        QVERIFY(makeFile(path("photo.jpg"), 5, 7));
        QVERIFY(QDir(m_dir->path()).mkdir("folder"));

        const DirectoryEntry file(path("photo.jpg"));
        QCOMPARE(file.name, QString("photo.jpg"));
        QCOMPARE(file.size, qint64(5));
        QCOMPARE(file.modified.toSecsSinceEpoch(), baseTime + 7);
        QVERIFY(!file.isDirectory);
        // Comparison with a path string matches the exact path; a name differing only in letter
        // case is a different entry.
        QVERIFY(file == path("photo.jpg"));
        QVERIFY(!(file == path("Photo.jpg")));

        const DirectoryEntry folder(path("folder"));
        QVERIFY(folder.isDirectory);
        // A folder entry keeps size 0 and an invalid time, as checked here.
        QCOMPARE(folder.size, qint64(0));
        QVERIFY(!folder.modified.isValid());

        // A missing path still gives the name from the path, with no time and not marked as a
        // folder.
        const DirectoryEntry missing(path("missing.jpg"));
        QCOMPARE(missing.name, QString("missing.jpg"));
        QVERIFY(!missing.isDirectory);
        QVERIFY(!missing.modified.isValid());
    }

    // A folder read lists subfolders whatever their names, files of supported formats in any
    // letter case, follows links and leaves out hidden names, broken links and special files.
    void folderReadFiltersNames()
    {
        const QDir dir(m_dir->path());
        // Only a.jpg, b.JPG, c.Png and target.png are expected to be listed from this set: noext
        // and notes.txt have no supported extension and .hidden.jpg is hidden.
        for (const char *name : {"a.jpg", "b.JPG", "c.Png", "noext", "notes.txt", ".hidden.jpg", "target.png"})
            QVERIFY(makeFile(path(name), 3, 0));
        for (const char *name : {"sub", "folder.jpg", ".hiddendir"})
            QVERIFY(dir.mkdir(name));
        // link.png points at a regular file and is listed as a file; linkdir points at a folder
        // and is listed among folders; broken.jpg points at nothing and is left out.
        QVERIFY(QFile::link(path("target.png"), path("link.png")));
        QVERIFY(QFile::link(path("sub"), path("linkdir")));
        QVERIFY(QFile::link(path("gone.jpg"), path("broken.jpg")));
        // A named pipe with a supported extension is a special file, so it must not appear among
        // the files.
        QCOMPARE(mkfifo(QFile::encodeName(path("pipe.jpg")).constData(), 0600), 0);

        DirectoryManager manager;
        QSignalSpy loaded(&manager, &DirectoryManager::loaded);
        QVERIFY(manager.openDirectory(m_dir->path()));
        QCOMPARE(loaded.count(), 1);
        // loaded is emitted once, carrying the path of the opened folder.
        QCOMPARE(loaded.at(0).at(0).toString(), m_dir->path());

        QCOMPARE(fileNames(manager), QStringList({"a.jpg", "b.JPG", "c.Png", "link.png", "target.png"}));
        QCOMPARE(dirNames(manager), QStringList({"folder.jpg", "linkdir", "sub"}));
        // 5 files plus 3 folders; folder.jpg counts as a folder despite its extension.
        QCOMPARE(manager.entryCount(), 8);
        QCOMPARE(manager.listMode(), 0);

        const DirectoryEntry &entry = manager.fileEntryAt(0);
        QCOMPARE(entry.path, path("a.jpg"));
        QCOMPARE(entry.size, qint64(3));
        QCOMPARE(entry.modified.toSecsSinceEpoch(), baseTime);
        QVERIFY(!entry.isDirectory);
        // Folders sort folder.jpg, linkdir, sub, so index 2 is sub.
        QCOMPARE(manager.dirPathAt(2), path("sub"));
        QVERIFY(manager.isWatching());
    }

    // Explicit additions: addFileToListing takes any existing regular file, addSupportedFile
    // only files of supported formats; neither lists a path twice or a folder.
    void addingFiles()
    {
        DirectoryManager manager;
        openThreeFiles(manager);
        QVERIFY(makeFile(path("noext")));
        QVERIFY(makeFile(path("notes.txt")));
        QVERIFY(makeFile(path("b.JPEG")));
        QVERIFY(QDir(m_dir->path()).mkdir("d.jpg"));
        SignalLog log(&manager);

        // addSupportedFile refuses notes.txt for its format and d.jpg for being a folder;
        // addFileToListing refuses the folder, a missing path and a.jpg, which is already listed.
        QVERIFY(!manager.addSupportedFile(path("notes.txt")));
        QVERIFY(!manager.addSupportedFile(path("d.jpg")));
        QVERIFY(!manager.addFileToListing(path("d.jpg")));
        QVERIFY(!manager.addFileToListing(path("missing.jpg")));
        QVERIFY(!manager.addFileToListing(path("a.jpg")));
        QVERIFY(manager.addSupportedFile(path("b.JPEG")));
        // addFileToListing lists noext although its name has no supported format.
        QVERIFY(manager.addFileToListing(path("noext")));
        // b.JPEG is already listed after the call above, so the second attempt returns false and
        // emits nothing.
        QVERIFY(!manager.addSupportedFile(path("b.JPEG")));

        // Refused additions emit nothing; only the two accepted calls appear.
        QCOMPARE(log.lines, QStringList({"added b.JPEG", "added noext"}));
        QCOMPARE(fileNames(manager), QStringList({"a.jpg", "b.JPEG", "c.jpg", "e.jpg", "noext"}));
    }

    void naturalOrderInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The process default row runs with whatever locale the environment gives the process.
        QTest::newRow("process default") << QLocale::system();
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }

    // Runs of digits compare by value, also where the process runs in the C/POSIX locale.
    void naturalOrderInEveryLocale()
    {
        QFETCH(QLocale, locale);
        // Sets the default QLocale for this row; cleanup restores the system one.
        QLocale::setDefault(locale);
        for (const char *name : {"IMG10.jpg", "IMG2.jpg", "IMG1.jpg", "IMG_100.jpg", "IMG_20.jpg"})
            QVERIFY(makeFile(path(name)));
        for (const char *name : {"day10", "day9"})
            QVERIFY(QDir(m_dir->path()).mkdir(name));

        DirectoryManager manager;
        QVERIFY(manager.openDirectory(m_dir->path()));
        // By character IMG_100 would come first, since 1 precedes 2; by value 20 < 100, so IMG_20
        // comes first.
        QCOMPARE(fileNames(manager).filter("IMG_"), QStringList({"IMG_20.jpg", "IMG_100.jpg"}));
        // Only the relative position of IMG2 and IMG10 is checked, since where the IMG_ names fall
        // among the others is not asserted.
        QVERIFY(fileNames(manager).indexOf("IMG2.jpg") < fileNames(manager).indexOf("IMG10.jpg"));
        // day9 before day10: folders follow the same numeric rule.
        QCOMPARE(dirNames(manager), QStringList({"day9", "day10"}));

        // Descending reverses both the file and the folder comparisons.
        manager.setSortingMode(SortingMode::NameDescending);
        QVERIFY(fileNames(manager).indexOf("IMG2.jpg") > fileNames(manager).indexOf("IMG10.jpg"));
        QCOMPARE(fileNames(manager).filter("IMG_"), QStringList({"IMG_100.jpg", "IMG_20.jpg"}));
        QCOMPARE(dirNames(manager), QStringList({"day10", "day9"}));

        // An entry added later finds its place by the same rules.
        manager.setSortingMode(SortingMode::NameAscending);
        QVERIFY(makeFile(path("IMG3.jpg")));
        QVERIFY(manager.addFileToListing(path("IMG3.jpg")));
        // IMG3 lands right after IMG2 and so before IMG10, as value order requires.
        QCOMPARE(manager.indexOfFile(path("IMG3.jpg")), manager.indexOfFile(path("IMG2.jpg")) + 1);
    }

    void sixSortOrders_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("dirs");
        // name, size, time: b 20 +1, IMG1 40 +0, IMG2 10 +3, IMG10 30 +2; folders x old, Y new.
        QTest::newRow("name ascending") << 0 << QStringList{"b.jpg", "IMG1.jpg", "IMG2.jpg", "IMG10.jpg"}
                                        << QStringList{"x", "Y"};
        QTest::newRow("name descending") << 1 << QStringList{"IMG10.jpg", "IMG2.jpg", "IMG1.jpg", "b.jpg"}
                                         << QStringList{"Y", "x"};
        QTest::newRow("size ascending") << 2 << QStringList{"IMG2.jpg", "b.jpg", "IMG10.jpg", "IMG1.jpg"}
                                        << QStringList();
        QTest::newRow("size descending") << 3 << QStringList{"IMG1.jpg", "IMG10.jpg", "b.jpg", "IMG2.jpg"}
                                         << QStringList();
        QTest::newRow("time ascending") << 4 << QStringList{"IMG1.jpg", "b.jpg", "IMG10.jpg", "IMG2.jpg"}
                                        << QStringList{"x", "Y"};
        QTest::newRow("time descending") << 5 << QStringList{"IMG2.jpg", "IMG10.jpg", "b.jpg", "IMG1.jpg"}
                                         << QStringList{"Y", "x"};
    }

    // Each order holds after opening with the stored mode, after switching to it, and for an
    // entry inserted later.
    void sixSortOrders()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, files);
        QFETCH(QStringList, dirs);
        QVERIFY(makeFile(path("b.jpg"), 20, 1));
        QVERIFY(makeFile(path("IMG1.jpg"), 40, 0));
        QVERIFY(makeFile(path("IMG2.jpg"), 10, 3));
        QVERIFY(makeFile(path("IMG10.jpg"), 30, 2));
        QVERIFY(QDir(m_dir->path()).mkdir("x"));
        QVERIFY(QDir(m_dir->path()).mkdir("Y"));
        // Folder times are set after creating both folders, so the time rows have x older than Y.
        QVERIFY(setTime(path("x"), baseTime));
        QVERIFY(setTime(path("Y"), baseTime + 5));

        (*m_settings)->setSortingMode(SortingMode(mode));
        DirectoryManager stored;
        QCOMPARE(int(stored.sortingMode()), mode);
        QVERIFY(stored.openDirectory(m_dir->path()));
        QCOMPARE(fileNames(stored), files);
        if (!dirs.isEmpty())
            QCOMPARE(dirNames(stored), dirs);

        (*m_settings)->setSortingMode(SortingMode(mode == 0 ? 1 : 0));
        DirectoryManager switched;
        QVERIFY(switched.openDirectory(m_dir->path()));
        QSignalSpy changed(&switched, &DirectoryManager::sortingChanged);
        switched.setSortingMode(SortingMode(mode));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fileNames(switched), files);
        if (!dirs.isEmpty())
            QCOMPARE(dirNames(switched), dirs);
        // The listing never writes the mode back.
        QCOMPARE(int((*m_settings)->sortingMode()), mode == 0 ? 1 : 0);

        // Taking one entry out and adding it again puts it back where the order says.
        for (const QString &name : files) {
            // Each file in turn is dropped and added again; the listing must return to the same
            // order every time, which checks insertion against the full sort.
            switched.dropFromListing(path(name));
            QVERIFY(switched.addFileToListing(path(name)));
            QCOMPARE(fileNames(switched), files);
        }
    }

    // An entry whose key equals existing ones goes after all of them.
    void equalKeysInsertLast()
    {
        (*m_settings)->setSortingMode(SortingMode::SizeAscending);
        // Sizes 1, 5, 5, 9: by name 0.jpg would come first, but its size 5 ties with b and c, so
        // it goes after both, at index 3, before d.jpg.
        QVERIFY(makeFile(path("a.jpg"), 1));
        QVERIFY(makeFile(path("b.jpg"), 5));
        QVERIFY(makeFile(path("c.jpg"), 5));
        QVERIFY(makeFile(path("d.jpg"), 9));
        DirectoryManager manager;
        QVERIFY(manager.openDirectory(m_dir->path()));
        QVERIFY(makeFile(path("0.jpg"), 5));
        QVERIFY(manager.addFileToListing(path("0.jpg")));
        QCOMPARE(manager.indexOfFile(path("0.jpg")), 3);
    }

    // Sorting happens and is reported only when the mode changes and there is something to sort.
    void sortingChangedOnlyWhenResorted()
    {
        // With one entry there is nothing to reorder: the mode changes below are kept, yet no
        // sortingChanged is expected.
        QVERIFY(makeFile(path("one.jpg")));
        DirectoryManager manager;
        QVERIFY(manager.openDirectory(m_dir->path()));
        QSignalSpy changed(&manager, &DirectoryManager::sortingChanged);
        manager.setSortingMode(SortingMode::NameAscending);
        manager.setSortingMode(SortingMode::TimeDescending);
        QCOMPARE(manager.sortingMode(), SortingMode::TimeDescending);
        QCOMPARE(changed.count(), 0);

        QVERIFY(makeFile(path("two.jpg")));
        QVERIFY(manager.addFileToListing(path("two.jpg")));
        // Setting the mode already in use emits nothing, even with two entries.
        manager.setSortingMode(SortingMode::TimeDescending);
        QCOMPARE(changed.count(), 0);
        manager.setSortingMode(SortingMode::SizeAscending);
        QCOMPARE(changed.count(), 1);
    }

    void moveInListing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("renameOnDisk");
        QTest::addColumn<QStringList>("signalLines");
        QTest::addColumn<QStringList>("files");

        // The folder holds a.jpg, c.jpg, e.jpg (listed) and x.txt (not listed).
        QTest::newRow("listed to a supported name") << "c.jpg" << "f.jpg" << true
                                                    << QStringList{"renamed c.jpg 1 f.jpg 2"}
                                                    << QStringList{"a.jpg", "e.jpg", "f.jpg"};
        QTest::newRow("listed to an earlier name") << "e.jpg" << "b.JPG" << true
                                                   << QStringList{"renamed e.jpg 2 b.JPG 1"}
                                                   << QStringList{"a.jpg", "b.JPG", "c.jpg"};
        QTest::newRow("listed to an unsupported name") << "c.jpg" << "c.txt" << true
                                                       << QStringList{"removed c.jpg 1"}
                                                       << QStringList{"a.jpg", "e.jpg"};
        QTest::newRow("listed onto another listed name") << "c.jpg" << "a.jpg" << true
                                                         << QStringList{"removed a.jpg 0", "renamed c.jpg 0 a.jpg 0"}
                                                         << QStringList{"a.jpg", "e.jpg"};
        QTest::newRow("listed, new name missing on disk") << "c.jpg" << "z.jpg" << false
                                                          << QStringList{"removed c.jpg 1"}
                                                          << QStringList{"a.jpg", "e.jpg"};
        QTest::newRow("listed onto its own name") << "c.jpg" << "c.jpg" << false
                                                  << QStringList{"modified c.jpg"}
                                                  << QStringList{"a.jpg", "c.jpg", "e.jpg"};
        QTest::newRow("unlisted to a supported name") << "x.txt" << "b.jpg" << true
                                                      << QStringList{"added b.jpg"}
                                                      << QStringList{"a.jpg", "b.jpg", "c.jpg", "e.jpg"};
        // x.txt overwrites the listed e.jpg on disk, so e.jpg stays listed but is reported
        // modified with x.txt's size.
        QTest::newRow("unlisted onto a listed name") << "x.txt" << "e.jpg" << true
                                                     << QStringList{"modified e.jpg"}
                                                     << QStringList{"a.jpg", "c.jpg", "e.jpg"};
        QTest::newRow("unlisted to an unsupported name") << "x.txt" << "y.dat" << true << QStringList()
                                                         << QStringList{"a.jpg", "c.jpg", "e.jpg"};
    }

    void moveInListing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, renameOnDisk);
        QFETCH(QStringList, signalLines);
        QFETCH(QStringList, files);

        DirectoryManager manager;
        openThreeFiles(manager);
        // Made after opening and with an unsupported name, so it is not listed; its size 77
        // differs from every listed file so the size check below catches a stale entry.
        QVERIFY(makeFile(path("x.txt"), 77, 50));
        if (renameOnDisk)
            QCOMPARE(::rename(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()), 0);
        SignalLog log(&manager);
        // moveInListing takes the old full path and only the new name.
        manager.moveInListing(path(from), to);
        QCOMPARE(log.lines, signalLines);
        QCOMPARE(fileNames(manager), files);

        // Every listed entry describes the file now at its path.
        for (int i = 0; i < manager.fileCount(); ++i) {
            const DirectoryEntry &entry = manager.fileEntryAt(i);
            QCOMPARE(entry.path, path(entry.name));
            QCOMPARE(entry.size, QFileInfo(entry.path).size());
        }
    }

    void moveDirInListing()
    {
        QDir dir(m_dir->path());
        for (const char *name : {"b", "d", "f"})
            QVERIFY(dir.mkdir(name));
        DirectoryManager manager;
        QVERIFY(manager.openDirectory(m_dir->path()));
        SignalLog log(&manager);

        // After b leaves, "d f" remains and e sorts between them at index 1, giving "dirRenamed b
        // 0 e 1".
        QVERIFY(dir.rename("b", "e"));
        manager.moveDirInListing(path("b"), "e");
        QCOMPARE(dirNames(manager), QStringList({"d", "e", "f"}));

        // Onto an empty listed folder, which the rename replaces.
        QCOMPARE(::rename(QFile::encodeName(path("f")).constData(), QFile::encodeName(path("d")).constData()), 0);
        manager.moveDirInListing(path("f"), "d");
        QCOMPARE(dirNames(manager), QStringList({"d", "e"}));

        // A path not listed emits nothing and changes nothing.
        manager.moveDirInListing(path("unlisted"), "a");
        QCOMPARE(log.lines, QStringList({"dirRenamed b 0 e 1", "dirRemoved d 0", "dirRenamed f 1 d 0"}));
        QCOMPARE(manager.dirPathAt(0), path("d"));
    }

    void refreshPlacesTheEntryAfresh_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("signalLines");
        // a.jpg, c.jpg, e.jpg have sizes 1, 2, 3 and times +1, +2, +3; a.jpg becomes 9 bytes at
        // +10 and c.jpg 4 bytes at its old time; then b.jpg (5 bytes, +5) is added.
        QTest::newRow("size order") << int(SortingMode::SizeAscending)
                                    << QStringList{"e.jpg", "c.jpg", "b.jpg", "a.jpg"}
                                    << QStringList{"renamed a.jpg 0 a.jpg 2", "modified a.jpg",
                                                   "renamed c.jpg 0 c.jpg 1", "modified c.jpg", "modified e.jpg",
                                                   "added b.jpg"};
        QTest::newRow("time order") << int(SortingMode::TimeDescending)
                                    << QStringList{"a.jpg", "b.jpg", "e.jpg", "c.jpg"}
                                    << QStringList{"renamed a.jpg 2 a.jpg 0", "modified a.jpg", "modified c.jpg",
                                                   "modified e.jpg", "added b.jpg"};
        QTest::newRow("name order") << int(SortingMode::NameAscending)
                                    << QStringList{"a.jpg", "b.jpg", "c.jpg", "e.jpg"}
                                    << QStringList{"modified a.jpg", "modified c.jpg", "modified e.jpg",
                                                   "added b.jpg"};
    }

    // A refresh takes the file's new size and time (also a new size at the old time), moves the
    // entry to the place the order gives it, reported as a rename onto the same path, and
    // reports the file modified either way; later insertions land where a fresh read puts them.
    void refreshPlacesTheEntryAfresh()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, files);
        QFETCH(QStringList, signalLines);
        (*m_settings)->setSortingMode(SortingMode(mode));
        DirectoryManager manager;
        QVERIFY(makeFile(path("a.jpg"), 1, 1));
        QVERIFY(makeFile(path("c.jpg"), 2, 2));
        QVERIFY(makeFile(path("e.jpg"), 3, 3));
        QVERIFY(manager.openDirectory(m_dir->path()));
        SignalLog log(&manager);

        QVERIFY(makeFile(path("a.jpg"), 9, 10));
        // Each move is logged as a rename onto the same path, followed by a modification.
        manager.refreshFileInListing(path("a.jpg"));
        QVERIFY(makeFile(path("c.jpg"), 4, 2));
        manager.refreshFileInListing(path("c.jpg"));
        manager.refreshFileInListing(path("e.jpg"));
        // x.jpg is neither listed nor on disk, so refreshing it emits nothing.
        manager.refreshFileInListing(path("x.jpg"));
        QVERIFY(makeFile(path("b.jpg"), 5, 5));
        QVERIFY(manager.addFileToListing(path("b.jpg")));

        QCOMPARE(log.lines, signalLines);
        QCOMPARE(fileNames(manager), files);
        QCOMPARE(manager.fileEntryAt(files.indexOf("a.jpg")).size, qint64(9));
        QCOMPARE(manager.fileEntryAt(files.indexOf("c.jpg")).size, qint64(4));
        // A fresh read must give the same order as the incrementally updated listing.
        DirectoryManager fresh;
        QVERIFY(fresh.openDirectory(m_dir->path()));
        QCOMPARE(fileNames(fresh), files);
    }

    void updateFromDiskFollowsTheDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("signalLines");
        // The folder holds a.jpg, c.jpg, e.jpg and the folder "sub"; each change is made on disk.
        QTest::newRow("file gone") << "remove" << "c.jpg" << QStringList{"removed c.jpg 1"};
        QTest::newRow("folder gone") << "remove" << "sub" << QStringList{"dirRemoved sub 0"};
        QTest::newRow("new file") << "file" << "b.jpg" << QStringList{"added b.jpg"};
        QTest::newRow("new file, unsupported") << "file" << "b.txt" << QStringList{};
        QTest::newRow("new hidden file") << "file" << ".b.jpg" << QStringList{};
        QTest::newRow("file became a folder") << "folder" << "c.jpg"
                                              << QStringList{"removed c.jpg 1", "dirAdded c.jpg"};
        QTest::newRow("folder became a file") << "file" << "sub" << QStringList{"dirRemoved sub 0"};
        QTest::newRow("file rewritten") << "file" << "e.jpg" << QStringList{"modified e.jpg"};
        QTest::newRow("nothing changed") << "" << "a.jpg" << QStringList{};
        // sub/x.jpg lies in a subfolder, not directly in the open folder, so nothing is reported.
        QTest::newRow("outside the folder") << "file" << "sub/x.jpg" << QStringList{};
    }

    // updateFromDisk leaves at one path what a fresh read of the folder would list there.
    void updateFromDiskFollowsTheDisk()
    {
        QFETCH(QString, change);
        QFETCH(QString, name);
        QFETCH(QStringList, signalLines);
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        DirectoryManager manager;
        openThreeFiles(manager);
        SignalLog log(&manager);
        // The old entry is deleted for removals, for a folder replacing a file, and for a file
        // replacing a folder; QFile::remove fails on a folder, so removeRecursively handles those
        // cases.
        if (change == "remove" || change == "folder" || (change == "file" && QFileInfo(path(name)).isDir()))
            QVERIFY(QFile::remove(path(name)) || QDir(path(name)).removeRecursively());
        if (change == "folder")
            QVERIFY(QDir(m_dir->path()).mkdir(name));
        if (change == "file")
            QVERIFY(makeFile(path(name), 40, 40));

        manager.updateFromDisk(path(name));
        QCOMPARE(log.lines, signalLines);
        DirectoryManager fresh;
        QVERIFY(fresh.openDirectory(m_dir->path()));
        // The fresh read is the reference for the names of both lists.
        QCOMPARE(fileNames(manager), fileNames(fresh));
        QCOMPARE(dirNames(manager), dirNames(fresh));
        // Names already match, so sizes can be compared index by index.
        for (int i = 0; i < manager.fileCount(); ++i)
            QCOMPARE(manager.fileEntryAt(i).size, fresh.fileEntryAt(i).size);
    }

    void renamesReplaceWhatStoodAtTheNewName_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("signalLines");
        // The folder holds a.jpg, c.jpg, e.jpg, the folder "sub" and "link" and "pics.jpg", links to
        // a folder elsewhere; each rename is made on disk first, replacing what stood at the new
        // name.
        QTest::newRow("folder onto a listed file") << "sub" << "c.jpg"
                                                   << QStringList{"removed c.jpg 1", "dirRenamed sub 2 c.jpg 0"};
        QTest::newRow("file onto a link to a folder") << "a.jpg" << "link"
                                                      << QStringList{"dirRemoved link 0", "removed a.jpg 0"};
        QTest::newRow("file onto a link to a folder, supported name")
            << "a.jpg" << "pics.jpg" << QStringList{"dirRemoved pics.jpg 1", "renamed a.jpg 0 pics.jpg 2"};
        QTest::newRow("file to a hidden name") << "c.jpg" << ".c.jpg" << QStringList{"removed c.jpg 1"};
        QTest::newRow("folder to a hidden name") << "sub" << ".sub" << QStringList{"dirRemoved sub 2"};
        QTest::newRow("hidden folder to a visible name") << ".hid" << "shown" << QStringList{"dirAdded shown"};
    }

    // A rename followed in the listing leaves what a fresh read of the folder would list.
    void renamesReplaceWhatStoodAtTheNewName()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, signalLines);
        // Link target outside the opened folder; it lives until the end of the test so both links
        // stay valid during the reads.
        QTemporaryDir elsewhere;
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        QVERIFY(QDir(m_dir->path()).mkdir(".hid"));
        QVERIFY(QFile::link(elsewhere.path(), path("link")));
        QVERIFY(QFile::link(elsewhere.path(), path("pics.jpg")));
        DirectoryManager manager;
        openThreeFiles(manager);
        QCOMPARE(dirNames(manager), QStringList({"link", "pics.jpg", "sub"}));
        SignalLog log(&manager);
        // Whatever stands at the new name is removed first, so the rename below can succeed with
        // either a file or a folder as source.
        if (QFileInfo(path(to)).isSymLink())
            QVERIFY(QFile::remove(path(to)));
        if (QFileInfo(path(to)).isFile())
            QVERIFY(QFile::remove(path(to)));
        QCOMPARE(::rename(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()), 0);

        // The handler is chosen by what stands at the new name after the rename.
        if (QFileInfo(path(to)).isDir())
            manager.moveDirInListing(path(from), to);
        else
            manager.moveInListing(path(from), to);
        QCOMPARE(log.lines, signalLines);
        DirectoryManager fresh;
        QVERIFY(fresh.openDirectory(m_dir->path()));
        QCOMPARE(fileNames(manager), fileNames(fresh));
        QCOMPARE(dirNames(manager), dirNames(fresh));
    }

    void namesThatDoNotDecodeAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("rawName");
        QTest::addColumn<bool>("folder");
        // Each raw name is invalid in the file-name encoding, as the check on re-encoding below
        // confirms.
        QTest::newRow("file, stray continuation byte") << QByteArray("bad\x80.jpg") << false;
        QTest::newRow("file, Latin-1 name") << QByteArray("caf\xe9.jpg") << false;
        QTest::newRow("file, cut-off sequence") << QByteArray("a\xe2\x82.jpg") << false;
        QTest::newRow("folder") << QByteArray("dir\xff") << true;
    }

    // A name that is not valid in the file-name encoding decodes to another name, here that of
    // a second file: it is left out (and logged), so that every listed entry names its own file.
    void namesThatDoNotDecodeAreLeftOut()
    {
        QFETCH(QByteArray, rawName);
        QFETCH(bool, folder);
        const QString decoded = QFile::decodeName(rawName);
        // Re-encoding gives other bytes, so the raw name and its decoded twin are two distinct
        // entries on disk.
        QVERIFY(QFile::encodeName(decoded) != rawName);
        const QByteArray raw = QFile::encodeName(m_dir->path()) + '/' + rawName;
        // Qt cannot remove a name it cannot decode: the temporary folder would stay behind.
        const auto removeRaw = qScopeGuard([&raw, folder] {
            if (folder)
                ::rmdir(raw.constData());
            else
                ::unlink(raw.constData());
        });
        if (folder) {
            QCOMPARE(::mkdir(raw.constData(), 0700), 0);
            // The twin gets the decoded name, so two entries on disk decode to the same string.
            QVERIFY(QDir(m_dir->path()).mkdir(decoded));
        } else {
            std::FILE *file = std::fopen(raw.constData(), "w");
            QVERIFY(file);
            std::fclose(file);
            QVERIFY(makeFile(path(decoded), 5));
        }
        QVERIFY(makeFile(path("ok.jpg")));

        // The warning is expected; QTest fails the test if it is not emitted, and keeps it out of
        // the output if it is.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not valid in the file-name encoding"));
        DirectoryManager manager;
        QVERIFY(manager.openDirectory(m_dir->path()));
        // Only the twin is listed beside ok.jpg; for the folder row the file list holds just
        // ok.jpg because the twin is a folder.
        QCOMPARE(fileNames(manager), folder ? QStringList{"ok.jpg"} : QStringList({decoded, "ok.jpg"}));
        QCOMPARE(dirNames(manager), folder ? QStringList{decoded} : QStringList());
        // The listed twin is the file with the valid name.
        struct stat listed;
        struct stat twin;
        const QString listedPath = folder ? manager.dirPathAt(0) : manager.filePathAt(0);
        QCOMPARE(::stat(QFile::encodeName(listedPath).constData(), &listed), 0);
        QCOMPARE(::stat(QFile::encodeName(path(decoded)).constData(), &twin), 0);
        // Equal inode numbers show that the listed path opens the twin with the valid name, not
        // the raw entry.
        QCOMPARE(listed.st_ino, twin.st_ino);
    }

    // Paths that name the open folder another way map to the listed spelling.
    void listedPathOfKnowsTheFolderByIdentity()
    {
        QVERIFY(QDir(m_dir->path()).mkpath("open/sub"));
        QVERIFY(QDir(m_dir->path()).mkdir("other"));
        QVERIFY(QFile::link(path("open"), path("alias")));
        DirectoryManager manager;
        // Before any folder is open there is nothing to map to, so the result is empty.
        QCOMPARE(manager.listedPathOf(path("open/a.jpg")), QString());
        QVERIFY(manager.openDirectory(path("open")));
        const QString listed = path("open/a.jpg");
        QCOMPARE(manager.listedPathOf(listed), listed);
        // The alias link, ".." segments and a detour through sub all reach the opened folder and
        // map to its listed spelling; a.jpg is never created, so the file itself need not exist.
        QCOMPARE(manager.listedPathOf(path("alias/a.jpg")), listed);
        QCOMPARE(manager.listedPathOf(path("other/../open/a.jpg")), listed);
        QCOMPARE(manager.listedPathOf(path("open/sub/../a.jpg")), listed);
        QCOMPARE(manager.listedPathOf(path("alias/sub")), path("open/sub"));
        QCOMPARE(manager.listedPathOf(path("other/a.jpg")), QString());
        // Only direct children of the open folder map; a path inside sub or in another or missing
        // folder gives an empty string.
        QCOMPARE(manager.listedPathOf(path("open/sub/a.jpg")), QString());
        QCOMPARE(manager.listedPathOf(path("missing/a.jpg")), QString());
        // A trailing slash and the alias link still name the open folder.
        QVERIFY(manager.isOpenFolder(path("alias/")));
        QVERIFY(!manager.isOpenFolder(path("other")));
    }

    void dropsAndQueries()
    {
        DirectoryManager manager;
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        openThreeFiles(manager);
        SignalLog log(&manager);

        QCOMPARE(manager.firstFile(), path("a.jpg"));
        QCOMPARE(manager.lastFile(), path("e.jpg"));
        QCOMPARE(manager.prevOf(path("a.jpg")), QString());
        QCOMPARE(manager.nextOf(path("a.jpg")), path("c.jpg"));
        QCOMPARE(manager.prevOf(path("e.jpg")), path("c.jpg"));
        QCOMPARE(manager.nextOf(path("e.jpg")), QString());
        QCOMPARE(manager.nextOf(path("missing.jpg")), QString());
        QCOMPARE(manager.fileList(), QStringList({path("a.jpg"), path("c.jpg"), path("e.jpg")}));
        // Out-of-range indices on both sides give an empty entry, path and name instead of
        // failing.
        for (int index : {-1, 3}) {
            QVERIFY(manager.fileEntryAt(index).path.isEmpty());
            QVERIFY(!manager.fileEntryAt(index).modified.isValid());
            QCOMPARE(manager.filePathAt(index), QString());
            QCOMPARE(manager.fileNameAt(index), QString());
        }
        // Only one folder is listed, so index 1 is out of range.
        QCOMPARE(manager.dirPathAt(1), QString());
        // Lookup by path is exact, so a difference in letter case finds nothing.
        QCOMPARE(manager.indexOfFile(path("A.jpg")), -1);
        QVERIFY(manager.containsDir(path("sub")));
        QVERIFY(!manager.containsFile(path("sub")));

        // lastModified reads the disk, not the listed entry.
        QVERIFY(setTime(path("c.jpg"), baseTime + 100));
        QCOMPARE(manager.lastModified(path("c.jpg")).toSecsSinceEpoch(), baseTime + 100);
        // The listed entry keeps the time read at open, +2, while lastModified reports the new
        // +100.
        QCOMPARE(manager.fileEntryAt(1).modified.toSecsSinceEpoch(), baseTime + 2);
        QVERIFY(!manager.lastModified(path("sub")).isValid());

        manager.dropFromListing(path("c.jpg"));
        // Dropping c.jpg a second time finds nothing and emits nothing.
        manager.dropFromListing(path("c.jpg"));
        manager.dropDirFromListing(path("sub"));
        manager.dropFromListing(path("a.jpg"));
        manager.dropFromListing(path("e.jpg"));
        QCOMPARE(log.lines, QStringList({"removed c.jpg 1", "dirRemoved sub 0", "removed a.jpg 0", "removed e.jpg 0"}));
        // With all files and the folder dropped the listing is empty and firstFile is empty.
        QVERIFY(manager.isEmpty());
        QCOMPARE(manager.firstFile(), QString());
    }

    void failedOpenKeepsTheListing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << "missing";
        QTest::newRow("a file") << "a.jpg";
    }

    // A folder that cannot be listed is logged; the listing stays as it was.
    void failedOpenKeepsTheListing()
    {
        QFETCH(QString, target);
        DirectoryManager manager;
        openThreeFiles(manager);
        QSignalSpy loaded(&manager, &DirectoryManager::loaded);
        // An empty path is rejected without the warning; the other rows expect a "Cannot list"
        // warning.
        if (!target.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot list"));
        QVERIFY(!manager.openDirectory(target.isEmpty() ? target : path(target)));
        QCOMPARE(loaded.count(), 0);
        // Path and entries stay those of the earlier successful open, and loaded is not emitted.
        QCOMPARE(manager.directoryPath(), m_dir->path());
        QCOMPARE(manager.fileCount(), 3);
    }

    void openNormalisesThePath_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected"); // relative to the temporary folder
        QTest::newRow("trailing slash") << "%1/sub/" << "sub";
        QTest::newRow("dots and doubled slashes") << "%1//sub/./deeper/..//" << "sub";
        QTest::newRow("relative") << "sub" << "sub";
        QTest::newRow("relative with dots") << "./sub/deeper/../../sub" << "sub";
        QTest::newRow("link kept") << "%1/linked/" << "linked";
    }

    // The opened folder is named absolute and clean, links kept, and its entries follow it.
    void openNormalisesThePath()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QVERIFY(QDir(m_dir->path()).mkpath("sub/deeper"));
        QVERIFY(QFile::link(path("sub"), path("linked")));
        QVERIFY(makeFile(path("sub/photo.jpg")));
        const QString previous = QDir::currentPath();
        // Relative rows resolve against the current folder, so it is set to the temporary folder
        // for the open.
        QVERIFY(QDir::setCurrent(m_dir->path()));

        DirectoryManager manager;
        const bool opened = manager.openDirectory(given.contains("%1") ? given.arg(m_dir->path()) : given);
        // Restored before the checks, so a failed check cannot leave the process in the temporary
        // folder.
        QDir::setCurrent(previous);
        QVERIFY(opened);
        // "link kept": the path keeps linked rather than resolving to sub, while dots, doubled
        // slashes and trailing slashes are removed.
        QCOMPARE(manager.directoryPath(), path(expected));
        QCOMPARE(manager.filePathAt(0), path(expected) + "/photo.jpg");
        QCOMPARE(manager.dirPathAt(0), path(expected) + "/deeper");
    }

    // The watcher starts with the first folder, stays for later ones, and its thread is ended and
    // joined when the listing goes.
    void watcherEndsWithTheListing()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        const RunningThreadWarnings warnings;
        const int threadsBefore = threadCount();
        // A positive count shows the status file could be read; -1 would make the comparison below
        // meaningless.
        QVERIFY(threadsBefore > 0);
        {
            DirectoryManager manager;
            // No watcher runs before a folder is opened; after that, opening another folder keeps
            // it running.
            QVERIFY(!manager.isWatching());
            QVERIFY(manager.openDirectory(m_dir->path()));
            QVERIFY(manager.isWatching());
            QVERIFY(manager.openDirectory(path("sub")));
            QVERIFY(manager.isWatching());
            manager.unwatchDirectory();
            // An empty path is passed, leaving nothing to watch; this and unwatchDirectory must
            // leave no thread warnings when the manager ends.
            manager.watchDirectoryIfSet(QString());
        }
        QCOMPARE(warnings.count(), 0);
        // QThread::wait() returns once the thread has finished its work, but the system thread
        // still unwinds for a moment after that (longer under the sanitizers on a busy machine):
        // wait for it to leave the process instead of sampling the count once.
        QTRY_VERIFY(threadCount() <= threadsBefore);
    }

    // The handlers of the watcher's reports, given names inside the watched folder.
    void externalReports()
    {
        // The handlers are invoked by name; invokeMethod returns false if no such method exists,
        // so each QVERIFY also checks the name. With no connection type given and the object in
        // this thread, each call runs before the next line.
        DirectoryManager manager;
        openThreeFiles(manager);
        SignalLog log(&manager);
        // The handlers get bare names inside the folder, and the change is made on disk before
        // each report.
        QVERIFY(makeFile(path("b.jpg")));
        QVERIFY(QDir(m_dir->path()).mkdir("new"));
        QVERIFY(QMetaObject::invokeMethod(&manager, "onFileAddedExternal", Q_ARG(QString, "b.jpg")));
        QVERIFY(QMetaObject::invokeMethod(&manager, "onFileAddedExternal", Q_ARG(QString, "new")));
        QVERIFY(QDir(m_dir->path()).rename("new", "newer"));
        QVERIFY(QMetaObject::invokeMethod(&manager, "onFileRenamedExternal", Q_ARG(QString, "new"),
                                          Q_ARG(QString, "newer")));
        QVERIFY(QMetaObject::invokeMethod(&manager, "onFileModifiedExternal", Q_ARG(QString, "b.jpg")));
        QVERIFY(QMetaObject::invokeMethod(&manager, "onFileRemovedExternal", Q_ARG(QString, "c.jpg")));
        // After b.jpg is added the files read "a b c e", so c.jpg is removed from index 2.
        QCOMPARE(log.lines, QStringList({"added b.jpg", "dirAdded new", "dirRenamed new 0 newer 0", "modified b.jpg",
                                         "removed c.jpg 2"}));
    }
};

LUMENO_TEST(DirectoryManagerTest)
#include "directorymanagertest.moc"
