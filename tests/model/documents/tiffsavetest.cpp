#include "common/deadlines.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "model/media/mediafileinfo.h"
#include "model/media/save/formatkeeping.h"
#include "model/media/save/tiff/tiffentries.h"
#include "model/media/save/tiff/tiffmemory.h"
#include "model/media/save/tiff/tiffsave.h"
#include "model/media/stillreader.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

#include <tiffio.h>

namespace {

using Step = EditGeometry::Step;
using Held = MetadataShortfall::Held;
using Part = MetadataShortfall::Part;

// The system's Python, which has Pillow (the test group installs python3-pil).
const char *const kPython = "/usr/bin/python3";

// What a program printed, its standard output and errors together; empty when it could not run.
QByteArray outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(Deadlines::kProcess) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAll();
}

// An edit as the document does it, and the step it records; "resize" makes new pixels.
struct Edit {
    QString name;
    Step step;
};

Edit editNamed(const QString &name)
{
    if (name == QLatin1String("turn"))
        return {name, {Step::Kind::RotateRight, {}}};
    if (name == QLatin1String("turn left"))
        return {name, {Step::Kind::RotateLeft, {}}};
    if (name == QLatin1String("flip"))
        return {name, {Step::Kind::FlipHorizontal, {}}};
    if (name == QLatin1String("flip vertically"))
        return {name, {Step::Kind::FlipVertical, {}}};
    if (name.startsWith(QLatin1String("crop "))) {
        const QStringList n = name.mid(5).split(QLatin1Char(','));
        return {name, Step::crop(QRect(n.value(0).toInt(), n.value(1).toInt(), n.value(2).toInt(), n.value(3).toInt()))};
    }
    return {QStringLiteral("resize"), {Step::Kind::Other, {}}};
}

QImage *editedPicture(const std::shared_ptr<const QImage> &shown, const Edit &edit)
{
    switch (edit.step.kind) {
    case Step::Kind::RotateRight:
        return ImageTransforms::rotateImage(shown, 90);
    case Step::Kind::RotateLeft:
        return ImageTransforms::rotateImage(shown, -90);
    case Step::Kind::FlipHorizontal:
        return ImageTransforms::flipHorizontal(shown);
    case Step::Kind::FlipVertical:
        return ImageTransforms::flipVertical(shown);
    case Step::Kind::Crop:
        return ImageTransforms::cropImage(shown, edit.step.rect);
    case Step::Kind::Other:
        break;
    }
    return ImageTransforms::scaleShared(shown, QSize(30, 20), FilterBilinear);
}

// The same edit as ImageMagick's options, for the expected picture.
QStringList magickOptions(const Edit &edit)
{
    switch (edit.step.kind) {
    case Step::Kind::RotateRight:
        return {"-rotate", "90"};
    case Step::Kind::RotateLeft:
        return {"-rotate", "-90"};
    case Step::Kind::FlipHorizontal:
        return {"-flop"};
    case Step::Kind::FlipVertical:
        return {"-flip"};
    case Step::Kind::Crop: {
        const QRect r = edit.step.rect;
        return {"-crop", QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()), "+repage"};
    }
    case Step::Kind::Other:
        break;
    }
    return {};
}

// What a page of a TIFF states of its layout, and its first piece of data as stored.
struct PageFacts {
    uint32_t width = 0, height = 0;
    uint16_t bits = 0, samples = 0, photometric = 0, compression = 0, planar = 0, fillOrder = 0, orientation = 0;
    bool tiled = false;
    QByteArray firstPiece;
    QByteArray icc;
    QList<double> whitePoint;
    QList<double> primaries;

    QString layout() const
    {
        return QStringLiteral("%1 bits x %2, photometric %3, compression %4, planar %5, fill order %6, %7")
            .arg(bits).arg(samples).arg(photometric).arg(compression).arg(planar).arg(fillOrder)
            .arg(tiled ? "tiled" : "strips");
    }
};

QList<PageFacts> pagesOf(const QByteArray &file)
{
    QList<PageFacts> pages;
    TiffMemory memory(file);
    TIFF *tiff = memory.tiff();
    if (!tiff)
        return pages;
    do {
        PageFacts page;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &page.width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &page.height);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &page.bits);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &page.samples);
        TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &page.photometric);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &page.compression);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &page.planar);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_FILLORDER, &page.fillOrder);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &page.orientation);
        page.tiled = TIFFIsTiled(tiff);
        const uint64_t bytes = TIFFGetStrileByteCount(tiff, 0);
        page.firstPiece.resize(qsizetype(std::min<uint64_t>(bytes, 1 << 24)));
        if (page.tiled)
            TIFFReadRawTile(tiff, 0, page.firstPiece.data(), page.firstPiece.size());
        else
            TIFFReadRawStrip(tiff, 0, page.firstPiece.data(), page.firstPiece.size());
        uint32_t iccBytes = 0;
        const char *icc = nullptr;
        if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &iccBytes, &icc))
            page.icc = QByteArray(icc, iccBytes);
        float *white = nullptr;
        if (TIFFGetField(tiff, TIFFTAG_WHITEPOINT, &white))
            page.whitePoint = {white[0], white[1]};
        float *primaries = nullptr;
        if (TIFFGetField(tiff, TIFFTAG_PRIMARYCHROMATICITIES, &primaries))
            page.primaries = QList<double>(primaries, primaries + 6);
        pages << page;
    } while (TIFFReadDirectory(tiff));
    return pages;
}

// The values of a tag libtiff knows no name for (a GeoTIFF's), in the first page, as stored in
// memory; empty where it is not held or not of type.
QByteArray tagValues(const QByteArray &file, uint32_t tag, TIFFDataType type)
{
    TiffMemory memory(file);
    const TIFFField *field = memory.tiff() ? TIFFFindField(memory.tiff(), tag, TIFF_ANY) : nullptr;
    uint32_t count = 0;
    const char *values = nullptr;
    if (!field || TIFFFieldDataType(field) != type || !TIFFGetField(memory.tiff(), tag, &count, &values) || !values)
        return {};
    return QByteArray(values, qsizetype(count) * TIFFFieldSetGetSize(field));
}

QList<double> doublesOf(const QByteArray &file, uint32_t tag)
{
    const QByteArray values = tagValues(file, tag, TIFF_DOUBLE);
    QList<double> numbers(values.size() / qsizetype(sizeof(double)));
    if (!numbers.isEmpty())
        std::memcpy(numbers.data(), values.constData(), size_t(numbers.size()) * sizeof(double));
    return numbers;
}

// Where the IFDs of a classic TIFF start, in chain order.
QList<qsizetype> directoryOffsets(const QByteArray &file)
{
    QList<qsizetype> offsets;
    const bool little = file.startsWith("II");
    const auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint32>(file.constData() + at) : qFromBigEndian<quint32>(file.constData() + at);
    };
    const auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint16>(file.constData() + at) : qFromBigEndian<quint16>(file.constData() + at);
    };
    qsizetype at = file.size() >= 8 ? qsizetype(u32(4)) : 0;
    while (at > 0 && at + 2 <= file.size() && !offsets.contains(at) && offsets.size() < 64) {
        offsets << at;
        const qsizetype next = at + 2 + 12 * qsizetype(u16(at));
        if (next + 4 > file.size())
            break;
        at = qsizetype(u32(next));
    }
    return offsets;
}

// An entry of a directory of a little-endian TIFF, its value resolved wherever it lies.
struct FileEntry {
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    QByteArray value;

    bool operator==(const FileEntry &other) const = default;
};

int elementBytes(quint16 type)
{
    static constexpr int kBytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < sizeof kBytes / sizeof kBytes[0] ? kBytes[type] : 0;
}

// The entries of the directory at offset of a little-endian classic TIFF; those whose value
// does not lie in the file, or of a type it does not have, come with an empty value.
QList<FileEntry> entriesAt(const QByteArray &file, qsizetype offset)
{
    QList<FileEntry> entries;
    if (offset <= 0 || offset + 2 > file.size())
        return entries;
    const int count = qFromLittleEndian<quint16>(file.constData() + offset);
    for (int i = 0; i < count && offset + 2 + 12 * (i + 1) <= file.size(); ++i) {
        const char *at = file.constData() + offset + 2 + 12 * i;
        FileEntry entry;
        entry.tag = qFromLittleEndian<quint16>(at);
        entry.type = qFromLittleEndian<quint16>(at + 2);
        entry.count = qFromLittleEndian<quint32>(at + 4);
        const qint64 bytes = qint64(entry.count) * elementBytes(entry.type);
        const qint64 valueAt = bytes <= 4 ? offset + 2 + 12 * i + 8 : qint64(qFromLittleEndian<quint32>(at + 8));
        if (bytes > 0 && valueAt + bytes <= file.size())
            entry.value = file.mid(valueAt, bytes);
        entries << entry;
    }
    return entries;
}

// The number an entry of one SHORT, LONG or IFD holds; 0 where it holds none.
quint32 numberIn(const QList<FileEntry> &entries, quint16 tag)
{
    for (const FileEntry &entry : entries) {
        if (entry.tag != tag || entry.count != 1)
            continue;
        if (entry.type == 3 && entry.value.size() == 2)
            return qFromLittleEndian<quint16>(entry.value.constData());
        if ((entry.type == 4 || entry.type == 13) && entry.value.size() == 4)
            return qFromLittleEndian<quint32>(entry.value.constData());
    }
    return 0;
}

// The entries of the directory the page at offset points at by tag, and of those that one
// points at by the EXIF, GPS and interoperability pointers (each directory once), with their
// pointers' values left out: what the directories hold, wherever they were written.
QList<FileEntry> subEntries(const QByteArray &file, qsizetype pageAt, quint16 tag, QList<quint32> &seen)
{
    const quint32 at = numberIn(entriesAt(file, pageAt), tag);
    QList<FileEntry> entries;
    if (at == 0 || seen.contains(at))
        return entries;
    seen << at;
    for (FileEntry entry : entriesAt(file, at)) {
        if (entry.tag == 34665 || entry.tag == 34853 || entry.tag == 40965) {
            entries << subEntries(file, at, entry.tag, seen);
            entry.value.clear();
        }
        entries << entry;
    }
    return entries;
}

QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char((value >> (8 * i)) & 0xff);
    return out;
}

