#include "common/allocationpeak.h"
#include "common/fixtures.h"
#include "common/mutants.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/trailerfixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "model/media/pngchunks.h"
#include "model/media/save/formatkeeping.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace {

using Step = EditGeometry::Step;
using Part = MetadataShortfall::Part;

// Pillow is the system's own: the interpreter first on the path may be another.
const QString kPython = QStringLiteral("/usr/bin/python3");

// What a program printed on its standard output; empty when it failed.
QByteArray toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// The picture of the file at path as Pillow reads it, unpremultiplied, with Pillow's name for
// its mode; a null picture where Pillow cannot read it.
QImage pillowPicture(const QString &path, QString *mode = nullptr)
{
    const QByteArray out = toolOutput(kPython, {"-c",
                                                "import sys; from PIL import Image\n"
                                                "im = Image.open(sys.argv[1]); im.load()\n"
                                                "sys.stdout.write('%d %d %s\\n' % (im.width, im.height, im.mode))\n"
                                                "sys.stdout.flush()\n"
                                                "sys.stdout.buffer.write(im.convert('RGBA').tobytes())",
                                                path});
    const qsizetype line = out.indexOf('\n');
    const QList<QByteArray> header = out.left(line).split(' ');
    if (line < 0 || header.size() != 3)
        return {};
    if (mode)
        *mode = QString::fromLatin1(header[2]);
    const int width = header[0].toInt();
    const int height = header[1].toInt();
    const QByteArray pixels = out.mid(line + 1);
    if (pixels.size() != qsizetype(width) * height * 4)
        return {};
    QImage picture(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), pixels.constData() + qsizetype(y) * width * 4, size_t(width) * 4);
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// The same pixels, unpremultiplied; the colour of a pixel that is wholly transparent does not
// count.
bool samePixels(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    if (left.size() != right.size())
        return false;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (p != q && (qAlpha(p) != 0 || qAlpha(q) != 0))
                return false;
        }
    }
    return true;
}

// A picture with an alpha of its own in every pixel (never wholly transparent), over the
// pattern's colours.
QImage translucentPattern(int width, int height)
{
    QImage picture = Fixtures::patternImage(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 40 + (x * 7 + y * 5) % 216);
    }
    return picture;
}

struct Edit {
    std::unique_ptr<QImage> picture;
    Step step;
};

// The edit named ("turn", "flip", "crop X,Y,W,H", "resize") applied to picture.
Edit edited(const std::shared_ptr<const QImage> &picture, const QString &name)
{
    if (name == QLatin1String("turn"))
        return {std::unique_ptr<QImage>(ImageTransforms::rotateImage(picture, 90)), {Step::Kind::RotateRight, {}}};
    if (name == QLatin1String("flip"))
        return {std::unique_ptr<QImage>(ImageTransforms::flipHorizontal(picture)), {Step::Kind::FlipHorizontal, {}}};
    if (name.startsWith(QLatin1String("crop "))) {
        const QStringList n = name.mid(5).split(QLatin1Char(','));
        const QRect rect(n.value(0).toInt(), n.value(1).toInt(), n.value(2).toInt(), n.value(3).toInt());
        return {std::unique_ptr<QImage>(ImageTransforms::cropImage(picture, rect)), Step::crop(rect)};
    }
    return {std::unique_ptr<QImage>(ImageTransforms::scaleShared(picture, picture->size() / 2, FilterBilinear)),
            {Step::Kind::Other, {}}};
}

// What webpinfo says of the picture's bit stream: "Lossless" or "Lossy"; empty where it read
// none.
QString webpKind(const QString &path)
{
    const QString text = QString::fromUtf8(toolOutput(QStringLiteral("webpinfo"), {path}));
    const qsizetype at = text.indexOf(QLatin1String("Format: "));
    return at < 0 ? QString() : text.mid(at + 8).section(QLatin1Char(' '), 0, 0);
}

// The data of the first chunk of type in a PNG; nothing where it has none.
std::optional<QByteArray> pngChunk(const QByteArray &png, const char *type)
{
    const std::optional<std::vector<PngChunks::Chunk>> chunks = PngChunks::list(png);
    for (const PngChunks::Chunk &chunk : chunks.value_or(std::vector<PngChunks::Chunk>())) {
        if (chunk.type == type)
            return chunk.data(png);
    }
    return std::nullopt;
}

// A BMP of width x height pixels of bits (16 or 32) under a header of headerSize bytes, its
// fields given by masks (red, green, blue, alpha) where compression gives them, each pixel the
// word given, row by row from the top.
QByteArray bmpOf(int width, int height, int bits, std::array<quint32, 4> masks, const QList<quint32> &words,
                 quint32 headerSize = 124, quint32 compression = 3)
{
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QByteArray pixels;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < width; ++x) {
            char word[4];
            qToLittleEndian<quint32>(words[y * width + x], word);
            row.append(word, bits / 8);
        }
        pixels += row.leftJustified(rowBytes, '\0');
    }
    QByteArray header(qMax<qsizetype>(headerSize, 40 + (headerSize == 40 ? 12 : 0)), '\0');
    qToLittleEndian<quint32>(headerSize, header.data());
    qToLittleEndian<qint32>(width, header.data() + 4);
    qToLittleEndian<qint32>(height, header.data() + 8);
    qToLittleEndian<quint16>(1, header.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), header.data() + 14);
    qToLittleEndian<quint32>(compression, header.data() + 16);
    qToLittleEndian<quint32>(quint32(pixels.size()), header.data() + 20);
    for (int i = 0; i < (headerSize >= 56 ? 4 : 3); ++i)
        qToLittleEndian<quint32>(masks[size_t(i)], header.data() + 40 + 4 * i);
    if (headerSize >= 108)
        qToLittleEndian<quint32>(0x73524742, header.data() + 56);
    QByteArray file("BM");
    file += QByteArray(12, '\0');
    qToLittleEndian<quint32>(quint32(14 + header.size() + pixels.size()), file.data() + 2);
    qToLittleEndian<quint32>(quint32(14 + header.size()), file.data() + 10);
    return file + header + pixels;
}

// The word of each pixel of a BMP of 16 or 32 bits a pixel whose rows go from the bottom up,
// row by row from the top.
QList<quint32> bmpWords(const QByteArray &bmp)
{
    const quint32 offset = qFromLittleEndian<quint32>(bmp.constData() + 10);
    const int width = qFromLittleEndian<qint32>(bmp.constData() + 18);
    const int height = qFromLittleEndian<qint32>(bmp.constData() + 22);
    const int bits = qFromLittleEndian<quint16>(bmp.constData() + 28);
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QList<quint32> words;
    for (int y = 0; y < height; ++y) {
        const char *row = bmp.constData() + offset + qsizetype(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x)
            words << (bits == 16 ? qFromLittleEndian<quint16>(row + x * 2) : qFromLittleEndian<quint32>(row + x * 4));
    }
    return words;
}

// field of word at full range in 8 bits, its bits repeated below themselves; 255 without one.
int fullRange(quint32 word, quint32 mask)
{
    if (mask == 0)
        return 255;
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    int width = 0;
    while (mask >> (shift + width) & 1)
        ++width;
    const quint32 value = (word & mask) >> shift;
    int result = 0;
    for (int filled = 0; filled < 8; filled += width)
        result |= int(value << (8 - width)) >> filled;
    return result & 0xff;
}

