#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/scopedsettings.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"
#include "model/documents/imagecreator.h"
#include "model/documents/pdfcheck.h"
#include "model/loading/loader.h"
#include "model/thumbnails/thumbnailcache.h"
#include "model/thumbnails/thumbnailmaker.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <memory>
#include <thread>

#include <cstdio>
#include <sys/stat.h>

namespace {

// The time limit while a looping file is checked: short, so the suite stays fast. Files that
// open do so under the default limit.
constexpr int kShortLimitMs = 1000;
// What a check may take beyond its limit: killing the helper and a loaded machine. Generous:
// it only tells an end from a hang; the warning shows the limit that ended the check.
constexpr int kSlackMs = Deadlines::kCondition;
constexpr char kTimedOutOnShortLimit[] = "PDF not opened: it did not open within 1000 ms";

const QByteArray kCatalog = "<< /Type /Catalog /Pages 2 0 R >>";

QByteArray pagePdf(int pages)
{
    QByteArray kids;
    QList<QByteArray> objects{kCatalog, {}};
    for (int i = 0; i < pages; ++i) {
        kids += QByteArray::number(i + 3) + " 0 R ";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.3 841.9] >>";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";
    return Fixtures::pdfFromObjects(objects);
}

// Page trees that never end: the PDF library walks them for ever.
QByteArray loopingPdf(const QString &shape)
{
    if (shape == QLatin1String("self"))
        return Fixtures::pdfFromObjects({kCatalog, "<< /Type /Pages /Kids [2 0 R] /Count 1 >>"});
    return Fixtures::pdfFromObjects({
        kCatalog,
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Pages /Parent 2 0 R /Kids [2 0 R] /Count 1 >>",
    });
}

QSize lockPictureSize()
{
    return QImage(QStringLiteral(":/res/icons/common/other/pdf_lock.png")).scaledToWidth(400).size();
}

// How long a test waits for something that takes a helper's start on a loaded machine.
constexpr int kDeadlineMs = 60000;

QString pagesLabel(int pages)
{
    return QObject::tr("%n Page(s)", nullptr, pages);
}

// Thumbnails of PDF files are always made at 400.
bool stored(const ThumbnailCache &cache, const QString &file)
{
    return cache.exists(ThumbnailMaker::thumbnailId(file, 400, false));
}

} // namespace

class PdfCheckTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Puts a helper before the real one that notes each run in runsFile and, given a gate,
    // waits for it to exist first.
    bool useCountingHelper(const QString &runsFile, const QString &gate = QString())
    {
        const QString script = path(QStringLiteral("counting-%1.sh").arg(++m_scripts));
        if (!Fixtures::writeCountingWrapper(script, PdfCheck::helperPath(), runsFile, gate))
            return false;
        PdfCheck::setHelperPath(script);
        return true;
    }
    static int runs(const QString &runsFile) { return Fixtures::lineCount(runsFile); }
    int m_scripts = 0;

    // The first page of a file that opens, drawn in-process as always.
    void verifyOpenPdfStillLoads()
    {
        const auto document = ImageCreator::createImage(path("page.pdf"));
        QVERIFY(document);
        QVERIFY(document->isLoaded());
        QCOMPARE(document->currentImage()->size(), QSize(595, 842));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<ScopedSettings>();
        QVERIFY(Fixtures::writeFile(path("page.pdf"), pagePdf(1)));
        QVERIFY(Fixtures::writeFile(path("three.pdf"), pagePdf(3)));
        // A good file that only the tests of a helper that does not answer use.
        QVERIFY(Fixtures::writeFile(path("unchecked.pdf"), pagePdf(1)));
        QVERIFY(Fixtures::writeFile(path("garbage.pdf"), "%PDF-1.7\nnothing else here"));
        QVERIFY2(Fixtures::haveTool("qpdf"), "qpdf makes the password-protected fixture");
        QVERIFY(Fixtures::runTool("qpdf", {"--encrypt", "u", "o", "256", "--", path("page.pdf"),
                                           path("locked.pdf")}));
    }

    void cleanup()
    {
        PdfCheck::setTimeLimit(0);
        PdfCheck::setHelperPath(QString());
        PdfCheck::setAfterCheckHook({});
    }

    void cleanupTestCase() { m_settings.reset(); }

    void helperTellsWhatTheFileIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pages");
        // The page size in hundredths of a point: the PDF library keeps it as a float.
        QTest::addColumn<QSize>("size");
        QTest::newRow("one page") << "page.pdf" << int(PdfCheck::Status::Ok) << 1 << QSize(59530, 84190);
        QTest::newRow("three pages") << "three.pdf" << int(PdfCheck::Status::Ok) << 3 << QSize(59530, 84190);
        QTest::newRow("password") << "locked.pdf" << int(PdfCheck::Status::PasswordNeeded) << 0 << QSize();
        QTest::newRow("damaged") << "garbage.pdf" << int(PdfCheck::Status::Damaged) << 0 << QSize();
        QTest::newRow("missing") << "missing.pdf" << int(PdfCheck::Status::Unreadable) << 0 << QSize();
    }
    void helperTellsWhatTheFileIs()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(int, pages);
        QFETCH(QSize, size);
        const PdfCheck::Result result = PdfCheck::check(path(name));
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.pageCount, pages);
        const QSizeF page = result.firstPageSize;
        QCOMPARE(page.isValid() ? (page * 100).toSize() : QSize(), size);
    }

    void checkedFilesOpenAsBefore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("label");
        QTest::newRow("opens") << "page.pdf" << true << QObject::tr("%n Page(s)", nullptr, 1);
        QTest::newRow("password") << "locked.pdf" << false << QString();
    }
    void checkedFilesOpenAsBefore()
    {
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        QFETCH(QString, label);
        const auto document = ImageCreator::createImage(path(name));
        QVERIFY(document);
        QCOMPARE(int(document->type()), int(DocumentKind::PdfDocument));
        QCOMPARE(document->isLoaded(), loaded);
        QCOMPARE(bool(document->currentImage()), loaded);

        ThumbnailCache cache;
        const auto thumbnail = ThumbnailMaker::makeThumbnail(&cache, path(name), 200, false, true, 1.0,
            MediaKinds::fromSettings());
        QCOMPARE(thumbnail->label(), label);
        QCOMPARE(thumbnail->pixmap()->size(), loaded ? QSize(400, 566) : lockPictureSize());
        // Only a drawn page is worth storing.
        QCOMPARE(stored(cache, path(name)), loaded);
    }

    // The PDF library never returns from opening these. Each use fails within the time limit,
    // with a warning, and PDF support survives: a good file still opens afterwards.
    void loopingPageTreeFailsInTime_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("use");
        for (const char *shape : {"self", "parent"}) {
            for (const char *use : {"check", "document", "thumbnail"}) {
                const QString row = QStringLiteral("%1, %2")
                                        .arg(shape == QByteArray("self") ? "pages node lists itself"
                                                                          : "child lists its parent",
                                             use);
                QTest::newRow(qPrintable(row)) << QString::fromLatin1(shape) << QString::fromLatin1(use);
            }
        }
    }
    void loopingPageTreeFailsInTime()
    {
        QFETCH(QString, shape);
        QFETCH(QString, use);
        // A file of its own per row: a file that timed out once is refused at once afterwards.
        const QString file = path(QStringLiteral("loop-%1-%2.pdf").arg(shape, use));
        QVERIFY(Fixtures::writeFile(file, loopingPdf(shape)));
        PdfCheck::setTimeLimit(kShortLimitMs);
        ThumbnailCache cache;

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(kTimedOutOnShortLimit));
        QElapsedTimer timer;
        timer.start();
        if (use == QLatin1String("check")) {
            QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::TimedOut));
        } else if (use == QLatin1String("document")) {
            const auto document = ImageCreator::createImage(file);
            QVERIFY(document);
            QCOMPARE(int(document->type()), int(DocumentKind::PdfDocument));
            QVERIFY(!document->isLoaded());
            QVERIFY(!document->currentImage());
        } else {
            const auto thumbnail = ThumbnailMaker::makeThumbnail(&cache, file, 200, false, false, 1.0,
                MediaKinds::fromSettings());
            QCOMPARE(thumbnail->pixmap()->size(), lockPictureSize());
            QVERIFY(thumbnail->label().isEmpty());
            QVERIFY(!stored(cache, file));
        }
        QVERIFY2(timer.elapsed() < kShortLimitMs + kSlackMs, qPrintable(QString::number(timer.elapsed())));

        PdfCheck::setTimeLimit(0);
        verifyOpenPdfStillLoads();
    }

    void fileThatTimedOutIsRefusedUntilItChanges()
    {
        const QString file = path("loop-remembered.pdf");
        QVERIFY(Fixtures::writeFile(file, loopingPdf("self")));
        PdfCheck::setTimeLimit(kShortLimitMs);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PDF not opened: it did not open within"));
        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::TimedOut));

        // Refused again without running a helper at all: a missing one makes no difference.
        PdfCheck::setHelperPath(path("no-such-helper"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("PDF not opened: it took too long to open before"));
        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::TimedOut));

        // Once rewritten, the file is checked afresh.
        PdfCheck::setHelperPath(QString());
        PdfCheck::setTimeLimit(0);
        QVERIFY(Fixtures::writeFile(file, pagePdf(3)));
        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::Ok));
    }

    // Closing the program waits for running loads: one stuck on a looping file ends in time.
    void loaderShutDownWithLoopingPdfEndsInTime()
    {
        const QString file = path("loop-loader.pdf");
        QVERIFY(Fixtures::writeFile(file, loopingPdf("parent")));
        PdfCheck::setTimeLimit(kShortLimitMs);
        QSemaphore started;
        auto loader = std::make_unique<Loader>();
        loader->setBuildFunction([&started](const QString &path, const MediaKinds &kinds, QSize,
                                            QString *reason) {
            started.release();
            return ImageCreator::build(path, kinds, reason);
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(kTimedOutOnShortLimit));
        loader->preloadAsync(file);
        started.acquire();
        QElapsedTimer timer;
        timer.start();
        loader.reset();
        QVERIFY2(timer.elapsed() < kShortLimitMs + kSlackMs, qPrintable(QString::number(timer.elapsed())));
    }

    // Shutting down ends a running check at once, long before its time limit: the loader's
    // pool (which the model's destructor waits for) is free again, the helper is gone, and the
    // unfinished verdict is not kept for the file.
    void shutDownEndsARunningCheck()
    {
        const QString file = path("loop-shut-down.pdf");
        QVERIFY(Fixtures::writeFile(file, loopingPdf("self")));
        const QString runsFile = path("shut-down-runs");
        QVERIFY(useCountingHelper(runsFile));
        // Only the shut-down can end the check within the test's patience.
        PdfCheck::setTimeLimit(2 * Deadlines::kProcess);
        const auto restore = qScopeGuard([] {
            PdfCheck::setShuttingDown(false);
            PdfCheck::setTimeLimit(0);
            PdfCheck::setHelperPath(QString());
        });
        std::atomic<int> status = -1;
        std::thread check([&] { status = int(PdfCheck::check(file).status); });
        const auto joiner = qScopeGuard([&check] {
            PdfCheck::setShuttingDown(true);
            check.join();
        });
        QTRY_COMPARE(runs(runsFile), 1);
        PdfCheck::setShuttingDown(true);
        QTRY_VERIFY_WITH_TIMEOUT(status != -1, Deadlines::kProcess);
        QCOMPARE(status.load(), int(PdfCheck::Status::Failed));
        // Later checks start no helper while the program shuts down.
        QVERIFY(Fixtures::writeFile(path("unchecked.pdf"), pagePdf(2)));
        QCOMPARE(int(PdfCheck::check(path("unchecked.pdf")).status), int(PdfCheck::Status::Failed));
        QCOMPARE(runs(runsFile), 1);
        // Not remembered as timed out: checked afresh (a test goes on after the "shut-down").
        PdfCheck::setShuttingDown(false);
        PdfCheck::setTimeLimit(kShortLimitMs);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(kTimedOutOnShortLimit));
        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::TimedOut));
        QCOMPARE(runs(runsFile), 2);
    }

    // Without a helper that answers, no PDF is opened in-process, not even a good one.
    void helperThatDoesNotAnswerFailsCleanly_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("warning");
        QTest::newRow("missing") << "no-such-helper" << QByteArray() << "PDF check program is missing";
        QTest::newRow("fails") << "fails.sh" << QByteArray("#!/bin/sh\nexit 3\n")
                               << "failed with exit code 3";
        QTest::newRow("crashes") << "crashes.sh" << QByteArray("#!/bin/sh\nkill -KILL $$\n") << "crashed";
        QTest::newRow("says something else") << "chatters.sh" << QByteArray("#!/bin/sh\necho fine\n")
                                             << "gave no answer";
    }
    void helperThatDoesNotAnswerFailsCleanly()
    {
        QFETCH(QString, helper);
        QFETCH(QByteArray, script);
        QFETCH(QString, warning);
        if (!script.isEmpty()) {
            QVERIFY(Fixtures::writeFile(path(helper), script));
            QVERIFY(QFile::setPermissions(path(helper),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        PdfCheck::setHelperPath(path(helper));
        const QRegularExpression message(QRegularExpression::escape(warning));

        QTest::ignoreMessage(QtWarningMsg, message);
        QCOMPARE(int(PdfCheck::check(path("unchecked.pdf")).status), int(PdfCheck::Status::Failed));

        QTest::ignoreMessage(QtWarningMsg, message);
        const auto document = ImageCreator::createImage(path("unchecked.pdf"));
        QVERIFY(document);
        QVERIFY(!document->isLoaded());

        QTest::ignoreMessage(QtWarningMsg, message);
        ThumbnailCache cache;
        const auto thumbnail =
            ThumbnailMaker::makeThumbnail(&cache, path("unchecked.pdf"), 400, false, true, 1.0,
                MediaKinds::fromSettings());
        QCOMPARE(thumbnail->pixmap()->size(), lockPictureSize());
        QVERIFY(thumbnail->label().isEmpty());
        QVERIFY(!stored(cache, path("unchecked.pdf")));
    }

    // The document goes to the helper on a pipe: a helper that ends without reading a file far
    // larger than the pipe holds costs a refused write, not the program (no SIGPIPE).
    void helperThatReadsNothingOfALargeFileFailsCleanly()
    {
        const QString helper = path("reads-nothing.sh");
        QVERIFY(Fixtures::writeFile(helper, "#!/bin/sh\nexit 3\n"));
        QVERIFY(QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString file = path("large.pdf");
        QVERIFY(Fixtures::writeFile(file, pagePdf(1) + QByteArray(16 * 1024 * 1024, ' ')));
        PdfCheck::setHelperPath(helper);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed with exit code 3"));
        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::Failed));
    }

    // Only a regular file is read, and nothing else reaches the helper: a FIFO would block the
    // reading for good and a device never ends (the helper called a link to /dev/zero fine).
    // A file the user may not read is refused as well; root reads it.
    void onlyReadableRegularFilesAreChecked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<int>("status");
        const int unreadable = int(PdfCheck::Status::Unreadable);
        QTest::newRow("fifo") << "fifo" << false << unreadable;
        QTest::newRow("link to a fifo") << "link" << false << unreadable;
        QTest::newRow("link to /dev/zero") << "device" << false << unreadable;
        QTest::newRow("no read permission, as root") << "private" << false << int(PdfCheck::Status::Ok);
        QTest::newRow("no read permission, as an unprivileged user") << "private" << true << unreadable;
    }
    void onlyReadableRegularFilesAreChecked()
    {
        QFETCH(QString, kind);
        QFETCH(bool, asNobody);
        QFETCH(int, status);
        if (asNobody && !ForkedChild::canSwitchUser())
            QSKIP("only root can switch to an unprivileged user");
        // A folder everybody may enter, holding a file only its owner (root) may read.
        QTemporaryDir open;
        QVERIFY(open.isValid());
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QString file = open.filePath(QStringLiteral("%1.pdf").arg(kind));
        QStringList fifos;
        if (kind == QLatin1String("private")) {
            QVERIFY(Fixtures::writeFile(file, pagePdf(1)));
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        } else {
            const QString fifo = plantSpecialFile(kind, file, open.path());
            QVERIFY(!fifo.isEmpty());
            fifos << fifo;
        }
        const QString runsFile = path(QStringLiteral("runs-%1.log").arg(QTest::currentDataTag()));
        QVERIFY(useCountingHelper(runsFile));

        if (asNobody) {
            const QByteArray outcome = ForkedChild::runAs({}, [&]() -> QByteArray {
                CHILD_VERIFY(int(PdfCheck::check(file).status) == status);
                return {};
            });
            QVERIFY2(outcome.isEmpty(), outcome.constData());
        } else {
            PdfCheck::Result result;
            QVERIFY(finishesPromptly([&] { result = PdfCheck::check(file); }, fifos));
            QCOMPARE(int(result.status), status);
        }
        QCOMPARE(runs(runsFile), status == int(PdfCheck::Status::Ok) ? 1 : 0);
    }

    // The loader, the thumbnails and the view ask about the same file, often at once: each
    // version of a file (device, inode, size, change time) is checked once and the verdict
    // shared. Callers that ask while it is checked wait for that check; a rewritten file is a
    // new version and is checked again.
    void eachVersionIsCheckedOnce()
    {
        const QString file = path("counted.pdf");
        const QString runsFile = path("counted-runs.log");
        const QString gate = path("counted-gate");
        QVERIFY(Fixtures::writeFile(file, pagePdf(2)));
        QVERIFY(useCountingHelper(runsFile, gate));
        PdfCheck::setTimeLimit(kDeadlineMs);
        const MediaKinds kinds = MediaKinds::fromSettings();

        PdfCheck::Result checked;
        std::shared_ptr<Image> document;
        std::shared_ptr<Thumbnail> thumbnail;
        std::array<std::thread, 3> callers;
        callers[0] = std::thread([&] { checked = PdfCheck::check(file); });
        // The others ask once the first check is under way.
        QTRY_COMPARE_WITH_TIMEOUT(runs(runsFile), 1, kDeadlineMs);
        callers[1] = std::thread([&] { document = ImageCreator::build(file, kinds, nullptr); });
        callers[2] = std::thread([&] {
            thumbnail = ThumbnailMaker::makeThumbnail(nullptr, file, 400, false, true, 1.0, kinds);
        });
        QVERIFY(Fixtures::writeFile(gate, "open"));
        for (std::thread &caller : callers)
            caller.join();

        QCOMPARE(runs(runsFile), 1);
        QCOMPARE(int(checked.status), int(PdfCheck::Status::Ok));
        QCOMPARE(checked.pageCount, 2);
        QVERIFY(document && document->isLoaded());
        QCOMPARE(thumbnail->label(), pagesLabel(2));
        // Asked again later: still the one check.
        QVERIFY(ImageCreator::build(file, kinds, nullptr)->isLoaded());
        QCOMPARE(runs(runsFile), 1);

        QVERIFY(Fixtures::writeFile(file, pagePdf(3)));
        QCOMPARE(PdfCheck::check(file).pageCount, 3);
        QCOMPARE(ThumbnailMaker::makeThumbnail(nullptr, file, 400, false, true, 1.0, kinds)->label(),
                 pagesLabel(3));
        QCOMPARE(runs(runsFile), 2);
    }

    // A file renamed over between its check and its opening: what is opened is what was checked,
    // never the replacement, which would block the opening for good (a FIFO) or loop for ever
    // (a page tree that contains itself). The verdict on the file is found first, so the child
    // that opens it runs no helper; the child bounds a regression in time.
    void fileSwappedAfterItsCheckIsNotOpened_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("use");
        for (const char *replacement : {"fifo", "looping"}) {
            for (const char *use : {"document", "thumbnail"})
                QTest::addRow("%s, %s", replacement, use)
                    << QString::fromLatin1(replacement) << QString::fromLatin1(use);
        }
    }
    void fileSwappedAfterItsCheckIsNotOpened()
    {
        QFETCH(QString, replacement);
        QFETCH(QString, use);
        const QString file = path(QStringLiteral("swapped-%1-%2.pdf").arg(replacement, use));
        const QString spare = file + QStringLiteral(".new");
        QVERIFY(Fixtures::writeFile(file, pagePdf(2)));
        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::Ok));
        if (replacement == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(spare).constData(), 0600), 0);
        else
            QVERIFY(Fixtures::writeFile(spare, loopingPdf(QStringLiteral("self"))));
        const MediaKinds kinds = MediaKinds::fromSettings();

        const QByteArray outcome = ForkedChild::run([&]() -> QByteArray {
            bool swapped = false;
            PdfCheck::setAfterCheckHook([&](const QString &opened) {
                if (opened == file && !swapped)
                    swapped = std::rename(QFile::encodeName(spare).constData(),
                                          QFile::encodeName(file).constData())
                        == 0;
            });
            if (use == QLatin1String("document")) {
                const auto document = ImageCreator::build(file, kinds, nullptr);
                CHILD_VERIFY(document && document->isLoaded());
                CHILD_VERIFY(document->currentImage()->size() == QSize(595, 842));
            } else {
                const auto thumbnail
                    = ThumbnailMaker::makeThumbnail(nullptr, file, 400, false, true, 1.0, kinds);
                CHILD_VERIFY(thumbnail->label() == pagesLabel(2));
            }
            CHILD_VERIFY(swapped);
            return {};
        });
        QVERIFY2(outcome.isEmpty(), outcome.constData());
    }
};

LUMENO_TEST(PdfCheckTest)
#include "pdfchecktest.moc"
