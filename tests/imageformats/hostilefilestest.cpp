/*
 * Feeds each compiled-in image plugin damaged input and checks that each read and each walk
 * through the animation ends in either a picture or a plain failure. The damage is files cut
 * short, files with a flipped byte, and the intact data under other format names. Each call must
 * stay within a CPU bound and a wall-clock bound. Peak resident memory must stay under 300 MB
 * above the level measured before the cases. Inputs come from external encoders through toolOutput
 * and from the FormatFixtures builders. Memory figures come from /proc/self/status, and CallTimer
 * reads process CPU time with clock_gettime.
 */
#include "formatfixtures.h"

#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {

// Resident memory of the process, in kB: the current size or its peak since the last reset.
qint64 residentKb(const char *field)
{
    // Where /proc/self/status can't be opened, -1 is returned, and the memory check in
    // damagedFilesFailCleanly then passes.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:\t  20480 kB" becomes "20480 kB" after the field is cut and trimmed,
    // and its first space-separated word gives 20480; a field that never appears gives -1.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Times one call by the CPU it costs the whole process (the decoders' worker threads included),
// which a loaded machine does not stretch, and by wall-clock time with a bound far above it that
// catches only a call that hangs, waiting without spending CPU.
class CallTimer
{
public:
    // The 2 s of CPU time named in the test description.
    static constexpr qint64 kCpuBoundMs = 2000;
    static constexpr qint64 kHangBoundMs = Deadlines::kCondition;

    CallTimer() { restart(); }
    void restart()
    {
        // Both clocks start together, so each call to restart measures one span: first the single
        // read, then the movie walk.
        m_cpuStart = cpuMs();
        m_wall.start();
    }
    qint64 cpuElapsed() const { return cpuMs() - m_cpuStart; }
    qint64 wallElapsed() const { return m_wall.elapsed(); }
    bool withinBounds() const
    {
        // A call that passes one bound but not the other still fails, and describe() reports both
        // figures.
        return cpuElapsed() < kCpuBoundMs && wallElapsed() < kHangBoundMs;
    }
    QByteArray describe() const
    {
        return "CPU " + QByteArray::number(cpuElapsed()) + " ms, wall "
               + QByteArray::number(wallElapsed()) + " ms";
    }

private:
    static qint64 cpuMs()
    {
        timespec now{};
        // Counts the CPU time of every thread in the process; now starts zeroed, and the return
        // value is not checked.
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        // For example, tv_sec 3 and tv_nsec 250000000 give 3000 + 250 = 3250 ms, with
        // sub-millisecond parts dropped.
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }

    qint64 m_cpuStart = 0;
    QElapsedTimer m_wall;
};

void resetPeak()
{
    QFile refs("/proc/self/clear_refs");
    // If the file can't be opened, nothing is written, and the later VmHWM reading may reflect a
    // peak from an earlier case.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Builds "tool before in.png after out.suffix". For example, heif-enc with {"-q","50"} and {"-o"}
// runs "heif-enc -q 50 in.png -o out.heic". Any failure gives an empty array. The bytes are read
// before the temporary directory is removed on return.
QByteArray toolOutput(const QString &tool, const QStringList &before, const QStringList &after,
                      const QImage &source, const QString &suffix)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png");
    const QString out = dir.filePath("out." + suffix);
    if (!source.save(in) || !Fixtures::runTool(tool, before + QStringList{in} + after + QStringList{out}))
        return {};
    return Fixtures::readFile(out);
}

} // namespace

