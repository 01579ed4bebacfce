#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/save/icon/icnsrle.h"
#include "model/media/imagetransforms.h"
#include "model/media/mediafileinfo.h"
#include "model/media/stillreader.h"

#include <QDir>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Step = EditGeometry::Step;

// What a program printed on its standard output; empty when it failed.
QByteArray outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// A picture of an icon: the pattern, a transparent band down its left side and a half
// transparent corner, so that a mask or an alpha channel moved apart from its colours shows.
QImage iconPicture(int width, int height)
{
    QImage picture = Fixtures::patternImage(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (x < width / 5)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
            else if (x > width / 2 && y > height / 2)
                picture.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 128));
        }
    }
    return picture;
}

// A picture of few colours, one for each block of block x block pixels, with a transparent band:
// a palette holds it, one of 16 colours where there are few blocks.
QImage fewColours(QSize size, int block)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, x < size.width() / 5 ? qRgba(0, 0, 0, 0) : qRgb(x / block * 20, y / block * 30, 100));
    }
    return picture;
}

// One size of an icon as icotool lists it: its options, in its order.
QStringList listedSizes(const QString &file)
{
    QStringList sizes;
    for (const QByteArray &line : outputOf(QStringLiteral("icotool"), {QStringLiteral("-l"), file}).split('\n')) {
        if (!line.trimmed().isEmpty())
            sizes << QString::fromUtf8(line.trimmed());
    }
    return sizes;
}

// The listing of a size edited: its sides as sizeOf gives them, its hotspot where hotspotOf puts
// it.
QString editedListing(const QString &listing, const std::function<QSize(QSize)> &sizeOf,
                      const std::function<QPoint(QPoint, QSize)> &hotspotOf)
{
    const auto value = [&listing](const char *name) {
        const QRegularExpression option(QStringLiteral("--%1=(\\d+)").arg(QLatin1String(name)));
        return option.match(listing).captured(1).toInt();
    };
    QString edited = listing;
    const auto set = [&edited](const char *name, int number) {
        edited.replace(QRegularExpression(QStringLiteral("--%1=\\d+").arg(QLatin1String(name))),
                       QStringLiteral("--%1=%2").arg(QLatin1String(name)).arg(number));
    };
    const QSize size(value("width"), value("height"));
    set("width", sizeOf(size).width());
    set("height", sizeOf(size).height());
    if (listing.contains(QLatin1String("--hotspot-x"))) {
        const QPoint hotspot = hotspotOf(QPoint(value("hotspot-x"), value("hotspot-y")), size);
        set("hotspot-x", hotspot.x());
        set("hotspot-y", hotspot.y());
    }
    return edited;
}

// The data of the first entry of type in an ICNS file.
QByteArray entryData(const QByteArray &icns, const QByteArray &type)
{
    for (qsizetype at = 8; at + 8 <= icns.size();) {
        const qsizetype size = qFromBigEndian<quint32>(icns.constData() + at + 4);
        if (size < 8)
            break;
        if (icns.mid(at, 4) == type)
            return icns.mid(at + 8, size - 8);
        at += size;
    }
    return {};
}

// The pictures of an icon's sizes, in their order, as ARGB: icotool's for ICO and CUR files,
// Pillow's for ICNS files.
QList<QImage> picturesOf(const QString &file, const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const bool icns = file.endsWith(QLatin1String(".icns"));
    if (icns) {
        const char *script = "import sys\n"
                             "from PIL import Image\n"
                             "im = Image.open(sys.argv[1])\n"
                             "for n, size in enumerate(sorted(im.info['sizes'])):\n"
                             "    im.size = size\n"
                             "    im.load()\n"
                             "    im.save('%s/%03d.png' % (sys.argv[2], n))\n";
        if (!Fixtures::runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), file, folder}))
            return {};
    } else if (!Fixtures::runTool(QStringLiteral("icotool"), {QStringLiteral("-x"), QStringLiteral("-o"), folder, file})) {
        return {};
    }
    QStringList names = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    // icotool names them base_INDEX_WxHxD.png, the index counted from 1; Pillow's are numbered.
    const auto indexOf = [](const QString &name) { return name.section(QLatin1Char('_'), -2, -2).toInt(); };
    std::sort(names.begin(), names.end(), [&indexOf](const QString &a, const QString &b) {
        return std::pair(indexOf(a), a) < std::pair(indexOf(b), b);
    });
    QList<QImage> pictures;
    for (const QString &name : names)
        pictures << QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    return pictures;
}

// Values that mean something in an icon's fields: none, one, the largest of each width, the
// highest bit, sizes and places near the file's end and on its directory.
QList<quint32> tellingValues(const QByteArray &file)
{
    return {0, 1, 2, 6, 8, 22, 0xff, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff, quint32(file.size()),
            quint32(file.size() - 1), quint32(file.size() / 2)};
}

