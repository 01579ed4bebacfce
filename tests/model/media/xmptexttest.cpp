#include "common/testregistry.h"
#include "model/media/metadata/xmptext.h"

#include <QHash>
#include <QStringEncoder>
#include <QTest>

namespace {

const QByteArray kHeader("http://ns.adobe.com/xap/1.0/\0", 29);

// An XMP packet whose description has the attributes and holds the elements given, with forty
// blanks of padding before its trailer (none without a trailer).
QString packet(const QString &attributes, const QString &elements = {}, bool trailer = true)
{
    return QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>")
           + QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                            "<rdf:Description rdf:about=\"\" ")
           + attributes + QLatin1Char('>') + elements + QStringLiteral("</rdf:Description></rdf:RDF></x:xmpmeta>")
           + (trailer ? QString(40, QLatin1Char(' ')) + QStringLiteral("<?xpacket end=\"w\"?>") : QString());
}

const QString kTiff = QStringLiteral("xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" ");

// text in the encoding named ("utf-8", "utf-16le", "utf-16be", "utf-32le", "utf-32be"), with a
// byte-order mark where asked, after the standard header.
QByteArray encoded(const QString &text, const QString &encoding, bool mark = false)
{
    const QHash<QString, QStringConverter::Encoding> encodings{
        {"utf-8", QStringConverter::Utf8},       {"utf-16le", QStringConverter::Utf16LE}, {"utf-16be", QStringConverter::Utf16BE},
        {"utf-32le", QStringConverter::Utf32LE}, {"utf-32be", QStringConverter::Utf32BE}};
    QStringEncoder encoder(encodings.value(encoding), mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    const QByteArray bytes = encoder.encode(text);
    return kHeader + bytes;
}

} // namespace

// The text of an XMP packet as a reader that reads on past what does not parse reads it: the
// orientations readers take as the picture's, in every encoding readers read, set upright with
// the packet's length kept; the orientations of other namespaces and every other byte kept.
class XmpTextTest : public QObject
{
    Q_OBJECT

private slots:
    // The orientation readers take set upright, the rest as it was: a property named Orientation
    // of the TIFF namespace (whatever prefix it is bound to, in either case) or of the prefix
    // "tiff", however bound; another namespace's Orientation stays.
    void pictureOrientationsAreSetUpright_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upright"); // the same where nothing is to change
        const QString dc = QStringLiteral("xmlns:dc=\"http://purl.org/dc/elements/1.1/\" ");
        QTest::newRow("attribute") << packet(kTiff + "tiff:Orientation=\"6\"") << packet(kTiff + "tiff:Orientation=\"1\"");
        QTest::newRow("element") << packet(kTiff, "<tiff:Orientation> 8 </tiff:Orientation>")
                                 << packet(kTiff, "<tiff:Orientation> 1 </tiff:Orientation>");
        QTest::newRow("another namespace's orientation beside it")
            << packet(kTiff + "xmlns:my=\"http://example.com/my/\" my:Orientation=\"3\" tiff:Orientation=\"6\"")
            << packet(kTiff + "xmlns:my=\"http://example.com/my/\" my:Orientation=\"3\" tiff:Orientation=\"1\"");
        QTest::newRow("EXIF namespace's orientation")
            << packet("xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" exif:Orientation=\"6\"")
            << packet("xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" exif:Orientation=\"6\"");
        QTest::newRow("TIFF namespace under another prefix")
            << packet("xmlns:t=\"http://ns.adobe.com/tiff/1.0/\" t:Orientation=\"6\"")
            << packet("xmlns:t=\"http://ns.adobe.com/tiff/1.0/\" t:Orientation=\"1\"");
        QTest::newRow("prefix tiff undeclared") << packet("tiff:Orientation=\"5\"") << packet("tiff:Orientation=\"1\"");
        QTest::newRow("prefix tiff bound to another namespace")
            << packet("xmlns:tiff=\"http://example.com/other/\" tiff:Orientation=\"6\"")
            << packet("xmlns:tiff=\"http://example.com/other/\" tiff:Orientation=\"1\"");
        QTest::newRow("name in other letters") << packet(kTiff + "tiff:ORIENTATION=\"6\"") << packet(kTiff + "tiff:ORIENTATION=\"1\"");
        QTest::newRow("default namespace")
            << packet("", "<Orientation xmlns=\"http://ns.adobe.com/tiff/1.0/\">6</Orientation><Orientation>7</Orientation>")
            << packet("", "<Orientation xmlns=\"http://ns.adobe.com/tiff/1.0/\">1</Orientation><Orientation>7</Orientation>");
        QTest::newRow("prefix bound anew inside")
            << packet("xmlns:my=\"http://ns.adobe.com/tiff/1.0/\"",
                      "<my:x xmlns:my=\"http://example.com/my/\" my:Orientation=\"6\"/><my:Orientation>6</my:Orientation>")
            << packet("xmlns:my=\"http://ns.adobe.com/tiff/1.0/\"",
                      "<my:x xmlns:my=\"http://example.com/my/\" my:Orientation=\"6\"/><my:Orientation>1</my:Orientation>");
        QTest::newRow("upright already") << packet(kTiff + "tiff:Orientation=\"1\"") << packet(kTiff + "tiff:Orientation=\"1\"");
        // Readers take an element's rdf:resource or rdf:value for its value.
        QTest::newRow("a resource") << packet(kTiff, "<tiff:Orientation rdf:resource=\"6\"/>")
                                    << packet(kTiff, "<tiff:Orientation rdf:resource=\"1\"/>");
        QTest::newRow("a value beside qualifiers") << packet(kTiff, "<tiff:Orientation rdf:value=\"8\" xml:lang=\"en\"/>")
                                                   << packet(kTiff, "<tiff:Orientation rdf:value=\"1\" xml:lang=\"en\"/>");
        // A bare ampersand: Exiv2 parses nothing of it, exiftool reads on.
        QTest::newRow("packet that does not parse")
            << packet(kTiff + dc + "tiff:Orientation=\"6\"", "<dc:title>Salt & pepper</dc:title>")
            << packet(kTiff + dc + "tiff:Orientation=\"1\"", "<dc:title>Salt & pepper</dc:title>");
        QTest::newRow("in a comment") << packet(kTiff, "<!-- <tiff:Orientation>6</tiff:Orientation> -->")
                                      << packet(kTiff, "<!-- <tiff:Orientation>6</tiff:Orientation> -->");
    }
    void pictureOrientationsAreSetUpright()
    {
        QFETCH(QString, text);
        QFETCH(QString, upright);
        const QByteArray bytes = kHeader + text.toUtf8();
        QCOMPARE(XmpText::withOrientationUpright(bytes), kHeader + upright.toUtf8());
        QCOMPARE(XmpText::readsTurned(kHeader + upright.toUtf8()), false);
    }

    // A value written shorter ("+6", a character reference) leaves its bytes as blanks in the
    // padding before the trailer, or after the markup where the packet has no trailer; a packet
    // with neither place is written shorter.
    void lengthIsKeptByThePadding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("upright");
        const QString turned = kTiff + QStringLiteral("tiff:Orientation=\"&#x36;\" ");
        const QString upright = kTiff + QStringLiteral("tiff:Orientation=\"1\" ");
        const QString withTrailer = packet(upright);
        const qsizetype trailer = withTrailer.indexOf(QLatin1String("<?xpacket end"));
        QTest::newRow("before the trailer") << packet(turned).toUtf8() << QString(withTrailer).insert(trailer, QString(5, ' ')).toUtf8();
        QTest::newRow("after the markup") << (packet(turned, {}, false) + "\n").toUtf8()
                                          << (packet(upright, {}, false) + "\n" + QString(5, ' ')).toUtf8();
        QString both = packet(upright, "<tiff:Orientation>1</tiff:Orientation>");
        both.insert(both.indexOf(QLatin1String("<?xpacket end")), QString(6, ' '));
        QTest::newRow("two values") << packet(turned, "<tiff:Orientation>+6</tiff:Orientation>").toUtf8() << both.toUtf8();
        QTest::newRow("neither") << (packet(turned, {}, false) + "x").toUtf8() << (packet(upright, {}, false) + "x").toUtf8();
        // A trailer in a value, or in an element, is none: the padding goes after the markup.
        QTest::newRow("a trailer in the value")
            << (packet(kTiff + "tiff:Orientation=\"&#54;<?xpacket end\" ", {}, false) + "\n").toUtf8()
            << (packet(upright, {}, false) + "\n" + QString(17, ' ')).toUtf8();
        const QString inElement = QStringLiteral("<dc:title><?xpacket end=\"w\"?></dc:title>");
        QTest::newRow("a trailer in an element") << (packet(turned, inElement, false) + "\n").toUtf8()
                                                 << (packet(upright, inElement, false) + "\n" + QString(5, ' ')).toUtf8();
        // Each value is written once, however many there are.
        const QString many = QStringLiteral("<tiff:Orientation>&#55;</tiff:Orientation>").repeated(2000);
        QString manyUpright = packet(upright, QStringLiteral("<tiff:Orientation>1</tiff:Orientation>").repeated(2000));
        manyUpright.insert(manyUpright.indexOf(QLatin1String("<?xpacket end")), QString(5 + 2000 * 4, ' '));
        QTest::newRow("thousands of values") << packet(turned, many).toUtf8() << manyUpright.toUtf8();
    }
    void lengthIsKeptByThePadding()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, upright);
        QCOMPARE(XmpText::withOrientationUpright(kHeader + text), kHeader + upright);
    }

    // A packet in UTF-16 or UTF-32, of either byte order, with or without a byte-order mark (as
    // exiftool reads them all), is read in its own encoding: its orientation is found and set
    // upright in that encoding, its length kept, every other character as it was (those beyond
    // ASCII too); another namespace's orientation stays.
    void everyEncodingIsRead_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("mark");
        for (const char *encoding : {"utf-8", "utf-16le", "utf-16be", "utf-32le", "utf-32be"}) {
            for (const bool mark : {false, true})
                QTest::addRow("%s, %s", encoding, mark ? "byte-order mark" : "no mark") << QString::fromLatin1(encoding) << mark;
        }
    }
    void everyEncodingIsRead()
    {
        QFETCH(QString, encoding);
        QFETCH(bool, mark);
        const QString dc = QStringLiteral("xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:my=\"http://example.com/my/\" ");
        const QString title = QStringLiteral("<dc:title>H\u00e4fen \U0001F6A2</dc:title>");
        const QByteArray text = encoded(packet(kTiff + dc + "my:Orientation=\"6\" tiff:Orientation=\"&#54;\"", title), encoding, mark);
        QVERIFY(XmpText::readsTurned(text));
        const QString upright = packet(kTiff + dc + "my:Orientation=\"6\" tiff:Orientation=\"1\"", title);
        const qsizetype trailer = upright.indexOf(QLatin1String("<?xpacket end"));
        const QByteArray written = XmpText::withOrientationUpright(text);
        QCOMPARE(written, encoded(QString(upright).insert(trailer, QString(4, ' ')), encoding, mark));
        QCOMPARE(written.size(), text.size());
        QVERIFY(!XmpText::readsTurned(written));
    }

    // Whether a reader takes a turning orientation: a value that cannot be told (markup inside
    // the element, no quotes, no end) counts as turning; another namespace's orientation never.
    void turnedIsTold_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("turned");
        QTest::newRow("6") << packet(kTiff + "tiff:Orientation=\"6\"").toUtf8() << true;
        QTest::newRow("1") << packet(kTiff + "tiff:Orientation=\"1\"").toUtf8() << false;
        QTest::newRow("another namespace's 6") << packet("xmlns:my=\"http://example.com/my/\" my:Orientation=\"6\"").toUtf8() << false;
        QTest::newRow("a list") << packet(kTiff, "<tiff:Orientation><rdf:Seq><rdf:li>6</rdf:li></rdf:Seq></tiff:Orientation>").toUtf8()
                                << true;
        QTest::newRow("another namespace's list")
            << packet("xmlns:my=\"http://example.com/my/\"", "<my:Orientation><rdf:Seq><rdf:li>6</rdf:li></rdf:Seq></my:Orientation>").toUtf8()
            << false;
        QTest::newRow("no quotes") << packet(kTiff + "tiff:Orientation=6").toUtf8() << true;
        QTest::newRow("no end") << (kTiff + "<rdf:Description tiff:Orientation=\"6").toUtf8() << true;
        QTest::newRow("UTF-16, a list") << encoded(packet(kTiff, "<tiff:Orientation><rdf:Seq/></tiff:Orientation>"), "utf-16le").mid(kHeader.size())
                                        << true;
        QTest::newRow("UTF-32 without a mark, a blank first")
            << encoded(" " + packet(kTiff + "tiff:Orientation=\"6\""), "utf-32le").mid(kHeader.size()) << true;
        QTest::newRow("a resource") << packet(kTiff, "<tiff:Orientation rdf:resource=\"3\"/>").toUtf8() << true;
        // The numbers Exiv2 reads: whole, decimal, a ratio, an f-number (2 log2 f).
        for (const char *value : {"12/2", "60e-1", ".6e1", "F8", "6 and more"})
            QTest::addRow("%s", value) << packet(kTiff + "tiff:Orientation=\"" + value + "\"").toUtf8() << true;
        for (const char *value : {"10/10", "12/0", "-6", "0x6", "true", "F1.4"})
            QTest::addRow("%s", value) << packet(kTiff + "tiff:Orientation=\"" + value + "\"").toUtf8() << false;
    }
    void turnedIsTold()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, turned);
        QCOMPARE(XmpText::readsTurned(text), turned);
        QCOMPARE(XmpText::readsTurned(kHeader + text), turned);
        // What cannot be told is never changed.
        if (turned && XmpText::withOrientationUpright(text) != text)
            QVERIFY(!XmpText::readsTurned(XmpText::withOrientationUpright(text)));
    }

    // A text is read in one encoding: bytes before a zero byte that hold markup or blanks are no
    // header (a segment's signature holds neither), so no value is read or written across one.
    void oneEncodingThroughout_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("upright");
        const QByteArray utf16Tail = QStringEncoder(QStringConverter::Utf16LE).encode(QStringLiteral("\"/>"));
        QTest::newRow("markup before a zero byte") << QByteArray("x <r tiff:Orientation=\"6\0", 26) + utf16Tail
                                                   << QByteArray("x <r tiff:Orientation=\"1", 24) + utf16Tail;
        const QByteArray utf32 = encoded(" " + packet(kTiff + "tiff:Orientation=\"6\""), "utf-32le").mid(kHeader.size());
        QTest::newRow("UTF-32 without a mark, a blank first")
            << utf32 << encoded(" " + packet(kTiff + "tiff:Orientation=\"1\""), "utf-32le").mid(kHeader.size());
    }
    void oneEncodingThroughout()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, upright);
        QCOMPARE(XmpText::withOrientationUpright(text), upright);
    }

    // The GUID of the extension the packet names (xmpNote:HasExtendedXMP), read and replaced in
    // the packet's encoding, an attribute's or an element's.
    void extendedXmpGuid_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("element");
        for (const char *encoding : {"utf-8", "utf-16be"}) {
            QTest::addRow("%s, attribute", encoding) << QString::fromLatin1(encoding) << false;
            QTest::addRow("%s, element", encoding) << QString::fromLatin1(encoding) << true;
        }
    }
    void extendedXmpGuid()
    {
        QFETCH(QString, encoding);
        QFETCH(bool, element);
        const QString note = QStringLiteral("xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" ");
        const auto withGuid = [&](const QString &guid) {
            return encoded(element ? packet(note, "<xmpNote:HasExtendedXMP>" + guid + "</xmpNote:HasExtendedXMP>")
                                   : packet(note + "xmpNote:HasExtendedXMP=\"" + guid + "\""),
                           encoding);
        };
        const QString old = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        const QString guid = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
        QCOMPARE(XmpText::extendedXmpGuid(withGuid(old)), old.toLatin1());
        QCOMPARE(XmpText::withExtendedXmpGuid(withGuid(old), guid.toLatin1()), withGuid(guid));
        QCOMPARE(XmpText::extendedXmpGuid(encoded(packet(note), encoding)), QByteArray());
    }
};

LUMENO_TEST(XmpTextTest)
#include "xmptexttest.moc"
