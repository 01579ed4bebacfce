/*
 * Parses SubRip and SubStation Alpha text into Entry records sorted by start time and finds the
 * entry shown at a given time. open chooses the parser from the suffix, or from an [Events]
 * section when the suffix is neither, converts the text to LF-ended lines, and replaces any
 * previous entries. find scans the sorted list and keeps the match in m_start, m_end and m_text.
 */
#include "video/ffplayer/xsubtitle.h"

#include "model/media/regularfile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qint64 maxSubtitleBytes = 16 * 1024 * 1024;

QString withoutTags(QString text)
{
    // Removes every span from an opening brace to the next closing one.
    static const QRegularExpression tag(QStringLiteral("\\{[^}]*\\}"));
    return text.remove(tag);
}

} // namespace

XSubTitle::XSubTitle(QObject *parent) : QObject(parent) {}

int XSubTitle::parseTime(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2}):(\\d{1,2})[,.](\\d{1,3})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return -1;
    const QString fraction = match.captured(4);
    // SubStation writes hundredths, SubRip thousandths.
    const int ms = fraction.toInt() * (fraction.size() == 1 ? 100 : fraction.size() == 2 ? 10 : 1);
    return match.captured(1).toInt() * 3600000 + match.captured(2).toInt() * 60000
           + match.captured(3).toInt() * 1000 + ms;
}

bool XSubTitle::open(const QString &path)
{
    // State is reset first, so a failed open leaves the object closed and empty.
    m_open = false;
    m_entries.clear();
    m_start = m_end = 0;
    m_text.clear();
    const QString suffix = QFileInfo(path).suffix().toLower();
    m_type = suffix == QLatin1String("srt")                                        ? SUBTITLE_TYPE_SRT
             : suffix == QLatin1String("ass") || suffix == QLatin1String("ssa") ? SUBTITLE_TYPPE_SSA
                                                                                  : SUBTITLE_TYPE_UNKNOW;
    QByteArray bytes;
    if (!readRegularFile(path, maxSubtitleBytes, bytes))
        return false;
    QString contents = QString::fromUtf8(bytes);
    // A leading byte order mark would otherwise cling to the first entry number or section name.
    if (contents.startsWith(QChar(0xfeff)))
        contents.remove(0, 1);
    contents.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    contents.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = contents.split(QLatin1Char('\n'));
    if (m_type == SUBTITLE_TYPE_UNKNOW)
        m_type = contents.contains(QLatin1String("[Events]")) ? SUBTITLE_TYPPE_SSA : SUBTITLE_TYPE_SRT;
    if (m_type == SUBTITLE_TYPPE_SSA)
        readSsa(lines);
    else
        readSrt(lines);
    // The sort is stable, so entries with equal starts keep their file order; find depends on this
    // order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.start < b.start; });
    m_open = true;
    return true;
}

void XSubTitle::readSrt(const QStringList &lines)
{
    qsizetype i = 0;
    while (i < lines.size()) {
        while (i < lines.size() && lines[i].trimmed().isEmpty())
            ++i;
        if (i >= lines.size())
            break;
        Entry entry;
        // A counter line that is not a number gives 0, and it is not checked.
        entry.number = lines[i].trimmed().toInt();
        ++i;
        if (i >= lines.size())
            break;
        const QStringList times = lines[i].split(QStringLiteral("-->"));
        ++i;
        if (times.size() != 2)
            continue;
        entry.start = parseTime(times[0]);
        // Position hints may follow the end time.
        entry.end = parseTime(times[1].trimmed().section(QLatin1Char(' '), 0, 0));
        QStringList text;
        while (i < lines.size() && !lines[i].trimmed().isEmpty())
            text << withoutTags(lines[i++]);
        // Bad times drop the block, but its text lines have already been consumed, so the next
        // block starts at its own counter.
        if (entry.start < 0 || entry.end < 0)
            continue;
        entry.text = text.join(QLatin1Char('\n'));
        m_entries << entry;
    }
}

void XSubTitle::readSsa(const QStringList &lines)
{
    bool inEvents = false;
    QStringList format;
    int number = 0;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each [section] header switches the Events flag on or off, so Format and Dialogue
            // lines count only inside [Events].
            inEvents = line.compare(QLatin1String("[Events]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inEvents)
            continue;
        if (line.startsWith(QLatin1String("Format:"), Qt::CaseInsensitive)) {
            format.clear();
            // Field names are lowercased so that start, end and text match in any case.
            for (const QString &field : line.mid(7).split(QLatin1Char(',')))
                format << field.trimmed().toLower();
            continue;
        }
        if (!line.startsWith(QLatin1String("Dialogue:"), Qt::CaseInsensitive) || format.isEmpty())
            continue;
        // The text is the last field and may itself hold commas.
        const QStringList fields = line.mid(9).split(QLatin1Char(','));
        // A line with fewer fields than the format names is skipped.
        if (fields.size() < format.size())
            continue;
        const qsizetype startField = format.indexOf(QStringLiteral("start"));
        const qsizetype endField = format.indexOf(QStringLiteral("end"));
        const qsizetype textField = format.indexOf(QStringLiteral("text"));
        // Text must be the last format field; otherwise its commas could not be told apart from
        // separators.
        if (startField < 0 || endField < 0 || textField != format.size() - 1)
            continue;
        Entry entry;
        entry.number = ++number;
        entry.start = parseTime(fields[startField]);
        entry.end = parseTime(fields[endField]);
        if (entry.start < 0 || entry.end < 0)
            continue;
        QString text = fields.mid(textField).join(QLatin1Char(','));
        // \N in either case is the SubStation line break.
        text.replace(QLatin1String("\\N"), QLatin1String("\n"), Qt::CaseInsensitive);
        entry.text = withoutTags(text).trimmed();
        m_entries << entry;
    }
}

bool XSubTitle::find(int ms)
{
    if (!m_open)
        return false;
    for (const Entry &entry : std::as_const(m_entries)) {
        // Entries are sorted by start, so once one starts after ms, no later one can show.
        if (ms < entry.start)
            return false;
        // With overlapping entries, the earliest-starting one still showing wins.
        if (ms < entry.end) {
            m_start = entry.start;
            m_end = entry.end;
            m_text = entry.text;
            return true;
        }
    }
    // On false, the last selected start, end and text are left as they were.
    return false;
}
