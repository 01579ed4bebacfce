/*
 * Checks the thumbnail grid cell: how thumbnail size, padding and labels set its rectangles, where
 * a picture is drawn and when it counts as loaded, how names are shortened, that painting never
 * alters shared placeholder pixmaps, and that the pixmap cache is large enough for a screenful of
 * cells. Every cell is built through cell(), so the table numbers assume its setup. paintedCell()
 * renders a cell off screen. A ScopedSettings object lives across all test functions.
 */
#include "browsing/thumbnailgridwidget.h"
#include "browsing/thumbnailview.h"
#include "browsingtestsupport.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/thumbnails/stockpixmaps.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>

#include <memory>

namespace {

// A cell set up the way the views set up theirs.
std::unique_ptr<ThumbnailGridWidget> cell(int size, int padding, bool labels, bool compact = false)
{
    auto widget = std::make_unique<ThumbnailGridWidget>(compact);
    widget->setDrawLabel(labels);
    widget->setPadding(padding);
    widget->setThumbnailSize(size);
    return widget;
}

// Paints the cell at its bounding size onto a black image, with no style option and no widget, the
// way an off-screen render would.
QImage paintedCell(ThumbnailGridWidget &widget)
{
    QImage image(widget.boundingRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    widget.paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

class ThumbnailWidgetTest : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and destroyed in cleanupTestCase, so it spans every test function
    // below.
    std::unique_ptr<ScopedSettings> m_settings;

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }

    // Size, padding and labels give the cell, its marks and its label lines (t: text height).
    void geometry_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("heightWithoutText"); // height - 2t with labels
        // The width is size + 2·padding + 4, for example 120 + 16 + 4 = 140. Labels add 9 pixels
        // plus two text lines, so this cell is 149 + 2t high.
        QTest::newRow("grid 120 with labels") << 120 << 8 << true << 140 << 149;
        QTest::newRow("grid 120 without labels") << 120 << 8 << false << 140 << 140;
        // The strip pads by 4: 120 + 8 + 4 = 132, and 76 + 8 + 4 = 88.
        QTest::newRow("strip 120") << 120 << 4 << false << 132 << 132;
        QTest::newRow("strip 76") << 76 << 4 << false << 88 << 88;
        QTest::newRow("grid 200 with labels") << 200 << 8 << true << 220 << 229;
    }
    void geometry()
    {
        QFETCH(int, size);
        QFETCH(int, padding);
        QFETCH(bool, labels);
        QFETCH(int, width);
        QFETCH(int, heightWithoutText);
        auto widget = cell(size, padding, labels);
        const int t = widget->textHeight();
        QCOMPARE(widget->boundingRect(), QRectF(0, 0, width, heightWithoutText + (labels ? 2 * t : 0)));
        // The highlight sits 2 pixels inside the cell on every side.
        QCOMPARE(widget->highlightRect(), widget->boundingRect().adjusted(2, 2, -2, -2));
        QCOMPARE(widget->size(), widget->boundingRect().size());
        if (labels) {
            // For size 120 and padding 8 the name line starts at x = 10 and y = 120 + 2 + 8 + 9 =
            // 139. It is as wide as the thumbnail and one text line high.
            QCOMPARE(widget->nameRect(), QRectF(2 + padding, size + 2 + padding + 9, size, t));
            // The info line sits under the name line with a 2 pixel gap.
            QCOMPARE(widget->infoRect(), widget->nameRect().translated(0, t + 2));
        }
        // A layout cannot stretch a cell.
        widget->setGeometry(QRectF(10, 20, 500, 3));
        // Only the position is taken: a 500 x 3 rectangle at (10, 20) still gives the cell its own
        // size at (10, 20).
        QCOMPARE(widget->geometry(), QRectF(QPointF(10, 20), widget->boundingRect().size()));
    }

    void defaultCellHasItsRects()
    {
        ThumbnailGridWidget widget;
        QCOMPARE(widget.thumbnailSize(), 100);
        QVERIFY(!widget.highlightRect().isEmpty());
        QVERIFY(!widget.nameRect().isEmpty());
        // qgraphicsitem_cast compares this value.
        QCOMPARE(widget.type(), int(QGraphicsItem::UserType + 1));
    }

