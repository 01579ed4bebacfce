#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpegtransform.h"
#include "model/media/mediakinds.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

using Step = EditGeometry::Step;

// What a program printed on its standard output; empty when it failed.
QByteArray outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAllStandardOutput();
}

// The metadata fields exiv2 reads in a file, by key, with their interpreted values.
QMap<QString, QString> fieldsOf(const QString &path)
{
    QMap<QString, QString> fields;
    const QByteArray text = outputOf(QStringLiteral("exiv2"), {QStringLiteral("-PEIXkt"), path});
    for (const QByteArray &line : text.split('\n')) {
        const QString entry = QString::fromUtf8(line).trimmed();
        const int gap = entry.indexOf(QLatin1Char(' '));
        if (gap > 0)
            fields.insert(entry.left(gap), entry.mid(gap).trimmed());
    }
    return fields;
}

QByteArray commentOf(const QString &path)
{
    return outputOf(QStringLiteral("exiv2"), {QStringLiteral("-pc"), path}).trimmed();
}

QByteArray iccOf(const QString &path)
{
    return outputOf(QStringLiteral("exiv2"), {QStringLiteral("-pC"), path});
}

// The fields a fixture is given, as exiv2's modify commands set them.
const QList<QPair<QString, QString>> kFields = {
    {"Exif.Image.Make", "Korvane Test"},
    {"Exif.Image.Model", "Model 7"},
    {"Exif.Photo.DateTimeOriginal", "2021:05:06 07:08:09"},
    {"Exif.GPSInfo.GPSLatitudeRef", "N"},
    {"Exif.GPSInfo.GPSLatitude", "48/1 51/1 30/1"},
    {"Iptc.Application2.Caption", "A harbour at dawn"},
    {"Xmp.dc.title", "A title"},
};
const QByteArray kComment = "Written by the test";

int maxDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])),
                              std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return worst;
}

// The mean difference of the colour values, for pictures encoded with loss.
double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

bool samePixels(const QImage &a, const QImage &b)
{
    return !a.isNull() && maxDifference(a, b) == 0;
}

// A file as a reader decodes it, without turning it by its orientation.
QImage storedPixels(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

struct Edit {
    std::function<QImage *(std::shared_ptr<const QImage>)> operation;
    Step step;
};

Edit editNamed(const QString &name)
{
    if (name == QLatin1String("turn"))
        return {[](auto image) { return ImageTransforms::rotateImage(std::move(image), 90); },
                {Step::Kind::RotateRight, {}}};
    if (name == QLatin1String("turn left"))
        return {[](auto image) { return ImageTransforms::rotateImage(std::move(image), -90); },
                {Step::Kind::RotateLeft, {}}};
    if (name == QLatin1String("flip"))
        return {[](auto image) { return ImageTransforms::flipHorizontal(std::move(image)); },
                {Step::Kind::FlipHorizontal, {}}};
    if (name == QLatin1String("flip vertically"))
        return {[](auto image) { return ImageTransforms::flipVertical(std::move(image)); },
                {Step::Kind::FlipVertical, {}}};
    if (name.startsWith(QLatin1String("crop "))) {
        const QStringList n = name.mid(5).split(QLatin1Char(','));
        const QRect rect(n.value(0).toInt(), n.value(1).toInt(), n.value(2).toInt(), n.value(3).toInt());
        return {[rect](auto image) { return ImageTransforms::cropImage(std::move(image), rect); },
                Step::crop(rect)};
    }
    // "resize": new pixels
    return {[](auto image) {
                return ImageTransforms::scaleShared(std::move(image), QSize(30, 20), FilterBilinear);
            },
            {Step::Kind::Other, {}}};
}

} // namespace