// Where an icon's fields lie, each with its width in bytes: an ICO's or CUR's count, each
// entry's sides, hotspot, data size and place, and each bitmap's sides, depth, compression and
// palette size; an ICNS file's length, each entry's length and the first bytes of its data.
QList<QPair<qsizetype, int>> fieldsOf(const QByteArray &file, bool icns)
{
    QList<QPair<qsizetype, int>> fields;
    if (icns) {
        fields << qMakePair(qsizetype(4), 4);
        for (qsizetype at = 8; at + 8 <= file.size();) {
            fields << qMakePair(at + 4, 4) << qMakePair(at + 8, 1) << qMakePair(at + 12, 4) << qMakePair(at + 24, 4);
            const qsizetype size = qFromBigEndian<quint32>(file.constData() + at + 4);
            if (size < 8)
                break;
            at += size;
        }
        return fields;
    }
    fields << qMakePair(qsizetype(4), 2);
    const int count = qFromLittleEndian<quint16>(file.constData() + 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        fields << qMakePair(entry, 1) << qMakePair(entry + 1, 1) << qMakePair(entry + 4, 2) << qMakePair(entry + 8, 4)
               << qMakePair(entry + 12, 4);
        const qsizetype data = qFromLittleEndian<quint32>(file.constData() + entry + 12);
        for (const qsizetype field : {4, 8, 14, 16, 32})
            fields << qMakePair(data + field, field == 14 ? 2 : 4);
    }
    return fields;
}

// The mutant number index of base: one to four of its fields set to a telling value or to one at
// random, or bytes anywhere changed; the same for the same seed and index.
QByteArray mutantOf(const QByteArray &base, bool icns, quint32 seed, int index)
{
    QRandomGenerator random(seed * 7919u + quint32(index));
    QByteArray mutant = base;
    const QList<QPair<qsizetype, int>> fields = fieldsOf(base, icns);
    const QList<quint32> telling = tellingValues(base);
    const int changes = 1 + int(random.bounded(4));
    for (int i = 0; i < changes; ++i) {
        if (random.bounded(4) == 0) {
            mutant[qsizetype(random.bounded(quint32(mutant.size())))] = char(random.bounded(256));
            continue;
        }
        const auto [at, width] = fields[qsizetype(random.bounded(quint32(fields.size())))];
        if (at + width > mutant.size())
            continue;
        const quint32 value = random.bounded(2) != 0 ? random.generate() : telling[qsizetype(random.bounded(quint32(telling.size())))];
        for (int byte = 0; byte < width; ++byte) {
            // ICNS numbers are big-endian, an icon's little-endian.
            const int shift = 8 * (icns ? width - 1 - byte : byte);
            mutant[at + byte] = char(value >> shift);
        }
    }
    return mutant;
}

} // namespace

