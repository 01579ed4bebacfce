/*
 * Checks the APNG reader and its Qt image handler against files that FormatFixtures::apng builds
 * from a recipe. A recipe gives the canvas size, frames with offsets, dispose and blend codes,
 * delays, a play count and deliberate defects. Most tests read through QImageReader with the
 * "apng" format via readAll, which turns each frame into ARGB32 so pixels compare as plain QRgb
 * values. The tests cover compositing, timing, still PNGs, damaged or lying files, detection by
 * content, re-decoding beyond the memory budget, and, when the apngasm tool is installed, a file
 * it made, played through QMovie.
 */
#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include "imageformats/apng/apngimagehandler.h"
#include "imageformats/apng/apngreader.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using FormatFixtures::ApngFrameRecipe;
using FormatFixtures::ApngRecipe;

namespace {

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Image and loop counts are taken before the first read. A delay is appended after each read, so
// delays[i] belongs to frame i.
QList<QImage> readAll(const QByteArray &bytes, QList<int> *delays = nullptr,
                      int *loopCount = nullptr, int *imageCount = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "apng");
    if (imageCount)
        *imageCount = reader.imageCount();
    if (loopCount)
        *loopCount = reader.loopCount();
    QList<QImage> frames;
    QImage frame;
    // Reading stops at the first failed frame, so a damaged frame cuts the list short.
    while (reader.read(&frame)) {
        frames.append(frame.convertToFormat(QImage::Format_ARGB32));
        if (delays)
            delays->append(reader.nextImageDelay());
    }
    return frames;
}

} // namespace

class ApngReaderTest : public QObject
{
    Q_OBJECT

private slots:
    // The second frame covers the right half; what the canvas shows after it and on the third
    // frame (which draws nothing visible) depends on the dispose and blend operations.
    void disposeAndBlend_data()
    {
        QTest::addColumn<int>("dispose");
        QTest::addColumn<int>("blend");
        QTest::addColumn<QRgb>("secondRight");
        QTest::addColumn<QRgb>("thirdRight");

        const QRgb blue = qRgba(0, 0, 255, 255);
        const QRgb halfRed = qRgba(255, 0, 0, 128);
        // 128 of 255 red over opaque blue leaves 128 red and 127 blue, fully opaque.
        const QRgb mixed = qRgba(128, 0, 127, 255); // half red over opaque blue
        const QRgb clear = qRgba(0, 0, 0, 0);
        // Dispose codes are 0 none, 1 background and 2 previous; blend codes are 0 source and 1
        // over. The third column is what the canvas shows once the second frame's dispose has run.
        QTest::newRow("none, source") << 0 << 0 << halfRed << halfRed;
        QTest::newRow("none, over") << 0 << 1 << mixed << mixed;
        QTest::newRow("background, source") << 1 << 0 << halfRed << clear;
        QTest::newRow("background, over") << 1 << 1 << mixed << clear;
        QTest::newRow("previous, source") << 2 << 0 << halfRed << blue;
        QTest::newRow("previous, over") << 2 << 1 << mixed << blue;
    }

