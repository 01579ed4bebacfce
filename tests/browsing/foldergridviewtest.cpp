/*
 * Tests FolderGridView, a grid of thumbnail cells: keyboard navigation and selection, Return and
 * Ctrl shortcuts, zoom limits and labels. It also covers drag marks and drop reports, pointer
 * hover, resizes while hidden, teardown of a large grid, and a drop routed through a real
 * DirectoryPresenter. Most tests start from tenInRowsOfFour, where ten 140-pixel cells in a
 * 600-pixel-wide view make four columns, so rows hold items 0–3, 4–7 and 8–9. Input arrives as
 * synthetic events sent straight to the view or its viewport, and results are read back from the
 * selection, the flow layout and the emitted signals. One ScopedSettings lives for the whole test
 * case, created in initTestCase and dropped in cleanupTestCase.
 */
#include "browsing/flowlayout.h"
#include "browsing/foldergridview.h"
#include "browsing/thumbnailwidget.h"
#include "browsingtestsupport.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/directorypresenter.h"
#include "widgets/parentowneddeleter.h"

#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeLine>
#include <QUrl>

#include <memory>

namespace {

// Ten items in rows of four: a 600 x 600 grid of 140-pixel cells without a scroll bar.
std::unique_ptr<FolderGridView> tenInRowsOfFour()
{
    auto grid = std::make_unique<FolderGridView>();
    grid->resize(600, 600);
    // Shown before populating, since a hidden grid ignores resizes and would not lay the cells out
    // for the 600-pixel width.
    grid->show();
    grid->populate(10);
    return grid;
}

// Maps a cell's centre from scene to viewport coordinates, the coordinates the mouse and drag
// events sent to the viewport use.
QPoint cellCentre(const ThumbnailView &view, int position)
{
    return view.mapFromScene(view.thumbnailWidget(position)->sceneBoundingRect().center());
}

// A drag that enters the view and drops at once; the application delivers a drop only to the
// widget that took the drag's entry.
void dropAt(FolderGridView &grid, QPoint at, QMimeData &data)
{
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &enter);
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &drop);
}

// The xkb keycode of the key A, as X11 delivers it.
constexpr quint32 kKeyA = 38;
constexpr quint32 kKeyO = 32;

} // namespace

class FolderGridViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase()
    {
        m_settings = std::make_unique<ScopedSettings>();
        // Registers const QMimeData * as a metatype so signal spies can store arguments of that
        // type.
        qRegisterMetaType<const QMimeData *>();
    }
    void cleanupTestCase() { m_settings.reset(); }

    // Keys pressed in turn from a current item; "S" before a key holds Shift for it (Shift
    // going down first, as on a keyboard).
    void navigation_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("selection");
        // -1 means no column is remembered.
        QTest::addColumn<int>("remembered");

        // Below 7 the short last row has nothing in column 3, so Down goes to the last item, 9,
        // and remembers column 3 for a later Up.
        QTest::newRow("Down into the short row remembers the column")
            << 7 << QStringList{"Down"} << QList<int>{9} << 3;
        QTest::newRow("Up then returns to that column") << 7 << QStringList{"Down", "Up"} << QList<int>{7} << -1;
        QTest::newRow("Down within a column") << 1 << QStringList{"Down"} << QList<int>{5} << -1;
        // 6 is in column 2 and the last row holds only 8 and 9, so Down goes to 9 and remembers
        // column 2.
        QTest::newRow("Down from 6 lands on the last item") << 6 << QStringList{"Down"} << QList<int>{9} << 2;
        QTest::newRow("Down in the last row does nothing") << 8 << QStringList{"Down"} << QList<int>{8} << -1;
        QTest::newRow("Up") << 5 << QStringList{"Up"} << QList<int>{1} << -1;
        QTest::newRow("Up in the first row does nothing") << 2 << QStringList{"Up"} << QList<int>{2} << -1;
        QTest::newRow("Left") << 5 << QStringList{"Left"} << QList<int>{4} << -1;
        QTest::newRow("Left on the first does nothing") << 0 << QStringList{"Left"} << QList<int>{0} << -1;
        QTest::newRow("Right") << 5 << QStringList{"Right"} << QList<int>{6} << -1;
        QTest::newRow("Right on the last does nothing") << 9 << QStringList{"Right"} << QList<int>{9} << -1;
        QTest::newRow("Home clears the remembered column")
            << 7 << QStringList{"Down", "Home"} << QList<int>{0} << -1;
        QTest::newRow("End") << 3 << QStringList{"End"} << QList<int>{9} << -1;
        // 9 is in column 1 like 1, so reaching it needs no remembered column.
        QTest::newRow("Page Down from 1 stays in the column") << 1 << QStringList{"PageDown"} << QList<int>{9} << -1;
        QTest::newRow("Page Down from 7 remembers") << 7 << QStringList{"PageDown"} << QList<int>{9} << 3;
        QTest::newRow("Page Up returns to the remembered column")
            << 7 << QStringList{"PageDown", "PageUp"} << QList<int>{3} << -1;
        QTest::newRow("Page Up from 9") << 9 << QStringList{"PageUp"} << QList<int>{1} << -1;
        // Shift+Down from 2 moves to 6 and selects the whole range in index order.
        QTest::newRow("Shift+Down extends from the anchor")
            << 2 << QStringList{"SDown"} << QList<int>{2, 3, 4, 5, 6} << -1;
        QTest::newRow("Shift+Right twice") << 4 << QStringList{"SRight", "SRight"} << QList<int>{4, 5, 6} << -1;
        // The range is listed from the anchor back to 0, so the selection order follows the
        // direction of the extension.
        QTest::newRow("Shift+Home") << 2 << QStringList{"SHome"} << QList<int>{2, 1, 0} << -1;
    }
    void navigation()
    {
        QFETCH(int, current);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, selection);
        QFETCH(int, remembered);

        const QHash<QString, int> names{{"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},
                                        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},
                                        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
        auto grid = tenInRowsOfFour();
        QCOMPARE(grid->flowLayout()->columnCount(), 4);
        grid->select(current);
        for (QString key : keys) {
            // A leading 'S' marks a shifted key; it is stripped before the name is looked up.
            const bool shift = key.startsWith('S');
            if (shift) {
                key.remove(0, 1);
                // Shift goes down as its own key event first and comes up after, as a keyboard
                // delivers it.
                BrowsingTest::key(grid.get(), Qt::Key_Shift, Qt::ShiftModifier);
            }
            BrowsingTest::key(grid.get(), names.value(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
            if (shift)
                BrowsingTest::keyRelease(grid.get(), Qt::Key_Shift);
        }
        QCOMPARE(grid->selection(), selection);
        QCOMPARE(grid->rememberedColumn(), remembered);
        // Stops any scroll animation the keys started before the grid is destroyed at the end of
        // the test.
        if (grid->scrollTimeLine())
            grid->scrollTimeLine()->stop();
    }

    void returnOpensAndCtrlShortcuts()
    {
        auto grid = tenInRowsOfFour();
        QSignalSpy activated(grid.get(), &ThumbnailView::itemActivated);
        // Return with an empty selection still emits itemActivated, with -1; Enter then activates
        // the selected item 3.
        grid->select(QList<int>{});
        BrowsingTest::key(grid.get(), Qt::Key_Return);
        grid->select(3);
        BrowsingTest::key(grid.get(), Qt::Key_Enter);
        QCOMPARE(activated.count(), 2);
        QCOMPARE(activated.at(0).at(0).toInt(), -1);
        QCOMPARE(activated.at(1).at(0).toInt(), 3);

        BrowsingTest::key(grid.get(), Qt::Key_A, Qt::ControlModifier, kKeyA);
        // Every item becomes selected: those not yet selected in index order, then the item that
        // was already selected, 3, last.
        QCOMPARE(grid->selection(), (QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 3}));

        // Other Ctrl shortcuts reach the action manager.
        QSignalSpy open(ActionManager::init(), &ActionManager::open);
        BrowsingTest::key(grid.get(), Qt::Key_O, Qt::ControlModifier, kKeyO);
        QCOMPARE(open.count(), 1);
    }

    // The thumbnail size stays between 100 and 200; every change is announced, also one that
    // changes nothing.
    void zoom_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("size");
        QTest::newRow("above the largest") << 120 << "set250" << 200;
        QTest::newRow("below the smallest") << 120 << "set50" << 100;
        QTest::newRow("zoom in") << 120 << "in" << 130;
        QTest::newRow("zoom in at the largest") << 200 << "in" << 200;
        QTest::newRow("zoom out at the smallest") << 100 << "out" << 100;
        QTest::newRow("Ctrl+wheel up") << 120 << "wheelUp" << 130;
        QTest::newRow("Ctrl+wheel with pixel delta -3 and no angle") << 120 << "pixelDown" << 110;
    }
    // Sizes step by 10 and are clamped to 100..200, and every call emits thumbnailSizeChanged
    // exactly once with the resulting size, even when the size is already at a limit.
    void zoom()
    {
        QFETCH(int, start);
        QFETCH(QString, operation);
        QFETCH(int, size);
        auto grid = tenInRowsOfFour();
        grid->setThumbnailSize(start);
        // The spy starts after the starting size is set, so that change is not counted.
        QSignalSpy changed(grid.get(), &FolderGridView::thumbnailSizeChanged);
        auto wheel = [&](QPoint pixel, QPoint angle) {
            QWheelEvent event(QPointF(5, 5), QPointF(5, 5), pixel, angle, Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &event);
        };
        if (operation == "set250")
            grid->setThumbnailSize(250);
        else if (operation == "set50")
            grid->setThumbnailSize(50);
        else if (operation == "in")
            grid->zoomIn();
        else if (operation == "out")
            grid->zoomOut();
        else if (operation == "wheelUp")
            wheel(QPoint(), QPoint(0, 120));
        else if (operation == "pixelDown")
            wheel(QPoint(0, -3), QPoint());
        // A pixel delta of -3 with no angle delta still zooms out by a full step, 120 to 110, and
        // a 120 angle delta zooms in by one step.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), size);
        QCOMPARE(grid->thumbnailSize(), size);
        QCOMPARE(grid->thumbnailWidget(0)->thumbnailSize(), size);
        // A cell is 20 pixels wider than its thumbnail, e.g. 130 gives 150.
        QCOMPARE(grid->thumbnailWidget(0)->boundingRect().width(), qreal(size + 20));
    }

    void labelsFollowTheMode()
    {
        // Labels follow the grid's mode for existing cells and for a cell added afterwards; a
        // labelled cell is taller than 140, and turning labels off brings it back to 140.
        auto grid = tenInRowsOfFour();
        grid->setShowLabels(true);
        QVERIFY(grid->thumbnailWidget(0)->drawsLabel());
        grid->addItem();
        QVERIFY(grid->thumbnailWidget(10)->drawsLabel());
        QVERIFY(grid->thumbnailWidget(0)->boundingRect().height() > 140);
        grid->setShowLabels(false);
        QCOMPARE(grid->thumbnailWidget(10)->boundingRect().height(), qreal(140));
    }

    // Drag marks follow the pointer; drops report the cell under the drop point, or -1.
    void dragAndDrop()
    {
        auto grid = tenInRowsOfFour();
        // The receiver marks what it accepts, as the presenter does for folder items.
        connect(grid.get(), &ThumbnailView::draggedOver, grid.get(), [&](int index) { grid->setDragHover(index); });
        QSignalSpy over(grid.get(), &ThumbnailView::draggedOver);
        QSignalSpy dropped(grid.get(), &ThumbnailView::droppedInto);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/tmp/x.png")});
        auto move = [&](QPoint at) {
            QDragMoveEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &event);
            QVERIFY(event.isAccepted());
        };
        QDragEnterEvent enter(cellCentre(*grid, 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        move(cellCentre(*grid, 3));
        QVERIFY(grid->thumbnailWidget(3)->isDropHovered());
        move(cellCentre(*grid, 5));
        QVERIFY(!grid->thumbnailWidget(3)->isDropHovered());
        QVERIFY(grid->thumbnailWidget(5)->isDropHovered());
        // Two moves give two draggedOver signals, the last with index 5.
        QCOMPARE(over.count(), 2);
        QCOMPARE(over.last().at(0).toInt(), 5);

        QDropEvent drop(cellCentre(*grid, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &drop);
        // The drop clears the mark on the cell it landed on.
        QVERIFY(!grid->thumbnailWidget(5)->isDropHovered());
        QCOMPARE(dropped.count(), 1);
        // Argument 2 of droppedInto is the cell index under the drop point.
        QCOMPARE(dropped.first().at(2).toInt(), 5);
        QVERIFY(dropped.first().at(1).value<QObject *>() == nullptr);

        // The rows end at y = 420, so (595, 595) lies below every cell and itemAt gives -1.
        const QPoint empty(595, 595);
        QCOMPARE(grid->itemAt(empty), -1);
        dropAt(*grid, empty, data);
        QCOMPARE(dropped.count(), 2);
        QCOMPARE(dropped.last().at(2).toInt(), -1);

        // Entering again and then leaving must clear the mark set by the move in between.
        QApplication::sendEvent(grid->viewport(), &enter);
        move(cellCentre(*grid, 2));
        QVERIFY(grid->thumbnailWidget(2)->isDropHovered());
        QDragLeaveEvent leave;
        QApplication::sendEvent(grid->viewport(), &leave);
        QVERIFY(!grid->thumbnailWidget(2)->isDropHovered());
    }

    void hiddenGridIgnoresResizes()
    {
        // Resizing to 300 while hidden leaves the layout at 4 columns; once shown, 320 fits two
        // 140-pixel cells.
        auto grid = tenInRowsOfFour();
        grid->hide();
        grid->resize(300, 600);
        QCOMPARE(grid->flowLayout()->columnCount(), 4);
        grid->show();
        grid->resize(320, 600);
        QCOMPARE(grid->flowLayout()->columnCount(), 2);
    }

    // The pointer marks the cell under it, and only that one: moving on unmarks it.
    void pointerMarksTheCellUnderIt()
    {
        auto grid = tenInRowsOfFour();
        QWidget *viewport = grid->viewport();
        WidgetInput::move(viewport, cellCentre(*grid, 1), Qt::NoButton);
        QVERIFY(grid->thumbnailWidget(1)->isHovered());
        WidgetInput::move(viewport, cellCentre(*grid, 6), Qt::NoButton);
        QVERIFY(!grid->thumbnailWidget(1)->isHovered());
        QVERIFY(grid->thumbnailWidget(6)->isHovered());
        for (int i = 0; i < grid->itemCount(); ++i)
            QCOMPARE(grid->thumbnailWidget(i)->isHovered(), i == 6);
        // Below the last row nothing is marked.
        WidgetInput::move(viewport, QPoint(300, 590), Qt::NoButton);
        QVERIFY(!grid->thumbnailWidget(6)->isHovered());
    }

    // A large grid goes away whole: its cells and its layout, with nothing left behind that
    // points at freed memory (the address sanitizer checks).
    void largeGridDestroyedCleanly()
    {
        // The window owns the grid, so the grid goes away with the window at the end of the test.
        QWidget window;
        auto *grid = new FolderGridView(&window);
        grid->resize(800, 600);
        window.show();
        grid->populate(1000);
        grid->select(QList<int>{3, 500, 999});
        grid->setThumbnail(0, BrowsingTest::thumbnail(200, 200, 150));
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
        // Removing one item and inserting one leaves the count at 1000.
        grid->removeItem(10);
        grid->insertItem(20);
        QCOMPARE(grid->itemCount(), 1000);
        QPointer<FolderGridView> alive(grid);
        // The presenter shares the view without owning it; the window does.
        {
            DirectoryPresenter presenter;
            presenter.setView(std::shared_ptr<IDirectoryView>(parentOwned(grid)));
        }
        // Leaving the block dropped the presenter and its shared pointer without deleting the
        // grid.
        QVERIFY(alive);
        // The grid keeps working after the presenter is gone: it is repopulated smaller and larger
        // and switched to labels before the window destroys it.
        grid->populate(500);
        grid->populate(1000);
        grid->setShowLabels(true);
    }

    // With a real presenter and folder, a drop of the grid's own items on a folder item comes
    // out as the presenter's signal only: nothing is moved by the view.
    void dropOnAFolderItemLeavesThroughTheSignal()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("sub"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(root.path() + "/a.png"));

        QWidget window;
        auto *grid = new FolderGridView(&window);
        grid->resize(600, 400);
        window.show();
        auto model = std::make_shared<DirectoryModel>();
        model->openDirectory(root.path());
        DirectoryPresenter presenter;
        presenter.setModel(model);
        // With folders shown, the directory yields two items, the folder sub at position 0 and
        // a.png, which the drop on cell 0 relies on.
        presenter.setShowDirs(true);
        presenter.setView(std::shared_ptr<IDirectoryView>(parentOwned(grid)));
        QCOMPARE(grid->itemCount(), 2);
        // Selecting a.png makes the dropped file one of the grid's own items.
        grid->select(1);
        QSignalSpy moves(&presenter, &DirectoryPresenter::droppedInto);

        QMimeData data;
        // The web link is left out, so only the local file reaches the request.
        data.setUrls({QUrl::fromLocalFile(root.path() + "/a.png"), QUrl("https://example.org/b.png")});
        dropAt(*grid, cellCentre(*grid, 0), data);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().at(0).toStringList(), QStringList{model->directoryPath() + "/a.png"});
        QCOMPARE(moves.first().at(1).toString(), model->directoryPath() + "/sub");
        // The file is still in place and absent from sub: the view and presenter only emit the
        // request.
        QVERIFY(QFile::exists(root.path() + "/a.png"));
        QVERIFY(!QFile::exists(root.path() + "/sub/a.png"));
    }
};

LUMENO_TEST(FolderGridViewTest)
#include "foldergridviewtest.moc"
