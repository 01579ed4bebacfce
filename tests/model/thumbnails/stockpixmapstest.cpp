#include "model/media/imagetransforms.h"
#include "model/thumbnails/stockpixmaps.h"
#include "common/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

class StockPixmapsTest : public QObject
{
    Q_OBJECT

private slots:
    void doubleResolutionPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("resource") << ":/res/icons/common/other/loading72.png"
                                  << ":/res/icons/common/other/loading72@2x.png";
        QTest::newRow("dotted folder") << "/tmp/icons.v2/loading.png" << "/tmp/icons.v2/loading@2x.png";
        QTest::newRow("two suffixes") << "/tmp/loading.tar.png" << "/tmp/loading.tar@2x.png";
        QTest::newRow("no suffix") << "/tmp/icons.v2/loading" << "/tmp/icons.v2/loading@2x";
        QTest::newRow("hidden file") << "/tmp/.loading" << "/tmp/.loading@2x";
        QTest::newRow("empty") << "" << "@2x";
    }

    void doubleResolutionPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(StockPixmaps::doubleResolutionPath(path), expected);
    }

    void ratioPicksTheFile_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("marked");
        QTest::newRow("1.0") << 1.0 << 72 << 1.0;
        QTest::newRow("just above 1") << 1.0005 << 72 << 1.0;
        QTest::newRow("1.25") << 1.25 << 144 << 2.0;
        QTest::newRow("2.0") << 2.0 << 144 << 2.0;
        QTest::newRow("2.5") << 2.5 << 144 << 2.5;
    }

    void ratioPicksTheFile()
    {
        QFETCH(qreal, dpr);
        QFETCH(int, pixels);
        QFETCH(qreal, marked);
        const QPixmap pixmap = StockPixmaps::loadForRatio(QStringLiteral(":/res/icons/common/other/loading72.png"), dpr);
        QCOMPARE(pixmap.width(), pixels);
        QCOMPARE(pixmap.devicePixelRatio(), marked);
    }

    void missingTwinFallsBackToPlainFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("only.one.png"));
        QPixmap plain(30, 30);
        plain.fill(Qt::magenta);
        QVERIFY(plain.save(path));
        const QPixmap pixmap = StockPixmaps::loadForRatio(path, 2.0);
        QCOMPARE(pixmap.width(), 30);
        QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    }

    void placeholdersAreMadeOnce()
    {
        StockPixmaps *stock = StockPixmaps::instance();
        QCOMPARE(StockPixmaps::instance(), stock);

        QPixmap *loading = stock->placeholder(true, 1.25);
        QVERIFY(loading && !loading->isNull());
        QCOMPARE(loading->width(), 144);
        QCOMPARE(loading->devicePixelRatio(), 2.0);
        QCOMPARE(stock->placeholder(true, 1.0), loading);
        QCOMPARE(loading->devicePixelRatio(), 2.0);

        QPixmap *error = stock->placeholder(false, 2.5);
        QVERIFY(error != loading);
        QCOMPARE(error->devicePixelRatio(), 2.5);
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
