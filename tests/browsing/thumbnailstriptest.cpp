/*
 * Tests ThumbnailStrip layout and its small behaviours. It checks that thumbnail size follows the
 * strip height, with cells placed side by side one cell width apart, including cells added later.
 * It also checks that insert and remove keep cell objects and shift their positions, and that the
 * scroll-bar mark of the current item sits in proportion to its index. The remaining tests confirm
 * the strip never takes focus and that focusOn scrolls to an item and asks for its thumbnail at
 * once.
 */
#include "browsing/thumbnailstrip.h"
#include "browsing/thumbnailwidget.h"
#include "browsingtestsupport.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class ThumbnailStripTest : public QObject
{
    Q_OBJECT

private:
    // Lives from initTestCase to cleanupTestCase, across every test here.
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    // The thumbnail size follows the height: height - 1 made even upwards, less 24; below 20
    // the cells keep their size.
    void sizeFromHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("cellWidth");
        // 100 − 1 = 99, made even upwards to 100, less 24 gives 76. Each cell is 12 px wider than
        // the thumbnail, so 88.
        QTest::newRow("100") << 100 << 76 << 88;
        QTest::newRow("140") << 140 << 116 << 128;
        // 141 − 1 = 140 is already even, so the size is the same as for 140.
        QTest::newRow("141") << 141 << 116 << 128;
        QTest::newRow("142") << 142 << 118 << 130;
        // 44 gives 44 − 24 = 20, the smallest size that is applied.
        QTest::newRow("44, the smallest that still resizes") << 44 << 20 << 32;
        // 42 gives 18, which is below 20, so the cells keep the 76 they had at height 100.
        QTest::newRow("42 keeps the previous size") << 42 << 76 << 88;
    }
    void sizeFromHeight()
    {
        QFETCH(int, height);
        QFETCH(int, size);
        QFETCH(int, cellWidth);
        ThumbnailStrip strip;
        strip.resize(600, 100);
        strip.show();
        strip.populate(10);
        QCOMPARE(strip.thumbnailSize(), 76);
        strip.resize(600, height);
        QCOMPARE(strip.thumbnailSize(), size);
        for (int i = 0; i < strip.itemCount(); ++i) {
            ThumbnailWidget *cell = strip.thumbnailWidget(i);
            // Cells are square, cellWidth on each side, and placed left to right with no gap at y
            // 0.
            QCOMPARE(cell->boundingRect().size(), QSizeF(cellWidth, cellWidth));
            QCOMPARE(cell->pos(), QPointF(i * cellWidth, 0));
        }
        // New cells are made at the present size.
        strip.addItem();
        QCOMPARE(strip.thumbnailWidget(10)->thumbnailSize(), size);
        QCOMPARE(strip.thumbnailWidget(10)->pos(), QPointF(10 * cellWidth, 0));
    }

    void thumbnailSizeForHeight()
    {
        QCOMPARE(ThumbnailStrip::thumbnailSizeForHeight(100), 76);
        // The static rule still returns 18 for 42. The refusal to go below 20 happens only when
        // the strip resizes.
        QCOMPARE(ThumbnailStrip::thumbnailSizeForHeight(42), 18);
    }

    // Removing shifts the cells behind left by one cell, inserting shifts them right.
    void insertAndRemovePlaceCells()
    {
        ThumbnailStrip strip;
        strip.resize(600, 100);
        strip.show();
        strip.populate(10);
        ThumbnailWidget *fourth = strip.thumbnailWidget(4);
        strip.removeItem(3);
        QCOMPARE(strip.itemCount(), 9);
        // The same object that was at index 4 is now at index 3. Cells are moved, not rebuilt.
        QCOMPARE(strip.thumbnailWidget(3), fourth);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(strip.thumbnailWidget(i)->pos(), QPointF(i * 88, 0));
        strip.insertItem(3);
        QCOMPARE(strip.thumbnailWidget(4), fourth);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(strip.thumbnailWidget(i)->pos(), QPointF(i * 88, 0));
        // 10 cells of 88 px give 880, and the scene is never narrower than the widget.
        QCOMPARE(strip.sceneRect().width(), qreal(qMax(880, strip.width())));
    }

    // The current item's mark on the scroll bar sits at its share of the folder.
    void scrollBarMark_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<int>("left");
        // On a 400 px bar the mark runs from 18 for the first item to 378 for the last.
        QTest::newRow("first of 10 on 400") << 10 << 0 << 400 << 18;
        QTest::newRow("last of 10 on 400") << 10 << 9 << 400 << 378;
        QTest::newRow("middle of 3 on 300") << 3 << 1 << 300 << 148;
    }
    void scrollBarMark()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, barWidth);
        QFETCH(int, left);
        ThumbnailStrip strip;
        strip.resize(600, 100);
        strip.show();
        strip.populate(count);
        strip.horizontalScrollBar()->setFixedWidth(barWidth);
        strip.select(current);
        const QRect mark = strip.indicatorRect();
        QCOMPARE(mark.left(), left);
        // The mark is 2 px wide and sits 2 px in from the top and bottom of the bar.
        QCOMPARE(mark.right(), left + 1);
        QCOMPARE(mark.top(), 2);
        QCOMPARE(mark.bottom(), strip.horizontalScrollBar()->height() - 3);
    }

    void neverTakesTheFocus()
    {
        ThumbnailStrip strip;
        QCOMPARE(strip.focusPolicy(), Qt::NoFocus);
        // The strip also keeps mouse events from passing on to its parent widgets.
        QVERIFY(strip.testAttribute(Qt::WA_NoMousePropagation));
    }

    // focusOn brings a far item into view and asks for its thumbnail at once.
    void focusOnLoadsAtOnce()
    {
        ThumbnailStrip strip;
        strip.resize(600, 100);
        strip.show();
        strip.populate(200);
        QSignalSpy requests(&strip, &ThumbnailView::thumbnailsRequested);
        strip.focusOn(150);
        QVERIFY(strip.horizontalScrollBar()->value() > 0);
        // At least one request must include item 150 in its index list.
        QVERIFY(requests.count() >= 1);
        QVERIFY(requests.last().at(0).value<QList<int>>().contains(150));
        // Index 200 is one past the last of 200 items. Nothing is checked afterwards, so the call
        // only has to return.
        strip.focusOn(200);
    }
};

LUMENO_TEST(ThumbnailStripTest)
#include "thumbnailstriptest.moc"