// Saving an edited photograph keeps what its file held besides the pixels, turns and mirrors of
// a JPEG lose nothing, and a save without an edit writes nothing.
class PhotoSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;
    QByteArray m_icc;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::shared_ptr<ImageStatic> open(const QString &name) const
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path(name)));
    }

    // Opened for a box a quarter of its size: only the reduced picture is decoded at first.
    std::shared_ptr<ImageStatic> openReduced(const QString &name, QSize size) const
    {
        auto document = std::dynamic_pointer_cast<ImageStatic>(
            ImageCreator::buildShown(path(name), MediaKinds::fromSettings(), size / 4));
        return document && document->isReduced() ? document : nullptr;
    }

    // A picture of size written by ImageMagick in the format of name's suffix, 4:2:0 for a
    // JPEG at quality, without metadata.
    bool makePicture(const QString &name, QSize size, int quality = 85) const
    {
        const QString base = path(QStringLiteral("base-%1.png").arg(name));
        return Fixtures::patternImage(size.width(), size.height()).save(base)
               && Fixtures::runTool(QStringLiteral("convert"),
                                    {base, QStringLiteral("-depth"), QStringLiteral("8"),
                                     QStringLiteral("-sampling-factor"), QStringLiteral("2x2"),
                                     QStringLiteral("-quality"), QString::number(quality), path(name)})
               && QFile::remove(base);
    }

    // The same, with every field of kFields, orientation 6 (stored sideways), the pixel-size
    // fields, a comment and the colour profile, as far as exiv2 writes them in that format.
    bool makePhoto(const QString &name, QSize storedSize, bool thumbnail = false) const
    {
        if (!makePicture(name, storedSize))
            return false;
        QStringList arguments;
        for (const auto &[key, value] : kFields)
            arguments << QStringLiteral("-M") << QStringLiteral("set %1 %2").arg(key, value);
        arguments << "-M" << "set Exif.Image.Orientation 6" << "-M" << "set Xmp.tiff.Orientation 6"
                  << "-M" << QStringLiteral("set Exif.Photo.PixelXDimension %1").arg(storedSize.width())
                  << "-M" << QStringLiteral("set Exif.Photo.PixelYDimension %1").arg(storedSize.height());
        if (!Fixtures::runTool(QStringLiteral("exiv2"), arguments << path(name)))
            return false;
        // Comments exist in some formats only; exiv2 refuses the others.
        Fixtures::runTool(QStringLiteral("exiv2"), {QStringLiteral("-c"), QString::fromUtf8(kComment), path(name)});
        const QString stem = path(QFileInfo(name).completeBaseName());
        if (!Fixtures::writeFile(stem + QStringLiteral(".icc"), m_icc)
            || !Fixtures::runTool(QStringLiteral("exiv2"), {QStringLiteral("-iC"), path(name)}))
            return false;
        QFile::remove(stem + QStringLiteral(".icc"));
        if (thumbnail) {
            // A landscape thumbnail of the stored picture.
            const QString thumb = stem + QStringLiteral("-thumb.jpg");
            if (!Fixtures::solidImage(80, 60, Qt::green).save(thumb, "jpg")
                || !Fixtures::runTool(QStringLiteral("exiv2"), {QStringLiteral("-it"), path(name)}))
                return false;
            QFile::remove(thumb);
        }
        return true;
    }

    // Which of the fixture fields a file of this format holds once exiv2 has written them.
    QMap<QString, QString> heldFields(const QString &format) const
    {
        const QString name = QStringLiteral("capacity.") + format;
        if (!makePhoto(name, QSize(32, 16)))
            return {};
        const QMap<QString, QString> fields = fieldsOf(path(name));
        QFile::remove(path(name));
        return fields;
    }

