#include "common/fixtures.h"
#include "common/scopedsettings.h"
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

#include <memory>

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
        QTest::newRow("missing") << "missing.pdf" << int(PdfCheck::Status::Damaged) << 0 << QSize();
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
        QTest::newRow("opens") << "page.pdf" << true << QObject::tr("%1 Page(s)").arg(1);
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
        loader->setBuildFunction([&started](const QString &path, const MediaKinds &kinds,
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
};

LUMENO_TEST(PdfCheckTest)
#include "pdfchecktest.moc"