class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Every plugin, fed cut-off files (every 7th length), files with one byte flipped, an empty
    // file and its data under another format's name: each read ends with a picture or a clean
    // failure, quickly (within 2 s of CPU time) and without a large allocation.
    void damagedFilesFailCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");

        const QImage pattern = Fixtures::patternImage(64, 48);
        // A missing encoder fails the data function rather than skipping rows.
        QVERIFY(Fixtures::haveTool("heif-enc") && Fixtures::haveTool("avifenc"));
        QTest::newRow("heif") << toolOutput("heif-enc", {"-q", "50"}, {"-o"}, pattern, "heic")
                              << QByteArray("heic");
        QTest::newRow("avif") << toolOutput("avifenc", {"-s", "10"}, {}, pattern, "avif")
                              << QByteArray("avif");

        // 16 x 8 gives 128 samples per plane. Sample i of channel c is i * (c + 1) truncated to a
        // byte, so the planes differ and no row is constant.
        FormatFixtures::PsdRecipe psd;
        psd.width = 16;
        psd.height = 8;
        psd.compression = 1;
        psd.channels = 4;
        for (int c = 0; c < 4; ++c) {
            QByteArray plane;
            for (int i = 0; i < 128; ++i)
                plane += char(i * (c + 1));
            psd.planes.append(plane);
        }
        QTest::newRow("psd") << FormatFixtures::psd(psd) << QByteArray("psd");

        FormatFixtures::DngRecipe dng;
        dng.rawSize = QSize(32, 24);
        dng.preview = Fixtures::patternImage(16, 12);
        QTest::newRow("raw") << FormatFixtures::dng(dng) << QByteArray("dng");

        // The second frame covers only the middle 8 x 8 at (4, 4), and its blend and dispose
        // values are not 0.
        FormatFixtures::ApngRecipe apng;
        apng.canvas = QSize(16, 16);
        apng.frames.append({Fixtures::patternImage(16, 16, QImage::Format_ARGB32)});
        FormatFixtures::ApngFrameRecipe second{Fixtures::patternImage(8, 8, QImage::Format_ARGB32),
                                             4, 4};
        second.blend = 1;
        second.dispose = 2;
        apng.frames.append(second);
        QTest::newRow("apng") << FormatFixtures::apng(apng) << QByteArray("apng");
    }

    void damagedFilesFailCleanly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        // The file must be big enough for the 7-byte and 11-byte steps below to give many cases.
        QVERIFY(bytes.size() > 100);
        {
            // The intact file reads.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            // Unless the intact file reads, failures on the damaged copies would say nothing.
            QVERIFY(!QImageReader(&buffer, format).read().isNull());
        }
        QList<QPair<QByteArray, QByteArray>> cases;
        // Length 0 is the empty file; a 300-byte file gives 43 cut-off copies.
        for (qsizetype length = 0; length < bytes.size(); length += 7)
            cases.append({bytes.left(length), format});
        for (qsizetype at = 0; at < bytes.size(); at += 11) {
            QByteArray flipped = bytes;
            // Each copy changes exactly one byte, every 11th one, by XOR with 0x5a.
            flipped[at] = char(flipped[at] ^ 0x5a);
            cases.append({flipped, format});
        }
        // The empty name makes QImageReader detect the format from the content.
        for (const QByteArray &other : {QByteArray("png"), QByteArray("jpg"), QByteArray("heic"),
                                        QByteArray("psd"), QByteArray("dng"), QByteArray("apng"),
                                        QByteArray("avif"), QByteArray()})
            cases.append({bytes, other});

        // Taken once, so the peak check counts from the level before all the cases.
        const qint64 before = residentKb("VmRSS:");
        for (const auto &[data, name] : cases) {
            resetPeak();
            CallTimer timer;
            QBuffer buffer;
            buffer.setData(data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, name);
            QImage image;
            const bool read = reader.read(&image);
            // A success must come with a picture, and a failure with a null one.
            QVERIFY(read == !image.isNull());
            QVERIFY2(timer.withinBounds(), timer.describe().constData());
            // Animation paths too: every frame the reader offers.
            timer.restart();
            // Rewinds the buffer the read consumed, so QMovie starts from the first byte.
            buffer.seek(0);
            QMovie movie(&buffer, name);
            for (int i = 0; i < 8 && movie.isValid() && movie.jumpToNextFrame(); ++i) {
            }
            QVERIFY2(timer.withinBounds(), timer.describe().constData());
            const qint64 peak = residentKb("VmHWM:");
            // 300 * 1024 kB is 300 MB; if either reading is -1 the check passes.
            QVERIFY2(peak < 0 || before < 0 || peak - before < 300 * 1024,
                     qPrintable(QString::number((peak - before) / 1024) + " MB"));
        }
    }
};

LUMENO_TEST(HostileFilesTest)
#include "hostilefilestest.moc"
