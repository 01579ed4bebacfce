/*
 * Checks QHistogramWidget, which turns an image into 256 bins normalised so that the fullest bin
 * is 1.0, and paints them as light bars over its background colour. setImage first fits the image
 * into a 256-pixel square with sampleSize and then counts pixels, while computeHistogram counts
 * the image it is given directly. In these cases pixels with alpha 0 or 127 are skipped, while
 * alpha 128 and 200 count. A null image empties the bins.
 */
#include "common/fixtures.h"
#include "widgets/qhistogramwidget.h"
#include "common/testregistry.h"

#include <QTest>

#include <numeric>

namespace {
QImage filled(QSize size, QColor color)
{
    // Format_ARGB32 keeps the alpha of the given colour, so the transparency cases reach the
    // histogram.
    return Fixtures::solidImage(size.width(), size.height(), color, QImage::Format_ARGB32);
}

double total(const QList<double> &bins)
{
    return std::accumulate(bins.cbegin(), bins.cend(), 0.0);
}
} // namespace

class QHistogramWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty()
    {
        QHistogramWidget widget(nullptr);
        QVERIFY(widget.bins().isEmpty());
        QCOMPARE(widget.color(), QColor("#222222"));
    }

    void onePixelColourLandsInItsBin_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("bin");
        QTest::newRow("white") << QColor(Qt::white) << 255;
        QTest::newRow("black") << QColor(Qt::black) << 0;
        QTest::newRow("red") << QColor(255, 0, 0) << 87;
        QTest::newRow("green") << QColor(0, 255, 0) << 127;
        QTest::newRow("blue") << QColor(0, 0, 255) << 39;
        // Alpha 128 counts as a whole pixel, not half of one.
        QTest::newRow("half opaque counts") << QColor(255, 255, 255, 128) << 255;
    }

    void onePixelColourLandsInItsBin()
    {
        QFETCH(QColor, color);
        QFETCH(int, bin);
        QHistogramWidget widget(nullptr);
        // Through the scaled copy as well as directly.
        widget.setImage(filled(QSize(1, 1), color));
        QCOMPARE(widget.bins().size(), 256);
        // With only one bin filled, that bin is also the fullest, so normalising makes it 1.0 and
        // the sum 1.0.
        QCOMPARE(widget.bins().at(bin), 1.0);
        QCOMPARE(total(widget.bins()), 1.0);

        // A 3 x 2 image of one colour gives six counts in a single bin, which also normalises to
        // 1.0.
        const QList<double> direct = QHistogramWidget::computeHistogram(filled(QSize(3, 2), color));
        QCOMPARE(direct.at(bin), 1.0);
        QCOMPARE(total(direct), 1.0);
    }

    void transparentPixelsAreSkipped()
    {
        QImage image(4, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(255, 0, 0, 255));
        image.setPixel(1, 0, qRgba(255, 255, 255, 127));
        image.setPixel(2, 0, qRgba(0, 0, 0, 0));
        image.setPixel(3, 0, qRgba(255, 0, 0, 200));
        const QList<double> bins = QHistogramWidget::computeHistogram(image);
        // Only the opaque red and the alpha-200 red count. Both fall in bin 87, which normalises
        // to 1.0.
        QCOMPARE(bins.at(87), 1.0);
        QCOMPARE(total(bins), 1.0);

        QHistogramWidget widget(nullptr);
        widget.setImage(filled(QSize(10, 10), Qt::transparent));
        QCOMPARE(widget.bins().size(), 256);
        // A fully transparent image still yields 256 bins, all zero, rather than an empty list.
        QCOMPARE(total(widget.bins()), 0.0);
    }

    void fullestBinBecomesOne()
    {
        QImage image(4, 1, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setPixel(3, 0, qRgb(255, 255, 255));
        QHistogramWidget widget(nullptr);
        widget.setImage(image);
        QCOMPARE(widget.bins().at(0), 1.0);
        // Three black pixels and one white give counts of 3 and 1. Dividing by the fullest count,
        // 3, gives 1.0 and 1/3.
        QCOMPARE(widget.bins().at(255), 1.0 / 3.0);
    }

    void nullImageClears()
    {
        QHistogramWidget widget(nullptr);
        widget.setImage(filled(QSize(8, 8), Qt::red));
        QVERIFY(!widget.bins().isEmpty());
        widget.setImage(QImage());
        QVERIFY(widget.bins().isEmpty());
    }

    void sampleFitsIntoSquare_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("sample");
        // The short side stays at 1 pixel: 1 x 65535 becomes 1 x 256.
        QTest::newRow("tall and thin") << QSize(1, 65535) << QSize(1, 256);
        QTest::newRow("wide and flat") << QSize(65535, 1) << QSize(256, 1);
        // sampleSize scales the longer side to 256 and keeps the aspect ratio: 4000 x 3000 becomes
        // 256 x 192, and 100 x 50 grows to 256 x 128.
        QTest::newRow("photo") << QSize(4000, 3000) << QSize(256, 192);
        QTest::newRow("portrait photo") << QSize(3000, 4000) << QSize(192, 256);
        QTest::newRow("small grows like before") << QSize(100, 50) << QSize(256, 128);
        QTest::newRow("square") << QSize(256, 256) << QSize(256, 256);
    }

    void sampleFitsIntoSquare()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, sample);
        QCOMPARE(QHistogramWidget::sampleSize(image), sample);
    }

    void tallThinImageStaysSmall()
    {
        // Scaled to a width of 256 this would be 256 x 16776960 pixels.
        QImage image(1, 65535, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int y = 0; y < 32768; ++y)
            image.setPixel(0, y, qRgb(255, 255, 255));
        QHistogramWidget widget(nullptr);
        widget.setImage(image);
        QCOMPARE(widget.bins().size(), 256);
        // Half the rows are white and half black, and the sample keeps them apart. Both bins come
        // out near 1.0, and no grey bin gets any count.
        QVERIFY(widget.bins().at(0) > 0.9);
        QVERIFY(widget.bins().at(255) > 0.9);
        QCOMPARE(total(widget.bins()), widget.bins().at(0) + widget.bins().at(255));
    }

    void paintsBarsOverBackground()
    {
        QHistogramWidget widget(nullptr);
        widget.resize(512, 100);
        widget.setColor(QColor("#1a1a1a"));
        QImage empty = widget.grab().toImage();
        QCOMPARE(empty.pixelColor(0, 0), QColor("#1a1a1a"));
        QCOMPARE(empty.pixelColor(511, 99), QColor("#1a1a1a"));

        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(255, 0, 0));
        widget.setImage(image);
        const QImage painted = widget.grab().toImage();
        // Bin 87 owns columns 174 and 175 and reaches the top.
        for (int x : {174, 175}) {
            // At 512 pixels wide, each of the 256 bins is 2 columns. A bin of 1.0 fills its
            // columns from row 0 to row 99 in #f4f4f4.
            QCOMPARE(painted.pixelColor(x, 0), QColor("#f4f4f4"));
            QCOMPARE(painted.pixelColor(x, 99), QColor("#f4f4f4"));
        }
        for (int x : {0, 173, 176, 511})
            QCOMPARE(painted.pixelColor(x, 99), QColor("#1a1a1a"));

        widget.setImage(QImage());
        QCOMPARE(widget.grab().toImage().pixelColor(174, 50), QColor("#1a1a1a"));
    }

    void halfBinPaintsLowerHalf()
    {
        QHistogramWidget widget(nullptr);
        widget.resize(256, 100);
        QImage image(4, 1, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setPixel(2, 0, qRgb(255, 255, 255));
        image.setPixel(3, 0, qRgb(255, 0, 0));
        widget.setImage(image);
        // Black counts 2, while white and red count 1 each, so white normalises to 0.5.
        QCOMPARE(widget.bins().at(255), 0.5);
        const QImage painted = widget.grab().toImage();
        QCOMPARE(painted.pixelColor(255, 49), QColor("#222222"));
        // At a height of 100, a 0.5 bar starts at row 50. Row 49 stays in the default #222222
        // background.
        QCOMPARE(painted.pixelColor(255, 50), QColor("#f4f4f4"));
        QCOMPARE(painted.pixelColor(0, 0), QColor("#f4f4f4"));
    }
};

LUMENO_TEST(QHistogramWidgetTest)
#include "qhistogramwidgettest.moc"