// Icons, cursors and Apple icons made by icotool, png2icns and Pillow, turned, mirrored, cropped
// or rescaled through the document's save over themselves: every size the file holds comes back
// moved the same way, in its own depth and encoding (read back by icotool, icns2png and Pillow,
// pixel for pixel), a cursor's hotspot with it; or the save is refused, naming the sizes, and the
// file stays byte for byte as it was. Damaged files, mutated at random, go through the same
// save under the sanitizers.
class IconSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    QString png(const QString &name, const QImage &picture) const
    {
        const QString file = path(name + QStringLiteral(".png"));
        return picture.save(file, "PNG") ? file : QString();
    }

    // The icon named kind, made by the tools at file.
    bool make(const QString &kind, const QString &file) const
    {
        const auto icotool = [&](const QStringList &options) {
            return Fixtures::runTool(QStringLiteral("icotool"), QStringList{"-c", "-o", file} + options);
        };
        const auto png2icns = [&](const QList<int> &sides) {
            QStringList pictures{file};
            for (const int side : sides)
                pictures << png(QStringLiteral("icns%1").arg(side), iconPicture(side, side));
            return Fixtures::runTool(QStringLiteral("png2icns"), pictures);
        };
        if (kind == QLatin1String("ico 16 32 48 256"))
            return icotool({png("p16", iconPicture(16, 16)), png("p32", iconPicture(32, 32)),
                            png("p48", iconPicture(48, 48)), "-r", png("p256", iconPicture(256, 256))});
        if (kind == QLatin1String("ico 4-bit 32 16"))
            return icotool({"-b", "4", png("f32", fewColours({32, 32}, 16)), png("f16", fewColours({16, 16}, 8))});
        if (kind == QLatin1String("ico 8-bit 48x32"))
            return icotool({png("f48x32", fewColours({48, 32}, 4))});
        if (kind == QLatin1String("ico 4-bit 32"))
            return icotool({"-b", "4", png("f32", fewColours({32, 32}, 16))});
        if (kind == QLatin1String("ico 32"))
            return icotool({png("p32", iconPicture(32, 32))});
        if (kind == QLatin1String("cur 32 48"))
            return icotool({"--cursor", "-X", "3", "-Y", "5", png("p32", iconPicture(32, 32)), png("p48", iconPicture(48, 48))});
        if (kind == QLatin1String("cur 32"))
            return icotool({"--cursor", "-X", "3", "-Y", "5", png("p32", iconPicture(32, 32))});
        if (kind == QLatin1String("icns 16 32 48 128 named")) {
            // With the name an icon may carry, and a variant (the selected icon) of its own.
            if (!png2icns({16, 32}) || !QFile::rename(file, path("selected.icns")) || !png2icns({16, 32, 48, 128}))
                return false;
            QByteArray icns = Fixtures::readFile(file);
            icns = withEntry(icns, "name", "Korvane test icon");
            icns = withEntry(icns, "slct", Fixtures::readFile(path("selected.icns")));
            return Fixtures::writeFile(file, icns);
        }
        if (kind == QLatin1String("icns 16 32 48 128"))
            return png2icns({16, 32, 48, 128});
        if (kind == QLatin1String("icns 32"))
            return png2icns({32});
        if (kind == QLatin1String("ico 16 32 48 256, directory of 65535")) {
            // The count of its directory damaged: its four sizes are what it holds.
            if (!make(QStringLiteral("ico 16 32 48 256"), file))
                return false;
            QByteArray icon = Fixtures::readFile(file);
            qToLittleEndian<quint16>(0xffff, icon.data() + 4);
            return Fixtures::writeFile(file, icon);
        }
        if (kind == QLatin1String("icns 16 32 128 256"))
            return png2icns({16, 32, 128, 256});
        if (kind == QLatin1String("icns png")) {
            // Pillow writes every size from 32 to 1024 pixels as PNG, with a table of contents.
            const QString picture = png("p1024", iconPicture(1024, 1024));
            return Fixtures::runTool(QStringLiteral("/usr/bin/python3"),
                                     {"-c", "import sys\nfrom PIL import Image\nImage.open(sys.argv[1]).save(sys.argv[2])\n", picture, file});
        }
        return false;
    }

    // icns with an entry of type and data added at its end.
    static QByteArray withEntry(QByteArray icns, const QByteArray &type, const QByteArray &data)
    {
        QByteArray header = type + QByteArray(4, '\0');
        qToBigEndian(quint32(data.size() + 8), header.data() + 4);
        icns += header + data;
        qToBigEndian(quint32(icns.size()), icns.data() + 4);
        return icns;
    }

    // The entries of an ICNS file as icns2png lists them, in order: their types.
    static QStringList listedTypes(const QString &file)
    {
        QStringList types;
        const QRegularExpression entry(QStringLiteral("^\\s+'(.{4})'"));
        for (const QByteArray &line : outputOf(QStringLiteral("icns2png"), {QStringLiteral("-l"), file}).split('\n')) {
            const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
            if (match.hasMatch())
                types << match.captured(1);
        }
        return types;
    }

    static QStringList listed(const QString &file)
    {
        return file.endsWith(QLatin1String(".icns")) ? listedTypes(file) : listedSizes(file);
    }

    std::shared_ptr<ImageStatic> open(const QString &file) const
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(file));
    }

    // The crop every cropping row makes, of a picture of 32 pixels.
    static QRect cropRect() { return {2, 3, 20, 17}; }

    // The document's picture edited as named, with the step that says so.
    static bool edit(ImageStatic &document, const QString &edit)
    {
        const std::shared_ptr<const QImage> shown = document.currentImage();
        if (!shown)
            return false;
        if (edit == QLatin1String("turned right"))
            return document.setEditedImage(std::unique_ptr<QImage>(ImageTransforms::rotateImage(shown, 90)), {Step::Kind::RotateRight, {}});
        if (edit == QLatin1String("turned left"))
            return document.setEditedImage(std::unique_ptr<QImage>(ImageTransforms::rotateImage(shown, -90)), {Step::Kind::RotateLeft, {}});
        if (edit == QLatin1String("mirrored"))
            return document.setEditedImage(std::unique_ptr<QImage>(ImageTransforms::flipHorizontal(shown)), {Step::Kind::FlipHorizontal, {}});
        if (edit == QLatin1String("flipped"))
            return document.setEditedImage(std::unique_ptr<QImage>(ImageTransforms::flipVertical(shown)), {Step::Kind::FlipVertical, {}});
        if (edit == QLatin1String("cropped"))
            return document.setEditedImage(std::unique_ptr<QImage>(ImageTransforms::cropImage(shown, cropRect())), Step::crop(cropRect()));
        if (edit == QLatin1String("rescaled"))
            return document.setEditedImage(std::unique_ptr<QImage>(ImageTransforms::scaleImage(*shown, QSize(20, 20), true)));
        return false;
    }

    // What the edit named makes of a picture, and of a point on it.
    static QImage edited(const QImage &picture, const QString &edit)
    {
        if (edit == QLatin1String("turned right"))
            return picture.transformed(QTransform().rotate(90));
        if (edit == QLatin1String("turned left"))
            return picture.transformed(QTransform().rotate(-90));
        if (edit == QLatin1String("mirrored"))
            return picture.mirrored(true, false);
        if (edit == QLatin1String("flipped"))
            return picture.mirrored(false, true);
        if (edit == QLatin1String("cropped"))
            return picture.copy(cropRect());
        return {};
    }
    static QSize edited(QSize size, const QString &edit)
    {
        if (edit.startsWith(QLatin1String("turned")))
            return size.transposed();
        return edit == QLatin1String("cropped") ? cropRect().size() : size;
    }
    static QPoint edited(QPoint point, QSize size, const QString &edit)
    {
        if (edit == QLatin1String("turned right"))
            return {size.height() - 1 - point.y(), point.x()};
        if (edit == QLatin1String("turned left"))
            return {point.y(), size.width() - 1 - point.x()};
        if (edit == QLatin1String("mirrored"))
            return {size.width() - 1 - point.x(), point.y()};
        if (edit == QLatin1String("flipped"))
            return {point.x(), size.height() - 1 - point.y()};
        return point - cropRect().topLeft();
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"icotool", "png2icns", "icns2png", "/usr/bin/python3"})
            REQUIRE_TOOL(QString::fromLatin1(tool));
        m_settings = std::make_unique<ScopedSettings>();
    }

    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void everySizeKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("ICO of bitmaps and a PNG, turned") << "ico 16 32 48 256" << "ico" << "turned right" << QSize(256, 256);
        QTest::newRow("ICO of bitmaps and a PNG, mirrored") << "ico 16 32 48 256" << "ico" << "mirrored" << QSize(256, 256);
        QTest::newRow("ICO of 4-bit sizes, turned left") << "ico 4-bit 32 16" << "ico" << "turned left" << QSize(32, 32);
        QTest::newRow("ICO of an 8-bit size not square, turned") << "ico 8-bit 48x32" << "ico" << "turned right" << QSize(48, 32);
        QTest::newRow("ICO of one size, cropped") << "ico 32" << "ico" << "cropped" << QSize(32, 32);
        QTest::newRow("CUR, turned right") << "cur 32 48" << "cur" << "turned right" << QSize(48, 48);
        QTest::newRow("CUR, turned left") << "cur 32 48" << "cur" << "turned left" << QSize(48, 48);
        QTest::newRow("CUR, flipped") << "cur 32 48" << "cur" << "flipped" << QSize(48, 48);
        QTest::newRow("CUR of one size, cropped") << "cur 32" << "cur" << "cropped" << QSize(32, 32);
        QTest::newRow("ICNS run-length coded, named, turned") << "icns 16 32 48 128 named" << "icns" << "turned right" << QSize(128, 128);
        QTest::newRow("ICNS run-length coded, named, mirrored") << "icns 16 32 48 128 named" << "icns" << "mirrored" << QSize(128, 128);
        QTest::newRow("ICNS of PNG sizes, turned left") << "icns png" << "icns" << "turned left" << QSize(1024, 1024);
    }
    void everySizeKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, edit);
        QFETCH(QSize, shown);
        const QString file = path(QStringLiteral("icon.") + suffix);
        QVERIFY(make(kind, file));
        const QStringList listing = listed(file);
        const QList<QImage> pictures = picturesOf(file, path(QStringLiteral("before")));
        QVERIFY(!listing.isEmpty());
        QVERIFY(!pictures.isEmpty());

        auto document = open(file);
        QVERIFY(document);
        // The largest size is the one shown and edited.
        QCOMPARE(document->size(), shown);
        QVERIFY(IconSaveTest::edit(*document, edit));
        QVERIFY(document->save());
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        QVERIFY(!shortfall.unkept && !shortfall.notConverted && !shortfall.left);

        QStringList expected = listing;
        if (suffix != QLatin1String("icns")) {
            for (QString &size : expected)
                size = editedListing(size, [&edit](QSize s) { return edited(s, edit); },
                                     [&edit](QPoint p, QSize s) { return edited(p, s, edit); });
        }
        QCOMPARE(listed(file), expected);
        const QList<QImage> after = picturesOf(file, path(QStringLiteral("after")));
        QCOMPARE(after.size(), pictures.size());
        for (qsizetype i = 0; i < after.size(); ++i)
            QVERIFY2(after[i] == edited(pictures[i], edit), qPrintable(QStringLiteral("size %1").arg(i)));
        if (kind.endsWith(QLatin1String("named"))) {
            // The name as it was; the selected icon moved as the icon was.
            const QByteArray written = Fixtures::readFile(file);
            QCOMPARE(entryData(written, "name"), QByteArray("Korvane test icon"));
            QVERIFY(Fixtures::writeFile(path("selected after.icns"), entryData(written, "slct")));
            const QList<QImage> selected = picturesOf(path("selected.icns"), path(QStringLiteral("selected")));
            const QList<QImage> selectedAfter = picturesOf(path("selected after.icns"), path(QStringLiteral("after")));
            QCOMPARE(selectedAfter.size(), 2);
            QCOMPARE(selectedAfter.size(), selected.size());
            for (qsizetype i = 0; i < selected.size(); ++i)
                QVERIFY(selectedAfter[i] == edited(selected[i], edit));
        }
        // What the document shows now is what it wrote.
        QCOMPARE(open(file)->size(), document->size());
    }

    // Refused, the file left as it was, and the reason said: the sizes a crop or a rescale of
    // several cannot be applied to, counted; a cursor's hotspot after a rescale; an Apple icon's
    // entry no writer here writes, by its type and coding; the fixed size of an Apple icon of one
    // size.
    void refusedLeavesTheFile_data()
    {
        using Why = MetadataShortfall::Unwritten::Why;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("edit");
        // The sizes named, where the refusal names sizes; otherwise why, and what.
        QTest::addColumn<int>("sizes");
        QTest::addColumn<int>("why");
        QTest::addColumn<QByteArray>("detail");
        QTest::newRow("ICO of four sizes, cropped") << "ico 16 32 48 256" << "ico" << "cropped" << 4 << 0 << QByteArray();
        QTest::newRow("ICO of four sizes, rescaled") << "ico 16 32 48 256" << "ico" << "rescaled" << 4 << 0 << QByteArray();
        QTest::newRow("ICO whose directory says 65535 entries, turned")
            << "ico 16 32 48 256, directory of 65535" << "ico" << "turned right" << 4 << 0 << QByteArray();
        QTest::newRow("CUR of one size, rescaled") << "cur 32" << "cur" << "rescaled" << 0 << int(Why::HotspotAfterRescale)
                                                   << QByteArray();
        QTest::newRow("ICNS, cropped") << "icns 16 32 48 128" << "icns" << "cropped" << 4 << 0 << QByteArray();
        QTest::newRow("ICNS with a size in JPEG 2000, turned")
            << "icns 16 32 128 256" << "icns" << "turned right" << 0 << int(Why::IconEntry) << QByteArray("ic08 (JPEG 2000)");
        QTest::newRow("ICNS of one size, cropped") << "icns 32" << "icns" << "cropped" << 0 << int(Why::IconSizeFixed)
                                                   << QByteArray();
    }
    void refusedLeavesTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, edit);
        QFETCH(int, sizes);
        const QString file = path(QStringLiteral("icon.") + suffix);
        QVERIFY(make(kind, file));
        const QByteArray before = Fixtures::readFile(file);
        auto document = open(file);
        QVERIFY(document);
        QVERIFY(IconSaveTest::edit(*document, edit));
        QVERIFY(!document->save());
        QCOMPARE(Fixtures::readFile(file), before);
        const MetadataShortfall shortfall = document->lastSaveShortfall();
        if (sizes > 0) {
            QCOMPARE(shortfall.unkept, MetadataShortfall::Helds(MetadataShortfall::Held::Sizes));
            QCOMPARE(shortfall.held.sizes, sizes);
        } else {
            QVERIFY(!shortfall.unkept);
            QTEST(int(shortfall.unwritten.why), "why");
            QTEST(shortfall.unwritten.detail, "detail");
        }
        // The edit stays, for Save As.
        QVERIFY(document->isEdited());
    }

    // An icon of one size rescaled is written anew: a bitmap of 32 bits, whatever its depth was.
    void rescaledIconOfOneSize()
    {
        const QString file = path(QStringLiteral("icon.ico"));
        QVERIFY(make(QStringLiteral("ico 4-bit 32"), file));
        auto document = open(file);
        QVERIFY(document);
        QVERIFY(edit(*document, QStringLiteral("rescaled")));
        const QImage picture = document->currentImage()->convertToFormat(QImage::Format_ARGB32);
        QVERIFY(document->save());
        QCOMPARE(listedSizes(file), QStringList{"--icon --index=1 --width=20 --height=20 --bit-depth=32 --palette-size=0"});
        const QList<QImage> written = picturesOf(file, path(QStringLiteral("after")));
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first(), picture);
    }

    void savedAsAnotherKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("listing");
        const QString cursor = QStringLiteral("--cursor --index=%1 --width=%2 --height=%2 --bit-depth=32 --palette-size=0 --hotspot-x=0 --hotspot-y=0");
        const QString icon = QStringLiteral("--icon --index=%1 --width=%2 --height=%2 --bit-depth=32 --palette-size=0");
        QTest::newRow("ICO as a cursor, every size") << "ico 16 32 48 256" << "ico" << "copy.cur"
                                                     << QStringList{cursor.arg(1).arg(16), cursor.arg(2).arg(32), cursor.arg(3).arg(48),
                                                                    cursor.arg(4).arg(256)};
        QTest::newRow("CUR as an icon, every size") << "cur 32 48" << "cur" << "copy.ico"
                                                    << QStringList{icon.arg(1).arg(32), icon.arg(2).arg(48)};
        QTest::newRow("PNG as a cursor") << "png" << "png" << "copy.cur" << QStringList{cursor.arg(1).arg(40)};
    }
    void savedAsAnotherKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, target);
        QFETCH(QStringList, listing);
        const QString file = path(QStringLiteral("icon.") + suffix);
        QVERIFY(kind == QLatin1String("png") ? iconPicture(40, 40).save(file) : make(kind, file));
        const QList<QImage> pictures = kind == QLatin1String("png") ? QList<QImage>{iconPicture(40, 40)}
                                                                    : picturesOf(file, path(QStringLiteral("before")));
        auto document = open(file);
        QVERIFY(document);
        QVERIFY(document->save(path(target)));
        QCOMPARE(listedSizes(path(target)), listing);
        QCOMPARE(picturesOf(path(target), path(QStringLiteral("after"))), pictures);
        QVERIFY(!document->lastSaveShortfall().notConverted);
    }

    // A copy in another format that keeps one size says what the icon held.
    void copyOfOneSizeNamesTheSizes()
    {
        const QString file = path(QStringLiteral("icon.ico"));
        QVERIFY(make(QStringLiteral("ico 16 32 48 256"), file));
        auto document = open(file);
        QVERIFY(document);
        QVERIFY(document->save(path(QStringLiteral("copy.icns"))));
        QCOMPARE(document->lastSaveShortfall().notConverted, MetadataShortfall::Helds(MetadataShortfall::Held::Sizes));
        QCOMPARE(document->lastSaveShortfall().held.sizes, 4);
    }

    void largestSizeShown_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QList<int>>("sides");
        QTest::newRow("ICO") << "ico" << QList<int>{16, 48, 32};
        QTest::newRow("CUR") << "cur" << QList<int>{32, 48};
        QTest::newRow("ICNS") << "icns" << QList<int>{16, 128, 32};
    }
    // The largest size, here the blue one among red ones, is the document's picture and the
    // thumbnail's, wherever it lies in the file.
    void largestSizeShown()
    {
        QFETCH(QString, suffix);
        QFETCH(QList<int>, sides);
        const int largest = *std::max_element(sides.cbegin(), sides.cend());
        const QString file = path(QStringLiteral("icon.") + suffix);
        QStringList arguments;
        for (const int side : sides)
            arguments << png(QString::number(side), Fixtures::solidImage(side, side, side == largest ? Qt::blue : Qt::red));
        QVERIFY(suffix == QLatin1String("icns")
                    ? Fixtures::runTool(QStringLiteral("png2icns"), QStringList{file} + arguments)
                    : Fixtures::runTool(QStringLiteral("icotool"),
                                        QStringList{"-c", "-o", file} + (suffix == QLatin1String("cur") ? QStringList{"--cursor"} : QStringList()) + arguments));
        auto document = open(file);
        QVERIFY(document);
        QCOMPARE(document->size(), QSize(largest, largest));
        QCOMPARE(QColor(document->currentImage()->pixel(largest / 2, largest / 2)), QColor(Qt::blue));

        StillReader::Request request;
        request.reduction = StillReader::Reduction::Thumbnail;
        request.box = QSize(24, 24);
        const StillReader::Picture thumbnail = StillReader::read(file, MediaFileInfo(file), request);
        QCOMPARE(thumbnail.image.size(), QSize(24, 24));
        QCOMPARE(thumbnail.fullSize, QSize(largest, largest));
        QCOMPARE(QColor(thumbnail.image.pixel(12, 12)), QColor(Qt::blue));
    }

    void oldEntriesTurned_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("turned") << "turned right";
        QTest::newRow("mirrored") << "mirrored";
    }
    // The kinds of entries no tool here makes, made by hand: palette sizes of 8 and 4 bits,
    // 1-bit sizes with their masks, run-length coded RGB with its mask and ARGB. Each comes back
    // moved, in its own kind, read by Qt's reader (which shows all but the ARGB one) and, for
    // the ARGB one, by its coding.
    void oldEntriesTurned()
    {
        QFETCH(QString, edit);
        // A byte of every value in turn, so that each pixel differs from its neighbours.
        const auto cells = [](int count, int step) {
            QByteArray bytes(count, '\0');
            for (int i = 0; i < count; ++i)
                bytes[i] = char(i * step % 251);
            return bytes;
        };
        // Channels coded as bytes as they are, 128 at most at a time.
        const auto coded = [](const QByteArray &channels) {
            QByteArray out;
            for (qsizetype at = 0; at < channels.size(); at += 128) {
                const QByteArray part = channels.mid(at, 128);
                out += char(part.size() - 1) + part;
            }
            return out;
        };
        const QByteArray argb = cells(4 * 256, 7);
        QByteArray icns("icns\0\0\0\x08", 8);
        icns = withEntry(icns, "icl8", cells(1024, 3));
        icns = withEntry(icns, "ICN#", cells(256, 37));
        icns = withEntry(icns, "ics4", cells(128, 13));
        icns = withEntry(icns, "ics#", cells(64, 5));
        icns = withEntry(icns, "is32", coded(cells(3 * 256, 11)));
        icns = withEntry(icns, "s8mk", cells(256, 17));
        icns = withEntry(icns, "ic04", "ARGB" + coded(argb));
        const QString file = path(QStringLiteral("old.icns"));
        QVERIFY(Fixtures::writeFile(file, icns));
        const QStringList types = listedTypes(file);
        QCOMPARE(types, QStringList({"icl8", "ICN#", "ics4", "ics#", "is32", "s8mk", "ic04"}));
        const auto pictures = [&file] {
            QImageReader reader(file, "icns");
            QList<QImage> read;
            for (int i = 0; i < reader.imageCount(); ++i) {
                if (reader.jumpToImage(i))
                    read << reader.read().convertToFormat(QImage::Format_ARGB32);
            }
            return read;
        };
        const QList<QImage> before = pictures();
        QCOMPARE(before.size(), 5);

        auto document = open(file);
        QVERIFY(document);
        QVERIFY(IconSaveTest::edit(*document, edit));
        QVERIFY(document->save());
        QCOMPARE(listedTypes(file), types);
        const QList<QImage> after = pictures();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i)
            QVERIFY2(after[i] == edited(before[i], edit), qPrintable(types[i]));
        const QByteArray written = entryData(Fixtures::readFile(file), "ic04");
        QVERIFY(written.startsWith("ARGB"));
        const std::optional<QByteArray> channels = IcnsRle::decode(written.constData() + 4, written.size() - 4, 256, 4);
        QVERIFY(channels);
        for (int channel = 0; channel < 4; ++channel) {
            const QImage plane(reinterpret_cast<const uchar *>(argb.constData()) + channel * 256, 16, 16, 16, QImage::Format_Grayscale8);
            const QImage moved(reinterpret_cast<const uchar *>(channels->constData()) + channel * 256, 16, 16, 16, QImage::Format_Grayscale8);
            QCOMPARE(moved, edited(plane, edit));
        }
    }

    // A PNG size encoded anew for the edit names the chunks its own save would carry or name,
    // and its EXIF block, each once.
    void chunksOfPngSizesNamed_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("ICO") << "ico";
        QTest::newRow("ICNS") << "icns";
    }
    void chunksOfPngSizesNamed()
    {
        QFETCH(QString, suffix);
        const auto pngOf = [](int side) {
            const QByteArray png = Fixtures::encoded(Fixtures::patternImage(side, side, QImage::Format_ARGB32), "png");
            const qsizetype data = png.indexOf("IDAT") - 4;
            return png.left(data) + Fixtures::pngChunk("prVt", "mine") + Fixtures::pngChunk("eXIf", "MM\0*\0\0\0\x08\0\0")
                   + png.mid(data);
        };
        QByteArray icon;
        if (suffix == QLatin1String("ico")) {
            const QByteArray first = pngOf(32);
            const QByteArray second = pngOf(16);
            icon = QByteArray("\0\0\1\0\2\0", 6);
            qsizetype at = 6 + 2 * 16;
            for (const QByteArray *data : {&first, &second}) {
                QByteArray entry(16, '\0');
                entry[0] = entry[1] = char(data == &first ? 32 : 16);
                qToLittleEndian<quint16>(1, entry.data() + 4);
                qToLittleEndian<quint16>(32, entry.data() + 6);
                qToLittleEndian<quint32>(quint32(data->size()), entry.data() + 8);
                qToLittleEndian<quint32>(quint32(at), entry.data() + 12);
                icon += entry;
                at += data->size();
            }
            icon += first + second;
        } else {
            icon = withEntry(QByteArray("icns\0\0\0\x08", 8), "ic07", pngOf(128));
        }
        const QString file = path(QStringLiteral("chunks.") + suffix);
        QVERIFY(Fixtures::writeFile(file, icon));
        auto document = open(file);
        QVERIFY(document);
        QVERIFY(IconSaveTest::edit(*document, QStringLiteral("turned right")));
        QVERIFY(document->save());
        QStringList left;
        for (const MetadataShortfall::FilePart &part : document->lastSaveShortfall().partsLeft)
            left << QString::fromLatin1(part.name);
        QCOMPARE(left, (QStringList{"prVt", "eXIf"}));
    }

    // Icons with damaged directories, headers and data through the save: each mutant, an icon,
    // a cursor or an Apple icon with one to four of its fields or bytes changed, is opened,
    // turned and saved over itself. Nothing crashes or hangs (the sanitizers watch), a failed
    // save leaves the file as it was, and a written file shows the turned picture. The suite
    // runs 300 mutants; LUMENO_SAVE_MUTANTS sets how many, LUMENO_SAVE_MUTANTS_SEED which.
    void mutatedIconsSave()
    {
        const int count = qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS") ? qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS") : 300;
        const auto seed = quint32(qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS_SEED"));
        if (!qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS_LOG"))
            QLoggingCategory::setFilterRules(QStringLiteral("lumeno.*=false\nqt.gui.imageio*=false"));
        const auto restoreLogs = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        QList<QPair<QString, QByteArray>> bases;
        const auto addBase = [&](const QString &kind, const QString &suffix, const std::function<QByteArray(QByteArray)> &more = {}) {
            const QString file = path(QStringLiteral("base.") + suffix);
            if (!make(kind, file))
                return false;
            const QByteArray bytes = Fixtures::readFile(file);
            bases.append({suffix, more ? more(bytes) : bytes});
            return true;
        };
        QVERIFY(addBase(QStringLiteral("ico 4-bit 32 16"), QStringLiteral("ico")));
        QVERIFY(addBase(QStringLiteral("cur 32 48"), QStringLiteral("cur")));
        QVERIFY(addBase(QStringLiteral("ico 16 32 48 256"), QStringLiteral("ico")));
        // Run-length coded sizes, a PNG one and a name.
        const QByteArray pngSize = Fixtures::encoded(iconPicture(32, 32), "png");
        QVERIFY(addBase(QStringLiteral("icns 16 32 48 128"), QStringLiteral("icns"), [&](QByteArray icns) {
            return withEntry(withEntry(icns, "ic11", pngSize), "name", "mutant");
        }));
        int unread = 0;
        int saved = 0;
        int refused = 0;
        for (int index = 0; index < count; ++index) {
            const auto &[suffix, base] = bases[index % bases.size()];
            const QByteArray mutant = mutantOf(base, suffix == QLatin1String("icns"), seed, index);
            const QString which = QStringLiteral("mutant %1 of the %2 (seed %3)").arg(index).arg(suffix).arg(seed);
            const QString file = path(QStringLiteral("mutant.") + suffix);
            QVERIFY2(Fixtures::writeFile(file, mutant), qPrintable(which));
            auto document = open(file);
            const std::shared_ptr<const QImage> shown = document ? document->currentImage() : nullptr;
            if (!shown || shown->isNull()) {
                ++unread;
                continue;
            }
            QImage turned = shown->transformed(QTransform().rotate(90));
            QVERIFY2(document->setEditedImage(std::make_unique<QImage>(turned), {Step::Kind::RotateRight, {}}), qPrintable(which));
            if (!document->save()) {
                ++refused;
                QVERIFY2(Fixtures::readFile(file) == mutant, qPrintable(which + QStringLiteral(": a failed save changed the file")));
                continue;
            }
            ++saved;
            const auto reopened = open(file);
            const std::shared_ptr<const QImage> written = reopened ? reopened->currentImage() : nullptr;
            QVERIFY2(written && written->convertToFormat(QImage::Format_ARGB32) == turned.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(which + QStringLiteral(": the saved file does not show the turned picture")));
        }
        qInfo("%d mutants: %d did not open, %d saved, %d refused", count, unread, saved, refused);
        QVERIFY(saved > 0);
        QVERIFY(refused > 0);
    }
};

LUMENO_TEST(IconSaveTest)

#include "iconsavetest.moc"
