#include "app/core.h"
#include "app/filecommands.h"
#include "browsing/folderviewproxy.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/documents/image.h"
#include "model/files/fileactions.h"
#include "viewing/imageviewerv2.h"
#include "viewing/overlays/floatingmessage.h"
#include "viewing/overlays/renameoverlay.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "window/transferprogressdialog.h"
#include "common/fixtures.h"
#include "common/heldfilestep.h"
#include "common/scopedsettings.h"
#include "common/scopedtrashhome.h"
#include "common/testregistry.h"
#include "shownmessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <unistd.h>

namespace {

// Handles each modal window that opens while it exists (a question, the replace dialog) from
// the event loop that window runs, and records the questions asked.
class ModalHandler : public QObject
{
public:
    explicit ModalHandler(std::function<void(QWidget *)> handle)
        : m_handle(std::move(handle))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                m_questions << box->windowTitle() + QStringLiteral(": ") + box->text();
            else
                m_questions << modal->metaObject()->className();
            m_handle(modal);
        });
        m_timer.start();
    }
    QStringList questions() const { return m_questions; }

    // Answers every question box with button.
    static std::function<void(QWidget *)> answer(QMessageBox::StandardButton button)
    {
        return [button](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(button)->click();
        };
    }
    // Answers the file-replace dialog: "yes", "no" or "cancel", with "Apply to all" or not;
    // question boxes get Yes.
    static std::function<void(QWidget *)> replace(const QString &button, bool all)
    {
        return [button, all](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            if (auto *check = modal->findChild<QCheckBox *>(QStringLiteral("applyAllCheckBox")))
                check->setChecked(all);
            if (auto *push = modal->findChild<QPushButton *>(button + QStringLiteral("Button")))
                push->click();
        };
    }

private:
    std::function<void(QWidget *)> m_handle;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QStringList m_questions;
};

