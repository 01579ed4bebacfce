// Writes the seeds of the fuzzing targets of a save's parsers:
// - phototrailer/: photos as phones and cameras write them, with what follows their picture: MPF
//   previews and views in either byte order, a gain map announced in the XMP and by the ISO
//   segment, a motion photo's video pointed at by its offset and by the items of its directory,
//   padding, a maker's own trailer, a preview with an index of its own; primaries baseline,
//   progressive, with restart markers, turned by their EXIF orientation and of a size that is no
//   whole number of blocks. Small pictures, so that each input is read and saved quickly.
// - xmptext/: XMP packets (orientations as attributes and elements, under other prefixes and
//   namespaces, as character references, in lists, comments and sections) in each encoding, and
//   extensions of a packet cut into chunks, each an input as xmptext_fuzzer.cpp reads one.
// Usage: fuzz_makesaveseeds OUTPUT_FOLDER
#include "common/fixtures.h"
#include "common/trailerfixtures.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace TrailerFixtures;

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write seed %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QByteArray jpegOf(int width, int height, bool progressive = false)
{
    return Fixtures::encoded(Fixtures::patternImage(width, height), "jpg", 85, progressive);
}

// jpeg with a segment put in right after its start marker.
QByteArray withSegmentFirst(const QByteArray &jpeg, quint8 marker, const QByteArray &data)
{
    return QByteArray(jpeg).insert(2, segment(marker, data));
}

const QByteArray kIsoGainMap = QByteArray("urn:iso:std:iso:ts:21496:-1\0", 28) + QByteArray("\0\0\0\0", 4);
const QByteArray kVideo = QByteArray("\0\0\0\x18", 4) + "ftypmp42\0\0\0\0mp42isom" + QByteArray(180, '\x5a');

QByteArray gainMapPicture()
{
    const QByteArray picture = withXmp(jpegOf(16, 12), xmpPacket("hdrgm:Version=\"1.0\" hdrgm:GainMapMax=\"2.0\""));
    return withSegmentFirst(picture, 0xe2, kIsoGainMap);
}

// An MPF index of every field kind: the pictures' ids, and attributes of a rational beside the
// index (its value after the directory), a signed rational and a text of odd length.
QByteArray richIndexData(const QList<std::pair<quint32, QByteArray>> &pictures, qint64 pictureEnd, qint64 header)
{
    const Numbers n {true};
    const quint32 count = quint32(pictures.size() + 1);
    // The header, the index of four fields, the attributes of four, then the values.
    constexpr quint32 kIndexAt = 8;
    constexpr quint32 kAttributesAt = kIndexAt + 2 + 4 * 12 + 4;
    const quint32 entriesAt = kAttributesAt + 2 + 4 * 12 + 4;
    const quint32 idsAt = entriesAt + 16 * count;
    const quint32 rationalAt = idsAt + 33 * count;
    const quint32 signedAt = rationalAt + 8;
    const quint32 textAt = signedAt + 8;
    QByteArray entries = n.u32(0x20030000) + n.u32(quint32(pictureEnd)) + n.u32(0) + n.u16(0) + n.u16(0);
    QByteArray ids = QByteArray(33, 'P');
    qint64 at = pictureEnd;
    for (const auto &[type, jpeg] : pictures) {
        entries += n.u32(type) + n.u32(quint32(jpeg.size())) + n.u32(quint32(at - header)) + n.u16(1) + n.u16(0);
        ids += QByteArray(33, char('a' + ids.size() / 33));
        at += jpeg.size();
    }
    QByteArray tiff = QByteArray("MM\0*", 4) + n.u32(kIndexAt);
    tiff += n.u16(4) + n.field(0xb000, 7, 4, "0100") + n.field(0xb001, 4, 1, n.u32(count))
            + n.field(0xb002, 7, 16 * count, n.u32(entriesAt)) + n.field(0xb003, 7, 33 * count, n.u32(idsAt))
            + n.u32(kAttributesAt);
    tiff += n.u16(4) + n.field(0xb101, 4, 1, n.u32(1)) + n.field(0xb202, 5, 1, n.u32(rationalAt))
            + n.field(0xb205, 10, 1, n.u32(signedAt)) + n.field(0xb206, 2, 5, n.u32(textAt)) + n.u32(0);
    tiff += entries + ids + n.u32(3) + n.u32(2) + n.u32(0xfffffffd) + n.u32(2) + QByteArray("odd\0\0", 5);
    return QByteArray("MPF\0", 4) + tiff;
}