// A little-endian TIFF made entry by entry: the blobs first (pieces, previews), then each
// directory; an entry may point at another directory or at a blob.
struct HandTiff {
    struct Entry {
        quint16 tag = 0;
        quint16 type = 0;
        quint32 count = 0;
        QByteArray value;
        int directory = -1;
        int blob = -1;
    };
    QList<QByteArray> blobs;
    QList<QList<Entry>> directories;
    // The directories of the chain, in order.
    QList<int> chain;

    static Entry shorts(quint16 tag, const QList<quint16> &values)
    {
        Entry entry{tag, 3, quint32(values.size()), {}};
        for (const quint16 value : values)
            entry.value += littleEndian(value, 2);
        return entry;
    }
    static Entry longs(quint16 tag, const QList<quint32> &values)
    {
        Entry entry{tag, 4, quint32(values.size()), {}};
        for (const quint32 value : values)
            entry.value += littleEndian(value, 4);
        return entry;
    }
    static Entry ascii(quint16 tag, const QByteArray &text) { return {tag, 2, quint32(text.size() + 1), text + '\0'}; }
    static Entry raw(quint16 tag, quint16 type, quint32 count, const QByteArray &value) { return {tag, type, count, value}; }
    static Entry pointer(quint16 tag, int directory, quint16 type = 4) { return {tag, type, 1, QByteArray(4, '\0'), directory}; }
    static Entry blobAt(quint16 tag, int blob) { return {tag, 4, 1, QByteArray(4, '\0'), -1, blob}; }

    int add(const QList<Entry> &entries)
    {
        directories << entries;
        return int(directories.size() - 1);
    }
    int addBlob(const QByteArray &bytes)
    {
        blobs << bytes;
        return int(blobs.size() - 1);
    }
    // A page of picture's 8-bit RGB samples in one strip; a reduced copy of a page where reduced.
    QList<Entry> rgbPage(const QImage &picture, bool reduced = false, QList<Entry> more = {})
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        QByteArray samples;
        for (int y = 0; y < rgb.height(); ++y)
            samples += QByteArray(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
        const int strip = addBlob(samples);
        QList<Entry> entries{longs(254, {reduced ? 1u : 0u}),      longs(256, {quint32(rgb.width())}),
                             longs(257, {quint32(rgb.height())}), shorts(258, {8, 8, 8}),
                             shorts(259, {1}),                    shorts(262, {2}),
                             blobAt(273, strip),                  shorts(277, {3}),
                             longs(278, {quint32(rgb.height())}), longs(279, {quint32(samples.size())}),
                             shorts(284, {1})};
        return entries + more;
    }

    QByteArray bytes() const
    {
        QByteArray out("II*\0\0\0\0\0", 8);
        QList<quint32> blobOffsets;
        for (const QByteArray &blob : blobs) {
            if (out.size() % 2)
                out += '\0';
            blobOffsets << quint32(out.size());
            out += blob;
        }
        QList<quint32> directoryOffsets;
        QList<QPair<qsizetype, int>> pointers;
        QList<qsizetype> nexts;
        for (QList<Entry> entries : directories) {
            std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.tag < b.tag; });
            if (out.size() % 2)
                out += '\0';
            directoryOffsets << quint32(out.size());
            const qsizetype start = out.size();
            out += littleEndian(quint32(entries.size()), 2);
            out += QByteArray(12 * entries.size() + 4, '\0');
            nexts << start + 2 + 12 * entries.size();
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const Entry &entry = entries[i];
                const qsizetype at = start + 2 + 12 * i;
                out.replace(at, 8, littleEndian(entry.tag, 2) + littleEndian(entry.type, 2) + littleEndian(entry.count, 4));
                QByteArray value = entry.blob >= 0 ? littleEndian(blobOffsets[entry.blob], 4) : entry.value;
                if (entry.directory >= 0)
                    pointers << qMakePair(at + 8, entry.directory);
                if (value.size() <= 4) {
                    out.replace(at + 8, value.size(), value);
                    continue;
                }
                if (out.size() % 2)
                    out += '\0';
                out.replace(at + 8, 4, littleEndian(quint32(out.size()), 4));
                out += value;
            }
        }
        for (const auto &[at, directory] : pointers)
            out.replace(at, 4, littleEndian(directoryOffsets[directory], 4));
        for (qsizetype i = 0; i + 1 < chain.size(); ++i)
            out.replace(nexts[chain[i]], 4, littleEndian(directoryOffsets[chain[i + 1]], 4));
        if (!chain.isEmpty())
            out.replace(4, 4, littleEndian(directoryOffsets[chain.front()], 4));
        return out;
    }
};

// Values that mean something in a directory: none, one, small counts and types, the high
// bytes of large counts and offsets, all bits.
constexpr quint8 kTelling[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x07, 0x08, 0x0c, 0x10, 0x7f, 0x80, 0xfe, 0xff};

// The mutant number index of base: one to four bytes of its header and directories changed,
// to a telling value as often as to any other; the same for the same seed and index.
QByteArray mutantOf(const QByteArray &base, quint32 seed, int index, const QList<qsizetype> &among = {})
{
    QRandomGenerator random(seed * 7919u + quint32(index));
    QByteArray mutant = base;
    const QList<qsizetype> directories = among.isEmpty() ? directoryOffsets(base) : among;
    const int changes = 1 + int(random.bounded(4));
    for (int i = 0; i < changes; ++i) {
        qsizetype at = 0;
        const quint32 where = random.bounded(8u);
        if (where == 0 || directories.isEmpty()) {
            at = qsizetype(random.bounded(8u));
        } else {
            const qsizetype directory = directories[qsizetype(random.bounded(quint32(directories.size())))];
            at = directory + qsizetype(random.bounded(2u + 12u * 12u + 4u));
        }
        if (at >= mutant.size())
            continue;
        const quint8 value = random.bounded(2) != 0 ? quint8(random.bounded(256))
                                                    : kTelling[random.bounded(quint32(sizeof kTelling))];
        mutant[at] = char(value);
    }
    return mutant;
}

// The directories of a little-endian classic TIFF: its chain's, and those its pages point at
// (EXIF, GPS, interoperability, the first sub-image, a private directory).
QList<qsizetype> everyDirectory(const QByteArray &file)
{
    QList<qsizetype> directories = directoryOffsets(file);
    for (qsizetype i = 0; i < directories.size() && directories.size() < 64; ++i) {
        for (const FileEntry &entry : entriesAt(file, directories[i])) {
            const bool pointer = entry.tag == 34665 || entry.tag == 34853 || entry.tag == 40965 || entry.type == 13
                                 || (entry.tag == 330 && entry.count >= 1);
            if (!pointer || entry.value.size() < 4)
                continue;
            const qsizetype at = qFromLittleEndian<quint32>(entry.value.constData());
            if (at > 0 && at < file.size() && !directories.contains(at))
                directories << at;
        }
    }
    return directories;
}

// An EXIF directory of entries directories of one entry each (type IFD), laid at offset of a
// little-endian classic TIFF, each pointing 10 bytes into the next of a run of entries after it
// whose values end in the count entries: each reads as a directory of entries entries over the
// same bytes as the next.
QByteArray overlappingDirectories(quint32 offset, int entries)
{
    const quint32 run = offset + 2 + 12 * quint32(entries) + 4;
    QByteArray out = littleEndian(quint32(entries), 2);
    for (int k = 0; k < entries; ++k)
        out += littleEndian(quint32(50000 + k), 2) + littleEndian(13, 2) + littleEndian(1, 4)
               + littleEndian(run + 12 * quint32(k) + 10, 4);
    out += littleEndian(0, 4);
    for (int k = 0; k < 2 * entries; ++k)
        out += littleEndian(quint32(k), 2) + littleEndian(3, 2) + littleEndian(2, 4) + littleEndian(quint32(k), 2)
               + littleEndian(quint32(entries), 2);
    return out + littleEndian(0, 4);
}

// The entries of directory and of those it points at.
size_t entriesIn(const TiffEntries::Directory &directory)
{
    size_t count = directory.entries.size();
    for (const TiffEntries::Directory &child : directory.children)
        count += entriesIn(child);
    return count;
}

} // namespace

