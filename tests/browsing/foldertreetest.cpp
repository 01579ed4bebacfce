/*
 * Checks the folder tree and its file system model over a temporary folder on disk. TreeFixture
 * makes the folders and a file, limits the model to folders, and points the tree at the folder's
 * root index. The model fills rows later, so each test waits with QTRY_COMPARE until both root
 * folders are listed before it acts. dropAt sends a drag-enter and then a drop to the tree's
 * viewport. The results are read from the droppedIn signal and from the disk, which must stay as
 * it was.
 */
#include "browsing/filesystemmodelcustom.h"
#include "browsing/treeviewcustom.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// A tree over a temporary folder holding "photos", "photos/inner", "empty" and one file, with
// the folders loaded and laid out.
struct TreeFixture {
    // Members are destroyed in reverse order, so the tree goes first, then the model it shows, and
    // the folder on disk goes last.
    QTemporaryDir dir;
    FileSystemModelCustom model;
    TreeViewCustom tree;
    QModelIndex rootIndex;

    // Returns false as soon as a folder or the file cannot be created, and the test then fails at
    // QVERIFY. The filter is set before the root path, so the first listing already leaves out
    // files.
    bool make()
    {
        QDir root(dir.path());
        if (!root.mkpath("photos/inner") || !root.mkpath("empty"))
            return false;
        QFile file(root.filePath("a.jpg"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.close();
        // The file a.jpg exists on disk only as something to drop. This filter keeps it, ".", and
        // ".." out of the rows.
        model.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        tree.setModel(&model);
        // setRootPath starts the listing and returns at once. Row counts under this index reach 2
        // only later.
        rootIndex = model.setRootPath(dir.path());
        tree.setRootIndex(rootIndex);
        // The fixed 300 by 400 size gives rows real visual rects. It also leaves a point such as
        // (20, 390) below the last row.
        tree.resize(300, 400);
        return true;
    }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QModelIndex index(const QString &name) const { return model.index(path(name)); }
};

// The drag offers the given action together with CopyAction. Rows pass Move by default.
void dropAt(TreeViewCustom &tree, QPoint pos, const QList<QUrl> &urls, Qt::DropAction action = Qt::MoveAction)
{
    QMimeData data;
    data.setUrls(urls);
    // The application delivers a drop only where the drag entered first.
    QDragEnterEvent enter(pos, action | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &enter);
    QDropEvent drop(QPointF(pos), action | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &drop);
}

} // namespace

class FolderTreeTest : public QObject
{
    Q_OBJECT

private slots:
    // The invisible root reports no flags. A folder row can be selected and take drops, but it is
    // neither drag-enabled nor editable.
    void itemsTakeDropsButCannotBeDraggedOrEdited()
    {
        TreeFixture f;
        QVERIFY(f.make());
        QTRY_COMPARE(f.model.rowCount(f.rootIndex), 2);
        QCOMPARE(f.model.flags(QModelIndex()), Qt::NoItemFlags);
        QCOMPARE(f.model.flags(f.index("photos")),
                 Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
        // Folders only: the file, "." and ".." are not listed.
        QStringList names;
        for (int row = 0; row < f.model.rowCount(f.rootIndex); ++row)
            names << f.model.index(row, 0, f.rootIndex).data().toString();
        names.sort();
        // Sorting first makes the comparison independent of the order in which the model lists
        // rows.
        QCOMPARE(names, (QStringList{"empty", "photos"}));
    }

    // However it is asked, the model itself moves, copies or links nothing.
    void modelNeverMovesFilesItself_data()
    {
        // One row per drop action, so each is shown to be refused.
        QTest::addColumn<Qt::DropAction>("action");
        QTest::newRow("move") << Qt::MoveAction;
        QTest::newRow("copy") << Qt::CopyAction;
        QTest::newRow("link") << Qt::LinkAction;
    }

    void modelNeverMovesFilesItself()
    {
        QFETCH(Qt::DropAction, action);
        TreeFixture f;
        QVERIFY(f.make());
        QTRY_COMPARE(f.model.rowCount(f.rootIndex), 2);
        QVERIFY(f.model.isReadOnly());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(f.path("a.jpg"))});
        // Row and column -1 mean a drop onto the "empty" item itself rather than between its
        // children.
        QVERIFY(!f.model.dropMimeData(&data, action, -1, -1, f.index("empty")));
        QVERIFY(QFile::exists(f.path("a.jpg")));
        QVERIFY(QDir(f.path("empty")).isEmpty());
        // No rename through the tree either.
        QVERIFY(!f.model.setData(f.index("photos"), "renamed", Qt::EditRole));
        QVERIFY(QFileInfo(f.path("photos")).isDir());
    }