// primary with such an index after its application segments, and the pictures after it.
QByteArray withRichIndex(const QByteArray &primary, const QList<std::pair<quint32, QByteArray>> &pictures)
{
    const qsizetype at = afterApplicationSegments(primary);
    const qint64 size = segment(0xe2, richIndexData(pictures, 0, 0)).size();
    const QByteArray index = segment(0xe2, richIndexData(pictures, primary.size() + size, at + 8));
    QByteArray file = QByteArray(primary).insert(at, index);
    for (const auto &picture : pictures)
        file += picture.second;
    return file;
}

bool writeTrailerSeeds(const QString &folder, const QString &work)
{
    const QByteArray primary = jpegOf(64, 48);
    const QByteArray preview = jpegOf(32, 24);
    const QByteArray gainMap = gainMapPicture();
    bool ok = write(folder + "/mpf-preview.jpg", withMpfPictures(primary, {{kLargeThumbnail, preview}}));
    ok = ok && write(folder + "/mpf-little-endian-views.jpg",
                     withMpfPictures(primary, {{kLargeThumbnail, preview}, {kDisparity, jpegOf(64, 48)}}, false));

    // A gain map announced by the photo's XMP and ISO segment, listed by the index and the
    // directory of items.
    const QByteArray gainMapXmp = xmpPacket("hdrgm:Version=\"1.0\"", directory({{"image/jpeg", "Primary", 0, 0},
                                                                                  {"image/jpeg", "GainMap", gainMap.size(), 0}}));
    ok = ok && write(folder + "/gain-map.jpg",
                     withMpfPictures(withSegmentFirst(withXmp(primary, gainMapXmp), 0xe2, kIsoGainMap), {{kUndefined, gainMap}}));

    // A motion photo: its video pointed at from the file's end and by its item.
    const QByteArray motionXmp = xmpPacket(
        "GCamera:MotionPhoto=\"1\" GCamera:MotionPhotoVersion=\"1\" GCamera:MicroVideoOffset=\"" + QByteArray::number(kVideo.size()) + "\"",
        directory({{"image/jpeg", "Primary", 0, 0}, {"video/mp4", "MotionPhoto", kVideo.size(), -1}}));
    ok = ok && write(folder + "/motion-photo.jpg", withXmp(primary, motionXmp) + kVideo);

    // All of it, with padding after the picture and between the items.
    const QByteArray padding(16, '\0');
    const QByteArray everyXmp = xmpPacket(
        "GCamera:MotionPhoto=\"1\" GCamera:MicroVideoOffset=\"" + QByteArray::number(kVideo.size()) + "\" hdrgm:Version=\"1.0\"",
        directory({{"image/jpeg", "Primary", 0, 0},
                   {"image/jpeg", "GainMap", gainMap.size(), padding.size()},
                   {"video/mp4", "MotionPhoto", kVideo.size(), 0}}));
    const QByteArray withEvery = withMpfPictures(withXmp(primary, everyXmp), {{kUndefined, gainMap}});
    // The index lists the gain map right after the picture: the padding goes after it.
    ok = ok && write(folder + "/motion-photo-gain-map-padded.jpg", withEvery + padding + kVideo);

    ok = ok && write(folder + "/maker-trailer.jpg", primary + "MAKER\x01\x02 notes of its own" + QByteArray(32, '\0'));
    ok = ok && write(folder + "/padding.jpg", primary + QByteArray(64, '\0'));

    // A preview that lists itself and the photo again in an index of its own.
    const QByteArray nested = withMpfEntries(preview, {{kLargeThumbnail, -qint64(preview.size()) - 100, 200}}, {});
    ok = ok && write(folder + "/nested-index.jpg", withMpfPictures(primary, {{kLargeThumbnail, nested}}));

    ok = ok && write(folder + "/progressive.jpg", withMpfPictures(jpegOf(64, 48, true), {{kLargeThumbnail, jpegOf(32, 24, true)}}));
    // Restart markers in the photo's data, and a preview with them too.
    const QString plain = work + "/plain.jpg";
    const QString restarted = work + "/restarted.jpg";
    ok = ok && Fixtures::writeFile(plain, primary)
         && Fixtures::runTool("jpegtran", {"-restart", "1", "-outfile", restarted, plain});
    ok = ok && write(folder + "/restart-markers.jpg", withMpfPictures(Fixtures::readFile(restarted), {{kLargeThumbnail, preview}}));

    // Stored on its side, its EXIF orientation turning it upright; the preview stored so too.
    const QByteArray turned = Fixtures::withApp1Segments(jpegOf(64, 48), {Fixtures::kExifSignature + Fixtures::exifBlock(6)});
    ok = ok && write(folder + "/exif-orientation.jpg", withMpfPictures(turned, {{kLargeThumbnail, preview}}));
    // Partial blocks at the edges: a turn encodes the picture again.
    ok = ok && write(folder + "/odd-size.jpg", withMpfPictures(jpegOf(61, 45), {{kLargeThumbnail, jpegOf(30, 22)}}));
    // An index of every field kind, listing a preview (depending on the photo) and a panorama's
    // other frame.
    ok = ok && write(folder + "/index-of-every-field.jpg",
                     withRichIndex(primary, {{kLargeThumbnail, preview}, {0x020001, jpegOf(64, 48)}}));
    // Stored as each orientation turns it (the preview stored so too), for every turn.
    for (const int orientation : {2, 3, 5, 7, 8}) {
        const QByteArray stored = orientation >= 5 ? jpegOf(48, 64) : jpegOf(64, 48);
        const QByteArray oriented = Fixtures::withApp1Segments(stored, {Fixtures::kExifSignature + Fixtures::exifBlock(orientation)});
        ok = ok && write(folder + QString("/exif-orientation-%1.jpg").arg(orientation),
                         withMpfPictures(oriented, {{kLargeThumbnail, orientation >= 5 ? jpegOf(24, 32) : preview}}));
    }
    // Previews of partial blocks coded arithmetically and progressively: encoded again when turned.
    const QByteArray arithmetic = Fixtures::encodedJpeg(Fixtures::patternImage(30, 22), "arithmetic progressive");
    ok = ok && write(folder + "/arithmetic-preview.jpg", withMpfPictures(jpegOf(61, 45), {{kLargeThumbnail, arithmetic}}));
    // A depth picture listed by the directory alone.
    const QByteArray depth = jpegOf(16, 12);
    ok = ok && write(folder + "/directory-item.jpg",
                     withXmp(primary, xmpPacket({}, directory({{"image/jpeg", "Primary", 0, 0}, {"image/jpeg", "Depth", depth.size(), 0}})))
                         + depth);
    return ok;
}