// What the TIFF save tests share: a folder for each test of files the tools make, opened as
// documents, edited and saved over themselves, and the tools that read them back.
class TiffSaveFixture : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // pages pictures of size, each its own, as PNG files; their names.
    QStringList pagePictures(int pages, QSize size, bool blackAndWhite) const
    {
        QStringList names;
        for (int page = 0; page < pages; ++page) {
            const QString name = path(QStringLiteral("page%1.png").arg(page));
            QImage picture = blackAndWhite ? Fixtures::blackAndWhiteNoise(size + QSize(page, page))
                                           : Fixtures::noisyImage(size.width() + page, size.height() + page);
            if (!blackAndWhite && page > 0)
                picture.invertPixels();
            if (!picture.save(name))
                return {};
            names << name;
        }
        return names;
    }

    // A TIFF of kind, made by the tools: "lzw 3", "zip 5", "jpeg 2", "g4 2", "g3 lsb", "cmyk",
    // "rgb16", "grey16", "palette", "planar", "tiled", "alpha", "big-endian", "orientation 6",
    // "grey alpha", "webp".
    bool makeTiff(const QString &kind, const QString &file) const
    {
        const QString out = path(file);
        const QString base = path(QStringLiteral("base.tif"));
        const QStringList parts = kind.split(QLatin1Char(' '));
        const bool paged = parts[0] != QLatin1String("orientation") && parts[0] != QLatin1String("palette");
        const int pages = paged && parts.value(1).toInt() > 0 ? parts.value(1).toInt() : 1;
        const QSize size(37, 29);
        const bool fax = kind.startsWith(QLatin1String("g4")) || kind.startsWith(QLatin1String("g3"));
        const QStringList pictures = pagePictures(pages, size, fax);
        if (pictures.isEmpty())
            return false;
        const auto convert = [&](const QStringList &options, const QString &to) {
            return Fixtures::runTool("convert", pictures + options + QStringList{to});
        };
        const auto tiffcp = [&](const QStringList &options) {
            return convert({"-compress", "None"}, base) && Fixtures::runTool("tiffcp", options + QStringList{base, out});
        };
        if (parts[0] == QLatin1String("lzw"))
            return convert({"-compress", "LZW"}, out);
        if (parts[0] == QLatin1String("zip"))
            return convert({"-compress", "Zip"}, out);
        if (parts[0] == QLatin1String("jpeg"))
            return convert({"-compress", "JPEG", "-quality", "80"}, out);
        if (parts[0] == QLatin1String("g4"))
            return convert({"-monochrome", "-compress", "Group4"}, out);
        if (parts[0] == QLatin1String("g3"))
            return convert({"-monochrome", "-compress", "Group4"}, base)
                   && Fixtures::runTool("tiffcp", {"-c", "g3:2d", "-f", "lsb2msb", base, out});
        if (parts[0] == QLatin1String("cmyk"))
            return convert({"-colorspace", "CMYK", "-compress", "LZW"}, out)
                   && Fixtures::writeFile(path("cmyk.icc"), Fixtures::cmykProfile())
                   && Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-ICC_Profile<=" + path("cmyk.icc"), out});
        if (parts[0] == QLatin1String("rgb16"))
            return convert({"-depth", "16", "-compress", "Zip"}, out);
        if (parts[0] == QLatin1String("grey16"))
            return convert({"-colorspace", "Gray", "-depth", "16", "-compress", "LZW"}, out);
        if (parts[0] == QLatin1String("palette"))
            return convert({"-colors", parts.value(1, "200"), "-type", "Palette", "-compress", "LZW"}, out);
        if (parts[0] == QLatin1String("planar"))
            return tiffcp({"-p", "separate", "-c", "lzw:2"});
        if (parts[0] == QLatin1String("tiled"))
            return tiffcp({"-t", "-w", "16", "-l", "16", "-c", "zip"});
        if (parts[0] == QLatin1String("alpha"))
            return convert({"-alpha", "set", "-channel", "A", "-evaluate", "set", "60%", "+channel", "-compress", "LZW"}, out);
        if (parts[0] == QLatin1String("grey-alpha"))
            return convert({"-colorspace", "Gray", "-alpha", "set", "-channel", "A", "-evaluate", "set", "60%",
                            "+channel", "-compress", "LZW"}, out);
        if (parts[0] == QLatin1String("bigtiff"))
            return tiffcp({"-8", "-c", "lzw"});
        if (parts[0] == QLatin1String("big-endian"))
            return tiffcp({"-B", "-c", "packbits"});
        if (parts[0] == QLatin1String("orientation"))
            return convert({"-compress", "LZW"}, out) && Fixtures::runTool("tiffset", {"-s", "274", parts.value(1), out});
        if (parts[0] == QLatin1String("webp"))
            return tiffcp({"-c", "webp"});
        return false;
    }

    std::shared_ptr<ImageStatic> open(const QString &name) const
    {
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path(name)));
    }

    // The file edited and saved over itself; whether the save said it was written.
    bool editAndSave(const QString &name, const Edit &edit, MetadataShortfall &shortfall) const
    {
        auto document = open(name);
        if (!document || !document->currentImage() || document->currentImage()->isNull())
            return false;
        if (!document->setEditedImage(std::unique_ptr<QImage>(editedPicture(document->currentImage(), edit)), edit.step))
            return false;
        const bool saved = document->save();
        shortfall = document->lastSaveShortfall();
        return saved;
    }

    // The differing pixels ImageMagick counts between two pictures; -1 where it cannot compare.
    int differingPixels(const QString &a, const QString &b) const
    {
        const QByteArray said = outputOf("compare", {"-metric", "AE", a, b, "null:"}).trimmed();
        bool ok = false;
        const double count = said.split(' ').value(0).toDouble(&ok);
        return ok ? int(count) : -1;
    }

    // Whether tiffinfo reads every directory and its data without a complaint.
    QByteArray tiffinfoComplaints(const QString &file) const
    {
        const QByteArray said = outputOf("tiffinfo", {"-D", file});
        QByteArrayList complaints;
        for (const QByteArray &line : said.split('\n')) {
            if (line.contains("Error") || line.contains("error") || line.contains("Warning") || line.contains("not supported"))
                complaints << line;
        }
        return said.isEmpty() ? QByteArray("tiffinfo did not run") : complaints.join('\n');
    }

    int pillowFrames(const QString &file) const
    {
        const QByteArray said = outputOf(kPython, {"-c", "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                                                           "n = 0\ntry:\n    while True:\n        im.seek(n); im.load(); n += 1\n"
                                                           "except EOFError:\n    pass\nprint(n)",
                                                     file});
        bool ok = false;
        const int frames = said.trimmed().toInt(&ok);
        return ok ? frames : -1;
    }

    // Each mutant of bases (some bytes of the header and of the directories listed for the base,
    // or of its chain's where none are, changed; the bases themselves first) written as
    // mutant.tif, opened, turned, mirrored or cropped by crop, and saved over itself: a failed
    // save leaves the file as it was and says why; a saved file holds no more pages than libtiff
    // read in the mutant, and its edited page decodes whole. LUMENO_SAVE_MUTANTS sets how many
    // (300 by default), LUMENO_SAVE_MUTANTS_SEED which; the mutant that kills the program is left
    // in the test's folder as mutant.tif.
    void saveMutants(const QList<QByteArray> &bases, const QList<QList<qsizetype>> &directories, const QString &crop)
    {
        const int count = qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS") ? qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS")
                                                                           : 300;
        const auto seed = quint32(qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS_SEED"));
        if (!qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS_LOG"))
            QLoggingCategory::setFilterRules(QStringLiteral("lumeno.*=false\nqt.gui.imageio*=false"));
        const auto restoreLogs = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        qInfo("Mutants are written in %s", qPrintable(m_dir->path()));
        int unread = 0, saved = 0, failed = 0;
        for (int index = 0; index < count; ++index) {
            const qsizetype base = index % bases.size();
            const QByteArray mutant = index < bases.size() ? bases[base]
                                                           : mutantOf(bases[base], seed, index, directories.value(base));
            const QString which = QStringLiteral("mutant %1 of base %2 (seed %3)").arg(index).arg(base).arg(seed);
            QVERIFY2(Fixtures::writeFile(path("mutant.tif"), mutant), qPrintable(which));
            auto document = open("mutant.tif");
            const std::shared_ptr<const QImage> shown = document ? document->currentImage() : nullptr;
            if (!shown || shown->isNull() || document->isDamaged()) {
                ++unread;
                continue;
            }
            const Edit change = editNamed(index % 3 == 0 ? "turn" : index % 3 == 1 ? "flip" : crop);
            if (!document->setEditedImage(std::unique_ptr<QImage>(editedPicture(shown, change)), change.step)) {
                ++unread;
                continue;
            }
            if (!document->save()) {
                ++failed;
                QVERIFY2(Fixtures::readFile(path("mutant.tif")) == mutant, qPrintable(which + ": a failed save changed the file"));
                QVERIFY2(document->lastSaveShortfall().refuses(), qPrintable(which + ": a failed save says nothing"));
                continue;
            }
            ++saved;
            const QByteArray written = Fixtures::readFile(path("mutant.tif"));
            TiffMemory read(mutant);
            int pages = 0;
            if (read.tiff()) {
                do
                    ++pages;
                while (TIFFReadDirectory(read.tiff()));
            }
            QVERIFY2(pagesOf(written).size() <= pages && !pagesOf(written).isEmpty(), qPrintable(which));
            // The edited page decodes whole.
            TiffMemory back(written);
            uint32_t width = 0, height = 0;
            QVERIFY2(back.tiff() && TIFFGetField(back.tiff(), TIFFTAG_IMAGEWIDTH, &width)
                         && TIFFGetField(back.tiff(), TIFFTAG_IMAGELENGTH, &height),
                     qPrintable(which));
            std::vector<uint32_t> pixels(size_t(width) * height);
            QVERIFY2(TIFFReadRGBAImage(back.tiff(), width, height, pixels.data(), 1) == 1,
                     qPrintable(which + ": the edited page does not decode"));
        }
        // The bases themselves save.
        QVERIFY(saved > 0);
        qInfo("%d mutants: %d not shown, %d saved, %d saves failed", count, unread, saved, failed);
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"convert", "compare", "tiffcp", "tiffset", "tiffinfo", "exiftool", kPython})
            REQUIRE_TOOL(QString::fromLatin1(tool));
        m_settings = std::make_unique<ScopedSettings>();
    }
    void cleanupTestCase() { m_settings.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
};

