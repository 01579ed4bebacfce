// The text of XMP packets (model/media/metadata/xmptext.h) and the extension of a packet
// (model/media/metadata/extendedxmp.h) on hostile text, held against Exiv2's XmpParser::decode, which a
// save hands every packet it can parse. Beside the sanitizers' checks, and libFuzzer's -timeout
// and -rss_limit_mb for time and memory (the text is read in one pass, whatever it holds), it
// asserts, for a packet:
// - withOrientationUpright never writes the text longer, keeps a header before the packet, and
//   keeps the length where its packet has a trailer or ends in markup (the padding takes what a
//   value gives up). Read in the encoding it was written in, every character stays but for
//   values that became 1, blanks aside. Set upright once more, it stays as it is.
// - Where Exiv2 parses the packet, it parses the one set upright, with the same properties in
//   the same order, each with its value, but for orientations readers take as the picture's
//   (named Orientation in either case, of the TIFF namespace or the prefix "tiff"), which are 1.
// - readsTurned agrees with Exiv2: where Exiv2 parses a packet (the input, or the one set
//   upright) and reads its picture's orientation (Xmp.tiff.Orientation) as 2 to 8, or an
//   orientation readers take as turning, readsTurned says so.
// For the extension of a packet, its chunks in a JPEG beside a main packet that names it:
// - the same checks of its text, joined by the chunks' offsets;
// - withOrientationUpright leaves every segment but the chunks and the main packet as it stands;
//   an extension whose chunks join into a whole one is written as its text set upright, named by
//   the digest of what was written (and so by the main packet where it named the old one), its
//   chunks each where one stood, as long as it was but for the last; one that does not join is
//   set upright only where its length stays, each chunk stating what it stated; one whose text
//   does not change stays as it is.
// - ExtendedXmp::readsTurned agrees with Exiv2's parse of the text of each extension, before
//   and after.
//
// An input is one byte of how to build the text, then the text (see TextInput): written in
// UTF-8, UTF-16 or UTF-32 of either byte order, with or without a byte-order mark, or as it
// stands; a packet alone, after an APP1 segment's signature or not, or an extension cut into
// chunks (a second byte says how many, and which are missing, doubled, out of order or state
// a wrong length).
#include "model/media/metadata/exivsetup.h"
#include "model/media/metadata/extendedxmp.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/metadata/xmptext.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <QImageWriter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "XMP text: %s%s\n", what, detail.c_str());
    std::abort();
}

const QByteArray kHeader("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray kExtensionHeader("http://ns.adobe.com/xmp/extension/\0", 35);
const char *const kTiffNamespace = "http://ns.adobe.com/tiff/1.0/";
constexpr qsizetype kGuidSize = 32;
// The most text a chunk's segment holds after the chunk's header.
constexpr qsizetype kMostChunkText = 0xffff - 2 - 35 - 32 - 8;

// How the first byte of an input builds the text from the bytes after it.
struct TextInput {
    // 0: UTF-8, 1: UTF-16LE, 2: UTF-16BE, 3: UTF-32LE, 4: UTF-32BE; others: the bytes as they stand.
    int encoding = 0;
    bool byteOrderMark = false;
    // The packet follows an APP1 segment's signature.
    bool header = false;
    // The text is an extension, its chunks built by the second byte (ChunkInput).
    bool extension = false;

    explicit TextInput(uchar byte)
        : encoding(byte & 7)
        , byteOrderMark(byte & 8)
        , header(byte & 16)
        , extension(byte & 32)
    {
    }

    bool decodable() const { return encoding < 5; }

    QStringConverter::Encoding converter() const
    {
        static const QStringConverter::Encoding kinds[] = {QStringConverter::Utf8, QStringConverter::Utf16LE,
                                                           QStringConverter::Utf16BE, QStringConverter::Utf32LE,
                                                           QStringConverter::Utf32BE};
        return kinds[encoding];
    }

    // The text in its encoding: the bytes read as UTF-8, written in it.
    QByteArray encoded(const QByteArray &bytes) const
    {
        if (!decodable())
            return bytes;
        QStringEncoder encoder(converter(), byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return encoder.encode(QString::fromUtf8(bytes));
    }

    QString decoded(const QByteArray &text) const
    {
        QStringDecoder decoder(converter());
        return decoder.decode(text);
    }
};

bool isXmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The text without its blanks, and where each character it keeps stands in the text.
struct Unblanked {
    QString text;
    std::vector<qsizetype> at;
};

Unblanked withoutBlanks(const QString &text)
{
    Unblanked kept;
    kept.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isXmlBlank(text[i])) {
            kept.text += text[i];
            kept.at.push_back(i);
        }
    }
    kept.at.push_back(text.size());
    return kept;
}

