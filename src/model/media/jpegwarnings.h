#pragma once

#include <QString>

// libjpeg patches over picture data it cannot decode (a file cut short by an interrupted
// download, a bad code, a missing restart marker), warns, and goes on: the rest of the picture
// comes back grey, and a reader built on the library, Qt's among them, reports success. The
// program defines the library's jpeg_std_error itself (every program that links the model
// exports it), so that each error manager made through it, the readers' included, tells the
// watch on its thread of what the library meets.
//
// A watch covers the libjpeg work its own thread does while it lives; watches nest, the inner
// one taking the messages while it lives.
class JpegWarnings
{
public:
    JpegWarnings();
    ~JpegWarnings();
    JpegWarnings(const JpegWarnings &) = delete;
    JpegWarnings &operator=(const JpegWarnings &) = delete;

    // libjpeg had to fill in or skip picture data: a data segment that ends early, a bad code, a
    // restart marker missing or out of place, the data ending before the picture is complete or
    // where an arithmetic-coded picture was still being read, a component in no scan.
    // Notes on the headers (an unknown JFIF revision, a bad colour profile) and bytes skipped
    // before a marker once every block before it has decoded do not count.
    bool damaged() const { return m_damaged; }
    // The data ended before a row of blocks of the first scan was complete: the file holds no
    // picture.
    bool nothingDecoded() const { return m_nothingDecoded; }
    // The decode came to an end marker where the data may have ended early, and the reader's
    // source does not tell whether the marker was the file's or one it put in where the data
    // ended: a coefficient of a progressive picture not refined to its last bit, or any
    // arithmetic-coded picture (its decoder takes the end of the data for the end of a scan,
    // and fills in the rest without a word). Damage only in the second case: the caller looks
    // at the file (reachesEndMarker).
    bool unfinished() const { return m_unfinished && !m_damaged; }
    // The words for the first damage: libjpeg's, or the program's where libjpeg has none.
    QString message() const { return m_message; }

    // For libjpeg's messages, at level (below zero a warning, else a trace); not for the program.
    static void noteMessage(void *commonInfo, int level);

private:
    JpegWarnings *m_outer = nullptr;
    bool m_damaged = false;
    bool m_nothingDecoded = false;
    bool m_unfinished = false;
    // The reader's source told that the data ended, putting in an end marker of its own.
    bool m_sourceEnded = false;
    QString m_message;
};