// The save of an edited TIFF keeps what the file holds: every page (the first edited, the others
// as they stood, their data copied as stored), each page's depth, inks, planes, tiles, fill
// order and compression, its metadata and its georeferencing restated for the moved pixels; or
// it writes nothing, names what would be lost and leaves the file as it was. Each file is made
// by ImageMagick, libtiff's tools, exiftool or Pillow, opened as a document, edited and saved
// over itself; libtiff, tiffinfo, ImageMagick and Pillow read the result back.
class TiffSaveTest : public TiffSaveFixture
{
    Q_OBJECT

private slots:
    // Every page stays, each in its own layout and compression; the first shows the edit with
    // its samples as ImageMagick moves them, the others keep their data byte for byte, and every
    // reader reads every page.
    void pagesKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edit");
        QTest::newRow("3 pages LZW, turn") << "lzw 3" << "turn";
        QTest::newRow("5 pages Deflate, crop") << "zip 5" << "crop 3,4,20,11";
        QTest::newRow("2 pages JPEG, flip") << "jpeg 2" << "flip";
        QTest::newRow("2 pages Group 4, turn") << "g4 2" << "turn";
        QTest::newRow("3 pages Group 4, turn left") << "g4 3" << "turn left";
        QTest::newRow("Group 3, bits reversed, crop off the bytes") << "g3" << "crop 3,2,21,17";
        QTest::newRow("CMYK with its profile, turn") << "cmyk" << "turn";
        QTest::newRow("16-bit RGB, turn left") << "rgb16" << "turn left";
        QTest::newRow("16-bit grey, flip vertically") << "grey16" << "flip vertically";
        QTest::newRow("palette, flip") << "palette" << "flip";
        QTest::newRow("palette of 4 bits, turn") << "palette 16" << "turn";
        QTest::newRow("planes apart with a predictor, turn") << "planar" << "turn";
        QTest::newRow("tiles, crop") << "tiled" << "crop 5,6,30,20";
        QTest::newRow("tiles, turn") << "tiled" << "turn";
        QTest::newRow("RGBA, turn") << "alpha" << "turn";
        QTest::newRow("big-endian PackBits, turn") << "big-endian" << "turn";
        QTest::newRow("BigTIFF of 2 pages, turn") << "bigtiff 2" << "turn";
        QTest::newRow("stored sideways, flip") << "orientation 6" << "flip";
        QTest::newRow("3 pages LZW, resize") << "lzw 3" << "resize";
        QTest::newRow("16-bit grey, resize") << "grey16" << "resize";
        QTest::newRow("RGBA, resize") << "alpha" << "resize";
    }
    void pagesKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edit);
        QVERIFY(makeTiff(kind, "pages.tif"));
        const QByteArray before = Fixtures::readFile(path("pages.tif"));
        QVERIFY(QFile::copy(path("pages.tif"), path("source.tif")));
        const QList<PageFacts> source = pagesOf(before);
        QVERIFY(!source.isEmpty());
        const Edit change = editNamed(edit);
        const bool jpeg = source[0].compression == COMPRESSION_JPEG;

        MetadataShortfall shortfall;
        QVERIFY(editAndSave("pages.tif", change, shortfall));
        QVERIFY(!shortfall.unkept);
        QCOMPARE(shortfall.encodedAgain, jpeg);
        const QByteArray after = Fixtures::readFile(path("pages.tif"));
        const QByteArray complaints = tiffinfoComplaints(path("pages.tif"));
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        const QList<PageFacts> saved = pagesOf(after);
        QCOMPARE(saved.size(), source.size());
        if (source.size() > 1)
            QCOMPARE(pillowFrames(path("pages.tif")), source.size());
        for (qsizetype page = 0; page < saved.size(); ++page) {
            QCOMPARE(saved[page].layout(), source[page].layout());
            if (page > 0) {
                QCOMPARE(saved[page].width, source[page].width);
                QCOMPARE(saved[page].firstPiece, source[page].firstPiece);
                QCOMPARE(differingPixels(path("source.tif[%1]").arg(page), path("pages.tif[%1]").arg(page)), 0);
            }
        }
        QCOMPARE(saved[0].orientation, uint16_t(ORIENTATION_TOPLEFT));
        QCOMPARE(saved[0].icc, source[0].icc);

        // The first page is the edit of the picture shown.
        if (change.step.kind == Step::Kind::Other) {
            QImageReader reader(path("pages.tif"));
            const QImage written = reader.read();
            QCOMPARE(written.size(), QSize(30, 20));
            return;
        }
        QVERIFY(Fixtures::runTool("convert", QStringList{path("source.tif[0]"), "-auto-orient"} + magickOptions(change)
                                                 + QStringList{path("expected.tif")}));
        const int differing = differingPixels(path("pages.tif[0]"), path("expected.tif"));
        if (jpeg)
            QVERIFY2(differing >= 0, "ImageMagick cannot compare the JPEG page");
        else
            QCOMPARE(differing, 0);
    }

    // What the page's layout cannot hold of the edit is refused before a byte is written: the
    // file stays as it was, and the shortfall names what.
    void refusedLeavesTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("unkept");
        QTest::newRow("1-bit, resize") << "g4 2" << "resize" << int(Held::BitDepth);
        QTest::newRow("CMYK, resize") << "cmyk" << "resize" << int(Held::ColourModel);
        QTest::newRow("palette, resize") << "palette" << "resize" << int(Held::Palette);
        QTest::newRow("grey with alpha, resize") << "grey-alpha" << "resize" << int(Held::Alpha);
        QTest::newRow("WebP pages, turn") << "webp" << "turn" << int(Held::Compression);
    }
    void refusedLeavesTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edit);
        QFETCH(int, unkept);
        QVERIFY(makeTiff(kind, "kept.tif"));
        const QByteArray before = Fixtures::readFile(path("kept.tif"));
        MetadataShortfall shortfall;
        QVERIFY(!editAndSave("kept.tif", editNamed(edit), shortfall));
        QCOMPARE(int(shortfall.unkept.toInt()), unkept);
        QCOMPARE(Fixtures::readFile(path("kept.tif")), before);
    }

    // The metadata of every page stay with it: the edited page's EXIF, GPS, XMP, IPTC, colour
    // profile, texts, white point and primaries, its orientation upright and its EXIF size the
    // new one; the other pages' names and numbers. The directory chain is whole.
    void metadataKept()
    {
        QVERIFY(makeTiff("lzw 3", "meta.tif"));
        const QString file = path("meta.tif");
        const QString icc = path("rgb.icc");
        QVERIFY(Fixtures::writeFile(icc, QColorSpace(QColorSpace::AdobeRgb).iccProfile()));
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-IFD0:Make=Korvane Test", "-IFD0:Artist=A. Painter",
                                               "-IFD0:ImageDescription=The harbour", "-ExifIFD:DateTimeOriginal=2021:05:06 07:08:09",
                                               "-ExifIFD:ExifImageWidth=37", "-ExifIFD:ExifImageHeight=29",
                                               "-GPSLatitude=48.5", "-GPSLatitudeRef=N", "-XMP-dc:Title=A title",
                                               "-IPTC:Caption-Abstract=A caption", "-ICC_Profile<=" + icc, file}));
        QVERIFY(Fixtures::runTool("tiffset", {"-s", "318", "2", "0.3127", "0.329", file}));
        QVERIFY(Fixtures::runTool("tiffset", {"-s", "319", "6", "0.64", "0.33", "0.3", "0.6", "0.15", "0.06", file}));
        QVERIFY(Fixtures::runTool("tiffset", {"-s", "274", "6", file}));
        QVERIFY(Fixtures::runTool("tiffset", {"-d", "2", "-s", "285", "Page three", file}));
        const QList<PageFacts> source = pagesOf(Fixtures::readFile(file));
        QCOMPARE(source.size(), 3);

        MetadataShortfall shortfall;
        QVERIFY(editAndSave("meta.tif", editNamed("turn"), shortfall));
        QVERIFY2(shortfall.isEmpty(), qPrintable(QString::number(shortfall.left.toInt())));
        const QByteArray complaints = tiffinfoComplaints(file);
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        QCOMPARE(pillowFrames(file), 3);
        const QList<PageFacts> saved = pagesOf(Fixtures::readFile(file));
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved[0].icc, QColorSpace(QColorSpace::AdobeRgb).iccProfile());
        QCOMPARE(saved[0].whitePoint.size(), 2);
        QCOMPARE(saved[0].primaries.size(), 6);
        for (int i = 0; i < 2; ++i)
            QVERIFY(std::abs(saved[0].whitePoint[i] - source[0].whitePoint[i]) < 1e-4);
        for (int i = 0; i < 6; ++i)
            QVERIFY(std::abs(saved[0].primaries[i] - source[0].primaries[i]) < 1e-4);

        const QByteArray said = outputOf("exiftool", {"-a", "-G1", "-s", "-n", file});
        for (const char *expected : {"[IFD0]          Make                            : Korvane Test",
                                     "[IFD0]          Artist                          : A. Painter",
                                     "[IFD0]          ImageDescription                : The harbour",
                                     "[IFD0]          Orientation                     : 1",
                                     "[ExifIFD]       DateTimeOriginal                : 2021:05:06 07:08:09",
                                     "[GPS]           GPSLatitude                     : 48.5",
                                     "[XMP-dc]        Title                           : A title",
                                     "[IPTC]          Caption-Abstract                : A caption",
                                     "[IFD2]          PageName                        : Page three"}) {
            QVERIFY2(said.contains(expected), qPrintable(QStringLiteral("%1 missing from:\n%2").arg(expected, said)));
        }
        // Stored 37 x 29 sideways: shown 29 x 37, turned 37 x 29.
        QVERIFY2(said.contains("[ExifIFD]       ExifImageWidth                  : 37"), said.constData());
        QVERIFY2(said.contains("[ExifIFD]       ExifImageHeight                 : 29"), said.constData());
        QImageReader reader(file);
        QCOMPARE(reader.read().size(), QSize(37, 29));
    }

    // A reduced copy of the first page (a thumbnail or a level of a pyramid) shows the picture
    // before the edit: it is left out, and said; the pages after it stay.
    void reducedCopyOfTheEditedPageLeft()
    {
        QVERIFY(makeTiff("lzw 3", "reduced.tif"));
        QVERIFY(Fixtures::runTool("tiffset", {"-d", "1", "-s", "254", "1", path("reduced.tif")}));
        const QList<PageFacts> source = pagesOf(Fixtures::readFile(path("reduced.tif")));
        QCOMPARE(source.size(), 3);
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("reduced.tif", editNamed("turn"), shortfall));
        QVERIFY(shortfall.left & Part::Thumbnail);
        const QList<PageFacts> saved = pagesOf(Fixtures::readFile(path("reduced.tif")));
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved[1].firstPiece, source[2].firstPiece);
        const QByteArray complaints = tiffinfoComplaints(path("reduced.tif"));
        QVERIFY2(complaints.isEmpty(), complaints.constData());
    }

    // A GeoTIFF's raster turned, mirrored or cropped keeps each pixel on its place of the map:
    // every corner of the edited picture maps where the same pixel's corner mapped before. New
    // pixels take none of it, and the shortfall says so.
    void georeferencingFollows_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("pixelIsPoint");
        QTest::newRow("turn") << "turn" << false;
        QTest::newRow("turn left, pixel is point") << "turn left" << true;
        QTest::newRow("flip") << "flip" << false;
        QTest::newRow("crop") << "crop 4,3,20,10" << false;
        QTest::newRow("resize") << "resize" << false;
    }
    void georeferencingFollows()
    {
        QFETCH(QString, edit);
        QFETCH(bool, pixelIsPoint);
        const QString file = path("map.tif");
        const QString script = QStringLiteral(
            "import sys\nfrom PIL import Image, TiffImagePlugin, TiffTags\n"
            "im = Image.open(sys.argv[1]).convert('RGB')\n"
            "info = TiffImagePlugin.ImageFileDirectory_v2()\n"
            "info[33550] = (10.0, 20.0, 0.0); info.tagtype[33550] = TiffTags.DOUBLE\n"
            "info[33922] = (0.0, 0.0, 0.0, 500000.0, 4000000.0, 0.0); info.tagtype[33922] = TiffTags.DOUBLE\n"
            "info[34735] = (1, 1, 0, 1, 1025, 0, 1, %1); info.tagtype[34735] = TiffTags.SHORT\n"
            "im.save(sys.argv[2], tiffinfo=info, compression='tiff_lzw')\n").arg(pixelIsPoint ? 2 : 1);
        QVERIFY(Fixtures::noisyImage(40, 30).save(path("map.png")));
        QVERIFY(Fixtures::runTool(kPython, {"-c", script, path("map.png"), file}));
        const QByteArray before = Fixtures::readFile(file);
        QCOMPARE(doublesOf(before, 33550).size(), 3);
        const Edit change = editNamed(edit);

        MetadataShortfall shortfall;
        QVERIFY(editAndSave("map.tif", change, shortfall));
        const QByteArray after = Fixtures::readFile(file);
        if (change.step.kind == Step::Kind::Other) {
            QVERIFY(shortfall.left & Part::Georeferencing);
            QVERIFY(doublesOf(after, 33550).isEmpty() && doublesOf(after, 33922).isEmpty()
                    && doublesOf(after, 34264).isEmpty());
            return;
        }
        QVERIFY(!(shortfall.left & Part::Georeferencing));
        // The map place of a raster point, by the saved file's transformation or tie point and
        // scale.
        const QList<double> matrix = doublesOf(after, 34264);
        const QList<double> tie = doublesOf(after, 33922);
        const QList<double> scale = doublesOf(after, 33550);
        const auto placed = [&](double x, double y) {
            if (matrix.size() == 16)
                return QPointF(matrix[0] * x + matrix[1] * y + matrix[3], matrix[4] * x + matrix[5] * y + matrix[7]);
            return QPointF(tie[3] + (x - tie[0]) * scale[0], tie[4] - (y - tie[1]) * scale[1]);
        };
        QVERIFY(matrix.size() == 16 || (tie.size() == 6 && scale.size() == 3));
        // Before: (u, v) at (500000 + 10 u, 4000000 - 20 v). The edited raster's corners (by
        // centre where the raster names pixel centres) and where they lay.
        const double w = 40, h = 30;
        const double last = pixelIsPoint ? 1 : 0;
        QList<QPair<QPointF, QPointF>> corners;
        if (edit == QLatin1String("turn"))
            corners = {{{0, 0}, {0, h - last}}, {{h - last, 0}, {0, 0}}, {{0, w - last}, {w - last, h - last}}};
        else if (edit == QLatin1String("turn left"))
            corners = {{{0, 0}, {w - last, 0}}, {{h - last, 0}, {w - last, h - last}}, {{0, w - last}, {0, 0}}};
        else if (edit == QLatin1String("flip"))
            corners = {{{0, 0}, {w - last, 0}}, {{w - last, 0}, {0, 0}}, {{0, h - last}, {w - last, h - last}}};
        else
            corners = {{{0, 0}, {4, 3}}, {{20, 10}, {24, 13}}};
        for (const auto &[edited, stored] : corners) {
            const QPointF expected(500000 + 10 * stored.x(), 4000000 - 20 * stored.y());
            const QPointF got = placed(edited.x(), edited.y());
            QVERIFY2(std::abs(got.x() - expected.x()) < 1e-6 && std::abs(got.y() - expected.y()) < 1e-6,
                     qPrintable(QStringLiteral("(%1, %2) at %3, %4 instead of %5, %6")
                                    .arg(edited.x()).arg(edited.y()).arg(got.x(), 0, 'f').arg(got.y(), 0, 'f')
                                    .arg(expected.x(), 0, 'f').arg(expected.y(), 0, 'f')));
        }
        // The keys stay: the raster type and whatever else they say.
        const QByteArray keys = tagValues(before, 34735, TIFF_SHORT);
        QCOMPARE(keys.size(), 16);
        QCOMPARE(tagValues(after, 34735, TIFF_SHORT), keys);
    }

    // A picture of another format saved as a TIFF is one page whose chain Exiv2's metadata
    // leave whole; a TIFF's other pages never go into another format's metadata.
    void otherFormatsHoldOnePage()
    {
        // A JPEG whose EXIF holds a thumbnail directory, saved as a TIFF.
        QVERIFY(Fixtures::writeFile(path("photo.jpg"),
                                    Fixtures::withApp1Segments(Fixtures::encodedJpeg(Fixtures::noisyImage(40, 30), "baseline"),
                                                               {Fixtures::kExifSignature + Fixtures::exifBlockWithThumbnail(1, 1)})));
        auto photo = open("photo.jpg");
        QVERIFY(photo && photo->setEditedImage(std::unique_ptr<QImage>(editedPicture(photo->currentImage(), editNamed("turn"))),
                                               editNamed("turn").step));
        QVERIFY(photo->save(path("photo.tif")));
        QByteArray complaints = tiffinfoComplaints(path("photo.tif"));
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        QCOMPARE(pagesOf(Fixtures::readFile(path("photo.tif"))).size(), 1);

        // A TIFF whose second page names its artist, saved as a JPEG and as a TIFF.
        QVERIFY(makeTiff("lzw 3", "pages.tif"));
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-IFD0:Make=Korvane Test", path("pages.tif")}));
        QVERIFY(Fixtures::runTool("tiffset", {"-d", "1", "-s", "315", "Second page artist", path("pages.tif")}));
        auto pages = open("pages.tif");
        QVERIFY(pages && pages->setEditedImage(std::unique_ptr<QImage>(editedPicture(pages->currentImage(), editNamed("flip"))),
                                               editNamed("flip").step));
        QVERIFY(pages->save(path("pages.jpg")));
        const QByteArray said = outputOf("exiftool", {"-a", "-G1", "-s", path("pages.jpg")});
        QVERIFY2(said.contains("Korvane Test"), said.constData());
        QVERIFY2(!said.contains("Second page artist"), said.constData());
        QVERIFY(pages->lastSaveShortfall().notConverted & Held::Pages);
    }

    // Hostile files through the save: each mutant of a few small files of several layouts has
    // some bytes of its header and directories changed (loops of directories, offsets past the
    // end, counts of 2^31 among them), is opened, turned and saved over itself. The program never
    // crashes or hangs (the test build has address and undefined-behaviour checks), a save that
    // fails leaves the file as it was, and a saved file reads back with every page libtiff read
    // in the mutant. LUMENO_SAVE_MUTANTS sets how many (300 by default), LUMENO_SAVE_MUTANTS_SEED
    // which; the mutant that kills the program is left in the test's folder as mutant.tif.
    void mutatedFilesSave()
    {
        QList<QByteArray> bases;
        for (const char *kind : {"lzw 3", "g4 2", "cmyk", "tiled", "jpeg 2", "planar", "big-endian"}) {
            QVERIFY(makeTiff(QString::fromLatin1(kind), "base-kind.tif"));
            bases << Fixtures::readFile(path("base-kind.tif"));
        }
        // A loop of directories, and a directory past the end, made by hand from the first.
        QByteArray loop = bases[0];
        const QList<qsizetype> directories = directoryOffsets(loop);
        QVERIFY(directories.size() == 3);
        const qsizetype lastNext = directories[2] + 2 + 12 * qFromLittleEndian<quint16>(loop.constData() + directories[2]);
        qToLittleEndian<quint32>(quint32(directories[0]), loop.data() + lastNext);
        bases << loop;
        QByteArray pastEnd = bases[0];
        qToLittleEndian<quint32>(quint32(pastEnd.size() + 4096), pastEnd.data() + lastNext);
        bases << pastEnd;
        QByteArray hugeCount = bases[0];
        qToLittleEndian<quint32>(0x80000000u, hugeCount.data() + directories[1] + 2 + 4);
        bases << hugeCount;

        saveMutants(bases, {}, "crop 1,1,8,8");
    }

    // The file written is read back a row at a time and compared with the picture: no decoded
    // picture is held beside it. Every row of every strip or tile counts; a page the rows cannot
    // judge (samples stored apart, a depth the picture lacks) is left to the whole read-back.
    void readsBackInRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("offAt");
        QTest::addColumn<int>("expected");
        const int same = 1, other = 0, unjudged = -1;
        for (const char *kind : {"rgb16 zip", "grey16 zip", "grey8 none", "rgb8 zip"}) {
            QTest::addRow("%s", kind) << kind << -1 << same;
            QTest::addRow("%s, last row off", kind) << kind << 29 << other;
            QTest::addRow("%s, a middle row off", kind) << kind << 13 << other;
        }
        QTest::newRow("one strip of the whole page, last row off") << "rgb16 zip one" << 29 << other;
        QTest::newRow("tiles cut by the page's edge") << "rgb16 zip tiled" << -1 << same;
        QTest::newRow("tiles, last row off") << "rgb16 zip tiled" << 29 << other;
        QTest::newRow("tiles of grey, a middle row off") << "grey8 zip tiled" << 13 << other;
        QTest::newRow("samples stored apart") << "rgb16 lzw planes" << -1 << unjudged;
        QTest::newRow("16 bits for a picture of 8") << "rgb16 zip shallow" << -1 << unjudged;
    }
    void readsBackInRows()
    {
        QFETCH(QString, kind);
        QFETCH(int, offAt);
        QFETCH(int, expected);
        const bool grey = kind.startsWith(QLatin1String("grey"));
        const bool wide = kind.contains(QLatin1String("16"));
        const bool planes = kind.contains(QLatin1String("planes"));
        const bool tiled = kind.contains(QLatin1String("tiled"));
        const QImage::Format format = grey ? (wide ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8)
                                           : (wide ? QImage::Format_RGBX64 : QImage::Format_RGB888);
        QImage picture = Fixtures::patternImage(40, 30).convertToFormat(format);
        // Samples whose low bytes differ, as a deep picture's do; RGBX64's fourth stays opaque.
        for (int y = 0; y < picture.height(); ++y) {
            uchar *line = picture.scanLine(y);
            for (qsizetype at = 0; at < picture.bytesPerLine(); ++at) {
                if (format != QImage::Format_RGBX64 || at % 8 < 6)
                    line[at] = uchar(line[at] ^ ((at * 7 + y * 3) & 0xff));
            }
        }
        const int samples = grey ? 1 : 3;
        const int sampleBytes = wide ? 2 : 1;
        QByteArray file;
        {
            TiffMemory out(&file, "wml");
            TIFF *tiff = out.tiff();
            QVERIFY(tiff);
            TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(picture.width()));
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(picture.height()));
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, wide ? 16 : 8);
            TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, grey ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, planes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, kind.contains(QLatin1String("zip"))   ? COMPRESSION_ADOBE_DEFLATE
                                                    : kind.contains(QLatin1String("lzw")) ? COMPRESSION_LZW
                                                                                          : COMPRESSION_NONE);
            if (tiled) {
                TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
                TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
            } else {
                TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kind.endsWith(QLatin1String("one")) ? 30 : 4);
            }
            const int planeCount = planes ? samples : 1;
            const int rowSamples = planes ? 1 : samples;
            const int stride = grey ? 1 : wide ? 4 : 3;
            const qsizetype rowBytes = qsizetype(picture.width()) * rowSamples * sampleBytes;
            std::vector<uchar> band;
            for (int plane = 0; plane < planeCount; ++plane) {
                // The page's samples of the plane, row after row.
                QByteArray page(rowBytes * picture.height(), '\0');
                for (int y = 0; y < picture.height(); ++y) {
                    for (int x = 0; x < picture.width(); ++x) {
                        for (int sample = 0; sample < rowSamples; ++sample) {
                            std::memcpy(page.data() + y * rowBytes + (x * rowSamples + sample) * sampleBytes,
                                        picture.constScanLine(y) + (x * stride + sample + plane) * sampleBytes,
                                        size_t(sampleBytes));
                        }
                    }
                }
                if (offAt >= 0 && plane == planeCount - 1)
                    page[offAt * rowBytes + rowBytes - 1] = char(page[offAt * rowBytes + rowBytes - 1] ^ 1);
                if (tiled) {
                    for (int y = 0; y < picture.height(); y += 16) {
                        for (int x = 0; x < picture.width(); x += 16) {
                            std::vector<uchar> tile(size_t(16 * 16 * rowSamples * sampleBytes), 0);
                            for (int row = 0; row < 16 && y + row < picture.height(); ++row) {
                                const qsizetype bytes = qMin<qsizetype>(16, picture.width() - x) * rowSamples * sampleBytes;
                                std::memcpy(tile.data() + row * 16 * rowSamples * sampleBytes,
                                            page.constData() + (y + row) * rowBytes + x * rowSamples * sampleBytes,
                                            size_t(bytes));
                            }
                            QVERIFY(TIFFWriteTile(tiff, tile.data(), uint32_t(x), uint32_t(y), 0, uint16_t(plane)) >= 0);
                        }
                    }
                } else {
                    for (int y = 0; y < picture.height(); ++y)
                        QVERIFY(TIFFWriteScanline(tiff, page.data() + y * rowBytes, uint32_t(y), uint16_t(plane)) == 1);
                }
            }
            QVERIFY(TIFFWriteDirectory(tiff));
            QVERIFY(out.close());
        }
        const QImage compared = kind.endsWith(QLatin1String("shallow")) ? picture.convertToFormat(QImage::Format_RGB32)
                                                                        : picture;
        const std::optional<bool> same = TiffSave::readsBackInRows(file, compared);
        QCOMPARE(same ? int(*same) : -1, expected);
        // The whole read-back judges the file alike.
        if (expected >= 0)
            QCOMPARE(FormatKeeping::readsBackAs(file, "tiff", picture, true), bool(expected));
    }
};

