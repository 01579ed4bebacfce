#include "viewing/pdfviewer.h"
#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "model/documents/pdfcheck.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "pdffixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

// Runs queued calls until none is left (the prompt, the warning and the next prompt chain).
void settle()
{
    for (int round = 0; round < 10; ++round)
        QCoreApplication::sendPostedEvents();
}

// A scripted user at the password prompt and the warning box; it records what it was shown.
struct ScriptedUser {
    std::deque<std::optional<QString>> answers; // no value = Cancel
    QStringList events;                          // "prompt" and "warning:<text>" in order
    std::function<void()> duringPrompt;

    void attach(PdfViewer &viewer)
    {
        viewer.setPasswordPrompt([this](QWidget *) -> std::optional<QString> {
            events << QStringLiteral("prompt");
            if (duringPrompt)
                duringPrompt();
            if (answers.empty())
                return std::nullopt;
            std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        });
        viewer.setWarningPresenter(
            [this](QWidget *, const QString &text) { events << QStringLiteral("warning:") + text; });
    }
    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &event : events)
            n += event.startsWith(prefix) ? 1 : 0;
        return n;
    }
};

// The document view's part: it must see every move over the pages and no wheel turn.
class MoveRecorder : public QWidget
{
public:
    MoveRecorder() { setMouseTracking(true); }
    int moves = 0;
    int wheels = 0;

protected:
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void wheelEvent(QWheelEvent *) override { ++wheels; }
};

bool isReady(const PdfViewer &viewer)
{
    return viewer.document() && viewer.document()->status() == QPdfDocument::Status::Ready;
}

// How long a load may take to be checked and opened on a loaded machine.
constexpr int kLoadDeadlineMs = 60000;

// The outcome of the view's next load: made before the load is asked for.
class LoadWatch
{
public:
    explicit LoadWatch(PdfViewer &viewer)
        : m_spy(&viewer, &PdfViewer::loadFinished)
    {
    }
    // The error reported, as a number; -1 when nothing was reported in time.
    int wait()
    {
        const QDeadlineTimer deadline(kLoadDeadlineMs);
        while (m_spy.isEmpty() && !deadline.hasExpired())
            m_spy.wait(int(qMax<qint64>(deadline.remainingTime(), 1)));
        return m_spy.isEmpty() ? -1 : int(m_spy.takeFirst().at(0).value<QPdfDocument::Error>());
    }

private:
    QSignalSpy m_spy;
};

int loadAndWait(PdfViewer &viewer, const QString &path)
{
    LoadWatch watch(viewer);
    viewer.load(path);
    return watch.wait();
}

constexpr int kOpened = int(QPdfDocument::Error::None);

} // namespace

class PdfViewerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_plain;
    QString m_twoPages;
    QString m_locked;       // password "secret"
    QString m_lockedBlanks; // password " two words " with its blanks

