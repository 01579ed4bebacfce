#include "model/media/xmptext.h"

#include <QByteArrayView>

#include <algorithm>
#include <vector>

namespace XmpText {

namespace {

// An orientation the text states.
struct Orientation {
    // The value, the blanks around it left out, where it stands alone in the text (an
    // attribute's, or an element's that holds nothing else); from == to where it does not.
    qsizetype from = 0;
    qsizetype to = 0;
    // It says 2 to 8, or what it says cannot be told (markup inside the element, a value that
    // does not end).
    bool turns = false;
};

bool isXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether an XML name, its prefix left out, is an orientation's.
bool namesOrientation(QByteArrayView name)
{
    const qsizetype colon = name.lastIndexOf(':');
    return name.sliced(colon + 1).compare("orientation", Qt::CaseInsensitive) == 0;
}

// Whether the text of a value, blanks around it left out, says 2 to 8 as a reader that takes
// the number it starts with does. Character references are read; other references stand as
// they are.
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
    return at > (value.startsWith('+') ? 1 : 0) && number >= 2 && number <= 8;
}

// The value of text from..to, the blanks around it left out, as an orientation found there.
Orientation orientationIn(const QByteArray &text, qsizetype from, qsizetype to)
{
    while (from < to && isXmlBlank(text[from]))
        ++from;
    while (to > from && isXmlBlank(text[to - 1]))
        --to;
    return {from, to, saysTurned(QByteArrayView(text).sliced(from, to - from))};
}

// Every orientation in the text of an XMP packet (or of what holds one, its header before the
// first markup), found by reading its markup as far as it goes, parsed or not: comments,
// processing instructions and character data passed over, each start tag's attributes and the
// text an element of that name holds read.
std::vector<Orientation> orientationsIn(const QByteArray &text)
{
    std::vector<Orientation> found;
    const qsizetype size = text.size();
    const auto skipPast = [&text](qsizetype from, const char *end) {
        const qsizetype at = text.indexOf(end, from);
        return at < 0 ? text.size() : at + qsizetype(qstrlen(end));
    };
    const auto isNameEnd = [](char c) { return isXmlBlank(c) || c == '/' || c == '>' || c == '='; };
    const auto opens = [&text](qsizetype at, const char *markup) { return QByteArrayView(text).sliced(at).startsWith(markup); };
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
        if (opens(at, "<!") || opens(at, "</")) {
            at = skipPast(at + 2, ">");
            continue;
        }
        // A start tag: its name, then its attributes up to its end.
        qsizetype nameEnd = at + 1;
        while (nameEnd < size && !isNameEnd(text[nameEnd]))
            ++nameEnd;
        const bool orientationElement = namesOrientation(QByteArrayView(text).sliced(at + 1, nameEnd - at - 1));
        at = nameEnd;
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
                const bool orientation = namesOrientation(QByteArrayView(text).sliced(at, end - at));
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
                        if (orientation)
                            found.push_back({at + 1, at + 1, true});
                        at = size;
                        break;
                    }
                    if (orientation)
                        found.push_back(orientationIn(text, at + 1, close));
                    at = close + 1;
                } else if (orientation) {
                    // A value without quotes: what a reader makes of it cannot be told.
                    found.push_back({at, at, true});
                }
            }
        }
        if (!orientationElement || !closed || empty)
            continue;
        // The element's text, up to the markup that follows it: its end, or an element
        // inside it, whose value cannot be told apart from the text.
        const qsizetype next = text.indexOf('<', at);
        const qsizetype end = next < 0 ? size : next;
        if (next < 0 || opens(next, "</"))
            found.push_back(orientationIn(text, at, end));
        else
            found.push_back({at, at, true});
    }
    return found;
}

} // namespace

QByteArray withOrientationUpright(const QByteArray &text)
{
    const std::vector<Orientation> orientations = orientationsIn(text);
    QByteArray result = text;
    for (auto it = orientations.crbegin(); it != orientations.crend(); ++it) {
        if (it->turns && it->to > it->from)
            result.replace(it->from, it->to - it->from, "1");
    }
    return result;
}

bool readsTurned(const QByteArray &text)
{
    const std::vector<Orientation> orientations = orientationsIn(text);
    return std::any_of(orientations.cbegin(), orientations.cend(), [](const Orientation &o) { return o.turns; });
}

} // namespace XmpText
