/*
 * Tests QPdfGenerator, which writes images as pages of a PDF file. imagePlacement is checked
 * directly against known rectangles. Other tests write files and read them back with QPdfDocument
 * to check page count, point sizes and rendered pixels. The generator's call order is open,
 * addPage for each page, then save, with close or the destructor also in play. Every test writes
 * into the one shared m_dir under its own file name.
 */
#include "common/fixtures.h"
#include "model/files/qpdfgenerator.h"
#include "common/testregistry.h"

#include <QDir>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool isRed(QColor c)
{
    // Loose thresholds leave room for the blending that rendering produces at colour edges.
    return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

class QPdfGeneratorTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("expected");
        // The image is scaled to fit inside the page with its shape kept, then centred. With
        // 400x200 on 595x842 the scale is 595/400, the height 297.5 comes out as 298, and (842 -
        // 298) / 2 gives y 272. With 200x400 on 100x100 the size is 50x100 and x is 25. With 3x1
        // on 100x100 the height 33.3 gives 33, and y is 33.
        QTest::newRow("wide on A4") << QSize(400, 200) << 595 << 842 << QRect(0, 272, 595, 298);
        QTest::newRow("tall on square") << QSize(200, 400) << 100 << 100 << QRect(25, 0, 50, 100);
        QTest::newRow("same shape") << QSize(300, 200) << 600 << 400 << QRect(0, 0, 600, 400);
        QTest::newRow("rounded") << QSize(3, 1) << 100 << 100 << QRect(0, 33, 100, 33);
    }

    void placement()
    {
        QFETCH(QSize, image);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, expected);
        QCOMPARE(QPdfGenerator::imagePlacement(image, width, height), expected);
    }

    void pagesInOrderAndSize()
    {
        const QString path = m_dir.filePath("pages.pdf");
        QPdfGenerator generator;
        QVERIFY(generator.open(path));
        // The first argument is the position at which the page is inserted. The expected final
        // order is blue 100x100, red A4, green 300x200, then black 842x595.
        QVERIFY(generator.addPage(0, Fixtures::solidImage(40, 20, Qt::red), 595, 842));
        QVERIFY(generator.addPage(1, Fixtures::solidImage(20, 40, Qt::green), 300, 200));
        // Before the first page.
        QVERIFY(generator.addPage(0, Fixtures::solidImage(10, 10, Qt::blue), 100, 100));
        // Past the end: appended.
        QVERIFY(generator.addPage(99, Fixtures::solidImage(10, 10, Qt::black), 842, 595));
        // A null image or a zero page width must be refused without adding a page, so the count
        // stays at 4.
        QVERIFY(!generator.addPage(0, QImage(), 100, 100));
        QVERIFY(!generator.addPage(0, Fixtures::solidImage(10, 10, Qt::blue), 0, 100));
        QVERIFY(generator.save());

        QPdfDocument document;
        QCOMPARE(document.load(path), QPdfDocument::Error::None);
        QCOMPARE(document.pageCount(), 4);
        const QList<QSizeF> sizes{{100, 100}, {595, 842}, {300, 200}, {842, 595}};
        for (int i = 0; i < sizes.size(); ++i) {
            // Point sizes come back as floating-point values, so they are compared within 0.01.
            QVERIFY2(qAbs(document.pagePointSize(i).width() - sizes[i].width()) < 0.01, qPrintable(QString::number(i)));
            QVERIFY2(qAbs(document.pagePointSize(i).height() - sizes[i].height()) < 0.01, qPrintable(QString::number(i)));
        }
    }

    void imageIsFittedAndCentred()
    {
        const QString path = m_dir.filePath("fitted.pdf");
        {
            // The inner scope destroys the generator before the file is loaded.
            QPdfGenerator generator;
            QVERIFY(generator.open(path));
            QVERIFY(generator.addPage(0, Fixtures::solidImage(200, 400, Qt::red), 100, 100));
            QVERIFY(generator.addPage(1, Fixtures::solidImage(400, 200, Qt::red), 595, 842));
            QVERIFY(generator.save());
        }
        QPdfDocument document;
        QCOMPARE(document.load(path), QPdfDocument::Error::None);

        // Rendering at the page's point size makes one pixel one point. The image must cover x 25
        // to 75 at full height, so x 20 and 80 are outside, x 30 and 70 are inside, and rows 1 and
        // 98 show that it reaches both edges.
        const QImage square = document.render(0, QSize(100, 100));
        QVERIFY(!isRed(square.pixelColor(20, 50)));
        QVERIFY(isRed(square.pixelColor(30, 50)));
        QVERIFY(isRed(square.pixelColor(70, 1)));
        QVERIFY(isRed(square.pixelColor(70, 98)));
        QVERIFY(!isRed(square.pixelColor(80, 50)));

        // 595 x 298 from 272 points above the bottom edge: rows 272 to 569 from the top as well.
        const QImage page = document.render(1, QSize(595, 842));
        // Rows 268 and 574 lie a few pixels outside rows 272 to 569, away from the blended edge
        // rows.
        QVERIFY(!isRed(page.pixelColor(300, 268)));
        QVERIFY(isRed(page.pixelColor(300, 276)));
        QVERIFY(isRed(page.pixelColor(2, 565)));
        QVERIFY(!isRed(page.pixelColor(300, 574)));
    }

    void transparencyIsKept()
    {
        const QString path = m_dir.filePath("alpha.pdf");
        // The left half is opaque red and the right half stays fully transparent.
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 50; ++x)
                image.setPixelColor(x, y, Qt::red);
        }
        QPdfGenerator generator;
        QVERIFY(generator.open(path));
        QVERIFY(generator.addPage(0, image, 100, 100));
        QVERIFY(generator.save());

        QPdfDocument document;
        QCOMPARE(document.load(path), QPdfDocument::Error::None);
        const QImage page = document.render(0, QSize(100, 100));
        QVERIFY(isRed(page.pixelColor(25, 50)));
        // Transparent pixels are (0, 0, 0, 0): stored without alpha they would turn black.
        const QColor right = page.pixelColor(75, 50);
        // The right side may render as transparent or light, but not dark.
        QVERIFY2(right.alpha() == 0 || right.lightness() > 200, qPrintable(right.name(QColor::HexArgb)));
    }

    void picturesAreStoredWithoutLoss()
    {
        const QString path = m_dir.filePath("lossless.pdf");
        // Fine detail that JPEG compression would blur.
        QImage image(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, ((x + y) % 2) ? qRgb(255, 255, 255) : qRgb(x * 4, 0, 255 - y * 4));
        }
        QPdfGenerator generator;
        QVERIFY(generator.open(path));
        QVERIFY(generator.addPage(0, image, 64, 64));
        QVERIFY(generator.save());

        QPdfDocument document;
        QCOMPARE(document.load(path), QPdfDocument::Error::None);
        const QImage page = document.render(0, QSize(64, 64)).convertToFormat(QImage::Format_RGB32);
        int worst = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb a = page.pixel(x, y);
                const QRgb b = image.pixel(x, y);
                worst = qMax(worst, qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
            }
        }
        // Each channel may differ by at most 2 from the source, which leaves room only for
        // rendering rounding.
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void destructorWritesAnOpenDocument()
    {
        const QString path = m_dir.filePath("unsaved.pdf");
        {
            QPdfGenerator generator;
            QVERIFY(generator.open(path));
            // save is never called, yet the destructor must still leave a readable one-page file.
            QVERIFY(generator.addPage(0, Fixtures::solidImage(10, 10, Qt::red), 200, 200));
        }
        QPdfDocument document;
        QCOMPARE(document.load(path), QPdfDocument::Error::None);
        QCOMPARE(document.pageCount(), 1);
    }

    void failuresLeaveFilesAlone()
    {
        // A folder that does not exist.
        QPdfGenerator generator;
        // After a failed open, addPage and save must fail too.
        QVERIFY(!generator.open(m_dir.filePath("missing/out.pdf")));
        QVERIFY(!generator.addPage(0, Fixtures::solidImage(10, 10, Qt::red), 100, 100));
        QVERIFY(!generator.save());

        // Nothing saved yet: an existing file keeps its content until a save succeeds.
        const QString existing = m_dir.filePath("existing.pdf");
        QVERIFY(Fixtures::writeFile(existing, "old content"));
        QVERIFY(generator.open(existing));
        QVERIFY(generator.addPage(0, Fixtures::solidImage(10, 10, Qt::red), 100, 100));
        // Closing without saving must leave the old bytes in place, and a save after close must
        // fail.
        generator.close();
        QCOMPARE(Fixtures::readFile(existing), QByteArray("old content"));
        QVERIFY(!generator.save());

        // Nothing to write.
        QVERIFY(generator.open(existing));
        // Opening and saving with no pages added must fail and leave the file unchanged.
        QVERIFY(!generator.save());
        QCOMPARE(Fixtures::readFile(existing), QByteArray("old content"));
        // Only existing.pdf itself may match, hidden files included, so no leftover file beside it
        // is allowed.
        QCOMPARE(QDir(m_dir.path()).entryList({"existing.pdf*"}, QDir::Files | QDir::Hidden).size(), 1);
    }
};

LUMENO_TEST(QPdfGeneratorTest)
#include "qpdfgeneratortest.moc"
