#include "common/fixtures.h"
#include "common/testregistry.h"
#include "common/trailerfixtures.h"
#include "model/media/metadata/exivsetup.h"
#include "model/media/jpeg/jpegpictureend.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/trailer/mpfindex.h"
#include "model/media/trailer/phototrailer.h"
#include "model/media/trailer/trailerxmp.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <optional>

namespace {

using Step = EditGeometry::Step;
using Part = MetadataShortfall::TrailerPart;
using namespace TrailerFixtures;

const QByteArray kXmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);

QByteArray jpegOf(QSize size, int quality = 90)
{
    return Fixtures::encoded(Fixtures::patternImage(size.width(), size.height()), "jpg", quality);
}

// The index of a JPEG, read by the program's own reader.
std::optional<MpfIndex> indexOf(const QByteArray &jpeg)
{
    const qsizetype header = mpfHeaderAt(jpeg);
    if (header < 0)
        return std::nullopt;
    const quint16 length = qFromBigEndian<quint16>(jpeg.constData() + header - 6);
    return MpfIndex::read(QByteArrayView(jpeg).sliced(header - 4, length - 2));
}

// Whether every picture the index of file lists lies whole where its entry says: a JPEG of the
// entry's size, to its own end marker, the first from the file's start to its picture's end.
bool indexHoldsTrue(const QByteArray &file, QString *why)
{
    const std::optional<MpfIndex> index = indexOf(file);
    if (!index) {
        *why = QStringLiteral("no index");
        return false;
    }
    const qsizetype header = mpfHeaderAt(file);
    const std::vector<MpfIndex::Entry> &entries = index->entries();
    if (entries.front().offset != 0 || qint64(entries.front().size) != JpegPictureEnd::of(file).value_or(-1)) {
        *why = QStringLiteral("the first entry is not the picture");
        return false;
    }
    for (size_t i = 1; i < entries.size(); ++i) {
        const qint64 start = header + qint64(entries[i].offset);
        const qint64 size = entries[i].size;
        if (start + size > file.size() || JpegPictureEnd::of(QByteArrayView(file).sliced(start, size)) != size) {
            *why = QStringLiteral("entry %1 does not hold a whole picture").arg(i);
            return false;
        }
    }
    return true;
}


// The packets of a JPEG's XMP segments, in order.
QByteArrayList xmpPacketsOf(const QByteArray &jpeg)
{
    QByteArrayList packets;
    for (const JpegSegments::Segment &segment : JpegSegments::list(jpeg).value_or(std::vector<JpegSegments::Segment>())) {
        const QByteArray data = segment.data(jpeg);
        if (segment.marker == JpegSegments::kApp1 && data.startsWith(kXmpSignature))
            packets << data.mid(kXmpSignature.size());
    }
    return packets;
}

// The start of an MP4 file and bytes of its own, size in all.
QByteArray videoBytes(qsizetype size)
{
    QByteArray video = QByteArray("\0\0\0\x18", 4) + "ftypmp42";
    for (int i = 0; video.size() < size; ++i)
        video += char(i * 13 % 251);
    return video;
}

// A grey gain map of size, announced by its own hdrgm XMP.
QByteArray gainMapOf(QSize size)
{
    const QImage grey = Fixtures::patternImage(size.width(), size.height()).convertToFormat(QImage::Format_Grayscale8);
    return withXmp(Fixtures::encoded(grey, "jpg", 90), xmpPacket("hdrgm:Version=\"1.0\""));
}

// directory with its last item written as a node of the type Container:Item: its rdf:li
// without rdf:parseType="Resource".
QByteArray withLastItemTyped(QByteArray directory)
{
    const QByteArray resource = "<rdf:li rdf:parseType=\"Resource\">";
    return directory.replace(directory.lastIndexOf(resource), resource.size(), "<rdf:li>");
}

// Why the video the XMP of metadata points at (by its offset from the end, or as the last item
// of its directory, counted from the picture's end) is not video in saved; empty where it is,
// or where the XMP points at none.
QString videoFoundWrongly(const QByteArray &metadata, const QByteArray &saved, const QByteArray &video)
{
    const QByteArrayList packets = xmpPacketsOf(metadata);
    const std::optional<TrailerXmp::Pointers> pointers = packets.isEmpty() ? std::nullopt : TrailerXmp::read(packets.front());
    if (!packets.isEmpty() && !pointers)
        return QStringLiteral("the XMP does not parse");
    if (pointers && pointers->microVideoOffset && saved.right(*pointers->microVideoOffset) != video)
        return QStringLiteral("the offset finds no video");
    if (pointers && !pointers->items.empty()) {
        qint64 at = JpegPictureEnd::of(saved).value_or(-1);
        for (const TrailerXmp::Item &item : pointers->items) {
            if (&item != &pointers->items.front())
                at += item.length;
            at += item.padding;
        }
        const TrailerXmp::Item &last = pointers->items.back();
        if (last.semantic == QLatin1String("MotionPhoto")
            && (at != saved.size() || saved.mid(at - last.length, last.length) != video))
            return QStringLiteral("the directory finds no video");
    }
    return {};
}
} // namespace

