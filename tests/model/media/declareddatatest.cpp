#include "common/allocationpeak.h"
#include "common/fixtures.h"
#include "common/mutants.h"
#include "common/testregistry.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/readingpaths.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A BMP of 24 bits a pixel whose header declares width x height, followed by the bytes given.
QByteArray bmpDeclaring(qint32 width, qint32 height, const QByteArray &pixels)
{
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(quint32(54 + pixels.size()), header.data() + 2);
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    qToLittleEndian<qint32>(width, header.data() + 18);
    qToLittleEndian<qint32>(height, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    return header + pixels;
}

} // namespace

// Qt's readers of PBM, PGM, PPM and BMP files take the memory of the picture a header declares
// before they read a byte of its data. A file that holds far less than its header declares (a
// few bytes asking for a picture of hundreds of megabytes) is refused unread by every way into
// the readers; one cut short that holds a good part of its data is shown as far as it goes.
class DeclaredDataTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(AllocationPeak::available(), "the allocation peak is counted in the sanitizer build only");
        ImageReaderLimits::apply();
    }

    void declaredDataHeld_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        const QByteArray few(200, '\x7f');
        QTest::newRow("PGM of 15000 x 15000 in 200 bytes") << QByteArray("P5\n15000 15000\n255\n") + few << "a.pgm" << false;
        QTest::newRow("PPM of 9000 x 9000, plain, in 200 bytes")
            << QByteArray("P3\n9000 9000\n255\n") + QByteArray(200, '7') << "a.ppm" << false;
        QTest::newRow("PBM of 30000 x 30000 in 200 bytes") << QByteArray("P4 30000 30000\n") + few << "a.pbm" << false;
        QTest::newRow("PGM of 16 bits, 8000 x 8000 in 200 bytes")
            << QByteArray("P5 8000 8000 65535 ") + few << "b.pgm" << false;
        QTest::newRow("PGM of 16000 x 16000, a comment after its maximum, in 200 bytes")
            << QByteArray("P5 16000 16000 255#\n") + few << "c.pgm" << false;
        QTest::newRow("PGM of 16000 x 16000, a comment longer than any header, in 200 bytes")
            << QByteArray("P5 16000 16000 #") + QByteArray(70000, 'c') + "\n255\n" + few << "d.pgm" << false;
        QTest::newRow("BMP of 12000 x 12000 in 200 bytes") << bmpDeclaring(12000, 12000, few) << "a.bmp" << false;
        QTest::newRow("BMP of 12000 x 12000 from the top down in 200 bytes")
            << bmpDeclaring(12000, -12000, few) << "b.bmp" << false;
        // Sides near 2^31, whose data counts past 64 bits.
        QTest::newRow("PPM of 16 bits, 2147483647 x 2147483647, in 200 bytes")
            << QByteArray("P6 2147483647 2147483647 65535 ") + few << "huge.ppm" << false;
        QTest::newRow("BMP of 2147483647 x -2147483648 in 200 bytes")
            << bmpDeclaring(2147483647, qint32(-2147483647 - 1), few) << "huge.bmp" << false;
        // Two thirds of their data.
        const QByteArray grey = Fixtures::encoded(Fixtures::noisyImage(300, 200, true), "pgm");
        QTest::newRow("PGM cut short") << grey.left(grey.size() * 2 / 3) << "cut.pgm" << true;
        const QByteArray bmp = Fixtures::encoded(Fixtures::noisyImage(300, 200), "bmp");
        QTest::newRow("BMP cut short") << bmp.left(bmp.size() * 2 / 3) << "cut.bmp" << true;
        // A small picture is read whatever it holds.
        QTest::newRow("PGM of 100 x 100 in 200 bytes") << QByteArray("P5 100 100 255 ") + few << "small.pgm" << true;
    }
    void declaredDataHeld()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(bool, shown);
        const QString target = m_dir.filePath(name);
        QVERIFY(Fixtures::writeFile(target, file));
        const Mutants::QuietReaders quiet;
        for (const char *way : {"whole", "reduced", "thumbnail", "bytes read earlier"}) {
            const AllocationPeak peak;
            const StillReader::Picture picture = ReadingPaths::read(QString::fromLatin1(way), target, file);
            QVERIFY2(peak.largestBlock() < (qint64(16) << 20),
                     qPrintable(QStringLiteral("%1: a block of %2 bytes").arg(way).arg(peak.largestBlock())));
            // A thumbnail is made of a whole picture alone.
            if (!shown || QByteArray(way) != "thumbnail")
                QVERIFY2(picture.image.isNull() != shown, way);
        }
    }
};

LUMENO_TEST(DeclaredDataTest)
#include "declareddatatest.moc"
