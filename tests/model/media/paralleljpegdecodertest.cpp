#include "common/fixtures.h"
#include "common/testregistry.h"
#include "model/media/jpeg/decodethreads.h"
#include "model/media/jpeg/jpegwarnings.h"
#include "model/media/jpeg/paralleljpegdecoder.h"
#include "model/media/readingpaths.h"
#include "model/media/stillreader.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

// The sanitizers' allocation hooks, there in the sanitized test build only.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void *, size_t),
                                              void (*onFree)(const volatile void *))
    __attribute__((weak));
size_t __sanitizer_get_allocated_size(const volatile void *pointer) __attribute__((weak));
}

namespace {

// The heap bytes the process holds, on every thread, counted through the sanitizer's hooks, and
// the most it held since the last reset.
namespace HeapPeak {

std::atomic<int64_t> g_current{0};
std::atomic<int64_t> g_peak{0};

void onMalloc(const volatile void *, size_t size)
{
    const int64_t now = g_current += int64_t(size);
    int64_t peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void onFree(const volatile void *pointer)
{
    g_current -= int64_t(__sanitizer_get_allocated_size(pointer));
}

bool install()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr
                                  && __sanitizer_get_allocated_size != nullptr
                                  && __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    return installed;
}

void reset()
{
    g_current = 0;
    g_peak = 0;
}

int64_t peak()
{
    return g_peak.load();
}

} // namespace HeapPeak

using Outcome = ParallelJpegDecoder::Outcome;

// What Qt's reader gives for the file at the decoder's scaled size.
QImage qtDecode(const QByteArray &bytes, QSize size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setScaledSize(size);
    return reader.read();
}

struct Difference {
    double mean = 0;
    int max = 0;
};

Difference difference(const QImage &a, const QImage &b)
{
    Difference result;
    qint64 sum = 0;
    qint64 count = 0;
    const bool grey = a.format() == QImage::Format_Grayscale8;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (grey) {
                const int d = std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]);
                sum += d;
                result.max = std::max(result.max, d);
                ++count;
                continue;
            }
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))}) {
                sum += d;
                result.max = std::max(result.max, d);
                ++count;
            }
        }
    }
    result.mean = count > 0 ? double(sum) / double(count) : 0;
    return result;
}

// A marker segment: the marker, its length and payload.
QByteArray segment(uchar marker, const QByteArray &payload)
{
    const int length = int(payload.size()) + 2;
    return QByteArray{"\xff"} + char(marker) + char(length >> 8) + char(length & 0xff) + payload;
}

// A Huffman table: class (0 DC, 1 AC) and index, the code count of each length, the symbols.
QByteArray huffmanTable(int tableClass, int index, std::vector<int> counts,
                        const QByteArray &symbols)
{
    counts.resize(16);
    QByteArray table(1, char(tableClass << 4 | index));
    for (const int count : counts)
        table += char(count);
    return table + symbols;
}

// A grey JPEG of width x height made by hand, all blocks coded with tables of one 1-bit code
// each (DC difference 0, end of block) unless others are given: the entropy-coded data is
// then 00 per block and any 1 is a damaged code. Segments go before the scan.
QByteArray greyJpeg(int width, int height, const QByteArray &data, const QByteArray &segments = {})
{
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
    return QByteArray("\xff\xd8", 2)
           + segment(0xdb, QByteArray(1, 0) + QByteArray(64, 1))
           + segment(0xc0, QByteArray{"\x08"} + char(height >> 8) + char(height & 0xff)
                               + char(width >> 8) + char(width & 0xff)
                               + QByteArray("\x01\x01\x11\x00", 4))
           + segment(0xc4, QByteArray(1, 0x00) + oneCode + QByteArray(1, 0x10) + oneCode)
           + segments
           + segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6)) + data
           + QByteArray("\xff\xd9", 2);
}

// A 16x8 picture of three components (ids given in the frame, then in the scan) coded like
// greyJpeg's: each block 00.
QByteArray colourJpeg(const QByteArray &frameIds, const QByteArray &scanIds)
{
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
    QByteArray frame("\x08\x00\x08\x00\x10\x03", 6);
    for (const char id : frameIds)
        frame += QByteArray(1, id) + QByteArray("\x11\x00", 2);
    QByteArray scan(1, '\x03');
    for (const char id : scanIds)
        scan += QByteArray(1, id) + QByteArray(1, 0);
    return QByteArray("\xff\xd8", 2) + segment(0xdb, QByteArray(1, 0) + QByteArray(64, 1))
           + segment(0xc0, frame)
           + segment(0xc4, QByteArray(1, 0x00) + oneCode + QByteArray(1, 0x10) + oneCode)
           + segment(0xda, scan + QByteArray("\x00\x3f\x00", 3)) + QByteArray("\x00\x0f", 2)
           + QByteArray("\xff\xd9", 2);
}

// A 16x8 grey picture whose first block has a DC coefficient of quantisation: a 16-bit table of
// that value, DC codes 0 (no difference) and 10 (one bit of difference), data 1010 00.
QByteArray quantisedJpeg(int quantisation)
{
    const QByteArray table = QByteArray(1, 0x10)
                             + QByteArray(1, char(quantisation >> 8)) + char(quantisation & 0xff)
                             + QByteArray(126, 1);
    return QByteArray("\xff\xd8", 2) + segment(0xdb, table)
           + segment(0xc0, QByteArray("\x08\x00\x08\x00\x10\x01\x01\x11\x00", 9))
           + segment(0xc4, huffmanTable(0, 0, {1, 1}, QByteArray("\x00\x01", 2))
                               + huffmanTable(1, 0, {1}, QByteArray(1, 0)))
           + segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6)) + QByteArray(1, '\xa3')
           + QByteArray("\xff\xd9", 2);
}

// A 16x8 grey picture with a frame of 8x16 before its own in a segment of marker 00: read as a
// segment it is skipped; read as stray bytes (FF 00 is no marker) the frame inside is found, and
// a comment started there hides the 16x8 one.
QByteArray hiddenFrameJpeg()
{
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
    const QByteArray ownFrame = segment(0xc0, QByteArray("\x08\x00\x08\x00\x10\x01\x01\x11\x00", 9));
    const QByteArray hidden = segment(0xc0, QByteArray("\x08\x00\x10\x00\x08\x01\x01\x11\x00", 9));
    const int commentLength = 2 + int(ownFrame.size());
    const QByteArray commentStart = QByteArray("\xff\xfe", 2) + char(commentLength >> 8)
                                    + char(commentLength & 0xff);
    return QByteArray("\xff\xd8", 2) + segment(0xdb, QByteArray(1, 0) + QByteArray(64, 1))
           + segment(0x00, hidden + commentStart) + ownFrame
           + segment(0xc4, QByteArray(1, 0x00) + oneCode + QByteArray(1, 0x10) + oneCode)
           + segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6)) + QByteArray(1, '\x0f')
           + QByteArray("\xff\xd9", 2);
}

// A 40x16 4:2:2 picture found by fuzzing whose coefficients, dequantised, leave 16 bits: libjpeg's
// SIMD inverse DCTs saturate them.
QByteArray beyondSixteenBitsJpeg()
{
    return QByteArray::fromBase64(
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAT8BAQEAwUEBAQFBQUGBwwIBwcHBw8LCwkMEQ8SEhEPERETFhwXExQa"
        "FRERGCEYGh0dHx8fExciJCIeJBweHx7/2wBDAQUFBQcGBw4ICA4eFBEUHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4e"
        "Hh4eHh6WxRMAgGEAAB4eHh4eHh4eHh4eHh7/wAARCAAQACgDASEAAhEBAxEB/8QAGQAAAgMBAAAAAAAAAAAAAAAA"
        "BAUAAwYH/8QAKhAAAgIABAQEBwAAAAAAAAAAAQIDEQAEEiEFMUGBcaGx8AYTFSKR0eH/xAAYAQADAQEAAAAAAAAA"
        "AAAAAAAEBQgCB//EAC0RAAECAgcHBAMAAAAAAAAAAAECAwARBAUGMUFR8CEiYXGBkbESQqHhgtHx/9oADAMBAAIR"
        "AxEAPwC/VH5KcNch8WSpAkM2WZCRtKBQPjtv38sMBZunnPUVG+7rwvy4+C488pI5WRW/P0rBHrtVFcIwVnh9QtPE"
        "Uy87BFDKy66JFlTpFj+b+eJgddmi3urE/wAiP3DZq0qST2APmMdk7mZQ8hGvURtXrizQcu1xBmjshdW4NWb/ABig"
        "XqibmoSlPL706+YIwceOFsqYAsaMVojQtH3fp2wxZsM+7Ws4ZqtIp0EFN2tfULW4m5donkKb0dJFDn1HvxxMFpqR"
        "tQmpM+nmBEV2VDaqXT+x/9k=");
}

// The restart marker n of the cycle RST0..RST7.
QByteArray restartMarker(qint64 n)
{
    return QByteArray(1, '\xff') + char(0xd0 + n % 8);
}

// A grey picture of width x height with a restart marker after every block, each block 00
// (a byte of its own): valid, and the most intervals a picture of its size can have.
QByteArray restartEveryBlockJpeg(int width, int height)
{
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    QByteArray data;
    data.reserve(blocks * 3);
    for (qint64 b = 0; b < blocks; ++b) {
        if (b > 0)
            data += restartMarker(b - 1);
        data += '\x00';
    }
    return greyJpeg(width, height, data, segment(0xdd, QByteArray("\x00\x01", 2)));
}

