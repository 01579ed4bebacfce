/*
 * Checks that the stock placeholder pixmaps are made once and shared. The singleton and the
 * loading placeholder come back as the same objects on later calls. Tinting a copy leaves the
 * shared picture unchanged.
 */
#include "model/media/imagetransforms.h"
#include "model/thumbnails/stockpixmaps.h"
#include "common/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

class StockPixmapsTest : public QObject
{
    Q_OBJECT

private slots:
    void placeholdersAreMadeOnce()
    {
        StockPixmaps *stock = StockPixmaps::instance();
        QCOMPARE(StockPixmaps::instance(), stock);

        // Asked for at ratio 1.25, the loading placeholder comes out 144 pixels wide at ratio 2.0.
        // A second request at 1.0 returns the same pointer, and its ratio is still 2.0.
        QPixmap *loading = stock->placeholder(true, 1.25);
        QVERIFY(loading && !loading->isNull());
        QCOMPARE(loading->width(), 144);
        QCOMPARE(loading->devicePixelRatio(), 2.0);
        QCOMPARE(stock->placeholder(true, 1.0), loading);
        QCOMPARE(loading->devicePixelRatio(), 2.0);

        QPixmap *error = stock->placeholder(false, 2.5);
        QVERIFY(error != loading);
        QCOMPARE(error->devicePixelRatio(), 2.5);
        // The error placeholder is a different pixmap with different pixels, and it keeps the 2.5
        // ratio it was asked for.
        QVERIFY(error->toImage() != loading->toImage());

        // Cells tint a copy; the shared picture stays as it was.
        const QImage before = loading->toImage();
        QPixmap copy = *loading;
        ImageTransforms::tintPixmap(copy, Qt::red);
        QVERIFY(copy.toImage() != before);
        QCOMPARE(loading->toImage(), before);
    }
};

LUMENO_TEST(StockPixmapsTest)
#include "stockpixmapstest.moc"