// An xmptext input: how to build the text (encoding, mark, header, extension) and the text.
QByteArray xmpInput(int encoding, bool mark, bool header, const QByteArray &text)
{
    return char(encoding | (mark ? 8 : 0) | (header ? 16 : 0)) + text;
}

QByteArray extensionInput(int encoding, quint8 chunks, const QByteArray &text)
{
    return QByteArray(1, char(encoding | 32)) + char(chunks) + text;
}

QByteArray packet(const QByteArray &attributes, const QByteArray &elements = {}, bool trailer = true)
{
    return "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           + attributes + ">" + elements + "</rdf:Description></rdf:RDF></x:xmpmeta>"
           + (trailer ? QByteArray(40, ' ') + "<?xpacket end=\"w\"?>" : QByteArray("\n"));
}

bool writeXmpSeeds(const QString &folder)
{
    const QByteArray title = "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">H\xc3\xa4" "fen</rdf:li></rdf:Alt></dc:title>";
    const QList<std::pair<const char *, QByteArray>> packets = {
        {"attribute", packet("tiff:Orientation=\"6\"", title)},
        {"element", packet({}, "<tiff:Orientation> 8 </tiff:Orientation>" + title)},
        {"reference", packet("tiff:Orientation=\"&#54;\"", "<dc:format>&#x69;mage/jpeg</dc:format>")},
        {"other-namespace", packet("xmlns:my=\"http://example.com/my/\" my:Orientation=\"3\" tiff:Orientation=\"5\"")},
        {"other-prefix", packet("xmlns:t=\"http://ns.adobe.com/tiff/1.0/\" t:orientation=\"7\"")},
        {"prefix-elsewhere", packet({}, "<rdf:Description xmlns:tiff=\"http://example.com/other/\" tiff:Orientation=\"6\"/>")},
        {"list", packet({}, "<tiff:Orientation><rdf:Seq><rdf:li>6</rdf:li></rdf:Seq></tiff:Orientation>")},
        {"resource", packet({}, "<tiff:Orientation rdf:resource=\"6\"/>")},
        {"comment-and-section", packet("tiff:Orientation=\"2\"", "<!-- <tiff:Orientation>6</tiff:Orientation> --><dc:x><![CDATA[<a>]]></dc:x>")},
        {"no-trailer", packet("tiff:Orientation=\"+4\"", {}, false)},
        {"extended-guid", packet("xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" xmpNote:HasExtendedXMP=\"0123456789ABCDEF0123456789ABCDEF\" "
                                 "tiff:Orientation=\"6\"")},
        {"does-not-parse", packet("tiff:Orientation=\"6\"", "<dc:title>Salt & pepper</dc:title>")},
    };
    bool ok = true;
    for (const auto &[name, text] : packets) {
        ok = ok && write(folder + "/" + name + "-utf8", xmpInput(0, false, true, text));
        ok = ok && write(folder + "/" + name + "-raw", xmpInput(5, false, false, text));
    }
    const QByteArray sample = packets.front().second;
    for (int encoding = 1; encoding <= 4; ++encoding) {
        ok = ok && write(folder + QString("/encoding-%1").arg(encoding), xmpInput(encoding, false, true, sample));
        ok = ok && write(folder + QString("/encoding-%1-mark").arg(encoding), xmpInput(encoding, true, false, sample));
    }
    // Extensions: cut into chunks whole, one missing, doubled, out of order, of a wrong length,
    // beside a second extension.
    const QByteArray extension = packet("tiff:Orientation=\"&#54;\"", QByteArray("<dc:description>A long description.</dc:description>").repeated(4), false);
    const std::pair<const char *, quint8> cuts[] = {{"whole", 2}, {"one-chunk", 0}, {"missing", 2 | 4}, {"doubled", 1 | 32},
                                                    {"reversed-named-otherwise", 3 | 8 | 16}, {"wrong-length", 1 | 64},
                                                    {"two-extensions", 1 | 128}};
    for (const auto &[name, cut] : cuts)
        ok = ok && write(folder + "/extension-" + name, extensionInput(0, cut, extension));
    ok = ok && write(folder + "/extension-utf16", extensionInput(2, 1, extension));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_makesaveseeds OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString trailer = out + "/phototrailer";
    const QString xmp = out + "/xmptext";
    QTemporaryDir work;
    if (!work.isValid() || !QDir().mkpath(trailer) || !QDir().mkpath(xmp)) {
        std::fprintf(stderr, "cannot make the seed folders in %s\n", argv[1]);
        return 1;
    }
    return writeTrailerSeeds(trailer, work.path()) && writeXmpSeeds(xmp) ? 0 : 1;
}