private slots:
    void initTestCase()
    {
        REQUIRE_TOOL(QStringLiteral("qpdf"));
        QVERIFY(m_dir.isValid());
        m_plain = m_dir.filePath(QStringLiteral("plain.pdf"));
        m_twoPages = m_dir.filePath(QStringLiteral("two.pdf"));
        m_locked = m_dir.filePath(QStringLiteral("locked.pdf"));
        m_lockedBlanks = m_dir.filePath(QStringLiteral("blanks.pdf"));
        QVERIFY(PdfFixtures::writePlain(m_plain));
        QVERIFY(PdfFixtures::writePlain(m_twoPages, 2));
        QVERIFY(PdfFixtures::writeLocked(m_locked, QStringLiteral("secret")));
        QVERIFY(PdfFixtures::writeLocked(m_lockedBlanks, QStringLiteral(" two words ")));
    }

    void plainFileOpensFittedWithoutPrompt()
    {
        PdfViewer viewer;
        ScriptedUser user;
        user.attach(viewer);
        viewer.fitToActualSize();
        QCOMPARE(loadAndWait(viewer, m_twoPages), kOpened);
        settle();
        QVERIFY(isReady(viewer));
        QCOMPARE(viewer.document()->pageCount(), 2);
        QCOMPARE(viewer.zoomMode(), QPdfView::ZoomMode::FitInView);
        QCOMPARE(viewer.pageMode(), QPdfView::PageMode::MultiPage);
        QCOMPARE(viewer.path(), m_twoPages);
        QVERIFY(user.events.isEmpty());
    }

    void lockedFileAnswers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QVariant>>("answers"); // a null QVariant is Cancel
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("warnings");

        const QVariant cancel;
        QTest::newRow("correct") << m_locked << QList<QVariant>{QStringLiteral("secret")} << true << 1 << 0;
        QTest::newRow("correct with blanks around")
            << m_locked << QList<QVariant>{QStringLiteral("  secret\t")} << true << 1 << 0;
        QTest::newRow("blanks belong to the password")
            << m_lockedBlanks << QList<QVariant>{QStringLiteral(" two words ")} << true << 1 << 0;
        QTest::newRow("cancelled") << m_locked << QList<QVariant>{cancel} << false << 1 << 0;
        QTest::newRow("wrong, then cancelled")
            << m_locked << QList<QVariant>{QStringLiteral("wrong"), cancel} << false << 2 << 1;
        QTest::newRow("empty, then cancelled")
            << m_locked << QList<QVariant>{QString(""), cancel} << false << 2 << 1;
        QTest::newRow("wrong twice, then right")
            << m_locked << QList<QVariant>{QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("secret")}
            << true << 3 << 2;
    }

    void lockedFileAnswers()
    {
        QFETCH(QString, file);
        QFETCH(QList<QVariant>, answers);
        QFETCH(bool, ready);
        QFETCH(int, prompts);
        QFETCH(int, warnings);

        PdfViewer viewer;
        ScriptedUser user;
        for (const QVariant &answer : answers)
            user.answers.push_back(answer.isNull() ? std::nullopt : std::optional<QString>(answer.toString()));
        user.attach(viewer);

        // Nothing modal runs inside the opening: the prompt comes from the event loop.
        qsizetype eventsWhenOpened = -1;
        connect(&viewer, &PdfViewer::loadFinished, &viewer,
                [&] { eventsWhenOpened = user.events.size(); });
        QCOMPARE(loadAndWait(viewer, file), int(QPdfDocument::Error::IncorrectPassword));
        QCOMPARE(eventsWhenOpened, 0);
        settle();

        QCOMPARE(isReady(viewer), ready);
        QCOMPARE(user.count(QStringLiteral("prompt")), prompts);
        QCOMPARE(user.count(QStringLiteral("warning:")), warnings);
        // The library's own early wrong-password report never reaches the user: every warning
        // follows a prompt whose answer was tried.
        QVERIFY(!user.events.isEmpty());
        QCOMPARE(user.events.first(), QStringLiteral("prompt"));
        for (const QString &event : std::as_const(user.events)) {
            if (event.startsWith(QStringLiteral("warning:")))
                QCOMPARE(event, QStringLiteral("warning:The password is incorrect."));
        }
        if (ready)
            QCOMPARE(viewer.zoomMode(), QPdfView::ZoomMode::FitInView);
    }

    // The user opens another file while the prompt is up: the answer belongs to a document
    // that is gone and must not be tried, nor may the old document be destroyed under its prompt.
    void otherFileOpenedDuringPrompt_data()
    {
        QTest::addColumn<bool>("close"); // close instead of opening another file
        QTest::newRow("plain file opened") << false;
        QTest::newRow("document closed") << true;
    }

    void otherFileOpenedDuringPrompt()
    {
        QFETCH(bool, close);
        PdfViewer viewer;
        ScriptedUser user;
        user.answers.push_back(QStringLiteral("wrong"));
        user.attach(viewer);
        QPointer<QPdfDocument> locked;
        user.duringPrompt = [&] {
            locked = viewer.document();
            // The prompt's own event loop lets the other file open.
            if (close)
                viewer.closeDocument();
            else
                QCOMPARE(loadAndWait(viewer, m_plain), kOpened);
        };
        QCOMPARE(loadAndWait(viewer, m_locked), int(QPdfDocument::Error::IncorrectPassword));
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(user.events, QStringList{QStringLiteral("prompt")});
        QVERIFY(locked.isNull());
        QCOMPARE(isReady(viewer), !close);
        QCOMPARE(viewer.path(), close ? m_locked : m_plain);
    }

    void secondFileReplacesFirst()
    {
        PdfViewer viewer;
        ScriptedUser user;
        user.attach(viewer);
        QCOMPARE(loadAndWait(viewer, m_plain), kOpened);
        QPointer<QPdfDocument> first = viewer.document();
        LoadWatch second(viewer);
        viewer.load(m_twoPages);
        QVERIFY(viewer.document() != first);
        QCOMPARE(first->status(), QPdfDocument::Status::Null); // closed at once, deleted later
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(second.wait(), kOpened);
        QCOMPARE(viewer.document()->pageCount(), 2);
    }

    // A locked file replaced before the event loop ran never prompts.
    void lockedFileReplacedBeforePromptNeverAsks()
    {
        PdfViewer viewer;
        ScriptedUser user;
        user.attach(viewer);
        LoadWatch watch(viewer);
        viewer.load(m_locked);
        viewer.load(m_plain);
        QCOMPARE(watch.wait(), kOpened);
        settle();
        QVERIFY(user.events.isEmpty());
        QVERIFY(isReady(viewer));
    }

    void refusedFilesLeaveEmptyView_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << QByteArray() << int(QPdfDocument::Error::FileNotFound);
        QTest::newRow("not a PDF")
            << QByteArray("%PDF-1.4\nthis is no PDF\n") << int(QPdfDocument::Error::InvalidFileFormat);
    }

    void refusedFilesLeaveEmptyView()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        const QString path = m_dir.filePath(QStringLiteral("refused-%1.pdf").arg(QTest::currentDataTag()));
        if (!bytes.isEmpty())
            QVERIFY(Fixtures::writeFile(path, bytes));
        PdfViewer viewer;
        ScriptedUser user;
        user.attach(viewer);
        QCOMPARE(loadAndWait(viewer, m_plain), kOpened);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("PDF file")));
        QCOMPARE(loadAndWait(viewer, path), error);
        settle();
        QVERIFY(viewer.document() == nullptr);
        QVERIFY(user.events.isEmpty());
    }

    void fitCommands()
    {
        PdfViewer viewer;
        viewer.resize(400, 300);
        QCOMPARE(loadAndWait(viewer, m_plain), kOpened);
        viewer.fitToActualSize();
        QCOMPARE(viewer.zoomMode(), QPdfView::ZoomMode::Custom);
        QCOMPARE(viewer.zoomFactor(), 1.0);
        viewer.setZoomFactor(2.5);
        viewer.fitToActualSize();
        QCOMPARE(viewer.zoomFactor(), 1.0);
        viewer.fitToPage();
        QCOMPARE(viewer.zoomMode(), QPdfView::ZoomMode::FitInView);
    }

    // The wheel scrolls the pages and is never passed on to the window's shortcuts; moves are
    // passed on so that the document view can open its panels.
    void wheelStaysMovesPassOn()
    {
        MoveRecorder view;
        view.resize(300, 200);
        auto *layout = new QHBoxLayout(&view);
        auto &viewer = *new PdfViewer(&view);
        layout->addWidget(&viewer);
        view.show();
        QCOMPARE(loadAndWait(viewer, m_twoPages), kOpened);
        viewer.fitToActualSize();
        QVERIFY(WidgetInput::wheel(viewer.viewport(), QPoint(50, 50), -120));
        QVERIFY(viewer.verticalScrollBar()->value() > 0);
        QCOMPARE(view.wheels, 0);
        WidgetInput::mouse(viewer.viewport(), QEvent::MouseMove, Qt::NoButton, QPointF(20, 20));
        QCOMPARE(view.moves, 1);
    }

    // The check runs off the GUI thread (a hostile file keeps it busy for its whole time limit):
    // load returns while the helper still works, events go on being handled, and the file opens
    // once it passed. A file checked before, by the loader or the thumbnails, is not checked again.
    void checkRunsInTheBackgroundOncePerFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("gated.pdf"));
        const QString runs = m_dir.filePath(QStringLiteral("gated-runs.log"));
        const QString gate = m_dir.filePath(QStringLiteral("gate"));
        const QString helper = m_dir.filePath(QStringLiteral("gated-helper.sh"));
        QVERIFY(QFile::copy(m_twoPages, file));
        QVERIFY(Fixtures::writeCountingWrapper(helper, PdfCheck::helperPath(), runs, gate));
        PdfCheck::setHelperPath(helper);
        PdfCheck::setTimeLimit(kLoadDeadlineMs);
        const auto restore = qScopeGuard([] {
            PdfCheck::setHelperPath(QString());
            PdfCheck::setTimeLimit(0);
        });

        PdfViewer viewer;
        ScriptedUser user;
        user.attach(viewer);
        LoadWatch watch(viewer);
        viewer.load(file);
        QVERIFY(viewer.isLoading());
        // Waiting runs the event loop: the window would be answering.
        QTRY_COMPARE_WITH_TIMEOUT(Fixtures::lineCount(runs), 1, kLoadDeadlineMs);
        QVERIFY(viewer.isLoading());
        QVERIFY(viewer.document() == nullptr);
        QVERIFY(Fixtures::writeFile(gate, "open"));
        QCOMPARE(watch.wait(), kOpened);
        QVERIFY(!viewer.isLoading());
        QCOMPARE(viewer.document()->pageCount(), 2);

        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::Ok));
        QCOMPARE(loadAndWait(viewer, file), kOpened);
        QCOMPARE(Fixtures::lineCount(runs), 1);
        QVERIFY(user.events.isEmpty());
    }

    // A file renamed over between its check and its opening: the view opens the bytes that were
    // checked, never the replacement, which would freeze the window for good (a FIFO blocks the
    // opening, a page tree that contains itself loops). The verdict is found first, so the child
    // that opens the file runs no helper; the child bounds a regression in time.
    void fileSwappedAfterItsCheckOpensWhatWasChecked_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("looping page tree") << QStringLiteral("looping");
    }
    void fileSwappedAfterItsCheckOpensWhatWasChecked()
    {
        QFETCH(QString, replacement);
        const QString file = m_dir.filePath(QStringLiteral("swapped-%1.pdf").arg(replacement));
        const QString spare = file + QStringLiteral(".new");
        QVERIFY(QFile::copy(m_twoPages, file));
        QCOMPARE(int(PdfCheck::check(file).status), int(PdfCheck::Status::Ok));
        if (replacement == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(spare).constData(), 0600), 0);
        } else {
            QVERIFY(Fixtures::writeFile(spare, Fixtures::pdfFromObjects({
                "<< /Type /Catalog /Pages 2 0 R >>",
                "<< /Type /Pages /Kids [2 0 R] /Count 1 >>",
            })));
        }

        const QByteArray outcome = ForkedChild::run([&]() -> QByteArray {
            std::atomic<bool> swapped = false;
            PdfCheck::setAfterCheckHook([&](const QString &opened) {
                if (opened == file && !swapped)
                    swapped = std::rename(QFile::encodeName(spare).constData(),
                                          QFile::encodeName(file).constData())
                        == 0;
            });
            PdfViewer viewer;
            CHILD_VERIFY(loadAndWait(viewer, file) == kOpened);
            CHILD_VERIFY(swapped);
            CHILD_VERIFY(isReady(viewer));
            CHILD_VERIFY(viewer.document()->pageCount() == 2);
            return {};
        });
        QVERIFY2(outcome.isEmpty(), outcome.constData());
    }
};

LUMENO_TEST(PdfViewerTest)
#include "pdfviewertest.moc"
