#include "model/media/metadata/xmptext.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace XmpText {

namespace {

constexpr QByteArrayView kTiffNamespace("http://ns.adobe.com/tiff/1.0/");
constexpr QByteArrayView kNoteNamespace("http://ns.adobe.com/xmp/note/");
constexpr QByteArrayView kRdfNamespace("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
// A header before the packet is at most this long (the standard signature takes 29 bytes).
constexpr qsizetype kMostHeader = 128;
// What stands in the narrowed text for a character outside ASCII: no markup uses it.
constexpr char kOtherCharacter = '\x80';

bool isXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// How the packet's characters are stored in the bytes of the text.
struct Encoding {
    // Where the packet starts, after the header.
    qsizetype start = 0;
    // Bytes to a code unit: 1 (UTF-8), 2 (UTF-16) or 4 (UTF-32).
    int unit = 1;
    bool bigEndian = false;

    // The byte where the narrowed text's character at starts.
    qsizetype byteAt(qsizetype at) const { return at <= start ? at : start + (at - start) * unit; }

    QByteArray encoded(QByteArrayView ascii) const
    {
        if (unit == 1)
            return ascii.toByteArray();
        QByteArray bytes(ascii.size() * unit, '\0');
        for (qsizetype i = 0; i < ascii.size(); ++i)
            bytes[i * unit + (bigEndian ? unit - 1 : 0)] = ascii[i];
        return bytes;
    }
};

// The packet's encoding, told as exiftool tells it: by its byte-order mark, else by the zero
// bytes around its first character (a packet starts with markup, an ASCII character).
Encoding encodingOf(const QByteArray &text)
{
    Encoding encoding;
    // A header: printable ASCII ended by a zero byte, as the signatures of segments are. Markup
    // and blanks are the packet's own: a value is never read or written across a header's end.
    if (!text.isEmpty() && text[0] != '<') {
        const qsizetype nul = text.left(kMostHeader).indexOf('\0');
        const auto printable = [](char c) {
            return c > 0x20 && c < 0x7f && c != '<' && c != '>' && c != '"' && c != '\'' && c != '=';
        };
        if (nul > 0 && std::all_of(text.cbegin(), text.cbegin() + nul, printable))
            encoding.start = nul + 1;
    }
    const auto byte = [&text, &encoding](qsizetype i) {
        return encoding.start + i < text.size() ? int(uchar(text[encoding.start + i])) : -1;
    };
    const auto set = [&encoding](int unit, bool bigEndian) {
        encoding.unit = unit;
        encoding.bigEndian = bigEndian;
    };
    if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0xfe && byte(3) == 0xff)
        set(4, true);
    else if (byte(0) == 0xff && byte(1) == 0xfe && byte(2) == 0 && byte(3) == 0)
        set(4, false);
    else if (byte(0) == 0xfe && byte(1) == 0xff)
        set(2, true);
    else if (byte(0) == 0xff && byte(1) == 0xfe)
        set(2, false);
    else if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && byte(3) > 0)
        set(4, true);
    else if (byte(0) > 0 && byte(1) == 0 && byte(2) == 0 && byte(3) == 0)
        set(4, false);
    else if (byte(0) == 0 && byte(1) > 0)
        set(2, true);
    else if (byte(0) > 0 && byte(1) == 0)
        set(2, false);
    return encoding;
}

// The text one byte to a character: the header and ASCII as they stand, any other character
// as kOtherCharacter. Bytes after the last whole code unit are left out.
QByteArray narrowed(const QByteArray &text, const Encoding &encoding)
{
    if (encoding.unit == 1)
        return text;
    QByteArray narrow = text.left(encoding.start);
    const qsizetype units = (text.size() - encoding.start) / encoding.unit;
    narrow.reserve(narrow.size() + units);
    const auto *bytes = reinterpret_cast<const uchar *>(text.constData()) + encoding.start;
    for (qsizetype i = 0; i < units; ++i, bytes += encoding.unit) {
        quint32 code = 0;
        for (int b = 0; b < encoding.unit; ++b)
            code |= quint32(bytes[encoding.bigEndian ? encoding.unit - 1 - b : b]) << (8 * b);
        narrow += code < 0x80 ? char(code) : kOtherCharacter;
    }
    return narrow;
}

