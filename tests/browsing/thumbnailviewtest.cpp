#include "browsing/foldergridview.h"
#include "browsing/thumbnailwidget.h"
#include "browsingtestsupport.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A shown grid of the given item count; thumbnail size 120, cells 140 x 140 without labels.
std::unique_ptr<FolderGridView> shownGrid(int count, QSize size = QSize(400, 300))
{
    auto grid = std::make_unique<FolderGridView>();
    grid->resize(size);
    grid->show();
    grid->populate(count);
    return grid;
}

QList<int> highlighted(const ThumbnailView &view)
{
    QList<int> positions;
    for (int i = 0; i < view.itemCount(); ++i) {
        if (view.thumbnailWidget(i)->isHighlighted())
            positions << i;
    }
    return positions;
}

QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QList<int> requestedIndexes(const QSignalSpy &spy, int at = 0)
{
    return spy.at(at).at(0).value<QList<int>>();
}

// The positions whose cells intersect the scene rectangle, in position order.
QList<int> cellsIn(const ThumbnailView &view, const QRectF &rect)
{
    QList<int> positions;
    for (int i = 0; i < view.itemCount(); ++i) {
        if (view.thumbnailWidget(i)->sceneBoundingRect().intersects(rect))
            positions << i;
    }
    return positions;
}

} // namespace

class ThumbnailViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    // Every selection change, in one table: the operation, its argument, the selection before
    // and after. The cells' highlight must follow the selection exactly.
    void selectionRules_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");

        QTest::newRow("list drops positions out of range") << "select" << -1 << QList<int>{5, 99, 2}
                                                           << QList<int>{5, 2};
        QTest::newRow("one position out of range selects the first") << "selectOne" << 99 << QList<int>{4}
                                                                     << QList<int>{0};
        QTest::newRow("range from the snapshot's last entry backwards")
            << "range" << 4 << QList<int>{2, 7} << QList<int>{2, 7, 6, 5, 4};
        QTest::newRow("range forwards takes over entries on the way")
            << "range" << 8 << QList<int>{5, 2} << QList<int>{2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("range onto the anchor is the snapshot") << "range" << 7 << QList<int>{2, 7}
                                                               << QList<int>{2, 7};
        QTest::newRow("Ctrl+A keeps the current item last") << "all" << -1 << QList<int>{3}
                                                            << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 3};
        QTest::newRow("Ctrl+A with the last item current") << "all" << -1 << QList<int>{9}
                                                           << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("Ctrl+A with nothing selected") << "all" << -1 << QList<int>{}
                                                      << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("insert before selected items moves them up") << "insert" << 3 << QList<int>{2, 5}
                                                                    << QList<int>{2, 6};
        QTest::newRow("insert at the selected item moves it up") << "insert" << 3 << QList<int>{3}
                                                                 << QList<int>{4};
        QTest::newRow("remove behind moves selected items down") << "remove" << 5 << QList<int>{2, 7}
                                                                 << QList<int>{2, 6};
        QTest::newRow("remove one of several selected") << "remove" << 2 << QList<int>{2, 7}
                                                        << QList<int>{6};
        QTest::newRow("remove the only selected selects its successor") << "remove" << 4 << QList<int>{4}
                                                                        << QList<int>{4};
        QTest::newRow("remove the only selected last item selects the new last")
            << "remove" << 9 << QList<int>{9} << QList<int>{8};
        QTest::newRow("remove out of range changes nothing") << "remove" << 10 << QList<int>{1}
                                                             << QList<int>{1};
        QTest::newRow("deselect one of several") << "deselect" << 2 << QList<int>{2, 7} << QList<int>{7};
        QTest::newRow("deselect the only selected keeps it") << "deselect" << 3 << QList<int>{3}
                                                             << QList<int>{3};
    }
    void selectionRules()
    {
        QFETCH(QString, operation);
        QFETCH(int, argument);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);

        auto grid = shownGrid(10);
        grid->select(before);
        // Shift going down takes the snapshot that a range starts from.
        BrowsingTest::key(grid.get(), Qt::Key_Shift, Qt::ShiftModifier);
        QSignalSpy changed(grid.get(), &ThumbnailView::selectionChanged);
        if (operation == "select")
            grid->select(before);
        else if (operation == "selectOne")
            grid->select(argument);
        else if (operation == "range")
            grid->selectRange(argument);
        else if (operation == "all")
            grid->selectAll();
        else if (operation == "insert")
            grid->insertItem(argument);
        else if (operation == "remove")
            grid->removeItem(argument);
        else if (operation == "deselect")
            grid->deselect(argument);
        QCOMPARE(grid->selection(), after);
        QCOMPARE(grid->lastSelected(), after.isEmpty() ? -1 : after.last());
        QCOMPARE(highlighted(*grid), sorted(after));
        if (operation == "deselect")
            QCOMPARE(changed.count(), 1);
    }

    void selectionOfAnEmptyView()
    {
        FolderGridView grid;
        QCOMPARE(grid.selection(), QList<int>{});
        grid.select(3);
        QCOMPARE(grid.selection(), QList<int>{});
        grid.setThumbnail(0, BrowsingTest::thumbnail(200, 10, 10));
        grid.focusOn(0);
        grid.reloadItem(0);
        grid.setDragHover(0);
        QCOMPARE(grid.itemCount(), 0);
    }

    // populate: a new count rebuilds, the same count resets the cells, a negative count keeps
    // them; the selection is cleared and the view goes back to its start every time.
    void populateRules_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("sameCells");
        QTest::addColumn<bool>("thumbnailsKept");
        QTest::newRow("none") << 0 << 0 << false << false;
        QTest::newRow("another count") << 50 << 50 << false << false;
        QTest::newRow("the same count") << 100 << 100 << true << false;
        QTest::newRow("negative") << -1 << 100 << true << true;
    }
    void populateRules()
    {
        QFETCH(int, count);
        QFETCH(int, cells);
        QFETCH(bool, sameCells);
        QFETCH(bool, thumbnailsKept);

        auto grid = shownGrid(100);
        ThumbnailWidget *first = grid->thumbnailWidget(0);
        grid->setThumbnail(0, BrowsingTest::thumbnail(200, 100, 80));
        grid->select(QList<int>{0, 1});
        grid->verticalScrollBar()->setValue(100);
        QVERIFY(grid->thumbnailWidget(0)->hasThumbnail());
        QSignalSpy requests(grid.get(), &ThumbnailView::thumbnailsRequested);

        grid->populate(count);
        QCOMPARE(grid->itemCount(), cells);
        QCOMPARE(grid->selection(), QList<int>{});
        QCOMPARE(highlighted(*grid), QList<int>{});
        QCOMPARE(grid->verticalScrollBar()->value(), 0);
        if (cells == 0) {
            QCOMPARE(requests.count(), 0);
            return;
        }
        QCOMPARE(grid->thumbnailWidget(0) == first, sameCells);
        QCOMPARE(grid->thumbnailWidget(0)->hasThumbnail(), thumbnailsKept);
        if (!thumbnailsKept) {
            QCOMPARE(requests.count(), 1);
            QCOMPARE(requestedIndexes(requests).first(), 0);
        }
    }

    // A burst of removals (a large selection deleted one file after another) keeps the
    // selection's highlight and makes one layout and thumbnail pass once the event loop runs,
    // not one per removal; whatever reads the cells' places in the meantime (focusOn) gets them
    // laid out at once. Either way the cells that stay end in the first places.
    void removalBurstMakesOnePass_data()
    {
        QTest::addColumn<bool>("focusAtOnce");
        QTest::newRow("pass from the event loop") << false;
        QTest::newRow("focusOn right after the burst") << true;
    }
    void removalBurstMakesOnePass()
    {
        QFETCH(bool, focusAtOnce);
        auto grid = shownGrid(600);
        // Where 300 cells go in this view, once it has settled as the grid does.
        const auto fresh = shownGrid(300);
        QList<int> all;
        for (int i = 0; i < 600; ++i)
            all << i;
        grid->select(all);
        // The first 300 places: where the 300 cells that stay are to end.
        QList<QRectF> places;
        for (int i = 0; i < 300; ++i)
            places << grid->thumbnailWidget(i)->sceneBoundingRect();
        const qreal heightBefore = grid->sceneRect().height();
        QSignalSpy requests(grid.get(), &ThumbnailView::thumbnailsRequested);
        for (int i = 0; i < 300; ++i)
            grid->removeItem(0);
        QCOMPARE(grid->itemCount(), 300);
        QCOMPARE(requests.count(), 0);
        QList<int> left;
        for (int i = 0; i < 300; ++i)
            left << i;
        QCOMPARE(grid->selection(), left);
        QCOMPARE(highlighted(*grid), left);

        if (focusAtOnce) {
            grid->focusOn(299);
            // The pass, and one more for the scroll to the cell.
            QVERIFY(requests.count() >= 1);
            const QRectF visible = grid->mapToScene(grid->viewport()->rect()).boundingRect();
            QVERIFY(visible.contains(grid->thumbnailWidget(299)->sceneBoundingRect()));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 1, 20000);
        }
        // Without the event loop nothing moved the scroll bar in: the cells that stay take the
        // first places of before; with it they take those of the settled fresh grid.
        for (int i = 0; i < 300; ++i)
            QCOMPARE(grid->thumbnailWidget(i)->sceneBoundingRect(),
                     focusAtOnce ? places.at(i) : fresh->thumbnailWidget(i)->sceneBoundingRect());
        // The scene shrank to the rows left.
        QVERIFY(grid->sceneRect().bottom() >= places.last().bottom());
        QVERIFY(grid->sceneRect().height() < heightBefore / 2 + 150);
    }

    // The first pass asks for the visible cells first, then those in the band after the
    // visible area; a pass after scrolling towards the start asks from the visible end back.
    void requestOrder()
    {
        auto grid = std::make_unique<FolderGridView>();
        grid->resize(400, 300);
        grid->show();
        QSignalSpy requests(grid.get(), &ThumbnailView::thumbnailsRequested);
        grid->populate(200);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(1).toInt(), grid->requestSize());
        QCOMPARE(requests.first().at(2).toBool(), false);
        QCOMPARE(requests.first().at(3).toBool(), false);

        const QRectF visible = grid->mapToScene(grid->viewport()->rect()).boundingRect();
        const QList<int> inView = cellsIn(*grid, visible);
        QList<int> expected = inView;
        const QRectF after(visible.x(), visible.bottom(), visible.width(), grid->preloadArea());
        for (int position : cellsIn(*grid, after)) {
            if (!expected.contains(position))
                expected << position;
        }
        QCOMPARE(requestedIndexes(requests), expected);
        QVERIFY(expected.size() < grid->itemCount());
        QVERIFY(inView.contains(0));
    }

    // Cells more than the preload depth away from the visible area give their thumbnails back;
    // the ones within it keep theirs.
    void releaseBand()
    {
        auto grid = shownGrid(1000);
        for (int i = 0; i < grid->itemCount(); ++i)
            grid->setThumbnail(i, BrowsingTest::thumbnail(200, 60, 40));
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());

        const QRectF visible = grid->mapToScene(grid->viewport()->rect()).boundingRect();
        const QRectF band = visible.adjusted(0, -grid->preloadArea(), 0, grid->preloadArea());
        int kept = 0;
        for (int i = 0; i < grid->itemCount(); ++i) {
            const bool inBand = grid->thumbnailWidget(i)->sceneBoundingRect().intersects(band);
            QCOMPARE(grid->thumbnailWidget(i)->hasThumbnail(), inBand);
            kept += inBand ? 1 : 0;
        }
        QVERIFY(kept > 0);
        QVERIFY(kept < 200);
    }

    // A thumbnail counts as loaded when it is what the thumbnail maker makes for the request:
    // its fixed size for the request, its document size, or the size asked (folder pictures).
    void loadedRule_data()
    {
        QTest::addColumn<int>("made");
        QTest::addColumn<int>("requested");
        QTest::addColumn<bool>("fits");
        QTest::newRow("grid default, file thumbnail") << 200 << 120 << true;
        QTest::newRow("grid default, video thumbnail") << 400 << 120 << true;
        QTest::newRow("folder picture at the size asked") << 120 << 120 << true;
        QTest::newRow("one pixel off") << 199 << 120 << false;
        QTest::newRow("strip at 116") << 200 << 116 << true;
        QTest::newRow("high density, largest zoom") << 400 << 400 << true;
        QTest::newRow("smaller thumbnail for a larger request") << 200 << 400 << false;
        QTest::newRow("just above the larger size's threshold") << 200 << 301 << false;
        QTest::newRow("at the threshold") << 200 << 300 << true;
        QTest::newRow("older folder picture") << 240 << 400 << false;
    }
    void loadedRule()
    {
        QFETCH(int, made);
        QFETCH(int, requested);
        QFETCH(bool, fits);
        QCOMPARE(ThumbnailView::thumbnailFits(made, requested), fits);
    }

    // Once the cells in the band hold what the thumbnail maker made, further passes ask for
    // nothing; a thumbnail of another size is asked for again on the next pass.
    void noRequestsOnceLoaded()
    {
        auto grid = std::make_unique<FolderGridView>();
        grid->resize(400, 300);
        grid->show();
        // Answered at once, the way the thumbnail maker answers with its fixed size.
        int answered = 0;
        connect(grid.get(), &ThumbnailView::thumbnailsRequested, grid.get(),
                [&](QList<int> indexes, int, bool, bool) {
                    for (int position : indexes)
                        grid->setThumbnail(position, BrowsingTest::thumbnail(200, 200, 150));
                    answered += static_cast<int>(indexes.size());
                });
        grid->populate(300);
        QScrollBar *bar = grid->verticalScrollBar();
        const int step = 37;
        for (int i = 0; i < 20; ++i)
            bar->setValue(bar->value() + step);
        QVERIFY(answered > 0);

        QSignalSpy requests(grid.get(), &ThumbnailView::thumbnailsRequested);
        for (int i = 0; i < 20; ++i)
            bar->setValue(bar->value() - step);
        grid->loadVisibleThumbnails();
        QCOMPARE(requests.count(), 0);

        grid->setThumbnail(1, BrowsingTest::thumbnail(199, 199, 150));
        grid->loadVisibleThumbnails();
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requestedIndexes(requests), QList<int>{1});
    }

    void reloadForcesOneItem()
    {
        auto grid = shownGrid(20);
        grid->setThumbnail(3, BrowsingTest::thumbnail(200, 200, 150));
        QSignalSpy requests(grid.get(), &ThumbnailView::thumbnailsRequested);
        grid->reloadItem(3);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requestedIndexes(requests), QList<int>{3});
        QCOMPARE(requests.first().at(3).toBool(), true);
        QVERIFY(!grid->thumbnailWidget(3)->hasThumbnail());
        grid->reloadItem(20);
        QCOMPARE(requests.count(), 1);
    }

    void hiddenViewAsksNothingUntilShown()
    {
        FolderGridView grid;
        grid.resize(400, 300);
        QSignalSpy requests(&grid, &ThumbnailView::thumbnailsRequested);
        grid.populate(30);
        grid.loadVisibleThumbnails();
        QCOMPARE(requests.count(), 0);
        grid.show();
        QCOMPARE(requests.count(), 1);
        QVERIFY(requestedIndexes(requests).contains(0));
    }

    // Rebuilding and showing deliver no pending events: a click queued meanwhile must not reach
    // cells that are being replaced.
    void populateAndShowDeliverNothingPending()
    {
        FolderGridView grid;
        grid.resize(400, 300);
        grid.populate(10);
        bool delivered = false;
        QMetaObject::invokeMethod(&grid, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        QMouseEvent *click = new QMouseEvent(QEvent::MouseButtonPress, QPointF(60, 60), QPointF(60, 60),
                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::postEvent(grid.viewport(), click);
        grid.show();
        grid.populate(20);
        grid.populate(20);
        QVERIFY(!delivered);
        QCOMPARE(grid.selection(), QList<int>{});
        QCoreApplication::sendPostedEvents();
        QVERIFY(delivered);
    }

    // Cropping changes every thumbnail: all are let go and the visible ones asked for again,
    // with crop set.
    void cropChangeAsksAgain()
    {
        auto grid = shownGrid(10);
        for (int i = 0; i < 10; ++i)
            grid->setThumbnail(i, BrowsingTest::thumbnail(200, 200, 150));
        QSignalSpy requests(grid.get(), &ThumbnailView::thumbnailsRequested);
        grid->setCropThumbnails(true);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(2).toBool(), true);
        QCOMPARE(requestedIndexes(requests).size(), 10);
        grid->setCropThumbnails(true);
        QCOMPARE(requests.count(), 1);
    }
};

LUMENO_TEST(ThumbnailViewTest)
#include "thumbnailviewtest.moc"