// What a TIFF's pages point at goes over as the file stores it, and every tag is kept or named:
// the directories of EXIF, GPS and interoperability fields entry for entry, whatever tags and
// types they hold (never read through the accessors of an image's fields), the inks' names, the
// samples' range, the JPEG previews of pages copied, the XMP's pixel size restated; a tag not
// carried is named. A file whose first directory is a thumbnail shows, edits and saves its full
// page. A save that fails says which page and why, the file left as it was. Files are made by
// ImageMagick, libtiff's tools, exiftool, Pillow, or entry by entry by the test.
class TiffTagsSaveTest : public TiffSaveFixture
{
    Q_OBJECT

    // The file made by hand, under name.
    bool writeHandMade(const HandTiff &tiff, const QString &name) const { return Fixtures::writeFile(path(name), tiff.bytes()); }

    // A hand-made file of one RGB page whose EXIF directory holds entries of every type (a
    // SamplesPerPixel, a colour map, rationals of either sign, a type TIFF does not have), and
    // whose interoperability directory holds image fields too.
    HandTiff everyTypeInExif() const
    {
        HandTiff tiff;
        const int interoperability = tiff.add({HandTiff::ascii(1, "R98"), HandTiff::shorts(277, {3}),
                                               HandTiff::shorts(258, {8, 8, 8})});
        const int exif = tiff.add(
            {HandTiff::shorts(277, {3}), HandTiff::shorts(320, QList<quint16>(48, 7)),
             HandTiff::raw(33434, 5, 1, littleEndian(1, 4) + littleEndian(250, 4)),
             HandTiff::raw(33437, 5, 1, littleEndian(28, 4) + littleEndian(5, 4)),
             HandTiff::raw(37380, 10, 1, littleEndian(quint32(-1), 4) + littleEndian(3, 4)),
             HandTiff::raw(37500, 7, 5, "maker"), HandTiff::raw(41000, 6, 3, "\xff\x01\x80"),
             HandTiff::raw(41001, 8, 2, littleEndian(0xfffe, 2) + littleEndian(7, 2)),
             HandTiff::raw(41002, 9, 1, littleEndian(quint32(-5), 4)), HandTiff::raw(41003, 11, 1, littleEndian(0x3fc00000, 4)),
             HandTiff::raw(41004, 12, 1, QByteArray(7, '\0') + '\x40'), HandTiff::raw(41005, 99, 2, "ab"),
             HandTiff::ascii(36867, "2021:05:06 07:08:09"), HandTiff::longs(kPixelX, {40}), HandTiff::longs(kPixelY, {30}),
             HandTiff::pointer(40965, interoperability)});
        tiff.chain << tiff.add(tiff.rgbPage(Fixtures::noisyImage(40, 30), false, {HandTiff::pointer(34665, exif)}));
        return tiff;
    }