// The namespaces bound to prefixes where the scan stands: each element's declarations hold
// for it and what it holds.
class Scopes
{
public:
    void open(const std::vector<std::pair<QByteArray, QByteArray>> &declared)
    {
        std::vector<QByteArray> prefixes;
        prefixes.reserve(declared.size());
        for (const auto &[prefix, uri] : declared) {
            m_bound[prefix].push_back(uri);
            prefixes.push_back(prefix);
        }
        m_opened.push_back(std::move(prefixes));
    }

    void close()
    {
        if (m_opened.empty())
            return;
        for (const QByteArray &prefix : m_opened.back()) {
            auto it = m_bound.find(prefix);
            it->pop_back();
            if (it->empty())
                m_bound.erase(it);
        }
        m_opened.pop_back();
    }

    // The namespace bound to prefix (the default one for an empty prefix); empty where none is.
    QByteArray uriOf(QByteArrayView prefix) const
    {
        const auto it = m_bound.constFind(prefix.toByteArray());
        return it == m_bound.cend() ? QByteArray() : it->back();
    }

private:
    QHash<QByteArray, std::vector<QByteArray>> m_bound;
    std::vector<std::vector<QByteArray>> m_opened;
};

// A name of the markup, an element's or an attribute's, as it stands where it is read.
struct Name {
    QByteArrayView prefix;
    QByteArrayView local;
    // The namespace it is in: bound to its prefix, or for an element without one, the default
    // namespace; an attribute without a prefix is in none.
    QByteArray uri;
};

Name nameOf(QByteArrayView qualified, bool attribute, const Scopes &scopes)
{
    const qsizetype colon = qualified.lastIndexOf(':');
    Name name;
    name.prefix = colon < 0 ? QByteArrayView() : qualified.first(colon);
    name.local = qualified.sliced(colon + 1);
    if (!attribute || colon >= 0)
        name.uri = scopes.uriOf(name.prefix);
    return name;
}

// A value the text states.
struct Value {
    // The value, the blanks around it left out, where it stands alone (an attribute's, or the
    // text of an element that holds nothing else); from == to where it does not.
    qsizetype from = 0;
    qsizetype to = 0;
    bool alone = false;
};

Value valueIn(const QByteArray &text, qsizetype from, qsizetype to)
{
    while (from < to && isXmlBlank(text[from]))
        ++from;
    while (to > from && isXmlBlank(text[to - 1]))
        --to;
    return {from, to, true};
}

