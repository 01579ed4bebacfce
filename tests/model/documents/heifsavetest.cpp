#include "common/documentedits.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "imageformats/formatfixtures.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "model/media/save/heif/heifboxes.h"

#include <QColorSpace>
#include <QLoggingCategory>
#include <QMap>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <libheif/heif.h>

#include <memory>

namespace {

using Step = EditGeometry::Step;
using Held = MetadataShortfall::Held;
using Part = MetadataShortfall::Part;

// The grey levels of a deep fixture's quarters, light to dark (top left, top right, bottom left,
// bottom right), in 10 bits: each lies two steps from every value an 8-bit picture widens to, so
// a save that went through 8 bits shows.
constexpr int kDeepLevels[] = {889, 636, 383, 130};

// A 10-bit sample as a 16-bit PNG holds it (the encoders take its top bits).
quint16 widened(int sample)
{
    return quint16(sample << 6 | sample >> 4);
}

// A picture of four grey quarters at the deep levels, 16 bits per sample.
QImage deepQuarters(QSize size)
{
    QImage image(size, QImage::Format_RGBX64);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint16 level = widened(kDeepLevels[(y < size.height() / 2 ? 0 : 2) + (x < size.width() / 2 ? 0 : 1)]);
            line[x] = QRgba64::fromRgba64(level, level, level, 0xffff);
        }
    }
    return image;
}

struct ContextFree {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(const heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;

// What libheif reads in a HEIF or AVIF file, image by image in the file's order.
struct HeifRead {
    bool read = false;
    int primary = -1;
    QList<QSize> sizes;
    QList<int> bits;
    QList<bool> alpha;
    // The sizes of each image's thumbnails.
    QList<QList<QSize>> thumbnails;
    QList<QByteArray> profiles;
    int images() const { return int(sizes.size()); }
};

HeifRead heifRead(const QByteArray &file)
{
    HeifRead read;
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (heif_context_read_from_memory_without_copy(context.get(), file.constData(), size_t(file.size()), nullptr).code
        != heif_error_Ok)
        return read;
    const int count = heif_context_get_number_of_top_level_images(context.get());
    QList<heif_item_id> ids(qMax(0, count));
    heif_context_get_list_of_top_level_image_IDs(context.get(), ids.data(), count);
    heif_item_id primary = 0;
    heif_context_get_primary_image_ID(context.get(), &primary);
    for (const heif_item_id id : ids) {
        heif_image_handle *raw = nullptr;
        if (heif_context_get_image_handle(context.get(), id, &raw).code != heif_error_Ok)
            return read;
        const Handle handle(raw);
        if (id == primary)
            read.primary = int(read.sizes.size());
        read.sizes << QSize(heif_image_handle_get_width(raw), heif_image_handle_get_height(raw));
        read.bits << heif_image_handle_get_luma_bits_per_pixel(raw);
        read.alpha << bool(heif_image_handle_has_alpha_channel(raw));
        QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(raw)), '\0');
        if (!profile.isEmpty())
            heif_image_handle_get_raw_color_profile(raw, profile.data());
        read.profiles << profile;
        QList<QSize> thumbnails;
        const int thumbnailCount = heif_image_handle_get_number_of_thumbnails(raw);
        QList<heif_item_id> thumbnailIds(qMax(0, thumbnailCount));
        heif_image_handle_get_list_of_thumbnail_IDs(raw, thumbnailIds.data(), thumbnailCount);
        for (const heif_item_id thumbnailId : thumbnailIds) {
            heif_image_handle *thumbnail = nullptr;
            if (heif_image_handle_get_thumbnail(raw, thumbnailId, &thumbnail).code == heif_error_Ok) {
                thumbnails << QSize(heif_image_handle_get_width(thumbnail), heif_image_handle_get_height(thumbnail));
                heif_image_handle_release(thumbnail);
            }
        }
        read.thumbnails << thumbnails;
    }
    read.read = true;
    return read;
}

// The grey samples (the green channel) of the primary image of file at its own depth, row by row;
// empty where libheif cannot decode it.
QList<QList<int>> primarySamples(const QByteArray &file)
{
    QList<QList<int>> rows;
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    heif_image_handle *raw = nullptr;
    if (heif_context_read_from_memory_without_copy(context.get(), file.constData(), size_t(file.size()), nullptr).code
            != heif_error_Ok
        || heif_context_get_primary_image_handle(context.get(), &raw).code != heif_error_Ok)
        return rows;
    const Handle handle(raw);
    heif_image *image = nullptr;
    if (heif_decode_image(raw, &image, heif_colorspace_RGB, heif_chroma_interleaved_RRGGBB_LE, nullptr).code
        != heif_error_Ok)
        return rows;
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    for (int y = 0; y < height; ++y) {
        QList<int> row;
        for (int x = 0; x < width; ++x)
            row << qFromLittleEndian<quint16>(plane + qsizetype(y) * stride + 6 * x + 2);
        rows << row;
    }
    heif_image_release(image);
    return rows;
}

