#include "browsing/flowlayout.h"
#include "browsing/thumbnailgridwidget.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QGraphicsScene>
#include <QTest>

#include <memory>

namespace {

// Cells of 140 x 140 (thumbnail 120, padding 8, no labels), top-level items of a scene, laid
// out by a flow layout without margins.
struct Rig {
    explicit Rig(int count)
    {
        layout = std::make_unique<FlowLayout>();
        layout->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < count; ++i) {
            auto *cell = new ThumbnailGridWidget;
            cell->setDrawLabel(false);
            cell->setPadding(8);
            cell->setThumbnailSize(120);
            scene.addItem(cell);
            layout->insertItem(-1, cell);
            cells << cell;
        }
    }

    QGraphicsScene scene;
    std::unique_ptr<FlowLayout> layout;
    QList<ThumbnailGridWidget *> cells;
};

} // namespace

class FlowLayoutTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    // Rows wrap before the right edge; the block of full rows is centred unless all cells fit
    // in one row with room to spare; a row narrower than a cell gives every cell its own row
    // below an empty first one.
    void rows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("firstRowY");
        QTest::newRow("25 in 600") << 25 << 600 << 4 << 7 << 20 << 0;
        QTest::newRow("3 in 600 start at the left") << 3 << 600 << 3 << 1 << 0 << 0;
        QTest::newRow("4 in 600 are centred") << 4 << 600 << 4 << 1 << 20 << 0;
        QTest::newRow("5 in 600") << 5 << 600 << 4 << 2 << 20 << 0;
        QTest::newRow("exact fit") << 8 << 560 << 4 << 2 << 0 << 0;
        QTest::newRow("narrower than a cell") << 3 << 100 << 1 << 3 << 50 << 140;
    }
    void rows()
    {
        QFETCH(int, count);
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, offset);
        QFETCH(int, firstRowY);
        Rig rig(count);
        rig.layout->setGeometry(QRectF(0, 0, width, 100));
        QCOMPARE(rig.layout->columnCount(), columns);
        QCOMPARE(rig.layout->rowCount(), rows);
        for (int j = 0; j < count; ++j) {
            const QPointF expected(offset + (j % columns) * 140, firstRowY + (j / columns) * 140);
            QCOMPARE(rig.cells.at(j)->pos(), expected);
            QCOMPARE(rig.cells.at(j)->size(), QSizeF(140, 140));
        }
        const FlowLayout::Result result = rig.layout->doLayout(QRectF(0, 0, width, 0), false);
        QCOMPARE(result.height, qreal(firstRowY + ((count - 1) / columns + 1) * 140));
    }

    // Right to left mirrors every cell within the width: the first cell stands at the right end
    // of the first row, the centring gap is the same on both sides, the row arithmetic is the
    // same.
    void rightToLeftFillsRowsFromTheRight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::newRow("25 in 600, centred") << 25 << 600;
        QTest::newRow("3 in 600, one short row") << 3 << 600;
        QTest::newRow("exact fit") << 8 << 560;
    }
    void rightToLeftFillsRowsFromTheRight()
    {
        QFETCH(int, count);
        QFETCH(int, width);
        Rig leftToRight(count);
        leftToRight.layout->setGeometry(QRectF(0, 0, width, 100));
        Rig rightToLeft(count);
        rightToLeft.layout->setDirection(Qt::RightToLeft);
        rightToLeft.layout->setGeometry(QRectF(0, 0, width, 100));
        QCOMPARE(rightToLeft.layout->columnCount(), leftToRight.layout->columnCount());
        QCOMPARE(rightToLeft.layout->rowCount(), leftToRight.layout->rowCount());
        for (int j = 0; j < count; ++j) {
            const QRectF mirrored = leftToRight.cells.at(j)->geometry();
            const QRectF placed = rightToLeft.cells.at(j)->geometry();
            QCOMPARE(placed.top(), mirrored.top());
            QCOMPARE(placed.size(), mirrored.size());
            QCOMPARE(placed.right(), width - mirrored.left());
        }
        if (count > 1 && rightToLeft.layout->columnCount() > 1)
            QVERIFY(rightToLeft.cells.at(0)->x() > rightToLeft.cells.at(1)->x());
    }

    void emptyLayout()
    {
        Rig rig(0);
        rig.layout->setGeometry(QRectF(0, 0, 600, 100));
        QCOMPARE(rig.layout->columnCount(), 0);
        QCOMPARE(rig.layout->rowCount(), 0);
        QCOMPARE(rig.layout->indexBelow(0), -1);
        QCOMPARE(rig.layout->columnOf(0), -1);
    }

    // Row arithmetic with 4 columns and 10 items.
    void rowArithmetic_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("below 5") << "below" << 5 << 0 << 9;
        QTest::newRow("below 6 is the last index") << "below" << 6 << 0 << 9;
        QTest::newRow("below in the last row") << "below" << 9 << 0 << 9;
        QTest::newRow("below 1") << "below" << 1 << 0 << 5;
        QTest::newRow("below out of range") << "below" << 10 << 0 << -1;
        QTest::newRow("above in the first row") << "above" << 2 << 0 << 2;
        QTest::newRow("above 7") << "above" << 7 << 0 << 3;
        QTest::newRow("above out of range") << "above" << -1 << 0 << -1;
        QTest::newRow("column of 9") << "column" << 9 << 0 << 1;
        QTest::newRow("column out of range") << "column" << 12 << 0 << -1;
        QTest::newRow("8 and 9 share a row") << "sameRow" << 8 << 9 << 1;
        QTest::newRow("3 and 4 do not") << "sameRow" << 3 << 4 << 0;
    }
    void rowArithmetic()
    {
        QFETCH(QString, operation);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, result);
        Rig rig(10);
        rig.layout->setGeometry(QRectF(0, 0, 600, 100));
        QCOMPARE(rig.layout->columnCount(), 4);
        int actual = 0;
        if (operation == "below")
            actual = rig.layout->indexBelow(a);
        else if (operation == "above")
            actual = rig.layout->indexAbove(a);
        else if (operation == "column")
            actual = rig.layout->columnOf(a);
        else
            actual = rig.layout->sameRow(a, b) ? 1 : 0;
        QCOMPARE(actual, result);
    }

    // However the layout lets go of its items, none is left pointing at it, and destroying
    // the items afterwards is safe (the address sanitizer watches the last step).
    void itemsAreDetached_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("layout destroyed") << "destroy";
        QTest::newRow("cleared") << "clear";
        QTest::newRow("removed one by one") << "removeAt";
    }
    void itemsAreDetached()
    {
        QFETCH(QString, how);
        Rig rig(5);
        rig.layout->setGeometry(QRectF(0, 0, 600, 100));
        if (how == "destroy") {
            rig.layout.reset();
        } else if (how == "clear") {
            rig.layout->clear();
            QCOMPARE(rig.layout->count(), 0);
        } else {
            while (rig.layout->count() > 0)
                rig.layout->removeAt(0);
        }
        for (ThumbnailGridWidget *cell : std::as_const(rig.cells))
            QCOMPARE(cell->flowLayout(), nullptr);
        qDeleteAll(rig.cells);
    }

    // A cell deleted while still laid out (the scene going first, say) takes itself out: the
    // layout keeps no dangling pointer, and its next pass places the others.
    void deletedItemLeavesTheLayout()
    {
        Rig rig(5);
        delete rig.cells.takeAt(1);
        QCOMPARE(rig.layout->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rig.layout->itemAt(i), rig.cells.at(i));
        rig.layout->setGeometry(QRectF(0, 0, 600, 100));
        QCOMPARE(rig.cells.at(1)->pos(), QPointF(160, 0));
        QCOMPARE(rig.layout->rowCount(), 1);
    }

    // An item is in one place of one layout: inserting it again moves it, so that deleting it
    // later cannot leave a second pointer behind.
    void reinsertedItemMoves()
    {
        Rig rig(3);
        FlowLayout other;
        rig.layout->insertItem(0, rig.cells.at(2));
        QCOMPARE(rig.layout->count(), 3);
        QCOMPARE(rig.layout->itemAt(0), rig.cells.at(2));
        other.insertItem(-1, rig.cells.at(0));
        QCOMPARE(rig.layout->count(), 2);
        QCOMPARE(other.count(), 1);
        QCOMPARE(rig.cells.at(0)->flowLayout(), &other);
        delete rig.cells.takeAt(0);
        QCOMPARE(other.count(), 0);
        QCOMPARE(rig.layout->count(), 2);
    }

    void insertPositions()
    {
        Rig rig(3);
        auto *cell = new ThumbnailGridWidget;
        rig.scene.addItem(cell);
        rig.layout->insertItem(1, cell);
        QCOMPARE(rig.layout->itemAt(1), cell);
        QCOMPARE(cell->flowLayout(), rig.layout.get());
        QCOMPARE(rig.layout->itemAt(4), nullptr);
        auto *last = new ThumbnailGridWidget;
        rig.scene.addItem(last);
        rig.layout->insertItem(99, last);
        QCOMPARE(rig.layout->itemAt(4), last);
    }
};

LUMENO_TEST(FlowLayoutTest)
#include "flowlayouttest.moc"