// Calls visit(name, value) for every attribute and every element of the (narrowed) text,
// found by reading its markup as far as it goes, parsed or not: comments, processing
// instructions and character data passed over, each start tag's attributes and the text an
// element holds (or its rdf:resource or rdf:value attribute) read. Namespace declarations are
// followed from element to element; each attribute's value and the text of each element is read
// once, so the work grows with the text.
template <typename Visit>
void scan(const QByteArray &text, Visit &&visit)
{
    const qsizetype size = text.size();
    const auto skipPast = [&text](qsizetype from, const char *end) {
        const qsizetype at = text.indexOf(end, from);
        return at < 0 ? text.size() : at + qsizetype(qstrlen(end));
    };
    const auto isNameEnd = [](char c) { return isXmlBlank(c) || c == '/' || c == '>' || c == '='; };
    const auto opens = [&text](qsizetype at, const char *markup) { return QByteArrayView(text).sliced(at).startsWith(markup); };
    struct Attribute {
        QByteArrayView name;
        Value value;
    };
    std::vector<Attribute> attributes;
    std::vector<std::pair<QByteArray, QByteArray>> declared;
    Scopes scopes;
    qsizetype at = 0;
    while ((at = text.indexOf('<', at)) >= 0) {
        if (opens(at, "<!--")) {
            at = skipPast(at + 4, "-->");
            continue;
        }
        if (opens(at, "<![CDATA[")) {
            at = skipPast(at + 9, "]]>");
            continue;
        }
        if (opens(at, "<?")) {
            at = skipPast(at + 2, "?>");
            continue;
        }
        if (opens(at, "<!")) {
            at = skipPast(at + 2, ">");
            continue;
        }
        if (opens(at, "</")) {
            scopes.close();
            at = skipPast(at + 2, ">");
            continue;
        }
        // A start tag: its name, then its attributes up to its end.
        qsizetype nameEnd = at + 1;
        while (nameEnd < size && !isNameEnd(text[nameEnd]))
            ++nameEnd;
        const QByteArrayView elementName = QByteArrayView(text).sliced(at + 1, nameEnd - at - 1);
        at = nameEnd;
        attributes.clear();
        bool closed = false;
        bool empty = false;
        while (at < size) {
            if (isXmlBlank(text[at])) {
                ++at;
            } else if (text[at] == '>') {
                closed = true;
                ++at;
                break;
            } else if (text[at] == '/' || text[at] == '=') {
                empty = text[at] == '/';
                ++at;
            } else {
                qsizetype end = at;
                while (end < size && !isNameEnd(text[end]))
                    ++end;
                const QByteArrayView name = QByteArrayView(text).sliced(at, end - at);
                at = end;
                while (at < size && isXmlBlank(text[at]))
                    ++at;
                if (at >= size || text[at] != '=') {
                    // A name alone: no value to take.
                    continue;
                }
                ++at;
                while (at < size && isXmlBlank(text[at]))
                    ++at;
                if (at < size && (text[at] == '"' || text[at] == '\'')) {
                    const qsizetype close = text.indexOf(text[at], at + 1);
                    if (close < 0) {
                        attributes.push_back({name, {at + 1, at + 1, false}});
                        at = size;
                        break;
                    }
                    attributes.push_back({name, valueIn(text, at + 1, close)});
                    at = close + 1;
                } else {
                    // A value without quotes: what a reader makes of it cannot be told.
                    attributes.push_back({name, {at, at, false}});
                }
            }
        }
        // The tag's own declarations hold for its name and its attributes, wherever they stand.
        declared.clear();
        for (const Attribute &attribute : attributes) {
            if (attribute.value.alone && (attribute.name == "xmlns" || attribute.name.startsWith("xmlns:"))) {
                declared.emplace_back(attribute.name.sliced(std::min<qsizetype>(6, attribute.name.size())).toByteArray(),
                                      QByteArrayView(text).sliced(attribute.value.from, attribute.value.to - attribute.value.from).toByteArray());
            }
        }
        scopes.open(declared);
        for (const Attribute &attribute : attributes) {
            const Name name = nameOf(attribute.name, true, scopes);
            visit(name, attribute.value);
            // An element's rdf:resource or rdf:value states the element's value, as readers
            // take it (a resource's URI, a value beside its qualifiers).
            if ((name.local == "resource" || name.local == "value") && (name.prefix == "rdf" || name.uri == kRdfNamespace))
                visit(nameOf(elementName, false, scopes), attribute.value);
        }
        if (closed && !empty) {
            // The element's text, up to the markup that follows it: its end, or an element
            // inside it, whose value cannot be told apart from the text.
            const qsizetype next = text.indexOf('<', at);
            const qsizetype end = next < 0 ? size : next;
            visit(nameOf(elementName, false, scopes),
                  next < 0 || opens(next, "</") ? valueIn(text, at, end) : Value{at, at, false});
        } else {
            scopes.close();
        }
    }
}

// Whether name is of an orientation readers take as the picture's.
bool isPicturesOrientation(const Name &name)
{
    return name.local.compare("orientation", Qt::CaseInsensitive) == 0
           && (name.prefix == "tiff" || name.uri == kTiffNamespace);
}

bool isExtendedXmpGuid(const Name &name)
{
    return name.local == "HasExtendedXMP" && (name.prefix == "xmpNote" || name.uri == kNoteNamespace);
}