    static constexpr quint16 kPixelX = 40962;
    static constexpr quint16 kPixelY = 40963;

    // The entries of the EXIF and GPS directories of a file's first page (and of the
    // interoperability directory), without the pixel size, what cannot be read and the tags of
    // left.
    static QList<FileEntry> exifAndGps(const QByteArray &file, const QStringList &left = {})
    {
        QList<FileEntry> entries;
        const qsizetype first = directoryOffsets(file).value(0);
        QList<quint32> seen{quint32(first)};
        for (const quint16 tag : {quint16(34665), quint16(34853)}) {
            for (const FileEntry &entry : subEntries(file, first, tag, seen)) {
                if (entry.tag != kPixelX && entry.tag != kPixelY && !entry.value.isEmpty()
                    && !left.contains(QString::number(entry.tag)) && !(entry.tag == 37500 && left.contains("MakerNote")))
                    entries << entry;
            }
        }
        return entries;
    }

    // The lines of complaints not among those of earlier, a file's own (of another name).
    static QByteArray newComplaints(const QByteArray &complaints, const QByteArray &earlier)
    {
        QByteArrayList added;
        const QByteArrayList known = earlier.split('\n');
        for (const QByteArray &line : complaints.split('\n')) {
            const auto same = [&line](const QByteArray &other) {
                return line.mid(line.indexOf(';')) == other.mid(other.indexOf(';'));
            };
            if (!line.isEmpty() && std::none_of(known.cbegin(), known.cend(), same))
                added << line;
        }
        return added.join('\n');
    }

