#include "common/allocationpeak.h"
#include "common/fixtures.h"
#include "common/mutants.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imageanimated.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/documentkind.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/mediafileinfo.h"
#include "model/media/mediakinds.h"
#include "model/media/pngchunks.h"
#include "model/media/readingpaths.h"
#include "model/media/save/formatkeeping.h"
#include "model/thumbnails/thumbnail.h"
#include "model/thumbnails/thumbnailmaker.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

namespace {

// Far more than any of these small files needs at once, far less than what their chunks declare.
constexpr qint64 kMostBytes = qint64(32) << 20;

// A chunk's header declaring length bytes of type, followed by a few bytes of it.
QByteArray chunkHeader(quint32 length, const char *type)
{
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(length, header.data());
    return header + QByteArray(type, 4) + QByteArray("korvane lumeno");
}

// A small PNG whose chunks hold together.
QByteArray plainPng()
{
    return Fixtures::encoded(Fixtures::patternImage(24, 16), "png", 0);
}

// png with text inserted before the chunk of type (IDAT, IEND), or nothing where it has none.
QByteArray inserted(const QByteArray &png, const char *type, const QByteArray &text)
{
    for (const PngChunks::Chunk &chunk : PngChunks::list(png).value_or(std::vector<PngChunks::Chunk>())) {
        if (chunk.type == type)
            return png.left(chunk.offset) + text + png.mid(chunk.offset);
    }
    return {};
}

// An icon of one size whose picture is png.
QByteArray iconHolding(const QByteArray &png)
{
    QByteArray icon("\0\0\1\0\1\0", 6);
    QByteArray entry(16, '\0');
    entry[0] = 24;
    entry[1] = 16;
    qToLittleEndian<quint16>(1, entry.data() + 4);
    qToLittleEndian<quint16>(32, entry.data() + 6);
    qToLittleEndian<quint32>(quint32(png.size()), entry.data() + 8);
    qToLittleEndian<quint32>(22, entry.data() + 12);
    return icon + entry + png;
}

// The chunks an animated PNG needs before its picture data: the animation's control and the
// first frame's.
QByteArray animationChunks()
{
    QByteArray animation(8, '\0');
    qToBigEndian<quint32>(2, animation.data());
    QByteArray frame(26, '\0');
    qToBigEndian<quint32>(24, frame.data() + 4);
    qToBigEndian<quint32>(16, frame.data() + 8);
    frame[22] = 10;
    return PngChunks::make("acTL", animation) + PngChunks::make("fcTL", frame);
}

} // namespace