// value read whole as a T, blanks around it aside, as Exiv2 reads a value (its stringTo).
template <typename T>
bool readWhole(const std::string &value, T &read)
{
    std::istringstream in(value);
    if (!(in >> read))
        return false;
    std::string rest;
    in >> rest;
    return rest.empty();
}

// The whole number Exiv2 makes of an XMP value (its parseLong): the value read whole as a whole
// number, else as a decimal one, else as a ratio ("12/2", or an f-number "F8" as the exponent
// 2 log2 f), else as true or false, else the whole number it starts with. Nothing where the
// ratio has no denominator or the number is not finite.
std::optional<long> exiv2Number(const std::string &value)
{
    long whole = 0;
    if (readWhole(value, whole))
        return whole;
    // What the failed read left is the number the value starts with, 0 where it starts with none.
    const long start = whole;
    float decimal = 0;
    if (readWhole(value, decimal))
        return std::isfinite(decimal) && std::fabs(decimal) < 1e9f ? std::optional<long>(long(decimal)) : std::nullopt;
    std::istringstream in(value);
    qint32 numerator = 0;
    qint32 denominator = 0;
    bool ratio = false;
    if (std::tolower(in.peek()) == 'f') {
        char f = 0;
        float number = 0;
        if (in >> f >> number) {
            const float exponent = 2.0f * std::log(number) / std::log(2.0f);
            if (!std::isfinite(exponent))
                return std::nullopt;
            // Exiv2's own rounding to millionths (a finite float's exponent is less than 256).
            numerator = qint32(exponent * 1000000.0f + (exponent >= 0 ? 0.5f : -0.5f));
            denominator = 1000000;
            ratio = true;
        }
    } else {
        char slash = 0;
        ratio = bool(in >> numerator >> slash >> denominator) && slash == '/';
    }
    std::string rest;
    if (ratio && !(in >> rest) && rest.empty()) {
        if (denominator == 0)
            return std::nullopt;
        return long(float(numerator) / float(denominator));
    }
    return start;
}

// Whether the text of a value, blanks around it left out, says 2 to 8 as a reader that takes
// the number it starts with does, or as Exiv2 reads a number. Character references are read;
// other references stand as they are.
bool saysTurned(QByteArrayView text)
{
    QByteArray value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = text[i] == '&' ? text.indexOf(';', i) : -1;
        if (end > i + 2 && text[i + 1] == '#') {
            const QByteArrayView digits = text.sliced(i + 2, end - i - 2);
            bool ok = false;
            const uint code = digits.startsWith('x') || digits.startsWith('X')
                                  ? QByteArray(digits.sliced(1).data(), digits.size() - 1).toUInt(&ok, 16)
                                  : QByteArray(digits.data(), digits.size()).toUInt(&ok, 10);
            if (ok) {
                value += code < 0x80 ? char(code) : '?';
                i = end;
                continue;
            }
        }
        value += text[i];
    }
    value = value.trimmed();
    qsizetype at = value.startsWith('+') ? 1 : 0;
    int number = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9' && number <= 8; ++at)
        number = number * 10 + (value[at] - '0');
    if (at > (value.startsWith('+') ? 1 : 0) && number >= 2 && number <= 8)
        return true;
    const std::optional<long> exiv2 = exiv2Number(value.toStdString());
    return exiv2 && *exiv2 >= 2 && *exiv2 <= 8;
}

// A change of the narrowed text: from..to becomes replacement (ASCII).
struct Edit {
    qsizetype from = 0;
    qsizetype to = 0;
    QByteArray replacement;
};

// Where the packet's padding takes blanks: before its trailer (the last "xpacket end"
// instruction, after the markup and outside the values edited), or after its markup where it
// has none (blanks may follow the document's element); -1 where neither is found.
qsizetype paddingAt(const QByteArray &narrow, const QByteArray &text, const Encoding &encoding, const std::vector<Edit> &edits)
{
    const qsizetype trailer = narrow.lastIndexOf("<?xpacket end");
    const bool inValue = std::any_of(edits.cbegin(), edits.cend(), [trailer](const Edit &edit) {
        return edit.from <= trailer && trailer < edit.to;
    });
    if (trailer >= 0 && !inValue && narrow.indexOf('<', trailer + 1) < 0) {
        qsizetype before = trailer;
        while (before > 0 && isXmlBlank(narrow[before - 1]))
            --before;
        if (before > 0 && narrow[before - 1] == '>')
            return trailer;
    }
    if (encoding.byteAt(narrow.size()) != text.size())
        return -1;
    qsizetype end = narrow.size();
    while (end > 0 && isXmlBlank(narrow[end - 1]))
        --end;
    return end > 0 && narrow[end - 1] == '>' ? narrow.size() : -1;
}