// What a JPEG holds after its picture is found, read and bounded as libjpeg and the readers of
// the Multi-Picture Format and of motion photos find it: where the picture ends, the MPF index
// read and written again, the XMP's pointers read and stated anew, and hostile indexes and
// offsets judged before any work is spent on them.
class PhotoTrailerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setUpExiv2();
    }

    // The picture ends right after the end marker libjpeg reads to, whatever follows; a file
    // whose picture has no end, or a second start before it, has none.
    void pictureEnd_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qsizetype>("end");
        const QByteArray baseline = jpegOf(QSize(64, 48));
        const QByteArray progressive = Fixtures::encoded(Fixtures::noisyImage(64, 48), "jpg", 90, true);
        const QByteArray tail = "\xff\xd8\xff\xe1 a second picture \xff\xd9 and more";
        QTest::newRow("baseline") << baseline << baseline.size();
        QTest::newRow("baseline, data after it") << baseline + tail << baseline.size();
        QTest::newRow("progressive, data after it") << progressive + tail << progressive.size();
        for (const char *alteration : {"a byte before a table marker", "bytes between two segments", "padded before its end"}) {
            const QByteArray altered = Fixtures::alteredJpeg(baseline, QString::fromLatin1(alteration));
            QTest::addRow("%s, data after it", alteration) << altered + tail << altered.size();
        }
        QTest::newRow("an APP1 segment of length 0")
            << Fixtures::alteredJpeg(baseline, "an APP1 segment of length 0") + tail
            << Fixtures::alteredJpeg(baseline, "an APP1 segment of length 0").size();
        QTest::newRow("no end marker") << Fixtures::alteredJpeg(baseline, "no end marker") << qsizetype(-1);
        QTest::newRow("cut after its headers") << Fixtures::alteredJpeg(baseline, "cut after its headers") << qsizetype(-1);
        QTest::newRow("a second start in its data")
            << baseline.left(baseline.size() - 2) + QByteArray("\xff\xd8\xff\xd9", 4) << qsizetype(-1);
        QTest::newRow("a segment past the end") << baseline.left(30) << qsizetype(-1);
        QTest::newRow("no JPEG") << QByteArray("GIF89a\xff\xd9") << qsizetype(-1);
    }
    void pictureEnd()
    {
        QFETCH(QByteArray, file);
        QFETCH(qsizetype, end);
        QCOMPARE(JpegPictureEnd::of(file).value_or(-1), end);
    }

    // An index is read as written in either byte order, and written again with the pictures
    // kept alone: numbered anew with their dependents, each at the size and offset given, with
    // every other field of the index and the attributes as they were.
    void mpfIndexReadAndWritten_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("big-endian") << true;
        QTest::newRow("little-endian") << false;
    }
    void mpfIndexReadAndWritten()
    {
        QFETCH(bool, bigEndian);
        const QList<MpfEntry> entries {{kPrimary, 5000, 0}, {kLargeThumbnail, 700, 4990}, {kUndefined, 300, 5690}, {kDisparity, 200, 5990}};
        QByteArray data = mpfData(entries, bigEndian);
        // The second picture depends on the fourth.
        const qsizetype dependentAt = data.size() - 3 * 16 + 12;
        bigEndian ? qToBigEndian<quint16>(4, data.data() + dependentAt) : qToLittleEndian<quint16>(4, data.data() + dependentAt);
        const std::optional<MpfIndex> index = MpfIndex::read(data);
        QVERIFY(index);
        QCOMPARE(index->entries().size(), size_t(4));
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(index->entries()[size_t(i)].type(), entries[i].type);
            QCOMPARE(index->entries()[size_t(i)].size, entries[i].size);
            QCOMPARE(index->entries()[size_t(i)].offset, entries[i].offset);
        }
        QCOMPARE(index->entries()[1].dependent1, quint16(4));

        // The undefined picture left out: the disparity picture is the third now.
        const QByteArray written = index->written({{0, 4000, 0}, {1, 800, 3990}, {3, 250, 4790}});
        const std::optional<MpfIndex> again = MpfIndex::read(written);
        QVERIFY(again);
        QCOMPARE(again->entries().size(), size_t(3));
        QCOMPARE(again->entries()[1].size, quint32(800));
        QCOMPARE(again->entries()[1].offset, quint32(3990));
        QCOMPARE(again->entries()[1].dependent1, quint16(3));
        QCOMPARE(again->entries()[2].type(), kDisparity);
        QCOMPARE(again->entries()[2].offset, quint32(4790));
        QCOMPARE(written.mid(4, 4), data.mid(4, 4));
        // The attributes (the version and the picture's number) come after the index, as read.
        QVERIFY(written.contains(data.mid(data.size() - 4 * 16 - 30, 30)));
        // Its size does not depend on the offsets.
        QCOMPARE(index->written({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}).size(), written.size());
    }

    // Data that is no index, or one that does not hold together, is refused; a structure whose
    // directories point at themselves is read once, never followed round.
    void mpfIndexJudged_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("read");
        const QList<MpfEntry> entries {{kPrimary, 5000, 0}, {kLargeThumbnail, 700, 4990}};
        const QByteArray good = mpfData(entries);
        QTest::newRow("an index") << good << true;
        QTest::newRow("no signature") << QByteArray("MPX\0", 4) + good.mid(4) << false;
        QTest::newRow("no byte order") << good.left(4) + "XX\0*" + good.mid(8) << false;
        QTest::newRow("cut in its entries") << good.left(good.size() - 8) << false;
        QTest::newRow("cut in its directory") << good.left(20) << false;
        QTest::newRow("more pictures than entries") << mpfData(entries, true, 3) << false;
        QTest::newRow("no picture") << mpfData({}, true, 0) << false;
        QByteArray outside = good;
        qToBigEndian<quint32>(0x7ffffff0, outside.data() + 8);
        QTest::newRow("its directory outside the data") << outside << false;
        QByteArray unknownType = good;
        qToBigEndian<quint16>(99, unknownType.data() + 4 + 8 + 2 + 12 + 2);
        QTest::newRow("a value of unknown type") << unknownType << false;
        QByteArray attributesOnly = good;
        // The index's second field made another: no number of pictures.
        qToBigEndian<quint16>(0xb101, attributesOnly.data() + 4 + 8 + 2 + 12);
        QTest::newRow("attributes alone") << attributesOnly << false;
        // The entries' value placed in the structure's header, and over the index's own fields.
        for (const auto &[name, at] : {std::pair("its entries in the header", 0), std::pair("its entries over its fields", 10)}) {
            QByteArray misplaced = good;
            qToBigEndian<quint32>(quint32(at), misplaced.data() + 4 + 8 + 2 + 2 * 12 + 8);
            QTest::newRow(name) << misplaced << false;
        }
        QByteArray looping = good;
        // The attributes' link to the next directory leads back to the index: read once as the
        // attributes, never followed round.
        qToBigEndian<quint32>(8, looping.data() + 4 + 8 + 2 + 3 * 12);
        QTest::newRow("its attributes are its index") << looping << true;
    }
    void mpfIndexJudged()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, read);
        QCOMPARE(MpfIndex::read(data).has_value(), read);
    }

    // A packet's pointers are read as stated, and stated anew: a video's offset, an item's
    // length and padding, items left out and the directory numbered anew, the motion photo's
    // and the gain map's properties gone where asked, every other property kept.
    void xmpPointersReadAndStated()
    {
        const QByteArray packet = xmpPacket(
            "GCamera:MotionPhoto=\"1\" GCamera:MicroVideoOffset=\"5678\" GCamera:SpecialTypeID=\"x\" hdrgm:Version=\"1.0\" "
            "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:format=\"image/jpeg\"",
            directory({{"image/jpeg", "Primary", 0, 0}, {"image/jpeg", "GainMap", 1234, -1}, {"video/mp4", "MotionPhoto", 5678, 0}}));
        const std::optional<TrailerXmp::Pointers> pointers = TrailerXmp::read(packet);
        QVERIFY(pointers);
        QVERIFY(pointers->motionPhoto);
        QVERIFY(pointers->gainMap);
        QCOMPARE(pointers->microVideoOffset.value_or(-2), qint64(5678));
        QCOMPARE(pointers->items.size(), size_t(3));
        QCOMPARE(pointers->items[1].semantic, QStringLiteral("GainMap"));
        QCOMPARE(pointers->items[1].length, qint64(1234));
        QCOMPARE(pointers->items[2].mime, QStringLiteral("video/mp4"));
        QVERIFY(!pointers->directoryBroken);

        // The gain map grew, padded by 2; the video keeps its length.
        TrailerXmp::Update update;
        update.microVideoOffset = 5678;
        update.items = {pointers->items[0], TrailerXmp::Item {"image/jpeg", "GainMap", 1500, 2}, pointers->items[2]};
        const std::optional<TrailerXmp::Pointers> moved = TrailerXmp::read(TrailerXmp::written(packet, *pointers, update).value_or(QByteArray()));
        QVERIFY(moved);
        QCOMPARE(moved->items.size(), size_t(3));
        QCOMPARE(moved->items[1].length, qint64(1500));
        QCOMPARE(moved->items[1].padding, qint64(2));
        QCOMPARE(moved->items[2].length, qint64(5678));

        // The gain map left out: the video is the second item, and nothing is said of gain maps.
        update.keepGainMap = false;
        update.items = {pointers->items[0], std::nullopt, pointers->items[2]};
        const QByteArray withoutGainMap = TrailerXmp::written(packet, *pointers, update).value_or(QByteArray());
        const std::optional<TrailerXmp::Pointers> left = TrailerXmp::read(withoutGainMap);
        QVERIFY(left);
        QVERIFY(!left->gainMap);
        QCOMPARE(left->items.size(), size_t(2));
        QCOMPARE(left->items[1].semantic, QStringLiteral("MotionPhoto"));
        QVERIFY(withoutGainMap.contains("SpecialTypeID"));
        QVERIFY(withoutGainMap.contains("image/jpeg"));

        // The video left out too: no directory, no motion photo, the rest as it was.
        update.keepMotionPhoto = false;
        update.items = {pointers->items[0], std::nullopt, std::nullopt};
        const QByteArray bare = TrailerXmp::written(packet, *pointers, update).value_or(QByteArray());
        const std::optional<TrailerXmp::Pointers> none = TrailerXmp::read(bare);
        QVERIFY(none);
        QVERIFY(!none->any());
        QVERIFY(bare.contains("SpecialTypeID"));
        QVERIFY(bare.contains("dc:format"));

        QVERIFY(!TrailerXmp::read("<x:xmpmeta><unclosed"));
        const std::optional<TrailerXmp::Pointers> odd
            = TrailerXmp::read(xmpPacket("GCamera:MicroVideoOffset=\"-12\"", directory({{"video/mp4", "MotionPhoto", -1, -1}})));
        QVERIFY(odd);
        QCOMPARE(odd->microVideoOffset.value_or(0), qint64(-1));
        QCOMPARE(odd->items.front().length, qint64(-1));
    }

    // A packet that said nothing but what pointed after the picture goes, and so does what
    // readers find of it; where another packet follows it, readers would take that one for the
    // photo's: it stays, empty, and the other as it was.
    void packetOfPointersAlone_data()
    {
        QTest::addColumn<bool>("followed");
        QTest::newRow("alone") << false;
        QTest::newRow("before another packet") << true;
    }
    void packetOfPointersAlone()
    {
        QFETCH(bool, followed);
        // Pointers alone, at a video that is not there.
        const QByteArray pointers = xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\"1000000\"");
        const QByteArray other = xmpPacket("xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:format=\"image/jpeg\"");
        QByteArray source = withXmp(jpegOf(QSize(32, 32)), pointers);
        if (followed)
            source = withXmp(source, other);
        const PhotoTrailer trailer(source, JpegTransform::inspect(source), 0, QSize(32, 32), {{Step::Kind::RotateRight, {}}}, true);
        const QByteArrayList packets = xmpPacketsOf(trailer.metadataSource());
        const QByteArrayList expected = followed ? QByteArrayList{QByteArray(), other} : QByteArrayList();
        QCOMPARE(packets, expected);
    }

    // Where the packet stated anew would not fit its segment (here it drops a motion video's
    // pointers, and a text of many lines grows as Exiv2 writes each line break as a character
    // reference), nothing is written, and the shortfall says why; a packet that fits is written.
    void packetThatOutgrowsItsSegment_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("written");
        QTest::newRow("fits") << 1000 << true;
        QTest::newRow("grows past its segment") << 12000 << false;
    }
    void packetThatOutgrowsItsSegment()
    {
        QFETCH(int, lines);
        QFETCH(bool, written);
        const QByteArray packet
            = xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\"1000000\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"",
                        "<xmp:Label>" + QByteArray("a\n").repeated(lines) + "</xmp:Label>");
        QVERIFY(kXmpSignature.size() + packet.size() <= 0xffff - 2);
        const QByteArray source = withXmp(jpegOf(QSize(32, 32)), packet);
        const PhotoTrailer trailer(source, JpegTransform::inspect(source), 0, QSize(32, 32),
                                   {{Step::Kind::RotateRight, {}}}, true);
        MetadataShortfall shortfall;
        const QByteArray saved = trailer.appendTo(jpegOf(QSize(32, 32)), shortfall);
        QCOMPARE(!saved.isEmpty(), written);
        QCOMPARE(shortfall.pointersTooLarge, !written);
    }

    // A picture left out takes with it only bytes no other pointer may claim: a motion photo
    // whose gain map another program stripped (its directory still lists it before the video,
    // which now follows the picture alone), an MPF entry over the start of the video its offset
    // finds, two entries over one another. Where the claims disagree, what follows the picture
    // goes over as it stands, without the pointers that disagree; a picture no other pointer
    // may claim still goes with its bytes.
    void leftOutPictureTakesOnlyItsOwnBytes_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("trailer"); // what follows the saved picture
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<int>("kept"); // kept unchanged
        QTest::addColumn<int>("pictures"); // listed by the saved index, the photo's own included; 0: none
        const auto parts = [](MetadataShortfall::TrailerParts flags) { return int(flags); };
        const QByteArray primary = jpegOf(QSize(64, 64));
        const QByteArray preview = jpegOf(QSize(16, 16));
        const QByteArray video = videoBytes(5000);
        const QByteArray junk(3000, 'g');
        const auto motion = [&](qint64 gainMap) {
            return withXmp(primary, xmpPacket("GCamera:MotionPhoto=\"1\"",
                                              directory({{"image/jpeg", "Primary", 0, 0},
                                                         {"image/jpeg", "GainMap", gainMap, 0},
                                                         {"video/mp4", "MotionPhoto", video.size(), 0}})));
        };
        const auto withOffset = [&](qint64 offset) {
            return withXmp(primary, xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\"" + QByteArray::number(offset) + "\""));
        };
        QTest::newRow("a gain map stripped before the video")
            << motion(junk.size()) + video << video << parts(Part::GainMap | Part::MotionVideo) << parts(Part::Data) << 0;
        QTest::newRow("an entry over the start of the video")
            << withMpfEntries(withOffset(video.size()), {{kLargeThumbnail, 0, 1000}}, video) << video
            << parts(Part::Preview | Part::MotionVideo) << parts(Part::Data) << 0;
        QTest::newRow("two entries over one another")
            << withMpfEntries(primary, {{kLargeThumbnail, 0, quint32(preview.size())}, {kUndefined, preview.size() - 10, quint32(preview.size())}},
                              preview + preview)
            << preview + preview << parts(Part::Preview | Part::OtherPictures) << parts(Part::Data) << 0;
        QTest::newRow("an entry a video offset out of the file may claim")
            << withMpfEntries(withOffset(99999), {{kLargeThumbnail, 0, 1000}}, junk.left(1000) + video) << junk.left(1000) + video
            << parts(Part::Preview | Part::MotionVideo) << parts(Part::Data) << 0;
        QTest::newRow("a gain map nothing else claims")
            << motion(junk.size()) + junk + video << video << parts(Part::GainMap) << parts(Part::MotionVideo) << 0;
        QTest::newRow("an entry nothing else claims, beside a video")
            << withMpfEntries(withOffset(video.size()), {{kLargeThumbnail, 0, 1000}}, junk.left(1000) + video) << video
            << parts(Part::Preview) << parts(Part::MotionVideo) << 0;
    }
    void leftOutPictureTakesOnlyItsOwnBytes()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, trailer);
        QFETCH(int, leftOut);
        QFETCH(int, kept);
        QFETCH(int, pictures);
        const PhotoTrailer step(source, JpegTransform::inspect(source), 0, QSize(64, 64), {{Step::Kind::RotateRight, {}}}, true);
        MetadataShortfall shortfall;
        const QByteArray saved = step.appendTo(jpegOf(QSize(64, 64)), shortfall);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(saved.mid(JpegPictureEnd::of(saved).value_or(0)), trailer);
        QCOMPARE(int(shortfall.leftOut), leftOut);
        QCOMPARE(int(shortfall.keptUnchanged), kept);
        const std::optional<MpfIndex> index = indexOf(saved);
        QCOMPARE(index ? int(index->entries().size()) : 0, pictures);
        const QString wrongly = videoFoundWrongly(step.metadataSource(), saved, videoBytes(5000));
        QVERIFY2(wrongly.isEmpty(), qPrintable(wrongly));
        // Where the video is left out, nothing points at it.
        if (leftOut & int(Part::MotionVideo)) {
            const std::optional<TrailerXmp::Pointers> pointers = TrailerXmp::read(xmpPacketsOf(step.metadataSource()).value(0));
            QVERIFY(!pointers || (!pointers->motionPhoto && !pointers->microVideoOffset && pointers->items.empty()));
        }
    }

    // What goes over as it stands after the picture is never copied, however large: the pieces
    // of the saved file after its head are views of the source's bytes, but for the pictures
    // moved with the photo, and they make the file appendTo gives. The metadata are carried from
    // the source's head alone, its XMP stated anew there where its pointers change.
    void trailerGoesOverUncopied_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("moves"); // a picture moves with the photo, a copy of a few kilobytes
        QTest::addColumn<bool>("restated"); // the XMP's pointers change
        const QByteArray primary = jpegOf(QSize(64, 64));
        const QByteArray video = videoBytes(4 << 20);
        const QByteArray preview = jpegOf(QSize(16, 16));
        const QByteArray junk(3000, 'g');
        const auto motion = [&](const QByteArray &gainMap) {
            return withXmp(primary, xmpPacket("GCamera:MotionPhoto=\"1\"",
                                              directory({{"image/jpeg", "Primary", 0, 0},
                                                         {"image/jpeg", "GainMap", gainMap.size(), 0},
                                                         {"video/mp4", "MotionPhoto", video.size(), 0}})))
                   + gainMap + video;
        };
        QTest::newRow("a maker's data") << primary + video << false << false;
        QTest::newRow("a preview turned before a maker's data")
            << withMpfPictures(primary, {{kLargeThumbnail, preview}}) + video << true << false;
        QTest::newRow("a motion photo whose gain map turns") << motion(gainMapOf(QSize(16, 16))) << true << true;
        QTest::newRow("a motion photo whose gain map is left out") << motion(junk) << false << true;
    }
    void trailerGoesOverUncopied()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, moves);
        QFETCH(bool, restated);
        const PhotoTrailer trailer(source, JpegTransform::inspect(source), 0, QSize(64, 64), {{Step::Kind::RotateRight, {}}}, true);
        const QByteArray written = jpegOf(QSize(64, 64));
        MetadataShortfall shortfall;
        const QByteArrayList pieces = trailer.appendedTo(written, shortfall);
        QVERIFY(pieces.size() > 1);
        const auto inSource = [&source](const QByteArray &bytes) {
            return bytes.constData() >= source.constData() && bytes.constData() + bytes.size() <= source.constData() + source.size();
        };
        qsizetype copied = 0;
        for (qsizetype i = 1; i < pieces.size(); ++i)
            copied += inSource(pieces[i]) ? 0 : pieces[i].size();
        QVERIFY2(moves ? copied < 64 * 1024 : copied == 0, qPrintable(QString::number(copied)));
        QVERIFY(pieces.join() == trailer.appendTo(written, shortfall));

        const QByteArray &head = trailer.metadataHead();
        QCOMPARE(JpegPictureEnd::of(head), std::optional<qsizetype>(head.size()));
        QCOMPARE(xmpPacketsOf(head), xmpPacketsOf(trailer.metadataSource()));
        QCOMPARE(trailer.metadataSource() != source, restated);
        if (restated)
            QCOMPARE(trailer.metadataSource().size(), head.size());
        else
            QVERIFY(inSource(head));
    }

    // Where the XMP's pointers cannot be stated anew (a packet Exiv2 cannot parse, for a prefix
    // it does not declare; one that would no longer fit its segment once written again), what
    // follows the picture stays where and as it is, its gain map unchanged though the photo
    // turned, so that every pointer of the packet, which goes over as it was, stays true. The
    // index lists the gain map where it now lies, and the save names what it kept unchanged.
    void trailerStaysWherePointersCannotBeStated_data()
    {
        QTest::addColumn<QByteArray>("undeclared"); // a declaration left out of the packet
        QTest::addColumn<int>("attributes"); // of a namespace of their own, each on no line of its own
        QTest::addColumn<int>("kept");
        QTest::newRow("a packet Exiv2 cannot parse") << QByteArray("xmlns:Item=") << 0 << int(Part::GainMap | Part::Data);
        QTest::newRow("a packet too large once written again") << QByteArray() << 4600 << int(Part::GainMap | Part::MotionVideo);
    }
    void trailerStaysWherePointersCannotBeStated()
    {
        QFETCH(QByteArray, undeclared);
        QFETCH(int, attributes);
        QFETCH(int, kept);
        const QByteArray gainMap = gainMapOf(QSize(16, 16));
        const QByteArray video = videoBytes(5000);
        QByteArray many = "xmlns:k=\"http://example.com/k/\"";
        for (int i = 0; i < attributes; ++i)
            many += " k:a" + QByteArray::number(i) + "=\"1\"";
        QByteArray packet = xmpPacket("GCamera:MotionPhoto=\"1\" hdrgm:Version=\"1.0\" " + many,
                                      directory({{"image/jpeg", "Primary", 0, 0},
                                                 {"image/jpeg", "GainMap", gainMap.size(), 0},
                                                 {"video/mp4", "MotionPhoto", video.size(), 0}}));
        if (!undeclared.isEmpty()) {
            const qsizetype at = packet.indexOf(undeclared);
            packet.remove(at, packet.indexOf('\n', at) + 1 - at);
        }
        QCOMPARE(TrailerXmp::read(packet).has_value(), undeclared.isEmpty());
        const QByteArray source = withMpfPictures(withXmp(jpegOf(QSize(64, 64)), packet), {{kUndefined, gainMap}}) + video;
        const PhotoTrailer step(source, JpegTransform::inspect(source), 0, QSize(64, 64), {{Step::Kind::FlipHorizontal, {}}}, true);
        MetadataShortfall shortfall;
        const QByteArray saved = step.appendTo(jpegOf(QSize(64, 64)), shortfall);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(step.metadataSource(), source);
        QCOMPARE(saved.mid(JpegPictureEnd::of(saved).value_or(0)), gainMap + video);
        QCOMPARE(int(shortfall.keptUnchanged), kept);
        QCOMPARE(int(shortfall.leftOut), 0);
        QString why;
        QVERIFY2(indexHoldsTrue(saved, &why), qPrintable(why));
        QCOMPARE(indexOf(saved)->entries().size(), size_t(2));
    }

    // An item of the directory written as a node of its type (its rdf:li without
    // rdf:parseType="Resource"), which exiftool reads on past, is read as an item: the video it
    // lists stays where it is and the packet with it, the save naming the video alone; where a
    // gain map before it is turned, the packet states its length anew, in its own form.
    void directoryItemAsTypedNode_data()
    {
        QTest::addColumn<bool>("withGainMap");
        QTest::newRow("a video") << false;
        QTest::newRow("a gain map and a video") << true;
    }
    void directoryItemAsTypedNode()
    {
        QFETCH(bool, withGainMap);
        const QByteArray gainMap = withGainMap ? gainMapOf(QSize(16, 16)) : QByteArray();
        const QByteArray video = videoBytes(5000);
        QList<Item> items {{"image/jpeg", "Primary", 0, 0}, {"video/mp4", "MotionPhoto", video.size(), 0}};
        if (withGainMap)
            items.insert(1, {"image/jpeg", "GainMap", gainMap.size(), 0});
        const QByteArray packet = xmpPacket("GCamera:MotionPhoto=\"1\"", withLastItemTyped(directory(items)));
        const QByteArray source = withXmp(jpegOf(QSize(64, 64)), packet) + gainMap + video;
        const PhotoTrailer step(source, JpegTransform::inspect(source), 0, QSize(64, 64), {{Step::Kind::RotateRight, {}}}, true);
        MetadataShortfall shortfall;
        const QByteArray saved = step.appendTo(jpegOf(QSize(64, 64)), shortfall);
        QCOMPARE(int(shortfall.leftOut), 0);
        QCOMPARE(int(shortfall.keptUnchanged), int(Part::MotionVideo));
        QVERIFY(saved.endsWith(video));
        const std::optional<TrailerXmp::Pointers> pointers = TrailerXmp::read(xmpPacketsOf(step.metadataSource()).value(0));
        QVERIFY(pointers);
        QVERIFY(pointers->motionPhoto);
        QCOMPARE(pointers->items.size(), size_t(items.size()));
        const QString wrongly = videoFoundWrongly(step.metadataSource(), saved, video);
        QVERIFY2(wrongly.isEmpty(), qPrintable(wrongly));
        if (!withGainMap)
            QCOMPARE(step.metadataSource(), source);
    }

    // Hostile indexes and offsets are judged before any work is spent on them, and the written
    // file never points at data it does not hold: thousands of entries, entries that overlap,
    // point into the picture or outside the file, a picture that declares a huge size, holds an
    // index of its own or thousands of segments, a video offset larger than the file.
    void hostilePointersAreBounded_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("pictures"); // listed by the written index, the photo's own included; 0: none
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<int>("kept"); // kept unchanged
        const auto parts = [](MetadataShortfall::TrailerParts flags) { return int(flags); };
        QTest::newRow("4000 previews") << "4000 previews" << 33 << parts(Part::Preview) << 0;
        QTest::newRow("4000 entries at one picture") << "4000 entries at one picture" << 2 << parts(Part::Preview) << 0;
        QTest::newRow("entries into the picture") << "entries into the picture" << 0 << parts(Part::Preview)
                                                 << parts(Part::Data);
        QTest::newRow("an entry past the file") << "an entry past the file" << 2 << parts(Part::OtherPictures) << 0;
        QTest::newRow("an entry of 4 GB") << "an entry of 4 GB" << 0 << parts(Part::Preview) << parts(Part::Data);
        QTest::newRow("a preview of 65000 x 65000") << "a huge preview" << 0 << parts(Part::Preview) << 0;
        QTest::newRow("a preview with an index of its own") << "nested index" << 2 << 0 << 0;
        QTest::newRow("a preview of 5000 segments") << "many segments" << 2 << 0 << 0;
        QTest::newRow("a video offset larger than the file") << "video offset past the file" << 0
                                                             << parts(Part::MotionVideo) << parts(Part::Data);
        QTest::newRow("a video offset into the picture") << "video offset into the picture" << 0
                                                         << parts(Part::MotionVideo) << parts(Part::Data);
        QTest::newRow("items longer than the file") << "items past the file" << 0 << parts(Part::MotionVideo)
                                                    << parts(Part::Data);
        QTest::newRow("a broken index") << "broken index" << 0 << parts(Part::PictureIndex) << parts(Part::Data);
    }
    void hostilePointersAreBounded()
    {
        QFETCH(QString, shape);
        QFETCH(int, pictures);
        QFETCH(int, leftOut);
        QFETCH(int, kept);
        const QByteArray primary = jpegOf(QSize(64, 64));
        const QByteArray preview = jpegOf(QSize(16, 16));
        QByteArray source;
        if (shape == QLatin1String("4000 previews")) {
            QList<Picture> previews;
            for (int i = 0; i < 4000; ++i)
                previews.append({kLargeThumbnail, preview});
            source = withMpfPictures(primary, previews);
        } else if (shape == QLatin1String("4000 entries at one picture")) {
            QList<Placed> entries;
            for (int i = 0; i < 4000; ++i)
                entries.append({kLargeThumbnail, 0, quint32(preview.size())});
            source = withMpfEntries(primary, entries, preview);
        } else if (shape == QLatin1String("entries into the picture")) {
            source = withMpfEntries(primary, {{kLargeThumbnail, -qint64(primary.size()) + 2, quint32(preview.size())},
                                           {kLargeThumbnail, -200, 400}},
                                 preview);
        } else if (shape == QLatin1String("an entry past the file")) {
            source = withMpfEntries(primary, {{kLargeThumbnail, 0, quint32(preview.size())}, {kUndefined, 1 << 20, 100}}, preview);
        } else if (shape == QLatin1String("an entry of 4 GB")) {
            source = withMpfEntries(primary, {{kLargeThumbnail, 0, 0xffffffff}}, preview);
        } else if (shape == QLatin1String("a huge preview")) {
            QByteArray huge = preview;
            // The frame header's height and width.
            const qsizetype frame = huge.indexOf("\xff\xc0");
            qToBigEndian<quint16>(65000, huge.data() + frame + 5);
            qToBigEndian<quint16>(65000, huge.data() + frame + 7);
            source = withMpfPictures(primary, {{kLargeThumbnail, huge}});
        } else if (shape == QLatin1String("nested index")) {
            // The preview lists itself and the photo's picture again.
            const QByteArray nested = withMpfEntries(preview, {{kLargeThumbnail, -qint64(preview.size()) - 300, 200}}, {});
            source = withMpfPictures(primary, {{kLargeThumbnail, nested}});
        } else if (shape == QLatin1String("many segments")) {
            // Segments of its own, each other than the others, which go with it as it is turned.
            QByteArray segments;
            for (quint32 i = 0; i < 5000; ++i) {
                QByteArray data(4, '\0');
                qToBigEndian(i, data.data());
                segments += QByteArray("\xff\xe9\x00\x06", 4) + data;
            }
            source = withMpfPictures(primary, {{kLargeThumbnail, QByteArray(preview).insert(2, segments)}});
        } else if (shape.startsWith(QLatin1String("video offset"))) {
            const QByteArray video = QByteArray("\0\0\0\x18", 4) + "ftypmp42 and some video";
            const qint64 offset = shape.endsWith(QLatin1String("file")) ? 1 << 24 : video.size() + 100;
            source = withXmp(primary, xmpPacket("GCamera:MicroVideo=\"1\" GCamera:MicroVideoOffset=\"" + QByteArray::number(offset) + "\""))
                     + video;
        } else if (shape == QLatin1String("items past the file")) {
            const QByteArray video = QByteArray("\0\0\0\x18", 4) + "ftypmp42 and some video";
            source = withXmp(primary, xmpPacket("GCamera:MotionPhoto=\"1\"",
                                                directory({{"image/jpeg", "Primary", 0, 0}, {"video/mp4", "MotionPhoto", 1 << 30, 0}})))
                     + video;
        } else if (shape == QLatin1String("broken index")) {
            source = withMpfEntries(primary, {{kLargeThumbnail, 0, quint32(preview.size())}}, preview, 7);
        }
        QVERIFY(!source.isEmpty());

        // Turned: the pictures of the scene are moved, the rest kept as it stands.
        const PhotoTrailer trailer(source, JpegTransform::inspect(source), 0, QSize(64, 64), {{Step::Kind::RotateRight, {}}}, true);
        MetadataShortfall shortfall;
        const QByteArray saved = trailer.appendTo(jpegOf(QSize(64, 64)), shortfall);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(int(shortfall.leftOut), leftOut);
        QCOMPARE(int(shortfall.keptUnchanged), kept);
        const std::optional<MpfIndex> index = indexOf(saved);
        QCOMPARE(index ? int(index->entries().size()) : 0, pictures);
        QString why;
        if (index)
            QVERIFY2(indexHoldsTrue(saved, &why), qPrintable(why));
        // No picture of the saved index holds an index of its own.
        if (index) {
            for (size_t i = 1; i < index->entries().size(); ++i)
                QCOMPARE(mpfHeaderAt(saved.mid(mpfHeaderAt(saved) + index->entries()[i].offset)), qsizetype(-1));
        }
        // What the XMP says after the save fits the saved file.
        const QByteArray metadata = trailer.metadataSource();
        const qsizetype xmpAt = metadata.indexOf(kXmpSignature);
        if (xmpAt >= 0) {
            const quint16 length = qFromBigEndian<quint16>(metadata.constData() + xmpAt - 2);
            const std::optional<TrailerXmp::Pointers> pointers
                = TrailerXmp::read(metadata.mid(xmpAt + kXmpSignature.size(), length - 2 - kXmpSignature.size()));
            QVERIFY(pointers);
            QVERIFY(!pointers->motionPhoto && !pointers->microVideoOffset && pointers->items.empty());
        }
    }
};

LUMENO_TEST(PhotoTrailerTest)
#include "phototrailertest.moc"