// A PGM or PPM (kind 2, 3, 5 or 6) of width x height whose samples (row by row, each pixel's
// red, green and blue in a PPM) are given, with comments.
QByteArray pnmOf(int kind, int width, int height, int maxval, const QList<int> &samples, const QByteArrayList &comments)
{
    QByteArray file = "P" + QByteArray::number(kind) + "\n";
    for (const QByteArray &comment : comments)
        file += "#" + comment + "\n";
    file += QByteArray::number(width) + " " + QByteArray::number(height) + "\n" + QByteArray::number(maxval) + "\n";
    for (const int sample : samples) {
        if (kind <= 3) {
            file += QByteArray::number(sample) + "\n";
        } else if (maxval > 255) {
            file += char(sample >> 8);
            file += char(sample & 0xff);
        } else {
            file += char(sample);
        }
    }
    return file;
}

// The header's lines of a PGM or PPM up to its maximum, and its samples as numbers.
QPair<QByteArrayList, QList<int>> pnmParts(const QByteArray &file)
{
    QByteArrayList header;
    qsizetype at = 0;
    int numbers = 0;
    while (numbers < 4 && at < file.size()) {
        const qsizetype end = file.indexOf('\n', at);
        if (end < 0)
            return {};
        const QByteArray line = file.mid(at, end - at);
        header << line;
        if (!line.startsWith('#'))
            numbers += int(line.simplified().split(' ').size());
        at = end + 1;
    }
    const int maxval = header.last().toInt();
    QList<int> samples;
    if (file.startsWith("P2") || file.startsWith("P3")) {
        for (const QByteArray &number : file.mid(at).simplified().split(' '))
            samples << number.toInt();
    } else {
        for (qsizetype i = at; i < file.size(); i += maxval > 255 ? 2 : 1)
            samples << (maxval > 255 ? (uchar(file[i]) << 8 | uchar(file[i + 1])) : uchar(file[i]));
    }
    return {header, samples};
}

// samples of a picture of width x height, channels a pixel, turned right.
QList<int> turnedRight(const QList<int> &samples, int width, int height, int channels)
{
    QList<int> turned;
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < height; ++x) {
            for (int c = 0; c < channels; ++c)
                turned << samples[((height - 1 - x) * width + y) * channels + c];
        }
    }
    return turned;
}

} // namespace