    void dropOnAFolderAsksForAMoveThere_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("target");
        // A URL containing "://" is used as given, and every other name is taken as a local file
        // in the temporary folder.
        QTest::addColumn<QStringList>("requested"); // empty: no request
        QTest::newRow("file on a folder") << QStringList{"a.jpg"} << "empty" << QStringList{"a.jpg"};
        QTest::newRow("web link left out") << QStringList{"https://example.org/b.jpg", "a.jpg"} << "empty"
                                           << QStringList{"a.jpg"};
        QTest::newRow("only a web link") << QStringList{"https://example.org/b.jpg"} << "empty"
                                         << QStringList{};
        QTest::newRow("folder on itself") << QStringList{"photos"} << "photos" << QStringList{};
        // The file alone would be accepted, but "photos" would go into its own child
        // "photos/inner". So the whole drop is refused, not only that folder.
        QTest::newRow("folder with a file on its child")
            << QStringList{"a.jpg", "photos"} << "photos/inner" << QStringList{};
        QTest::newRow("folder on a sibling") << QStringList{"photos"} << "empty" << QStringList{"photos"};
    }

    void dropOnAFolderAsksForAMoveThere()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, target);
        QFETCH(QStringList, requested);
        TreeFixture f;
        QVERIFY(f.make());
        QTRY_COMPARE(f.model.rowCount(f.rootIndex), 2);
        const QModelIndex targetIndex = f.index(target);
        // "photos/inner" gets a row only once "photos" has been listed and expanded. Without that,
        // its visualRect would be invalid.
        f.model.fetchMore(f.index("photos"));
        QTRY_COMPARE(f.model.rowCount(f.index("photos")), 1);
        f.tree.expand(f.index("photos"));
        const QRect rect = f.tree.visualRect(targetIndex);
        QVERIFY(rect.isValid());

        QList<QUrl> urls;
        for (const QString &name : dropped)
            urls << (name.contains(QLatin1String("://")) ? QUrl(name) : QUrl::fromLocalFile(f.path(name)));
        QSignalSpy moves(&f.tree, &TreeViewCustom::droppedIn);
        dropAt(f.tree, rect.center(), urls);

        if (requested.isEmpty()) {
            QCOMPARE(moves.count(), 0);
        } else {
            QCOMPARE(moves.count(), 1);
            QStringList expected;
            for (const QString &name : requested)
                expected << f.path(name);
            // The first signal argument holds local paths in the order dropped, with web links
            // removed. The second is the target's model index.
            QCOMPARE(moves.first().at(0).toStringList(), expected);
            QCOMPARE(moves.first().at(1).value<QModelIndex>(), targetIndex);
        }
        // Whatever the tree signals, the files must stay in place, because moving is left to
        // whoever receives droppedIn.
        QVERIFY(QFile::exists(f.path("a.jpg")));
        QVERIFY(QFileInfo(f.path("photos/inner")).isDir());
    }

    void dropBelowTheLastRowDoesNothing()
    {
        TreeFixture f;
        QVERIFY(f.make());
        QTRY_COMPARE(f.model.rowCount(f.rootIndex), 2);
        QSignalSpy moves(&f.tree, &TreeViewCustom::droppedIn);
        // With only two rows in a 400-pixel-high tree, y = 390 hits no row. No target means no
        // request.
        dropAt(f.tree, QPoint(20, 390), {QUrl::fromLocalFile(f.path("a.jpg"))});
        QCOMPARE(moves.count(), 0);
        QVERIFY(QFile::exists(f.path("a.jpg")));
    }

    void returnOpensTheCurrentFolder_data()
    {
        QTest::addColumn<int>("key");
        // The native key code travels with each key into WidgetInput::key.
        QTest::addColumn<quint32>("keycode");
        QTest::addColumn<bool>("withCurrent");
        QTest::addColumn<int>("opened");
        QTest::newRow("Return") << int(Qt::Key_Return) << 36u << true << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 104u << true << 1;
        QTest::newRow("Return without current") << int(Qt::Key_Return) << 36u << false << 0;
        // Space is a negative case: a key other than Return or Enter must not open the current
        // folder.
        QTest::newRow("Space") << int(Qt::Key_Space) << 65u << true << 0;
    }

    void returnOpensTheCurrentFolder()
    {
        QFETCH(int, key);
        QFETCH(quint32, keycode);
        QFETCH(bool, withCurrent);
        QFETCH(int, opened);
        TreeFixture f;
        QVERIFY(f.make());
        QTRY_COMPARE(f.model.rowCount(f.rootIndex), 2);
        if (withCurrent)
            f.tree.setCurrentIndex(f.index("photos"));
        QSignalSpy clicked(&f.tree, &QTreeView::clicked);
        WidgetInput::key(&f.tree, key, Qt::NoModifier, keycode);
        // Opening is reported as the view's clicked signal, carrying the current index.
        QCOMPARE(clicked.count(), opened);
        if (opened)
            QCOMPARE(clicked.first().first().value<QModelIndex>(), f.index("photos"));
    }
};

LUMENO_TEST(FolderTreeTest)

#include "foldertreetest.moc"