// text (read as narrow) with the edits made, each in the text's own encoding, and the length
// they change given back to the padding where it can be. The text is written once, whatever
// the number of edits.
QByteArray applied(const QByteArray &text, const QByteArray &narrow, const Encoding &encoding, std::vector<Edit> edits)
{
    if (edits.empty())
        return text;
    qsizetype shorter = 0;
    for (const Edit &edit : edits)
        shorter += (edit.to - edit.from) - edit.replacement.size();
    const qsizetype padding = shorter != 0 ? paddingAt(narrow, text, encoding, edits) : -1;
    if (padding >= 0 && shorter > 0) {
        edits.push_back({padding, padding, QByteArray(shorter, ' ')});
    } else if (padding >= 0) {
        qsizetype blanks = 0;
        while (blanks < -shorter && padding - blanks > 0 && isXmlBlank(narrow[padding - blanks - 1]))
            ++blanks;
        if (blanks == -shorter)
            edits.push_back({padding - blanks, padding, {}});
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.from < b.from; });
    QByteArray result;
    result.reserve(text.size() + std::max<qsizetype>(0, -shorter) * encoding.unit);
    qsizetype at = 0;
    for (const Edit &edit : edits) {
        if (edit.from < at)
            continue;
        const qsizetype from = encoding.byteAt(at);
        result.append(text.constData() + from, encoding.byteAt(edit.from) - from);
        result += encoding.encoded(edit.replacement);
        at = edit.to;
    }
    result.append(text.constData() + encoding.byteAt(at), text.size() - encoding.byteAt(at));
    return result;
}

} // namespace

QByteArray withOrientationUpright(const QByteArray &text)
{
    const Encoding encoding = encodingOf(text);
    const QByteArray narrow = narrowed(text, encoding);
    std::vector<Edit> edits;
    scan(narrow, [&](const Name &name, const Value &value) {
        if (value.alone && value.to > value.from && isPicturesOrientation(name)
            && saysTurned(QByteArrayView(narrow).sliced(value.from, value.to - value.from)))
            edits.push_back({value.from, value.to, "1"});
    });
    return applied(text, narrow, encoding, std::move(edits));
}

bool readsTurned(const QByteArray &text)
{
    const QByteArray narrow = narrowed(text, encodingOf(text));
    bool turned = false;
    scan(narrow, [&](const Name &name, const Value &value) {
        turned = turned
                 || (isPicturesOrientation(name)
                     && (!value.alone || saysTurned(QByteArrayView(narrow).sliced(value.from, value.to - value.from))));
    });
    return turned;
}

QByteArray extendedXmpGuid(const QByteArray &text)
{
    const QByteArray narrow = narrowed(text, encodingOf(text));
    QByteArray guid;
    scan(narrow, [&](const Name &name, const Value &value) {
        if (guid.isEmpty() && value.alone && isExtendedXmpGuid(name))
            guid = narrow.mid(value.from, value.to - value.from);
    });
    return guid;
}

QByteArray withExtendedXmpGuid(const QByteArray &text, const QByteArray &guid)
{
    const Encoding encoding = encodingOf(text);
    const QByteArray narrow = narrowed(text, encoding);
    std::vector<Edit> edits;
    scan(narrow, [&](const Name &name, const Value &value) {
        if (value.alone && value.to > value.from && isExtendedXmpGuid(name))
            edits.push_back({value.from, value.to, guid});
    });
    return applied(text, narrow, encoding, std::move(edits));
}

} // namespace XmpText