private slots:
    void initTestCase()
    {
        m_settings = std::make_unique<ScopedSettings>();
        REQUIRE_TOOL(QStringLiteral("convert"));
        REQUIRE_TOOL(QStringLiteral("exiv2"));
        REQUIRE_TOOL(QStringLiteral("jpegtran"));
        m_icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
        QVERIFY(!m_icc.isEmpty());
    }
    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Every field that went in comes out of the saved file, as far as its format holds it: the
    // orientation says upright, the size fields give the new size, and the colour profile is
    // byte for byte the same.
    void metadataCarried_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("edit");
        const QStringList formats{"jpg", "png", "webp", "tiff"};
        for (const QString &format : formats) {
            for (const char *edit : {"turn", "flip", "crop 8,8,24,16", "resize"})
                QTest::addRow("%s, %s", qPrintable(format), edit) << format << format << edit;
        }
        QTest::newRow("jpg to png, turn") << "jpg" << "png" << "turn";
        QTest::newRow("png to jpg, turn") << "png" << "jpg" << "turn";
        QTest::newRow("tiff to jpg, crop") << "tiff" << "jpg" << "crop 8,8,24,16";
        QTest::newRow("jpg to webp, flip") << "jpg" << "webp" << "flip";
        QTest::newRow("webp to tiff, resize") << "webp" << "tiff" << "resize";
    }
    void metadataCarried()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, edit);
        for (const QString &format : {from, to}) {
            if (!QImageWriter::supportedImageFormats().contains(format.toUtf8()))
                QFAIL(qPrintable(QStringLiteral("no writer for ") + format));
        }
        const QString source = QStringLiteral("photo.") + from;
        QVERIFY(makePhoto(source, QSize(64, 48)));
        const QMap<QString, QString> before = fieldsOf(path(source));
        const QMap<QString, QString> destinationHolds = heldFields(to);
        const bool commentHeld = !commentOf(path(source)).isEmpty()
                                 && (to == from || to == QLatin1String("jpg") || to == QLatin1String("png"));

        auto document = open(source);
        QVERIFY(document);
        // Stored 64 x 48, and turned upright on loading where the reader knows the orientation
        // field. The picture is written as shown, and the field says so.
        const bool turnedOnLoad = document->size() == QSize(48, 64);
        QVERIFY(turnedOnLoad || document->size() == QSize(64, 48));
        QVERIFY(turnedOnLoad || from == QLatin1String("png") || from == QLatin1String("webp"));
        const Edit change = editNamed(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QImage expected = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        const QString dest = to == from ? source : QStringLiteral("saved.") + to;
        QVERIFY(to == from ? document->save() : document->save(path(dest)));

        const QMap<QString, QString> after = fieldsOf(path(dest));
        for (const auto &field : kFields) {
            const QString key = field.first;
            if (!before.contains(key) || !destinationHolds.contains(key))
                continue;
            QVERIFY2(after.value(key) == before.value(key),
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(key, after.value(key), before.value(key))));
        }
        QVERIFY(before.contains("Exif.Image.Make"));
        QVERIFY(after.contains("Exif.Image.Make"));
        for (const char *key : {"Exif.Image.Orientation", "Xmp.tiff.Orientation"}) {
            if (before.contains(key) && destinationHolds.contains(key))
                QCOMPARE(after.value(key), QStringLiteral("top, left"));
        }
        QCOMPARE(after.value("Exif.Photo.PixelXDimension"), QString::number(expected.width()));
        QCOMPARE(after.value("Exif.Photo.PixelYDimension"), QString::number(expected.height()));
        // Nothing of the source file's layout is copied in.
        QVERIFY(!after.contains("Exif.Image.XMLPacket") || to == QLatin1String("tiff"));
        QVERIFY(!after.contains("Exif.Image.StripOffsets") || to == QLatin1String("tiff"));
        if (commentHeld)
            QCOMPARE(commentOf(path(dest)), kComment);
        QVERIFY2(iccOf(path(dest)) == m_icc, outputOf("exiv2", {"-pS", path(dest)}).constData());

        // The file shows the edited picture upright, whatever reads it.
        QImageReader reader(path(dest));
        reader.setAutoTransform(true);
        const QImage written = reader.read();
        QCOMPARE(written.size(), expected.size());
        QVERIFY2(meanDifference(written, expected) <= 6, qPrintable(QString::number(meanDifference(written, expected))));
        if (to == from) {
            QVERIFY(!document->isEdited());
            QCOMPARE(document->size(), expected.size());
        }
    }

    // An EXIF thumbnail is made again from the saved picture: a turned photo has a turned one.
    void thumbnailFollowsThePicture()
    {
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48), true));
        QVERIFY(fieldsOf(path("photo.jpg")).contains("Exif.Thumbnail.JPEGInterchangeFormat"));
        auto document = open("photo.jpg");
        const Edit change = editNamed("crop 0,0,48,16");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        QVERIFY(QDir().mkpath(path("thumbs")));
        // exiv2 reports a failure even where it writes the thumbnail: the file tells.
        Fixtures::runTool("exiv2", {"-et", "-l", path("thumbs"), path("photo.jpg")});
        const QImage thumbnail(path("thumbs/photo-thumb.jpg"));
        QVERIFY(!thumbnail.isNull());
        // 48 x 16: three times as wide as high, and no longer the green square of the source.
        QVERIFY2(qAbs(thumbnail.width() - 3 * thumbnail.height()) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(thumbnail.width()).arg(thumbnail.height())));
        QVERIFY(meanDifference(thumbnail.scaled(48, 16), *document->currentImage()) < 12);
    }

    // A JPEG turned four times, saved each time, is the same picture, pixel for pixel.
    void fourTurnsLoseNothing()
    {
        QVERIFY(makePicture("photo.jpg", QSize(64, 48)));
        const QImage original = storedPixels(path("photo.jpg"));
        for (int turn = 0; turn < 4; ++turn) {
            auto document = open("photo.jpg");
            const Edit change = editNamed("turn");
            QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                             change.step));
            QVERIFY(document->save());
            QCOMPARE(QImageReader(path("photo.jpg")).size(), turn % 2 ? QSize(64, 48) : QSize(48, 64));
        }
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), original));
    }

    // A turn or mirror is jpegtran's, pixel for pixel; where the picture is not a whole number of
    // blocks the moved edge's partial blocks are trimmed, and the document shows what was written.
    void turnsMatchJpegtran_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("peer");
        QTest::newRow("turn") << "turn" << QSize(64, 48) << QStringList{"-rotate", "90"};
        QTest::newRow("turn left") << "turn left" << QSize(64, 48) << QStringList{"-rotate", "270"};
        QTest::newRow("flip") << "flip" << QSize(64, 48) << QStringList{"-flip", "horizontal"};
        QTest::newRow("flip vertically") << "flip vertically" << QSize(64, 48) << QStringList{"-flip", "vertical"};
        QTest::newRow("turn, turn") << "turn;turn" << QSize(64, 48) << QStringList{"-rotate", "180"};
        QTest::newRow("flip, turn") << "flip;turn" << QSize(64, 48) << QStringList{"-transverse"};
        QTest::newRow("odd size, turn") << "turn" << QSize(67, 45) << QStringList{"-rotate", "90", "-trim"};
        QTest::newRow("odd size, flip") << "flip" << QSize(67, 45) << QStringList{"-flip", "horizontal", "-trim"};
        QTest::newRow("odd size, turn left") << "turn left" << QSize(67, 45) << QStringList{"-rotate", "270", "-trim"};
        QTest::newRow("crop on blocks") << "crop 16,16,40,20" << QSize(64, 48)
                                        << QStringList{"-crop", "40x20+16+16"};
        QTest::newRow("turn, crop on blocks") << "turn;crop 16,0,20,40" << QSize(64, 48)
                                              << QStringList{"-rotate", "90", "-crop", "20x40+16+0"};
    }
    void turnsMatchJpegtran()
    {
        QFETCH(QString, edits);
        QFETCH(QSize, size);
        QFETCH(QStringList, peer);
        QVERIFY(makePicture("photo.jpg", size));
        QVERIFY(Fixtures::runTool("jpegtran", peer << "-outfile" << path("peer.jpg") << path("photo.jpg")));
        auto document = open("photo.jpg");
        for (const QString &name : edits.split(QLatin1Char(';'))) {
            const Edit change = editNamed(name);
            QVERIFY(document->setEditedImage(
                std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step));
        }
        QVERIFY(document->save());
        const QImage ours = storedPixels(path("photo.jpg"));
        const QImage theirs = storedPixels(path("peer.jpg"));
        QCOMPARE(ours.size(), theirs.size());
        QVERIFY(samePixels(ours, theirs));
        // The picture in memory is what the file holds, as a fresh decoding would show it (up to
        // the colour's smoothing at a cut edge).
        QCOMPARE(document->size(), ours.size());
        QVERIFY(meanDifference(*document->currentImage(), ours) <= 1.5);
    }

    // A photo stored sideways (orientation 6: turn clockwise to show) and turned clockwise once
    // more: the saved file holds the stored blocks turned half way round, and says it is upright.
    // A document shown reduced at first is turned and saved from its full picture all the same.
    void orientationIsFoldedIntoTheTurn_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("opened whole") << false;
        QTest::newRow("opened reduced") << true;
    }
    void orientationIsFoldedIntoTheTurn()
    {
        QFETCH(bool, reduced);
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::runTool("jpegtran", {"-rotate", "180", "-outfile", path("peer.jpg"), path("photo.jpg")}));
        auto document = reduced ? openReduced("photo.jpg", QSize(48, 64)) : open("photo.jpg");
        QVERIFY(document);
        const Edit change = editNamed("turn");
        QVERIFY(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())),
                                         change.step));
        QVERIFY(document->save());
        QVERIFY(samePixels(storedPixels(path("photo.jpg")), storedPixels(path("peer.jpg"))));
        QCOMPARE(fieldsOf(path("photo.jpg")).value("Exif.Image.Orientation"), QStringLiteral("top, left"));
        QCOMPARE(fieldsOf(path("photo.jpg")).value("Exif.Image.Make"), QStringLiteral("Korvane Test"));
    }

    // A crop off the blocks, or a rescale, is encoded again: a crop at the file's own quality.
    void reencodedCropKeepsTheQuality_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("quality");
        QTest::newRow("crop off the blocks") << "crop 3,5,40,20" << 70;
        QTest::newRow("resize") << "resize" << 95;
    }
    void reencodedCropKeepsTheQuality()
    {
        QFETCH(QString, edit);
        QFETCH(int, quality);
        QVERIFY(makePicture("photo.jpg", QSize(64, 48), 70));
        const auto layout = JpegTransform::inspect(Fixtures::readFile(path("photo.jpg")));
        QVERIFY(layout);
        QCOMPARE(layout->quality, 70);
        auto document = open("photo.jpg");
        const Edit change = editNamed(edit);
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QImage expected = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        QVERIFY(document->save());
        const auto written = JpegTransform::inspect(Fixtures::readFile(path("photo.jpg")));
        QVERIFY(written);
        QCOMPARE(written->size, expected.size());
        QCOMPARE(written->quality, quality);
    }

    // Nothing to save: the file keeps its bytes, its inode and its times. Saved under another
    // name in its own format, it is copied byte for byte, also while only the reduced picture
    // is there.
    void saveWithoutEditWritesNothing_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("opened whole") << false;
        QTest::newRow("opened reduced") << true;
    }
    void saveWithoutEditWritesNothing()
    {
        QFETCH(bool, reduced);
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48)));
        const QByteArray bytes = Fixtures::readFile(path("photo.jpg"));
        struct stat before {};
        QCOMPARE(stat(QFile::encodeName(path("photo.jpg")).constData(), &before), 0);
        auto document = reduced ? openReduced("photo.jpg", QSize(48, 64)) : open("photo.jpg");
        QVERIFY(document);
        QVERIFY(document->save());
        QVERIFY(document->save(path("./photo.jpg")));
        struct stat after {};
        QCOMPARE(stat(QFile::encodeName(path("photo.jpg")).constData(), &after), 0);
        QCOMPARE(Fixtures::readFile(path("photo.jpg")), bytes);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
        QCOMPARE(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);

        QVERIFY(document->save(path("copy.jpg")));
        QVERIFY(document->save(path("copy.JPEG")));
        QCOMPARE(Fixtures::readFile(path("copy.jpg")), bytes);
        QCOMPARE(Fixtures::readFile(path("copy.JPEG")), bytes);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"copy.JPEG", "copy.jpg", "photo.jpg"}));
    }

    // A file replaced after it was read is not taken for the picture's source: the edit is
    // encoded from memory, and nothing of the other file (its pixels, its metadata) gets in.
    void replacedSourceIsNotUsed()
    {
        QVERIFY(makePhoto("photo.jpg", QSize(64, 48)));
        auto document = open("photo.jpg");
        QVERIFY(makePicture("other.jpg", QSize(64, 48)));
        QVERIFY(Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Someone Else", path("other.jpg")}));
        QVERIFY(QFile::remove(path("photo.jpg")));
        QVERIFY(QFile::rename(path("other.jpg"), path("photo.jpg")));
        const Edit change = editNamed("turn");
        std::unique_ptr<QImage> edited(change.operation(document->currentImage()));
        const QImage expected = *edited;
        QVERIFY(document->setEditedImage(std::move(edited), change.step));
        QVERIFY(document->save());
        QVERIFY(!fieldsOf(path("photo.jpg")).contains("Exif.Image.Make"));
        QImageReader reader(path("photo.jpg"));
        QVERIFY(meanDifference(reader.read(), expected) <= 6);
    }
};

LUMENO_TEST(PhotoSaveTest)
#include "photosavetest.moc"
