/*
 * Reads AVIF files made by the external avifenc tool through QImageReader. One test saves a 64 by
 * 48 picture, red above and blue below, as PNG in a temporary directory, encodes it, checks
 * format, size and both colours, then detects the format again from an open file's bytes; the
 * other encodes a 1200 by 1000 grey picture and reads it under a lowered, then the restored,
 * allocation limit.
 */
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

class AvifHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void encodedFileDecodes()
    {
        REQUIRE_TOOL("avifenc");
        QTemporaryDir dir;
        const QString png = dir.filePath("in.png");
        QImage source(64, 48, QImage::Format_RGB32);
        source.fill(qRgb(200, 40, 40));
        // Rows 24 to 47 turn blue, so sample rows 4 and 44 below sit twenty rows from the
        // boundary, clear of colour the encoder may blur across it.
        for (int y = 24; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                source.setPixel(x, y, qRgb(40, 40, 200));
        QVERIFY(source.save(png));
        const QString avif = dir.filePath("out.avif");
        QVERIFY(Fixtures::runTool("avifenc", {"-s", "8", png, avif}));
        QImageReader reader(avif);
        QCOMPARE(reader.format(), QByteArray("avif"));
        QCOMPARE(reader.size(), QSize(64, 48));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(64, 48));
        const QColor top = image.pixel(32, 4);
        const QColor bottom = image.pixel(32, 44);
        // Bounds rather than exact values, since encoding may shift colours; the colour's name is
        // printed on failure.
        QVERIFY2(top.red() > 170 && top.blue() < 80, qPrintable(top.name()));
        QVERIFY2(bottom.blue() > 170 && bottom.red() < 80, qPrintable(bottom.name()));

        // Found by content as well.
        QFile file(avif);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Given only a device, with no file name or format, the reader must recognise AVIF from
        // the content.
        QImageReader byContent(&file);
        QCOMPARE(byContent.format(), QByteArray("avif"));
    }

    // The declared size is checked before decoding: a picture beyond the allocation limit is
    // refused, one within it is read.
    void sizeBoundByAllocationLimit()
    {
        REQUIRE_TOOL("avifenc");
        QTemporaryDir dir;
        const QString png = dir.filePath("big.png");
        QVERIFY(Fixtures::solidImage(1200, 1000, Qt::gray).save(png));
        const QString avif = dir.filePath("big.avif");
        QVERIFY(Fixtures::runTool("avifenc", {"-s", "10", png, avif}));
        const int previous = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(4); // 4 MiB: 1200 x 1000 x 4 bytes is more
        QImage refused = QImageReader(avif).read();
        // Restored before any check, so a failing QVERIFY cannot leave the 4 MiB limit in force
        // for later tests.
        QImageReader::setAllocationLimit(previous);
        QVERIFY(refused.isNull());
        QCOMPARE(QImageReader(avif).read().size(), QSize(1200, 1000));
    }
};

LUMENO_TEST(AvifHandlerTest)
#include "avifhandlertest.moc"