    static QStringList partNames(const MetadataShortfall &shortfall)
    {
        QStringList names;
        for (const MetadataShortfall::FilePart &part : shortfall.partsLeft)
            names << QString::fromLatin1(part.name);
        names.sort();
        return names;
    }

private slots:
    // A directory of EXIF or GPS fields holds whatever entries the file puts there, image
    // fields among them (the GPS or EXIF pointer aimed at a directory of the page as libtiff's
    // tools leave one behind, and an EXIF directory of every type of entry): the save
    // neither crashes nor drops them, each goes over as it stands, and the edited page reads
    // back whole.
    void subDirectoriesOfAnyTags_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("GPS at the page's directory") << "gps" << QStringList{};
        QTest::newRow("EXIF at the page's directory") << "exif" << QStringList{};
        QTest::newRow("EXIF and interoperability of every type") << "every type" << QStringList{"41005", "MakerNote"};
    }
    void subDirectoriesOfAnyTags()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, named);
        const QString file = path("sub.tif");
        if (kind == QLatin1String("every type")) {
            QVERIFY(writeHandMade(everyTypeInExif(), "sub.tif"));
        } else {
            QVERIFY(Fixtures::noisyImage(37, 29).save(path("sub.png")));
            QVERIFY(Fixtures::runTool("convert", {path("sub.png"), "-compress", "None", file}));
            const QByteArray made = Fixtures::readFile(file);
            const QString first = QString::number(directoryOffsets(made).value(0));
            QVERIFY(Fixtures::runTool("tiffset", {"-s", kind == QLatin1String("gps") ? "34853" : "34665", first, file}));
        }
        const QByteArray before = Fixtures::readFile(file);
        QVERIFY(QFile::copy(file, path("source.tif")));
        // Where a pointer leads back to the page itself, the page's own entries are what the
        // directory holds.
        const QList<FileEntry> entries = exifAndGps(before, named);
        QVERIFY(entries.size() > 3);

        MetadataShortfall shortfall;
        const QByteArray sourceComplaints = tiffinfoComplaints(file);
        QVERIFY(editAndSave("sub.tif", editNamed("turn"), shortfall));
        QCOMPARE(partNames(shortfall), named);
        QCOMPARE(exifAndGps(Fixtures::readFile(file), named), entries);
        // libtiff's tools may warn of the image fields in the EXIF directory, as in the source.
        const QByteArray complaints = newComplaints(tiffinfoComplaints(file), sourceComplaints);
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        const QImage source(path("source.tif"));
        QVERIFY(!source.isNull());
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
                 source.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(90)));
    }

    // The EXIF, GPS and interoperability values go over as stored: a rational keeps its
    // numerator and denominator, every entry its type and bytes; only the pixel size changes.
    void exifValuesExact()
    {
        QVERIFY(makeTiff("lzw 2", "exact.tif"));
        const QString file = path("exact.tif");
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-ExposureTime=1/250", "-FNumber=5.6",
                                               "-ExposureCompensation=-1/3", "-FocalLength=35", "-ExifImageWidth=37",
                                               "-ExifImageHeight=29", "-GPSLatitude=48.8583", "-GPSLatitudeRef=N",
                                               "-GPSAltitude=35.5", "-InteropIndex=R98", file}));
        const QByteArray before = Fixtures::readFile(file);
        const QList<FileEntry> entries = exifAndGps(before);
        QVERIFY(entries.size() >= 9);
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("exact.tif", editNamed("turn"), shortfall));
        QVERIFY2(shortfall.isEmpty(), qPrintable(partNames(shortfall).join(' ')));
        QCOMPARE(exifAndGps(Fixtures::readFile(file)), entries);
        const QByteArray said = outputOf("exiftool", {"-a", "-G1", "-s", file});
        for (const char *expected : {"[ExifIFD]       ExposureTime                    : 1/250",
                                     "[ExifIFD]       FNumber                         : 5.6",
                                     "[ExifIFD]       ExposureCompensation            : -1/3",
                                     "[ExifIFD]       ExifImageWidth                  : 29",
                                     "[ExifIFD]       ExifImageHeight                 : 37",
                                     "[InteropIFD]    InteropIndex                    : R98 - DCF basic file (sRGB)",
                                     "[GPS]           GPSAltitude                     : 35.5 m"}) {
            QVERIFY2(said.contains(expected), qPrintable(QStringLiteral("%1 missing from:\n%2").arg(expected, said)));
        }
    }

    // Tags of no flag go over with their page or are named: the inks' names and count, the
    // samples' range, a copied page's JPEG preview; the edited page's preview (of the picture
    // before the edit), a private directory and a tag libtiff refuses are named.
    void tagsKeptOrNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("inks") << "inks" << QStringList{};
        QTest::newRow("samples' range") << "range" << QStringList{};
        QTest::newRow("JPEG previews") << "previews" << QStringList{"JPEGInterchangeFormat"};
        QTest::newRow("private directory, refused tag") << "private" << QStringList{"50001", "Software"};
    }
    void tagsKeptOrNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, named);
        const QString file = path("tags.tif");
        QByteArray preview;
        if (kind == QLatin1String("inks")) {
            QVERIFY(makeTiff("cmyk", "tags.tif"));
            QVERIFY(Fixtures::writeFile(path("inks.txt"), QByteArray("Cyan\0Magenta\0Yellow\0Black", 26)));
            QVERIFY(Fixtures::runTool("tiffset", {"-sf", "333", path("inks.txt"), file}));
            QVERIFY(Fixtures::runTool("tiffset", {"-s", "334", "4", file}));
        } else if (kind == QLatin1String("range")) {
            const QString script = QStringLiteral(
                "import sys\nfrom PIL import Image, TiffImagePlugin, TiffTags\n"
                "im = Image.linear_gradient('L').resize((37, 29)).point(lambda v: v * 200, 'I').convert('I;16')\n"
                "info = TiffImagePlugin.ImageFileDirectory_v2()\n"
                "info[340] = (3.0,); info.tagtype[340] = TiffTags.DOUBLE\n"
                "info[341] = (51000.0,); info.tagtype[341] = TiffTags.DOUBLE\n"
                "im.save(sys.argv[1], tiffinfo=info)\n");
            QVERIFY(Fixtures::runTool(kPython, {"-c", script, file}));
        } else {
            HandTiff tiff;
            preview = Fixtures::encodedJpeg(Fixtures::noisyImage(16, 12), "baseline");
            const int second = tiff.addBlob(preview);
            if (kind == QLatin1String("previews")) {
                const int first = tiff.addBlob(preview);
                tiff.chain << tiff.add(tiff.rgbPage(Fixtures::noisyImage(40, 30), false,
                                                    {HandTiff::blobAt(513, first), HandTiff::longs(514, {quint32(preview.size())})}));
                tiff.chain << tiff.add(tiff.rgbPage(Fixtures::noisyImage(20, 10), false,
                                                    {HandTiff::blobAt(513, second), HandTiff::longs(514, {quint32(preview.size())})}));
            } else {
                const int privateDirectory = tiff.add({HandTiff::shorts(1, {5}), HandTiff::ascii(2, "private")});
                tiff.chain << tiff.add(tiff.rgbPage(Fixtures::noisyImage(40, 30), false,
                                                    {HandTiff::pointer(50001, privateDirectory, 13),
                                                     HandTiff::raw(305, 5, 1, littleEndian(1, 4) + littleEndian(2, 4)),
                                                     HandTiff::ascii(315, "A. Painter")}));
            }
            QVERIFY(writeHandMade(tiff, "tags.tif"));
        }
        const QByteArray sourceInfo = outputOf("tiffinfo", {file});
        const QByteArray sourceComplaints = tiffinfoComplaints(file);
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("tags.tif", editNamed("turn"), shortfall));
        QVERIFY2(partNames(shortfall) == named, qPrintable(partNames(shortfall).join(' ')));
        // libtiff warns of the inks' count it reads before their names, as in the source.
        const QByteArray complaints = newComplaints(tiffinfoComplaints(file), sourceComplaints);
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        const QByteArray after = Fixtures::readFile(file);
        const QByteArray info = outputOf("tiffinfo", {file});
        if (kind == QLatin1String("inks")) {
            QVERIFY2(info.contains("Ink Names: Cyan, Magenta, Yellow, Black") || info.contains("Ink Names: CyanMagentaYellowBlack"),
                     info.constData());
            QVERIFY2(info.contains("NumberOfInks: 4"), info.constData());
        } else if (kind == QLatin1String("range")) {
            for (const QByteArray &line : sourceInfo.split('\n')) {
                if (line.contains("Sample Value"))
                    QVERIFY2(info.contains(line), qPrintable(QStringLiteral("%1 missing from:\n%2").arg(line, info)));
            }
            QVERIFY2(sourceInfo.contains("SMin Sample Value") || sourceInfo.contains("SMinSampleValue"), sourceInfo.constData());
        } else if (kind == QLatin1String("previews")) {
            const QList<qsizetype> pages = directoryOffsets(after);
            QCOMPARE(pages.size(), 2);
            QCOMPARE(numberIn(entriesAt(after, pages[0]), 513), 0u);
            const QList<FileEntry> second = entriesAt(after, pages[1]);
            QCOMPARE(after.mid(numberIn(second, 513), numberIn(second, 514)), preview);
        } else {
            QVERIFY2(info.contains("Artist: A. Painter"), info.constData());
        }
    }

    // A maker note may count its offsets from the file's header, which it no longer points by at
    // another place in the written file: it is left out and named, unless it counts them from
    // its own bytes (Nikon's own TIFF header, Fujifilm's), when it goes over as it stands.
    void makerNoteLeftOrKept_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<bool>("kept");
        QByteArray counted = QByteArray("Canon", 5) + littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(2, 2)
                             + littleEndian(4, 4) + littleEndian(40, 4);
        QTest::newRow("offsets from the file's header") << counted << false;
        QTest::newRow("Nikon's own header") << QByteArray("Nikon\0\x02\x10\0\0II*\0\x08\0\0\0\0\0", 20) << true;
        QTest::newRow("Fujifilm's") << QByteArray("FUJIFILM\x0c\0\0\0\0\0\0\0", 16) << true;
    }
    void makerNoteLeftOrKept()
    {
        QFETCH(QByteArray, note);
        QFETCH(bool, kept);
        HandTiff tiff;
        const int exif = tiff.add({HandTiff::raw(33434, 5, 1, littleEndian(1, 4) + littleEndian(250, 4)),
                                   HandTiff::raw(37500, 7, quint32(note.size()), note)});
        tiff.chain << tiff.add(tiff.rgbPage(Fixtures::noisyImage(40, 30), false, {HandTiff::pointer(34665, exif)}));
        QVERIFY(writeHandMade(tiff, "maker.tif"));
        const QList<FileEntry> before = exifAndGps(Fixtures::readFile(path("maker.tif")));
        QCOMPARE(before.size(), 2);
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("maker.tif", editNamed("turn"), shortfall));
        QCOMPARE(partNames(shortfall), kept ? QStringList{} : QStringList{"MakerNote"});
        QCOMPARE(exifAndGps(Fixtures::readFile(path("maker.tif"))), kept ? before : before.mid(0, 1));
    }

    // The XMP's pixel size is that of the edited picture, as a JPEG's save states it; the rest
    // of the packet stays.
    void xmpSizesRestated()
    {
        QVERIFY(makeTiff("lzw 2", "xmp.tif"));
        const QString file = path("xmp.tif");
        QVERIFY(Fixtures::writeFile(
            path("sizes.xmp"),
            "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
            "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
            "xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" "
            "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" tiff:ImageWidth=\"37\" tiff:ImageLength=\"29\" "
            "exif:PixelXDimension=\"37\" exif:PixelYDimension=\"29\"><dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">"
            "Harbour</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>"));
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-XMP<=" + path("sizes.xmp"), file}));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("xmp.tif", editNamed("turn"), shortfall));
        QVERIFY(!(shortfall.unread & Part::Xmp));
        const QByteArray said = outputOf("exiftool", {"-a", "-XMP:all", "-G1", "-s", file});
        for (const char *expected : {"[XMP-tiff]      ImageWidth                      : 29",
                                     "[XMP-tiff]      ImageHeight                     : 37",
                                     "[XMP-exif]      ExifImageWidth                  : 29",
                                     "[XMP-exif]      ExifImageHeight                 : 37",
                                     "[XMP-dc]        Title                           : Harbour"}) {
            QVERIFY2(said.contains(expected), qPrintable(QStringLiteral("%1 missing from:\n%2").arg(expected, said)));
        }
    }

    // A file whose first directory is a thumbnail of the page after it: the page is the
    // picture shown (at its orientation), its thumbnail in the browser, the edit's and the
    // save's; the thumbnail directory is left out and named, the page after stays.
    void fullPageBehindAThumbnail()
    {
        HandTiff tiff;
        QImage small(16, 10, QImage::Format_RGB888);
        small.fill(Qt::red);
        const QImage full = Fixtures::noisyImage(40, 30);
        QImage other(20, 15, QImage::Format_RGB888);
        other.fill(Qt::blue);
        tiff.chain << tiff.add(tiff.rgbPage(small, true));
        tiff.chain << tiff.add(tiff.rgbPage(full, false, {HandTiff::shorts(274, {6})}));
        tiff.chain << tiff.add(tiff.rgbPage(other));
        QVERIFY(writeHandMade(tiff, "behind.tif"));
        const QString file = path("behind.tif");

        // Stored 40 x 30 sideways: shown 30 x 40.
        const QImage upright = full.convertToFormat(QImage::Format_RGB888).transformed(QTransform().rotate(90));
        auto document = open("behind.tif");
        QVERIFY(document && document->currentImage());
        QCOMPARE(document->currentImage()->size(), QSize(30, 40));
        QCOMPARE(document->currentImage()->convertToFormat(QImage::Format_RGB888), upright);
        StillReader::Request thumbnail;
        thumbnail.reduction = StillReader::Reduction::Thumbnail;
        thumbnail.box = QSize(20, 20);
        const StillReader::Picture shown = StillReader::read(file, MediaFileInfo(file), thumbnail);
        QCOMPARE(shown.image.size(), QSize(15, 20));
        QVERIFY(qRed(shown.image.pixel(7, 10)) != 255 || qBlue(shown.image.pixel(7, 10)) != 0);

        MetadataShortfall shortfall;
        QVERIFY(editAndSave("behind.tif", editNamed("turn"), shortfall));
        QVERIFY(shortfall.left & Part::Thumbnail);
        const QList<PageFacts> saved = pagesOf(Fixtures::readFile(file));
        QCOMPARE(saved.size(), 2);
        QCOMPARE(QSize(int(saved[0].width), int(saved[0].height)), QSize(40, 30));
        QCOMPARE(QSize(int(saved[1].width), int(saved[1].height)), QSize(20, 15));
        QImageReader reader(file);
        QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB888), upright.transformed(QTransform().rotate(90)));
    }

    // What the writer cannot write is refused before a byte is written, by what the file holds:
    // sub-images, colours stored subsampled.
    void layoutsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("unkept");
        QTest::newRow("sub-images") << "sub-images" << int(Held::Images);
        QTest::newRow("YCbCr subsampled") << "subsampled" << int(Held::Compression);
    }
    void layoutsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(int, unkept);
        HandTiff tiff;
        if (kind == QLatin1String("sub-images")) {
            const int reduced = tiff.add(tiff.rgbPage(Fixtures::noisyImage(20, 15), true));
            tiff.chain << tiff.add(tiff.rgbPage(Fixtures::noisyImage(40, 30), false, {HandTiff::pointer(330, reduced, 13)}));
        } else {
            // 2 x 2 blocks of four luma samples, then blue and red difference.
            QByteArray samples;
            for (int block = 0; block < 20 * 15; ++block)
                samples += QByteArray::fromHex("10406080") + char(100 + block % 50) + char(150 - block % 40);
            const int strip = tiff.addBlob(samples);
            tiff.chain << tiff.add({HandTiff::longs(256, {40}), HandTiff::longs(257, {30}), HandTiff::shorts(258, {8, 8, 8}),
                                    HandTiff::shorts(259, {1}), HandTiff::shorts(262, {6}), HandTiff::blobAt(273, strip),
                                    HandTiff::shorts(277, {3}), HandTiff::longs(278, {30}),
                                    HandTiff::longs(279, {quint32(samples.size())}), HandTiff::shorts(284, {1}),
                                    HandTiff::shorts(530, {2, 2})});
        }
        QVERIFY(writeHandMade(tiff, "refused.tif"));
        const QByteArray before = Fixtures::readFile(path("refused.tif"));
        MetadataShortfall shortfall;
        QVERIFY(!editAndSave("refused.tif", editNamed("turn"), shortfall));
        QCOMPARE(int(shortfall.unkept.toInt()), unkept);
        QCOMPARE(Fixtures::readFile(path("refused.tif")), before);
    }

    // A save that fails names the page and why, and leaves the file as it was: a page whose
    // data lies past the file's end cannot be copied.
    void failedSaveNamesThePage()
    {
        QVERIFY(makeTiff("lzw 3", "failed.tif"));
        QByteArray bytes = Fixtures::readFile(path("failed.tif"));
        const QList<qsizetype> pages = directoryOffsets(bytes);
        QCOMPARE(pages.size(), 3);
        // The second page's strip offsets, made to point past the end.
        const QList<FileEntry> second = entriesAt(bytes, pages[1]);
        for (qsizetype i = 0; i < second.size(); ++i) {
            if (second[i].tag == 273 && second[i].count == 1)
                bytes.replace(pages[1] + 2 + 12 * i + 8, 4, littleEndian(quint32(bytes.size() + 100000), 4));
        }
        QVERIFY(Fixtures::writeFile(path("failed.tif"), bytes));
        MetadataShortfall shortfall;
        QVERIFY(!editAndSave("failed.tif", editNamed("turn"), shortfall));
        QCOMPARE(int(shortfall.unwritten.why), int(MetadataShortfall::Unwritten::Why::PageUncopyable));
        QCOMPARE(shortfall.unwritten.index, 2);
        QCOMPARE(Fixtures::readFile(path("failed.tif")), bytes);
    }

    // Directories that lie over each other, each a few bytes from the last, are read as the
    // file holds them: the entries a walk keeps are no more than the file's bytes hold, and a
    // save of the file keeps or names what its EXIF directory points at.
    void overlappingDirectoriesReadOnce()
    {
        HandTiff tiff;
        tiff.chain << tiff.add(tiff.rgbPage(Fixtures::noisyImage(40, 30), false, {HandTiff::longs(34665, {0})}));
        QByteArray bytes = tiff.bytes();
        if (bytes.size() % 2)
            bytes += '\0';
        const auto exifAt = quint32(bytes.size());
        bytes += overlappingDirectories(exifAt, 4096);
        const qsizetype page = directoryOffsets(bytes).value(0);
        const QList<FileEntry> entries = entriesAt(bytes, page);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].tag == 34665)
                bytes.replace(page + 2 + 12 * i + 8, 4, littleEndian(exifAt, 4));
        }

        const std::optional<TiffEntries::Header> header = TiffEntries::headerOf(bytes);
        QVERIFY(header);
        uint64_t budget = uint64_t(bytes.size());
        const std::optional<TiffEntries::Directory> exif = TiffEntries::read(TiffEntries::readerOf(bytes), *header, exifAt, budget, 2);
        QVERIFY(exif);
        QCOMPARE(exif->entries.size() + exif->dropped.size(), size_t(4096));
        QVERIFY2(entriesIn(*exif) <= size_t(bytes.size()) / 12, qPrintable(QString::number(entriesIn(*exif))));

        QVERIFY(Fixtures::writeFile(path("overlapping.tif"), bytes));
        MetadataShortfall shortfall;
        QVERIFY(editAndSave("overlapping.tif", editNamed("turn"), shortfall));
        QCOMPARE(pagesOf(Fixtures::readFile(path("overlapping.tif"))).size(), 1);
    }

    // The picture of a file is the first directory of its chain that is no reduced copy: the
    // chain is read up to it and no further, however many pages follow.
    void shownDirectoryReadsUpToIt_data()
    {
        QTest::addColumn<int>("reducedFirst");
        QTest::newRow("the first") << 0;
        QTest::newRow("behind three reduced copies") << 3;
    }
    void shownDirectoryReadsUpToIt()
    {
        QFETCH(int, reducedFirst);
        HandTiff tiff;
        for (int i = 0; i < reducedFirst + 3000; ++i)
            tiff.chain << tiff.add({HandTiff::longs(254, {i < reducedFirst ? 1u : 0u}), HandTiff::longs(256, {1})});
        const QByteArray bytes = tiff.bytes();
        const TiffEntries::Reader file = TiffEntries::readerOf(bytes);
        int reads = 0;
        const TiffEntries::Reader counted = [&](uint64_t offset, uint64_t length) {
            ++reads;
            return file(offset, length);
        };
        QCOMPARE(TiffEntries::shownDirectory(counted), reducedFirst);
        // The header, then the count and the entries of each directory up to the picture's.
        QCOMPARE(reads, 1 + 2 * (reducedFirst + 1));
    }

    // Hostile files through the open and the save, their sub-directories mutated: files with
    // EXIF, GPS and interoperability directories of every type of entry, a sub-image, a private
    // directory and JPEG previews, each mutant with bytes of its header and of any directory
    // changed, opened, edited and saved over itself as saveMutants says. Nothing crashes or hangs
    // (the test build has address and undefined-behaviour checks).
    void mutatedSubDirectoriesSave()
    {
        QList<QByteArray> bases;
        QVERIFY(makeTiff("lzw 2", "base.tif"));
        QVERIFY(Fixtures::runTool("exiftool", {"-q", "-overwrite_original", "-ExposureTime=1/250", "-FNumber=5.6",
                                               "-UserComment=A comment", "-GPSLatitude=48.8583", "-GPSLatitudeRef=N",
                                               "-InteropIndex=R98", "-XMP-dc:Title=T", path("base.tif")}));
        bases << Fixtures::readFile(path("base.tif"));
        bases << everyTypeInExif().bytes();
        HandTiff more;
        const QByteArray preview = Fixtures::encodedJpeg(Fixtures::noisyImage(8, 8), "baseline");
        const int reduced = more.add(more.rgbPage(Fixtures::noisyImage(10, 8), true));
        const int privateDirectory = more.add({HandTiff::shorts(1, {5}), HandTiff::raw(2, 5, 1, littleEndian(1, 4) + littleEndian(3, 4))});
        const int gps = more.add({HandTiff::raw(0, 1, 4, QByteArray("\2\3\0\0", 4)), HandTiff::raw(2, 5, 3, QByteArray(24, '\1'))});
        more.chain << more.add(more.rgbPage(Fixtures::noisyImage(21, 17), false,
                                            {HandTiff::pointer(34853, gps), HandTiff::pointer(50001, privateDirectory, 13)}));
        more.chain << more.add(more.rgbPage(Fixtures::noisyImage(12, 9), false,
                                            {HandTiff::pointer(330, reduced, 13), HandTiff::blobAt(513, more.addBlob(preview)),
                                             HandTiff::longs(514, {quint32(preview.size())})}));
        bases << more.bytes();

        QList<QList<qsizetype>> directories;
        for (const QByteArray &base : bases)
            directories << everyDirectory(base);
        saveMutants(bases, directories, "crop 1,1,5,5");
    }
};

LUMENO_TEST(TiffSaveTest)
LUMENO_TEST(TiffTagsSaveTest)

#include "tiffsavetest.moc"
