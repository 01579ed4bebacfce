#include "app/core.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/files/fileactions.h"
#include "model/files/savedfile.h"
#include "viewing/overlays/floatingmessage.h"
#include "viewing/imageviewerv2.h"
#include "viewing/pdfviewer.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "window/mainmenu.h"
#include "browsing/folderviewproxy.h"
#include "browsing/thumbnailstripproxy.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "shownmessages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An action manager whose connection counts the test can read.
class CountingActionManager : public ActionManager
{
public:
    using QObject::receivers;
};

QString replaceFolder(QString text, const QString &folder)
{
    return text.replace(QLatin1Char('@'), folder);
}

} // namespace

// The controller: which receiver each action reaches, how a path given by the user opens, what
// stepping does at the ends of the folder, and when the slideshow runs its timer.
class CoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_startDir;

    QString folder() const { return m_dir.path(); }

    static void makeStill(const QString &path)
    {
        QVERIFY(Fixtures::patternImage(40, 30).save(path));
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        m_startDir = QDir::currentPath();
        for (const char *name : {"a.png", "b.png", "c.png"})
            makeStill(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(QDir(folder()).mkpath(QStringLiteral("my folder")));
        makeStill(m_dir.filePath(QStringLiteral("my folder/e f.png")));
        QVERIFY(QDir(folder()).mkpath(QStringLiteral("kinds")));
        makeStill(m_dir.filePath(QStringLiteral("kinds/still.png")));
        REQUIRE_TOOL(QStringLiteral("convert"));
        QVERIFY(Fixtures::makeGif(m_dir.filePath(QStringLiteral("kinds/moving.gif")), QSize(16, 16),
                                  {QStringLiteral("red"), QStringLiteral("green"),
                                   QStringLiteral("blue")}));
        QVERIFY(Fixtures::makeGif(m_dir.filePath(QStringLiteral("kinds/single.gif")), QSize(16, 16),
                                  {QStringLiteral("red")}));
        // Files apart from the folders above, whose listings other tests count on.
        QVERIFY(QDir(folder()).mkpath(QStringLiteral("more")));
        {
            QPdfWriter writer(m_dir.filePath(QStringLiteral("more/doc.pdf")));
            QPainter painter(&writer);
            QVERIFY(painter.isActive());
            painter.drawText(200, 400, QStringLiteral("Page 1"));
            QVERIFY(painter.end());
        }
        QVERIFY(Fixtures::writeFile(m_dir.filePath(QStringLiteral("readme.txt")), "no picture\n"));
        QVERIFY(Fixtures::writeFile(m_dir.filePath(QStringLiteral("more/notes.txt")),
                                    "plain words, no picture\n"));
        QVERIFY(Fixtures::writeFile(m_dir.filePath(QStringLiteral("more/blob.qqq")),
                                    QByteArray("\x01\x02\x03\x04 no known signature")));
        // A PNG under a suffix that no format has.
        QVERIFY(Fixtures::patternImage(40, 30).save(m_dir.filePath(QStringLiteral("more/picture.dat")), "PNG"));
    }
    void cleanup() { QDir::setCurrent(m_startDir); }

    // Every action reaches one receiver, so nothing runs twice; the few that have no command yet
    // reach none.
    void everyActionReachesOneReceiver()
    {
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        const QSet<QByteArray> unconnected = {
            // No command of their own.
            "setWallpaper", "seekVideoForward", "seekVideoBackward",
            // Not a command: the menus listen to it, on the process-wide manager.
            "bindingsChanged"};
        const QMetaObject &meta = ActionManager::staticMetaObject;
        int checked = 0;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray signature = QByteArray("2") + method.methodSignature();
            const int expected = unconnected.contains(method.name()) ? 0 : 1;
            QVERIFY2(actions.receivers(signature.constData()) == expected, method.name().constData());
            ++checked;
        }
        QVERIFY(checked >= 58);
    }

    // The copies that saves which were interrupted left beside their files are named, by their
    // paths, when such a file or its folder is opened; a folder without any says nothing of
    // them.
    void namesCopiesLeftByInterruptedSaves_data()
    {
        QTest::addColumn<QString>("open"); // "file" or "folder"
        QTest::addColumn<int>("copies");
        QTest::newRow("the file") << "file" << 1;
        QTest::newRow("its folder") << "folder" << 1;
        QTest::newRow("a folder with two") << "folder" << 2;
        QTest::newRow("a folder with none") << "file" << 0;
    }
    void namesCopiesLeftByInterruptedSaves()
    {
        QFETCH(QString, open);
        QFETCH(int, copies);
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList kept;
        for (const char *name : {"a.png", "b.png"}) {
            const QString file = dir.filePath(QString::fromLatin1(name));
            makeStill(file);
            if (kept.size() < copies) {
                kept << SavedFile::backupPathFor(file);
                QVERIFY(Fixtures::writeFile(kept.constLast(), Fixtures::readFile(file)));
            }
        }
        CountingActionManager actions;
        Core core(&actions);
        QSignalSpy searched(&core, &Core::leftoversSearched);
        core.loadPath(open == QLatin1String("file") ? dir.filePath(QStringLiteral("a.png")) : dir.path());
        QCOMPARE(core.model()->directoryPath(), dir.path());
        // The search runs beside the first picture, and ends.
        QVERIFY(searched.wait(Deadlines::kProcess));
        QCOMPARE(searched.constFirst().constFirst().toString(), dir.path());

        const QString shown = shownMessages(*core.mainWindow());
        if (copies == 0)
            QVERIFY2(!shown.contains(QStringLiteral("interrupted")), qPrintable(shown));
        else if (copies == 1)
            QVERIFY2(shown.contains(QStringLiteral("A save that was interrupted left a copy of the file it was saving: ")
                                    + kept.front()),
                     qPrintable(shown));
        for (const QString &copy : std::as_const(kept))
            QVERIFY2(shown.contains(copy), qPrintable(shown));
    }

    // However many copies and unfinished files interrupted saves left in a folder (here 20,000
    // copies and 5 unfinished files), the message names a few of each by their paths and counts
    // the rest: a few lines that stay on screen long enough to read, and no longer.
    void manyLeftoversAreNamedInAFewLines()
    {
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        makeStill(dir.filePath(QStringLiteral("a.png")));
        constexpr int kCopies = 20000;
        for (int i = 0; i < kCopies; ++i) {
            const QString gone = dir.filePath(QStringLiteral("g%1.png").arg(i, 5, 10, QLatin1Char('0')));
            QVERIFY(Fixtures::writeFile(FileActions::asideName(gone, 0), {}));
        }
        for (int i = 0; i < 5; ++i)
            QVERIFY(Fixtures::writeFile(dir.filePath(QStringLiteral("a.png.part-%1").arg(i + 10, 0, 16)), {}));
        CountingActionManager actions;
        Core core(&actions);
        QSignalSpy searched(&core, &Core::leftoversSearched);
        core.loadPath(dir.path());
        QVERIFY(searched.wait(Deadlines::kProcess));

        const FloatingMessage *bubble = nullptr;
        for (const FloatingMessage *message : core.mainWindow()->findChildren<FloatingMessage *>()) {
            if (message->text().contains(QStringLiteral("interrupted")))
                bubble = message;
        }
        QVERIFY(bubble);
        const QString text = bubble->text();
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Saves that were interrupted left copies of the files they were saving: ")
                                     + FileActions::asideName(dir.filePath(QStringLiteral("g00000.png")), 0)),
                 qPrintable(lines[0]));
        QVERIFY2(lines[0].endsWith(QStringLiteral(", and 19997 more")), qPrintable(lines[0]));
        QCOMPARE(lines[0].count(dir.path()), 3);
        QVERIFY2(lines[1].startsWith(QStringLiteral("Saves or copies that were interrupted left unfinished files beside the "
                                                    "ones they were writing: ")),
                 qPrintable(lines[1]));
        QVERIFY2(lines[1].endsWith(QStringLiteral(", and 2 more")), qPrintable(lines[1]));
        QVERIFY(text.size() < 1000);
        QVERIFY(bubble->duration() <= FloatingMessage::kLongestDuration);
    }

    // A file a killed save left damaged, opened at the start or from its folder: whichever comes
    // first, the message that it cannot be shown or is damaged, or the search that finds its
    // copy, the copy is named on screen once both are done.
    void damagedFileNamesItsCopy_data()
    {
        QTest::addColumn<QString>("damage"); // "cut short" (part of it shown) or "no picture"
        QTest::addColumn<bool>("folderFirst"); // the folder opened (and searched) before the file
        for (const bool folderFirst : {false, true}) {
            const QByteArray how = folderFirst ? "from its folder" : "at the start";
            QTest::newRow("cut short, " + how) << "cut short" << folderFirst;
            QTest::newRow("no picture, " + how) << "no picture" << folderFirst;
        }
    }
    void damagedFileNamesItsCopy()
    {
        QFETCH(QString, damage);
        QFETCH(bool, folderFirst);
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("photo.jpg"));
        const QByteArray good = Fixtures::encoded(Fixtures::noisyImage(200, 150), "jpg", 90);
        QVERIFY(Fixtures::writeFile(file, damage == QLatin1String("cut short") ? good.left(good.size() * 6 / 10)
                                                                              : QByteArray("not a picture")));
        const QString copy = SavedFile::backupPathFor(file);
        QVERIFY(Fixtures::writeFile(copy, good));
        makeStill(dir.filePath(QStringLiteral("other.png")));
        CountingActionManager actions;
        Core core(&actions);
        QSignalSpy searched(&core, &Core::leftoversSearched);
        if (folderFirst) {
            core.loadPath(dir.filePath(QStringLiteral("other.png")));
            QVERIFY(searched.wait(Deadlines::kProcess));
        }
        core.loadPath(file);
        if (!folderFirst)
            QVERIFY(searched.wait(Deadlines::kProcess));
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        QTRY_COMPARE(core.currentFilePath(), file);

        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(shown.contains(QStringLiteral("A save that was interrupted left a copy of the file it was saving: ") + copy),
                 qPrintable(shown));
        // What is wrong with the file is on screen as well: in the same message, or in the
        // placeholder in the middle of the view.
        const QString placeholder = core.mainWindow()->viewerWidget()->placeholderText();
        if (damage == QLatin1String("no picture"))
            QVERIFY2(placeholder.startsWith(QStringLiteral("Cannot open photo.jpg")), qPrintable(placeholder));
        else
            QVERIFY2(shown.contains(QStringLiteral("photo.jpg is damaged: only part of the picture could be read.\n")),
                     qPrintable(shown));
    }

    // A file whose name is not UTF-8, chosen in a dialog or dropped (its stray bytes replaced
    // on the way), is refused with the reason and its name as the bytes are, not as missing.
    void nameThatIsNotUtf8SaysWhy()
    {
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Made by its bytes: no text names it.
        const QByteArray raw = QFile::encodeName(dir.path()) + "/bad\xff.png";
        FILE *out = std::fopen(raw.constData(), "wb");
        QVERIFY(out);
        const QByteArray png = Fixtures::encoded(Fixtures::patternImage(40, 30), "png", -1);
        QCOMPARE(std::fwrite(png.constData(), 1, size_t(png.size()), out), size_t(png.size()));
        std::fclose(out);
        CountingActionManager actions;
        Core core(&actions);
        core.loadPath(dir.path() + QStringLiteral("/bad") + QChar::ReplacementCharacter + QStringLiteral(".png"));
        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(shown.contains(QStringLiteral("Cannot open %1/bad\\xFF.png: its name is not valid UTF-8").arg(dir.path())),
                 qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("does not exist")), qPrintable(shown));
    }

    // The crop key opens the crop tool over a still picture and closes it again; over an
    // animation it explains why not.
    void cropActionTogglesTheTool_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opens");
        QTest::newRow("still") << "kinds/still.png" << true;
        QTest::newRow("animation") << "kinds/moving.gif" << false;
    }

    void cropActionTogglesTheTool()
    {
        QFETCH(QString, file);
        QFETCH(bool, opens);
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        core.loadPath(m_dir.filePath(file));
        MW *window = core.mainWindow();
        window->show();
        window->setupFullUi();
        emit actions.crop();
        QCOMPARE(window->isCropPanelActive(), opens);
        if (opens) {
            emit actions.crop();
            QVERIFY(!window->isCropPanelActive());
        } else {
            QVERIFY(shownMessages(*window).contains(QStringLiteral("Can only crop static images")));
        }
    }

    // What each way of naming a path opens.
    void loadPath_data()
    {
        QTest::addColumn<QString>("input");      // "@" stands for the temporary folder
        QTest::addColumn<QString>("current");    // the current file afterwards
        QTest::addColumn<QString>("directory");  // the open folder afterwards
        QTest::addColumn<int>("viewMode");       // 0 document view, 1 folder page
        QTest::addColumn<QString>("error");      // the message shown, if any
        QTest::newRow("file") << "@/b.png" << "@/b.png" << "@" << 0 << "";
        QTest::newRow("folder") << "@/my folder" << "" << "@/my folder" << 1 << "";
        QTest::newRow("folder with slash") << "@/my folder/" << "" << "@/my folder" << 1 << "";
        QTest::newRow("file url with %20") << "file://@/my%20folder/e%20f.png"
                                           << "@/my folder/e f.png" << "@/my folder" << 0 << "";
        QTest::newRow("FILE url") << "FILE://@/my%20folder/e%20f.png" << "@/my folder/e f.png"
                                  << "@/my folder" << 0 << "";
        QTest::newRow("relative") << "c.png" << "@/c.png" << "@" << 0 << "";
        QTest::newRow("missing") << "@/none.png" << "" << "" << 1 << "@/none.png does not exist.";
        // What a newcomer pastes from a usage line: the path named, no stray punctuation.
        QTest::newRow("missing, relative") << "[file-or-folder]" << "" << "" << 1
                                           << "@/[file-or-folder] does not exist.";
        QTest::newRow("FIFO") << "#/pipe" << "" << "" << 1 << "Could not open #/pipe."; // "#": a folder of its own
        QTest::newRow("empty") << "" << "" << "" << 1 << "";
    }
    void loadPath()
    {
        QFETCH(QString, input);
        QFETCH(QString, current);
        QFETCH(QString, directory);
        QFETCH(int, viewMode);
        QFETCH(QString, error);
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        QVERIFY(QDir::setCurrent(folder()));
        QTemporaryDir pipeFolder;
        QVERIFY(pipeFolder.isValid());
        QCOMPARE(::mkfifo(QFile::encodeName(pipeFolder.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
        input.replace(QLatin1Char('#'), pipeFolder.path());
        error.replace(QLatin1Char('#'), pipeFolder.path());
        core.mainWindow()->enableFolderView();
        core.loadPath(replaceFolder(input, folder()));
        QCOMPARE(core.currentFilePath(), replaceFolder(current, folder()));
        QCOMPARE(core.model()->directoryPath(), replaceFolder(directory, folder()));
        QCOMPARE(core.mainWindow()->currentViewMode(), viewMode);
        const QString shown = shownMessages(*core.mainWindow());
        if (error.isEmpty())
            QVERIFY2(!shown.contains(QStringLiteral("Could not open")) && !shown.contains(QStringLiteral("does not exist")),
                     qPrintable(shown));
        else
            QVERIFY2(shown.contains(replaceFolder(error, folder())), qPrintable(shown));
        if (!current.isEmpty())
            QCOMPARE(core.mainWindow()->currentInfo().filePath, core.currentFilePath());
    }

    // Back from the folder page, the document view shows the document it showed before, of
    // whatever kind, and the menu offers what fits it. The page is left before a PDF had its
    // deferred opening, too.
    void returnFromTheFolderPageShowsTheDocument_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("byToggle"); // the toggle action, or the two page actions
        for (bool toggle : {true, false}) {
            const char *way = toggle ? "toggle" : "page actions";
            QTest::addRow("still, %s", way) << "kinds/still.png" << toggle;
            QTest::addRow("animation, %s", way) << "kinds/moving.gif" << toggle;
            QTest::addRow("pdf, %s", way) << "more/doc.pdf" << toggle;
        }
    }
    void returnFromTheFolderPageShowsTheDocument()
    {
        QFETCH(QString, file);
        QFETCH(bool, byToggle);
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        MW *window = core.mainWindow();
        ViewerWidget *viewer = window->viewerWidget();
        const QString path = m_dir.filePath(file);
        core.loadPath(path);
        // A PDF is checked and built in the background before the window shows it.
        QTRY_VERIFY_WITH_TIMEOUT(window->documentKind() != DocumentKind::None, 60000);
        const DocumentKind kind = window->documentKind();
        if (byToggle)
            emit actions.toggleFolderView();
        else
            emit actions.folderView();
        QCOMPARE(window->currentViewMode(), 1);
        if (byToggle)
            emit actions.toggleFolderView();
        else
            emit actions.documentView();
        QCOMPARE(window->currentViewMode(), 0);
        QCOMPARE(core.currentFilePath(), path);
        QCOMPARE(window->documentKind(), kind);
        switch (kind) {
        case DocumentKind::StillImage:
            QCOMPARE(viewer->activeViewer(), ActiveViewer::Image);
            QVERIFY(viewer->imageViewer()->isDisplaying());
            QCOMPARE(viewer->sourceSize(), QSize(40, 30));
            break;
        case DocumentKind::AnimatedImage:
            QCOMPARE(viewer->activeViewer(), ActiveViewer::Image);
            QVERIFY(viewer->imageViewer()->isDisplaying());
            QVERIFY(viewer->imageViewer()->hasAnimation());
            break;
        case DocumentKind::PdfDocument: {
            QCOMPARE(viewer->activeViewer(), ActiveViewer::Pdf);
            const auto opened = [viewer, &path] {
                const QPdfDocument *document = viewer->pdfViewer()->document();
                return viewer->pdfViewer()->path() == path && document
                       && document->status() == QPdfDocument::Status::Ready;
            };
            QTRY_VERIFY_WITH_TIMEOUT(opened(), 20000);
            break;
        }
        default:
            QFAIL("unexpected kind");
        }
        QVERIFY(window->menu()->fitWindowAction->isEnabled());
        QVERIFY(!window->menu()->sortActions.at(0)->isEnabled());
    }

    // The menu follows the page however it changes: the folder opened at start shows the folder
    // page with the Sort entries on and the document's entries off, and back again.
    void menuFollowsThePage()
    {
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        const MainMenu *menu = core.mainWindow()->menu();
        const auto folderPageEntries = [menu] {
            return menu->sortActions.at(0)->isEnabled() && menu->sortActions.at(5)->isEnabled()
                   && !menu->fitWindowAction->isEnabled() && !menu->fitOriginalAction->isEnabled()
                   && !menu->zoomInAction->isEnabled() && !menu->zoomOutAction->isEnabled()
                   && !menu->infoAction->isEnabled();
        };
        core.loadPath(folder());
        QCOMPARE(core.mainWindow()->currentViewMode(), 1);
        QVERIFY(folderPageEntries());
        emit actions.documentView();
        QCOMPARE(core.currentFilePath(), m_dir.filePath(QStringLiteral("a.png")));
        QVERIFY(!menu->sortActions.at(0)->isEnabled());
        QVERIFY(menu->fitWindowAction->isEnabled());
        QVERIFY(menu->zoomInAction->isEnabled());
        QVERIFY(menu->infoAction->isEnabled());
        emit actions.folderView();
        QVERIFY(folderPageEntries());
        emit actions.toggleFolderView();
        QVERIFY(menu->infoAction->isEnabled());
        // Escape leaves the document view for the folder page.
        core.mainWindow()->closeFullScreenOrBackFolderView();
        QVERIFY(folderPageEntries());
    }

    // A file of a kind the program cannot show, however it is opened, is refused with a message
    // that names it and says why; the document, folder and page shown stay.
    void unshowableFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("way");      // how the path arrives
        QTest::addColumn<QString>("reason");   // a part of the message, or "" when it opens
        QTest::newRow("text, the open folder") << "readme.txt" << "loadPath" << "not supported";
        QTest::newRow("text, another folder") << "more/notes.txt" << "loadPath" << "not supported";
        QTest::newRow("text, second start") << "more/notes.txt" << "message" << "not supported";
        QTest::newRow("text, open dialog") << "more/notes.txt" << "dialog" << "not supported";
        QTest::newRow("unknown contents") << "more/blob.qqq" << "loadPath" << "unknown";
        QTest::newRow("picture under another suffix opens") << "more/picture.dat" << "loadPath" << "";
    }
    void unshowableFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, way);
        QFETCH(QString, reason);
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        MW *window = core.mainWindow();
        const QString before = m_dir.filePath(QStringLiteral("b.png"));
        core.loadPath(before);
        const QString path = m_dir.filePath(file);
        if (way == QLatin1String("message"))
            core.receivedMessage(2, path.toUtf8());
        else if (way == QLatin1String("dialog"))
            emit window->opened(path);
        else
            core.loadPath(path);
        const QString shown = shownMessages(*window);
        if (reason.isEmpty()) {
            QCOMPARE(core.currentFilePath(), path);
            QVERIFY2(!shown.contains(QStringLiteral("Cannot open")), qPrintable(shown));
            return;
        }
        QVERIFY2(shown.contains(QStringLiteral("Cannot open ") + QFileInfo(path).fileName()),
                 qPrintable(shown));
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QCOMPARE(core.currentFilePath(), before);
        QCOMPARE(core.model()->directoryPath(), folder());
        QCOMPARE(window->currentViewMode(), 0);
        QCOMPARE(window->viewerWidget()->activeViewer(), ActiveViewer::Image);
        QVERIFY(window->viewerWidget()->imageViewer()->isDisplaying());
        QCOMPARE(window->currentInfo().filePath, before);
    }

    // A second start's message raises the window and opens its path; an empty one opens nothing.
    void receivedMessageOpensItsPath()
    {
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        core.receivedMessage(1, QByteArray());
        QCOMPARE(core.model()->directoryPath(), QString());
        core.receivedMessage(1, m_dir.filePath(QStringLiteral("a.png")).toUtf8());
        QCOMPARE(core.currentFilePath(), m_dir.filePath(QStringLiteral("a.png")));
    }

    // A name is bytes: a start naming bad\xFF.jpg must not open bad\xEF\xBF\xBD.jpg (the same name
    // decoded with a replacement character) lying beside it. Such a path, given as it is or as a
    // URL with %FF, is refused with a message; the file really named so opens.
    void startPathsKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("message"); // "@" stands for the folder's bytes
        QTest::addColumn<bool>("opens");
        QTest::newRow("stray byte") << QByteArray("@/bad\xff.jpg") << false;
        QTest::newRow("stray byte in a URL") << QByteArray("file://@/bad%FF.jpg") << false;
        QTest::newRow("replacement character") << QByteArray("@/bad\xef\xbf\xbd.jpg") << true;
        QTest::newRow("replacement character in a URL") << QByteArray("file://@/bad%EF%BF%BD.jpg")
                                                        << true;
    }
    void startPathsKeepTheirBytes()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QString replaced = dir.filePath(QStringLiteral("bad\uFFFD.jpg"));
        QVERIFY(Fixtures::patternImage(40, 30).save(replaced, "JPG"));
        const QByteArray stray = folder + "/bad\xff.jpg";
        QVERIFY(QFile::copy(replaced, dir.filePath(QStringLiteral("copy.jpg"))));
        QCOMPARE(::rename(QFile::encodeName(dir.filePath(QStringLiteral("copy.jpg"))).constData(),
                          stray.constData()),
                 0);
        // QTemporaryDir cannot remove a name that is no text.
        const auto removeStray = qScopeGuard([&stray] { ::unlink(stray.constData()); });
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        if (!opens)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not survive decoding")));
        core.receivedMessage(1, message.replace('@', folder));
        const QString shown = shownMessages(*core.mainWindow());
        if (opens) {
            QCOMPARE(core.currentFilePath(), replaced);
            QVERIFY2(!shown.contains(QStringLiteral("Cannot open")), qPrintable(shown));
        } else {
            QCOMPARE(core.currentFilePath(), QString());
            QVERIFY2(shown.contains(QStringLiteral("Cannot open ") + dir.path()
                                    + QStringLiteral("/bad\\xFF.jpg: its name is not valid UTF-8")),
                     qPrintable(shown));
        }
    }

    // Stepping past either end of the folder, by the folder-end setting.
    void endOfFolder_data()
    {
        QTest::addColumn<int>("endAction");
        QTest::addColumn<QString>("start");     // "" for the document view without a file
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");  // the current file afterwards
        QTest::addColumn<QString>("message");   // shown, or "" for none
        QTest::newRow("stop after last") << 0 << "c.png" << true << "c.png" << "Last Photo";
        QTest::newRow("wrap after last") << 1 << "c.png" << true << "a.png" << "";
        QTest::newRow("nothing after last") << 2 << "c.png" << true << "c.png" << "";
        QTest::newRow("stop before first") << 0 << "a.png" << false << "a.png" << "First Photo";
        QTest::newRow("wrap before first") << 1 << "a.png" << false << "c.png" << "";
        QTest::newRow("middle forward") << 0 << "b.png" << true << "c.png" << "";
        QTest::newRow("middle back") << 0 << "b.png" << false << "a.png" << "";
        QTest::newRow("no file, forward") << 0 << "" << true << "a.png" << "";
        QTest::newRow("no file, back, wrap") << 1 << "" << false << "c.png" << "";
        QTest::newRow("no file, back, stop") << 0 << "" << false << "" << "First Photo";
    }
    void endOfFolder()
    {
        QFETCH(int, endAction);
        QFETCH(QString, start);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        ScopedSettings settings;
        settings->setFolderEndAction(endAction);
        CountingActionManager actions;
        Core core(&actions);
        if (start.isEmpty()) {
            core.loadPath(folder());
            core.mainWindow()->enableDocumentView();
        } else {
            core.loadPath(m_dir.filePath(start));
        }
        // The end message waits for the neighbours being preloaded.
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        if (forward)
            emit actions.nextImage();
        else
            emit actions.prevImage();
        QCOMPARE(core.currentFilePath(), expected.isEmpty() ? QString() : m_dir.filePath(expected));
        const QString shown = shownMessages(*core.mainWindow());
        if (message.isEmpty()) {
            QVERIFY2(!shown.contains(QStringLiteral("Photo")), qPrintable(shown));
        } else {
            QVERIFY2(shown.contains(message), qPrintable(shown));
        }
    }

    // The controller's presenters fill the window's folder page and strip: both follow the
    // open folder and the current file.
    void presentersFillTheWindowsViews()
    {
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        const std::shared_ptr<FolderViewProxy> folderPage = core.mainWindow()->getFolderView();
        const std::shared_ptr<ThumbnailStripProxy> strip = core.mainWindow()->getThumbnailPanel();
        QVERIFY(folderPage);
        QVERIFY(strip);
        core.loadPath(m_dir.filePath(QStringLiteral("b.png")));
        QCOMPARE(strip->selection(), QList<int>{1});
        const QList<int> before = folderPage->selection();
        QCOMPARE(before.size(), 1);
        emit actions.nextImage();
        QCOMPARE(core.currentFilePath(), m_dir.filePath(QStringLiteral("c.png")));
        QCOMPARE(strip->selection(), QList<int>{2});
        QCOMPARE(folderPage->selection(), QList<int>{before.first() + 1});
        // An item activated in the strip opens its file.
        emit strip->itemActivated(0);
        QCOMPARE(core.currentFilePath(), m_dir.filePath(QStringLiteral("a.png")));
    }

    // What the folder page asks for reaches the controller through the window: a folder chosen
    // there opens, and an order chosen there sorts the folder and checks its Sort entry.
    void folderPageRequestsReachTheController()
    {
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        FolderViewProxy *folderPage = core.mainWindow()->getFolderView().get();
        core.loadPath(m_dir.filePath(QStringLiteral("a.png")));
        emit folderPage->directorySelected(m_dir.filePath(QStringLiteral("kinds")));
        QCOMPARE(core.model()->directoryPath(), m_dir.filePath(QStringLiteral("kinds")));
        QCOMPARE(core.mainWindow()->currentViewMode(), 1);

        emit folderPage->sortingSelected(SortingMode::NameDescending);
        QTRY_COMPARE(folderPage->sortingMode(), SortingMode::NameDescending);
        const QList<QAction *> entries = core.mainWindow()->menu()->sortActions;
        QVERIFY(entries.at(int(SortingMode::NameDescending))->isChecked());
        QVERIFY(!entries.at(int(SortingMode::NameAscending))->isChecked());
    }

    // In the folder page the step keys do not change the file.
    void noStepsInTheFolderPage()
    {
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        core.loadPath(m_dir.filePath(QStringLiteral("a.png")));
        core.mainWindow()->enableFolderView();
        emit actions.nextImage();
        QCOMPARE(core.currentFilePath(), m_dir.filePath(QStringLiteral("a.png")));
    }

    // The slideshow times still pictures; moving ones advance when their playback ends.
    void slideshowTimerOnlyForStills_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("timed");
        QTest::newRow("still") << "kinds/still.png" << true;
        QTest::newRow("one-frame animation") << "kinds/single.gif" << true;
        QTest::newRow("animation") << "kinds/moving.gif" << false;
    }
    void slideshowTimerOnlyForStills()
    {
        QFETCH(QString, file);
        QFETCH(bool, timed);
        ScopedSettings settings;
        settings->setLoopSlideshow(true);
        CountingActionManager actions;
        Core core(&actions);
        core.loadPath(m_dir.filePath(file));
        QCOMPARE(core.currentFilePath(), m_dir.filePath(file));
        emit actions.toggleSlideshow();
        QVERIFY(core.isSlideshow());
        QCOMPARE(core.isSlideshowTimerActive(), timed);
        if (timed) {
            // The timer's step, delivered at once: the next file, and the timer runs again.
            QVERIFY(QMetaObject::invokeMethod(&core, "nextImageSlideshow"));
            QVERIFY(core.currentFilePath() != m_dir.filePath(file));
            QVERIFY(core.isSlideshow());
        }
        QVERIFY(core.mainWindow()->currentInfo().slideshow);
        // A step by the user ends the slideshow and its timer.
        emit actions.nextImage();
        QVERIFY(!core.isSlideshow());
        QVERIFY(!core.isSlideshowTimerActive());
    }

    // Turned on from the folder page, the slideshow opens the first file in the document view
    // and stays on; at the end of the folder it stops unless it loops.
    void slideshowFromTheFolderPage_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::newRow("stops at the end") << false;
        QTest::newRow("loops") << true;
    }
    void slideshowFromTheFolderPage()
    {
        QFETCH(bool, loop);
        ScopedSettings settings;
        settings->setLoopSlideshow(loop);
        CountingActionManager actions;
        Core core(&actions);
        core.loadPath(folder());
        QCOMPARE(core.mainWindow()->currentViewMode(), 1);
        emit actions.toggleSlideshow();
        QCOMPARE(core.mainWindow()->currentViewMode(), 0);
        QCOMPARE(core.currentFilePath(), m_dir.filePath(QStringLiteral("a.png")));
        QVERIFY(core.isSlideshow());
        QVERIFY(core.isSlideshowTimerActive());
        // The timer's steps, delivered at once.
        for (const char *name : {"b.png", "c.png"}) {
            QVERIFY(QMetaObject::invokeMethod(&core, "nextImageSlideshow"));
            QCOMPARE(core.currentFilePath(), m_dir.filePath(QString::fromLatin1(name)));
        }
        QVERIFY(QMetaObject::invokeMethod(&core, "nextImageSlideshow"));
        QCOMPARE(core.isSlideshow(), loop);
        QCOMPARE(core.currentFilePath(),
                 m_dir.filePath(QString::fromLatin1(loop ? "a.png" : "c.png")));
    }

    // Shuffle steps to another listed file each time and reaches them all.
    void shuffleStepsThroughTheFolder()
    {
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        core.shuffleOrder().setSeed(3);
        core.loadPath(m_dir.filePath(QStringLiteral("a.png")));
        emit actions.toggleShuffle();
        QVERIFY(core.isShuffle());
        QVERIFY(core.mainWindow()->currentInfo().shuffle);
        QSet<QString> seen;
        QString previous = core.currentFilePath();
        for (int i = 0; i < 30; ++i) {
            if (i % 3 == 2)
                emit actions.prevImage();
            else
                emit actions.nextImage();
            const QString now = core.currentFilePath();
            QVERIFY(now != previous);
            QVERIFY(core.model()->containsFile(now));
            seen << now;
            previous = now;
        }
        QCOMPARE(seen.size(), 3);
        emit actions.toggleShuffle();
        QVERIFY(!core.isShuffle());
    }

    // Files that leave or join the folder while shuffle is on: every step goes to another file
    // of the listing, and a file that joined comes up.
    void shuffleFollowsTheListing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char *name : {"p1.png", "p2.png", "p3.png", "p4.png"})
            makeStill(dir.filePath(QString::fromLatin1(name)));
        ScopedSettings settings;
        CountingActionManager actions;
        Core core(&actions);
        core.shuffleOrder().setSeed(11);
        core.loadPath(dir.filePath(QStringLiteral("p1.png")));
        emit actions.toggleShuffle();
        QVERIFY(core.isShuffle());

        const auto stepThrough = [&](int steps, QSet<QString> &seen) {
            QString previous = core.currentFilePath();
            for (int i = 0; i < steps; ++i) {
                if (i % 4 == 3)
                    emit actions.prevImage();
                else
                    emit actions.nextImage();
                const QString now = core.currentFilePath();
                QVERIFY2(now != previous, qPrintable(QStringLiteral("step %1 stayed").arg(i)));
                QVERIFY(core.model()->containsFile(now));
                seen << now;
                previous = now;
            }
        };

        // Another file leaves, then the current one (deleted from the folder page's commands).
        const auto removeFile = [&core](const QString &path) {
            FileOpResult result = FileOpResult::OtherError;
            core.model()->removeFile(path, false, result);
            QCOMPARE(result, FileOpResult::Success);
        };
        removeFile(dir.filePath(QStringLiteral("p3.png")));
        QCOMPARE(core.model()->fileCount(), 3);
        QSet<QString> seen;
        stepThrough(12, seen);
        QCOMPARE(seen.size(), 3);
        removeFile(core.currentFilePath());
        QCOMPARE(core.model()->fileCount(), 2);
        seen.clear();
        stepThrough(8, seen);
        QCOMPARE(seen.size(), 2);

        // Two files join, before and after the others: both come up.
        for (const char *name : {"p0.png", "p9.png"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            makeStill(path);
            QVERIFY(core.model()->addFile(path));
        }
        QCOMPARE(core.model()->fileCount(), 4);
        seen.clear();
        stepThrough(16, seen);
        QVERIFY(seen.contains(dir.filePath(QStringLiteral("p0.png"))));
        QVERIFY(seen.contains(dir.filePath(QStringLiteral("p9.png"))));
        QCOMPARE(seen.size(), 4);
    }
};

LUMENO_TEST(CoreTest)
#include "coretest.moc"