// A grey picture of width x height asking for a restart marker every block, whose data is only
// markers: size bytes of them.
QByteArray restartFloodJpeg(int width, int height, qint64 size)
{
    QByteArray data;
    data.reserve(size);
    for (qint64 n = 0; data.size() < size; ++n)
        data += restartMarker(n);
    return greyJpeg(width, height, data, segment(0xdd, QByteArray("\x00\x01", 2)));
}

// A grey picture of width x height whose data runs on past its last block for extra bytes: zeros,
// which decode as blocks from any bit, so that a speculative decode finds blocks everywhere. The
// byte where the blocks end is filled with ones after them, as an encoder fills it: the zeros
// after it are padding only where they begin there, and of an odd count of blocks they do. With
// damaged, its first block is no code.
QByteArray runOnJpeg(int width, int height, qint64 extra, bool damaged = false,
                     const QByteArray &segments = {})
{
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    QByteArray data((blocks * 2 + 7) / 8 + extra, '\x00');
    if (const int used = int(blocks * 2 % 8); used != 0)
        data[(blocks * 2) / 8] = char(0xff >> used);
    if (damaged)
        data[0] = '\x80';
    return greyJpeg(width, height, data, segments);
}

// jpeg (ending in its end marker) with the byte before its end marker set to one that is no
// padding.
QByteArray notZeroAtTheEnd(QByteArray jpeg)
{
    jpeg[jpeg.size() - 3] = '\x01';
    return jpeg;
}

// The entropy-coded data of the hand-made tables of handMadeFiles' "stuffed bytes where the data
// is shared out" (codes 0, 10, 110 ... for DC and AC, the 9-bit DC code followed by a bit of
// difference, every AC code the end of the block), cut after the byte where its blocks-th block
// ends (and the zero that stuffs it): no whole byte is left over after it.
QByteArray cutAfterBlocks(const QByteArray &data, qint64 blocks)
{
    qint64 bit = 0;
    qsizetype raw = 0;
    QByteArray unstuffed;
    const auto next = [&]() -> int {
        while (bit / 8 >= unstuffed.size()) {
            if (raw >= data.size())
                return -1;
            unstuffed += data[raw];
            // An FF is followed by the zero that stuffs it.
            raw += uchar(data[raw]) == 0xff ? 2 : 1;
        }
        const int value = (uchar(unstuffed[bit / 8]) >> (7 - bit % 8)) & 1;
        ++bit;
        return value;
    };
    // The length of the code read: ones up to a zero.
    const auto code = [&] {
        int length = 1;
        for (int value = next(); value == 1; value = next())
            ++length;
        return length;
    };
    for (qint64 block = 0; block < blocks; ++block) {
        if (code() == 9)
            next();
        code();
    }
    // Bytes are taken only as the codes need them: the last taken holds the last block's end.
    return data.left(raw);
}

// The most bytes of a colour profile one segment holds.
constexpr qsizetype kIccPieceBytes = 65535 - 2 - 14;

// A segment holding a piece of a colour profile: its number, the count of pieces, its bytes.
QByteArray iccSegment(int number, int count, const QByteArray &bytes)
{
    return segment(0xe2, QByteArray("ICC_PROFILE", 12) + char(number) + char(count) + bytes);
}

// The profile cut into segments of at most pieceBytes of it, numbered in order.
QByteArray iccSegments(const QByteArray &profile, qsizetype pieceBytes)
{
    const auto count = int((profile.size() + pieceBytes - 1) / pieceBytes);
    QByteArray segments;
    for (int i = 0; i < count; ++i)
        segments += iccSegment(i + 1, count, profile.mid(i * pieceBytes, pieceBytes));
    return segments;
}

// Qt's sRGB profile made size bytes long: zeros after its tags, and its header saying the size.
QByteArray paddedProfile(qsizetype size)
{
    QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    profile.resize(size, '\0');
    qToBigEndian(quint32(size), profile.data());
    return profile;
}

} // namespace