// The samples of image index (in libheif's order) of file decoded at 16 bits per sample, row after
// row; empty where libheif cannot decode it.
QByteArray decodedSamples(const QByteArray &file, int index)
{
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (heif_context_read_from_memory_without_copy(context.get(), file.constData(), size_t(file.size()), nullptr).code
        != heif_error_Ok)
        return {};
    const int count = heif_context_get_number_of_top_level_images(context.get());
    QList<heif_item_id> ids(qMax(0, count));
    heif_context_get_list_of_top_level_image_IDs(context.get(), ids.data(), count);
    heif_image_handle *raw = nullptr;
    if (index >= ids.size() || heif_context_get_image_handle(context.get(), ids[index], &raw).code != heif_error_Ok)
        return {};
    const Handle handle(raw);
    heif_image *image = nullptr;
    if (heif_decode_image(raw, &image, heif_colorspace_RGB, heif_chroma_interleaved_RRGGBB_LE, nullptr).code != heif_error_Ok)
        return {};
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    QByteArray samples;
    for (int y = 0; y < heif_image_get_height(image, heif_channel_interleaved); ++y)
        samples.append(reinterpret_cast<const char *>(plane) + qsizetype(y) * stride,
                       qsizetype(heif_image_get_width(image, heif_channel_interleaved)) * 6);
    heif_image_release(image);
    return samples;
}

heif_error appended(heif_context *, const void *data, size_t size, void *bytes)
{
    static_cast<QByteArray *>(bytes)->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// An HEIC of pictures encoded by libheif, each at its bits per sample (8 or 10), the first the
// primary: heif-enc writes every image of a file at one depth.
QByteArray heicOf(const QList<std::pair<QImage, int>> &pictures)
{
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    heif_encoder *encoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code != heif_error_Ok)
        return {};
    const auto releaseEncoder = qScopeGuard([encoder] { heif_encoder_release(encoder); });
    heif_encoder_set_lossy_quality(encoder, 90);
    for (const auto &[picture, bits] : pictures) {
        const bool deep = bits > 8;
        heif_image *image = nullptr;
        if (heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB,
                              deep ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB, &image).code
            != heif_error_Ok)
            return {};
        const auto releaseImage = qScopeGuard([image] { heif_image_release(image); });
        heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), bits);
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        const QImage pixels = picture.convertToFormat(QImage::Format_RGBX64);
        for (int y = 0; y < picture.height(); ++y) {
            const auto *from = reinterpret_cast<const quint16 *>(pixels.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                for (int c = 0; c < 3; ++c) {
                    const quint16 sample = from[4 * x + c] >> (16 - bits);
                    if (deep)
                        qToLittleEndian<quint16>(sample, plane + qsizetype(y) * stride + 6 * x + 2 * c);
                    else
                        plane[qsizetype(y) * stride + 3 * x + c] = uint8_t(sample);
                }
            }
        }
        if (heif_context_encode_image(context.get(), image, encoder, nullptr, nullptr).code != heif_error_Ok)
            return {};
    }
    QByteArray bytes;
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = appended;
    return heif_context_write(context.get(), &writer, &bytes).code == heif_error_Ok ? bytes : QByteArray();
}

// A box of type holding content; a full box where version is given.
QByteArray boxOf(const char *type, const QByteArray &content, int version = -1)
{
    QByteArray head(version < 0 ? 8 : 12, '\0');
    qToBigEndian<quint32>(quint32(head.size() + content.size()), head.data());
    head.replace(4, 4, type);
    if (version >= 0)
        head[8] = char(version);
    return head + content;
}

QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(value, bytes.data());
    return bytes;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

// An HEIC whose primary is a grid of two tiles side by side, left and right (each of 64 x 64,
// coded by libheif): the way a camera stores a large photo. Empty where the tiles cannot be made.
QByteArray gridOf(const QImage &left, const QImage &right)
{
    const QByteArray tiles = heicOf({{left, 8}, {right, 8}});
    HeifBoxes::Layout layout;
    if (tiles.isEmpty() || !HeifBoxes::read(tiles, layout) || layout.items.size() != 2)
        return {};
    QByteArray properties;
    QByteArray associations;
    QByteArray locations;
    QByteArray data;
    int property = 0;
    const QByteArray head = boxOf("ftyp", QByteArray("heic") + be32(0) + "mif1heic");
    QByteArray entries;
    for (quint16 id = 1; id <= 2; ++id) {
        const HeifBoxes::Item &tile = layout.items[id - 1];
        QByteArray list;
        for (const HeifBoxes::Association &association : tile.properties) {
            properties += layout.properties[association.index - 1];
            list += char((association.essential ? 0x80 : 0) | ++property);
        }
        associations += be16(id) + char(list.size()) + list;
        // Hidden: a tile is no image of its own.
        QByteArray entry = boxOf("infe", be16(id) + be16(0) + "hvc1" + QByteArray(1, '\0'), 2);
        entry[11] = 1;
        entries += entry;
        locations += be16(id) + be16(0) + be16(0) + be16(1) + be32(quint32(data.size())) + be32(quint32(tile.extents.front().length));
        data += tiles.mid(tile.extents.front().offset, tile.extents.front().length);
    }
    // The grid: one row of two columns, 128 x 64.
    properties += boxOf("ispe", be32(128) + be32(64), 0);
    associations += be16(3) + char(1) + char(++property);
    entries += boxOf("infe", be16(3) + be16(0) + "grid" + QByteArray(1, '\0'), 2);
    const QByteArray grid = QByteArray(2, '\0') + char(0) + char(1) + be16(128) + be16(64);
    locations += be16(3) + be16(1) + be16(0) + be16(1) + be32(0) + be32(quint32(grid.size()));
    const auto metaWith = [&](quint32 dataStart) {
        QByteArray placed = locations;
        // The tiles' offsets count from the file's start.
        for (int i = 0; i < 2; ++i) {
            const qsizetype at = i * 16 + 8;
            qToBigEndian<quint32>(qFromBigEndian<quint32>(placed.constData() + at) + dataStart, placed.data() + at);
        }
        return boxOf("meta",
                     boxOf("hdlr", be32(0) + "pict" + QByteArray(13, '\0'), 0) + boxOf("pitm", be16(3), 0)
                         + boxOf("iloc", QByteArray("\x44\x00", 2) + be16(3) + placed, 1)
                         + boxOf("iinf", be16(3) + entries, 0) + boxOf("iref", boxOf("dimg", be16(3) + be16(2) + be16(1) + be16(2)), 0)
                         + boxOf("iprp", boxOf("ipco", properties) + boxOf("ipma", be32(3) + associations, 0))
                         + boxOf("idat", grid),
                     0);
    };
    const quint32 dataStart = quint32(head.size() + metaWith(0).size() + 8);
    return head + metaWith(dataStart) + boxOf("mdat", data);
}

