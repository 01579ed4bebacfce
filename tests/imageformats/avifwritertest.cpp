#include "common/fixtures.h"
#include "common/testregistry.h"
#include "imageformats/avif/qavifhandler.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <avif/avif.h>

#include <cstdlib>

namespace {

// The pattern picture, and for alpha a transparency that runs from 0 on the left to 255 on the
// right, so that both ends and everything between are written.
QImage source(bool alpha)
{
    QImage image = Fixtures::patternImage(96, 64, QImage::Format_ARGB32);
    if (!alpha)
        return image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0x00ffffff) | (uint(x * 255 / (image.width() - 1)) << 24);
    }
    return image;
}

QByteArray written(const QImage &image, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "avif");
    writer.setQuality(quality);
    return writer.write(image) ? buffer.data() : QByteArray();
}

QImage readBack(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "avif").read();
}

struct Difference
{
    double mean = 0; // over every channel of every pixel, alpha included
    int max = 0;
};

Difference difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    Difference result;
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            for (int shift = 0; shift < 32; shift += 8) {
                const int d
                    = std::abs(int((p[col] >> shift) & 0xff) - int((q[col] >> shift) & 0xff));
                sum += d;
                result.max = qMax(result.max, d);
            }
        }
    }
    result.mean = double(sum) / (double(x.width()) * x.height() * 4);
    return result;
}

QByteArray describe(const Difference &d)
{
    return "mean " + QByteArray::number(d.mean, 'f', 2) + ", max " + QByteArray::number(d.max);
}

// What libavif itself reports about an AVIF file's coded picture.
struct CodedPicture
{
    bool parsed = false;
    avifPixelFormat yuvFormat = AVIF_PIXEL_FORMAT_NONE;
    uint32_t depth = 0;
    bool alphaPlane = false;
    avifRange range = AVIF_RANGE_LIMITED;
};

CodedPicture coded(const QByteArray &bytes)
{
    CodedPicture picture;
    avifDecoder *decoder = avifDecoderCreate();
    if (avifDecoderSetIOMemory(decoder, reinterpret_cast<const uint8_t *>(bytes.constData()),
                               size_t(bytes.size()))
            == AVIF_RESULT_OK
        && avifDecoderParse(decoder) == AVIF_RESULT_OK
        && avifDecoderNextImage(decoder) == AVIF_RESULT_OK) {
        picture.parsed = true;
        picture.yuvFormat = decoder->image->yuvFormat;
        picture.depth = decoder->image->depth;
        picture.alphaPlane = decoder->image->alphaPlane != nullptr;
        picture.range = decoder->image->yuvRange;
    }
    avifDecoderDestroy(decoder);
    return picture;
}

// A device that takes only the first few bytes given to it, as a disk that fills up would.
class ShortDevice : public QIODevice
{
public:
    explicit ShortDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray data;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *bytes, qint64 length) override
    {
        const qint64 taken = qMin(length, m_room - qint64(data.size()));
        if (taken <= 0)
            return -1;
        data.append(bytes, taken);
        return taken;
    }

private:
    qint64 m_room;
};

} // namespace

class AvifWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // Only still pictures are written: "avif" is a format for saving, "avifs" is not.
    void offeredForWriting()
    {
        const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
        QVERIFY(formats.contains("avif"));
        QVERIFY(!formats.contains("avifs"));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&buffer, "avif").canWrite());
        QVERIFY(QImageWriter(&buffer, "avif").supportsOption(QImageIOHandler::Quality));
        QVERIFY(!QImageWriter(&buffer, "avifs").canWrite());
    }

    // Written and read back, the picture stays close to what was written: closer at a high
    // quality, and with its transparency where it had one. From quality 90 on, colour keeps
    // full resolution; below, it is sampled at half resolution.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("meanTolerance");
        // At half colour resolution colour bleeds across the blocks' edges: no bound on one pixel.
        QTest::addColumn<int>("maxTolerance");
        QTest::addColumn<int>("yuvFormat");
        const int yuv420 = AVIF_PIXEL_FORMAT_YUV420;
        const int yuv444 = AVIF_PIXEL_FORMAT_YUV444;
        QTest::newRow("opaque 50") << false << 50 << 3.0 << 255 << yuv420;
        QTest::newRow("opaque 95") << false << 95 << 1.0 << 12 << yuv444;
        QTest::newRow("alpha 50") << true << 50 << 3.0 << 255 << yuv420;
        QTest::newRow("alpha 95") << true << 95 << 1.0 << 12 << yuv444;
        QTest::newRow("opaque 90") << false << 90 << 1.0 << 12 << yuv444;
        QTest::newRow("opaque 89") << false << 89 << 2.0 << 255 << yuv420;
    }
    void roundTrip()
    {
        QFETCH(bool, alpha);
        QFETCH(int, quality);
        QFETCH(double, meanTolerance);
        QFETCH(int, maxTolerance);
        QFETCH(int, yuvFormat);
        const QImage picture = source(alpha);
        const QByteArray bytes = written(picture, quality);
        QVERIFY(!bytes.isEmpty());

        const CodedPicture info = coded(bytes);
        QVERIFY(info.parsed);
        QCOMPARE(int(info.yuvFormat), yuvFormat);
        QCOMPARE(info.depth, 8u);
        QCOMPARE(info.alphaPlane, alpha);
        QCOMPARE(info.range, AVIF_RANGE_FULL);

        const QImage back = readBack(bytes);
        QCOMPARE(back.size(), picture.size());
        QCOMPARE(back.hasAlphaChannel(), alpha);
        const Difference d = difference(picture, back);
        QVERIFY2(d.mean <= meanTolerance && d.max <= maxTolerance, describe(d).constData());
        // Inside the red block, away from its edges where colour may bleed.
        const QColor red = back.pixelColor(8, 6);
        QVERIFY2(red.red() > 220 && red.green() < 40 && red.blue() < 40,
                 qPrintable(red.name(QColor::HexArgb)));
        if (alpha) {
            QVERIFY2(qAbs(qAlpha(back.pixel(0, 30))) <= 8, "left edge stays transparent");
            QVERIFY2(qAlpha(back.pixel(95, 30)) >= 247, "right edge stays opaque");
        }
    }

    // The quality maps onto the encoder's quantizer: a lower quality makes a smaller file, and a
    // picture written without a quality is written as at the program's usual 95.
    void qualityScalesTheFile()
    {
        const QImage picture = source(false);
        QList<qsizetype> sizes;
        for (int quality : {100, 95, 70, 50, 20, 0}) {
            const QByteArray bytes = written(picture, quality);
            QVERIFY(!bytes.isEmpty());
            sizes.append(bytes.size());
        }
        for (qsizetype i = 1; i < sizes.size(); ++i)
            QVERIFY2(sizes[i] < sizes[i - 1], qPrintable(QString::number(i)));
        QCOMPARE(written(picture, -1), written(picture, 95));
        QCOMPARE(written(picture, 250), written(picture, 100));
    }

    // Any picture Qt holds is written: odd sizes, a single pixel, grey, premultiplied alpha,
    // 16 bits per channel and a colour table.
    void pictureFormats_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("1x1") << Fixtures::solidImage(1, 1, QColor(10, 200, 30));
        QTest::newRow("odd size") << Fixtures::patternImage(33, 17);
        QTest::newRow("grey") << Fixtures::patternImage(40, 30, QImage::Format_Grayscale8);
        QTest::newRow("premultiplied")
            << source(true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("16 bits") << source(true).convertToFormat(QImage::Format_RGBA64);
        QTest::newRow("indexed") << Fixtures::patternImage(40, 30).convertToFormat(
            QImage::Format_Indexed8);
    }
    void pictureFormats()
    {
        QFETCH(QImage, picture);
        const QByteArray bytes = written(picture, 95);
        QVERIFY(!bytes.isEmpty());
        const QImage back = readBack(bytes);
        QCOMPARE(back.size(), picture.size());
        QCOMPARE(back.hasAlphaChannel(), picture.hasAlphaChannel());
        const Difference d = difference(picture, back);
        QVERIFY2(d.mean <= 1.5 && d.max <= 12, describe(d).constData());
    }

    // libavif's own decoder reads what we write, to the same pixels as our reader.
    void avifdecReadsOurFile()
    {
        REQUIRE_TOOL("avifdec");
        QTemporaryDir dir;
        const QString avif = dir.filePath("ours.avif");
        const QImage picture = source(true);
        QImageWriter writer(avif); // the format follows the suffix
        QVERIFY2(writer.write(picture), qPrintable(writer.errorString()));
        QCOMPARE(QImageReader(avif).format(), QByteArray("avif"));
        const QString png = dir.filePath("theirs.png");
        QVERIFY(Fixtures::runTool("avifdec", {avif, png}));
        const QImage theirs(png);
        QCOMPARE(theirs.size(), picture.size());
        QVERIFY(theirs.hasAlphaChannel());
        const QImage ours(avif);
        QVERIFY2(difference(theirs, ours).max <= 2, describe(difference(theirs, ours)).constData());
        QVERIFY2(difference(theirs, picture).mean <= 1.5,
                 describe(difference(theirs, picture)).constData());
    }

    // Nothing to write, or a write the device does not take whole: false with a warning, and
    // never a cut-off file reported as written.
    void failures()
    {
        // QImageWriter refuses a null picture itself; the handler is also used directly.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!QImageWriter(&buffer, "avif").write(QImage()));
        QAVIFHandler handler;
        handler.setDevice(&buffer);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no picture to write"));
        QVERIFY(!handler.write(QImage()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no picture to write"));
        QVERIFY(!handler.write(QImage(0, 10, QImage::Format_RGB32)));
        QVERIFY(buffer.data().isEmpty());

        ShortDevice shortDevice(100);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write the file"));
        QVERIFY(!QImageWriter(&shortDevice, "avif").write(source(false)));

        // A full disk: the file takes the bytes into its buffer and fails only when flushed.
        QFile full("/dev/full");
        QVERIFY(full.open(QIODevice::WriteOnly));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write the file"));
        QVERIFY(!QImageWriter(&full, "avif").write(source(false)));
    }

    // A picture beyond what the encoder can code fails cleanly, with the encoder's reason.
    void encoderFailure()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("AVIF writer: encoding failed"));
        QVERIFY(!QImageWriter(&buffer, "avif").write(Fixtures::solidImage(70000, 2, Qt::gray)));
        QVERIFY(buffer.data().isEmpty());
    }
};

LUMENO_TEST(AvifWriterTest)
#include "avifwritertest.moc"
