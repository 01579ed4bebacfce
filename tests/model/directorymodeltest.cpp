/*
 * Exercises DirectoryModel against a temporary folder of five solid-colour PNGs and one subfolder:
 * opening and listing, synchronous and background loading with a cache, preloading, saving edited
 * documents, and file operations that must keep the listing, the cache and the disk in agreement.
 * SignalLog turns each model signal into a line of text with paths relative to the test root, so
 * tests compare the exact signals and their order. GatedBuilds holds background builds at gates to
 * control their timing. The writer of ImageStatic and the failure injector of FileActions make
 * chosen steps fail, and InjectionGuard resets them. init makes a fresh folder and model for each
 * test, and cleanup opens any gates before destroying the model.
 */
#include "model/directorymodel.h"
#include "model/files/fileactions.h"
#include "common/fixtures.h"
#include "common/gatedbuilds.h"
#include "model/documents/imagecreator.h"
#include "model/documents/pdfcheck.h"
#include "model/documents/imagestatic.h"
#include "model/loading/scaler.h"
#include "model/loading/scalerrequest.h"
#include "common/scopedsettings.h"
#include "common/scopedtrashhome.h"
#include "common/testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// Every signal of a model, as text with paths relative to the test folder, in emission order.
class SignalLog : public QObject
{
public:
    // The root gets a trailing slash so relative() strips the separator too: <root>/folder/a.png
    // becomes folder/a.png.
    SignalLog(DirectoryModel *model, const QString &root)
        : m_root(root + QLatin1Char('/'))
    {
        connect(model, &DirectoryModel::loaded, this, [this](const QString &p) { add("loaded", p); });
        connect(model, &DirectoryModel::sortingChanged, this,
                [this](SortingMode mode) { entries << QString("sortingChanged %1").arg(int(mode)); });
        connect(model, &DirectoryModel::fileAdded, this, [this](const QString &p) { add("fileAdded", p); });
        connect(model, &DirectoryModel::fileRemoved, this,
                [this](const QString &p, int i) { add("fileRemoved", p, QString::number(i)); });
        connect(model, &DirectoryModel::fileRenamed, this, [this](const QString &from, int i, const QString &to, int j) {
            add("fileRenamed", from, QString::number(i), to, QString::number(j));
        });
        connect(model, &DirectoryModel::fileModified, this, [this](const QString &p) { add("fileModified", p); });
        connect(model, &DirectoryModel::dirAdded, this, [this](const QString &p) { add("dirAdded", p); });
        connect(model, &DirectoryModel::dirRemoved, this,
                [this](const QString &p, int i) { add("dirRemoved", p, QString::number(i)); });
        connect(model, &DirectoryModel::dirRenamed, this, [this](const QString &from, int i, const QString &to, int j) {
            add("dirRenamed", from, QString::number(i), to, QString::number(j));
        });
        // Documents are kept in arrival order beside the text, so tests can check object identity
        // and pixel colour of what each imageReady delivered.
        connect(model, &DirectoryModel::imageReady, this, [this](std::shared_ptr<Image> img, const QString &p) {
            documents.append(img);
            add("imageReady", p);
        });
        connect(model, &DirectoryModel::loadFailed, this,
                [this](const QString &p, const QString &reason) { add("loadFailed", p, reason); });
        connect(model, &DirectoryModel::imageUpdated, this, [this](const QString &p) { add("imageUpdated", p); });
        // indexChanged carries no path, so it is logged as the bare name.
        connect(model, &DirectoryModel::indexChanged, this, [this] { entries << "indexChanged"; });
    }

    QStringList entries;
    QList<std::shared_ptr<Image>> documents;

    // Both lists are cleared together, so documents.first() is always the first document delivered
    // after the reset.
    void clear()
    {
        entries.clear();
        documents.clear();
    }

private:
    // Extras that are empty are left out, so a signal with one path logs no trailing spaces;
    // indices and reasons pass through relative() unchanged because they do not start with the
    // root.
    void add(const char *name, const QString &path, const QString &a = {}, const QString &b = {},
             const QString &c = {})
    {
        QStringList parts{QString::fromLatin1(name), relative(path)};
        for (const QString &extra : {a, b, c}) {
            if (!extra.isEmpty())
                parts << relative(extra);
        }
        entries << parts.join(QLatin1Char(' '));
    }

    QString relative(QString text) const
    {
        // Only a leading root is removed; a path outside the root, or an empty one, is returned as
        // it came.
        if (text.startsWith(m_root))
            text.remove(0, m_root.size());
        return text;
    }

    QString m_root;
};

// Records the flags of each pass over pending events during a file operation.
class RecordingModel : public DirectoryModel
{
public:
    QList<QEventLoop::ProcessEventsFlags> passes;

protected:
    // The flags are recorded before delegating, so the base behaviour is kept and passes holds
    // exactly one entry per call.
    void processPendingEvents(QEventLoop::ProcessEventsFlags flags) override
    {
        passes << flags;
        DirectoryModel::processPendingEvents(flags);
    }
};

// Puts the real file writer and file-system steps back when a test ends, also when it fails.
struct InjectionGuard {
    // Empty functions put the real writer and the real file steps back. Being a destructor, this
    // also runs when a QVERIFY returns early from the test.
    ~InjectionGuard()
    {
        ImageStatic::setWriter({});
        FileActions::setFailureInjector({});
    }
};

QImage solid(QColor color)
{
    // A 32 by 24 image of one colour; colourOf and colourOfFile read pixel (0, 0), which is enough
    // to tell the files apart.
    return Fixtures::solidImage(32, 24, color);
}

QColor colourOf(const std::shared_ptr<Image> &document)
{
    // A missing document or image gives an invalid QColor, so a comparison with a real colour
    // fails instead of crashing.
    if (!document || !document->currentImage())
        return {};
    return document->currentImage()->pixelColor(0, 0);
}

QColor colourOfFile(const QString &path)
{
    return QImage(path).pixelColor(0, 0);
}

// A listed file as "name size time".
QString describe(const DirectoryEntry &entry)
{
    // Size and modification time in milliseconds are in the text, so a listing compared with a
    // fresh read must agree in metadata as well as in names and order.
    return QString("%1 %2 %3").arg(entry.name).arg(entry.size).arg(entry.modified.toMSecsSinceEpoch());
}

// The names in the trash under home, wherever the test mode of the standard paths puts it.
QStringList trashedNames(const QString &home)
{
    QStringList names;
    // The walk is recursive and includes hidden entries, so the trash folder is found wherever it
    // lies under home.
    QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        // Only direct children of a Trash/files folder count: a trashed folder "sub" gives "sub",
        // and its inner.png, whose parent is Trash/files/sub, is not listed.
        if (entry.absolutePath().endsWith("Trash/files"))
            names << entry.fileName();
    }
    return names;
}

// Kept as an int in the test data so it fits a QTest column; the test casts it back with Op(op).
enum class Op { RemoveFile, TrashFile, RemoveDir, Rename, Copy, Move };

} // namespace

class DirectoryModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedSettings> m_settings;
    // Owns the whole temporary tree; resetting it in cleanup deletes the folders after the model
    // that uses them is gone.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_folder; // the open folder: a.png .. e.png and the subfolder "sub" (with one file)
    QString m_other;  // a second folder with "x.png"
    std::unique_ptr<DirectoryModel> m_model;
    std::unique_ptr<SignalLog> m_log;
    // Null unless a test called gatedBuilds(); cleanup opens its gates before the model is
    // destroyed.
    std::unique_ptr<GatedBuilds> m_builds;

    // Background builds of the model wait at gates from now on.
    GatedBuilds &gatedBuilds()
    {
        // Wraps ImageCreator::buildShown, so gated builds still make real documents but each waits
        // until its path is opened. It must be called before the first load the test wants held.
        m_builds = std::make_unique<GatedBuilds>(&ImageCreator::buildShown);
        m_model->setBuildFunction(m_builds->function());
        return *m_builds;
    }

    // Joins by plain string with no cleaning, so file("sub/inner.png") names a file inside the
    // subfolder.
    QString file(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    static const QList<QColor> &colours()
    {
        // a.png to e.png get these colours in order: a red, b green, c blue, d yellow and e cyan.
        static const QList<QColor> list{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        return list;
    }

    // Returns false if the temporary folder is invalid or any image fails to save. The mkpath
    // results are not checked, so a missing folder only shows up as a failed save.
    bool makeFolder()
    {
        m_root = std::make_unique<QTemporaryDir>();
        if (!m_root->isValid())
            return false;
        m_folder = m_root->filePath("folder");
        m_other = m_root->filePath("other");
        QDir().mkpath(m_folder + "/sub");
        QDir().mkpath(m_other);
        const QStringList names{"a.png", "b.png", "c.png", "d.png", "e.png"};
        for (int i = 0; i < names.size(); ++i) {
            if (!solid(colours().at(i)).save(file(names.at(i)), "png"))
                return false;
        }
        // The subfolder file and the other folder's x.png are magenta, a colour none of the listed
        // files has.
        return solid(Qt::magenta).save(m_folder + "/sub/inner.png", "png")
            && solid(Qt::magenta).save(m_other + "/x.png", "png");
    }

    void openModel()
    {
        m_model = std::make_unique<DirectoryModel>();
        QVERIFY(m_model->openDirectory(m_folder));
        // The log is attached after openDirectory, so the "loaded" signal of the first open is
        // never in m_log.
        m_log = std::make_unique<SignalLog>(m_model.get(), m_root->path());
    }

    QStringList cachedNames() const
    {
        QStringList names;
        // Names come in listing order, which lets tests compare them with an ordered QStringList.
        for (int i = 0; i < m_model->fileCount(); ++i) {
            if (m_model->isCachedAt(i))
                names << m_model->fileNameAt(i);
        }
        return names;
    }

    QStringList listedFiles() const
    {
        QStringList names;
        for (int i = 0; i < m_model->fileCount(); ++i)
            names << m_model->fileNameAt(i);
        return names;
    }

    QStringList listedDirs() const
    {
        QStringList names;
        for (int i = 0; i < m_model->dirCount(); ++i)
            names << m_model->dirNameAt(i);
        return names;
    }

    // Synchronous loads put every listed file in the cache. The log is cleared afterwards, so a
    // test sees only the signals of what it does next.
    void cacheAll()
    {
        for (int i = 0; i < m_model->fileCount(); ++i)
            m_model->load(m_model->filePathAt(i), false);
        m_log->clear();
    }

private slots:
    // The scoped settings stay in place for every test of the case and are dropped at the end.
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    // Runs before each test function, and before each data row, so every row starts from five
    // fresh files and a freshly opened model.
    void init()
    {
        QVERIFY(makeFolder());
        openModel();
    }

    // Gates are opened first so that no build stays blocked while the model is destroyed. The log
    // goes before the model, and the temporary folder is deleted last.
    void cleanup()
    {
        if (m_builds)
            m_builds->openAll();
        m_log.reset();
        m_model.reset();
        m_builds.reset();
        m_root.reset();
    }

    // ---------------------------------------------------------------------------------------
    // Folder

    void openDirectoryNormalisesPath()
    {
        // A model of its own, with a log attached before opening, so the single "loaded" signal of
        // the open can be seen.
        DirectoryModel model;
        SignalLog log(&model, m_root->path());
        QCOMPARE(model.directoryPath(), QString());
        // "/./sub/../" is cleaned away: the model reports the plain folder path, and the first
        // listed file is a.png in name order.
        QVERIFY(model.openDirectory(m_folder + "/./sub/../"));
        QCOMPARE(model.directoryPath(), m_folder);
        QCOMPARE(model.filePathAt(0), file("a.png"));
        QCOMPARE(model.listMode(), 0);
        QCOMPARE(log.entries, QStringList{"loaded folder"});
    }

    void failedOpenKeepsListingAndEmptiesCache_data()
    {
        // Each row names something that cannot be opened as a folder, relative to the test root.
        QTest::addColumn<QString>("path");
        QTest::newRow("missing folder") << QString("missing");
        QTest::newRow("a file") << QString("folder/a.png");
        QTest::newRow("empty path") << QString();
    }

    void failedOpenKeepsListingAndEmptiesCache()
    {
        QFETCH(QString, path);
        cacheAll();
        // An empty row stays empty instead of being joined to the root, so the model is given a
        // truly empty path.
        QVERIFY(!m_model->openDirectory(path.isEmpty() ? path : m_root->filePath(path)));
        QCOMPARE(m_model->directoryPath(), m_folder);
        QCOMPARE(m_model->fileCount(), 5);
        // A failed open keeps the old folder and its five entries, empties the whole cache, and
        // emits no signal.
        QCOMPARE(cachedNames(), QStringList());
        QCOMPARE(m_log->entries, QStringList());
    }

    void sortingChangeIsReported()
    {
        // Descending name order puts e.png first; setting the same mode a second time emits
        // nothing, which keeps the log at one entry.
        m_model->setSortingMode(SortingMode::NameDescending);
        QCOMPARE(m_log->entries, QStringList{"sortingChanged 1"});
        QCOMPARE(m_model->sortingMode(), SortingMode::NameDescending);
        QCOMPARE(m_model->firstFile(), file("e.png"));
        m_model->setSortingMode(SortingMode::NameDescending);
        QCOMPARE(m_log->entries.size(), 1);
    }

    void queriesOutOfRange()
    {
        // The listing has five files and one folder, "sub", so entryCount is six.
        QCOMPARE(m_model->fileCount(), 5);
        QCOMPARE(m_model->dirCount(), 1);
        QCOMPARE(m_model->entryCount(), 6);
        // Indices past the end or below zero give empty strings or an entry with an empty path,
        // and an unknown file gives -1.
        QCOMPARE(m_model->filePathAt(5), QString());
        QCOMPARE(m_model->fileNameAt(-1), QString());
        QCOMPARE(m_model->dirPathAt(0), file("sub"));
        QCOMPARE(m_model->fileEntryAt(9).path, QString());
        QCOMPARE(m_model->indexOfFile(file("zzz.png")), -1);
        // There is no file after the last or before the first, so both answers are empty.
        QCOMPARE(m_model->nextOf(file("e.png")), QString());
        QCOMPARE(m_model->prevOf(file("a.png")), QString());
        QCOMPARE(m_model->lastFile(), file("e.png"));
        QVERIFY(m_model->lastModified(file("a.png")).isValid());
        // A time is known only for a listed file; x.png in the other folder gives an invalid
        // QDateTime.
        QVERIFY(!m_model->lastModified(m_other + "/x.png").isValid());
        QVERIFY(m_model->isWatching());
    }

    // ---------------------------------------------------------------------------------------
    // Loading

    void loadSynchronous()
    {
        // A synchronous load emits imageReady before it returns, and the document is cached.
        m_model->load(file("b.png"), false);
        QCOMPARE(m_log->entries, QStringList{"imageReady folder/b.png"});
        QCOMPARE(colourOf(m_log->documents.first()), QColor(Qt::green));
        QVERIFY(m_model->isCached(file("b.png")));

        // Answered from the cache, with the same document object, before load returns.
        m_model->load(file("b.png"), false);
        QCOMPARE(m_log->documents.size(), 2);
        QCOMPARE(m_log->documents.at(1), m_log->documents.at(0));
        // A cache hit is answered at once even when an asynchronous load is asked for, and no
        // background work is started.
        m_model->load(file("b.png"), true);
        QCOMPARE(m_log->documents.size(), 3);
        QCOMPARE(m_log->documents.at(2), m_log->documents.at(0));
        QVERIFY(!m_model->isLoaderBusy());
    }

    void loadAsynchronous()
    {
        // An asynchronous load returns with no signal and the loader busy; QTRY_COMPARE runs the
        // event loop until the build reports.
        m_model->load(file("c.png"), true);
        QCOMPARE(m_log->entries, QStringList());
        QVERIFY(m_model->isLoaderBusy());
        QTRY_COMPARE(m_log->entries, QStringList{"imageReady folder/c.png"});
        QCOMPARE(colourOf(m_log->documents.first()), QColor(Qt::blue));
        QVERIFY(m_model->isCached(file("c.png")));
        QVERIFY(!m_model->isLoaderBusy());
    }

    // A PDF is vetted in a helper process first, which may take the check's whole time limit on
    // a hostile file: even a load wanted at once (a file given on the command line, opened
    // before the window shows) returns at once, and the document comes once the check is done.
    void pdfIsBuiltInTheBackgroundEvenWhenWantedAtOnce()
    {
        // One limit serves both as the check's time limit and as the test's wait, so a slow check
        // cannot time out the test first.
        constexpr int kDeadlineMs = 60000;
        const QString folder = m_root->filePath("pdfs");
        const QString pdf = folder + "/doc.pdf";
        QVERIFY(QDir().mkpath(folder));
        // A PDF of three objects, a catalog, a page tree and one page, which is enough for a
        // loadable document.
        QVERIFY(Fixtures::writeFile(pdf, Fixtures::pdfFromObjects({
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] >>",
        })));
        // The model switches to the pdfs folder. A new log replaces the old one, so its entries
        // start empty.
        QVERIFY(m_model->openDirectory(folder));
        m_log = std::make_unique<SignalLog>(m_model.get(), m_root->path());
        // The check waits at a gate that the test opens once load has returned.
        const QString runs = m_root->filePath("runs.log");
        const QString gate = m_root->filePath("gate");
        const QString helper = m_root->filePath("helper.sh");
        // writeCountingWrapper makes helper.sh from the real helper, the runs file and the gate
        // file. The test counts the lines in runs.log and writes the gate to let the check go on.
        QVERIFY(Fixtures::writeCountingWrapper(helper, PdfCheck::helperPath(), runs, gate));
        PdfCheck::setHelperPath(helper);
        PdfCheck::setTimeLimit(kDeadlineMs);
        // The guard puts back the default helper path and limit on every way out of the test,
        // including a failed QVERIFY.
        const auto restore = qScopeGuard([] {
            PdfCheck::setHelperPath(QString());
            PdfCheck::setTimeLimit(0);
        });

        // Although this is a synchronous load, it returns with no signal, because the check has
        // not been let through yet.
        m_model->load(pdf, false);
        QCOMPARE(m_log->entries, QStringList());
        // Waits until the helper has been started once before opening the gate.
        QTRY_COMPARE_WITH_TIMEOUT(Fixtures::lineCount(runs), 1, kDeadlineMs);
        QVERIFY(Fixtures::writeFile(gate, "open"));
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries, QStringList{"imageReady pdfs/doc.pdf"}, kDeadlineMs);
        QVERIFY(m_log->documents.first()->isLoaded());
        // Still one run after the document arrives, so the build did not check the file a second
        // time.
        QCOMPARE(Fixtures::lineCount(runs), 1);
    }

    void loadOfUnlistedPathDoesNothing_data()
    {
        QTest::addColumn<bool>("async");
        QTest::newRow("sync") << false;
        QTest::newRow("async") << true;
    }

    void loadOfUnlistedPathDoesNothing()
    {
        QFETCH(bool, async);
        // Neither path is a listed file: x.png lies in another folder and inner.png in a
        // subfolder.
        m_model->load(m_other + "/x.png", async);
        m_model->load(file("sub/inner.png"), async);
        // No build was queued, so nothing can arrive later.
        QVERIFY(!m_model->isLoaderBusy());
        // Delivering posted events proves nothing was queued to arrive later.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_log->entries, QStringList());
    }

    void loadFailureIsReported_data()
    {
        QTest::addColumn<bool>("async");
        QTest::newRow("sync") << false;
        QTest::newRow("async") << true;
    }

    void loadFailureIsReported()
    {
        QFETCH(bool, async);
        // The file stays listed but is gone from disk, so the load must fail with the reason "file
        // missing".
        QVERIFY(QFile::remove(file("d.png")));
        m_model->load(file("d.png"), async);
        // QTRY_COMPARE serves both rows: in the synchronous row the entry is already there on the
        // first try.
        QTRY_COMPARE(m_log->entries, QStringList{"loadFailed folder/d.png file missing"});
        QVERIFY(!m_model->isCached(file("d.png")));
        QVERIFY(!m_model->isLoaderBusy());
    }

    void preloadFailureIsReported()
    {
        QVERIFY(QFile::remove(file("d.png")));
        // A preload that fails is reported the same way as a load that fails.
        m_model->preload(file("d.png"));
        QTRY_COMPARE(m_log->entries, QStringList{"loadFailed folder/d.png file missing"});
    }

    // A load for a path whose background build is running leaves the answer to that build.
    void loadWhileBuildRunsLeavesItToTheBuild()
    {
        GatedBuilds &builds = gatedBuilds();
        m_model->load(file("a.png"), true);
        // Waiting for the start makes sure the build is running before the further loads arrive.
        builds.waitForStarts(1);
        m_model->load(file("a.png"), true);
        m_model->load(file("a.png"), false);
        // Neither the second asynchronous load nor the synchronous one answers while the build is
        // held.
        QCOMPARE(m_log->entries, QStringList());
        builds.open(file("a.png"));
        QTRY_COMPARE(m_log->entries, QStringList{"imageReady folder/a.png"});
        // The build's result is handled and no other build exists to answer again.
        QVERIFY(!m_model->isLoaderBusy());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_log->entries.size(), 1);
        // Only one build ever ran for a.png.
        QCOMPARE(builds.order(), QStringList{file("a.png")});
    }

    // The file the user goes to was only queued as a preload behind others: it is built next,
    // and the preloads queued before it are dropped.
    void loadPromotesQueuedPreload_data()
    {
        QTest::addColumn<bool>("async");
        QTest::newRow("async") << true;
        QTest::newRow("sync") << false;
    }

    void loadPromotesQueuedPreload()
    {
        QFETCH(bool, async);
        // Two preloads start and wait at their gates, while c and d stay queued behind them.
        GatedBuilds &builds = gatedBuilds();
        m_model->preload(file("a.png"));
        m_model->preload(file("b.png"));
        builds.waitForStarts(2);
        m_model->preload(file("c.png"));
        m_model->preload(file("d.png"));
        // Loading d moves it to the front of the queue and drops c, which was queued before it.
        m_model->load(file("d.png"), async);
        QCOMPARE(m_log->entries, QStringList());

        builds.open(file("a.png"));
        // After a's gate opens, the next build to start is d, the third in start order, not c.
        builds.waitForStarts(1);
        QCOMPARE(builds.order().at(2), file("d.png"));
        for (const QString name : {"b.png", "c.png", "d.png"})
            builds.open(file(name));
        // Three reports arrive, for a, b and d; c never starts.
        QTRY_COMPARE(m_log->entries.size(), 3);
        QVERIFY(m_log->entries.contains("imageReady folder/d.png"));
        QVERIFY(!m_log->entries.contains("imageReady folder/c.png"));
        QTRY_VERIFY(!m_model->isLoaderBusy());
        QVERIFY(!builds.order().contains(file("c.png")));
    }

    // A preload that has finished is in the cache, and the next load answers from it at once.
    void preloadFillsCache()
    {
        m_model->load(file("a.png"), false);
        m_model->preload(file("b.png"));
        QTRY_VERIFY(m_model->isCached(file("b.png")));
        QCOMPARE(m_log->entries, (QStringList{"imageReady folder/a.png", "imageReady folder/b.png"}));
        const std::shared_ptr<Image> preloaded = m_log->documents.at(1);
        m_log->clear();

        m_model->preload(file("b.png")); // cached: nothing to do
        m_model->preload(m_other + "/x.png"); // not listed
        QVERIFY(!m_model->isLoaderBusy());
        // Trimming around b with neighbours keeps a, b and c, so b's preloaded document stays.
        m_model->trimCache(file("b.png"), true);
        m_model->load(file("b.png"), true);
        // The asynchronous load is answered at once from the cache, with the same object the
        // preload made.
        QCOMPARE(m_log->entries, QStringList{"imageReady folder/b.png"});
        QCOMPARE(m_log->documents.first(), preloaded);
    }

    void trimCache_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("withNeighbours");
        QTest::addColumn<QStringList>("kept");
        // Neighbours follow listing order: the first and last files have only one neighbour each.
        QTest::newRow("middle with neighbours") << "c.png" << true << QStringList{"b.png", "c.png", "d.png"};
        QTest::newRow("first with neighbours") << "a.png" << true << QStringList{"a.png", "b.png"};
        QTest::newRow("last with neighbours") << "e.png" << true << QStringList{"d.png", "e.png"};
        QTest::newRow("alone") << "c.png" << false << QStringList{"c.png"};
        // A path that is not listed keeps nothing at all.
        QTest::newRow("unlisted path") << "zzz.png" << true << QStringList{};
    }

    void trimCache()
    {
        QFETCH(QString, current);
        QFETCH(bool, withNeighbours);
        QFETCH(QStringList, kept);
        cacheAll();
        QCOMPARE(cachedNames().size(), 5);
        // The test holds a.png's document itself, so it outlives any trim that drops a from the
        // cache.
        const std::shared_ptr<Image> held = m_model->fetchImage(file("a.png"));
        m_model->trimCache(file(current), withNeighbours);
        QCOMPARE(cachedNames(), kept);
        // A document someone still holds lives on.
        QCOMPARE(colourOf(held), QColor(Qt::red));
        // Trimming emits no signal.
        QCOMPARE(m_log->entries, QStringList());
    }

    // Stepping as the controller does it: trim, load, preload the neighbours. Once the next
    // file's preload has arrived, stepping to it is answered from the cache at once.
    void steppingWithPreloading()
    {
        for (int index = 0; index < m_model->fileCount(); ++index) {
            const QString path = m_model->filePathAt(index);
            const QString next = m_model->nextOf(path);
            // Trimming before the load keeps the cache to the current file and its neighbours.
            m_model->trimCache(path, true);
            m_log->clear();
            m_model->load(path, true);
            if (index > 0) {
                // Preloaded during the previous step.
                QCOMPARE(m_log->entries, QStringList{"imageReady " + QFileInfo(path).fileName().prepend("folder/")});
            }
            m_model->preload(next);
            // For the first file prevOf gives an empty path, and for the last nextOf does.
            m_model->preload(m_model->prevOf(path));
            // Waits until both preloads are done, so the next step can expect its file already
            // cached.
            QTRY_VERIFY(!m_model->isLoaderBusy());
            QVERIFY(m_model->isCached(path));
            if (!next.isEmpty())
                QVERIFY(m_model->isCached(next));
            // The trim at the start of each step keeps at most three documents: the previous,
            // current and next.
            QVERIFY(cachedNames().size() <= 3);
        }
    }

    void fetchImage()
    {
        m_model->load(file("a.png"), false);
        m_log->clear();
        const std::shared_ptr<Image> cached = m_model->fetchImage(file("a.png"));
        // A cached file gives the cached document, by path and by index alike.
        QCOMPARE(cached, m_model->fetchImageAt(0));

        const std::shared_ptr<Image> first = m_model->fetchImage(file("b.png"));
        const std::shared_ptr<Image> second = m_model->fetchImage(file("b.png"));
        QVERIFY(first && second);
        // An uncached file is built anew on each call and is not put in the cache.
        QVERIFY(first != second);
        QCOMPARE(colourOf(first), QColor(Qt::green));
        QVERIFY(!m_model->isCached(file("b.png")));

        // The path need not be listed.
        QCOMPARE(colourOf(m_model->fetchImage(m_other + "/x.png")), QColor(Qt::magenta));
        // A missing file and an index past the end both give a null pointer.
        QVERIFY(!m_model->fetchImage(m_other + "/missing.png"));
        QVERIFY(!m_model->fetchImageAt(17));
        QCOMPARE(m_log->entries, QStringList());
    }

    void reload()
    {
        m_model->reload(file("a.png")); // not cached: nothing
        QCOMPARE(m_log->entries, QStringList());

        m_model->load(file("a.png"), false);
        const std::shared_ptr<Image> before = m_log->documents.first();
        // The file on disk changes from red to white while the old document stays cached.
        QVERIFY(solid(Qt::white).save(file("a.png"), "png"));
        m_log->clear();
        m_model->reload(file("a.png"));
        // reload reports the change, then delivers a new document read from disk, which replaces
        // the cached one.
        QCOMPARE(m_log->entries, (QStringList{"fileModified folder/a.png", "imageReady folder/a.png"}));
        QVERIFY(m_log->documents.first() != before);
        QCOMPARE(colourOf(m_log->documents.first()), QColor(Qt::white));
        QCOMPARE(m_model->fetchImage(file("a.png")), m_log->documents.first());
    }

    void updateImage()
    {
        const std::shared_ptr<Image> edited = m_model->fetchImage(file("b.png"));
        // updateImage caches the given document for a listed file and emits imageUpdated.
        m_model->updateImage(file("b.png"), edited);
        QCOMPARE(m_log->entries, QStringList{"imageUpdated folder/b.png"});
        QCOMPARE(m_model->fetchImage(file("b.png")), edited);

        m_log->clear();
        // A path that is not listed is ignored: there is no signal and nothing is cached.
        m_model->updateImage(m_other + "/x.png", m_model->fetchImage(m_other + "/x.png"));
        QCOMPARE(m_log->entries, QStringList());
        QVERIFY(!m_model->isCached(m_other + "/x.png"));
    }

    // A background build that ends while the cache holds an edited document of the same file
    // does not replace it: the edit would be lost.
    void backgroundBuildKeepsUnsavedEdit()
    {
        GatedBuilds &builds = gatedBuilds();
        m_model->load(file("a.png"), true);
        // The background build for a.png is running and held at its gate.
        builds.waitForStarts(1);

        // The edited document is made outside the model and painted black.
        const auto edited = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(file("a.png")));
        QVERIFY(edited);
        QVERIFY(edited->setEditedImage(std::make_unique<QImage>(solid(Qt::black))));
        m_model->updateImage(file("a.png"), edited);
        builds.open(file("a.png"));
        // imageUpdated comes from updateImage. The build's later imageReady carries the edited
        // document, not the fresh build.
        QTRY_COMPARE(m_log->entries, (QStringList{"imageUpdated folder/a.png", "imageReady folder/a.png"}));
        QCOMPARE(m_log->documents.first(), std::shared_ptr<Image>(edited));
        QCOMPARE(m_model->fetchImage(file("a.png")), std::shared_ptr<Image>(edited));
        QVERIFY(edited->isEdited());
    }

    // ---------------------------------------------------------------------------------------
    // Saving

    void saveInPlace()
    {
        m_model->load(file("a.png"), false);
        // Edits go through the ImageStatic interface, so the cached document must be of that type.
        const auto document = std::dynamic_pointer_cast<ImageStatic>(m_log->documents.first());
        QVERIFY(document);
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(solid(Qt::black))));
        m_log->clear();

        QVERIFY(m_model->saveFile(file("a.png")));
        // An in-place save reports a.png as modified twice and delivers no new document.
        QCOMPARE(m_log->entries, (QStringList{"fileModified folder/a.png", "fileModified folder/a.png"}));
        QCOMPARE(colourOfFile(file("a.png")), QColor(Qt::black));
        // The saved document stays; nothing was rebuilt.
        QCOMPARE(m_model->fetchImage(file("a.png")), std::shared_ptr<Image>(document));
        // Saving clears the edited state of the document.
        QVERIFY(!document->isEdited());
        QCOMPARE(m_model->fileCount(), 5);
    }

    void saveAs_data()
    {
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QStringList>("expectedSignals");
        QTest::addColumn<QStringList>("listed");
        const QStringList five{"a.png", "b.png", "c.png", "d.png", "e.png"};
        // A new file in the open folder is added to the listing, at the end in name order, and
        // then reported as modified.
        QTest::newRow("new file in the folder")
            << "folder/new.png" << QStringList{"fileAdded folder/new.png", "fileModified folder/new.png"}
            << QStringList{"a.png", "b.png", "c.png", "d.png", "e.png", "new.png"};
        // The uncleaned destination resolves to the same new.png.
        QTest::newRow("new file, path not cleaned")
            << "folder/./sub/../new.png"
            << QStringList{"fileAdded folder/new.png", "fileModified folder/new.png"}
            << QStringList{"a.png", "b.png", "c.png", "d.png", "e.png", "new.png"};
        // A file saved outside the open folder, or one with a suffix the listing does not take, is
        // written but emits nothing.
        QTest::newRow("new file in another folder") << "other/new.png" << QStringList{} << five;
        QTest::newRow("unsupported suffix") << "folder/new.xyz" << QStringList{} << five;
    }

    void saveAs()
    {
        QFETCH(QString, dest);
        QFETCH(QStringList, expectedSignals);
        QFETCH(QStringList, listed);
        InjectionGuard guard;
        // Writes any suffix, so that a file the listing does not take can be made.
        ImageStatic::setWriter([](const QImage &image, const QString &path, const QByteArray &, int) {
            return image.save(path, "png");
        });
        m_model->load(file("a.png"), false);
        m_log->clear();

        QVERIFY(m_model->saveFile(file("a.png"), m_root->filePath(dest)));
        QCOMPARE(m_log->entries, expectedSignals);
        QCOMPARE(listedFiles(), listed);
        // cleanPath is needed for the row with "./sub/../" in its destination.
        QCOMPARE(colourOfFile(QDir::cleanPath(m_root->filePath(dest))), QColor(Qt::red));
    }

    // Saving over another listed file re-reads that file's entry and drops its cached document,
    // so that a later load shows what the file holds now.
    void saveOntoAnotherListedFile()
    {
        m_model->load(file("a.png"), false);
        m_model->load(file("b.png"), false);
        const std::shared_ptr<Image> oldB = m_log->documents.at(1);
        m_log->clear();

        // The unedited a.png is written over b.png.
        QVERIFY(m_model->saveFile(file("a.png"), file("b.png")));
        QCOMPARE(m_log->entries, QStringList{"fileModified folder/b.png"});
        QVERIFY(!m_model->isCached(file("b.png")));
        QCOMPARE(m_model->fileCount(), 5);
        // b's entry is re-read from disk, so its size matches the new file.
        QCOMPARE(m_model->fileEntryAt(1).size, QFileInfo(file("b.png")).size());

        m_log->clear();
        m_model->load(file("b.png"), false);
        QCOMPARE(m_log->entries, QStringList{"imageReady folder/b.png"});
        QVERIFY(m_log->documents.first() != oldB);
        // b now holds a's red content.
        QCOMPARE(colourOf(m_log->documents.first()), QColor(Qt::red));
    }

    void saveFailures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<bool>("cache");
        QTest::addColumn<bool>("failWrite");
        // Rows: a source that is not listed, a listed source that is not cached, a writer that
        // always fails, a missing destination folder and an empty destination.
        QTest::newRow("not listed") << "other/x.png" << "folder/x2.png" << false << false;
        QTest::newRow("not cached") << "folder/a.png" << "folder/a2.png" << false << false;
        QTest::newRow("write fails in place") << "folder/a.png" << "folder/a.png" << true << true;
        QTest::newRow("write fails elsewhere") << "folder/a.png" << "folder/a2.png" << true << true;
        QTest::newRow("destination folder missing") << "folder/a.png" << "missing/a.png" << true << false;
        QTest::newRow("empty destination") << "folder/a.png" << "" << true << false;
    }

    void saveFailures()
    {
        QFETCH(QString, source);
        QFETCH(QString, dest);
        QFETCH(bool, cache);
        QFETCH(bool, failWrite);
        InjectionGuard guard;
        if (failWrite)
            ImageStatic::setWriter([](const QImage &, const QString &, const QByteArray &, int) { return false; });
        const QString sourcePath = m_root->filePath(source);
        if (cache) {
            m_model->load(sourcePath, false);
            const auto document = std::dynamic_pointer_cast<ImageStatic>(m_model->fetchImage(sourcePath));
            QVERIFY(document);
            QVERIFY(document->setEditedImage(std::make_unique<QImage>(solid(Qt::black))));
        }
        m_log->clear();
        // a.png's bytes are kept to prove that nothing was written over it.
        const QByteArray before = Fixtures::readFile(file("a.png"));

        // An empty destination is passed as it is, not joined to the root.
        QVERIFY(!m_model->saveFile(sourcePath, dest.isEmpty() ? dest : m_root->filePath(dest)));
        QCOMPARE(m_log->entries, QStringList());
        QCOMPARE(m_model->fileCount(), 5);
        QVERIFY(!before.isEmpty());
        QCOMPARE(Fixtures::readFile(file("a.png")), before);
        // A failed save keeps the edit in the cached document.
        if (cache)
            QVERIFY(m_model->fetchImage(sourcePath)->isEdited());
    }

    // ---------------------------------------------------------------------------------------
    // File operations

    void failedFileOperationChangesNothing_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("injectedStep");
        QTest::addColumn<FileOpResult>("expected");
        const int removeFile = int(Op::RemoveFile);
        const int trashFile = int(Op::TrashFile);
        const int removeDir = int(Op::RemoveDir);
        const int rename = int(Op::Rename);
        const int copy = int(Op::Copy);
        const int move = int(Op::Move);
        // gone.png is listed but no longer on disk, so both remove and trash report that the
        // source does not exist.
        QTest::newRow("remove missing file") << removeFile << "folder/gone.png" << "" << false << ""
                                             << FileOpResult::SourceDoesNotExist;
        QTest::newRow("remove fails") << removeFile << "folder/a.png" << "" << false << "Remove"
                                      << FileOpResult::OtherError;
        QTest::newRow("trash missing file") << trashFile << "folder/gone.png" << "" << false << ""
                                            << FileOpResult::SourceDoesNotExist;
        QTest::newRow("trash fails") << trashFile << "folder/a.png" << "" << false << "Trash"
                                     << FileOpResult::OtherError;
        // sub holds inner.png, and removeDir without its third flag refuses a folder that is not
        // empty.
        QTest::newRow("remove folder not empty") << removeDir << "folder/sub" << "" << false << ""
                                                 << FileOpResult::DirectoryNotEmpty;
        QTest::newRow("rename onto existing") << rename << "folder/a.png" << "b.png" << false << ""
                                              << FileOpResult::DestinationFileExists;
        // A new name that leads out of the folder is refused with OtherError, even when forced.
        QTest::newRow("rename into another folder") << rename << "folder/a.png" << "../z.png" << true << ""
                                                    << FileOpResult::OtherError;
        QTest::newRow("rename fails") << rename << "folder/a.png" << "z.png" << false << "Rename"
                                      << FileOpResult::OtherError;
        QTest::newRow("copy to missing folder") << copy << "folder/a.png" << "missing" << false << ""
                                                << FileOpResult::DestinationDoesNotExist;
        // other/c.png is created by the test; the open folder already holds c.png.
        QTest::newRow("copy onto existing") << copy << "other/c.png" << "folder" << false << ""
                                            << FileOpResult::DestinationFileExists;
        QTest::newRow("move to missing folder") << move << "folder/a.png" << "missing" << false << ""
                                                << FileOpResult::DestinationDoesNotExist;
        // A destination that is a file, not a folder, counts as a missing destination.
        QTest::newRow("move to a file") << move << "folder/a.png" << "other/x.png" << false << ""
                                        << FileOpResult::DestinationDoesNotExist;
        // The injected failure hits the copy step of the move, after which nothing may have
        // changed.
        QTest::newRow("move, copy fails") << move << "folder/a.png" << "other" << false << "Copy"
                                          << FileOpResult::OtherError;
        // Moving a file into the folder it is already in has nothing to do.
        QTest::newRow("move into its own folder") << move << "folder/a.png" << "folder" << false << ""
                                                  << FileOpResult::NothingToDo;
    }

    void failedFileOperationChangesNothing()
    {
        QFETCH(int, op);
        QFETCH(QString, path);
        QFETCH(QString, argument);
        QFETCH(bool, force);
        QFETCH(QString, injectedStep);
        QFETCH(FileOpResult, expected);
        InjectionGuard guard;
        // The trash is redirected under the test root, so the trash rows never touch the real
        // trash.
        ScopedTrashHome home(m_root->filePath("home"));
        if (!injectedStep.isEmpty()) {
            // Maps each row's step name to the step to fail; rows with an empty name inject
            // nothing.
            const QMap<QString, FileActions::Step> steps{{"Copy", FileActions::Step::Copy},
                                                         {"Remove", FileActions::Step::Remove},
                                                         {"Rename", FileActions::Step::Rename},
                                                         {"Trash", FileActions::Step::Trash}};
            const FileActions::Step failing = steps.value(injectedStep);
            // Only the named step fails; every other step still runs for real.
            FileActions::setFailureInjector(
                [failing](FileActions::Step step, const QString &, const QString &) { return step == failing; });
        }
        QVERIFY(solid(Qt::white).save(m_other + "/c.png", "png"));
        // gone.png is added to the listing and then deleted from disk, so the model lists a file
        // that no longer exists.
        QVERIFY(solid(Qt::gray).save(m_folder + "/gone.png", "png"));
        QVERIFY(m_model->addFile(m_folder + "/gone.png"));
        QVERIFY(QFile::remove(m_folder + "/gone.png"));
        cacheAll();
        const QStringList files = listedFiles();
        const QStringList dirs = listedDirs();
        const QStringList cached = cachedNames();
        // A snapshot of the folder on disk, to compare with after the operation.
        const QStringList onDisk = QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const QString source = m_root->filePath(path);
        // For copy and move, the argument names a folder under the root. Rename is given the bare
        // argument instead, so target matters only for copy and move.
        const QString target = argument.contains('/') || op == int(Op::Copy) || op == int(Op::Move)
                                   ? m_root->filePath(argument)
                                   : argument;
        FileOpResult result = FileOpResult::Success;
        switch (Op(op)) {
        case Op::RemoveFile:
            m_model->removeFile(source, false, result);
            break;
        case Op::TrashFile:
            m_model->removeFile(source, true, result);
            break;
        case Op::RemoveDir:
            m_model->removeDir(source, false, false, result);
            break;
        case Op::Rename:
            m_model->renameEntry(source, argument, force, result);
            break;
        case Op::Copy:
            m_model->copyFileTo(source, target, force, result);
            break;
        case Op::Move:
            m_model->moveFileTo(source, target, force, result);
            break;
        }
        // Besides the result, nothing may change: signals, listing, folders, cache and disk are
        // all as before.
        QCOMPARE(result, expected);
        QCOMPARE(m_log->entries, QStringList());
        QCOMPARE(listedFiles(), files);
        QCOMPARE(listedDirs(), dirs);
        QCOMPARE(cachedNames(), cached);
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), onDisk);
    }

    void removeFileSucceeds_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::newRow("delete") << false;
        QTest::newRow("trash") << true;
    }

    void removeFileSucceeds()
    {
        QFETCH(bool, trash);
        const QString home = m_root->filePath("home");
        ScopedTrashHome trashHome(home);
        cacheAll();
        FileOpResult result = FileOpResult::OtherError;
        // The index in fileRemoved is c's position before removal, 2 in name order.
        m_model->removeFile(file("c.png"), trash, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(m_log->entries, QStringList{"fileRemoved folder/c.png 2"});
        QCOMPARE(listedFiles(), (QStringList{"a.png", "b.png", "d.png", "e.png"}));
        QVERIFY(!m_model->isCached(file("c.png")));
        QVERIFY(!QFile::exists(file("c.png")));
        // In the trash row, the trash holds exactly c.png; in the delete row, it holds nothing.
        QCOMPARE(trashedNames(home), trash ? QStringList{"c.png"} : QStringList());
    }

    void removeDirSucceeds_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::newRow("delete") << false;
        QTest::newRow("trash") << true;
    }

    void removeDirSucceeds()
    {
        QFETCH(bool, trash);
        ScopedTrashHome trashHome(m_root->filePath("home"));
        FileOpResult result = FileOpResult::OtherError;
        // The third flag lets the non-empty sub go, unlike the failure test, which passes false
        // and gets DirectoryNotEmpty.
        m_model->removeDir(file("sub"), trash, true, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(m_log->entries, QStringList{"dirRemoved folder/sub 0"});
        QCOMPARE(m_model->dirCount(), 0);
        QVERIFY(!QFileInfo::exists(file("sub")));
        // Only "sub" is found, because inner.png's parent inside the trash is sub, not
        // Trash/files.
        QCOMPARE(trashedNames(m_root->filePath("home")), trash ? QStringList{"sub"} : QStringList());
    }

    void renameSucceeds_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QStringList>("expectedSignals");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("cached");
        // fileRenamed gives the old path and index, then the new path and index: a at 0 becomes z
        // at 4 once sorted by name, and z is not cached.
        QTest::newRow("to a new name")
            << "a.png" << "z.png" << false << QStringList{"fileRenamed folder/a.png 0 folder/z.png 4"}
            << QStringList{"b.png", "c.png", "d.png", "e.png", "z.png"}
            << QStringList{"b.png", "c.png", "d.png", "e.png"};
        // Forced onto c: c is first removed at index 2, then a at 0 becomes c at 1 in the list b,
        // c, d, e. Neither document stays cached.
        QTest::newRow("onto a listed file")
            << "a.png" << "c.png" << true
            << QStringList{"fileRemoved folder/c.png 2", "fileRenamed folder/a.png 0 folder/c.png 1"}
            << QStringList{"b.png", "c.png", "d.png", "e.png"} << QStringList{"b.png", "d.png", "e.png"};
        // A name the listing does not take makes b leave the listing as a removal at index 1; the
        // other cached documents stay.
        QTest::newRow("to an unsupported suffix")
            << "b.png" << "b.txt" << false << QStringList{"fileRemoved folder/b.png 1"}
            << QStringList{"a.png", "c.png", "d.png", "e.png"} << QStringList{"a.png", "c.png", "d.png", "e.png"};
        // A folder rename is reported as dirRenamed, and the files and cache are left alone.
        QTest::newRow("a folder") << "sub" << "zsub" << false
                                  << QStringList{"dirRenamed folder/sub 0 folder/zsub 0"}
                                  << QStringList{"a.png", "b.png", "c.png", "d.png", "e.png"}
                                  << QStringList{"a.png", "b.png", "c.png", "d.png", "e.png"};
    }

    void renameSucceeds()
    {
        QFETCH(QString, from);
        QFETCH(QString, newName);
        QFETCH(bool, force);
        QFETCH(QStringList, expectedSignals);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, cached);
        cacheAll();
        FileOpResult result = FileOpResult::OtherError;
        m_model->renameEntry(file(from), newName, force, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(m_log->entries, expectedSignals);
        QCOMPARE(listedFiles(), listed);
        QCOMPARE(cachedNames(), cached);
        QVERIFY(QFileInfo::exists(file(newName)));
    }

    void copySucceeds()
    {
        cacheAll();
        FileOpResult result = FileOpResult::OtherError;
        // A copy out of the open folder emits nothing and leaves the listing as it was.
        m_model->copyFileTo(file("a.png"), m_other, false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(m_log->entries, QStringList());
        QCOMPARE(listedFiles().size(), 5);
        QVERIFY(QFile::exists(file("a.png")));
        QCOMPARE(colourOfFile(m_other + "/a.png"), QColor(Qt::red));
    }

    void moveSucceeds()
    {
        cacheAll();
        FileOpResult result = FileOpResult::OtherError;
        // A trailing slash on the destination folder is accepted.
        m_model->moveFileTo(file("b.png"), m_other + "/", false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(m_log->entries, QStringList{"fileRemoved folder/b.png 1"});
        QCOMPARE(listedFiles(), (QStringList{"a.png", "c.png", "d.png", "e.png"}));
        QVERIFY(!m_model->isCached(file("b.png")));
        QVERIFY(!QFile::exists(file("b.png")));
        QCOMPARE(colourOfFile(m_other + "/b.png"), QColor(Qt::green));

        // Moved in from elsewhere: the listing takes it in.
        m_log->clear();
        // A file moved into the open folder is added, after e in name order.
        m_model->moveFileTo(m_other + "/x.png", m_folder, false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(m_log->entries, QStringList{"fileAdded folder/x.png"});
        QCOMPARE(listedFiles(), (QStringList{"a.png", "c.png", "d.png", "e.png", "x.png"}));
    }

    // A file copied or moved into the open folder over a listed file: that entry is re-read and
    // its cached document dropped, also when the folder is named in another spelling.
    void transferOntoListedFile_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("folderSpelling");
        QTest::newRow("copy") << false << "folder";
        QTest::newRow("move") << true << "folder";
        // The folder is named through ".." or "." with trailing separators, and must still be
        // known as the open folder.
        QTest::newRow("copy, folder not cleaned") << false << "other/../folder/";
        QTest::newRow("move, folder not cleaned") << true << "./folder/.";
    }

    void transferOntoListedFile()
    {
        QFETCH(bool, move);
        QFETCH(QString, folderSpelling);
        QVERIFY(solid(Qt::white).save(m_other + "/c.png", "png"));
        cacheAll();
        // A "./" spelling is appended to the root path by string, so "./folder/." becomes
        // <root>/folder/. and stays uncleaned.
        const QString dest = folderSpelling.startsWith("./") ? m_root->path() + folderSpelling.mid(1)
                                                             : m_root->filePath(folderSpelling);
        FileOpResult result = FileOpResult::OtherError;
        if (move)
            m_model->moveFileTo(m_other + "/c.png", dest, true, result);
        else
            m_model->copyFileTo(m_other + "/c.png", dest, true, result);
        QCOMPARE(result, FileOpResult::Success);
        // The file replaced a listed one, so only fileModified is emitted, and the listing still
        // has five files.
        QCOMPARE(m_log->entries, QStringList{"fileModified folder/c.png"});
        QCOMPARE(listedFiles().size(), 5);
        QVERIFY(!m_model->isCached(file("c.png")));
        m_model->load(file("c.png"), false);
        // The next load reads the new white content.
        QCOMPARE(colourOf(m_log->documents.first()), QColor(Qt::white));
    }

    void listingAgreesWithTheDiskAfterEachOperation_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("mode");
        // Paths are relative to the test folder; "link" is a link to the open folder, and the
        // open folder holds "linkdir", a link to "other". other/c.png is larger and older than
        // folder/c.png.
        const int name = int(SortingMode::NameAscending);
        const int size = int(SortingMode::SizeAscending);
        const int time = int(SortingMode::TimeAscending);
        // Each row applies one operation that changes the folder; mode picks the sorting the
        // listing must keep.
        QTest::newRow("rename a folder onto a listed file") << "rename" << "folder/sub" << "a.png" << true << name;
        // linkdir is a link to a folder, so forcing a file onto it tests how the listing treats a
        // link it lists as a folder.
        QTest::newRow("rename a file onto a link to a folder") << "rename" << "folder/a.png" << "linkdir" << true
                                                               << name;
        // A hidden name takes the file out of the listing.
        QTest::newRow("rename to a hidden name") << "rename" << "folder/a.png" << ".a.png" << false << name;
        QTest::newRow("rename through the link") << "rename" << "link/b.png" << "z.png" << false << name;
        QTest::newRow("copy in") << "copy" << "other/x.png" << "folder" << false << name;
        QTest::newRow("copy in through the link") << "copy" << "other/x.png" << "link" << false << name;
        QTest::newRow("forced copy over a listed file, time order") << "copy" << "other/c.png" << "folder" << true
                                                                     << time;
        QTest::newRow("move in") << "move" << "other/x.png" << "folder/" << false << name;
        QTest::newRow("move in through the link") << "move" << "other/x.png" << "link" << false << name;
        QTest::newRow("forced move over a listed file through the link, size order")
            << "move" << "other/c.png" << "link" << true << size;
        QTest::newRow("move out through the link") << "move" << "link/b.png" << "other" << false << name;
        QTest::newRow("save as through the link") << "save" << "folder/a.png" << "link/new.png" << false << name;
        QTest::newRow("save as over a listed file, size order") << "save" << "folder/a.png" << "folder/e.png" << false
                                                                << size;
        QTest::newRow("edit and save in place, size order") << "edit" << "folder/a.png" << "" << false << size;
        QTest::newRow("edit and save in place, time order") << "edit" << "folder/a.png" << "" << false << time;
        QTest::newRow("delete through the link") << "remove" << "link/c.png" << "" << false << name;
        QTest::newRow("trash a file through the link") << "trash" << "link/c.png" << "" << false << name;
        QTest::newRow("trash a folder") << "trash" << "folder/sub" << "" << false << name;
        QTest::newRow("trash a folder as a folder") << "trashDir" << "folder/sub" << "" << false << name;
        QTest::newRow("delete a folder through the link") << "removeDir" << "link/sub" << "" << false << name;
    }

    // After each operation the model lists exactly what a fresh read of the folder gives, in
    // the same order; the files have distinct sizes and times, so every order is one answer.
    void listingAgreesWithTheDiskAfterEachOperation()
    {
        QFETCH(QString, op);
        QFETCH(QString, path);
        QFETCH(QString, argument);
        QFETCH(bool, force);
        QFETCH(int, mode);
        ScopedTrashHome home(m_root->filePath("home"));
        const QStringList names{"a.png", "b.png", "c.png", "d.png", "e.png"};
        // Appends 100 zero bytes to a up to 500 to e, and sets times a minute apart in the same
        // order, so size and time orders each give one answer.
        for (int i = 0; i < names.size(); ++i) {
            QFile grown(file(names.at(i)));
            QVERIFY(grown.open(QIODevice::Append));
            QVERIFY(grown.write(QByteArray(100 * (i + 1), '\0')) > 0);
            grown.close();
            const QDateTime time = QDateTime::fromSecsSinceEpoch(1600000000 + 60 * i);
            QVERIFY(Fixtures::setModificationTime(grown.fileName(), time));
        }
        // A larger pattern image with an earlier time than every listed file, for the forced
        // transfers over c.png.
        QVERIFY(Fixtures::patternImage(300, 200).save(m_other + "/c.png", "png"));
        QVERIFY(Fixtures::setModificationTime(m_other + "/c.png", QDateTime::fromSecsSinceEpoch(1500000000)));
        // "link" beside the open folder points to it; "linkdir" inside it points to the other
        // folder.
        QVERIFY(QFile::link(m_folder, m_root->filePath("link")));
        QVERIFY(QFile::link(m_other, file("linkdir")));
        // The mode is set before reopening, so the listing is read in that order.
        m_model->setSortingMode(SortingMode(mode));
        QVERIFY(m_model->openDirectory(m_folder));
        cacheAll();

        const QString source = m_root->filePath(path);
        FileOpResult result = FileOpResult::OtherError;
        if (op == "rename") {
            m_model->renameEntry(source, argument, force, result);
        } else if (op == "copy") {
            m_model->copyFileTo(source, m_root->filePath(argument), force, result);
        } else if (op == "move") {
            m_model->moveFileTo(source, m_root->filePath(argument), force, result);
        } else if (op == "remove") {
            m_model->removeFile(source, false, result);
        } else if (op == "trash") {
            m_model->removeFile(source, true, result);
        } else if (op == "trashDir") {
            m_model->removeDir(source, true, true, result);
        } else if (op == "removeDir") {
            m_model->removeDir(source, false, true, result);
        } else if (op == "save") {
            // saveFile gives a bool, so this row sets the result itself.
            QVERIFY(m_model->saveFile(source, m_root->filePath(argument)));
            result = FileOpResult::Success;
        } else if (op == "edit") {
            const auto document = std::dynamic_pointer_cast<ImageStatic>(m_model->fetchImage(source));
            QVERIFY(document);
            QVERIFY(document->setEditedImage(std::make_unique<QImage>(Fixtures::patternImage(300, 200))));
            QVERIFY(m_model->saveFile(source));
            result = FileOpResult::Success;
        }
        QCOMPARE(result, FileOpResult::Success);

        // A separate DirectoryManager opened on the same folder in the same mode serves as the
        // reference listing.
        DirectoryManager fresh;
        fresh.setSortingMode(SortingMode(mode));
        QVERIFY(fresh.openDirectory(m_folder));
        QStringList freshFiles;
        for (int i = 0; i < fresh.fileCount(); ++i)
            freshFiles << describe(fresh.fileEntryAt(i));
        QStringList listed;
        for (int i = 0; i < m_model->fileCount(); ++i)
            listed << describe(m_model->fileEntryAt(i));
        QCOMPARE(listed, freshFiles);
        QStringList freshDirs;
        for (int i = 0; i < fresh.dirCount(); ++i)
            freshDirs << fresh.dirNameAt(i);
        // Folders are compared by name only.
        QCOMPARE(listedDirs(), freshDirs);
        // Nothing is cached for a path the listing no longer holds.
        for (const QString &name : names) {
            if (!m_model->containsFile(file(name)))
                QVERIFY(!m_model->isCached(file(name)));
        }
    }

    void writesThroughALinkedFolderDropTheCachedDocument_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QSize>("size");
        // The moved or copied file is the white 80 by 80 image; save-as writes a's red 32 by 24
        // picture.
        QTest::newRow("forced move") << "move" << QColor(Qt::white) << QSize(80, 80);
        QTest::newRow("forced copy") << "copy" << QColor(Qt::white) << QSize(80, 80);
        QTest::newRow("save as") << "save" << QColor(Qt::red) << QSize(32, 24);
    }

    // A file written over a listed one through a link to the open folder is the listed file:
    // its cached document goes, so that the next edit and save start from the new content
    // instead of writing the old picture back.
    void writesThroughALinkedFolderDropTheCachedDocument()
    {
        QFETCH(QString, op);
        QFETCH(QColor, colour);
        QFETCH(QSize, size);
        const QString link = m_root->filePath("link");
        // The link names the open folder by another path.
        QVERIFY(QFile::link(m_folder, link));
        QVERIFY(Fixtures::solidImage(80, 80, Qt::white).save(m_other + "/c.png", "png"));
        cacheAll();

        FileOpResult result = FileOpResult::OtherError;
        if (op == "move")
            m_model->moveFileTo(m_other + "/c.png", link, true, result);
        else if (op == "copy")
            m_model->copyFileTo(m_other + "/c.png", link, true, result);
        else
            result = m_model->saveFile(file("a.png"), link + "/c.png") ? FileOpResult::Success
                                                                      : FileOpResult::OtherError;
        QCOMPARE(result, FileOpResult::Success);
        QVERIFY(m_log->entries.contains("fileModified folder/c.png"));
        QVERIFY(!m_model->isCached(file("c.png")));
        QCOMPARE(listedFiles(), (QStringList{"a.png", "b.png", "c.png", "d.png", "e.png"}));
        // c's entry is re-read from disk, so its size is the new file's size.
        QCOMPARE(m_model->fileEntryAt(2).size, QFileInfo(file("c.png")).size());

        m_log->clear();
        m_model->load(file("c.png"), false);
        QCOMPARE(m_log->entries, QStringList{"imageReady folder/c.png"});
        const auto document = std::dynamic_pointer_cast<ImageStatic>(m_log->documents.first());
        QVERIFY(document);
        QCOMPARE(colourOf(document), colour);
        QCOMPARE(document->currentImage()->size(), size);
        // A mirrored copy of what was loaded is saved in place. The saved size shows the edit
        // started from the new content, not from the old cached picture.
        QImage edited = document->currentImage()->mirrored(true, false);
        QVERIFY(document->setEditedImage(std::make_unique<QImage>(edited)));
        QVERIFY(m_model->saveFile(file("c.png")));
        QCOMPARE(QImage(file("c.png")).size(), size);
    }

    // Of two names that decode alike, only the valid one is listed; deleting the listed entry
    // deletes that file and never the one whose raw name is not valid.
    void deletingANameTwinLeavesTheUndecodableFile()
    {
        // A file name built from raw bytes, which the test's own comment describes as not valid.
        const QByteArray raw = QFile::encodeName(m_folder) + "/bad\xff.png";
        // Qt cannot remove a name it cannot decode: the temporary folder would stay behind.
        const auto removeRaw = qScopeGuard([&raw] { ::unlink(raw.constData()); });
        // decodeName gives the name Qt shows for the raw bytes; saving to it makes a separate file
        // with a valid name.
        const QString twin = QFile::decodeName(raw);
        QVERIFY(solid(Qt::black).save(twin, "png"));
        const QByteArray bytes = Fixtures::readFile(twin);
        // The raw-named file is written through stdio with the same bytes, since Qt cannot address
        // it by name.
        std::FILE *stream = std::fopen(raw.constData(), "w");
        QVERIFY(stream);
        QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream), size_t(bytes.size()));
        std::fclose(stream);
        // Opening warns about the raw name; the expected message keeps the test from failing on
        // the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not valid in the file-name encoding"));
        QVERIFY(m_model->openDirectory(m_folder));
        // Six files are listed: the five images plus the twin.
        QCOMPARE(m_model->fileCount(), 6);
        QVERIFY(m_model->containsFile(twin));

        FileOpResult result = FileOpResult::OtherError;
        m_model->removeFile(twin, false, result);
        QCOMPARE(result, FileOpResult::Success);
        QVERIFY(!QFileInfo::exists(twin));
        // access returning 0 shows the raw-named file is still there.
        QCOMPARE(::access(raw.constData(), F_OK), 0);
        QCOMPARE(listedFiles(), (QStringList{"a.png", "b.png", "c.png", "d.png", "e.png"}));
    }

    // Events that piled up during a file operation are handled, but keyboard and mouse input
    // waits until the operation is over.
    void pendingEventsExcludeUserInput()
    {
        // RecordingModel counts each pass over pending events during the operations below.
        RecordingModel model;
        QVERIFY(model.openDirectory(m_folder));
        FileOpResult result = FileOpResult::OtherError;
        model.renameEntry(file("a.png"), "z.png", false, result);
        QCOMPARE(result, FileOpResult::Success);
        model.moveFileTo(file("b.png"), m_other, false, result);
        QCOMPARE(result, FileOpResult::Success);
        model.copyFileTo(file("c.png"), m_other, false, result);
        QCOMPARE(result, FileOpResult::Success);
        // The count is exact, so an operation that starts or stops processing events during its
        // work changes it.
        QCOMPARE(model.passes.size(), 2);
        for (const auto flags : model.passes)
            QCOMPARE(flags, QEventLoop::ProcessEventsFlags(QEventLoop::ExcludeUserInputEvents));
    }

    // ---------------------------------------------------------------------------------------
    // Shut-down

    // Destroying the model while background builds run and wait and a rescale runs joins every
    // thread and reports nothing afterwards.
    void destructionWithTasksInFlight()
    {
        // Six large images, so builds and the rescale are likely still running when the model
        // goes.
        for (int i = 0; i < 6; ++i)
            QVERIFY(Fixtures::patternImage(1600, 1200).save(m_folder + QString("/big%1.png").arg(i), "png"));
        int reports = 0;
        {
            DirectoryModel model;
            QVERIFY(model.openDirectory(m_folder));
            connect(&model, &DirectoryModel::imageReady, this, [&reports] { ++reports; });
            connect(&model, &DirectoryModel::loadFailed, this, [&reports] { ++reports; });
            connect(model.scaler(), &Scaler::scalingFinished, this, [&reports] { ++reports; });
            model.load(m_folder + "/big0.png", false);
            // The count is reset after the synchronous load's own imageReady.
            reports = 0;
            // Starts a rescale of big0 to 800 by 600 on the model's scaler.
            model.scaler()->requestScaled(
                ScalerRequest(model.fetchImage(m_folder + "/big0.png"), QSize(800, 600), m_folder + "/big0.png", 1));
            // Preloads big1 to big5 and then loads big5 asynchronously, so builds both run and
            // wait in the queue.
            for (int i = 1; i < 6; ++i)
                model.preload(m_folder + QString("/big%1.png").arg(i));
            model.load(m_folder + "/big5.png", true);
        }
        // Every thread is joined; what they posted went with the model.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reports, 0);
    }
};

// Registers the test class with the project's test runner.
LUMENO_TEST(DirectoryModelTest)
#include "directorymodeltest.moc"
