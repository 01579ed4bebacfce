/*
 * Tests how a DirectoryPresenter maps a DirectoryModel's subfolders and files onto the item
 * positions of a RecordingDirectoryView, and how it carries changes both ways. Each test builds
 * real pictures and folders under temporary directories and opens them in a model. It binds a
 * presenter to that model and view, then drives one side: model edits and signals, or view
 * activation, selection, drags, drops and thumbnail requests. It then compares the view's call
 * log, its stored thumbnails or the presenter's signals with expected values. When subfolders are
 * shown, folders take the first positions and each file sits at its file index plus the folder
 * count. Thumbnail checks use QTRY because file thumbnails arrive later, while folder thumbnails
 * are checked at once.
 */
#include "model/directorymodel.h"
#include "model/directorypresenter.h"
#include "common/recordingdirectoryview.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/thumbnails/thumbnail.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Names are in sorted order, so a name's place in the list is its file index in the model: with
// folders hidden, "e.png" is at position 4 in kFiveFiles and "j.png" at 9 in kTenFiles.
const QStringList kFiveFiles{"a.png", "b.png", "c.png", "d.png", "e.png"};
const QStringList kTenFiles{"a.png", "b.png", "c.png", "d.png", "e.png",
                            "f.png", "g.png", "h.png", "i.png", "j.png"};
// Three folders take view positions 0 to 2 when shown, so every file position moves up by 3, e.g.
// "a.png" goes from 0 to 3.
const QStringList kThreeDirs{"f1", "f2", "f3"};

// Writes a solid-colour PNG of w by h pixels and reports whether the save worked. The 8 by 8
// default keeps fixtures small; the thumbnail tests pass 600 by 450 to get a picture larger than
// any thumbnail size.
bool writePicture(const QString &path, int w = 8, int h = 8)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

// Creates every subfolder first, then writes each picture directly under root, stopping at the
// first failure. With both lists empty it returns true without touching the disk.
bool makeFolder(const QString &root, const QStringList &dirs, const QStringList &files)
{
    for (const QString &dir : dirs) {
        if (!QDir(root).mkpath(dir))
            return false;
    }
    for (const QString &file : files) {
        if (!writePicture(root + "/" + file))
            return false;
    }
    return true;
}

// Reduces full paths to their last component, in the same order, so expectations do not depend on
// where the temporary directory lives. A folder path gives the folder's own name.
QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// A model on a folder, a recording view and the presenter between them, bound the way the
// folder page binds them (model, then the subfolder setting, then the view). The view's log
// starts empty.
struct Rig {
    // The showDirs setting is applied before the view is bound, so the view should be filled once,
    // at setView. The final takeLog clears that fill so each test sees only the calls its own
    // actions cause.
    Rig(const QString &folder, bool showDirs)
    {
        model->openDirectory(folder);
        presenter.setModel(model);
        presenter.setShowDirs(showDirs);
        presenter.setView(view);
        view->takeLog();
    }

    // Builds paths from the directoryPath the model reports, not from the folder passed in. For a
    // folder opened through a link, names then resolve under the link path, as dropThroughLinks
    // relies on.
    QString path(const QString &name) const { return model->directoryPath() + "/" + name; }

    // Maps a name to its view position. With folders shown, a folder gives its folder index, and a
    // file gives its file index plus dirCount; for example "c.png" among three folders is 2 + 3 =
    // 5. A file index of -1 is passed through unchanged rather than offset.
    int viewIndexOf(const QString &name) const
    {
        if (presenter.showDirs() && model->containsDir(path(name)))
            return model->indexOfDir(path(name));
        const int file = model->indexOfFile(path(name));
        return presenter.showDirs() && file != -1 ? file + model->dirCount() : file;
    }

    // Selects by name through the view, then clears the log so the selection calls do not appear
    // in the log a test later compares. An empty list selects nothing.
    void selectNames(const QStringList &names)
    {
        QList<int> indexes;
        for (const QString &name : names)
            indexes << viewIndexOf(name);
        view->select(indexes);
        view->takeLog();
    }

    // Reads the selection back through the presenter, so it checks the presenter's
    // position-to-path mapping and not just what the view holds.
    QStringList selectedNames() const { return fileNames(presenter.selectedPaths()); }

    // Shared pointers because the presenter's setModel and setView take them. The Rig keeps its
    // own references so tests can reach both after binding.
    std::shared_ptr<DirectoryModel> model = std::make_shared<DirectoryModel>();
    std::shared_ptr<RecordingDirectoryView> view = std::make_shared<RecordingDirectoryView>();
    // Last, so that it goes first: it still holds the model and the view.
    DirectoryPresenter presenter;
};

} // namespace