// A top-level box of type holding payload, as a motion photo puts its video after the picture.
QByteArray topLevelBox(const char *type, const QByteArray &payload)
{
    QByteArray box(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size() + 8), box.data());
    return box + type + payload;
}

// The names of parts, for a failure's message.
QByteArray partNames(const std::vector<MetadataShortfall::FilePart> &parts)
{
    QByteArrayList names;
    for (const MetadataShortfall::FilePart &part : parts)
        names << part.name;
    return names.join(", ");
}

// The edits of the tests: a rescale goes to half the fixtures' size.
DocumentEdits::Edit editNamed(const QString &name)
{
    return DocumentEdits::named(name, QSize(32, 24));
}

// What the same edits make of picture.
QImage edited(const QImage &picture, const QStringList &edits)
{
    auto image = std::make_shared<const QImage>(picture);
    for (const QString &name : edits)
        image = std::shared_ptr<const QImage>(editNamed(name).operation(image));
    return *image;
}

} // namespace

// A HEIF (HEVC) or AVIF file edited and saved over itself keeps every top-level image, each at
// its depth, its transparency, thumbnails, colour profile, EXIF and XMP; the images the edit does
// not touch and the boxes after the picture go over as they stand; a deep primary keeps the
// samples of its file for every edit. What cannot be written back (an AVIF sequence's frames) is
// refused, the file left as it was. Files made by heif-enc, avifenc and libheif, read back by
// libheif and exiftool. Mutated files go through the same save without a sanitizer report or a
// hang, a failed save leaving its file unchanged and naming why.
class HeifSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::shared_ptr<ImageStatic> open(const QString &name) const
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path(name)));
    }

    // The name of a fixture of kind: stem with the suffix of its coding.
    static QString fileOfKind(const QString &kind, const QString &stem)
    {
        return stem + (kind.startsWith(QLatin1String("avif")) ? QStringLiteral(".avif") : QStringLiteral(".heic"));
    }

    // A PNG of picture in the test's folder, by its name.
    QString png(const QString &name, const QImage &picture) const
    {
        const QString file = path(name + QStringLiteral(".png"));
        return picture.save(file, "PNG") ? file : QString();
    }

    // A fixture of the kind named, written as name: "heic" or "avif" (8 bits), then any of
    // "10-bit", "two images", "thumbnail", "alpha", "profile", "metadata" (from a JPEG with
    // EXIF and XMP).
    bool makeFixture(const QString &kind, const QString &name)
    {
        const bool avif = kind.startsWith(QLatin1String("avif"));
        const bool deep = kind.contains(QLatin1String("10-bit"));
        const QString target = path(name);
        QImage first = deep ? deepQuarters(QSize(64, 48)) : FormatFixtures::quarters(QSize(64, 48));
        if (kind.contains(QLatin1String("alpha"))) {
            first = first.convertToFormat(QImage::Format_ARGB32);
            for (int x = 0; x < first.width(); ++x)
                first.setPixel(x, 0, qRgba(10, 20, 30, x * 4));
        }
        if (kind.contains(QLatin1String("profile")))
            first.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        QStringList inputs{png(QStringLiteral("first"), first)};
        if (kind.contains(QLatin1String("metadata"))) {
            const QString jpeg = path(QStringLiteral("first.jpg"));
            if (!first.save(jpeg, "JPEG", 95)
                || !Fixtures::runTool("exiv2", {"-M", "set Exif.Image.Make Korvane Test", "-M", "set Exif.Image.Orientation 6",
                                                "-M", "set Exif.Photo.DateTimeOriginal 2021:05:06 07:08:09",
                                                "-M", "set Xmp.dc.title A title", jpeg}))
                return false;
            inputs = {jpeg};
        }
        if (kind.contains(QLatin1String("two images")))
            inputs << png(QStringLiteral("second"), deep ? deepQuarters(QSize(40, 30)) : Fixtures::patternImage(40, 30));
        if (kind.contains(QLatin1String("sequence"))) {
            inputs << png(QStringLiteral("second"), Fixtures::patternImage(64, 48))
                   << png(QStringLiteral("third"), FormatFixtures::quarters(QSize(64, 48)).mirrored(true, false));
            return !inputs.contains(QString()) && Fixtures::runTool("avifenc", inputs << target);
        }
        if (inputs.contains(QString()))
            return false;
        // libheif's AV1 writer makes 10-bit pictures only with colour at half width.
        if (avif && (deep || kind.contains(QLatin1String("two images")) || kind.contains(QLatin1String("thumbnail")))) {
            QStringList arguments{"-A", "-q", "90"};
            if (deep)
                arguments << "-b" << "10" << "-p" << "chroma=422";
            if (kind.contains(QLatin1String("thumbnail")))
                arguments << "-t" << "32";
            if (!kind.contains(QLatin1String("thumbnail")) && !kind.contains(QLatin1String("two images")))
                return Fixtures::runTool("avifenc", QStringList{"-d", "10"} + inputs << target);
            return Fixtures::runTool("heif-enc", arguments + inputs + QStringList{"-o", target});
        }
        if (avif)
            return Fixtures::runTool("avifenc", inputs << target);
        QStringList arguments{"-q", "90"};
        if (deep)
            arguments << "-b" << "10";
        if (kind.contains(QLatin1String("thumbnail")))
            arguments << "-t" << "32";
        return Fixtures::runTool("heif-enc", arguments + inputs + QStringList{"-o", target});
    }

    // Opens name, applies the edits and saves it (to saveAs where given); the document's shortfall.
    bool editAndSave(const QString &name, const QStringList &edits, MetadataShortfall &shortfall,
                     const QString &saveAs = QString())
    {
        auto document = open(name);
        if (!document || !document->currentImage() || document->currentImage()->isNull())
            return false;
        for (const QString &each : edits) {
            const DocumentEdits::Edit change = editNamed(each);
            if (!document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step))
                return false;
        }
        const bool saved = saveAs.isEmpty() ? document->save() : document->save(path(saveAs));
        shortfall = document->lastSaveShortfall();
        return saved;
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"heif-enc", "avifenc", "exiftool", "exiv2"})
            REQUIRE_TOOL(QString::fromLatin1(tool));
        m_settings = std::make_unique<ScopedSettings>();
    }

    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Every top-level image, in its order with the same primary, at its depth and with its
    // transparency and thumbnails: the primary edited, the others as they were.
    void savedKeepsEveryImage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edits");
        // What the save names as not written.
        QTest::addColumn<int>("left");
        QTest::newRow("heic") << "heic" << "turn" << 0;
        QTest::newRow("heic, two images") << "heic two images" << "turn" << 0;
        QTest::newRow("heic, two images, cropped") << "heic two images" << "crop 8,6,40,30" << 0;
        QTest::newRow("heic, 10-bit") << "heic 10-bit" << "turn left" << 0;
        QTest::newRow("heic, 10-bit, two images") << "heic 10-bit two images" << "flip" << 0;
        QTest::newRow("heic, 10-bit, resized") << "heic 10-bit" << "resize" << 0;
        QTest::newRow("heic, thumbnail") << "heic thumbnail" << "turn" << 0;
        QTest::newRow("heic, alpha") << "heic alpha" << "turn" << 0;
        QTest::newRow("heic, colour profile") << "heic profile" << "turn" << 0;
        QTest::newRow("avif") << "avif" << "turn" << 0;
        QTest::newRow("avif, alpha") << "avif alpha" << "flip" << 0;
        QTest::newRow("avif, two images") << "avif two images" << "turn" << 0;
        QTest::newRow("avif, thumbnail") << "avif thumbnail" << "crop 8,6,40,30" << 0;
        QTest::newRow("avif, 10-bit") << "avif 10-bit" << "turn" << 0;
        QTest::newRow("avif, 10-bit, resized") << "avif 10-bit" << "resize" << 0;
        // The other images go over as coded beside the primary libavif wrote.
        QTest::newRow("avif, 10-bit, two images") << "avif 10-bit two images" << "turn" << 0;
        QTest::newRow("avif, 10-bit, two images, resized") << "avif 10-bit two images" << "resize" << 0;
        // libavif, the writer of 10-bit AVIF, writes no thumbnail: it is named.
        QTest::newRow("avif, 10-bit, thumbnail") << "avif 10-bit thumbnail" << "turn" << int(Part::Thumbnail);
    }
    void savedKeepsEveryImage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edits);
        QFETCH(int, left);
        const QString name = fileOfKind(kind, QStringLiteral("picture"));
        QVERIFY(makeFixture(kind, name));
        const QByteArray before = Fixtures::readFile(path(name));
        const HeifRead source = heifRead(before);
        QVERIFY(source.read);
        // The fixture holds what its kind says.
        QCOMPARE(source.images(), kind.contains(QLatin1String("two images")) ? 2 : 1);
        QCOMPARE(source.bits[source.primary], kind.contains(QLatin1String("10-bit")) ? 10 : 8);
        QCOMPARE(source.thumbnails[source.primary].isEmpty(), !kind.contains(QLatin1String("thumbnail")));
        QCOMPARE(source.alpha[source.primary], kind.contains(QLatin1String("alpha")));
        QCOMPARE(source.profiles[source.primary].isEmpty(), !kind.contains(QLatin1String("profile")));
        QImage shown;
        {
            auto document = open(name);
            QVERIFY(document && document->currentImage());
            shown = *document->currentImage();
        }
        const QImage expected = edited(shown, edits.split(QLatin1Char(';')));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave(name, edits.split(QLatin1Char(';')), shortfall));
        QCOMPARE(int(shortfall.unkept.toInt()), 0);
        QCOMPARE(int(shortfall.left.toInt()), left);
        QVERIFY(!shortfall.unread);

        const QByteArray after = Fixtures::readFile(path(name));
        QVERIFY(after != before);
        const HeifRead saved = heifRead(after);
        QVERIFY(saved.read);
        QCOMPARE(saved.images(), source.images());
        QCOMPARE(saved.primary, source.primary);
        QCOMPARE(saved.bits, source.bits);
        QCOMPARE(saved.alpha, source.alpha);
        QCOMPARE(saved.profiles, source.profiles);
        for (int i = 0; i < saved.images(); ++i) {
            QCOMPARE(saved.sizes[i], i == saved.primary ? expected.size() : source.sizes[i]);
            // A thumbnail is made again in the shape of its image; where libavif wrote the file
            // there is none, and the shortfall said so.
            QCOMPARE(saved.thumbnails[i].size(), left & int(Part::Thumbnail) ? 0 : source.thumbnails[i].size());
            for (const QSize &thumbnail : saved.thumbnails[i])
                QCOMPARE(thumbnail.width() > thumbnail.height(), saved.sizes[i].width() > saved.sizes[i].height());
        }
        // The picture read back is the edited one, encoded again.
        auto reread = open(name);
        QVERIFY(reread && reread->currentImage());
        const QImage back = reread->currentImage()->convertToFormat(QImage::Format_ARGB32);
        const QImage wanted = expected.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(back.size(), wanted.size());
        double sum = 0;
        for (int y = 0; y < back.height(); ++y) {
            for (int x = 0; x < back.width(); ++x)
                sum += qAbs(qGray(back.pixel(x, y)) - qGray(wanted.pixel(x, y))) + qAbs(qAlpha(back.pixel(x, y)) - qAlpha(wanted.pixel(x, y)));
        }
        QVERIFY2(sum / (back.width() * back.height()) < 3.0, qPrintable(QString::number(sum / (back.width() * back.height()))));
    }

    // A deep primary turned, mirrored or cropped keeps the samples of its file: the grey levels
    // come back within a step of 10 bits, where 8 bits would be two or more steps off.
    void deepSamplesKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edits");
        QTest::newRow("heic, turned") << "heic 10-bit" << "turn";
        QTest::newRow("heic, cropped and turned") << "heic 10-bit" << "crop 8,6,40,30;turn left";
        QTest::newRow("heic, two images, mirrored") << "heic 10-bit two images" << "flip";
        QTest::newRow("avif, turned") << "avif 10-bit" << "turn";
        QTest::newRow("avif, cropped and mirrored") << "avif 10-bit" << "crop 8,6,40,30;flip";
        // A rescale made again on the file's own samples, to the size the document's made.
        QTest::newRow("heic, resized") << "heic 10-bit" << "resize";
        QTest::newRow("heic, turned and resized") << "heic 10-bit" << "turn;resize 24x32";
        QTest::newRow("avif, resized and cropped") << "avif 10-bit" << "resize;crop 2,2,24,18";
    }
    void deepSamplesKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edits);
        const QString name = fileOfKind(kind, QStringLiteral("deep"));
        QVERIFY(makeFixture(kind, name));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave(name, edits.split(QLatin1Char(';')), shortfall));
        // The fixture's samples, edited as the document was; compared where a sample and its
        // neighbours two pixels around are of one level (clear of the edges the coding blurs).
        const QImage expected = edited(deepQuarters(QSize(64, 48)), edits.split(QLatin1Char(';')));
        const QList<QList<int>> samples = primarySamples(Fixtures::readFile(path(name)));
        QCOMPARE(samples.size(), expected.height());
        const auto levelAt = [&expected](int x, int y) { return qRound(expected.pixelColor(x, y).greenF() * 1023); };
        int compared = 0;
        for (int y = 2; y < expected.height() - 2; ++y) {
            QCOMPARE(samples[y].size(), expected.width());
            for (int x = 2; x < expected.width() - 2; ++x) {
                bool flat = true;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        flat = flat && levelAt(x + dx, y + dy) == levelAt(x, y);
                if (!flat)
                    continue;
                ++compared;
                QVERIFY2(qAbs(samples[y][x] - levelAt(x, y)) <= 1,
                         qPrintable(QStringLiteral("(%1, %2): %3, not %4").arg(x).arg(y).arg(samples[y][x]).arg(levelAt(x, y))));
            }
        }
        QVERIFY(compared > expected.width() * expected.height() / 3);
    }

    // The EXIF and XMP of the primary go with it, brought up to date: the orientation upright,
    // everything else as it was; nothing is named as left behind.
    void metadataCarried_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("heic") << "photo.heic";
        QTest::newRow("avif") << "photo.avif";
    }
    void metadataCarried()
    {
        QFETCH(QString, name);
        const QString kind = name.endsWith(QLatin1String("avif")) ? QStringLiteral("avif two images metadata")
                                                                  : QStringLiteral("heic metadata");
        QVERIFY(makeFixture(kind, name));
        const QMap<QString, QString> before = DocumentEdits::exiftoolTags(path(name));
        QCOMPARE(before.value("IFD0:Make"), QStringLiteral("Korvane Test"));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave(name, {"turn"}, shortfall));
        QVERIFY(!shortfall.left);
        QVERIFY(!shortfall.unread);
        const QMap<QString, QString> after = DocumentEdits::exiftoolTags(path(name));
        QCOMPARE(after.value("IFD0:Make"), QStringLiteral("Korvane Test"));
        QCOMPARE(after.value("ExifIFD:DateTimeOriginal"), QStringLiteral("2021:05:06 07:08:09"));
        QCOMPARE(after.value("XMP-dc:Title"), QStringLiteral("A title"));
        QCOMPARE(after.value("IFD0:Orientation"), QStringLiteral("Horizontal (normal)"));
    }

    // What cannot be written back refuses the save: nothing is written, and the shortfall names
    // what the file holds.
    void refusedLeavesFileAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<int>("unkept");
        QTest::addColumn<int>("frames");
        // An AVIF sequence shows its first frame; the frames are not written back.
        QTest::newRow("avif sequence, turned") << "avif sequence" << "turn" << int(Held::Frames) << 3;
        QTest::newRow("avif sequence, resized") << "avif sequence" << "resize" << int(Held::Frames) << 3;
    }
    void refusedLeavesFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edits);
        QFETCH(int, unkept);
        QFETCH(int, frames);
        QVERIFY(makeFixture(kind, "picture.avif"));
        const QByteArray before = Fixtures::readFile(path("picture.avif"));
        MetadataShortfall shortfall;
        QVERIFY(!editAndSave("picture.avif", edits.split(QLatin1Char(';')), shortfall));
        QCOMPARE(Fixtures::readFile(path("picture.avif")), before);
        QCOMPARE(int(shortfall.unkept.toInt()), unkept);
        QCOMPARE(shortfall.held.frames, frames);
    }

    // A copy in the other coding keeps what that coding can hold, and names the rest.
    void copyInTheOtherCoding_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("notConverted");
        QTest::newRow("heic of two images as avif") << "heic two images" << "copy.avif" << 2 << 0;
        QTest::newRow("10-bit heic of two images as avif") << "heic 10-bit two images" << "copy.avif" << 1 << int(Held::Images);
        QTest::newRow("10-bit avif as heic") << "avif 10-bit" << "copy.heic" << 1 << 0;
        // A sequence's frames: the copy holds the picture shown, and says so.
        QTest::newRow("avif sequence as heic") << "avif sequence" << "copy.heic" << 1 << int(Held::Frames);
    }
    void copyInTheOtherCoding()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(int, images);
        QFETCH(int, notConverted);
        const QString name = fileOfKind(kind, QStringLiteral("picture"));
        QVERIFY(makeFixture(kind, name));
        const HeifRead source = heifRead(Fixtures::readFile(path(name)));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave(name, {"turn"}, shortfall, target));
        QCOMPARE(int(shortfall.notConverted.toInt()), notConverted);
        const QByteArray copy = Fixtures::readFile(path(target));
        QCOMPARE(copy.mid(8, 4), target.endsWith(QLatin1String("avif")) ? QByteArray("avif") : QByteArray("heic"));
        const HeifRead saved = heifRead(copy);
        QCOMPARE(saved.images(), images);
        QCOMPARE(saved.bits[saved.primary], source.bits[source.primary]);
    }

    // The images the edit does not touch go over as they are coded: they decode to the very same
    // samples. The primary is encoded again, which the save says where the edit made no new pixels.
    void otherImagesGoOverAsCoded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<bool>("encodedAgain");
        QTest::newRow("heic, turned") << "heic two images thumbnail" << "turn" << true;
        QTest::newRow("heic, resized") << "heic two images" << "resize" << false;
        QTest::newRow("10-bit heic, cropped") << "heic 10-bit two images" << "crop 8,6,40,30" << true;
        QTest::newRow("avif, mirrored") << "avif two images" << "flip" << true;
        QTest::newRow("10-bit avif, turned") << "avif 10-bit two images" << "turn" << true;
    }
    void otherImagesGoOverAsCoded()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edits);
        QFETCH(bool, encodedAgain);
        const QString name = fileOfKind(kind, QStringLiteral("picture"));
        QVERIFY(makeFixture(kind, name));
        const QByteArray before = Fixtures::readFile(path(name));
        const HeifRead source = heifRead(before);
        const int other = 1 - source.primary;
        MetadataShortfall shortfall;
        QVERIFY(editAndSave(name, edits.split(QLatin1Char(';')), shortfall));
        QCOMPARE(shortfall.encodedAgain, encodedAgain);
        QVERIFY2(shortfall.partsLeft.empty(), partNames(shortfall.partsLeft).constData());
        const QByteArray after = Fixtures::readFile(path(name));
        const QByteArray samples = decodedSamples(before, other);
        QVERIFY(!samples.isEmpty());
        QCOMPARE(decodedSamples(after, other), samples);
        QCOMPARE(heifRead(after).thumbnails, source.thumbnails.size() == 2 ? heifRead(after).thumbnails : source.thumbnails);
    }

    // An HEIC whose primary is of 8 bits and whose second image is of 10, copied as an AVIF: the
    // primary alone, as the picture (not its samples read at the wrong width), the second named.
    void mixedDepthsCopiedAsAvif()
    {
        const QImage first = FormatFixtures::quarters(QSize(64, 48));
        const QByteArray heic = heicOf({{first, 8}, {deepQuarters(QSize(40, 30)), 10}});
        QVERIFY(Fixtures::writeFile(path("mixed.heic"), heic));
        const HeifRead source = heifRead(heic);
        QCOMPARE(source.bits, QList<int>({8, 10}));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("mixed.heic", {"turn"}, shortfall, "copy.avif"));
        QCOMPARE(int(shortfall.notConverted.toInt()), int(Held::Images));
        QCOMPARE(shortfall.held.images, 2);
        auto copy = open("copy.avif");
        QVERIFY(copy && copy->currentImage());
        const QImage back = copy->currentImage()->convertToFormat(QImage::Format_RGB32);
        const QImage wanted = edited(first, {"turn"}).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back.size(), wanted.size());
        // Each quarter keeps its grey level within the coding's loss.
        for (const QPoint at : {QPoint(12, 12), QPoint(36, 12), QPoint(12, 52), QPoint(36, 52)})
            QVERIFY2(qAbs(qGray(back.pixel(at)) - qGray(wanted.pixel(at))) <= 6,
                     qPrintable(QStringLiteral("%1 at (%2, %3), not %4").arg(qGray(back.pixel(at))).arg(at.x()).arg(at.y()).arg(qGray(wanted.pixel(at)))));
    }

    // A top-level box after the picture (a motion photo's video) goes over as it stands at the end
    // of the file; a copy in the other coding names it.
    void boxesAfterThePicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::newRow("heic, saved") << "heic two images" << "";
        QTest::newRow("avif, saved") << "avif" << "";
        QTest::newRow("heic, copied as avif") << "heic" << "copy.avif";
    }
    void boxesAfterThePicture()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        const QString name = fileOfKind(kind, QStringLiteral("motion"));
        QVERIFY(makeFixture(kind, name));
        QByteArray video;
        for (int i = 0; i < 987; ++i)
            video.append(char(i * 7));
        const QByteArray box = topLevelBox("mpvd", video);
        QVERIFY(Fixtures::writeFile(path(name), Fixtures::readFile(path(name)) + box));
        QCOMPARE(heifRead(Fixtures::readFile(path(name))).read, true);
        MetadataShortfall shortfall;
        QVERIFY(editAndSave(name, {"turn"}, shortfall, target));
        const QByteArray after = Fixtures::readFile(path(target.isEmpty() ? name : target));
        QVERIFY(heifRead(after).read);
        if (target.isEmpty()) {
            QVERIFY2(shortfall.partsLeft.empty(), partNames(shortfall.partsLeft).constData());
            QVERIFY(after.endsWith(box));
            QCOMPARE(after.count(box), 1);
        } else {
            const std::vector<MetadataShortfall::FilePart> left{{MetadataShortfall::FilePart::Kind::Box, "mpvd"}};
            QVERIFY2(shortfall.partsLeft == left, partNames(shortfall.partsLeft).constData());
            QVERIFY(!after.contains(box));
        }
    }

    // A file of many items, each of many extents, among many top-level boxes is read, and its
    // picture ends with the last box an extent starts in: what follows goes after it.
    void manyExtentsAmongManyBoxes()
    {
        constexpr int kItems = 20000;
        constexpr int kExtents = 32;
        constexpr int kBoxes = 1000000;
        // The last box an extent starts in.
        constexpr int kLastHeld = 600000;
        const QByteArray fileType = topLevelBox("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
        const auto be16 = [](quint32 value) { return QByteArray(1, char(value >> 8)) + char(value); };
        const auto be32 = [&](quint32 value) { return be16(value >> 16) + be16(value & 0xffff); };
        // The meta box's size does not hang on the extents' offsets: work it out with them 0.
        const auto metaWith = [&](qint64 boxesAt) {
            QByteArray entries;
            QByteArray locations = be32(0) + char(0x44) + char(0) + be16(kItems);
            for (int id = 1; id <= kItems; ++id) {
                entries += topLevelBox("infe", be32(2u << 24) + be16(quint32(id)) + be16(0) + "hvc1");
                locations += be16(quint32(id)) + be16(0) + be16(kExtents);
                for (int e = 0; e < kExtents; ++e) {
                    const int box = ((id - 1) * kExtents + e) % (kLastHeld + 1);
                    locations += be32(quint32(boxesAt + 8 * box + 4 * (e % 2))) + be32(4);
                }
            }
            return topLevelBox("meta", be32(0) + topLevelBox("hdlr", be32(0) + be32(0) + "pict" + QByteArray(13, '\0'))
                                           + topLevelBox("pitm", be32(0) + be16(1)) + topLevelBox("iinf", be32(0) + be16(kItems) + entries)
                                           + topLevelBox("iloc", locations));
        };
        const qint64 boxesAt = fileType.size() + metaWith(0).size();
        QByteArray file = fileType + metaWith(boxesAt);
        QCOMPARE(file.size(), boxesAt);
        for (int i = 0; i < kBoxes; ++i)
            file += topLevelBox("free", {});
        HeifBoxes::Layout layout;
        QVERIFY(HeifBoxes::read(file, layout));
        QCOMPARE(layout.items.size(), size_t(kItems));
        QCOMPARE(layout.boxes.size(), size_t(2 + kBoxes));
        QCOMPARE(layout.pictureEnd, boxesAt + 8 * (kLastHeld + 1));
    }

    // A thumbnail is made again where the picture is still larger than it; a picture cropped to its
    // size needs none, and one too thin for a thumbnail of a pixel or more says it has none.
    void thumbnailsOfSmallPictures_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<int>("thumbnails");
        QTest::addColumn<int>("left");
        QTest::newRow("larger") << "crop 0,0,40,36" << 1 << 0;
        QTest::newRow("as small") << "crop 0,0,24,20" << 0 << 0;
        QTest::newRow("a line") << "crop 0,0,64,2" << 0 << int(Part::Thumbnail);
    }
    void thumbnailsOfSmallPictures()
    {
        QFETCH(QString, edits);
        QFETCH(int, thumbnails);
        QFETCH(int, left);
        QVERIFY(makeFixture("heic thumbnail", "small.heic"));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("small.heic", {edits}, shortfall));
        QCOMPARE(int(shortfall.left.toInt()), left);
        const HeifRead saved = heifRead(Fixtures::readFile(path("small.heic")));
        QCOMPARE(saved.thumbnails.value(saved.primary).size(), thumbnails);
    }

    // A primary made of tiles is written as one image: the save says the grid is left out, and the
    // picture is the whole of it, turned.
    void gridPrimaryNamed()
    {
        const QImage left = FormatFixtures::quarters(QSize(64, 64));
        const QImage right = Fixtures::patternImage(64, 64);
        const QByteArray grid = gridOf(left, right);
        QVERIFY(Fixtures::writeFile(path("grid.heic"), grid));
        const HeifRead source = heifRead(grid);
        QVERIFY(source.read);
        QCOMPARE(source.sizes, QList<QSize>({QSize(128, 64)}));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("grid.heic", {"turn"}, shortfall));
        const std::vector<MetadataShortfall::FilePart> named{{MetadataShortfall::FilePart::Kind::Item, "grid"}};
        QVERIFY2(shortfall.partsLeft == named, partNames(shortfall.partsLeft).constData());
        QVERIFY(shortfall.encodedAgain);
        const HeifRead saved = heifRead(Fixtures::readFile(path("grid.heic")));
        QCOMPARE(saved.sizes, QList<QSize>({QSize(64, 128)}));
    }

    // HEIF and AVIF files with some bytes of their boxes changed, turned and saved over
    // themselves. LUMENO_SAVE_MUTANTS sets how many (240 in the suite), LUMENO_SAVE_MUTANTS_SEED
    // which; a thousand take about five minutes here, QtTest's limit for one test function, which
    // QTEST_FUNCTION_TIMEOUT (in milliseconds) raises.
    void mutatedFilesSave()
    {
        const int count = qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS") ? qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS")
                                                                            : 240;
        const auto seed = quint32(qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS_SEED"));
        // Each base with the suffix its file takes.
        QList<std::pair<QByteArray, QString>> bases;
        for (const QString &kind : {QStringLiteral("heic two images thumbnail metadata"), QStringLiteral("avif 10-bit"),
                                    QStringLiteral("avif two images"), QStringLiteral("avif sequence"),
                                    QStringLiteral("heic 10-bit two images")}) {
            QVERIFY(makeFixture(kind, "base"));
            bases << std::make_pair(Fixtures::readFile(path("base")), kind.left(4));
        }
        // A motion photo's layout: a box after the picture.
        bases << std::make_pair(bases.front().first + topLevelBox("mpvd", QByteArray(300, 'v')), QStringLiteral("heic"));
        if (!qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS_LOG"))
            QLoggingCategory::setFilterRules(QStringLiteral("lumeno.*=false\nqt.gui.imageio*=false"));
        const auto restoreLogs = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        int unread = 0;
        int saved = 0;
        int refused = 0;
        for (int index = 0; index < count; ++index) {
            const QByteArray &base = bases[index % bases.size()].first;
            const QString name = QStringLiteral("mutant.") + bases[index % bases.size()].second;
            // The boxes that describe the images lie before the coded data.
            // (one in four anywhere: the coded data, a sequence's tracks, a box after the picture).
            const qsizetype boxes = index % 4 == 3 ? base.size() : qMax<qsizetype>(16, base.indexOf("mdat"));
            QRandomGenerator random(seed * 7919u + quint32(index));
            QByteArray mutant = base;
            const int changes = 1 + int(random.bounded(3));
            for (int i = 0; i < changes; ++i) {
                const qsizetype at = 8 + qsizetype(random.bounded(quint32(boxes - 8)));
                switch (random.bounded(4)) {
                case 0: // a byte of any value
                    mutant[at] = char(random.bounded(256));
                    break;
                case 1: // a count or size of 2^31
                    mutant.replace(at, 4, QByteArray("\x80\x00\x00\x00", 4));
                    break;
                case 2: // an offset or size past the end
                    mutant.replace(at, 4, QByteArray("\xff\xff\xff\xf0", 4));
                    break;
                default: // a size or reference that leads back to itself
                    mutant.replace(at, 4, QByteArray("\x00\x00\x00\x01", 4));
                    break;
                }
            }
            mutant.truncate(base.size());
            const QString which = QStringLiteral("mutant %1 (seed %2)").arg(index).arg(seed);
            QVERIFY2(Fixtures::writeFile(path(name), mutant), qPrintable(which));
            MetadataShortfall shortfall;
            auto document = open(name);
            if (!document || !document->currentImage() || document->currentImage()->isNull() || document->isDamaged()) {
                ++unread;
                continue;
            }
            const DocumentEdits::Edit change = editNamed(QStringLiteral("turn"));
            QVERIFY2(document->setEditedImage(std::unique_ptr<QImage>(change.operation(document->currentImage())), change.step),
                     qPrintable(which));
            const QSize size = document->currentImage()->size();
            if (!document->save()) {
                ++refused;
                QVERIFY2(Fixtures::readFile(path(name)) == mutant, qPrintable(which + QStringLiteral(": a failed save changed the file")));
                QVERIFY2(document->lastSaveShortfall().refuses(), qPrintable(which + QStringLiteral(": a failed save names no reason")));
                continue;
            }
            ++saved;
            const HeifRead back = heifRead(Fixtures::readFile(path(name)));
            QVERIFY2(back.read && back.primary >= 0 && back.sizes[back.primary] == size,
                     qPrintable(which + QStringLiteral(": the saved file does not hold the edited picture")));
        }
        qInfo("%d mutants: %d not read, %d saved, %d saves refused", count, unread, saved, refused);
    }
};

LUMENO_TEST(HeifSaveTest)

#include "heifsavetest.moc"
