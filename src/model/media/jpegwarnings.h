#pragma once

#include <QString>

// libjpeg patches over picture data it cannot decode (a file cut short by an interrupted
// download, a bad code, a missing restart marker), warns, and goes on: the rest of the picture
// comes back grey, and a reader built on the library, Qt's among them, reports success. The
// program defines the library's jpeg_std_error itself (every program that links the model
// exports it), so that each error manager made through it, the readers' included, tells the
// watch on its thread of such a warning.
//
// A watch covers the libjpeg work its own thread does while it lives; watches nest, the inner
// one taking the warnings while it lives.
class JpegWarnings
{
public:
    JpegWarnings();
    ~JpegWarnings();
    JpegWarnings(const JpegWarnings &) = delete;
    JpegWarnings &operator=(const JpegWarnings &) = delete;

    // libjpeg found picture data damaged, missing or left over. Notes on the headers alone (an
    // unknown JFIF revision, a bad colour profile) do not count.
    bool damaged() const { return m_damaged; }
    // ... before a row of blocks of the first scan was complete: the file holds no picture.
    bool nothingDecoded() const { return m_nothingDecoded; }
    // libjpeg's words for the first damage.
    QString message() const { return m_message; }

    // For libjpeg's warnings; not for the program.
    static void noteWarning(void *commonInfo);

private:
    JpegWarnings *m_outer = nullptr;
    bool m_damaged = false;
    bool m_nothingDecoded = false;
    QString m_message;
};