// The reduced picture decoded on several threads is the one Qt's reader gives at that scale,
// the same whatever the thread count; what it does not cover it leaves to Qt's reader, and
// damaged data fails without a partial picture.
class ParallelJpegDecoderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The source picture written as PNG, then made into a JPEG by ImageMagick with options.
    QByteArray magick(const QString &name, const QImage &source, const QStringList &options)
    {
        const QString png = path(name + ".png");
        const QString jpg = path(name + ".jpg");
        if (!source.save(png))
            return {};
        if (!Fixtures::runTool("convert", QStringList{png} + options + QStringList{jpg}))
            return {};
        return Fixtures::readFile(jpg);
    }

    // The JPEG rewritten losslessly by jpegtran with options.
    QByteArray jpegtran(const QString &name, const QByteArray &jpeg, const QStringList &options)
    {
        const QString in = path(name + ".in.jpg");
        const QString out = path(name + ".out.jpg");
        if (!Fixtures::writeFile(in, jpeg)
            || !Fixtures::runTool("jpegtran", options + QStringList{"-outfile", out, in}))
            return {};
        return Fixtures::readFile(out);
    }

    // The file decoded by libjpeg's own tool at eighths/8.
    QImage djpeg(const QString &name, const QByteArray &jpeg, int eighths)
    {
        const QString in = path(name + ".ref.jpg");
        const QString out = path(name + ".ref.pnm");
        if (!Fixtures::writeFile(in, jpeg)
            || !Fixtures::runTool("djpeg", {"-scale", QStringLiteral("%1/8").arg(eighths), "-pnm",
                                            "-outfile", out, in}))
            return {};
        return QImage(out, "pnm");
    }

    // libjpeg's decode of the file at eighths/8 by its own tool: a null picture when it refuses
    // the file. Damage it only warns about still gives a picture, as in Qt's reader.
    QImage libjpeg(const QString &name, const QByteArray &jpeg, int eighths)
    {
        QString file = name;
        file.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        const QString in = path(file + ".lib.jpg");
        const QString out = path(file + ".lib.pnm");
        QFile::remove(out);
        if (!Fixtures::writeFile(in, jpeg))
            return {};
        QProcess djpeg;
        djpeg.start("djpeg", {"-scale", QStringLiteral("%1/8").arg(eighths), "-pnm", "-outfile", out, in});
        if (!djpeg.waitForFinished(Deadlines::kProcess) || djpeg.exitStatus() != QProcess::NormalExit)
            return {};
        // 0 decoded, 2 decoded with warnings, 1 refused.
        if (djpeg.exitCode() == 1)
            return {};
        return QImage(out, "pnm");
    }

    // libjpeg's warnings of damaged data for the file, every one: its own tool prints them all
    // when tracing.
    QStringList libjpegWarnings(const QString &name, const QByteArray &jpeg)
    {
        QString file = name;
        file.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        const QString in = path(file + ".warn.jpg");
        if (!Fixtures::writeFile(in, jpeg))
            return {QStringLiteral("cannot write %1").arg(in)};
        QProcess djpeg;
        djpeg.start("djpeg", {"-verbose", "-verbose", "-verbose", "-outfile", "/dev/null", in});
        if (!djpeg.waitForFinished(Deadlines::kProcess) || djpeg.exitStatus() != QProcess::NormalExit)
            return {QStringLiteral("djpeg did not finish")};
        return QString::fromLocal8Bit(djpeg.readAllStandardError()).split('\n').filter("Corrupt JPEG data");
    }

    // The file changed by bytes that libjpeg skips before a marker, decoded at 1/4 on 1, 2, 4
    // and 7 threads: each decode gives the picture of the file without them, which is libjpeg's
    // of the changed file too, and libjpeg finds nothing damaged in it.
    void decodesAsTheFileWithout(const QByteArray &changed, const QByteArray &original)
    {
        constexpr int eighths = 2;
        const QStringList damage = libjpegWarnings(QTest::currentDataTag(), changed)
                                       .filter(QRegularExpression("^(?!.*extraneous bytes before marker)"));
        QVERIFY2(damage.isEmpty(), qPrintable(damage.join('\n')));
        const ParallelJpegDecoder::Result clean = ParallelJpegDecoder::decode(original, eighths, 1);
        QCOMPARE(clean.outcome, Outcome::Decoded);
        const QImage reference = libjpeg(QTest::currentDataTag(), changed, eighths);
        QCOMPARE(reference.size(), clean.image.size());
        const Difference d = difference(clean.image, reference.convertToFormat(clean.image.format()));
        QVERIFY2(d.mean < 0.01 && d.max <= 1,
                 qPrintable(QStringLiteral("mean %1, max %2").arg(d.mean).arg(d.max)));
        for (const int threads : {1, 2, 4, 7}) {
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(changed, eighths, threads);
            const QString where = QStringLiteral("%1 threads").arg(threads);
            QVERIFY2(result.outcome == Outcome::Decoded, qPrintable(where));
            QVERIFY2(result.image == clean.image, qPrintable(where));
        }
    }

    // The still-picture reader's verdict on bytes (Qt's reader under the libjpeg watch) read
    // whole from a file and from bytes read earlier, which agree: "whole", "damaged" or "no
    // picture", with the reader's words.
    std::pair<QString, QString> readersVerdict(const QByteArray &bytes)
    {
        QString file = QString::fromLatin1(QTest::currentDataTag());
        file.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return ReadingPaths::verdict(path(file + ".read.jpg"), bytes);
    }

    // Both readers of the program judge changed (original with bytes before its end marker)
    // alike: whole, the picture of the file without them, which is libjpeg's too, with nothing
    // said of damage; or damaged, the threaded decoder leaving it to the still-picture reader,
    // which says what libjpeg skipped.
    void judgedAlike(const QByteArray &changed, const QByteArray &original, bool whole)
    {
        const auto [verdict, words] = readersVerdict(changed);
        if (whole) {
            decodesAsTheFileWithout(changed, original);
            QCOMPARE(verdict, QStringLiteral("whole"));
            QVERIFY2(words.isEmpty(), qPrintable(words));
        } else {
            failsOnAnyThreads(changed);
            QCOMPARE(verdict, QStringLiteral("damaged"));
            QVERIFY2(words.contains(QStringLiteral("extraneous bytes before marker")), qPrintable(words));
        }
    }

    static QByteArray qtJpeg(const QImage &image, int quality)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "jpg", quality);
        return buffer.data();
    }

    // The fixtures decoded in the table below, by name.
    QByteArray fixture(const QString &name)
    {
        const QImage noisy = Fixtures::noisyImage(200, 152);
        if (name == "qt q95")
            return qtJpeg(noisy, 95);
        if (name == "qt q40")
            return qtJpeg(noisy, 40);
        if (name == "qt grey")
            return qtJpeg(Fixtures::noisyImage(130, 77, true).convertToFormat(QImage::Format_Grayscale8), 90);
        if (name == "qt with profile") {
            QImage image = Fixtures::noisyImage(64, 48);
            image.setColorSpace(QColorSpace::DisplayP3);
            return qtJpeg(image, 90);
        }
        if (name == "4:4:4")
            return magick(name, noisy, {"-sampling-factor", "1x1", "-quality", "92"});
        if (name == "4:2:2")
            return magick(name, noisy, {"-sampling-factor", "2x1", "-quality", "92"});
        if (name == "4:2:0")
            return magick(name, noisy, {"-sampling-factor", "2x2", "-quality", "92"});
        if (name == "4:4:0")
            return magick(name, noisy, {"-sampling-factor", "1x2", "-quality", "92"});
        if (name == "grey")
            return magick(name, noisy, {"-colorspace", "Gray", "-quality", "85"});
        if (name == "1x1")
            return magick(name, Fixtures::noisyImage(1, 1), {"-sampling-factor", "2x2"});
        if (name == "17x9")
            return magick(name, Fixtures::noisyImage(17, 9), {"-sampling-factor", "2x1"});
        if (name == "203x150")
            return magick(name, Fixtures::noisyImage(203, 150), {"-sampling-factor", "2x2", "-quality", "92"});
        if (name == "4001x3")
            return magick(name, Fixtures::noisyImage(4001, 3), {"-sampling-factor", "2x2"});
        if (name == "restart every row")
            return jpegtran(name, fixture("4:2:0"), {"-restart", "1"});
        if (name == "restart every 3 MCUs")
            return jpegtran(name, fixture("4:4:4"), {"-restart", "3B"});
        if (name == "restart grey")
            return jpegtran(name, fixture("grey"), {"-restart", "1B"});
        // Over 128 KiB of data: its unstuffing is shared out too, restart markers and all.
        if (name == "large")
            return magick(name, Fixtures::noisyImage(480, 320),
                          {"-sampling-factor", "1x1", "-quality", "97"});
        if (name == "large, restart every row")
            return jpegtran(name, fixture("large"), {"-restart", "1"});
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        REQUIRE_TOOL("convert");
        REQUIRE_TOOL("jpegtran");
        REQUIRE_TOOL("djpeg");
    }

    void matchesQtsReaderAtEveryScaleAndThreadCount_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("eighths");
        for (const char *name :
             {"qt q95", "qt q40", "qt grey", "qt with profile", "4:4:4", "4:2:2", "4:2:0", "4:4:0",
              "grey", "1x1", "17x9", "203x150", "4001x3", "restart every row", "restart every 3 MCUs",
              "restart grey", "large", "large, restart every row"}) {
            for (const int eighths : {1, 2, 4})
                QTest::addRow("%s at %d/8", name, eighths) << QString::fromLatin1(name) << eighths;
        }
    }
    void matchesQtsReaderAtEveryScaleAndThreadCount()
    {
        QFETCH(QString, name);
        QFETCH(int, eighths);
        const QByteArray jpeg = fixture(name);
        QVERIFY(!jpeg.isEmpty());
        const QImage source = QImage::fromData(jpeg);
        const QSize size = ParallelJpegDecoder::scaledSize(source.size(), eighths);
        // libjpeg's own decode at the scale; Qt's reader gives it unchanged only where the
        // picture divides by eight (otherwise it rescales by a pixel).
        const QImage expected = djpeg(name, jpeg, eighths);
        QCOMPARE(expected.size(), size);
        const bool divides = (source.width() * eighths) % 8 == 0 && (source.height() * eighths) % 8 == 0;
        const QImage qt = qtDecode(jpeg, size);

        QImage first;
        for (const int threads : {1, 2, 4, 7}) {
            const ParallelJpegDecoder::Result result
                = ParallelJpegDecoder::decode(jpeg, eighths, threads);
            QCOMPARE(result.outcome, Outcome::Decoded);
            QCOMPARE(result.image.format(), qt.format());
            QCOMPARE(result.image.size(), size);
            QCOMPARE(result.image.colorSpace(), qt.colorSpace());
            if (first.isNull()) {
                first = result.image;
                for (const QImage &reference : {expected, divides ? qt : QImage()}) {
                    if (reference.isNull())
                        continue;
                    // Measured pixel-exact; a level's rounding is allowed for other builds of
                    // libjpeg (its SIMD paths).
                    const Difference d = difference(result.image, reference.convertToFormat(qt.format()));
                    QVERIFY2(d.mean < 0.01 && d.max <= 1,
                             qPrintable(QStringLiteral("mean %1, max %2").arg(d.mean).arg(d.max)));
                }
            } else {
                QVERIFY2(result.image == first, qPrintable(QStringLiteral("%1 threads").arg(threads)));
            }
        }
    }

    void leavesWhatItDoesNotCoverToQtsReader_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("progressive") << "progressive";
        QTest::newRow("arithmetic coding") << "arithmetic";
        QTest::newRow("CMYK") << "cmyk";
        QTest::newRow("RGB components") << "rgb";
        QTest::newRow("a scan per component") << "scans";
        QTest::newRow("12-bit precision") << "12-bit";
        QTest::newRow("huge declared size") << "huge";
        QTest::newRow("not a JPEG") << "png";
        QTest::newRow("scale of 3/8") << "scale";
    }
    void leavesWhatItDoesNotCoverToQtsReader()
    {
        QFETCH(QString, kind);
        const QImage source = Fixtures::noisyImage(40, 30);
        QByteArray jpeg = magick("base", source, {"-quality", "90"});
        QVERIFY(!jpeg.isEmpty());
        int eighths = 2;
        if (kind == "progressive" || kind == "arithmetic") {
            jpeg = jpegtran(kind, jpeg, {"-" + kind});
        } else if (kind == "cmyk") {
            jpeg = magick(kind, source, {"-colorspace", "CMYK"});
        } else if (kind == "rgb") {
            // No JFIF marker, and components named R, G and B: the samples are RGB.
            jpeg = magick(kind, source, {"-sampling-factor", "1x1"});
            const qsizetype jfif = jpeg.indexOf("JFIF");
            const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
            const qsizetype sos = jpeg.indexOf(QByteArray("\xff\xda", 2));
            QVERIFY(jfif > 0 && sof > 0 && sos > 0 && jpeg[sof + 9] == char(3));
            jpeg[jfif] = 'X';
            for (int c = 0; c < 3; ++c) {
                jpeg[sof + 10 + 3 * c] = "RGB"[c];
                jpeg[sos + 5 + 2 * c] = "RGB"[c];
            }
            QBuffer buffer(&jpeg);
            QImageReader reader(&buffer, "jpeg");
            QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
        } else if (kind == "scans") {
            const QString script = path("scans.txt");
            QVERIFY(Fixtures::writeFile(script, "0;\n1;\n2;\n"));
            jpeg = jpegtran(kind, jpeg, {"-scans", script});
            QCOMPARE(jpeg.count(QByteArray("\xff\xda", 2)), 3);
            QVERIFY(jpeg.contains(QByteArray("\xff\xc0", 2)));
        } else if (kind == "12-bit") {
            const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
            QVERIFY(sof > 0);
            jpeg[sof + 4] = char(12);
        } else if (kind == "huge") {
            const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
            QVERIFY(sof > 0);
            jpeg[sof + 5] = char(0xff);
            jpeg[sof + 6] = char(0xf0);
            jpeg[sof + 7] = char(0xff);
            jpeg[sof + 8] = char(0xf0);
        } else if (kind == "png") {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            source.save(&buffer, "png");
            jpeg = buffer.data();
        } else if (kind == "scale") {
            eighths = 3;
        }
        QVERIFY(!jpeg.isEmpty());
        QCOMPARE(ParallelJpegDecoder::decode(jpeg, eighths, 2).outcome, Outcome::NotHandled);
    }

    // Small files made byte by byte, each decoded alone and on three threads at every scale:
    // the outcome and picture never depend on the threads, and only a decoded file has one.
    void handMadeFiles_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<Outcome>("expected");
        QTest::newRow("two blocks") << greyJpeg(16, 8, QByteArray(1, '\x0f')) << Outcome::Decoded;
        // After the last block: a bad code in the rest of its byte, then a zero byte, which
        // libjpeg skips before the end marker: an encoder's padding.
        QTest::newRow("padding after the last block")
            << greyJpeg(16, 8, QByteArray("\x08\x00", 2)) << Outcome::Decoded;
        // A byte that is no padding there is data the decode had no use for: damage.
        QTest::newRow("data after the last block")
            << greyJpeg(16, 8, QByteArray("\x08\x5a", 2)) << Outcome::Failed;
        {
            // Codes 0, 10, 110 ... fifteen bits long: any bits decode while no sixteen ones
            // follow each other, and each zero ends a code. All mean a DC difference of 0 or the
            // end of the block, but for the 9-bit code (a stuffed FF and the zero after it):
            // as DC it is followed by one bit of difference, the second bit of the byte after the
            // FF 00: down for 64 FFs, then up for 64. 80 bytes change which code is DC, so the DC
            // values drift (within what libjpeg's inverse DCTs take alike) and shifted data
            // shows. The data is 230,049 bytes, shared
            // out on three threads in parts that each start just after an FF (at 76,683 and
            // 153,366); it decodes to more than the 400,000 blocks the picture needs, and is cut
            // after the last of them.
            QByteArray dcSymbols(15, 0);
            dcSymbols[8] = 1;
            const std::vector<int> oneCodeEach(15, 1);
            const QByteArray tables = huffmanTable(0, 0, oneCodeEach, dcSymbols)
                                      + huffmanTable(1, 0, oneCodeEach, QByteArray(15, 0));
            QByteArray data(2, 0);
            for (int i = 0; data.size() < 230000; ++i)
                data += QByteArray("\xff\x00", 2) + ((i / 64) % 2 != 0 ? '\x40' : '\x00')
                        + QByteArray(i % 4, '\x80');
            data = cutAfterBlocks(data, 640 * 625);
            QTest::newRow("stuffed bytes where the data is shared out")
                << greyJpeg(640 * 8, 625 * 8, data, segment(0xc4, tables))
                << Outcome::Decoded;
        }
        // A restart marker after every block.
        const QByteArray everyBlock = segment(0xdd, QByteArray("\x00\x01", 2));
        QTest::newRow("restart markers")
            << greyJpeg(24, 8, QByteArray("\x3f\xff\xd0\x3f\xff\xd1\x3f", 7), everyBlock)
            << Outcome::Decoded;
        QTest::newRow("restart markers out of order")
            << greyJpeg(24, 8, QByteArray("\x3f\xff\xd0\x3f\xff\xd2\x3f", 7), everyBlock)
            << Outcome::Failed;
        QTest::newRow("a restart marker missing")
            << greyJpeg(24, 8, QByteArray("\x3f\xff\xd0\x0f", 4), everyBlock) << Outcome::Failed;
        QTest::newRow("data ends two blocks early") << greyJpeg(48, 8, QByteArray(1, 0))
                                                    << Outcome::Failed;
        QTest::newRow("bad code in the first block")
            << greyJpeg(16, 8, QByteArray(1, '\x7f')) << Outcome::Failed;
        // Three codes of one bit cannot exist.
        QTest::newRow("three codes of one bit")
            << greyJpeg(16, 8, QByteArray(1, 0),
                        segment(0xc4, huffmanTable(1, 1, {3}, QByteArray(3, 0))))
            << Outcome::NotHandled;
        // Far more codes of one bit than the lengths allow, in the tables' last slot.
        QTest::newRow("two hundred codes of one bit")
            << greyJpeg(16, 8, QByteArray(1, 0),
                        segment(0xc4, huffmanTable(1, 3, {200}, QByteArray(200, 0))))
            << Outcome::NotHandled;
    }
    void handMadeFiles()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(Outcome, expected);
        for (const int eighths : {1, 2, 4}) {
            const ParallelJpegDecoder::Result alone = ParallelJpegDecoder::decode(jpeg, eighths, 1);
            QCOMPARE(alone.outcome, expected);
            QCOMPARE(alone.image.isNull(), expected != Outcome::Decoded);
            const ParallelJpegDecoder::Result shared = ParallelJpegDecoder::decode(jpeg, eighths, 3);
            QCOMPARE(shared.outcome, expected);
            QVERIFY(shared.image == alone.image);
        }
    }

    // Headers that libjpeg refuses, or reads otherwise than a segment at a time, are left to Qt's
    // reader; where the decoder does decode, its picture is libjpeg's. Each row states libjpeg's
    // verdict, checked against libjpeg itself.
    void headersAsLibjpegReadsThem_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<bool>("libjpegDecodes");
        QTest::addColumn<Outcome>("expected");
        const QByteArray data(1, '\x0f');
        const auto withSegment = [&](uchar marker) {
            return greyJpeg(16, 8, data, segment(marker, QByteArray("\x00\x01", 2)));
        };
        QTest::newRow("plain") << greyJpeg(16, 8, data) << true << Outcome::Decoded;
        QTest::newRow("comment and application segment")
            << greyJpeg(16, 8, data, segment(0xfe, "hello") + segment(0xe5, "xyz")) << true
            << Outcome::Decoded;
        for (const int marker : {0x02, 0x4f, 0xbf, 0xf0, 0xfd}) {
            QTest::addRow("reserved marker %02x", marker) << withSegment(uchar(marker)) << false
                                                         << Outcome::NotHandled;
        }
        QTest::newRow("JPG marker c8") << withSegment(0xc8) << false << Outcome::NotHandled;
        // libjpeg skips FF 00 as stray bytes and what follows up to the next marker, and so does
        // the decoder: behind them it finds the frame libjpeg finds, not the one a segment read
        // would.
        QTest::newRow("marker 00") << withSegment(0x00) << true << Outcome::Decoded;
        QTest::newRow("frame hidden behind FF 00") << hiddenFrameJpeg() << true << Outcome::Decoded;
        QTest::newRow("stray bytes between segments")
            << greyJpeg(16, 8, data, QByteArray("\x00\x12", 2) + segment(0xfe, "x") + QByteArray(1, '\0'))
            << true << Outcome::Decoded;
        QTest::newRow("second frame header")
            << greyJpeg(16, 8, data, segment(0xc0, QByteArray("\x08\x00\x08\x00\x10\x01\x01\x11\x00", 9)))
            << false << Outcome::NotHandled;
        // Markers libjpeg takes without a length, or skips, left to it all the same.
        QTest::newRow("TEM marker") << greyJpeg(16, 8, data, QByteArray("\xff\x01", 2)) << true
                                    << Outcome::NotHandled;
        QTest::newRow("DNL segment") << withSegment(0xdc) << true << Outcome::NotHandled;
        QTest::newRow("colour") << colourJpeg("\x01\x02\x03", "\x01\x02\x03") << true
                                << Outcome::Decoded;
        QTest::newRow("scan out of order") << colourJpeg("\x01\x02\x03", "\x01\x03\x02") << false
                                           << Outcome::NotHandled;
        QTest::newRow("scan reversed") << colourJpeg("\x01\x02\x03", "\x03\x02\x01") << false
                                       << Outcome::NotHandled;
        QTest::newRow("scan names a component twice")
            << colourJpeg("\x01\x02\x03", "\x01\x01\x03") << false << Outcome::NotHandled;
        QTest::newRow("scan names another component")
            << colourJpeg("\x01\x02\x03", "\x01\x02\x04") << false << Outcome::NotHandled;
        QTest::newRow("frame names a component twice")
            << colourJpeg("\x01\x01\x03", "\x01\x01\x03") << true << Outcome::NotHandled;
        QTest::newRow("frame names the first and last alike")
            << colourJpeg("\x01\x02\x01", "\x01\x02\x01") << true << Outcome::NotHandled;
        QTest::newRow("16-bit quantisation 1000") << quantisedJpeg(1000) << true << Outcome::Decoded;
        // A colour profile's pieces are the decoder's only in order, each once, all of one count.
        const QByteArray piece(100, 'p');
        QTest::newRow("profile in two pieces")
            << greyJpeg(16, 8, data, iccSegments(paddedProfile(600), 300)) << true << Outcome::Decoded;
        QTest::newRow("profile pieces out of order")
            << greyJpeg(16, 8, data, iccSegment(2, 2, piece) + iccSegment(1, 2, piece)) << true
            << Outcome::NotHandled;
        QTest::newRow("profile piece twice")
            << greyJpeg(16, 8, data, iccSegment(1, 2, piece) + iccSegment(1, 2, piece)) << true
            << Outcome::NotHandled;
        QTest::newRow("profile piece beyond the count")
            << greyJpeg(16, 8, data, iccSegment(1, 1, piece) + iccSegment(2, 1, piece)) << true
            << Outcome::NotHandled;
        QTest::newRow("profile pieces of two counts")
            << greyJpeg(16, 8, data, iccSegment(1, 2, piece) + iccSegment(2, 3, piece)) << true
            << Outcome::NotHandled;
        // After the data libjpeg reads on to the end marker, and fails where it would in the
        // headers; so does Qt's reader, for the whole picture.
        QTest::newRow("unknown marker after the data")
            << greyJpeg(16, 8, data + segment(0xf0, {})) << false << Outcome::NotHandled;
        QTest::newRow("second scan after the data")
            << greyJpeg(16, 8, data + segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6)))
            << false << Outcome::NotHandled;
        QTest::newRow("second frame after the data")
            << greyJpeg(16, 8, data + segment(0xc0, QByteArray("\x08\x00\x08\x00\x10\x01\x01\x11\x00", 9)))
            << false << Outcome::NotHandled;
        QTest::newRow("tables, restart marker and comment after the data")
            << greyJpeg(16, 8, data + segment(0xc4, huffmanTable(1, 2, {1}, QByteArray(1, 0)))
                                   + QByteArray("\xff\xd3", 2) + segment(0xfe, "x"))
            << true << Outcome::Decoded;
        // libjpeg skips stray bytes before a marker wherever they stand, with a warning only;
        // after picture data has begun they are damage unless they are an encoder's padding
        // (JpegWarnings::isPadding), and left to Qt's reader.
        QTest::newRow("stray bytes after the data")
            << greyJpeg(16, 8, data + segment(0xfe, "x") + QByteArray("\x12\x34", 2)) << true
            << Outcome::Failed;
        QTest::newRow("zero bytes after the data")
            << greyJpeg(16, 8, data + segment(0xfe, "x") + QByteArray(2, 0)) << true << Outcome::Decoded;
        QTest::newRow("stray bytes and FF 00 after a restart marker after the data")
            << greyJpeg(16, 8, data + QByteArray("\xff\xd5\x12\xff\x00\x34", 6)) << true
            << Outcome::Failed;
        QTest::newRow("16-bit quantisation 32768") << quantisedJpeg(32768) << true
                                                   << Outcome::NotHandled;
        QTest::newRow("16-bit quantisation 65535") << quantisedJpeg(65535) << true
                                                   << Outcome::NotHandled;
    }
    void headersAsLibjpegReadsThem()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(bool, libjpegDecodes);
        QFETCH(Outcome, expected);
        for (const int eighths : {1, 2, 4}) {
            const QImage reference = libjpeg(QTest::currentDataTag(), jpeg, eighths);
            QCOMPARE(!reference.isNull(), libjpegDecodes);
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(jpeg, eighths, 2);
            QCOMPARE(result.outcome, expected);
            if (result.outcome != Outcome::Decoded)
                continue;
            QCOMPARE(result.image.size(), reference.size());
            const Difference d = difference(result.image, reference.convertToFormat(result.image.format()));
            QVERIFY2(d.max <= 1, qPrintable(QStringLiteral("max %1").arg(d.max)));
        }
    }

    // Coefficients libjpeg's inverse DCTs would take otherwise than the decoder's arithmetic
    // (beyond 16 bits, or pixels beyond its range limit's clamping) fail the decode, so that Qt's
    // reader decides; the rest match libjpeg's pixels.
    void coefficientsAsLibjpegTakesThem_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<int>("eighths");
        QTest::addColumn<Outcome>("expected");
        for (const int eighths : {1, 2, 4})
            QTest::addRow("quantisation 100 at %d/8", eighths) << quantisedJpeg(100) << eighths << Outcome::Decoded;
        // A DC coefficient of 4095: a pixel of 128 + 512, which wraps in libjpeg's range limit
        // and saturates in its SIMD units.
        QTest::newRow("quantisation 4095 at 1/8") << quantisedJpeg(4095) << 1 << Outcome::Decoded;
        QTest::newRow("quantisation 4095 at 2/8") << quantisedJpeg(4095) << 2 << Outcome::Failed;
        QTest::newRow("quantisation 4095 at 4/8") << quantisedJpeg(4095) << 4 << Outcome::Failed;
        QTest::newRow("quantisation 16383 at 2/8") << quantisedJpeg(16383) << 2 << Outcome::Failed;
        QTest::newRow("quantisation 32767 at 1/8") << quantisedJpeg(32767) << 1 << Outcome::Decoded;
        QTest::newRow("quantisation 32767 at 4/8") << quantisedJpeg(32767) << 4 << Outcome::Failed;
        QTest::newRow("found by fuzzing, at 1/8") << beyondSixteenBitsJpeg() << 1 << Outcome::Decoded;
        QTest::newRow("found by fuzzing, at 4/8") << beyondSixteenBitsJpeg() << 4 << Outcome::Failed;
    }
    void coefficientsAsLibjpegTakesThem()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(int, eighths);
        QFETCH(Outcome, expected);
        const QImage reference = libjpeg(QTest::currentDataTag(), jpeg, eighths);
        QVERIFY(!reference.isNull());
        const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(jpeg, eighths, 2);
        QCOMPARE(result.outcome, expected);
        if (result.outcome == Outcome::Decoded) {
            QCOMPARE(result.image.size(), reference.size());
            QCOMPARE(difference(result.image, reference.convertToFormat(result.image.format())).max, 0);
        }
    }

    // Given the size the caller read from the header, a frame of another size fails: the
    // picture is never of a size the caller did not choose its scale for.
    void frameOfAnotherSizeFails_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<Outcome>("expected");
        QTest::newRow("not given") << QSize() << Outcome::Decoded;
        QTest::newRow("the frame's") << QSize(24, 8) << Outcome::Decoded;
        QTest::newRow("turned") << QSize(8, 24) << Outcome::Failed;
        QTest::newRow("a pixel wider") << QSize(25, 8) << Outcome::Failed;
    }
    void frameOfAnotherSizeFails()
    {
        QFETCH(QSize, stored);
        QFETCH(Outcome, expected);
        const QByteArray jpeg = greyJpeg(24, 8, QByteArray(1, '\x03'));
        for (const int eighths : {1, 4}) {
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(jpeg, eighths, 2, stored);
            QCOMPARE(result.outcome, expected);
            if (expected == Outcome::Decoded)
                QCOMPARE(result.image.size(), ParallelJpegDecoder::scaledSize(QSize(24, 8), eighths));
            else
                QVERIFY(result.image.isNull());
        }
    }

    // Whatever the file holds, a decode's heap stays within the reduced picture and the working
    // budget: restart markers are kept only as many as the header allows, speculative marks
    // within their share, a colour profile only as the 255 pieces in order that a profile may
    // have (a flood of pieces is left to Qt's reader without its bytes held), and a file damaged
    // at its start fails before any of it is spent. Decoded in place, in a copy made before the
    // count, and counted on every thread through the sanitizer's allocation hooks.
    void memoryStaysWithinTheBudget_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<Outcome>("expected");
        QTest::addColumn<qint64>("budget");
        constexpr auto budget = qint64(ParallelJpegDecoder::kWorkingBudget);
        QTest::newRow("restart marker flood, 6 MB") << restartFloodJpeg(2048, 2048, 6 << 20)
                                                    << Outcome::Failed << budget;
        QTest::newRow("restart marker flood, 12 MB") << restartFloodJpeg(2048, 2048, 12 << 20)
                                                     << Outcome::Failed << budget;
        QTest::newRow("restart marker every block") << restartEveryBlockJpeg(16384, 8192)
                                                    << Outcome::Decoded << budget;
        // Data that runs on past the last block (zeros, far more than any padding elsewhere): the
        // threads' guesses find blocks all over what runs on, and what is left after the
        // picture's last block is padding before its end marker.
        QTest::newRow("data running on, 1 MB") << runOnJpeg(8184, 8184, 1 << 20) << Outcome::Decoded
                                               << budget;
        QTest::newRow("data running on, 2 MB") << runOnJpeg(8184, 8184, 2 << 20) << Outcome::Decoded
                                               << budget;
        // The same, its last byte before the end marker no code: not padding, damage.
        QTest::newRow("data running on, 1 MB, not zero at its end")
            << notZeroAtTheEnd(runOnJpeg(8184, 8184, 1 << 20)) << Outcome::Failed << budget;
        QTest::newRow("data running on, 2 MB, not zero at its end")
            << notZeroAtTheEnd(runOnJpeg(8184, 8184, 2 << 20)) << Outcome::Failed << budget;
        // Blocks that end where a byte does, zeros all: the zeros after them cannot be told from
        // blocks, and the decode stops once the join has found them.
        QTest::newRow("data running on, 1 MB, the blocks zeros to a byte's end")
            << runOnJpeg(8192, 8192, 1 << 20) << Outcome::Failed << budget;
        QTest::newRow("damaged at the first block")
            << runOnJpeg(8192, 8192, 1 << 20, true) << Outcome::Failed << qint64(1 << 20);
        const QByteArray piece(kIccPieceBytes, 'p');
        QByteArray again;
        QByteArray numberedOn;
        for (int i = 0; i < 1100; ++i) {
            again += iccSegment(1, 1, piece);
            numberedOn += iccSegment(i % 255 + 1, 255, piece);
        }
        const QByteArray data(1, '\x0f');
        QTest::newRow("one profile piece 1100 times") << greyJpeg(16, 8, data, again)
                                                      << Outcome::NotHandled << budget;
        QTest::newRow("1100 profile pieces numbered over and over")
            << greyJpeg(16, 8, data, numberedOn) << Outcome::NotHandled << budget;
        QTest::newRow("the largest profile, a big picture")
            << runOnJpeg(8192, 8192, 0, false,
                         iccSegments(paddedProfile(255 * kIccPieceBytes), kIccPieceBytes))
            << Outcome::Decoded << budget;
    }
    void memoryStaysWithinTheBudget()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(Outcome, expected);
        QFETCH(qint64, budget);
        if (!HeapPeak::install())
            QSKIP("counts the heap through the sanitizer's hooks");
        const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
        const QSize stored((uchar(jpeg[sof + 7]) << 8) | uchar(jpeg[sof + 8]),
                           (uchar(jpeg[sof + 5]) << 8) | uchar(jpeg[sof + 6]));
        const QSize reduced = ParallelJpegDecoder::scaledSize(stored, 1);
        // The planes and the grey picture.
        const qint64 allowed = 2 * qint64(reduced.width() + 8) * reduced.height() + budget;
        for (const int threads : {1, 4}) {
            QByteArray working = jpeg;
            working.resize(jpeg.size() + qsizetype(ParallelJpegDecoder::kWorkingPadding));
            HeapPeak::reset();
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decodeInPlace(
                reinterpret_cast<uint8_t *>(working.data()), size_t(jpeg.size()), 1, threads);
            const qint64 peak = HeapPeak::peak();
            QCOMPARE(result.outcome, expected);
            QVERIFY2(peak <= allowed, qPrintable(QStringLiteral("%1 threads: %2 bytes at most, %3 allowed")
                                                     .arg(threads).arg(peak).arg(allowed)));
        }
    }

    // A profile in pieces comes back whole, as Qt's reader gives it, from one piece to the most
    // a file can hold. (Qt's reader passes over a piece of a few bytes: none here is that short.)
    void profileInPiecesComesBackWhole_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("pieces");
        QTest::newRow("one piece") << qsizetype(kIccPieceBytes) << 1;
        QTest::newRow("three pieces") << 2 * kIccPieceBytes + 1000 << 3;
        QTest::newRow("255 pieces") << 255 * kIccPieceBytes << 255;
    }
    void profileInPiecesComesBackWhole()
    {
        QFETCH(qsizetype, size);
        QFETCH(int, pieces);
        const QByteArray profile = paddedProfile(size);
        QImage source = Fixtures::noisyImage(64, 48);
        source.setColorSpace(QColorSpace::fromIccProfile(profile));
        QVERIFY(source.colorSpace().isValid());
        const QByteArray jpeg = qtJpeg(source, 90);
        QCOMPARE(int(jpeg.count("ICC_PROFILE")), pieces);
        const QImage qt = qtDecode(jpeg, QSize(16, 12));
        QVERIFY(qt.colorSpace().iccProfile() == profile);
        for (const int threads : {1, 3}) {
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(jpeg, 2, threads);
            QCOMPARE(result.outcome, Outcome::Decoded);
            QVERIFY(result.image.colorSpace().iccProfile() == profile);
            QCOMPARE(result.image.colorSpace(), qt.colorSpace());
        }
    }

    // The decode of changed at 1/4 fails on 1, 2, 4 and 7 threads alike, leaving no picture.
    void failsOnAnyThreads(const QByteArray &changed)
    {
        for (const int threads : {1, 2, 4, 7}) {
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(changed, 2, threads);
            const QString where = QStringLiteral("%1 threads").arg(threads);
            QVERIFY2(result.outcome == Outcome::Failed, qPrintable(where));
            QVERIFY2(result.image.isNull(), qPrintable(where));
        }
    }

    // Zero bytes between the picture's last block and the end marker, as an encoder pads with,
    // libjpeg skips (with a warning for those beyond the few it has read ahead) leaving the
    // picture whole: however many there are, they are skipped here too, and the picture is the
    // file's without them, and libjpeg's, however many threads share the data out, even where
    // the threads' guesses find blocks all over them (zeros decode as blocks from any bit). Any
    // other byte is data the decode had no use for: damage.
    void bytesBeforeTheEndMarker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("times");
        QTest::addColumn<char>("byte");
        QTest::addColumn<Outcome>("expected");
        constexpr int most = int(JpegWarnings::kMaxPaddingBytes);
        QTest::newRow("one zero byte") << "large" << -1 << '\0' << Outcome::Decoded;
        QTest::newRow("eight zero bytes") << "large" << -8 << '\0' << Outcome::Decoded;
        QTest::newRow("as many zero bytes as padding takes elsewhere") << "large" << -most << '\0' << Outcome::Decoded;
        QTest::newRow("one zero byte more than padding takes elsewhere")
            << "large" << -(most + 1) << '\0' << Outcome::Decoded;
        QTest::newRow("one byte that is not zero") << "large" << -1 << '\x5a' << Outcome::Failed;
        QTest::newRow("a tenth more zeros") << "large" << 0 << '\0' << Outcome::Decoded;
        QTest::newRow("a tenth more bytes that are not zero") << "large" << 0 << '\x5a' << Outcome::Failed;
        QTest::newRow("three times the data more zeros") << "large" << 3 << '\0' << Outcome::Decoded;
        QTest::newRow("twenty times the data more zeros") << "4:2:0" << 20 << '\0' << Outcome::Decoded;
        QTest::newRow("twenty times the data more bytes that are not zero")
            << "4:2:0" << 20 << '\x01' << Outcome::Failed;
        QTest::newRow("restart intervals, one zero byte") << "restart every 3 MCUs" << -1 << '\0'
                                                          << Outcome::Decoded;
        QTest::newRow("restart intervals, twice the data more zeros")
            << "large, restart every row" << 2 << '\0' << Outcome::Decoded;
        QTest::newRow("restart intervals, twice the data more bytes that are not zero")
            << "large, restart every row" << 2 << '\x5a' << Outcome::Failed;
    }
    void bytesBeforeTheEndMarker()
    {
        QFETCH(QString, name);
        QFETCH(int, times);
        QFETCH(char, byte);
        QFETCH(Outcome, expected);
        const QByteArray jpeg = fixture(name);
        const qsizetype start = Fixtures::jpegScanDataStart(jpeg);
        QVERIFY(start > 0 && jpeg.endsWith("\xff\xd9"));
        const qsizetype data = jpeg.size() - 2 - start;
        const qsizetype extra = times < 0 ? -times : times > 0 ? data * times : data / 10;
        const QByteArray runOn = jpeg.left(jpeg.size() - 2) + QByteArray(extra, byte) + "\xff\xd9";
        if (expected == Outcome::Decoded)
            decodesAsTheFileWithout(runOn, jpeg);
        else
            failsOnAnyThreads(runOn);
    }

    // What follows the picture's last block, judged alike by the threaded decoder and the
    // still-picture reader. Zero bytes before the end marker are padding however many there are:
    // libjpeg, under the reader, leaves those its bit buffer read ahead (up to 7) out of its
    // count, which the decoder counts, so that a limit on the count would part the two around
    // it. Where the data ends without an end marker (a download cut short may be filled with
    // zeros, which decode as blocks) the limit holds, and any byte that is not zero is damage to
    // both. A restart marker after the picture's last interval (the next in turn or another, one
    // or more, zero padding after them) libjpeg passes over without a word, done with the
    // picture's blocks; bytes before it are left over from the last interval, and bytes after it
    // that are no padding are skipped on the way to the end marker: damage to both.
    void whatFollowsTheDataIsJudgedAlike_data()
    {
        QTest::addColumn<QString>("name");
        // In place of the end marker; R stands for the next restart marker, O for one out of turn.
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("whole");
        const QByteArray end("\xff\xd9");
        for (const char *name : {"large", "large, restart every row"}) {
            for (const int zeros : {0, 20, 64, 65, 71, 72, 200}) {
                QTest::addRow("%s, %d zero bytes before the end marker", name, zeros)
                    << name << QByteArray(zeros, '\0') + end << true;
            }
            QTest::addRow("%s, 71 zero bytes and one that is not", name)
                << name << QByteArray(71, '\0') + "\x01" + end << false;
            QTest::addRow("%s, 20 zero bytes in place of the end marker", name)
                << name << QByteArray(20, '\0') << true;
            QTest::addRow("%s, 200 zero bytes in place of the end marker", name)
                << name << QByteArray(200, '\0') << false;
        }
        QTest::newRow("the next restart marker") << "restart every 3 MCUs" << "R" + end << true;
        QTest::newRow("the next restart marker, shared out") << "large, restart every row" << "R" + end << true;
        QTest::newRow("a restart marker out of turn") << "restart every 3 MCUs" << "O" + end << true;
        QTest::newRow("two restart markers") << "restart every 3 MCUs" << "RO" + end << true;
        QTest::newRow("a restart marker without restart intervals") << "large" << "R" + end << true;
        QTest::newRow("zero padding after a restart marker")
            << "restart every 3 MCUs" << "R" + QByteArray(100, '\0') + end << true;
        QTest::newRow("zero bytes before a restart marker")
            << "restart every 3 MCUs" << QByteArray(16, '\0') + "R" + end << false;
        QTest::newRow("data after a restart marker") << "restart every 3 MCUs" << "R\x12\x34" + end << false;
        QTest::newRow("data after a restart marker, shared out")
            << "large, restart every row" << "R\x12\x34" + end << false;
    }
    void whatFollowsTheDataIsJudgedAlike()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, tail);
        QFETCH(bool, whole);
        const QByteArray jpeg = fixture(name);
        const qsizetype start = Fixtures::jpegScanDataStart(jpeg);
        QVERIFY(start > 0 && jpeg.endsWith("\xff\xd9"));
        // The restart markers of the data count on from RST0.
        int markers = 0;
        for (qsizetype at = start; at + 1 < jpeg.size() - 2; ++at) {
            if (uchar(jpeg[at]) == 0xff && (uchar(jpeg[at + 1]) & 0xf8) == 0xd0)
                ++markers;
        }
        QVERIFY(name.contains(QLatin1String("restart")) == (markers >= 10));
        tail.replace('R', QByteArray("\xff") + char(0xd0 + markers % 8));
        tail.replace('O', QByteArray("\xff") + char(0xd0 + (markers + 4) % 8));
        judgedAlike(jpeg.left(jpeg.size() - 2) + tail, jpeg, whole);
    }

    // Zero bytes that the picture's last blocks were decoded from, before zero bytes that follow
    // them (padding to look at): blocks of greyJpeg's codes take two zero bits each, so that a
    // picture of them whose blocks end where a byte does is zeros to its end, and one that ends
    // within a byte has it filled with ones after them, as an encoder fills it. Up to
    // JpegWarnings::kMostZerosReadAsPicture such bytes may be the picture's own; more before
    // padding are a tail of zeros that finished the picture early, damage to both readers alike,
    // whether libjpeg skips the padding or holds it in its bit buffer. The scan's header before
    // the data ends in a zero byte too, which is no part of it. With nothing after the last block,
    // the picture is whole however it ends.
    void zerosReadAsBlocksBeforePadding_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("whole");
        constexpr int most = int(JpegWarnings::kMostZerosReadAsPicture);
        for (const int padding : {3, 40}) {
            QTest::addRow("blocks in %d zero bytes, %d bytes of padding", most, padding) << most * 4 << padding << true;
            QTest::addRow("blocks in %d zero bytes, %d bytes of padding", most + 1, padding)
                << (most + 1) * 4 << padding << false;
            QTest::addRow("blocks in 100 zero bytes, %d bytes of padding", padding) << 400 << padding << false;
            QTest::addRow("blocks in 100 zero bytes and one filled with ones, %d bytes of padding", padding)
                << 401 << padding << true;
        }
        QTest::newRow("blocks in 100 zero bytes, no padding") << 400 << 0 << true;
    }
    void zerosReadAsBlocksBeforePadding()
    {
        QFETCH(int, blocks);
        QFETCH(int, padding);
        QFETCH(bool, whole);
        QByteArray data((blocks * 2 + 7) / 8, '\0');
        if (blocks * 2 % 8 != 0)
            data.back() = char(0xff >> (blocks * 2 % 8));
        const QByteArray jpeg = greyJpeg(blocks * 8, 8, data + QByteArray(padding, '\0'));
        const auto [verdict, words] = readersVerdict(jpeg);
        if (whole) {
            QVERIFY2(verdict == QLatin1String("whole") && words.isEmpty(), qPrintable(verdict + QLatin1Char(' ') + words));
            for (const int threads : {1, 3})
                QCOMPARE(ParallelJpegDecoder::decode(jpeg, 2, threads).outcome, Outcome::Decoded);
        } else {
            QCOMPARE(verdict, QStringLiteral("damaged"));
            QVERIFY2(words.contains(QStringLiteral("zero bytes read as picture data before marker 0xd9")), qPrintable(words));
            failsOnAnyThreads(jpeg);
        }
    }

    // Bytes between a restart interval's last block and its restart marker, which libjpeg skips
    // with a warning, are damage whatever they are, zeros too: an interval's data ends where its
    // last block does. FF fill bytes belong to the marker: the picture is the file's without
    // them, and libjpeg's.
    void bytesBeforeRestartMarkers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stray");
        QTest::addColumn<int>("markers");
        QTest::addColumn<Outcome>("expected");
        QTest::newRow("a zero byte before ten markers")
            << "restart every 3 MCUs" << QByteArray(1, 0) << 10 << Outcome::Failed;
        QTest::newRow("two bytes before every marker")
            << "restart every 3 MCUs" << QByteArray("\x12\x34", 2) << -1 << Outcome::Failed;
        QTest::newRow("FF fill bytes before every marker")
            << "restart every 3 MCUs" << QByteArray("\xff\xff", 2) << -1 << Outcome::Decoded;
        QTest::newRow("a byte and FF fill bytes before ten markers")
            << "restart every 3 MCUs" << QByteArray("\x00\xff\xff", 3) << 10 << Outcome::Failed;
        QTest::newRow("FF 00 among the bytes before ten markers")
            << "restart every 3 MCUs" << QByteArray("\x12\xff\x00\x34", 4) << 10 << Outcome::Failed;
        QTest::newRow("FF fill bytes before every marker, shared out")
            << "large, restart every row" << QByteArray("\xff\xff\xff", 3) << -1 << Outcome::Decoded;
        QTest::newRow("two zero bytes before every marker, shared out")
            << "large, restart every row" << QByteArray("\x00\x00", 2) << -1 << Outcome::Failed;
    }
    void bytesBeforeRestartMarkers()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stray);
        QFETCH(int, markers);
        QFETCH(Outcome, expected);
        const QByteArray jpeg = fixture(name);
        const qsizetype start = Fixtures::jpegScanDataStart(jpeg);
        QVERIFY(start > 0);
        QByteArray padded = jpeg;
        int inserted = 0;
        for (qsizetype at = start; markers < 0 || inserted < markers; ++inserted) {
            while (at + 1 < padded.size()
                   && !(uchar(padded[at]) == 0xff && (uchar(padded[at + 1]) & 0xf8) == 0xd0))
                ++at;
            if (at + 1 >= padded.size())
                break;
            padded.insert(at, stray);
            at += stray.size() + 2;
        }
        QVERIFY(inserted >= 10);
        if (expected == Outcome::Decoded)
            decodesAsTheFileWithout(padded, jpeg);
        else
            failsOnAnyThreads(padded);
    }

    // libjpeg reads FF FF 00 in the data as a stuffed FF, but its fast decode (which it takes
    // far enough from the data's end) not always: pixels come out otherwise than for FF 00. Data
    // that holds it is left to libjpeg.
    void fillBeforeAStuffedByteIsLeftToLibjpeg()
    {
        const QByteArray jpeg = fixture("large");
        const qsizetype start = Fixtures::jpegScanDataStart(jpeg);
        QVERIFY(start > 0);
        const qsizetype stuffed
            = jpeg.indexOf(QByteArray("\xff\x00", 2), start + (jpeg.size() - start) / 2);
        QVERIFY(stuffed > 0);
        const QByteArray filled = jpeg.left(stuffed) + '\xff' + jpeg.mid(stuffed);
        for (const int threads : {1, 4}) {
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(filled, 2, threads);
            QVERIFY(result.outcome != Outcome::Decoded);
            QVERIFY(result.image.isNull());
        }
    }

    // Hand-made pictures with a restart marker after every block (each block 00, a byte of its
    // own with 1s after it), with bytes libjpeg skips and where it has to fill in or skip picture
    // data. Bytes skipped before a restart marker, or before the end marker unless they are zero
    // padding, are damage by the rule the program's readers follow (JpegWarnings::isPadding),
    // though libjpeg itself only warns of them (or, those its bit buffer read ahead, not even
    // that): the decode fails there as where libjpeg fills in, and Qt's reader decides. Each row
    // states libjpeg's own warning of damage other than skipped bytes, if any, checked against
    // libjpeg itself; a decoded picture is libjpeg's.
    void strayBytesAsLibjpegSkipsThem_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<Outcome>("expected");
        const QByteArray everyBlock = segment(0xdd, QByteArray("\x00\x01", 2));
        const auto blocks = [&](const char *data, qsizetype size) {
            return greyJpeg(24, 8, QByteArray(data, size), everyBlock);
        };
        const QString none;
        const QString shortData = "premature end of data segment";
        QTest::newRow("none") << blocks("\x3f\xff\xd0\x3f\xff\xd1\x3f", 7) << none << Outcome::Decoded;
        QTest::newRow("before a restart marker")
            << blocks("\x3f\x12\x34\xff\xd0\x3f\xff\xd1\x3f", 9) << none << Outcome::Failed;
        QTest::newRow("before every marker")
            << blocks("\x3f\x00\xff\xd0\x3f\x00\x00\xff\xd1\x3f\x00\x00\x00", 13) << none
            << Outcome::Failed;
        QTest::newRow("zero bytes before the end marker")
            << blocks("\x3f\xff\xd0\x3f\xff\xd1\x3f\x00\x00\x00", 10) << none << Outcome::Decoded;
        QTest::newRow("FF fill bytes before a restart marker")
            << blocks("\x3f\xff\xff\xff\xd0\x3f\xff\xd1\x3f", 9) << none << Outcome::Decoded;
        QTest::newRow("stray and FF fill bytes before a restart marker")
            << blocks("\x3f\x77\xff\xff\xd0\x3f\xff\xd1\x3f", 9) << none << Outcome::Failed;
        QTest::newRow("FF 00 among stray bytes")
            << blocks("\x3f\x12\xff\x00\x34\xff\xd0\x3f\xff\xd1\x3f", 11) << none << Outcome::Failed;
        QTest::newRow("FF FF 00 among stray bytes before the end marker")
            << blocks("\x3f\xff\xd0\x3f\xff\xd1\x3f\x12\xff\xff\x00", 11) << none << Outcome::Failed;
        QTest::newRow("stray FF 00 and FF fill bytes before the end marker")
            << blocks("\x3f\xff\xd0\x3f\xff\xd1\x3f\xff\x00\x00\xff", 11) << none << Outcome::Failed;
        QTest::newRow("bytes that decode as blocks before a restart marker")
            << blocks("\x3f\x00\x00\xff\xd0\x00\x00\xff\xd1\x00\x00", 11) << none << Outcome::Failed;
        // FF FF 00 is left to libjpeg wherever it might be data (fillBeforeAStuffedByteIsLeftToLibjpeg).
        QTest::newRow("FF FF 00 among stray bytes before a restart marker")
            << blocks("\x3f\x12\xff\xff\x00\xff\xd0\x3f\xff\xd1\x3f", 11) << none << Outcome::Failed;
        // The damage libjpeg fills in or resyncs over.
        QTest::newRow("an interval with no data")
            << blocks("\xff\xd0\x3f\xff\xd1\x3f", 6) << shortData << Outcome::Failed;
        // Six blocks an interval, twelve bits: a byte runs short.
        const QByteArray sixBlocks = segment(0xdd, QByteArray("\x00\x06", 2));
        QTest::newRow("the first interval runs short")
            << greyJpeg(96, 8, QByteArray("\x00\xff\xd0\x00\x0f", 5), sixBlocks) << shortData
            << Outcome::Failed;
        QTest::newRow("an interval after the first runs short")
            << greyJpeg(144, 8, QByteArray("\x00\x0f\xff\xd0\x00\xff\xd1\x00\x0f", 9), sixBlocks)
            << shortData << Outcome::Failed;
        QTest::newRow("a wrong restart marker after stray bytes")
            << blocks("\x3f\x00\xff\xd1\x3f\xff\xd2\x3f", 8) << "found marker 0xd1 instead of RST0"
            << Outcome::Failed;
        QTest::newRow("stray bytes, then no restart marker")
            << blocks("\x3f\x00\x3f\xff\xd0\x3f", 6) << "found marker 0xd9 instead of RST1"
            << Outcome::Failed;
        QTest::newRow("a bad code before a restart marker")
            << blocks("\x3f\xff\xd0\x7f\xff\xd1\x3f", 7) << "bad Huffman code" << Outcome::Failed;
    }
    void strayBytesAsLibjpegSkipsThem()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QString, damage);
        QFETCH(Outcome, expected);
        const QStringList warnings = libjpegWarnings(QTest::currentDataTag(), jpeg);
        const QStringList damageWarnings
            = warnings.filter(QRegularExpression("^(?!.*extraneous bytes before marker)"));
        if (damage.isEmpty())
            QVERIFY2(damageWarnings.isEmpty(), qPrintable(warnings.join('\n')));
        else
            QVERIFY2(!damageWarnings.filter(damage).isEmpty(), qPrintable(warnings.join('\n')));
        for (const int eighths : {1, 2, 4}) {
            const ParallelJpegDecoder::Result alone = ParallelJpegDecoder::decode(jpeg, eighths, 1);
            QCOMPARE(alone.outcome, expected);
            const ParallelJpegDecoder::Result shared = ParallelJpegDecoder::decode(jpeg, eighths, 3);
            QCOMPARE(shared.outcome, expected);
            QVERIFY(shared.image == alone.image);
            if (expected != Outcome::Decoded) {
                QVERIFY(alone.image.isNull());
                continue;
            }
            const QImage reference = libjpeg(QTest::currentDataTag(), jpeg, eighths);
            QCOMPARE(alone.image.size(), reference.size());
            const Difference d = difference(alone.image, reference.convertToFormat(alone.image.format()));
            QVERIFY2(d.max <= 1, qPrintable(QStringLiteral("max %1").arg(d.max)));
        }
    }

    // Damaged data fails, and never differently with threads than without: the speculative
    // split must not hide damage nor invent it. Each decode is bounded by the data, so a hang
    // shows as the test's timeout; a read outside the buffer as a sanitizer report.
    void damagedDataFailsAlike_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("4:2:0") << "4:2:0";
        QTest::newRow("restart every 3 MCUs") << "restart every 3 MCUs";
    }
    void damagedDataFailsAlike()
    {
        QFETCH(QString, name);
        const QByteArray jpeg = fixture(name);
        const qsizetype start = Fixtures::jpegScanDataStart(jpeg);
        QVERIFY(start > 0);
        const qsizetype data = jpeg.size() - start;

        // Cut anywhere before the last tenth of the data: something is missing.
        for (int i = 0; i < 60; ++i) {
            const qsizetype cut = start * i / 20 + (i >= 20 ? data * (i - 20) / 45 : 0);
            const QByteArray truncated = jpeg.left(std::min(cut, start + data * 9 / 10));
            for (const int threads : {1, 4}) {
                QVERIFY2(ParallelJpegDecoder::decode(truncated, 2, threads).outcome != Outcome::Decoded,
                         qPrintable(QStringLiteral("cut at %1").arg(truncated.size())));
            }
        }

        quint32 seed = 99;
        for (int i = 0; i < 150; ++i) {
            QByteArray damaged = jpeg;
            for (int flips = 0; flips < 1 + i % 3; ++flips) {
                seed = seed * 1664525u + 1013904223u;
                const qsizetype at = start + qsizetype(seed >> 8) % data;
                damaged[at] = char(uchar(damaged[at]) ^ (1u << (seed % 8)));
            }
            const ParallelJpegDecoder::Result alone = ParallelJpegDecoder::decode(damaged, 2, 1);
            const ParallelJpegDecoder::Result shared = ParallelJpegDecoder::decode(damaged, 2, 4);
            QCOMPARE(shared.outcome, alone.outcome);
            QVERIFY(shared.image == alone.image);
            if (alone.outcome != Outcome::Decoded)
                QVERIFY(alone.image.isNull());
        }

        // A picture declared far larger than its data: refused before its memory is spent.
        QByteArray inflated = jpeg;
        const qsizetype sof = inflated.indexOf(QByteArray("\xff\xc0", 2));
        QVERIFY(sof > 0);
        for (const int at : {5, 7}) {
            inflated[sof + at] = char(16000 >> 8);
            inflated[sof + at + 1] = char(16000 & 0xff);
        }
        QCOMPARE(ParallelJpegDecoder::decode(inflated, 4, 2).outcome, Outcome::Failed);

        // Headers mangled byte by byte before the data.
        for (qsizetype at = 2; at < start; at += 3) {
            QByteArray damaged = jpeg;
            damaged[at] = char(~uchar(damaged[at]));
            const ParallelJpegDecoder::Result result = ParallelJpegDecoder::decode(damaged, 1, 2);
            if (result.outcome == Outcome::Decoded)
                QVERIFY(!result.image.isNull());
        }
    }

    void sharedThreadsRunEveryTaskOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("threads");
        QTest::newRow("none") << 0 << 4;
        QTest::newRow("alone") << 50 << 1;
        QTest::newRow("fewer tasks than threads") << 3 << 8;
        QTest::newRow("more threads than the pool") << 200 << 64;
    }
    void sharedThreadsRunEveryTaskOnce()
    {
        QFETCH(int, count);
        QFETCH(int, threads);
        std::vector<std::atomic<int>> runs(size_t(std::max(count, 1)));
        DecodeThreads::run(count, threads, [&](int index) { ++runs[size_t(index)]; });
        for (int i = 0; i < count; ++i)
            QCOMPARE(runs[size_t(i)].load(), 1);
    }

    // A task that throws stops the handing out of tasks and reaches the caller once every helper
    // has left; the pool serves the next caller in full.
    void sharedThreadsPassAThrowToTheCaller()
    {
        std::atomic<int> started{0};
        std::atomic<int> finished{0};
        bool thrown = false;
        try {
            DecodeThreads::run(400, 4, [&](int index) {
                ++started;
                if (index == 3)
                    throw std::bad_alloc();
                ++finished;
            });
        } catch (const std::bad_alloc &) {
            thrown = true;
        }
        QVERIFY(thrown);
        // Every task that began has ended by the time the caller hears of the throw.
        QCOMPARE(finished.load(), started.load() - 1);
        std::atomic<int> runs{0};
        DecodeThreads::run(40, 4, [&](int) { ++runs; });
        QCOMPARE(runs.load(), 40);
    }

    // Callers that together want more threads than the pool has still all finish: none waits
    // for helpers that are not running.
    void callersAtOnceAllFinish()
    {
        std::atomic<int> finished{0};
        std::atomic<int> tasks{0};
        std::vector<std::thread> callers;
        for (int c = 0; c < 4; ++c) {
            callers.emplace_back([&] {
                for (int round = 0; round < 20; ++round)
                    DecodeThreads::run(16, 16, [&](int) { ++tasks; });
                ++finished;
            });
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.load(), 4, Deadlines::kProcess);
        for (std::thread &caller : callers)
            caller.join();
        QCOMPARE(tasks.load(), 4 * 20 * 16);
    }
};

LUMENO_TEST(ParallelJpegDecoderTest)

#include "paralleljpegdecodertest.moc"