// A PNG's chunk declares its length, and libpng allocates what it declares before it reads a
// byte of it: 108 bytes saying 2^31 - 1 took 2 GB and seconds. Every way into the readers
// (the document, each way a still picture is read, the thumbnail maker, the file's information,
// the animated-PNG reader, a PNG inside an icon, the save's inspector of a file of no format of
// its own) reads such a file without allocating more than the file could hold: a chunk that
// runs past the end before the picture data leaves no picture, one after it leaves the picture
// whole, and picture data cut short is still shown up to the cut.
class PngChunkLengthsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(AllocationPeak::available(), "the allocation peak is counted in the sanitizer build only");
        m_settings = std::make_unique<ScopedSettings>();
        ImageReaderLimits::apply();
    }
    void cleanupTestCase() { m_settings.reset(); }

    void declaredLengthsAreNotAllocated_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        // Whether the picture is shown.
        QTest::addColumn<bool>("shown");
        const QByteArray png = plainPng();
        const QByteArray header = png.left(33);
        // The file of the issue: a header, then a text of 2^31 - 1 bytes in 108 bytes.
        QByteArray tiny = header + chunkHeader(0x7fffffff, "iTXt");
        tiny += QByteArray(108 - tiny.size(), 'x');
        QTest::newRow("text of 2^31 - 1 in 108 bytes") << tiny << "tiny.png" << false;
        for (const auto &[type, length] : {std::pair{"iTXt", 0x7fffffffu}, {"zTXt", 0x40000000u}, {"iCCP", 0x10000000u},
                                           {"prVt", 0x7ffffff0u}, {"tEXt", 0xffffffffu}}) {
            QTest::addRow("%s of %u before the picture data", type, length)
                << inserted(png, "IDAT", chunkHeader(length, type)) << "before.png" << false;
            QTest::addRow("%s of %u after the picture data", type, length)
                << inserted(png, "IEND", chunkHeader(length, type)) << "after.png" << true;
        }
        QTest::newRow("in an icon") << iconHolding(tiny) << "icon.ico" << false;
        QTest::newRow("in an icon, after the picture data")
            << iconHolding(inserted(png, "IEND", chunkHeader(0x7fffffff, "iTXt"))) << "icon.ico" << true;
        QTest::newRow("animated") << inserted(png, "IDAT", animationChunks() + chunkHeader(0x7fffffff, "iTXt"))
                                  << "animated.png" << false;
        // Not what the walk refuses: picture data cut short, and a file that holds together.
        const QByteArray noisy = Fixtures::encoded(Fixtures::noisyImage(200, 100), "png");
        QTest::newRow("picture data cut short") << noisy.left(noisy.size() * 2 / 3) << "cut.png" << true;
        QTest::newRow("whole") << png << "whole.png" << true;
    }
    void declaredLengthsAreNotAllocated()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QVERIFY(!file.isEmpty());
        const QString target = path(name);
        QVERIFY(Fixtures::writeFile(target, file));
        const Mutants::QuietReaders quiet;
        const bool animated = MediaFileInfo::isAnimatedPng(target);

        const QList<QPair<QString, std::function<bool()>>> ways = {
            {QStringLiteral("document"),
             [&] {
                 const std::shared_ptr<Image> document = ImageCreator::createImage(target);
                 if (const auto movie = std::dynamic_pointer_cast<ImageAnimated>(document))
                     return movie->frameCount() > 0 && !movie->size().isEmpty();
                 return document && document->currentImage() && !document->currentImage()->isNull();
             }},
            {QStringLiteral("file information"),
             [&] { return MediaFileInfo(target).type() != DocumentKind::None; }},
            {QStringLiteral("thumbnail"),
             [&] {
                 const auto thumbnail = ThumbnailMaker::makeThumbnail(nullptr, target, 64, false, true, 1.0,
                                                                      MediaKinds::fromSettings());
                 return thumbnail && thumbnail->pixmap() && !thumbnail->pixmap()->isNull();
             }},
            {QStringLiteral("the save's inspector"),
             [&] {
                 FormatKeeping::holdingsOf(file, QByteArray());
                 return shown;
             }},
        };
        for (const char *way : {"whole", "reduced", "thumbnail", "square thumbnail", "bytes read earlier"}) {
            const AllocationPeak peak;
            const StillReader::Picture picture = ReadingPaths::read(QString::fromLatin1(way), target, file);
            QVERIFY2(peak.largestBlock() < kMostBytes,
                     qPrintable(QStringLiteral("%1: a block of %2 bytes").arg(way).arg(peak.largestBlock())));
            // A thumbnail is made of a whole picture alone.
            const bool cut = name == QLatin1String("cut.png");
            if (!animated && !(cut && QByteArray(way).contains("thumbnail")))
                QVERIFY2(picture.image.isNull() != shown, way);
        }
        for (const auto &[way, read] : ways) {
            const AllocationPeak peak;
            const bool got = read();
            QVERIFY2(peak.largestBlock() < kMostBytes,
                     qPrintable(QStringLiteral("%1: a block of %2 bytes").arg(way).arg(peak.largestBlock())));
            if (way != QLatin1String("file information")
                && !(name == QLatin1String("cut.png") && way == QLatin1String("thumbnail")))
                QVERIFY2(got == shown, qPrintable(way));
        }
    }

    // The first bytes of a PNG's chunks changed at random (lengths most of all) through every
    // reader above: none allocates much more than the picture, whatever the lengths say.
    // LUMENO_PNG_MUTANTS sets how many (300 here), LUMENO_PNG_MUTANTS_SEED which.
    void mutatedLengthsRead()
    {
        const int count = Mutants::count("LUMENO_PNG_MUTANTS", 300);
        const quint32 seed = Mutants::seed("LUMENO_PNG_MUTANTS");
        const Mutants::QuietReaders quiet;
        QImage texts = Fixtures::patternImage(40, 30);
        texts.setText(QStringLiteral("Comment"), QStringLiteral("lumeno"));
        const QList<QByteArray> bases = {plainPng(), Fixtures::encoded(texts, "png", 0),
                                         inserted(plainPng(), "IDAT", animationChunks())};
        // The picture the largest of them holds, at 4 bytes a pixel.
        const qint64 picture = 40 * 30 * 4;
        for (int index = 0; index < count; ++index) {
            const QByteArray &base = bases[index % bases.size()];
            QRandomGenerator random(seed * 7919u + quint32(index));
            QByteArray mutant = base;
            const std::vector<PngChunks::Chunk> chunks = *PngChunks::list(base);
            for (int i = 1 + int(random.bounded(3)); i > 0; --i) {
                const PngChunks::Chunk &chunk = chunks[random.bounded(int(chunks.size()))];
                // Mostly a byte of a length, else any byte of the chunk's header.
                const qsizetype at = chunk.offset + (random.bounded(4) ? random.bounded(4) : random.bounded(8));
                mutant[at] = char(random.bounded(256));
            }
            const QString which = QStringLiteral("mutant %1 (seed %2)").arg(index).arg(seed);
            const QString target = path(QStringLiteral("mutant.png"));
            QVERIFY2(Fixtures::writeFile(target, mutant), qPrintable(which));
            const AllocationPeak peak;
            for (const char *way : {"whole", "thumbnail", "bytes read earlier"})
                ReadingPaths::read(QString::fromLatin1(way), target, mutant);
            ImageCreator::createImage(target);
            FormatKeeping::holdingsOf(mutant, QByteArray());
            // The readers' own working memory (libpng's, a thumbnail's scaling) beside the
            // picture stays well within a few megabytes.
            QVERIFY2(peak.largestBlock() < 4 * picture + kMostBytes / 8,
                     qPrintable(which + QStringLiteral(": a block of %1 bytes").arg(peak.largestBlock())));
        }
    }
};

LUMENO_TEST(PngChunkLengthsTest)
#include "pngchunklengthstest.moc"