// The text's encoding is told from its byte-order mark, else from the zero bytes around its
// first character, markup; UTF-8 from there being none. The checks that read the text in the
// encoding it was written in need one that tells it.
bool encodingTold(const TextInput &input, const QByteArray &packet, const QString &text)
{
    if (input.byteOrderMark || (input.encoding == 0 && !packet.contains('\0')))
        return true;
    return !text.isEmpty() && text[0] == u'<' && (input.encoding != 0 || (packet.size() > 1 && packet[1] != '\0'));
}

// A part of a text, from..to.
using Range = std::pair<qsizetype, qsizetype>;

// text set upright differs from text in values that became 1 alone, blanks aside: each
// difference lies in a value, between the quote or '>' before it and the quote or '<' after it.
// Gives where those values lie in text.
std::vector<Range> checkOnlyValuesChanged(const QString &text, const QString &upright)
{
    const Unblanked unblanked = withoutBlanks(text);
    const QString &a = unblanked.text;
    const QString b = withoutBlanks(upright).text;
    std::vector<Range> changed;
    qsizetype i = 0;
    qsizetype j = 0;
    // Where both texts are the same again after the last value that changed.
    qsizetype same = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
            continue;
        }
        const auto shown = [](QString part) { return part.replace(QChar(0), u'@').toStdString(); };
        const std::string context = " (" + shown(a.mid(std::max<qsizetype>(0, i - 40), 80)) + " became "
                                    + shown(b.mid(std::max<qsizetype>(0, j - 40), 80)) + ")";
        // Since the last value the texts are the same, j behind i by what that value lost.
        const qsizetype shift = i - j;
        qsizetype start = i;
        while (start > same && a[start - 1] != u'"' && a[start - 1] != u'\'' && a[start - 1] != u'>')
            --start;
        if (start == same && (start == 0 || i > same))
            fail("a character outside a value was changed", context);
        const QChar close = a[start - 1] == u'>' ? u'<' : a[start - 1];
        qsizetype endA = a.indexOf(close, start);
        qsizetype endB = b.indexOf(close, start - shift);
        endA = endA < 0 ? a.size() : endA;
        endB = endB < 0 ? b.size() : endB;
        if (endA < i || endB < j || (endA == i && endB == j))
            fail("a character outside a value was changed", context);
        if (b.mid(start - shift, endB - start + shift) != QLatin1String("1"))
            fail("a value was changed to other than 1", context);
        if (a.mid(start, endA - start) == QLatin1String("1"))
            fail("a value of 1 was changed", context);
        changed.emplace_back(unblanked.at[size_t(start)], unblanked.at[size_t(endA)]);
        i = endA;
        j = endB;
        same = i;
    }
    return changed;
}

// The text's length is kept where the padding can take what a value gives up: before the
// packet's trailer (its last "xpacket end" instruction, after its markup and in no value that
// changed), or after its markup where it ends in markup.
bool keepsLength(const QString &text, const std::vector<Range> &changed)
{
    const qsizetype trailer = text.lastIndexOf(QLatin1String("<?xpacket end"));
    const bool inValue = std::any_of(changed.cbegin(), changed.cend(), [trailer](const Range &range) {
        return range.first <= trailer && trailer < range.second;
    });
    if (trailer >= 0 && !inValue && text.indexOf(u'<', trailer + 1) < 0) {
        qsizetype before = trailer;
        while (before > 0 && isXmlBlank(text[before - 1]))
            --before;
        if (before > 0 && text[before - 1] == u'>')
            return true;
    }
    qsizetype end = text.size();
    while (end > 0 && isXmlBlank(text[end - 1]))
        --end;
    return end > 0 && text[end - 1] == u'>';
}