    void disposeAndBlend()
    {
        QFETCH(int, dispose);
        QFETCH(int, blend);
        QFETCH(QRgb, secondRight);
        QFETCH(QRgb, thirdRight);

        ApngRecipe recipe;
        recipe.canvas = QSize(8, 4);
        recipe.frames.append({filled(8, 4, qRgba(0, 0, 255, 255))});
        // A 4 x 4 region at x offset 4 covers the right half of the 8 x 4 canvas. Pixel (6, 2)
        // lies in it and (1, 2) lies outside it.
        ApngFrameRecipe second{filled(4, 4, qRgba(255, 0, 0, 128)), 4, 0};
        second.dispose = quint8(dispose);
        second.blend = quint8(blend);
        recipe.frames.append(second);
        // Fully transparent and blended over: leaves the canvas as the dispose made it.
        ApngFrameRecipe third{filled(1, 1, qRgba(0, 0, 0, 0)), 0, 0};
        third.blend = 1;
        recipe.frames.append(third);

        const QList<QImage> frames = readAll(FormatFixtures::apng(recipe));
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames[0].pixel(6, 2), qRgba(0, 0, 255, 255));
        QCOMPARE(frames[1].pixel(6, 2), secondRight);
        QCOMPARE(frames[1].pixel(1, 2), qRgba(0, 0, 255, 255));
        QCOMPARE(frames[2].pixel(6, 2), thirdRight);
    }

    // The first frame is drawn as source onto a clear canvas, and a "previous" dispose on it
    // clears its region instead of restoring nothing.
    void firstFrameIsSourceAndPreviousBecomesBackground()
    {
        ApngRecipe recipe;
        recipe.canvas = QSize(4, 4);
        ApngFrameRecipe first{filled(4, 4, qRgba(0, 255, 0, 128))};
        first.blend = 1;
        first.dispose = 2;
        recipe.frames.append(first);
        ApngFrameRecipe second{filled(1, 1, qRgba(0, 0, 0, 0))};
        second.blend = 1;
        recipe.frames.append(second);
        const QList<QImage> frames = readAll(FormatFixtures::apng(recipe));
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0].pixel(2, 2), qRgba(0, 255, 0, 128));
        // The first frame's "previous" dispose has nothing earlier to restore, so its region is
        // cleared to transparent.
        QCOMPARE(frames[1].pixel(2, 2), qRgba(0, 0, 0, 0));
    }

    void delaysAndLoops_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<quint32>("plays");
        QTest::addColumn<int>("loopCount");
        // The delay is num / den seconds, rounded to milliseconds: 3/100 gives 30, 1/3 gives
        // 333.3, which is 333, and 2/3 gives 666.7, which is 667. A play count of 0 maps to a loop
        // count of -1; 2 and 1 stay as they are.
        QTest::newRow("denominator 0 means hundredths") << 3 << 0 << 30 << 0u << -1;
        QTest::newRow("one third rounds down") << 1 << 3 << 333 << 2u << 2;
        QTest::newRow("two thirds rounds up") << 2 << 3 << 667 << 1u << 1;
    }

    void delaysAndLoops()
    {
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(int, delayMs);
        QFETCH(quint32, plays);
        QFETCH(int, loopCount);
        ApngRecipe recipe;
        recipe.canvas = QSize(2, 2);
        recipe.playCount = plays;
        for (int i = 0; i < 2; ++i) {
            ApngFrameRecipe frame{filled(2, 2, qRgba(i * 100, 0, 0, 255))};
            frame.delayNum = quint16(num);
            frame.delayDen = quint16(den);
            recipe.frames.append(frame);
        }
        QList<int> delays;
        int loops = 0;
        QCOMPARE(readAll(FormatFixtures::apng(recipe), &delays, &loops).size(), 2);
        QCOMPARE(delays, QList<int>({delayMs, delayMs}));
        QCOMPARE(loops, loopCount);
    }

    void hiddenDefaultImageIsNotAFrame()
    {
        ApngRecipe recipe;
        recipe.canvas = QSize(4, 4);
        // The default image is stored but is not one of the frames, so the count is 2 and the
        // frames start blue.
        recipe.hiddenDefault = filled(4, 4, qRgba(255, 255, 0, 255));
        recipe.frames.append({filled(4, 4, qRgba(0, 0, 255, 255))});
        recipe.frames.append({filled(4, 4, qRgba(0, 255, 0, 255))});
        int count = 0;
        const QList<QImage> frames = readAll(FormatFixtures::apng(recipe), nullptr, nullptr, &count);
        QCOMPARE(count, 2);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0].pixel(0, 0), qRgba(0, 0, 255, 255));
        QCOMPARE(frames[1].pixel(0, 0), qRgba(0, 255, 0, 255));
    }

    void stillPngIsOneFrame()
    {
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        // A plain PNG with no animation chunks is encoded into memory.
        QVERIFY(filled(3, 3, qRgba(10, 20, 30, 255)).save(&out, "PNG"));
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        ApngImageHandler handler;
        handler.setDevice(&buffer);
        handler.setFormat("apng");
        // The handler accepts a still PNG but reports its format as "png".
        QVERIFY(handler.canRead());
        QCOMPARE(handler.format(), QByteArray("png"));
        // Rewinds so the reader starts at the signature, whatever canRead consumed.
        buffer.seek(0);
        QImageReader reader(&buffer, "apng");
        QVERIFY(reader.canRead());
        QCOMPARE(reader.imageCount(), 1);
        // A still image gives one image, no loop, and no delay, and afterwards currentImageNumber
        // reports -1.
        QCOMPARE(reader.loopCount(), 0);
        const QImage image = reader.read();
        QCOMPARE(image.pixel(1, 1), qRgba(10, 20, 30, 255));
        QCOMPARE(reader.nextImageDelay(), 0);
        QCOMPARE(reader.currentImageNumber(), -1);
    }

    // Frames that do not keep the format's rules end the animation with the frames before them;
    // a promise of more frames than the file holds is not repeated to the caller.
    void damagedLaterFrameEndsTheAnimation_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("imageCount");
        // Every damaged row keeps the first frame. imageCount stays at the two frames written, not
        // the 1000 declared, and a declaration of 1 reads only one frame.
        QTest::newRow("region beyond the canvas") << "region" << 1 << 2;
        QTest::newRow("sequence number out of order") << "sequence" << 1 << 2;
        QTest::newRow("broken image data") << "data" << 1 << 2;
        QTest::newRow("cut off in the second frame") << "truncated" << 1 << 2;
        QTest::newRow("more frames declared than held") << "declared" << 2 << 2;
        QTest::newRow("fewer frames declared than held") << "fewer" << 1 << 1;
    }

    void damagedLaterFrameEndsTheAnimation()
    {
        QFETCH(QString, damage);
        QFETCH(int, frames);
        QFETCH(int, imageCount);
        ApngRecipe recipe;
        recipe.canvas = QSize(4, 4);
        recipe.frames.append({filled(4, 4, qRgba(0, 0, 255, 255))});
        ApngFrameRecipe second{filled(2, 2, qRgba(255, 0, 0, 255)), 2, 2};
        if (damage == "region")
            second.x = 3;
        recipe.frames.append(second);
        if (damage == "declared")
            recipe.declaredFrames = 1000;
        if (damage == "fewer")
            recipe.declaredFrames = 1;
        QByteArray bytes = FormatFixtures::apng(recipe);
        // The first fdAT belongs to the second frame. Its sequence number fills the four bytes
        // after the type, so fdat + 7 is its low byte.
        const qsizetype fdat = bytes.indexOf("fdAT");
        if (damage == "sequence")
            bytes[fdat + 7] = char(9);
        if (damage == "data") {
            // A valid chunk (fresh CRC) whose zlib stream is garbage.
            const QByteArray garbage = Fixtures::pngChunk("fdAT", QByteArray("\0\0\0\x02", 4)
                                                                      + QByteArray(20, 'x'));
            // The chunk starts four bytes before its type, at the length field. Length, type and
            // CRC add 12 bytes to the data.
            const qsizetype start = fdat - 4;
            const quint32 length = qFromBigEndian<quint32>(bytes.constData() + start);
            bytes.replace(start, 12 + length, garbage);
        }
        if (damage == "truncated")
            bytes.truncate(fdat + 10);
        int count = 0;
        QCOMPARE(readAll(bytes, nullptr, nullptr, &count).size(), frames);
        QCOMPARE(count, imageCount);
    }

    // A chunk that declares a length near 2 GiB in a small file is refused, not read.
    void absurdChunkLengthIsRefused()
    {
        ApngRecipe recipe;
        recipe.canvas = QSize(2, 2);
        recipe.frames.append({filled(2, 2, qRgba(0, 0, 255, 255))});
        recipe.frames.append({filled(2, 2, qRgba(0, 255, 0, 255))});
        QByteArray bytes = FormatFixtures::apng(recipe);
        const qsizetype fdat = bytes.indexOf("fdAT");
        // Overwrites the length of the second frame's fdAT, so only the first frame is returned.
        qToBigEndian<quint32>(0x7ffffff0, bytes.data() + fdat - 4);
        QCOMPARE(readAll(bytes).size(), 1);
    }

    // Only an animation is claimed under "png" or by content: acTL must come before IDAT.
    void claimsOnlyAnimations()
    {
        ApngRecipe recipe;
        recipe.canvas = QSize(2, 2);
        recipe.frames.append({filled(2, 2, qRgba(0, 0, 255, 255))});
        recipe.frames.append({filled(2, 2, qRgba(0, 255, 0, 255))});
        QBuffer animated;
        animated.setData(FormatFixtures::apng(recipe));
        animated.open(QIODevice::ReadOnly);
        QVERIFY(ApngReader::isAnimatedPng(&animated));
        // Detection rewinds the device, so a reader built afterwards starts at the beginning.
        QCOMPARE(animated.pos(), 0);
        QImageReader byContent(&animated);
        QCOMPARE(byContent.format(), QByteArray("apng"));
        QCOMPARE(byContent.imageCount(), 2);

        recipe.actlAfterIdat = true;
        QBuffer late;
        late.setData(FormatFixtures::apng(recipe));
        late.open(QIODevice::ReadOnly);
        QVERIFY(!ApngReader::isAnimatedPng(&late));
        QImageReader plain(&late, "png");
        QCOMPARE(plain.imageCount(), 1);
    }

    // Frames beyond the memory budget are decoded again when asked for a second time, and come
    // out the same.
    void framesBeyondTheBudgetAreDecodedAgain()
    {
        // 2000 x 2000 x 4 bytes = 16 MB per frame: the budget holds 16 of 20 frames.
        ApngRecipe recipe;
        recipe.canvas = QSize(2000, 2000);
        recipe.frames.append({filled(2000, 2000, qRgba(0, 0, 0, 255))});
        for (int i = 1; i < 20; ++i)
            recipe.frames.append({filled(2, 2, qRgba(i * 10, 0, 0, 255)), i * 2, 0});
        QBuffer buffer;
        buffer.setData(FormatFixtures::apng(recipe));
        buffer.open(QIODevice::ReadOnly);
        ApngReader reader;
        QVERIFY(reader.openStream(&buffer));
        QCOMPARE(reader.frameCount(), 20u);
        const QImage last = reader.frameAt(19);
        QCOMPARE(QColor(last.pixel(38, 0)).red(), 190);
        QCOMPARE(QColor(last.pixel(2, 0)).red(), 10);
        QCOMPARE(reader.frameAt(0).pixel(38, 0), qRgba(0, 0, 0, 255));
        QCOMPARE(reader.frameAt(19), last);
        // Frame 18 comes before the square at x 38 is drawn, so that pixel is still black there.
        QCOMPARE(reader.frameAt(18).pixel(38, 0), qRgba(0, 0, 0, 255));
    }

    void apngasmFileDecodesThroughQMovie()
    {
        REQUIRE_TOOL("apngasm");
        QTemporaryDir dir;
        const QString red = dir.filePath("f1.png");
        const QString green = dir.filePath("f2.png");
        QVERIFY(filled(20, 10, qRgba(255, 0, 0, 255)).save(red));
        QVERIFY(filled(20, 10, qRgba(0, 255, 0, 255)).save(green));
        const QString animated = dir.filePath("moving.png");
        // Frames are given a delay of 1 and 4, a quarter second, which the reader reports below as
        // 250 ms.
        QVERIFY(Fixtures::runTool("apngasm", {animated, red, green, "1", "4"}));

        QMovie movie(animated, "apng");
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 2);
        QVERIFY(movie.jumpToFrame(0));
        QCOMPARE(movie.currentImage().size(), QSize(20, 10));
        QCOMPARE(movie.currentImage().pixel(5, 5), qRgba(255, 0, 0, 255));
        // The movie takes the time it spent decoding off the frame's delay (all of it on a busy
        // machine), so the file's delay is checked exactly through the reader below.
        QVERIFY2(movie.nextFrameDelay() <= 250, qPrintable(QString::number(movie.nextFrameDelay())));
        QVERIFY(movie.jumpToFrame(1));
        QCOMPARE(movie.currentImage().pixel(5, 5), qRgba(0, 255, 0, 255));
        // Looping back is served again.
        QVERIFY(movie.jumpToFrame(0));
        QCOMPARE(movie.currentImage().pixel(5, 5), qRgba(255, 0, 0, 255));

        QImageReader reader(animated, "apng");
        QCOMPARE(reader.read().pixel(5, 5), qRgba(255, 0, 0, 255));
        QCOMPARE(reader.nextImageDelay(), 250);
        QVERIFY(reader.jumpToImage(1));
        QVERIFY(!reader.read().isNull());
        // After the last frame is read, the reader reports -1 for the current image number, as
        // with the still PNG.
        QCOMPARE(reader.currentImageNumber(), -1);
        QVERIFY(reader.jumpToImage(0));
        QCOMPARE(reader.read().pixel(5, 5), qRgba(255, 0, 0, 255));
    }
};

LUMENO_TEST(ApngReaderTest)
#include "apngreadertest.moc"