// Each private slot is a QtTest case; a slot with a matching _data slot runs once per row, and
// every case opens a ScopedSettings before building any folder.
class DirectoryPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    // View position <-> model entry, both ways: activation and selectedPaths read a position,
    // selectAndFocus finds one.
    void indexTable_data()
    {
        // An empty dir or file column means the activation must emit no signal of that kind, and
        // the selection must read back as empty.
        QTest::addColumn<bool>("showDirs");
        // Positions past the end (5 with folders hidden, 8 with them shown) and -1, which stands
        // for Return with nothing selected, must map to no entry.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("file");
        QTest::newRow("files only: first") << false << 0 << "" << "a.png";
        QTest::newRow("files only: last") << false << 4 << "" << "e.png";
        QTest::newRow("files only: past the end") << false << 5 << "" << "";
        QTest::newRow("files only: Return with nothing selected") << false << -1 << "" << "";
        QTest::newRow("folders shown: first folder") << true << 0 << "f1" << "";
        QTest::newRow("folders shown: last folder") << true << 2 << "f3" << "";
        QTest::newRow("folders shown: first file") << true << 3 << "" << "a.png";
        QTest::newRow("folders shown: last file") << true << 7 << "" << "e.png";
        QTest::newRow("folders shown: past the end") << true << 8 << "" << "";
        QTest::newRow("folders shown: Return with nothing selected") << true << -1 << "" << "";
    }
    void indexTable()
    {
        QFETCH(bool, showDirs);
        QFETCH(int, index);
        QFETCH(QString, dir);
        QFETCH(QString, file);

        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), showDirs);
        // Five files alone, or three folders plus five files when folders are shown.
        QCOMPARE(rig.view->count(), showDirs ? 8 : 5);

        QSignalSpy dirActivated(&rig.presenter, &DirectoryPresenter::dirActivated);
        QSignalSpy fileActivated(&rig.presenter, &DirectoryPresenter::fileActivated);
        // The recording view's signal is emitted directly, as a real view would on a double click
        // or Return.
        emit rig.view->itemActivated(index);
        QCOMPARE(dirActivated.count(), dir.isEmpty() ? 0 : 1);
        // At most one of the two signals may fire, and it must carry the entry's full path.
        QCOMPARE(fileActivated.count(), file.isEmpty() ? 0 : 1);
        if (!dir.isEmpty())
            QCOMPARE(dirActivated.first().first().toString(), rig.path(dir));
        if (!file.isEmpty())
            QCOMPARE(fileActivated.first().first().toString(), rig.path(file));

        // Selects the same position; out-of-range positions must read back as no selected path.
        rig.view->select(QList<int>{index});
        // Concatenation works because at most one of dir and file is non-empty in every row.
        const QString name = dir + file;
        QCOMPARE(rig.selectedNames(), name.isEmpty() ? QStringList() : QStringList{name});

        if (!name.isEmpty()) {
            rig.view->takeLog();
            rig.presenter.selectAndFocus(rig.path(name));
            // The reverse mapping must land on the same position: a select followed by a focusOn,
            // in that order.
            QCOMPARE(rig.view->log(), (QStringList{QString("select %1").arg(index), QString("focusOn %1").arg(index)}));
        }
    }

    // With folders hidden, a folder, a name not in the model and an empty path have no position,
    // so none of them may reach the view.
    void selectAndFocusOfUnshownEntries()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), false);
        rig.presenter.selectAndFocus(rig.path("f2"));
        rig.presenter.selectAndFocus(rig.path("missing.png"));
        rig.presenter.selectAndFocus(QString());
        QCOMPARE(rig.view->log(), QStringList());
    }

    // Builds the objects by hand instead of with a Rig, so that the log of the first binding can
    // be checked.
    void population()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QTemporaryDir other;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        QVERIFY(makeFolder(other.path(), {}, {"x.png", "y.png"}));

        auto model = std::make_shared<DirectoryModel>();
        QVERIFY(model->openDirectory(root.path()));
        auto view = std::make_shared<RecordingDirectoryView>();
        DirectoryPresenter presenter;

        // A view bound after the model is filled, nothing more.
        presenter.setModel(model);
        presenter.setView(view);
        // Binding a view to an already filled model only fills it; no select or focus is logged.
        QCOMPARE(view->takeLog(), QStringList{"populate 5"});

        // A freshly read folder, as the controller passes it on.
        connect(model.get(), &DirectoryModel::loaded, &presenter, &DirectoryPresenter::reloadModel);
        QVERIFY(model->openDirectory(other.path()));
        QCOMPARE(view->takeLog(), (QStringList{"populate 2", "select 0", "focusOn 0"}));
        QVERIFY(model->openDirectory(root.path()));
        QCOMPARE(view->takeLog(), (QStringList{"populate 5", "select 0", "focusOn 0"}));

        // showDirs is already false, so nothing changes and nothing must be logged.
        presenter.setShowDirs(false);
        QCOMPARE(view->takeLog(), QStringList());
        // Turning folders on refills the view with 3 + 5 = 8 items and resets selection and focus.
        presenter.setShowDirs(true);
        QCOMPARE(view->takeLog(), (QStringList{"populate 8", "select 0", "focusOn 0"}));

        // A released model reaches the view no more.
        presenter.setModel(nullptr);
        // Once the model is released, a file added to it and a modification signal from it must
        // leave the view untouched, and no path may be reported as selected.
        QVERIFY(writePicture(root.filePath("0.png")));
        QVERIFY(model->addFile(root.filePath("0.png")));
        emit model->fileModified(root.filePath("a.png"));
        QCOMPARE(view->takeLog(), QStringList());
        QCOMPARE(presenter.selectedPaths(), QStringList());
        presenter.setModel(model);
        QCOMPARE(view->takeLog(), (QStringList{"populate 9", "select 0", "focusOn 0"}));

        // The first view stays; a second one is neither filled nor listened to.
        auto second = std::make_shared<RecordingDirectoryView>();
        // The presenter keeps its first view, so the second view's log stays empty.
        presenter.setView(second);
        QSignalSpy dirActivated(&presenter, &DirectoryPresenter::dirActivated);
        // Activation from the ignored second view must not emit; the same activation from the
        // bound view does.
        emit second->itemActivated(0);
        QCOMPARE(second->log(), QStringList());
        QCOMPARE(dirActivated.count(), 0);
        emit view->itemActivated(0);
        QCOMPARE(dirActivated.count(), 1);
    }

    // Binds the view before any model, so populateView and selectAndFocusIndex have nothing to act
    // on and must log nothing.
    void viewBeforeModel()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        auto model = std::make_shared<DirectoryModel>();
        QVERIFY(model->openDirectory(root.path()));
        auto view = std::make_shared<RecordingDirectoryView>();
        DirectoryPresenter presenter;
        presenter.setView(view);
        presenter.populateView();
        presenter.selectAndFocusIndex(2);
        QCOMPARE(view->takeLog(), QStringList());
        // Binding the model afterwards fills the bound view. Without a setShowDirs call, only the
        // five files are counted.
        presenter.setModel(model);
        QCOMPARE(view->takeLog(), (QStringList{"populate 5", "select 0", "focusOn 0"}));
        QStringList files;
        for (const QString &name : kFiveFiles)
            files << model->directoryPath() + "/" + name;
        // filePaths lists full paths in the model's order, which matches the sorted kFiveFiles.
        QCOMPARE(presenter.filePaths(), files);
    }

    void modelChangesReachTheView_data()
    {
        // Each change is a verb and a name, with a new name for renames. The log is the exact
        // sequence of view calls expected.
        QTest::addColumn<bool>("showDirs");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("log");
        // 0.png sorts before a.png, so its file index is 0 and its view position is 0 + 3 = 3.
        QTest::newRow("file added first, folders shown") << true << "add 0.png" << QStringList{"insertItem 3"};
        QTest::newRow("file added first") << false << "add 0.png" << QStringList{"insertItem 0"};
        // c2.png sorts between c.png and d.png, giving file index 3 and view position 6.
        QTest::newRow("file added inside, folders shown") << true << "add c2.png" << QStringList{"insertItem 6"};
        QTest::newRow("file removed, folders shown") << true << "remove b.png" << QStringList{"removeItem 4"};
        QTest::newRow("file removed") << false << "remove b.png" << QStringList{"removeItem 1"};
        // A rename is a removal at the old position (d.png: 3 + 3 = 6) followed by an insertion at
        // the new sorted one (0.png: 0 + 3 = 3).
        QTest::newRow("file renamed, folders shown")
            << true << "rename d.png 0.png" << QStringList{"removeItem 6", "insertItem 3"};
        QTest::newRow("file renamed") << false << "rename d.png 0.png" << QStringList{"removeItem 3", "insertItem 0"};
        QTest::newRow("file modified, folders shown") << true << "modified e.png" << QStringList{"reloadItem 7"};
        QTest::newRow("file modified") << false << "modified e.png" << QStringList{"reloadItem 4"};
        // An unlisted file has no position; it must not land on the last folder.
        QTest::newRow("unlisted file modified, folders shown") << true << "modified zz.png" << QStringList{};
        // Renaming f1 to f9 removes it at 0. After f2 and f3 it is inserted at 2.
        QTest::newRow("folder renamed, folders shown")
            << true << "rename f1 f9" << QStringList{"removeItem 0", "insertItem 2"};
        // With folders hidden, folder changes must produce no view calls at all.
        QTest::newRow("folder renamed, folders hidden") << false << "rename f1 f9" << QStringList{};
        QTest::newRow("folder removed, folders shown") << true << "removedir f2" << QStringList{"removeItem 1"};
        QTest::newRow("folder removed, folders hidden") << false << "removedir f2" << QStringList{};
        // dirAdded is emitted for the existing f2 without changing the model. The presenter
        // inserts at f2's sorted position 1.
        QTest::newRow("folder added, folders shown") << true << "dirAdded f2" << QStringList{"insertItem 1"};
        QTest::newRow("folder added, folders hidden") << false << "dirAdded f2" << QStringList{};
    }
    void modelChangesReachTheView()
    {
        QFETCH(bool, showDirs);
        QFETCH(QString, change);
        QFETCH(QStringList, log);

        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), showDirs);

        // words[1] is the entry acted on and words[2] the new name, used only by renames.
        const QStringList words = change.split(' ');
        const QString path = rig.path(words[1]);
        FileOpResult result = FileOpResult::Success;
        if (words[0] == "add") {
            QVERIFY(writePicture(path));
            QVERIFY(rig.model->addFile(path));
        } else if (words[0] == "remove") {
            rig.model->removeFile(path, false, result);
        } else if (words[0] == "rename") {
            rig.model->renameEntry(path, words[2], false, result);
        } else if (words[0] == "removedir") {
            rig.model->removeDir(path, false, false, result);
        } else if (words[0] == "modified") {
            emit rig.model->fileModified(path);
        } else if (words[0] == "dirAdded") {
            emit rig.model->dirAdded(path);
        }
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(rig.view->log(), log);
        // After dirAdded the view holds one item more than the model, since the model was not
        // changed; the count check is skipped for it.
        if (!words[0].startsWith("dirAdded"))
            QCOMPARE(rig.view->count(), showDirs ? rig.model->entryCount() : rig.model->fileCount());

        // A modified file is asked for again, past the disk cache, and lands where it shows.
        if (words[0] == "modified" && !log.isEmpty()) {
            // The thumbnail arrives later, so QTRY waits until it lands at the file's current
            // position.
            const int index = rig.viewIndexOf(words[1]);
            QTRY_VERIFY(rig.view->thumbnailAt(index));
            QCOMPARE(rig.view->thumbnailAt(index)->name(), words[1]);
        }
    }

    void moveWithSelection_data()
    {
        // Rows rename one entry in a folder of ten files and check both the view calls and which
        // names stay selected.
        QTest::addColumn<bool>("showDirs");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("selectedAfter");
        // Renaming c.png to h2.png removes file index 2; h2.png then sorts between h.png and
        // i.png, at index 7 of the nine remaining. A moved sole selection is reselected and
        // focused there.
        QTest::newRow("the only selected file")
            << false << QStringList{"c.png"} << "c.png" << "h2.png"
            << QStringList{"removeItem 2", "insertItem 7", "select 7", "focusOn 7"} << QStringList{"h2.png"};
        // After the move, b.png stays at 1 and f.png slides from 5 to 4, so the presenter selects
        // [1,4,7] without moving focus.
        QTest::newRow("one of three selected files")
            << false << QStringList{"b.png", "c.png", "f.png"} << "c.png" << "h2.png"
            << QStringList{"removeItem 2", "insertItem 7", "select [1,4,7]"}
            << QStringList{"b.png", "f.png", "h2.png"};
        // Moving an unselected file issues no selection calls. e.png is still reported as selected
        // even though its position changed.
        QTest::newRow("a file that is not selected")
            << false << QStringList{"e.png"} << "c.png" << "h2.png" << QStringList{"removeItem 2", "insertItem 7"}
            << QStringList{"e.png"};
        QTest::newRow("the only selected file, folders shown")
            << true << QStringList{"c.png"} << "c.png" << "h2.png"
            << QStringList{"removeItem 5", "insertItem 10", "select 10", "focusOn 10"} << QStringList{"h2.png"};
        // Same move with folders shown: c.png goes from 5 to 10, g.png slides from 9 to 8 and f2
        // stays at 1.
        QTest::newRow("one of three, a folder among them")
            << true << QStringList{"f2", "c.png", "g.png"} << "c.png" << "h2.png"
            << QStringList{"removeItem 5", "insertItem 10", "select [1,8,10]"}
            << QStringList{"f2", "g.png", "h2.png"};
        QTest::newRow("the only selected folder")
            << true << QStringList{"f1"} << "f1" << "f9"
            << QStringList{"removeItem 0", "insertItem 2", "select 2", "focusOn 2"} << QStringList{"f9"};
        // Moving f3 to f0 reorders only folders. The file positions stay at 3 and 4 because the
        // folder count is unchanged, so no selection call is expected.
        QTest::newRow("a folder beside selected files")
            << true << QStringList{"a.png", "b.png"} << "f3" << "f0"
            << QStringList{"removeItem 2", "insertItem 0"} << QStringList{"a.png", "b.png"};
    }
    void moveWithSelection()
    {
        QFETCH(bool, showDirs);
        QFETCH(QStringList, selected);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, log);
        QFETCH(QStringList, selectedAfter);

        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kTenFiles));
        Rig rig(root.path(), showDirs);
        rig.selectNames(selected);
        // Starts as OtherError so the check after it proves renameEntry wrote Success.
        FileOpResult result = FileOpResult::OtherError;
        rig.model->renameEntry(rig.path(from), to, false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(rig.view->log(), log);
        QCOMPARE(rig.selectedNames(), selectedAfter);
    }

    // Each edit below shifts positions (an insertion before the selected files, removals and
    // renames before and after them). After every edit, the same names must read back as selected.
    void selectionKeptThroughChanges()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), true);
        const QStringList selected{"f2", "b.png", "d.png"};
        rig.selectNames(selected);

        FileOpResult result = FileOpResult::OtherError;
        QVERIFY(writePicture(rig.path("0.png")));
        QVERIFY(rig.model->addFile(rig.path("0.png")));
        QCOMPARE(rig.selectedNames(), selected);
        rig.model->removeFile(rig.path("a.png"), false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(rig.selectedNames(), selected);
        rig.model->renameEntry(rig.path("f3"), "f0", false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(rig.selectedNames(), selected);
        rig.model->removeDir(rig.path("f1"), false, false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(rig.selectedNames(), selected);
        rig.model->renameEntry(rig.path("e.png"), "00.png", false, result);
        QCOMPARE(result, FileOpResult::Success);
        QCOMPARE(rig.selectedNames(), selected);
        // With folders shown, the view must end with exactly as many items as the model has
        // entries.
        QCOMPARE(rig.view->count(), rig.model->entryCount());
    }

    void dragOut()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), true);
        // b.png is at position 4 and f2 at 1, yet the emitted list is expected in the order the
        // names were selected.
        rig.selectNames({"b.png", "f2"});
        QSignalSpy draggedOut(&rig.presenter, &DirectoryPresenter::draggedOut);
        emit rig.view->draggedOut();
        // The view's drag-out is turned into one presenter signal carrying full paths.
        QCOMPARE(draggedOut.count(), 1);
        QCOMPARE(draggedOut.first().first().toStringList(), (QStringList{rig.path("b.png"), rig.path("f2")}));
    }

    void dragHover_data()
    {
        // Positions assume three folders followed by five files.
        QTest::addColumn<bool>("showDirs");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("log");
        // Hovering an unselected folder marks it; hovering a selected folder or a file marks
        // nothing.
        QTest::newRow("folder item") << true << QStringList{} << 1 << QStringList{"setDragHover 1"};
        QTest::newRow("selected folder item") << true << QStringList{"f2"} << 1 << QStringList{};
        QTest::newRow("file item") << true << QStringList{} << 4 << QStringList{};
        // Hovering empty space (-1) is passed to the view as -1.
        QTest::newRow("no item") << true << QStringList{} << -1 << QStringList{"setDragHover -1"};
        // With folders hidden, position 0 is a.png, so no hover mark is set.
        QTest::newRow("folders hidden") << false << QStringList{} << 0 << QStringList{};
    }
    void dragHover()
    {
        QFETCH(bool, showDirs);
        QFETCH(QStringList, selected);
        QFETCH(int, index);
        QFETCH(QStringList, log);

        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), showDirs);
        rig.selectNames(selected);
        emit rig.view->draggedOver(index);
        QCOMPARE(rig.view->log(), log);
    }

    // Paths: ROOT is the open folder (subfolders "f", "f1", "g"; files a.png to e.png), OUT a
    // folder elsewhere; a row without URLs drops plain text.
    void dropRules_data()
    {
        // fromHere makes the view itself the drag source, and target is the view position dropped
        // on, with -1 for empty space. With folders "f", "f1" and "g" shown, positions 0 to 2 are
        // those folders and 3 to 7 the files, so 1 is f1 and 4 is b.png. emitted says whether
        // droppedInto fires; paths and destination are its expected arguments.
        QTest::addColumn<bool>("showDirs");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("fromHere");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("destination");

        QTest::newRow("no URLs") << true << QStringList{} << false << 0 << QStringList{} << false << QStringList{}
                                 << "";
        // The view's own items dropped onto one of them (b.png at 4) or onto empty space stay
        // where they are, so nothing is emitted.
        QTest::newRow("own items onto one of themselves")
            << true << QStringList{"a.png", "b.png"} << true << 4 << QStringList{"ROOT/a.png", "ROOT/b.png"} << false
            << QStringList{} << "";
        QTest::newRow("own items onto empty space")
            << true << QStringList{"a.png"} << true << -1 << QStringList{"ROOT/a.png"} << false << QStringList{} << "";
        QTest::newRow("own items onto a folder")
            << true << QStringList{"a.png", "b.png"} << true << 1 << QStringList{"ROOT/a.png", "ROOT/b.png"} << true
            << QStringList{"ROOT/a.png", "ROOT/b.png"} << "ROOT/f1";
        QTest::newRow("other program onto empty space, folders shown")
            << true << QStringList{} << false << -1 << QStringList{"OUT/x.png"} << true << QStringList{"OUT/x.png"}
            << "ROOT";
        // A file position is not a drop target while folders are shown. With folders hidden,
        // position 1 (b.png) drops into the open folder itself.
        QTest::newRow("other program onto a file, folders shown")
            << true << QStringList{} << false << 4 << QStringList{"OUT/x.png"} << false << QStringList{} << "";
        QTest::newRow("other program onto a file, folders hidden")
            << false << QStringList{} << false << 1 << QStringList{"OUT/x.png"} << true << QStringList{"OUT/x.png"}
            << "ROOT";
        // Paths that would go into themselves are dropped from the list, and the rest is still
        // emitted.
        QTest::newRow("a folder onto itself is left out")
            << true << QStringList{} << false << 1 << QStringList{"ROOT/f1", "OUT/x.png"} << true
            << QStringList{"OUT/x.png"} << "ROOT/f1";
        QTest::newRow("the open folder onto empty space is left out")
            << true << QStringList{} << false << -1 << QStringList{"ROOT", "OUT/x.png"} << true
            << QStringList{"OUT/x.png"} << "ROOT";
        // Faults mended: remote URLs and folders dropped into their own subfolders.
        QTest::newRow("remote URL is left out")
            << true << QStringList{} << false << -1 << QStringList{"https://example.org/x.png", "OUT/x.png"} << true
            << QStringList{"OUT/x.png"} << "ROOT";
        QTest::newRow("the open folder into its subfolder is left out")
            << true << QStringList{} << false << 0 << QStringList{"ROOT", "OUT/x.png"} << true
            << QStringList{"OUT/x.png"} << "ROOT/f";
        // Here nothing remains, yet the signal is still expected, with an empty list.
        QTest::newRow("a parent of the open folder is left out")
            << false << QStringList{} << false << -1 << QStringList{"ROOT/.."} << true << QStringList{} << "ROOT";
        QTest::newRow("a folder written with a trailing separator onto itself")
            << true << QStringList{} << false << 1 << QStringList{"ROOT/f1/"} << true << QStringList{} << "ROOT/f1";
        // f is not a parent of f1, even though "f1" begins with "f", so ROOT/f is kept.
        QTest::newRow("a folder whose name begins the target's is not its parent")
            << true << QStringList{} << false << 1 << QStringList{"ROOT/f"} << true << QStringList{"ROOT/f"}
            << "ROOT/f1";
    }
    void dropRules()
    {
        QFETCH(bool, showDirs);
        QFETCH(QStringList, selected);
        QFETCH(bool, fromHere);
        QFETCH(int, target);
        QFETCH(QStringList, urls);
        QFETCH(bool, emitted);
        QFETCH(QStringList, paths);
        QFETCH(QString, destination);

        ScopedSettings settings;
        QTemporaryDir root;
        QTemporaryDir out;
        QVERIFY(makeFolder(root.path(), {"f", "f1", "g"}, kFiveFiles));
        QVERIFY(makeFolder(out.path(), {}, {"x.png"}));
        Rig rig(root.path(), showDirs);
        rig.selectNames(selected);
        const QString rootPath = rig.model->directoryPath();
        // Turns the placeholders into real paths. ROOT uses the model's reported path so it
        // compares the way the presenter's paths do, and OUT is made absolute.
        auto expand = [&](QString text) {
            return text.replace("ROOT", rootPath).replace("OUT", QDir(out.path()).absolutePath());
        };

        QMimeData data;
        // A row without URLs carries only plain text, which must not start a drop.
        if (urls.isEmpty()) {
            data.setText("x.png");
        } else {
            QList<QUrl> list;
            for (const QString &url : urls)
                list << (url.startsWith("https:") ? QUrl(url) : QUrl::fromLocalFile(expand(url)));
            data.setUrls(list);
        }
        QSignalSpy droppedInto(&rig.presenter, &DirectoryPresenter::droppedInto);
        // The drag source is the recording view when fromHere is true, and null for a drop from
        // another program.
        emit rig.view->droppedInto(&data, fromHere ? rig.view.get() : nullptr, target);
        QCOMPARE(droppedInto.count(), emitted ? 1 : 0);
        // When no signal is expected, there are no arguments to compare.
        if (!emitted)
            return;
        QStringList expected;
        for (const QString &path : paths)
            expected << expand(path);
        QCOMPARE(droppedInto.first().at(0).toStringList(), expected);
        QCOMPARE(droppedInto.first().at(1).toString(), expand(destination));
    }

    // Folders compare as what they are on disk: the open folder reached through a link still
    // contains its subfolders, while a dropped link is moved as a link.
    void dropThroughLinks_data()
    {
        // dropped is one path, with REAL for the real folder and OUT for the folder holding the
        // links. paths is what the emitted list must hold.
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("the real folder onto itself reached through the link")
            << "REAL/f1" << QStringList{};
        QTest::newRow("the real open folder onto its subfolder") << "REAL" << QStringList{};
        QTest::newRow("a link to the open folder moves as a link")
            << "OUT/back" << QStringList{"OUT/back"};
    }
    void dropThroughLinks()
    {
        QFETCH(QString, dropped);
        QFETCH(QStringList, paths);

        ScopedSettings settings;
        QTemporaryDir real;
        QTemporaryDir out;
        QVERIFY(makeFolder(real.path(), {"f", "f1", "g"}, kFiveFiles));
        const QString link = out.path() + "/open";
        // Two links point at the real folder: "open" is the one the model opens, and "back" is
        // only ever dropped.
        QVERIFY(QFile::link(real.path(), link));
        QVERIFY(QFile::link(real.path(), out.path() + "/back"));
        Rig rig(link, true);
        // The model keeps the link path it was opened with rather than the real folder's path.
        QVERIFY(rig.model->directoryPath().endsWith("/open"));
        auto expand = [&](QString text) {
            return text.replace("REAL", real.path()).replace("OUT", out.path());
        };

        QMimeData data;
        // Every row drops onto f1, which is position 1 with folders shown.
        data.setUrls({QUrl::fromLocalFile(expand(dropped))});
        QSignalSpy droppedInto(&rig.presenter, &DirectoryPresenter::droppedInto);
        emit rig.view->droppedInto(&data, nullptr, rig.viewIndexOf("f1"));
        // The signal fires even when every dropped path is left out, so the list may be empty.
        QCOMPARE(droppedInto.count(), 1);
        QStringList expected;
        for (const QString &path : paths)
            expected << expand(path);
        QCOMPARE(droppedInto.first().at(0).toStringList(), expected);
        // The destination keeps the link-based path of the open folder.
        QCOMPARE(droppedInto.first().at(1).toString(), rig.path("f1"));
    }

    // The size passed in is the view's thumbnail size times the device pixel ratio, truncated.
    void thumbnailSizeChoice_data()
    {
        // kind is the DocumentKind as an int, and chosen is the size the presenter must pick for
        // the truncated product.
        QTest::addColumn<int>("viewSize");
        QTest::addColumn<double>("devicePixelRatio");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("chosen");
        // For stills and animations, requests up to 300 give 200 and larger ones give 400 in these
        // rows. Videos and PDF documents give 400 even at 240.
        QTest::newRow("240 still") << 240 << 1.0 << int(DocumentKind::StillImage) << 200;
        QTest::newRow("240 video") << 240 << 1.0 << int(DocumentKind::VideoFile) << 400;
        QTest::newRow("240 pdf") << 240 << 1.0 << int(DocumentKind::PdfDocument) << 400;
        QTest::newRow("240 animation") << 240 << 1.0 << int(DocumentKind::AnimatedImage) << 200;
        QTest::newRow("320 still") << 320 << 1.0 << int(DocumentKind::StillImage) << 400;
        QTest::newRow("300 still") << 300 << 1.0 << int(DocumentKind::StillImage) << 200;
        // 150 × 2.0 = 300 picks 200, while 160 × 2.0 = 320 picks 400.
        QTest::newRow("150 at 2.0 still") << 150 << 2.0 << int(DocumentKind::StillImage) << 200;
        QTest::newRow("160 at 2.0 still") << 160 << 2.0 << int(DocumentKind::StillImage) << 400;
        QTest::newRow("200 at 1.5 still") << 200 << 1.5 << int(DocumentKind::StillImage) << 200;
        // 201 × 1.5 = 301.5 truncates to 301, just past 300, so 400. 200 × 1.5 = 300 above stays
        // at 200.
        QTest::newRow("201 at 1.5 still") << 201 << 1.5 << int(DocumentKind::StillImage) << 400;
        QTest::newRow("100 at 1.25 pdf") << 100 << 1.25 << int(DocumentKind::PdfDocument) << 400;
        // An unknown kind is treated like a still at this size: 100 gives 200.
        QTest::newRow("100 unknown kind") << 100 << 1.0 << int(DocumentKind::None) << 200;
    }
    void thumbnailSizeChoice()
    {
        QFETCH(int, viewSize);
        QFETCH(double, devicePixelRatio);
        QFETCH(int, kind);
        QFETCH(int, chosen);
        // static_cast to int drops the fraction, matching the truncation the rows assume.
        const int requested = static_cast<int>(viewSize * devicePixelRatio);
        QCOMPARE(DirectoryPresenter::thumbnailSizeFor(requested, DocumentKind(kind)), chosen);
    }

    // The presenter asks by the view's size alone; the thumbnail maker finds the file's kind
    // itself and takes videos and PDF documents to their fixed size.
    void thumbnailSizeAskedOfTheMaker_data()
    {
        // made is the thumbnail size the maker must produce for a view asking at requested.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("made");
        QTest::newRow("240") << "big.png" << 240 << 200;
        QTest::newRow("320") << "big.png" << 320 << 400;
        QTest::newRow("240 pdf") << "page.pdf" << 240 << 400;
    }
    void thumbnailSizeAskedOfTheMaker()
    {
        QFETCH(QString, name);
        QFETCH(int, requested);
        QFETCH(int, made);
        ScopedSettings settings;
        QTemporaryDir root;
        // makeFolder with no entries only confirms the temporary root. The single file is written
        // below.
        QVERIFY(makeFolder(root.path(), {}, {}));
        if (name.endsWith(".pdf")) {
            // A one-page PDF built from three objects, enough for the maker to recognise a PDF
            // document and render it.
            QVERIFY(Fixtures::writeFile(root.filePath(name), Fixtures::pdfFromObjects({
                                                                 "<< /Type /Catalog /Pages 2 0 R >>",
                                                                 "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                                                 "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] >>",
                                                             })));
        } else {
            // A 600 by 450 picture, larger than either thumbnail size, so the size chosen is
            // visible in the result.
            QVERIFY(writePicture(root.filePath(name), 600, 450));
        }
        Rig rig(root.path(), false);
        // With folders hidden, position 0 is the only file, asked for at the given view size.
        rig.view->setRequestSize(requested);
        rig.view->requestThumbnails({0});
        QTRY_VERIFY(rig.view->thumbnailAt(0));
        QCOMPARE(rig.view->thumbnailAt(0)->size(), made);
        // A non-null pixmap shows the thumbnail was actually drawn, not just sized.
        QVERIFY(!rig.view->thumbnailAt(0)->pixmap()->isNull());
    }

    // A reload of a modified file makes its thumbnail afresh and rewrites the disk cache; an
    // ordinary request takes the cached one.
    void reloadBypassesTheDiskCache()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), {}, {}));
        QVERIFY(writePicture(root.filePath("big.png"), 600, 450));
        Rig rig(root.path(), false);
        // The cache folder comes from the scoped settings.
        const QDir cache(settings->thumbnailCacheDir());
        auto cachedFiles = [&] { return cache.entryInfoList(QDir::Files); };
        // Counts deliveries to position 0. The log is never cleared here, so the count grows 1, 2,
        // 3.
        auto deliveries = [&] { return rig.view->log().count("setThumbnail 0"); };
        // A fixed modification time far in the past, used as a marker.
        const QDateTime old(QDate(2001, 1, 1), QTime(12, 0));
        auto cacheFileTime = [&] {
            // value(0) gives an empty QFileInfo when the cache holds no file, instead of failing.
            return cachedFiles().value(0).fileTime(QFileDevice::FileModificationTime);
        };

        // The first request makes the thumbnail and writes exactly one cache file.
        rig.view->requestThumbnails({0});
        QTRY_COMPARE(deliveries(), 1);
        QCOMPARE(cachedFiles().size(), 1);
        QFile cached(cachedFiles().first().absoluteFilePath());
        // Back-dating the cache file makes any later rewrite show up as a newer modification time.
        QVERIFY(cached.open(QIODevice::ReadWrite));
        QVERIFY(cached.setFileTime(old, QFileDevice::FileModificationTime));
        cached.close();

        // A second ordinary request must be served from the cache, leaving the marker time as it
        // was.
        rig.view->requestThumbnails({0});
        QTRY_COMPARE(deliveries(), 2);
        QCOMPARE(cacheFileTime(), old);

        // A modification signal makes the thumbnail afresh, so a third delivery arrives and the
        // cache file is newer than the marker.
        emit rig.model->fileModified(rig.path("big.png"));
        QTRY_COMPARE(deliveries(), 3);
        QVERIFY(cacheFileTime() > old);
    }

    void thumbnailsForItemsInView()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), true);
        rig.view->setRequestSize(200);
        // Positions 99 and -1 are outside the eight items and are skipped, so only 4, 0 and 3
        // yield thumbnails: three in all.
        rig.view->requestThumbnails({4, 0, 99, -1, 3});
        // Folders are drawn at once, files come from the thumbnail maker's pool.
        QCOMPARE(rig.view->log(), QStringList{"setThumbnail 0"});
        // Files a.png at 3 and b.png at 4 arrive later, through the pool.
        QTRY_COMPARE(rig.view->thumbnailCount(), 3);
        QCOMPARE(rig.view->thumbnailAt(0)->name(), QString("f1"));
        QCOMPARE(rig.view->thumbnailAt(3)->name(), QString("a.png"));
        QCOMPARE(rig.view->thumbnailAt(4)->name(), QString("b.png"));
    }

    void thumbnailLandsWhereItsFileIsNow()
    {
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), true);
        // 0.png sorts first, so every file moves up one: b.png goes from position 4 to 5.
        QVERIFY(writePicture(rig.path("0.png")));
        QVERIFY(rig.model->addFile(rig.path("0.png")));
        // Clears the insertion from the log so only thumbnail deliveries remain.
        rig.view->takeLog();

        // Calls the presenter's onThumbnailReady slot by name with a ready-made thumbnail,
        // skipping the maker. DirectConnection runs it before invokeMethod returns.
        auto deliver = [&](const QString &path) {
            auto thumbnail =
                std::make_shared<Thumbnail>(QFileInfo(path).fileName(), "8x8", 200, std::make_shared<QPixmap>(8, 8));
            QVERIFY(QMetaObject::invokeMethod(&rig.presenter, "onThumbnailReady", Qt::DirectConnection,
                                              Q_ARG(std::shared_ptr<Thumbnail>, thumbnail), Q_ARG(QString, path)));
        };
        deliver(rig.path("b.png")); // asked for at 4, now at 5
        // A path the model does not list has no position, so its thumbnail is dropped.
        deliver(rig.path("gone.png"));
        // Only b.png's thumbnail lands, at its current position 5 rather than at 4, where it was
        // asked for.
        QCOMPARE(rig.view->log(), QStringList{"setThumbnail 5"});
    }

    void folderThumbnail_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QSize>("pixels");
        // At sizes 200 and 120 the folder picture is four fifths of the size: 160 and 96 pixels.
        QTest::newRow("200") << 200 << QSize(160, 160);
        QTest::newRow("120") << 120 << QSize(96, 96);
        // Below the picture's own size the picture is still drawn once, not as an empty pixmap.
        QTest::newRow("20") << 20 << QSize(32, 32);
    }
    void folderThumbnail()
    {
        QFETCH(int, size);
        QFETCH(QSize, pixels);
        ScopedSettings settings;
        QTemporaryDir root;
        QVERIFY(makeFolder(root.path(), kThreeDirs, kFiveFiles));
        Rig rig(root.path(), true);
        rig.view->setRequestSize(size);
        rig.view->requestThumbnails({1});
        // Read without waiting, since folder thumbnails are set while the request is handled.
        const std::shared_ptr<Thumbnail> thumbnail = rig.view->thumbnailAt(1);
        QVERIFY(thumbnail);
        QCOMPARE(thumbnail->name(), QString("f2"));
        QCOMPARE(thumbnail->label(), QString("Folder"));
        QCOMPARE(thumbnail->size(), size);
        QCOMPARE(thumbnail->pixmap()->size(), pixels);
        // The pixmap is drawn at its pixel size, with a device pixel ratio of 1.0.
        QCOMPARE(thumbnail->pixmap()->devicePixelRatio(), 1.0);

        // Drawn in the colour scheme's icon colour.
        const QImage image = thumbnail->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor icons = settings->colorScheme().icons;
        int opaque = 0;
        // Every fully opaque pixel must match the scheme's icon colour. Partly transparent edge
        // pixels are skipped because their colour is blended.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() != 255)
                    continue;
                ++opaque;
                QCOMPARE(colour.rgb(), icons.rgb());
            }
        }
        // At least one opaque pixel proves the picture is not blank.
        QVERIFY(opaque > 0);
    }
};

// The class declares Q_OBJECT inside this .cpp file, so the moc output for it is included right
// after this line.
LUMENO_TEST(DirectoryPresenterTest)
#include "directorypresentertest.moc"
