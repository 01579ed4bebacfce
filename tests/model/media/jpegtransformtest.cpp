#include "common/craftedexif.h"
#include "common/fixtures.h"
#include "common/testregistry.h"
#include "model/media/jpegcoding.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/jpeg/jpegtransform.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTransform>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <jpeglib.h>

Q_DECLARE_METATYPE(JpegCoding::Inks)

namespace {

using Turn = EditGeometry::Turn;

// jpegtran's arguments for a turn, partial edge blocks trimmed as the program trims them.
QStringList jpegtranArguments(Turn turn)
{
    switch (turn) {
    case Turn::None:
        return {};
    case Turn::FlipHorizontal:
        return {"-flip", "horizontal", "-trim"};
    case Turn::FlipVertical:
        return {"-flip", "vertical", "-trim"};
    case Turn::Transpose:
        return {"-transpose"};
    case Turn::Transverse:
        return {"-transverse", "-trim"};
    case Turn::Rotate90:
        return {"-rotate", "90", "-trim"};
    case Turn::Rotate180:
        return {"-rotate", "180", "-trim"};
    case Turn::Rotate270:
        return {"-rotate", "270", "-trim"};
    }
    return {};
}

// The picture djpeg decodes from a file, as a PPM or PGM file's bytes; empty when it fails or
// warns (it exits with 2 then).
QByteArray decoded(const QString &path)
{
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), path});
    if (!djpeg.waitForFinished(Deadlines::kProcess) || djpeg.exitStatus() != QProcess::NormalExit
        || djpeg.exitCode() != 0)
        return {};
    return djpeg.readAllStandardOutput();
}

// Where a JPEG's last scan begins: its SOS marker; -1 without one.
qsizetype lastScanStart(const QByteArray &jpeg)
{
    return jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
}

struct FixtureErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leaveFixture(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<FixtureErrors *>(info->err)->jump, 1);
}

// How a JPEG is coded, as its header says.
struct Coding {
    int width;
    int height;
    int colours; // J_COLOR_SPACE
    int components;
    bool progressive;
    bool arithmetic;
    int h[MAX_COMPONENTS];
    int v[MAX_COMPONENTS];
    // Each component's quantisation table, row by row.
    unsigned short tables[MAX_COMPONENTS][DCTSIZE2];
};

// Only plain C data lives in this frame: a libjpeg error comes back here through longjmp.
bool codingOf(const QByteArray &jpeg, Coding *coding)
{
    jpeg_decompress_struct in {};
    FixtureErrors errors {};
    in.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveFixture;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char *>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&in, TRUE);
    *coding = {};
    coding->width = int(in.image_width);
    coding->height = int(in.image_height);
    coding->colours = in.jpeg_color_space;
    coding->components = in.num_components;
    coding->progressive = in.progressive_mode;
    coding->arithmetic = in.arith_code;
    for (int c = 0; c < in.num_components && c < MAX_COMPONENTS; ++c) {
        coding->h[c] = in.comp_info[c].h_samp_factor;
        coding->v[c] = in.comp_info[c].v_samp_factor;
        const JQUANT_TBL *table = in.quant_tbl_ptrs[in.comp_info[c].quant_tbl_no];
        for (int i = 0; table && i < DCTSIZE2; ++i)
            coding->tables[c][i] = table->quantval[i];
    }
    jpeg_destroy_decompress(&in);
    return true;
}

// The JPEG with one byte of its picture data (counted from the end of its last scan's header)
// set to value.
QByteArray withDataByte(const QByteArray &jpeg, qsizetype at, quint8 value)
{
    const qsizetype scan = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
    if (scan < 0)
        return {};
    const qsizetype start = scan + 2 + qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
    QByteArray changed = jpeg;
    changed[start + at] = char(value);
    return changed;
}

// What djpeg says of a JPEG on its standard error as it decodes it.
QByteArray djpegWarnings(const QString &path)
{
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path});
    if (!djpeg.waitForFinished(Deadlines::kProcess))
        return {};
    return djpeg.readAllStandardError();
}

// picture turned and mirrored as turn moves a stored picture, pixels moved exactly.
QImage moved(const QImage &picture, Turn turn)
{
    const QImage right = picture.transformed(QTransform().rotate(90));
    switch (turn) {
    case Turn::None:
        return picture;
    case Turn::FlipHorizontal:
        return picture.mirrored(true, false);
    case Turn::FlipVertical:
        return picture.mirrored(false, true);
    case Turn::Rotate180:
        return picture.mirrored(true, true);
    case Turn::Rotate90:
        return right;
    case Turn::Rotate270:
        return picture.transformed(QTransform().rotate(270));
    case Turn::Transpose:
        return right.mirrored(true, false);
    case Turn::Transverse:
        return right.mirrored(false, true);
    }
    return {};
}

bool transposes(Turn turn)
{
    return turn == Turn::Transpose || turn == Turn::Transverse || turn == Turn::Rotate90 || turn == Turn::Rotate270;
}

// The edited picture of geometry made from the stored picture in memory.
QImage edited(const QImage &stored, const EditGeometry &geometry)
{
    return moved(stored, geometry.turn()).copy(geometry.region());
}

// A table row by row, turned with a picture whose rows become columns.
std::array<int, 64> transposed(const std::array<int, 64> &table)
{
    std::array<int, 64> result {};
    for (int row = 0; row < DCTSIZE; ++row) {
        for (int column = 0; column < DCTSIZE; ++column)
            result[size_t(column * DCTSIZE + row)] = table[size_t(row * DCTSIZE + column)];
    }
    return result;
}

// picture encoded as the JPEG source was, its header read here.
QByteArray encodedLike(const QByteArray &source, const QImage &picture, const EditGeometry &geometry)
{
    const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
    return layout ? JpegTransform::encodeLike(source, *layout, picture, geometry) : QByteArray();
}

} // namespace

class JpegTransformTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A JPEG of a noisy picture made by cjpeg with the given options; "cmyk" makes a CMYK one
    // with ImageMagick instead.
    bool makeJpeg(const QString &name, QSize size, const QStringList &options) const
    {
        const bool grey = options.contains(QStringLiteral("-grayscale"));
        const QString picture = path(QStringLiteral("picture.ppm"));
        if (!Fixtures::noisyImage(size.width(), size.height(), grey).convertToFormat(QImage::Format_RGB32).save(picture, "PPM"))
            return false;
        if (options == QStringList{QStringLiteral("cmyk")}) {
            return Fixtures::runTool(QStringLiteral("convert"),
                                     {picture, "-colorspace", "CMYK", "-quality", "90", path(name)});
        }
        return Fixtures::runTool(QStringLiteral("cjpeg"),
                                 QStringList{"-quality", "90"} + options + QStringList{"-outfile", path(name), picture});
    }

    static std::optional<JpegTransform::Plan> planFor(const QByteArray &bytes, Turn turn)
    {
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(bytes);
        if (!layout)
            return std::nullopt;
        for (int orientation = 0; orientation < 8; ++orientation) {
            const EditGeometry geometry(layout->size, orientation);
            if (geometry.turn() == turn)
                return JpegTransform::plan(*layout, geometry);
        }
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"cjpeg", "djpeg", "jpegtran", "convert"})
            REQUIRE_TOOL(QString::fromLatin1(tool));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Every turn and mirror of a whole JPEG, of every coding and sampling, is jpegtran's turn of
    // it pixel for pixel (as djpeg decodes both), and a crop on blocks its crop. Samplings other
    // than the usual ones turn losslessly as well. A turn that would trim the partial blocks of
    // an edge it moves to the left or top has no plan (the save encodes it again whole), and
    // the trimming turn a caller plans is jpegtran -trim's. A picture less than one block of its
    // sampling across in the direction the trim takes cannot be turned exactly on its blocks
    // (jpegtran -perfect refuses it, and without that it leaves the partial blocks unturned
    // where they were): it has no plan, and is encoded again.
    void turnsEqualJpegtran_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation"); // the stored picture turned as it is shown
        QTest::addColumn<QRect>("crop");       // in the turned picture; empty: none
        QTest::addColumn<bool>("lossless");
        const QList<QPair<const char *, QStringList>> kinds = {
            {"4:2:0", {"-sample", "2x2"}},
            {"4:2:2", {"-sample", "2x1"}},
            {"4:4:4", {"-sample", "1x1"}},
            {"4:1:1", {"-sample", "4x1"}},
            {"progressive", {"-progressive"}},
            {"arithmetic", {"-arithmetic"}},
            {"arithmetic progressive", {"-arithmetic", "-progressive"}},
            {"restart intervals", {"-restart", "1B"}},
            {"greyscale", {"-grayscale"}},
            {"greyscale, sampling 2x2", {"-grayscale", "-sample", "2x2"}},
            {"CMYK", {"cmyk"}},
            {"sampling 1x2,2x1,1x1", {"-sample", "1x2,2x1,1x1"}},
            {"sampling 2x1,1x2,1x1", {"-sample", "2x1,1x2,1x1"}},
            {"sampling 3x1,1x1,1x1", {"-sample", "3x1,1x1,1x1"}},
            {"sampling 1x1,2x2,1x1", {"-sample", "1x1,2x2,1x1"}},
        };
        for (const auto &kind : kinds) {
            for (const QSize size : {QSize(96, 48), QSize(77, 43)}) {
                for (int orientation = 0; orientation < 8; ++orientation) {
                    QTest::addRow("%s, %dx%d, orientation %d", kind.first, size.width(), size.height(), orientation)
                        << kind.second << size << orientation << QRect() << true;
                }
            }
        }
        const QStringList odd{"-sample", "1x2,2x1,1x1"};
        QTest::newRow("4:2:0, crop on blocks") << QStringList{"-sample", "2x2"} << QSize(96, 48) << 0
                                               << QRect(16, 16, 40, 20) << true;
        QTest::newRow("sampling 1x2,2x1,1x1, crop on blocks") << odd << QSize(96, 48) << 0 << QRect(32, 16, 50, 30)
                                                             << true;
        QTest::newRow("sampling 1x2,2x1,1x1, turned right, crop on blocks")
            << odd << QSize(96, 48) << 4 << QRect(16, 32, 20, 40) << true;
        QTest::newRow("sampling 3x1,1x1,1x1, mirrored, crop on blocks")
            << QStringList{"-sample", "3x1,1x1,1x1"} << QSize(96, 48) << 1 << QRect(24, 8, 48, 33) << true;
        // Less than a block high or wide where the trim takes it.
        QTest::newRow("4:2:0, 200x10, turned right") << QStringList{"-sample", "2x2"} << QSize(200, 10) << 4 << QRect()
                                                     << false;
        QTest::newRow("4:2:0, 10x200, mirrored") << QStringList{"-sample", "2x2"} << QSize(10, 200) << 1 << QRect()
                                                 << false;
        QTest::newRow("sampling 1x2,2x1,1x1, 200x10, turned right") << odd << QSize(200, 10) << 4 << QRect() << false;
        // Where the trim takes nothing, or leaves a block: exact.
        QTest::newRow("4:2:0, 200x10, turned left") << QStringList{"-sample", "2x2"} << QSize(200, 10) << 7 << QRect()
                                                    << true;
        QTest::newRow("greyscale, 200x10, turned right") << QStringList{"-grayscale"} << QSize(200, 10) << 4
                                                         << QRect() << true;
    }
    void turnsEqualJpegtran()
    {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        QFETCH(QRect, crop);
        QFETCH(bool, lossless);
        QVERIFY(makeJpeg("source.jpg", size, options));
        const QByteArray source = Fixtures::readFile(path("source.jpg"));
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
        QVERIFY(layout);
        QCOMPARE(layout->size, size);
        EditGeometry geometry(size, orientation);
        if (!crop.isEmpty())
            geometry.apply(EditGeometry::Step::crop(crop));
        QStringList peer = jpegtranArguments(geometry.turn());
        if (!crop.isEmpty())
            peer << "-crop" << QStringLiteral("%1x%2+%3+%4").arg(crop.width()).arg(crop.height()).arg(crop.x()).arg(crop.y());
        const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(*layout, geometry);
        if (!lossless) {
            QVERIFY(!plan);
            QVERIFY(!Fixtures::runTool("jpegtran", peer << "-perfect" << "-outfile" << path("peer.jpg") << path("source.jpg")));
            return;
        }
        QVERIFY(Fixtures::runTool("jpegtran", peer << "-outfile" << path("peer.jpg") << path("source.jpg")));
        const std::optional<JpegTransform::Layout> peerLayout = JpegTransform::inspect(Fixtures::readFile(path("peer.jpg")));
        QVERIFY(peerLayout);
        const bool trimmed = peerLayout->size != geometry.size();
        QCOMPARE(bool(plan), !trimmed);
        const JpegTransform::Plan used = plan ? *plan : JpegTransform::Plan{geometry.turn(), true, crop};
        const QByteArray ours = JpegTransform::apply(source, *layout, used);
        QVERIFY(!ours.isEmpty());
        QVERIFY(Fixtures::writeFile(path("ours.jpg"), ours));
        const QByteArray theirs = decoded(path("peer.jpg"));
        QVERIFY(!theirs.isEmpty());
        QVERIFY(decoded(path("ours.jpg")) == theirs);
        // The plan says what the file holds: the whole edited picture.
        QCOMPARE(JpegTransform::inspect(ours)->size, peerLayout->size);
        // A progressive file stays progressive.
        QCOMPARE(JpegTransform::inspect(ours)->progressive, layout->progressive);
    }

    // Picture data libjpeg would patch over is never turned, whatever its coding: an arithmetic
    // decoder that meets the end of the data says nothing and reads zeros, which a turn would
    // write out as garbage codes all over the picture; a progressive picture cut between two
    // scans lacks the last bits of its coefficients, which libjpeg does not tell; a segment
    // running past the end of the file is read as libjpeg's own sources read it, and what
    // libjpeg skips after it is damage as it is to the viewer. The same file whole turns.
    void damagedSourceIsNeverTurned_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("cut");
        const QStringList arithmetic{"-arithmetic"};
        const QStringList progressive{"-arithmetic", "-progressive"};
        QTest::newRow("arithmetic, cut at 60 %") << arithmetic << "60 %";
        QTest::newRow("arithmetic, cut after its headers") << arithmetic << "headers";
        QTest::newRow("arithmetic, cut before its end marker") << arithmetic << "end marker";
        QTest::newRow("arithmetic progressive, cut inside its last scan") << progressive << "last scan";
        QTest::newRow("Huffman, cut at 60 %") << QStringList() << "60 %";
        QTest::newRow("Huffman progressive, cut inside its last scan") << QStringList{"-progressive"} << "last scan";
        QTest::newRow("Huffman progressive, cut between two scans") << QStringList{"-progressive"} << "between scans";
        QTest::newRow("Huffman, a marker running past the end") << QStringList() << "marker past the end";
    }
    void damagedSourceIsNeverTurned()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, cut);
        QVERIFY(makeJpeg("source.jpg", QSize(1280, 960), options));
        const QByteArray whole = Fixtures::readFile(path("source.jpg"));
        qsizetype end = whole.size() * 6 / 10;
        if (cut == QLatin1String("headers"))
            end = Fixtures::jpegScanDataStart(whole);
        else if (cut == QLatin1String("end marker"))
            end = whole.size() - 2 - 64;
        else if (cut == QLatin1String("last scan"))
            end = (lastScanStart(whole) + whole.size()) / 2;
        else if (cut == QLatin1String("between scans"))
            end = lastScanStart(whole);
        QVERIFY(end > 0);
        QByteArray damaged = whole.left(end);
        if (cut == QLatin1String("marker past the end")) {
            // Every block's data there, then a line count marker where the end marker was, its
            // length beyond the file's end: libjpeg skips what it takes for the segment, and
            // bytes it had no use for.
            damaged = whole.chopped(2) + QByteArray("\xff\xdc", 2);
            QVERIFY(Fixtures::writeFile(path("damaged.jpg"), damaged));
            QVERIFY(djpegWarnings(path("damaged.jpg")).contains("Premature end of JPEG file"));
        }
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(damaged);
        QVERIFY(layout);
        for (const Turn turn : {Turn::Rotate90, Turn::FlipHorizontal}) {
            const std::optional<JpegTransform::Plan> plan = planFor(damaged, turn);
            QVERIFY(plan);
            QVERIFY(JpegTransform::apply(damaged, *layout, *plan).isEmpty());
            QVERIFY(!JpegTransform::apply(whole, *layout, *plan).isEmpty());
        }
    }

    // Whatever the source holds, a turn writes it exactly or not at all: a coefficient that
    // arithmetic coding holds (and libjpeg reads without a word) but the Huffman coding a turn
    // writes has no code for is not written as some other value.
    void uncodableCoefficientIsNeverWritten()
    {
        QVERIFY(makeJpeg("source.jpg", QSize(64, 48), {"-arithmetic"}));
        QByteArray crafted;
        QVERIFY(JpegCoding::withCoefficient(Fixtures::readFile(path("source.jpg")), 3000, &crafted));
        QVERIFY(Fixtures::writeFile(path("crafted.jpg"), crafted));
        QVERIFY(!decoded(path("crafted.jpg")).isEmpty());
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(crafted);
        QVERIFY(layout);
        for (const Turn turn : {Turn::Rotate90, Turn::None}) {
            const std::optional<JpegTransform::Plan> plan = planFor(crafted, turn);
            QVERIFY(plan);
            QByteArray why;
            QVERIFY(JpegTransform::apply(crafted, *layout, *plan, &why).isEmpty());
            QVERIFY2(!why.isEmpty(), "a failed turn says why");
        }
    }

    // A plan never loses a pixel the edit keeps: a turn or mirror of the whole picture that
    // would trim the partial blocks of an edge it moves to the left or top has none (the save
    // encodes the picture again whole); one that moves no partial edge does, and so does a crop
    // on blocks that keeps clear of the edge the trim takes. Blocks of 16 x 16 pixels (4:2:0).
    void planKeepsEveryPixel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation"); // the stored picture turned as it is shown
        QTest::addColumn<QRect>("crop");       // in the turned picture; empty: none
        QTest::addColumn<bool>("planned");
        QTest::addColumn<bool>("trim");
        const QSize partial(1279, 957);
        const char *names[] = {"as stored", "mirrored", "mirrored vertically", "turned 180", "turned right",
                               "transverse", "transposed", "turned left"};
        // Only a transpose moves neither the right nor the bottom edge.
        for (int orientation = 0; orientation < 8; ++orientation) {
            QTest::addRow("1279x957, %s", names[orientation])
                << partial << orientation << QRect() << (orientation == 0 || orientation == 6) << false;
            QTest::addRow("1280x960, %s", names[orientation]) << QSize(1280, 960) << orientation << QRect() << true
                                                              << false;
        }
        // Whole blocks across, partial ones down: only what moves the bottom edge trims.
        QTest::newRow("1280x957, mirrored") << QSize(1280, 957) << 1 << QRect() << true << false;
        QTest::newRow("1280x957, turned left") << QSize(1280, 957) << 7 << QRect() << true << false;
        QTest::newRow("1280x957, mirrored vertically") << QSize(1280, 957) << 2 << QRect() << false << false;
        QTest::newRow("1280x957, turned right") << QSize(1280, 957) << 4 << QRect() << false << false;
        QTest::newRow("203x131, turned right") << QSize(203, 131) << 4 << QRect() << false << false;
        QTest::newRow("10x200, mirrored") << QSize(10, 200) << 1 << QRect() << false << false;
        QTest::newRow("10x200, turned right") << QSize(10, 200) << 4 << QRect() << false << false;
        // Turned right, the 13 rows of partial blocks at the bottom become the 13 columns at the
        // left of the turned picture.
        QTest::newRow("1279x957, turned right, crop clear of the trim")
            << partial << 4 << QRect(13 + 16, 32, 400, 300) << true << true;
        QTest::newRow("1279x957, turned right, crop into the trim")
            << partial << 4 << QRect(5, 32, 400, 300) << false << false;
        QTest::newRow("1279x957, turned right, crop off the blocks")
            << partial << 4 << QRect(13 + 8, 32, 400, 300) << false << false;
        QTest::newRow("1279x957, crop to the partial edge")
            << partial << 0 << QRect(16, 16, 1263, 941) << true << false;
    }
    void planKeepsEveryPixel()
    {
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        QFETCH(QRect, crop);
        QFETCH(bool, planned);
        QFETCH(bool, trim);
        JpegTransform::Layout layout;
        layout.size = size;
        layout.block = QSize(16, 16);
        EditGeometry geometry(size, orientation);
        if (!crop.isEmpty())
            geometry.apply(EditGeometry::Step::crop(crop));
        const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(layout, geometry);
        QCOMPARE(bool(plan), planned);
        if (!plan)
            return;
        QCOMPARE(plan->turn, geometry.turn());
        QCOMPARE(plan->trim, trim);
    }

    // A turn reads every code of the picture data with care: a one-byte change that makes a bad
    // Huffman code, which djpeg warns of, is never turned into a file, wherever in the data it
    // lies (libjpeg's fast decoding, taken where much data is at hand at once, reads such a code
    // as a zero without a word). The same file unchanged turns.
    void badHuffmanCodeIsNeverTurned_data()
    {
        QTest::addColumn<int>("at"); // in the picture data
        QTest::addColumn<int>("value");
        const QList<QPair<int, int>> changes = {{622, 49}, {624, 186}, {627, 106}, {629, 176}, {631, 102}, {636, 146}};
        for (const auto &[at, value] : changes)
            QTest::addRow("byte %d set to %d", at, value) << at << value;
    }
    void badHuffmanCodeIsNeverTurned()
    {
        QFETCH(int, at);
        QFETCH(int, value);
        QVERIFY(makeJpeg("source.jpg", QSize(128, 96), {"-sample", "2x2"}));
        const QByteArray whole = Fixtures::readFile(path("source.jpg"));
        const QByteArray changed = withDataByte(whole, at, quint8(value));
        QVERIFY(Fixtures::writeFile(path("changed.jpg"), changed));
        QVERIFY(djpegWarnings(path("changed.jpg")).contains("bad Huffman code"));
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(changed);
        QVERIFY(layout);
        for (const Turn turn : {Turn::Rotate90, Turn::None}) {
            const std::optional<JpegTransform::Plan> plan = planFor(changed, turn);
            QVERIFY(plan);
            QVERIFY(JpegTransform::apply(changed, *layout, *plan).isEmpty());
            QVERIFY(!JpegTransform::apply(whole, *layout, *plan).isEmpty());
        }
    }

    // Metadata of any size that the file holds go with the turn, which stays lossless: a small
    // picture with 20 MB of APP9 segments before its picture (more than libjpeg's room beside
    // the coefficients) turns as jpegtran -copy all turns it, every segment byte for byte, in
    // its order.
    void largeMetadataIsTurned()
    {
        QVERIFY(makeJpeg("source.jpg", QSize(64, 48), {"-sample", "2x2"}));
        QByteArrayList segments;
        QByteArray added;
        for (int i = 0; i < 320; ++i) {
            QByteArray data(65533, char('a' + i % 26));
            qToBigEndian<quint32>(quint32(i), data.data());
            segments << data;
            added += JpegSegments::make(0xe9, data);
        }
        const QByteArray source = JpegSegments::withSegmentsAtHead(Fixtures::readFile(path("source.jpg")), added);
        QVERIFY(source.size() > 20'000'000);
        QVERIFY(Fixtures::writeFile(path("large.jpg"), source));
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
        QVERIFY(layout);
        const std::optional<JpegTransform::Plan> plan = planFor(source, Turn::Rotate90);
        QVERIFY(plan);
        const QByteArray ours = JpegTransform::apply(source, *layout, *plan);
        QVERIFY(!ours.isEmpty());
        QByteArrayList kept;
        for (const JpegSegments::Segment &segment : JpegSegments::list(ours).value_or(std::vector<JpegSegments::Segment>())) {
            if (segment.marker == 0xe9)
                kept << segment.data(ours);
        }
        QCOMPARE(kept.size(), segments.size());
        QVERIFY(kept == segments);
        QVERIFY(Fixtures::writeFile(path("ours.jpg"), ours));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-copy", "all", "-outfile", path("peer.jpg"), path("large.jpg")}));
        const QByteArray theirs = decoded(path("peer.jpg"));
        QVERIFY(!theirs.isEmpty());
        QVERIFY(decoded(path("ours.jpg")) == theirs);
    }

    // A picture moved where its blocks cannot be is encoded again as its file was: the file's
    // quantisation tables and each component's sampling, turned with the picture where its rows
    // become columns, progressive where the file is, Huffman-coded; its colours as the file's
    // (YCbCr, RGB, grey, or the YCCK ImageMagick writes for CMYK).
    void encodeLikeKeepsTheCoding_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("encoded");
        QTest::newRow("4:2:0, turned right") << QStringList{"-sample", "2x2"} << 4 << true;
        QTest::newRow("4:2:2 at quality 75, turned right") << QStringList{"-sample", "2x1", "-quality", "75"} << 4
                                                           << true;
        QTest::newRow("4:2:2 at quality 75, turned left") << QStringList{"-sample", "2x1", "-quality", "75"} << 7
                                                          << true;
        QTest::newRow("4:2:2 at quality 75, mirrored") << QStringList{"-sample", "2x1", "-quality", "75"} << 1 << true;
        QTest::newRow("sampling 1x2,2x1,1x1, turned 180") << QStringList{"-sample", "1x2,2x1,1x1"} << 3 << true;
        QTest::newRow("progressive, turned right") << QStringList{"-progressive"} << 4 << true;
        QTest::newRow("arithmetic, mirrored") << QStringList{"-arithmetic"} << 1 << true;
        QTest::newRow("greyscale, turned right") << QStringList{"-grayscale"} << 4 << true;
        QTest::newRow("RGB, turned right") << QStringList{"-rgb"} << 4 << true;
        QTest::newRow("CMYK, turned right") << QStringList{"cmyk"} << 4 << true;
    }
    void encodeLikeKeepsTheCoding()
    {
        QFETCH(QStringList, options);
        QFETCH(int, orientation);
        QFETCH(bool, encoded);
        QVERIFY(makeJpeg("source.jpg", QSize(77, 43), options));
        const QByteArray source = Fixtures::readFile(path("source.jpg"));
        Coding from {};
        QVERIFY(codingOf(source, &from));
        const EditGeometry geometry(QSize(77, 43), orientation);
        // A picture of the turned size; what counts here is how it is coded.
        const QImage picture = Fixtures::noisyImage(geometry.size().width(), geometry.size().height(),
                                                    options.contains(QStringLiteral("-grayscale")));
        const QByteArray ours = encodedLike(source, picture, geometry);
        QCOMPARE(!ours.isEmpty(), encoded);
        if (!encoded)
            return;
        Coding to {};
        QVERIFY(codingOf(ours, &to));
        QCOMPARE(QSize(to.width, to.height), geometry.size());
        QCOMPARE(to.colours, from.colours);
        QCOMPARE(to.components, from.components);
        QCOMPARE(to.progressive, from.progressive);
        QVERIFY(!to.arithmetic);
        const bool transposed = geometry.size() != QSize(77, 43);
        for (int c = 0; c < from.components; ++c) {
            QCOMPARE(to.h[c], transposed ? from.v[c] : from.h[c]);
            QCOMPARE(to.v[c], transposed ? from.h[c] : from.v[c]);
            for (int row = 0; row < DCTSIZE; ++row) {
                for (int column = 0; column < DCTSIZE; ++column) {
                    const int at = transposed ? column * DCTSIZE + row : row * DCTSIZE + column;
                    QCOMPARE(to.tables[c][row * DCTSIZE + column], from.tables[c][at]);
                }
            }
        }
        QImage written;
        QVERIFY(written.loadFromData(ours, "JPEG"));
        QCOMPARE(written.size(), picture.size());
    }

    // No quantisation table reaches the encoder that it cannot divide by: libjpeg divides by the
    // value times 8 held in 16 bits, so that 0 and every multiple of 8192 kill the program with a
    // division by zero, and any other value above 8191 quantises by a divisor the written table
    // does not give (a picture of noise). A file holding one, which every reader decodes without
    // a word, is encoded again at the standard tables of the quality its own are nearest to, with
    // a warning; tables of values the encoder takes, 16-bit ones among them, are the file's. What
    // is written decodes whole, as close to the picture as a fresh encode at those tables.
    void tablesTheEncoderCannotTake_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("table");    // the table id changed; -1: none
        QTest::addColumn<int>("position"); // in the stored, zigzag order
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("standard");
        const QStringList usual{"-sample", "2x2"};
        QTest::newRow("4:2:0, first luminance value 0") << usual << 0 << 0 << 0 << true;
        QTest::newRow("4:2:0, first luminance value 8192") << usual << 0 << 0 << 8192 << true;
        QTest::newRow("4:2:0, last luminance value 16384") << usual << 0 << 63 << 16384 << true;
        QTest::newRow("4:2:0, luminance value 8193") << usual << 0 << 5 << 8193 << true;
        QTest::newRow("4:2:0, luminance value 65535") << usual << 0 << 1 << 65535 << true;
        QTest::newRow("4:2:0, chrominance value 0") << usual << 1 << 9 << 0 << true;
        QTest::newRow("4:2:0, luminance value 8191") << usual << 0 << 0 << 8191 << false;
        QTest::newRow("4:2:0, 16-bit tables as cjpeg writes them")
            << QStringList{"-sample", "2x2", "-quality", "1"} << -1 << 0 << 0 << false;
        QTest::newRow("4:2:0, luminance value 1") << usual << 0 << 20 << 1 << false;
        QTest::newRow("greyscale, first value 0") << QStringList{"-grayscale"} << 0 << 0 << 0 << true;
        QTest::newRow("progressive, first luminance value 0") << QStringList{"-progressive"} << 0 << 0 << 0 << true;
        QTest::newRow("arithmetic, first luminance value 0") << QStringList{"-arithmetic"} << 0 << 0 << 0 << true;
        QTest::newRow("RGB, first value 8192") << QStringList{"-rgb"} << 0 << 0 << 8192 << true;
        QTest::newRow("CMYK, first value 0") << QStringList{"cmyk"} << 0 << 0 << 0 << true;
    }
    void tablesTheEncoderCannotTake()
    {
        QFETCH(QStringList, options);
        QFETCH(int, table);
        QFETCH(int, position);
        QFETCH(int, value);
        QFETCH(bool, standard);
        const QSize size(101, 75);
        QVERIFY(makeJpeg("made.jpg", size, options));
        QByteArray source = Fixtures::readFile(path("made.jpg"));
        if (table >= 0)
            source = JpegCoding::withQuantValue(source, table, position, value);
        QVERIFY(!source.isEmpty());
        QVERIFY(Fixtures::writeFile(path("source.jpg"), source));
        // Read without a word.
        QVERIFY(!decoded(path("source.jpg")).isEmpty());
        const std::optional<JpegCoding::Header> from = JpegCoding::headerOf(source);
        QVERIFY(from);
        const bool inks = from->components == 4;
        // The picture as the viewer holds it, and as libjpeg stores it.
        const QImage stored = inks ? JpegCoding::decodeInks(source) : QImage(path("source.jpg"));
        QVERIFY(!stored.isNull());
        for (const int orientation : {4, 1}) {
            const EditGeometry geometry(size, orientation);
            const QImage picture = edited(stored, geometry);
            if (standard)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("quantisation tables hold values its encoder cannot take"));
            const QByteArray ours = encodedLike(source, picture, geometry);
            QVERIFY(!ours.isEmpty());
            QVERIFY(Fixtures::writeFile(path("ours.jpg"), ours));
            QVERIFY(!decoded(path("ours.jpg")).isEmpty());
            const std::optional<JpegCoding::Header> to = JpegCoding::headerOf(ours);
            QVERIFY(to);
            QCOMPARE(to->size, geometry.size());
            QCOMPARE(to->components, from->components);
            QCOMPARE(to->colours, from->colours);
            const bool turned = geometry.size() != size;
            for (int c = 0; c < to->components; ++c) {
                for (const int each : to->tables[c])
                    QVERIFY(each >= 1 && each <= 8191);
                if (!standard) {
                    QVERIFY(to->tables[c] == (turned ? transposed(from->tables[c]) : from->tables[c]));
                    continue;
                }
                // The file's are nearest to quality 90: one value changed.
                const bool differences = from->colours == JCS_YCbCr || from->colours == JCS_YCCK;
                QVERIFY(to->tables[c] == JpegCoding::standardTable(differences && (c == 1 || c == 2), 90));
            }
            // A fresh encode of the picture at the tables written.
            double fresh = 0;
            double close = 0;
            if (inks) {
                JpegCoding::Inks how;
                how.ycck = from->colours == JCS_YCCK;
                const QByteArray again = JpegCoding::encodeInks(picture, how);
                fresh = JpegCoding::psnr(picture, JpegCoding::decodeInks(again));
                close = JpegCoding::psnr(picture, JpegCoding::decodeInks(ours));
            } else {
                const QImage::Format format = picture.format();
                // cjpeg takes the tables as they are without a quality to scale them by.
                QStringList fresher;
                for (qsizetype i = 0; i < options.size(); ++i) {
                    if (options[i] == QLatin1String("-quality"))
                        ++i;
                    else if (options[i] != QLatin1String("-arithmetic"))
                        fresher << options[i];
                }
                QString tables;
                for (const std::array<int, 64> &each : to->tables) {
                    for (const int entry : each)
                        tables += QString::number(entry) + QLatin1Char(' ');
                    tables += QLatin1Char('\n');
                }
                QVERIFY(Fixtures::writeFile(path("tables.txt"), tables.toLatin1()));
                QVERIFY(picture.save(path("picture.ppm")));
                QVERIFY(Fixtures::runTool("cjpeg", fresher + QStringList{"-qtables", path("tables.txt"), "-qslots",
                                                                          to->components == 1 ? "0" : "0,1,2",
                                                                          "-outfile", path("fresh.jpg"),
                                                                          path("picture.ppm")}));
                fresh = JpegCoding::psnr(picture, QImage(path("fresh.jpg")).convertToFormat(format));
                close = JpegCoding::psnr(picture, QImage(path("ours.jpg")).convertToFormat(format));
            }
            QVERIFY2(close >= fresh - 1, qPrintable(QStringLiteral("%1 dB, a fresh encode %2 dB").arg(close).arg(fresh)));
        }
    }

    // A turn on the blocks keeps any table the file holds: it copies the coefficients and their
    // tables, and divides by none. It is jpegtran's turn pixel for pixel.
    void losslessTurnKeepsAnyTable_data()
    {
        QTest::addColumn<int>("value");
        for (const int value : {0, 8192, 8193, 65535})
            QTest::addRow("first luminance value %d", value) << value;
    }
    void losslessTurnKeepsAnyTable()
    {
        QFETCH(int, value);
        QVERIFY(makeJpeg("made.jpg", QSize(96, 48), {"-sample", "2x2"}));
        const QByteArray source = JpegCoding::withQuantValue(Fixtures::readFile(path("made.jpg")), 0, 0, value);
        QVERIFY(Fixtures::writeFile(path("source.jpg"), source));
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
        QVERIFY(layout);
        const std::optional<JpegTransform::Plan> plan = planFor(source, Turn::Rotate90);
        QVERIFY(plan);
        const QByteArray ours = JpegTransform::apply(source, *layout, *plan);
        QVERIFY(!ours.isEmpty());
        QVERIFY(Fixtures::writeFile(path("ours.jpg"), ours));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "90", "-outfile", path("peer.jpg"), path("source.jpg")}));
        const QByteArray theirs = decoded(path("peer.jpg"));
        QVERIFY(!theirs.isEmpty());
        QVERIFY(decoded(path("ours.jpg")) == theirs);
        QCOMPARE(JpegCoding::headerOf(ours)->tables[0][0], value);
    }

    // A CMYK or YCCK file moved off its blocks stays so: four components in its own colour
    // transform, full size, at its own tables and sampling (turned with the picture), with the
    // Adobe segment it had or none, and its samples as stored, inverted or not: decoded as CMYK
    // by libjpeg, within a fresh encode's error of the source's samples moved in memory.
    void inksStayInks_data()
    {
        QTest::addColumn<JpegCoding::Inks>("how");
        QTest::addColumn<bool>("imageMagick");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRect>("crop"); // in the turned picture; empty: none
        JpegCoding::Inks cmyk;
        JpegCoding::Inks bare;
        bare.adobe = false;
        JpegCoding::Inks ycck;
        ycck.ycck = true;
        JpegCoding::Inks photoshop;
        photoshop.ycck = true;
        photoshop.inverted = true;
        JpegCoding::Inks progressive;
        progressive.progressive = true;
        progressive.inverted = true;
        JpegCoding::Inks sampled;
        sampled.ycck = true;
        sampled.sampling = {QSize(2, 2), QSize(1, 1), QSize(1, 1), QSize(2, 2)};
        JpegCoding::Inks odd;
        odd.sampling = {QSize(1, 2), QSize(2, 1), QSize(1, 1), QSize(1, 1)};
        QTest::newRow("CMYK, turned right") << cmyk << false << 4 << QRect();
        QTest::newRow("CMYK, turned right, cropped off the blocks") << cmyk << false << 4 << QRect(3, 5, 60, 70);
        QTest::newRow("CMYK without an Adobe segment, turned left") << bare << false << 7 << QRect();
        QTest::newRow("YCCK, mirrored") << ycck << false << 1 << QRect();
        QTest::newRow("YCCK, inverted as Photoshop writes it, turned right") << photoshop << false << 4 << QRect();
        QTest::newRow("CMYK inverted, progressive, turned 180") << progressive << false << 3 << QRect();
        QTest::newRow("YCCK, 4:2:0 and black 2x2, turned left") << sampled << false << 7 << QRect();
        QTest::newRow("CMYK, sampling 1x2,2x1,1x1,1x1, transverse") << odd << false << 5 << QRect();
        QTest::newRow("ImageMagick's CMYK, turned right") << ycck << true << 4 << QRect();
        QTest::newRow("ImageMagick's CMYK, mirrored vertically") << ycck << true << 2 << QRect();
    }
    void inksStayInks()
    {
        QFETCH(JpegCoding::Inks, how);
        QFETCH(bool, imageMagick);
        QFETCH(int, orientation);
        QFETCH(QRect, crop);
        const QSize size(101, 75);
        QByteArray source;
        if (imageMagick) {
            QVERIFY(makeJpeg("source.jpg", size, {"cmyk"}));
            source = Fixtures::readFile(path("source.jpg"));
        } else {
            source = JpegCoding::encodeInks(JpegCoding::inkPicture(size), how);
        }
        QVERIFY(!source.isEmpty());
        const std::optional<JpegCoding::Header> from = JpegCoding::headerOf(source);
        QVERIFY(from);
        QCOMPARE(from->components, 4);
        QCOMPARE(from->colours, int(how.ycck ? JCS_YCCK : JCS_CMYK));
        EditGeometry geometry(size, orientation);
        if (!crop.isEmpty())
            geometry.apply(EditGeometry::Step::crop(crop));
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
        QVERIFY(layout);
        QVERIFY(!JpegTransform::plan(*layout, geometry));
        const QImage stored = JpegCoding::decodeInks(source);
        QVERIFY(!stored.isNull());
        const QImage expected = edited(stored, geometry);
        QCOMPARE(expected.size(), geometry.size());
        // What the viewer holds goes unused: the file's own samples are encoded.
        const QImage shown = QImage::fromData(source).transformed(QTransform().rotate(90));
        const QByteArray ours = encodedLike(source, shown, geometry);
        QVERIFY(!ours.isEmpty());
        const std::optional<JpegCoding::Header> to = JpegCoding::headerOf(ours);
        QVERIFY(to);
        QCOMPARE(to->size, geometry.size());
        QCOMPARE(to->components, 4);
        QCOMPARE(to->colours, from->colours);
        QCOMPARE(to->adobe, from->adobe);
        QCOMPARE(to->adobeTransform, from->adobeTransform);
        QCOMPARE(to->progressive, from->progressive);
        const bool turned = transposes(geometry.turn());
        for (int c = 0; c < 4; ++c)
            QVERIFY(to->tables[c] == (turned ? transposed(from->tables[c]) : from->tables[c]));
        const QImage written = JpegCoding::decodeInks(ours);
        QVERIFY(!written.isNull());
        JpegCoding::Inks fresh = how;
        // The fresh encode takes its sampling turned with the picture.
        for (QSize &sampling : fresh.sampling)
            sampling = turned ? sampling.transposed() : sampling;
        // Stored as they are, whatever the convention.
        fresh.inverted = false;
        const QByteArray again = JpegCoding::encodeInks(expected, fresh);
        const double freshError = JpegCoding::psnr(expected, JpegCoding::decodeInks(again));
        const double ourError = JpegCoding::psnr(expected, written);
        QVERIFY2(ourError >= freshError - 0.5,
                 qPrintable(QStringLiteral("%1 dB, a fresh encode %2 dB").arg(ourError).arg(freshError)));
    }

    // A turn on the blocks and an encode of the picture again as its file was keep the file's
    // head: a JFIF header only where the file has one, stating its version and density (the
    // thumbnail of the picture before the turn left out), in its place among the segments, so
    // that EXIF stays right after the start where the file has it there; an Adobe segment only
    // where the file has one.
    void headStaysAsTheFileHasIt_data()
    {
        QTest::addColumn<QString>("kind"); // "YCbCr", "CMYK", "CMYK without an Adobe segment"
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<bool>("lossless");
        const QList<QPair<const char *, QStringList>> heads = {
            {"no header", {}}, {"JFIF", {"JFIF"}}, {"EXIF", {"EXIF"}},
            {"JFIF, then EXIF", {"JFIF", "EXIF"}}, {"EXIF, then JFIF", {"EXIF", "JFIF"}}};
        for (const bool lossless : {true, false}) {
            const char *how = lossless ? "turned losslessly" : "encoded again";
            for (const auto &[name, head] : heads)
                QTest::addRow("%s, %s", name, how) << "YCbCr" << head << lossless;
            QTest::addRow("CMYK, %s", how) << "CMYK" << QStringList() << lossless;
            QTest::addRow("CMYK without an Adobe segment, %s", how) << "CMYK without an Adobe segment"
                                                                     << QStringList() << lossless;
        }
    }
    void headStaysAsTheFileHasIt()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, head);
        QFETCH(bool, lossless);
        const QSize size = lossless ? QSize(96, 48) : QSize(77, 43);
        // Version 1.2, 300 pixels an inch, and a thumbnail of one pixel.
        const QByteArray jfif = JpegSegments::make(JpegSegments::kApp0, QByteArray("JFIF\0\1\2\1\1\x2c\1\x2c\1\1", 14)
                                                                          + QByteArray("\xff\0\0", 3));
        const QByteArray exif = JpegSegments::make(JpegSegments::kApp1, JpegSegments::kExifSignature.toByteArray()
                                                                          + CraftedExif::ordinary(QSysInfo::BigEndian, 0, 200));
        QByteArray source;
        if (kind == QLatin1String("YCbCr")) {
            QVERIFY(makeJpeg("source.jpg", size, {"-sample", "2x2"}));
            const QByteArray plain = Fixtures::readFile(path("source.jpg"));
            std::vector<JpegSegments::Segment> cjpegs;
            for (const JpegSegments::Segment &segment : JpegSegments::list(plain).value_or(std::vector<JpegSegments::Segment>())) {
                if (segment.marker == JpegSegments::kApp0)
                    cjpegs.push_back(segment);
            }
            QByteArray segments;
            for (const QString &name : head)
                segments += name == QLatin1String("JFIF") ? jfif : exif;
            source = JpegSegments::without(plain, cjpegs).insert(2, segments);
        } else {
            JpegCoding::Inks inks;
            inks.adobe = kind == QLatin1String("CMYK");
            source = JpegCoding::encodeInks(JpegCoding::inkPicture(size), inks);
        }
        QStringList expected;
        for (qsizetype i = 0; i < head.size(); ++i)
            expected << (i == 0 ? head[i] + QStringLiteral(" first") : head[i]);
        QCOMPARE(JpegCoding::headOf(source), expected);

        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(source);
        QVERIFY(layout);
        const EditGeometry geometry(size, 4); // stored turned right
        const std::optional<JpegTransform::Plan> plan = JpegTransform::plan(*layout, geometry);
        QCOMPARE(bool(plan), lossless);
        const QByteArray ours = lossless ? JpegTransform::apply(source, *layout, *plan)
                                         : encodedLike(source, Fixtures::noisyImage(43, 77), geometry);
        QVERIFY(!ours.isEmpty());
        // An encode writes no metadata of its own: only the JFIF header, where the file has one.
        if (!lossless) {
            expected.clear();
            if (head.contains(QStringLiteral("JFIF")))
                expected << QStringLiteral("JFIF first");
        }
        QCOMPARE(JpegCoding::headOf(ours), expected);
        if (lossless && head.contains(QStringLiteral("EXIF")))
            QCOMPARE(ours.count(exif), 1);
        if (head.contains(QStringLiteral("JFIF"))) {
            const std::optional<JpegSegments::Density> density = JpegSegments::jfifDensity(ours);
            QVERIFY(density);
            QCOMPARE(density->unit, quint8(1));
            QCOMPARE(density->x, quint16(300));
            QVERIFY(!ours.contains(jfif));
            QCOMPARE(ours.count(JpegSegments::make(JpegSegments::kApp0, jfif.mid(4, 12) + QByteArray(2, '\0'))), 1);
        }
        const std::optional<JpegCoding::Header> from = JpegCoding::headerOf(source);
        const std::optional<JpegCoding::Header> to = JpegCoding::headerOf(ours);
        QVERIFY(from && to);
        QCOMPARE(to->adobe, from->adobe);
        QCOMPARE(to->adobeTransform, from->adobeTransform);
        QCOMPARE(to->size, geometry.size());
    }

    // The edit must be one of the file's picture that keeps its pixels, and the picture given
    // the edited one: anything else is refused, with the reason logged, and nothing encoded.
    void encodeLikeTakesOnlyItsOwnEdit_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("mismatch");
        for (const char *mismatch : {"another stored size", "rescaled", "another picture size"}) {
            QTest::addRow("4:2:0, %s", mismatch) << QStringList{"-sample", "2x2"} << QString::fromLatin1(mismatch);
            QTest::addRow("CMYK, %s", mismatch) << QStringList{"cmyk"} << QString::fromLatin1(mismatch);
        }
    }
    void encodeLikeTakesOnlyItsOwnEdit()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, mismatch);
        QVERIFY(makeJpeg("source.jpg", QSize(101, 75), options));
        const QByteArray source = Fixtures::readFile(path("source.jpg"));
        EditGeometry geometry(mismatch == QLatin1String("another stored size") ? QSize(100, 75) : QSize(101, 75), 4);
        if (mismatch == QLatin1String("rescaled"))
            geometry.apply({EditGeometry::Step::Kind::Other, {}});
        const QSize pictureSize = mismatch == QLatin1String("another picture size") ? QSize(75, 100) : geometry.size();
        const QImage picture = Fixtures::noisyImage(pictureSize.width(), pictureSize.height());
        const bool inks = options == QStringList{"cmyk"};
        // The samples of a CMYK file are its own: only the edit can be wrong.
        if (inks && mismatch == QLatin1String("another picture size"))
            QVERIFY(!encodedLike(source, picture, geometry).isEmpty());
        else
            QVERIFY(encodedLike(source, picture, geometry).isEmpty());
    }

    // A header declaring more pixels than any picture is read at is not turned: the turn would
    // hold their coefficients twice over. Refused at once.
    void hugeDeclaredSizeIsRefused()
    {
        QVERIFY(makeJpeg("source.jpg", QSize(32, 32), {"-sample", "2x2"}));
        QByteArray bytes = Fixtures::readFile(path("source.jpg"));
        const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
        QVERIFY(frame > 0);
        qToBigEndian<quint16>(60000, bytes.data() + frame + 5);
        qToBigEndian<quint16>(60000, bytes.data() + frame + 7);
        const std::optional<JpegTransform::Layout> layout = JpegTransform::inspect(bytes);
        QVERIFY(layout);
        QCOMPARE(layout->size, QSize(60000, 60000));
        const std::optional<JpegTransform::Plan> plan = planFor(bytes, Turn::Rotate90);
        QVERIFY(plan);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(JpegTransform::apply(bytes, *layout, *plan).isEmpty());
        QVERIFY(timer.elapsed() < Deadlines::kProcess);
    }
};

LUMENO_TEST(JpegTransformTest)

#include "jpegtransformtest.moc"