// What a file of WebP, BMP, PNG or MPO holds beyond one plain picture survives its save: a
// lossless WebP stays lossless with every pixel as edited, a lossy one is said to be encoded
// again, a BMP keeps its alpha, a PNG keeps its EXIF in its eXIf chunk and its gamma,
// chromaticities, significant bits, background colour and modification time (or names what
// cannot be stated for the written picture), and a 3D photo named .mpo saves as the JPEG it is,
// its other view with it. Each file is made by the standard tools, turned (cropped, mirrored,
// resized) through a document save and read back by the reference tools (webpinfo, Pillow,
// exiftool). Mutated WebP and BMP headers go through the same save.
class FormatHoldingsSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::shared_ptr<ImageStatic> open(const QString &name) const
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path(name)));
    }

    // The file name made as kind says, from a 48 x 32 picture (translucent where the kind says
    // alpha); picture gets that picture.
    bool make(const QString &kind, const QString &name, QImage &picture) const
    {
        const bool alpha = kind.contains(QLatin1String("alpha"));
        picture = alpha ? translucentPattern(48, 32) : Fixtures::patternImage(48, 32);
        const QString png = path(QStringLiteral("base.png"));
        if (!picture.save(png))
            return false;
        if (kind == QLatin1String("lossless webp with metadata"))
            return Fixtures::runTool("cwebp", {"-quiet", "-lossless", "-exact", png, "-o", path(name)})
                   && Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-Artist=Korvane", path(name)});
        if (kind.startsWith(QLatin1String("lossless webp")))
            return Fixtures::runTool("cwebp", {"-quiet", "-lossless", "-exact", png, "-o", path(name)});
        if (kind == QLatin1String("lossy webp"))
            return Fixtures::runTool("cwebp", {"-quiet", "-q", "80", png, "-o", path(name)});
        if (kind.startsWith(QLatin1String("bmp")))
            return Fixtures::runTool("convert", {png, path(name)});
        return false;
    }

    // name opened, edited as edit says and saved over itself; the save's shortfall.
    bool saveEdited(const QString &name, const QString &edit, MetadataShortfall &shortfall) const
    {
        auto document = open(name);
        if (!document || !document->currentImage())
            return false;
        Edit change = edited(document->currentImage(), edit);
        if (!change.picture || !document->setEditedImage(std::move(change.picture), change.step))
            return false;
        const bool saved = document->save();
        shortfall = document->lastSaveShortfall();
        return saved;
    }

    // A PNG made by Pillow from a 24 x 16 picture in mode ("P" with a palette of 16 colours), with
    // an eXIf chunk (a camera's make and orientation 1) where exif, and the raw chunks given as
    // Python expressions of type and data: those Pillow writes by Pillow, the others put in
    // before the picture data.
    bool makePng(const QString &name, const QString &mode, bool exif, const QStringList &chunks) const
    {
        QString script = QStringLiteral("import sys, struct, zlib\n"
                                        "from PIL import Image, PngImagePlugin\n"
                                        "im = Image.new('RGBA', (24, 16))\n"
                                        "im.putdata([(x * 10, y * 15, (x * y) % 256, 60 + x * 8) for y in range(16) for x in range(24)])\n"
                                        "im = im.convert('RGB').quantize(16) if '%1' == 'P' else im.convert('%1')\n"
                                        "info = PngImagePlugin.PngInfo()\n"
                                        "raw = []\n"
                                        "def add(kind, data):\n"
                                        "    if kind in (b'gAMA', b'cHRM', b'sRGB', b'sBIT', b'bKGD', b'tIME'):\n"
                                        "        info.add(kind, data)\n"
                                        "    else:\n"
                                        "        raw.append(struct.pack('>I', len(data)) + kind + data\n"
                                        "                   + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))\n")
                             .arg(mode);
        for (const QString &chunk : chunks)
            script += QStringLiteral("add(%1)\n").arg(chunk);
        script += exif ? QStringLiteral("e = Image.Exif(); e[0x010f] = 'Korvane'; e[0x0112] = 1\n"
                                        "im.save(sys.argv[1], pnginfo=info, exif=e.tobytes())\n")
                       : QStringLiteral("im.save(sys.argv[1], pnginfo=info)\n");
        script += QStringLiteral("data = open(sys.argv[1], 'rb').read()\n"
                                 "at = data.index(b'IDAT') - 4\n"
                                 "open(sys.argv[1], 'wb').write(data[:at] + b''.join(raw) + data[at:])\n");
        return Fixtures::runTool(kPython, {"-c", script, path(name)});
    }

    // What Pillow reads of a PNG's EXIF: "make orientation"; empty without.
    QString pillowExif(const QString &name) const
    {
        return QString::fromUtf8(toolOutput(kPython, {"-c",
                                                      "import sys; from PIL import Image\n"
                                                      "e = Image.open(sys.argv[1]).getexif()\n"
                                                      "print(e.get(0x010f, ''), e.get(0x0112, ''))",
                                                      path(name)}))
            .trimmed();
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"cwebp", "webpinfo", "convert", "exiftool"})
            REQUIRE_TOOL(QString::fromLatin1(tool));
        REQUIRE_TOOL(kPython);
        QVERIFY2(QProcess::execute(kPython, {"-c", "from PIL import Image, features; assert features.check('webp')"}) == 0,
                 "Pillow with WebP is missing (scripts/install-deps.sh installs python3-pil)");
        m_settings = std::make_unique<ScopedSettings>();
    }
    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // A lossless file saved over itself holds every pixel of the edited picture, in its own
    // kind: a lossless WebP stays lossless (with its alpha), a BMP with alpha keeps 32 bits and
    // its alpha, and nothing is said to be lost or encoded again.
    void losslessFilesKeepEveryPixel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("edit");
        for (const char *edit : {"turn", "flip", "crop 5,3,30,20"}) {
            QTest::addRow("lossless webp, %s", edit) << "lossless webp" << "picture.webp" << edit;
            QTest::addRow("bmp with alpha, %s", edit) << "bmp alpha" << "picture.bmp" << edit;
        }
        QTest::newRow("lossless webp with alpha, turn") << "lossless webp alpha" << "picture.webp" << "turn";
        QTest::newRow("lossless webp, resize") << "lossless webp" << "picture.webp" << "resize";
        QTest::newRow("lossless webp with EXIF, turn") << "lossless webp with metadata" << "picture.webp" << "turn";
        QTest::newRow("bmp with alpha, resize") << "bmp alpha" << "picture.bmp" << "resize";
    }
    void losslessFilesKeepEveryPixel()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, edit);
        QImage original;
        QVERIFY(make(kind, name, original));
        QString mode;
        QVERIFY(samePixels(pillowPicture(path(name), &mode), original));
        const bool alpha = kind.contains(QLatin1String("alpha"));
        QCOMPARE(mode, alpha ? QStringLiteral("RGBA") : QStringLiteral("RGB"));

        std::shared_ptr<const QImage> expected;
        {
            auto document = open(name);
            QVERIFY(document);
            expected = std::shared_ptr<const QImage>(edited(document->currentImage(), edit).picture.release());
        }
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(name, edit, shortfall));
        QCOMPARE(int(shortfall.unkept), 0);
        QVERIFY(!shortfall.encodedAgain);
        QVERIFY(samePixels(pillowPicture(path(name), &mode), *expected));
        QCOMPARE(mode, alpha ? QStringLiteral("RGBA") : QStringLiteral("RGB"));
        if (name.endsWith(QLatin1String(".webp")))
            QCOMPARE(webpKind(path(name)), QStringLiteral("Lossless"));
        if (kind.contains(QLatin1String("metadata")))
            QCOMPARE(toolOutput(QStringLiteral("exiftool"), {"-s3", "-Artist", path(name)}).trimmed(), QByteArray("Korvane"));
    }

    // A lossy WebP can only be encoded again: a save that made no new pixels of its own (a
    // turn, a mirror, a crop) says so; a rescale is an encode whatever the file.
    void lossyWebpSaysItWasEncodedAgain_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("again");
        QTest::newRow("turn") << "turn" << true;
        QTest::newRow("flip") << "flip" << true;
        QTest::newRow("crop") << "crop 5,3,30,20" << true;
        QTest::newRow("resize") << "resize" << false;
    }
    void lossyWebpSaysItWasEncodedAgain()
    {
        QFETCH(QString, edit);
        QFETCH(bool, again);
        QImage original;
        QVERIFY(make(QStringLiteral("lossy webp"), QStringLiteral("picture.webp"), original));
        QCOMPARE(webpKind(path("picture.webp")), QStringLiteral("Lossy"));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(QStringLiteral("picture.webp"), edit, shortfall));
        QCOMPARE(shortfall.encodedAgain, again);
        QCOMPARE(int(shortfall.unkept), 0);
        QCOMPARE(webpKind(path("picture.webp")), QStringLiteral("Lossy"));
        QVERIFY(!pillowPicture(path("picture.webp")).isNull());
    }

    // An opaque BMP stays as Qt writes it (24 bits), and a translucent picture from another
    // format saved as a BMP keeps its alpha.
    void bmpBitsFollowTheAlpha()
    {
        QImage original;
        QVERIFY(make(QStringLiteral("bmp"), QStringLiteral("opaque.bmp"), original));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(QStringLiteral("opaque.bmp"), QStringLiteral("turn"), shortfall));
        const QByteArray opaque = Fixtures::readFile(path("opaque.bmp"));
        QCOMPARE(qFromLittleEndian<quint16>(opaque.constData() + 28), quint16(24));

        QVERIFY(translucentPattern(40, 30).save(path("translucent.png")));
        auto document = open(QStringLiteral("translucent.png"));
        QVERIFY(document);
        Edit change = edited(document->currentImage(), QStringLiteral("flip"));
        const QImage expected = *change.picture;
        QVERIFY(document->setEditedImage(std::move(change.picture), change.step));
        QVERIFY(document->save(path("copy.bmp")));
        QString mode;
        QVERIFY(samePixels(pillowPicture(path("copy.bmp"), &mode), expected));
        QCOMPARE(mode, QStringLiteral("RGBA"));
    }

    // Fields of fewer than 8 bits (5-6-5, 5-5-5, 4-4-4-4 and 1-5-5-5 with alpha) are read at
    // full range, their bits repeated below themselves, so that white stays white and opaque
    // opaque (Qt's reader reads 31 as 248); turned and saved, the file keeps its fields and
    // every pixel's word, and ImageMagick reads what the program shows.
    void bmpFieldsAtFullRange_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QList<quint32>>("masks");
        QTest::addColumn<quint32>("compression");
        QTest::addColumn<QList<quint32>>("words");
        // Pillow reads the fields (it reads no alpha field of 16 bits, nor 4-4-4).
        QTest::addColumn<bool>("pillow");
        const QList<quint32> words565{0xffff, 0x0000, 0xf800, 0x07e0, 0x001f, 0x8410};
        QTest::newRow("5-6-5") << 16 << QList<quint32>{0xf800, 0x07e0, 0x001f, 0} << 3u << words565 << true;
        QTest::newRow("5-5-5 without fields of its own")
            << 16 << QList<quint32>{0x7c00, 0x03e0, 0x001f, 0} << 0u << QList<quint32>{0x7fff, 0, 0x7c00, 0x03e0, 0x001f, 0x4210} << true;
        QTest::newRow("4-4-4-4 with alpha")
            << 16 << QList<quint32>{0x0f00, 0x00f0, 0x000f, 0xf000} << 3u << QList<quint32>{0xffff, 0xf000, 0x8f00, 0x70f0, 0x0fff, 0xc123} << false;
        QTest::newRow("1-5-5-5 with alpha")
            << 16 << QList<quint32>{0x7c00, 0x03e0, 0x001f, 0x8000} << 3u << QList<quint32>{0xffff, 0x8000, 0xfc00, 0x03e0, 0x801f, 0xc210} << false;
        QTest::newRow("8-8-8 in 32 bits")
            << 32 << QList<quint32>{0xff0000, 0xff00, 0xff, 0} << 3u << QList<quint32>{0xffffff, 0, 0x123456, 0xff00, 0xab, 0x808080} << true;
    }
    void bmpFieldsAtFullRange()
    {
        QFETCH(int, bits);
        QFETCH(QList<quint32>, masks);
        QFETCH(quint32, compression);
        QFETCH(QList<quint32>, words);
        const std::array<quint32, 4> fields{masks[0], masks[1], masks[2], masks[3]};
        const QString name = QStringLiteral("fields.bmp");
        QVERIFY(Fixtures::writeFile(path(name), bmpOf(3, 2, bits, fields, words, 124, compression)));
        QImage expected(3, 2, QImage::Format_ARGB32);
        for (int i = 0; i < words.size(); ++i) {
            expected.setPixel(i % 3, i / 3, qRgba(fullRange(words[i], masks[0]), fullRange(words[i], masks[1]),
                                                  fullRange(words[i], masks[2]), fullRange(words[i], masks[3])));
        }
        {
            auto document = open(name);
            QVERIFY(document && document->currentImage());
            QCOMPARE(document->currentImage()->convertToFormat(QImage::Format_ARGB32), expected);
        }
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(name, QStringLiteral("turn"), shortfall));
        QVERIFY(shortfall.isEmpty());
        const QByteArray saved = Fixtures::readFile(path(name));
        const QImage turned = expected.transformed(QTransform().rotate(90));
        QCOMPARE(open(name)->currentImage()->convertToFormat(QImage::Format_ARGB32), turned);
        if (bits == 16) {
            QCOMPARE(qFromLittleEndian<quint16>(saved.constData() + 28), quint16(16));
            for (int i = 0; i < 4; ++i)
                QCOMPARE(qFromLittleEndian<quint32>(saved.constData() + 54 + 4 * i), masks[i]);
            // Turned right: the new top row is the old left column, from the bottom up.
            QCOMPARE(bmpWords(saved), (QList<quint32>{words[3], words[0], words[4], words[1], words[5], words[2]}));
        }
        if (QFETCH(bool, pillow); pillow) {
            // Pillow takes a field to full range by rounding rather than repeating its bits.
            const QImage reference = pillowPicture(path(name));
            QCOMPARE(reference.size(), turned.size());
            for (int y = 0; y < turned.height(); ++y) {
                for (int x = 0; x < turned.width(); ++x) {
                    const QRgb a = reference.pixel(x, y);
                    const QRgb b = turned.pixel(x, y);
                    QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 4 && qAbs(qGreen(a) - qGreen(b)) <= 4 && qAbs(qBlue(a) - qBlue(b)) <= 4,
                             qPrintable(QStringLiteral("%1,%2: %3 for %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
                }
            }
        }
    }

    // A PGM or PPM saved over itself keeps its form (plain or raw), its maximum sample value and
    // its comments; one of more than 256 levels keeps every level, though Qt's reader shows it
    // at 8 bits: turned, its samples are the file's own turned, and rescaled, they are of 16 bits. ImageMagick reads what it wrote.
    void pnmKeepsItsLevels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("maxval");
        QTest::addColumn<QString>("edit");
        QTest::newRow("PGM of 16 bits, raw, turned") << 5 << 65535 << "turn";
        QTest::newRow("PPM of 10 bits, plain, turned") << 3 << 1000 << "turn";
        QTest::newRow("PGM of 12 bits, raw, cropped") << 5 << 4095 << "crop 1,1,30,20";
        QTest::newRow("PGM of 16 bits, raw, rescaled") << 5 << 65535 << "resize";
        QTest::newRow("PGM of 4 bits, raw, turned") << 5 << 15 << "turn";
        QTest::newRow("PPM of 8 bits, plain, turned") << 3 << 255 << "turn";
    }
    // A comment right after the header's last number, as Qt's reader takes it, is the header's
    // too: the depth and the comment are kept.
    void pnmCommentAfterItsMaximum()
    {
        QList<int> samples;
        for (int i = 0; i < 6 * 4; ++i)
            samples << i * 2731;
        QByteArray file = pnmOf(5, 6, 4, 65535, samples, {});
        file.replace("65535\n", "65535#after\n");
        QVERIFY(Fixtures::writeFile(path("after.pgm"), file));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(QStringLiteral("after.pgm"), QStringLiteral("turn"), shortfall));
        QVERIFY2(shortfall.isEmpty(), "something named as not carried over");
        const auto [header, written] = pnmParts(Fixtures::readFile(path("after.pgm")));
        QVERIFY2(header.contains("#after"), header.join('|').constData());
        QCOMPARE(header.last().toInt(), 65535);
        QCOMPARE(written, turnedRight(samples, 6, 4, 1));
    }

    void pnmKeepsItsLevels()
    {
        QFETCH(int, kind);
        QFETCH(int, maxval);
        QFETCH(QString, edit);
        const int channels = kind % 3 == 0 ? 3 : 1;
        constexpr int width = 40;
        constexpr int height = 24;
        QList<int> samples;
        for (int i = 0; i < width * height * channels; ++i)
            samples << int(qint64(i) * 7919 % (maxval + 1));
        const QByteArrayList comments{" made by hand", "second"};
        const QString name = kind % 3 == 0 ? QStringLiteral("levels.ppm") : QStringLiteral("levels.pgm");
        QVERIFY(Fixtures::writeFile(path(name), pnmOf(kind, width, height, maxval, samples, comments)));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(name, edit, shortfall));
        QVERIFY2(shortfall.isEmpty(), "something named as not carried over");
        const QByteArray saved = Fixtures::readFile(path(name));
        QVERIFY(saved.startsWith("P" + QByteArray::number(kind) + "\n"));
        const auto [header, written] = pnmParts(saved);
        QCOMPARE(header.mid(1, 2), (QByteArrayList{"# made by hand", "#second"}));
        QCOMPARE(header.last().toInt(), maxval);
        if (edit == QLatin1String("turn"))
            QCOMPARE(written, turnedRight(samples, width, height, channels));
        if (edit == QLatin1String("resize")) {
            QCOMPARE(written.size(), width / 2 * height / 2 * channels);
            // Rescaled at 16 bits: most samples are none of the 256 levels of 8 bits.
            QVERIFY(std::count_if(written.cbegin(), written.cend(), [](int sample) { return sample % 257 != 0; })
                    > written.size() / 2);
        }
        // ImageMagick's samples at 16 bits are the file's at full range.
        const QByteArray raw = toolOutput(QStringLiteral("convert"), {path(name), "-depth", "16", "-endian", "MSB",
                                                                      channels == 3 ? "rgb:-" : "gray:-"});
        QCOMPARE(raw.size(), written.size() * 2);
        for (int i = 0; i < written.size(); ++i) {
            const int magick = uchar(raw[2 * i]) << 8 | uchar(raw[2 * i + 1]);
            QVERIFY2(qAbs(magick - qint64(written[i]) * 65535 / maxval) <= 1, qPrintable(QString::number(i)));
        }
    }

    // Qt's WBMP writer drops the second byte of a side of 128 pixels or more: a WBMP of 640 x 427
    // is written by the program's own writer, with every pixel, and ImageMagick reads it.
    void wbmpSavesWhole()
    {
        const QString name = QStringLiteral("bitmap.wbmp");
        QVERIFY(Fixtures::runTool("convert", {"-size", "640x427", "pattern:checkerboard", "-fill", "black",
                                              "-draw", "rectangle 10,10 100,50", "-monochrome", path(name)}));
        std::shared_ptr<const QImage> expected;
        {
            auto document = open(name);
            QVERIFY(document && document->currentImage());
            expected = std::shared_ptr<const QImage>(edited(document->currentImage(), QStringLiteral("turn")).picture.release());
        }
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(name, QStringLiteral("turn"), shortfall));
        QVERIFY2(shortfall.isEmpty(), "something named as not carried over");
        const QByteArray saved = Fixtures::readFile(path(name));
        // Type 0, no extension, 427 as 0x83 0x2b, 640 as 0x85 0x00.
        QCOMPARE(saved.left(6), QByteArray("\x00\x00\x83\x2b\x85\x00", 6));
        QVERIFY(samePixels(*open(name)->currentImage(), *expected));
        const QByteArray grey = toolOutput(QStringLiteral("convert"), {path(name), "-depth", "8", "gray:-"});
        QCOMPARE(grey.size(), qsizetype(427 * 640));
        const QImage shown = expected->convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < shown.height(); ++y)
            QVERIFY2(std::equal(shown.constScanLine(y), shown.constScanLine(y) + shown.width(),
                                reinterpret_cast<const uchar *>(grey.constData()) + y * shown.width()),
                     qPrintable(QString::number(y)));
    }

    // A format without room for metadata (PBM, XPM, XBM, WBMP), or a file that holds none,
    // says nothing of metadata not carried over; a PGM's comments go with it.
    void noMetadataNoneNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("PBM") << "f.pbm" << QStringList{"-monochrome"};
        QTest::newRow("PBM, plain") << "f.pbm" << QStringList{"-monochrome", "-compress", "none"};
        QTest::newRow("XPM") << "f.xpm" << QStringList{"-colors", "16"};
        QTest::newRow("XBM") << "f.xbm" << QStringList{"-monochrome"};
        QTest::newRow("WBMP") << "f.wbmp" << QStringList{"-monochrome"};
        // ImageMagick writes no comment into a PGM: this one is made here.
        QTest::newRow("PGM with a comment") << "f.pgm" << QStringList{"comment"};
        QTest::newRow("BMP") << "f.bmp" << QStringList{};
    }
    void noMetadataNoneNamed()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        const bool comment = options.contains(QLatin1String("comment"));
        QVERIFY(Fixtures::patternImage(40, 30).save(path("base.png")));
        if (comment)
            QVERIFY(Fixtures::writeFile(path(name), pnmOf(5, 40, 30, 255, QList<int>(40 * 30, 77), {"lumeno"})));
        else
            QVERIFY(Fixtures::runTool("convert", QStringList{path("base.png")} + options + QStringList{path(name)}));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(name, QStringLiteral("turn"), shortfall));
        QVERIFY2(!shortfall.left, qPrintable(QString::number(shortfall.left.toInt(), 16)));
        if (comment)
            QVERIFY(Fixtures::readFile(path(name)).contains("#lumeno\n"));
    }

    // A PNG's EXIF stays in its eXIf chunk (brought up to date, never as a text readers skip),
    // its gamma, chromaticities and sRGB intent go over as they stand, its significant bits and
    // background colour as the written picture's colour type states them (a grey picture with
    // alpha is written as RGBA), its modification time becomes the save's; one that cannot be
    // stated for the written picture is left out and named. No colour profile is added where
    // the file held none.
    void pngChunksKept_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("exif");
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QString>("edit");
        // Expected data by chunk type, hex; "-" for none.
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("named");
        // The chunks named as left out.
        QTest::addColumn<QStringList>("left");
        const QString gama = QStringLiteral("b'gAMA', struct.pack('>I', 45455)");
        const QString chrm = QStringLiteral("b'cHRM', struct.pack('>8I', 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000)");
        const QString time = QStringLiteral("b'tIME', struct.pack('>HBBBBB', 2020, 1, 2, 3, 4, 5)");
        const QString gamaHex = QStringLiteral("gAMA=0000b18f");
        const QString chrmHex = QStringLiteral("cHRM=00007a26000080840000fa00000080e8000075300000ea6000003a9800001770");
        const QStringList rgb{gama, chrm, "b'sBIT', bytes([5, 6, 5])", "b'bKGD', struct.pack('>3H', 10, 20, 30)", time};
        for (const char *edit : {"turn", "crop 2,2,12,10", "resize"}) {
            QTest::addRow("rgb, %s", edit) << "RGB" << true << rgb << edit
                                           << QStringList{gamaHex, chrmHex, "sBIT=050605", "bKGD=000a0014001e", "iCCP=-"} << 0
                                           << QStringList();
        }
        QTest::newRow("grey with alpha, turn")
            << "LA" << false
            << QStringList{gama, "b'sBIT', bytes([7, 5])", "b'bKGD', struct.pack('>H', 200)", time} << "turn"
            << QStringList{gamaHex, "sBIT=07070705", "bKGD=00c800c800c8", "iCCP=-"} << 0 << QStringList();
        QTest::newRow("palette, turn") << "P" << false << QStringList{"b'sBIT', bytes([4, 4, 4])", "b'bKGD', bytes([3])"}
                                       << "turn" << QStringList{"sBIT=040404", "bKGD=03"} << 0 << QStringList();
        QTest::newRow("sRGB intent, turn") << "RGB" << false << QStringList{"b'sRGB', bytes([0])", time} << "turn"
                                           << QStringList{"sRGB=00", "iCCP=-"} << 0 << QStringList();
        // Three significant bits for a grey picture with alpha, which has two samples.
        QTest::newRow("significant bits of another colour type")
            << "LA" << false << QStringList{gama, "b'sBIT', bytes([7, 7, 7])"} << "turn"
            << QStringList{gamaHex, "sBIT=-"} << int(Part::SignificantBits) << QStringList();
        // A background colour of a sixteen-bit level, which eight bits cannot state.
        QTest::newRow("background colour of another depth")
            << "RGB" << false << QStringList{"b'bKGD', struct.pack('>3H', 300, 20, 30)"} << "turn"
            << QStringList{"bKGD=-"} << int(Part::BackgroundColour) << QStringList();
        // Where the picture lies on a page: moved by where a crop starts (in micrometres by the
        // resolution), kept by a turn, named where a rescale leaves it no place in pixels.
        const QString offsetPixels = QStringLiteral("b'oFFs', struct.pack('>iiB', 100, -200, 0)");
        const QString offsetMicrometres = QStringLiteral("b'oFFs', struct.pack('>iiB', 1000, 2000, 1)");
        const QString resolution = QStringLiteral("b'pHYs', struct.pack('>IIB', 2000, 4000, 1)");
        QTest::newRow("offset in pixels, cropped") << "RGB" << false << QStringList{offsetPixels} << "crop 2,3,12,10"
                                                   << QStringList{"oFFs=00000066ffffff3b00"} << 0 << QStringList();
        QTest::newRow("offset in micrometres, turned") << "RGB" << false << QStringList{offsetMicrometres} << "turn"
                                                       << QStringList{"oFFs=000003e8000007d001"} << 0 << QStringList();
        // 2 pixels across at 2000 a metre are 1000 micrometres, 3 down at 4000 a metre 750.
        QTest::newRow("offset in micrometres, cropped")
            << "RGB" << false << QStringList{resolution, offsetMicrometres} << "crop 2,3,12,10"
            << QStringList{"oFFs=000007d000000abe01"} << 0 << QStringList();
        QTest::newRow("offset in pixels, rescaled") << "RGB" << false << QStringList{offsetPixels} << "resize"
                                                    << QStringList{"oFFs=-"} << 0 << QStringList{"oFFs"};
        // The size of a pixel on the subject, in metres: its width and height turn with it.
        const QString scale = QStringLiteral("b'sCAL', b'\\x010.5\\x000.25'");
        QTest::newRow("physical scale, turned") << "RGB" << false << QStringList{scale} << "turn"
                                                << QStringList{"sCAL=01302e323500302e35"} << 0 << QStringList();
        QTest::newRow("physical scale, mirrored") << "RGB" << false << QStringList{scale} << "flip"
                                                  << QStringList{"sCAL=01302e3500302e3235"} << 0 << QStringList();
        QTest::newRow("physical scale, rescaled") << "RGB" << false << QStringList{scale} << "resize"
                                                  << QStringList{"sCAL=-"} << 0 << QStringList{"sCAL"};
        // An aspect ratio of pixels turns with them, in place of the resolution in metres the
        // writer states of its own; a resolution in metres turns as well.
        QTest::newRow("aspect ratio, turned") << "RGB" << false << QStringList{"b'pHYs', struct.pack('>IIB', 1, 2, 0)"}
                                              << "turn" << QStringList{"pHYs=000000020000000100"} << 0 << QStringList();
        QTest::newRow("resolution, turned") << "RGB" << false << QStringList{resolution} << "turn"
                                            << QStringList{"pHYs=00000fa0000007d001"} << 0 << QStringList();
        // What an edit of the pixels' places leaves true goes over as it stands.
        const QString calibration = QStringLiteral("b'pCAL', b'temp\\x00' + struct.pack('>iiBB', 0, 255, 0, 1) + b'K\\x00' + b'0\\x00' + b'1'");
        const QString codePoints = QStringLiteral("b'cICP', bytes([1, 13, 0, 1])");
        const QString palette = QStringLiteral("b'sPLT', b'few\\x00\\x08' + bytes([255, 0, 0, 255, 0, 1])");
        QTest::newRow("calibration, code points, suggested palette, rescaled")
            << "RGB" << false << QStringList{calibration, codePoints, palette} << "resize"
            << QStringList{"pCAL=74656d700000000000000000ff00014b00300031", "cICP=010d0001",
                           "sPLT=66657700" "08ff0000ff0001"}
            << 0 << QStringList();
        // A chunk of no known type goes over where its type says it is safe to copy.
        QTest::newRow("private chunks, turned")
            << "RGB" << false << QStringList{"b'prVt', b'copy me'", "b'prVT', b'not me'"} << "turn"
            << QStringList{"prVt=636f7079206d65", "prVT=-"} << 0 << QStringList{"prVT"};
    }
    void pngChunksKept()
    {
        QFETCH(QString, mode);
        QFETCH(bool, exif);
        QFETCH(QStringList, chunks);
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        QFETCH(int, named);
        QFETCH(QStringList, left);
        QVERIFY(makePng(QStringLiteral("picture.png"), mode, exif, chunks));
        const QByteArray before = Fixtures::readFile(path("picture.png"));
        const std::optional<QByteArray> time = pngChunk(before, "tIME");
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);

        MetadataShortfall shortfall;
        QVERIFY(saveEdited(QStringLiteral("picture.png"), edit, shortfall));
        QCOMPARE(int(shortfall.left), named);
        QStringList partsLeft;
        for (const MetadataShortfall::FilePart &part : shortfall.partsLeft)
            partsLeft << QString::fromLatin1(part.name);
        QCOMPARE(partsLeft, left);
        const QByteArray after = Fixtures::readFile(path("picture.png"));
        QVERIFY(PngChunks::list(after));
        for (const QString &chunk : std::as_const(expected)) {
            const QByteArray type = chunk.section(QLatin1Char('='), 0, 0).toLatin1();
            const QString data = chunk.section(QLatin1Char('='), 1);
            const std::optional<QByteArray> found = pngChunk(after, type.constData());
            if (data == QLatin1String("-"))
                QVERIFY2(!found, type.constData());
            else
                QCOMPARE(found.value_or("none").toHex(), data.toLatin1());
        }
        // The modification time is the save's.
        QCOMPARE(pngChunk(after, "tIME").has_value(), time.has_value());
        if (time) {
            const QByteArray t = *pngChunk(after, "tIME");
            const QDateTime stated(QDate(qFromBigEndian<quint16>(t.constData()), uchar(t[2]), uchar(t[3])),
                                   QTime(uchar(t[4]), uchar(t[5]), uchar(t[6])),
                                   Qt::UTC);
            QVERIFY2(stated >= start && stated <= QDateTime::currentDateTimeUtc(), qPrintable(stated.toString(Qt::ISODate)));
        }
        // The EXIF stays where readers look for it, set upright, and goes nowhere else.
        QCOMPARE(pngChunk(after, "eXIf").has_value(), exif);
        QVERIFY(!after.contains("Raw profile type exif"));
        if (exif)
            QCOMPARE(pillowExif(QStringLiteral("picture.png")), QStringLiteral("Korvane 1"));
        QVERIFY(!pillowPicture(path("picture.png")).isNull());
    }

    // A PNG of a great many chunks of its own, every one of another type, saves in one pass over
    // them: those safe to copy go over, the others are named, each once and in the file's order.
    void pngOfManyChunksSaves()
    {
        constexpr int kChunks = 100000;
        const QByteArray png = Fixtures::encoded(Fixtures::patternImage(4, 4), "png");
        const qsizetype data = png.indexOf("IDAT") - 4;
        QByteArray chunks;
        QStringList unsafe;
        for (int i = 0; i < kChunks; ++i) {
            // Private ancillary types: a lower-case fourth letter is safe to copy.
            const char fourth = char(i % 2 ? 'a' + i / 2 % 26 : 'A' + i / 2 % 26);
            const QByteArray type = QByteArray(1, char('a' + i / 2 / 26 / 26 % 26)) + char('a' + i / 2 / 26 / 26 / 26)
                                    + char('A' + i / 2 / 26 % 26) + fourth;
            chunks += Fixtures::pngChunk(type, QByteArray());
            if (!(i % 2))
                unsafe << QString::fromLatin1(type);
        }
        QVERIFY(Fixtures::writeFile(path("many.png"), png.left(data) + chunks + png.mid(data)));
        QCOMPARE(FormatKeeping::holdingsOf(Fixtures::readFile(path("many.png")), "png").parts.size(), size_t(kChunks));

        MetadataShortfall shortfall;
        QVERIFY(saveEdited(QStringLiteral("many.png"), QStringLiteral("turn"), shortfall));
        QStringList partsLeft;
        for (const MetadataShortfall::FilePart &part : shortfall.partsLeft)
            partsLeft << QString::fromLatin1(part.name);
        QCOMPARE(partsLeft, unsafe);
        const QByteArray after = Fixtures::readFile(path("many.png"));
        const std::optional<std::vector<PngChunks::Chunk>> written = PngChunks::list(after);
        QVERIFY(written);
        qsizetype copied = 0;
        for (const PngChunks::Chunk &chunk : *written)
            copied += chunk.type.at(3) >= 'a' && chunk.type.at(1) >= 'a' ? 1 : 0;
        QCOMPARE(copied, qsizetype(kChunks / 2));
    }

    // The pixels a metre holds across and down go with the sides of a quarter turn.
    void resolutionTurnsWithThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::newRow("BMP, turned") << "f.bmp" << "turn" << 4000 << 2000;
        QTest::newRow("BMP, mirrored") << "f.bmp" << "flip" << 2000 << 4000;
        QTest::newRow("PNG, turned") << "f.png" << "turn" << 4000 << 2000;
    }
    void resolutionTurnsWithThePicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, edit);
        QFETCH(int, across);
        QFETCH(int, down);
        QImage picture = Fixtures::patternImage(12, 8);
        picture.setDotsPerMeterX(2000);
        picture.setDotsPerMeterY(4000);
        QVERIFY(picture.save(path(name)));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(name, edit, shortfall));
        const QImage back(path(name));
        QCOMPARE(back.size(), edit == QLatin1String("turn") ? QSize(8, 12) : QSize(12, 8));
        QCOMPARE(back.dotsPerMeterX(), across);
        QCOMPARE(back.dotsPerMeterY(), down);
    }

    // Bytes after the end a picture's data declare (another picture, another program's data) are
    // named as the save leaves them out; the padding of a writer is not.
    void dataAfterThePictureNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("named");
        const QByteArray second = Fixtures::encoded(Fixtures::patternImage(4, 4), "pgm");
        QTest::newRow("PNG, data after its end") << "f.png" << QByteArray("more data") << true;
        QTest::newRow("PGM, a second picture") << "f.pgm" << second << true;
        QTest::newRow("PGM, a line's end") << "f.pgm" << QByteArray("\n") << false;
        QTest::newRow("BMP, data after its pixels") << "f.bmp" << QByteArray("more data") << true;
        QTest::newRow("BMP, padding") << "f.bmp" << QByteArray(2, '\0') << false;
        QTest::newRow("WBMP, data after its rows") << "f.wbmp" << QByteArray("more data") << true;
        QTest::newRow("PNG, nothing after its end") << "f.png" << QByteArray() << false;
    }
    void dataAfterThePictureNamed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, after);
        QFETCH(bool, named);
        const QImage picture = Fixtures::patternImage(12, 8).convertToFormat(
            name.endsWith(QLatin1String("wbmp")) ? QImage::Format_Mono
            : name.endsWith(QLatin1String("pgm")) ? QImage::Format_Grayscale8
                                                   : QImage::Format_RGB32);
        const QByteArray format = QFileInfo(name).suffix().toLatin1();
        QVERIFY(Fixtures::writeFile(path(name), Fixtures::encoded(picture, format.constData()) + after));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(name, QStringLiteral("turn"), shortfall));
        const std::vector<MetadataShortfall::FilePart> expected =
            named ? std::vector<MetadataShortfall::FilePart>{{MetadataShortfall::FilePart::Kind::Following, {}}}
                  : std::vector<MetadataShortfall::FilePart>{};
        QVERIFY(shortfall.partsLeft == expected);
        QCOMPARE(QImage(path(name)).size(), QSize(8, 12));
    }

    // A PNG saved in a format that cannot hold all it held says what: 16 bits a sample and
    // transparency in a JPEG, every chunk of its own; a TIFF holds the depth.
    void pngInAnotherFormatNamesWhatItHeld_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("notConverted");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("left");
        using Held = MetadataShortfall::Held;
        QTest::newRow("16 bits, as JPEG") << "I" << QStringList() << "copy.jpg" << int(Held::BitDepth) << 16 << QStringList();
        QTest::newRow("16 bits, as TIFF") << "I" << QStringList() << "copy.tif" << 0 << 0 << QStringList();
        QTest::newRow("alpha, as JPEG") << "RGBA" << QStringList() << "copy.jpg" << int(Held::Alpha) << 0 << QStringList();
        QTest::newRow("chunks of its own, as JPEG")
            << "RGB" << QStringList{"b'prVt', b'mine'", "b'oFFs', struct.pack('>iiB', 1, 2, 0)"} << "copy.jpg" << 0 << 0
            << QStringList{"prVt", "oFFs"};
    }
    void pngInAnotherFormatNamesWhatItHeld()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, chunks);
        QFETCH(QString, target);
        QVERIFY(makePng(QStringLiteral("picture.png"), mode, false, chunks));
        auto document = open(QStringLiteral("picture.png"));
        QVERIFY(document);
        QVERIFY(document->save(path(target)));
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QTEST(int(shortfall.notConverted), "notConverted");
        if (shortfall.notConverted & MetadataShortfall::Held::BitDepth)
            QTEST(shortfall.held.bits, "bits");
        QStringList partsLeft;
        for (const MetadataShortfall::FilePart &part : shortfall.partsLeft)
            partsLeft << QString::fromLatin1(part.name);
        QTEST(partsLeft, "left");
        QVERIFY(!pillowPicture(path(target)).isNull());
    }

    // A 3D photo named .mpo is the JPEG it holds, with the other view after it: turned and
    // saved, it is written as that JPEG, its other view unchanged after it where the index says.
    void mpoSavesAsItsJpeg()
    {
        const QByteArray primary = Fixtures::encoded(Fixtures::patternImage(64, 48), "jpg", 85);
        const QByteArray view = Fixtures::encoded(Fixtures::patternImage(64, 48).mirrored(true, false), "jpg", 85);
        QVERIFY(Fixtures::writeFile(path("stereo.mpo"),
                                    TrailerFixtures::withMpfPictures(primary, {{TrailerFixtures::kDisparity, view}})));
        MetadataShortfall shortfall;
        QVERIFY(saveEdited(QStringLiteral("stereo.mpo"), QStringLiteral("turn"), shortfall));
        QVERIFY(shortfall.keptUnchanged & MetadataShortfall::TrailerPart::OtherViews);
        const QByteArray saved = Fixtures::readFile(path("stereo.mpo"));
        QVERIFY(saved.startsWith("\xff\xd8"));
        QVERIFY(TrailerFixtures::mpfHeaderAt(saved) > 0);
        QCOMPARE(toolOutput(QStringLiteral("exiftool"), {"-b", "-MPImage2", path("stereo.mpo")}), view);
        QCOMPARE(pillowPicture(path("stereo.mpo")).size(), QSize(48, 64));
    }

    // A format no writer takes is never written: a PSD turned and saved over itself stays as it
    // was.
    void psdIsNotWritten()
    {
        QVERIFY(Fixtures::patternImage(40, 30).save(path("base.png")));
        QVERIFY(Fixtures::runTool("convert", {path("base.png"), path("picture.psd")}));
        const QByteArray before = Fixtures::readFile(path("picture.psd"));
        MetadataShortfall shortfall;
        QVERIFY(!saveEdited(QStringLiteral("picture.psd"), QStringLiteral("turn"), shortfall));
        QCOMPARE(Fixtures::readFile(path("picture.psd")), before);
    }

    // PNG files whose chunk headers (lengths most of all, types) and PBM, PGM and PPM files whose
    // headers (and a sample here and there) are changed at random, through the open and a save
    // of an edit: the program never crashes nor hangs (the test build has address and
    // undefined-behaviour checks), no block it takes is much larger than the pictures the files
    // truly hold, and a save that fails leaves the file as it was and says why.
    // LUMENO_PNG_PNM_MUTANTS sets how many (300 here), LUMENO_PNG_PNM_MUTANTS_SEED which.
    void mutatedPngAndPnmSave()
    {
        const int count = Mutants::count("LUMENO_PNG_PNM_MUTANTS", 300);
        const quint32 seed = Mutants::seed("LUMENO_PNG_PNM_MUTANTS");
        const Mutants::QuietReaders quiet;
        QList<QPair<QString, QByteArray>> bases;
        QVERIFY(makePng(QStringLiteral("base.png"), QStringLiteral("RGB"), true,
                        {"b'prVt', b'mine'", "b'oFFs', struct.pack('>iiB', 1, 2, 0)", "b'tIME', bytes(7)"}));
        bases.append({QStringLiteral("base.png"), Fixtures::readFile(path("base.png"))});
        QVERIFY(makePng(QStringLiteral("palette.png"), QStringLiteral("P"), false, {"b'bKGD', bytes([3])"}));
        bases.append({QStringLiteral("palette.png"), Fixtures::readFile(path("palette.png"))});
        QList<int> samples;
        for (int i = 0; i < 40 * 24 * 3; ++i)
            samples << (i * 7919) % 1000;
        bases.append({QStringLiteral("deep.pgm"), pnmOf(5, 40, 24, 999, samples.mid(0, 40 * 24), {" comment"})});
        bases.append({QStringLiteral("plain.ppm"), pnmOf(3, 40, 24, 255, QList<int>(40 * 24 * 3, 200), {})});
        bases.append({QStringLiteral("few.pgm"), pnmOf(5, 40, 24, 15, QList<int>(40 * 24, 9), {})});
        QVERIFY(Fixtures::patternImage(40, 24).save(path("pattern.png")));
        QVERIFY(Fixtures::runTool("convert", {path("pattern.png"), "-monochrome", path("bitmap.pbm")}));
        bases.append({QStringLiteral("bitmap.pbm"), Fixtures::readFile(path("bitmap.pbm"))});
        // The readers' and writers' own working memory (zlib's, libpng's, Exiv2's) beside the
        // pictures, which are of a few kilobytes here, and what the open takes of a file that
        // holds a quarter of what it declares.
        constexpr qint64 kMostBlock = qint64(8) << 20;
        int saved = 0;
        int failed = 0;
        for (int index = 0; index < count; ++index) {
            const auto &[name, base] = bases[index % bases.size()];
            QRandomGenerator random(seed * 7919u + quint32(index));
            QByteArray mutant = base;
            const bool png = name.endsWith(QLatin1String(".png"));
            const std::vector<PngChunks::Chunk> chunks = png ? *PngChunks::list(base) : std::vector<PngChunks::Chunk>();
            for (int i = 1 + int(random.bounded(3)); i > 0; --i) {
                qsizetype at = 0;
                if (png) {
                    const PngChunks::Chunk &chunk = chunks[random.bounded(int(chunks.size()))];
                    at = chunk.offset + (random.bounded(4) ? random.bounded(4) : random.bounded(8));
                } else {
                    at = random.bounded(8) ? random.bounded(qMin<int>(24, int(base.size()))) : random.bounded(int(base.size()));
                }
                // A digit, a space, a byte of a length or of anything.
                const char choices[] = {char('0' + random.bounded(10)), ' ', '\n', '#', char(random.bounded(256))};
                mutant[at] = png ? char(random.bounded(256)) : choices[random.bounded(5)];
            }
            const QString file = path(QStringLiteral("mutant-") + name);
            const QString which = QStringLiteral("mutant %1 of %2 (seed %3)").arg(index).arg(name).arg(seed);
            QVERIFY2(Fixtures::writeFile(file, mutant), qPrintable(which));
            const AllocationPeak peak;
            auto document = open(QFileInfo(file).fileName());
            const bool shown = document && document->currentImage() && !document->currentImage()->isNull()
                               && !document->isDamaged();
            MetadataShortfall shortfall;
            const QSize size = shown ? document->size() : QSize();
            const QString edit = index % 2 ? QStringLiteral("turn")
                                           : QStringLiteral("crop 0,0,%1,%2").arg(qMax(1, size.width() / 2)).arg(qMax(1, size.height() / 2));
            document.reset();
            if (shown && saveEdited(QFileInfo(file).fileName(), edit, shortfall)) {
                ++saved;
            } else {
                ++failed;
                QVERIFY2(Fixtures::readFile(file) == mutant, qPrintable(which + QStringLiteral(": a failed save changed the file")));
                QVERIFY2(!shown || shortfall.refuses(), qPrintable(which + QStringLiteral(": a save failed without saying why")));
            }
            QVERIFY2(peak.largestBlock() < kMostBlock,
                     qPrintable(which + QStringLiteral(": a block of %1 bytes").arg(peak.largestBlock())));
        }
        qInfo("%d mutants: %d saved, %d not read or not saved", count, saved, failed);
    }

    // WebP and BMP files with hostile headers (chunk sizes and counts of 2^31 and more, offsets
    // past the end, lengths that loop) through the save: the program never crashes (the test
    // build has address and undefined-behaviour checks) nor hangs, and a save that fails leaves
    // the file as it was. LUMENO_SAVE_MUTANTS sets how many (200 here), LUMENO_SAVE_MUTANTS_SEED
    // which.
    void mutatedHeadersSave()
    {
        const int count = Mutants::count("LUMENO_SAVE_MUTANTS", 200);
        const quint32 seed = Mutants::seed("LUMENO_SAVE_MUTANTS");
        const Mutants::QuietReaders quiet;
        QList<QPair<QString, QByteArray>> bases;
        for (const auto &[kind, name] : {std::pair{"lossless webp alpha", "base.webp"}, {"lossy webp", "base.webp"},
                                         {"bmp alpha", "base.bmp"}, {"bmp", "base.bmp"}}) {
            QImage picture;
            QVERIFY(make(QString::fromLatin1(kind), QString::fromLatin1(name), picture));
            bases.append({QString::fromLatin1(name), Fixtures::readFile(path(QString::fromLatin1(name)))});
        }
        // Values that mean something in a header: none, one, the high bytes of 2^31 and of
        // every bit set, a chunk's or a header's size.
        constexpr quint8 telling[] = {0x00, 0x01, 0x02, 0x7f, 0x80, 0xfe, 0xff, 0x10, 0x20, 0x28, 0x38, 0x7c};
        int saved = 0;
        int failed = 0;
        for (int index = 0; index < count; ++index) {
            const auto &[name, base] = bases[index % bases.size()];
            QRandomGenerator random(seed * 7919u + quint32(index));
            QByteArray mutant = base;
            // The headers: a WebP's RIFF header and first chunks, a BMP's file and info headers.
            const int span = qMin(int(base.size()), name.endsWith(QLatin1String(".bmp")) ? 138 : 48);
            for (int i = 1 + int(random.bounded(4)); i > 0; --i) {
                mutant[random.bounded(span)] = char(random.bounded(2) ? random.bounded(256)
                                                                      : telling[random.bounded(int(sizeof telling))]);
            }
            const QString file = path(QStringLiteral("mutant-") + name);
            const QString which = QStringLiteral("mutant %1 of %2 (seed %3)").arg(index).arg(name).arg(seed);
            QVERIFY2(Fixtures::writeFile(file, mutant), qPrintable(which));
            MetadataShortfall shortfall;
            if (saveEdited(QFileInfo(file).fileName(), index % 2 ? QStringLiteral("turn") : QStringLiteral("crop 1,1,20,20"),
                           shortfall)) {
                ++saved;
                continue;
            }
            ++failed;
            QVERIFY2(Fixtures::readFile(file) == mutant, qPrintable(which + QStringLiteral(": a failed save changed the file")));
        }
        qInfo("%d mutants: %d saved, %d not read or not saved", count, saved, failed);
    }
};

LUMENO_TEST(FormatHoldingsSaveTest)

#include "formatholdingssavetest.moc"