    // Where the picture goes (ratio 1 here): a thumbnail made for this size at its natural
    // size, anything larger or stale scaled into the thumbnail area, centred on the area.
    void drawRect_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<QSize>("drawn");
        // A fitting picture no larger than the cell is drawn at its natural size, even a 50 x 40
        // one.
        QTest::newRow("fitting, natural size") << 200 << true << QSize(200, 150) << QSize(200, 150);
        QTest::newRow("fitting small picture stays small") << 200 << true << QSize(50, 40) << QSize(50, 40);
        // A picture larger than the area is scaled down even when it fits: 200 x 150 into 120
        // gives a factor of 0.6 and 120 x 90.
        QTest::newRow("larger than the cell, scaled down") << 120 << true << QSize(200, 150) << QSize(120, 90);
        QTest::newRow("stale size, scaled") << 120 << false << QSize(200, 150) << QSize(120, 90);
        // 100 x 200 into 120 gives a factor of 0.6 on the height, hence 60 x 120.
        QTest::newRow("stale size, portrait") << 120 << false << QSize(100, 200) << QSize(60, 120);
    }
    void drawRect()
    {
        QFETCH(int, size);
        QFETCH(bool, fits);
        QFETCH(QSize, pixmap);
        QFETCH(QSize, drawn);
        auto widget = cell(size, 8, false);
        widget->setThumbnail(BrowsingTest::thumbnail(200, pixmap.width(), pixmap.height()), fits);
        // The fits flag given to setThumbnail becomes the loaded state.
        QCOMPARE(widget->isLoaded(), fits);
        const QRect rect = widget->drawRect();
        QCOMPARE(rect.size(), drawn);
        const QPointF centre = widget->boundingRect().center();
        // The rectangle is integer, so rounding may move its centre by one pixel.
        QVERIFY(qAbs(rect.center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(rect.center().y() - centre.y()) <= 1);
    }

    void stateChangesAndLoading()
    {
        auto widget = cell(120, 8, true);
        // Passing a null thumbnail leaves the cell without one.
        widget->setThumbnail(nullptr, true);
        QVERIFY(!widget->hasThumbnail());
        widget->setThumbnail(BrowsingTest::thumbnail(200, 200, 150), true);
        QVERIFY(widget->isLoaded());
        // A new thumbnail size makes the held picture stale but keeps it for drawing until a new
        // one arrives.
        widget->setThumbnailSize(130);
        QVERIFY(!widget->isLoaded());
        QVERIFY(widget->hasThumbnail());
        widget->setHighlighted(true);
        // reset clears both the picture and the highlight.
        widget->reset();
        QVERIFY(!widget->hasThumbnail());
        QVERIFY(!widget->isHighlighted());
        widget->setThumbnail(BrowsingTest::thumbnail(200, 200, 150), true);
        // unsetThumbnail clears the loaded state along with the picture.
        widget->unsetThumbnail();
        QVERIFY(!widget->hasThumbnail());
        QVERIFY(!widget->isLoaded());
    }

    // A name wider than its line, or exactly as wide, is shortened in the middle.
    void labelText_data()
    {
        // A negative value makes the line narrower than the name.
        QTest::addColumn<int>("extra"); // line width - text width
        QTest::addColumn<bool>("shortened");
        QTest::newRow("narrower than the line") << 1 << false;
        // An exact fit is still shortened.
        QTest::newRow("exactly as wide") << 0 << true;
        QTest::newRow("wider") << -20 << true;
    }
    void labelText()
    {
        QFETCH(int, extra);
        QFETCH(bool, shortened);
        const QString name = QStringLiteral("a-rather-long-file-name-for-a-cell.jpeg");
        const int width = ThumbnailWidget::nameMetrics().horizontalAdvance(name) + extra;
        const QString shown = ThumbnailGridWidget::lineText(name, width);
        QCOMPARE(shown != name, shortened);
        if (shortened) {
            // The shortened name keeps its start and end and puts U+2026, the horizontal ellipsis,
            // in the middle.
            QVERIFY(shown.startsWith(name.left(2)));
            QVERIFY(shown.endsWith(name.right(2)));
            QVERIFY(shown.contains(QChar(0x2026)));
        }
    }

    // Painting a selected cell tints a copy of the shared placeholder, never the shared one.
    void placeholdersStayUntinted_data()
    {
        // With an empty pixmap the cell draws the loading-error placeholder. Without any thumbnail
        // it draws the loading placeholder.
        QTest::addColumn<bool>("withThumbnail"); // a null pixmap: the loading-error picture
        QTest::addColumn<bool>("compact");
        QTest::newRow("loading") << false << false;
        QTest::newRow("loading, compact") << false << true;
        QTest::newRow("loading error") << true << false;
    }
    void placeholdersStayUntinted()
    {
        QFETCH(bool, withThumbnail);
        QFETCH(bool, compact);
        const bool loading = !withThumbnail;
        // The shared pixmap for pixel ratio 1.0, taken to compare against after painting.
        QPixmap *shared = StockPixmaps::instance()->placeholder(loading, 1.0);
        QVERIFY(shared && !shared->isNull());
        const QImage before = shared->toImage();
        const QSize sizeBefore = shared->size();

        auto widget = cell(120, 8, true, compact);
        if (withThumbnail)
            widget->setThumbnail(std::make_shared<Thumbnail>("x.jpg", "", 200, std::make_shared<QPixmap>()), true);
        widget->setHighlighted(true);
        const QImage selected = paintedCell(*widget);
        widget->setHighlighted(false);
        // Painting unhighlighted after highlighted must leave the shared pixmap as it was, too.
        paintedCell(*widget);

        QCOMPARE(shared->size(), sizeBefore);
        QCOMPARE(shared->toImage(), before);
        QVERIFY(selected != QImage());
    }

    // The pixmap cache holds a screenful of cells at the largest size and pixel ratio.
    void pixmapCacheFitsAScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("full HD") << QSize(1920, 1080) << 1.0;
        QTest::newRow("4K at 2x") << QSize(1920, 1080) << 2.0;
        QTest::newRow("laptop at 1.5x") << QSize(1280, 800) << 1.5;
    }
    void pixmapCacheFitsAScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, dpr);
        // Cells of the largest grid size with labels, covering the screen with partial rows.
        auto largest = cell(200, 8, true);
        const QSizeF cellSize = largest->boundingRect().size();
        // One extra column and one extra row cover partial cells at both edges. For full HD with
        // 220 pixel wide cells, that is ceil(1920 / 220) + 1 = 10 columns.
        const int columns = static_cast<int>(std::ceil(screen.width() / cellSize.width())) + 1;
        const int rows = static_cast<int>(std::ceil(screen.height() / cellSize.height())) + 1;
        // Four bytes per ARGB pixel, with each cell side rounded up at the device pixel ratio.
        const qint64 bytes = qint64(columns * rows) * qint64(std::ceil(cellSize.width() * dpr))
                             * qint64(std::ceil(cellSize.height() * dpr)) * 4;
        // pixmapCacheNeededKb returns kilobytes, hence the factor of 1024. On failure the needed
        // kilobytes are printed.
        QVERIFY2(qint64(ThumbnailView::pixmapCacheNeededKb(screen, dpr)) * 1024 >= bytes,
                 qPrintable(QString::number(bytes / 1024)));

        ThumbnailView::ensurePixmapCacheFits();
        const QSize offscreen = QGuiApplication::primaryScreen()->size();
        // After ensurePixmapCacheFits, the cache limit (in kilobytes) covers the primary screen at
        // its own pixel ratio.
        QVERIFY(QPixmapCache::cacheLimit()
                >= ThumbnailView::pixmapCacheNeededKb(offscreen, QGuiApplication::primaryScreen()->devicePixelRatio()));
    }
};

LUMENO_TEST(ThumbnailWidgetTest)
#include "thumbnailwidgettest.moc"
