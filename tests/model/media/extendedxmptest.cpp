#include "common/fixtures.h"
#include "common/testregistry.h"
#include "model/media/metadata/extendedxmp.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/metadata/xmptext.h"

#include <QCryptographicHash>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

const QByteArray kXmpHeader("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray kExtensionHeader("http://ns.adobe.com/xmp/extension/\0", 35);

QByteArray digest(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper();
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// An extension's text: a description with the attributes given, of a few hundred bytes.
QByteArray extensionText(const QByteArray &attributes, const QByteArray &after = {})
{
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           + attributes + "><dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + QByteArray("A long description. ").repeated(12)
           + "</rdf:li></rdf:Alt></dc:description></rdf:Description></rdf:RDF></x:xmpmeta>" + after;
}

QByteArray mainPacket(const QByteArray &guid)
{
    return kXmpHeader
           + "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
             "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
             "xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" xmpNote:HasExtendedXMP=\""
           + guid + "\"/></rdf:RDF></x:xmpmeta>" + QByteArray(20, ' ') + "<?xpacket end=\"w\"?>";
}

// A chunk of an extension: its GUID, the extension's length and the chunk's offset, as stated.
struct Chunk {
    QByteArray guid;
    quint32 length = 0;
    quint32 offset = 0;
    QByteArray text;
};

QByteArray chunkData(const Chunk &chunk)
{
    return kExtensionHeader + chunk.guid + bigEndian32(chunk.length) + bigEndian32(chunk.offset) + chunk.text;
}

// The extension text cut into chunks at the offsets given, named by guid (the digest of the
// text where none is given).
QList<Chunk> chunksOf(const QByteArray &text, const QList<quint32> &offsets, const QByteArray &guid = {})
{
    QList<Chunk> chunks;
    for (qsizetype i = 0; i < offsets.size(); ++i) {
        const quint32 end = i + 1 < offsets.size() ? offsets[i + 1] : quint32(text.size());
        chunks.append({guid.isEmpty() ? digest(text) : guid, quint32(text.size()), offsets[i], text.mid(offsets[i], end - offsets[i])});
    }
    return chunks;
}

QByteArray jpegWith(const QByteArray &main, const QList<Chunk> &chunks)
{
    QByteArray segments = JpegSegments::make(JpegSegments::kApp1, main);
    for (const Chunk &chunk : chunks)
        segments += JpegSegments::make(JpegSegments::kApp1, chunkData(chunk));
    return JpegSegments::withSegmentsAtHead(Fixtures::encoded(Fixtures::solidImage(16, 16, Qt::red), "jpg"), segments);
}

// The data of the file's APP1 segments, in order.
QByteArrayList app1Of(const QByteArray &jpeg)
{
    QByteArrayList found;
    const auto segments = JpegSegments::list(jpeg);
    for (const JpegSegments::Segment &segment : segments.value_or(std::vector<JpegSegments::Segment>())) {
        if (segment.marker == JpegSegments::kApp1)
            found << segment.data(jpeg);
    }
    return found;
}

QList<Chunk> chunksIn(const QByteArray &jpeg)
{
    QList<Chunk> chunks;
    for (const QByteArray &data : app1Of(jpeg)) {
        if (data.startsWith(kExtensionHeader)) {
            const char *numbers = data.constData() + kExtensionHeader.size() + 32;
            chunks.append({data.mid(kExtensionHeader.size(), 32), qFromBigEndian<quint32>(numbers),
                           qFromBigEndian<quint32>(numbers + 4), data.mid(kExtensionHeader.size() + 40)});
        }
    }
    return chunks;
}

} // namespace

// The extension of a JPEG's XMP packet, its chunks joined as exiftool joins them: its orientation
// set upright with the extension kept whole and named by the digest of what was written, or
// left where it cannot be, and then read as turned.
class ExtendedXmpTest : public QObject
{
    Q_OBJECT

private slots:
    // A whole extension set upright: each chunk where it was and, where the extension keeps its
    // length, as long as it was; the lengths and offsets stated those of the extension written,
    // its GUID the digest of its text, and the main packet naming that GUID where it named the
    // old one. Another namespace's orientation stays, and changes nothing.
    void wholeExtensionIsSetUpright_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QByteArray>("after");     // after the extension's markup
        QTest::addColumn<QByteArray>("upright");   // the attributes written
        QTest::addColumn<QByteArray>("padding");   // then after the markup
        QTest::addColumn<bool>("named");           // the main packet names the extension
        QTest::newRow("orientation 6") << QByteArray("tiff:Orientation=\"6\"") << QByteArray() << QByteArray("tiff:Orientation=\"1\"")
                                       << QByteArray() << true;
        QTest::newRow("shorter, padded after the markup")
            << QByteArray("tiff:Orientation=\"&#54;\"") << QByteArray("\n") << QByteArray("tiff:Orientation=\"1\"")
            << QByteArray("\n    ") << true;
        QTest::newRow("shorter, no room") << QByteArray("tiff:Orientation=\"+6\"") << QByteArray("x") << QByteArray("tiff:Orientation=\"1\"")
                                          << QByteArray("x") << true;
        QTest::newRow("not named by the main packet") << QByteArray("tiff:Orientation=\"8\"") << QByteArray()
                                                      << QByteArray("tiff:Orientation=\"1\"") << QByteArray() << false;
        QTest::newRow("another namespace's orientation")
            << QByteArray("xmlns:my=\"http://example.com/my/\" my:Orientation=\"6\"") << QByteArray()
            << QByteArray("xmlns:my=\"http://example.com/my/\" my:Orientation=\"6\"") << QByteArray() << true;
    }
    void wholeExtensionIsSetUpright()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, upright);
        QFETCH(QByteArray, padding);
        QFETCH(bool, named);
        const QByteArray text = extensionText(attributes, after);
        const QByteArray main = mainPacket(named ? digest(text) : QByteArray(32, 'A'));
        // Two chunks and a third holding the orientation's end: chunks are joined by offset,
        // whatever their order in the file.
        const QList<Chunk> chunks = chunksOf(text, {0, 200, quint32(text.indexOf(attributes) + 10)});
        const QByteArray jpeg = jpegWith(main, {chunks[2], chunks[0], chunks[1]});
        const bool turned = attributes.contains("tiff:");
        QCOMPARE(ExtendedXmp::readsTurned(jpeg), turned);

        const QByteArray written = ExtendedXmp::withOrientationUpright(jpeg);
        if (!turned) {
            QCOMPARE(written, jpeg);
            return;
        }
        QVERIFY(!ExtendedXmp::readsTurned(written));
        const QByteArray expected = extensionText(upright, padding);
        const QList<Chunk> saved = chunksIn(written);
        QCOMPARE(saved.size(), 3);
        QByteArray joined;
        QList<Chunk> byOffset = saved;
        std::sort(byOffset.begin(), byOffset.end(), [](const Chunk &a, const Chunk &b) { return a.offset < b.offset; });
        for (const Chunk &chunk : byOffset) {
            QCOMPARE(chunk.guid, digest(expected));
            QCOMPARE(chunk.length, quint32(expected.size()));
            QCOMPARE(chunk.offset, quint32(joined.size()));
            joined += chunk.text;
        }
        QCOMPARE(joined, expected);
        // Each chunk stands where it stood, as long as it was but for the last.
        QCOMPARE(saved[1].offset, 0u);
        QCOMPARE(saved[1].text.size(), chunks[0].text.size());
        QCOMPARE(saved[2].text.size(), chunks[1].text.size());
        QCOMPARE(app1Of(written).front(), named ? mainPacket(digest(expected)) : main);
    }

    // An extension whose chunks do not join into a whole one (one missing) is set upright where
    // it keeps its length (its padding taking what a value gives up), its chunks stating what
    // they stated; where it would not, the file is left as it is and read as turned, as is an
    // orientation no text can set upright.
    void brokenExtensionIsLeftOrSetInPlace_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<QByteArray>("after"); // after the extension's markup
        QTest::addColumn<bool>("setUpright");
        QTest::newRow("same length") << QByteArray("tiff:Orientation=\"6\"") << QByteArray() << QByteArray() << true;
        QTest::newRow("shorter, padded after the markup") << QByteArray("tiff:Orientation=\"&#54;\"") << QByteArray() << QByteArray()
                                                          << true;
        QTest::newRow("shorter, no room") << QByteArray("tiff:Orientation=\"&#54;\"") << QByteArray() << QByteArray("x") << false;
        QTest::newRow("a list, whole") << QByteArray() << QByteArray("<tiff:Orientation><rdf:Seq><rdf:li>6</rdf:li></rdf:Seq></tiff:Orientation>")
                                       << QByteArray() << false;
    }
    void brokenExtensionIsLeftOrSetInPlace()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QByteArray, elements);
        QFETCH(QByteArray, after);
        QFETCH(bool, setUpright);
        QByteArray text = extensionText(attributes, after);
        if (!elements.isEmpty())
            text.replace("<dc:description>", elements + "<dc:description>");
        QList<Chunk> chunks = chunksOf(text, {0, 300, 400});
        // The list stays whole; the others lose their middle chunk.
        if (elements.isEmpty())
            chunks.removeAt(1);
        const QByteArray jpeg = jpegWith(mainPacket(digest(text)), chunks);
        QVERIFY(ExtendedXmp::readsTurned(jpeg));
        const QByteArray written = ExtendedXmp::withOrientationUpright(jpeg);
        if (!setUpright) {
            QCOMPARE(written, jpeg);
            return;
        }
        QVERIFY(!ExtendedXmp::readsTurned(written));
        QCOMPARE(written.size(), jpeg.size());
        const QList<Chunk> saved = chunksIn(written);
        QCOMPARE(saved.size(), chunks.size());
        for (qsizetype i = 0; i < saved.size(); ++i) {
            QCOMPARE(saved[i].guid, chunks[i].guid);
            QCOMPARE(saved[i].offset, chunks[i].offset);
            QCOMPARE(saved[i].length, chunks[i].length);
        }
        QVERIFY(saved[0].text.contains("tiff:Orientation=\"1\""));
        QCOMPARE(app1Of(written).front(), mainPacket(digest(text)));
    }
};

LUMENO_TEST(ExtendedXmpTest)
#include "extendedxmptest.moc"