// A property as Exiv2 parses it.
struct Property {
    std::string key;
    std::string type;
    std::string value;
    bool turns = false;
};

// The properties of packet as Exiv2 parses it; nothing where it does not.
std::optional<std::vector<Property>> parsed(const QByteArray &packet)
{
    Exiv2::XmpData data;
    try {
        if (Exiv2::XmpParser::decode(data, std::string(packet.constData(), size_t(packet.size()))) != 0)
            return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
    std::vector<Property> properties;
    for (const Exiv2::Xmpdatum &datum : data) {
        Property property{datum.key(), datum.typeName() ? datum.typeName() : "", datum.toString(), false};
        if (datum.count() > 0) {
            const long value = datum.toLong();
            property.turns = value >= 2 && value <= 8;
        }
        properties.push_back(std::move(property));
    }
    return properties;
}

// Whether a key names an orientation readers take as the picture's: its last step named
// Orientation in either case, of the prefix "tiff" or the TIFF namespace.
bool isPicturesOrientation(const std::string &key)
{
    const size_t slash = key.rfind('/');
    std::string prefix;
    std::string name;
    if (slash != std::string::npos) {
        const std::string step = key.substr(slash + 1);
        const size_t colon = step.find(':');
        if (colon == std::string::npos)
            return false;
        prefix = step.substr(0, colon);
        name = step.substr(colon + 1);
    } else {
        // Xmp.prefix.Name
        const size_t first = key.find('.');
        const size_t second = key.find('.', first + 1);
        if (second == std::string::npos)
            return false;
        prefix = key.substr(first + 1, second - first - 1);
        name = key.substr(second + 1);
    }
    if (QString::fromStdString(name).compare(QLatin1String("orientation"), Qt::CaseInsensitive) != 0)
        return false;
    if (prefix == "tiff")
        return true;
    try {
        return Exiv2::XmpProperties::ns(prefix) == kTiffNamespace;
    } catch (const std::exception &) {
        return false;
    }
}

QString trimmedBlanks(const std::string &value)
{
    QString text = QString::fromStdString(value);
    while (!text.isEmpty() && isXmlBlank(text.back()))
        text.chop(1);
    while (!text.isEmpty() && isXmlBlank(text.front()))
        text.remove(0, 1);
    return text;
}

// Where Exiv2 reads a turning orientation in packet, the readers' check says so.
void checkTurnedTold(const std::vector<Property> &properties, bool readsTurned, const char *which)
{
    for (const Property &property : properties) {
        if (property.key == "Xmp.tiff.Orientation" && property.turns && !readsTurned)
            fail("Exiv2 reads the picture's orientation as turned, readsTurned does not: ", which);
    }
}

// The packet set upright parses where its source does, to the same properties but for
// orientations readers take as the picture's, which are 1.
void checkAgainstExiv2(const QByteArray &packet, const QByteArray &upright, bool readsTurned, bool uprightReadsTurned)
{
    const std::optional<std::vector<Property>> before = parsed(packet);
    const std::optional<std::vector<Property>> after = upright == packet ? before : parsed(upright);
    if (after)
        checkTurnedTold(*after, uprightReadsTurned, "set upright");
    if (!before)
        return;
    checkTurnedTold(*before, readsTurned, "as it stands");
    if (!after)
        fail("Exiv2 parses a packet, not the packet set upright");
    if (before->size() != after->size())
        fail("the packet set upright has another number of properties");
    for (size_t i = 0; i < before->size(); ++i) {
        const Property &was = (*before)[i];
        const Property &now = (*after)[i];
        if (was.key != now.key || was.type != now.type)
            fail("the packet set upright has another property: ", was.key + " / " + now.key);
        if (was.value == now.value)
            continue;
        if (!isPicturesOrientation(was.key))
            fail("a property other than the picture's orientation was changed: ", was.key);
        if (trimmedBlanks(now.value) != QLatin1String("1"))
            fail("an orientation was set to other than 1: ", now.value);
    }
}

// The checks of a packet's text: header is the signature before it, or empty.
void checkPacket(const TextInput &input, const QByteArray &header, const QByteArray &packet)
{
    const QByteArray text = header + packet;
    const QByteArray upright = XmpText::withOrientationUpright(text);
    if (upright.size() > text.size())
        fail("the packet set upright is longer");
    if (!upright.startsWith(header))
        fail("the header before the packet was changed");
    if (XmpText::withOrientationUpright(upright) != upright)
        fail("a packet set upright changes when set upright again");
    const QByteArray uprightPacket = upright.mid(header.size());
    if (input.decodable()) {
        const QString before = input.decoded(packet);
        if (encodingTold(input, packet, before)) {
            const std::vector<Range> changed = checkOnlyValuesChanged(before, input.decoded(uprightPacket));
            if (keepsLength(before, changed) && upright.size() != text.size())
                fail("the packet set upright did not keep its length");
        }
    }
    checkAgainstExiv2(packet, uprightPacket, XmpText::readsTurned(text), XmpText::readsTurned(upright));
}

// How the second byte of an extension's input cuts its text into chunks.
struct ChunkInput {
    int chunks = 1;
    bool dropSecond = false;
    bool mainNamesAnother = false;
    bool reversed = false;
    bool doubledFirst = false;
    bool wrongLength = false;
    bool secondExtension = false;

    explicit ChunkInput(uchar byte)
        : chunks((byte & 3) + 1)
        , dropSecond(byte & 4)
        , mainNamesAnother(byte & 8)
        , reversed(byte & 16)
        , doubledFirst(byte & 32)
        , wrongLength(byte & 64)
        , secondExtension(byte & 128)
    {
    }
};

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

QByteArray mainPacket(const QByteArray &guid)
{
    return kHeader
           + "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
             "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
             "xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" xmpNote:HasExtendedXMP=\""
           + guid + "\"/></rdf:RDF></x:xmpmeta>" + QByteArray(20, ' ') + "<?xpacket end=\"w\"?>";
}

const QByteArray &smallJpeg()
{
    static const QByteArray jpeg = [] {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        if (!writer.write(picture))
            fail("cannot make the JPEG the chunks go into");
        return buffer.data();
    }();
    return jpeg;
}

struct Chunk {
    QByteArray guid;
    quint32 length = 0;
    quint32 offset = 0;
    QByteArray text;
    // Its segment's place among the file's segments.
    size_t segment = 0;
};

QByteArray chunkSegment(const Chunk &chunk)
{
    return JpegSegments::make(JpegSegments::kApp1,
                              kExtensionHeader + chunk.guid + bigEndian32(chunk.length) + bigEndian32(chunk.offset) + chunk.text);
}

// The file's APP1 segments: the chunks of extensions apart, the rest whole, in order.
struct Segments {
    std::vector<Chunk> chunks;
    std::vector<QByteArray> others;
    QByteArray mainPacket;
};

Segments segmentsOf(const QByteArray &file)
{
    Segments found;
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(file);
    if (!segments)
        fail("a file of chunks is no JPEG");
    for (size_t i = 0; i < segments->size(); ++i) {
        const JpegSegments::Segment &segment = (*segments)[i];
        const QByteArray data = segment.data(file);
        if (segment.marker == JpegSegments::kApp1 && data.startsWith(kExtensionHeader) && data.size() >= kExtensionHeader.size() + 40) {
            const char *numbers = data.constData() + kExtensionHeader.size() + kGuidSize;
            found.chunks.push_back({data.mid(kExtensionHeader.size(), kGuidSize), qFromBigEndian<quint32>(numbers),
                                    qFromBigEndian<quint32>(numbers + 4), data.mid(kExtensionHeader.size() + 40), i});
            continue;
        }
        if (found.mainPacket.isEmpty() && segment.marker == JpegSegments::kApp1 && data.startsWith(kHeader))
            found.mainPacket = data;
        else
            found.others.push_back(segment.bytes(file));
    }
    return found;
}

// The chunks of one extension, in the order of their offsets, and their text joined.
struct Extension {
    QByteArray guid;
    std::vector<Chunk> chunks;
    QByteArray text;
    bool whole = false;
};

std::vector<Extension> extensionsOf(const std::vector<Chunk> &chunks)
{
    std::vector<Extension> extensions;
    std::map<QByteArray, size_t> found;
    for (const Chunk &chunk : chunks) {
        const auto [it, added] = found.try_emplace(chunk.guid, extensions.size());
        if (added)
            extensions.push_back({chunk.guid, {}, {}, false});
        extensions[it->second].chunks.push_back(chunk);
    }
    for (Extension &extension : extensions) {
        std::stable_sort(extension.chunks.begin(), extension.chunks.end(),
                         [](const Chunk &a, const Chunk &b) { return a.offset < b.offset; });
        qint64 end = 0;
        extension.whole = true;
        for (const Chunk &chunk : extension.chunks) {
            extension.whole = extension.whole && chunk.offset == end && chunk.length == extension.chunks.front().length;
            end += chunk.text.size();
            extension.text += chunk.text;
        }
        extension.whole = extension.whole && end == extension.chunks.front().length;
    }
    return extensions;
}

// A JPEG with the main packet and the text cut into chunks as chunkInput says.
QByteArray fileOf(const QByteArray &text, const ChunkInput &chunkInput)
{
    const QByteArray guid = digest(text);
    const qsizetype size = text.size();
    const int count = int(std::max<qsizetype>(chunkInput.chunks, (size + kMostChunkText - 1) / kMostChunkText));
    std::vector<Chunk> chunks;
    for (int i = 0; i < count; ++i) {
        const qsizetype from = size * i / count;
        const qsizetype to = size * (i + 1) / count;
        chunks.push_back({guid, quint32(size), quint32(from), text.mid(from, to - from), 0});
    }
    if (chunkInput.wrongLength)
        chunks.front().length += 1;
    if (chunkInput.doubledFirst)
        chunks.push_back(chunks.front());
    if (chunkInput.dropSecond && chunks.size() > 1)
        chunks.erase(chunks.begin() + 1);
    if (chunkInput.reversed)
        std::reverse(chunks.begin(), chunks.end());
    if (chunkInput.secondExtension && size <= kMostChunkText)
        chunks.push_back({QByteArray(kGuidSize, 'F'), quint32(size), 0, text, 0});
    QByteArray segments = JpegSegments::make(JpegSegments::kApp1,
                                             mainPacket(chunkInput.mainNamesAnother ? QByteArray(kGuidSize, '0') : guid));
    for (const Chunk &chunk : chunks)
        segments += chunkSegment(chunk);
    return JpegSegments::withSegmentsAtHead(smallJpeg(), segments);
}

bool exiv2ReadsTurned(const QByteArray &text)
{
    const std::optional<std::vector<Property>> properties = parsed(text);
    if (!properties)
        return false;
    return std::any_of(properties->cbegin(), properties->cend(),
                       [](const Property &property) { return property.key == "Xmp.tiff.Orientation" && property.turns; });
}

void checkExtension(const TextInput &input, const ChunkInput &chunkInput, const QByteArray &text)
{
    checkPacket(input, {}, text);
    const QByteArray file = fileOf(text, chunkInput);
    const QByteArray upright = ExtendedXmp::withOrientationUpright(file);
    const Segments was = segmentsOf(file);
    const Segments now = segmentsOf(upright);
    if (was.others != now.others)
        fail("a segment other than the extension's and the main packet's was changed");

    const std::vector<Extension> before = extensionsOf(was.chunks);
    const std::vector<Extension> after = extensionsOf(now.chunks);
    const bool turned = ExtendedXmp::readsTurned(file);
    for (const Extension &extension : before) {
        if (exiv2ReadsTurned(extension.text) && !turned)
            fail("Exiv2 reads an extension's orientation as turned, ExtendedXmp::readsTurned does not");
    }
    const bool uprightTurned = ExtendedXmp::readsTurned(upright);
    for (const Extension &extension : after) {
        if (exiv2ReadsTurned(extension.text) && !uprightTurned)
            fail("Exiv2 reads an orientation of an extension set upright as turned, ExtendedXmp::readsTurned does not");
    }

    // Each chunk as it now stands: a chunk left with nothing to hold of its extension set
    // upright goes (only the last of a whole one written shorter, or one that held nothing), the
    // others stay in their order.
    std::map<size_t, bool> staying;
    for (const Extension &extension : before) {
        const QByteArray set = XmpText::withOrientationUpright(extension.text);
        const bool changes = set != extension.text && set.size() <= extension.text.size()
                             && (extension.whole || set.size() == extension.text.size());
        qsizetype at = 0;
        for (const Chunk &chunk : extension.chunks) {
            const qsizetype size = std::min(chunk.text.size(), set.size() - at);
            staying[chunk.segment] = !changes || size > 0;
            at += size;
        }
    }
    std::map<size_t, const Chunk *> written;
    size_t next = 0;
    for (const Chunk &chunk : was.chunks) {
        if (!staying[chunk.segment])
            continue;
        if (next == now.chunks.size())
            fail("a chunk went that held text of its extension set upright");
        written[chunk.segment] = &now.chunks[next++];
    }
    if (next != now.chunks.size())
        fail("chunks were added");
    QByteArray renamedFrom;
    QByteArray renamedTo;
    for (const Extension &extension : before) {
        const QByteArray set = XmpText::withOrientationUpright(extension.text);
        const bool changes = set != extension.text && set.size() <= extension.text.size()
                             && (extension.whole || set.size() == extension.text.size());
        QByteArray joined;
        for (size_t i = 0; i < extension.chunks.size(); ++i) {
            const Chunk &chunk = extension.chunks[i];
            const auto it = written.find(chunk.segment);
            if (!changes) {
                if (it == written.end() || it->second->guid != chunk.guid || it->second->length != chunk.length
                    || it->second->offset != chunk.offset || it->second->text != chunk.text)
                    fail("a chunk of an extension that does not change was changed");
                continue;
            }
            if (it == written.end())
                continue;
            const Chunk &stated = *it->second;
            if (extension.whole) {
                if (stated.guid != digest(set) || stated.length != quint32(set.size()) || stated.offset != quint32(joined.size()))
                    fail("a chunk of a whole extension set upright does not state the extension written: ",
                         stated.guid.toStdString() + " " + std::to_string(stated.length) + " " + std::to_string(stated.offset) + " against "
                             + digest(set).toStdString() + " " + std::to_string(set.size()) + " " + std::to_string(joined.size()));
                if (stated.text.size() != chunk.text.size() && joined.size() + stated.text.size() != set.size())
                    fail("a chunk of a whole extension set upright, not its last, changed its length");
            } else if (stated.guid != chunk.guid || stated.length != chunk.length || stated.offset != chunk.offset
                       || stated.text.size() != chunk.text.size()) {
                fail("a chunk of an extension that does not join was moved or resized");
            }
            joined += stated.text;
        }
        if (changes && joined != set)
            fail("the chunks of an extension set upright do not hold its text set upright");
        if (changes && extension.whole && renamedFrom.isEmpty() && XmpText::extendedXmpGuid(was.mainPacket) == extension.guid) {
            renamedFrom = extension.guid;
            renamedTo = digest(set);
        }
    }
    const QByteArray expectedMain = renamedFrom.isEmpty() ? was.mainPacket : XmpText::withExtendedXmpGuid(was.mainPacket, renamedTo);
    if (now.mainPacket != expectedMain)
        fail("the main packet does not name the extension written as it named the one read");
    if (!renamedTo.isEmpty() && XmpText::extendedXmpGuid(now.mainPacket) != renamedTo)
        fail("the main packet does not name the extension written");
    Q_UNUSED(input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Once per process; later calls return at once.
    setUpExiv2();
    if (size < 2)
        return 0;
    const TextInput input(data[0]);
    if (input.extension) {
        const ChunkInput chunkInput(data[1]);
        const QByteArray bytes(reinterpret_cast<const char *>(data) + 2, qsizetype(size) - 2);
        checkExtension(input, chunkInput, input.encoded(bytes));
    } else {
        const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
        checkPacket(input, input.header ? kHeader : QByteArray(), input.encoded(bytes));
    }
    // Each input is judged alone: the namespaces a packet bound are forgotten, or a prefix one
    // bound to another namespace would name that one for the inputs after it.
    Exiv2::XmpProperties::unregisterNs();
    return 0;
}
