#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Reads a subtitle file, SubRip (.srt) or SubStation Alpha (.ssa, .ass), into timed entries and
// answers which entry shows at a given time. Line ends may be CR LF or LF; style tags in braces
// are dropped.
class XSubTitle : public QObject
{
    Q_OBJECT

public:
    enum SUBTITLE_TYPE { SUBTITLE_TYPE_UNKNOW = 0, SUBTITLE_TYPE_SRT = 1, SUBTITLE_TYPPE_SSA = 2 };
    Q_ENUM(SUBTITLE_TYPE)

    struct Entry {
        int number = 0;
        int start = 0;
        int end = 0;
        QString text;
    };

    explicit XSubTitle(QObject *parent = nullptr);

    // Reads the file; false when it is no readable regular file. A file larger than a few MiB
    // is refused.
    bool open(const QString &path);
    // Selects the entry showing at ms (start <= ms < end); false when none shows then.
    bool find(int ms);

    bool isOpen() const { return m_open; }
    SUBTITLE_TYPE type() const { return m_type; }
    int start() const { return m_start; }
    int end() const { return m_end; }
    QString text() const { return m_text; }
    const QList<Entry> &entries() const { return m_entries; }

    // "hh:mm:ss,mmm" (SubRip) or "h:mm:ss.cc" (SubStation) in milliseconds; -1 when malformed.
    static int parseTime(const QString &text);

private:
    void readSrt(const QStringList &lines);
    void readSsa(const QStringList &lines);

    SUBTITLE_TYPE m_type = SUBTITLE_TYPE_UNKNOW;
    bool m_open = false;
    int m_start = 0;
    int m_end = 0;
    QString m_text;
    QList<Entry> m_entries;
};