// Makes the named file-system step fail for the files of the given names, as a file that
// cannot be deleted would (root deletes read-only files, so the test cannot rely on modes).
class FailingSteps
{
public:
    FailingSteps(FileActions::Step step, const QStringList &names)
    {
        FileActions::setFailureInjector([step, names](FileActions::Step at, const QString &from, const QString &) {
            return at == step && names.contains(QFileInfo(from).fileName());
        });
    }
    ~FailingSteps() { FileActions::setFailureInjector({}); }
    FailingSteps(const FailingSteps &) = delete;
    FailingSteps &operator=(const FailingSteps &) = delete;
};

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// Delete, trash, rename, copy and move as the user starts them, drops on the window and drags
// out of it, the clipboard and showing a folder: what reaches the disk, what the listing shows
// afterwards and what the user is told.
class FileCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_folders = 0;

    // A fresh folder holding the named pictures (a name ending in "/" is a folder with one
    // picture in it).
    QString makeFolder(const QStringList &names)
    {
        const QString folder = m_dir.filePath(QStringLiteral("f%1").arg(++m_folders));
        if (!QDir().mkpath(folder))
            return {};
        for (const QString &name : names) {
            const QString path = folder + QLatin1Char('/') + name;
            if (name.endsWith(QLatin1Char('/'))) {
                if (!QDir().mkpath(path) || !Fixtures::patternImage(8, 8).save(path + QStringLiteral("inner.png")))
                    return {};
            } else if (!Fixtures::patternImage(20, 10).save(path)) {
                return {};
            }
        }
        return folder;
    }

    QStringList listedFiles(Core &core) const
    {
        QStringList names;
        for (int i = 0; i < core.model()->fileCount(); ++i)
            names << core.model()->fileNameAt(i);
        return names;
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
    }

    // Delete and trash of the folder page's selection or the current file: the question, the
    // count of what really went, the files that stayed named with the reason, and the listing
    // in step with the disk.
    void deleteAndTrash_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::addColumn<QList<int>>("selection"); // empty: the current file in the document view
        QTest::addColumn<QString>("failing");      // a file whose removal fails
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("messages"); // each must be shown
        QTest::addColumn<QStringList>("remaining");

        QTest::newRow("delete three, one read-only")
            << false << QList<int>{0, 1, 2} << "b.png" << true
            << "Delete permanently: Delete 3 items permanently?"
            << QStringList{"Removed: 2 files", "b.png: "} << QStringList{"b.png", "d.png"};
        QTest::newRow("trash three, one read-only")
            << true << QList<int>{0, 1, 2} << "b.png" << true
            << "Move to trash: Move item(s) to trash?"
            << QStringList{"Moved to trash: 2 files", "b.png: "} << QStringList{"b.png", "d.png"};
        QTest::newRow("delete two")
            << false << QList<int>{1, 3} << "" << true << "Delete permanently: Delete 2 items permanently?"
            << QStringList{"Removed: 2 files"} << QStringList{"a.png", "c.png"};
        QTest::newRow("delete current")
            << false << QList<int>{} << "" << true << "Delete permanently: Delete item permanently?"
            << QStringList{"File removed."} << QStringList{"b.png", "c.png", "d.png"};
        QTest::newRow("trash current")
            << true << QList<int>{} << "" << true << "Move to trash: Move item(s) to trash?"
            << QStringList{"Moved to trash."} << QStringList{"b.png", "c.png", "d.png"};
        QTest::newRow("delete current fails")
            << false << QList<int>{} << "a.png" << true << "Delete permanently: Delete item permanently?"
            << QStringList{"a.png: "} << QStringList{"a.png", "b.png", "c.png", "d.png"};
        QTest::newRow("declined")
            << false << QList<int>{0, 1} << "" << false << "Delete permanently: Delete 2 items permanently?"
            << QStringList{} << QStringList{"a.png", "b.png", "c.png", "d.png"};
    }
    void deleteAndTrash()
    {
        QFETCH(bool, trash);
        QFETCH(QList<int>, selection);
        QFETCH(QString, failing);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, remaining);
        ScopedSettings settings;
        ScopedTrashHome trashHome(m_dir.filePath(QStringLiteral("home%1").arg(m_folders)));
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"a.png", "b.png", "c.png", "d.png"});
        QVERIFY(!folder.isEmpty());
        // A file this user may not remove; root may remove anything, so the step fails too.
        std::unique_ptr<FailingSteps> failure;
        if (!failing.isEmpty()) {
            QVERIFY(QFile::setPermissions(folder + QLatin1Char('/') + failing, QFile::ReadOwner));
            failure = std::make_unique<FailingSteps>(trash ? FileActions::Step::Trash : FileActions::Step::Remove,
                                                     QStringList{failing});
        }
        if (selection.isEmpty()) {
            core.loadPath(folder + QStringLiteral("/a.png"));
        } else {
            core.loadPath(folder);
            core.mainWindow()->getFolderView()->select(selection);
        }

        ModalHandler handler(ModalHandler::answer(yes ? QMessageBox::Yes : QMessageBox::No));
        if (trash)
            emit actions.moveToTrash();
        else
            emit actions.removeFile();

        QCOMPARE(handler.questions(), QStringList{question});
        QCOMPARE(entriesOf(folder), remaining);
        QCOMPARE(listedFiles(core), remaining);
        const QString shown = shownMessages(*core.mainWindow());
        for (const QString &message : messages)
            QVERIFY2(shown.contains(message), qPrintable(shown));
        if (messages.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        // A deleted current file makes way for the next one.
        if (selection.isEmpty())
            QCOMPARE(core.currentFilePath(), folder + QLatin1Char('/') + remaining.first());
    }

    // Where the file system has no trash that may be used (here the home trash is a link to
    // another folder), nothing goes there: the user is asked whether to delete for good instead,
    // and the item stays unless the answer is Yes.
    void trashWithoutSafeTrashAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QList<int>>("selection"); // empty: the current file
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("current, yes") << true << QList<int>{} << "File removed." << QStringList{"b.png", "c.png"};
        QTest::newRow("current, no") << false << QList<int>{}
                                     << "a.png: left in place, as its file system has no safe trash"
                                     << QStringList{"a.png", "b.png", "c.png"};
        QTest::newRow("two, yes") << true << QList<int>{0, 2} << "Removed: 2 files" << QStringList{"b.png"};
        QTest::newRow("two, no") << false << QList<int>{0, 2} << "Moved to trash: 0 files"
                                 << QStringList{"a.png", "b.png", "c.png"};
    }
    void trashWithoutSafeTrashAsks()
    {
        QFETCH(bool, yes);
        QFETCH(QList<int>, selection);
        QFETCH(QString, message);
        QFETCH(QStringList, remaining);
        ScopedSettings settings;
        ScopedTrashHome trashHome(m_dir.filePath(QStringLiteral("home%1").arg(m_folders)));
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere%1").arg(m_folders));
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Trash");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir().mkpath(QFileInfo(trash).absolutePath()));
        QVERIFY(QFile::link(elsewhere, trash));
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"a.png", "b.png", "c.png"});
        QVERIFY(!folder.isEmpty());
        if (selection.isEmpty()) {
            core.loadPath(folder + QStringLiteral("/a.png"));
        } else {
            core.loadPath(folder);
            core.mainWindow()->getFolderView()->select(selection);
        }

        // Yes to the trash; the answer under test to the question that follows.
        ModalHandler handler([yes](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(box->windowTitle() == QStringLiteral("No safe trash") && !yes ? QMessageBox::No
                                                                                      : QMessageBox::Yes)
                    ->click();
        });
        emit actions.moveToTrash();

        const QString names = selection.isEmpty() ? QStringLiteral("a.png") : QStringLiteral("a.png\nc.png");
        QCOMPARE(handler.questions(),
                 (QStringList{QStringLiteral("Move to trash: Move item(s) to trash?"),
                              QStringLiteral("No safe trash: No trash folder that only you can reach exists on the "
                                             "file system of these items:\n\n")
                                  + names + QStringLiteral("\n\nDelete permanently instead? This cannot be undone.")}));
        QCOMPARE(entriesOf(folder), remaining);
        QCOMPARE(listedFiles(core), remaining);
        QCOMPARE(entriesOf(elsewhere), QStringList());
        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(shown.contains(message), qPrintable(shown));
    }

    // A selected subfolder goes with all it holds, deleted or to the trash, and its entry
    // leaves the grid; a dot in its name changes nothing.
    void subfolderDeleteAndTrash_data()
    {
        QTest::addColumn<bool>("trash");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withFile"); // a picture beside the subfolder
        QTest::newRow("delete") << false << "sub" << true;
        QTest::newRow("trash") << true << "sub" << true;
        QTest::newRow("delete, dotted name") << false << "2023.05 Trip" << true;
        QTest::newRow("trash, dotted name") << true << "2023.05 Trip" << true;
        // A folder that lists no files still has subfolders to act on.
        QTest::newRow("delete, no files beside") << false << "sub" << false;
        QTest::newRow("trash, no files beside") << true << "sub" << false;
    }
    void subfolderDeleteAndTrash()
    {
        QFETCH(bool, trash);
        QFETCH(QString, name);
        QFETCH(bool, withFile);
        ScopedSettings settings;
        const QString home = m_dir.filePath(QStringLiteral("home%1").arg(m_folders));
        ScopedTrashHome trashHome(home);
        ActionManager actions;
        Core core(&actions);
        const QString folder = withFile ? makeFolder({name + QLatin1Char('/'), QStringLiteral("a.png")})
                                        : makeFolder({name + QLatin1Char('/')});
        QVERIFY(!folder.isEmpty());
        const QString sub = folder + QLatin1Char('/') + name;
        core.loadPath(folder);
        emit core.mainWindow()->showFoldersChanged(true);
        QVERIFY(core.model()->containsDir(sub));
        // Folders are shown before files.
        core.mainWindow()->getFolderView()->select(QList<int>{0});

        ModalHandler handler(ModalHandler::answer(QMessageBox::Yes));
        if (trash)
            emit actions.moveToTrash();
        else
            emit actions.removeFile();

        QCOMPARE(handler.questions().size(), 1);
        QVERIFY(!QFileInfo::exists(sub));
        QVERIFY(!core.model()->containsDir(sub));
        QCOMPARE(core.model()->dirCount(), 0);
        QCOMPARE(listedFiles(core), withFile ? QStringList{"a.png"} : QStringList{});
        QStringList trashed;
        QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            trashed << QDir(home).relativeFilePath(it.next());
        // Under the trash home (where in it depends on the test mode of the standard paths).
        const QString inTrash = QStringLiteral("Trash/files/") + name + QStringLiteral("/inner.png");
        QCOMPARE(std::any_of(trashed.cbegin(), trashed.cend(),
                             [&](const QString &entry) { return entry.endsWith(inTrash); }),
                 trash);
        QVERIFY(shownMessages(*core.mainWindow()).contains(trash ? QStringLiteral("Moved to trash.")
                                                                 : QStringLiteral("File removed.")));
    }

    // A document held open by a player (an animation here) is closed before its file goes, and
    // shown again when the file stays; a still picture is not closed.
    void currentDocumentClosedBeforeRemoval_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("closed");
        QTest::newRow("animation") << "moving.gif" << true;
        QTest::newRow("still") << "still.png" << false;
    }
    void currentDocumentClosedBeforeRemoval()
    {
        QFETCH(QString, file);
        QFETCH(bool, closed);
        REQUIRE_TOOL(QStringLiteral("convert"));
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"still.png"});
        QVERIFY(Fixtures::makeGif(folder + QStringLiteral("/moving.gif"), QSize(16, 16),
                                  {QStringLiteral("red"), QStringLiteral("green")}));
        const QString path = folder + QLatin1Char('/') + file;
        core.loadPath(path);
        ImageViewerV2 *viewer = core.mainWindow()->viewerWidget()->imageViewer();
        QTRY_VERIFY_WITH_TIMEOUT(viewer->isDisplaying(), 20000);

        bool displayingDuringRemoval = true;
        FileActions::setFailureInjector([&](FileActions::Step step, const QString &from, const QString &) {
            if (step == FileActions::Step::Remove && from == path)
                displayingDuringRemoval = viewer->isDisplaying();
            return step == FileActions::Step::Remove;
        });
        const auto reset = qScopeGuard([] { FileActions::setFailureInjector({}); });
        ModalHandler handler(ModalHandler::answer(QMessageBox::Yes));
        emit actions.removeFile();

        QCOMPARE(handler.questions().size(), 1);
        QCOMPARE(displayingDuringRemoval, !closed);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(core.currentFilePath(), path);
        QTRY_VERIFY_WITH_TIMEOUT(viewer->isDisplaying(), 20000);
        QVERIFY(shownMessages(*core.mainWindow()).contains(file + QStringLiteral(": ")));
    }

    // Every way a new name reaches the controller is checked: a name that cannot name a file in
    // the folder changes nothing; an existing name is replaced only when the user says so.
    void rename_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("overwrite");       // the answer to "Overwrite file?"
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<QString>("message");
        const QStringList untouched{"a.png", "b.png"};
        QTest::newRow("slash") << "x/y.png" << false << untouched << "\"/\"";
        QTest::newRow("nul") << QStringLiteral("x") + QChar(0) + QStringLiteral("y.png") << false << untouched << "null";
        QTest::newRow("dot") << "." << false << untouched << "\".\"";
        QTest::newRow("dot dot") << ".." << false << untouched << "\"..\"";
        QTest::newRow("too long") << QString(256, QLatin1Char('n')) << false << untouched << "too long";
        QTest::newRow("long multibyte") << QString(128, QChar(0x00e9)) << false << untouched << "too long";
        QTest::newRow("plain") << "c.png" << false << QStringList{"b.png", "c.png"} << "";
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + QStringLiteral(".png") << false
                                   << QStringList{"b.png", QString(251, QLatin1Char('n')) + QStringLiteral(".png")} << "";
        QTest::newRow("existing, declined") << "b.png" << false << untouched << "Destination file exists.";
        QTest::newRow("existing, replaced") << "b.png" << true << QStringList{"b.png"} << "";
    }
    void rename()
    {
        QFETCH(QString, newName);
        QFETCH(bool, overwrite);
        QFETCH(QStringList, remaining);
        QFETCH(QString, message);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"a.png", "b.png"});
        QVERIFY(Fixtures::patternImage(33, 11).save(folder + QStringLiteral("/a.png")));
        core.loadPath(folder + QStringLiteral("/a.png"));
        ModalHandler handler(ModalHandler::answer(overwrite ? QMessageBox::Yes : QMessageBox::No));
        emit core.mainWindow()->renameRequested(newName);

        QCOMPARE(entriesOf(folder), remaining);
        QCOMPARE(listedFiles(core), remaining);
        const QString shown = shownMessages(*core.mainWindow());
        if (message.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.contains(message), qPrintable(shown));
        if (remaining != QStringList{"a.png", "b.png"}) {
            // The renamed file is still the current one, under its new name.
            const QString renamed = folder + QLatin1Char('/') + newName;
            QTRY_COMPARE_WITH_TIMEOUT(core.currentFilePath(), renamed, 20000);
            QCOMPARE(QImage(renamed).size(), QSize(33, 11));
        }
    }

    // The current file copied or moved into another folder, asking before a file there is
    // replaced; a moved file leaves the listing and the next one shows.
    void copyOrMoveCurrentFile_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("clash");      // a.png already in the destination
        QTest::addColumn<bool>("overwrite");  // the answer to the question
        QTest::addColumn<QString>("message");
        QTest::newRow("copy") << false << false << false << "File copied.";
        QTest::newRow("copy over, yes") << false << true << true << "";
        QTest::newRow("copy over, no") << false << true << false << "";
        QTest::newRow("move") << true << false << false << "File moved.";
        QTest::newRow("move over, yes") << true << true << true << "";
        QTest::newRow("move over, no") << true << true << false << "";
    }
    void copyOrMoveCurrentFile()
    {
        QFETCH(bool, move);
        QFETCH(bool, clash);
        QFETCH(bool, overwrite);
        QFETCH(QString, message);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"a.png", "b.png"});
        const QString dest = makeFolder({});
        if (clash)
            QVERIFY(Fixtures::writeFile(dest + QStringLiteral("/a.png"), "kept"));
        const QString file = folder + QStringLiteral("/a.png");
        const QByteArray content = Fixtures::readFile(file);
        core.loadPath(file);
        ModalHandler handler(ModalHandler::answer(overwrite ? QMessageBox::Yes : QMessageBox::No));
        if (move)
            emit core.mainWindow()->moveRequested(dest);
        else
            emit core.mainWindow()->copyRequested(dest);

        QCOMPARE(handler.questions().size(), clash ? 1 : 0);
        const bool arrived = !clash || overwrite;
        QCOMPARE(Fixtures::readFile(dest + QStringLiteral("/a.png")), arrived ? content : QByteArray("kept"));
        const bool gone = move && arrived;
        QCOMPARE(QFileInfo::exists(file), !gone);
        QCOMPARE(listedFiles(core), gone ? QStringList{"b.png"} : (QStringList{"a.png", "b.png"}));
        QTRY_COMPARE_WITH_TIMEOUT(core.currentFilePath(), gone ? folder + QStringLiteral("/b.png") : file, 20000);
        const QString shown = shownMessages(*core.mainWindow());
        if (message.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.contains(message), qPrintable(shown));
    }

    // The rename command opens the rename box over a shown file; with no files, nothing.
    void renameActionOpensTheBox()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        MW *window = core.mainWindow();
        const auto boxShown = [window] {
            const QList<RenameOverlay *> boxes = window->findChildren<RenameOverlay *>();
            return !boxes.isEmpty() && !boxes.first()->isHidden();
        };
        core.loadPath(makeFolder({}));
        emit actions.renameFile();
        QVERIFY(window->findChildren<RenameOverlay *>().isEmpty());
        const QString folder = makeFolder({"a.png"});
        core.loadPath(folder + QStringLiteral("/a.png"));
        window->show();
        emit actions.renameFile();
        QVERIFY(boxShown());
        RenameOverlay *box = window->findChildren<RenameOverlay *>().first();
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("a.png"));
        box->lineEdit()->setText(QStringLiteral("b.png"));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(entriesOf(folder), QStringList{"b.png"});
        QTRY_COMPARE_WITH_TIMEOUT(core.currentFilePath(), folder + QStringLiteral("/b.png"), 20000);
    }

    // Files and folders moved or copied into a folder with the replace questions: the folder's
    // whole name, "No" for all, Cancel part-way, and a folder into itself.
    void interactiveTransfer_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QStringList>("sources");    // in the open folder
        QTest::addColumn<QStringList>("existing");   // already at the destination ("x/": a folder)
        QTest::addColumn<QString>("button");         // the answer to the replace dialog
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("destAfter");
        QTest::addColumn<QStringList>("listedAfter"); // files of the open folder
        QTest::addColumn<QString>("message");

        QTest::newRow("move a folder with a dot in its name")
            << true << QStringList{"2023.05 Trip/"} << QStringList{} << "yes" << false << 0
            << QStringList{"2023.05 Trip", "2023.05 Trip/inner.png"} << QStringList{"a.png", "b.png", "c.png"}
            << "Moved: 1 items";
        QTest::newRow("copy a folder with a dot in its name")
            << false << QStringList{"2023.05 Trip/"} << QStringList{} << "yes" << false << 0
            << QStringList{"2023.05 Trip", "2023.05 Trip/inner.png"} << QStringList{"a.png", "b.png", "c.png"}
            << "Copied: 2 items";
        // "No" with "Apply to all" on the first clash: every later clash is skipped unasked,
        // also the folder whose name a file holds.
        QTest::newRow("no to all")
            << true << QStringList{"a.png", "b.png", "c.png", "2023.05 Trip/"}
            << QStringList{"a.png", "c.png", "2023.05 Trip"} << "no" << true << 1
            << QStringList{"2023.05 Trip", "a.png", "b.png", "c.png"} << QStringList{"a.png", "c.png"}
            << "Moved: 1 items";
        QTest::newRow("yes to all")
            << true << QStringList{"a.png", "b.png", "c.png"} << QStringList{"a.png", "c.png"} << "yes" << true << 1
            << QStringList{"a.png", "b.png", "c.png"} << QStringList{} << "Moved: 3 items";
        // Cancel at the second file: the first stays moved, the rest stays where it was.
        QTest::newRow("cancel")
            << true << QStringList{"a.png", "b.png", "c.png"} << QStringList{"b.png"} << "cancel" << false << 1
            << QStringList{"a.png", "b.png"} << QStringList{"b.png", "c.png"} << "Moved: 1 items";
    }
    void interactiveTransfer()
    {
        QFETCH(bool, move);
        QFETCH(QStringList, sources);
        QFETCH(QStringList, existing);
        QFETCH(QString, button);
        QFETCH(bool, all);
        QFETCH(int, questions);
        QFETCH(QStringList, destAfter);
        QFETCH(QStringList, listedAfter);
        QFETCH(QString, message);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder(QStringList{"a.png", "b.png", "c.png", "2023.05 Trip/"});
        const QString dest = m_dir.filePath(QStringLiteral("dest%1").arg(m_folders));
        QVERIFY(QDir().mkpath(dest));
        for (const QString &name : existing)
            QVERIFY(Fixtures::writeFile(dest + QLatin1Char('/') + name, "kept"));
        // The folder page is open, as when files are dropped on one of its folders; a document
        // view would step on, while its files leave, to files that are gone a moment later.
        core.loadPath(folder);
        QStringList paths;
        for (const QString &source : sources)
            paths << folder + QLatin1Char('/') + QString(source).remove(QLatin1Char('/'));

        ModalHandler handler(ModalHandler::replace(button, all));
        if (move)
            emit core.mainWindow()->moveUrlsRequested(paths, dest);
        else
            emit core.mainWindow()->copyUrlsRequested(paths, dest);
        QTRY_VERIFY(!core.fileCommands()->isTransferring());

        QCOMPARE(handler.questions().size(), questions);
        QStringList found;
        QDirIterator it(dest, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(dest).relativeFilePath(it.next());
        found.sort();
        QCOMPARE(found, destAfter);
        // Kept files keep their content; a folder's part before the dot names nothing.
        for (const QString &name : existing) {
            if (button == QLatin1String("no"))
                QCOMPARE(Fixtures::readFile(dest + QLatin1Char('/') + name), QByteArray("kept"));
        }
        QVERIFY(!QFileInfo::exists(dest + QStringLiteral("/2023")));
        QCOMPARE(listedFiles(core), listedAfter);
        for (const QString &name : listedAfter)
            QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + name));
        QVERIFY2(shownMessages(*core.mainWindow()).contains(message), qPrintable(shownMessages(*core.mainWindow())));
    }

    // A folder copied while the window goes on: the command comes back at once; the progress
    // window shows after its delay, while a file is being copied, with what arrived and the name
    // in hand; its Cancel stops the copy once that file is complete. A move asked for meanwhile
    // waits for the copy, then runs, and the listing follows both.
    void transferRunsBesideTheWindow()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"a.png", "b.png", "c.png", "d.png"});
        const QString dest = m_dir.filePath(QStringLiteral("dest%1").arg(m_folders));
        QVERIFY(QDir().mkpath(dest));
        core.loadPath(folder + QStringLiteral("/a.png"));
        HeldFileStep held(QStringLiteral("b.png"));
        FileCommands &files = *core.fileCommands();

        emit core.mainWindow()->copyUrlsRequested({folder}, dest);
        QVERIFY(files.isTransferring());
        const QPointer<TransferProgressDialog> dialog = files.transferProgressDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isShowPending());
        QVERIFY(!dialog->isVisible());
        QVERIFY2(dialog->showDelay() >= 300 && dialog->showDelay() <= 1000, "about half a second");
        emit core.mainWindow()->moveUrlsRequested({folder + QStringLiteral("/c.png")}, dest);

        QTRY_VERIFY(held.reached());
        QVERIFY(held.stepThread() != QThread::currentThread());
        QTRY_VERIFY(dialog->isVisible());
        const QString name = QFileInfo(folder).fileName();
        const qint64 firstSize = QFileInfo(folder + QStringLiteral("/a.png")).size();
        QTRY_COMPARE(dialog->findChild<QLabel *>(QStringLiteral("doneLabel"))->text(),
                     TransferProgressDialog::doneText(2, firstSize));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("currentLabel"))->text(),
                 TransferProgressDialog::currentText(TransferProgressDialog::Kind::Copy, QStringLiteral("b.png")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/c.png")));
        if (qEnvironmentVariableIsSet("LUMENO_SHOTS"))
            dialog->grab().save(qEnvironmentVariable("LUMENO_SHOTS") + QStringLiteral("/transfer.png"));

        dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("stoppingLabel"))->isVisibleTo(dialog));
        held.release();
        QTRY_VERIFY(!files.isTransferring());
        QVERIFY(!dialog);

        QCOMPARE(entriesOf(dest + QLatin1Char('/') + name), (QStringList{"a.png", "b.png"}));
        for (const QString &file : {QStringLiteral("a.png"), QStringLiteral("b.png")})
            QCOMPARE(Fixtures::readFile(dest + QLatin1Char('/') + name + QLatin1Char('/') + file),
                     Fixtures::readFile(folder + QLatin1Char('/') + file));
        QVERIFY(QFileInfo::exists(dest + QStringLiteral("/c.png")));
        QCOMPARE(listedFiles(core), (QStringList{"a.png", "b.png", "d.png"}));
        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(shown.contains(QStringLiteral("Moved: 1")), qPrintable(shown));
    }

    // Files dropped into the open folder from elsewhere: one the user keeps stays as it was,
    // unsaved edit and all; one replaced is read again from the disk.
    void dropIntoTheOpenFolder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("kept") << "no";
        QTest::newRow("replaced") << "yes";
    }
    void dropIntoTheOpenFolder()
    {
        QFETCH(QString, button);
        const bool replace = button == QLatin1String("yes");
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"a.png", "b.png"});
        const QString other = makeFolder({"n.png"});
        QVERIFY(Fixtures::patternImage(7, 7).save(other + QStringLiteral("/a.png")));
        const QString file = folder + QStringLiteral("/a.png");
        core.loadPath(file);
        emit actions.rotateRight();
        QVERIFY(core.model()->fetchImage(file)->isEdited());

        ModalHandler handler(ModalHandler::replace(button, false));
        emit core.mainWindow()->moveUrlsRequested({other + QStringLiteral("/a.png"), other + QStringLiteral("/n.png")},
                                                  folder);
        QTRY_VERIFY(!core.fileCommands()->isTransferring());
        QCOMPARE(handler.questions().size(), 1);
        QCOMPARE(listedFiles(core), (QStringList{"a.png", "b.png", "n.png"}));
        QCOMPARE(entriesOf(other), replace ? QStringList{} : QStringList{"a.png"});
        QCOMPARE(QImage(file).size(), replace ? QSize(7, 7) : QSize(20, 10));
        const auto document = core.model()->fetchImage(file);
        QVERIFY(document);
        QCOMPARE(document->isEdited(), !replace);
        QCOMPARE(document->size(), replace ? QSize(7, 7) : QSize(10, 20));
    }

    // A folder dropped onto one of its own subfolders is refused at once, naming both, and
    // nothing moves.
    void folderIntoItselfIsRefused()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString folder = makeFolder({"outer/", "a.png"});
        const QString outer = folder + QStringLiteral("/outer");
        QVERIFY(QDir().mkpath(outer + QStringLiteral("/inner")));
        core.loadPath(folder);
        emit core.mainWindow()->moveUrlsRequested({outer}, outer + QStringLiteral("/inner"));
        QTRY_VERIFY(!core.fileCommands()->isTransferring());
        QCOMPARE(entriesOf(outer), (QStringList{"inner", "inner.png"}));
        QVERIFY(entriesOf(outer + QStringLiteral("/inner")).isEmpty());
        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(shown.contains(outer) && shown.contains(outer + QStringLiteral("/inner")), qPrintable(shown));
    }
};

LUMENO_TEST(FileCommandsTest)
#include "filecommandstest.moc"
